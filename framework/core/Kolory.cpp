/*
 * Holds the program's colour look and derives every look-dependent colour from it.
 * UstawStylKolorow fills the shared WygladAplikacji; its style number picks a column of the table
 * of named colours, which KolorZTabeli and KolorStylu read. Wherever a colour is resolved, the
 * system face grey is replaced by the look's background. Shading goes through one shared channel
 * engine that ranks a colour's channels, moves the highest and lowest, and keeps the middle
 * channel in proportion. TopisGradientu turns a description of four stops into banded gradients
 * painted one pixel line at a time.
 */
#include "framework/core/Kolory.h"

#include <QPainter>
#include <algorithm>

// Its Styl and KolorTla take effect only after UstawStylKolorow has set them. KolorTlaStylu,
// KolorStylu and the gradients all read this object.
TwygladAplikacji WygladAplikacji;

void UstawStylKolorow(TstylAplikacji styl, bool stylProgramu)
{
    TwygladAplikacji& w = WygladAplikacji;
    w.Styl = styl;
    w.StylVclAktywny = stylProgramu;
    // Row 14's base is the system face code, so column 1 gives the system grey back, while the
    // other style columns give a tinted face.
    w.KolorTla = stylProgramu ? KolorZTabeli(14, int(styl)) : KolorSystemowyTla();
    // In both pairs, index 0 follows the look and index 1 is the plain window white.
    w.KolorPolaEdycji[0] = w.KolorTla;
    w.KolorPolaEdycji[1] = KolorSystemowyOkna();
    w.KolorPolaInfo[0] = KolorZTabeli(39, int(styl));
    w.KolorPolaInfo[1] = KolorSystemowyOkna();
}

// ------------------------------------------------------ system colours
QColor KolorSystemowyTla() { return QColor(0xF0, 0xF0, 0xF0); }
QColor KolorSystemowyOkna() { return QColor(0xFF, 0xFF, 0xFF); }
QColor KolorSystemowyInfo() { return QColor(0xFF, 0xFF, 0xE1); }
QColor KolorSystemowySzaryTekst() { return QColor(0x6D, 0x6D, 0x6D); }
QColor KolorSystemowyTekstu() { return QColor(0, 0, 0); }
QColor KolorSystemowyJasny() { return QColor(0xFF, 0xFF, 0xFF); }
QColor KolorSystemowyCien() { return QColor(0xA0, 0xA0, 0xA0); }

QColor KolorBialy() { return QColor(0xFF, 0xFF, 0xFF); }
QColor KolorCzarny() { return QColor(0, 0, 0); }
QColor KolorSzary() { return QColor(0x80, 0x80, 0x80); }
QColor KolorSrebrny() { return QColor(0xC0, 0xC0, 0xC0); }

QColor KolorZNumeru(uint32_t numer)
{
    // The system codes are checked before the bytes are split, so these two values never read as
    // ordinary RGB.
    if (numer == kodSystemowyTla)
        return KolorSystemowyTla();
    if (numer == kodSystemowyInfo)
        return KolorSystemowyInfo();
    // 0x00BBGGRR: red is the low byte.
    return QColor(int(numer & 0xFF), int((numer >> 8) & 0xFF), int((numer >> 16) & 0xFF));
}

// ------------------------------------------------------------- table
namespace {

// A column holding this marker falls back to the row's base, so 0x010101 itself cannot be stored
// as a column value.
constexpr uint32_t Bz = 0x010101u; // "the row's base colour"
constexpr uint32_t SysTlo = kodSystemowyTla;
constexpr uint32_t SysInfo = kodSystemowyInfo;

// One named entry: a label, a base colour, and per-style overrides that may say "use the base".
struct TwierszKoloru {
    const char* nazwa;
    uint32_t baza;
    uint32_t kolumny[5]; // columns 1..5
};

// Columns: 1 the plain look, 2 its second variant, 3 "Szaro niebieski",
// 4 "Jasny dzień", 5 "Lazurowy relaks". Values are 0x00BBGGRR.
const TwierszKoloru TabelaKolorow[LiczbaKolorowTabeli] = {
    {"Menu główne", 0xFDE8CE, {Bz, Bz, Bz, 0xFFEBC8, 0xFFF0C0}}, // 1
    {"Menu el.wybrany", 0xA8E7FF, {Bz, Bz, Bz, 0xB5EBFF, 0x9AE3FF}}, // 2
    {"Menu all kolor", 0xFCF8F5, {Bz, Bz, 0xF6F2EE, 0xF8FDFF, 0xFEFBF4}}, // 3
    {" H=  S=6  L=100", 0xFFF8F0, {Bz, Bz, Bz, 0xFFF9F0, 0xFFFCF0}}, // 4
    {" H=  S=10 L=100", 0xFFF4E6, {Bz, Bz, Bz, 0xFFF6E6, 0xFFFAE8}}, // 5
    {" H=  S=16 L=100", 0xFFEDD6, {Bz, Bz, Bz, 0xFFEED6, 0xFFF6D6}}, // 6
    {" H=  S=20 L=100", 0xFFE9CC, {Bz, Bz, Bz, 0xFFEBCC, 0xFFF3CC}}, // 7
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 8
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 9
    {"Rama Semi", 0xD6C3B4, {Bz, Bz, 0xBAA89A, 0xB6C6CF, 0xE0CFA9}}, // 10
    {"cPapierBialy", 0xFFFFFF, {Bz, Bz, Bz, Bz, Bz}}, // 11
    {"cPapier48", 0xF9F8F7, {Bz, Bz, Bz, Bz, Bz}}, // 12
    {"cPapier52", 0xF6F4F3, {Bz, Bz, 0xF5F1EE, 0xF5F9FB, 0xFBF8F2}}, // 13
    {"ClBtnFace", SysTlo, {Bz, Bz, 0xEAE3DD, 0xEEF4F7, 0xF8F2E6}}, // 14
    {"Ramka Tedit", 0x7A7A7A, {Bz, Bz, 0x9B8A7D, 0x909FA8, 0xC4AA7A}}, // 15
    {"Ramka Max.Dark", 0x404040, {Bz, Bz, 0x52453A, 0x40505A, 0x735C2E}}, // 16
    {"Liniuszek Jasny", 0xFAFAFA, {Bz, Bz, 0xF7F2EE, 0xF9FDFF, 0xFDFAF3}}, // 17
    {"Inner Edit dark", 0xA0A0A0, {Bz, Bz, 0xB3A498, 0xACBBC4, 0xD0BC93}}, // 18
    {"Ramka TmojPanel", 0xA0A0A0, {Bz, Bz, 0xAB9A8C, 0x9BB9C9, 0xD1B67F}}, // 19
    {"Ramka TmojBevel", 0xA0A0A0, {Bz, Bz, 0xA08D7E, 0x8AAEC2, 0xC9A96A}}, // 20
    {"Ramka Uniwers 1", 0xB9B9B9, {Bz, Bz, 0xC0B2A7, 0xB3C7D2, 0xD9C69F}}, // 21
    {"Ramka Ciemna", 0x646464, {Bz, Bz, 0x78685B, 0x60727E, 0x977F4F}}, // 22
    {"GridLiniaSiatki", 0xD0D0D0, {Bz, Bz, 0xD6CBC3, 0xCCDBE2, 0xECDFC3}}, // 23
    {"GridJust Fixed_1", 0xF2ECE8, {Bz, Bz, 0xE5DBD3, 0xDFEBF0, 0xF6EDD8}}, // 24
    {"GridJust Fixed_2", 0xECE1D9, {Bz, Bz, 0xDCCFC5, 0xCFE0E8, 0xF1E4C6}}, // 25
    {"GridJust kolor_G", 0xDCF8FF, {Bz, Bz, Bz, Bz, Bz}}, // 26
    {"GridJust kolor_H", 0xE8F6E8, {Bz, Bz, Bz, Bz, Bz}}, // 27
    {"GridJust kolor_I", SysInfo, {Bz, Bz, Bz, Bz, Bz}}, // 28
    {"GridJust kolor_J", 0xE8E8FC, {Bz, Bz, Bz, Bz, Bz}}, // 29
    {"GridJust kolor_K", 0xFCF0E8, {Bz, Bz, Bz, Bz, Bz}}, // 30
    {"TiniGrid Fixed_1", 0xF2ECE8, {Bz, Bz, 0xE5DBD3, 0xDFEBF0, 0xF6EDD8}}, // 31
    {"TiniGrid Fixed_2", 0xECE1D9, {Bz, Bz, 0xDCCFC5, 0xCFE0E8, 0xF1E4C6}}, // 32
    {"TiniGrid Sekcj_1", 0xECD8C8, {Bz, Bz, 0xD6C6B9, 0xBFDCEA, 0xECDCB5}}, // 33
    {"TiniGrid Sekcj_2", 0xF5E8DD, {Bz, Bz, 0xE3D8CF, 0xD6E9F2, 0xF4E9CF}}, // 34
    {"TiniGrid Klucz", 0xF9F6F4, {Bz, Bz, 0xF2EDE9, 0xF1F8FB, 0xFBF7EE}}, // 35
    {"Pastel InfoBk", SysInfo, {Bz, Bz, Bz, Bz, Bz}}, // 36
    {"Pastel Cream", 0xF0FBFF, {Bz, Bz, Bz, Bz, Bz}}, // 37
    {"Pastel CzZolty0", 0xE1F8FF, {Bz, Bz, Bz, Bz, Bz}}, // 38
    {"Pastel InfoBis1", 0xE1FAFF, {Bz, Bz, Bz, Bz, Bz}}, // 39
    {"Pastel CzZolty2", 0xD7F6FF, {Bz, Bz, Bz, Bz, Bz}}, // 40
    {"Pastel CzZolty3", 0xD2F3FA, {Bz, Bz, Bz, Bz, Bz}}, // 41
    {"Pastel CzZolty4", 0xD3F0F6, {Bz, Bz, Bz, Bz, Bz}}, // 42
    {"KolorTextInfo 1", 0x9E4700, {Bz, Bz, Bz, Bz, Bz}}, // 43
    {"KolorTextInfo 2", 0xD45F00, {Bz, Bz, Bz, Bz, Bz}}, // 44
    {"KolorTextUwaga", 0x0023AF, {Bz, Bz, Bz, Bz, Bz}}, // 45
    {"KolorTextInfo 0", 0x783300, {Bz, Bz, Bz, Bz, Bz}}, // 46
    {"KolorTextGreen", 0x006000, {Bz, Bz, Bz, Bz, Bz}}, // 47
    {"KolorTextTytul", 0x505050, {Bz, Bz, Bz, Bz, Bz}}, // 48
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 49
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 50
    {"Główny - Grad 1", 0xFFFBF6, {Bz, Bz, Bz, 0xFEF8EE, 0xFEFAEB}}, // 51
    {"Główny - Grad 2", 0xEBB97D, {Bz, Bz, Bz, 0xF5C87D, 0xF4D573}}, // 52
    {"Główny - Button", 0x80DAFF, {Bz, Bz, Bz, Bz, Bz}}, // 53
    {"Pomocn - Grad 1", 0xFFFBF6, {Bz, Bz, Bz, 0xFEF8EE, 0xFEFAEB}}, // 54
    {"Pomocn - Grad 2", 0xEBB97D, {Bz, Bz, Bz, 0xF5C87D, 0xF4D573}}, // 55
    {"Pomocn - Button", 0x80DAFF, {Bz, Bz, Bz, Bz, Bz}}, // 56
    {"MenuGlowneGrad1", 0xF8DFC0, {Bz, Bz, Bz, 0xFFEBC8, 0xFFF0C0}}, // 57
    {"MenuGlowneGrad2", 0xFAF2E8, {Bz, Bz, Bz, 0xFFEBC8, 0xFFF0C0}}, // 58
    {"PasekNadTapeta", 0xF2E3D5, {Bz, Bz, 0xD9CBBF, 0xD2E6F0, 0xF3E4BF}}, // 59
    {"KolorTapety", 0xA56E3A, {Bz, Bz, 0x876F5B, 0x8FB5C9, 0xB88F3C}}, // 60
    {"XpBtnFrameColor", 0xC2784A, {Bz, Bz, 0x90725A, 0x3E96C8, 0xBF8F2F}}, // 61
    {"XpBtnSelected", 0x6BC8F9, {Bz, Bz, Bz, Bz, Bz}}, // 62
    {"XpDisabledFont", 0x8D8D8D, {Bz, Bz, 0xA29387, 0x8C9CA6, 0xB3A27F}}, // 63
    {"XpFrameBROuter", 0xB09A8A, {Bz, Bz, 0x917E6F, 0x86A5B4, 0xBEA46F}}, // 64
    {"XpFrameTLOuter", 0xCCB8A9, {Bz, Bz, 0xAE9C8E, 0xA6BFCB, 0xD2BD92}}, // 65
    {"XpShadowColor", 0x9C9C9C, {Bz, Bz, 0xA0948A, 0x9BAAB3, 0xB8A98C}}, // 66
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 67
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 68
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 69
    {"GroupBoxRama", 0xD1C3B7, {Bz, Bz, 0xBCAC9F, 0xAEC6D3, 0xDDC99C}}, // 70
    {"ToolBarRama", 0xCFB9A8, {Bz, Bz, 0xB5A293, 0x9FBECD, 0xD8C08D}}, // 71
    {"RamaBevelGray", 0xA0A0A0, {Bz, Bz, 0xA79A8F, 0xA5B3BC, 0xC3B28F}}, // 72
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 73
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 74
    {"Strony PageContr", 0xFFFFFF, {Bz, 0xF9F9F9, Bz, 0xFCF9F3, 0xFBF9F1}}, // 75
    {"K_HTMLblueNorm", 0x9E4700, {Bz, Bz, Bz, Bz, Bz}}, // 76
    {"K_HTMLblueWska", 0xFF3300, {Bz, Bz, Bz, Bz, Bz}}, // 77
    {"K_HTMLblueNaci", 0x0066E1, {Bz, Bz, Bz, Bz, Bz}}, // 78
    {"K_HTMLbluePokl", 0x783300, {Bz, Bz, Bz, Bz, Bz}}, // 79
    {"K_HTMLzielNorm", 0x006000, {Bz, Bz, Bz, Bz, Bz}}, // 80
    {"K_HTMLzielWska", 0x009933, {Bz, Bz, Bz, Bz, Bz}}, // 81
    {"K_HTMLzielNaci", 0x0066E1, {Bz, Bz, Bz, Bz, Bz}}, // 82
    {"K_HTMLzielPokl", 0x006000, {Bz, Bz, Bz, Bz, Bz}}, // 83
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 84
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 85
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 86
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 87
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 88
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 89
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 90
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 91
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 92
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 93
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 94
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 95
    {"Rama normalna", 0xB99D7F, {Bz, Bz, 0x927D6C, 0x7FA7BB, 0xC09F5E}}, // 96
    {"Rama typu Wizard", 0xCCB39D, {Bz, Bz, 0xAD9785, 0x96BED2, 0xD5B77D}}, // 97
    {"tło+karta aktyw.", 0xFEFCFC, {Bz, 0xF9F9F9, 0xF9F6F3, 0xF8FDFF, 0xFEFBF6}}, // 98
    {"karta NIE aktyw.", 0xF0E8E3, {Bz, Bz, 0xDFD5CD, 0xD8E6ED, 0xF3E9D2}}, // 99
    {"Karta wskazywana", 0xFDF2EA, {Bz, Bz, 0xEFE8E2, 0xE2F3FB, 0xFBF4E3}}, // 100
    {"Karta wskaz. 2", 0xFBEADC, {Bz, Bz, 0xE8DED6, 0xD0EBF7, 0xF9EED4}}, // 101
    {"Kalkulator-disp", 0xE4F3EA, {Bz, Bz, Bz, Bz, Bz}}, // 102
    {"Tarcza zegaraCyf", 0xECF8F4, {Bz, Bz, Bz, Bz, Bz}}, // 103
    {"Kalendarz siatka", 0xDED2C8, {Bz, Bz, 0xCDBFB3, 0xBFD2DC, 0xE4D4B0}}, // 104
    {"Kalend. Nagłówek", 0xF3E6DC, {Bz, Bz, 0xE0D3C9, 0xD2E7F1, 0xF3E7CB}}, // 105
    {"Kalendarz Selekt", 0x9AE0FF, {Bz, Bz, Bz, Bz, Bz}}, // 106
    {"Panel pod Wizard", 0xFAF7F5, {Bz, Bz, 0xF3EDE8, 0xF5FAFC, 0xFBF7EF}}, // 107
    {"Wskaz. zegarAnal", 0x6F3F1F, {Bz, Bz, 0x553E2C, 0x1E4E6B, 0x7E5A14}}, // 108
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 109
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 110
    {"Help Grad2", 0xF5DDC7, {Bz, Bz, 0xD4C4B6, 0xB9DFF1, 0xF1DDA9}}, // 111
    {"Help Grunt", 0xFEFAF7, {Bz, Bz, 0xF7F2EE, 0xF5FCFF, 0xFDFAF3}}, // 112
    {"Help Tytuły", 0xF7E9DD, {Bz, Bz, 0xE2D6CC, 0xD2E9F4, 0xF6EACD}}, // 113
    {"Help TytulyFont", 0x8C4E1F, {Bz, Bz, 0x60452F, 0x124E7A, 0x865F0F}}, // 114
    {"Help LabSpis", 0xA8561A, {Bz, Bz, 0x6F5034, 0x125A8A, 0x956B0C}}, // 115
    {"Help żółte Belki", 0xB8F2FF, {Bz, Bz, Bz, Bz, Bz}}, // 116
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 117
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 118
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 119
    {"", 0xF0F0F0, {Bz, Bz, Bz, Bz, Bz}}, // 120
    {"aKolor TabelaZUS", 0xE4F2E9, {Bz, Bz, Bz, Bz, Bz}}, // 121
    {"aKolor NaglowZUS", 0xC0DFC9, {Bz, Bz, Bz, Bz, Bz}}, // 122
};

} // namespace

QColor KolorZTabeli(int wiersz, int kolumna)
{
    // Rows are numbered from 1. Any row out of range gives the fixed face grey.
    if (wiersz < 1 || wiersz > LiczbaKolorowTabeli)
        return QColor(0xF0, 0xF0, 0xF0);
    // Columns outside 2..5 fall back to column 1, so styles 0 and 1 both read column 1.
    if (kolumna < 2 || kolumna > 5)
        kolumna = 1;
    const TwierszKoloru& w = TabelaKolorow[wiersz - 1];
    const uint32_t v = w.kolumny[kolumna - 1];
    // (14, 3) gives 0xEAE3DD, that is RGB(0xDD, 0xE3, 0xEA). (14, 1) holds the marker, so it takes
    // the base, which is the system face code and resolves to the system grey.
    return KolorZNumeru(v == Bz ? w.baza : v);
}

QString EtykietaKoloru(int wiersz)
{
    if (wiersz < 1 || wiersz > LiczbaKolorowTabeli)
        return QString();
    // Row 7 gives "  7 " followed by its name padded to 16 characters. Longer names are cut, so
    // list entries line up.
    return QString::number(wiersz).rightJustified(3, QLatin1Char(' ')) + QLatin1Char(' ') +
           QString::fromUtf8(TabelaKolorow[wiersz - 1].nazwa).leftJustified(16, QLatin1Char(' '), true);
}

int PoprawnyNrKoloru(int numer, int domyslny)
{
    return (numer >= 1 && numer <= LiczbaKolorowTabeli) ? numer : domyslny;
}

// -------------------------------------------------------------- engine
int DzielZaokr(int x, int y)
{
    if (y == 0)
        return 0;
    if (y < 0) {
        x = -x;
        y = -y;
    }
    const bool ujemne = x < 0;
    const int a = ujemne ? -x : x;
    int q = a / y;
    if (2 * (a % y) > y) // exact halves go down
        ++q;
    return ujemne ? -q : q;
}

void TsilnikKolorow::UstawKanal(int indeks, int wartosc)
{
    kanal[size_t(indeks)] = std::clamp(wartosc, 0, 255);
}

QColor TsilnikKolorow::Kolor() const { return QColor(kanal[0], kanal[1], kanal[2]); }

void TsilnikKolorow::Analizuj(const QColor& kolor)
{
    // An invalid colour is analysed as the look's background.
    const QColor c = kolor.isValid() ? kolor.toRgb() : KolorTlaStylu(kolor);
    kanal = {c.red(), c.green(), c.blue()};
    porzadek = {0, 1, 2};
    // Stable: equal values keep the order red, green, blue.
    std::stable_sort(porzadek.begin(), porzadek.end(),
                     [this](int a, int b) { return kanal[size_t(a)] > kanal[size_t(b)]; });
    h = kanal[size_t(porzadek[0])];
    m = kanal[size_t(porzadek[1])];
    l = kanal[size_t(porzadek[2])];
}

void TsilnikKolorow::SrodkowyWzgledny()
{
    const int H = kanal[size_t(porzadek[0])];
    const int L = kanal[size_t(porzadek[2])];
    int wynik;
    // Moves the middle channel so that it sits between the current highest and lowest in the same
    // ratio it had in the analysed colour.
    if (h == m || h == l)
        wynik = H;
    else if (H == L || l == m)
        wynik = L;
    else
        wynik = std::clamp(DzielZaokr(H * (m - l) + L * (h - m), h - l), std::min(L, H), std::max(L, H));
    UstawKanal(porzadek[1], wynik);
}

int TsilnikKolorow::Nasycenie() const
{
    // Saturation is the spread as a percent of the highest channel: (200,150,100) gives 50, and
    // black gives 0.
    if (h == 0)
        return 0;
    return DzielZaokr((h - l) * 100, h);
}

void TsilnikKolorow::SkalujNasycenie(int procent)
{
    // A factor of 0 or 100, black and grey all leave the colour as it is.
    if (procent == 0 || procent == 100 || h == 0 || h == l)
        return;
    const int najwyzszy = kanal[size_t(porzadek[0])];
    // The new lowest is computed from the analysed high and low and is capped at the current
    // highest. For (200,150,100) at 150%, the lowest becomes 50 and the middle 125.
    const int nowy = std::min(h - DzielZaokr((h - l) * procent, 100), najwyzszy);
    UstawKanal(porzadek[2], nowy);
    SrodkowyWzgledny();
}

void TsilnikKolorow::PrzesunJasnosc(int d)
{
    // Both ends shift from the analysed values and are clamped to 0..255. (200,150,100) with d =
    // 80 becomes (255,217,180): the high is clipped and the middle is recomputed from the new
    // ends.
    UstawKanal(porzadek[0], h + d);
    UstawKanal(porzadek[2], l + d);
    SrodkowyWzgledny();
}

TsilnikKolorow& SilnikKolorow()
{
    // One engine shared by every shading call. Each user calls Analizuj before reading it, so the
    // state of an earlier call does not carry over.
    static TsilnikKolorow silnik;
    return silnik;
}

// ------------------------------------------------------------- helpers
namespace {
bool TenSamKolor(const QColor& a, const QColor& b)
{
    // Compares RGB only, ignoring alpha.
    return (a.rgb() & 0xFFFFFFu) == (b.rgb() & 0xFFFFFFu);
}
} // namespace

QColor KolorTlaStylu(const QColor& kolor)
{
    // The system face colour resolves to the face colour of the current look,
    // as a system colour does under an applied window style.
    if (!kolor.isValid() || TenSamKolor(kolor, KolorSystemowyTla()) || TenSamKolor(kolor, WygladAplikacji.KolorTla))
        return WygladAplikacji.KolorTla;
    return kolor;
}

QColor KolorPastelowy(const QColor& kolor, int najnizszy)
{
    TsilnikKolorow& s = SilnikKolorow();
    s.Analizuj(kolor);
    // The highest channel goes to 255, the lowest to najnizszy, and the middle keeps its ratio.
    // (200,150,100) with 252 gives (255,253,252).
    s.UstawKanal(s.porzadek[0], 255);
    s.UstawKanal(s.porzadek[2], s.h == s.l ? 255 : najnizszy); // a grey gives white
    s.SrodkowyWzgledny();
    return s.Kolor();
}

QColor ZmienJasnosc(const QColor& kolor, int d, int procentCiemniej, int procentJasniej)
{
    const QColor c = KolorTlaStylu(kolor);
    // A zero shift still maps the system grey to the look's background.
    if (d == 0)
        return c;
    TsilnikKolorow& s = SilnikKolorow();
    s.Analizuj(c);
    s.PrzesunJasnosc(d);
    // Saturation is rescaled by the percent for the shift's direction. A percent of 0 or 100 keeps
    // whatever the shift left.
    s.SkalujNasycenie(d < 0 ? procentCiemniej : procentJasniej);
    return s.Kolor();
}

QColor CieniujKolor(const QColor& kolor, int d, int przesunCzerwony, int przesunNiebieski,
                    bool dosycajCiemniej)
{
    QColor c = KolorTlaStylu(kolor);
    if (d == 0)
        return c;
    // Only darkening is affected. The look's own background is enriched only when dosycajCiemniej
    // asks for it.
    if (d < 0 && (!TenSamKolor(c, WygladAplikacji.KolorTla) || dosycajCiemniej)) {
        // A light pastel darkened plainly turns grey: raise its saturation
        // first and darken only by what that did not already take away.
        TsilnikKolorow& s = SilnikKolorow();
        s.Analizuj(c);
        const int nas = s.Nasycenie();
        if (nas > 0 && nas < 50) {
            const int o = s.h + s.m + s.l;
            if (o > 600) {
                // The boost is the smallest of three limits: lightness above 600, the percent that
                // would bring saturation to 50, and six times the darkening. For (250,240,230)
                // with d = -10: sum 720, saturation 8, r = min(120, 525, 60) = 60. Scaling by 160
                // gives (250,234,218).
                const int r = std::min({o - 600, 5000 / nas - 100, -6 * d});
                s.SkalujNasycenie(r + 100);
                int a = (o - (s.kanal[0] + s.kanal[1] + s.kanal[2])) / 3;
                // a is the fall in average channel value, reduced as the sum nears 765. In the
                // example, a = 6 becomes 6 * 45 / 75 = 3, so d becomes -7.
                if (o > 690)
                    a = a * (765 - o) / 75;
                d += std::max(a, 0);
                c = s.Kolor();
            }
        }
    }
    QColor w = ZmienJasnosc(c, d, 0, 0);
    // Both tints are applied together after shading and clamped.
    if (przesunCzerwony != 0 || przesunNiebieski != 0) {
        w.setRed(std::clamp(w.red() + przesunCzerwony, 0, 255));
        w.setBlue(std::clamp(w.blue() + przesunNiebieski, 0, 255));
    }
    return w;
}

QColor CieniujKolor(const QColor& kolor, int d, int przesunCzerwony, int przesunNiebieski)
{
    return CieniujKolor(kolor, d, przesunCzerwony, przesunNiebieski, false);
}

void KoloryGradientuSiatki(const QColor& baza, int przesuniecie, QColor& poczatek, QColor& koniec)
{
    // The start is a near-white pastel of the base, and the end is the base darkened by
    // przesuniecie.
    poczatek = KolorPastelowy(baza, 252);
    koniec = CieniujKolor(baza, -przesuniecie, 0, 0);
}

QColor SredniaKolorow(const QColor& a, const QColor& b)
{
    // Each channel is truncated, so (1,1,1) and (2,2,2) average to (1,1,1).
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

namespace {
// Colour at step i of n between two colours (i = 0 gives the start).
QColor Posredni(const QColor& a, const QColor& b, int i, int n)
{
    if (n <= 0)
        return a;
    // Integer steps truncate. Only i = n reaches b exactly, so the loops below never paint the end
    // colour themselves.
    auto k = [&](int x, int y) { return x + (y - x) * i / n; };
    return QColor(k(a.red(), b.red()), k(a.green(), b.green()), k(a.blue(), b.blue()));
}
} // namespace

void RysujGradientPas(QPainter& kanwa, const QRect& prostokat, const QColor& poczatek, bool poziomo,
                      const QColor& koniec)
{
    // Edges as given: right = x + width, bottom = y + height (exclusive).
    const int lewa = prostokat.x();
    const int gora = prostokat.y();
    const int prawa = prostokat.x() + prostokat.width();
    const int dol = prostokat.y() + prostokat.height();
    if (poziomo) {
        const int n = prawa - lewa;
        for (int x = lewa; x < prawa; ++x)
            kanwa.fillRect(QRect(x, gora, 1, dol + 1 - gora), Posredni(poczatek, koniec, x - lewa, n));
        // The line at the exclusive right edge gets the end colour exactly.
        kanwa.fillRect(QRect(prawa, gora, 1, dol + 1 - gora), koniec);
    } else {
        const int n = dol - gora;
        for (int y = gora; y < dol; ++y)
            kanwa.fillRect(QRect(lewa, y, prawa + 1 - lewa, 1), Posredni(poczatek, koniec, y - gora, n));
        kanwa.fillRect(QRect(lewa, dol, prawa + 1 - lewa, 1), koniec);
    }
}

void RysujGradient(QPainter& kanwa, const QRect& prostokat, const QColor& poczatek, bool poziomo,
                   const QColor& koniec)
{
    // Both stops go through the look, so a system-grey stop follows the current background.
    RysujGradientPas(kanwa, prostokat, KolorTlaStylu(poczatek), poziomo, KolorTlaStylu(koniec));
}

void RysujLinieDo(QPainter& kanwa, int x1, int y1, int x2, int y2)
{
    // Zero length draws nothing. Otherwise the line stops one pixel short of its end point, in x
    // for horizontal lines and in y for all others.
    if (x1 == x2 && y1 == y2)
        return;
    if (y1 == y2)
        kanwa.drawLine(x1, y1, x2 > x1 ? x2 - 1 : x2 + 1, y2);
    else
        kanwa.drawLine(x1, y1, x2, y2 > y1 ? y2 - 1 : y2 + 1);
}

// ------------------------------------------------------------ gradient
void TopisGradientu::Inicjuj()
{
    // The defaults give a flat, absolute, vertical fill in the system face colour, with both
    // middle stops at 100%.
    Gradient = false;
    relatyw = false;
    poziomo = false;
    FazaProj = false;
    GradOldNie = false;
    NrTAG = 0;
    warGrad = {0, 0, 0, 0};
    punkty = {0, 0, 0, 0};
    gradProc = 100;
    gradProc2 = 100;
    KolorRel = KolorSystemowyTla();
    kolGrad.fill(KolorSystemowyTla());
    kolory.fill(QColor(0, 0, 0));
}

void TopisGradientu::Koryguj()
{
    // Relative mode uses the warGrad offsets, so the absolute colours are reset. Absolute mode
    // zeroes the offsets instead.
    if (relatyw)
        kolGrad.fill(KolorSystemowyTla());
    else
        warGrad = {0, 0, 0, 0};
}

void TopisGradientu::Rysuj(QPainter& kanwa, const QRect& obszar, bool jasniejNieBiel, bool dosycajCiemniej)
{
    try {
        const int s = poziomo ? obszar.x() : obszar.y();
        const int e = poziomo ? obszar.x() + obszar.width() : obszar.y() + obszar.height();
        // Stops are the start, gradProc percent, gradProc2 percent, and the end. For a vertical
        // area at y = 10 with height 100 and percents 30 and 70, the stops are 10, 40, 80 and 110.
        punkty[0] = s;
        // Clamping keeps the stops inside the area even when a percent is outside 0..100.
        punkty[1] = std::clamp(s + (e - s) * gradProc / 100, std::min(s, e), std::max(s, e));
        punkty[2] = std::clamp(s + (e - s) * gradProc2 / 100, std::min(s, e), std::max(s, e));
        punkty[3] = e;

        if (!Gradient) {
            const QColor c = KolorTlaStylu(KolorRel);
            // kolory keeps the unresolved colour, while the area, one pixel larger each way, is
            // filled with the resolved one.
            kolory.fill(KolorRel);
            kanwa.fillRect(QRect(obszar.x(), obszar.y(), obszar.width() + 1, obszar.height() + 1), c);
            return;
        }

        const QColor baza = KolorTlaStylu(KolorRel);
        for (int k = 0; k < 4; ++k) {
            // A stop that coincides with the previous one takes its colour, so that zero-length
            // band costs no shading.
            if (k > 0 && punkty[size_t(k)] == punkty[size_t(k - 1)]) {
                kolory[size_t(k)] = kolory[size_t(k - 1)];
                continue;
            }
            if (!relatyw) {
                kolory[size_t(k)] = KolorTlaStylu(kolGrad[size_t(k)]);
                continue;
            }
            QColor c = CieniujKolor(baza, warGrad[size_t(k)], 0, 0, dosycajCiemniej);
            // In light looks, lightening that reaches pure white is replaced by a near-white
            // pastel of the base.
            if (warGrad[size_t(k)] > 0 && jasniejNieBiel && (c.rgb() & 0xFFFFFFu) == 0xFFFFFFu)
                c = KolorPastelowy(baza, 252);
            kolory[size_t(k)] = c;
        }

        for (int k = 0; k < 3; ++k) {
            const int od = punkty[size_t(k)];
            const int doP = punkty[size_t(k + 1)];
            // Empty bands are skipped. Each band paints its end line, and the next band starts on
            // that line, so in this order the later band's start colour wins there.
            if (od >= doP)
                continue;
            const QRect pas = poziomo ? QRect(od, obszar.y(), doP - od, obszar.height())
                                      : QRect(obszar.x(), od, obszar.width(), doP - od);
            RysujGradientPas(kanwa, pas, kolory[size_t(k)], poziomo, kolory[size_t(k + 1)]);
        }
    } catch (...) {
        // A failed paint leaves the area as it was; painting never raises.
    }
}

// ---------------------------------------------------- colours of the look
QColor KolorStylu(int wiersz, bool kolumnaWin11)
{
    // kolumnaWin11 forces column 2. A result equal to the system face grey, such as an empty row's
    // base, becomes the look's background.
    const QColor c = KolorZTabeli(wiersz, kolumnaWin11 ? 2 : int(WygladAplikacji.Styl));
    if ((c.rgb() & 0xFFFFFFu) == (KolorSystemowyTla().rgb() & 0xFFFFFFu))
        return WygladAplikacji.KolorTla;
    return c;
}

int DajNrKoloru(int numer, int domyslny) { return PoprawnyNrKoloru(numer, domyslny); }

QColor KolorMenuGlowne() { return KolorStylu(1); }
QColor KolorPapier48() { return KolorStylu(12); }
QColor KolorPastelInfoBis1() { return KolorStylu(39); }
QColor KolorPastelCzZolty3() { return KolorStylu(41); }
QColor KolorPastelCzZolty4() { return KolorStylu(42); }
QColor KolorTextInfo1() { return KolorStylu(43); }
QColor KolorTextInfo2() { return KolorStylu(44); }
QColor KolorTextUwaga() { return KolorStylu(45); }
QColor KolorTextInfo0() { return KolorStylu(46); }
QColor KolorTextGreen() { return KolorStylu(47); }
QColor KolorTextTytul() { return KolorStylu(48); }
QColor KolorStronyPageControl() { return KolorStylu(75); }

void KoloryGradientuOkna(QColor& gradient1, QColor& gradient2, QColor& przycisk, bool oknoGlowne)
{
    // The main window uses rows 51..53 and other windows rows 54..56, in the order gradient start,
    // gradient end, button.
    const int pierwszy = oknoGlowne ? 51 : 54;
    gradient1 = KolorStylu(pierwszy);
    gradient2 = KolorStylu(pierwszy + 1);
    przycisk = KolorStylu(pierwszy + 2);
}

void RozwinNrTagGradientu(TopisGradientu& opis)
{
    // Absolute descriptions and tag 0 are left as they are.
    if (!opis.relatyw || opis.NrTAG == 0)
        return;
    if (opis.NrTAG > 0) {
        // A positive tag is a table row. The description stays relative, so each call re-reads it
        // and follows a change of look.
        opis.KolorRel = KolorStylu(opis.NrTAG, opis.FazaProj);
        return;
    }
    if (opis.NrTAG == nrGradientOkna || opis.NrTAG == nrGradientOknaJasny) {
        // Special tags make the description absolute, so later calls stop at the first check and
        // the colours stay as set here.
        opis.relatyw = false;
        opis.Koryguj();
        opis.gradProc = 100;
        opis.gradProc2 = 100;
        QColor g1, g2, przycisk;
        KoloryGradientuOkna(g1, g2, przycisk, true);
        if (opis.NrTAG == nrGradientOkna) {
            opis.kolGrad = {g1, g2, g2, g2};
        } else {
            // The light variant starts at a pastel of the second colour and ends at that colour
            // darkened by 35, with its spread doubled.
            const QColor dalsze = ZmienJasnosc(g2, -35, 200, 0);
            opis.kolGrad = {KolorPastelowy(g2, 220), dalsze, dalsze, dalsze};
        }
        opis.KolorRel = SredniaKolorow(opis.kolGrad[0], opis.kolGrad[1]);
        return;
    }
    if (opis.NrTAG == nrGradientMenu) {
        opis.relatyw = false;
        opis.Koryguj();
        // The menu gradient runs horizontally from row 57 to row 58.
        opis.Gradient = true;
        opis.poziomo = true;
        opis.gradProc = 100;
        opis.gradProc2 = 100;
        const QColor dalsze = KolorStylu(58);
        opis.kolGrad = {KolorStylu(57), dalsze, dalsze, dalsze};
        opis.KolorRel = KolorStylu(1);
    }
}

void PrzeliczGradient(TopisGradientu& opis)
{
    // Works on a copy, so only the resolved KolorRel is kept; the description's mode, stops and
    // colours stay as they were.
    TopisGradientu kopia = opis;
    RozwinNrTagGradientu(kopia);
    opis.KolorRel = kopia.KolorRel;
}

void RysujGradientStylu(TopisGradientu& opis, QPainter& kanwa, const QRect& prostokat)
{
    RozwinNrTagGradientu(opis);
    // Only the two light looks get both the white-avoiding and the enriching behaviour.
    const bool jasny = WygladAplikacji.Styl == sa_JasDzien || WygladAplikacji.Styl == sa_Lazurowy;
    opis.Rysuj(kanwa, prostokat, jasny, jasny);
}
