#pragma once
// The program's action-bar style: menus, the menu bar, tool bars and pop-up
// menus drawn in the XP manner with the colours of the colour table, over the
// Fusion style. One instance serves as the application style.
#include <QColor>
#include <QMenu>
#include <QProxyStyle>

// The colours the action bars are drawn with, refreshed from the style rows.
struct TSPAColorMap {
    QColor Color;                 // bar and menu gutter (row 1)
    QColor SelectedColor;         // selected item (row 2)
    QColor BtnFrameColor;         // frame of a selected item (row 61)
    QColor BtnSelectedColor;      // pressed or checked button (row 62)
    QColor DisabledFontColor;     // disabled text and separators (row 63)
    QColor FrameBottomRightOuter; // row 64
    QColor FrameTopLeftOuter;     // row 65
    QColor ShadowColor;           // row 66
    QColor MenuColor;             // body of a drop-down menu
    QColor FontColor;
    QColor HotColor;              // tool button under the mouse (row 53)

    void UpdateColors();
};

class TnowySPA : public QProxyStyle {
    Q_OBJECT
public:
    TnowySPA();
    static QString NazwaStylu(); // "MojeSPA"

    void drawPrimitive(PrimitiveElement element, const QStyleOption* opcja, QPainter* p,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* opcja, QPainter* p,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metryka, const QStyleOption* opcja = nullptr,
                    const QWidget* widget = nullptr) const override;

    // The colour map for a widget (a combo-like pop-up gets the window colour).
    static TSPAColorMap MapaKolorow(const QWidget* widget);
};

// A new action-bar style over Fusion; the application owns it once set.
TnowySPA* UtworzStylPaskow();

// A pop-up menu that can look like a combo-box list.
class TPopupActionBarEx : public QMenu {
    Q_OBJECT
    Q_PROPERTY(bool XstylCombo READ XstylCombo WRITE setXstylCombo)
public:
    explicit TPopupActionBarEx(QWidget* wlasciciel = nullptr);

    bool XstylCombo() const { return FstylCombo; }
    void setXstylCombo(bool wartosc) { FstylCombo = wartosc; }
    // The window colour was applied during the current pop-up.
    bool Zmieniono() const { return Fzmieniono; }

    void Popup(const QPoint& punkt);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    bool FstylCombo = false;
    bool Fzmieniono = false;
};
