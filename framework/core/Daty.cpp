/*
 * Parses, formats and computes with serial dates in day-month-year order, with the separator taken
 * from ZnakDaty. Typed text goes through StrNaDat to KodujDate, which accepts only real dates in
 * years 1–9999. The decoding helpers all go through DekodujDate and give zeros for an empty or
 * invalid date. Other functions format hours, minutes and day counts, and work out service periods
 * as years, months and days, where leftover days are turned into months at 30.44 days each.
 */
#include "framework/core/Daty.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace {

bool CyfraAscii(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// One number of a typed date: blanks around it allowed, at most 4 digits.
bool CzescDaty(const QString& czesc, int& wartosc, int& cyfr)
{
    const QString s = czesc.trimmed();
    if (s.isEmpty() || s.size() > 4)
        return false;
    wartosc = 0;
    for (const QChar c : s) {
        if (!CyfraAscii(c))
            return false;
        wartosc = wartosc * 10 + (c.unicode() - '0');
    }
    cyfr = static_cast<int>(s.size());
    return true;
}

QString Dwucyfrowo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QDate QDateZDatyOK(TDataSeryjna data)
{
    const QDate d = QDateZDaty(data);
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return QDate();
    return d;
}

} // namespace

// Text made only of separators and blanks gives 0 (no date). A wrong number of parts, a bad number
// or an impossible date gives domyslna instead.
TDataSeryjna StrNaDat(const QString& tekst, TDataSeryjna domyslna)
{
    const QChar znak = ZnakDaty();
    QString bezKropek = tekst;
    bezKropek.remove(znak);
    if (bezKropek.trimmed().isEmpty())
        return 0;
    const QStringList czesci = tekst.split(znak);
    if (czesci.size() < 2 || czesci.size() > 3)
        return domyslna;
    int dzien = 0, miesiac = 0, rok = 0, cyfr = 0;
    if (!CzescDaty(czesci[0], dzien, cyfr) || !CzescDaty(czesci[1], miesiac, cyfr))
        return domyslna;
    if (czesci.size() == 3) {
        if (!CzescDaty(czesci[2], rok, cyfr))
            return domyslna;
        // A year typed with one or two digits, "05" among them, is read against a base of the
        // current year minus 50. With a base of 1990, "95" gives 1995, "20" gives 1920, which
        // falls below the base and so becomes 2020, and a three-digit "005" stays year 5.
        if (cyfr <= 2) {
            // Two-digit years fall within the 50 years before and after today.
            const int biezacy = QDate::currentDate().year();
            const int podstawa = biezacy - 50;
            rok += podstawa / 100 * 100;
            if (rok < podstawa)
                rok += 100;
        }
    } else {
        rok = QDate::currentDate().year(); // "day.month" means this year
    }
    return KodujDate(rok, miesiac, dzien, domyslna);
}

// Writes a fixed-width day, month and four-digit year; 0 gives an empty string and a date outside
// years 1–9999 gives tekstBledu.
QString DatNaStr(TDataSeryjna data, const QString& tekstBledu)
{
    if (data == 0)
        return QString();
    const QDate d = QDateZDatyOK(data);
    if (!d.isValid())
        return tekstBledu;
    const QChar z = ZnakDaty();
    return Dwucyfrowo(d.day()) + z + Dwucyfrowo(d.month()) + z + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString DatNaStrSys(TDataSeryjna data, const QString& tekstBledu)
{
    if (data == 0)
        return QString();
    const QDate d = QDateZDatyOK(data);
    if (!d.isValid())
        return tekstBledu;
    return QLocale::system().toString(d, QLocale::ShortFormat);
}

// Checks only the shape: 10 characters, separators at indexes 2 and 5 and eight ASCII digits. A
// real calendar date is not required.
bool FormatDatyOK(const QString& tekst)
{
    if (tekst.size() != 10 || tekst[2] != ZnakDaty() || tekst[5] != ZnakDaty())
        return false;
    int cyfr = 0;
    for (const QChar c : tekst)
        if (CyfraAscii(c))
            ++cyfr;
    return cyfr == 8;
}

bool JestMaskaDaty(const QString& maska) { return maska.contains(QLatin1String("99/99/9999")); }

TDataSeryjna KodujDate(int rok, int miesiac, int dzien, TDataSeryjna domyslna)
{
    if (rok < 1 || rok > 9999 || !QDate::isValid(rok, miesiac, dzien))
        return domyslna;
    return DataZQDate(QDate(rok, miesiac, dzien));
}

TDataSeryjna KodujDateMsc(int indeksMiesiaca, int dzien, TDataSeryjna domyslna)
{
    return KodujDate(RokZIndeksu(indeksMiesiaca), MiesiacZIndeksu(indeksMiesiaca), dzien, domyslna);
}

// The last four digits are the year, the two before them the month and the rest the day; the sign
// is ignored and an impossible date gives 0.
TDataSeryjna LiczbaNaDate(int liczba)
{
    const long long n = std::llabs(static_cast<long long>(liczba));
    return KodujDate(static_cast<int>(n % 10000), static_cast<int>(n / 10000 % 100),
                     static_cast<int>(n / 1000000), 0);
}

void DekodujDate(TDataSeryjna data, int& rok, int& miesiac, int& dzien)
{
    rok = miesiac = dzien = 0;
    const QDate d = QDateZDaty(data);
    if (!d.isValid())
        return;
    // The year is held within 0–9999, so callers never see a year with more than four digits or a
    // negative one.
    rok = d.year() < 0 ? 0 : (d.year() > 9999 ? 9999 : d.year());
    miesiac = d.month();
    dzien = d.day();
}

QString DzienMiesiacNaStr(TDataSeryjna data)
{
    int rok = 0, miesiac = 0, dzien = 0;
    DekodujDate(data, rok, miesiac, dzien);
    return Dwucyfrowo(dzien) + Dwucyfrowo(miesiac);
}

void DekodujDateRek(TDataSeryjna data, TrekordDaty& rekord)
{
    DekodujDate(data, rekord.rok, rekord.miesiac, rekord.dzien);
}

int RokDaty(TDataSeryjna data)
{
    TrekordDaty r;
    DekodujDateRek(data, r);
    return r.rok;
}

int MscDaty(TDataSeryjna data)
{
    TrekordDaty r;
    DekodujDateRek(data, r);
    return r.miesiac;
}

int DzienDaty(TDataSeryjna data)
{
    TrekordDaty r;
    DekodujDateRek(data, r);
    return r.dzien;
}

int MscIndeksDaty(TDataSeryjna data)
{
    TrekordDaty r;
    DekodujDateRek(data, r);
    return IndeksMiesiaca(r.rok, r.miesiac);
}

int DniMiesiaca(int rok, int miesiac)
{
    // Out-of-range input is clamped instead of failing, so month 13 counts as December and year 0
    // as year 1.
    rok = OgraniczInt(rok, 1, 9999);
    miesiac = OgraniczInt(miesiac, 1, 12);
    return QDate(rok, miesiac, 1).daysInMonth();
}

QString OkresNaStr(int rok, int miesiac, bool rokPierwszy)
{
    const QString r = QString::number(rok);
    const QString m = Dwucyfrowo(miesiac);
    return rokPierwszy ? r + ZnakDaty() + m : m + ZnakDaty() + r;
}

// Hours are shown when they are nonzero, forced, or when minutes are positive; minutes only ever
// follow hours. With ":" as separator, 0 hours and 30 minutes give "0:30", and 0 with 0 gives ""
// unless forced.
QString GodzMinNaStr(int godziny, int minuty, bool zawszeGodziny, const QString& separator,
                     bool zawszeMinuty)
{
    QString s;
    if (godziny != 0 || zawszeGodziny || minuty > 0)
        s = QString::number(godziny);
    if (!s.isEmpty() && (minuty != 0 || zawszeMinuty))
        s += separator + Dwucyfrowo(std::abs(minuty));
    return s;
}

QString MinutyNaStr(int minuty, bool zawszeGodziny, bool zawszeMinuty, const QString& separator)
{
    // A negative time keeps its sign in front ("-1:30"), not on both parts.
    if (minuty < 0)
        return QStringLiteral("-") + GodzMinNaStr(-minuty / 60, -minuty % 60, true, separator, zawszeMinuty);
    return GodzMinNaStr(minuty / 60, minuty % 60, zawszeGodziny, separator, zawszeMinuty);
}

QString DniGodzNaStr(int dni, int godziny, bool zawszeDni, const QString& laczenie,
                     const QString& zamkniecie)
{
    QString s;
    // Days are shown when nonzero, forced, or when hours follow; the hours are wrapped between
    // laczenie and zamkniecie.
    if (dni != 0 || zawszeDni || godziny > 0)
        s = QString::number(dni);
    if (godziny > 0)
        s += laczenie + QString::number(godziny) + zamkniecie;
    return s;
}

// Returns the days left over and puts whole months in miesiace. For 95 days: 9500 / 3044 gives 3
// months, 368 hundredths remain, which is 3 days, and since 68 is over 50 the result is 4 days.
int DniNaMiesiace(int dni, int& miesiace)
{
    miesiace = 0;
    if (dni < 31)
        return dni;
    // Hundredths of a day: a month is 30.44 days.
    const long long setne = static_cast<long long>(dni) * 100;
    miesiace = static_cast<int>(setne / 3044);
    const long long reszta = setne - static_cast<long long>(miesiace) * 3044;
    int wynik = static_cast<int>(reszta / 100);
    if (reszta % 100 > 50) // exactly half a day rounds down
        ++wynik;
    return wynik;
}

// Counts an inclusive period; a start or end month covered from its first or to its last day
// counts as a whole month. An empty date or an end before the start gives all zeros.
void LiczOkresStazu(int& lata, int& miesiace, int& dni, TDataSeryjna poczatek, TDataSeryjna koniec)
{
    lata = miesiace = dni = 0;
    TrekordDaty p, k;
    DekodujDateRek(poczatek, p);
    DekodujDateRek(koniec, k);
    // An empty date has no period (it would count from year 0).
    if (p.rok == 0 || k.rok == 0)
        return;
    const int c = IndeksMiesiaca(p.rok, p.miesiac);
    const int e = IndeksMiesiaca(k.rok, k.miesiac);
    if (e < c || (c == e && k.dzien < p.dzien))
        return;
    // Within one month, all its days make one month, while fewer stay as days: the 1st to the 30th
    // of a 30-day month gives 1 month.
    if (c == e) {
        const int ile = k.dzien - p.dzien + 1;
        if (ile == DniMiesiaca(p.rok, p.miesiac))
            miesiace = 1;
        else
            dni = ile;
        return;
    }
    int msc = e - c;
    int d = 0;
    // A partial first month adds its remaining days: starting on the 15th of a 30-day month adds
    // 16. A partial last month adds its days up to the end date.
    const bool niepelnyPoczatek = p.dzien > 1;
    if (!niepelnyPoczatek)
        ++msc;
    else
        d = DniMiesiaca(p.rok, p.miesiac) - p.dzien + 1;
    const bool niepelnyKoniec = k.dzien < DniMiesiaca(k.rok, k.miesiac);
    if (niepelnyKoniec) {
        --msc;
        d += k.dzien;
    }
    // Only when both ends are partial can the days reach 31 or more; a single partial end stays
    // under 31 and needs no change.
    if (niepelnyPoczatek && niepelnyKoniec) {
        int zDni = 0;
        d = DniNaMiesiace(d, zDni);
        msc += zDni;
    }
    lata = msc / 12;
    miesiace = msc % 12;
    dni = d;
}

// Adds one period to running totals, carrying days into months at 30.44 days each and months into
// years at 12.
void DodajOkresStazu(int lata, int miesiace, int dni, int& sumaDni, int& sumaMiesiecy, int& sumaLat)
{
    int zDni = 0;
    sumaDni = DniNaMiesiace(sumaDni + dni, zDni);
    sumaMiesiecy += zDni + miesiace;
    sumaLat += sumaMiesiecy / 12;
    sumaMiesiecy %= 12;
    sumaLat += lata;
}

// Adds days first, then months, then years, and keeps the time-of-day fraction. QDate::addMonths
// moves to the month's last valid day, so 29 February plus one year is 28 February.
TDataSeryjna DodajDoDaty(int lata, int miesiace, int dni, TDataSeryjna data)
{
    QDate d = QDateZDatyOK(data);
    if (data == 0 || !d.isValid())
        return data; // the empty date stays empty
    const double ulamek = std::fabs(data - std::trunc(data));
    d = d.addDays(dni);
    d = d.addMonths(miesiace);
    d = d.addMonths(lata * 12);
    const TDataSeryjna dzien = DataZQDate(d);
    return dzien >= 0 ? dzien + ulamek : dzien - ulamek;
}

// The months' names in calendar order, from index 0 for January.
const QStringList NazwyMiesiecy = {
    QStringLiteral("Styczeń"),  QStringLiteral("Luty"),     QStringLiteral("Marzec"),   QStringLiteral("Kwiecień"),
    QStringLiteral("Maj"),      QStringLiteral("Czerwiec"), QStringLiteral("Lipiec"),   QStringLiteral("Sierpień"),
    QStringLiteral("Wrzesień"), QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień"),
};
