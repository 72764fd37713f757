#pragma once
// The program's colours: one table of 122 named rows with a column per look,
// the colour engine that lightens, darkens and tints a colour keeping its hue,
// the gradient painter and the colours of the current look.
//
// Colours are QColor everywhere. The table keeps its values in the
// blue-green-red byte order of the stored colour numbers; the single
// function KolorZNumeru turns such a number into a QColor.
#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

// ---------------------------------------------------------------- looks
// The current look; the ordinal is also the column of the colour table.
enum TstylAplikacji : int {
    sa_Nieznany = 0, // not known: column 1
    sa_Win10nor = 1, // the plain look
    sa_Win11nor = 2, // the plain look, second variant
    sa_SzarNieb = 3, // "Szaro niebieski"
    sa_JasDzien = 4, // "Jasny dzień"
    sa_Lazurowy = 5  // "Lazurowy relaks"
};

// The look applied to the one QApplication, with the "SzataGraf" settings
// that choose it: one value of the process. The window-style unit puts a look
// in force, every colour helper reads it; the settings come from
// "Program.ini" and the settings window.
struct TwygladAplikacji {
    TstylAplikacji Styl = sa_Nieznany;
    bool StylVclAktywny = false;      // one of the program's styles is applied
    bool StylSystemuNieznany = false; // no plain system look is available
    // Face colour of the look (the system face colour without a style).
    QColor KolorTla = QColor(0xF0, 0xF0, 0xF0);
    // Edit field colours chosen by a flag: false the style's face colour (and
    // row 39 for information fields), true the window colour.
    QColor KolorPolaEdycji[2] = {QColor(0xF0, 0xF0, 0xF0), QColor(0xFF, 0xFF, 0xFF)};
    QColor KolorPolaInfo[2] = {QColor(0xFF, 0xFF, 0xE1), QColor(0xFF, 0xFF, 0xFF)};
    // Settings of group "SzataGraf".
    int NrStyluVCL = 0; // 0 the plain look, 1..3 the program's styles
    bool KolorPytaj = false;
    bool WinZapytaj = false;
};
extern TwygladAplikacji WygladAplikacji;
// Puts the look's style in WygladAplikacji (stylProgramu: one of the
// program's own) with the colours that follow from it: the face colour and
// the edit and information field colours.
void UstawStylKolorow(TstylAplikacji styl, bool stylProgramu);

// ------------------------------------------------------ system colours
// The plain look's system colours are fixed so that the program looks the
// same on every machine, whatever the desktop theme says.
QColor KolorSystemowyTla();        // button face
QColor KolorSystemowyOkna();       // window (edit field) background
QColor KolorSystemowyInfo();       // info (hint) background
QColor KolorSystemowySzaryTekst(); // disabled text
QColor KolorSystemowyTekstu();     // window text
QColor KolorSystemowyJasny();      // 3D highlight
QColor KolorSystemowyCien();       // 3D shadow

// Named plain colours used by the program.
QColor KolorBialy();  // clWhite
QColor KolorCzarny(); // clBlack
QColor KolorSzary();  // clGray
QColor KolorSrebrny(); // clSilver

// A stored colour number (0x00BBGGRR, or a system colour code) as a QColor.
// The one place where the byte order is turned round.
QColor KolorZNumeru(uint32_t numer);
// System colour codes the table uses as a base.
inline constexpr uint32_t kodSystemowyTla = 0xFF00000Fu;
inline constexpr uint32_t kodSystemowyInfo = 0xFF000018u;

// ------------------------------------------------------------- table
inline constexpr int LiczbaKolorowTabeli = 122;

// Row (1..122) in column (2..5; anything else means 1). Outside the table:
// F0F0F0.
QColor KolorZTabeli(int wiersz, int kolumna);
// The 20-character label: number right-aligned in three, a blank, the name
// padded to 16.
QString EtykietaKoloru(int wiersz);
int PoprawnyNrKoloru(int numer, int domyslny);

// -------------------------------------------------------------- engine
// The engine's working record. Channels are kept within 0..255; the order
// lists the channels (0 red, 1 green, 2 blue) from the highest value.
struct TsilnikKolorow {
    std::array<int, 3> kanal{0, 0, 0};   // current red, green, blue
    std::array<int, 3> porzadek{0, 1, 2}; // highest, middle, lowest channel
    int h = 0, m = 0, l = 0;              // values when analysed

    void UstawKanal(int indeks, int wartosc);
    QColor Kolor() const;

    void Analizuj(const QColor& kolor);
    void SrodkowyWzgledny();
    int Nasycenie() const;
    void SkalujNasycenie(int procent);
    void PrzesunJasnosc(int d);
};
// The one process-wide record the public helpers work on.
TsilnikKolorow& SilnikKolorow();

// x / y rounded to the nearest integer, exact halves down.
int DzielZaokr(int x, int y);

// ------------------------------------------------------------- helpers
QColor KolorTlaStylu(const QColor& kolor);
QColor KolorPastelowy(const QColor& kolor, int najnizszy);
QColor ZmienJasnosc(const QColor& kolor, int d, int procentCiemniej, int procentJasniej);
QColor CieniujKolor(const QColor& kolor, int d, int przesunCzerwony, int przesunNiebieski);
// The gradient painter's form: with dosycajCiemniej the compensation runs
// even for the style's face colour.
QColor CieniujKolor(const QColor& kolor, int d, int przesunCzerwony, int przesunNiebieski,
                    bool dosycajCiemniej);
void KoloryGradientuSiatki(const QColor& baza, int przesuniecie, QColor& poczatek, QColor& koniec);
QColor SredniaKolorow(const QColor& a, const QColor& b);

// Rectangles of the gradient painters use exclusive right and bottom edges
// (x + width, y + height); painting covers one pixel more in each direction,
// so a panel passes QRect(0, 0, width - 1, height - 1) to fill itself whole.
void RysujGradientPas(QPainter& kanwa, const QRect& prostokat, const QColor& poczatek,
                      bool poziomo, const QColor& koniec);
void RysujGradient(QPainter& kanwa, const QRect& prostokat, const QColor& poczatek, bool poziomo,
                   const QColor& koniec);
// A line along one axis from (x1, y1) up to, but not including, (x2, y2), so
// that the lines of a frame meet without drawing a corner twice.
void RysujLinieDo(QPainter& kanwa, int x1, int y1, int x2, int y2);

// ------------------------------------------------------------ gradient
struct TopisGradientu {
    bool Gradient = false;
    bool relatyw = false;
    QColor KolorRel;
    int gradProc = 100;
    int gradProc2 = 100;
    bool poziomo = false;
    std::array<int, 4> warGrad{0, 0, 0, 0};
    std::array<QColor, 4> kolGrad;
    bool FazaProj = false;
    bool GradOldNie = false;
    int NrTAG = 0;
    std::array<int, 4> punkty{0, 0, 0, 0};
    std::array<QColor, 4> kolory;

    TopisGradientu() { Inicjuj(); }
    void Inicjuj();
    void Koryguj();
    void Rysuj(QPainter& kanwa, const QRect& obszar, bool jasniejNieBiel, bool dosycajCiemniej);
};

// ---------------------------------------------------- colours of the look
QColor KolorStylu(int wiersz, bool kolumnaWin11 = false);
int DajNrKoloru(int numer, int domyslny);

QColor KolorMenuGlowne();       // row 1
QColor KolorPapier48();         // row 12
QColor KolorPastelInfoBis1();   // row 39
QColor KolorPastelCzZolty3();   // row 41
QColor KolorPastelCzZolty4();   // row 42
QColor KolorTextInfo1();        // row 43
QColor KolorTextInfo2();        // row 44
QColor KolorTextUwaga();        // row 45
QColor KolorTextInfo0();        // row 46
QColor KolorTextGreen();        // row 47
QColor KolorTextTytul();        // row 48
QColor KolorStronyPageControl(); // row 75

void KoloryGradientuOkna(QColor& gradient1, QColor& gradient2, QColor& przycisk, bool oknoGlowne);

// Gradient numbers of the style: a row of the table, or these codes.
inline constexpr int nrGradientOkna = -1;
inline constexpr int nrGradientOknaJasny = -2;
inline constexpr int nrGradientMenu = -3;

void RozwinNrTagGradientu(TopisGradientu& opis);
void PrzeliczGradient(TopisGradientu& opis);
void RysujGradientStylu(TopisGradientu& opis, QPainter& kanwa, const QRect& prostokat);
