// The HR record: working-time fraction, norms, insurance in a month, the
// provisional bank, the package, seniority and the leave entitlement.
#include "domain/RekordKadr.h"
#include "framework/core/Daty.h"

#include <gtest/gtest.h>

namespace {

// Takes the date day-first and passes it to KodujDate year, month, day.
TDataSeryjna DRekordKadr(int d, int m, int r) { return KodujDate(r, m, d); }

// Holds a seniority call's return code with its years, months and days, so a mismatch prints all
// four.
struct Staz {
    int kod, l, m, d;
    bool operator==(const Staz&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Staz& s)
{
    return o << "kod " << s.kod << ": " << s.l << "/" << s.m << "/" << s.d;
}
// Seniority in this firm up to doKiedy, read through the out-parameters.
Staz Firma(const TrekordKadr& r, TDataSeryjna doKiedy)
{
    Staz s{};
    s.kod = r.StazPracyWfirmie(doKiedy, s.l, s.m, s.d);
    return s;
}
// Overall seniority, which also adds the years, months and days recorded from other employers.
Staz Ogolny(const TrekordKadr& r, TDataSeryjna doKiedy)
{
    Staz s{};
    s.kod = r.StazPracyOgolny(doKiedy, s.l, s.m, s.d);
    return s;
}

TEST(RekordKadr, UlamekEtatuINormaDobowa)
{
    struct {
        const char* etat;
        double ulamek;
        const char* tekst;
    } etaty[] = {{"001001", 1, "1/1"},  {"001002", 0.5, "1/2"}, {"003004", 0.75, "3/4"},
                 {"001003", 0.3333, "1/3"}, {"", 0, "/"},       {"abcdef", 0, "/"}, {"004005", 0.8, "4/5"}};
    // The first three digits of Etat are the numerator and the last three the denominator: 003004
    // gives 0.75. 1/3 shows as 0.3333, and an empty or non-digit string gives 0 and "/".
    for (const auto& e : etaty) {
        TrekordKadr r;
        r.Etat = QString::fromLatin1(e.etat);
        EXPECT_DOUBLE_EQ(r.EtatUlamek(), e.ulamek) << e.etat;
        EXPECT_EQ(r.EtatUlamekStr(), QString::fromLatin1(e.tekst)) << e.etat;
    }
    struct {
        int g, m, wynik;
    } normy[] = {{8, 0, 480}, {7, 30, 450}, {24, 0, 1440}, {24, 10, 480}, {0, 0, 480}, {7, 60, 480}};
    // Hours and minutes become minutes per day: 7:30 gives 450 and 24:00 gives 1440. A norm above
    // a day, a zero norm or minutes of 60 fall back to 480.
    for (const auto& n : normy) {
        TrekordKadr r;
        r.NormaCPgodz = n.g;
        r.NormaCPminut = n.m;
        EXPECT_EQ(r.NormaDobowaMM(), n.wynik) << n.g << ":" << n.m;
    }
}

TEST(RekordKadr, ChorobaOpisyIBank)
{
    TrekordKadr r;
    // With no birth date the limit is 33. Born 1970, the limit is 14 in 2024 at age 54 but 33 in
    // 2008, and someone born 1974 turns exactly 50 in 2024 and keeps 33.
    EXPECT_EQ(r.MaxDniWynChor(2024), 33); // no date of birth
    r.Urodzony = DRekordKadr(1, 6, 1970);
    EXPECT_EQ(r.MaxDniWynChor(2024), 14);
    EXPECT_EQ(r.MaxDniWynChor(2008), 33);
    r.Urodzony = DRekordKadr(1, 1, 1974);
    EXPECT_EQ(r.MaxDniWynChor(2024), 33); // 50 is not above 50

    // A leading "X " marks outside employment and is stripped for documents, and "Pracow.
    // umysłowy" prints as "Pracownik".
    r.CharZatrud = QStringLiteral("X Umowa zlecenie");
    EXPECT_TRUE(r.CharZatrudObcy());
    EXPECT_EQ(r.CharZatrNaDok(), QStringLiteral("Umowa zlecenie"));
    r.CharZatrud = QStringLiteral("Pracow. umysłowy");
    EXPECT_EQ(r.CharZatrNaDok(), QStringLiteral("Pracownik"));
    r.CharZatrud = QStringLiteral("Uczeń");
    EXPECT_EQ(r.CharZatrNaDok(), QStringLiteral("Uczeń"));

    r.Konto = QStringLiteral("12 1020 3040 0000 1111 2222 3333");
    EXPECT_EQ(r.BankDlaKonta().Symbol, QStringLiteral("BK10203040"));
    EXPECT_EQ(r.BankDlaKonta().Nazwa, QStringLiteral("Robocza nazwa banku nr: 10203040"));
    EXPECT_TRUE(TrekordKadr::ToBankZkonta(r.BankDlaKonta().Nazwa));
    r.Konto = QStringLiteral("12-10 2");
    EXPECT_EQ(r.BankDlaKonta().Symbol, QStringLiteral("BK102?????"));
    r.Konto.clear();
    EXPECT_EQ(r.BankDlaKonta().Symbol, QStringLiteral("BK????????"));

    r.KodZglosz1 = QStringLiteral("0110");
    r.KodZglosz2 = QStringLiteral("0");
    r.KodZglosz3 = QStringLiteral("1");
    // The three codes are concatenated: 0110, 0 and 1 give 011001.
    EXPECT_EQ(r.TytulUbezp(), QStringLiteral("011001"));
    r.PrivUrlopDni = -3;
    r.PrivUrlPoprz = 4.256;
    // Negative current leave reads as 0, and the previous remainder rounds to two places, 4.256 to
    // 4.26.
    EXPECT_EQ(UrlopBiezacyDni(r), 0);
    EXPECT_DOUBLE_EQ(UrlopZaleglyDni(r), 4.26);
}

TEST(RekordKadr, UbezpieczeniaWMiesiacu)
{
    const int maj2024 = 2024 * 12 + 5;
    const int kwi2024 = 2024 * 12 + 4;
    TrekordKadr r;
    // A flag with no date holds in every month, while a date starts cover in its own month. So
    // sickness cover from 10 May is on for May, not April. Fund contributions due from January but
    // deferred to 31 May start in May, and health cover without a date is off until one is set.
    r.ObowUemeryt = true; // no date: every month
    r.ObowUrentow = true;
    r.DataObowUspole = 0;
    r.DobrUchorob = true;
    r.DataDobrUchorob = DRekordKadr(10, 5, 2024);
    r.DataObowFPracy = DRekordKadr(1, 1, 2024);
    r.DataOdroFPracy = DRekordKadr(31, 5, 2024); // deferred to May
    r.DataObowFEmPom = DRekordKadr(1, 5, 2024);
    struct {
        const char* co;
        bool maj, kwiecien;
        bool (TrekordKadr::*f)(int) const;
    } tab[] = {{"emerytalne", true, true, &TrekordKadr::UbezpEmerytOk},
               {"rentowe", true, true, &TrekordKadr::UbezpRentowOk},
               {"chorobowe", true, false, &TrekordKadr::UbezpChorobOk},
               {"wypadkowe", false, false, &TrekordKadr::UbezpWypadkOk},
               {"zdrowotne bez daty", false, false, &TrekordKadr::UbezpZdrowoOk},
               {"FP od odroczenia", true, false, &TrekordKadr::SkladFPracyOk},
               {"FGŚP bez dat", false, false, &TrekordKadr::SkladFGwaSWOk},
               {"FEP", true, false, &TrekordKadr::SkladFEmPomOK},
               {"społeczne", true, true, &TrekordKadr::UbezpSpoleczOk}};
    for (const auto& t : tab) {
        EXPECT_EQ((r.*t.f)(maj2024), t.maj) << t.co;
        EXPECT_EQ((r.*t.f)(kwi2024), t.kwiecien) << t.co;
    }
    r.DataDobrUzdrowo = DRekordKadr(15, 5, 2024);
    EXPECT_TRUE(r.UbezpZdrowoOk(maj2024));
    EXPECT_FALSE(r.UbezpZdrowoOk(kwi2024));
}

TEST(RekordKadr, TytulyWlasnychPol)
{
    TwlasnePolaKadr t;
    // Default titles number each group from 1, so field 11 is the first date field and 20 the
    // second digital field. A new title is trimmed, and for 21 the new title stays empty.
    EXPECT_EQ(TwlasnePolaKadr::KluczWzor(3), QStringLiteral("Własne dane 3"));
    EXPECT_EQ(t.TytAktual(1), QStringLiteral("Uniwersalne 1"));
    EXPECT_EQ(t.TytAktual(11), QStringLiteral("Pole Daty 1"));
    EXPECT_EQ(t.TytAktual(20), QStringLiteral("Dane Cyfrowe 2"));
    t.TytulNowy(11, QStringLiteral("  Badanie BHP "));
    t.TytulNowy(21, QStringLiteral("nic"));
    EXPECT_EQ(t.TytAktual(11), QStringLiteral("Badanie BHP"));
    EXPECT_TRUE(t.TytulNowy(21).isEmpty());
}

TEST(PaczkaKadrowa, KursorZakresIWspolnaTablica)
{
    TPaczkaKadrowa p;
    // An empty package has range 1, and after two records the range is 3. Inserting at IleRek adds
    // nothing, while inserting at 0 puts c first.
    EXPECT_EQ(p.Zakres(), 1);
    TrekordKadr a, b, c;
    a.Godnosc.IDosoby = 5;
    b.Godnosc.IDosoby = 7;
    b.ToArchiwum = true;
    c.Godnosc.IDosoby = 9;
    p.Dopisz(a);
    p.Dopisz(b);
    p.Wstaw(p.IleRek(), c); // never at the end
    EXPECT_EQ(p.IleRek(), 2);
    EXPECT_EQ(p.Zakres(), 3);
    p.Wstaw(0, c);
    EXPECT_EQ(p.aRekordy()[0].Godnosc.IDosoby, 9);

    // Przypisz shares the record array, so removing from p leaves wspolna with 2, while Skopiuj
    // keeps its own 3.
    TPaczkaKadrowa wspolna;
    wspolna.Przypisz(p);
    TPaczkaKadrowa kopia;
    kopia.Skopiuj(p);
    p.Usun(0);
    EXPECT_EQ(wspolna.IleRek(), 2);
    EXPECT_EQ(kopia.IleRek(), 3);

    // Setting a position past the end raises EOF and leaves Fpozycja at 1. Index -1 yields an
    // empty record marked not found.
    p.Ustaw(5);
    EXPECT_TRUE(p.FjestEof);
    EXPECT_EQ(p.Fpozycja, 1);
    EXPECT_TRUE(p.ToKonc());
    EXPECT_FALSE(DajRekordPaczkiKadr(p, -1).ZNALEZIONO);
    EXPECT_EQ(DajRekordPaczkiKadr(p, -1).Godnosc.IDosoby, 0);

    Tgodnosc g;
    g.IDosoby = 7;
    // RekPana finds by IDosoby and returns an empty record for an unknown id. Id 0 is never a
    // member.
    EXPECT_EQ(p.RekPana(g).Godnosc.IDosoby, 7);
    EXPECT_EQ(p.Fpozycja, 1);
    g.IDosoby = 99;
    EXPECT_EQ(p.RekPana(g).Godnosc.IDosoby, 0);
    g.IDosoby = 0;
    EXPECT_FALSE(p.JestPan(g));
}

// ---- seniority and leave ----

TEST(StazKadr, OtwartyOkresLiczonyDoDatyNieZamykaRekordu)
{
    TrekordKadr r;
    r.Etat = QStringLiteral("001001");
    r.Zatrudniony = DRekordKadr(15, 3, 2015);
    // From 15 March 2015 to 30 June 2025 the period gives 10 y 3 m 17 d without closing it. Ten
    // years give 26 days, and with no date to count to the code is 2.
    EXPECT_EQ(Firma(r, DRekordKadr(30, 6, 2025)), (Staz{0, 10, 3, 17}));
    EXPECT_EQ(r.Zwolniony, 0); // the record may be written back as it is
    EXPECT_EQ(r.WyliczWymiarUrlopu(DRekordKadr(30, 6, 2025)), 0);
    EXPECT_EQ(r.PrivUrlopDni, 26);
    EXPECT_EQ(r.Zwolniony, 0);
    // No date to count to: an open period has one date only.
    EXPECT_EQ(Firma(r, 0), (Staz{2, 0, 0, 0}));
}

TEST(StazKadr, OkresyFirmyIPoprzedniPracodawcy)
{
    TrekordKadr r;
    r.Etat = QStringLiteral("001001");
    r.Zatrudniony = DRekordKadr(1, 2, 2020);
    r.ZatrPoprzed = DRekordKadr(10, 1, 2015);
    r.ZwolPoprzed = DRekordKadr(31, 1, 2015);
    const TDataSeryjna koniec = DRekordKadr(31, 12, 2024);
    // The current period gives 4 y 11 m, and the earlier period in this firm, 10 to 31 January
    // 2015, adds 22 days.
    EXPECT_EQ(Firma(r, koniec), (Staz{0, 4, 11, 22}));

    r.StazPoprzLat = 5;
    r.StazPoprzDni = 10; // 32 days fold into a month and 2 days
    // 4 y 11 m 22 d plus 5 y 10 d gives 9 y 11 m 32 d. 32 days fold into 10 y 0 m 2 d, so it
    // reaches ten years, 26 days and success.
    EXPECT_EQ(Ogolny(r, koniec), (Staz{0, 10, 0, 2}));
    EXPECT_EQ(r.WyliczWymiarUrlopu(koniec), 0);
    EXPECT_EQ(r.PrivUrlopDni, 26);
    int err = -1;
    EXPECT_TRUE(r.StazCoNajmniejLat(10, koniec, err));
    EXPECT_EQ(err, 0);

    r.StazPoprzDni = 8;
    // With 8 days the 30 days stay as days, so 9 y 11 m 30 d is under ten years and gives 20.
    EXPECT_EQ(Ogolny(r, koniec), (Staz{0, 9, 11, 30}));
    EXPECT_EQ(r.WyliczWymiarUrlopu(koniec), 0);
    EXPECT_EQ(r.PrivUrlopDni, 20);
    EXPECT_FALSE(r.StazCoNajmniejLat(10, koniec, err));
}

TEST(StazKadr, WymiarUrlopuNiepelnyEtat)
{
    // Full entitlement 26 from 10 years, 20 below.
    struct {
        const char* etat;
        int lat;
        int kod;
        double dni;
    } tab[] = {{"003004", 12, 0, 20}, {"001003", 3, 0, 7},  {"001002", 3, 0, 10}, {"002001", 3, 0, 20},
               {"002001", 12, 0, 26}, {"001000", 12, 1, 5}, {"000001", 12, 1, 5}};
    // Entitlement is scaled by the fraction and rounded up: 26*3/4 gives 20 and 20/3 gives 7.
    // Above full time it is capped at the full amount. A zero numerator or denominator returns 1
    // and leaves PrivUrlopDni at 5.
    for (const auto& t : tab) {
        TrekordKadr r;
        r.PrivUrlopDni = 5;
        r.Etat = QString::fromLatin1(t.etat);
        r.StazPoprzLat = t.lat;
        r.Zatrudniony = DRekordKadr(1, 1, 2024);
        r.Zwolniony = DRekordKadr(31, 1, 2024);
        EXPECT_EQ(r.WyliczWymiarUrlopu(DRekordKadr(31, 12, 2024)), t.kod) << t.etat;
        EXPECT_EQ(r.PrivUrlopDni, t.dni) << t.etat << " " << t.lat;
    }
    TrekordKadr r;
    r.PrivUrlopDni = 5;
    r.Etat = QStringLiteral("001001");
    r.StazPoprzMies = 11; // 0 y 11 m: under a year
    r.Zatrudniony = DRekordKadr(1, 1, 2024);
    r.Zwolniony = DRekordKadr(1, 1, 2024);
    // Under a year of seniority returns 3, and a previous period with only a start date returns 2.
    // Both leave the stored days alone.
    EXPECT_EQ(r.WyliczWymiarUrlopu(DRekordKadr(31, 12, 2024)), 3);
    EXPECT_EQ(r.PrivUrlopDni, 5);
    r.ZatrPoprzed = DRekordKadr(1, 1, 2020); // previous period with one date
    EXPECT_EQ(r.WyliczWymiarUrlopu(DRekordKadr(31, 12, 2024)), 2);
    EXPECT_EQ(r.PrivUrlopDni, 5);
}

TEST(StazKadr, PrzesuniecieOkresowIPorownania)
{
    TrekordKadr r;
    // An empty record, or one with only a previous period, returns 1 and shifts nothing.
    EXPECT_EQ(r.MoveOkresyZatrud(), 1);
    r.ZatrPoprzed = DRekordKadr(1, 1, 2010);
    r.ZwolPoprzed = DRekordKadr(31, 12, 2012);
    EXPECT_EQ(r.BadajOkresy(), 1);
    EXPECT_EQ(Firma(r, DRekordKadr(1, 1, 2025)), (Staz{1, 3, 0, 0})); // the history still counts
    EXPECT_EQ(r.MoveOkresyZatrud(), 1);
    EXPECT_EQ(r.ZatrPoprzed, DRekordKadr(1, 1, 2010));

    r.Zatrudniony = DRekordKadr(1, 1, 2020);
    r.Zwolniony = DRekordKadr(31, 12, 2023);
    r.ZatrStarszy = DRekordKadr(1, 1, 2000);
    r.ZwolStarszy = DRekordKadr(30, 6, 2001); // 1 y 6 m
    r.StazFirmaLat = 2;
    r.StazFirmaMies = 8;
    // Previous goes to older, current to previous and current is cleared. The replaced older
    // period, 1 y 6 m, is added to the firm seniority: 2 y 8 m + 1 y 6 m = 4 y 2 m.
    EXPECT_EQ(r.MoveOkresyZatrud(), 0);
    EXPECT_EQ(r.StazFirmaLat, 4);
    EXPECT_EQ(r.StazFirmaMies, 2);
    EXPECT_EQ(r.StazFirmaDni, 0);
    EXPECT_EQ(r.ZatrStarszy, DRekordKadr(1, 1, 2010));
    EXPECT_EQ(r.ZwolStarszy, DRekordKadr(31, 12, 2012));
    EXPECT_EQ(r.ZatrPoprzed, DRekordKadr(1, 1, 2020));
    EXPECT_EQ(r.ZwolPoprzed, DRekordKadr(31, 12, 2023));
    EXPECT_EQ(r.Zatrudniony, 0);
    EXPECT_EQ(r.Zwolniony, 0);

    // Both comparisons are strict, so equal lengths are neither greater nor smaller, and 4 y 12 m
    // 0 d is not greater than 5 y.
    EXPECT_FALSE(TrekordKadr::StazWiekszyOd(5, 0, 0, 5, 0, 0));
    EXPECT_FALSE(TrekordKadr::StazMniejszyOd(5, 0, 0, 5, 0, 0));
    EXPECT_TRUE(TrekordKadr::StazWiekszyOd(5, 0, 1, 5, 0, 0));
    EXPECT_TRUE(TrekordKadr::StazMniejszyOd(4, 11, 30, 5, 0, 0));
    EXPECT_FALSE(TrekordKadr::StazWiekszyOd(4, 12, 0, 5, 0, 0));
}

} // namespace
