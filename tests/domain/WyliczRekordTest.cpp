// The gross-to-net calculation in detail (the golden payments are the lines
// of dane/zlote_wyplaty.csv). Every figure is worked out by hand beside it (rates:
// pension 9.76 + 9.76, disability 1.50 + 6.50, sickness 2.45, accident 1.67,
// health 9, Labour Fund 2.45, FGŚP 0.10; rounding half away from zero to the
// grosz, the tax base and the amount to the tax office to whole złoty).
#include "domain/FunduszPracy.h"
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciUstawowe.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "PlaceTestowe.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <optional>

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

TEST_F(Wylicz, PensjaSzczegoly)
{
    TrekordPlac r = Pensja(5000);
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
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
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(r.JakPlacic, gp_przelew);
    EXPECT_DOUBLE_EQ(r.PrzelewGP, 3738.19);

    // Chosen before the rate: nothing to pay, the share kept, and the stored
    // payment its own recalculation; the rate typed, all of the net goes by transfer.
    TrekordPlac z = Pensja(0);
    z.ProcentGP = 100;
    z.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(z.DoWyplaty, 0);
    EXPECT_EQ(z.JakPlacic, gp_gotowka);
    EXPECT_DOUBLE_EQ(z.ProcentGP, 100);
    EXPECT_DOUBLE_EQ(z.PrzelewGP, 0);
    EXPECT_DOUBLE_EQ(z.GotowkaGP, 0);
    TrekordPlac znowu = z;
    znowu.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(znowu.JakPlacic, z.JakPlacic);
    EXPECT_DOUBLE_EQ(znowu.ProcentGP, z.ProcentGP);
    EXPECT_DOUBLE_EQ(znowu.PrzelewGP, z.PrzelewGP);
    z.WarPlacyStaw = 5000;
    z.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(z.JakPlacic, gp_przelew);
    EXPECT_DOUBLE_EQ(z.PrzelewGP, 3738.19);
    EXPECT_DOUBLE_EQ(z.GotowkaGP, 0);
}

TEST_F(Wylicz, LimitZdrowotnejTylkoWKwociePobranej)
{
    TrekordPlac r = Pensja(1000);
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.WartoscKCh, 60.45);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].WarOsoby, 77.66); // the line keeps 9 %
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].PrcOsoby, 9);
    // The comparison works on its own copy: the payment keeps its own costs,
    // relief and rate.
    EXPECT_DOUBLE_EQ(r.WarUzysk, 250);
    EXPECT_DOUBLE_EQ(r.Odliczenia, 300);
    EXPECT_DOUBLE_EQ(r.PrcPodatku, 12);

    // Switched off in the parameters: the full amount.
    P.KCHdoPodatku = false;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.WartoscKCh, 77.66);

    // A typed health amount is never limited.
    P.KCHdoPodatku = true;
    r.WpisKChTAK = true;
    r.WartoscKCh = 70.004;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.WartoscKCh, 70.00);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 792.90); // 862.90 - 70.00
}

TEST_F(Wylicz, PPKPracodawcyJestPrzychodemAleNiePodstawa)
{
    firmaPPK = true;
    TrekordPlac r = Pensja(5000);
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.WarPPKSumFir, 75.00);
    EXPECT_DOUBLE_EQ(r.WarPPKSumPan, 100.00);
    EXPECT_DOUBLE_EQ(r.PodsTeoret, 5075.00);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Emeryt].podstawa, 5000.00);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].podstawa, 4314.50);
    EXPECT_DOUBLE_EQ(r.PPKwliczaFir(), 75.00);

    // Typed import of the previous period (120.00) replaces the current total;
    // 5120 - 685.50 - 250 = 4184.50 -> 4185; 502.20 - 300 = 202.20 -> 202.
    r.PPKimportFir = 120;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.PodsTeoret, 5120.00);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 202);
    // Negative: none counted: 4314.50 - 250 -> 4065, 188.
    r.PPKimportFir = -1;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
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
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.PrzychUlgaXX, 4000);
    EXPECT_DOUBLE_EQ(r.Przychod, 1725.80);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 177);

    // The same with the "other" exemption (families with four children).
    TrekordPlac i = Pensja(4000);
    i.RodzUlgiIn = 2;
    i.WarUzysk = 250;
    i.Odliczenia = 0;
    i.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 2000, kDoWszystkiego));
    i.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(i.PrzychUInna, 4000);
    EXPECT_DOUBLE_EQ(i.Przychod, 1725.80);
    EXPECT_DOUBLE_EQ(i.DoUrzedu, 177);

    // Bonus inside the exemption: fully exempt, nothing deducted, no tax.
    TrekordPlac z = Pensja(4000);
    z.ToUlgaXX = true;
    z.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 2000, {0, 1, 2, 3, 4, 5, 14}));
    z.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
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
    s.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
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
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.Wynagrodz, 2460.00);
    EXPECT_DOUBLE_EQ(r.StawkaGodzi, 15.0);
    EXPECT_DOUBLE_EQ(r.StawkaDzien, 120.00);

    // Salary with no hours: hour rate 0; hours below 0.01 count as none.
    TrekordPlac p = Pensja(3000);
    p.DniRobocze = 20;
    p.GodzRobocze = 0.004;
    p.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(p.StawkaGodzi, 0);
    EXPECT_DOUBLE_EQ(p.GodzRobocze, 0);
    EXPECT_DOUBLE_EQ(p.StawkaDzien, 150.00);

    // Manual correction: typed results only rounded; components still computed.
    TrekordPlac k = Pensja(5000);
    k.KorektaTAK = true;
    k.Brutto = 1234.565;
    k.DoWyplaty = 999.999;
    k.DopisanoSkladnik(Skladnik("Premi", false, me_KwotaKlw, 100, kDoWszystkiego));
    k.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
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
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    ASSERT_DOUBLE_EQ(r.DoUrzedu, 313);
    // After a restart the old-format list is empty; an edit recalculates the
    // payment and it must keep its 2021 result.
    WyczyscListyStaregoFormatu();
    TrekordPlac po = r;
    po.DniRobocze = 21; // any edit
    po.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(po.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(po.RstarePP.KchZpodatku, 334.37);
    EXPECT_DOUBLE_EQ(po.DoUrzedu, 313);
    EXPECT_DOUBLE_EQ(po.DoWyplaty, 3613.19);

    // A format-0 reference payment on a 2025 list keeps the old rules only
    // while its list is on the old-format list.
    TrekordPlac ref = grudzien();
    ref.NazwaListy = TnazwyListNazwa(2025, 3);
    DodajListeStaregoFormatu(ref.NazwaListy);
    ref.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(ref.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(ref.DoUrzedu, 313);
    WyczyscListyStaregoFormatu();
    ref.RstarePP.BezRefundNFZ = true;
    ref.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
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
    ref.WYLICZ_REKORD(UstawFmwREF0, P, firmaPPK);
    ASSERT_EQ(ref.NformatWyp, 0);
    ASSERT_TRUE(ref.ZestawNIE);
    ASSERT_DOUBLE_EQ(ref.DoUrzedu, 313);

    WyczyscListyStaregoFormatu();
    ref.DniRobocze = 21; // any edit
    ref.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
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
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(r.NformatWyp, 0);
    EXPECT_DOUBLE_EQ(r.RstarePP.KchZpodatku, 334.37);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 313);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 3613.19);

    for (int msc : {1, 6}) {
        SCOPED_TRACE(msc);
        TrekordPlac n = Pensja(5000, 2022, msc);
        n.DoWyplaty = 1.23;
        EXPECT_THROW(n.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK), EPrzerwanie);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("czerwca 2022")));
        EXPECT_EQ(n.NformatWyp, 2);
        EXPECT_DOUBLE_EQ(n.DoWyplaty, 1.23);
    }

    // July 2022 is today's rules.
    TrekordPlac l = Pensja(5000, 2022, 7);
    l.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(l.NformatWyp, 2);
    EXPECT_DOUBLE_EQ(l.DoWyplaty, 3738.19);
}

TEST_F(Wylicz, Format1OdmawiaPrzeliczenia)
{
    TrekordPlac r = Pensja(5000, 2022, 3);
    r.NformatWyp = 1;
    r.RstarePP.ToUlgDlaKS = true;
    r.ZalPodatku = 111.11;
    r.DoWyplaty = 3999.99;
    const TrekordPlac przed = r;
    EXPECT_THROW(r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK), EPrzerwanie);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("czerwca 2022")));
    EXPECT_EQ(r.NformatWyp, 1);
    EXPECT_DOUBLE_EQ(r.ZalPodatku, przed.ZalPodatku);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, przed.DoWyplaty);
    EXPECT_TRUE(r.RstarePP.ToUlgDlaKS);

    // An explicit conversion still works.
    r.WYLICZ_REKORD(UstawFmwDRUGI, P, firmaPPK);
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
    r.WYLICZ_REKORD(UstawFmwREF0, P, firmaPPK);
    EXPECT_EQ(r.NformatWyp, 0);
    EXPECT_TRUE(r.ZestawNIE);
    EXPECT_FALSE(r.ToUlgaXX);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 313);

    // Flat rate wins over an exemption code: no exempt income.
    TrekordPlac f = Pensja(150);
    f.TypPlacy = tp_Umowna;
    f.DoRyczaltu = true;
    f.RodzUlgiIn = 2;
    f.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(f.RodzUlgiIn, 0);
    EXPECT_DOUBLE_EQ(f.PrzychUInna, 0);
    EXPECT_TRUE(f.ROBO_BEZULG);
}

// The Labour Fund (with the Solidarity Fund in its 2.45 %) is due only from a
// month's base that reaches the minimum wage of the list's period (2026:
// 4806.00); a base the clerk typed states that it is due; lists before the
// minimum wages the program keeps bear it on every base.
TEST_F(Wylicz, FunduszPracyOdPlacyMinimalnej)
{
    struct Tprzypadek {
        const char* nazwa;
        double kwota;
        int rok, msc;
        bool zlecenie;
        bool bezEmerytalnej; // pension and disability not covered
        std::optional<double> wpisanaPodstawa;
        double fp;
        double firma; // all the employer's contributions
    };
    // Employer beside the fund: pension 9.76 %, disability 6.50 %, accident
    // 1.67 %, FGŚP 0.10 %.
    const Tprzypadek przypadki[] = {
        // 292.80 + 195.00 + 50.10 + 3.00; 73.50 was charged before.
        {"zlecenie 3000", 3000, 2026, 3, true, false, {}, 0, 540.90},
        // 469.064624 -> 469.06, 312.38935 -> 312.39, 80.260033 -> 80.26,
        // 4.80599 -> 4.81.
        {"pensja 4805,99", 4805.99, 2026, 1, false, false, {}, 0, 866.52},
        // 2.45 % x 4806 = 117.747 -> 117.75; as the golden row.
        {"pensja 4806,00", 4806, 2026, 1, false, false, {}, 117.75, 984.28},
        // The clerk's base: 2.45 % x 3000 = 73.50; 292.80 + 195.00 + 50.10 + 3.00.
        {"pensja 3000, podstawa wpisana", 3000, 2026, 3, false, false, 3000, 73.50, 614.40},
        {"pensja 3000, grudzień 2024", 3000, 2024, 12, false, false, {}, 73.50, 614.40},
        // No compulsory pension or disability line: accident 83.50 alone, no
        // FGŚP on a title without the base it is charged on.
        {"bez emerytalnej 5000", 5000, 2026, 3, false, true, {}, 0, 83.50},
        // No list: today's minimum wage. 390.40 + 260.00 + 66.80 + 4.00.
        {"bez listy 4000", 4000, 0, 0, false, false, {}, 0, 721.20},
    };
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TrekordPlac r;
        r.Czysc();
        if (c.rok > 0)
            r.NazwaListy = TnazwyListNazwa(c.rok, c.msc);
        r.TypPlacy = c.zlecenie ? tp_Umowna : tp_Pensja;
        r.WarPlacyStaw = c.kwota;
        TschematPlacowy s = c.zlecenie ? SchematZlecenie() : SchematEtatBezPPK();
        if (c.bezEmerytalnej)
            s.spSklaEmerOs = s.spSklaEmerZa = s.spSklaRentOs = s.spSklaRentZa = 0;
        r.WstawSchematPlacy13(s, 1.67);
        if (c.wpisanaPodstawa) {
            r.InnePodsUb = true;
            r.Ubezpiecze[ru_FunPra].InnaPods = true;
            r.Ubezpiecze[ru_FunPra].podstawa = *c.wpisanaPodstawa;
        }
        r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        const TopisUbezp& fp = r.Ubezpiecze[ru_FunPra];
        EXPECT_TRUE(fp.Objety);
        EXPECT_DOUBLE_EQ(fp.WarFirmy, c.fp);
        EXPECT_DOUBLE_EQ(fp.WarRazem, c.fp);
        EXPECT_DOUBLE_EQ(r.UbezpFirmy, c.firma);
        // The line keeps its base and rate: the person's month may still bear it.
        EXPECT_DOUBLE_EQ(fp.PrcFirmy, 2.45);
        EXPECT_DOUBLE_EQ(fp.podstawa, c.wpisanaPodstawa.value_or(c.kwota));
        // The stored payment is its own recalculation.
        TrekordPlac znowu = r;
        znowu.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        EXPECT_DOUBLE_EQ(znowu.Ubezpiecze[ru_FunPra].WarFirmy, c.fp);
        EXPECT_DOUBLE_EQ(znowu.UbezpFirmy, c.firma);
    }
}

// What a payment adds to its person's month and bears once the month does.
TEST_F(Wylicz, FunduszPracyOsobyZPodstawyWyplaty)
{
    TrekordPlac r = Pensja(3000, 2026, 3);
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_FunPra].WarFirmy, 0);
    EXPECT_DOUBLE_EQ(PodstawaFunduszuPracy(r), 3000);
    EXPECT_FALSE(FunduszPracyWyplaty(r, P.StaleRoczne));
    EXPECT_DOUBLE_EQ(FunduszPracyNaleznyOsoby(r), 73.50);
    // A line not covered (the HR record's exemption) adds and bears nothing.
    TrekordPlac z = r;
    z.Ubezpiecze[ru_FunPra].Objety = false;
    z.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(PodstawaFunduszuPracy(z), 0);
    EXPECT_DOUBLE_EQ(FunduszPracyNaleznyOsoby(z), 0);
    // A typed amount with no rate is the clerk's and stays.
    TrekordPlac w = Pensja(3000, 2026, 3);
    w.InneSklaUb = true;
    w.Ubezpiecze[ru_FunPra].PrcFirmy = 0;
    w.Ubezpiecze[ru_FunPra].WarFirmy = 73.50;
    w.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_FunPra].WarFirmy, 73.50);
    EXPECT_TRUE(FunduszPracyWyplaty(w, P.StaleRoczne));
    // Threshold of a period: the law's minimum wage; none before the first one kept.
    double prog = 0;
    EXPECT_TRUE(ProgFunduszuPracyOkresu(TstaleRoczne{}, IndeksMiesiaca(2026, 12), prog));
    EXPECT_DOUBLE_EQ(prog, 4806.00);
    EXPECT_TRUE(ProgFunduszuPracyOkresu(TstaleRoczne{}, IndeksMiesiaca(2025, 6), prog));
    EXPECT_DOUBLE_EQ(prog, 4666.00);
    EXPECT_FALSE(ProgFunduszuPracyOkresu(TstaleRoczne{}, IndeksMiesiaca(2024, 12), prog));
}

// The payer owes neither the Labour Fund nor FGŚP for a woman who has
// reached 55 or a man who has reached 60: from the month after the birthday,
// or from its month when it falls on the 1st (the age is reached as the day
// starts). 6 000,00 of salary: FP 2,45 % = 147,00, FGŚP 0,10 % = 6,00, the
// payer's pension 585,60, disability 390,00 and accident 100,20 = 1 075,80
// beside them. The person's month settles a payment calculated without the
// age (one stored before) by the HR record alike; amounts typed by hand stay.
TEST_F(Wylicz, FunduszeNieOdKobiety55IMezczyzny60)
{
    struct Tprzypadek {
        const char* nazwa;
        int rokUr, mscUr, dzienUr; // 0: no date of birth
        bool kobieta;
        int rok, msc; // the list's period
        double fp, fgsp;
    };
    const Tprzypadek przypadki[] = {
        {"mężczyzna ur. 5.05.1965, marzec 2026", 1965, 5, 5, false, 2026, 3, 0, 0},
        {"kobieta ur. 4.04.1970, marzec 2026", 1970, 4, 4, true, 2026, 3, 0, 0},
        {"mężczyzna ur. 4.04.1970, marzec 2026", 1970, 4, 4, false, 2026, 3, 147, 6},
        {"kobieta ur. 1.03.1971, marzec 2026", 1971, 3, 1, true, 2026, 3, 0, 0},
        {"kobieta ur. 1.03.1971, luty 2026", 1971, 3, 1, true, 2026, 2, 147, 6},
        {"kobieta ur. 2.03.1971, marzec 2026", 1971, 3, 2, true, 2026, 3, 147, 6},
        {"kobieta ur. 2.03.1971, kwiecień 2026", 1971, 3, 2, true, 2026, 4, 0, 0},
        {"mężczyzna ur. 1.06.1965, czerwiec 2025", 1965, 6, 1, false, 2025, 6, 0, 0},
        {"mężczyzna ur. 1.06.1965, maj 2025", 1965, 6, 1, false, 2025, 5, 147, 6},
        // 29 February: the 55th birthday of a common year is the 28th.
        {"kobieta ur. 29.02.1972, luty 2027", 1972, 2, 29, true, 2027, 2, 147, 6},
        {"kobieta ur. 29.02.1972, marzec 2027", 1972, 2, 29, true, 2027, 3, 0, 0},
        {"bez daty urodzenia", 0, 0, 0, false, 2026, 3, 147, 6},
    };
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const TDataSeryjna urodzony = c.rokUr ? KodujDate(c.rokUr, c.mscUr, c.dzienUr) : 0;
        const int rm = IndeksMiesiaca(c.rok, c.msc);
        EXPECT_EQ(FunduszeZwolnioneWiekiem(urodzony, c.kobieta, rm), c.fp == 0);
        TrekordPlac r;
        r.Czysc();
        r.Godnosc.IDosoby = 1;
        r.NazwaListy = TnazwyListNazwa(c.rok, c.msc);
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = 6000;
        r.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        // As stored before the age was known: both funds charged.
        TrekordPlac dawna = r;
        dawna.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        ASSERT_DOUBLE_EQ(dawna.Ubezpiecze[ru_FunPra].WarFirmy, 147);
        ASSERT_DOUBLE_EQ(dawna.Ubezpiecze[ru_FunGwS].WarFirmy, 6);
        r.UrodzonyOsoby = urodzony;
        r.KobietaOsoby = c.kobieta;
        r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_FunPra].WarFirmy, c.fp);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_FunGwS].WarFirmy, c.fgsp);
        EXPECT_DOUBLE_EQ(r.UbezpFirmy, ZaokraglijDo2D(1075.80 + c.fp + c.fgsp));
        EXPECT_DOUBLE_EQ(FunduszPracyNaleznyOsoby(r), c.fp);

        // The month by the HR record, for the payment as calculated and as stored before.
        TrekordKadr k;
        k.Godnosc.IDosoby = 1;
        k.Urodzony = urodzony;
        k.Kobieta = c.kobieta;
        for (const TrekordPlac* w : {&r, &dawna}) {
            TfunduszPracyMiesiecy miesiace(P.StaleRoczne);
            miesiace.Dodaj(*w, k, rm, 7);
            TrekordPlac rozliczona = *w;
            miesiace.Rozlicz(rozliczona);
            EXPECT_DOUBLE_EQ(rozliczona.Ubezpiecze[ru_FunPra].WarFirmy, c.fp);
            EXPECT_DOUBLE_EQ(rozliczona.Ubezpiecze[ru_FunGwS].WarFirmy, c.fgsp);
            EXPECT_DOUBLE_EQ(rozliczona.UbezpFirmy, ZaokraglijDo2D(1075.80 + c.fp + c.fgsp));
            EXPECT_DOUBLE_EQ(miesiace.FunduszGwarantowany(*w, rm), c.fgsp);
            TfunduszPracyMiesiecy::TrozliczenieWyplaty z;
            ASSERT_TRUE(miesiace.Wyplata(7, z));
            EXPECT_DOUBLE_EQ(z.funduszPracy, c.fp);
            EXPECT_DOUBLE_EQ(z.ubezpFirmy, ZaokraglijDo2D(1075.80 + c.fp + c.fgsp));
            EXPECT_DOUBLE_EQ(FunduszPracyOsoby({*w}, k, rm, P.StaleRoczne), c.fp);
        }
    }

    // The PESEL's date where HR holds none: a woman born 4 April 1970.
    TrekordKadr k;
    k.Pesel = QStringLiteral("70040412345");
    k.Kobieta = true;
    EXPECT_EQ(k.DataUrodzenia(), KodujDate(1970, 4, 4));
    EXPECT_TRUE(k.FunduszeZwolnioneWiekiem(IndeksMiesiaca(2026, 3)));
    k.Pesel = QStringLiteral("7004041234");
    EXPECT_EQ(k.DataUrodzenia(), 0);

    // Amounts typed by hand stay, the age notwithstanding.
    TrekordPlac w = Pensja(6000, 2026, 3);
    w.UrodzonyOsoby = KodujDate(1965, 5, 5);
    w.InneSklaUb = true;
    for (const auto& [ru, kwota] : {std::pair{ru_FunPra, 147.0}, std::pair{ru_FunGwS, 6.0}}) {
        w.Ubezpiecze[ru].PrcFirmy = 0;
        w.Ubezpiecze[ru].WarFirmy = kwota;
    }
    w.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_FunPra].WarFirmy, 147);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_FunGwS].WarFirmy, 6);
    TrekordKadr pan;
    pan.Urodzony = w.UrodzonyOsoby;
    TfunduszPracyMiesiecy miesiace(P.StaleRoczne);
    miesiace.Dodaj(w, pan, IndeksMiesiaca(2026, 3));
    miesiace.Rozlicz(w);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_FunPra].WarFirmy, 147);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_FunGwS].WarFirmy, 6);
}

// The Labour Fund of a person's month (December 2026: minimum wage 4806.00,
// 31 days) settles every payment of the month, on one list or on several: the
// titles with this payer summed, a part month's employment converted to a full
// month. Each payment's share and its employer totals to the grosz; persons
// kept apart.
TEST_F(Wylicz, FunduszPracyMiesiacaOsobyRozliczaKazdaWyplate)
{
    struct Twyplata {
        const char* lista;
        bool zlecenie;
        double kwota;
        double fp; // its share of the month
        bool poza = false; // kept out of sets, so out of the DRA
    };
    struct Tprzypadek {
        const char* nazwa;
        TDataSeryjna zatrudniony;
        std::vector<Twyplata> wyplaty;
        double razem; // what the DRA charges for the person
    };
    const TDataSeryjna od11 = KodujDate(2026, 12, 11); // 21 of 31 days
    const std::vector<Tprzypadek> przypadki = {
        // 2500 + 2500 = 5000 >= 4806: 2.45 % x 2500 = 61.25 on each.
        {"pensja i zlecenie na jednej liście", 0, {{"Płace", false, 2500, 61.25}, {"Płace", true, 2500, 61.25}}, 122.50},
        {"pensja i zlecenie na dwóch listach", 0, {{"Płace", false, 2500, 61.25}, {"Umowy", true, 2500, 61.25}}, 122.50},
        // 3000 x 31 / 21 = 4428.57 < 4806.
        {"od 11 grudnia 3000", od11, {{"Płace", false, 3000, 0}}, 0},
        // 3400 x 31 / 21 = 5019.05 >= 4806: 2.45 % x 3400 = 83.30.
        {"od 11 grudnia 3400", od11, {{"Płace", false, 3400, 83.30}}, 83.30},
        // A mandate is not converted: 3000 < 4806.
        {"zlecenie od 11 grudnia 3000", od11, {{"Umowy", true, 3000, 0}}, 0},
        // The mandate kept out of sets counts to nobody's month: 2500 < 4806.
        {"zlecenie poza zestawami", 0, {{"Płace", false, 2500, 0}, {"Umowy", true, 2500, 0, true}}, 0},
    };
    const int rm = IndeksMiesiaca(2026, 12);
    TfunduszPracyMiesiecy miesiace(P.StaleRoczne);
    std::vector<std::vector<TrekordPlac>> policzone;
    std::vector<TrekordKadr> kadry;
    for (size_t i = 0; i < przypadki.size(); ++i) {
        TrekordKadr k;
        k.Godnosc.IDosoby = static_cast<int>(i) + 1;
        k.Zatrudniony = przypadki[i].zatrudniony;
        kadry.push_back(k);
        policzone.emplace_back();
        for (const Twyplata& w : przypadki[i].wyplaty) {
            TrekordPlac r;
            r.Czysc();
            r.Godnosc = k.Godnosc;
            r.NazwaListy = TnazwyList::UtworzNazwe(2026, 12, QString::fromUtf8(w.lista));
            r.TypPlacy = w.zlecenie ? tp_Umowna : tp_Pensja;
            r.WarPlacyStaw = w.kwota;
            r.WstawSchematPlacy13(w.zlecenie ? SchematZlecenie() : SchematEtatBezPPK(), 1.67);
            r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
            // On its own base none of these reaches the minimum wage.
            EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_FunPra].WarFirmy, 0);
            r.ZestawNIE = w.poza;
            miesiace.Dodaj(r, k, rm);
            policzone.back().push_back(r);
        }
    }
    for (size_t i = 0; i < przypadki.size(); ++i) {
        const Tprzypadek& c = przypadki[i];
        SCOPED_TRACE(c.nazwa);
        TfunduszPracyOsoby osoba(kadry[i], rm, P.StaleRoczne);
        for (size_t j = 0; j < c.wyplaty.size(); ++j) {
            TrekordPlac r = policzone[i][j];
            if (!r.ZestawNIE)
                osoba.Dodaj(r);
            const double firma = r.UbezpFirmy, razem = r.UbezpRazem;
            EXPECT_DOUBLE_EQ(miesiace.Udzial(r, rm), c.wyplaty[j].fp);
            miesiace.Rozlicz(r);
            const TopisUbezp& fp = r.Ubezpiecze[ru_FunPra];
            EXPECT_DOUBLE_EQ(fp.WarFirmy, c.wyplaty[j].fp);
            EXPECT_DOUBLE_EQ(fp.WarRazem, c.wyplaty[j].fp);
            EXPECT_DOUBLE_EQ(r.UbezpFirmy, ZaokraglijDo2D(firma + c.wyplaty[j].fp));
            EXPECT_DOUBLE_EQ(r.UbezpRazem, ZaokraglijDo2D(razem + c.wyplaty[j].fp));
            EXPECT_DOUBLE_EQ(r.UbezpFirmy, ZaokraglijDo2D(r.UbZaklaERW + fp.WarFirmy + r.Ubezpiecze[ru_FunGwS].WarFirmy
                                                          + r.Ubezpiecze[ru_FunEmP].WarFirmy));
        }
        EXPECT_DOUBLE_EQ(osoba.Kwota(), c.razem);
    }
    // A payment of a month never added keeps what it carries.
    TrekordPlac obca = policzone[0][0];
    obca.Godnosc.IDosoby = 99;
    EXPECT_DOUBLE_EQ(miesiace.Udzial(obca, rm), 0);
}

// A payment's answer is the one of FunduszPracyNalezny for its list period,
// with the law's minimum wages and with a firm's own typed for 2027: periods
// taking turns, a period without a threshold, a payment without a list,
// bases a grosz and a half grosz around the threshold.
TEST_F(Wylicz, FunduszPracyProgOkresuJakWUstawie)
{
    const int okresy[][2] = {{2026, 3}, {2025, 6}, {2026, 3}, {2024, 12}, {2027, 7}, {2026, 3}, {0, 0}, {2025, 6}};
    TstaleRoczne wlasne;
    UstawWlasnaStala(wlasne, TstalaRoku::MiniWynagr, 2027, 5000.00);
    for (const TstaleRoczne& stale : {TstaleRoczne{}, wlasne})
        for (const auto& o : okresy) {
            TrekordPlac r = Pensja(3000);
            if (o[0] == 0)
                r.NazwaListy.clear();
            else
                r.NazwaListy = TnazwyListNazwa(o[0], o[1]);
            const int rm = r.RokMiesLis();
            double prog = 4666;
            ProgFunduszuPracyOkresu(stale, rm, prog);
            for (double podstawa : {prog - 0.01, prog - 0.005, prog, prog + 0.004, prog + 0.01, 100.0}) {
                r.Ubezpiecze[ru_FunPra].podstawa = podstawa;
                EXPECT_EQ(FunduszPracyWyplaty(r, stale), FunduszPracyNalezny(stale, rm, podstawa))
                    << stale.size() << " " << o[0] << "-" << o[1] << " " << podstawa;
            }
        }
}

// A slot without a type is emptied by the calculation, whatever it held:
// each field left behind on its own, and a -0 amount.
TEST_F(Wylicz, PustySlotOprozniony)
{
    TskladnikPlacy pusty;
    pusty.Czysc();
    const std::function<void(TskladnikPlacy&)> pozostalosci[] = {
        [](TskladnikPlacy& s) { s.zz_DoUlgiXX = true; },
        [](TskladnikPlacy& s) { s.SKopis.SKident = 7; },
        [](TskladnikPlacy& s) { s.SKopis.SKminus = true; },
        [](TskladnikPlacy& s) { s.SKopis.SKkodZus = 313; },
        [](TskladnikPlacy& s) { s.SKopis.SKmetoda = me_KwotaKlw; },
        [](TskladnikPlacy& s) { s.SKopis.SKczytaj = QStringLiteral("W"); },
        [](TskladnikPlacy& s) { s.SKopis.SKwparam = 50; },
        [](TskladnikPlacy& s) { s.SKopis.SKdialog = QStringLiteral("Kwota;"); },
        [](TskladnikPlacy& s) { s.SKopis.SKproces = QStringLiteral("W"); },
        [](TskladnikPlacy& s) { s.SKopis.SKlogika[19] = true; },
        [](TskladnikPlacy& s) { s.SKodczyt[4] = 1; },
        [](TskladnikPlacy& s) { s.SKzloty = 12.5; },
        [](TskladnikPlacy& s) { s.SKzloty = -0.0; },
        [](TskladnikPlacy& s) { s.SKopis.SKwparam = -0.0; },
        [](TskladnikPlacy& s) { s.SKpoczCh = QStringLiteral("0103"); },
        [](TskladnikPlacy& s) { s.SKstopCh = QStringLiteral("3103"); },
        [](TskladnikPlacy& s) { s.SKdniRobo = QStringLiteral("3"); },
        [](TskladnikPlacy& s) { s.SKwolne2z = QStringLiteral(""); }, // empty, not null
        [](TskladnikPlacy& s) { s.SKvacacik = QStringLiteral("abc"); },
        [](TskladnikPlacy& s) { s.SKopis.SKsymbol = QStringLiteral("   "); },
    };
    int n = 0;
    for (const auto& zostaw : pozostalosci) {
        TrekordPlac r = Pensja(5000);
        zostaw(r.Skladniki[5]);
        r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        const TskladnikPlacy& s = r.Skladniki[5];
        EXPECT_TRUE(s == pusty) << "pozostałość " << n;
        EXPECT_FALSE(std::signbit(s.SKzloty) || std::signbit(s.SKopis.SKwparam)) << "pozostałość " << n;
        EXPECT_TRUE(s.SKwolne2z.isNull() && s.SKopis.SKczytaj.isNull()) << "pozostałość " << n;
        ++n;
    }
}

} // namespace
