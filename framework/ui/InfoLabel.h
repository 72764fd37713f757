#pragma once
// The label of notes, warnings, titles and links: its colour, font style and
// cursor follow one of the information styles, so such texts look alike in
// every window. In a link style it answers the mouse and reports clicks; in a
// group of links the clicked one stays marked as chosen.
#include "framework/ui/Style.h"

#include <QLabel>
#include <functional>

class TInfoLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool XgrupaTak READ XgrupaTak WRITE setXgrupaTak)
    Q_PROPERTY(bool XhtmlBold READ XhtmlBold WRITE setXhtmlBold)
    Q_PROPERTY(bool XHtmlGreen READ XHtmlGreen WRITE setXHtmlGreen)
    Q_PROPERTY(bool XHtmlPure READ XHtmlPure WRITE setXHtmlPure)
    Q_PROPERTY(bool XzlamTresc READ XzlamTresc WRITE setXzlamTresc)
    Q_PROPERTY(QString Tresc READ Tresc WRITE setTresc)
public:
    using TstylInfo = TrekordInfoFont::TstylInfoFont;
    explicit TInfoLabel(QWidget* rodzic = nullptr);
    explicit TInfoLabel(const QString& tresc, QWidget* rodzic = nullptr);

    TstylInfo XstylInfo() const { return FstylInfo; }
    void setXstylInfo(TstylInfo styl);
    bool XgrupaTak() const { return FgrupaTak; }
    void setXgrupaTak(bool w);
    bool XhtmlBold() const { return FhtmlBold; }
    void setXhtmlBold(bool w);
    bool XHtmlGreen() const { return FhtmlGreen; }
    void setXHtmlGreen(bool w);
    bool XHtmlPure() const { return FhtmlPure; }
    void setXHtmlPure(bool w);
    bool XzlamTresc() const { return FzlamTresc; }
    void setXzlamTresc(bool w);
    bool XstanAktyw() const { return FstylInfo == TrekordInfoFont::styl_H_poklik; }
    void setXstanAktyw(bool w);
    bool XstanZakaz() const { return FstylInfo == TrekordInfoFont::styl_H_zakaz; }
    void setXstanZakaz(bool w);
    // The caption as written; with XzlamTresc every "|" shows as a line break.
    QString Tresc() const { return Ftresc; }
    void setTresc(const QString& t);

    void PrzeladujKolory();

    // A click on an active link: XnaAkcje first, then XnaKlik (with the label).
    std::function<void(TInfoLabel*)> XnaAkcje;
    std::function<void(TInfoLabel*)> XnaKlik;
    // After every restyle in a link style (no sender).
    std::function<void(TInfoLabel*)> XnaZmiane;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Przestyluj();
    bool Czynny() const { return TrekordInfoFont::ToCzynnyHtml(FstylInfo, FgrupaTak); }
    void UstawStyl(TstylInfo styl);

    TstylInfo FstylInfo = TrekordInfoFont::styl_info1;
    bool FgrupaTak = false;
    bool FhtmlBold = false;
    bool FhtmlGreen = false;
    bool FhtmlPure = false;
    bool FzlamTresc = false;
    bool Fwcisniety = false;
    int FstylCzcionki = fsBrak;
    QString Ftresc;
};
