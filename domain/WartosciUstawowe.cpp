/*
 * Holds the law's dated values as constant arrays of rows, each a start day, a value and its
 * source text, and wraps each array in a named series with its unit. A lookup turns a serial date
 * or a list period into a day, orders days by their yyyymmdd key and binary-searches the rows, so
 * every array must be sorted by start day with its earliest row first. Compile-time checks keep
 * the yearly scales and the payment formats to their start rules. The age exemption from the two
 * funds combines three of the series with a birth date.
 */
#include "domain/WartosciUstawowe.h"

#include "framework/core/Zaokraglanie.h"

#include <algorithm>
#include <iterator>

namespace {

// Monthly values: each row times 12 gives the yearly amount in its source text, 111.25 × 12 =
// 1335.00 and 250.00 × 12 = 3000.00. Rows must stay in ascending start order because Wpis searches
// them with upper_bound.
constexpr TwartoscUstawowa kKosztyStandardowe[] = {
    {{2008, 1, 1}, 111.25, "ustawa o PIT, art. 22 ust. 2 pkt 1: 1335,00 zł rocznie"},
    {{2019, 10, 1}, 250.00,
     "ustawa o PIT, art. 22 ust. 2 pkt 1: 3000,00 zł rocznie, "
     "ustawa z 30 sierpnia 2019 r. (Dz.U. 2019 poz. 1835)"},
};

// Also monthly: 139.06 × 12 = 1668.72 and 300.00 × 12 = 3600.00.
constexpr TwartoscUstawowa kKosztyPodwyzszone[] = {
    {{2008, 1, 1}, 139.06, "ustawa o PIT, art. 22 ust. 2 pkt 2: 1668,72 zł rocznie"},
    {{2019, 10, 1}, 300.00,
     "ustawa o PIT, art. 22 ust. 2 pkt 2: 3600,00 zł rocznie, "
     "ustawa z 30 sierpnia 2019 r. (Dz.U. 2019 poz. 1835)"},
};

// An empty start day has key 0, so this single row is in force on every day the program can ask
// for.
constexpr TwartoscUstawowa kKosztyUmowProcent[] = {
    {{}, 20, "ustawa o PIT, art. 22 ust. 9 pkt 4"},
};

// The last row carries forward to every later day. A day between the second and third starts reads
// 17.
constexpr TwartoscUstawowa kStawkaPodatku[] = {
    {{2009, 1, 1}, 18, "ustawa o PIT, art. 27 ust. 1 i art. 32: skala 18 % i 32 %"},
    {{2019, 10, 1}, 17,
     "ustawa o PIT, art. 27 ust. 1 i art. 32: skala 17 % i 32 %, "
     "ustawa z 30 sierpnia 2019 r. (Dz.U. 2019 poz. 1835)"},
    {{2022, 7, 1}, 12,
     "ustawa o PIT, art. 27 ust. 1 i art. 32: skala 12 % i 32 %, "
     "ustawa z 9 czerwca 2022 r. (Dz.U. 2022 poz. 1265)"},
};

// 425.00 × 12 = 5100 and 300.00 × 12 = 3600. The lower value in the last row still wins for every
// day after its start, because only the latest row that has started counts.
constexpr TwartoscUstawowa kKwotaZmniejszajaca[] = {
    {{2009, 1, 1}, 46.33, "ustawa o PIT, art. 32: 1/12 kwoty zmniejszającej podatek 556,02 zł"},
    {{2019, 10, 1}, 43.76,
     "ustawa o PIT, art. 32: 1/12 kwoty zmniejszającej podatek 525,12 zł, "
     "ustawa z 30 sierpnia 2019 r. (Dz.U. 2019 poz. 1835)"},
    {{2022, 1, 1}, 425.00,
     "ustawa o PIT, art. 32: 1/12 kwoty zmniejszającej podatek 5100 zł, "
     "ustawa z 29 października 2021 r. (Dz.U. 2021 poz. 2105)"},
    {{2022, 7, 1}, 300.00,
     "ustawa o PIT, art. 32: 1/12 kwoty zmniejszającej podatek 3600 zł, "
     "ustawa z 9 czerwca 2022 r. (Dz.U. 2022 poz. 1265)"},
};

// Na gives days before the first start this first, part-year limit as well, since it falls back to
// the front row; WpisOkresu gives nullptr there.
constexpr TwartoscUstawowa kLimitZwolnieniaMlodych[] = {
    {{2019, 8, 1}, 35636.67,
     "ustawa o PIT, art. 21 ust. 1 pkt 148: limit za sierpień - grudzień 2019 r., "
     "ustawa z 4 lipca 2019 r. (Dz.U. 2019 poz. 1394)"},
    {{2020, 1, 1}, 85528.00, "ustawa o PIT, art. 21 ust. 1 pkt 148"},
};

// Because the last started row always wins, a return to an earlier value needs a row of its own.
// The third row brings back 0.3, which the first row alone would not do once the second has
// started.
constexpr TwartoscUstawowa kWynagrodzeniePlatnika[] = {
    {{}, 0.3, "ustawa z 29 sierpnia 1997 r. - Ordynacja podatkowa, art. 28 § 4"},
    {{2022, 7, 1}, 0.6,
     "Ordynacja podatkowa, art. 28 § 4: podwyższenie do 31 grudnia 2023 r., "
     "ustawa z 9 czerwca 2022 r. (Dz.U. 2022 poz. 1265)"},
    {{2024, 1, 1}, 0.3,
     "Ordynacja podatkowa, art. 28 § 4: koniec podwyższenia, "
     "ustawa z 9 czerwca 2022 r. (Dz.U. 2022 poz. 1265)"},
};

// The scale since the tax year 2022: 12 % up to 120 000 zł less the yearly
// reduction 3600 zł, above it 10 800 zł and 32 % of the excess.
constexpr TprogSkali kSkala12i32[] = {{0.00, 12, -3600.00}, {120000.00, 32, 10800.00}};

// One row per tax year, all pointing at the same brackets; SkaleRokPoRoku enforces consecutive
// years starting on 1 January, so a new year is appended as the next year. Worked through the
// brackets, income 150000 gives 10800 + 32 % × 30000 = 20400, where 10800 is 12 % × 120000 less
// 3600.
constexpr TskalaPodatku kSkalePodatku[] = {
    {{2022, 1, 1}, kSkala12i32,
     "ustawa o PIT, art. 27 ust. 1: skala 12 % i 32 %, próg 120 000 zł, kwota zmniejszająca podatek 3600 zł, "
     "za cały rok 2022, ustawa z 9 czerwca 2022 r. (Dz.U. 2022 poz. 1265)"},
    {{2023, 1, 1}, kSkala12i32, "ustawa o PIT, art. 27 ust. 1: skala bez zmian (Dz.U. 2022 poz. 1265)"},
    {{2024, 1, 1}, kSkala12i32, "ustawa o PIT, art. 27 ust. 1: skala bez zmian (Dz.U. 2022 poz. 1265)"},
    {{2025, 1, 1}, kSkala12i32, "ustawa o PIT, art. 27 ust. 1: skala bez zmian (Dz.U. 2022 poz. 1265)"},
    {{2026, 1, 1}, kSkala12i32, "ustawa o PIT, art. 27 ust. 1: skala bez zmian (Dz.U. 2022 poz. 1265)"},
};

// Days before the second row read 7.75 and every day from it reads 0.
constexpr TwartoscUstawowa kOdliczenieZdrowotnej[] = {
    {{}, 7.75,
     "ustawa o PIT, art. 27b ust. 1 pkt 1 w brzmieniu do 31 grudnia 2021 r.: składka zdrowotna odliczana od "
     "zaliczki do 7,75 % podstawy jej wymiaru"},
    {{2022, 1, 1}, 0,
     "ustawa z 29 października 2021 r. o zmianie ustawy o PIT (Dz.U. 2021 poz. 2105): składki zdrowotnej nie "
     "odlicza się od podatku"},
};

// The deduction exists from the 2022 incomes: enacted at 300 zł, raised to
// 500 zł for every income of 2022 on before that year was settled.
constexpr TwartoscUstawowa kLimitSkladekZwiazkowych[] = {
    {{2022, 1, 1}, 500.00,
     "ustawa o PIT, art. 26 ust. 1 pkt 2c: składki członkowskie na rzecz związków zawodowych odliczane od "
     "dochodu od 2022 r., dodany ustawą z 29 października 2021 r. (Dz.U. 2021 poz. 2105) z limitem 300 zł; "
     "limit 500 zł w roku podatkowym dla dochodów od 1 stycznia 2022 r., ustawa z 9 czerwca 2022 r. "
     "(Dz.U. 2022 poz. 1265)"},
};

// The total rate; halving it gives the 9.76 % each side bears.
constexpr TwartoscUstawowa kSkladkaEmerytalna[] = {
    {{1999, 1, 1}, 19.52,
     "ustawa z 13 października 1998 r. o systemie ubezpieczeń społecznych, art. 22 ust. 1 pkt 1 i art. 16 "
     "ust. 1 pkt 1: 19,52 %, po 9,76 % płatnik i ubezpieczony"},
};

constexpr TwartoscUstawowa kSkladkaRentowaUbezpieczonego[] = {
    {{2008, 1, 1}, 1.50, "ustawa o systemie ubezpieczeń społecznych, art. 22 ust. 1 pkt 2 i art. 16 ust. 1b"},
};

// With the insured's 1.50 % in SkladkaRentowaUbezpieczonego this makes the 8 % total.
constexpr TwartoscUstawowa kSkladkaRentowaPlatnika[] = {
    {{2012, 2, 1}, 6.50,
     "ustawa o systemie ubezpieczeń społecznych, art. 22 ust. 1 pkt 2 i art. 16 ust. 1b: 8 % podstawy, "
     "z tego 6,5 % płatnik, w brzmieniu od 1 lutego 2012 r."},
};

constexpr TwartoscUstawowa kSkladkaChorobowa[] = {
    {{1999, 1, 1}, 2.45, "ustawa o systemie ubezpieczeń społecznych, art. 22 ust. 1 pkt 3"},
};

constexpr TwartoscUstawowa kSkladkaZdrowotna[] = {
    {{2008, 1, 1}, 9.00,
     "ustawa z 27 sierpnia 2004 r. o świadczeniach opieki zdrowotnej finansowanych ze środków publicznych, "
     "art. 79 ust. 1"},
};

constexpr TwartoscUstawowa kSkladkaFunduszuPracy[] = {
    {{}, 2.45,
     "ustawa z 20 kwietnia 2004 r. o promocji zatrudnienia i instytucjach rynku pracy, art. 104 ust. 2 "
     "(z Funduszem Solidarnościowym)"},
};

constexpr TwartoscUstawowa kSkladkaFGSP[] = {
    {{}, 0.10,
     "ustawa z 13 lipca 2006 r. o ochronie roszczeń pracowniczych w razie niewypłacalności pracodawcy, "
     "art. 9 ust. 1a"},
};

// Each value is thirty times the same year's row in kPrognozowaneWynagrodzenie (30 × 8673.00 =
// 260190.00, 30 × 9420.00 = 282600.00). No code ties the two arrays, so both must change together.
constexpr TwartoscUstawowa kLimitRocznyPodstawy[] = {
    {{2025, 1, 1}, 260190.00,
     "ustawa o systemie ubezpieczeń społecznych, art. 19 ust. 1: trzydziestokrotność prognozowanego "
     "przeciętnego wynagrodzenia; obwieszczenie Ministra Rodziny, Pracy i Polityki Społecznej z 2024 r. "
     "w sprawie kwoty ograniczenia rocznej podstawy wymiaru składek w roku 2025"},
    {{2026, 1, 1}, 282600.00,
     "ustawa o systemie ubezpieczeń społecznych, art. 19 ust. 1: trzydziestokrotność prognozowanego "
     "przeciętnego wynagrodzenia; obwieszczenie Ministra Rodziny, Pracy i Polityki Społecznej z 2025 r. "
     "w sprawie kwoty ograniczenia rocznej podstawy wymiaru składek w roku 2026"},
};

// The same forecast also sets kPodstawaUrlopuWychowawczego, at 60 % of it: 0.6 × 8673.00 =
// 5203.80.
constexpr TwartoscUstawowa kPrognozowaneWynagrodzenie[] = {
    {{2025, 1, 1}, 8673.00,
     "obwieszczenie Ministra Rodziny, Pracy i Polityki Społecznej z 2024 r. w sprawie kwoty ograniczenia "
     "rocznej podstawy wymiaru składek w roku 2025 oraz przyjętej do jej ustalenia kwoty prognozowanego "
     "przeciętnego wynagrodzenia miesięcznego"},
    {{2026, 1, 1}, 9420.00,
     "obwieszczenie Ministra Rodziny, Pracy i Polityki Społecznej z 2025 r. w sprawie kwoty ograniczenia "
     "rocznej podstawy wymiaru składek w roku 2026 oraz przyjętej do jej ustalenia kwoty prognozowanego "
     "przeciętnego wynagrodzenia miesięcznego"},
};

// 60 % of each year's forecast wage: the highest pension and disability base
// of a person on parental leave.
constexpr TwartoscUstawowa kPodstawaUrlopuWychowawczego[] = {
    {{2025, 1, 1}, 5203.80,
     "ustawa o systemie ubezpieczeń społecznych, art. 18 ust. 5a: 60 % prognozowanego przeciętnego "
     "wynagrodzenia 8673,00 zł przyjętego do ustalenia kwoty ograniczenia w roku 2025"},
    {{2026, 1, 1}, 5652.00,
     "ustawa o systemie ubezpieczeń społecznych, art. 18 ust. 5a: 60 % prognozowanego przeciętnego "
     "wynagrodzenia 9420,00 zł przyjętego do ustalenia kwoty ograniczenia w roku 2026"},
};

// Days before the first row read its 4666.00 through Na's fallback, not an older minimum.
constexpr TwartoscUstawowa kMinimalneWynagrodzenie[] = {
    {{2025, 1, 1}, 4666.00,
     "rozporządzenie Rady Ministrów z 12 września 2024 r. w sprawie wysokości minimalnego wynagrodzenia za pracę "
     "oraz wysokości minimalnej stawki godzinowej w 2025 r. (Dz.U. 2024 poz. 1362)"},
    {{2026, 1, 1}, 4806.00,
     "rozporządzenie Rady Ministrów z 11 września 2025 r. w sprawie wysokości minimalnego wynagrodzenia za pracę "
     "oraz wysokości minimalnej stawki godzinowej w 2026 r."},
};

// Both rows hold 100; the second changes only the source text, so WpisOkresu reports the act in
// force for the period while NaOkres stays the same.
constexpr TwartoscUstawowa kProgFunduszuPracy[] = {
    {{}, 100,
     "ustawa z 20 kwietnia 2004 r. o promocji zatrudnienia i instytucjach rynku pracy, art. 104 ust. 1 pkt 1 "
     "i ust. 2: składka na Fundusz Pracy (z Funduszem Solidarnościowym) za osobę, której podstawa wymiaru "
     "składek emerytalnej i rentowych u płatnika (ze wszystkich tytułów obowiązkowego ubezpieczenia, bez "
     "ograniczenia rocznego, przy zatrudnieniu przez część miesiąca w przeliczeniu na pełny miesiąc) "
     "osiąga co najmniej minimalne wynagrodzenie; nie od ubezpieczenia dobrowolnego"},
    {{2025, 6, 1}, 100,
     "ustawa z 20 marca 2025 r. o rynku pracy i służbach zatrudnienia (Dz.U. 2025 poz. 620), przepisy o składkach "
     "na Fundusz Pracy, w miejsce ustawy z 20 kwietnia 2004 r.: składka za osobę, której podstawa wymiaru "
     "składek emerytalnej i rentowych u płatnika (ze wszystkich tytułów obowiązkowego ubezpieczenia, bez "
     "ograniczenia rocznego, w przeliczeniu na okres miesiąca) wynosi co najmniej minimalne wynagrodzenie; "
     "nie od ubezpieczenia dobrowolnego"},
};

// The same acts free the payer of both funds by the same ages.
constexpr char kBezFunduszyDo2025[] =
    "Fundusz Pracy: ustawa z 20 kwietnia 2004 r. o promocji zatrudnienia i instytucjach rynku pracy, art. 104b; "
    "FGŚP: ustawa z 13 lipca 2006 r. o ochronie roszczeń pracowniczych w razie niewypłacalności pracodawcy, "
    "art. 9b: kobieta, która ukończyła 55 lat, mężczyzna, który ukończył 60 lat";
// Shared by both age series, so the women's and men's rows name the same acts in each period.
constexpr char kBezFunduszyOd2025[] =
    "Fundusz Pracy: ustawa z 20 marca 2025 r. o rynku pracy i służbach zatrudnienia (Dz.U. 2025 poz. 620), w "
    "miejsce ustawy z 20 kwietnia 2004 r.; FGŚP: ustawa z 13 lipca 2006 r. o ochronie roszczeń pracowniczych w "
    "razie niewypłacalności pracodawcy, art. 9b: kobieta, która ukończyła 55 lat, mężczyzna, który ukończył 60 lat";

// The second row keeps the age and changes only the source. The {} first row makes WpisOkresu find
// an entry for any positive period.
constexpr TwartoscUstawowa kWiekBezFunduszyKobiety[] = {
    {{}, 55, kBezFunduszyDo2025},
    {{2025, 6, 1}, 55, kBezFunduszyOd2025},
};

// Same shape as the women's series: an equal value with a dated row only for the new source.
constexpr TwartoscUstawowa kWiekBezFunduszyMezczyzny[] = {
    {{}, 60, kBezFunduszyDo2025},
    {{2025, 6, 1}, 60, kBezFunduszyOd2025},
};

// FunduszeZwolnioneWiekiem compares the birthday with this day of the period's month. With 1, only
// a birthday falling on the 1st exempts its own month.
constexpr TwartoscUstawowa kDzienBezFunduszy[] = {
    {{}, 1,
     "zwolnienie od miesiąca następującego po miesiącu, w którym osoba osiągnęła wiek, a od tego miesiąca, gdy "
     "osiągnęła go pierwszego dnia miesiąca (wiek osiąga się z początkiem dnia urodzin: kodeks cywilny, art. 112); "
     "ustawa z 20 kwietnia 2004 r., art. 104b, od 1 czerwca 2025 r. ustawa z 20 marca 2025 r. o rynku pracy i "
     "służbach zatrudnienia; ustawa z 13 lipca 2006 r., art. 9b"},
};

// Starts dated, so WpisOkresu is nullptr for earlier periods while NaOkres still returns 2.00.
constexpr TwartoscUstawowa kSkladkaPodstawowaPPK[] = {
    {{2019, 7, 1}, 2.00,
     "ustawa z 4 października 2018 r. o pracowniczych planach kapitałowych, art. 27 ust. 1; "
     "obniżona (nie mniej niż 0,5 %) na podstawie art. 27 ust. 2"},
};

// Same starting shape as the participant's contribution above.
constexpr TwartoscUstawowa kWplataPodstawowaPracodawcyPPK[] = {
    {{2019, 7, 1}, 1.50, "ustawa z 4 października 2018 r. o pracowniczych planach kapitałowych, art. 26 ust. 1"},
};

// A year's scale starts on 1 January, the years go up one by one.
constexpr bool SkaleRokPoRoku()
{
    // A compile-time loop over the yearly scales; a failing row stops the build through the
    // static_assert below.
    for (size_t i = 0; i < std::size(kSkalePodatku); ++i) {
        const TdzienUstawy& od = kSkalePodatku[i].od;
        // The i > 0 test keeps the first row from reading index -1. A second row with od.rok 2023
        // passes only when the row before it starts in 2022.
        if (od.miesiac != 1 || od.dzien != 1 || (i > 0 && od.rok != kSkalePodatku[i - 1].od.rok + 1))
            return false;
    }
    return true;
}
static_assert(SkaleRokPoRoku());

// A format starts on the first day of a month: its periods are whole months.
constexpr bool FormatyOdPierwszego()
{
    // Rows with rok 0 are the {} row in force before any period, whose dzien is 0, so they are
    // skipped. OstatniOkresFormatu subtracts one month from a start and is right only when starts
    // fall on the 1st.
    for (const TwartoscUstawowa& w : kFormatyWyplat)
        if (w.od.rok != 0 && w.od.dzien != 1)
            return false;
    return true;
}
static_assert(FormatyOdPierwszego());

} // namespace

// constinit requires constant initialization, which the constexpr constructor allows, so other
// files reading these extern series during their own static initialization never see them unset.
// Each span views a static array.
constinit const TszeregUstawowy KosztyStandardowe{"Koszty uzyskania przychodu (standardowe)", "zł/mies.",
                                                  kKosztyStandardowe};
constinit const TszeregUstawowy KosztyPodwyzszone{"Koszty uzyskania przychodu (podwyższone)", "zł/mies.",
                                                  kKosztyPodwyzszone};
constinit const TszeregUstawowy KosztyUmowProcent{"Koszty uzyskania z umów zlecenia i o dzieło", "%",
                                                  kKosztyUmowProcent};
constinit const TszeregUstawowy StawkaPodatku{"Stawka podatku (pierwszy próg skali)", "%", kStawkaPodatku};
constinit const TszeregUstawowy KwotaZmniejszajaca{"Kwota zmniejszająca zaliczkę", "zł/mies.", kKwotaZmniejszajaca};
constinit const TszeregUstawowy LimitZwolnieniaMlodych{"Limit przychodu zwolnionego osób do 26 lat", "zł/rok",
                                                       kLimitZwolnieniaMlodych};
constinit const TszeregUstawowy WynagrodzeniePlatnika{"Wynagrodzenie płatnika za terminową wpłatę podatku", "%",
                                                      kWynagrodzeniePlatnika};
constinit const TszeregUstawowy OdliczenieZdrowotnej{"Składka zdrowotna odliczana od zaliczki (do 2021 r.)",
                                                     "% podstawy zdrowotnej", kOdliczenieZdrowotnej};
constinit const TszeregUstawowy LimitSkladekZwiazkowych{"Limit odliczenia składek związkowych", "zł/rok",
                                                        kLimitSkladekZwiazkowych};
constinit const TszeregUstawowy SkladkaEmerytalna{"Składka emerytalna", "%", kSkladkaEmerytalna};
constinit const TszeregUstawowy SkladkaRentowaUbezpieczonego{"Składka rentowa ubezpieczonego", "%",
                                                             kSkladkaRentowaUbezpieczonego};
constinit const TszeregUstawowy SkladkaRentowaPlatnika{"Składka rentowa płatnika", "%", kSkladkaRentowaPlatnika};
constinit const TszeregUstawowy SkladkaChorobowa{"Składka chorobowa", "%", kSkladkaChorobowa};
constinit const TszeregUstawowy SkladkaZdrowotna{"Składka zdrowotna", "%", kSkladkaZdrowotna};
constinit const TszeregUstawowy SkladkaFunduszuPracy{"Składka na Fundusz Pracy", "%", kSkladkaFunduszuPracy};
constinit const TszeregUstawowy SkladkaFGSP{"Składka na Fundusz Gwarantowanych Świadczeń Pracowniczych", "%",
                                            kSkladkaFGSP};
constinit const TszeregUstawowy LimitRocznyPodstawy{"Roczne ograniczenie podstawy emerytalnej i rentowych",
                                                    "zł/rok", kLimitRocznyPodstawy};
constinit const TszeregUstawowy PrognozowaneWynagrodzenie{"Prognozowane przeciętne wynagrodzenie", "zł/mies.",
                                                          kPrognozowaneWynagrodzenie};
constinit const TszeregUstawowy PodstawaUrlopuWychowawczego{"60 % prognozowanego przeciętnego wynagrodzenia",
                                                            "zł/mies.", kPodstawaUrlopuWychowawczego};
constinit const TszeregUstawowy MinimalneWynagrodzenie{"Minimalne wynagrodzenie za pracę", "zł/mies.",
                                                       kMinimalneWynagrodzenie};
constinit const TszeregUstawowy ProgFunduszuPracy{"Próg podstawy składki na Fundusz Pracy",
                                                  "% minimalnego wynagrodzenia", kProgFunduszuPracy};
constinit const TszeregUstawowy WiekBezFunduszyKobiety{"Wiek kobiety zwalniający z FP i FGŚP", "lat",
                                                       kWiekBezFunduszyKobiety};
constinit const TszeregUstawowy WiekBezFunduszyMezczyzny{"Wiek mężczyzny zwalniający z FP i FGŚP", "lat",
                                                         kWiekBezFunduszyMezczyzny};
constinit const TszeregUstawowy DzienBezFunduszy{"Dzień miesiąca, do którego osiągnięty wiek zwalnia ten miesiąc",
                                                 "dzień", kDzienBezFunduszy};
constinit const TszeregUstawowy SkladkaPodstawowaPPK{"Podstawowa wpłata uczestnika PPK", "%",
                                                     kSkladkaPodstawowaPPK};
constinit const TszeregUstawowy WplataPodstawowaPracodawcyPPK{"Podstawowa wpłata pracodawcy do PPK", "%",
                                                              kWplataPodstawowaPracodawcyPPK};
// Its rows are the header's inline kFormatyWyplat, which OstatniOkresFormatu also reads at compile
// time.
constinit const TszeregUstawowy FormatyWyplat{"Format obliczeń wypłaty", "format", kFormatyWyplat};

// Lists all 27 series defined above. A series added to this file is seen by the whole-set checks
// only once it is added here too; kSkalePodatku is of another type and goes through SkalePodatku
// instead.
std::span<const TszeregUstawowy* const> SzeregiUstawowe()
{
    // A function-local static lives until program exit, so the returned span stays valid after the
    // call.
    static const TszeregUstawowy* const wszystkie[] = {
        &KosztyStandardowe,       &KosztyPodwyzszone,
        &KosztyUmowProcent,       &StawkaPodatku,
        &KwotaZmniejszajaca,      &LimitZwolnieniaMlodych,
        &WynagrodzeniePlatnika,   &OdliczenieZdrowotnej,
        &LimitSkladekZwiazkowych, &SkladkaEmerytalna,
        &SkladkaRentowaUbezpieczonego, &SkladkaRentowaPlatnika,
        &SkladkaChorobowa,        &SkladkaZdrowotna,
        &SkladkaFunduszuPracy,    &SkladkaFGSP,
        &LimitRocznyPodstawy,     &PrognozowaneWynagrodzenie,
        &PodstawaUrlopuWychowawczego,
        &MinimalneWynagrodzenie,  &ProgFunduszuPracy,
        &WiekBezFunduszyKobiety,  &WiekBezFunduszyMezczyzny,
        &DzienBezFunduszy,
        &SkladkaPodstawowaPPK,    &WplataPodstawowaPracodawcyPPK,
        &FormatyWyplat};
    return wszystkie;
}

std::span<const TskalaPodatku> SkalePodatku() { return kSkalePodatku; }

// An invalid date gives the empty day, key 0. Wpis then finds only rows whose start is also {},
// and Na falls back to the first row.
TdzienUstawy DzienUstawy(TDataSeryjna data)
{
    const QDate d = QDateZDaty(data);
    return d.isValid() ? TdzienUstawy{d.year(), d.month(), d.day()} : TdzienUstawy{};
}

// The first of the period's month, so a row starting mid-month applies only from the next period.
TdzienUstawy DzienOkresu(int rm) { return {RokZIndeksu(rm), MiesiacZIndeksu(rm), 1}; }

// upper_bound finds the first row that starts after the day, and the row before it is in force.
// For kStawkaPodatku, a day between the second and third starts lands on the third row, giving the
// second, 17. A row is in force on its own start day, because k < Klucz is false there.
const TwartoscUstawowa* TszeregUstawowy::Wpis(const TdzienUstawy& dzien) const
{
    const int klucz = dzien.Klucz();
    const auto po = std::upper_bound(Fwpisy.begin(), Fwpisy.end(), klucz,
                                     [](int k, const TwartoscUstawowa& w) { return k < w.od.Klucz(); });
    // When no row has started yet, upper_bound returns begin, and the caller receives nullptr.
    return po == Fwpisy.begin() ? nullptr : &*std::prev(po);
}

double TszeregUstawowy::Na(const TdzienUstawy& dzien) const
{
    const TwartoscUstawowa* w = Wpis(dzien);
    // Falls back to the earliest value before any row starts, so every series needs at least one
    // row for front() to read.
    return w ? w->wartosc : Fwpisy.front().wartosc;
}

double TszeregUstawowy::Na(TDataSeryjna data) const { return Na(DzienUstawy(data)); }

// A period reads the value in force on the 1st of its month.
double TszeregUstawowy::NaOkres(int rm) const { return Na(DzienOkresu(rm)); }

const TwartoscUstawowa* TszeregUstawowy::WpisOkresu(int rm) const { return Wpis(DzienOkresu(rm)); }

bool FunduszeZwolnioneWiekiem(TDataSeryjna urodzony, bool kobieta, int rm)
{
    // An unknown birth date or a non-positive period means the funds are owed; the function
    // returns false before any lookup.
    if (urodzony == 0 || rm <= 0)
        return false;
    const QDate ur = QDateZDaty(urodzony);
    const TszeregUstawowy& wiek = kobieta ? WiekBezFunduszyKobiety : WiekBezFunduszyMezczyzny;
    // WpisOkresu, unlike NaOkres, has no fallback, so a period before a series' first row counts
    // as not exempt.
    const TwartoscUstawowa* lata = wiek.WpisOkresu(rm);
    const TwartoscUstawowa* dzien = DzienBezFunduszy.WpisOkresu(rm);
    if (!ur.isValid() || !lata || !dzien)
        return false;
    // The birthday of that age (29 February: the 28th in a common year).
    const QDate urodziny = ur.addYears(static_cast<int>(lata->wartosc));
    // Exempt when the birthday falls no later than the given day of the period's month. A woman
    // born on the 15th turns 55 mid-month: with day 1, that month is owed and the next month is
    // exempt. Born on the 1st, her own month is already exempt.
    return urodziny <= QDate(RokZIndeksu(rm), MiesiacZIndeksu(rm), static_cast<int>(dzien->wartosc));
}
