// The gross-to-net calculation of a payment: two rule sets side by side, the
// rules up to 2021 (ZERO, format 0) and the rules from July 2022 (DRUGI,
// format 2).
#include "domain/PakLiczSk.h"
#include "domain/RekordPlac.h"

#include "domain/WartosciFirmy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>
#include <optional>

const char* const KomunikatFormatu1 =
    "!Tej wypłaty nie można przeliczyć.|"
    "Wypłata została obliczona według zasad obowiązujących od stycznia do czerwca 2022 r.,|"
    "a program nie ma już tego wariantu obliczeń. Przeliczenie według obecnych zasad|"
    "zmieniłoby podatek, składkę zdrowotną i kwotę do wypłaty.";

namespace {

// Fixed values of the 2021 comparison.
constexpr double Koszty2021Standard = 250.00;
constexpr double Koszty2021Podwyzsz = 300.00;
constexpr double Koszty2021Umowy = 20;
constexpr double Odliczenie2021 = 43.76;
constexpr double Stawka2021 = 17;

double D(Extended x) { return static_cast<double>(x); }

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

} // namespace

// ---- format choice ----

void TrekordPlac::WYLICZ_REKORD(TustawFmtKalk UstawFmw)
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
        WYLICZ_REK_ZERO();
        return;
    case UstawFmwAktual: {
        const int format = DobryFormatWyp(NformatWyp);
        // No rule set exists any more for January-June 2022: recalculating such a
        // payment by today's rules would silently change its tax and net pay.
        if (format == FormatWypJeden)
            WymagajKomunikat(false, QString::fromUtf8(KomunikatFormatu1));
        // A payment of a list up to December 2021 keeps the old rules whatever
        // happened in this run; the in-memory list covers reference payments
        // imported into later lists.
        const int rm = RokMiesLis();
        if (format == FormatWypZero
            && ((rm > 0 && rm <= RMkoncaFormatu0) || ListaStaregoFormatu(NazwaListy))) {
            resetA();
            WYLICZ_REK_ZERO();
        } else {
            resetC();
            WYLICZ_REK_DRUGI();
        }
        return;
    }
    case UstawFmwDRUGI:
    case UstawFmwOstatn:
    default:
        resetC();
        WYLICZ_REK_DRUGI();
        return;
    }
}

void TrekordPlac::WYLICZ_REK_ZERO() { WYLICZ_WSPOLNIE(true); }

void TrekordPlac::WYLICZ_REK_DRUGI() { WYLICZ_WSPOLNIE(false); }

// ---- the tax chain and the 2021 parameters ----
// Written once for the payment and for the light working copy of the 2021
// comparison, which holds only the fields the chain reads and writes.

namespace {

template <typename T>
void Lancuch(T& r, double s, bool zUlgaEkstra)
{
    r.Przychod = D(ZaokraglijDo2Nieujemne(s));
    if (r.UzyskProcent)
        r.WarUzysk = D(ZaokraglijProcentDo2(r.PrcUzysk, r.Przychod));
    Extended dochod = static_cast<Extended>(r.Przychod) - static_cast<Extended>(r.WarUzysk);
    if (zUlgaEkstra)
        dochod -= static_cast<Extended>(r.UlgaEkstra);
    r.Dochod = D(ZaokraglijDo2Nieujemne(dochod));
    r.DochodRound = D(Zaokraglij(0, r.Dochod));
    r.WarPodatku = D(ZaokraglijProcentDo2(r.PrcPodatku, r.DochodRound));
    r.USplusKCh =
        D(ZaokraglijDo2Nieujemne(static_cast<Extended>(r.WarPodatku) - static_cast<Extended>(r.Odliczenia)));
}

template <typename T>
void PodatPrzychZdr(T& r)
{
    Extended s = r.ROBO_POZDRO;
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
        r.WarUzysk = Koszty2021Standard;
        r.Odliczenia = Odliczenie2021;
    }
}

template <typename T>
void UstawKoszty2021(T& r)
{
    if (r.UzyskProcent) {
        r.WarUzysk = 0;
        return;
    }
    if (RowneDo0005(r.WarUzysk, ParametryPlac.KosztUzys1))
        r.WarUzysk = Koszty2021Standard;
    else if (RowneDo0005(r.WarUzysk, ParametryPlac.KosztUzys2))
        r.WarUzysk = Koszty2021Podwyzsz;
}

template <typename T>
void SugerujKoszty2021(T& r)
{
    r.WarUzysk = 0;
    if (r.UzyskProcent)
        return;
    if (TypPlacyPracowniczy(r.TypPlacy)) {
        r.WarUzysk = Koszty2021Standard;
    } else if (r.TypPlacy == tp_Umowna && r.ToZlece8) {
        r.PrcUzysk = Koszty2021Umowy;
        r.UzyskProcent = true;
    }
}

template <typename T>
void UstawPodatek2021(T& r)
{
    if (r.Odliczenia != 0)
        r.Odliczenia = Odliczenie2021;
    if (RowneDo001(r.PrcPodatku, 12))
        r.PrcPodatku = Stawka2021;
}

template <typename T>
void SugerujPodatek2021(T& r)
{
    r.Odliczenia = TypPlacyPracowniczy(r.TypPlacy) ? Odliczenie2021 : 0;
    if (RowneDo001(r.PrcPodatku, 12))
        r.PrcPodatku = Stawka2021;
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

void TrekordPlac::LanPodatku(double s, bool zUlgaEkstra) { Lancuch(*this, s, zUlgaEkstra); }

// Start amount of the tax chain when part of the income is exempt: the taxable
// income less the employee's social contributions that fall on it. They fall
// on it in the proportion of its part of the social-insurance base to the
// whole base: a benefit that bears no contributions, or the employer's PPK,
// takes none of them. A fully exempt payment deducts nothing.
double TrekordPlac::PodstawaZwolnionej(double zwolniony, double spolOpodatk) const
{
    const Extended opodatk = MaksExt(static_cast<Extended>(PodsTeoret) - static_cast<Extended>(zwolniony), 0);
    const Extended spol = PodSpolecz;
    Extended skladki = 0;
    if (!PotencRyczalt() && opodatk > 0 && spol > 0 && spolOpodatk > 0) {
        const Extended udzial = std::min(static_cast<Extended>(spolOpodatk), spol) / spol;
        skladki = ZaokraglijDo2Nieujemne(static_cast<Extended>(UbOsobyERC) * udzial);
    }
    return D(opodatk - skladki);
}

void TrekordPlac::PODAT_PRZYCH_ZDR() { PodatPrzychZdr(*this); }
void TrekordPlac::SugerujParamXXXstare() { ParamXXXstare(*this); }
void TrekordPlac::UstawRodzKuzysk2021() { UstawKoszty2021(*this); }
void TrekordPlac::SugerujRodzKuzysk2021() { SugerujKoszty2021(*this); }
void TrekordPlac::UstawParPodatku2021() { UstawPodatek2021(*this); }
void TrekordPlac::SugerujParPodatku2021() { SugerujPodatek2021(*this); }

bool TrekordPlac::OdpisNfzTak() const { return !PotencRyczalt() && !RstarePP.BezRefundNFZ; }

double TrekordPlac::OdpisNfz775() const
{
    return D(ZaokraglijProcentNieujemne(2, 7.75, Ubezpiecze[ru_Zdrowo].podstawa));
}

double TrekordPlac::OdpisNfzWartosc(double odp775) const
{
    if (!OdpisNfzTak())
        return 0;
    return MinDouble(MinDouble(USplusKCh, odp775), WartoscKCh);
}

// ---- contributions ----

void TrekordPlac::Licz_Ubezp_ZUS(double Pspole, double Pzdrow, double Pfprac, double PfgwSw, double PfemPo)
{
    TubezpOsoby u = Ubezpiecze;
    std::array<double, IleRodzajowUbezp> wpisane{};
    for (int i = 0; i < IleRodzajowUbezp; ++i)
        wpisane[static_cast<size_t>(i)] = u.linie[static_cast<size_t>(i)].podstawa;

    const double spol = D(ZaokraglijNieujemne(2, Pspole));
    u[ru_Emeryt].podstawa = spol;
    u[ru_Rentow].podstawa = spol;
    u[ru_Chorob].podstawa = spol;
    u[ru_Wypadk].podstawa = spol;
    u[ru_Zdrowo].podstawa = D(ZaokraglijNieujemne(2, Pzdrow));
    u[ru_FunPra].podstawa = D(ZaokraglijNieujemne(2, Pfprac));
    u[ru_FunGwS].podstawa = D(ZaokraglijNieujemne(2, PfgwSw));
    u[ru_FunEmP].podstawa = D(ZaokraglijNieujemne(2, PfemPo));

    if (!InnePodsUb)
        for (auto& l : u.linie)
            l.InnaPods = false;

    for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow, ru_Chorob, ru_Wypadk, ru_FunPra, ru_FunGwS, ru_FunEmP})
        u[ru].Wylicz(ru, wpisane[ru], InneSklaUb);

    UbOsobyERC = D(static_cast<Extended>(u[ru_Emeryt].WarOsoby) + u[ru_Rentow].WarOsoby + u[ru_Chorob].WarOsoby);
    UbZaklaERW = D(static_cast<Extended>(u[ru_Emeryt].WarFirmy) + u[ru_Rentow].WarFirmy + u[ru_Wypadk].WarFirmy);
    UbSpoleczn = D(static_cast<Extended>(UbOsobyERC) + UbZaklaERW);

    u[ru_Zdrowo].podstawa =
        D(ZaokraglijNieujemne(2, static_cast<Extended>(u[ru_Zdrowo].podstawa) - static_cast<Extended>(UbOsobyERC)));
    u[ru_Zdrowo].Wylicz(ru_Zdrowo, wpisane[ru_Zdrowo], InneSklaUb);

    UbezpOsoby = D(static_cast<Extended>(UbOsobyERC) + u[ru_Zdrowo].WarOsoby);
    UbezpFirmy = D(static_cast<Extended>(UbZaklaERW) + u[ru_FunPra].WarFirmy + u[ru_FunGwS].WarFirmy
                   + u[ru_FunEmP].WarFirmy);
    UbezpRazem = D(static_cast<Extended>(UbezpOsoby) + UbezpFirmy);
    Ubezpiecze = u;
}

void TrekordPlac::Licz_Skladki_PPK(double& ppk_FP)
{
    if (!FirmaUczestniczyPPK() || RodzPPK != 1) {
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
    PodSpolecz = D(ZaokraglijDo2Nieujemne(PodSpolecz));
    PrcPPKpdsFir = D(ZaokraglijNieujemne(2, PrcPPKpdsFir));
    PrcPPKpdsPan = D(ZaokraglijNieujemne(2, PrcPPKpdsPan));
    PrcPPKdodFir = D(ZaokraglijNieujemne(2, PrcPPKdodFir));
    PrcPPKdodPan = D(ZaokraglijNieujemne(2, PrcPPKdodPan));
    auto kwota = [this](double wpisana, double procent) {
        return InnePolaUb ? D(ZaokraglijDo2Nieujemne(wpisana)) : D(ZaokraglijProcentDo2Nieujemne(procent, PodSpolecz));
    };
    WarPPKpdsFir = kwota(WarPPKpdsFir, PrcPPKpdsFir);
    WarPPKdodFir = kwota(WarPPKdodFir, PrcPPKdodFir);
    WarPPKpdsPan = kwota(WarPPKpdsPan, PrcPPKpdsPan);
    WarPPKdodPan = kwota(WarPPKdodPan, PrcPPKdodPan);
    WarPPKSumFir = D(ZaokraglijDo2Nieujemne(static_cast<Extended>(WarPPKpdsFir) + WarPPKdodFir));
    WarPPKSumPan = D(ZaokraglijDo2Nieujemne(static_cast<Extended>(WarPPKpdsPan) + WarPPKdodPan));
    WartPPK = D(ZaokraglijDo2Nieujemne(static_cast<Extended>(WarPPKSumFir) + WarPPKSumPan));
    PPKimportFir = D(ZaokraglijDo2(PPKimportFir));
    if (PPKimportFir < 0)
        ppk_FP = 0;
    else if (PPKimportFir > 0)
        ppk_FP = PPKimportFir;
    else
        ppk_FP = WarPPKSumFir;
}

// ---- the calculation ----

void TrekordPlac::WYLICZ_WSPOLNIE(bool zero)
{
    // 1. Flags.
    ToZlece8 = ToZlece8 && TypPlacy == tp_Umowna;
    DoRyczaltu = DoRyczaltu && PotencRyczalt();
    ToAbsoStaz = ToAbsoStaz && TypPlacyPracowniczy(TypPlacy) && !ToZlece8 && !DoRyczaltu;
    ToUlgaXX = ToUlgaXX && !DoRyczaltu;
    ToMlodyXX = ToMlodyXX && !DoRyczaltu && !ToUlgaXX;
    bool inna = false;
    if (!zero) {
        RodzUlgiIn = PoprawKodZwolnienia(RodzUlgiIn);
        if (DoRyczaltu || ToUlgaXX || ToMlodyXX)
            RodzUlgiIn = 0;
        inna = RodzUlgiIn != 0;
        ROBO_BEZULG = !(ToUlgaXX || inna);
        if (DoRyczaltu || ToAbsoStaz || ToUlgaXX || ToMlodyXX || inna)
            ToPracEmer = false;
    }

    // 2. Base pay.
    WarPlacyStaw = D(ZaokraglijDo2(WarPlacyStaw));
    if (DniRobocze < 0.01)
        DniRobocze = 0;
    if (GodzRobocze < 0.01)
        GodzRobocze = 0;
    Extended wynagr = 0;
    switch (TypPlacy) {
    case tp_Dniowkowa:
        StawkaDzien = WarPlacyStaw;
        wynagr = static_cast<Extended>(StawkaDzien) * DniRobocze;
        if (!StawWpisTak)
            StawkaGodzi = Stawka(wynagr, GodzRobocze);
        break;
    case tp_Godzinowa:
        StawkaGodzi = WarPlacyStaw;
        wynagr = static_cast<Extended>(StawkaGodzi) * GodzRobocze;
        if (!StawWpisTak)
            StawkaDzien = Stawka(wynagr, DniRobocze);
        break;
    default:
        wynagr = WarPlacyStaw;
        if (!StawWpisTak) {
            StawkaDzien = Stawka(wynagr, DniRobocze);
            StawkaGodzi = Stawka(wynagr, GodzRobocze);
        }
        break;
    }
    Wynagrodz = D(ZaokraglijDo2(wynagr));

    // 3. Insurance title.
    if (!InnyKodZus)
        CzyscTytUbezp();

    // 4. Components except the percentages of gross and net.
    for (int i = 1; i <= TskladnikiListy::Rozmiar; ++i)
        if (Skladniki[i].SKopis.Pusty())
            Skladniki[i].Czysc();
    TPakLiczSk pak;
    pak.Inicjuj(Skladniki, Wynagrodz, StawkaDzien, StawkaGodzi);
    pak.LiczStandard();

    // 5.-7. Bases, PPK, contributions.
    PodSpolecz = D(static_cast<Extended>(Wynagrodz) + pak.poSpolec);
    double fp = 0;
    Licz_Skladki_PPK(fp);
    const Extended W = Wynagrodz;
    Licz_Ubezp_ZUS(PodSpolecz, D(W + pak.poZdrowo), D(W + pak.poFpracy), D(W + pak.poFGwaSw), D(W + pak.poFemPom));

    // 8. Income before insurance.
    ROBO_POZDRO = D(W + pak.poZdrowo);
    PodsTeoret = D(ZaokraglijDo2Nieujemne(W + pak.suPrzych + fp));

    // 9. Exempt income.
    Extended x = 0;
    if (zero) {
        PrzychUlgaXX = 0;
        if (ToUlgaXX)
            PrzychUlgaXX = D(ZaokraglijDo2Nieujemne(W + pak.suUlgaXX + fp));
    } else {
        x = static_cast<Extended>(pak.suUlgaXX) + fp;
    }

    // 10. Typed parameters.
    double odp = 0;
    if (zero)
        odp = OdpisNfz775();
    PrcUzysk = D(Zaokraglij(2, PrcUzysk));
    UzyskProcent = PrcUzysk > 0;
    WarUzysk = D(ZaokraglijDo2Nieujemne(WarUzysk));
    if (!zero)
        UlgaEkstra = D(ZaokraglijDo2(UlgaEkstra));
    PrcPodatku = D(Zaokraglij(2, PrcPodatku));
    Odliczenia = D(ZaokraglijDo2Nieujemne(Odliczenia));
    if (!zero)
        ZalZaniech = D(ZaokraglijDo2(ZalZaniech));

    if (KorektaTAK) {
        // 11. Manual correction: the typed results are only rounded.
        Brutto = D(ZaokraglijDo2(Brutto));
        Przychod = D(ZaokraglijDo2(Przychod));
        if (!zero) {
            PrzychUlgaXX = D(ZaokraglijDo2(PrzychUlgaXX));
            PrzychUInna = D(ZaokraglijDo2(PrzychUInna));
        }
        Dochod = D(ZaokraglijDo2(Dochod));
        DochodRound = D(ZaokraglijDo2(DochodRound));
        WarPodatku = D(ZaokraglijDo2(WarPodatku));
        USplusKCh = D(ZaokraglijDo2(USplusKCh));
        WartoscKCh = D(ZaokraglijDo2(WartoscKCh));
        ZalPodatku = D(ZaokraglijDo2(ZalPodatku));
        if (zero)
            ZalZaniech = D(ZaokraglijDo2(ZalZaniech));
        DoUrzedu = D(ZaokraglijDo2(DoUrzedu));
        DoWyplaty = D(ZaokraglijDo2(DoWyplaty));
        if (zero)
            RstarePP.KchZpodatku = OdpisNfzWartosc(odp);
    } else {
        // 12. Gross and exempt income (DRUGI keeps them unrounded).
        Brutto = D(W + pak.suBrutto);
        if (!zero) {
            PrzychUlgaXX = 0;
            PrzychUInna = 0;
            if (ToUlgaXX)
                PrzychUlgaXX = D(W + x);
            else if (inna)
                PrzychUInna = D(W + x);
        }
        const double skladkiDoOdliczenia = PotencRyczalt() ? 0.0 : UbOsobyERC;
        const bool limitKCh = ParametryPlac.KCHdoPodatku;

        if (zero) {
            // 14. Rules up to 2021.
            // The working copy of the comparison, made only when it is needed:
            // nothing it reads changes before its use.
            std::optional<TkopiaPorownania> L;
            if (ToUlgaXX) {
                L.emplace(*this);
                ParamXXXstare(*L);
                PodatPrzychZdr(*L);
                USplusKCh = L->USplusKCh;
            } else {
                LanPodatku(D(static_cast<Extended>(PodsTeoret) - skladkiDoOdliczenia), false);
            }
            if (!WpisKChTAK) {
                WartoscKCh = D(ZaokraglijNieujemne(2, Ubezpiecze[ru_Zdrowo].WarOsoby));
                if (limitKCh && WartoscKCh > 0 && !BezOgranNFZ && !PotencRyczalt()) {
                    if (!ToUlgaXX) {
                        L.emplace(*this);
                        PodatPrzychZdr(*L);
                    }
                    WartoscKCh = MinDouble(L->USplusKCh, WartoscKCh);
                }
            }
            WartoscKCh = D(ZaokraglijNieujemne(2, WartoscKCh));
            RstarePP.KchZpodatku = OdpisNfzWartosc(odp);
            if (ToUlgaXX)
                LanPodatku(PodstawaZwolnionej(PrzychUlgaXX, SpolecznaOpodatkowana(pak.aSklaLis)), false);
            if (!WpisZalTak) {
                Extended zal = USplusKCh;
                if (!ToUlgaXX && OdpisNfzTak())
                    zal -= RstarePP.KchZpodatku;
                ZalPodatku = D(zal);
            }
            ZalPodatku = D(ZaokraglijDo2Nieujemne(ZalPodatku));
            if (ZaniechAll) {
                ZalZaniech = ZalPodatku;
                DoUrzedu = 0;
            } else {
                ZalZaniech = D(ZaokraglijDo2Nieujemne(ZalZaniech));
                DoUrzedu = D(ZaokraglijNieujemne(0, static_cast<Extended>(ZalPodatku) - ZalZaniech));
            }
        } else {
            // 15. Rules from July 2022.
            const bool limit = !WpisKChTAK && !BezOgranNFZ && !PotencRyczalt() && limitKCh;
            if (!WpisKChTAK)
                WartoscKCh = Ubezpiecze[ru_Zdrowo].WarOsoby;
            WartoscKCh = D(ZaokraglijNieujemne(2, WartoscKCh));
            if (ROBO_BEZULG) {
                if (limit && WartoscKCh > 0) {
                    TkopiaPorownania L(*this);
                    UstawKoszty2021(L);
                    UstawPodatek2021(L);
                    PodatPrzychZdr(L);
                    WartoscKCh = D(ZaokraglijNieujemne(2, MinDouble(L.USplusKCh, WartoscKCh)));
                }
                LanPodatku(D(static_cast<Extended>(PodsTeoret) - skladkiDoOdliczenia), true);
            } else {
                if (limit && WartoscKCh > 0) {
                    TkopiaPorownania L(*this);
                    SugerujKoszty2021(L);
                    SugerujPodatek2021(L);
                    PodatPrzychZdr(L);
                    WartoscKCh = D(ZaokraglijNieujemne(2, MinDouble(L.USplusKCh, WartoscKCh)));
                }
                LanPodatku(PodstawaZwolnionej(ToUlgaXX ? PrzychUlgaXX : PrzychUInna, SpolecznaOpodatkowana(pak.aSklaLis)),
                           true);
            }
            if (!WpisZalTak)
                ZalPodatku = USplusKCh;
            ZalPodatku = D(ZaokraglijDo2Nieujemne(ZalPodatku));
            // A typed abandoned part below zero would raise the tax office's
            // amount above the advance.
            if (ZaniechAll)
                ZalZaniech = ZalPodatku;
            else
                ZalZaniech = D(ZaokraglijDo2Nieujemne(ZalZaniech));
            DoUrzedu = D(ZaokraglijNieujemne(0, static_cast<Extended>(ZalPodatku) - ZalZaniech));
        }
    }

    // 16. Percentages of gross and net, totals, net pay and its split.
    pak.LiczMetodaBN(Brutto, D(static_cast<Extended>(Brutto) - ZalPodatku));
    Skladniki = std::move(pak.aSklaLis);
    SumaSKplus = pak.suDodatn;
    SumaSKminus = pak.suUjemne;
    SumaSkladn = pak.suSkladn;
    Razem = D(W + SumaSkladn);
    SumBezUsp = D(ZaokraglijDo2Nieujemne(static_cast<Extended>(Razem) - UbOsobyERC));
    if (!KorektaTAK)
        DoWyplaty = D(ZaokraglijDo2(static_cast<Extended>(SumBezUsp) - DoUrzedu - WartoscKCh - pak.suNatura
                                    - WarPPKSumPan));
    JakPlacic = PodzialWyplaty(ProcentGP, PrzelewGP, DoWyplaty);
    GotowkaGP = D(ZaokraglijDo2(static_cast<Extended>(DoWyplaty) - PrzelewGP));
}
