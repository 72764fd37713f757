/*
 * Draws the program's panels and bevel lines from style colours. The shared base draws an outer
 * bevel, then the border, then an inner bevel, and each step shrinks the same rectangle; TMojPanel
 * overrides the per-bevel step to draw flat outlines instead. TGradPanel sends each property
 * change through TopisGradientu (WydajOpis → PrzeliczGradient → UstawOpis), so the gradient
 * settings are always corrected together. TMojPanel and TMojPodklad push the colour they paint
 * into the widget palette, so child widgets that inherit the palette take the same background.
 */
#include "framework/ui/Panele.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Right and bottom of a rectangle in the exclusive convention.
int Prawa(const QRect& r) { return r.x() + r.width(); }
int Dol(const QRect& r) { return r.y() + r.height(); }
// Clamps width and height at 0, so shrinking past the opposite edge gives an empty rectangle
// instead of a negative one.
QRect Prost(int l, int t, int r, int b) { return QRect(l, t, std::max(0, r - l), std::max(0, b - t)); }

void UstawPioro(QPainter& p, const QColor& kolor) { p.setPen(QPen(kolor, 1, Qt::SolidLine)); }

} // namespace

void Ramka3D(QPainter& p, QRect& r, const QColor& gora, const QColor& dol, int szerokosc)
{
    // Each pass draws a one-pixel ring and moves all four edges inward. The top and left lines
    // stop one pixel short, so the bottom-right corners take the second colour. Example: r =
    // (0,0,10,10) with width 2 ends as l=t=2 and pr=b=7, which gives QRect(2,2,6,6).
    int l = r.x(), t = r.y(), pr = Prawa(r) - 1, b = Dol(r) - 1; // inclusive from here
    // Stops early once the ring has collapsed, so a width larger than half the rectangle draws
    // nothing more.
    for (int i = 0; i < szerokosc && l <= pr && t <= b; ++i) {
        UstawPioro(p, gora);
        if (pr > l)
            p.drawLine(l, t, pr - 1, t);
        if (b > t)
            p.drawLine(l, t, l, b - 1);
        UstawPioro(p, dol);
        p.drawLine(pr, t, pr, b);
        p.drawLine(l, b, pr, b);
        ++l;
        ++t;
        --pr;
        --b;
    }
    // Converts back to exclusive edges, so the caller's r is the area left inside the frame.
    r = Prost(l, t, pr + 1, b + 1);
}

// ------------------------------------------------------------ the base
TpanelBazowy::TpanelBazowy(QWidget* rodzic) : QWidget(rodzic), FColor(KolorSystemowyTla()) {}

void TpanelBazowy::setColor(const QColor& kolor)
{
    FColor = kolor;
    update();
}

void TpanelBazowy::setCaption(const QString& tekst)
{
    FCaption = tekst;
    update();
}

void TpanelBazowy::setAlignment(Qt::Alignment a)
{
    FAlignment = a;
    update();
}

void TpanelBazowy::setBevelOuter(TbevelCut b)
{
    FBevelOuter = b;
    update();
}

void TpanelBazowy::setBevelInner(TbevelCut b)
{
    FBevelInner = b;
    update();
}

void TpanelBazowy::setBevelWidth(int w)
{
    // A bevel width below 1 is raised to 1, so a drawn bevel always takes at least one pixel.
    FBevelWidth = std::max(1, w);
    update();
}

void TpanelBazowy::setBorderWidth(int w)
{
    FBorderWidth = std::max(0, w);
    update();
}

void TpanelBazowy::setTag(int t) { FTag = t; }

void TpanelBazowy::RysujBevel(QPainter& p, QRect& r, TbevelCut rodzaj)
{
    const QColor jasny = KolorSystemowyJasny();
    const QColor cien = KolorSystemowyCien();
    if (rodzaj == bvRaised)
        Ramka3D(p, r, jasny, cien, FBevelWidth);
    else if (rodzaj == bvLowered)
        Ramka3D(p, r, cien, jasny, FBevelWidth);
    else
        r = Prost(r.x() + FBevelWidth, r.y() + FBevelWidth, Prawa(r) - FBevelWidth, Dol(r) - FBevelWidth);
}

void TpanelBazowy::RysujBevele(QPainter& p, QRect& r)
{
    // Order matters: outer bevel, then border, then inner bevel. Example: a 100×40 panel with
    // width 1, border 2, raised outer and lowered inner ends with r = (4,4,92,32).
    if (FBevelOuter != bvNone)
        RysujBevel(p, r, FBevelOuter);
    r = Prost(r.x() + FBorderWidth, r.y() + FBorderWidth, Prawa(r) - FBorderWidth, Dol(r) - FBorderWidth);
    if (FBevelInner != bvNone)
        RysujBevel(p, r, FBevelInner);
}

void TpanelBazowy::UstawKolorTla(const QColor& kolor)
{
    // Calls setPalette only when the colour changes. Painting calls this every time, and this
    // keeps it from resetting an unchanged palette on each repaint.
    if (palette().color(QPalette::Window) == kolor)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kolor);
    setPalette(pal);
}

// ------------------------------------------------------------ TGradPanel
TGradPanel::TGradPanel(QWidget* rodzic) : TpanelBazowy(rodzic)
{
    FkolGrad.fill(KolorSystemowyTla());
}

TopisGradientu TGradPanel::WydajOpis() const
{
    TopisGradientu o;
    o.Gradient = Fgradient;
    o.relatyw = Frelatywnie;
    o.KolorRel = FColor;
    o.gradProc = FgradProc;
    o.gradProc2 = FgradProc2;
    o.poziomo = Fpoziomo;
    o.warGrad = FwarGrad;
    o.kolGrad = FkolGrad;
    o.FazaProj = false; // no design time here
    o.GradOldNie = FgradOldNie;
    o.NrTAG = FTag;
    return o;
}

void TGradPanel::UstawOpis(TopisGradientu opis)
{
    // Lets the descriptor correct itself before its values are taken. The two percentages are
    // clamped again to 1..100 here.
    opis.Koryguj();
    Fgradient = opis.Gradient;
    Frelatywnie = opis.relatyw;
    Fpoziomo = opis.poziomo;
    FgradProc = std::clamp(opis.gradProc, 1, 100);
    FgradProc2 = std::clamp(opis.gradProc2, 1, 100);
    FwarGrad = opis.warGrad;
    FkolGrad = opis.kolGrad;
    FgradOldNie = opis.GradOldNie;
    FTag = opis.NrTAG;
    // When the colour is unchanged, only a repaint is needed. Otherwise setColor stores the colour
    // and repaints.
    if (FColor == opis.KolorRel)
        update();
    else
        setColor(opis.KolorRel);
}

void TGradPanel::Przelicz()
{
    // Round trip: packs the fields, has PrzeliczGradient recompute them, and writes the result
    // back with UstawOpis.
    TopisGradientu o = WydajOpis();
    PrzeliczGradient(o);
    UstawOpis(o);
}

// Setter body: returns when the value is unchanged, so equal assignments never recompute.
// Otherwise it stores the value and runs Przelicz. The value expression is evaluated twice.
#define ZV_USTAW(pole, wartosc) \
    if (pole == (wartosc))      \
        return;                 \
    pole = (wartosc);           \
    Przelicz();

void TGradPanel::setXcaptionTak(bool w)
{
    if (FcaptionTak == w)
        return;
    FcaptionTak = w;
    update();
}
void TGradPanel::setXgradient(bool w) { ZV_USTAW(Fgradient, w) }
void TGradPanel::setXgradOldNie(bool w) { ZV_USTAW(FgradOldNie, w) }
void TGradPanel::setXgradProc(int w) { ZV_USTAW(FgradProc, std::clamp(w, 1, 100)) }
void TGradPanel::setXgradProc2(int w) { ZV_USTAW(FgradProc2, std::clamp(w, 1, 100)) }
void TGradPanel::setXpoziomo(bool w) { ZV_USTAW(Fpoziomo, w) }
void TGradPanel::setXrelatywnie(bool w) { ZV_USTAW(Frelatywnie, w) }
// The index must be 0..3. Only the public setters call this, with fixed indices.
void TGradPanel::UstawWarGrad(int i, int w) { ZV_USTAW(FwarGrad[size_t(i)], w) }
void TGradPanel::UstawKolGrad(int i, const QColor& k) { ZV_USTAW(FkolGrad[size_t(i)], k) }
void TGradPanel::setXramaElem(int w) { ZV_USTAW(FramaElem, w) }
void TGradPanel::setXramaStyl(int w) { ZV_USTAW(FramaStyl, w) }
void TGradPanel::setTag(int t) { ZV_USTAW(FTag, t) }

#undef ZV_USTAW

void TGradPanel::setXrama(bool w)
{
    if (Frama == w)
        return;
    Frama = w;
    // Ties the border to the frame flag. Turning the frame on with no border gives a 1-pixel
    // border, and turning it off drops a 1-pixel border back to 0. Other widths are left alone.
    if (w && FBorderWidth == 0)
        FBorderWidth = 1;
    else if (!w && FBorderWidth == 1)
        FBorderWidth = 0;
    Przelicz();
}

void TGradPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    TopisGradientu opis = WydajOpis();
    // The gradient is drawn first, into a rectangle one pixel narrower and shorter than the
    // widget. The frame lines, bevels and caption then paint over it.
    RysujGradientStylu(opis, p, QRect(0, 0, w - 1, h - 1));

    if (Frama) {
        // FramaElem bits choose the sides: 1 left, 2 top, 4 right, 8 bottom. The default 15 draws
        // all four.
        UstawPioro(p, KolorStylu(FramaStyl));
        if (FramaElem & 1)
            RysujLinieDo(p, 0, 0, 0, h);
        if (FramaElem & 2)
            RysujLinieDo(p, 0, 0, w, 0);
        if (FramaElem & 4)
            RysujLinieDo(p, w - 1, 0, w - 1, h);
        if (FramaElem & 8)
            RysujLinieDo(p, 0, h - 1, w, h - 1);
    }

    QRect r = rect();
    RysujBevele(p, r);

    // The caption shows only when XcaptionTak is on. It is centred vertically on the height of one
    // "W" line inside the bevels. The horizontal alignment comes from Alignment, and TextDontClip
    // lets long text run past the box.
    if (!FCaption.isEmpty() && FcaptionTak) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const int wysokosc = QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
        const QRect linia(r.x(), r.y() + (r.height() - wysokosc) / 2, r.width(), wysokosc);
        p.drawText(linia, (FAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine |
                              Qt::TextExpandTabs | Qt::TextDontClip,
                   FCaption);
    }
}

// ------------------------------------------------------------ TMojPanel
TMojPanel::TMojPanel(QWidget* rodzic) : TpanelBazowy(rodzic) { Fobrys.fill(KolorSystemowyTla()); }

QColor TMojPanel::KolorEfektywny() const
{
    // Priority: the relative shade of the system background by FwarTlo, then the auto style
    // colour, then FColor taken through the style.
    if (Frelatywnie)
        return CieniujKolor(KolorSystemowyTla(), FwarTlo, 0, 0);
    if (FkolorAuto > 0)
        return KolorStylu(FkolorAuto);
    return KolorTlaStylu(FColor);
}

void TMojPanel::Przekoloruj()
{
    UstawKolorTla(KolorEfektywny());
    update();
}

void TMojPanel::setColor(const QColor& kolor)
{
    FColor = kolor;
    Przekoloruj();
}

void TMojPanel::setXkolorAuto(int w)
{
    // Negative and zero both mean off. A positive number goes through DajNrKoloru. A non-zero
    // result turns off the relative mode and its shade, because KolorEfektywny would otherwise
    // ignore it.
    FkolorAuto = w < 0 ? 0 : (w > 0 ? DajNrKoloru(w, 0) : 0);
    if (FkolorAuto > 0) {
        Frelatywnie = false;
        FwarTlo = 0;
    }
    Przekoloruj();
}

void TMojPanel::setXrelatywnie(bool w)
{
    Frelatywnie = w;
    // The relative mode and the auto colour exclude each other, so this clears the auto colour.
    if (w)
        FkolorAuto = 0;
    Przekoloruj();
}

void TMojPanel::setXwarTlo(int w)
{
    FwarTlo = w;
    Przekoloruj();
}

void TMojPanel::setXobrysTak(bool w)
{
    FobrysTak = w;
    update();
}

void TMojPanel::UstawObrys(int i, const QColor& k)
{
    Fobrys[size_t(i)] = k;
    update();
}

void TMojPanel::setXliniaAuto(bool w)
{
    FliniaAuto = w;
    // Auto line mode resets the look: one-pixel raised outer bevel, outline on, and all four
    // outline colours set to the system background.
    if (w) {
        FBevelWidth = 1;
        FBevelOuter = bvRaised;
        FobrysTak = true;
        Fobrys.fill(KolorSystemowyTla());
    }
    update();
}

void TMojPanel::setXliniaElem(int w)
{
    FliniaElem = w;
    update();
}

void TMojPanel::setXliniaStyl(int w)
{
    FliniaStyl = w;
    update();
}

void TMojPanel::setXblokTekstu(bool w)
{
    FblokTekstu = w;
    update();
}

void TMojPanel::setXmargines(bool w)
{
    Fmargines = w;
    update();
}

void TMojPanel::RysujBevel(QPainter& p, QRect& r, TbevelCut rodzaj)
{
    if (!FobrysTak) {
        TpanelBazowy::RysujBevel(p, r, rodzaj);
        return;
    }
    // Flat outline instead of the 3D frame.
    const QColor auto_ = KolorStylu(FliniaStyl);
    // Unlike Ramka3D, this works on exclusive edges: the right line is at pr-1 and the bottom line
    // at b-1.
    int l = r.x(), t = r.y(), pr = Prawa(r), b = Dol(r);
    for (int i = 0; i < FBevelWidth && l < pr && t < b; ++i) {
        auto Bok = [&](int bit, int nr) {
            // In auto mode, FliniaElem bits (1 left, 2 top, 4 right, 8 bottom) skip sides, and
            // every drawn side takes the FliniaStyl colour. Otherwise all four sides are drawn,
            // each in its own Fobrys colour.
            if (FliniaAuto && !(FliniaElem & bit))
                return false;
            UstawPioro(p, FliniaAuto ? auto_ : KolorTlaStylu(Fobrys[size_t(nr)]));
            return true;
        };
        if (Bok(1, 0))
            RysujLinieDo(p, l, t, l, b);
        if (Bok(2, 1))
            RysujLinieDo(p, l, t, pr, t);
        if (Bok(4, 2))
            RysujLinieDo(p, pr - 1, t, pr - 1, b);
        if (Bok(8, 3))
            RysujLinieDo(p, l, b - 1, pr, b - 1);
        ++l;
        ++t;
        --pr;
        --b;
    }
    r = Prost(l, t, pr, b);
}

void TMojPanel::paintEvent(QPaintEvent*)
{
    const QColor kolor = KolorEfektywny();
    // Keeps the palette equal to the painted colour, so children follow even when the colour came
    // from the style or the shade.
    UstawKolorTla(kolor);
    QPainter p(this);
    p.fillRect(rect(), kolor);
    QRect r = rect();
    RysujBevele(p, r);

    if (FCaption.isEmpty())
        return;
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // "|" in the caption stands for a line break.
    const QString tekst = QString(FCaption).replace(QLatin1Char('|'), QLatin1Char('\n'));
    const int poziom = int(FAlignment & Qt::AlignHorizontal_Mask);
    if (FblokTekstu) {
        QRect blok = r;
        if (Fmargines)
            blok = Prost(r.x() + 4, r.y() + 3, Prawa(r) - 5, Dol(r) - 3);
        p.drawText(blok, poziom | Qt::AlignTop | Qt::TextWordWrap, tekst);
    } else if (!tekst.contains(QLatin1Char('\n'))) {
        p.drawText(r, poziom | Qt::AlignVCenter | Qt::TextSingleLine, tekst);
    } else {
        // Measures the wrapped text in an effectively unbounded height, then centres a block of
        // that height. Example: r height 40 and text 30 high give a block starting at r.y()+5.
        const QRect miara = p.boundingRect(QRect(r.x(), 0, r.width(), 100000), poziom | Qt::TextWordWrap, tekst);
        const QRect blok(r.x(), r.y() + (r.height() - miara.height()) / 2, r.width(), miara.height());
        p.drawText(blok, poziom | Qt::AlignTop | Qt::TextWordWrap, tekst);
    }
}

// ------------------------------------------------------------ TMojPodklad
TMojPodklad::TMojPodklad(QWidget* rodzic) : TpanelBazowy(rodzic) { Odswiez(); }

void TMojPodklad::Odswiez()
{
    // Every property change comes through here and puts back no bevels and a 1-pixel border. The
    // frame itself is painted by paintEvent, not by the base bevels.
    FBevelOuter = bvNone;
    FBevelInner = bvNone;
    FBorderWidth = 1;
    update();
}

void TMojPodklad::setxObrysTak(bool w)
{
    FobrysTak = w;
    Odswiez();
}

void TMojPodklad::setxObrysStyl(int w)
{
    FobrysStyl = w > 0 ? DajNrKoloru(w, 0) : 0;
    Odswiez();
}

void TMojPodklad::setXstylInny(bool w)
{
    FstylInny = w;
    // The other style and frame-only exclude each other, so setting one clears the other.
    if (w)
        FtylkoRama = false;
    Odswiez();
}

void TMojPodklad::setXstylInnyNr(int w)
{
    FstylInnyNr = DajNrKoloru(w, 17);
    Odswiez();
}

void TMojPodklad::setXtylkoRama(bool w)
{
    FtylkoRama = w;
    if (w)
        FstylInny = false;
    Odswiez();
}

void TMojPodklad::setXmodernDrk(bool w)
{
    FmodernDrk = w;
    Odswiez();
}

void TMojPodklad::PrzedDrukiem()
{
    // Switches only a panel in its plain look: modern printing on, no outline style, no other
    // style, not already frame-only. The flag records that PoWydruku has something to undo.
    if (FmodernDrk && FobrysStyl == 0 && !FstylInny && !FtylkoRama) {
        FznacznikDruku = true;
        setXtylkoRama(true);
        setColor(KolorSystemowyOkna());
    }
}

void TMojPodklad::PoWydruku()
{
    if (!FznacznikDruku)
        return;
    FznacznikDruku = false;
    // Leaves FColor as set for printing. KolorWnetrza reads FColor only in frame-only mode, and
    // paintEvent overwrites it.
    setXtylkoRama(false);
}

QColor TMojPodklad::KolorRamki() const
{
    return KolorStylu(FobrysStyl > 0 ? DajNrKoloru(FobrysStyl, 19) : 19);
}

QColor TMojPodklad::KolorWnetrza() const
{
    if (FtylkoRama)
        return KolorTlaStylu(FColor);
    if (FstylInny)
        return KolorStylu(DajNrKoloru(FstylInnyNr, 17));
    return KolorStylu(17);
}

void TMojPodklad::paintEvent(QPaintEvent*)
{
    // FwolnoMalowac blocks a nested paint while this one is still running.
    if (!FwolnoMalowac)
        return;
    FwolnoMalowac = false;
    const QColor wnetrze = KolorWnetrza();
    {
        // The painter is scoped, so painting has ended before the palette changes below.
        QPainter p(this);
        p.fillRect(rect(), KolorRamki());
        // The inside is inset by 1 on each side, which leaves a 1-pixel ring in the frame colour.
        p.fillRect(rect().adjusted(1, 1, -1, -1), wnetrze);
    }
    // FColor and the palette take the painted inside, so Color() and child widgets match what is
    // shown.
    FColor = wnetrze;
    UstawKolorTla(wnetrze);
    FwolnoMalowac = true;
}

// ------------------------------------------------------------ TMojBevel
TMojBevel::TMojBevel(QWidget* rodzic) : QWidget(rodzic), FKolor(KolorSzary()) { resize(50, 50); }

void TMojBevel::setXelementy(int w)
{
    // Four side bits, clamped to 1..15, so at least one side always shows.
    Felementy = std::clamp(w, 1, 15);
    update();
}

void TMojBevel::setXkolorAuto(bool w)
{
    FkolorAuto = w;
    if (w)
        FKolor = KolorSzary();
    update();
}

void TMojBevel::setXKolor(const QColor& k)
{
    // Ignored while the auto colour is on; KolorLinii would not use it anyway.
    if (!FkolorAuto)
        FKolor = k;
    update();
}

void TMojBevel::setXstylInny(bool w)
{
    FstylInny = w;
    update();
}

void TMojBevel::setXstylInnyNr(int w)
{
    FstylInnyNr = DajNrKoloru(w, 70);
    update();
}

QColor TMojBevel::KolorLinii() const
{
    if (!FkolorAuto)
        return FKolor;
    // Colour 20 is used unless the other style is on; DajNrKoloru falls back to 20.
    return KolorStylu(DajNrKoloru(FstylInny ? FstylInnyNr : 20, 20));
}

void TMojBevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    UstawPioro(p, KolorLinii());
    const int w = width(), h = height();
    // Bits 1 left, 2 top, 4 right, 8 bottom. drawLine includes both end points, so the lines reach
    // w-1 and h-1.
    if (Felementy & 1)
        p.drawLine(0, 0, 0, h - 1);
    if (Felementy & 2)
        p.drawLine(0, 0, w - 1, 0);
    if (Felementy & 4)
        p.drawLine(w - 1, 0, w - 1, h - 1);
    if (Felementy & 8)
        p.drawLine(0, h - 1, w - 1, h - 1);
}
