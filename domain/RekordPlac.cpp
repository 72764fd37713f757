/*
 * Implements one pay record, TrekordPlac: queries over its amounts, its 1-based component and
 * benefit slots, clearing by groups, adding many records into one sum record, and filling
 * contribution and tax settings from a pay scheme. A table of field descriptions is built once by
 * BudujOpisyPolPlac. It gives each field an access function, a stored column, a summing rule and
 * the clearing groups it belongs to. CzyscGrupy and DosumujRekord both walk that table: clearing
 * resets the chosen groups' fields to default values, and summing sorts the fields once into byte
 * offsets for plain add, zero and or rules, plus a per-field list for every other case. A sum
 * record is marked by TOSUMAREK, which changes what PPKwliczaFir reports, and the scheme methods
 * clear the groups they rewrite before setting each contribution line.
 */
#include "domain/RekordPlac.h"

#include "domain/HarmonogramCP.h"
#include "domain/NazwyList.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

// ---- queries ----

int TrekordPlac::RokMiesLis() const { return TnazwyList::WydajRM(NazwaListy); }

// Only the bool result of KlasaRyczaltuTypu is used; the three flags it fills are thrown away, and
// the type is not checked at all unless DoRyczaltu is set.
bool TrekordPlac::PotencRyczalt() const
{
    bool musi = false, male = false, nierezydent = false;
    return DoRyczaltu && KlasaRyczaltuTypu(TypPlacy, musi, male, nierezydent);
}

int TrekordPlac::NumerRyczalt(bool NieRezyd, const TparametryPlac& P) const
{
    // A record not marked for the lump-sum tax has number 0, whatever its pay type.
    if (!DoRyczaltu)
        return 0;
    return NumerRyczaltuTypu(TypPlacy, NieRezyd, Przychod, P);
}

// Costs count only when the income, passed through Zaokraglij with 2 places, is positive;
// otherwise 0 is returned whatever WarUzysk holds.
double TrekordPlac::KosztyUzyte() const { return Zaokraglij(2, Przychod) > 0 ? WarUzysk : 0.0; }

// Same pattern as KosztyUzyte: deductions count only when the tax, passed through Zaokraglij with
// 2 places, is positive.
double TrekordPlac::OdliczeniaUzyte() const { return Zaokraglij(2, WarPodatku) > 0 ? Odliczenia : 0.0; }

// The checks run in order: no PPK gives 0; a sum record reports the total gathered by
// DosumujRekord; a positive imported amount wins; an import of exactly 0 falls back to
// WarPPKSumFir; a negative import gives 0. For example, PPKimportFir 12.5 returns 12.5 even if
// WarPPKSumFir is 40.
double TrekordPlac::PPKwliczaFir() const
{
    if (!DotyczyPPK())
        return 0;
    if (TOSUMAREK)
        return prvPPKsumWliczFir;
    if (PPKimportFir > 0)
        return PPKimportFir;
    if (PPKimportFir == 0)
        return WarPPKSumFir;
    return 0;
}

// A tolerance of 0.01 around 50 absorbs floating error: 49.995 counts as 50 percent, 49.98 does
// not.
bool TrekordPlac::ToUzysk50proc() const { return std::fabs(PrcUzysk - 50) < 0.01; }

QString TrekordPlac::TytUlgaEkstraDok() const
{
    // A negative UlgaEkstra is shown as an addition to income, anything else as a relief or
    // correction.
    return UlgaEkstra < 0 ? QStringLiteral("Korekta (plus) dochodu") : QStringLiteral("Ulga / korekta dochodu");
}

// The stored count is clamped so that loops over slots 1..count never leave the list; a count of
// -3 gives 0 and the loops do nothing.
int TrekordPlac::IleSkladnUzytych() const { return std::clamp(ileSkladn, 0, TskladnikiListy::Rozmiar); }

int TrekordPlac::IleAbsencUzytych() const { return std::clamp(ileAbsenc, 0, TswiadczeListy::Ile); }

// Adds the amounts of components that go to income and map to a benefit definition not paid by the
// firm and not by the guaranteed-benefits fund.
double TrekordPlac::WyplaconeZZus() const
{
    double suma = 0;
    // Slots are numbered from 1, so the loop runs 1..count inclusive.
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        const TskladnikPlacy& s = Skladniki[i];
        TdefiAbsSwiadcz def;
        if (s.SKopis.SKdoPrzych() && s.SwiadczZus(def) && !def.InSwiadFirmy() && !def.InSwiadFgwSw())
            suma += s.SKzloty;
    }
    return suma;
}

// zwoln starts true and ends as the relief flag of the last matching maternity component; with no
// such component the sum is 0 and zwoln stays true.
double TrekordPlac::WyplaconyZmac(bool& zwoln) const
{
    zwoln = true;
    double suma = 0;
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        const TskladnikPlacy& s = Skladniki[i];
        TdefiAbsSwiadcz def;
        if (s.SKopis.SKdoPrzych() && s.SwiadczZus(def) && def.InZasMacierz()) {
            suma += s.SKzloty;
            zwoln = s.zz_DoUlgiXX;
        }
    }
    return suma;
}

// A record with no collected year-months still counts as one, so the result is never 0.
int TrekordPlac::LiczRozneRM() const { return std::max(1, static_cast<int>(aUnikalneRM.size())); }

// ---- component slots ----

void TrekordPlac::CzyscSkladnik(int N) { CzyscSkladnikListy(Skladniki, N); }

TskladnikPlacy TrekordPlac::DajSkladnik(int N) const { return DajSkladnikListy(Skladniki, N); }

void TrekordPlac::ZapiszSkladnik(int N, const TskladnikPlacy& SP) { ZapiszSkladnikListy(Skladniki, N, SP); }

void TrekordPlac::ScalSkladniki() { ileSkladn = ScalSkladnikiListy(Skladniki); }

// Appends right after the last counted slot; when that slot number is out of range the record is
// left untouched and false is returned.
bool TrekordPlac::DopisanoSkladnik(const TskladnikPlacy& SP)
{
    const int n = IleSkladnUzytych() + 1;
    if (!TskladnikiListy::Dobry(n))
        return false;
    Skladniki[n] = SP;
    ileSkladn = n;
    return true;
}

// The matching components and their count go out through SL and ile.
void TrekordPlac::SkladnikiTypu(const QString& symb, TskladnikiListy& SL, int& ile) const
{
    SkladnikiTypuListy(Skladniki, symb, SL, ile);
}

int TrekordPlac::SkladnZerujTyp(const QString& symb) { return ZerujTypSkladnikowListy(Skladniki, symb); }

bool TrekordPlac::JestPustySkladn(int& N) const { return PustySkladnikListy(Skladniki, N); }

bool TrekordPlac::ZamienSkladniki(int X, int Y) { return ZamienSkladnikiListy(Skladniki, X, Y); }

// ---- benefit entries ----

void TrekordPlac::CzyscSwiadcz(int N) { Absencje.CzyscPozycje(N); }

TdefiAbsSwiadcz TrekordPlac::DajSwiadcze(int N) const { return Absencje.Daj(N); }

void TrekordPlac::ZapiszSwiadcz(int N, const TdefiAbsSwiadcz& D) { Absencje.Zapisz(N, D); }

// The count of used entries becomes whatever the compacting of the list reports.
void TrekordPlac::ScalAbsSwiadcz() { ileAbsenc = Absencje.Scal(); }

// Same rule as DopisanoSkladnik: the next slot after the counted ones, or false with nothing
// written.
bool TrekordPlac::DopisanoSwiadcz(const TdefiAbsSwiadcz& D)
{
    const int n = IleAbsencUzytych() + 1;
    if (!TswiadczeListy::NumerOk(n))
        return false;
    Absencje.Zapisz(n, D);
    ileAbsenc = n;
    return true;
}

// The entries with code NumSw are copied into AL and their count into ile.
void TrekordPlac::AbsSwiadczTypu(int NumSw, TswiadczeListy& AL, int& ile) const
{
    ile = Absencje.WybierzKod(NumSw, AL);
}

int TrekordPlac::SwiadczZerujTyp(int NumSw) { return Absencje.ZerujKod(NumSw); }

// N receives the first empty slot when one exists.
bool TrekordPlac::JestPusteSwiadcz(int& N) const { return Absencje.PierwszaPusta(N); }

bool TrekordPlac::ZamienSwiadcze(int X, int Y) { return Absencje.Zamien(X, Y); }

// ---- the field descriptions ----

namespace {

// Field functions: each template turns a member pointer fixed at compile time into a plain
// function returning a reference to that field, so it can be stored in a description's dostep
// variant.
template <auto m>
auto& Pole(TrekordPlac& r)
{
    return r.*m;
}

// Reaches a member of one contribution line, chosen by the template argument ru.
template <TrodzajUbezp ru, auto m>
auto& PoleLinii(TrekordPlac& r)
{
    return r.Ubezpiecze[ru].*m;
}

// Reaches a member of the RstarePP part of the record.
template <auto m>
auto& PoleStare(TrekordPlac& r)
{
    return r.RstarePP.*m;
}

// Slot n of the component list; instantiated for n = 1..Rozmiar by DodajSkladniki.
template <int n>
TskladnikPlacy& Skladnik(TrekordPlac& r)
{
    return r.Skladniki[n];
}

// Slot n of the benefit list; instantiated for n = 1..Ile by DodajSwiadczenia.
template <int n>
TdefiAbsSwiadcz& Swiadczenie(TrekordPlac& r)
{
    return r.Absencje[n];
}

int& IdOsoby(TrekordPlac& r) { return r.Godnosc.IDosoby; }

using TopisyPolPlac = std::vector<TopisPolaPlac>;

// A null column gives an empty column name and kind Brak, so the field is not stored; a non-null
// column keeps the kind passed in. Callers that pass an empty name fill pole afterwards.
void Dodaj(TopisyPolPlac& w, const char* pole, TdostepPola d, const char* kolumna, TsumaPola suma,
           unsigned czysc = cz_Brak, TkolumnaPola zapis = TkolumnaPola::Zwykla)
{
    TopisPolaPlac o;
    o.pole = QString::fromLatin1(pole);
    o.dostep = d;
    o.kolumna = kolumna ? QString::fromLatin1(kolumna) : QString();
    o.zapis = kolumna ? zapis : TkolumnaPola::Brak;
    o.suma = suma;
    o.czysc = czysc;
    w.push_back(o);
}

// A contribution line. Columns a line lacks are nullptr; a line that only one
// side pays keeps its amount in the total's column and copies it to the side's.
struct TkolumnyLinii {
    // Column names for Objety, InnaPods, podstawa, PrcOsoby, WarOsoby, PrcFirmy, WarFirmy and
    // WarRazem, in that order, matching the brace lists in BudujOpisyPolPlac.
    const char* jest;
    const char* npds;
    const char* pods;
    const char* prcOs;
    const char* warOs;
    const char* prcFi;
    const char* warFi;
    const char* razem;
    const char* kopia = nullptr; // side column copying the one-sided amount
};

template <TrodzajUbezp ru>
void DodajLinie(TopisyPolPlac& w, const char* nazwa, const TkolumnyLinii& k)
{
    // Each line's field names are prefixed with Ubezpiecze[<name>]., for example
    // Ubezpiecze[ru_Emeryt].WarOsoby.
    const QString przed = QStringLiteral("Ubezpiecze[%1].").arg(QLatin1String(nazwa));
    const auto linia = [&](const char* pole, TdostepPola d, const char* kol, TsumaPola s, unsigned cz = cz_Brak) {
        Dodaj(w, "", d, kol, s, cz);
        w.back().pole = przed + QLatin1String(pole);
    };
    // Column names are compared by content; a side column equal to the total's column marks a line
    // paid by one side only.
    const auto tenSam = [&](const char* kol) { return kol && k.razem && !qstrcmp(kol, k.razem); };
    const bool jednostronna = tenSam(k.warOs) || tenSam(k.warFi);
    linia("Objety", &PoleLinii<ru, &TopisUbezp::Objety>, k.jest, TsumaPola::Lub);
    linia("InnaPods", &PoleLinii<ru, &TopisUbezp::InnaPods>, k.npds, TsumaPola::Lub, cz_InneZus12);
    linia("podstawa", &PoleLinii<ru, &TopisUbezp::podstawa>, k.pods, TsumaPola::Dodaj);
    linia("PrcOsoby", &PoleLinii<ru, &TopisUbezp::PrcOsoby>, k.prcOs, TsumaPola::Zeruj);
    linia("WarOsoby", &PoleLinii<ru, &TopisUbezp::WarOsoby>, k.warOs, TsumaPola::Dodaj);
    // The copy column goes on whichever side has a column; lines whose person side is nullptr get
    // it on the firm side.
    if (k.kopia && k.warOs)
        w.back().kopia = QString::fromLatin1(k.kopia);
    linia("PrcFirmy", &PoleLinii<ru, &TopisUbezp::PrcFirmy>, k.prcFi, TsumaPola::Zeruj);
    linia("WarFirmy", &PoleLinii<ru, &TopisUbezp::WarFirmy>, k.warFi, TsumaPola::Dodaj);
    if (k.kopia && k.warFi)
        w.back().kopia = QString::fromLatin1(k.kopia);
    linia("WarRazem", &PoleLinii<ru, &TopisUbezp::WarRazem>, k.razem, TsumaPola::Dodaj);
    // For ru_Chorob, warOs and razem are both WartChorob, so WarOsoby writes WartChorob and copies
    // it to WartChorOs, while WarRazem only reads WartChorob, which stops the column from being
    // written twice.
    if (jednostronna)
        w.back().zapis = TkolumnaPola::Odczyt;
}

// A fold expression adds one entry per slot: for n = 0 the entry is Skladniki[1] with column
// Skladnik1, and so on up to Rozmiar. The components are not summed field by field.
template <int... n>
void DodajSkladniki(TopisyPolPlac& w, std::integer_sequence<int, n...>)
{
    ((Dodaj(w, "", &Skladnik<n + 1>, "", TsumaPola::Bez),
      w.back().pole = QStringLiteral("Skladniki[%1]").arg(n + 1),
      w.back().kolumna = QStringLiteral("Skladnik%1").arg(n + 1)),
     ...);
}

// Same as DodajSkladniki for the benefit list, with names Absencje[k] and columns Absencja k.
template <int... n>
void DodajSwiadczenia(TopisyPolPlac& w, std::integer_sequence<int, n...>)
{
    ((Dodaj(w, "", &Swiadczenie<n + 1>, "", TsumaPola::Bez),
      w.back().pole = QStringLiteral("Absencje[%1]").arg(n + 1),
      w.back().kolumna = QStringLiteral("Absencja%1").arg(n + 1)),
     ...);
}

// The entries are listed in the order they are added. Each entry gives a summing rule and, through
// the cz_ flags, the clearing groups that reset the field.
TopisyPolPlac BudujOpisyPolPlac()
{
    using S = TsumaPola;
    using T = TrekordPlac;
    constexpr auto Odczyt = TkolumnaPola::Odczyt;
    constexpr auto Stary = TkolumnaPola::StaryFormat;
    TopisyPolPlac w;
    // The person id is only read from its column (kind Odczyt), never written back.
    Dodaj(w, "Godnosc.IDosoby", &IdOsoby, "IDOSOBY", S::Bez, cz_Brak, Odczyt);
    Dodaj(w, "TypPlacy", &Pole<&T::TypPlacy>, "TypPlacy", S::Bez);
    Dodaj(w, "DoRyczaltu", &Pole<&T::DoRyczaltu>, "DoRyczaltu", S::Lub, cz_Reszta);
    Dodaj(w, "ToUlgaXX", &Pole<&T::ToUlgaXX>, "OpcjaLogi", S::Lub);
    Dodaj(w, "WarPlacyStaw", &Pole<&T::WarPlacyStaw>, "WarPlacyStaw", S::Dodaj);
    Dodaj(w, "DniRobocze", &Pole<&T::DniRobocze>, "DniRobocze", S::Dodaj, cz_DniGodz);
    Dodaj(w, "GodzRobocze", &Pole<&T::GodzRobocze>, "GodzRobocze", S::Dodaj, cz_DniGodz);
    Dodaj(w, "StawWpisTak", &Pole<&T::StawWpisTak>, "StawkaWpisTAK", S::Lub, cz_Reszta);
    Dodaj(w, "StawkaDzien", &Pole<&T::StawkaDzien>, "StawkaDzien", S::Dodaj);
    Dodaj(w, "StawkaGodzi", &Pole<&T::StawkaGodzi>, "StawkaGodz", S::Dodaj);
    Dodaj(w, "Wynagrodz", &Pole<&T::Wynagrodz>, "Wynagrodz", S::Dodaj);
    Dodaj(w, "ZestawNIE", &Pole<&T::ZestawNIE>, "ZestawNIE", S::Lub, cz_Normalne);
    Dodaj(w, "KorektaTAK", &Pole<&T::KorektaTAK>, "KorektaTAK", S::Lub, cz_Normalne);
    Dodaj(w, "InnyKodZus", &Pole<&T::InnyKodZus>, "InnyKodZus", S::Lub, cz_InnyZus);
    Dodaj(w, "KodZglosz1", &Pole<&T::KodZglosz1>, "KodZglosz1", S::Tytul, cz_TytUbezp);
    Dodaj(w, "KodZglosz2", &Pole<&T::KodZglosz2>, "KodZglosz2", S::Tytul, cz_TytUbezp);
    Dodaj(w, "KodZglosz3", &Pole<&T::KodZglosz3>, "KodZglosz3", S::Tytul, cz_TytUbezp);
    // The component slots sit between KodZglosz3 and SumaSKplus in the list.
    DodajSkladniki(w, std::make_integer_sequence<int, TskladnikiListy::Rozmiar>{});
    Dodaj(w, "SumaSKplus", &Pole<&T::SumaSKplus>, "SumaSKplus", S::Dodaj);
    Dodaj(w, "SumaSKminus", &Pole<&T::SumaSKminus>, "SumaSKminus", S::Dodaj);
    Dodaj(w, "SumaSkladn", &Pole<&T::SumaSkladn>, "SumaSkladn", S::Dodaj);
    Dodaj(w, "Razem", &Pole<&T::Razem>, "Razem", S::Dodaj);
    Dodaj(w, "PodsTeoret", &Pole<&T::PodsTeoret>, "PodsTeoret", S::Dodaj);
    Dodaj(w, "RodzPPK", &Pole<&T::RodzPPK>, "RodzPPK", S::Jeden);
    Dodaj(w, "PrcPPKpdsFir", &Pole<&T::PrcPPKpdsFir>, "ProcPPKzak", S::Zeruj);
    Dodaj(w, "WarPPKpdsFir", &Pole<&T::WarPPKpdsFir>, "WartPPKzak", S::Dodaj);
    Dodaj(w, "PrcPPKpdsPan", &Pole<&T::PrcPPKpdsPan>, "ProcPPKoso", S::Zeruj);
    Dodaj(w, "WarPPKpdsPan", &Pole<&T::WarPPKpdsPan>, "WartPPKoso", S::Dodaj);
    Dodaj(w, "WartPPK", &Pole<&T::WartPPK>, "WartPPK", S::Dodaj);
    Dodaj(w, "Kod30krotn", &Pole<&T::Kod30krotn>, "Kod30krotn", S::Niepusty);
    Dodaj(w, "InnePodsUb", &Pole<&T::InnePodsUb>, "InnePodsUb", S::Lub, cz_InneZus12);
    Dodaj(w, "InneSklaUb", &Pole<&T::InneSklaUb>, "InneSklaUb", S::Lub, cz_InneZus12);
    Dodaj(w, "InnePolaUb", &Pole<&T::InnePolaUb>, "InnePolaUb", S::Bez);
    // Each contribution line adds eight entries, with the lacking columns passed as nullptr.
    DodajLinie<ru_Emeryt>(w, "ru_Emeryt", {"JestEmeryt", "NpdsEmeryt", "PodsEmeryt", "ProcEmerOs", "WartEmerOs",
                                           "ProcEmerZa", "WartEmerZa", "WartEmeryt"});
    DodajLinie<ru_Rentow>(w, "ru_Rentow", {"JestRentow", "NpdsRentow", "PodsRentow", "ProcRentOs", "WartRentOs",
                                           "ProcRentZa", "WartRentZa", "WartRentow"});
    // The ninth name is the copy column: sickness is paid by the person alone, so WarOsoby shares
    // WartChorob with the total and is copied to WartChorOs.
    DodajLinie<ru_Chorob>(w, "ru_Chorob", {"JestChorob", "NpdsChorob", "PodsChorob", "ProcChorOs", "WartChorob",
                                           nullptr, nullptr, "WartChorob", "WartChorOs"});
    DodajLinie<ru_Wypadk>(w, "ru_Wypadk", {"JestWypadk", "NpdsWypadk", "PodsWypadk", nullptr, nullptr, "ProcWypaZa",
                                           "WartWypadk", "WartWypadk", "WartWypaZa"});
    Dodaj(w, "UbOsobyERC", &Pole<&T::UbOsobyERC>, "UbOsobyERC", S::Dodaj);
    Dodaj(w, "UbZaklaERW", &Pole<&T::UbZaklaERW>, "UbZaklaERW", S::Dodaj);
    Dodaj(w, "UbSpoleczn", &Pole<&T::UbSpoleczn>, "UbSpoleczn", S::Dodaj);
    DodajLinie<ru_Zdrowo>(w, "ru_Zdrowo", {"JestZdrowo", "NpdsZdrowo", "PodsZdrowo", "ProcZdrwOs", "WartZdrowo",
                                           nullptr, nullptr, "WartZdrowo", "WartZdrwOs"});
    DodajLinie<ru_FunPra>(w, "ru_FunPra", {"JestFunPra", "NpdsFunPra", "PodsFunPra", nullptr, nullptr, "ProcFpraZa",
                                           "WartFunPra", "WartFunPra", "WartFpraZa"});
    // Here warFi equals the total's column but no copy column is given, so WarRazem becomes
    // read-only and nothing is copied.
    DodajLinie<ru_FunGwS>(w, "ru_FunGwS", {"JestFgwrSw", "NpdsFgwrSw", "PdstFgwrSw", nullptr, nullptr, "ProcFgwrSw",
                                           "WartFgwrSw", "WartFgwrSw"});
    DodajLinie<ru_FunEmP>(w, "ru_FunEmP", {"JestFunEmP", "NpdsFunEmP", "PdstFunEmP", nullptr, nullptr, "ProcFunEmP",
                                           "WartFunEmP", "WartFunEmP"});
    Dodaj(w, "UbezpOsoby", &Pole<&T::UbezpOsoby>, "UbezpOsoby", S::Dodaj);
    Dodaj(w, "UbezpFirmy", &Pole<&T::UbezpFirmy>, "UbezpFirmy", S::Dodaj);
    Dodaj(w, "UbezpRazem", &Pole<&T::UbezpRazem>, "UbezpRazem", S::Dodaj);
    Dodaj(w, "SumBezUsp", &Pole<&T::SumBezUsp>, "SumBezUsp", S::Dodaj);
    Dodaj(w, "Brutto", &Pole<&T::Brutto>, "Brutto", S::Dodaj);
    Dodaj(w, "Przychod", &Pole<&T::Przychod>, "Przychod", S::Dodaj);
    Dodaj(w, "UzyskProcent", &Pole<&T::UzyskProcent>, "UzyskProcent", S::Lub);
    Dodaj(w, "PrcUzysk", &Pole<&T::PrcUzysk>, "PrcUzysk", S::Zeruj);
    Dodaj(w, "WarUzysk", &Pole<&T::WarUzysk>, "WarUzysk", S::Dodaj);
    Dodaj(w, "Dochod", &Pole<&T::Dochod>, "Dochod", S::Dodaj);
    Dodaj(w, "DochodRound", &Pole<&T::DochodRound>, "DochodRound", S::Dodaj);
    Dodaj(w, "PrcPodatku", &Pole<&T::PrcPodatku>, "PrcPodatku", S::Zeruj);
    Dodaj(w, "WarPodatku", &Pole<&T::WarPodatku>, "WarPodatku", S::Dodaj);
    Dodaj(w, "PrzychUlgaXX", &Pole<&T::PrzychUlgaXX>, "WyplaWolne", S::Dodaj);
    Dodaj(w, "PrzychUInna", &Pole<&T::PrzychUInna>, "WyplaZapas", S::Dodaj);
    Dodaj(w, "Odliczenia", &Pole<&T::Odliczenia>, "Odliczenia", S::Dodaj);
    Dodaj(w, "USplusKCh", &Pole<&T::USplusKCh>, "USplusKCh", S::Dodaj);
    Dodaj(w, "BezOgranNFZ", &Pole<&T::BezOgranNFZ>, "NieogrNFZ", S::Lub, cz_Wyplata);
    Dodaj(w, "WpisKChTAK", &Pole<&T::WpisKChTAK>, "WpisKChTAK", S::Lub, cz_Wyplata);
    Dodaj(w, "WartoscKCh", &Pole<&T::WartoscKCh>, "WartoscKCh", S::Dodaj);
    Dodaj(w, "RstarePP.KchZpodatku", &PoleStare<&TstarePP::KchZpodatku>, "NFZzpodatku", S::Dodaj, cz_Brak, Stary);
    Dodaj(w, "RstarePP.BezRefundNFZ", &PoleStare<&TstarePP::BezRefundNFZ>, "BezRefundKch", S::Lub, cz_Brak, Stary);
    Dodaj(w, "WpisZalTak", &Pole<&T::WpisZalTak>, "WpisZalTak", S::Lub, cz_Wyplata);
    Dodaj(w, "ZalPodatku", &Pole<&T::ZalPodatku>, "ZalPodatku", S::Dodaj);
    Dodaj(w, "ZaniechAll", &Pole<&T::ZaniechAll>, "ZaniechAll", S::Lub, cz_Wyplata);
    Dodaj(w, "ZalZaniech", &Pole<&T::ZalZaniech>, "ZalZaniech", S::Dodaj, cz_Wyplata);
    Dodaj(w, "DoUrzedu", &Pole<&T::DoUrzedu>, "DoUrzedu", S::Dodaj);
    Dodaj(w, "DoWyplaty", &Pole<&T::DoWyplaty>, "DoWyplaty", S::Dodaj);
    Dodaj(w, "JakPlacic", &Pole<&T::JakPlacic>, "JakPlacic", S::Bez);
    Dodaj(w, "ProcentGP", &Pole<&T::ProcentGP>, "ProcentGP", S::Zeruj);
    Dodaj(w, "PrzelewGP", &Pole<&T::PrzelewGP>, "WartoscGP", S::Dodaj);
    DodajSwiadczenia(w, std::make_integer_sequence<int, TswiadczeListy::Ile>{});
    Dodaj(w, "ToZlece8", &Pole<&T::ToZlece8>, "Xaaa", S::Lub);
    Dodaj(w, "ToMlodyXX", &Pole<&T::ToMlodyXX>, "Xbbb", S::Lub);
    Dodaj(w, "ObnizSklaPPK", &Pole<&T::ObnizSklaPPK>, "Xccc", S::Lub);
    Dodaj(w, "ToAbsoStaz", &Pole<&T::ToAbsoStaz>, "Xddd", S::Lub);
    Dodaj(w, "RstarePP.ToUlgDlaKS", &PoleStare<&TstarePP::ToUlgDlaKS>, "Xeee", S::Lub, cz_Brak, Stary);
    Dodaj(w, "RstarePP.WpisUksTAK", &PoleStare<&TstarePP::WpisUksTAK>, "Xfff", S::Lub, cz_Brak, Stary);
    Dodaj(w, "ToPracEmer", &Pole<&T::ToPracEmer>, "Xggg", S::Lub);
    // The only field using rule Przyjmij: in a sum it takes the value of the last record added.
    Dodaj(w, "NformatWyp", &Pole<&T::NformatWyp>, "N111", S::Przyjmij, cz_Brak, TkolumnaPola::Format);
    Dodaj(w, "RodzUlgiIn", &Pole<&T::RodzUlgiIn>, "N222", S::Dodatni);
    Dodaj(w, "PrcPPKdodFir", &Pole<&T::PrcPPKdodFir>, "Fnnn", S::Zeruj);
    Dodaj(w, "WarPPKdodFir", &Pole<&T::WarPPKdodFir>, "Fooo", S::Dodaj);
    Dodaj(w, "PrcPPKdodPan", &Pole<&T::PrcPPKdodPan>, "Fppp", S::Zeruj);
    Dodaj(w, "WarPPKdodPan", &Pole<&T::WarPPKdodPan>, "Fqqq", S::Dodaj);
    Dodaj(w, "WarPPKSumFir", &Pole<&T::WarPPKSumFir>, "Frrr", S::Dodaj);
    Dodaj(w, "WarPPKSumPan", &Pole<&T::WarPPKSumPan>, "Fsss", S::Dodaj);
    Dodaj(w, "PPKimportFir", &Pole<&T::PPKimportFir>, "Fttt", S::Dodaj);
    Dodaj(w, "RstarePP.UlgaDlaKS", &PoleStare<&TstarePP::UlgaDlaKS>, "Fuuu", S::Dodaj, cz_Brak, Stary);
    // Column Fvvv serves two fields, told apart by their kinds NowyFormat and StaryZNowym.
    Dodaj(w, "UlgaEkstra", &Pole<&T::UlgaEkstra>, "Fvvv", S::Dodaj, cz_Wyplata, TkolumnaPola::NowyFormat);
    Dodaj(w, "RstarePP.PrzychUKS", &PoleStare<&TstarePP::PrzychUKS>, "Fvvv", S::Dodaj, cz_Brak,
          TkolumnaPola::StaryZNowym);
    Dodaj(w, "RstarePP.RoznZalPL2", &PoleStare<&TstarePP::RoznZalPL2>, "Fwww", S::Dodaj, cz_Brak, Stary);
    // Not stored: derived on reading, or kept for the calculation and sums only.
    Dodaj(w, "RstarePP.RealnyPrzUKS", &PoleStare<&TstarePP::RealnyPrzUKS>, nullptr, S::Dodaj);
    Dodaj(w, "GotowkaGP", &Pole<&T::GotowkaGP>, nullptr, S::Dodaj);
    Dodaj(w, "ileSkladn", &Pole<&T::ileSkladn>, nullptr, S::Dodaj);
    Dodaj(w, "ileAbsenc", &Pole<&T::ileAbsenc>, nullptr, S::Dodaj);
    Dodaj(w, "NazwaListy", &Pole<&T::NazwaListy>, nullptr, S::Bez);
    return w;
}

template <typename F>
void NaPolu(TrekordPlac& r, const TopisPolaPlac& o, F&& f)
{
    // Calls f with a reference to the field, whatever type the description's access function
    // returns.
    std::visit([&](auto dostep) { f(dostep(r)); }, o.dostep);
}

} // namespace

// The table is built on the first call and kept for the life of the program; every caller gets the
// same entries, and pointers to them stay valid.
const std::vector<TopisPolaPlac>& OpisyPolPlac()
{
    static const std::vector<TopisPolaPlac> opisy = BudujOpisyPolPlac();
    return opisy;
}

// ---- clearing ----

void TrekordPlac::Czysc()
{
    // Made anew in its place: an assignment from a new record would make,
    // move and free a second record of several kilobytes.
    static_assert(std::is_nothrow_default_constructible_v<TrekordPlac>);
    // The static_assert above guarantees that the constructor cannot throw, so the record is never
    // left destroyed between these two lines.
    this->~TrekordPlac();
    ::new (static_cast<void*>(this)) TrekordPlac();
}

// Each bit of grupy selects one clearing group; several groups can be cleared in one call.
void TrekordPlac::CzyscGrupy(unsigned grupy)
{
    // The calculation clears a group on every payment: the fields of each
    // group are listed once, and only the asked groups' lists are looked at
    // (a field of two asked groups is cleared twice, to the same value).
    static_assert(cz_DniGodz == 1u << 6, "a new group: give it a list below");
    using Tlisty = std::array<std::vector<const TopisPolaPlac*>, 7>;
    // Seven lists, one per bit 0..6, built once from the table; a field with czysc = cz bits 2 and
    // 5 lands in both lists.
    static const Tlisty poGrupach = [] {
        Tlisty w;
        for (const TopisPolaPlac& o : OpisyPolPlac())
            for (size_t g = 0; g < w.size(); ++g)
                if (o.czysc & (1u << g))
                    w[g].push_back(&o);
        return w;
    }();
    // Each field is set to a value-initialised object of its own type: 0 for numbers, false for
    // flags, an empty string, or a default component or benefit.
    for (size_t g = 0; g < poGrupach.size(); ++g)
        if (grupy & (1u << g))
            for (const TopisPolaPlac* o : poGrupach[g])
                NaPolu(*this, *o, [](auto& pole) { pole = std::remove_reference_t<decltype(pole)>{}; });
}

void TrekordPlac::CzyscTytUbezp() { CzyscGrupy(cz_TytUbezp); }

// The title group goes with InnyZus; for example (true, false, true) clears cz_Normalne and
// cz_Reszta only.
void TrekordPlac::CzyscUstawneOgolne(bool Normalne, bool InnyZus, bool reszta)
{
    CzyscGrupy((Normalne ? cz_Normalne : cz_Brak) | (InnyZus ? cz_InnyZus | cz_TytUbezp : cz_Brak)
               | (reszta ? cz_Reszta : cz_Brak));
}

void TrekordPlac::CzyscInneZus12() { CzyscGrupy(cz_InneZus12); }

void TrekordPlac::CzyscUstawneWyplata() { CzyscGrupy(cz_Wyplata); }

// A record with Scal_SKSW set is left entirely as it is; otherwise each option clears its own
// part.
void TrekordPlac::CzyscStareDane(const TopcjeLisCzyscStare& opcje, bool firmaPPK)
{
    if (Scal_SKSW)
        return;
    if (opcje.Lcs_DniGodz)
        CzyscGrupy(cz_DniGodz);
    if (opcje.Lcs_TyUbezp)
        CzyscUstawneOgolne(false, true, false);
    if (opcje.Lcs_Ogolne)
        CzyscUstawneOgolne(true, false, true);
    // Empty slots are skipped; a component is cleared when the whole table is asked for, when it
    // is a benefit and benefits are asked for, or when it describes days or hours and those are
    // asked for.
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        const TopisSkladnika& o = Skladniki[i].SKopis;
        if (o.Pusty())
            continue;
        if (opcje.Lcs_TabSkla || (opcje.Lcs_Swiadcz && o.ToSwiadczn())
            || (opcje.Lcs_Czasowe && (o.JestOpisDni() || o.JestOpisGodz())))
            CzyscSkladnik(i);
    }
    if (opcje.Lcs_OpcZusu)
        CzyscInneZus12();
    if (opcje.Lcs_Wyplata)
        CzyscUstawneWyplata();
    if (opcje.Lcs_TabSwia)
        for (int i = 1; i <= IleAbsencUzytych(); ++i)
            CzyscSwiadcz(i);
    // When both the firm and the record use PPK, a zero base rate on either side turns PPK off;
    // otherwise the four rates come from the options, and the two PPK-related flags are reset.
    if (firmaPPK && RodzPPK != 0) {
        if (opcje.Lcs_PPKpdsZak == 0 || opcje.Lcs_PPKpdsOso == 0) {
            RodzPPK = 0;
        } else {
            PrcPPKpdsFir = opcje.Lcs_PPKpdsZak;
            PrcPPKpdsPan = opcje.Lcs_PPKpdsOso;
            PrcPPKdodFir = opcje.Lcs_PPKdodZak;
            PrcPPKdodPan = opcje.Lcs_PPKdodOso;
            InnePolaUb = false;
            ObnizSklaPPK = false;
        }
    }
}

// ---- summing ----

namespace {

// The description sorted by rule once, the common rules as places in the
// record (a list total adds thousands of payments; calling a field function
// per field would cost ten times the additions).
struct TplanSumy {
    std::vector<std::ptrdiff_t> dodaj; // double fields added
    std::vector<std::ptrdiff_t> zeruj; // double fields set to 0
    std::vector<std::ptrdiff_t> lub;   // bool fields or-ed
    // Every field that is not a double to add or zero or a bool to or, or that lives outside the
    // record's own bytes; each is handled through its field function and its rule.
    std::vector<const TopisPolaPlac*> inne;
};

template <typename Typ>
Typ& W(TrekordPlac& r, std::ptrdiff_t miejsce)
{
    // Returns the field of type Typ at byte offset miejsce from the start of the record; the
    // offsets come only from PlanSumy.
    return *reinterpret_cast<Typ*>(reinterpret_cast<char*>(&r) + miejsce);
}

// Built once: the offset of each field is measured on a default record wzor as the distance from
// its start.
const TplanSumy& PlanSumy()
{
    static const TplanSumy plan = [] {
        TplanSumy p;
        TrekordPlac wzor;
        const auto miejsce = [&](auto dostep) {
            return reinterpret_cast<char*>(&dostep(wzor)) - reinterpret_cast<char*>(&wzor);
        };
        // Only a field held inside the record itself has a fixed place; one in
        // a container's own storage goes through its field function.
        const auto wRekordzie = [&](auto dostep) {
            const std::ptrdiff_t m = miejsce(dostep);
            // A field counts as held inside the record when its bytes fall within [0,
            // sizeof(TrekordPlac)].
            return m >= 0 && m + static_cast<std::ptrdiff_t>(sizeof(dostep(wzor))) <=
                                 static_cast<std::ptrdiff_t>(sizeof(TrekordPlac));
        };
        for (const TopisPolaPlac& o : OpisyPolPlac()) {
            // Only double and bool fields can take a fixed offset; fields of any other type leave
            // both pointers null and end up in inne.
            const auto* liczba = std::get_if<double& (*)(TrekordPlac&)>(&o.dostep);
            const auto* flaga = std::get_if<bool& (*)(TrekordPlac&)>(&o.dostep);
            // Fields with rule Bez, including the component and benefit slots, take no part in
            // summing.
            if (o.suma == TsumaPola::Bez)
                continue;
            if (liczba && !wRekordzie(*liczba))
                p.inne.push_back(&o);
            else if (flaga && !wRekordzie(*flaga))
                p.inne.push_back(&o);
            else if (liczba && o.suma == TsumaPola::Dodaj)
                p.dodaj.push_back(miejsce(*liczba));
            else if (liczba && o.suma == TsumaPola::Zeruj)
                p.zeruj.push_back(miejsce(*liczba));
            else if (flaga && o.suma == TsumaPola::Lub)
                p.lub.push_back(miejsce(*flaga));
            else
                p.inne.push_back(&o);
        }
        return p;
    }();
    return plan;
}

} // namespace

void TrekordPlac::DosumujRekord(const TrekordPlac& R, bool wpiszGodn)
{
    // Marks this record as a sum, so its PPKwliczaFir from then on reports prvPPKsumWliczFir.
    TOSUMAREK = true;
    if (wpiszGodn)
        Godnosc = R.Godnosc;
    // Decided before any code is copied: the title goes whole or not at all.
    const bool wezTytul = TytulUbezp().isEmpty() && R.InnyKodZus;
    TrekordPlac& zrodlo = const_cast<TrekordPlac&>(R); // only read through the field functions
    const TplanSumy& plan = PlanSumy();
    // A plain add, zero or or over each stored offset, in three passes.
    for (std::ptrdiff_t m : plan.dodaj)
        W<double>(*this, m) += W<double>(zrodlo, m);
    for (std::ptrdiff_t m : plan.zeruj)
        W<double>(*this, m) = 0;
    for (std::ptrdiff_t m : plan.lub)
        W<bool>(*this, m) = W<bool>(*this, m) || W<bool>(zrodlo, m);
    for (const TopisPolaPlac* o : plan.inne) {
        std::visit(
            [&](auto dostep) {
                auto& ja = dostep(*this);
                const auto& on = dostep(zrodlo);
                using Typ = std::remove_reference_t<decltype(ja)>;
                switch (o->suma) {
                case TsumaPola::Dodaj:
                    // Each rule acts only on the types it fits; for example Dodaj on a QString or
                    // Lub on a double does nothing.
                    if constexpr (std::is_same_v<Typ, double> || std::is_same_v<Typ, int>)
                        ja += on;
                    break;
                case TsumaPola::Lub:
                    if constexpr (std::is_same_v<Typ, bool>)
                        ja = ja || on;
                    break;
                case TsumaPola::Zeruj:
                    // Unlike the other rules, Zeruj resets the field whatever its type.
                    ja = Typ{};
                    break;
                case TsumaPola::Przyjmij:
                    ja = on;
                    break;
                case TsumaPola::Dodatni:
                    // Dodatni takes the source value only when it is above 0; Jeden only ever sets
                    // 1.
                    if constexpr (std::is_same_v<Typ, int>)
                        if (on > 0)
                            ja = on;
                    break;
                case TsumaPola::Jeden:
                    if constexpr (std::is_same_v<Typ, int>)
                        if (on == 1)
                            ja = 1;
                    break;
                case TsumaPola::Niepusty:
                    // Niepusty keeps the first non-empty value and is replaced by any later
                    // non-empty one.
                    if constexpr (std::is_same_v<Typ, QString>)
                        if (!on.isEmpty())
                            ja = on;
                    break;
                case TsumaPola::Tytul:
                    if (wezTytul)
                        ja = on;
                    break;
                case TsumaPola::Bez:
                    break;
                }
            },
            o->dostep);
    }
    // Income under another relief is added to the slot of its relief code, but only for codes
    // DobryKodZwolnienia accepts.
    if (DobryKodZwolnienia(R.RodzUlgiIn))
        Sumy_UlgInne[R.RodzUlgiIn] += R.PrzychUInna;
    // When R is itself a sum, this adds its gathered total, so sums of sums add up.
    prvPPKsumWliczFir += R.PPKwliczaFir();
}

// Returns a new record built as the sum of this one alone; fields with rule Zeruj, such as
// percentages, come out 0.
TrekordPlac TrekordPlac::TraktujJakoSume(bool wpiszGodn) const
{
    TrekordPlac suma;
    suma.Czysc();
    suma.DosumujRekord(*this, wpiszGodn);
    return suma;
}

// The per-component sums are set up from katalog on first use; after that each call adds R's
// components, its benefit totals and R's list year-month, counted once however many records share
// it.
void TrekordPlac::DosumujEkstra(const TrekordPlac& R, bool DatySW, const TkatalogSkladnikow& katalog)
{
    if (!SumySklaPla.FstanInic)
        SumySklaPla.Inicjuj(katalog);
    for (int i = 1; i <= R.IleSkladnUzytych(); ++i)
        SumySklaPla.Dopisz(R.Skladniki[i]);
    double s = 0;
    R.WyszukajSumujASW(DatySW, s, SumyAbsSwia);
    RazemAbsSwia += s;
    const int rm = R.RokMiesLis();
    if (std::find(aUnikalneRM.begin(), aUnikalneRM.end(), rm) == aUnikalneRM.end())
        aUnikalneRM.push_back(rm);
}

void TrekordPlac::GenerujEkstra(const TkatalogSkladnikow& katalog)
{
    // The record is added to itself through a copy, so the source that is read is a separate
    // object from the sums being written.
    const TrekordPlac ja = *this;
    DosumujEkstra(ja, false, katalog);
}

// SumaWar is reset to 0 and then grows with each entry, but SumyASW is only added to, so it keeps
// what earlier calls put in.
void TrekordPlac::WyszukajSumujASW(bool DajDaty, double& SumaWar, TsumyASW& SumyASW) const
{
    SumaWar = 0;
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        TdefiAbsSwiadcz def;
        // Components that map to a benefit are counted first, then the benefit entries whose
        // definition passes DefiOk.
        if (Skladniki[i].SwiadczZus(def))
            SumyASW.dopisz(def, DajDaty, SumaWar);
    }
    for (int i = 1; i <= IleAbsencUzytych(); ++i) {
        const TdefiAbsSwiadcz& d = Absencje[i];
        if (d.DefiOk())
            SumyASW.dopisz(d, DajDaty, SumaWar);
    }
}

// ---- schemes ----

namespace {
// Sets the coverage flag and both rates of one contribution line; the base and amounts are left as
// they are.
void UstawLinie(TopisUbezp& l, bool objety, double prcOsoby, double prcFirmy)
{
    l.Objety = objety;
    l.PrcOsoby = prcOsoby;
    l.PrcFirmy = prcFirmy;
}
} // namespace

// The groups being rewritten are cleared first. A line whose side has no rate in the scheme keeps
// that side's current rate, as sickness keeps PrcFirmy, and pension and disability are covered
// only when the firm's rate is above 0.
void TrekordPlac::WstawSchematPlacy13(const TschematPlacowy& SP, double PrcWypadk)
{
    CzyscUstawneOgolne(true, false, false);
    CzyscInneZus12();
    CzyscUstawneWyplata();
    UstawLinie(Ubezpiecze[ru_Emeryt], SP.spSklaEmerZa > 0, SP.spSklaEmerOs, SP.spSklaEmerZa);
    UstawLinie(Ubezpiecze[ru_Rentow], SP.spSklaRentZa > 0, SP.spSklaRentOs, SP.spSklaRentZa);
    UstawLinie(Ubezpiecze[ru_Chorob], SP.spSklaChorob > 0, SP.spSklaChorob, Ubezpiecze[ru_Chorob].PrcFirmy);
    UstawLinie(Ubezpiecze[ru_Wypadk], SP.spJestWypadk, Ubezpiecze[ru_Wypadk].PrcOsoby,
               SP.spJestWypadk ? PrcWypadk : 0);
    UstawLinie(Ubezpiecze[ru_Zdrowo], SP.spSklaZdrowo > 0, SP.spSklaZdrowo, Ubezpiecze[ru_Zdrowo].PrcFirmy);
    UstawLinie(Ubezpiecze[ru_FunPra], SP.spFunduPracy > 0, Ubezpiecze[ru_FunPra].PrcOsoby, SP.spFunduPracy);
    UstawLinie(Ubezpiecze[ru_FunGwS], SP.spFunduGwaSw > 0, Ubezpiecze[ru_FunGwS].PrcOsoby, SP.spFunduGwaSw);
    UstawLinie(Ubezpiecze[ru_FunEmP], SP.spFunduEmPom > 0, Ubezpiecze[ru_FunEmP].PrcOsoby, SP.spFunduEmPom);

    PrcUzysk = SP.spProcKuzysk;
    WarUzysk = SP.spKosztUzysk;
    PrcPodatku = SP.spPrcPodatku;
    Odliczenia = SP.spOdliPodatk;
    // Under relief XX or another valid relief code, the costs and deductions from the scheme are
    // dropped.
    if (ToUlgaXX || DobryKodZwolnienia(RodzUlgiIn)) {
        PrcUzysk = 0;
        WarUzysk = 0;
        Odliczenia = 0;
    }

    // PPK is on when the four scheme rates add up to anything but 0; for example 0 + 0 + 2 + 0
    // gives 1.
    RodzPPK = (SP.spProcPPKzak + SP.spDodaPPKzak + SP.spProcPPKoso + SP.spDodaPPKoso == 0) ? 0 : 1;
    PrcPPKpdsFir = SP.spProcPPKzak;
    PrcPPKdodFir = SP.spDodaPPKzak;
    PrcPPKpdsPan = SP.spProcPPKoso;
    PrcPPKdodPan = SP.spDodaPPKoso;
    InnePolaUb = false;
    ObnizSklaPPK = false;
}

// Only pension, disability and health can be covered here; the person pays no pension or
// disability share.
void TrekordPlac::WstawSchematPlacy4(const TschematPlacowy& SP, bool SpoTak, double SpoWar, double SpoPrc,
                                     bool ZdrTak, double ZdrPodstawa)
{
    CzyscUstawneOgolne(true, false, false);
    CzyscInneZus12();
    CzyscUstawneWyplata();
    UstawLinie(Ubezpiecze[ru_Emeryt], SpoTak, 0, SpoTak ? SP.spSklaEmerZa : 0);
    UstawLinie(Ubezpiecze[ru_Rentow], SpoTak, 0, SpoTak ? SP.spSklaRentZa : 0);
    UstawLinie(Ubezpiecze[ru_Chorob], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_Wypadk], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_Zdrowo], ZdrTak, ZdrTak ? SP.spSklaZdrowo : 0, Ubezpiecze[ru_Zdrowo].PrcFirmy);
    UstawLinie(Ubezpiecze[ru_FunPra], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_FunGwS], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_FunEmP], false, 0, 0);
    if (SpoTak) {
        // Pension and disability share one base made by ZaokraglijProcentDo2 from SpoPrc and
        // SpoWar.
        const double pods = static_cast<double>(ZaokraglijProcentDo2(SpoPrc, SpoWar));
        InnePodsUb = true;
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
            Ubezpiecze[ru].InnaPods = true;
            Ubezpiecze[ru].podstawa = pods;
        }
    }
    // Health gets the base passed in, as given, with no rounding.
    if (ZdrTak) {
        InnePodsUb = true;
        Ubezpiecze[ru_Zdrowo].InnaPods = true;
        Ubezpiecze[ru_Zdrowo].podstawa = ZdrPodstawa;
    }
    PrcUzysk = 0;
    WarUzysk = 0;
    PrcPodatku = 0;
    Odliczenia = 0;
    RodzPPK = 0;
}

// Only pension and disability are covered. With SpoPrc at 100 their base stays as it is; otherwise
// it is SpoPrc percent of certain benefit components.
void TrekordPlac::WstawSchematPlacy5(const TschematPlacowy& SP, double SpoPrc, bool& Err)
{
    CzyscUstawneOgolne(true, false, false);
    CzyscInneZus12();
    CzyscUstawneWyplata();
    UstawLinie(Ubezpiecze[ru_Emeryt], true, 0, SP.spSklaEmerZa);
    UstawLinie(Ubezpiecze[ru_Rentow], true, 0, SP.spSklaRentZa);
    for (TrodzajUbezp ru : {ru_Chorob, ru_Wypadk, ru_Zdrowo, ru_FunPra, ru_FunGwS, ru_FunEmP})
        UstawLinie(Ubezpiecze[ru], false, 0, 0);
    Err = false;
    if (SpoPrc != 100) {
        Extended s = 0;
        for (int i = 1; i <= IleSkladnUzytych(); ++i) {
            const TskladnikPlacy& sk = Skladniki[i];
            TdefiAbsSwiadcz def;
            // Counted are non-empty components that go to the social base and are maternity-type
            // benefits.
            if (!sk.SKopis.Pusty() && sk.SKopis.SKdoUbSpol() && sk.SKopis.ToSwiadczn(def) && def.InZasMacierz())
                s += sk.SKzloty;
        }
        if (s == 0) {
            // With no such components, Err reports it and the base fields stay as the clearing
            // left them.
            Err = true;
        } else {
            const double pods = static_cast<double>(ZaokraglijProcentDo2(SpoPrc, s));
            InnePodsUb = true;
            for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
                Ubezpiecze[ru].InnaPods = true;
                Ubezpiecze[ru].podstawa = pods;
            }
        }
    }
    PrcUzysk = 0;
    WarUzysk = 0;
    PrcPodatku = SP.spPrcPodatku;
    Odliczenia = SP.spOdliPodatk;
    RodzPPK = 0;
}

void TrekordPlac::WstawDGplacoweHarmon(bool DniTak, bool GodzTak, int Msc, const TharmonCP& H)
{
    // Nothing changes unless the schedule has been worked out.
    if (!H.Wykonano)
        return;
    TharmonCP h = H; // the counts keep their last result in the schedule
    // Days and hours are taken separately; a flag left false keeps the record's current count.
    if (DniTak)
        DniRobocze = h.DniPracy(PracaKazda, Msc, 0);
    if (GodzTak)
        GodzRobocze = h.GodPracy(PracaKazda, Msc, 0);
}
