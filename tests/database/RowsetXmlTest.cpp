// Datasets in the ADO XML rowset format: a round trip keeps every value
// (NULLs, Polish letters, CR LF, blobs, floats, dates), and a file that does
// not fit the table, or that carries a DTD, is refused before anything changes.
#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"
#include "database/Schematy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "database/dostep/RowsetXml.h"
#include "database/dostep/TabelaPamieci.h"
#include "framework/core/Bledy.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cfloat>

namespace {

// One column of the test table: its name, its field type and its declared size, which is nonzero
// only for the two string columns (40 and 5).
struct KolumnaTestu {
    const char* nazwa;
    TtypPola typ;
    int rozmiar;
};

// Eleven columns, one per field type the rowset format has to carry. The order matters: the values
// in Wiersze follow it, the count is checked against the file's schema, and the missing-column
// test relies on SYMBOL coming right after ID and NAZWA.
const KolumnaTestu Kolumny[] = {
    {"ID", TtypPola::AutoInc, 0},     {"NAZWA", TtypPola::WideString, 40}, {"SYMBOL", TtypPola::String, 5},
    {"OPIS", TtypPola::WideMemo, 0},  {"KWOTA", TtypPola::Float, 0},       {"ILE", TtypPola::Integer, 0},
    {"DUZA", TtypPola::Largeint, 0},  {"DNI", TtypPola::Smallint, 0},      {"DATA", TtypPola::DateTime, 0},
    {"DZIEN", TtypPola::Date, 0},     {"DANE", TtypPola::Blob, 0},
};

// Declares the columns in Kolumny order with their sizes. The round trip later expects the file's
// schema to give back exactly these types and sizes.
void Pola(TabelaPamieci& t)
{
    for (const KolumnaTestu& k : Kolumny) {
        Pole* p = t.DodajPole(QString::fromLatin1(k.nazwa), k.typ);
        p->Rozmiar = k.rozmiar;
    }
}

// Six rows whose values are listed in Kolumny order. The first row carries every byte value 0 to
// 255 as its blob, so the hex encoding must handle them all.
std::vector<ZbiorDanych::Wiersz> Wiersze()
{
    QByteArray bajty;
    for (int i = 0; i < 256; ++i)
        bajty.append(static_cast<char>(i));
    // 2026-03-15 is day 46096 of the serial date (1899-12-30 is 0); 14:30 is 0.6041666...
    const double data = 46096.0 + (14.0 * 60 + 30) / (24.0 * 60);
    using W = ZbiorDanych::Wiersz;
    // DUZA's 9007199254740993 is one more than 2^53, which a double cannot hold exactly, so the
    // value must not pass through floating point on the way. Row 4 holds the int maximum, DBL_MIN
    // and a two-byte zero blob; row 3 holds the smallint minimum -32768.
    return {
        W{qlonglong(1), QString("Zażółć gęślą jaźń"), QString("ABC"),
          QString("Pierwsza linia\r\nDruga linia\r\n\tz tabulatorem & <znakami> \"cudzysłów\" 'apostrof'"), 0.1,
          qlonglong(-7), qlonglong(9007199254740993LL), qlonglong(31), data, 46096.0, bajty},
        // NULL everywhere but the key; an empty text is not NULL.
        W{qlonglong(2), QString(""), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
          QVariant(), QVariant(), QVariant()},
        W{qlonglong(3), QString("ŁÓDŹ Śródmieście"), QString("x"), QString("\n"), -12345.67, qlonglong(0),
          qlonglong(-1), qlonglong(-32768), 2.0, 1.0, QByteArray()},
        W{qlonglong(4), QString("liczby"), QVariant(), QString(" "), DBL_MIN, qlonglong(2147483647),
          qlonglong(0), qlonglong(0), 45292.0, 45292.0, QByteArray("\0\0", 2)},
        W{qlonglong(5), QString("duże"), QVariant(), QVariant(), 1234567.891, qlonglong(1), qlonglong(1),
          qlonglong(1), QVariant(), QVariant(), QVariant()},
        W{qlonglong(6), QString("ujemne zero i małe"), QVariant(), QVariant(), 1e-300, qlonglong(1), qlonglong(1),
          qlonglong(1), QVariant(), QVariant(), QVariant()},
    };
}

// Builds the full reference table, open and holding all six rows. The tests use it both as a
// source and as the expected state after a read that was refused.
void Wypelnij(TabelaPamieci& t)
{
    Pola(t);
    for (const auto& w : Wiersze())
        t.DodajWierszDanych(w);
    t.Otworz();
}

// Compares the two tables row by row and column by column. Validity is compared first, so a NULL
// on one side never matches a value on the other. The ASSERTs leave only this helper, not the
// calling test.
void PorownajTabele(TabelaPamieci& a, TabelaPamieci& b)
{
    ASSERT_EQ(a.LiczbaRekordow(), b.LiczbaRekordow());
    for (int r = 0; r < a.LiczbaRekordow(); ++r)
        for (const KolumnaTestu& k : Kolumny) {
            const Pole* pa = a.PoleONazwie(QString::fromLatin1(k.nazwa));
            const Pole* pb = b.PoleONazwie(QString::fromLatin1(k.nazwa));
            const QVariant va = a.WartoscWiersza(r, pa);
            const QVariant vb = b.WartoscWiersza(r, pb);
            SCOPED_TRACE(std::string(k.nazwa) + " wiersz " + std::to_string(r + 1));
            ASSERT_EQ(va.isValid(), vb.isValid());
            if (!va.isValid())
                continue;
            // Floats and dates must match bit for bit, so a text form that drops digits of 0.1,
            // 1e-300 or DBL_MIN fails here.
            if (k.typ == TtypPola::Float || JestTypemDaty(k.typ))
                EXPECT_EQ(va.toDouble(), vb.toDouble()); // exactly, not nearly
            else if (k.typ == TtypPola::Blob)
                EXPECT_EQ(va.toByteArray(), vb.toByteArray());
            else if (JestTypemCalkowitym(k.typ))
                EXPECT_EQ(va.toLongLong(), vb.toLongLong());
            else
                EXPECT_EQ(va.toString(), vb.toString());
        }
}

// Each test gets its own temporary folder, removed with the fixture.
class RowsetXmlTest : public ::testing::Test {
protected:
    QTemporaryDir katalog;
    QString Plik(const char* n = "Zbior.XML") const { return katalog.filePath(QString::fromLatin1(n)); }
};

TEST_F(RowsetXmlTest, ZapisIOdczytZachowujaKazdaWartosc)
{
    TabelaPamieci zrodlo;
    Wypelnij(zrodlo);
    ZapiszRowsetXml(zrodlo, Plik());

    // Into a table without fields: the fields come from the file's schema.
    TabelaPamieci nowa;
    // The table has no fields yet, so its field count, types and sizes must all be rebuilt from
    // the file's schema.
    WczytajRowsetXml(nowa, Plik());
    ASSERT_EQ(nowa.LiczbaPol(), static_cast<int>(std::size(Kolumny)));
    for (const KolumnaTestu& k : Kolumny) {
        const Pole* p = nowa.PoleONazwie(QString::fromLatin1(k.nazwa));
        EXPECT_EQ(p->Typ(), k.typ) << k.nazwa;
        EXPECT_EQ(p->Rozmiar, k.rozmiar) << k.nazwa;
    }
    // The read leaves this table closed, so the test opens it before comparing.
    nowa.Otworz();
    PorownajTabele(zrodlo, nowa);

    // Into a declared, open table holding other rows: they are replaced.
    TabelaPamieci zadeklarowana;
    Pola(zadeklarowana);
    // The one row this open table held beforehand must be gone once the file has been read.
    zadeklarowana.DodajWierszDanych({qlonglong(99), QString("stary")});
    zadeklarowana.Otworz();
    WczytajRowsetXml(zadeklarowana, Plik());
    EXPECT_TRUE(zadeklarowana.Aktywny());
    PorownajTabele(zrodlo, zadeklarowana);
}

TEST_F(RowsetXmlTest, PostacPlikuRowset)
{
    TabelaPamieci t;
    Wypelnij(t);
    // Works on the bytes the writer produces, without touching any file on disk.
    const QString xml = QString::fromUtf8(RowsetXml(t));
    for (const char* s : {"xmlns:s=\"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882\"",
                          "xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\"",
                          "xmlns:rs=\"urn:schemas-microsoft-com:rowset\"", "xmlns:z=\"#RowsetSchema\"",
                          "<s:Schema id=\"RowsetSchema\">", "<s:AttributeType name=\"NAZWA\"",
                          "dt:type=\"string\" dt:maxLength=\"40\"", "dt:type=\"string\" rs:dbtype=\"str\" dt:maxLength=\"5\"",
                          "dt:type=\"float\"", "dt:type=\"dateTime\"", "dt:type=\"bin.hex\"", "<rs:data>",
                          "DATA=\"2026-03-15T14:30:00\"", "DZIEN=\"2026-03-15\"", "KWOTA=\"0.1\"", "KWOTA=\"-12345.67\"",
                          "NAZWA=\"Zażółć gęślą jaźń\"", "DANE=\"0000\""})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(s))) << s;
    // Line breaks inside a value are character references, so a reader keeps them.
    EXPECT_TRUE(xml.contains("Pierwsza linia&#13;&#10;Druga linia")) << xml.toStdString();
    // The second row has only its key and the empty name: NULL is a missing attribute.
    EXPECT_TRUE(xml.contains("<z:row ID=\"2\" NAZWA=\"\"/>")) << xml.toStdString();
}

TEST_F(RowsetXmlTest, BrakujacaKolumnaOdrzuconaZanimCokolwiekSieZmieni)
{
    TabelaPamieci zrodlo;
    zrodlo.DodajPole("ID", TtypPola::AutoInc);
    zrodlo.DodajPole("NAZWA", TtypPola::WideString)->Rozmiar = 40;
    zrodlo.DodajWierszDanych({qlonglong(1), QString("z pliku")});
    zrodlo.Otworz();
    ZapiszRowsetXml(zrodlo, Plik());

    TabelaPamieci cel;
    Pola(cel);
    for (const auto& w : Wiersze())
        cel.DodajWierszDanych(w);
    cel.Otworz();
    // The first of the table's fields that the file lacks.
    const QString brak = KomunikatBledu([&] { WczytajRowsetXml(cel, Plik()); });
    // The file holds only ID and NAZWA. Walking the table's fields in order, SYMBOL is the first
    // one the file lacks, so it is the column the message names.
    EXPECT_TRUE(brak.contains("brak kolumny \"SYMBOL\"")) << brak.toStdString();
    TabelaPamieci wzor;
    Wypelnij(wzor);
    // The six rows cel already held are still there, unchanged.
    PorownajTabele(wzor, cel);
}

TEST_F(RowsetXmlTest, PlikBledneOdrzucane)
{
    TabelaPamieci wzor;
    Wypelnij(wzor);
    // The valid file that each damaged variant below is derived from by replacing one piece of
    // text.
    const QByteArray dobry = RowsetXml(wzor);

    // Declares an external entity that points at a file outside the data. The reader must refuse
    // the DTD itself, before any entity is resolved.
    const QByteArray dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE xml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n";
    QByteArray zDtd = dobry;
    // Assumes RowsetXml starts with exactly this declaration; the ASSERT_NE below confirms that at
    // least one of the two replacements took effect.
    zDtd.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", dtd);
    zDtd.replace("NAZWA=\"Zażółć gęślą jaźń\"", "NAZWA=\"&x;\"");
    ASSERT_NE(zDtd, dobry);

    QByteArray zlaLiczba = dobry;
    zlaLiczba.replace("KWOTA=\"0.1\"", "KWOTA=\"0,1\"");
    QByteArray zlaData = dobry;
    zlaData.replace("DZIEN=\"2026-03-15\"", "DZIEN=\"2026-02-30\"");
    QByteArray zlyHex = dobry;
    zlyHex.replace("DANE=\"0000\"", "DANE=\"00G\"");
    QByteArray zaDlugi = dobry;
    zaDlugi.replace("SYMBOL=\"ABC\"", "SYMBOL=\"ABCDEF\"");
    // Cutting the file at half its length leaves unclosed elements.
    const QByteArray urwany = dobry.left(dobry.size() / 2);

    const std::pair<const char*, QByteArray> zle[] = {
        {"DTD", zDtd},           {"liczba", zlaLiczba},      {"data", zlaData},
        {"hex", zlyHex},         {"długość", zaDlugi},       {"urwany", urwany},
        {"inny XML", QByteArray("<inny><a/></inny>")},
    };
    for (const auto& [opis, dane] : zle) {
        TabelaPamieci t;
        Wypelnij(t);
        // The overload that reads from bytes takes a file name to use in its messages. Every
        // variant must throw EMojeBledy and leave t equal to wzor, as the next line checks.
        EXPECT_THROW(WczytajRowsetXml(t, dane, "test.xml"), EMojeBledy) << opis;
        PorownajTabele(wzor, t);
    }
}

// A damaged file is refused in Polish, with the place of the damage.
TEST_F(RowsetXmlTest, BladBudowyXmlPoPolskuZMiejscem)
{
    TabelaPamieci wzor;
    Wypelnij(wzor);
    const QByteArray dobry = RowsetXml(wzor);
    QByteArray zleKodowanie = dobry;
    // The bytes FF FE cannot occur in UTF-8, so they clash with the encoding the file declares.
    zleKodowanie.replace("NAZWA=\"Zażółć gęślą jaźń\"", "NAZWA=\"Za\xff\xfe\"");
    ASSERT_NE(zleKodowanie, dobry);
    const std::pair<QByteArray, QString> zle[] = {
        {dobry.left(dobry.size() / 2), QStringLiteral("plik kończy się przedwcześnie")},
        {zleKodowanie, QStringLiteral("znaki niezgodne z kodowaniem zadeklarowanym w pliku")},
        {QByteArray("<xml>\n  <a></b></xml>"), QStringLiteral("wiersz 2, kolumna 9: znacznik zamykający nie pasuje")},
    };
    for (const auto& [bajty, oczekiwany] : zle) {
        TabelaPamieci t;
        const QByteArray& dane = bajty;
        const QString blad = KomunikatBledu([&] { WczytajRowsetXml(t, dane, "test.xml"); });
        EXPECT_TRUE(blad.contains(oczekiwany)) << blad.toStdString();
        EXPECT_TRUE(blad.contains(QRegularExpression(QStringLiteral("wiersz \\d+, kolumna \\d+: ")))) << blad.toStdString();
        // Checks that none of the English words from the XML parser's own messages leak into the
        // Polish text.
        EXPECT_FALSE(blad.contains(QRegularExpression(QStringLiteral("document|content|tag")))) << blad.toStdString();
    }
}

TEST_F(RowsetXmlTest, LiczbaPozaZakresemPolaINadmiernyPlikOdrzucone)
{
    TabelaPamieci wzor;
    Wypelnij(wzor);
    const QByteArray dobry = RowsetXml(wzor);
    ASSERT_TRUE(dobry.contains("ILE=\"2147483647\"")); // the largest 32-bit value reads back

    // Each case replaces text z with text na and gives the message expected after the fixed
    // prefix. Rows are counted from 1 in data order, so ID 4 is "wiersz 4".
    const struct {
        const char* z;
        const char* na;
        const char* komunikat;
    } zle[] = {
        {"ILE=\"2147483647\"", "ILE=\"2147483648\"",
         "wartość 2147483648 kolumny \"ILE\" w wierszu 4 jest poza zakresem od -2147483648 do 2147483647."},
        {"ILE=\"-7\"", "ILE=\"-2147483649\"",
         "wartość -2147483649 kolumny \"ILE\" w wierszu 1 jest poza zakresem od -2147483648 do 2147483647."},
        {"DNI=\"-32768\"", "DNI=\"-32769\"",
         "wartość -32769 kolumny \"DNI\" w wierszu 3 jest poza zakresem od -32768 do 32767."},
        {"DUZA=\"-1\"", "DUZA=\"-9223372036854775809\"",
         "niepoprawna wartość \"-9223372036854775809\" kolumny \"DUZA\" w wierszu 3."},
    };
    for (const auto& z : zle) {
        QByteArray dane = dobry;
        dane.replace(z.z, z.na);
        ASSERT_NE(dane, dobry) << z.z;
        TabelaPamieci t;
        Wypelnij(t);
        // A read that does not throw counts as a failure. A throw must carry exactly the prefix,
        // CR LF and the expected line.
        try {
            WczytajRowsetXml(t, dane, "test.xml");
            ADD_FAILURE() << z.na;
        } catch (const EMojeBledy& e) {
            EXPECT_EQ(e.Komunikat(), QStringLiteral("Nie można wczytać pliku \"test.xml\":\r\n") + QString::fromUtf8(z.komunikat));
        }
        PorownajTabele(wzor, t);
    }

    // A file beyond 512 MB is refused before it is read (a sparse file costs no disk).
    {
        QFile f(Plik());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dobry);
        // The file length becomes 536870913 bytes, one byte over the 512 MB limit. Only the first
        // part of the file holds real data.
        ASSERT_TRUE(f.resize(qint64(512) * 1024 * 1024 + 1));
    }
    TabelaPamieci t;
    Wypelnij(t);
    try {
        WczytajRowsetXml(t, Plik());
        ADD_FAILURE();
    } catch (const EMojeBledy& e) {
        // Only the end of the message is checked, since the prefix includes the temporary path.
        EXPECT_TRUE(e.Komunikat().endsWith("plik jest większy niż 512 MB.")) << e.what();
    }
    PorownajTabele(wzor, t);
}

TEST_F(RowsetXmlTest, ZapisNieudanyNieZostawiaPliku)
{
    TabelaPamieci t;
    Wypelnij(t);
    // The folder "brak" does not exist, so opening the target fails and the write must throw.
    EXPECT_THROW(ZapiszRowsetXml(t, katalog.filePath("brak/Zbior.XML")), EMojeBledy);
    // A character XML cannot hold refuses the write; the earlier file stays whole.
    ZapiszRowsetXml(t, Plik());
    QFile f(Plik());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray przed = f.readAll();
    f.close();
    TabelaPamieci zly;
    zly.DodajPole("NAZWA", TtypPola::WideString);
    // The control character 0x01 cannot appear in XML 1.0 text, so the writer must refuse this
    // row.
    zly.DodajWierszDanych({QString("a\x01b")});
    zly.Otworz();
    // The earlier file's bytes must be unchanged after the refused write, so the target cannot be
    // emptied before the whole output is known to be valid.
    EXPECT_THROW(ZapiszRowsetXml(zly, Plik()), EMojeBledy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), przed);
}

// Runs in the program folder fixture, which closes the databases and resets the test firm after
// each test.
class RowsetXmlBazy : public FolderProgramuTestowy {};

TEST_F(RowsetXmlBazy, TypySkladnikowIListaPlacPrzezPlik)
{
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    Polaczenie& t = *BazaTechnTestu();
    t.Wykonaj(TtekstSQL("DELETE FROM TBL_TYPYSKLADN")); // the seeded types aside
    // The second type has NULL in KODZUS and WPARAM but empty strings in DIAL1 and PROCES. After
    // the file, both kinds must keep their difference in validity.
    t.Wykonaj(TtekstSQL("INSERT INTO TBL_TYPYSKLADN (SYMBOL, ZNAK, NAZWA, KODZUS, METODA, WPARAM, LOGI1, DIAL1, PROCES) "
                        "VALUES ('PREM', '+', 'Premia uznaniowa', 0, 'W1', 12.5, '1', 'Procent;', 'płaca × 12,5 %'), "
                        "('POTR', '-', 'Potrącenie', NULL, 'K1', NULL, '0', '', '')"));

    // The table is saved as the dataset the module opens ("Skladnik.XML").
    ZbiorDanych typy;
    typy.UstawNazwe("SkladnTypy");
    typy.UstawBaze(&t);
    // The fields are declared from the table's schema before opening, so the saved schema carries
    // those types.
    DeklarujPola(typy, "TBL_TYPYSKLADN");
    typy.UstawSQL(TtekstSQL(" SELECT * FROM TBL_TYPYSKLADN"));
    typy.Otworz();
    const QString plik = Folder() + "Skladnik.XML";
    ZapiszRowsetXml(typy, plik);

    TabelaPamieci wczytane;
    TgeneratorPol g;
    g.PrzypiszDS(&wczytane);
    // The target's fields come from the table declaration through the generator, so the file must
    // fit an already declared table.
    DeklarujPola(g, DeklaracjaTabeli("TBL_TYPYSKLADN"));
    WczytajRowsetXml(wczytane, plik);
    wczytane.Otworz();
    ASSERT_EQ(wczytane.LiczbaRekordow(), 2);
    for (int r = 0; r < 2; ++r)
        for (Pole* p : typy.Pola()) {
            SCOPED_TRACE(p->NazwaPola().toStdString());
            const QVariant a = typy.WartoscWiersza(r, p);
            const QVariant b = wczytane.WartoscWiersza(r, wczytane.PoleONazwie(p->NazwaPola()));
            EXPECT_EQ(a.isValid(), b.isValid());
            // Compares validity and text form, which covers the mix of text, number and flag
            // columns in this table.
            EXPECT_EQ(a.toString(), b.toString());
        }
    // SYMBOL is a narrow string column in the declaration, and the file's schema must keep it
    // narrow.
    EXPECT_EQ(wczytane.PoleONazwie("SYMBOL")->Typ(), TtypPola::String);

    // A payroll list with its joined and calculated columns: only data columns go to the file.
    ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Lista"));
    FirmaTestu().Otworz("Lista");
    Polaczenie& f = *FirmaTestu().Baza();
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Żak', 'Łucja')"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NazwaListy) VALUES ('L2026_01_Płace')"));
    // IDLISTY and IDOSOBY are both 1, which relies on the freshly copied firm numbering its first
    // rows from 1.
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, Wynagrodz, DoWyplaty) VALUES (1, 1, 4806, 3510.92)"));
    ZbiorDanych place;
    place.UstawNazwe("DSPlace");
    place.UstawBaze(&f);
    DeklarujPola(place, "TBL_WYPLATY");
    place.UstawSQL(TtekstSQL("SELECT W.*, K.NAZWISKO, K.IMIE, K.CECHA, L.NazwaListy FROM TBL_WYPLATY W "
                             "JOIN TBL_KADRY K ON K.IDOSOBY = W.IDOSOBY JOIN TBL_LISTY L ON L.IDLISTY = W.IDLISTY"));
    place.Otworz();
    TabelaPamieci kopia;
    kopia.TrwaleDane = true;
    // Copies the joined and calculated result into a memory table, and that copy is what gets
    // written to the file.
    KopiujDoTabeliVT(&kopia, &place, true);
    const QString lista = Folder() + "Lista.xml";
    ZapiszRowsetXml(kopia, lista);
    TabelaPamieci zPliku;
    WczytajRowsetXml(zPliku, lista);
    zPliku.Otworz();
    ASSERT_EQ(zPliku.LiczbaRekordow(), 1);
    EXPECT_EQ(zPliku.PoleONazwie("NAZWISKO")->Tekst(), "Żak");
    EXPECT_EQ(zPliku.PoleONazwie("DoWyplaty")->Liczba(), 3510.92);
    // ZestawNIE was not set by the insert, yet it reads back as "0", so the column's value in the
    // stored row survives the file.
    EXPECT_EQ(zPliku.PoleONazwie("ZestawNIE")->Tekst(), "0");
    // OpisOsoby is absent from the table read from the file.
    EXPECT_EQ(zPliku.ZnajdzPole("OpisOsoby"), nullptr);
}

} // namespace
