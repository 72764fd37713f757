#include "domain/HarmonogramCP.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

TDataSeryjna D(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

TcpDnia Dzien(TpwDnia pw, int hh, int mm)
{
    TcpDnia d;
    d.PWdnia = pw;
    d.PlanHH = static_cast<std::uint8_t>(hh);
    d.PlanMM = static_cast<std::uint8_t>(mm);
    return d;
}

} // namespace

TEST(HarmonogramCPTest, KodyDnia)
{
    EXPECT_EQ(Dzien(pw_Roboczy, 8, 0).KodujPlanDnia(), "180");
    EXPECT_EQ(Dzien(pw_Roboczy, 7, 35).KodujPlanDnia(), "17S");
    EXPECT_EQ(Dzien(pw_Niedziela, 0, 0).KodujPlanDnia(), "700");
    EXPECT_EQ(TcpDnia{}.KodujPlanDnia(), "000");
    EXPECT_EQ(Dzien(pw_SwiePraca, 24, 59).KodujPlanDnia(), ":Hk"); // the highest codes
    EXPECT_EQ(Dzien(pw_Roboczy, 200, 99).KodujPlanDnia(), "1Hk");  // out of range: clamped

    struct Przypadek {
        QString kod;
        TpwDnia pw;
        int hh, mm;
    };
    const Przypadek przypadki[] = {
        {"1Hz", pw_Roboczy, 24, 59},  // "z" is above "k"
        {"/00", pw_pusty, 0, 0},      // below "0"
        {"~~~", pw_SwiePraca, 24, 59},
        {"9", pw_Swieto, 0, 0},       // short code: blanks
        {"", pw_pusty, 0, 0},
        {"5 ;", pw_WolnPraca, 0, 11},
        {QStringLiteral("8\u0104a"), pw_NiedPraca, 24, 49}, // a non-ASCII character
    };
    for (const Przypadek& p : przypadki) {
        TcpDnia d;
        d.PracaHH = 5;
        d.DekodPlanDnia(p.kod);
        EXPECT_EQ(d.PWdnia, p.pw) << p.kod.toStdString();
        EXPECT_EQ(d.PlanHH, p.hh) << p.kod.toStdString();
        EXPECT_EQ(d.PlanMM, p.mm) << p.kod.toStdString();
        EXPECT_EQ(d.PracaHH, 0);
    }
}

TEST(HarmonogramCPTest, TekstyMiesiecyWObieStrony)
{
    TharmonCP h;
    UtworzHarmonWzorcowy(2024, 2, h);
    h.DaneKalen(3, 9) = Dzien(pw_WolnPraca, 6, 15);
    h.DaneKalen(3, 10) = Dzien(pw_NiedPraca, 12, 0);
    h.DaneKalen(3, 11) = Dzien(pw_RoboWolny, 0, 0);
    h.DaneKalen(3, 12).PracaHH = 9; // worked time is not stored
    h.DaneKalen(3, 12).PracaMM = 30;

    const TCProkuS12 teksty = h.KodujDaneKalen(false);
    for (const QString& t : teksty)
        EXPECT_EQ(t.size(), DlugoscTekstuMiesiaca);
    // January 2024: Monday 1st a holiday, 6th a Saturday holiday that gives
    // Friday 5th off, 7th a Sunday.
    EXPECT_EQ(teksty[0].left(24), "900" "17S" "17S" "17S" "300" "900" "700" "17S");
    EXPECT_EQ(teksty[1].right(6), "000000"); // 30 and 31 February
    EXPECT_EQ(teksty[1].mid(28 * 3, 3), "17S"); // 29 February 2024, a Thursday
    EXPECT_EQ(teksty[2].mid(8 * 3, 9), "56?" "8<0" "200");

    TharmonCP h2;
    h2.DekodDaneKalen(teksty, false);
    EXPECT_TRUE(h2.DaneTeSame(h));
    EXPECT_EQ(h2.KodujDaneKalen(false), teksty);
    EXPECT_EQ(h2.DaneKalen(3, 12).PracaHH, 0);
    EXPECT_EQ(h2.DaneKalen(3, 12).PlanCzas(), 455);

    // The older layout: five characters a day, the code followed by "00".
    const TCProkuS12 stare = h.KodujDaneKalen(true);
    EXPECT_EQ(stare[0].size(), 155);
    EXPECT_EQ(stare[0].left(10), "90000" "17S00");
    TharmonCP h3;
    h3.DekodDaneKalen(stare, true);
    EXPECT_TRUE(h3.DaneTeSame(h));

    // A text too short fills the days it has; the rest stay empty.
    TCProkuS12 krotkie;
    krotkie[4] = teksty[2].left(60);
    TharmonCP h4;
    UtworzHarmonWzorcowy(2024, 0, h4);
    h4.DekodDaneKalen(krotkie, false);
    EXPECT_EQ(h4.DaneKalen(5, 9).PWdnia, pw_WolnPraca);
    EXPECT_EQ(h4.DaneKalen(5, 20).PWdnia, h.DaneKalen(3, 20).PWdnia);
    for (int d = 21; d <= 31; ++d)
        EXPECT_EQ(h4.DaneKalen(5, d).PWdnia, pw_pusty) << d;
    EXPECT_EQ(h4.DaneKalen(1, 2).PWdnia, pw_pusty); // an empty month text
}

TEST(HarmonogramCPTest, LiczeniePracy)
{
    TharmonCP h;
    UtworzHarmonWzorcowy(2024, 0, h);
    EXPECT_EQ(h.DniPracy(PracaKazda, 3, 0), 21); // March only
    EXPECT_EQ(h.Tpracy, 21 * 480);
    EXPECT_EQ(h.DniPracy(PracaKazda, 3, 4), 42);
    EXPECT_EQ(h.DniPracy(PracaKazda, 5, 4), 0);
    EXPECT_EQ(h.Dpracy, 0);
    EXPECT_EQ(h.Tpracy, 0);
    // Months outside 1..12 hold nothing. The template has 251 days: the Saturday
    // holiday of 6 January gives Friday 5 January off.
    EXPECT_EQ(h.DniPracy(PracaKazda, 0, 13), 251);

    h.DaneKalen(6, 1) = Dzien(pw_WolnPraca, 5, 0);  // Saturday
    h.DaneKalen(6, 2) = Dzien(pw_NiedPraca, 3, 20); // Sunday
    h.DaneKalen(2, 30) = Dzien(pw_NiedPraca, 3, 0); // no such day: never counted
    EXPECT_EQ(h.DniPracy(PracaNiedzSwieto, 1, 12), 1);
    EXPECT_EQ(h.TimPracy(PracaNiedzSwieto, 1, 12), 200);
    EXPECT_EQ(h.DniPracy(PracaDzienWolny, 6, 0), 1);
    EXPECT_EQ(h.DniPracy(PracaKazda, 6, 0), 22);
    EXPECT_EQ(h.DniPracy(7, 6, 0), 0);
    int czas = -1;
    EXPECT_FALSE(h.PracaTak(PracaKazda, 2, 30, czas));
    EXPECT_EQ(czas, 0);
    EXPECT_TRUE(h.PracaTak(PracaKazda, 6, 2, czas));
    EXPECT_EQ(czas, 200);
    // 20 working days of 8 h, a Saturday of 5 h, a Sunday of 3 h 20 min: 168 h 20 min.
    EXPECT_EQ(h.sTimPracy(PracaKazda, 6, 0, false, false), "168:20");
    EXPECT_EQ(h.sTimPracy(PracaNiedzSwieto, 1, 1, false, false), "");
    EXPECT_EQ(h.sTimPracy(PracaNiedzSwieto, 1, 1, true, true), "0:00");

    // Whole hours: 30 minutes or more round up.
    TharmonCP g;
    g.RokKalend = 2024;
    g.DaneKalen(1, 2) = Dzien(pw_Roboczy, 7, 29);
    EXPECT_EQ(g.GodPracy(PracaKazda, 1, 0), 7);
    g.DaneKalen(1, 2) = Dzien(pw_Roboczy, 7, 30);
    EXPECT_EQ(g.GodPracy(PracaKazda, 1, 0), 8);
}

TEST(HarmonogramCPTest, ZerujBezrobocie)
{
    TharmonCP h;
    UtworzHarmonWzorcowy(2024, 0, h);
    const TharmonCP wzor = h;
    h.ZerujBezrobocie(D(2020, 1, 1), 0); // employed the whole year
    EXPECT_TRUE(h.DaneTeSame(wzor));

    h.ZerujBezrobocie(D(2024, 3, 15), 0);
    EXPECT_EQ(h.DaneKalen(1, 2).PWdnia, pw_pusty);
    EXPECT_EQ(h.DaneKalen(3, 14).PWdnia, pw_pusty);
    EXPECT_EQ(h.DaneKalen(3, 14).PlanCzas(), 0);
    EXPECT_EQ(h.DaneKalen(3, 15).PWdnia, pw_Roboczy);
    EXPECT_TRUE(h.DaneKalen(12, 31).TenSam(wzor.DaneKalen(12, 31)));
    EXPECT_EQ(h.DniPracy(PracaKazda, 1, 12), 251 - 21 - 21 - 10); // March: 15th..31st has 11 working days

    h = wzor;
    h.ZerujBezrobocie(D(2023, 6, 1), D(2024, 1, 31));
    EXPECT_EQ(h.DniPracy(PracaKazda, 1, 12), 21);
}

TEST(HarmonogramCPTest, NaglowekPorownywanyDokladnie)
{
    TharmonCP a, b;
    UtworzHarmonWzorcowy(2024, 0, a);
    UtworzHarmonWzorcowy(2024, 0, b);
    EXPECT_TRUE(a.NaglTenSam(b));
    b.IDkalend = 5; // not part of the header
    b.GodnKalen.IDosoby = 3;
    EXPECT_TRUE(a.NaglTenSam(b));
    b.TytKalend = a.TytKalend.toUpper();
    EXPECT_FALSE(a.NaglTenSam(b));
    b = a;
    b.ZmianyKal = true;
    EXPECT_FALSE(a.NaglTenSam(b));
    b = a;
    b.DaneKalen(7, 4).PlanMM = 1;
    EXPECT_TRUE(a.NaglTenSam(b));
    EXPECT_FALSE(a.DaneTeSame(b));
}

TEST(HarmonogramCPTest, WzorceHarmonogramow)
{
    TharmonCP h;
    h.IDkalend = 9;
    UtworzHarmonWzorcowy(2027, 0, h);
    EXPECT_TRUE(h.Wykonano);
    EXPECT_EQ(h.IDkalend, 0);
    EXPECT_EQ(h.RokKalend, 2027);
    EXPECT_EQ(h.WersjaKal, 1);
    EXPECT_EQ(h.TytKalend, "  Wzorzec(1) dla całego etatu (5 dni po 8 h)");
    EXPECT_EQ(h.DniPracy(PracaKazda, 1, 0), 19);
    // 2027: 261 weekdays, 8 of them holidays, and 1 May and 25 December fall on a
    // Saturday and each give a weekday off: 251 working days.
    EXPECT_EQ(DniRoboczeOkresu(2027, 1, 12), 251);
    EXPECT_EQ(h.TimPracy(PracaKazda, 1, 12), 251 * 480);
    EXPECT_EQ(h.DaneKalen(3, 29).PWdnia, pw_Swieto); // Easter Monday 2027

    UtworzHarmonWzorcowy(2024, 2, h);
    EXPECT_EQ(h.TytKalend, "  Wzorzec(7) służba zdrowia (5 dni po 7 h 35 m)");
    EXPECT_EQ(h.DaneKalen(1, 2).KodujPlanDnia(), "17S");
    UtworzHarmonWzorcowy(2024, 1, h);
    EXPECT_EQ(h.DaneKalen(1, 2).PlanCzas(), 240);
    UtworzHarmonWzorcowy(2024, 3, h);
    EXPECT_FALSE(h.Wykonano);

    TcpRoku r;
    DaneKalenWzorcowe(2025, r);
    EXPECT_EQ(r(12, 24).PWdnia, pw_Swieto);
    EXPECT_EQ(r(12, 23).KodujPlanDnia(), "180");
}

// A holiday on a Saturday gives the nearest working day of its month off, so
// every month of a template plans exactly its working days.
TEST(HarmonogramCPTest, SwietoWSoboteOddajeDzienRoboczy)
{
    for (int rok : {2026, 2027}) {
        TharmonCP h;
        UtworzHarmonWzorcowy(rok, 0, h);
        int razem = 0;
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(QStringLiteral("%1-%2").arg(rok).arg(m).toStdString());
            const int dni = DniRoboczeMiesiaca(rok, m);
            EXPECT_EQ(h.DniPracy(PracaKazda, m, 0), dni);
            EXPECT_EQ(h.TimPracy(PracaKazda, m, 0), dni * 480);
            razem += dni;
        }
        EXPECT_EQ(h.TimPracy(PracaKazda, 1, 12), razem * 480) << rok;
    }

    // 15.08.2026 (Friday 14th), 26.12.2026 (24th and 25th are holidays: Monday
    // 28th is nearer than Wednesday 23rd), 1.05.2027 (3rd is a holiday: Tuesday
    // 4th), 25.12.2027 (Friday 24th a holiday: Thursday 23rd and Monday 27th
    // tie, the earlier wins).
    struct { int rok, msc, dzien; } wolne[] = {{2026, 8, 14}, {2026, 12, 28}, {2027, 5, 4}, {2027, 12, 23}};
    for (const auto& w : wolne) {
        TharmonCP h;
        UtworzHarmonWzorcowy(w.rok, 2, h);
        const TcpDnia& d = h.DaneKalen(w.msc, w.dzien);
        EXPECT_EQ(d.PWdnia, pw_RoboSwiet) << w.rok << "-" << w.msc << "-" << w.dzien;
        EXPECT_EQ(d.PlanCzas(), 0);
        EXPECT_EQ(d.KodujPlanDnia(), "300");
        int inne = 0;
        for (int x = 1; x <= 31; ++x)
            inne += h.DaneKalen(w.msc, x).PWdnia == pw_RoboSwiet ? 1 : 0;
        EXPECT_EQ(inne, 1);
    }

    TharmonCP h;
    UtworzHarmonWzorcowy(2026, 0, h);
    EXPECT_EQ(h.GodPracy(PracaKazda, 8, 0), 160);
    EXPECT_EQ(h.GodPracy(PracaKazda, 12, 0), 160);
    EXPECT_EQ(h.GodPracy(PracaKazda, 1, 12), 2008);
    EXPECT_EQ(h.DaneKalen(8, 15).PWdnia, pw_Swieto); // the holiday itself stays
    EXPECT_EQ(h.DaneKalen(12, 23).PWdnia, pw_Roboczy);
}

// The templates' months worked by hand: 2026 and 2027 each plan 251 days,
// 2 008 h of full time; every month plans exactly its nominal days.
TEST(HarmonogramCPTest, MiesiaceWzorcowWymiarCzasuRecznie)
{
    struct {
        int rok, msc, dni, godziny;
    } miesiace[] = {
        {2026, 8, 20, 160},  // 15 Aug a Saturday: Friday 14th off
        {2026, 12, 20, 160}, // 26 Dec a Saturday: Monday 28th off
        {2027, 5, 18, 144},  // 1 May a Saturday, 3 May a holiday: Tuesday 4th off
        {2027, 12, 21, 168}, // 25 Dec a Saturday: 23rd and 27th tie, the 23rd off
    };
    for (const auto& m : miesiace) {
        TharmonCP h;
        UtworzHarmonWzorcowy(m.rok, 0, h);
        EXPECT_EQ(h.DniPracy(PracaKazda, m.msc, 0), m.dni) << m.rok << "-" << m.msc;
        EXPECT_EQ(h.GodPracy(PracaKazda, m.msc, 0), m.godziny) << m.rok << "-" << m.msc;
        EXPECT_EQ(h.DniPracy(PracaKazda, m.msc, 0), DniRoboczeMiesiaca(m.rok, m.msc));
        EXPECT_EQ(h.GodPracy(PracaKazda, 1, 12), 2008) << m.rok;
    }
    TharmonCP h;
    UtworzHarmonWzorcowy(2027, 0, h);
    EXPECT_EQ(h.DaneKalen(5, 4).PWdnia, pw_RoboSwiet);
    EXPECT_EQ(h.DaneKalen(12, 23).PWdnia, pw_RoboSwiet);
    EXPECT_EQ(h.DaneKalen(12, 27).PWdnia, pw_Roboczy);
    // Half time: 20 days of 4 h.
    UtworzHarmonWzorcowy(2026, 1, h);
    EXPECT_EQ(h.GodPracy(PracaKazda, 8, 0), 80);
    EXPECT_EQ(h.DaneKalen(8, 14).PlanCzas(), 0);
}
