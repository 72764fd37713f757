/*
 * Holds one set of Polish formats (separators, date and time forms, currency settings) that every
 * accessor here reads. It also parses Polish number text and prints numbers and amounts. Printing
 * goes through Tdziesietna: a double is first cut to the 15 significant decimal digits the user
 * sees, then rounded half away from zero on those digits, so binary noise never decides a
 * rounding. Stale turns such a rounded value into fixed text with the Polish separators.
 * KwotaSlownie spells an amount in words from word tables indexed by digit.
 */
#include "framework/core/FormatyPL.h"

#include "framework/core/Bledy.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

TformatyPL PolskieFormaty()
{
    TformatyPL f;
    f.walutaZnak = QStringLiteral("zł");
    f.walutaFormat = 3;
    f.walutaDziesietne = 2;
    f.walutaFormatUjemny = 8;
    f.znakDaty = QLatin1Char('.');
    f.znakCzasu = QLatin1Char(':');
    f.krotkiFormatDaty = QStringLiteral("DD.MM.YYYY");
    f.dlugiFormatDaty = QStringLiteral("DD.MM.YYYY");
    f.dlugiFormatCzasu = QStringLiteral("hh:mm:ss");
    f.znakTysiecy = QLatin1Char('.');
    f.znakDziesietny = QLatin1Char(',');
    return f;
}

// A function-local static, created on first use. UstawFormatyPL overwrites it in place, so every
// accessor sees the change.
TformatyPL& Formaty()
{
    static TformatyPL f = PolskieFormaty();
    return f;
}

// A value as the user sees it: at most 15 significant decimal digits.
// value = 0.cyfry * 10^wykladnik; no digits means zero.
struct Tdziesietna {
    bool ujemna = false;
    bool nan = false;
    bool nieskonczona = false;
    std::string cyfry;
    int wykladnik = 0;

    bool Zero() const { return !nan && !nieskonczona && cyfry.empty(); }
};

void UsunKoncoweZera(Tdziesietna& d)
{
    while (!d.cyfry.empty() && d.cyfry.back() == '0')
        d.cyfry.pop_back();
    if (d.cyfry.empty())
        d.wykladnik = 0;
}

Tdziesietna Dziesietna(double v)
{
    Tdziesietna d;
    if (std::isnan(v)) {
        d.nan = true;
        return d;
    }
    d.ujemna = std::signbit(v);
    if (std::isinf(v)) {
        d.nieskonczona = true;
        return d;
    }
    if (v == 0) {
        d.ujemna = false;
        return d;
    }
    char bufor[64];
    // Scientific form with 14 decimals gives 15 significant digits. 0.1 + 0.2 prints as
    // "3.00000000000000e-01", giving digits "3" and exponent 0, so the value is exactly 0.3.
    // 1234.5 gives digits "12345" and exponent 4.
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::scientific, 14);
    const char* p = bufor;
    if (*p == '-')
        ++p;
    for (; p < wynik.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.cyfry.push_back(*p);
    int wykladnik10 = 0;
    if (p < wynik.ptr && *p == 'e') {
        ++p;
        if (p < wynik.ptr && *p == '+')
            ++p;
        std::from_chars(p, wynik.ptr, wykladnik10);
    }
    d.wykladnik = wykladnik10 + 1;
    UsunKoncoweZera(d);
    return d;
}

// Keeps the first `zostaw` digits, halves away from zero.
void ZaokraglijDoCyfr(Tdziesietna& d, int zostaw)
{
    if (d.cyfry.empty() || zostaw >= static_cast<int>(d.cyfry.size()))
        return;
    // A negative count means the value is under a tenth of the last kept place, so it rounds to
    // zero.
    if (zostaw < 0) {
        d.cyfry.clear();
        UsunKoncoweZera(d);
        return;
    }
    // Only the first dropped digit is read: 5 or more means at least half. "12345" with exponent
    // 4, keeping 4, gives "1235". "999" with exponent 0, keeping 2, carries past every 9 into "1"
    // with exponent 1, that is 1. 0.006 to two places keeps 0 digits and becomes "1" with exponent
    // -1, that is 0.01.
    const bool wGore = d.cyfry[static_cast<size_t>(zostaw)] >= '5';
    d.cyfry.resize(static_cast<size_t>(zostaw));
    if (wGore) {
        while (!d.cyfry.empty() && d.cyfry.back() == '9')
            d.cyfry.pop_back();
        if (d.cyfry.empty()) {
            d.cyfry.push_back('1');
            d.wykladnik += 1;
        } else {
            d.cyfry.back() = static_cast<char>(d.cyfry.back() + 1);
        }
    }
    UsunKoncoweZera(d);
}

// Keeping d.wykladnik + miejsc digits leaves miejsc places after the point: 1234.5 (exponent 4) to
// 0 places keeps 4 digits.
void ZaokraglijDoMiejsc(Tdziesietna& d, int miejsc)
{
    if (!d.cyfry.empty())
        ZaokraglijDoCyfr(d, d.wykladnik + miejsc);
}

QString NieLiczba(const Tdziesietna& d)
{
    if (d.nan)
        return QStringLiteral("NAN");
    return d.ujemna ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Fixed notation of an already rounded value; bezZer drops trailing zeros of
// the fraction (the "#" places of a format pattern).
QString Stale(const Tdziesietna& d, int miejsc, bool grupuj, bool bezZer)
{
    if (d.nan || d.nieskonczona)
        return NieLiczba(d);
    // The integer part copies the first wykladnik digits and pads with zeros. Fraction place j is
    // digit wykladnik + j, and places before the first digit are zeros: 0.05 (digits "5", exponent
    // -1) with 2 places gives "0" and "05".
    const int n = static_cast<int>(d.cyfry.size());
    QString calk;
    if (d.wykladnik > 0) {
        for (int i = 0; i < d.wykladnik; ++i)
            calk += QLatin1Char(i < n ? d.cyfry[static_cast<size_t>(i)] : '0');
    } else {
        calk = QStringLiteral("0");
    }
    if (grupuj) {
        for (int i = calk.size() - 3; i > 0; i -= 3)
            calk.insert(i, ZnakTysiecy());
    }
    QString ulamek;
    for (int j = 0; j < miejsc; ++j) {
        const int p = d.wykladnik + j;
        ulamek += QLatin1Char(p >= 0 && p < n ? d.cyfry[static_cast<size_t>(p)] : '0');
    }
    if (bezZer) {
        while (!ulamek.isEmpty() && ulamek.back() == QLatin1Char('0'))
            ulamek.chop(1);
    }
    QString s = (d.ujemna && !d.Zero()) ? QString(QLatin1Char('-') + calk) : calk;
    if (!ulamek.isEmpty())
        s += ZnakDziesietny() + ulamek;
    return s;
}

// Every "." is dropped as a thousands sign wherever it stands, so "1.234" and "12.34" both read as
// 1234. LiczbaWpisanaPoprawna is what checks where dots sit in typed input.
QString BezBlankowISeparatorow(const QString& tekst)
{
    QString s;
    s.reserve(tekst.size());
    const QChar tys = ZnakTysiecy();
    for (const QChar c : tekst)
        if (c != QLatin1Char(' ') && c != tys)
            s += c;
    return s;
}

bool CyfraAsciiFormatyPL(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Word tables of the amount in words.
const char* const kJednosci[20] = {
    "", " jeden", " dwa", " trzy", " cztery", " pięć", " sześć", " siedem", " osiem", " dziewięć",
    " dziesięć", " jedenaście", " dwanaście", " trzynaście", " czternaście", " piętnaście",
    " szesnaście", " siedemnaście", " osiemnaście", " dziewiętnaście"};
const char* const kDziesiatki[10] = {
    "", "", " dwadzieścia", " trzydzieści", " czterdzieści", " pięćdziesiąt", " sześćdziesiąt",
    " siedemdziesiąt", " osiemdziesiąt", " dziewięćdziesiąt"};
const char* const kSetki[10] = {
    "", " sto", " dwieście", " trzysta", " czterysta", " pięćset", " sześćset", " siedemset",
    " osiemset", " dziewięćset"};
const TnazwyGrupy kMiliardy = {" miliardów", " miliardy", " miliard"};
const TnazwyGrupy kMiliony = {" milionów", " miliony", " milion"};
const TnazwyGrupy kTysiace = {" tysięcy", " tysiące", " tysiąc"};
const TnazwyGrupy kJednostki = {"", "", ""};
const TnazwyGrupy kGrosze = {" groszy", " grosze", " grosz"};

int CyfraTrojki(const QString& trojka, int i)
{
    // Reading a blank as 0 lets KwotaSlownie pad triples with blanks.
    if (i >= trojka.size() || !CyfraAsciiFormatyPL(trojka[i]))
        return 0; // blank, sign or anything unreadable
    return trojka[i].unicode() - '0';
}

int WartoscTrojki(const QString& t) { return CyfraTrojki(t, 0) * 100 + CyfraTrojki(t, 1) * 10 + CyfraTrojki(t, 2); }

} // namespace

void UstawFormatyPL() { Formaty() = PolskieFormaty(); }
const TformatyPL& FormatyPL() { return Formaty(); }

QChar ZnakDaty() { return Formaty().znakDaty; }
QChar ZnakCzasu() { return Formaty().znakCzasu; }
QChar ZnakTysiecy() { return Formaty().znakTysiecy; }
QChar ZnakDziesietny() { return Formaty().znakDziesietny; }

int StrNaInt(const QString& tekst, int domyslna)
{
    // Empty or blank text gives 0, not domyslna. A lone sign, any non-digit, or a value beyond 32
    // bits gives domyslna. "1.234" gives 1234; "-2147483648" parses 2147483648 as long long, is
    // negated and fits.
    const QString s = BezBlankowISeparatorow(tekst);
    if (s.isEmpty())
        return 0;
    int i = 0;
    if (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-'))
        ++i;
    if (i >= s.size())
        return domyslna;
    for (int j = i; j < s.size(); ++j)
        if (!CyfraAsciiFormatyPL(s[j]))
            return domyslna;
    const std::string a = s.mid(i).toStdString();
    long long v = 0;
    const auto r = std::from_chars(a.data(), a.data() + a.size(), v);
    if (r.ec != std::errc() || r.ptr != a.data() + a.size())
        return domyslna;
    if (s[0] == QLatin1Char('-'))
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return domyslna;
    return static_cast<int>(v);
}

// Each "." must be a thousands sign: a digit before it, exactly three digits after it, and no
// decimal comma before it. "1.234,5" passes; "1.23", "12.3456" and "1,234.567" fail. A text
// without a dot always passes.
bool LiczbaWpisanaPoprawna(const QString& tekst)
{
    const int przecinek = tekst.indexOf(ZnakDziesietny());
    for (int i = tekst.indexOf(QLatin1Char('.')); i >= 0; i = tekst.indexOf(QLatin1Char('.'), i + 1)) {
        if (przecinek >= 0 && i > przecinek)
            return false;
        if (i == 0 || !CyfraAsciiFormatyPL(tekst[i - 1]) || i + 3 >= tekst.size())
            return false;
        for (int k = 1; k <= 3; ++k)
            if (!CyfraAsciiFormatyPL(tekst[i + k]))
                return false;
        if (i + 4 < tekst.size() && CyfraAsciiFormatyPL(tekst[i + 4]))
            return false;
    }
    return true;
}

bool StrNaFloWpisana(const QString& tekst, double& wartosc)
{
    if (!LiczbaWpisanaPoprawna(tekst))
        return false;
    // NaN as the default tells an unreadable text apart from any real number. An empty text still
    // reads as 0 and is accepted.
    const double v = StrNaFlo(tekst, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v))
        return false;
    wartosc = v;
    return true;
}

bool StrNaIntWpisana(const QString& tekst, int& wartosc)
{
    if (!LiczbaWpisanaPoprawna(tekst))
        return false;
    // An invalid text gives the default, so two defaults tell it from a number.
    const int a = StrNaInt(tekst, 0);
    if (a != StrNaInt(tekst, 1))
        return false;
    wartosc = a;
    return true;
}

double StrNaFlo(const QString& tekst, double domyslna)
{
    const QString s = BezBlankowISeparatorow(tekst);
    if (s.isEmpty())
        return 0;
    // [sign] digits [, digits] [E [sign] digits], at least one mantissa digit.
    std::string a;
    // The sign is kept aside and applied at the end, and the decimal comma becomes ".", so
    // from_chars gets a plain ASCII number: "-1.234,5" becomes "1234.5" and then -1234.5.
    int i = 0;
    const int n = s.size();
    bool ujemna = false;
    if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))
        ujemna = s[i++] == QLatin1Char('-');
    int cyfryMantysy = 0;
    while (i < n && CyfraAsciiFormatyPL(s[i])) {
        a += static_cast<char>(s[i++].unicode());
        ++cyfryMantysy;
    }
    if (i < n && s[i] == ZnakDziesietny()) {
        ++i;
        a += '.';
        while (i < n && CyfraAsciiFormatyPL(s[i])) {
            a += static_cast<char>(s[i++].unicode());
            ++cyfryMantysy;
        }
    }
    if (cyfryMantysy == 0)
        return domyslna;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        ++i;
        a += 'e';
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            a += static_cast<char>(s[i++].unicode());
        int cyfryWykl = 0;
        while (i < n && CyfraAsciiFormatyPL(s[i])) {
            a += static_cast<char>(s[i++].unicode());
            ++cyfryWykl;
        }
        if (cyfryWykl == 0)
            return domyslna;
    }
    if (i != n)
        return domyslna;
    if (a[0] == '.')
        a.insert(a.begin(), '0');
    double v = 0;
    const auto r = std::from_chars(a.data(), a.data() + a.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != a.data() + a.size())
        return domyslna;
    return ujemna ? -v : v;
}

QString IntNaStr(int wartosc, int szerokosc, bool pokazZero)
{
    if (wartosc == 0 && !pokazZero)
        return QString();
    const QString s = QString::number(wartosc);
    if (szerokosc > 0 && s.size() > szerokosc)
        return ZnakiZapytania(szerokosc);
    return s;
}

QString IntNaStrZera(int wartosc, int n)
{
    if (n <= 0)
        return QString();
    // Zeros are put in front and the last n characters kept: 42 with n = 5 gives "00042", and
    // 123456 with n = 3 keeps "456".
    return QString(QString(n, QLatin1Char('0')) + QString::number(wartosc)).right(n);
}

QString ZnakiZapytania(int n) { return n > 0 ? QString(n, QLatin1Char('?')) : QString(); }

QString BezZerPoPrzecinku(const QString& tekst, const QString& separator)
{
    const QString sep = separator.isEmpty() ? QString(ZnakDziesietny()) : separator;
    const int p = tekst.indexOf(sep);
    if (p < 0)
        return tekst;
    for (int i = p + sep.size(); i < tekst.size(); ++i)
        if (tekst[i] != QLatin1Char('0'))
            return tekst;
    return tekst.left(p);
}

QString FloNaStrD(double wartosc, int miejsc, bool pokazZero)
{
    // Places are clamped to 0..18. Rounding works on the 15-digit decimal form: 2.005, stored just
    // below it in binary, reads as digits "2005" and rounds up to 2.01.
    miejsc = miejsc < 0 ? 0 : (miejsc > 18 ? 18 : miejsc);
    Tdziesietna d = Dziesietna(wartosc);
    ZaokraglijDoMiejsc(d, miejsc);
    if (d.Zero() && !pokazZero)
        return QString();
    return Stale(d, miejsc, false, false);
}

QString FloNaStrG(double wartosc, int precyzja, bool pokazZero)
{
    int p = std::abs(precyzja);
    p = p < 2 ? 2 : (p > 15 ? 15 : p);
    const Tdziesietna d = Dziesietna(wartosc);
    QString s;
    if (d.nan || d.nieskonczona) {
        s = NieLiczba(d);
    } else if (d.Zero()) {
        s = QStringLiteral("0");
    } else {
        Tdziesietna g = d;
        ZaokraglijDoCyfr(g, p);
        // Three cases, chosen by the exponent after rounding to p digits. 1234567 with p = 3 has
        // exponent 7 > 3 and prints whole as "1234567". 0.000001234 has exponent -5 and prints
        // with up to 15 decimals as "0,000001234". 3.14159 with p = 3 keeps "314" with exponent 1,
        // so it gets 2 places: "3,14".
        if (g.wykladnik > p) {
            // Too many integer digits for the precision: whole number, no exponent.
            Tdziesietna c = d;
            ZaokraglijDoMiejsc(c, 0);
            s = Stale(c, 0, false, false);
        } else if (g.wykladnik < -4) {
            // Would be an exponent form: up to 15 decimals instead.
            Tdziesietna m = d;
            ZaokraglijDoMiejsc(m, 15);
            s = m.Zero() ? QStringLiteral("0") : Stale(m, 15, false, true);
        } else {
            const int miejsc = static_cast<int>(g.cyfry.size()) - g.wykladnik;
            s = Stale(g, miejsc > 0 ? miejsc : 0, false, true);
        }
    }
    if (s == QLatin1String("0") && !pokazZero)
        return QString();
    return s;
}

QString FloNaStr(double wartosc, bool pokazZero) { return FloNaStrG(wartosc, 15, pokazZero); }

QString FloNaStrSzer(double wartosc, int szerokosc, bool pokazZero)
{
    int w = std::abs(szerokosc);
    if (szerokosc == 0)
        w = 15;
    else
        w = w < 3 ? 3 : (w > 15 ? 15 : w);
    Tdziesietna d = Dziesietna(wartosc);
    QString s;
    if (d.nan || d.nieskonczona) {
        s = NieLiczba(d);
    } else {
        // The width counts the sign. The integer digits (one "0" for a value below 1) and the
        // comma come off it, and the rest are decimals. 1234.5678 with width 8 keeps 3 places,
        // "1234,568"; 0.5 with width 3 keeps 1, "0,5".
        const int c = w - (wartosc < 0 ? 1 : 0);
        const int dd = d.wykladnik > 0 ? c - d.wykladnik : c - 1;
        const int miejsc = dd - 1 > 0 ? dd - 1 : 0;
        ZaokraglijDoMiejsc(d, miejsc);
        s = d.Zero() ? QStringLiteral("0") : Stale(d, miejsc, false, true);
    }
    if (s == QLatin1String("0") && !pokazZero)
        s.clear();
    // Only a negative width replaces a too-wide text with question marks. A positive width returns
    // the wider text, as 123456789 with width 5 does.
    if (szerokosc < 0 && s.size() > w)
        return ZnakiZapytania(w);
    return s;
}

QString ZloNaStr(double wartosc, int szerokosc, bool grupuj, bool pokazZero)
{
    Tdziesietna d = Dziesietna(wartosc);
    ZaokraglijDoMiejsc(d, 2);
    if (d.Zero() && !pokazZero)
        return QString();
    // 1234567.891 grouped is "1.234.567,89", twelve characters. With width 10, it is redone
    // ungrouped as "1234567,89", which fits; with width -8, the result is eight question marks.
    QString s = Stale(d, 2, grupuj, false);
    const int w = std::abs(szerokosc);
    if (w == 0 || s.size() <= w)
        return s;
    if (grupuj)
        s = Stale(d, 2, false, false);
    // Only a negative width asks for the overflow mark.
    if (szerokosc < 0 && s.size() > w)
        return ZnakiZapytania(w);
    return s;
}

QString ZloNaStrPole(double wartosc, int n)
{
    if (n <= 0)
        return QString();
    const QString s = ZloNaStr(wartosc, 0, false, true).trimmed();
    // A fixed-width field: the text is cut on the right or padded with blanks on the right, so
    // 1234.5 with n = 10 gives "1234,50" and three blanks.
    return s.size() >= n ? s.left(n) : s.leftJustified(n, QLatin1Char(' '));
}

QString TrojkaSlownie(const QString& trojka, const TnazwyGrupy& nazwy)
{
    const int h = CyfraTrojki(trojka, 0);
    int t = CyfraTrojki(trojka, 1);
    int u = CyfraTrojki(trojka, 2);
    // A tens digit of 1 turns the units into a teen index in kJednosci. The form is "one" only for
    // a triple of exactly 1, "two to four" for units 2 to 4 outside the teens, and "many"
    // otherwise: "122" takes " tysiące", "112" takes " tysięcy", "001" takes " tysiąc".
    if (t == 1) {
        u += 10;
        t = 0;
    }
    QString s = QString::fromUtf8(kSetki[h]) + QString::fromUtf8(kDziesiatki[t]) + QString::fromUtf8(kJednosci[u]);
    int forma = 0; // many
    if (h == 0 && t == 0 && u == 1)
        forma = 2;
    else if (u >= 2 && u <= 4)
        forma = 1;
    return s + QString::fromUtf8(nazwy[static_cast<size_t>(forma)]);
}

QString KwotaSlownie(double kwota)
{
    const auto zaDuza = [kwota]() {
        return EMojeBledy(QStringLiteral("Nie można zapisać słownie kwoty %1: słownie zapisuje się tylko "
                                         "kwoty mniejsze niż bilion złotych.")
                              .arg(ZloNaStr(kwota, 0, true, true)));
    };
    if (!std::isfinite(kwota))
        throw zaDuza();
    Tdziesietna d = Dziesietna(kwota);
    ZaokraglijDoMiejsc(d, 2);
    if (d.Zero())
        return QString();
    const bool ujemna = d.ujemna;
    d.ujemna = false;
    QString s = Stale(d, 2, false, false);
    // 12 places of złoty, the comma and 2 of grosze.
    if (s.size() > 15)
        throw zaDuza();
    // Right-justified to 15, the text splits into triples at positions 0, 3, 6 and 9, the
    // separator at 12 and the grosze at 13 and 14; leading blanks read as zeros. 1234.5 gives "
    // 1234,50": the triples "  1" and "234" give " jeden tysiąc dwieście trzydzieści cztery", and
    // the grosze " 50" add " i pięćdziesiąt groszy".
    s = s.rightJustified(15, QLatin1Char(' '));
    const TnazwyGrupy* grupy[4] = {&kMiliardy, &kMiliony, &kTysiace, &kJednostki};
    QString wynik;
    for (int g = 0; g < 4; ++g) {
        const QString t = s.mid(g * 3, 3);
        if (WartoscTrojki(t) != 0)
            wynik += TrojkaSlownie(t, *grupy[g]);
    }
    const bool saZlote = !wynik.isEmpty();
    const QString grosze = QStringLiteral(" ") + s.mid(13, 2);
    if (WartoscTrojki(grosze) != 0) {
        if (saZlote)
            wynik += QStringLiteral(" i");
        wynik += TrojkaSlownie(grosze, kGrosze);
    }
    wynik = wynik.trimmed();
    return ujemna ? QString(QStringLiteral("minus ") + wynik) : wynik;
}
