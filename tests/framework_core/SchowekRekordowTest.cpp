/*
 * Checks the shared record store SchowekRekordow: values and records go in through its Wloz…
 * methods, and the test then reads back the kind from Rodzaj, the text from SejfNaTekst and drag
 * data from SejfNaMimeData. Putting in a value of any kind replaces whatever was held, so each
 * test also checks that slots of an earlier kind read as empty. The firm kept for another base is
 * tracked separately: Oproznij leaves it and Zeruj clears it. The fixture's single member is built
 * anew for each test and destroyed after it, so whatever it does brackets every test.
 */
#include "framework/core/SchowekRekordow.h"

#include "CzystySchowekRekordow.h"

#include <QMimeData>

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {
// gtest constructs a new Sejf object for every TEST_F, so Fczysty's constructor and destructor run
// around each test.
class Sejf : public ::testing::Test {
protected:
    TczystySchowekRekordow Fczysty;
};

// The literals here hold Polish letters, so they are read as UTF-8 rather than taken as Latin-1.
QString SSchowekRekordow(const char* t)
{
    return QString::fromUtf8(t);
}
} // namespace

TEST_F(Sejf, WartosciProste)
{
    TschowekRekordow& s = SchowekRekordow;
    struct {
        std::function<void()> wloz;
        int rodzaj;
        QString tekst;
    } przypadki[] = {
        {[&] { s.WlozTekst(SSchowekRekordow("Zażółć")); }, sejfTekst, SSchowekRekordow("Zażółć")},
        {[&] { s.WlozDate(DataZQDate(QDate(2026, 3, 5))); }, sejfData, SSchowekRekordow("05.03.2026")},
        {[&] { s.WlozCalkowita(0); }, sejfCalkowita, QString()},
        {[&] { s.WlozCalkowita(-42); }, sejfCalkowita, SSchowekRekordow("-42")},
        {[&] { s.WlozLiczbe(2.5); }, sejfLiczba, SSchowekRekordow("2,5")},
        {[&] { s.WlozKwote(1234567.891); }, sejfKwota, SSchowekRekordow("1.234.567,89")},
        {[&] { s.WlozDate(0); }, sejfData, QString()},
        {[&] { s.WlozKwote(0); }, sejfKwota, QString()},
        {[&] { s.Oproznij(); }, sejfBrak, QString()},
    };
    for (const auto& p : przypadki) {
        // Something else first: the text must come from the value just put in.
        s.WlozTekst(SSchowekRekordow("poprzednia"));
        // The lambdas capture s by reference, so they act on the same global store that Rodzaj and
        // SejfNaTekst read.
        p.wloz();
        EXPECT_EQ(s.Rodzaj(), p.rodzaj) << p.tekst.toStdString();
        // The expected kind is streamed on failure, since the expected text may be empty and would
        // not identify the case.
        EXPECT_EQ(SejfNaTekst(), p.tekst) << p.rodzaj;
    }
}

// Each record kind renders as CRLF-ended lines. In the bank and person records, groups of fields
// are separated by two spaces and fields within a group by one.
TEST_F(Sejf, RekordyWLiniach)
{
    TpublSejfBankowy bank;
    bank.bnkSymbol = SSchowekRekordow("PKO");
    bank.bnkNazwa = SSchowekRekordow("Bank");
    bank.bnkKod = SSchowekRekordow("00-001");
    bank.bnkMiasto = SSchowekRekordow("Warszawa");
    bank.bnkUlica = SSchowekRekordow("Puławska");
    bank.bnkDom = SSchowekRekordow("15");
    bank.bnkKonto = SSchowekRekordow("123");
    SchowekRekordow.WlozBank(bank);
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow("PKO  Bank  00-001 Warszawa  Puławska 15  123\r\n"));

    TpublSejfOsobowy osoba;
    osoba.sosNazwisko = SSchowekRekordow("Nowak");
    osoba.sosImie = SSchowekRekordow("Anna");
    osoba.sosUlicaDom = SSchowekRekordow("Polna 1");
    osoba.sosKodMiast = SSchowekRekordow("00-950 Warszawa");
    osoba.sosNIP = SSchowekRekordow("niepokazany");
    SchowekRekordow.WlozOsobe(osoba);
    // sosNIP was set but does not appear, so the person text shows only name, street and town.
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow("Nowak Anna  Polna 1  00-950 Warszawa\r\n"));

    TpublSejfPrzelewow przelew;
    przelew.prOdb_Nazwa1 = SSchowekRekordow("Odb");
    przelew.prOdb_Nazwa2 = SSchowekRekordow("Sp. z o.o.");
    przelew.prOdb_Rachunek = SSchowekRekordow("R1");
    przelew.prOdb_Bank = SSchowekRekordow("B1");
    przelew.prKwota = SSchowekRekordow("10,00");
    przelew.prData = SSchowekRekordow("05.03.2026");
    przelew.prTytulem1 = SSchowekRekordow("za");
    przelew.prTytulem2 = SSchowekRekordow("marzec");
    przelew.prZlc_Nazwa1 = SSchowekRekordow("Zlc");
    przelew.prZlc_Rachunek = SSchowekRekordow("R2");
    przelew.prZlc_Bank = SSchowekRekordow("B2");
    SchowekRekordow.WlozPrzelew(przelew);
    // prZlc_Nazwa2 is left unset, yet its line reads "Zlc " with a trailing space: the two name
    // fields are joined by a space whether or not the second is empty.
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow("Odb Sp. z o.o.\r\nR1    B1\r\n10,00    05.03.2026\r\nza marzec\r\nZlc \r\nR2    B2\r\n"));

    TpublSejfKsiegi zapis;
    zapis.ksNUMER = 7;
    zapis.ksDATA = SSchowekRekordow("05.03.2026");
    zapis.ksSYMBOL = SSchowekRekordow("FV/1");
    zapis.ksPRZYCHOD = 12345.5;
    SchowekRekordow.WlozKsiege(zapis);
    // A ledger entry renders one "label = value" line per field, with the labels right-aligned to
    // a common width. Unset fields give empty values, and 12345.5 is formatted as an amount,
    // "12.345,50".
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow(" numer kolejny = 7\r\n"
                               "data zapisania = 05.03.2026\r\n"
                               " numer faktury = FV/1\r\n"
                               "   nazwa firmy = \r\n"
                               "   adres firmy = \r\n"
                               "     zdarzenie = \r\n"
                               "   przychód zł = 12.345,50\r\n"
                               "     koszty zł = \r\n"
                               "         uwagi = \r\n"));

    TPublSejfZakupyVat zakup;
    zakup.zvNETTO_22 = 1000;
    zakup.zvNUM_PSPEC = 3;
    SchowekRekordow.WlozZakupVat(zakup);
    // The text ends with CRLF, so splitting gives one more piece than there are lines, and the
    // last piece is empty.
    const QStringList linie = SejfNaTekst().split(SSchowekRekordow("\r\n"));
    ASSERT_EQ(linie.size(), 24);   // 23 lines, each ended
    EXPECT_EQ(linie.at(8), SSchowekRekordow("23 %     netto = 1.000,00"));
    EXPECT_EQ(linie.at(19), SSchowekRekordow(" Odliczono / 0   "));
    EXPECT_EQ(linie.at(22), SSchowekRekordow("   kod pozycji = 3"));
    EXPECT_TRUE(linie.at(23).isEmpty());
}

// A value put in replaces the one held, kind and data together: no slot of an
// earlier kind can be read back as if it were current, and emptying the store
// leaves nothing a later drop could pick up. The firm kept for another base
// is apart from all that.
TEST_F(Sejf, RodzajIDaneRazem)
{
    TschowekRekordow& s = SchowekRekordow;
    TpublSejfOsobowy osoba;
    osoba.sosNazwisko = SSchowekRekordow("Nowak");
    osoba.sosKonto = SSchowekRekordow("61109010140000071219812874");
    s.WlozOsobe(osoba);
    TpublicznySejfFirm dlaInnej;
    dlaInnej.FirmaNazwa = SSchowekRekordow("Odbiorca Sp. z o.o.");
    // Storing the firm for another base does not change the kind: the store still holds the
    // person.
    s.WlozFirmeDlaInnejBazy(dlaInnej);
    ASSERT_EQ(s.Rodzaj(), sejfOsoba);
    EXPECT_EQ(s.Osoba().sosKonto, osoba.sosKonto);

    TpublicznySejfFirm firma;
    firma.FirmaNazwa = SSchowekRekordow("Dostawca S.A.");
    s.WlozFirme(firma);
    EXPECT_EQ(s.Rodzaj(), sejfFirma);
    EXPECT_EQ(s.Firma().FirmaNazwa, firma.FirmaNazwa);
    // Putting in a firm empties the person slots, so an earlier account number cannot be read back
    // as current.
    EXPECT_TRUE(s.Osoba().sosNazwisko.isEmpty());
    EXPECT_TRUE(s.Osoba().sosKonto.isEmpty());

    s.WlozKwote(12.5);
    EXPECT_TRUE(s.Firma().FirmaNazwa.isEmpty());
    s.Oproznij();
    EXPECT_EQ(s.Rodzaj(), sejfBrak);
    // After Oproznij, Kwota reads 0 even though 12.5 was put in before.
    EXPECT_EQ(s.Kwota(), 0.0);
    EXPECT_EQ(SejfNaTekst(), QString());
    // SejfNaMimeData returns a new object the caller owns; unique_ptr deletes it.
    std::unique_ptr<QMimeData> dane(SejfNaMimeData());
    // Drag data built from an empty store yields kind 0.
    EXPECT_EQ(RodzajSejfuZMimeData(dane.get()), 0);
    // Oproznij leaves the firm kept for another base; only Zeruj, below, clears it.
    EXPECT_EQ(s.FirmaDlaInnejBazy().FirmaNazwa, dlaInnej.FirmaNazwa);

    s.Zeruj();
    EXPECT_TRUE(s.FirmaDlaInnejBazy().FirmaNazwa.isEmpty());
}

// The drag data carries the plain text plus a private format under MimeSejfu. RodzajSejfuZMimeData
// reports a kind only for data this store produced. Plain text alone gives 0, a MimeSejfu payload
// set by hand gives 0, and a null pointer gives 0.
TEST_F(Sejf, DanePrzeciagania)
{
    SchowekRekordow.WlozTekst(SSchowekRekordow("wartość"));
    std::unique_ptr<QMimeData> dane(SejfNaMimeData());
    EXPECT_EQ(dane->text(), SSchowekRekordow("wartość"));
    EXPECT_EQ(RodzajSejfuZMimeData(dane.get()), sejfTekst);

    QMimeData obce;
    obce.setText(SSchowekRekordow("wartość"));
    EXPECT_EQ(RodzajSejfuZMimeData(&obce), 0);
    obce.setData(QString::fromLatin1(MimeSejfu), "1;0");   // another process's store
    EXPECT_EQ(RodzajSejfuZMimeData(&obce), 0);
    EXPECT_EQ(RodzajSejfuZMimeData(nullptr), 0);
}
