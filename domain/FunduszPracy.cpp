/*
 * Settles the Labour Fund and FGŚP for each person's month. TfunduszPracyOsoby adds up one
 * person's payments of a month: the base, converted to a full month, plus the fund each payment
 * carries and the fund due on each. Nalezny compares the summed base with the threshold to pick
 * which total holds. TfunduszPracyMiesiecy keys these by person id and month, stores both outcomes
 * for each payment with an id, and answers later lookups. Every payment of a month must be added
 * before Udzial, Wyplata or Rozlicz is asked, since each answer depends on the whole sum.
 */
#include "domain/FunduszPracy.h"

#include "domain/WartosciUstawowe.h"

#include <QDate>

// The threshold is rounded to two decimals. When ProgFunduszuPracyOkresu returns false, FjestProg
// is false and Nalezny stays false.
TfunduszPracyOsoby::TfunduszPracyOsoby(const TrekordKadr& kadry, int rm, const TstaleRoczne& stale)
    : Frm(rm), Fdobrowolne(kadry.UbezpEmRentTylkoDobrowolne(rm)), Fzwolnione(kadry.FunduszeZwolnioneWiekiem(rm)),
      Fzatrudniony(kadry.Zatrudniony), Fzwolniony(kadry.Zwolniony)
{
    double prog = 0;
    FjestProg = ProgFunduszuPracyOkresu(stale, rm, prog);
    Fprog = ZaokraglijDo2(prog);
}

// The base is returned unchanged when it is non-positive, when the pay type is not an employee
// type, when rm gives no valid date, or when the employed days cover none or all of the month.
// Otherwise it is scaled up to the whole month. Example: in a 30-day month with hiring on the
// 21st, the count is 10 days, so a base of 1000 becomes 1000 * 30 / 10 = 3000.00.
double TfunduszPracyOsoby::PodstawaPelnegoMiesiaca(const TrekordPlac& r) const
{
    const double podstawa = PodstawaFunduszuPracy(r);
    if (podstawa <= 0 || !TypPlacyPracowniczy(r.TypPlacy))
        return podstawa;
    const QDate pierwszy(RokZIndeksu(Frm), MiesiacZIndeksu(Frm), 1);
    if (!pierwszy.isValid())
        return podstawa;
    QDate od = pierwszy;
    QDate doDnia = pierwszy.addDays(pierwszy.daysInMonth() - 1);
    // A zero date means no hire or dismissal date, so that end stays at the month's edge.
    if (Fzatrudniony != 0 && QDateZDaty(Fzatrudniony) > od)
        od = QDateZDaty(Fzatrudniony);
    if (Fzwolniony != 0 && QDateZDaty(Fzwolniony) < doDnia)
        doDnia = QDateZDaty(Fzwolniony);
    const qint64 dni = od.daysTo(doDnia) + 1;
    if (dni <= 0 || dni >= pierwszy.daysInMonth())
        return podstawa;
    return static_cast<double>(
        ZaokraglijDo2(static_cast<Extended>(podstawa) * pierwszy.daysInMonth() / static_cast<Extended>(dni)));
}

void TfunduszPracyOsoby::Dodaj(const TrekordPlac& r)
{
    // When the insurance is held only voluntarily, the base gets nothing, so the month's summed
    // base stays 0.
    if (!Fdobrowolne)
        Fpodstawa += PodstawaPelnegoMiesiaca(r);
    Fniesione += UdzialNiesiony(r);
    Fnalezne += UdzialNalezny(r);
}

double TfunduszPracyOsoby::UdzialNalezny(const TrekordPlac& r) const
{
    // When age frees the person, the fund is 0 unless FunduszPracyWpisany reports it typed on r.
    return Fzwolnione && !FunduszPracyWpisany(r) ? 0 : FunduszPracyNaleznyOsoby(r);
}

double TfunduszPracyOsoby::UdzialNiesiony(const TrekordPlac& r) const
{
    return Fzwolnione && !FunduszPracyWpisany(r) ? 0 : r.Ubezpiecze[ru_FunPra].WarFirmy;
}

double TfunduszPracyOsoby::FunduszGwarantowany(const TrekordPlac& r) const
{
    return Fzwolnione && !SkladkaWpisana(r, ru_FunGwS) ? 0 : r.Ubezpiecze[ru_FunGwS].WarFirmy;
}

bool TfunduszPracyOsoby::Nalezny() const
{
    // Before the minimum wages the program keeps, every payment already bore it.
    return FjestProg && ZaokraglijDo2(Fpodstawa) >= Fprog;
}

double TfunduszPracyOsoby::Udzial(const TrekordPlac& r) const
{
    return Nalezny() ? UdzialNalezny(r) : UdzialNiesiony(r);
}

// The total uses the same choice as Udzial for the whole month, rounded to two decimals.
double TfunduszPracyOsoby::Kwota() const { return static_cast<double>(ZaokraglijDo2(Nalezny() ? Fnalezne : Fniesione)); }

double FunduszPracyOsoby(const std::vector<TrekordPlac>& wyplaty, const TrekordKadr& kadry, int rm,
                         const TstaleRoczne& stale)
{
    TfunduszPracyOsoby f(kadry, rm, stale);
    for (const TrekordPlac& r : wyplaty)
        f.Dodaj(r);
    return f.Kwota();
}

void TfunduszPracyMiesiecy::Dodaj(const TrekordPlac& r, const TrekordKadr& kadry, int rm, int idWyplaty)
{
    // A payment kept out of sets is out of the DRA too (a set of the month
    // leaves it out): it counts to nobody's month.
    if (r.ZestawNIE)
        return;
    // try_emplace builds the person's month from kadry only on the first payment; later calls do
    // not read kadry.
    const std::pair<int, int> osoba{r.Godnosc.IDosoby, rm};
    TfunduszPracyOsoby& o = Fosoby.try_emplace(osoba, kadry, rm, Fstale).first->second;
    o.Dodaj(r);
    // Both outcomes are stored because later payments can still change Nalezny. Wyplata picks
    // between them at lookup time, and adding the same id again overwrites the entry.
    if (idWyplaty > 0) {
        const double fgsp = o.FunduszGwarantowany(r), niesiony = o.UdzialNiesiony(r), nalezny = o.UdzialNalezny(r);
        Fwyplaty[idWyplaty] = {osoba,
                               {niesiony, UbezpFirmyZFunduszami(r, niesiony, fgsp)},
                               {nalezny, UbezpFirmyZFunduszami(r, nalezny, fgsp)}};
    }
}

const TfunduszPracyOsoby* TfunduszPracyMiesiecy::Osoba(const TrekordPlac& r, int rm) const
{
    // A ZestawNIE payment or an unadded month gives null, and callers then fall back to what r
    // carries.
    const auto o = r.ZestawNIE ? Fosoby.end() : Fosoby.find({r.Godnosc.IDosoby, rm});
    return o == Fosoby.end() ? nullptr : &o->second;
}

bool TfunduszPracyMiesiecy::Wyplata(int idWyplaty, TrozliczenieWyplaty& w) const
{
    const auto p = Fwyplaty.find(idWyplaty);
    if (p == Fwyplaty.end())
        return false;
    const auto o = Fosoby.find(p->second.osoba);
    w = o != Fosoby.end() && o->second.Nalezny() ? p->second.nalezne : p->second.niesione;
    return true;
}

double TfunduszPracyMiesiecy::Udzial(const TrekordPlac& r, int rm) const
{
    const TfunduszPracyOsoby* o = Osoba(r, rm);
    return o ? o->Udzial(r) : r.Ubezpiecze[ru_FunPra].WarFirmy;
}

double TfunduszPracyMiesiecy::FunduszGwarantowany(const TrekordPlac& r, int rm) const
{
    const TfunduszPracyOsoby* o = Osoba(r, rm);
    return o ? o->FunduszGwarantowany(r) : r.Ubezpiecze[ru_FunGwS].WarFirmy;
}

void TfunduszPracyMiesiecy::Rozlicz(TrekordPlac& r) const
{
    // The month is r's list month. If that month was never added, r is left untouched.
    const TfunduszPracyOsoby* o = Osoba(r, r.RokMiesLis());
    if (o)
        UstawFunduszeFirmy(r, o->Udzial(r), o->FunduszGwarantowany(r));
}

// Adding the month again without this would pile the payments onto the old sums. The stored
// payments of that person and month are dropped along with it.
void TfunduszPracyMiesiecy::UsunOsobe(int idOsoby, int rm)
{
    const std::pair<int, int> osoba{idOsoby, rm};
    Fosoby.erase(osoba);
    std::erase_if(Fwyplaty, [&osoba](const auto& w) { return w.second.osoba == osoba; });
}
