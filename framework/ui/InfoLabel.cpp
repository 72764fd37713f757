/*
 * Implements a QLabel whose colour, font flags and cursor are recomputed from the information
 * style and the HTML flags. Every setter stores its value and then calls Przestyluj, directly or
 * through UstawStyl. The mouse handlers act only while Czynny reports a live link style. They
 * switch between the hover, pressed, chosen and normal styles. A completed click restyles the
 * label and runs the callbacks inside Strzez.
 */
#include "framework/ui/InfoLabel.h"

#include "framework/core/Teksty.h"
#include "framework/ui/Straznik.h"

#include <QMouseEvent>

TInfoLabel::TInfoLabel(QWidget* rodzic) : QLabel(rodzic)
{
    // A transparent background lets the parent show through. Plain text stops a caption from being
    // read as rich text.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    Przestyluj();
}

TInfoLabel::TInfoLabel(const QString& tresc, QWidget* rodzic) : TInfoLabel(rodzic) { setTresc(tresc); }

void TInfoLabel::setTresc(const QString& t)
{
    Ftresc = t;
    // Ftresc keeps the text as written, so toggling XzlamTresc can redo the conversion. With
    // breaking on, the CRs from KreskiNaCR become line feeds, which QLabel shows as new lines.
    setText(FzlamTresc ? KreskiNaCR(t).replace(u'\r', u'\n') : t);
}

void TInfoLabel::setXzlamTresc(bool w)
{
    FzlamTresc = w;
    setTresc(Ftresc);
}

void TInfoLabel::setXstylInfo(TstylInfo styl) { UstawStyl(styl); }

void TInfoLabel::UstawStyl(TstylInfo styl)
{
    FstylInfo = styl;
    Przestyluj();
}

void TInfoLabel::setXstanAktyw(bool w)
{
    // Only a real change restyles. Turning the state off returns the label to the normal link
    // style.
    if (w != XstanAktyw())
        UstawStyl(w ? TrekordInfoFont::styl_H_poklik : TrekordInfoFont::styl_H_normal);
}

void TInfoLabel::setXstanZakaz(bool w)
{
    if (w != XstanZakaz())
        UstawStyl(w ? TrekordInfoFont::styl_H_zakaz : TrekordInfoFont::styl_H_normal);
}

void TInfoLabel::setXhtmlBold(bool w)
{
    FhtmlBold = w;
    Przestyluj();
}

void TInfoLabel::setXHtmlGreen(bool w)
{
    FhtmlGreen = w;
    Przestyluj();
}

void TInfoLabel::setXHtmlPure(bool w)
{
    FhtmlPure = w;
    Przestyluj();
}

void TInfoLabel::setXgrupaTak(bool w)
{
    FgrupaTak = w;
    // A group needs a link style, so a non-link style is replaced by the normal link style.
    if (w && !TrekordInfoFont::ToStylHtml(FstylInfo))
        FstylInfo = TrekordInfoFont::styl_H_normal;
    Przestyluj();
}

void TInfoLabel::PrzeladujKolory()
{
    QPalette p = palette();
    // The current WindowText colour is passed to DajKolorInfo so the result can depend on it. Text
    // gets the same colour as WindowText.
    const QColor k = TrekordInfoFont::DajKolorInfo(FstylInfo, p.color(QPalette::WindowText), FhtmlGreen, FhtmlPure);
    p.setColor(QPalette::WindowText, k);
    p.setColor(QPalette::Text, k);
    setPalette(p);
}

void TInfoLabel::Przestyluj()
{
    PrzeladujKolory();
    // The previous font style goes in and the result is stored, so each call builds on the last
    // state.
    FstylCzcionki = TrekordInfoFont::DajStyleInfo(FstylInfo, FstylCzcionki, FhtmlBold, FhtmlPure);
    QFont f = font();
    f.setBold(FstylCzcionki & fsBold);
    f.setItalic(FstylCzcionki & fsItalic);
    f.setUnderline(FstylCzcionki & fsUnderline);
    f.setStrikeOut(FstylCzcionki & fsStrikeOut);
    setFont(f);
    // Non-link styles reset the cursor and return early, so XnaZmiane runs only for link styles.
    if (!TrekordInfoFont::ToStylHtml(FstylInfo)) {
        unsetCursor();
        return;
    }
    if (TrekordInfoFont::KursorZwykly(FstylInfo))
        setCursor(Qt::ArrowCursor);
    else
        setCursor(Qt::PointingHandCursor);
    if (XnaZmiane)
        XnaZmiane(nullptr);
}

void TInfoLabel::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    if (Czynny())
        UstawStyl(TrekordInfoFont::styl_H_wskaz);
}

void TInfoLabel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    // Leaving cancels a pending press. Without this, a press, a leave, a re-entry and a release
    // would still count as a click.
    Fwcisniety = false;
    if (Czynny())
        UstawStyl(TrekordInfoFont::styl_H_normal);
}

void TInfoLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    Fwcisniety = e->button() == Qt::LeftButton;
    if (Fwcisniety && Czynny())
        UstawStyl(TrekordInfoFont::styl_H_nacisk);
}

void TInfoLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // A click needs a left press on this label and a left release inside its rectangle.
    const bool klik = Fwcisniety && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    Fwcisniety = false;
    if (!klik || !Czynny())
        return;
    Strzez([this] {
        // The label is restyled before the callbacks run, so they see the new state. In a group
        // the clicked label stays marked as chosen, and otherwise it returns to normal.
        UstawStyl(FgrupaTak ? TrekordInfoFont::styl_H_poklik : TrekordInfoFont::styl_H_normal);
        if (XnaAkcje)
            XnaAkcje(this);
        if (XnaKlik)
            XnaKlik(this);
    });
}
