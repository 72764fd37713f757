#pragma once
// What the payment tests share: the firm's calculation parameters at their
// start values, a firm outside PPK, and the standard employment scheme.
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <span>

// The in-memory list of old-format lists, emptied around every test.
struct ParametryPlacTestu {
    void Ustaw() { WyczyscListyStaregoFormatu(); }
    void Przywroc() { WyczyscListyStaregoFormatu(); }
};

struct UstawieniaPlacTest : ::testing::Test {
    ParametryPlacTestu parametry;
    // The parameters the test's payments are calculated by: the start values.
    TparametryPlac P = DomyslneParametryPlac();
    // Whether the test's firm takes part in PPK.
    bool firmaPPK = false;
    void SetUp() override { parametry.Ustaw(); }
    void TearDown() override { parametry.Przywroc(); }
};

// Employment contract without PPK: standard rates, costs 250.00, rate 12 %,
// monthly reduction 300.00.
inline TschematPlacowy SchematEtatBezPPK()
{
    TschematPlacowy s;
    s.spSklaEmerOs = s.spSklaEmerZa = 9.76;
    s.spSklaRentOs = 1.50;
    s.spSklaRentZa = 6.50;
    s.spSklaChorob = 2.45;
    s.spJestWypadk = true;
    s.spSklaZdrowo = 9;
    s.spFunduPracy = 2.45;
    s.spFunduGwaSw = 0.10;
    s.spKosztUzysk = 250;
    s.spPrcPodatku = 12;
    s.spOdliPodatk = 300;
    return s;
}

// The same with PPK 1.5 % employer and 2 % employee.
inline TschematPlacowy SchematEtat()
{
    TschematPlacowy s = SchematEtatBezPPK();
    s.spProcPPKzak = 1.5;
    s.spProcPPKoso = 2;
    return s;
}

// Contract of mandate: no sickness insurance (voluntary, not taken), costs
// 20 %, no reduction, no PPK.
inline TschematPlacowy SchematZlecenie()
{
    TschematPlacowy s = SchematEtat();
    s.spSklaChorob = 0;
    s.spProcPPKzak = s.spProcPPKoso = 0;
    s.spProcKuzysk = 20;
    s.spKosztUzysk = 0;
    s.spOdliPodatk = 0;
    return s;
}

// A pay component read as one value; flagi are the logic cells it enters
// (0 income, 1 gross, 2 social, 3 health, 4 Labour Fund, 5 FGŚP).
inline TskladnikPlacy Skladnik(const char* symb, bool minus, TmetodaSK met, double w, std::span<const int> flagi)
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QString::fromUtf8(symb);
    s.SKopis.SKnazwa = QString::fromUtf8(symb);
    s.SKopis.SKminus = minus;
    s.SKopis.SKmetoda = met;
    s.SKopis.SKczytaj = QStringLiteral("W");
    for (int f : flagi)
        s.SKopis.SKlogika[static_cast<size_t>(f)] = true;
    s.SKodczyt[1] = w;
    return s;
}

inline TskladnikPlacy Skladnik(const char* symb, bool minus, TmetodaSK met, double w,
                               std::initializer_list<int> flagi)
{
    return Skladnik(symb, minus, met, w, std::span<const int>(flagi.begin(), flagi.size()));
}
