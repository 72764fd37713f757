// Golden payments: every figure below is worked out by hand in the comment of
// its row (rates: pension 9.76 + 9.76, disability 1.50 + 6.50, sickness 2.45,
// accident 1.67, health 9, Labour Fund 2.45, FGŚP 0.10; rounding half away
// from zero to the grosz, the tax base and the amount to the tax office to
// whole złoty).
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "PlaceTestowe.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

struct Wylicz : UstawieniaPlacTest {};

QString TnazwyListNazwa(int rok, int msc) { return TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace")); }

TrekordPlac Pensja(double kwota, int rok = 2025, int msc = 3)
{
    TrekordPlac r;
    r.Czysc();
    r.NazwaListy = TnazwyListNazwa(rok, msc);
    r.TypPlacy = tp_Pensja;
    r.WarPlacyStaw = kwota;
    r.WstawSchematPlacy13(SchematEtat(), 1.67);
    return r;
}

// Flag cells: income, gross, social, health, Labour Fund, FGŚP.
const std::initializer_list<int> kDoWszystkiego{0, 1, 2, 3, 4, 5};

struct Zloty {
    const char* nazwa;
    std::function<TrekordPlac()> buduj;
    TustawFmtKalk ustaw;
    double erc, zdrowie, dochodRound, zaliczka, doUrzedu, netto;
};

TEST_F(Wylicz, ZlotaTabela)
{
    const Zloty tabela[] = {
        // 5000.00 from July 2022: 488.00 + 75.00 + 122.50 = 685.50; health
        // 9 % x 4314.50 = 388.305 -> 388.31; 4314.50 - 250 = 4064.50 -> 4065;
        // 12 % = 487.80 - 300 = 187.80 -> 188; 2021 comparison 4065 x 17 % -
        // 43.76 = 647.29 does not limit; net 4314.50 - 188 - 388.31 = 3738.19.
        {"pensja 5000", [] { return Pensja(5000); }, UstawFmwAktual, 685.50, 388.31, 4065, 187.80, 188, 3738.19},
        // PPK 1.5 % employer (75.00, counted as income) and 2 % employee (100.00):
        // 5075 - 685.50 - 250 = 4139.50 -> 4140; 496.80 - 300 = 196.80 -> 197;
        // net 4314.50 - 197 - 388.31 - 100.00 = 3629.19.
        {"pensja 5000 z PPK",
         [] {
             WartosciFirmy.JestPPK = true;
             return Pensja(5000);
         },
         UstawFmwAktual, 685.50, 388.31, 4140, 196.80, 197, 3629.19},
        // 1000.00: 97.60 + 15.00 + 24.50 = 137.10; health 9 % x 862.90 = 77.661
        // -> 77.66; tax 613 x 12 % - 300 -> 0; 2021: 613 x 17 % = 104.21 - 43.76 =
        // 60.45 limits the health; net 862.90 - 60.45 = 802.45.
        {"pensja 1000 z limitem", [] { return Pensja(1000); }, UstawFmwAktual, 137.10, 60.45, 613, 0, 0, 802.45},
        // The 2021 advance of the limit taxes the employer's PPK too: 1000.00
        // with PPK 1.5 % employer (15.00) and 2 % employee (20.00), July 2022:
        // 1000 + 15 - 137.10 - 250 = 627.90 -> 628 x 17 % = 106.76 - 43.76 =
        // 63.00 limits the health; 12 % = 75.36 - 300 -> 0; net 862.90 - 63.00 -
        // 20.00 = 779.90.
        {"pensja 1000 z PPK i limitem",
         [] {
             WartosciFirmy.JestPPK = true;
             return Pensja(1000, 2022, 7);
         },
         UstawFmwAktual, 137.10, 63.00, 628, 0, 0, 779.90},
        // The same by the rules up to 2021 (17 %, 43.76): 628 x 17 % - 43.76 =
        // 63.00 is both the limit and the deductible part (7.75 % = 66.87);
        // advance 63.00 - 63.00 = 0; net 779.90.
        {"pensja 1000 z PPK i limitem, 2021",
         [] {
             WartosciFirmy.JestPPK = true;
             TrekordPlac r = Pensja(1000, 2021, 12);
             r.NformatWyp = 0;
             r.PrcPodatku = 17;
             r.Odliczenia = 43.76;
             return r;
         },
         UstawFmwAktual, 137.10, 63.00, 628, 0, 0, 779.90},
        // A taxable 100.00 outside every contribution base (income and gross):
        // 862.90 + 100 - 250 = 712.90 -> 713 x 17 % = 121.21 - 43.76 = 77.45
        // limits the health (77.66); 12 % = 85.56 - 300 -> 0; net 962.90 - 77.45
        // = 885.45.
        {"dodatek poza podstawą zdrowotną z limitem",
         [] {
             TrekordPlac r = Pensja(1000);
             r.DopisanoSkladnik(Skladnik("Dodat", false, me_KwotaKlw, 100, {0, 1}));
             return r;
         },
         UstawFmwAktual, 137.10, 77.45, 713, 0, 0, 885.45},
        // The same without the limit: net 862.90 - 77.66 = 785.24.
        {"pensja 1000 bez limitu",
         [] {
             TrekordPlac r = Pensja(1000);
             r.BezOgranNFZ = true;
             return r;
         },
         UstawFmwAktual, 137.10, 77.66, 613, 0, 0, 785.24},
        // Increased costs 300.00 translate to the 2021 increased costs 300.00:
        // 862.90 - 300 = 562.90 -> 563; 2021: 563 x 17 % = 95.71 - 43.76 = 51.95
        // limits the health; net 862.90 - 51.95 = 810.95.
        {"koszty podwyższone z limitem",
         [] {
             TrekordPlac r = Pensja(1000);
             r.WarUzysk = 300;
             return r;
         },
         UstawFmwAktual, 137.10, 51.95, 563, 0, 0, 810.95},
        // December 2021, rules up to 2021: 4065 x 17 % = 691.05 - 43.76 = 647.29;
        // deductible health 7.75 % x 4314.50 = 334.37375 -> 334.37; advance
        // 647.29 - 334.37 = 312.92 -> 313; net 4314.50 - 313 - 388.31 = 3613.19.
        {"grudzień 2021",
         [] {
             TrekordPlac r = Pensja(5000, 2021, 12);
             r.NformatWyp = 0;
             r.PrcPodatku = 17;
             r.Odliczenia = 43.76;
             return r;
         },
         UstawFmwAktual, 685.50, 388.31, 4065, 312.92, 313, 3613.19},
        // Day pay 120.004 -> 120.00 x 20.5 = 2460.00: 240.096 -> 240.10 + 36.90 +
        // 60.27 = 337.27; health 9 % x 2122.73 = 191.0457 -> 191.05; 2122.73 - 250 =
        // 1872.73 -> 1873; 224.76 - 300 -> 0; net 2122.73 - 191.05 = 1931.68.
        {"dniówka",
         [] {
             TrekordPlac r = Pensja(0);
             r.TypPlacy = tp_Dniowkowa;
             r.WarPlacyStaw = 120.004;
             r.DniRobocze = 20.5;
             r.GodzRobocze = 164;
             return r;
         },
         UstawFmwAktual, 337.27, 191.05, 1873, 0, 0, 1931.68},
        // Hour pay 31.50 x 168 = 5292.00: 516.4992 -> 516.50 + 79.38 + 129.654 ->
        // 129.65 = 725.53; health 9 % x 4566.47 = 410.9823 -> 410.98; 4316.47 ->
        // 4316; 517.92 - 300 = 217.92 -> 218; net 4566.47 - 218 - 410.98 = 3937.49.
        {"godzinówka",
         [] {
             TrekordPlac r = Pensja(0);
             r.TypPlacy = tp_Godzinowa;
             r.WarPlacyStaw = 31.50;
             r.GodzRobocze = 168;
             r.DniRobocze = 21;
             return r;
         },
         UstawFmwAktual, 725.53, 410.98, 4316, 217.92, 218, 3937.49},
        // Civil contract 3000.00, no sickness, costs 20 %: 292.80 + 45.00 = 337.80;
        // health 9 % x 2662.20 = 239.598 -> 239.60; costs 20 % x 2662.20 = 532.44;
        // 2129.76 -> 2130; 12 % = 255.60 -> 256; the 2021 tax (17 %) 362.10 does not
        // limit; net 2662.20 - 256 - 239.60 = 2166.60.
        {"umowa zlecenie",
         [] {
             TrekordPlac r = Pensja(3000);
             TschematPlacowy s = SchematEtat();
             s.spSklaChorob = 0;
             s.spProcKuzysk = 20;
             s.spKosztUzysk = 0;
             s.spOdliPodatk = 0;
             r.TypPlacy = tp_Umowna;
             r.WstawSchematPlacy13(s, 1.67);
             return r;
         },
         UstawFmwAktual, 337.80, 239.60, 2130, 255.60, 256, 2166.60},
        // Under 26, all income exempt: no tax; health 388.31 (2021 comparison
        // 647.29 does not limit); net 4314.50 - 388.31 = 3926.19.
        {"zwolnienie do 26 lat",
         [] {
             TrekordPlac r = Pensja(5000);
             r.ToUlgaXX = true;
             return r;
         },
         UstawFmwAktual, 685.50, 388.31, 0, 0, 0, 3926.19},
        // Working pensioner 4000.00, exempt: 390.40 + 60.00 + 98.00 = 548.40;
        // health 9 % x 3451.60 = 310.644 -> 310.64; net 3451.60 - 310.64 = 3140.96.
        {"zwolnienie emeryta",
         [] {
             TrekordPlac r = Pensja(4000);
             r.RodzUlgiIn = 1;
             return r;
         },
         UstawFmwAktual, 548.40, 310.64, 0, 0, 0, 3140.96},
        // Flat-rate small contract 150.00 (contributions not deducted from the
        // tax base): 14.64 + 2.25 = 16.89; health 9 % x 133.11 = 11.9799 -> 11.98
        // (never limited); 12 % x 150 = 18.00; net 133.11 - 18 - 11.98 = 103.13.
        {"ryczałt",
         [] {
             TrekordPlac r = Pensja(150);
             TschematPlacowy s = SchematEtat();
             s.spSklaChorob = 0;
             s.spKosztUzysk = 0;
             s.spOdliPodatk = 0;
             r.TypPlacy = tp_Umowna;
             r.WstawSchematPlacy13(s, 1.67);
             r.DoRyczaltu = true;
             return r;
         },
         UstawFmwAktual, 16.89, 11.98, 150, 18.00, 18, 103.13},
        // Typed bases (pension and disability on 3000.00) and a typed sickness
        // amount 50.00 with percent 0: 292.80 + 45.00 + 50.00 = 387.80; health
        // 9 % x 4612.20 = 415.098 -> 415.10; 4362.20 -> 4362; 523.44 - 300 = 223.44
        // -> 223; net 4612.20 - 223 - 415.10 = 3974.10.
        {"wpisane podstawy i składki",
         [] {
             TrekordPlac r = Pensja(5000);
             r.InnePodsUb = true;
             r.InneSklaUb = true;
             for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
                 r.Ubezpiecze[ru].InnaPods = true;
                 r.Ubezpiecze[ru].podstawa = 3000;
             }
             r.Ubezpiecze[ru_Chorob].PrcOsoby = 0;
             r.Ubezpiecze[ru_Chorob].WarOsoby = 50;
             return r;
         },
         UstawFmwAktual, 387.80, 415.10, 4362, 223.44, 223, 3974.10},
        // A 10 % of net deduction: base 5000 - 187.80 = 4812.20 -> 481.22; it
        // changes no base or tax; net 3738.19 - 481.22 = 3256.97.
        {"procent od netto",
         [] {
             TrekordPlac r = Pensja(5000);
             r.DopisanoSkladnik(Skladnik("Komor", true, me_PrcNetto, 10, {}));
             return r;
         },
         UstawFmwAktual, 685.50, 388.31, 4065, 187.80, 188, 3256.97},
        // Under 26 with a taxable bonus 2000.00 (mended rule): 6000.00 gives
        // 585.60 + 90.00 + 147.00 = 822.60; health 9 % x 5177.40 = 465.966 ->
        // 465.97; taxable 2000 less its share of contributions 822.60 x 2000/6000
        // = 274.20: 1725.80 - 250 = 1475.80 -> 1476; 12 % = 177.12 (no relief) ->
        // 177; net 5177.40 - 177 - 465.97 = 4534.43.
        {"częściowo zwolniona",
         [] {
             TrekordPlac r = Pensja(4000);
             r.ToUlgaXX = true;
             r.WarUzysk = 250;
             r.Odliczenia = 0;
             r.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 2000, kDoWszystkiego));
             return r;
         },
         UstawFmwAktual, 822.60, 465.97, 1476, 177.12, 177, 4534.43},
        // Abandoned advance: 187.80 abandoned, nothing to the tax office; net
        // 4314.50 - 388.31 = 3926.19.
        {"zaniechanie",
         [] {
             TrekordPlac r = Pensja(5000);
             r.ZaniechAll = true;
             return r;
         },
         UstawFmwAktual, 685.50, 388.31, 4065, 187.80, 0, 3926.19},
        // The same in December 2021: 312.92 abandoned; net 3926.19.
        {"zaniechanie 2021",
         [] {
             TrekordPlac r = Pensja(5000, 2021, 12);
             r.NformatWyp = 0;
             r.PrcPodatku = 17;
             r.Odliczenia = 43.76;
             r.ZaniechAll = true;
             return r;
         },
         UstawFmwAktual, 685.50, 388.31, 4065, 312.92, 0, 3926.19},
        // Negative income: 1000.00 less unpaid leave 1500.00 entering every base:
        // all bases 0, no contribution, no tax, net 0.
        {"ujemny przychód",
         [] {
             TrekordPlac r = Pensja(1000);
             r.DopisanoSkladnik(Skladnik("Ubpla", true, me_KwotaKlw, 1500, kDoWszystkiego));
             return r;
         },
         UstawFmwAktual, 0, 0, 0, 0, 0, 0},
    };
    for (const Zloty& z : tabela) {
        SCOPED_TRACE(z.nazwa);
        WartosciFirmy = TwartosciFirmy{};
        TrekordPlac r = z.buduj();
        r.WYLICZ_REKORD(z.ustaw);
        EXPECT_DOUBLE_EQ(r.UbOsobyERC, z.erc);
        EXPECT_DOUBLE_EQ(r.WartoscKCh, z.zdrowie);
        EXPECT_DOUBLE_EQ(r.DochodRound, z.dochodRound);
        EXPECT_DOUBLE_EQ(r.ZalPodatku, z.zaliczka);
        EXPECT_DOUBLE_EQ(r.DoUrzedu, z.doUrzedu);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, z.netto);
        EXPECT_GE(r.USplusKCh, 0);
    }
}

TEST_F(Wylicz, PensjaSzczegoly)
{
    TrekordPlac r = Pensja(5000);
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(r.NformatWyp, 2);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Emeryt].WarRazem, 976.00);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].podstawa, 4314.50);
    // Employer: 488.00 + 325.00 + 1.67 % x 5000 = 83.50 -> 896.50; funds
    // 122.50 + 5.00.
    EXPECT_DOUBLE_EQ(r.UbZaklaERW, 896.50);
    EXPECT_DOUBLE_EQ(r.UbezpFirmy, 1024.00);
    EXPECT_DOUBLE_EQ(r.UbezpOsoby, 685.50 + 388.31);
    EXPECT_DOUBLE_EQ(r.Przychod, 4314.50);
    EXPECT_DOUBLE_EQ(r.Dochod, 4064.50);
    EXPECT_DOUBLE_EQ(r.WarPodatku, 487.80);
    EXPECT_DOUBLE_EQ(r.Brutto, 5000);
    EXPECT_DOUBLE_EQ(r.SumBezUsp, 4314.50);
    EXPECT_EQ(r.RodzPPK, 0); // the firm takes no part in PPK
    EXPECT_EQ(r.JakPlacic, gp_gotowka);
    EXPECT_DOUBLE_EQ(r.GotowkaGP, 3738.19);

    // Full transfer: the split follows the net.
    r.ProcentGP = 100;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(r.JakPlacic, gp_przelew);
    EXPECT_DOUBLE_EQ(r.PrzelewGP, 3738.19);
}

TEST_F(Wylicz, LimitZdrowotnejTylkoWKwociePobranej)
{
    TrekordPlac r = Pensja(1000);
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.WartoscKCh, 60.45);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].WarOsoby, 77.66); // the line keeps 9 %
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].PrcOsoby, 9);
    // The comparison works on its own copy: the payment keeps its own costs,
    // relief and rate.
    EXPECT_DOUBLE_EQ(r.WarUzysk, 250);
    EXPECT_DOUBLE_EQ(r.Odliczenia, 300);
    EXPECT_DOUBLE_EQ(r.PrcPodatku, 12);

    // Switched off in the parameters: the full amount.
    ParametryPlac.KCHdoPodatku = false;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.WartoscKCh, 77.66);

    // A typed health amount is never limited.
    ParametryPlac.KCHdoPodatku = true;
    r.WpisKChTAK = true;
    r.WartoscKCh = 70.004;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.WartoscKCh, 70.00);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 792.90); // 862.90 - 70.00
}

TEST_F(Wylicz, PPKPracodawcyJestPrzychodemAleNiePodstawa)
{
    WartosciFirmy.JestPPK = true;
    TrekordPlac r = Pensja(5000);
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.WarPPKSumFir, 75.00);
    EXPECT_DOUBLE_EQ(r.WarPPKSumPan, 100.00);
    EXPECT_DOUBLE_EQ(r.PodsTeoret, 5075.00);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Emeryt].podstawa, 5000.00);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].podstawa, 4314.50);
    EXPECT_DOUBLE_EQ(r.PPKwliczaFir(), 75.00);

    // Typed import of the previous period (120.00) replaces the current total;
    // 5120 - 685.50 - 250 = 4184.50 -> 4185; 502.20 - 300 = 202.20 -> 202.
    r.PPKimportFir = 120;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.PodsTeoret, 5120.00);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 202);
    // Negative: none counted: 4314.50 - 250 -> 4065, 188.
    r.PPKimportFir = -1;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.PodsTeoret, 5000.00);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 188);
}

TEST_F(Wylicz, CzescZwolnionaOdliczaProporcjonalneSkladki)
{
    // Without the proportion the whole 2000 would be taxed: 1750 x 12 % = 210.
    TrekordPlac r = Pensja(4000);
    r.ToUlgaXX = true;
    r.WarUzysk = 250;
    r.Odliczenia = 0;
    r.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 2000, kDoWszystkiego));
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.PrzychUlgaXX, 4000);
    EXPECT_DOUBLE_EQ(r.Przychod, 1725.80);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 177);

    // The same with the "other" exemption (families with four children).
    TrekordPlac i = Pensja(4000);
    i.RodzUlgiIn = 2;
    i.WarUzysk = 250;
    i.Odliczenia = 0;
    i.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 2000, kDoWszystkiego));
    i.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(i.PrzychUInna, 4000);
    EXPECT_DOUBLE_EQ(i.Przychod, 1725.80);
    EXPECT_DOUBLE_EQ(i.DoUrzedu, 177);

    // Bonus inside the exemption: fully exempt, nothing deducted, no tax.
    TrekordPlac z = Pensja(4000);
    z.ToUlgaXX = true;
    z.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 2000, {0, 1, 2, 3, 4, 5, 14}));
    z.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(z.PrzychUlgaXX, 6000);
    EXPECT_DOUBLE_EQ(z.Przychod, 0);
    EXPECT_DOUBLE_EQ(z.ZalPodatku, 0);

    // Rules up to 2021, under 26 with the taxable bonus: the same proportion;
    // 1725.80 - 250 = 1475.80 -> 1476 x 17 % = 250.92 -> 251.
    TrekordPlac s = Pensja(4000, 2021, 12);
    s.NformatWyp = 0;
    s.ToUlgaXX = true;
    s.PrcPodatku = 17;
    s.WarUzysk = 250;
    s.Odliczenia = 0;
    s.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 2000, kDoWszystkiego));
    s.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(s.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(s.PrzychUlgaXX, 4000);
    EXPECT_DOUBLE_EQ(s.Przychod, 1725.80);
    EXPECT_DOUBLE_EQ(s.DoUrzedu, 251);
}

TEST_F(Wylicz, StawkiDniowkiISpelniaKorekta)
{
    TrekordPlac r = Pensja(0);
    r.TypPlacy = tp_Dniowkowa;
    r.WarPlacyStaw = 120.004;
    r.DniRobocze = 20.5;
    r.GodzRobocze = 164;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.Wynagrodz, 2460.00);
    EXPECT_DOUBLE_EQ(r.StawkaGodzi, 15.0);
    EXPECT_DOUBLE_EQ(r.StawkaDzien, 120.00);

    // Salary with no hours: hour rate 0; hours below 0.01 count as none.
    TrekordPlac p = Pensja(3000);
    p.DniRobocze = 20;
    p.GodzRobocze = 0.004;
    p.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(p.StawkaGodzi, 0);
    EXPECT_DOUBLE_EQ(p.GodzRobocze, 0);
    EXPECT_DOUBLE_EQ(p.StawkaDzien, 150.00);

    // Manual correction: typed results only rounded; components still computed.
    TrekordPlac k = Pensja(5000);
    k.KorektaTAK = true;
    k.Brutto = 1234.565;
    k.DoWyplaty = 999.999;
    k.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 100, kDoWszystkiego));
    k.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(k.Brutto, 1234.57);
    EXPECT_DOUBLE_EQ(k.DoWyplaty, 1000.00);
    EXPECT_DOUBLE_EQ(k.Skladniki[1].SKzloty, 100.00);
    EXPECT_DOUBLE_EQ(k.Razem, 5100.00);
    // 5100: 497.76 + 76.50 + 124.95 = 699.21; 5100 - 699.21 = 4400.79.
    EXPECT_DOUBLE_EQ(k.SumBezUsp, 4400.79);
}

TEST_F(Wylicz, Grudzien2021PoRestarcieZachowujeZasady2021)
{
    auto grudzien = [] {
        TrekordPlac r = Pensja(5000, 2021, 12);
        r.NformatWyp = 0;
        r.PrcPodatku = 17;
        r.Odliczenia = 43.76;
        return r;
    };
    TrekordPlac r = grudzien();
    r.WYLICZ_REKORD(UstawFmwAktual);
    ASSERT_DOUBLE_EQ(r.DoUrzedu, 313);
    // After a restart the old-format list is empty; an edit recalculates the
    // payment and it must keep its 2021 result.
    WyczyscListyStaregoFormatu();
    TrekordPlac po = r;
    po.DniRobocze = 21; // any edit
    po.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(po.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(po.RstarePP.KchZpodatku, 334.37);
    EXPECT_DOUBLE_EQ(po.DoUrzedu, 313);
    EXPECT_DOUBLE_EQ(po.DoWyplaty, 3613.19);

    // A format-0 reference payment on a 2025 list keeps the old rules only
    // while its list is on the old-format list.
    TrekordPlac ref = grudzien();
    ref.NazwaListy = TnazwyListNazwa(2025, 3);
    DodajListeStaregoFormatu(ref.NazwaListy);
    ref.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(ref.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(ref.DoUrzedu, 313);
    WyczyscListyStaregoFormatu();
    ref.RstarePP.BezRefundNFZ = true;
    ref.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(ref.NformatWyp, 2);
    EXPECT_FALSE(ref.RstarePP.BezRefundNFZ);
    EXPECT_DOUBLE_EQ(ref.RstarePP.KchZpodatku, 0);
    // No part of the health contribution comes off: 4065 x 17 % - 43.76 = 647.29.
    EXPECT_DOUBLE_EQ(ref.DoUrzedu, 647);
}

// A reference payment by the old rules carries its marker in the record: it
// keeps its rules on a later list after a restart, when the in-memory list of
// old-format lists is empty.
TEST_F(Wylicz, WzorzecStarychZasadPoRestarcie)
{
    TrekordPlac ref = Pensja(5000, 2025, 3);
    ref.PrcPodatku = 17;
    ref.Odliczenia = 43.76;
    ref.WYLICZ_REKORD(UstawFmwREF0);
    ASSERT_EQ(ref.NformatWyp, 0);
    ASSERT_TRUE(ref.ZestawNIE);
    ASSERT_DOUBLE_EQ(ref.DoUrzedu, 313);

    WyczyscListyStaregoFormatu();
    ref.DniRobocze = 21; // any edit
    ref.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(ref.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(ref.RstarePP.KchZpodatku, 334.37);
    EXPECT_DOUBLE_EQ(ref.DoUrzedu, 313);
    EXPECT_DOUBLE_EQ(ref.DoWyplaty, 3613.19);
}

// A new payment (format 2 from clearing) on a list of December 2021 or earlier
// is calculated by the rules of its list; on a list of January-June 2022,
// whose rules the program no longer has, the clerk is told so.
TEST_F(Wylicz, NowaWyplataNaStarejLiscie)
{
    TrekordPlac r = Pensja(5000, 2021, 12);
    ASSERT_EQ(r.NformatWyp, 2);
    r.PrcPodatku = 17;
    r.Odliczenia = 43.76;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(r.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(r.RstarePP.KchZpodatku, 334.37);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 313);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 3613.19);

    for (int msc : {1, 6}) {
        SCOPED_TRACE(msc);
        TrekordPlac n = Pensja(5000, 2022, msc);
        n.DoWyplaty = 1.23;
        EXPECT_THROW(n.WYLICZ_REKORD(UstawFmwAktual), EPrzerwanie);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("czerwca 2022")));
        EXPECT_EQ(n.NformatWyp, 2);
        EXPECT_DOUBLE_EQ(n.DoWyplaty, 1.23);
    }

    // July 2022 is today's rules.
    TrekordPlac l = Pensja(5000, 2022, 7);
    l.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(l.NformatWyp, 2);
    EXPECT_DOUBLE_EQ(l.DoWyplaty, 3738.19);
}

// A list takes the tax rate, relief and costs of its period: a payment made
// from today's scheme (12 %, relief 300.00, costs 250.00) on a December 2021
// list is taxed by the 2021 values (17 %, 43.76), while values the clerk typed
// stay as typed. Every row: pension 9.76 %, disability 1.5 %, sickness 2.45 %;
// health 9 % of the pay less those; by the 2021 rules 7.75 % of the health
// base comes off the tax.
TEST_F(Wylicz, ListaBierzeWartosciSwojegoOkresu)
{
    struct Przypadek {
        const char* nazwa;
        int rok, msc;
        double kwota;
        double wpisanaStawka, wpisaneOdliczenie, wpisaneKoszty; // < 0: as the scheme put it
        int format;
        double stawka, odliczenie, doUrzedu, zdrowie, netto;
    };
    const Przypadek tabela[] = {
        // 5000.00: 488.00 + 75.00 + 122.50 = 685.50; health 9 % x 4314.50 =
        // 388.305 -> 388.31; 4314.50 - 250 = 4064.50 -> 4065 x 17 % = 691.05 -
        // 43.76 = 647.29; 7.75 % x 4314.50 = 334.37375 -> 334.37; 647.29 - 334.37
        // = 312.92 -> 313; net 4314.50 - 313 - 388.31 = 3613.19. By today's
        // values the tax would be 187.80, all of it taken by the health
        // deduction: nothing to the tax office.
        {"grudzień 2021, ze schematu, 5000", 2021, 12, 5000, -1, -1, -1, 0, 17, 43.76, 313, 388.31, 3613.19},
        // 10000.00: 976.00 + 150.00 + 245.00 = 1371.00; health 9 % x 8629.00 =
        // 776.61; 8629.00 - 250 = 8379 x 17 % = 1424.43 - 43.76 = 1380.67; 7.75 %
        // x 8629.00 = 668.7475 -> 668.75; 1380.67 - 668.75 = 711.92 -> 712; net
        // 8629.00 - 712 - 776.61 = 7140.39.
        {"grudzień 2021, ze schematu, 10000", 2021, 12, 10000, -1, -1, -1, 0, 17, 43.76, 712, 776.61, 7140.39},
        // Typed 17 %, no relief (no statement), increased costs 300.00:
        // 4314.50 - 300 = 4014.50 -> 4015 x 17 % = 682.55; 682.55 - 334.37 =
        // 348.18 -> 348; net 4314.50 - 348 - 388.31 = 3578.19.
        {"grudzień 2021, wpisane, 5000", 2021, 12, 5000, 17, 0, 300, 0, 17, 0, 348, 388.31, 3578.19},
        // Typed 32 % (past the threshold), 43.76: 8379 x 32 % = 2681.28 - 43.76 =
        // 2637.52; 2637.52 - 668.75 = 1968.77 -> 1969; net 8629.00 - 1969 -
        // 776.61 = 5883.39.
        {"grudzień 2021, wpisane, 10000", 2021, 12, 10000, 32, 43.76, -1, 0, 32, 43.76, 1969, 776.61, 5883.39},
        // January 2023, today's values: 4065 x 12 % = 487.80 - 300 = 187.80 ->
        // 188 (the 2021 comparison 647.29 does not limit the health); net
        // 4314.50 - 188 - 388.31 = 3738.19.
        {"styczeń 2023, ze schematu, 5000", 2023, 1, 5000, -1, -1, -1, 2, 12, 300, 188, 388.31, 3738.19},
        // 8379 x 12 % = 1005.48 - 300 = 705.48 -> 705 (comparison 1380.67);
        // net 8629.00 - 705 - 776.61 = 7147.39.
        {"styczeń 2023, ze schematu, 10000", 2023, 1, 10000, -1, -1, -1, 2, 12, 300, 705, 776.61, 7147.39},
        // Typed half the relief (statement to two payers), 150.00: 487.80 -
        // 150 = 337.80 -> 338; net 4314.50 - 338 - 388.31 = 3588.19.
        {"styczeń 2023, wpisane, 5000", 2023, 1, 5000, -1, 150, -1, 2, 12, 150, 338, 388.31, 3588.19},
        // Typed no relief and increased costs 300.00: 8629.00 - 300 = 8329 x
        // 12 % = 999.48 -> 999 (comparison 8329 x 17 % = 1415.93); net 8629.00 -
        // 999 - 776.61 = 6853.39.
        {"styczeń 2023, wpisane, 10000", 2023, 1, 10000, -1, 0, 300, 2, 12, 0, 999, 776.61, 6853.39},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.nazwa);
        TrekordPlac r = Pensja(p.kwota, p.rok, p.msc);
        if (p.wpisanaStawka >= 0)
            r.PrcPodatku = p.wpisanaStawka;
        if (p.wpisaneOdliczenie >= 0)
            r.Odliczenia = p.wpisaneOdliczenie;
        if (p.wpisaneKoszty >= 0)
            r.WarUzysk = p.wpisaneKoszty;
        r.WYLICZ_REKORD(UstawFmwAktual);
        EXPECT_EQ(r.NformatWyp, p.format);
        EXPECT_DOUBLE_EQ(r.PrcPodatku, p.stawka);
        EXPECT_DOUBLE_EQ(r.Odliczenia, p.odliczenie);
        EXPECT_DOUBLE_EQ(r.DoUrzedu, p.doUrzedu);
        EXPECT_DOUBLE_EQ(r.WartoscKCh, p.zdrowie);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, p.netto);
    }
}

TEST_F(Wylicz, Format1OdmawiaPrzeliczenia)
{
    TrekordPlac r = Pensja(5000, 2022, 3);
    r.NformatWyp = 1;
    r.RstarePP.ToUlgDlaKS = true;
    r.ZalPodatku = 111.11;
    r.DoWyplaty = 3999.99;
    const TrekordPlac przed = r;
    EXPECT_THROW(r.WYLICZ_REKORD(UstawFmwAktual), EPrzerwanie);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("czerwca 2022")));
    EXPECT_EQ(r.NformatWyp, 1);
    EXPECT_DOUBLE_EQ(r.ZalPodatku, przed.ZalPodatku);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, przed.DoWyplaty);
    EXPECT_TRUE(r.RstarePP.ToUlgDlaKS);

    // An explicit conversion still works.
    r.WYLICZ_REKORD(UstawFmwDRUGI);
    EXPECT_EQ(r.NformatWyp, 2);
    EXPECT_FALSE(r.RstarePP.ToUlgDlaKS);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 3738.19);
}

TEST_F(Wylicz, WzorzecREF0IRyczaltBezZwolnien)
{
    // A reference payment by the old rules is left out of list sets.
    TrekordPlac r = Pensja(5000);
    r.ToUlgaXX = true;
    r.KorektaTAK = true;
    r.PrcPodatku = 17;
    r.Odliczenia = 43.76;
    r.WYLICZ_REKORD(UstawFmwREF0);
    EXPECT_EQ(r.NformatWyp, 0);
    EXPECT_TRUE(r.ZestawNIE);
    EXPECT_FALSE(r.ToUlgaXX);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 313);

    // Flat rate wins over an exemption code: no exempt income.
    TrekordPlac f = Pensja(150);
    f.TypPlacy = tp_Umowna;
    f.DoRyczaltu = true;
    f.RodzUlgiIn = 2;
    f.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(f.RodzUlgiIn, 0);
    EXPECT_DOUBLE_EQ(f.PrzychUInna, 0);
    EXPECT_TRUE(f.ROBO_BEZULG);
}

} // namespace
