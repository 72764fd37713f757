// The gross-to-net calculation of a payment: two rule sets side by side, the
// rules up to 2021 (ZERO, format 0) and the rules from July 2022 (DRUGI,
// format 2).
#include "domain/PakLiczSk.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciUstawowe.h"

#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>

const char* const KomunikatFormatu1 =
    "!Tej wypłaty nie można przeliczyć.|"
    "Wypłata została obliczona według zasad obowiązujących od stycznia do czerwca 2022 r.,|"
    "a program nie ma już tego wariantu obliczeń. Przeliczenie według obecnych zasad|"
    "zmieniłoby podatek, składkę zdrowotną i kwotę do wypłaty.";

namespace {

const char* const KomunikatListy2022 =
    "!Tej wypłaty nie można obliczyć.|"
    "Lista płac jest z okresu od stycznia do czerwca 2022 r., a program nie ma już|"
    "wariantu obliczeń według zasad obowiązujących w tym okresie.";

// The values of the rules up to 2021 as they stood in their last period: the
// health limit of later payments compares with the tax those rules give.
struct Twartosci2021 {
    double kosztyStandard, kosztyPodwyzsz, kosztyUmowy, odliczenie, stawka;
};

const Twartosci2021& Wartosci2021()
{
    static const Twartosci2021 w{KosztyStandardowe.NaOkres(RMkoncaFormatu0),
                                 KosztyPodwyzszone.NaOkres(RMkoncaFormatu0),
                                 KosztyUmowProcent.NaOkres(RMkoncaFormatu0),
                                 KwotaZmniejszajaca.NaOkres(RMkoncaFormatu0), StawkaPodatku.NaOkres(RMkoncaFormatu0)};
    return w;
}

double D(Extended x) { return static_cast<double>(x); }

// Below zero, zero; as ZaokraglijNieujemne does after its rounding.
double Nieujemna(double x) { return x < 0 ? 0.0 : x; }

// Today's rate and costs as the 2021 ones; any other value stays.
double StawkaWedlug2021(double prc)
{
    return RowneDo001(prc, StawkaPodatku.Ostatnia()) ? Wartosci2021().stawka : prc;
}

double KosztyWedlug2021(double koszty, const TparametryPlac& P)
{
    if (RowneDo0005(koszty, P.KosztUzys1))
        return Wartosci2021().kosztyStandard;
    if (RowneDo0005(koszty, P.KosztUzys2))
        return Wartosci2021().kosztyPodwyzsz;
    return koszty;
}

// An amount is today's when it is the law's last or the firm's own parameter.
bool Dzisiejsza(double kwota, const TszeregUstawowy& s, double wlasna)
{
    return RowneDo0005(kwota, s.Ostatnia()) || (wlasna > 0 && RowneDo0005(kwota, wlasna));
}

// Today's value becomes the list period's when the law of that period had
// another; a period under today's law keeps it (and so the firm's own).
double WedlugOkresu(double w, bool dzisiejsza, const TszeregUstawowy& s, int rm)
{
    if (!dzisiejsza)
        return w;
    const TwartoscUstawowa* okres = s.WpisOkresu(rm);
    return okres && okres != &s.Wpisy().back() ? okres->wartosc : w;
}

// The first list period whose rate, relief and costs are all today's: from it
// on a payment keeps its values, with no look-up.
int PierwszyOkresDzis()
{
    static const int rm = [] {
        int pierwszy = 0;
        for (const TszeregUstawowy* s : {&StawkaPodatku, &KwotaZmniejszajaca, &KosztyStandardowe, &KosztyPodwyzszone}) {
            const TdzienUstawy& od = s->Wpisy().back().od;
            pierwszy = std::max(pierwszy, IndeksMiesiaca(od.rok, od.miesiac) + (od.dzien > 1 ? 1 : 0));
        }
        return pierwszy;
    }();
    return rm;
}

// A payment made from today's pay scheme carries today's rate, relief and
// costs; on a list of a period whose law had other values they give way to
// that period's (a list of December 2021: 17 %, 43.76). Nothing marks a value
// as typed, so a value other than today's is the clerk's and stays: today's
// values are never right for such a period.
void WartosciOkresuListy(TrekordPlac& r, int rm, const TparametryPlac& P)
{
    if (rm >= PierwszyOkresDzis())
        return;
    r.PrcPodatku =
        WedlugOkresu(r.PrcPodatku, RowneDo001(r.PrcPodatku, StawkaPodatku.Ostatnia()), StawkaPodatku, rm);
    r.Odliczenia = WedlugOkresu(r.Odliczenia, Dzisiejsza(r.Odliczenia, KwotaZmniejszajaca, P.Odliczenia),
                                KwotaZmniejszajaca, rm);
    if (Zaokraglij(2, r.PrcUzysk) > 0)
        return;
    if (Dzisiejsza(r.WarUzysk, KosztyStandardowe, P.KosztUzys1))
        r.WarUzysk = WedlugOkresu(r.WarUzysk, true, KosztyStandardowe, rm);
    else
        r.WarUzysk = WedlugOkresu(r.WarUzysk, Dzisiejsza(r.WarUzysk, KosztyPodwyzszone, P.KosztUzys2),
                                  KosztyPodwyzszone, rm);
}

// The part of the social-insurance base that is taxable income outside the
// exemption: components entering income and the social base but not the
// exempt income. The base pay is always exempt when an exemption applies.
double SpolecznaOpodatkowana(const TskladnikiListy& sl)
{
    Extended suma = 0;
    for (int i = 1; i <= TskladnikiListy::Rozmiar; ++i) {
        const TopisSkladnika& o = sl[i].SKopis;
        if (o.Pusty() || o.MetBruNet())
            continue;
        if (o.SKdoPrzych() && o.SKdoUbSpol() && !o.SKdoUlgiXX())
            suma += sl[i].ZeZnakiem();
    }
    return D(suma);
}

// Derived rate: amount per unit to 5 places, 0 with no units.
double Stawka(Extended kwota, double jednostki)
{
    return jednostki > 0 ? D(Zaokraglij(5, kwota / static_cast<Extended>(jednostki))) : 0.0;
}

// The employer's PPK counted as income: an imported amount replaces the
// computed one, and a negative import counts as none.
double PPKfirmyWPrzychodzie(const TrekordPlac& r)
{
    if (r.PPKimportFir < 0)
        return 0;
    return r.PPKimportFir > 0 ? r.PPKimportFir : r.WarPPKSumFir;
}

// Taxable income outside the health base: the employer's PPK and the signed
// components that enter income but not the health base.
double PrzychodPozaZdrowotna(const TskladnikiListy& sl, double ppkFirmy)
{
    Extended suma = ppkFirmy;
    for (int i = 1; i <= TskladnikiListy::Rozmiar; ++i) {
        const TskladnikPlacy& s = sl[i];
        const TopisSkladnika& o = s.SKopis;
        if (s.SKzloty == 0 || !o.SKdoPrzych() || o.SKdoUzdrow())
            continue;
        if (o.Pusty() || !o.MetodaOK() || o.MetBruNet())
            continue;
        suma += s.ZeZnakiem();
    }
    return D(suma);
}

} // namespace

// ---- format choice ----

void TrekordPlac::WYLICZ_REKORD(TustawFmtKalk UstawFmw, const TparametryPlac& P, bool firmaPPK)
{
    auto resetA = [this] {
        NformatWyp = FormatWypZero;
        RstarePP.ZerujPolaJEDEN();
        RodzUlgiIn = 0;
        PrzychUInna = 0;
        ToPracEmer = false;
        UlgaEkstra = 0;
    };
    auto resetB = [this, &resetA] {
        resetA();
        ToUlgaXX = false;
        ZestawNIE = true;
        KorektaTAK = false;
        WpisKChTAK = false;
        WpisZalTak = false;
        ZaniechAll = false;
        ZalZaniech = 0;
        UlgaEkstra = 0;
    };
    auto resetC = [this] {
        NformatWyp = FormatWypDrugi;
        RstarePP.ZerujPolaZERO();
        RstarePP.ZerujPolaJEDEN();
    };

    switch (UstawFmw) {
    case UstawFmwREF0:
        resetB();
        WYLICZ_REK_ZERO(P, firmaPPK);
        return;
    case UstawFmwAktual: {
        const int format = DobryFormatWyp(NformatWyp);
        // No rule set exists any more for January-June 2022: recalculating such a
        // payment by today's rules would silently change its tax and net pay.
        if (format == FormatWypJeden)
            WymagajKomunikat(false, QString::fromUtf8(KomunikatFormatu1));
        // Every payment of a list up to December 2021, a new one included, is
        // calculated by the rules of its time. A reference payment by the old
        // rules keeps them on any list: its marker is stored with it, the
        // in-memory list of old-format lists is not.
        const int rm = RokMiesLis();
        const bool listaDo2021 = rm > 0 && rm <= RMkoncaFormatu0;
        if (listaDo2021 || (format == FormatWypZero && (ZestawNIE || ListaStaregoFormatu(NazwaListy)))) {
            if (listaDo2021)
                WartosciOkresuListy(*this, rm, P);
            resetA();
            WYLICZ_REK_ZERO(P, firmaPPK);
            return;
        }
        // Today's rules would be wrong for a list of January-June 2022.
        if (rm > RMkoncaFormatu0 && rm <= RMkoncaFormatu1)
            WymagajKomunikat(false, QString::fromUtf8(KomunikatListy2022));
        resetC();
        if (rm > 0)
            WartosciOkresuListy(*this, rm, P);
        WYLICZ_REK_DRUGI(P, firmaPPK);
        return;
    }
    case UstawFmwDRUGI:
    case UstawFmwOstatn:
    default:
        resetC();
        WYLICZ_REK_DRUGI(P, firmaPPK);
        return;
    }
}

void TrekordPlac::WYLICZ_REK_ZERO(const TparametryPlac& P, bool firmaPPK) { WYLICZ_WSPOLNIE(true, P, firmaPPK); }

void TrekordPlac::WYLICZ_REK_DRUGI(const TparametryPlac& P, bool firmaPPK) { WYLICZ_WSPOLNIE(false, P, firmaPPK); }

// ---- the tax chain and the 2021 parameters ----
// Written once for the payment and for the light working copy of the 2021
// comparison, which holds only the fields the chain reads and writes.

namespace {

template <typename T>
void Lancuch(T& r, double s, bool zUlgaEkstra)
{
    r.Przychod = ZaokraglijDo2DNieujemne(s);
    if (r.UzyskProcent)
        r.WarUzysk = ZaokraglijProcentDo2D(r.PrcUzysk, r.Przychod);
    if (zUlgaEkstra)
        r.Dochod = Nieujemna(ZaokraglijSumeDo2D(r.Przychod, -r.WarUzysk, -r.UlgaEkstra));
    else
        r.Dochod = ZaokraglijSumeDo2DNieujemne(r.Przychod, -r.WarUzysk);
    r.DochodRound = ZaokraglijDo0D(r.Dochod);
    r.WarPodatku = ZaokraglijProcentDo2D(r.PrcPodatku, r.DochodRound);
    r.USplusKCh = ZaokraglijSumeDo2DNieujemne(r.WarPodatku, -r.Odliczenia);
}

// The tax chain on the health base: the advance the 2021 rules would take
// from the same pay. It also taxes the income the health base leaves out
// (the employer's PPK, components outside the health base), as those rules did.
template <typename T>
void PodatPrzychZdr(T& r, double pozaZdrowotna)
{
    Extended s = static_cast<Extended>(r.ROBO_POZDRO) + pozaZdrowotna;
    if (!r.PotencRyczalt())
        s -= r.UbOsobyERC;
    Lancuch(r, D(s), false);
}

template <typename T>
void ParamXXXstare(T& r)
{
    r.WarUzysk = 0;
    r.Odliczenia = 0;
    if (TypPlacyPracowniczy(r.TypPlacy)) {
        r.WarUzysk = Wartosci2021().kosztyStandard;
        r.Odliczenia = Wartosci2021().odliczenie;
    }
}

template <typename T>
void UstawKoszty2021(T& r, const TparametryPlac& P)
{
    r.WarUzysk = r.UzyskProcent ? 0 : KosztyWedlug2021(r.WarUzysk, P);
}

template <typename T>
void SugerujKoszty2021(T& r)
{
    r.WarUzysk = 0;
    if (r.UzyskProcent)
        return;
    if (TypPlacyPracowniczy(r.TypPlacy)) {
        r.WarUzysk = Wartosci2021().kosztyStandard;
    } else if (r.TypPlacy == tp_Umowna && r.ToZlece8) {
        r.PrcUzysk = Wartosci2021().kosztyUmowy;
        r.UzyskProcent = true;
    }
}

template <typename T>
void UstawPodatek2021(T& r)
{
    if (r.Odliczenia != 0)
        r.Odliczenia = Wartosci2021().odliczenie;
    r.PrcPodatku = StawkaWedlug2021(r.PrcPodatku);
}

template <typename T>
void SugerujPodatek2021(T& r)
{
    r.Odliczenia = TypPlacyPracowniczy(r.TypPlacy) ? Wartosci2021().odliczenie : 0;
    r.PrcPodatku = StawkaWedlug2021(r.PrcPodatku);
}

// The working copy L of the comparison.
struct TkopiaPorownania {
    // read
    double ROBO_POZDRO, UbOsobyERC;
    bool potencRyczalt;
    TtypPlacy TypPlacy;
    bool ToZlece8;
    double UlgaEkstra;
    // read and changed
    bool UzyskProcent;
    double PrcUzysk, WarUzysk, PrcPodatku, Odliczenia;
    // written
    double Przychod = 0, Dochod = 0, DochodRound = 0, WarPodatku = 0, USplusKCh = 0;

    explicit TkopiaPorownania(const TrekordPlac& r)
        : ROBO_POZDRO(r.ROBO_POZDRO), UbOsobyERC(r.UbOsobyERC), potencRyczalt(r.PotencRyczalt()),
          TypPlacy(r.TypPlacy), ToZlece8(r.ToZlece8), UlgaEkstra(r.UlgaEkstra), UzyskProcent(r.UzyskProcent),
          PrcUzysk(r.PrcUzysk), WarUzysk(r.WarUzysk), PrcPodatku(r.PrcPodatku), Odliczenia(r.Odliczenia),
          Przychod(r.Przychod), Dochod(r.Dochod), DochodRound(r.DochodRound), WarPodatku(r.WarPodatku),
          USplusKCh(r.USplusKCh)
    {
    }
    bool PotencRyczalt() const { return potencRyczalt; }
};

} // namespace

namespace {

// Start amount of the tax chain when part of the income is exempt: the taxable
// income less the employee's social contributions that fall on it. They fall
// on it in the proportion of its part of the social-insurance base to the
// whole base: a benefit that bears no contributions, or the employer's PPK,
// takes none of them. A fully exempt payment deducts nothing.
double PodstawaZwolnionej(const TrekordPlac& r, double zwolniony, double spolOpodatk)
{
    const Extended opodatk = MaksExt(static_cast<Extended>(r.PodsTeoret) - static_cast<Extended>(zwolniony), 0);
    const Extended spol = r.PodSpolecz;
    Extended skladki = 0;
    if (!r.PotencRyczalt() && opodatk > 0 && spol > 0 && spolOpodatk > 0) {
        const Extended udzial = std::min(static_cast<Extended>(spolOpodatk), spol) / spol;
        skladki = ZaokraglijDo2Nieujemne(static_cast<Extended>(r.UbOsobyERC) * udzial);
    }
    return D(opodatk - skladki);
}

} // namespace

void TrekordPlac::PODAT_PRZYCH_ZDR()
{
    PodatPrzychZdr(*this, PrzychodPozaZdrowotna(Skladniki, PPKfirmyWPrzychodzie(*this)));
}
void TrekordPlac::SugerujParamXXXstare() { ParamXXXstare(*this); }
void TrekordPlac::UstawRodzKuzysk2021(const TparametryPlac& P) { UstawKoszty2021(*this, P); }
void TrekordPlac::SugerujRodzKuzysk2021() { SugerujKoszty2021(*this); }
void TrekordPlac::UstawParPodatku2021() { UstawPodatek2021(*this); }
void TrekordPlac::SugerujParPodatku2021() { SugerujPodatek2021(*this); }

bool TrekordPlac::OdpisNfzTak() const { return !PotencRyczalt() && !RstarePP.BezRefundNFZ; }

double TrekordPlac::OdpisNfz775() const
{
    // The part of the rules up to 2021, whatever the payment's period.
    static const double procent = OdliczenieZdrowotnej.NaOkres(RMkoncaFormatu0);
    return D(ZaokraglijProcentNieujemne(2, procent, Ubezpiecze[ru_Zdrowo].podstawa));
}

double TrekordPlac::OdpisNfzWartosc(double odp775) const
{
    if (!OdpisNfzTak())
        return 0;
    return MinDouble(MinDouble(USplusKCh, odp775), WartoscKCh);
}

// ---- contributions ----

namespace {

// The payer's contributions and all contributions of the payment, from its lines.
void SumujUbezpieczeniaFirmy(TrekordPlac& r)
{
    const TubezpOsoby& u = r.Ubezpiecze;
    r.UbezpFirmy = D(static_cast<Extended>(r.UbZaklaERW) + u[ru_FunPra].WarFirmy + u[ru_FunGwS].WarFirmy
                     + u[ru_FunEmP].WarFirmy);
    r.UbezpRazem = D(static_cast<Extended>(r.UbezpOsoby) + r.UbezpFirmy);
}

// FGŚP's base is the pension and disability base: a title without that
// insurance bears none, whatever rate its scheme keeps, nor does a person
// freed by age. A typed base or amount is the clerk's, as the Labour Fund's is.
bool FunduszGwarantowanyWyplaty(const TrekordPlac& r)
{
    const TubezpOsoby& u = r.Ubezpiecze;
    if (!u[ru_FunGwS].Objety)
        return false;
    if (SkladkaWpisana(r, ru_FunGwS))
        return true;
    return (u[ru_Emeryt].Objety || u[ru_Rentow].Objety) && !FunduszeZwolnioneWiekiem(r);
}

} // namespace

void TrekordPlac::Licz_Ubezp_ZUS(double Pspole, double Pzdrow, double Pfprac, double PfgwSw, double PfemPo,
                                 const TstaleRoczne& stale)
{
    TubezpOsoby& u = Ubezpiecze; // computed in place
    std::array<double, IleRodzajowUbezp> wpisane{};
    for (int i = 0; i < IleRodzajowUbezp; ++i)
        wpisane[static_cast<size_t>(i)] = u.linie[static_cast<size_t>(i)].podstawa;

    const double spol = ZaokraglijDo2DNieujemne(Pspole);
    u[ru_Emeryt].podstawa = spol;
    u[ru_Rentow].podstawa = spol;
    u[ru_Chorob].podstawa = spol;
    u[ru_Wypadk].podstawa = spol;
    u[ru_Zdrowo].podstawa = ZaokraglijDo2DNieujemne(Pzdrow);
    u[ru_FunPra].podstawa = ZaokraglijDo2DNieujemne(Pfprac);
    u[ru_FunGwS].podstawa = ZaokraglijDo2DNieujemne(PfgwSw);
    u[ru_FunEmP].podstawa = ZaokraglijDo2DNieujemne(PfemPo);

    if (!InnePodsUb)
        for (auto& l : u.linie)
            l.InnaPods = false;

    for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow, ru_Chorob, ru_Wypadk, ru_FunPra, ru_FunGwS, ru_FunEmP})
        u[ru].WyliczZaokraglona(wpisane[ru], InneSklaUb);
    if (!FunduszPracyWyplaty(*this, stale))
        u[ru_FunPra].WarOsoby = u[ru_FunPra].WarFirmy = u[ru_FunPra].WarRazem = 0;
    if (!FunduszGwarantowanyWyplaty(*this))
        u[ru_FunGwS].WarOsoby = u[ru_FunGwS].WarFirmy = u[ru_FunGwS].WarRazem = 0;

    UbOsobyERC = D(static_cast<Extended>(u[ru_Emeryt].WarOsoby) + u[ru_Rentow].WarOsoby + u[ru_Chorob].WarOsoby);
    UbZaklaERW = D(static_cast<Extended>(u[ru_Emeryt].WarFirmy) + u[ru_Rentow].WarFirmy + u[ru_Wypadk].WarFirmy);
    UbSpoleczn = D(static_cast<Extended>(UbOsobyERC) + UbZaklaERW);

    u[ru_Zdrowo].podstawa = ZaokraglijSumeDo2DNieujemne(u[ru_Zdrowo].podstawa, -UbOsobyERC);
    // Rounded again: the difference above is not a double, and its rounding
    // may leave a value that a second rounding moves to the grosz.
    u[ru_Zdrowo].Wylicz(ru_Zdrowo, wpisane[ru_Zdrowo], InneSklaUb);

    UbezpOsoby = D(static_cast<Extended>(UbOsobyERC) + u[ru_Zdrowo].WarOsoby);
    SumujUbezpieczeniaFirmy(*this);
}

void TrekordPlac::Licz_Skladki_PPK(double& ppk_FP, bool firmaPPK)
{
    if (!firmaPPK || RodzPPK != 1) {
        RodzPPK = 0;
        PrcPPKpdsFir = PrcPPKpdsPan = PrcPPKdodFir = PrcPPKdodPan = 0;
        WarPPKpdsFir = WarPPKpdsPan = WarPPKdodFir = WarPPKdodPan = 0;
        WarPPKSumFir = WarPPKSumPan = WartPPK = 0;
        PPKimportFir = 0;
        InnePolaUb = false;
        ObnizSklaPPK = false;
        ppk_FP = 0;
        return;
    }
    PodSpolecz = ZaokraglijDo2DNieujemne(PodSpolecz);
    PrcPPKpdsFir = StawkaDo2Nieujemna(PrcPPKpdsFir);
    PrcPPKpdsPan = StawkaDo2Nieujemna(PrcPPKpdsPan);
    PrcPPKdodFir = StawkaDo2Nieujemna(PrcPPKdodFir);
    PrcPPKdodPan = StawkaDo2Nieujemna(PrcPPKdodPan);
    auto kwota = [this](double wpisana, double procent) {
        return InnePolaUb ? ZaokraglijDo2DNieujemne(wpisana) : ZaokraglijProcentDo2DNieujemne(procent, PodSpolecz);
    };
    WarPPKpdsFir = kwota(WarPPKpdsFir, PrcPPKpdsFir);
    WarPPKdodFir = kwota(WarPPKdodFir, PrcPPKdodFir);
    WarPPKpdsPan = kwota(WarPPKpdsPan, PrcPPKpdsPan);
    WarPPKdodPan = kwota(WarPPKdodPan, PrcPPKdodPan);
    WarPPKSumFir = ZaokraglijSumeDo2DNieujemne(WarPPKpdsFir, WarPPKdodFir);
    WarPPKSumPan = ZaokraglijSumeDo2DNieujemne(WarPPKpdsPan, WarPPKdodPan);
    WartPPK = ZaokraglijSumeDo2DNieujemne(WarPPKSumFir, WarPPKSumPan);
    PPKimportFir = ZaokraglijDo2D(PPKimportFir);
    ppk_FP = PPKfirmyWPrzychodzie(*this);
}

// ---- the calculation ----
// The steps of one run, in their order. Both rule sets share them; `zero`
// marks the rules up to 2021.

namespace {

// Flags that exclude each other are settled; returns whether another PIT
// exemption applies (current rules only).
bool UzgodnijZnaczniki(TrekordPlac& r, bool zero)
{
    r.ToZlece8 = r.ToZlece8 && r.TypPlacy == tp_Umowna;
    r.DoRyczaltu = r.DoRyczaltu && r.PotencRyczalt();
    r.ToAbsoStaz = r.ToAbsoStaz && TypPlacyPracowniczy(r.TypPlacy) && !r.ToZlece8 && !r.DoRyczaltu;
    r.ToUlgaXX = r.ToUlgaXX && !r.DoRyczaltu;
    r.ToMlodyXX = r.ToMlodyXX && !r.DoRyczaltu && !r.ToUlgaXX;
    bool inna = false;
    if (!zero) {
        r.RodzUlgiIn = PoprawKodZwolnienia(r.RodzUlgiIn);
        if (r.DoRyczaltu || r.ToUlgaXX || r.ToMlodyXX)
            r.RodzUlgiIn = 0;
        inna = r.RodzUlgiIn != 0;
        r.ROBO_BEZULG = !(r.ToUlgaXX || inna);
        if (r.DoRyczaltu || r.ToAbsoStaz || r.ToUlgaXX || r.ToMlodyXX || inna)
            r.ToPracEmer = false;
    }
    return inna;
}

// Base pay from the pay type, with the day and hour rates derived from it.
void LiczWynagrodzenieZasadnicze(TrekordPlac& r)
{
    r.WarPlacyStaw = ZaokraglijDo2D(r.WarPlacyStaw);
    if (r.DniRobocze < 0.01)
        r.DniRobocze = 0;
    if (r.GodzRobocze < 0.01)
        r.GodzRobocze = 0;
    Extended wynagr = 0;
    switch (r.TypPlacy) {
    case tp_Dniowkowa:
        r.StawkaDzien = r.WarPlacyStaw;
        wynagr = static_cast<Extended>(r.StawkaDzien) * r.DniRobocze;
        if (!r.StawWpisTak)
            r.StawkaGodzi = Stawka(wynagr, r.GodzRobocze);
        r.Wynagrodz = ZaokraglijIloczynDo2D(r.StawkaDzien, r.DniRobocze);
        break;
    case tp_Godzinowa:
        r.StawkaGodzi = r.WarPlacyStaw;
        wynagr = static_cast<Extended>(r.StawkaGodzi) * r.GodzRobocze;
        if (!r.StawWpisTak)
            r.StawkaDzien = Stawka(wynagr, r.DniRobocze);
        r.Wynagrodz = ZaokraglijIloczynDo2D(r.StawkaGodzi, r.GodzRobocze);
        break;
    default:
        wynagr = r.WarPlacyStaw;
        if (!r.StawWpisTak) {
            r.StawkaDzien = Stawka(wynagr, r.DniRobocze);
            r.StawkaGodzi = Stawka(wynagr, r.GodzRobocze);
        }
        r.Wynagrodz = ZaokraglijDo2D(r.WarPlacyStaw);
        break;
    }
}

// Whether a slot is, bit for bit, as TskladnikPlacy::Czysc leaves it: an
// empty slot mostly is, and reading it costs less than clearing it again.
// Every field Czysc empties is read here.
bool SlotWyczyszczony(const TskladnikPlacy& s)
{
    const TopisSkladnika& o = s.SKopis;
    // Without branches: the bits of every field are gathered, then tested once.
    auto bity = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    auto tekst = [](const QString& t) { return static_cast<std::uint64_t>(!t.isNull()); };
    std::uint64_t cos = static_cast<std::uint64_t>(s.zz_DoUlgiXX) | static_cast<std::uint64_t>(o.SKminus)
                        | static_cast<std::uint32_t>(o.SKident) | static_cast<std::uint32_t>(o.SKkodZus)
                        | static_cast<std::uint64_t>(o.SKmetoda) | bity(o.SKwparam) | bity(s.SKzloty);
    for (bool b : o.SKlogika)
        cos |= static_cast<std::uint64_t>(b);
    for (int k = 1; k <= 4; ++k)
        cos |= bity(s.SKodczyt[k]);
    cos |= tekst(o.SKsymbol) | tekst(o.SKnazwa) | tekst(o.SKczytaj) | tekst(o.SKdialog) | tekst(o.SKproces)
           | tekst(s.SKpoczCh) | tekst(s.SKstopCh) | tekst(s.SKdniRobo) | tekst(s.SKwolne2z) | tekst(s.SKvacacik);
    return cos == 0;
}

// Components except the percentages of gross and net.
void LiczSkladnikiStandardowe(TrekordPlac& r, TPakLiczSk& pak)
{
    for (int i = 1; i <= TskladnikiListy::Rozmiar; ++i) {
        TskladnikPlacy& s = r.Skladniki[i];
        // The first test of Pusty, taken here without a call.
        const bool pusty = (s.SKopis.SKsymbol.isEmpty() && s.SKopis.SKnazwa.isEmpty()) || s.SKopis.Pusty();
        if (pusty && !SlotWyczyszczony(s))
            s.Czysc();
    }
    pak.Inicjuj(r.Skladniki, r.Wynagrodz, r.StawkaDzien, r.StawkaGodzi);
    pak.LiczStandard();
}

// Bases, PPK and contributions; returns the employer's PPK counted as
// income.
double LiczSkladkiIPPK(TrekordPlac& r, const TPakLiczSk& pak, bool firmaPPK, const TstaleRoczne& stale)
{
    r.PodSpolecz = D(static_cast<Extended>(r.Wynagrodz) + pak.poSpolec);
    double fp = 0;
    r.Licz_Skladki_PPK(fp, firmaPPK);
    const Extended W = r.Wynagrodz;
    r.Licz_Ubezp_ZUS(r.PodSpolecz, D(W + pak.poZdrowo), D(W + pak.poFpracy), D(W + pak.poFGwaSw),
                     D(W + pak.poFemPom), stale);
    return fp;
}

// Income before insurance and the exempt income. The rules up to 2021
// fix the under-26 income now; the current rules return the exempt addition
// to the base pay, which becomes exempt income with the gross.
Extended UstalPrzychody(TrekordPlac& r, const TPakLiczSk& pak, double fp, bool zero)
{
    const Extended W = r.Wynagrodz;
    r.ROBO_POZDRO = D(W + pak.poZdrowo);
    r.PodsTeoret = Nieujemna(ZaokraglijSumeDo2D(r.Wynagrodz, pak.suPrzych, fp));
    if (!zero)
        return static_cast<Extended>(pak.suUlgaXX) + fp;
    r.PrzychUlgaXX = 0;
    if (r.ToUlgaXX)
        r.PrzychUlgaXX = Nieujemna(ZaokraglijSumeDo2D(r.Wynagrodz, pak.suUlgaXX, fp));
    return 0;
}

// Typed costs, relief, rate and deduction are brought to their places.
void ZaokraglijParametryWpisane(TrekordPlac& r, bool zero)
{
    r.PrcUzysk = StawkaDo2(r.PrcUzysk);
    r.UzyskProcent = r.PrcUzysk > 0;
    r.WarUzysk = ZaokraglijDo2DNieujemne(r.WarUzysk);
    if (!zero)
        r.UlgaEkstra = ZaokraglijDo2D(r.UlgaEkstra);
    r.PrcPodatku = StawkaDo2(r.PrcPodatku);
    r.Odliczenia = ZaokraglijDo2DNieujemne(r.Odliczenia);
    if (!zero)
        r.ZalZaniech = ZaokraglijDo2D(r.ZalZaniech);
}

// Manual correction: the typed results are only rounded.
void ZaokraglijWynikiKorekty(TrekordPlac& r, bool zero, double odp)
{
    r.Brutto = ZaokraglijDo2D(r.Brutto);
    r.Przychod = ZaokraglijDo2D(r.Przychod);
    if (!zero) {
        r.PrzychUlgaXX = ZaokraglijDo2D(r.PrzychUlgaXX);
        r.PrzychUInna = ZaokraglijDo2D(r.PrzychUInna);
    }
    r.Dochod = ZaokraglijDo2D(r.Dochod);
    r.DochodRound = ZaokraglijDo2D(r.DochodRound);
    r.WarPodatku = ZaokraglijDo2D(r.WarPodatku);
    r.USplusKCh = ZaokraglijDo2D(r.USplusKCh);
    r.WartoscKCh = ZaokraglijDo2D(r.WartoscKCh);
    r.ZalPodatku = ZaokraglijDo2D(r.ZalPodatku);
    if (zero)
        r.ZalZaniech = ZaokraglijDo2D(r.ZalZaniech);
    r.DoUrzedu = ZaokraglijDo2D(r.DoUrzedu);
    r.DoWyplaty = ZaokraglijDo2D(r.DoWyplaty);
    if (zero)
        r.RstarePP.KchZpodatku = r.OdpisNfzWartosc(odp);
}

// Gross and, by the current rules, the exempt income (kept unrounded).
void UstalBruttoIZwolnione(TrekordPlac& r, const TPakLiczSk& pak, Extended zwolnionyDodatek, bool inna, bool zero)
{
    const Extended W = r.Wynagrodz;
    r.Brutto = D(W + pak.suBrutto);
    if (zero)
        return;
    r.PrzychUlgaXX = 0;
    r.PrzychUInna = 0;
    if (r.ToUlgaXX)
        r.PrzychUlgaXX = D(W + zwolnionyDodatek);
    else if (inna)
        r.PrzychUInna = D(W + zwolnionyDodatek);
}

double SkladkiDoOdliczenia(const TrekordPlac& r) { return r.PotencRyczalt() ? 0.0 : r.UbOsobyERC; }

// Tax, health contribution and its deductible part by the rules up to 2021.
void LiczPodatekIZdrowotna2021(TrekordPlac& r, const TPakLiczSk& pak, double fp, double odp, const TparametryPlac& P)
{
    // The working copy of the comparison, made only when it is needed:
    // nothing it reads changes before its use.
    std::optional<TkopiaPorownania> L;
    if (r.ToUlgaXX) {
        L.emplace(r);
        ParamXXXstare(*L);
        PodatPrzychZdr(*L, PrzychodPozaZdrowotna(pak.aSklaLis, fp));
        r.USplusKCh = L->USplusKCh;
    } else {
        Lancuch(r, D(static_cast<Extended>(r.PodsTeoret) - SkladkiDoOdliczenia(r)), false);
    }
    if (!r.WpisKChTAK) {
        r.WartoscKCh = ZaokraglijDo2DNieujemne(r.Ubezpiecze[ru_Zdrowo].WarOsoby);
        if (P.KCHdoPodatku && r.WartoscKCh > 0 && !r.BezOgranNFZ && !r.PotencRyczalt()) {
            if (!r.ToUlgaXX) {
                L.emplace(r);
                PodatPrzychZdr(*L, PrzychodPozaZdrowotna(pak.aSklaLis, fp));
            }
            r.WartoscKCh = MinDouble(L->USplusKCh, r.WartoscKCh);
        }
    }
    r.WartoscKCh = ZaokraglijDo2DNieujemne(r.WartoscKCh);
    r.RstarePP.KchZpodatku = r.OdpisNfzWartosc(odp);
    if (r.ToUlgaXX)
        Lancuch(r, PodstawaZwolnionej(r, r.PrzychUlgaXX, SpolecznaOpodatkowana(pak.aSklaLis)), false);
    if (!r.WpisZalTak) {
        Extended zal = r.USplusKCh;
        if (!r.ToUlgaXX && r.OdpisNfzTak())
            zal -= r.RstarePP.KchZpodatku;
        r.ZalPodatku = D(zal);
    }
    r.ZalPodatku = ZaokraglijDo2DNieujemne(r.ZalPodatku);
    if (r.ZaniechAll) {
        r.ZalZaniech = r.ZalPodatku;
        r.DoUrzedu = 0;
    } else {
        r.ZalZaniech = ZaokraglijDo2DNieujemne(r.ZalZaniech);
        r.DoUrzedu = ZaokraglijSumeDo0DNieujemne(r.ZalPodatku, -r.ZalZaniech);
    }
}

// Tax and health contribution by the rules from July 2022: the health
// contribution is not deductible, but may be limited to the tax the same pay
// would have borne by the 2021 parameters.
void LiczPodatekIZdrowotnaOd2022(TrekordPlac& r, const TPakLiczSk& pak, double fp, const TparametryPlac& P)
{
    const bool limit = !r.WpisKChTAK && !r.BezOgranNFZ && !r.PotencRyczalt() && P.KCHdoPodatku;
    if (!r.WpisKChTAK)
        r.WartoscKCh = r.Ubezpiecze[ru_Zdrowo].WarOsoby;
    r.WartoscKCh = ZaokraglijDo2DNieujemne(r.WartoscKCh);
    if (r.ROBO_BEZULG) {
        if (limit && r.WartoscKCh > 0) {
            TkopiaPorownania L(r);
            UstawKoszty2021(L, P);
            UstawPodatek2021(L);
            PodatPrzychZdr(L, PrzychodPozaZdrowotna(pak.aSklaLis, fp));
            r.WartoscKCh = ZaokraglijDo2DNieujemne(MinDouble(L.USplusKCh, r.WartoscKCh));
        }
        Lancuch(r, D(static_cast<Extended>(r.PodsTeoret) - SkladkiDoOdliczenia(r)), true);
    } else {
        if (limit && r.WartoscKCh > 0) {
            TkopiaPorownania L(r);
            SugerujKoszty2021(L);
            SugerujPodatek2021(L);
            PodatPrzychZdr(L, PrzychodPozaZdrowotna(pak.aSklaLis, fp));
            r.WartoscKCh = ZaokraglijDo2DNieujemne(MinDouble(L.USplusKCh, r.WartoscKCh));
        }
        Lancuch(r,
                PodstawaZwolnionej(r, r.ToUlgaXX ? r.PrzychUlgaXX : r.PrzychUInna,
                                   SpolecznaOpodatkowana(pak.aSklaLis)),
                true);
    }
    if (!r.WpisZalTak)
        r.ZalPodatku = r.USplusKCh;
    r.ZalPodatku = ZaokraglijDo2DNieujemne(r.ZalPodatku);
    // A typed abandoned part below zero would raise the tax office's
    // amount above the advance.
    if (r.ZaniechAll)
        r.ZalZaniech = r.ZalPodatku;
    else
        r.ZalZaniech = ZaokraglijDo2DNieujemne(r.ZalZaniech);
    r.DoUrzedu = ZaokraglijSumeDo0DNieujemne(r.ZalPodatku, -r.ZalZaniech);
}

// Percentages of gross and net, totals, net pay and its split.
void ZakonczWyplate(TrekordPlac& r, TPakLiczSk& pak)
{
    pak.LiczMetodaBN(r.Brutto, D(static_cast<Extended>(r.Brutto) - r.ZalPodatku));
    r.Skladniki = std::move(pak.aSklaLis);
    r.SumaSKplus = pak.suDodatn;
    r.SumaSKminus = pak.suUjemne;
    r.SumaSkladn = pak.suSkladn;
    r.Razem = D(static_cast<Extended>(r.Wynagrodz) + r.SumaSkladn);
    r.SumBezUsp = ZaokraglijSumeDo2DNieujemne(r.Razem, -r.UbOsobyERC);
    if (!r.KorektaTAK)
        r.DoWyplaty =
            ZaokraglijSumeDo2D(r.SumBezUsp, -r.DoUrzedu, -r.WartoscKCh, -pak.suNatura, -r.WarPPKSumPan);
    r.JakPlacic = PodzialWyplaty(r.ProcentGP, r.PrzelewGP, r.DoWyplaty);
    r.GotowkaGP = ZaokraglijSumeDo2D(r.DoWyplaty, -r.PrzelewGP);
}

} // namespace

void TrekordPlac::WYLICZ_WSPOLNIE(bool zero, const TparametryPlac& P, bool firmaPPK)
{
    const bool inna = UzgodnijZnaczniki(*this, zero);
    LiczWynagrodzenieZasadnicze(*this);
    // The insurance title is kept only when typed in.
    if (!InnyKodZus)
        CzyscTytUbezp();
    TPakLiczSk pak;
    LiczSkladnikiStandardowe(*this, pak);
    const double fp = LiczSkladkiIPPK(*this, pak, firmaPPK, P.StaleRoczne);
    const Extended zwolnionyDodatek = UstalPrzychody(*this, pak, fp, zero);
    ZaokraglijParametryWpisane(*this, zero);
    const double odp = zero ? OdpisNfz775() : 0.0;
    if (KorektaTAK) {
        ZaokraglijWynikiKorekty(*this, zero, odp);
    } else {
        UstalBruttoIZwolnione(*this, pak, zwolnionyDodatek, inna, zero);
        if (zero)
            LiczPodatekIZdrowotna2021(*this, pak, fp, odp, P);
        else
            LiczPodatekIZdrowotnaOd2022(*this, pak, fp, P);
    }
    ZakonczWyplate(*this, pak);
}

// ---- Labour Fund and FGŚP ----

bool FunduszeZwolnioneWiekiem(const TrekordPlac& r)
{
    return r.UrodzonyOsoby != 0 && FunduszeZwolnioneWiekiem(r.UrodzonyOsoby, r.KobietaOsoby, r.RokMiesLis());
}

bool SkladkaWpisana(const TrekordPlac& r, TrodzajUbezp ru)
{
    const TopisUbezp& l = r.Ubezpiecze[ru];
    if (!l.Objety)
        return false;
    // A typed base, or a typed amount (no rate: the amount is kept as typed).
    return (r.InnePodsUb && l.InnaPods) || (r.InneSklaUb && l.PrcFirmy < 0.005);
}

double PodstawaFunduszuPracy(const TrekordPlac& r)
{
    const TubezpOsoby& u = r.Ubezpiecze;
    if (!u[ru_FunPra].Objety || !(u[ru_Emeryt].Objety || u[ru_Rentow].Objety))
        return 0;
    return u[ru_FunPra].podstawa;
}

bool FunduszPracyWpisany(const TrekordPlac& r) { return SkladkaWpisana(r, ru_FunPra); }

bool FunduszPracyWyplaty(const TrekordPlac& r, const TstaleRoczne& stale)
{
    if (!r.Ubezpiecze[ru_FunPra].Objety)
        return false;
    if (FunduszPracyWpisany(r))
        return true;
    return !FunduszeZwolnioneWiekiem(r) && FunduszPracyNalezny(stale, r.RokMiesLis(), PodstawaFunduszuPracy(r));
}

double FunduszPracyNaleznyOsoby(const TrekordPlac& r)
{
    const TopisUbezp& fp = r.Ubezpiecze[ru_FunPra];
    if (!FunduszPracyWpisany(r) && FunduszeZwolnioneWiekiem(r))
        return 0;
    if (fp.WarFirmy != 0 || PodstawaFunduszuPracy(r) <= 0)
        return fp.WarFirmy;
    TopisUbezp kopia = fp;
    kopia.InnaPods = false;
    kopia.WyliczZaokraglona(kopia.podstawa, false);
    return kopia.WarFirmy;
}

double UbezpFirmyZFunduszami(const TrekordPlac& r, double fp, double fgsp)
{
    const TubezpOsoby& u = r.Ubezpiecze;
    if (u[ru_FunPra].WarFirmy == fp && u[ru_FunGwS].WarFirmy == fgsp)
        return r.UbezpFirmy;
    return D(static_cast<Extended>(r.UbZaklaERW) + fp + fgsp + u[ru_FunEmP].WarFirmy);
}

void UstawFunduszeFirmy(TrekordPlac& r, double fp, double fgsp)
{
    TubezpOsoby& u = r.Ubezpiecze;
    if (u[ru_FunPra].WarFirmy == fp && u[ru_FunGwS].WarFirmy == fgsp)
        return;
    for (const auto& [ru, kwota] : {std::pair{ru_FunPra, fp}, std::pair{ru_FunGwS, fgsp}}) {
        TopisUbezp& l = u[ru];
        l.WarFirmy = kwota;
        l.WarRazem = l.WarOsoby + l.WarFirmy;
    }
    SumujUbezpieczeniaFirmy(r);
}

// ---- contribution blocks of reports ----

namespace {

bool LiniaFunduszu(TrodzajUbezp ru) { return ru == ru_FunPra || ru == ru_FunGwS || ru == ru_FunEmP; }

} // namespace

bool LiczonaWBloku(const TrekordPlac& r, TrodzajUbezp ru)
{
    const TopisUbezp& l = r.Ubezpiecze[ru];
    return l.Objety && (!LiniaFunduszu(ru) || l.WarFirmy != 0);
}

double PodstawaWBloku(const TrekordPlac& r, TrodzajUbezp ru)
{
    return LiniaFunduszu(ru) && !LiczonaWBloku(r, ru) ? 0 : r.Ubezpiecze[ru].podstawa;
}
