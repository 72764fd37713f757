/*
 * Tests TexpoXML. The number forms of Flo_S, Zlo_S and Int_S use a dot and fixed decimals whatever
 * the process and Qt locale, and a value wider than its character limit raises an error and leaves
 * nothing behind. Switches decide whether zero and empty values are written. The text filter
 * trims, cuts to length, upper-cases, drops control characters and writes XML characters as hex
 * references. The boolean on most Defi, Para, StartDef and StopDef calls ends the current line and
 * moves it to Linie; unended text stays in Robocza. ZapiszDoXML writes both, with or without a
 * BOM, and then empties the lines.
 */
#include "PlikTestowy.h"

#include "framework/core/ExpoXML.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "ZestawTestowy.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The message of the error a call raises, or "" when it raises none.
QString BladWywolania(const std::function<void()>& f)
{
    // Only EMojeBledy is caught; any other exception passes on to the test.
    try {
        f();
    } catch (const EMojeBledy& e) {
        return e.Komunikat();
    }
    return QString();
}

QStringList FormyLiczb()
{
    return {TexpoXML::Flo_S(123.5, 13, 2),       TexpoXML::Flo_S(1.5, 13, 8),
            TexpoXML::Flo_S(1e9, 20, 2),         TexpoXML::Flo_S(1234567890, 0, 0),
            TexpoXML::Flo_S(-1234.565, 13, 2),   TexpoXML::Flo_S(2.675, 13, 2),
            TexpoXML::Flo_S(-0.0000001, 13, 2),  TexpoXML::Flo_S(-0.4, 5, 0),
            TexpoXML::Zlo_S(0.125, 0),           TexpoXML::Int_S(-7.5, 0)};
}

} // namespace

TEST(ExpoXML, FormyLiczbBezLokalizacji)
{
    // Worked forms: 2.675 and -1234.565 round away from zero to 2.68 and -1234.57, -0.0000001
    // becomes 0.00 with no sign, -0.4 becomes 0, Zlo_S gives 0.125 as 0.13 and Int_S gives -7.5 as
    // -8.
    const QStringList oczekiwane = {"123.50", "1.500000", "1000000000.00", "1234567890", "-1234.57",
                                    "2.68",   "0.00",     "0",             "0.13",       "-8"};
    EXPECT_EQ(FormyLiczb(), oczekiwane);
    EXPECT_TRUE(TexpoXML::Flo_0("0.00"));
    EXPECT_FALSE(TexpoXML::Flo_0("0.01"));

    // The process locale with a decimal comma changes nothing.
    const char* biezaca = std::setlocale(LC_ALL, nullptr);
    const std::string zapamietana = biezaca ? biezaca : "C";
    const QLocale domyslnaQt;
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8"))
        GTEST_SKIP() << "Brak lokalizacji pl_PL.UTF-8 (./test.sh ją generuje).";
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QStringList po = FormyLiczb();
    // Both locales are restored before the check, so a failure cannot leave them changed for later
    // tests.
    std::setlocale(LC_ALL, zapamietana.c_str());
    QLocale::setDefault(domyslnaQt);
    EXPECT_EQ(po, oczekiwane);
}

TEST(ExpoXML, ZaSzerokaLiczbaToBlad)
{
    struct {
        std::function<void(TexpoXML&)> f;
        QString blad;
    } przypadki[] = {
        {[](TexpoXML&) { TexpoXML::Flo_S(1e14, 13, 2); },
         QStringLiteral("Wartość 100000000000000.00 nie mieści się w 13 znakach pliku XML.")},
        {[](TexpoXML&) { TexpoXML::Flo_S(1e10, 20, 2); },
         QStringLiteral("Wartość 10000000000.00 nie mieści się w 13 znakach pliku XML.")},
        {[](TexpoXML&) { TexpoXML::Flo_S(12345678901.0, 0, 0); },
         QStringLiteral("Wartość 12345678901 nie mieści się w 10 znakach pliku XML.")},
        {[](TexpoXML& x) { x.DefiZlo("Kwota", 12345.67, 7, true); },
         QStringLiteral("Wartość 12345.67 elementu <Kwota> nie mieści się w 7 znakach pliku XML.")},
        // A limit below the decimals' minimum would let the filter cut digits off.
        {[](TexpoXML& x) { x.DefiZlo("Kwota", 123.45, 3, true); },
         QStringLiteral("Wartość 123.45 elementu <Kwota> nie mieści się w 3 znakach pliku XML.")},
        {[](TexpoXML& x) { x.ParaInt(123456, true, 5); },
         QStringLiteral("Wartość 123456 nie mieści się w 5 znakach pliku XML.")},
        {[](TexpoXML& x) { x.DefiIntEx("Nr", "", 123456, 4, true); },
         QStringLiteral("Wartość 123456 elementu <Nr> nie mieści się w 4 znakach pliku XML.")},
    };
    for (auto& p : przypadki) {
        TexpoXML x;
        EXPECT_EQ(BladWywolania([&] { p.f(x); }), p.blad);
        // A failing call leaves neither finished lines nor partial text in Robocza.
        EXPECT_TRUE(x.Linie().isEmpty());
        EXPECT_TRUE(x.Robocza().isEmpty());
    }
    // A zero left out is no overflow.
    TexpoXML x;
    x.setXzeraTak(false);
    // Written with two decimals, 0.001 would be "0.00", four characters over a limit of 3; since
    // zeros are left out, nothing is written and no error is raised.
    EXPECT_EQ(BladWywolania([&] { x.DefiZlo("Kwota", 0.001, 3, true); }), "");
    EXPECT_TRUE(x.Linie().isEmpty());
}

TEST(ExpoXML, MacierzZer)
{
    struct {
        // zeraTak writes zero values, zeraNic writes them as an empty element, and pusteTak lets
        // empty elements through; with both zeraNic set and pusteTak off, a zero writes nothing.
        bool zeraTak, zeraNic, pusteTak;
        double v;
        QString linia; // "" means nothing written
    } przypadki[] = {
        {true, false, true, 0, "<a>0.00</a>"},
        {false, false, true, 0, ""},
        {true, true, true, 0, "<a></a>"},
        {true, true, false, 0, ""},
        {false, false, true, -0.0000001, ""}, // rounds to zero: suppressed like zero
        {false, false, false, 0.004, ""},
        {false, false, false, -0.005, "<a>-0.01</a>"},
    };
    for (const auto& p : przypadki) {
        TexpoXML x;
        x.setXzeraTak(p.zeraTak);
        x.setXzeraNic(p.zeraNic);
        x.setXpusteTak(p.pusteTak);
        x.DefiZlo("a", p.v, 0, true);
        EXPECT_EQ(x.Linie().join(""), p.linia) << p.v;
    }
    TexpoXML x;
    // A zero date is written as an empty element while zeraTak is on, and is dropped once it is
    // off; DefiIntEx writes its zero as an empty element only after zeraNic is set.
    x.DefiInt("i", 0, 0, true);
    x.DefiDat("d", 0, true, true);
    x.setXzeraTak(false);
    x.DefiDat("d", 0, true, true);
    x.DefiIntEx("n", "t=\"1\"", 0, 0, true);
    x.setXzeraTak(true);
    x.setXzeraNic(true);
    x.DefiIntEx("n", "t=\"1\"", 0, 0, true);
    x.DefiDat("d", KodujDate(2025, 2, 3), true, true);
    // A true third argument writes the full date, while false writes only the year and month.
    x.DefiDat("m", KodujDate(2025, 2, 3), false, true);
    EXPECT_EQ(x.Linie(), QStringList({"<i>0</i>", "<d></d>", "<n t=\"1\"></n>", "<d>2025-02-03</d>", "<m>2025-02</m>"}));
}

TEST(ExpoXML, TekstyIFiltr)
{
    TexpoXML x;
    // Blanks trim to an empty value, which is written at first and dropped once
    // setXpusteTak(false) is called.
    x.DefiStr("s", "   ", 0, true);
    x.setXpusteTak(false);
    x.DefiStr("s", "   ", 0, true);
    x.DefiStr("s", " a<b & \"c\" 'd' > ", 0, true);
    x.DefiStr("s", "ab&cdefg", 5, true);               // cut to 5, then escaped
    x.DefiStr("s", QString::fromUtf8("x\x01y\tz\x1F"), 0, true); // forbidden controls dropped
    x.DefiStr("s", QString::fromUtf8("a😀bc"), 3, true); // a character beyond the BMP counts once
    x.setXduzeTak(true);
    x.DefiStr("s", QStringLiteral("żółw"), 0, true);
    x.DefiLog("l", true, true);
    x.ParaLog(false, true);
    // Cecha escapes the attribute text: the newline becomes &#xA; and the control character 0x02
    // is dropped. The element value v comes out as V because upper-casing is on.
    x.DefiStrEx("e", x.Cecha("k", "a&\"<\x02\n") + x.Cecha("m", "1"), "v", 0, true);
    // The leading blanks of the attribute text shrink to the one blank after the name.
    x.StartDefEx("g", "  id=\"7\"", true);
    EXPECT_EQ(x.Linie(), QStringList({
                             "<s></s>",
                             "<s>a&#x3C;b &#x26; &#x22;c&#x22; &#x27;d&#x27; &#x3E;</s>",
                             "<s>ab&#x26;cd</s>",
                             "<s>xy\tz</s>",
                             QString::fromUtf8("<s>a😀b</s>"),
                             QStringLiteral("<s>ŻÓŁW</s>"),
                             "<l>true</l>",
                             "false",
                             "<e k=\"a&#x26;&#x22;&#x3C;&#xA;\" m=\"1\">V</e>",
                             "<g id=\"7\">",
                         }));
    EXPECT_TRUE(x.XduzeTak());
}

// Plain printable ASCII is passed on as it stands only when no filter step
// would change it: each case sits on one edge of that shortcut.
TEST(ExpoXML, FiltrNaGranicachCzystegoAscii)
{
    struct Przypadek {
        const char* wejscie;
        int L;
        bool trim;
        bool duze;
        const char* wynik;
    };
    const Przypadek przypadki[] = {
        {"", 0, true, true, ""},
        {"1234.56", 0, true, true, "1234.56"},
        {"abc~z", 0, true, true, "ABC~Z"},       // lower case under the upper-case switch
        {"abc", 0, true, false, "abc"},
        {" 12", 0, true, true, "12"},            // blank at either end trimmed
        {"12 ", 0, true, true, "12"},
        {"1 2", 0, true, true, "1 2"},
        {" a ", 0, false, false, " a "},         // kept when trimming is off
        {"12345", 4, true, true, "1234"},        // longer than L is cut
        {"1234", 4, true, true, "1234"},
        {"a\tb", 0, true, true, "A\tB"},
        {"x\x7F", 0, true, true, "X\x7F"},
        {"a<b>&'\"", 0, true, false, "a&#x3C;b&#x3E;&#x26;&#x27;&#x22;"},
    };
    for (const Przypadek& p : przypadki) {
        TexpoXML x;
        x.setXtrimTak(p.trim);
        x.setXduzeTak(p.duze);
        EXPECT_EQ(x.FiltrXML(QString::fromLatin1(p.wejscie), p.L), QString::fromLatin1(p.wynik))
            << p.wejscie << " L=" << p.L;
    }
}

TEST(ExpoXML, LinieIZapis)
{
    QTemporaryDir katalog;
    TexpoXML x;
    // StartDef with true ends the line, giving "<Dok>". P1 is closed by StopDef with true, while
    // the date, the amount and the Dok close are left unended in Robocza.
    x.StartDef("Dok", true);
    x.StartDef("P1", false);
    x.ParaStr("x", false, 0, true);
    x.StopDef("P1", true);
    x.ParaDat(KodujDate(2024, 12, 31), false, true);
    x.ParaZlo(5, false, 0);
    x.StopDef("Dok", false); // left open: saved all the same
    EXPECT_EQ(x.Linie(), QStringList({"<Dok>", "<P1>x</P1>"}));
    const QString bez = katalog.filePath("bez.xml");
    // Without the BOM, each line is followed by CRLF and the unended text is appended after them;
    // the file is left writable by its owner only, and the lines are cleared.
    x.ZapiszDoXML(bez, false);
    EXPECT_EQ(Plik(bez), QByteArray("<Dok>\r\n<P1>x</P1>\r\n2024-12-315.00</Dok>\r\n"));
    const QFileDevice::Permissions prawa = QFile::permissions(bez);
    EXPECT_TRUE(prawa.testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(prawa & (QFileDevice::ReadGroup | QFileDevice::ReadOther)); // statutory data: owner only
    EXPECT_TRUE(x.Linie().isEmpty());

    x.DefiStr("n", QStringLiteral("Łódź"), 0, true);
    const QString z = katalog.filePath("z.xml");
    x.ZapiszDoXML(z, true);
    EXPECT_EQ(Plik(z), QByteArray("\xEF\xBB\xBF<n>\xC5\x81\xC3\xB3\x64\xC5\xBA</n>\r\n"));

    // A path that cannot be created is shown and ends with the silent abort.
    x.DefiStr("n", "1", 0, true);
    // bez is a file, so no path under it can be created, and exactly one error is recorded.
    EXPECT_THROW(x.ZapiszDoXML(bez + "/pod.xml", false), EPrzerwanie);
    EXPECT_EQ(Skrypt().bledy.size(), 1);
}
