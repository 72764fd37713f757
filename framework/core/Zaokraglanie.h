#pragma once
// Numeric helpers: choosers, clamping, tolerant comparison, decimal rounding of
// money and rates, month indexes, minutes and printout units.
#include <QPoint>
#include <QString>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

using Extended = long double;

int WybierzInt(bool warunek, int tak, int nie);
double WybierzDouble(bool warunek, double tak, double nie);
Extended WybierzExt(bool warunek, Extended tak, Extended nie);
QString WybierzTekst(bool warunek, const QString& tak, const QString& nie);
bool WybierzBool(bool warunek, bool tak, bool nie);

int MaksInt(int a, int b);
double MaksDouble(double a, double b);
Extended MaksExt(Extended a, Extended b);
int MinInt(int a, int b);
double MinDouble(double a, double b);
int OgraniczInt(int wartosc, int od, int doWart);
double OgraniczDouble(double wartosc, double od, double doWart);
bool MiedzyInt(int wartosc, int od, int doWart);
bool MiedzyDouble(double wartosc, double od, double doWart);
bool MiedzyExt(Extended wartosc, Extended od, Extended doWart);
bool RowneZTolerancja(double a, double b, double tolerancja);
bool RowneDo0005(double a, double b);
bool RowneDo001(double a, double b);
bool RowneDo01(double a, double b);
void ZwiekszDouble(double& zmienna, double dodaj);

// Rounding decided on the 15-significant-digit decimal form, halves away from zero.
// The variants are inline: an extended argument passes through memory on
// every call, so each wrapper call would cost a store and a load.
Extended Zaokraglij(int n, Extended x);

namespace ZaokraglanieWnetrze {
// The common road of the rounding to a whole number of 1 <= |v| < 10^14,
// deciding as the 15-significant-digit form would without printing it: a
// fraction further than a step of that form (between 1e-15 and 1e-14 of the
// value) from 0 and from 1/2 goes to the nearest whole number; a value within
// half a step of a whole number shows that number in its form and is itself
// the answer; one within a quarter step of a half shows ".5", and the half
// goes away from zero. False for the rest, which Zaokraglij settles.
inline bool SzybkaDroga(Extended v, Extended& wynik)
{
    const Extended a = v < 0 ? -v : v;
    if (!(a >= 1 && a < 1e14L))
        return false;
    // The nearest whole number without a conversion to an integer type
    // (which costs a change of the x87 rounding mode).
    const Extended dwaDo63 = 9223372036854775808.0L;
    const Extended n = (a + dwaDo63) - dwaDo63;
    const Extended d = a - n;
    const Extended od = d < 0 ? -d : d;
    const Extended krok = 1.01e-14L * a;
    if (od > krok && 0.5L - od > krok) {
        wynik = v < 0 ? -n : n;
        return true;
    }
    if (od < 0.495e-15L * a) {
        wynik = v;
        return true;
    }
    if (0.5L - od < 0.2475e-15L * a) {
        const Extended w = d > 0 ? n + 1 : n;
        wynik = v < 0 ? -w : w;
        return true;
    }
    return false;
}
} // namespace ZaokraglanieWnetrze

// Money to the grosz, the commonest rounding: its common road is taken here,
// with the amount kept in the registers, the rest by Zaokraglij.
inline Extended ZaokraglijDo2(Extended x)
{
    Extended w;
    if (x != 0 && ZaokraglanieWnetrze::SzybkaDroga(x * 1e2L, w))
        return w * 1e-2L;
    return Zaokraglij(2, x);
}
inline Extended ZaokraglijNieujemne(int n, Extended x)
{
    const Extended r = n == 2 ? ZaokraglijDo2(x) : Zaokraglij(n, x);
    return r < 0 ? 0.0L : r;
}
inline Extended ZaokraglijProcent(int n, Extended procent, Extended kwota)
{
    const Extended x = (procent * 0.01L) * kwota;
    return n == 2 ? ZaokraglijDo2(x) : Zaokraglij(n, x);
}
inline Extended ZaokraglijProcentNieujemne(int n, Extended procent, Extended kwota)
{
    const Extended r = ZaokraglijProcent(n, procent, kwota);
    return r < 0 ? 0.0L : r;
}
inline Extended ZaokraglijDo2Nieujemne(Extended x) { return ZaokraglijNieujemne(2, x); }
inline Extended ZaokraglijProcentDo2(Extended p, Extended k) { return ZaokraglijProcent(2, p, k); }
inline Extended ZaokraglijProcentDo2Nieujemne(Extended p, Extended k) { return ZaokraglijProcentNieujemne(2, p, k); }
inline Extended ZaokraglijDoCalkNieujemne(Extended x) { return ZaokraglijNieujemne(0, x); }
namespace ZaokraglanieWnetrze {
// The decision of SzybkaDroga taken in double arithmetic, on v = hi + lo
// (lo the rest of v below hi's last place) that differs from the extended
// value SzybkaDroga would see by less than 2^-60 of itself: 1 with the whole
// number SzybkaDroga gives (signed) in calosc, 2 when it gives v itself, 0
// when v lies so near one of its limits that double arithmetic cannot tell
// (a hundredth of the limit; a real amount hardly ever does) and the caller
// takes the extended road.
inline int SzybkaDrogaD(double hi, double lo, double& calosc)
{
    const double a = hi < 0 ? -hi : hi;
    if (!(a >= 1.0000001 && a < 0.999e14))
        return 0;
    const double al = hi < 0 ? -lo : lo;
    // The nearest whole number (1.5 * 2^52 forces it; a is below 2^51).
    constexpr double kPrzesuniecie = 6755399441055744.0;
    const double n = (a + kPrzesuniecie) - kPrzesuniecie;
    const double d = (a - n) + al; // a - n is exact
    const double od = d < 0 ? -d : d;
    const double krok = 1.01e-14 * a * 1.01;
    if (od > krok && 0.5 - od > krok) {
        calosc = hi < 0 ? -n : n;
        return 1;
    }
    if (od < 0.495e-15 * a * 0.99)
        return 2;
    if (0.5 - od < 0.2475e-15 * a * 0.99) {
        const double w = d > 0 ? n + 1 : n;
        calosc = hi < 0 ? -w : w;
        return 1;
    }
    return 0;
}

// 100 * x exactly as hi + lo (Dekker's product; 100 needs no splitting).
inline void RazySto(double x, double& hi, double& lo)
{
    constexpr double kPodzial = 134217729.0; // 2^27 + 1
    const double t = kPodzial * x;
    const double xh = t - (t - x);
    const double xl = x - xh;
    hi = x * 100;
    lo = (xh * 100 - hi) + xl * 100;
}

// a * b exactly as hi + lo (Dekker's product).
inline void Iloczyn(double a, double b, double& hi, double& lo)
{
    constexpr double kPodzial = 134217729.0;
    const double ta = kPodzial * a, tb = kPodzial * b;
    const double ah = ta - (ta - a), al = a - ah;
    const double bh = tb - (tb - b), bl = b - bh;
    hi = a * b;
    lo = ((ah * bh - hi) + ah * bl + al * bh) + al * bl;
}

// Whether s is the double nearest to s + e with room to spare: a value
// within 2^-59 of s + e then also comes to s.
inline bool NajblizszaZZapasem(double s, double e)
{
    const double wykladnik = std::bit_cast<double>(std::bit_cast<std::uint64_t>(s) & 0x7FF0000000000000ULL);
    const double ulp = wykladnik * 0x1p-52;
    return (e < 0 ? -e : e) < ulp * (0.5 - 1.0 / 64);
}
} // namespace ZaokraglanieWnetrze

// The roundings of the calculation kept in double arithmetic: each gives,
// bit for bit, the double of the extended rounding named beside it
// (static_cast<double>(ZaokraglijDo2(...)) and so on), and takes the
// extended road itself only for a value that lies at a hair from one of its
// limits. A test compares both over a large table of amounts.

// static_cast<double>(ZaokraglijDo2(x))
inline double ZaokraglijDo2D(double x)
{
    if (x == 0)
        return x;
    double hi, lo, n;
    ZaokraglanieWnetrze::RazySto(x, hi, lo);
    switch (ZaokraglanieWnetrze::SzybkaDrogaD(hi, lo, n)) {
    case 1: return n / 100;
    case 2: return x;
    default: return static_cast<double>(ZaokraglijDo2(x));
    }
}
// static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) + b))
inline double ZaokraglijSumeDo2D(double a, double b)
{
    // s + e is the sum exactly.
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    if (e == 0)
        return ZaokraglijDo2D(s);
    double hi, lo, n;
    ZaokraglanieWnetrze::RazySto(s, hi, lo);
    lo += e * 100;
    switch (ZaokraglanieWnetrze::SzybkaDrogaD(hi, lo, n)) {
    case 1: return n / 100;
    case 2:
        if (ZaokraglanieWnetrze::NajblizszaZZapasem(s, e))
            return s;
        [[fallthrough]];
    default: return static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) + b));
    }
}
// static_cast<double>(ZaokraglijProcentDo2(procent, kwota))
inline double ZaokraglijProcentDo2D(double procent, double kwota)
{
    // A hundred times the rounded amount is procent * kwota to 2^-62.
    double hi, lo, n;
    ZaokraglanieWnetrze::Iloczyn(procent, kwota, hi, lo);
    switch (hi == 0 ? 0 : ZaokraglanieWnetrze::SzybkaDrogaD(hi, lo, n)) {
    case 1: return n / 100;
    case 2: {
        // The amount itself: procent * kwota / 100 as q + its rest.
        const double q = hi / 100;
        double m, me;
        ZaokraglanieWnetrze::RazySto(q, m, me);
        const double reszta = (((hi - m) - me) + lo) / 100;
        if (ZaokraglanieWnetrze::NajblizszaZZapasem(q, reszta))
            return q;
        [[fallthrough]];
    }
    default: return static_cast<double>(ZaokraglijProcentDo2(procent, kwota));
    }
}
// static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) * b))
inline double ZaokraglijIloczynDo2D(double a, double b)
{
    // a * b exactly as p + pe, a hundred times it as hi + lo.
    double p, pe, hi, lo, n;
    ZaokraglanieWnetrze::Iloczyn(a, b, p, pe);
    ZaokraglanieWnetrze::RazySto(p, hi, lo);
    lo += pe * 100;
    switch (p == 0 ? 0 : ZaokraglanieWnetrze::SzybkaDrogaD(hi, lo, n)) {
    case 1: return n / 100;
    case 2:
        if (ZaokraglanieWnetrze::NajblizszaZZapasem(p, pe))
            return p;
        [[fallthrough]];
    default: return static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) * b));
    }
}
// static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) + b + c ...)),
// the terms added from the left in the extended registers, as the
// calculation writes its sums (a difference is the sum with -b).
template <typename... Treszta>
inline double ZaokraglijSumeDo2D(double a, double b, double c, Treszta... reszta)
{
    const double t[] = {a, b, c, static_cast<double>(reszta)...};
    // The sum exactly as s + e (the error terms are added in double: far
    // below what the decision can see), and the largest partial sum.
    double s = a, e = 0, najwiekszaCzesciowa = 0;
    for (size_t i = 1; i < std::size(t); ++i) {
        const double z = s + t[i];
        const double yy = z - s;
        e += (s - (z - yy)) + (t[i] - yy);
        s = z;
        if (i + 1 < std::size(t))
            najwiekszaCzesciowa = std::max(najwiekszaCzesciowa, s < 0 ? -s : s);
    }
    // Each partial sum of the extended registers is rounded to 2^-64 of
    // itself: while none exceeds twice the result, the rounded sum stays
    // within 2^-61 of the exact one.
    const double as = s < 0 ? -s : s;
    double hi, lo, n;
    ZaokraglanieWnetrze::RazySto(s, hi, lo);
    lo += e * 100;
    switch (najwiekszaCzesciowa > 2 * as ? 0 : ZaokraglanieWnetrze::SzybkaDrogaD(hi, lo, n)) {
    case 1: return n / 100;
    case 2:
        if (ZaokraglanieWnetrze::NajblizszaZZapasem(s, e))
            return s;
        [[fallthrough]];
    default: {
        Extended suma = a;
        for (size_t i = 1; i < std::size(t); ++i)
            suma += t[i];
        return static_cast<double>(ZaokraglijDo2(suma));
    }
    }
}
inline double ZaokraglijDo2DNieujemne(double x)
{
    const double r = ZaokraglijDo2D(x);
    return r < 0 ? 0.0 : r;
}
inline double ZaokraglijSumeDo2DNieujemne(double a, double b)
{
    const double r = ZaokraglijSumeDo2D(a, b);
    return r < 0 ? 0.0 : r;
}
inline double ZaokraglijProcentDo2DNieujemne(double procent, double kwota)
{
    const double r = ZaokraglijProcentDo2D(procent, kwota);
    return r < 0 ? 0.0 : r;
}
// static_cast<double>(Zaokraglij(0, x))
inline double ZaokraglijDo0D(double x)
{
    if (x == 0)
        return x;
    double n;
    switch (ZaokraglanieWnetrze::SzybkaDrogaD(x, 0, n)) {
    case 1: return n;
    case 2: return x;
    default: return static_cast<double>(Zaokraglij(0, x));
    }
}
// static_cast<double>(ZaokraglijNieujemne(0, static_cast<Extended>(a) + b))
inline double ZaokraglijSumeDo0DNieujemne(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    double r;
    if ((a - (s - bb)) + (b - bb) == 0)
        r = ZaokraglijDo0D(s); // the sum is exact: the same double
    else
        r = static_cast<double>(Zaokraglij(0, static_cast<Extended>(a) + b));
    return r < 0 ? 0.0 : r;
}

int64_t ZaokraglijDoCalk(double x);
// As Zaokraglij, but a half goes towards plus infinity (-1,125 -> -1,12).
Extended ZaokraglijPolowkiWGore(int n, Extended x);

int IndeksMiesiaca(int rok, int miesiac);
int RokZIndeksu(int indeks);
int MiesiacZIndeksu(int indeks);
void RozbijIndeksMiesiaca(int indeks, int& rok, int& miesiac);
int PorownajMiesiace(int rok1, int miesiac1, int rok2, int miesiac2);

void MinutyNaDniGodziny(int minuty, int& dni, int& godziny, int dlugoscDnia);
double MinutyNaGodziny(int minuty);

// Integer a*b/c rounded to nearest, halves away from zero; -1 on a zero
// divisor or when the result does not fit 32 bits.
int MulDiv(int a, int b, int c);
void DodajPunkty(const QPoint& a, const QPoint& b, QPoint& wynik);
void OdejmijPunkty(const QPoint& a, const QPoint& b, QPoint& wynik);
int Mm10NaPiksele(int mm10, int ppi);
int PikseleNaMm10(int ppi, int piksele);
int PunktyNaMm10(int punkty);
int Mm10NaPunkty(int mm10);
int TwipyNaMm10(int twipy);
int Mm10NaTwipy(int mm10);
