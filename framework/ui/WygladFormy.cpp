/*
 * Gives each form the program's standard look as it is created, places pop-ups under controls,
 * styles action bars, builds the dialog button rows, drives radio groups, panels acting as tab
 * sheets and a decorated list view, and shows unexpected errors. UstawWygladFormy is the common
 * first step: the colour and tab variants call it and only then paint the background. Action bars
 * share one lazily made style object parented to the application. TNibyKarty and TVirLista each
 * install an event filter on their widgets and remove it in Zniszcz or Odwiaz, so those calls must
 * run before the helper object goes away. TVirLista's delegate calls back into its owner for every
 * painted row: Maluj draws the decoration first, then the default item painting goes over it.
 */
#include "framework/ui/WygladFormy.h"

#include "framework/core/Bledy.h"
#include "framework/core/HakBledowBazy.h"
#include "framework/core/HakKomunikatow.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Panele.h"
#include "framework/ui/PasekAkcji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>

// ----------------------------------------------------------- form set-up
int KorektaSzerokosci(int procentSkalowania) { return procentSkalowania * 4 / 100; }

bool JestStylVCL() { return WygladAplikacji.StylVclAktywny; }

// Under the program's style the title gets two leading spaces, so "Raport" becomes "  Raport";
// otherwise the text is returned unchanged.
QString FormatujTytul(const QString& tekst) { return WygladAplikacji.StylVclAktywny ? QStringLiteral("  ") + tekst : tekst; }

// Always returns true, and a null form is simply ignored. The font and the context-menu hook apply
// to every form, the main window included; the width and title adjustments only apply under the
// program's style.
bool UstawWygladFormy(QWidget* forma, int flagi, int szerokosc)
{
    if (!forma)
        return true;
    // True only when every bit of the mask is set; each mask used here has a single bit, so this
    // is a plain bit test.
    auto Ustawiona = [flagi](int bit) { return (flagi & bit) == bit; };
    DopiszForme(forma);
    QFont czcionka = forma->font();
    czcionka.setFamily(QStringLiteral("Tahoma"));
    forma->setFont(czcionka);
    // findChildren is recursive, so the hook reaches nested widgets, but only those that exist
    // when the form is set up.
    if (HakMenuKontekstowego)
        for (QWidget* w : forma->findChildren<QWidget*>())
            HakMenuKontekstowego(w);

    // The main window keeps its layout.
    if (!WygladAplikacji.StylVclAktywny ||
        forma->objectName().compare(QStringLiteral("Centrala"), Qt::CaseInsensitive) == 0)
        return true;
    // Frameless windows keep their width whatever the flags say.
    const bool bezRamki = forma->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (!bezRamki && !Ustawiona(wfBezSzerokosciIRamek) && !Ustawiona(wfBezSzerokosci)) {
        // A requested width of 300 becomes SkalujWartosc(300, forma); a width below 1 leaves the
        // form as it is.
        if (Ustawiona(wfSzerokoscZadana)) {
            if (szerokosc >= 1)
                forma->resize(SkalujWartosc(szerokosc, forma), forma->height());
        } else {
            // At 125 % scaling the correction is 125*4/100 = 5, so an 800-pixel form becomes 795;
            // integer division gives 4 at 110 %.
            forma->resize(forma->width() - KorektaSzerokosci(ProcentSkalowania(forma)), forma->height());
        }
    }
    // Only dialogs have their title reformatted.
    if (qobject_cast<QDialog*>(forma))
        forma->setWindowTitle(FormatujTytul(forma->windowTitle()));
    return true;
}

namespace {

// Without autoFillBackground a child widget would not paint the Window colour set in its palette.
void UstawKolorFormy(QWidget* forma, const QColor& kolor)
{
    QPalette p = forma->palette();
    p.setColor(QPalette::Window, kolor);
    forma->setPalette(p);
    forma->setAutoFillBackground(true);
}

} // namespace

bool UstawWygladFormyKolor(QWidget* forma, const QColor& kolor, int flagi, int szerokosc)
{
    // The colour is applied after the standard set-up, so it overrides any background that set-up
    // left; the return value is passed through unchanged.
    const bool w = UstawWygladFormy(forma, flagi, szerokosc);
    if (forma)
        UstawKolorFormy(forma, kolor.isValid() ? kolor : KolorStylu(3));
    return w;
}

bool UstawWygladFormyKarty(QWidget* forma, QTabWidget* karty, int rodzaj, int flagi, int szerokosc)
{
    const bool w = UstawWygladFormy(forma, flagi, szerokosc);
    if (karty)
        karty->setDocumentMode(true); // the flat-button look of the tabs
    if (forma) {
        // Any rodzaj other than 1 or 2, including 0, takes the page-control colour.
        const QColor kolor = rodzaj == 1   ? KolorSystemowyOkna()
                             : rodzaj == 2 ? WygladAplikacji.KolorTla
                                           : KolorStronyPageControl();
        UstawKolorFormy(forma, kolor);
    }
    return w;
}

// ----------------------------------------------------- placement, state
QRect EkranPunktu(const QPoint& punkt)
{
    QScreen* ekran = QGuiApplication::screenAt(punkt);
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    // When Qt reports no screen at all, a fixed 1024x768 area is used so callers still get a
    // rectangle.
    return ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Worked example on a screen 0..1919 wide: a control at x 1800, 100 wide, and a pop-up 300 wide
// gives 1800+299 > 1919, so x moves by 100-300 to 1600 and the right edges line up. When the
// pop-up would pass the bottom, y drops by the control's height plus h, so the pop-up ends at the
// control's top edge.
QPoint PunktPodKontrolkaNaEkranie(QPoint P, QSize kontrolka, int w, int h, const QRect& ekran)
{
    if (P.x() + w - 1 > ekran.right())
        P.rx() += kontrolka.width() - w;
    if (P.y() + h - 1 > ekran.bottom())
        P.ry() -= kontrolka.height() + h;
    // The clamp covers only the left and top edges, and it runs after the flips, so a flipped
    // position can never start before the screen.
    P.rx() = std::max(P.x(), ekran.left());
    P.ry() = std::max(P.y(), ekran.top());
    return P;
}

QPoint PunktPodKontrolka(const QWidget* kontrolka, int w, int h)
{
    if (!kontrolka)
        return QPoint(0, 0);
    // The point just below the control's bottom-left corner, in global coordinates.
    QPoint P = kontrolka->mapToGlobal(QPoint(0, kontrolka->height()));
    const auto* ramka = qobject_cast<const QFrame*>(kontrolka);
    // Line edits and box-framed frames move 2 pixels up and left, so the pop-up covers their
    // border.
    if (qobject_cast<const QLineEdit*>(kontrolka) || (ramka && ramka->frameShape() == QFrame::Box))
        P -= QPoint(2, 2);
    // The screen is chosen from the control's top-left corner, not from the shifted point.
    return PunktPodKontrolkaNaEkranie(P, kontrolka->size(), w, h, EkranPunktu(kontrolka->mapToGlobal(QPoint(0, 0))));
}

void WylaczForme(QWidget* forma)
{
    if (forma)
        forma->setEnabled(false);
}

void WlaczPokazForme(QWidget* forma)
{
    if (!forma)
        return;
    forma->setEnabled(true);
    // The main window is shown first when it is a different widget, so the form is not left
    // standing without it. The cast yields null when the handle is not a widget.
    if (auto* glowna = qobject_cast<QWidget*>(UchwytGlownegoOkna); glowna && glowna != forma)
        glowna->show();
    forma->show();
    // raise and activateWindow bring the form above other windows and give it the keyboard.
    forma->raise();
    forma->activateWindow();
}

// ------------------------------------------------------------ action bars
namespace {

// Null when the application already draws with the action-bar style (a
// style sheet wraps it then), else one shared instance for the bars.
QStyle* StylPaskow()
{
    QStyle* aplikacji = QApplication::style();
    // A TnowySPA that is either the application style itself or its direct child means bars
    // already draw with it; the null return then makes UstawStyl do nothing.
    if (qobject_cast<TnowySPA*>(aplikacji) || aplikacji->findChild<TnowySPA*>(QString(), Qt::FindDirectChildrenOnly))
        return nullptr;
    // Made once on first use and parented to the application. The QPointer reads null after the
    // application deletes it, and a later call then makes a new one.
    static QPointer<TnowySPA> wlasny;
    if (!wlasny) {
        wlasny = UtworzStylPaskow();
        wlasny->setParent(qApp);
    }
    return wlasny.data();
}

void UczynWzglednym(TGradPanel* panel, int nrGradientu)
{
    // The description is read, changed and written back, so the panel's other gradient settings
    // are kept.
    TopisGradientu opis = panel->WydajOpis();
    opis.relatyw = true;
    opis.KolorRel = KolorMenuGlowne();
    opis.NrTAG = nrGradientu;
    panel->UstawOpis(opis);
}

void UstawStyl(QWidget* w, QStyle* styl)
{
    // setStyle runs only when the style actually differs, so repeated calls do not re-polish the
    // widget.
    if (styl && w->style() != styl)
        w->setStyle(styl);
}

} // namespace

void NadajStylPaskow(QWidget* pasek)
{
    if (pasek)
        UstawStyl(pasek, StylPaskow());
}

void UstawPaskiAkcji(QMenuBar* pasekMenu, const QList<QToolBar*>& paski, const QList<QMenu*>& menu)
{
    // The application style is initialised first, so StylPaskow tests the style that is current
    // now.
    InicjujStylAplikacji(false);
    QStyle* styl = StylPaskow();
    if (pasekMenu) {
        UstawStyl(pasekMenu, styl);
        if (auto* panel = qobject_cast<TGradPanel*>(pasekMenu->parentWidget())) {
            UczynWzglednym(panel, nrGradientMenu);
            // The parent gradient panel paints the background; auto-fill is turned off so the bar
            // does not cover the gradient.
            pasekMenu->setAutoFillBackground(false);
        }
        pasekMenu->setFont(QApplication::font("QMenuBar"));
    }
    for (QToolBar* pasek : paski) {
        if (!pasek)
            continue;
        // A missing tag reads as 0. Tags 1 and 2 leave the parent panel alone, 3 takes the menu
        // gradient, and every other value, 0 included, takes the window gradient.
        const int tag = pasek->property("tag").toInt();
        if (auto* panel = qobject_cast<TGradPanel*>(pasek->parentWidget()); panel && tag != 1 && tag != 2)
            UczynWzglednym(panel, tag == 3 ? nrGradientMenu : nrGradientOkna);
        // The style paints the bar's gradient from its tag.
        pasek->setProperty("tag", tag);
        UstawStyl(pasek, styl);
        // The bar is repainted with the style and tag it now has.
        pasek->update();
    }
    for (QMenu* m : menu)
        if (m)
            UstawStyl(m, styl);
}

// ----------------------------------------------------------- quiet setters
TprzyciskiOkAnuluj DodajPrzyciskiOkAnuluj(QBoxLayout* uklad, QWidget* rodzic)
{
    auto* wiersz = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge; being the default button, OK is the one
    // Enter presses in a dialog.
    wiersz->addStretch();
    TprzyciskiOkAnuluj p{new QPushButton(QStringLiteral("OK"), rodzic),
                         new QPushButton(QStringLiteral("Anuluj"), rodzic)};
    p.ok->setDefault(true);
    wiersz->addWidget(p.ok);
    wiersz->addWidget(p.anuluj);
    uklad->addLayout(wiersz);
    return p;
}

TprzyciskiEkranDruk DodajPrzyciskiEkranDruk(QBoxLayout* uklad, QDialog* okno,
                                            const std::function<void(bool naEkran)>& wybor, const char* szyk,
                                            const QList<QWidget*>& dodatkowe, const QString& zamknij)
{
    // The row layout is always created, even when uklad is null, so the caller can place it.
    TprzyciskiEkranDruk p{nullptr, nullptr, nullptr, new QHBoxLayout};
    const auto przycisk = [okno](const QString& tekst, const QString& nazwa) {
        auto* b = new QPushButton(tekst, okno);
        b->setObjectName(nazwa);
        return b;
    };
    QList<QWidget*> wRzedzie;
    qsizetype nrDodatkowego = 0;
    // For example "W+DZ" gives Wyświetl, dodatkowe[0], Drukuj and the closing button, in that
    // order. Each '+' takes the next extra widget, so dodatkowe needs at least as many entries as
    // there are '+' characters.
    for (const char* znak = szyk; *znak; ++znak) {
        QWidget* w = nullptr;
        switch (*znak) {
        case 'W':
            w = p.wyswietl = przycisk(QStringLiteral("Wyświetl"), QStringLiteral("BtnWyswietl"));
            break;
        case 'D':
            w = p.drukuj = przycisk(QStringLiteral("Drukuj"), QStringLiteral("BtnDrukuj"));
            break;
        case 'Z':
            // The object name is "Btn" followed by the caption exactly as passed.
            w = p.zamknij = przycisk(zamknij, QStringLiteral("Btn") + zamknij);
            break;
        case '+':
            w = dodatkowe.at(nrDodatkowego++);
            break;
        case '|':
            p.wiersz->addStretch();
            continue;
        default:
            // An unknown character asserts in debug builds and is skipped in all builds.
            Q_ASSERT_X(false, "DodajPrzyciskiEkranDruk", "unknown place in the row");
            continue;
        }
        p.wiersz->addWidget(w);
        wRzedzie.append(w);
    }
    // szyk must contain each of 'W', 'D' and 'Z', because all three buttons are connected below.
    Q_ASSERT(p.wyswietl && p.drukuj && p.zamknij);
    // Tab goes along the row, also through the buttons made before it.
    for (qsizetype i = 1; i < wRzedzie.size(); ++i)
        QWidget::setTabOrder(wRzedzie[i - 1], wRzedzie[i]);
    // wybor is copied into each handler, so the caller's function object need not outlive this
    // call.
    PolaczStrzezone(p.wyswietl, &QPushButton::clicked, okno, [wybor] { wybor(true); });
    PolaczStrzezone(p.drukuj, &QPushButton::clicked, okno, [wybor] { wybor(false); });
    PolaczStrzezone(p.zamknij, &QPushButton::clicked, okno, [okno] { okno->reject(); });
    if (uklad)
        uklad->addLayout(p.wiersz);
    return p;
}

TprzyciskiEkranDruk DodajPrzyciskiEkranDruk(QBoxLayout* uklad, QDialog* okno, bool& naEkran, const char* szyk,
                                            const QList<QWidget*>& dodatkowe, const QString& zamknij)
{
    return DodajPrzyciskiEkranDruk(
        uklad, okno,
        [okno, &naEkran](bool ekran) {
            naEkran = ekran;
            okno->accept();
        },
        szyk, dodatkowe, zamknij);
}

void UstawCheckBoxCicho(QAbstractButton* pole, bool zaznaczone)
{
    if (!pole)
        return;
    const QSignalBlocker blokada(pole);
    pole->setChecked(zaznaczone);
}

void UstawRadioCicho(QAbstractButton* przycisk, bool zaznaczony)
{
    if (!przycisk)
        return;
    // Unchecking a radio button by code needs its group's exclusiveness off.
    const QSignalBlocker blokada(przycisk);
    // The previous exclusiveness is restored in every case. Checking leaves exclusiveness on, so
    // the group's other buttons uncheck; their toggled(false) signals are not blocked, because
    // only this button is.
    const bool wylacznosc = przycisk->autoExclusive();
    if (!zaznaczony)
        przycisk->setAutoExclusive(false);
    przycisk->setChecked(zaznaczony);
    przycisk->setAutoExclusive(wylacznosc);
}

TPrzelacznik::TPrzelacznik(QWidget* rodzic) : QAbstractButton(rodzic)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Initial colours come from the current style's rows; UstawKoloryPrzelacznikow re-reads the
    // same rows later.
    KolorRamki = KolorStylu(22);
    KolorKciuka = KolorStylu(16);
}

QSize TPrzelacznik::sizeHint() const { return QSize(SkalujWartosc(40, this), SkalujWartosc(20, this)); }

// Worked example at 40x20: the track is 38x18 at (1,1) with radius 9, and the knob diameter is
// 10.8. When on, the knob's left edge is 39-9-5.4 = 24.6; when off it is 1+9-5.4 = 4.6. In both
// cases the knob's centre is the centre of the track's end arc.
void TPrzelacznik::paintEvent(QPaintEvent*)
{
    QPainter k(this);
    k.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal promien = r.height() / 2;
    const bool wl = isChecked();
    k.setPen(QPen(isEnabled() ? KolorRamki : KolorSzary(), 1.5));
    k.setBrush(wl ? KolorRamki : KolorSystemowyOkna());
    k.drawRoundedRect(r, promien, promien);
    const qreal d = r.height() * 0.6;
    const qreal x = wl ? r.right() - promien - d / 2 : r.left() + promien - d / 2;
    k.setPen(Qt::NoPen);
    k.setBrush(wl ? KolorSystemowyOkna() : KolorKciuka);
    k.drawEllipse(QRectF(x, r.center().y() - d / 2, d, d));
}

void UstawPrzelacznik(TPrzelacznik* przelacznik, bool wlaczony)
{
    if (przelacznik)
        przelacznik->setChecked(wlaczony);
}

bool JestPrzelacznikWlaczony(const TPrzelacznik* przelacznik) { return przelacznik && przelacznik->isChecked(); }

void UstawKoloryPrzelacznikow(const QList<TPrzelacznik*>& przelaczniki)
{
    // Under the program's own style the switches keep their colours; otherwise they re-read the
    // style's rows and repaint.
    if (WygladAplikacji.StylVclAktywny)
        return;
    for (TPrzelacznik* p : przelaczniki)
        if (p) {
            p->KolorRamki = KolorStylu(22);
            p->KolorKciuka = KolorStylu(16);
            p->update();
        }
}

// Returns 0 for a null list. For an empty list the loops do nothing, but the scroll policy is
// still set and the width returned is just the margin.
int UstawSzerokoscPrzewijania(QListWidget* lista, int margines)
{
    if (!lista)
        return 0;
    const QFontMetrics miara(lista->font());
    int najszersza = 0;
    for (int i = 0; i < lista->count(); ++i)
        najszersza = std::max(najszersza, miara.horizontalAdvance(lista->item(i)->text()));
    const int szerokosc = margines + najszersza;
    // The view scrolls over its widest item: every item is made that wide.
    lista->setUniformItemSizes(false);
    // The row height is read from row 0 before any hint is set; with no usable row it falls back
    // to the font height plus 2.
    const int wysokosc = lista->sizeHintForRow(0) > 0 ? lista->sizeHintForRow(0) : miara.height() + 2;
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setSizeHint(QSize(szerokosc, wysokosc));
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lista->doItemsLayout();
    return szerokosc;
}

// Any failure gives an invalid QColor: a missing collection, a null picture, or coordinates
// outside the image.
QColor KolorPiksela(const TkolekcjaObrazow* kolekcja, int nr, const QSize& rozmiar, int x, int y)
{
    if (!kolekcja)
        return QColor();
    const QPixmap p = kolekcja->Obrazek(nr, rozmiar);
    if (p.isNull())
        return QColor();
    const QImage obraz = p.toImage();
    if (!obraz.valid(x, y))
        return QColor();
    return obraz.pixelColor(x, y);
}

// ------------------------------------------------------------ radio group
void TradioGrupa::Inicjuj(const std::vector<QRadioButton*>& A)
{
    // Old connections are dropped first; the new buttons get no handler until UstawNaKlik is
    // called.
    Zniszcz();
    grupa = A;
}

void TradioGrupa::Zniszcz()
{
    for (const auto& c : Fpolaczenia)
        QObject::disconnect(c);
    Fpolaczenia.clear();
    grupa.clear();
}

// Each call replaces the previous handlers, and a null function leaves the group without any. Each
// connection uses its own button as context, so it ends when that button is destroyed.
void TradioGrupa::UstawNaKlik(const std::function<void(QRadioButton*)>& naKlik)
{
    for (const auto& c : Fpolaczenia)
        QObject::disconnect(c);
    Fpolaczenia.clear();
    if (!naKlik)
        return;
    for (QRadioButton* b : grupa)
        if (b)
            Fpolaczenia.push_back(QObject::connect(b, &QAbstractButton::toggled, b, [b, naKlik](bool wlaczony) {
                // Only the button becoming checked runs the handler; the toggled(false) of the
                // button losing the check is ignored.
                if (wlaczony)
                    Strzez([&] { naKlik(b); });
            }));
}

// An out-of-range n gives nullptr, so UstawWybrany does nothing for it.
QRadioButton* TradioGrupa::rButton(int n) const { return n >= 0 && n < int(grupa.size()) ? grupa[size_t(n)] : nullptr; }

// Returns the first checked button's index, or -1 when none is checked or the group is empty.
int TradioGrupa::DajWybrany() const
{
    for (size_t i = 0; i < grupa.size(); ++i)
        if (grupa[i] && grupa[i]->isChecked())
            return int(i);
    return -1;
}

void TradioGrupa::UstawWybrany(int n)
{
    if (QRadioButton* b = rButton(n))
        UstawRadioCicho(b, true);
}

// ------------------------------------------------------ panels as tab sheets
// Hover on the panels: the pointed-at inactive panel takes its own colour.
class TNibyKarty::Tnasluch : public QObject {
public:
    explicit Tnasluch(TNibyKarty& karty) : Fkarty(karty) {}
    // Najazd only recolours panels and never consumes an event.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        return StrzezWynik(false, [&] { return Najazd(obiekt, zdarzenie); });
    }

private:
    bool Najazd(QObject* obiekt, QEvent* zdarzenie)
    {
        const QEvent::Type t = zdarzenie->type();
        if (t != QEvent::Enter && t != QEvent::Leave)
            return false;
        auto* panel = qobject_cast<TMojPanel*>(obiekt);
        // Only panels currently listed react. The active panel keeps its colour, and a disabled
        // panel ignores Enter but is still reset on Leave.
        if (!panel || std::find(Fkarty.aKarty.begin(), Fkarty.aKarty.end(), panel) == Fkarty.aKarty.end())
            return false;
        if (panel == Fkarty.Paktywny)
            return false;
        if (t == QEvent::Enter && panel->isEnabled())
            panel->setXkolorAuto(100);
        else if (t == QEvent::Leave)
            panel->setXkolorAuto(99);
        return false;
    }

    TNibyKarty& Fkarty;
};

TNibyKarty::TNibyKarty() : Fnasluch(std::make_unique<Tnasluch>(*this)) {}

TNibyKarty::~TNibyKarty() { Zniszcz(); }

void TNibyKarty::Inicjuj(const std::vector<TMojPanel*>& A, bool KartyTak, int nKolor, bool fontBold, bool fontInfo)
{
    Zniszcz();
    Paktywny = nullptr;
    Ftokarty = KartyTak;
    FfntBold = fontBold;
    FfntInfo = fontInfo;
    // 0, 1 and 2 are symbolic choices (2 depends on the Windows 11 style); any other value is used
    // as the colour number itself.
    switch (nKolor) {
    case 0: FnKolor = 11; break;
    case 1: FnKolor = 98; break;
    case 2: FnKolor = JestStylWin11() ? 98 : 11; break;
    default: FnKolor = nKolor; break;
    }
    aKarty = A;
    // The first non-null enabled panel becomes active; when there is none, Paktywny stays null.
    for (TMojPanel* p : aKarty)
        if (p && Ustaw(p))
            break;
}

// A null or disabled panel returns false and leaves every panel untouched. Otherwise every panel
// is reset to the inactive look and only then is X marked.
bool TNibyKarty::Ustaw(TMojPanel* X)
{
    if (!X || !X->isEnabled())
        return false;
    for (TMojPanel* p : aKarty) {
        if (!p)
            continue;
        p->setXkolorAuto(99);
        QPalette pal = p->palette();
        pal.setColor(QPalette::WindowText, p->isEnabled() ? KolorCzarny() : KolorSzary());
        p->setPalette(pal);
        QFont f = p->font();
        f.setBold(false);
        p->setFont(f);
        p->setXliniaAuto(true);
        p->setXliniaElem(15);
        // Removing the filter before installing it keeps one hover filter per panel across
        // repeated calls.
        p->removeEventFilter(Fnasluch.get());
        p->installEventFilter(Fnasluch.get());
    }
    X->setXkolorAuto(FnKolor);
    if (Ftokarty)
        X->setXliniaElem(11);
    if (FfntInfo) {
        QPalette pal = X->palette();
        pal.setColor(QPalette::WindowText, KolorTextInfo0());
        X->setPalette(pal);
    }
    if (FfntBold) {
        QFont f = X->font();
        f.setBold(true);
        X->setFont(f);
    }
    Paktywny = X;
    return true;
}

// The destructor runs this before Fnasluch is destroyed, so no panel keeps a filter pointing at a
// freed object. Paktywny is left as it was.
void TNibyKarty::Zniszcz()
{
    for (TMojPanel* p : aKarty)
        if (p)
            p->removeEventFilter(Fnasluch.get());
    aKarty.clear();
}

// ------------------------------------------------------ decorated list view
class TVirLista::Tdelegat : public QStyledItemDelegate {
public:
    Tdelegat(TVirLista& lista, QObject* rodzic) : QStyledItemDelegate(rodzic), Flista(lista) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override
    {
        // The decoration goes under the item, as under the items of a list template.
        const int n = indeks.row();
        // The decoration is drawn first, so the item's text and selection paint over it.
        Flista.Maluj(n, *p, opcja.rect, opcja.state);
        QStyleOptionViewItem o = opcja;
        // Clearing State_Enabled makes the base delegate draw a disabled row greyed.
        if (Flista.Zabroniony(n))
            o.state &= ~QStyle::State_Enabled;
        if (!Flista.Fzaznaczana) {
            QStyledItemDelegate::paint(p, o, indeks);
            return;
        }
        // Zaznacz also stores the number in FobrazPrzycisku. Header rows get -1, so no picture is
        // drawn, but the box space is still reserved.
        const int obraz = Flista.Zaznacz(n, indeks.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        const int bok = o.rect.height();
        // With a 20-pixel row, the tick box is 20x20 at the left, the text starts 20 pixels
        // further right, and the picture is drawn 18 pixels square.
        const QRect pole(o.rect.left(), o.rect.top(), bok, bok);
        o.rect.setLeft(o.rect.left() + bok);
        QStyledItemDelegate::paint(p, o, indeks);
        if (obraz >= 0)
            p->drawPixmap(pole.adjusted(1, 1, -1, -1), ObrazekFormy(obraz, bok - 2));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcja, const QModelIndex& indeks) const override
    {
        QStyledItemDelegate::initStyleOption(opcja, indeks);
        // The tick box is ours: the item's own check indicator is not drawn.
        if (Flista.Fzaznaczana)
            opcja->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }

public:
    // A disabled item takes no click: it is neither selected nor ticked.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        const QEvent::Type t = zdarzenie->type();
        // Returning true consumes presses and double clicks on a disabled row, so the selection
        // does not move to it.
        if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) && Flista.Lista() &&
            obiekt == Flista.Lista()->viewport()) {
            const QPoint pos = static_cast<QMouseEvent*>(zdarzenie)->position().toPoint();
            const QModelIndex i = Flista.Lista()->indexAt(pos);
            return i.isValid() && Flista.Zabroniony(i.row());
        }
        return QStyledItemDelegate::eventFilter(obiekt, zdarzenie);
    }

    bool editorEvent(QEvent* zdarzenie, QAbstractItemModel* model, const QStyleOptionViewItem& opcja,
                     const QModelIndex& indeks) override
    {
        // Reporting the event as handled keeps clicks and keys from toggling a disabled row's
        // check state in the model.
        if (Flista.Zabroniony(indeks.row()))
            return true;
        return QStyledItemDelegate::editorEvent(zdarzenie, model, opcja, indeks);
    }

private:
    TVirLista& Flista;
};

TVirLista::TVirLista() : KoloSia(KolorStylu(17)), KoloNag(KolorStylu(34))
{
    // The ticked picture depends on the style active when this object is built.
    FnrZaznaczonego = (JestStylJasDzien() || JestStylLazurowy()) ? nrIkonyPoleJasne : nrIkonyPoleZaznaczone;
}

TVirLista::~TVirLista() { Odwiaz(); }

void TVirLista::Odwiaz()
{
    // The QPointer is null once the view is deleted, so its filter and delegate are only touched
    // while it lives. The view's delegate is cleared first, so it keeps no pointer to the deleted
    // one.
    if (Flista && Fdelegat) {
        Flista->viewport()->removeEventFilter(Fdelegat);
        if (Flista->itemDelegate() == Fdelegat)
            Flista->setItemDelegate(nullptr);
    }
    // The delegate has no parent and is owned here, so it is deleted whether or not the view still
    // exists.
    delete Fdelegat;
    Fdelegat = nullptr;
    Flista = nullptr;
}

void TVirLista::Zwiaz(QListView* Lis, bool zaznaczana, bool Dolna, const QColor& Skolor, const QColor& Nkolor)
{
    Odwiaz();
    Flista = Lis;
    Fzaznaczana = zaznaczana;
    FobrazPrzycisku = -1;
    Ldolna = Dolna;
    // Invalid colours keep the current ones, so a rebind without colours keeps earlier choices.
    if (Skolor.isValid())
        KoloSia = Skolor;
    if (Nkolor.isValid())
        KoloNag = Nkolor;
    if (Lis) {
        // A new delegate is made for each binding, and Odwiaz above has already freed the previous
        // one.
        Fdelegat = new Tdelegat(*this, nullptr);
        Lis->setItemDelegate(Fdelegat);
        Lis->viewport()->installEventFilter(Fdelegat);
        Lis->viewport()->update();
    }
}

void TVirLista::IniZaznaczana(QListView* Lis, bool Dolna, const QColor& Skolor, const QColor& Nkolor)
{
    Zwiaz(Lis, true, Dolna, Skolor, Nkolor);
}

void TVirLista::IniZwyczajna(QListView* Lis, bool Dolna, const QColor& Skolor, const QColor& Nkolor)
{
    Zwiaz(Lis, false, Dolna, Skolor, Nkolor);
}

void TVirLista::DefNaglowki(const QList<int>& Nag) { Fnaglowki = Nag; }

void TVirLista::DefPionySia(const QList<int>& Pix) { Fpiony = Pix; }

void TVirLista::DefZabronio(const QList<int>& Zab)
{
    // Ignored while no view is bound, so this is called after IniZaznaczana or IniZwyczajna. The
    // header and column setters store their lists without repainting.
    if (!Flista)
        return;
    Fzabronione = Zab;
    Flista->viewport()->update();
}

// Rows are counted under the view's root index, the same set of rows the delegate paints.
bool TVirLista::IdxOk(int n) const { return Flista && Flista->model() && n >= 0 && n < Flista->model()->rowCount(Flista->rootIndex()); }

int TVirLista::Ustaw(int n)
{
    if (!Flista || !Flista->model())
        return -1;
    const int ile = Flista->model()->rowCount(Flista->rootIndex());
    if (ile <= 0)
        return -1;
    // With 5 rows, n = 9 selects row 4 and n = -2 selects row 0; the row actually made current is
    // returned, or -1 when there is no model or no rows.
    n = std::clamp(n, 0, ile - 1);
    Flista->setCurrentIndex(Flista->model()->index(n, Flista->modelColumn(), Flista->rootIndex()));
    return n;
}

bool TVirLista::ToNaglowek(int n) const { return Fnaglowki.contains(n); }

bool TVirLista::Zabroniony(int n) const { return Fzabronione.contains(n); }

int TVirLista::Zaznacz(int n, bool TAK)
{
    if (!Fzaznaczana)
        return -1;
    // Invalid rows and header rows get no picture; other rows get the style's ticked picture or
    // nrIkonyPole.
    if (!IdxOk(n) || ToNaglowek(n))
        FobrazPrzycisku = -1;
    else
        FobrazPrzycisku = TAK ? FnrZaznaczonego : nrIkonyPole;
    return FobrazPrzycisku;
}

void TVirLista::Maluj(int n, QPainter& C, const QRect& R, QStyle::State S)
{
    if (!Flista || !IdxOk(n))
        return;
    // The painter's state is saved and restored so the delegate's own painting starts from what it
    // passed in.
    C.save();
    auto Separator = [&] {
        C.setPen(QPen(KoloSia, 1, Qt::SolidLine));
        C.drawLine(R.left(), R.bottom(), R.right(), R.bottom());
    };
    if (ToNaglowek(n)) {
        C.fillRect(R, KoloNag);
        // A selected, focused or hovered header gets a highlight frame in place of the bottom
        // separator.
        if (S & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)) {
            C.setPen(QPen(Flista->palette().color(QPalette::Highlight), 1));
            C.setBrush(Qt::NoBrush);
            C.drawRect(R.adjusted(0, 0, -1, -1));
        } else if (Ldolna) {
            Separator();
        }
    } else {
        if (Ldolna)
            Separator();
        C.setPen(QPen(KoloSia, 1, Qt::SolidLine));
        // Each entry of Fpiony is an x offset from the item's left edge, drawn as a vertical line
        // over the full item height.
        for (int x : Fpiony)
            C.drawLine(R.left() + x, R.top(), R.left() + x, R.bottom());
    }
    C.restore();
}

// ------------------------------------------------------------- error display
void PokazBlad(std::exception& E)
{
    // The silent abort exception shows nothing.
    if (dynamic_cast<EPrzerwanie*>(&E))
        return;
    TuslugaKomunikatow* usluga = UslugaKomunikatow();
    if (auto* baza = dynamic_cast<EBladBazy*>(&E)) {
        QString tekst = baza->Komunikat();
        TlumaczKomunikatBazy(tekst);
        // The exception object itself is rewritten, so anything that later shows it sees the
        // heading, CRLF and the translated text.
        baza->UstawKomunikat(QString::fromUtf8(NaglowekBleduBazy) + QStringLiteral("\r\n") + tekst);
    }
    if (auto* moj = dynamic_cast<EMojeBledy*>(&E)) {
        // Shown as it stands: the heading, when there is one, is in the message.
        PrzedKomunikatem();
        // With no message service, PrzedKomunikatem still runs but nothing is shown.
        if (usluga)
            usluga->Blad(QString(), moj->Komunikat());
        return;
    }
    // Everything else goes here, including a database error that is not also one of the program's
    // own errors, which arrives with its message already rewritten.
    PokazWyjatek(E);
}
