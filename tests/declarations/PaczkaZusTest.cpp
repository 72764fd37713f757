/*
 * Checks the ZUS KEDU package writer TpaczkaZus against expected XML lines, error messages and a
 * golden file. Each test builds a TpaczkaZus from the shared test firm's values, and can pass a
 * KEDU version. It opens an export with Start_Export_Raportow or Start_Export_Zgloszen and then
 * drives the document, section and report calls. The generated text is read back through Linie()
 * and PolaBloku, or from the file ZapiszDoXML writes. Report calls follow a fixed order: the
 * export start, then for RCA RCA_PoczatekC, ZusLadujKadry before each RCA_JednaOsobaC, and
 * RCA_KoniecC. Errors are caught as text with KomunikatBledu, and the current version is validated
 * with libxml when its schema is present.
 */
#include "KeduWspolne.h"
#include "WalidacjaKedu.h"
#include "ZestawTestowy.h"

#include "framework/core/Bledy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace {

// Joins the committed lines with the unfinished working line Robocza, if there is one. Substring
// checks then also see a line the writer has not yet moved into Linie().
QString Tekst(const TpaczkaZus& x)
{
    QStringList l = x.Linie();
    if (!x.Robocza().isEmpty())
        l.append(x.Robocza());
    return l.join(u'\n');
}

// DRA, RCA with two insured, RSA with one event and RPA of another year.
void PelnaPaczka(TpaczkaZus& x)
{
    // The two staff records are loaded in turn before each person's RCA call. The second name
    // carries Polish letters, which reach the UTF-8 file in the golden test.
    const TrekordKadr k1 = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    const TrekordKadr k2 = KadryOsoby(QStringLiteral("Żółć"), QStringLiteral("Łucja"), QStringLiteral("02070803628"), 2);
    // The third argument is the month, as rap_IdentDeklarac shows. In the shown ids the first
    // argument appears as three digits after the document kind's prefix, followed by the running
    // document number, so the first DRA here is 21007001.
    x.Start_Export_Raportow(7, 2024, 1, 1, QStringLiteral("3"), FirmaTestu().Instalacja().DataDokumentow());
    // The first pair fills block VII and the second pair block VIII, as the DRA test traces. With
    // 245 and 10 here and zeros after them, block VIII is left out.
    x.DRA_CalyRaport(245, 10, 0, 0);
    x.RCA_PoczatekC();
    x.ZusLadujKadry(k1);
    x.RCA_JednaOsobaC(Placa5000(k1));
    x.ZusLadujKadry(k2);
    x.RCA_JednaOsobaC(Placa5000(k2));
    x.RCA_KoniecC();
    x.RPA_PoczatekP();
    x.RPA_JednaOsobaP(Placa5000(k2), 2023);
    x.RPA_KoniecP();
    x.RSA_PoczatekS();
    TdefiAbsSwiadcz d;
    d.NumerSw = 331;
    d.Od_Dnia = QStringLiteral("0801");
    d.Do_Dnia = QStringLiteral("1201");
    d.Dni_Wyp = 5;
    d.Zlotych = 410.25;
    x.RSA_ZdarzenieS(Placa5000(k2), d);
    x.RSA_KoniecS();
    // Closes the package. Both file tests call this before ZapiszDoXML.
    x.StopPaczkiKeduXML();
}

// Each test holds its own FirmaKeduNaCzas for its whole run. The tests themselves reach the firm
// only through FirmaTestu().
class Kedu : public ::testing::Test {
protected:
    FirmaKeduNaCzas firma;
};

} // namespace

TEST_F(Kedu, WorkedExamples)
{
    // Built without a version argument.
    TpaczkaZus x(FirmaTestu().Wartosci());
    x.Start_Export_Raportow(7, 2024, 3, 2, QStringLiteral("6"), FirmaTestu().Instalacja().DataDokumentow());
    // Four empty DRA documents use up numbers 1 to 4, so the RCA opened next is the fifth:
    // month-independent id 22, then 007 from the export, then 005.
    for (int i = 0; i < 4; ++i) {
        x.StartDokZus(TpaczkaZus::ZUSDRA);
        x.StopDokZus(TpaczkaZus::ZUSDRA);
    }
    x.StartDokZus(TpaczkaZus::ZUSRCA);
    EXPECT_EQ(x.Linie().last(), QStringLiteral("<ZUSRCA id_dokumentu=\"22007005\">"));

    struct Czysc {
        QString wej, wyj;
        int ktory; // 0 NIP, 1 REGON, 2 PESEL
    };
    // The table pairs an input with its cleaned form. Separators such as dashes and spaces are
    // stripped. Empty is returned for a NIP of the wrong length (9 digits) or one of all zeros,
    // and for a PESEL with a letter. A 14-digit REGON stays as it is.
    for (const Czysc& c : std::vector<Czysc>{{"123-456-78-90", "1234567890", 0},
                                             {"123456789", "", 0},
                                             {"0000000000", "", 0},
                                             {"12345678901234", "12345678901234", 1},
                                             {"123 456 789", "123456789", 1},
                                             {"99123112345", "99123112345", 2},
                                             {"9912311234A", "", 2}}) {
        const QString w = c.ktory == 0 ? TpaczkaZus::DajNipa(c.wej)
                          : c.ktory == 1 ? TpaczkaZus::DajRegon(c.wej)
                                         : TpaczkaZus::DajPesel(c.wej);
        EXPECT_EQ(w, c.wyj) << c.wej.toStdString();
    }
    // A four-character first code gets "00" appended. When both codes are empty the result is
    // "000100". A blank first code falls back to the second, with its spaces removed: "0411 1 0"
    // gives "041110".
    EXPECT_EQ(TpaczkaZus::KodTytulu6(QStringLiteral("0110"), QString()), QStringLiteral("011000"));
    EXPECT_EQ(TpaczkaZus::KodTytulu6(QString(), QString()), QStringLiteral("000100"));
    EXPECT_EQ(TpaczkaZus::KodTytulu6(QStringLiteral("  "), QStringLiteral("0411 1 0")), QStringLiteral("041110"));
    // Section numbers become Roman numerals, and 21 gives an empty name.
    EXPECT_EQ(TpaczkaZus::NazwaSekcji(13), QStringLiteral("XIII"));
    EXPECT_EQ(TpaczkaZus::NazwaSekcji(14), QStringLiteral("XIV"));
    EXPECT_EQ(TpaczkaZus::NazwaSekcji(21), QString());

    // "polska" is written as the adjective POLSKIE. Any other value is written upper-cased.
    x.Rkadr.Obywatel = QStringLiteral("polska");
    x.zgl_Obywatelstwo(3);
    EXPECT_EQ(x.Linie().last(), QStringLiteral("<p3>POLSKIE</p3>"));
    x.Rkadr.Obywatel = QStringLiteral("niemieckie");
    x.zgl_Obywatelstwo(3);
    EXPECT_EQ(x.Linie().last(), QStringLiteral("<p3>NIEMIECKIE</p3>"));
    // Size is taken before the call, so the empty-citizenship case can be seen to add no line at
    // all.
    const int ile = static_cast<int>(x.Linie().size());
    x.Rkadr.Obywatel.clear();
    x.zgl_Obywatelstwo(3);
    EXPECT_EQ(x.Linie().size(), ile);

    // "Wersja" 2 is report number 02.
    x.rap_IdentDeklarac(2);
    // Four lines: an opening p2, the number padded to two digits, the year and month from the
    // export's start (2024 and 3), and the closing tag.
    EXPECT_EQ(x.Linie().mid(x.Linie().size() - 4),
              (QStringList{"<p2>", "<p1>02</p1>", "<p2>2024-03</p2>", "</p2>"}));
}

TEST_F(Kedu, PayerIdentificationOfAFirmAndOfANaturalPerson)
{
    // The owner's fields are set on the shared firm values before x is built.
    FirmaTestu().Wartosci().O_PESEL = QStringLiteral("44051401458");
    FirmaTestu().Wartosci().O_NAZWISKO = QStringLiteral("Nowak");
    FirmaTestu().Wartosci().O_IMIE = QStringLiteral("Anna");
    FirmaTestu().Wartosci().O_URODZONY = QStringLiteral("14.05.1944");
    TpaczkaZus x(FirmaTestu().Wartosci());
    x.Start_Export_Raportow(1, 2024, 1, 1, QStringLiteral("6"), FirmaTestu().Instalacja().DataDokumentow());
    x.StartSekcji(2);
    x.uni_daneIdentPlatnika_t_DIPL();
    x.StopSekcji(2);
    // For a firm, block II carries only p1, p2 and p6. The & in the firm name appears escaped as
    // &#x26;.
    EXPECT_EQ(PolaBloku(x.Linie(), QStringLiteral("II")).keys(), (QStringList{"p1", "p2", "p6"}));
    EXPECT_EQ(PolaBloku(x.Linie(), QStringLiteral("II"))["p6"], QStringLiteral("FIRMA PRÓBNA &#x26; S-KA"));

    // The flag is changed after x was built, and the second block still follows it, so x reads the
    // flag when it writes.
    FirmaTestu().Wartosci().F_OSOBAFIZ = true;
    // The line count marks where the second block II starts, so PolaBloku skips the first one.
    const int od = static_cast<int>(x.Linie().size());
    x.StartSekcji(2);
    x.uni_daneIdentPlatnika_t_DIPL();
    x.StopSekcji(2);
    const auto p = PolaBloku(x.Linie(), QStringLiteral("II"), od);
    // A natural person adds p3, p7, p8 and p9. p9 is the birth date "14.05.1944" turned into
    // 1944-05-14.
    EXPECT_EQ(p.keys(), (QStringList{"p1", "p2", "p3", "p6", "p7", "p8", "p9"}));
    EXPECT_EQ(p["p9"], QStringLiteral("1944-05-14"));
}

TEST_F(Kedu, RcaOfThe5000PaymentUnderEachTitle)
{
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    struct Przypadek {
        QString tytul;
        QMap<QString, QString> pola; // "B.p4" -> "5000.00"
    };
    // Expected fields for title 0110 on a 5000 payment. B.p29 1582.00 equals the sum
    // 488+75+122.50+488+325+83.50. C.p1 4314.50 equals 5000 minus 488+75+122.50 (685.50). C.p4
    // 388.31 equals 9 % of 4314.50, rounded to the grosz.
    const QMap<QString, QString> wspolne{
        {"B.p4", "5000.00"},  {"B.p5", "5000.00"},  {"B.p6", "5000.00"},  {"B.p7", "488.00"},
        {"B.p8", "75.00"},    {"B.p9", "122.50"},   {"B.p10", "0.00"},    {"B.p11", "488.00"},
        {"B.p12", "325.00"},  {"B.p13", "0.00"},    {"B.p14", "83.50"},   {"B.p15", "0.00"},
        {"B.p16", "0.00"},    {"B.p17", "0.00"},    {"B.p18", "0.00"},    {"B.p29", "1582.00"},
        {"C.p1", "4314.50"},  {"C.p2", "0.00"},     {"C.p3", "0.00"},     {"C.p4", "388.31"},
        {"A.p1", "KOWALSKI"}, {"A.p3", "P"},        {"A.p4", "44051401458"}, {"B.p1.p1", "0110"}};
    // Copies the common map and overwrites only the keys given for one title.
    auto z = [&](QMap<QString, QString> m) {
        QMap<QString, QString> w = wspolne;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            w[it.key()] = it.value();
        return w;
    };
    // The other titles move amounts between fields without changing them. 1240 and 1211 shift 488
    // and 325 from p11/p12 to p15/p16, 0511 shifts 122.50 from p9 to p13, and 0530 shifts 83.50
    // from p14 to p10. Because of this B.p29 stays 1582.00 in every case.
    const std::vector<Przypadek> przypadki{
        {"0110", wspolne},
        {"1240", z({{"B.p11", "0.00"}, {"B.p12", "0.00"}, {"B.p15", "488.00"}, {"B.p16", "325.00"}, {"B.p1.p1", "1240"}})},
        {"1211",
         z({{"B.p11", "0.00"}, {"B.p12", "0.00"}, {"B.p15", "488.00"}, {"B.p16", "325.00"}, {"C.p3", "388.31"},
            {"C.p4", "0.00"}, {"B.p1.p1", "1211"}})},
        {"0511", z({{"B.p13", "122.50"}, {"B.p9", "0.00"}, {"C.p2", "388.31"}, {"C.p4", "0.00"}, {"B.p1.p1", "0511"}})},
        {"0530", z({{"B.p10", "83.50"}, {"B.p14", "0.00"}, {"B.p1.p1", "0530"}})},
    };
    for (const Przypadek& c : przypadki) {
        TpaczkaZus x(FirmaTestu().Wartosci());
        x.Start_Export_Raportow(7, 2024, 1, 1, QStringLiteral("3"), FirmaTestu().Instalacja().DataDokumentow());
        x.RCA_PoczatekC();
        x.ZusLadujKadry(k);
        TrekordPlac p = Placa5000(k);
        p.KodZglosz1 = c.tytul;
        // The copy taken before the call lets the test check that RCA_JednaOsobaC leaves the
        // payment's insurance lines unchanged.
        const TrekordPlac przed = p;
        x.RCA_JednaOsobaC(p);
        EXPECT_EQ(p.Ubezpiecze, przed.Ubezpiecze) << "the payment's lines stay as they were";
        x.RCA_KoniecC();
        const auto pola = PolaBloku(x.Linie(), QStringLiteral("III"));
        for (auto it = c.pola.cbegin(); it != c.pola.cend(); ++it)
            EXPECT_EQ(pola.value(it.key(), QStringLiteral("(brak)")), it.value())
                << c.tytul.toStdString() << " " << it.key().toStdString();
        EXPECT_FALSE(pola.contains(QStringLiteral("B.p28"))) << "a zero PPK amount is left out";
        // The only insured person in each case gets block III with id_bloku 1.
        EXPECT_TRUE(x.Linie().contains(QStringLiteral("<III id_bloku=\"1\">")));
    }
}

TEST_F(Kedu, DraCarriesFundsAndLeavesOutBlockEightWithoutBridgingFund)
{
    TpaczkaZus x(FirmaTestu().Wartosci());
    x.Start_Export_Raportow(7, 2024, 1, 1, QStringLiteral("3"), FirmaTestu().Instalacja().DataDokumentow());
    // The first pair written as 2 × 122.5 and 2 × 5.0 comes out in block VII as 245.00 and 10.00.
    x.DRA_CalyRaport(2 * 122.5, 2 * 5.0, 0, 0);
    const QString t = Tekst(x);
    const auto vii = PolaBloku(x.Linie(), QStringLiteral("VII"));
    EXPECT_EQ(vii["p1"], QStringLiteral("245.00"));
    EXPECT_EQ(vii["p2"], QStringLiteral("10.00"));
    EXPECT_FALSE(t.contains(QStringLiteral("<VIII>")));
    EXPECT_EQ(PolaBloku(x.Linie(), QStringLiteral("III"))["p3"], QStringLiteral("1.67"));

    TpaczkaZus y(FirmaTestu().Wartosci());
    y.Start_Export_Raportow(7, 2024, 1, 1, QStringLiteral("3"), FirmaTestu().Instalacja().DataDokumentow());
    // With only the second pair set, block VIII holds 1, 1 and 30.50, and block VII is absent.
    y.DRA_CalyRaport(0, 0, 30.5, 1);
    const auto viii = PolaBloku(y.Linie(), QStringLiteral("VIII"));
    EXPECT_EQ(viii["p1"], QStringLiteral("1"));
    EXPECT_EQ(viii["p2"], QStringLiteral("1"));
    EXPECT_EQ(viii["p3"], QStringLiteral("30.50"));
    EXPECT_FALSE(Tekst(y).contains(QStringLiteral("<VII>")));
}

TEST_F(Kedu, AnOverWideValueNamesDocumentFieldAndPersonAndWritesNoFile)
{
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    TpaczkaZus x(FirmaTestu().Wartosci());
    x.Start_Export_Raportow(7, 2024, 1, 1, QStringLiteral("3"), FirmaTestu().Instalacja().DataDokumentow());
    x.RCA_PoczatekC();
    x.ZusLadujKadry(k);
    TrekordPlac p = Placa5000(k);
    // Written with two decimals, 123456789.00 takes 12 characters.
    p.Ubezpiecze[ru_Chorob].podstawa = 123456789.0; // wider than the 9 characters of B p5
    // Runs the call and returns the text of the error it raises.
    const QString m = KomunikatBledu([&] { x.RCA_JednaOsobaC(p); });
    EXPECT_TRUE(m.contains(QStringLiteral("RCA blok III B p5"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("KOWALSKI JAN"))) << m.toStdString();
    // The value cut down to nine 9s is not what the message reports.
    EXPECT_FALSE(m.contains(QStringLiteral("99999999"))) << m.toStdString();
    // The zero switches are back to normal after the failed field.
    EXPECT_FALSE(x.XzeraTak());
    EXPECT_TRUE(x.XzeraNic());
}

TEST_F(Kedu, TheThousandthDocumentOfAFileIsRefused)
{
    TpaczkaZus x(FirmaTestu().Wartosci());
    // Here the export number 5 gives ids 11005nnn.
    x.Start_Export_Zgloszen(5, FirmaTestu().Instalacja().DataDokumentow());
    for (int i = 0; i < 999; ++i) {
        x.StartDokZus(TpaczkaZus::ZUSZUA);
        x.StopDokZus(TpaczkaZus::ZUSZUA);
    }
    // The last line is the document's closing tag, so the one before it is the 999th opening tag.
    // Three digits of numbering allow no 1000th document.
    EXPECT_EQ(x.Linie()[x.Linie().size() - 2], QStringLiteral("<ZUSZUA id_dokumentu=\"11005999\">"));
    EXPECT_FALSE(KomunikatBledu([&] { x.StartDokZus(TpaczkaZus::ZUSZUA); }).isEmpty());
}

TEST_F(Kedu, VersionTableAndHeaderIdentity)
{
    ASSERT_EQ(WersjeKedu().size(), 3u);
    EXPECT_EQ(WersjaKeduAktualna().nazwa, QStringLiteral("5.6"));
    EXPECT_EQ(WersjaKedu(QStringLiteral("5.5")).szerRcaCp1, 10);
    EXPECT_EQ(WersjaKedu(QStringLiteral("5.5")).szerRcaCp4, 9);
    EXPECT_EQ(WersjaKedu(QStringLiteral("5.4")).szerRcaCp1, 8);
    EXPECT_EQ(WersjaKedu(QStringLiteral("5.4")).szerRcaCp4, 7);
    EXPECT_EQ(WersjaKedu(QStringLiteral("5.4")).wersjaNaglowka, QStringLiteral("66701"));
    EXPECT_EQ(WersjaKedu(QStringLiteral("5.5")).wersjaNaglowka, QStringLiteral("67101"));

    // 5.4 writes the health base in at most 9 characters, 5.5 in 11.
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    TrekordPlac p = Placa5000(k);
    // 12345678.90 is 11 characters. Version 5.5 writes it, and 5.4 refuses it with an error naming
    // RCA block III C p1.
    p.Ubezpiecze[ru_Zdrowo].podstawa = 12345678.9;
    for (const QString& w : {QStringLiteral("5.5"), QStringLiteral("5.4")}) {
        TpaczkaZus x(FirmaTestu().Wartosci(), WersjaKedu(w));
        x.Start_Export_Raportow(7, 2024, 1, 1, QStringLiteral("3"), FirmaTestu().Instalacja().DataDokumentow());
        x.RCA_PoczatekC();
        x.ZusLadujKadry(k);
        if (w == u"5.5") {
            x.RCA_JednaOsobaC(p);
            EXPECT_EQ(PolaBloku(x.Linie(), QStringLiteral("C"))["p1"], QStringLiteral("12345678.90"));
        } else {
            EXPECT_TRUE(KomunikatBledu([&] { x.RCA_JednaOsobaC(p); }).contains(QStringLiteral("RCA blok III C p1")));
        }
    }
}

// ---------------------------------------------------------------- files

TEST_F(Kedu, GoldenFilePinsBomLineEndsHeadAndIdentifiers)
{
    // The file goes to a temporary directory, which is removed with the test.
    QTemporaryDir kat;
    ASSERT_TRUE(kat.isValid());
    TpaczkaZus x(FirmaTestu().Wartosci(), WersjaKedu(QStringLiteral("5.5")));
    PelnaPaczka(x);
    const QString plik = kat.filePath(QStringLiteral("20240101FIRMA.xml"));
    x.ZapiszDoXML(plik, true);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zapis = f.readAll();
    // The written file must not be readable by group or others.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QFile wzor(QStringLiteral(ZV_DANE_DEKLARACJI "/kedu_5_5_wzor.xml"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly)) << "golden file missing";
    EXPECT_EQ(zapis, wzor.readAll());
    // The file starts with the UTF-8 byte order mark, then the XML declaration ending in CR LF,
    // then the KEDU root element.
    EXPECT_TRUE(zapis.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KEDU "));
}

TEST_F(Kedu, EveryVersionKeepsTheLayoutAndTheCurrentValidatesAgainstItsSchema)
{
    // Whatever the version, document ids, block numbers and the namespace-plus-schema-file
    // attribute value stay in the same form.
    for (const TwersjaKedu& w : WersjeKedu()) {
        TpaczkaZus x(FirmaTestu().Wartosci(), w);
        PelnaPaczka(x);
        const QString t = Tekst(x);
        // The layout every version shares: documents in order, numbered blocks.
        EXPECT_TRUE(t.contains(QStringLiteral("<ZUSDRA id_dokumentu=\"21007001\">")));
        EXPECT_TRUE(t.contains(QStringLiteral("<ZUSRCA id_dokumentu=\"22007002\">")));
        EXPECT_TRUE(t.contains(QStringLiteral("<ZUSRPA id_dokumentu=\"25007003\">")));
        EXPECT_TRUE(t.contains(QStringLiteral("<ZUSRSA id_dokumentu=\"24007004\">")));
        EXPECT_TRUE(t.contains(QStringLiteral("<III id_bloku=\"2\">")));
        EXPECT_TRUE(t.contains(u'"' + w.przestrzen + u' ' + w.plikSchematu + u'"'));
    }
    const QString katalog = QStringLiteral(ZV_SCHEMATY);
    const QString xsd = katalog + QStringLiteral("/kedu/") + WersjaKeduAktualna().plikSchematu;
    // Without the schema or the catalog, the test stops here after the layout checks.
    if (!QFile::exists(xsd) || !QFile::exists(katalog + QStringLiteral("/catalog.xml")))
        GTEST_SKIP() << "no KEDU schema in " << katalog.toStdString() << ": only the layout was checked";
    // libxml is set up with the local catalog, so references inside the schema resolve from the
    // schema directory.
    xmlInitParser();
    xmlInitializeCatalog();
    xmlLoadCatalog((katalog + QStringLiteral("/catalog.xml")).toUtf8().constData());

    QFile s(xsd);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray schemat = s.readAll();
    // The schema's target namespace must equal the current version's namespace.
    EXPECT_TRUE(schemat.contains(QByteArray("targetNamespace=\"" + WersjaKeduAktualna().przestrzen.toUtf8() + '"')));

    QTemporaryDir kat;
    // Built without a version, then validated against the current version's schema.
    TpaczkaZus x(FirmaTestu().Wartosci());
    PelnaPaczka(x);
    const QString plik = kat.filePath(QStringLiteral("a.xml"));
    x.ZapiszDoXML(plik, true);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray xml = f.readAll();
    // Waliduj returns an empty string when the document is valid.
    EXPECT_EQ(Waliduj(xml, xsd), QString());
    // The validator bites: a field the schema does not know is refused.
    EXPECT_NE(Waliduj(xml.replace("<p29>", "<p31>").replace("</p29>", "</p31>"), xsd), QString());
}
