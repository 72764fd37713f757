#pragma once
// Numeric helpers: choosers, clamping, tolerant comparison, decimal rounding of
// money and rates, month indexes, minutes and printout units.
#include <QPoint>
#include <QString>
#include <cstdint>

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
