/*
 * Checks the Polish number and text helpers against fixed expected results. The tests cover
 * parsing of integers and decimals, and fixed, general and column-width decimal output. They also
 * cover money amounts with grouping and width marks, and amounts written out in words. Most tests
 * run a table of inputs and expected texts through one helper and print the input on failure, so a
 * failing row names itself. The locale test builds one list of results before and after switching
 * both the C library and Qt defaults to Polish, and both lists must match one fixed list.
 */
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"
#include "ZestawTestowy.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>

TEST(FormatyPL, RekordPolski)
{
    // The getters are read only after this call, so each expectation describes the record
    // UstawFormatyPL leaves: a dot for dates and thousands, a colon for time, a comma for
    // decimals, and a currency with two decimals.
    UstawFormatyPL();
    EXPECT_EQ(ZnakDaty(), QChar(u'.'));
    EXPECT_EQ(ZnakCzasu(), QChar(u':'));
    EXPECT_EQ(ZnakTysiecy(), QChar(u'.'));
    EXPECT_EQ(ZnakDziesietny(), QChar(u','));
    EXPECT_EQ(FormatyPL().walutaZnak, QStringLiteral("zł"));
    EXPECT_EQ(FormatyPL().walutaDziesietne, 2);
}

TEST(FormatyPL, StrNaInt)
{
    // Each row gives the text, the fallback and the result. A dot groups thousands ("1.234" gives
    // 1234) and spaces are dropped. Blank or empty text gives 0, not the fallback. A comma, a
    // trailing letter, a lone sign or a value beyond int gives the fallback. The int minimum is
    // accepted.
    struct { const char* tekst; int domyslna; int oczek; } przypadki[] = {
        {"1.234", 0, 1234}, {"   ", 7, 0},       {"12a", 7, 7},  {"", 3, 0},
        {"-12", 0, -12},    {"+5", 0, 5},        {"-", 7, 7},    {"1 000 000", 0, 1000000},
        {"1,5", 7, 7},      {"99999999999", 7, 7}, {"-2147483648", 0, -2147483647 - 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(StrNaInt(QString::fromUtf8(p.tekst), p.domyslna), p.oczek) << p.tekst;
}

TEST(FormatyPL, StrNaFloKropkaNigdyNieJestPrzecinkiem)
{
    // For StrNaFlo a dot is only ever a grouping mark, so "1.5" reads as 15. A comma may stand at
    // either end (",5", "5,"), and an exponent after it scales the value: "1,5E2" gives 150. Empty
    // text and text of blanks and dots give 0. A second comma, a bare exponent, a lone minus or an
    // overflowing "1e400" give the fallback.
    struct { const char* tekst; double domyslna; double oczek; } przypadki[] = {
        {"1 234,56", 0, 1234.56}, {"", 9, 0},       {"abc", 9, 9},     {"1.5", 0, 15},
        {"1.234.567,89", 0, 1234567.89}, {"-0,5", 0, -0.5}, {",5", 0, 0.5}, {"5,", 0, 5},
        {"1,2,3", 9, 9},          {"1,5E2", 0, 150}, {"1E", 9, 9},      {"-", 9, 9},
        {"  .  ", 9, 0},          {"1e400", 9, 9},
    };
    for (const auto& p : przypadki)
        EXPECT_DOUBLE_EQ(StrNaFlo(QString::fromUtf8(p.tekst), p.domyslna), p.oczek) << p.tekst;
}

TEST(FormatyPL, LiczbyCalkowiteIZnakiZapytania)
{
    // The last argument says whether zero is printed; false gives an empty string.
    EXPECT_EQ(IntNaStr(0, 0, false), QString());
    EXPECT_EQ(IntNaStr(0, 0, true), QStringLiteral("0"));
    // A value needing more characters than the width becomes that many question marks. -12 fails
    // width 2 because the sign counts as a character.
    EXPECT_EQ(IntNaStr(12345, 3, true), QStringLiteral("???"));
    EXPECT_EQ(IntNaStr(123, 3, true), QStringLiteral("123"));
    EXPECT_EQ(IntNaStr(-12, 2, true), QStringLiteral("??"));
    EXPECT_EQ(IntNaStrZera(7, 3), QStringLiteral("007"));
    // When the value is too long, IntNaStrZera keeps only its last digits instead of marking it.
    EXPECT_EQ(IntNaStrZera(1234, 3), QStringLiteral("234"));
    EXPECT_EQ(ZnakiZapytania(4), QStringLiteral("????"));
    EXPECT_EQ(ZnakiZapytania(0), QString());

    // The decimal part is dropped, with its mark, only when it is all zeros or empty. A text
    // without the mark is left as it is, and the second argument names a different mark.
    EXPECT_EQ(BezZerPoPrzecinku(QStringLiteral("12,00")), QStringLiteral("12"));
    EXPECT_EQ(BezZerPoPrzecinku(QStringLiteral("12,50")), QStringLiteral("12,50"));
    EXPECT_EQ(BezZerPoPrzecinku(QStringLiteral("12,")), QStringLiteral("12"));
    EXPECT_EQ(BezZerPoPrzecinku(QStringLiteral("120")), QStringLiteral("120"));
    EXPECT_EQ(BezZerPoPrzecinku(QStringLiteral("12.000"), QStringLiteral(".")), QStringLiteral("12"));
}

TEST(FormatyPL, LiczbyZmiennoprzecinkowe)
{
    // Each row calls the helper while the array is built, so the row holds both the produced and
    // the expected text.
    struct { QString wynik; const char* oczek; } przypadki[] = {
        // Fixed decimals, decided on the 15-digit form, halves away from zero.
        {FloNaStrD(2.675, 2), "2,68"},
        {FloNaStrD(-1.5, 0), "-2"},
        {FloNaStrD(1234.5, 2), "1234,50"},
        {FloNaStrD(0.001, 2), ""},
        {FloNaStrD(0.001, 2, true), "0,00"},
        {FloNaStrD(-0.001, 2, true), "0,00"},
        // General form: shortest, never an exponent.
        {FloNaStr(0.000001, true), "0,000001"},
        {FloNaStr(0.00001234), "0,00001234"},
        {FloNaStr(1.5e-7), "0,00000015"},
        {FloNaStr(1e-20, true), "0"},
        {FloNaStr(1e-20), ""},
        {FloNaStr(0.1 + 0.2), "0,3"},
        {FloNaStr(-1234.5), "-1234,5"},
        {FloNaStr(0), ""},
        {FloNaStr(0, true), "0"},
        {FloNaStr(1e20), "100000000000000000000"},
        {FloNaStrG(3.14159, 3), "3,14"},
        {FloNaStrG(3.14159, -3), "3,14"},
        {FloNaStrG(2.55, 1), "2,6"},
        {FloNaStrG(123456, 3), "123456"},
        {FloNaStrG(12345.67, 3), "12346"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.wynik, QString::fromUtf8(p.oczek));
}

TEST(FormatyPL, FloNaStrSzerMiesciSieWKolumnie)
{
    // Width 0 sets no limit. A positive width too small for the integer part still prints every
    // digit, while a negative width prints that many question marks instead. In 2.25 at width 3,
    // one digit and the comma leave one decimal, and the half rounds up to "2,3". A value that
    // rounds to zero within the width is empty unless the zero flag is set.
    struct { double wartosc; int szer; bool zero; const char* oczek; } przypadki[] = {
        // w = 6, 4 integer digits: d = 2, at most 1 decimal.
        {1234.5678, 6, false, "1234,6"},
        // negative: c = 5, d = 1, no decimals.
        {-1234.5678, 6, false, "-1235"},
        // no integer digits: d = c - 1 = 5, at most 4 decimals.
        {0.123456, 6, false, "0,1235"},
        {0.00123456, 6, false, "0,0012"},
        {12.5, 0, false, "12,5"},
        {2.25, 3, false, "2,3"},
        {1234567, 6, false, "1234567"},
        {1234567, -6, false, "??????"},
        {0, 5, false, ""},
        {0, 5, true, "0"},
        {0.00001, 5, false, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FloNaStrSzer(p.wartosc, p.szer, p.zero), QString::fromUtf8(p.oczek)) << p.wartosc << " " << p.szer;
}

TEST(FormatyPL, ZloNaStrZnakSzerokosci)
{
    // ZloNaStr always prints two decimals. 0.004 rounds to zero and is empty without the flag,
    // while 0.005 rounds up to 0,01. "-0,50" has five characters, so width 3 keeps it when
    // positive and marks it when negative.
    struct { double wartosc; int szer; bool grupuj; bool zero; const char* oczek; } przypadki[] = {
        {1234567.891, 0, true, true, "1.234.567,89"},
        {0, 0, false, false, ""},
        {0, 0, false, true, "0,00"},
        {0.004, 0, false, false, ""},
        {0.005, 0, false, false, "0,01"},
        {2.675, 0, false, true, "2,68"},
        {-1234.5, 0, true, true, "-1.234,50"},
        {123, 0, true, true, "123,00"},
        {1234, 0, true, true, "1.234,00"},
        // "1234567,00" has 10 characters: a negative width asks for the mark ...
        {1234567, -8, true, true, "????????"},
        // ... a positive one never does.
        {1234567, 8, true, true, "1234567,00"},
        // grouped text too wide, ungrouped fits
        {1234567, 10, true, true, "1234567,00"},
        {1234567, -10, true, true, "1234567,00"},
        {1234567, 12, true, true, "1.234.567,00"},
        {-0.5, 3, false, true, "-0,50"},
        {-0.5, -3, false, true, "???"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZloNaStr(p.wartosc, p.szer, p.grupuj, p.zero), QString::fromUtf8(p.oczek))
            << p.wartosc << " " << p.szer;
    // ZloNaStrPole pads on the right with spaces to the field width and cuts a text that is too
    // long to its first characters, with no question marks. It always prints zero.
    EXPECT_EQ(ZloNaStrPole(12.5, 8), QStringLiteral("12,50   "));
    EXPECT_EQ(ZloNaStrPole(1234567, 5), QStringLiteral("12345"));
    EXPECT_EQ(ZloNaStrPole(0, 5), QStringLiteral("0,00 "));
}

TEST(FormatyPL, KwotaSlownie)
{
    // The złoty words come first, then "i" and the grosze words. Zero złoty drops the first part
    // and zero grosze the second. Zero gives an empty string, as does -0.001, which rounds to no
    // grosze.
    struct { double kwota; const char* oczek; } przypadki[] = {
        {0, ""},
        {1234.56, "jeden tysiąc dwieście trzydzieści cztery i pięćdziesiąt sześć groszy"},
        {5, "pięć"},
        {0.5, "pięćdziesiąt groszy"},
        {1000000, "jeden milion"},
        {2.02, "dwa i dwa grosze"},
        {1.01, "jeden i jeden grosz"},
        {112000, "sto dwanaście tysięcy"},
        // the name form: one, few (2-4 but not 12-14), many
        {1000, "jeden tysiąc"},
        {2000, "dwa tysiące"},
        {5000, "pięć tysięcy"},
        {12000, "dwanaście tysięcy"},
        {14000, "czternaście tysięcy"},
        {21000, "dwadzieścia jeden tysięcy"},
        {22000, "dwadzieścia dwa tysiące"},
        {102000, "sto dwa tysiące"},
        {0.01, "jeden grosz"},
        {0.12, "dwanaście groszy"},
        {0.22, "dwadzieścia dwa grosze"},
        {10.10, "dziesięć i dziesięć groszy"},
        {1001001, "jeden milion jeden tysiąc jeden"},
        {2500000000.0, "dwa miliardy pięćset milionów"},
        {3000000, "trzy miliony"},
        {999999999999.99, "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt "
                          "dziewięć milionów dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset "
                          "dziewięćdziesiąt dziewięć i dziewięćdziesiąt dziewięć groszy"},
        // the sign is written, not dropped
        {-15.5, "minus piętnaście i pięćdziesiąt groszy"},
        {-0.01, "minus jeden grosz"},
        {-0.001, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KwotaSlownie(p.kwota), QString::fromUtf8(p.oczek)) << p.kwota;

    // TrojkaSlownie takes a three-character group, padded with a blank on the left as " 13" shows.
    // The name forms come in the order many, few, one. Its result starts with a space, and 102
    // ends in 2 outside 12-14, so it takes the few form.
    EXPECT_EQ(TrojkaSlownie(QStringLiteral("102"), {" tysięcy", " tysiące", " tysiąc"}),
              QStringLiteral(" sto dwa tysiące"));
    EXPECT_EQ(TrojkaSlownie(QStringLiteral(" 13"), {" groszy", " grosze", " grosz"}),
              QStringLiteral(" trzynaście groszy"));
}

TEST(FormatyPL, KwotaSlownieOdBilionaOdmawia)
{
    // The words stop at 999 999 999 999,99; more must not lose its high digits.
    for (double kwota : {1e12, -1e12, 1234567890123.45, 999999999999.995,
                         std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(KwotaSlownie(kwota), EMojeBledy) << kwota;
    }
    // The lambda's error text must show the refused amount in grouped form with two decimals.
    const QString bilion = KomunikatBledu([] { KwotaSlownie(1e12); });
    EXPECT_TRUE(bilion.contains(QStringLiteral("1.000.000.000.000,00"))) << bilion.toStdString();
}

namespace {

// Results that must not depend on the process locale.
QStringList WynikiNiezalezneOdLokalizacji()
{
    QStringList w;
    // Each value goes to text through QString::number with 'g' and 17 digits. That form ignores
    // the locale and shows the exact double, so a locale-dependent parse or rounding would show
    // here as a changed string.
    w << QString::number(static_cast<double>(Zaokraglij(2, 2.675L)), 'g', 17)
      << QString::number(static_cast<double>(Zaokraglij(2, -1234.565L)), 'g', 17)
      << QString::number(StrNaFlo(QStringLiteral("1 234,56"), -1), 'g', 17)
      << QString::number(StrNaFlo(QStringLiteral("1.5"), -1), 'g', 17)
      << QString::number(StrNaFlo(QStringLiteral("0,5"), -1), 'g', 17)
      << QString::number(StrNaInt(QStringLiteral("1.234"), -1))
      << FloNaStr(1234.5) << FloNaStr(0.000001) << FloNaStrD(2.675, 2) << FloNaStrSzer(1234.5678, 6)
      << ZloNaStr(1234567.891, 0, true, true) << KwotaSlownie(1234.56)
      << DatNaStr(StrNaDat(QStringLiteral("31.12.2024"), -1));
    return w;
}

} // namespace

TEST(FormatyPL, LokalizacjaProcesuNieZmieniaWynikow)
{
    // At 17 digits the doubles nearest to the rounded decimals show their binary error: 2.68
    // prints as 2.6800000000000002.
    const QStringList oczekiwane = {
        "2.6800000000000002", "-1234.5699999999999", "1234.5599999999999", "15", "0.5", "1234",
        "1234,5", "0,000001", "2,68", "1234,6", "1.234.567,89",
        QStringLiteral("jeden tysiąc dwieście trzydzieści cztery i pięćdziesiąt sześć groszy"), "31.12.2024",
    };
    const QStringList przed = WynikiNiezalezneOdLokalizacji();
    EXPECT_EQ(przed, oczekiwane);

    // Calling setlocale with a null name only asks for the current name. The name is copied into a
    // string because the next setlocale call may overwrite the returned text.
    const char* biezaca = std::setlocale(LC_ALL, nullptr);
    const std::string zapamietana = biezaca ? biezaca : "C";
    const QLocale domyslnaQt;
    // Without the Polish locale the test skips rather than fails. Nothing has changed at that
    // point, so nothing needs restoring.
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8"))
        GTEST_SKIP() << "Brak lokalizacji pl_PL.UTF-8 (./test.sh ją generuje).";
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The switch took effect: the C library and Qt's default now use a comma.
    const double zC = std::strtod("0,5", nullptr);
    const QString zQt = QLocale().toString(1.5);
    const QStringList po = WynikiNiezalezneOdLokalizacji();
    // Both locales are restored before any expectation is checked, so later tests do not run under
    // Polish settings.
    std::setlocale(LC_ALL, zapamietana.c_str());
    QLocale::setDefault(domyslnaQt);

    EXPECT_DOUBLE_EQ(zC, 0.5);
    EXPECT_EQ(zQt, QStringLiteral("1,5"));
    EXPECT_EQ(po, oczekiwane);
}

TEST(FormatyPL, TypedNumbersTakeADotOnlyAsAThousandSeparator)
{
    struct P {
        const char* tekst;
        bool dobra;
        double wartosc;
    };
    // StrNaFloWpisana returns whether the typed text is accepted and leaves the output alone when
    // it is not; starting v at -7 checks this. A dot is accepted only as a thousands mark followed
    // by exactly three digits, so "1.5", "1.23", "1.2345", ".123" and a dot after the comma are
    // refused. Padded text and empty text, which gives 0, pass.
    const P przypadki[] = {
        {"1.234,56", true, 1234.56}, {"1234,56", true, 1234.56}, {"1.234.567", true, 1234567},
        {"-1.000", true, -1000},     {"", true, 0},              {" 12 345,5 ", true, 12345.5},
        {"1234.56", false, 0},       {"1.5", false, 0},          {"1.2345", false, 0},
        {".123", false, 0},          {"1,234.567", false, 0},    {"1.23", false, 0},
        {"abc", false, 0},           {"1,2,3", false, 0},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        double v = -7;
        EXPECT_EQ(StrNaFloWpisana(QString::fromUtf8(p.tekst), v), p.dobra);
        EXPECT_DOUBLE_EQ(v, p.dobra ? p.wartosc : -7);
    }
    // StrNaIntWpisana keeps the same dot rule and refuses a comma. After the failures, i still
    // holds 12345 from the last accepted call.
    int i = -7;
    EXPECT_TRUE(StrNaIntWpisana(QStringLiteral("12.345"), i));
    EXPECT_EQ(i, 12345);
    EXPECT_FALSE(StrNaIntWpisana(QStringLiteral("12.34"), i));
    EXPECT_FALSE(StrNaIntWpisana(QStringLiteral("12,5"), i));
    EXPECT_EQ(i, 12345);
    // The plain reader keeps its documented forms.
    EXPECT_DOUBLE_EQ(StrNaFlo(QStringLiteral("1.5")), 15);
}
