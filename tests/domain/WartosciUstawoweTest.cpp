#include "domain/ParametryPlac.h"
#include "domain/Ubezpieczenia.h"
#include "domain/WartosciUstawowe.h"
#include "framework/core/Zaokraglanie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

QDate Data(const TdzienUstawy& d) { return QDate(d.rok, d.miesiac, d.dzien); }

// Each value asked on the day before it starts and on its first day, the day
// given as a serial date and as a list period where it starts on the 1st.
TEST(WartosciUstawowe, WartosciNaGranicachDat)
{
    struct Granica {
        const TszeregUstawowy& szereg;
        TdzienUstawy od;
        double przed, wartosc;
    };
    const Granica granice[] = {
        {StawkaPodatku, {2019, 10, 1}, 18, 17},
        {StawkaPodatku, {2022, 7, 1}, 17, 12},
        {KwotaZmniejszajaca, {2019, 10, 1}, 46.33, 43.76},
        {KwotaZmniejszajaca, {2022, 1, 1}, 43.76, 425.00},
        {KwotaZmniejszajaca, {2022, 7, 1}, 425.00, 300.00},
        {KosztyStandardowe, {2019, 10, 1}, 111.25, 250.00},
        {KosztyPodwyzszone, {2019, 10, 1}, 139.06, 300.00},
        {LimitZwolnieniaMlodych, {2020, 1, 1}, 35636.67, 85528.00},
        {WynagrodzeniePlatnika, {2022, 7, 1}, 0.3, 0.6},
        {WynagrodzeniePlatnika, {2024, 1, 1}, 0.6, 0.3},
        {MinimalneWynagrodzenie, {2026, 1, 1}, 4666.00, 4806.00},
        {OdliczenieZdrowotnej, {2022, 1, 1}, 7.75, 0},
        {FormatyWyplat, {2022, 1, 1}, FormatWypZero, FormatWypJeden},
        {FormatyWyplat, {2022, 7, 1}, FormatWypJeden, FormatWypDrugi},
    };
    for (const Granica& g : granice) {
        const QDate dzien = Data(g.od);
        SCOPED_TRACE(std::string(g.szereg.Nazwa()) + " od " + dzien.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(g.szereg.Na(DataZQDate(dzien.addDays(-1))), g.przed);
        EXPECT_DOUBLE_EQ(g.szereg.Na(DataZQDate(dzien)), g.wartosc);
        const int rm = IndeksMiesiaca(g.od.rok, g.od.miesiac);
        EXPECT_DOUBLE_EQ(g.szereg.NaOkres(rm - 1), g.przed);
        EXPECT_DOUBLE_EQ(g.szereg.NaOkres(rm), g.wartosc);
    }

    // The last known value carries forward; no value is known before the
    // first one starts.
    EXPECT_DOUBLE_EQ(StawkaPodatku.Na(TdzienUstawy{2100, 1, 1}), 12);
    EXPECT_DOUBLE_EQ(KwotaZmniejszajaca.NaOkres(IndeksMiesiaca(2100, 12)), 300.00);
    EXPECT_EQ(LimitZwolnieniaMlodych.Wpis(TdzienUstawy{2019, 7, 31}), nullptr);
    ASSERT_NE(LimitZwolnieniaMlodych.Wpis(TdzienUstawy{2019, 8, 1}), nullptr);
    EXPECT_DOUBLE_EQ(LimitZwolnieniaMlodych.Wpis(TdzienUstawy{2019, 8, 1})->wartosc, 35636.67);
    EXPECT_EQ(StawkaPodatku.Wpis(TdzienUstawy{2008, 12, 31}), nullptr);
    // A value with no known start holds on any day.
    EXPECT_DOUBLE_EQ(KosztyUmowProcent.Na(TdzienUstawy{1995, 1, 1}), 20);

    // The format periods follow from the series.
    EXPECT_EQ(RMkoncaFormatu0, IndeksMiesiaca(2021, 12));
    EXPECT_EQ(RMkoncaFormatu1, IndeksMiesiaca(2022, 6));
    EXPECT_EQ(OstatniOkresFormatu(FormatWypDrugi), 0);
}

// What the callers take from the series.
TEST(WartosciUstawowe, Wywolujacy)
{
    QString msg;
    EXPECT_DOUBLE_EQ(LimitUlgiMlodych(2019, msg), 35636.67);
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_DOUBLE_EQ(LimitUlgiMlodych(2018, msg), 0);
    EXPECT_FALSE(msg.isEmpty());
    EXPECT_DOUBLE_EQ(StalaRoku(TstaleRoczne{}, TstalaRoku::MiniWynagr, 2025).wartosc, 4666.00);
    EXPECT_DOUBLE_EQ(StalaRoku(TstaleRoczne{}, TstalaRoku::MiniWynagr, 2026).wartosc, 4806.00);
    const TparametryPlac p = DomyslneParametryPlac();
    EXPECT_DOUBLE_EQ(p.KosztUzys1, 250.00);
    EXPECT_DOUBLE_EQ(p.KosztUzys2, 300.00);
    EXPECT_DOUBLE_EQ(p.Odliczenia, 300.00);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[1].spPrcPodatku, 12);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[2].spProcKuzysk, 20);
    // A new firm types no yearly amount: each year reads the law's row.
    EXPECT_TRUE(p.StaleRoczne.empty());
    struct Stala {
        TstalaRoku s;
        int rok;
        double wartosc;
    };
    const Stala stale[] = {
        {TstalaRoku::MiniWynagr, 2026, 4806.00}, {TstalaRoku::PrognozaSW, 2026, 9420.00},
        {TstalaRoku::SredWyn30k, 2026, 282600.00}, {TstalaRoku::PodUspWych, 2026, 5652.00},
        {TstalaRoku::PrognozaSW, 2025, 8673.00}, {TstalaRoku::SredWyn30k, 2025, 260190.00},
        {TstalaRoku::PodUspWych, 2025, 5203.80},
    };
    for (const Stala& c : stale) {
        SCOPED_TRACE(KluczStalejRoku(c.s, c.rok).toStdString());
        const TstalaZrodlo z = StalaRoku(p, c.s, c.rok);
        EXPECT_DOUBLE_EQ(z.wartosc, c.wartosc);
        EXPECT_FALSE(z.wlasna);
        EXPECT_TRUE(z.znana);
        EXPECT_DOUBLE_EQ(StalaOkresu(p, c.s, IndeksMiesiaca(c.rok, 6)), c.wartosc);
    }
}

// The start rates of a new firm's schemes, as a clerk knows them.
TEST(WartosciUstawowe, StawkiSchematowNowejFirmy)
{
    const TparametryPlac p = DomyslneParametryPlac();
    struct Stawka {
        const char* pole;
        double wartosc, oczekiwana;
    };
    const TschematPlacowy& s1 = p.SchematyPlacowe[1];
    const TschematPlacowy& s2 = p.SchematyPlacowe[2];
    const TschematPlacowy& s4 = p.SchematyPlacowe[4];
    const TschematPlacowy& s5 = p.SchematyPlacowe[5];
    const Stawka stawki[] = {
        {"1 emerytalna osoby", s1.spSklaEmerOs, 9.76}, {"1 emerytalna firmy", s1.spSklaEmerZa, 9.76},
        {"1 rentowa osoby", s1.spSklaRentOs, 1.50},    {"1 rentowa firmy", s1.spSklaRentZa, 6.50},
        {"1 chorobowa", s1.spSklaChorob, 2.45},        {"1 zdrowotna", s1.spSklaZdrowo, 9.00},
        {"1 Fundusz Pracy", s1.spFunduPracy, 2.45},    {"1 FGŚP", s1.spFunduGwaSw, 0.10},
        {"1 PPK firmy", s1.spProcPPKzak, 1.50},        {"1 PPK osoby", s1.spProcPPKoso, 2.00},
        {"2 emerytalna firmy", s2.spSklaEmerZa, 9.76}, {"2 chorobowa", s2.spSklaChorob, 0},
        {"2 Fundusz Pracy", s2.spFunduPracy, 2.45},    {"4 emerytalna", s4.spSklaEmerZa, 19.52},
        {"4 rentowa", s4.spSklaRentZa, 8.00},          {"4 zdrowotna", s4.spSklaZdrowo, 9.00},
        {"5 emerytalna", s5.spSklaEmerZa, 19.52},      {"5 rentowa", s5.spSklaRentZa, 8.00},
        {"5 stawka podatku", s5.spPrcPodatku, 12},
    };
    for (const Stawka& s : stawki)
        EXPECT_EQ(s.wartosc, s.oczekiwana) << s.pole; // to the bit: the sums and halves are exact
}

// The limit of the yearly base is thirty forecast wages, and the parental
// leave base 60 % of it, on every day any of them changes; the 2021 health
// deduction is read at the end of those rules.
TEST(WartosciUstawowe, ZaleznosciMiedzySzeregami)
{
    for (const TszeregUstawowy* s : {&LimitRocznyPodstawy, &PrognozowaneWynagrodzenie, &PodstawaUrlopuWychowawczego}) {
        for (const TwartoscUstawowa& w : s->Wpisy()) {
            SCOPED_TRACE(w.od.Klucz());
            EXPECT_DOUBLE_EQ(LimitRocznyPodstawy.Na(w.od), 30 * PrognozowaneWynagrodzenie.Na(w.od));
            EXPECT_DOUBLE_EQ(PodstawaUrlopuWychowawczego.Na(w.od), 0.6 * PrognozowaneWynagrodzenie.Na(w.od));
        }
    }
    EXPECT_DOUBLE_EQ(OdliczenieZdrowotnej.NaOkres(RMkoncaFormatu0), 7.75);
    EXPECT_DOUBLE_EQ(LimitSkladekZwiazkowych.Na(TdzienUstawy{2026, 1, 1}), 500.00);
    // The deduction is one of the 2022 incomes on: no limit of an earlier year.
    EXPECT_EQ(LimitSkladekZwiazkowych.Wpis(TdzienUstawy{2021, 12, 31}), nullptr);
    ASSERT_NE(LimitSkladekZwiazkowych.Wpis(TdzienUstawy{2022, 1, 1}), nullptr);
    EXPECT_DOUBLE_EQ(LimitSkladekZwiazkowych.Wpis(TdzienUstawy{2022, 1, 1})->wartosc, 500.00);
}

// A new firm gets each year's brackets of the law's scales, and only those
// years; a later year keeps the last one's.
TEST(WartosciUstawowe, SkalePodatkuDajaProgiNowejFirmy)
{
    const TparametryPlac p = DomyslneParametryPlac();
    ASSERT_FALSE(SkalePodatku().empty());
    ASSERT_EQ(p.ProgiPodatku.size(), SkalePodatku().size());
    for (const TskalaPodatku& s : SkalePodatku()) {
        SCOPED_TRACE(s.od.rok);
        ASSERT_NE(s.zrodlo, nullptr);
        EXPECT_GT(std::strlen(s.zrodlo), 10u);
        EXPECT_EQ(s.od.miesiac * 100 + s.od.dzien, 101);
        ASSERT_TRUE(p.ProgiPodatku.contains(s.od.rok));
        const TprogiRoku& wiersze = p.ProgiPodatku.at(s.od.rok);
        ASSERT_EQ(wiersze.size(), s.progi.size());
        double granica = -1;
        for (size_t i = 0; i < wiersze.size(); ++i) {
            EXPECT_EQ(wiersze[i], (TprogPodatku{s.progi[i].granica, s.progi[i].procent, s.progi[i].kwota}));
            EXPECT_GT(s.progi[i].granica, granica); // the brackets go up
            granica = s.progi[i].granica;
        }
    }
    // The years known today, 2022 to 2026: 12 % to 120 000 less 3600, then 32 %.
    EXPECT_EQ(p.ProgiPodatku.begin()->first, 2022);
    for (int rok = 2022; rok <= 2026; ++rok) {
        ASSERT_TRUE(p.ProgiPodatku.contains(rok)) << rok;
        EXPECT_EQ(p.ProgiPodatku.at(rok), (TprogiRoku{{0, 12, -3600}, {120000, 32, 10800}})) << rok;
    }
}

// Every entry names its source; the entries of a series go by their days.
TEST(WartosciUstawowe, KazdyWpisMaZrodlo)
{
    ASSERT_FALSE(SzeregiUstawowe().empty());
    for (const TszeregUstawowy* s : SzeregiUstawowe()) {
        SCOPED_TRACE(s->Nazwa());
        EXPECT_GT(std::strlen(s->Nazwa()), 0u);
        EXPECT_GT(std::strlen(s->Jednostka()), 0u);
        ASSERT_FALSE(s->Wpisy().empty());
        int poprzedni = -1;
        for (const TwartoscUstawowa& w : s->Wpisy()) {
            ASSERT_NE(w.zrodlo, nullptr);
            EXPECT_GT(std::strlen(w.zrodlo), 10u);
            EXPECT_GT(w.od.Klucz(), poprzedni);
            poprzedni = w.od.Klucz();
            if (w.od.Klucz() != 0) {
                EXPECT_TRUE(Data(w.od).isValid()) << w.od.Klucz();
            }
            // Each value holds from its first day.
            EXPECT_EQ(s->Wpis(w.od), &w);
        }
    }
}

} // namespace
