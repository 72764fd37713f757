#pragma once
// The About box: version rows and the mail and web links of the settings.
#include "framework/core/SerwisInstalacji.h"

#include <QColor>
#include <QLabel>
#include <functional>

class QWidget;

// The shared mail and web operations the links run (filled by the module
// that owns them; empty ones do nothing), handed the addresses the box shows.
struct TakcjeOprogramie {
    using Takcja = std::function<void(const TdaneInternet&)>;
    Takcja MailZprogramu;
    Takcja MailZamowienie;
    Takcja WWWdomowa;
    Takcja WWWusersInfo;
};
TakcjeOprogramie& AkcjeOprogramie();

// A link label: orange without underline while pointed at; a click runs it.
class TetykietaLacza : public QLabel {
    Q_OBJECT
public:
    TetykietaLacza(const QString& tekst, std::function<void()> akcja, QWidget* rodzic);
    static QColor KolorWskazania() { return QColor(255, 120, 0); }
    // The colour the link takes back when the pointer leaves.
    void UstawKolor(const QColor& kolor);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Koloruj(bool wskazany);
    std::function<void()> Fakcja;
    QColor Fkolor;
};

// d: the installation's mail and web addresses (Tinstalacja::Serwis().internet).
void PokazOprogramie(QWidget* wlasciciel, const TdaneInternet& d);
