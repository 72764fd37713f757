#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Zaokraglanie.h"

#include <gtest/gtest.h>

namespace {

struct PrzywrocParametry : ::testing::Test {
    TparametryPlac zapis = ParametryPlac;
    void TearDown() override { ParametryPlac = zapis; }
};

TEST(ParametryPlac, FormatWypNieaktualnyNaGranicachOkresow)
{
    struct { int format, rm; bool wynik; } przypadki[] = {
        {0, 24264, false}, {0, 24265, true}, {1, 24270, false}, {1, 24271, true},
        // The current format has no last period.
        {2, 24271, false}, {2, 24613, false}, {2, IndeksMiesiaca(9999, 12), false},
        {7, 24613, false}, {7, 24271, false},  // above 2 counts as 2
        {-1, 24264, false}, {-1, 24265, true}, // below 0 counts as 0
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatWypNieaktualny(p.format, p.rm), p.wynik) << p.format << " " << p.rm;
    EXPECT_EQ(DobryFormatWyp(7), 2);
    EXPECT_EQ(DobryFormatWyp(-1), 0);
    EXPECT_EQ(IndeksMiesiaca(2021, 12), 24264);
}

TEST(ParametryPlac, RModLipca2022)
{
    EXPECT_FALSE(RModLipca2022(24270));
    EXPECT_TRUE(RModLipca2022(24271));
    EXPECT_TRUE(RModLipca2022(IndeksMiesiaca(2026, 1)));
}

TEST(ParametryPlac, ZwolnieniaPit)
{
    EXPECT_EQ(NazwaZwolnieniaPit(2, false, true), QStringLiteral("Zwolnienie dla rodzin (czworo dzieci)"));
    EXPECT_EQ(NazwaZwolnieniaPit(0, false, true), QStringLiteral("BRAK  ZWOLNIENIA"));
    EXPECT_EQ(NazwaZwolnieniaPit(5, true, true), QStringLiteral("0  BRAK  ZWOLNIENIA"));
    EXPECT_EQ(NazwaZwolnieniaPit(1, true, false), QStringLiteral("1  dla emerytów pracujących"));
    const QString lista = ListaZwolnienPit();
    EXPECT_EQ(lista.count(QLatin1Char('\r')), 3);
    EXPECT_FALSE(lista.endsWith(QLatin1Char('\r')));
    EXPECT_FALSE(lista.contains(QLatin1Char('\n')));
    EXPECT_TRUE(lista.endsWith(QStringLiteral("3  dla powracających do kraju")));
    EXPECT_EQ(PoprawKodZwolnienia(4), 0);
    EXPECT_EQ(PoprawKodZwolnienia(3), 3);
}

TEST_F(PrzywrocParametry, ProcentWynagrZaTerminNaGranicach)
{
    ParametryPlac.PrcTermPit = 0.6;
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(2022, 6, true), 0.3);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(2022, 7, true), 0.6);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(2023, 12, true), 0.6);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(2024, 1, true), 0.3);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(2023, 1, false), 0.3);
}

TEST(ParametryPlac, PrcTermPitZeroPoZaladowaniuToPiecDziesiatych)
{
    TparametryPlac p;
    p.PrcTermPit = 0;
    p.SchematyPlacowe[2].spSklaEmerZa = 9.76;
    p.SchematyPlacowe[4].spSklaEmerZa = 19.52;
    p.SchematyPlacowe[4].spKosztUzysk = 250; // not a field of scheme 4
    p.SchematyPlacowe[5].spOdliPodatk = 300;
    PoZaladowaniuParametrowPlac(p);
    EXPECT_DOUBLE_EQ(p.PrcTermPit, 0.6);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[2].spSklaEmerOs, 9.76);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[4].spSklaEmerOs, 0);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[4].spKosztUzysk, 0);
    EXPECT_DOUBLE_EQ(p.SchematyPlacowe[5].spOdliPodatk, 300);
}

TEST(ParametryPlac, KluczeSchematowIProgow)
{
    EXPECT_EQ(KluczSchematu(QStringLiteral("SklaEmeryt"), 1), QStringLiteral("SklaEmeryt1"));
    EXPECT_EQ(KluczSchematu(QStringLiteral("PPKprocZak"), 3), QStringLiteral("PPKprocZak3"));
    EXPECT_EQ(KluczSchematu(QStringLiteral("SklaRentZa"), 4), QStringLiteral("SklaRentow4"));
    EXPECT_EQ(KluczProguKwota(2025, 1), QStringLiteral("2025KwotaZł_1"));
    EXPECT_EQ(KluczProguGranica(2024, 2), QStringLiteral("2024Granica_2"));
    EXPECT_EQ(TytulSchematuPlac(5), QStringLiteral("5. Ubezpieczenie osób na zasiłku macierzyńskim"));
}

TEST(ParametryPlac, PlacaMinimalnaWedlugRoku)
{
    EXPECT_EQ(MinimalneWynagrodzenieRoku(2025), 4666.00);
    EXPECT_EQ(MinimalneWynagrodzenieRoku(2026), 4806.00);
    EXPECT_EQ(MinimalneWynagrodzenieRoku(2031), 4806.00); // the last known year carries forward
    EXPECT_EQ(MinimalneWynagrodzenieRoku(2020), 4666.00);
}

TEST(ParametryPlac, TablicaOd1OdrzucaZlyNumer)
{
    TtablicaOd1<double, 3> t;
    t[1] = 1;
    t[3] = 3;
    t[0] = 99;
    t[4] = 99;
    EXPECT_DOUBLE_EQ(t[1] + t[2] + t[3], 4);
    const auto& c = t;
    EXPECT_DOUBLE_EQ(c[0], 0);
    EXPECT_DOUBLE_EQ(c[4], 0);
}

TEST(WartosciFirmy, KluczeIPrzelacznikPPK)
{
    const auto& opisy = OpisyWartosciFirmy();
    ASSERT_FALSE(opisy.empty());
    EXPECT_STREQ(opisy.front().klucz, "F_OSOBAFIZ");
    const TopisWartFirmy* o = OpisWartosciFirmy(QStringLiteral("Z_WYPADKOW"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->numer, 500);
    EXPECT_EQ(o->typ, TtypWartFirmy::wf_F);
    EXPECT_EQ(OpisWartosciFirmy(803)->typ, TtypWartFirmy::wf_C);
    // Section 5 is handled before section 4.
    EXPECT_LT(OpisWartosciFirmy(QStringLiteral("D_KRAJ")) - opisy.data(),
              OpisWartosciFirmy(QStringLiteral("M_KRAJ")) - opisy.data());
    int numery = 0;
    for (const auto& x : opisy)
        numery += (OpisWartosciFirmy(x.numer) == &x);
    EXPECT_EQ(numery, static_cast<int>(opisy.size())); // numbers are unique

    TwartosciFirmy w;
    w.*std::get<bool TwartosciFirmy::*>(OpisWartosciFirmy(QStringLiteral("I_JEST_PPK"))->pole) = true;
    EXPECT_FALSE(w.JestPPK);
    UstawPrzelacznikPPK(w);
    EXPECT_TRUE(w.JestPPK);
    w.B_NR_BANKU = 2;
    w.B_BANK2 = QStringLiteral("Bank B");
    w.B_KONTO2 = QStringLiteral("123");
    UstawWybranyBank(w);
    EXPECT_EQ(w.BankWybrany, QStringLiteral("Bank B"));
    EXPECT_EQ(w.KontoWybrane, QStringLiteral("123"));
}

} // namespace
