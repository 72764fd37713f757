#pragma once
// The address list that windows holding persons or firms hand to the shared
// address tools (labels, the CSV export for a mail merge), the phrase search
// both tools share, and the export dialog.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class TVirLista;

struct TAdresat {
    bool Pzaznacz = false;
    QString Padresat;
    QString PulicaNr;
    QString PkodMias;
};

struct TAdresaci {
    std::vector<TAdresat> Adr;

    bool idxOk(int n) const;
    TAdresat wydaj(int n) const;
    bool prawda(int N) const;
    void dopisz(bool Zaznacz, const QString& Adresat, const QString& UlicaNr, const QString& KodMias);
    void oznacz(int n);
    void calosc(bool tak);
    bool zaznaczono() const;
    // From poz + 1 (dalej) or from the start: the first element whose
    // addressee + "|" + street + postal line holds the phrase, case-blind.
    bool Znaleziono(const QString& fraza, bool dalej, int poz, int& cel) const;
};

// Help topic of the export dialog (the shell's topic table names it too).
inline constexpr int KontekstEksportuAdresow = 4675;
// The phrases searched in this run of the program.
QStringList& HistoriaFraz();

class TAdresySzuka : public QDialog {
public:
    TAdresySzuka(QWidget* wlasciciel, const QString& fraza);
    QComboBox* Fraza = nullptr;
    QPushButton* OdPoczatku = nullptr;
    QPushButton* Nastepne = nullptr;
    QPushButton* Anuluj = nullptr;
    bool Fdalej = false;

private:
    void UstawDomyslny();
    QString Fpamietana;
};

bool DialogSzukajFrazy(QWidget* wlasciciel, QString& fraza, bool& dalej);

// The marked list with its search, shared by the export and the label dialogs.
class TlistaAdresatow {
public:
    TlistaAdresatow(QWidget* okno, const TAdresaci& adresy);
    ~TlistaAdresatow();
    TlistaAdresatow(const TlistaAdresatow&) = delete;
    TlistaAdresatow& operator=(const TlistaAdresatow&) = delete;

    TAdresaci Adresy;
    QString Fraza;
    QListView* Lista = nullptr;
    QStandardItemModel* Model = nullptr;
    QPushButton* Zaznacz = nullptr;
    QPushButton* Wyczysc = nullptr;
    QToolButton* Szukaj = nullptr;

    // The list with the mark buttons and the search beside it; extra goes under the search.
    QHBoxLayout* Uklad(QWidget* extra = nullptr);
    void Calosc(bool tak);
    void SzukajFrazy();
    // The search with its phrase already given (no dialog).
    void SzukajDalej(const QString& fraza, bool dalej);

private:
    QWidget* Fokno;
    TVirLista* Fvir;
};

class TAdresyExport : public QDialog {
public:
    TAdresyExport(QWidget* wlasciciel, const TAdresaci& adresy);
    ~TAdresyExport() override;

    TlistaAdresatow* Lista = nullptr;
    QPushButton* Eksportuj = nullptr;
    QPushButton* Zamknij = nullptr;
    QLabel* Etapy = nullptr;

    // The CSV text of the marked addresses and their number.
    static QString TrescCsv(const TAdresaci& adresy, int& wierszy);
    // Writes the file (asking for its path); the number of rows, 0 when nothing was written.
    int Eksport();
};

void StartEksportAdresow(const TAdresaci& adresy, QWidget* wlasciciel = nullptr);
