// The boards' shared settings and information: the months a set has no list
// for, the web information pages, and the firm's archive folder of the editors.
#include "OkienkaTestowe.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"
#include "../framework_ui/SiecTestowa.h"

#include "database/ModulFirma.h"
#include "database/OpisFirmy.h"
#include "database/PlikiProgramu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/DaneProgramu.h"
#include "framework/core/System.h"
#include "dialogs/OknoRadio.h"
#include "Modalne.h"
#include "framework/ui/ModulApli.h"
#include "shell/Centrala.h"
#include "shell/HakiPowloki.h"
#include "shell/MatkaPlansz.h"
#include "shell/Start.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QGroupBox>
#include <QButtonGroup>
#include <QFile>

TEST(BrakujaceMiesiace, MonthsOfThePeriodWithoutAListOfTheSet)
{
    // Builds "MM.YYYY  " entries, nine characters each, for all 60 months of 2020 to 2024,
    // zero-padded.
    QString wieleLat;
    for (int rok = 2020; rok <= 2024; ++rok)
        for (int m = 1; m <= 12; ++m)
            wieleLat += QStringLiteral("%1.%2  ").arg(m, 2, 10, QLatin1Char('0')).arg(rok);
    const struct {
        const char* zestaw;
        const char* listy;
        // An empty string means no month is missing. List names may be separated by either \n or
        // \r\n.
        QString brak;
    } przypadki[] = {
        {"Zka2603_2605_Kartoteka", "L2026_03_Płace\nL2026_05_Płace", QStringLiteral("04.2026  ")},
        {"Zka2603_2605_Kartoteka", "L2026_03_Płace\r\nL2026_04_Premie\r\nL2026_05_Płace", QString()},
        {"Zes2603_Płace", "L2026_03_Płace", QString()},
        {"Zes2603_Płace", "", QStringLiteral("03.2026  ")},
        // A name without a period names no month.
        {"Zka2602_2603_K", "Bez okresu\nL2026_02_Płace", QStringLiteral("03.2026  ")},
        {"Zka2001_2412_Lata", "", wieleLat.left(245) + QStringLiteral(".............")},
        {"Bez okresu", "", QString()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zestaw);
        EXPECT_EQ(BrakujaceMiesiace(QString::fromUtf8(p.zestaw), QString::fromUtf8(p.listy)), p.brak);
    }
}

// WybierzNowszaInfo compares five-digit lines with the version and seven-digit lines with
// version*100+build. Equal values are not newer.
TEST(WybierzNowszaInfo, FiveDigitLinesAgainstTheVersionLongerOnesWithTheBuild)
{
    // Version 20300, build 7: 2030007 with the build.
    const struct {
        QStringList linie;
        const char* nazwa;
    } przypadki[] = {
        {{QStringLiteral("20300")}, ""},
        {{QStringLiteral(" 20301 ")}, "20301"},
        {{QStringLiteral("2030007")}, ""},
        {{QStringLiteral("2030008")}, "2030008"},
        {{QStringLiteral("20299"), QStringLiteral("2030006"), QStringLiteral("2030010"), QStringLiteral("20400")},
         "2030010"},
        {{QStringLiteral("../x"), QString(), QStringLiteral("20305 a"), QStringLiteral("020301")}, ""},
        {{QStringLiteral("nic"), QStringLiteral("20302")}, "20302"},
        {{}, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linie.join(u'|').toStdString());
        EXPECT_EQ(WybierzNowszaInfo(p.linie, 20300, 7), QString::fromLatin1(p.nazwa));
    }
}

namespace {

// Runs the web-information downloads against the test network siec, installed in a fresh
// TModulApli. Downloaded files go to the temporary folder pobrania. TearDown deletes any public
// editor a test left open before releasing the module.
class InformacjeWWW : public FolderPowloki {
protected:
    // The installation's mail and web record this test hands down.
    TdaneInternet internet;
    std::unique_ptr<TModulApli> modul;
    TsiecTestowa siec;
    QTemporaryDir pobrania;

    void SetUp() override
    {
        FolderPowloki::SetUp();
        modul = std::make_unique<TModulApli>();
        modul->UstawSiec(&siec);
        // The contact data gets the temporary folder for downloads. The files the tests plant
        // there are looked up by the same path.
        UstawDaneKontaktowe(internet, pobrania.path() + QLatin1Char('/'));
        internet.http_programu = QStringLiteral("https://example.com/");
        internet.http_folderInf = QStringLiteral("https://example.com/info/");
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        if (Tedytorek* e = EdytorPubliczny())
            delete e;
        modul.reset();
        FolderPowloki::TearDown();
    }
    // Sets the body returned for InfoSpis.txt.
    void Spis(const QByteArray& tresc) { siec.wgPliku[QStringLiteral("InfoSpis.txt")] = {tresc}; }
    // Lists the download folder, hidden files included, so the tests can check that no file is
    // left behind.
    QStringList Pobrane() const { return QDir(pobrania.path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

// "Pobierz ważne informacje" offers three entries: the web information, the
// installation's download login (none is built in) and the engine note; a
// cancel does nothing.
TEST_F(InformacjeWWW, TheInformationChoiceOffersThreeEntries)
{
    // Queues the handling of the choice dialog. It checks the title and the three entries, picks
    // entry pozycja, then confirms or cancels.
    const auto wybierz = [](int pozycja, bool ok) {
        PrzyModalnym([pozycja, ok](QWidget* w) {
            auto* f = qobject_cast<QDialog*>(w);
            ASSERT_NE(f, nullptr);
            auto* r = static_cast<TformaRadio*>(f);
            EXPECT_EQ(r->Radio->title(), QStringLiteral("Wybierz jakie informacje chcesz uzyskać:"));
            EXPECT_EQ(r->Przyciski->buttons().size(), 3);
            if (pozycja == 2) {
                QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
                w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/WyborInformacji.png"));
            }
            r->Przyciski->button(pozycja)->click();
            (ok ? r->BtnOK : r->BtnAnuluj)->click();
        });
    };
    // Returns the public editor's text, or an empty string when no editor is open.
    const auto tekst = [] {
        Tedytorek* e = EdytorPubliczny();
        return e ? e->Redyt->toPlainText() : QString();
    };
    // A cancel opens no editor and shows no message.
    wybierz(1, false);
    WybierzInformacje(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet);
    EXPECT_TRUE(tekst().isEmpty());
    EXPECT_TRUE(Skrypt().pokazane.empty());

    wybierz(1, true);
    WybierzInformacje(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet);
    EXPECT_TRUE(tekst().contains(QStringLiteral("Login i hasło do pobierania darmowych dodatków i aktualizacji:")));
    // With no login in the installation record, the placeholder text appears.
    EXPECT_TRUE(tekst().contains(QStringLiteral("login_pobierania"))) << "no login is built in";

    // Once the installation carries a login, the editor shows that login instead of the
    // placeholder.
    internet.login_Haslo = QStringLiteral("     login:  klient\r\n    hasło:  tajne");
    wybierz(1, true);
    WybierzInformacje(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet);
    EXPECT_TRUE(tekst().contains(QStringLiteral("hasło:  tajne"))) << tekst().toStdString();

    wybierz(2, true);
    WybierzInformacje(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet);
    EXPECT_TRUE(tekst().contains(QStringLiteral("Poniżej instrukcja pobierania silnika baz danych BDE.")));
    EXPECT_TRUE(tekst().contains(QStringLiteral("silnika BDE nie trzeba pobierać")));

    // Entry 0 goes to the web. A host-not-found answer produces only the no-connection message.
    siec.naglowek.status = 0;
    siec.naglowek.blad = QNetworkReply::HostNotFoundError;
    wybierz(0, true);
    WybierzInformacje(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak połączenia z internetem"));
}

TEST_F(InformacjeWWW, ANewerPageShowsInTheEditorAndBothFilesAreGone)
{
    // One above the running version-with-build in its seven-digit form: version 20300 and build 7
    // give 2030008. The product is computed in 64 bits.
    const QString nowsza = QString::number(qint64(DaneProgramu.prg_Liczbowo) * 100 + DaneProgramu.prg_kompilacja + 1);
    // The list holds an empty row, "12" (too short to be a name) and the newer name, so only the
    // newer one can be picked.
    Spis("\r\n12\r\n" + nowsza.toLatin1() + "\r\n");
    siec.wgPliku[QStringLiteral("Info") + nowsza + QStringLiteral(".rtf")] = {
        QByteArray("{\\rtf1\\ansi\\ansicpg1250 Nowa wersja programu \\'b9 {\\field{\\*\\fldinst HYPERLINK "
                   "\"https://example.com/\"}{\\fldrslt strona}}.\\par}")};
    // The last argument false asks for messages. A shown page returns true and needs no message.
    EXPECT_TRUE(PobierzInfoWWW(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet, false));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    Tedytorek* e = EdytorPubliczny();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // The editor's help menu uses the addresses the download was handed.
    EXPECT_EQ(&e->Rama->DaneInternet(), &internet);
    EXPECT_TRUE(e->Redyt->toPlainText().contains(QStringLiteral("Nowa wersja programu ą"))) << e->Redyt->toPlainText().toStdString();
    EXPECT_FALSE(e->Redyt->toPlainText().contains(QStringLiteral("rtf1")));
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    e->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/WazneInformacje.png"));
    const QStringList adresy = [&] {
        QStringList a;
        for (const QUrl& u : siec.zadania)
            a << u.toString();
        return a;
    }();
    EXPECT_TRUE(adresy.contains(QStringLiteral("https://example.com/info/InfoSpis.txt")));
    EXPECT_TRUE(adresy.contains(QStringLiteral("https://example.com/info/Info") + nowsza + QStringLiteral(".rtf")));
    // Both the list and the page are removed from the download folder after showing.
    EXPECT_TRUE(Pobrane().isEmpty()) << Pobrane().join(u' ').toStdString();
}

// For each case the quiet call (true) returns false and shows nothing. The loud call returns false
// and shows exactly one message.
TEST_F(InformacjeWWW, NothingNewerNoAnswerAndAnUnreadableListAreReportedOnlyWhenAsked)
{
    const struct {
        const char* opis;
        QByteArray spis;
        bool polaczenie;
        // A leading X is stripped from the expected text before the comparison.
        const char* glosno;
    } przypadki[] = {
        {"nic nowszego", "1\r\n\r\n", true, "Aktualnie brak ważnych informacji do pobrania"},
        {"pusty spis", "", true, "Aktualnie brak ważnych informacji do pobrania"},
        {"brak odpowiedzi", "", false, "Brak połączenia z internetem"},
        {"nieczytelny", "\r\n../../etc/passwd\r\n9999999999999 x\r\n", true,
         "XNieczytelny plik InfoSpis.txt – wiersz 2"},
        // Over its bound: said so, not taken for a missing connection.
        {"za duży", QByteArray(NajwiekszaPobranaInfo + 1, '1'), true,
         "XPlik InfoSpis.txt pobrany ze strony programu jest za duży - może mieć najwyżej 4 MB.\rNie wczytano pliku."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Spis(p.spis);
        siec.naglowek.status = p.polaczenie ? 200 : 0;
        siec.naglowek.blad = p.polaczenie ? QNetworkReply::NoError : QNetworkReply::HostNotFoundError;
        siec.zadania.clear();
        Skrypt().Wyczysc();
        EXPECT_FALSE(PobierzInfoWWW(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet, true));
        EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
        EXPECT_FALSE(PobierzInfoWWW(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet, false));
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        const QString glosno = QString::fromUtf8(p.glosno);
        EXPECT_EQ(Skrypt().OstatniTekst(), glosno.startsWith(u'X') ? glosno.mid(1) : glosno);
        EXPECT_EQ(EdytorPubliczny(), nullptr);
        // Only the list itself or the site's root path may have been requested. No page is fetched
        // in these cases.
        for (const QUrl& u : siec.zadania)
            EXPECT_TRUE(u.fileName() == QLatin1String("InfoSpis.txt") || u.path() == QLatin1String("/"))
                << u.toString().toStdString();
        EXPECT_TRUE(Pobrane().isEmpty());
    }
}

// A download of the list or of its page that fails, by no connection, a
// broken transfer or a refusing server, leaves the files of those names in
// the download folder as they were, whether the check was asked for or not.
TEST_F(InformacjeWWW, AFailedDownloadKeepsTheOldFile)
{
    const QString nowsza = QString::number(qint64(DaneProgramu.prg_Liczbowo) * 100 + DaneProgramu.prg_kompilacja + 1);
    const QString strona = QStringLiteral("Info") + nowsza + QStringLiteral(".rtf");
    const struct {
        const char* opis;
        bool polaczenie;
        const char* zawodzi; // the file whose download fails
        Todpowiedz odp;
    } przypadki[] = {
        {"brak połączenia", false, "InfoSpis.txt", {}},
        {"spis zerwany", true, "InfoSpis.txt", {QByteArray("20"), 200, QNetworkReply::RemoteHostClosedError, -1}},
        {"spis: błąd serwera", true, "InfoSpis.txt", {QByteArray("<html>404</html>"), 404, QNetworkReply::ContentNotFoundError, -1}},
        {"strona zerwana", true, "strona", {QByteArray("{\\rtf1 nowa"), 200, QNetworkReply::RemoteHostClosedError, -1}},
    };
    for (const auto& p : przypadki) {
        for (const bool cicho : {true, false}) {
            SCOPED_TRACE(std::string(p.opis) + (cicho ? " (po cichu)" : ""));
            // "strona" in the table stands for the newer page's file name, built above.
            const QString nazwa = qstrcmp(p.zawodzi, "strona") == 0 ? strona : QString::fromLatin1(p.zawodzi);
            const QByteArray stara = "stara treść pliku " + nazwa.toUtf8();
            {
                // An old copy is planted under the failing name first, so the test can see whether
                // the failed download touches it.
                QFile f(pobrania.filePath(nazwa));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(f.write(stara), stara.size());
            }
            // Responses are reset for each case. The list names the newer page, and the failing
            // response is set for the chosen file.
            siec.wgPliku.clear();
            Spis("\r\n" + nowsza.toLatin1() + "\r\n");
            siec.wgPliku[nazwa] = p.odp;
            siec.naglowek.status = p.polaczenie ? 200 : 0;
            siec.naglowek.blad = p.polaczenie ? QNetworkReply::NoError : QNetworkReply::HostNotFoundError;
            siec.zadania.clear();
            Skrypt().Wyczysc();
            EXPECT_FALSE(PobierzInfoWWW(nullptr, SciezkiTestu().PlikDokumentRoboczy, internet, cicho));
            EXPECT_EQ(EdytorPubliczny(), nullptr);
            // The failing file is requested only when there is a connection.
            EXPECT_EQ(siec.zadania.contains(QUrl(internet.http_folderInf + nazwa)), p.polaczenie);
            // The folder must hold only the planted old file, with its contents unchanged.
            EXPECT_EQ(Pobrane(), QStringList{nazwa});
            QFile f(pobrania.filePath(nazwa));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), stara);
            f.close();
            ASSERT_TRUE(QFile::remove(pobrania.filePath(nazwa)));
        }
    }
}

namespace {

// Copies the shell hooks and editor settings when the fixture is built and restores them in
// TearDown, so a firm's archive folder does not reach later tests. SetUp prepares two firms made
// from the same template.
class ArchiwumEdytorow : public FolderPowloki {
protected:
    THakiCentrali haki = HakiCentrali();
    TustawieniaEdytorow ustawienia = UstawieniaEdytorow();
    QTemporaryDir archiwum;

    void SetUp() override
    {
        FolderPowloki::SetUp();
        ZainstalujHakiPowloki(SciezkiTestu());
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("FirmaA"));
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("FirmaB"));
    }
    void TearDown() override
    {
        UstawieniaEdytorow() = ustawienia;
        HakiCentrali() = haki;
        FolderPowloki::TearDown();
    }
    // The firm is opened before the hooks read it. Zamknij closes in the reverse order.
    void Otworz(const QString& nazwa)
    {
        FirmaTestu().Otworz(nazwa);
        HakiCentrali().CzytajFirme(FirmaTestu());
    }
    void Zamknij()
    {
        HakiCentrali().ZamknijFirme();
        FirmaTestu().Zamknij();
    }
};

} // namespace

TEST_F(ArchiwumEdytorow, TheOpenFirmsFolderReachesEveryEditorAndLeavesWithTheFirm)
{
    Otworz(QStringLiteral("FirmaA"));
    // The firm description's I_ARCHIW_DOK field gets the archive path, then the export section is
    // saved and the firm is closed.
    for (TpoleFirmy& p : FirmaTestu().PolaOpisu().aPola)
        if (p.Kontrol == QLatin1String("I_ARCHIW_DOK"))
            p.sWarPol = archiwum.path();
    ZapiszOpisFirmyZFormy(FirmaTestu(), SekcjaOpisu(SekcjaEksportu));
    Zamknij();

    // This editor is made while no firm is open. Opening the firm must still pass the folder to
    // it.
    Tedytorek otwarty; // made before the firm: takes its folder too
    Otworz(QStringLiteral("FirmaA"));
    EXPECT_EQ(UstawieniaEdytorow().KatalogArchiwumRTF, archiwum.path());
    EXPECT_EQ(otwarty.Rama->KatalogArchiwumRTF, archiwum.path());
    // Captures file dialogs, so the save-to-archive action can be checked for opening in the
    // archive folder.
    TskryptDialogowPlikow dialogi;
    otwarty.Rama->Akcja(QStringLiteral("AkcjaZapiszArch"))->trigger();
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_EQ(dialogi.pokazane[0].katalog, archiwum.path());
    // The naming hint comes once, before the first save.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Przy zapisie do archiwum dokumentów \"imiennych\"")));

    Zamknij();
    // Closing the firm clears the folder of the editor that is already open.
    EXPECT_TRUE(otwarty.Rama->KatalogArchiwumRTF.isEmpty());
    Otworz(QStringLiteral("FirmaB"));
    EXPECT_TRUE(UstawieniaEdytorow().KatalogArchiwumRTF.isEmpty());
    Tedytorek nowy;
    // Neither the old editor nor the new one opens a file dialog. Each shows a single message
    // saying the firm has no archive folder.
    for (Tedytorek* e : {&otwarty, &nowy}) {
        Skrypt().Wyczysc();
        dialogi.pokazane.clear();
        e->Rama->Akcja(QStringLiteral("AkcjaZapiszArch"))->trigger();
        EXPECT_TRUE(dialogi.pokazane.empty());
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_EQ(Skrypt().pokazane[0].naglowek, QStringLiteral("Obsługa archiwum"));
        EXPECT_EQ(Skrypt().OstatniTekst(),
                  ZamienKreskiNaEnter(QStringLiteral(
                      "W danych firmy brak opisu katalogu archiwum.       ||Aby określić nazwę katalogu archiwum:   "
                      "            ||  1 - Użyj menu: \"Dostosuj - Dane i parametry firmy\"||  2 - Na karcie: "
                      "\"Eksport - Import\"  wpisz katalog  ||  3 - ZAMKNIJ aktualną firmę (lub program)          "
                      "||  4 - Otwórz firmę - teraz edytor \"zobaczy\" katalog.")));
    }
    Zamknij();
}
