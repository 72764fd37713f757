#include "framework/core/SchowekRekordow.h"

#include <QMimeData>

#include <gtest/gtest.h>
#include <memory>

namespace {
class Sejf : public ::testing::Test {
protected:
    void SetUp() override { SejfRodzaj = 0; }
    void TearDown() override { SejfRodzaj = 0; }
};

QString SSchowekRekordow(const char* t)
{
    return QString::fromUtf8(t);
}
} // namespace

TEST_F(Sejf, WartosciProste)
{
    SejfTekst = SSchowekRekordow("Zażółć");
    SejfData = DataZQDate(QDate(2026, 3, 5));
    SejfCalkowita = 0;
    SejfLiczba = 2.5;
    SejfKwota = 1234567.891;
    struct { int rodzaj; QString tekst; } przypadki[] = {
        {sejfTekst, SSchowekRekordow("Zażółć")}, {sejfData, SSchowekRekordow("05.03.2026")}, {sejfCalkowita, QString()},
        {sejfLiczba, SSchowekRekordow("2,5")},   {sejfKwota, SSchowekRekordow("1.234.567,89")}, {0, QString()}, {16, QString()}, {-1, QString()},
    };
    for (const auto& p : przypadki) {
        SejfRodzaj = p.rodzaj;
        EXPECT_EQ(SejfNaTekst(), p.tekst) << p.rodzaj;
    }
    SejfRodzaj = sejfCalkowita;
    SejfCalkowita = -42;
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow("-42"));
    SejfRodzaj = sejfData;
    SejfData = 0;
    EXPECT_EQ(SejfNaTekst(), QString());
    SejfRodzaj = sejfKwota;
    SejfKwota = 0;
    EXPECT_EQ(SejfNaTekst(), QString());
}

TEST_F(Sejf, RekordyWLiniach)
{
    SejfBankowy.Czysc();
    SejfBankowy.bnkSymbol = SSchowekRekordow("PKO");
    SejfBankowy.bnkNazwa = SSchowekRekordow("Bank");
    SejfBankowy.bnkKod = SSchowekRekordow("00-001");
    SejfBankowy.bnkMiasto = SSchowekRekordow("Warszawa");
    SejfBankowy.bnkUlica = SSchowekRekordow("Puławska");
    SejfBankowy.bnkDom = SSchowekRekordow("15");
    SejfBankowy.bnkKonto = SSchowekRekordow("123");
    SejfRodzaj = sejfBank;
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow("PKO  Bank  00-001 Warszawa  Puławska 15  123\r\n"));

    SejfOsobowy.Czysc();
    SejfOsobowy.sosNazwisko = SSchowekRekordow("Nowak");
    SejfOsobowy.sosImie = SSchowekRekordow("Anna");
    SejfOsobowy.sosUlicaDom = SSchowekRekordow("Polna 1");
    SejfOsobowy.sosKodMiast = SSchowekRekordow("00-950 Warszawa");
    SejfOsobowy.sosNIP = SSchowekRekordow("niepokazany");
    SejfRodzaj = sejfOsoba;
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow("Nowak Anna  Polna 1  00-950 Warszawa\r\n"));

    SejfPrzelewow.Czysc();
    SejfPrzelewow.prOdb_Nazwa1 = SSchowekRekordow("Odb");
    SejfPrzelewow.prOdb_Nazwa2 = SSchowekRekordow("Sp. z o.o.");
    SejfPrzelewow.prOdb_Rachunek = SSchowekRekordow("R1");
    SejfPrzelewow.prOdb_Bank = SSchowekRekordow("B1");
    SejfPrzelewow.prKwota = SSchowekRekordow("10,00");
    SejfPrzelewow.prData = SSchowekRekordow("05.03.2026");
    SejfPrzelewow.prTytulem1 = SSchowekRekordow("za");
    SejfPrzelewow.prTytulem2 = SSchowekRekordow("marzec");
    SejfPrzelewow.prZlc_Nazwa1 = SSchowekRekordow("Zlc");
    SejfPrzelewow.prZlc_Rachunek = SSchowekRekordow("R2");
    SejfPrzelewow.prZlc_Bank = SSchowekRekordow("B2");
    SejfRodzaj = sejfPrzelew;
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow("Odb Sp. z o.o.\r\nR1    B1\r\n10,00    05.03.2026\r\nza marzec\r\nZlc \r\nR2    B2\r\n"));

    SejfKsiegi.Czysc();
    SejfKsiegi.ksNUMER = 7;
    SejfKsiegi.ksDATA = SSchowekRekordow("05.03.2026");
    SejfKsiegi.ksSYMBOL = SSchowekRekordow("FV/1");
    SejfKsiegi.ksPRZYCHOD = 12345.5;
    SejfRodzaj = sejfKsiega;
    EXPECT_EQ(SejfNaTekst(), SSchowekRekordow(" numer kolejny = 7\r\n"
                               "data zapisania = 05.03.2026\r\n"
                               " numer faktury = FV/1\r\n"
                               "   nazwa firmy = \r\n"
                               "   adres firmy = \r\n"
                               "     zdarzenie = \r\n"
                               "   przychód zł = 12.345,50\r\n"
                               "     koszty zł = \r\n"
                               "         uwagi = \r\n"));

    SejfZakupyVat.Czysc();
    SejfZakupyVat.zvNETTO_22 = 1000;
    SejfZakupyVat.zvNUM_PSPEC = 3;
    SejfRodzaj = sejfZakupVat;
    const QStringList linie = SejfNaTekst().split(SSchowekRekordow("\r\n"));
    ASSERT_EQ(linie.size(), 24);   // 23 lines, each ended
    EXPECT_EQ(linie.at(8), SSchowekRekordow("23 %     netto = 1.000,00"));
    EXPECT_EQ(linie.at(19), SSchowekRekordow(" Odliczono / 0   "));
    EXPECT_EQ(linie.at(22), SSchowekRekordow("   kod pozycji = 3"));
    EXPECT_TRUE(linie.at(23).isEmpty());
}

TEST_F(Sejf, DanePrzeciagania)
{
    SejfTekst = SSchowekRekordow("wartość");
    SejfRodzaj = sejfTekst;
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
