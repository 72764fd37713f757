/*
 * Checks the payroll parameter helpers one at a time: where the pay-list format stops being
 * current, PIT exemption names and codes, the deadline share of wages, the defaults set after
 * loading, the key builders, the minimum wage by year, the 1-based array, and the firm value
 * descriptors with their derived switches. A second group covers late-payment interest, both
 * sorting the table of rate changes and computing interest, totals and refusal messages with
 * WyliczOdsetki. Each test builds its own inputs, so no test depends on another's state.
 */
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Zaokraglanie.h"

#include <gtest/gtest.h>

namespace {

TEST(ParametryPlac, FormatWypNieaktualnyNaGranicachOkresow)
{
    // Month indices are year*12+month, as the last check confirms. So 24264 is December 2021,
    // 24265 January 2022, 24270 June 2022 and 24271 July 2022. Format 0 goes out of date from
    // January 2022 and format 1 from July 2022.
    struct { int format, rm; bool wynik; } przypadki[] = {
        {0, 24264, false}, {0, 24265, true}, {1, 24270, false}, {1, 24271, true},
        // The current format has no last period.
        {2, 24271, false}, {2, 24613, false}, {2, IndeksMiesiaca(9999, 12), false},
        {7, 24613, false}, {7, 24271, false},  // above 2 counts as 2
        {-1, 24264, false}, {-1, 24265, true}, // below 0 counts as 0
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatWypNieaktualny(p.format, p.rm), p.wynik) << p.format << " " << p.rm;
    // DobryFormatWyp clamps the format into 0..2, which is why the 7 and -1 rows above behave like
    // 2 and 0.
    EXPECT_EQ(DobryFormatWyp(7), 2);
    EXPECT_EQ(DobryFormatWyp(-1), 0);
    EXPECT_EQ(IndeksMiesiaca(2021, 12), 24264);
}

TEST(ParametryPlac, RModLipca2022)
{
    // 24270 is June 2022 and 24271 July 2022, so the switch is on from July 2022 and stays on for
    // any later month.
    EXPECT_FALSE(RModLipca2022(24270));
    EXPECT_TRUE(RModLipca2022(24271));
    EXPECT_TRUE(RModLipca2022(IndeksMiesiaca(2026, 1)));
}

TEST(ParametryPlac, ZwolnieniaPit)
{
    EXPECT_EQ(NazwaZwolnieniaPit(2, false, true), QStringLiteral("Zwolnienie dla rodzin (czworo dzieci)"));
    EXPECT_EQ(NazwaZwolnieniaPit(0, false, true), QStringLiteral("BRAK  ZWOLNIENIA"));
    // Code 5 comes back as code 0's text with the number in front, matching PoprawKodZwolnienia
    // below, which turns an unknown code into 0.
    EXPECT_EQ(NazwaZwolnieniaPit(5, true, true), QStringLiteral("0  BRAK  ZWOLNIENIA"));
    EXPECT_EQ(NazwaZwolnieniaPit(1, true, false), QStringLiteral("1  dla emerytów pracujących"));
    // Four entries are joined by bare carriage returns: three separators, none at the end, no line
    // feeds, and code 3 last.
    const QString lista = ListaZwolnienPit();
    EXPECT_EQ(lista.count(QLatin1Char('\r')), 3);
    EXPECT_FALSE(lista.endsWith(QLatin1Char('\r')));
    EXPECT_FALSE(lista.contains(QLatin1Char('\n')));
    EXPECT_TRUE(lista.endsWith(QStringLiteral("3  dla powracających do kraju")));
    // Codes 0..3 are kept, and 4 already resets to 0.
    EXPECT_EQ(PoprawKodZwolnienia(4), 0);
    EXPECT_EQ(PoprawKodZwolnienia(3), 3);
}

TEST(ParametryPlac, ProcentWynagrZaTerminNaGranicach)
{
    // With the firm's share at 0.6, only July 2022 to December 2023 use it. Months on either side
    // get 0.3, and so does any month when the flag is false.
    TparametryPlac p = DomyslneParametryPlac();
    p.PrcTermPit = 0.6;
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(p, 2022, 6, true), 0.3);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(p, 2022, 7, true), 0.6);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(p, 2023, 12, true), 0.6);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(p, 2024, 1, true), 0.3);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(p, 2023, 1, false), 0.3);
    // The firm's own raised share is read from the block handed in.
    p.PrcTermPit = 0.7;
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(p, 2022, 7, true), 0.7);
}

TEST(ParametryPlac, PrcTermPitZeroPoZaladowaniuToPiecDziesiatych)
{
    // Built without defaults so the loader's effect shows. A zero PrcTermPit becomes 0.6, and
    // scheme 2 copies its employer pension rate to the employee field. Scheme 4 gets no employee
    // pension rate and its cost field is cleared, while scheme 5 keeps its reduction.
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
    // A key is the name plus the scheme number, except that scheme 4 renames the employer
    // disability field to SklaRentow. Threshold keys put the year first and the index after an
    // underscore.
    EXPECT_EQ(KluczSchematu(QStringLiteral("SklaEmeryt"), 1), QStringLiteral("SklaEmeryt1"));
    EXPECT_EQ(KluczSchematu(QStringLiteral("PPKprocZak"), 3), QStringLiteral("PPKprocZak3"));
    EXPECT_EQ(KluczSchematu(QStringLiteral("SklaRentZa"), 4), QStringLiteral("SklaRentow4"));
    EXPECT_EQ(KluczProguKwota(2025, 1), QStringLiteral("2025KwotaZł_1"));
    EXPECT_EQ(KluczProguGranica(2024, 2), QStringLiteral("2024Granica_2"));
    EXPECT_EQ(TytulSchematuPlac(5), QStringLiteral("5. Ubezpieczenie osób na zasiłku macierzyńskim"));
}

TEST(ParametryPlac, PlacaMinimalnaWedlugRoku)
{
    // Nothing typed by the firm: the law's value of each year.
    const TparametryPlac p = DomyslneParametryPlac();
    const auto placa = [&p](int rok) { return StalaRoku(p, TstalaRoku::MiniWynagr, rok).wartosc; };
    EXPECT_EQ(placa(2025), 4666.00);
    EXPECT_EQ(placa(2026), 4806.00);
    // Years after the table reuse the last known value, and 2020 also gives 4666.00.
    EXPECT_EQ(placa(2031), 4806.00); // the last known year carries forward
    EXPECT_EQ(placa(2020), 4666.00);
}

TEST(ParametryPlac, TablicaOd1OdrzucaZlyNumer)
{
    // Only indices 1..3 hold values. Writes at 0 and 4 leave them untouched, so the sum is 1+0+3 =
    // 4, and const reads outside the range give 0.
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
    // Lookups by key or by number return pointers into this table, so pointer differences give
    // table order.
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
    // Finding every entry again by its own number means no two entries share a number, since a
    // duplicate would make at least one lookup return a different entry.
    int numery = 0;
    for (const auto& x : opisy)
        numery += (OpisWartosciFirmy(x.numer) == &x);
    EXPECT_EQ(numery, static_cast<int>(opisy.size())); // numbers are unique

    TwartosciFirmy w;
    // The flag is set through the member pointer of I_JEST_PPK, and JestPPK only follows once
    // UstawPrzelacznikPPK runs. UstawWybranyBank then copies bank 2's name and account because
    // B_NR_BANKU is 2.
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

namespace {

TDataSeryjna DParametryPlac(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

TEST(OdsetkiZwloki, SortKeepsValidPairsInOrderAndEmptiesTheRest)
{
    // Value-initialised, so unused rows are date 0, rate 0. SortujStopy drops the row with no rate
    // and the one dated 31 December 9999. It orders the rest by date, keeping equal dates in input
    // order, returns 3 and zeroes every row after them.
    TstopyOdsetek t{};
    t[0] = {DParametryPlac(2024, 1, 1), 9};
    t[1] = {DParametryPlac(2023, 1, 1), 0}; // no rate
    t[2] = {DParametryPlac(9999, 12, 31), 5}; // at the bound
    t[3] = {DParametryPlac(2023, 1, 1), 7};
    t[4] = {DParametryPlac(2023, 1, 1), 8}; // same date: kept after the first
    EXPECT_EQ(SortujStopy(t), 3);
    EXPECT_EQ(t[0].Proc, 7);
    EXPECT_EQ(t[1].Proc, 8);
    EXPECT_EQ(t[2].Proc, 9);
    for (size_t i = 3; i < t.size(); ++i)
        EXPECT_TRUE(t[i].Data == 0 && t[i].Proc == 0) << i;
}

TEST(OdsetkiZwloki, InterestToTheGroszAndRefusals)
{
    // Rate 8 from 1 January 2023 and 11.25 from 1 July. A term of 30 June paid on 2 July counts 1
    // and 2 July at 11.25: 22.5 rate-days. That gives 1000*22.5/36500 = 0.616, so 0.62, or a whole
    // 1 when the flag is set.
    TstopyOdsetek przyklad{}; // test rates, not published ones
    przyklad[0] = {DParametryPlac(2023, 7, 1), 11.25};
    przyklad[1] = {DParametryPlac(2023, 1, 1), 8};
    // From 31 January to 1 March 2024 there are 30 days at 10, giving 300 rate-days. Over a
    // 365-day year even in 2024, that is 1000*300/36500 = 8.219, shown as 8.22 or as 8 with the
    // flag.
    TstopyOdsetek dziesiec{};
    dziesiec[0] = {DParametryPlac(2024, 1, 1), 10};
    // The zero-rate change on 15 February is ignored, giving the same 300 rate-days.
    TstopyOdsetek zZerem = dziesiec;
    zZerem[1] = {DParametryPlac(2024, 2, 15), 0};
    TstopyOdsetek jedenDzien{};
    jedenDzien[0] = {DParametryPlac(2024, 1, 1), 10};
    // Ten days at 20 give 200 rate-days, and 3650*200/36500 = 20.
    jedenDzien[1] = {DParametryPlac(2024, 1, 1), 20}; // the later of equal dates is in force
    const QString kwotaZero = QStringLiteral("XKwota musi być większa od zera !");
    const QString daty = QStringLiteral("XNiepoprawne daty lub kolejność dat !");
    const QString pusta = QStringLiteral("XNie wypełniono tabeli opisującej zmiany odsetek !");
    const QString zakres = QStringLiteral("XData poza zakresem tabeli opisującej zmiany odsetek !");
    // The refusing rows cover a zero amount, a payment before the term, an empty table, and a term
    // of 31 December 2022 that precedes the table's first date. Each comes back with zero results
    // and its message, while a term equal to the payment date gives zero interest and no message.
    struct {
        const TstopyOdsetek& tabela;
        double kwota;
        TDataSeryjna termin, zaplata;
        bool podatkowe;
        double stopoDni, odsetki, razem;
        QString blad;
    } przypadki[] = {
        {przyklad, 1000, DParametryPlac(2023, 6, 30), DParametryPlac(2023, 7, 2), false, 22.5, 0.62, 1000.62, {}},
        {przyklad, 1000, DParametryPlac(2023, 6, 30), DParametryPlac(2023, 7, 2), true, 22.5, 1, 1001, {}},
        {przyklad, 1000, DParametryPlac(2023, 7, 2), DParametryPlac(2023, 7, 2), false, 0, 0, 1000, {}},
        {dziesiec, 1000, DParametryPlac(2024, 1, 31), DParametryPlac(2024, 3, 1), false, 300, 8.22, 1008.22, {}},
        {dziesiec, 1000, DParametryPlac(2024, 1, 31), DParametryPlac(2024, 3, 1), true, 300, 8, 1008, {}},
        {zZerem, 1000, DParametryPlac(2024, 1, 31), DParametryPlac(2024, 3, 1), false, 300, 8.22, 1008.22, {}},
        {jedenDzien, 3650, DParametryPlac(2024, 1, 1), DParametryPlac(2024, 1, 11), false, 200, 20, 3670, {}},
        {przyklad, 0, DParametryPlac(2023, 6, 30), DParametryPlac(2023, 7, 2), false, 0, 0, 0, kwotaZero},
        {przyklad, 1000, DParametryPlac(2023, 7, 3), DParametryPlac(2023, 7, 2), false, 0, 0, 0, daty},
        {TstopyOdsetek{}, 1000, DParametryPlac(2023, 6, 30), DParametryPlac(2023, 7, 2), false, 0, 0, 0, pusta},
        {przyklad, 1000, DParametryPlac(2022, 12, 31), DParametryPlac(2023, 7, 2), false, 0, 0, 0, zakres},
    };
    for (const auto& p : przypadki) {
        const TwynikOdsetek w = WyliczOdsetki(p.tabela, p.kwota, p.termin, p.zaplata, p.podatkowe);
        const std::string opis = QDateZDaty(p.termin).toString().toStdString() + " " + std::to_string(p.podatkowe);
        EXPECT_EQ(w.Blad, p.blad) << opis;
        EXPECT_DOUBLE_EQ(w.StopoDni, p.stopoDni) << opis;
        EXPECT_DOUBLE_EQ(w.Odsetki, p.odsetki) << opis;
        EXPECT_DOUBLE_EQ(w.Razem, p.razem) << opis;
    }
}

} // namespace
