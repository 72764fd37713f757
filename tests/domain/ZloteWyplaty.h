#pragma once
// Golden payments: one row per payment with its list period, its inputs and
// the figures worked out by hand before the code was run (the working is the
// comment above each row). When the law changes, a row of the new period goes
// here. Unless a row says otherwise: the employment scheme (pension 9.76 +
// 9.76, disability 1.50 + 6.50, sickness 2.45, accident 1.67, health 9,
// Labour Fund 2.45, FGŚP 0.10; costs 250.00, 12 %, relief 300.00); every
// amount rounded half away from zero to the grosz, the tax base and the amount
// due to the tax office to whole złoty. By the rules up to 2021 (lists up to
// December 2021) 7.75 % of the health base comes off the tax.
#include "domain/ParametryPlac.h"
#include "domain/Skladniki.h"
#include "domain/TypyPlacy.h"

#include <optional>
#include <vector>

// A pay component read as one value; flagi are the logic cells it enters
// (0 income, 1 gross, 2 social, 3 health, 4 Labour Fund, 5 FGŚP, 14 exempt
// under 26).
struct TskladnikZloty {
    const char* symbol;
    bool minus;
    TmetodaSK metoda;
    double wartosc;
    std::vector<int> flagi{};
};

// A benefit entry: information only, it changes no figure.
struct TswiadczenieZlote {
    int numer;
    const char* odDnia;
    const char* doDnia;
    double dni;
};

struct TwynikZloty {
    int format = FormatWypDrugi;
    double erc = 0; // the employee's social contributions
    double zdrowie = 0;
    std::optional<double> przychod{};
    double dochodRound = 0;
    double zaliczka = 0;
    double doUrzedu = 0;
    double netto = 0;
    std::optional<double> firma{};       // the employer's contributions
    std::optional<double> kchZpodatku{}; // the health part off the tax, rules up to 2021
    std::optional<double> stawka{};      // the payment's rate and relief after the calculation
    std::optional<double> odliczenie{};
};

struct TzlotaWyplata {
    const char* nazwa;
    int rok = 0;
    int msc = 0;
    TtypPlacy typ = tp_Pensja;
    double kwota = 0; // the base pay, or the day or hour rate
    double dni = 0;
    double godziny = 0;
    // The contract-of-mandate scheme instead: no sickness, costs 20 %, no
    // relief, no PPK; and the scheme's own changes.
    bool zlecenie = false;
    std::optional<double> schematProcentKosztow{};
    std::optional<double> schematStawka{};
    std::optional<double> schematOdliczenie{};
    std::optional<double> schematFunduszPracy{};
    bool ppk = false; // the firm takes part in PPK
    int formatWyplaty = FormatWypDrugi; // the format the payment carries before it
    bool do26 = false;
    int ulgaInna = 0;
    bool ryczalt = false;
    bool bezLimitu = false; // the health contribution not limited to the 2021 tax
    bool zaniechanie = false;
    // Typed by the clerk after the scheme.
    std::optional<double> stawka{};
    std::optional<double> odliczenie{};
    std::optional<double> koszty{};
    std::optional<double> zaliczka{};
    std::optional<double> podstawaSpoleczna{}; // pension and disability base
    std::optional<double> skladkaChorobowa{};  // amount, with the percent 0
    std::vector<TskladnikZloty> skladniki{};
    std::optional<TswiadczenieZlote> swiadczenie{};
    TwynikZloty wynik{};
};

inline const std::vector<int> kWszystkiePodstawy{0, 1, 2, 3, 4, 5};

inline const TzlotaWyplata kZloteWyplaty[] = {
    // ---- Rules from July 2022 ----

    // 5000.00: 488.00 + 75.00 + 122.50 = 685.50; health 9 % x 4314.50 = 388.305
    // -> 388.31; 4314.50 - 250 = 4064.50 -> 4065; 12 % = 487.80 - 300 = 187.80
    // -> 188; 2021 comparison 4065 x 17 % - 43.76 = 647.29 does not limit; net
    // 4314.50 - 188 - 388.31 = 3738.19.
    {.nazwa = "pensja 5000", .rok = 2025, .msc = 3, .kwota = 5000,
     .wynik = {.erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 187.80, .doUrzedu = 188,
               .netto = 3738.19}},
    // PPK 1.5 % employer (75.00, counted as income) and 2 % employee (100.00):
    // 5075 - 685.50 - 250 = 4139.50 -> 4140; 496.80 - 300 = 196.80 -> 197; net
    // 4314.50 - 197 - 388.31 - 100.00 = 3629.19.
    {.nazwa = "pensja 5000 z PPK", .rok = 2025, .msc = 3, .kwota = 5000, .ppk = true,
     .wynik = {.erc = 685.50, .zdrowie = 388.31, .dochodRound = 4140, .zaliczka = 196.80, .doUrzedu = 197,
               .netto = 3629.19}},
    // 1000.00: 97.60 + 15.00 + 24.50 = 137.10; health 9 % x 862.90 = 77.661 ->
    // 77.66; tax 613 x 12 % - 300 -> 0; 2021: 613 x 17 % = 104.21 - 43.76 = 60.45
    // limits the health; net 862.90 - 60.45 = 802.45.
    {.nazwa = "pensja 1000 z limitem", .rok = 2025, .msc = 3, .kwota = 1000,
     .wynik = {.erc = 137.10, .zdrowie = 60.45, .dochodRound = 613, .netto = 802.45}},
    // The 2021 advance of the limit taxes the employer's PPK too: 1000.00 with
    // PPK 1.5 % employer (15.00) and 2 % employee (20.00): 1000 + 15 - 137.10 -
    // 250 = 627.90 -> 628 x 17 % = 106.76 - 43.76 = 63.00 limits the health;
    // 12 % = 75.36 - 300 -> 0; net 862.90 - 63.00 - 20.00 = 779.90.
    {.nazwa = "pensja 1000 z PPK i limitem", .rok = 2022, .msc = 7, .kwota = 1000, .ppk = true,
     .wynik = {.erc = 137.10, .zdrowie = 63.00, .dochodRound = 628, .netto = 779.90}},
    // A taxable 100.00 outside every contribution base (income and gross):
    // 862.90 + 100 - 250 = 712.90 -> 713 x 17 % = 121.21 - 43.76 = 77.45 limits
    // the health (77.66); 12 % = 85.56 - 300 -> 0; net 962.90 - 77.45 = 885.45.
    {.nazwa = "dodatek poza podstawą zdrowotną z limitem", .rok = 2025, .msc = 3, .kwota = 1000,
     .skladniki = {{"Dodat", false, me_KwotaKlw, 100, {0, 1}}},
     .wynik = {.erc = 137.10, .zdrowie = 77.45, .dochodRound = 713, .netto = 885.45}},
    // The same as "pensja 1000 z limitem" without the limit: net 862.90 - 77.66
    // = 785.24.
    {.nazwa = "pensja 1000 bez limitu", .rok = 2025, .msc = 3, .kwota = 1000, .bezLimitu = true,
     .wynik = {.erc = 137.10, .zdrowie = 77.66, .dochodRound = 613, .netto = 785.24}},
    // Increased costs 300.00 translate to the 2021 increased costs 300.00: 862.90
    // - 300 = 562.90 -> 563; 2021: 563 x 17 % = 95.71 - 43.76 = 51.95 limits the
    // health; net 862.90 - 51.95 = 810.95.
    {.nazwa = "koszty podwyższone z limitem", .rok = 2025, .msc = 3, .kwota = 1000, .koszty = 300,
     .wynik = {.erc = 137.10, .zdrowie = 51.95, .dochodRound = 563, .netto = 810.95}},
    // Day pay 120.004 -> 120.00 x 20.5 = 2460.00: 240.096 -> 240.10 + 36.90 +
    // 60.27 = 337.27; health 9 % x 2122.73 = 191.0457 -> 191.05; 2122.73 - 250 =
    // 1872.73 -> 1873; 224.76 - 300 -> 0; net 2122.73 - 191.05 = 1931.68.
    {.nazwa = "dniówka", .rok = 2025, .msc = 3, .typ = tp_Dniowkowa, .kwota = 120.004, .dni = 20.5, .godziny = 164,
     .wynik = {.erc = 337.27, .zdrowie = 191.05, .dochodRound = 1873, .netto = 1931.68}},
    // Hour pay 31.50 x 168 = 5292.00: 516.4992 -> 516.50 + 79.38 + 129.654 ->
    // 129.65 = 725.53; health 9 % x 4566.47 = 410.9823 -> 410.98; 4316.47 ->
    // 4316; 517.92 - 300 = 217.92 -> 218; net 4566.47 - 218 - 410.98 = 3937.49.
    {.nazwa = "godzinówka", .rok = 2025, .msc = 3, .typ = tp_Godzinowa, .kwota = 31.50, .dni = 21, .godziny = 168,
     .wynik = {.erc = 725.53, .zdrowie = 410.98, .dochodRound = 4316, .zaliczka = 217.92, .doUrzedu = 218,
               .netto = 3937.49}},
    // Civil contract 3000.00, no sickness, costs 20 %: 292.80 + 45.00 = 337.80;
    // health 9 % x 2662.20 = 239.598 -> 239.60; costs 20 % x 2662.20 = 532.44;
    // 2129.76 -> 2130; 12 % = 255.60 -> 256; the 2021 tax (17 %) 362.10 does
    // not limit; net 2662.20 - 256 - 239.60 = 2166.60.
    {.nazwa = "umowa zlecenie", .rok = 2025, .msc = 3, .typ = tp_Umowna, .kwota = 3000, .zlecenie = true,
     .wynik = {.erc = 337.80, .zdrowie = 239.60, .dochodRound = 2130, .zaliczka = 255.60, .doUrzedu = 256,
               .netto = 2166.60}},
    // Under 26, all income exempt: no tax; health 388.31 (2021 comparison
    // 647.29 does not limit); net 4314.50 - 388.31 = 3926.19.
    {.nazwa = "zwolnienie do 26 lat", .rok = 2025, .msc = 3, .kwota = 5000, .do26 = true,
     .wynik = {.erc = 685.50, .zdrowie = 388.31, .dochodRound = 0, .netto = 3926.19}},
    // Working pensioner 4000.00, exempt: 390.40 + 60.00 + 98.00 = 548.40;
    // health 9 % x 3451.60 = 310.644 -> 310.64; net 3451.60 - 310.64 = 3140.96.
    {.nazwa = "zwolnienie emeryta", .rok = 2025, .msc = 3, .kwota = 4000, .ulgaInna = 1,
     .wynik = {.erc = 548.40, .zdrowie = 310.64, .dochodRound = 0, .netto = 3140.96}},
    // Flat-rate small contract 150.00 (contributions not deducted from the
    // tax base), no costs: 14.64 + 2.25 = 16.89; health 9 % x 133.11 = 11.9799
    // -> 11.98 (never limited); 12 % x 150 = 18.00; net 133.11 - 18 - 11.98 =
    // 103.13.
    {.nazwa = "ryczałt", .rok = 2025, .msc = 3, .typ = tp_Umowna, .kwota = 150, .zlecenie = true,
     .schematProcentKosztow = 0, .ryczalt = true,
     .wynik = {.erc = 16.89, .zdrowie = 11.98, .dochodRound = 150, .zaliczka = 18.00, .doUrzedu = 18,
               .netto = 103.13}},
    // Typed bases (pension and disability on 3000.00) and a typed sickness
    // amount 50.00 with percent 0: 292.80 + 45.00 + 50.00 = 387.80; health 9 % x
    // 4612.20 = 415.098 -> 415.10; 4362.20 -> 4362; 523.44 - 300 = 223.44 -> 223;
    // net 4612.20 - 223 - 415.10 = 3974.10.
    {.nazwa = "wpisane podstawy i składki", .rok = 2025, .msc = 3, .kwota = 5000, .podstawaSpoleczna = 3000,
     .skladkaChorobowa = 50,
     .wynik = {.erc = 387.80, .zdrowie = 415.10, .dochodRound = 4362, .zaliczka = 223.44, .doUrzedu = 223,
               .netto = 3974.10}},
    // A 10 % of net deduction: base 5000 - 187.80 = 4812.20 -> 481.22; it
    // changes no base or tax; net 3738.19 - 481.22 = 3256.97.
    {.nazwa = "procent od netto", .rok = 2025, .msc = 3, .kwota = 5000,
     .skladniki = {{"Komor", true, me_PrcNetto, 10, {}}},
     .wynik = {.erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 187.80, .doUrzedu = 188,
               .netto = 3256.97}},
    // Under 26 with a taxable bonus 2000.00: 6000.00 gives 585.60 + 90.00 +
    // 147.00 = 822.60; health 9 % x 5177.40 = 465.966 -> 465.97; taxable 2000
    // less its share of contributions 822.60 x 2000/6000 = 274.20: 1725.80 - 250
    // = 1475.80 -> 1476; 12 % = 177.12 (no relief) -> 177; net 5177.40 - 177 -
    // 465.97 = 4534.43.
    {.nazwa = "częściowo zwolniona", .rok = 2025, .msc = 3, .kwota = 4000, .do26 = true, .odliczenie = 0,
     .koszty = 250, .skladniki = {{"Premi", false, me_KwotaKlw, 2000, kWszystkiePodstawy}},
     .wynik = {.erc = 822.60, .zdrowie = 465.97, .przychod = 1725.80, .dochodRound = 1476, .zaliczka = 177.12,
               .doUrzedu = 177, .netto = 4534.43}},
    // Abandoned advance: 187.80 abandoned, nothing to the tax office; net
    // 4314.50 - 388.31 = 3926.19.
    {.nazwa = "zaniechanie", .rok = 2025, .msc = 3, .kwota = 5000, .zaniechanie = true,
     .wynik = {.erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 187.80, .doUrzedu = 0,
               .netto = 3926.19}},
    // Negative income: 1000.00 less unpaid leave 1500.00 entering every base:
    // all bases 0, no contribution, no tax, net 0.
    {.nazwa = "ujemny przychód", .rok = 2025, .msc = 3, .kwota = 1000,
     .skladniki = {{"Ubpla", true, me_KwotaKlw, 1500, kWszystkiePodstawy}}, .wynik = {}},
    // 7300.00, increased costs 300.00, PPK. Employee: 9.76 % = 712.48, 1.5 % =
    // 109.50, 2.45 % = 178.85 -> 1000.83. PPK: employer 1.5 % = 109.50 (income),
    // employee 2 % = 146.00. Health 9 % x (7300 - 1000.83 = 6299.17) = 566.9253 ->
    // 566.93. Income 7300 + 109.50 - 1000.83 = 6408.67; - 300 = 6108.67 -> 6109;
    // 12 % = 733.08 - 300 = 433.08 -> 433. 2021 check: 6299.17 + 109.50 - 300 =
    // 6108.67 -> 6109 x 17 % = 1038.53 - 43.76 = 994.77, no limit. Net 6299.17 -
    // 433 - 566.93 - 146.00 = 5153.24. Employer: 712.48 + 474.50 + 121.91 +
    // 178.85 + 7.30 = 1495.04.
    {.nazwa = "7300 z PPK i kosztami 300", .rok = 2022, .msc = 7, .kwota = 7300, .ppk = true, .koszty = 300,
     .wynik = {.erc = 1000.83, .zdrowie = 566.93, .przychod = 6408.67, .dochodRound = 6109, .zaliczka = 433.08,
               .doUrzedu = 433, .netto = 5153.24, .firma = 1495.04}},
    // 6000.00 with 5 days of sick pay. Deduction for the absence 5 x 6000 / 30 =
    // 1000.00 (every base). Sick pay from the employer: (6000 - 13.71 % = 822.60)
    // = 5177.40 / 30 = 172.58 x 80 % = 138.064 -> 138.06 x 5 = 690.30 (income,
    // gross, health; no social contributions). Social base 5000.00: 488.00 +
    // 75.00 + 122.50 = 685.50. Health 9 % x (5000 + 690.30 - 685.50 = 5004.80) =
    // 450.432 -> 450.43. Income 5690.30 - 685.50 = 5004.80; - 250 = 4754.80 ->
    // 4755; 12 % = 570.60 - 300 = 270.60 -> 271. 2021 check 4755 x 17 % - 43.76 =
    // 764.59. Net 5004.80 - 271 - 450.43 = 4283.37. Employer: 488.00 + 325.00 +
    // 83.50 + 122.50 + 5.00 = 1024.00.
    {.nazwa = "zwolnienie chorobowe", .rok = 2026, .msc = 3, .kwota = 6000,
     .skladniki = {{"Nieob", true, me_DniWyn30, 5, kWszystkiePodstawy},
                   {"Chor8", false, me_KwotaKlw, 690.30, {0, 1, 3}}},
     .swiadczenie = TswiadczenieZlote{331, "0303", "0703", 5},
     .wynik = {.erc = 685.50, .zdrowie = 450.43, .przychod = 5004.80, .dochodRound = 4755, .zaliczka = 270.60,
               .doUrzedu = 271, .netto = 4283.37, .firma = 1024.00}},
    // 15000.00 in October, the year's income already past 120 000: the rate is
    // typed (32 %); the monthly reduction 300.00 still applies. Employee:
    // 1464.00 + 225.00 + 367.50 = 2056.50. Health 9 % x 12943.50 = 1164.915 ->
    // 1164.92. 12943.50 - 250 = 12693.50 -> 12694; 32 % = 4062.08 - 300 = 3762.08
    // -> 3762 (the 2021 check keeps 32 %: 4062.08 - 43.76, no limit). Net
    // 12943.50 - 3762 - 1164.92 = 8016.58. Employer: 1464.00 + 975.00 + 250.50 +
    // 367.50 + 15.00 = 3072.00.
    {.nazwa = "drugi próg 32 %", .rok = 2026, .msc = 10, .kwota = 15000, .stawka = 32,
     .wynik = {.erc = 2056.50, .zdrowie = 1164.92, .przychod = 12943.50, .dochodRound = 12694, .zaliczka = 3762.08,
               .doUrzedu = 3762, .netto = 8016.58, .firma = 3072.00}},
    // The month in which the year's income passes 120 000: the monthly
    // calculation knows nothing of the year, so the clerk types the advance.
    // Income before the month 110 000.00; this month 12943.50 - 250 = 12693.50
    // -> 12694: 10 000 x 12 % = 1200.00 + 2694 x 32 % = 862.08 = 2062.08 - 300 =
    // 1762.08 -> 1762. Net 12943.50 - 1762 - 1164.92 = 10016.58.
    {.nazwa = "miesiąc przekroczenia progu", .rok = 2026, .msc = 9, .kwota = 15000, .zaliczka = 1762.08,
     .wynik = {.erc = 2056.50, .zdrowie = 1164.92, .przychod = 12943.50, .dochodRound = 12694, .zaliczka = 1762.08,
               .doUrzedu = 1762, .netto = 10016.58, .firma = 3072.00}},
    // Minimum wage 2026, 4806.00. Employee: 469.0656 -> 469.07, 72.09, 117.747 ->
    // 117.75 = 658.91. Health 9 % x 4147.09 = 373.2381 -> 373.24. 4147.09 - 250 =
    // 3897.09 -> 3897; 12 % = 467.64 - 300 = 167.64 -> 168. 2021 check 3897 x 17 %
    // = 662.49 - 43.76 = 618.73, no limit. Net 4147.09 - 168 - 373.24 = 3605.85.
    // Employer: 469.07 + 312.39 + 80.2602 -> 80.26 + 117.75 + 4.806 -> 4.81 =
    // 984.28.
    {.nazwa = "płaca minimalna 2026", .rok = 2026, .msc = 1, .kwota = 4806,
     .wynik = {.erc = 658.91, .zdrowie = 373.24, .przychod = 4147.09, .dochodRound = 3897, .zaliczka = 167.64,
               .doUrzedu = 168, .netto = 3605.85, .firma = 984.28}},
    // Contract of mandate 1200.00: no sickness; below the minimum wage, so no
    // Labour Fund. Employee: 117.12 + 18.00 = 135.12. Health 9 % x 1064.88 =
    // 95.8392 -> 95.84. Costs 20 % x 1064.88 = 212.976 -> 212.98; 851.90 -> 852;
    // 12 % = 102.24 -> 102 (2021 check 17 % = 144.84, no limit). Net 1064.88 -
    // 102 - 95.84 = 867.04. Employer: 117.12 + 78.00 + 20.04 + FGŚP 1.20 =
    // 216.36.
    {.nazwa = "umowa zlecenie 1200", .rok = 2026, .msc = 5, .typ = tp_Umowna, .kwota = 1200, .zlecenie = true,
     .schematFunduszPracy = 0,
     .wynik = {.erc = 135.12, .zdrowie = 95.84, .przychod = 1064.88, .dochodRound = 852, .zaliczka = 102.24,
               .doUrzedu = 102, .netto = 867.04, .firma = 216.36}},
    // Flat-rate small contract at the threshold, 200.00, rate 12 %, no costs;
    // the contributions do not reduce the taxed amount. Employee: 19.52 + 3.00 =
    // 22.52. Health 9 % x 177.48 = 15.9732 -> 15.97, never limited. Tax 12 % x
    // 200 = 24.00 -> 24. Net 177.48 - 24 - 15.97 = 137.51. Employer (no Labour
    // Fund below the minimum wage): 19.52 + 13.00 + 3.34 + FGŚP 0.20 = 36.06.
    {.nazwa = "ryczałt 200", .rok = 2026, .msc = 5, .typ = tp_Umowna, .kwota = 200, .zlecenie = true,
     .schematProcentKosztow = 0, .schematFunduszPracy = 0, .ryczalt = true,
     .wynik = {.erc = 22.52, .zdrowie = 15.97, .przychod = 200.00, .dochodRound = 200, .zaliczka = 24.00,
               .doUrzedu = 24, .netto = 137.51, .firma = 36.06}},
    // Partly exempt income deducts only the contributions that fall on its
    // taxable part: the taxable part's share of the social-insurance base, not
    // of income. Under 26, salary 4000.00 exempt; a sickness benefit 1000.00
    // paid for the insurer is taxable but bears no social contributions
    // (income, gross, health). Social base 4000: 390.40 + 60.00 + 98.00 =
    // 548.40; none of it falls on the benefit: income 1000.00, no costs or
    // reduction (exempt scheme), 12 % = 120.00 -> 120. Health 9 % x (5000 -
    // 548.40 = 4451.60) = 400.644 -> 400.64 (2021 check 4202 x 17 % - 43.76 =
    // 670.58). Net 4451.60 - 120 - 400.64 = 3930.96. Shared by income it would
    // wrongly deduct 548.40 x 1000 / 5000 = 109.68.
    {.nazwa = "zasiłek bez składek", .rok = 2026, .msc = 4, .kwota = 4000, .do26 = true,
     .skladniki = {{"Zasil", false, me_KwotaKlw, 1000, {0, 1, 3}}},
     .wynik = {.erc = 548.40, .zdrowie = 400.64, .przychod = 1000.00, .dochodRound = 1000, .zaliczka = 120.00,
               .doUrzedu = 120, .netto = 3930.96}},
    // Under 26 with PPK, salary 4000.00 exempt, bonus 2000.00 taxable (every
    // base). PPK 1.5 % x 6000 = 90.00 (employer, exempt income), 2 % = 120.00
    // (employee). Contributions 585.60 + 90.00 + 147.00 = 822.60; the bonus
    // bears 2000 / 6000 of them = 274.20 (the employer's PPK is no contribution
    // base). Income 2000 - 274.20 = 1725.80; costs 250 -> 1475.80 -> 1476; 12 % =
    // 177.12 -> 177. Health 9 % x 5177.40 = 465.966 -> 465.97. Net 5177.40 - 177 -
    // 465.97 - 120.00 = 4414.43.
    {.nazwa = "premia opodatkowana z PPK", .rok = 2026, .msc = 4, .kwota = 4000, .ppk = true, .do26 = true,
     .koszty = 250, .skladniki = {{"Premi", false, me_KwotaKlw, 2000, kWszystkiePodstawy}},
     .wynik = {.erc = 822.60, .zdrowie = 465.97, .przychod = 1725.80, .dochodRound = 1476, .zaliczka = 177.12,
               .doUrzedu = 177, .netto = 4414.43}},

    // ---- A list takes the rate, relief and costs of its period ----
    // Payments made from today's scheme, and with values the clerk typed, which
    // stay as typed.

    // January 2023, today's values: as "pensja 5000".
    {.nazwa = "styczeń 2023, ze schematu, 5000", .rok = 2023, .msc = 1, .kwota = 5000,
     .wynik = {.erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 187.80, .doUrzedu = 188,
               .netto = 3738.19, .stawka = 12, .odliczenie = 300}},
    // 10000.00: 976.00 + 150.00 + 245.00 = 1371.00; health 9 % x 8629.00 =
    // 776.61; 8629.00 - 250 = 8379 x 12 % = 1005.48 - 300 = 705.48 -> 705 (the
    // 2021 comparison 8379 x 17 % - 43.76 = 1380.67 does not limit); net 8629.00
    // - 705 - 776.61 = 7147.39.
    {.nazwa = "styczeń 2023, ze schematu, 10000", .rok = 2023, .msc = 1, .kwota = 10000,
     .wynik = {.erc = 1371.00, .zdrowie = 776.61, .dochodRound = 8379, .zaliczka = 705.48, .doUrzedu = 705,
               .netto = 7147.39, .stawka = 12, .odliczenie = 300}},
    // Typed half the relief (statement to two payers), 150.00: 487.80 - 150 =
    // 337.80 -> 338; net 4314.50 - 338 - 388.31 = 3588.19.
    {.nazwa = "styczeń 2023, wpisane, 5000", .rok = 2023, .msc = 1, .kwota = 5000, .odliczenie = 150,
     .wynik = {.erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 337.80, .doUrzedu = 338,
               .netto = 3588.19, .stawka = 12, .odliczenie = 150}},
    // Typed no relief and increased costs 300.00: 8629.00 - 300 = 8329 x 12 % =
    // 999.48 -> 999 (comparison 8329 x 17 % = 1415.93); net 8629.00 - 999 -
    // 776.61 = 6853.39.
    {.nazwa = "styczeń 2023, wpisane, 10000", .rok = 2023, .msc = 1, .kwota = 10000, .odliczenie = 0, .koszty = 300,
     .wynik = {.erc = 1371.00, .zdrowie = 776.61, .dochodRound = 8329, .zaliczka = 999.48, .doUrzedu = 999,
               .netto = 6853.39, .stawka = 12, .odliczenie = 0}},
    // December 2021 from today's scheme: 17 % and 43.76 in place of 12 % and
    // 300.00. 4065 x 17 % = 691.05 - 43.76 = 647.29; 7.75 % x 4314.50 =
    // 334.37375 -> 334.37; 647.29 - 334.37 = 312.92 -> 313; net 4314.50 - 313 -
    // 388.31 = 3613.19. By today's values the tax would be 187.80, all of it
    // taken by the health deduction: nothing to the tax office.
    {.nazwa = "grudzień 2021, ze schematu, 5000", .rok = 2021, .msc = 12, .kwota = 5000,
     .wynik = {.format = FormatWypZero, .erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 312.92,
               .doUrzedu = 313, .netto = 3613.19, .kchZpodatku = 334.37, .stawka = 17, .odliczenie = 43.76}},
    // 8379 x 17 % = 1424.43 - 43.76 = 1380.67; 7.75 % x 8629.00 = 668.7475 ->
    // 668.75; 1380.67 - 668.75 = 711.92 -> 712; net 8629.00 - 712 - 776.61 =
    // 7140.39.
    {.nazwa = "grudzień 2021, ze schematu, 10000", .rok = 2021, .msc = 12, .kwota = 10000,
     .wynik = {.format = FormatWypZero, .erc = 1371.00, .zdrowie = 776.61, .dochodRound = 8379, .zaliczka = 711.92,
               .doUrzedu = 712, .netto = 7140.39, .kchZpodatku = 668.75, .stawka = 17, .odliczenie = 43.76}},
    // Typed 17 %, no relief (no statement), increased costs 300.00: 4314.50 -
    // 300 = 4014.50 -> 4015 x 17 % = 682.55; 682.55 - 334.37 = 348.18 -> 348; net
    // 4314.50 - 348 - 388.31 = 3578.19.
    {.nazwa = "grudzień 2021, wpisane, 5000", .rok = 2021, .msc = 12, .kwota = 5000, .stawka = 17, .odliczenie = 0,
     .koszty = 300,
     .wynik = {.format = FormatWypZero, .erc = 685.50, .zdrowie = 388.31, .dochodRound = 4015, .zaliczka = 348.18,
               .doUrzedu = 348, .netto = 3578.19, .kchZpodatku = 334.37, .stawka = 17, .odliczenie = 0}},
    // Typed 32 % (past the threshold) and 43.76: 8379 x 32 % = 2681.28 - 43.76 =
    // 2637.52; 2637.52 - 668.75 = 1968.77 -> 1969; net 8629.00 - 1969 - 776.61 =
    // 5883.39.
    {.nazwa = "grudzień 2021, wpisane, 10000", .rok = 2021, .msc = 12, .kwota = 10000, .stawka = 32,
     .odliczenie = 43.76,
     .wynik = {.format = FormatWypZero, .erc = 1371.00, .zdrowie = 776.61, .dochodRound = 8379, .zaliczka = 1968.77,
               .doUrzedu = 1969, .netto = 5883.39, .kchZpodatku = 668.75, .stawka = 32, .odliczenie = 43.76}},

    // September 2019 from today's scheme: 18 %, 46.33 and costs 111.25 in place
    // of 12 %, 300.00 and 250.00. 4314.50 - 111.25 = 4203.25 -> 4203 x 18 % =
    // 756.54 - 46.33 = 710.21; 710.21 - 334.37 = 375.84 -> 376; net 4314.50 -
    // 376 - 388.31 = 3550.19.
    {.nazwa = "wrzesień 2019, ze schematu, 5000", .rok = 2019, .msc = 9, .kwota = 5000,
     .wynik = {.format = FormatWypZero, .erc = 685.50, .zdrowie = 388.31, .dochodRound = 4203, .zaliczka = 375.84,
               .doUrzedu = 376, .netto = 3550.19, .kchZpodatku = 334.37, .stawka = 18, .odliczenie = 46.33}},

    // ---- Rules up to 2021 ----

    // A format-0 payment typed 17 % and 43.76: as "grudzień 2021, ze schematu,
    // 5000".
    {.nazwa = "grudzień 2021", .rok = 2021, .msc = 12, .kwota = 5000, .formatWyplaty = FormatWypZero, .stawka = 17,
     .odliczenie = 43.76,
     .wynik = {.format = FormatWypZero, .erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 312.92,
               .doUrzedu = 313, .netto = 3613.19, .kchZpodatku = 334.37}},
    // The same with the advance abandoned: 312.92 abandoned; net 3926.19.
    {.nazwa = "zaniechanie 2021", .rok = 2021, .msc = 12, .kwota = 5000, .formatWyplaty = FormatWypZero,
     .zaniechanie = true, .stawka = 17, .odliczenie = 43.76,
     .wynik = {.format = FormatWypZero, .erc = 685.50, .zdrowie = 388.31, .dochodRound = 4065, .zaliczka = 312.92,
               .doUrzedu = 0, .netto = 3926.19}},
    // 1000.00 with PPK 1.5 % employer (15.00) and 2 % employee (20.00): 628 x
    // 17 % - 43.76 = 63.00 is both the limit and the deductible part (7.75 % =
    // 66.87); advance 63.00 - 63.00 = 0; net 862.90 - 63.00 - 20.00 = 779.90.
    {.nazwa = "pensja 1000 z PPK i limitem, 2021", .rok = 2021, .msc = 12, .kwota = 1000, .ppk = true,
     .formatWyplaty = FormatWypZero, .stawka = 17, .odliczenie = 43.76,
     .wynik = {.format = FormatWypZero, .erc = 137.10, .zdrowie = 63.00, .dochodRound = 628, .netto = 779.90,
               .kchZpodatku = 63.00}},
    // November 2021, a scheme of 17 % and 43.76. 1000.00: health 9 % x 862.90 =
    // 77.66; 7.75 % = 66.87475 -> 66.87. Tax 862.90 - 250 = 612.90 -> 613 x 17 %
    // = 104.21 - 43.76 = 60.45; the health contribution is limited to 60.45 and
    // so is its deductible part: advance 60.45 - 60.45 = 0. Net 862.90 - 60.45 =
    // 802.45.
    {.nazwa = "niska płaca z limitem, 2021", .rok = 2021, .msc = 11, .kwota = 1000, .schematStawka = 17,
     .schematOdliczenie = 43.76, .formatWyplaty = FormatWypZero,
     .wynik = {.format = FormatWypZero, .erc = 137.10, .zdrowie = 60.45, .dochodRound = 613, .netto = 802.45,
               .kchZpodatku = 60.45}},
    // 5000.00 under 26, all exempt: the comparison tax 4065 x 17 % - 43.76 =
    // 647.29 leaves the health contribution whole (388.31); its deductible share
    // 7.75 % x 4314.50 = 334.37375 -> 334.37 is recorded, the advance is 0. Net
    // 4314.50 - 388.31 = 3926.19.
    {.nazwa = "zwolnienie do 26 lat, 2021", .rok = 2021, .msc = 11, .kwota = 5000, .schematStawka = 17,
     .schematOdliczenie = 43.76, .formatWyplaty = FormatWypZero, .do26 = true,
     .wynik = {.format = FormatWypZero, .erc = 685.50, .zdrowie = 388.31, .dochodRound = 0, .netto = 3926.19,
               .kchZpodatku = 334.37}},
};
