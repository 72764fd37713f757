// Holiday pay, the holiday equivalent and the normal pay for overtime without
// windows: the result formulas, money checked against figures worked by hand.
#include <gtest/gtest.h>

#include "payroll_lists/DaneUrlop.h"

namespace {

TEST(DaneUrlop, StawkaZGodzinPrzepracowanych)
{
    // December 2025 - February 2026, 160 hours each; 1 440,00 / 480 = 3,00; 16 hours give 48,00.
    TwynikUrlop w = LiczWynikUrlop({{160, 800.00}, {160, 0.00}, {160, 640.00}}, 16);
    EXPECT_DOUBLE_EQ(w.sumaGodzin, 480);
    EXPECT_DOUBLE_EQ(w.sumaWartosci, 1440.00);
    EXPECT_DOUBLE_EQ(w.stawka, 3.00);
    EXPECT_DOUBLE_EQ(w.wynik, 48.00);
    // A month without hours but with an amount is left out of both sums.
    w = LiczWynikUrlop({{160, 800.00}, {160, 0.00}, {160, 640.00}, {0, 999.99}}, 16);
    EXPECT_DOUBLE_EQ(w.sumaWartosci, 1440.00);
    EXPECT_DOUBLE_EQ(w.wynik, 48.00);
    // 1 000,00 / 3 h = 333,33 per hour; no hours give 0.
    EXPECT_DOUBLE_EQ(LiczWynikUrlop({{3, 1000.00}}, 2).wynik, 666.66);
    EXPECT_DOUBLE_EQ(LiczWynikUrlop({{0, 1000.00}}, 2).stawka, 0);
}

TEST(DaneUrlop, EkwiwalentMiesiacBezSkladnikowSieLiczy)
{
    // 2026: 251 working days; D = 20,9167, G100 = GE = 167,3336 at full time.
    const double D = WspolczynnikDniEkwiwalent(2026);
    EXPECT_DOUBLE_EQ(D, 20.9167);
    // January fully worked without variable pay still counts: 480 x 1 400,00 / 440 = 1 527,27; / 3 = 509,09.
    const TsredniaEkwiwalent s = LiczSredniaEkwiwalent({{160, 160, 800.00}, {160, 160, 0.00}, {120, 160, 600.00}});
    EXPECT_EQ(s.miesiecy, 3);
    EXPECT_DOUBLE_EQ(s.uzupelniona, 1527.27);
    EXPECT_DOUBLE_EQ(s.srednia, 509.09);
    const TwynikiEkwiwalent w = LiczEkwiwalent(D, 100, 6000.00, s.srednia, 0, 160);
    EXPECT_DOUBLE_EQ(w.G100, 167.3336);
    EXPECT_DOUBLE_EQ(w.GE, 167.3336);
    EXPECT_DOUBLE_EQ(w.podstawa, 6509.09);
    EXPECT_DOUBLE_EQ(w.stawka, 38.90);
    EXPECT_DOUBLE_EQ(w.ekwiwalent, 6224.00); // skipping January would give 6 502,40
    // Rows with hours worked or norm 0 are left out.
    const TsredniaEkwiwalent t = LiczSredniaEkwiwalent({{0, 160, 500.00}, {160, 0, 500.00}, {80, 160, 300.00}});
    EXPECT_EQ(t.miesiecy, 1);
    EXPECT_DOUBLE_EQ(t.srednia, 600.00);
}

TEST(DaneUrlop, EkwiwalentWspolczynnikIEtat)
{
    struct {
        double D, etat, stale, godziny;
        double GE, stawka, ekwiwalent;
    } przypadki[] = {
        {21, 100, 5040.00, 8, 168, 30.00, 240.00},
        {21, 50, 2520.00, 8, 84, 30.00, 240.00},
        {21, 0, 5040.00, 8, 0, 0, 0},
        {0, 100, 5040.00, 8, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        const TwynikiEkwiwalent w = LiczEkwiwalent(p.D, p.etat, p.stale, 0, 0, p.godziny);
        EXPECT_DOUBLE_EQ(w.GE, p.GE) << p.D << " " << p.etat;
        EXPECT_DOUBLE_EQ(w.stawka, p.stawka) << p.D << " " << p.etat;
        EXPECT_DOUBLE_EQ(w.ekwiwalent, p.ekwiwalent) << p.D << " " << p.etat;
    }
    // The longer-period components: 12 months' sum / 12; 1 000,00 / 12 = 83,33.
    std::vector<double> r(12, 0.0);
    r[2] = 1000.00;
    EXPECT_DOUBLE_EQ(LiczSredniaRocznaEkwiwalent(r), 83.33);
    EXPECT_DOUBLE_EQ(LiczEkwiwalent(21, 100, 5040.00, 0, 83.33, 1).podstawa, 5123.33);
}

TEST(DaneUrlop, WynagrodzenieNormalneNadgodziny)
{
    struct {
        std::vector<TwierszWnorm> siatka;
        double H, zasad, skladn, godz;
        bool pelne;
        double normalne, dodatek, wynik;
    } przypadki[] = {
        {{}, 168, 4200.00, 0, 2, true, 25.00, 25.00, 100.00},
        {{}, 168, 4200.00, 0, 2, false, 25.00, 12.50, 75.00},
        // Fixed components raise the normal pay, not the supplement.
        {{}, 168, 4200.00, 336.00, 2, true, 27.00, 25.00, 104.00},
        {{{160, 0, 320.00}}, 168, 4200.00, 0, 2, true, 27.00, 25.00, 104.00},
        // Averaged base pay counts into the supplement: b = 3 200,00 / 160 = 20,00.
        {{{160, 3200.00, 0}, {0, 900.00, 900.00}}, 168, 0, 0, 1, true, 20.00, 20.00, 40.00},
        {{{160, 0, 320.00}}, 0, 4200.00, 336.00, 2, true, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        const TwynikiWnorm w = LiczWnorm(p.siatka, p.H, p.zasad, p.skladn, p.godz, p.pelne);
        EXPECT_DOUBLE_EQ(w.normalne, p.normalne) << p.H << " " << p.skladn;
        EXPECT_DOUBLE_EQ(w.dodatek, p.dodatek) << p.H << " " << p.skladn;
        EXPECT_DOUBLE_EQ(w.wynik, p.wynik) << p.H << " " << p.skladn;
    }
}

} // namespace

// ---- collection of one person's payments into month slots ----

#include "../domain/PlaceTestowe.h"
#include "WyplatyZchor.h"

#include "domain/HarmonogramCP.h"
#include "domain/SumyPas.h"
#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"

namespace {

const TopisSkladnika kPremiaUrlop = TypSkladnika("PREMU", false, {0, 10});

class DaneUrlopKartoteka : public UstawieniaPlacTest {
protected:
    void SetUp() override
    {
        UstawieniaPlacTest::SetUp();
        katalog.Opisy = {kPremiaUrlop, kChorobowe, kPotracenie};
    }
    void TearDown() override
    {
        UstawieniaPlacTest::TearDown();
    }
    // Leave in March 2026 averaged over December 2025 - February 2026.
    TdaneUrlop Dane(bool stale, bool zatrudTak, TDataSeryjna zatrudniony) const
    {
        TparUrlop par;
        par.RMurlopu = IndeksMiesiaca(2026, 3);
        par.DlugSred = 3;
        par.WynagCons = stale;
        TdaneUrlop d;
        d.Fparametry = &P;
        d.Fkatalog = &katalog;
        d.FrekKadr.Zatrudniony = zatrudniony;
        d.InicjujWyniki(par, zatrudTak);
        return d;
    }
    static void Dodaj(TdaneUrlop& d, int rok, int msc, double placa, double premia)
    {
        d.FrekPlac = Wyplata(rok, msc, placa, 0);
        TskladnikPlacy s;
        s.SKopis = kPremiaUrlop;
        s.SKzloty = premia;
        d.FrekPlac.Skladniki[++d.FrekPlac.ileSkladn] = s;
        if (d.WyplataJestZgodna())
            d.DosumujWyplate();
    }
    TkatalogSkladnikow katalog;
};

TEST_F(DaneUrlopKartoteka, WyplatyWMiesiacachSredniej)
{
    // Fixed pay: only the components 800,00, 0,00 and 640,00 of the holiday flag count; sick pay and a deduction not.
    TdaneUrlop d = Dane(true, true, KodujDate(2019, 3, 1));
    EXPECT_EQ(d.Horyzont, 3);
    Dodaj(d, 2025, 12, 5000, 800);
    Dodaj(d, 2026, 1, 5000, 0);
    Dodaj(d, 2026, 2, 5000, 640);
    Dodaj(d, 2026, 3, 5000, 999); // the leave month itself is outside
    EXPECT_DOUBLE_EQ(d.WartSred[1], 800.00);
    EXPECT_DOUBLE_EQ(d.WartSred[2], 0.00);
    EXPECT_DOUBLE_EQ(d.WartSred[3], 640.00);
    // Variable pay adds the base pay.
    TdaneUrlop z = Dane(false, true, KodujDate(2019, 3, 1));
    Dodaj(z, 2026, 1, 5000, 100);
    EXPECT_DOUBLE_EQ(z.WartSred[2], 5100.00);
    // With the dates option a list before the hire month does not count; without it it does.
    TdaneUrlop n = Dane(true, true, KodujDate(2026, 1, 15));
    Dodaj(n, 2025, 12, 5000, 800);
    Dodaj(n, 2026, 1, 5000, 300);
    EXPECT_DOUBLE_EQ(n.WartSred[1], 0.00);
    EXPECT_DOUBLE_EQ(n.WartSred[2], 300.00);
    TdaneUrlop b = Dane(true, false, KodujDate(2026, 1, 15));
    Dodaj(b, 2025, 12, 5000, 800);
    EXPECT_DOUBLE_EQ(b.WartSred[1], 800.00);
}

TEST_F(DaneUrlopKartoteka, GodzinyMiesiacaZKalendarza)
{
    // December 2025: 20 working days of 8 hours (24, 25 and 26 December off).
    TharmonCP H;
    UtworzHarmonWzorcowy(2025, 0, H);
    const TgodzinyMsc g = GodzinyMiesiacaUrlop(2025, 12, H, TstosNotPas{}, 480, TzbiorPas{});
    EXPECT_DOUBLE_EQ(g.norma, 160);
    EXPECT_DOUBLE_EQ(g.praca, 160);
    // Calendar days before hiring on 15 December give no hours: 15-31 December has 10 working days.
    TharmonCP Z = H;
    Z.ZerujBezrobocie(KodujDate(2025, 12, 15), 0);
    EXPECT_DOUBLE_EQ(GodzinyMiesiacaUrlop(2025, 12, Z, TstosNotPas{}, 480, TzbiorPas{}).praca, 80);
}

} // namespace

namespace {

TEST_F(DaneUrlopKartoteka, WnormGodzinyMiesiacaIWyplaty)
{
    // February 2026: 20 working days of 7 h 35 min = 151 h 40 min, rounded up to 152.
    TharmonCP H;
    UtworzHarmonWzorcowy(2026, 0, H);
    for (int d = 1; d <= 28; ++d) {
        TcpDnia& dz = H.DaneKalen(2, d);
        if (dz.PlanCzas() > 0) {
            dz.PlanHH = 7;
            dz.PlanMM = 35;
        }
    }
    EXPECT_DOUBLE_EQ(GodzinyMiesiacaWnorm(H, 2, false, 0, 0), 152);
    // Hired on 16 February: 10 working days left, 75 h 50 min give 76.
    EXPECT_DOUBLE_EQ(GodzinyMiesiacaWnorm(H, 2, true, KodujDate(2026, 2, 16), 0), 76);

    // Base pay and the components averaged apart; a list outside the months is left out.
    TparWnorm par;
    par.RMuzycia = IndeksMiesiaca(2026, 3);
    par.DlugSred = 2;
    TdaneWnorm d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    d.FrekKadr.Zatrudniony = KodujDate(2019, 3, 1);
    d.InicjujWyniki(par, true);
    for (int msc : {1, 2, 3}) {
        d.FrekPlac = Wyplata(2026, msc, 4000, 0);
        TskladnikPlacy s;
        s.SKopis = kPremiaUrlop;
        s.SKzloty = 320;
        d.FrekPlac.Skladniki[++d.FrekPlac.ileSkladn] = s;
        if (d.WyplataJestZgodna())
            d.DosumujWyplate();
    }
    EXPECT_DOUBLE_EQ(d.WzasSred[1], 4000.00);
    EXPECT_DOUBLE_EQ(d.WartSred[2], 320.00);
    EXPECT_DOUBLE_EQ(d.WzasSred[3], 0);
}

} // namespace
