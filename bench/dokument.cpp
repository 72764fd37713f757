// The document builder under a long report: 10 000 rows of a six-column ruled
// table written with the global blocker on, the document saved as RTF and the
// RTF read back into an editor.
#include "dialogs/MojRichEdit.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/StronyKodowe.h"

#include "MedianaBiegu.h"

#include <QApplication>
#include <QHash>
#include <QTextFragment>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

constexpr int kWierszy = 10'000;
const std::vector<int> kSzer{100, 450, 250, 250, 250, 250};

QString TrescWiersza(int i) { return QStringLiteral("%1;Nazwisko%1 Imię;4 300,00;3 120,55;250,00;589,61").arg(i + 1); }

void Zloz(TMojRedit& e)
{
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    for (int i = 0; i < kWierszy; ++i)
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

Twyglad Wyglad(const QTextCharFormat& f)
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
QTextCharFormat FormatPodlogi(const QString& rodzina, int punkty, bool podkr, const QColor& kolor, const QColor& tlo)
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
void ZlozPodloge(QTextEdit& e, TMojRedit& miernik)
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
    for (int i = 0; i < kWierszy; ++i) {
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
QString TekstKomorek(const QTextDocument& d)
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
QString RoznicaBlokow(const QTextDocument& a, const QTextDocument& b)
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

// The table build beside its floor, alternating rounds, the cells checked equal.
void BM_PiszTabele(benchmark::State& stan)
{
    TrundyBiegu rundy;
    TMojRedit miernik;
    int bloki = 0;
    for (auto _ : stan) {
        TMojRedit e;
        double t0 = CzasWatkuMs();
        Zloz(e);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        QTextEdit d;
        t0 = CzasWatkuMs();
        ZlozPodloge(d, miernik);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        if (TekstKomorek(*e.document()) != TekstKomorek(*d.document())) {
            const QString a = TekstKomorek(*e.document()), b = TekstKomorek(*d.document());
            qsizetype i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i])
                ++i;
            std::fprintf(stderr, "Podłoga tabeli: komórki inne niż w dokumencie (od znaku %lld: \"%s\" / \"%s\")\n",
                         static_cast<long long>(i), qPrintable(a.mid(i, 40)), qPrintable(b.mid(i, 40)));
            std::abort();
        }
        const QString roznica = RoznicaBlokow(*e.document(), *d.document());
        if (!roznica.isEmpty()) {
            std::fprintf(stderr, "Podłoga tabeli: %s\n", qPrintable(roznica));
            std::abort();
        }
        bloki = e.document()->blockCount();
    }
    rundy.Raportuj(stan);
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("tabela: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %zu kolumn, %d bloków, %zu rund)\n", s,
                p, p > 0 ? s / p : 0, kWierszy, kSzer.size(), bloki, rundy.praca.size());
}
BENCHMARK(BM_PiszTabele)->Unit(benchmark::kMillisecond)->Iterations(5);

// --- RTF ---------------------------------------------------------------------------
// The floor of the RTF save: the same blocks and fragments walked and the
// same bytes appended to byte arrays reserved once: per block its paragraph
// (alignment, indents, spacing, line height, stops, bullet), per run its
// characters when they differ from the run before (a run's spelling kept per
// format of the document, as a format is the same each time it comes), its
// text escaped by the same rules (line ends, tabs, the three marks, page-1250
// bytes, other characters as \uN); then the font and colour tables the runs
// named, and the body after them.
class TpisarzPodlogi {
public:
    explicit TpisarzPodlogi(const QTextDocument& d) : dok(d)
    {
        // Page 1250's bytes back from their characters: the page's own
        // table, a byte that decodes to no character of its own left out.
        QByteArray bajty(128, '\0');
        for (int i = 0; i < 128; ++i)
            bajty[i] = static_cast<char>(128 + i);
        const QString znaki = DekodujZeStrony(bajty, KodStrony_1250);
        for (int i = 0; i < 128 && i < znaki.size(); ++i) {
            const char16_t u = znaki.at(i).unicode();
            if (u >= 128 && u != 0xFFFD && !strona.contains(u))
                strona.insert(u, static_cast<unsigned char>(128 + i));
        }
    }

    QByteArray Pisz()
    {
        QByteArray cialo;
        cialo.reserve(dok.characterCount() * 2 + dok.blockCount() * 160);
        QString tekst;
        for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
            if (b != dok.begin())
                cialo.append("\\par\r\n");
            Akapit(cialo, b);
            int poprz = -1;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (!fr.isValid())
                    continue;
                const int f = fr.charFormatIndex();
                if (poprz < 0 || !(Opis(f).opis == Opis(poprz).opis))
                    cialo.append(Opis(f).rtf);
                poprz = f;
                tekst = fr.text();
                Tekst(cialo, tekst);
            }
            if (poprz < 0)
                cialo.append(Opis(b.charFormatIndex()).rtf);
        }
        QByteArray w;
        w.reserve(cialo.size() + 256 + 64 * (czcionki.size() + kolory.size()));
        w.append("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl");
        for (qsizetype i = 0; i < czcionki.size(); ++i) {
            w.append("{\\f");
            Liczba(w, static_cast<int>(i));
            w.append("\\fnil\\fcharset238 ");
            Tekst(w, czcionki[i]);
            w.append(";}");
        }
        w.append("}\r\n{\\colortbl ;");
        for (QRgb k : kolory) {
            w.append("\\red");
            Liczba(w, qRed(k));
            w.append("\\green");
            Liczba(w, qGreen(k));
            w.append("\\blue");
            Liczba(w, qBlue(k));
            w.append(';');
        }
        w.append("}\r\n\\viewkind4\\uc1\r\n");
        w.append(cialo);
        w.append("\r\n}\r\n");
        return w;
    }

private:
    struct Topis {
        bool jest = false;
        QByteArray rtf;
        std::tuple<QString, int, bool, bool, bool, bool, bool, int, QRgb, bool, QRgb, bool> opis;
    };
    const QTextDocument& dok;
    QHash<char16_t, unsigned char> strona;
    QStringList czcionki;
    std::vector<QRgb> kolory;
    std::vector<Topis> opisy; // by the document's format index

    static void Liczba(QByteArray& w, long long n)
    {
        char t[24];
        const int d = std::snprintf(t, sizeof t, "%lld", n);
        w.append(t, d);
    }
    int NrKoloru(const QColor& c)
    {
        const QRgb v = c.rgb() & 0xFFFFFF;
        for (size_t i = 0; i < kolory.size(); ++i)
            if (kolory[i] == v)
                return static_cast<int>(i) + 1;
        kolory.push_back(v);
        return static_cast<int>(kolory.size());
    }
    static QString Rodzina(const QString& n)
    {
        QString w;
        for (const QChar c : n)
            if (c.unicode() >= 0x20 && c != u';')
                w += c;
        return w.trimmed().left(256);
    }

    const Topis& Opis(int indeks)
    {
        if (indeks >= static_cast<int>(opisy.size()))
            opisy.resize(static_cast<size_t>(indeks) + 1);
        Topis& o = opisy[static_cast<size_t>(indeks)];
        if (o.jest)
            return o;
        o.jest = true;
        const QTextCharFormat f = dok.allFormats().at(indeks).toCharFormat();
        QString rodzina;
        if (f.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList l = f.fontFamilies().toStringList();
            if (!l.isEmpty())
                rodzina = Rodzina(l.first());
        }
        if (rodzina.isEmpty() && f.hasProperty(QTextFormat::FontFamily))
            rodzina = Rodzina(f.stringProperty(QTextFormat::FontFamily));
        if (rodzina.isEmpty())
            rodzina = Rodzina(dok.defaultFont().family());
        double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : dok.defaultFont().pointSizeF();
        if (pt <= 0)
            pt = 12;
        const int polpunkty = qMax(2, static_cast<int>(std::lround(pt * 2)));
        const bool kolor = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush;
        const bool tlo = f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush;
        const int pion = f.verticalAlignment() == QTextCharFormat::AlignSubScript     ? 1
                         : f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 2
                                                                                      : 0;
        o.opis = {rodzina, polpunkty, f.fontWeight() >= QFont::DemiBold, f.fontItalic(), f.fontUnderline(),
                  f.fontStrikeOut(), f.fontCapitalization() == QFont::AllUppercase, pion,
                  kolor ? f.foreground().color().rgb() : 0, kolor, tlo ? f.background().color().rgb() : 0, tlo};
        qsizetype nr = czcionki.indexOf(rodzina);
        if (nr < 0) {
            czcionki.append(rodzina);
            nr = czcionki.size() - 1;
        }
        o.rtf = "\\plain\\f";
        Liczba(o.rtf, nr);
        o.rtf.append("\\fs");
        Liczba(o.rtf, polpunkty);
        if (std::get<2>(o.opis)) o.rtf.append("\\b");
        if (std::get<3>(o.opis)) o.rtf.append("\\i");
        if (std::get<4>(o.opis)) o.rtf.append("\\ul");
        if (std::get<5>(o.opis)) o.rtf.append("\\strike");
        if (std::get<6>(o.opis)) o.rtf.append("\\caps");
        if (pion == 1) o.rtf.append("\\sub");
        if (pion == 2) o.rtf.append("\\super");
        if (kolor) {
            o.rtf.append("\\cf");
            Liczba(o.rtf, NrKoloru(f.foreground().color()));
        }
        if (tlo) {
            o.rtf.append("\\highlight");
            Liczba(o.rtf, NrKoloru(f.background().color()));
        }
        o.rtf.append(' ');
        return o;
    }

    void Dlugosc(QByteArray& w, const char* slowo, double v)
    {
        const int t = DokumentNaTwipy(v);
        if (t != 0) {
            w.append(slowo);
            Liczba(w, t);
        }
    }

    void Akapit(QByteArray& w, const QTextBlock& b)
    {
        const QTextBlockFormat f = b.blockFormat();
        w.append("\\pard");
        const Qt::Alignment al = f.alignment() & Qt::AlignHorizontal_Mask;
        w.append(al & Qt::AlignJustify                           ? "\\qj"
                 : al & Qt::AlignHCenter                         ? "\\qc"
                 : al & (Qt::AlignRight | Qt::AlignTrailing)     ? "\\qr"
                                                                 : "\\ql");
        Dlugosc(w, "\\li", f.leftMargin());
        Dlugosc(w, "\\ri", f.rightMargin());
        Dlugosc(w, "\\fi", f.textIndent());
        Dlugosc(w, "\\sb", f.topMargin());
        Dlugosc(w, "\\sa", f.bottomMargin());
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            w.append("\\sl");
            Liczba(w, std::lround(f.lineHeight() * 240.0 / 100.0));
            w.append("\\slmult1");
            break;
        case QTextBlockFormat::FixedHeight:
            w.append("\\sl-");
            Liczba(w, DokumentNaTwipy(f.lineHeight()));
            w.append("\\slmult0");
            break;
        case QTextBlockFormat::MinimumHeight:
            w.append("\\sl");
            Liczba(w, DokumentNaTwipy(f.lineHeight()));
            w.append("\\slmult0");
            break;
        default:
            break;
        }
        for (const QTextOption::Tab& t : f.tabPositions()) {
            if (t.type == QTextOption::RightTab)
                w.append("\\tqr");
            else if (t.type == QTextOption::CenterTab)
                w.append("\\tqc");
            w.append("\\tx");
            Liczba(w, DokumentNaTwipy(t.position));
        }
        if (b.textList())
            w.append("{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}");
    }

    void Tekst(QByteArray& w, const QString& t)
    {
        static const char hex[] = "0123456789abcdef";
        const qsizetype n = t.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = t.at(i).unicode();
            if (u < 128) {
                if (u == u'\r' || u == u'\n') {
                    if (u == u'\r' && i + 1 < n && t.at(i + 1) == u'\n')
                        ++i;
                    w.append("\\line ");
                } else if (u == u'\t') {
                    w.append("\\tab ");
                } else {
                    if (u == u'\\' || u == u'{' || u == u'}')
                        w.append('\\');
                    w.append(static_cast<char>(u));
                }
            } else if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
                w.append("\\line ");
            } else if (u == QChar::ObjectReplacementCharacter) {
                continue;
            } else if (const auto it = strona.constFind(u); it != strona.constEnd()) {
                const char e[4] = {'\\', '\'', hex[*it >> 4], hex[*it & 15]};
                w.append(e, 4);
            } else {
                w.append("\\uc1\\u");
                Liczba(w, static_cast<int16_t>(u));
                w.append('*');
            }
        }
    }
};

void BM_ZapiszRtf(benchmark::State& stan)
{
    TMojRedit e;
    Zloz(e);
    TrundyBiegu rundy;
    qsizetype bajtow = 0;
    for (auto _ : stan) {
        double t0 = CzasWatkuMs();
        const QByteArray kodek = ZapiszRtf(*e.document());
        rundy.praca.push_back(CzasWatkuMs() - t0);
        t0 = CzasWatkuMs();
        const QByteArray podloga = TpisarzPodlogi(*e.document()).Pisz();
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        if (kodek != podloga) {
            qsizetype i = 0;
            while (i < kodek.size() && i < podloga.size() && kodek[i] == podloga[i])
                ++i;
            std::fprintf(stderr, "Podłoga zapisu RTF: bajty inne od %lld: \"%s\" / \"%s\"\n", static_cast<long long>(i),
                         kodek.mid(i, 60).constData(), podloga.mid(i, 60).constData());
            std::abort();
        }
        bajtow = kodek.size();
    }
    rundy.Raportuj(stan);
    stan.counters["bajtow"] = static_cast<double>(bajtow);
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("zapis RTF: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %d bloków, %lld bajtów, %zu rund)\n", s,
                p, p > 0 ? s / p : 0, kWierszy, e.document()->blockCount(), static_cast<long long>(bajtow),
                rundy.praca.size());
}
BENCHMARK(BM_ZapiszRtf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CzytajRtf(benchmark::State& stan)
{
    QByteArray rtf;
    {
        TMojRedit e;
        Zloz(e);
        rtf = ZapiszRtf(*e.document());
    }
    std::vector<double> czasy;
    for (auto _ : stan) {
        TMojRedit e;
        const double t0 = CzasWatkuMs();
        WczytajRtf(*e.document(), rtf);
        czasy.push_back(CzasWatkuMs() - t0);
        benchmark::DoNotOptimize(e.document()->blockCount());
    }
    const double s = MedianaMs(czasy);
    stan.counters["praca_cpu_ms"] = s;
    std::printf("odczyt RTF: %.1f ms, bez podłogi, %d wierszy, %lld bajtów RTF, %zu rund\n", s, kWierszy,
                static_cast<long long>(rtf.size()), czasy.size());
}
BENCHMARK(BM_CzytajRtf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
