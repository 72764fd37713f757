/*
 * Builds HR test scenarios on top of KadryTestowe: helpers create persons with a saved template
 * calendar, patch TBL_KADRY columns and note register entries, each through its own database
 * module logged in as administrator. Otworz starts a TCentrala and finds the HR board it opens,
 * NaOsobe moves the board's person cursor, and Raport triggers a menu entry while a registered
 * handler fills the modal options window, then reads the editor's text. SetUp installs the board
 * hooks, and TearDown undoes what tests leave open, in a fixed order, before the base teardown.
 */
#pragma once
// The fixture of the HR reports' tests: a firm of full-time 8-hour persons on
// the 2026 schedule, register entries, the HR board and its menu entries run
// with their options windows filled by the test.
#include "KadryTestowe.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/OpcjeRaportow.h"
#include "framework/core/Czcionki.h"
#include "framework/core/Daty.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/JustGrid.h"
#include "hr/EwidencjaCzasu.h"
#include "hr/PodsumowanieCzasu.h"
#include "hr/RaportyCzasu.h"
#include "hr/RejestrCzasu.h"
#include "hr/SumaPozycji.h"
#include "hr/SzybkaInfoCzasu.h"
#include "shell/HakiCzasuPracy.h"
#include "hr/WydrukRejestru.h"
#include "hr/WykazyAbsencji.h"
#include "shell/HakiPlanszy.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

// Shortens test dates to year, month, day order.
inline TDataSeryjna D(int r, int m, int d) { return KodujDate(r, m, d); }

class RaportyCzasu : public KadryTestowe {
protected:
    std::unique_ptr<TCentrala> centrala;
    // Copies the hook as it was when the fixture was built, so a test that replaces the filter
    // cannot leak it into later tests.
    decltype(HakFiltraPlanszy) zapisFiltra = HakFiltraPlanszy;

    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        KadryTestowe::SetUp();
        InstalujHakiPlanszy();
        PrzywrocSumePozycji();
        PrzywrocWykazyAbsencji();
        // The folder must exist before Karta with grab saves its picture into it.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    }
    void TearDown() override
    {
        // Cleared before the open windows are deleted.
        HakPoOsobieRaportu = nullptr;
        delete OtwartaEwidencja();
        delete OtwartaKartoteka();
        ZamknijPlansze();
        // Released only after the open windows and the board are closed.
        centrala.reset();
        HakFiltraPlanszy = zapisFiltra;
        KadryTestowe::TearDown();
    }

    // A full-time person on the 2026 template schedule.
    int Pracownik(const QString& nazwisko, const QString& imie, bool harmonogram = true)
    {
        const int id = Osoba(nazwisko, imie);
        if (harmonogram) {
            // Calendar saving goes through a module built on the test firm's database with an
            // administrator login.
            TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
            TharmonCP h;
            UtworzHarmonWzorcowy(2026, 0, h);
            h.GodnKalen.IDosoby = id;
            EXPECT_TRUE(m.ZapiszKalendarzOsoby(h, true));
        }
        return id;
    }
    static void Ustaw(int id, const char* kolumna, const QVariant& wartosc)
    {
        // The column name is pasted into the statement as given, so it must be a real TBL_KADRY
        // column; only the values pass through TtekstSQL::Wartosc.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ") + kolumna + " = "
                                     + TtekstSQL::Wartosc(wartosc) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    static void Wpis(int id, TrodzajPas r, TDataSeryjna od, TDataSeryjna doD, int godz = 0, int min = 0,
                     int flagi = 0, const QString& znaki = QString())
    {
        TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TnotaPas n;
        n.Inicjuj(r);
        // Year and month come from the start date, so an entry crossing a month end is filed under
        // its first month.
        n.aRok = RokDaty(od);
        n.aMies = MscDaty(od);
        n.Ktoto.IDosoby = id;
        n.Dpas.OdData = od;
        n.Dpas.DataDo = doD;
        n.Dpas.Godzin = godz;
        n.Dpas.Minut = min;
        n.Dpas.Flagi = flagi;
        n.Dpas.Znaki = znaki;
        // The register view for that year must be open for NotujPozycjeRejestru and is closed
        // again after it, so each Wpis stands alone.
        m.OtworzWidokRejestru(n.aRok, 0, n.Ktoto, 0);
        m.NotujPozycjeRejestru(true, n);
        m.ZamknijWidokRejestru();
    }
    // Full time, 8 hours a day, 26 days of leave, and in March 2026: leave
    // without a mark 2-4, 4:00 settled hourly on the 5th, "N" on the 6th, "Z"
    // on the 9th-10th and "NZ" on the 11th.
    int Urlopowicz(const QString& nazwisko)
    {
        const int a = Pracownik(nazwisko, QStringLiteral("Jan"));
        Ustaw(a, "NormaCPgodz", 8);
        Ustaw(a, "UrlopDni", 26);
        Wpis(a, pa_UrWypoczynkowy, D(2026, 3, 2), D(2026, 3, 4));
        Wpis(a, pa_UrWypoczGodzin, D(2026, 3, 5), D(2026, 3, 5), 4);
        Wpis(a, pa_UrWypoczynkowy, D(2026, 3, 6), D(2026, 3, 6), 0, 0, 0, QStringLiteral("N"));
        Wpis(a, pa_UrWypoczynkowy, D(2026, 3, 9), D(2026, 3, 10), 0, 0, 0, QStringLiteral("Z"));
        Wpis(a, pa_UrWypoczynkowy, D(2026, 3, 11), D(2026, 3, 11), 0, 0, 0, QStringLiteral("NZ"));
        return a;
    }
    TKADforma* Otworz()
    {
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        centrala->WykonajAkcje(QStringLiteral("ACotworzKadry"));
        for (QWidget* w : centrala->WydajSpisFormEkranu())
            if (auto* p = qobject_cast<TKADforma*>(w))
                return p;
        // Returned when the action put no TKADforma among the screen forms.
        return nullptr;
    }
    // The board's current person becomes that one.
    static void NaOsobe(TKADforma& p, int id)
    {
        ZbiorDanych* k = p.MK->Kadry;
        // The dataset's cursor is the board's current person, so the loop stops on the match; with
        // no match it ends at Eof and the test fails.
        for (k->Pierwszy(); !k->Eof(); k->Nastepny())
            if (p.MK->KadryIDOSOBY->Calkowita() == id)
                return;
        ADD_FAILURE() << "no person " << id;
    }
    // Runs the menu entry, lets zrob fill the options window, and gives the document's lines.
    template <class Okno>
    static QStringList Raport(TKADforma& p, const QString& pozycja, std::function<void(Okno*)> zrob)
    {
        bool bylo = false;
        // Registered before the trigger, because the options window is modal and opens inside
        // trigger.
        WDialogu<Okno>([&](Okno* o) {
            bylo = true;
            zrob(o);
        });
        QAction* a = nullptr;
        // Searches every menu and takes the last entry with that exact text, ampersand included.
        for (QMenu* m : p.menuBar()->findChildren<QMenu*>())
            for (QAction* x : m->actions())
                if (x->text() == pozycja)
                    a = x;
        EXPECT_NE(a, nullptr) << pozycja.toStdString();
        if (!a)
            return {};
        a->trigger();
        EXPECT_TRUE(bylo);
        // When the report opens no editor, the result is an empty list.
        if (!p.Edytorek)
            return {};
        return p.Edytorek->Redyt->toPlainText().split(u'\n');
    }
    // Opens the monthly card of the current person for August 2026 (or another month) on screen.
    static TKadCPewiden* Karta(TKADforma& p, int msc = 8, bool grab = false)
    {
        Raport<TKadCPewidenPar>(p, QStringLiteral("&Miesięczna ewidencja czasu pracy"), [msc, grab](TKadCPewidenPar* o) {
            o->UstawMiesiac(2026, msc);
            // The first range option is chosen before the screen button is clicked.
            o->RadioZakres[0]->setChecked(true);
            if (grab)
                o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_ewidencja_opcje.png"));
            o->BtnEkran->click();
        });
        return OtwartaEwidencja();
    }
    // simplified trims each line and collapses inner runs of spaces, so a line such as "  Jan
    // Nowak " compares as "Jan Nowak", whatever the column padding.
    static QStringList Przyciete(const QStringList& l)
    {
        QStringList w;
        for (const QString& s : l)
            w << s.simplified();
        return w;
    }
};
