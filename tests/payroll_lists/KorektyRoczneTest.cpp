// The year-so-far steps on plain records, every figure worked by hand:
// 2026, pay 30 000,00 a month; pension 9,76 + 9,76, disability 1,50 + 6,50,
// sickness 2,45, accident 1,67, health 9; costs 250,00, relief 300,00;
// brackets 0 at 12 % and 120 000 at 32 %; the ceiling 282 600,00.
#include "../domain/PlaceTestowe.h"
#include "ZestawTestowy.h"

#include "domain/NazwyList.h"
#include "domain/Ubezpieczenia.h"
#include "payroll_lists/KorektyRoczne.h"

namespace {

// Fixture for the year-so-far steps. It adds two things to the base settings: the 2026 tax
// brackets and the firm's own value of the 30-fold limit. Every figure below is worked from the
// header's rates and these two settings alone.
struct KorektyRoczne : UstawieniaPlacTest {
    void SetUp() override
    {
        UstawieniaPlacTest::SetUp();
        // Two brackets for 2026: 12 % from 0 and 32 % from 120 000. Any part of the year-so-far
        // income below 120 000 is taxed at 12 %.
        P.ProgiPodatku[2026] = {{0, 12, -3600}, {120000, 32, 10800}};
        // The firm's own constant is what Limit() reads back, so the cap tests below measure
        // against 282 600.
        UstawWlasnaStala(P.StaleRoczne, TstalaRoku::SredWyn30k, 2026, 282600);
    }
    // The 30-fold limit of 2026 as the firm holds it.
    double Limit() const { return StalaRoku(P, TstalaRoku::SredWyn30k, 2026).wartosc; }
    // Builds one 2026 salary payment in month msc, 30 000,00 unless kwota says otherwise, and
    // calculates it at once. Callers get the contributions, income and advance already filled in.
    TrekordPlac Pensja(int msc, double kwota = 30000) const
    {
        TrekordPlac r;
        // Clearing first keeps every field not set below empty, so the figures depend only on the
        // rate, the scheme and the settings.
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2026, msc, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = kwota;
        // The employee scheme without PPK, with the 1,67 % accident rate of the header.
        r.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        // The record is calculated with the current format and the fixture's settings; without
        // this call every derived amount would stay empty.
        r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        return r;
    }
};

// NowyProcentPodatku spreads the income over the brackets from d0 up to d0 + dochod and gives the
// share as a percent rounded to two places. Example: 119 000 + 1 001 puts 1 000 at 12 % and 1 at
// 32 %, so 12 032 / 1 001 = 12,01998…, which becomes 12,02. Exactly 1 000 ends at the threshold
// and stays 12.
TEST_F(KorektyRoczne, TheNewPercentFollowsTheBracketsOfTheYearSoFar)
{
    struct {
        double d0, dochod, procent;
    } przypadki[] = {
        {100000, 40000, 22.00}, // (12 × 20 000 + 32 × 20 000) / 40 000
        {130000, 40000, 32},    {50000, 40000, 12},
        {102548, 25637, 18.39}, // (12 × 17 452 + 32 × 8 185) / 25 637 = 18,385...
        {128185, 25637, 32},    // June after five salaries
        {130000, 0, 32},        {50000, 0, 12}, // no income: the bracket of d0
        {119000, -500, 12},     {119000, 1000, 12}, {119000, 1001, 12.02},
    };
    for (const auto& p : przypadki) {
        double procent = -1;
        ASSERT_TRUE(NowyProcentPodatku(P, 2026, p.d0, p.dochod, procent)) << p.d0;
        EXPECT_DOUBLE_EQ(procent, p.procent) << p.d0 << " " << p.dochod;
    }
    double procent = 0;
    // A start below the first threshold finds no bracket, so the call answers false and procent
    // must not be used.
    EXPECT_FALSE(NowyProcentPodatku(P, 2026, -1, 100, procent)) << "no bracket below 0";
}

TEST_F(KorektyRoczne, TheCrossingMonthKeepsTheBlendedPercentAndTypesTheSplitAdvance)
{
    TrekordPlac maj = Pensja(5);
    // 13,71 % of 30 000 (9,76 + 1,50 + 2,45) is the employee's social share, so income is 30 000 −
    // 4 113 − 250 = 25 637.
    ASSERT_DOUBLE_EQ(maj.UbOsobyERC, 4113.00);
    ASSERT_DOUBLE_EQ(maj.Dochod, 25637.00);
    // The payment starts at the first bracket, and the correction below is measured against this
    // 12.
    ASSERT_DOUBLE_EQ(maj.PrcPodatku, 12);

    // Without the split: 18,39 % × 25 637 = 4 714,64, less 300,00 = 4 414,64, to the office 4 415.
    TrekordPlac mieszany = maj;
    mieszany.PrcPodatku = 18.39;
    mieszany.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(mieszany.ZalPodatku, 4414.64);
    EXPECT_DOUBLE_EQ(mieszany.DoUrzedu, 4415);

    // Four earlier months of 25 637 give d0 = 102 548. With May the year reaches 128 185, so 17
    // 452 falls under the threshold and 8 185 over it.
    const TkorektaStopy k = KorektaStopy(P, firmaPPK, 2026, maj, 102548);
    ASSERT_TRUE(k.Znaleziono);
    EXPECT_TRUE(k.Zmiana);
    EXPECT_DOUBLE_EQ(k.NowyProcent, 18.39);
    // A split advance is offered because the month crosses the threshold; the blended percent
    // alone gives 1,20 more, as the case above shows.
    ASSERT_TRUE(k.Zaliczka);
    // 12 % × 17 452 + 32 % × 8 185 − 300 = 2 094,24 + 2 619,20 − 300 = 4 413,44.
    EXPECT_DOUBLE_EQ(k.NowaZaliczka, 4413.44);
    EXPECT_EQ(k.Opis, QStringLiteral("|Zmiana % podatku z 12 na 18,39, zaliczka podatku 4.413,44 zł"));
    // Applying writes both the percent and the split advance, and the office amount follows as 4
    // 413,44 rounded to 4 413.
    ZastosujKorekteStopy(P, firmaPPK, maj, k);
    EXPECT_DOUBLE_EQ(maj.PrcPodatku, 18.39);
    EXPECT_DOUBLE_EQ(maj.ZalPodatku, 4413.44);
    EXPECT_DOUBLE_EQ(maj.DoUrzedu, 4413);
    // Zmiana compares the computed percent with the payment's own, which now already holds 18,39.
    EXPECT_FALSE(KorektaStopy(P, firmaPPK, 2026, maj, 102548).Zmiana) << "a second run changes nothing";

    // A later run with another card file recomputes the advance.
    const TkorektaStopy inna = KorektaStopy(P, firmaPPK, 2026, maj, 110000);
    // d0 = 110 000 leaves 10 000 under the threshold and 15 637 over it, so a different percent
    // and advance come out.
    EXPECT_TRUE(inna.Zmiana);
    // 12 × 10 000 + 32 × 15 637 over 25 637 = 24,2... ; 1 200 + 5 003,84 − 300.
    EXPECT_DOUBLE_EQ(inna.NowyProcent, 24.20);
    EXPECT_DOUBLE_EQ(inna.NowaZaliczka, 5903.84);

    // June: already above the threshold.
    const TkorektaStopy czerwiec = KorektaStopy(P, firmaPPK, 2026, Pensja(6), 128185);
    EXPECT_DOUBLE_EQ(czerwiec.NowyProcent, 32);
    // No split is needed because the whole month lies in the 32 % bracket. The percent still
    // changes from the 12 the payment was calculated with.
    EXPECT_FALSE(czerwiec.Zaliczka);
    EXPECT_TRUE(czerwiec.Zmiana);
    // A bonus after the May salary is measured with the salary: 102 548 + 25 637 = 128 185.
    TrekordPlac premia = Pensja(5, 10000);
    EXPECT_DOUBLE_EQ(premia.Dochod, 8379.00); // 10 000 − 1 371,00 − 250
    EXPECT_DOUBLE_EQ(KorektaStopy(P, firmaPPK, 2026, premia, 102548 + 25637).NowyProcent, 32);
}

// The cap acts on the pension and disability bases. With 270 000 already counted and a limit of
// 282 600, October may carry 12 600 of its 30 000, while sickness and accident keep the full pay.
TEST_F(KorektyRoczne, TheCapTakesTheRestOfTheLimitAndASecondRunKeepsIt)
{
    ASSERT_DOUBLE_EQ(Limit(), 282600);
    TrekordPlac pazdziernik = Pensja(10);
    // Set to the top rate so the October tax below is worked at 32 %.
    pazdziernik.PrcPodatku = 32;
    // WyplataDoOgraniczenia30 tells whether the payment may be capped; with false it must not yet
    // carry bases of its own.
    ASSERT_TRUE(WyplataDoOgraniczenia30(pazdziernik, false));
    // The fourth argument is the year-so-far base before this payment, the fifth the limit.
    OgraniczPodstawy30(P, firmaPPK, pazdziernik, 270000, Limit());
    const auto sprawdzPazdziernik = [](const TrekordPlac& r) {
        EXPECT_EQ(r.Kod30krotn, QStringLiteral("2"));
        EXPECT_TRUE(r.InnePodsUb);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Emeryt].podstawa, 12600);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Rentow].podstawa, 12600);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Chorob].podstawa, 30000);
        // Pension 9,76 % of 12 600 = 1 229,76; disability 1,50 % of 12 600 = 189,00; sickness 2,45
        // % of the full 30 000 = 735,00.
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Emeryt].WarOsoby, 1229.76);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Rentow].WarOsoby, 189.00);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Chorob].WarOsoby, 735.00);
        EXPECT_DOUBLE_EQ(r.UbOsobyERC, 2153.76);
        // The employer's pension equals the employee's. Employer disability is 6,50 % of 12 600 =
        // 819,00, and accident is 1,67 % of the uncapped 30 000 = 501,00.
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Emeryt].WarFirmy, 1229.76);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Rentow].WarFirmy, 819.00);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Wypadk].WarFirmy, 501.00);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Zdrowo].WarOsoby, 2506.16); // 9 % × 27 846,24
        // 27 596 × 32 % − 300 = 8 530,72 → 8 531; 30 000 − 2 153,76 − 2 506,16 − 8 531.
        EXPECT_DOUBLE_EQ(r.DoUrzedu, 8531);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, 16809.08);
    };
    sprawdzPazdziernik(pazdziernik);
    // PodstawaBezOgraniczenia still gives the uncapped 30 000 that a later run measures from,
    // although the record carries 12 600.
    EXPECT_DOUBLE_EQ(PodstawaBezOgraniczenia(P, firmaPPK, pazdziernik), 30000);
    EXPECT_FALSE(WyplataDoOgraniczenia30(pazdziernik, false)) << "own bases are left unless every payment is adjusted";
    // With true, a payment already capped is taken again.
    ASSERT_TRUE(WyplataDoOgraniczenia30(pazdziernik, true));
    OgraniczPodstawy30(P, firmaPPK, pazdziernik, 270000, Limit());
    sprawdzPazdziernik(pazdziernik); // not undone by the capped base

    // The bonus after it adds to the salary's capped base: 270 000 + 12 600 is the limit.
    TrekordPlac premia = Pensja(10, 10000);
    // PodstawaDoSumy30 gives the October salary's capped base, 12 600. The bonus therefore starts
    // exactly at the limit, and nothing is left for it.
    OgraniczPodstawy30(P, firmaPPK, premia, 270000 + PodstawaDoSumy30(pazdziernik), Limit());
    EXPECT_EQ(premia.Kod30krotn, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(premia.Ubezpiecze[ru_Emeryt].podstawa, 0);

    TrekordPlac listopad = Pensja(11);
    listopad.PrcPodatku = 32;
    // Starting at the limit leaves no room.
    OgraniczPodstawy30(P, firmaPPK, listopad, 282600, Limit());
    EXPECT_EQ(listopad.Kod30krotn, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(listopad.Ubezpiecze[ru_Emeryt].podstawa, 0);
    EXPECT_DOUBLE_EQ(listopad.Ubezpiecze[ru_Rentow].podstawa, 0);
    // Only sickness is deducted. Taxable income is 30 000 − 735 − 250 = 29 015; 32 % of it less
    // 300 is 8 984,80, sent as 8 985.
    EXPECT_DOUBLE_EQ(listopad.UbOsobyERC, 735.00);
    EXPECT_DOUBLE_EQ(listopad.Ubezpiecze[ru_Zdrowo].WarOsoby, 2633.85); // 9 % × 29 265
    EXPECT_DOUBLE_EQ(listopad.DoWyplaty, 17646.15); // 30 000 − 735 − 2 633,85 − 8 985

    // Within the limit the marks go and the base stays.
    OgraniczPodstawy30(P, firmaPPK, listopad, 100000, Limit());
    // 100 000 + 30 000 stays under 282 600, so the code and marks from the run at the limit are
    // cleared and the full pay is the base again.
    EXPECT_EQ(listopad.Kod30krotn, QString());
    EXPECT_FALSE(listopad.InnePodsUb);
    EXPECT_FALSE(listopad.Ubezpiecze[ru_Emeryt].InnaPods);
    EXPECT_DOUBLE_EQ(listopad.Ubezpiecze[ru_Emeryt].podstawa, 30000);

    TrekordPlac bezUbezpieczen = Pensja(11);
    // Neither pension nor disability insurance is held, so there is nothing to cap.
    bezUbezpieczen.Ubezpiecze[ru_Emeryt].Objety = bezUbezpieczen.Ubezpiecze[ru_Rentow].Objety = false;
    EXPECT_FALSE(WyplataDoOgraniczenia30(bezUbezpieczen, true));
}

// RaportKosztow50 adds the card file's totals to this payment's when its flag is set, then
// measures the costs against the limit. Flag on: 45 000 of 120 000 leaves 75 000. Flag off: only
// the payment counts, 120 000 − 5 000 = 115 000.
TEST_F(KorektyRoczne, TheCostsReportSumsBothSourcesAgainstTheLimit)
{
    TrekordPlac kartoteka;
    kartoteka.Przychod = 80000;
    kartoteka.WarUzysk = 40000;
    // Inside this test the local record named P, this payment, hides the fixture's settings.
    TrekordPlac P;
    P.Przychod = 10000;
    P.WarUzysk = 5000;
    P.PrcUzysk = 50;
    const QString r = RaportKosztow50(QStringLiteral("Jan Nowak"), true, kartoteka, P, 120000);
    EXPECT_EQ(r, QStringLiteral("Jan Nowak  -  Suma kosztów 50 %\r\n\r\n"
                                "Źródło kartoteka:\r\n    przychód = 80000,00    koszty = 40000,00\r\n\r\n"
                                "Źródło ta wypłata:\r\n    przychód = 10000,00    koszty = 5000,00\r\n\r\n"
                                "Razem z obu źródeł:\r\n    przychód = 90000,00    koszty = 45000,00"
                                "    limit = 120000,00    reszta = 75000,00\r\n\r\n"
                                "\"przychód\" - już po odjęciu ubezpieczeń społecznych\r\n"));
    const QString bez = RaportKosztow50(QStringLiteral("Jan Nowak"), false, kartoteka, P, 120000);
    EXPECT_TRUE(bez.contains(QStringLiteral("Źródło kartoteka: - NIE dotyczy")));
    EXPECT_TRUE(bez.contains(QStringLiteral("przychód = 10000,00    koszty = 5000,00    limit = 120000,00    reszta = 115000,00")));
}

// RaportZwolnien lists each exemption from both sources, then a closing line for all together. 60
// 000 and 30 000 against 85 528 leave 25 528 and 55 528 each, but jointly 90 000 is 4 472 over.
TEST_F(KorektyRoczne, TheExemptionsReportAddsTheJointLine)
{
    TrekordPlac kartoteka;
    kartoteka.Sumy_UlgInne[2] = 60000;
    kartoteka.Sumy_UlgInne[3] = 30000;
    TrekordPlac P;
    const QString r = RaportZwolnien(QStringLiteral("Anna Kowalska"), true, kartoteka, P, 85528);
    EXPECT_TRUE(r.startsWith(QStringLiteral("Anna Kowalska – bilans przychodu zwolnionego i przychodu do ulgi \"KŚ\"\r\n")));
    EXPECT_TRUE(r.contains(QStringLiteral("Zwolnienie dla \"rodzin z czwórką dzieci\":\r\n"
                                          "    Źródło kartoteka    – wykorzystano: 60000,00\r\n"
                                          "    Źródło ta wypłata   – NIE dotyczy\r\n"
                                          "    Razem oba źródła – wykorzystano: 60000,00    pozostało: 25528,00    ponad limit: 0,00\r\n")));
    EXPECT_TRUE(r.contains(QStringLiteral("Razem oba źródła – wykorzystano: 30000,00    pozostało: 55528,00")));
    EXPECT_TRUE(r.endsWith(QStringLiteral("\r\nRazem wszystkie zwolnienia – wykorzystano: 90000,00    pozostało: 0,00"
                                          "    ponad limit: 4472,00\r\n")));
    // The payment's own under-26 exemption. With the card file's flag off, only this payment's 1
    // 000,00 shows for it.
    P.ToUlgaXX = true;
    P.PrzychUlgaXX = 1000;
    EXPECT_TRUE(RaportZwolnien(QStringLiteral("A"), false, kartoteka, P, 85528)
                    .contains(QStringLiteral("Zwolnienie dla osób do 26 lat:\r\n    Źródło kartoteka    – NIE dotyczy\r\n"
                                             "    Źródło ta wypłata   – wykorzystano: 1000,00\r\n")));
}

// KodImportuPPK without the first flag answers 1 and clears kwota. With the flag, a zero employer
// PPK total gives 2; a nonzero one gives 0 and copies the total into kwota.
TEST_F(KorektyRoczne, ThePPKImportCodes)
{
    TrekordPlac suma;
    double kwota = -5;
    EXPECT_EQ(KodImportuPPK(false, suma, kwota), 1);
    EXPECT_EQ(kwota, 0);
    EXPECT_EQ(KodImportuPPK(true, suma, kwota), 2);
    suma.WarPPKSumFir = 123.45;
    EXPECT_EQ(KodImportuPPK(true, suma, kwota), 0);
    EXPECT_DOUBLE_EQ(kwota, 123.45);
}

} // namespace
