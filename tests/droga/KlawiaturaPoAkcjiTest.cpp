// A board's action at a real X server under a window manager (openbox), with
// another board open beneath it: the messages of the action stand over the
// board that started it, and once they, its options dialogs, its wait window
// and its report are gone, that board holds the keyboard again.
#include "../database/FirmaTestowa.h"
#include "PodX.h"

#include "database/WierszWyplaty.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/Plakaty.h"
#include "hr/KADforma.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/DialogiWstawiania.h"
#include "payroll_lists/LISforma.h"
#include "program/Instalatory.h"
#include "shell/Centrala.h"
#include "shell/HakiPowloki.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

std::string OpisOkna(const QWidget* w)
{
    if (!w)
        return "none";
    return QString(QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + w->windowTitle() + u'"')
        .toStdString();
}

std::string OpisKlawiatury()
{
    const QWindow* f = QGuiApplication::focusWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == f)
            return OpisOkna(w);
    return f ? f->title().toStdString() : std::string("none");
}

// The window that has held the keyboard for a while, no box or menu open:
// the window manager's word after a window closed, not a passing step.
class TklawiaturaUstalona {
public:
    QWidget* Okno(int ms = 500)
    {
        QWindow* f = QGuiApplication::focusWindow();
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || !f) {
            Fod.invalidate();
            return nullptr;
        }
        if (f != Fokno || !Fod.isValid()) {
            Fokno = f;
            Fod.start();
            return nullptr;
        }
        if (Fod.elapsed() < ms)
            return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == f)
                return w;
        return nullptr;
    }

private:
    QPointer<QWindow> Fokno;
    QElapsedTimer Fod;
};

// The window whose menu bar the open menu drops from.
QWidget* OknoRozwinietegoMenu(const QMenu* m)
{
    for (QObject* o : m->menuAction()->associatedObjects())
        if (auto* pasek = qobject_cast<QWidget*>(o))
            return pasek->window();
    return nullptr;
}

class KlawiaturaPoAkcji : public FirmaZParametrami {
protected:
    THakiCentrali haki;
    std::unique_ptr<TCentrala> centrala;
    QPointer<TKADforma> kadry;
    QPointer<TLISforma> lista;

    void SetUp() override
    {
        FirmaZParametrami::SetUp();
        haki = HakiCentrali();
        ZainstalujBiblioteki();
        ZainstalujHakiPowloki(SciezkiTestu());
        NowyModulBazy(FirmaTestu().Uzytkownik());
        ZalozModulSkladn();
    }
    void TearDown() override
    {
        UstawUslugeKomunikatow(&Skrypt());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<QDialog*>(w) || qobject_cast<Tedytorek*>(w)))
                w->close();
        for (QPointer<T_matkaPlansz> p : {QPointer<T_matkaPlansz>(lista), QPointer<T_matkaPlansz>(kadry)}) {
            if (!p)
                continue;
            if (p->TrwaEdycja())
                p->exDaneSet->Anuluj();
            delete p.data();
        }
        centrala.reset();
        QApplication::processEvents();
        HakiCentrali() = haki;
        FirmaZParametrami::TearDown();
    }

    // A March 2026 list of three persons whom HR gives no fund dates, the HR
    // board maximized, the list maximized over it and holding the keyboard.
    void OtworzPlansze()
    {
        const QString nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        const int idListy = Lista(nazwa, 2026 * 12 + 3);
        for (const char* n : {"Adamski", "Borowski", "Cieślak"}) {
            TrekordPlac R;
            R.Czysc();
            R.NazwaListy = nazwa;
            R.TypPlacy = tp_Pensja;
            R.WarPlacyStaw = 5000;
            R.Godnosc.IDosoby = Osoba(QString::fromUtf8(n), QStringLiteral("Jan"));
            DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
        }
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        centrala->PIERWSZE_ACTIVATE = false;
        centrala->show();
        centrala->StartPlanszy(tpKadrowa, QString(), 0);
        centrala->StartPlanszy(tpPlacowa, nazwa, idListy);
        for (QWidget* w : centrala->WydajSpisFormEkranu()) {
            if (auto* k = qobject_cast<TKADforma*>(w))
                kadry = k;
            if (auto* l = qobject_cast<TLISforma*>(w))
                lista = l;
        }
        ASSERT_TRUE(kadry && lista);
        kadry->showMaximized();
        ASSERT_TRUE(Doczekaj([&] { return WidoczneX(kadry) && kadry->isMaximized(); }, 10000));
        lista->showMaximized();
        ASSERT_TRUE(Doczekaj([&] { return WidoczneX(lista) && lista->isMaximized(); }, 10000));
        std::unique_ptr<QProcess> aktywuj(
            Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(lista->winId())}, nullptr));
        aktywuj->waitForFinished(5000);
        ASSERT_TRUE(Doczekaj([&] { return MaKlawiatureX(lista); }, 10000)) << OpisKlawiatury();
        ASSERT_GT(PietroOknaX(lista), PietroOknaX(kadry)) << "the list stands over the HR board";
    }

    // The program's box holding the keyboard, one not seen before.
    QMessageBox* NowePudlo() const
    {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return b && b != ostatniePudlo && WidoczneX(b) && MaKlawiatureX(b) ? b : nullptr;
    }
    // The box stands over its owner: its parent, the window the window manager
    // is told it belongs to, and above it in the server's stacking order.
    void SprawdzNad(QMessageBox* b, const QWidget* wlasciciel, const char* plik)
    {
        SCOPED_TRACE(b->text().left(60).toStdString());
        ostatniePudlo = b;
        ++pudla;
        teksty << b->text();
        EXPECT_EQ(b->parentWidget() ? b->parentWidget()->window() : nullptr, wlasciciel)
            << "its parent " << OpisOkna(b->parentWidget() ? b->parentWidget()->window() : nullptr);
        EXPECT_EQ(PrzejscioweDlaX(b), static_cast<quint32>(wlasciciel->winId()))
            << "its owner at the X server: the list " << lista->winId() << ", the HR board " << kadry->winId();
        const bool ustawione = QTest::qWaitFor([&] { return PietroOknaX(b) > PietroOknaX(wlasciciel); }, 1000);
        EXPECT_TRUE(ustawione) << "the box stands over " << OpisOkna(wlasciciel) << ": " << PietroOknaX(b) << " / "
                               << PietroOknaX(wlasciciel);
        if (plik) {
            EXPECT_TRUE(ObrazX({lista, b}, QString::fromLatin1(plik)));
        }
    }
    // The list holds the keyboard again, once the window manager has settled.
    void SprawdzKlawiature(QWidget* w, const char* po)
    {
        EXPECT_EQ(w, lista.data()) << "after " << po << " the keyboard is with " << OpisOkna(w);
    }
    // Alt+E opened the list's "Edycja", not the HR board's.
    void SprawdzMenu(QMenu* m, const char* po)
    {
        EXPECT_EQ(OknoRozwinietegoMenu(m), lista.data()) << "after " << po << " Alt+E opened the menu of " << OpisOkna(OknoRozwinietegoMenu(m));
    }
    // The click on the row of the open menu, when it is the list's; else the menu goes.
    QStringList WierszMenu(const char* akcja) const
    {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* a = m && OknoRozwinietegoMenu(m) == lista ? AkcjaListy(*lista, QString::fromLatin1(akcja)) : nullptr;
        if (!a || !m->actions().contains(a))
            return {QStringLiteral("key"), QStringLiteral("Escape")};
        return KlikX(m, m->actionGeometry(a).center());
    }

    QPointer<QMessageBox> ostatniePudlo;
    int pudla = 0;
    QStringList teksty;
};

QStringList Klawisz(const char* k) { return {QStringLiteral("key"), QString::fromLatin1(k)}; }

} // namespace

// The HR board maximized, the list maximized over it, every processor busy.
// From the list's "Edycja" (Alt+E, the row clicked) the clerk puts the
// typical set into every payment ("Czy na pewno ..." confirmed), reads whom
// it left without the funds, then takes the pay and the schedule's days for
// everyone ("Czy wstawić ..." confirmed) and closes the report (Alt+X). The
// window manager lags behind the closing of each question and its dialog, as
// a busy one does: it hears of both at once, and by its own rule hands the
// keyboard to the HR board. Every box stands over the window that asked (the
// list, or the action's dialog over it), the set's wait window over the list,
// and after the set's message and after the report the list holds the
// keyboard: Alt+E opens the list's "Edycja", not the HR board's.
TEST_F(KlawiaturaPoAkcji, UnderOpenboxTheListsMessagesStandOverItAndItKeepsTheKeyboard)
{
    if (!PodX()) {
        TopcjePodX opcje;
        opcje.ekran = QStringLiteral("1366x768x24");
        opcje.menedzerOkien = true;
        opcje.czasMs = 150000;
        UruchomPodXvfb(opcje);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(OtworzPlansze());
    ZainstalujOknaKomunikatow();
    TklawiaturaUstalona klawiatura;
    QPointer<TLisWstawStale> zestaw;
    QPointer<TLisWstawNowe> aktualne;
    QPointer<Tedytorek> raport;
    std::optional<TmenedzerWstrzymany> wstrzymany;
    const auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    const auto raportZklawiatura = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<Tedytorek*>(w); e && WidoczneX(e) && MaKlawiatureX(e))
                raport = e;
        return raport && !AktualnyPlakat;
    };

    std::vector<TkrokX> kroki = {
        {"Alt+E on the list", [&] { return MaKlawiatureX(lista); }, [] { return Klawisz("alt+e"); }},
        {"\"Wstaw do listy typowe stałe ...\" clicked", [&] { return menu() != nullptr; },
         [&] { return WierszMenu("AkcjaWstawTypowe"); }, [&] { SprawdzMenu(menu(), "the start"); }},
        {"the set's dialog: set 1 for every person", [&] {
             zestaw = qobject_cast<TLisWstawStale*>(QApplication::activeModalWidget());
             return zestaw && MaKlawiatureX(zestaw);
         },
         [&] { return KlikX(zestaw->Bzestaw[1]); }, [&] { zestaw->CHwszyscy->setChecked(true); }},
        {"\"Czy na pewno ...\" confirmed by OK", [&] { return NowePudlo() != nullptr; },
         [] { return Klawisz("space"); },
         [&] {
             SprawdzNad(NowePudlo(), zestaw, nullptr);
             for (QAbstractButton* p : ostatniePudlo->buttons())
                 if (p->text() == QLatin1String("OK"))
                     p->setFocus();
             wstrzymany.emplace();
             EXPECT_TRUE(wstrzymany->Wstrzymany());
         }},
        {"the set's dialog gone", [&] { return !zestaw || !zestaw->isVisible(); }, {}, [&] { wstrzymany.reset(); }},
        {"the persons left without the funds, read", [&] { return NowePudlo() != nullptr; },
         [] { return Klawisz("Return"); },
         [&] { SprawdzNad(NowePudlo(), lista, "klawiatura_typowe_nad_lista.png"); }},
        {"the keyboard after the typical set", [&] { return klawiatura.Okno() != nullptr; },
         [] { return Klawisz("alt+e"); },
         [&] {
             SprawdzKlawiature(klawiatura.Okno(), "the typical set");
             EXPECT_EQ(PrzejscioweDlaX(lista->DlgCzekaj), static_cast<quint32>(lista->winId()))
                 << "the set's wait window stands over the list";
         }},
        {"\"Pobierz i wstaw aktualne dane ...\" clicked", [&] { return menu() != nullptr; },
         [&] { return WierszMenu("AkcjaWstawAktual"); }, [&] { SprawdzMenu(menu(), "the typical set"); }},
        {"the current data's dialog: every person, the pay and the schedule's days", [&] {
             aktualne = qobject_cast<TLisWstawNowe*>(QApplication::activeModalWidget());
             return aktualne && MaKlawiatureX(aktualne);
         },
         [&] { return KlikX(aktualne->Bok); },
         [&] {
             aktualne->RBwszystkie->setChecked(true);
             for (int i = 0; i < 8; ++i)
                 aktualne->CHflagi[i]->setChecked(i <= 1);
             aktualne->CHschemat->setChecked(false);
         }},
        {"\"Czy wstawić wybrane elementy ...\" confirmed", [&] { return NowePudlo() != nullptr; },
         [] { return Klawisz("Return"); },
         [&] {
             SprawdzNad(NowePudlo(), aktualne, nullptr);
             wstrzymany.emplace();
         }},
        {"the current data's dialog gone", [&] { return !aktualne || !aktualne->isVisible(); }, {},
         [&] { wstrzymany.reset(); }},
        {"the report's note closed", [&] {
             return (AktualnyPlakat && MaKlawiatureX(AktualnyPlakat)) || raportZklawiatura();
         },
         [] { return AktualnyPlakat ? Klawisz("Escape") : QStringList{QStringLiteral("sleep"), QStringLiteral("0.1")}; }},
        {"the report closed by Alt+X", raportZklawiatura, [] { return Klawisz("alt+x"); },
         [&] {
             teksty << raport->Redyt->toPlainText();
             EXPECT_TRUE(ObrazX({lista, raport}, QStringLiteral("klawiatura_raport_aktualnych.png")));
         }},
        {"the keyboard after the current data", [&] { return klawiatura.Okno() != nullptr; },
         [] { return Klawisz("alt+e"); }, [&] { SprawdzKlawiature(klawiatura.Okno(), "the current data's report"); }},
        {"the menu after the current data", [&] { return menu() != nullptr; }, [] { return Klawisz("Escape"); },
         [&] { SprawdzMenu(menu(), "the current data's report"); }},
        {"the menu closed", [&] { return !menu(); }},
    };
    // Where the window manager puts the keyboard after a window may depend on
    // how fast each side answers.
    const Tobciazenie obciazenie;
    TklerkX klerk(std::move(kroki));
    const bool koniec = Doczekaj(
        [&] { return klerk.Skonczyl() || (!klerk.Utknal().isEmpty() && !QApplication::activeModalWidget()); },
        120000);
    EXPECT_TRUE(koniec);
    EXPECT_EQ(klerk.Utknal(), QString()) << "the keyboard is with " << OpisKlawiatury();
    EXPECT_EQ(pudla, 3);
    const QString wszystko = teksty.join(QLatin1Char('\n'));
    EXPECT_TRUE(wszystko.contains(QStringLiteral("Zestaw nie naliczył składek")) && wszystko.contains(QStringLiteral("Cieślak")))
        << wszystko.toStdString();
    EXPECT_TRUE(wszystko.contains(QStringLiteral("brak harmonogramu"))) << wszystko.toStdString();
}
