// The PIT e-declaration writer: value rules, the PIT-11 file checked against
// the published schema, namesakes, and the run log.
#include "domain/OpcjePit.h"
#include "declarations/PaczkaPit.h"
#include "domain/WartosciFirmy.h"

#include "../database/PlikiProgramuTest.h"
#include "SchematyPit.h"
#include "ZestawTestowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// A firm's employee for a whole year at 5 000,00 a month.
TdanePit RokPracownika(int rok)
{
    // The shared test firm is given a company name and marked as not a natural person before the
    // document is built from its values, so every document made here carries that payer; nothing
    // in this helper puts the old values back.
    FirmaTestu().Wartosci().F_NAZFIRMY = QStringLiteral("Przykładowa Spółka z o.o.");
    FirmaTestu().Wartosci().F_OSOBAFIZ = false;
    TdanePit d(FirmaTestu().Wartosci());
    d.RgodnPit.nazwisko = QStringLiteral("Kowalski");
    d.RgodnPit.imie = QStringLiteral("Jan");
    d.RkadrPit.Pesel = QStringLiteral("44051401359");
    d.RskarbPit.Symbol = QStringLiteral("1435");
    d.Rubryka(1, QStringLiteral("1 2 3 - 4 5 6 - 3 2 - 1 8"));
    // Assuming SpecData spaces the digits as the other date boxes are written, right(7) keeps only
    // the year, e.g. 2026 gives "2 0 2 6", the form box 4 takes.
    d.Rubryka(4, TdanePit::SpecData(QStringLiteral("01.01.") + QString::number(rok)).right(7));
    d.Kwadrat(7, 2, 1);
    d.Kwadrat(8, 2, 1);
    d.Kwadrat(11, 2, 1);
    d.Rubryka(12, QStringLiteral("4 4 0 5 1 4 0 1 3 5 9"));
    d.Rubryka(16, QStringLiteral("Kowalski"));
    d.Rubryka(17, QStringLiteral("Jan"));
    d.Rubryka(18, QStringLiteral("1 4. 0 5. 1 9 4 4"));
    d.Rubryka(19, QStringLiteral("Polska"));
    d.Rubryka(20, QStringLiteral("mazowieckie"));
    d.Rubryka(21, QStringLiteral("M.Warszawa"));
    d.Rubryka(22, QStringLiteral("M.Warszawa"));
    d.Rubryka(23, QStringLiteral("Świętokrzyska"));
    d.Rubryka(24, QStringLiteral("12"));
    d.Rubryka(26, QStringLiteral("Warszawa"));
    d.Rubryka(27, QStringLiteral("00-950"));
    // Square 28 of two with the first marked; the file then carries P_28=1.
    d.Kwadrat(28, 2, 1);
    // Income 60 000,00 less costs 3 000,00 gives the 57 000,00 in box 31; the writer turns the
    // grouped texts into "60000.00" and so on.
    d.Rubryka(29, QStringLiteral("60.000,00"));
    d.Rubryka(30, QStringLiteral("3.000,00"));
    d.Rubryka(31, QStringLiteral("57.000,00"));
    d.Rubryka(33, QStringLiteral("2.256"));
    d.Rubryka(95, QStringLiteral("8.226,00"));
    d.Rubryka(122, QStringLiteral("4.659,72"));
    return d;
}

} // namespace

TEST(PaczkaPit, ValueRulesAsOneTable)
{
    // One case per value rule: the call to make, the text it must return and the single remark it
    // must leave.
    struct Przypadek {
        const char* opis;
        std::function<QString(TpaczkaPit&)> regula;
        QString wynik;
        QString uwaga; // the remark, empty when none
    };
    // A faulty input still comes back converted, with an error remark rather than an empty result:
    // e.g. "12,30" as an integer gives "12.30" and an error, and "31.02.2024" gives "2024-02-31".
    // In omit mode only an empty box is dropped; a typed "0,00" is still written.
    const std::vector<Przypadek> tabela = {
        {"grouped amount", [](TpaczkaPit& p) { return p.KwotaXml(29, QStringLiteral("1 234,5"), true); }, "1234.50", ""},
        {"integer with grosze", [](TpaczkaPit& p) { return p.LiczbaCalkowitaXml(33, QStringLiteral("12,30"), true); },
         "12.30", "BŁĄD - rubryka 33 - niepoprawna liczba całkowita"},
        {"integer with zero grosze", [](TpaczkaPit& p) { return p.LiczbaCalkowitaXml(33, QStringLiteral("12,00"), true); },
         "12", ""},
        {"empty amount written", [](TpaczkaPit& p) { return p.KwotaXml(29, QString(), true); }, "0.00", ""},
        {"empty amount omitted", [](TpaczkaPit& p) { return p.KwotaXml(30, QString(), false); }, "", ""},
        {"zero text omitted mode", [](TpaczkaPit& p) { return p.KwotaXml(30, QStringLiteral("0,00"), false); }, "0.00", ""},
        {"three decimals", [](TpaczkaPit& p) { return p.KwotaXml(31, QStringLiteral("1,234"), true); }, "1.234",
         "BŁĄD - rubryka 31 - niepoprawna kwota"},
        {"date", [](TpaczkaPit& p) { return p.DataXml(QStringLiteral("2 9. 0 2. 2 0 2 4"), QStringLiteral("x")); },
         "2024-02-29", ""},
        {"date not in the calendar",
         [](TpaczkaPit& p) { return p.DataXml(QStringLiteral("31.02.2024"), QStringLiteral("data urodzenia podatnika")); },
         "2024-02-31", "BŁĄD - data urodzenia podatnika"},
        {"year below the first edition", [](TpaczkaPit& p) { return QString::number(p.RokPitXml(QStringLiteral("2019"), 2022)); },
         "2022", "BŁĄD - rok PIT mniejszy od dozwolonego - zamieniono na 2022"},
        {"late year", [](TpaczkaPit& p) { return QString::number(p.RokPitXml(QStringLiteral("2 0 5 1"), 2022)); }, "2051", ""},
        {"postcode without dash", [](TpaczkaPit& p) { return p.KodPocztowyXml(QStringLiteral("00950"), true); }, "00950",
         "BŁĄD - kod pocztowy"},
        {"empty country", [](TpaczkaPit& p) { return p.KrajXml(QString(), true); }, "POLSKA",
         "Uwaga - Brak kraju zamieszkania - przyjęto: POLSKA"},
        {"M. name", [](TpaczkaPit& p) { return p.PoprawNazweM(QStringLiteral("M.Warszawa")); }, "M. Warszawa", ""},
        {"empty purpose square", [](TpaczkaPit& p) { return p.KwadratXml(7, 2, 1); }, "1",
         "Uwaga - rubryka 7 pusta - domyślnie zaznaczono kwadrat 1"},
        {"country by code", [](TpaczkaPit& p) { return p.KodKrajuXml(QStringLiteral("Polska")); }, "PL", ""},
    };
    // Outside a write the writer follows the options' defaults.
    for (const Przypadek& c : tabela) {
        // A fresh writer per case, so remarks from one rule cannot show up under the next.
        TpaczkaPit p;
        EXPECT_EQ(c.regula(p), c.wynik) << c.opis;
        const QString uwagi = p.Uwagi();
        // The second line is compared because the first line of the remarks is their heading; a
        // case with no remarks must leave the text wholly empty.
        EXPECT_EQ(uwagi.isEmpty() ? QString() : uwagi.section(QStringLiteral("\r\n"), 1, 1), c.uwaga) << c.opis;
    }
}

TEST(PaczkaPit, EditionOfTheTaxYear)
{
    // The first argument is the form kind as EksportujJedenPit takes it (0 gives PIT-11, 2 gives
    // PIT-4R); the flag asks for the older edition, which 2019 also gets without it.
    EXPECT_EQ(WydaniePit(0, 2026, false).wersjaSchemy, QStringLiteral("4-0E"));
    EXPECT_EQ(WydaniePit(0, 2023, false).wersjaSchemy, QStringLiteral("2-0E"));
    EXPECT_EQ(WydaniePit(0, 2023, true).wersjaSchemy, QStringLiteral("1-1E"));
    EXPECT_EQ(WydaniePit(0, 2019, false).wersjaSchemy, QStringLiteral("1-1E"));
    EXPECT_EQ(WydaniePit(2, 2026, false).kodSystemowy, QStringLiteral("PIT-4R (13)"));
}

TEST(PaczkaPit, WorkedYearFileValidates)
{
    QTemporaryDir tmp;
    const TdanePit d = RokPracownika(2026);
    TpaczkaPit p;
    QString uwagi;
    // The file is named by form and by surname and first name in capitals.
    const QString plik = p.EksportujJedenPit(0, d, uwagi, tmp.path());
    EXPECT_EQ(QFileInfo(plik).fileName(), QStringLiteral("PIT-11_KOWALSKI JAN.xml"));
    // A clean document leaves no remark text at all, not even the heading.
    EXPECT_EQ(uwagi, QString());
    const QByteArray xml = Czytaj(plik);
    // P_121=2 is not set by the helper; the writer adds it.
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=60000.00", "P_30=3000.00", "P_31=57000.00", "P_33=2256",
                                         "P_95=8226.00", "P_121=2", "P_122=4659.72"}));
    // Box 21 "M.Warszawa" is written with a space after the dot and in capitals.
    EXPECT_TRUE(xml.contains("<Powiat>M. WARSZAWA</Powiat>"));
    EXPECT_TRUE(xml.contains("rola=\"Płatnik/Składający\""));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());

    // A wrong element is refused: the check can fail.
    QByteArray zly = xml;
    // The value 3 is refused by the schema, which shows the check can fail.
    zly.replace("<P_121>2</P_121>", "<P_121>3</P_121>");
    EXPECT_NE(Waliduj(zly, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
}

// The writer follows the options the document was handed, not its own.
TEST(PaczkaPit, TheDocumentsOptionsGovernTheFile)
{
    TopcjePit opcje;
    opcje.SpacjaPoKropce = false;
    opcje.BomXml = true;
    QTemporaryDir tmp;
    TdanePit d = RokPracownika(2026);
    // The options travel with the document and govern only its own write.
    d.UzyjOpcji(opcje);
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    // The UTF-8 byte-order mark that BomXml asks for.
    EXPECT_TRUE(xml.startsWith("\xEF\xBB\xBF")) << "byte-order mark";
    // With SpacjaPoKropce off, no space is put after the dot.
    EXPECT_TRUE(xml.contains("<Powiat>M.WARSZAWA</Powiat>")) << xml.constData();
    // Called outside a write, the same writer uses the defaults again and adds the space.
    EXPECT_EQ(p.PoprawNazweM(QStringLiteral("M.Warszawa")), QStringLiteral("M. Warszawa"))
        << "after the write the writer is back to the defaults";
}

TEST(PaczkaPit, OldEditionOptionWritesTheEarlierSchema)
{
    TopcjePit opcje;
    // With Pit11Stary a 2023 document is written in edition 1-1E under the older namespace.
    opcje.Pit11Stary = true;
    QTemporaryDir tmp;
    TpaczkaPit p;
    QString uwagi;
    TdanePit d = RokPracownika(2023);
    d.UzyjOpcji(opcje);
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    EXPECT_EQ(uwagi, QString());
    EXPECT_TRUE(xml.contains("wersjaSchemy=\"1-1E\"")) << xml.constData();
    EXPECT_TRUE(xml.contains("xmlns=\"http://crd.gov.pl/wzor/2022/11/09/11890/\""));
    const QString xsd = SchematStaryZZastepcami(tmp.path());
    EXPECT_EQ(Waliduj(xml, xsd), QString());
    QByteArray zly = xml;
    zly.replace("<P_121>2</P_121>", "<P_121>3</P_121>");
    EXPECT_NE(Waliduj(zly, xsd), QString());
    // xmlCatalogCleanup frees libxml2's global catalog data once this validation is done.
    xmlCatalogCleanup();
}

TEST(PaczkaPit, RowsWrittenOrLeftOut)
{
    QTemporaryDir tmp;
    // Row 29-35 empty while row 36-40 is filled: 29, 31, 33 as zero.
    TdanePit d = RokPracownika(2026);
    // Boxes 29 to 35 cleared, and 95 and 122 too; because row 36-40 is filled, 29, 31 and 33 are
    // written as zeros while 30, 32, 34 and 35 stay out.
    d.Wyczysc(29, 35);
    d.Rubryka(95, QString());
    d.Rubryka(122, QString());
    d.Rubryka(36, QStringLiteral("1.000,00"));
    d.Rubryka(38, QStringLiteral("1.000,00"));
    // Box 40 is an integer box, so "120" is written as P_40=120 and the zero in box 33 as "0", not
    // "0.00".
    d.Rubryka(40, QStringLiteral("120"));
    TpaczkaPit p;
    QString uwagi;
    QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=0.00", "P_31=0.00", "P_33=0", "P_36=1000.00",
                                         "P_38=1000.00", "P_40=120", "P_121=2"}));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());

    // A non-payer: block F only, no P_28, the total of the block required.
    TdanePit f = RokPracownika(2026);
    // Clearing 28 to 123, then emptying box 28 and marking none of its squares, leaves no P_28 in
    // the file.
    f.Wyczysc(28, 123);
    f.Rubryka(28, QString());
    f.Kwadrat(28, 2, 0);
    // Box 98 of block F and the block total in box 105 must both be present for the schema.
    f.Rubryka(98, QStringLiteral("500,00"));
    f.Rubryka(105, QStringLiteral("500,00"));
    xml = Czytaj(p.EksportujJedenPit(0, f, uwagi, tmp.path()));
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_98=500.00", "P_105=500.00", "P_121=2"}));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());

    // A foreign taxpayer with a foreign identity number.
    TdanePit o = RokPracownika(2026);
    // Identity kind "2" makes the writer use the number in box 13 and map the issuing country in
    // box 15 to its code, Niemcy to DE.
    o.RkadrPit.TypIdtZagr = QStringLiteral("2");
    o.Rubryka(13, QStringLiteral("X123456"));
    o.Rubryka(15, QStringLiteral("Niemcy"));
    xml = Czytaj(p.EksportujJedenPit(0, o, uwagi, tmp.path()));
    EXPECT_TRUE(xml.contains("<NrId poz=\"P_13\">X123456</NrId>"));
    EXPECT_TRUE(xml.contains("<KodKrajuWydania poz=\"P_15A\">DE</KodKrajuWydania>"));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());

    // Another kind writes no file here.
    EXPECT_EQ(p.EksportujJedenPit(5, d, uwagi, tmp.path()), QString());
    EXPECT_EQ(uwagi, QString());
}

// A row is left out only when every box of it reads as zero in any of the
// ways the form's texts write a zero; anything else, even a faulty amount,
// keeps the row (the fault then goes to the log).
TEST(PaczkaPit, ARowOfZerosInAnyWritingIsLeftOut)
{
    QTemporaryDir tmp;
    // Spaces, tabs, non-breaking spaces, thousand dots and a comma with zeros after it all read as
    // zero and drop the row; a second comma, a sign, a stray letter or any non-zero digit keeps
    // it.
    const struct {
        const char* tekst;
        bool wiersz;
    } przypadki[] = {{"", false},         {"0", false},       {" 0,00 ", false}, {"0.000,00", false},
                     {"\t0,0\t", false}, {"\u00a00,00", false}, {"0 0", false},    {"0,01", true},
                     {"0,0,0", true},      {"-0", true},      {"0x", true},      {"1", true}};
    // One writer for all cases; each export returns its own remarks.
    TpaczkaPit p;
    QString uwagi;
    for (const auto& c : przypadki) {
        TdanePit d = RokPracownika(2026);
        // Only box 36 of the row is set; P_38 is never typed, so its presence shows the writer
        // kept the row and filled its zero boxes.
        d.Wyczysc(36, 40);
        d.Rubryka(36, QString::fromUtf8(c.tekst));
        const QStringList pozycje = Pozycje(Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path())));
        const bool jest = std::any_of(pozycje.begin(), pozycje.end(),
                                      [](const QString& s) { return s.startsWith(QStringLiteral("P_38=")); });
        EXPECT_EQ(jest, c.wiersz) << c.tekst;
    }
}

TEST(PaczkaPit, NamesakesAndTheRunLog)
{
    QTemporaryDir tmp;
    // Begins a fresh run log so earlier exports do not show in it.
    StartLoguPit();
    const TdanePit pierwszy = RokPracownika(2026);
    TdanePit drugi = RokPracownika(2026);
    drugi.Rubryka(27, QStringLiteral("00950"));
    const QString p1 = EksportujPitXmlDo(*BazaTechnTestu(), 0, pierwszy, tmp.path());
    const QString p2 = EksportujPitXmlDo(*BazaTechnTestu(), 0, drugi, tmp.path());
    EXPECT_EQ(QFileInfo(p1).fileName(), QStringLiteral("PIT-11_KOWALSKI JAN.xml"));
    // The second document gets the same name, so "_2" is added before the extension.
    EXPECT_EQ(QFileInfo(p2).fileName(), QStringLiteral("PIT-11_KOWALSKI JAN_2.xml"));
    EXPECT_TRUE(QFile::exists(p1));
    EXPECT_TRUE(QFile::exists(p2));
    // Only documents with remarks appear in the log: the first had none, so only the second's
    // heading and its postcode error follow the title.
    EXPECT_EQ(LogPit(), QStringLiteral("PROCES EKSPORTU DOKUMENTÓW PIT - BŁĘDY I UWAGI\r\n\r\n"
                                       "PIT-11_KOWALSKI JAN_2\r\nBŁĄD - kod pocztowy\r\n"));
    QString pokazany;
    // Ends the run: the message goes to the script and the log text to the callback.
    KoniecEksportuPit([&](const QString& t) { pokazany = t; });
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Wykonano eksport danych PIT do katalogu:"))) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Przeczytaj uwagi")));
    EXPECT_TRUE(pokazany.contains(QStringLiteral("BŁĄD - kod pocztowy")));

    // A run without exports: no message.
    Skrypt().Wyczysc();
    // The previous call ended the run, so nothing is exported in this one; the callback must not
    // be invoked and no message shown.
    KoniecEksportuPit([&](const QString&) { ADD_FAILURE(); });
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

namespace {

// The program folder with its technical database, whose list of tax offices
// holds the office the documents name.
struct SpisUrzedowPit : FolderProgramuTestowy {
    QTemporaryDir tmp;
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        // Opens the technical database in the test program folder; the test stops if it is not
        // connected.
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        ASSERT_TRUE(BazaTechnTestu() && BazaTechnTestu()->Polaczone());
        // The office list is emptied and only code 1435 is put in, so 1436 and 0271 are unknown to
        // every test here.
        BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_URZEDY"));
        BazaTechnTestu()->Wykonaj(
            TtekstSQL("INSERT INTO TBL_URZEDY (SYMBOL, NAZWA, WOJEW, KOD, MIASTO, ULICA, DOM) VALUES ('1435', "
                      "'Urząd Skarbowy Warszawa-Wola', 'mazowieckie', '01-200', 'Warszawa', 'Wolska', '1')"));
        // A fresh log at start and again at teardown keeps one test's remarks out of the next.
        StartLoguPit();
    }
    void TearDown() override
    {
        StartLoguPit();
        FolderProgramuTestowy::TearDown();
    }
    // Files actually written to the folder, sorted by name.
    QStringList Pliki() const { return QDir(tmp.path()).entryList(QDir::Files, QDir::Name); }
};

} // namespace

// A code the list knows is written; one it does not know stops the run with
// the person's (or, on the payer's own declaration, the firm's) name, and no
// file is written for it.
TEST_F(SpisUrzedowPit, TaxOfficeCodeMustBeOnTheList)
{
    EXPECT_TRUE(UrzadWSpisie(*BazaTechnTestu(), QStringLiteral("1435")));
    EXPECT_FALSE(UrzadWSpisie(*BazaTechnTestu(), QStringLiteral("1436")));
    EXPECT_FALSE(EksportujPitXmlDo(*BazaTechnTestu(), 0, RokPracownika(2026), tmp.path()).isEmpty());

    TdanePit obcy = RokPracownika(2026);
    obcy.RgodnPit.nazwisko = QStringLiteral("Nowak");
    obcy.RskarbPit.Symbol = QStringLiteral("1436");
    Skrypt().Wyczysc();
    // An unknown office code stops the whole run with EPrzerwanie; the message names the code and
    // the person's surname and first name.
    EXPECT_THROW(EksportujPitXmlDo(*BazaTechnTestu(), 0, obcy, tmp.path()), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("1436"))) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NOWAK JAN"))) << Skrypt().OstatniTekst().toStdString();
    // The stopped document writes no file; only the one written before it remains.
    EXPECT_EQ(Pliki(), QStringList{QStringLiteral("PIT-11_KOWALSKI JAN.xml")});

    // The payer's own annual declaration carries the firm's office.
    FirmaTestu().Wartosci().U_SYMBOL = QStringLiteral("0271");
    Skrypt().Wyczysc();
    // For kind 2 the firm's own office code is checked, and the message says it comes from the
    // firm's data.
    EXPECT_THROW(EksportujPitXmlDo(*BazaTechnTestu(), 2, RokPracownika(2026), tmp.path()), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("0271  w danych firmy")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(Pliki().size(), 1);
}

// Documents without the tax office code or the place of the address would be
// refused by the form: none is written under its name, the run writes the
// others and its closing message names each left out and what it lacks.
TEST_F(SpisUrzedowPit, DocumentsLackingTheOfficeOrThePlaceAreListedNotWritten)
{
    TdanePit bezUrzedu = RokPracownika(2026);
    bezUrzedu.RgodnPit.nazwisko = QStringLiteral("Nowak");
    bezUrzedu.RskarbPit.Symbol.clear();
    TdanePit bezMiejscowosci = RokPracownika(2026);
    bezMiejscowosci.RgodnPit.nazwisko = QStringLiteral("Zieliński");
    bezMiejscowosci.Rubryka(26, QString());
    // A missing office code or an empty place does not stop the run: the call returns an empty
    // path and the next document is still written.
    EXPECT_EQ(EksportujPitXmlDo(*BazaTechnTestu(), 0, bezUrzedu, tmp.path()), QString());
    EXPECT_FALSE(EksportujPitXmlDo(*BazaTechnTestu(), 0, RokPracownika(2026), tmp.path()).isEmpty());
    EXPECT_EQ(EksportujPitXmlDo(*BazaTechnTestu(), 0, bezMiejscowosci, tmp.path()), QString());
    EXPECT_EQ(Pliki(), QStringList{QStringLiteral("PIT-11_KOWALSKI JAN.xml")});
    // Each document left out is logged under its would-be name with the reason and a line saying
    // no file was written.
    EXPECT_TRUE(LogPit().contains(QStringLiteral("PIT-11_NOWAK JAN\r\nBŁĄD - Brak lub błąd kodu Urz.Skarbowego osoby\r\n"
                                                 "PLIKU NIE ZAPISANO\r\n")))
        << LogPit().toStdString();
    Skrypt().Wyczysc();
    QString log;
    KoniecEksportuPit([&](const QString& t) { log = t; });
    // Carriage returns are turned into bars so the closing message can be matched as one line; the
    // two left out are listed in the order they were exported.
    const QString tekst = Skrypt().OstatniTekst().replace(u'\r', u'|');
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Wykonano eksport danych PIT do katalogu:"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Nie zapisano plików bez danych wymaganych przez wzór (2):|"
                                              "PIT-11_NOWAK JAN:  Brak lub błąd kodu Urz.Skarbowego osoby|"
                                              "PIT-11_ZIELIŃSKI JAN:  puste pole Miejscowość")))
        << tekst.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("PLIKU NIE ZAPISANO")));

    // Only documents left out: the clerk is still told.
    EksportujPitXmlDo(*BazaTechnTestu(), 0, bezUrzedu, tmp.path());
    Skrypt().Wyczysc();
    // An empty callback is allowed; the closing message is still shown.
    KoniecEksportuPit({});
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("PIT-11_NOWAK JAN:  Brak lub błąd")))
        << Skrypt().OstatniTekst().toStdString();
}

// Files of an earlier run stay as they were: a document whose name is taken
// in the folder gets the next free one, its remarks are headed by that name,
// and the closing message says so.
TEST_F(SpisUrzedowPit, AnEarlierRunIsNeverReplaced)
{
    const QString p1 = EksportujPitXmlDo(*BazaTechnTestu(), 0, RokPracownika(2026), tmp.path());
    ASSERT_EQ(QFileInfo(p1).fileName(), QStringLiteral("PIT-11_KOWALSKI JAN.xml"));
    QFile f(p1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pierwszy = f.readAll();
    f.close();
    // Ending the first run; no name was taken, so the message does not speak of files not
    // replaced.
    KoniecEksportuPit([](const QString&) {});
    EXPECT_FALSE(Skrypt().OstatniTekst().contains(QStringLiteral("nie zastąpiono")));

    TdanePit drugi = RokPracownika(2026);
    drugi.Rubryka(27, QStringLiteral("00950"));
    const QString p2 = EksportujPitXmlDo(*BazaTechnTestu(), 0, drugi, tmp.path());
    // The second run finds the name taken in the folder and writes under the next free one.
    EXPECT_EQ(QFileInfo(p2).fileName(), QStringLiteral("PIT-11_KOWALSKI JAN_2.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first run's file keeps its bytes.
    EXPECT_EQ(f.readAll(), pierwszy);
    // The remarks are headed by the name actually used, with its "_2".
    EXPECT_EQ(LogPit(), QStringLiteral("PROCES EKSPORTU DOKUMENTÓW PIT - BŁĘDY I UWAGI\r\n\r\n"
                                       "PIT-11_KOWALSKI JAN_2\r\nBŁĄD - kod pocztowy\r\n"));
    KoniecEksportuPit([](const QString&) {});
    // The closing message counts the files written under a new name.
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie zastąpiono - nowe pliki (1)")))
        << Skrypt().OstatniTekst().toStdString();
}
