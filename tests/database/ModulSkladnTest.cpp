// The pay-component types module: a row and its description, one symbol per
// type whatever its letter case, writes that report their failure, the load
// that marks an incomplete list, and "Skladnik.XML" written and merged back
// only when the whole file is sound.
#include "database/ModulBazy.h"
#include "database/ModulSkladn.h"
#include "database/dostep/RowsetXml.h"
#include "domain/UslugiPlanszy.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"

namespace {

// Builds a component type for the tests from a symbol and an optional method. The name is
// "Składnik " plus the symbol, the ZUS code is 7 and the parameter is 12.5. The type is passed
// through TuslugiPlanszy::KorektaSKczytDialProc before the two flags are set, so whatever that
// call changes, both flags end up true.
TopisSkladnika Typ(const QString& symbol, TmetodaSK metoda = me_PrcWynag)
{
    TopisSkladnika t;
    t.SKsymbol = symbol;
    t.SKnazwa = QStringLiteral("Składnik ") + symbol;
    t.SKkodZus = 7;
    t.SKmetoda = metoda;
    t.SKwparam = 12.5;
    TuslugiPlanszy::KorektaSKczytDialProc(t);
    t.SKdoPrzych() = true;
    t.SKdoUbSpol() = true;
    return t;
}

// A file that cannot be opened reads as an empty array. A later Zamien on that array then reports
// "no match" instead of crashing.
QByteArray Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper. If the open fails, the test goes on
// with whatever file was there before, but the fatal failure is still recorded.
void Zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dane);
}

// The n-th (from 1) match of the pattern replaced.
QByteArray Zamien(QByteArray tekst, const char* wzor, const char* na, int n = 1)
{
    // The text is turned into a QString before matching, so capturedStart and capturedLength count
    // the same UTF-16 units that replace uses. Polish letters elsewhere in the file therefore do
    // not shift the position.
    const QRegularExpression re(QString::fromUtf8(wzor));
    QString t = QString::fromUtf8(tekst);
    auto it = re.globalMatch(t);
    // Matches are counted from 1, and only the n-th one is replaced. If there are fewer than n
    // matches, the loop ends, a non-fatal failure is recorded and the text comes back unchanged.
    for (int i = 1; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == n) {
            t.replace(m.capturedStart(), m.capturedLength(), QString::fromUtf8(na));
            return t.toUtf8();
        }
    }
    ADD_FAILURE() << "no match " << wzor;
    return tekst;
}

} // namespace

// Gives each test a program folder, an administrator's database and a fresh module bound to the
// test's technical database. The module reports what it reads into the fixture's own katalog.
class ModulSkladnTest : public FolderProgramuTestowy {
protected:
    // Kept alive for the whole test and released in TearDown after the module.
    std::unique_ptr<TModulBazy> baza;
    // Passed to the module's constructor. The tests read katalog.Opisy and katalog.Kompletne after
    // CzytajTypySkladnPlac to see what the module loaded.
    TkatalogSkladnikow katalog;
    std::unique_ptr<TModulSkladn> modul;

    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        baza = BazaTechnZAdminem();
        modul = std::make_unique<TModulSkladn>(nullptr, *BazaTechnTestu(), katalog, FirmaTestu().Uzytkownik());
        // Each test starts with an empty type table. The parameter test relies on this when it
        // expects Typow() to be 0 after a refused write.
        BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_TYPYSKLADN"));
    }
    void TearDown() override
    {
        // The module is destroyed before the database it was built on. The user is then reset,
        // because several tests change it and the next test must not inherit it.
        modul.reset();
        baza.reset();
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }

    QVariant Wartosc(const QString& sql) { return BazaTechnTestu()->Wartosc(TtekstSQL(sql)); }
    // Counts the rows of the type table. The tests use it to check that refused writes left the
    // row count as it was.
    int Typow() { return Wartosc(QStringLiteral("SELECT COUNT(*) FROM TBL_TYPYSKLADN")).toInt(); }
    // The whole table as one text, to see that nothing changed.
    QString Zrzut()
    {
        QStringList kolumny{QStringLiteral("IDTYPYSKLADN"), QStringLiteral("SYMBOL"), QStringLiteral("ZNAK"),
                            QStringLiteral("NAZWA"), QStringLiteral("KODZUS"), QStringLiteral("METODA"),
                            QStringLiteral("WPARAM"), QStringLiteral("PROCES")};
        // These are twenty LOGI columns and four CZYT/DIAL pairs, the same list the table-filling
        // insert further down copies.
        for (int i = 1; i <= 20; ++i)
            kolumny << QStringLiteral("LOGI%1").arg(i);
        for (int i = 1; i <= 4; ++i)
            kolumny << QStringLiteral("CZYT%1").arg(i) << QStringLiteral("DIAL%1").arg(i);
        // SQLite's || joins each row's columns with ';', and group_concat joins the rows with '|',
        // ordered by the first column. Any changed value in any listed column therefore changes
        // the text.
        return Wartosc(QStringLiteral("SELECT group_concat(%1, '|') FROM (SELECT * FROM TBL_TYPYSKLADN ORDER BY 1)")
                           .arg(kolumny.join(QStringLiteral(" || ';' || "))))
            .toString();
    }
    // The file path used by all the XML tests: "Skladnik.XML" inside the test's program folder.
    QString Plik() const { return Folder() + QStringLiteral("Skladnik.XML"); }
};

TEST_F(ModulSkladnTest, WierszIOpisWTeSameStrony)
{
    TopisSkladnika t = Typ(QStringLiteral("ŁAD01"));
    t.SKminus = true;
    for (size_t i = 0; i < t.SKlogika.size(); ++i)
        t.SKlogika[i] = (i % 3) != 1;
    t.SKczytaj = QStringLiteral("WDG");
    t.SKdialog = QStringLiteral("Kwota;Dni");
    t.SKproces = QStringLiteral("w + d");
    t.SKwparam = 1234.56;
    TopisSkladnika zapisany = t;
    // The add works on a copy, so t stays the type as it was before writing. zapisany receives the
    // identifier the database assigned.
    ASSERT_TRUE(modul->DodanoTypSkladnPlac(zapisany));
    EXPECT_GT(zapisany.SKident, 0);

    TopisSkladnika oczekiwany = t;
    oczekiwany.SKident = zapisany.SKident;
    // The two dialog words are spread over the four DIAL columns as "Kwota", "Dni", "", "". Read
    // back, they are joined as "Kwota;Dni;;".
    oczekiwany.SKdialog = QStringLiteral("Kwota;Dni;;"); // every column but the last followed by ";"
    EXPECT_EQ(zapisany, oczekiwany);
    // The '-' comes from SKminus. The 'G' in CZYT3 is the third letter of "WDG", one letter per
    // column. The empty field after it shows that CZYT4 is stored as an empty text, not NULL,
    // since COALESCE would otherwise give "NULL".
    EXPECT_EQ(Wartosc("SELECT ZNAK || '/' || DIAL1 || '/' || DIAL2 || '/' || DIAL3 || '/' || CZYT3 || '/' || "
                      "COALESCE(CZYT4, 'NULL') || '/' || LOGI1 || LOGI2 || LOGI3 || LOGI20 FROM TBL_TYPYSKLADN")
                  .toString(),
              QStringLiteral("-/Kwota/Dni//G//1010"));

    EXPECT_EQ(modul->CzytajTypySkladnPlac(), QString());
    EXPECT_TRUE(katalog.Kompletne);
    ASSERT_EQ(katalog.Opisy.size(), 1u);
    EXPECT_EQ(katalog.Opisy[0], oczekiwany);
    // After a successful read, the module's dataset of types is closed again.
    EXPECT_FALSE(modul->Stypy->Aktywny());

    const QString linia = TModulSkladn::StringTypuSkladnika(oczekiwany);
    // In the one-line text the parameter appears with a decimal comma, and every field, the last
    // one included, is followed by two spaces.
    EXPECT_EQ(linia, QStringLiteral("-  Składnik ŁAD01  7  10110110110110110110  W1  1234,56  WDG  Kwota;Dni;;  w + d  "));
}

TEST_F(ModulSkladnTest, JedenSymbolJedenTyp)
{
    TopisSkladnika a = Typ(QStringLiteral("PREMI"));
    ASSERT_TRUE(modul->DodanoTypSkladnPlac(a));
    TopisSkladnika b = Typ(QStringLiteral("premi"));
    // Symbols are compared regardless of letter case, so "premi" is refused as a second PREMI. A
    // refused duplicate is not logged as an error, which the empty error list checks.
    EXPECT_FALSE(modul->DodanoTypSkladnPlac(b));
    TopisSkladnika c = Typ(QStringLiteral("ŻÓŁW1"));
    ASSERT_TRUE(modul->DodanoTypSkladnPlac(c));
    TopisSkladnika d = Typ(QStringLiteral("żółw1"));
    // The case folding covers Polish letters too: "żółw1" clashes with "ŻÓŁW1".
    EXPECT_FALSE(modul->DodanoTypSkladnPlac(d));
    EXPECT_EQ(Typow(), 2);
    EXPECT_TRUE(Skrypt().bledy.isEmpty());

    // A change never touches the symbol.
    TopisSkladnika nowy = a;
    nowy.SKsymbol = QStringLiteral("INNYS");
    nowy.SKnazwa = QStringLiteral("Premia zmieniona");
    EXPECT_TRUE(modul->ZmienionoTypSkladnPlac(a, nowy));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT SYMBOL || '/' || NAZWA FROM TBL_TYPYSKLADN WHERE IDTYPYSKLADN = %1")
                          .arg(a.SKident))
                  .toString(),
              QStringLiteral("PREMI/Premia zmieniona"));
    TopisSkladnika brak = a;
    brak.SKident = 9999;
    // An identifier with no row makes both the change and the delete report false.
    EXPECT_FALSE(modul->ZmienionoTypSkladnPlac(brak, nowy));
    EXPECT_FALSE(modul->UsunietoTypSkladnPlac(brak));
    EXPECT_TRUE(modul->UsunietoTypSkladnPlac(c));
    EXPECT_EQ(Typow(), 1);
}

TEST_F(ModulSkladnTest, NieudanyZapisZgloszony)
{
    TopisSkladnika a = Typ(QStringLiteral("PREMI"));
    ASSERT_TRUE(modul->DodanoTypSkladnPlac(a));
    // Triggers make every insert and update fail with a known message. This lets the test see that
    // the database's own error text reaches the script.
    BazaTechnTestu()->Wykonaj(TtekstSQL("CREATE TRIGGER odmowa_i BEFORE INSERT ON TBL_TYPYSKLADN "
                                        "BEGIN SELECT RAISE(ABORT, 'zapis typu odrzucony'); END"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("CREATE TRIGGER odmowa_u BEFORE UPDATE ON TBL_TYPYSKLADN "
                                        "BEGIN SELECT RAISE(ABORT, 'zapis typu odrzucony'); END"));
    TopisSkladnika b = Typ(QStringLiteral("DODAT"));
    EXPECT_FALSE(modul->DodanoTypSkladnPlac(b));
    // Exactly one error is logged per failed write, and it carries the trigger's message.
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy.back().contains(QStringLiteral("zapis typu odrzucony")));
    TopisSkladnika nowy = a;
    nowy.SKnazwa = QStringLiteral("Inna");
    EXPECT_FALSE(modul->ZmienionoTypSkladnPlac(a, nowy));
    EXPECT_EQ(Skrypt().bledy.size(), 2);
    EXPECT_EQ(Typow(), 1);
    EXPECT_FALSE(modul->Stypy->Aktywny());

    // Without the right to write parameters nothing is written.
    FirmaTestu().UstawUzytkownika(Tuzytkownik());
    // Only the insert trigger is dropped. The next refusal must therefore come from the missing
    // right of the empty user, not from the database.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DROP TRIGGER odmowa_i"));
    EXPECT_FALSE(modul->DodanoTypSkladnPlac(b));
    EXPECT_EQ(Typow(), 1);

    // Once the main window has let its user go, every write is refused at once.
    ZalogujAdministratora();
    // After the module is detached from its user, a write raises an error naming the module, even
    // with an administrator logged in.
    modul->OdlaczUzytkownika();
    const QString blad = KomunikatBledu([&] { modul->DodanoTypSkladnPlac(b); });
    EXPECT_TRUE(blad.contains(QStringLiteral("\"Składniki płac\" utworzono bez zalogowanego"))) << blad.toStdString();
    EXPECT_EQ(Typow(), 1);
}

// A type's parameter goes into the stored text of every component, which keeps
// two decimals: more is refused, naming the field, before anything is written.
TEST_F(ModulSkladnTest, ParametrZaDuzoMiejscPoPrzecinku)
{
    // The message shows the value with a decimal comma, and its two sentences are separated by
    // "\r".
    const QString komunikat = QStringLiteral("Wartość 33,333 w polu \"Parametr\" ma za dużo miejsc po przecinku.\r"
                                             "Składnik płacy zapisuje liczby z dokładnością do 2 miejsc po przecinku.");
    TopisSkladnika t = Typ(QStringLiteral("PREMI"), me_KwotaKlw);
    t.SKwparam = 33.333;
    // The add is refused on the value alone, before anything reaches the table.
    EXPECT_FALSE(modul->DodanoTypSkladnPlac(t));
    EXPECT_EQ(Skrypt().OstatniTekst(), komunikat);
    EXPECT_EQ(Typow(), 0);
    t.SKwparam = 33.33;
    ASSERT_TRUE(modul->DodanoTypSkladnPlac(t));
    TopisSkladnika nowy = t;
    nowy.SKwparam = 33.333;
    nowy.SKnazwa = QStringLiteral("Inna");
    Skrypt().Wyczysc();
    // A change carrying too many decimals is refused as a whole. The row keeps both its old name
    // and 33.33, as the query below shows.
    EXPECT_FALSE(modul->ZmienionoTypSkladnPlac(t, nowy));
    EXPECT_EQ(Skrypt().OstatniTekst(), komunikat);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT NAZWA || '/' || WPARAM FROM TBL_TYPYSKLADN")).toString(),
              QStringLiteral("Składnik PREMI/33.33"));
}

// A failed read again keeps the complete list read before (the lists still
// calculate); without one before, the list stays incomplete.
TEST_F(ModulSkladnTest, NieudaneWczytanieZachowujePoprzedniaListe)
{
    TopisSkladnika a = Typ(QStringLiteral("PREMI"));
    ASSERT_TRUE(modul->DodanoTypSkladnPlac(a));
    modul->CzytajTypySkladnPlac();
    ASSERT_TRUE(katalog.Kompletne);
    const size_t ile = katalog.Opisy.size();
    ASSERT_GE(ile, 1u);
    // Dropping the table makes the next read fail. The complete list from the earlier read must
    // stay usable, so PREMI is still found in it.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DROP TABLE TBL_TYPYSKLADN"));
    modul->CzytajTypySkladnPlac();
    EXPECT_TRUE(katalog.Kompletne);
    EXPECT_EQ(katalog.Opisy.size(), ile);
    int nr = -1;
    EXPECT_TRUE(TopisSkladnika::ExtSymbZnany(katalog, QStringLiteral("PREMI"), nr));
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy.back().contains(QStringLiteral(
        "NIE WCZYTANO KOMPLETU OPISÓW SKŁADNIKÓW PŁACY\rBez opisu składników nie można przetwarzać list płacowych.")))
        << Skrypt().bledy.back().toStdString();

    // Emptying the catalogue imitates a start with no earlier good read. A failed read then leaves
    // it empty and incomplete.
    katalog.Kompletne = false;
    katalog.Opisy.clear();
    modul->CzytajTypySkladnPlac();
    EXPECT_FALSE(katalog.Kompletne);
    EXPECT_TRUE(katalog.Opisy.empty());
}

TEST_F(ModulSkladnTest, PlikXmlWracaIScalaSieBezWzgleduNaWielkoscLiter)
{
    for (const char* s : {"AAAAA", "BBBBB"}) {
        TopisSkladnika t = Typ(QString::fromLatin1(s));
        ASSERT_TRUE(modul->DodanoTypSkladnPlac(t));
    }
    modul->CzytajTypySkladnPlac();
    const TopisySkladnikow przed = katalog.Opisy;
    modul->ZapiszSkladnikiDoXML(Plik());
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_TYPYSKLADN"));

    QString nowe, zmienione;
    // Both types are missing from the table, so they come back as new. Each symbol is listed
    // followed by four spaces.
    modul->WczytajSkladnikiXML(Plik(), false, nowe, zmienione);
    EXPECT_EQ(nowe, QStringLiteral("AAAAA    BBBBB    "));
    EXPECT_EQ(zmienione, QString());
    modul->CzytajTypySkladnPlac();
    ASSERT_EQ(katalog.Opisy.size(), przed.size());
    for (size_t i = 0; i < przed.size(); ++i) {
        TopisSkladnika p = przed[i];
        // Re-inserting assigns fresh identifiers, so only the identifier is taken from the new
        // read before comparing the rest.
        p.SKident = katalog.Opisy[i].SKident;
        EXPECT_EQ(katalog.Opisy[i], p);
    }

    // "aaaaa" in the file is the stored "AAAAA": never a second type.
    QByteArray xml = Zamien(Czytaj(Plik()), "SYMBOL=\"AAAAA\"", "SYMBOL=\"aaaaa\"");
    // Only the first NAZWA in the file is changed, the one in the AAAAA row, as the query below
    // confirms.
    xml = Zamien(xml, "NAZWA=\"[^\"]*\"", "NAZWA=\"Nowa nazwa\"");
    Zapisz(Plik(), xml);
    // With false, a type already in the table is left alone. "aaaaa" counts as AAAAA, so nothing
    // is new and nothing is changed.
    modul->WczytajSkladnikiXML(Plik(), false, nowe, zmienione);
    EXPECT_EQ(nowe + zmienione, QString());
    EXPECT_EQ(Typow(), 2);
    // With true, the differing type is overwritten. The report shows the file's spelling "aaaaa",
    // while the stored symbol stays "AAAAA".
    modul->WczytajSkladnikiXML(Plik(), true, nowe, zmienione);
    EXPECT_EQ(nowe, QString());
    EXPECT_EQ(zmienione, QStringLiteral("aaaaa    ")); // BBBBB is the same: not touched
    EXPECT_EQ(Wartosc("SELECT SYMBOL || '/' || NAZWA FROM TBL_TYPYSKLADN WHERE NAZWA = 'Nowa nazwa'").toString(),
              QStringLiteral("AAAAA/Nowa nazwa"));
    EXPECT_EQ(Typow(), 2);
    // An empty result from the read means no error, so the merge created no second AAAAA.
    EXPECT_EQ(modul->CzytajTypySkladnPlac(), QString()); // no duplicate symbols
}

TEST_F(ModulSkladnTest, ZlyPlikOdrzuconyCaly)
{
    TopisSkladnika t1 = Typ(QStringLiteral("AAAAA"));
    TopisSkladnika t2 = Typ(QStringLiteral("BBBBB"));
    TopisSkladnika t3 = Typ(QStringLiteral("CCCCC"), me_KwotaKlw);
    for (TopisSkladnika* t : {&t1, &t2, &t3})
        ASSERT_TRUE(modul->DodanoTypSkladnPlac(*t));
    modul->ZapiszSkladnikiDoXML(Plik());
    const QByteArray dobry = Czytaj(Plik());
    // The table the bad files would change.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_TYPYSKLADN WHERE SYMBOL <> 'BBBBB'"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("UPDATE TBL_TYPYSKLADN SET NAZWA = 'Stara'"));
    const QString przed = Zrzut();

    struct Przypadek {
        const char* opis;
        QByteArray xml;
        const char* komunikat;
    };
    // Each case breaks one thing in the good file. The message must name the fault, the table must
    // stay identical, and both output strings must come back empty.
    const Przypadek przypadki[] = {
        {"unknown method in the third row", Zamien(dobry, "METODA=\"K1\"", "METODA=\"X9\""), "Wiersz 3"},
        {"a flag that is not 0 or 1", Zamien(dobry, "LOGI5=\"0\"", "LOGI5=\"2\"", 2), "LOGI5"},
        {"a sign that is neither", Zamien(dobry, "ZNAK=\"\\+\"", "ZNAK=\"x\"", 3), "Wiersz 3"},
        {"a parameter that is no number", Zamien(dobry, "WPARAM=\"[^\"]*\"", "WPARAM=\"abc\""), "WPARAM"},
        {"a parameter with three decimals", Zamien(dobry, "WPARAM=\"[^\"]*\"", "WPARAM=\"12.345\"", 3),
         "Wiersz 3 (symbol \"CCCCC\"): Wartość 12,345 w kolumnie WPARAM ma za dużo miejsc po przecinku."},
        {"one symbol twice", Zamien(dobry, "SYMBOL=\"CCCCC\"", "SYMBOL=\"aaaaa\""), "powtarza"},
        {"a document type declaration",
         Zamien(dobry, "<xml ", "<!DOCTYPE xml SYSTEM \"http://example.invalid/x.dtd\"><xml "), "DTD"},
    };
    for (const Przypadek& p : przypadki) {
        Zapisz(Plik(), p.xml);
        // The outputs start as "x" so the check proves that a refused file clears them rather than
        // leaving them untouched.
        QString nowe = QStringLiteral("x"), zmienione = QStringLiteral("x");
        const QString blad = KomunikatBledu([&] { modul->WczytajSkladnikiXML(Plik(), true, nowe, zmienione); });
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.komunikat))) << p.opis << ": " << blad.toStdString();
        EXPECT_EQ(Zrzut(), przed) << p.opis;
        EXPECT_EQ(nowe + zmienione, QString()) << p.opis;
    }
    // When the same unknown method is loaded with false, the message names the missing calculation
    // method instead.
    const QString metoda = KomunikatBledu([&] {
        Zapisz(Plik(), przypadki[0].xml);
        QString n, z;
        modul->WczytajSkladnikiXML(Plik(), false, n, z);
    });
    EXPECT_TRUE(metoda.contains(QStringLiteral("Nie wybrano metody obliczeń"))) << metoda.toStdString();

    // A file lacking a column of the table.
    ZbiorDanych waski;
    waski.UstawBaze(BazaTechnTestu());
    waski.UstawSQL(TtekstSQL("SELECT IDTYPYSKLADN, SYMBOL, ZNAK, NAZWA FROM TBL_TYPYSKLADN"));
    waski.Otworz();
    // This writes a well-formed rowset holding only four of the table's columns. The load must
    // name the absent KODZUS and change nothing.
    ZapiszRowsetXml(waski, Plik());
    waski.Zamknij();
    QString n, z;
    const QString kolumna = KomunikatBledu([&] { modul->WczytajSkladnikiXML(Plik(), true, n, z); });
    EXPECT_TRUE(kolumna.contains(QStringLiteral("brak kolumny \"KODZUS\""))) << kolumna.toStdString();
    EXPECT_EQ(Zrzut(), przed);

    // The sound file merges.
    Zapisz(Plik(), dobry);
    modul->WczytajSkladnikiXML(Plik(), true, n, z);
    EXPECT_EQ(n, QStringLiteral("AAAAA    CCCCC    "));
    EXPECT_EQ(z, QStringLiteral("BBBBB    "));
    EXPECT_EQ(Typow(), 3);
}

TEST_F(ModulSkladnTest, ZaDuzyPlikIZaWieleTypowOdrzuconeNimCokolwiekSieZmieni)
{
    TopisSkladnika t = Typ(QStringLiteral("AAAAA"));
    ASSERT_TRUE(modul->DodanoTypSkladnPlac(t));
    modul->ZapiszSkladnikiDoXML(Plik());
    // Two new types in the file: its one row copied under two other symbols.
    const QString xml = QString::fromUtf8(Czytaj(Plik()));
    // Takes the first row element of the file. zSymbolami repeats it once per given symbol, so the
    // file gains rows without any other field changing.
    const QRegularExpression wiersz(QStringLiteral("<z:row [^>]*/>"));
    const QString rekord = wiersz.match(xml).captured(0);
    ASSERT_FALSE(rekord.isEmpty());
    const auto zSymbolami = [&](const QStringList& symbole) {
        QString w;
        for (const QString& s : symbole)
            w += QString(rekord).replace(QStringLiteral("SYMBOL=\"AAAAA\""), QStringLiteral("SYMBOL=\"%1\"").arg(s));
        return QString(xml).replace(rekord, w).toUtf8();
    };
    // The table one type short of full.
    QStringList kolumny{QStringLiteral("ZNAK"), QStringLiteral("NAZWA"), QStringLiteral("KODZUS"),
                        QStringLiteral("METODA"), QStringLiteral("WPARAM"), QStringLiteral("PROCES")};
    for (int i = 1; i <= 20; ++i)
        kolumny << QStringLiteral("LOGI%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        kolumny << QStringLiteral("CZYT%1").arg(i) << QStringLiteral("DIAL%1").arg(i);
    // The recursive query counts i from 1 to the limit minus 2 and copies AAAAA's columns under
    // symbols X0001, X0002 and so on. Together with AAAAA, the table holds one type fewer than the
    // limit.
    BazaTechnTestu()->Wykonaj(TtekstSQL(QStringLiteral(
        "INSERT INTO TBL_TYPYSKLADN (SYMBOL, %1) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < %2) SELECT printf('X%04d', i), %1 FROM n, (SELECT * FROM TBL_TYPYSKLADN WHERE SYMBOL = 'AAAAA')")
                                              .arg(kolumny.join(QStringLiteral(", ")))
                                              .arg(NajwiecejTypowSkladnikow - 2)));
    ASSERT_EQ(Typow(), NajwiecejTypowSkladnikow - 1);
    const QString przed = Zrzut();

    // AAAAA already exists while BBBBB and CCCCC are new. Two new types against one free place is
    // refused before any row is written.
    Zapisz(Plik(), zSymbolami({QStringLiteral("AAAAA"), QStringLiteral("BBBBB"), QStringLiteral("CCCCC")}));
    QString nowe, zmienione;
    QString blad = KomunikatBledu([&] { modul->WczytajSkladnikiXML(Plik(), true, nowe, zmienione); });
    EXPECT_TRUE(blad.contains(QStringLiteral("Plik dodałby 2 nowych typów składników płacy do %1 istniejących, a może "
                                             "ich być najwyżej %2.")
                                  .arg(NajwiecejTypowSkladnikow - 1)
                                  .arg(NajwiecejTypowSkladnikow)))
        << blad.toStdString();
    EXPECT_EQ(Zrzut(), przed);

    // Larger than any file of a full table (sparse: no disk used): refused before it is read.
    {
        QFile f(Plik());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // resize makes a file one byte over the size limit without writing data. The load must
        // refuse it on size alone.
        ASSERT_TRUE(f.resize(NajwiekszyPlikSkladnikow + 1));
    }
    blad = KomunikatBledu([&] { modul->WczytajSkladnikiXML(Plik(), true, nowe, zmienione); });
    EXPECT_TRUE(blad.contains(QStringLiteral("plik \"Skladnik.XML\" może mieć najwyżej 16 MB"))) << blad.toStdString();
    EXPECT_EQ(Zrzut(), przed);

    // One new type fills the table.
    Zapisz(Plik(), zSymbolami({QStringLiteral("AAAAA"), QStringLiteral("bbbbb")}));
    modul->WczytajSkladnikiXML(Plik(), false, nowe, zmienione);
    EXPECT_EQ(nowe, QStringLiteral("bbbbb    "));
    EXPECT_EQ(Typow(), NajwiecejTypowSkladnikow);
}
