#include "KeduWspolne.h"
#include "ZestawTestowy.h"

#include "declarations/ZusRapXml.h"
#include "framework/core/Komunikaty.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A list set in memory, as the payments, HR and working-time modules hand it over.
class TzestawTestowy : public TzrodloRaportowZus {
public:
    std::vector<TrekordKadr> kadry;
    std::vector<TrekordPlac> wyplaty;
    std::vector<TnotaPas> noty;
    int wczytano = 0;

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

QStringList LiniePliku(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"));
}

int Ile(const QStringList& l, const QString& poczatek)
{
    return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const QString& s) { return s.startsWith(poczatek); }));
}

class Budowniczy : public ::testing::Test {
protected:
    QTemporaryDir kat;
    TzestawTestowy zestaw;
    QString plik;

    void SetUp() override
    {
        UstawFirmeKedu();
        plik = kat.filePath(QStringLiteral("20240101FIRMA.xml"));
    }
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
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    zestaw.kadry = {k};
    zestaw.wyplaty = {Wyplata(k, "0110", "L1"), Wyplata(k, "0411", "L2"), Wyplata(k, "0110", "L3"),
                      Wyplata(k, "0110", "L4")};
    for (const bool osobno : {false, true}) {
        TzusRapXml b(FirmaTestu().Wartosci());
        b.Inicjuj(zestaw, 7, plik, QStringLiteral("3"), 2024, 1, 1, osobno, true, false, 0, {});
        b.EksportRaportow(true, false, false, true);
        b.Koniec();
        const QStringList l = LiniePliku(plik);
        EXPECT_EQ(Ile(l, QStringLiteral("<III id_bloku=")), osobno ? 4 : 2);
        if (!osobno) {
            const auto pola = PolaBloku(l, QStringLiteral("III"), static_cast<int>(l.indexOf(QStringLiteral("<ZUSRCA id_dokumentu=\"22007002\">"))));
            EXPECT_EQ(pola["B.p4"], QStringLiteral("15000.00"));
            EXPECT_EQ(pola["B.p1.p1"], QStringLiteral("0110"));
        }
        // DRA never merges: four payments' funds.
        const auto vii = PolaBloku(l, QStringLiteral("VII"));
        EXPECT_EQ(vii["p1"], QStringLiteral("490.00"));
        EXPECT_EQ(vii["p2"], QStringLiteral("20.00"));
    }
}

TEST_F(Budowniczy, FundsOnlyPaymentsAskOnceAndNoLeavesThemAllOut)
{
    const TrekordKadr k1 = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    const TrekordKadr k2 = KadryOsoby(QStringLiteral("Nowak"), QStringLiteral("Ewa"), QStringLiteral("02070803628"), 2);
    zestaw.kadry = {k1, k2};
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
    b.TestujEksport(rca, rsa, rpa);
    EXPECT_FALSE(rca);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("Lista 1/2024")));
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("Wypełniono tylko pole / pola funduszy.")));
    b.EksportRaportow(true, false, false, false);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u) << "the answer governs the export too";
    EXPECT_EQ(Ile(LiniePliku(plik), QStringLiteral("<III id_bloku=")), 0);
    b.Koniec();

    TzusRapXml tak(FirmaTestu().Wartosci());
    tak.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 0, {});
    Skrypt().odpowiedzi = {mrTak};
    tak.EksportRaportow(true, false, false, false);
    EXPECT_EQ(Ile(LiniePliku(plik), QStringLiteral("<III id_bloku=")), 2);
    EXPECT_EQ(Skrypt().pokazane.size(), 2u);
}

TEST_F(Budowniczy, RpaOfAnotherYearNeedsBasesAndTheTestClearsIt)
{
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    zestaw.kadry = {k};
    TrekordPlac bez;
    bez.Godnosc = k.Godnosc;
    zestaw.wyplaty = {bez};
    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 2023, {});
    bool rca = false, rsa = false, rpa = true;
    b.TestujEksport(rca, rsa, rpa);
    EXPECT_FALSE(rpa);

    zestaw.wyplaty = {Placa5000(k)};
    TzusRapXml c(FirmaTestu().Wartosci());
    c.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 2023, {});
    rpa = true;
    c.TestujEksport(rca, rsa, rpa);
    EXPECT_TRUE(rpa);
    c.EksportRaportow(false, false, true, false);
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
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    zestaw.kadry = {k};
    TrekordPlac p1 = Placa5000(k);
    p1.ZapiszSwiadcz(1, choroba);
    p1.ileAbsenc = 1;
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
    b.EksportRaportow(false, true, false, true);
    const QStringList l = LiniePliku(plik);
    QStringList kody;
    for (int i = 0; i + 1 < l.size(); ++i)
        if (l[i] == QStringLiteral("</p1>") && l[i + 1].startsWith(QStringLiteral("<p2>")) && l[i + 1].size() == 12)
            kody.append(l[i + 1].mid(4, 3));
    EXPECT_EQ(kody, (QStringList{"151", "331"})) << "the register entry goes once, before the payment's events";
    const auto viii = PolaBloku(l, QStringLiteral("VIII"));
    EXPECT_EQ(viii["p1"], QStringLiteral("1"));
    EXPECT_EQ(viii["p3"], QStringLiteral("150.00"));
}

TEST_F(Budowniczy, AnOverWideAmountStopsTheExportWithoutAFile)
{
    const TrekordKadr k = KadryOsoby(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("44051401458"), 1);
    zestaw.kadry = {k};
    TrekordPlac p = Placa5000(k);
    p.Ubezpiecze[ru_Emeryt].podstawa = 100000000.0;
    zestaw.wyplaty = {p};
    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, false, 0, {});
    const QString m = KomunikatBledu([&] { b.EksportRaportow(true, false, false, true); });
    EXPECT_TRUE(m.contains(QStringLiteral("RCA blok III B p4"))) << m.toStdString();
    EXPECT_FALSE(QFile::exists(plik));
}
