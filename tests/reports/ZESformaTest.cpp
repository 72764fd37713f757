// The list-set board over a real firm file, opened through the main window's
// board factory and driven headless.
#include "FirmaZestawow.h"
#include "../shell/OkienkaTestowe.h"
#include "../payroll_lists/EtykietyZus2.h"
#include "../payroll_lists/TytulySiatkiWyplat.h"

#include "database/ModulPlace.h"
#include "database/dostep/Polaczenie.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/MojeGrid.h"
#include "declarations/OknoRaportowZus.h"
#include "declarations/PpkParam.h"
#include <QStackedWidget>
#include <QGroupBox>
#include "reports/InstalatorRaportow.h"
#include "../framework_core/ArkuszTestowy.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "dialogs/DrukFormy.h"
#include "dialogs/MojRichEdit.h"
#include "payroll_lists/StronyPlac.h"
#include "dialogs/Edytorek.h"
#include "framework/ui/Drukarka.h"
#include "payroll_lists/Nominaly.h"
#include "payroll_lists/StarePola.h"
#include "shell/ParametryObliczen.h"
#include "database/UslugiZbiorow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <sqlite3.h>

namespace {

// Fixture over the firm with the March lists made by ListyMarca, the reports installed, and a main
// window for opening boards.
class PlanszaZestawu : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ListyMarca();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
    }
    void TearDown() override
    {
        centrala.reset();
        FirmaZestawow::TearDown();
    }

    std::unique_ptr<TZESforma> Otworz(const TeleSpisuZest& z)
    {
        return OknoZestawu(*centrala, z);
    }
    // The usual set, "Zes2603_Płace", starting and ending in March 2026 (2026 × 12 + 3).
    TeleSpisuZest Marzec() { return Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3); }
    // Gives the person id of the payment under the board's cursor, so tests can tell which row it
    // stands on.
    static int IdOsoby(TZESforma& p) { return static_cast<int>(p.MP->PlaceIDOSOBY->Calkowita()); }
};

// Every statement the connection prepares, as SQL text.
class SladSQL {
public:
    // Registers Zapisz for SQLITE_TRACE_STMT with this object as context. The object must
    // therefore stay at its address until the destructor turns tracing off with a zero mask.
    explicit SladSQL(Polaczenie& baza) : db(baza.Uchwyt())
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &SladSQL::Zapisz, this);
    }
    ~SladSQL() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
    // One entry is added each time a statement starts running, so a statement run twice appears
    // twice.
    QStringList zdania;

private:
    sqlite3* db;
    // With SQLITE_TRACE_STMT the third argument is the statement. sqlite3_sql gives its text as
    // prepared, with parameters left as placeholders, so bound values never show in the trace.
    static int Zapisz(unsigned, void* ctx, void* st, void*)
    {
        auto* s = static_cast<SladSQL*>(ctx);
        s->zdania << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(st)));
        return 0;
    }
};

// A statement counts as a write if, trimmed and upper-cased, it starts with INSERT, UPDATE, DELETE
// or REPLACE: "  update TBL_X ..." counts, a SELECT does not. A statement that starts any other
// way, for example with WITH, is not counted as a write.
bool Zapisuje(const QString& sql)
{
    const QString t = sql.trimmed().toUpper();
    return t.startsWith(QLatin1String("INSERT")) || t.startsWith(QLatin1String("UPDATE")) ||
           t.startsWith(QLatin1String("DELETE")) || t.startsWith(QLatin1String("REPLACE"));
}

} // namespace

TEST_F(PlanszaZestawu, TheSetOpensReadOnlyInPersonOrderWithItsPagesAndGrid)
{
    const TeleSpisuZest z = Marzec();
    auto p = Otworz(z);
    ASSERT_NE(p, nullptr);
    // The board forbids saving and is marked as a set board, not a card file.
    EXPECT_FALSE(p->ZapisDozwolony);
    EXPECT_TRUE(p->ToPlanszaZestawu);
    EXPECT_FALSE(p->MetkaMatki().ToKartoteka);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Zes2603_Płace"));
    // The set holds three lists in March.
    EXPECT_EQ(p->WykazList.size(), 3);
    EXPECT_EQ(p->MP->FMPstatus.RokKoncZes, 2026);

    // Eight pages, the grid first, with its 35 columns.
    const QStringList strony = {QStringLiteral("    Spis    "),  QStringLiteral("  Ogólne  "),
                                QStringLiteral("  Składniki  "), QStringLiteral("     PPK     "),
                                QStringLiteral("   ZUS 1   "),   QStringLiteral("   ZUS 2   "),
                                QStringLiteral("  Wypłata  "),   QStringLiteral("  Świadczenia  ")};
    // Tab texts are compared with their padding blanks, so any change to the padding fails here.
    ASSERT_EQ(p->exStronice->count(), strony.size());
    for (int i = 0; i < strony.size(); ++i)
        EXPECT_EQ(p->exStronice->tabText(i), strony[i]);
    QAbstractItemModel* model = p->exSiatka->model();
    ASSERT_EQ(model->columnCount(), 35);
    // A sample of the 35 headers, by column index; header 34 ends with a blank.
    const std::pair<int, const char*> naglowki[] = {
        {0, "LP"}, {2, "Typ wynagr."}, {7, "Zestaw NIE"}, {21, "Razem -- ub.społ."}, {34, "Gotów./przelew "}};
    for (const auto& [k, t] : naglowki)
        EXPECT_EQ(model->headerData(k, Qt::Horizontal).toString(), QString::fromUtf8(t)) << k;

    // Namesakes each in one run, their lists in name order.
    std::vector<std::pair<int, QString>> wiersze;
    // Collects, row by row, the person and list name of each payment in the cursor's order.
    for (p->MP->Place->Pierwszy(); !p->MP->Place->Eof(); p->MP->Place->Nastepny())
        wiersze.emplace_back(IdOsoby(*p), p->MP->PlaceNazwaListy->Tekst());
    ASSERT_GE(wiersze.size(), 5u);
    std::vector<int> osoby;
    // Consecutive rows of one person fold into one run. Sorting the runs and checking std::unique
    // then finds a person who comes back later. Example: persons 5, 5, 7, 5 give runs 5, 7, 5,
    // sorted 5, 5, 7, and std::unique stops short of the end.
    for (const auto& w : wiersze)
        if (osoby.empty() || osoby.back() != w.first)
            osoby.push_back(w.first);
    std::vector<int> bezPowtorzen = osoby;
    std::sort(bezPowtorzen.begin(), bezPowtorzen.end());
    EXPECT_EQ(std::unique(bezPowtorzen.begin(), bezPowtorzen.end()), bezPowtorzen.end()) << "a person in two runs";
    // The first run belongs to one of the two Kowalski namesakes.
    EXPECT_TRUE(osoby.front() == kowalski1 || osoby.front() == kowalski2);
    for (size_t i = 1; i < wiersze.size(); ++i) {
        if (wiersze[i].first == wiersze[i - 1].first) {
            // Inside one person's run, list names rise strictly by Polish collation.
            EXPECT_LT(PorownajPL(wiersze[i - 1].second, wiersze[i].second), 0);
        }
    }

    // Nothing on the board can be typed.
    p->MP->Place->Pierwszy();
    // The cursor is read-only and the save action is hidden.
    EXPECT_TRUE(p->MP->Place->TylkoDoOdczytu);
    EXPECT_FALSE(p->Akcja(QStringLiteral("AkcjaZapiszZmiany"))->isVisible());
    // Snapshots of the grid page, "  Ogólne  " and "   ZUS 1   " are saved to the build folder.
    for (int strona : {0, 1, 4})
    {
        p->exStronice->setCurrentIndex(strona);
        EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/plansza_ZESforma_strona%1.png").arg(strona)));
    }
}

// The set's payment page shows the Labour Fund its person's month bears
// (April 2026, minimum wage 4 806,00): Kowalski's 2 500,00 of salary and
// 2 500,00 of mandate on two lists sum to 5 000,00, so the salary bears
// 2,45 % = 61,25 and the employer's total with it is 512,00, though stored
// it carries none.
TEST_F(PlanszaZestawu, ThePaymentPageShowsTheLabourFundOfThePersonsMonth)
{
    // April 2026 as a month count is 2026 × 12 + 4 = 24316. Each of the two lists pays the same
    // person 2 500,00, so the month's 5 000,00 is above the 4 806,00 minimum and the fund applies.
    const int rm = 2026 * 12 + 4;
    const QString place = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Płace"));
    const QString umowy = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Umowy"));
    const int lisPlace4 = Lista(place, rm);
    const int lisUmowy4 = Lista(umowy, rm);
    const int osoba = Osoba(QStringLiteral("Adamczyk"), QStringLiteral("Jan"));
    const auto wyplata = [osoba](int lista, const QString& n, TtypPlacy typ, const TschematPlacowy& s) {
        return WyplataWyliczona(lista, n, osoba, 2500, typ, s);
    };
    // The salary's payment id is kept so that row can be found later; only the salary row is
    // checked.
    const qint64 pensja = wyplata(lisPlace4, place, tp_Pensja, SchematEtatBezPPK());
    wyplata(lisUmowy4, umowy, tp_Umowna, SchematZlecenie());
    auto p = Otworz(Zestaw(QStringLiteral("Zes2604_Kwiecień"), rm, rm));
    ASSERT_NE(p, nullptr);
    // Moves the cursor to the salary payment.
    ASSERT_TRUE(LokalizujID(p->MP->Place, static_cast<int>(pensja), false));
    // Index 5 is "   ZUS 2   " in the tab order checked in the first test.
    p->exStronice->setCurrentIndex(5);
    const auto strona = [&p](const char* pole) {
        auto* e = qobject_cast<QLineEdit*>(p->Kontrolka(QLatin1String(pole)));
        // A missing control, or one that is not a QLineEdit, yields "(brak)", so the comparison
        // fails with a readable value.
        return e ? e->text() : QStringLiteral("(brak)");
    };
    // 2 500,00 × 2,45 % = 61,25.
    EXPECT_EQ(strona("FunPraMsc"), QStringLiteral("61,25"));
    // Without the fund, the employer's total would be 512,00 − 61,25 = 450,75.
    EXPECT_EQ(strona("UbFirmMsc"), QStringLiteral("512,00"));
    EXPECT_EQ(strona("WartFunPra"), QString());
    EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/plansza_ZESforma_fundusz_pracy.png")));
    SprawdzEtykietyZus2(*p->exStronice->currentWidget());
}

TEST_F(PlanszaZestawu, TheGridTitlesAreThePaymentColumnTables)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    // Compares the grid titles with the data set's payment columns through the shared check.
    SprawdzTytulySiatkiWyplat(*p->exSiatka, *p->exDaneSet);
}

TEST_F(PlanszaZestawu, TheSetNeverWritesOverMovesFiltersAndAFieldSum)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    int sumowano = 0;
    // Replaces the report behind the sums row with a counter, so the test sees that it ran and
    // over which field.
    TwpisAkcjiZestawu& suma = AkcjeZestawu()[QStringLiteral("AkcjaPokazSumy")];
    // Counts the rows of the set handed to the report and checks which field is summed.
    suma.start = [&](TZESforma& o, QObject*, const TparamPlace& b) {
        EXPECT_EQ(o.PoleSumy.Pole.Nazwa(), QStringLiteral("Brutto"));
        for (b.Place->Pierwszy(); !b.Place->Eof(); b.Place->Nastepny())
            ++sumowano;
        return true;
    };

    // Tracing starts after the board has opened, so only navigation, filtering, the sums and
    // ParamKlonu are recorded.
    SladSQL slad(*FirmaTestu().Baza());
    // Moves to the last row, back one, to the first, and forward one.
    for (const char* a : {"AkcjaBazaLast", "AkcjaBazaPrior", "AkcjaBazaFirst", "AkcjaBazaNext"})
        p->WykonajAkcje(QString::fromLatin1(a));
    p->PoleDlaFiltra->click();
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrFiltruj"));
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrUsun"));
    // The grid page is shown, the window made active and the grid focused, so the sum takes its
    // field from the grid's current cell; column 22 is expected to be Brutto.
    p->exStronice->setCurrentIndex(0);
    p->activateWindow();
    QApplication::setActiveWindow(p.get());
    p->exSiatka->setFocus();
    p->exSiatka->setCurrentIndex(p->exSiatka->model()->index(0, 22));
    // Lets the focus and current-cell changes settle before the action reads them.
    QApplication::processEvents();
    p->WykonajAkcje(QStringLiteral("AkcjaPokazSumy"));
    EXPECT_GT(sumowano, 0);
    // A text column is refused before the report runs. The sum's text went to
    // the board's editor window; the clerk comes back to the grid.
    p->activateWindow();
    QApplication::setActiveWindow(p.get());
    p->exSiatka->setFocus();
    QApplication::processEvents();
    // Column 2, "Typ wynagr.", holds text.
    p->exSiatka->setCurrentIndex(p->exSiatka->model()->index(0, 2));
    Skrypt().Wyczysc();
    sumowano = 0;
    p->WykonajAkcje(QStringLiteral("AkcjaPokazSumy"));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wartości z tego pola nie można sumować !"));
    // The report never ran.
    EXPECT_EQ(sumowano, 0);
    // ParamKlonu opens the spare copy and is traced as well.
    p->ParamKlonu();
    // Every recorded statement is checked, so a single write anywhere fails the test.
    for (const QString& s : slad.zdania)
        EXPECT_FALSE(Zapisuje(s)) << s.toStdString();
}

TEST_F(PlanszaZestawu, ParamKlonuLeavesCursorFilterAndGridAndIsDroppedWhenTheSetReopens)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    // The cursor is put on the third row and the grid on column 5 of that row, to check that all
    // of it survives ParamKlonu.
    p->MP->Place->Pierwszy();
    p->MP->Place->Nastepny();
    p->MP->Place->Nastepny();
    const int wiersz = p->MP->Place->BiezacyWiersz();
    const int osoba = IdOsoby(*p);
    p->exSiatka->setCurrentIndex(p->exSiatka->model()->index(wiersz, 5));
    const QModelIndex komorka = p->exSiatka->currentIndex();
    const int wierszyPrzed = p->MP->Place->LiczbaRekordow();

    // ParamKlonu hands a report the spare module's cursor, together with the board's status, HR
    // module and form, and leaves the board's own cursor alone.
    TparamPlace b = p->ParamKlonu();
    EXPECT_TRUE(b.ToZapas);
    EXPECT_EQ(b.MP, static_cast<IzrodloWyplat*>(p->MPzapas));
    EXPECT_EQ(b.Place, p->MPzapas->Place);
    EXPECT_EQ(b.Xstatus.IDpozycji, p->MetkaMatki().IDpozycji);
    EXPECT_EQ(b.Xstatus.RokKoncZes, 2026);
    EXPECT_EQ(b.MK, p->MK);
    EXPECT_EQ(b.Forma, p.get());
    // The report walks its own copy.
    int ile = 0;
    // Walking the copy to its end must not move the board's cursor, its person, its filter or the
    // grid's current cell.
    for (b.Place->Pierwszy(); !b.Place->Eof(); b.Place->Nastepny())
        ++ile;
    EXPECT_EQ(ile, wierszyPrzed);
    EXPECT_EQ(p->MP->Place->BiezacyWiersz(), wiersz);
    EXPECT_EQ(IdOsoby(*p), osoba);
    EXPECT_FALSE(p->MP->Place->Filtrowany());
    EXPECT_EQ(p->exSiatka->currentIndex(), komorka);
    // The same set in the spare module is reused.
    const TparamPlace b2 = p->ParamKlonu();
    b2.Place->Ostatni();
    EXPECT_EQ(p->ParamKlonu().Place->BiezacyWiersz(), b2.Place->BiezacyWiersz());

    // A payment added meanwhile: once the window reopens its set, the spare copy shows it too.
    Placa(lisPlace, TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace")), nowak, 2500);
    // The spare copy keeps the old count until the board reopens its data.
    EXPECT_EQ(p->ParamKlonu().Place->LiczbaRekordow(), wierszyPrzed);
    // OtworzDane reloads the board, and the spare copy with it, so both now count one more row.
    p->OtworzDane();
    EXPECT_EQ(p->MP->Place->LiczbaRekordow(), wierszyPrzed + 1);
    EXPECT_EQ(p->ParamKlonu().Place->LiczbaRekordow(), wierszyPrzed + 1);
}

TEST_F(PlanszaZestawu, AThrowingReportLeavesThePrintingStateAndReleasesItsWindow)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    QPointer<QObject> oknoRaportu;
    bool wStanieDruku = false;
    TwpisAkcjiZestawu& podsum = AkcjeZestawu()[QStringLiteral("AkcjaDrukujPodsum")];
    // The report window is a child of the board; the QPointer becomes null once it is deleted.
    podsum.okno = [&](TZESforma& o) {
        auto* w = new QObject(&o);
        oknoRaportu = w;
        return w;
    };
    // During the run the board must be in its printing state: flag set, window disabled and the
    // PIT-4R action off. The report then throws.
    podsum.start = [&](TZESforma& o, QObject* w, const TparamPlace& b) -> bool {
        EXPECT_EQ(w, oknoRaportu.data());
        EXPECT_FALSE(b.ToZapas);
        wStanieDruku = o.TrwaDrukowanie && !o.isEnabled() && !o.Akcja(QStringLiteral("AkcjaPit4R"))->isEnabled();
        throw EMojeBledy(QStringLiteral("Raport się nie udał"));
    };
    Skrypt().Wyczysc();
    p->WykonajAkcje(QStringLiteral("AkcjaDrukujPodsum"));
    EXPECT_TRUE(wStanieDruku);
    // The report's window was deleted despite the exception.
    EXPECT_TRUE(oknoRaportu.isNull());
    EXPECT_FALSE(p->TrwaDrukowanie);
    EXPECT_TRUE(p->isEnabled());
    int wlaczone = 0;
    // Nineteen report actions, all expected to be enabled again once the printing state is left.
    for (const char* a : {"AkcjaDrukujSystem", "AkcjaDrukujWlasne", "AkcjaEksportDokPPK", "AkcjaDrukujPodsum",
                          "AkcjaDrukujBilans", "AkcjaExportZus", "AkcjaUSpodatek", "AkcjaUSryczalt", "AkcjaDrukujNomin",
                          "AkcjaPrzelewWynagr", "AkcjaPit11", "AkcjaPit8c", "AkcjaPit4R", "AkcjaPit8AR",
                          "AkcjaKartyWynagr", "AkcjaZarobkiWyciag", "AkcjaPodsChorob", "AkcjaWykazDoch", "AkcjaInfo30"})
        wlaczone += p->Akcja(QString::fromLatin1(a))->isEnabled() ? 1 : 0;
    EXPECT_EQ(wlaczone, 19);
    // The error reached the guard after the cleanup.
    EXPECT_TRUE(Skrypt().bledy.join(QLatin1Char('\n')).contains(QStringLiteral("Raport się nie udał")) ||
                Skrypt().OstatniTekst().contains(QStringLiteral("Raport się nie udał")));
}

TEST_F(PlanszaZestawu, ThePpkRowOpensTheWizardForTheSetsContributions)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    // PPK is switched on for the firm, so the PPK row goes to its wizard.
    FirmaTestu().Wartosci().I_JEST_PPK = true;
    bool place = false, wlasciciel = false;
    int karta = -1;
    PrzyModalnym([&](QWidget* o) {
        auto* k = qobject_cast<TppkParam*>(o);
        ASSERT_NE(k, nullptr);
        // The wizard's parent is the board; on a set only the payments group is enabled, not the
        // HR one.
        wlasciciel = k->parentWidget() == p.get();
        place = k->GrPlace->isEnabled() && !k->GrKadry->isEnabled();
        // Dalej moves to the contributions card, checked as kSkladki.
        k->Dalej->click();
        karta = k->Karty->currentIndex();
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(k->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/TppkParam_zestaw_Skladki.png")));
        k->Zamknij->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaEksportDokPPK"));
    EXPECT_TRUE(wlasciciel);
    EXPECT_TRUE(place);
    EXPECT_EQ(karta, TppkParam::kSkladki);
}

TEST_F(PlanszaZestawu, AnnualPitFormsTakeJanuaryToDecemberOfTheYearTheCardFileEnds)
{
    // A November 2025 list with a payment for nowak, so the card file can begin in that month.
    Placa(Lista(TnazwyList::UtworzNazwe(2025, 11, QStringLiteral("Listopad")), 2025 * 12 + 11),
          TnazwyList::UtworzNazwe(2025, 11, QStringLiteral("Listopad")), nowak, 3000);
    // The card file runs from November 2025 to March 2026; its end year, 2026, decides the annual
    // period.
    auto p = Otworz(Zestaw(QStringLiteral("Zka2603_2511_Roczna"), 2025 * 12 + 11, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->MetkaMatki().ToKartoteka);
    int log = 0;
    // Counts how often the PIT log starts; the hook is cleared after the run so it does not reach
    // other tests.
    HakiZestawu().StartLoguPit = [&] { ++log; };
    std::vector<int> okres;
    int listy = 0;
    TwpisAkcjiZestawu& pit = AkcjeZestawu()[QStringLiteral("AkcjaPit4R")];
    // Reads the period and list count the board prepared, then returns false, so the report does
    // nothing more.
    pit.start = [&](TZESforma& o, QObject*, const TparamPlace&) {
        int r1 = 0, m1 = 0, r2 = 0, m2 = 0;
        o.ListyOkresu.WydajOkres(r1, m1, r2, m2);
        okres = {r1, m1, r2, m2};
        listy = o.ListyOkresu.LiczbaList();
        return false;
    };
    p->WykonajAkcje(QStringLiteral("AkcjaPit4R"));
    HakiZestawu().StartLoguPit = nullptr;
    EXPECT_EQ(log, 1);
    // The period is January to December 2026, not from November 2025.
    EXPECT_EQ(okres, std::vector<int>({2026, 1, 2026, 12}));
    // Four lists fall in that year.
    EXPECT_EQ(listy, 4);
    EXPECT_FALSE(p->TrwaDrukowanie);
}

TEST_F(PlanszaZestawu, FormatControlsAndTheRecalculatedInsuranceBase)
{
    // All payments first get N111 = 0 and a hand-entered advance tax. The 5 000 payment then gets
    // N111 = 2 and no hand entry, so it differs from the rest in both.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET N111 = 0, WpisZalTak = '1'"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET N111 = 2, WpisZalTak = '0' WHERE IDWYPLATY = ") +
                             TtekstSQL::Wartosc(wyplata5000));
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    struct Stan {
        bool ulgaInna, emeryt, ulgaEkstra, starePola;
    };
    // Reads the enabled state of four controls on the current payment together, for comparison.
    const auto stan = [&] {
        return Stan{p->Kontrolka(QStringLiteral("NazwUlgIn"))->isEnabled(),
                    p->Kontrolka(QStringLiteral("Xggg"))->isEnabled(),
                    p->Kontrolka(QStringLiteral("Fvvv"))->isEnabled(),
                    p->Kontrolka(QStringLiteral("LinkStarePola"))->isEnabled()};
    };
    ASSERT_TRUE(p->MP->Place->Lokalizuj(QStringLiteral("IDWYPLATY"), QVariant(wyplata5000), 0));
    Stan s = stan();
    // This payment has no hand-entered tax, so the advance shows in plain black.
    EXPECT_EQ(qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("ZalPodatku")))->palette().color(QPalette::Text),
              QColor(Qt::black));
    // The working-pensioner box stays locked: the set is read-only.
    EXPECT_TRUE(s.ulgaInna && s.ulgaEkstra);
    EXPECT_FALSE(s.emeryt);
    EXPECT_FALSE(s.starePola);
    Skrypt().Wyczysc();
    // The recalculated base for the 5 000 payment is 5.000,00.
    p->PokazPodstaweUbezpieczen();
    EXPECT_EQ(Skrypt().OstatniTekst(),
              ZamienKreskiNaEnter(QStringLiteral("Odtworzona wartość podstawy|ubezpieczeń społecznych  =  5.000,00")));

    // Stops at the first payment other than the 5 000 one; the Eof assert checks that there is
    // one.
    for (p->MP->Place->Pierwszy(); !p->MP->Place->Eof(); p->MP->Place->Nastepny())
        if (p->MP->PlaceIDWYPLATY->Calkowita() != wyplata5000)
            break;
    ASSERT_FALSE(p->MP->Place->Eof());
    // Hand-entered amounts are marked only on the payment that has them.
    const auto kolor = [&](const char* pole) {
        return qobject_cast<QLineEdit*>(p->Kontrolka(QString::fromLatin1(pole)))->palette().color(QPalette::Text);
    };
    EXPECT_NE(kolor("Brutto"), KolorTextUwaga());
    // The hand-entered advance tax shows in the warning colour, and gross pay does not.
    EXPECT_EQ(kolor("ZalPodatku"), KolorTextUwaga());
    s = stan();
    // With N111 = 0 the three relief controls are off and the old-fields link is on, the reverse
    // of the 5 000 payment.
    EXPECT_FALSE(s.ulgaInna || s.emeryt || s.ulgaEkstra);
    EXPECT_TRUE(s.starePola);
}

// The row as stored, column by column ("name=value").
static QStringList WierszWyplaty(qint64 idWyplaty)
{
    // Reads the row with SELECT * and binds the values the SQL object holds.
    const TtekstSQL sql = TtekstSQL("SELECT * FROM TBL_WYPLATY WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(idWyplaty);
    Wyrazenie w(FirmaTestu().Baza(), sql);
    w.WiazWszystkie(sql.Wartosci());
    QStringList kolumny;
    // One step is enough because IDWYPLATY names a single row; an unknown id returns an empty
    // list.
    if (!w.Krok())
        return kolumny;
    for (int i = 0; i < sqlite3_column_count(w.Uchwyt()); ++i) {
        const auto* t = sqlite3_column_text(w.Uchwyt(), i);
        // NULL columns read as "NULL", so they differ from empty text when two rows are compared.
        kolumny << QString::fromUtf8(sqlite3_column_name(w.Uchwyt(), i)) + u'=' +
                       (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("NULL"));
    }
    return kolumny;
}

// The set keeps no insurance base: the links on "     PPK     " and
// "   ZUS 1   " recalculate the current payment without writing it. A day
// rate of 245,00 for 20 days is 4 900,00 of pay and so of base; the row is
// stored uncalculated (pay 0,00), so a base read from it would be 0,00.
TEST_F(PlanszaZestawu, TheInsuranceBaseLinksRecalculateTheCurrentPaymentWithoutWriting)
{
    // A day-rate payment at 245,00 for 20 days, stored without running its calculation.
    TrekordPlac R;
    R.Czysc();
    R.NazwaListy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    R.TypPlacy = tp_Dniowkowa;
    R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
    R.WarPlacyStaw = 245;
    R.DniRobocze = 20;
    R.Godnosc.IDosoby = Osoba(QStringLiteral("Wiśniewska"), QStringLiteral("Anna"));
    const qint64 dniowka = DopiszWyplate(*FirmaTestu().Baza(), lisPlace, R);
    const QStringList zapisany = WierszWyplaty(dniowka);
    ASSERT_FALSE(zapisany.isEmpty());
    const TtekstSQL sqlPlacy = TtekstSQL("SELECT COALESCE(Wynagrodz, 0) + COALESCE(PodsEmeryt, 0) FROM TBL_WYPLATY "
                                         "WHERE IDWYPLATY = ") +
                               TtekstSQL::Wartosc(dniowka);
    // Pay plus pension base, with NULL read as 0, is 0,00, so nothing was calculated when the row
    // was stored.
    ASSERT_EQ(FirmaTestu().Baza()->Wartosc(sqlPlacy).toDouble(), 0.0);

    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    // The board is shown so that visibility, link colour and snapshots are real.
    p->show();
    ASSERT_TRUE(LokalizujID(p->MP->Place, static_cast<int>(dniowka), false));
    QApplication::processEvents();
    // The list's link that caps the bases is not on the set.
    EXPECT_EQ(p->Kontrolka(QStringLiteral("LinkPodstawyZUS")), nullptr);

    struct {
        TstronyPlac::Tstrona strona;
        const char* link;
        const char* napis;
        const char* obraz;
    } const linki[] = {
        {TstronyPlac::stPPK, "LinkWyliczPodstawePPK",
         "Obliczona  podstawa  ubezp. społecznych|wartość  niedostępna – kliknij aby wyliczyć",
         "ZESforma_PPK_podstawa"},
        {TstronyPlac::stZUS1, "LinkWyliczPodstawe", "Pokaż wyliczoną podstawę|ubezpieczeń społecznych",
         "ZESforma_ZUS1_podstawa"},
    };
    // Tracing starts once the board is open and on the row, so only the loop's statements are
    // recorded.
    SladSQL slad(*FirmaTestu().Baza());
    for (const auto& l : linki) {
        SCOPED_TRACE(l.link);
        // Another payment and back: the base shown by the link before is gone.
        p->MP->Place->Pierwszy();
        ASSERT_NE(p->MP->PlaceIDWYPLATY->Calkowita(), dniowka);
        ASSERT_TRUE(LokalizujID(p->MP->Place, static_cast<int>(dniowka), false));
        const int indeks = p->Strony->IndeksStrony(l.strona);
        p->exStronice->setCurrentIndex(indeks);
        QApplication::processEvents();
        EXPECT_EQ(p->Strony->PodstawaPPK->text(), QString());
        EXPECT_EQ(p->Strony->PodstawaZUS->text(), QString());

        auto* link = qobject_cast<QAbstractButton*>(p->Kontrolka(QString::fromLatin1(l.link)));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(p->exStronice->widget(indeks)->isAncestorOf(link));
        // The expected text writes line breaks as '|'.
        EXPECT_EQ(link->text(), QString::fromUtf8(l.napis).replace(u'|', u'\n'));
        EXPECT_TRUE(link->isVisible());
        ASSERT_TRUE(link->isEnabled()) << "the read-only set still shows its base";
        // It reads as the window's other links: underlined, in the link colour.
        EXPECT_TRUE(link->font().underline());
        // Counts pixels exactly in the palette's active link colour; more than a quarter of the
        // width shows that the text and underline are drawn in it.
        const QColor kolorLinku = p->palette().color(QPalette::Active, QPalette::Link);
        const QImage wyglad = link->grab().toImage();
        int wKolorzeLinku = 0;
        for (int y = 0; y < wyglad.height(); ++y)
            for (int x = 0; x < wyglad.width(); ++x)
                wKolorzeLinku += wyglad.pixelColor(x, y) == kolorLinku;
        EXPECT_GT(wKolorzeLinku, wyglad.width() / 4) << "the text and its underline in " << kolorLinku.name().toStdString();

        Skrypt().Wyczysc();
        // The click shows one info message with 245,00 × 20 = 4.900,00 and fills both base labels
        // without moving the cursor.
        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_EQ(Skrypt().pokazane[0].ikona, Tikony::icInfo);
        EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter(QStringLiteral(
                                               "Odtworzona wartość podstawy|ubezpieczeń społecznych  =  4.900,00")));
        EXPECT_EQ(p->Strony->PodstawaPPK->text(), QStringLiteral("4.900,00"));
        EXPECT_EQ(p->Strony->PodstawaZUS->text(), QStringLiteral("4.900,00"));
        EXPECT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), dniowka) << "the cursor stays";
        Obraz(p.get(), QString::fromLatin1(l.obraz));
    }
    // Afterwards the trace holds no write, the stored row matches column by column, and the cursor
    // holds no edit.
    for (const QString& s : slad.zdania)
        EXPECT_FALSE(Zapisuje(s)) << s.toStdString();
    EXPECT_EQ(WierszWyplaty(dniowka), zapisany);
    EXPECT_FALSE(p->MP->Place->Zmieniony());
}

TEST_F(PlanszaZestawu, AnActionWithoutItsReportIsAProgramFaultAndTheInformationActionsOnlyInform)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    // A row whose report was not installed (the table is restored after the test).
    AkcjeZestawu()[QStringLiteral("AkcjaKartyWynagr")].start = nullptr;
    p->WykonajAkcje(QStringLiteral("AkcjaKartyWynagr"));
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("Karty wynagrodzeń pracowników")));
    // Both kinds of set offer every menu item.
    for (const char* a : {"AkcjaPit11", "AkcjaExportZus", "AkcjaFunkcMies", "AkcjaFunkcKartot", "AkcjaWynNormal"})
        EXPECT_TRUE(p->Akcja(QString::fromLatin1(a))->isEnabled()) << a;
    // "Funkcje miesięczne ..." only informs, on a poster.
    p->WykonajAkcje(QStringLiteral("AkcjaFunkcMies"));
    QApplication::processEvents();
    // The poster is looked for among the visible top-level windows by object name.
    bool plakat = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        plakat = plakat || (w->objectName() == QLatin1String("DlgInfoPlakat") && w->isVisible());
    EXPECT_TRUE(plakat);
    // Only the reports that walk the set themselves take the spare copy.
    QStringList klony;
    // Collects the rows whose block is Klon, in the table's iteration order; the expected list is
    // alphabetical.
    for (const auto& [nazwa, w] : AkcjeZestawu())
        if (w.blok == TblokZestawu::Klon)
            klony << nazwa;
    EXPECT_EQ(klony, QStringList({QStringLiteral("AkcjaBledyWyplat"), QStringLiteral("AkcjaKoszty50p"),
                                  QStringLiteral("AkcjaUlgaXX"), QStringLiteral("AkcjaWynNormal")}));
    // The ZUS export is a real row of the table.
    ASSERT_EQ(AkcjeZestawu().count(QStringLiteral("AkcjaExportZus")), 1u);
    EXPECT_EQ(AkcjeZestawu().at(QStringLiteral("AkcjaExportZus")).wzorzec, TwzorzecZestawu::Blok);
    EXPECT_TRUE(AkcjeZestawu().at(QStringLiteral("AkcjaExportZus")).start);
}

TEST_F(PlanszaZestawu, TheMainWindowOpensASetOnceThroughItsFactory)
{
    const TeleSpisuZest z = Marzec();
    // The second call must find the open board for the same set rather than make another.
    centrala->OtworzPlansze(tpZestawu, z.Nazwa, z.IDZESTAWY);
    QApplication::processEvents();
    centrala->OtworzPlansze(tpZestawu, z.Nazwa, z.IDZESTAWY);
    QApplication::processEvents();
    QList<QPointer<TZESforma>> otwarte;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TZESforma*>(w))
            otwarte << f;
    // Exactly one board is open, over the set's id; it is deleted at the end so it does not stay
    // open for the next test.
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte[0]->MetkaMatki().IDpozycji, z.IDZESTAWY);
    delete otwarte[0].data();
}

TEST_F(PlanszaZestawu, TheNewSetActionRunsTheWizardAndOpensTheBuiltSet)
{
    ASSERT_TRUE(HakiCentrali().akcje.count(QStringLiteral("ACnowyZestaw")));
    PrzyModalnym([](QWidget* o) {
        auto* w = qobject_cast<TZESwizard*>(o);
        ASSERT_NE(w, nullptr);
        // Picks March 2026 and the set option, then the title "Nowy", then four more steps to the
        // end.
        w->Msc0 = 3;
        w->Rok0 = 2026;
        w->RadioZestaw->setChecked(true);
        w->Dalej->click();
        w->TytulZes->setText(QStringLiteral("Nowy"));
        for (int i = 0; i < 4; ++i)
            w->Dalej->click();
    });
    HakiCentrali().akcje[QStringLiteral("ACnowyZestaw")](*centrala, true);
    QApplication::processEvents();
    QList<QPointer<TZESforma>> otwarte;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TZESforma*>(w))
            otwarte << f;
    ASSERT_EQ(otwarte.size(), 1);
    // The table name joins Zes, the two-digit year and month, and the title, so 2026 and 3 give
    // "Zes2603_Nowy".
    EXPECT_EQ(otwarte[0]->MetkaMatki().NazTabeli, QStringLiteral("Zes2603_Nowy"));
    // The new set holds payments from the March lists.
    EXPECT_GT(otwarte[0]->MP->Place->LiczbaRekordow(), 0);
    delete otwarte[0].data();
}

TEST_F(PlanszaZestawu, TheZusExportOpensOverTheSetsLastMonthAndItsPersons)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    int rok = 0, msc = 0, osob = -1;
    bool wlasciciel = false;
    PrzyModalnym([&](QWidget* o) {
        auto* z = qobject_cast<TOknoRaportowZus*>(o);
        ASSERT_NE(z, nullptr);
        wlasciciel = z->parentWidget() == p.get();
        // The dialog opens on the set's last month, March 2026.
        rok = z->SpinRok->value();
        msc = z->SpinMsc->value();
        osob = z->ListaOsob->count();
        z->BtnZamknij->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaExportZus"));
    EXPECT_TRUE(wlasciciel);
    EXPECT_EQ(rok, 2026);
    EXPECT_EQ(msc, 3);
    // The persons of the set, namesakes apart.
    EXPECT_EQ(osob, static_cast<int>([&] {
                  std::vector<Tgodnosc> g;
                  p->MP->WydajSpisGodnosci(g);
                  return g.size();
              }()));
    EXPECT_GE(osob, 3);
    EXPECT_FALSE(p->TrwaDrukowanie);
}

namespace {

// The set row "&Nominały zbiorczo" over the March lists, each payment stored
// with its net pay: Płace 1 000,00 and 500,50; Premie 88,38 and 0,00; Umowy
// 200,00 and 100,00. Together 1 888,88, paid as the lists
// pay them one by one: 1 000 = 2 × 500 zł; 500,50 = 500 zł + 50 gr; 88,38 =
// 50 + 20 + 10 + 5 + 2 + 1 zł + 20 + 10 + 5 + 2 + 1 gr; 200 zł; 100 zł.
class NominalyZestawu : public PlanszaZestawu {
protected:
    // Saves the firm's denomination setting at construction; TearDown restores it.
    QString zapisNominalow = FirmaTestu().Parametry().NominalyWyplat;
    void SetUp() override
    {
        PlanszaZestawu::SetUp();
        FirmaTestu().Parametry().NominalyWyplat = QStringLiteral("111111111111111");
        const std::vector<std::pair<int, double>> netto = {{lisPlace, 1000}, {lisPlace, 500.50}, {lisPremie, 88.38},
                                                           {lisPremie, 0}, {lisUmowy, 200}, {lisUmowy, 100}};
        // nr counts, per list, the payments already given an amount, so OFFSET picks them in
        // IDWYPLATY order: on lisPlace the first gets 1 000,00 and the second 500,50.
        std::map<int, int> nr;
        for (const auto& [lista, kwota] : netto) {
            const qint64 id = Wartosc(TtekstSQL("SELECT IDWYPLATY FROM TBL_WYPLATY WHERE IDLISTY = ") +
                                      TtekstSQL::Wartosc(lista) + TtekstSQL(" ORDER BY IDWYPLATY LIMIT 1 OFFSET ") +
                                      TtekstSQL::Wartosc(nr[lista]++))
                                  .toLongLong();
            FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = ") + TtekstSQL::Wartosc(kwota) +
                                         TtekstSQL(" WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(id));
        }
    }
    void TearDown() override
    {
        FirmaTestu().Parametry().NominalyWyplat = zapisNominalow;
        PlanszaZestawu::TearDown();
    }
};

} // namespace

TEST_F(NominalyZestawu, TheSetRowCountsTheWholeSetAsItsListsTogether)
{
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(AkcjeZestawu().at(QStringLiteral("AkcjaDrukujNomin")).start);
    bool byl = false;
    PrzyOknie(QStringLiteral("TLZnominaly"), [&](QWidget* w) {
        auto* o = static_cast<TLZnominaly*>(w);
        byl = true;
        // On a set the window starts on the whole-set scope and offers no complete-lists scope.
        EXPECT_TRUE(o->Zakres[TLZnominaly::zkZestawienie]->isChecked());
        EXPECT_FALSE(o->Zakres[TLZnominaly::zkKomplet]->isEnabled());
        EXPECT_TRUE(o->windowTitle().contains(QStringLiteral("Nominały zestawienia list płac")));
        // Wyświetl puts the result on screen.
        o->BtnWyswietl->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaDrukujNomin"));
    ASSERT_TRUE(byl);
    QString t = p->LokalnyEdytor().Redyt->toPlainText();
    t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_FALSE(t.contains(QStringLiteral("Wypłata"))) << "the summary only";
    // 1 000 + 500,50 + 88,38 + 0 + 200 + 100 = 1 888,88. The three 500 zł notes are two from 1 000
    // and one from 500,50.
    EXPECT_TRUE(t.contains(QStringLiteral("Suma wypłat dla wszystkich nazwisk = 1.888,88 zł 1 gr 1 szt = 0,01 zł 2 gr 1 "
                                          "szt = 0,02 zł 5 gr 1 szt = 0,05 zł 10 gr 1 szt = 0,10 zł 20 gr 1 szt = "
                                          "0,20 zł 50 gr 1 szt = 0,50 zł 1 zł 1 szt = 1,00 zł 2 zł 1 szt = 2,00 zł 5 "
                                          "zł 1 szt = 5,00 zł 10 zł 1 szt = 10,00 zł 20 zł 1 szt = 20,00 zł 50 zł 1 szt "
                                          "= 50,00 zł 100 zł 1 szt = 100,00 zł 200 zł 1 szt = 200,00 zł 500 zł 3 szt = "
                                          "1.500,00 zł")))
        << t.toStdString();
    EXPECT_FALSE(p->TrwaDrukowanie);
    EXPECT_TRUE(p->LokalnyEdytor().isVisible()) << "shown on screen";

    // "Drukuj": the work text goes to the printer, here a PDF.
    p->LokalnyEdytor().hide();
    // The file-dialog script answers the printer's save dialog with the PDF path.
    TskryptDialogowPlikow dialogi;
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("nominaly.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    byl = false;
    PrzyOknie(QStringLiteral("TLZnominaly"), [&](QWidget* w) {
        byl = true;
        // Drukuj sends the work text to the printer instead of the screen.
        static_cast<TLZnominaly*>(w)->BtnDrukuj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaDrukujNomin"));
    ASSERT_TRUE(byl);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString tekst = TekstPdf(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("1.888,88"))) << tekst.toStdString();
    EXPECT_FALSE(p->LokalnyEdytor().isVisible()) << "printed, not shown";
}

TEST_F(PlanszaZestawu, TheOldFieldsLinkShowsTheCurrentPaymentsOldValues)
{
    // Sets N111 = 0 on the 5 000 payment, the value with which the format test finds the
    // old-fields link enabled.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET N111 = 0 WHERE IDWYPLATY = ") +
                                 TtekstSQL::Wartosc(wyplata5000));
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("IDWYPLATY"), wyplata5000));
    auto* link = qobject_cast<QAbstractButton*>(p->Kontrolka(QStringLiteral("LinkStarePola")));
    ASSERT_NE(link, nullptr);
    QString tytul;
    int wierszy = 0;
    PrzyOknie(QStringLiteral("TFormaStarePola"), [&](QWidget* w) {
        auto* o = static_cast<TFormaStarePola*>(w);
        tytul = o->InfoTytul->text();
        wierszy = static_cast<int>(o->aTabela.size());
        o->BtnZamknij->click();
    });
    Skrypt().Wyczysc();
    link->click();
    // The window may open after the click returns, so the test waits for its title.
    ASSERT_TRUE(Doczekaj([&] { return !tytul.isEmpty(); }));
    EXPECT_TRUE(tytul.endsWith(QStringLiteral("  -  Kowalski Jan"))) << tytul.toStdString();
    // The window lists three rows of old values.
    EXPECT_EQ(wierszy, 3);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "no \"not yet available\"";
}

TEST_F(PlanszaZestawu, TheBoardPrintsItsPagesWithThePaymentPanelWhite)
{
    // A negative net pay on every payment turns the payment panel to the warning colour.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = -10"));
    auto p = Otworz(Marzec());
    ASSERT_NE(p, nullptr);
    p->show();
    QWidget* panel = p->Strony->PanelWyplaty;
    ASSERT_NE(panel, nullptr);
    int strona = -1;
    // Finds the page holding the panel; the loop keeps the last page that contains it.
    for (int i = 0; i < p->exStronice->count(); ++i)
        if (p->exStronice->widget(i)->isAncestorOf(panel))
            strona = i;
    ASSERT_GE(strona, 0);
    p->exStronice->setCurrentIndex(strona);
    QApplication::processEvents();
    ASSERT_EQ(panel->palette().color(QPalette::Window), KolorTextUwaga());

    // The board's own action: the chosen page to a PDF, one snapshot a sheet.
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    QTemporaryDir folder;
    const QString plik = folder.filePath("plansza.pdf");
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(plik);
    WDialogu<TdlgDrukFormy>([strona](TdlgDrukFormy* d) {
        // Ticks the first page and the panel's page, one per sheet. If they are the same page
        // there is one sheet and one form feed, otherwise two.
        for (int r = 0; r < d->Karty->count(); ++r)
            d->Karty->item(r)->setCheckState(d->IndeksyKart[size_t(r)] == strona || r == 0 ? Qt::Checked : Qt::Unchecked);
        d->NaStronie->setValue(1);
        d->OK->click();
    });
    p->Akcja(QStringLiteral("AkcjaDrukPlanszy"))->trigger();
    EXPECT_EQ(TekstPdf(plik).count(u'\f'), strona == 0 ? 1 : 2);
    // Printing leaves the panel's colour as it was.
    EXPECT_EQ(panel->palette().color(QPalette::Window), KolorTextUwaga());

    // The snapshot of that page shows the panel white; the colour comes back after.
    TWydrukiForm W;
    W.Inicjuj(p.get(), p->exStronice, true);
    // Fkarty holds one digit per page; here it is the panel's page.
    W.Fkarty = QString(QChar(u'0' + strona));
    // Calls WygladDoWydruku(true) before the snapshot and WygladDoWydruku(false) after it, which
    // whitens the panel and then restores it.
    W.FwygladOkna = [&p](bool przed) { p->WygladDoWydruku(przed); };
    const std::vector<QImage> z = W.ZdjeciaKart();
    ASSERT_EQ(z.size(), 1u);
    const QPoint punkt = panel->mapTo(p.get(), QPoint(1, 1));
    // The panel's point (1,1), mapped to board coordinates, is white in the snapshot.
    EXPECT_EQ(z[0].pixelColor(punkt), QColor(Qt::white));
    EXPECT_EQ(panel->palette().color(QPalette::Window), KolorTextUwaga());
}
