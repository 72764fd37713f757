// The tax of a list set by month: payments classed once and summed per pass,
// the monthly PIT-4 and PIT-8A boxes and the annual PIT-4R rows filled and
// recomputed, to the grosz against hand-worked figures.
#include "../database/FirmaTestowa.h"
#include "../domain/PlaceTestowe.h"

#include "declarations/DanePit.h"
#include "declarations/SpisErrPit.h"
#include "declarations/ZbiorPit.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordPlac.h"
#include "domain/NazwyList.h"

#include <QElapsedTimer>
#include <iostream>

namespace {

class ZbiorPit : public FirmaTestowa {
protected:
    TpaczkaPlacowa place;
    TPaczkaKadrowa kadry;

    // A calculated payment: 5 000,00 of pay taxed 12 % gives 188 of tax.
    void Placa(int osoba, const QString& lista, double kwota = 5000, TtypPlacy typ = tp_Pensja, bool ryczalt = false,
               double prc = 12)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = lista;
        R.TypPlacy = typ;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.PrcPodatku = prc;
        R.WarPlacyStaw = kwota;
        R.Wynagrodz = kwota;
        R.Godnosc.IDosoby = osoba;
        R.Godnosc.nazwisko = QStringLiteral("Osoba%1").arg(osoba);
        R.DoRyczaltu = ryczalt;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), false);
        if (ryczalt)
            R.DoUrzedu = kwota * prc / 100; // the flat rate on the whole amount
        place.Dopisz(R);
    }
    void Kadry(int osoba)
    {
        TrekordKadr K;
        K.Godnosc.IDosoby = osoba;
        K.ZNALEZIONO = true;
        kadry.Dopisz(K);
    }
    TmiesiacPit Zbierz(TrodzajZbioruPit rodzaj, bool odrzuc, TspisErrPit* bledy = nullptr)
    {
        TzbiorPit z(rodzaj, odrzuc, FirmaTestu().Parametry());
        z.Wczytaj(place, kadry);
        TmiesiacPit M;
        EXPECT_TRUE(z.Zbierz({}, bledy, true, M));
        return M;
    }
};

const QString Marzec = QStringLiteral("L2026_03_Place");

} // namespace

TEST_F(ZbiorPit, Pit4ForMarchFromTwoEmployees)
{
    Placa(1, Marzec);
    Placa(2, Marzec);
    Kadry(1);
    Kadry(2);
    const TmiesiacPit M = Zbierz(TrodzajZbioruPit::Zaliczki, false);
    EXPECT_DOUBLE_EQ(ProcentWynagrZaTermin(FirmaTestu().Parametry(), 2026, 3, true), 0.3);
    const TparametryPlac& P = FirmaTestu().Parametry();
    TdanePit D(FirmaTestu().Wartosci());
    WypelnijPit4Mies(D, M, P, false, 2026, 3, 0, 0);
    EXPECT_EQ(D.DajStrg(0), QStringLiteral("2"));
    for (int r : {1, 5, 10, 12})
        EXPECT_EQ(D.DajStrg(r), QStringLiteral("376")) << r;
    EXPECT_EQ(D.DajStrg(14), QStringLiteral("376,00"));
    EXPECT_EQ(D.DajStrg(3), QString());
    EXPECT_EQ(D.DajStrg(11), QString());

    // Paid on time: 376 x 0,3 % = 1,128, whole złoty 1.
    WypelnijPit4Mies(D, M, P, true, 2026, 3, 0, 0);
    EXPECT_EQ(D.DajStrg(11), QStringLiteral("1"));
    EXPECT_EQ(D.DajStrg(12), QStringLiteral("375"));
    EXPECT_EQ(D.DajStrg(14), QStringLiteral("375,00"));
    EXPECT_DOUBLE_EQ(D.DajFloa(1) + D.DajFloa(2) + D.DajFloa(3) + D.DajFloa(4), D.DajFloa(5));

    // Box 13 edited: only box 14 follows.
    const QStringList przed = D.DajSpis();
    D.Kwotowo(13, 100.5);
    PrzeliczPit4Mies(D, ZnacznikPit4Mies(13), P);
    EXPECT_EQ(D.DajStrg(14), QStringLiteral("274,50"));
    QStringList po = D.DajSpis();
    po.removeAll(QStringLiteral("13=100,50"));
    po.removeAll(QStringLiteral("14=274,50"));
    QStringList bez = przed;
    bez.removeAll(QStringLiteral("13="));
    bez.removeAll(QStringLiteral("14=375,00"));
    EXPECT_EQ(po.size(), bez.size());
    // Box 2 edited: the sum, the total, the remuneration and the rest follow.
    D.Kwotowo(2, 24);
    PrzeliczPit4Mies(D, ZnacznikPit4Mies(2), P);
    EXPECT_EQ(D.DajStrg(5), QStringLiteral("400"));
    EXPECT_EQ(D.DajStrg(10), QStringLiteral("400"));
    EXPECT_EQ(D.DajStrg(11), QStringLiteral("1")); // 1,20
    EXPECT_EQ(D.DajStrg(12), QStringLiteral("399"));
    EXPECT_EQ(D.DajStrg(14), QStringLiteral("298,50"));
}

TEST_F(ZbiorPit, ADividendOnAScaleListJoinsOtherSourcesOrIsRefused)
{
    Placa(1, Marzec);
    Placa(1, Marzec, 5000, tp_Zdywidenda);
    Kadry(1);
    for (const bool odrzuc : {false, true}) {
        SCOPED_TRACE(odrzuc);
        TspisErrPit bledy;
        bledy.inicjuj(true);
        const TmiesiacPit M = Zbierz(TrodzajZbioruPit::Zaliczki, odrzuc, &bledy);
        TdanePit D(FirmaTestu().Wartosci());
        WypelnijPit4Mies(D, M, FirmaTestu().Parametry(), false, 2026, 3, 0, 0);
        // Counted once in each group with tax.
        EXPECT_EQ(D.DajStrg(0), odrzuc ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(D.DajStrg(1), odrzuc ? QStringLiteral("188") : QStringLiteral("376"));
        EXPECT_EQ(D.DajStrg(21), odrzuc ? QString() : QStringLiteral("1"));
        EXPECT_EQ(D.DajStrg(22), odrzuc ? QString() : QStringLiteral("5.000"));
        EXPECT_EQ(D.DajStrg(23), odrzuc ? QString() : QStringLiteral("188"));
        ASSERT_EQ(bledy.aTabErr.size(), 1u);
        EXPECT_EQ(bledy.aTabErr[0].Bledy & bp_Typ, bp_Typ);
    }
}

TEST(StopaPit8a, TheHighestRateAndTheTextOfEveryRateMet)
{
    struct Tkrok {
        double stopa;
        double wynik;
        bool rozne;
        const char* tekst;
    };
    const Tkrok kroki[] = {{19, 19, false, "  19%"}, {20, 20, true, "  19%  20%"}, {19, 20, true, "  19%  20%"}};
    TstopaPit8a s;
    for (const Tkrok& k : kroki) {
        s.dolacz(k.stopa);
        EXPECT_EQ(s.stopa, k.wynik);
        EXPECT_EQ(s.rozne, k.rozne);
        EXPECT_EQ(s.swart, QString::fromLatin1(k.tekst));
    }
}

TEST_F(ZbiorPit, Pit8aCollectsFlatRatesAndNamesTheGroupsWithDifferentRates)
{
    Placa(1, Marzec, 1000, tp_Zdywidenda, true, 19);
    Placa(2, Marzec, 1000, tp_Zdywidenda, true, 20);

    Kadry(1);
    Kadry(2);
    TzbiorPit z(TrodzajZbioruPit::Ryczalt, true, FirmaTestu().Parametry());
    z.Wczytaj(place, kadry);
    TmiesiacPit M;
    ASSERT_TRUE(z.Zbierz({}, nullptr, true, M));
    EXPECT_TRUE(M.niePusty());
    EXPECT_EQ(z.RozneStopy(), NazwaPodgrupyPit(pp_Dywidenda) + QStringLiteral("|Stopy:  19%  20%||"));
    TdanePit D(FirmaTestu().Wartosci());
    WypelnijPit8aMies(D, M, FirmaTestu().Parametry(), false, 2026, 3, 0, 0);
    // 19 % and 20 % of 1 000,00: 390 in the dividends row, 390,00 in the totals.
    EXPECT_EQ(D.DajStrg(17), QStringLiteral("390"));
    EXPECT_EQ(D.DajStrg(36), QStringLiteral("390,00"));
    EXPECT_EQ(D.DajStrg(38), QStringLiteral("390,00"));
    EXPECT_EQ(D.DajStrg(40), QStringLiteral("390,00"));
    // Paid on time (flat rate, no special period): 390 x 0,3 % = 1,17 -> 1.
    WypelnijPit8aMies(D, M, FirmaTestu().Parametry(), true, 2026, 3, 0, 0);
    EXPECT_EQ(D.DajStrg(37), QStringLiteral("1"));
    EXPECT_EQ(D.DajStrg(40), QStringLiteral("389,00"));
}

TEST_F(ZbiorPit, APersonMissingFromHrIsReportedOnceOverTwelvePasses)
{
    Placa(7, QStringLiteral("L2026_01_Place"));
    Placa(7, QStringLiteral("L2026_02_Place"));
    TzbiorPit z(TrodzajZbioruPit::Zaliczki, false, FirmaTestu().Parametry());
    z.Wczytaj(place, kadry);
    TspisErrPit bledy;
    bledy.inicjuj(true);
    int osoby = 0;
    for (int m = 1; m <= 12; ++m) {
        TmiesiacPit M;
        const QString lista = QStringLiteral("L2026_%1_Place").arg(m, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(z.Zbierz([&](const QString& l) { return l == lista; }, &bledy, false, M));
        osoby += M.osoby[pp_Wynagrodz];
    }
    EXPECT_EQ(osoby, 2) << "still counted in both months";
    ASSERT_EQ(bledy.aTabErr.size(), 1u);
    EXPECT_EQ(bledy.aTabErr[0].Bledy, bp_BrakKadr);
}

TEST_F(ZbiorPit, AnnualFormsWithoutPaymentsKeepTheFixedBoxesAndTheirZeros)
{
    FirmaTestu().Wartosci().F_NIP = QStringLiteral("123-456-32-18");
    const std::array<TmiesiacPit, 12> puste{};
    TopcjeRocznePit O;
    TdanePit D(FirmaTestu().Wartosci());
    WypelnijPit4r(D, puste, FirmaTestu().Parametry(), O, 2026, 0, 0);
    TdanePit E(FirmaTestu().Wartosci());
    WypelnijPit8ar(E, puste, FirmaTestu().Parametry(), O, 2026, 0, 0);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(10, m)), QStringLiteral("0"));
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(12, m)), QStringLiteral("0"));
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(14, m)), QStringLiteral("0"));
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(0, m)), QString());
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(5, m)), QString());
        for (int w : {36, 38, 40})
            EXPECT_EQ(E.DajStrg(RubrykaPit8ar(w, m)), QStringLiteral("0"));
        EXPECT_EQ(E.DajStrg(RubrykaPit8ar(37, m)), QString());
    }
    for (TdanePit* d : {&D, &E}) {
        EXPECT_FALSE(d->DajStrg(1).isEmpty()) << "the NIP";
        EXPECT_EQ(d->NrKwadr(6, 2), 1);
        EXPECT_EQ(d->NrKwadr(7, 2), 0);
    }
    EXPECT_EQ(D.NrKwadr(158, 2), 2);
    EXPECT_EQ(E.NrKwadr(466, 2), 2);
    EXPECT_EQ(D.DajStrg(184), QStringLiteral(" "));
    EXPECT_EQ(E.DajStrg(514), QStringLiteral(" "));
}

TEST_F(ZbiorPit, OtherSourcesGoToRowFourAndOutOfTheCountWhenAsked)
{
    Placa(1, Marzec);
    Placa(2, Marzec, 5000, tp_Zdywidenda);
    Kadry(1);
    Kadry(2);
    std::array<TmiesiacPit, 12> M{};
    M[2] = Zbierz(TrodzajZbioruPit::Zaliczki, false);
    for (const bool inne : {false, true}) {
        SCOPED_TRACE(inne);
        TopcjeRocznePit O;
        O.terminowe = false;
        O.inneDoInne = inne;
        TdanePit D(FirmaTestu().Wartosci());
        WypelnijPit4r(D, M, FirmaTestu().Parametry(), O, 2026, 0, 0);
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(0, 3)), inne ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(1, 3)), inne ? QStringLiteral("188") : QStringLiteral("376"));
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(4, 3)), inne ? QStringLiteral("188") : QString());
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(3, 3)), QString());
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(5, 3)), QStringLiteral("376"));
        EXPECT_EQ(D.DajStrg(RubrykaPit4r(14, 3)), QStringLiteral("376,00"));
    }
}

TEST_F(ZbiorPit, TheAnnualRecomputeFollowsEveryMonthAndSetsTheReductionSquare)
{
    Placa(1, Marzec);
    Kadry(1);
    std::array<TmiesiacPit, 12> M{};
    M[2] = Zbierz(TrodzajZbioruPit::Zaliczki, false);
    TopcjeRocznePit O;
    TdanePit D(FirmaTestu().Wartosci());
    const TparametryPlac& P = FirmaTestu().Parametry();
    WypelnijPit4r(D, M, P, O, 2026, 0, 0);
    // A reduction of 10,25 in March: row 14 of March only, and square 158 to "reduced".
    D.Kwotowo(RubrykaPit4r(13, 3), 10.25);
    PrzeliczPit4r(D, ZnacznikPit4r(RubrykaPit4r(13, 3)), P);
    EXPECT_EQ(D.DajStrg(RubrykaPit4r(14, 3)), QStringLiteral("176,75")); // 188 - 1 - 10,25
    EXPECT_EQ(D.DajStrg(RubrykaPit4r(14, 4)), QStringLiteral("0"));
    EXPECT_EQ(D.NrKwadr(158, 2), 1);
    D.Kwotowo(RubrykaPit4r(13, 3), 0);
    PrzeliczPit4r(D, zmD, P);
    EXPECT_EQ(D.DajStrg(RubrykaPit4r(14, 3)), QStringLiteral("187,00"));
    EXPECT_EQ(D.NrKwadr(158, 2), 2);
    // PIT-8AR: row 39 decides square 466.
    TdanePit E(FirmaTestu().Wartosci());
    WypelnijPit8ar(E, {}, P, O, 2026, 0, 0);
    E.Kwotowo(RubrykaPit8ar(17, 5), 100);
    E.Kwotowo(RubrykaPit8ar(39, 5), 20);
    PrzeliczPit8ar(E, zmA | zmC, P);
    EXPECT_EQ(E.DajStrg(RubrykaPit8ar(36, 5)), QStringLiteral("100,00"));
    EXPECT_EQ(E.DajStrg(RubrykaPit8ar(37, 5)), QString()); // 0,30 rounds to 0
    EXPECT_EQ(E.DajStrg(RubrykaPit8ar(40, 5)), QStringLiteral("80,00"));
    EXPECT_EQ(E.NrKwadr(466, 2), 1);
}

TEST_F(ZbiorPit, TenThousandPaymentsAreReadOnceAndSummedTwelveTimesInMemory)
{
    // One computed payment copied to 10 000: 834 persons, a list for every month.
    Placa(1, Marzec);
    const TrekordPlac wzor = place.aWyplaty().front();
    place.Czysc();
    for (int i = 0; i < 10000; ++i) {
        TrekordPlac R = wzor;
        R.Godnosc.IDosoby = 1 + i / 12;
        R.NazwaListy = QStringLiteral("L2026_%1_Place").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
        place.Dopisz(R);
        if (i % 12 == 0)
            Kadry(R.Godnosc.IDosoby);
    }
    TListyOkresu listy;
    QStringList nazwy;
    for (int m = 1; m <= 12; ++m)
        nazwy << QStringLiteral("L2026_%1_Place").arg(m, 2, 10, QLatin1Char('0'));
    listy.Inicjuj(nazwy);
    listy.IniOkres(2026, 1, 2026, 12);
    QElapsedTimer t;
    t.start();
    TzbiorPit z(TrodzajZbioruPit::Zaliczki, false, FirmaTestu().Parametry());
    z.Wczytaj(place, kadry);
    const qint64 odczyt = t.elapsed();
    TspisErrPit bledy;
    bledy.inicjuj(true);
    int osoby = 0;
    double podatek = 0;
    for (int m = 1; m <= 12; ++m) {
        TmiesiacPit M;
        ASSERT_TRUE(z.Zbierz([&](const QString& l) { return listy.Przypisana(l, 2026, m); }, &bledy, false, M));
        osoby += M.osoby[pp_Wynagrodz];
        podatek += M.grupy[pp_SumaGrup].PitDoUrzedu();
    }
    const qint64 ms = t.elapsed();
    EXPECT_EQ(osoby, 10000);
    EXPECT_DOUBLE_EQ(podatek, 10000 * wzor.DoUrzedu);
    RecordProperty("ms", static_cast<int>(ms));
    std::cout << "10 000 payments: classed in " << odczyt << " ms, with the twelve months " << ms << " ms\n";
}
