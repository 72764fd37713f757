/*
 * Reads RTF bytes into a QTextDocument through a cursor and writes a document back out as RTF. The
 * reader keeps a stack with one state per open group: where its text goes, its character
 * attributes and its fallback count. Tekst either collects font names and colour entries or
 * buffers runs of equal attributes, which Oproznij inserts in one piece. Paragraph attributes
 * gather in akapit and are applied when a paragraph ends. The writer builds the body first,
 * numbering fonts and colours as it meets them, then puts the tables in front. Lengths pass
 * through twips at DpiDokumentu.
 */
#include "framework/core/KodekRtf.h"

#include "framework/core/PolaDokumentu.h"
#include "framework/core/StronyKodowe.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <iconv.h>

namespace {

// Bounds that keep damaged or hostile input from eating memory.
constexpr int MaksGlebokosc = 200;        // groups deeper than this share their parent's state
constexpr int MaksNazwyCzcionki = 256;    // characters of a font name
constexpr int MaksKolorow = 4096;         // colour-table entries
constexpr int MaksCzcionek = 4096;        // font-table entries
constexpr int MaksSlowa = 32;             // letters of a control word
// Tekst flushes the buffer once it reaches this many characters, even if the attributes have not
// changed.
constexpr qsizetype MaksBufora = 1 << 16; // characters inserted in one piece

// A font name as the font table holds it: no control characters (a file may
// break a name anywhere), no ";" (it ends the name), no blanks at either end,
// at most MaksNazwyCzcionki characters. The reader and the writer both keep
// to it, so a name written reads back the same.
QString NazwaCzcionki(const QString& nazwa)
{
    QString w;
    for (const QChar c : nazwa)
        if (c.unicode() >= 0x20 && c != u';')
            w += c;
    // Trimming comes after filtering, so "Times\r\n New Roman" becomes "Times New Roman".
    return w.trimmed().left(MaksNazwyCzcionki);
}
constexpr qsizetype MaksTablicStron = 16; // code-page tables kept between look-ups

// ------------------------------------------------------------ code pages
// One 256-character table per Windows page met in a file. A file may name any
// number of pages (every \ansicpg a new one): the tables kept are bounded,
// and when the bound is reached they are built afresh.
QString TablicaStrony(int strona)
{
    // Shared by every reader for the life of the program; when the bound is reached the whole
    // cache is dropped, not single entries.
    static QHash<int, QString> tablice;
    const auto it = tablice.constFind(strona);
    if (it != tablice.constEnd())
        return *it;
    if (tablice.size() >= MaksTablicStron)
        tablice.clear();
    // The bytes 0..255 in order, so character b of the decoded table is the character of byte b.
    QByteArray wszystkie(256, '\0');
    for (int b = 0; b < 256; ++b)
        wszystkie[b] = static_cast<char>(b);
    QString t;
    if (strona == KodStrony_1250 || strona == KodStrony_852) {
        t = DekodujZeStrony(wszystkie, strona);
    } else {
        // Pages the code-page unit does not carry: each byte through iconv,
        // a byte it cannot map stays as the Latin-1 character.
        t = QString::fromLatin1(wszystkie);
        const QByteArray nazwa = "CP" + QByteArray::number(strona);
        iconv_t cd = iconv_open("UTF-16LE", nazwa.constData());
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            // Only the upper half is converted; bytes below 128 keep their Latin-1 value.
            for (int b = 128; b < 256; ++b) {
                char we = static_cast<char>(b);
                char16_t wy[2] = {0, 0};
                char* pWe = &we;
                char* pWy = reinterpret_cast<char*>(wy);
                size_t nWe = 1, nWy = sizeof wy;
                // A 4-byte output buffer with exactly 2 bytes left means one UTF-16 unit was
                // written; no output, or a surrogate pair, keeps the Latin-1 character.
                if (iconv(cd, &pWe, &nWe, &pWy, &nWy) != static_cast<size_t>(-1) && nWy == 2)
                    t[b] = QChar(wy[0]);
                // Resets the conversion state, so one byte's shift state cannot change how the
                // next byte is read.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
            iconv_close(cd);
        }
    }
    tablice.insert(strona, t);
    return t;
}

// Maps a font's \fcharset to a Windows page; for example, 238 gives 1250. Set 1 (the default in
// Czcionka) and unknown sets fall back to the document's page.
int StronaZestawu(int zestaw, int domyslna)
{
    switch (zestaw) {
    // The "ANSI" set is the document's own page: old Polish files declare
    // \ansicpg1250 and give their fonts set 0.
    case 0: return domyslna;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return domyslna;
    }
}

// ------------------------------------------------------------- reader
struct Znaki {
    // -1 means no \f was seen, so the \deff font is used.
    int czcionka = -1;
    // Half-points, as \fs gives them: 24 is 12 pt.
    int polpunkty = 24;
    bool gruby = false, kursywa = false, podkr = false, przekr = false, wersaliki = false;
    int pion = 0; // 1 subscript, 2 superscript
    int kolor = 0;
    int tlo = 0;
    // Tekst compares attributes to decide whether the buffered run must be inserted first.
    bool operator==(const Znaki&) const = default;
};

// Where the text of the current group goes: the document, nowhere, the font table, the colour
// table, or the bullet description.
enum class Cel { tekst, pomin, czcionki, kolory, punktor };

struct Stan {
    Cel cel = Cel::tekst;
    Znaki znaki;
    int uc = 1;
};

struct Akapit {
    int just = 0; // 0 left, 1 right, 2 centre, 3 justified
    // Twips as the file gives them; a negative sl means an exact line height, a positive one a
    // minimum.
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
    bool slmult = false;
    QList<QTextOption::Tab> taby;
    QTextOption::TabType typTabu = QTextOption::LeftTab;
    bool punktor = false;
    bool wTabeli = false;
};

struct Czcionka {
    QString nazwa;
    int zestaw = 1; // 1: the document's page
};

class CzytnikRtf {
public:
    // Only references are kept, so the cursor and the data must outlive the reader.
    CzytnikRtf(QTextCursor& k, const QByteArray& d) : kursor(k), dane(d) {}
    void Czytaj();

private:
    QTextCursor& kursor;
    const QByteArray& dane;
    qsizetype poz = 0;

    // Each '{' pushes a copy of the parent's state and each '}' pops it, so attributes set inside
    // a group end with it.
    std::vector<Stan> stos;
    int nadmiar = 0; // groups beyond MaksGlebokosc
    bool koniec = false;
    int stronaDomyslna = KodStrony_1250;
    int czcionkaDomyslna = 0;
    QHash<int, Czcionka> czcionki;
    int biezacaCzcionka = 0;
    QString nazwaCzcionki;
    std::vector<QColor> kolory; // entry 0 is "auto"
    // -1 means the current colour entry has not given that component.
    int r = -1, g = -1, b = -1;
    Akapit akapit;
    // The right edges of the row's cells in twips, from \cellx.
    QList<int> krawedzieKomorek;
    // A cell has ended and its separating tab is still pending. It is written before the next
    // character, and dropped at a row or paragraph end, so a row never ends with a tab.
    bool komorkaOtwarta = false;
    int doPominiecia = 0; // fallback characters still to skip after \uN

    // Text not yet inserted; all of it has the attributes in znakiBufora.
    QString bufor;
    Znaki znakiBufora;
    bool akapitDotkniety = false;

    // The stack is never empty while reading: it starts with one state and '}' pops only while
    // more than one remains.
    Stan& S() { return stos.back(); }
    void Tekst(QChar c);
    void TekstBajtu(unsigned char bajt);
    void Wypisz(const QString& s) { for (QChar c : s) Tekst(c); }
    void Oproznij();
    QTextCharFormat FormatZnakow(const Znaki& z) const;
    QTextBlockFormat FormatAkapitu() const;
    void UstawAkapit();
    void KoniecAkapitu();
    void NowaStrona();
    void SlowoSterujace(const QByteArray& slowo, bool maParametr, int parametr);
    void Symbol(char c);
    void PominBinarne(int ile);
};

QTextCharFormat CzytnikRtf::FormatZnakow(const Znaki& z) const
{
    QTextCharFormat f;
    // Text with no \f uses \deff; a font without a table entry or with an empty name leaves the
    // family unset.
    const auto it = czcionki.constFind(z.czcionka < 0 ? czcionkaDomyslna : z.czcionka);
    if (it != czcionki.constEnd() && !it->nazwa.isEmpty())
        f.setFontFamilies(QStringList{it->nazwa});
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
    // Index 0 is "auto" and gives no colour; indices outside the table and entries with no
    // components are ignored too.
    if (z.kolor > 0 && z.kolor < static_cast<int>(kolory.size()) && kolory[z.kolor].isValid())
        f.setForeground(kolory[z.kolor]);
    if (z.tlo > 0 && z.tlo < static_cast<int>(kolory.size()) && kolory[z.tlo].isValid())
        f.setBackground(kolory[z.tlo]);
    return f;
}

QTextBlockFormat CzytnikRtf::FormatAkapitu() const
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment wyrownania[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                    Qt::AlignJustify};
    // just only ever holds 0..3, set by \ql, \qr, \qc and \qj.
    f.setAlignment(wyrownania[akapit.just]);
    f.setLeftMargin(TwipyNaDokument(akapit.li));
    f.setRightMargin(TwipyNaDokument(akapit.ri));
    f.setTextIndent(TwipyNaDokument(akapit.fi));
    f.setTopMargin(TwipyNaDokument(akapit.sb));
    f.setBottomMargin(TwipyNaDokument(akapit.sa));
    if (akapit.sl != 0) {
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

void CzytnikRtf::Oproznij()
{
    if (bufor.isEmpty())
        return;
    // Every change to blocks or formats must flush first; otherwise the buffered text would land
    // after the change.
    kursor.insertText(bufor, FormatZnakow(znakiBufora));
    bufor.clear();
}

void CzytnikRtf::Tekst(QChar c)
{
    if (doPominiecia > 0) {
        --doPominiecia;
        return;
    }
    const Cel cel = S().cel;
    if (cel == Cel::czcionki) {
        // ";" ends a font name and stores it under the number from the last \f.
        if (c == u';') {
            czcionki[biezacaCzcionka].nazwa = NazwaCzcionki(nazwaCzcionki);
            nazwaCzcionki.clear();
        } else if (c.unicode() >= 0x20 && nazwaCzcionki.size() < MaksNazwyCzcionki) {
            nazwaCzcionki += c;
        }
        return;
    }
    if (cel == Cel::kolory) {
        if (c == u';') {
            if (static_cast<int>(kolory.size()) < MaksKolorow)
                kolory.push_back(r < 0 && g < 0 && b < 0 ? QColor() : QColor(qMax(r, 0), qMax(g, 0), qMax(b, 0)));
            r = g = b = -1;
        }
        return;
    }
    if (cel != Cel::tekst)
        return;
    // The flag is cleared before the recursive call, so the pending tab is written once, ahead of
    // this character.
    if (komorkaOtwarta) {
        komorkaOtwarta = false;
        Tekst(u'\t');
    }
    if (!(S().znaki == znakiBufora) || bufor.size() >= MaksBufora)
        Oproznij();
    znakiBufora = S().znaki;
    bufor += c;
    akapitDotkniety = true;
}

void CzytnikRtf::TekstBajtu(unsigned char bajt)
{
    if (S().cel != Cel::tekst && S().cel != Cel::czcionki) {
        if (doPominiecia > 0)
            --doPominiecia;
        return;
    }
    int strona = stronaDomyslna;
    // Inside the font table the font being defined decides the page; in text it is the current
    // font, or \deff.
    int fnr = S().cel == Cel::czcionki ? biezacaCzcionka
                                       : (S().znaki.czcionka < 0 ? czcionkaDomyslna : S().znaki.czcionka);
    const auto it = czcionki.constFind(fnr);
    if (it != czcionki.constEnd()) {
        if (it->zestaw == 2) { // symbol fonts: only the bullet has a meaning here
            // Symbol fonts (charset 2): byte 0xB7 becomes a bullet, any other byte is taken as its
            // Latin-1 character.
            Tekst(bajt == 0xB7 ? QChar(0x2022) : QChar(bajt));
            return;
        }
        strona = StronaZestawu(it->zestaw, stronaDomyslna);
    }
    Tekst(TablicaStrony(strona).at(bajt));
}

void CzytnikRtf::UstawAkapit()
{
    // Flushing first makes the buffered text part of the block whose format is set here.
    Oproznij();
    QTextBlockFormat f = FormatAkapitu();
    kursor.setBlockFormat(f);
    QTextBlock blok = kursor.block();
    if (akapit.punktor) {
        QTextBlock poprz = blok.previous();
        QTextList* lista = poprz.isValid() ? poprz.textList() : nullptr;
        // A bullet paragraph joins the disc list of the block before it, so consecutive bullets
        // form one list instead of one list each.
        if (lista && lista->format().style() == QTextListFormat::ListDisc)
            lista->add(blok);
        else
            kursor.createList(QTextListFormat::ListDisc);
    }
    // An empty block takes the current character format, so an empty line keeps its font and size.
    if (bufor.isEmpty() && blok.length() <= 1)
        kursor.setBlockCharFormat(FormatZnakow(S().znaki));
}

void CzytnikRtf::KoniecAkapitu()
{
    if (komorkaOtwarta)
        komorkaOtwarta = false;
    UstawAkapit();
    // The new block starts with a default paragraph format; the attributes in akapit are applied
    // to it only when it ends.
    kursor.insertBlock(QTextBlockFormat(), FormatZnakow(S().znaki));
    akapitDotkniety = false;
}

void CzytnikRtf::NowaStrona()
{
    Oproznij();
    // A length above 1 means the block holds text besides its terminator, so the marker is not
    // appended to a paragraph with text.
    if (kursor.block().length() > 1)
        KoniecAkapitu();
    const Akapit zapamietany = akapit;
    Znaki czerwone = S().znaki;
    // With kolor -1, FormatZnakow sets no foreground, and the red set next stays.
    czerwone.kolor = -1;
    QTextCharFormat f = FormatZnakow(czerwone);
    f.setForeground(QColor(Qt::red));
    kursor.insertText(ZnacznikNowejStrony, f);
    akapit = Akapit();
    akapit.just = 2;
    KoniecAkapitu();
    // The marker gets its own centred paragraph; the saved attributes then apply to the text after
    // it.
    akapit = zapamietany;
}

void CzytnikRtf::PominBinarne(int ile)
{
    // \binN skips N raw bytes; a negative N skips none and the skip stops at the end of the data.
    poz = qMin<qsizetype>(dane.size(), poz + qMax(ile, 0));
}

void CzytnikRtf::Symbol(char c)
{
    switch (c) {
    case '\\': case '{': case '}': Tekst(QChar(c)); break;
    case '~': Tekst(QChar(0x00A0)); break;
    case '-': break; // optional hyphen: the layout breaks words itself
    case '_': Tekst(QChar(0x2011)); break;
    // A backslash before a raw line break acts as \par, but only in document text.
    case '\r': case '\n': if (S().cel == Cel::tekst) KoniecAkapitu(); break;
    case '\t': Tekst(u'\t'); break;
    default: break;
    }
}

void CzytnikRtf::SlowoSterujace(const QByteArray& s, bool maParametr, int p)
{
    Stan& st = S();
    Znaki& z = st.znaki;
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool wlacz = !maParametr || p != 0;
    // Destinations first: they decide what the rest of the group is.
    if (s == "fonttbl") { st.cel = Cel::czcionki; return; }
    if (s == "colortbl") { st.cel = Cel::kolory; return; }
    if (s == "pn") { st.cel = Cel::punktor; return; }
    if (s == "pict" || s == "object") {
        // Pictures and objects leave one placeholder in the text; the rest of their group is
        // skipped.
        if (st.cel == Cel::tekst)
            Wypisz(s == "pict" ? ZastepnikObrazu : ZastepnikObiektu);
        st.cel = Cel::pomin;
        return;
    }
    static const QList<QByteArray> pomijane = {
        "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "fldinst", "pntext", "pntxtb", "pntxta", "xe", "tc", "rxe", "template", "filetbl",
        "revtbl", "listtable", "listoverridetable", "themedata", "colorschememapping", "datastore",
        "latentstyles", "generator", "rsidtbl", "xmlnstbl", "mmathPr", "private", "userprops"};
    if (pomijane.contains(s)) {
        st.cel = Cel::pomin;
        return;
    }
    if (st.cel == Cel::pomin)
        return;
    // Characters beyond the page count in text and in font names alike; their
    // fallback characters are skipped wherever they stand.
    if (s == "uc") { st.uc = qBound(0, p, 16); return; }
    if (s == "u") {
        if (st.cel == Cel::tekst || st.cel == Cel::czcionki)
            Tekst(QChar(static_cast<char16_t>(p < 0 ? p + 65536 : p)));
        doPominiecia = st.uc;
        return;
    }
    if (st.cel == Cel::punktor) {
        if (s == "pnlvlblt")
            akapit.punktor = true;
        return;
    }
    if (st.cel == Cel::czcionki) {
        // operator[] adds the entry with default values unless 4096 fonts are already registered;
        // \fcharset then sets the charset only of a registered font.
        if (s == "f") { biezacaCzcionka = p; if (czcionki.size() < MaksCzcionek) czcionki[p]; }
        else if (s == "fcharset") { if (czcionki.contains(biezacaCzcionka)) czcionki[biezacaCzcionka].zestaw = p; }
        else if (s == "'") {} // handled by the caller
        return;
    }
    if (st.cel == Cel::kolory) {
        if (s == "red") r = qBound(0, p, 255);
        else if (s == "green") g = qBound(0, p, 255);
        else if (s == "blue") b = qBound(0, p, 255);
        return;
    }
    // Document.
    if (s == "ansicpg") { if (p > 0) stronaDomyslna = p; return; }
    if (s == "deff") { czcionkaDomyslna = p; return; }
    // Characters.
    if (s == "plain") { z = Znaki(); return; }
    if (s == "b") { z.gruby = wlacz; return; }
    if (s == "i") { z.kursywa = wlacz; return; }
    if (s == "ul" || s == "uld" || s == "uldb" || s == "ulth" || s == "ulw" || s == "uldash") { z.podkr = wlacz; return; }
    if (s == "ulnone") { z.podkr = false; return; }
    if (s == "strike" || s == "striked") { z.przekr = wlacz; return; }
    if (s == "caps") { z.wersaliki = wlacz; return; }
    if (s == "sub") { z.pion = 1; return; }
    if (s == "super") { z.pion = 2; return; }
    if (s == "nosupersub") { z.pion = 0; return; }
    // With no parameter, \fs returns to 24 half-points (12 pt).
    if (s == "fs") { z.polpunkty = maParametr ? qBound(2, p, 3276) : 24; return; }
    if (s == "f") { z.czcionka = p; return; }
    if (s == "cf") { z.kolor = p; return; }
    if (s == "cb" || s == "highlight" || s == "chcbpat") { z.tlo = p; return; }
    // Paragraphs.
    if (s == "par") {
        // Inside a table row a paragraph end only parts the lines of a cell.
        if (akapit.wTabeli)
            Tekst(u' ');
        else
            KoniecAkapitu();
        return;
    }
    // Resets everything, including the table flag and the bullet, to the defaults.
    if (s == "pard") { akapit = Akapit(); return; }
    if (s == "ql") { akapit.just = 0; return; }
    if (s == "qr") { akapit.just = 1; return; }
    if (s == "qc") { akapit.just = 2; return; }
    if (s == "qj") { akapit.just = 3; return; }
    if (s == "li") { akapit.li = p; return; }
    if (s == "ri") { akapit.ri = p; return; }
    if (s == "fi") { akapit.fi = p; return; }
    if (s == "sb") { akapit.sb = p; return; }
    if (s == "sa") { akapit.sa = p; return; }
    if (s == "sl") { akapit.sl = p; return; }
    if (s == "slmult") { akapit.slmult = p != 0; return; }
    if (s == "tqr") { akapit.typTabu = QTextOption::RightTab; return; }
    if (s == "tqc") { akapit.typTabu = QTextOption::CenterTab; return; }
    // The type set by \tqr or \tqc applies only to the next stop, and then returns to left. At
    // most 64 stops are kept.
    if (s == "tx" || s == "tb") {
        if (akapit.taby.size() < 64)
            akapit.taby.append(QTextOption::Tab(TwipyNaDokument(p), akapit.typTabu));
        akapit.typTabu = QTextOption::LeftTab;
        return;
    }
    if (s == "tab") { Tekst(u'\t'); return; }
    if (s == "line") { Tekst(QChar(QChar::LineSeparator)); return; }
    if (s == "page") { NowaStrona(); return; }
    if (s == "sect") { KoniecAkapitu(); return; }
    if (s == "pnlvlblt") { akapit.punktor = true; return; }
    // Quotes and dashes.
    if (s == "lquote") { Tekst(QChar(0x2018)); return; }
    if (s == "rquote") { Tekst(QChar(0x2019)); return; }
    if (s == "ldblquote") { Tekst(QChar(0x201C)); return; }
    if (s == "rdblquote") { Tekst(QChar(0x201D)); return; }
    if (s == "bullet") { Tekst(QChar(0x2022)); return; }
    if (s == "endash") { Tekst(QChar(0x2013)); return; }
    if (s == "emdash") { Tekst(QChar(0x2014)); return; }
    if (s == "enspace" || s == "emspace" || s == "qmspace") { Tekst(u' '); return; }
    // Table rows: one paragraph, cells apart by tabs at the cell edges.
    if (s == "trowd") { krawedzieKomorek.clear(); return; }
    if (s == "cellx") { if (krawedzieKomorek.size() < 64) krawedzieKomorek.append(p); return; }
    if (s == "intbl") { akapit.wTabeli = true; return; }
    if (s == "cell") {
        // Two cells with no text between them: the first one's tab is written here, so an empty
        // cell still keeps its column.
        if (komorkaOtwarta) {
            komorkaOtwarta = false;
            Tekst(u'\t');
        }
        komorkaOtwarta = true;
        return;
    }
    if (s == "row") {
        komorkaOtwarta = false;
        // Every edge but the last (the row's right end) becomes a left tab stop; for example,
        // edges 2000, 4000 and 6000 give stops at 2000 and 4000 twips. This happens only if the
        // paragraph has no stops of its own.
        if (akapit.taby.isEmpty())
            for (qsizetype i = 0; i + 1 < krawedzieKomorek.size(); ++i)
                akapit.taby.append(QTextOption::Tab(TwipyNaDokument(krawedzieKomorek[i]), QTextOption::LeftTab));
        KoniecAkapitu();
        akapit.wTabeli = false;
        return;
    }
    // Anything else (\ls, \ilvl, \lang, ...) is tolerated and ignored.
}

void CzytnikRtf::Czytaj()
{
    // The state of the document's own group; its '{' pushes nothing.
    stos.push_back(Stan());
    const qsizetype n = dane.size();
    bool pierwsza = true;
    while (poz < n && !koniec) {
        const char c = dane.at(poz++);
        if (c == '{') {
            Oproznij();
            if (pierwsza) {
                pierwsza = false; // the document's own group
                continue;
            }
            doPominiecia = 0;
            if (static_cast<int>(stos.size()) >= MaksGlebokosc) {
                // Beyond the depth bound, groups are only counted, and their matching '}' only
                // decrements the count; text inside uses the deepest kept state.
                ++nadmiar;
                continue;
            }
            stos.push_back(stos.back());
            // "{\*\word": an ignorable destination unless we know the word.
            if (poz + 1 < n && dane.at(poz) == '\\' && dane.at(poz + 1) == '*') {
                qsizetype q = poz + 2;
                while (q < n && (dane.at(q) == ' ' || dane.at(q) == '\r' || dane.at(q) == '\n'))
                    ++q;
                // "\*\pn" stays readable so the bullet can be found; a longer word such as
                // "\pntext" does not match, because a letter follows.
                if (!(q + 3 < n && dane.mid(q, 3) == "\\pn" && !std::isalpha(static_cast<unsigned char>(dane.at(q + 3)))))
                    S().cel = Cel::pomin;
                // Reading resumes at the word after "\*", so it is still handled as a control
                // word.
                poz = q;
            }
        } else if (c == '}') {
            doPominiecia = 0;
            if (nadmiar > 0) {
                --nadmiar;
                continue;
            }
            // A last font name without ";" is still stored when the table's group closes, and any
            // partial name is dropped.
            if (S().cel == Cel::czcionki && !NazwaCzcionki(nazwaCzcionki).isEmpty()) {
                czcionki[biezacaCzcionka].nazwa = NazwaCzcionki(nazwaCzcionki);
            }
            if (S().cel == Cel::czcionki)
                nazwaCzcionki.clear();
            if (stos.size() <= 1) {
                // Bytes after the closing brace are not read.
                koniec = true; // the document's group closed: what follows is not RTF
                break;
            }
            Oproznij();
            stos.pop_back();
        } else if (c == '\\') {
            if (poz >= n)
                break;
            const char d = dane.at(poz);
            if (std::isalpha(static_cast<unsigned char>(d))) {
                QByteArray slowo;
                while (poz < n && std::isalpha(static_cast<unsigned char>(dane.at(poz)))) {
                    // Only the first 32 letters are kept; the rest are consumed, so an overlong
                    // word cannot reach the parameter.
                    if (slowo.size() < MaksSlowa)
                        slowo += dane.at(poz);
                    ++poz;
                }
                bool maParametr = false;
                bool ujemny = false;
                long long wartosc = 0;
                if (poz < n && dane.at(poz) == '-') {
                    ujemny = true;
                    ++poz;
                }
                while (poz < n && std::isdigit(static_cast<unsigned char>(dane.at(poz)))) {
                    maParametr = true;
                    // The value stops growing past 100000000, so it stays within int; one blank
                    // after the parameter is a delimiter and is consumed. For example, "\fs24 x"
                    // gives fs, 24, then "x".
                    if (wartosc < 100000000)
                        wartosc = wartosc * 10 + (dane.at(poz) - '0');
                    ++poz;
                }
                if (poz < n && dane.at(poz) == ' ')
                    ++poz;
                const int p = static_cast<int>(ujemny ? -wartosc : wartosc);
                // \bin is handled even during a fallback, so its raw bytes are never read as RTF.
                if (slowo == "bin") {
                    PominBinarne(p);
                    continue;
                }
                // While the fallback of a \uN is skipped a control word counts as one character.
                if (doPominiecia > 0) {
                    --doPominiecia;
                    continue;
                }
                SlowoSterujace(slowo, maParametr, p);
            } else if (d == '\'') {
                ++poz;
                int wart = 0;
                int cyfr = 0;
                while (cyfr < 2 && poz < n && std::isxdigit(static_cast<unsigned char>(dane.at(poz)))) {
                    const char h = dane.at(poz++);
                    wart = wart * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                    ++cyfr;
                }
                // A byte needs exactly two hex digits; with fewer, nothing is written and the
                // digits already read are dropped.
                if (cyfr == 2)
                    TekstBajtu(static_cast<unsigned char>(wart));
            } else {
                ++poz;
                if (doPominiecia > 0) {
                    --doPominiecia;
                    continue;
                }
                Symbol(d);
            }
        } else if (c == '\r' || c == '\n') {
            // Raw line breaks in RTF are layout of the file, not text.
            continue;
        } else {
            const auto u = static_cast<unsigned char>(c);
            // Raw bytes from 0x80 are decoded through the page table of the current font.
            if (u >= 0x80 || S().cel == Cel::czcionki)
                TekstBajtu(u);
            else
                Tekst(QChar(u));
        }
    }
    Oproznij();
    komorkaOtwarta = false;
    // The last paragraph has no \par to end it, so its attributes are applied here.
    UstawAkapit();
}

// ------------------------------------------------------------- writer
struct OpisZnakow {
    QString rodzina;
    int polpunkty = 24;
    bool gruby = false, kursywa = false, podkr = false, przekr = false, wersaliki = false;
    int pion = 0;
    QColor kolor, tlo;
    bool operator==(const OpisZnakow&) const = default;
};

QString RodzinaFormatu(const QTextCharFormat& f, const QTextDocument& d)
{
    QString n;
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList l = f.fontFamilies().toStringList();
        if (!l.isEmpty())
            n = NazwaCzcionki(l.first());
    }
    if (n.isEmpty() && f.hasProperty(QTextFormat::FontFamily))
        n = NazwaCzcionki(f.stringProperty(QTextFormat::FontFamily));
    // Order of preference: the first of the families, then the single family, then the document's
    // default font, each filtered as the reader filters names.
    return n.isEmpty() ? NazwaCzcionki(d.defaultFont().family()) : n;
}

OpisZnakow Opisz(const QTextCharFormat& f, const QTextDocument& d)
{
    OpisZnakow o;
    o.rodzina = RodzinaFormatu(f, d);
    double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : d.defaultFont().pointSizeF();
    // A font sized in pixels has no point size; 12 pt is used then.
    if (pt <= 0)
        pt = 12;
    // Rounded to half-points, with at least 2: 10.5 pt gives 21.
    o.polpunkty = qMax(2, static_cast<int>(std::lround(pt * 2)));
    o.gruby = f.fontWeight() >= QFont::DemiBold;
    o.kursywa = f.fontItalic();
    o.podkr = f.fontUnderline();
    o.przekr = f.fontStrikeOut();
    o.wersaliki = f.fontCapitalization() == QFont::AllUppercase;
    o.pion = f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 1
             : f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 2 : 0;
    // Colours are written only where the format sets a brush; otherwise the text stays "auto".
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        o.kolor = f.foreground().color();
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        o.tlo = f.background().color();
    return o;
}

class PisarzRtf {
public:
    explicit PisarzRtf(const QTextDocument& d) : dok(d) {}
    QByteArray Pisz();

private:
    const QTextDocument& dok;
    // Both tables fill while the body is written, which is why Pisz writes them last.
    QStringList czcionki;
    std::vector<QRgb> kolory;

    int NrCzcionki(const QString& n)
    {
        // Fonts are numbered in order of first use, so \f0 is the first font met, and \deff0
        // points to it.
        qsizetype i = czcionki.indexOf(n);
        if (i < 0) {
            czcionki.append(n);
            i = czcionki.size() - 1;
        }
        return static_cast<int>(i);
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
    QString Znaki(const OpisZnakow& o);
    QString Akapit(const QTextBlock& b);
    static QString Tekst(const QString& t);
};

QString PisarzRtf::Znaki(const OpisZnakow& o)
{
    // \plain first, so no attribute of the previous run carries over.
    QString s = QStringLiteral("\\plain\\f%1\\fs%2").arg(NrCzcionki(o.rodzina)).arg(o.polpunkty);
    if (o.gruby) s += QStringLiteral("\\b");
    if (o.kursywa) s += QStringLiteral("\\i");
    if (o.podkr) s += QStringLiteral("\\ul");
    if (o.przekr) s += QStringLiteral("\\strike");
    if (o.wersaliki) s += QStringLiteral("\\caps");
    if (o.pion == 1) s += QStringLiteral("\\sub");
    if (o.pion == 2) s += QStringLiteral("\\super");
    if (o.kolor.isValid()) s += QStringLiteral("\\cf%1").arg(NrKoloru(o.kolor));
    if (o.tlo.isValid()) s += QStringLiteral("\\highlight%1").arg(NrKoloru(o.tlo));
    // The blank ends the last control word before the text.
    return s + u' ';
}

QString PisarzRtf::Akapit(const QTextBlock& b)
{
    const QTextBlockFormat f = b.blockFormat();
    QString s = QStringLiteral("\\pard");
    const Qt::Alignment al = f.alignment() & Qt::AlignHorizontal_Mask;
    // Justify is tested first; right alignment accepts the trailing flag too.
    if (al & Qt::AlignJustify) s += QStringLiteral("\\qj");
    else if (al & Qt::AlignHCenter) s += QStringLiteral("\\qc");
    else if (al & (Qt::AlignRight | Qt::AlignTrailing)) s += QStringLiteral("\\qr");
    else s += QStringLiteral("\\ql");
    const auto dl = [&](const char* slowo, double v) {
        const int t = DokumentNaTwipy(v);
        // Zero lengths are left out, since \pard already resets them.
        if (t != 0)
            s += QStringLiteral("\\%1%2").arg(QLatin1String(slowo)).arg(t);
    };
    dl("li", f.leftMargin());
    dl("ri", f.rightMargin());
    dl("fi", f.textIndent());
    dl("sb", f.topMargin());
    dl("sa", f.bottomMargin());
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // The inverse of the reader: 150% gives \sl360\slmult1, and a fixed height gives a
        // negative \sl.
        s += QStringLiteral("\\sl%1\\slmult1").arg(std::lround(f.lineHeight() * 240.0 / 100.0));
        break;
    case QTextBlockFormat::FixedHeight:
        s += QStringLiteral("\\sl-%1\\slmult0").arg(DokumentNaTwipy(f.lineHeight()));
        break;
    case QTextBlockFormat::MinimumHeight:
        s += QStringLiteral("\\sl%1\\slmult0").arg(DokumentNaTwipy(f.lineHeight()));
        break;
    default:
        break;
    }
    for (const QTextOption::Tab& t : f.tabPositions()) {
        // The type word goes before each \tx, because the reader resets the type after every stop.
        if (t.type == QTextOption::RightTab) s += QStringLiteral("\\tqr");
        else if (t.type == QTextOption::CenterTab) s += QStringLiteral("\\tqc");
        s += QStringLiteral("\\tx%1").arg(DokumentNaTwipy(t.position));
    }
    if (b.textList())
        s += QStringLiteral("{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}");
    return s;
}

QString PisarzRtf::Tekst(const QString& t)
{
    QString w;
    qsizetype od = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        const bool koniecT = i == t.size();
        const QChar c = koniecT ? QChar() : t.at(i);
        if (koniecT || c == QChar::LineSeparator || c == QChar::ObjectReplacementCharacter
            || c == QChar::ParagraphSeparator) {
            w += TekstDoRtf(t.mid(od, i - od));
            // Line and paragraph separators inside a block become \line; the object replacement
            // character is dropped.
            if (!koniecT && c != QChar::ObjectReplacementCharacter)
                w += QStringLiteral("\\line ");
            od = i + 1;
        }
    }
    return w;
}

QByteArray PisarzRtf::Pisz()
{
    QString cialo;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        // \par goes only between blocks, so n blocks give n-1 \par, and reading back gives n
        // blocks again.
        if (b != dok.begin())
            cialo += QStringLiteral("\\par\r\n");
        cialo += Akapit(b);
        bool jest = false;
        OpisZnakow poprz;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid())
                continue;
            const OpisZnakow o = Opisz(fr.charFormat(), dok);
            // Character words are written only when the attributes change between fragments.
            if (!jest || !(o == poprz))
                cialo += Znaki(o);
            jest = true;
            poprz = o;
            cialo += Tekst(fr.text());
        }
        if (!jest)
            cialo += Znaki(Opisz(b.charFormat(), dok));
    }
    // \fcharset238 maps to page 1250 in StronaZestawu, the same page as \ansicpg1250.
    QString s = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl");
    for (qsizetype i = 0; i < czcionki.size(); ++i)
        s += QStringLiteral("{\\f%1\\fnil\\fcharset238 %2;}").arg(i).arg(TekstDoRtf(czcionki[i]));
    s += QStringLiteral("}\r\n{\\colortbl ;");
    for (QRgb k : kolory)
        s += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(k)).arg(qGreen(k)).arg(qBlue(k));
    s += QStringLiteral("}\r\n\\viewkind4\\uc1\r\n") + cialo + QStringLiteral("\r\n}\r\n");
    return s.toLatin1();
}

} // namespace

int DpiDokumentu()
{
    // The resolution QTextDocument measures its format lengths in (the
    // primary screen's logical one); a layout on another device scales them.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* e = QGuiApplication::primaryScreen())
            return qMax(1, qRound(e->logicalDotsPerInchY()));
    return 96;
}

// 1440 twips make an inch: at 96 dpi, 720 twips give 48.
double TwipyNaDokument(int twipy) { return twipy * static_cast<double>(DpiDokumentu()) / 1440.0; }

int DokumentNaTwipy(double dlugosc)
{
    // The inverse, rounded: 48 at 96 dpi gives 720 twips.
    return static_cast<int>(std::lround(dlugosc * 1440.0 / DpiDokumentu()));
}

// Only the prefix is checked; anything else is read as plain text.
bool JestRtf(const QByteArray& dane) { return dane.startsWith("{\\rtf"); }

void CzytajRtf(QTextCursor& kursor, const QByteArray& dane)
{
    QTextDocument* dok = kursor.document();
    if (!dok)
        return;
    // The whole insertion, including removing the selection, is one undo step.
    kursor.beginEditBlock();
    if (kursor.hasSelection())
        kursor.removeSelectedText();
    if (!JestRtf(dane)) {
        QString t = TekstZBajtowPliku(dane, kot_AUTO);
        // "\r\n" is replaced before a lone "\r"; otherwise one line break would become two
        // paragraphs.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        kursor.insertText(t);
    } else {
        CzytnikRtf(kursor, dane).Czytaj();
    }
    kursor.endEditBlock();
}

void WczytajRtf(QTextDocument& dokument, const QByteArray& dane)
{
    const bool cofanie = dokument.isUndoRedoEnabled();
    // Undo is off while loading, so the cleared content and the loaded text leave no undo steps;
    // the previous setting is then restored.
    dokument.setUndoRedoEnabled(false);
    dokument.clear();
    QTextCursor k(&dokument);
    CzytajRtf(k, dane);
    dokument.setUndoRedoEnabled(cofanie);
}

QByteArray ZapiszRtf(const QTextDocument& dokument) { return PisarzRtf(dokument).Pisz(); }
