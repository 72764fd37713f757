/*
 * Paints menus, the menu bar and tool bars in the program's style colours. It does this through a
 * proxy style over Fusion, which draws anything not handled here. Each draw call builds a fresh
 * colour map from the style table, so a style change shows on the next repaint. TPopupActionBarEx
 * marks menus that the map gives the window colour in place of the menu colours.
 */
#include "framework/ui/PasekAkcji.h"

#include "framework/core/Kolory.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

void TSPAColorMap::UpdateColors()
{
    // The numbers are positions in the style colour table. Only the font colour comes from the
    // system.
    Color = KolorStylu(1);
    SelectedColor = KolorStylu(2);
    BtnFrameColor = KolorStylu(61);
    BtnSelectedColor = KolorStylu(62);
    DisabledFontColor = KolorStylu(63);
    FrameBottomRightOuter = KolorStylu(64);
    FrameTopLeftOuter = KolorStylu(65);
    ShadowColor = KolorStylu(66);
    MenuColor = KolorStylu(3);
    FontColor = KolorSystemowyTekstu();
    HotColor = KolorStylu(53);
}

// Fusion provides the drawing for every element not overridden here.
TnowySPA::TnowySPA() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(NazwaStylu());
}

QString TnowySPA::NazwaStylu() { return QStringLiteral("MojeSPA"); }

// Returns a new style object that the caller owns.
TnowySPA* UtworzStylPaskow() { return new TnowySPA(); }

TSPAColorMap TnowySPA::MapaKolorow(const QWidget* widget)
{
    TSPAColorMap mapa;
    mapa.UpdateColors();
    // Popup menus in combo style use the window colour for both the background and the gutter.
    if (auto* combo = qobject_cast<const TPopupActionBarEx*>(widget); combo && combo->XstylCombo()) {
        mapa.Color = KolorSystemowyOkna();
        mapa.MenuColor = KolorSystemowyOkna();
    }
    return mapa;
}

namespace {

constexpr int szerokoscPaska = 23; // the gutter of a drop-down menu
constexpr int poczatekSeparatora = 25;

bool WPaskuNarzedzi(const QWidget* w) { return w && qobject_cast<const QToolBar*>(w->parentWidget()); }

void Ramka(QPainter* p, const QRect& r, const QColor& kolor)
{
    p->setPen(QPen(kolor, 1));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r.adjusted(0, 0, -1, -1));
}

// The main-menu gradient across the whole bar, clipped to the area asked for.
void TloPaskaMenu(QPainter* p, const QRect& obszar, const QWidget* widget)
{
    // Draws the gradient over the whole bar and clips it to the requested area, so separate items
    // and empty space join without seams.
    const QRect calosc = widget ? widget->rect() : obszar;
    TopisGradientu g;
    g.relatyw = true;
    g.NrTAG = nrGradientMenu;
    p->save();
    p->setClipRect(obszar, Qt::IntersectClip);
    RysujGradientStylu(g, *p, QRect(calosc.x(), calosc.y(), calosc.width() - 1, calosc.height() - 1));
    p->restore();
}

} // namespace

void TnowySPA::drawPrimitive(PrimitiveElement element, const QStyleOption* opcja, QPainter* p,
                             const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenu: {
        const TSPAColorMap m = MapaKolorow(widget);
        p->fillRect(opcja->rect, m.MenuColor);
        // The left gutter, szerokoscPaska pixels wide, takes the bar colour.
        p->fillRect(QRect(opcja->rect.x(), opcja->rect.y(), szerokoscPaska, opcja->rect.height()), m.Color);
        return;
    }
    // The frame is 1 pixel, to match PM_MenuPanelWidth below.
    case PE_FrameMenu: {
        const TSPAColorMap m = MapaKolorow(widget);
        const QRect r = opcja->rect;
        p->setPen(m.FrameTopLeftOuter);
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.topLeft(), r.bottomLeft());
        p->setPen(m.FrameBottomRightOuter);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        return;
    }
    case PE_PanelMenuBar:
        TloPaskaMenu(p, opcja->rect, widget);
        return;
    case PE_PanelButtonTool:
        // Only tool buttons on a QToolBar are drawn here, and only enabled ones that are pressed
        // or under the mouse get a fill and frame. Otherwise nothing is drawn, so the button stays
        // flat over the bar gradient.
        if (WPaskuNarzedzi(widget)) {
            const TSPAColorMap m = MapaKolorow(widget);
            const bool czynny = opcja->state & State_Enabled;
            const bool wcisniety = opcja->state & (State_Sunken | State_On);
            const bool pod = opcja->state & State_MouseOver;
            if (czynny && (wcisniety || pod)) {
                p->fillRect(opcja->rect, wcisniety ? m.BtnSelectedColor : m.HotColor);
                Ramka(p, opcja->rect, m.BtnFrameColor);
            }
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, opcja, p, widget);
}

void TnowySPA::drawControl(ControlElement element, const QStyleOption* opcja, QPainter* p,
                           const QWidget* widget) const
{
    switch (element) {
    case CE_MenuItem:
        if (const auto* pozycja = qstyleoption_cast<const QStyleOptionMenuItem*>(opcja)) {
            const TSPAColorMap m = MapaKolorow(widget);
            const QRect r = pozycja->rect;
            p->save();
            p->fillRect(r, m.MenuColor);
            // With a widget, the gutter ends at x = 23 in menu coordinates. Example: an item at x
            // = 2 gets a 21-pixel strip, aligned with the panel's gutter. Without a widget, it is
            // 23 wide from the item's own left edge.
            const int pasek = (widget ? 0 : r.x()) + szerokoscPaska;
            p->fillRect(QRect(r.x(), r.y(), std::max(0, pasek - r.x()), r.height()), m.Color);
            if (pozycja->menuItemType == QStyleOptionMenuItem::Separator) {
                p->setPen(QPen(m.DisabledFontColor, 1));
                const int y = r.y() + r.height() / 2;
                // The separator starts past the gutter and runs to the item's right edge at mid
                // height.
                p->drawLine(r.x() + poczatekSeparatora, y, r.right(), y);
                p->restore();
                return;
            }
            const bool czynna = pozycja->state & State_Enabled;
            if (czynna && (pozycja->state & State_Selected)) {
                p->fillRect(r, m.SelectedColor);
                Ramka(p, r, m.BtnFrameColor);
            }
            if (pozycja->checkType != QStyleOptionMenuItem::NotCheckable && pozycja->checked &&
                pozycja->icon.isNull()) {
                // A checked item with no icon shows its check as a highlighted box in the gutter.
                const QRect znak(r.x() + 2, r.y() + 1, szerokoscPaska - 2, r.height() - 2);
                p->fillRect(znak, m.SelectedColor);
                Ramka(p, znak, m.BtnFrameColor);
            }
            p->restore();
            QStyleOptionMenuItem kopia = *pozycja;
            // Fusion gets a copy with Selected cleared, so it draws only the text, check and icon,
            // not its own highlight over the one drawn above.
            kopia.state &= ~State_Selected;
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                kopia.palette.setColor(g, QPalette::Text, m.FontColor);
                kopia.palette.setColor(g, QPalette::ButtonText, m.FontColor);
                kopia.palette.setColor(g, QPalette::WindowText, m.FontColor);
            }
            kopia.palette.setColor(QPalette::Disabled, QPalette::Text, m.DisabledFontColor);
            kopia.palette.setColor(QPalette::Disabled, QPalette::ButtonText, m.DisabledFontColor);
            kopia.palette.setColor(QPalette::Disabled, QPalette::WindowText, m.DisabledFontColor);
            kopia.palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
            QProxyStyle::drawControl(element, &kopia, p, widget);
            return;
        }
        break;
    case CE_MenuBarEmptyArea:
        TloPaskaMenu(p, opcja->rect, widget);
        return;
    case CE_MenuBarItem:
        if (const auto* pozycja = qstyleoption_cast<const QStyleOptionMenuItem*>(opcja)) {
            const TSPAColorMap m = MapaKolorow(widget);
            // Paints the gradient under the item first, so unselected items blend with the bar.
            TloPaskaMenu(p, pozycja->rect, widget);
            const bool czynna = pozycja->state & State_Enabled;
            if (czynna && (pozycja->state & (State_Selected | State_Sunken))) {
                const QRect r = pozycja->rect.adjusted(0, 1, 0, -1);
                p->fillRect(r, m.SelectedColor);
                Ramka(p, r, m.BtnFrameColor);
            }
            QPalette paleta = pozycja->palette;
            paleta.setColor(QPalette::ButtonText, m.FontColor);
            paleta.setColor(QPalette::Disabled, QPalette::ButtonText, m.DisabledFontColor);
            int flagi = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
            // Mnemonic underlines are hidden when the style hint says shortcuts are not
            // underlined.
            if (!proxy()->styleHint(SH_UnderlineShortcut, pozycja, widget))
                flagi |= Qt::TextHideMnemonic;
            proxy()->drawItemText(p, pozycja->rect, flagi, paleta, czynna, pozycja->text, QPalette::ButtonText);
            return;
        }
        break;
    case CE_ToolBar: {
        QColor g1, g2, przycisk;
        // A tool bar whose "tag" property is 1 asks KoloryGradientuOkna with false, and all others
        // with true. The bottom edge gets a line in style colour 71.
        KoloryGradientuOkna(g1, g2, przycisk, !(widget && widget->property("tag").toInt() == 1));
        const QRect r = opcja->rect;
        RysujGradient(*p, QRect(r.x(), r.y(), r.width() - 1, r.height() - 1), g1, false, g2);
        p->setPen(KolorStylu(71));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, opcja, p, widget);
}

int TnowySPA::pixelMetric(PixelMetric metryka, const QStyleOption* opcja, const QWidget* widget) const
{
    // A one-pixel frame round drop-down menus, drawn in the frame colours.
    if (metryka == PM_MenuPanelWidth)
        return 1;
    return QProxyStyle::pixelMetric(metryka, opcja, widget);
}

TPopupActionBarEx::TPopupActionBarEx(QWidget* wlasciciel) : QMenu(wlasciciel) {}

void TPopupActionBarEx::Popup(const QPoint& punkt)
{
    // Clears the mark before showing; showEvent sets it again for combo-style menus.
    Fzmieniono = false;
    popup(punkt);
}

void TPopupActionBarEx::showEvent(QShowEvent* zdarzenie)
{
    Fzmieniono = false;
    if (FstylCombo) {
        // Drawn with the window colour by the action-bar style.
        Fzmieniono = true;
        update();
    }
    QMenu::showEvent(zdarzenie);
}
