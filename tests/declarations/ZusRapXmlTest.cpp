/*
 * Tests the ZUS report builder TzusRapXml on an in-memory list set. It covers merging of payments
 * by title, the funds-only question, the RPA of another year and the order of RSA events. It also
 * covers the range check on amounts, the Labour Fund of block VII and whole files compared with
 * stored packages. Each test fills TzestawTestowy with HR records, payments and notes, then calls
 * Inicjuj, optionally TestujEksport, then EksportRaportow and Koniec, and reads the written file
 * back as lines or bytes. Answers to the builder's questions are queued on Skrypt() beforehand,
 * and the messages it showed are checked afterwards.
 */
#include "KeduWspolne.h"
#include "ZestawTestowy.h"

#include "WalidacjaKedu.h"
#include "declarations/ZusRapXml.h"
#include "domain/NazwyList.h"
#include "framework/core/Daty.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"

#include <QFile>
#include <QTemporaryDir>
#include <iostream>

namespace {

// A list set in memory, as the payments, HR and working-time modules hand it over.
class TzestawTestowy : public TzrodloRaportowZus {
public:
    std::vector<TrekordKadr> kadry;
    std::vector<TrekordPlac> wyplaty;
    std::vector<TnotaPas> noty;
    // Counts the calls of PaczkaKadr.
    int wczytano = 0;

    // Builds a fresh package from kadry on every call, so changes to the vectors between exports
    // are seen.
    TPaczkaKadrowa PaczkaKadr() override
    {
        ++wczytano;
        TPaczkaKadrowa p;
        for (const TrekordKadr& k : kadry)
            p.Dopisz(k);
        return p;
    }
    TpaczkaPlacowa PaczkaPlac() override
    {
        TpaczkaPlacowa p;
        for (const TrekordPlac& r : wyplaty)
            p.Dopisz(r);
        return p;
    }
    // For each requested person, in the given order, collects the notes whose Ktoto matches. A
    // person without notes still gets an empty stack, so the package has one stack per requested
    // person. The month, year and set arguments are ignored.
    TpaczkaStosyNot PaczkaNot(const std::vector<Tgodnosc>& osoby, int, int, TzbiorPas) override
    {
        TpaczkaStosyNot p;
        for (const Tgodnosc& g : osoby) {
            TstosNotPas s;
            for (const TnotaPas& n : noty)
                if (n.Ktoto.TaSama(g))
                    s.aNoty.push_back(n);
            p.dopisz(s);
        }
        return p;
    }
};

// Drops the first three bytes, decodes as UTF-8 and splits on CRLF. Returns an empty list when the
// file cannot be opened, as after an export that stopped before writing.
QStringList LiniePliku(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"));
}

// Counts the lines that begin with the prefix; for example, "<III id_bloku=" counts the III
// blocks.
int Ile(const QStringList& l, const QString& poczatek)
{
    return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const QString& s) { return s.startsWith(poczatek); }));
}

// Each test gets its own temporary directory, an empty test set and a firm from FirmaKeduNaCzas;
// plik is the output path inside that directory.
class Budowniczy : public ::testing::Test {
protected:
    FirmaKeduNaCzas firma;
    QTemporaryDir kat;
    TzestawTestowy zestaw;
    QString plik;

    void SetUp() override
    {
        plik = kat.filePath(QStringLiteral("20240101FIRMA.xml"));
    }
    // A Placa5000 payment with its title code and list name replaced, so one person's payments can
    // differ only in these.
    TrekordPlac Wyplata(const TrekordKadr& k, const QString& tytul, const QString& lista)
    {
        TrekordPlac p = Placa5000(k);
        p.KodZglosz1 = tytul;
        p.NazwaListy = lista;
        return p;
    }
};

} // namespace

TEST_F(Budowniczy, MergingByTitleInFirstAppearanceOrderOrSinglePayments)
{
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    zestaw.kadry = {k};
    // Three payments with title 0110, on lists L1, L3 and L4, and one with 0411 on L2. Merged they
    // give two III blocks; kept apart they give four.
    zestaw.wyplaty = {Wyplata(k, "0110", "L1"), Wyplata(k, "0411", "L2"), Wyplata(k, "0110", "L3"),
                      Wyplata(k, "0110", "L4")};
    // The eighth Inicjuj argument decides: false merges by title, true writes each payment on its
    // own.
    for (const bool osobno : {false, true}) {
        TzusRapXml b(FirmaTestu().Wartosci());
        b.Inicjuj(zestaw, 7, plik, QStringLiteral("3"), 2024, 1, 1, osobno, true, false, 0, {});
        b.EksportRaportow(true, false, false, true, FirmaTestu().Instalacja().DataDokumentow());
        b.Koniec();
        const QStringList l = LiniePliku(plik);
        EXPECT_EQ(Ile(l, QStringLiteral("<III id_bloku=")), osobno ? 4 : 2);
        if (!osobno) {
            const auto pola = PolaBloku(l, QStringLiteral("III"), static_cast<int>(l.indexOf(QStringLiteral("<ZUSRCA id_dokumentu=\"22007002\">"))));
            // 15000.00 is the three 0110 payments of 5000 each. The block carries 0110 because
            // that title appears first.
            EXPECT_EQ(pola["B.p4"], QStringLiteral("15000.00"));
            EXPECT_EQ(pola["B.p1.p1"], QStringLiteral("0110"));
        }
        // DRA never merges: four payments' funds.
        const auto vii = PolaBloku(l, QStringLiteral("VII"));
        // 490.00 = 4 × 122.50, which is 2.45 % of 5000, and 20.00 = 4 × 5.00, which is 0.10 % of
        // 5000, in both modes.
        EXPECT_EQ(vii["p1"], QStringLiteral("490.00"));
        EXPECT_EQ(vii["p2"], QStringLiteral("20.00"));
    }
}

TEST_F(Budowniczy, FundsOnlyPaymentsAskOnceAndNoLeavesThemAllOut)
{
    const TrekordKadr k1 = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    const TrekordKadr k2 = KadryOsoby(QStringLiteral("Nowak"), QStringLiteral("Ewa"), QStringLiteral("02270803624"), 2);
    zestaw.kadry = {k1, k2};
    // A payment holding only a Labour Fund amount of 12.25, with no bases, on a list name shared
    // by both persons.
    auto tylkoFundusze = [&](const TrekordKadr& k) {
        TrekordPlac p;
        p.Godnosc = k.Godnosc;
        p.NazwaListy = QStringLiteral("Lista 1/2024");
        p.Ubezpiecze[ru_FunPra].Objety = true;
        p.Ubezpiecze[ru_FunPra].WarFirmy = 12.25;
        p.Ubezpiecze[ru_FunPra].WarRazem = 12.25;
        return p;
    };
    zestaw.wyplaty = {tylkoFundusze(k1), tylkoFundusze(k2)};
    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 0, {});
    Skrypt().odpowiedzi = {mrNie};
    bool rca = true, rsa = false, rpa = false;
    // TestujEksport asks one question for both payments, and answering Nie clears rca.
    b.TestujEksport(rca, rsa, rpa);
    EXPECT_FALSE(rca);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("Lista 1/2024")));
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("Wypełniono tylko pole / pola funduszy.")));
    // The same builder keeps the earlier Nie: the export neither asks again nor writes any III
    // block.
    b.EksportRaportow(true, false, false, false, FirmaTestu().Instalacja().DataDokumentow());
    EXPECT_EQ(Skrypt().pokazane.size(), 1u) << "the answer governs the export too";
    EXPECT_EQ(Ile(LiniePliku(plik), QStringLiteral("<III id_bloku=")), 0);
    b.Koniec();

    // A new builder asks again, and with Tak both payments get their III block. The two shown
    // messages include the first builder's question, as Skrypt() is not cleared in between.
    TzusRapXml tak(FirmaTestu().Wartosci());
    tak.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 0, {});
    Skrypt().odpowiedzi = {mrTak};
    tak.EksportRaportow(true, false, false, false, FirmaTestu().Instalacja().DataDokumentow());
    EXPECT_EQ(Ile(LiniePliku(plik), QStringLiteral("<III id_bloku=")), 2);
    EXPECT_EQ(Skrypt().pokazane.size(), 2u);
}

TEST_F(Budowniczy, RpaOfAnotherYearNeedsBasesAndTheTestClearsIt)
{
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    zestaw.kadry = {k};
    TrekordPlac bez;
    bez.Godnosc = k.Godnosc;
    zestaw.wyplaty = {bez};
    TzusRapXml b(FirmaTestu().Wartosci());
    // The last numeric argument, 2023, asks for the RPA of a year other than the 2024 report
    // month; the other tests pass 0.
    b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 2023, {});
    bool rca = false, rsa = false, rpa = true;
    b.TestujEksport(rca, rsa, rpa);
    // A payment with no amounts gives the RPA nothing, so TestujEksport clears rpa.
    EXPECT_FALSE(rpa);

    zestaw.wyplaty = {Placa5000(k)};
    TzusRapXml c(FirmaTestu().Wartosci());
    c.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 2023, {});
    rpa = true;
    c.TestujEksport(rca, rsa, rpa);
    EXPECT_TRUE(rpa);
    // Only the RPA is exported; block B carries the year 2023 and Placa5000's base of 5000.00.
    c.EksportRaportow(false, false, true, false, FirmaTestu().Instalacja().DataDokumentow());
    const auto b3 = PolaBloku(LiniePliku(plik), QStringLiteral("B"));
    EXPECT_EQ(b3["p1"], QStringLiteral("2023"));
    EXPECT_EQ(b3["p2"], QStringLiteral("5000.00"));
}

TEST_F(Budowniczy, RsaEventsRegisterFirstThenAbsencesAndBridgingFundCountsAPersonOnce)
{
    TdefiAbsSwiadcz choroba;
    ASSERT_TRUE(choroba.InicKod(331));
    choroba.Od_Dnia = QStringLiteral("0801");
    choroba.Do_Dnia = QStringLiteral("1201");
    choroba.Dni_Wyp = 5;
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    zestaw.kadry = {k};
    TrekordPlac p1 = Placa5000(k);
    p1.ZapiszSwiadcz(1, choroba);
    p1.ileAbsenc = 1;
    // Both payments carry 75 of the bridging fund, but only the first has the sickness absence;
    // the note 151 belongs to the same person.
    p1.Ubezpiecze[ru_FunEmP].WarFirmy = 75;
    TrekordPlac p2 = Placa5000(k);
    p2.Ubezpiecze[ru_FunEmP].WarFirmy = 75;
    zestaw.wyplaty = {p1, p2};
    TnotaPas nota;
    nota.Ktoto = k.Godnosc;
    nota.Ident = 151;
    zestaw.noty = {nota};

    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, false, true, true, 0, {});
    b.EksportRaportow(false, true, false, true, FirmaTestu().Instalacja().DataDokumentow());
    const QStringList l = LiniePliku(plik);
    QStringList kody;
    // Collects the three-character event codes. Such a code sits on a twelve-character "<p2>" line
    // right after a "</p1>": a four-character tag, three for the code and five for the closing
    // tag, as in "<p2>151</p2>".
    for (int i = 0; i + 1 < l.size(); ++i)
        if (l[i] == QStringLiteral("</p1>") && l[i + 1].startsWith(QStringLiteral("<p2>")) && l[i + 1].size() == 12)
            kody.append(l[i + 1].mid(4, 3));
    EXPECT_EQ(kody, (QStringList{"151", "331"})) << "the register entry goes once, before the payment's events";
    const auto viii = PolaBloku(l, QStringLiteral("VIII"));
    // The person is counted once although both payments carry the fund, and the amounts are
    // summed: 75 + 75 = 150.00.
    EXPECT_EQ(viii["p1"], QStringLiteral("1"));
    EXPECT_EQ(viii["p3"], QStringLiteral("150.00"));
}

TEST_F(Budowniczy, AnOverWideAmountStopsTheExportWithoutAFile)
{
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    zestaw.kadry = {k};
    TrekordPlac p = Placa5000(k);
    // A base of 100 000 000 is too wide for RCA block III B p4. The error names that field, and no
    // file is created.
    p.Ubezpiecze[ru_Emeryt].podstawa = 100000000.0;
    zestaw.wyplaty = {p};
    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 0, {});
    const QString m = KomunikatBledu([&] { b.EksportRaportow(true, false, false, true, FirmaTestu().Instalacja().DataDokumentow()); });
    EXPECT_TRUE(m.contains(QStringLiteral("RCA blok III B p4"))) << m.toStdString();
    EXPECT_FALSE(QFile::exists(plik));
}

namespace {

// Employment or mandate (no sickness) at the standard rates, calculated by
// the program itself on a list of January 2026 (minimum wage 4806.00).
TrekordPlac Wyliczona(const TrekordKadr& k, double kwota, bool zlecenie)
{
    // Sickness is zero for a mandate, so one scheme serves both kinds of title. The record is
    // computed on DomyslneParametryPlac, so each payment's own Labour Fund follows the program's
    // threshold rule.
    TschematPlacowy s;
    s.spSklaEmerOs = s.spSklaEmerZa = 9.76;
    s.spSklaRentOs = 1.50;
    s.spSklaRentZa = 6.50;
    s.spSklaChorob = zlecenie ? 0 : 2.45;
    s.spJestWypadk = true;
    s.spSklaZdrowo = 9;
    s.spFunduPracy = 2.45;
    s.spFunduGwaSw = 0.10;
    s.spPrcPodatku = 12;
    TrekordPlac r;
    r.Czysc();
    r.Godnosc = k.Godnosc;
    r.NazwaListy = TnazwyList::UtworzNazwe(2026, 1, QStringLiteral("Płace"));
    r.TypPlacy = zlecenie ? tp_Umowna : tp_Pensja;
    r.WarPlacyStaw = kwota;
    r.WstawSchematPlacy13(s, 1.67);
    r.InnyKodZus = true;
    r.KodZglosz1 = zlecenie ? QStringLiteral("0411") : QStringLiteral("0110");
    r.KodZglosz2 = r.KodZglosz3 = QStringLiteral("0");
    r.WYLICZ_REKORD(UstawFmwAktual, DomyslneParametryPlac(), false);
    return r;
}

} // namespace

// Block VII holds the persons' Labour Fund: a person's titles with this payer
// are summed against the minimum wage, a part month's employment is brought
// to a full month, voluntary insurance bears none.
TEST_F(Budowniczy, LabourFundOfEachPersonFromTheMonthsSummedBases)
{
    TrekordKadr kow = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    TrekordKadr now = KadryOsoby(QStringLiteral("Nowak"), QStringLiteral("Ewa"), QStringLiteral("02270803624"), 2);
    TrekordKadr wis = KadryOsoby(QStringLiteral("Wiśniewski"), QStringLiteral("Piotr"), QStringLiteral("84051401454"), 3);
    TrekordKadr zie = KadryOsoby(QStringLiteral("Zieliński"), QStringLiteral("Adam"), QStringLiteral("84051401454"), 4);
    TrekordKadr dab = KadryOsoby(QStringLiteral("Dąbrowska"), QStringLiteral("Anna"), QStringLiteral("02270803624"), 5);
    zie.Zatrudniony = KodujDate(2026, 1, 16); // 16 of January's 31 days
    dab.DobrUemeryt = dab.DobrUrentow = true;  // insured elsewhere: voluntary here
    zestaw.kadry = {kow, now, wis, zie, dab};
    zestaw.wyplaty = {Wyliczona(kow, 3000, false), Wyliczona(kow, 2000, true), Wyliczona(now, 3000, true),
                      Wyliczona(wis, 4806, false),  Wyliczona(zie, 3000, false), Wyliczona(dab, 3000, true),
                      Wyliczona(dab, 2000, true)};
    // On its own base only the minimum wage bears the fund.
    const double wlasne[] = {0, 0, 0, 117.75, 0, 0, 0};
    // 117.75 is 2.45 % of 4806 rounded. Every other payment is below 4806 on its own, so it bears
    // 0.
    for (size_t i = 0; i < zestaw.wyplaty.size(); ++i)
        EXPECT_DOUBLE_EQ(zestaw.wyplaty[i].Ubezpiecze[ru_FunPra].WarFirmy, wlasne[i]) << i;

    const int rm = IndeksMiesiaca(2026, 1);
    // 3000 + 2000 = 5000 >= 4806: 73.50 + 49.00.
    EXPECT_DOUBLE_EQ(FunduszPracyOsoby({zestaw.wyplaty[0], zestaw.wyplaty[1]}, kow, rm, TstaleRoczne{}), 122.50);
    // Nowak's single 3000 mandate stays below 4806, so no fund is due.
    EXPECT_DOUBLE_EQ(FunduszPracyOsoby({zestaw.wyplaty[2]}, now, rm, TstaleRoczne{}), 0);
    EXPECT_DOUBLE_EQ(FunduszPracyOsoby({zestaw.wyplaty[3]}, wis, rm, TstaleRoczne{}), 117.75);
    // 3000 x 31 / 16 = 5812.50 >= 4806: 2.45 % x 3000 = 73.50.
    EXPECT_DOUBLE_EQ(FunduszPracyOsoby({zestaw.wyplaty[4]}, zie, rm, TstaleRoczne{}), 73.50);
    // The same without the part month: 3000 < 4806.
    EXPECT_DOUBLE_EQ(FunduszPracyOsoby({zestaw.wyplaty[4]}, kow, rm, TstaleRoczne{}), 0);
    // Dąbrowska's record marks her insured elsewhere, so her 5000 bears nothing. The same payments
    // under Nowak's HR record bear 122.50, so the result follows the HR record passed in.
    EXPECT_DOUBLE_EQ(FunduszPracyOsoby({zestaw.wyplaty[5], zestaw.wyplaty[6]}, dab, rm, TstaleRoczne{}), 0);
    EXPECT_DOUBLE_EQ(FunduszPracyOsoby({zestaw.wyplaty[5], zestaw.wyplaty[6]}, now, rm, TstaleRoczne{}), 122.50);

    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2026, 1, 1, false, true, false, 0, {});
    b.EksportRaportow(true, false, false, true, FirmaTestu().Instalacja().DataDokumentow());
    b.Koniec();
    const QStringList l = LiniePliku(plik);
    const auto vii = PolaBloku(l, QStringLiteral("VII"));
    // 122.50 + 0 + 117.75 + 73.50 + 0.
    EXPECT_EQ(vii["p1"], QStringLiteral("313.75"));
    // FGŚP has no threshold: 3.00 + 2.00 + 3.00 + 4.81 + 3.00 + 3.00 + 2.00.
    EXPECT_EQ(vii["p2"], QStringLiteral("20.81"));
    const QString xsd = SchematKeduAktualny();
    // Without a schema this test prints a note and passes on its content checks alone, instead of
    // being skipped.
    if (xsd.isEmpty()) {
        std::cout << "[ INFO     ] no KEDU schema installed: the file is not validated\n";
    } else {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(Waliduj(f.readAll(), xsd), QString());
    }
}

namespace {

// The whole file as bytes, or empty when it cannot be opened, so a missing file fails the
// comparison instead of the read.
QByteArray BajtyPliku(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A month of four persons with every kind of record the walk treats apart:
// titles merged or kept apart, a 1211 payment without its health amount,
// register entries and absences on the RSA, the bridging fund and a part
// month on the DRA. The package written must stay the same byte for byte
// as the stored one, which the schema accepts.
// The benefit pass comes after the contribution pass has left the last
// person's HR record in the writer: a benefit block of an earlier person must
// carry that person's own identity document, not the last one's.
TEST_F(Budowniczy, BenefitBlockOfAnEarlierPersonCarriesItsOwnRecord)
{
    TdefiAbsSwiadcz choroba;
    ASSERT_TRUE(choroba.InicKod(331));
    choroba.Od_Dnia = QStringLiteral("0801");
    choroba.Do_Dnia = QStringLiteral("1201");
    choroba.Dni_Wyp = 5;
    const TrekordKadr kow = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    const TrekordKadr now = KadryOsoby(QStringLiteral("Nowak"), QStringLiteral("Ewa"), QStringLiteral("02270803624"), 2);
    zestaw.kadry = {kow, now};
    TrekordPlac kow1 = Wyliczona(kow, 3000, false);
    kow1.ZapiszSwiadcz(1, choroba);
    kow1.ileAbsenc = 1;
    zestaw.wyplaty = {kow1, Wyliczona(now, 2500, false)};
    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zestaw, 3, plik, QStringLiteral("3"), 2026, 1, 1, true, true, true, 0, {});
    bool rca = true, rsa = true, rpa = false;
    // Kowalski's sickness absence gives the RSA its content, so TestujEksport must leave both RCA
    // and RSA on.
    b.TestujEksport(rca, rsa, rpa);
    ASSERT_TRUE(rca && rsa);
    b.EksportRaportow(rca, rsa, rpa, false, FirmaTestu().Instalacja().DataDokumentow());
    b.Koniec();
    const QString xml = QString::fromUtf8(BajtyPliku(plik));
    const qsizetype od = xml.indexOf(QStringLiteral("<ZUSRSA"));
    ASSERT_GE(od, 0);
    // Everything from the RSA document onward. Nowak, who has no absence, must not appear there,
    // while Kowalski's name and identifier must.
    const QString rsaDok = xml.mid(od);
    EXPECT_TRUE(rsaDok.contains(QStringLiteral("<p1>KOWALSKI</p1>")));
    EXPECT_TRUE(rsaDok.contains(QStringLiteral("<p4>84051401454</p4>")));
    EXPECT_FALSE(rsaDok.contains(QStringLiteral("02270803624")));
    EXPECT_TRUE(xml.left(od).contains(QStringLiteral("<p4>02270803624</p4>"))); // the RCA has both
}

TEST_F(Budowniczy, MonthOfFourPersonsGivesTheStoredPackage)
{
    TdefiAbsSwiadcz choroba;
    ASSERT_TRUE(choroba.InicKod(331));
    choroba.Od_Dnia = QStringLiteral("0801");
    choroba.Do_Dnia = QStringLiteral("1201");
    choroba.Dni_Wyp = 5;
    TrekordKadr kow = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"), 1);
    TrekordKadr now = KadryOsoby(QStringLiteral("Nowak"), QStringLiteral("Ewa"), QStringLiteral("02270803624"), 2);
    TrekordKadr wis = KadryOsoby(QStringLiteral("Wiśniewski"), QStringLiteral("Piotr"), QStringLiteral("84051401454"), 3);
    TrekordKadr zie = KadryOsoby(QStringLiteral("Zieliński"), QStringLiteral("Adam"), QStringLiteral("02270803624"), 4);
    zie.Zatrudniony = KodujDate(2026, 1, 16);
    zestaw.kadry = {kow, now, wis, zie};
    TrekordPlac kow1 = Wyliczona(kow, 3000, false);
    kow1.ZapiszSwiadcz(1, choroba);
    kow1.ileAbsenc = 1;
    // Kowalski has three payments: a 3000 employment with the sickness absence and 75 of bridging
    // fund, a 2000 mandate, and a 1200 employment with 30.
    kow1.Ubezpiecze[ru_FunEmP].WarFirmy = 75;
    TrekordPlac kow3 = Wyliczona(kow, 1200, false);
    kow3.Ubezpiecze[ru_FunEmP].WarFirmy = 30;
    TrekordPlac now1 = Wyliczona(now, 2500, true);
    // Nowak's mandate gets title 1211 and a WartoscKCh of 0, set after the calculation.
    now1.KodZglosz1 = QStringLiteral("1211");
    now1.WartoscKCh = 0;
    TrekordPlac zie1 = Wyliczona(zie, 3000, false);
    zestaw.wyplaty = {kow1, Wyliczona(kow, 2000, true), kow3, now1, Wyliczona(wis, 4806, false), zie1};
    TnotaPas nota;
    nota.Ktoto = wis.Godnosc;
    nota.Ident = 151;
    zestaw.noty = {nota};

    const QString xsd = SchematKeduAktualny();
    // Each mode is compared with its own stored file; osobno true writes each payment on its own.
    for (const bool osobno : {true, false}) {
        const QString nazwa = osobno ? QStringLiteral("kedu_miesiac_osobno.xml") : QStringLiteral("kedu_miesiac_razem.xml");
        SCOPED_TRACE(nazwa.toStdString());
        TzusRapXml b(FirmaTestu().Wartosci());
        b.Inicjuj(zestaw, 3, plik, QStringLiteral("3"), 2026, 1, 1, osobno, true, true, 0, {});
        bool rca = true, rsa = true, rpa = true;
        b.TestujEksport(rca, rsa, rpa);
        EXPECT_TRUE(rca && rsa && rpa);
        b.EksportRaportow(rca, rsa, rpa, true, FirmaTestu().Instalacja().DataDokumentow());
        b.Koniec();
        const QByteArray dane = BajtyPliku(plik);
        // Stored packages sit in the ZV_DANE_DEKLARACJI folder, under the name for the mode.
        const QByteArray wzor = BajtyPliku(QStringLiteral(ZV_DANE_DEKLARACJI "/") + nazwa);
        EXPECT_FALSE(dane.isEmpty());
        EXPECT_TRUE(dane == wzor);
        if (dane != wzor) {
            // Kept in the test's folder to be compared by hand.
            QFile nowy(nazwa + QStringLiteral(".nowy"));
            if (nowy.open(QIODevice::WriteOnly))
                nowy.write(dane);
        }
        // The schema check runs only when a schema is installed; the byte comparison runs either
        // way.
        if (!xsd.isEmpty()) {
            EXPECT_EQ(Waliduj(dane, xsd), QString());
        }
    }
}
