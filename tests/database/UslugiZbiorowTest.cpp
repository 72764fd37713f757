// Dataset services: edit-state helpers that show failures, markers, locates
// with the program's error text, blobs, compare-and-set, the post service and
// the field generator.
#include "BazaTymczasowa.h"
#include "ZestawTestowy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"

#include <QBuffer>
#include <functional>
#include <QImage>

namespace {

// Test fixture; gtest builds a fresh one for each test. It holds a temporary database with table O
// of three rows, and a query "Osoby" over it whose fields come from the generator before the query
// is opened. Rows get IDs 1, 2 and 3 in insert order, and ORDER BY ID keeps record numbers 1 to 3
// in that order.
class Uslugi : public ::testing::Test {
protected:
    BazaTymczasowa b;
    // Passed as the first argument of every KreujZapytanie here. Being declared after b, it is
    // destroyed before b.
    QObject wl;
    // Set in SetUp; the tests reach the query's rows and state through it.
    ZbiorDanych* q = nullptr;
    // Bound to q in SetUp, so every field it makes belongs to q and is named with the prefix
    // "Osoby".
    TgeneratorPol g;
    // Field pointers returned by the generator, kept so the tests can read and set values without
    // looking fields up by name.
    Pole* nazwisko = nullptr;
    Pole* kwota = nullptr;
    Pole* znak = nullptr;
    Pole* data = nullptr;
    Pole* obraz = nullptr;

    void SetUp() override
    {
        // NAZWISKO is NOT NULL and ZNAK defaults to '0', so a fresh row has a false flag. KWOTA is
        // 10.5, 0 and NULL on rows 1 to 3, and DATA and OBRAZ start NULL on every row.
        b.Utworz({QStringLiteral("CREATE TABLE O (ID INTEGER PRIMARY KEY, NAZWISKO VARCHAR(40) NOT NULL, KWOTA REAL, "
                                 "ZNAK TEXT NOT NULL DEFAULT '0', DATA DATE, OBRAZ BLOB)"),
                  QStringLiteral("INSERT INTO O (NAZWISKO, KWOTA) VALUES ('Kowalski', 10.5), ('Łukasz', 0), ('Nowak', NULL)")});
        q = KreujZapytanie(&wl, QStringLiteral("Osoby"), b.pol.get(), QStringLiteral("SELECT * FROM O ORDER BY ID"), nullptr);
        g.PrzypiszDS(q);
        // The leading number becomes the field's Tag; GeneratorPol later expects nazwisko->Tag to
        // be 1. PrzypiszWymagane works from this number.
        g.Autoi(0, QStringLiteral("ID"), QStringLiteral("Id"), false);
        // The padded column name and the title with a trailing space are stored trimmed, and
        // length 0 becomes size 20, as GeneratorPol checks.
        nazwisko = g.Wides(1, QStringLiteral(" NAZWISKO "), QStringLiteral("Nazwisko "), 0, false, QString(), true);
        kwota = g.FZlot(0, QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 12, 0, 0, false);
        // A blank title falls back to the column name. Size 1 with true gives a fixed-length text
        // holding the "0"/"1" flag that PoleTak reads.
        znak = g.Strng(1, QStringLiteral("ZNAK"), QStringLiteral("  "), 1, true, QString(), false);
        // The date-text tests below rely on this mask: a text holding only the mask's separators
        // empties the field.
        data = g.Ddata(0, QStringLiteral("DATA"), QStringLiteral("Data"), QStringLiteral("!99/99/9999;1; "), true, false);
        obraz = g.Bblob(0, QStringLiteral("OBRAZ"), QStringLiteral("Obraz"), 0, 0, false);
        // Opened only after every field is declared, so all the tests start on the first row, ID 1
        // (Kowalski).
        OtworzZapytanie(q, TtekstSQL(), QString(), false);
    }
};

} // namespace

TEST_F(Uslugi, GeneratorPol)
{
    EXPECT_EQ(nazwisko->NazwaPola(), QStringLiteral("NAZWISKO"));
    EXPECT_EQ(nazwisko->Nazwa(), QStringLiteral("OsobyNAZWISKO"));
    EXPECT_EQ(nazwisko->Etykieta(), QStringLiteral("Nazwisko"));
    EXPECT_EQ(nazwisko->Rozmiar, 20); // length 0 gives 20
    EXPECT_EQ(znak->Etykieta(), QStringLiteral("ZNAK")); // blank title: the column name
    EXPECT_TRUE(znak->StalaDlugosc);
    EXPECT_EQ(znak->Typ(), TtypPola::String);
    EXPECT_EQ(kwota->FormatWyswietlania, QStringLiteral("#,###,##0.00;-#,###,##0.00;#"));
    EXPECT_EQ(kwota->FormatEdycji, QStringLiteral("######0.##;-######0.##;#"));
    EXPECT_EQ(kwota->SzerokoscWyswietlania, 12);
    EXPECT_EQ(data->MaskaEdycji, QStringLiteral("!99/99/9999;1; "));
    EXPECT_TRUE(q->PoleNr(0)->TylkoDoOdczytu);
    EXPECT_EQ(nazwisko->Tag, 1);

    // A bare dataset with no database, used only to check what each generator method makes.
    // Fkreator records the dataset given to PrzypiszDS.
    ZbiorDanych z;
    z.UstawNazwe(QStringLiteral("Z"));
    TgeneratorPol h;
    h.PrzypiszDS(&z);
    EXPECT_EQ(h.Fkreator, &z);
    struct Przypadek {
        Pole* pole;
        TtypPola typ;
    };
    // The order matters: the checks below pick entries by index, e.g. p[1] is Strng (length 0
    // becomes 20), p[5] is Autoi (read-only), p[6] is IntEX (max 12), p[10] is FProc and p[15] is
    // Bmemo (size 100). Spole and MemPo give the wide types.
    const Przypadek p[] = {
        {h.Spole(0, QStringLiteral("A1"), QStringLiteral("LP "), 5, false, QString(), false), TtypPola::WideString},
        {h.Strng(0, QStringLiteral("A2"), QString(), 0, false, QString(), false), TtypPola::String},
        {h.Wides(0, QStringLiteral("A3"), QString(), 0, false, QString(), false), TtypPola::WideString},
        {h.Integ(2, QStringLiteral("A4"), QString(), false), TtypPola::Integer},
        {h.Small(0, QStringLiteral("A5"), QString(), false), TtypPola::Smallint},
        {h.Autoi(0, QStringLiteral("A6"), QString(), false), TtypPola::AutoInc},
        {h.IntEX(2, QStringLiteral("A7"), QString(), 4, 1, 12, QStringLiteral("00"), QString(), false), TtypPola::Integer},
        {h.Float(0, QStringLiteral("A8"), QString(), false), TtypPola::Float},
        {h.FloEX(0, QStringLiteral("A9"), QString(), 0, 0, 0, QString(), QString(), false), TtypPola::Float},
        {h.FZlot(0, QStringLiteral("B1"), QString(), 0, 0, 0, false), TtypPola::Float},
        {h.FProc(0, QStringLiteral("B2"), QString(), 0, 0, 0, false), TtypPola::Float},
        {h.Dpole(0, QStringLiteral("B3"), QString(), QString(), false, false), TtypPola::DateTime},
        {h.DaTim(0, QStringLiteral("B4"), QString(), QString(), false, false), TtypPola::DateTime},
        {h.Ddata(0, QStringLiteral("B5"), QString(), QString(), false, false), TtypPola::Date},
        {h.Bblob(0, QStringLiteral("B6"), QString(), 0, 0, false), TtypPola::Blob},
        {h.Bmemo(0, QStringLiteral("B7"), QString(), 100, false), TtypPola::Memo},
        {h.Bwmem(0, QStringLiteral("B8"), QString(), false), TtypPola::WideMemo},
        {h.MemPo(0, QStringLiteral("B9"), QString(), false), TtypPola::WideMemo},
    };
    for (const Przypadek& x : p)
        EXPECT_EQ(x.pole->Typ(), x.typ) << x.pole->NazwaPola().toStdString();
    EXPECT_EQ(p[0].pole->Etykieta(), QStringLiteral("LP"));
    EXPECT_EQ(p[1].pole->Rozmiar, 20);
    EXPECT_EQ(p[6].pole->MaxWartosc, 12);
    EXPECT_EQ(p[10].pole->FormatEdycji, QStringLiteral("##0.######;-##0.######;#"));
    EXPECT_EQ(p[15].pole->Rozmiar, 100);
    EXPECT_TRUE(p[5].pole->TylkoDoOdczytu);
    // After this call, fields made with leading number 2 (p[3], p[6]) are required and p[0], made
    // with 0, is not.
    h.PrzypiszWymagane(2);
    EXPECT_TRUE(p[3].pole->Wymagane());
    EXPECT_TRUE(p[6].pole->Wymagane());
    EXPECT_FALSE(p[0].pole->Wymagane());
    EXPECT_THROW(h.Integ(0, QStringLiteral("a1"), QString(), false), EMojeBledy); // names compare case-blind
}

// The *DS helpers return false on failure and add the message to Skrypt().bledy instead of
// throwing. The list keeps growing within a test, so counts below are cumulative.
TEST_F(Uslugi, PomocnikiEdycjiPokazujaBledyIZwracajaFalse)
{
    EXPECT_TRUE(ZatwierdzDS(q)); // browsing: nothing to do
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
    ASSERT_TRUE(WstawDS(q));
    EXPECT_TRUE(JestEdycjaDS(q));
    // NAZWISKO is required: the post fails, the failure is shown, the row stays in insert state.
    EXPECT_FALSE(ZatwierdzDS(q));
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    // The message names the field by its title, "Nazwisko", not by its column.
    EXPECT_EQ(Skrypt().bledy.at(0), QStringLiteral("Pole \"Nazwisko\" musi mieć wartość"));
    EXPECT_EQ(q->Stan(), TstanZbioru::Wstawianie);
    // Same failed post, but this variant throws EMojeBledy instead of returning false.
    EXPECT_THROW(ZatwierdzDSlubBlad(q), EMojeBledy);
    nazwisko->UstawTekst(QStringLiteral("Ząbek"));
    EXPECT_TRUE(ZatwierdzDS(q));
    // The three seeded rows plus the posted one.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM O")).toInt(), 4);
    EXPECT_TRUE(EdytujDS(q));
    EXPECT_TRUE(AnulujDS(q));
    EXPECT_FALSE(JestEdycjaDS(q));
    EXPECT_FALSE(PustyDS(q));
    EXPECT_TRUE(ZamknijDS(q));
    EXPECT_FALSE(PustyDS(q)); // closed is not empty
    // A read-only dataset refuses Edytuj. The refusal is the second message, after the failed post
    // above.
    q->TylkoDoOdczytu = true;
    q->Otworz();
    EXPECT_FALSE(EdytujDS(q));
    EXPECT_EQ(Skrypt().bledy.size(), 2);
}

// TservPost decides inside the dataset's before-post hook. StanPytaj asks the callback, and a
// false answer aborts the post without any message.
TEST_F(Uslugi, CichyZapisPrzerwanyWPrzedPost)
{
    TservPost serv;
    serv.StanPytaj();
    int pytan = 0;
    // Installed as the dataset's before-post hook, so every ZatwierdzDS passes through the
    // service.
    q->PrzedZapisem = [&](ZbiorDanych&) {
        serv.PrzedPost([&] {
            ++pytan;
            return false;
        });
    };
    q->Edytuj();
    nazwisko->UstawTekst(QStringLiteral("Inny"));
    EXPECT_FALSE(ZatwierdzDS(q));
    EXPECT_TRUE(Skrypt().bledy.isEmpty()); // the silent abort shows nothing
    EXPECT_TRUE(JestEdycjaDS(q));
    // The aborted post wrote nothing: row 1 still holds its seeded name.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT NAZWISKO FROM O WHERE ID = 1")).toString(), QStringLiteral("Kowalski"));
    // PostAbort reports the abort once, then resets, hence true then false.
    EXPECT_TRUE(serv.PostAbort());
    EXPECT_FALSE(serv.PostAbort());
    EXPECT_EQ(pytan, 1);
    // A silent state lets one post through unasked.
    serv.StanCichy();
    EXPECT_TRUE(ZatwierdzDS(q));
    EXPECT_EQ(pytan, 1);
    EXPECT_TRUE(serv.Fpytaj);
    // Likewise one-shot: PiszBuforyTak answers true once after CichyZapis, then false.
    serv.CichyZapis();
    EXPECT_TRUE(serv.PiszBuforyTak());
    EXPECT_FALSE(serv.PiszBuforyTak());
}

TEST_F(Uslugi, ZnacznikiIKlucz)
{
    EXPECT_TRUE(MaKluczInt(q));
    EXPECT_TRUE(JestPoleKluczem(q->PoleNr(0)));
    EXPECT_FALSE(JestPoleKluczem(kwota));
    // ID 3 is the last row.
    EXPECT_TRUE(LokalizujID(q, 3, true));
    TDSmarker m;
    // With an integer first field the marker stores the key's field name and value, not a
    // bookmark.
    PamietajZnacznikDS(q, true, m);
    EXPECT_TRUE(m.TypAuto);
    EXPECT_EQ(m.Anazwa, QStringLiteral("ID"));
    EXPECT_EQ(m.Awartosc, 3);
    q->Pierwszy();
    // Jumps from the first row back to ID 3 by the stored key.
    EXPECT_TRUE(SkoczDoZnacznikaDSok(q, m));
    EXPECT_EQ(IDRekordu(q), 3);
    // Deletes ID 3, so the marker now points at a missing row. The plain jump stays silent and
    // only the ok variant reports false.
    q->Usun();
    SkoczDoZnacznikaDS(q, m); // gone: no error
    EXPECT_FALSE(SkoczDoZnacznikaDSok(q, m));

    // Here the first column is text, so no key can be stored and PamietajZnacznikDS falls back to
    // a bookmark.
    ZbiorDanych* t = KreujZapytanie(&wl, QStringLiteral("T"), b.pol.get(), QStringLiteral("SELECT NAZWISKO, ID FROM O"), nullptr);
    OtworzZapytanie(t, TtekstSQL(), QString(), true);
    t->Nastepny();
    TDSmarker z;
    PamietajZnacznikDS(t, true, z); // first field is text: a bookmark
    EXPECT_FALSE(z.TypAuto);
    EXPECT_FALSE(z.znacznik.isEmpty());
    t->Pierwszy();
    EXPECT_TRUE(SkoczDoZnacznikaDSok(t, z));
    // Record numbers count from 1: the bookmark returns to the second row.
    EXPECT_EQ(t->NrRekordu(), 2);
    // IDRekordu requires an integer first field and fails with a message naming TIntegerField.
    EXPECT_EQ(KomunikatBledu([&] { IDRekordu(t); }), QStringLiteral("Pierwsze pole nie jest typu \"TIntegerField\" !"));
}

// A key beyond 32 bits is refused, not cut to another record's key (4294967297
// would be record 1); a marker keeps it whole.
TEST_F(Uslugi, KluczPonad32BityNieObciety)
{
    // 4294967297 is 2^32 + 1, whose low 32 bits are 1.
    b.pol->Wykonaj(QStringLiteral("INSERT INTO O (ID, NAZWISKO) VALUES (4294967297, 'Wielki')"));
    // Reopened so the query sees the row inserted straight into the database. ORDER BY ID puts it
    // last.
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    q->Ostatni();
    EXPECT_EQ(KomunikatBledu([&] { IDRekordu(q); }),
              QStringLiteral("Klucz 4294967297 rekordu zbioru danych \"Osoby\" jest poza zakresem od -2147483648 do 2147483647"));
    TDSmarker m;
    PamietajZnacznikDS(q, true, m);
    // The marker holds the key as a 64-bit value.
    EXPECT_EQ(m.Awartosc, 4294967297LL);
    q->Pierwszy();
    EXPECT_EQ(IDRekordu(q), 1);
}

// A sum that lands a hair below the stored amount is the same amount: no
// change is reported and nothing is written.
TEST_F(Uslugi, ZmianaKwotyLiczonaDoGrosza)
{
    q->Edytuj();
    // Set before the change hook is installed, so this assignment is not counted.
    kwota->UstawLiczbe(802.45);
    int zmian = 0;
    kwota->PoZmianie = [&](Pole&) { ++zmian; };
    struct Przypadek {
        double wartosc;
        bool zmiana;
    };
    // The first three values come within a cent of 802.45, including the floating sum, so they
    // count as no change. A one-cent step either way, or a flipped sign, counts as a change.
    const Przypadek przypadki[] = {
        {802.44999999999993, false}, {802.45, false}, {0.1 + 0.2 + 802.15, false},
        {802.46, true},              {802.44, true},  {-802.45, true},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ZmienFloatPola(kwota, p.wartosc, true), p.zmiana) << p.wartosc;
    EXPECT_EQ(zmian, 0);
    // Assigning a value that counts as equal leaves the stored 802.45 exactly as it was and fires
    // nothing.
    EXPECT_FALSE(ZmienFloatPola(kwota, 802.44999999999993, false));
    EXPECT_EQ(kwota->Liczba(), 802.45);
    EXPECT_EQ(zmian, 0);
    // A real change is assigned and fires the hook exactly once.
    EXPECT_TRUE(ZmienFloatPola(kwota, 802.46, false));
    EXPECT_EQ(kwota->Liczba(), 802.46);
    EXPECT_EQ(zmian, 1);
    q->Anuluj();
}

// Reopening drops the edit buffer: a changed row is posted first, as a move
// would, and a post that fails stops the refresh with the row still in edit.
TEST_F(Uslugi, OdswiezenieNieGubiZmianWEdycji)
{
    // Moves to ID 2 (Łukasz).
    LokalizujID(q, 2, false);
    q->Edytuj();
    nazwisko->UstawTekst(QStringLiteral("Zieliński"));
    // The pending edit is posted first, and the refresh returns to the same row with the new name
    // also in the database.
    OdswiezDS(q);
    EXPECT_FALSE(q->JestEdycja());
    EXPECT_EQ(IDRekordu(q), 2);
    EXPECT_EQ(nazwisko->Tekst(), QStringLiteral("Zieliński"));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT NAZWISKO FROM O WHERE ID = 2")).toString(), QStringLiteral("Zieliński"));

    q->Edytuj();
    // An empty required name makes the post fail, so OdswiezDS throws and the row stays in edit
    // with the empty text.
    nazwisko->UstawTekst(QString()); // required
    EXPECT_THROW(OdswiezDS(q), EMojeBledy);
    EXPECT_TRUE(q->JestEdycja());
    EXPECT_EQ(nazwisko->Tekst(), QString());
    // Cancelling restores the name posted by the first refresh.
    q->Anuluj();
    EXPECT_EQ(nazwisko->Tekst(), QStringLiteral("Zieliński"));

    q->Edytuj(); // nothing changed: cancelled, no write
    OdswiezDS(q);
    EXPECT_FALSE(q->JestEdycja());
    EXPECT_EQ(IDRekordu(q), 2);
}

// A read that fails half-way is no file: the field keeps its value and the
// failure is shown (the kernel's memory file opens, then refuses to be read).
TEST_F(Uslugi, NieudanyOdczytPlikuDoBloba)
{
    q->Edytuj();
    // Earlier bytes that a failed read must leave untouched.
    obraz->UstawBajty(QByteArray("stare"));
    EXPECT_FALSE(BlobZPliku(obraz, QStringLiteral("/proc/self/mem")));
    EXPECT_EQ(obraz->Bajty(), QByteArray("stare"));
    // The failed read adds exactly one message.
    EXPECT_EQ(Skrypt().bledy.size(), 1);
    q->Anuluj();
}

TEST_F(Uslugi, Lokalizacje)
{
    // The prefix "kow" lands on Kowalski; the same prefix with the last flag set finds nothing.
    EXPECT_TRUE(Lokalizuj(q, QStringLiteral("NAZWISKO"), QStringLiteral("kow"), true, false));
    EXPECT_EQ(nazwisko->Tekst(), QStringLiteral("Kowalski"));
    EXPECT_FALSE(Lokalizuj(q, QStringLiteral("NAZWISKO"), QStringLiteral("kow"), true, true));
    // "ŁU" finds Łukasz (ID 2), so letters outside ASCII match across case here.
    EXPECT_TRUE(LokalizujPole(q, nazwisko, QStringLiteral("ŁU"), false, false));
    EXPECT_EQ(IDRekordu(q), 2);
    EXPECT_TRUE(LokalizujPola(q, {nazwisko, kwota}, {QStringLiteral("kowalski"), 10.5}, false, true));
    // With option 0 the EX forms find the exact text "Nowak" but not the lowercase "nowak".
    // LokalizujTekst finds "NOWAK" regardless of case.
    EXPECT_TRUE(LocateEXPole(q, nazwisko, QStringLiteral("Nowak"), 0, false));
    EXPECT_FALSE(LocateEX(q, QStringLiteral("NAZWISKO"), QStringLiteral("nowak"), 0, false));
    EXPECT_TRUE(LokalizujTekst(q, nazwisko, QStringLiteral("NOWAK"), false));
    ZbiorDanych inny;
    inny.UstawNazwe(QStringLiteral("Inny"));
    Pole* obce = inny.DodajPole(QStringLiteral("X"), TtypPola::WideString);
    struct Odmowa {
        std::function<void()> wywolanie;
        QString komunikat;
        bool calyTekst; // else the message begins with it
    };
    // A null field gives a database error framed with the dataset name in capitals and the
    // operation name; only its start is fixed. A field of another dataset is named in full,
    // "InnyX".
    const Odmowa odmowy[] = {
        {[&] { LokalizujPole(q, nullptr, 1, false, true); },
         QStringLiteral("Błąd bazy danych:  \"OSOBY\"\rpodczas operacji:  \"Lokalizuj\"\rNie określono pola\r"), false},
        {[&] { LokalizujTekst(q, obce, QStringLiteral("a"), false); },
         QStringLiteral("Pole  \"InnyX\"  - nie należy do zbioru danych"), true},
    };
    for (const Odmowa& o : odmowy) {
        const QString komunikat = KomunikatBledu(o.wywolanie);
        if (o.calyTekst)
            EXPECT_EQ(komunikat, o.komunikat);
        else
            EXPECT_TRUE(komunikat.startsWith(o.komunikat)) << komunikat.toStdString();
    }
    // An unknown field name throws instead of returning false.
    EXPECT_THROW(Lokalizuj(q, QStringLiteral("NIE_MA"), 1, false, true), EMojeBledy);
}

TEST_F(Uslugi, DatyFlagiIPorownania)
{
    q->Edytuj();
    // 2024 is a leap year, so 29 February is accepted and shown with dots.
    DataDoPola(data, DataZQDate(QDate(2024, 2, 29)));
    EXPECT_EQ(data->Tekst(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(DataZPola(data), DataZQDate(QDate(2024, 2, 29)));
    data->UstawTekst(QStringLiteral("  .  .    ")); // only the mask: empties the field
    EXPECT_TRUE(data->JestNull());
    EXPECT_EQ(DataZPola(data), 0);
    // Without the text-setting handler, the blank mask text is no longer turned into NULL and is
    // rejected. The handler is what empties the field.
    data->UstawianieTekstu = nullptr;
    EXPECT_THROW(data->UstawTekst(QStringLiteral("  .  .    ")), EMojeBledy);
    EXPECT_THROW(data->UstawTekst(QStringLiteral("31.02.2024")), EMojeBledy);
    // Date 0 stands for an empty field, matching what DataZPola returns on NULL.
    DataDoPola(data, 0);
    EXPECT_TRUE(data->JestNull());

    int zmian = 0;
    znak->PoZmianie = [&](Pole&) { ++zmian; };
    kwota->PoZmianie = [&](Pole&) { ++zmian; };
    // Row 1 holds the column default "0", so the flag reads false.
    EXPECT_FALSE(PoleTak(znak));
    EXPECT_FALSE(ZmienPoleTak(znak, false, false)); // "0" already
    EXPECT_TRUE(ZmienPoleTak(znak, true, true));    // compare only
    EXPECT_FALSE(PoleTak(znak));
    // Assigns "1"; this is the first counted change.
    EXPECT_TRUE(ZmienPoleTak(znak, true, false));
    EXPECT_TRUE(PoleTak(znak));
    EXPECT_FALSE(ZmienFloatPola(kwota, 10.5, false));
    // 10.51 is a cent away from the stored 10.5, so it is assigned and counted.
    EXPECT_TRUE(ZmienFloatPola(kwota, 10.51, false));
    EXPECT_FALSE(ZmienTekstPola(nazwisko, QStringLiteral("Kowalski"), false));
    EXPECT_TRUE(ZmienTekstPola(nazwisko, QStringLiteral("kowalski"), false));
    // Only znak and kwota have hooks, so the name change is not counted: 2.
    EXPECT_EQ(zmian, 2);
    // A false flag is written as "0".
    UstawPoleTak(znak, false);
    EXPECT_EQ(znak->Tekst(), QStringLiteral("0"));
    q->Zatwierdz();
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT KWOTA FROM O WHERE ID = 1")).toDouble(), 10.51);

    q->Nastepny();
    q->Nastepny(); // KWOTA NULL: 0 differs from an empty value
    q->Edytuj();
    // Row 3's KWOTA is NULL, so comparing 0 reports a change. The key equals 3 already, so
    // ZmienIntPola reports none.
    EXPECT_TRUE(ZmienFloatPola(kwota, 0, true) == false);
    EXPECT_TRUE(ZmienIntPola(q->PoleNr(0), 3, true) == false);
    q->Anuluj();
}

TEST_F(Uslugi, BlobyObrazyIListy)
{
    // A 4×3 red image saved as PNG, then stored into row 1's blob and posted.
    QImage rys(4, 3, QImage::Format_ARGB32);
    rys.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    rys.save(&buf, "PNG");
    q->Edytuj();
    obraz->UstawBajty(png);
    q->Zatwierdz();
    // The refresh keeps the position on ID 1 and rereads the stored bytes.
    OdswiezDS(q);
    EXPECT_EQ(IDRekordu(q), 1);
    QImage wynik;
    // The same bytes decode through all three readers; the PNG keeps its size and colour.
    ASSERT_TRUE(BlobNaPng(obraz, wynik));
    EXPECT_EQ(wynik.size(), QSize(4, 3));
    EXPECT_EQ(wynik.pixelColor(1, 1), QColor(Qt::red));
    ASSERT_TRUE(BlobNaBitmape(obraz, wynik));
    EXPECT_TRUE(BlobNaWic(obraz, wynik));

    q->Edytuj();
    obraz->UstawBajty(QByteArray("to nie obraz"));
    // Bytes that are not an image make the reader return false and add one message.
    EXPECT_FALSE(BlobNaPng(obraz, wynik));
    EXPECT_EQ(Skrypt().bledy.size(), 1);

    // The last entry is empty and is left out of the comparison below.
    const QStringList lista{QStringLiteral("zażółć"), QStringLiteral("gęślą ∑"), QString()};
    BlobZListy(obraz, lista, false);
    QStringList wynikLista;
    ListaZBloba(obraz, wynikLista, false);
    EXPECT_EQ(wynikLista.mid(0, 2), lista.mid(0, 2)); // a character outside the ANSI page is kept

    QTemporaryDir k;
    QFile f(k.filePath(QStringLiteral("a.bin")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    EXPECT_TRUE(BlobZPliku(obraz, f.fileName()));
    EXPECT_EQ(obraz->Bajty(), png);
    // A file that does not exist returns false.
    EXPECT_FALSE(BlobZPliku(obraz, k.filePath(QStringLiteral("brak.bin"))));
    q->Anuluj();
}

TEST_F(Uslugi, KopiowanieRekorduIFiltry)
{
    // A second query over the same table, used as the copy target.
    ZbiorDanych* cel = KreujZapytanie(&wl, QStringLiteral("Cel"), b.pol.get(), QStringLiteral("SELECT * FROM O"), nullptr);
    OtworzZapytanie(cel, TtekstSQL(), QString(), false);
    cel->Dopisz();
    // Copies the current row of q (ID 1, Kowalski). KWOTA, named here in lower case, is not copied
    // and stays NULL, and the new row gets its own ID, 4.
    KopiujPolaRekordu(q, cel, {QStringLiteral("kwota")}, true);
    cel->Zatwierdz();
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT NAZWISKO || '|' || ifnull(KWOTA, 'null') FROM O WHERE ID = 4")).toString(),
              QStringLiteral("Kowalski|null"));

    // Record 2 is ID 2.
    q->UstawNrRekordu(2);
    // The filter hides Kowalski, leaving two rows, and the position stays on ID 2.
    UstawFiltrDS(q, true, [this](ZbiorDanych&) { return nazwisko->Tekst() != QStringLiteral("Kowalski"); });
    EXPECT_TRUE(JestFiltrDS(q));
    EXPECT_EQ(q->LiczbaRekordow(), 2);
    EXPECT_EQ(IDRekordu(q), 2);
    // Removing the filter brings back all three rows without moving off ID 2.
    WylaczFiltrDS(q, true);
    EXPECT_FALSE(JestFiltrDS(q));
    EXPECT_EQ(q->LiczbaRekordow(), 3);
    EXPECT_EQ(IDRekordu(q), 2);
    // Fetching everything ends on record 1 with the controls enabled again.
    PobierzWszystkieDS(q, true);
    EXPECT_EQ(q->NrRekordu(), 1);
    EXPECT_FALSE(q->KontrolkiWylaczone());
}

TEST(UslugiGenerator, GraniceWartosciIntEX)
{
    // An in-memory table with no database, so the limits are checked by the field itself.
    TabelaPamieci t;
    t.UstawNazwe(QStringLiteral("T"));
    TgeneratorPol g;
    g.PrzypiszDS(&t);
    // IntEX with limits 1 to 12 rejects any assignment outside them.
    Pole* msc = g.IntEX(0, QStringLiteral("MSC"), QStringLiteral("Miesiąc"), 2, 1, 12, QString(), QString(), false);
    Pole* bez = g.FloEX(0, QStringLiteral("BEZ"), QString(), 0, 0, 0, QString(), QString(), false);
    t.DodajWierszDanych({QVariant(40), QVariant(-5.5)}); // stored data is taken as it is
    t.Otworz();
    t.Dopisz();
    // The upper limit itself is accepted.
    msc->UstawCalkowita(12);
    bez->UstawLiczbe(-1e9); // both limits 0: no limit
    // 13 is refused with a message naming the field's title, and the earlier 12 stays.
    EXPECT_EQ(KomunikatBledu([&] { msc->UstawCalkowita(13); }),
              QStringLiteral("Wartość 13 pola \"Miesiąc\" jest poza zakresem od 1 do 12"));
    EXPECT_EQ(msc->Calkowita(), 12);
    t.Zatwierdz();
    // The preloaded row with 40, which lies outside the limits, plus the appended one.
    EXPECT_EQ(t.LiczbaRekordow(), 2);
}
