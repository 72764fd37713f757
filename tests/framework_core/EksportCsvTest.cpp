/*
 * Tests TeksportCsv and TeksportXML. Lines are built field by field, and their quoting, line-break
 * and title rules depend on the target number passed to Inicjuj; lines are also split back into
 * fields, with exact error texts. Files are written and read either at a given path or through a
 * scripted file dialog. The Eksport fixture creates Zorvant and Zorvant2 in a temporary directory
 * and sets Zorvant as the program folder. This lets the tests check that writes into it are
 * refused, whether the path is direct, goes through .. or through a link, while Zorvant2 is
 * accepted. The dialog script and Skrypt record what would have been shown, and a timing test
 * checks that splitting grows linearly with the field count.
 */
#include "framework/core/EksportCsv.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/System.h"
#include "PlikTestowy.h"
#include "SkryptDialogowPlikow.h"
#include "FolderProgramuTestu.h"
#include "ZestawTestowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace {

// IniWiersz starts an empty line, and each DodajStrg adds the separator and applies the current
// quoting and line-break rules to one field.
QString Wiersz(TeksportCsv& csv, const QStringList& pola)
{
    QString w;
    csv.IniWiersz(w);
    for (const QString& p : pola)
        csv.DodajStrg(w, p);
    return w;
}

// A program folder of its own beside the places the tests write to.
class Eksport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zorvant becomes the program folder below, and Zorvant2 is the sibling that exports may
        // write to.
        ASSERT_TRUE(QDir(katalog.path()).mkpath("Zorvant"));
        ASSERT_TRUE(QDir(katalog.path()).mkpath("Zorvant2"));
        // The program folder is kept in an optional so that TearDown can end it before the
        // fixture's members are destroyed.
        program.emplace(katalog.filePath("Zorvant"));
    }
    void TearDown() override { program.reset(); }
    QString Sciezka(const QString& nazwa) const { return katalog.filePath(nazwa); }

    QTemporaryDir katalog;
    std::optional<TfolderProgramuTestu> program;
    TskryptDialogowPlikow dialogi;
};

} // namespace

TEST(EksportCsv, Wiersze)
{
    TeksportCsv csv;
    // With target 0 and the first flag set, only fields holding ; or " are quoted, inner quotes
    // are doubled, and CRLF is replaced by |.
    csv.Inicjuj(true, 0, "plik", "");
    EXPECT_EQ(Wiersz(csv, {"a", "b;c", "d\"e"}), "a;\"b;c\";\"d\"\"e\"");
    EXPECT_EQ(Wiersz(csv, {"x\r\ny", "", "z"}), "x|y;;z");
    QString w;
    csv.IniWiersz(w);
    csv.DodajTytu(w, QStringLiteral("Kwota brutto (zł)"));
    EXPECT_EQ(w, QStringLiteral("Kwota brutto (zł)")); // target 0: titles as they stand

    // Target 1 keeps a line break inside a quoted field. Titles are made plain: blanks become _,
    // parentheses are dropped and Polish letters are folded, so "Kwota brutto (zł)" becomes
    // "Kwota_brutto_zl".
    csv.Inicjuj(false, 1, "plik", "");
    EXPECT_EQ(Wiersz(csv, {"x\r\ny", "1"}), "\"x\r\ny\";1");
    csv.IniWiersz(w);
    csv.DodajTytu(w, QStringLiteral("Kwota brutto (zł)"));
    csv.DodajTytu(w, QStringLiteral("Nr"));
    EXPECT_EQ(w, "Kwota_brutto_zl;Nr");

    // Target 7 ends up as FcelCsv 2 with quoting on, so even the number 12 is quoted.
    csv.Inicjuj(false, 7, "plik", "");
    EXPECT_EQ(csv.FcelCsv, 2);
    EXPECT_TRUE(csv.Fcudzysl);
    EXPECT_EQ(Wiersz(csv, {"a", "12"}), "\"a\";\"12\"");
    // Target 0 with quoting asked for: every field quoted, the line breaks as in target 0.
    csv.Inicjuj(false, 0, "plik", "");
    csv.Fcudzysl = true;
    EXPECT_EQ(Wiersz(csv, {"a", "", "x\r\ny\""}), "\"a\";\"\";\"x|y\"\"\"");

    // DodajSpec turns only a full dd.mm.yyyy date into the system date form; "31.12.20x4" and
    // "1.1.2024" pass unchanged. DodajDate with text that is not a date adds an empty field.
    csv.Inicjuj(false, 0, "", "");
    csv.IniWiersz(w);
    csv.DodajSpec(w, "31.12.2024");
    csv.DodajSpec(w, "31.12.20x4");
    csv.DodajSpec(w, "1.1.2024");
    csv.DodajDate(w, "bez daty");
    EXPECT_EQ(w, DatNaStrSys(KodujDate(2024, 12, 31)) + ";31.12.20x4;1.1.2024;");
}

TEST(EksportCsv, Podzial)
{
    // Each case gives a line, whether every field must be quoted, the expected result, the fields
    // read and the exact error text.
    struct {
        QString linia;
        bool cudzyslowy;
        bool ok;
        QStringList pola;
        QString blad;
    } przypadki[] = {
        {"\"1\";\"a\"\"b\";3", false, true, {"1", "a\"b", "3"}, ""},
        {"\"x\"\";y\";\"p\"\"\"\"q\";z", false, true, {"x\";y", "p\"\"q", "z"}, ""}, // ";" inside quotes
        {"  ", false, true, {}, ""},
        {"a;b;", false, true, {"a", "b"}, ""},
        {"a;;b", false, true, {"a", "", "b"}, ""},
        {" \"a\";b ", false, true, {"a", "b"}, ""},
        {"\"a\" ;b", false, false, {}, QStringLiteral("brak znaku  \"  lub  ;  zamykających pole nr 1")},
        {"\"abc;def", false, false, {}, QStringLiteral("brak znaku  \"  lub  ;  zamykających pole nr 1")},
        {"x;\"ab\"c;d", false, false, {"x"}, QStringLiteral("brak znaku  \"  lub  ;  zamykających pole nr 2")},
        {"\"1\";2", true, false, {"1"}, QStringLiteral("brak znaku  \"  otwierającego pole nr 2")},
    };
    TeksportCsv csv;
    csv.Inicjuj(false, 0, "", "");
    for (const auto& p : przypadki) {
        csv.Fcudzysl = p.cudzyslowy;
        // The outputs start with stale values to prove that OdczytCsvOK replaces them. On failure
        // pola holds only the fields before the bad one, and blad is empty on success.
        QStringList pola = {"stare"};
        QString blad = "stary";
        EXPECT_EQ(csv.OdczytCsvOK(p.linia, pola, blad), p.ok) << p.linia.toStdString();
        EXPECT_EQ(pola, p.pola) << p.linia.toStdString();
        EXPECT_EQ(blad, p.blad) << p.linia.toStdString();
    }
    // The text is trimmed and a ; is appended, unless nothing is left after trimming.
    EXPECT_EQ(ZakonczSrednikiem("  a;b  "), "a;b;");
    EXPECT_EQ(ZakonczSrednikiem(" "), "");

    // One field at a time: the line keeps the trimmed rest.
    QString reszta = "  \"x\"\"y\"; b ;c ", pole;
    // The quoted x""y yields x"y, and the blanks around b are dropped from the field; after each
    // cut the rest of the line is trimmed as well.
    const std::pair<int, QString> kolejne[] = {{poleCsvJest, "x\"y"}, {poleCsvJest, "b"}, {poleCsvJest, "c"}};
    const QString reszty[] = {"b ;c", "c", ""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(WytnijPoleCsv(reszta, pole, false), kolejne[i].first) << i;
        EXPECT_EQ(pole, kolejne[i].second) << i;
        EXPECT_EQ(reszta, reszty[i]) << i;
    }
    // Once nothing is left, the call reports poleCsvKoniec instead of an empty field.
    EXPECT_EQ(WytnijPoleCsv(reszta, pole, false), poleCsvKoniec);
}

// Splitting a record of n fields costs about n times one field.
TEST(EksportCsv, PodzialRosnieLiniowoZLiczbaPol)
{
    const auto rekord = [](int n) {
        QString r;
        for (int i = 0; i < n; ++i)
            r += i % 3 == 0 ? QStringLiteral("\"a;\"\"%1\"; ").arg(i) : QStringLiteral("pole %1;").arg(i);
        return r;
    };
    TeksportCsv csv;
    csv.Inicjuj(false, 0, "", "");
    const auto podziel = [&csv](const QString& r, int n) {
        return [&csv, &r, n] {
            QStringList pola;
            QString blad;
            // The field count and the first two fields are checked, so a split that stops early
            // cannot pass as fast.
            if (!csv.OdczytCsvOK(r, pola, blad) || pola.size() != n || pola[0] != "a;\"0" || pola[1] != "pole 1")
                ADD_FAILURE() << blad.toStdString();
        };
    };
    // The large record has 128000 fields, eight times the small one.
    constexpr int maly = 16000, duzy = 8 * maly;
    const QString rMaly = rekord(maly), rDuzy = rekord(duzy);
    // Linear work gives about 8 (more when the large input leaves the caches);
    // copying the rest after every field about 64.
    EXPECT_LT(StosunekCzasow(podziel(rMaly, maly), podziel(rDuzy, duzy)), 32.0);
}

TEST_F(Eksport, PolaWieloliniowePowracajaPoleWPole)
{
    TeksportCsv csv;
    // Target 1 keeps line breaks inside quoted fields, so the first record spans three physical
    // lines in the file.
    csv.Inicjuj(true, 1, "", "");
    const QStringList r1 = {"x\";y", "p\"\"q", "l1\r\nl2\r\nl3", QStringLiteral("zażółć")};
    const QStringList r2 = {"2", "b"};
    const QString tresc = Wiersz(csv, r1) + "\r\n" + Wiersz(csv, r2) + "\r\n";
    const QString sciezka = csv.ZapisCsvUTF(tresc, nullptr, Sciezka("dane.csv"));
    EXPECT_EQ(sciezka, Sciezka("dane.csv"));
    // The UTF-8 file starts with the bytes EF BB BF, then the first field, quoted with its inner
    // quote doubled.
    EXPECT_TRUE(Plik(sciezka).startsWith("\xEF\xBB\xBF\"x\"\";y\";"));

    QStringList rekordy;
    // Reading joins the lines of a quoted multi-line field, so two records come back, not four.
    EXPECT_EQ(csv.OdczytCsvUTF(rekordy, nullptr, sciezka), sciezka);
    ASSERT_EQ(rekordy.size(), 2);
    QStringList pola;
    QString blad;
    EXPECT_TRUE(csv.OdczytCsvOK(rekordy[0], pola, blad)) << blad.toStdString();
    EXPECT_EQ(pola, r1);
    EXPECT_TRUE(csv.OdczytCsvOK(rekordy[1], pola, blad)) << blad.toStdString();
    EXPECT_EQ(pola, r2);
    // With the path given, no file dialog is shown.
    EXPECT_TRUE(dialogi.pokazane.empty());
}

TEST_F(Eksport, ZapisPrzezDialog)
{
    TeksportCsv csv;
    csv.Inicjuj(true, 0, "osoby.csv", Sciezka("Zorvant2"));
    dialogi.odpowiedzi = {Sciezka("Zorvant2/osoby.csv")};
    // A blank path opens the save dialog, answered from dialogi.odpowiedzi. In the file, the
    // leading ID is written as id, a final CRLF is added, Ł becomes one byte and each of the three
    // Cyrillic letters becomes ?.
    const QString sciezka = csv.ZapisCsvAUTO(QStringLiteral("ID;Nazwisko\r\n1;Łuk\r\n2;Жук"), nullptr, "  ");
    EXPECT_EQ(sciezka, Sciezka("Zorvant2/osoby.csv"));
    EXPECT_EQ(Plik(sciezka), QByteArray("id;Nazwisko\r\n1;\xA3uk\r\n2;???\r\n"));
    const QFileDevice::Permissions prawa = QFile::permissions(sciezka);
    EXPECT_FALSE(prawa & (QFileDevice::ReadGroup | QFileDevice::ReadOther)); // personal data: owner only
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    const TparDlgPliku& d = dialogi.pokazane[0];
    EXPECT_EQ(dialogi.rodzaje, QStringList({"zapis"}));
    EXPECT_EQ(d.tytul, "Zapis eksportowanego pliku CSV");
    EXPECT_EQ(d.filtr, "Pliki typu CSV|*.csv");
    EXPECT_EQ(d.rozszerzenie, "csv");
    EXPECT_EQ(d.nazwaPliku, "osoby.csv");
    EXPECT_EQ(d.katalog, Sciezka("Zorvant2"));
    EXPECT_TRUE(d.pytajNadpisanie);
    // The three characters the ANSI page lacks are counted in a warning.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane[0].ikona, Tikony::icUwaga);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("zastąpionych znakiem \"?\": 3.")));

    // Target 2 changes the dialog's title, filter and extension from CSV to TXT.
    csv.Inicjuj(false, 2, "lista", "");
    TparDlgPliku txt;
    csv.IniSaveDlg(txt);
    EXPECT_EQ(txt.tytul, "Zapis eksportowanego pliku TXT");
    EXPECT_EQ(txt.filtr, "Pliki typu TXT|*.txt");
    EXPECT_EQ(txt.rozszerzenie, "txt");
}

TEST_F(Eksport, Odmowy)
{
    // A link to the program folder, so the third refused path reaches it only through the link.
    ASSERT_TRUE(QFile::link(Sciezka("Zorvant"), Sciezka("skrot")));
    ASSERT_TRUE(QDir(katalog.path()).mkpath("Inny"));
    TeksportCsv csv;
    csv.Inicjuj(false, 0, "", "");
    // The three paths all end in the program folder: one direct, one through .., one through the
    // link. Each is refused with one error message and the silent abort.
    for (const QString& w : {Sciezka("Zorvant/a.csv"), Sciezka("Inny/../Zorvant/a.csv"), Sciezka("skrot/a.csv")}) {
        Skrypt().Wyczysc();
        EXPECT_THROW(csv.ZapisCsvUTF("a", nullptr, w), EPrzerwanie) << w.toStdString();
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_EQ(Skrypt().pokazane[0].tekst, QStringLiteral("Nie można eksportować danych CSV do tej lokalizacji."));
        EXPECT_EQ(Skrypt().pokazane[0].ikona, Tikony::icError);
    }
    EXPECT_FALSE(QFile::exists(Sciezka("Zorvant/a.csv")));
    Skrypt().Wyczysc();
    // The sibling folder is accepted and shows no message.
    EXPECT_EQ(csv.ZapisCsvUTF("a", nullptr, Sciezka("Zorvant2/a.csv")), Sciezka("Zorvant2/a.csv"));
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // Cancelled dialogs: the silent abort, no file, nothing shown.
    dialogi.odpowiedzi = {""};
    EXPECT_THROW(csv.ZapisCsvUTF("a", nullptr, ""), EPrzerwanie);
    QStringList rekordy = {"stare"};
    EXPECT_THROW(csv.OdczytCsvAUTO(rekordy, nullptr, ""), EPrzerwanie);
    // Even when the read is cancelled, the list is cleared of its old content.
    EXPECT_TRUE(rekordy.isEmpty());
    EXPECT_EQ(dialogi.rodzaje, QStringList({"zapis", "odczyt"}));
    EXPECT_EQ(dialogi.pokazane[1].tytul, "Wybierz plik CSV do odczytu");
    EXPECT_TRUE(dialogi.pokazane[1].musiIstniec);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(Skrypt().bledy.isEmpty());

    // Write and read errors are shown, then the silent abort.
    Skrypt().Wyczysc();
    const QString zwykly = Sciezka("Zorvant2/a.csv");
    // zwykly is a file, so no path under it can be created, and brak.csv does not exist. Each
    // failure records one error, and the earlier a.csv keeps its content.
    EXPECT_THROW(csv.ZapisCsvUTF("b", nullptr, zwykly + "/pod.csv"), EPrzerwanie);
    EXPECT_THROW(csv.OdczytCsvAUTO(rekordy, nullptr, Sciezka("brak.csv")), EPrzerwanie);
    EXPECT_EQ(Skrypt().bledy.size(), 2);
    EXPECT_EQ(Plik(zwykly), QByteArray("\xEF\xBB\xBF" "a\r\n"));
}

TEST_F(Eksport, ZapisXml)
{
    TeksportXML xml;
    xml.Inicjuj("ppk.xml", Sciezka("Zorvant2"));
    dialogi.odpowiedzi = {Sciezka("Zorvant2/ppk.xml")};
    // The true argument asks for the BOM. ż is written as its two UTF-8 bytes and CRLF is
    // appended, and the dialog title has two blanks before XML.
    EXPECT_EQ(xml.ZapisXmlUTF("<a>ż</a>", true, nullptr, ""), Sciezka("Zorvant2/ppk.xml"));
    EXPECT_EQ(Plik(Sciezka("Zorvant2/ppk.xml")), QByteArray("\xEF\xBB\xBF<a>\xC5\xBC</a>\r\n"));
    EXPECT_EQ(dialogi.pokazane[0].tytul, "Zapis eksportowanego pliku  XML");
    EXPECT_EQ(dialogi.pokazane[0].filtr, "Pliki typu XML|*.xml");
    EXPECT_EQ(dialogi.pokazane[0].rozszerzenie, "xml");
    // No "ID" rule here, and no mark when not asked.
    EXPECT_EQ(xml.ZapisXmlUTF("ID", false, nullptr, Sciezka("b.xml")), Sciezka("b.xml"));
    EXPECT_EQ(Plik(Sciezka("b.xml")), QByteArray("ID\r\n"));
    EXPECT_THROW(xml.ZapisXmlUTF("x", false, nullptr, Sciezka("Zorvant/c.xml")), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie można eksportować danych XML do tej lokalizacji."));
}

TEST_F(Eksport, WyborKatalogu)
{
    // Three answers: a chosen folder, a cancel and another folder.
    dialogi.odpowiedzi = {Sciezka("Zorvant2"), "", Sciezka("Inny")};
    QString k = Sciezka("Zorvant");
    EXPECT_TRUE(WybierzKatalog("Folder eksportu", k));
    EXPECT_EQ(k, Sciezka("Zorvant2"));
    EXPECT_FALSE(WybierzKatalog("Folder eksportu", k)); // cancelled: stays
    EXPECT_EQ(k, Sciezka("Zorvant2"));
    k = Sciezka("nie ma");
    EXPECT_TRUE(WybierzKatalog("Folder", k));
    ASSERT_EQ(dialogi.pokazane.size(), 3u);
    EXPECT_EQ(dialogi.pokazane[0].katalog, Sciezka("Zorvant"));
    EXPECT_EQ(dialogi.pokazane[0].tytul, "Folder eksportu");
    // The start folder does not exist, so the dialog opens with an empty start instead.
    EXPECT_EQ(dialogi.pokazane[2].katalog, ""); // a missing folder is no start
    EXPECT_EQ(dialogi.rodzaje, QStringList({"katalog", "katalog", "katalog"}));
}
