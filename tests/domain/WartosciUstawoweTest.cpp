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
    EXPECT_DOUBLE_EQ(MinimalneWynagrodzenieRoku(2025), 4666.00);
    EXPECT_DOUBLE_EQ(MinimalneWynagrodzenieRoku(2026), 4806.00);
    const TparametryPlac p = DomyslneParametryPlac();
    EXPECT_DOUBLE_EQ(p.KosztUzys1, 250.00);
    EXPECT_DOUBLE_EQ(p.KosztUzys2, 300.00);
    EXPECT_DOUBLE_EQ(p.Odliczenia, 300.00);
    EXPECT_DOUBLE_EQ(p.MiniWynagr, 4806.00);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[1].spPrcPodatku, 12);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[2].spProcKuzysk, 20);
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
