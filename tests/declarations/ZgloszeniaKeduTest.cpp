/*
 * Builds registration documents for one person record through TpaczkaZus and checks the output in
 * three ways. Each document kind is validated against the current schema when one is installed.
 * Chosen block fields are compared with worked values. The whole ZUA file of two earlier versions
 * is compared with stored sample files. Zapisz and Plik make the same calls in the same order:
 * start the export, load the person, add the document, then stop the package. Zapisz returns the
 * lines, while Plik writes the file and reads its bytes.
 */
#include "KeduWspolne.h"
#include "WalidacjaKedu.h"
#include "ZestawTestowy.h"

#include "framework/core/Daty.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

// A person with every registration field the documents read.
TrekordKadr PelnaOsoba()
{
    // Every optional field is filled so that each document kind has data for all the blocks it
    // writes. Tests that need a missing field clear it on a copy.
    TrekordKadr k = KadryOsoby(QStringLiteral("Kowalska"), QStringLiteral("Anna"), QStringLiteral("44051401458"), 1);
    k.Imie2 = QStringLiteral("Maria");
    k.NazwRodowe = QStringLiteral("Nowak");
    k.Obywatel = QStringLiteral("polska");
    k.Kobieta = true;
    k.Urodzony = KodujDate(1944, 5, 14);
    k.KodZawodu = QStringLiteral("263101");
    k.Kod = QStringLiteral("00-950");
    k.Miasto = QStringLiteral("Warszawa");
    k.Gmina = QStringLiteral("Warszawa");
    k.Ulica = QStringLiteral("Długa");
    k.Dom = QStringLiteral("12 A");
    k.Mieszk = QStringLiteral("4");
    k.Telefon = QStringLiteral("221234567");
    k.Z_Kod = QStringLiteral("30-001");
    k.Z_Miasto = QStringLiteral("Kraków");
    k.Z_Ulica = QStringLiteral("Krótka");
    k.Z_Dom = QStringLiteral("1");
    k.ObowUemeryt = k.ObowUrentow = k.ObowUchorob = k.ObowUwypadk = true;
    k.DataObowUspole = KodujDate(2024, 2, 1);
    k.DataObowUzdrow = KodujDate(2024, 2, 1);
    k.RRodNFZ.symbol = QStringLiteral("07R");
    k.KodPwsw = QStringLiteral("A01");
    k.Pwsw_Od = KodujDate(2024, 2, 1);
    k.Pwsw_Do = KodujDate(2024, 2, 29);
    k.Etat = QStringLiteral("001002");
    return k;
}

using Dokument = std::function<void(TpaczkaZus&)>;

// The document callback runs after the person is loaded and before the package is stopped, so it
// works on that person. By default the current version is used.
QStringList Zapisz(const Dokument& d, const TrekordKadr& k, const TwersjaKedu& w = WersjaKeduAktualna())
{
    TpaczkaZus x(FirmaTestu().Wartosci(), w);
    x.Start_Export_Zgloszen(7, FirmaTestu().Instalacja().DataDokumentow());
    x.ZusLadujKadry(k);
    d(x);
    x.StopPaczkiKeduXML();
    return x.Linie();
}

// The temporary folder is removed when the function returns, so the file is read first. If it
// can't be opened, empty bytes are returned, and the comparisons that follow fail.
QByteArray Plik(const Dokument& d, const TrekordKadr& k, const TwersjaKedu& w)
{
    QTemporaryDir kat;
    TpaczkaZus x(FirmaTestu().Wartosci(), w);
    x.Start_Export_Zgloszen(7, FirmaTestu().Instalacja().DataDokumentow());
    x.ZusLadujKadry(k);
    d(x);
    x.StopPaczkiKeduXML();
    const QString p = kat.filePath(QStringLiteral("z.xml"));
    x.ZapiszDoXML(p, true);
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The FirmaKeduNaCzas member lives for each whole test, so every document is built under the firm
// it sets up.
class ZgloszeniaKedu : public ::testing::Test {
protected:
    FirmaKeduNaCzas firma;
};

} // namespace

TEST_F(ZgloszeniaKedu, EveryKindValidatesAgainstTheCurrentSchema)
{
    // An empty schema text means none is installed, and the test is skipped instead of failed.
    const QString xsd = SchematKeduAktualny();
    if (xsd.isEmpty())
        GTEST_SKIP() << "no KEDU schema installed";
    // Only the ZWUA case with block V needs the expiry fields, so they are set on a separate copy.
    TrekordKadr zBlokiemV = PelnaOsoba();
    zBlokiemV.BlokWygasnOk = true;
    zBlokiemV.DataWyrejUbezp = KodujDate(2024, 3, 1);
    zBlokiemV.DataWygasnie = KodujDate(2024, 2, 29);
    zBlokiemV.KodWygasniec = QStringLiteral("22R");
    zBlokiemV.KodPodsPrawn = QStringLiteral("402");
    zBlokiemV.StronaInicju = QStringLiteral("2");
    const struct {
        const char* nazwa;
        Dokument d;
        TrekordKadr k;
    } przypadki[] = {
        {"ZUA", [](TpaczkaZus& x) { x.ZUA_zgloDoUbezpieczen(); }, PelnaOsoba()},
        {"ZZA", [](TpaczkaZus& x) { x.ZZA_zgloDoZdrowotnego(); }, PelnaOsoba()},
        {"ZIUA", [](TpaczkaZus& x) { x.ZIUA_zgloZmDanychIdent(true); }, PelnaOsoba()},
        {"ZCNA", [](TpaczkaZus& x) { x.ZCNA_zgloRodzinyOsobno(); }, PelnaOsoba()},
        {"ZWUA bez V", [](TpaczkaZus& x) { x.ZWUA_wyrejestrUbezpie(false); }, PelnaOsoba()},
        {"ZWUA z V", [](TpaczkaZus& x) { x.ZWUA_wyrejestrUbezpie(true); }, zBlokiemV},
        {"ZSWA", [](TpaczkaZus& x) { x.ZSWA_PracaSzczegWarChar(12); }, PelnaOsoba()},
    };
    for (const auto& p : przypadki) {
        const QByteArray xml = Plik(p.d, p.k, WersjaKeduAktualna());
        // Waliduj returns an empty string for a valid file; otherwise the failure shows the
        // message together with the whole XML.
        EXPECT_EQ(Waliduj(xml, xsd), QString()) << p.nazwa << "\n" << xml.toStdString();
    }
}

TEST_F(ZgloszeniaKedu, WorkedExamples)
{
    // ZWUA without code and date: "001" and the document date; no block V.
    const QStringList zwua = Zapisz([](TpaczkaZus& x) { x.ZWUA_wyrejestrUbezpie(false); }, PelnaOsoba());
    const auto iv = PolaBloku(zwua, QStringLiteral("IV"));
    EXPECT_EQ(iv["p2"], QStringLiteral("2024-02-10"));
    EXPECT_EQ(iv["p3"], QStringLiteral("001"));
    EXPECT_FALSE(zwua.contains(QStringLiteral("<V>")));

    // ZWUA confirmed: block V with the side as a digit and no p4.
    TrekordKadr k = PelnaOsoba();
    k.BlokWygasnOk = true;
    k.DataWygasnie = KodujDate(2024, 2, 29);
    k.KodWygasniec = QStringLiteral("22R");
    k.KodPodsPrawn = QStringLiteral("402");
    k.StronaInicju = QStringLiteral("1");
    const auto v = PolaBloku(Zapisz([](TpaczkaZus& x) { x.ZWUA_wyrejestrUbezpie(true); }, k), QStringLiteral("V"));
    EXPECT_EQ(v, (QMap<QString, QString>{{"p1", "2024-02-29"}, {"p2", "22R"}, {"p3", "402"}, {"p5", "1"}}));

    // ZSWA numbers and years.
    const struct {
        int nr;
        const char* data;
        const char* p1;
        const char* p2;
    } zswa[] = {{0, "10.02.2024", "001", "2024"}, {1500, "10.02.2024", "999", "2024"},
                {12, "15.06.2005", "012", "2009"}, {999, "01.01.2031", "999", "2031"}};
    for (const auto& z : zswa) {
        FirmaTestu().Instalacja().UstawDateDokumentow(QString::fromLatin1(z.data));
        const int nr = z.nr;
        const auto i = PolaBloku(Zapisz([nr](TpaczkaZus& x) { x.ZSWA_PracaSzczegWarChar(nr); }, PelnaOsoba()),
                                 QStringLiteral("I"));
        EXPECT_EQ(i["p1.p1"], QString::fromLatin1(z.p1)) << z.nr;
        EXPECT_EQ(i["p1.p2"], QString::fromLatin1(z.p2)) << z.data;
    }
    // Puts back the document date that the other cases and later tests expect, which is also the
    // "2024-02-10" checked above.
    FirmaTestu().Instalacja().UstawDateDokumentow(QStringLiteral("10.02.2024"));

    // ZUA: block VII only with a health date.
    TrekordKadr bezZdrow = PelnaOsoba();
    // A zero health date leaves block VII out of ZUA.
    bezZdrow.DataObowUzdrow = 0;
    EXPECT_FALSE(Zapisz([](TpaczkaZus& x) { x.ZUA_zgloDoUbezpieczen(); }, bezZdrow).contains(QStringLiteral("<VII>")));
    const QStringList zua = Zapisz([](TpaczkaZus& x) { x.ZUA_zgloDoUbezpieczen(); }, PelnaOsoba());
    EXPECT_EQ(PolaBloku(zua, QStringLiteral("VII")), (QMap<QString, QString>{{"p1", "2024-02-01"}, {"p2", "07R"}}));
    // The citizenship "polska" is written upper-cased.
    EXPECT_EQ(PolaBloku(zua, QStringLiteral("IV"))["p3"], QStringLiteral("POLSKIE"));

    // ZCNA: the placeholder family member upper-cased under the insured's surname.
    const auto a = PolaBloku(Zapisz([](TpaczkaZus& x) { x.ZCNA_zgloRodzinyOsobno(); }, PelnaOsoba()),
                             QStringLiteral("A"));
    EXPECT_EQ(a["p7"], QStringLiteral("KOWALSKA"));
    EXPECT_EQ(a["p8"], QStringLiteral("XXXXXXXXXX"));
    EXPECT_EQ(a["p11"], QStringLiteral("true"));

    // ZIUA: both identity blocks from one record, the NIP only in the earlier one.
    k = PelnaOsoba();
    // The dashes are dropped: "526-025-09-95" is written as "5260250995", and only in block III.
    k.Nip = QStringLiteral("526-025-09-95");
    const QStringList ziua = Zapisz([](TpaczkaZus& x) { x.ZIUA_zgloZmDanychIdent(true); }, k);
    EXPECT_EQ(PolaBloku(ziua, QStringLiteral("III"))["p2"], QStringLiteral("5260250995"));
    EXPECT_FALSE(PolaBloku(ziua, QStringLiteral("IV")).contains(QStringLiteral("p2")));
    EXPECT_EQ(PolaBloku(ziua, QStringLiteral("IV"))["p5"], QStringLiteral("KOWALSKA"));
}

// Versions without a published schema here: the whole ZUA file pinned.
TEST_F(ZgloszeniaKedu, GoldenZuaFilesOfThePreviousVersions)
{
    for (const char* w : {"5.5", "5.4"}) {
        const QByteArray zapis =
            Plik([](TpaczkaZus& x) { x.ZUA_zgloDoUbezpieczen(); }, PelnaOsoba(), WersjaKedu(QString::fromLatin1(w)));
        // The version's dots become underscores in the file name, so "5.5" reads zua_5_5_wzor.xml.
        QFile wzor(QStringLiteral(ZV_DANE_DEKLARACJI "/zua_%1_wzor.xml").arg(QString::fromLatin1(w).replace(u'.', u'_')));
        ASSERT_TRUE(wzor.open(QIODevice::ReadOnly)) << w;
        EXPECT_EQ(zapis, wzor.readAll()) << w;
    }
}
