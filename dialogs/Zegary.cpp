#include "dialogs/Zegary.h"

#include <cmath>
#include <numbers>

namespace {

int Modulo(long n, int m) { return static_cast<int>(((n % m) + m) % m); }

} // namespace

double KatGodzinowej(int godziny, int minuty)
{
    const int h = Modulo(godziny - 1, 12) + 1;
    return (15 - h) * std::numbers::pi / 6 - Modulo(minuty, 60) * std::numbers::pi / 360;
}

double KatMinutowej(int minuty) { return (75 - Modulo(minuty, 60)) * std::numbers::pi / 30; }

QPoint KoniecWskazowki(int c, double kat, int dlugosc)
{
    return {c + static_cast<int>(std::lround(std::cos(kat) * dlugosc)),
            c - static_cast<int>(std::lround(std::sin(kat) * dlugosc))};
}

int GodzinaWskazana(double stopnie)
{
    const int h = Modulo(15 - std::lround(stopnie / 30), 12);
    return h == 0 ? 12 : h;
}

int MinutaWskazana(double stopnie) { return Modulo(75 - std::lround(stopnie / 6), 60); }

int GodzinaPoPrzeciagnieciu(int godzina, int staraMinuta, int nowaMinuta)
{
    if (staraMinuta >= 55 && nowaMinuta <= 5)
        ++godzina;
    else if (staraMinuta <= 5 && nowaMinuta >= 55)
        --godzina;
    return Modulo(godzina - 1, 12) + 1;
}

QString TekstCzasuZegara(int godzina, int minuty, bool poPoludniu)
{
    const int g = poPoludniu && godzina < 12 ? godzina + 12 : godzina;
    return QStringLiteral("%1:%2").arg(g, 2, 10, QLatin1Char('0')).arg(minuty, 2, 10, QLatin1Char('0'));
}

#include "framework/ui/Plakaty.h"
#include "framework/ui/WygladFormy.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int BokTarczy = 140;
QString GostatniCzas;

} // namespace

TDlgZegar::TDlgZegar(QWidget* wlasciciel, const QString& start) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("DlgZegar"));
    setWindowTitle(QStringLiteral("Ustaw czas"));
    auto* u = new QVBoxLayout(this);
    Tarcza = new QWidget(this);
    Tarcza->setFixedSize(BokTarczy, BokTarczy);
    Tarcza->installEventFilter(this);
    u->addWidget(Tarcza, 0, Qt::AlignHCenter);
    auto* rzad = new QHBoxLayout;
    Teraz = new QPushButton(this);
    AmPm = new QPushButton(this);
    Pomoc = new QPushButton(QStringLiteral("?"), this);
    rzad->addWidget(Teraz);
    rzad->addWidget(AmPm);
    rzad->addWidget(Pomoc);
    u->addLayout(rzad);
    Teraz->setDefault(true);
    const auto czasTeraz = [this] { Teraz->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); };
    czasTeraz();
    Fsekundy = new QTimer(this);
    Fsekundy->setInterval(1000);
    connect(Fsekundy, &QTimer::timeout, this, czasTeraz);
    Fsekundy->start();
    connect(Teraz, &QPushButton::clicked, this, [this] {
        const QTime t = QTime::currentTime();
        Ustaw(t.hour(), t.minute());
        accept();
    });
    connect(AmPm, &QPushButton::clicked, this, [this] {
        PoPoludniu = !PoPoludniu;
        PokazAmPm();
    });
    connect(Pomoc, &QPushButton::clicked, this, [this] {
        PokazPlakatZtytulem(Pomoc, QStringLiteral(
            "              USTAWIANIE CZASU|Prawy przycisk myszy ustawia pełne godziny, Lewy minuty. Można przeciągać "
            "wskazówki myszką. Zwolnienie lewego przycisku myszki zamyka okno Dlatago zaczynamy od ustawienia godzin. "
            "Przycisk okienka \"teraz\" wstawia aktualny czas i zamyka okno. Pzycisk \"Am/Pm\" ustawia zegar na okres "
            "przed lub po południu. Po ukończeniu dialogu, czas wpisywany jest do tekstu. Dialog można anulować "
            "klawiszem \"Esc\""), 160);
    });
    const QTime t = QTime::fromString(start.trimmed(), QStringLiteral("H:mm"));
    const QTime z = t.isValid() ? t : QTime::currentTime();
    Ustaw(z.hour(), z.minute());
}

void TDlgZegar::Ustaw(int godziny, int minuty)
{
    PoPoludniu = godziny > 12;
    Godziny = godziny > 12 ? godziny - 12 : (godziny == 0 ? 12 : godziny);
    Minuty = minuty;
    PokazAmPm();
}

void TDlgZegar::PokazAmPm()
{
    AmPm->setText(PoPoludniu ? QStringLiteral("Pm") : QStringLiteral("Am"));
    Tarcza->update();
}

void TDlgZegar::Wskaz(const QPoint& p, Qt::MouseButtons przyciski)
{
    const int c = BokTarczy / 2;
    const double stopnie = std::atan2(c - p.y(), p.x() - c) * 180 / std::numbers::pi;
    if (przyciski & Qt::RightButton) {
        Godziny = GodzinaWskazana(stopnie);
        Minuty = 0;
    } else if (przyciski & Qt::LeftButton) {
        const int m = MinutaWskazana(stopnie);
        Godziny = GodzinaPoPrzeciagnieciu(Godziny, Minuty, m);
        Minuty = m;
    }
    Tarcza->update();
}

bool TDlgZegar::eventFilter(QObject* o, QEvent* e)
{
    if (o != Tarcza)
        return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        Wskaz(m->position().toPoint(), e->type() == QEvent::MouseMove ? m->buttons() : m->button());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            accept();
        return true;
    case QEvent::Paint: {
        QPainter p(Tarcza);
        p.setRenderHint(QPainter::Antialiasing);
        const int c = BokTarczy / 2;
        p.setBrush(palette().base());
        p.drawEllipse(QPoint(c, c), c - 2, c - 2);
        for (int k = 0; k < 12; ++k)
            p.drawEllipse(KoniecWskazowki(c, k * std::numbers::pi / 6, c - 8), 2, 2);
        const QColor ciemny = palette().color(QPalette::WindowText);
        const QColor jasny = palette().color(QPalette::Mid);
        const auto reka = [&](double kat, int dlugosc, int szerJasna, int szerCiemna) {
            const QPoint koniec = KoniecWskazowki(c, kat, dlugosc);
            p.setPen(QPen(jasny, szerJasna, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPoint(c, c), koniec);
            p.setPen(QPen(ciemny, szerCiemna, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPoint(c, c), koniec);
        };
        reka(KatGodzinowej(Godziny, Minuty), c - 22, 6, 3);
        reka(KatMinutowej(Minuty), c - 15, 4, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(ciemny);
        p.drawEllipse(QPoint(c, c), 4, 4);
        p.setBrush(QColor(Qt::cyan));
        p.drawEllipse(QPoint(c, c), 3, 3);
        return true;
    }
    default:
        return QDialog::eventFilter(o, e);
    }
}

QString OstatniWybranyCzas() { return GostatniCzas; }

bool WybierzCzas(QWidget* wlasciciel, QWidget* kontrolka, QString& tekst)
{
    TDlgZegar okno(wlasciciel, tekst);
    okno.adjustSize();
    if (kontrolka)
        okno.move(PunktPodKontrolka(kontrolka, okno.width(), okno.height()));
    else if (QScreen* e = QGuiApplication::primaryScreen())
        okno.move(e->availableGeometry().center() - okno.rect().center());
    if (okno.exec() != QDialog::Accepted)
        return false;
    tekst = GostatniCzas = okno.Wynik();
    return true;
}
