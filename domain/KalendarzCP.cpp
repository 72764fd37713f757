/*
 * Names the kinds of day, encodes one day's kind and plan as a three-character code, counts
 * working days, and fills a year's day grid. The description and symbol tables are indexed by the
 * TpwDnia value. KodujPlanDnia and DekodPlanDnia are the per-day halves of the month texts.
 * WypelnijDniRoku first classifies each month by weekday and holiday, then gives one working day
 * off for each holiday that falls on a Saturday; DniRoboczeMiesiaca reaches the same count without
 * a grid.
 */
#include "domain/KalendarzCP.h"

#include "framework/core/Daty.h"
#include "framework/core/Swieta.h"

#include <QDate>
#include <algorithm>

// Indexed by TpwDnia; OpisDnia returns empty for values past the table.
const char* const OpisDniaPW[LiczbaRodzajowDnia] = {
    "Nie określono",
    "Dzień roboczy",
    "Wolne w dniu roboczym - z inicjatywy firmy",
    "Wolne w dniu rob. - za święto przypadające w dniu wolnym",
    "Dzień wolny - wynikający z 40 godzinnego tygodnia pracy",
    "Praca w dniu wolnym - z inicjatywy firmy",
    "Praca w dniu wolnym - odpracow. drugiego święta w tygodniu",
    "Niedziela - ustawowo wolna",
    "Praca w niedzielę - z inicjatywy firmy",
    "Święto - ustawowo wolne",
    "Praca w święto - z inicjatywy firmy",
};

const char* const SymbolDniaPW[LiczbaRodzajowDnia] = {"", "r", "rw", "rs", "W", "Wp", "Wo", "N", "Np", "Ś", "Śp"};

// Monday first, read at dayOfWeek()-1 as QDate numbers Monday as 1.
const char* const SkrotDniaTyg[7] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "N"};

namespace {

// Only the yes/no answer is used; the range flag and the holiday number are discarded.
bool JestSwieto(int rok, int miesiac, int dzien)
{
    bool wZakresie = false;
    int nr = 0;
    return JestSwietoUstawowe(rok, miesiac, dzien, wZakresie, nr);
}

// One character of a day code: "0" plus the number, the number kept within 0..maks.
int Cyfra(QChar c, int maks)
{
    // A space gives 32-48, which clamps to 0, and characters above maks clamp to maks.
    return std::clamp(static_cast<int>(c.unicode()) - 48, 0, maks);
}

QChar Znak(int liczba, int maks)
{
    // Values above 9 go past '9': 24 hours become character code 72, and 35 minutes become code
    // 83.
    return QChar(static_cast<char16_t>(48 + std::clamp(liczba, 0, maks)));
}

} // namespace

QString OpisDnia(TpwDnia pw) { return pw < LiczbaRodzajowDnia ? QString::fromUtf8(OpisDniaPW[pw]) : QString(); }
QString SymbolDnia(TpwDnia pw) { return pw < LiczbaRodzajowDnia ? QString::fromUtf8(SymbolDniaPW[pw]) : QString(); }

QString SkrotDniaTygodnia(int dzienTygodnia)
{
    return dzienTygodnia >= 1 && dzienTygodnia <= 7 ? QString::fromUtf8(SkrotDniaTyg[dzienTygodnia - 1]) : QString();
}

QString TcpDnia::KodujPlanDnia() const
{
    // Kind, hours and minutes, one character each; for example, 7 h 35 m puts '7' second and code
    // 83 third.
    QString s(3, QChar());
    s[0] = Znak(PWdnia, pw_SwiePraca);
    s[1] = Znak(PlanHH, 24);
    s[2] = Znak(PlanMM, 59);
    return s;
}

void TcpDnia::DekodPlanDnia(const QString& s)
{
    Czysc();
    // Padded with three spaces, so a short or empty text decodes as zeros.
    const QString t = s + QStringLiteral("   ");
    PWdnia = static_cast<TpwDnia>(Cyfra(t.at(0), pw_SwiePraca));
    PlanHH = static_cast<std::uint8_t>(Cyfra(t.at(1), 24));
    PlanMM = static_cast<std::uint8_t>(Cyfra(t.at(2), 59));
}

QString TcpDnia::PlanPisz() const
{
    return GodzMinNaStr(PlanHH, PlanMM, false, QStringLiteral(":"), false);
}

void ZakresLatKalendarza(int& pierwszy, int& ostatni)
{
    ZakresLatKalendarza(pierwszy, ostatni, Dzisiaj());
}

void ZakresLatKalendarza(int& pierwszy, int& ostatni, TDataSeryjna dzisiaj)
{
    pierwszy = PierwszyRokKalendarza;
    const QDate d = QDateZDaty(dzisiaj);
    // An invalid date falls back to the first calendar year.
    int rok = d.isValid() ? d.year() : PierwszyRokKalendarza;
    // Next year's calendars are prepared before the year begins.
    if (d.isValid() && d.month() > 10)
        ++rok;
    // The last year is never before the first.
    ostatni = std::max(pierwszy, rok);
}

// Counts weekdays that are not holidays and subtracts one for each holiday on a Saturday. A month
// with 22 weekdays, one of them a holiday, plus one Saturday holiday, gives 21 - 1 = 20. An
// invalid month gives 0.
int DniRoboczeMiesiaca(int rok, int miesiac)
{
    if (!QDate(rok, miesiac, 1).isValid())
        return 0;
    const int ileDni = DniMiesiaca(rok, miesiac);
    int dni = 0;
    for (int d = 1; d <= ileDni; ++d) {
        const QDate data(rok, miesiac, d);
        const int tydz = data.dayOfWeek();
        const bool swieto = JestSwieto(rok, miesiac, d);
        if (tydz <= 5 && !swieto)
            ++dni;
        else if (tydz == 6 && swieto)
            --dni;
    }
    return dni;
}

int DniRoboczeOkresu(int rok, int mscPierwszy, int mscOstatni)
{
    int dni = 0;
    // Both ends are inclusive; invalid months add nothing.
    for (int m = mscPierwszy; m <= mscOstatni; ++m)
        dni += DniRoboczeMiesiaca(rok, m);
    return dni;
}

namespace {

// A holiday on a Saturday takes a working day of its month off (Labour Code
// art. 130 § 2): the nearest one still worked, the earlier on a tie.
bool OddajDzienZaSwietoWSobote(TcpRoku& dni, int miesiac, int sobota, int ileDni)
{
    // Searches outward by distance, earlier day first, so a Saturday on the 15th tries 14, 16, 13,
    // 17 and so on. It returns false when no pw_Roboczy day is found.
    for (int odl = 1; odl < ileDni; ++odl)
        for (int d : {sobota - odl, sobota + odl})
            if (d >= 1 && d <= ileDni && dni(miesiac, d).PWdnia == pw_Roboczy) {
                TcpDnia& wolny = dni(miesiac, d);
                wolny.PWdnia = pw_RoboSwiet;
                wolny.PlanHH = 0;
                wolny.PlanMM = 0;
                return true;
            }
    return false;
}

} // namespace

bool OddajDzienZaSwieto(TcpRoku& dni, int miesiac, int dzien)
{
    // Slots past the month's end are never pw_Roboczy.
    return miesiac >= 1 && miesiac <= 12 && dzien >= 1 && dzien <= 31
           && OddajDzienZaSwietoWSobote(dni, miesiac, dzien, 31);
}

void WypelnijDniRoku(int rok, int hh, TcpRoku& dni, int mm)
{
    for (int m = 1; m <= 12; ++m) {
        const int ileDni = QDate(rok, m, 1).daysInMonth();
        for (int d = 1; d <= 31; ++d) {
            TcpDnia& dzien = dni(m, d);
            // Every slot is cleared, so the slots past the month's end stay empty.
            dzien.Czysc();
            if (d > ileDni)
                continue;
            switch (QDate(rok, m, d).dayOfWeek()) {
            case 6:
                dzien.PWdnia = pw_Wolny;
                break;
            case 7:
                dzien.PWdnia = pw_Niedziela;
                break;
            default:
                dzien.PWdnia = pw_Roboczy;
            }
            // A holiday overrides the weekday kind, so its plan stays zero.
            if (JestSwieto(rok, m, d))
                dzien.PWdnia = pw_Swieto;
            if (dzien.PWdnia == pw_Roboczy) {
                dzien.PlanHH = static_cast<std::uint8_t>(std::clamp(hh, 0, 24));
                dzien.PlanMM = static_cast<std::uint8_t>(std::clamp(mm, 0, 59));
            }
        }
        // A second pass, so the days after the Saturday are already classified when the nearest
        // working day is looked for.
        for (int d = 1; d <= ileDni; ++d)
            if (dni(m, d).PWdnia == pw_Swieto && QDate(rok, m, d).dayOfWeek() == 6)
                OddajDzienZaSwietoWSobote(dni, m, d, ileDni);
    }
}
