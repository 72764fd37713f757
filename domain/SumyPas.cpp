/*
 * Turns dated entries of attendance and absence kinds into minutes and day counts for a month, a
 * span of months or a single entry, measured against a year's work calendar. TsumyPas keeps each
 * kind's entries plus per-day scratch arrays and totals (Fczas, FilDni, FilKal). SumaMiesOk fills
 * these, and SumaRokuOk, the sickness balances, the leave reports and TpodsumPas run a sum first
 * and then read those fields. TpodsumPas totals each kind and the work and absence balance over a
 * range of months and hands out TdanePcp lines with their texts. StartGlob and Dosumuj gather
 * several summaries into one.
 */
#include "domain/SumyPas.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>

namespace {

// The default daily norm of 8 hours, used where a caller passes 0 minutes a day.
constexpr int MinutyDniaNormy = 480;
// Minutes in a day: the cap on time of kinds that run past the plan.
constexpr int MinutyDoby = 1440;
// Flagi value marking an entry merged into its predecessor, removed at the end of ScalOkresyEx.
constexpr int ZnacznikUsuniecia = 99999;

// Absence kinds, whose lines also show calendar days (skalTak in sInnePar).
bool RodzajNieobecnosci(int r) { return r >= pa_Delegacja && r <= pa_InnyOkresSwiad; }

} // namespace

// ---------------------------------------------------------------- TsumyPas

void TsumyPas::CzyscDane()
{
    for (TsumkaPas& s : aDane)
        s.clear();
}

bool TsumyPas::pusta() const
{
    return std::all_of(aDane.begin(), aDane.end(), [](const TsumkaPas& s) { return s.empty(); });
}

// Appends each note's data to its kind's list; with dopisz false the lists are cleared first, so
// the result holds only these notes.
void TsumyPas::Importuj(const std::vector<TnotaPas>& aNoty, bool dopisz)
{
    if (!dopisz)
        CzyscDane();
    for (const TnotaPas& n : aNoty)
        dopiszDane(n.Rodzaj(), n.Dpas);
}

// As Importuj, but notes whose KodOk fails are left out.
void TsumyPas::ImportujDobre(const std::vector<TnotaPas>& aNoty, bool dopisz)
{
    if (!dopisz)
        CzyscDane();
    for (const TnotaPas& n : aNoty)
        if (n.KodOk())
            dopiszDane(n.Rodzaj(), n.Dpas);
}

// Minutes an entry gives a day. When the kind takes no typed time, or the entry is flagged to
// follow the schedule, the calendar's planned minutes are used. Otherwise the typed minutes are
// clamped between 0 and the plan, or, for time past the plan, between 0 and what the day has left.
// With a plan of 480, typed 600 gives 480, or 600 when czasPonad (cap 960).
int TsumyPas::MinutyDnia(const TdanePas& d, bool wpisCzasu, bool czasPonad, int msc, int dzien) const
{
    const int plan = Fkalen(msc, dzien).PlanCzas();
    if (!wpisCzasu || (d.Flagi & FlagaPasCzasHarmon) != 0)
        return plan;
    const int gora = czasPonad ? MinutyDoby - plan : plan;
    return std::clamp(d.miczas(), 0, std::max(gora, 0));
}

// Totals one month for the kinds in z and the subtype podrodzaj. The query parameters are kept in
// fields, and the day arrays and counters are reset before anything else, so a rejected month
// leaves zeros. Fczas is the month's minutes, FilKal the marked calendar days and FilDni those
// with minutes. bledy is increased, never reset, by entries with an invalid period. The result is
// true when any day is marked.
bool TsumyPas::SumaMiesOk(TzbiorPas z, int rok, int msc, const TcpRoku& kalen, int& bledy, const QString& podrodzaj)
{
    aMark.fill(false);
    aCzas.fill(0);
    Fnerror = 0;
    Fczas = 0;
    FilDni = 0;
    FilKal = 0;
    Fzbior = z;
    Fgatunek = podrodzaj;
    Fkalen = kalen;
    Frok = rok;
    Fmsc = msc;
    // A month outside 1 to 12 has no days and the method returns false.
    Fdmax = (msc >= 1 && msc <= 12) ? DniMiesiaca(rok, msc) : 0;
    if (Fdmax == 0)
        return false;
    const int rm = IndeksMiesiaca(rok, msc);
    const std::vector<TnotaPas>& wzory = WzoryNotPas();
    for (int t = 0; t < LiczbaRodzajowPas; ++t) {
        const TrodzajPas typ = static_cast<TrodzajPas>(t);
        if (!z.Zawiera(typ))
            continue;
        Ftyp = typ;
        const bool wpisCzasu = wzory[t].InWpisCzasu();
        const bool czasPonad = wzory[t].InCzasPonad();
        for (const TdanePas& d : aDane[t]) {
            if (!d.ZnakiOk(podrodzaj))
                continue;
            if (!d.OkresOK()) {
                ++Fnerror;
                continue;
            }
            if (d.OkresRMpoza(rm, rm))
                continue;
            // The entry is clipped to the month: one started in an earlier month counts from day
            // 1, and one ending later counts up to the last day. E.g. 20 March to 5 May gives
            // April days 1 to 30.
            const int pierwszy = d.OdRM() < rm ? 1 : d.OdDay();
            const int ostatni = d.RMdo() > rm ? Fdmax : std::min(d.DayDo(), Fdmax);
            for (int dz = pierwszy; dz <= ostatni; ++dz) {
                // A later period replaces the minutes an earlier one set.
                aMark[dz - 1] = Fkalen(msc, dz).PWdnia != pw_pusty;
                if (aMark[dz - 1])
                    aCzas[dz - 1] = MinutyDnia(d, wpisCzasu, czasPonad, msc, dz);
            }
        }
    }
    for (int dz = 1; dz <= Fdmax; ++dz) {
        if (!aMark[dz - 1])
            continue;
        ++FilKal;
        Fczas += aCzas[dz - 1];
        if (aCzas[dz - 1] > 0)
            ++FilDni;
    }
    bledy += Fnerror;
    return FilKal > 0;
}

// Runs SumaMiesOk for each month from m1 to m2, clipped to 1 to 12, and keeps each month's figures
// in mMark, mCzas, mDnie and mKale. Afterwards Fczas, FilDni and FilKal hold the span's totals,
// while the day arrays hold only the last month's. The result is true when any month has a marked
// day; an empty span gives zeros and false.
bool TsumyPas::SumaRokuOk(TzbiorPas z, int rok, int m1, int m2, const TcpRoku& kalen, int& bledy,
                          const QString& podrodzaj)
{
    mMark.fill(false);
    mCzas.fill(0);
    mDnie.fill(0);
    mKale.fill(0);
    int czas = 0, dni = 0, kal = 0;
    bool jest = false;
    for (int m = std::max(m1, 1); m <= std::min(m2, 12); ++m) {
        mMark[m - 1] = SumaMiesOk(z, rok, m, kalen, bledy, podrodzaj);
        mCzas[m - 1] = Fczas;
        mDnie[m - 1] = FilDni;
        mKale[m - 1] = FilKal;
        czas += Fczas;
        dni += FilDni;
        kal += FilKal;
        jest = jest || mMark[m - 1];
    }
    Fczas = czas;
    FilDni = dni;
    FilKal = kal;
    return jest;
}

// Minutes as hours: whole hours alone (120 gives "2"), empty for 0, else hours and minutes joined
// by a colon (90 gives "1:30").
QString TsumyPas::StrTim(int msc) const
{
    const int m = IleTim(msc);
    if (m % 60 == 0)
        return m == 0 ? QString() : QString::number(m / 60);
    return QString::asprintf("%d:%d", m / 60, m % 60);
}

double TsumyPas::FloGod(int msc) const { return MinutyNaGodziny(IleTim(msc)); }

// Splits the minutes into days of minutyDoby (0 meaning 480) through MinutyNaDniGodziny; the rest
// goes to resztaHH.
int TsumyPas::DniNorm(int minutyDoby, int& resztaHH, int msc) const
{
    int dni = 0;
    MinutyNaDniGodziny(IleTim(msc), dni, resztaHH, minutyDoby == 0 ? MinutyDniaNormy : minutyDoby);
    return dni;
}

// Joins neighbouring entries where the second starts the day after the first ends, optionally only
// when their marks are equal, and returns how many joins were made. Only neighbours are compared,
// so the list must be in date order. Walking back from the end lets a chain collapse into its
// first entry: 1-5, 6-10, 11-15 becomes 6-15 at the second step and 1-15 at the first. Entries
// with a bad date are left as they are.
int TsumyPas::ScalOkresyEx(TsumkaPas& t, bool tenSamPodrodzaj)
{
    if (t.size() < 2)
        return 0;
    int scalone = 0;
    for (int i = static_cast<int>(t.size()) - 2; i >= 0; --i) {
        TdanePas& a = t[i];
        const TdanePas& b = t[i + 1];
        if (!a.OdDataOK() || !a.DataDoOK() || !b.OdDataOK() || !b.DataDoOK())
            continue;
        // Entries lie within one month: the day numbers tell the join.
        if (b.OdDay() != a.DayDo() + 1)
            continue;
        if (tenSamPodrodzaj && PorownajPL(a.Znaki, b.Znaki, true) != 0)
            continue;
        a.DataDo = b.DataDo;
        // The entry is only marked here, because erasing inside the loop would shift the indices
        // still to be visited.
        t[i + 1].Flagi = ZnacznikUsuniecia;
        ++scalone;
    }
    std::erase_if(t, [](const TdanePas& d) { return d.Flagi == ZnacznikUsuniecia; });
    return scalone;
}

// Kinds before pa_UrBezplatny11 are never merged.
int TsumyPas::ScalOkresy(TrodzajPas r, bool tenSamPodrodzaj)
{
    if (r < pa_UrBezplatny11)
        return 0;
    return ScalOkresyEx(aDane[r], tenSamPodrodzaj);
}

// Each entry is copied and OkresUcieto runs on the copy with the range d1 to d2. The copy, with
// whatever OkresUcieto changed, is kept only when it returns true, and the kept copies replace the
// list.
void TsumyPas::UsunOkresyPozaEx(TsumkaPas& t, TDataSeryjna d1, TDataSeryjna d2, bool ekspand)
{
    TsumkaPas zostaja;
    zostaja.reserve(t.size());
    for (TdanePas d : t)
        if (d.OkresUcieto(d1, d2, ekspand))
            zostaja.push_back(std::move(d));
    t = std::move(zostaja);
}

void TsumyPas::UsunOkresyPoza(TrodzajPas r, TDataSeryjna d1, TDataSeryjna d2, bool ekspand)
{
    UsunOkresyPozaEx(aDane[r], d1, d2, ekspand);
}

// Describes incapacity days over months m1 to m2 for sickness, accident or both; the limit figures
// are filled only for sickness. Against the yearly limit, only sickness days from January to m2
// count. The sum already made is exactly that when the set is sickness alone from January;
// otherwise it is redone on a copy, so this object keeps the requested span's figures. With a
// limit of 33 and 40 such days, doLimitu is 0 and ponadLim 7.
void TsumyPas::OpiszNiezdolnosci(int rok, int m1, int m2, int limitDniWCh, bool chorobowa, bool wypadkowa,
                                 const TcpRoku& kalen, int& czas, QString& sCzas, int& dni, int& dniKal,
                                 int& doLimitu, int& ponadLim)
{
    TzbiorPas z;
    if (chorobowa)
        z.Dodaj(pa_DniNiezdChorobo);
    if (wypadkowa)
        z.Dodaj(pa_DniNiezdWypadko);
    int bledy = 0;
    SumaRokuOk(z, rok, m1, m2, kalen, bledy);
    czas = Fczas;
    sCzas = StrTim(-1);
    dni = FilDni;
    dniKal = FilKal;
    doLimitu = 0;
    ponadLim = 0;
    if (!chorobowa)
        return;
    int h = FilKal;
    if (wypadkowa || m1 != 1) {
        TsumyPas rok1 = *this;
        rok1.SumaRokuOk(TzbiorPas{pa_DniNiezdChorobo}, rok, 1, m2, kalen, bledy);
        h = rok1.FilKal;
    }
    doLimitu = std::max(limitDniWCh - h, 0);
    ponadLim = std::max(h - limitDniWCh, 0);
}

// Splits one month's sickness days into wage days and benefit days, counting on from kalenDoMies
// calendar days of earlier months. The month's sickness list is replaced by one entry per run of
// consecutive marked days, cut where the count reaches the limit. stopWyna is the index of the
// entry that ends the wage days, or -1 if there are none. With a limit of 33, 30 earlier days and
// sickness on days 1 to 10, days 1 to 3 are wage days and entry 0 ends on day 3. Days 4 to 10 then
// form entry 1 as benefit days.
void TsumyPas::BilansChorobowy(int rok, int msc, int limitDniWCh, const TcpRoku& kalen, int kalenDoMies,
                               int& kaleWyna, int& kaleZasi, int& stopWyna)
{
    kaleWyna = 0;
    kaleZasi = 0;
    stopWyna = -1;
    int bledy = 0;
    SumaMiesOk(TzbiorPas{pa_DniNiezdChorobo}, rok, msc, kalen, bledy);
    TsumkaPas& lista = aDane[pa_DniNiezdChorobo];
    lista.clear();
    int licznik = kalenDoMies;
    bool otwarty = false;
    // The marks and Fdmax come from the SumaMiesOk call above.
    for (int dz = 1; dz <= Fdmax; ++dz) {
        if (!aMark[dz - 1]) {
            otwarty = false;
            continue;
        }
        const TDataSeryjna data = KodujDate(rok, msc, dz);
        if (!otwarty) {
            TdanePas d;
            d.OdData = data;
            lista.push_back(d);
            otwarty = true;
        }
        lista.back().DataDo = data;
        ++licznik;
        if (licznik <= limitDniWCh)
            ++kaleWyna;
        else
            ++kaleZasi;
        if (licznik == limitDniWCh) {
            // The limit closes the period: the next day starts a benefit period.
            stopWyna = static_cast<int>(lista.size()) - 1;
            otwarty = false;
        }
    }
    // When the limit is not reached this month, the wage days end with the month's last entry.
    if (stopWyna == -1 && kaleWyna > 0)
        stopWyna = static_cast<int>(lista.size()) - 1;
}

// Runs BilansChorobowy for January to m2, handing each month the calendar days counted before it.
// Each month rewrites the sickness list, so the original list is restored before every month and
// the months' rebuilt entries are joined at the end. A run over a month end therefore becomes two
// entries. With no sickness entries every result is zero and the list is untouched.
void TsumyPas::DuzyBilansChorob(int rok, int m2, int limitDniWCh, const TcpRoku& kalen, int& kaleWyna,
                                int& kaleZasi, int& stopWyna)
{
    kaleWyna = 0;
    kaleZasi = 0;
    stopWyna = -1;
    if (pusta(pa_DniNiezdChorobo))
        return;
    const TsumkaPas wejscie = aDane[pa_DniNiezdChorobo];
    TsumkaPas razem;
    int kalenPrzed = 0;
    for (int m = 1; m <= std::min(m2, 12); ++m) {
        aDane[pa_DniNiezdChorobo] = wejscie;
        int wyna = 0, zasi = 0, stop = -1;
        BilansChorobowy(rok, m, limitDniWCh, kalen, kalenPrzed, wyna, zasi, stop);
        kalenPrzed += FilKal;
        kaleWyna += wyna;
        kaleZasi += zasi;
        // A month's entry index is shifted by the entries of earlier months, so stopWyna points
        // into the joined list; the last month with a stop wins.
        if (stop >= 0)
            stopWyna = static_cast<int>(razem.size()) + stop;
        const TsumkaPas& miesiac = aDane[pa_DniNiezdChorobo];
        razem.insert(razem.end(), miesiac.begin(), miesiac.end());
    }
    aDane[pa_DniNiezdChorobo] = std::move(razem);
}

// Leave used and left for the period msc. The entitlement in minutes is wymiarDni times the daily
// minutes (0 meaning 480), rounded to whole minutes, and what is left never goes below 0. Both
// figures are split into days and hours and written with "+" and "H". E.g. 20 days of 480 minutes
// is 9600, and 10000 used leaves 0.
void TsumyPas::Urlop(int wymiarDni, int minutyDoby, int& urlopDni, int& urlopGod, QString& sUrlopDG,
                     int& wolneDni, int& wolneGod, QString& sWolneDG, int msc) const
{
    if (minutyDoby == 0)
        minutyDoby = MinutyDniaNormy;
    const int uzyte = IleTim(msc);
    const int wymiar = static_cast<int>(ZaokraglijDoCalk(static_cast<double>(wymiarDni) * minutyDoby));
    const int zostalo = std::max(wymiar - uzyte, 0);
    MinutyNaDniGodziny(uzyte, urlopDni, urlopGod, minutyDoby);
    MinutyNaDniGodziny(zostalo, wolneDni, wolneGod, minutyDoby);
    const QString plus = QStringLiteral("+");
    const QString h = QStringLiteral("H");
    sUrlopDG = DniGodzNaStr(urlopDni, urlopGod, false, plus, h);
    sWolneDG = DniGodzNaStr(wolneDni, wolneGod, false, plus, h);
    // An entitlement that is used up shows "0" where the text would come out empty.
    if (wymiar > 0 && sWolneDG.isEmpty())
        sWolneDG = QStringLiteral("0");
}

// Sums annual leave of both the day and the hour kind for the subtype over the months, then
// reports it. The returned count treats leftover hours as one more day, so 3 days and 2 hours give
// 4.
int TsumyPas::UrlopEx(int rok, int m1, int m2, const TcpRoku& daneKalen, const QString& podrodzaj, int wymiarDni,
                      int minutyDoby, QString& sUrlopDG, QString& sWolneDG)
{
    int bledy = 0;
    SumaRokuOk(TzbiorPas{pa_UrWypoczynkowy, pa_UrWypoczGodzin}, rok, m1, m2, daneKalen, bledy, podrodzaj);
    int uDni = 0, uGod = 0, wDni = 0, wGod = 0;
    Urlop(wymiarDni, minutyDoby, uDni, uGod, sUrlopDG, wDni, wGod, sWolneDG, -1);
    return uDni + (uGod > 0 ? 1 : 0);
}

// ---------------------------------------------------------------- TdanePcp

void TdanePcp::Dodaj(const TdanePcp& r)
{
    // Only the counts are added; texts are made later by sInnePar.
    Czas += r.Czas;
    Dnor += r.Dnor;
    Gnor += r.Gnor;
    Fnor += r.Fnor;
    Ndni += r.Ndni;
    Nkal += r.Nkal;
}

void TdanePcp::LiczXnor(int normaMM)
{
    // A person without a daily norm works the usual 8 hours.
    if (normaMM <= 0)
        normaMM = MinutyDniaNormy;
    MinutyNaDniGodziny(Czas, Dnor, Gnor, normaMM);
    // Fnor is the time as a fraction of norm days: 600 minutes against 480 gives 1.25.
    Fnor = static_cast<double>(Czas) / normaMM;
}

// Fills the text fields from the numbers. Calendar days are shown only when skalTak, and the norm
// as two-decimal days when snorFlo, else as days and hours.
void TdanePcp::sInnePar(bool snorFlo, bool skalTak)
{
    Fgodz = MinutyNaGodziny(Czas);
    Sczas = MinutyNaStr(Czas, false, false, QStringLiteral(":"));
    Sgodz = FloNaStr(static_cast<double>(Zaokraglij(2, Fgodz)));
    Sdni = IntNaStr(Ndni);
    Skal = skalTak ? IntNaStr(Nkal) : QString();
    if (snorFlo)
        Snor = FloNaStr(static_cast<double>(Zaokraglij(2, Fnor)));
    else
        Snor = DniGodzNaStr(Dnor, Gnor, false, QStringLiteral("+"), QStringLiteral("H"));
}

// ---------------------------------------------------------------- TpodsumPas

void TpodsumPas::Start(int rok, int msc1, int msc2, TzbiorPas zPPlus, TzbiorPas zMinus, const TstosNotPas& stos,
                       const TharmonCP& harm, int norMM)
{
    *this = TpodsumPas{};
    // Start has reset the whole object. It builds every figure for months msc1 to msc2: each
    // kind's totals in aSumyRo, the schedule's planned time and work days in FHplan, and the
    // balance lines in aPodsum. These are 0 work, 1 absence, 2 work left after absence, 3 the part
    // of it on Sundays and holidays, and 4 the part on other days off.
    Frok = rok;
    Fm1 = msc1;
    Fm2 = msc2;
    zp_Prace = zPPlus;
    zp_Absnc = zMinus;
    Fharmon = harm;
    FnormaMM = norMM;
    Fsumy.Importuj(stos.aNoty, false);
    const TcpRoku& kalen = Fharmon.DaneKalen;
    int bledy = 0;

    for (int t = 0; t < LiczbaRodzajowPas; ++t) {
        const TrodzajPas r = static_cast<TrodzajPas>(t);
        // The hour kind of annual leave has no line of its own; the annual leave line sums both
        // kinds.
        if (r == pa_UrWypoczGodzin || Fsumy.pusta(r))
            continue;
        const TzbiorPas z = r == pa_UrWypoczynkowy ? TzbiorPas{pa_UrWypoczynkowy, pa_UrWypoczGodzin} : TzbiorPas{r};
        Fsumy.SumaRokuOk(z, rok, msc1, msc2, kalen, bledy);
        TdanePcp& linia = aSumyRo[t];
        linia.Czas = Fsumy.Fczas;
        linia.Ndni = Fsumy.FilDni;
        linia.Nkal = Fsumy.FilKal;
        linia.LiczXnor(norMM);
    }

    // Two copies, so the work and the absence sums of a month can both be read day by day; each
    // sum overwrites its own object's day arrays.
    TsumyPas praca = Fsumy;
    TsumyPas nieob = Fsumy;
    for (int m = std::max(msc1, 1); m <= std::min(msc2, 12); ++m) {
        const int plan = Fharmon.TimPracy(PracaKazda, m, m);
        FHplan.Czas += plan;
        FHplan.Ndni += Fharmon.DniPracy(PracaKazda, m, m);
        aPodsum[0].Czas += plan;
        praca.SumaMiesOk(zp_Prace, rok, m, kalen, bledy);
        nieob.SumaMiesOk(zp_Absnc, rok, m, kalen, bledy);
        aPodsum[0].Czas += praca.Fczas;
        aPodsum[1].Czas += nieob.Fczas;
        for (int dz = 1; dz <= 31; ++dz) {
            const TcpDnia& dzien = kalen(m, dz);
            const int a = praca.DayCzas(dz) + (dzien.InToPraca() ? dzien.PlanCzas() : 0);
            const int b = nieob.DayCzas(dz);
            if (a > 0)
                ++aPodsum[0].Ndni;
            if (nieob.DayMark(dz))
                ++aPodsum[1].Nkal;
            if (b > 0)
                ++aPodsum[1].Ndni;
            if (a - b <= 0)
                continue;
            ++aPodsum[2].Ndni;
            if (dzien.InNiedzie() || dzien.InSwieto()) {
                aPodsum[3].Czas += a - b;
                ++aPodsum[3].Ndni;
            } else if (dzien.InDDwolne()) {
                aPodsum[4].Czas += a - b;
                ++aPodsum[4].Ndni;
            }
        }
    }
    aPodsum[2].Czas = aPodsum[0].Czas - aPodsum[1].Czas;
    FHplan.LiczXnor(norMM);
    for (TdanePcp& linia : aPodsum)
        linia.LiczXnor(norMM);
}

// Builds one entry's line: entry n of kind r is summed alone on a fresh TsumyPas and clipped to
// year Frok. An entry started the year before counts from January, and one ending the year after
// counts up to December. An index out of range gives an empty line.
TdanePcp TpodsumPas::Notka(TrodzajPas r, int n)
{
    TdanePcp w;
    if (n < 0 || n >= MaxNot(r))
        return w;
    const TdanePas& d = Fsumy.aDane[r][n];
    w.Skod = QString::number(KodRodzajuPas(r));
    w.Snaz = NazwaRodzajuPas(r);
    w.Data1 = d.OdData;
    w.Data2 = d.DataDo;
    w.Sdat1 = d.sOdData(true);
    w.Sdat2 = d.sDataDo(true);
    w.Sozna = d.Znaki;
    TsumyPas jeden;
    jeden.dopiszDane(r, d);
    const int m1 = d.OdRok() < Frok ? 1 : d.OdMsc();
    const int m2 = d.RokDo() > Frok ? 12 : d.MscDo();
    int bledy = 0;
    jeden.SumaRokuOk(TzbiorPas{r}, Frok, m1, m2, Fharmon.DaneKalen, bledy);
    w.Czas = jeden.Fczas;
    w.Ndni = jeden.FilDni;
    w.Nkal = jeden.FilKal;
    w.LiczXnor(FnormaMM);
    w.sInnePar(SnorFlo, RodzajNieobecnosci(r));
    return w;
}

TdanePcp TpodsumPas::SumRodz(TrodzajPas r) const
{
    TdanePcp w = aSumyRo[r];
    w.Skod = QString::number(KodRodzajuPas(r));
    w.Snaz = NazwaRodzajuPas(r);
    w.sInnePar(SnorFlo, RodzajNieobecnosci(r));
    return w;
}

TdanePcp TpodsumPas::PracaWgHarm() const
{
    TdanePcp w = FHplan;
    w.sInnePar(SnorFlo, false);
    return w;
}

// Only the absence line, 1, shows calendar days; a number outside the lines gives an empty line.
TdanePcp TpodsumPas::Wynik(int nr) const
{
    if (nr < 0 || nr >= static_cast<int>(aPodsum.size()))
        return TdanePcp{};
    TdanePcp w = aPodsum[nr];
    w.sInnePar(SnorFlo, nr == 1);
    return w;
}

// Fills a up to its own size; places beyond the summary lines get empty lines.
void TpodsumPas::Razem(std::vector<TdanePcp>& a) const
{
    for (int i = 0; i < static_cast<int>(a.size()); ++i)
        a[i] = Wynik(i);
}

// Prepares an object that only gathers others through Dosumuj; this is the only place that sets
// SnorFlo, which Start resets.
void TpodsumPas::StartGlob(bool snorFlo)
{
    *this = TpodsumPas{};
    SnorFlo = snorFlo;
}

void TpodsumPas::Dosumuj(const TpodsumPas& dane)
{
    for (int t = 0; t < LiczbaRodzajowPas; ++t)
        aSumyRo[t].Dodaj(dane.aSumyRo[t]);
    for (int i = 0; i < static_cast<int>(aPodsum.size()); ++i)
        aPodsum[i].Dodaj(dane.aPodsum[i]);
    FHplan.Dodaj(dane.FHplan);
}

TdanePcp TpodsumPas::NotkaGlob(TrodzajPas r, bool& jest) const
{
    TdanePcp w = SumRodz(r);
    // The kind has something to show when any of its texts is non-empty.
    jest = !w.Sczas.isEmpty() || !w.Snor.isEmpty() || !w.Sdni.isEmpty() || !w.Skal.isEmpty();
    return w;
}
