/*
 * Holds one year's working-time schedule in its day grid, turns that grid into twelve stored month
 * texts and back, and counts planned work over ranges of months. DniPracy, TimPracy and GodPracy
 * each call Licz, which writes Dpracy and Tpracy, so those fields always hold the last count made.
 * Each day is tested by PracaTak against RokKalend. The file also compares schedules, blanks the
 * days outside an employment period, and builds the standard templates from kWzorce through
 * WypelnijDniRoku.
 */
#include "domain/HarmonogramCP.h"

#include "framework/core/Daty.h"

#include <QDate>
#include <algorithm>

// Each month text holds 31 day codes, including slots past the month's end, so every text has the
// same length: 31*3 = 93 characters, or 31*5 = 155 in the old layout, where "00" follows each
// code.
TCProkuS12 TharmonCP::KodujDaneKalen(bool stara) const
{
    TCProkuS12 s12;
    for (int m = 1; m <= 12; ++m) {
        QString& s = s12[m - 1];
        s.reserve(31 * (stara ? DlugoscKoduDniaStara : DlugoscKoduDnia));
        for (int d = 1; d <= 31; ++d) {
            s += DaneKalen(m, d).KodujPlanDnia();
            if (stara)
                s += QStringLiteral("00");
        }
    }
    return s12;
}

void TharmonCP::DekodDaneKalen(const TCProkuS12& s12, bool stara)
{
    // Slices each day by a fixed width. In the old layout the 5-character slice still starts with
    // the 3-character code, and DekodPlanDnia reads only those 3 characters.
    const int w = stara ? DlugoscKoduDniaStara : DlugoscKoduDnia;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            DaneKalen(m, d).DekodPlanDnia(s12[m - 1].mid((d - 1) * w, w));
}

bool TharmonCP::PracaTak(int fun, int mies, int dzien, int& czas) const
{
    czas = 0;
    // Days are checked against RokKalend, so a slot such as 30 February never counts. czas is set
    // to 0 first, so a false result always leaves 0 in it.
    if (mies < 1 || mies > 12 || dzien < 1 || dzien > DniMiesiaca(RokKalend, mies))
        return false;
    const TcpDnia& d = DaneKalen(mies, dzien);
    bool tak = false;
    // A fun outside the three tests matches no day.
    switch (fun) {
    case PracaKazda:
        tak = d.InToPraca();
        break;
    case PracaNiedzSwieto:
        tak = d.InPracaNS();
        break;
    case PracaDzienWolny:
        tak = d.InPracaDW();
        break;
    default:
        break;
    }
    if (tak)
        czas = d.PlanCzas();
    return tak;
}

void TharmonCP::Licz(int fun, int mies, int msc2)
{
    // Example: Licz(PracaKazda, 3, 0) counts March only; an msc2 below mies leaves both counts at
    // zero.
    if (msc2 < 1)
        msc2 = mies;
    Dpracy = 0;
    Tpracy = 0;
    if (msc2 < mies)
        return;
    // Months outside 1..12 hold no days.
    for (int m = std::max(mies, 1); m <= std::min(msc2, 12); ++m)
        for (int d = 1; d <= 31; ++d) {
            int czas = 0;
            if (PracaTak(fun, m, d, czas)) {
                ++Dpracy;
                Tpracy += czas;
            }
        }
}

int TharmonCP::DniPracy(int fun, int mies, int msc2)
{
    Licz(fun, mies, msc2);
    return Dpracy;
}

int TharmonCP::TimPracy(int fun, int mies, int msc2)
{
    Licz(fun, mies, msc2);
    return Tpracy;
}

int TharmonCP::GodPracy(int fun, int mies, int msc2)
{
    const int minuty = TimPracy(fun, mies, msc2);
    // Rounds to the nearest hour: 455 minutes (7 h 35 m) give 7 remainder 35 and round up to 8,
    // while 449 minutes give 7.
    return minuty / 60 + (minuty % 60 >= 30 ? 1 : 0);
}

QString TharmonCP::sTimPracy(int fun, int mies, int msc2, bool hhZeroTak, bool mmZeroTak)
{
    return MinutyNaStr(TimPracy(fun, mies, msc2), hhZeroTak, mmZeroTak, QStringLiteral(":"));
}

bool TharmonCP::NaglTenSam(const TharmonCP& h) const
{
    // IDkalend, GodnKalen, the days, Wykonano and the counts take no part in this comparison.
    return RokKalend == h.RokKalend && TytKalend == h.TytKalend && IDwzorKal == h.IDwzorKal
           && WersjaKal == h.WersjaKal && ZmianyKal == h.ZmianyKal;
}

bool TharmonCP::DaneTeSame(const TharmonCP& h) const
{
    // All 31 slots of each month are compared, including those past the month's end.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            if (!DaneKalen(m, d).TenSam(h.DaneKalen(m, d)))
                return false;
    return true;
}

void TharmonCP::ZerujBezrobocie(TDataSeryjna zatrud, TDataSeryjna zwoln)
{
    // An end of 0 becomes the last day of 9999, so only the start date limits the range.
    if (zwoln == 0)
        zwoln = DataZQDate(QDate(9999, 12, 31));
    const TDataSeryjna poczatekRoku = KodujDate(RokKalend, 1, 1);
    const TDataSeryjna koniecRoku = KodujDate(RokKalend, 12, 31);
    // Employment that covers the whole year leaves the days untouched. This shortcut applies only
    // when both year ends encode to nonzero dates.
    if (poczatekRoku != 0 && koniecRoku != 0 && zatrud <= poczatekRoku && zwoln >= koniecRoku)
        return;
    for (int m = 1; m <= 12; ++m) {
        const int ileDni = DniMiesiaca(RokKalend, m);
        for (int d = 1; d <= ileDni; ++d) {
            const TDataSeryjna data = KodujDate(RokKalend, m, d);
            // The start and end days themselves are kept: with zatrud on 15 March, days 1 to 14 of
            // March are cleared.
            if (data < zatrud || data > zwoln)
                DaneKalen(m, d).Czysc();
        }
    }
}

// ---- standard templates ----

namespace {

struct TwzorzecHarmon {
    const char* tytul;
    int hh;
    int mm;
};
// Title, hours and minutes per working day; the index is the template number that
// UtworzHarmonWzorcowy and TytulHarmonWzorcowego take.
const TwzorzecHarmon kWzorce[LiczbaHarmonWzorcowych] = {
    {"  Wzorzec(1) dla całego etatu (5 dni po 8 h)", 8, 0},
    {"  Wzorzec(2) dla połowy etatu (5 dni po 4 h)", 4, 0},
    {"  Wzorzec(7) służba zdrowia (5 dni po 7 h 35 m)", 7, 35},
};

} // namespace

QString TytulHarmonWzorcowego(int nr)
{
    // A number outside the table gives an empty title.
    return nr >= 0 && nr < LiczbaHarmonWzorcowych ? QString::fromUtf8(kWzorce[nr].tytul) : QString();
}

void UtworzHarmonWzorcowy(int rok, int nr, TharmonCP& h)
{
    // Cleared first, so an invalid nr leaves an empty schedule with Wykonano false.
    h.Czysc();
    if (nr < 0 || nr >= LiczbaHarmonWzorcowych)
        return;
    h.RokKalend = rok;
    h.WersjaKal = 1;
    h.TytKalend = TytulHarmonWzorcowego(nr);
    WypelnijDniRoku(rok, kWzorce[nr].hh, h.DaneKalen, kWzorce[nr].mm);
    h.Wykonano = true;
}

void DaneKalenWzorcowe(int rok, TcpRoku& dni)
{
    // Fills only the days, with template 0's 8 h; no header field is set.
    WypelnijDniRoku(rok, kWzorce[0].hh, dni, kWzorce[0].mm);
}
