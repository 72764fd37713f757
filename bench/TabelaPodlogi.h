#pragma once
// The builder's long ruled table of the document benchmarks (10 000 rows of
// six cells written with the global blocker on), its floor written by a plain
// QTextCursor as the same blocks, stops and runs, and the checks both are
// held to: the cell texts and the blocks' runs, formats and stops.
#include "dialogs/MojRichEdit.h"
#include "framework/core/Kolory.h"

#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <cmath>
#include <tuple>
#include <vector>

constexpr int kWierszyTabeli = 10'000;
inline const std::vector<int> kSzer{100, 450, 250, 250, 250, 250};

inline QString TrescWiersza(int i) { return QStringLiteral("%1;Nazwisko%1 Imię;4 300,00;3 120,55;250,00;589,61").arg(i + 1); }

inline void Zloz(TMojRedit& e)
{
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    for (int i = 0; i < kWierszyTabeli; ++i)
        e.ttTabela(100, kSzer, QStringLiteral("002222"), QStringLiteral("1111111"), f, {TrescWiersza(i)}, false,
                   QString(), TMojRedit::OTAmin, QString());
    e.BlokujGlobal(false);
}

// The visible format of a run: what a print or a save of it shows.
struct Twyglad {
    QString rodzina;
    double punkty = 0;
    bool gruby = false, kursywa = false, podkr = false, przekr = false;
    QRgb kolor = 0, tlo = 0;
    bool jestKolor = false, jestTlo = false;
    bool operator==(const Twyglad&) const = default;
};

inline Twyglad Wyglad(const QTextCharFormat& f)
{
    Twyglad w;
    const QStringList r = f.fontFamilies().toStringList();
    w.rodzina = r.isEmpty() ? QString() : r.first();
    w.punkty = f.fontPointSize();
    w.gruby = f.fontWeight() >= QFont::DemiBold;
    w.kursywa = f.fontItalic();
    w.podkr = f.fontUnderline();
    w.przekr = f.fontStrikeOut();
    w.jestKolor = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush;
    w.kolor = w.jestKolor ? f.foreground().color().rgb() : 0;
    w.jestTlo = f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush;
    w.tlo = w.jestTlo ? f.background().color().rgb() : 0;
    return w;
}

// A character format spelled as the builder spells a font: family, size,
// weight, slant, lines, colour and paper (the control's own paper is none).
inline QTextCharFormat FormatPodlogi(const QString& rodzina, int punkty, bool podkr, const QColor& kolor, const QColor& tlo)
{
    QTextCharFormat z;
    z.setFontFamilies(QStringList{rodzina});
    z.setFontPointSize(punkty);
    z.setFontWeight(QFont::Normal);
    z.setFontItalic(false);
    z.setFontUnderline(podkr);
    z.setFontStrikeOut(false);
    z.setForeground(kolor);
    if (tlo.rgb() == KolorSystemowyOkna().rgb())
        z.setBackground(QBrush());
    else
        z.setBackground(tlo);
    return z;
}

// The floor of the table build: the same rows written by a plain QTextCursor
// into a plain editor's document in one edit block, as blocks of runs apart by
// tab stops. Per row: each cell text fitted to its column by the builder's
// measure (tenths of a millimetre, 1.5 mm either side; left columns lose their
// end, right ones their start), its stops worked out (the table's left edge,
// each text's start, each column's end), the block's format with those stops
// set and the runs inserted with their formats (a plain tab; per column a thin
// grey rule, then tab, text and tab in the cell's grey underlined font; the
// closing rule), the block ended in the plain font.
inline void ZlozPodloge(QTextEdit& e, TMojRedit& miernik)
{
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    const QTextCharFormat plain = FormatPodlogi(f.nazwa, 9, false, KolorSystemowyTekstu(), KolorSystemowyOkna());
    const QTextCharFormat regula = FormatPodlogi(f.nazwa, 2, false, KolorSzary(), KolorSzary());
    const QTextCharFormat komorka = FormatPodlogi(f.nazwa, 9, true, KolorSzary(), KolorSystemowyOkna());
    Tfontek miara = f; // the cell font the builder measures with
    miara.Kolor = KolorSzary();
    constexpr int lewo = 100, odstep = 15;
    const int n = static_cast<int>(kSzer.size());
    QTextDocument* d = e.document();
    d->setUndoRedoEnabled(false);
    QTextCursor k(d);
    k.beginEditBlock();
    QTextBlockFormat akapit;
    akapit.setAlignment(Qt::AlignLeft);
    akapit.setLeftMargin(0);
    akapit.setTextIndent(0);
    akapit.setRightMargin(0);
    QList<QTextOption::Tab> taby;
    for (int i = 0; i < kWierszyTabeli; ++i) {
        const QStringList komorki = TrescWiersza(i).split(u';');
        taby.clear();
        taby.append(QTextOption::Tab(TMojRedit::Mm10NaDokument(lewo), QTextOption::LeftTab));
        QString teksty[8];
        int x = lewo;
        for (int c = 0; c < n; ++c) {
            const int szer = kSzer[static_cast<size_t>(c)];
            QString& t = teksty[c];
            t = c < komorki.size() ? komorki[c] : QString();
            int w = 0;
            while (!t.isEmpty()) {
                w = miernik.Ltekstu(t, miara);
                if (odstep + w + odstep < szer)
                    break;
                if (c < 2)
                    t.chop(1);
                else
                    t.remove(0, 1);
            }
            if (!t.isEmpty())
                taby.append(QTextOption::Tab(
                    TMojRedit::Mm10NaDokument(c < 2 ? x + odstep : x + szer - w - odstep), QTextOption::LeftTab));
            x += szer;
            taby.append(QTextOption::Tab(TMojRedit::Mm10NaDokument(x), QTextOption::LeftTab));
        }
        akapit.setTabPositions(taby);
        k.setBlockFormat(akapit);
        k.insertText(QStringLiteral("\t"), plain);
        for (int c = 0; c < n; ++c) {
            k.insertText(QStringLiteral(" "), regula);
            k.insertText(teksty[c].isEmpty() ? QStringLiteral("\t") : u'\t' + teksty[c] + u'\t', komorka);
        }
        k.insertText(QStringLiteral(" "), regula);
        k.insertBlock(akapit, plain);
    }
    k.endEditBlock();
}

// The cell texts of a document without the rules, stops and blanks around
// them (and so within them): the builder's and the floor's must be the same.
inline QString TekstKomorek(const QTextDocument& d)
{
    QString t;
    for (QChar c : d.toPlainText())
        if (c.isLetterOrNumber() || c == u',')
            t += c;
    return t;
}

// The blocks of a document as runs of text under one visible format (runs
// next to each other under the same look joined), with their stops: the
// builder's and the floor's must be the same. The first difference, or empty.
inline QString RoznicaBlokow(const QTextDocument& a, const QTextDocument& b)
{
    using Tbiegi = std::vector<std::pair<Twyglad, QString>>;
    const auto biegi = [](const QTextBlock& blok) {
        Tbiegi w;
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const Twyglad g = Wyglad(fr.charFormat());
            if (!w.empty() && w.back().first == g)
                w.back().second += fr.text();
            else
                w.emplace_back(g, fr.text());
        }
        return w;
    };
    if (a.blockCount() != b.blockCount())
        return QStringLiteral("bloków %1 / %2").arg(a.blockCount()).arg(b.blockCount());
    int nr = 0;
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next(), ++nr) {
        const QTextBlockFormat fx = x.blockFormat(), fy = y.blockFormat();
        QList<qreal> tx, ty;
        for (const QTextOption::Tab& t : fx.tabPositions())
            tx.append(t.position);
        for (const QTextOption::Tab& t : fy.tabPositions())
            ty.append(t.position);
        if (tx != ty || (fx.alignment() & Qt::AlignHorizontal_Mask) != (fy.alignment() & Qt::AlignHorizontal_Mask)
            || fx.leftMargin() != fy.leftMargin() || fx.rightMargin() != fy.rightMargin()
            || fx.textIndent() != fy.textIndent())
            return QStringLiteral("blok %1: inny akapit lub tabulatory").arg(nr);
        const Tbiegi bx = biegi(x), by = biegi(y);
        if (bx.size() != by.size())
            return QStringLiteral("blok %1: biegów %2 / %3").arg(nr).arg(bx.size()).arg(by.size());
        for (size_t i = 0; i < bx.size(); ++i) {
            if (bx[i].second != by[i].second)
                return QStringLiteral("blok %1, bieg %2: \"%3\" / \"%4\"").arg(nr).arg(i).arg(bx[i].second, by[i].second);
            if (!(bx[i].first == by[i].first)) {
                const Twyglad &g = bx[i].first, &h = by[i].first;
                return QStringLiteral("blok %1, bieg %2: format %3 %4 %5 %6 %7 %8 / %9 %10 %11 %12 %13 %14")
                    .arg(nr).arg(i)
                    .arg(g.rodzina).arg(g.punkty).arg(g.podkr).arg(g.kolor, 0, 16).arg(g.jestTlo).arg(g.tlo, 0, 16)
                    .arg(h.rodzina).arg(h.punkty).arg(h.podkr).arg(h.kolor, 0, 16).arg(h.jestTlo).arg(h.tlo, 0, 16);
            }
        }
    }
    return QString();
}
