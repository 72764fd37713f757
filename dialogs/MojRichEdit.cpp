/*
 * A rich-text editor built on QTextEdit, used both for typing and for writing reports from code.
 * It sets fonts, paragraphs and tab stops in its own units (tenths of a millimetre and Tfontek
 * records), and it builds table rows out of tab stops, separator characters and underlined runs.
 * Most setters work through K() and Oddaj(). Normally these copy the widget's cursor and then hand
 * it back; while BlokujGlobal is on, every write goes into one stored cursor inside a single edit
 * block. It also handles zoom, the spelling underline and the status display. Files go through a
 * directory check, then loading or saving, then PoZapisieOdczycie.
 */
#include "dialogs/MojRichEdit.h"

#include "dialogs/Pisownia.h"
#include "framework/core/Bledy.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"
#include "framework/core/UstawieniaEdytora.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Straznik.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIODevice>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>


namespace {

const QString TekstZaDuzoTabulatorow = QStringLiteral("Edytor - za duża liczba tabulatorów");

// The colour of the control: a text background equal to it is "automatic".
QColor KolorKontrolki() { return KolorSystemowyOkna(); }

// Builds the font used only for measuring text; a size of zero or less becomes 10 points.
QFont FontZFontka(const Tfontek& f)
{
    QFont q(f.nazwa);
    q.setPointSize(f.Rozmiar > 0 ? f.Rozmiar : 10);
    q.setBold(f.Cechy & fsBold);
    q.setItalic(f.Cechy & fsItalic);
    q.setUnderline(f.Cechy & fsUnderline);
    q.setStrikeOut(f.Cechy & fsStrikeOut);
    return q;
}

// With zTlem, a paper colour equal to the control's colour becomes an empty brush, so the text has
// no background of its own and shows whatever the control shows.
QTextCharFormat FormatZFontka(const Tfontek& f, bool zTlem)
{
    QTextCharFormat z;
    z.setFontFamilies(QStringList{f.nazwa});
    z.setFontPointSize(f.Rozmiar);
    z.setFontWeight(f.Cechy & fsBold ? QFont::Bold : QFont::Normal);
    z.setFontItalic(f.Cechy & fsItalic);
    z.setFontUnderline(f.Cechy & fsUnderline);
    z.setFontStrikeOut(f.Cechy & fsStrikeOut);
    z.setForeground(f.Kolor);
    if (zTlem) {
        if (f.Papier.rgb() == KolorKontrolki().rgb())
            z.setBackground(QBrush()); // automatic
        else
            z.setBackground(f.Papier);
    }
    return z;
}

// The mask's character for column j; a missing one counts as "0".
QChar Znak(const QString& maska, qsizetype j) { return j < maska.size() ? maska.at(j) : QChar(u'0'); }
// A digit read from a mask and clamped to 0..maks; any other character reads as 0. With mask "15"
// and maks 2, column 0 gives 1, column 1 gives 2, and column 2 (missing) gives 0.
int Cyfra(const QString& maska, qsizetype j, int maks)
{
    const QChar c = Znak(maska, j);
    return c.isDigit() ? qBound(0, c.digitValue(), maks) : 0;
}

// Keeps the previous value of a blocker and restores it, also after an error.
class TblokadaDopisywania {
public:
    TblokadaDopisywania(bool flaga, std::function<void(bool)> zmiana) : Fpoprz(flaga), Fzmiana(std::move(zmiana))
    {
        // The callback, not a plain flag, lets a caller do more on each change; WstawZlisty uses
        // it to swap cursors as it locks and unlocks.
        Fzmiana(true);
    }
    ~TblokadaDopisywania() { Fzmiana(Fpoprz); }

private:
    bool Fpoprz;
    std::function<void(bool)> Fzmiana;
};

} // namespace

// ---------------------------------------------------------------- Tfontek
void Tfontek::Czysc()
{
    *this = Tfontek();
    // The colours come from the system, so a default paper matches KolorKontrolki and reads as an
    // automatic background.
    Kolor = KolorSystemowyTekstu();
    Papier = KolorSystemowyOkna();
}

// Only the RGB values are compared, so two colours that differ only in how they are stored count
// as the same.
bool Tfontek::TloIdent(const Tfontek& f) const { return Papier.rgb() == f.Papier.rgb(); }

bool Tfontek::Ident(const Tfontek& f) const
{
    return nazwa == f.nazwa && Rozmiar == f.Rozmiar && Cechy == f.Cechy && Kolor.rgb() == f.Kolor.rgb() && TloIdent(f);
}

void Tfontek::Podgrub(bool tak) { Cechy = tak ? (Cechy | fsBold) : (Cechy & ~fsBold); }
void Tfontek::Podkresl(bool tak) { Cechy = tak ? (Cechy | fsUnderline) : (Cechy & ~fsUnderline); }

TdrukarkaEdytora& DrukarkaEdytora()
{
    // Two callbacks shared by all editors: obszar gives the printable width and height, and
    // urzadzenie gives no device, so measuring falls back to the screen.
    static TdrukarkaEdytora d{
        [](int& szer, int& wys) {
            // The default printer's printable area, read once: asking the
            // print system on every refit would be slow.
            static const QRectF obszar = [] {
                QPrinter p;
                return p.pageLayout().paintRect(QPageLayout::Millimeter);
            }();
            // Millimetres times 10 give tenths of a millimetre; a 190 mm wide area gives 1900.
            szer = qRound(obszar.width() * 10);
            wys = qRound(obszar.height() * 10);
            return szer > 0 && wys > 0;
        },
        []() -> QPaintDevice* { return nullptr; }};
    return d;
}

// ------------------------------------------------------------ TMojRedit
TMojRedit::TMojRedit(QWidget* wlasciciel) : QTextEdit(wlasciciel)
{
    UstawTabeleV2(true);
    UstawLinieGray(true);
    const QFont f = font();
    FontStos.Czysc();
    FontStos.nazwa = f.family();
    FontStos.Rozmiar = f.pointSize();
    // Description and pattern alternate, separated by "|"; DajOpisPliku reads the odd entries as
    // patterns.
    FfiltryDialog = QStringLiteral("Tekst formatowany  (*.rtf)|*.rtf|Dokument tekstowy  (*.txt)|*.txt|"
                                   "Dokument tekstowy  (*.*)  |*.*  |");
    FopisyPlikow = QStringLiteral("  -   tekst formatowany (Rich Text Format)|  -   tekst niesformatowany||");
    FnazwaDokRobo = QStringLiteral("Dokument_roboczy.rtf");
    FsciezkaPliku = FnazwaDokRobo;
    // The text colour is fixed; the client area and border follow the style.
    QPalette p = palette();
    p.setColor(QPalette::Text, KolorSystemowyTekstu());
    setPalette(p);
    Fkursor = textCursor();
    // Every change of text, cursor or selection refreshes the status display, subject to the
    // blocking flags.
    PolaczStrzezone(this, &QTextEdit::textChanged, this, [this] { ZmianaTekstu(); });
    PolaczStrzezone(this, &QTextEdit::cursorPositionChanged, this, [this] { ZmianaZaznaczenia(); });
    PolaczStrzezone(this, &QTextEdit::selectionChanged, this, [this] { ZmianaZaznaczenia(); });
}

TMojRedit::~TMojRedit()
{
    ZwolnijElementy();
    // The layout may still point at FurzadzenieZoom, a member destroyed before the base class
    // destroys the document, so the link is removed first.
    document()->documentLayout()->setPaintDevice(nullptr);
}

// Unlocked, each call takes a fresh copy of the widget's cursor. Locked, the stored cursor is
// returned unchanged, so successive writes build on one another. A change takes effect on screen
// only after Oddaj.
QTextCursor& TMojRedit::K()
{
    if (!FblokujGlobal)
        Fkursor = textCursor();
    return Fkursor;
}

void TMojRedit::Oddaj()
{
    if (!FblokujGlobal)
        setTextCursor(Fkursor);
}

double TMojRedit::Mm10NaDokument(int mm10) { return TwipyNaDokument(Mm10NaTwipy(mm10)); }
int TMojRedit::DokumentNaMm10(double dlugosc) { return TwipyNaMm10(DokumentNaTwipy(dlugosc)); }

// ---------------------------------------------------------- document life
void TMojRedit::CzyscEdytor()
{
    // Status updates stay off while the editor is reset; the earlier value is restored when the
    // scope ends.
    TblokadaDopisywania blokada(FblokujPokazy, [this](bool b) { FblokujPokazy = b; });
    ZmianaZoom(100);
    UstawTabeleV2(true);
    // In notepad style, rich text is refused on paste and a monospace font is used.
    setAcceptRichText(!FstylNotatnik);
    if (FstylNotatnik)
        setFont(QFont(FfontMonoName, FfontMonoSize));
    document()->setDefaultFont(font());
    QTextCursor& k = K();
    k.select(QTextCursor::Document);
    k.removeSelectedText();
    k.setBlockFormat(QTextBlockFormat());
    Tfontek f;
    f.Czysc();
    f.nazwa = font().family();
    f.Rozmiar = font().pointSize();
    // Both the block's character format and the cursor's format are set, so the empty first block
    // and the next typed text both get the default font.
    k.setBlockCharFormat(FormatZFontka(f, false));
    k.setCharFormat(FormatZFontka(f, false));
    Oddaj();
    // The paragraph is left-aligned, with no bullet and no indents.
    UstawAkapit(1, false, 0, 0, 0);
    FdrkNumeryStr = false;
    FdrkTrescNag.clear();
    MargDodatk(QMargins());
    // A freshly cleared editor counts as unmodified.
    document()->setModified(false);
    StosujPisownie();
    if (XnaStylEdycji)
        XnaStylEdycji(this);
}

// Calls that do not change the state do nothing, so the edit block is opened and closed exactly
// once.
void TMojRedit::BlokujGlobal(bool tak)
{
    if (tak == FblokujGlobal)
        return;
    if (tak) {
        // One edit block: the layout runs once when the report is written,
        // not after every run; the report needs no undo history.
        Fkursor = textCursor();
        document()->setUndoRedoEnabled(false);
        Fkursor.beginEditBlock();
        FblokujGlobal = true;
    } else {
        // The edit block is closed before the cursor is handed back and undo is switched on again,
        // so the whole report lands as a single change.
        Fkursor.endEditBlock();
        FblokujGlobal = false;
        setTextCursor(Fkursor);
        document()->setUndoRedoEnabled(true);
    }
}

// Moves the cursor to the start, clears both change flags and switches the status display back on.
// The display is then refreshed.
void TMojRedit::StartEdycji()
{
    FstartEdytora = true;
    QTextCursor& k = K();
    k.movePosition(QTextCursor::Start);
    Oddaj();
    UstalWymiary();
    FblokujPokazy = false;
    document()->setModified(false);
    FzmianyGlobal = false;
    // The switch may have changed in another editor sharing it.
    StosujPisownie();
    if (XnaNowaEdycja)
        XnaNowaEdycja(this);
    if (XnaNazwePliku)
        XnaNazwePliku(this);
    PokazujStan();
}

void TMojRedit::NowyDokument()
{
    // The path is reset only outside a global edit; after that, ZapisanoPlik refuses to save until
    // a file name is given.
    FzmianyGlobal = true;
    CzyscEdytor();
    PokazujStan();
    UstalWymiary();
    if (!FedycjaGlobal) {
        FsciezkaPliku = FnazwaDokRobo;
        if (XnaNazwePliku)
            XnaNazwePliku(this);
    }
}

// ------------------------------------------------------------------ fonts
Tfontek TMojRedit::ArialDefi(int rozm, const QColor& barwa, TFontStyles styl, const QColor& tlo)
{
    Tfontek f;
    f.Czysc();
    f.nazwa = QStringLiteral("Arial");
    f.Rozmiar = rozm;
    f.Kolor = barwa;
    f.Cechy = styl;
    f.Papier = tlo;
    return f;
}

Tfontek TMojRedit::ArDef(int r, const QColor& k, const QColor& t) { return ArialDefi(r, k, 0, t); }
Tfontek TMojRedit::ArDefB(int r, const QColor& k, const QColor& t) { return ArialDefi(r, k, fsBold, t); }
Tfontek TMojRedit::ArDefU(int r, const QColor& k, const QColor& t) { return ArialDefi(r, k, fsUnderline, t); }
Tfontek TMojRedit::ArDefBU(int r, const QColor& k, const QColor& t) { return ArialDefi(r, k, fsBold | fsUnderline, t); }
Tfontek TMojRedit::ArDefS(TFontStyles s, int r, const QColor& k, const QColor& t) { return ArialDefi(r, k, s, t); }

Tfontek TMojRedit::AlterU(bool u, int r, const QColor& k, const QColor& t)
{
    Tfontek f = ArDefU(r, k, t);
    f.Podkresl(u);
    return f;
}

Tfontek TMojRedit::AlterB(bool b, int r, const QColor& k, const QColor& t)
{
    Tfontek f = ArDefB(r, k, t);
    f.Podgrub(b);
    return f;
}

// Reads the font at the cursor. A missing family or size falls back to the document's default
// font. Any weight of DemiBold or more counts as bold. The system text colour is kept unless the
// format holds a real foreground brush.
Tfontek TMojRedit::WydajFontek()
{
    const QTextCharFormat z = K().charFormat();
    Tfontek f;
    f.Czysc();
    const QStringList rodziny = z.fontFamilies().toStringList();
    f.nazwa = !rodziny.isEmpty() ? rodziny.first() : document()->defaultFont().family();
    f.Rozmiar = z.hasProperty(QTextFormat::FontPointSize) ? qRound(z.fontPointSize())
                                                          : document()->defaultFont().pointSize();
    if (z.fontWeight() >= QFont::DemiBold) f.Cechy |= fsBold;
    if (z.fontItalic()) f.Cechy |= fsItalic;
    if (z.fontUnderline()) f.Cechy |= fsUnderline;
    if (z.fontStrikeOut()) f.Cechy |= fsStrikeOut;
    if (z.hasProperty(QTextFormat::ForegroundBrush) && z.foreground().style() != Qt::NoBrush)
        f.Kolor = z.foreground().color();
    f.Papier = CzytKolorTla();
    return f;
}

// Returns the previous font so the caller can restore it. The format is merged only when something
// differs, and the background is included only from RTF version 2 and only when it changed.
Tfontek TMojRedit::UstawFontek(const Tfontek& czcionka)
{
    const Tfontek stary = WydajFontek();
    if (!stary.Ident(czcionka)) {
        K().mergeCharFormat(FormatZFontka(czcionka, FwersjaRtf >= 2 && !stary.TloIdent(czcionka)));
        Oddaj();
    }
    return stary;
}

QColor TMojRedit::CzytKolorTla()
{
    // Below version 2 no background colour is kept, so the control's colour is always reported.
    if (FwersjaRtf < 2)
        return KolorKontrolki();
    const QTextCharFormat z = K().charFormat();
    if (z.hasProperty(QTextFormat::BackgroundBrush) && z.background().style() != Qt::NoBrush)
        return z.background().color();
    return KolorKontrolki();
}

void TMojRedit::PiszKolorTla(const QColor& kolor)
{
    if (FwersjaRtf < 2)
        return;
    QTextCharFormat z;
    if (kolor.rgb() == KolorKontrolki().rgb())
        z.setBackground(QBrush());
    else
        z.setBackground(kolor);
    K().mergeCharFormat(z);
    Oddaj();
}

void TMojRedit::UstawFontMono(int hCourier)
{
    // The monospace size is capped at 11; the first available of the three families is used.
    FfontMonoSize = qMin(hCourier, 11);
    FfontMonoName = ProcesProgramu().CzcionkiSystemu.Consolas        ? QStringLiteral("Consolas")
                    : ProcesProgramu().CzcionkiSystemu.LucidaConsole ? QStringLiteral("Lucida Console")
                                                    : QStringLiteral("Courier New");
}

// ------------------------------------------------------------------ lines
void TMojRedit::WierszEOL()
{
    K().insertBlock();
    Oddaj();
}

// n is the point size of the empty line. Two spaces are written in that size, so the line takes
// its height, and then the caller's font is restored.
void TMojRedit::WierszPusty(int n)
{
    FontStos = WydajFontek();
    Tfontek f = FontStos;
    f.Rozmiar = n;
    UstawFontek(f);
    QTextCursor& k = K();
    k.insertText(QStringLiteral("  "));
    k.insertBlock();
    Oddaj();
    UstawFontek(FontStos);
}

void TMojRedit::WierszWyrownany(const QString& s, Qt::Alignment wyrownanie)
{
    FontStos = WydajFontek();
    QTextBlockFormat b;
    b.setAlignment(wyrownanie);
    QTextCursor& k = K();
    // insertBlock copies the current block format, so the following lines keep this alignment
    // until it is changed.
    k.mergeBlockFormat(b);
    k.insertText(s);
    k.insertBlock();
    Oddaj();
    UstawFontek(FontStos);
}

void TMojRedit::WierszLewo(const QString& s) { WierszWyrownany(s, Qt::AlignLeft); }

void TMojRedit::WierszCentr(const QString& s) { WierszWyrownany(s, Qt::AlignHCenter); }

void TMojRedit::WierszPrawo(const QString& s) { WierszWyrownany(s, Qt::AlignRight); }

// ------------------------------------------------------------- paragraphs
void TMojRedit::UstawAkapit(int justuj, bool punktor, int odLewej1, int odLewej2, int odPrawej)
{
    // 1 is left, 2 right, 3 centre and 4 justified; out-of-range values are clamped. Right to
    // left, 1 and 2 swap: 1 then maps to AlignRight.
    justuj = qBound(1, justuj, 4);
    if (layoutDirection() == Qt::RightToLeft && (justuj == 1 || justuj == 2))
        justuj = 3 - justuj;
    static constexpr Qt::Alignment wyrownania[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                    Qt::AlignJustify};
    odLewej1 = qMax(odLewej1, 0);
    odLewej2 = qMax(odLewej2, 0);
    QTextCursor& k = K();
    QTextBlockFormat b;
    b.setAlignment(wyrownania[justuj - 1]);
    b.setLeftMargin(Mm10NaDokument(odLewej2));
    // Qt's indent is relative to the left margin. odLewej1=50 and odLewej2=100 give a 10 mm margin
    // and a -5 mm first-line indent, a hanging first line.
    b.setTextIndent(Mm10NaDokument(odLewej1) - Mm10NaDokument(odLewej2));
    b.setRightMargin(Mm10NaDokument(odPrawej));
    k.mergeBlockFormat(b);
    QTextList* lista = k.currentList();
    if (punktor && !lista) {
        k.createList(QTextListFormat::ListDisc);
    } else if (!punktor && lista) {
        // Besides leaving the list, the block's indent and its link to the list object are
        // cleared, so no list layout remains.
        lista->remove(k.block());
        QTextBlockFormat bez = k.blockFormat();
        bez.setIndent(0);
        bez.clearProperty(QTextFormat::ObjectIndex);
        k.setBlockFormat(bez);
    }
    Oddaj();
}

void TMojRedit::WydajAkapit(int& justuj, bool& punktor, int& odLewej1, int& odLewej2, int& odPrawej)
{
    QTextCursor& k = K();
    const QTextBlockFormat b = k.blockFormat();
    const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
    // The reverse of UstawAkapit; a trailing alignment also counts as right. The first-line
    // position is the left margin plus the indent.
    justuj = (a & Qt::AlignJustify) ? 4 : (a & Qt::AlignHCenter) ? 3 : (a & (Qt::AlignRight | Qt::AlignTrailing)) ? 2 : 1;
    if (layoutDirection() == Qt::RightToLeft && (justuj == 1 || justuj == 2))
        justuj = 3 - justuj;
    const QTextList* lista = k.currentList();
    punktor = lista && lista->format().style() == QTextListFormat::ListDisc;
    odLewej2 = DokumentNaMm10(b.leftMargin());
    odLewej1 = DokumentNaMm10(b.leftMargin() + b.textIndent());
    odPrawej = DokumentNaMm10(b.rightMargin());
}

void TMojRedit::UstawAkpExt(int odsGorny, int odsDolny, int interlin)
{
    if (FwersjaRtf < 2)
        return;
    QTextBlockFormat b;
    // Spacings are clamped to 0..999 tenths of a millimetre.
    b.setTopMargin(Mm10NaDokument(qBound(0, odsGorny, 999)));
    b.setBottomMargin(Mm10NaDokument(qBound(0, odsDolny, 999)));
    // interlin 0..4 gives 100% to 200% in steps of 25; 2 gives 150%.
    b.setLineHeight(100 + 25 * qBound(0, interlin, 4), QTextBlockFormat::ProportionalHeight);
    K().mergeBlockFormat(b);
    Oddaj();
}

void TMojRedit::WydajAkpExt(int& odsGorny, int& odsDolny, int& interlin)
{
    odsGorny = odsDolny = interlin = 0;
    if (FwersjaRtf < 2)
        return;
    const QTextBlockFormat b = K().blockFormat();
    odsGorny = DokumentNaMm10(b.topMargin());
    odsDolny = DokumentNaMm10(b.bottomMargin());
    if (b.lineHeightType() == QTextBlockFormat::ProportionalHeight) {
        const int h = qRound(b.lineHeight());
        // Only heights that fall exactly on a 25% step map back; any other height reads as 0.
        if (h >= 100 && h <= 200 && (h - 100) % 25 == 0)
            interlin = (h - 100) / 25;
    }
}

// -------------------------------------------------------------- tab stops
void TMojRedit::CzytTabulacje(int& ile, TTabyStop& xdmm, TTabyStop& just, TTabyStop& lead)
{
    xdmm.fill(0);
    just.fill(0);
    lead.fill(0);
    const QList<QTextOption::Tab> taby = K().blockFormat().tabPositions();
    // At most 32 stops are read. just and lead stay zero, because only positions are kept.
    ile = static_cast<int>(qMin<qsizetype>(taby.size(), 32));
    for (int i = 0; i < ile; ++i)
        xdmm[i] = DokumentNaMm10(taby[i].position);
}

void TMojRedit::PiszTabulacje(int ile, const TTabyStop& xdmm, const TTabyStop&, const TTabyStop&)
{
    // At level 2 every stop is a plain left tab.
    ile = qBound(0, ile, 32);
    QList<QTextOption::Tab> taby;
    taby.reserve(ile);
    for (int i = 0; i < ile; ++i)
        taby.append(QTextOption::Tab(Mm10NaDokument(xdmm[i]), QTextOption::LeftTab));
    QTextBlockFormat b;
    b.setTabPositions(taby);
    K().mergeBlockFormat(b);
    Oddaj();
}

void TMojRedit::PiszTabulacje(int ile, const TTabyStop& xdmm)
{
    const TTabyStop zero{};
    PiszTabulacje(ile, xdmm, zero, zero);
}

void TMojRedit::PiszTabulacje(const std::vector<int>& x)
{
    TTabyStop t{};
    const int ile = static_cast<int>(qMin<size_t>(x.size(), 32));
    // Entries after the 32nd are ignored.
    for (int i = 0; i < ile; ++i)
        t[i] = x[i];
    PiszTabulacje(ile, t);
}

// ------------------------------------------------------------------ tables
void TMojRedit::UstawTabeleV2(bool tak)
{
    // V2 tables need RTF version 2 and the editor setting that does not force version-1 tables.
    // The grey flags are set directly here; the two setters below allow them only under V2.
    FTabelkiV2 = tak && FwersjaRtf >= 2 && !UstawieniaEdytora().TabeleRTFwers1;
    FgrayLinV2 = tak;
    FgrayPapV2 = tak;
}

void TMojRedit::UstawLinieGray(bool tak) { FgrayLinV2 = tak && FTabelkiV2; }
void TMojRedit::UstawPapierGray(bool tak) { FgrayPapV2 = tak && FTabelkiV2; }

Tfontek TMojRedit::FontPlain(int rozm) const
{
    return ArDef(rozm, KolorSystemowyTekstu(), KolorSystemowyOkna());
}

// Builds one cell per entry of kolumny. Positions add up from lewo, and a missing width repeats
// the previous one (150 at first). With lewo 100, widths {300,200} and three columns: x = 100,
// 400, 600 with widths 300, 200, 200.
void TMojRedit::ttInicKolumny(int lewo, const std::vector<int>& tabSzer, const QString& tabJust,
                              const QString& tabBoki, const Tfontek& kroj, std::vector<TcelkaTab>& kolumny,
                              bool papierGray, const QString& tabPodkr, TodstepyTab odstepyTab,
                              const QString& celeBold)
{
    const qsizetype n = static_cast<qsizetype>(kolumny.size());
    QString podkr = tabPodkr;
    // An empty underline mask means '1' for every column, and "+" means '2' for every column.
    if (podkr.isEmpty())
        podkr = QString(n, u'1');
    else if (podkr == QStringLiteral("+"))
        podkr = QString(n, u'2');
    int x = lewo;
    int szer = 150;
    for (qsizetype j = 0; j < n; ++j) {
        TcelkaTab& c = kolumny[j];
        c = TcelkaTab();
        if (j < static_cast<qsizetype>(tabSzer.size()))
            szer = tabSzer[j];
        c.PozycX = x;
        c.Szerok = szer;
        x += szer;
        c.Justuj = Cyfra(tabJust, j, 2);
        c.OTlewy = c.OTprawy = odstepyTab == OTAnor ? 20 : 15;
        // Character j of tabBoki draws a line before column j; character n draws the right frame
        // after the last column.
        c.Boczek = Znak(tabBoki, j) == u'1';
        c.RamkaP = Znak(tabBoki, n) == u'1';
        c.Cfont = kroj;
        c.TabeleV2 = FTabelkiV2;
        c.SzareTlo = FTabelkiV2 && FgrayPapV2 && papierGray;
        if (c.SzareTlo)
            c.Cfont.Papier = KolorSrebrny();
        // Underlining per column applies only when kroj is underlined: 0 removes it, 1 keeps it
        // (grey under grey lines), and 2 keeps it unless the cell has a grey background in V2.
        if (kroj.JestPodkr()) {
            switch (Cyfra(podkr, j, 2)) {
            case 0:
                c.Cfont.Podkresl(false);
                break;
            case 1:
                c.Cfont.Podkresl(true);
                if (FTabelkiV2 && FgrayLinV2)
                    c.Cfont.Kolor = KolorSzary();
                break;
            default:
                c.Cfont.Podkresl(!(FTabelkiV2 && c.SzareTlo));
                break;
            }
        }
        // An empty bold mask leaves the boldness of kroj as it is.
        if (!celeBold.isEmpty())
            c.Cfont.Podgrub(Znak(celeBold, j) == u'1');
    }
}

// In V2 the separator is one blank in a 2 pt font, grey on grey, and working-table mode draws
// none. Otherwise "|" is underlined only when both neighbouring cells are, so the underline runs
// on unbroken.
QString TMojRedit::ZnakLinii(const TcelkaTab& ta, const TcelkaTab* poprz, Tfontek& font) const
{
    if (FTabelkiV2) {
        if (Fwybor->TrybTabelRoboczych)
            return QString();
        // A thin grey bar: one blank of a 2 pt font, grey on grey.
        font = ArDef(2, KolorSzary(), KolorSzary());
        return QStringLiteral(" ");
    }
    font = FontPlain(ta.Cfont.Rozmiar);
    font.Podkresl(poprz && ta.Cfont.JestPodkr() && poprz->Cfont.JestPodkr());
    return QStringLiteral("|");
}

void TMojRedit::ttPiszKolumny(std::vector<TcelkaTab>& kolumny, const QStringList& tabTresci)
{
    if (kolumny.empty())
        return;
    QString razem;
    // Joining with ';' and then splitting lets one entry hold several cells: {"a;b","c"} gives a,
    // b, c and a final empty piece.
    for (const QString& t : tabTresci)
        razem += t + u';';
    const QStringList komorki = razem.split(u';');
    const qsizetype n = static_cast<qsizetype>(kolumny.size());
    for (qsizetype j = 0; j < n; ++j) {
        TcelkaTab& c = kolumny[j];
        c.Tresc = j < komorki.size() ? komorki[j] : QString();
        int g = c.OTlewy;
        // A left-aligned cell without a side line starts right at its edge.
        if (c.Justuj == 0 && !c.Boczek)
            g = 0;
        int w = 0;
        // One character is dropped at a time until gap plus width plus right padding is below the
        // cell width. Right-aligned text loses its start; other text loses its end.
        while (!c.Tresc.isEmpty()) {
            w = Ltekstu(c.Tresc, c.Cfont);
            if (g + w + c.OTprawy < c.Szerok)
                break;
            if (c.Justuj == 2)
                c.Tresc.remove(0, 1);
            else
                c.Tresc.chop(1);
        }
        // Centred: PozycX 100, Szerok 300 and w 100 put the text at 200. Right-aligned text ends
        // OTprawy before the cell's edge.
        if (c.Tresc.isEmpty())
            c.Xtresci = c.PozycX;
        else if (c.Justuj == 0)
            c.Xtresci = c.PozycX + g;
        else if (c.Justuj == 1)
            c.Xtresci = c.PozycX + (c.Szerok - w) / 2;
        else
            c.Xtresci = c.PozycX + c.Szerok - w - c.OTprawy;
    }
    // The stops are counted before anything is written.
    std::vector<int> stopy;
    // Stops are placed at the first cell's start when it is not at zero, at each content start
    // that lies after its cell's start, and at each cell's end.
    for (qsizetype j = 0; j < n; ++j) {
        const TcelkaTab& c = kolumny[j];
        if (j == 0 && c.PozycX > 0)
            stopy.push_back(c.PozycX);
        if (c.Xtresci > c.PozycX)
            stopy.push_back(c.Xtresci);
        stopy.push_back(c.PozycX + c.Szerok);
    }
    // The check runs before any text is inserted, so a row with too many stops leaves the document
    // unchanged.
    if (stopy.size() > 32)
        throw EMojeBledy(TekstZaDuzoTabulatorow);

    std::vector<std::pair<Tfontek, QString>> biegi;
    // Consecutive pieces with the same font merge into one run, so the font is set once per run.
    const auto dodaj = [&biegi](const Tfontek& f, const QString& t) {
        if (!biegi.empty() && biegi.back().first.Ident(f))
            biegi.back().second += t;
        else
            biegi.emplace_back(f, t);
    };
    for (qsizetype j = 0; j < n; ++j) {
        const TcelkaTab& c = kolumny[j];
        if (j == 0 && c.PozycX > 0)
            dodaj(FontPlain(c.Cfont.Rozmiar), QStringLiteral("\t"));
        if (c.Boczek) {
            Tfontek lf;
            const QString m = ZnakLinii(c, j > 0 ? &kolumny[j - 1] : nullptr, lf);
            if (!m.isEmpty())
                dodaj(lf, m);
        }
        if (c.Xtresci > c.PozycX)
            dodaj(c.Cfont, QStringLiteral("\t"));
        if (!c.Tresc.isEmpty())
            dodaj(c.Cfont, c.Tresc);
        dodaj(c.Cfont, QStringLiteral("\t"));
    }
    const TcelkaTab& ost = kolumny.back();
    if (ost.RamkaP) {
        Tfontek lf;
        // The last cell serves as both current and previous cell, so the frame is underlined
        // exactly when that cell is.
        const QString m = ZnakLinii(ost, &ost, lf);
        if (!m.isEmpty())
            dodaj(lf, m);
    }
    const Tfontek plain = FontPlain(ost.Cfont.Rozmiar);

    // The row is written as a left-aligned paragraph with the counted stops. It ends in a plain
    // font of the same size, and the caller's font is restored afterwards.
    const Tfontek zapamietany = WydajFontek();
    UstawAkapit(1, false, 0, 0, 0);
    PiszTabulacje(stopy);
    for (const auto& [f, t] : biegi) {
        UstawFontek(f);
        K().insertText(t);
        Oddaj();
    }
    UstawFontek(plain);
    K().insertBlock();
    Oddaj();
    UstawFontek(zapamietany);
}

void TMojRedit::ttTabela(int lewo, const std::vector<int>& tabSzer, const QString& tabJust, const QString& tabBoki,
                         const Tfontek& kroj, const QStringList& tabTresci, bool papierGray,
                         const QString& tabPodkr, TodstepyTab odstepyTab, const QString& celeBold)
{
    std::vector<TcelkaTab> kolumny(tabSzer.size());
    ttInicKolumny(lewo, tabSzer, tabJust, tabBoki, kroj, kolumny, papierGray, tabPodkr, odstepyTab, celeBold);
    ttPiszKolumny(kolumny, tabTresci);
}

void TMojRedit::ttWiersz(int lewo, const std::vector<int>& tabSzer, const QString& tabJust, int krojSize,
                         const QStringList& tabTresci, const QString& celeBold, bool papierGray)
{
    // "2" makes the whole row bold through the font instead of through a per-column mask.
    const bool wszystkieGrube = celeBold == QStringLiteral("2");
    const Tfontek kroj = wszystkieGrube ? ArDefB(krojSize, KolorCzarny(), KolorSystemowyOkna())
                                        : ArDef(krojSize, KolorCzarny(), KolorSystemowyOkna());
    ttTabela(lewo, tabSzer, tabJust, QString(), kroj, tabTresci, papierGray, QString(), OTAnor,
             wszystkieGrube ? QString() : celeBold);
}

void TMojRedit::ttDaszek(int lewo, const std::vector<int>& tabSzer, bool nadSzarym, bool dopasuj,
                         const QString& tabPodkr, int grubosc)
{
    // The default thickness is 8. Over grey paper in V2 it is 5, or, with dopasuj and no grey
    // paper, grey lines are off for this call; the flag is restored on both exits.
    int rozm = grubosc <= 0 ? 8 : grubosc;
    const bool szareLinie = FgrayLinV2;
    if (nadSzarym && FTabelkiV2) {
        if (FgrayPapV2)
            rozm = 5;
        else if (dopasuj)
            FgrayLinV2 = false;
    }
    try {
        ttTabela(lewo, tabSzer, QString(), QString(), ArDefBU(rozm, KolorCzarny(), KolorSystemowyOkna()), {},
                 false, tabPodkr, OTAnor, QString());
    } catch (...) {
        FgrayLinV2 = szareLinie;
        throw;
    }
    FgrayLinV2 = szareLinie;
}

void TMojRedit::ttStopka(int lewo, const std::vector<int>& tabSzer, const QString& tabBoki, bool papierGray)
{
    // A 4 pt underlined row of empty cells; the side lines are kept only for V2 tables.
    ttTabela(lewo, tabSzer, QString(), FTabelkiV2 ? tabBoki : QString(),
             ArDefBU(4, KolorCzarny(), KolorSystemowyOkna()), {}, papierGray, QString(), OTAnor, QString());
}

void TMojRedit::ttKreska(int lewo, const std::vector<int>& tabSzer, int krojSize, const QColor& kolor,
                         const QString& tabPodkr)
{
    const bool szareLinie = FgrayLinV2;
    // Grey lines are turned off so the underline keeps the given colour; the size is at least 3
    // points.
    FgrayLinV2 = false;
    try {
        ttTabela(lewo, tabSzer, QString(), QString(), ArDefBU(qMax(krojSize, 3), kolor, KolorSystemowyOkna()), {},
                 false, tabPodkr, OTAnor, QString());
    } catch (...) {
        FgrayLinV2 = szareLinie;
        throw;
    }
    FgrayLinV2 = szareLinie;
}

// ------------------------------------------------ page layout and measuring
void TMojRedit::PodzialStrony()
{
    // The marker gets its own centred red block. The block after it gets back the previous colour
    // and alignment.
    Tfontek f = WydajFontek();
    const QColor kolor = f.Kolor;
    const Qt::Alignment wyr = K().blockFormat().alignment();
    K().insertBlock();
    Oddaj();
    f.Kolor = QColor(Qt::red);
    UstawFontek(f);
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignHCenter);
    QTextCursor& k = K();
    k.insertText(ZnacznikNowejStrony);
    k.mergeBlockFormat(b);
    Oddaj();
    f.Kolor = kolor;
    UstawFontek(f);
    QTextCursor& k2 = K();
    k2.insertBlock();
    b.setAlignment(wyr);
    k2.mergeBlockFormat(b);
    Oddaj();
}

void TMojRedit::MargDodatk(const QMargins& marginesy)
{
    FmarginesyDod = marginesy;
    UstalWymiary();
}

void TMojRedit::MargDodaMM(int lewy, int gorny, int prawy, int dolny)
{
    // Millimetres are stored as tenths; the reader below divides by 10 and drops any remainder.
    MargDodatk(QMargins(lewy * 10, gorny * 10, prawy * 10, dolny * 10));
}

void TMojRedit::MargDodaMM(const QMargins& m) { MargDodaMM(m.left(), m.top(), m.right(), m.bottom()); }

QMargins TMojRedit::MargDodaMM() const { return FmarginesyDod / 10; }

void TMojRedit::UstalWymiary()
{
    int w = 0, h = 0;
    const auto& obszar = DrukarkaEdytora().obszar;
    // Without a printable area the wrap width is left as it was.
    if (!obszar || !obszar(w, h))
        return;
    // Printable width minus the extra margins, for example 1900 − 100 − 100 = 1700 tenths of a
    // millimetre. It is then converted to pixels and scaled by the zoom: at 150%, ×1.5.
    const int szer = w - FmarginesyDod.left() - FmarginesyDod.right();
    int piksele;
    if (UstawieniaEdytora().WymiarRTFwers1)
        piksele = Mm10NaPiksele(szer, DpiDokumentu());
    else
        piksele = qRound(Mm10NaDokument(szer));
    // The zoomed layout device draws the same width larger.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(qMax(1, MulDiv(piksele, FzoomProc, 100)));
}

// One metrics object is cached, keyed by device, family, size and styles. Colours are left out of
// the key because they do not change sizes.
QFontMetricsF& TMojRedit::Miara(const Tfontek& f, QPaintDevice* urzadzenie)
{
    if (!Fmiara || FmiaraUrz != urzadzenie || FmiaraFont.nazwa != f.nazwa || FmiaraFont.Rozmiar != f.Rozmiar
        || FmiaraFont.Cechy != f.Cechy) {
        Fmiara = urzadzenie ? std::make_unique<QFontMetricsF>(FontZFontka(f), urzadzenie)
                            : std::make_unique<QFontMetricsF>(FontZFontka(f));
        FmiaraFont = f;
        FmiaraUrz = urzadzenie;
    }
    return *Fmiara;
}

int TMojRedit::LtekstuDrk(const QString& s, const Tfontek& f)
{
    QPaintDevice* d = DrukarkaEdytora().urzadzenie ? DrukarkaEdytora().urzadzenie() : nullptr;
    if (!d)
        return -1;
    // Device pixels become tenths of a millimetre at 254 per inch: 300 pixels at 300 dpi give 254.
    return MulDiv(254, qRound(Miara(f, d).horizontalAdvance(s)), d->logicalDpiX());
}

int TMojRedit::HtekstuDrk(const QString&, const Tfontek& f)
{
    QPaintDevice* d = DrukarkaEdytora().urzadzenie ? DrukarkaEdytora().urzadzenie() : nullptr;
    if (!d)
        return -1;
    return MulDiv(254, qRound(Miara(f, d).height()), d->logicalDpiY());
}

int TMojRedit::LtekstuEkr(const QString& s, const Tfontek& f)
{
    return PikseleNaMm10(DpiDokumentu(), qRound(Miara(f, nullptr).horizontalAdvance(s)));
}

int TMojRedit::HtekstuEkr(const QString&, const Tfontek& f)
{
    return PikseleNaMm10(DpiDokumentu(), qRound(Miara(f, nullptr).height()));
}

int TMojRedit::Ltekstu(const QString& s, const Tfontek& f)
{
    const int w = LtekstuDrk(s, f);
    // A result of -1 means there is no printer device, so the screen measure is used.
    return w >= 0 ? w : LtekstuEkr(s, f);
}

int TMojRedit::Htekstu(const QString& s, const Tfontek& f)
{
    const int h = HtekstuDrk(s, f);
    return h >= 0 ? h : HtekstuEkr(s, f);
}

// ------------------------------------------------- content import, clipboard
void TMojRedit::WstawTekstListy(const QStringList& lista)
{
    const QString tekst = lista.join(QStringLiteral("\r\n"));
    // RTF is recognised by its opening; its text is encoded to Windows-1250 bytes before parsing.
    // Plain text has CRLF turned into "\n", which becomes a single paragraph break.
    if (tekst.startsWith(QStringLiteral("{\\rtf")))
        CzytajRtf(K(), KodujNaStrone(tekst, KodStrony_1250));
    else
        K().insertText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TMojRedit::WstawZlisty(const QStringList& lista)
{
    // On locking, the widget's cursor is captured; on unlocking, it is handed back. The whole
    // replacement therefore runs on the stored cursor.
    TblokadaDopisywania blokada(FblokujGlobal, [this](bool b) {
        if (b && !FblokujGlobal)
            Fkursor = textCursor();
        else if (!b && FblokujGlobal)
            setTextCursor(Fkursor);
        FblokujGlobal = b;
    });
    CzyscEdytor();
    // The whole document is selected, so the inserted text replaces everything.
    K().select(QTextCursor::Document);
    WstawTekstListy(lista);
}

void TMojRedit::DopiszZlisty(const QStringList& lista, bool pustaLinia)
{
    // The lines go through a buffer so they follow the same path as any stream.
    QByteArray bajty = KodujNaStrone(lista.join(QStringLiteral("\r\n")), KodStrony_1250);
    QBuffer strumien(&bajty);
    strumien.open(QIODevice::ReadOnly);
    DopiszZeStrumienia(strumien, pustaLinia);
}

void TMojRedit::DopiszZeStrumienia(QIODevice& st, bool pustaLinia)
{
    TblokadaDopisywania blokada(FblokujGlobal, [this](bool b) {
        if (b && !FblokujGlobal)
            Fkursor = textCursor();
        else if (!b && FblokujGlobal)
            setTextCursor(Fkursor);
        FblokujGlobal = b;
    });
    QTextCursor& k = K();
    k.clearSelection();
    k.movePosition(QTextCursor::End);
    // A new line holding a space is added, and the space is selected, so the appended content
    // replaces it.
    if (pustaLinia) {
        k.insertBlock();
        k.insertText(QStringLiteral(" "));
        k.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    }
    // A seekable stream is rewound and all of it is read; a stream that cannot be read raises the
    // error.
    if (!st.isReadable() || (!st.isSequential() && !st.seek(0)))
        throw EMojeBledy(QStringLiteral("RTF \"ReDopiszZeStrumienia\" -  Błąd przy dopisywaniu tekstu"));
    const QByteArray bajty = st.readAll();
    CzytajRtf(k, bajty);
}

void TMojRedit::CaloscDoSchowka()
{
    selectAll();
    copy();
    // After copying, the selection is dropped but the cursor stays where selectAll left it.
    QTextCursor k = textCursor();
    k.clearSelection();
    setTextCursor(k);
}

void TMojRedit::DopiszZeSchowka()
{
    // Pastes at the end of the document while status updates are off.
    TblokadaDopisywania blokada(FblokujPokazy, [this](bool b) { FblokujPokazy = b; });
    QTextCursor k = textCursor();
    k.movePosition(QTextCursor::End);
    setTextCursor(k);
    paste();
}

// ----------------------------------------------------- search, zoom, proofing
bool TMojRedit::WyszukanoString(const QString& s, bool wielkoscLiter, bool caleSlowa)
{
    const QTextCursor k = textCursor();
    // Searching continues after the current selection, so repeated calls step through the matches;
    // with no selection it starts at the beginning of the document.
    const int od = k.hasSelection() ? k.selectionEnd() : 0;
    QTextDocument::FindFlags flagi;
    if (wielkoscLiter)
        flagi |= QTextDocument::FindCaseSensitively;
    if (caleSlowa)
        flagi |= QTextDocument::FindWholeWords;
    const QTextCursor z = document()->find(s, od, flagi);
    if (z.isNull())
        return false;
    setFocus();
    setTextCursor(z);
    Fkursor = z;
    return true;
}

void TMojRedit::ZmianaZoom(int procZoom)
{
    // Zoom is clamped to 25..300%. At 96 dpi and 150%: 144 / 0.0254 ≈ 5669 dots per metre.
    FzoomProc = qBound(25, procZoom, 300);
    // Zoom lays the document out on a device of the screen's resolution
    // times the zoom: sizes and tab stops grow, the document stays as it is.
    if (FzoomProc == 100) {
        document()->documentLayout()->setPaintDevice(nullptr);
    } else {
        FurzadzenieZoom = QImage(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(DpiDokumentu() * FzoomProc / 100.0 / 0.0254);
        FurzadzenieZoom.setDotsPerMeterX(dpm);
        FurzadzenieZoom.setDotsPerMeterY(dpm);
        document()->documentLayout()->setPaintDevice(&FurzadzenieZoom);
    }
    UstalWymiary();
    // The whole document is marked dirty so it is laid out again at the new resolution.
    document()->markContentsDirty(0, document()->characterCount());
}

// Plus toggles between 100 and 150, and minus between 100 and 75. The cycle goes 100 → 150, 200 →
// 75, and any other value back to 100.
void TMojRedit::ZoomPlus() { ZmianaZoom(FzoomProc == 100 ? 150 : 100); }
void TMojRedit::ZoomMinus() { ZmianaZoom(FzoomProc == 100 ? 75 : 100); }

void TMojRedit::ZoomPetla()
{
    ZmianaZoom(FzoomProc == 100 ? 150 : FzoomProc == 200 ? 75 : 100);
}

void TMojRedit::SprawdzajPisownie(bool tak)
{
    if (tak != Fwybor->SprawdzajPisownie) {
        Fwybor->SprawdzajPisownie = tak;
        if (!tak)
            UstalWymiary();
    }
    StosujPisownie();
}

void TMojRedit::UzyjPodkreslacza(TpodkreslaczPisowni* p)
{
    Fpodkreslacz = p;
    StosujPisownie();
}

TpodkreslaczPisowni* TMojRedit::Podkreslacz() const { return Fpodkreslacz; }

void TMojRedit::UzyjWyborow(TwyborEdytora& wybor)
{
    Fwybor = &wybor;
    StosujPisownie();
}

void TMojRedit::paintEvent(QPaintEvent* e)
{
    QTextEdit::paintEvent(e);
    // The underline is drawn after the normal painting, so it lies over the text.
    if (Fpodkreslacz && Fpodkreslacz->Wlaczony())
        Strzez([&] {
            QPainter malarz(viewport());
            Fpodkreslacz->Rysuj(malarz, e->rect());
        });
}

void TMojRedit::StosujPisownie()
{
    // Fwybor must already be set through UzyjWyborow. Spelling is checked only when it is switched
    // on and the editor is not in notepad style.
    if (Fpodkreslacz)
        Fpodkreslacz->Wlacz(Fwybor->SprawdzajPisownie && !FstylNotatnik);
}

// ----------------------------------------------- status, attached controls
void TMojRedit::PrzypiszElementy(QComboBox* cbFont, QComboBox* cbRozmiar, QStatusBar* sbStatus)
{
    FcbFontName = cbFont;
    FcbFontSize = cbRozmiar;
    FsbStatInfo = sbStatus;
    if (FcbFontName) {
        FcbFontName->setEditable(true);
        FcbFontName->clear();
        FcbFontName->addItems(QFontDatabase::families());
    }
    if (FcbFontSize) {
        FcbFontSize->setEditable(true);
        FcbFontSize->clear();
        for (int r : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 40, 48, 56, 72})
            FcbFontSize->addItem(QString::number(r));
    }
}

void TMojRedit::ZwolnijElementy()
{
    // The controls are only forgotten, not deleted.
    FcbFontName = nullptr;
    FcbFontSize = nullptr;
    FsbStatInfo = nullptr;
}

void TMojRedit::PokazujStan()
{
    // Returns while updates are blocked. FprocesPokazu also stops a nested call while one is
    // running, since setting the combo texts can lead back here.
    if (FblokujPokazy || FblokujGlobal || FprocesPokazu)
        return;
    TblokadaDopisywania wTrakcie(FprocesPokazu, [this](bool b) { FprocesPokazu = b; });
    if (document()->isModified())
        FzmianyGlobal = true;
    const QTextCursor k = textCursor();
    const QTextCharFormat z = k.charFormat();
    const QStringList rodziny = z.fontFamilies().toStringList();
    FinfoFont = rodziny.isEmpty() ? document()->defaultFont().family() : rodziny.first();
    FinfoRozmiar = QString::number(z.hasProperty(QTextFormat::FontPointSize) ? qRound(z.fontPointSize())
                                                                             : document()->defaultFont().pointSize());
    // Row and column are shown counting from 1.
    FinfoPozycja = QString::asprintf("Wiersz: %3d   Kolumna: %3d", k.blockNumber() + 1, k.positionInBlock() + 1);
    FinfoZmiany = document()->isModified() ? QStringLiteral("Zmodyfikowano") : QString();
    FinfoInsert = Fnadpisywanie ? QStringLiteral("Nadpisywanie  ( Ins )") : QString();
    if (FcbFontName)
        FcbFontName->setEditText(FinfoFont);
    if (FcbFontSize)
        FcbFontSize->setEditText(FinfoRozmiar);
    if (FsbStatInfo) {
        // The first three labels that are direct children get, in order, the position, the
        // modified mark and the insert mode.
        const QList<QLabel*> pola = FsbStatInfo->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        const QString teksty[] = {FinfoPozycja, FinfoZmiany, FinfoInsert};
        for (qsizetype i = 0; i < qMin<qsizetype>(pola.size(), 3); ++i)
            pola[i]->setText(teksty[i]);
    }
    if (XnaPokazStanu)
        XnaPokazStanu(this);
}

void TMojRedit::ComboFontNazwa_Change()
{
    if (!FcbFontName)
        return;
    const QString t = FcbFontName->currentText();
    if (t.isEmpty())
        return;
    for (int i = 0; i < FcbFontName->count(); ++i) {
        // The first family starting with the typed text, ignoring case, is applied; "ari" picks
        // the first family beginning with "Ari". If none matches, nothing changes.
        if (FcbFontName->itemText(i).startsWith(t, Qt::CaseInsensitive)) {
            QTextCharFormat z;
            z.setFontFamilies(QStringList{FcbFontName->itemText(i)});
            K().mergeCharFormat(z);
            Oddaj();
            return;
        }
    }
}

void TMojRedit::ComboFontRozmiar_Change()
{
    if (!FcbFontSize)
        return;
    const QString t = FcbFontSize->currentText().trimmed();
    // Empty text gives 1, non-numeric text gives 6, and the size is never below 1.
    int r = 1;
    if (!t.isEmpty()) {
        bool ok = false;
        r = t.toInt(&ok);
        if (!ok)
            r = 6;
    }
    QTextCharFormat z;
    z.setFontPointSize(qMax(r, 1));
    K().mergeCharFormat(z);
    Oddaj();
}

void TMojRedit::ZmianaTekstu()
{
    if (!FblokujPokazy && !FblokujGlobal && parentWidget())
        PokazujStan();
}

void TMojRedit::ZmianaZaznaczenia()
{
    if (!FblokujPokazy && !FblokujGlobal && parentWidget())
        PokazujStan();
}

void TMojRedit::keyPressEvent(QKeyEvent* e)
{
    Strzez([&] {
        // Insert without modifiers toggles overwrite mode; with Shift, Ctrl or Alt the key goes to
        // QTextEdit.
        if (e->key() == Qt::Key_Insert && !(e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier))) {
            Fnadpisywanie = !Fnadpisywanie;
            setOverwriteMode(Fnadpisywanie);
            e->accept();
            PokazujStan();
            return;
        }
        QTextEdit::keyPressEvent(e);
    });
}

// ------------------------------------------------------ documents and files
void TMojRedit::DajOpisPliku(QString& sciezka, QString& plik, QString& ext, QString& opis, int& nrFiltra)
{
    sciezka = FsciezkaPliku;
    const QFileInfo fi(sciezka);
    plik = fi.fileName();
    ext = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    // The filter string alternates descriptions and patterns, so pair i has its pattern at 2i+1.
    // nrFiltra counts from 1 and takes the first match, 3 when nothing matches. opis takes the
    // last match. ".rtf" gives nrFiltra 1.
    const QStringList filtry = FfiltryDialog.split(u'|');
    const QStringList opisy = FopisyPlikow.split(u'|');
    nrFiltra = 3;
    opis.clear();
    bool jest = false;
    for (int i = 0; i < 10; ++i) {
        const qsizetype p = 2 * i + 1;
        if (p >= filtry.size())
            break;
        if (!ext.isEmpty() && filtry[p].compare(u'*' + ext, Qt::CaseInsensitive) == 0) {
            if (!jest)
                nrFiltra = i + 1;
            jest = true;
            opis = i < opisy.size() ? opisy[i] : QString();
        }
    }
}

void TMojRedit::Monit(const QString& tekst, int typ, int& nr)
{
    // With no prompt callback, or with prompts off, the answer is 1.
    nr = 1;
    if (XmonitNaEkran && !FbezMonitow)
        XmonitNaEkran(tekst, typ, nr);
}

void TMojRedit::SprawdzKatalog(const QString& sciezka)
{
    if (!FjedenKatalog)
        return;
    // Canonical paths, compared case-sensitively: neither ".." nor a link
    // takes the file out of the one folder.
    const QString folder = QFileInfo(sciezka).absolutePath();
    // Both checks must pass; otherwise the user is told and the operation ends through Przerwij.
    if (JestWfolderze(sciezka, FdozwolonyKat) && JestWfolderze(FdozwolonyKat, folder))
        return;
    int nr = 1;
    Monit(QStringLiteral("Nie można zmienić katalogu roboczego !"), 1, nr);
    Przerwij();
}

void TMojRedit::Wczytaj(const QString& sciezka)
{
    const bool rtf = QFileInfo(sciezka).suffix().compare(QStringLiteral("rtf"), Qt::CaseInsensitive) == 0;
    // A non-RTF file with a handler set is passed to it, and nothing is loaded.
    if (!rtf && XnaPlikNieRTF) {
        XnaPlikNieRTF(this);
        return;
    }
    const QByteArray bajty =
        CzytajBajtyPliku(sciezka, NajwiekszyPlikEdytora, QStringLiteral("dokument otwierany w edytorze"));
    // The undo setting is restored after loading.
    const bool cofanie = document()->isUndoRedoEnabled();
    if (rtf) {
        FstylNotatnik = false;
        WczytajRtf(*document(), bajty);
    } else {
        FstylNotatnik = true;
        // Lines as a string list holds them: a final line break adds no line.
        QString tekst = TekstZBajtowPliku(bajty, kot_AUTO);
        if (tekst.endsWith(QStringLiteral("\r\n")))
            tekst.chop(2);
        else if (tekst.endsWith(u'\n') || tekst.endsWith(u'\r'))
            tekst.chop(1);
        setPlainText(tekst);
        QTextCursor k(document());
        k.select(QTextCursor::Document);
        QTextCharFormat z;
        z.setFontFamilies(QStringList{FfontMonoName});
        // The whole plain text gets the monospace font.
        z.setFontPointSize(FfontMonoSize);
        k.mergeCharFormat(z);
        FstylNotatnik = false;
    }
    document()->setUndoRedoEnabled(cofanie);
}

void TMojRedit::Zapisz(const QString& sciezka)
{
    const bool rtf = QFileInfo(sciezka).suffix().compare(QStringLiteral("rtf"), Qt::CaseInsensitive) == 0;
    if (rtf) {
        FstylNotatnik = false;
        ZapiszPlikPrywatny(sciezka, ZapiszRtf(*document()));
        return;
    }
    // RTF is always written as RTF. Otherwise a set handler takes over; if there is none, the user
    // must confirm losing the formatting, and any answer but 1 aborts.
    if (XnaPlikNieRTF) {
        XnaPlikNieRTF(this);
        return;
    }
    if (!FstylNotatnik) {
        int nr = 1;
        Monit(QStringLiteral("Dokument utraci format ( zostanie zapisany jako czysty tekst )\r\n"
                             "Aby zachować format należy zapisać go jako \"Rich Text Format\".\r\n"
                             "                 Czy zapisać jako czysty tekst ?"),
              2, nr);
        if (nr != 1)
            Przerwij();
    }
    FstylNotatnik = true;
    // Windows-1250 while every character fits, else UTF-8 with its mark.
    const QString tekst = toPlainText();
    int zastapione = 0;
    QByteArray bajty = BajtyPlikuTekstowego(tekst, kot_ANSI, false, zastapione);
    // zastapione counts characters that Windows-1250 could not hold.
    if (zastapione > 0)
        bajty = BajtyPlikuTekstowego(tekst, Kot_UTF8, true, zastapione);
    FstylNotatnik = false;
    ZapiszPlikPrywatny(sciezka, bajty);
}

void TMojRedit::PoZapisieOdczycie(const QString& sciezka)
{
    // After a read or write the document counts as unmodified. The path is recorded unless a
    // global edit is running.
    document()->setModified(false);
    if (!FedycjaGlobal) {
        FsciezkaPliku = sciezka;
        if (XnaNazwePliku)
            XnaNazwePliku(this);
    }
    UstalWymiary();
}

void TMojRedit::OdczytPliku(const QString& sciezka)
{
    // The folder is checked before the editor is cleared, so a refused path leaves the current
    // document as it was.
    SprawdzKatalog(sciezka);
    NowyDokument();
    Wczytaj(sciezka);
    PoZapisieOdczycie(sciezka);
}

bool TMojRedit::ZapisanoPlik()
{
    // The working-document name means the text was never saved, so false asks the caller for a
    // name.
    if (FsciezkaPliku == FnazwaDokRobo)
        return false;
    Zapisz(FsciezkaPliku);
    PoZapisieOdczycie(FsciezkaPliku);
    return true;
}

void TMojRedit::ZapiszPlikJako(const QString& sciezka)
{
    SprawdzKatalog(sciezka);
    Zapisz(sciezka);
    PoZapisieOdczycie(sciezka);
}

bool TMojRedit::KoniecznyZapis()
{
    // No question is asked during a global edit, when nothing changed, or without a prompt
    // callback. Answer 1 means save (true), 3 aborts through Przerwij, and any other answer means
    // discard (false).
    if (FedycjaGlobal || !document()->isModified() || !XmonitNaEkran || FbezMonitow)
        return false;
    int nr = 1;
    XmonitNaEkran(QStringLiteral("Czy zapisać zmiany do %1 ?").arg(QFileInfo(FsciezkaPliku).fileName()), 3, nr);
    if (nr == 3)
        Przerwij();
    return nr == 1;
}
