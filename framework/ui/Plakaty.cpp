/*
 * Shows at most one information poster at a time, a frameless tool window whose nested panels end
 * in a paint box that calls back into the poster's Rysuj. Each entry point goes through
 * UtworzPlakat, which closes the previous poster and sets AktualnyPlakat, then calls Wyswietl to
 * store the content, measure it, size the window and place it. Calling UstawChwilowy before
 * Wyswietl turns the poster into a passing note: MiejsceNotki places it, it is shown without
 * activation, and a timer or any click or key in the program closes it. Any other poster closes on
 * its own key or click, or when it loses activation after having had it.
 */
#include "framework/ui/Plakaty.h"

#include "framework/core/Kolory.h"
#include "framework/core/TekstPomocy.h"
#include "framework/ui/Panele.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

// Cleared by ZamknijPlakat, by closeEvent and by the destructor, so it does not keep pointing at a
// poster that has closed or been freed.
TDlgInfoPlakat* AktualnyPlakat = nullptr;

namespace {

// Raised in the constructor and lowered in the destructor. Because of WA_DeleteOnClose, a closed
// poster stays counted until its deferred delete runs.
int g_plakatow = 0;

// The paint box: the poster draws its content on it.
class Tkartka : public QWidget {
public:
    // The paint box keeps a reference to the poster. It is a descendant of the poster, so it is
    // destroyed with it and never outlives that reference.
    Tkartka(const TDlgInfoPlakat& plakat, QWidget* rodzic) : QWidget(rodzic), Fplakat(plakat) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        // The system text colour is the default pen for whatever Rysuj draws. Before Wyswietl sets
        // Fstart, Rysuj draws nothing.
        p.setPen(KolorSystemowyTekstu());
        Fplakat.Rysuj(p);
    }

private:
    const TDlgInfoPlakat& Fplakat;
};

QVBoxLayout* Uklad(QWidget* w, int margines)
{
    auto* u = new QVBoxLayout(w);
    u->setContentsMargins(margines, margines, margines, margines);
    u->setSpacing(0);
    // SetFixedSize makes each panel take its content's size. Fixing Kartka's size in Wyswietl
    // therefore resizes every panel and the window through adjustSize.
    u->setSizeConstraint(QLayout::SetFixedSize);
    return u;
}

const QColor& Bialy()
{
    static const QColor b(0xFF, 0xFF, 0xFF);
    return b;
}

// A width of 0 or -5 becomes 330 before scaling; a width of 200 is scaled as 200.
int Szerokosc(int szerokosc, const QWidget* w) { return SkalujWartosc(szerokosc <= 0 ? 330 : szerokosc, w); }

// The poster belongs to the window it is shown over (or to the modal window
// on top): a poster without an owner is blocked by a modal board like any
// other window, so it never takes the click, the key or the activation that
// close it and stays on the screen. Freed with its owner at the latest.
void UtworzPlakat(QWidget* forma)
{
    ZamknijPlakat();
    // The owner is the form's top window, or the modal window when there is no form; it may be
    // null.
    QWidget* wlasciciel = forma ? forma->window() : QApplication::activeModalWidget();
    AktualnyPlakat = new TDlgInfoPlakat(wlasciciel);
    // Lets pending events run, including the deferred delete of the poster just closed, before the
    // new one is filled.
    QCoreApplication::processEvents();
}

void PokazPlakatOgolny(QWidget* forma, int x, int y, const QColor& ramka, const QColor& linie, const QString& tytul,
                       const QString& komorki, const QString& stopka, const QMargins& marginesy,
                       const QVector<int>& szerokosci)
{
    UtworzPlakat(forma);
    // Checked because AktualnyPlakat may have been cleared while UtworzPlakat processed events.
    if (AktualnyPlakat)
        AktualnyPlakat->Wyswietl(forma, x, y, ramka, linie, tytul, komorki, stopka, marginesy, szerokosci);
}

void PokazTekst(QWidget* forma, int x, int y, const QString& tekst, int szerokosc)
{
    // A plain text poster uses white frame and lines, no title or footer, and one column of the
    // given width.
    PokazPlakatOgolny(forma, x, y, Bialy(), Bialy(), QString(), tekst, QString(), QMargins(), {szerokosc});
}

// The client origin and size of a control, on the screen.
QPoint PoczatekKlienta(const QWidget* k) { return k->mapToGlobal(k->contentsRect().topLeft()); }

} // namespace

int IlePlakatow() { return g_plakatow; }

TDlgInfoPlakat::TDlgInfoPlakat(QWidget* rodzic)
    : QWidget(rodzic, Qt::Tool | Qt::FramelessWindowHint), FclLinii(Bialy()), FclRamki(Bialy())
{
    // WA_DeleteOnClose makes close() free the poster later through a deferred delete.
    ++g_plakatow;
    setObjectName(QStringLiteral("DlgInfoPlakat"));
    setAttribute(Qt::WA_DeleteOnClose);
    PanNaFormie = new TMojPanel(this);
    PanNaFormie->setObjectName(QStringLiteral("PanNaFormie"));
    PanNaFormie->setXkolorAuto(22);
    PanPodklad = new TMojPanel(PanNaFormie);
    PanPodklad->setObjectName(QStringLiteral("PanPodklad"));
    PanPodklad->setBevelOuter(TpanelBazowy::bvNone);
    GradientPan = new TGradPanel(PanPodklad);
    GradientPan->setObjectName(QStringLiteral("GradientPan"));
    GradientPan->setBevelOuter(TpanelBazowy::bvNone);
    GradientPan->setGradient1(KolorSystemowyOkna());
    GradientPan->setGradient2(KolorStylu(5));
    GradientPan->setXgradient(true);
    Kartka = new Tkartka(*this, GradientPan);
    Kartka->setObjectName(QStringLiteral("Kartka"));
    // A translucent background lets the gradient panel show beneath the drawn content.
    Kartka->setAttribute(Qt::WA_TranslucentBackground);
    Uklad(this, 0)->addWidget(PanNaFormie);
    // A one-pixel margin around PanPodklad; the gradient's margin is 8, scaled for the poster.
    Uklad(PanNaFormie, 1)->addWidget(PanPodklad);
    Uklad(PanPodklad, 0)->addWidget(GradientPan);
    Uklad(GradientPan, SkalujWartosc(8, this))->addWidget(Kartka);
    // Clicks reach these children rather than the poster. Filtering them lets eventFilter close
    // the poster on a press anywhere on it.
    for (QWidget* w : {static_cast<QWidget*>(PanNaFormie), static_cast<QWidget*>(PanPodklad),
                       static_cast<QWidget*>(GradientPan), Kartka})
        w->installEventFilter(this);
    UstawWygladFormy(this);
}

TDlgInfoPlakat::~TDlgInfoPlakat()
{
    // From here on closeEvent ignores any close, so nothing runs against a poster being destroyed.
    Fniszczony = true;
    --g_plakatow;
    if (AktualnyPlakat == this)
        AktualnyPlakat = nullptr;
}

QSize TDlgInfoPlakat::Rysuj(QPainter& kanwa) const
{
    if (!Fstart)
        return QSize(0, 0);
    int w = 0, h = 0;
    // RysujTabelePlakatu reports the drawn width and height through w and h.
    RysujTabelePlakatu(kanwa, FtytGrid, Fkomorki, FpodGrid, Fszerok, Fodstepy, w, h, FclLinii, FclRamki);
    return QSize(w, h);
}

void TDlgInfoPlakat::Wyswietl(QWidget* forma, int x, int y, const QColor& ramka, const QColor& linie,
                              const QString& tytul, const QString& komorki, const QString& stopka,
                              const QMargins& marginesy, const QVector<int>& szerokosci)
{
    Fwolajacy = forma ? forma->window() : QApplication::activeWindow();
    // Inherits stay-on-top from a caller that has it, so the poster is not shown behind that
    // caller.
    if (Fwolajacy && Fwolajacy->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
    Fszerok = szerokosci;
    Fodstepy = marginesy;
    FtytGrid = tytul;
    Fkomorki = komorki;
    FpodGrid = stopka;
    FclRamki = ramka;
    FclLinii = linie;
    Kartka->setFont(PanPodklad->font());
    Fstart = true;

    // Measured on a scratch image with the paint box's font.
    QImage miara(1, 1, QImage::Format_ARGB32);
    QPainter p(&miara);
    p.setFont(Kartka->font());
    // Measures the content before showing it by drawing it on a 1×1 image. expandedTo keeps empty
    // content at least 1×1.
    const QSize tresc = Rysuj(p);
    p.end();
    Kartka->setFixedSize(tresc.expandedTo(QSize(1, 1)));
    // Activating the layout first means width() and height() already include the margins when the
    // position is computed.
    layout()->activate();
    adjustSize();

    if (FczasMs > 0) {
        // A passing note leaves the activation and the keys with its window.
        move(Fkontrolka ? MiejsceNotki(Fkontrolka, size()) : QPoint(0, 0));
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        raise();
        // With this poster as context, the timer does nothing once the poster is destroyed.
        QTimer::singleShot(FczasMs, this, [this] { close(); });
        // An application-wide filter lets a click or key anywhere close the note.
        qApp->installEventFilter(this);
        QCoreApplication::processEvents();
        return;
    }

    // Worked placement on a 1920×1080 screen at (0, 0) with W=300 and H=100: x=1800 gives 2100 >
    // 1920, so x=1620. y=1050 gives 1150 > 1080, so y=950. With x=-1, x=(1920-300)/2=810.
    const QPoint punkt(x, y);
    QRect ekran;
    if (x >= 0 && y >= 0)
        ekran = EkranPunktu(punkt);
    else if (Fwolajacy && Fwolajacy->screen())
        ekran = Fwolajacy->screen()->availableGeometry();
    else
        ekran = EkranPunktu(QPoint(0, 0));
    const int W = width(), H = height();
    if (x < 0)
        x = ekran.left() + (ekran.width() - W) / 2;
    if (y < 0)
        y = ekran.top() + (ekran.height() - H) / 2;
    if (x + W > ekran.left() + ekran.width())
        x = ekran.left() + ekran.width() - W;
    if (y + H > ekran.top() + ekran.height())
        y -= H; // shown above the point instead
    x = std::max(x, ekran.left());
    y = std::max(y, ekran.top());
    move(x, y);
    show();
    raise();
    activateWindow(); // so that the next key reaches it
    QCoreApplication::processEvents();
}

void TDlgInfoPlakat::keyPressEvent(QKeyEvent*)
{
    // Any key pressed on the poster closes it.
    close();
}

void TDlgInfoPlakat::mousePressEvent(QMouseEvent*)
{
    // Any click on the poster itself closes it.
    close();
}

void TDlgInfoPlakat::UstawChwilowy(QWidget* kontrolka, int milisekundy)
{
    Fkontrolka = kontrolka;
    // Kept at 1 ms or more so that even a zero or negative time still marks the poster as a
    // passing note.
    FczasMs = std::max(milisekundy, 1);
}

bool TDlgInfoPlakat::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (FczasMs > 0) {
        // Any click or key of the program closes a passing note; one aimed
        // elsewhere goes on to its target.
        const QEvent::Type typ = zdarzenie->type();
        // Once the note is hidden, every event passes through untouched.
        if ((typ != QEvent::MouseButtonPress && typ != QEvent::KeyPress) || !isVisible())
            return false;
        const bool naNotce =
            obiekt == this || (obiekt->isWidgetType() && isAncestorOf(static_cast<QWidget*>(obiekt)));
        close();
        // A press on the note itself is consumed; a press elsewhere closes the note and still
        // reaches its target.
        return naNotce;
    }
    if (zdarzenie->type() == QEvent::MouseButtonPress) {
        // An ordinary poster's filter is installed only on its own panels, so every press on it is
        // consumed and closes it.
        close();
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TDlgInfoPlakat::changeEvent(QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::ActivationChange) {
        // Only a poster that has been active closes when the user turns
        // away; the change that shows it never closes it.
        if (isActiveWindow())
            Faktywny = true;
        else if (Faktywny && isVisible())
            Strzez([this] { close(); });
    }
    QWidget::changeEvent(zdarzenie);
}

void TDlgInfoPlakat::closeEvent(QCloseEvent* zdarzenie)
{
    if (Fniszczony) {
        zdarzenie->ignore();
        return;
    }
    if (AktualnyPlakat == this)
        AktualnyPlakat = nullptr;
    // Read before accepting, because the hidden poster is no longer active afterwards. The caller
    // gets the activation back only if the poster had it.
    const bool bylAktywny = isActiveWindow();
    zdarzenie->accept();
    if (bylAktywny && Fwolajacy && Fwolajacy->isVisible())
        Fwolajacy->activateWindow();
}

// ------------------------------------------------------------ entry points
void ZamknijPlakat()
{
    // AktualnyPlakat is cleared first, so code run while closing sees no poster. The QPointer
    // notices if the poster is freed during close or event processing.
    QPointer<TDlgInfoPlakat> plakat = AktualnyPlakat;
    AktualnyPlakat = nullptr;
    if (!plakat)
        return;
    try {
        plakat->close();
        // Freed now, so that a poster shown next is the only one.
        if (plakat)
            QCoreApplication::sendPostedEvents(plakat.data(), QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    } catch (...) {
        // Closing a note must never stop the caller.
    }
}

void PokazPlakat(QWidget* forma, QWidget* kontrolka, const QString& tekst, int szerokosc, int dx, int dy)
{
    // With no control, the poster is centred on the screen. Otherwise it sits at the control's
    // client origin plus scaled offsets: origin (500, 300), dx=10, dy=20 at scale 1.5 gives (515,
    // 330).
    const int w = Szerokosc(szerokosc, forma);
    if (!kontrolka) {
        PokazTekst(forma, -1, -1, tekst, w);
        return;
    }
    const QPoint p = PoczatekKlienta(kontrolka) + QPoint(SkalujWartosc(dx, forma), SkalujWartosc(dy, forma));
    PokazTekst(forma, p.x(), p.y(), tekst, w);
}

void PokazPlakatWpunkcie(QWidget* formaLubKontrolka, int x, int y, const QString& tekst, int szerokosc)
{
    PokazTekst(formaLubKontrolka, x, y, tekst, Szerokosc(szerokosc, formaLubKontrolka));
}

namespace {

// The real height is unknown before measuring, so the assumed height wysokosc centres it. A
// 400×300 client area, w=330 and height 100 give offsets (35, 100).
void NaSrodkuKontrolki(QWidget* kontrolka, const QString& tekst, int szerokosc, int wysokosc)
{
    if (!kontrolka) {
        PokazTekst(nullptr, -1, -1, tekst, Szerokosc(szerokosc, nullptr));
        return;
    }
    const int w = Szerokosc(szerokosc, kontrolka);
    const QRect klient = kontrolka->contentsRect();
    const QPoint o = PoczatekKlienta(kontrolka);
    PokazTekst(kontrolka, o.x() + (klient.width() - w) / 2,
               o.y() + (klient.height() - SkalujWartosc(wysokosc, kontrolka)) / 2, tekst, w);
}

} // namespace

void PokazPlakatNaKontrolce(QWidget* kontrolka, const QString& tekst, int szerokosc)
{
    NaSrodkuKontrolki(kontrolka, tekst, szerokosc, 100);
}

void PokazNotkeChwilowa(QWidget* kontrolka, const QString& tekst, int szerokosc, int sekundy)
{
    if (!kontrolka) {
        // Without a control this is an ordinary centred poster, not a timed note.
        PokazTekst(nullptr, -1, -1, tekst, Szerokosc(szerokosc, nullptr));
        return;
    }
    UtworzPlakat(kontrolka);
    if (!AktualnyPlakat)
        return;
    AktualnyPlakat->UstawChwilowy(kontrolka, sekundy * 1000);
    // The note is placed by MiejsceNotki, so the position passed here is not used.
    AktualnyPlakat->Wyswietl(kontrolka, 0, 0, Bialy(), Bialy(), QString(), tekst, QString(), QMargins(),
                             {Szerokosc(szerokosc, kontrolka)});
}

QPoint MiejsceNotki(const QWidget* kontrolka, QSize rozmiar)
{
    const QWidget* okno = kontrolka->window();
    const int W = rozmiar.width(), H = rozmiar.height();
    const int odstep = SkalujWartosc(4, okno);
    const QRect k(kontrolka->mapToGlobal(QPoint(0, 0)), kontrolka->size());
    const QRect o(okno->mapToGlobal(QPoint(0, 0)), okno->size());
    const QRect ekran = EkranPunktu(k.center());
    QVector<QRect> przyciski;
    // Only visible push and tool buttons count, each enlarged by the gap on all sides.
    for (const QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if ((qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b)) && b->isVisibleTo(okno))
            przyciski << QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).adjusted(-odstep, -odstep, odstep, odstep);

    // The candidates: above or below the control, the window's edges and
    // centre, and beside every button.
    const QPoint chciane(k.center().x() - W / 2, k.top() - odstep - H);
    // Horizontal candidates are the wanted position, the window's left and right edges and its
    // centre. The vertical ones are above the control, below it, the window's top and its centre.
    // Each button adds the positions just beside it and just above and below it.
    QVector<int> xs{chciane.x(), o.left() + odstep, o.right() + 1 - odstep - W, o.center().x() - W / 2};
    QVector<int> ys{chciane.y(), k.bottom() + 1 + odstep, o.top() + odstep, o.center().y() - H / 2};
    for (const QRect& b : przyciski) {
        xs << b.left() - W << b.right() + 1;
        ys << b.top() - H << b.bottom() + 1;
    }
    // Clamps a position onto the screen: left 0, width 1920, W=300 and v=1700 give 1620. If the
    // note is wider than the screen, max keeps it at the screen's start.
    const auto wEkranie = [&](int v, int poczatek, int dlugosc, int wymiar) {
        return std::clamp(v, poczatek, std::max(poczatek, poczatek + dlugosc - wymiar));
    };
    QPoint najlepsze = QPoint(wEkranie(chciane.x(), ekran.left(), ekran.width(), W),
                              wEkranie(chciane.y(), ekran.top(), ekran.height(), H));
    // If every candidate overlaps a button, the result is the wanted position clamped onto the
    // screen.
    int najlepszaOcena = -1;
    for (int x : xs)
        for (int y : ys) {
            const QRect r(wEkranie(x, ekran.left(), ekran.width(), W), wEkranie(y, ekran.top(), ekran.height(), H), W,
                          H);
            if (std::any_of(przyciski.begin(), przyciski.end(), [&r](const QRect& b) { return b.intersects(r); }))
                continue;
            // A place inside the window before any outside it, then the nearest.
            const int ocena = (o.contains(r) ? 0 : 1 << 24) + std::abs(r.x() - chciane.x()) +
                              std::abs(r.y() - chciane.y());
            // Adding 1<<24 for a place outside the window makes any place inside it win. Among
            // equal scores the first candidate found is kept.
            if (najlepszaOcena < 0 || ocena < najlepszaOcena) {
                najlepszaOcena = ocena;
                najlepsze = r.topLeft();
            }
        }
    return najlepsze;
}

void PokazPlakatZtytulem(QWidget* kontrolka, const QString& tekst, int szerokosc)
{
    // Wraps the text in the fixed markup strings shown, then centres it on the control.
    PokazPlakatNaKontrolce(kontrolka, QStringLiteral(" | |@T") + tekst + QStringLiteral("| | "), szerokosc);
}

void PlakatCzekaj(QWidget* forma, const QString& tekst)
{
    // An empty text shows the default waiting message, centred 280 wide with an assumed height of
    // 80.
    const QString t = tekst.isEmpty() ? QString::fromUtf8(" | |@TOperacje  systemowe  –  CZEKAJ . . .| | ") : tekst;
    NaSrodkuKontrolki(forma, t, 280, 80);
    if (AktualnyPlakat)
        AktualnyPlakat->setCursor(Qt::WaitCursor);
    // Lets the poster and the wait cursor appear before the caller starts its work.
    QCoreApplication::processEvents();
}

void PokazPlakatTabela(QWidget* forma, int x, int y, const QColor& ramka, const QColor& linie, const QString& tytul,
                       const QString& komorki, const QString& stopka, const QMargins& marginesy,
                       const QVector<int>& szerokosci)
{
    QVector<int> s;
    // Each column width is scaled for the form. Unlike the text posters, 0 here gets no 330
    // default.
    for (int w : szerokosci)
        s << SkalujWartosc(w, forma);
    PokazPlakatOgolny(forma, x, y, ramka, linie, tytul, komorki, stopka, marginesy, s);
}

void PokazPlakatTabelaKontrolka(QWidget* kontrolka, QWidget* forma, int x, int y, const QColor& ramka,
                                const QColor& linie, const QString& tytul, const QString& komorki,
                                const QString& stopka, const QMargins& marginesy, const QVector<int>& szerokosci)
{
    // With no control, (-1, -1) centres the table on the screen. Otherwise the offsets are scaled
    // for the form, not for the control.
    QPoint p(-1, -1);
    if (kontrolka)
        p = PoczatekKlienta(kontrolka) + QPoint(SkalujWartosc(x, forma), SkalujWartosc(y, forma));
    PokazPlakatTabela(forma, p.x(), p.y(), ramka, linie, tytul, komorki, stopka, marginesy, szerokosci);
}
