// The document builder under a long report: 10 000 rows of a six-column ruled
// table written with the global blocker on, the document saved as RTF and the
// RTF read back into an editor. Beside each its same-run floor (a plain
// cursor loop, a plain writer, a plain reader), checked equal to the path.
#include "dialogs/MojRichEdit.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/StronyKodowe.h"

#include "MedianaBiegu.h"
#include "TabelaPodlogi.h"

#include <QApplication>
#include <QHash>
#include <QTextFragment>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

// The table build beside its floor, alternating rounds, the cells checked equal.
void BM_PiszTabele(benchmark::State& stan)
{
    // rundy keeps one time per round for each side, praca for the path under test and podloga for
    // its floor, and the medians of both are reported once the loop ends.
    TrundyBiegu rundy;
    // miernik is built once, outside the loop, and handed to every floor build, so each round
    // reuses the same one instead of making a new one.
    TMojRedit miernik;
    int bloki = 0;
    for (auto _ : stan) {
        // A new editor and a new plain editor each round, so every build starts from an empty
        // document. Creating them falls outside the timed spans.
        TMojRedit e;
        double t0 = CzasWatkuMs();
        Zloz(e);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        QTextEdit d;
        t0 = CzasWatkuMs();
        ZlozPodloge(d, miernik);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        // The cell texts are compared first. On a mismatch the first differing index is found, and
        // 40 characters from there are printed on each side before aborting. For example, "abc"
        // against "abd" stops at i = 2.
        if (TekstKomorek(*e.document()) != TekstKomorek(*d.document())) {
            const QString a = TekstKomorek(*e.document()), b = TekstKomorek(*d.document());
            qsizetype i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i])
                ++i;
            std::fprintf(stderr, "Podłoga tabeli: komórki inne niż w dokumencie (od znaku %lld: \"%s\" / \"%s\")\n",
                         static_cast<long long>(i), qPrintable(a.mid(i, 40)), qPrintable(b.mid(i, 40)));
            std::abort();
        }
        // An empty result is taken to mean the blocks agree. Any other text is printed and the run
        // aborts.
        const QString roznica = RoznicaBlokow(*e.document(), *d.document());
        if (!roznica.isEmpty()) {
            std::fprintf(stderr, "Podłoga tabeli: %s\n", qPrintable(roznica));
            std::abort();
        }
        // Only the last round's block count is kept, and it is used only in the printed line.
        bloki = e.document()->blockCount();
    }
    rundy.Raportuj(stan);
    // krotność is the path's median divided by the floor's median. For example, 30 ms against 20
    // ms gives 1.50. A zero floor median prints 0 instead of dividing.
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("tabela: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %zu kolumn, %d bloków, %zu rund)\n", s,
                p, p > 0 ? s / p : 0, kWierszyTabeli, kSzer.size(), bloki, rundy.praca.size());
}
// Exactly five iterations, each timing both builds back to back.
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
    // Builds the map from a character back to its page-1250 byte, used by Tekst for every
    // character at or above 128.
    explicit TpisarzPodlogi(const QTextDocument& d) : dok(d)
    {
        // Page 1250's bytes back from their characters: the page's own
        // table, a byte that decodes to no character of its own left out.
        QByteArray bajty(128, '\0');
        // Index i holds byte 128 + i, so the decoded character at i belongs to that byte.
        for (int i = 0; i < 128; ++i)
            bajty[i] = static_cast<char>(128 + i);
        const QString znaki = DekodujZeStrony(bajty, KodStrony_1250);
        // The loop is bounded by the decoded length as well. It skips characters below 128, which
        // Tekst writes as ASCII anyway, and U+FFFD, which marks a byte without a character. For a
        // duplicate, the first byte found is kept.
        for (int i = 0; i < 128 && i < znaki.size(); ++i) {
            const char16_t u = znaki.at(i).unicode();
            if (u >= 128 && u != 0xFFFD && !strona.contains(u))
                strona.insert(u, static_cast<unsigned char>(128 + i));
        }
    }

    // Writes the body first, because the font and colour tables are only known once every run has
    // been described through Opis. The header and both tables are then written ahead of the body.
    QByteArray Pisz()
    {
        QByteArray cialo;
        // Only a capacity guess of two bytes per character plus 160 per block. append still grows
        // past it.
        cialo.reserve(dok.characterCount() * 2 + dok.blockCount() * 160);
        QString tekst;
        for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
            // \par goes between blocks and not after the last, so N blocks give N - 1 \par.
            if (b != dok.begin())
                cialo.append("\\par\r\n");
            Akapit(cialo, b);
            // -1 means that no run of this block has been written yet, so the first run always
            // writes its character words.
            int poprz = -1;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (!fr.isValid())
                    continue;
                const int f = fr.charFormatIndex();
                // Runs are compared by their description and not by index, so two format indices
                // that describe the same characters do not repeat the control words.
                if (poprz < 0 || !(Opis(f).opis == Opis(poprz).opis))
                    cialo.append(Opis(f).rtf);
                poprz = f;
                tekst = fr.text();
                Tekst(cialo, tekst);
            }
            // A block without fragments still writes its block character format, so an empty
            // paragraph carries a font and size.
            if (poprz < 0)
                cialo.append(Opis(b.charFormatIndex()).rtf);
        }
        QByteArray w;
        w.reserve(cialo.size() + 256 + 64 * (czcionki.size() + kolory.size()));
        // \ansicpg1250 names the same page whose bytes the constructor mapped, and \deff0 makes
        // the first font of the table the default.
        w.append("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl");
        // Fonts are numbered in the order Opis first met them.
        for (qsizetype i = 0; i < czcionki.size(); ++i) {
            w.append("{\\f");
            Liczba(w, static_cast<int>(i));
            w.append("\\fnil\\fcharset238 ");
            Tekst(w, czcionki[i]);
            w.append(";}");
        }
        // The colour table opens with an empty entry, index 0, which is why NrKoloru hands out
        // numbers from 1.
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
    // jest marks an entry already worked out, and rtf holds its control words. opis holds the
    // attributes those words depend on, in this order: family, half-points, bold, italic,
    // underline, strike, caps, vertical position (0, 1 sub, 2 super), text colour, text colour
    // set, paper colour, paper colour set.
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

    // Writes n in decimal. 24 bytes hold any long long, at most 19 digits plus a sign.
    static void Liczba(QByteArray& w, long long n)
    {
        char t[24];
        const int d = std::snprintf(t, sizeof t, "%lld", n);
        w.append(t, d);
    }
    // Colours are searched linearly and compared without alpha, so colours that differ only in
    // alpha share one entry. The result is 1-based: the first colour met is pushed and gets 1.
    int NrKoloru(const QColor& c)
    {
        const QRgb v = c.rgb() & 0xFFFFFF;
        for (size_t i = 0; i < kolory.size(); ++i)
            if (kolory[i] == v)
                return static_cast<int>(i) + 1;
        kolory.push_back(v);
        return static_cast<int>(kolory.size());
    }
    // Control characters and ';' are dropped because ';' ends a font table entry. The name is then
    // trimmed and cut to 256 characters.
    static QString Rodzina(const QString& n)
    {
        QString w;
        for (const QChar c : n)
            if (c.unicode() >= 0x20 && c != u';')
                w += c;
        return w.trimmed().left(256);
    }

    // Works out each format index once, on first use, and keeps the result. The cache grows to the
    // index on demand.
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
        // The family comes from the first of FontFamilies, else from FontFamily, else from the
        // document's default font.
        if (f.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList l = f.fontFamilies().toStringList();
            if (!l.isEmpty())
                rodzina = Rodzina(l.first());
        }
        if (rodzina.isEmpty() && f.hasProperty(QTextFormat::FontFamily))
            rodzina = Rodzina(f.stringProperty(QTextFormat::FontFamily));
        if (rodzina.isEmpty())
            rodzina = Rodzina(dok.defaultFont().family());
        // A size of zero or below, such as the -1 of a font sized in pixels, falls back to 12 pt.
        double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : dok.defaultFont().pointSizeF();
        if (pt <= 0)
            pt = 12;
        // Half-points, as \fs takes them. For example, 10.5 pt gives 21, and nothing below 2 is
        // written.
        const int polpunkty = qMax(2, static_cast<int>(std::lround(pt * 2)));
        // A colour counts only when its brush is set and is not NoBrush, so an unset brush writes
        // no \cf or \highlight.
        const bool kolor = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush;
        const bool tlo = f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush;
        const int pion = f.verticalAlignment() == QTextCharFormat::AlignSubScript     ? 1
                         : f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 2
                                                                                      : 0;
        // Any weight from DemiBold up is written as bold.
        o.opis = {rodzina, polpunkty, f.fontWeight() >= QFont::DemiBold, f.fontItalic(), f.fontUnderline(),
                  f.fontStrikeOut(), f.fontCapitalization() == QFont::AllUppercase, pion,
                  kolor ? f.foreground().color().rgb() : 0, kolor, tlo ? f.background().color().rgb() : 0, tlo};
        qsizetype nr = czcionki.indexOf(rodzina);
        if (nr < 0) {
            czcionki.append(rodzina);
            nr = czcionki.size() - 1;
        }
        // \plain first, so each run's words describe its characters completely instead of adding
        // to the run before.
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
        // The trailing space ends the last control word, so text that starts with a letter or
        // digit is not read as part of it.
        o.rtf.append(' ');
        return o;
    }

    // A length of zero twips writes nothing, which the reader takes as its default of zero.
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
        // Only the horizontal bits are kept. Justify is tested before centre, and centre before
        // right or trailing, so the first match decides; anything else is written as \ql.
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
        // Proportional heights map 100 % to 240, so 150 % gives \sl360 with \slmult1. A fixed
        // height is written as a negative \sl in twips and a minimum height as a positive one,
        // both with \slmult0.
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
        // Each stop writes its type word ahead of \tx. A left stop writes none.
        for (const QTextOption::Tab& t : f.tabPositions()) {
            if (t.type == QTextOption::RightTab)
                w.append("\\tqr");
            else if (t.type == QTextOption::CenterTab)
                w.append("\\tqc");
            w.append("\\tx");
            Liczba(w, DokumentNaTwipy(t.position));
        }
        // A block in a list gets a bullet text and a \pn group. The read benchmark aborts if any
        // "\pn" appears in the RTF.
        if (b.textList())
            w.append("{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}");
    }

    // A CR LF pair becomes a single \line. Tab becomes \tab, and backslash and both braces get a
    // backslash before them.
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
                // Object replacement characters are dropped from the output.
                continue;
            } else if (const auto it = strona.constFind(u); it != strona.constEnd()) {
                // A page byte is written as \' followed by two lowercase hex digits. For example,
                // byte 0xA5 gives \'a5.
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
    // The document is built once. Every round both writers then read this same document and must
    // give identical bytes.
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
        // On a mismatch, 60 bytes from the first differing byte are printed on each side before
        // aborting.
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
                p, p > 0 ? s / p : 0, kWierszyTabeli, e.document()->blockCount(), static_cast<long long>(bajtow),
                rundy.praca.size());
}
BENCHMARK(BM_ZapiszRtf)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of the RTF read: the same bytes parsed in one pass into a plain
// editor's document in one edit block. Groups keep their character state on
// a stack; the font and colour tables are read; the document's page (1250)
// gives the \'xx characters and \uN its own with its fallback skipped;
// "{\*" groups and the known skipped destinations are passed over; a run of
// text goes in under the format of its state (the family from the font table,
// the size, weight, slant, lines, colour and paper from the colour table)
// when the state changes; \par sets the paragraph's format (alignment,
// indents, spacing, line height, stops) and starts a new block, \pard resets
// it.
class TczytnikPodlogi {
public:
    // strona holds the decoding of all 256 bytes in byte order, so a byte value indexes its
    // character.
    TczytnikPodlogi(QTextCursor& k, const QByteArray& d) : kursor(k), dane(d)
    {
        QByteArray bajty(256, '\0');
        for (int i = 0; i < 256; ++i)
            bajty[i] = static_cast<char>(i);
        strona = DekodujZeStrony(bajty, KodStrony_1250);
    }

    void Czytaj()
    {
        // The base state belongs to the outermost group. Its '}' meets a stack of one and ends the
        // loop.
        stos.push_back(Tstan{});
        const char* p = dane.constData();
        const qsizetype n = dane.size();
        qsizetype i = 0;
        // The first '{' opens the document without a push, so the base state is never popped.
        bool pierwsza = true;
        while (i < n) {
            const char c = p[i++];
            if (c == '{') {
                // The buffered text is flushed before the group changes, so it goes in under the
                // state it was gathered in.
                Oproznij();
                if (pierwsza) {
                    pierwsza = false;
                    continue;
                }
                pominZnakow = 0;
                // A new group starts as a copy of its parent's state, and popping it restores the
                // parent's.
                stos.push_back(stos.back());
                // "{\*" marks the whole group as skipped, and both characters are consumed here.
                if (i + 1 < n && p[i] == '\\' && p[i + 1] == '*') {
                    stos.back().cel = Cel::pomin;
                    i += 2;
                }
            } else if (c == '}') {
                pominZnakow = 0;
                // A last font name without a closing ';' is still stored when its group closes.
                if (stos.back().cel == Cel::czcionki && !nazwa.isEmpty())
                    Czcionka();
                if (stos.size() <= 1)
                    break;
                Oproznij();
                stos.pop_back();
            } else if (c == '\\') {
                if (i >= n)
                    break;
                const char d = p[i];
                // A control word is its letters, an optional '-', optional digits and one
                // delimiting space. For example, "\fs24 " gives fs, 24 and jest true.
                if (std::isalpha(static_cast<unsigned char>(d))) {
                    const qsizetype od = i;
                    while (i < n && std::isalpha(static_cast<unsigned char>(p[i])))
                        ++i;
                    const QByteArrayView slowo(p + od, i - od);
                    bool ujemny = false, jest = false;
                    long long v = 0;
                    if (i < n && p[i] == '-') {
                        ujemny = true;
                        ++i;
                    }
                    while (i < n && p[i] >= '0' && p[i] <= '9') {
                        jest = true;
                        // Digits past 10^8 are still consumed but no longer added, so the value
                        // cannot overflow an int.
                        if (v < 100000000)
                            v = v * 10 + (p[i] - '0');
                        ++i;
                    }
                    if (i < n && p[i] == ' ')
                        ++i;
                    // While fallback characters are pending, a whole control word counts as one of
                    // them.
                    if (pominZnakow > 0) {
                        --pominZnakow;
                        continue;
                    }
                    Slowo(slowo, jest, static_cast<int>(ujemny ? -v : v));
                } else if (d == '\'') {
                    // \' needs two hex digits. Otherwise only the quote is passed over and nothing
                    // is inserted.
                    ++i;
                    if (i + 1 < n && std::isxdigit(static_cast<unsigned char>(p[i]))
                        && std::isxdigit(static_cast<unsigned char>(p[i + 1]))) {
                        const int b = Hex(p[i]) * 16 + Hex(p[i + 1]);
                        i += 2;
                        Znak(strona.at(b));
                    }
                } else {
                    // Control symbols: the escaped backslash and braces, \~ as a no-break space
                    // and \_ as a non-breaking hyphen. A backslash before a line end ends the
                    // paragraph only in text.
                    ++i;
                    if (pominZnakow > 0) {
                        --pominZnakow;
                        continue;
                    }
                    if (d == '\\' || d == '{' || d == '}')
                        Znak(QChar(d));
                    else if (d == '~')
                        Znak(QChar(0x00A0));
                    else if (d == '_')
                        Znak(QChar(0x2011));
                    else if ((d == '\r' || d == '\n') && stos.back().cel == Cel::tekst)
                        KoniecAkapitu();
                    else if (d == '\t')
                        Znak(u'\t');
                }
            } else if (c != '\r' && c != '\n') {
                const auto u = static_cast<unsigned char>(c);
                Znak(u >= 0x80 ? strona.at(u) : QChar(u));
            }
        }
        // The last block has no \par after it, matching the writer, so its paragraph format is
        // applied here.
        Oproznij();
        kursor.setBlockFormat(FormatAkapitu());
    }

private:
    enum class Cel { tekst, pomin, czcionki, kolory };
    struct Tznaki {
        // czcionka -1 means the document's \deff font, and 24 half-points is 12 pt. The defaulted
        // == lets Znak and Format compare whole states.
        int czcionka = -1, polpunkty = 24, kolor = 0, tlo = 0, pion = 0;
        bool gruby = false, kursywa = false, podkr = false, przekr = false, wersaliki = false;
        bool operator==(const Tznaki&) const = default;
    };
    struct Tstan {
        Cel cel = Cel::tekst;
        Tznaki znaki;
        int uc = 1;
    };
    struct Takapit {
        // Lengths are in twips. just indexes wyrownania: 0 left, 1 right, 2 centre, 3 justify.
        int just = 0, li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
        bool slmult = false;
        QList<QTextOption::Tab> taby;
        QTextOption::TabType typ = QTextOption::LeftTab;
    };

    QTextCursor& kursor;
    const QByteArray& dane;
    QString strona;
    std::vector<Tstan> stos;
    QHash<int, QString> czcionki;
    int czcionka = 0, domyslna = 0;
    QString nazwa;
    std::vector<QColor> kolory;
    int r = -1, g = -1, b = -1;
    Takapit akapit;
    int pominZnakow = 0;
    QString bufor;
    Tznaki znakiBufora;
    std::vector<std::pair<Tznaki, QTextCharFormat>> formaty; // the formats met, by state

    // Case is folded with 0x20, so 'B' and 'b' both give 11. The value is only used after an
    // isxdigit check.
    static int Hex(char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; }

    // Cleans the name as the writer's Rodzina does and files it under the last \f number seen in
    // the table.
    void Czcionka()
    {
        QString w;
        for (const QChar c : nazwa)
            if (c.unicode() >= 0x20 && c != u';')
                w += c;
        czcionki[czcionka] = w.trimmed().left(256);
        nazwa.clear();
    }

    // Looks states up linearly, so each distinct character state builds its QTextCharFormat only
    // once per read.
    const QTextCharFormat& Format(const Tznaki& z)
    {
        for (const auto& [s, f] : formaty)
            if (s == z)
                return f;
        QTextCharFormat f;
        // -1 takes the \deff number. An unknown or empty family sets no family at all.
        const auto it = czcionki.constFind(z.czcionka < 0 ? domyslna : z.czcionka);
        if (it != czcionki.constEnd() && !it->isEmpty())
            f.setFontFamilies(QStringList{*it});
        // Half-points back to points, so \fs21 gives 10.5.
        f.setFontPointSize(z.polpunkty / 2.0);
        f.setFontWeight(z.gruby ? QFont::Bold : QFont::Normal);
        f.setFontItalic(z.kursywa);
        f.setFontUnderline(z.podkr);
        f.setFontStrikeOut(z.przekr);
        if (z.wersaliki)
            f.setFontCapitalization(QFont::AllUppercase);
        if (z.pion == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (z.pion == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        // Index 0 is the table's empty first entry and means no colour. Indices outside the table
        // and entries without components are ignored too.
        if (z.kolor > 0 && z.kolor < static_cast<int>(kolory.size()) && kolory[z.kolor].isValid())
            f.setForeground(kolory[z.kolor]);
        if (z.tlo > 0 && z.tlo < static_cast<int>(kolory.size()) && kolory[z.tlo].isValid())
            f.setBackground(kolory[z.tlo]);
        formaty.emplace_back(z, f);
        return formaty.back().second;
    }

    QTextBlockFormat FormatAkapitu() const
    {
        static constexpr Qt::Alignment wyrownania[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                        Qt::AlignJustify};
        QTextBlockFormat f;
        f.setAlignment(wyrownania[akapit.just]);
        f.setLeftMargin(TwipyNaDokument(akapit.li));
        f.setRightMargin(TwipyNaDokument(akapit.ri));
        f.setTextIndent(TwipyNaDokument(akapit.fi));
        f.setTopMargin(TwipyNaDokument(akapit.sb));
        f.setBottomMargin(TwipyNaDokument(akapit.sa));
        if (akapit.sl != 0) {
            // The inverse of the writer: \sl360 with \slmult gives 150 %. A negative value is a
            // fixed height and a positive one a minimum height.
            if (akapit.slmult)
                f.setLineHeight(std::abs(akapit.sl) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
            else if (akapit.sl < 0)
                f.setLineHeight(TwipyNaDokument(-akapit.sl), QTextBlockFormat::FixedHeight);
            else
                f.setLineHeight(TwipyNaDokument(akapit.sl), QTextBlockFormat::MinimumHeight);
        }
        if (!akapit.taby.isEmpty())
            f.setTabPositions(akapit.taby);
        return f;
    }

    // Inserts the gathered run under the state it was gathered in, then empties the buffer.
    void Oproznij()
    {
        if (bufor.isEmpty())
            return;
        kursor.insertText(bufor, Format(znakiBufora));
        bufor.clear();
    }

    void Znak(QChar c)
    {
        // A pending fallback character is swallowed here, whatever the destination.
        if (pominZnakow > 0) {
            --pominZnakow;
            return;
        }
        Tstan& s = stos.back();
        if (s.cel == Cel::czcionki) {
            if (c == u';')
                Czcionka();
            else
                nazwa += c;
            return;
        }
        if (s.cel == Cel::kolory) {
            if (c == u';') {
                // An entry with no red, green or blue is an invalid colour. The table's leading
                // ';' therefore makes entry 0 invalid, which keeps the writer's 1-based numbers
                // lined up.
                kolory.push_back(r < 0 && g < 0 && b < 0 ? QColor() : QColor(qMax(r, 0), qMax(g, 0), qMax(b, 0)));
                r = g = b = -1;
            }
            return;
        }
        if (s.cel != Cel::tekst)
            return;
        // A change of character state flushes the old run first, so each inserted run has a single
        // format.
        if (!(s.znaki == znakiBufora))
            Oproznij();
        znakiBufora = s.znaki;
        bufor += c;
    }

    void KoniecAkapitu()
    {
        Oproznij();
        // The paragraph's format goes on the current block before the next one starts. An empty
        // block also gets the state's character format, as the writer gives it one.
        kursor.setBlockFormat(FormatAkapitu());
        if (kursor.block().length() <= 1)
            kursor.setBlockCharFormat(Format(stos.back().znaki));
        // The new block starts with a default block format and gets its own at its \par or at the
        // end.
        kursor.insertBlock(QTextBlockFormat(), Format(stos.back().znaki));
    }

    void Slowo(QByteArrayView w, bool jest, int v)
    {
        Tstan& s = stos.back();
        Tznaki& z = s.znaki;
        // A bare word or a non-zero value turns an attribute on, so "\b" sets bold and "\b0"
        // clears it.
        const bool wlacz = !jest || v != 0;
        if (w == "fonttbl") { s.cel = Cel::czcionki; return; }
        if (w == "colortbl") { s.cel = Cel::kolory; return; }
        if (s.cel == Cel::pomin)
            return;
        if (w == "u") {
            if (s.cel == Cel::tekst || s.cel == Cel::czcionki)
                Znak(QChar(static_cast<char16_t>(v < 0 ? v + 65536 : v)));
            pominZnakow = s.uc;
            return;
        }
        // uc is held between 0 and 16.
        if (w == "uc") { s.uc = qBound(0, v, 16); return; }
        if (s.cel == Cel::czcionki) {
            if (w == "f")
                czcionka = v;
            return;
        }
        if (s.cel == Cel::kolory) {
            if (w == "red") r = qBound(0, v, 255);
            else if (w == "green") g = qBound(0, v, 255);
            else if (w == "blue") b = qBound(0, v, 255);
            return;
        }
        // Dispatching on the word's length first narrows the comparisons for the short, common
        // words.
        switch (w.size()) {
        case 1:
            if (w == "b") z.gruby = wlacz;
            else if (w == "i") z.kursywa = wlacz;
            else if (w == "f") z.czcionka = v;
            return;
        case 2:
            // A bare \fs resets to 24. Otherwise the value is held between 2 and 3276.
            if (w == "fs") z.polpunkty = jest ? qBound(2, v, 3276) : 24;
            else if (w == "cf") z.kolor = v;
            else if (w == "ul") z.podkr = wlacz;
            else if (w == "tx" || w == "tb") {
                // A stop takes the pending type and resets it to left. At most 64 stops are kept.
                if (akapit.taby.size() < 64)
                    akapit.taby.append(QTextOption::Tab(TwipyNaDokument(v), akapit.typ));
                akapit.typ = QTextOption::LeftTab;
            } else if (w == "ql") akapit.just = 0;
            else if (w == "qr") akapit.just = 1;
            else if (w == "qc") akapit.just = 2;
            else if (w == "qj") akapit.just = 3;
            else if (w == "li") akapit.li = v;
            else if (w == "ri") akapit.ri = v;
            else if (w == "fi") akapit.fi = v;
            else if (w == "sb") akapit.sb = v;
            else if (w == "sa") akapit.sa = v;
            else if (w == "sl") akapit.sl = v;
            else if (w == "cb") z.tlo = v;
            return;
        default:
            break;
        }
        if (w == "par") KoniecAkapitu();
        else if (w == "pard") akapit = Takapit();
        else if (w == "plain") z = Tznaki();
        else if (w == "tab") Znak(u'\t');
        else if (w == "line") Znak(QChar(QChar::LineSeparator));
        else if (w == "highlight") z.tlo = v;
        else if (w == "deff") domyslna = v;
        else if (w == "strike") z.przekr = wlacz;
        else if (w == "caps") z.wersaliki = wlacz;
        else if (w == "sub") z.pion = 1;
        else if (w == "super") z.pion = 2;
        else if (w == "nosupersub") z.pion = 0;
        else if (w == "ulnone") z.podkr = false;
        else if (w == "slmult") akapit.slmult = v != 0;
        else if (w == "tqr") akapit.typ = QTextOption::RightTab;
        else if (w == "tqc") akapit.typ = QTextOption::CenterTab;
    }
};

void CzytajPodloge(QTextDocument& d, const QByteArray& rtf)
{
    // Undo is off and every insert goes in one edit block, and the document is cleared before
    // reading.
    d.setUndoRedoEnabled(false);
    d.clear();
    QTextCursor k(&d);
    k.beginEditBlock();
    TczytnikPodlogi(k, rtf).Czytaj();
    k.endEditBlock();
}

void BM_CzytajRtf(benchmark::State& stan)
{
    // The RTF is written once, from a built document. Every round both readers read these same
    // bytes.
    QByteArray rtf;
    {
        TMojRedit e;
        Zloz(e);
        rtf = ZapiszRtf(*e.document());
    }
    // The floor reads only what this writer writes: no lists, pictures, tables or page breaks.
    for (const char* slowo : {"\\pn", "\\pict", "\\object", "\\trowd", "\\page", "\\sect", "\\bin"})
        if (rtf.contains(slowo)) {
            std::fprintf(stderr, "Podłoga odczytu RTF: zapis z %s, którego podłoga nie czyta\n", slowo);
            std::abort();
        }
    TrundyBiegu rundy;
    int bloki = 0;
    for (auto _ : stan) {
        TMojRedit e;
        double t0 = CzasWatkuMs();
        WczytajRtf(*e.document(), rtf);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        QTextEdit d;
        t0 = CzasWatkuMs();
        CzytajPodloge(*d.document(), rtf);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        // The plain text is compared first, then the blocks. Either difference aborts the run.
        if (e.document()->toPlainText() != d.document()->toPlainText()) {
            std::fprintf(stderr, "Podłoga odczytu RTF: inny tekst dokumentu\n");
            std::abort();
        }
        const QString roznica = RoznicaBlokow(*e.document(), *d.document());
        if (!roznica.isEmpty()) {
            std::fprintf(stderr, "Podłoga odczytu RTF: %s\n", qPrintable(roznica));
            std::abort();
        }
        bloki = e.document()->blockCount();
    }
    rundy.Raportuj(stan);
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("odczyt RTF: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %d bloków, %lld bajtów RTF, %zu rund)\n",
                s, p, p > 0 ? s / p : 0, kWierszyTabeli, bloki, static_cast<long long>(rtf.size()), rundy.praca.size());
}
BENCHMARK(BM_CzytajRtf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication exists, so the widgets need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs after QApplication, which removes the Qt arguments it recognises from argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
