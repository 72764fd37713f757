// The PPK files: the checks of one person, the CSV and XML bytes of every
// kind against golden files written by hand from the column and element
// tables (no published layout of the exchange standard is at hand), the
// remarks beside the file, and the contributions of a list set.
#include "FirmaKedu.h"
#include "SkryptDialogowPlikow.h"
#include "WalidacjaKedu.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/PlikiPPK.h"
#include "declarations/ProcesPPK.h"
#include "domain/NazwyList.h"
#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>

namespace {

// A short form of KodujDate for the serial dates the options and staff records hold.
TDataSeryjna Data(int r, int m, int d) { return KodujDate(r, m, d); }

// One participant with every field the files read; "Ulica" holds a quote and a line break.
TrekordKadr Zofia()
{
    TrekordKadr R;
    R.Godnosc.nazwisko = QStringLiteral("Łęcka");
    R.Godnosc.imie = QStringLiteral("Zofia");
    R.Godnosc.IDosoby = 1;
    R.Imie2 = QStringLiteral("Maria");
    R.Kobieta = true;
    R.Urodzony = Data(1985, 3, 12);
    R.Obywatel = QStringLiteral("Polska");
    R.Pesel = QStringLiteral("85031201233");
    R.KodDokum = QStringLiteral("1");
    R.Dowod = QStringLiteral("ABC123456");
    R.Kraj = QStringLiteral("Polska");
    R.Kod = QStringLiteral("00-950");
    R.Miasto = QStringLiteral("Warszawa");
    R.Ulica = QStringLiteral("Al. \"Róż\"\r\nbis");
    R.Dom = QStringLiteral("7");
    R.Mieszk = QStringLiteral("12");
    R.Poczta = QStringLiteral("Warszawa");
    R.Telefon = QStringLiteral("+48 601 234 567");
    R.Email = QStringLiteral("zofia@example.pl");
    R.Z_Miasto = QStringLiteral("Kraków");
    R.Z_Kod = QStringLiteral("30-001");
    R.Z_Ulica = QStringLiteral("Floriańska");
    R.Z_Dom = QStringLiteral("3");
    R.Zatrudniony = Data(2020, 1, 2);
    R.Zwolniony = Data(2024, 5, 31);
    R.ProcentPPKzak = 1.5;
    R.ProcentPPKoso = 2;
    R.ProcPPKdodZak = 0.5;
    // A non-empty EwidencjaPPK counts as already registered. The rejestracja kind clears it, and
    // with it set CsvRejestracja finds the person does not qualify.
    R.EwidencjaPPK = QStringLiteral("PPK0001");
    return R;
}

// Each test writes into its own temporary directory, and the file dialog is answered from the
// dialogi queue. The firm values are copied when the fixture is built, so TearDown can undo the
// NIP, REGON and other changes tests make to the shared firm.
class PlikiPPK : public FirmaKedu {
protected:
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QTemporaryDir wyj;
    TskryptDialogowPlikow dialogi;

    void SetUp() override
    {
        FirmaKedu::SetUp();
        ASSERT_TRUE(wyj.isValid());
        // These firm identifiers are written into the files, and every golden file assumes them.
        FirmaTestu().Wartosci().F_NIP = QStringLiteral("123-456-32-18");
        FirmaTestu().Wartosci().F_REGON = QStringLiteral("123456785");
        FirmaTestu().Wartosci().I_UMOWA_PPK = QStringLiteral("UM/1");
        FirmaTestu().Wartosci().I_OSOBA_PPK = QStringLiteral("Jan Kontakt");
        Przygotuj();
    }
    // The options of a single-person run over Zofia.
    void Przygotuj()
    {
        // ParPPK is shared state, so it is cleared before being filled. Fwartosci must point at
        // firm values: the last test shows that a run without them is refused.
        TparPPK& p = ParPPK();
        p.czysc();
        p.Fwartosci = &FirmaTestu().Wartosci();
        // The directory path is given with its trailing slash.
        p.Fkatalog = wyj.path() + u'/';
        p.FnazPlik = QStringLiteral("PPK_test");
        p.FdataPliku = Data(2024, 5, 31);
        // The file time is the date plus 12:34:56 as a fraction of a day: 45296 / 86400 ≈ 0.524.
        p.FczasPliku = p.FdataPliku + (12 * 3600 + 34 * 60 + 56) / 86400.0;
        p.FnaglowkiCsv = true;
        // Single-person mode: the writers take only FRKosoby instead of a list set.
        p.FtoOsoba = true;
        p.FRKosoby = Zofia();
    }
    void TearDown() override
    {
        // The shared options are cleared first, so the next test does not start with this test's
        // settings.
        ParPPK().czysc();
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaKedu::TearDown();
    }

    QString Sciezka(const QString& nazwa) const { return wyj.path() + u'/' + nazwa; }
    static QByteArray Bajty(const QString& plik)
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
    }
    // Runs a writer that saves as nazwa; the remarks question is answered No.
    QByteArray Pisz(void (*pisarz)(), const QString& nazwa)
    {
        // Answers are consumed in the order queued. The save dialog gets the path, and the remarks
        // question gets No. Tests that expect an earlier question queue its answer before calling
        // Pisz.
        dialogi.odpowiedzi.push_back(Sciezka(nazwa));
        Skrypt().odpowiedzi.push_back(mrNie);
        try {
            // An abort is reported as a failure instead of ending the test. The bytes are then
            // still read: "(brak pliku)" stands in for a missing file.
            pisarz();
        } catch (const EPrzerwanie&) {
            ADD_FAILURE() << "the run was aborted";
        }
        return Bajty(Sciezka(nazwa));
    }
    QString Uwagi(const QString& nazwa) const
    {
        // Remarks files are read back from Windows-1250 into text.
        return QString::fromUtf8(DekodujZeStrony(Bajty(Sciezka(nazwa)), KodStrony_1250).toUtf8());
    }
};

// The exchange standard's schema once it is put beside the note that it is
// missing; empty until then.
QString SchematPPK()
{
    // Empty when the schema directory holds no .xsd file. XML checks then use only the golden
    // files.
    const QStringList xsd = QDir(QStringLiteral(ZV_SCHEMATY "/ppk")).entryList({QStringLiteral("*.xsd")}, QDir::Files);
    return xsd.isEmpty() ? QString() : QStringLiteral(ZV_SCHEMATY "/ppk/") + xsd.front();
}

QByteArray Wzor(const QString& nazwa)
{
    QFile f(QStringLiteral(ZV_DANE_DEKLARACJI "/ppk/") + nazwa);
    // A missing golden file yields a marker that never equals written bytes, so the comparison
    // fails instead of matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak wzoru)");
}

// ------------------------------------------------------------ person checks

TEST(SprawdzOsobePPK, CountryDocumentAndRemarksFollowPeselCitizenshipAndDocumentCode)
{
    // The first six fields are inputs, and kraj, rodzaj, numer and uwagi are the expected results.
    struct Wiersz {
        const char* pesel;
        const char* obywatel;
        bool tylkoPesel;
        const char* kod;
        const char* dowod;
        const char* paszport;
        const char* kraj;
        const char* rodzaj;
        const char* numer;
        const char* uwagi;
    };
    // The country code comes from the citizenship: "Niemcy", "niemcy" and "DE" all give DE, and a
    // misspelling gives DE with a warning. Document code 1 reads the ID card and 2 or P the
    // passport. An empty code uses whichever number is present. Each remark line is "BŁĄD!" or
    // "Uwaga", the surname, first name and the cecha field, the text, and CR LF.
    const Wiersz tabela[] = {
        // A PESEL with "send no document": nothing about the document.
        {"85031201233", "Polska", true, "1", "", "", "PL", "", "", ""},
        // Without that option the missing number is only a warning.
        {"85031201233", "Polska", false, "1", "", "", "PL", "D", "",
         "Uwaga  -  Nowak Jan A - brak numeru dowodu osobistego\r\n"},
        // Code 1 with an empty ID card: the passport is not used; no PESEL makes both errors.
        {"", "Polska", true, "1", "", "EA1234567", "PL", "D", "",
         "BŁĄD!  -  Nowak Jan A - brak numeru PESEL\r\nBŁĄD!  -  Nowak Jan A - brak numeru dowodu osobistego\r\n"},
        {"", "Polska", false, "2", "ABC", "", "PL", "P", "",
         "BŁĄD!  -  Nowak Jan A - brak numeru PESEL\r\nBŁĄD!  -  Nowak Jan A - brak numeru paszportu\r\n"},
        {"", "", true, "", "", "",
         "", "", "",
         "BŁĄD!  -  Nowak Jan A - Obywatelstwo - nieznany kraj - nie wpisano kodu kraju\r\n"
         "BŁĄD!  -  Nowak Jan A - brak numeru PESEL\r\n"
         "BŁĄD!  -  Nowak Jan A - nie ustalono typu i numeru dokumentu dla PPK\r\n"},
        // A foreigner needs no PESEL.
        {"", "Niemcy", true, "2", "", "C01X", "DE", "P", "C01X", ""},
        {"", "DE", true, "", "X77", "", "DE", "D", "X77", ""},
        {"", "niemcy", false, "P", "", "PA9", "DE", "P", "PA9", ""},
        {"85031201233", "Polskie", false, "", "", "", "PL", "", "",
         "Uwaga  -  Nowak Jan A - nie ustalono typu i numeru dokumentu dla PPK\r\n"},
        {"", "Niemcyy", true, "1", "D1", "", "DE", "D", "D1",
         "Uwaga  -  Nowak Jan A - Obywatelstwo - niepełny wpis kraju - przyjęto kod kraju = \"DE\"\r\n"},
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(std::string(w.pesel) + "/" + w.obywatel + "/" + w.kod);
        // The process is reset for each row, so the expected remarks hold only that row's lines.
        InicjujProcesPPK(true);
        ParPPK().FtylkoPesel = w.tylkoPesel;
        TrekordKadr R;
        R.Godnosc.nazwisko = QStringLiteral("Nowak");
        R.Godnosc.imie = QStringLiteral("Jan");
        R.Godnosc.cecha = QStringLiteral("A");
        R.Pesel = QString::fromUtf8(w.pesel);
        R.Obywatel = QString::fromUtf8(w.obywatel);
        R.KodDokum = QString::fromUtf8(w.kod);
        R.Dowod = QString::fromUtf8(w.dowod);
        R.Paszport = QString::fromUtf8(w.paszport);
        // Remarks name the person from StanPPK().Osoba, which gives the "Nowak Jan A" in the
        // table.
        StanPPK().Osoba = R.Godnosc;
        SprawdzOsobePPK(R);
        EXPECT_EQ(StanPPK().KodKraju, QString::fromUtf8(w.kraj));
        EXPECT_EQ(StanPPK().RodzajDok, QString::fromUtf8(w.rodzaj));
        EXPECT_EQ(StanPPK().NumerDok, QString::fromUtf8(w.numer));
        EXPECT_EQ(StanPPK().Uwagi, QString::fromUtf8(w.uwagi));
    }
    ParPPK().czysc();
}

TEST(SprawdzOsobePPK, PhonesFormsAndRemarkCodes)
{
    InicjujProcesPPK(false);
    StanPPK().Osoba.nazwisko = QStringLiteral("Nowak");
    StanPPK().Osoba.imie = QStringLiteral("Jan");
    // "+48 601 234 567" drops the country prefix and the spaces. An empty number gives empty and
    // adds no remark.
    EXPECT_EQ(TelefonPPK(QStringLiteral("+48 601 234 567"), true), QStringLiteral("601234567"));
    EXPECT_EQ(TelefonPPK(QString(), true), QString());
    EXPECT_EQ(StanPPK().Uwagi, QString());
    // A landline is rejected either way. With false the remark is "Uwaga", with true it is
    // "BŁĄD!", which is the order of the first two expected lines.
    EXPECT_EQ(TelefonPPK(QStringLiteral("22 621 00 00"), false), QString());
    EXPECT_EQ(TelefonPPK(QStringLiteral("22 621 00 00"), true), QString());
    // A leading X in the code makes the rest a "BŁĄD!" line. An empty code adds nothing.
    // CiagDalszyPPK adds a line indented by ten spaces with its second argument before the first.
    UwagaWgKodu(QStringLiteral("XBrak daty urodzenia"));
    UwagaWgKodu(QString());
    CiagDalszyPPK(QStringLiteral("dalej"), QStringLiteral("plik CSV"));
    EXPECT_EQ(StanPPK().Uwagi,
              QStringLiteral("Uwaga  -  Nowak Jan - to nie jest krajowy nr telefonu komórkowego - nr odrzucono\r\n"
                             "BŁĄD!  -  Nowak Jan - to nie jest krajowy nr telefonu komórkowego - nr odrzucono\r\n"
                             "BŁĄD!  -  Nowak Jan - Brak daty urodzenia\r\n"
                             "          plik CSV - dalej\r\n"));
    EXPECT_EQ(DataPPK(0), QString());
    EXPECT_EQ(OkresPPK(KodujDate(2024, 5, 31)), QStringLiteral("2024-05"));
    // The machine's locale never enters: "." in XML, "," in CSV, to the grosz.
    EXPECT_EQ(LiczbaPPK(1234.565), QStringLiteral("1234.57"));
    EXPECT_EQ(LiczbaPPK(0), QStringLiteral("0.00"));
    // Setting Csv switches the decimal separator to a comma.
    StanPPK().Csv = true;
    EXPECT_EQ(LiczbaPPK(1234.5), QStringLiteral("1234,50"));
    Tcppk k;
    // Indx returns the position of a column title. A missing title throws, and the message names
    // the title.
    k.IniTytuly({QStringLiteral("LP"), QStringLiteral("IMIE")});
    EXPECT_EQ(k.Indx(QStringLiteral("IMIE")), 1);
    EXPECT_EQ(KomunikatBledu([&] { k.Indx(QStringLiteral("NAZWISKO")); }),
              QStringLiteral("Nie znaleziono pola: NAZWISKO"));
}

// ------------------------------------------------------------------ files

struct Trodzaj {
    // One file kind: the name, which is also the base of the file name, its CSV and XML writers,
    // and the options this kind needs on top of Przygotuj.
    const char* nazwa;
    void (*csv)();
    void (*xml)();
    std::function<void(TparPPK&)> ustaw;
};

const std::vector<Trodzaj>& Rodzaje()
{
    static const std::vector<Trodzaj> w{
        {"rejestracja", CsvRejestracja, XmlRejestracja,
         [](TparPPK& p) {
             // Registration needs a person without an EwidencjaPPK.
             p.FRKosoby.EwidencjaPPK.clear();
             p.FdataObRej = KodujDate(2024, 5, 15);
         }},
        {"deklaracja", CsvDeklaracja, XmlDeklaracja,
         [](TparPPK& p) {
             p.FdataDekl = KodujDate(2024, 6, 3);
             // A later test shows other types: 2 writes UCZ_REZYGNACJA with an empty percentage.
             p.FtypDekla = 0;
             p.FprcSkDek = 2.5;
         }},
        {"kontakt", CsvKontakt, XmlKontakt,
         [](TparPPK& p) {
             p.FDataKont = KodujDate(2024, 6, 1);
             p.FTeleKont = QStringLiteral("601 234 568");
             p.FmailKont = QStringLiteral("nowy@example.pl");
         }},
        {"identyfikacja", CsvIdentyfikacja, XmlIdentyfikacja,
         [](TparPPK& p) {
             p.FDataIden = KodujDate(2024, 6, 2);
             // Only the old surname is set for the identity change.
             p.FKstareId.Godnosc.nazwisko = QStringLiteral("Nowak");
         }},
        {"zwolnienie", CsvZwolnienie, XmlZwolnienie, [](TparPPK&) {}},
        {"korekta", CsvKorekta, XmlKorekta,
         [](TparPPK& p) {
             p.FdataKorek = KodujDate(2024, 4, 15);
             p.FUczPodKor = 12.34;
             p.FFirDodKor = 0.1;
             p.FObnizaKor = true;
         }},
    };
    return w;
}

TEST_F(PlikiPPK, EveryHrKindWritesTheGoldenBytesInCsvAndXml)
{
    if (SchematPPK().isEmpty())
        std::cout << "[ INFO     ] no PPK schema in " ZV_SCHEMATY "/ppk: the XML is checked against golden files only\n";
    for (const Trodzaj& r : Rodzaje()) {
        for (const bool csv : {true, false}) {
            const QString plik = QString::fromLatin1(r.nazwa) + (csv ? QStringLiteral(".csv") : QStringLiteral(".xml"));
            SCOPED_TRACE(plik.toStdString());
            // Options are reset each time because the previous kind's ustaw changed them.
            Przygotuj();
            r.ustaw(ParPPK());
            // The script log is cleared, so OstatniTekst is this run's final message.
            Skrypt().Wyczysc();
            const QByteArray b = Pisz(csv ? r.csv : r.xml, plik);
            EXPECT_EQ(b, Wzor(plik));
            EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Operacja udana - brak uwag."));
            // With no remarks, no remarks file is left beside the output.
            EXPECT_FALSE(QFile::exists(Sciezka(QFileInfo(plik).completeBaseName() + QStringLiteral("_UWAGI.txt"))));
            EXPECT_EQ(BityPraw(Sciezka(plik)), 0600);
            if (!csv) {
                // Unlike the KEDU file, the PPK XML has no UTF-8 byte order mark.
                EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF"));
                if (!SchematPPK().isEmpty()) {
                    EXPECT_EQ(Waliduj(b, SchematPPK()), QString());
                }
            }
        }
    }
}

TEST_F(PlikiPPK, CsvWithoutTitlesAndDeclarationPercentages)
{
    // Without a title row the file is a single CR LF line, which the count check below relies on.
    ParPPK().FnaglowkiCsv = false;
    ParPPK().FdataDekl = KodujDate(2024, 6, 3);
    struct {
        int typ;
        double procent;
        // A percentage of -1 is written as an empty column, and 0 as "0,00" with the CSV comma.
        const char* kolumny; // TYP_DEKLARACJI and PROCENT_SKLADKI as written
    } const przypadki[] = {
        {2, -1, "\"UCZ_REZYGNACJA\";\"\""},
        {1, 0, "\"UCZ_ZMIANA_SK\xA3""ADKI_DOD\";\"0,00\""},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        ParPPK().FtypDekla = p.typ;
        ParPPK().FprcSkDek = p.procent;
        ParPPK().FnazPlik = QStringLiteral("x");
        // Each case gets its own file name, so the second save does not meet the first file.
        const QByteArray b = Pisz(CsvDeklaracja, QStringLiteral("d%1.csv").arg(++n));
        EXPECT_TRUE(b.startsWith("\"1\";\"85031201233\";")) << b.constData();
        EXPECT_TRUE(b.contains(QByteArray(QByteArray("\"2024-06-03\";") + p.kolumny + ";\"\";\"PPK0001\"\r\n"))) << b.constData();
        EXPECT_EQ(b.count("\r\n"), 1);
    }
}

TEST_F(PlikiPPK, IdentificationChangeKeepsOldAndNewColumnsApart)
{
    ParPPK().FKstareId.Godnosc.nazwisko = QStringLiteral("Nowak");
    // The old identity has only a surname and a blank PESEL. No expected column holds the spaces.
    ParPPK().FKstareId.Pesel = QStringLiteral("  ");
    ParPPK().FnaglowkiCsv = false;
    const QString linia = DekodujZeStrony(Pisz(CsvIdentyfikacja, QStringLiteral("i.csv")), KodStrony_1250);
    // Trimming drops the final CR LF. Splitting on ';' works because no field here contains one.
    const QStringList pola = linia.trimmed().split(u';');
    ASSERT_EQ(pola.size(), 20);
    const QStringList oczekiwane{"1", "85031201233", "D", "ABC123456", "", "Nowak", "Zofia", "", "", "Zofia", "Maria",
                                 "Łęcka", "PL", "85031201233", "K", "D", "ABC123456", "1985-03-12", "", "PPK0001"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pola[i], u'"' + oczekiwane[i] + u'"') << "column " << i + 1;
}

TEST_F(PlikiPPK, RemarksFileNamesPersonsAndWindows1250Losses)
{
    TrekordKadr& R = ParPPK().FRKosoby;
    // A zero birth date, a landline, a Cyrillic letter in the name and a symbol in the city each
    // add a remark.
    R.Urodzony = 0;
    R.Telefon = QStringLiteral("22 621 00 00");
    R.Godnosc.imie = QStringLiteral("Zoя");
    R.Miasto = QStringLiteral("Łódź ∑");
    R.EwidencjaPPK.clear();
    // This answer is queued before Pisz adds its own, because the lost-characters warning comes
    // before the remarks question.
    Skrypt().odpowiedzi.push_back(mrOK); // the save's warning of the characters lost
    const QByteArray b = Pisz(CsvRejestracja, QStringLiteral("r.csv"));
    EXPECT_TRUE(b.contains("\"Zo?\"")) << b.constData();
    // The remarks file beside the file, and the question naming it.
    const QString uwagi = Uwagi(QStringLiteral("r_UWAGI.txt"));
    // The remarks file is itself Windows-1250, so the same characters come back as "?", and the
    // expected text is mapped the same way.
    EXPECT_EQ(uwagi, QStringLiteral("BŁĄD!  -  Łęcka Zoя - kolumna IMIE - znaki spoza strony kodowej Windows-1250 "
                                    "zastąpiono znakiem \"?\"\r\n"
                                    "BŁĄD!  -  Łęcka Zoя - Brak daty urodzenia\r\n"
                                    "Uwaga  -  Łęcka Zoя - to nie jest krajowy nr telefonu komórkowego - nr odrzucono\r\n"
                                    "BŁĄD!  -  Łęcka Zoя - kolumna ADR_ZAMIESZKANIA_MSC - znaki spoza strony kodowej "
                                    "Windows-1250 zastąpiono znakiem \"?\"\r\n")
                         .replace(QStringLiteral("Zoя"), QStringLiteral("Zo?"))
                         .replace(QStringLiteral("∑"), QStringLiteral("?")));
    // One shown message must name the remarks file.
    EXPECT_TRUE(std::any_of(Skrypt().pokazane.begin(), Skrypt().pokazane.end(), [](const ZapisKomunikatu& z) {
        return z.tekst.contains(QStringLiteral("r_UWAGI.txt"));
    }));
}

// The remarks of an earlier run stay as they were: the new ones take the next
// free name, and the question names that one.
TEST_F(PlikiPPK, RemarksOfAnEarlierRunStay)
{
    // The missing NIP guarantees remarks, and so a second remarks file.
    FirmaTestu().Wartosci().F_NIP.clear();
    {
        QFile f(Sciezka(QStringLiteral("z_UWAGI.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stare uwagi\r\n");
    }
    Pisz(XmlZwolnienie, QStringLiteral("z.xml"));
    // The earlier remarks file is left byte for byte, the new one goes to the _2 name with the
    // same 0600 permissions, and the question names that one.
    EXPECT_EQ(Bajty(Sciezka(QStringLiteral("z_UWAGI.txt"))), "stare uwagi\r\n");
    EXPECT_TRUE(Uwagi(QStringLiteral("z_UWAGI_2.txt"))
                    .startsWith(QStringLiteral("BŁĄD!  -  DANE FIRMY - brak lub wadliwy NIP\r\n")))
        << Uwagi(QStringLiteral("z_UWAGI_2.txt")).toStdString();
    EXPECT_EQ(BityPraw(Sciezka(QStringLiteral("z_UWAGI_2.txt"))), 0600);
    EXPECT_TRUE(std::any_of(Skrypt().pokazane.begin(), Skrypt().pokazane.end(), [](const ZapisKomunikatu& z) {
        return z.tekst.contains(QStringLiteral("z_UWAGI_2.txt"));
    }));
}

TEST_F(PlikiPPK, XmlEscapesAndPresenceRules)
{
    TrekordKadr& R = ParPPK().FRKosoby;
    // The & is escaped in the XML but stays raw in the remarks.
    R.Godnosc.nazwisko = QStringLiteral("Kos & Syn");
    R.Pesel.clear();
    FirmaTestu().Wartosci().F_NIP.clear();
    FirmaTestu().Wartosci().F_REGON.clear();
    // A natural-person firm without NIP and REGON is identified by its owner's document. Code 2
    // becomes type P, as code 2 does for a person.
    FirmaTestu().Wartosci().F_OSOBAFIZ = true;
    FirmaTestu().Wartosci().O_KODDOKUM = QStringLiteral("2");
    FirmaTestu().Wartosci().O_NUMDOKUM = QStringLiteral("PA7");
    QString xml = QString::fromUtf8(Pisz(XmlZwolnienie, QStringLiteral("z.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<NAZWISKO>Kos &#x26; Syn</NAZWISKO>\r\n")));
    // A Polish citizen without a PESEL still gets the element, written empty, along with a remarks
    // error.
    EXPECT_TRUE(xml.contains(QStringLiteral("<NR_PESEL></NR_PESEL>\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<PRACODAWCA>\r\n<DOK_TOZ_TYP>P</DOK_TOZ_TYP>\r\n<DOK_TOZ_SYM>PA7</DOK_TOZ_SYM>\r\n<NR_UMOWY_PPK>")));
    EXPECT_EQ(Uwagi(QStringLiteral("z_UWAGI.txt")),
              QStringLiteral("BŁĄD!  -  DANE FIRMY - brak lub wadliwy NIP\r\n"
                             "BŁĄD!  -  DANE FIRMY - brak lub wadliwy REGON\r\n"
                             "BŁĄD!  -  Kos & Syn Zofia - brak numeru PESEL\r\n"));
    // A foreigner without PESEL: no element at all.
    R.Obywatel = QStringLiteral("Niemcy");
    xml = QString::fromUtf8(Pisz(XmlZwolnienie, QStringLiteral("z2.xml")));
    EXPECT_FALSE(xml.contains(QStringLiteral("NR_PESEL")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<OBYW>DE</OBYW>")));
}

TEST_F(PlikiPPK, NothingToWriteWritesNoFile)
{
    // Registered already: the single person does not qualify.
    Skrypt().Wyczysc();
    // The person still has EwidencjaPPK, so the run shows only the message. No file is written and
    // the save dialog is never shown.
    Pisz(CsvRejestracja, QStringLiteral("n.csv"));
    EXPECT_EQ(Skrypt().pokazane.front().tekst, QStringLiteral("Łęcka Zofia  osoba nie spełnia warunków"));
    EXPECT_TRUE(QDir(wyj.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialogi.pokazane.empty());
    // A cancelled save dialog: no file, no remarks, no message.
    ParPPK().FtoOsoba = true;
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi.clear();
    dialogi.odpowiedzi.clear();
    EXPECT_THROW(CsvZwolnienie(), EPrzerwanie);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(QDir(wyj.path()).entryList(QDir::Files).isEmpty());
}

// ----------------------------------------------------------- contributions

class SkladkiPPK : public PlikiPPK {
protected:
    // The payroll module is owned here and released in TearDown. The staff module is opened on the
    // firm's database.
    std::unique_ptr<TModulPlace> mp;
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};

    // Marks one payment as a PPK payment: oso and zak go to WartPPKoso and WartPPKzak, dodZak to
    // Fooo, dodOso to Fqqq, and obniz to Xccc as 1 or 0.
    static void PPK(int wyplata, const char* oso, const char* zak, const char* dodZak, const char* dodOso, bool obniz)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET RodzPPK = 1, WartPPKoso = ") + TtekstSQL(oso)
                                     + ", WartPPKzak = " + TtekstSQL(zak) + ", Fooo = " + TtekstSQL(dodZak)
                                     + ", Fqqq = " + TtekstSQL(dodOso) + ", Xccc = "
                                     + TtekstSQL::Wartosc(obniz ? "1" : "0")
                                     + " WHERE IDWYPLATY = " + TtekstSQL::Wartosc(wyplata));
    }
    void SetUp() override
    {
        PlikiPPK::SetUp();
        const int kow = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        const int now = Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna"));
        const int wis = Osoba(QStringLiteral("Wiśniewski"), QStringLiteral("Piotr"));
        // Only Kowalski gets PESEL, citizenship and birth date. Nowak is moved to the archive, so
        // the current staff opened below lack her and her line is flagged.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Pesel = '44051401458', Obywatel = 'Polska', "
                                               "Urodzony = '1944-05-14', "
                                               "RodzajKosztow = 'PPK9' WHERE IDOSOBY = ")
                                     + TtekstSQL::Wartosc(kow));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ")
                                     + TtekstSQL::Wartosc(now));
        // Months are indexed as year × 12 + month, so March 2024 is 24291. The set below covers
        // 24289 to 24300, the whole of 2024.
        const int marzec = Lista(TnazwyList::UtworzNazwe(2024, 3, QStringLiteral("Płace")), 2024 * 12 + 3);
        const int kwiecien = Lista(TnazwyList::UtworzNazwe(2024, 4, QStringLiteral("Płace")), 2024 * 12 + 4);
        // Kowalski has two PPK payments (March 20.00/15.00, April 30.55/22.91). Wiśniewski's 800
        // payment gets no PPK values.
        PPK(Wyplata(marzec, kow, 1000), "20.00", "15.00", "5.00", "0", false);
        PPK(Wyplata(marzec, now, 500), "10.00", "7.50", "0", "0", false);
        Wyplata(marzec, wis, 800);
        PPK(Wyplata(kwiecien, kow, 1500), "30.55", "22.91", "0", "1.10", true);
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_ZESTAWY (Nazwa, Tytul, KompletList, KompletWypl, "
                                               "RMpocz, RMkonc) VALUES ('Z', 'T', '1', '1', ")
                                     + TtekstSQL::Wartosc(2024 * 12 + 1) + "," + TtekstSQL::Wartosc(2024 * 12 + 12)
                                     + ")");
        // The set just inserted is opened through its key.
        const int idZ = static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
        mp.reset(TModulPlace::CREATE_ZES(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                         &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        mp->OtworzZestawList(idZ);
        mk.ParametryOtwarciaKadr(1); // current staff: the archived person is missing
        mk.OtworzKadry(false);
        TparPPK& p = ParPPK();
        p.FtoOsoba = false;
        p.FtylkoPesel = true;
        p.FdataSklad = KodujDate(2024, 4, 1);
        p.FparPlace.MP = mp.get();
        p.FparPlace.MK = &mk;
    }
    void TearDown() override
    {
        ParPPK().czysc();
        mp.reset();
        PlikiPPK::TearDown();
    }
};

TEST_F(SkladkiPPK, OneLinePerPersonSummedAndTheMissingPersonFlagged)
{
    for (const bool csv : {true, false}) {
        const QString plik = csv ? QStringLiteral("skladki.csv") : QStringLiteral("skladki.xml");
        SCOPED_TRACE(plik.toStdString());
        EXPECT_EQ(Pisz(csv ? CsvSkladki : XmlSkladki, plik), Wzor(plik));
        // Both formats report the same missing-person remarks. Only the XML adds the missing birth
        // date.
        EXPECT_EQ(Uwagi(QFileInfo(plik).completeBaseName() + QStringLiteral("_UWAGI.txt")),
                  QStringLiteral("BŁĄD!  -  Nowak Anna - NIE ZNALEZIONO OSOBY W KADRACH - RAPORT WADLIWY\r\n"
                                 "BŁĄD!  -  Nowak Anna - Obywatelstwo - nieznany kraj - nie wpisano kodu kraju\r\n"
                                 "BŁĄD!  -  Nowak Anna - brak numeru PESEL\r\n"
                                 "BŁĄD!  -  Nowak Anna - nie ustalono typu i numeru dokumentu dla PPK\r\n")
                      + (csv ? QString() : QStringLiteral("BŁĄD!  -  Nowak Anna - Brak daty urodzenia\r\n")));
        // A new run never replaces the remarks of an earlier one.
        QFile::remove(Sciezka(QFileInfo(plik).completeBaseName() + QStringLiteral("_UWAGI.txt")));
    }
}

// A December 2026 set run with the period left empty: the participant's basic
// contribution reduced to 0.5 %, the payment's mark not ticked.
class SkladkiGrudnia : public PlikiPPK {
protected:
    std::unique_ptr<TModulPlace> mp;
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};

    void SetUp() override
    {
        PlikiPPK::SetUp();
        const int kow = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Pesel = '44051401458', Obywatel = 'Polska', "
                                               "Urodzony = '1944-05-14' WHERE IDOSOBY = ")
                                     + TtekstSQL::Wartosc(kow));
        // The set spans December 2026 alone.
        const int rm = IndeksMiesiaca(2026, 12);
        const int grudzien = Lista(TnazwyList::UtworzNazwe(2026, 12, QStringLiteral("Płace")), rm);
        // 0.5 % and 1.5 % of 3000.00.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET RodzPPK = 1, ProcPPKoso = '0.5', "
                                               "WartPPKoso = '15.00', ProcPPKzak = '1.5', WartPPKzak = '45.00', "
                                               "Xccc = '0' WHERE IDWYPLATY = ")
                                     + TtekstSQL::Wartosc(Wyplata(grudzien, kow, 3000)));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_ZESTAWY (Nazwa, Tytul, KompletList, KompletWypl, "
                                               "RMpocz, RMkonc) VALUES ('G', 'T', '1', '1', ")
                                     + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + ")");
        const int idZ = static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
        mp.reset(TModulPlace::CREATE_ZES(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                         &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        mp->OtworzZestawList(idZ);
        mk.ParametryOtwarciaKadr(1);
        mk.OtworzKadry(false);
        TparPPK& p = ParPPK();
        p.FtoOsoba = false;
        p.FtylkoPesel = true;
        // No typed period, so the period comes from the set: month 12 of 2026.
        p.FdataSklad = 0;
        p.FparPlace.MP = mp.get();
        p.FparPlace.MK = &mk;
    }
    void TearDown() override
    {
        ParPPK().czysc();
        mp.reset();
        PlikiPPK::TearDown();
    }
};

TEST_F(SkladkiGrudnia, ReducedBasicRateAndThePeriodOfTheSet)
{
    const QStringList linie =
        DekodujZeStrony(Pisz(CsvSkladki, QStringLiteral("grudzien.csv")), KodStrony_1250).split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 2);
    const QStringList pola = linie[1].split(u';');
    // Sixteen quoted columns, and splitting on ';' works because none holds one.
    ASSERT_EQ(pola.size(), 16) << linie[1].toStdString();
    EXPECT_EQ(pola[5], QStringLiteral("\"Kowalski\""));
    EXPECT_EQ(pola[7], QStringLiteral("\"15,00\""));
    EXPECT_EQ(pola[11], QStringLiteral("\"T\"")) << "UCZ_OBNIZ_SKL_POD";
    EXPECT_EQ(pola[12], QStringLiteral("\"12\"")) << "ZA_MIESIAC";
    EXPECT_EQ(pola[13], QStringLiteral("\"2026\"")) << "ZA_ROK";

    const QByteArray xml = Pisz(XmlSkladki, QStringLiteral("grudzien.xml"));
    EXPECT_TRUE(xml.contains("<SKL_ZA_OKRES>2026-12</SKL_ZA_OKRES>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<UCZ_OBNIZ_SKL_POD>T</UCZ_OBNIZ_SKL_POD>")) << xml.toStdString();

    // A period typed in the wizard stays the file's.
    ParPPK().FdataSklad = Data(2026, 11, 30);
    const QString listopad = DekodujZeStrony(Pisz(CsvSkladki, QStringLiteral("listopad.csv")), KodStrony_1250);
    EXPECT_TRUE(listopad.contains(QStringLiteral("\"T\";\"11\";\"2026\""))) << listopad.toStdString();
}

} // namespace

// A run whose options were not filled by a start routine has no firm values:
// it is refused with a message instead of reading through an empty pointer.
TEST(ParametryPPK, ARunWithoutTheFirmsValuesIsRefused)
{
    // A default-built TparPPK has no firm values. Wartosci() throws EMojeBledy and then returns
    // the very object set in Fwartosci.
    TparPPK p;
    EXPECT_THROW(p.Wartosci(), EMojeBledy);
    TwartosciFirmy w;
    p.Fwartosci = &w;
    EXPECT_EQ(&p.Wartosci(), &w);
}
