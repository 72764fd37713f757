/*
 * Decides whether a date is a Polish statutory holiday. DataSwieta turns a holiday number into its
 * date in a year, either from the fixed-date table or as an offset from Easter, which
 * DataWielkanocy computes. JestSwietoNr compares one number's date with a day. JestSwietoUstawowe
 * tries every number in order, and the serial-date form converts its date before doing the same.
 * Each entry point first applies the same check on the year.
 */
#include "framework/core/Swieta.h"

namespace {

// Only a lower bound: every year from 1583 on counts, with no upper limit.
bool RokWZakresie(int rok)
{
    return rok >= PierwszyRokSwiat;
}

// Fixed-date holidays and the first year each of them applies.
struct TswietoStale {
    int nr;
    int dzien;
    int miesiac;
    int odRoku;
};

// Searched before the Easter-based cases in DataSwieta, so a number listed here never reaches the
// switch.
constexpr TswietoStale SwietaStale[] = {
    {SwietoNowyRok, 1, 1, PierwszyRokSwiat},
    {SwietoTrzechKroli, 6, 1, 2011},
    {SwietoPracy, 1, 5, PierwszyRokSwiat},
    {SwietoKonstytucji, 3, 5, PierwszyRokSwiat},
    {SwietoWniebowziecia, 15, 8, PierwszyRokSwiat},
    {SwietoWszystkichSwietych, 1, 11, PierwszyRokSwiat},
    {SwietoNiepodleglosci, 11, 11, PierwszyRokSwiat},
    {SwietoBozeNarodzenie1, 25, 12, PierwszyRokSwiat},
    {SwietoBozeNarodzenie2, 26, 12, PierwszyRokSwiat},
    {SwietoWigilia, 24, 12, 2025},
};

} // namespace

QDate DataWielkanocy(int rok)
{
    if (!RokWZakresie(rok))
        return {};
    // Anonymous Gregorian computus (Meeus/Jones/Butcher).
    const int a = rok % 19;
    const int b = rok / 100;
    const int c = rok % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int miesiac = (h + l - 7 * m + 114) / 31;
    const int dzien = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(rok, miesiac, dzien);
}

QDate DataSwieta(int nr, int rok)
{
    if (!RokWZakresie(rok))
        return {};
    for (const auto& s : SwietaStale)
        if (s.nr == nr)
            return rok >= s.odRoku ? QDate(rok, s.miesiac, s.dzien) : QDate();
    switch (nr) {
    case SwietoWielkanoc:
        return DataWielkanocy(rok);
    case SwietoPoniedzialekWielkanocny:
        return DataWielkanocy(rok).addDays(1);
    case SwietoZieloneSwiatki:
        return DataWielkanocy(rok).addDays(49);
    case SwietoBozeCialo:
        // For 2024, Easter on 31 March plus 60 days is 30 May.
        return DataWielkanocy(rok).addDays(60);
    default:
        return {};
    }
}

bool TaSamaDataSwieta(const TdzienSwieta& para, int dzien, int miesiac)
{
    return para.dzien == dzien && para.miesiac == miesiac;
}

bool JestSwietoNr(int nr, int rok, int miesiac, int dzien, bool& wZakresie)
{
    wZakresie = RokWZakresie(rok);
    if (!wZakresie)
        return false;
    const QDate d = DataSwieta(nr, rok);
    return d.isValid() && TaSamaDataSwieta({d.day(), d.month()}, dzien, miesiac);
}

bool JestSwietoUstawowe(int rok, int miesiac, int dzien, bool& wZakresie, int& nrSwieta)
{
    nrSwieta = 0;
    wZakresie = RokWZakresie(rok);
    if (!wZakresie)
        return false;
    // Numbers are tried from 0 upward and the lowest match wins; each call rewrites wZakresie with
    // the same value.
    for (int nr = 0; nr < LiczbaSwiat; ++nr) {
        if (JestSwietoNr(nr, rok, miesiac, dzien, wZakresie)) {
            nrSwieta = nr;
            return true;
        }
    }
    return false;
}

bool JestSwietoUstawoweData(TDataSeryjna data, bool& wZakresie, int& nrSwieta)
{
    // Cleared first so it is 0 on the early return too.
    nrSwieta = 0;
    const QDate d = QDateZDaty(data);
    if (!d.isValid()) {
        wZakresie = false;
        return false;
    }
    return JestSwietoUstawowe(d.year(), d.month(), d.day(), wZakresie, nrSwieta);
}
