#pragma once
// The floor of a gross-to-net calculation: the same rules the program applies
// to a payment of today's format (base pay from the pay type, the components,
// PPK, the contribution lines with the Labour Fund threshold, the health
// contribution limited to the 2021 tax, the under-26 exemption, the tax chain,
// the percentages of gross and net and the net pay), written in plain double
// arithmetic on a flat record, with a plain rounding to the grosz.
//
// A benchmark makes one flat record per payment outside its timing
// (WyplataPodlogi), works out both, and checks them equal to the grosz
// (SprawdzZPodloga): a payment outside what the floor knows, or a difference
// in any amount, aborts the benchmark with a message.
#include "domain/RekordPlac.h"
#include "domain/StaleRoczne.h"
#include "domain/WartosciUstawowe.h"

#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// ---- plain rounding ----
// To the nearest whole number by adding and taking off 1.5 * 2^52 (exact for
// amounts far below 2^51). A half of the last place comes out of double
// arithmetic a hair above or below; a nudge far below any real fraction of
// money sends it away from zero as the program does.
inline double CalkowitaPodlogi(double g)
{
    constexpr double kPrzesuniecie = 6755399441055744.0;
    return (g + std::copysign(1e-6, g) + kPrzesuniecie) - kPrzesuniecie;
}
inline double GroszePodlogi(double x) { return CalkowitaPodlogi(x * 100) / 100; }
inline double GroszeNieujemnePodlogi(double x) { return std::max(0.0, GroszePodlogi(x)); }
inline double CalePodlogi(double x) { return CalkowitaPodlogi(x); }
inline double Miejsca5Podlogi(double x) { return CalkowitaPodlogi(x * 1e5) / 1e5; }

// ---- the flat payment ----

enum TflagaSkladnikaPodlogi : std::uint16_t {
    fsp_Przych = 1 << 0,
    fsp_Brutto = 1 << 1,
    fsp_Spol = 1 << 2,
    fsp_Zdrow = 1 << 3,
    fsp_Fpracy = 1 << 4,
    fsp_FgwSw = 1 << 5,
    fsp_Natura = 1 << 6,
    fsp_FemPom = 1 << 7,
    fsp_UlgaXX = 1 << 8,
};

struct TskladnikPodlogi {
    TmetodaSK metoda = me_Nieznana;
    bool minus = false;
    std::uint16_t flagi = 0;
    double w = 0;      // the value read
    double wparam = 0; // the type's parameter
};

struct TwyplataPodlogi {
    TtypPlacy typ = tp_Pensja;
    bool pracowniczy = false;
    bool ulgaXX = false;
    double staw = 0, dni = 0, godz = 0;
    int ileSkladnikow = 0;
    TskladnikPodlogi skladniki[LiczbaSlotowSK];
    bool objety[IleRodzajowUbezp] = {};
    double prcOsoby[IleRodzajowUbezp] = {};
    double prcFirmy[IleRodzajowUbezp] = {};
    double progFunduszu = 0; // the Labour Fund threshold of the list's month; below 0: always due
    int rm = 0;              // the list's month
    int idOsoby = 0;         // the person, whose date of birth and sex the calculation reads from HR
    QDate urodzony;          // invalid: not known
    bool kobieta = false;
    bool ppk = false;
    double ppkPdsFir = 0, ppkDodFir = 0, ppkPdsPan = 0, ppkDodPan = 0;
    double prcUzysk = 0, warUzysk = 0, prcPodatku = 0, odliczenia = 0;
    double procentGP = 0, przelewGP = 0;
    bool limitZdrowotnej = false; // the firm limits the health contribution to the 2021 tax
};

// The amounts the floor gives, compared with the payment's.
struct TwynikPodlogi {
    double Wynagrodz, Brutto, PodSpolecz, UbOsobyERC, UbezpFirmy, WarPPKSumPan, WartoscKCh, Przychod, ZalPodatku,
        DoUrzedu, DoWyplaty, GotowkaGP;
};
constexpr int IleKwotPodlogi = 12;

// Values of the law the floor needs, read once: today's rate and costs, and
// those of the 2021 rules the health limit compares with.
struct TstalePodlogi {
    double stawkaDzis, kosztyDzis1, kosztyDzis2;
    double koszty2021, kosztyPodw2021, kosztyUmowy2021, odliczenie2021, stawka2021;
};

inline TstalePodlogi StalePodlogi(const TparametryPlac& P)
{
    return {StawkaPodatku.Ostatnia(),
            P.KosztUzys1,
            P.KosztUzys2,
            KosztyStandardowe.NaOkres(RMkoncaFormatu0),
            KosztyPodwyzszone.NaOkres(RMkoncaFormatu0),
            KosztyUmowProcent.NaOkres(RMkoncaFormatu0),
            KwotaZmniejszajaca.NaOkres(RMkoncaFormatu0),
            StawkaPodatku.NaOkres(RMkoncaFormatu0)};
}

[[noreturn]] inline void PrzerwijPodloge(const char* co, long long nr)
{
    std::fprintf(stderr, "Podłoga netto: wypłata %lld: %s\n", nr, co);
    std::abort();
}

// The flat record of a payment before its calculation by UstawFmwAktual; a
// payment the floor does not know (typed bases or results, flat-rate tax,
// other exemptions, an earlier format, a list before 2023) aborts.
inline TwyplataPodlogi WyplataPodlogi(const TrekordPlac& r, const TparametryPlac& P, bool firmaPPK, long long nr)
{
    const int rm = r.RokMiesLis();
    if (rm < 2023 * 12 + 1 || r.NformatWyp != FormatWypDrugi)
        PrzerwijPodloge("lista sprzed 2023 r. lub inny format", nr);
    if (r.KorektaTAK || r.InnePodsUb || r.InneSklaUb || r.InnePolaUb || r.WpisKChTAK || r.WpisZalTak || r.ZaniechAll
        || r.ZalZaniech != 0 || r.UlgaEkstra != 0 || r.DoRyczaltu || r.RodzUlgiIn != 0 || r.ToMlodyXX
        || r.BezOgranNFZ || r.PPKimportFir != 0 || r.StawWpisTak || r.ToZlece8)
        PrzerwijPodloge("wypłata poza zasadami podłogi", nr);
    TwyplataPodlogi w;
    w.typ = r.TypPlacy;
    w.pracowniczy = TypPlacyPracowniczy(r.TypPlacy);
    w.ulgaXX = r.ToUlgaXX;
    w.staw = r.WarPlacyStaw;
    w.dni = r.DniRobocze;
    w.godz = r.GodzRobocze;
    for (int i = 1; i <= LiczbaSlotowSK; ++i) {
        const TopisSkladnika& o = r.Skladniki[i].SKopis;
        if (o.Pusty() || !o.MetodaOK())
            continue;
        TskladnikPodlogi& s = w.skladniki[w.ileSkladnikow++];
        s.metoda = o.SKmetoda;
        s.minus = o.SKminus;
        s.w = r.Skladniki[i].SKodczyt[1];
        s.wparam = o.SKwparam;
        s.flagi = static_cast<std::uint16_t>(
            (o.SKdoPrzych() ? fsp_Przych : 0) | (o.SKdoBrutta() ? fsp_Brutto : 0) | (o.SKdoUbSpol() ? fsp_Spol : 0)
            | (o.SKdoUzdrow() ? fsp_Zdrow : 0) | (o.SKdoFpracy() ? fsp_Fpracy : 0) | (o.SKdoFgwaSw() ? fsp_FgwSw : 0)
            | (o.SKtoNatura() ? fsp_Natura : 0) | (o.SKdoFemPom() ? fsp_FemPom : 0)
            | (o.SKdoUlgiXX() ? fsp_UlgaXX : 0));
    }
    for (int i = 0; i < IleRodzajowUbezp; ++i) {
        const TopisUbezp& l = r.Ubezpiecze.linie[static_cast<size_t>(i)];
        w.objety[i] = l.Objety;
        w.prcOsoby[i] = l.PrcOsoby;
        w.prcFirmy[i] = l.PrcFirmy;
    }
    double prog = 0;
    w.progFunduszu = ProgFunduszuPracyOkresu(P.StaleRoczne, rm, prog) ? prog : -1;
    w.rm = rm;
    w.idOsoby = r.Godnosc.IDosoby;
    w.urodzony = r.UrodzonyOsoby != 0 ? QDateZDaty(r.UrodzonyOsoby) : QDate();
    w.kobieta = r.KobietaOsoby;
    w.ppk = firmaPPK && r.RodzPPK == 1;
    w.ppkPdsFir = r.PrcPPKpdsFir;
    w.ppkDodFir = r.PrcPPKdodFir;
    w.ppkPdsPan = r.PrcPPKpdsPan;
    w.ppkDodPan = r.PrcPPKdodPan;
    w.prcUzysk = r.PrcUzysk;
    w.warUzysk = r.WarUzysk;
    w.prcPodatku = r.PrcPodatku;
    w.odliczenia = r.Odliczenia;
    w.procentGP = r.ProcentGP;
    w.przelewGP = r.PrzelewGP;
    w.limitZdrowotnej = P.KCHdoPodatku;
    return w;
}

// The tax chain: income, costs, taxable income, whole zł, tax, advance.
struct TlancuchPodlogi {
    bool uzyskProcent;
    double prcUzysk, warUzysk, prcPodatku, odliczenia;
    double przychod = 0, dochod = 0, podatek = 0, zaliczka = 0;

    void Licz(double s)
    {
        przychod = GroszeNieujemnePodlogi(s);
        if (uzyskProcent)
            warUzysk = GroszePodlogi(prcUzysk * 0.01 * przychod);
        dochod = GroszeNieujemnePodlogi(przychod - warUzysk);
        podatek = GroszePodlogi(prcPodatku * 0.01 * CalePodlogi(dochod));
        zaliczka = GroszeNieujemnePodlogi(podatek - odliczenia);
    }
};

inline bool BliskoPodlogi(double a, double b, double tolerancja) { return std::fabs(a - b) <= tolerancja; }

// A woman of 55 or a man of 60 (the ages and the day of the dated series):
// the payer owes neither the Labour Fund nor FGŚP from the month whose day
// the birthday of that age falls on or before.
inline bool BezFunduszyPodlogi(const QDate& urodzony, bool kobieta, int rm)
{
    if (!urodzony.isValid())
        return false;
    const int wiek = static_cast<int>((kobieta ? WiekBezFunduszyKobiety : WiekBezFunduszyMezczyzny).NaOkres(rm));
    const int dzien = static_cast<int>(DzienBezFunduszy.NaOkres(rm));
    const int rok = (rm - 1) / 12, miesiac = (rm - 1) % 12 + 1;
    return urodzony.addYears(wiek) <= QDate(rok, miesiac, dzien);
}

inline TwynikPodlogi NettoPodlogi(const TwyplataPodlogi& w, const TstalePodlogi& c)
{
    TwynikPodlogi o{};
    // Base pay and the day and hour rates.
    const double staw = GroszePodlogi(w.staw);
    const double dni = w.dni < 0.01 ? 0 : w.dni;
    const double godz = w.godz < 0.01 ? 0 : w.godz;
    double wyn = staw, stawDzien = 0, stawGodz = 0;
    auto stawka = [](double kwota, double jednostki) {
        return jednostki > 0 ? Miejsca5Podlogi(kwota / jednostki) : 0.0;
    };
    if (w.typ == tp_Dniowkowa) {
        stawDzien = staw;
        wyn = staw * dni;
        stawGodz = stawka(wyn, godz);
    } else if (w.typ == tp_Godzinowa) {
        stawGodz = staw;
        wyn = staw * godz;
        stawDzien = stawka(wyn, dni);
    } else {
        stawDzien = stawka(wyn, dni);
        stawGodz = stawka(wyn, godz);
    }
    const double W = GroszePodlogi(wyn);
    o.Wynagrodz = W;

    // Components before the tax.
    double skladn = 0, natura = 0, ptrPrz = 0, przych = 0, ulgaXX = 0, brutto = 0;
    double poSpol = 0, poZdrow = 0, poFpr = 0, poFgs = 0, poFem = 0, pozaZdrow = 0, spolOpodatk = 0;
    for (int i = 0; i < w.ileSkladnikow; ++i) {
        const TskladnikPodlogi& s = w.skladniki[i];
        if (s.metoda == me_PrcBrutt || s.metoda == me_PrcNetto)
            continue;
        const double p = 0.01 * s.w;
        double kwota = 0;
        switch (s.metoda) {
        case me_KwotaKlw: kwota = s.w; break;
        case me_DnStawka: kwota = s.w * stawDzien; break;
        case me_DnStaPrc: kwota = p * stawDzien * s.wparam; break;
        case me_DniWyn30: kwota = s.w * W / 30; break;
        case me_GoStawka: kwota = s.w * stawGodz; break;
        case me_GoStaPrc: kwota = p * stawGodz * s.wparam; break;
        case me_PrcWynag: kwota = p * W; break;
        case me_PrcWynMp: kwota = (W - ptrPrz) * p; break;
        case me_PrcSumPs: kwota = (W + skladn) * p; break;
        default: break;
        }
        const double zl = GroszePodlogi(kwota);
        const double v = s.minus ? -zl : zl;
        skladn += v;
        if (s.flagi & fsp_Natura)
            natura += v;
        if (s.flagi & fsp_Przych) {
            przych += v;
            if (s.flagi & fsp_UlgaXX)
                ulgaXX += v;
            if (s.minus)
                ptrPrz += zl;
            if (zl != 0 && !(s.flagi & fsp_Zdrow))
                pozaZdrow += v;
            if ((s.flagi & fsp_Spol) && !(s.flagi & fsp_UlgaXX))
                spolOpodatk += v;
        }
        if (s.flagi & fsp_Brutto)
            brutto += v;
        if (s.flagi & fsp_Spol)
            poSpol += v;
        if (s.flagi & fsp_Zdrow)
            poZdrow += v;
        if (s.flagi & fsp_Fpracy)
            poFpr += v;
        if (s.flagi & fsp_FgwSw)
            poFgs += v;
        if (s.flagi & fsp_FemPom)
            poFem += v;
    }

    // PPK.
    double podSpol = W + poSpol, ppkFir = 0, ppkPan = 0;
    if (w.ppk) {
        podSpol = GroszeNieujemnePodlogi(podSpol);
        auto kwota = [podSpol](double prc) {
            return GroszeNieujemnePodlogi(0.01 * GroszeNieujemnePodlogi(prc) * podSpol);
        };
        ppkFir = GroszeNieujemnePodlogi(kwota(w.ppkPdsFir) + kwota(w.ppkDodFir));
        ppkPan = GroszeNieujemnePodlogi(kwota(w.ppkPdsPan) + kwota(w.ppkDodPan));
    }
    o.PodSpolecz = podSpol;
    o.WarPPKSumPan = ppkPan;

    // Contribution lines.
    double podstawa[IleRodzajowUbezp];
    const double spol = GroszeNieujemnePodlogi(podSpol);
    podstawa[ru_Emeryt] = podstawa[ru_Rentow] = podstawa[ru_Chorob] = podstawa[ru_Wypadk] = spol;
    podstawa[ru_Zdrowo] = GroszeNieujemnePodlogi(W + poZdrow);
    podstawa[ru_FunPra] = GroszeNieujemnePodlogi(W + poFpr);
    podstawa[ru_FunGwS] = GroszeNieujemnePodlogi(W + poFgs);
    podstawa[ru_FunEmP] = GroszeNieujemnePodlogi(W + poFem);
    double os[IleRodzajowUbezp] = {}, fi[IleRodzajowUbezp] = {};
    for (int i = 0; i < IleRodzajowUbezp; ++i) {
        if (!w.objety[i] || i == ru_Zdrowo)
            continue;
        os[i] = GroszeNieujemnePodlogi(0.01 * GroszeNieujemnePodlogi(w.prcOsoby[i]) * podstawa[i]);
        fi[i] = GroszeNieujemnePodlogi(0.01 * GroszeNieujemnePodlogi(w.prcFirmy[i]) * podstawa[i]);
    }
    const bool fpZBazy = w.objety[ru_FunPra] && (w.objety[ru_Emeryt] || w.objety[ru_Rentow]);
    if (!w.objety[ru_FunPra]
        || (w.progFunduszu >= 0
            && GroszePodlogi(fpZBazy ? podstawa[ru_FunPra] : 0) < GroszePodlogi(w.progFunduszu)))
        fi[ru_FunPra] = 0;
    // FGŚP only on a title with pension or disability insurance.
    if (!w.objety[ru_Emeryt] && !w.objety[ru_Rentow])
        os[ru_FunGwS] = fi[ru_FunGwS] = 0;
    // Neither fund for a person freed by age.
    if (BezFunduszyPodlogi(w.urodzony, w.kobieta, w.rm))
        os[ru_FunGwS] = fi[ru_FunGwS] = fi[ru_FunPra] = 0;
    const double erc = os[ru_Emeryt] + os[ru_Rentow] + os[ru_Chorob];
    o.UbOsobyERC = erc;
    o.UbezpFirmy = fi[ru_Emeryt] + fi[ru_Rentow] + fi[ru_Wypadk] + fi[ru_FunPra] + fi[ru_FunGwS] + fi[ru_FunEmP];
    double zdrowotna = 0;
    if (w.objety[ru_Zdrowo]) {
        const double pz = GroszeNieujemnePodlogi(podstawa[ru_Zdrowo] - erc);
        zdrowotna = GroszeNieujemnePodlogi(0.01 * GroszeNieujemnePodlogi(w.prcOsoby[ru_Zdrowo]) * pz);
    }

    // Income, gross and the exempt part.
    const double poZdro = W + poZdrow;
    const double podsTeoret = GroszeNieujemnePodlogi(W + przych + ppkFir);
    o.Brutto = W + brutto;
    const double zwolniony = w.ulgaXX ? W + ulgaXX + ppkFir : 0;
    const double prcUzysk = GroszePodlogi(w.prcUzysk);
    TlancuchPodlogi L{prcUzysk > 0, prcUzysk, GroszeNieujemnePodlogi(w.warUzysk), GroszePodlogi(w.prcPodatku),
                      GroszeNieujemnePodlogi(w.odliczenia)};

    // The health contribution, limited to the tax the 2021 rules would take.
    double kch = GroszeNieujemnePodlogi(zdrowotna);
    if (w.limitZdrowotnej && kch > 0) {
        TlancuchPodlogi L21 = L;
        if (!w.ulgaXX) {
            if (L21.uzyskProcent)
                L21.warUzysk = 0;
            else if (BliskoPodlogi(L21.warUzysk, c.kosztyDzis1, 0.005))
                L21.warUzysk = c.koszty2021;
            else if (BliskoPodlogi(L21.warUzysk, c.kosztyDzis2, 0.005))
                L21.warUzysk = c.kosztyPodw2021;
            if (L21.odliczenia != 0)
                L21.odliczenia = c.odliczenie2021;
        } else {
            L21.warUzysk = !L21.uzyskProcent && w.pracowniczy ? c.koszty2021 : 0;
            L21.odliczenia = w.pracowniczy ? c.odliczenie2021 : 0;
        }
        if (BliskoPodlogi(L21.prcPodatku, c.stawkaDzis, 0.01))
            L21.prcPodatku = c.stawka2021;
        L21.Licz(poZdro + (pozaZdrow + ppkFir) - erc);
        kch = GroszeNieujemnePodlogi(std::min(L21.zaliczka, kch));
    }
    o.WartoscKCh = kch;

    // The tax: on the whole income, or on its part outside the exemption less
    // the contributions falling on that part.
    if (!w.ulgaXX) {
        L.Licz(podsTeoret - erc);
    } else {
        const double opodatk = std::max(podsTeoret - zwolniony, 0.0);
        double skladki = 0;
        if (opodatk > 0 && podSpol > 0 && spolOpodatk > 0)
            skladki = GroszeNieujemnePodlogi(erc * (std::min(spolOpodatk, podSpol) / podSpol));
        L.Licz(opodatk - skladki);
    }
    o.Przychod = L.przychod;
    const double zal = GroszeNieujemnePodlogi(L.zaliczka);
    o.ZalPodatku = zal;
    o.DoUrzedu = std::max(0.0, CalePodlogi(zal));

    // Percentages of net after the tax, then the net pay and its split.
    const double netto = o.Brutto - zal;
    for (int i = 0; i < w.ileSkladnikow; ++i) {
        const TskladnikPodlogi& s = w.skladniki[i];
        if (s.metoda != me_PrcBrutt && s.metoda != me_PrcNetto)
            continue;
        const double zl = GroszePodlogi(0.01 * s.w * (s.metoda == me_PrcBrutt ? o.Brutto : netto));
        skladn += s.minus ? -zl : zl;
        if (s.flagi & fsp_Natura)
            natura += s.minus ? -zl : zl;
    }
    const double bezUsp = GroszeNieujemnePodlogi(W + skladn - erc);
    o.DoWyplaty = GroszePodlogi(bezUsp - o.DoUrzedu - kch - natura - ppkPan);
    double przelew = 0;
    if (o.DoWyplaty > 0) {
        const double procent = std::clamp(GroszePodlogi(w.procentGP), 0.0, 100.0);
        przelew = procent == 100 ? o.DoWyplaty
                  : procent > 0  ? GroszePodlogi(procent * 0.01 * o.DoWyplaty)
                                 : GroszeNieujemnePodlogi(w.przelewGP);
        przelew = std::clamp(przelew, 0.0, o.DoWyplaty);
    }
    o.GotowkaGP = GroszePodlogi(o.DoWyplaty - przelew);
    return o;
}

inline void KwotyPodlogi(const TwynikPodlogi& w, double (&k)[IleKwotPodlogi])
{
    const double t[IleKwotPodlogi] = {w.Wynagrodz,   w.Brutto,     w.PodSpolecz, w.UbOsobyERC,
                                      w.UbezpFirmy,  w.WarPPKSumPan, w.WartoscKCh, w.Przychod,
                                      w.ZalPodatku,  w.DoUrzedu,   w.DoWyplaty,  w.GotowkaGP};
    std::copy(std::begin(t), std::end(t), std::begin(k));
}

// The same amounts of a calculated payment.
inline TwynikPodlogi WynikWyplaty(const TrekordPlac& r)
{
    return {r.Wynagrodz,   r.Brutto,     r.PodSpolecz, r.UbOsobyERC, r.UbezpFirmy, r.WarPPKSumPan,
            r.WartoscKCh,  r.Przychod,   r.ZalPodatku, r.DoUrzedu,   r.DoWyplaty, r.GotowkaGP};
}

// Every amount equal to the grosz, or the benchmark stops with the payment,
// the amount and both values.
inline void SprawdzZPodloga(const TrekordPlac& r, const TwynikPodlogi& podloga, long long nr)
{
    static const char* const nazwy[IleKwotPodlogi] = {"Wynagrodz",  "Brutto",     "PodSpolecz", "UbOsobyERC",
                                                      "UbezpFirmy", "WarPPKSumPan", "WartoscKCh", "Przychod",
                                                      "ZalPodatku", "DoUrzedu",   "DoWyplaty", "GotowkaGP"};
    double a[IleKwotPodlogi], b[IleKwotPodlogi];
    KwotyPodlogi(WynikWyplaty(r), a);
    KwotyPodlogi(podloga, b);
    for (int k = 0; k < IleKwotPodlogi; ++k)
        if (std::llround(a[k] * 100) != std::llround(b[k] * 100)) {
            std::fprintf(stderr, "Podłoga netto: wypłata %lld, %s: program %.6f, podłoga %.6f\n", nr, nazwy[k], a[k],
                         b[k]);
            std::abort();
        }
}
