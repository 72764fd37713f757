// The payroll-list window's own actions on a real firm file: the whole-list
// walk, the paste of a set of fields, compacting the component tables, the
// XML export and the formatted documents.
#include "PlanszaTestowa.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulBazy.h"
#include "database/ModulKadry.h"
#include "database/dostep/RowsetXml.h"
#include "database/dostep/TabelaPamieci.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/Edytorek.h"
#include "payroll_lists/OpcjeDrukuListy.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Plakaty.h"
#include "shell/HakiCzasuPracy.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/ParametryWyplat.h"
#include "payroll_lists/SpacerListy.h"

#include <QScopeGuard>
#include <QAbstractItemModel>
#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// Fixture that creates a payroll list for March 2025 called "Płace" before each test. idListy
// keeps its id for Pensja and Otworz.
class AkcjeListy : public PlanszaTestowa {
protected:
    QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
    int idListy = 0;
    void SetUp() override
    {
        PlanszaTestowa::SetUp();
        // The month is passed as year * 12 + month: 2025 * 12 + 3 = 24303.
        idListy = Lista(nazwa, 2025 * 12 + 3);
    }
    // Whether a poster is open at the moment of the call.
    bool JestPlakat() const { return AktualnyPlakat != nullptr; }
};

TEST_F(AkcjeListy, TheWholeListIsRecalculatedAsShownAndTheCursorComesBack)
{
    const qint64 a = Pensja(idListy, nazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 5000);
    const qint64 b = Pensja(idListy, nazwa, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 5000);
    // Cichy's payment is in format 1. The recalculation skips it and reports the skip.
    const qint64 c = Pensja(idListy, nazwa, Osoba(QStringLiteral("Cichy"), QStringLiteral("Adam")), 5000, FormatWypJeden);
    const qint64 d = Pensja(idListy, nazwa, Osoba(QStringLiteral("Dudek"), QStringLiteral("Ola")), 1000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    ZbiorDanych* ds = p->exDaneSet;
    // The filter hides Bąk, and the cursor is put on Dudek to check that the walk returns to it.
    ds->UstawFiltr(TtekstSQL("NAZWISKO <> 'Bąk'"));
    ds->UstawFiltrowany(true);
    ASSERT_EQ(ds->LiczbaRekordow(), 3);
    ASSERT_TRUE(ds->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Dudek")));

    Skrypt().Wyczysc();
    // Fetched from the list's own action set and checked by its menu text before it is triggered.
    QAction* akcja = AkcjaListy(*p, QStringLiteral("AkcjaLiczListe"));
    ASSERT_NE(akcja, nullptr);
    EXPECT_EQ(akcja->text(), QStringLiteral("Przelicz &całą listę"));
    akcja->trigger();
    // The message counts one skipped payment, Cichy's.
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Pominięto wypłaty w formacie \"1\" (01.2022 - 06.2022), "
                                                      "których nie można przeliczyć: 1"));
    // Worked for 5 000,00: social 13,71 % = 685,50; health 9 % of 4 314,50 = 388,31; tax 12 % of 4
    // 065 less 300 = 188; net 5 000,00 − 685,50 − 388,31 − 188 = 3 738,19.
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kolumna(d, "DoWyplaty"), 802.45);
    EXPECT_DOUBLE_EQ(Kolumna(b, "DoWyplaty"), 0); // hidden by the filter
    EXPECT_DOUBLE_EQ(Kolumna(c, "DoWyplaty"), 0); // its rules are gone: left as stored
    // After the walk the view is back on Dudek with its controls enabled; no transaction is left
    // open and no busy cursor remains.
    EXPECT_EQ(ds->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Dudek"));
    EXPECT_FALSE(ds->KontrolkiWylaczone());
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Walked in the order the payments were read (the stored order, not the
// names' order of the view), each payment is stepped once, also when its post
// takes it out of the filter.
TEST_F(AkcjeListy, AWalkInReadOrderStepsEachPaymentOnceInTheStoredOrder)
{
    const qint64 z = Pensja(idListy, nazwa, Osoba(QStringLiteral("Zając"), QStringLiteral("Jan")), 5000);
    const qint64 a = Pensja(idListy, nazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Ewa")), 5000);
    const qint64 m = Pensja(idListy, nazwa, Osoba(QStringLiteral("Mazur"), QStringLiteral("Adam")), 1000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    ZbiorDanych* ds = p->exDaneSet;
    Pole* nazwisko = ds->PoleONazwie(QStringLiteral("NAZWISKO"));
    // Before the walk every payment matches DoWyplaty = 0. Each posted payment gets a nonzero
    // value and leaves the filter, and the walk must still reach the rest.
    ds->UstawFiltr(TtekstSQL("DoWyplaty = 0"));
    ds->UstawFiltrowany(true);
    ASSERT_EQ(ds->LiczbaRekordow(), 3);
    // The view orders by name, so Abacki comes first even though Zając was stored first.
    ds->Pierwszy();
    ASSERT_EQ(nazwisko->Tekst(), QStringLiteral("Abacki"));
    ASSERT_TRUE(ds->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Mazur")));

    TspacerListy spacer(*p, *p->MP);
    spacer.WKolejnosciOdczytu = true;
    QList<qint64> kolejnosc;
    // The lambda is the step run for each payment. It records the payment's id and recalculates
    // the row without showing anything.
    const TwynikSpaceru w = spacer.Wykonaj([&] {
        kolejnosc << p->MP->PlaceIDWYPLATY->Calkowita();
        p->MP->PrzeliczWierszCicho();
    });
    // The stored order z, a, m, not the name order a, m, z of the view.
    EXPECT_EQ(kolejnosc, (QList<qint64>{z, a, m}));
    EXPECT_EQ(w.Przetworzone, 3);
    EXPECT_DOUBLE_EQ(Kolumna(z, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kolumna(m, "DoWyplaty"), 802.45);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

TEST_F(AkcjeListy, AStepThatFailsKeepsWhatWasDoneAndRestoresTheView)
{
    const qint64 a = Pensja(idListy, nazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 5000);
    const qint64 b = Pensja(idListy, nazwa, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 5000);
    const qint64 c = Pensja(idListy, nazwa, Osoba(QStringLiteral("Cichy"), QStringLiteral("Adam")), 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    ZbiorDanych* ds = p->exDaneSet;
    ASSERT_TRUE(ds->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Cichy")));
    TspacerListy spacer(*p, *p->MP);
    int krok = 0;
    // The second step throws. The first payment stays committed, the second is undone, the third
    // is never reached, and the error's text comes through unchanged.
    EXPECT_EQ(KomunikatBledu([&] {
                  spacer.Wykonaj([&] {
                      p->MP->PrzeliczWierszCicho();
                      if (++krok == 2)
                          throw EMojeBledy(QStringLiteral("Błąd kroku"));
                  });
              }),
              QStringLiteral("Błąd kroku"));
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 3738.19); // processed: committed
    EXPECT_DOUBLE_EQ(Kolumna(b, "DoWyplaty"), 0);       // the failing one: undone
    EXPECT_DOUBLE_EQ(Kolumna(c, "DoWyplaty"), 0);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    EXPECT_FALSE(ds->JestEdycja());
    EXPECT_FALSE(ds->KontrolkiWylaczone());
    // After the failure the wait window is hidden, the cursor is restored and the view is back on
    // Cichy, where it started.
    EXPECT_FALSE(p->DlgCzekaj->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ds->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Cichy"));

    // A step commits the batch before it asks; the next payment opens a new one.
    krok = 0;
    std::vector<bool> wTransakcji;
    const TwynikSpaceru w = spacer.Wykonaj([&] {
        wTransakcji.push_back(FirmaTestu().Baza()->WTransakcji());
        if (++krok == 2) {
            spacer.ZatwierdzPartie();
            wTransakcji.push_back(FirmaTestu().Baza()->WTransakcji());
        }
        p->MP->PrzeliczWierszCicho();
    });
    EXPECT_EQ(wTransakcji, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(w.Przetworzone, 3);
    EXPECT_EQ(w.PominieteFormat1, 0);
    EXPECT_DOUBLE_EQ(Kolumna(c, "DoWyplaty"), 3738.19);
    // A list opened for reading is not walked.
    ds->TylkoDoOdczytu = true;
    EXPECT_THROW(spacer.Wykonaj([&] { p->MP->PrzeliczWierszCicho(); }), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Lista jest otwarta tylko do odczytu  -  nie można jej zmieniać."));
    EXPECT_FALSE(ds->KontrolkiWylaczone());
    ds->TylkoDoOdczytu = false;
    // With 0 skipped the report text is unchanged; with 2, a blank line and the count are
    // appended.
    QString raport = QStringLiteral("Raport");
    TspacerListy::DopiszRaportPominietych(raport, 0);
    EXPECT_EQ(raport, QStringLiteral("Raport"));
    TspacerListy::DopiszRaportPominietych(raport, 2);
    EXPECT_TRUE(raport.endsWith(QStringLiteral("\r\n\r\nPominięto wypłaty w formacie \"1\" (01.2022 - 06.2022), "
                                               "których nie można przeliczyć: 2")));
}

TEST_F(AkcjeListy, TheGridIsNotRefreshedPerPaymentDuringTheWalk)
{
    for (int i = 0; i < 30; ++i)
        Pensja(idListy, nazwa, Osoba(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Jan")), 3000 + i);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    QAbstractItemModel* model = p->exSiatka->model();
    int odswiezen = 0;
    QObject sluchacz; // the connections end with the test
    // Every reset, layout change and data change of the grid's model is counted. Fewer than 5 for
    // 30 payments shows the grid is not redrawn for each payment.
    QObject::connect(model, &QAbstractItemModel::modelReset, &sluchacz, [&] { ++odswiezen; });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &sluchacz, [&] { ++odswiezen; });
    QObject::connect(model, &QAbstractItemModel::dataChanged, &sluchacz, [&] { ++odswiezen; });
    PrzeliczCalaListe(*p, *p->MP);
    EXPECT_LT(odswiezen, 5);
    // All 30 payments were still posted with a positive amount.
    EXPECT_EQ(Licz(QStringLiteral("TBL_WYPLATY"), TtekstSQL("DoWyplaty > 0")), 30);
}

// The recalculation stores the whole list or nothing: a payment another
// workstation changed meanwhile is refused, the ones posted before it are
// rolled back, and the view shows the rows as stored.
TEST_F(AkcjeListy, TheWholeListIsStoredAllOrNothingAndAnotherWritersRowIsNotOverwritten)
{
    const qint64 a = Pensja(idListy, nazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 5000);
    const qint64 b = Pensja(idListy, nazwa, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 5000);
    const qint64 c = Pensja(idListy, nazwa, Osoba(QStringLiteral("Cichy"), QStringLiteral("Adam")), 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    ZbiorDanych* ds = p->exDaneSet;
    ASSERT_TRUE(ds->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Cichy")));
    // Another writer changes Bąk's rate in the database behind the open view, so the view's copy
    // of Bąk is stale when the walk posts it.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET WarPlacyStaw = 6000 WHERE IDWYPLATY = ")
                                 + TtekstSQL::Wartosc(b));

    // The board reports the refused post and ends the run with the silent abort.
    Skrypt().Wyczysc();
    EXPECT_THROW(PrzeliczCalaListe(*p, *p->MP), EPrzerwanie);
    // Exactly one error is reported, for the refused post, before the run ends with EPrzerwanie.
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy[0].startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika")))
        << Skrypt().bledy[0].toStdString();
    // None of the three is stored, and the other writer's 6000 stays in place.
    for (const qint64 id : {a, b, c})
        EXPECT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 0) << id;
    EXPECT_DOUBLE_EQ(Kolumna(b, "WarPlacyStaw"), 6000);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    EXPECT_FALSE(ds->JestEdycja());
    EXPECT_FALSE(ds->KontrolkiWylaczone());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The view is reloaded from the database: Abacki shows 0 and Bąk shows the other writer's
    // 6000.
    ASSERT_TRUE(ds->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Abacki")));
    EXPECT_DOUBLE_EQ(ds->PoleONazwie(QStringLiteral("DoWyplaty"))->Liczba(), 0);
    ASSERT_TRUE(ds->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Bąk")));
    EXPECT_DOUBLE_EQ(ds->PoleONazwie(QStringLiteral("WarPlacyStaw"))->Liczba(), 6000);

    // Run again on the rows as stored, every payment is stored; the memory
    // rows are what was written, to the grosz. 6 000,00 gross: social 13,71 %
    // = 822,60; health 9 % of 5 177,40 = 465,97; tax 12 % of 4 927 less 300
    // = 291; net 6 000,00 - 822,60 - 465,97 - 291 = 4 420,43.
    PrzeliczCalaListe(*p, *p->MP);
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kolumna(b, "DoWyplaty"), 4420.43);
    EXPECT_DOUBLE_EQ(Kolumna(c, "DoWyplaty"), 3738.19);
    ASSERT_TRUE(ds->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Bąk")));
    EXPECT_DOUBLE_EQ(ds->PoleONazwie(QStringLiteral("DoWyplaty"))->Liczba(), 4420.43);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

// A long list counts its payments in the wait window while it is recalculated;
// a short one shows no window.
TEST_F(AkcjeListy, ALongListCountsItsPaymentsInTheWaitWindow)
{
    Polaczenie& baza = *FirmaTestu().Baza();
    // All the payments are inserted in one transaction, which is committed before the list is
    // opened.
    baza.RozpocznijTransakcje();
    for (int i = 0; i < DlugaListaPrzeliczenia; ++i)
        Pensja(idListy, nazwa, Osoba(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Jan")), 3000);
    baza.ZatwierdzTransakcje();
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    struct Probka {
        bool widoczne, animacja;
        int pozycja, maksimum;
    };
    std::vector<Probka> probki;
    QTimer zegar; // fires whenever the walk lets events through
    zegar.setInterval(0);
    // Each tick records whether the wait window is shown, whether it animates, and its position
    // and maximum.
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        probki.push_back({p->DlgCzekaj->isVisible(), p->DlgCzekaj->TrybAnimacji(), p->DlgCzekaj->Pozycja(),
                          p->DlgCzekaj->Maksimum()});
    });
    zegar.start();
    PrzeliczCalaListe(*p, *p->MP);
    zegar.stop();
    EXPECT_EQ(Licz(QStringLiteral("TBL_WYPLATY"), TtekstSQL("DoWyplaty > 0")), DlugaListaPrzeliczenia);
    const auto widoczne = std::count_if(probki.begin(), probki.end(), [](const Probka& s) { return s.widoczne; });
    // At least 10 samples must see the window shown.
    EXPECT_GE(widoczne, 10);
    int ostatnia = 0;
    // Among the samples that show progress, the window counts instead of animating, its maximum is
    // the number of payments, and its position never goes back. The last position must reach at
    // least 90 % of the payments.
    for (const Probka& s : probki)
        if (s.widoczne && s.pozycja > 0) {
            EXPECT_FALSE(s.animacja);
            EXPECT_EQ(s.maksimum, DlugaListaPrzeliczenia);
            EXPECT_GE(s.pozycja, ostatnia);
            ostatnia = s.pozycja;
        }
    EXPECT_GE(ostatnia, DlugaListaPrzeliczenia * 9 / 10);
    // After the run both the window and its cancel button are hidden.
    EXPECT_FALSE(p->DlgCzekaj->isVisible());
    EXPECT_FALSE(p->DlgCzekaj->PrzyciskAnuluj()->isVisible());

    // One payment fewer than a long list: no window.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_WYPLATY WHERE IDWYPLATY = (SELECT MAX(IDWYPLATY) FROM "
                                           "TBL_WYPLATY)"));
    p->OdswiezWidok();
    probki.clear();
    zegar.start();
    PrzeliczCalaListe(*p, *p->MP);
    zegar.stop();
    EXPECT_TRUE(std::none_of(probki.begin(), probki.end(), [](const Probka& s) { return s.widoczne; }));
}

TEST_F(AkcjeListy, APastedSetOfFieldsIsRecalculatedOnceAfterThePaste)
{
    Pensja(idListy, nazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 0);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    ZbiorDanych* ds = p->exDaneSet;
    Pole* doWyplaty = ds->PoleONazwie(QStringLiteral("DoWyplaty"));
    Pole* stawka = ds->PoleONazwie(QStringLiteral("WarPlacyStaw"));
    int przeliczen = 0;
    // Wraps DoWyplaty's change handler to count its calls while still running the previous one,
    // which is put back at the end.
    auto dalej = doWyplaty->PoZmianie;
    doWyplaty->PoZmianie = [&](Pole& f) {
        ++przeliczen;
        if (dalej)
            dalej(f);
    };
    // The base's paste writes two fields, each of which would recalculate.
    QAction* bazowa = p->Akcja(QStringLiteral("AkcjaPolaWklej"));
    // The base paste's connections are dropped and replaced by one that writes the rate twice,
    // 4000 and then 5000, in edit mode.
    QObject::disconnect(bazowa, &QAction::triggered, nullptr, nullptr);
    QObject sluchacz; // the connections end with the test
    QObject::connect(bazowa, &QAction::triggered, &sluchacz, [&] {
        p->WlaczEdycje();
        stawka->UstawLiczbe(4000);
        stawka->UstawLiczbe(5000);
    });
    QAction* wklej = AkcjaListy(*p, QStringLiteral("AkcjaPolaWklej"));
    ASSERT_NE(wklej, nullptr);
    ASSERT_NE(wklej, bazowa);
    // The menu offers the list's paste, not the base's.
    bool wMenu = false;
    for (QAction* m : p->menuBar()->actions())
        if (m->menu() && m->menu()->actions().contains(wklej))
            wMenu = !m->menu()->actions().contains(bazowa);
    EXPECT_TRUE(wMenu);
    // The base action is enabled because the list's paste runs it; the result of 3 738,19 for the
    // 5000 written there shows that it ran.
    bazowa->setEnabled(true);
    wklej->trigger();
    // Two writes but one recalculation, made from the last value: 5000 gives 3 738,19.
    EXPECT_EQ(przeliczen, 1);
    EXPECT_DOUBLE_EQ(doWyplaty->Liczba(), 3738.19);
    EXPECT_FALSE(p->MP->FblokadaAK);
    // The edit is cancelled and the handler restored, so nothing of the paste is saved.
    ds->Anuluj();
    doWyplaty->PoZmianie = dalej;
}

TEST_F(AkcjeListy, CompactingTheComponentTablesAsksFirst)
{
    // The components stand in the first and the third slot.
    const std::vector<std::pair<int, TskladnikPlacy>> dziura = {{1, Kwota("DOD", 50)}, {3, Kwota("PREM", 100.5)}};
    const qint64 w1 = Pensja(idListy, nazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 3000,
                             FormatWypDrugi, dziura);
    const qint64 w2 = Pensja(idListy, nazwa, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 3000,
                             FormatWypDrugi, dziura);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // Reads column Skladnik<n> of a payment, with null read as empty and the value trimmed.
    const auto slot = [](qint64 id, int n) {
        return Wartosc(TtekstSQL("SELECT COALESCE(Skladnik") + QString::number(n) +
                       ", '') FROM TBL_WYPLATY WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id))
            .toString()
            .trimmed();
    };
    // Cancel answers the question and leaves the gap: slot 2 stays empty and slot 3 stays filled.
    Skrypt().odpowiedzi = {mrAnuluj};
    AkcjaListy(*p, QStringLiteral("AkcjaScalSkladn"))->trigger();
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Funkcja porządkuje tabelki składników")));
    EXPECT_TRUE(slot(w1, 2).isEmpty());
    EXPECT_FALSE(slot(w1, 3).isEmpty());

    // After OK, the third slot moves into the second for both payments and the third is left
    // empty.
    Skrypt().odpowiedzi = {mrOK};
    AkcjaListy(*p, QStringLiteral("AkcjaScalSkladn"))->trigger();
    for (qint64 w : {w1, w2}) {
        EXPECT_TRUE(slot(w, 1).contains(QStringLiteral("DOD"))) << slot(w, 1).toStdString();
        EXPECT_TRUE(slot(w, 2).contains(QStringLiteral("PREM"))) << slot(w, 2).toStdString();
        EXPECT_TRUE(slot(w, 3).isEmpty());
    }
}

TEST_F(AkcjeListy, TheXmlExportStaysInTheChosenFolderAndAsksBeforeReplacing)
{
    // The list's name contains a slash. The export must still write a single file directly in the
    // chosen folder, with a name starting "L2025_03_a".
    const QString zlaNazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("a/b"));
    const int idZlej = Lista(zlaNazwa, 2025 * 12 + 3);
    Pensja(idZlej, zlaNazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 5000);
    Pensja(idZlej, zlaNazwa, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 1000);
    TLISforma* p = Otworz(idZlej, zlaNazwa);
    ASSERT_NE(p, nullptr);
    QTemporaryDir cel;
    TskryptDialogowPlikow dialogi;

    // A folder inside the program folder is refused.
    dialogi.odpowiedzi = {SciezkiTestu().FolderProgramu + QStringLiteral("BAZY")};
    EXPECT_FALSE(KomunikatBledu([&] { EksportujListeXML(*p, *p->MP); }).isEmpty());
    EXPECT_TRUE(QDir(SciezkiTestu().FolderProgramu + QStringLiteral("BAZY")).entryList({QStringLiteral("*.xml")}).isEmpty());

    dialogi.odpowiedzi = {cel.path()};
    Skrypt().Wyczysc();
    EksportujListeXML(*p, *p->MP);
    const QStringList pliki = QDir(cel.path()).entryList(QDir::Files);
    ASSERT_EQ(pliki.size(), 1);
    const QString plik = cel.filePath(pliki.front());
    EXPECT_TRUE(pliki.front().startsWith(QStringLiteral("L2025_03_a")));
    EXPECT_TRUE(pliki.front().endsWith(QStringLiteral(".xml")));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zapisano plik XML:\r") + plik);
    ASSERT_EQ(p->exDaneSet->LiczbaRekordow(), 2);
    TabelaPamieci t;
    WczytajRowsetXml(t, plik);
    // Opened only if reading the file did not already open the table.
    if (!t.Aktywny())
        t.Otworz();
    EXPECT_EQ(t.LiczbaRekordow(), 2);
    EXPECT_EQ(t.PoleONazwie(QStringLiteral("NazwaListy"))->Tekst(), zlaNazwa);

    // An existing file: Cancel leaves it, OK replaces it.
    {
        // The file is overwritten with "stary" so the check below can tell whether the next export
        // replaced it.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("stary");
    }
    dialogi.odpowiedzi = {cel.path()};
    // The folder answer is queued again, because each export asks for the folder anew.
    Skrypt().odpowiedzi = {mrAnuluj};
    EksportujListeXML(*p, *p->MP);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Istnieje już plik:")));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary"));
    f.close();
    dialogi.odpowiedzi = {cel.path()};
    Skrypt().odpowiedzi = {mrOK};
    EksportujListeXML(*p, *p->MP);
    TabelaPamieci t2;
    WczytajRowsetXml(t2, plik);
    if (!t2.Aktywny())
        t2.Otworz();
    EXPECT_EQ(t2.LiczbaRekordow(), 2);
    // The replaced file gives no read permission to group or others.
    EXPECT_EQ(QFile::permissions(plik) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(AkcjeListy, DocumentsStopForAPersonHrDoesNotKnowAndKeepWhatACancelLeft)
{
    const int jan = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int ewa = Osoba(QStringLiteral("Nowak"), QStringLiteral("Ewa"));
    const int ola = Osoba(QStringLiteral("Wrona"), QStringLiteral("Ola"));
    Pensja(idListy, nazwa, jan, 5000);
    Pensja(idListy, nazwa, ewa, 5000);
    Pensja(idListy, nazwa, ola, 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // HR as the documents see it: the current staff only, Jan moved to the archive.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") +
                             TtekstSQL::Wartosc(jan));
    // A separate HR module over the test database. It is opened after Jan's archiving, so its HR
    // lacks him.
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    mk.ParametryOtwarciaKadr(1);
    mk.OtworzKadry(false);
    TMojRedit* edytor = EdytorPlanszy(*p);
    edytor->CzyscEdytor();
    TparamPlace param;
    param.Forma = p;
    param.MP = p->MP;
    param.Place = p->exDaneSet;
    param.MK = &mk;
    param.Kadry = mk.Kadry;
    param.FmaEdytor = edytor;
    // The document's template is the single line "DOKUMENT", so each printed person adds one
    // occurrence to the editor.
    TdokumentListy d{*p, *p->MP, mk, param, {QStringLiteral("DOKUMENT")}, {}};

    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski")));
    TopisDokumentu opis;
    opis.pozyc = true;
    opis.Tytul = QStringLiteral("Pasek");
    // Kowalski's document stops with an error that names him. Nothing is left in the editor and
    // the printing flag is cleared.
    const QString blad = KomunikatBledu([&] { d.Drukuj(opis); });
    EXPECT_TRUE(blad.contains(QStringLiteral("\"KOWALSKI JAN\"|Nie można drukować dokumentu|w kadrach brak takiej "
                                             "osoby")))
        << blad.toStdString();
    EXPECT_TRUE(edytor->toPlainText().trimmed().isEmpty());
    EXPECT_FALSE(p->TrwaDrukowanie);

    // A contract document for a salary asks first.
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")));
    TopisDokumentu umowa;
    umowa.Numer = 2203;
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrAnuluj};
    // Cancel on the question ends the print with EPrzerwanie.
    EXPECT_THROW(d.Drukuj(umowa), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wypłata nie jest umową  -  Czy kontynuować ?"));

    // A group document cancelled once two persons are done keeps those two.
    TopisDokumentu grupa;
    grupa.grupa = true;
    grupa.Tytul = QStringLiteral("Grupa");
    grupa.sekcja = se_RazemWyplat;
    d.ListaRob = {QStringLiteral("DOKUMENT")};
    // Everyone is returned to the current staff and HR is reopened, so the group print covers all
    // three persons.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '0'"));
    mk.OtworzKadry(false);
    bool drukowanie = false;
    QObject sluchacz; // the connection ends with the test
    // Notes whether printing was in progress at each editor change. Once two documents are in the
    // editor it sets the wait window's cancel flag, so the third person is never printed.
    QObject::connect(edytor, &QTextEdit::textChanged, &sluchacz, [&] {
        drukowanie = drukowanie || p->TrwaDrukowanie;
        if (edytor->toPlainText().count(QStringLiteral("DOKUMENT")) >= 2)
            p->DlgCzekaj->Fanulowano = true;
    });
    // Any earlier poster is closed, so JestPlakat afterwards sees one opened by the group print.
    ZamknijPlakat();
    d.Drukuj(grupa);
    EXPECT_EQ(edytor->toPlainText().count(QStringLiteral("DOKUMENT")), 2);
    EXPECT_TRUE(drukowanie);
    EXPECT_FALSE(p->TrwaDrukowanie);
    EXPECT_TRUE(JestPlakat());
    EXPECT_FALSE(p->DlgCzekaj->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(edytor->window()->isVisible());
    ZamknijPlakat();
}

// A payment's document and the list's summary charge the Labour Fund as the
// person's month settles it (March 2026, minimum wage 4 806,00): Kowalski's
// 2 500,00 of salary here and 2 500,00 of mandate on another list bear
// 61,25 on the salary (employer's total 512,00); Nowak's 2 500,00 alone none
// (450,75); the summary 61,25 and 962,75. Stored, the salary carries none.
TEST_F(AkcjeListy, DocumentsChargeTheLabourFundOfThePersonsMonth)
{
    const QString place = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    const QString umowy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Umowy"));
    const int idPlac = Lista(place, 2026 * 12 + 3);
    const int idUmowy = Lista(umowy, 2026 * 12 + 3);
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Ewa"));
    // Each payment is 2 500,00, calculated by the given scheme.
    const auto wyplata = [](int lista, const QString& n, int osoba, TtypPlacy typ, const TschematPlacowy& s) {
        return WyplataWyliczona(lista, n, osoba, 2500, typ, s);
    };
    const qint64 a = wyplata(idPlac, place, kowalski, tp_Pensja, SchematEtatBezPPK());
    wyplata(idUmowy, umowy, kowalski, tp_Umowna, SchematZlecenie());
    wyplata(idPlac, place, nowak, tp_Pensja, SchematEtatBezPPK());
    TLISforma* p = Otworz(idPlac, place);
    ASSERT_NE(p, nullptr);
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TMojRedit* edytor = EdytorPlanszy(*p);
    TparamPlace param;
    param.Forma = p;
    param.MP = p->MP;
    param.Place = p->exDaneSet;
    param.MK = &mk;
    param.Kadry = mk.Kadry;
    param.FmaEdytor = edytor;
    // The template prints only two fields, after the words FP and FIRMA, so the compared text is
    // short.
    const QStringList wzor{QStringLiteral("FP @p135 FIRMA @p152")};
    const auto drukuj = [&](const TopisDokumentu& opis) {
        TdokumentListy d{*p, *p->MP, mk, param, wzor, {}};
        edytor->CzyscEdytor();
        d.Drukuj(opis);
        return edytor->toPlainText().simplified();
    };
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski")));
    TopisDokumentu pasek;
    pasek.pozyc = true;
    pasek.Tytul = QStringLiteral("Pasek");
    EXPECT_EQ(drukuj(pasek), QStringLiteral("FP 61,25 FIRMA 512,00"));
    // Summing on, with the same person, gives the same two amounts.
    pasek.sumuj = true;
    pasek.sekcja = se_RazemWyplat;
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski")));
    EXPECT_EQ(drukuj(pasek), QStringLiteral("FP 61,25 FIRMA 512,00"));
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")));
    pasek.sumuj = false;
    EXPECT_EQ(drukuj(pasek), QStringLiteral("FP FIRMA 450,75")); // a nought prints as nothing
    TopisDokumentu podsumowanie;
    podsumowanie.podsum = true;
    podsumowanie.sekcja = se_RazemWyplat;
    podsumowanie.Tytul = QStringLiteral("Podsumowanie");
    // The summary's FP is only Kowalski's 61,25, and its employer total is 512,00 + 450,75 =
    // 962,75.
    EXPECT_EQ(drukuj(podsumowanie), QStringLiteral("FP 61,25 FIRMA 962,75"));
    EXPECT_DOUBLE_EQ(Kolumna(a, "WartFunPra"), 0);
    ZamknijPlakat();
}

TEST_F(AkcjeListy, ASummaryDocumentAsksThePaymentParametersAndSumsEveryone)
{
    Pensja(idListy, nazwa, Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan")), 5000);
    Pensja(idListy, nazwa, Osoba(QStringLiteral("Nowak"), QStringLiteral("Ewa")), 1000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // The document hooks are copied here and put back once the action has run.
    const ThakiDokumentowListy zapis = HakiDokumentowListy();
    Skrypt().Wyczysc();
    // Without a chooser, the action reports the missing handler and prints nothing.
    HakiDokumentowListy().Wybierz = nullptr;
    AkcjaListy(*p, QStringLiteral("AkcjaDrukujSystem"))->trigger();
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("Dokumenty systemowe")));
    Skrypt().bledy.clear();

    bool systemowe = false;
    // The chooser records whether it was called with 2, 4 and 1. It then fills in a summary
    // description and a one-line template.
    HakiDokumentowListy().Wybierz = [&](QWidget*, TModulBazy*, int rodzajPlanszy, QStringList& lista, TopisDokumentu& opis,
                                        int nrFiltra, int rodzajDok) {
        systemowe = rodzajPlanszy == 2 && nrFiltra == 4 && rodzajDok == 1;
        opis.Numer = NrDokInnyPlace;
        opis.podsum = true;
        opis.Tytul = QStringLiteral("Podsumowanie");
        lista = QStringList{QStringLiteral("PODSUMOWANIE LISTY")};
        return true;
    };
    bool pytano = false;
    // The parameter dialog must come up with the Sum box disabled for a summary, and it is
    // accepted.
    PrzyModalnym([&](QWidget* w) {
        auto* d = qobject_cast<TLZparDokum*>(w);
        ASSERT_NE(d, nullptr);
        pytano = true;
        EXPECT_FALSE(d->ChkSumuj->isEnabled());
        d->accept();
    });
    AkcjaListy(*p, QStringLiteral("AkcjaDrukujSystem"))->trigger();
    HakiDokumentowListy() = zapis;
    EXPECT_TRUE(systemowe);
    EXPECT_TRUE(pytano);
    TMojRedit* edytor = EdytorPlanszy(*p);
    EXPECT_TRUE(edytor->toPlainText().contains(QStringLiteral("PODSUMOWANIE LISTY")));
    EXPECT_TRUE(edytor->window()->isVisible());
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AkcjeListy, AToolOfAnotherLibraryIsAProgramFaultUntilItsHandlerIsInstalled)
{
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // Without the list printing installed the action is a program fault.
    const auto drukListy = HakiAkcjiListy()[QStringLiteral("AkcjaDrukujListe")];
    HakiAkcjiListy().erase(QStringLiteral("AkcjaDrukujListe"));
    Skrypt().Wyczysc();
    AkcjaListy(*p, QStringLiteral("AkcjaDrukujListe"))->trigger();
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("Drukuj listę")));
    // Once the list printing installs its handler, the action runs it instead.
    int wydrukow = 0;
    // Adds 1 when called with this board and 100 for any other, so a total of 1 shows that it got
    // this board.
    HakiAkcjiListy()[QStringLiteral("AkcjaDrukujListe")] = [&](TLISforma& l) { wydrukow += &l == p ? 1 : 100; };
    Skrypt().Wyczysc();
    AkcjaListy(*p, QStringLiteral("AkcjaDrukujListe"))->trigger();
    HakiAkcjiListy()[QStringLiteral("AkcjaDrukujListe")] = drukListy;
    EXPECT_EQ(wydrukow, 1);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    // Setting the list's actions again must not duplicate them, so there is still one action named
    // AkcjaLiczListe.
    UstawAkcjeListy(*p);
    EXPECT_EQ(p->findChildren<QAction*>(QStringLiteral("AkcjaLiczListe")).size(), 1);
    QAction* import = AkcjaListy(*p, QStringLiteral("AkcjaImportXML"));
    ASSERT_NE(import, nullptr);
    // The XML import action exists but is hidden.
    EXPECT_FALSE(import->isVisible());
    const QStringList menu = [&] {
        QStringList t;
        for (QAction* a : p->menuBar()->actions())
            t << a->text();
        return t;
    }();
    EXPECT_EQ(menu, (QStringList{QStringLiteral("&Plik"), QStringLiteral("&Osoba"), QStringLiteral("&Edycja"),
                                 QStringLiteral("&Szukaj"), QStringLiteral("&Dokument"), QStringLiteral("&Ustawienia"),
                                 QStringLiteral("Po&moc")}));
}

TEST_F(AkcjeListy, TheRegisterOpensForThePaymentsPersonOnTheListsMonth)
{
    const int id = Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan"));
    Pensja(idListy, nazwa, id, 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    Tgodnosc kto;
    int rok = 0, msc = 0;
    // The hook is replaced to capture the person and month it is called with, and restored after
    // the trigger.
    const auto zapis = HakRejestruCzasu;
    HakRejestruCzasu = [&](QWidget*, TModulKadry&, TModulCzas&, const Tgodnosc& g, int r, int m) {
        kto = g;
        rok = r;
        msc = m;
    };
    AkcjaListy(*p, QStringLiteral("AkcjaCPrejestr"))->trigger();
    HakRejestruCzasu = zapis;
    EXPECT_EQ(kto.IDosoby, id);
    EXPECT_EQ(kto.nazwisko, QStringLiteral("Abacki"));
    // The list was made for 2025 * 12 + 3, so the register opens for March 2025.
    EXPECT_EQ(rok, 2025);
    EXPECT_EQ(msc, 3);
}

TEST_F(AkcjeListy, TheCalendarPlannerOpensForThePaymentsPersonFromHR)
{
    const int id = Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan"));
    Pensja(idListy, nazwa, id, 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    const auto zapis = HakPlanuKalendarzaOsoby;
    // With no hook, the action reports the missing handler.
    HakPlanuKalendarzaOsoby = nullptr;
    Skrypt().Wyczysc();
    AkcjaListy(*p, QStringLiteral("AkcjaKCPosoby"))->trigger();
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("kalendarz czasu pracy osoby")));
    TrekordKadr kto;
    TModulCzas* modul = nullptr;
    // The hook receives the HR record found for the payment's person and the board's own time
    // module.
    HakPlanuKalendarzaOsoby = [&](QWidget*, TModulCzas& MCP, const TrekordKadr& R) {
        kto = R;
        modul = &MCP;
    };
    AkcjaListy(*p, QStringLiteral("AkcjaKCPosoby"))->trigger();
    HakPlanuKalendarzaOsoby = zapis;
    EXPECT_TRUE(kto.ZNALEZIONO);
    EXPECT_EQ(kto.Godnosc.IDosoby, id);
    EXPECT_EQ(kto.Godnosc.nazwisko, QStringLiteral("Abacki"));
    EXPECT_EQ(modul, p->MCP);
}

TEST_F(AkcjeListy, TheListPrintsIntoTheBoardsEditorAfterItsOptions)
{
    // The options dialog stores the print parameters through the database module.
    // It takes over the program's connections, so the databases open again.
    // Made for the test firm's installation and dropped with this test.
    const bool wlasny = ModulBazyTestuLubNic() == nullptr;
    // The guard releases a module made here on every way out, including an ASSERT's return.
    const auto zwolnij = qScopeGuard([wlasny] {
        if (wlasny)
            ZwolnijModulBazy();
    });
    if (wlasny) {
        NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        FirmaTestu().Otworz(QStringLiteral("Test"));
    }
    Pensja(idListy, nazwa, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 5000);
    Pensja(idListy, nazwa, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 4000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    bool opcje = false;
    QTimer zegar;
    zegar.setInterval(20);
    // Every 20 ms the timer looks at the active modal widget. It presses Screen in the print
    // options dialog; any other dialog is reported and closed, so the print does not wait forever.
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = dynamic_cast<TLisDruFor*>(w)) {
            opcje = true;
            d->BtnEkran->click();
        } else if (w) {
            ADD_FAILURE() << "unexpected dialog " << w->windowTitle().toStdString();
            w->close();
        }
    });
    // The installation remembers the header typed for this list before: the
    // dialog offers it and the print heads the list with it.
    TwyborDrukuListy& wybor = p->Firma().Instalacja().Wybory().DrukListy;
    // The installation's print choices are copied here and restored right after the print, before
    // the checks.
    const TwyborDrukuListy zapisWyboru = wybor;
    wybor.OstatniaListaDruku = p->MetkaMatki().NazPlanszy;
    wybor.NaglowekListy = QStringLiteral("Nagłówek zapamiętany w sesji");
    // Set to false so that pressing Screen must turn it to true in the stored choices.
    wybor.DrukNaEkran = false;
    zegar.start();
    Skrypt().Wyczysc();
    AkcjaListy(*p, QStringLiteral("AkcjaDrukujListe"))->trigger();
    zegar.stop();
    const TwyborDrukuListy poDruku = wybor;
    wybor = zapisWyboru;
    EXPECT_TRUE(opcje);
    EXPECT_TRUE(poDruku.DrukNaEkran) << "the dialog's choice is kept by the installation";
    EXPECT_EQ(poDruku.NaglowekListy, QStringLiteral("Nagłówek zapamiętany w sesji"));
    ASSERT_NE(p->Edytorek, nullptr);
    EXPECT_TRUE(p->Edytorek->isVisible());
    const QString tekst = EdytorPlanszy(*p)->toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("1 ABACKI JAN"))) << tekst.left(400).toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("2 BĄK EWA")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("PODSUMOWANIE LISTY")));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Nagłówek zapamiętany w sesji"))) << tekst.left(200).toStdString();
    // The board's editor follows the session's page setup switches.
    EXPECT_EQ(EdytorPlanszy(*p)->Fwybor, &p->Firma().Instalacja().Wybory().Edytor);
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('\n')).toStdString();
    p->Edytorek->close();
}

} // namespace

// A contract running over two pages with its bill after them: "only the
// contract" keeps both contract pages, "only the bill" the bill alone.
TEST_F(AkcjeListy, AContractAloneOrItsBillAloneIsCutAtTheLastPageBreak)
{
    Pensja(idListy, nazwa, Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan")), 1200);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    const ThakiDokumentowListy zapis = HakiDokumentowListy();
    int wybor = 0;
    // The chooser gives a two-page contract followed by its bill: two \page breaks split UMOWA
    // page one, UMOWA page two and RACHUNEK.
    HakiDokumentowListy().Wybierz = [](QWidget*, TModulBazy*, int, QStringList& lista, TopisDokumentu& opis, int, int) {
        opis.Numer = 2203;
        opis.pozyc = true;
        lista = {QStringLiteral("{\\rtf1\\ansi UMOWA strona pierwsza\\par\\page UMOWA strona druga\\par"
                                "\\page RACHUNEK\\par}")};
        return true;
    };
    // The contract-parameters hook asks for the screen and hands over the test's choice: 1 keeps
    // only the contract, 2 only the bill.
    HakiDokumentowListy().ParametryUmowy = [&](QWidget*, const TopisDokumentu&, QStringList&, bool& naEkran,
                                               int& w, const TrekordPlac&, const TparametryPlac&, Tfirma&,
                                               const Tuzytkownik&) {
        naEkran = true;
        w = wybor;
        return true;
    };
    const auto drukuj = [&](int w) {
        wybor = w;
        Skrypt().odpowiedzi = {mrOK}; // the payment is no contract: go on
        AkcjaListy(*p, QStringLiteral("AkcjaDrukujSystem"))->trigger();
        return EdytorPlanszy(*p)->toPlainText();
    };
    QString t = drukuj(1);
    EXPECT_TRUE(t.contains(QStringLiteral("strona pierwsza")) && t.contains(QStringLiteral("strona druga")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("RACHUNEK"))) << t.toStdString();
    t = drukuj(2);
    EXPECT_TRUE(t.contains(QStringLiteral("RACHUNEK"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("UMOWA"))) << t.toStdString();
    // After bill-only printing, XstronaKonc is 0.
    EXPECT_EQ(EdytorPlanszy(*p)->XstronaKonc, 0);
    HakiDokumentowListy() = zapis;
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('\n')).toStdString();
}
