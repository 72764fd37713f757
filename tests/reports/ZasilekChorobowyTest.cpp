// The sickness-benefit base from the running program's wiring: "Oblicz i
// wstaw" of a sickness component in the component editor and the set
// window's row, each over a real card file of twelve months, driven headless.
#include "FirmaZestawow.h"
#include "Modalne.h"
#include "../payroll_lists/WyplatyZchor.h"

#include "database/ModulCzas.h"
#include "database/ModulPlace.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/HarmonogramCP.h"
#include "framework/core/FormatyPL.h"
#include "framework/ui/JustGrid.h"
#include "payroll_lists/EdycjaSkladnika.h"
#include "payroll_lists/InstalatorList.h"
#include "payroll_lists/ZesChoroba.h"
#include "payroll_lists/ZesChorobaPar.h"
#include "payroll_lists/ZesExplorer.h"
#include "reports/InstalatorRaportow.h"
#include "shell/HakiCzasuPracy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// D turns a year, month and day into the serial date the absence note stores. RMZasilekChorobowy
// gives the month index that Kartoteka's loop steps by one per month and that the dialog and the
// card file take as period bounds.
TDataSeryjna D(int r, int m, int d) { return KodujDate(r, m, d); }
int RMZasilekChorobowy(int r, int m) { return IndeksMiesiaca(r, m); }

// The sickness component under test: symbol ZCH, ZUS code 313, method me_KwotaKlw. SetUp installs
// it as the firm's fourth component type, and the editor test builds the edited component from it,
// expecting the editor to open on its sickness calculation page.
TopisSkladnika TypZasilku()
{
    TopisSkladnika t;
    t.SKsymbol = QStringLiteral("ZCH");
    t.SKnazwa = QStringLiteral("Zasiłek chorobowy");
    t.SKczytaj = QStringLiteral("WD");
    t.SKdialog = QStringLiteral("Kwota;Dni;");
    t.SKkodZus = 313;
    t.SKmetoda = me_KwotaKlw;
    return t;
}

// The obrazy folder is created first so that saving works on a fresh build tree. A save that fails
// is a test failure, not a silent skip.
void ZdjecieZasilekChorobowy(QWidget* w, const QString& nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa + QStringLiteral(".png")));
}

// Reads a field as a typed amount. The value stays -1 when the text does not parse, and the
// failure is reported together with the text.
double Kwota(const QLineEdit* e)
{
    double w = -1;
    EXPECT_TRUE(StrNaFloWpisana(e->text(), w)) << e->text().toStdString();
    return w;
}

// The zapis* members are filled at construction, before SetUp runs, so they hold the firm's
// component types, the benefit parameters, the calculator hooks and the quick-info hook as they
// were. TearDown assigns them back, so later tests see the originals.
class ZasilekChorobowy : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    TopisySkladnikow zapisTypow = FirmaTestu().Skladniki().Opisy;
    TparZchor zapisPar = ParZchor();
    ThakiKalkulatorowSkladnika zapisKalk = HakiKalkulatorowSkladnika();
    decltype(HakSzybkiejInfoChorob) zapisInfo = HakSzybkiejInfoChorob;
    int kowalski = 0, nowak = 0;
    TeleSpisuZest kartoteka;

    // The base fixture must open the firm before anything here touches it. The main window is
    // built only after the list and report libraries are installed, and the card file is built
    // last because it needs the firm's people and lists.
    void SetUp() override
    {
        FirmaZestawow::SetUp();
        FirmaTestu().Parametry().SchematyPlacowe[1] = SchematEtatBezPPK();
        FirmaTestu().Skladniki().Opisy = {kPremia, kChorobowe, kPotracenie, TypZasilku()};
        ParZchor() = TparZchor{};
        // A cleared quick-info hook is what lets the second test see the missing-handler message
        // before it sets its own hook.
        HakSzybkiejInfoChorob = nullptr;
        ZainstalujList();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        Kartoteka();
    }
    void TearDown() override
    {
        // The benefit window and any open component editor are deleted while the main window still
        // exists. The globals then go back in the reverse order of SetUp, before the base fixture
        // closes the firm.
        delete PlanszaZchor();
        delete TLisEdySkladn::Otwarty();
        centrala.reset();
        HakSzybkiejInfoChorob = zapisInfo;
        HakiKalkulatorowSkladnika() = zapisKalk;
        ParZchor() = zapisPar;
        FirmaTestu().Skladniki().Opisy = zapisTypow;
        FirmaZestawow::TearDown();
    }

    // Twelve months of pay lists, April 2025 - March 2026, for a person hired
    // on 1 March 2019 and another one; five days of sickness in January 2026.
    void Kartoteka()
    {
        Polaczenie& baza = *FirmaTestu().Baza();
        kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
        // The UPDATE has no WHERE, so both people share the hire date.
        baza.Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Zatrudniony = '2019-03-01'"));
        for (int rm = RMZasilekChorobowy(2025, 4); rm <= RMZasilekChorobowy(2026, 3); ++rm) {
            const int rok = RokZIndeksu(rm), msc = MiesiacZIndeksu(rm);
            const int lista = Lista(TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace")), rm);
            // Kowalski's fourth value is 375 in January 2026, the month of the sickness, and 500
            // in the other months. Nowak's 9000 and 900 stay the same every month and must not
            // reach Kowalski's averages.
            TrekordPlac R = ::Wyplata(rok, msc, 6000, rm == RMZasilekChorobowy(2026, 1) ? 375 : 500);
            R.Godnosc.IDosoby = kowalski;
            DopiszWyplate(baza, lista, R);
            TrekordPlac N = ::Wyplata(rok, msc, 9000, 900);
            N.Godnosc.IDosoby = nowak;
            DopiszWyplate(baza, lista, N);
        }
        // Only Kowalski gets calendars, built from the model schedule for 2025 and 2026. His
        // working-day norms, such as the 20 days of January 2026 that SprawdzWyniki checks, come
        // from these calendars.
        TModulCzas m{nullptr, &baza, FirmaTestu().Uzytkownik()};
        Tgodnosc g;
        g.IDosoby = kowalski;
        g.nazwisko = QStringLiteral("Kowalski");
        g.imie = QStringLiteral("Jan");
        for (int rok : {2025, 2026}) {
            TharmonCP h;
            UtworzHarmonWzorcowy(rok, 0, h);
            h.GodnKalen = g;
            ASSERT_TRUE(m.ZapiszKalendarzOsoby(h, true));
        }
        // Sickness from 12 to 16 January 2026, five days, is noted through a register view opened
        // for 2026 and closed again afterwards. This leaves 15 worked days of January's 20.
        TnotaPas n;
        n.Inicjuj(pa_DniNiezdChorobo);
        n.aRok = 2026;
        n.aMies = 1;
        n.Ktoto = g;
        n.Dpas.OdData = D(2026, 1, 12);
        n.Dpas.DataDo = D(2026, 1, 16);
        m.OtworzWidokRejestru(2026, 0, g, 0);
        m.NotujPozycjeRejestru(true, n);
        m.ZamknijWidokRejestru();
        // The card file spans April 2025 to March 2026, the twelve months the dialog derives from
        // April 2026. Its name is the one the editor test expects in the window's panel.
        kartoteka = Zestaw(QStringLiteral("Zka2603_2504_Rok"), RMZasilekChorobowy(2025, 4), RMZasilekChorobowy(2026, 3));
    }

    std::unique_ptr<TZESforma> Otworz()
    {
        auto p = OknoZestawu(*centrala, kartoteka);
        Tgodnosc g;
        g.IDosoby = kowalski;
        // Kowalski must hold the window's current payment, because the benefit collects data only
        // for that person.
        EXPECT_TRUE(p->MP->JestPierwszaWyplata(g));
        return p;
    }

    // The dialog for a benefit in April 2026, answered with OK; akcja runs first.
    void DialogKwietnia(std::function<void(TZesChorobaPar*)> akcja = {})
    {
        // WDialogu answers the next TZesChorobaPar dialog, whichever action opens it. Setting
        // April 2026 as the benefit month makes the reference period the twelve months 04 2025 to
        // 03 2026. If OK leaves the dialog open, it is rejected after the failure is recorded, so
        // the modal call returns.
        WDialogu<TZesChorobaPar>([akcja](TZesChorobaPar* d) {
            d->UstawMiesiac(RMZasilekChorobowy(2026, 4));
            EXPECT_TRUE(d->RbZlisty->isChecked()); // a salary: fixed pay read from the lists
            EXPECT_EQ(d->LabelOd->text(), QStringLiteral("04  2025"));
            EXPECT_EQ(d->LabelDo->text(), QStringLiteral("03  2026"));
            EXPECT_EQ(d->LabelMiesiecy->text(), QStringLiteral("12"));
            if (akcja)
                akcja(d);
            d->BtnOK->click();
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d->reject();
            }
        });
    }

    // Worked numbers: the base of 5608.85 equals 5177.40 + 431.45 (columns 6 and 7 of row 10), and
    // 80% of it gives 4487.08. Fourteen days give 14 × 4487.08 / 30 = 2093.97, matching the
    // printed formula; zero days give zero.
    static void SprawdzWyniki(TZesChoroba& z, double dni, double zasilek)
    {
        EXPECT_DOUBLE_EQ(z.SredniaMies, 5608.85);
        EXPECT_DOUBLE_EQ(Kwota(z.EdyMiesSrednia), 5608.85);
        EXPECT_EQ(z.CboMinimum->currentText(), QStringLiteral("4147,10"));
        EXPECT_EQ(z.CboProcent->currentText(), QStringLiteral("80"));
        EXPECT_DOUBLE_EQ(Kwota(z.EdyOstateczna), 4487.08);
        EXPECT_DOUBLE_EQ(z.Wyniki.dni, dni);
        EXPECT_DOUBLE_EQ(z.Wyniki.zasilek, zasilek);
        // January: 15 days of 20, its bonus supplemented.
        const int styczen = z.WierszCzasu(z.Fdane.Slot(RMZasilekChorobowy(2026, 1)));
        // Column 5 empty means January is not marked. The second test shows an X there for a bad
        // entry.
        EXPECT_EQ(z.GridCzas->Cells(2, styczen), QStringLiteral("15"));
        EXPECT_EQ(z.GridCzas->Cells(3, styczen), QStringLiteral("20"));
        EXPECT_EQ(z.GridCzas->Cells(5, styczen), QString());
        EXPECT_EQ(z.GridAbsencje->Cells(1, 1), QStringLiteral("Dni niezdoln.choroba"));
        EXPECT_EQ(z.GridMies->Cells(6, 10), QStringLiteral("431,45"));
        EXPECT_EQ(z.GridMies->Cells(7, 10), QStringLiteral("5.608,85"));
    }
};

TEST_F(ZasilekChorobowy, EditorComputesTheBenefitFromACardFileAndTakesItBack)
{
    auto p = Otworz();
    TskladnikPlacy sp;
    sp.SKopis = TypZasilku();
    // The component's second read value, 14, appears as the days field Edy[1], and the calculation
    // starts from it.
    sp.SKodczyt[2] = 14;
    EdytujSkladnik(p.get(), p->ParamPlace(), p->ParamZapas(), p->Firma().Skladniki(), 3, sp, [](int, const TskladnikPlacy&) {});
    TLisEdySkladn* e = TLisEdySkladn::Otwarty();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->FstronaObl, TLisEdySkladn::soChorobowe);
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("14"));

    bool wybrano = false;
    // Both handlers are queued before the calculate click, because the card-file explorer and then
    // the parameter dialog come up modally during that click. Funkcja takes the chosen card file,
    // and wybrano proves the explorer was shown.
    WDialogu<TZesExplorer>([&wybrano](TZesExplorer* o) {
        EXPECT_TRUE(o->PokazujeKartoteki());
        o->Funkcja();
        wybrano = true;
    });
    DialogKwietnia([](TZesChorobaPar* d) { ZdjecieZasilekChorobowy(d, QStringLiteral("ZesChorobaPar")); });
    e->Karty->setCurrentWidget(e->StronaObliczen);
    e->Boblicz->click();
    EXPECT_TRUE(wybrano);
    TZesChoroba* z = PlanszaZchor();
    ASSERT_NE(z, nullptr);
    // Opened from the editor, the window is in editor mode: return is enabled, printing is off,
    // close reads Anuluj, and the editor's 14 days already yield 2093.97.
    EXPECT_TRUE(z->BtnPowrot->isEnabled());
    EXPECT_FALSE(z->BtnDrukuj->isEnabled());
    EXPECT_EQ(z->BtnZamknij->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(z->Strony->currentWidget(), z->StronaCzas);
    EXPECT_TRUE(z->PanelNazwy->text().contains(QStringLiteral("kartoteka:  Zka2603_2504_Rok")));
    SprawdzWyniki(*z, 14, 2093.97);
    for (int s = 0; s < z->Strony->count(); ++s) {
        if (!z->Strony->isTabVisible(s))
            continue;
        z->Strony->setCurrentIndex(s);
        ZdjecieZasilekChorobowy(z, QStringLiteral("ZesChoroba_%1").arg(s));
    }
    // Only the current payment's person was collected.
    EXPECT_EQ(z->Fdane.PanPani.IDosoby, kowalski);
    // 5177.40 comes from Kowalski's pay. Nowak's 9000 a month would give a different figure.
    EXPECT_DOUBLE_EQ(z->Fdane.Mies_WynCons[1], 5177.40);

    // A second calculation while the window is open is refused.
    Skrypt().Wyczysc();
    e->Boblicz->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Aktualnie plansza danych do zasiłku chorobowego")));

    z->BtnPowrot->click();
    // Return closes the window, which goes away only later, hence the wait. The benefit and the
    // days are written back into the editor fields, and the editor switches to its parameter page.
    EXPECT_TRUE(Doczekaj([] { return PlanszaZchor() == nullptr; }));
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("2093,97"));
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("14"));
    EXPECT_EQ(e->Karty->currentWidget(), e->StronaParametry);
}

TEST_F(ZasilekChorobowy, SetRowShowsAndPrintsTheResults)
{
    auto p = Otworz();
    QList<std::pair<int, int>> wywolania;
    DialogKwietnia([&wywolania](TZesChorobaPar* d) {
        // The quick information waits for its hook.
        Skrypt().Wyczysc();
        // While the hook is null, the quick information fails with the missing-handler error named
        // after it. Once the hook is set, activating the link calls it, and each call is recorded
        // as a person and year pair.
        EXPECT_EQ(KomunikatBledu([d] { d->PokazInfoChorob(); }), BladBrakuObslugi(QStringLiteral("informacja o chorobach")));
        HakSzybkiejInfoChorob = [&wywolania](QWidget*, const TrekordKadr& o, TModulCzas&, int rok) {
            wywolania.append({o.Godnosc.IDosoby, rok});
        };
        emit d->LinkInfo->linkActivated(QStringLiteral("#"));
    });
    // Run from the set row, the window is in set mode (print enabled, return disabled, Zamknij),
    // and no days are given, so the benefit is 0. The quick-info hook must have been called
    // exactly once, for Kowalski and 2026.
    p->UruchomAkcje(QStringLiteral("AkcjaPodsChorob"));
    ASSERT_EQ(wywolania.size(), 1);
    EXPECT_EQ(wywolania[0], std::make_pair(kowalski, 2026));
    EXPECT_FALSE(p->TrwaDrukowanie);
    TZesChoroba* z = PlanszaZchor();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->BtnDrukuj->isEnabled());
    EXPECT_FALSE(z->BtnPowrot->isEnabled());
    EXPECT_EQ(z->BtnZamknij->text(), QStringLiteral("Zamknij"));
    SprawdzWyniki(*z, 0, 0);
    // The dialog's parameters are kept for the run.
    EXPECT_EQ(ParZchor().RMchorob, RMZasilekChorobowy(2026, 4));
    EXPECT_TRUE(ParZchor().WynZlisty);

    // With 14 days typed and recomputed, the print must show the same 2093.97 as the editor path.
    // The text is read from the window's local editor.
    z->EdyDni->setText(QStringLiteral("14"));
    z->LiczWyniki();
    z->BtnDrukuj->click();
    auto* ed = qobject_cast<TMojRedit*>(p->LokalnyEdytor().Redyt);
    ASSERT_NE(ed, nullptr);
    const QString wydruk = ed->toPlainText();
    EXPECT_TRUE(wydruk.contains(QStringLiteral("W Y N I K I")));
    for (const char* opis : {"Suma wszystkich średnich  =  podstawa zasiłku", "Minimalna płaca  lub  kwota gwarantowana",
                             "Maksymalna wartość podstawy", "Podstawa po ograniczeniach", "Procent podstawy",
                             "Ostateczna wartość podstawy", "Liczba  dni  zasiłku",
                             "Zasiłek  =  dni  x  (  podstawa / 30  )"})
        EXPECT_TRUE(wydruk.contains(QString::fromUtf8(opis))) << opis;
    EXPECT_TRUE(wydruk.contains(QStringLiteral("2.093,97")));
    EXPECT_TRUE(wydruk.contains(QStringLiteral("Średnia miesięczna:")));
    EXPECT_TRUE(wydruk.contains(QStringLiteral("Kowalski Jan")));

    // A period of five months fills the lowest rows, and recall pairs each row with its month.
    TdaneZchor d = z->Fdane;
    z->close();
    ASSERT_TRUE(Doczekaj([] { return PlanszaZchor() == nullptr; }));
    TparZchor krotki = ParZchor();
    // Starting at November 2025 leaves five months up to March 2026. Kwartal and Rocznie switch on
    // the quarter and year pages. Each month i gets 10 + i worked days of 20, so December 2025,
    // month 2, has 12.
    krotki.PoczGlob = krotki.PoczSred = RMZasilekChorobowy(2025, 11);
    krotki.Kwartal = krotki.Rocznie = true;
    d.InicjujWyniki(krotki);
    for (int i = 1; i <= d.Horyzont; ++i) {
        d.DniPracy[i] = 10 + i;
        d.DniNormy[i] = 20;
    }
    PokazDaneZchor(p.get(), p->ParamPlace(), d, 0, false);
    z = PlanszaZchor();
    ASSERT_NE(z, nullptr);
    // The five months fill rows 8 to 12 of the 13, with month 1 on row 8 and row 7 left empty.
    ASSERT_EQ(z->GridCzas->RowCount(), 13);
    EXPECT_EQ(z->WierszCzasu(1), 8);
    EXPECT_EQ(z->GridCzas->Cells(0, 8), QStringLiteral("11 - 2025"));
    EXPECT_EQ(z->GridCzas->Cells(0, 12), QStringLiteral("03 - 2026"));
    EXPECT_EQ(z->GridCzas->Cells(0, 7), QString());
    // PamietajDni keeps the current days so that PobierzDni can put them back. Row 9 is month 2,
    // December 2025. A bad entry zeroes the month and clears FczasyOk; restoring gives back 12 (10
    // + 2) in both the grid and Fdane, and FczasyOk is set again.
    z->PamietajDni();
    // A typed "1.5" is no number: read as 0, the month marked.
    z->GridCzas->setCells(2, 9, QStringLiteral("1.5"));
    EXPECT_EQ(z->GridCzas->Cells(5, 9), QStringLiteral("X"));
    EXPECT_EQ(z->Fdane.DniPracy[2], 0);
    EXPECT_FALSE(z->FczasyOk);
    z->GridCzas->setCells(2, 9, QStringLiteral("0"));
    z->PobierzDni();
    EXPECT_EQ(z->GridCzas->Cells(2, 9), QStringLiteral("12"));
    EXPECT_EQ(z->Fdane.DniPracy[2], 12);
    EXPECT_TRUE(z->FczasyOk);
    EXPECT_TRUE(z->Strony->isTabVisible(z->Strony->indexOf(z->StronaKwar)));
    EXPECT_TRUE(z->Strony->isTabVisible(z->Strony->indexOf(z->StronaRocz)));
    for (QWidget* s : {z->StronaKwar, z->StronaRocz}) {
        z->Strony->setCurrentWidget(s);
        ZdjecieZasilekChorobowy(z, s == z->StronaKwar ? QStringLiteral("ZesChoroba_kwartaly") : QStringLiteral("ZesChoroba_rok"));
    }
    // Row 4 of the quarter grid holds the first quarter of 2026.
    EXPECT_EQ(z->GridKwar->Cells(0, 4), QStringLiteral("1 kw 2026"));
}

} // namespace
