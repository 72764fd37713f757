#pragma once
// Address labels on A4 sheets of self-adhesive labels: the sheet layouts kept
// in the technical database, their check, the layout dialog, the printing
// dialog and the printing itself (one label per marked addressee, three
// blocks of text centred on the label, fonts shrunk step by step to fit).
#include "dialogs/Adresy.h"

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;
class QRectF;
class TmojeGrid;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class Polaczenie;
class TARKUSZ;
class TwiazaniaPol;
class ZbiorDanych;

struct TukladEtykiet {
    QString NazwaUE;
    int Wiersze = 0;
    int Kolumny = 0;
    double WymiarX = 0, WymiarY = 0; // label width and height, mm
    double MarginL = 0, MarginG = 0; // left and top margin of the sheet, mm
    double OdstepX = 0, OdstepY = 0; // gaps between labels, mm
    int OpisAdr = 0, UlicaNr = 0, KodMias = 0; // font sizes, points
};

// Help topic of both label dialogs (the shell's topic table names it too).
inline constexpr int KontekstEtykiet = 4670;

// The first failing condition gives false and "XBłąd opisu układu etykiet !|" + its text.
bool SprawdzUklad(const TukladEtykiet& U, QString& komunikat);

// Where each of `ile` labels goes, from column kolumna and row wiersz of the
// first sheet; a new page starts before a label at (1, 1) that is not the first.
struct TpozycjaEtykiety {
    int kolumna = 1, wiersz = 1;
    bool nowaStrona = false;
};
std::vector<TpozycjaEtykiety> PozycjeEtykiet(int ile, int kolumny, int wiersze, int kolumna, int wiersz);

// The font sizes of a label: the postal line within 10-20, the street within
// 10-18 and at most the postal line, the addressee within 10-16 and at most the street.
struct TczcionkiEtykiety {
    int adresat = 0, ulica = 0, kod = 0;
};
void NormujCzcionki(TczcionkiEtykiety& c);
// The next smaller size of the table, the sizes normalised again; false at 10.
bool ZmniejszCzcionke(int& rozmiar, TczcionkiEtykiety& c);

// The printing copy of a layout: the text keeps e mm from every label edge,
// e coming from the larger unprintable width (height) of the page, in mm.
TukladEtykiet UkladDoDruku(TukladEtykiet U, double niedrukPoziomo, double niedrukPionowo);

// One label at (kolumna, wiersz) on the sheet; false when its text does not
// fit even at the smallest sizes (nothing is drawn then).
bool DrukujEtykiete(TARKUSZ& A, const TukladEtykiet& U, int kolumna, int wiersz, const TAdresat& adresat);

// Prints a label for every marked addressee on the printer; a label that
// cannot fit stops the run with a message, the labels before it are printed.
void DrukujEtykiety(const TAdresaci& adresy, const TukladEtykiet& uklad, int kolumna, int wiersz);

// The labels of one sheet drawn into `arkusz` (the A4 page scaled to it),
// row by row; none when the layout has no sensible row or column count.
std::vector<QRectF> ProstokatyEtykiet(const TukladEtykiet& U, const QRectF& arkusz);

class TEtykietyUklad : public QDialog {
public:
    // techniczna: the installation's technical connection the layouts are kept on.
    TEtykietyUklad(QWidget* wlasciciel, Polaczenie& techniczna);
    ~TEtykietyUklad() override;

    ZbiorDanych* Uklady = nullptr;
    TwiazaniaPol* Wiazania = nullptr;
    QStackedWidget* Strony = nullptr;
    QWidget* Rysunek = nullptr; // the sheet of the current layout
    TmojeGrid* Lista = nullptr;
    QPushButton* ListaUkladow = nullptr;
    QPushButton* Powrot = nullptr;
    QPushButton* Pomoc = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Anuluj = nullptr;
    QToolButton* Nawigator[8] = {}; // first, prior, next, last, insert, delete, post, cancel
    TukladEtykiet Wynik;

    // The current row as a layout.
    TukladEtykiet CzytajWiersz() const;

private:
    void Zatwierdz();
    int Fsluchacz = 0;
};

// The layouts are those of the technical database on techniczna (the installation's).
bool WybierzUkladEtykiet(QWidget* wlasciciel, Polaczenie& techniczna, TukladEtykiet& uklad);

class TEtykietyDruk : public QDialog {
public:
    TEtykietyDruk(QWidget* wlasciciel, const TAdresaci& adresy, const TukladEtykiet& uklad);
    ~TEtykietyDruk() override;

    TlistaAdresatow* Lista = nullptr;
    TukladEtykiet Uklad;
    QSpinBox* Kolumna = nullptr;
    QSpinBox* Wiersz = nullptr;
    QPushButton* Drukarka = nullptr;
    QPushButton* Drukuj = nullptr;
    QPushButton* Anuluj = nullptr;
};

void StartDrukEtykiet(const TAdresaci& adresy, const TukladEtykiet& uklad, QWidget* wlasciciel = nullptr);
