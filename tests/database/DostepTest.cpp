// The database access layer: round trips of every field kind, writes of a
// joined query, change notifications, the move-posts rule, locate, sort,
// filter, calculated and lookup fields, bookmarks, transactions.
#include "BazaTymczasowa.h"
#include "ZestawTestowy.h"
#include "database/TekstySQL.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "database/dostep/Polecenie.h"
#include "framework/core/Bledy.h"
#include "framework/core/PorzadekPL.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <functional>
#include <limits>
#include <sqlite3.h>

namespace {

// Each test gets a new SQLite file in a temporary folder. It holds six persons, whose keys follow
// the insert order: 1 Marek, 2 Łukasz, 3 Lucyna, 4 Ćwik, 5 Cybulski, 6 Kowalski. Persons 1, 3 and
// 5 are in department 1 ("Księgowość"), the rest in department 2 ("Kadry"). Many expected lists
// below are derived from these rows.
class Dostep : public ::testing::Test {
protected:
    BazaTymczasowa b;
    void SetUp() override
    {
        // NAZWISKO is declared with the ZNAKIPL collation, which LicznikZnakowPL registers again
        // for one test. ZNAK has a table default that an insert must read back.
        b.Utworz({QStringLiteral("CREATE TABLE TBL_KADRY (IDKADRY INTEGER PRIMARY KEY, NAZWISKO VARCHAR(40) COLLATE ZNAKIPL, "
                                 "IMIE VARCHAR(30), ZNAK TEXT NOT NULL DEFAULT '0', IDDZIALU INTEGER)"),
                  QStringLiteral("CREATE TABLE TBL_DZIALY (IDDZIALU INTEGER PRIMARY KEY, NAZWA VARCHAR(40))"),
                  QStringLiteral("INSERT INTO TBL_DZIALY VALUES (1, 'Księgowość'), (2, 'Kadry')")});
        const char* osoby[][3] = {{"Marek", "Jan", "1"},   {"Łukasz", "Ewa", "2"},     {"Lucyna", "Anna", "1"},
                                  {"Ćwik", "Piotr", "2"}, {"Cybulski", "Olaf", "1"}, {"Kowalski", "Adam", "2"}};
        // Names are quoted through TtekstSQL::Wartosc, while the department digit is appended as
        // it stands.
        for (auto& o : osoby)
            b.pol->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE, IDDZIALU) VALUES (")
                           + TtekstSQL::Wartosc(QString::fromUtf8(o[0])) + ", " + TtekstSQL::Wartosc(QString::fromUtf8(o[1]))
                           + ", " + o[2] + ")");
    }

    // Fields are made at open from the query's columns, because no generator declares them. The
    // optional indeks is a PolaIndeksu text such as "NAZWISKO CIS" and orders the view locally.
    // Passing an empty TtekstSQL to OtworzZapytanie keeps the SQL given to KreujZapytanie, which
    // every caller here relies on.
    ZbiorDanych* Kadry(QObject* wl, const QString& indeks = QString())
    {
        ZbiorDanych* q = KreujZapytanie(wl, QStringLiteral("Kadry"), b.pol.get(),
                                        QStringLiteral("SELECT * FROM TBL_KADRY ORDER BY IDKADRY"), nullptr);
        OtworzZapytanie(q, TtekstSQL(), indeks, false);
        return q;
    }

    // The persons' query declared by g: its key, surname, first name and the
    // calculated "OpisOsoby" (surname and first name), whose computations
    // are counted in obliczen. The caller may declare more, then opens it.
    struct KadryZOpisem {
        ZbiorDanych* q;
        Pole* nazwisko;
        Pole* imie;
        Pole* opis;
    };
    // The fields are declared before the open, so the open uses them instead of making its own.
    KadryZOpisem ZapytanieZOpisem(QObject* wl, TgeneratorPol& g, int& obliczen)
    {
        KadryZOpisem k{};
        k.q = KreujZapytanie(wl, QStringLiteral("Kadry"), b.pol.get(),
                             QStringLiteral("SELECT * FROM TBL_KADRY ORDER BY IDKADRY"), nullptr);
        g.PrzypiszDS(k.q);
        g.Autoi(0, QStringLiteral("IDKADRY"), QString(), false);
        k.nazwisko = g.Wides(1, QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 40, false, QString(), false);
        k.imie = g.Wides(1, QStringLiteral("IMIE"), QStringLiteral("Imię"), 30, false, QString(), false);
        k.opis = g.Wides(0, QStringLiteral("OpisOsoby"), QString(), 50, false, QString(), false);
        g.Kalkulowane(k.opis);
        // k is captured by value because the struct is returned by copy. obliczen is captured by
        // reference, so the caller's counter must outlive the dataset.
        k.q->KalkulujPola = [k, &obliczen](ZbiorDanych&) {
            ++obliczen;
            k.opis->UstawTekst(k.nazwisko->Tekst() + QLatin1Char(' ') + k.imie->Tekst());
        };
        return k;
    }

    // Walks from the first row to Eof in the view's current order and filter, and leaves the
    // cursor at Eof.
    QStringList Nazwiska(ZbiorDanych* q)
    {
        QStringList w;
        for (q->Pierwszy(); !q->Eof(); q->Nastepny())
            w << q->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst();
        return w;
    }
};

// The Polish order registered again, counting the engine's comparisons: an
// ORDER BY sorted by the engine calls it, one done on the read rows does not.
struct LicznikZnakowPL {
    // Reset before each open or refresh, so it counts only that step's comparisons.
    static inline int porownan = 0;
    // With SQLITE_UTF16_ALIGNED the engine passes UTF-16 buffers and byte lengths, so n / 2 is the
    // character count. fromRawData wraps the buffers without copying. The true argument asks
    // PorownajPL for a case-blind comparison, as in the local-sort test.
    static int Porownaj(void*, int n1, const void* p1, int n2, const void* p2)
    {
        ++porownan;
        return PorownajPL(QString::fromRawData(static_cast<const QChar*>(p1), n1 / 2),
                          QString::fromRawData(static_cast<const QChar*>(p2), n2 / 2), true);
    }
    explicit LicznikZnakowPL(sqlite3* db)
    {
        // Registered on this handle under the same name, so it replaces the connection's ZNAKIPL
        // for every later statement on it. No context and no destructor are passed.
        sqlite3_create_collation_v2(db, "ZNAKIPL", SQLITE_UTF16_ALIGNED, nullptr, Porownaj, nullptr);
    }
};

struct Slad {
    QStringList polecenia;
    // A SQLITE_TRACE_STMT callback: p is the prepared statement, and sqlite3_sql gives its text
    // with the ? placeholders unexpanded. Returning 0 is what the trace interface expects.
    static int Zapisz(unsigned, void* ctx, void* p, void*)
    {
        static_cast<Slad*>(ctx)->polecenia << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
        return 0;
    }
};

} // namespace

TEST_F(Dostep, KazdyRodzajPolaTamIZPowrotem)
{
    b.pol->Wykonaj(QStringLiteral("CREATE TABLE W (ID INTEGER PRIMARY KEY, S VARCHAR(20), WS VARCHAR(20), M TEXT, "
                                  "WM TEXT, I INTEGER, SI INTEGER, F REAL, D DATE, DT DATETIME, B BLOB)"));
    QObject wl;
    auto* q = new ZbiorDanych(&wl);
    q->UstawNazwe(QStringLiteral("W"));
    q->UstawBaze(b.pol.get());
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("ID"), QString(), false);
    Pole* s = g.Strng(0, QStringLiteral("S"), QString(), 20, false, QString(), false);
    Pole* ws = g.Wides(0, QStringLiteral("WS"), QString(), 20, false, QString(), false);
    Pole* m = g.Bmemo(0, QStringLiteral("M"), QString(), 0, false);
    Pole* wm = g.Bwmem(0, QStringLiteral("WM"), QString(), false);
    Pole* i = g.Integ(0, QStringLiteral("I"), QString(), false);
    Pole* si = g.Small(0, QStringLiteral("SI"), QString(), false);
    Pole* f = g.Float(0, QStringLiteral("F"), QString(), false);
    Pole* d = g.Ddata(0, QStringLiteral("D"), QString(), QString(), false, false);
    Pole* dt = g.DaTim(0, QStringLiteral("DT"), QString(), QString(), false, false);
    Pole* bl = g.Bblob(0, QStringLiteral("B"), QString(), 0, 0, false);
    OtworzZapytanie(q, QStringLiteral("SELECT * FROM W ORDER BY ID"), QString(), false);

    const QString zly = QStringLiteral("O'Brien; DROP TABLE W; -- ż");
    QByteArray bajty;
    // 255 bytes with values 1 to 255; zero is left out of the blob.
    for (int k = 1; k < 256; ++k)
        bajty.append(static_cast<char>(k));
    const double liczby[] = {0.1 + 0.2, 1.0 / 3, -123456789.123456789, 5e-324, DBL_MAX};
    const TDataSeryjna data = DataZQDate(QDate(2024, 1, 31));
    const TDataSeryjna czas = DataZQDateTime(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 10)));
    // One row per number, which gives keys 1 to 5.
    for (double x : liczby) {
        q->Dopisz();
        s->UstawTekst(zly);
        ws->UstawTekst(QString());
        m->UstawTekst(QStringLiteral("linia 1\r\nlinia 2  "));
        wm->UstawTekst(zly);
        i->UstawCalkowita(-2147483648LL);
        si->UstawCalkowita(32767);
        f->UstawLiczbe(x);
        d->UstawDate(data);
        dt->UstawDate(czas);
        bl->UstawBajty(bajty);
        q->Zatwierdz();
    }
    q->Dopisz(); // a row of NULLs, with the date 0 stored as NULL
    d->UstawDate(0);
    s->Czysc();
    q->Zatwierdz();
    // The key the engine assigned is read back into field 0 after the post: five rows came before
    // this one, so it is 6.
    EXPECT_EQ(q->PoleNr(0)->Calkowita(), 6); // the key read back

    // Dates are stored as "YYYY-MM-DD" text and timestamps as "YYYY-MM-DD HH:MM:SS" text.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT D || '|' || DT FROM W WHERE ID = 1")).toString(),
              QStringLiteral("2024-01-31|2024-01-31 13:45:10"));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT typeof(D) FROM W WHERE ID = 6")).toString(), QStringLiteral("null"));
    // An empty string stays an empty text of length 0 and is not turned into NULL.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT typeof(WS) || length(WS) FROM W WHERE ID = 1")).toString(),
              QStringLiteral("text0"));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM W")).toInt(), 6);

    // Opening again reads the rows from the file, so the checks below compare what was stored, not
    // what was held in memory.
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    int k = 0;
    // Exactly the five full rows; the loop leaves the cursor on the sixth row, the one of NULLs.
    for (q->Pierwszy(); k < 5; q->Nastepny(), ++k) {
        EXPECT_EQ(s->Tekst(), zly);
        EXPECT_FALSE(ws->JestNull());
        EXPECT_TRUE(ws->Tekst().isEmpty());
        EXPECT_EQ(m->Tekst(), QStringLiteral("linia 1\r\nlinia 2  ")); // memos keep trailing blanks
        EXPECT_EQ(wm->Tekst(), zly);
        EXPECT_EQ(i->Calkowita(), -2147483648LL);
        EXPECT_EQ(si->Calkowita(), 32767);
        const double x = f->Liczba();
        EXPECT_EQ(std::memcmp(&x, &liczby[k], sizeof x), 0) << k;
        EXPECT_EQ(d->Data(), data);
        EXPECT_EQ(dt->Data(), czas);
        EXPECT_EQ(d->Tekst(), QStringLiteral("31.01.2024"));
        EXPECT_EQ(dt->Tekst(), QStringLiteral("31.01.2024 13:45:10"));
        EXPECT_EQ(bl->Bajty(), bajty);
    }
    for (Pole* p : {s, ws, m, wm, i, si, f, d, dt, bl})
        EXPECT_TRUE(p->JestNull()) << p->NazwaPola().toStdString();
    // A NULL date reads as 0, the same value that was stored as NULL.
    EXPECT_EQ(d->Data(), 0);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'W'")).toInt(), 1);
}

TEST_F(Dostep, TekstPrzycietyZPrawej)
{
    b.pol->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET IMIE = '  Jan   ' WHERE IDKADRY = 1"));
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("IMIE"))->Tekst(), QStringLiteral("  Jan"));
}

TEST_F(Dostep, ZapytanieZLaczonePiszeTylkoPierwszaTabeleIZmienioneKolumny)
{
    QObject wl;
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("KD"), b.pol.get(),
                                    QStringLiteral("SELECT K.IDKADRY, K.NAZWISKO, K.IMIE, D.NAZWA FROM TBL_KADRY K "
                                                   "LEFT JOIN TBL_DZIALY D ON D.IDDZIALU = K.IDDZIALU ORDER BY K.IDKADRY"),
                                    nullptr);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    Pole* nazwa = q->PoleONazwie(QStringLiteral("NAZWA"));
    // The first column, the first table's key, becomes the dataset's key field and is read-only.
    EXPECT_EQ(q->PoleKlucza(), q->PoleNr(0));
    EXPECT_TRUE(q->PoleNr(0)->TylkoDoOdczytu);
    q->Edytuj();
    EXPECT_THROW(nazwa->UstawTekst(QStringLiteral("X")), EMojeBledy);
    EXPECT_THROW(q->PoleNr(0)->UstawCalkowita(99), EMojeBledy);

    Slad slad;
    // Tracing wraps only the two posts, so the statements of the open are not recorded. Exactly
    // two statements mean each post is one UPDATE and no re-read.
    sqlite3_trace_v2(b.pol->Uchwyt(), SQLITE_TRACE_STMT, &Slad::Zapisz, &slad);
    q->PoleONazwie(QStringLiteral("IMIE"))->UstawTekst(QStringLiteral("Janusz"));
    q->Zatwierdz();
    q->Nastepny();
    q->Edytuj();
    q->PoleONazwie(QStringLiteral("IMIE"))->UstawTekst(QStringLiteral("Ewelina"));
    q->Zatwierdz();
    sqlite3_trace_v2(b.pol->Uchwyt(), 0, nullptr, nullptr);
    ASSERT_EQ(slad.polecenia.size(), 2);
    // Only the changed column appears in SET, and the joined table is never written. Both posts
    // give the same text because the values are bound as parameters.
    for (const QString& p : slad.polecenia)
        EXPECT_EQ(p, QStringLiteral("UPDATE \"TBL_KADRY\" SET \"IMIE\" = ? WHERE \"IDKADRY\" = ? "
                                    "AND (\"IMIE\" IS ?3 COLLATE BINARY OR ODCZYTPOLA(\"IMIE\", 1) IS ?3)"));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT IMIE FROM TBL_KADRY WHERE IDKADRY = 2")).toString(), QStringLiteral("Ewelina"));
    // The department names are unchanged, so the joined table took no write.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT group_concat(NAZWA) FROM TBL_DZIALY")).toString(),
              QStringLiteral("Księgowość,Kadry"));

    // A post with nothing assigned writes nothing.
    slad.polecenia.clear();
    sqlite3_trace_v2(b.pol->Uchwyt(), SQLITE_TRACE_STMT, &Slad::Zapisz, &slad);
    q->Edytuj();
    q->Zatwierdz();
    sqlite3_trace_v2(b.pol->Uchwyt(), 0, nullptr, nullptr);
    EXPECT_TRUE(slad.polecenia.isEmpty());
}

TEST_F(Dostep, WstawienieOddajeKluczIDomyslne)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    q->Dopisz();
    q->PoleONazwie(QStringLiteral("NAZWISKO"))->UstawTekst(QStringLiteral("Nowak"));
    q->Zatwierdz();
    // The next key after the six rows is 7.
    EXPECT_EQ(q->PoleNr(0)->Calkowita(), 7);
    // The table's default value for ZNAK is in the field after the post, so the inserted row was
    // read back.
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("ZNAK"))->Tekst(), QStringLiteral("0")); // the table's default
    EXPECT_EQ(q->LiczbaRekordow(), 7);
    // With no local index the view keeps the read order, so the new row is record 7 and IDRekordu
    // gives its key.
    EXPECT_EQ(q->NrRekordu(), 7);
    EXPECT_EQ(IDRekordu(q), 7);
    // The delete reaches the file and also removes the row from the view.
    q->Usun();
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY")).toInt(), 6);
    EXPECT_EQ(q->LiczbaRekordow(), 6);
}

TEST_F(Dostep, ZmianaZglaszanaPrzyKazdymPrzypisaniu)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    Pole* imie = q->PoleONazwie(QStringLiteral("IMIE"));
    Pole* znak = q->PoleONazwie(QStringLiteral("ZNAK"));
    QStringList zmiany;
    // The handler itself writes another field, as a recalculating module does.
    imie->PoZmianie = [&](Pole& p) {
        zmiany << p.NazwaPola();
        znak->UstawTekst(QStringLiteral("1"));
    };
    znak->PoZmianie = [&](Pole& p) { zmiany << p.NazwaPola(); };
    EXPECT_THROW(imie->UstawTekst(QStringLiteral("X")), EMojeBledy); // browsing: refused
    q->Edytuj();
    // Person 1's first name is already "Jan".
    imie->UstawTekst(QStringLiteral("Jan")); // the same value fires too
    imie->UstawTekst(QStringLiteral("Janek"));
    EXPECT_EQ(zmiany, (QStringList{QStringLiteral("IMIE"), QStringLiteral("ZNAK"), QStringLiteral("IMIE"),
                                   QStringLiteral("ZNAK")}));
    q->Anuluj();
    // Cancelling restores the stored value, "Jan", and discards "Janek".
    EXPECT_EQ(imie->Tekst(), QStringLiteral("Jan"));

    // Views hear of changes; with controls disabled once, at the end.
    std::vector<TzdarzenieZbioru> zdarzenia;
    const int id = q->DodajSluchacza([&](TzdarzenieZbioru z) { zdarzenia.push_back(z); });
    // One ordinary move gives one Przewiniecie event.
    q->Nastepny();
    q->WylaczKontrolki();
    // Moves made while the controls are off produce no events. Turning them back on sends a single
    // Otwarcie, whatever number of moves happened.
    q->Nastepny();
    q->Nastepny();
    q->WlaczKontrolki();
    EXPECT_EQ(zdarzenia, (std::vector<TzdarzenieZbioru>{TzdarzenieZbioru::Przewiniecie, TzdarzenieZbioru::Otwarcie}));
    q->UsunSluchacza(id);
    // After UsunSluchacza the handler is not called, so the list stays at two events.
    q->Nastepny();
    EXPECT_EQ(zdarzenia.size(), 2u);
}

TEST_F(Dostep, RuchZapisujeANieudanyZapisZatrzymujeRuch)
{
    // The CHECK constraint gives the engine a value it refuses, so a post can fail on demand.
    b.pol->Wykonaj(QStringLiteral("CREATE TABLE C (ID INTEGER PRIMARY KEY, K INTEGER CHECK (K >= 0))"));
    b.pol->Wykonaj(QStringLiteral("INSERT INTO C (K) VALUES (1), (2)"));
    QObject wl;
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("C"), b.pol.get(), QStringLiteral("SELECT * FROM C"), nullptr);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    Pole* k = q->PoleONazwie(QStringLiteral("K"));
    q->Edytuj();
    k->UstawCalkowita(10);
    q->Nastepny(); // posts first
    EXPECT_EQ(q->NrRekordu(), 2);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT K FROM C WHERE ID = 1")).toInt(), 10);

    q->Edytuj();
    // -1 breaks K >= 0, so the post that comes before the move fails.
    k->UstawCalkowita(-1);
    EXPECT_THROW(q->Pierwszy(), EBladBazy);
    // The failed post leaves the dataset in edit on row 2, with the cursor unmoved, and the stored
    // row keeps its old value.
    EXPECT_EQ(q->Stan(), TstanZbioru::Edycja);
    EXPECT_EQ(q->NrRekordu(), 2);
    EXPECT_EQ(k->Calkowita(), -1); // nothing typed is lost
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT K FROM C WHERE ID = 2")).toInt(), 2);
    q->Anuluj();
    // Only after the edit is cancelled can the move take place.
    q->Pierwszy();
    EXPECT_EQ(q->NrRekordu(), 1);
}

TEST_F(Dostep, RekordUsunietyPrzezInnegoToBlad)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    // The row is deleted straight through the connection, behind the open dataset.
    b.pol->Wykonaj(QStringLiteral("DELETE FROM TBL_KADRY WHERE IDKADRY = 1"));
    q->Edytuj();
    q->PoleONazwie(QStringLiteral("IMIE"))->UstawTekst(QStringLiteral("X"));
    // The UPDATE for key 1 matches no row, which counts as an error. The dataset stays in edit, so
    // the typed value is kept.
    EXPECT_THROW(q->Zatwierdz(), EBladBazy);
    EXPECT_TRUE(q->JestEdycja());
}

// A field required or no longer required after the dataset has posted rows
// counts from the next post on.
TEST_F(Dostep, WymaganePole)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    Pole* nazwisko = q->PoleONazwie(QStringLiteral("NAZWISKO"));
    q->Edytuj();
    nazwisko->UstawTekst(QString());
    // Before the flag is set, an empty surname posts without complaint.
    q->Zatwierdz();
    nazwisko->UstawWymagane(true);
    q->Dopisz();
    nazwisko->UstawTekst(QString());
    // The pending insert is refused with the field's name in the message, and nothing reaches the
    // file: the count is still 6.
    EXPECT_EQ(KomunikatBledu([&] { q->Zatwierdz(); }), QStringLiteral("Pole \"NAZWISKO\" musi mieć wartość"));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY")).toInt(), 6);
    nazwisko->UstawWymagane(false);
    // Once the flag is cleared, the same pending insert posts as it stands.
    q->Zatwierdz();
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY")).toInt(), 7);
}

// A number beyond the 64-bit range has no integer value: refused, not stored
// as whatever the rounding happens to give.
TEST_F(Dostep, LiczbaPozaZakresemPolaCalkowitego)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    Pole* dzial = q->PoleONazwie(QStringLiteral("IDDZIALU"));
    q->Edytuj();
    // A fraction is accepted and taken as the nearest whole number: 2.6 becomes 3.
    dzial->UstawWartosc(QVariant(2.6));
    EXPECT_EQ(dzial->Calkowita(), 3);
    // Each value lies outside the qint64 range, whose largest value is about 9.22e18, so 9.3e18 is
    // already too large. Each is refused, and the field keeps 3.
    for (double zla : {1e20, -1e19, 9.3e18}) {
        EXPECT_THROW(dzial->UstawWartosc(QVariant(zla)), EMojeBledy) << zla;
        EXPECT_EQ(dzial->Calkowita(), 3);
    }
    q->Zatwierdz();
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT IDDZIALU FROM TBL_KADRY WHERE IDKADRY = 1")).toInt(), 3);

    // A number already stored beyond the range reads as the nearest end.
    b.pol->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET IDDZIALU = 1e20 WHERE IDKADRY = 1"));
    b.pol->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET IDDZIALU = -1e20 WHERE IDKADRY = 2"));
    ZbiorDanych* q2 = Kadry(&wl);
    Pole* d2 = q2->PoleONazwie(QStringLiteral("IDDZIALU"));
    // 1e20 stored by SQL reads as the largest qint64, and -1e20 on the next row reads as the
    // smallest.
    EXPECT_EQ(d2->Calkowita(), std::numeric_limits<qint64>::max());
    q2->Nastepny();
    EXPECT_EQ(d2->Calkowita(), std::numeric_limits<qint64>::min());
}

TEST_F(Dostep, LokalizacjaSortowanieFiltr)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl, QStringLiteral("NAZWISKO CIS"));
    // CIS is case-blind Polish order: C comes before Ć and L before Ł.
    EXPECT_EQ(Nazwiska(q), (QStringList{QStringLiteral("Cybulski"), QStringLiteral("Ćwik"), QStringLiteral("Kowalski"),
                                        QStringLiteral("Lucyna"), QStringLiteral("Łukasz"), QStringLiteral("Marek")}));
    // loBezWielkosci makes "łu" match "Łu", and loCzescKlucza accepts a match at the start of the
    // text. Without the latter the whole text must match, and without the former "lu" does not
    // match "Lucyna".
    EXPECT_TRUE(q->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("łu"), loBezWielkosci | loCzescKlucza));
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Łukasz"));
    EXPECT_FALSE(q->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("łu"), loBezWielkosci));
    EXPECT_FALSE(q->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("lu"), loCzescKlucza));
    // Several fields are named with ";" and given a list of values in the same order. In the CIS
    // view Kowalski is the third record, after Cybulski and Ćwik.
    EXPECT_TRUE(q->Lokalizuj(QStringLiteral("NAZWISKO;IMIE"), QVariantList{QStringLiteral("KOWALSKI"), QStringLiteral("adam")},
                             loBezWielkosci));
    EXPECT_EQ(q->NrRekordu(), 3);
    // The text "2" is converted to the field's kind. The first department-2 row in view order is
    // Ćwik, because Cybulski is in department 1.
    EXPECT_TRUE(q->Lokalizuj(QStringLiteral("IDDZIALU"), QStringLiteral("2"), 0));
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Ćwik"));
    // A value the field cannot hold finds no row and leaves the cursor.
    for (const QVariant& zla : {QVariant(QStringLiteral("dwa")), QVariant(1e12)}) {
        EXPECT_FALSE(q->Lokalizuj(QStringLiteral("IDDZIALU"), zla, 0));
        EXPECT_EQ(q->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Ćwik"));
    }
    // The double 2.0 matches the whole number 2 stored in IDDZIALU.
    EXPECT_TRUE(q->Lokalizuj(QStringLiteral("NAZWISKO;IDDZIALU"), QVariantList{QStringLiteral("Kowalski"), 2.0}, 0));
    EXPECT_EQ(q->NrRekordu(), 3);

    q->UstawPolaIndeksu(QStringLiteral("IDDZIALU DESC;NAZWISKO CIS"));
    // Department 2 comes first under DESC (Ćwik, Kowalski, Łukasz), then department 1 (Cybulski,
    // Lucyna, Marek), each group in CIS order by surname.
    EXPECT_EQ(Nazwiska(q), (QStringList{QStringLiteral("Ćwik"), QStringLiteral("Kowalski"), QStringLiteral("Łukasz"),
                                        QStringLiteral("Cybulski"), QStringLiteral("Lucyna"), QStringLiteral("Marek")}));

    // Filter text with a bound value, then a handler.
    q->UstawFiltr(ss_Rowne(QStringLiteral("IMIE"), QStringLiteral("Ewa")) + " OR " + ss_Rowne(QStringLiteral("IDDZIALU"), 1));
    q->UstawFiltrowany(true);
    // Łukasz passes as Ewa, and the three persons of department 1 pass by department. The view's
    // order is kept.
    EXPECT_EQ(Nazwiska(q), (QStringList{QStringLiteral("Łukasz"), QStringLiteral("Cybulski"), QStringLiteral("Lucyna"),
                                        QStringLiteral("Marek")}));
    EXPECT_TRUE(JestFiltrDS(q));
    q->UstawFiltr(TtekstSQL());
    q->FiltrujRekord = [](ZbiorDanych& z) { return z.PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst().size() <= 5; };
    q->OdswiezFiltr();
    EXPECT_EQ(Nazwiska(q), (QStringList{QStringLiteral("Ćwik"), QStringLiteral("Marek")}));
    // Clears the handler as well as the text, since all six rows come back.
    CzyscFiltrDS(q);
    EXPECT_EQ(q->LiczbaRekordow(), 6);
    EXPECT_FALSE(JestFiltrDS(q));

    // A bad order or filter is refused and the view stays as it was.
    q->UstawPolaIndeksu(QStringLiteral("NAZWISKO CIS"));
    // Under the CIS order, record 2 is Ćwik.
    q->UstawNrRekordu(2);
    // An unknown field is refused, and the index, the order and the current row all stay as they
    // were.
    EXPECT_THROW(q->UstawPolaIndeksu(QStringLiteral("NIE_MA")), EMojeBledy);
    EXPECT_EQ(q->PolaIndeksu(), QStringLiteral("NAZWISKO CIS"));
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Ćwik"));
    q->UstawFiltrowany(true);
    const QString blad = KomunikatBledu([&] { q->UstawFiltr(QStringLiteral("NIE_MA = 1")); });
    EXPECT_TRUE(blad.contains(QStringLiteral("NIE_MA = 1"))) << blad.toStdString(); // the filter, as typed
    EXPECT_FALSE(blad.contains(QStringLiteral("no such column"))) << blad.toStdString(); // the engine's text is logged
    // After the refused filter text the filter is empty and all six rows are shown.
    EXPECT_TRUE(q->Filtr().JestPusty());
    EXPECT_EQ(q->LiczbaRekordow(), 6);
}

TEST_F(Dostep, KalkulowaneILookup)
{
    QObject wl;
    ZbiorDanych* dzialy = KreujZapytanie(&wl, QStringLiteral("Dzialy"), b.pol.get(),
                                         QStringLiteral("SELECT * FROM TBL_DZIALY"), nullptr);
    OtworzZapytanie(dzialy, TtekstSQL(), QString(), true);
    TgeneratorPol g;
    int obliczen = 0;
    // The generator stays bound to q, so the two fields declared next are also added before the
    // open.
    const auto [q, nazwisko, imie, opis] = ZapytanieZOpisem(&wl, g, obliczen);
    Pole* dzial = g.Integ(0, QStringLiteral("IDDZIALU"), QString(), false);
    Pole* nazwaDzialu = g.Wides(0, QStringLiteral("NazwaDzialu"), QString(), 40, false, QString(), false);
    // NazwaDzialu shows the NAZWA of the dzialy row whose IDDZIALU equals this row's IDDZIALU.
    g.UstawLookup(nazwaDzialu, dzial, dzialy, dzialy->PoleONazwie(QStringLiteral("IDDZIALU")),
                  dzialy->PoleONazwie(QStringLiteral("NAZWA")), true);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Marek Jan"));
    // Person 1 is in department 1, "Księgowość".
    EXPECT_EQ(nazwaDzialu->Tekst(), QStringLiteral("Księgowość"));
    // The row index is zero-based, so 1 is Łukasz, whose department 2 is "Kadry". The value is
    // read without moving the cursor.
    EXPECT_EQ(q->WartoscWiersza(1, nazwaDzialu).toString(), QStringLiteral("Kadry"));
    q->Edytuj();
    imie->UstawTekst(QStringLiteral("Janusz"));
    // Assigning a field the calculation reads gives the new description straight away.
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Marek Janusz"));
    dzial->UstawCalkowita(2);
    EXPECT_EQ(nazwaDzialu->Tekst(), QStringLiteral("Kadry"));
    // A lookup field follows its key and cannot be assigned.
    EXPECT_THROW(nazwaDzialu->UstawTekst(QStringLiteral("X")), EMojeBledy);
    q->Zatwierdz();
    // Only real columns are written: the new first name and department, and neither calculated
    // field.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT IMIE || IDDZIALU FROM TBL_KADRY WHERE IDKADRY = 1")).toString(),
              QStringLiteral("Janusz2"));
    EXPECT_GT(obliczen, 0);
    // Sorting and locating by a calculated field.
    q->UstawPolaIndeksu(QStringLiteral("OpisOsoby CIS"));
    q->Pierwszy();
    // In CIS order "Cybulski Olaf" comes first among the descriptions.
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Cybulski Olaf"));
    // A case-blind prefix match on a calculated field: "łukasz e" matches "Łukasz Ewa".
    EXPECT_TRUE(q->Lokalizuj(QStringLiteral("OpisOsoby"), QStringLiteral("łukasz e"), loBezWielkosci | loCzescKlucza));
}

// Putting a row into edit computes nothing: its calculated fields are computed
// when first read, from the edited values, again after each assignment, and
// a cancelled edit shows the stored row's again.
TEST_F(Dostep, KalkulowanePrzyEdycjiLiczoneDopieroPrzyOdczycie)
{
    QObject wl;
    TgeneratorPol g;
    int obliczen = 0;
    const auto [q, nazwisko, imie, opis] = ZapytanieZOpisem(&wl, g, obliczen);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    q->Edytuj();
    EXPECT_EQ(obliczen, 0);
    imie->UstawTekst(QStringLiteral("Janusz"));
    EXPECT_EQ(obliczen, 0);
    // The first read computes once, from the edited first name.
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Marek Janusz"));
    EXPECT_EQ(q->WartoscWiersza(0, opis).toString(), QStringLiteral("Marek Janusz"));
    // Reading the current row through WartoscWiersza reuses that computation instead of running it
    // again.
    EXPECT_EQ(obliczen, 1);
    nazwisko->UstawTekst(QStringLiteral("Marecki"));
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Marecki Janusz"));
    // The new surname makes the fields stale, and the next read computes them a second time.
    EXPECT_EQ(obliczen, 2);
    q->Anuluj();
    // After the cancel, the read computes from the stored row; this is the third computation.
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Marek Jan"));
    // A row whose fields are already computed keeps them into the edit.
    q->Edytuj();
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Marek Jan"));
    EXPECT_EQ(obliczen, 3);
    imie->UstawTekst(QStringLiteral("Jerzy"));
    q->Zatwierdz();
    EXPECT_EQ(opis->Tekst(), QStringLiteral("Marek Jerzy"));
}

TEST_F(Dostep, ZakladkiIKlucz)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    // Record 3 in key order is Lucyna, key 3.
    q->UstawNrRekordu(3);
    const QByteArray z = q->Zakladka();
    q->UstawPolaIndeksu(QStringLiteral("NAZWISKO CIS"));
    q->Pierwszy();
    // The bookmark finds Lucyna again after the view was reordered and the cursor moved.
    q->IdzDoZakladki(z);
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Lucyna"));
    q->Usun();
    // After the delete the bookmark no longer exists, and going to it is an error.
    EXPECT_FALSE(q->ZakladkaIstnieje(z));
    EXPECT_THROW(q->IdzDoZakladki(z), EMojeBledy);
}

// The bookmarks in the order the rows were read, whatever the view's order:
// each record the view shows once, and a bookmark still finds its record
// after the view's order changed between two moves.
TEST_F(Dostep, ZakladkiWKolejnosciOdczytu)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl, QStringLiteral("NAZWISKO CIS"));
    Pole* id = q->PoleONazwie(QStringLiteral("IDKADRY"));
    const auto odwiedzone = [&] {
        QList<qint64> w;
        for (const QByteArray& z : q->ZakladkiWKolejnosciOdczytu()) {
            q->IdzDoZakladki(z);
            w << id->Calkowita();
        }
        return w;
    };
    q->Pierwszy();
    // Under CIS the first row is Cybulski, key 5, so the view's order and the read order really
    // differ.
    ASSERT_NE(id->Calkowita(), 1) << "the view's order must differ from the read order";
    EXPECT_EQ(odwiedzone(), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    q->UstawFiltr(ss_Rowne(QStringLiteral("IDDZIALU"), 1));
    q->UstawFiltrowany(true);
    // The filter keeps department 1, keys 1, 3 and 5, and the bookmarks come in ascending key
    // order and only for rows the view shows.
    const QList<qint64> filtr = odwiedzone();
    EXPECT_TRUE(std::is_sorted(filtr.begin(), filtr.end()));
    EXPECT_EQ(filtr.size(), q->LiczbaRekordow());
    EXPECT_LT(filtr.size(), 6);
    q->UstawFiltrowany(false);

    const std::vector<QByteArray> zakladki = q->ZakladkiWKolejnosciOdczytu();
    // zakladki[4] is the fifth row read, key 5.
    q->IdzDoZakladki(zakladki[4]);
    q->UstawPolaIndeksu(QStringLiteral("IMIE"));
    // Taken before the reorder to IMIE, zakladki[1] still reaches key 2 afterwards.
    q->IdzDoZakladki(zakladki[1]);
    EXPECT_EQ(id->Calkowita(), 2);
    // An empty index returns to the read order, in which key 5 is record 5.
    q->UstawPolaIndeksu(QString());
    q->IdzDoZakladki(zakladki[4]);
    EXPECT_EQ(id->Calkowita(), 5);
    EXPECT_EQ(q->NrRekordu(), 5);
}

TEST_F(Dostep, TransakcjeNieZagniezdzoneAWycofanieNieZostawiaNic)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    b.pol->RozpocznijTransakcje();
    // A second begin while one is open is refused instead of nested.
    EXPECT_THROW(b.pol->RozpocznijTransakcje(), EMojeBledy);
    q->Dopisz();
    q->PoleONazwie(QStringLiteral("NAZWISKO"))->UstawTekst(QStringLiteral("Nowak"));
    q->Zatwierdz();
    q->Pierwszy();
    q->Usun();
    b.pol->Wykonaj(QStringLiteral("UPDATE TBL_DZIALY SET NAZWA = 'X'"));
    // The rollback undoes everything since the begin: the dataset's insert and delete and the
    // direct UPDATE.
    b.pol->WycofajTransakcje();
    EXPECT_FALSE(b.pol->WTransakcji());
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY")).toInt(), 6);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_DZIALY WHERE NAZWA = 'X'")).toInt(), 0);
    // The dataset shows what the database holds again.
    EXPECT_EQ(q->LiczbaRekordow(), 6);
    EXPECT_FALSE(q->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"), 0));
    // Committing with no open transaction is an error.
    EXPECT_THROW(b.pol->ZatwierdzTransakcje(), EMojeBledy);
}

TEST_F(Dostep, RozlaczenieZamykaZbioryIPolecenieJednejInstrukcji)
{
    // No parent, so it is deleted by hand at the end, after its connection is already gone.
    auto* q = new ZbiorDanych;
    q->UstawBaze(b.pol.get());
    q->UstawSQL(QStringLiteral("SELECT * FROM TBL_KADRY"));
    q->Otworz();
    // Disconnecting closes the datasets that use the connection.
    b.pol->Rozlacz();
    EXPECT_FALSE(q->Aktywny());
    q->Otworz(); // connects again
    EXPECT_EQ(q->LiczbaRekordow(), 6);
    // Destroying the connection first leaves the dataset closed and detached, with Baza giving
    // nullptr.
    b.pol.reset(); // the connection goes first
    EXPECT_FALSE(q->Aktywny());
    EXPECT_EQ(q->Baza(), nullptr);
    delete q;

    // The connection gets only the file's path and is used without an explicit Polacz.
    Polaczenie p;
    p.BazaDanych = b.Plik();
    Polecenie c(&p, QStringLiteral("DELETE FROM TBL_DZIALY; DROP TABLE TBL_KADRY"));
    // Text with two statements is refused, and neither runs: both departments are still there.
    EXPECT_THROW(c.Wykonaj(), EMojeBledy);
    EXPECT_EQ(p.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_DZIALY")).toInt(), 2);
    c.UstawSQL(TtekstSQL("DELETE FROM TBL_DZIALY WHERE") + ss_Rowne(QStringLiteral("NAZWA"), QStringLiteral("Kadry")));
    // Wykonaj returns the count of rows changed: one department is named "Kadry".
    EXPECT_EQ(c.Wykonaj(), 1);
}

TEST_F(Dostep, TabelaPamieci)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    TabelaPamieci t;
    t.UstawNazwe(QStringLiteral("Spis"));
    // The copy takes the query's rows and fields; the dataset itself is left open.
    KopiujDoTabeliVT(&t, q, true);
    ASSERT_TRUE(t.Aktywny());
    EXPECT_EQ(t.LiczbaRekordow(), 6);
    EXPECT_EQ(t.LiczbaPol(), q->LiczbaPol());
    // The copy is sorted in memory with the same index text as a dataset.
    IndeksujTabeleVT(&t, QStringLiteral("NAZWISKO CIS"), true);
    EXPECT_EQ(Nazwiska(&t).first(), QStringLiteral("Cybulski"));
    // Editing a copied row is refused.
    EXPECT_THROW(t.Edytuj(), EMojeBledy);
    // Empties the table; the fields stay, since a new row can be added next.
    PrzygotujTabeleVT(&t, QString());
    EXPECT_EQ(t.LiczbaRekordow(), 0);
    t.Dopisz();
    t.PoleNr(0)->UstawCalkowita(100); // an in-memory table has no numbered key
    t.PoleONazwie(QStringLiteral("NAZWISKO"))->UstawTekst(QStringLiteral("Ząb"));
    t.Zatwierdz();
    EXPECT_EQ(t.LiczbaRekordow(), 1);
    t.Odswiez(); // an in-memory table keeps its rows
    EXPECT_EQ(t.LiczbaRekordow(), 1);
    EXPECT_EQ(t.PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), QStringLiteral("Ząb"));
    // Nothing done to the in-memory table reaches TBL_KADRY.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY")).toInt(), 6);
}

TEST_F(Dostep, ZapisanyWierszTrafiaNaMiejsceWPorzadkuIFiltrze)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl, QStringLiteral("NAZWISKO CIS"));
    Pole* nazwisko = q->PoleONazwie(QStringLiteral("NAZWISKO"));
    // The view is in CIS order by surname, and the cursor goes to Marek.
    ASSERT_TRUE(q->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Marek"), 0));
    q->Edytuj();
    nazwisko->UstawTekst(QStringLiteral("ćma"));
    q->Zatwierdz();
    EXPECT_EQ(nazwisko->Tekst(), QStringLiteral("ćma"));
    EXPECT_EQ(q->NrRekordu(), 2); // ć, then "m" before "w"
    q->Dopisz();
    nazwisko->UstawTekst(QStringLiteral("Łoś"));
    q->Zatwierdz();
    // "Łoś" sorts after "Lucyna" and before "Łukasz", so the new row is record 6 of 7.
    EXPECT_EQ(q->NrRekordu(), 6);
    EXPECT_EQ(Nazwiska(q), (QStringList{QStringLiteral("Cybulski"), QStringLiteral("ćma"), QStringLiteral("Ćwik"),
                                        QStringLiteral("Kowalski"), QStringLiteral("Lucyna"), QStringLiteral("Łoś"),
                                        QStringLiteral("Łukasz")}));
    // A row that no longer passes the filter leaves the view after its post.
    q->FiltrujRekord = [nazwisko](ZbiorDanych&) { return !nazwisko->Tekst().startsWith(QStringLiteral("X")); };
    q->UstawFiltrowany(true);
    q->Pierwszy();
    q->Edytuj();
    nazwisko->UstawTekst(QStringLiteral("Xenia"));
    // The edited first row becomes "Xenia" and fails the handler, so it leaves the view. The
    // cursor then stands on the row that followed it, "ćma".
    q->Zatwierdz();
    EXPECT_EQ(q->LiczbaRekordow(), 6);
    EXPECT_EQ(nazwisko->Tekst(), QStringLiteral("ćma"));
    q->UstawFiltrowany(false);
    // With the filter off, the row that left the view is shown again.
    EXPECT_EQ(q->LiczbaRekordow(), 7);
}

// A new row of a joined query shows the other table's columns at once and
// takes its place in an order by them (the query's own values bound again).
TEST_F(Dostep, NowyWierszZapytaniaZlaczonegoMaKolumnyInnychTabel)
{
    QObject wl;
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("KD"), b.pol.get(), TtekstSQL(), nullptr);
    // The WHERE has a bound value and the SQL ends with ";". The local index orders by the joined
    // table's NAZWA and then by surname.
    OtworzZapytanie(q,
                    TtekstSQL("SELECT K.IDKADRY, K.NAZWISKO, K.IMIE, K.IDDZIALU, D.NAZWA, UPPER(K.IMIE) AS DUZE "
                              "FROM TBL_KADRY K LEFT JOIN TBL_DZIALY D ON D.IDDZIALU = K.IDDZIALU WHERE K.IDKADRY > ")
                        + TtekstSQL::Wartosc(1) + " ORDER BY K.IDKADRY;",
                    QStringLiteral("NAZWA CIS;NAZWISKO CIS"), false);
    // The condition keeps keys 2 to 6, so five rows, without Marek.
    ASSERT_EQ(q->LiczbaRekordow(), 5);
    q->Dopisz();
    q->PoleONazwie(QStringLiteral("NAZWISKO"))->UstawTekst(QStringLiteral("Adamek"));
    q->PoleONazwie(QStringLiteral("IMIE"))->UstawTekst(QStringLiteral("Ala"));
    q->PoleONazwie(QStringLiteral("IDDZIALU"))->UstawCalkowita(2);
    // DUZE is an expression, not a column of a table, so it is read-only.
    EXPECT_THROW(q->PoleONazwie(QStringLiteral("DUZE"))->UstawTekst(QStringLiteral("X")), EMojeBledy);
    q->Zatwierdz();
    // After the post, the row is read again with the query's own bound values, so the joined NAZWA
    // for department 2 and the computed DUZE appear.
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("NAZWA"))->Tekst(), QStringLiteral("Kadry"));
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("DUZE"))->Tekst(), QStringLiteral("ALA"));
    EXPECT_EQ(q->NrRekordu(), 1); // "Kadry" before "Księgowość", Adamek first of them
    EXPECT_EQ(Nazwiska(q), (QStringList{QStringLiteral("Adamek"), QStringLiteral("Ćwik"), QStringLiteral("Kowalski"),
                                        QStringLiteral("Łukasz"), QStringLiteral("Cybulski"), QStringLiteral("Lucyna")}));
}

// A table joined to itself: only the first copy's columns are written, and an
// edit lands in the first copy's row only. A second copy read by a scalar
// subquery, a subquery in FROM or a WITH clause counts as one too.
TEST_F(Dostep, SamozlaczeniePiszeTylkoPierwszaKopie)
{
    const struct {
        const char* sql;
        QStringList tylkoDoOdczytu;
    } przypadki[] = {
        {"SELECT K.IDKADRY, K.NAZWISKO, (SELECT S.IMIE FROM TBL_KADRY S WHERE S.IDKADRY = K.IDDZIALU + 2) AS IMIE "
         "FROM TBL_KADRY K ORDER BY K.IDKADRY",
         {"IMIE"}},
        {"SELECT IDKADRY, NAZWISKO, (SELECT S.IMIE FROM TBL_KADRY S WHERE S.IDKADRY = TBL_KADRY.IDDZIALU + 2) AS IMIE "
         "FROM TBL_KADRY ORDER BY IDKADRY",
         {"IMIE"}},
        {"SELECT K.IDKADRY, K.NAZWISKO, S.IMIE FROM TBL_KADRY K "
         "JOIN (SELECT IDKADRY, IMIE FROM TBL_KADRY) S ON S.IDKADRY = K.IDDZIALU + 2 ORDER BY K.IDKADRY",
         {"IMIE"}},
        {"WITH S AS (SELECT IDKADRY, IMIE FROM TBL_KADRY) SELECT K.IDKADRY, K.NAZWISKO, S.IMIE FROM TBL_KADRY K "
         "JOIN S ON S.IDKADRY = K.IDDZIALU + 2 ORDER BY K.IDKADRY",
         {"IMIE"}},
        {"SELECT K.IDKADRY, K.NAZWISKO, S.NAZWISKO AS SZEF, S.IMIE FROM TBL_KADRY K "
         "LEFT JOIN TBL_KADRY S ON S.IDKADRY = K.IDDZIALU + 2 ORDER BY K.IDKADRY",
         {"SZEF", "IMIE"}},
        {"SELECT K.*, S.IMIE AS IMIE_1 FROM TBL_KADRY AS K, TBL_KADRY AS S WHERE S.IDKADRY = K.IDDZIALU + 2 "
         "ORDER BY K.IDKADRY",
         {"IMIE_1"}},
        {"SELECT * FROM TBL_KADRY K JOIN \"TBL_KADRY\" S ON S.IDKADRY = K.IDDZIALU + 2 ORDER BY K.IDKADRY",
         {"IDKADRY_1", "NAZWISKO_1", "IMIE_1", "ZNAK_1", "IDDZIALU_1"}},
    };
    // The state of the whole table before any case, as surname/first-name pairs.
    const QString przed = b.Wartosc(QStringLiteral("SELECT group_concat(NAZWISKO || '/' || IMIE, ',') FROM TBL_KADRY")).toString();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sql);
        QObject wl;
        ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("KS"), b.pol.get(), QString::fromUtf8(p.sql), nullptr);
        OtworzZapytanie(q, TtekstSQL(), QString(), false);
        ASSERT_EQ(q->PoleKlucza(), q->PoleNr(0));
        // Person 2 is Łukasz in department 2, so each query's second copy joins person 4 through
        // IDDZIALU + 2.
        q->Nastepny(); // person 2; the second copy is person 4
        q->Edytuj();
        // The second copy's columns are read-only, and an attempt to assign one is refused.
        for (const QString& n : p.tylkoDoOdczytu)
            EXPECT_THROW(q->PoleONazwie(n)->UstawTekst(QStringLiteral("X")), EMojeBledy) << n.toStdString();
        q->PoleONazwie(QStringLiteral("NAZWISKO"))->UstawTekst(QStringLiteral("Łukaszewicz"));
        q->Zatwierdz();
        QString po = przed;
        // Only person 2's surname may differ from the earlier state; person 4, read through the
        // second copy, must be unchanged.
        po.replace(QStringLiteral("Łukasz/"), QStringLiteral("Łukaszewicz/"));
        EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT group_concat(NAZWISKO || '/' || IMIE, ',') FROM TBL_KADRY")).toString(), po);
        // The surname is put back so that every case starts from the same rows.
        b.pol->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET NAZWISKO = 'Łukasz' WHERE IDKADRY = 2"));
    }
}

// Values a field's kind cannot hold are refused at assignment, and the field
// keeps what it held; the stored row takes only what was accepted.
TEST_F(Dostep, WartosciSpozaRodzajuPolaOdrzucone)
{
    b.pol->Wykonaj(QStringLiteral("CREATE TABLE W (ID INTEGER PRIMARY KEY, I INTEGER, SI INTEGER, L INTEGER, "
                                  "S VARCHAR(10), M TEXT, B BLOB)"));
    b.pol->Wykonaj(QStringLiteral("INSERT INTO W (I, SI, L, S, M, B) VALUES (1, 1, 1, 'a', 'a', x'00')"));
    QObject wl;
    auto* q = new ZbiorDanych(&wl);
    q->UstawNazwe(QStringLiteral("W"));
    q->UstawBaze(b.pol.get());
    q->UstawSQL(QStringLiteral("SELECT * FROM W"));
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("ID"), QString(), false);
    // A 32-bit whole-number field.
    g.Integ(0, QStringLiteral("I"), QString(), false);
    // A 16-bit whole-number field.
    g.Small(0, QStringLiteral("SI"), QString(), false);
    // A 64-bit whole-number field, added directly because the generator is not used for it.
    q->DodajPole(QStringLiteral("L"), TtypPola::Largeint);
    g.Strng(0, QStringLiteral("S"), QString(), 10, false, QString(), false);
    g.Bwmem(0, QStringLiteral("M"), QString(), false);
    g.Bblob(0, QStringLiteral("B"), QString(), 0, 0, false);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    // A text with a NUL inside; it is refused by text and memo fields.
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    const struct {
        const char* pole;
        QVariant wartosc;
        bool przyjeta;
    } przypadki[] = {
        {"I", QVariant(qlonglong(2147483647)), true},   {"I", QVariant(qlonglong(2147483648LL)), false},
        {"I", QVariant(qlonglong(-2147483648LL)), true}, {"I", QVariant(qlonglong(-2147483649LL)), false},
        {"I", QVariant(QStringLiteral("3000000000")), false}, {"I", QVariant(3e9), false},
        {"SI", QVariant(-32768), true},                   {"SI", QVariant(32768), false},
        {"L", QVariant(qlonglong(3000000000LL)), true},
        {"S", QVariant(QStringLiteral("ab")), true},      {"S", QVariant(nul), false},
        {"M", QVariant(nul), false},                      {"M", QVariant(QByteArray("a\0b", 3)), false},
        {"B", QVariant(QByteArray("a\0b", 3)), true},
    };
    q->Edytuj();
    for (const auto& p : przypadki) {
        Pole* pole = q->PoleONazwie(QString::fromLatin1(p.pole));
        const QVariant przed = pole->Wartosc();
        SCOPED_TRACE(std::string(p.pole) + " " + p.wartosc.toString().toStdString());
        if (p.przyjeta) {
            EXPECT_NO_THROW(pole->UstawWartosc(p.wartosc));
        } else {
            EXPECT_THROW(pole->UstawWartosc(p.wartosc), EMojeBledy);
            // A refused value leaves the field holding what it had before the attempt.
            EXPECT_EQ(pole->Wartosc(), przed);
        }
    }
    // The typed setters keep the same limits.
    EXPECT_THROW(q->PoleONazwie(QStringLiteral("I"))->UstawCalkowita(2147483648LL), EMojeBledy);
    EXPECT_THROW(q->PoleONazwie(QStringLiteral("SI"))->UstawCalkowita(-32769), EMojeBledy);
    q->Zatwierdz();
    // Each field stored its last accepted value. M keeps the 'a' it was read with, because both of
    // its values were refused, and B stores three bytes.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT I || '/' || SI || '/' || L || '/' || S || '/' || M || '/' || length(B) FROM W"))
                  .toString(),
              QStringLiteral("-2147483648/-32768/3000000000/ab/a/3"));
}

// Reopening a dataset that is being edited posts the edit first, as a move does.
TEST_F(Dostep, PonowneOtwarcieZapisujeEdycje)
{
    b.pol->Wykonaj(QStringLiteral("CREATE TABLE C (ID INTEGER PRIMARY KEY, K INTEGER CHECK (K >= 0))"));
    b.pol->Wykonaj(QStringLiteral("INSERT INTO C (K) VALUES (1)"));
    QObject wl;
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("C"), b.pol.get(), QStringLiteral("SELECT * FROM C"), nullptr);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    Pole* k = q->PoleONazwie(QStringLiteral("K"));
    q->Edytuj();
    k->UstawCalkowita(5);
    // Reopening during an edit first posts the 5 and then reads again.
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    k = q->PoleONazwie(QStringLiteral("K")); // fields made at open are made anew
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT K FROM C")).toInt(), 5);
    EXPECT_EQ(q->Stan(), TstanZbioru::Przegladanie);
    EXPECT_EQ(k->Calkowita(), 5);

    q->Edytuj();
    k->UstawCalkowita(-1);
    // A post refused by the CHECK constraint stops the reopen. The dataset stays in edit with the
    // -1 still typed.
    EXPECT_THROW(OtworzZapytanie(q, TtekstSQL(), QString(), false), EBladBazy);
    EXPECT_EQ(q->Stan(), TstanZbioru::Edycja); // nothing typed is lost
    EXPECT_EQ(k->Calkowita(), -1);
    q->Anuluj();
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    // The refused -1 never reached the file, so the value read is 5.
    EXPECT_EQ(q->PoleONazwie(QStringLiteral("K"))->Calkowita(), 5);
}

// A text filter checks a posted row again when a field it reads changed (a
// calculated field follows every field), with the filter's own parameters.
TEST_F(Dostep, FiltrTekstowySprawdzaZapisanyWiersz)
{
    QObject wl;
    auto* q = KreujZapytanie(&wl, QStringLiteral("Kadry"), b.pol.get(),
                             QStringLiteral("SELECT * FROM TBL_KADRY ORDER BY IDKADRY"), nullptr);
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("IDKADRY"), QString(), false);
    Pole* nazwisko = g.Wides(0, QStringLiteral("NAZWISKO"), QString(), 40, false, QString(), false);
    Pole* imie = g.Wides(0, QStringLiteral("IMIE"), QString(), 30, false, QString(), false);
    Pole* dzial = g.Integ(0, QStringLiteral("IDDZIALU"), QString(), false);
    Pole* opis = g.Wides(0, QStringLiteral("Opis"), QString(), 80, false, QString(), false);
    g.Kalkulowane(opis);
    q->KalkulujPola = [&](ZbiorDanych&) { opis->UstawTekst(nazwisko->Tekst() + QLatin1Char(' ') + imie->Tekst()); };
    OtworzZapytanie(q, TtekstSQL(), QString(), false);

    // Persons of department 1: Marek, Lucyna, Cybulski.
    q->UstawFiltr(TtekstSQL("IDDZIALU = ") + TtekstSQL::Wartosc(1));
    q->UstawFiltrowany(true);
    ASSERT_EQ(q->LiczbaRekordow(), 3);
    q->Edytuj();
    imie->UstawTekst(QStringLiteral("Janusz")); // not read by the filter: the row stays
    q->Zatwierdz();
    EXPECT_EQ(q->LiczbaRekordow(), 3);
    q->Edytuj();
    dzial->UstawCalkowita(2);
    q->Zatwierdz();
    // Department 2 fails the filter, so Marek leaves the view. The cursor lands on Lucyna, the
    // next department-1 row.
    EXPECT_EQ(q->LiczbaRekordow(), 2);
    EXPECT_EQ(nazwisko->Tekst(), QStringLiteral("Lucyna"));

    // A filter over the calculated field: a change of the name moves the row out.
    q->UstawFiltr(TtekstSQL("Opis LIKE ") + TtekstSQL::Wartosc(QStringLiteral("% Anna")));
    ASSERT_EQ(q->LiczbaRekordow(), 1);
    q->Edytuj();
    imie->UstawTekst(QStringLiteral("Hanna"));
    // The calculated field reads the changed first name, so the row is checked again and leaves
    // the view.
    q->Zatwierdz();
    EXPECT_EQ(q->LiczbaRekordow(), 0);
    q->UstawFiltrowany(false);
    // Both posts reached the file: person 1 is in department 2 and now named Janusz.
    EXPECT_EQ(q->LiczbaRekordow(), 6);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT IDDZIALU || IMIE FROM TBL_KADRY WHERE IDKADRY = 1")).toString(),
              QStringLiteral("2Janusz"));
}

// NaN and the infinities are refused at assignment, by every setter and by
// text, with or without a range, and the stored amount stays as it was.
TEST_F(Dostep, LiczbyNieskonczoneOdrzucone)
{
    b.pol->Wykonaj(QStringLiteral("CREATE TABLE K (ID INTEGER PRIMARY KEY, KWOTA REAL, WOLNA REAL)"));
    b.pol->Wykonaj(QStringLiteral("INSERT INTO K (KWOTA, WOLNA) VALUES (12.5, 7)"));
    QObject wl;
    auto* q = new ZbiorDanych(&wl);
    q->UstawNazwe(QStringLiteral("K"));
    q->UstawBaze(b.pol.get());
    q->UstawSQL(QStringLiteral("SELECT * FROM K"));
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("ID"), QString(), false);
    // A float field limited to -99999999 to 99999999, given next to one without limits.
    Pole* kwota = g.FZlot(0, QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 12, -99999999, 99999999, false);
    Pole* wolna = g.Float(0, QStringLiteral("WOLNA"), QStringLiteral("Wolna"), false);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* opis;
        std::function<void(Pole*)> ustaw;
    } przypadki[] = {
        {"UstawLiczbe(NaN)", [&](Pole* p) { p->UstawLiczbe(nan); }},
        {"UstawLiczbe(+inf)", [&](Pole* p) { p->UstawLiczbe(inf); }},
        {"UstawLiczbe(-inf)", [&](Pole* p) { p->UstawLiczbe(-inf); }},
        {"UstawWartosc(NaN)", [&](Pole* p) { p->UstawWartosc(QVariant(nan)); }},
        {"UstawWartosc(+inf)", [&](Pole* p) { p->UstawWartosc(QVariant(inf)); }},
        {"UstawTekst(nan)", [&](Pole* p) { p->UstawTekst(QStringLiteral("nan")); }},
        {"UstawTekst(inf)", [&](Pole* p) { p->UstawTekst(QStringLiteral("inf")); }},
        {"UstawTekst(-inf)", [&](Pole* p) { p->UstawTekst(QStringLiteral("-inf")); }},
    };
    q->Edytuj();
    for (Pole* p : {kwota, wolna})
        for (const auto& c : przypadki) {
            SCOPED_TRACE(p->Etykieta().toStdString() + " " + c.opis);
            const double przed = p->Liczba();
            // The refusal message says the value is out of range for both fields. Text forms such
            // as "nan" and "-inf" are refused as well.
            EXPECT_TRUE(KomunikatBledu([&] { c.ustaw(p); }).contains(QStringLiteral("poza zakresem")));
            EXPECT_EQ(p->Liczba(), przed);
        }
    // The ordinary values still pass every way.
    kwota->UstawTekst(QStringLiteral("1234,56"));
    wolna->UstawLiczbe(-0.5);
    q->Zatwierdz();
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT KWOTA || '/' || WOLNA FROM K")).toString(), QStringLiteral("1234.56/-0.5"));
}

// A text field refuses what no stored text can hold: a NUL and a lone half of
// a surrogate pair (it would be stored as "?"); a whole pair passes.
TEST_F(Dostep, TekstBezZnakowNiezapisywalnych)
{
    QObject wl;
    ZbiorDanych* q = Kadry(&wl);
    Pole* imie = q->PoleONazwie(QStringLiteral("IMIE"));
    // A high and a low surrogate; only in that order do they form one character.
    const QChar wysoki(0xD83D), niski(0xDE00);
    q->Edytuj();
    const struct {
        QString tekst;
        const char* kod; // nullptr: accepted
    } przypadki[] = {
        {QStringLiteral("Ewa") + wysoki, "U+D83D"},
        {QString(niski) + QStringLiteral("Ewa"), "U+DE00"},
        {QStringLiteral("E") + niski + wysoki + QStringLiteral("wa"), "U+DE00"},
        {QStringLiteral("E") + QChar(0) + QStringLiteral("wa"), "0"},
        {QStringLiteral("Ewa ") + wysoki + niski, nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod ? p.kod : "para");
        if (!p.kod) {
            EXPECT_NO_THROW(imie->UstawTekst(p.tekst));
            continue;
        }
        EXPECT_EQ(KomunikatBledu([&] { imie->UstawTekst(p.tekst); }),
                  QStringLiteral("Tekst pola \"IMIE\" zawiera niedozwolony znak o kodzie ") + QLatin1String(p.kod));
    }
    q->Zatwierdz();
    // The whole pair is stored and read back unchanged.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT IMIE FROM TBL_KADRY WHERE IDKADRY = 1")).toString(),
              QStringLiteral("Ewa ") + wysoki + niski);
}

// A NUL stored in a column is named by its table and column (and the record),
// not by the calculated field that reads it.
TEST_F(Dostep, ZnakZeroWKolumnieNazwanyPrzyPoluKalkulowanym)
{
    b.pol->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET NAZWISKO = CAST(x'4D61004B' AS TEXT) WHERE IDKADRY = 3"));
    QObject wl;
    auto* q = KreujZapytanie(&wl, QStringLiteral("Kadry"), b.pol.get(),
                             QStringLiteral("SELECT * FROM TBL_KADRY ORDER BY IDKADRY"), nullptr);
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("IDKADRY"), QString(), false);
    Pole* nazwisko = g.Wides(0, QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 40, false, QString(), false);
    // The labels differ from the names, yet the message uses the column and table names.
    Pole* opis = g.Wides(0, QStringLiteral("Opis"), QStringLiteral("Opis osoby"), 80, false, QString(), false);
    g.Kalkulowane(opis);
    // The calculation reads NAZWISKO, so reading the calculated field reads the bad column.
    q->KalkulujPola = [&](ZbiorDanych&) { opis->UstawTekst(nazwisko->Tekst()); };
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    q->UstawNrRekordu(3);
    // The message names NAZWISKO, TBL_KADRY and record 3, not "Opis" or its label.
    EXPECT_EQ(KomunikatBledu([&] { (void)opis->Tekst(); }),
              QStringLiteral("Kolumna \"NAZWISKO\" tabeli \"TBL_KADRY\" w rekordzie 3 zawiera niedozwolony znak o kodzie 0"));
}

// The local sort by PolaIndeksu orders text fields in the Polish order,
// letter case told apart unless CIS, NULL first, DESC reversing, ties in the
// order read: checked against PorownajPL itself on awkward names (case,
// Polish and other accented letters, prefixes, blanks, digits, a surrogate
// pair, bytes that are no valid UTF-8, empty and NULL, exact duplicates).
TEST_F(Dostep, SortLokalnyTekstowJakPorownaniePL)
{
    // The fixture's rows are removed so the table holds only the names below.
    b.pol->Wykonaj(QStringLiteral("DELETE FROM TBL_KADRY"));
    const char* nazwiska[] = {"Nowak", "nowak", "NOWAK", "Nowakowski", "Nowa", "Żak", "Źrebiec", "Zając", "zając",
                              "Łoś", "Lis", "lis", "LIS", "Ćma", "Cma", "Émile", "Èmile", "Emile", "émile", "Ó", "O",
                              "", "123", "_x", "a-b", "A b", "Ąb", "ąb", "Ab", "Straße", "STRASSE", "Øyvind",
                              "日本", "😀a", "😀A", "Ǆ", "ǆ", "Nowak", "Ż", "ż", "Zz", "Lisa", "lisA", nullptr};
    const char* imiona[] = {"Ewa", "ewa", "Éwa", nullptr, "Ewa", "Ąb", "ab"};
    int nr = 0;
    // Each name, NULL included, is inserted twice, which gives exact duplicates whose order must
    // follow the insert order.
    for (const char* n : nazwiska)
        for (int powtorz = 0; powtorz < 2; ++powtorz) {
            // The first names cycle through seven values, a NULL among them, so the rows of one
            // surname differ in first name.
            const char* i = imiona[nr++ % std::size(imiona)];
            b.pol->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES (")
                           + (n ? TtekstSQL::Wartosc(QString::fromUtf8(n)) : TtekstSQL("NULL")) + ", "
                           + (i ? TtekstSQL::Wartosc(QString::fromUtf8(i)) : TtekstSQL("NULL")) + ")");
        }
    // Bytes that are no plain UTF-8 text: a byte order mark, a cut sequence,
    // an encoded surrogate, a noncharacter.
    for (const char* bajty : {"EFBBBF41", "41C3", "EDA08041", "EFBFBF", "C3A9", "F09F9880"})
        b.pol->Wykonaj(QStringLiteral("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES (CAST(x'%1' AS TEXT), 'x')")
                           .arg(QLatin1String(bajty)));
    struct Osoba {
        int id;
        QVariant nazwisko, imie;
    };
    std::vector<Osoba> czytane;
    {
        // Read through the raw statement in key order. This is the read order, which the stable
        // sort below keeps for ties.
        Wyrazenie w(b.pol.get(), QStringLiteral("SELECT IDKADRY, NAZWISKO, IMIE FROM TBL_KADRY ORDER BY IDKADRY"));
        auto tekst = [&](int k) {
            return sqlite3_column_type(w.Uchwyt(), k) == SQLITE_NULL
                       ? QVariant()
                       : QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(w.Uchwyt(), k))));
        };
        while (w.Krok())
            czytane.push_back({sqlite3_column_int(w.Uchwyt(), 0), tekst(1), tekst(2)});
    }
    // 44 name entries inserted twice each, plus the six raw-byte rows, gives 94 rows.
    ASSERT_EQ(czytane.size(), 2 * std::size(nazwiska) + 6);

    const struct {
        const char* indeks;
        bool nazwiskoBezWielkosci, nazwiskoMalejaco, imieBezWielkosci, imieNajpierw;
    } przypadki[] = {
        {"NAZWISKO;IMIE", false, false, false, false},
        {"NAZWISKO CIS;IMIE CIS", true, false, true, false},
        {"NAZWISKO DESC;IMIE CIS", false, true, true, false},
        {"IMIE;NAZWISKO CIS DESC", true, true, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.indeks);
        // NULL sorts before any value, and two NULLs tie.
        auto porownaj = [](const QVariant& x, const QVariant& y, bool bezWielkosci) {
            if (!x.isValid() || !y.isValid())
                return x.isValid() == y.isValid() ? 0 : (x.isValid() ? 1 : -1);
            return PorownajPL(x.toString(), y.toString(), bezWielkosci);
        };
        std::vector<Osoba> wzor = czytane;
        std::stable_sort(wzor.begin(), wzor.end(), [&](const Osoba& x, const Osoba& y) {
            int cn = porownaj(x.nazwisko, y.nazwisko, p.nazwiskoBezWielkosci);
            if (p.nazwiskoMalejaco)
                cn = -cn;
            const int ci = porownaj(x.imie, y.imie, p.imieBezWielkosci);
            // The second key breaks ties of the first. When both keys tie, stable_sort keeps the
            // read order.
            const int c = p.imieNajpierw ? (ci != 0 ? ci : cn) : (cn != 0 ? cn : ci);
            return c < 0;
        });
        std::vector<int> oczekiwane;
        for (const Osoba& o : wzor)
            oczekiwane.push_back(o.id);

        QObject wl;
        // The same index text as the case, applied locally to a query read in key order.
        ZbiorDanych* q = Kadry(&wl, QString::fromUtf8(p.indeks));
        std::vector<int> widok;
        for (q->Pierwszy(); !q->Eof(); q->Nastepny())
            widok.push_back(static_cast<int>(q->PoleONazwie(QStringLiteral("IDKADRY"))->Calkowita()));
        EXPECT_EQ(widok, oczekiwane);
    }
}

// An ORDER BY done on the read rows gives the engine's own order: Polish
// letters, case-blind ties, namesakes in the order read, NULLs, numbers,
// texts and blobs of one column, descending terms, a table under an alias.
// One the rows cannot take (no table named, a self-join, a first term not in
// the Polish order) is left to the engine.
TEST_F(Dostep, PorzadekZapytaniaNaWczytanychWierszachJakSilnika)
{
    // A column with no declared type, so it can hold numbers, texts and blobs side by side.
    b.pol->Wykonaj(QStringLiteral("ALTER TABLE TBL_KADRY ADD COLUMN OCENA"));
    const char* osoby[][3] = {{"Żak", "Ola", "1"},    {"zając", "Ewa", "2"}, {"Śliwa", "Jan", "1"}, {"Sowa", "Ewa", "2"},
                              {"Kowalski", "Adam", "1"}, {"KOWALSKI", "adam", "2"}, {"Kowalski", "Adam", "2"},
                              {"Łukasz", "Ewa", "1"}, {"Łukasz", "Ewa", "1"}};
    for (auto& o : osoby)
        b.pol->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE, IDDZIALU) VALUES (")
                       + TtekstSQL::Wartosc(QString::fromUtf8(o[0])) + ", " + TtekstSQL::Wartosc(QString::fromUtf8(o[1]))
                       + ", " + o[2] + ")");
    // A seven-way CASE on the key gives every type its turn, including NULL.
    b.pol->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET OCENA = CASE IDKADRY % 7 WHEN 0 THEN NULL WHEN 1 THEN 3 "
                                  "WHEN 2 THEN 2.5 WHEN 3 THEN 'dobra' WHEN 4 THEN x'00ff' WHEN 5 THEN 'Ćma' ELSE -1 END"));
    // NULL departments for keys 3 and 9; an inner join drops those rows.
    b.pol->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET IDDZIALU = NULL WHERE IDKADRY IN (3, 9)"));
    // From here on, every ZNAKIPL comparison the engine makes is counted.
    const LicznikZnakowPL licznik(b.pol->Uchwyt());

    const struct {
        const char* sql;
        bool silnik; // sorted by the engine all the same
    } przypadki[] = {
        {"SELECT K.*, D.NAZWA FROM TBL_KADRY K LEFT JOIN TBL_DZIALY AS D ON K.IDDZIALU = D.IDDZIALU "
         "ORDER BY K.NAZWISKO COLLATE ZNAKIPL, K.IMIE COLLATE ZNAKIPL, D.NAZWA DESC",
         false},
        {"SELECT TBL_KADRY.*, TBL_DZIALY.NAZWA FROM (TBL_KADRY INNER JOIN TBL_DZIALY ON TBL_KADRY.IDDZIALU = TBL_DZIALY.IDDZIALU) "
         "ORDER BY TBL_DZIALY.NAZWA COLLATE ZNAKIPL DESC, TBL_KADRY.OCENA, TBL_KADRY.IDDZIALU",
         false},
        {"SELECT * FROM TBL_KADRY ORDER BY TBL_KADRY.OCENA COLLATE ZNAKIPL DESC, TBL_KADRY.IDDZIALU DESC", false},
        {"SELECT * FROM TBL_KADRY ORDER BY NAZWISKO COLLATE ZNAKIPL", true},
        {"SELECT K.* FROM TBL_KADRY K JOIN TBL_KADRY K2 ON K2.IDKADRY = K.IDKADRY ORDER BY K.NAZWISKO COLLATE ZNAKIPL", true},
        {"SELECT * FROM TBL_KADRY ORDER BY TBL_KADRY.IDDZIALU, TBL_KADRY.NAZWISKO COLLATE ZNAKIPL", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sql);
        // The engine's order of the whole rows: each row's key and its department (NULL or not).
        std::vector<std::pair<int, QString>> silnika;
        {
            // Sorted by the engine itself; this gives the order the dataset must match.
            Wyrazenie w(b.pol.get(), QString::fromUtf8(p.sql));
            while (w.Krok())
                silnika.emplace_back(sqlite3_column_int(w.Uchwyt(), 0),
                                     sqlite3_column_type(w.Uchwyt(), 4) == SQLITE_NULL
                                         ? QStringLiteral("NULL")
                                         : QString::number(sqlite3_column_int(w.Uchwyt(), 4)));
        }
        // Fifteen rows in total, or thirteen when the inner join drops the two NULL departments.
        ASSERT_EQ(silnika.size(), std::strstr(p.sql, "INNER JOIN") ? 13u : 15u);
        for (const bool wPamieci : {true, false}) {
            ZbiorDanych z;
            z.UstawNazwe(QStringLiteral("Kadry"));
            z.UstawBaze(b.pol.get());
            z.UstawSQL(QString::fromUtf8(p.sql));
            // With PorzadekWPamieci off, the engine always sorts.
            z.PorzadekWPamieci = wPamieci;
            for (int raz = 0; raz < 2; ++raz) { // opened, then read again
                LicznikZnakowPL::porownan = 0;
                if (raz == 0)
                    z.Otworz();
                else
                    z.Odswiez();
                // The count is zero exactly when the rows were sorted in memory. Every query here
                // has a ZNAKIPL term, so any sort done by the engine shows up in the count.
                EXPECT_EQ(LicznikZnakowPL::porownan == 0, wPamieci && !p.silnik);
                // Column 4 is IDDZIALU in all six queries, and its value is checked with each key.
                Pole* dzial = z.PoleNr(4);
                std::vector<std::pair<int, QString>> zbioru;
                for (z.Pierwszy(); !z.Eof(); z.Nastepny())
                    zbioru.emplace_back(static_cast<int>(z.PoleNr(0)->Calkowita()),
                                        dzial->JestNull() ? QStringLiteral("NULL") : QString::number(dzial->Calkowita()));
                // The order must match the engine's both right after the open and after a re-read.
                EXPECT_EQ(zbioru, silnika);
            }
        }
    }
}
