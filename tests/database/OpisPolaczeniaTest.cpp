// Connection description, set-up, pragmas, the Polish collation and UPPERPL.
#include "BazaTymczasowa.h"
#include "KopiaWInnymProcesie.h"
#include "ZestawTestowy.h"
#include "database/TekstySQL.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"
#include "framework/core/PlikiPrywatne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

// Each case builds a fresh description and a fresh TparamPolaczenia and compares the exact message
// thrown. Some orders of checks follow from the cases. A blank path is refused before anything
// else. DBF is refused the same way with or without a connection object. A SQLite file with no
// connection object gets the missing-connection message. Access and Firebird fail at configuration
// rather than as an unsupported kind.
TEST(OpisPolaczenia, OdmowyOpisuIKonfiguracji)
{
    // Shared by every case that passes a connection, so the final check covers all of them at
    // once.
    Polaczenie pol;
    struct Przypadek {
        TtypBazy rodzaj;
        QString plik;
        // Chooses between passing &pol and nullptr, so the refusal for a missing connection object
        // can be reached.
        bool zPolaczeniem;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {BazySQLite, QStringLiteral("   "), true, QStringLiteral("Błąd opisu połączenia - brak ścieżki bazy danych")},
        {BazyMSSQLS, QStringLiteral("/x/a.mdf"), true, QStringLiteral("Błąd opisu połączenia - nieobsługiwany typ bazy")},
        {BazyMSSSCE, QStringLiteral("/x/a.sdf"), true, QStringLiteral("Błąd opisu połączenia - nieobsługiwany typ bazy")},
        {BazyDBFsql, QStringLiteral("/x/a.dbf"), true, QStringLiteral("Bazy DBF nie są obsługiwane przez \"BIB_SQLspc\"")},
        {BazyDBFsql, QStringLiteral("/x/a.dbf"), false, QStringLiteral("Bazy DBF nie są obsługiwane przez \"BIB_SQLspc\"")},
        {BazySQLite, QStringLiteral("/x/a.sqlite"), false, QStringLiteral("Błąd połączenia - nie wykreowano \"TUniConnection\"")},
        {BazyAccess, QStringLiteral("/x/a.mdb"), true, QStringLiteral("Błąd Konfigurowania połączenia - Typ bazy danych")},
        {BazyFireBd, QStringLiteral("/x/a.fdb"), true, QStringLiteral("Błąd Konfigurowania połączenia - Typ bazy danych")},
    };
    for (const Przypadek& p : przypadki) {
        TopisPolaczenia opis;
        opis.Rodzaj = p.rodzaj;
        opis.PlikBD = p.plik;
        // KomunikatBledu runs the lambda and returns the message it threw. Streaming p.rodzaj
        // names the failing case in the output.
        EXPECT_EQ(KomunikatBledu([&] { TparamPolaczenia().KonfigurujConn(opis, p.zPolaczeniem ? &pol : nullptr); }),
                  p.komunikat)
            << p.rodzaj;
    }
    // No refused configuration may leave the shared connection open.
    EXPECT_FALSE(pol.Polaczone());
}

// Korekta trims the path and the user name. Czysc empties the path and puts the kind back to
// BazyDBFsql, not to the SQLite kind set here.
TEST(OpisPolaczenia, KorektaPrzycinaNazwy)
{
    TopisPolaczenia o;
    o.Rodzaj = BazySQLite;
    o.PlikBD = QStringLiteral("  /a/b.sqlite ");
    o.Uzytkow = QStringLiteral(" jan ");
    o.Korekta();
    EXPECT_EQ(o.PlikBD, QStringLiteral("/a/b.sqlite"));
    EXPECT_EQ(o.Uzytkow, QStringLiteral("jan"));
    o.Czysc();
    EXPECT_TRUE(o.PlikBD.isEmpty());
    EXPECT_EQ(o.Rodzaj, BazyDBFsql);
}

TEST(OpisPolaczenia, RodzajeIProviderzy)
{
    // The provider name is matched in either letter case, and the file extension, upper-case here,
    // decides between the two SQL Server kinds: .SDF gives BazyMSSSCE, .mdf gives BazyMSSQLS.
    EXPECT_EQ(TypBazyPolaczenia(QStringLiteral("sql server"), QStringLiteral("C:/dane/X.SDF")), BazyMSSSCE);
    EXPECT_EQ(TypBazyPolaczenia(QStringLiteral("SQL Server"), QStringLiteral("x.mdf")), BazyMSSQLS);
    EXPECT_EQ(TypZProvidera(QStringLiteral("sqlite")), BazySQLite);
    EXPECT_EQ(RozszerzenieTypu(BazyFireBd), QStringLiteral(".fdb"));
    EXPECT_EQ(RozszerzenieTypu(BazySQLite), QStringLiteral(".sqlite"));
    // An unknown provider is not mapped to a default kind; it throws with the message naming the
    // connection class.
    EXPECT_EQ(KomunikatBledu([] { TypZProvidera(QStringLiteral("Oracle")); }),
              QStringLiteral("Nieznany provider obiektu \"TUniConnection\""));
}

// Without KREUJ a missing file is an EBladBazy and is not created by the attempt. With KREUJ the
// connection is set to create it, and the file appears with owner-only bits.
TEST(OpisPolaczenia, BrakujacyPlikToBladAUtworzonyMaPrawaWlasciciela)
{
    QTemporaryDir k;
    const QString plik = k.filePath(QStringLiteral("brak.sqlite"));
    Polaczenie pol;
    TopisPolaczenia opis;
    opis.Rodzaj = BazySQLite;
    opis.PlikBD = plik;
    EXPECT_THROW(TparamPolaczenia().KonfigurujConn(opis, &pol), EBladBazy);
    EXPECT_FALSE(QFile::exists(plik));

    opis.KREUJ = true;
    TparamPolaczenia par;
    par.KonfigurujConn(opis, &pol);
    // The parameters keep the path exactly as given, so the created file is the one checked below.
    EXPECT_EQ(par.OpisConn.PlikBD, plik);
    EXPECT_EQ(pol.Opcja(QStringLiteral("ForceCreateDatabase")), QStringLiteral("True"));
    // The first write makes the engine put the file on disk, so its mode can be read.
    pol.Wykonaj(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY)"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(plik).constData(), &st), 0);
    // Masking with 0777 keeps only the permission bits; 0600 is read and write for the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(OpisPolaczenia, PrzygotowanieSQLite)
{
    BazaTymczasowa b;
    b.Utworz({QStringLiteral("CREATE TABLE O (ID INTEGER PRIMARY KEY, NAZWISKO TEXT COLLATE ZNAKIPL)"),
              QStringLiteral("CREATE TABLE R (ID INTEGER PRIMARY KEY)"),
              QStringLiteral("CREATE TABLE D (ID INTEGER PRIMARY KEY, IDR INTEGER REFERENCES R(ID), "
                             "K INTEGER CHECK (K > 0))")});
    EXPECT_EQ(b.pol->NazwaProvidera, ProviderTypu(BazySQLite));
    EXPECT_EQ(b.Wartosc(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    // Foreign keys and CHECK constraints are enforced.
    const QString powiazania =
        KomunikatBledu<EBladBazy>([&] { b.pol->Wykonaj(QStringLiteral("INSERT INTO D (IDR, K) VALUES (5, 1)")); });
    // Row 5 of R does not exist yet, so the reference fails with the Polish message rather than
    // the engine's text.
    EXPECT_TRUE(powiazania.startsWith(QStringLiteral("Naruszenie powiązań danych"))) << powiazania.toStdString();
    // Making row 5 exist leaves the CHECK K > 0 as the only thing the next insert can break.
    b.pol->Wykonaj(QStringLiteral("INSERT INTO R (ID) VALUES (5)"));
    const QString warunek =
        KomunikatBledu<EBladBazy>([&] { b.pol->Wykonaj(QStringLiteral("INSERT INTO D (IDR, K) VALUES (5, 0)")); });
    EXPECT_TRUE(warunek.startsWith(QStringLiteral("Wartość nie spełnia warunku poprawności tabeli.")))
        << warunek.toStdString();
    // With both conditions met the same row is accepted.
    b.pol->Wykonaj(QStringLiteral("INSERT INTO D (IDR, K) VALUES (5, 1)"));

    // TtekstSQL::Wartosc quotes each name as an SQL literal.
    for (const char* n : {"Marek", "Łukasz", "Ćwik", "Lucyna", "Cybulski", "kowalski"})
        b.pol->Wykonaj(TtekstSQL("INSERT INTO O (NAZWISKO) VALUES (") + TtekstSQL::Wartosc(QString::fromUtf8(n)) + ")");
    // ZNAKIPL sorts in Polish-alphabet order and ignores case. C comes before Ć and L before Ł.
    // The lower-case "kowalski" falls between Ćwik and Lucyna. Plain binary UTF-8 order would put
    // it after every capital and the accented names after all of the ASCII ones.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT group_concat(NAZWISKO, ',') FROM (SELECT NAZWISKO FROM O ORDER BY NAZWISKO)"))
                  .toString(),
              QStringLiteral("Cybulski,Ćwik,kowalski,Lucyna,Łukasz,Marek"));
    // LIKE is case-blind, the collation is case-blind for Polish letters too.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT NAZWISKO FROM O WHERE NAZWISKO LIKE 'KOW%'")).toString(),
              QStringLiteral("kowalski"));
    // The column's collation makes the upper-case literal equal to the stored "Łukasz".
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM O WHERE NAZWISKO = 'ŁUKASZ'")).toInt(), 1);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT UPPERPL('żółć')")).toString(), QStringLiteral("ŻÓŁĆ"));
    // UPPERPL passes NULL through, so the IS NOT NULL test is false.
    EXPECT_FALSE(b.Wartosc(QStringLiteral("SELECT UPPERPL(NULL) IS NOT NULL")).toBool());
    // NULL = 'X' is NULL, never true, so no row counts.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM O WHERE UPPERPL(NULL) = 'X'")).toInt(), 0);
}

// An index built under ZNAKIPL must still agree with the collation after the connection is closed
// and opened again. That only holds if each Polacz registers the same collation.
TEST(OpisPolaczenia, IndeksZnakiPLPoPonownymOtwarciu)
{
    BazaTymczasowa b;
    b.Utworz({QStringLiteral("CREATE TABLE O (ID INTEGER PRIMARY KEY, NAZWISKO TEXT COLLATE ZNAKIPL)"),
              QStringLiteral("CREATE INDEX O_N ON O (NAZWISKO)")});
    const char* nazwy[] = {"Żak", "zając", "Źrebiec", "Łukasz", "lucyna", "Ćwik", "Cybulski", "Ąbc", "abc", "Marek"};
    for (const char* n : nazwy)
        b.pol->Wykonaj(TtekstSQL("INSERT INTO O (NAZWISKO) VALUES (") + TtekstSQL::Wartosc(QString::fromUtf8(n)) + ")");
    b.pol->Rozlacz();
    b.pol->Polacz();
    // integrity_check reports "ok" only when the stored index order matches what the collation now
    // says.
    EXPECT_EQ(b.Wartosc(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // INDEXED BY forces the range scan through O_N. With a case-blind comparison, >= 'l' keeps
    // "lucyna" and drops Ąbc, abc, Cybulski and Ćwik. Z, Ź and Ż follow in Polish order.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT group_concat(NAZWISKO, ',') FROM (SELECT NAZWISKO FROM O "
                                       "INDEXED BY O_N WHERE NAZWISKO >= 'l' ORDER BY NAZWISKO)"))
                  .toString(),
              QStringLiteral("lucyna,Łukasz,Marek,zając,Źrebiec,Żak"));
    // Łukasz is fourth in the array, so the equality lookup through the index must return ID 4.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT ID FROM O INDEXED BY O_N WHERE NAZWISKO = 'ŁUKASZ'")).toInt(), 4);
}

TEST(OpisPolaczenia, KopiaBazyTylkoDlaWlascicielaINieZastepujeBezPytania)
{
    const ZwyklaMaska maska;
    BazaTymczasowa b;
    b.Utworz({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A TEXT)"),
              QStringLiteral("INSERT INTO T (A) VALUES ('x')")});
    // An apostrophe in the name cannot change the statement.
    const QString kopia = b.Plik(QStringLiteral("O'Brien kopia.sqlite"));
    // A new backup gets owner-only bits, and the apostrophe in its name must not break the
    // statement that writes it.
    ZapiszKopieBazy(*b.pol, kopia);
    EXPECT_EQ(BityPraw(kopia), 0600);
    // Each call opens its own connection on the copy, so it reads what is stored in the file, not
    // the program's connection.
    const auto wartoscA = [&] {
        Polaczenie p2;
        p2.BazaDanych = kopia;
        return p2.Wartosc(QStringLiteral("SELECT group_concat(A) FROM T")).toString();
    };
    EXPECT_EQ(wartoscA(), QStringLiteral("x"));

    // An existing backup stays as it was unless its replacement is asked for.
    b.pol->Wykonaj(TtekstSQL("INSERT INTO T (A) VALUES ('y')"));
    // Without the replace flag the existing copy is refused. Its content stays "x", and no work
    // file named with ".tworzenie" remains.
    EXPECT_TRUE(KomunikatBledu([&] { ZapiszKopieBazy(*b.pol, kopia); }).contains(QStringLiteral("już istnieje")));
    EXPECT_EQ(wartoscA(), QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(kopia + QStringLiteral(".tworzenie")));
    // With the flag set the copy is rewritten, and it now holds both rows and still has owner-only
    // bits.
    ZapiszKopieBazy(*b.pol, kopia, true);
    EXPECT_EQ(wartoscA(), QStringLiteral("x,y"));
    EXPECT_EQ(BityPraw(kopia), 0600);

    // A copy of that name finished meanwhile (where this one could not see
    // it under way) stays as it is, and this one leaves nothing.
    const QString inna = b.Plik(QStringLiteral("Inna kopia.sqlite"));
    // The hook runs while the copy is under way. It puts a finished file at the target name once,
    // guarded by IstniejeWpis, so the final step finds the name taken and must refuse.
    HakWTrakcieKopiiBazy = [&](const QString&) {
        if (!IstniejeWpis(inna))
            QFile::copy(kopia, inna);
    };
    EXPECT_EQ(KomunikatBledu([&] { ZapiszKopieBazy(*b.pol, inna); }),
              QStringLiteral("Kopia bazy \"%1\" już istnieje - nie zostanie zastąpiona.").arg(inna));
    // The hook is global, so it is cleared before any later copy in this or another test runs.
    HakWTrakcieKopiiBazy = nullptr;
    // Equal sizes show the file the hook placed is the one left at that name.
    EXPECT_EQ(QFileInfo(inna).size(), QFileInfo(kopia).size());
    // Hidden entries are listed too, so no work file of any form may remain.
    EXPECT_EQ(QDir(b.katalog.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tworzenie")),
              QStringList());

    // While the program's own connection holds a change open the copy says
    // what to do, and nothing is left behind.
    QFile::remove(kopia);
    // An open transaction on the program's own connection makes the copy refuse with advice to
    // finish or cancel editing. Neither the target nor its work file may be left.
    b.pol->RozpocznijTransakcje();
    const QString blad = KomunikatBledu([&] { ZapiszKopieBazy(*b.pol, kopia); });
    EXPECT_TRUE(blad.contains(QStringLiteral("Zakończ (zapisz) albo anuluj edycję"))) << blad.toStdString();
    EXPECT_FALSE(IstniejeWpis(kopia));
    EXPECT_FALSE(IstniejeWpis(kopia + QStringLiteral(".tworzenie")));
    b.pol->WycofajTransakcje();

    // WykonajSQL runs the VACUUM text on the given connection, with nullptr as its first argument.
    WykonajSQL(nullptr, TekstVacuum(), b.pol.get());
    EXPECT_EQ(TekstVacuum(), QStringLiteral("VACUUM"));
    EXPECT_EQ(TekstPragmy(QStringLiteral("foreign_keys"), true), QStringLiteral("PRAGMA foreign_keys = TRUE"));
}

// A copy killed half-way leaves its work file and the engine's journal: the
// next copy into that folder removes them (whatever copy they were for), the
// journal whatever its first bytes (killed before the engine wrote its header)
// and also when an earlier run removed its work file, and nothing else: not a
// fresh one (another instance may be copying now) nor its journal, not a file
// of that name holding something else or readable by others, nor a folder or a
// link of that name.
TEST(OpisPolaczenia, KopiaUsuwaPozostalosciPrzerwanychKopiiWFolderze)
{
    const ZwyklaMaska maska;
    BazaTymczasowa b;
    b.Utworz({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A TEXT)"),
              QStringLiteral("INSERT INTO T (A) VALUES ('x')")});
    // The first 4096 bytes of the real database serve as a plausible work file.
    QFile baza(b.Plik());
    ASSERT_TRUE(baza.open(QIODevice::ReadOnly));
    const QByteArray strona = baza.read(4096);
    baza.close();
    // Eight given bytes followed by 504 zeros make a 512-byte buffer.
    const QByteArray dziennik = QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + QByteArray(504, '\0');
    // posadz writes the content and sets the mode. When stary is set it backdates access and
    // modification times by twice WiekPozostalosciZapisu, well past the age limit.
    // AT_SYMLINK_NOFOLLOW makes the change act on the path itself.
    const auto posadz = [&](const QString& nazwa, const QByteArray& tresc, int tryb, bool stary) {
        const QString p = b.Plik(nazwa);
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
        f.close();
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), static_cast<mode_t>(tryb)), 0);
        if (stary) {
            const time_t dawno = ::time(nullptr) - 2 * WiekPozostalosciZapisu;
            const struct timespec t[2] = {{dawno, 0}, {dawno, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), t, AT_SYMLINK_NOFOLLOW), 0);
        }
    };
    // A journal whose header the engine never wrote: zeros where the magic
    // and the record count go, then the nonce and the sizes, 512 bytes.
    const QByteArray bezNaglowka = QByteArray(12, '\0') + QByteArray("\x5e\x1f\x9a\x33\0\0\0\x02\0\0\x02\0\0\0\x10\0", 16)
                                   + QByteArray(484, '\0');
    // 12 + 16 + 484 = 512, the same size as the other journal.
    ASSERT_EQ(bezNaglowka.size(), 512);
    // Left by copies killed half-way.
    const QStringList usuwane{"Kopia 1.sqlite.tworzenie",         "Kopia 1.sqlite.tworzenie-journal",
                              "Kopia 2.db.tworzenie",             "Kopia 5.sqlite.tworzenie",
                              "Kopia 5.sqlite.tworzenie-journal", "Kopia 6.sqlite.tworzenie-journal"};
    // The six leftovers are all old and owner-only. Among them are an empty work file and journals
    // with and without the given leading bytes.
    posadz(usuwane[0], strona, 0600, true);
    posadz(usuwane[1], dziennik, 0600, true);
    posadz(usuwane[2], QByteArray(), 0600, true);
    posadz(usuwane[3], QByteArray(), 0600, true);
    posadz(usuwane[4], bezNaglowka, 0600, true);
    posadz(usuwane[5], bezNaglowka, 0600, true); // its work file went in an earlier run
    // Anything else of such a name stays.
    posadz(QStringLiteral("Kopia 3.sqlite.tworzenie"), strona, 0600, false);
    posadz(QStringLiteral("Kopia 3.sqlite.tworzenie-journal"), bezNaglowka, 0600, false);
    posadz(QStringLiteral("Kopia 7.sqlite.tworzenie-journal"), bezNaglowka, 0600, false);
    posadz(QStringLiteral("Kopia 8.sqlite.tworzenie-journal"), bezNaglowka, 0644, true);
    posadz(QStringLiteral("notatki.tworzenie"), "Plan: tworzenie kopii w piątek", 0600, true);
    posadz(QStringLiteral("wspolna.sqlite.tworzenie"), strona, 0644, true);
    posadz(QStringLiteral("Kopia 1.sqlite.tworzenie.bak"), strona, 0600, true);
    posadz(QStringLiteral(".tworzenie"), QByteArray(), 0600, true);
    ASSERT_TRUE(QDir(b.katalog.path()).mkdir(QStringLiteral("folder.tworzenie")));
    ASSERT_TRUE(QFile::link(b.Plik(usuwane[0]), b.Plik(QStringLiteral("link.tworzenie"))));
    ASSERT_TRUE(QFile::link(b.Plik(usuwane[5]), b.Plik(QStringLiteral("link2.tworzenie-journal"))));
    // Snapshot of every entry whose name contains "tworzenie", hidden and system ones included,
    // taken before the copy runs.
    const QStringList zostaja = QDir(b.katalog.path())
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                    .filter(QStringLiteral("tworzenie"));

    // Copying to a new name in this folder is what clears the leftovers.
    ZapiszKopieBazy(*b.pol, b.Plik(QStringLiteral("Kopia 4.sqlite")));
    const QStringList sa = QDir(b.katalog.path())
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                               .filter(QStringLiteral("tworzenie"));
    // Expected is the snapshot minus exactly the six leftovers, in the snapshot's order.
    QStringList oczekiwane = zostaja;
    for (const QString& u : usuwane)
        oczekiwane.removeAll(u);
    EXPECT_EQ(sa, oczekiwane);
    EXPECT_TRUE(QFileInfo(b.Plik(QStringLiteral("Kopia 4.sqlite"))).isFile());
    // The fresh work file keeps its full size, so it was neither removed nor truncated.
    EXPECT_EQ(QFileInfo(b.Plik(QStringLiteral("Kopia 3.sqlite.tworzenie"))).size(), strona.size());
}

namespace {

// Whole: the engine finds nothing wrong and every row is there.
void OczekujCalejKopii(const QString& kopia, int wiersze)
{
    // A separate connection on the copy, so the checks read the finished file.
    Polaczenie p;
    p.BazaDanych = kopia;
    EXPECT_EQ(p.Wartosc(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(p.Wartosc(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), wiersze);
}

} // namespace

TEST(KopiaBazyPotomek, Kopiuj) { WykonajKopiePotomka(); }

// Two workstations back up one firm into one folder on the same day. The
// first copy, held half-way in another process, keeps its work file: the
// second is refused with the program's message (replacing or not) and leaves
// nothing; a copy to another name clears the folder around it and leaves it
// though it looks old; the first ends with a whole copy. Killed half-way it
// leaves nothing under the copy's name, and its work file, an orphan now,
// goes with the next copy, which is whole.
TEST(OpisPolaczenia, KopiaTegoSamegoDniaZDrugiegoProcesuNieRuszaTrwajacej)
{
    // 2000 rows of 2000 random bytes each is about 4,000,000 bytes of blobs.
    const int wiersze = 2000;
    // The same scenario runs twice: once the held copy is let finish, once it is killed.
    for (const bool zabita : {false, true}) {
        SCOPED_TRACE(zabita ? "killed half-way" : "let go");
        BazaTymczasowa b;
        b.Utworz({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A BLOB)"),
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO T (A) SELECT randomblob(2000) FROM n")
                      .arg(wiersze)});
        QTemporaryDir sygnaly;
        const QString kopia = b.Plik(QStringLiteral("Firma_2024.03.05.sqlite"));
        TkopiaWInnymProcesie inna(b.Plik(), kopia, sygnaly.path());
        // Wstrzymana returns the held copy's work file; empty means it never reached the pause, so
        // nothing below would mean anything.
        const QString robocza = inna.Wstrzymana();
        ASSERT_FALSE(robocza.isEmpty());
        const qint64 czesc = QFileInfo(robocza).size();
        EXPECT_GE(czesc, kCzescKopiiPotomka);
        // Backdating the held copy's files shows that their age alone does not get them removed
        // while that copy is running.
        const QStringList jej = PlikiRobocze(b.katalog.path()); // the work file, its journal if any
        ASSERT_TRUE(jej.contains(QFileInfo(robocza).fileName()));
        for (const QString& p : jej)
            Postarz(b.Plik(p));

        // The same-name copy is refused with the "already being made" message, whether or not
        // replacing is asked for.
        for (const bool zastap : {false, true}) {
            const QString blad = KomunikatBledu([&] { ZapiszKopieBazy(*b.pol, kopia, zastap); });
            EXPECT_TRUE(blad.contains(QStringLiteral("jest właśnie tworzona przez program uruchomiony na tym lub "
                                                     "innym stanowisku")))
                << blad.toStdString();
        }
        // A copy to another name runs its clean-up. The held copy's file list and size stay as
        // they were, and the target still does not exist.
        ZapiszKopieBazy(*b.pol, b.Plik(QStringLiteral("Inna.sqlite")));
        EXPECT_FALSE(IstniejeWpis(kopia));
        EXPECT_EQ(PlikiRobocze(b.katalog.path()), jej);
        EXPECT_EQ(QFileInfo(robocza).size(), czesc);

        if (!zabita) {
            inna.Pusc();
            EXPECT_TRUE(inna.Skonczona());
        } else {
            // A killed copy leaves no target and keeps its work file. Once backdated, that orphan
            // is cleared by the next copy to the same name, which then completes.
            inna.Zabij();
            EXPECT_FALSE(IstniejeWpis(kopia));
            ASSERT_TRUE(QFileInfo(robocza).isFile()) << "the killed copy's work file stays until cleared";
            for (const QString& p : PlikiRobocze(b.katalog.path()))
                Postarz(b.Plik(p));
            ZapiszKopieBazy(*b.pol, kopia);
        }
        // Either way the target ends whole, owner-only and with no work file around it.
        OczekujCalejKopii(kopia, wiersze);
        EXPECT_EQ(BityPraw(kopia), 0600);
        EXPECT_EQ(PlikiRobocze(b.katalog.path()), QStringList());
    }
}

namespace {

// Collects every logged text while DoDziennika is the installed Qt message handler.
QStringList g_dziennik;
void DoDziennika(QtMsgType, const QMessageLogContext&, const QString& tekst) { g_dziennik << tekst; }

} // namespace

TEST(OpisPolaczenia, BladSilnikaPoPolskuSzczegolyDoDziennika)
{
    BazaTymczasowa b;
    // The named CHECK constraint's name and the trigger's RAISE text reach the user's message, as
    // the cases below expect.
    b.Utworz({QStringLiteral("CREATE TABLE R (ID INTEGER PRIMARY KEY)"),
              QStringLiteral("CREATE TABLE D (ID INTEGER PRIMARY KEY, IDR INTEGER REFERENCES R(ID), A TEXT NOT NULL, "
                             "K TEXT CONSTRAINT \"Za długi tekst w kolumnie K\" CHECK (length(K) <= 3))"),
              QStringLiteral("CREATE TRIGGER D_bez_usuwania BEFORE DELETE ON D "
                             "BEGIN SELECT RAISE(ABORT, 'Tego zapisu nie można usunąć'); END"),
              QStringLiteral("INSERT INTO D (A) VALUES ('x')")});
    const struct {
        const char* sql;
        const char* komunikat;
        const char* wDzienniku;
    } przypadki[] = {
        {"DELETE FROM NIE_MA WHERE ID = 1", "Błąd polecenia SQL.\r\nBrak tabeli \"NIE_MA\".", "no such table: NIE_MA"},
        // A missing column is named with its table, wherever the statement tells the table.
        {"SELECT X.BRAK FROM D X", "Błąd polecenia SQL.\r\nW tabeli \"D\" brak kolumny \"BRAK\".",
         "no such column: X.BRAK"},
        {"UPDATE D SET A = 'y' WHERE BRAK = 1", "Błąd polecenia SQL.\r\nW tabeli \"D\" brak kolumny \"BRAK\".",
         "no such column: BRAK"},
        {"INSERT INTO D (A, BRAK) VALUES ('x', 1)", "Błąd polecenia SQL.\r\nW tabeli \"D\" brak kolumny \"BRAK\".",
         "has no column named BRAK"},
        {"SELECT BRAK FROM D, R", "Błąd polecenia SQL.\r\nBrak kolumny \"BRAK\".", "no such column: BRAK"},
        {"INSERT INTO D (IDR, A) VALUES (7, 'x')",
         "Naruszenie powiązań danych - rekord jest używany w innej tabeli albo wskazuje rekord, którego nie ma.",
         "FOREIGN KEY constraint failed"},
        {"INSERT INTO D (A) VALUES (NULL)", "Nie wypełniono wymaganego pola.\r\nD.A", "NOT NULL constraint failed"},
        {"INSERT INTO D (A, K) VALUES ('x', 'abcd')",
         "Wartość nie spełnia warunku poprawności tabeli.\r\nZa długi tekst w kolumnie K", "CHECK constraint failed"},
        {"DELETE FROM D", "Zapis narusza więzy integralności bazy danych.\r\nTego zapisu nie można usunąć",
         "Tego zapisu nie można usunąć"},
    };
    // The previous handler is saved so it can be put back after the loop.
    const QtMessageHandler poprzedni = qInstallMessageHandler(DoDziennika);
    for (const auto& p : przypadki) {
        // Cleared per case so the checks below see only this statement's log.
        g_dziennik.clear();
        try {
            b.pol->Wykonaj(TtekstSQL(QString::fromUtf8(p.sql)));
            // Reached only if the statement did not throw.
            ADD_FAILURE() << p.sql;
        } catch (const EBladBazy& e) {
            // The user reads Polish only: no engine text, no statement.
            EXPECT_EQ(e.Komunikat(), QString::fromUtf8(p.komunikat)) << p.sql;
        }
        // The log must carry both the engine's English text and the statement, which the user's
        // message leaves out.
        const QString dziennik = g_dziennik.join(QLatin1Char('\n'));
        EXPECT_TRUE(dziennik.contains(QString::fromUtf8(p.wDzienniku))) << dziennik.toStdString();
        EXPECT_TRUE(dziennik.contains(QString::fromUtf8(p.sql))) << dziennik.toStdString();
    }
    qInstallMessageHandler(poprzedni);
    // None of the failing statements changed D. The trigger also stopped the DELETE, so the one
    // row remains.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT COUNT(*) FROM D")).toInt(), 1);
}
