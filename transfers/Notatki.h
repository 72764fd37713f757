#pragma once
// The task notebook: rich-text notes under topic tabs, kept in the technical
// database (seen by every firm and every user with the other-data read
// right). At most one notebook window exists.
#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

class QAction;
class QButtonGroup;
class QComboBox;
class QToolButton;
class TDLgDrukStop;
struct TdaneInternet;
class TEdyrama;
class TModNotes;
class Polaczenie;

// The row of topic tabs. Qt's tab bar keeps one row, so the strip is our
// own: several rows wrap the tabs to the width, one row scrolls them with two
// arrow buttons.
class TpasekTematow : public QWidget {
public:
    explicit TpasekTematow(QWidget* rodzic);

    void UstawTytuly(const QStringList& tytuly);
    QStringList Tytuly() const { return Ftytuly; }
    int Biezacy() const { return Fbiezacy; }
    QString BiezacyTytul() const { return Fbiezacy >= 0 ? Ftytuly.at(Fbiezacy) : QString(); }
    void UstawBiezacy(int i); // no events
    void ZmienTytul(int i, const QString& tytul);
    void UstawWieleRzedow(bool tak);
    bool WieleRzedow() const { return FwieleRzedow; }
    QToolButton* Przycisk(int i) const;

    // The clerk picked tab i: before (the old one still current), then after.
    std::function<void(int)> PrzedZmiana, PoZmianie;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return FwieleRzedow; }
    int heightForWidth(int szerokosc) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Uloz();
    int Uloz(int szerokosc, bool przesun) const;

    QStringList Ftytuly;
    QList<QToolButton*> Fprzyciski;
    QToolButton* Flewo = nullptr;
    QToolButton* Fprawo = nullptr;
    int Fbiezacy = -1;
    int Fprzesuniecie = 0; // the first tab shown in one row
    bool FwieleRzedow = true;
};

class T_FormaNotatki : public QMainWindow {
public:
    // techniczna: the installation's technical connection the notes are kept on;
    // internet: the installation's mail and web addresses the help menu's
    // about box shows (kept by address; none given, they are empty).
    explicit T_FormaNotatki(Polaczenie& techniczna, const QString& tytul = QString(), const TdaneInternet* internet = nullptr);
    ~T_FormaNotatki() override;

    TModNotes* Modulik = nullptr;
    TEdyrama* Erama = nullptr;
    TpasekTematow* Zakladki = nullptr;
    QComboBox* ComboFont = nullptr;
    QComboBox* ComboRozmiar = nullptr;
    TDLgDrukStop* DlgDruk = nullptr;
    bool ZamknijNiePytaj = false;
    bool FblokujCombo = true;

    QAction* AcZapisz = nullptr;
    QAction* AcNowy = nullptr;
    QAction* AcUsun = nullptr;
    QAction* AcZmien = nullptr;
    QAction* AcKolejnosc = nullptr;
    QAction* AcRzedy = nullptr;
    QAction* AcTydzien = nullptr;

    // Fills the tabs and loads the chosen topic (empty: the first tab).
    void LadujZakladki(const QString& tytul);
    void LadujTemat();
    void ZapiszTemat();
    bool Zmieniony() const;
    void NowyTemat();
    void ZmienTemat();
    void UsunTemat();
    void Kolejnosc();
    void RozkladTygodnia();
    void UstawAkcje();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    bool Fzaladowany = false; // the editor holds the current topic as stored
};

// The Monday of the date's week (Monday 1 to Sunday 7).
QDate PoniedzialekTygodnia(const QDate& data);

inline QPointer<T_FormaNotatki> OknoNotatek;
bool NotatkiOtwarte();
T_FormaNotatki* StartNotatki(QPoint pozycja, Polaczenie& techniczna, const QString& tytul, const TdaneInternet& internet);
