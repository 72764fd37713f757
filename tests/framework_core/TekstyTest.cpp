/*
 * Checks the text helpers: cutting fields off the front of a string, trimming and padding, quoting
 * and building texts, joining paths and making file names, and flag strings. It also covers
 * address lines, character classes under the process-wide ZnakiUnicode switch, conversion to and
 * from ANSI code-page bytes, and the Tpodmiana guard. The fixture holds a Tpodmiana on
 * ZnakiUnicode, so any test may flip the switch.
 */
#include "framework/core/Teksty.h"

#include "Podmiana.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// The process-wide options are put back after every test.
class Teksty : public ::testing::Test {
protected:
    Tpodmiana<bool> litery{ZnakiUnicode};
};

} // namespace

TEST_F(Teksty, WytnijDoZnaku)
{
    // Returns the text before the first delimiter and leaves what follows it. With no delimiter,
    // the whole text is taken and nothing is left.
    struct { QString tekst; QChar ogr; QString wynik, reszta; } przypadki[] = {
        {"a;b;c", u';', "a", "b;c"},
        {"abc", u';', "abc", ""},
        {"", u';', "", ""},
        {";b", u';', "", "b"},
        {"  ab  cd e ", u' ', "ab", "cd e"},  // a blank delimiter trims before and after
        {" x ;y", u';', " x ", "y"},          // other delimiters trim nothing
    };
    for (auto& p : przypadki) {
        QString t = p.tekst;
        EXPECT_EQ(WytnijDoZnaku(t, p.ogr), p.wynik) << qPrintable(p.tekst);
        EXPECT_EQ(t, p.reszta) << qPrintable(p.tekst);
    }
    QString t = QStringLiteral("\t a ; b ;c ");
    // The Trim variant trims both the returned part and the rest, tab included.
    EXPECT_EQ(WytnijDoZnakuTrim(t, u';'), QStringLiteral("a"));
    EXPECT_EQ(t, QStringLiteral("b ;c"));
}

TEST_F(Teksty, WytnijNastepnyKonczyPetlePoListie)
{
    QString lista = QStringLiteral(" x; y ;;z ");
    QStringList elementy;
    QString e;
    // Returns false only once nothing but blanks is left, so the empty item between two delimiters
    // is still returned.
    while (WytnijNastepny(lista, e, u';'))
        elementy << e;
    EXPECT_EQ(elementy, QStringList({"x", "y", "", "z"}));

    QString pusty = QStringLiteral(" \t ");
    e = QStringLiteral("stary");
    // On a list of blanks only, the call fails and clears the output.
    EXPECT_FALSE(WytnijNastepny(pusty, e, u';'));
    EXPECT_TRUE(e.isEmpty());
}

TEST_F(Teksty, CiecieIOdczytPol)
{
    QString t = QStringLiteral("abcdef");
    EXPECT_EQ(WytnijPoczatek(t, 2), QStringLiteral("ab"));
    EXPECT_EQ(WytnijPoczatek(t, 0), QString());
    // A count beyond the end takes what is there.
    EXPECT_EQ(WytnijPoczatek(t, 10), QStringLiteral("cdef"));
    EXPECT_TRUE(t.isEmpty());

    QByteArray b("xyz");
    EXPECT_EQ(WytnijPoczatekAnsi(b, 2), QByteArray("xy"));
    EXPECT_EQ(b, QByteArray("z"));

    QString pola = QStringLiteral("0012  12,5ab99");
    // Cuts a fixed number of characters and parses them, accepting leading zeros, blanks and a
    // decimal comma. Text that is not a number gives the default -1, but its characters are still
    // consumed.
    EXPECT_EQ(WytnijInt(pola, 4, -1), 12);
    EXPECT_DOUBLE_EQ(WytnijFlo(pola, 6, -1), 12.5);
    EXPECT_EQ(WytnijInt(pola, 2, -1), -1); // "ab" is no number
    EXPECT_EQ(WytnijInt(pola, 2, -1), 99);

    // Fixed-length ANSI field: cut 10, trim, Windows-1250 bytes.
    QString rekord = QStringLiteral("  Zażółć  XY");
    QByteArray pole;
    WytnijNaShortString(rekord, pole, 10, true);
    EXPECT_EQ(pole, QByteArray("Za\xBF\xF3\xB3\xE6"));
    EXPECT_EQ(rekord, QStringLiteral("XY"));
    rekord = QStringLiteral("  Zażółć  XY");
    // Trailing blanks of the 10 cut characters go either way; the flag decides only about the
    // leading ones.
    WytnijNaShortString(rekord, pole, 10, false);
    EXPECT_EQ(pole, QByteArray("  Za\xBF\xF3\xB3\xE6"));
}

TEST_F(Teksty, OdczytZnakowITablic)
{
    // Positions are 1-based: 0, or a position past the end, gives the fallback character. The
    // third argument upper-cases the result, Polish letters included.
    EXPECT_EQ(ZnakNaPozycji("abc", 0, false, u'x'), u'x');
    EXPECT_EQ(ZnakNaPozycji("abc", 4, false, u'x'), u'x');
    EXPECT_EQ(ZnakNaPozycji("abc", 1, false, u'x'), u'a');
    EXPECT_EQ(ZnakNaPozycji("abc", 3, true, u'x'), u'C');
    EXPECT_EQ(ZnakNaPozycji(QStringLiteral("ąb"), 1, true, u'x'), u'Ą');

    // The comparison ignores case when the last argument is false, for Polish letters too, and no
    // match gives -1.
    EXPECT_EQ(IndeksWtablicy("ABC", {"abc"}, false), 0);
    EXPECT_EQ(IndeksWtablicy("ABC", {"abc"}, true), -1);
    EXPECT_EQ(IndeksWtablicy(QStringLiteral("Łódź"), {"x", QStringLiteral("łÓDŹ")}, false), 1);
    EXPECT_EQ(IndeksWtablicy("x", {}, false), -1);

    // Control characters count as blanks for the trimming helpers. BezSpacjiNaKoncu removes only
    // spaces and keeps the tab.
    EXPECT_TRUE(JestPusty(QStringLiteral(" \t\x01\r\n")));
    EXPECT_TRUE(JestPusty(QString()));
    EXPECT_TRUE(NiePusty(QStringLiteral(" a")));
    EXPECT_EQ(Przytnij(QStringLiteral("\x01 ab c\t\n")), QStringLiteral("ab c"));
    EXPECT_EQ(PrzytnijLewo(QStringLiteral(" ab ")), QStringLiteral("ab "));
    EXPECT_EQ(PrzytnijPrawo(QStringLiteral(" ab\x1f")), QStringLiteral(" ab"));
    EXPECT_EQ(BezSpacjiNaKoncu(QStringLiteral(" ab\t  ")), QStringLiteral(" ab\t"));
    EXPECT_EQ(BezSpacjiNaKoncu(QStringLiteral("   ")), QString());
    EXPECT_TRUE(ZaczynaSieOd(QStringLiteral("Żółw morski"), QStringLiteral("żÓŁ")));
    EXPECT_FALSE(ZaczynaSieOd(QStringLiteral("Żółw"), QStringLiteral("Żółwie")));
    EXPECT_EQ(TylkoCyfry(QStringLiteral("PL 12-34/5a")), QStringLiteral("12345"));
}

TEST_F(Teksty, BudowanieTekstow)
{
    // Negative lengths give empty text, and the aligning helpers cut as well as pad. With true,
    // ZamienTekst matches case-sensitively, and an empty search text leaves the text unchanged.
    struct { QString wynik, oczek; } przypadki[] = {
        {Spacje(3), "   "},
        {Spacje(-1), ""},
        {PowtorzZnak(u'*', 4), "****"},
        {WyrownajLewo("  ab", 4), "ab  "},
        {WyrownajLewo("abcdef", 3), "abc"},
        {DopelnijSpacjamiS("x ", 3), "x  "},
        {WyrownajPrawo("abcdef", 3), "def"},
        {WyrownajPrawo(" ab ", 4), "  ab"},
        {WyrownajPrawo("ab", 0), ""},
        {BezSpacji("1 234 567"), "1234567"},
        {KreskiNaCR("a|b|"), "a\rb\r"},
        {RozstrzelTekst("1234"), "1 2 3 4"},
        {RozstrzelTekst(""), ""},
        {UsunPodwojne("a  b   c ", u' '), "a b c "},
        {UsunPodwojne("--x--", u'-'), "-x-"},
        {ZamienTekst("Ala ma ALA", "ala", "Ola", false), "Ola ma Ola"},
        {ZamienTekst("Ala ma ALA", "ala", "Ola", true), "Ala ma ALA"},
        {ZamienTekst("abc", "", "x", true), "abc"},
        {ZamienZnak("a-b-c", u'-', u'/'), "a/b/c"},
        {ZamienZnak("a-b-c", u'-', QChar(0)), "abc"},
        {DuzaPierwszaLitera(QStringLiteral("  łódź")), QStringLiteral("Łódź")},
        {DuzaPierwszaLitera("  "), ""},
        {ZnakPrzedTekstem("  12", u'/'), "/12"},
        {ZnakPrzedTekstem("   ", u'/'), ""},
        {Apostrofy("O'Brien"), "'O''Brien'"},
        {Apostrofy(""), "''"},
        {CudzyslowyPodw("a\"b"), "\"a\"\"b\""},
        {Cudzyslowy("a \"b"), "\"a \"b\""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.wynik, p.oczek);
}

TEST_F(Teksty, SciezkiINazwyPlikow)
{
    // A slash is added only when the folder lacks one, and an empty folder leaves the name alone.
    EXPECT_EQ(SklejSciezke("/dane", "plik.txt"), QStringLiteral("/dane/plik.txt"));
    EXPECT_EQ(SklejSciezke("/dane/", "plik.txt"), QStringLiteral("/dane/plik.txt"));
    EXPECT_EQ(SklejSciezke("/dane", "FIRMY", "a.db"), QStringLiteral("/dane/FIRMY/a.db"));
    EXPECT_EQ(SklejSciezke("", "plik"), QStringLiteral("plik"));
    EXPECT_EQ(BezBackslasha("/dane/"), QStringLiteral("/dane"));
    EXPECT_EQ(BezBackslasha("/dane"), QStringLiteral("/dane"));
    EXPECT_EQ(BezBackslasha("/"), QStringLiteral("/")); // the root stays the root
    EXPECT_EQ(ZBackslashem("/dane"), QStringLiteral("/dane/"));
    EXPECT_EQ(ZBackslashem(""), QString());

    // The second flag keeps dots, and the third turns unwanted characters into blanks instead of
    // underscores. Separators never survive, and a name made only of dots becomes empty.
    struct { QString tekst; bool kropka, spacje; QString oczek; } nazwy[] = {
        {"Lista: 03/2024", false, false, "Lista_03_2024"},
        {"Lista: 03/2024", false, true, "Lista 03 2024"},
        {"wynik.csv", true, true, "wynik.csv"},
        {"wynik.csv", false, true, "wynik csv"},
        {"../../etc/passwd", true, false, ".._.._etc_passwd"}, // no separator survives
        {"..", true, false, ""},                                 // would name a folder
        {QStringLiteral("Płace\tmaj\x01"), false, false, QStringLiteral("Płace_maj")},
    };
    for (const auto& n : nazwy)
        EXPECT_EQ(NazwaPlikuZtekstu(n.tekst, n.kropka, n.spacje), n.oczek) << qPrintable(n.tekst);

    // Blanks become underscores and the text is cut to the given length. With true, Polish
    // diacritics are stripped; a length of 0 gives empty text.
    EXPECT_EQ(SymbolZtekstu(QStringLiteral("Zażółć gęślą jaźń!"), 12, false), QStringLiteral("Zażółć_gęślą"));
    EXPECT_EQ(SymbolZtekstu(QStringLiteral("Zażółć gęślą jaźń!"), 12, true), QStringLiteral("Zazolc_gesla"));
    EXPECT_EQ(SymbolZtekstu(QStringLiteral(" a-b "), 0, false), QString());
}

TEST_F(Teksty, KlasyZnakowIStronaAnsi)
{
    // With ZnakiUnicode on, a Cyrillic letter counts as a letter. With it off, only code-page
    // letters count, so Polish letters stay letters.
    litery.Zmien(true);
    EXPECT_TRUE(JestLitera(u'ж'));
    EXPECT_TRUE(JestLitera(u'ą'));
    litery.Zmien(false);
    EXPECT_FALSE(JestLitera(u'ж'));
    EXPECT_TRUE(JestLitera(u'ą'));
    EXPECT_TRUE(JestLitera(u'ˇ')); // listed among the letters of the code page
    EXPECT_FALSE(JestLitera(u'1'));
    EXPECT_TRUE(JestMalaLitera(u'ł'));
    EXPECT_FALSE(JestMalaLitera(u'Ł'));

    EXPECT_TRUE(JestLiteraPolska(u'ż'));
    EXPECT_FALSE(JestLiteraPolska(u'ä'));
    EXPECT_TRUE(JestLiteraLacinska(u'Z'));
    EXPECT_FALSE(JestLiteraLacinska(u'ż'));
    EXPECT_TRUE(JestCyfra(u'7'));
    EXPECT_FALSE(JestCyfra(QChar(0x0663))); // Arabic-Indic three
    EXPECT_TRUE(JestZnakSpecjalny(u'#'));
    EXPECT_TRUE(JestZnakSpecjalny(u'~'));
    EXPECT_FALSE(JestZnakSpecjalny(u' '));
    EXPECT_FALSE(JestZnakSpecjalny(u'a'));
    EXPECT_FALSE(JestZnakSpecjalny(u'ą'));
    EXPECT_TRUE(ZnakWtekscie(u'b', "abc"));

    // These convert between characters and code-page bytes in both directions. ZnakPrzezAnsi gives
    // ? for a character the code page lacks.
    EXPECT_EQ(ZnakNaAnsi(u'ą'), 0xB9);
    EXPECT_EQ(ZnakNaAnsi(u'€'), 0x80);
    EXPECT_EQ(AnsiNaZnak(0xB9), u'ą');
    EXPECT_EQ(AnsiNaZnak('A'), u'A');
    EXPECT_EQ(ZnakPrzezAnsi(u'Ż'), u'Ż');
    EXPECT_EQ(ZnakPrzezAnsi(u'ж'), u'?');
    TzbiorZnakow zbior;
    // The set is indexed by code-page byte, so ZnakWzbiorze finds ą through the byte ZnakNaAnsi
    // gives for it.
    zbior.set(0xB9);
    EXPECT_TRUE(ZnakWzbiorze(u'ą', zbior));
    EXPECT_FALSE(ZnakWzbiorze(u'a', zbior));
    EXPECT_FALSE(JestCzcionka(QStringLiteral("Czcionka Której Nie Ma 123")));
}

TEST_F(Teksty, NapisyFlag)
{
    EXPECT_TRUE(JedynkaNaPozycji("010", 2));
    EXPECT_FALSE(JedynkaNaPozycji("010", 0)); // positions below 1 read position 1
    EXPECT_TRUE(JedynkaNaPozycji("1", -5));
    EXPECT_FALSE(JedynkaNaPozycji("01", 5));
    EXPECT_EQ(BoolNaZnak(true), QStringLiteral("1"));

    bool flagi[3] = {false, true, true};
    // Flags past the end of the text become false. BooleNaTekst writes one 0 or 1 per element.
    TekstNaBoole("10", flagi);
    EXPECT_TRUE(flagi[0]);
    EXPECT_FALSE(flagi[1]);
    EXPECT_FALSE(flagi[2]); // missing character
    const bool zapis[3] = {true, false, true};
    EXPECT_EQ(BooleNaTekst(zapis), QStringLiteral("101"));

    QString t = QStringLiteral("10");
    EXPECT_TRUE(WytnijBool(t));
    EXPECT_FALSE(WytnijBool(t));
    EXPECT_FALSE(WytnijBool(t));
    EXPECT_TRUE(t.isEmpty());
}

TEST_F(Teksty, LinieAdresu)
{
    // The first TopcjeAdresu flag puts the town before the house number when there is no street.
    // With both flags set, the post office replaces the town unless it is blank or a street is
    // given.
    const TopcjeAdresu zwykle, napraw{true, false}, poczta{true, true}, samaPoczta{false, true};
    EXPECT_EQ(SklejUliceDom(zwykle, QStringLiteral("Maławieś"), "", "15", "/", "2"), QStringLiteral("15/2"));
    EXPECT_EQ(SklejUliceDom(zwykle, "Kraków", QStringLiteral("Długa"), "5", "/", "12"), QStringLiteral("Długa 5/12"));
    EXPECT_EQ(SklejUliceDom(zwykle, "Kraków", QStringLiteral("  Długa  "), "5 ", "/", " "), QStringLiteral("Długa 5"));
    EXPECT_EQ(SklejKodMiasto(zwykle, "00-950", QStringLiteral("Maławieś"), "Warszawa", ""),
              QStringLiteral("00-950 Maławieś"));

    EXPECT_EQ(SklejUliceDom(napraw, QStringLiteral("Maławieś"), "", "15", "/", "2"), QStringLiteral("Maławieś 15/2"));
    EXPECT_EQ(SklejKodMiasto(napraw, "00-950", QStringLiteral("Maławieś"), "Warszawa", ""),
              QStringLiteral("00-950 Maławieś"));
    EXPECT_EQ(SklejKodMiasto(poczta, "00-950", QStringLiteral("Maławieś"), "Warszawa", ""),
              QStringLiteral("00-950 Warszawa"));
    EXPECT_EQ(SklejKodMiasto(samaPoczta, "00-950", QStringLiteral("Maławieś"), "Warszawa", ""),
              QStringLiteral("00-950 Maławieś")); // the post office only with the first rule
    EXPECT_EQ(SklejKodMiasto(poczta, "00-950", QStringLiteral("Maławieś"), " ", ""), QStringLiteral("00-950 Maławieś"));
    EXPECT_EQ(SklejKodMiasto(poczta, "00-950", "Kraków", "Warszawa", QStringLiteral("Długa")),
              QStringLiteral("00-950 Kraków"));
    EXPECT_EQ(SklejAdres(zwykle, "Kraków", QStringLiteral("Długa"), "5", "/", "12", "30-001", "", 2),
              QStringLiteral("Długa 5/12  30-001 Kraków"));
}


// The tests' replacement of a program-wide value: whatever the scope did, the
// value found is what is left, for a switch and for a hook alike.
TEST_F(Teksty, PodmianaZostawiaWartoscZastana)
{
    // The switch is set to true first, so the guard's restore can be told apart from a plain reset
    // to false.
    litery.Zmien(true);
    {
        Tpodmiana ansi(ZnakiUnicode, false);
        EXPECT_FALSE(JestLitera(u'ж'));
        ansi.Zmien(true);
        ansi.Zmien(false);
        EXPECT_TRUE(ansi.Byla());
    }
    EXPECT_TRUE(ZnakiUnicode);
    EXPECT_TRUE(JestLitera(u'ж'));

    std::function<int()> hak = [] { return 1; };
    {
        const Tpodmiana zastepczy(hak, [] { return 2; });
        EXPECT_EQ(hak(), 2);
    }
    ASSERT_TRUE(hak);
    EXPECT_EQ(hak(), 1);
}
