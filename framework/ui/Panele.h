/*
 * Declares the panel widgets and the bevel line whose drawing is defined in Panele.cpp. Every
 * class exposes its settings as Qt properties, and each setter stores the value and repaints; some
 * setters also recompute or adjust related fields. TpanelBazowy holds the shared fields and the
 * bevel-drawing steps. Subclasses add their own colour rules and either override RysujBevel or
 * bypass it. TMojBevel stands apart from the base and only draws side lines.
 */
#pragma once
// The program's panels and bevel, coloured from the colour table through the
// current style, so that a style change recolours every window.
//
// Rectangles inside follow the edge convention of the drawing code: right
// and bottom are exclusive (x + width, y + height); a line "from a to b"
// leaves out its end point unless said otherwise.
#include "framework/core/Kolory.h"

#include <QColor>
#include <QWidget>

// What the program's panels share: colour, caption, alignment, the 3D bevels
// and the border, and the tag.
class TpanelBazowy : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(TbevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(TbevelCut BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
public:
    // bvRaised draws light over shadow, and bvLowered draws shadow over light. bvSpace only takes
    // up the bevel width, and bvNone takes nothing.
    enum TbevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TbevelCut)

    explicit TpanelBazowy(QWidget* rodzic = nullptr);

    QColor Color() const { return FColor; }
    // Virtual, so subclasses such as TMojPanel can recompute their effective colour when it is
    // set.
    virtual void setColor(const QColor& kolor);
    QString Caption() const { return FCaption; }
    void setCaption(const QString& tekst);
    Qt::Alignment Alignment() const { return FAlignment; }
    void setAlignment(Qt::Alignment a);
    TbevelCut BevelOuter() const { return FBevelOuter; }
    virtual void setBevelOuter(TbevelCut b);
    TbevelCut BevelInner() const { return FBevelInner; }
    virtual void setBevelInner(TbevelCut b);
    int BevelWidth() const { return FBevelWidth; }
    // Values below 1 are stored as 1.
    void setBevelWidth(int w);
    int BorderWidth() const { return FBorderWidth; }
    // Values below 0 are stored as 0.
    virtual void setBorderWidth(int w);
    int Tag() const { return FTag; }
    // Virtual, because TGradPanel recomputes its gradient when the tag changes.
    virtual void setTag(int t);

protected:
    // Draws the outer bevel, shrinks by the border, draws the inner bevel;
    // r (exclusive edges) ends as the remaining inside.
    void RysujBevele(QPainter& p, QRect& r);
    // Draws one bevel; the 3D frame unless a panel draws it otherwise.
    virtual void RysujBevel(QPainter& p, QRect& r, TbevelCut rodzaj);
    // Child widgets with their parent's colour follow this one.
    void UstawKolorTla(const QColor& kolor);

    // Starts as the system background colour. Subclasses may overwrite it from what they paint.
    QColor FColor;
    QString FCaption;
    // Only the horizontal part is used when drawing captions; the vertical placement is chosen by
    // each panel.
    Qt::Alignment FAlignment = Qt::AlignCenter;
    TbevelCut FBevelOuter = bvRaised;
    TbevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    int FTag = 0;
};

// The usual 3D frame of the given width: top and left in one colour, bottom
// and right in the other; r shrinks by the width.
void Ramka3D(QPainter& p, QRect& r, const QColor& gora, const QColor& dol, int szerokosc);

// A panel filled with a gradient from the style, with an optional caption and edge frame. Its
// gradient settings travel through TopisGradientu, so they are corrected together whenever one
// changes.
class TGradPanel : public TpanelBazowy {
    Q_OBJECT
    Q_PROPERTY(bool XcaptionTak READ XcaptionTak WRITE setXcaptionTak)
    Q_PROPERTY(bool Xgradient READ Xgradient WRITE setXgradient)
    Q_PROPERTY(bool XgradOldNie READ XgradOldNie WRITE setXgradOldNie)
    Q_PROPERTY(int XgradProc READ XgradProc WRITE setXgradProc)
    Q_PROPERTY(int XgradProc2 READ XgradProc2 WRITE setXgradProc2)
    Q_PROPERTY(bool Xpoziomo READ Xpoziomo WRITE setXpoziomo)
    Q_PROPERTY(bool Xrelatywnie READ Xrelatywnie WRITE setXrelatywnie)
    Q_PROPERTY(int XwarGrad1 READ XwarGrad1 WRITE setXwarGrad1)
    Q_PROPERTY(int XwarGrad2 READ XwarGrad2 WRITE setXwarGrad2)
    Q_PROPERTY(int XwarGrad3 READ XwarGrad3 WRITE setXwarGrad3)
    Q_PROPERTY(int XwarGrad4 READ XwarGrad4 WRITE setXwarGrad4)
    Q_PROPERTY(QColor Gradient1 READ Gradient1 WRITE setGradient1)
    Q_PROPERTY(QColor Gradient2 READ Gradient2 WRITE setGradient2)
    Q_PROPERTY(QColor Gradient3 READ Gradient3 WRITE setGradient3)
    Q_PROPERTY(QColor Gradient4 READ Gradient4 WRITE setGradient4)
    Q_PROPERTY(bool Xrama READ Xrama WRITE setXrama)
    Q_PROPERTY(int XramaElem READ XramaElem WRITE setXramaElem)
    Q_PROPERTY(int XramaStyl READ XramaStyl WRITE setXramaStyl)
public:
    explicit TGradPanel(QWidget* rodzic = nullptr);

    // Packs the current settings into a gradient descriptor.
    TopisGradientu WydajOpis() const;
    // Takes the descriptor by value so it can be corrected before copying. The percentages end
    // within 1..100.
    void UstawOpis(TopisGradientu opis);

    bool XcaptionTak() const { return FcaptionTak; }
    void setXcaptionTak(bool w);
    bool Xgradient() const { return Fgradient; }
    void setXgradient(bool w);
    bool XgradOldNie() const { return FgradOldNie; }
    void setXgradOldNie(bool w);
    int XgradProc() const { return FgradProc; }
    void setXgradProc(int w);
    int XgradProc2() const { return FgradProc2; }
    void setXgradProc2(int w);
    bool Xpoziomo() const { return Fpoziomo; }
    void setXpoziomo(bool w);
    bool Xrelatywnie() const { return Frelatywnie; }
    void setXrelatywnie(bool w);
    int XwarGrad1() const { return FwarGrad[0]; }
    void setXwarGrad1(int w) { UstawWarGrad(0, w); }
    int XwarGrad2() const { return FwarGrad[1]; }
    void setXwarGrad2(int w) { UstawWarGrad(1, w); }
    int XwarGrad3() const { return FwarGrad[2]; }
    void setXwarGrad3(int w) { UstawWarGrad(2, w); }
    int XwarGrad4() const { return FwarGrad[3]; }
    void setXwarGrad4(int w) { UstawWarGrad(3, w); }
    QColor Gradient1() const { return FkolGrad[0]; }
    void setGradient1(const QColor& k) { UstawKolGrad(0, k); }
    QColor Gradient2() const { return FkolGrad[1]; }
    void setGradient2(const QColor& k) { UstawKolGrad(1, k); }
    QColor Gradient3() const { return FkolGrad[2]; }
    void setGradient3(const QColor& k) { UstawKolGrad(2, k); }
    QColor Gradient4() const { return FkolGrad[3]; }
    void setGradient4(const QColor& k) { UstawKolGrad(3, k); }
    bool Xrama() const { return Frama; }
    void setXrama(bool w);
    int XramaElem() const { return FramaElem; }
    void setXramaElem(int w);
    int XramaStyl() const { return FramaStyl; }
    void setXramaStyl(int w);

    void setTag(int t) override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    void Przelicz();
    void UstawWarGrad(int i, int w);
    void UstawKolGrad(int i, const QColor& k);

    // The caption is hidden unless this is set, even when Caption is non-empty.
    bool FcaptionTak = false;
    bool Fgradient = false;
    bool FgradOldNie = false;
    int FgradProc = 100;
    int FgradProc2 = 100;
    bool Fpoziomo = false;
    bool Frelatywnie = false;
    // Four shade values and four colours, indexed 0..3 by the numbered properties.
    std::array<int, 4> FwarGrad{0, 0, 0, 0};
    std::array<QColor, 4> FkolGrad;
    bool Frama = false;
    // Bit mask of frame sides: 1 left, 2 top, 4 right, 8 bottom.
    int FramaElem = 15;
    int FramaStyl = 19;
};

// A panel with a single background colour chosen from a relative shade, an auto style colour or
// its own colour. It has optional flat outlines in place of 3D bevels, and a caption that can span
// several lines.
class TMojPanel : public TpanelBazowy {
    Q_OBJECT
    Q_PROPERTY(int XkolorAuto READ XkolorAuto WRITE setXkolorAuto)
    Q_PROPERTY(bool Xrelatywnie READ Xrelatywnie WRITE setXrelatywnie)
    Q_PROPERTY(int XwarTlo READ XwarTlo WRITE setXwarTlo)
    Q_PROPERTY(bool XobrysTak READ XobrysTak WRITE setXobrysTak)
    Q_PROPERTY(QColor Xobrys1 READ Xobrys1 WRITE setXobrys1)
    Q_PROPERTY(QColor Xobrys2 READ Xobrys2 WRITE setXobrys2)
    Q_PROPERTY(QColor Xobrys3 READ Xobrys3 WRITE setXobrys3)
    Q_PROPERTY(QColor Xobrys4 READ Xobrys4 WRITE setXobrys4)
    Q_PROPERTY(bool XliniaAuto READ XliniaAuto WRITE setXliniaAuto)
    Q_PROPERTY(int XliniaElem READ XliniaElem WRITE setXliniaElem)
    Q_PROPERTY(int XliniaStyl READ XliniaStyl WRITE setXliniaStyl)
    Q_PROPERTY(bool XblokTekstu READ XblokTekstu WRITE setXblokTekstu)
    Q_PROPERTY(bool Xmargines READ Xmargines WRITE setXmargines)
public:
    explicit TMojPanel(QWidget* rodzic = nullptr);

    // The colour the panel paints with now.
    QColor KolorEfektywny() const;

    // 0 means off. Setting a non-zero value clears the relative mode.
    int XkolorAuto() const { return FkolorAuto; }
    void setXkolorAuto(int w);
    bool Xrelatywnie() const { return Frelatywnie; }
    void setXrelatywnie(bool w);
    int XwarTlo() const { return FwarTlo; }
    void setXwarTlo(int w);
    bool XobrysTak() const { return FobrysTak; }
    void setXobrysTak(bool w);
    QColor Xobrys1() const { return Fobrys[0]; }
    void setXobrys1(const QColor& k) { UstawObrys(0, k); }
    QColor Xobrys2() const { return Fobrys[1]; }
    void setXobrys2(const QColor& k) { UstawObrys(1, k); }
    QColor Xobrys3() const { return Fobrys[2]; }
    void setXobrys3(const QColor& k) { UstawObrys(2, k); }
    QColor Xobrys4() const { return Fobrys[3]; }
    void setXobrys4(const QColor& k) { UstawObrys(3, k); }
    bool XliniaAuto() const { return FliniaAuto; }
    void setXliniaAuto(bool w);
    int XliniaElem() const { return FliniaElem; }
    void setXliniaElem(int w);
    int XliniaStyl() const { return FliniaStyl; }
    void setXliniaStyl(int w);
    bool XblokTekstu() const { return FblokTekstu; }
    void setXblokTekstu(bool w);
    bool Xmargines() const { return Fmargines; }
    void setXmargines(bool w);

    void setColor(const QColor& kolor) override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    // Draws flat coloured sides when the outline is on, otherwise the base 3D bevel.
    void RysujBevel(QPainter& p, QRect& r, TbevelCut rodzaj) override;

private:
    void Przekoloruj();
    void UstawObrys(int i, const QColor& k);

    int FkolorAuto = 0;
    bool Frelatywnie = false;
    int FwarTlo = 0;
    bool FobrysTak = false;
    // One outline colour per side: left, top, right, bottom.
    std::array<QColor, 4> Fobrys;
    bool FliniaAuto = false;
    int FliniaElem = 15;
    int FliniaStyl = 19;
    bool FblokTekstu = false;
    bool Fmargines = false;
};

// A background panel with a 1-pixel frame around a style-coloured inside. Bevels and border are
// reset on every setting change, and it can switch to a plain frame-only look for printing.
class TMojPodklad : public TpanelBazowy {
    Q_OBJECT
    Q_PROPERTY(bool xObrysTak READ xObrysTak WRITE setxObrysTak)
    Q_PROPERTY(int xObrysStyl READ xObrysStyl WRITE setxObrysStyl)
    Q_PROPERTY(bool XstylInny READ XstylInny WRITE setXstylInny)
    Q_PROPERTY(int XstylInnyNr READ XstylInnyNr WRITE setXstylInnyNr)
    Q_PROPERTY(bool XtylkoRama READ XtylkoRama WRITE setXtylkoRama)
    Q_PROPERTY(bool XmodernDrk READ XmodernDrk WRITE setXmodernDrk)
public:
    explicit TMojPodklad(QWidget* rodzic = nullptr);

    bool xObrysTak() const { return FobrysTak; }
    void setxObrysTak(bool w);
    int xObrysStyl() const { return FobrysStyl; }
    void setxObrysStyl(int w);
    bool XstylInny() const { return FstylInny; }
    void setXstylInny(bool w);
    int XstylInnyNr() const { return FstylInnyNr; }
    void setXstylInnyNr(int w);
    bool XtylkoRama() const { return FtylkoRama; }
    void setXtylkoRama(bool w);
    bool XmodernDrk() const { return FmodernDrk; }
    void setXmodernDrk(bool w);

    // Around printing a window: the plain look, then back.
    void PrzedDrukiem();
    // Undoes PrzedDrukiem only if it changed something.
    void PoWydruku();

    // The style colour for the frame; 19 when no outline style is set.
    QColor KolorRamki() const;
    // Frame-only uses FColor through the style; otherwise the other style number or colour 17.
    QColor KolorWnetrza() const;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    void Odswiez();

    bool FobrysTak = true;
    int FobrysStyl = 0;
    bool FstylInny = false;
    int FstylInnyNr = 17;
    bool FtylkoRama = false;
    bool FmodernDrk = true;
    // Cleared while painting, to block a nested paint.
    bool FwolnoMalowac = true;
    // Set by PrzedDrukiem, read and cleared by PoWydruku.
    bool FznacznikDruku = false;
};

// A plain widget, 50×50 at creation, that draws only the chosen side lines in one colour.
class TMojBevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Xelementy READ Xelementy WRITE setXelementy)
    Q_PROPERTY(bool XkolorAuto READ XkolorAuto WRITE setXkolorAuto)
    Q_PROPERTY(QColor XKolor READ XKolor WRITE setXKolor)
    Q_PROPERTY(bool XstylInny READ XstylInny WRITE setXstylInny)
    Q_PROPERTY(int XstylInnyNr READ XstylInnyNr WRITE setXstylInnyNr)
public:
    explicit TMojBevel(QWidget* rodzic = nullptr);

    int Xelementy() const { return Felementy; }
    void setXelementy(int w);
    bool XkolorAuto() const { return FkolorAuto; }
    void setXkolorAuto(bool w);
    QColor XKolor() const { return FKolor; }
    void setXKolor(const QColor& k);
    bool XstylInny() const { return FstylInny; }
    void setXstylInny(bool w);
    int XstylInnyNr() const { return FstylInnyNr; }
    void setXstylInnyNr(int w);

    QColor KolorLinii() const;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    int Felementy = 15;
    // While on, the line colour comes from the style and XKolor is kept at grey.
    bool FkolorAuto = true;
    QColor FKolor;
    bool FstylInny = false;
    // Read only when the other style is on.
    int FstylInnyNr = 70;
};
