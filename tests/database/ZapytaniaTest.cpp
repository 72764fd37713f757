// The query opener, options, one-shot statements, transactions and the
// operation error text.
#include "BazaTymczasowa.h"
#include "ZestawTestowy.h"
#include "database/TekstySQL.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"

#include <stdexcept>

namespace {

class Zapytania : public ::testing::Test {
protected:
    BazaTymczasowa b;
    QObject wl;
    void SetUp() override
    {
        // T's INTEGER PRIMARY KEY hands out IDs 1 and 2 to the two rows, so a third insert gets 3.
        // S has no primary key, and the test below expects no key field for it.
        b.Utworz({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, NAZWA TEXT NOT NULL DEFAULT '')"),
                  QStringLiteral("CREATE TABLE S (KOD TEXT, ID INTEGER)"),
                  QStringLiteral("INSERT INTO T (NAZWA) VALUES ('a'), ('b')"),
                  QStringLiteral("INSERT INTO S VALUES ('x', 1)")});
    }
};

} // namespace

TEST_F(Zapytania, KluczZPierwszejKolumnyCalkowitej)
{
    TSpecUdac spec;
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("Tq"), b.pol.get(), QStringLiteral("SELECT * FROM T"), &spec);
    EXPECT_EQ(q->Nazwa(), QStringLiteral("Tq"));
    EXPECT_EQ(q->parent(), &wl);
    EXPECT_FALSE(q->Aktywny()); // made, not opened
    // An empty TtekstSQL keeps the statement given to KreujZapytanie, so the query opens SELECT *
    // FROM T.
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    ASSERT_NE(q->PoleKlucza(), nullptr);
    EXPECT_EQ(q->PoleKlucza()->NazwaPola(), QStringLiteral("ID"));
    EXPECT_EQ(q->PolaKlucza(), QStringLiteral("ID"));
    // The key is read-only and not required, so an appended row may leave it empty and let the
    // engine number it.
    EXPECT_TRUE(q->PoleKlucza()->TylkoDoOdczytu);
    EXPECT_FALSE(q->PoleKlucza()->Wymagane());
    EXPECT_TRUE(q->PoZapisie == nullptr); // SQLite returns every key: nothing to re-read
    // Pelny_Post on a record that is only being browsed neither posts nor throws.
    spec.Pelny_Post(q); // browsing: nothing to post
    q->Dopisz();
    q->PoleONazwie(QStringLiteral("NAZWA"))->UstawTekst(QStringLiteral("c"));
    spec.Pelny_Post(q);
    EXPECT_FALSE(q->JestEdycja());
    // T held IDs 1 and 2, so the engine gives the new row 3, and the post reads it back into the
    // key field.
    EXPECT_EQ(q->PoleKlucza()->Calkowita(), 3); // the new key is read back
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT NAZWA FROM T WHERE ID = 3")).toString(), QStringLiteral("c"));

    ZbiorDanych* s = KreujZapytanie(&wl, QStringLiteral("Sq"), b.pol.get(), QStringLiteral("SELECT * FROM S"), nullptr);
    OtworzZapytanie(s, TtekstSQL(), QString(), false);
    EXPECT_EQ(s->PoleKlucza(), nullptr);
    EXPECT_TRUE(s->PolaKlucza().isEmpty());

    TSpecUdac atrapa;
    // Setting FAtrapaRekordu also leaves PoZapisie unset.
    atrapa.FAtrapaRekordu = true;
    ZbiorDanych* a = KreujZapytanie(&wl, QStringLiteral("Aq"), b.pol.get(), QStringLiteral("SELECT * FROM T"), &atrapa);
    EXPECT_TRUE(a->PoZapisie == nullptr);
}

TEST_F(Zapytania, PonowneOtwarciePustymTekstemIOpcje)
{
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("Tq"), b.pol.get(), QString(), nullptr);
    OtworzDataSet(q, QStringLiteral("SELECT * FROM T WHERE ID = 2"), QString(), true);
    EXPECT_EQ(q->LiczbaRekordow(), 1);
    // A text that is only blanks reopens with the previous statement, so the ID = 2 filter still
    // holds and one row remains.
    OtworzDataSet(q, QStringLiteral("   "), QString(), true);
    EXPECT_EQ(q->LiczbaRekordow(), 1);
    // Opening with true as the fourth argument gives a read-only query, and editing it throws
    // EMojeBledy.
    EXPECT_TRUE(q->TylkoDoOdczytu);
    EXPECT_THROW(q->Edytuj(), EMojeBledy);

    // Each option is its key, including the leading semicolon, followed by a value that runs to
    // the next semicolon or to the end. For example, ";KeyF" in ";KeyFIDX;UpTaTBL;" gives "IDX",
    // and ";UpTa" in ";UpTaT" gives "T". An absent key gives an empty string.
    const QString opcje = QStringLiteral(";KeyFIDX;UpTaTBL;");
    EXPECT_EQ(WartoscOpcji(QStringLiteral(";KeyF"), opcje), QStringLiteral("IDX"));
    EXPECT_EQ(WartoscOpcji(QStringLiteral(";UpTa"), opcje), QStringLiteral("TBL"));
    EXPECT_TRUE(ZawieraOpcje(QStringLiteral(";UpTa"), opcje));
    EXPECT_FALSE(ZawieraOpcje(QStringLiteral(";NoAc"), opcje));
    EXPECT_EQ(WartoscOpcji(QStringLiteral(";NoAc"), opcje), QString());
    EXPECT_EQ(WartoscOpcji(QStringLiteral(";UpTa"), QStringLiteral(";UpTaT")), QStringLiteral("T"));

    // ";NoAc" prepares without opening; ";KeyF" names the key.
    OtworzDataSet(q, QStringLiteral("SELECT NAZWA, ID FROM T"), QString(), false, QStringLiteral(";KeyFID;NoAc"));
    EXPECT_FALSE(q->Aktywny());
    q->Otworz();
    // The key comes from the option even though ID is the second column of this statement.
    EXPECT_EQ(q->PoleKlucza()->NazwaPola(), QStringLiteral("ID"));
    q->Edytuj();
    q->PoleONazwie(QStringLiteral("NAZWA"))->UstawTekst(QStringLiteral("zz"));
    q->Zatwierdz();
    // Row ID 1 is the first row, the one being edited.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT NAZWA FROM T WHERE ID = 1")).toString(), QStringLiteral("zz"));
}

TEST_F(Zapytania, WykonajSQLPustyNicNieRobi)
{
    Polaczenie p;
    p.BazaDanych = b.Plik();
    // A statement of blanks returns without even connecting p. The padded DELETE below connects p
    // and runs.
    WykonajSQL(&wl, QStringLiteral("   "), &p);
    EXPECT_FALSE(p.Polaczone());
    WykonajSQL(&wl, QStringLiteral("  DELETE FROM S  "), &p);
    EXPECT_TRUE(p.Polaczone());
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM S")).toInt(), 0);
    // An unknown table surfaces as EBladBazy.
    EXPECT_THROW(WykonajSQL(&wl, QStringLiteral("DELETE FROM NIE_MA"), &p), EBladBazy);
}

TEST_F(Zapytania, TransakcjeBezZagniezdzania)
{
    Polaczenie* p = b.pol.get();
    // Transactions don't nest: a second begin is ignored and one commit ends it. A commit or
    // rollback with none open does nothing, so the rollback at 113 keeps the insert and T has 3
    // rows.
    RozpocznijTransakcje(p);
    RozpocznijTransakcje(p); // no-op, one transaction
    EXPECT_TRUE(p->WTransakcji());
    WykonajSQL(&wl, QStringLiteral("INSERT INTO T (NAZWA) VALUES ('c')"), p);
    ZatwierdzTransakcje(p);
    EXPECT_FALSE(p->WTransakcji());
    ZatwierdzTransakcje(p); // nothing to commit
    WycofajTransakcje(p);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM T")).toInt(), 3);

    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("Tq"), p, QStringLiteral("SELECT * FROM T"), nullptr);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    RozpocznijTransakcjeQ(q);
    q->Pierwszy();
    // The loop edits every row, moving on with Nastepny while the edit is still pending. Only the
    // last edit is posted by Zatwierdz.
    while (!q->Eof()) {
        q->Edytuj();
        q->PoleONazwie(QStringLiteral("NAZWA"))->UstawTekst(QStringLiteral("w"));
        q->Nastepny();
    }
    q->Zatwierdz();
    // Rolling back through the query removes every 'w' from the table. The dataset's first row
    // then reads "a" again, not "w".
    WycofajTransakcjeQ(q);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM T WHERE NAZWA = 'w'")).toInt(), 0);
    q->Pierwszy();
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("NAZWA"))->Tekst(), QStringLiteral("a"));
}

TEST_F(Zapytania, ZglosBladOperacji)
{
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("Place"), b.pol.get(), QString(), nullptr);
    // The wrapped text is "Błąd bazy danych:", two spaces and the dataset name, then \r, "podczas
    // operacji:", two spaces and the operation, then \r\r and the cause's text.
    EXPECT_EQ(KomunikatBledu([&] {
                  ZglosBladOperacji(q, QStringLiteral("Otwarcie"),
                                    std::make_exception_ptr(std::runtime_error("disk I/O error")));
              }),
              QStringLiteral("Błąd bazy danych:  Place\rpodczas operacji:  Otwarcie\r\rdisk I/O error"));
    // An EPrzerwanie is rethrown as it is, not wrapped.
    EXPECT_THROW(ZglosBladOperacji(q, QStringLiteral("x"), std::make_exception_ptr(EPrzerwanie())), EPrzerwanie);
    // An EBladBazy cause keeps its own text after the header.
    EXPECT_EQ(KomunikatBledu<EBladBazy>([&] {
                  ZglosBladOperacji(q, QStringLiteral("x"), std::make_exception_ptr(EBladBazy(QStringLiteral("własny"))));
              }),
              QStringLiteral("Błąd bazy danych:  Place\rpodczas operacji:  x\r\rwłasny"));
    // A real engine failure: the operation named, the engine's English text and the SQL only in the log.
    try {
        WykonajSQL(&wl, QStringLiteral("DELETE FROM NIE_MA"), b.pol.get());
        ADD_FAILURE() << "no error";
    } catch (...) {
        const QString tekst = KomunikatBledu<EBladBazy>(
            [&] { ZglosBladOperacji(q, QStringLiteral("Usunięcie"), std::current_exception()); });
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Błąd bazy danych:  Place\rpodczas operacji:  Usunięcie\r\r")))
            << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("no such table"))) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("DELETE FROM"))) << tekst.toStdString();
    }
}

TEST_F(Zapytania, TabeleWPamieci)
{
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("Tq"), b.pol.get(), QStringLiteral("SELECT * FROM T"), nullptr);
    TabelaPamieci t;
    KopiujDoTabeliVT(&t, q, true); // a closed query is opened and closed again
    EXPECT_FALSE(q->Aktywny());
    EXPECT_EQ(t.LiczbaRekordow(), 2);
    // Only the row whose NAZWA is 'b' passes, so one of the two rows is left.
    t.UstawFiltr(ss_Warunek(QStringLiteral("NAZWA"), QStringLiteral("="), QStringLiteral("b")));
    t.UstawFiltrowany(true);
    EXPECT_EQ(t.LiczbaRekordow(), 1);
    // With ";NoAc" the table is left closed, and the index also drops the filter. On reopening
    // both rows are there, sorted NAZWA DESC, so "b" comes first.
    IndeksujTabeleVT(&t, QStringLiteral("NAZWA DESC"), true, QStringLiteral(";NoAc"));
    EXPECT_FALSE(t.Aktywny());
    EXPECT_FALSE(t.Filtrowany());
    t.Otworz();
    EXPECT_EQ(t.LiczbaRekordow(), 2); // rows kept across the close
    EXPECT_EQ(t.PoleONazwie(QStringLiteral("NAZWA"))->Tekst(), QStringLiteral("b"));
    // Copying from a null source empties the table.
    KopiujDoTabeliVT(&t, nullptr, true);
    EXPECT_EQ(t.LiczbaRekordow(), 0);
}
