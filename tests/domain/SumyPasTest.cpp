/*
 * Tests the per-kind period totals and their summary. Each case fills a TsumyPas through
 * dopiszDane with periods built by the helpers below, against a year calendar of 8-hour days. It
 * then calls one summing or balancing method and checks its counters, minute totals or text forms.
 * SumaMiesOk and SumaRokuOk recompute the day and month marks on each call, so one object is
 * summed several times with different kind sets. The last cases check TpodsumPas, which reads
 * notes from a TstosNotPas and a TharmonCP and can be added up over several persons.
 */
#include "domain/RekordKadr.h"
#include "domain/SumyPas.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// Builds the serial date used by the domain from a calendar year, month and day by way of QDate.
TDataSeryjna DSumyPas(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

// Builds one period, first and last day inclusive, with typed hours, minutes and code text; all
// three default to zero or empty, so a period without them carries no typed time.
TdanePas Okres(TDataSeryjna od, TDataSeryjna doD, int godz = 0, int min = 0, const QString& znaki = {})
{
    TdanePas p;
    p.OdData = od;
    p.DataDo = doD;
    p.Godzin = godz;
    p.Minut = min;
    p.Znaki = znaki;
    return p;
}

TnotaPas NotaSumyPas(TrodzajPas r, TDataSeryjna od, TDataSeryjna doD, int godz = 0)
{
    TnotaPas n;
    n.Inicjuj(r);
    n.Dpas = Okres(od, doD, godz);
    return n;
}

// The calendar gets 8 for each day of the year; the test comments read it as 8 h, i.e. a plan of
// 480 minutes on a working day.
TcpRoku Kalendarz(int rok)
{
    TcpRoku k;
    WypelnijDniRoku(rok, 8, k, 0);
    return k;
}

} // namespace

TEST(SumyPasTest, MinutyDniaZastepujaIObcinaDoPlanu)
{
    const TcpRoku k = Kalendarz(2024);
    TsumyPas s;
    // 13 March 2024 is a Wednesday of 8 h.
    s.dopiszDane(pa_GodzNadliczb50, Okres(DSumyPas(2024, 3, 13), DSumyPas(2024, 3, 13), 10));
    s.dopiszDane(pa_Delegacja, Okres(DSumyPas(2024, 3, 13), DSumyPas(2024, 3, 13), 10));
    int bledy = 0;
    // Overtime of 10 h is 600 minutes; it is kept whole because it stays below the 960 minutes
    // left of the day above the plan.
    ASSERT_TRUE(s.SumaMiesOk(TzbiorPas{pa_GodzNadliczb50}, 2024, 3, k, bledy));
    EXPECT_EQ(s.DayCzas(13), 600); // overtime may go up to 1440 - 480
    EXPECT_EQ(s.Fczas, 600);
    ASSERT_TRUE(s.SumaMiesOk(TzbiorPas{pa_Delegacja}, 2024, 3, k, bledy));
    // The same 10 h typed for a trip give the day's plan, 480, instead of 600.
    EXPECT_EQ(s.DayCzas(13), 480); // a trip takes the plan
    // Both kinds on one day: the later kind's minutes, not the sum.
    ASSERT_TRUE(s.SumaMiesOk(TzbiorPas{pa_GodzNadliczb50, pa_Delegacja}, 2024, 3, k, bledy));
    EXPECT_EQ(s.Fczas, 480);
    // One day is marked, so it counts once among working days and once among calendar days.
    EXPECT_EQ(s.FilDni, 1);
    EXPECT_EQ(s.FilKal, 1);

    // Flag 2 takes the plan; typed time of a within-plan kind is cut to the plan.
    TsumyPas h;
    // The same period object is reused for three days: only its dates change, so the 15th and 18th
    // both carry the 9 typed hours.
    TdanePas nocna = Okres(DSumyPas(2024, 3, 14), DSumyPas(2024, 3, 14), 2);
    h.dopiszDane(pa_PracaNocna, nocna);
    nocna.OdData = nocna.DataDo = DSumyPas(2024, 3, 15);
    nocna.Godzin = 9;
    h.dopiszDane(pa_PracaNocna, nocna);
    nocna.OdData = nocna.DataDo = DSumyPas(2024, 3, 18);
    nocna.FlagaCzasHarmon(1);
    h.dopiszDane(pa_PracaNocna, nocna);
    h.SumaMiesOk(TzbiorPas{pa_PracaNocna}, 2024, 3, k, bledy);
    EXPECT_EQ(h.DayCzas(14), 120);
    // 9 h is 540 minutes, cut down to the 480-minute plan of 15 March.
    EXPECT_EQ(h.DayCzas(15), 480);
    EXPECT_EQ(h.DayCzas(18), 480);

    // A reversed period counts as an error and adds nothing.
    TsumyPas b;
    // The first day (10 March) comes after the last (5 March).
    b.dopiszDane(pa_Delegacja, Okres(DSumyPas(2024, 3, 10), DSumyPas(2024, 3, 5)));
    bledy = 0;
    EXPECT_FALSE(b.SumaMiesOk(TzbiorPas{pa_Delegacja}, 2024, 3, k, bledy));
    EXPECT_EQ(bledy, 1);
    EXPECT_EQ(b.Fczas, 0);

    // A day outside employment is never marked.
    TcpRoku poza = k;
    // Clearing 13 March in a copy of the calendar takes that day out of employment; s is summed
    // again with the same data, so its earlier mark on the 13th must be dropped.
    poza(3, 13).Czysc();
    s.SumaMiesOk(TzbiorPas{pa_Delegacja}, 2024, 3, poza, bledy);
    EXPECT_FALSE(s.DayMark(13));
    EXPECT_EQ(s.FilKal, 0);
}

TEST(SumyPasTest, SumaZakresuIMinutyTekstem)
{
    const TcpRoku k = Kalendarz(2024);
    TsumyPas s;
    // 28 February .. 4 March: Wed, Thu of February and Fri 1, Mon 4 of March with time.
    s.dopiszDane(pa_UrBezplatny11, Okres(DSumyPas(2024, 2, 28), DSumyPas(2024, 3, 4)));
    int bledy = 0;
    // Sums months 1 to 3; January has no period, so its month mark stays off.
    ASSERT_TRUE(s.SumaRokuOk(TzbiorPas{pa_UrBezplatny11}, 2024, 1, 3, k, bledy));
    EXPECT_FALSE(s.MscMark(1));
    EXPECT_EQ(s.ileKal(2), 2);
    EXPECT_EQ(s.ileDni(2), 2);
    EXPECT_EQ(s.ileKal(3), 4);
    // March has 4 calendar days but only Friday 1 and Monday 4 have planned time.
    EXPECT_EQ(s.ileDni(3), 2);
    // Index -1 reads the total over the summed range: 2 + 2 working days of 480 minutes and 2 + 4
    // calendar days.
    EXPECT_EQ(s.IleTim(-1), 4 * 480);
    EXPECT_EQ(s.ileDni(-1), 4);
    EXPECT_EQ(s.ileKal(-1), 6);

    s.Fczas = 480;
    EXPECT_EQ(s.StrTim(-1), "8");
    s.Fczas = 485;
    // Whole hours print alone; the leftover minutes follow a colon without a leading zero, so 485
    // minutes gives "8:5"; zero time prints as an empty text.
    EXPECT_EQ(s.StrTim(-1), "8:5");
    s.Fczas = 0;
    EXPECT_EQ(s.StrTim(-1), "");
}

TEST(SumyPasTest, ScalanieTylkoOkresowZasilkowychINieskladkowych)
{
    TsumyPas s;
    s.dopiszDane(pa_DniNiezdChorobo, Okres(DSumyPas(2024, 3, 1), DSumyPas(2024, 3, 5)));
    s.dopiszDane(pa_DniNiezdChorobo, Okres(DSumyPas(2024, 3, 6), DSumyPas(2024, 3, 9)));
    s.dopiszDane(pa_UrWypoczynkowy, Okres(DSumyPas(2024, 3, 1), DSumyPas(2024, 3, 5)));
    s.dopiszDane(pa_UrWypoczynkowy, Okres(DSumyPas(2024, 3, 6), DSumyPas(2024, 3, 9)));
    // Sick periods 1..5 and 6..9 March touch, so they join into one ending on 9 March and the call
    // reports one join; the same two holiday periods are left as they are.
    EXPECT_EQ(s.ScalOkresy(pa_DniNiezdChorobo, false), 1);
    ASSERT_EQ(s.ilePoz(pa_DniNiezdChorobo), 1);
    EXPECT_EQ(s.aDane[pa_DniNiezdChorobo][0].DataDo, DSumyPas(2024, 3, 9));
    EXPECT_EQ(s.ScalOkresy(pa_UrWypoczynkowy, false), 0);
    EXPECT_EQ(s.ilePoz(pa_UrWypoczynkowy), 2);

    // A chain joins into its first period; different code texts stay apart when asked.
    TsumkaPas t{Okres(DSumyPas(2024, 4, 1), DSumyPas(2024, 4, 2), 0, 0, "a"), Okres(DSumyPas(2024, 4, 3), DSumyPas(2024, 4, 4), 0, 0, "A"),
                Okres(DSumyPas(2024, 4, 5), DSumyPas(2024, 4, 6), 0, 0, "b")};
    TsumkaPas t2 = t;
    // With true, "a" and "A" are joined, so the code texts are compared without case, while "b"
    // stays apart: one join and two periods left.
    EXPECT_EQ(TsumyPas::ScalOkresyEx(t, true), 1);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].DataDo, DSumyPas(2024, 4, 4));
    // With false the code text is not compared, so all three join into one period ending 6 April
    // and two joins are reported.
    EXPECT_EQ(TsumyPas::ScalOkresyEx(t2, false), 2);
    ASSERT_EQ(t2.size(), 1u);
    EXPECT_EQ(t2[0].DataDo, DSumyPas(2024, 4, 6));
}

TEST(SumyPasTest, BilansChorobowyDzieliNaLimicie)
{
    const TcpRoku k = Kalendarz(2024);
    TsumyPas s;
    s.dopiszDane(pa_DniNiezdChorobo, Okres(DSumyPas(2024, 3, 5), DSumyPas(2024, 3, 10)));
    int wyna = -9, zasi = -9, stop = -9;
    // With these arguments the six sick days 5..10 March split three and three, and the stored
    // period is cut in two at that point, on 7 and 8 March.
    s.BilansChorobowy(2024, 3, 33, k, 30, wyna, zasi, stop);
    EXPECT_EQ(wyna, 3);
    EXPECT_EQ(zasi, 3);
    EXPECT_EQ(stop, 0);
    ASSERT_EQ(s.ilePoz(pa_DniNiezdChorobo), 2);
    EXPECT_EQ(s.aDane[pa_DniNiezdChorobo][0].OdData, DSumyPas(2024, 3, 5));
    EXPECT_EQ(s.aDane[pa_DniNiezdChorobo][0].DataDo, DSumyPas(2024, 3, 7));
    EXPECT_EQ(s.aDane[pa_DniNiezdChorobo][1].OdData, DSumyPas(2024, 3, 8));
    EXPECT_EQ(s.aDane[pa_DniNiezdChorobo][1].DataDo, DSumyPas(2024, 3, 10));
}

TEST(SumyPasTest, DuzyBilansChorobLaczyMiesiace)
{
    const TcpRoku k = Kalendarz(2024);
    TrekordKadr osoba;
    struct Przypadek {
        TDataSeryjna urodzony;
        int wyna, zasi, stop;
        std::vector<std::pair<TDataSeryjna, TDataSeryjna>> okresy;
    };
    const std::vector<Przypadek> przypadki{
        {DSumyPas(1990, 5, 5), 33, 4, 1,
         {{DSumyPas(2024, 1, 10), DSumyPas(2024, 1, 31)}, {DSumyPas(2024, 2, 1), DSumyPas(2024, 2, 11)}, {DSumyPas(2024, 2, 12), DSumyPas(2024, 2, 15)}}},
        {DSumyPas(1970, 5, 5), 14, 23, 0,
         {{DSumyPas(2024, 1, 10), DSumyPas(2024, 1, 23)}, {DSumyPas(2024, 1, 24), DSumyPas(2024, 1, 31)}, {DSumyPas(2024, 2, 1), DSumyPas(2024, 2, 15)}}},
    };
    for (const Przypadek& p : przypadki) {
        osoba.Urodzony = p.urodzony;
        TsumyPas s;
        // 22 sick days in January and 15 in February, 37 in all.
        s.dopiszDane(pa_DniNiezdChorobo, Okres(DSumyPas(2024, 1, 10), DSumyPas(2024, 1, 31)));
        s.dopiszDane(pa_DniNiezdChorobo, Okres(DSumyPas(2024, 2, 1), DSumyPas(2024, 2, 15)));
        int wyna = 0, zasi = 0, stop = 0;
        // The limit depends on the birth date: for the 1990 birth it is 33, filled by 22 January
        // days and 11 February days, so the February period is cut after 11 February; for 1970 it
        // is 14, reached on 23 January, so the January period is cut instead.
        s.DuzyBilansChorob(2024, 2, osoba.MaxDniWynChor(2024), k, wyna, zasi, stop);
        EXPECT_EQ(wyna, p.wyna);
        EXPECT_EQ(zasi, p.zasi);
        EXPECT_EQ(stop, p.stop);
        ASSERT_EQ(s.ilePoz(pa_DniNiezdChorobo), static_cast<int>(p.okresy.size()));
        for (size_t i = 0; i < p.okresy.size(); ++i) {
            EXPECT_EQ(s.aDane[pa_DniNiezdChorobo][i].OdData, p.okresy[i].first) << i;
            EXPECT_EQ(s.aDane[pa_DniNiezdChorobo][i].DataDo, p.okresy[i].second) << i;
        }
    }
    TsumyPas pusta;
    int wyna = 5, zasi = 5, stop = 5;
    // Without periods the outputs are overwritten: both counts become 0 and the third output
    // becomes -1, whatever was passed in.
    pusta.DuzyBilansChorob(2024, 2, 33, k, wyna, zasi, stop);
    EXPECT_EQ(wyna, 0);
    EXPECT_EQ(zasi, 0);
    EXPECT_EQ(stop, -1);
}

TEST(SumyPasTest, UrlopUzytyIPozostaly)
{
    TsumyPas s;
    s.Fczas = 100 * 60;
    int ud = 0, ug = 0, wd = 0, wg = 0;
    QString su, sw;
    // 100 h used is 12 days of 8 h plus 4 h; 26 days are 208 h, so 108 h, i.e. 13 days and 4 h,
    // are left. A norm of 0 is read here as 8-hour days.
    s.Urlop(26, 0, ud, ug, su, wd, wg, sw, -1);
    EXPECT_EQ(su, "12+4H");
    EXPECT_EQ(sw, "13+4H");
    s.Fczas = 30 * 480;
    // 30 days used out of 26: what is left prints as "0", not as a negative count.
    s.Urlop(26, 480, ud, ug, su, wd, wg, sw, -1);
    EXPECT_EQ(sw, "0");

    // 9 days of holiday and 3 h of hourly holiday in March 2024.
    const TcpRoku k = Kalendarz(2024);
    TsumyPas u;
    // 4..14 March 2024 holds 9 working days, Monday 4 to Friday 8 and Monday 11 to Thursday 14.
    u.dopiszDane(pa_UrWypoczynkowy, Okres(DSumyPas(2024, 3, 4), DSumyPas(2024, 3, 14)));
    TdanePas godzinowy = Okres(DSumyPas(2024, 3, 15), DSumyPas(2024, 3, 15), 3);
    u.dopiszDane(pa_UrWypoczGodzin, godzinowy);
    // Used: 9 days and 3 h, i.e. 75 h; 20 days of 480 minutes are 160 h, leaving 85 h, i.e. 10
    // days and 5 h, and the returned value equals those 10 whole days.
    EXPECT_EQ(u.UrlopEx(2024, 1, 12, k, QString(), 20, 480, su, sw), 10);
    EXPECT_EQ(su, "9+3H");
    EXPECT_EQ(sw, "10+5H");
}

TEST(SumyPasTest, OpisNiezdolnosciLiczyDoLimitu)
{
    const TcpRoku k = Kalendarz(2024);
    TsumyPas s;
    s.dopiszDane(pa_DniNiezdChorobo, Okres(DSumyPas(2024, 1, 10), DSumyPas(2024, 1, 31)));
    s.dopiszDane(pa_DniNiezdChorobo, Okres(DSumyPas(2024, 2, 1), DSumyPas(2024, 2, 15)));
    s.dopiszDane(pa_DniNiezdWypadko, Okres(DSumyPas(2024, 2, 19), DSumyPas(2024, 2, 20)));
    int czas = 0, dni = 0, kal = 0, doLim = 0, ponad = 0;
    QString sCzas;
    // Summed for February with a limit of 33 days: 15 sick and 2 accident calendar days give 17.
    s.OpiszNiezdolnosci(2024, 2, 2, 33, true, true, k, czas, sCzas, dni, kal, doLim, ponad);
    EXPECT_EQ(kal, 17);
    EXPECT_EQ(dni, 13); // 11 working days of sickness, 2 of accident
    // 13 working days of 480 minutes are 6240 minutes, written as the hours "104".
    EXPECT_EQ(czas, 13 * 480);
    EXPECT_EQ(sCzas, "104");
    EXPECT_EQ(doLim, 0);
    // With the 22 January days, sickness reaches 37 days in the year; 37 - 33 leaves 4 above the
    // limit.
    EXPECT_EQ(ponad, 4); // 37 sick days in the year
}

TEST(SumyPasTest, PodsumowanieMarca)
{
    TharmonCP h;
    h.RokKalend = 2024;
    h.DaneKalen = Kalendarz(2024);
    TstosNotPas stos;
    stos.aNoty.push_back(NotaSumyPas(pa_UrWypoczynkowy, DSumyPas(2024, 3, 11), DSumyPas(2024, 3, 12)));
    stos.aNoty.push_back(NotaSumyPas(pa_GodzNadliczb50, DSumyPas(2024, 3, 13), DSumyPas(2024, 3, 13), 2));
    TpodsumPas p;
    p.Start(2024, 3, 3, TzbiorPas{pa_GodzNadliczb50, pa_GodzNadliczb100},
            TzbiorPas::Zakres(pa_Delegacja, pa_InnyOkresSwiad), stos, h, 480);

    // March 2024 has 21 working days; 21 x 480 = 10080 minutes of plan.
    EXPECT_EQ(p.PracaWgHarm().Czas, 10080);
    EXPECT_EQ(p.PracaWgHarm().Ndni, 21);
    const TdanePcp l0 = p.PlanPlusDod();
    // Plan plus the 2 h of overtime on 13 March: 10080 + 120 = 10200.
    EXPECT_EQ(l0.Czas, 10200);
    EXPECT_EQ(l0.Ndni, 21);
    const TdanePcp l1 = p.SumaNieobec();
    // The holiday on Monday 11 and Tuesday 12 March: 2 days of 480 minutes.
    EXPECT_EQ(l1.Czas, 960);
    EXPECT_EQ(l1.Ndni, 2);
    EXPECT_EQ(l1.Skal, "2");
    const TdanePcp l2 = p.PracaPodsum();
    // 10080 - 960 + 120 = 9240 minutes, i.e. 154 h; in 8-hour days that is 19 days and 2 h.
    EXPECT_EQ(l2.Czas, 9240);
    EXPECT_EQ(l2.Ndni, 19);
    EXPECT_EQ(l2.Sczas, "154");
    EXPECT_EQ(l2.Snor, "19+2H");
    EXPECT_EQ(l2.Skal, "");
    for (int nr : {3, 4}) {
        EXPECT_EQ(p.Wynik(nr).Czas, 0);
        EXPECT_EQ(p.Wynik(nr).Ndni, 0);
        EXPECT_EQ(p.Wynik(nr).Snor, "");
    }
    const TdanePcp urlop = p.SumRodz(pa_UrWypoczynkowy);
    EXPECT_EQ(urlop.Czas, 960);
    EXPECT_EQ(urlop.Snor, "2");
    EXPECT_EQ(urlop.Skal, "2");
    const TdanePcp nadg = p.Notka(pa_GodzNadliczb50, 0);
    EXPECT_EQ(nadg.Czas, 120);
    // The overtime note counts one day and has no calendar-day text.
    EXPECT_EQ(nadg.Sdni, "1");
    EXPECT_EQ(nadg.Skal, "");
    EXPECT_EQ(p.Notka(pa_GodzNadliczb50, 1).Czas, 0);

    // Totals over two persons.
    TpodsumPas g;
    // A global summary starts empty and collects the persons' results through Dosumuj; here the
    // same person is added twice, so every total doubles.
    g.StartGlob(false);
    g.Dosumuj(p);
    g.Dosumuj(p);
    bool jest = false;
    EXPECT_EQ(g.NotkaGlob(pa_UrWypoczynkowy, jest).Snor, "4");
    EXPECT_TRUE(jest);
    // No trip was ever added, so the presence flag comes back false.
    g.NotkaGlob(pa_Delegacja, jest);
    EXPECT_FALSE(jest);
    EXPECT_EQ(g.PracaPodsum().Czas, 2 * 9240);
}

TEST(SumyPasTest, NormaZeroCzytanaJako8Godzin)
{
    TdanePcp l;
    l.Czas = 9240;
    // A norm of 0 is read as 480 minutes: 9240 / 480 = 19.25, i.e. 19 days and 2 h.
    l.LiczXnor(0);
    EXPECT_EQ(l.Dnor, 19);
    EXPECT_EQ(l.Gnor, 2);
    EXPECT_DOUBLE_EQ(l.Fnor, 19.25);
    l.sInnePar(true, false);
    // With these flags the norm is printed as a fraction with a decimal comma.
    EXPECT_EQ(l.Snor, "19,25");
}
