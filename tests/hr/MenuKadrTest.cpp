// The HR board's menu bar and tool bar as a new user finds them after
// "Otwórz kadry", and the frame the HR reports run in.
#include "KadryTestowe.h"

#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "hr/AkcjeKadr.h"
#include "hr/InstalatorKadr.h"
#include "hr/KADforma.h"
#include "hr/PlanKalendarzy.h"
#include "hr/RejestrCzasu.h"
#include "shell/Centrala.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>

namespace {

using Tmenu = std::vector<std::pair<QString, QStringList>>;

// Fixture whose static helpers read the board's menu bar and tool bar as caption lists and answer
// modal windows; the firm, the administrator and the HR library come from KadryTestowe.
class MenuKadr : public KadryTestowe {
protected:

    // The board the main window's menu entry opens.
    static TKADforma* Otworz(TCentrala& c, const char* akcja, const QString& tytul)
    {
        // The main window's action is looked up by name, and its caption is checked too, so a
        // renamed entry fails even if the board still opens.
        QAction* a = c.Akcja(QString::fromLatin1(akcja));
        // EXPECT with an early return, since gtest's ASSERT macros only work in functions
        // returning void; the caller asserts on the null result instead.
        EXPECT_NE(a, nullptr);
        if (!a)
            return nullptr;
        EXPECT_EQ(a->text(), tytul);
        // Triggering runs the entry as a click would; the first TKADforma among the main window's
        // screen forms is taken as the board it opened.
        a->trigger();
        for (QWidget* w : c.WydajSpisFormEkranu())
            if (auto* p = qobject_cast<TKADforma*>(w))
                return p;
        return nullptr;
    }
    // The menus as the user reads them: captions, "-" for a line.
    static Tmenu Menu(const QMenuBar* pasek)
    {
        // One pair per menu-bar title, in display order, holding each item's caption or "-" for a
        // separator, so a moved line or reordered item changes the comparison.
        Tmenu m;
        for (const QAction* tytul : pasek->actions()) {
            QStringList pozycje;
            for (const QAction* a : tytul->menu()->actions())
                pozycje << (a->isSeparator() ? QStringLiteral("-") : a->text());
            m.emplace_back(tytul->text(), pozycje);
        }
        return m;
    }
    static QStringList Pasek(const TKADforma& p)
    {
        QStringList l;
        // findChild returns the first QToolBar below the board; with none the list stays empty and
        // the caller's comparison fails instead of crashing.
        const auto* pasek = p.findChild<QToolBar*>();
        if (pasek)
            for (const QAction* a : pasek->actions())
                l << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return l;
    }
    // Acts on the modal window of type T once it is up, then closes it.
    template <class T>
    static void GdyOkno(QObject* rodzic, std::function<void(T*)> zrob)
    {
        // The timer belongs to rodzic, so it dies with it if no window of type T ever comes; it
        // polls because the action's modal exec blocks the caller until the window closes.
        auto* zegar = new QTimer(rodzic);
        QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, zrob] {
            auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget());
            // No modal window yet, or one of another type: keep polling every 20 ms.
            if (!okno)
                return;
            // Stopped before zrob runs so a slow callback cannot fire twice; deleteLater because
            // the timer is still inside its own timeout.
            zegar->stop();
            zegar->deleteLater();
            zrob(okno);
            // Rejecting ends the modal loop, which lets the blocked trigger() return to the test.
            static_cast<QDialog*>(okno)->reject();
        });
        zegar->start(20);
    }
    // Captions must match exactly, '&' marks and spaces included; null if the menu or item is
    // missing.
    static QAction* Pozycja(const QMenuBar* pasek, const QString& menu, const QString& pozycja)
    {
        for (const QAction* tytul : pasek->actions())
            if (tytul->text() == menu)
                for (QAction* a : tytul->menu()->actions())
                    if (a->text() == pozycja)
                        return a;
        return nullptr;
    }
};

// Expected layout written verbatim, with its double and trailing spaces, so any change to a
// caption or its order fails; the document-date item is rewritten by ZdataDokumentow before
// comparing.
const Tmenu kMenuKadr = {
    {"&Plik",
     {"&Zapisz zmiany", "&Drukuj planszę", "-", "&Import danych z pliku CSV", "&Eksport danych do pliku XML", "-",
      "K&opia zapasowa kadr", "-", "&Koniec"}},
    {"&Osoba",
     {"&Dodaj nazwisko", "&Popraw nazwisko", "&Usuń  nazwisko i dane", "-", "&Kopiuj osobę do schowka",
      "&Wklej osobę ze schowka", " Wk&lej komplet pól ze schowka", "-", "K&opiuj grupę osób do schowka",
      "Wkl&ej grupę osób ze schowka", "-", " P&rzesuń grupę  do / z  archiwum ", "-", "U&suń grupę osób"}},
    {"&Edycja",
     {"&Tryb zapisu ( tak / nie )", "-", "&Prześlij pole każdemu", "&Wyczyść pole każdemu ", "&Zamień pole każdemu ",
      "-", "Wz&orce kalendarzy czasu pracy", "&Kalendarze pracy dla grupy osób", "K&alendarz pracy osoby",
      "&Rejestr czasu pracy i absencji", "-", "Akt&ualizacja wymiaru urlopu", "&Import wzorców wypłat z listy płac",
      "-", "W&staw z kalkulatora i inne"}},
    {"&Szukaj",
     {"&Przeszukaj pola danych ", "Znajdź &następne pole", "&Zadane warunki filtracji", "&Filtruj - ukryj pozostałych",
      "&Odwróć warunki filtra", "&Bez filtra - komplet osób", "F&iltruj wg pola: \"Pole dla Filtra\"",
      "W&yczyść  \"Pole dla Filtra\"  każdemu", "Zaznacz  \"Po&le dla Filtra\"  każdemu", "-",
      "Zn&ajdź upływające terminy dla dat", "Zna&jdź osoby bez kalendarza pracy"}},
    {"&Dokument",
     {"D&rukuj / eksportuj  dane osób", "Dokumenty &systemowe", "Dokumenty &użytkownika",
      "Do&kumenty zgłoszeniowe ZUS ", "Wykaz umów o dz&ieło - ZUS RUD", "Eksp&ort dokumentów PPK", "-",
      "&Miesięczna ewidencja czasu pracy", "K&artoteka czasu pracy", "Suma wy&branej pozycji CP",
      "&Podsumowanie czasu pracy", "&Wydruk rejestru czasu pracy", "&Zestawienie wykorzystanych urlopów",
      "W&ykaz dni niezdolności do pracy", "-", "&Drukuj etykiety adresowe", "&Nadruk kopert - eksport adresów", "-",
      "Otwórz lokalny &edytor tekstu"}},
    {"&Ustawienia",
     {"&Odśwież ustawienia w sieci", "-", "Działy, wydziały &firmy", "&Numery umów  ", "&Własne nazwy pól i inne",
      "&Rozwijane listy wyboru", "-", "&Drukarka ...", "O&pcje druku ...", "D&ata na dokumentach"}},
    {"Po&moc",
     {"&Tematy pomocy", "&Pomoc do tej planszy", "&Informacja o bazie", "Wyślij e-mail do producenta",
      "Strona domowa programu", "Sprawdź czy są aktualizacje", "Pobierz ważne informacje",
      "&Wizytówka - O programie ..."}},
};

// The document-date item shows the date the documents get.
Tmenu ZdataDokumentow(Tmenu m)
{
    // m is a copy, so kMenuKadr is untouched; e.g. a date D turns "D&ata na dokumentach" into
    // "Data dla dokumentów: D".
    for (auto& [tytul, pozycje] : m)
        for (QString& p : pozycje)
            if (p == QStringLiteral("D&ata na dokumentach"))
                p = QStringLiteral("Data dla dokumentów: ") + FirmaTestu().Instalacja().DataDokumentow();
    return m;
}

} // namespace

TEST_F(MenuKadr, TheBoardOpenedFromTheMainWindowHasEveryHrActionInItsMenusAndItsToolBar)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    // Opens the board through the main window's "Otwórz &kadry" entry, checking that caption on
    // the way.
    TKADforma* p = Otworz(c, "ACotworzKadry", QStringLiteral("Otwórz &kadry"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Menu(p->menuBar()), ZdataDokumentow(kMenuKadr));
    EXPECT_EQ(Pasek(*p), (QStringList{"Pierwsze nazwisko", "Poprzednie nazwisko", "Następne nazwisko",
                                      "Ostatnie nazwisko", "&Zatwierdź", "&Anuluj", "&Odśwież widok", "-",
                                      "K&opia zapasowa kadr", "-", "&Tryb zapisu ( tak / nie )",
                                      "&Kopiuj osobę do schowka", "&Przeszukaj pola danych ",
                                      "&Filtruj - ukryj pozostałych", "-", "K&alendarz pracy osoby",
                                      "&Rejestr czasu pracy i absencji", "Suma wy&branej pozycji CP",
                                      "D&rukuj / eksportuj  dane osób", "Dokumenty &systemowe",
                                      "Dokumenty &użytkownika", "-", "&Koniec"}));
    // Every HR action but the card's own component button is in a menu.
    QSet<const QAction*> wMenu;
    for (const QAction* t : p->menuBar()->actions())
        for (const QAction* a : t->menu()->actions())
            wMenu.insert(a);
    // The check runs both ways: every listed action must be in some menu, and AkcjaKadrySkladniki
    // must be in none; an action not found gives a pointer no menu holds, so it fails too.
    for (const TopisAkcji& o : TabelaAkcjiKadr())
        EXPECT_EQ(wMenu.contains(p->Akcje_Kadry->Akcja(QString::fromLatin1(o.nazwa))),
                  QByteArrayView(o.nazwa) != "AkcjaKadrySkladniki")
            << o.nazwa;
    EXPECT_EQ(p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryDokSyst"))->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryDokWlasne"))->shortcut(), QKeySequence("Ctrl+U"));

    // The state of a row or of the write mode only enables: the menus stay the ones built.
    const QList<QAction*> przed = p->menuBar()->actions();
    // Switching write mode twice returns it to its starting state; with UstawAkcje after, the bar
    // is compared by QAction pointers, so rebuilt menus would fail even with equal captions.
    p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
    p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
    p->UstawAkcje();
    EXPECT_EQ(p->menuBar()->actions(), przed);
    EXPECT_EQ(Menu(p->menuBar()), ZdataDokumentow(kMenuKadr));

    // The board with its "Edycja" menu open.
    p->resize(900, 600);
    // Index 2 is "&Edycja" in the built order.
    QMenu* edycja = p->menuBar()->actions().at(2)->menu();
    p->show();
    // The popup is placed at the bottom-left of the title's rectangle, mapped to screen
    // coordinates, where a click would open it.
    edycja->popup(p->mapToGlobal(p->menuBar()->actionGeometry(p->menuBar()->actions().at(2)).bottomLeft()));
    ASSERT_TRUE(Doczekaj([edycja] { return edycja->isVisible(); }));
    // The popup is its own window, so the board's grab lacks it; it is painted onto the image at
    // its position relative to the board.
    QPixmap obraz = p->grab();
    {
        // Scoped so the painter is finished before the image is saved.
        QPainter malarz(&obraz);
        malarz.drawPixmap(p->mapFromGlobal(edycja->pos()), edycja->grab());
    }
    edycja->hide();
    // Creates the output folder under the build folder, without which save would fail.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(obraz.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_menu.png")));
}

TEST_F(MenuKadr, TheArchiveShowsNoHiddenActionNorAnEmptyMenuOrADoubledLine)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c, "ACotworzArchKadr", QStringLiteral("Otwórz &archiwum kadrowe"));
    ASSERT_NE(p, nullptr);
    // The archive entry must give a board flagged as the archive, not an ordinary HR board.
    ASSERT_TRUE(p->ToPlanszaArchiwum);
    const Tmenu m = Menu(p->menuBar());
    // Menus may shrink but none may vanish: the archive keeps all seven titles.
    ASSERT_EQ(m.size(), kMenuKadr.size());
    for (const QAction* t : p->menuBar()->actions()) {
        SCOPED_TRACE(t->text().toStdString());
        const QList<QAction*> pozycje = t->menu()->actions();
        ASSERT_FALSE(pozycje.isEmpty());
        EXPECT_FALSE(pozycje.front()->isSeparator());
        EXPECT_FALSE(pozycje.back()->isSeparator());
        // Hiding actions must not leave two separators in a row; with the first and last checks,
        // no menu starts or ends with a line.
        for (qsizetype i = 1; i < pozycje.size(); ++i)
            EXPECT_FALSE(pozycje[i - 1]->isSeparator() && pozycje[i]->isSeparator()) << i;
        for (const QAction* a : pozycje)
            EXPECT_TRUE(a->isSeparator() || a->isVisible()) << a->text().toStdString();
    }
    // m[2] is "&Edycja" and m[5] is "&Ustawienia"; only these lists are pinned exactly.
    EXPECT_EQ(m[2].second, (QStringList{"&Tryb zapisu ( tak / nie )", "-", "K&alendarz pracy osoby",
                                        "&Rejestr czasu pracy i absencji", "-", "W&staw z kalkulatora i inne"}));
    EXPECT_EQ(m[5].second, (QStringList{"&Odśwież ustawienia w sieci", "-", "&Drukarka ...", "O&pcje druku ...",
                                        QStringLiteral("Data dla dokumentów: ") + FirmaTestu().Instalacja().DataDokumentow()}));
    const QStringList pasek = Pasek(*p);
    EXPECT_FALSE(pasek.contains(QStringLiteral("K&opia zapasowa kadr")));
    EXPECT_FALSE(pasek.contains(QStringLiteral("Dokumenty &systemowe")));
    // The tool bar likewise gets no doubled separator once the hidden buttons are gone.
    for (qsizetype i = 1; i < pasek.size(); ++i)
        EXPECT_FALSE(pasek[i - 1] == u"-" && pasek[i] == u"-") << i;
}

TEST_F(MenuKadr, TheEditMenuOpensTheRegisterAndThePersonsPlanner)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c, "ACotworzKadry", QStringLiteral("Otwórz &kadry"));
    ASSERT_NE(p, nullptr);
    // The planner writes: the user turns the write mode on first.
    QAction* zapis = Pozycja(p->menuBar(), QStringLiteral("&Edycja"), QStringLiteral("&Tryb zapisu ( tak / nie )"));
    ASSERT_NE(zapis, nullptr);
    // The item toggles, so it is triggered only when the mode is off; triggering it when on would
    // switch writing off.
    if (!p->AktualnieZapis)
        zapis->trigger();
    ASSERT_TRUE(p->AktualnieZapis);

    QAction* rejestr =
        Pozycja(p->menuBar(), QStringLiteral("&Edycja"), QStringLiteral("&Rejestr czasu pracy i absencji"));
    ASSERT_NE(rejestr, nullptr);
    QString osoba;
    // The watcher is installed before the trigger, because trigger blocks in the register window
    // until the watcher rejects it.
    GdyOkno<TCPrejEdyc>(p, [&osoba](TCPrejEdyc* okno) { osoba = okno->Fgodnosc.nazwisko; });
    rejestr->trigger();
    // The last text recorded by Skrypt() goes into the failure message, showing what the board
    // said instead of opening the window.
    EXPECT_EQ(osoba, QStringLiteral("Kowalski")) << Skrypt().OstatniTekst().toStdString();

    QAction* plan = Pozycja(p->menuBar(), QStringLiteral("&Edycja"), QStringLiteral("K&alendarz pracy osoby"));
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->isEnabled());
    // Starts at -1 so a window that never opens cannot pass the page check.
    int strona = -1;
    osoba.clear();
    GdyOkno<TCPedycja>(p, [&](TCPedycja* okno) {
        strona = okno->StronyPlanu->currentIndex();
        osoba = okno->Fgodnosc.nazwisko;
        okno->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_menu_kalendarz_osoby.png"));
    });
    // The folder must exist before trigger, since the image is saved inside the callback while the
    // window is up.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    plan->trigger();
    EXPECT_EQ(strona, static_cast<int>(TstronaPlanu::Osoba)) << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(osoba, QStringLiteral("Kowalski"));
}

TEST_F(MenuKadr, APrintFrameHoldsThePrintingStateWhileTheReportRunsAndLeavesItWhateverHappens)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c, "ACotworzKadry", QStringLiteral("Otwórz &kadry"));
    ASSERT_NE(p, nullptr);
    // The frame's state as the pair (printing, board enabled); idle is (false, true).
    const auto stan = [p] { return std::pair(p->TrwaDrukowanie, p->isEnabled()); };
    QAction* dokSyst = p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryDokSyst"));

    // A report that fails: the board comes back and nothing is shown.
    std::pair<bool, bool> wTrakcie{};
    bool akcjaWlaczona = true;
    // The frame lets the report's exception through, and the state must be restored afterwards
    // even on that path.
    EXPECT_THROW(p->RamkaDruku([&]() -> TKADforma::TpokazRaportu {
        wTrakcie = stan();
        akcjaWlaczona = dokSyst->isEnabled();
        throw EMojeBledy(QStringLiteral("Błąd raportu"));
    }),
                 EMojeBledy);
    EXPECT_EQ(wTrakcie, std::pair(true, false));
    EXPECT_FALSE(akcjaWlaczona); // the report actions are off while one runs
    EXPECT_EQ(stan(), std::pair(false, true));
    EXPECT_TRUE(dokSyst->isEnabled());
    // Edytorek may never have been made, so null counts as nothing shown.
    EXPECT_TRUE(!p->Edytorek || !p->Edytorek->isVisible());

    // A report that asks for the screen: its text is shown after the state is left.
    p->RamkaDruku([&] {
        p->ListaRob = {QStringLiteral("Zestawienie próbne")};
        p->ListaDoEdytorka(false);
        return TKADforma::TpokazRaportu::NaEkran;
    });
    EXPECT_EQ(stan(), std::pair(false, true));
    ASSERT_NE(p->Edytorek, nullptr);
    EXPECT_TRUE(Doczekaj([p] { return p->Edytorek->isVisible(); }));
    EXPECT_TRUE(p->Edytorek->Redyt->toPlainText().contains(QStringLiteral("Zestawienie próbne")));

    // The editor showing a document: the user keeps it and the report never runs.
    Skrypt().odpowiedzi = {mrAnuluj};
    bool uruchomiony = false;
    EXPECT_THROW(p->RamkaDruku([&] {
        uruchomiony = true;
        return TKADforma::TpokazRaportu::Nic;
    }),
                 EPrzerwanie);
    EXPECT_FALSE(uruchomiony);
    EXPECT_EQ(stan(), std::pair(false, true));
    EXPECT_TRUE(p->Edytorek->isVisible());
}
