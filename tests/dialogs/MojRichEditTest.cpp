/*
 * Exercises the TMojRedit editor through the calls a report builder makes: paragraph and font
 * settings, tab-stopped table rows, RTF round trips, zoom and status display, appending from
 * streams, save prompts and the one-directory rule. ZlozRaport composes a sample report, Biegi
 * flattens a block into runs of character formatting, and PorownajDokumenty walks two documents
 * block by block. PorownajDokumenty compares margins and tab positions after
 * TMojRedit::DokumentNaMm10 rather than as raw doubles. File tests work in a temporary directory,
 * and the drawing tests save their images beside the test binary.
 */
#include "dialogs/MojRichEdit.h"

#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/UstawieniaEdytora.h"

#include "ZestawTestowy.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QKeyEvent>
#include <QTextLayout>
#include <QtMath>
#include <deque>
#include <tuple>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QAbstractTextDocumentLayout>
#include <memory>

namespace {

// Both colours are read once when the test binary starts; Okno is the colour the background test
// expects to be treated as automatic.
const QColor Okno = KolorSystemowyOkna();
const QColor Czarny = KolorCzarny();

// Returns the whole file, or an empty array when it cannot be opened, so a missing file never
// matches expected non-empty content.
QByteArray Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One run of a block, holding the fragment text and the attributes the round trip must keep; the
// defaulted equality compares every field, so runs match only when text and all attributes match.
struct Bieg {
    QString tekst, rodzina;
    double rozmiar;
    int waga;
    bool kursywa, podkr;
    QRgb kolor;
    QRgb tlo; // 0: automatic
    bool operator==(const Bieg&) const = default;
};

// Falls back to the document's default family when the format names none, so a run that inherits
// the default and one that names it outright compare equal.
QString Rodzina(const QTextCharFormat& f, const QTextDocument& d)
{
    const QStringList l = f.fontFamilies().toStringList();
    return l.isEmpty() ? d.defaultFont().family() : l.first();
}

// Produces one Bieg per fragment of the block, in document order.
std::vector<Bieg> Biegi(const QTextBlock& b)
{
    std::vector<Bieg> w;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        // A background counts only when it is set and its brush is not NoBrush; otherwise 0 is
        // stored, so an unset brush and an empty one compare equal.
        const bool tlo = f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush;
        w.push_back({it.fragment().text(), Rodzina(f, *b.document()), f.fontPointSize(), f.fontWeight(),
                     f.fontItalic(), f.fontUnderline(), f.foreground().color().rgb(),
                     tlo ? f.background().color().rgb() : 0u});
    }
    return w;
}

// A report made by every writer of the builder.
void ZlozRaport(TMojRedit& e)
{
    // The report starts from an empty document, and the BlokujGlobal(true) here is paired with
    // BlokujGlobal(false) as the last call.
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    e.UstawFontek(TMojRedit::ArDefB(14, Czarny, Okno));
    e.WierszCentr(QStringLiteral("Zestawienie wypłat — styczeń"));
    // Italic with strike-out, in blue on yellow, for the line of awkward characters below.
    e.UstawFontek(TMojRedit::ArDefS(fsItalic | fsStrikeOut, 9, QColor(0, 0, 255), QColor(255, 255, 0)));
    // Backslash and braces are RTF's own control characters, and the rest lie outside Latin-1, the
    // emoji even outside the Basic Multilingual Plane; the round-trip test looks for this exact
    // text after reading back.
    e.WierszPrawo(QStringLiteral("Znaki: \\ { } € Ω 😀 zażółć"));
    e.UstawFontek(TMojRedit::ArDef(10, Czarny, Okno));
    // Five lines with UstawAkpExt(10·i, 5·i, i): for example, i = 3 gives 30, 15, 3, all within
    // what OperacjeProste shows being kept unchanged.
    for (int i = 0; i <= 4; ++i) {
        e.UstawAkpExt(10 * i, 5 * i, i);
        e.WierszLewo(QStringLiteral("Odstęp %1").arg(i));
    }
    e.UstawAkpExt(0, 0, 0);
    // OperacjeProste shows the first argument reading back as at most 4 and a negative fourth as
    // 0, so these values pass as given.
    e.UstawAkapit(4, false, 100, 50, 30);
    e.WierszLewo(QStringLiteral("Akapit wyjustowany z wcięciem pierwszego wiersza."));
    // The second argument true goes with the line named as a list point; PorownajDokumenty checks
    // only whether each block has a text list, not its style.
    e.UstawAkapit(1, true, 50, 100, 0);
    e.WierszLewo(QStringLiteral("Punkt listy"));
    e.UstawAkapit(1, false, 0, 0, 0);
    TMojRedit::TTabyStop t{};
    // Stops at 50, 100, … 1600, one per slot, written with the count 32.
    for (int i = 0; i < 32; ++i)
        t[i] = 50 * (i + 1);
    e.PiszTabulacje(32, t);
    e.WierszLewo(QStringLiteral("a\tb\tc"));
    e.WierszPusty(4);
    // Six widths summing to 1900, passed to the header, body, total, rule and footer calls so
    // every part of the table uses the same columns.
    const std::vector<int> szer{300, 500, 250, 250, 300, 300};
    e.ttDaszek(100, szer, true, false, QString(), 0);
    // One justification character per column and one more lines character than columns (7 for 6),
    // as in the six-column case of the row test, where the last character closes the row.
    e.ttTabela(100, szer, QStringLiteral("010222"), QStringLiteral("1111111"), TMojRedit::ArDefB(9, Czarny, Okno),
               {QStringLiteral("Lp;Nazwisko i imię;Brutto;Netto;Podatek;Składka")}, true, QString(),
               TMojRedit::OTAnor, QString());
    e.ttTabela(100, szer, QStringLiteral("000222"), QStringLiteral("1111111"), TMojRedit::ArDefU(9, Czarny, Okno),
               {QStringLiteral("1;Kowalski Jan"), QStringLiteral("4 300,00;3 120,55;250,00;589,61")}, false,
               QString(), TMojRedit::OTAmin, QStringLiteral("01"));
    // The leading semicolon leaves the first cell of the total row empty.
    e.ttWiersz(100, szer, QStringLiteral("000222"), 9, {QStringLiteral(";Razem;4 300,00;3 120,55;250,00;589,61")},
               QStringLiteral("2"), false);
    e.ttKreska(100, szer, 2, QColor(255, 0, 0), QStringLiteral("011110"));
    e.ttStopka(100, szer, QStringLiteral("1111111"), false);
    // The round-trip test finds this break as ZnacznikNowejStrony in the read-back plain text.
    e.PodzialStrony();
    e.WierszLewo(QStringLiteral("Strona druga"));
    e.BlokujGlobal(false);
}

void PorownajDokumenty(const QTextDocument& a, const QTextDocument& b)
{
    // ASSERT returns from the helper on a count mismatch, so the parallel walk below never steps y
    // past b's last block; per-block checks are EXPECTs so every difference is reported.
    ASSERT_EQ(a.blockCount(), b.blockCount());
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        // Failures are labelled with the text of the block being compared.
        SCOPED_TRACE(x.text().toStdString());
        EXPECT_EQ(x.text(), y.text());
        const QTextBlockFormat fx = x.blockFormat(), fy = y.blockFormat();
        // Only the horizontal part of the alignment is compared.
        EXPECT_EQ(fx.alignment() & Qt::AlignHorizontal_Mask, fy.alignment() & Qt::AlignHorizontal_Mask);
        EXPECT_EQ(TMojRedit::DokumentNaMm10(fx.leftMargin()), TMojRedit::DokumentNaMm10(fy.leftMargin()));
        EXPECT_EQ(TMojRedit::DokumentNaMm10(fx.textIndent()), TMojRedit::DokumentNaMm10(fy.textIndent()));
        EXPECT_EQ(TMojRedit::DokumentNaMm10(fx.rightMargin()), TMojRedit::DokumentNaMm10(fy.rightMargin()));
        EXPECT_EQ(TMojRedit::DokumentNaMm10(fx.topMargin()), TMojRedit::DokumentNaMm10(fy.topMargin()));
        EXPECT_EQ(TMojRedit::DokumentNaMm10(fx.bottomMargin()), TMojRedit::DokumentNaMm10(fy.bottomMargin()));
        EXPECT_EQ(fx.lineHeightType(), fy.lineHeightType());
        EXPECT_DOUBLE_EQ(fx.lineHeight(), fy.lineHeight());
        // ASSERT here keeps the index loop from reading past the shorter tab list.
        ASSERT_EQ(fx.tabPositions().size(), fy.tabPositions().size());
        for (qsizetype i = 0; i < fx.tabPositions().size(); ++i)
            EXPECT_EQ(TMojRedit::DokumentNaMm10(fx.tabPositions()[i].position),
                      TMojRedit::DokumentNaMm10(fy.tabPositions()[i].position));
        EXPECT_EQ(x.textList() != nullptr, y.textList() != nullptr);
        EXPECT_EQ(Biegi(x), Biegi(y));
    }
}

} // namespace

TEST(MojRedit, RaportBudowniczegoPrzechodziPrzezRtfBezZmian)
{
    TMojRedit a;
    ZlozRaport(a);
    // Writes a to RTF and reads it into a fresh editor; writing b again must give the same bytes,
    // so for this content reading then writing reproduces the file exactly.
    const QByteArray rtf = ZapiszRtf(*a.document());
    TMojRedit b;
    WczytajRtf(*b.document(), rtf);
    PorownajDokumenty(*a.document(), *b.document());
    EXPECT_EQ(ZapiszRtf(*b.document()), rtf);
    // What the report holds, as the reader sees it.
    EXPECT_TRUE(b.toPlainText().contains(ZnacznikNowejStrony));
    EXPECT_TRUE(b.toPlainText().contains(QStringLiteral("Znaki: \\ { } € Ω 😀 zażółć")));
    EXPECT_TRUE(rtf.contains("\\sl420\\slmult1")) << "line spacing 1.75";
}

// The edge cases of one table row, widths checked against the measured texts.
TEST(MojRedit, WierszTabeliUstawiaTabulatoryITekstyKomorek)
{
    TMojRedit e;
    e.CzyscEdytor();
    const Tfontek f = TMojRedit::ArDef(10, Czarny, Okno);
    struct Przypadek {
        std::vector<int> szer;
        QString just;
        QString tresc;
        QString tekst;      // of the row, tabs included
        std::vector<int> stopy;
    };
    // The amount's measured width in the row's font. With columns 300 and 400 from 100, the first
    // column spans 100–400 and the second 400–800. Justification "02" puts the amount
    // right-aligned, so its stop is 800 − w − 20. The row therefore reads tab to 100, "Tekst", tab
    // to 400, tab to the amount's stop, the amount, and a tab to 800.
    const int w = e.Ltekstu(QStringLiteral("12,50"), f);
    const std::vector<Przypadek> przypadki = {
        // No line, left: no gap; the amount ends 2.0 mm before 800.
        {{300, 400}, QStringLiteral("02"), QStringLiteral("Tekst;12,50"), QStringLiteral("\tTekst\t\t12,50\t"),
         {100, 400, 800 - w - 20, 800}},
    };
    for (const auto& p : przypadki) {
        e.CzyscEdytor();
        e.ttTabela(100, p.szer, p.just, QString(), f, {p.tresc}, false, QString(), TMojRedit::OTAnor, QString());
        QTextCursor k = e.textCursor();
        // The cursor goes to the start so CzytTabulacje reads the row's block, not wherever
        // writing left the cursor.
        k.movePosition(QTextCursor::Start);
        e.setTextCursor(k);
        int ile = 0;
        TMojRedit::TTabyStop x{}, j{}, l{};
        e.CzytTabulacje(ile, x, j, l);
        // Only the first ile stops are compared; the rest of the arrays stay zero.
        EXPECT_EQ(std::vector<int>(x.begin(), x.begin() + ile), p.stopy);
        EXPECT_EQ(e.document()->begin().text(), p.tekst);
    }

    // A cell too narrow: right-aligned loses the front, left the end.
    std::vector<TcelkaTab> k(2);
    // Justification "20": the first cell right-aligned, the second left-aligned, each 100 wide.
    e.ttInicKolumny(0, {100, 100}, QStringLiteral("20"), QString(), f, k, false, QString(), TMojRedit::OTAnor, QString());
    e.CzyscEdytor();
    e.ttPiszKolumny(k, {QStringLiteral("1234567890;1234567890")});
    ASSERT_FALSE(k[0].Tresc.isEmpty());
    EXPECT_TRUE(QStringLiteral("1234567890").endsWith(k[0].Tresc));
    EXPECT_TRUE(QStringLiteral("1234567890").startsWith(k[1].Tresc));
    EXPECT_LT(k[0].Tresc.size(), 10);
    // Together with the next check this fixes the fitting rule: the right-aligned cell keeps the
    // longest tail whose width plus 20 on each side stays under 100, since one more leading
    // character would reach 100.
    EXPECT_LT(20 + e.Ltekstu(k[0].Tresc, f) + 20, 100);
    EXPECT_GE(20 + e.Ltekstu(QStringLiteral("X") + k[0].Tresc, f) + 20, 100);
    // The left-aligned cell keeps a head whose width plus 20 stays under 100.
    EXPECT_LT(e.Ltekstu(k[1].Tresc, f) + 20, 100);

    // "+" over grey backgrounds in drawn-table mode: grey cells get no underline.
    e.ttInicKolumny(0, {300, 300}, QString(), QString(), TMojRedit::ArDefU(9, Czarny, Okno), k, true,
                    QStringLiteral("+"), TMojRedit::OTAnor, QString());
    EXPECT_TRUE(k[0].SzareTlo);
    EXPECT_FALSE(k[0].Cfont.JestPodkr());
    EXPECT_EQ(k[0].Cfont.Papier, QColor(0xC0, 0xC0, 0xC0));
    // "1" in drawn-table mode with grey lines: the rule is grey.
    e.ttInicKolumny(0, {300}, QString(), QStringLiteral("0011111"), TMojRedit::ArDefU(9, Czarny, Okno), k, false,
                    QString(), TMojRedit::OTAnor, QStringLiteral("1"));
    EXPECT_TRUE(k[0].Cfont.JestPodkr());
    EXPECT_TRUE(k[0].Cfont.JestGruby());
    EXPECT_EQ(k[0].Cfont.Kolor, QColor(0x80, 0x80, 0x80));
    // Boczek follows the lines string per column: its first two characters are 0, so neither of
    // k's two cells gets a side line.
    EXPECT_FALSE(k[0].Boczek);
    EXPECT_FALSE(k[1].Boczek);
    // Six columns "0011111": lines before columns 3 to 6 and one closing the row.
    std::vector<TcelkaTab> szesc(6);
    e.ttInicKolumny(0, {100}, QString(), QStringLiteral("0011111"), f, szesc, false, QString(), TMojRedit::OTAnor,
                    QString());
    for (int i = 0; i < 6; ++i) {
        // Only columns from index 2 have a side line, matching the '0' at positions 0 and 1;
        // RamkaP is set on all six.
        EXPECT_EQ(szesc[i].Boczek, i >= 2) << i;
        EXPECT_TRUE(szesc[i].RamkaP);
        EXPECT_EQ(szesc[i].PozycX, 100 * i) << "a column beyond the widths takes the previous one";
    }
}

TEST(MojRedit, ZaDuzoTabulatorowNieZmieniaDokumentu)
{
    TMojRedit e;
    e.CzyscEdytor();
    e.WierszLewo(QStringLiteral("przed"));
    const QByteArray przed = ZapiszRtf(*e.document());
    const Tfontek f = TMojRedit::ArDef(8, Czarny, Okno);
    QStringList teksty;
    for (int i = 0; i < 17; ++i)
        teksty << QStringLiteral("x");
    // Seventeen columns of width 100 from 0 exceed the stop limit: the row test shows two stops
    // per column, so this needs 34.
    EXPECT_EQ(KomunikatBledu([&] {
                  e.ttTabela(0, std::vector<int>(17, 100), QString(17, u'1'), QString(), f, {teksty.join(u';')},
                             false, QString(), TMojRedit::OTAnor, QString());
              }),
              QStringLiteral("Edytor - za duża liczba tabulatorów"));
    // The RTF is byte-for-byte as before, so the refused call left no partial row behind.
    EXPECT_EQ(ZapiszRtf(*e.document()), przed);
    // 16 such columns from 0 need exactly 32 stops and are written.
    e.ttTabela(0, std::vector<int>(16, 100), QString(16, u'1'), QString(), f, {teksty.mid(1).join(u';')}, false,
               QString(), TMojRedit::OTAnor, QString());
    QTextCursor k = e.textCursor();
    // After writing, the row is the block before the cursor, and CzytTabulacje reads the cursor's
    // block.
    k.movePosition(QTextCursor::PreviousBlock);
    e.setTextCursor(k);
    int ile = 0;
    TMojRedit::TTabyStop x{}, j{}, l{};
    e.CzytTabulacje(ile, x, j, l);
    EXPECT_EQ(ile, 32);
}

TEST(MojRedit, JednakoweSasiednieBiegiLaczaSie)
{
    TMojRedit e;
    e.CzyscEdytor();
    // Three columns and no lines string.
    e.ttTabela(100, {300, 300, 300}, QStringLiteral("000"), QString(), TMojRedit::ArDef(9, Czarny, Okno),
               {QStringLiteral("a;b;c")}, false, QString(), TMojRedit::OTAnor, QString());
    const QTextBlock b = e.document()->begin();
    const auto biegi = Biegi(b);
    // The leading tab is in the plain font of the same look: one run for the whole row.
    ASSERT_EQ(biegi.size(), 1u);
    EXPECT_EQ(biegi[0].tekst, QStringLiteral("\ta\tb\tc\t"));
    // With lines the grey bars part the row into runs, none two alike in a row.
    e.CzyscEdytor();
    e.ttTabela(100, {300, 300}, QStringLiteral("00"), QStringLiteral("111"), TMojRedit::ArDef(9, Czarny, Okno),
               {QStringLiteral("a;b")}, false, QString(), TMojRedit::OTAnor, QString());
    std::vector<QString> teksty;
    for (const Bieg& b : Biegi(e.document()->begin()))
        teksty.push_back(b.tekst);
    // The leading tab, then bar, cell, bar, cell, closing bar.
    EXPECT_EQ(teksty, (std::vector<QString>{QStringLiteral("\t"), QStringLiteral(" "), QStringLiteral("\ta\t"),
                                            QStringLiteral(" "), QStringLiteral("\tb\t"), QStringLiteral(" ")}));

    // The working table mode leaves the lines out; the old table style draws them with "|".
    const auto wiersz = [&] {
        e.CzyscEdytor();
        e.ttTabela(100, {300, 300}, QStringLiteral("00"), QStringLiteral("111"), TMojRedit::ArDefU(9, Czarny, Okno),
                   {QStringLiteral("a;b")}, false, QString(), TMojRedit::OTAnor, QString());
        return e.document()->begin().text();
    };
    // With the working table mode the bars disappear, the closing one too, leaving two adjacent
    // tabs where each bar stood between cells.
    TwyborEdytora wybor;
    wybor.TrybTabelRoboczych = true;
    e.UzyjWyborow(wybor);
    EXPECT_EQ(wiersz(), QStringLiteral("\t\ta\t\tb\t"));
    wybor.TrybTabelRoboczych = false;
    // TabeleRTFwers1 is a global setting, so it is switched back right after; EXPECT rather than
    // ASSERT lets that reset run even when the check fails.
    UstawieniaEdytora().TabeleRTFwers1 = true;
    EXPECT_EQ(wiersz(), QStringLiteral("\t|\ta\t|\tb\t|"));
    UstawieniaEdytora().TabeleRTFwers1 = false;
}

TEST(MojRedit, OperacjeProste)
{
    TMojRedit e;
    e.CzyscEdytor();
    e.UstawAkpExt(10, 20, 3);
    int g = 0, d = 0, i = 0;
    e.WydajAkpExt(g, d, i);
    EXPECT_EQ(std::tuple(g, d, i), std::tuple(10, 20, 3));
    // Each value is held to its own range: 5000 reads back as 999, −3 as 0 and 9 as 4.
    e.UstawAkpExt(5000, -3, 9);
    e.WydajAkpExt(g, d, i);
    EXPECT_EQ(std::tuple(g, d, i), std::tuple(999, 0, 4));
    // 7 reads back as 4 and −20 as 0, while 150 and 30 pass unchanged.
    e.UstawAkapit(7, true, 150, -20, 30);
    int j = 0, l1 = 0, l2 = 0, p = 0;
    bool pk = false;
    e.WydajAkapit(j, pk, l1, l2, p);
    EXPECT_EQ(std::tuple(j, pk, l1, l2, p), std::tuple(4, true, 150, 0, 30));

    // Member-function pointers let one loop apply the three zoom operations from a set starting
    // zoom; ZoomPlus at 150 goes back to 100 rather than up.
    struct Zoom { int od; void (TMojRedit::*op)(); int wynik; };
    for (const Zoom& z : {Zoom{150, &TMojRedit::ZoomPetla, 100}, Zoom{100, &TMojRedit::ZoomPetla, 150},
                          Zoom{200, &TMojRedit::ZoomPetla, 75}, Zoom{100, &TMojRedit::ZoomPlus, 150},
                          Zoom{150, &TMojRedit::ZoomPlus, 100}, Zoom{100, &TMojRedit::ZoomMinus, 75}}) {
        e.ZmianaZoom(z.od);
        (e.*z.op)();
        EXPECT_EQ(e.Zoom(), z.wynik) << z.od;
    }
    // ZmianaZoom keeps the zoom between 25 and 300; the final 100 restores that zoom for what
    // follows.
    e.ZmianaZoom(500);
    EXPECT_EQ(e.Zoom(), 300);
    e.ZmianaZoom(5);
    EXPECT_EQ(e.Zoom(), 25);
    e.ZmianaZoom(100);

    QComboBox nazwa, rozmiar;
    e.PrzypiszElementy(&nazwa, &rozmiar, nullptr);
    // "abc" gives size 6, an empty or negative entry gives 1, and a valid 14 is taken as is.
    for (const auto& [tekst, pt] : {std::pair{QStringLiteral("abc"), 6}, std::pair{QString(), 1},
                                    std::pair{QStringLiteral("-4"), 1}, std::pair{QStringLiteral("14"), 14}}) {
        rozmiar.setEditText(tekst);
        e.ComboFontRozmiar_Change();
        EXPECT_EQ(e.WydajFontek().Rozmiar, pt) << tekst.toStdString();
    }
    e.ZwolnijElementy();

    // The file kind from the filter and the descriptions, split in step.
    struct Rodzaj { QString plik; int nr; QString opis; };
    // DajOpisPliku returns the full path and the name after "/d/" (mid(3)). It gives kind 1 for
    // the upper-case .RTF, kind 2 for .txt, and kind 3 with no description for .doc.
    for (const Rodzaj& r : {Rodzaj{QStringLiteral("/d/x.RTF"), 1, QStringLiteral("  -   tekst formatowany (Rich Text Format)")},
                            Rodzaj{QStringLiteral("/d/x.txt"), 2, QStringLiteral("  -   tekst niesformatowany")},
                            Rodzaj{QStringLiteral("/d/x.doc"), 3, QString()}}) {
        e.FsciezkaPliku = r.plik;
        QString sc, pl, ext, opis;
        int nr = 0;
        e.DajOpisPliku(sc, pl, ext, opis, nr);
        EXPECT_EQ(std::tuple(sc, pl, nr, opis), std::tuple(r.plik, r.plik.mid(3), r.nr, r.opis));
    }

    // Status: position, the modified flag and overwrite mode on the status bar's fields.
    QStatusBar pasek;
    QLabel p1, p2, p3;
    pasek.addWidget(&p1);
    pasek.addWidget(&p2);
    pasek.addWidget(&p3);
    // The three labels are the status bar's fields in the order they were added.
    e.PrzypiszElementy(nullptr, nullptr, &pasek);
    e.CzyscEdytor();
    e.WierszLewo(QStringLiteral("abc"));
    e.insertPlainText(QStringLiteral("de"));
    // Sent straight to the editor, without showing it, to switch it to overwrite mode.
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(&e, &insert);
    e.PokazujStan();
    EXPECT_EQ(p1.text(), QStringLiteral("Wiersz:   2   Kolumna:   3"));
    EXPECT_EQ(p2.text(), QStringLiteral("Zmodyfikowano"));
    EXPECT_EQ(p3.text(), QStringLiteral("Nadpisywanie  ( Ins )"));
    EXPECT_TRUE(e.FzmianyGlobal);
    e.ZwolnijElementy();

    // Background equal to the control's colour is automatic.
    e.PiszKolorTla(QColor(255, 255, 0));
    EXPECT_EQ(e.CzytKolorTla(), QColor(255, 255, 0));
    // Writing Okno as the background must leave no highlight in the RTF, unlike the yellow just
    // before.
    e.PiszKolorTla(Okno);
    EXPECT_EQ(e.CzytKolorTla(), Okno);
    EXPECT_FALSE(ZapiszRtf(*e.document()).contains("\\highlight"));
}

TEST(MojRedit, DopisujeWMiejsceZaznaczeniaIPrzywracaBlokade)
{
    TMojRedit e;
    e.CzyscEdytor();
    e.WierszLewo(QStringLiteral("Nagłówek"));
    QByteArray rtf(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\b Dopisane\par druga})");
    QBuffer bufor(&rtf);
    bufor.open(QIODevice::ReadOnly);
    bufor.seek(5); // read from the start all the same
    e.DopiszZeStrumienia(bufor, true);
    // The appended RTF begins after an empty line below the existing header, and its \par splits
    // it into two lines.
    EXPECT_EQ(e.toPlainText(), QStringLiteral("Nagłówek\n\nDopisane\ndruga"));
    // The blocker is back to its state before the call, which was off.
    EXPECT_FALSE(e.FblokujGlobal);
    // The blocker is restored also after an error.
    e.BlokujGlobal(true);
    // A buffer never opened makes the append fail with the message below.
    QBuffer zamkniety;
    EXPECT_EQ(KomunikatBledu([&] { e.DopiszZeStrumienia(zamkniety, false); }),
              QStringLiteral("RTF \"ReDopiszZeStrumienia\" -  Błąd przy dopisywaniu tekstu"));
    EXPECT_TRUE(e.FblokujGlobal);
    e.BlokujGlobal(false);
    e.DopiszZlisty({QStringLiteral("{\\rtf1 z listy}")}, false);
    // This append continues the last line instead of starting a new one.
    EXPECT_TRUE(e.toPlainText().endsWith(QStringLiteral("drugaz listy")));
}

TEST(MojRedit, PytaniaOZapisIZapisPoRodzaju)
{
    QTemporaryDir dir;
    TMojRedit e;
    std::vector<std::pair<QString, int>> pytania;
    std::deque<int> odpowiedzi;
    // Records each prompt's text and type and answers from the queue, giving 1 once the queue is
    // empty, so an unscripted prompt never blocks the test.
    e.XmonitNaEkran = [&](const QString& t, int typ, int& nr) {
        pytania.emplace_back(t, typ);
        nr = odpowiedzi.empty() ? 1 : odpowiedzi.front();
        if (!odpowiedzi.empty())
            odpowiedzi.pop_front();
    };
    e.NowyDokument();
    e.WierszLewo(QStringLiteral("Treść"));
    EXPECT_TRUE(e.document()->isModified());
    // The working document is not saved under its own name.
    EXPECT_FALSE(e.ZapisanoPlik());
    EXPECT_FALSE(QFile::exists(QStringLiteral("Dokument_roboczy.rtf")));
    // Answer 3 makes KoniecznyZapis throw EPrzerwanie, 1 makes it return true and 2 false; the
    // prompt's type is 3.
    odpowiedzi = {3};
    EXPECT_THROW(e.KoniecznyZapis(), EPrzerwanie);
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0], std::pair(QStringLiteral("Czy zapisać zmiany do Dokument_roboczy.rtf ?"), 3));
    odpowiedzi = {1};
    EXPECT_TRUE(e.KoniecznyZapis());
    odpowiedzi = {2};
    EXPECT_FALSE(e.KoniecznyZapis());
    e.FedycjaGlobal = true;
    // With FedycjaGlobal set the result is false, although an unscripted prompt would have
    // answered 1.
    EXPECT_FALSE(e.KoniecznyZapis());
    e.FedycjaGlobal = false;

    // RTF saves without a question; plain text asks, and Cancel writes nothing.
    pytania.clear();
    const QString rtf = dir.filePath(QStringLiteral("a.rtf"));
    e.ZapiszPlikJako(rtf);
    EXPECT_TRUE(pytania.empty());
    EXPECT_TRUE(JestRtf(Czytaj(rtf)));
    // The saved file carries no read or write permission for group or others.
    EXPECT_EQ(QFile::permissions(rtf) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(e.FsciezkaPliku, rtf);
    EXPECT_FALSE(e.document()->isModified());
    const QString txt = dir.filePath(QStringLiteral("a.txt"));
    // Answer 2 to the format-loss prompt, of type 2, aborts the save with EPrzerwanie.
    odpowiedzi = {2};
    EXPECT_THROW(e.ZapiszPlikJako(txt), EPrzerwanie);
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0].second, 2);
    EXPECT_TRUE(pytania[0].first.startsWith(QStringLiteral("Dokument utraci format")));
    EXPECT_FALSE(QFile::exists(txt));

    // Plain text: Windows-1250 while every character fits, else UTF-8 with its mark.
    e.setPlainText(QStringLiteral("Zażółć"));
    e.ZapiszPlikJako(txt);
    // The exact bytes are compared, so the line ending written after the text is part of the
    // expectation.
    EXPECT_EQ(Czytaj(txt), QByteArray("Za\xbf\xf3\xb3\xe6\r\n"));
    e.setPlainText(QStringLiteral("Zażółć €Ωñ 😀"));
    e.ZapiszPlikJako(txt);
    // The mark must come first, before the text.
    EXPECT_TRUE(Czytaj(txt).startsWith("\xef\xbb\xbfZa\xc5\xbc"));
    // Reading the UTF-8 file back restores every character, the emoji included.
    e.OdczytPliku(txt);
    EXPECT_EQ(e.toPlainText(), QStringLiteral("Zażółć €Ωñ 😀"));
    e.OdczytPliku(rtf);
    // The RTF saved earlier held the single line "Treść", read back with its line end.
    EXPECT_EQ(e.toPlainText(), QStringLiteral("Treść\n"));
}

TEST(MojRedit, JedenKatalogPorownujeSciezkiKanoniczne)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Dane"));
    QDir(dir.path()).mkdir(QStringLiteral("Inne"));
    const QString dane = dir.filePath(QStringLiteral("Dane"));
    QFile x(dir.filePath(QStringLiteral("Inne/x.rtf")));
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("obcy");
    x.close();
    // link.rtf points at the file in Inne and podfolder at Inne itself, so both resolve outside
    // Dane.
    QFile::link(x.fileName(), dane + QStringLiteral("/link.rtf"));
    QFile::link(dir.filePath(QStringLiteral("Inne")), dane + QStringLiteral("/podfolder"));
    TMojRedit e;
    int monity = 0;
    e.XmonitNaEkran = [&](const QString& t, int typ, int&) {
        EXPECT_EQ(t, QStringLiteral("Nie można zmienić katalogu roboczego !"));
        EXPECT_EQ(typ, 1);
        ++monity;
    };
    e.FjedenKatalog = true;
    e.FdozwolonyKat = dane;
    e.WierszLewo(QStringLiteral("x"));
    e.ZapiszPlikJako(dane + QStringLiteral("/dobry.rtf"));
    // "Dane/../Dane" resolves into Dane and is accepted.
    e.ZapiszPlikJako(dir.filePath(QStringLiteral("Dane/../Dane/tez.rtf")));
    const QStringList zle = {dir.filePath(QStringLiteral("Dane/../Inne/a.rtf")), dane + QStringLiteral("/link.rtf"),
                             dane + QStringLiteral("/podfolder/b.rtf"), dir.filePath(QStringLiteral("dane/c.rtf"))};
    for (const QString& zly : zle)
        EXPECT_THROW(e.ZapiszPlikJako(zly), EPrzerwanie) << zly.toStdString();
    // Every refusal raises one type-1 prompt and throws EPrzerwanie, so four paths give four
    // prompts.
    EXPECT_EQ(monity, 4);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Inne/a.rtf"))));
    // x.rtf still holds "obcy", so the refused save did not write through the link.
    EXPECT_EQ(Czytaj(x.fileName()), QByteArray("obcy"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Inne/b.rtf"))));
}

// The rules of a drawn table: an underlined tab draws across its whole gap,
// and the 2 pt grey blank gives a bar as tall as the row.
TEST(MojRedit, RegulaTabeliRysujeKreskePodTabulatoremISzaraBelke)
{
    TMojRedit e;
    e.CzyscEdytor();
    e.ttTabela(0, {400, 400}, QStringLiteral("00"), QStringLiteral("011"), TMojRedit::ArDefU(12, Czarny, Okno),
               {QStringLiteral("A;B")}, false, QString(), TMojRedit::OTAnor, QString());
    // On the screen's resolution and on a printer page's (600 dpi).
    for (int dpi : {0, 600}) {
        SCOPED_TRACE(dpi);
        // The clone is laid out and painted, so the editor's own document and layout stay
        // untouched.
        std::unique_ptr<QTextDocument> d(e.document()->clone());
        QImage urzadzenie(1, 1, QImage::Format_RGB32);
        // For the printer pass every document coordinate is multiplied by 600 / DpiDokumentu();
        // the screen pass uses 1.
        const double skala = dpi ? dpi / static_cast<double>(DpiDokumentu()) : 1.0;
        if (dpi) {
            // Dots per metre from dpi: 600 / 0.0254 ≈ 23622.
            urzadzenie.setDotsPerMeterX(qRound(dpi / 0.0254));
            urzadzenie.setDotsPerMeterY(qRound(dpi / 0.0254));
            d->documentLayout()->setPaintDevice(&urzadzenie);
        }
        d->setTextWidth(2000 * skala);
        // The image takes the laid-out size rounded up, so no part of the row is cut off.
        QImage obraz(qCeil(d->size().width()), qCeil(d->size().height()), QImage::Format_RGB32);
        if (dpi) {
            obraz.setDotsPerMeterX(urzadzenie.dotsPerMeterX());
            obraz.setDotsPerMeterY(urzadzenie.dotsPerMeterY());
        }
        obraz.fill(Qt::white);
        {
            QPainter p(&obraz);
            d->drawContents(&p);
        }
        // Saved for visual review; the test does not check whether the save succeeded.
        obraz.save(QCoreApplication::applicationDirPath() + QStringLiteral("/wiersz_tabeli_%1.png").arg(dpi));
        const QTextLayout* uklad = d->begin().layout();
        ASSERT_NE(uklad, nullptr);
        const QTextLine linia = uklad->lineAt(0);
        // Line coordinates are the block's; the block sits inside the document margin.
        const QPointF o = uklad->position();
        // The pixel rows of the first line in image coordinates; dol is its last row, hence the
        // −1.
        const int gora = qRound(o.y() + linia.y()), dol = qRound(o.y() + linia.y() + linia.height()) - 1;
        // Grey ink, antialiased edges included.
        const auto szary = [&](int x, int y) {
            const QRgb c = obraz.pixel(x, y);
            // Equal channels below 0xE0 count as grey, which keeps pale antialiasing near white
            // out.
            return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) < 0xE0;
        };
        // The rule is checked from 2 pixels after "A" to 2 pixels before the first column's end at
        // 400 in scaled document units, keeping clear of glyph and bar edges.
        const int odX = qRound(o.x() + linia.cursorToX(1)) + 2; // after "A"
        const int doX = qRound(o.x() + TMojRedit::Mm10NaDokument(400) * skala) - 2;
        int zRegula = 0;
        for (int x = odX; x < doX; ++x) {
            bool jest = false;
            // A pixel column counts when any pixel within the line's height is grey.
            for (int y = gora; y <= dol; ++y)
                jest = jest || szary(x, y);
            zRegula += jest;
        }
        EXPECT_EQ(zRegula, doX - odX) << "the rule runs across the whole gap";
        // The bar at the second column's left edge: grey from the top of the row to its bottom.
        const int xBelki = qRound(o.x() + linia.cursorToX(d->begin().text().indexOf(u' ')));
        int szareWPionie = 0;
        for (int y = gora; y <= dol; ++y)
            szareWPionie += szary(xBelki - 1, y) || szary(xBelki, y) || szary(xBelki + 1, y);
        EXPECT_EQ(szareWPionie, dol - gora + 1) << "bar at x " << xBelki;
    }
}

// The editor with a composed report, grabbed for review.
TEST(MojRedit, ObrazEdytoraZRaportem)
{
    TMojRedit e;
    e.resize(900, 700);
    ZlozRaport(e);
    // StartEdycji comes before show, and processEvents lets layout and painting finish before the
    // grab.
    e.StartEdycji();
    e.show();
    QCoreApplication::processEvents();
    const QImage o = e.grab().toImage();
    EXPECT_TRUE(o.save(QCoreApplication::applicationDirPath() + QStringLiteral("/edytor_raport.png")));
    // The second image is taken at zoom 150 after events are processed again.
    e.ZmianaZoom(150);
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.grab().toImage().save(QCoreApplication::applicationDirPath() + QStringLiteral("/edytor_raport_150.png")));
}
