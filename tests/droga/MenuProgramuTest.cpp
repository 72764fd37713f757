// The main window's menus and tool bar as the running program builds them from
// the rows every library registers: the same captions, places, separators,
// shortcuts, tips and icons as the single table they replaced, and a window
// behind every row; every window the menus open lies wholly on the smallest
// screen, frame included, boards cascading over each other too.
#include "../database/FirmaTestowa.h"
#include "../shell/OkienkaTestowe.h"
#include "EkranMinimalny.h"
#include "FalszywaPomoc.h"
#include "PodX.h"

#include "dialogs/Edytorek.h"
#include "domain/NazwyList.h"
#include "framework/core/Bledy.h"
#include "framework/ui/MiejsceOkien.h"
#include "framework/core/System.h"
#include "help_viewer/OknoPomocy.h"
#include "help_viewer/StartPomocy.h"
#include "payroll_lists/EdycjaSkladnika.h"
#include "program/Instalatory.h"
#include "shell/AdresWww.h"
#include "shell/Centrala.h"
#include "shell/HakiPowloki.h"
#include "shell/MatkaPlansz.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <optional>
#include <vector>

namespace {

// "menu path|caption|name|shortcut|tip|icon" a line, "menu path|-" a separator.
const char* const kMenuProgramu = R"(&Plik|&NowaLista ...|ACnowaLista|| Nowa lista |FileDialogNewFolder
&Plik|Kopiuj listę na inny &miesiąc ...|ACkopiaListy|| Kopiuj listę na inny miesiąc |FileDialogNewFolder
&Plik|N&owe zestawienie list ...|ACnowyZestaw|| Nowe zestawienie list |FileDialogNewFolder
&Plik|-
&Plik|Otwórz &kadry|ACotworzKadry|Ctrl+K| Otwórz kadry |DialogOpenButton
&Plik|Otwórz &archiwum kadrowe|ACotworzArchKadr|Ctrl+A| Otwórz archiwum kadrowe |DialogOpenButton
&Plik|Otwórz &listę|ACotworzListe|Ctrl+L| Otwórz listę |DialogOpenButton
&Plik|Otwórz &zestawienie list|ACotworzZestaw|Ctrl+Z| Otwórz zestawienie list|DialogOpenButton
&Plik|O&chrona list przed zapisem|ACzamknijMiesiac|| Ochrona list przed zapisem |BrowserStop
&Plik|-
&Plik|&Usuń listę|ACusunListe|| Usuń listę |TrashIcon
&Plik|U&suń zestawienie list|ACusunZestaw|| Usuń zestawienie list |TrashIcon
&Plik|-
&Plik|Zamknij &Firmę|ACcloseFirma|Ctrl+F| Zamknij firmę |DialogCancelButton
&Plik|KON&IEC|ACkoniec|Alt+X| Koniec sesji |DialogCloseButton
&Wykazy|&Banki|ACbanki|| Banki - spis |FileDialogListView
&Wykazy|&Urzędy skarbowe|ACurzedy|| Urzędy skarbowe |FileDialogListView
&Wykazy|-
&Wykazy|&Przelewy - baza|ACprzelewy||Baza przelewów  |DriveNetIcon
&Wykazy|-
&Wykazy|&Znajomi  (kontakty)|ACkontakty0|| Znajomi |FileDialogListView
&Wykazy|&Kontrahenci  (kontakty)|ACkontakty1|| Kontrahenci |FileDialogListView
&Wykazy|&Agenci  (kontakty)|ACkontakty2|| Agenci - współpracownicy |FileDialogListView
&Wykazy|U&sługi  (kontakty)|ACkontakty3|| Usługi |FileDialogListView
&Wykazy/&Inne kontakty|&Kontakty 4|ACkontakty4|| kontakty 4 |FileDialogListView
&Wykazy/&Inne kontakty|K&ontakty 5|ACkontakty5|| kontakty 5 |FileDialogListView
&Wykazy/&Inne kontakty|Ko&ntakty 6|ACkontakty6|| kontakty 6 |FileDialogListView
&Wykazy/&Inne kontakty|Kon&takty 7|ACkontakty7|| kontakty 7 |FileDialogListView
&Wykazy/&Inne kontakty|Kont&akty 8|ACkontakty8|| kontakty 8 |FileDialogListView
&Wykazy/&Inne kontakty|Kontakt&y 9|ACkontakty9|| kontakty 9 |FileDialogListView
&Wykazy|A&rchiwum kontaktów|ACarchFirm|| Archiwum firm |FileIcon
&Dostosuj|&Ustawienia programu|ACustawienia|| Ustawienia programu |FileIcon
&Dostosuj|Ustawienia &ekranu|ACszataGraf|| Ustawienia ekranu  |FileDialogDetailedView
&Dostosuj|-
&Dostosuj|Dane i parametry &firmy|ACplatnik|| Dane i parametry firmy  |FileDialogDetailedView
&Dostosuj|&Wydziały firmy|ACwydzialy|| Działy, wydziały i komórki firmy |FileIcon
&Dostosuj|&Opcje i parametry ogólne|ACparametry|| Opcje i parametry ogólne |FileDialogDetailedView
&Dostosuj|&Składniki płacowe|ACskladniki|| Składniki płacowe |FileIcon
&Dostosuj|&Rozwijane listy wyboru|ACrozwijeneListy|| Rozwijane listy wyboru |FileIcon
&Dostosuj|-
&Dostosuj|Re&jestruj dokumenty własne|ACuserDok|| Rejestruj dokumenty własne |FileIcon
&Dostosuj|&Dokumenty formatowane  RTF|ACszablonyRtf|| Dokumenty formatowane  RTF |FileIcon
&Dostosuj|E&ksport dokumentów do pliku XML|AcDokEksport|| Eksport dokumentów do pliku XML |FileIcon
&Dostosuj|&Import dokumentów z pliku XML|AcDokImport|| Import dokumentów z pliku XML |FileIcon
&Dostosuj|O&pisy parametrów i ustawień|ACdokumTxt|| Opisy parametrów i ustawień |FileIcon
&Dostosuj|-
&Dostosuj|&Hasła i uprawnienia|AChaslaPrawa|| Hasła i uprawnienia |FileIcon
&Narzędzia|K&alendarz|ACkalendarz|| Kalendarz |ComputerIcon
&Narzędzia|&Kalkulator|ACkalkulator|| Kalkulator |ComputerIcon
&Narzędzia|Kalkulator &Odsetek|ACodsetki|| Kalkulator odsetek |FileIcon
&Narzędzia|&Blankiet przelewu|ACblankietP||Blankiet przelewu  - dowolny odbiorca |DriveNetIcon
&Narzędzia|&Notes zadań|ACnotesZadan|| Notes spraw i zadań do wykonania |FileDialogContentsView
&Narzędzia|&Edytor tekstu |ACtextEdytor|| Edytor tekstu formatowanego |FileDialogContentsView
&Narzędzia|&Zegarek|ACzegar|| Zegarek |FileIcon
&Narzędzia|-
&Narzędzia|Notatnik &tekstowy|ACnotepad|| Notatnik: plik tekstowy w edytorze programu |FileDialogContentsView
&Narzędzia|&Dokument roboczy RTF|ACwordpad|| Dokument roboczy w edytorze tekstu programu |FileIcon
&Narzędzia|-
&Narzędzia|&Reanimacja danych|ACreanimacja|| Reanimacja baz danych |FileIcon
&Narzędzia|Kontro&la eksportu danych|ACkontrolaEksp|| Kontrola wyeksportowanych danych|FileIcon
&Okna|&Uporządkuj|ACustawOkna|| Uporządkuj okna |TitleBarNormalButton
&Okna|&Minimalizuj|ACminimalizuj|| Minimalizuj |FileIcon
&Okna|-
&Okna|&Otwarte okna|ACopenOkna||Otwarte okna - lista |TitleBarNormalButton
Po&moc|&Tematy pomocy|ACpomocTematy|| Tematy pomocy |FileIcon
Po&moc|&Pomoc do tej planszy|ACpomoc|F1| Pomoc do tej planszy |DialogHelpButton
Po&moc|W&yślij e-mail do producenta|ACwyslijEmail|||FileIcon
Po&moc|&Strona domowa programu|ACwwwProgramu|||FileIcon
Po&moc|Spr&awdź czy są aktualizacje|ACwwwUpgrade|||FileIcon
Po&moc|Po&bierz ważne informacje|ACpobierzInfo|| Pobierz ważne informacje |FileIcon
Po&moc|-
Po&moc|&Wizytówka - O programie ...|ACwizytowka|||FileIcon)";

const char* const kPasekProgramu = "ACnowaLista ACkopiaListy ACnowyZestaw ACotworzKadry ACotworzArchKadr ACotworzListe ACotworzZestaw ACzamknijMiesiac ACusunListe ACusunZestaw ACbanki ACurzedy ACprzelewy ACkontakty1 ACplatnik ACskladniki ACparametry ACszataGraf ACkalendarz ACkalkulator ACnotesZadan ACtextEdytor ACnotepad ACblankietP ACopenOkna ACustawOkna ACmenuTak ACpomoc ACcloseFirma ACkoniec";

const std::map<QString, QStyle::StandardPixmap>& Ikony()
{
    using S = QStyle;
    static const std::map<QString, QStyle::StandardPixmap> ikony = {
        {"FileIcon", S::SP_FileIcon},
        {"DialogOpenButton", S::SP_DialogOpenButton},
        {"FileDialogNewFolder", S::SP_FileDialogNewFolder},
        {"TrashIcon", S::SP_TrashIcon},
        {"DialogCloseButton", S::SP_DialogCloseButton},
        {"DialogCancelButton", S::SP_DialogCancelButton},
        {"DialogHelpButton", S::SP_DialogHelpButton},
        {"TitleBarNormalButton", S::SP_TitleBarNormalButton},
        {"BrowserStop", S::SP_BrowserStop},
        {"FileDialogDetailedView", S::SP_FileDialogDetailedView},
        {"FileDialogListView", S::SP_FileDialogListView},
        {"FileDialogContentsView", S::SP_FileDialogContentsView},
        {"ArrowUp", S::SP_ArrowUp},
        {"DriveNetIcon", S::SP_DriveNetIcon},
        {"ComputerIcon", S::SP_ComputerIcon},
    };
    return ikony;
}

// The icon's name in the table above, or "?" when it is none of them.
QString NazwaIkony(const QAction* a, const QStyle* styl)
{
    const QImage obraz = a->icon().pixmap(16).toImage();
    for (const auto& [nazwa, ikona] : Ikony())
        if (styl->standardIcon(ikona).pixmap(16).toImage() == obraz)
            return nazwa;
    return QStringLiteral("?");
}

void Opisz(const QMenu* m, const QString& sciezka, const QStyle* styl, QStringList& linie)
{
    for (const QAction* a : m->actions()) {
        if (a->isSeparator())
            linie << sciezka + QStringLiteral("|-");
        else if (a->menu())
            Opisz(a->menu(), sciezka + u'/' + a->text(), styl, linie);
        else
            linie << QStringList{sciezka, a->text(), a->objectName(), a->shortcut().toString(), a->statusTip(),
                                 NazwaIkony(a, styl)}
                         .join(u'|');
    }
}

class MenuProgramu : public FolderPowloki {
protected:
    THakiCentrali haki;

    void SetUp() override
    {
        FolderPowloki::SetUp();
        haki = HakiCentrali();
        // What main() and the shell's entry install before the main window.
        ZainstalujBiblioteki();
        ZainstalujHakiPowloki(SciezkiTestu());
    }
    void TearDown() override
    {
        HakiCentrali() = haki;
        FolderPowloki::TearDown();
    }
};

} // namespace

TEST_F(MenuProgramu, TheMenusAndToolBarAreThoseOfTheProgramBeforeRowsWereRegistered)
{
    TCentrala c(nullptr, &FirmaTestu());
    QStringList linie;
    for (const QAction* a : c.menuBar()->actions())
        Opisz(a->menu(), a->text(), c.style(), linie);
    const QStringList oczekiwane = QString::fromUtf8(kMenuProgramu).split(u'\n');
    EXPECT_EQ(linie.size(), oczekiwane.size());
    for (int i = 0; i < std::min(linie.size(), oczekiwane.size()); ++i)
        EXPECT_EQ(linie[i], oczekiwane[i]) << "line " << i;
    QStringList pasek;
    for (const QAction* a : c.findChild<QToolBar*>(QStringLiteral("ToolBar"))->actions())
        pasek << a->objectName();
    EXPECT_EQ(pasek.join(u' '), QString::fromLatin1(kPasekProgramu));
    // The toolbar-only row.
    EXPECT_EQ(c.Akcja(QStringLiteral("ACmenuTak"))->text(), QStringLiteral("AC"));
    EXPECT_EQ(NazwaIkony(c.Akcja(QStringLiteral("ACmenuTak")), c.style()), QStringLiteral("ArrowUp"));
    // Every row of the program has its window: no row says the function is not there yet.
    EXPECT_EQ(WierszeMenu().size(), 61u);
    for (const TwierszMenu* w : WierszeMenu()) {
        const auto h = HakiCentrali().akcje.find(QString::fromLatin1(w->opis.nazwa));
        EXPECT_TRUE(h != HakiCentrali().akcje.end() && h->second) << w->opis.nazwa;
    }
}

namespace {

// Every modal window (and pop-up menu) that opens is noted and closed at
// once, so the actions that open one return; once Zamykaj() is called, so is
// every other window opened after it (some wait for their own close).
class ZamykaczModalnych {
public:
    QStringList zamkniete;

    // gotowe: whether the window may be closed yet (its frame checked).
    explicit ZamykaczModalnych(std::function<bool(QWidget*)> gotowe = {}) : Fgotowe(std::move(gotowe))
    {
        zegar.setInterval(15);
        QObject::connect(&zegar, &QTimer::timeout, [this] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
            QWidget* w = QApplication::activeModalWidget();
            if (!w && Fnowe)
                for (QWidget* o : QApplication::topLevelWidgets())
                    if (o->isVisible() && !Fznane.contains(o) && o->windowType() != Qt::ToolTip)
                        w = o;
            if (!w || (Fgotowe && !Fgotowe(w)))
                return;
            zamkniete << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" (") + w->windowTitle() + u')';
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        zegar.start();
    }
    // Only modal windows are closed again.
    void TylkoModalne() { Fnowe = false; }
    // The windows open now stay; any other is closed.
    void Zamykaj()
    {
        Fnowe = true;
        Fznane.clear();
        for (QWidget* o : QApplication::topLevelWidgets())
            if (o->isVisible())
                Fznane.insert(o);
    }

private:
    QTimer zegar;
    bool Fnowe = false;
    QSet<QWidget*> Fznane;
    std::function<bool(QWidget*)> Fgotowe;
};

// The screen as the clerk would see it: every window shown, at its place,
// with the assumed frame drawn around it.
void ObrazEkranu(const char* nazwa)
{
    QImage ekran(EkranMinimalny, QImage::Format_RGB32);
    ekran.fill(QColor(0, 96, 128));
    QPainter p(&ekran);
    QWidgetList okna = QApplication::topLevelWidgets();
    std::stable_sort(okna.begin(), okna.end(), [](QWidget* a, QWidget* b) { return a->isModal() < b->isModal(); });
    for (QWidget* w : okna) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        p.fillRect(QRect(w->pos(), w->size().grownBy(RamkaZalozona)), QColor(40, 40, 120));
        p.setPen(Qt::white);
        p.drawText(w->pos() + QPoint(6, RamkaZalozona.top() - 10), w->windowTitle());
        p.drawPixmap(w->pos() + QPoint(RamkaZalozona.left(), RamkaZalozona.top()), w->grab());
    }
    p.end();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(ekran.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa)));
}

// What a menu row runs besides its window: the program's end, the firm's
// close, mail and the browser, the help viewer (started below), minimizing.
// The notepad and the RTF work document open the program's own editor.
bool BezOkna(const QString& akcja)
{
    static const QStringList pomijane = {
        QStringLiteral("ACkoniec"),      QStringLiteral("ACcloseFirma"),  QStringLiteral("ACwyslijEmail"),
        QStringLiteral("ACwwwProgramu"), QStringLiteral("ACwwwUpgrade"),  QStringLiteral("ACpomocTematy"),
        QStringLiteral("ACpomoc"),       QStringLiteral("ACminimalizuj"),
    };
    return pomijane.contains(akcja);
}

// A caption as the clerk reads it, without its accelerator mark.
QString TekstWiersza(QString t)
{
    t.remove(u'&');
    return t;
}

void AkcjeMenu(const QMenu* m, QList<QAction*>& akcje)
{
    for (QAction* a : m->actions()) {
        if (a->menu())
            AkcjeMenu(a->menu(), akcje);
        else if (!a->isSeparator())
            akcje << a;
    }
}

QList<QAction*> AkcjeOkna(const QMainWindow* okno)
{
    QList<QAction*> akcje;
    if (okno->menuWidget())
        for (const QAction* a : static_cast<const QMenuBar*>(okno->menuWidget())->actions())
            if (a->menu())
                AkcjeMenu(a->menu(), akcje);
    return akcje;
}

class OknaMenu : public FirmaTestowa {
protected:
    THakiCentrali haki;
    std::optional<TfalszywaPomoc> pomoc{std::in_place}; // the help rows ask it, not a viewer started for them

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        haki = HakiCentrali();
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
        ZainstalujBiblioteki();
        ZainstalujHakiPowloki(SciezkiTestu());
        // The modules the main window makes at start.
        NowyModulBazy(FirmaTestu().Uzytkownik());
        ZalozModulSkladn();
        HakPrzegladarki = [](const QUrl&) { return true; };
    }
    void TearDown() override
    {
        std::vector<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            okna.emplace_back(w);
        for (const QPointer<QWidget>& w : okna)
            if (w && w->isVisible())
                w->close();
        QApplication::processEvents();
        HakPrzegladarki = nullptr;
        HakiCentrali() = haki;
        FirmaTestowa::TearDown();
    }
};

// The windows open now, held so that one gone while the walk waits (a note
// that closes itself after its time) is passed over, never touched.
std::vector<QPointer<QWidget>> OknaEkranu(const TCentrala& c)
{
    std::vector<QPointer<QWidget>> okna;
    for (QWidget* w : c.WydajSpisFormEkranu())
        okna.emplace_back(w);
    return okna;
}

// The help viewer, started by the request as the clerk makes it, shows its
// window at the X server: its frame, read from the server, lies on the screen.
// The viewer is asked to close and gone before the next start.
void PomocNaEkranieX(const char* jak, const std::function<void()>& popros, const QRect& ekran, QStringList& sprawdzone)
{
    SCOPED_TRACE(jak);
    const QString tytul = PowitaniePomocy();
    popros();
    QStringList okna;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(okna = OknaX(tytul)).isEmpty(); }, 10000)) << "the viewer showed no window";
    const quint32 id = okna.first().toUInt();
    const QRect ramka = CzekajNaRamkeX([id](bool* o) { return RamkaOknaX(id, o); }, ekran);
    EXPECT_TRUE(!ramka.isEmpty() && ekran.contains(ramka)) << "the help viewer's frame " << OpisRamkiX(RamkaOknaX(id));
    if (ekran.contains(ramka) && !ramka.isEmpty())
        sprawdzone << QStringLiteral("Lumidoc (%1)").arg(QLatin1String(jak));
    ZamknijPomoc();
    EXPECT_TRUE(QTest::qWaitFor([&] { return OknaX(tytul).isEmpty(); }, 10000)) << "the viewer closed";
}

} // namespace

// Every row of the main window's menus on a fresh firm, the boards they open
// left open so each next one cascades over them, then every row of those
// boards' own menus and of a payroll list's, at an X server of the smallest
// screen with a window manager (openbox): each window's frame, as the window
// manager drew it and read from the server, lies wholly on the screen (a
// window is closed only once checked), and no window the walk did not close
// itself is gone before it was framed. The text editor's rows open the
// program's editor each anew; a board's own editor, closed after a report
// filled the screen with it, opens again by its row. The HR archive is opened
// once more with every other board open; the help viewer is started by F1 and
// by "Pomoc" from the main window, and its own window and print preview are
// opened through its library.
TEST_F(OknaMenu, EveryWindowTheMenusOpenLiesWhollyOnTheSmallestScreen)
{
    if (!PodX()) {
        UruchomPodXvfb({.ekran = QStringLiteral("%1x%2x24").arg(EkranMinimalny.width()).arg(EkranMinimalny.height()),
                        .czasMs = 300000,
                        .menedzerOkien = true});
        return;
    }
    const QRect ekran(QPoint(0, 0), EkranMinimalny);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), ekran);
    TstrazRamekX straz(ekran);
    auto c = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
    // The firm is open: the start's choice of a firm, run when the window
    // manager first activates the main window, is not part of the walk.
    c->PIERWSZE_ACTIVATE = false;
    straz.krok = QStringLiteral("the main window");
    c->show();
    ZamykaczModalnych zamykacz([&straz](QWidget* w) { return straz.Gotowe(w); });
    int edytorow = 0; // the rows that opened the shared editor
    for (QAction* a : AkcjeOkna(c.get())) {
        if (a->objectName().isEmpty() || BezOkna(a->objectName()))
            continue;
        straz.krok = QStringLiteral("main window: ") + TekstWiersza(a->text());
        try {
            c->WykonajAkcje(a->objectName());
        } catch (const EPrzerwanie&) {
            // refused with a message, as on an empty firm
        } catch (const std::exception& e) {
            ADD_FAILURE() << a->objectName().toStdString() << ": " << e.what();
        }
        straz.SprawdzWszystkie();
        // Each of the editor's rows opens it anew.
        if (Tedytorek* e = EdytorPubliczny(); e && e->isVisible()) {
            ++edytorow;
            straz.Zamykane(e);
            e->close();
            QApplication::processEvents();
        }
    }
    EXPECT_EQ(edytorow, 3) << "the text editor, the notepad and the RTF work document";
    // A payroll list, as the clerk opens it from the list picker.
    const QString lista = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    straz.krok = QStringLiteral("the payroll list");
    c->OtworzPlansze(tpPlacowa, lista, Lista(lista, 2026 * 12 + 3));
    straz.SprawdzWszystkie();
    std::vector<QPointer<QMainWindow>> plansze;
    for (QWidget* w : c->WydajSpisFormEkranu())
        if (auto* p = qobject_cast<QMainWindow*>(w))
            plansze.emplace_back(p);
    EXPECT_GE(plansze.size(), 12u) << "the HR boards, the contacts and the registers stay open";

    // The HR archive once more, cascading below every other board.
    for (const QPointer<QWidget>& w : OknaEkranu(*c))
        if (w && w->windowTitle().contains(QLatin1String("Archiwum kadrowe")))
            w->close();
    QApplication::processEvents();
    const int przedArchiwum = static_cast<int>(c->WydajSpisFormEkranu().size());
    straz.krok = QStringLiteral("the HR archive below the other boards");
    c->WykonajAkcje(QStringLiteral("ACotworzArchKadr"));
    straz.SprawdzWszystkie();
    QWidget* archiwum = nullptr;
    for (QWidget* w : c->WydajSpisFormEkranu())
        if (w->windowTitle().contains(QLatin1String("Archiwum kadrowe")))
            archiwum = w;
    ASSERT_NE(archiwum, nullptr) << "the HR archive opened";
    EXPECT_GE(przedArchiwum, 10) << "the archive opens with the other boards open";
    RecordProperty("archiwum", OpisRamkiX(RamkaOknaX(archiwum)));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(s->grabWindow(0).save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/okna_menu_kaskada.png")));
    }
    plansze.clear();
    for (QWidget* w : c->WydajSpisFormEkranu())
        if (auto* p = qobject_cast<QMainWindow*>(w))
            plansze.emplace_back(p);

    int wykonane = 0;
    for (const QPointer<QMainWindow>& p : plansze) {
        if (!p)
            continue;
        // An action may build the board's menus anew.
        QList<QPointer<QAction>> akcje;
        for (QAction* a : AkcjeOkna(p))
            akcje << a;
        for (const QPointer<QAction>& a : akcje) {
            // A row that closed its board ends the board's walk.
            if (!p || !p->isVisible())
                break;
            if (!a)
                continue;
            const QString t = TekstWiersza(a->text());
            if (!a->isEnabled() || t.contains(QLatin1String("Zamknij")) || t.contains(QLatin1String("Koniec")) ||
                t.contains(QLatin1String("Kopia zapasowa"))) // closes the open boards
                continue;
            zamykacz.Zamykaj();
            straz.krok = p->windowTitle() + QStringLiteral(": ") + t;
            ++wykonane;
            try {
                a->trigger();
            } catch (const EPrzerwanie&) {
                // refused with a message, as on an empty firm
            } catch (const std::exception& e) {
                ADD_FAILURE() << p->windowTitle().toStdString() << ": " << a->objectName().toStdString() << " "
                              << t.toStdString() << ": " << e.what();
            }
            straz.SprawdzWszystkie();
        }
    }
    EXPECT_GT(wykonane, 150) << "the boards' rows were walked";
    EXPECT_FALSE(zamykacz.zamkniete.isEmpty());

    // A board's own editor shows every report filling the screen; closed, it
    // opens again by "Otwórz lokalny edytor tekstu" as a window of its own
    // size, wholly on the screen.
    zamykacz.TylkoModalne();
    QStringList lokalne; // the boards whose editor opened so
    for (const QPointer<QWidget>& w : OknaEkranu(*c)) {
        auto* p = qobject_cast<T_matkaPlansz*>(w.data());
        QAction* wiersz = p ? p->Akcja(QStringLiteral("AkcjaPokazeEytorek")) : nullptr;
        if (!wiersz)
            continue;
        SCOPED_TRACE(p->windowTitle().toStdString());
        EXPECT_EQ(TekstWiersza(wiersz->text()), QStringLiteral("Otwórz lokalny edytor tekstu"));
        straz.krok = p->windowTitle() + QStringLiteral(": a report on the screen");
        Tedytorek& e = p->LokalnyEdytor();
        const QSize zwykly = e.size();
        p->ListaRob = QStringList{QStringLiteral("Raport")};
        p->ListaDoEdytorka(false);
        p->PokazujDrukuj(true, false, QString(), 0, 0, false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return WidoczneX(&e) && RamkaOknaX(&e) == ekran; }, 5000))
            << "the report fills the screen: " << OpisRamkiX(RamkaOknaX(&e));
        straz.Zamykane(&e); // a poster over the report goes with it
        e.close();
        QApplication::processEvents();
        straz.krok = p->windowTitle() + QStringLiteral(": Otwórz lokalny edytor tekstu");
        wiersz->trigger();
        straz.SprawdzWszystkie();
        EXPECT_FALSE(e.isMaximized());
        EXPECT_EQ(e.size(), zwykly) << "the editor at its own size: " << e.width() << " x " << e.height();
        lokalne << QString::fromLatin1(p->metaObject()->className());
        straz.Zamykane(&e);
        e.close();
        QApplication::processEvents();
    }
    lokalne.sort();
    EXPECT_EQ(lokalne, (QStringList{QStringLiteral("TKADforma"), QStringLiteral("TKADforma"), QStringLiteral("TLISforma")}))
        << "the HR board's, the HR archive's and the list's own editors";

    // The HR archive at each of the cascade's first ten places: opened with
    // one more contacts board open each time, so it takes the next place.
    for (const QPointer<QWidget>& w : OknaEkranu(*c))
        if (w)
            w->close();
    QApplication::processEvents();
    ASSERT_TRUE(c->WydajSpisFormEkranu().isEmpty()) << "every board closed";
    QList<int> wysokosci;
    int nizej = 0; // asked so low that its frame there would end below the screen
    for (int k = 0; k < 10; ++k) {
        straz.krok = QStringLiteral("the HR archive in the cascade, place %1").arg(k + 1);
        c->WykonajAkcje(QStringLiteral("ACkontakty%1").arg(k));
        straz.SprawdzWszystkie();
        c->WykonajAkcje(QStringLiteral("ACotworzArchKadr"));
        straz.SprawdzWszystkie();
        for (const QPointer<QWidget>& w : OknaEkranu(*c))
            if (w && w->windowTitle().contains(QLatin1String("Archiwum kadrowe"))) {
                // Read once this process has heard where the window manager put it.
                EXPECT_TRUE(QTest::qWaitFor([w] { return w->geometry() == KlientOknaX(w); }, 2000))
                    << OpisRamkiX(w->geometry()) << " / " << OpisRamkiX(KlientOknaX(w));
                const QPoint zadana = PozycjaZadanaOkna(w);
                wysokosci << zadana.y();
                if (zadana.y() + w->frameGeometry().height() > ekran.height())
                    ++nizej;
                w->close();
            }
        QApplication::processEvents();
    }
    EXPECT_EQ(wysokosci.size(), 10) << "the archive opened ten times";
    EXPECT_GT(nizej, 0) << "the cascade asked for places low on the screen";
    for (const QPointer<QWidget>& w : OknaEkranu(*c))
        if (w)
            w->close();
    QApplication::processEvents();

    // The help viewer, a program of its own, from the main window: by F1 and
    // by "Pomoc" → "Tematy pomocy". Its lock file lies in a program folder of
    // this test's own: a viewer another program started elsewhere is not it.
    pomoc.reset();
    QTemporaryDir folderPomocy;
    ASSERT_TRUE(folderPomocy.isValid());
    const QByteArray folderPrzed = qgetenv("ZORVANT_DIR");
    qputenv("ZORVANT_DIR", QFile::encodeName(folderPomocy.path()));
    const auto przywroc = qScopeGuard([&folderPrzed] {
        if (folderPrzed.isEmpty())
            qunsetenv("ZORVANT_DIR");
        else
            qputenv("ZORVANT_DIR", folderPrzed);
    });
    QStringList pomocSprawdzona;
    PomocNaEkranieX("F1", [&] {
        // The main window holds the keyboard, as the window manager gives it.
        std::unique_ptr<QProcess> aktywuj(Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                   QString::number(c->winId())}, nullptr));
        aktywuj->waitForFinished(5000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return MaKlawiatureX(c.get()); }, 5000)) << "the main window has the keyboard";
        std::unique_ptr<QProcess> klawisz(Xdotool({QStringLiteral("key"), QStringLiteral("F1")}, nullptr));
        klawisz->waitForFinished(5000);
    }, ekran, pomocSprawdzona);
    PomocNaEkranieX("Pomoc", [&] {
        QAction* a = c->Akcja(QStringLiteral("ACpomocTematy"));
        ASSERT_NE(a, nullptr);
        a->trigger();
    }, ekran, pomocSprawdzona);
    EXPECT_EQ(pomocSprawdzona.size(), 2) << pomocSprawdzona.join(QStringLiteral("; ")).toStdString();

    // Its own windows, opened in this process through its library.
    {
        straz.krok = QStringLiteral("the help viewer's window");
        TQuorvexHelperXP okno(FolderZestawuPomocy(FolderProgramu), QLatin1String(NazwaSpisuPomocy));
        okno.show();
        okno.Laduj();
        okno.ObsluzTemat(280);
        straz.SprawdzWszystkie();
        okno.Przycisk(QStringLiteral("Drukuj"))->click();
        straz.SprawdzWszystkie();
    }

    RecordProperty("modalne", zamykacz.zamkniete.join(QStringLiteral("; ")).toStdString());
    RecordProperty("sprawdzone", static_cast<int>(straz.sprawdzone.size()));
    RecordProperty("niesprawdzone", straz.niesprawdzone.join(QStringLiteral("; ")).toStdString());
    // The windows the clerk found off the screen are among those checked.
    for (const char* tytul : {"(Przelew dla dowolnego odbiorcy)", "(Archiwum kadrowe", "TQuorvexHelperXP", "QPrintPreviewDialog",
                              "Tedytorek (Dokument_Roboczy", "Tedytorek (Kadry_Roboczy"})
        EXPECT_FALSE(straz.sprawdzone.filter(QLatin1String(tytul)).isEmpty()) << tytul;
    EXPECT_GT(straz.sprawdzone.size(), 150);
}

// The component editor opens beside its list window; with the list at the
// screen's bottom right it is kept on the screen, its frame too.
TEST_F(OknaMenu, TheComponentEditorBesideAListAtTheBottomRightStaysOnTheScreen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(0, 0), EkranMinimalny));
    QWidget lista;
    lista.setWindowTitle(QStringLiteral("Lista płac"));
    lista.resize(600, 300);
    lista.move(EkranMinimalny.width() - 620, EkranMinimalny.height() - 340);
    lista.show();
    TparamPlace param;
    param.Xstatus.RokListy = 2026;
    param.Xstatus.MscListy = 3;
    param.Xstatus.NazTabeli = QStringLiteral("Lista 03");
    TkatalogSkladnikow katalog;
    TopisSkladnika typ;
    typ.SKsymbol = QStringLiteral("PREM");
    typ.SKnazwa = QStringLiteral("Premia");
    typ.SKczytaj = QStringLiteral("W");
    typ.SKdialog = QStringLiteral("Kwota;");
    typ.SKmetoda = me_KwotaKlw;
    katalog.Opisy.push_back(typ);
    TskladnikPlacy sp;
    sp.SKopis = typ;
    EdytujSkladnik(&lista, param, param, katalog, 1, sp, [](int, const TskladnikPlacy&) {});
    std::unique_ptr<TLisEdySkladn> e(TLisEdySkladn::Otwarty());
    ASSERT_NE(e, nullptr);
    const QRect ramka(e->pos(), e->size().grownBy(RamkaZalozona));
    EXPECT_TRUE(QRect(QPoint(0, 0), EkranMinimalny).contains(ramka)) << ramka.x() << "," << ramka.y() << " "
                                                                     << ramka.width() << " x " << ramka.height();
    ObrazEkranu("okna_menu_edytor_skladnika.png");
}

