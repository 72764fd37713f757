/*
 * Tests the table of benefit kinds and the single benefit entry TdefiAbsSwiadcz. An entry holds a
 * code, first and last day as DDMM text, counts of days and other days, and an amount. It is
 * written to and read from a fixed 20-character text in which the amount is not kept. Reading
 * rejects bad texts by leaving the entry empty. Writing a count that does not fit two digits shows
 * a message through the test script and throws EPrzerwanie. The last cases check TsumyASW, which
 * adds entries per kind, and TswiadczeListy, eight slots numbered 1 to 8.
 */
#include "domain/NotyPas.h"
#include "domain/Swiadczenia.h"
#include "framework/core/Bledy.h"

#include "ZestawTestowy.h"

#include <gtest/gtest.h>

#include <QDate>
#include <set>

namespace {

// Builds an entry; dates are DDMM texts, so "0103" is 1 March, and the amount defaults to zero.
TdefiAbsSwiadcz Wpis(int kod, const QString& od, const QString& doD, int dni, int inne, double zl = 0)
{
    TdefiAbsSwiadcz d;
    d.NumerSw = kod;
    d.Od_Dnia = od;
    d.Do_Dnia = doD;
    d.Dni_Wyp = dni;
    d.InneRob = inne;
    d.Zlotych = zl;
    return d;
}

} // namespace

TEST(SwiadczeniaTest, TablicaRodzajow)
{
    std::set<int> kody;
    for (int i = 0; i < LiczbaAbsencSwiadcz; ++i) {
        const auto r = static_cast<TabsencSwiadcz>(i);
        // Each kind's name is exactly 20 characters wide, and the template table is in the same
        // order as the kinds.
        EXPECT_EQ(NazwaAbsencSwiadcz(r).size(), 20) << i; // grid column width
        kody.insert(KodAbsencSwiadcz(r));
        EXPECT_EQ(WzorySwiadczen()[i].NumerSw, KodAbsencSwiadcz(r));
    }
    // 30 distinct codes, so no two kinds share a code.
    EXPECT_EQ(kody.size(), 30u);
    EXPECT_TRUE(SprawdzTabliceSwiadczen());
    EXPECT_EQ(KodAbsencSwiadcz(as_MacierzZchorOjco), 327);
    EXPECT_EQ(KodAbsencSwiadcz(as_InneSwiadczenia), 350);
    EXPECT_EQ(TytulAbsencSwiadcz(as_MacChorRodzZZ), "zas.macie. z u.chor. rodziciel.- ustawa \"Za życiem\"");
    const QString kodySql = ss_KodyAbsencSwiadcz();
    EXPECT_TRUE(kodySql.startsWith("'212', '214', '215', '216', '311'"));
    EXPECT_TRUE(kodySql.endsWith("'339', '340', '350'"));
    // The SQL list quotes each of the 30 codes and joins them with ", ", giving 29 commas, in
    // table order.
    EXPECT_EQ(kodySql.count(','), 29);
}

TEST(SwiadczeniaTest, ZbioryRodzajow)
{
    int chor = 0, wyp = 0, kadry = 0, macierz = 0, dniami = 0;
    for (int i = 0; i < LiczbaAbsencSwiadcz; ++i) {
        const auto r = static_cast<TabsencSwiadcz>(i);
        chor += JestChorobowe(r);
        wyp += JestWypadkowe(r);
        kadry += JestDozwDlaKadr(r);
        macierz += JestZasMacierz(r);
        dniami += JestOpisDniami(r);
        // A kind is never both in the sickness set and in the accident set.
        EXPECT_FALSE(JestChorobowe(r) && JestWypadkowe(r)) << i;
    }
    EXPECT_EQ(chor, 10);
    EXPECT_EQ(wyp, 6);
    EXPECT_EQ(kadry, 10);
    EXPECT_EQ(macierz, 11);
    EXPECT_EQ(dniami, 26);
    TdefiAbsSwiadcz d;
    // InicKod returns true for a known code and sets the entry's kind, so the set tests below
    // follow the code just given.
    EXPECT_TRUE(d.InicKod(331));
    EXPECT_TRUE(d.InSwiadFirmy() && d.InChorobowe() && !d.InSwiadFgwSw());
    EXPECT_TRUE(d.InicKod(214));
    EXPECT_TRUE(d.InSwiadcz200() && d.InWypadkowe());
    EXPECT_TRUE(d.InicKod(322));
    EXPECT_FALSE(d.InOpisDniami());
    EXPECT_TRUE(d.InNaRaportZUS());
}

TEST(SwiadczeniaTest, ZapisDwudziestuZnakowWObieStrony)
{
    const TdefiAbsSwiadcz chor = Wpis(313, "0103", "1403", 14, 0, 1234.56);
    const QString zapis = chor.WydajString();
    // Layout: code in 3 characters, from and to dates in 4 each, days in 2, other days from column
    // 13; the rest up to 20 is blank, and the amount is not written.
    EXPECT_EQ(zapis, QStringLiteral("313" "0103" "1403" "14" "0" "      "));
    EXPECT_EQ(zapis.size(), DlugoscTekstuSwiadcz);

    TdefiAbsSwiadcz wczytany;
    wczytany.LadujString(zapis);
    EXPECT_EQ(wczytany.NumerSw, 313);
    EXPECT_EQ(wczytany.Od_Dnia, "0103");
    EXPECT_EQ(wczytany.Do_Dnia, "1403");
    EXPECT_EQ(wczytany.Dni_Wyp, 14);
    EXPECT_EQ(wczytany.InneRob, 0);
    EXPECT_EQ(wczytany.Zlotych, 0.0); // the amount is not stored
    // A reloaded entry equals its original although the amount was lost.
    EXPECT_TRUE(wczytany.Identyczny(chor));
    // Identyczny compares the stored fields: the amount is ignored, but a different day count
    // makes the entries differ.
    EXPECT_FALSE(wczytany.Identyczny(Wpis(313, "0103", "1403", 13, 0)));

    const TdefiAbsSwiadcz pelny = Wpis(350, "2812", "3112", 99, 12);
    TdefiAbsSwiadcz p2;
    p2.LadujString(pelny.WydajString());
    EXPECT_TRUE(p2.Identyczny(pelny));
    // An empty entry writes an empty text, not 20 blanks.
    EXPECT_EQ(TdefiAbsSwiadcz{}.WydajString(), QString());
}

TEST(SwiadczeniaTest, OdczytTekstowNiepoprawnych)
{
    struct Przypadek {
        QString tekst;
        int kod;
        int dni;
    };
    const Przypadek przypadki[] = {
        {"", 0, 0},                         // empty text
        {"999" "0103" "1403" "14", 0, 0},   // unknown code leaves the entry empty
        {"abc" "0103" "1403" "14", 0, 0},   // not a number
        {"312", 312, 0},                    // short text: blank columns
        {"312" "0103" "0503" "x5" "2", 312, 0},
        {" 31" "0103" "0503" " 5", 0, 0},   // code column trimmed: 31 is no benefit code
        {"   " "0103" "0503" " 5" "2", 0, 0}, // blank code: the dates beside it are not kept
    };
    for (const Przypadek& p : przypadki) {
        // Each text is loaded into an entry already filled with other data, to show that a
        // rejected text leaves nothing of it behind.
        TdefiAbsSwiadcz d = Wpis(311, "0101", "0201", 3, 3, 10);
        d.LadujString(p.tekst);
        EXPECT_EQ(d.NumerSw, p.kod) << p.tekst.toStdString();
        EXPECT_EQ(d.Dni_Wyp, p.dni) << p.tekst.toStdString();
        // A rejected text leaves the whole entry empty: no code, no dates, no amount.
        if (p.kod == 0) {
            EXPECT_TRUE(d.Pusty() && d.Od_Dnia.isEmpty() && d.Zlotych == 0);
        }
    }
    TdefiAbsSwiadcz d;
    // A blank before a one-digit count is allowed; the other-days count follows in column 13.
    d.LadujString("312" "0103" "0503" " 5" "2");
    EXPECT_EQ(d.Dni_Wyp, 5);
    EXPECT_EQ(d.InneRob, 2);

    TdefiAbsSwiadcz obcy;
    obcy.NumerSw = 999;
    // An unknown code falls under the "other benefits" kind but fails DefiOk and gets fixed texts
    // in place of a name and title.
    EXPECT_EQ(obcy.RodzSw(), as_InneSwiadczenia);
    EXPECT_FALSE(obcy.DefiOk());
    EXPECT_EQ(obcy.NazwaSw(), "Nieznany typ !");
    EXPECT_EQ(obcy.TytulSw(), "Nieznany ( nierozpoznany ) typ !");
}

TEST(SwiadczeniaTest, LiczbaDniPonad99JestOdrzucona)
{
    // Two digits hold the count: 100 would be stored as "10".
    for (int dni : {100, 123, -10}) {
        // The script is cleared each round, so the message checked is the one shown by this write.
        Skrypt().Wyczysc();
        const TdefiAbsSwiadcz d = Wpis(313, "0101", "1004", dni, 0);
        EXPECT_THROW(d.WydajString(), EPrzerwanie) << dni;
        ASSERT_FALSE(Skrypt().pokazane.empty());
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QString::number(dni))) << Skrypt().OstatniTekst().toStdString();
    }
    // The other-days column also allows at most two digits.
    EXPECT_THROW(Wpis(313, "0101", "1004", 5, 100).WydajString(), EPrzerwanie);
    Skrypt().Wyczysc();
    // 99 in both columns writes "9999" in columns 11 to 14 and shows no message.
    EXPECT_EQ(Wpis(313, "0101", "0904", 99, 99).WydajString().mid(11, 4), "9999");
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST(SwiadczeniaTest, DatyWpisu)
{
    // DatyOk checks both dates against the given year and checks their order: 29 February passes
    // in the leap year 2024, not in 2023.
    EXPECT_FALSE(Wpis(313, "3102", "0103", 1, 0).DatyOk(2024)); // 31 February
    EXPECT_TRUE(Wpis(313, "2902", "0103", 2, 0).DatyOk(2024));
    EXPECT_FALSE(Wpis(313, "2902", "0103", 2, 0).DatyOk(2023));
    EXPECT_FALSE(Wpis(313, "1403", "0103", 2, 0).DatyOk(2024)); // first after last
    const TdefiAbsSwiadcz d = Wpis(313, "0703", "1x03", 2, 0);
    EXPECT_EQ(d.OdDay(), 7);
    EXPECT_EQ(d.OdMsc(), 3);
    // A to-date with a non-digit reads as day 0 and as the serial date 0.
    EXPECT_EQ(d.DayDo(), 0);
    EXPECT_EQ(d.OdData(2024), DataZQDate(QDate(2024, 3, 7)));
    EXPECT_EQ(d.DataDo(2024), 0.0);

    TdefiAbsSwiadcz e;
    e.OdLaduj(DataZQDate(QDate(2024, 12, 5)));
    e.LadujDo(DataZQDate(QDate(2025, 1, 31)));
    EXPECT_EQ(e.Od_Dnia, "0512");
    // Only day and month are stored, so a last day in the next year loses its year.
    EXPECT_EQ(e.Do_Dnia, "3101");

    TnotaPas nota;
    nota.InicKod(950);
    nota.Dpas.OdData = DataZQDate(QDate(2024, 2, 28));
    nota.Dpas.DataDo = DataZQDate(QDate(2024, 3, 3));
    TdefiAbsSwiadcz z = Wpis(1, "x", "y", 1, 1, 5);
    z.LadujNotaPas(nota);
    EXPECT_EQ(z.NumerSw, 950);
    EXPECT_EQ(z.Od_Dnia, "2802");
    EXPECT_EQ(z.Do_Dnia, "0303");
    // LadujNotaPas takes the code and dates from the note and counts calendar days inclusive, leap
    // day included; the other-days count and the amount are cleared.
    EXPECT_EQ(z.Dni_Wyp, 5); // 28, 29 February, 1..3 March of a leap year
    EXPECT_EQ(z.InneRob, 0);
    EXPECT_EQ(z.Zlotych, 0.0);

    const QStringList wiersz = Wpis(312, "0103", "1403", 14, 0).DajWierszGrid1();
    // Grid row: code, name padded to 20, dates as "DD.MM", days, then two empty cells for this
    // entry, which has no other days and no amount.
    EXPECT_EQ(wiersz, QStringList({"312", "Zasiłek opiekuńczy  ", "01.03", "14.03", "14", "", ""}));
}

TEST(SwiadczeniaTest, SumyWedlugRodzaju)
{
    TsumyASW s;
    double suma = 0;
    s.dopisz(Wpis(321, "0101", "3101", 2, 0, 1500.10), true, suma);
    s.dopisz(Wpis(321, "0102", "2802", 3, 0, 800.25), true, suma);
    s.dopisz(Wpis(313, "0103", "1403", 14, 0, 1234.56), true, suma);
    s.dopisz(Wpis(313, " 503", "7", 2, 1, 99.99), true, suma);
    s.dopisz(Wpis(999, "0104", "0204", 2, 0, 0.10), false, suma);
    // Rehabilitation counts payments: 2 + 3; its days stay untouched.
    EXPECT_EQ(s[as_RehabilitZchorob].nIleWypl, 5);
    EXPECT_EQ(s[as_RehabilitZchorob].nLiczDni, 0);
    EXPECT_EQ(s[as_RehabilitZchorob].stringOd, "01010102");
    EXPECT_EQ(s[as_ChorobowyZchorob].nIleWypl, 2);
    // For 313 the days add up, 14 + 2 = 16, and the other days, 0 + 1 = 1.
    EXPECT_EQ(s[as_ChorobowyZchorob].nLiczDni, 16);
    EXPECT_EQ(s[as_ChorobowyZchorob].nDniRobo, 1);
    // The dates of the entries are appended one after another, each trimmed and padded to 4
    // characters, so " 503" becomes "503 " and "7" becomes "7   ".
    EXPECT_EQ(s[as_ChorobowyZchorob].stringOd, "0103503 ");
    EXPECT_EQ(s[as_ChorobowyZchorob].stringDo, "14037   ");
    // Unknown code under "other benefits", without dates.
    EXPECT_EQ(s[as_InneSwiadczenia].nIleWypl, 1);
    // The unknown code 999, added with false, is counted under "other benefits" and adds no date
    // text.
    EXPECT_TRUE(s[as_InneSwiadczenia].stringOd.isEmpty());
    // 1500.10 + 800.25 = 2300.35; + 1234.56 = 3534.91; + 99.99 = 3634.90; + 0.10 = 3635.00
    EXPECT_NEAR(suma, 3635.00, 0.000001);
    // The total passed in collects every entry's amount, while fWartosc collects only this kind's:
    // 1500.10 + 800.25.
    EXPECT_NEAR(s[as_RehabilitZchorob].fWartosc, 2300.35, 0.000001);
    s.czysc();
    EXPECT_EQ(s[as_ChorobowyZchorob].nLiczDni, 0);
    // WydajDef gives the template entry of a kind, here with code 340.
    EXPECT_EQ(TsumyASW::WydajDef(as_WyrMacChorRodzD9).NumerSw, 340);
}

TEST(SwiadczeniaTest, ListaOsmiuWpisow)
{
    TswiadczeListy l;
    // Slots are numbered 1 to 8; writing to 0 or 9 is refused, and reading 9 gives an empty entry.
    EXPECT_FALSE(l.Zapisz(0, Wpis(313, "", "", 1, 0)));
    EXPECT_FALSE(l.Zapisz(9, Wpis(313, "", "", 1, 0)));
    EXPECT_TRUE(l.Zapisz(2, Wpis(313, "0101", "0501", 5, 0)));
    EXPECT_TRUE(l.Zapisz(5, Wpis(312, "0101", "0201", 2, 0)));
    EXPECT_TRUE(l.Zapisz(8, Wpis(313, "0601", "0701", 2, 0)));
    EXPECT_TRUE(l.Daj(9).Pusty());
    int n = 0;
    // Slot 1 was never written, so it is the first empty one.
    EXPECT_TRUE(l.PierwszaPusta(n));
    EXPECT_EQ(n, 1);

    TswiadczeListy wybrane;
    // WybierzKod copies the entries with the code, in slot order, into the other list from slot 1
    // and returns how many it copied.
    EXPECT_EQ(l.WybierzKod(313, wybrane), 2);
    EXPECT_EQ(wybrane.Daj(1).Od_Dnia, "0101");
    EXPECT_EQ(wybrane.Daj(2).Od_Dnia, "0601");
    EXPECT_TRUE(wybrane.Daj(3).Pusty());

    // Scal moves the filled entries to the front in their order, empties the rest and returns how
    // many are filled.
    EXPECT_EQ(l.Scal(), 3);
    EXPECT_EQ(l.Daj(1).NumerSw, 313);
    EXPECT_EQ(l.Daj(2).NumerSw, 312);
    EXPECT_EQ(l.Daj(3).Od_Dnia, "0601");
    EXPECT_TRUE(l.Daj(8).Pusty());
    EXPECT_TRUE(l.Zamien(1, 2));
    EXPECT_FALSE(l.Zamien(1, 9));
    EXPECT_EQ(l.Daj(1).NumerSw, 312);
    // ZerujKod empties the two entries with code 313; the following Scal leaves one.
    EXPECT_EQ(l.ZerujKod(313), 2);
    EXPECT_EQ(l.Scal(), 1);
    for (int i = 1; i <= 8; ++i)
        l.Zapisz(i, Wpis(350, "", "", 1, 0));
    EXPECT_FALSE(l.PierwszaPusta(n));
    // With all eight filled, none is empty and n is set to 9.
    EXPECT_EQ(n, 9);
    l.CzyscPozycje(4);
    l.CzyscPozycje(0); // ignored
    EXPECT_TRUE(l.PierwszaPusta(n));
    EXPECT_EQ(n, 4);
}
