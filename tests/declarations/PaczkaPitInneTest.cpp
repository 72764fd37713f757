// The PIT e-declaration writer for the forms beside PIT-11: PIT-4R checked
// against its published schema (with a stand-in for the office list it
// imports), PIT-8AR element by element, PIT-8C and IFT element by element
// and against files written by hand from the forms' layout (the tax
// authority's schemas for them are not held).
#include "declarations/PaczkaPit.h"
#include "domain/WartosciFirmy.h"

#include "../database/PlikiProgramuTest.h"
#include "PlikPit.h"
#include "SchematPit4r.h"
#include "WalidacjaKedu.h"
#include "ZestawTestowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// n elements P_od .. with the same value.
QStringList Seria(int od, int ile, const QString& wartosc)
{
    QStringList l;
    for (int n = od; n < od + ile; ++n)
        l << QStringLiteral("P_%1=%2").arg(n).arg(wartosc);
    return l;
}

// The remark lines of a document (its title line left out).
QStringList Uwagi(const QString& uwagi)
{
    QStringList l = uwagi.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!l.isEmpty())
        l.removeFirst();
    return l;
}

// The test firm as a company with its tax office, restored afterwards.
struct FirmaNaCzas {
    TwartosciFirmy zapis = FirmaTestu().Wartosci();
    FirmaNaCzas()
    {
        TwartosciFirmy& f = FirmaTestu().Wartosci();
        f.F_NAZFIRMY = QStringLiteral("Przykładowa Spółka z o.o.");
        f.F_SKROTNAZ = QStringLiteral("Przykładowa");
        f.F_OSOBAFIZ = false;
        f.U_SYMBOL = QStringLiteral("1435");
    }
    ~FirmaNaCzas() { FirmaTestu().Wartosci() = zapis; }
};

// A payer's annual document: NIP, year, purpose and payer kind squares.
TdanePit Roczny(const QString& rok)
{
    TdanePit d(FirmaTestu().Wartosci());
    d.Rubryka(1, QStringLiteral("1 2 3 - 4 5 6 - 3 2 - 1 8"));
    d.Rubryka(4, rok);
    d.Kwadrat(6, 2, 1);
    d.Kwadrat(8, 2, 1);
    return d;
}

// A person's document with the taxpayer's office.
TdanePit Osobowy()
{
    TdanePit d(FirmaTestu().Wartosci());
    d.RgodnPit.nazwisko = QStringLiteral("O'Brien");
    d.RgodnPit.imie = QStringLiteral("Seán");
    d.RkadrPit.Pesel = QStringLiteral("44051401359");
    d.RskarbPit.Symbol = QStringLiteral("1435");
    d.Rubryka(1, QStringLiteral("1 2 3 - 4 5 6 - 3 2 - 1 8"));
    return d;
}

// A PIT-8C of the year 2024 with the taxpayer by PESEL.
TdanePit Pit8c()
{
    TdanePit d = Osobowy();
    d.Rubryka(4, QStringLiteral("2 0 2 4"));
    d.Kwadrat(6, 2, 1);
    d.Rubryka(10, QStringLiteral("4 4 0 5 1 4 0 1 3 5 9"));
    d.Rubryka(11, QStringLiteral("O'Brien"));
    d.Rubryka(12, QStringLiteral("Seán"));
    d.Rubryka(13, QStringLiteral("1 4. 0 5. 1 9 4 4"));
    return d;
}

// An IFT of the year 2024 with the payer's address and the recipient.
TdanePit Ift()
{
    TdanePit d = Osobowy();
    d.Rubryka(4, QStringLiteral("0 1. 0 1. 2 0 2 4"));
    d.Rubryka(5, QStringLiteral("3 1. 1 2. 2 0 2 4"));
    d.Kwadrat(7, 2, 1);
    d.Kwadrat(8, 2, 1);
    d.Rubryka(11, QStringLiteral("mazowieckie"));
    d.Rubryka(12, QStringLiteral("Warszawa"));
    d.Rubryka(13, QStringLiteral("Warszawa"));
    d.Rubryka(15, QStringLiteral("1"));
    d.Rubryka(17, QStringLiteral("Warszawa"));
    d.Rubryka(18, QStringLiteral("00-950"));
    d.Rubryka(19, QStringLiteral("O'Brien"));
    d.Rubryka(20, QStringLiteral("Seán"));
    d.Rubryka(23, QStringLiteral("1 4. 0 5. 1 9 4 4"));
    d.Rubryka(24, QStringLiteral("Cork"));
    d.Rubryka(25, QStringLiteral("P1234567"));
    d.RkadrPit.TypIdtZagr = QStringLiteral("2");
    d.Rubryka(27, QStringLiteral("Irlandia"));
    return d;
}

} // namespace

TEST(PaczkaPitInne, Pit4rZerosAndTheSchema)
{
    FirmaNaCzas firma;
    QTemporaryDir tmp;
    // The worked year: one employee, 188 zł of tax every month.
    TdanePit d = Roczny(QStringLiteral("2 0 2 6"));
    for (int m = 1; m <= 12; ++m) {
        d.Rubryka(RubrykaPit4r(0, m), QStringLiteral("1"));
        d.Rubryka(RubrykaPit4r(2, m), QStringLiteral("188"));
        d.Rubryka(RubrykaPit4r(12, m), QStringLiteral("188"));
    }
    d.Rubryka(RubrykaPit4r(13, 12), QStringLiteral("1 234,5"));
    TpaczkaPit p;
    QString uwagi;
    const QString plik = p.EksportujJedenPit(2, d, uwagi, tmp.path());
    EXPECT_EQ(QFileInfo(plik).fileName(), QStringLiteral("PIT-4r_Przykładowa.xml"));
    EXPECT_EQ(Uwagi(uwagi), QStringList{QStringLiteral("Uwaga - rubryka 158 pusta - domyślnie zaznaczono kwadrat 2")});
    const QByteArray xml = Czytaj(plik);
    // Sections 10, 12 and 14 carry their zeros; the others leave them out.
    const QStringList oczekiwane = Seria(10, 6, "1") + Seria(22, 6, "1") + Seria(34, 12, "188") + Seria(122, 12, "0")
        + Seria(146, 12, "188") + QStringList{"P_158=2"} + QStringList{"P_170=1234.50"} + Seria(171, 12, "0.00");
    EXPECT_EQ(Pozycje(xml), oczekiwane);
    EXPECT_TRUE(xml.contains("<Podmiot1 rola=\"Płatnik\">")) << xml.constData();
    EXPECT_TRUE(xml.contains("kodPodatku=\"PIT\" kodSystemowy=\"PIT-4R (13)\" rodzajZobowiazania=\"P\" wersjaSchemy=\"1-0E\""));
    EXPECT_TRUE(xml.contains("<CelZlozenia poz=\"P_6\">1</CelZlozenia>"));
    EXPECT_TRUE(xml.contains("<KodUrzedu>1435</KodUrzedu>"));
    EXPECT_TRUE(xml.contains("<Pouczenia>1</Pouczenia>"));
    const QString xsd = SchematPit4r(tmp.path());
    EXPECT_EQ(Waliduj(xml, xsd), QString());

    // The check can fail: a section 12 box left out is refused.
    QByteArray zly = xml;
    zly.replace("<P_157>188</P_157>", "");
    EXPECT_NE(Waliduj(zly, xsd), QString());

    // A year before the first edition is replaced, with the error.
    TdanePit stary = Roczny(QStringLiteral("2 0 1 9"));
    stary.Kwadrat(158, 2, 1);
    const QByteArray xml2 = Czytaj(p.EksportujJedenPit(2, stary, uwagi, tmp.path()));
    EXPECT_EQ(Uwagi(uwagi), QStringList{QStringLiteral("BŁĄD - rok PIT mniejszy od dozwolonego - zamieniono na 2023")});
    EXPECT_TRUE(xml2.contains("<Rok>2023</Rok>"));
    EXPECT_EQ(Waliduj(xml2, xsd), QString());
    xmlCatalogCleanup();
}

TEST(PaczkaPitInne, Pit8arRowsAndZeros)
{
    FirmaNaCzas firma;
    QTemporaryDir tmp;
    TdanePit d = Roczny(QStringLiteral("2 0 2 4"));
    d.Rubryka(RubrykaPit8ar(1, 3), QStringLiteral("2"));      // box 12
    d.Rubryka(RubrykaPit8ar(3, 3), QStringLiteral("1.500"));  // box 36
    d.Rubryka(RubrykaPit8ar(39, 3), QStringLiteral("12,5"));  // box 469
    d.KwJeden(503, true);
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(3, d, uwagi, tmp.path()));
    EXPECT_EQ(Uwagi(uwagi), (QStringList{QStringLiteral("BŁĄD - brak wzoru e-deklaracji PIT-8AR (13) 1-0E"),
                                         QStringLiteral("Uwaga - rubryka 466 pusta - domyślnie zaznaczono kwadrat 2")}));
    // Rows 36, 38 and 40 carry their zeros; P_466 stands before row 39.
    const QStringList oczekiwane = QStringList{"P_12=2", "P_36=1500"} + Seria(430, 12, "0.00") + Seria(454, 12, "0.00")
        + QStringList{"P_466=2", "P_469=12.50"} + Seria(479, 12, "0.00") + QStringList{"P_503=1"};
    EXPECT_EQ(Pozycje(xml), oczekiwane);
    EXPECT_TRUE(xml.contains("kodPodatku=\"PPR\" kodSystemowy=\"PIT-8AR (13)\" rodzajZobowiazania=\"P\" wersjaSchemy=\"1-0E\""))
        << xml.constData();
    EXPECT_TRUE(xml.contains("<KodFormularza kodPodatku=\"PPR\""));
    EXPECT_TRUE(xml.contains(">PIT-8AR</KodFormularza>"));
    EXPECT_TRUE(xml.contains("<Podmiot1 rola=\"Płatnik\">"));
    EXPECT_TRUE(xml.contains("<PelnaNazwa>PRZYKŁADOWA SPÓŁKA Z O.O.</PelnaNazwa>"));
    EXPECT_TRUE(xml.contains("<Rok>2024</Rok>"));
    EXPECT_TRUE(xml.contains("<Pouczenia>1</Pouczenia>"));
}

TEST(PaczkaPitInne, Pit8cIncomeOrLossAndAddresses)
{
    FirmaNaCzas firma;
    QTemporaryDir tmp;
    TdanePit d = Pit8c();
    d.Kwadrat(7, 2, 1);
    d.Rubryka(14, QStringLiteral("Irlandia"));
    d.Rubryka(21, QStringLiteral("Dublin"));
    d.Rubryka(22, QStringLiteral("D02 X285"));
    d.Rubryka(33, QStringLiteral("100,00"));
    d.Rubryka(35, QStringLiteral("100,00"));
    TpaczkaPit p;
    QString uwagi;
    const QString plik = p.EksportujJedenPit(1, d, uwagi, tmp.path());
    // The apostrophe becomes a space, the Polish letter stays.
    EXPECT_EQ(QFileInfo(plik).fileName(), QStringLiteral("PIT-8c_O BRIEN SEÁN.xml"));
    EXPECT_EQ(Uwagi(uwagi), QStringList{QStringLiteral("BŁĄD - brak wzoru e-deklaracji PIT-8C (11) 1-0E")});
    QByteArray xml = Czytaj(plik);
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_33=100.00", "P_35=100.00"}));
    EXPECT_TRUE(xml.contains("kodPodatku=\"PIT\" kodSystemowy=\"PIT-8C (11)\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\""))
        << xml.constData();
    EXPECT_TRUE(xml.contains("<Podmiot1 rola=\"Składający\">"));
    EXPECT_TRUE(xml.contains("<etd:OsobaNiefizyczna>"));
    EXPECT_TRUE(xml.contains("<etd:PelnaNazwa>PRZYKŁADOWA SPÓŁKA Z O.O.</etd:PelnaNazwa>"));
    EXPECT_TRUE(xml.contains("<Podmiot2 rola=\"Podatnik\">"));
    EXPECT_TRUE(xml.contains("<etd:PESEL>44051401359</etd:PESEL>"));
    EXPECT_TRUE(xml.contains("<etd:DataUrodzenia>1944-05-14</etd:DataUrodzenia>"));
    EXPECT_TRUE(xml.contains("<etd:AdresZagr>"));
    EXPECT_TRUE(xml.contains("<etd:KodKraju>IE</etd:KodKraju>"));
    EXPECT_TRUE(xml.contains("<etd:KodPocztowy>D02 X285</etd:KodPocztowy>"));
    EXPECT_TRUE(xml.contains("<CelZlozenia poz=\"P_6\">1</CelZlozenia>"));
    EXPECT_TRUE(xml.contains("<Pouczenie>1</Pouczenie>"));

    // A loss above the income: P_36 in place of P_35; a Polish address with
    // an empty county and a bad postcode.
    d.Rubryka(35, QString());
    d.Rubryka(36, QStringLiteral("0,01"));
    d.Rubryka(37, QStringLiteral("7,00"));
    d.Rubryka(14, QStringLiteral("Polska"));
    d.Rubryka(15, QStringLiteral("mazowieckie"));
    d.Rubryka(17, QStringLiteral("M.Warszawa"));
    d.Rubryka(19, QStringLiteral("12"));
    d.Rubryka(21, QStringLiteral("Warszawa"));
    d.Rubryka(22, QStringLiteral("00950"));
    xml = Czytaj(p.EksportujJedenPit(1, d, uwagi, tmp.path()));
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_33=100.00", "P_36=0.01", "P_37=7.00"}));
    EXPECT_EQ(Uwagi(uwagi), (QStringList{QStringLiteral("BŁĄD - brak wzoru e-deklaracji PIT-8C (11) 1-0E"),
                                         QStringLiteral("BŁĄD - puste pole:  Powiat"), QStringLiteral("BŁĄD - kod pocztowy")}));
    EXPECT_TRUE(xml.contains("<etd:AdresPol>"));
    EXPECT_TRUE(xml.contains("<etd:KodKraju>PL</etd:KodKraju>"));
    EXPECT_TRUE(xml.contains("<etd:Gmina>M. WARSZAWA</etd:Gmina>"));
}

TEST(PaczkaPitInne, IftRecipientAndAmounts)
{
    FirmaNaCzas firma;
    QTemporaryDir tmp;
    TdanePit d = Ift();
    d.Rubryka(28, QStringLiteral("Polska"));
    d.Rubryka(29, QStringLiteral("Kraków"));
    // Row 38: income 10 000, tax 2 000 at 20 %.
    d.Rubryka(38, QStringLiteral("10.000"));
    d.Rubryka(39, QStringLiteral("2.000"));
    d.Rubryka(40, QStringLiteral("20,00"));
    d.Rubryka(90, QStringLiteral("500,00"));
    d.Rubryka(91, QStringLiteral("5x"));
    d.Rubryka(75, QStringLiteral("3 1. 0 2. 2 0 2 5"));
    TpaczkaPit p;
    QString uwagi;
    const QString plik = p.EksportujJedenPit(4, d, uwagi, tmp.path());
    EXPECT_EQ(QFileInfo(plik).fileName(), QStringLiteral("IFT-1R_O BRIEN SEÁN.xml"));
    EXPECT_EQ(Uwagi(uwagi), (QStringList{QStringLiteral("BŁĄD - brak wzoru e-deklaracji IFT-1R (16) 2-0E"),
                                         QStringLiteral("Uwaga - W rubryce  28  kraj powinien być inny niż Polska"),
                                         QStringLiteral("        Formularz akceptuje kod  \"PL\",  ale wystąpi"),
                                         QStringLiteral("        błąd podczas wysyłki do e-deklaracje."),
                                         QStringLiteral("BŁĄD - rubryka 71 - niepoprawna wartość"),
                                         QStringLiteral("BŁĄD - data przekazania podatnikowi")}));
    const QByteArray xml = Czytaj(plik);
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_38=10000", "P_39=2000", "P_40=20.00", "P_41=0", "P_75=2025-02-31"}));
    EXPECT_TRUE(QByteArray(xml).replace("\r\n", "").contains(
        "<P_D><P_D70>500.00</P_D70><P_D71>5X</P_D71><P_D72>0.00</P_D72><P_D73>0.00</P_D73></P_D>"))
        << xml.constData();
    EXPECT_TRUE(xml.contains("kodSystemowy=\"IFT-1R (16)\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"2-0E\">IFT-1/IFT-1R<"));
    EXPECT_TRUE(xml.contains("<OkresOd poz=\"P_4\">2024-01-01</OkresOd>"));
    EXPECT_TRUE(xml.contains("<OkresDo poz=\"P_5\">2024-12-31</OkresDo>"));
    EXPECT_TRUE(xml.contains("<Podmiot1 rola=\"Płatnik/Podmiot Wypłacający\">"));
    EXPECT_TRUE(xml.contains("<AdresZamieszkaniaSiedziby rodzajAdresu=\"RAD\">"));
    EXPECT_TRUE(xml.contains("<Podmiot2 rola=\"Odbiorca Należności\">"));
    EXPECT_TRUE(xml.contains("<KodKrajuWydania poz=\"P_27A\">IE</KodKrajuWydania>"));
    EXPECT_TRUE(xml.contains("<MiejsceUrodzenia>CORK</MiejsceUrodzenia>"));
    EXPECT_FALSE(xml.contains("<P_74>"));

    // IFT-1: its own code and file name, and the request date.
    d.FIftRoczny = false;
    d.Rubryka(74, QStringLiteral("1 0. 0 1. 2 0 2 5"));
    const QByteArray xml2 = Czytaj(p.EksportujJedenPit(4, d, uwagi, tmp.path()));
    EXPECT_TRUE(xml2.contains("kodSystemowy=\"IFT-1 (16)\""));
    EXPECT_TRUE(xml2.contains("<P_74>2025-01-10</P_74>"));
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("IFT-1_O BRIEN SEÁN.xml"))));
}

TEST(PaczkaPitInne, IftWritesTheRecipientsWholeAddressAndEveryIncomeRow)
{
    FirmaNaCzas firma;
    QTemporaryDir tmp;
    TdanePit d = Osobowy();
    d.Rubryka(19, QStringLiteral("Müller"));
    d.Rubryka(20, QStringLiteral("Hans"));
    d.Rubryka(28, QStringLiteral("Niemcy"));
    d.Rubryka(29, QStringLiteral("Berlin"));
    d.Rubryka(30, QStringLiteral("10115"));
    d.Rubryka(31, QStringLiteral("Invalidenstraße"));
    d.Rubryka(32, QStringLiteral("44"));
    d.Rubryka(33, QStringLiteral("3"));
    // The row at 42 keeps grosze; the row at 62 is typed by the user.
    d.Rubryka(42, QStringLiteral("1.234,56"));
    d.Rubryka(43, QStringLiteral("246,91"));
    d.Rubryka(44, QStringLiteral("20,00"));
    d.Rubryka(62, QStringLiteral("800"));
    d.Rubryka(63, QStringLiteral("152"));
    d.Rubryka(64, QStringLiteral("19,00"));
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(4, d, uwagi, tmp.path()));
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_42=1234.56", "P_43=246.91", "P_44=20.00", "P_45=0.00", "P_62=800",
                                         "P_63=152", "P_64=19.00", "P_65=0"}));
    EXPECT_TRUE(QByteArray(xml).replace("\r\n", "").contains(
        "<etd:KodKraju>DE</etd:KodKraju><etd:KodPocztowy>10115</etd:KodPocztowy><etd:Miejscowosc>BERLIN"
        "</etd:Miejscowosc><etd:Ulica>INVALIDENSTRASSE</etd:Ulica><etd:NrDomu>44</etd:NrDomu><etd:NrLokalu>3"
        "</etd:NrLokalu></AdresZamieszkania>"))
        << xml.constData();
}

// The PIT-8C file against a file written by hand: the natural-person payer
// and the taxpayer in prefixed subjects, the Polish address in full; incomes
// 600,00 + 400,00 = 1 000,00 and costs 700,00 + 500,00 = 1 200,00 give a loss
// of 200,00 in box 36, so box 35 is left out; the zero typed into box 27 is
// written (only an empty box is left out), empty boxes 28-32 are not.
TEST(PaczkaPitInne, Pit8cGoldenFile)
{
    FirmaNaCzas firma;
    TwartosciFirmy& f = FirmaTestu().Wartosci();
    f.O_IMIE = QStringLiteral("Józef");
    f.O_NAZWISKO = QStringLiteral("Kowalski");
    f.O_URODZONY = QStringLiteral("14.05.1970");
    QTemporaryDir tmp;
    TdanePit d = Pit8c();
    d.Kwadrat(7, 2, 2);
    const char* const rubryki[][2] = {
        {"14", "Polska"},   {"15", "mazowieckie"}, {"16", "Warszawa"}, {"17", "Warszawa"}, {"18", "Świętokrzyska"},
        {"19", "12"},       {"20", "3"},           {"21", "Warszawa"}, {"22", "00-916"},   {"23", "600,00"},
        {"24", "700,00"},   {"25", "400,00"},      {"26", "500,00"},   {"27", "0,00"},     {"33", "1.000,00"},
        {"34", "1.200,00"}, {"35", "0,00"},        {"36", "200,00"},   {"37", "45,60"}};
    for (const auto& r : rubryki)
        d.Rubryka(QByteArray(r[0]).toInt(), QString::fromUtf8(r[1]));
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(1, d, uwagi, tmp.path()));
    EXPECT_EQ(Uwagi(uwagi), QStringList{QStringLiteral("BŁĄD - brak wzoru e-deklaracji PIT-8C (11) 1-0E")});
    EXPECT_EQ(QString::fromUtf8(xml), QString::fromUtf8(Czytaj(QStringLiteral(ZV_DANE_DEKLARACJI "/pit8c_wzor.xml"))));
}

// The IFT files against files written by hand from the form's layout (the
// tax authority publishes no IFT schema in the shared folder): every income
// row the edit dialog fills, the row at 42 in grosze, the recipient's whole
// foreign address.
TEST(PaczkaPitInne, IftGoldenFilesEveryRowAndTheWholeAddress)
{
    FirmaNaCzas firma;
    QTemporaryDir tmp;
    TdanePit d = Ift();
    d.Rubryka(4, QStringLiteral("0 1. 0 3. 2 0 2 4"));
    d.Rubryka(5, QStringLiteral("3 1. 1 0. 2 0 2 4"));
    const char* const adres[] = {"NIEMCY", "BERLIN", "10115", "UNTER DEN LINDEN", "5", "12"};
    for (int i = 0; i < 6; ++i)
        d.Rubryka(28 + i, QString::fromUtf8(adres[i]));
    // Typed into the interest row (grosze) and the row at 62; produced at 38 and in D.10.
    const char* const wiersze[][5] = {{"38", "0", "1.000", "19,00", "190"},
                                      {"42", "0,00", "12,34", "20,00", "2,47"},
                                      {"62", "0", "300", "19,00", "57"},
                                      {"70", "0,00", "1.334,66", "20,00", "266,93"}};
    for (const auto& w : wiersze)
        for (int i = 0; i < 4; ++i)
            d.Rubryka(QByteArray(w[0]).toInt() + i, QString::fromUtf8(w[i + 1]));
    d.Rubryka(75, QStringLiteral("1 0. 0 2. 2 0 2 5"));
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(4, d, uwagi, tmp.path()));
    EXPECT_EQ(QString::fromUtf8(xml), QString::fromUtf8(Czytaj(QStringLiteral(ZV_DANE_DEKLARACJI "/ift1r_wzor.xml"))));
    d.FIftRoczny = false;
    d.Rubryka(74, QStringLiteral("1 0. 0 1. 2 0 2 5"));
    const QByteArray xml1 = Czytaj(p.EksportujJedenPit(4, d, uwagi, tmp.path()));
    EXPECT_EQ(QString::fromUtf8(xml1), QString::fromUtf8(Czytaj(QStringLiteral(ZV_DANE_DEKLARACJI "/ift1_wzor.xml"))));
}
