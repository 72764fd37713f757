/*
 * Checks how payroll list names of the form L<year>_<month>_<title> are built, clamped and parsed
 * back, along with the Zes and Zka names of sets and cards. It also checks how TListyOkresu places
 * lists on the months of a period. Names come from UtworzNazwe or UtworzSymbol and are read back
 * by WydajRokMsc, WydajRM and WydajTyt; the Porown helpers compare a name's month with a given
 * month. TListyOkresu takes names through Inicjuj, which adds to the names already held until
 * Czysc, and then a period through IniOkres. PrzypiszPoslizg or Przypisz then reassign months, and
 * ListaOk, PozycjaOk and Odrzucone report the outcome.
 */
#include "domain/NazwyList.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/Zaokraglanie.h"

#include <QDate>
#include <gtest/gtest.h>
#include <vector>

TEST(NazwyListTest, ZakresLatIdzieZaZegarem)
{
    const int biezacy = QDate::currentDate().year();
    // MaxymRok follows the clock but never drops below 2026: in 2025 it is 2026, and in 2030 it
    // would be 2031.
    EXPECT_EQ(TnazwyList::MaxymRok(), std::max(biezacy + 1, 2026));
    EXPECT_GE(TnazwyList::MaxymRok(), 2026);
    EXPECT_EQ(TnazwyList::MinimRok(), 2001);
    // DobryRok clamps into MinimRok..MaxymRok, so 1999 rises to 2001 and 9999 falls to the upper
    // bound.
    EXPECT_EQ(TnazwyList::DobryRok(1999), 2001);
    EXPECT_EQ(TnazwyList::DobryRok(9999), TnazwyList::MaxymRok());
    // DobryMsc clamps into 1..12 in the same way.
    EXPECT_EQ(TnazwyList::DobryMsc(0), 1);
    EXPECT_EQ(TnazwyList::DobryMsc(13), 12);
}

TEST(NazwyListTest, NazwyListTworzone)
{
    // The month is padded to two digits and every blank in the title is removed.
    EXPECT_EQ(TnazwyList::UtworzNazwe(2024, 3, QStringLiteral("Premia kwartalna")),
              QStringLiteral("L2024_03_Premiakwartalna"));
    // Year and month are clamped as DobryRok and DobryMsc do, and a double blank disappears
    // entirely.
    EXPECT_EQ(TnazwyList::UtworzNazwe(1999, 13, QStringLiteral("Premia  roczna")),
              QStringLiteral("L2001_12_Premiaroczna"));
    // 16 letters without blanks, cut by characters (not bytes) to 15.
    EXPECT_EQ(TnazwyList::UtworzNazwe(2024, 1, QStringLiteral("Lista płac styczeń")),
              QStringLiteral("L2024_01_Listapłacstycze"));
    // UtworzSymbol gives only the prefix with its trailing underscore; UtworzSzablon takes a month
    // index and appends a wildcard.
    EXPECT_EQ(TnazwyList::UtworzSymbol(2024, 5), QStringLiteral("L2024_05_"));
    EXPECT_EQ(TnazwyList::UtworzSzablon(IndeksMiesiaca(2024, 3)), QStringLiteral("L2024_03_*"));
    // The month is clamped, not carried over: 14 gives December 2024, not February 2025.
    EXPECT_EQ(TnazwyList::UtworzIRM(2024, 14), IndeksMiesiaca(2024, 12));
}

// A list of 2026 or 2027 must keep its year: a clamp to an older year would
// file it under the wrong month for every ZUS and PIT report.
TEST(NazwyListTest, ListyLat2026i2027WracajaDoSwegoRoku)
{
    for (int rok : {2026, 2027}) {
        for (int msc = 1; msc <= 12; ++msc) {
            // Every month of the two top years is built and then parsed back.
            const QString naz = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
            // arg with width 2 and fill '0' gives the expected month text, e.g. 3 becomes "03".
            EXPECT_EQ(naz, QStringLiteral("L%1_%2_Płace").arg(rok).arg(msc, 2, 10, QLatin1Char('0')));
            int r = 0, m = 0;
            ASSERT_TRUE(TnazwyList::WydajRokMsc(naz, r, m)) << naz.toStdString();
            EXPECT_EQ(r, rok);
            EXPECT_EQ(m, msc);
            EXPECT_EQ(TnazwyList::WydajRM(naz), IndeksMiesiaca(rok, msc));
            EXPECT_TRUE(TnazwyList::ToNazwaListy(naz));
        }
    }
}

// The months of the lists last asked for are kept: names of one length that
// differ in a digit, asked in any order, again and again, more of them than
// are kept, each give their own month; an empty name gives none.
TEST(NazwyListTest, MiesiacListyZapamietany)
{
    // Twenty-four names of equal length that differ only in their year and month digits.
    std::vector<std::pair<QString, int>> listy;
    for (int rok : {2024, 2025})
        for (int msc = 1; msc <= 12; ++msc)
            listy.emplace_back(TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace")), IndeksMiesiaca(rok, msc));
    for (int i = 0; i < 400; ++i) {
        // Step 7 is coprime with 24, so the walk visits all 24 names in a scrambled order, and i /
        // 24 shifts the start each round. For example, i = 1 gives 7 and i = 24 gives (168 + 1) %
        // 24 = 1.
        const auto& [naz, rm] = listy[static_cast<size_t>((i * 7 + i / 24) % 24)];
        // A fresh string with the same characters must give the same month, so the kept answer has
        // to depend on the text, not on the string object.
        ASSERT_EQ(TnazwyList::WydajRM(QString(naz.constData(), naz.size())), rm) << naz.toStdString();
        ASSERT_EQ(TnazwyList::WydajRM(naz), rm) << naz.toStdString();
        if (i % 50 == 0) {
            // A null string and an empty string both give 0, checked between the repeated lookups.
            EXPECT_EQ(TnazwyList::WydajRM(QString()), 0);
            EXPECT_EQ(TnazwyList::WydajRM(QStringLiteral("")), 0);
        }
    }
}

TEST(NazwyListTest, NazwyListRozbierane)
{
    int r = 0, m = 0;
    // Month 13 makes the call fail, yet r and m still receive the parsed digits; the title is
    // still readable while WydajRM gives 0.
    EXPECT_FALSE(TnazwyList::WydajRokMsc(QStringLiteral("L2024_13_X"), r, m));
    EXPECT_EQ(r, 2024);
    EXPECT_EQ(m, 13);
    EXPECT_EQ(TnazwyList::WydajTyt(QStringLiteral("L2024_13_X")), QStringLiteral("X"));
    EXPECT_EQ(TnazwyList::WydajRM(QStringLiteral("L2024_13_X")), 0);

    // WydajRokMsc ignores the leading letter, while ToNazwaListy demands L, in either case, and
    // trims surrounding blanks.
    EXPECT_TRUE(TnazwyList::WydajRokMsc(QStringLiteral("X2024_05_Premia"), r, m));
    EXPECT_FALSE(TnazwyList::ToNazwaListy(QStringLiteral("X2024_05_Premia")));
    EXPECT_TRUE(TnazwyList::ToNazwaListy(QStringLiteral("  l2024_05_a  ")));
    EXPECT_FALSE(TnazwyList::ToNazwaListy(QString()));
    // The title ends at the first dot and loses its blanks.
    EXPECT_EQ(TnazwyList::WydajTyt(QStringLiteral("L2024_05_Premia.2024")), QStringLiteral("Premia"));
    EXPECT_EQ(TnazwyList::WydajTyt(QStringLiteral("L2024_05_Pre mia")), QStringLiteral("Premia"));
    // A year that is not digits reads as 0.
    EXPECT_EQ(TnazwyList::WydajRok(QStringLiteral("Lxxxx_05_a")), 0);

    const QString naz = QStringLiteral("L2024_05_a");
    // The Porown helpers give -1, 0 or 1 as the list's month is before, equal to or after the
    // given one: May 2024 against June gives -1, and against December 2023 gives 1.
    EXPECT_EQ(TnazwyList::PorownIrm(naz, IndeksMiesiaca(2024, 5)), 0);
    EXPECT_EQ(TnazwyList::PorownIrm(naz, IndeksMiesiaca(2024, 6)), -1);
    EXPECT_EQ(TnazwyList::PorownRokMsc(naz, 2023, 12), 1);
    // Only the month of the date counts, so the last day of May still gives 0.
    EXPECT_EQ(TnazwyList::PorownDaty(naz, DataZQDate(QDate(2024, 5, 31))), 0);
    EXPECT_EQ(TnazwyList::PorownDaty(naz, DataZQDate(QDate(2024, 4, 30))), 1);
    EXPECT_EQ(TnazwyList::PorownDaty(naz, DataZQDate(QDate(2027, 1, 1))), -1);
}

TEST(NazwyListTest, ZestawyIKartoteki)
{
    TnazZesKar z;
    // Sets and cards use two-digit year and month, so 2024 and 3 become 2403; an empty title
    // leaves the bare prefix.
    EXPECT_EQ(z.UtworzNazZes(2024, 3, QString()), QStringLiteral("Zes2403_"));
    EXPECT_EQ(z.UtworzSmbZes(2026, 11), QStringLiteral("Zes2611_"));
    // A card name holds the from-month and the to-month, each as yymm.
    EXPECT_EQ(z.UtworzNazKar(2024, 1, 2024, 12, QStringLiteral("Dział A")), QStringLiteral("Zka2401_2412_DziałA"));
    // After its blanks are removed, the set title is cut to 20 characters:
    // "Zestawpłaczamarzecroku" has 22 and keeps "Zestawpłaczamarzecro".
    EXPECT_EQ(z.UtworzNazZes(2024, 3, QStringLiteral("Zestaw płac za marzec roku")),
              QStringLiteral("Zes2403_Zestawpłaczamarzecro"));
    // Year 0 leaves the year digits as '?'. With year 2027, the card template fixes "27" of the
    // from-year only.
    EXPECT_EQ(z.SzablonZesKar(false, 0), QStringLiteral("Zes????_*"));
    EXPECT_EQ(z.SzablonZesKar(true, 2027), QStringLiteral("Zka27??_????_*"));

    int od = 0, doRM = 0;
    QString tyt;
    // RozbijZesKar returns both ends as month indexes, year * 12 + month, together with the title.
    EXPECT_TRUE(z.RozbijZesKar(true, QStringLiteral("Zka2401_2412_DziałA"), od, doRM, tyt));
    EXPECT_EQ(od, 2024 * 12 + 1);
    EXPECT_EQ(doRM, 2024 * 12 + 12);
    EXPECT_EQ(tyt, QStringLiteral("DziałA"));
    EXPECT_TRUE(z.ToKartoteka(QStringLiteral("Zka2401_2412_DziałA")));
    // With false, a Zes prefix is required, so a card name fails. The prefix is case-sensitive,
    // unlike list names, and month 13 also fails.
    EXPECT_FALSE(z.RozbijZesKar(false, QStringLiteral("Zka2401_2412_DziałA"), od, doRM, tyt));
    EXPECT_FALSE(z.RozbijZesKar(false, QStringLiteral("zes2401_"), od, doRM, tyt));
    EXPECT_FALSE(z.RozbijZesKar(false, QStringLiteral("Zes2413_"), od, doRM, tyt));

    // For a set, the end month equals the start month; the ".xml" tail and the blank are dropped,
    // and Fnaz keeps the cleaned name.
    EXPECT_TRUE(z.RozbijZesKar(false, QStringLiteral("Zes2703_Pła ce.xml"), od, doRM, tyt));
    EXPECT_EQ(od, IndeksMiesiaca(2027, 3));
    EXPECT_EQ(doRM, od);
    EXPECT_EQ(tyt, QStringLiteral("Płace"));
    EXPECT_EQ(z.Fnaz, QStringLiteral("Zes2703_Płace"));
}

namespace {
// Inicjuj must come before IniOkres; the period here covers all of 2024.
TListyOkresu Okres2024(const QStringList& listy)
{
    TListyOkresu o;
    o.Inicjuj(listy);
    o.IniOkres(2024, 1, 2024, 12);
    return o;
}
} // namespace

TEST(NazwyListTest, ListyOkresuWlasneMiesiace)
{
    TListyOkresu o;
    o.Inicjuj({QStringLiteral("L2024_01_Styczen"), QStringLiteral("L2024_03_Marzec")});
    int r1, m1, r2, m2;
    // With no IniOkres, the period runs from the earliest to the latest list month.
    o.WydajOkres(r1, m1, r2, m2);
    EXPECT_EQ(r1 * 100 + m1, 202401);
    EXPECT_EQ(r2 * 100 + m2, 202403);
    // Przypisana compares names without regard to case.
    EXPECT_TRUE(o.Przypisana(QStringLiteral("l2024_03_marzec"), 2024, 3));
    EXPECT_TRUE(o.Normalnie());
    EXPECT_FALSE(o.Poslizg());
    EXPECT_EQ(o.Odrzucone(), 0);

    // Inicjuj again without Czysc keeps the first names.
    o.Inicjuj({QStringLiteral("L2025_01_Inna")});
    EXPECT_EQ(o.LiczbaList(), 2);
    o.Czysc();
    EXPECT_EQ(o.LiczbaList(), 0);
    o.Inicjuj({QStringLiteral("L2025_01_Inna")});
    EXPECT_EQ(o.LiczbaList(), 1);
}

TEST(NazwyListTest, ListyOkresuZPoslizgiem)
{
    TListyOkresu o = Okres2024({QStringLiteral("L2024_01_Styczen"), QStringLiteral("L2024_12_Grudzien")});
    EXPECT_TRUE(o.Normalnie());
    // Each list moves to the month after its own. December would go to January 2025, outside the
    // period, so it is rejected: ListaOk fails, r is reset to 0 and Odrzucone counts it.
    o.PrzypiszPoslizg();
    EXPECT_TRUE(o.Przypisana(QStringLiteral("L2024_01_Styczen"), 2024, 2));
    int r = -1, m = -1;
    EXPECT_FALSE(o.ListaOk(QStringLiteral("L2024_12_Grudzien"), r, m));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(o.Poslizg());
    EXPECT_FALSE(o.Normalnie());
    EXPECT_EQ(o.Odrzucone(), 1);

    // A list may not go to a month before its own, nor outside the period.
    o.Przypisz(0, 2023, 12);
    // Positions follow the order of the names given to Inicjuj.
    QString naz;
    EXPECT_FALSE(o.PozycjaOk(0, naz, r, m));
    // PozycjaOk fills the name even when it fails.
    EXPECT_EQ(naz, QStringLiteral("L2024_01_Styczen"));
    // November lies before the list's own December.
    o.Przypisz(1, 2024, 11);
    EXPECT_FALSE(o.PozycjaOk(1, naz, r, m));
    o.Przypisz(0, 2024, 7);
    EXPECT_TRUE(o.PozycjaOk(0, naz, r, m));
    EXPECT_EQ(r * 100 + m, 202407);
    // A position past the end fails and clears the name.
    EXPECT_FALSE(o.PozycjaOk(2, naz, r, m));
    EXPECT_TRUE(naz.isEmpty());
}

// A name that does not parse has no month of its own and is never assigned.
TEST(NazwyListTest, ListyOkresuZNazwaBezOkresu)
{
    TListyOkresu o;
    // The unparsable middle name is kept and counted as rejected, but it does not move Frm_Start
    // or Frm_Stop.
    o.Inicjuj({QStringLiteral("L2024_02_Luty"), QStringLiteral("Lista bez okresu"), QStringLiteral("L2024_04_Kwiecien")});
    EXPECT_EQ(o.Frm_Start, IndeksMiesiaca(2024, 2));
    EXPECT_EQ(o.Frm_Stop, IndeksMiesiaca(2024, 4));
    EXPECT_TRUE(o.Normalnie());
    EXPECT_EQ(o.Odrzucone(), 1);
    int r = 0, m = 0;
    EXPECT_FALSE(o.ListaOk(QStringLiteral("Lista bez okresu"), r, m));
    // A name never given to Inicjuj is not accepted either.
    EXPECT_FALSE(o.ListaOk(QStringLiteral("L2030_01_Brak"), r, m));
}

TEST(NazwyListTest, ListyOkresuNaPrzelomieLat)
{
    // December 2026 paid in January 2027: the shifted month lies in the next year.
    TListyOkresu o;
    o.Inicjuj({QStringLiteral("L2026_11_Listopad"), QStringLiteral("L2026_12_Grudzien")});
    // The period reaches into 2027, so December's shifted month stays inside and nothing is
    // rejected.
    o.IniOkres(2026, 11, 2027, 1);
    o.PrzypiszPoslizg();
    EXPECT_TRUE(o.Przypisana(QStringLiteral("L2026_12_Grudzien"), 2027, 1));
    EXPECT_TRUE(o.Przypisana(QStringLiteral("L2026_11_Listopad"), 2026, 12));
    EXPECT_TRUE(o.Poslizg());
    EXPECT_EQ(o.Odrzucone(), 0);
}
