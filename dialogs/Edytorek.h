#pragma once
// The document editor: the frame TEdyrama (the document and every editing,
// formatting, file, insert, print and help action) and the window Tedytorek
// (menus, tool bars, status bar) through which reports are shown, edited,
// saved and printed. Each record board owns one window; the main window keeps
// one shared window for free texts.
#include "framework/core/SerwisInstalacji.h"

#include <QAction>
#include <QHash>
#include <QColor>
#include <QStringList>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDLgDrukStop;
class TMojRedit;

// The handler of "Pobierz ważne informacje" the main window registers; it is
// handed the installation's mail and web addresses of the window that asks.
inline std::function<void(QWidget* wlasciciel, const TdaneInternet& d)> HakWaznychInformacji;
// Opens an accepted web address; without it the shared action module opens it.
inline std::function<void(const QUrl& adres)> HakOtwarciaAdresu;
// The print dialog: offered pages (0, 0: all) in, the chosen ones out (0, 0:
// all); false when cancelled. Without it the platform's print dialog runs.
inline std::function<bool(QWidget* wlasciciel, int& odStrony, int& doStrony)> HakDialoguDruku;

// What every editor window takes when it is made; the start sets the firm's archive folder.
struct TustawieniaEdytorow {
    int TematPomocy = 1070;
    bool ObslugaArchiwumRTF = true;
    QString KatalogArchiwumRTF;
    QString ErrBrakArchiwumRTF;
    QString InfoHlpArchiwumRTF;
};
TustawieniaEdytorow& UstawieniaEdytorow();
// The open firm's archive folder (empty: none) for the editors made from now
// on and for those open now.
void UstawKatalogArchiwumEdytorow(const QString& katalog);

// The address a clicked word stands for: http and https as they are, a bare
// "www." address as https; empty for a word that is no address. odmowa is
// set for an address of any other kind.
QUrl AdresLinku(const QString& slowo, bool& odmowa);

// Justified alignment, for the document only.
class TAkcjaWyjust : public QAction {
    Q_OBJECT
public:
    explicit TAkcjaWyjust(QObject* rodzic);
    bool HandlesTarget(QObject* cel) const;
    void ExecuteTarget(QObject* cel);
    void UpdateTarget(QObject* cel);
};

class TEdyrama : public QWidget {
    Q_OBJECT
public:
    explicit TEdyrama(QWidget* rodzic = nullptr);
    ~TEdyrama() override;

    TMojRedit* Redit = nullptr;
    QPointer<QWidget> FformaRodzic;
    QPointer<TDLgDrukStop> DlgDrukStop;
    bool ObslugaArchiwumRTF = false;
    QString KatalogArchiwumRTF;
    QString ErrBrakArchiwumRTF;
    QString InfoHlpArchiwumRTF;
    QColor OstatniKolorTekstu;
    TAkcjaWyjust* AkcjaWyjust = nullptr;
    // The window's own context menu of the document; the menu of a misspelt
    // word ends with its items (without one, with the control's standard ones).
    QPointer<QMenu> MenuKontekstowe;

    QAction* Akcja(const QString& nazwa) const { return Fakcje.value(nazwa); }
    const QHash<QString, QAction*>& Akcje() const { return Fakcje; }

    void PrzypiszElementy(QWidget* forma, QComboBox* FontNazwa, QComboBox* FontRozmiar, QStatusBar* PasekStanu,
                          TDLgDrukStop* DialogDruk);
    void ZwolnijElementy();

    // The document's events; a window may hook its own and call these.
    void RamaXnaStylEdycji(TMojRedit* r);
    void RamaXnaNowaEdycja(TMojRedit* r);
    void RamaXnaNazwePliku(TMojRedit*) {}
    void RamaXnaPokazStanu(TMojRedit* r);
    void RamaXmonitNaEkran(const QString& tekst, int typ, int& nr);
    void RamaXnaDrukDokum(bool start, bool stop, const QString& dokum, const QString& drukarka, const QString& port);

    void PokolorujText(const QColor& kolor);
    // The installation's mail and web addresses the help menu's mail, web,
    // about and information actions use (kept by address: the owner's
    // installation outlives the frame); none given, they are empty.
    void UzyjDanychInternet(const TdaneInternet& d) { Finternet = &d; }
    const TdaneInternet& DaneInternet() const;
    // Opens the file in the frame, the changed document saved first when the
    // user says so (the silent abort when the user cancels).
    void OtworzPlik(const QString& plik);
    // Enabling and checking that follow the document.
    void OdswiezAkcje();
    // The spelling action as the dictionary allows: disabled, its tip naming
    // the package, when there is none.
    void UstawDostepnoscPisowni();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QAction* Nowa(const char* nazwa, const QString& tytul, const QKeySequence& skrot = {});
    void BudujAkcje();
    void Wykonaj(const std::function<void()>& f);
    QWidget* Forma() const; // the parent form, or the silent abort
    bool ArchiwumDostepne();
    void Otworz();
    void OtworzArch();
    void ZapiszJako();
    void ZapiszArch();
    void Drukuj();
    void Szukaj();
    void SzukajDalej();
    void Interlinia(QAction* a);
    void Dodatkowe();
    void KlikLinku(const QPoint& punkt);
    bool Klawisz(QKeyEvent* e);
    void Akapit();
    void Tabulatory();
    void Czcionka(bool mono);
    void KolorTekstu();
    void KolorDowolny();
    void KolorTla();
    // The menu of a misspelt word at the point (the viewport's) or the caret:
    // the dictionary's proposals, "Dodaj do słownika", then the usual items.
    // False, nothing shown, when no misspelt word is there.
    bool MenuPisowni(const QPoint& punkt, const QPoint& globalny, bool przyKursorze);
    void ZamienSlowo(int pozycja, const QString& slowo, const QString& nowe);
    void DodajDoSlownika(const QString& slowo);

    QHash<QString, QAction*> Fakcje;
    bool FslownikPisowni = false;
    QString Fszukany;
    bool FszukajWielkosc = false, FszukajSlowa = false;
    QPoint FpunktNacisniecia;
    const TdaneInternet* Finternet = nullptr;
};

class Tedytorek : public QMainWindow {
    Q_OBJECT
public:
    explicit Tedytorek(QWidget* wlasciciel = nullptr);
    ~Tedytorek() override;

    TEdyrama* Rama = nullptr;
    TMojRedit* Redyt = nullptr;
    TDLgDrukStop* DLgDrukStop = nullptr;
    bool FblokujCombo = false;
    bool KreacjaPubliczna = false;
    bool AutomatDestroy = false;

    QMenu* MenuPlik = nullptr;
    QMenu* MenuEdycja = nullptr;
    QMenu* MenuFormat = nullptr;
    QMenu* MenuWstaw = nullptr;
    QMenu* MenuPomoc = nullptr;
    QMenu* MenuKontekst = nullptr;
    QToolBar* Pasek1 = nullptr;
    QToolBar* Pasek2 = nullptr;
    QToolButton* ToolBtnKolor = nullptr;
    QComboBox* ComboFont = nullptr;
    QComboBox* ComboRozmiar = nullptr;

    void PokazujLubDrukuj(bool NaEkran, const QString& sciezka, int Lmargin, bool Modalnie, int StronaMin,
                          int StronaMax, bool OknoMax);
    void PokazujDrukujEx(bool NaEkran, const QString& sciezka, const std::vector<int>& MarginesyMM,
                         const QString& Naglowek, bool Modalnie, int StronaMin, int StronaMax, bool OknoMax);
    // The file name and the kind's description.
    void UstawTytul();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void StylEdycji(TMojRedit* r);
    std::function<void()> FpoUkryciu;
};

// The shared window, while it exists.
Tedytorek* EdytorPubliczny();
// Shows text in the shared editor window (made when missing, at the given
// position or centred when both are negative). internet, when given: the
// installation's mail and web addresses its help menu uses from now on.
void PokazEdytorTekstu(const QString& sciezka, bool jedenKatalog, int lewa, int gora, bool czysc,
                       const QString& linia, const QStringList& lista, const TdaneInternet* internet = nullptr);
