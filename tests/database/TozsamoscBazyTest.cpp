// Database identity: every file the program makes carries its application_id
// and schema version; an empty, foreign or newer file is refused at connect,
// and an older one passes through the migration.
#include "BazaTymczasowa.h"
#include "PlikiProgramuTest.h"

#include "framework/core/Bledy.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// This returns empty bytes when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray Bajty(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file made by the engine alone, as another program would make it.
void ObcaBaza(const QString& plik, const char* polecenia)
{
    // ASSERT in a void helper returns from the helper only. The calling test goes on, with the
    // failure already recorded.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(plik).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, polecenia, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// This returns the EBladBazy message, or "(otwarte)" when Polacz succeeds, so a file that opens
// fails the caller's startsWith check instead of throwing. Other exception types pass straight
// out.
QString BladPolaczenia(const QString& plik)
{
    Polaczenie p;
    p.BazaDanych = plik;
    try {
        p.Polacz();
    } catch (const EBladBazy& e) {
        EXPECT_FALSE(p.Polaczone());
        return e.Komunikat();
    }
    return QStringLiteral("(otwarte)");
}

TEST(TozsamoscBazy, NowyPlikOznaczonyObcyPustyINowszyOdrzucone)
{
    BazaTymczasowa b;
    b.Utworz({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A TEXT)")});
    // These checks show that Utworz stamps a new file with IdAplikacjiBazy and WersjaSchematuBazy.
    EXPECT_EQ(b.Wartosc(QStringLiteral("PRAGMA application_id")).toInt(), IdAplikacjiBazy);
    EXPECT_EQ(b.Wartosc(QStringLiteral("PRAGMA user_version")).toInt(), WersjaSchematuBazy);

    const QString pusty = b.Plik("pusty.sqlite");
    {
        QFile f(pusty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString obcy = b.Plik("obcy.sqlite");
    ObcaBaza(obcy, "CREATE TABLE T (ID INTEGER PRIMARY KEY); INSERT INTO T VALUES (1)");
    const QString innyProgram = b.Plik("inny.sqlite");
    // This is a valid SQLite file that carries an application_id and user_version of its own.
    ObcaBaza(innyProgram, "PRAGMA application_id = 252006673; PRAGMA user_version = 1; CREATE TABLE X (A)");
    const QString nowszy = b.Plik("nowszy.sqlite");
    ASSERT_TRUE(QFile::copy(b.Plik(), nowszy));
    // The temporary QByteArray lives until the end of the full expression, so constData stays
    // valid for the whole ObcaBaza call. Only user_version differs from the copied file, one above
    // the current version.
    ObcaBaza(nowszy, QStringLiteral("PRAGMA user_version = %1").arg(WersjaSchematuBazy + 1).toUtf8().constData());
    const QString tekst = b.Plik("tekst.sqlite");
    {
        QFile f(tekst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3? nie, zwykły tekst bez nagłówka bazy danych, dość długi, by udawać plik");
    }

    const struct {
        QString plik;
        QString poczatek;
    } przypadki[] = {
        {pusty, "Plik bazy danych jest pusty - to nie jest baza programu Zorvant:"},
        {obcy, "Plik nie jest bazą danych programu Zorvant:"},
        {innyProgram, "Plik nie jest bazą danych programu Zorvant:"},
        {nowszy, QStringLiteral("Baza danych pochodzi z nowszej wersji programu (wersja bazy %1,")
                     .arg(WersjaSchematuBazy + 1)},
        {tekst, "Plik nie jest bazą danych albo jest uszkodzony."},
    };
    // Each refusal must begin with its expected text and name the path. The bytes before and after
    // must also be identical, so a refused connect writes nothing to the file.
    for (const auto& p : przypadki) {
        const QByteArray przed = Bajty(p.plik);
        const QString blad = BladPolaczenia(p.plik);
        EXPECT_TRUE(blad.startsWith(p.poczatek)) << blad.toStdString();
        EXPECT_TRUE(blad.contains(p.plik)) << blad.toStdString();
        EXPECT_EQ(Bajty(p.plik), przed) << p.plik.toStdString(); // left as it was
    }
    // The empty file stays at zero bytes, which means connecting did not turn it into a new
    // database.
    EXPECT_EQ(QFileInfo(pusty).size(), 0);
}

TEST(TozsamoscBazy, StarszaWersjaPrzechodziPrzezMigracje)
{
    BazaTymczasowa b;
    b.Utworz({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A TEXT)")});
    // With user_version set to 0, the next Polacz sees an older file and calls HakMigracjiBazy
    // with that version.
    b.pol->Wykonaj(QStringLiteral("PRAGMA user_version = 0"));
    b.pol->Rozlacz();

    // The destructor puts the original hook back when the test leaves scope, including when an
    // ASSERT returns early.
    struct Przywroc {
        std::function<void(Polaczenie&, int)> hak = HakMigracjiBazy;
        ~Przywroc() { HakMigracjiBazy = hak; }
    } przywroc;
    std::vector<int> wersje;

    // A failing migration leaves the file at its version and the connection closed.
    HakMigracjiBazy = [&](Polaczenie& p, int wersja) {
        wersje.push_back(wersja);
        // The column added before the throw must not survive. The second run adds the same column
        // again, and SQLite refuses to add a column that already exists.
        p.Wykonaj(QStringLiteral("ALTER TABLE T ADD COLUMN B TEXT"));
        throw EMojeBledy(QStringLiteral("migracja przerwana"));
    };
    EXPECT_THROW(b.pol->Polacz(), EMojeBledy);
    EXPECT_FALSE(b.pol->Polaczone());
    // The hook ran once, with the file's version 0.
    EXPECT_EQ(wersje, std::vector<int>{0});

    HakMigracjiBazy = [&](Polaczenie& p, int wersja) {
        wersje.push_back(wersja);
        // Migration runs inside a transaction, which is what lets the failed run above be undone.
        EXPECT_TRUE(p.WTransakcji());
        p.Wykonaj(QStringLiteral("ALTER TABLE T ADD COLUMN B TEXT"));
    };
    b.pol->Polacz();
    // The failed run left the file at version 0, so the second run is handed 0 again.
    EXPECT_EQ(wersje, (std::vector<int>{0, 0}));
    EXPECT_EQ(b.Wartosc(QStringLiteral("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('T') WHERE name = 'B'")).toInt(), 1);
    b.pol->Rozlacz();
    // The file is now at WersjaSchematuBazy, so reconnecting does not call the hook and the count
    // stays at 2.
    b.pol->Polacz(); // the current version needs no migration
    EXPECT_EQ(wersje.size(), 2u);
}

using TozsamoscBazProgramu = FolderProgramuTestowy;

TEST_F(TozsamoscBazProgramu, BazyPierwszegoStartuIFirmyOznaczone)
{
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    // The first-start database, the template and the firm file copied from it for "ABC" must each
    // carry the identity.
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "ABC"));
    for (const QString& plik : {SciezkiTestu().SciezkaBazyTechn, SciezkiTestu().SciezkaWzoruFirmy, SciezkaBazyFirmy(SciezkiTestu(), "ABC")}) {
        Polaczenie p;
        p.BazaDanych = plik;
        EXPECT_EQ(p.Wartosc(TtekstSQL("PRAGMA application_id")).toInt(), IdAplikacjiBazy) << plik.toStdString();
        EXPECT_EQ(p.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy) << plik.toStdString();
    }

    // A firm file that is empty, or another program's database, is refused with its message.
    {
        QFile f(SciezkiTestu().FolderBazFirm + "Pusta.sqlite");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // This is a plain database with a TBL_FIRMA table but no identity stamp. The matching table
    // name alone does not get it accepted.
    ObcaBaza(SciezkiTestu().FolderBazFirm + "Obca.sqlite", "CREATE TABLE TBL_FIRMA (ID INTEGER PRIMARY KEY)");
    for (const char* firma : {"Pusta", "Obca"}) {
        try {
            FirmaTestu().Otworz(firma);
            ADD_FAILURE() << firma;
        } catch (const EMojeBledy& e) {
            // Both refusals contain this fragment, since the empty-file message also says "nie
            // jest baza".
            EXPECT_TRUE(e.Komunikat().contains("nie jest baz")) << e.what();
        }
        // A refused open leaves the firm's connection closed and its name empty, so no half-open
        // firm remains.
        EXPECT_FALSE(FirmaTestu().Baza()->Polaczone());
        EXPECT_TRUE(FirmaTestu().Nazwa().isEmpty());
    }
}

} // namespace
