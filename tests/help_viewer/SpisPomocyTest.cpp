// The help index: the fields of a line, levels, encodings and refused addresses.
#include "ZestawTestowy.h"

#include "framework/core/StronyKodowe.h"
#include "help_viewer/SpisPomocy.h"

#include <QTemporaryDir>

namespace {

// Parses the text as index bytes with /pomoc as the folder, so addresses come out as
// /pomoc/<page>.
TopisyStrukt Spis(const QString& tekst)
{
    TopisyStrukt s;
    s.WczytajBajty(QStringLiteral("/pomoc"), tekst.toUtf8());
    return s;
}

} // namespace

TEST(SpisPomocyTest, LinesGiveTitleAddressAndTopic)
{
    // Topic digits are read past spaces and dots, so "4 000" and "4.000" both give 4000. A
    // non-number gives 0, fields after the third are ignored, and backslashes become slashes. A
    // line with no '|' keeps its text as the title and gets the bare folder as its address. Parent
    // steps, absolute paths and URLs empty the address but keep the title and the topic.
    struct {
        const char* linia;
        const char* tytul;
        const char* adres;
        int temat;
    } const przypadki[] = {
        {"Kadry|kadry.html|4 000", "Kadry", "/pomoc/kadry.html", 4000},
        {"Kadry|kadry.html|4.000", "Kadry", "/pomoc/kadry.html", 4000},
        {"Płace|place.html|abc", "Płace", "/pomoc/place.html", 0},
        {"Płace|place.html#lista|5100|reszta", "Płace", "/pomoc/place.html#lista", 5100},
        {"  Wcięty|a\\b.html|7", "  Wcięty", "/pomoc/a/b.html", 7},
        {"Bez kresek", "Bez kresek", "/pomoc/", 0},
        {"", "", "/pomoc/", 0},
        {"Zły|../x.html|8", "Zły", "", 8},
        {"Zły|/etc/passwd|9", "Zły", "", 9},
        {"Zły|http://a.pl/x.html|10", "Zły", "", 10},
        {"Zły|a/..\\..\\x.html|11", "Zły", "", 11},
    };
    for (const auto& p : przypadki) {
        const TopisyStrukt s = Spis(QString::fromUtf8(p.linia) + u'\n');
        ASSERT_EQ(s.Liczba(), 1) << p.linia;
        EXPECT_EQ(s.aOpisy[0].TytStruk, QString::fromUtf8(p.tytul)) << p.linia;
        EXPECT_EQ(s.aOpisy[0].AdresURL, QString::fromUtf8(p.adres)) << p.linia;
        EXPECT_EQ(s.aOpisy[0].Kontekst, p.temat) << p.linia;
    }
}

TEST(SpisPomocyTest, LookupsClampAndTakeTheFirstOfEqualTopics)
{
    // Lines end with CRLF. Topic 2 appears at entries 1 and 2, and the lookup gives the first, 1;
    // the unknown topic 77 gives -1.
    const TopisyStrukt s = Spis(QStringLiteral("A|a.html|1\r\nB|b.html|2\r\n\tC|c.html|2\r\nD|d.html|3"));
    EXPECT_EQ(s.PozycKontekstu(2), 1);
    EXPECT_EQ(s.PozycKontekstu(77), -1);
    // Positions below 0 and past the end clamp to the first and the last entry. An empty index
    // gives about:Blank.
    EXPECT_EQ(s.aURLpozycji(-5), QStringLiteral("/pomoc/a.html"));
    EXPECT_EQ(s.aURLpozycji(99), QStringLiteral("/pomoc/d.html"));
    QString tytuly;
    s.WydajTytuly(tytuly);
    // WydajTytuly joins the titles with CRLF and keeps the leading tab, and one tab counts as
    // level 1.
    EXPECT_EQ(tytuly, QStringLiteral("A\r\nB\r\n\tC\r\nD"));
    EXPECT_EQ(TopisyStrukt::PoziomTytulu(s.aOpisy[2].TytStruk), 1);
    EXPECT_EQ(TopisyStrukt().aURLpozycji(0), QStringLiteral("about:Blank"));
}

TEST(SpisPomocyTest, Windows1250AndUtf8WithoutMarkReadAlike)
{
    const QString tekst = QStringLiteral("Zażółć gęślą jaźń|z.html|12\n");
    TopisyStrukt ansi, utf8, bom;
    // The same title given as Windows-1250 bytes, as UTF-8 and as UTF-8 with a byte order mark
    // must decode to the same text and topic.
    ansi.WczytajBajty(QStringLiteral("/p"), KodujNaStrone(tekst, KodStrony_1250));
    utf8.WczytajBajty(QStringLiteral("/p"), tekst.toUtf8());
    bom.WczytajBajty(QStringLiteral("/p"), QByteArray("\xEF\xBB\xBF") + tekst.toUtf8());
    for (const TopisyStrukt* s : {&ansi, &utf8, &bom}) {
        ASSERT_EQ(s->Liczba(), 1);
        EXPECT_EQ(s->aOpisy[0].TytStruk, QStringLiteral("Zażółć gęślą jaźń"));
        EXPECT_EQ(s->aOpisy[0].Kontekst, 12);
    }
}

TEST(SpisPomocyTest, AMissingFileShowsItsErrorOnceAndLeavesTheIndexEmpty)
{
    QTemporaryDir d;
    // Starts from a filled index to show that a failed WczytajSpis empties it. The single message
    // may land in either list of Skrypt.
    TopisyStrukt s = Spis(QStringLiteral("A|a.html|1\n"));
    EXPECT_FALSE(s.WczytajSpis(d.path(), QStringLiteral("Lumidoc.idx")));
    EXPECT_EQ(s.Liczba(), 0);
    ASSERT_EQ(Skrypt().pokazane.size() + Skrypt().bledy.size(), 1u);
    const QString tekst = Skrypt().bledy.isEmpty() ? Skrypt().OstatniTekst() : Skrypt().bledy.first();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Lumidoc.idx"))) << tekst.toStdString();
}
