// The shared settings, help and person-data actions of a list set opened from
// the main window, as a clerk uses them.
#include "FirmaZestawow.h"
#include "../framework_core/ArkuszTestowy.h"
#include "../framework_ui/HakiTestowe.h"
#include "../shell/OkienkaTestowe.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "../declarations/SpisUrzedowTestowy.h"

#include "domain/OpcjePit.h"
#include "declarations/PaczkaPit.h"
#include "declarations/ProdukcjaPit11.h"
#include "declarations/ZesPit11.h"
#include "declarations/ZesPit11edy.h"
#include "declarations/ZesPit11skla.h"
#include "declarations/ZesPitOpcExp.h"
#include "declarations/ZesPitPanadru.h"
#include "database/ModulBazy.h"
#include "database/ModKadryPrv.h"
#include "database/ModulSkladn.h"
#include "database/ModulSpisy.h"
#include "database/dostep/Polaczenie.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoOprogramie.h"
#include "framework/core/Bledy.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/PolaDokumentu.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/ModulApli.h"
#include "reports/InstalatorRaportow.h"
#include "shell/DaneOsob.h"
#include "shell/Ustawienia.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class TodbiorAdresow : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresy;
    // setUrlHandler names the slot by string, so this text must keep matching the slot Otworz; the
    // destructor removes the handler so URLs opened after the object is gone are no longer caught
    // here.
    TodbiorAdresow() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Otworz"); }
    ~TodbiorAdresow() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
public Q_SLOTS:
    // Appends every URL in arrival order and keeps duplicates, so the test can compare the whole
    // sequence of opened addresses at once.
    void Otworz(const QUrl& u) { adresy << u; }
};

// Fixture that opens a set board through a TCentrala, as the main window does, and restores
// firm-wide state that the tests change. The members below are initialised when the fixture object
// is built, before SetUp runs, so they hold the firm's values from before the test.
class AkcjeZestawu : public FirmaZestawow {
protected:
    // Set in SetUp and cleared only after ZwolnijModulBazy in TearDown; it is not deleted here.
    TModulBazy* modulBazy = nullptr; // held by the test firm's installation
    // Built last in SetUp and reset in TearDown only after every board has been deleted, so no
    // board outlives the object that opened it.
    std::unique_ptr<TCentrala> centrala;
    // Snapshots of the document date, internet addresses, component descriptions and their
    // completeness flag; TearDown writes each one back, so tests may change them freely.
    QString dzis = FirmaTestu().Instalacja().DataDokumentow();
    TdaneInternet internet = FirmaTestu().Instalacja().Serwis().internet;
    TopisySkladnikow opisy = FirmaTestu().Skladniki().Opisy;
    bool komplet = FirmaTestu().Skladniki().Kompletne;

    void SetUp() override
    {
        // The document module first: the databases open on its connections.
        modulBazy = &NowyModulBazy();
        // Runs after the document module exists, because the databases open on that module's
        // connections.
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        // The central object is created over the test firm only after the base set-up and report
        // installation, since Otworz opens every board through it.
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
    }
    void TearDown() override
    {
        // A board takes its own windows along: the list is taken first.
        QList<QPointer<TZESforma>> plansze;
        // Boards are first collected as QPointers; deleting one board can destroy others, and such
        // a QPointer is then null when its turn comes.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TZESforma*>(w))
                plansze << f;
        for (const QPointer<TZESforma>& f : plansze)
            delete f.data();
        centrala.reset();
        // Clears the print-set-up hook, whose lambda captures a vector local to a test.
        HakUstawieniaDrukarki = nullptr;
        // The saved values are written back before the base TearDown, in the opposite order of
        // SetUp.
        FirmaTestu().Instalacja().UstawDateDokumentow(dzis);
        FirmaTestu().Instalacja().Serwis().internet = internet;
        FirmaTestu().Skladniki().Opisy = opisy;
        FirmaTestu().Skladniki().Kompletne = komplet;
        FirmaZestawow::TearDown();
        // The document module goes last, mirroring SetUp, where it was created first.
        ZwolnijModulBazy();
        modulBazy = nullptr;
    }
    // The set opened as the main window opens it.
    TZESforma* Otworz(const TeleSpisuZest& z)
    {
        // Opens the board exactly as the main window would, by kind and by the set's name and id.
        centrala->OtworzPlansze(tpZestawu, z.Nazwa, z.IDZESTAWY);
        // Lets queued events run so the new board is among the top-level widgets before the
        // search.
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TZESforma*>(w); f && f->MetkaMatki().IDpozycji == z.IDZESTAWY)
                return f;
        return nullptr;
    }
    // The lists of April and May 2026; Kowalski (the first namesake) is paid on both.
    void ListyKwietniaIMaja(bool kwiecien)
    {
        // With kwiecien false the card has a month without a list, which the information-box test
        // relies on.
        if (kwiecien) {
            const QString n = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Płace"));
            // Lists are numbered by month index, year × 12 + month: April 2026 is 2026 × 12 + 4 =
            // 24316.
            Placa(Lista(n, 2026 * 12 + 4), n, kowalski1, 4000);
        }
        const QString n = TnazwyList::UtworzNazwe(2026, 5, QStringLiteral("Płace"));
        // The May list is written in both cases.
        Placa(Lista(n, 2026 * 12 + 5), n, kowalski1, 3000);
    }
    TeleSpisuZest Kartoteka()
    {
        // The card runs from month index 24315 (March 2026) to 24317 (May 2026), three months.
        return Zestaw(QStringLiteral("Zka2603_2605_Kartoteka"), 2026 * 12 + 3, 2026 * 12 + 5);
    }
};

} // namespace

TEST_F(AkcjeZestawu, TheDocumentDatePrinterAndHelpActionsWorkFromTheSetsMenus)
{
    ListyMarca();
    // A set whose first and last month index are equal covers March 2026 alone.
    TZESforma* p = Otworz(Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);

    // The settings menu, open, for review.
    QMenu* ustawienia = nullptr;
    // The menu is found by its visible text, the ampersand of the mnemonic included; if the text
    // changes the ASSERT below stops the test.
    for (QAction* a : p->menuBar()->actions())
        if (a->menu() && a->text() == QStringLiteral("&Ustawienia"))
            ustawienia = a->menu();
    ASSERT_NE(ustawienia, nullptr);
    EXPECT_TRUE(ustawienia->actions().contains(p->Akcja(QStringLiteral("AkcjaDataDokum"))));
    // The board is shown and the menu popped up so both have real geometry before the grab saves
    // an image into the build folder.
    p->show();
    ustawienia->popup(p->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    ustawienia->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawMenuUstawienia.png"));
    // Hidden again so the open popup does not stay up for the actions that follow.
    ustawienia->hide();

    // The document date: the caption shows it and documents take it.
    {
        // A scripted calendar: data is the date it answers, odpowiedz whether it confirms, and
        // wywolan counts how often it was asked.
        TkalendarzTestowy kalendarz;
        kalendarz.data = QStringLiteral("15.03.2026");
        p->WykonajAkcje(QStringLiteral("AkcjaDataDokum"));
        EXPECT_EQ(kalendarz.wywolan, 1);
        // The action's own caption carries the chosen date.
        EXPECT_EQ(p->Akcja(QStringLiteral("AkcjaDataDokum"))->text(), QStringLiteral("Data dla dokumentów: 15.03.2026"));
        QStringList dokument{QStringLiteral("Kraków, dnia @data")};
        // A document line takes the date where the "@data" marker stands.
        WstawDateDokumentu(dokument, FirmaTestu().Instalacja().DataDokumentow());
        EXPECT_EQ(dokument.join(QString()), QStringLiteral("Kraków, dnia 15.03.2026"));
        kalendarz.odpowiedz = false; // cancelled: the date stays
        p->WykonajAkcje(QStringLiteral("AkcjaDataDokum"));
        // With the calendar cancelled the second run leaves the confirmed date of 15.03.2026 in
        // place.
        EXPECT_EQ(FirmaTestu().Instalacja().DataDokumentow(), QStringLiteral("15.03.2026"));
    }

    // A landscape page set-up stays for the board's next printout.
    std::vector<bool> dialogi;
    // Records each printer dialog by its opcje flag, turns the page to landscape only in the
    // set-up dialog (opcje false), and answers every dialog as accepted.
    HakUstawieniaDrukarki = [&](QWidget*, QPrinter& d, bool opcje) {
        dialogi.push_back(opcje);
        if (!opcje)
            d.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    p->WykonajAkcje(QStringLiteral("AkcjaUstawDrukarke"));
    p->WykonajAkcje(QStringLiteral("AkcjaOpcjeDruku"));
    // Page set-up is asked first and print options second, hence false then true.
    EXPECT_EQ(dialogi, std::vector<bool>({false, true}));
    // The orientation is kept on the shared document printer, not on the board.
    EXPECT_EQ(DrukarkaDokumentow().pageLayout().orientation(), QPageLayout::Landscape);
    // The scripted file dialog answers the save question with the PDF path.
    TskryptDialogowPlikow pliki;
    const QString pdf = QDir(FolderWydrukow()).filePath(QStringLiteral("ZestawPoziomo.pdf"));
    // An old file from an earlier run is removed so the text read below comes only from this
    // printout.
    QFile::remove(pdf);
    pliki.odpowiedzi.push_back(pdf);
    p->ListaRob = QStringList{QStringLiteral("Wydruk zestawu poziomo")};
    p->ListaDoEdytorka(false);
    // Prints the editor's lines to the scripted PDF file.
    p->PokazujDrukuj(false, false, QStringLiteral("Zestaw"), 0, 0, false);
    const QString strona = TekstPdf(pdf, 1, true);
    // The first page's width and height are read from the extracted text; landscape means the
    // captured width is the larger number.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(strona);
    ASSERT_TRUE(m.hasMatch()) << strona.left(300).toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape";
    EXPECT_TRUE(TekstPdf(pdf).contains(QStringLiteral("Wydruk zestawu poziomo")));
    // Turned back to portrait because the document printer is shared by later tests in the same
    // process.
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);

    // About, home page and the users' page: no "not yet available".
    Skrypt().Wyczysc();
    bool oProgramie = false;
    // Runs when the About dialog appears as a modal window: it records that, saves a picture and
    // rejects the dialog so the action returns.
    PrzyModalnym([&](QWidget* w) {
        oProgramie = true;
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawOprogramie.png"));
        static_cast<QDialog*>(w)->reject();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaPomocAbouth"));
    EXPECT_TRUE(oProgramie);
    TModulApli modul;
    TodbiorAdresow przegladarka;
    // The board's firm's installation gives the addresses.
    FirmaTestu().Instalacja().Serwis().internet.http_programu = QStringLiteral("https://example.com/zorvant/");
    FirmaTestu().Instalacja().Serwis().internet.http_wsparcie = QStringLiteral("https://example.com/wsparcie/");
    p->WykonajAkcje(QStringLiteral("AkcjaWwwProgramu"));
    p->WykonajAkcje(QStringLiteral("AkcjaWwwUpgrade"));
    // The program's page is opened first and the support page second, each exactly once.
    EXPECT_EQ(przegladarka.adresy, QList<QUrl>({QUrl(QStringLiteral("https://example.com/zorvant/")),
                                                QUrl(QStringLiteral("https://example.com/wsparcie/"))}));
    // Every message shown since the clear is checked, not only the last one.
    for (const ZapisKomunikatu& k : Skrypt().pokazane)
        EXPECT_FALSE(k.tekst.contains(QStringLiteral("nie jest jeszcze dostępna"))) << k.tekst.toStdString();
}

TEST_F(AkcjeZestawu, TheInformationBoxNamesTheMonthsOfTheCardWithoutAList)
{
    // March and May have lists; April is left without one.
    ListyMarca();
    ListyKwietniaIMaja(false);
    TZESforma* p = Otworz(Kartoteka());
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    p->WykonajAkcje(QStringLiteral("AkcjaPomocInformuj"));
    // The April gap is listed after the fixed heading as 04.2026; the expected text goes through
    // ZamienKreskiNaEnter before the comparison.
    EXPECT_TRUE(Skrypt().OstatniTekst().endsWith(
        ZamienKreskiNaEnter(QStringLiteral("|||BRAK  LIST PŁAC  DLA  MIESIĘCY:||04.2026  "))))
        << Skrypt().OstatniTekst().toStdString();

    // The March set has a list for its only month, so its box must not mention missing lists.
    TZESforma* marzec = Otworz(Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(marzec, nullptr);
    marzec->WykonajAkcje(QStringLiteral("AkcjaPomocInformuj"));
    // The record is not cleared in between, so this also fails when the second action shows no
    // message: the last text would still be the first box.
    EXPECT_FALSE(Skrypt().OstatniTekst().contains(QStringLiteral("BRAK"))) << Skrypt().OstatniTekst().toStdString();
}

TEST_F(AkcjeZestawu, TheRefreshReadsTheTypesAgainAndAFailedReadKeepsThem)
{
    ListyMarca();
    // Types are read once up front so the firm's descriptions start complete before the refresh.
    TModulSkladn& skladniki = ZalozModulSkladn();
    skladniki.CzytajTypySkladnPlac();
    ASSERT_TRUE(FirmaTestu().Skladniki().Kompletne);
    TZESforma* p = Otworz(Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);

    // Another workstation adds a type.
    {
        // A second connection to the same database stands for another workstation; the block
        // closes it before the refresh.
        Polaczenie druga;
        druga.BazaDanych = BazaTechnTestu()->BazaDanych;
        druga.Polacz();
        // Copies the remaining columns of one existing type row under the new symbol ZDALN.
        druga.Wykonaj(TtekstSQL("INSERT INTO TBL_TYPYSKLADN (SYMBOL, ZNAK, NAZWA, KODZUS, METODA, WPARAM) SELECT "
                                "'ZDALN', ZNAK, 'Zdalny', KODZUS, METODA, WPARAM FROM TBL_TYPYSKLADN LIMIT 1"));
    }
    int nr = -1;
    // The in-memory descriptions do not yet know the new symbol; only the refresh should bring it
    // in.
    ASSERT_FALSE(TopisSkladnika::ExtSymbZnany(FirmaTestu().Skladniki(), QStringLiteral("ZDALN"), nr));
    Skrypt().Wyczysc();
    p->WykonajAkcje(QStringLiteral("AkcjaUstawieniaOdswiez"));
    // A successful refresh reports no error.
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(u'|').toStdString();
    EXPECT_TRUE(TopisSkladnika::ExtSymbZnany(FirmaTestu().Skladniki(), QStringLiteral("ZDALN"), nr));
    // The count is taken after the good refresh, as the baseline the failed one must keep.
    const size_t ile = FirmaTestu().Skladniki().Opisy.size();

    // A read that fails says so and keeps every type: the lists still calculate.
    BazaTechnTestu()->Wykonaj(TtekstSQL("ALTER TABLE TBL_TYPYSKLADN RENAME TO TBL_TYPYSKLADN_X"));
    p->WykonajAkcje(QStringLiteral("AkcjaUstawieniaOdswiez"));
    // The table gets its name back before any assertion, so an ASSERT that returns early leaves
    // the database usable.
    BazaTechnTestu()->Wykonaj(TtekstSQL("ALTER TABLE TBL_TYPYSKLADN_X RENAME TO TBL_TYPYSKLADN"));
    // Exactly one error is reported for the failed read.
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy[0].contains(QStringLiteral("NIE WCZYTANO KOMPLETU OPISÓW SKŁADNIKÓW PŁACY")));
    // After the failure the previous descriptions stay complete and unchanged in number, the
    // remote type included.
    EXPECT_TRUE(FirmaTestu().Skladniki().Kompletne);
    EXPECT_EQ(FirmaTestu().Skladniki().Opisy.size(), ile);
    EXPECT_TRUE(TopisSkladnika::ExtSymbZnany(FirmaTestu().Skladniki(), QStringLiteral("ZDALN"), nr));
}

TEST_F(AkcjeZestawu, PersonDataOfTheCardSumsAndAveragesEachPersonOverItsMonths)
{
    ListyMarca();
    ListyKwietniaIMaja(true);
    TZESforma* p = Otworz(Kartoteka());
    ASSERT_NE(p, nullptr);
    // The field's title must be known to the board, otherwise the dialog could not offer it.
    const QString stawka = p->exOpisyPol.OpisDlaNazwy(QStringLiteral("WarPlacyStaw")).opTytul;
    ASSERT_FALSE(stawka.isEmpty());
    bool sredniaDostepna = false;
    // Handles the person-data dialog: ticks the rate field, groups by person, sums and then
    // averages, names the printout and confirms. An ASSERT failing here returns only from this
    // lambda, so the dialog is not confirmed.
    PrzyModalnym([&](QWidget* w) {
        auto* d = dynamic_cast<TklzDaneOsob*>(w);
        ASSERT_NE(d, nullptr);
        // The field's index in FnazwyPol is used as the row of ListaPol, so both lists must keep
        // the same order.
        const int i = static_cast<int>(d->FnazwyPol.indexOf(QStringLiteral("WarPlacyStaw")));
        ASSERT_GE(i, 0);
        d->ListaPol->item(i)->setCheckState(Qt::Checked);
        d->rbGrupa->setChecked(true);
        d->cbSumuj->setChecked(true);
        // Whether averaging can be chosen is read after summing is switched on.
        sredniaDostepna = d->cbSredn->isEnabled();
        d->cbSredn->setChecked(true);
        d->EdyTytul->setText(QStringLiteral("Średnie"));
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawDaneOsob.png"));
        d->BtnWyswietl->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaDaneOsob"));
    EXPECT_TRUE(sredniaDostepna);
    const QString tekst = EdytorDaneOsob(*p)->toPlainText();
    // Kowalski: 5 000,00 + 200,00 in March, 4 000,00 in April, 3 000,00 in May;
    // the averages stand in place of the sums.
    EXPECT_TRUE(tekst.contains(QStringLiteral("4066,67"))) << tekst.toStdString(); // 12 200 / 3 months
    // With averages chosen the three-month sum of 12 200 must not appear.
    EXPECT_FALSE(tekst.contains(QStringLiteral("12200"))) << tekst.toStdString();
    // His namesake, 4 000,00 + 300,00 in March only, in his own block.
    EXPECT_TRUE(tekst.contains(QStringLiteral("4300"))) << tekst.toStdString();
    // The two namesakes are shown as two separate blocks, not merged by name.
    EXPECT_EQ(tekst.count(QStringLiteral("Kowalski Jan")), 2) << tekst.toStdString();
}

// The PIT log ends in the set's editor: a remark of a written document is
// there to read, and the clerk is told where the files went.
TEST_F(AkcjeZestawu, ThePitLogEndsInTheSetsEditor)
{
    TZESforma* f = Otworz(Kartoteka());
    ASSERT_NE(f, nullptr);
    // Both PIT hooks must be installed by the set before the log can be started and finished here.
    ASSERT_TRUE(HakiZestawu().StartLoguPit && HakiZestawu().KoniecEksportuPit);
    QTemporaryDir tmp;
    // The log is opened before the document is exported, so remarks of the export are gathered
    // into it.
    HakiZestawu().StartLoguPit();
    TdanePit d(FirmaTestu().Wartosci());
    d.RgodnPit.nazwisko = QStringLiteral("Nowak");
    d.RgodnPit.imie = QStringLiteral("Anna");
    d.Rubryka(27, QStringLiteral("00950"));
    // Writes the person's XML document into the temporary folder; its data yields the remark
    // checked in the log below.
    EksportujPitXmlDo(*BazaTechnTestu(), 0, d, tmp.path());
    // Cleared so the last text read is the message from the end of the log.
    Skrypt().Wyczysc();
    HakiZestawu().KoniecEksportuPit(*f);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Przeczytaj uwagi"))) << Skrypt().OstatniTekst().toStdString();
    // The log is read from the board's local editor, where the end hook put it.
    const QString log = f->LokalnyEdytor().Redyt->toPlainText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("PROCES EKSPORTU DOKUMENTÓW PIT - BŁĘDY I UWAGI"))) << log.toStdString();
    // The document's name stands on its own line, separated from the heading by a blank line.
    EXPECT_TRUE(log.contains(QStringLiteral("\n\nPIT-11_NOWAK ANNA\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\nBŁĄD - kod pocztowy\n"))) << log.toStdString();
    EXPECT_FALSE(PitWyeksportowano());
}

// PIT-11 from the set's menu: the window opens over the set, its export
// options dialog opens from its button, and a run over the whole set writes
// one file per person, namesakes apart, while a person without data for the
// form is named in the summary. The set window is disabled while the run
// goes on; the PIT-11 window stays usable. The export options are a new
// installation's: no common folder chosen, the firm's own PIT folder serves.
// A person without a tax office and a place is named at the end, no file
// written for her.
TEST_F(AkcjeZestawu, Pit11RunsFromTheSetsMenuIntoFiles)
{
    // Options and settings are copied first and put back by the scope guard, which also runs when
    // an ASSERT leaves the test early.
    const TopcjePit11 opcje = FirmaTestu().Instalacja().Wybory().OpcjePit11;
    const TustawieniaProgramu ustawienia = FirmaTestu().Instalacja().Ustawienia();
    auto przywroc = qScopeGuard([&] {
        FirmaTestu().Instalacja().Wybory().OpcjePit11 = opcje;
        FirmaTestu().Instalacja().Ustawienia() = ustawienia;
    });
    QTemporaryDir tmp;
    // No free choice of folder and no common folder, so the firm's own PIT folder, the temporary
    // directory, receives the files.
    FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = false;
    FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit.clear();
    FirmaTestu().Wartosci().U_EXPORT_PIT = tmp.path();
    // The personnel-list hook is saved and restored, since InstalujSpisyKadr replaces it for this
    // test.
    const auto zapisSpisow = HakSpisowKadr;
    auto przywrocSpisy = qScopeGuard([&] { HakSpisowKadr = zapisSpisow; });
    InstalujSpisyKadr();
    UrzadWSpisieTestu();
    // Gives a person a full address and a tax-office code; a person left without these gets no
    // file.
    auto adres = [](int osoba) {
        FirmaTestu().Baza()->Wykonaj(
            TtekstSQL("UPDATE TBL_KADRY SET Kraj = 'Polska', Wojewodz = 'mazowieckie', Powiat = 'M.Warszawa', "
                      "Gmina = 'M.Warszawa', Ulica = 'Wolska', Dom = '3', Miasto = 'Warszawa', Kod = '01-200', "
                      "SkarbSymbol = '1435' WHERE IDOSOBY = ")
            + TtekstSQL::Wartosc(osoba));
    };
    const QString nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    const int lista = Lista(nazwa, 2026 * 12 + 3);
    // Builds a March pay for a person at the given rate, calculates it and appends it to the list.
    auto placa = [&](int osoba, double kwota) {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = kwota;
        R.Godnosc.IDosoby = osoba;
        R.WYLICZ_REKORD(UstawFmwAktual, DomyslneParametryPlac(), false);
        DopiszWyplate(*FirmaTestu().Baza(), lista, R);
    };
    // Osoba is called on each pass, so two distinct people share one name, paid 5 000 and 4 000.
    for (double kwota : {5000.0, 4000.0}) {
        const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        adres(kowalski);
        placa(kowalski, kwota);
    }
    // Paid but never given an address, so she is named in the final message instead of getting a
    // file.
    placa(Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna")), 4500);
    // Paid before her hire date: with that option nothing for the form.
    const int zielinska = Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
    placa(zielinska, 3000);
    // The hire date is set only after the pay is written, so the pay predates her hire.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Zatrudniony = '2026-04-01' WHERE IDOSOBY = ") +
                                 TtekstSQL::Wartosc(zielinska));
    TZESforma* f = Otworz(Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(f, nullptr);
    QAction* akcja = f->Akcja(QStringLiteral("AkcjaPit11"));
    ASSERT_NE(akcja, nullptr);
    ASSERT_TRUE(akcja->isEnabled());

    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    bool okno = false, opcjeEksportu = false, przypisanie = false, podsumowanie = false;
    QString tekstPodsumowania;
    // Runs when the PIT-11 window appears. Each nested handler is registered before the click that
    // opens its dialog, so it is waiting when that dialog shows.
    PrzyOknie(QStringLiteral("zesPit11"), [&](QWidget* w) {
        auto* d = static_cast<TzesPit11*>(w);
        // The window must belong to the board, be enabled and carry its own title.
        okno = d->Wlasciciel() == f && d->isEnabled() && d->windowTitle() == QStringLiteral("Wydruk / eksport  PIT-11");
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZesPit11.png"));
        PrzyOknie(QStringLiteral("ZesPitOpcExp"), [&](QWidget* o) {
            opcjeEksportu = true;
            o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZesPit11OpcjeEksportu.png"));
            static_cast<QDialog*>(o)->reject();
        });
        d->BtnOpcjeExp->click();
        // Only the assignment dialog matches this predicate; it is recorded, pictured and
        // rejected.
        PrzyModalnymGdy([](QWidget* o) { return dynamic_cast<TZesPit11skla*>(o) != nullptr; }, [&](QWidget* o) {
            przypisanie = true;
            o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZesPit11Przypisanie.png"));
            static_cast<QDialog*>(o)->reject();
        });
        d->BtnSklad->click();
        // Range 1, export 2, no editing, no pay report and list dates on; the same values are
        // expected back in the saved options at the end.
        d->RadioZakres[1]->setChecked(true);
        d->RadioEksport[2]->setChecked(true);
        d->cbEdycjaTak->setChecked(false);
        d->cbRaportWypl->setChecked(false);
        d->cbDatyList->setChecked(true);
        // Any modal other than the PIT-11 window itself is taken as the run's summary; its list
        // lines are gathered before it is closed.
        PrzyModalnymGdy([](QWidget* m) { return m->objectName() != QLatin1String("zesPit11"); },
                        [&](QWidget* m) {
                            podsumowanie = true;
                            if (auto* l = m->findChild<QListWidget*>(QStringLiteral("lista")))
                                for (int i = 0; i < l->count(); ++i)
                                    tekstPodsumowania += l->item(i)->text() + u'\n';
                            m->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZesPit11Podsumowanie.png"));
                            m->close();
                        });
        // OK starts the run; the whole run and its dialogs finish before the action's trigger
        // returns.
        d->BtnOK->click();
    });
    Skrypt().Wyczysc();
    akcja->trigger();
    EXPECT_TRUE(okno);
    EXPECT_TRUE(opcjeEksportu);
    EXPECT_TRUE(przypisanie);
    EXPECT_TRUE(podsumowanie);
    // Paid before her hire date, she is named in the summary with no file written.
    EXPECT_TRUE(tekstPodsumowania.contains(QStringLiteral("Zielińska Ewa"))) << tekstPodsumowania.toStdString();
    QStringList pliki = QDir(tmp.path()).entryList(QDir::Files, QDir::Name);
    // Only the namesakes have files, listed by name; the second of the same name gets the suffix
    // _2.
    EXPECT_EQ(pliki, (QStringList{QStringLiteral("PIT-11_KOWALSKI JAN.xml"), QStringLiteral("PIT-11_KOWALSKI JAN_2.xml")}));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Wykonano eksport danych PIT do katalogu:")))
        << Skrypt().OstatniTekst().toStdString();
    // The final message names the person without a tax-office code and place.
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(
        QStringLiteral("PIT-11_NOWAK ANNA:  Brak lub błąd kodu Urz.Skarbowego osoby, puste pole Miejscowość")))
        << Skrypt().OstatniTekst().toStdString();
    // Each namesake's own salary in his own file.
    QStringList przychody;
    for (const QString& plik : pliki) {
        QFile x(tmp.path() + u'/' + plik);
        ASSERT_TRUE(x.open(QIODevice::ReadOnly));
        const QByteArray xml = x.readAll();
        // The extracted piece runs from the opening tag up to the closing one, so it keeps
        // "<P_29>" and the amount.
        const int od = xml.indexOf("<P_29>");
        przychody << QString::fromUtf8(xml.mid(od, xml.indexOf("</P_29>") - od));
    }
    // Sorted because the file names do not tell which namesake earned which amount.
    przychody.sort();
    EXPECT_EQ(przychody, (QStringList{QStringLiteral("<P_29>4000.00"), QStringLiteral("<P_29>5000.00")}));
    // The choices stay with the firm's installation for the next window of the session.
    const TopcjePit11& zapamietane = FirmaTestu().Instalacja().Wybory().OpcjePit11;
    // The choices made in the window are kept in the installation's options for the next window of
    // the session.
    EXPECT_EQ(zapamietane.Zakres, 1);
    EXPECT_EQ(zapamietane.Eksport, 2);
    EXPECT_FALSE(zapamietane.EdycjaTak);
    EXPECT_FALSE(zapamietane.RaportWypl);
    EXPECT_TRUE(zapamietane.DatyList);
}

// The run's files take their names only when all are on disk: a file that
// cannot take its name leaves no file of the run, under its name or a
// temporary one; the clerk reads why, and no export is reported.
TEST_F(AkcjeZestawu, Pit11RunThatCannotNameAFileLeavesNone)
{
    const TopcjePit11 opcje = FirmaTestu().Instalacja().Wybory().OpcjePit11;
    const TustawieniaProgramu ustawienia = FirmaTestu().Instalacja().Ustawienia();
    auto przywroc = qScopeGuard([&] {
        FirmaTestu().Instalacja().Wybory().OpcjePit11 = opcje;
        FirmaTestu().Instalacja().Ustawienia() = ustawienia;
        // The guard also clears the naming hook, whose lambda captures a counter local to this
        // test.
        HakPrzedNadaniemNazwy = nullptr;
    });
    QTemporaryDir tmp;
    FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = false;
    FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit.clear();
    FirmaTestu().Wartosci().U_EXPORT_PIT = tmp.path();
    const auto zapisSpisow = HakSpisowKadr;
    auto przywrocSpisy = qScopeGuard([&] { HakSpisowKadr = zapisSpisow; });
    InstalujSpisyKadr();
    UrzadWSpisieTestu();
    const QString nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    const int lista = Lista(nazwa, 2026 * 12 + 3);
    // Three people with full addresses and the same pay, so every one of them would get a file.
    for (const char* nazwisko : {"Kowalski", "Nowak", "Wiśniewski"}) {
        const int osoba = Osoba(QString::fromUtf8(nazwisko), QStringLiteral("Jan"));
        FirmaTestu().Baza()->Wykonaj(
            TtekstSQL("UPDATE TBL_KADRY SET Kraj = 'Polska', Wojewodz = 'mazowieckie', Powiat = 'M.Warszawa', "
                      "Gmina = 'M.Warszawa', Ulica = 'Wolska', Dom = '3', Miasto = 'Warszawa', Kod = '01-200', "
                      "SkarbSymbol = '1435' WHERE IDOSOBY = ")
            + TtekstSQL::Wartosc(osoba));
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = 5000;
        R.Godnosc.IDosoby = osoba;
        R.WYLICZ_REKORD(UstawFmwAktual, DomyslneParametryPlac(), false);
        DopiszWyplate(*FirmaTestu().Baza(), lista, R);
    }
    TZESforma* f = Otworz(Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(f, nullptr);
    QAction* akcja = f->Akcja(QStringLiteral("AkcjaPit11"));
    ASSERT_NE(akcja, nullptr);
    int nadane = 0;
    // Called before each file takes its final name; the second call throws, after the first file
    // has already been handled.
    HakPrzedNadaniemNazwy = [&](const QString&) {
        if (++nadane == 2)
            throw EMojeBledy(QStringLiteral("Nie można zapisać pliku (dysk odłączony)."));
    };
    bool okno = false;
    PrzyOknie(QStringLiteral("zesPit11"), [&](QWidget* w) {
        auto* d = static_cast<TzesPit11*>(w);
        okno = true;
        d->RadioZakres[1]->setChecked(true);
        d->RadioEksport[2]->setChecked(true);
        d->cbEdycjaTak->setChecked(false);
        d->cbRaportWypl->setChecked(false);
        PrzyModalnymGdy([](QWidget* m) { return m->objectName() != QLatin1String("zesPit11"); },
                        [](QWidget* m) { m->close(); });
        d->BtnOK->click();
    });
    Skrypt().Wyczysc();
    akcja->trigger();
    EXPECT_TRUE(okno);
    // Exactly two calls: after the failure no further file is named.
    EXPECT_EQ(nadane, 2);
    // Hidden files count too, so no temporary file of the run may stay behind either.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QString teksty;
    for (const auto& p : Skrypt().pokazane)
        teksty += p.tekst + u'\n';
    // The thrown error text reaches the clerk's error messages.
    EXPECT_TRUE(Skrypt().bledy.join(u'|').contains(QStringLiteral("dysk odłączony")))
        << Skrypt().bledy.join(u'|').toStdString();
    EXPECT_FALSE(teksty.contains(QStringLiteral("Wykonano eksport"))) << teksty.toStdString();
}

// One person edited and printed with pauses: the edit dialog comes first,
// the print dialog before each job, "Edytuj" there opens the edit dialog and
// asks again, the whole set prints the four pages in one job.
TEST_F(AkcjeZestawu, Pit11PrintsThePersonsPagesWithPauses)
{
    // The PDF is read as text by an external converter, so the test cannot run without it.
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    const TopcjePit11 opcje = FirmaTestu().Instalacja().Wybory().OpcjePit11;
    auto przywroc = qScopeGuard([&] { FirmaTestu().Instalacja().Wybory().OpcjePit11 = opcje; });
    const QString nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    TrekordPlac R;
    R.Czysc();
    R.NazwaListy = nazwa;
    R.TypPlacy = tp_Pensja;
    R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
    R.WarPlacyStaw = 5000;
    R.Godnosc.IDosoby = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    R.WYLICZ_REKORD(UstawFmwAktual, DomyslneParametryPlac(), false);
    DopiszWyplate(*FirmaTestu().Baza(), Lista(nazwa, 2026 * 12 + 3), R);
    TZESforma* f = Otworz(Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(f, nullptr);
    TskryptDialogowPlikow pliki;
    const QString pdf = QDir(FolderWydrukow()).filePath(QStringLiteral("Pit11Kowalski.pdf"));
    QFile::remove(pdf);
    pliki.odpowiedzi.push_back(pdf);
    int dialogiDruku = 0, edycje = 0;
    // Saves a picture of the first edit dialog only and leaves each edit without saving.
    auto edycja = [&](QWidget* e) {
        ++edycje;
        if (edycje == 1)
            e->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZesPit11Edycja.png"));
        static_cast<TZesPit11edy*>(e)->BtnNieZapisuj->click();
    };
    // The chain of handlers follows the dialog order: edit, print, "Edytuj" back to edit, print
    // again. Each handler is registered before the step that opens its window.
    PrzyOknie(QStringLiteral("zesPit11"), [&](QWidget* w) {
        auto* d = static_cast<TzesPit11*>(w);
        // Range 0 and output 0, with editing and pauses on, which brings the edit and print
        // dialogs for the person.
        d->RadioZakres[0]->setChecked(true);
        d->RadioEksport[0]->setChecked(true);
        d->cbEdycjaTak->setChecked(true);
        d->cbPauzy->setChecked(true);
        PrzyOknie(QStringLiteral("ZesPit11edy"), [&](QWidget* e) {
            edycja(e);
            PrzyOknie(QStringLiteral("ZesPitPanadru"), [&](QWidget* p1) {
                ++dialogiDruku;
                p1->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZesPit11Druk.png"));
                PrzyOknie(QStringLiteral("ZesPit11edy"), [&](QWidget* e2) {
                    // The second print dialog's handler is set before the second edit closes,
                    // since closing that edit brings the print dialog again.
                    PrzyOknie(QStringLiteral("ZesPitPanadru"), [&](QWidget* p2) {
                        ++dialogiDruku;
                        auto* druk = static_cast<TZesPitPanadru*>(p2);
                        // The whole set is chosen, so all pages go out in one job.
                        druk->RadCalosc->setChecked(true);
                        druk->BtnDrukuj->click();
                    });
                    edycja(e2);
                });
                // "Edytuj" on the first print dialog reopens the edit dialog, whose handler was
                // registered just above.
                static_cast<TZesPitPanadru*>(p1)->BtnEdytuj->click();
            });
        });
        d->BtnOK->click();
    });
    f->UruchomAkcje(QStringLiteral("AkcjaPit11"));
    // Two edits and two print dialogs: one of each before "Edytuj" and one of each after it.
    EXPECT_EQ(edycje, 2);
    EXPECT_EQ(dialogiDruku, 2);
    const QString tekst = TekstPdf(pdf);
    // The extracted text has one form feed per page, so four form feeds mean four pages in the
    // PDF.
    EXPECT_EQ(tekst.count(u'\f'), 4);
    EXPECT_TRUE(tekst.contains(QStringLiteral("PIT-11 strona 4"))) << tekst.toStdString();
}

// A card file over two years: the PIT year is the last list's, after a
// question; Cancel there ends the run before the window.
TEST_F(AkcjeZestawu, Pit11AsksAboutASetOverTwoYears)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // December 2025 and January 2026 are consecutive month indices, 24312 and 24313, yet fall in
    // different years.
    for (const auto& [rok, msc] : {std::pair{2025, 12}, std::pair{2026, 1}}) {
        const QString n = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
        Placa(Lista(n, rok * 12 + msc), n, kowalski, 5000);
    }
    TZESforma* f = Otworz(Zestaw(QStringLiteral("Zka2512_2601_Kartoteka"), 2025 * 12 + 12, 2026 * 12 + 1));
    ASSERT_NE(f, nullptr);
    int okna = 0;
    // Counts each PIT-11 window that opens and rejects it at once.
    auto zamknij = [&](QWidget* w) {
        ++okna;
        static_cast<QDialog*>(w)->reject();
    };
    PrzyOknie(QStringLiteral("zesPit11"), zamknij);
    Skrypt().Wyczysc();
    // The scripted answer to the year question is Cancel.
    Skrypt().odpowiedzi = {mrAnuluj};
    f->WykonajAkcje(QStringLiteral("AkcjaPit11"));
    ASSERT_FALSE(Skrypt().pokazane.empty());
    // The first message shown is the year question under the PIT-11 heading and names 2025 as the
    // first list's year.
    EXPECT_EQ(Skrypt().pokazane.front().naglowek, QStringLiteral("PIT-11"));
    EXPECT_TRUE(Skrypt().pokazane.front().tekst.contains(QStringLiteral("rok pierwszej listy = 2025")))
        << Skrypt().pokazane.front().tekst.toStdString();
    // Pending events run so that a window queued despite Cancel would be counted.
    QApplication::processEvents();
    EXPECT_EQ(okna, 0);

    // With OK the run goes on and the window opens once.
    Skrypt().odpowiedzi = {mrOK};
    f->WykonajAkcje(QStringLiteral("AkcjaPit11"));
    EXPECT_EQ(okna, 1);
}

#include "AkcjeWspolneZestawuTest.moc"
