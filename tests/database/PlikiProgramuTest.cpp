// Program and data folders, first start, firm databases and their names.
#include "PlikiProgramuTest.h"
#include "FolderProgramuTestu.h"
#include "KopiaWInnymProcesie.h"
#include "ZestawTestowy.h"

#include "database/Zasiew.h"
#include "database/dostep/RowsetXml.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Bledy.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

using PlikiProgramu = FolderProgramuTestowy;

constexpr QFileDevice::Permissions TylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions Prawa(const QString& p)
{
    // Only the bits for owner, group and others (the user bits repeat the owner's).
    return QFileInfo(p).permissions()
           & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
              | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
              | QFileDevice::ExeOther);
}

// The installation's paths come from the folder handed over alone, whatever
// program folder this process started in.
TEST(SciezkiProgramu, WynikajaZPodanegoFolderu)
{
    for (const QString& folder : {QStringLiteral("/opt/zorvant/"), QStringLiteral("/home/k/Zorvant 2/")}) {
        SCOPED_TRACE(folder.toStdString());
        const TsciezkiProgramu s = SciezkiProgramu(folder);
        EXPECT_EQ(s.PlikRestartIni, folder + "Restart.ini");
        EXPECT_EQ(s.FolderRoboczy, folder + "ROBOCZY/");
        EXPECT_EQ(s.PlikKadryRoboczy, folder + "ROBOCZY/Kadry_Roboczy.RTF");
        EXPECT_EQ(s.PlikListaRoboczy, folder + "ROBOCZY/Lista_Roboczy.RTF");
        EXPECT_EQ(s.PlikZestawRoboczy, folder + "ROBOCZY/Zestaw_Roboczy.RTF");
    }
}

// Two installations side by side, each with its own folder: a firm's name is
// looked for, copied and opened in the firms' folder of the installation
// handed over, never in another's; paths without a data side open nothing.
TEST_F(PlikiProgramu, FirmyWFolderzeSwojejInstalacji)
{
    QTemporaryDir drugi;
    Tinstalacja druga;
    druga.Sciezki() = UstalSciezkiProgramu(drugi.path());
    const QString firmyDrugiej = drugi.path() + "/FIRMY/Wspólna.sqlite";
    const QString firmyTestu = Folder() + "FIRMY/Wspólna.sqlite";

    Tfirma bezDanych(&druga);
    EXPECT_THROW(bezDanych.Otworz("Wspólna"), EMojeBledy) << "no firms' folder yet";
    EXPECT_THROW(KopiujWzorDoFirmy(druga.Sciezki(), "Wspólna"), EMojeBledy);
    TsciezkiProgramu bezFolderu;
    EXPECT_THROW(UstalFolderDanych(bezFolderu, druga.BazaTechniczna(), false, QString()), EMojeBledy)
        << "no program folder: nothing is built beside the current folder";

    OtworzBazeTechnWProgramie(druga.Sciezki(), druga.BazaTechniczna());
    KopiujWzorDoFirmy(druga.Sciezki(), "Wspólna");
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    EXPECT_FALSE(QFileInfo::exists(firmyTestu));
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Wspólna")) << "the other installation's firm is not this one's";
    EXPECT_TRUE(QFileInfo(firmyDrugiej).isFile());
    EXPECT_TRUE(QFileInfo(firmyTestu).isFile());
    EXPECT_EQ(SciezkaBazyFirmy(druga.Sciezki(), "Wspólna"), firmyDrugiej);

    Tfirma a(&druga), b(&FirmaTestu().Instalacja());
    a.Otworz("Wspólna");
    b.Otworz("Wspólna");
    EXPECT_EQ(a.Plik(), firmyDrugiej);
    EXPECT_EQ(b.Plik(), firmyTestu);
}

TEST_F(PlikiProgramu, PierwszyStartBudujeBazyWFolderzeProgramu)
{
    const TsciezkiProgramu& sciezki = FirmaTestu().Instalacja().Sciezki();
    EXPECT_EQ(sciezki.FolderProgramu, Folder());
    EXPECT_EQ(sciezki.PlikProgramIni, Folder() + "Program.ini");
    EXPECT_EQ(sciezki.PlikRestartIni, Folder() + "Restart.ini");
    EXPECT_EQ(sciezki.FolderRoboczy, Folder() + "ROBOCZY/");
    EXPECT_EQ(sciezki.PlikDokumentRoboczy, Folder() + "ROBOCZY/Dokument_Roboczy.RTF");
    EXPECT_EQ(sciezki.KatalogDanych, Folder()) << "the program folder until a data folder is chosen";
    EXPECT_TRUE(sciezki.SciezkaBazyTechn.isEmpty() && sciezki.SciezkaWzoruFirmy.isEmpty() && sciezki.FolderBazFirm.isEmpty())
        << "the data side is made with the data folder";
    EXPECT_EQ(sciezki.PlikZestawRoboczy, Folder() + "ROBOCZY/Zestaw_Roboczy.RTF");
    EXPECT_FALSE(QFileInfo::exists(sciezki.FolderRoboczy)) << "made with the data folder, not before";
    EXPECT_STREQ(NazwaFolderuFirm, "FIRMY");
    EXPECT_EQ(MaskaPlikowBazy(), "*.sqlite");

    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    EXPECT_EQ(sciezki.KatalogDanych, Folder());
    EXPECT_EQ(SciezkiTestu().SciezkaBazyTechn, Folder() + "BAZY/BazaTechn.sqlite");
    EXPECT_EQ(SciezkiTestu().SciezkaWzoruFirmy, Folder() + "WZORYBAZ/WzorFirma.sqlite");
    EXPECT_EQ(SciezkiTestu().FolderBazFirm, Folder() + "FIRMY/");
    EXPECT_TRUE(QFileInfo(SciezkiTestu().SciezkaBazyTechn).isFile());
    EXPECT_TRUE(QFileInfo(SciezkiTestu().SciezkaWzoruFirmy).isFile());
    EXPECT_TRUE(QFileInfo(sciezki.FolderRoboczy).isDir());
    EXPECT_TRUE(BazaTechnTestu()->Polaczone());
    EXPECT_EQ(TechnikaTestu().OpisPolaczenia().PlikBD, SciezkiTestu().SciezkaBazyTechn);
    EXPECT_EQ(QDir::currentPath() + "/", Folder());
    // No half-built file is left under its working name.
    EXPECT_FALSE(QFileInfo::exists(SciezkiTestu().SciezkaBazyTechn + ".tworzenie"));

    EXPECT_EQ(Prawa(SciezkiTestu().SciezkaBazyTechn), TylkoWlasciciel);
    EXPECT_EQ(Prawa(SciezkiTestu().SciezkaWzoruFirmy), TylkoWlasciciel);
    for (const char* f : {"BAZY", "WZORYBAZ", "FIRMY"})
        EXPECT_EQ(Prawa(Folder() + f), TylkoWlasciciel | QFileDevice::ExeOwner) << f;

    // The technical database answers; a second start keeps the files as they are.
    EXPECT_GT(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_DokTechn")).toInt(), 0);
    BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_PERSONEL (NAZPERSON) VALUES ('Anna')"));
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_PERSONEL")).toInt(), 1);
}

// Each installation has its technical connection: the start opens the one it
// is handed, and the modules made on it read through it, never another
// installation's (the test firm's stays closed).
TEST_F(PlikiProgramu, BazaTechnicznaJestPolaczeniemInstalacji)
{
    Tinstalacja instalacja;
    instalacja.Sciezki() = UstalSciezkiProgramu(Folder());
    Ttechnika& technika = instalacja.BazaTechniczna();
    ASSERT_FALSE(technika.Baza()->Polaczone());
    OtworzBazeTechnWProgramie(instalacja.Sciezki(), technika);
    EXPECT_TRUE(technika.Baza()->Polaczone());
    EXPECT_EQ(technika.OpisPolaczenia().PlikBD, instalacja.Sciezki().SciezkaBazyTechn);
    EXPECT_FALSE(BazaTechnTestu()->Polaczone());
    EXPECT_TRUE(TechnikaTestu().OpisPolaczenia().PlikBD.isEmpty());

    TModulBazy modul(nullptr, *technika.Baza(), ZalogujAdministratora());
    EXPECT_EQ(&modul.BazoStrada, technika.Baza());
    technika.Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_PERSONEL (NAZPERSON) VALUES ('Anna')"));
    EXPECT_EQ(modul.PersonelStart(), 1);
    TModulSkladn skladn(nullptr, *technika.Baza(), instalacja.Skladniki(), FirmaTestu().Uzytkownik());
    skladn.CzytajTypySkladnPlac();
    EXPECT_TRUE(instalacja.Skladniki().Kompletne);
    EXPECT_EQ(skladn.Stypy->Baza(), technika.Baza());
}

TEST_F(PlikiProgramu, NowaFirmaToKopiaWzoruKtoraSieOtwiera)
{
    Tfirma firma(&FirmaTestu().Instalacja());
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Firma Łódź"));
    firma.Otworz("Firma Łódź");
    EXPECT_EQ(firma.Nazwa(), "Firma Łódź");
    EXPECT_EQ(firma.Plik(), Folder() + "FIRMY/Firma Łódź.sqlite");
    EXPECT_TRUE(firma.Baza()->Polaczone());
    EXPECT_EQ(firma.Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_FIRMA")).toInt(), 1);
    EXPECT_EQ(Prawa(firma.Plik()), TylkoWlasciciel);
    // An existing firm is never overwritten; a bad name never becomes a file.
    firma.Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO) VALUES ('Nowak')"));
    EXPECT_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Firma Łódź"), EMojeBledy);
    EXPECT_EQ(firma.Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_KADRY")).toInt(), 1);
    EXPECT_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "../WZORYBAZ/WzorFirma"), EMojeBledy);

    QStringList firmy;
    ListaPlikow(SciezkiTestu().FolderBazFirm, MaskaPlikowBazy(), firmy, true);
    EXPECT_EQ(firmy, QStringList{"Firma Łódź"});

    // A second value on the same firm (a tool's own) has a connection of its
    // own: closing it leaves the firm open in the program as it was.
    {
        Tfirma druga(&FirmaTestu().Instalacja());
        druga.Otworz("Firma Łódź");
        EXPECT_EQ(druga.Plik(), firma.Plik());
        EXPECT_NE(druga.Baza(), firma.Baza());
        EXPECT_EQ(druga.Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_KADRY")).toInt(), 1);
        druga.Zamknij();
        EXPECT_FALSE(druga.Baza()->Polaczone());
        EXPECT_TRUE(druga.Plik().isEmpty());
    }
    EXPECT_TRUE(firma.Baza()->Polaczone());
    EXPECT_EQ(firma.Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_KADRY")).toInt(), 1);
}

// Two workstations make one firm, or build one database file, in a shared
// folder at the same moment. The first, held half-way in another process,
// keeps its work file (and its journal) though it looks old: the second is
// refused with the program's message and leaves nothing; the first ends with
// a whole file. Killed half-way, the first leaves nothing under the final
// name and does not stop the next attempt; its work file, an orphan, goes
// with a later write into that folder once it is old.
TEST(PlikiBazy, DrugiZapisNieRuszaTrwajacego)
{
    QTemporaryDir wzory;
    const QString wzor = wzory.filePath("WzorFirma.sqlite");
    const QString techn = wzory.filePath("BazaTechn.sqlite");
    ZbudujWzorFirmy(wzor);
    ZbudujBazeTechniczna(techn);
    const auto bajty = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto wiersze = [](const QString& plik, const char* sql) {
        Polaczenie p;
        p.BazaDanych = plik;
        return p.Wartosc(TtekstSQL(sql)).toString();
    };
    const char* const tabeleTechn = "SELECT COUNT(*) FROM sqlite_master";
    const char* const dokumentyTechn = "SELECT COUNT(*) || '/' || SUM(length(BAJTYDOK)) FROM TBL_DokTechn";
    const QByteArray bajtyWzoru = bajty(wzor);
    for (const TzapisPotomka zapis : {TzapisPotomka::Firma, TzapisPotomka::Baza})
        for (const bool zabity : {false, true}) {
            const bool firma = zapis == TzapisPotomka::Firma;
            SCOPED_TRACE(std::string(firma ? "a firm" : "a database") + (zabity ? ", killed half-way" : ", let go"));
            QTemporaryDir folder, sygnaly;
            const auto zapisz = [&](const QString& nazwa) {
                if (firma) {
                    TsciezkiProgramu sciezki;
                    sciezki.SciezkaWzoruFirmy = wzor;
                    sciezki.FolderBazFirm = folder.path() + u'/';
                    KopiujWzorDoFirmy(sciezki, nazwa);
                } else {
                    ZbudujBazeTechniczna(folder.filePath(nazwa + ".sqlite"));
                }
            };
            // Whole: the engine finds nothing wrong, and it holds all it should.
            const auto caly = [&](const QString& plik) {
                EXPECT_EQ(wiersze(plik, "PRAGMA integrity_check"), "ok");
                if (firma) {
                    EXPECT_EQ(bajty(plik), bajtyWzoru);
                } else {
                    EXPECT_EQ(wiersze(plik, tabeleTechn), wiersze(techn, tabeleTechn));
                    EXPECT_EQ(wiersze(plik, dokumentyTechn), wiersze(techn, dokumentyTechn));
                }
                EXPECT_EQ(Prawa(plik), TylkoWlasciciel);
            };
            const QString cel = folder.filePath("Nowa Łódź.sqlite");
            TkopiaWInnymProcesie pierwszy(firma ? wzor : QString(), cel, sygnaly.path(), zapis);
            const QString robocza = pierwszy.Wstrzymana();
            ASSERT_FALSE(robocza.isEmpty());
            const qint64 czesc = QFileInfo(robocza).size();
            EXPECT_GT(czesc, 0);
            if (firma) {
                EXPECT_LT(czesc, bajtyWzoru.size()) << "the template is copied in pieces";
            }
            const QStringList jego = PlikiRobocze(folder.path());
            ASSERT_TRUE(jego.contains(QFileInfo(robocza).fileName()));
            if (!firma) {
                EXPECT_TRUE(jego.contains(QFileInfo(robocza).fileName() + "-journal"));
            }
            if (!zabity)
                for (const QString& p : jego)
                    Postarz(folder.filePath(p));

            const QString blad = KomunikatBledu([&] { zapisz("Nowa Łódź"); });
            EXPECT_TRUE(blad.startsWith(firma ? QStringLiteral("Firma o nazwie \"Nowa Łódź\" jest właśnie zakładana "
                                                               "przez program uruchomiony na tym lub innym stanowisku")
                                              : QStringLiteral("Plik bazy danych jest właśnie tworzony przez program "
                                                               "uruchomiony na tym lub innym stanowisku")))
                << blad.toStdString();
            EXPECT_FALSE(IstniejeWpis(cel));
            EXPECT_EQ(PlikiRobocze(folder.path()), jego);
            EXPECT_EQ(QFileInfo(robocza).size(), czesc);

            if (!zabity) {
                pierwszy.Pusc();
                EXPECT_TRUE(pierwszy.Skonczona());
            } else {
                pierwszy.Zabij();
                EXPECT_FALSE(IstniejeWpis(cel));
                EXPECT_NO_THROW(zapisz("Nowa Łódź"));
                EXPECT_EQ(PlikiRobocze(folder.path()), jego) << "the orphan stays while it is young";
                for (const QString& p : jego)
                    Postarz(folder.filePath(p));
                EXPECT_NO_THROW(zapisz("Inna"));
                caly(folder.filePath("Inna.sqlite"));
            }
            caly(cel);
            EXPECT_EQ(PlikiRobocze(folder.path()), QStringList());
        }
}

TEST_F(PlikiProgramu, NazwaFirmySprawdzanaZanimStanieSiePlikiem)
{
    Tfirma firma(&FirmaTestu().Instalacja());
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    const QString zle[] = {"",        "   ",     "a/b",      "../BAZY/BazaTechn", "..",        "a..b",
                           ".ukryta", "a\\b",    "C:firma",  "x\x01y",            "tab\tx",    " ABC",
                           "ABC ",    "a*b",     "a?b",      QString(61, 'F'),    "nowa\nlinia"};
    for (const QString& n : zle) {
        QString blad;
        EXPECT_FALSE(NazwaFirmyPoprawna(n, &blad)) << n.toStdString();
        EXPECT_FALSE(blad.isEmpty());
        EXPECT_THROW(SciezkaBazyFirmy(SciezkiTestu(), n), EMojeBledy) << n.toStdString();
    }
    for (const QString& n : {QStringLiteral("ABC"), QStringLiteral("Zakład Usług Ćma s.c."),
                            QString(60, 'F'), QStringLiteral("Firma-2024_v1.0")})
        EXPECT_TRUE(NazwaFirmyPoprawna(n)) << n.toStdString();

    // The technical database cannot be reached as a "firm".
    const QString nazwa = KomunikatBledu([&] { firma.Otworz("../BAZY/BazaTechn"); });
    EXPECT_TRUE(nazwa.contains("Niepoprawna nazwa firmy")) << nazwa.toStdString();
    EXPECT_FALSE(firma.Baza()->Polaczone());
    EXPECT_TRUE(firma.Nazwa().isEmpty());
}

TEST_F(PlikiProgramu, NieudaneOtwarcieNieZostawiaPolowyPolaczenia)
{
    Tfirma firma(&FirmaTestu().Instalacja());
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "ABC"));
    firma.Otworz("ABC");
    ASSERT_TRUE(firma.Baza()->Polaczone());

    // A missing firm.
    EXPECT_THROW(firma.Otworz("BRAK"), EMojeBledy);
    EXPECT_FALSE(firma.Baza()->Polaczone());
    EXPECT_TRUE(firma.Baza()->BazaDanych.isEmpty());
    EXPECT_TRUE(firma.OpisPolaczenia().PlikBD.isEmpty());
    EXPECT_TRUE(firma.Nazwa().isEmpty());
    EXPECT_TRUE(firma.Plik().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(SciezkiTestu().FolderBazFirm + "BRAK.sqlite")); // not created by the attempt

    // A file that is no database.
    {
        QFile f(SciezkiTestu().FolderBazFirm + "ZEPSUTA.sqlite");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to nie jest baza danych, tylko zwykły tekst wpisany do pliku");
    }
    EXPECT_THROW(firma.Otworz("ZEPSUTA"), EMojeBledy);
    EXPECT_FALSE(firma.Baza()->Polaczone());
    EXPECT_TRUE(firma.Baza()->BazaDanych.isEmpty());
    EXPECT_TRUE(firma.Nazwa().isEmpty());

    // An engine kind other than SQLite.
    TopisPolaczenia opis;
    Polaczenie inne;
    EXPECT_THROW(OtworzBaze(SciezkiTestu().SciezkaBazyTechn, &inne, opis, BazyMSSQLS), EMojeBledy);
    EXPECT_TRUE(opis.PlikBD.isEmpty());
    EXPECT_FALSE(inne.Polaczone());
}

TEST_F(PlikiProgramu, DowiazanieWFolderzeFirmOdrzucone)
{
    Tfirma otwierana(&FirmaTestu().Instalacja());
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    QTemporaryDir obcy;
    const QString poza = obcy.filePath("poza.sqlite");
    ASSERT_TRUE(QFile::copy(SciezkiTestu().SciezkaWzoruFirmy, poza));
    const QByteArray przed = [&] {
        QFile f(poza);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // A firm whose file, or whose journal, is a link to a database outside.
    ASSERT_TRUE(QFile::link(poza, SciezkiTestu().FolderBazFirm + "Obca.sqlite"));
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Dziennik"));
    ASSERT_TRUE(QFile::link(obcy.filePath("dziennik"), SciezkiTestu().FolderBazFirm + "Dziennik.sqlite-journal"));
    for (const char* firma : {"Obca", "Dziennik"}) {
        try {
            otwierana.Otworz(firma);
            ADD_FAILURE() << firma;
        } catch (const EMojeBledy& e) {
            EXPECT_TRUE(e.Komunikat().contains("dowiązaniem symbolicznym")) << e.what();
        }
        EXPECT_FALSE(otwierana.Baza()->Polaczone());
    }
    EXPECT_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Obca"), EMojeBledy);

    // A new firm, or a template, over a dangling link: nothing appears where it points.
    const QString cel = obcy.filePath("nowa.sqlite");
    ASSERT_TRUE(QFile::link(cel, SciezkiTestu().FolderBazFirm + "Nowa.sqlite"));
    try {
        KopiujWzorDoFirmy(SciezkiTestu(), "Nowa");
        ADD_FAILURE();
    } catch (const EMojeBledy& e) {
        EXPECT_TRUE(e.Komunikat().contains("dowiązaniem symbolicznym")) << e.what();
    }
    ASSERT_TRUE(QFile::link(obcy.filePath("kopia"), SciezkiTestu().FolderBazFirm + "Inna.sqlite.kopia"));
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Inna")); // a link under an earlier working name is not followed
    EXPECT_THROW(ZbudujWzorFirmy(SciezkiTestu().FolderBazFirm + "Nowa.sqlite"), EMojeBledy);
    EXPECT_FALSE(QFileInfo::exists(cel));
    EXPECT_FALSE(QFileInfo::exists(obcy.filePath("kopia")));
    EXPECT_FALSE(QFileInfo::exists(obcy.filePath("dziennik")));
    EXPECT_TRUE(QFileInfo(SciezkiTestu().FolderBazFirm + "Nowa.sqlite").isSymLink());

    QFile f(poza);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), przed);
}

TEST_F(PlikiProgramu, PlikiZDanymiOsobowymiTylkoDlaWlasciciela)
{
    Tfirma firma(&FirmaTestu().Instalacja());
    const mode_t maska = ::umask(022); // the usual umask: a plain new file would be 0644
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "ABC"));
    firma.Otworz("ABC");
    EXPECT_EQ(Prawa(firma.Plik()), TylkoWlasciciel);
    firma.Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, PESEL) VALUES ('Nowak', '44051401359')"));

    // A backup copy, whole and owner-only; a second one asked to replace it does; a link is refused.
    QTemporaryDir eksport;
    const QString kopia = eksport.filePath("ABC kopia.sqlite");
    ZapiszKopieBazy(*firma.Baza(), kopia);
    EXPECT_EQ(Prawa(kopia), TylkoWlasciciel);
    firma.Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO) VALUES ('Kowalska')"));
    ZapiszKopieBazy(*firma.Baza(), kopia, true);
    EXPECT_EQ(Prawa(kopia), TylkoWlasciciel);
    EXPECT_FALSE(QFileInfo::exists(kopia + ".tworzenie"));
    {
        Polaczenie p;
        p.BazaDanych = kopia;
        EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_KADRY")).toInt(), 2);
    }
    ASSERT_TRUE(QFile::link(eksport.filePath("gdzies.sqlite"), eksport.filePath("link.sqlite")));
    EXPECT_THROW(ZapiszKopieBazy(*firma.Baza(), eksport.filePath("link.sqlite")), EMojeBledy);
    EXPECT_FALSE(QFileInfo::exists(eksport.filePath("gdzies.sqlite")));

    // An XML export of the personnel rows.
    ZbiorDanych kadry;
    kadry.UstawBaze(firma.Baza());
    kadry.UstawSQL(TtekstSQL("SELECT * FROM TBL_KADRY"));
    kadry.Otworz();
    const QString xml = eksport.filePath("Kadry.XML");
    ZapiszRowsetXml(kadry, xml);
    EXPECT_EQ(Prawa(xml), TylkoWlasciciel);

    // Folder modes are set when a folder is made: an administrator's choice stays.
    const auto grupa = TylkoWlasciciel | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                       | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(SciezkiTestu().FolderBazFirm, grupa));
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    EXPECT_EQ(Prawa(SciezkiTestu().FolderBazFirm), grupa);
    ::umask(maska);
}

TEST_F(PlikiProgramu, SciezkiNieZalezaOdFolderuBiezacego)
{
    // First start in a program folder that does not exist yet, from some other current folder.
    QTemporaryDir inny;
    ASSERT_TRUE(QDir::setCurrent(inny.path()));
    // The process's program folder too: relative paths follow it.
    const TfolderProgramuTestu program(katalog.path() + "/nowy/Zorvant");
    SciezkiTestu() = UstalSciezkiProgramu(katalog.path() + "/nowy/Zorvant");
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    const QString prg = Folder() + "nowy/Zorvant/";
    EXPECT_EQ(SciezkiTestu().FolderProgramu, prg);
    EXPECT_EQ(SciezkiTestu().SciezkaBazyTechn, prg + "BAZY/BazaTechn.sqlite");
    EXPECT_EQ(Prawa(prg), TylkoWlasciciel | QFileDevice::ExeOwner);
    EXPECT_EQ(QDir::currentPath() + "/", prg);

    // Relative folders are taken from the program folder whatever the current folder is.
    ASSERT_TRUE(QDir::setCurrent(inny.path()));
    for (const QString& f : {QStringLiteral("eksport"), QStringLiteral("FIRMY/../ROBOCZY"), QStringLiteral("."),
                             QStringLiteral("  ")})
        EXPECT_THROW(SprawdzKatalogPozaProgramem(SciezkiTestu(), f), EMojeBledy) << f.toStdString();
    const QString kanon = QFileInfo(katalog.path()).canonicalFilePath();
    EXPECT_EQ(SprawdzKatalogPozaProgramem(SciezkiTestu(), "../../eksport/pit"), kanon + "/eksport/pit/");
    EXPECT_EQ(SprawdzKatalogPozaProgramem(SciezkiTestu(), inny.path()), QFileInfo(inny.path()).canonicalFilePath() + "/");
    EXPECT_EQ(PelnaSciezka("ROBOCZY/x.rtf"), kanon + "/nowy/Zorvant/ROBOCZY/x.rtf");

    // A file is never written by a relative name.
    EXPECT_THROW(ZapiszPlikPrywatny("wzgledny.xml", "PESEL"), EMojeBledy);
    EXPECT_FALSE(QFileInfo::exists(inny.filePath("wzgledny.xml")));

    // A relative data folder is the program folder's, not the current folder's.
    OtworzBazeTechnWKatalogu(SciezkiTestu(), TechnikaTestu(), ".");
    EXPECT_EQ(SciezkiTestu().KatalogDanych, kanon + "/nowy/Zorvant/");
    EXPECT_TRUE(BazaTechnTestu()->Polaczone());
}

TEST_F(PlikiProgramu, FolderSieciowyMusiIstniecIMiecBazeTechniczna)
{
    QTemporaryDir siec;
    const QString folder = siec.path(); // without the trailing "/"
    EXPECT_THROW(OtworzBazeTechnWKatalogu(SciezkiTestu(), TechnikaTestu(), folder + "/brak"), EMojeBledy);
    EXPECT_FALSE(QFileInfo::exists(folder + "/brak"));
    // An empty folder (a share that is not mounted) does not become a new installation.
    EXPECT_THROW(OtworzBazeTechnWKatalogu(SciezkiTestu(), TechnikaTestu(), folder), EMojeBledy);
    EXPECT_FALSE(QFileInfo::exists(folder + "/BAZY"));

    // A prepared network folder.
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    const QString techn = SciezkiTestu().SciezkaBazyTechn;
    BazaTechnTestu()->Rozlacz();
    ASSERT_TRUE(UtworzFolderPrywatny(folder + "/BAZY"));
    ASSERT_TRUE(KopiujPlik(techn, folder + "/BAZY/BazaTechn.sqlite", false));
    OtworzBazeTechnWKatalogu(SciezkiTestu(), TechnikaTestu(), folder);
    EXPECT_EQ(SciezkiTestu().KatalogDanych, folder + "/");
    EXPECT_EQ(SciezkiTestu().SciezkaBazyTechn, folder + "/BAZY/BazaTechn.sqlite");
    EXPECT_EQ(SciezkiTestu().FolderBazFirm, folder + "/FIRMY/");
    EXPECT_TRUE(BazaTechnTestu()->Polaczone());

    EXPECT_THROW(SprawdzKatalogPozaProgramem(SciezkiTestu(), folder), EMojeBledy);
    EXPECT_THROW(SprawdzKatalogPozaProgramem(SciezkiTestu(), folder + "/eksport/pit"), EMojeBledy);
}

TEST_F(PlikiProgramu, EksportTylkoPozaFolderamiProgramuIDanych)
{
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    const QString prg = katalog.path();
    for (const QString& f : QStringList{prg, prg + "/", prg + "/ROBOCZY", prg + "/FIRMY/../BAZY", prg + "/nowy/podfolder"})
        EXPECT_EQ(KomunikatBledu([&] { SprawdzKatalogPozaProgramem(SciezkiTestu(), f); }), "Katalog nie może być podkatalogiem programu.")
            << f.toStdString();
    // A sibling whose name only begins like the program folder is outside it.
    EXPECT_NO_THROW(SprawdzKatalogPozaProgramem(SciezkiTestu(), prg + "2"));
    EXPECT_NO_THROW(SprawdzKatalogPozaProgramem(SciezkiTestu(), prg + "/../inny"));
    QTemporaryDir obcy;
    EXPECT_NO_THROW(SprawdzKatalogPozaProgramem(SciezkiTestu(), obcy.path()));
}

} // namespace
