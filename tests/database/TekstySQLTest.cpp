// Exact texts of the SQL builder; text values travel bound, never pasted.
#include "database/TekstySQL.h"
#include "framework/core/Bledy.h"
#include "framework/core/HakBledowBazy.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TekstySQL, DokladneTeksty)
{
    struct Przypadek {
        QString wynik, oczekiwany;
    };
    // The builders pad each operator with one space on both sides and trim table names, so " T "
    // becomes "T." and an empty column name still gives " = 2201 ". A true Boolean is written as
    // '1'. ss_FnaS keeps at most 15 significant digits (1.0/3 gives 0.333333333333333) and never
    // uses an exponent, so 1e20 and 1.5e-7 are spelled out in full. With the last argument true,
    // ss_Miedzy wraps the range in parentheses.
    const Przypadek p[] = {
        {ss_Rowne(QStringLiteral("NRDOKUM"), 2201).Tekst(), QStringLiteral(" NRDOKUM = 2201 ")},
        {ss_Rowne(QString(), 2201).Tekst(), QStringLiteral(" = 2201 ")},
        {ss_TabRowne(QStringLiteral(" T "), QStringLiteral("ID"), 7).Tekst(), QStringLiteral(" T.ID = 7 ")},
        {ss_MniejszeRowne(QStringLiteral("RM"), 24300).Tekst(), QStringLiteral(" RM <= 24300 ")},
        {ss_WiekszeRowne(QStringLiteral("RM"), qint64(1)).Tekst(), QStringLiteral(" RM >= 1 ")},
        {ss_Rowne(QStringLiteral("ZNAK"), true).Tekst(), QStringLiteral(" ZNAK = '1' ")},
        {ss_BnaS(false), QStringLiteral("'0'")},
        {ss_VnaS(true).Tekst(), QStringLiteral("'1'")},
        {ss_FnaS(0.1), QStringLiteral("0.1")},
        {ss_FnaS(0), QStringLiteral("0")},
        {ss_FnaS(-2.5), QStringLiteral("-2.5")},
        {ss_FnaS(1.0 / 3), QStringLiteral("0.333333333333333")},
        {ss_FnaS(1e20), QStringLiteral("100000000000000000000")},
        {ss_FnaS(1.5e-7), QStringLiteral("0.00000015")},
        {ss_FnaS(1234567.891), QStringLiteral("1234567.891")},
        {ss_VnaS(12.5).Tekst(), QStringLiteral("12.5")},
        {ss_Prefiks(QStringLiteral(" T ")), QStringLiteral("T.")},
        {ss_Prefiks(QStringLiteral(".")), QString()},
        {ss_Prefiks(QStringLiteral("K.")), QStringLiteral("K.")},
        {ss_PelnaNazwa(QStringLiteral("T"), QStringLiteral(" NAZWISKO ")), QStringLiteral("T.NAZWISKO")},
        {ss_Wszystkie(QStringLiteral(" K ")), QStringLiteral(" K.* ")},
        {ss_Spacje(QStringLiteral("  a b  ")), QStringLiteral(" a b ")},
        {ss_Nawias(QStringLiteral("X"), false).Tekst(), QStringLiteral(" (X) ")},
        {ss_Miedzy(QStringLiteral("KWOTA"), 1, 2, true).Tekst(), QStringLiteral(" (  KWOTA BETWEEN 1 AND 2  ) ")},
        {ss_NieMiedzy(QStringLiteral("N"), 1, 2, false).Tekst(), QStringLiteral(" N NOT BETWEEN 1 AND 2 ")},
        {ss_Upper(QStringLiteral("NAZWISKO")), QStringLiteral(" UPPERPL(NAZWISKO) ")},
        {ss_Max(QStringLiteral("ID")), QStringLiteral(" MAX(ID) ")},
        {ss_JestNull(QStringLiteral("D")), QStringLiteral(" D IS NULL ")},
        {ss_WLiscie(QStringLiteral("ID"), ss_ListaLiczb({1, 2}, QLatin1Char(','), false)).Tekst(), QStringLiteral(" ID IN (1,2) ")},
        {ss_Zlaczenie(QStringLiteral("W"), QStringLiteral("IDOSOBY"), QStringLiteral("K"), QStringLiteral("IDKADRY")),
         QStringLiteral(" W.IDOSOBY = K.IDKADRY ")},
        {ss_ListaLiczb({2201, 2202}, QLatin1Char(','), true), QStringLiteral("2201, 2202")},
        {ss_ListaLiczb({}, QLatin1Char(','), true), QString()},
        {ss_Lista(QStringLiteral("T"), {QStringLiteral(" A"), QStringLiteral("B ")}, QLatin1Char(','), false),
         QStringLiteral("T.A,T.B")},
        {ss_ListaNazw({QStringLiteral("NAZWISKO CIS"), QStringLiteral("IMIE")}), QStringLiteral("NAZWISKO CIS;IMIE")},
        {ss_Nazwa(QStringLiteral("NAZWISKO")), QStringLiteral("[NAZWISKO]")},
        {ss_Alias(QStringLiteral("Suma")), QStringLiteral(" AS [Suma]")},
    };
    // Each pair is checked on its own, so a failure shows that case's two texts and the remaining
    // cases still run.
    for (const Przypadek& x : p)
        EXPECT_EQ(x.wynik, x.oczekiwany);
}

// A text value never enters the statement text. It becomes a "?" placeholder, and the string is
// kept unchanged in Wartosci.
TEST(TekstySQL, TekstyWiazaneNigdyWklejane)
{
    // The value holds a quote, a statement separator and a comment marker, and it must come back
    // from Wartosci character for character.
    const QString zly = QStringLiteral("O'Brien'; DROP TABLE T; --");
    const TtekstSQL w = ss_Rowne(QStringLiteral("NAZWISKO"), zly);
    EXPECT_EQ(w.Tekst(), QStringLiteral(" NAZWISKO = ? "));
    // ASSERT ends the test here when the list is empty, so the at(0) below is never reached out of
    // range.
    ASSERT_EQ(w.Wartosci().size(), 1);
    EXPECT_EQ(w.Wartosci().at(0).toString(), zly);
    // Joining keeps the values in the order of the placeholders.
    const TtekstSQL z = "SELECT * FROM T WHERE" + ss_Rowne(QStringLiteral("A"), QStringLiteral("x")) + "AND"
                        + ss_Miedzy(QStringLiteral("B"), QStringLiteral("b1"), QStringLiteral("b2"), false);
    // Plain strings joined with + add text but no values. The spaces between the pieces come from
    // the builders' own padding, so "WHERE" followed by " A = ? " reads "WHERE A = ? ".
    EXPECT_EQ(z.Tekst(), QStringLiteral("SELECT * FROM T WHERE A = ? AND B BETWEEN ? AND ? "));
    EXPECT_EQ(z.Wartosci(), (QList<QVariant>{QStringLiteral("x"), QStringLiteral("b1"), QStringLiteral("b2")}));
}

// KomunikatBledu runs the lambda and returns the message of what was thrown. Where only refusal
// matters, the result is just required to differ from "(brak błędu)".
TEST(TekstySQL, Odmowy)
{
    // A null QVariant and a byte array are both refused with the same ss_VnaS message.
    EXPECT_EQ(KomunikatBledu([] { ss_VnaS(QVariant()); }), QStringLiteral("Błąd konwersji - BIB_SQL  funkcja: ss_VnaS\""));
    EXPECT_EQ(KomunikatBledu([] { ss_VnaS(QVariant(QByteArray("x"))); }), QStringLiteral("Błąd konwersji - BIB_SQL  funkcja: ss_VnaS\""));
    // A plain int given to ss_DTnaS and a QDate passed through ss_VnaS both fail with the message
    // that names ss_DTnaS.
    EXPECT_EQ(KomunikatBledu([] { ss_DTnaS(45000); }), QStringLiteral("Błąd konwersji - funkcja: \"ss_DTnaS\""));
    EXPECT_EQ(KomunikatBledu([] { ss_VnaS(QDate(2024, 1, 31)); }), QStringLiteral("Błąd konwersji - funkcja: \"ss_DTnaS\""));
    // ss_Nazwa refuses a closing bracket, an empty name, a leading digit, a space and a quote.
    // Only the fact that an error is raised is checked here, not its text.
    for (const char* n : {"A]; DROP TABLE T; --", "", "1A", "A B", "A'"})
        EXPECT_NE(KomunikatBledu([n] { ss_Nazwa(QString::fromUtf8(n)); }), QStringLiteral("(brak błędu)")) << n;
    for (const char* n : {"A B", ""})
        EXPECT_NE(KomunikatBledu([n] { ss_Alias(QString::fromUtf8(n)); }), QStringLiteral("(brak błędu)")) << n;
    // A value that is no number never becomes "0" in the statement.
    const double nieLiczby[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    // NaN and both infinities are refused both by ss_FnaS directly and by ss_Rowne with a double,
    // which reports the same ss_FnaS message.
    for (double v : nieLiczby) {
        EXPECT_EQ(KomunikatBledu([v] { ss_FnaS(v); }), QStringLiteral("Błąd konwersji - funkcja: \"ss_FnaS\"")) << v;
        EXPECT_EQ(KomunikatBledu([v] { ss_Rowne(QStringLiteral("KWOTA"), v); }),
                  QStringLiteral("Błąd konwersji - funkcja: \"ss_FnaS\""))
            << v;
    }
}

TEST(TekstySQL, TlumaczenieBledow)
{
    // Matching ignores letter case and runs of spaces, so "WAS" and the triple space still match.
    // The translation and a blank line are put in front of the unchanged original text.
    QString m = QStringLiteral("Update failed: record WAS changed by   another user.");
    const QString przed = m;
    TlumaczBladBazy(m);
    EXPECT_EQ(m, QStringLiteral("Rekord zmieniony przez innego użytkownika\r\n\r\n") + przed);
    // Messages that do not match, including one with no words in it, are left untouched.
    QString inny = QStringLiteral("disk I/O error");
    TlumaczBladBazy(inny);
    EXPECT_EQ(inny, QStringLiteral("disk I/O error"));
    QString koniec = QStringLiteral("===koniec===");
    TlumaczBladBazy(koniec);
    EXPECT_EQ(koniec, QStringLiteral("===koniec==="));
    // The framework reaches the translator through its hook.
    InstalujTlumaczBledowBazy();
    QString h = QStringLiteral("Record was changed by another user");
    TlumaczKomunikatBazy(h);
    EXPECT_TRUE(h.startsWith(QStringLiteral("Rekord zmieniony")));
}
