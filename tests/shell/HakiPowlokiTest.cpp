/*
 * Tests the hooks that ZainstalujHakiPowloki puts into the shell: reading and clearing a firm's
 * description, the mail actions, the editor switches taken from the settings, the TCentrala start
 * that builds the shared modules, the database module's lifetime with a window that owns its firm,
 * and contact addresses read from the program's ini file. The fixture copies the process-wide hook
 * table and action set when it is built, before SetUp installs the shell's hooks, and puts both
 * back in TearDown. Dialog questions are answered from Skrypt's queued answers, and the tests
 * check the last text it recorded.
 */
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/ModulSkladn.h"
#include "database/OpisFirmy.h"
#include "dialogs/OknoOprogramie.h"
#include "framework/core/UstawieniaEdytora.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Style.h"
#include "shell/Centrala.h"
#include "shell/HakiPowloki.h"
#include "shell/MatkaPlansz.h"
#include "shell/Start.h"

#include <algorithm>

namespace {

// The hooks are process-wide: each test puts back what it found.
class HakiPowlokiTest : public FolderPowloki {
protected:
    THakiCentrali haki = HakiCentrali();
    TakcjeOprogramie akcje = AkcjeOprogramie();
    void SetUp() override
    {
        FolderPowloki::SetUp();
        ZainstalujHakiPowloki(SciezkiTestu());
    }
    void TearDown() override
    {
        HakFiltraPlanszy = nullptr;
        HakEdycjiNazwiska = nullptr;
        HakiCentrali() = haki;
        AkcjeOprogramie() = akcje;
        FolderPowloki::TearDown();
    }
    // The technical database is opened before the firm is copied from the template and opened.
    void OtworzFirme()
    {
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Firma"));
        FirmaTestu().Otworz(QStringLiteral("Firma"));
    }
};

} // namespace

TEST_F(HakiPowlokiTest, AnOpenedFirmReadsItsDescriptionAndClosingClearsIt)
{
    OtworzFirme();
    ASSERT_TRUE(HakiCentrali().CzytajFirme);
    HakiCentrali().CzytajFirme(FirmaTestu());
    EXPECT_FALSE(FirmaTestu().PolaOpisu().aPola.empty());
    // The ZamknijFirme hook runs before the firm is closed. After that the description's fields
    // are empty.
    HakiCentrali().ZamknijFirme();
    FirmaTestu().Zamknij();
    EXPECT_TRUE(FirmaTestu().PolaOpisu().aPola.empty());
}

TEST_F(HakiPowlokiTest, MailActionsRunTheSharedModule)
{
    TModulApli modul;
    // A window over the test firm with no parent. Its action runs the mail module, and the queued
    // No answers the question it asks.
    TCentrala c(nullptr, &FirmaTestu());
    // No address is set in a new installation: the module says so, and no
    // "not yet available" message comes.
    Skrypt().odpowiedzi.push_back(mrNie);
    c.WykonajAkcje(QStringLiteral("ACwyslijEmail"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Niepoprawny adres poczty")))
        << Skrypt().OstatniTekst().toStdString();
    Skrypt().Wyczysc();
    // MailZamowienie asks a question first, which is answered Yes. It then fails on the same empty
    // address.
    Skrypt().odpowiedzi.push_back(mrTak);
    AkcjeOprogramie().MailZamowienie(FirmaTestu().Instalacja().Serwis().internet);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Niepoprawny adres poczty")));
    Skrypt().Wyczysc();
    AkcjeOprogramie().MailZprogramu(FirmaTestu().Instalacja().Serwis().internet); // the general address: no question first
    // Exactly one text is shown, the error, which shows that this mail is sent without a question
    // first.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Niepoprawny adres poczty")));
}

TEST_F(HakiPowlokiTest, TheEditorSwitchesFollowTheSettings)
{
    // Writes an ini file with CRLF line ends. CzytajUstawienia passes the NaprawDefekty switches
    // into the process-wide editor settings.
    Zapisz(PlikProgramIni, "[NaprawDefekty]\r\nWymiarRTFwers1=1\r\nTabeleRTFwers1=0\r\n");
    CzytajUstawienia(FirmaTestu().Instalacja().Ustawienia());
    EXPECT_TRUE(UstawieniaEdytora().WymiarRTFwers1);
    EXPECT_FALSE(UstawieniaEdytora().TabeleRTFwers1);
    FirmaTestu().Instalacja().Ustawienia().TabeleRTFwers1 = true;
    // Setting the flag in the installation's settings and calling UstawieniaIO carries it into
    // UstawieniaEdytora.
    UstawieniaIO(FirmaTestu().Instalacja().Ustawienia(), 3, true);
    EXPECT_TRUE(UstawieniaEdytora().TabeleRTFwers1);
    // The editor settings are process-wide, so they are put back to defaults.
    UstawieniaEdytora() = TustawieniaEdytora();
}

TEST_F(HakiPowlokiTest, TheStartMakesTheModulesOnceAndEndsWithoutEveryPayComponentType)
{
    Zapisz(Folder() + QStringLiteral("odp.txt"), "OK\nOK\nOK\nOK\n"); // splash and resolution, twice
    // The answers file is named through the environment. ZapomnijOdpowiedziTestowe drops answers
    // already read, so the next dialogs take theirs from this file.
    qputenv("ZORVANT_ODPOWIEDZI", (Folder() + QStringLiteral("odp.txt")).toUtf8());
    ZapomnijOdpowiedziTestowe();
    InicjujStylAplikacji(true);
    {
        // Scoped, so the first window is destroyed before the modules it left behind are checked.
        TCentrala c(nullptr, &FirmaTestu());
        ASSERT_TRUE(c.NaCreate()) << Skrypt().OstatniTekst().toStdString();
    }
    ASSERT_NE(ModulApli, nullptr);
    TModulBazy* baza = ModulBazyTestuLubNic();
    ASSERT_NE(baza, nullptr) << "the window handed a firm leaves the database module to the installation";
    EXPECT_EQ(&baza->BazoStrada, BazaTechnTestu()) << "made on the installation's technical connection";
    TModulSkladn* skladn = FirmaTestu().Instalacja().ModulSkladn();
    ASSERT_NE(skladn, nullptr);
    // The firm record's module is the firm's, made when it is first used.
    const QObjectList dzieci = qApp->children();
    // No TModulFirma sits directly under the application, and exactly one TModulConst does.
    EXPECT_TRUE(std::none_of(dzieci.begin(), dzieci.end(), [](QObject* o) { return dynamic_cast<TModulFirma*>(o); }));
    EXPECT_EQ(qApp->findChildren<TModulConst*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_TRUE(FirmaTestu().Skladniki().Kompletne);
    TModulApli* apli = ModulApli;

    // Dropping the component-types table makes the second start fail and leaves the component set
    // incomplete. The text may show up as a message or among the errors.
    BazaTechnTestu()->Wykonaj(QStringLiteral("DROP TABLE TBL_TYPYSKLADN"));
    Skrypt().Wyczysc();
    {
        TCentrala c(nullptr, &FirmaTestu());
        EXPECT_FALSE(c.NaCreate());
    }
    EXPECT_EQ(ModulApli, apli) << "a second start makes no second module";
    EXPECT_EQ(FirmaTestu().Instalacja().ModulSkladn(), skladn) << "the installation keeps its types module";
    EXPECT_FALSE(FirmaTestu().Skladniki().Kompletne);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NIE WCZYTANO KOMPLETU OPISÓW SKŁADNIKÓW")) ||
                Skrypt().bledy.join(QLatin1Char(' ')).contains(QStringLiteral("NIE WCZYTANO KOMPLETU")));

    // Clears the answers file and deletes the modules the start made, so later tests find none.
    qunsetenv("ZORVANT_ODPOWIEDZI");
    ZapomnijOdpowiedziTestowe();
    UsunModulyTestu(); // with the technical database's module the start made
    delete ModulApli;
    qDeleteAll(qApp->findChildren<TModulConst*>(QString(), Qt::FindDirectChildrenOnly));
}

// A window that owns its firm owns the installation and its technical
// connection: the database module that installation holds goes with the
// window, so none is left on a connection that is gone; the module of
// another installation stays.
TEST_F(HakiPowlokiTest, TheDatabaseModuleGoesWithTheInstallationOfTheWindowsOwnFirm)
{
    // The test installation's module, which a window that owns its own firm has to leave in place.
    TModulBazy& obcy = NowyModulBazy();
    QObject swiadek;
    bool zniszczony = false;
    {
        // A default window owns its firm, and so its own installation, whose technical connection
        // is not the test one.
        TCentrala c;
        Ttechnika& technika = c.Firma().Instalacja().BazaTechniczna();
        ASSERT_NE(&technika, &TechnikaTestu());
        TModulBazy* wlasny = technika.UstawModulBazy(
            std::make_unique<TModulBazy>(nullptr, *technika.Baza(), c.Firma().Uzytkownik()));
        // The module goes with the installation: its datasets would be left on
        // a connection that is gone, so watch one of them go.
        QObject::connect(wlasny->Personel, &QObject::destroyed, &swiadek, [&zniszczony] { zniszczony = true; });
    }
    EXPECT_TRUE(zniszczony) << "the installation's module went with the window that owned it";
    EXPECT_EQ(ModulBazyTestuLubNic(), &obcy);
    {
        TCentrala c;
    }
    EXPECT_EQ(ModulBazyTestuLubNic(), &obcy) << "a window that owns its firm leaves another installation's module";
}

TEST_F(HakiPowlokiTest, MailAndWebAddressesAreTheInstallationsAndNeverWritten)
{
    // The ini file gives a mail address with spaces around it and a web address. The spaces are
    // dropped when read, and the ordering address stays empty.
    Zapisz(PlikProgramIni, "[Kontakt]\r\nmail_programu= biuro@example.com \r\nwww_programu=https://example.com/\r\n");
    TdaneInternet internet;
    UstawDaneKontaktowe(internet, Folder());
    EXPECT_EQ(internet.mail_programu, QStringLiteral("biuro@example.com"));
    EXPECT_EQ(internet.www_programu, QStringLiteral("https://example.com/"));
    EXPECT_TRUE(internet.mail_zamawiam.isEmpty());
    CzytajUstawienia(FirmaTestu().Instalacja().Ustawienia());
    // Writing the settings back keeps the Kontakt section in the file.
    UstawieniaIO(FirmaTestu().Instalacja().Ustawienia(), 2, true);
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("biuro@example.com")) << "the settings keep the section";

    // A session without the file has no addresses.
    QFile::remove(PlikProgramIni);
    // Forgets the settings already read, so addresses are read again from the now-missing file and
    // come back empty.
    ZapomnijStanUstawien();
    UstawDaneKontaktowe(internet, Folder());
    EXPECT_TRUE(internet.mail_programu.isEmpty());
    EXPECT_TRUE(internet.www_programu.isEmpty());
}
