#pragma once
// The program's look: the three window styles of its own (or the plain look),
// applied as a palette and style sheet on the Fusion style; the state of the
// current style; the pixel scaling rule; the start-up screen checks; the
// colours of edit fields and of information labels.
#include "framework/core/Kolory.h"

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;
class QWidget;

// ------------------------------------------------------------- styles
struct TRmojVcl {
    TstylAplikacji stylAp;
    QString snazwa; // name of the style
    QString sopis;  // description shown to the user
};

// The applied look and its "SzataGraf" settings: WygladAplikacji (Kolory.h).

// Facts about the system and the screen read at start (WykryjWersjeWindows,
// WykryjLiczbeKolorow, InicjujStylAplikacji): one value of the process, read
// through FaktyEkranu().
struct TfaktyEkranu {
    bool JestWindows10 = false; // the system checks: on this platform the
    bool JestWindows11 = false; // system always counts as supported
    bool JestSystemWspierany = false;
    bool JestEkran16Bit = false;       // exactly 16 bits per pixel
    bool JestEkranPonad16Bit = true;   // more than 16 bits per pixel
    bool JestSkalowanieEkranu = false; // scaled above 96 pixels per inch at start
    QString TekstSystemuAktualny;      // the running system's name
};
const TfaktyEkranu& FaktyEkranu();
extern const QString TekstSystemuWymagany;

const TRmojVcl& DajOpisStylu(int wiersz);
const TRmojVcl& ZnajdzStylVcl(const QString& nazwa);
void ListaStylow(QStringList& lista);
bool DajNazweStyluVcl(QString& nazwa);
bool StylSystemuWlaczony();
bool JestStylWin11();
bool JestStylJasDzien();
bool JestStylLazurowy();

void WykryjWersjeWindows();
void WykryjLiczbeKolorow();
void UstawKolorTlaStylu();
void UstawCzcionkiEkranu();
void InicjujStylAplikacji(bool sprawdzKolory);
bool ZmienStylVcl(int wiersz, int tryb, QString& blad);
bool UstawStylVcl(int wiersz, int tryb, QString& blad);
// Applies the remembered window style (row n, Program.ini's NrStyluVCL);
// shows the error text when it cannot. True when the style is in force.
bool UstawStylVCLzapisany(int n);

// The palette and style sheet of a look (column of the colour table).
QPalette PaletaStylu(TstylAplikacji styl);
QString ArkuszStylu(TstylAplikacji styl);
// Puts the plain look in force (Fusion with the plain palette), unless one
// of the program's styles is applied.
void ZastosujWygladNaturalny();

// Reads WygladAplikacji's NrStyluVCL, KolorPytaj and WinZapytaj from group "SzataGraf" of the
// given "Program.ini"; missing file, group or key leave the defaults
// (0, false, false). False when the file cannot be read.
bool CzytajSzateGraf(const QString& plikIni);

// ------------------------------------------------------------ scaling
// Pixels per inch of the screen the form is on (the active window's, or the
// primary screen's): the desktop's scaling, at least 96. True when above 96.
bool DajPPI(const QWidget* forma, int& ppi);
bool JestSkalowanie(const QWidget* forma = nullptr);
int ProcentSkalowania(const QWidget* forma = nullptr);
int ProcentSkalowaniaPPI(int ppi);
// The rule itself: a size designed at 96 pixels per inch at ppi, halves up.
int SkalujWartoscPPI(int wartosc, int ppi);
int SkalujIkonePPI(int wartosc, int ppi);
// For widget sizes: Qt already multiplies by the device pixel ratio, so only
// the logical resolution (normally 96) is applied here; sizes are never
// scaled twice.
int SkalujWartosc(int wartosc, const QWidget* kontrolka = nullptr);
int SkalujIkone(int wartosc, const QWidget* kontrolka = nullptr);
int WysokoscCzcionkiSiatki(const QWidget* siatka = nullptr);

// ---------------------------------------------------- fixed grid cells
// The grids' title (and indicator) cells: a gradient under the program's own
// styles when the grid's gradient strength is above 0, else the flat fixed
// colour; the gradient colours come from the fixed colour and that strength.
bool GradientSiatki(int sila);
void KoloryStalychSiatki(const QColor& staly, int sila, QColor& poczatek, QColor& koniec);
void RysujTloStalejKomorki(QPainter& kanwa, const QRect& r, int sila, const QColor& staly, const QColor& poczatek,
                           const QColor& koniec);
// The line under a title cell, in style colour 23.
void RysujLiniePodTytulem(QPainter& kanwa, const QRect& r);

// ------------------------------------------------------ start checks
// On FaktyEkranu(), or on the given facts.
void SprawdzWersjeWindows(QString& tekst, bool& moznaDalej);
void SprawdzWersjeWindows(QString& tekst, bool& moznaDalej, const TfaktyEkranu& fakty);
void SprawdzLiczbeKolorow(QString& tekst, bool& moznaDalej);
void SprawdzLiczbeKolorow(QString& tekst, bool& moznaDalej, const TfaktyEkranu& fakty);
void SprawdzSkalowanie(QString& tekst);
void SprawdzSkalowanie(QString& tekst, bool skalowany, int procent);
void SprawdzRozdzielczosc(QString& tekst, bool& zaMala);
void SprawdzRozdzielczosc(QString& tekst, bool& zaMala, const QSize& ekran, int procent);

// ---------------------------------------------------- information labels
// Font style flags of the information labels.
enum TstylCzcionki : int { fsBrak = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TrekordInfoFont {
    enum TstylInfoFont {
        styl_Brak,
        styl_info0,
        styl_info1,
        styl_info2,
        styl_Uwaga,
        styl_Tytul,
        styl_H_zakaz,
        styl_H_normal,
        styl_H_wskaz,
        styl_H_nacisk,
        styl_H_poklik,
        styl_Green,
        styl_Inny
    };
    static bool ToStylHtml(TstylInfoFont styl);
    static bool ToCzynnyHtml(TstylInfoFont styl, bool Grupa);
    static bool KursorZwykly(TstylInfoFont styl);
    static QColor DajKolorInfo(TstylInfoFont styl, const QColor& Aktualny, bool HTMLgreen, bool HTMLpure);
    // Style flags (TstylCzcionki) of a label.
    static int DajStyleInfo(TstylInfoFont styl, int Aktualny, bool HTMLbold, bool HTMLpure);
};
