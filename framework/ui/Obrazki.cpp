/*
 * Turns a picture number in a collection into a pixmap. Each collection is a function-local static
 * table of TopisObrazka entries, built on first call. Obrazek checks a per-collection cache keyed
 * by number and size. On a miss, Wybierz tries a theme icon, then a QStyle standard icon, then
 * Narysuj, and takes each candidate only if it has at least two colours. Zrodlo repeats that
 * choice to report which step won, without touching the cache. Narysuj sends each Trysunek value
 * to a small QPainter routine that scales by fractions of the target rectangle.
 */
#include "framework/ui/Obrazki.h"

#include "framework/core/Kolory.h"
#include "framework/ui/Style.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A picture counts only when it shows something: at least two colours.
bool MaDwaKolory(const QPixmap& p)
{
    // A null pixmap counts as empty, so Wybierz moves on to its next source.
    if (p.isNull())
        return false;
    // Converting to ARGB32 makes pixel() return full QRgb values, alpha included. An icon that is
    // fully transparent therefore has one colour and is rejected.
    const QImage img = p.toImage().convertToFormat(QImage::Format_ARGB32);
    // Each pixel is compared with the top-left one. A one-colour image is scanned in full before
    // this returns false.
    const QRgb pierwszy = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != pierwszy)
                return true;
    return false;
}

// A pixmap of exactly the size asked for, the picture centred in it.
QPixmap Dopasuj(const QPixmap& zrodlo, QSize rozmiar)
{
    // A null source, or one already at the exact size, is returned unchanged.
    if (zrodlo.isNull() || zrodlo.size() == rozmiar)
        return zrodlo;
    QPixmap p(rozmiar);
    p.fill(Qt::transparent);
    QPainter k(&p);
    // Scaling keeps the aspect ratio, and the leftover space stays transparent. Example: a 40x20
    // source asked for at 20x20 becomes 20x10, drawn at y = (20-10)/2 = 5.
    const QPixmap s = zrodlo.scaled(rozmiar, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    k.drawPixmap((rozmiar.width() - s.width()) / 2, (rozmiar.height() - s.height()) / 2, s);
    return p;
}

QColor KolorKafelka(const QString& klucz)
{
    // The key's hash modulo 360 picks the hue at fixed saturation and value, so equal keys always
    // get the same colour.
    const int h = int(qHash(klucz) % 360u);
    return QColor::fromHsv(h, 150, 200);
}

void Obrys(QPainter& k, const QRectF& r, const QColor& wypelnienie, const QColor& linia, qreal promien)
{
    // The outline pen grows with the height, with 1 pixel as the minimum. Example: height 48 gives
    // a 3-pixel line, and height 12 gives 1.
    k.setPen(QPen(linia, std::max<qreal>(1.0, r.height() / 16)));
    k.setBrush(wypelnienie);
    k.drawRoundedRect(r, promien, promien);
}

void Tekst(QPainter& k, const QRectF& r, const QString& t, const QColor& kolor, qreal udzial, bool gruby = true)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(gruby);
    // The starting pixel size is the height times udzial, never below 6. Example: a 32-pixel key
    // with udzial 0.45 starts at 14 px.
    f.setPixelSize(std::max(6, int(r.height() * udzial)));
    QFontMetricsF m(f);
    // The font shrinks one pixel at a time until the text fits 90% of the width, or until it
    // reaches 6 px. The metrics must be rebuilt after each step, or the loop would never end.
    while (f.pixelSize() > 6 && m.horizontalAdvance(t) > r.width() * 0.9) {
        f.setPixelSize(f.pixelSize() - 1);
        m = QFontMetricsF(f);
    }
    k.setFont(f);
    k.setPen(kolor);
    k.drawText(r, Qt::AlignCenter, t);
}

// lazur picks the blue face and rim. wskazowki is false for Trysunek::Tarcza, which then gets a
// face with ticks but no hands.
void RysujZegar(QPainter& k, const QRectF& r, bool lazur, bool wskazowki)
{
    const QColor tarcza = lazur ? QColor(0xE6, 0xF2, 0xFB) : QColor(0xFF, 0xFC, 0xF0);
    const QColor obwod = lazur ? QColor(0x1E, 0x6F, 0xB8) : QColor(0x60, 0x60, 0x60);
    // Insetting by one pixel keeps the rim pen inside the pixmap.
    const QRectF t = r.adjusted(1, 1, -1, -1);
    k.setPen(QPen(obwod, std::max<qreal>(1.0, r.width() / 24)));
    k.setBrush(tarcza);
    k.drawEllipse(t);
    const QPointF c = t.center();
    const qreal R = t.width() / 2;
    k.setPen(QPen(obwod, std::max<qreal>(1.0, r.width() / 48)));
    // Twelve ticks are spaced pi/6 (30 degrees) apart. The x uses sin and the y uses minus cos, so
    // i = 0 is at twelve o'clock and the ticks go clockwise. Each tick runs from 0.8R to 0.92R.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        k.drawLine(QPointF(c.x() + std::sin(a) * R * 0.8, c.y() - std::cos(a) * R * 0.8),
                   QPointF(c.x() + std::sin(a) * R * 0.92, c.y() - std::cos(a) * R * 0.92));
    }
    if (!wskazowki)
        return;
    // The hands are fixed and do not show the current time. The thick black one ends slightly
    // above three o'clock, and the thinner red one ends slightly left of twelve.
    k.setPen(QPen(Qt::black, std::max<qreal>(1.0, r.width() / 20), Qt::SolidLine, Qt::RoundCap));
    k.drawLine(c, QPointF(c.x() + R * 0.45, c.y() - R * 0.1));
    k.setPen(QPen(QColor(0xC0, 0x20, 0x20), std::max<qreal>(1.0, r.width() / 32), Qt::SolidLine, Qt::RoundCap));
    k.drawLine(c, QPointF(c.x() - R * 0.1, c.y() - R * 0.7));
}

void RysujKalendarz(QPainter& k, const QRectF& r)
{
    // The page is inset 8% on each side, 12% at the top and 5% at the bottom.
    const QRectF t = r.adjusted(r.width() * 0.08, r.height() * 0.12, -r.width() * 0.08, -r.height() * 0.05);
    Obrys(k, t, Qt::white, QColor(0x50, 0x50, 0x50), 1);
    // The red header band covers the top 30% of the page.
    k.fillRect(QRectF(t.left(), t.top(), t.width(), t.height() * 0.3), QColor(0xC8, 0x2A, 0x2A));
    k.setPen(QColor(0x40, 0x40, 0x40));
    // Three vertical lines from 40% of the height make four columns. One horizontal line at 65%
    // splits them into two rows.
    for (int i = 1; i < 4; ++i) {
        const qreal x = t.left() + t.width() * i / 4;
        k.drawLine(QPointF(x, t.top() + t.height() * 0.4), QPointF(x, t.bottom() - 1));
    }
    k.drawLine(QPointF(t.left() + 1, t.top() + t.height() * 0.65), QPointF(t.right() - 1, t.top() + t.height() * 0.65));
}

void RysujKalkulator(QPainter& k, const QRectF& r)
{
    // The calculator body keeps the middle 70% of the width.
    const QRectF t = r.adjusted(r.width() * 0.15, r.height() * 0.05, -r.width() * 0.15, -r.height() * 0.05);
    Obrys(k, t, QColor(0x50, 0x58, 0x68), QColor(0x20, 0x20, 0x20), 1.5);
    // The display strip is 76% of the body wide and sits between 10% and 32% of its height.
    k.fillRect(QRectF(t.left() + t.width() * 0.12, t.top() + t.height() * 0.1, t.width() * 0.76, t.height() * 0.22),
               QColor(0xC8, 0xE6, 0xC0));
    // The keys form a 3x3 grid. Columns start at 0.12, 0.39 and 0.66 of the width and are each 0.2
    // wide. Rows start at 0.42, 0.60 and 0.78 and are each 0.12 high. Only the bottom-right key is
    // orange.
    for (int w = 0; w < 3; ++w)
        for (int c = 0; c < 3; ++c)
            k.fillRect(QRectF(t.left() + t.width() * (0.12 + c * 0.27), t.top() + t.height() * (0.42 + w * 0.18),
                              t.width() * 0.2, t.height() * 0.12),
                       c == 2 && w == 2 ? QColor(0xF0, 0x90, 0x30) : QColor(0xF0, 0xF0, 0xF0));
}

void RysujKoperte(QPainter& k, const QRectF& r)
{
    // The envelope body keeps the middle 60% of the height.
    const QRectF t = r.adjusted(1, r.height() * 0.2, -1, -r.height() * 0.2);
    Obrys(k, t, QColor(0xFF, 0xF6, 0xD8), QColor(0x80, 0x60, 0x20), 1);
    // The flap lines run from the two top corners to a point 10% of the height below the centre,
    // drawn with the pen Obrys left set.
    k.drawLine(t.topLeft(), QPointF(t.center().x(), t.center().y() + t.height() * 0.1));
    k.drawLine(t.topRight(), QPointF(t.center().x(), t.center().y() + t.height() * 0.1));
}

// rodzaj 0 draws an empty white box and 2 a blue box with a blue tick. Any other value draws a
// white box with a green tick, as 1 does.
void RysujPole(QPainter& k, const QRectF& r, int rodzaj)
{
    const QRectF t = r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
    const QColor linia = rodzaj == 2 ? QColor(0x2E, 0x7D, 0xD2) : QColor(0x40, 0x40, 0x40);
    Obrys(k, t, rodzaj == 2 ? QColor(0xE3, 0xF0, 0xFC) : Qt::white, linia, 1);
    if (rodzaj == 0)
        return;
    QPainterPath znak;
    znak.moveTo(t.left() + t.width() * 0.2, t.top() + t.height() * 0.5);
    znak.lineTo(t.left() + t.width() * 0.42, t.top() + t.height() * 0.75);
    znak.lineTo(t.left() + t.width() * 0.82, t.top() + t.height() * 0.22);
    // The tick is an open path, and Obrys left a fill brush set, so the brush is cleared first.
    k.setBrush(Qt::NoBrush);
    k.setPen(QPen(rodzaj == 2 ? QColor(0x2E, 0x7D, 0xD2) : QColor(0x10, 0x80, 0x10),
                  std::max<qreal>(1.5, r.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    k.drawPath(znak);
}

void RysujKartke(QPainter& k, const QRectF& t, const QColor& tlo)
{
    // Three rule lines at the quarters of the height are inset 20% from each side.
    Obrys(k, t, tlo, QColor(0x50, 0x50, 0x50), 1);
    k.setPen(QColor(0x80, 0x80, 0xA0));
    for (int i = 1; i < 4; ++i) {
        const qreal y = t.top() + t.height() * i / 4;
        k.drawLine(QPointF(t.left() + t.width() * 0.2, y), QPointF(t.right() - t.width() * 0.2, y));
    }
}

// Every shape uses fractions of w and h, so the icon scales to any size. Trysunek values not
// listed here draw nothing.
void RysujIkoneEdycji(QPainter& k, const QRectF& r, Trysunek rys)
{
    const qreal w = r.width(), h = r.height();
    switch (rys) {
    case Trysunek::Kopiuj:
        // The tinted back page is drawn first, so the white front page overlaps it.
        RysujKartke(k, QRectF(r.left() + w * 0.08, r.top() + h * 0.08, w * 0.55, h * 0.65), QColor(0xE0, 0xE8, 0xF8));
        RysujKartke(k, QRectF(r.left() + w * 0.37, r.top() + h * 0.27, w * 0.55, h * 0.65), Qt::white);
        break;
    case Trysunek::Wklej:
        // This draws a brown board, then a grey clip over its top edge, then a white page at the
        // lower right.
        Obrys(k, QRectF(r.left() + w * 0.12, r.top() + h * 0.12, w * 0.6, h * 0.8), QColor(0xC8, 0x96, 0x50),
              QColor(0x60, 0x40, 0x10), 1);
        k.fillRect(QRectF(r.left() + w * 0.3, r.top() + h * 0.05, w * 0.25, h * 0.14), QColor(0x70, 0x70, 0x70));
        RysujKartke(k, QRectF(r.left() + w * 0.42, r.top() + h * 0.4, w * 0.5, h * 0.55), Qt::white);
        break;
    case Trysunek::Wytnij: {
        // Two crossing lines form the blades. The red circles for the handles use the same pen.
        k.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max<qreal>(1.0, w / 12)));
        k.drawLine(QPointF(r.left() + w * 0.25, r.top() + h * 0.05), QPointF(r.left() + w * 0.62, r.top() + h * 0.62));
        k.drawLine(QPointF(r.right() - w * 0.25, r.top() + h * 0.05), QPointF(r.left() + w * 0.38, r.top() + h * 0.62));
        k.setBrush(QColor(0xD0, 0x30, 0x30));
        k.drawEllipse(QRectF(r.left() + w * 0.08, r.top() + h * 0.58, w * 0.34, h * 0.34));
        k.drawEllipse(QRectF(r.left() + w * 0.58, r.top() + h * 0.58, w * 0.34, h * 0.34));
        break;
    }
    // The curved stroke and the filled triangular head together make an arrow pointing left.
    case Trysunek::Cofnij: {
        QPainterPath luk;
        luk.moveTo(r.left() + w * 0.3, r.top() + h * 0.4);
        luk.cubicTo(r.left() + w * 0.7, r.top() + h * 0.2, r.left() + w * 0.95, r.top() + h * 0.6,
                    r.left() + w * 0.6, r.top() + h * 0.85);
        k.setPen(QPen(QColor(0x20, 0x60, 0xB0), std::max<qreal>(1.5, w / 8), Qt::SolidLine, Qt::RoundCap));
        k.setBrush(Qt::NoBrush);
        k.drawPath(luk);
        QPainterPath grot;
        grot.moveTo(r.left() + w * 0.05, r.top() + h * 0.45);
        grot.lineTo(r.left() + w * 0.42, r.top() + h * 0.15);
        grot.lineTo(r.left() + w * 0.42, r.top() + h * 0.7);
        grot.closeSubpath();
        // Clearing the pen stops the thick round-capped stroke from fattening the arrowhead.
        k.setPen(Qt::NoPen);
        k.setBrush(QColor(0x20, 0x60, 0xB0));
        k.drawPath(grot);
        break;
    }
    case Trysunek::Calosc:
        // The dashed outline around a light-blue fill is inset 10% on each side.
        k.setPen(QPen(QColor(0x20, 0x20, 0x20), 1, Qt::DashLine));
        k.setBrush(QColor(0xB0, 0xD0, 0xF8));
        k.drawRect(r.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1));
        break;
    case Trysunek::Olowek: {
        k.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        k.setBrush(QColor(0xF0, 0xC0, 0x30));
        // The pencil is one closed five-point polygon, running from the upper right down to its
        // tip at the lower left.
        QPainterPath o;
        o.moveTo(r.left() + w * 0.75, r.top() + h * 0.05);
        o.lineTo(r.right() - w * 0.05, r.top() + h * 0.25);
        o.lineTo(r.left() + w * 0.3, r.top() + h * 0.85);
        o.lineTo(r.left() + w * 0.08, r.bottom() - h * 0.05);
        o.lineTo(r.left() + w * 0.15, r.top() + h * 0.65);
        o.closeSubpath();
        k.drawPath(o);
        break;
    }
    default:
        break;
    }
}

void RysujNapis(QPainter& k, const QRectF& r, const QString& napis)
{
    // The vertical gradient goes from a lighter shade to the base hue. The hue comes from the
    // caption, so equal captions get equal badges.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, KolorKafelka(napis).lighter(150));
    g.setColorAt(1, KolorKafelka(napis));
    k.setPen(QPen(KolorKafelka(napis).darker(180), 2));
    k.setBrush(g);
    k.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
    // Wide badges start the text at 0.55 of the height: a 100x30 badge has a 92x26 text box,
    // giving 14 px. Tall pictures start at 0.12: a 164x314 picture has a 310-high box, giving 37
    // px, which Tekst then shrinks to fit the width.
    Tekst(k, r.adjusted(4, 2, -4, -2), napis, QColor(0x10, 0x10, 0x30), r.width() > r.height() ? 0.55 : 0.12);
}

// Style values at or below sa_Nieznany fall back to column 1 of the colour table. Any other value
// is used as the column itself.
int KolumnaStylu(int styl) { return styl <= sa_Nieznany ? 1 : styl; }

void RysujTapete(QPainter& k, const QRect& r, int styl)
{
    const int kol = KolumnaStylu(styl);
    // Rows 51 and 52 of the style's column are the gradient colours, and row 53 colours the lines.
    RysujGradient(k, QRect(0, 0, r.width() - 1, r.height() - 1), KolorZTabeli(51, kol), false, KolorZTabeli(52, kol));
    k.setPen(KolorZTabeli(53, kol));
    // Five slanted lines start at the sixths of the height and rise by an eighth of the height
    // across the width. Example: at 240 high, the first line runs from y = 40 at the left to y =
    // 10 at the right.
    for (int i = 1; i < 6; ++i)
        k.drawLine(0, r.height() * i / 6, r.width(), r.height() * i / 6 - r.height() / 8);
}

// A small window with the usual controls, painted in the look of the style.
void RysujPodglad(QPainter& k, const QRect& r, int styl)
{
    // This builds a real widget tree that is never shown on screen, gives it Fusion and the
    // style's palette, lays it out and renders it into the painter.
    const auto s = static_cast<TstylAplikacji>(styl);
    QFrame okno;
    okno.setAttribute(Qt::WA_DontShowOnScreen);
    // setStyle does not take ownership, so the Fusion style is held here until the function
    // returns.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    okno.setStyle(fusion.get());
    okno.setPalette(PaletaStylu(s));
    okno.setAutoFillBackground(true);
    okno.setFrameShape(QFrame::Box);
    auto* uklad = new QVBoxLayout(&okno);
    // From sa_SzarNieb up, the group caption is the sopis of DajOpisStylu(styl - 2). Lower values
    // get a fixed caption.
    auto* grupa = new QGroupBox(styl >= sa_SzarNieb ? DajOpisStylu(styl - 2).sopis : QStringLiteral("Bez stylu"), &okno);
    auto* wnetrze = new QVBoxLayout(grupa);
    wnetrze->addWidget(new QLabel(QStringLiteral("Nazwisko:"), grupa));
    auto* pole = new QLineEdit(QStringLiteral("Kowalski"), grupa);
    wnetrze->addWidget(pole);
    auto* wybor = new QCheckBox(QStringLiteral("Aktywny"), grupa);
    wybor->setChecked(true);
    wnetrze->addWidget(wybor);
    uklad->addWidget(grupa);
    uklad->addWidget(new QPushButton(QStringLiteral("OK"), &okno));
    // setStyle on a widget does not reach its children, so style and palette are set on every
    // descendant found by the recursive findChildren.
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        w->setStyle(fusion.get());
        w->setPalette(PaletaStylu(s));
    }
    // The window is resized, polished and its layout activated before render, so the children have
    // geometry when they are painted.
    okno.resize(r.size());
    okno.ensurePolished();
    okno.layout()->activate();
    okno.render(&k, QPoint(0, 0));
}

void RysujWitamy(QPainter& k, const QRect& r)
{
    // The welcome picture always uses the Lazurowy colours, whatever the current style.
    const int kol = KolumnaStylu(sa_Lazurowy);
    RysujGradient(k, QRect(0, 0, r.width() - 1, r.height() - 1), KolorZTabeli(51, kol), false, KolorZTabeli(52, kol));
    // A white band at alpha 150 covers the middle 30% of the height. The bold name takes its upper
    // 70%, and the plain word takes the lower 30%.
    QRectF pas(0, r.height() * 0.35, r.width(), r.height() * 0.3);
    k.fillRect(pas, QColor(255, 255, 255, 150));
    Tekst(k, pas.adjusted(0, 0, 0, -pas.height() * 0.3), QStringLiteral("Zorvant"), QColor(0x10, 0x30, 0x60), 0.7);
    Tekst(k, QRectF(pas.left(), pas.top() + pas.height() * 0.7, pas.width(), pas.height() * 0.3),
          QStringLiteral("Witamy"), QColor(0x20, 0x50, 0x90), 0.7, false);
}

QPixmap Narysuj(const TopisObrazka& o, QSize rozmiar, int nr)
{
    // The pixmap starts transparent. Antialiasing is off only at 12 pixels wide or less, where it
    // would blur thin lines.
    QPixmap p(rozmiar);
    p.fill(Qt::transparent);
    QPainter k(&p);
    k.setRenderHint(QPainter::Antialiasing, rozmiar.width() > 12);
    const QRectF r(0, 0, rozmiar.width(), rozmiar.height());
    switch (o.rysunek) {
    case Trysunek::Zegar:
    // Zegar and Tarcza share one routine. Only Zegar gets hands, and the face is blue only when
    // styl is sa_Lazurowy.
    case Trysunek::Tarcza: RysujZegar(k, r, o.styl == sa_Lazurowy, o.rysunek == Trysunek::Zegar); break;
    case Trysunek::Kalendarz: RysujKalendarz(k, r); break;
    case Trysunek::Kalkulator: RysujKalkulator(k, r); break;
    case Trysunek::Koperta: RysujKoperte(k, r); break;
    case Trysunek::PoleWyboru: RysujPole(k, r, 0); break;
    case Trysunek::PoleZaznaczone: RysujPole(k, r, 1); break;
    case Trysunek::PoleJasne: RysujPole(k, r, 2); break;
    case Trysunek::Kopiuj:
    case Trysunek::Wklej:
    case Trysunek::Wytnij:
    case Trysunek::Cofnij:
    case Trysunek::Calosc:
    case Trysunek::Olowek: RysujIkoneEdycji(k, r, o.rysunek); break;
    case Trysunek::Klawisz: {
        Obrys(k, r.adjusted(1, 1, -1, -1), QColor(0xF4, 0xF4, 0xF4), QColor(0x70, 0x70, 0x70), 3);
        Tekst(k, r, o.napis, QColor(0x10, 0x10, 0x10), 0.45);
        break;
    }
    case Trysunek::Napis: RysujNapis(k, r, o.napis); break;
    // These three work on whole-pixel rectangles, so they take p.rect() rather than r.
    case Trysunek::Tapeta: RysujTapete(k, p.rect(), o.styl); break;
    case Trysunek::Podglad: RysujPodglad(k, p.rect(), o.styl); break;
    case Trysunek::Witamy: RysujWitamy(k, p.rect()); break;
    case Trysunek::Kafelek: {
        // An empty caption falls back to the picture number, and the colour comes from nazwa.
        // Example: IkoApli16 entry 0 is named "Item1" and shows "0".
        const QString napis = o.napis.isEmpty() ? QString::number(nr) : o.napis;
        const QColor kolor = KolorKafelka(o.nazwa);
        Obrys(k, r.adjusted(0.5, 0.5, -0.5, -0.5), kolor, kolor.darker(170), std::max<qreal>(1, r.width() / 6));
        // Captions longer than two characters start smaller. At 32 px, "LAN" starts at 13 px and
        // "R" at 17 px.
        Tekst(k, r, napis, Qt::white, napis.size() > 2 ? 0.42 : 0.55);
        break;
    }
    }
    return p;
}

// Names are the prefix plus i + od, so with the default od the first entry is prefix1. The other
// fields keep their defaults: no theme name, standard -1, a Kafelek.
std::vector<TopisObrazka> Ponumerowane(const QString& przedrostek, int ile, int od = 1)
{
    std::vector<TopisObrazka> w;
    for (int i = 0; i < ile; ++i) {
        TopisObrazka o;
        o.nazwa = przedrostek + QString::number(i + od);
        w.push_back(o);
    }
    return w;
}

TopisObrazka Opis(const QString& nazwa, const QString& motyw, int standard, Trysunek rys, const QString& napis = {},
                  int styl = 0)
{
    // The brace order must match the field order of TopisObrazka.
    return TopisObrazka{nazwa, motyw, standard, rys, napis, styl};
}

} // namespace

// ---------------------------------------------------------- collection
TkolekcjaObrazow::TkolekcjaObrazow(QString nazwa, QSize rozmiar, std::vector<TopisObrazka> obrazki)
    : Fnazwa(std::move(nazwa)), Frozmiar(rozmiar), Fobrazki(std::move(obrazki))
{
}

QString TkolekcjaObrazow::NazwaObrazka(int nr) const { return Opis(nr) ? Opis(nr)->nazwa : QString(); }

const TopisObrazka* TkolekcjaObrazow::Opis(int nr) const
{
    // Only numbers from 0 to Count() - 1 give an entry. Anything else gives nullptr, which
    // NazwaObrazka turns into an empty string.
    return nr >= 0 && nr < Count() ? &Fobrazki[size_t(nr)] : nullptr;
}

namespace {

QPixmap Wybierz(const TopisObrazka& o, QSize rozmiar, int nr, QString* zrodlo)
{
    // An empty motyw skips the theme step entirely.
    if (!o.motyw.isEmpty() && QIcon::hasThemeIcon(o.motyw)) {
        const QPixmap p = Dopasuj(QIcon::fromTheme(o.motyw).pixmap(rozmiar), rozmiar);
        if (MaDwaKolory(p)) {
            if (zrodlo)
                *zrodlo = QStringLiteral("motyw");
            return p;
        }
    }
    // Without a QApplication there is no style to ask, so only the theme or the drawing can be
    // used.
    if (o.standard >= 0 && qApp) {
        // standard holds a QStyle::StandardPixmap value, and -1 means none.
        const QIcon ikona = QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(o.standard));
        const QPixmap p = Dopasuj(ikona.pixmap(rozmiar), rozmiar);
        if (MaDwaKolory(p)) {
            if (zrodlo)
                *zrodlo = QStringLiteral("styl");
            return p;
        }
    }
    // Drawing is the last step and is always returned, so every valid entry yields a non-null
    // pixmap.
    if (zrodlo)
        *zrodlo = QStringLiteral("rysunek");
    return Narysuj(o, rozmiar, nr);
}

} // namespace

QPixmap TkolekcjaObrazow::Obrazek(int nr, QSize rozmiar) const
{
    const TopisObrazka* o = Opis(nr);
    if (!o)
        return QPixmap();
    // An empty size is replaced before the key is built, so the default and the explicit
    // collection size share one cache entry.
    if (rozmiar.isEmpty())
        rozmiar = Frozmiar;
    // The key joins number and size. Example: picture 5 at 19x19 gives "5:19x19".
    const QString klucz = QStringLiteral("%1:%2x%3").arg(nr).arg(rozmiar.width()).arg(rozmiar.height());
    if (const auto it = Fgotowe.constFind(klucz); it != Fgotowe.constEnd())
        return QPixmap::fromImage(*it);
    const QPixmap p = Wybierz(*o, rozmiar, nr, nullptr);
    Fgotowe.insert(klucz, p.toImage());
    return p;
}

// This redoes the whole choice, theme lookups and drawing included, and neither reads nor fills
// Fgotowe.
QString TkolekcjaObrazow::Zrodlo(int nr, QSize rozmiar) const
{
    const TopisObrazka* o = Opis(nr);
    if (!o)
        return QString();
    QString z;
    Wybierz(*o, rozmiar.isEmpty() ? Frozmiar : rozmiar, nr, &z);
    return z;
}

QIcon TkolekcjaObrazow::Ikona(int nr) const
{
    // The picture is taken at the collection's own size. A bad number gives an empty icon rather
    // than one from a null pixmap.
    const QPixmap p = Obrazek(nr);
    return p.isNull() ? QIcon() : QIcon(p);
}

// ---------------------------------------------------------- the collections
namespace Obrazki {

const TkolekcjaObrazow& IkoRozmaite()
{
    // Built on the first call and shared afterwards. The list position is the picture number, and
    // -1 marks entries with no standard icon.
    static const TkolekcjaObrazow k(
        QStringLiteral("icIkoRozmaite"), QSize(48, 48),
        {Opis(QStringLiteral("00_zegar202"), {}, -1, Trysunek::Tarcza),
         Opis(QStringLiteral("01_Reanimuj"), QStringLiteral("view-refresh"), QStyle::SP_BrowserReload, Trysunek::Kafelek,
              QStringLiteral("R")),
         Opis(QStringLiteral("02_UserLan"), QStringLiteral("system-users"), QStyle::SP_DriveNetIcon, Trysunek::Kafelek,
              QStringLiteral("LAN")),
         Opis(QStringLiteral("03_Klucz"), QStringLiteral("dialog-password"), -1, Trysunek::Kafelek, QStringLiteral("K")),
         Opis(QStringLiteral("04_ZegarTeraz"), {}, -1, Trysunek::Zegar),
         Opis(QStringLiteral("05_KalenDzisiaj"), QStringLiteral("x-office-calendar"), -1, Trysunek::Kalendarz),
         Opis(QString::fromUtf8("06_Nalepki_Układ"), {}, QStyle::SP_FileDialogDetailedView, Trysunek::Kafelek,
              QStringLiteral("N")),
         Opis(QStringLiteral("07_Nalepki_pomoc"), {}, QStyle::SP_DialogHelpButton, Trysunek::Kafelek,
              QStringLiteral("?")),
         Opis(QStringLiteral("08_LogoHelp"), QStringLiteral("help-browser"), QStyle::SP_DialogHelpButton,
              Trysunek::Kafelek, QStringLiteral("?")),
         Opis(QStringLiteral("09_zegar192"), {}, -1, Trysunek::Tarcza, {}, sa_Lazurowy)});
    return k;
}

const TkolekcjaObrazow& IkoApli32()
{
    // Thirty plain tiles, named Item1 to Item30 and captioned 0 to 29.
    static const TkolekcjaObrazow k(QStringLiteral("icIkoApli32"), QSize(32, 32), Ponumerowane(QStringLiteral("Item"), 30));
    return k;
}

const TkolekcjaObrazow& IkoSys32()
{
    static const TkolekcjaObrazow k(
        QStringLiteral("icIkoSys32"), QSize(32, 32),
        {Opis(QStringLiteral("00_IkoInfo32"), QStringLiteral("dialog-information"), QStyle::SP_MessageBoxInformation,
              Trysunek::Kafelek, QStringLiteral("i")),
         Opis(QStringLiteral("01_IkoUwaga32"), QStringLiteral("dialog-warning"), QStyle::SP_MessageBoxWarning,
              Trysunek::Kafelek, QStringLiteral("!")),
         Opis(QStringLiteral("02_IkoError32"), QStringLiteral("dialog-error"), QStyle::SP_MessageBoxCritical,
              Trysunek::Kafelek, QStringLiteral("X")),
         Opis(QStringLiteral("03_IkoPytaj32"), QStringLiteral("dialog-question"), QStyle::SP_MessageBoxQuestion,
              Trysunek::Kafelek, QStringLiteral("?"))});
    return k;
}

const TkolekcjaObrazow& IkoApli16()
{
    static const TkolekcjaObrazow k(QStringLiteral("icIkoApli16"), QSize(16, 16), Ponumerowane(QStringLiteral("Item"), 88));
    return k;
}

const TkolekcjaObrazow& IkoKalkul()
{
    static const TkolekcjaObrazow k = [] {
        // Entry i is named Kalk followed by i, and its caption is klawisze[i]. Some captions are
        // non-ASCII, so they are read as UTF-8.
        static const char* const klawisze[27] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",",
                                                 "+", "−", "×", "÷", "=", "%", "C", "CE", "←", "±", "√",
                                                 "MC", "MR", "M+", "M−", "1/x"};
        std::vector<TopisObrazka> o;
        for (int i = 0; i < 27; ++i)
            o.push_back(Opis(QStringLiteral("Kalk") + QString::number(i), {}, -1, Trysunek::Klawisz,
                             QString::fromUtf8(klawisze[i])));
        return TkolekcjaObrazow(QStringLiteral("icIkoKalkul"), QSize(32, 32), std::move(o));
    }();
    return k;
}

const TkolekcjaObrazow& IkonyForm()
{
    static const TkolekcjaObrazow k = [] {
        // Start with 220 numbered tiles, then override the entries named in the header enum. Every
        // number passed to Ustaw must be below 220, because o is indexed directly.
        std::vector<TopisObrazka> o = Ponumerowane(QStringLiteral("Item"), 220);
        // Ustaw replaces the theme name, standard icon and drawing, but leaves nazwa and napis as
        // Ponumerowane made them.
        auto Ustaw = [&](int nr, const char* motyw, int standard, Trysunek rys) {
            o[size_t(nr)].motyw = QString::fromLatin1(motyw);
            o[size_t(nr)].standard = standard;
            o[size_t(nr)].rysunek = rys;
        };
        Ustaw(nrIkonyEdycja, "document-edit", -1, Trysunek::Olowek);
        Ustaw(nrIkonyWytnij, "edit-cut", -1, Trysunek::Wytnij);
        Ustaw(nrIkonyKopiuj, "edit-copy", -1, Trysunek::Kopiuj);
        Ustaw(nrIkonyWklej, "edit-paste", -1, Trysunek::Wklej);
        Ustaw(nrIkonyCalosc, "edit-select-all", -1, Trysunek::Calosc);
        Ustaw(nrIkonyCofnij, "edit-undo", -1, Trysunek::Cofnij);
        Ustaw(nrIkonyKalendarz, "x-office-calendar", -1, Trysunek::Kalendarz);
        Ustaw(nrIkonyKalkulator, "accessories-calculator", -1, Trysunek::Kalkulator);
        // An empty theme name with standard -1 means this picture is always drawn.
        Ustaw(nrIkonyZegar, "", -1, Trysunek::Zegar);
        Ustaw(nrIkonyOdsetki, "", -1, Trysunek::Kafelek);
        // This tile shows "%" instead of its number.
        o[size_t(nrIkonyOdsetki)].napis = QStringLiteral("%");
        Ustaw(nrIkonyMail, "mail-send", -1, Trysunek::Koperta);
        // The tick boxes are drawn by the program in every look, never themed.
        Ustaw(nrIkonyPole, "", -1, Trysunek::PoleWyboru);
        Ustaw(nrIkonyPoleZaznaczone, "", -1, Trysunek::PoleZaznaczone);
        Ustaw(nrIkonyPoleJasne, "", -1, Trysunek::PoleJasne);
        // The form icons are 19x19 by default. ObrazekFormy asks for other square sizes, and each
        // size gets its own cache entry.
        return TkolekcjaObrazow(QStringLiteral("icKolekcjaIkonForm"), QSize(19, 19), std::move(o));
    }();
    return k;
}

const TkolekcjaObrazow& AKLZ()
{
    static const TkolekcjaObrazow k(QStringLiteral("icKolekcja_AKLZ"), QSize(100, 30),
                                    {Opis(QStringLiteral("Archiwum100x30"), {}, -1, Trysunek::Napis, QStringLiteral("Archiwum")),
                                     Opis(QStringLiteral("Kadry100x30"), {}, -1, Trysunek::Napis, QStringLiteral("Kadry")),
                                     Opis(QStringLiteral("Lista100x30"), {}, -1, Trysunek::Napis, QStringLiteral("Lista płac")),
                                     Opis(QStringLiteral("Zestaw100x30"), {}, -1, Trysunek::Napis, QStringLiteral("Zestaw"))});
    return k;
}

const TkolekcjaObrazow& PIT()
{
    static const TkolekcjaObrazow k(QStringLiteral("icKolekcjaPIT"), QSize(100, 40),
                                    {Opis(QStringLiteral("00_IFT1R"), {}, -1, Trysunek::Napis, QStringLiteral("IFT-1R")),
                                     Opis(QStringLiteral("01_PIT11"), {}, -1, Trysunek::Napis, QStringLiteral("PIT-11")),
                                     Opis(QStringLiteral("02_PIT4R"), {}, -1, Trysunek::Napis, QStringLiteral("PIT-4R")),
                                     Opis(QStringLiteral("03_PIT8AR"), {}, -1, Trysunek::Napis, QStringLiteral("PIT-8AR")),
                                     Opis(QStringLiteral("04_PIT8C"), {}, -1, Trysunek::Napis, QStringLiteral("PIT-8C")),
                                     Opis(QStringLiteral("05_PITSORT"), {}, -1, Trysunek::Napis, QStringLiteral("PIT sort"))});
    return k;
}

const TkolekcjaObrazow& Filtra()
{
    static const TkolekcjaObrazow k(QStringLiteral("icKolekcjaFiltra"), QSize(24, 24),
                                    {Opis(QStringLiteral("FB0"), {}, -1, Trysunek::Kafelek, QStringLiteral("F0")),
                                     Opis(QStringLiteral("FB1"), {}, -1, Trysunek::Kafelek, QStringLiteral("F1")),
                                     Opis(QStringLiteral("FB2"), {}, -1, Trysunek::Kafelek, QStringLiteral("F2")),
                                     Opis(QStringLiteral("FB3"), {}, -1, Trysunek::Kafelek, QStringLiteral("F3"))});
    return k;
}

const TkolekcjaObrazow& Tapety()
{
    static const TkolekcjaObrazow k(
        QStringLiteral("icKolekcjaTapet"), QSize(320, 240),
        {Opis(QStringLiteral("t0-WinX"), {}, -1, Trysunek::Tapeta, {}, sa_Win10nor),
         Opis(QStringLiteral("t1-Clrday"), {}, -1, Trysunek::Tapeta, {}, sa_JasDzien),
         Opis(QStringLiteral("t2-Lazur"), {}, -1, Trysunek::Tapeta, {}, sa_Lazurowy)});
    return k;
}

const TkolekcjaObrazow& Schematy()
{
    static const TkolekcjaObrazow k(
        QStringLiteral("icKolekcjaSchem"), QSize(240, 170),
        {Opis(QStringLiteral("m0_bez_stylu"), {}, -1, Trysunek::Podglad, {}, sa_Win10nor),
         Opis(QStringLiteral("m1_qvx_core"), {}, -1, Trysunek::Podglad, {}, sa_SzarNieb),
         Opis(QStringLiteral("m2_qvx_cday"), {}, -1, Trysunek::Podglad, {}, sa_JasDzien),
         Opis(QStringLiteral("m3_qvx_lazu"), {}, -1, Trysunek::Podglad, {}, sa_Lazurowy)});
    return k;
}

const TkolekcjaObrazow& Wizard()
{
    static const TkolekcjaObrazow k(QStringLiteral("icKolekcjaWizard"), QSize(164, 314),
                                    {Opis(QStringLiteral("KadWizard"), {}, -1, Trysunek::Napis, QStringLiteral("Kadry")),
                                     Opis(QStringLiteral("ZesWizard"), {}, -1, Trysunek::Napis, QStringLiteral("Zestawy"))});
    return k;
}

const TkolekcjaObrazow& Witamy()
{
    static const TkolekcjaObrazow k(QStringLiteral("icKolekcjaWitamy"), QSize(960, 660),
                                    {Opis(QStringLiteral("EkrWitamy960x660"), {}, -1, Trysunek::Witamy)});
    return k;
}

std::vector<const TkolekcjaObrazow*> Wszystkie()
{
    // Calling this builds every collection that has not been built yet, always in this fixed
    // order.
    return {&IkoRozmaite(), &IkoApli32(), &IkoSys32(), &IkoApli16(), &IkoKalkul(), &IkonyForm(), &AKLZ(),
            &PIT(),         &Filtra(),    &Tapety(),   &Schematy(),  &Wizard(),    &Witamy()};
}

} // namespace Obrazki

// The picture is square, rozmiar pixels per side.
QPixmap ObrazekFormy(int nr, int rozmiar) { return Obrazki::IkonyForm().Obrazek(nr, QSize(rozmiar, rozmiar)); }

QIcon IkonaFormy(int nr)
{
    // The size comes from SkalujIkone(19), and a null picture gives an empty icon.
    const QPixmap p = ObrazekFormy(nr, SkalujIkone(19));
    return p.isNull() ? QIcon() : QIcon(p);
}
