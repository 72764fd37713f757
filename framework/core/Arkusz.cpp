/*
 * Lays out and draws a printout on a QPainter in the sheet's own units. It covers the device
 * mapping, unit conversions, cached font metrics, pen-position lines and frames, fills, images,
 * single text lines and wrapped text blocks. START_RYSUNKU or a subclass binds the device and then
 * calls UstawMapowanie, which sets the painter's world transform. After that, every drawing call
 * passes sheet units straight to the painter. The metric cache Fmetryki is keyed by font and is
 * cleared whenever the device changes. Lines share the pen position FpozPiora and the one-step
 * move flag AktPrzesuwanie. Text lines share the print position Ydruk.
 */
#include "framework/core/Arkusz.h"

#include "framework/core/Bledy.h"
#include "framework/core/Czcionki.h"
#include "framework/core/System.h"
#include "framework/core/Teksty.h"
#include "framework/core/VirIni.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>

namespace {
// a × b ÷ c rounded half away from zero, in one step.
int MulDiv(int a, int b, int c)
{
    // A zero divisor returns 0 instead of faulting, so a conversion with zero pixels or units per
    // inch gives 0.
    if (c == 0)
        return 0;
    // The product is formed in 64 bits, so a*b cannot overflow int before the division; only the
    // quotient is narrowed back to int.
    const long long iloczyn = static_cast<long long>(a) * b;
    const long long polowa = std::llabs(static_cast<long long>(c)) / 2;
    const bool ujemny = (iloczyn < 0) != (c < 0);
    // Half of |c| is added to |a*b| before the division, and the sign is applied afterwards. For
    // example, MulDiv(7,1,2) = (7+1)/2 = 4 and MulDiv(-7,1,2) = -4.
    const long long wynik = (std::llabs(iloczyn) + polowa) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(ujemny ? -wynik : wynik);
}

// In pixel units a distance ends on its last pixel.
int Krotszy(int d) { return d > 0 ? d - 1 : (d < 0 ? d + 1 : 0); }
// Dluzszy is the inverse of Krotszy. Region(P(10,10),5,3) ends at (14,12), and Boczki turns the
// differences 4 and 2 back into 5 and 3.
int Dluzszy(int d) { return d > 0 ? d + 1 : (d < 0 ? d - 1 : 0); }

// Vertical placement of a text in its rectangle; blok means wrapped lines stacked from the top.
enum class Tpion { srodek, gora, dol, blok };
enum class Tpoziom { lewo, prawo, srodek };

// Codes with G map to gora, codes with D to dol, codes with B to blok; every other code, the plain
// ones included, maps to srodek.
Tpion Pion(Tjustuj j)
{
    switch (j) {
    case just_G: case just_PG: case just_CG: return Tpion::gora;
    case just_D: case just_PD: case just_CD: return Tpion::dol;
    case just_B: case just_PB: case just_CB: return Tpion::blok;
    default: return Tpion::srodek;
    }
}

// Codes with P map to prawo, codes with C to srodek; every other code maps to lewo.
Tpoziom Poziom(Tjustuj j)
{
    switch (j) {
    case just_P: case just_PG: case just_PD: case just_PB: return Tpoziom::prawo;
    case just_C: case just_CG: case just_CD: case just_CB: return Tpoziom::srodek;
    default: return Tpoziom::lewo;
    }
}

// The width is Right-Left with no +1, so a clip built from it ends exactly at Right and Bottom.
QRectF Prostokat(const Tprostokat& R) { return QRectF(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top); }

// Each call reads Program.ini anew from the program folder. A missing file, or an EMojeBledy
// thrown while reading, gives false, as does an absent key.
bool CzytajNaprawe(const QString& klucz)
{
    const QString folder = FolderProgramu.isEmpty() ? UstalFolderProgramu() : FolderProgramu;
    const QString plik = folder + QStringLiteral("Program.ini");
    if (!QFileInfo(plik).isFile())
        return false;
    try {
        const TvirIni ini(plik);
        return ini.ReadBool(QStringLiteral("NaprawDefekty"), klucz, false);
    } catch (const EMojeBledy&) {
        return false;
    }
}
} // namespace

TARKUSZ::TARKUSZ() = default;
TARKUSZ::~TARKUSZ() = default;

bool TARKUSZ::CzytajUcinaPrawyZnak() { return CzytajNaprawe(QStringLiteral("UcinaPrawyZnak")); }
bool TARKUSZ::CzytajNaprawBMPcanva() { return CzytajNaprawe(QStringLiteral("NaprawBMPcanva")); }

// ------------------------------------------------------------------ set-up
void TARKUSZ::UstawUrzadzenie(QPainter* Cnv, TjMiary Jm, int JednNaCal, QPoint PixNaCal, QPoint Fizyczna,
                              const Tprostokat& Ofset, QPoint Uzytkowa)
{
    FprivCanvas = Cnv;
    Fjednostka = Jm;
    FjednosNaCal = JednNaCal;
    FpixeliNaCal = PixNaCal;
    FfizycznaPix = Fizyczna;
    FofsetPix = Ofset;
    FuzytkowaPix = Uzytkowa;
    // Cached metrics were measured for the old units per inch and device, so they must not outlive
    // a rebinding.
    Fmetryki.clear();
}

void TARKUSZ::START_RYSUNKU(QPainter* Cnv, QPoint LHcnv, int Dpi)
{
    // Units per inch equal to the dpi make one sheet unit one device pixel. There are no
    // unprintable margins, and the printable size is the whole canvas.
    UstawUrzadzenie(Cnv, jm_pixel, Dpi, QPoint(Dpi, Dpi), LHcnv, Tprostokat{}, LHcnv);
    AktSkala = 100;
    AktMarginesy = Tprostokat{};
    SpecJustPrawo = CzytajUcinaPrawyZnak();
    UstawMapowanie();
    // The standard fonts must exist before DOMYSLNE_PARAPETRY selects Ar10; otherwise it would
    // select an empty font record.
    BudujStandardoweCzcionki();
    DOMYSLNE_PARAPETRY();
    // Printing of rows starts again at the top of the working area.
    Ydruk = 0;
}

void TARKUSZ::OdnowPedzle()
{
    QPainter* p = Canvas();
    if (!p)
        return;
    p->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setBackground(QBrush(AktKolorTla));
    // Reads AktKolorTla and AktTransparent, so callers set those fields before calling it.
    p->setBackgroundMode(AktTransparent ? Qt::TransparentMode : Qt::OpaqueMode);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, true);
}

void TARKUSZ::DOMYSLNE_PARAPETRY()
{
    AktPrzesuwanie = false;
    AktGrubosc = 1;
    AktKolorTla = Qt::white;
    AktTransparent = true;
    // Called after the two background fields are set, because it copies them onto the painter.
    OdnowPedzle();
    UstawCzcionke(Ar10);
}

void TARKUSZ::UstawMarginesy(const Tprostokat& Marginesy, int Skala)
{
    AktMarginesy = Marginesy;
    // The scale is kept within 40..100 percent; for example 150 becomes 100 and 20 becomes 40.
    AktSkala = std::clamp(Skala, 40, 100);
}

void TARKUSZ::UstawFormat(const Tprostokat& Marginesy, int Skala)
{
    UstawMarginesy(Marginesy, Skala);
    UstawMapowanie();
}

void TARKUSZ::UstawFormat(TjMiary, const Tprostokat& Marginesy, int Skala) { UstawFormat(Marginesy, Skala); }

void TARKUSZ::UstawMapowanie()
{
    // Each margin is converted to pixels, and the part the device already leaves unprintable is
    // subtracted, never going below 0. For example, 100 units at 254 units and 300 pixels per inch
    // give 118 pixels; an offset of 50 leaves 68.
    const int mL = std::max(0, PixeX(AktMarginesy.Left) - FofsetPix.Left);
    const int mT = std::max(0, PixeY(AktMarginesy.Top) - FofsetPix.Top);
    const int mR = std::max(0, PixeX(AktMarginesy.Right) - FofsetPix.Right);
    const int mB = std::max(0, PixeY(AktMarginesy.Bottom) - FofsetPix.Bottom);
    // The working area is the printable pixels minus both margins, converted back to sheet units.
    // Wiersz compares Ydruk against its height and aligns text to its width.
    AktRobocza = QPoint(JednX(FuzytkowaPix.x() - mL - mR), JednY(FuzytkowaPix.y() - mT - mB));
    int okno = FjednosNaCal;
    if (AktSkala != 100) {
        // At a scale below 100 both the area and the window grow by 100/scale. At 50 the area
        // doubles and okno is twice FjednosNaCal, so everything is drawn at half size.
        AktRobocza = QPoint(MulDiv(AktRobocza.x(), 100, AktSkala), MulDiv(AktRobocza.y(), 100, AktSkala));
        okno = MulDiv(FjednosNaCal, 100, AktSkala);
    }
    // One factor serves both axes, taken from the larger dpi, so units stay square on the device.
    const int widok = std::max(FpixeliNaCal.x(), FpixeliNaCal.y());
    if (QPainter* p = Canvas()) {
        QTransform t;
        // The translation is given in device pixels before the scale, so the margins are not
        // themselves scaled. For example, widok 300 and okno 254 give a factor of about 1.181
        // after a shift of mL, mT pixels.
        t.translate(mL, mT);
        if (okno > 0)
            t.scale(qreal(widok) / okno, qreal(widok) / okno);
        p->setWorldTransform(t);
    }
}

// ------------------------------------------------------------- conversions
int TARKUSZ::JednX(int pix) const { return MulDiv(pix, FjednosNaCal, FpixeliNaCal.x()); }
int TARKUSZ::JednY(int pix) const { return MulDiv(pix, FjednosNaCal, FpixeliNaCal.y()); }
int TARKUSZ::PixeX(int jedn) const { return MulDiv(jedn, FpixeliNaCal.x(), FjednosNaCal); }
int TARKUSZ::PixeY(int jedn) const { return MulDiv(jedn, FpixeliNaCal.y(), FjednosNaCal); }
// Returns a negative height, in sheet units, for a size in points. 10 pt at 254 units per inch
// gives -MulDiv(10,254,72) = -35; FontHeightNaSize(-35) gives 10 back.
int TARKUSZ::FontSizeNaHeight(int p) const { return -MulDiv(p, FjednosNaCal, 72); }
int TARKUSZ::FontHeightNaSize(int H) const { return MulDiv(72, std::abs(H), FjednosNaCal); }

// ---------------------------------------------------- points and rectangles
QPoint TARKUSZ::PktHor(QPoint P, int L) const { return PktDim(P, L, 0); }
QPoint TARKUSZ::PktVer(QPoint P, int V) const { return PktDim(P, 0, V); }

// In pixel units the end point is inclusive: L=5 from x=10 ends at 14, and -5 ends at 6. In other
// units it ends at 15. A zero distance stays 0.
QPoint TARKUSZ::PktDim(QPoint P, int L, int V) const
{
    if (ToPixele()) {
        L = Krotszy(L);
        V = Krotszy(V);
    }
    return QPoint(P.x() + L, P.y() + V);
}

// Compares each coordinate of P with the given value and keeps the smaller; PktMax keeps the
// larger.
QPoint TARKUSZ::PktMin(QPoint P, int L, int V) { return QPoint(std::min(P.x(), L), std::min(P.y(), V)); }
QPoint TARKUSZ::PktMax(QPoint P, int L, int V) { return QPoint(std::max(P.x(), L), std::max(P.y(), V)); }

Tprostokat TARKUSZ::Region(QPoint P, int L, int V) const
{
    const QPoint K = PktDim(P, L, V);
    return Tprostokat{P.x(), P.y(), K.x(), K.y()};
}

// Returns the side lengths of R; in pixel units they count both end pixels.
void TARKUSZ::Boczki(const Tprostokat& R, int& L, int& V) const
{
    L = R.Right - R.Left;
    V = R.Bottom - R.Top;
    if (ToPixele()) {
        L = Dluzszy(L);
        V = Dluzszy(V);
    }
}

// ------------------------------------------------------- colours and fonts
void TARKUSZ::UstawBackGroundKolor(const QColor& kolor)
{
    // Checking for an abort first means an aborted job stops before any state is changed.
    TestujAbort();
    AktKolorTla = kolor;
    if (QPainter* p = Canvas())
        p->setBackground(QBrush(kolor));
}

void TARKUSZ::UstawStylTransparent(bool tak)
{
    TestujAbort();
    AktTransparent = tak;
    if (QPainter* p = Canvas())
        p->setBackgroundMode(tak ? Qt::TransparentMode : Qt::OpaqueMode);
}

const TARKUSZ::Tmetryka& TARKUSZ::Metryka(const Tczcionka& Cz) const
{
    // Name, size and style are joined with 0x1F, so their texts cannot run into each other. The
    // colour is not part of the key, so fonts that differ only in colour share one entry.
    const QString klucz = Cz.nazwa + QChar(0x1F) + QString::number(Cz.Rozmiar) + QChar(0x1F) +
                          QString::number(Cz.Cechy);
    auto it = Fmetryki.constFind(klucz);
    if (it != Fmetryki.constEnd())
        return *it;
    Tmetryka m;
    m.font.setFamily(CzcionkaZastepcza(Cz.nazwa));
    // The pixel size is the height in sheet units, at least 1; the painter's transform then scales
    // it to the device. For example, 10 pt at 254 units per inch gives 35.
    m.font.setPixelSize(std::max(1, std::abs(FontSizeNaHeight(Cz.Rozmiar))));
    m.font.setBold(Cz.Cechy & cz_Bold);
    m.font.setItalic(Cz.Cechy & cz_Italic);
    m.font.setUnderline(Cz.Cechy & cz_Underline);
    m.font.setStrikeOut(Cz.Cechy & cz_StrikeOut);
    // Unhinted outlines: advances scale exactly, whatever the device.
    m.font.setHintingPreference(QFont::PreferNoHinting);
    m.font.setKerning(true);
    QPainter* p = Canvas();
    // Metrics come from the painter's device when there is one, so measurements match what will be
    // drawn; otherwise the default device is used.
    const QFontMetricsF fm = p && p->device() ? QFontMetricsF(m.font, p->device()) : QFontMetricsF(m.font);
    m.ascent = fm.ascent();
    // The 1e-6 stops a value such as 28.0000001 from rounding up. With an ascent of 28.2 and a
    // descent of 6.9, Hinter is 29+7=36, and Hexter adds the rounded leading, never less than 0.
    m.Hinter = qCeil(fm.ascent() - 1e-6) + qCeil(fm.descent() - 1e-6);
    m.Hexter = m.Hinter + std::max(0, qRound(fm.leading()));
    return *Fmetryki.insert(klucz, m);
}

void TARKUSZ::ZastosujCzcionke()
{
    if (QPainter* p = Canvas())
        p->setFont(Metryka(FaktCzcionka).font);
}

// Writes the measured Hinter and Hexter back into the caller's record and returns the previous
// font, so a caller can restore it later.
Tczcionka TARKUSZ::UstawCzcionke(Tczcionka& Cz)
{
    TestujAbort();
    const Tczcionka poprzednia = WydajCzcionke();
    const Tmetryka& m = Metryka(Cz);
    Cz.Hinter = m.Hinter;
    Cz.Hexter = m.Hexter;
    FaktCzcionka = Cz;
    ZastosujCzcionke();
    return poprzednia;
}

Tczcionka TARKUSZ::UstawCzcionke(const QString& Naz, int Pkt, TcechyCzcionki fs, const QColor& rgb)
{
    Tczcionka c = BudujCzcionke(Naz, Pkt, fs, rgb);
    return UstawCzcionke(c);
}

Tczcionka TARKUSZ::WydajCzcionke() const { return FaktCzcionka; }

// Hinter and Hexter stay 0 until the font is passed to UstawCzcionke.
Tczcionka TARKUSZ::BudujCzcionke(const QString& Naz, int Pkt, TcechyCzcionki fs, const QColor& rgb)
{
    Tczcionka c;
    c.nazwa = Naz;
    c.Rozmiar = Pkt;
    c.Cechy = fs;
    c.Kolor = rgb;
    return c;
}

void TARKUSZ::UstawFontSize(int Pkt)
{
    Tczcionka c = FaktCzcionka;
    c.Rozmiar = Pkt;
    UstawCzcionke(c);
}

void TARKUSZ::UstawFontBold(bool TAK)
{
    Tczcionka c = FaktCzcionka;
    // Only the bold bit changes; the other style bits and the size are kept.
    c.Cechy = TAK ? (c.Cechy | cz_Bold) : (c.Cechy & ~unsigned(cz_Bold));
    UstawCzcionke(c);
}

void TARKUSZ::BudujStandardoweCzcionki()
{
    const QString cr = QStringLiteral("Courier New");
    const QString ar = QStringLiteral("Arial");
    const QString tm = QStringLiteral("Times New Roman");
    struct {
        Tczcionka* cz;
        const QString* nazwa;
        int pkt;
        bool gruba;
    } const spis[] = {
        {&Cr8, &cr, 8, false},   {&Cr9, &cr, 9, false},   {&Cr10, &cr, 10, false}, {&Cr12, &cr, 12, false},
        {&Cr8B, &cr, 8, true},   {&Cr9b, &cr, 9, true},   {&Cr10b, &cr, 10, true}, {&Cr12b, &cr, 12, true},
        {&Ar7, &ar, 7, false},   {&Ar8, &ar, 8, false},   {&Ar9, &ar, 9, false},   {&Ar10, &ar, 10, false},
        {&Ar11, &ar, 11, false}, {&Ar12, &ar, 12, false}, {&Ar14, &ar, 14, false}, {&Ar16, &ar, 16, false},
        {&Ar18, &ar, 18, false}, {&Ar7b, &ar, 7, true},   {&Ar8b, &ar, 8, true},   {&Ar9b, &ar, 9, true},
        {&Ar10b, &ar, 10, true}, {&Ar11b, &ar, 11, true}, {&Ar12b, &ar, 12, true}, {&Ar14b, &ar, 14, true},
        {&Ar16b, &ar, 16, true}, {&Ar18b, &ar, 18, true}, {&Tm8, &tm, 8, false},   {&Tm9, &tm, 9, false},
        {&Tm10, &tm, 10, false}, {&Tm11, &tm, 11, false}, {&Tm12, &tm, 12, false}, {&Tm14, &tm, 14, false},
        {&Tm16, &tm, 16, false}, {&Tm18, &tm, 18, false}, {&Tm8b, &tm, 8, true},   {&Tm9b, &tm, 9, true},
        {&Tm10b, &tm, 10, true}, {&Tm11b, &tm, 11, true}, {&Tm12b, &tm, 12, true}, {&Tm14b, &tm, 14, true},
        {&Tm16b, &tm, 16, true}, {&Tm18b, &tm, 18, true},
    };
    // Every standard font is black, and bold is its only possible style; the line heights are
    // filled only when a font is selected.
    for (const auto& s : spis)
        *s.cz = BudujCzcionke(*s.nazwa, s.pkt, s.gruba ? unsigned(cz_Bold) : 0u, Qt::black);
}

// ------------------------------------------------------------------- lines
int TARKUSZ::UstawGrubosc(int Grubosc)
{
    // Returns the previous width so that a caller can restore it; the direction methods draw with
    // AktGrubosc.
    TestujAbort();
    const int stara = AktGrubosc;
    AktGrubosc = Grubosc;
    return stara;
}

void TARKUSZ::Przesun()
{
    TestujAbort();
    // The flag makes only the next Krok a move without drawing; Krok clears it.
    AktPrzesuwanie = true;
}

void TARKUSZ::Linia(QPoint Od, QPoint Do, int grub, const QColor& c, Qt::PenStyle s)
{
    QPainter* p = Canvas();
    if (!p)
        return;
    // A line never vanishes: thinner than a device pixel, it takes one pixel.
    if (grub > 0 && grub * p->worldTransform().m11() < 1)
        grub = 0;
    if (grub > 0 && s == Qt::SolidLine && (Od.x() == Do.x() || Od.y() == Do.y())) {
        // A filled band centred on the line with square ends: the pixels it
        // covers do not depend on the rasterizer's pen rules, and the edges
        // of a frame meet in full corners.
        const int pol = grub / 2;
        if (Od.y() == Do.y()) {
            const int x0 = std::min(Od.x(), Do.x()) - pol;
            const int x1 = std::max(Od.x(), Do.x()) - pol + grub;
            p->fillRect(QRectF(x0, Od.y() - pol, x1 - x0, grub), c);
        } else {
            const int y0 = std::min(Od.y(), Do.y()) - pol;
            const int y1 = std::max(Od.y(), Do.y()) - pol + grub;
            p->fillRect(QRectF(Od.x() - pol, y0, grub, y1 - y0), c);
        }
        return;
    }
    // A width of 0 gets flat caps and a cosmetic pen; other widths get square caps, so line ends
    // still overlap at corners.
    QPen pioro(c, grub, s, grub == 0 ? Qt::FlatCap : Qt::SquareCap, Qt::MiterJoin);
    pioro.setCosmetic(grub == 0);
    p->setPen(pioro);
    p->drawLine(Od, Do);
}

// A negative width, or a pending Przesun, moves the pen without drawing. The position always
// advances to Cel and the move flag is always cleared.
void TARKUSZ::Krok(QPoint Cel, int grub, const QColor& c, Qt::PenStyle s)
{
    TestujAbort();
    if (!AktPrzesuwanie && grub >= 0)
        Linia(FpozPiora, Cel, grub, c, s);
    FpozPiora = Cel;
    AktPrzesuwanie = false;
}

// y grows downward, so DoGory and RysujG subtract from y.
void TARKUSZ::Wlewo(int d, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora - QPoint(d, 0), AktGrubosc, c, s); }
void TARKUSZ::Wprawo(int d, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora + QPoint(d, 0), AktGrubosc, c, s); }
void TARKUSZ::DoGory(int d, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora - QPoint(0, d), AktGrubosc, c, s); }
void TARKUSZ::DoDolu(int d, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora + QPoint(0, d), AktGrubosc, c, s); }
void TARKUSZ::DoPktu(QPoint P, const QColor& c, Qt::PenStyle s) { Krok(P, AktGrubosc, c, s); }
void TARKUSZ::RysujL(int d, int grub, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora - QPoint(d, 0), grub, c, s); }
void TARKUSZ::RysujP(int d, int grub, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora + QPoint(d, 0), grub, c, s); }
void TARKUSZ::RysujG(int d, int grub, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora - QPoint(0, d), grub, c, s); }
void TARKUSZ::RysujD(int d, int grub, const QColor& c, Qt::PenStyle s) { Krok(FpozPiora + QPoint(0, d), grub, c, s); }
void TARKUSZ::RysPkt(QPoint P, int grub, const QColor& c, Qt::PenStyle s) { Krok(P, grub, c, s); }

void TARKUSZ::Rama(QPoint P, int L, int V, const QColor& c, Qt::PenStyle s) { Rama(Region(P, L, V), c, s); }

void TARKUSZ::Rama(const Tprostokat& R, const QColor& c, Qt::PenStyle s) { RysRama(R, AktGrubosc, c, s); }

void TARKUSZ::RysRama(QPoint P, int L, int V, int Grub, const QColor& c, Qt::PenStyle s)
{
    RysRama(Region(P, L, V), Grub, c, s);
}

// After Przesun, RysPkt only moves the pen to the top-left corner. The four edges then run right,
// down, left and up, and the pen ends back at the corner.
void TARKUSZ::RysRama(const Tprostokat& R, int grub, const QColor& c, Qt::PenStyle s)
{
    Przesun();
    RysPkt(QPoint(R.Left, R.Top), 0);
    const int L = R.Right - R.Left;
    const int V = R.Bottom - R.Top;
    RysujP(L, grub, c, s);
    RysujD(V, grub, c, s);
    RysujL(L, grub, c, s);
    RysujG(V, grub, c, s);
}

void TARKUSZ::ZamalujProstokat(const Tprostokat& R, const QColor& C, Qt::BrushStyle styl)
{
    TestujAbort();
    if (QPainter* p = Canvas())
        p->fillRect(QRectF(R.Left, R.Top, R.Right - R.Left + 1, R.Bottom - R.Top + 1), QBrush(C, styl));
}

// ------------------------------------------------------------------ images
void TARKUSZ::RysujSkalujWIC(const QImage& WIC, int X, int Y, int W, int H)
{
    // Napraw 0 skips reading Program.ini and always returns true.
    RysujSkalujBMP(WIC, X, Y, W, H, 0);
}

bool TARKUSZ::RysujSkalujBMP(const QImage& Bitmapa, int X, int Y, int W, int H, int Napraw)
{
    TestujAbort();
    // One transfer for every choice; the choice decides only the answer.
    const bool bity = Napraw == 1 || (Napraw != 0 && CzytajNaprawBMPcanva());
    QPainter* p = Canvas();
    if (p && !Bitmapa.isNull())
        p->drawImage(QRectF(X, Y, W, H), Bitmapa);
    // With the check on, a null image returns false; otherwise the result is always true.
    return bity ? !Bitmapa.isNull() : true;
}

// -------------------------------------------------------------------- text
int TARKUSZ::Lnapisu(const QString& S) const
{
    const Tmetryka& m = Metryka(FaktCzcionka);
    QPainter* p = Canvas();
    const QFontMetricsF fm = p && p->device() ? QFontMetricsF(m.font, p->device()) : QFontMetricsF(m.font);
    // Because fonts are sized in sheet units, the rounded advance is a width in sheet units.
    return qRound(fm.horizontalAdvance(S));
}

void TARKUSZ::Pisz(QPoint P, const QString& s)
{
    TestujAbort();
    if (Przytnij(s).isEmpty())
        return;
    QPainter* p = Canvas();
    if (!p)
        return;
    p->setPen(QPen(FaktCzcionka.Kolor));
    // P is the text's top-left corner, so the baseline lies one ascent lower. Ydruk is not moved.
    p->drawText(QPointF(P.x(), P.y() + Metryka(FaktCzcionka).ascent), s);
}

void TARKUSZ::Wiersz(Tjustuj just, const QString& s, int Odsun)
{
    TestujAbort();
    // When one more line step no longer fits below Ydruk in the working height, NowaStrona is
    // called before anything is drawn.
    if (AktRobocza.y() < Ydruk + FaktCzcionka.Hexter)
        NowaStrona();
    const Tmetryka& m = Metryka(FaktCzcionka);
    QPainter* p = Canvas();
    if (p && !Przytnij(s).isEmpty()) {
        // The exact advance, so that a right-aligned line ends on the edge.
        const qreal w = QFontMetricsF(m.font, p->device()).horizontalAdvance(s);
        qreal x = Odsun;
        const Tpoziom poz = Poziom(just);
        if (poz == Tpoziom::prawo)
            x = AktRobocza.x() - Odsun - w;
        else if (poz == Tpoziom::srodek)
            x = Odsun + std::trunc((AktRobocza.x() - Odsun - w) / 2);
        p->setPen(QPen(FaktCzcionka.Kolor));
        p->drawText(QPointF(x, Ydruk + m.ascent), s);
    }
    // Ydruk advances even when nothing was drawn, so an empty line still takes one line step.
    Ydruk += FaktCzcionka.Hexter;
}

// Outside blok, newlines become spaces and the text stays one line with its measured width. In
// blok, QTextLayout wraps at words to the given width, with a negative width clamped to 0.
// Newlines become forced line breaks there, and trailing spaces and separators are cut from each
// stored line.
TARKUSZ::TukladTekstu TARKUSZ::Uloz(const QString& S, Tjustuj Just, qreal szerokosc) const
{
    TukladTekstu u;
    const Tmetryka& m = Metryka(FaktCzcionka);
    QPainter* p = Canvas();
    QPaintDevice* urz = p ? p->device() : nullptr;
    u.blok = Pion(Just) == Tpion::blok;
    if (!u.blok) {
        QString t = S;
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        u.wiersze << t;
        u.szerokosci.push_back(urz ? QFontMetricsF(m.font, urz).horizontalAdvance(t)
                                   : QFontMetricsF(m.font).horizontalAdvance(t));
        return u;
    }
    QString t = S;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout uklad(t, m.font, urz);
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WordWrap);
    uklad.setTextOption(opcje);
    uklad.beginLayout();
    for (;;) {
        QTextLine w = uklad.createLine();
        if (!w.isValid())
            break;
        w.setLineWidth(std::max<qreal>(szerokosc, 0));
        QString linia = t.mid(w.textStart(), w.textLength());
        while (!linia.isEmpty() && (linia.back().isSpace() || linia.back() == QChar::LineSeparator))
            linia.chop(1);
        u.wiersze << linia;
        // The natural width excludes trailing spaces, so right and centre alignment use the
        // visible width.
        u.szerokosci.push_back(w.naturalTextWidth());
    }
    uklad.endLayout();
    return u;
}

std::vector<qreal> TARKUSZ::GoryWierszy(const Tprostokat& R, Tjustuj Just, const TukladTekstu& U) const
{
    // Lines are stacked by Hinter, not Hexter, so wrapped lines sit closer together than the steps
    // of Wiersz.
    const int h = FaktCzcionka.Hinter;
    std::vector<qreal> gory;
    switch (Pion(Just)) {
    case Tpion::blok:
        for (int k = 0; k < U.wiersze.size(); ++k)
            gory.push_back(R.Top + qreal(k) * h);
        break;
    case Tpion::gora: gory.push_back(R.Top); break;
    case Tpion::dol: gory.push_back(R.Bottom - h); break;
    // Centring may land on a fractional top: Top 0, Bottom 100 and h 36 give 32.
    case Tpion::srodek: gory.push_back(R.Top + (R.Bottom - R.Top - h) / 2.0); break;
    }
    return gory;
}

void TARKUSZ::RysujTekst(const Tprostokat& R, Tjustuj Just, const QString& S, const Tprostokat* Obciecie)
{
    if (Przytnij(S).isEmpty())
        return;
    QPainter* p = Canvas();
    if (!p)
        return;
    const qreal szer = R.Right - R.Left;
    const TukladTekstu u = Uloz(S, Just, szer);
    const std::vector<qreal> gory = GoryWierszy(R, Just, u);
    const Tpoziom poz = Poziom(Just);
    const qreal h = FaktCzcionka.Hinter;

    // The text fits when its first top and last bottom lie inside R and every line width is within
    // the rectangle's width, allowing 1e-6 of rounding.
    bool miesci = gory.front() >= R.Top && gory.back() + h <= R.Bottom;
    for (qreal w : u.szerokosci)
        miesci = miesci && w <= szer + 1e-6;
    // A text that fits is never cut; a right-aligned line is cut as the
    // rectangle says only when the right-edge correction is off.
    const bool obetnij = Obciecie || !miesci || (poz == Tpoziom::prawo && !u.blok && !SpecJustPrawo);
    QRectF klip = Prostokat(R);
    if (Obciecie)
        klip = klip.intersected(Prostokat(*Obciecie));
    if (obetnij) {
        // save and restore bracket the clip, so the painter's earlier clip comes back after
        // drawing.
        p->save();
        p->setClipRect(klip, Qt::IntersectClip);
    }
    const Tmetryka& m = Metryka(FaktCzcionka);
    p->setPen(QPen(FaktCzcionka.Kolor));
    for (int k = 0; k < u.wiersze.size(); ++k) {
        const qreal w = u.szerokosci[k];
        qreal x = R.Left;
        if (poz == Tpoziom::prawo)
            x = R.Right - w;
        else if (poz == Tpoziom::srodek)
            x = R.Left + (szer - w) / 2;
        // A line wholly outside a part of a row is left out, not just hidden.
        const bool widoczny = !Obciecie || (gory[k] < klip.bottom() && gory[k] + h > klip.top());
        if (widoczny && !u.wiersze[k].isEmpty())
            p->drawText(QPointF(x, gory[k] + m.ascent), u.wiersze[k]);
    }
    if (obetnij)
        p->restore();
}

// Draws with no extra clip; text that fits in R is drawn whole.
void TARKUSZ::Wpisz(const Tprostokat& R, Tjustuj Just, const QString& S)
{
    TestujAbort();
    RysujTekst(R, Just, S, nullptr);
}

void TARKUSZ::Wpisz(QPoint P, int L, int V, Tjustuj Just, const QString& S) { Wpisz(Region(P, L, V), Just, S); }

// Returns 0 for text that Przytnij leaves empty, one Hinter for a single line, and the wrapped
// line count times Hinter for blok. For example, 3 lines at 36 give 108. V is ignored.
int TARKUSZ::WysAfisza(int L, int V, Tjustuj Just, const QString& S)
{
    TestujAbort();
    if (Przytnij(S).isEmpty())
        return 0;
    if (Pion(Just) != Tpion::blok)
        return FaktCzcionka.Hinter;
    Q_UNUSED(V);
    return int(Uloz(S, Just, L).wiersze.size()) * FaktCzcionka.Hinter;
}
