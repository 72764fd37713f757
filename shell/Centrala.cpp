/*
 * Builds the main window's menus and toolbar from the menu rows in a single program-wide hook
 * table, and runs every action by name. An action first gets a rights check and is then passed to
 * the hook registered for that name. Boards open through per-type factories from the same table
 * and are tracked with their descriptions, so asking again for the same board brings back the open
 * one. New windows go at the first free cascade position. The start runs in two stages: NaCreate
 * does the setup and login, and the first activation of the window starts a timer that chooses the
 * firm. Closing the window closes the other windows in three ordered passes before the application
 * quits.
 */
#include "shell/Centrala.h"
#include "database/Firma.h"

#include "database/ModulBazy.h"
#include "database/ModulSkladn.h"
#include "database/PlikiProgramu.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "dialogs/ListaElementow.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/MiejsceOkien.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/AkcjePowloki.h"
#include "shell/ListyKontekstu.h"
#include "shell/ParametryObliczen.h"
#include "shell/Start.h"
#include "shell/Ustawienia.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>
#include <vector>

// Set to true only for the duration of ZamknijPlansze; a guard object there resets it on every
// exit, including exceptions.
bool ZamykanieProgramu = false;
// Set by the constructor and cleared by the destructor only when it still points at that window,
// so a newer main window stays registered.
TCentrala* Centrala = nullptr;

THakiCentrali& HakiCentrali()
{
    // A function-local static is built on its first use, so registrations made before the main
    // window exists find the table ready whatever the order of calls.
    static THakiCentrali haki;
    return haki;
}

// For actions, the first one registered under a name wins: a later row with the same name replaces
// the row but not an action already stored. Example: registering "ACx" with action A and then with
// action B keeps A in akcje and the second row in menu.
void RejestrujMenu(TwierszMenu wiersz)
{
    THakiCentrali& haki = HakiCentrali();
    const QString nazwa = QString::fromLatin1(wiersz.opis.nazwa);
    if (wiersz.akcja && !haki.akcje.count(nazwa))
        haki.akcje[nazwa] = wiersz.akcja;
    haki.menu[nazwa] = std::move(wiersz);
}

std::vector<const TwierszMenu*> WierszeMenu()
{
    // The pointers point into the map's nodes and stay valid only while the map is not changed.
    std::vector<const TwierszMenu*> wiersze;
    for (const auto& [nazwa, w] : HakiCentrali().menu)
        wiersze.push_back(&w);
    // stable_sort keeps the map's name order among rows with equal kolejnosc.
    std::stable_sort(wiersze.begin(), wiersze.end(),
                     [](const TwierszMenu* a, const TwierszMenu* b) { return a->kolejnosc < b->kolejnosc; });
    return wiersze;
}

std::vector<const TwierszMenu*> WierszePaska()
{
    std::vector<const TwierszMenu*> pasek;
    // Only rows with a positive pasek go on the toolbar, ordered by pasek; ties keep their menu
    // order.
    for (const TwierszMenu* w : WierszeMenu())
        if (w->pasek > 0)
            pasek.push_back(w);
    std::stable_sort(pasek.begin(), pasek.end(), [](const TwierszMenu* a, const TwierszMenu* b) { return a->pasek < b->pasek; });
    return pasek;
}

QString TytulBezSkrotu(const QString& tytul)
{
    QString t = tytul;
    // A doubled ampersand is a literal "&". It is parked in a control-character placeholder so the
    // removal of single markers leaves it alone. Example: " &Plik && zapis " becomes "Plik &
    // zapis".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.trimmed();
}

namespace {

// The wallpaper: a light-blue gradient in place of the pictures.
class Ttapeta : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(110, 176, 228));
        g.setColorAt(1, QColor(40, 96, 160));
        p.fillRect(rect(), g);
        QFont f = font();
        // The watermark text scales with the window: at a height of 600 px it is 50 px, and it is
        // never below 12 px.
        f.setPixelSize(qMax(12, height() / 12));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 90));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("ZORVANT"));
    }
};

} // namespace

// Ffirma is initialised from FwlasnaFirma.get(), which works only because FwlasnaFirma is declared
// before Ffirma in the class. Without a firm handed in, the window creates and owns its own.
TCentrala::TCentrala(QWidget* rodzic, Tfirma* firma)
    : QMainWindow(rodzic), FwlasnaFirma(firma ? nullptr : std::make_unique<Tfirma>()),
      Ffirma(firma ? firma : FwlasnaFirma.get())
{
    // A firm handed in (a test's) comes with its user logged in.
    if (firma)
        Fzalogowany = firma->Uzytkownik();
    Centrala = this;
    setObjectName(QStringLiteral("Centrala"));
    setWindowTitle(TytulAplikacji());
    UstawTematPomocy(this, 3000);
    Ftapeta = new Ttapeta(this);
    Ftapeta->setObjectName(QStringLiteral("RelaTapety"));
    setCentralWidget(Ftapeta);
    // The single-shot timer is only configured here; PierwszaAktywacja connects and starts it.
    ZegarStartu = new QTimer(this);
    ZegarStartu->setSingleShot(true);
    ZainstalujOknaPowloki();
    BudujAkcje();
}

TCentrala::~TCentrala()
{
    if (Centrala == this)
        Centrala = nullptr;
    // Messages and printing windows no longer come back to a main window that is gone.
    if (UchwytGlownegoOkna == this)
        UstawUchwytGlownegoOkna(nullptr);
    // The boards' datasets go before the firm's connection they use.
    for (auto& [w, metka] : Fplansze)
        delete w.data();
    // The program-wide modules outlive this window: they keep no address of its users.
    // (The installation, with the types' module, outlives it when it was handed a firm.)
    if (TModulSkladn* skladn = Ffirma->Instalacja().ModulSkladn()) {
        // A module is detached only when it still points at this window's firm user, catalog or
        // logged-in user; a module pointing elsewhere is left as it is.
        if (skladn->UzytkownikModulu() == &Ffirma->Uzytkownik())
            skladn->OdlaczUzytkownika();
        if (skladn->KatalogModulu() == &Ffirma->Skladniki())
            skladn->UstawKatalog(nullptr);
    }
    if (TModulBazy* baza = Ffirma->Instalacja().BazaTechniczna().ModulBazy();
        baza && baza->UzytkownikModulu() == &Fzalogowany)
        baza->OdlaczUzytkownika();
}

// Creates one QAction per menu row, in the order of kolejnosc. The row's category is a menu path:
// the text before the first "/" names a top-level menu, and the rest names a submenu under it,
// keyed by the full path. Example: "Płace/Listy" puts the action into the submenu "Listy" of the
// menu "Płace". An empty category leaves the action out of the menus, but it still exists and can
// be run or put on the toolbar.
void TCentrala::BudujAkcje()
{
    QHash<QString, QMenu*> menu;
    for (const TwierszMenu* w : WierszeMenu()) {
        const TopisAkcji& o = w->opis;
        const QString nazwa = QString::fromLatin1(o.nazwa);
        auto* a = new QAction(QString::fromUtf8(o.tytul), this);
        a->setObjectName(nazwa);
        a->setToolTip(QString::fromUtf8(o.podpowiedz).trimmed());
        a->setStatusTip(QString::fromUtf8(o.podpowiedz));
        a->setIcon(style()->standardIcon(w->ikona));
        // A shortcut is set only when the row's shortcut string is not empty.
        if (*o.skrot)
            a->setShortcut(QKeySequence(QString::fromLatin1(o.skrot)));
        Fakcje.insert(nazwa, a);
        // Fwiersze and Fakcje are filled together, so every row name in Fwiersze has an action;
        // OdswiezDostepnosc and BrakObslugiAkcji depend on this.
        Fwiersze.insert(nazwa, *w);
        PolaczStrzezone(a, &QAction::triggered, this, [this, nazwa] { WykonajAkcje(nazwa); });
        const QString sciezka = QString::fromUtf8(o.kategoria);
        if (sciezka.isEmpty())
            continue;
        const QString glowne = sciezka.section(QLatin1Char('/'), 0, 0);
        if (!menu.contains(glowne)) {
            QMenu* m = menuBar()->addMenu(glowne);
            menu.insert(glowne, m);
            // Availability is refreshed each time a top-level menu is about to open, so the items
            // reflect the current state rather than the state at build time.
            PolaczStrzezone(m, &QMenu::aboutToShow, this, [this] { OdswiezDostepnosc(); });
        }
        QMenu* m = menu.value(glowne);
        if (sciezka.contains(QLatin1Char('/'))) {
            if (!menu.contains(sciezka))
                menu.insert(sciezka, m->addMenu(sciezka.section(QLatin1Char('/'), 1)));
            m = menu.value(sciezka);
        } else if (o.separatorPrzed && !m->isEmpty()) {
            m->addSeparator();
        }
        m->addAction(a);
    }
    // This action is made checkable so that OtwarteOkna can clear its checked state when the
    // window list is opened from the toolbar button.
    if (QAction* okna = Fakcje.value(QStringLiteral("ACopenOkna")))
        okna->setCheckable(true);
    FpasekNarzedzi = addToolBar(QStringLiteral("ToolBar"));
    FpasekNarzedzi->setObjectName(QStringLiteral("ToolBar"));
    FpasekNarzedzi->setMovable(false);
    FpasekNarzedzi->setIconSize(QSize(16, 16));
    for (const TwierszMenu* w : WierszePaska())
        FpasekNarzedzi->addAction(Fakcje.value(QString::fromLatin1(w->opis.nazwa)));
    // The first refresh gives the toolbar buttons their state before any menu has been opened.
    OdswiezDostepnosc();
}

void TCentrala::OdswiezDostepnosc()
{
    // Rows without an aktywna function are never touched here and keep whatever enabled state they
    // already have.
    for (auto w = Fwiersze.cbegin(); w != Fwiersze.cend(); ++w)
        if (w->aktywna)
            Fakcje.value(w.key())->setEnabled(w->aktywna(*this));
}

// Returns whether the action may run at all, and sets zapis to whether it may write. For the two
// read-only kinds, the write right is asked with false and the use right with true. Any value not
// listed in the switch is refused.
bool TCentrala::SprawdzPrawo(TprawoAkcji prawo, bool& zapis) const
{
    const Tuzytkownik& u = Ffirma->Uzytkownik();
    zapis = true;
    switch (prawo) {
    case TprawoAkcji::Brak: return true;
    case TprawoAkcji::KadryOdczyt: zapis = u.PrawoZapisuKadr(false); return u.PrawoUzyciaKadr(true);
    case TprawoAkcji::PlaceOdczyt: zapis = u.PrawoZapisuPlac(false); return u.PrawoUzyciaPlac(true);
    case TprawoAkcji::PlaceZapis: return u.PrawoZapisuPlac(true);
    case TprawoAkcji::InneOdczyt: return u.PrawoUzyciaParam(true);
    case TprawoAkcji::InneOdczytZapis:
        if (!u.PrawoUzyciaParam(true))
            return false;
        zapis = u.PrawoZapisuParam(true);
        return true;
    case TprawoAkcji::InneZapis: return u.PrawoZapisuParam(true);
    case TprawoAkcji::Administrator: return u.ToAdministrator(true);
    }
    return false;
}

void TCentrala::BrakObslugiAkcji(const TopisAkcji& opis)
{
    // Called only with rows taken from Fwiersze, whose names always have an action in Fakcje, so
    // value() does not return null here.
    BladProgramu(TytulBezSkrotu(Fakcje.value(QString::fromLatin1(opis.nazwa))->text()));
}

// The steps run in a fixed order. First, an unknown name is ignored. Next, the row's
// przywrocOtwarte hook may bring back an already open window and end there, before any rights
// check. Then the rights check runs. Finally, the registered hook is called, and only when there
// is none is a missing handler reported.
void TCentrala::WykonajAkcje(const QString& nazwa)
{
    const auto wiersz = Fwiersze.constFind(nazwa);
    if (wiersz == Fwiersze.cend())
        return;
    if (wiersz->przywrocOtwarte && wiersz->przywrocOtwarte())
        return;
    bool zapis = true;
    if (!SprawdzPrawo(wiersz->opis.prawo, zapis))
        return;
    const auto& haki = HakiCentrali().akcje;
    if (auto h = haki.find(nazwa); h != haki.end() && h->second) {
        h->second(*this, zapis);
        return;
    }
    BrakObslugiAkcji(wiersz->opis);
}

// ------------------------------------------------------------------ boards

void TCentrala::StartPlanszy(TtypPlanszy typ, const QString& nazTabeli, int id)
{
    // The window stays disabled under a wait cursor while the board opens. Both are restored on
    // the normal path and before an exception is rethrown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    try {
        OtworzPlansze(typ, nazTabeli, id);
    } catch (...) {
        setEnabled(true);
        QApplication::restoreOverrideCursor();
        throw;
    }
    setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Builds the board's description, brings back an open board with the same description, or else
// makes a new one through the factory registered for its type.
void TCentrala::OtworzPlansze(TtypPlanszy typ, const QString& nazTabeli, int id)
{
    TmetkaMatki m;
    m.TypPlanszy = typ;
    m.NazTabeli = nazTabeli;
    m.IDpozycji = id;
    m.Firma = Ffirma;
    m.PathFirma = Ffirma->Plik();
    // A list of a month up to the protection date opens read-only.
    m.ToListaReOn = typ == tpPlacowa && Ffirma->Parametry().RokMscListRO != 0 &&
                    TnazwyList::PorownDaty(nazTabeli, Ffirma->Parametry().RokMscListRO) <= 0;
    m.ToKartoteka = typ == tpZestawu && TnazZesKar().ToKartoteka(nazTabeli);
    m.NazPlanszy = typ == tpArchiwum ? QStringLiteral("Archiwum kadrowe")
                 : typ == tpKadrowa  ? QStringLiteral("Kadry")
                                     : nazTabeli;
    // The search for an open board runs before the tpNieznana check, so even an unknown type can
    // bring back a matching open board. Entries whose window is gone have null pointers and are
    // skipped.
    for (auto& [w, metka] : Fplansze) {
        if (w && metka.TaSama(m)) {
            PrzywrocOkno(w);
            return;
        }
    }
    if (typ == tpNieznana)
        return;
    // The type here is between 1 and 4, because tpNieznana has already returned; the table has
    // five slots, so the index is within range.
    const TfabrykaPlanszy& fabryka = HakiCentrali().plansze[typ];
    if (!fabryka) {
        // Without a factory, the failure is reported as the missing handler of the action that
        // opens that kind of board. When no such row exists, a program error is raised with the
        // board's name instead.
        const char* akcja = typ == tpArchiwum ? "ACotworzArchKadr"
                          : typ == tpKadrowa  ? "ACotworzKadry"
                          : typ == tpPlacowa  ? "ACotworzListe"
                                              : "ACotworzZestaw";
        const auto wiersz = Fwiersze.constFind(QString::fromLatin1(akcja));
        if (wiersz != Fwiersze.cend())
            BrakObslugiAkcji(wiersz->opis);
        else
            BladProgramu(m.NazPlanszy);
        return;
    }
    QWidget* plansza = fabryka(*this, m);
    if (!plansza) {
        Komunikat(QStringLiteral("XBłąd wewnętrzny kreowania formy !"));
        return;
    }
    // The board is recorded before it is placed, so later calls can find it even while it is still
    // being shown.
    Fplansze.emplace_back(plansza, m);
    // A board its factory started stands at the place it took: moved again,
    // it would leave that place for the next one of the cascade.
    if (!plansza->isVisible()) {
        // WolnaPozycjaOkna reads the windows on screen; a board that is still hidden is not in
        // that list, so it never counts against its own slot.
        plansza->move(WolnaPozycjaOkna());
        plansza->show();
    }
}

bool TCentrala::JestPlansza(const QWidget* w) const
{
    for (const auto& [p, metka] : Fplansze)
        if (p == w)
            return true;
    return false;
}

// Walks the top-level windows in reverse order. It skips the main window, hidden widgets,
// non-windows, windows flagged with zv_pomin_w_spisie, and any window type other than a plain
// window, dialog or tool window, which leaves out popups and tooltips.
QList<QWidget*> TCentrala::WydajSpisFormEkranu() const
{
    QList<QWidget*> spis;
    const QWidgetList okna = QApplication::topLevelWidgets();
    for (auto it = okna.crbegin(); it != okna.crend(); ++it) {
        QWidget* w = *it;
        if (w == this || !w->isVisible() || !w->isWindow() || w->property("zv_pomin_w_spisie").toBool())
            continue;
        const Qt::WindowType typ = w->windowType();
        if (typ != Qt::Window && typ != Qt::Dialog && typ != Qt::Tool)
            continue;
        spis << w;
    }
    return spis;
}

// Computes cascade slot i. The left edge moves one title-bar height per slot without limit, while
// the top wraps every 10 slots. Example: slot 12 has left = S(20) + 12·h and top = S(100) + (h +
// S(8))·2, where S is SkalujWartosc. Both values are computed in 64 bits so that an overflow is
// raised as an error instead of wrapping.
QPoint TCentrala::PozycjaOkna(int i) const
{
    i = qMax(0, i);
    const qint64 h = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const qint64 lewo = SkalujWartosc(20, this) + i * h;
    const qint64 gora = SkalujWartosc(100, this) + (h + SkalujWartosc(8, this)) * (i % 10);
    if (lewo > INT_MAX || gora > INT_MAX)
        throw EMojeBledy(QStringLiteral("XPrzekroczenie zakresu pozycji okna."));
    return QPoint(static_cast<int>(lewo), static_cast<int>(gora));
}

QPoint TCentrala::WolnaPozycjaOkna() const
{
    const QList<QWidget*> spis = WydajSpisFormEkranu();
    const int n = static_cast<int>(spis.size());
    // At most 31 slots are tried. With no windows, ostatnia is -1, the loop does not run and slot
    // 0 is returned. Example: with 3 windows, slots 0 to 2 are tried, then slot 3.
    const int ostatnia = qMin(n - 1, 30);
    for (int i = 0; i <= ostatnia; ++i) {
        const QPoint p = PozycjaOkna(i);
        bool zajeta = false;
        for (QWidget* w : spis)
            if (PozycjaZadanaOkna(w) == p)
                zajeta = true;
        if (!zajeta)
            return p;
    }
    return PozycjaOkna(ostatnia + 1);
}

void TCentrala::UstawOkna()
{
    const QList<QWidget*> spis = WydajSpisFormEkranu();
    for (int i = 0; i < spis.size(); ++i) {
        // Re-cascades every listed window in list order, whatever the position it had, and brings
        // back minimized ones.
        spis[i]->move(PozycjaOkna(i));
        PrzywrocOkno(spis[i]);
        UmiescNaEkranie(spis[i]);
    }
}

void TCentrala::Minimalizuj()
{
    for (QWidget* w : WydajSpisFormEkranu())
        w->showMinimized();
}

void TCentrala::PokazWszystkieOkna()
{
    // The main window is shown first, so the other windows come up over it.
    show();
    for (QWidget* w : WydajSpisFormEkranu())
        w->show();
}

bool TCentrala::PrzywrocOkno(QWidget* forma)
{
    if (!forma)
        return false;
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    forma->setWindowState(forma->windowState() & ~Qt::WindowMinimized);
    forma->show();
    forma->raise();
    return true;
}

void TCentrala::OtwarteOkna(bool zPrzycisku)
{
    const QString brak = QStringLiteral("Brak otwartych okien !");
    // The list stands while events flow: a window in it may go meanwhile (a
    // note that closes itself after its time, a board another action closed).
    std::vector<QPointer<QWidget>> spis;
    QString linie;
    for (QWidget* w : WydajSpisFormEkranu()) {
        spis.emplace_back(w);
        linie += QLatin1Char(' ') + w->windowTitle().trimmed() + QStringLiteral("\r\n");
    }
    if (spis.empty())
        linie = brak;
    // With -1 for both coordinates the list is not tied to the button. From the button, it opens 4
    // px below the button's lower edge.
    int gora = -1, lewo = -1;
    if (zPrzycisku) {
        QAction* a = Fakcje.value(QStringLiteral("ACopenOkna"));
        a->setChecked(false);
        if (QWidget* b = FpasekNarzedzi->widgetForAction(a)) {
            const QPoint p = b->mapToGlobal(QPoint(0, b->height() + 4));
            gora = p.y();
            lewo = p.x();
        }
    }
    QString wybrany;
    int indeks = -1;
    if (!PokazListeElementow(this, 200, linie, gora, lewo, 8, QString(), QStringLiteral("Lista otwartych okien"),
                             wybrany, indeks) ||
        wybrany == brak)
        return;
    // The chosen index is range-checked against the window list, because the list dialog's index
    // is not guaranteed to fit it.
    if (indeks >= 0 && indeks < static_cast<int>(spis.size()))
        PrzywrocOkno(spis[static_cast<size_t>(indeks)]);
}

// Closes windows in three passes. The first closes non-board windows owned by a board, the second
// closes the other non-board windows, and the third closes the boards themselves. The screen list
// is read again after each close because closing changes it. Each pass repeats at most as many
// times as there were windows at the start, so a window that refuses to close is retried only that
// many times. Returns true only when no windows are left.
bool TCentrala::ZamknijPlansze()
{
    const int ile = static_cast<int>(WydajSpisFormEkranu().size());
    if (ile == 0)
        return true;
    ZamykanieProgramu = true;
    struct Tkoniec {
        ~Tkoniec() { ZamykanieProgramu = false; }
    } koniec;
    const auto pasuje = [this](int przejscie, QWidget* w) {
        const bool plansza = JestPlansza(w);
        const QWidget* wlasciciel = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (przejscie == 1)
            return !plansza && wlasciciel && JestPlansza(wlasciciel);
        if (przejscie == 2)
            return !plansza;
        return plansza;
    };
    for (int przejscie = 1; przejscie <= 3; ++przejscie) {
        for (int powtorz = 0; powtorz < ile; ++powtorz) {
            QWidget* cel = nullptr;
            for (QWidget* w : WydajSpisFormEkranu()) {
                bool tak = false;
                try {
                    tak = pasuje(przejscie, w);
                } catch (std::exception& e) {
                    PokazWyjatekPrzed(QStringLiteral("Centrala - błąd badania zamykanej formy:"), e);
                }
                if (tak) {
                    cel = w;
                    break;
                }
            }
            if (!cel)
                break;
            try {
                cel->close();
            } catch (std::exception& e) {
                PokazWyjatekPrzed(QStringLiteral("Centrala - błąd zamykania formy:"), e);
            }
            // Processing events lets each close and any deletion take effect before the list is
            // read again.
            QCoreApplication::processEvents();
        }
    }
    return WydajSpisFormEkranu().isEmpty();
}

// --------------------------------------------------------------- wallpaper

void TCentrala::UstawTapeteWidoczna(bool widoczna)
{
    // When the wallpaper is visible the window is maximized. When it is hidden, the window becomes
    // a strip as tall as the menu bar plus the toolbar across the top of the screen's available
    // area.
    JEST_TAPETA = widoczna;
    Ftapeta->setVisible(widoczna);
    if (widoczna) {
        setMaximumHeight(QWIDGETSIZE_MAX);
        showMaximized();
    } else {
        // Only the menu and the toolbar, along the top of the screen.
        if (isMaximized())
            showNormal();
        const int wys = menuBar()->sizeHint().height() + FpasekNarzedzi->sizeHint().height();
        if (QScreen* ekran = screen())
            setGeometry(ekran->availableGeometry().left(), ekran->availableGeometry().top(),
                        ekran->availableGeometry().width(), wys);
    }
}

// ----------------------------------------------------------- start and end

bool TCentrala::NaCreate()
{
    // The flag is set so that the first activation after the start triggers the firm choice. Any
    // exception that reaches the catch closes the welcome screen, shows the exception and makes
    // the start return false.
    PIERWSZE_ACTIVATE = true;
    try {
        UstawUchwytGlownegoOkna(this);
        setWindowTitle(TytulAplikacji());
        ZainstalujKlawiszPomocy();
        // The clipboard is left as it is: a picture there has no text and
        // must not become "1".
        if (!qApp->findChild<TModulConst*>(QString(), Qt::FindDirectChildrenOnly))
            new TModulConst(qApp);
        TustawieniaProgramu& ustawienia = Ffirma->Instalacja().Ustawienia();
        CzytajUstawienia(ustawienia);
        if (!ModulApli)
            new TModulApli(qApp);
        // The technical database's module, the installation's, on its
        // technical connection: one handed in stays.
        Ttechnika& technika = Ffirma->Instalacja().BazaTechniczna();
        // The module is created only when missing, on the technical connection and with the
        // logged-in user that the destructor later detaches.
        if (!technika.ModulBazy())
            technika.UstawModulBazy(std::make_unique<TModulBazy>(nullptr, *technika.Baza(), Fzalogowany));
        const QString restart = CzytajRestartIni(Ffirma->Instalacja().Sciezki().PlikRestartIni);
        if (RestartKomunikaty(restart))
            PrzywrocKomunikaty(ustawienia);
        if (RestartStyl(restart) && WybierzStyl(this)) {
            ZapiszSzateGraf();
            Przerwij();
        }
        PokazWitamy();
        UstawWyglad();
        UstawTapeteWidoczna(false);
        QCoreApplication::processEvents();
        OtworzBazeTechnWProgramie(Ffirma->Instalacja().Sciezki(), Ffirma->Instalacja().BazaTechniczna());
        QString folderSieci;
        if (!SprawdzFolderSieciowy(this, ustawienia, folderSieci))
            Przerwij();
        if (!folderSieci.isEmpty())
            OtworzBazeTechnWKatalogu(Ffirma->Instalacja().Sciezki(), Ffirma->Instalacja().BazaTechniczna(), folderSieci);
        Tinstalacja& instalacja = Ffirma->Instalacja();
        TModulSkladn* skladn = instalacja.ModulSkladn();
        // The types module is created only when missing. Its catalog is then pointed at this
        // firm's components, which the destructor undoes only while it still points there.
        if (!skladn)
            skladn = instalacja.BazaTechniczna().UstawModulSkladn(
                std::make_unique<TModulSkladn>(nullptr, *instalacja.BazaTechniczna().Baza(), instalacja.Skladniki(),
                                               Ffirma->Uzytkownik()));
        skladn->UstawKatalog(&Ffirma->Skladniki());
        // Without every pay-component type no list may be calculated: the
        // failure is shown and ends the start (a list read before does not count).
        Ffirma->Skladniki().Kompletne = false;
        skladn->CzytajTypySkladnPlac();
        if (!Ffirma->Skladniki().Kompletne)
            Przerwij();
        // The parameters start from their defaults before they are read from the database.
        Ffirma->Parametry() = DomyslneParametryPlac();
        CzytajParametry(technika.WymaganyModulBazy(), Ffirma->Parametry(), Ffirma->Instalacja().Odsetki(), Ffirma->Instalacja().Skladniki());
        CzytajListyKontekstu(technika.ModulBazy());
        UstawDaneKontaktowe(Ffirma->Instalacja().Serwis().internet, Ffirma->Instalacja().Sciezki().FolderRoboczy);
        UstawNazwyKontaktow(technika.ModulBazy(), 4,
                            {Akcja(QStringLiteral("ACkontakty4")), Akcja(QStringLiteral("ACkontakty5")),
                             Akcja(QStringLiteral("ACkontakty6")), Akcja(QStringLiteral("ACkontakty7")),
                             Akcja(QStringLiteral("ACkontakty8")), Akcja(QStringLiteral("ACkontakty9"))});
        QCoreApplication::processEvents();
        // The login fills Fzalogowany, which OtworzFirme later writes into each firm it opens.
        if (!ZalogujUzytkownika(this, Fzalogowany, Ffirma->Instalacja().Serwis().ustawienia, technika.ModulBazy()))
            Przerwij();
        if (!BadajStart(this, ustawienia))
            Przerwij();
        ZamknijWitamy();
        return true;
    } catch (...) {
        ZamknijWitamy();
        PokazBiezacyWyjatek();
        return false;
    }
}

void TCentrala::UstawWyglad()
{
    UstawWygladFormyKolor(this, Qt::black);
    FpasekNarzedzi->setProperty("tag", 3);
    UstawPaskiAkcji(menuBar(), {FpasekNarzedzi}, menuBar()->findChildren<QMenu*>());
}

void TCentrala::changeEvent(QEvent* zdarzenie)
{
    QMainWindow::changeEvent(zdarzenie);
    // This runs on every activation change, but PierwszaAktywacja acts only on the first one.
    if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow())
        PierwszaAktywacja();
}

void TCentrala::PierwszaAktywacja()
{
    if (PIERWSZE_ACTIVATE) {
        // The flag is cleared before the timer starts, so later activations do nothing. The timer
        // is connected only once, and StartPoAktywacji disconnects it.
        PIERWSZE_ACTIVATE = false;
        ZegarStartu->setInterval(100);
        PolaczStrzezone(ZegarStartu, &QTimer::timeout, this, [this] { StartPoAktywacji(); });
        ZegarStartu->start();
    }
}

// Shows the wallpaper and then asks for a firm. A cancelled choice closes the window, which goes
// through closeEvent and quits the application.
void TCentrala::StartPoAktywacji()
{
    ZegarStartu->stop();
    ZegarStartu->disconnect();
    UstawTapeteWidoczna(true);
    if (ModulApli)
        ModulApli->SkalujIkonyModuluApli(this);
    QCoreApplication::processEvents();
    show();
    QCoreApplication::processEvents();
    if (!OtworzFirme()) {
        close();
        return;
    }
    if (!Ffirma->Instalacja().Ustawienia().nie_sprawdzWWW)
        PobierzInfoWWW(this, Ffirma->Instalacja().Sciezki().PlikDokumentRoboczy, Ffirma->Instalacja().Serwis().internet, true);
    PokazCzyWiesz(this, Ffirma->Instalacja().Ustawienia());
    if (OdpowiedziTestoweWlaczone())
        QTimer::singleShot(0, this, [this] { Strzez([this] { AkcjeTestowe(); }); });
}

void TCentrala::AkcjeTestowe()
{
    // The window title and the counts of menus and actions go to stderr before each answer is
    // taken.
    std::fprintf(stderr, "[okno] %s\n[menu] %lld %lld\n", windowTitle().toUtf8().constData(),
                 static_cast<long long>(findChildren<QMenu*>().size()),
                 static_cast<long long>(findChildren<QAction*>().size()));
    QString odp;
    if (!NastepnaOdpowiedz(QStringLiteral("Centrala"), odp) || !odp.startsWith(QLatin1String("akcja:")))
        return;
    // mid(6) skips the six characters of "akcja:". Example: "akcja:ACopenOkna" triggers
    // ACopenOkna; an unknown name triggers nothing.
    QAction* a = Akcja(odp.mid(6));
    if (a)
        a->trigger();
    // Schedules itself again while the window is visible. The chain ends when there is no answer,
    // or when an answer is not an action.
    if (isVisible())
        QTimer::singleShot(0, this, [this] { Strzez([this] { AkcjeTestowe(); }); });
}

void TCentrala::ZamknijFirme()
{
    // The registered hook runs before the firm itself is closed.
    if (HakiCentrali().ZamknijFirme)
        HakiCentrali().ZamknijFirme();
    Ffirma->Zamknij();
}

bool TCentrala::OtworzFirme()
{
    // Loops until a firm opens or the choice is cancelled. A firm that fails to open is closed,
    // and the choice comes again.
    for (;;) {
        setWindowTitle(ProcesProgramu().NazwaProgramu);
        QString nazwa;
        if (!WybierzFirme(this, Ffirma->Instalacja().BazaTechniczna().ModulBazy(), nazwa, Fzalogowany, Ffirma->Instalacja(),
                          Ffirma))
            return false;
        try {
            Ffirma->Otworz(nazwa);
            Ffirma->UstawUzytkownika(Fzalogowany);
            if (HakiCentrali().CzytajFirme)
                HakiCentrali().CzytajFirme(*Ffirma);
            // The title uses the firm's own name, or the chosen name when the firm's name is
            // empty.
            setWindowTitle(QStringLiteral("  ZORVANT  w firmie:  \"%1\"").arg(Ffirma->Nazwa().isEmpty() ? nazwa : Ffirma->Nazwa()));
            return true;
        } catch (...) {
            // A firm that did not open stays closed; the choice comes again.
            PokazBiezacyWyjatek();
            ZamknijFirme();
        }
    }
}

void TCentrala::closeEvent(QCloseEvent* zdarzenie)
{
    bool mozna = false;
    // Boards are closed, then help is closed, then the boards are closed again, and only the
    // second result decides. If the lambda does not finish, mozna stays false and the close is
    // ignored.
    Strzez([&] {
        ZamknijPlansze();
        ZamknijPomoc();
        mozna = ZamknijPlansze();
    });
    if (mozna) {
        zdarzenie->accept();
        // The application quits on an accepted close, even when other top-level windows are
        // flagged to stay out of the window list.
        QCoreApplication::quit();
    } else {
        zdarzenie->ignore();
    }
}
