#include "framework/core/PolaDokumentu.h"

#include "framework/core/System.h"

#include <gtest/gtest.h>

namespace {
QString S(const char* t)
{
    return QString::fromUtf8(t);
}
} // namespace

TEST(PolaDokumentu, MarkerTylkoJakoCalyToken)
{
    EXPECT_EQ(ZnajdzMarker(S("@p1"), S("@p12 @p1")), 6);
    EXPECT_EQ(ZnajdzMarker(S("@p1"), S("x @p1")), 3);          // at the very end
    EXPECT_EQ(ZnajdzMarker(S("@p1"), S("@p12 @p10")), 0);
    EXPECT_EQ(ZnajdzMarker(S("@p1"), S("@p1...")), 1);
    EXPECT_EQ(ZnajdzMarker(S("@data"), S("@datax")), 1);        // no digit at the end: a plain find
    EXPECT_EQ(ZnajdzMarker(QString(), S("abc")), 0);
    EXPECT_EQ(WstawWartoscMarkera(S("@p1"), QString(), S("X"), false, S("@p12 @p1")), S("@p12 X"));
}

TEST(PolaDokumentu, NadpisanieAWstawienie)
{
    struct { const char* opcje; const char* wartosc; const char* linia; const char* wynik; } przypadki[] = {
        {"D", "12,50", "Kwota: @p5.......", "Kwota: 12,50     "},
        {"", "12,50", "Kwota: @p5.......", "Kwota: 12,50"},
        {"d", "12,50", "Kwota: @p5.......|", "Kwota: 12,50     |"},
        // A value longer than its field overwrites only the field; the rest is inserted.
        {"D", "1234567,89", "@p5...\\tab\\b x", "1234567,89\\tab\\b x"},
        {"D", "abcdef", "@p5 reszta", "abcdef reszta"},
        // An empty value keeps the layout.
        {"D", "", "@p5...", "......"},
        {"", "", "@p5...", "......"},
        {"", "", "@p5 x", "    x"},
        // Options: trimming and upper case.
        {"TU", "  żółw  ", "[@p5]", "[ŻÓŁW]"},
        {"l", "  a  ", "[@p5]", "[a  ]"},
        {"R", "  a  ", "[@p5]", "[  a]"},
        {"", "a", "bez markera", "bez markera"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WstawWartoscMarkera(S("@p5"), S(p.opcje), S(p.wartosc), false, S(p.linia)), S(p.wynik))
            << p.opcje << " " << p.linia;
}

TEST(PolaDokumentu, TekstDoRtf)
{
    EXPECT_EQ(TekstDoRtf(S("Jan Kowalski 12,50")), S("Jan Kowalski 12,50"));
    EXPECT_EQ(TekstDoRtf(S("ą")), S("\\'b9"));
    EXPECT_EQ(TekstDoRtf(S("Łódź")), S("\\'a3\\'f3d\\'9f"));
    EXPECT_EQ(TekstDoRtf(S("a{b}c\\d")), S("a\\{b\\}c\\\\d"));
    EXPECT_EQ(TekstDoRtf(S("ñ")), S("\\uc1\\u241*"));            // not in Windows-1250
    EXPECT_EQ(TekstDoRtf(S("가")), S("\\uc1\\u-21504*"));        // U+AC00 = 44032 - 65536
    EXPECT_EQ(TekstDoRtf(S("€")), S("\\'80"));
    // RTF ignores line ends in its source: a value of several lines keeps them
    // as line breaks (CR LF, LF and CR alike), a tab as a tab.
    EXPECT_EQ(TekstDoRtf(S("ul. Długa 5\r\n00-950 Warszawa\nPL\rx\ty")),
              S("ul. D\\'b3uga 5\\line 00-950 Warszawa\\line PL\\line x\\tab y"));

    // RTF mode in a line: the escapes grow the line, the field keeps its place.
    EXPECT_EQ(WstawWartoscMarkera(S("@p5"), S("D"), S("ą{"), true, S("\\b @p5....\\b0")),
              S("\\b \\'b9\\{     \\b0"));
    EXPECT_EQ(WstawWartoscMarkera(S("@p5"), QString(), S("Firma {A}\\B"), true, S("@p5... dalej")),
              S("Firma \\{A\\}\\\\B dalej"));
}

TEST(PolaDokumentu, WypelnianieLiniiIData)
{
    TpolaNaDokum pola;
    DodajPoleDokumentu({S("@p1"), S(""), S("jeden"), 0}, pola);
    DodajPoleDokumentu({S("@p12"), S("U"), S("dwanaście"), 0}, pola);
    QStringList linie{S("@p12 i @p1"), S("bez pól @p1x"), S("@p1 @p1")};
    WypelnijPolaDokumentu(S("@p"), pola, linie, false);
    EXPECT_EQ(linie, (QStringList{S("DWANAŚCIE i jeden"), S("bez pól jedenx"), S("jeden @p1")}));
    QStringList inne{S("@p1")};
    WypelnijPolaDokumentu(S("#"), pola, inne, false);
    EXPECT_EQ(inne, QStringList{S("@p1")});

    QStringList daty{S("Dnia @data.... r."), S("brak")};
    WstawDateDokumentu(daty, S("05.03.2026"));
    EXPECT_EQ(daty, (QStringList{S("Dnia 05.03.2026 r."), S("brak")}));
}

TEST(PolaDokumentu, BlokiPolecen)
{
    const QString tekst = S("wstęp\r\nFUN_LIST_START\r\n\tLINIA 1 \r\n\r\n  LINIA\t2\r\nFUN_LIST_STOP\r\nkoniec");
    EXPECT_EQ(WytnijBlokTekstu(tekst, S("FUN_LIST_START"), S("FUN_LIST_STOP")),
              (QStringList{S("LINIA 1"), S("LINIA 2")}));
    EXPECT_TRUE(WytnijBlokTekstu(tekst, S("FUN_LIST_START"), S("FUN_KADR_STOP")).isEmpty());
    EXPECT_TRUE(WytnijBlokTekstu(tekst, S("FUN_KADR_START"), S("FUN_LIST_STOP")).isEmpty());

    QStringList rtf{S("{\\rtf1 wstęp\\par"), S("FUN_LIST_START\\par"), S("LINIA 1\\par"), S("FUN_LIST_STOP\\par"),
                    S("koniec\\par}")};
    const QStringList bezStopu = rtf;
    QStringList kopia = rtf;
    UsunBlokRtf(kopia, S("FUN_LIST_START"), S("FUN_KADR_STOP"));
    EXPECT_EQ(kopia, bezStopu);
    UsunBlokRtf(rtf, S("FUN_LIST_START"), S("FUN_LIST_STOP"));
    EXPECT_EQ(rtf, (QStringList{S("{\\rtf1 wstęp\\par"), S("koniec\\par}")}));
}
