#include "framework/core/Zaokraglanie.h"

#include <charconv>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<Extended>::digits == 64, "rounding expects the x87 extended type");

namespace {

// Nearest extended values to the powers of ten and their reciprocals.
const Extended kPotegi[10] = {1.0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};
const Extended kOdwrotnosci[10] = {1.0L, 1e-1L, 1e-2L, 1e-3L, 1e-4L,
                                   1e-5L, 1e-6L, 1e-7L, 1e-8L, 1e-9L};

// Powers 10^0 .. 10^15. For a value below 10^k: the step of its
// 15-significant-digit form (10^(k-15)), twice the largest distance between
// the value and that form, and a quarter of the step (kCale[k + 1]): a value
// that near a half shows ".5" in its form.
const Extended kGranice[16] = {1e0L, 1e1L, 1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                               1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L};
const Extended kMarginesy[15] = {1e-15L, 1e-14L, 1e-13L, 1e-12L, 1e-11L, 1e-10L, 1e-9L, 1e-8L,
                                 1e-7L,  1e-6L,  1e-5L,  1e-4L,  1e-3L,  1e-2L,  1e-1L};
const Extended kCale[17] = {0,       2.5e-16L, 2.5e-15L, 2.5e-14L, 2.5e-13L, 2.5e-12L,
                            2.5e-11L, 2.5e-10L, 2.5e-9L, 2.5e-8L, 2.5e-7L,   2.5e-6L,
                            2.5e-5L,  2.5e-4L,  2.5e-3L, 2.5e-2L, 2.5e-1L};

// Digits of the whole part of 0 <= a < 10^14 (the smallest k with a < 10^k),
// by four comparisons in the extended registers (reading the exponent bits
// would store the value to memory and load it back).
inline int LiczbaCyfr(Extended a)
{
    if (a < 1)
        return 0;
    int k = 0; // a >= 10^k
    for (int krok : {8, 4, 2, 1})
        if (k + krok < 14 && a >= kGranice[k + krok])
            k += krok;
    return k + 1;
}

// The rule itself, on the printed 15-significant-digit form.
[[gnu::noinline]] Extended ZaokraglijPrzezTekst(Extended v)
{
    char bufor[64];
    auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::scientific, 14);
    if (wynik.ec != std::errc())
        return v;
    // Form: [-]d.ddddddddddddddde[+-]xx
    const char* p = bufor;
    if (*p == '-')
        ++p;
    char cyfry[16];
    int ile = 0;
    for (; p < wynik.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && ile < 15)
            cyfry[ile++] = *p;
    int wykladnik10 = 0;
    if (p < wynik.ptr && *p == 'e') {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, wynik.ptr, wykladnik10);
    }
    while (ile > 1 && cyfry[ile - 1] == '0')
        --ile;
    if (ile == 1 && cyfry[0] == '0')
        return v; // zero
    // e such that v ~ 0.d1d2... * 10^e
    const int e = wykladnik10 + 1;
    if (e >= ile)
        return v;
    if (!(v > -9.2e18L && v < 9.2e18L))
        return v;
    const int64_t t = static_cast<int64_t>(v); // truncation toward zero
    if (e < 0)
        return static_cast<Extended>(t);
    const char nastepna = cyfry[e]; // d(e+1), 0-based index e
    if (nastepna >= '5')
        return static_cast<Extended>(v > 0 ? t + 1 : t - 1);
    return static_cast<Extended>(t);
}

// Rounds to a whole number looking at the value as the user sees it: its
// 15-significant-digit decimal form.
inline Extended ZaokraglijDziesietnie(Extended v)
{
    // Fast road (in the header), deciding as the decimal form would without
    // printing it (the costly part). Values in the narrow bands it leaves
    // take the road through the text. A test compares both roads over many
    // values.
    Extended szybko;
    if (ZaokraglanieWnetrze::SzybkaDroga(v, szybko))
        return szybko;
    const Extended a = std::fabs(v);
    const Extended dwaDo63 = 9223372036854775808.0L;
    if (a > 0 && a < kGranice[14]) {
        const int k = LiczbaCyfr(a);
        const Extended margines = kMarginesy[k];
        const Extended n = (a + dwaDo63) - dwaDo63;
        const Extended d = a - n; // exact, within [-1/2, 1/2]
        const Extended odPolowy = 0.5L - std::fabs(d);
        bool jest = false;
        Extended wynik = 0;
        if (odPolowy < kCale[k + 1]) {
            // The whole part has k digits: so close to a half the decimal
            // form ends in ".5", and the half goes away from zero.
            wynik = d > 0 ? n + 1 : n;
            jest = true;
        } else if (odPolowy > margines) {
            if (n == 0 || std::fabs(d) > margines) {
                wynik = n;
                jest = true;
            } else {
                // Within one step of the 15-digit form (the margin) from a
                // whole number: below half a step the form is that whole
                // number, and the value itself is returned; above it the
                // form shows a fraction that begins with 0 or 9, which
                // rounds to the whole number. Only a hair around the half
                // step is left to the text.
                const Extended pol = 0.5L * margines;
                const Extended od = std::fabs(d);
                if (od < pol * (1 - 1e-15L))
                    return v;
                if (od > pol * (1 + 1e-15L)) {
                    wynik = n;
                    jest = true;
                }
            }
        }
        if (jest)
            return (v < 0 && wynik != 0) ? -wynik : wynik;
    }
    if (!std::isfinite(v))
        return v;
    return ZaokraglijPrzezTekst(v);
}

} // namespace

int WybierzInt(bool w, int a, int b) { return w ? a : b; }
double WybierzDouble(bool w, double a, double b) { return w ? a : b; }
Extended WybierzExt(bool w, Extended a, Extended b) { return w ? a : b; }
QString WybierzTekst(bool w, const QString& a, const QString& b) { return w ? a : b; }
bool WybierzBool(bool w, bool a, bool b) { return w ? a : b; }

int MaksInt(int a, int b) { return a > b ? a : b; }
double MaksDouble(double a, double b) { return a > b ? a : b; }
Extended MaksExt(Extended a, Extended b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }
double MinDouble(double a, double b) { return a < b ? a : b; }
int OgraniczInt(int w, int od, int doW) { return MinInt(MaksInt(w, od), doW); }
double OgraniczDouble(double w, double od, double doW) { return MinDouble(MaksDouble(w, od), doW); }
bool MiedzyInt(int w, int od, int doW) { return od <= w && w <= doW; }
bool MiedzyDouble(double w, double od, double doW) { return od <= w && w <= doW; }
bool MiedzyExt(Extended w, Extended od, Extended doW) { return od <= w && w <= doW; }

bool RowneZTolerancja(double a, double b, double tolerancja)
{
    const Extended roznica = static_cast<Extended>(a) - static_cast<Extended>(b);
    return std::fabs(roznica) <= static_cast<Extended>(tolerancja);
}
bool RowneDo0005(double a, double b) { return RowneZTolerancja(a, b, 0.005); }
bool RowneDo001(double a, double b) { return RowneZTolerancja(a, b, 0.01); }
bool RowneDo01(double a, double b) { return RowneZTolerancja(a, b, 0.1); }
void ZwiekszDouble(double& zmienna, double dodaj) { zmienna += dodaj; }

Extended Zaokraglij(int n, Extended x)
{
    // Most amounts of a payment are zero; zero (of either sign) stays as it is.
    if (x == 0)
        return x;
    if (n == 0)
        return ZaokraglijDziesietnie(x);
    if (n >= 1 && n <= 9)
        return ZaokraglijDziesietnie(x * kPotegi[n]) * kOdwrotnosci[n];
    if (n >= -9 && n <= -1)
        return ZaokraglijDziesietnie(x * kOdwrotnosci[-n]) * kPotegi[-n];
    return x;
}

Extended ZaokraglijPolowkiWGore(int n, Extended x)
{
    const Extended r = Zaokraglij(n, x);
    if (!(x < 0) || n < 0 || n > 9)
        return r;
    // Below zero Zaokraglij sends a half away from zero, one step too low:
    // a half shows as ".5" in the 15-significant-digit form of |x| * 10^n.
    const Extended a = -x * kPotegi[n];
    if (!(a < kGranice[14]))
        return r;
    char bufor[64];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, a, std::chars_format::scientific, 14);
    Extended forma = 0;
    if (wynik.ec != std::errc() || std::from_chars(bufor, wynik.ptr, forma).ec != std::errc())
        return r;
    const Extended dwaDo63 = 9223372036854775808.0L;
    const Extended calosc = (forma + dwaDo63) - dwaDo63;
    const Extended ulamek = forma - calosc;
    if (ulamek == 0.5L || ulamek == -0.5L)
        return r + kOdwrotnosci[n];
    return r;
}

int64_t ZaokraglijDoCalk(double x)
{
    const double r = static_cast<double>(Zaokraglij(0, x));
    // Beyond the 64-bit range the conversion would be undefined: the nearest end.
    if (std::isnan(r))
        return 0;
    if (r >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (r <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    if (r < 0)
        return -static_cast<int64_t>(std::trunc(-r + 0.1));
    return static_cast<int64_t>(std::trunc(r + 0.1));
}

int IndeksMiesiaca(int rok, int miesiac) { return rok * 12 + miesiac; }
int RokZIndeksu(int indeks) { return indeks / 12 - (indeks % 12 == 0 ? 1 : 0); }
int MiesiacZIndeksu(int indeks)
{
    const int m = indeks % 12;
    return m == 0 ? 12 : m;
}
void RozbijIndeksMiesiaca(int indeks, int& rok, int& miesiac)
{
    rok = RokZIndeksu(indeks);
    miesiac = MiesiacZIndeksu(indeks);
}
int PorownajMiesiace(int r1, int m1, int r2, int m2)
{
    const int d = (r1 != r2) ? r1 - r2 : m1 - m2;
    return (d > 0) - (d < 0);
}

void MinutyNaDniGodziny(int minuty, int& dni, int& godziny, int dlugoscDnia)
{
    if (dlugoscDnia == 0)
        dlugoscDnia = 1440;
    dni = minuty / dlugoscDnia;
    const int reszta = minuty % dlugoscDnia;
    godziny = reszta / 60;
    if (reszta - godziny * 60 >= 30) {
        ++godziny;
        if (godziny * 60 >= dlugoscDnia) {
            ++dni;
            godziny = 0;
        }
    }
}

double MinutyNaGodziny(int minuty)
{
    if (minuty % 60 == 0)
        return minuty / 60;
    return static_cast<double>(Zaokraglij(2, static_cast<Extended>(minuty) / 60.0L));
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const int64_t iloczyn = static_cast<int64_t>(a) * b;
    int64_t q = iloczyn / c;
    const int64_t r = iloczyn % c;
    // Halves away from zero: compare twice the remainder with the divisor.
    const int64_t r2 = r < 0 ? -2 * r : 2 * r;
    const int64_t cAbs = c < 0 ? -static_cast<int64_t>(c) : c;
    if (r2 >= cAbs)
        q += ((iloczyn < 0) != (c < 0)) ? -1 : 1;
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(q);
}

void DodajPunkty(const QPoint& a, const QPoint& b, QPoint& w) { w = QPoint(a.x() + b.x(), a.y() + b.y()); }
void OdejmijPunkty(const QPoint& a, const QPoint& b, QPoint& w) { w = QPoint(a.x() - b.x(), a.y() - b.y()); }
int Mm10NaPiksele(int mm10, int ppi) { return MulDiv(mm10, ppi, 254); }
int PikseleNaMm10(int ppi, int piksele) { return MulDiv(254, piksele, ppi); }
int PunktyNaMm10(int punkty) { return MulDiv(punkty, 254, 72); }
int Mm10NaPunkty(int mm10) { return MulDiv(mm10, 72, 254); }
int TwipyNaMm10(int twipy) { return MulDiv(twipy, 254, 1440); }
int Mm10NaTwipy(int mm10) { return MulDiv(mm10, 1440, 254); }
