#include "framework/core/Zaokraglanie.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Nearest extended values to the powers of ten and their reciprocals.
const Extended kPotegi[10] = {1.0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};
const Extended kOdwrotnosci[10] = {1.0L, 1e-1L, 1e-2L, 1e-3L, 1e-4L,
                                   1e-5L, 1e-6L, 1e-7L, 1e-8L, 1e-9L};

// Rounds to a whole number looking at the value as the user sees it: its
// 15-significant-digit decimal form.
Extended ZaokraglijDziesietnie(Extended v)
{
    if (!std::isfinite(v))
        return v;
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
    if (n == 0)
        return ZaokraglijDziesietnie(x);
    if (n >= 1 && n <= 9)
        return ZaokraglijDziesietnie(x * kPotegi[n]) * kOdwrotnosci[n];
    if (n >= -9 && n <= -1)
        return ZaokraglijDziesietnie(x * kOdwrotnosci[-n]) * kPotegi[-n];
    return x;
}

Extended ZaokraglijNieujemne(int n, Extended x)
{
    const Extended r = Zaokraglij(n, x);
    return r < 0 ? 0.0L : r;
}

Extended ZaokraglijProcent(int n, Extended procent, Extended kwota)
{
    return Zaokraglij(n, (procent * 0.01L) * kwota);
}

Extended ZaokraglijProcentNieujemne(int n, Extended procent, Extended kwota)
{
    const Extended r = ZaokraglijProcent(n, procent, kwota);
    return r < 0 ? 0.0L : r;
}

Extended ZaokraglijDo2(Extended x) { return Zaokraglij(2, x); }
Extended ZaokraglijDo2Nieujemne(Extended x) { return ZaokraglijNieujemne(2, x); }
Extended ZaokraglijProcentDo2(Extended p, Extended k) { return ZaokraglijProcent(2, p, k); }
Extended ZaokraglijProcentDo2Nieujemne(Extended p, Extended k) { return ZaokraglijProcentNieujemne(2, p, k); }
Extended ZaokraglijDoCalkNieujemne(Extended x) { return ZaokraglijNieujemne(0, x); }

int64_t ZaokraglijDoCalk(double x)
{
    const double r = static_cast<double>(Zaokraglij(0, x));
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
