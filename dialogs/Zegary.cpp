/*
 * Draws an analogue clock face and uses it in two ways. TDlgZegar is a modal dialog in which the
 * mouse sets hours and minutes; TDlgZegarPokaz is a window showing the current date and time in
 * one of two forms. The free angle functions convert between a time and a hand direction, with
 * angles counted anticlockwise from three o'clock as std::atan2 counts them. Both windows paint
 * through RysujTarcze, called from an event filter on a plain widget. WybierzCzas runs the dialog
 * and records the accepted text; the display windows are registered one per form in GZegary, reuse
 * a remembered position, and a switch closes one form and opens the other once it is gone.
 */
#include "dialogs/Zegary.h"

#include "framework/core/DataSeryjna.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/Kolory.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace {

// Always returns a value in 0..m-1 for positive m, unlike %: Modulo(-1, 12) is 11.
int Modulo(long n, int m) { return static_cast<int>(((n % m) + m) % m); }

} // namespace

double KatGodzinowej(int godziny, int minuty)
{
    // Brings any hour into 1..12: 0 and 12 give 12, and 13 gives 1.
    const int h = Modulo(godziny - 1, 12) + 1;
    // The angle is in radians, anticlockwise from three o'clock. h = 3 gives 2π (pointing right)
    // and h = 12 gives π/2 (up); each minute turns the hand back by π/360, which adds up to 30
    // degrees over a full hour.
    return (15 - h) * std::numbers::pi / 6 - Modulo(minuty, 60) * std::numbers::pi / 360;
}

// Minute 0 gives 75π/30, the same direction as π/2 (up); minute 15 gives 2π (right).
double KatMinutowej(int minuty) { return (75 - Modulo(minuty, 60)) * std::numbers::pi / 30; }

QPoint KoniecWskazowki(int c, double kat, int dlugosc)
{
    // The y term is subtracted because screen y grows downwards while the angle grows
    // anticlockwise.
    return {c + static_cast<int>(std::lround(std::cos(kat) * dlugosc)),
            c - static_cast<int>(std::lround(std::sin(kat) * dlugosc))};
}

int GodzinaWskazana(double stopnie)
{
    // stopnie comes from atan2: 0 at three o'clock and 90 at twelve. Rounding to 30-degree steps
    // picks the nearest hour; for example, 90 gives 15 − 3 = 12 → 0 → 12, and -90 gives 18 → 6.
    const int h = Modulo(15 - std::lround(stopnie / 30), 12);
    return h == 0 ? 12 : h;
}

// Works the same way with 6-degree steps: 90 degrees gives 75 − 15 = 60 → 0, and 0 degrees gives
// 15.
int MinutaWskazana(double stopnie) { return Modulo(75 - std::lround(stopnie / 6), 60); }

int GodzinaPoPrzeciagnieciu(int godzina, int staraMinuta, int nowaMinuta)
{
    // Moving the minute hand from 55..59 into 0..5 moves the hour on, and the reverse moves it
    // back. A click that jumps across twelve counts the same way as a drag.
    if (staraMinuta >= 55 && nowaMinuta <= 5)
        ++godzina;
    else if (staraMinuta <= 5 && nowaMinuta >= 55)
        --godzina;
    // Wraps the hour into 1..12: 12 + 1 gives 1, and 1 − 1 gives 12.
    return Modulo(godzina - 1, 12) + 1;
}

QString TekstCzasuZegara(int godzina, int minuty, bool poPoludniu)
{
    // The dial shows 1..12: twelve is noon after midday and midnight before it.
    const int g = poPoludniu ? (godzina < 12 ? godzina + 12 : 12) : godzina % 12;
    // Both parts are padded to two digits: (7, 5, true) gives "19:05", and (12, 30, false) gives
    // "00:30".
    return QStringLiteral("%1:%2").arg(g, 2, 10, QLatin1Char('0')).arg(minuty, 2, 10, QLatin1Char('0'));
}

int BokTarczyZegara(const QWidget* w) { return SkalujWartosc(139, w); }

QPixmap ObrazTarczyZegara(int bok)
{
    // Without an application module, picture index 0 is used.
    const int nr = ModulApli ? ModulApli->NrIndeksuTarczyZegara() : 0;
    return Obrazki::IkoRozmaite().Obrazek(nr, QSize(bok, bok));
}

QColor KolorWskazowek(bool jasny)
{
    const QColor ciemny = KolorStylu(108);
    return jasny ? ZmienJasnosc(ciemny, 60, 0, 0) : ciemny;
}

QColor KolorAmPm(bool poPoludniu) { return KolorStylu(poPoludniu ? 2 : 17); }

namespace {

// Holds the last time text accepted through WybierzCzas.
QString GostatniCzas;

// The face of the current style, then the hour hand (c − skrot long) and the
// minute hand, each light and wide under dark and narrow, then the centre discs.
void RysujTarcze(QPainter& p, int bok, int godziny, int minuty, int skrot, int szerJasna, int szerCiemna)
{
    const int c = bok / 2;
    // The face picture is drawn first, with the hands and centre discs on top of it.
    p.drawPixmap(0, 0, ObrazTarczyZegara(bok));
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ciemny = KolorWskazowek(false);
    const QColor jasny = KolorWskazowek(true);
    const auto reka = [&](double kat, int dlugosc, int jasna, int ciemna) {
        const QPoint koniec = KoniecWskazowki(c, kat, dlugosc);
        // Each hand is drawn twice along the same line, first with the wider light pen and then
        // with the narrower dark pen over it, so the light colour shows as an edge.
        p.setPen(QPen(jasny, jasna, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPoint(c, c), koniec);
        p.setPen(QPen(ciemny, ciemna, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPoint(c, c), koniec);
    };
    reka(KatGodzinowej(godziny, minuty), c - skrot, szerJasna, szerCiemna);
    // The minute hand ends 15 pixels short of the edge; the hour hand ends skrot pixels short.
    reka(KatMinutowej(minuty), c - 15, 4, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(ciemny);
    p.drawEllipse(QPoint(c, c), 4, 4);
    p.setBrush(QColor(Qt::cyan));
    p.drawEllipse(QPoint(c, c), 3, 3);
}

} // namespace

TDlgZegar::TDlgZegar(QWidget* wlasciciel, const QString& start) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("DlgZegar"));
    setWindowTitle(QStringLiteral("Ustaw czas"));
    auto* u = new QVBoxLayout(this);
    Tarcza = new QWidget(this);
    // The dial widget only reserves space; its painting and mouse handling are done in
    // eventFilter.
    Tarcza->setFixedSize(BokTarczyZegara(this), BokTarczyZegara(this));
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
    // Makes this the default button, so Enter takes the current time and closes the dialog.
    Teraz->setDefault(true);
    const auto czasTeraz = [this] { Teraz->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); };
    // Called once here so the button has text before the first tick.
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
            "wskazówki myszką. Zwolnienie lewego przycisku myszki zamyka okno. Dlatego zaczynamy od ustawienia godzin. "
            "Przycisk okienka \"teraz\" wstawia aktualny czas i zamyka okno. Przycisk \"Am/Pm\" ustawia zegar na okres "
            "przed lub po południu. Po ukończeniu dialogu, czas wpisywany jest do tekstu. Dialog można anulować "
            "klawiszem \"Esc\""), 160);
    });
    // An unreadable start text, including an empty one, falls back to the current time.
    const QTime t = QTime::fromString(start.trimmed(), QStringLiteral("H:mm"));
    const QTime z = t.isValid() ? t : QTime::currentTime();
    // Runs last because Ustaw repaints the dial and recolours the Am/Pm button, and both are
    // created above.
    Ustaw(z.hour(), z.minute());
}

void TDlgZegar::Ustaw(int godziny, int minuty)
{
    // 12:xx is after midday; only 00:xx shows twelve before it.
    PoPoludniu = godziny >= 12;
    // Godziny holds 1..12: 0:30 gives Am 12, 12:30 gives Pm 12, and 13:05 gives Pm 1.
    Godziny = godziny > 12 ? godziny - 12 : (godziny == 0 ? 12 : godziny);
    Minuty = minuty;
    PokazAmPm();
}

void TDlgZegar::PokazAmPm()
{
    AmPm->setText(PoPoludniu ? QStringLiteral("Pm") : QStringLiteral("Am"));
    QPalette p = AmPm->palette();
    p.setColor(QPalette::Button, KolorAmPm(PoPoludniu));
    AmPm->setPalette(p);
    Tarcza->update();
}

void TDlgZegar::Wskaz(const QPoint& p, Qt::MouseButtons przyciski)
{
    const int c = Tarcza->width() / 2;
    // Gives the pointer's angle around the centre in degrees, with y turned upwards; the dial is
    // square, so the width gives the centre on both axes.
    const double stopnie = std::atan2(c - p.y(), p.x() - c) * 180 / std::numbers::pi;
    // The right button wins when both are held, and it sets a whole hour.
    if (przyciski & Qt::RightButton) {
        Godziny = GodzinaWskazana(stopnie);
        Minuty = 0;
    } else if (przyciski & Qt::LeftButton) {
        const int m = MinutaWskazana(stopnie);
        // The hour follows the minute hand across twelve, but Am/Pm does not change with it.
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
        // A press reports the button that went down, and a move reports the buttons held; a move
        // with none held changes nothing but still repaints.
        Wskaz(m->position().toPoint(), e->type() == QEvent::MouseMove ? m->buttons() : m->button());
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Releasing the left button ends the dialog with the time shown, which is why hours are
        // set first with the right button; releasing the right button keeps the dialog open.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            accept();
        return true;
    case QEvent::Paint: {
        QPainter p(Tarcza);
        RysujTarcze(p, Tarcza->width(), Godziny, Minuty, 22, 6, 3);
        return true;
    }
    default:
        return QDialog::eventFilter(o, e);
    }
}

QString OstatniWybranyCzas() { return GostatniCzas; }

bool WybierzCzas(QWidget* wlasciciel, QWidget* kontrolka, QString& tekst)
{
    // The dialog starts from the caller's text, read as H:mm.
    TDlgZegar okno(wlasciciel, tekst);
    okno.adjustSize();
    // The dialog is placed under the control if one is given, otherwise centred on the primary
    // screen.
    if (kontrolka)
        okno.move(PunktPodKontrolka(kontrolka, okno.width(), okno.height()));
    else if (QScreen* e = QGuiApplication::primaryScreen())
        okno.move(e->availableGeometry().center() - okno.rect().center());
    if (okno.exec() != QDialog::Accepted)
        return false;
    // Only an accepted dialog changes the caller's text and the remembered last time.
    tekst = GostatniCzas = okno.Wynik();
    return true;
}

namespace {

// Holds one window per form at index form − 1; the guarded pointers go null when a window is
// deleted on close.
QPointer<TDlgZegarPokaz> GZegary[2];
// Negative coordinates mean no place has been remembered yet.
QPoint GmiejsceZegara(-1, -1);
int GostatniRodzaj = 1;

} // namespace

// Any form other than 2 is taken as 1.
TDlgZegarPokaz::TDlgZegarPokaz(int rodzaj) : QDialog(nullptr), Rodzaj(rodzaj == 2 ? 2 : 1)
{
    // Closing deletes the window, which clears its GZegary slot.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(Rodzaj == 1 ? QStringLiteral("DlgZegarAnal") : QStringLiteral("DlgZegarCyfr"));
    setWindowTitle(Rodzaj == 1 ? QStringLiteral("Czas") : QStringLiteral("Aktualny czas"));
    setWindowIcon(IkonaFormy(nrIkonyZegar));
    auto* u = new QVBoxLayout(this);
    // Form 1 is the analogue dial, switched by clicking the dial; form 2 shows a large bold time
    // and a button to switch.
    if (Rodzaj == 1) {
        setFixedWidth(SkalujWartosc(153, this));
        Tarcza = new QWidget(this);
        Tarcza->setFixedSize(BokTarczyZegara(this), BokTarczyZegara(this));
        Tarcza->setToolTip(QStringLiteral(" Zmiana formy zegara "));
        Tarcza->installEventFilter(this);
        u->addWidget(Tarcza, 0, Qt::AlignHCenter);
    }
    Data = new QLabel(this);
    Czas = new QLabel(this);
    for (QLabel* l : {Data, Czas}) {
        l->setAlignment(Qt::AlignCenter);
        l->installEventFilter(this);
        u->addWidget(l);
    }
    if (Rodzaj == 2) {
        QFont f = Czas->font();
        f.setPointSize(f.pointSize() * 2);
        f.setBold(true);
        Czas->setFont(f);
        Zmien = new QPushButton(QStringLiteral("Zegar analogowy"), this);
        connect(Zmien, &QPushButton::clicked, this, &TDlgZegarPokaz::Przelacz);
        u->addWidget(Zmien);
    }
    Odswiezanie = new QTimer(this);
    // The display refreshes every ten seconds, and only while the window is shown.
    Odswiezanie->setInterval(10000);
    connect(Odswiezanie, &QTimer::timeout, this, &TDlgZegarPokaz::Odswiez);
    Odswiez();
    // The window registers itself as the open window of its form and as the last form opened.
    GZegary[Rodzaj - 1] = this;
    GostatniRodzaj = Rodzaj;
}

TDlgZegarPokaz::~TDlgZegarPokaz()
{
    // NextZegar is set by Przelacz; without it, closing opens nothing.
    if (!NextZegar)
        return;
    // The other form opens once neither clock is open any more.
    const int inny = Rodzaj == 1 ? 2 : 1;
    // Deferred to the event loop, with qApp as context, because this window's guarded pointer is
    // cleared only after this destructor returns; by the time the call runs, the check sees no
    // open clock.
    QTimer::singleShot(0, qApp, [inny] {
        if (!GZegary[0] && !GZegary[1])
            PokazZegarRodzaju(inny);
    });
}

void TDlgZegarPokaz::Odswiez()
{
    const QDateTime t = QDateTime::currentDateTime();
    // Kept for painting the dial.
    Fczas = t.time();
    Data->setText(t.date().toString(QStringLiteral("dd.MM.yyyy")));
    Czas->setText(t.time().toString(QStringLiteral("HH:mm")));
    if (Tarcza)
        Tarcza->update();
}

void TDlgZegarPokaz::Przelacz()
{
    NextZegar = true;
    close();
}

void TDlgZegarPokaz::showEvent(QShowEvent* e)
{
    Odswiezanie->start();
    QDialog::showEvent(e);
}

void TDlgZegarPokaz::hideEvent(QHideEvent* e)
{
    Odswiezanie->stop();
    QDialog::hideEvent(e);
}

void TDlgZegarPokaz::UtrataAktywnosci()
{
    // The position is remembered whenever the window loses activation.
    GmiejsceZegara = pos();
    // A minimised analogue clock restores and raises itself when it loses activation.
    if (Rodzaj == 1 && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
    }
}

void TDlgZegarPokaz::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        UtrataAktywnosci();
    else if (e->type() == QEvent::WindowStateChange && !isMinimized()
             && (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized))
        raise();
    QDialog::changeEvent(e);
}

void TDlgZegarPokaz::moveEvent(QMoveEvent* e)
{
    // Only moves made while the window is visible are remembered, so the placement done before the
    // first show does not overwrite the saved place.
    if (isVisible())
        GmiejsceZegara = pos();
    QDialog::moveEvent(e);
}

QMimeData* TDlgZegarPokaz::DanePrzeciagania(bool data)
{
    // The date is parsed back from its label so it goes into the record clipboard as a date; the
    // time goes in as its text.
    if (data)
        SchowekRekordow.WlozDate(DataZQDate(QDate::fromString(Data->text(), QStringLiteral("dd.MM.yyyy"))));
    else
        SchowekRekordow.WlozTekst(Czas->text());
    return SejfNaMimeData();
}

bool TDlgZegarPokaz::eventFilter(QObject* o, QEvent* e)
{
    if ((o == Data || o == Czas) && e->type() == QEvent::MouseButtonDblClick) {
        // A double click copies the label's text to the system clipboard.
        QApplication::clipboard()->setText(static_cast<QLabel*>(o)->text());
        return true;
    }
    if ((o == Data || o == Czas) && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        auto* drag = new QDrag(this);
        drag->setMimeData(DanePrzeciagania(o == Data));
        // exec blocks until the drop ends, and the record clipboard is emptied afterwards.
        drag->exec(Qt::CopyAction);
        SchowekRekordow.Oproznij();
        return true;
    }
    // Clicking the dial switches to the digital form.
    if (o == Tarcza && e->type() == QEvent::MouseButtonPress) {
        Przelacz();
        return true;
    }
    if (o == Tarcza && e->type() == QEvent::Paint) {
        QPainter p(Tarcza);
        // The display dial's hour hand ends 25 pixels short of the edge instead of 22, and its
        // pens are 5 and 2 wide.
        RysujTarcze(p, Tarcza->width(), Fczas.hour(), Fczas.minute(), 25, 5, 2);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Only forms 1 and 2 have a slot; any other number gives nullptr.
TDlgZegarPokaz* OtwartyZegar(int rodzaj) { return rodzaj == 1 || rodzaj == 2 ? GZegary[rodzaj - 1].data() : nullptr; }
int OstatniRodzajZegara() { return GostatniRodzaj; }

void PokazZegarRodzaju(int rodzaj)
{
    // Form numbers map as in the constructor, so the lookup and any new window agree on the form.
    TDlgZegarPokaz* z = OtwartyZegar(rodzaj == 2 ? 2 : 1);
    if (!z) {
        z = new TDlgZegarPokaz(rodzaj);
        z->adjustSize();
        // A negative coordinate means no remembered place, so the window is centred instead.
        if (GmiejsceZegara.x() < 0 || GmiejsceZegara.y() < 0) {
            if (QScreen* e = QGuiApplication::primaryScreen())
                z->move(e->availableGeometry().center() - z->rect().center());
        } else {
            z->move(GmiejsceZegara);
        }
    }
    // An existing window is reused: it is restored from minimised, shown, raised and activated.
    z->setWindowState(z->windowState() & ~Qt::WindowMinimized);
    z->show();
    z->raise();
    z->activateWindow();
}

// Opens the analogue form or brings it forward.
void PokazZegar() { PokazZegarRodzaju(1); }
