/*
 * Checks the RTF reader and writer for Qt text documents. A document built with every supported
 * format must write, read back with equal text, block formats and character runs, and then write
 * the same bytes again. Other tests feed the reader RTF as word processors produce it, plus
 * damaged or deeply nested input and files naming many code pages. They also check how characters
 * and font names beyond Windows-1250 are escaped. Helpers flatten a block into runs of text with
 * their character formats so two documents compare field by field. Lengths are compared in whole
 * twips.
 */
#include "framework/core/KodekRtf.h"
#include "framework/core/Zaokraglanie.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <chrono>
#include <malloc.h>

namespace {

// One fragment of a block with the properties the round trip compares. A colour stays invalid when
// the format sets no brush, so an unset colour and an explicit black differ.
struct Bieg {
    QString tekst;
    QString rodzina;
    double rozmiar;
    bool gruby, kursywa, podkr, przekr;
    QColor kolor, tlo;
};

// Takes the first entry of the family list, or the single family property when the list is empty.
// Formats set either way therefore yield a name.
QString Rodzina(const QTextCharFormat& f)
{
    const QStringList l = f.fontFamilies().toStringList();
    return l.isEmpty() ? f.stringProperty(QTextFormat::FontFamily) : l.first();
}

// Walks a block's fragments in order; each fragment is a run of text sharing one character format.
std::vector<Bieg> Biegi(const QTextBlock& b)
{
    std::vector<Bieg> w;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        w.push_back({it.fragment().text(), Rodzina(f), f.fontPointSize(), f.fontWeight() >= QFont::Bold,
                     f.fontItalic(), f.fontUnderline(), f.fontStrikeOut(),
                     f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(),
                     f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor()});
    }
    return w;
}

QString Tekst(const QTextDocument& d) { return d.toPlainText(); }

// Reads the RTF into a fresh document and keeps only its plain text, which the table tests
// compare.
QString Czytaj(const QByteArray& rtf)
{
    QTextDocument d;
    WczytajRtf(d, rtf);
    return Tekst(d);
}

// Every format the writer knows, on a document made straight through a cursor.
void ZlozDokument(QTextDocument& d)
{
    // The whole document is built through one cursor. Each insertBlock starts a block with the
    // given block and character formats, and createList turns the current right-aligned block into
    // a bullet item.
    QTextCursor k(&d);
    QTextCharFormat z;
    z.setFontFamilies(QStringList{QStringLiteral("Arial")});
    z.setFontPointSize(10);
    z.setForeground(QColor(0, 0, 0));
    QTextBlockFormat a;
    a.setAlignment(Qt::AlignHCenter);
    // Margins are set in tenths of a millimetre converted through twips, so they land on whole
    // twips and can survive the round trip exactly.
    a.setTopMargin(TwipyNaDokument(Mm10NaTwipy(10)));
    a.setBottomMargin(TwipyNaDokument(Mm10NaTwipy(20)));
    a.setLineHeight(175, QTextBlockFormat::ProportionalHeight);
    k.setBlockFormat(a);
    QTextCharFormat g = z;
    g.setFontWeight(QFont::Bold);
    g.setFontItalic(true);
    g.setFontPointSize(14);
    // Mixes Windows-1250 letters, the three characters RTF must escape, characters outside the
    // code page, and one beyond the BMP that is stored as a surrogate pair.
    k.insertText(QStringLiteral("Zażółć gęślą jaźń \\ { } € Ω 😀"), g);
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignJustify);
    b.setLeftMargin(TwipyNaDokument(Mm10NaTwipy(100)));
    b.setTextIndent(TwipyNaDokument(Mm10NaTwipy(-50)));
    b.setRightMargin(TwipyNaDokument(Mm10NaTwipy(30)));
    QList<QTextOption::Tab> taby;
    // Thirty-two left tabs 5 mm apart check that a long list of stops is written and read back in
    // order.
    for (int i = 1; i <= 32; ++i)
        taby.append(QTextOption::Tab(TwipyNaDokument(Mm10NaTwipy(i * 50)), QTextOption::LeftTab));
    b.setTabPositions(taby);
    k.insertBlock(b, z);
    QTextCharFormat u = z;
    u.setFontUnderline(true);
    u.setForeground(QColor(128, 128, 128));
    u.setBackground(QColor(192, 192, 192));
    k.insertText(QStringLiteral("a\tb"), u);
    QTextCharFormat s = z;
    s.setFontStrikeOut(true);
    s.setFontFamilies(QStringList{QStringLiteral("Courier New")});
    // A tab at the start of a run and a line separator inside the block cover both breaks that
    // stay within one paragraph.
    k.insertText(QStringLiteral("\tc") + QChar(QChar::LineSeparator) + QStringLiteral("d"), s);
    QTextBlockFormat p;
    p.setAlignment(Qt::AlignRight);
    k.insertBlock(p, z);
    k.createList(QTextListFormat::ListDisc);
    k.insertText(QStringLiteral("punkt"), z);
    k.insertBlock(QTextBlockFormat(), z); // an empty paragraph keeps its size
    QTextCharFormat m = z;
    m.setFontPointSize(4);
    // The last block is empty, so it has no fragment; its 4-point size exists only in the block
    // character format.
    k.setBlockCharFormat(m);
}

} // namespace

TEST(KodekRtf, ZapisanyDokumentWracaTakiSamIZapisujeSieTymiSamymiBajtami)
{
    QTextDocument a;
    ZlozDokument(a);
    const QByteArray rtf = ZapiszRtf(a);
    // The header names Windows-1250, and every byte after it must be ASCII, so all other
    // characters have to be escaped.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    for (char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 128) << "plain ASCII only";
    QTextDocument b;
    WczytajRtf(b, rtf);
    ASSERT_EQ(a.blockCount(), b.blockCount()) << rtf.toStdString();
    // The block counts were asserted equal, so y stays valid while x does.
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        SCOPED_TRACE(x.text().toStdString());
        EXPECT_EQ(x.text(), y.text());
        const QTextBlockFormat fx = x.blockFormat(), fy = y.blockFormat();
        // The vertical alignment bits are masked off and left out of the comparison.
        EXPECT_EQ(fx.alignment() & Qt::AlignHorizontal_Mask, fy.alignment() & Qt::AlignHorizontal_Mask);
        // Lengths are compared as whole twips, so differences below one twip in document units do
        // not fail the test.
        EXPECT_EQ(DokumentNaTwipy(fx.leftMargin()), DokumentNaTwipy(fy.leftMargin()));
        EXPECT_EQ(DokumentNaTwipy(fx.rightMargin()), DokumentNaTwipy(fy.rightMargin()));
        EXPECT_EQ(DokumentNaTwipy(fx.textIndent()), DokumentNaTwipy(fy.textIndent()));
        EXPECT_EQ(DokumentNaTwipy(fx.topMargin()), DokumentNaTwipy(fy.topMargin()));
        EXPECT_EQ(DokumentNaTwipy(fx.bottomMargin()), DokumentNaTwipy(fy.bottomMargin()));
        EXPECT_EQ(fx.lineHeightType(), fy.lineHeightType());
        EXPECT_DOUBLE_EQ(fx.lineHeight(), fy.lineHeight());
        ASSERT_EQ(fx.tabPositions().size(), fy.tabPositions().size());
        for (qsizetype i = 0; i < fx.tabPositions().size(); ++i)
            EXPECT_EQ(DokumentNaTwipy(fx.tabPositions()[i].position), DokumentNaTwipy(fy.tabPositions()[i].position));
        EXPECT_EQ(x.textList() != nullptr, y.textList() != nullptr);
        const auto bx = Biegi(x), by = Biegi(y);
        ASSERT_EQ(bx.size(), by.size());
        for (size_t i = 0; i < bx.size(); ++i) {
            EXPECT_EQ(bx[i].tekst, by[i].tekst);
            EXPECT_EQ(bx[i].rodzina, by[i].rodzina);
            EXPECT_DOUBLE_EQ(bx[i].rozmiar, by[i].rozmiar);
            EXPECT_EQ(bx[i].gruby, by[i].gruby);
            EXPECT_EQ(bx[i].kursywa, by[i].kursywa);
            EXPECT_EQ(bx[i].podkr, by[i].podkr);
            EXPECT_EQ(bx[i].przekr, by[i].przekr);
            EXPECT_EQ(bx[i].kolor, by[i].kolor);
            EXPECT_EQ(bx[i].tlo, by[i].tlo);
        }
        // A block of length 1 holds only its block separator. Its size can be compared only
        // through the block character format.
        if (x.length() == 1) {
            EXPECT_DOUBLE_EQ(x.charFormat().fontPointSize(), y.charFormat().fontPointSize());
        }
    }
    // Writing the document that was read must reproduce the original bytes.
    EXPECT_EQ(ZapiszRtf(b), rtf);
}

// Font names beyond Windows-1250 go out as \uN with a fallback character and
// come back whole; the document then writes the same bytes again.
TEST(KodekRtf, NazwyCzcionekSpozaStrony1250WracajaTakieSame)
{
    const struct {
        QString nazwa;
        const char* zapis; // how the font table entry begins
    } przypadki[] = {
        {QStringLiteral("Шрифт"), "\\uc1\\u1064*"},
        {QStringLiteral("Ελληνικά Sans"), "\\uc1\\u917*"},
        {QStringLiteral("MS ゴシック"), "MS \\uc1\\u12468*"},
        {QStringLiteral("Łódź € 😀"), "\\'a3\\'f3d\\'9f \\'80 \\uc1\\u-10179*\\uc1\\u-8704*"},
        {QStringLiteral("Ärger Ω {x}"), "\\'c4rger \\uc1\\u937* \\{x\\}"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa.toStdString());
        QTextDocument a;
        QTextCharFormat f;
        f.setFontFamilies(QStringList{p.nazwa});
        f.setFontPointSize(11);
        QTextCursor(&a).insertText(QStringLiteral("tekst"), f);
        const QByteArray rtf = ZapiszRtf(a);
        // fcharset238 is RTF's Central European charset, matching the Windows-1250 header.
        EXPECT_TRUE(rtf.contains(QByteArray("\\fcharset238 ").append(p.zapis))) << rtf.toStdString();
        QTextDocument b;
        WczytajRtf(b, rtf);
        const auto biegi = Biegi(b.begin());
        ASSERT_EQ(biegi.size(), 1u);
        EXPECT_EQ(biegi[0].rodzina, p.nazwa);
        EXPECT_EQ(biegi[0].tekst, QStringLiteral("tekst"));
        EXPECT_EQ(ZapiszRtf(b), rtf);
    }
}

TEST(KodekRtf, PiszeZnakiJakPolaDokumentu)
{
    QTextDocument d;
    QTextCursor(&d).insertText(QStringLiteral("ą\\{}😀"));
    const QByteArray rtf = ZapiszRtf(d);
    EXPECT_TRUE(rtf.contains("\\'b9\\\\\\{\\}\\uc1\\u-10179*\\uc1\\u-8704*")) << rtf.toStdString();
}

TEST(KodekRtf, DziesiateMilimetraPrzezTwipyWracajaTeSame)
{
    // Whole tenths of a millimetre must survive the chain to twips, to document units and back.
    // The list includes negatives and values whose exact twip count is fractional.
    for (int x : {0, 1, 2, 3, 5, 7, 13, 20, 99, 100, 254, 1000, 2101, -50, -1})
        EXPECT_EQ(TwipyNaMm10(DokumentNaTwipy(TwipyNaDokument(Mm10NaTwipy(x)))), x) << x;
}

// What word processors write.
TEST(KodekRtf, CzytaPostacieEdytorowTekstu)
{
    struct Przypadek {
        const char* rtf;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}}\f0\'b9\'e6})", QStringLiteral("ąć")},
        {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 Arial;}}\f0\uc1\u261\'3f})", QStringLiteral("ą")},
        {R"({\rtf1\ansi\ansicpg1250 \'9c\'b3})", QStringLiteral("śł")},
        {R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset0 Arial;}}\f0\'b9})", QStringLiteral("ą")},
        {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 Arial;}}\f0\'e8\'9c})", QStringLiteral("èœ")},
        {R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Arial;}}\f0\'c0})", QStringLiteral("А")},
        {R"({\rtf1\ansi{\*\generator Msftedit 5.41;}a{\*\unknowndest hidden}b})", QStringLiteral("ab")},
        {R"({\rtf1\ansi a{\pict\pngblip 89504e47}b})", QStringLiteral("a[obraz pominięty]b")},
        {R"({\rtf1\ansi a{\object\objemb{\*\objdata 0102}{\result{\pict 00}}}b})", QStringLiteral("a[obiekt pominięty]b")},
        {R"({\rtf1\ansi {\field{\*\fldinst HYPERLINK "http://x.invalid/"}{\fldrslt strona}}})", QStringLiteral("strona")},
        {R"({\rtf1\ansi \trowd\cellx1000\cellx2000\cellx3000\pard\intbl A\cell B\cell C\cell\row\pard D})",
         QStringLiteral("A\tB\tC\nD")},
        {R"({\rtf1\ansi \trowd\cellx1000\cellx2000\cellx3000\pard\intbl\cell\cell C\cell\row})", QStringLiteral("\t\tC\n")},
        {R"({\rtf1\ansi a\page b})", QStringLiteral("a\n<<<_nowa_strona_>>>\nb")},
        {R"({\rtf1\ansi {\colortbl;\red255\green255\blue0;}\highlight1 x})", QStringLiteral("x")},
        {R"({\rtf1\ansi \lquote a\rquote \ldblquote b\rdblquote \endash\emdash\bullet\~})",
         QStringLiteral("‘a’“b”–—• ")},
        {R"({\rtf1\ansi {\mystery keeps}text})", QStringLiteral("keepstext")},
        {R"({\rtf1\ansi {\header nagłówek}a\line b\tab c})", QStringLiteral("a\nb\tc")},
        {R"({\rtf1\ansi {\pntext\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}\pard punkt})", QStringLiteral("punkt")},
        // Damaged input: what was read stays, nothing more.
        {R"({\rtf1\ansi a}}}b)", QStringLiteral("a")},
        {R"({\rtf1\ansi a{\b b{\i c)", QStringLiteral("abc")},
        {R"({\rtf1\ansi a\'4)", QStringLiteral("a")},
        {R"({\rtf1\ansi a\bin4 {}{}b})", QStringLiteral("ab")},
        {"{\\rtf1\\ansi a\\", QStringLiteral("a")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Czytaj(p.rtf), p.tekst) << p.rtf;
    // Not RTF: plain text, Windows-1250 unless a byte-order mark says otherwise.
    EXPECT_EQ(Czytaj("Zwyk\xb3y tekst\r\nlinia 2"), QStringLiteral("Zwykły tekst\nlinia 2"));
    // With a byte-order mark the RTF header is not recognised, so it appears as literal text.
    EXPECT_EQ(Czytaj("\xef\xbb\xbf{\\rtf1 \xc5\x82"), QStringLiteral("{\\rtf1 ł"));
}

TEST(KodekRtf, CzytaFormatyEdytorowTekstu)
{
    QTextDocument d;
    // One paragraph of each kind: a formatted title, a one-row table, a bullet item, and text
    // around a page break.
    WczytajRtf(d, R"({\rtf1\ansi{\fonttbl{\f0\fnil Times New Roman;}{\f1 Arial;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})"
                  R"(\pard\qc\li567\ri283\fi-284\sb120\sa240\sl360\slmult1\tx1134\tqr\tx5000\f1\fs28\b\cf1\cb2 Tytu\'b3\b0\i\ul\strike x\par)"
                  R"(\pard\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row)"
                  R"({\pntext\'b7\tab}{\*\pn\pnlvlblt}\pard{\pntext\'b7\tab}{\*\pn\pnlvlblt}punkt\par)"
                  R"(\pard a\page b})");
    const QTextBlock t = d.begin();
    EXPECT_EQ(t.text(), QStringLiteral("Tytułx"));
    const QTextBlockFormat bf = t.blockFormat();
    EXPECT_EQ(bf.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // \li, \ri, \fi, \sb and \sa are twips and come back exactly. \sl360 with \slmult1 is a
    // multiple of single spacing: 360/240 reads as 150 percent.
    EXPECT_EQ(DokumentNaTwipy(bf.leftMargin()), 567);
    EXPECT_EQ(DokumentNaTwipy(bf.rightMargin()), 283);
    EXPECT_EQ(DokumentNaTwipy(bf.textIndent()), -284);
    EXPECT_EQ(DokumentNaTwipy(bf.topMargin()), 120);
    EXPECT_EQ(DokumentNaTwipy(bf.bottomMargin()), 240);
    EXPECT_EQ(bf.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(bf.lineHeight(), 150);
    ASSERT_EQ(bf.tabPositions().size(), 2);
    EXPECT_EQ(DokumentNaTwipy(bf.tabPositions()[0].position), 1134);
    // \tqr before \tx5000 makes the second stop right-aligned.
    EXPECT_EQ(bf.tabPositions()[1].type, QTextOption::RightTab);
    const auto b = Biegi(t);
    // \b0 after the title ends the first run, so the paragraph splits into two runs.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].rodzina, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(b[0].rozmiar, 14);
    EXPECT_TRUE(b[0].gruby);
    EXPECT_EQ(b[0].kolor, QColor(255, 0, 0));
    EXPECT_EQ(b[0].tlo, QColor(0, 0, 255));
    EXPECT_TRUE(b[1].kursywa && b[1].podkr && b[1].przekr && !b[1].gruby);
    const QTextBlock w = t.next();
    EXPECT_EQ(w.text(), QStringLiteral("A\tB"));
    // The row keeps a single stop at the first cell's right edge, at 1000 twips.
    ASSERT_EQ(w.blockFormat().tabPositions().size(), 1);
    EXPECT_EQ(DokumentNaTwipy(w.blockFormat().tabPositions()[0].position), 1000);
    const QTextBlock p = w.next();
    EXPECT_EQ(p.text(), QStringLiteral("punkt"));
    ASSERT_NE(p.textList(), nullptr);
    EXPECT_EQ(p.textList()->format().style(), QTextListFormat::ListDisc);
    // p.next() is the paragraph "a". The page marker after it is a paragraph of its own, centred
    // and red, while "a" keeps the left alignment that \pard set.
    const QTextBlock z = p.next().next();
    EXPECT_EQ(z.text(), ZnacznikNowejStrony);
    EXPECT_EQ(z.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(z.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(z.previous().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(KodekRtf, CzytaWMiejsceZaznaczenia)
{
    QTextDocument d;
    QTextCursor k(&d);
    k.insertText(QStringLiteral("przed[X]po"));
    // The selection covers "[X]" from 5 to 8. The read text replaces it, and the cursor ends after
    // it at 5 plus the seven characters of "wstawka", which is 12.
    k.setPosition(5);
    k.setPosition(8, QTextCursor::KeepAnchor);
    CzytajRtf(k, R"({\rtf1\ansi\b wstawka})");
    EXPECT_EQ(Tekst(d), QStringLiteral("przedwstawkapo"));
    EXPECT_EQ(k.position(), 12);
}

TEST(KodekRtf, GlebokieZagniezdzenieNieZawieszaCzytnika)
{
    QByteArray rtf("{\\rtf1\\ansi ");
    // 100000 nested groups around one character, followed by text after they close. The reader
    // must keep both and return within five seconds.
    rtf += QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Czytaj(rtf), QStringLiteral("xy"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // A cut-off file of the same kind gives what was read.
    EXPECT_EQ(Czytaj(QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "z"), QStringLiteral("z"));
}

// Damaged copies of a word processor's file: every one loads, none hangs.
TEST(KodekRtf, UszkodzonePlikiCzytajaSieBezAwarii)
{
    const QByteArray wzor(
        R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}{\f1\fcharset2 Symbol;}})"
        R"({\colortbl ;\red255\green0\blue0;}{\*\generator Msftedit;}\viewkind4\uc1)"
        R"(\pard\qc\li567\tx1134\f0\fs20\b\cf1 Tytu\'b3\par{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}})"
        R"(\trowd\cellx1000\cellx2000\intbl A\cell\u261?B\cell\row{\field{\*\fldinst x}{\fldrslt y}}{\pict 0a0b}\page z})");
    // A fixed seed and a linear congruential step make the 3000 damaged copies the same on every
    // run. The low 8 bits are shifted away because they repeat in short cycles.
    quint32 ziarno = 12345;
    const auto los = [&ziarno](quint32 n) {
        ziarno = ziarno * 1103515245u + 12345u;
        return (ziarno >> 8) % n;
    };
    // Replacement bytes favour RTF syntax, digits, control-word letters and one high byte, so the
    // damage lands on the parser's branches.
    const char znaki[] = "{}\\'*;0123456789-abcfprux \xb9";
    for (int i = 0; i < 3000; ++i) {
        QByteArray d = wzor;
        // One to eight changes per copy: replace a byte, insert one, or cut the file, keeping at
        // least five bytes.
        const int zmian = 1 + static_cast<int>(los(8));
        for (int z = 0; z < zmian; ++z) {
            const int p = static_cast<int>(los(static_cast<quint32>(d.size())));
            switch (los(3)) {
            case 0: d[p] = znaki[los(sizeof znaki - 1)]; break;
            case 1: d.insert(p, znaki[los(sizeof znaki - 1)]); break;
            default: d.truncate(qMax(5, p)); break;
            }
        }
        QTextDocument doc;
        WczytajRtf(doc, d);
        // Loading must not crash or hang, and the result must still give the writer something to
        // write.
        EXPECT_EQ(ZapiszRtf(doc).isEmpty(), false);
    }
}

// A font name broken by tabs in the file, or a family holding what a font
// table cannot (control characters, ";", blanks at the ends) or letters beyond
// the code page, is written as the reader reads it: what was written reads
// back and writes the same bytes.
TEST(KodekRtf, NazwaCzcionkiWracaTakaSamaJakZapisana)
{
    QTextDocument zPliku;
    // Tabs inside the font-table name are dropped, joining its pieces into "ab8 Arial".
    WczytajRtf(zPliku, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238\t\ta\t\tb\t8 Arial;}}\\f0\\'b9\\#e6}");
    EXPECT_EQ(Rodzina(zPliku.begin().begin().fragment().charFormat()), QStringLiteral("ab8 Arial"));

    QTextDocument zRodziny;
    QTextCharFormat z;
    z.setFontFamilies(QStringList{QStringLiteral(" Times;\tNew\r\nRoman ÿΩ ")});
    QTextCursor(&zRodziny).insertText(QStringLiteral("x"), z);

    // For both documents a single read makes writing stable: the second write gives the same bytes
    // as the first.
    for (const QTextDocument* d : {&zPliku, &zRodziny}) {
        const QByteArray zapis = ZapiszRtf(*d);
        QTextDocument ponownie;
        WczytajRtf(ponownie, zapis);
        EXPECT_EQ(ZapiszRtf(ponownie), zapis);
    }
    QTextDocument ponownie;
    WczytajRtf(ponownie, ZapiszRtf(zRodziny));
    // The stored name keeps only what a font table can hold. The semicolon, control characters and
    // outer blanks are gone, while the inner blank and the letters outside the code page stay.
    EXPECT_EQ(Rodzina(ponownie.begin().begin().fragment().charFormat()), QStringLiteral("TimesNewRoman ÿΩ"));
}

namespace {

// Bytes held on the heap (small blocks and mapped ones alike).
qint64 ZajetaPamiec()
{
    // mallinfo2 is glibc's heap summary: uordblks counts bytes in use in the arena and hblkhd
    // bytes in mapped blocks.
    const struct mallinfo2 m = mallinfo2();
    return static_cast<qint64>(m.uordblks + m.hblkhd);
}

// What reading the file keeps on the heap once its document is gone.
qint64 ZatrzymanePoCzytaniu(const QByteArray& rtf)
{
    // The document lives in its own scope, so the difference counts only what remains after it is
    // destroyed.
    const qint64 przed = ZajetaPamiec();
    {
        QTextDocument d;
        WczytajRtf(d, rtf);
    }
    return ZajetaPamiec() - przed;
}

// A character in each of `ile` code pages, numbered from `od`.
QByteArray RtfZeStronami(int od, int ile)
{
    QByteArray r("{\\rtf1\\ansi ");
    // Each \ansicpg names a new page number and is followed by one \'e9 byte, so the file names as
    // many pages as ile.
    for (int i = 0; i < ile; ++i)
        r += "\\ansicpg" + QByteArray::number(od + i) + " \\'e9";
    return r + "}";
}

} // namespace

// The code-page tables the reader keeps stay bounded whatever the file names:
// a file 16 times larger keeps no more than the small one does.
TEST(KodekRtf, PamiecStronKodowychNieRosnieZPlikiem)
{
    ZatrzymanePoCzytaniu(RtfZeStronami(50000, 64)); // what Qt allocates once, on first use
    // Clamped at zero because the heap may shrink below its starting size during the read.
    const qint64 maly = qMax<qint64>(ZatrzymanePoCzytaniu(RtfZeStronami(100000, 2000)), 0);
    const qint64 duzy = ZatrzymanePoCzytaniu(RtfZeStronami(200000, 16 * 2000));
    // Unbounded, the large file keeps about 16 times what the small one does
    // (some 20 MB); bounded, both keep next to nothing.
    EXPECT_LT(duzy, 2 * maly + (256 << 10)) << maly << " B against " << duzy << " B";
    // Records both figures as a test property in the report, so the measured growth can be read
    // even when the test passes.
    RecordProperty("zatrzymane_B", QStringLiteral("%1 / %2").arg(maly).arg(duzy).toStdString());
}
