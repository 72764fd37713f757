/*
 * Checks the kinds of period notes and their data, and the stacks and packages that filter and
 * gather notes. A note gets its kind from a numeric code through InicKod, or its code from a kind
 * through Inicjuj, and then answers the flag predicates of that kind's table entry. TdanePas
 * carries the dates, time and flags, with cutting, overlap and formatting helpers. A TstosNotPas
 * is first set up with a month range, a kind set and a list of allowed code texts; dopisz then
 * keeps only the notes that pass all three, and SortDatyOd, DajStosMsc and OdrzucPoza work on the
 * kept notes. TpaczkaStosyNot holds non-empty stacks and hands back the stack of one person.
 */
#include "domain/NotyPas.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

TDataSeryjna DNotyPas(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

// InicKod runs first so that the kind is set before the dates, code text and person are filled in.
TnotaPas Nota(int kod, TDataSeryjna od, TDataSeryjna doD, const QString& znaki = {}, int idOsoby = 1)
{
    TnotaPas n;
    n.InicKod(kod);
    n.Dpas.OdData = od;
    n.Dpas.DataDo = doD;
    n.Dpas.Znaki = znaki;
    n.Ktoto.IDosoby = idOsoby;
    return n;
}

} // namespace

TEST(NotyPasTest, RodzajeIKody)
{
    // The kind table is indexed by kind, with 26 entries, and each entry holds its code in Ident.
    EXPECT_TRUE(SprawdzTabliceRodzajowPas());
    EXPECT_EQ(WzoryNotPas().size(), 26u);
    EXPECT_EQ(WzoryNotPas()[pa_UrWychowawczy22].Ident, 122);
    EXPECT_EQ(WzoryNotPas()[pa_InnyOkresSwiad].Ident, 999);

    TnotaPas n;
    // InicKod reports false for a code missing from the table, yet the note still answers as the
    // catch-all kind with its flags and names.
    EXPECT_FALSE(n.InicKod(150));
    EXPECT_EQ(n.Rodzaj(), pa_InnyOkresSwiad); // unknown codes answer as kind 25
    EXPECT_TRUE(n.InZasilkowe());
    EXPECT_TRUE(n.InNieobecn());
    EXPECT_EQ(n.Nazwa(), "Nieznany typ !");
    EXPECT_EQ(n.Tytul(), "Nieznany ( nierozpoznany ) typ okresu !");

    EXPECT_TRUE(n.InicKod(151));
    EXPECT_EQ(n.Rodzaj(), pa_UsprawiedliwBez);
    EXPECT_TRUE(n.InExportZUS() && n.InBezSkladk() && !n.InUsprawied());
    // Inicjuj goes the other way, from kind to code.
    EXPECT_TRUE(n.Inicjuj(pa_DyzurBezPracy));
    EXPECT_EQ(n.Ident, 550);
    EXPECT_EQ(n.Nazwa(), "Dyżur "); // trailing blank belongs to the name
    EXPECT_TRUE(n.InWpisCzasu() && n.InCzasPonad() && n.InOkresNdni() && n.InWpisKodZn() && n.InPraceExtr());
    EXPECT_FALSE(n.InNadliczbo());
    n.Inicjuj(pa_ZwoSilaWyzsza);
    EXPECT_TRUE(n.InOkres2dni() && n.InUrlSpecja() && TnotaPas::ZbiorUpotrac().Zawiera(n.Rodzaj()));
    n.Inicjuj(pa_UrWypoczGodzin);
    EXPECT_TRUE(n.InOkres1day() && n.InUrlWypocz() && n.InCzasZharm() && n.InWpisCzasu());
    // ZbiorWszystkichPas holds one bit per kind, so 26 low bits are set.
    EXPECT_EQ(ZbiorWszystkichPas.Bity(), (1u << 26) - 1);
}

TEST(NotyPasTest, Grupy)
{
    TrodzajPas p, k;
    QString t;
    // GrupaOk gives the first and last kind of a group and its title.
    EXPECT_TRUE(TnotaPas::GrupaOk(4, p, k, t));
    EXPECT_EQ(p, pa_UrBezplatny11);
    EXPECT_EQ(k, pa_Nieusprawiedliw);
    EXPECT_EQ(t, "Okresy nieskładkowe raportowane do ZUS");
    // The bounds returned are those of the clamped group even though the call reports false.
    EXPECT_FALSE(TnotaPas::GrupaOk(9, p, k, t)); // clamped to group 5
    EXPECT_EQ(p, pa_UrMacierzynski);
    EXPECT_EQ(k, pa_InnyOkresSwiad);
    // Group 0 has no title.
    EXPECT_EQ(TnotaPas::TytulGrupy(0), QString());
    // Every kind is the first of at most one group; groups begin at 0, 6, 8, 15, 21.
    int grupa = -1, poczatki = 0;
    for (int i = 0; i < LiczbaRodzajowPas; ++i) {
        TnotaPas n;
        n.Inicjuj(static_cast<TrodzajPas>(i));
        if (n.PoczatekGrupy(grupa)) {
            ++poczatki;
            EXPECT_TRUE(i == 0 || i == 6 || i == 8 || i == 15 || i == 21) << i;
        } else {
            EXPECT_EQ(grupa, 0);
        }
    }
    EXPECT_EQ(poczatki, 5);
}

TEST(NotyPasTest, DaneOkresu)
{
    TdanePas d;
    d.OdData = DNotyPas(2024, 3, 7);
    d.DataDo = DNotyPas(2024, 3, 1);
    // The count is inclusive in either direction: from the 1st to the 7th is 7 days.
    EXPECT_EQ(d.DniOkr(), 7); // reversed dates still count days
    EXPECT_FALSE(d.OkresOK());
    // The ZUS texts give day and month as ddmm for the start and the end.
    EXPECT_EQ(d.sOdRMzus(), "0703");
    EXPECT_EQ(d.sRMdoZus(), "0103");
    EXPECT_EQ(d.sOdData(false), "07.03.2024");
    EXPECT_EQ(d.sOdData(true), "07.03.24");
    // An empty date gives empty text.
    EXPECT_EQ(TdanePas{}.sOdData(false), QString());
    // OdRM is the start's year * 12 + month.
    EXPECT_EQ(d.OdRM(), 2024 * 12 + 3);
    d.Godzin = 7;
    d.Minut = 5;
    // Zero minutes are shown only when the second argument is true, and zero hours only when the
    // first one is.
    EXPECT_EQ(d.smiczas(false, false), "7:05");
    d.Minut = 0;
    EXPECT_EQ(d.smiczas(false, false), "7");
    EXPECT_EQ(d.smiczas(false, true), "7:00");
    d.Godzin = 0;
    EXPECT_EQ(d.smiczas(false, false), "");
    EXPECT_EQ(d.smiczas(true, true), "0:00");

    // A negative argument reads a flag, zero clears it and a positive value sets it, and each call
    // returns the flag as it then stands. The period flag is bit value 1 and the schedule flag is
    // bit value 2, so both together read "3".
    EXPECT_TRUE(d.FlagaCzasHarmon(1));
    EXPECT_FALSE(d.FlagaCzasOkresu(-1));
    EXPECT_TRUE(d.FlagaCzasOkresu(5));
    EXPECT_EQ(d.sFlagi(), "3");
    EXPECT_FALSE(d.FlagaCzasHarmon(0));
    EXPECT_TRUE(d.FlagaCzasOkresu(-1));
    EXPECT_EQ(d.Flagi, 1);

    // Cut to 1 March with no end: with expansion the period keeps 1..10 March.
    TdanePas p;
    p.OdData = DNotyPas(2024, 2, 20);
    p.DataDo = DNotyPas(2024, 3, 10);
    TdanePas q = p;
    // An end of 0 means no end; the call reports true and moves only the start.
    EXPECT_TRUE(q.OkresUcieto(DNotyPas(2024, 3, 1), 0, true));
    EXPECT_EQ(q.OdData, DNotyPas(2024, 3, 1));
    EXPECT_EQ(q.DataDo, DNotyPas(2024, 3, 10));
    // The period begins on 20 February, before the 1 March bound, so part of it lies outside.
    EXPECT_TRUE(p.OkresPoza(DNotyPas(2024, 3, 1), 0, false));
    q = p;
    // 2024 is a leap year, so the cut end is 29 February while the start stays.
    EXPECT_TRUE(q.OkresUcieto(DNotyPas(2024, 1, 1), DNotyPas(2024, 2, 29), false));
    EXPECT_EQ(q.OdData, DNotyPas(2024, 2, 20));
    EXPECT_EQ(q.DataDo, DNotyPas(2024, 2, 29));
    // The period reaches only into March: a range from April shares no month with it, while March
    // alone overlaps.
    EXPECT_TRUE(p.OkresRMpoza(2024 * 12 + 4, 2024 * 12 + 12));
    EXPECT_FALSE(p.OkresRMpoza(2024 * 12 + 3, 2024 * 12 + 3));
}

TEST(NotyPasTest, ZnakiOk)
{
    struct Przypadek {
        QString dozwolone;
        QString znaki;
        bool wynik;
    };
    const Przypadek przypadki[] = {
        {"", "K1", true},       // no list: everything
        {"", "", true},
        {" ", "K1", false},     // a blank list: only entries without a code text
        {" ", " ", true},
        {"a1; K1", "k1", true}, // items trimmed, case ignored
        {"a1; K1", "K2", false},
        {"ą1;ż2", "Ż2", true},
        {"A1", "", false},
        {"A1;", "", true},      // an empty item matches an empty code text
    };
    // Each case uses a fresh record, so no code text carries over.
    for (const Przypadek& p : przypadki) {
        TdanePas d;
        d.Znaki = p.znaki;
        EXPECT_EQ(d.ZnakiOk(p.dozwolone), p.wynik) << "[" << p.dozwolone.toStdString() << "] ["
                                                   << p.znaki.toStdString() << "]";
    }
}

TEST(NotyPasTest, StosFiltrujeMiesiaceRodzajeIZnaki)
{
    TstosNotPas s;
    // Month 3 with end 0 opens the range at March of the report year.
    s.Inicjuj(2024, 3, 0, {}, {}); // March..December 2024
    EXPECT_EQ(s.FrmPocz, 2024 * 12 + 3);
    EXPECT_EQ(s.FrmKonc, 2024 * 12 + 12);
    // A note is kept when any of its days falls in the range.
    EXPECT_TRUE(s.dopisz(Nota(750, DNotyPas(2024, 2, 20), DNotyPas(2024, 3, 5))));   // reaches into March
    EXPECT_FALSE(s.dopisz(Nota(750, DNotyPas(2024, 2, 1), DNotyPas(2024, 2, 29))));  // February only
    EXPECT_TRUE(s.dopisz(Nota(750, DNotyPas(2024, 12, 30), DNotyPas(2025, 1, 2))));  // crosses the year end
    EXPECT_FALSE(s.dopisz(Nota(750, DNotyPas(2025, 1, 1), DNotyPas(2025, 1, 2))));
    EXPECT_FALSE(s.dopisz(Nota(150, DNotyPas(2024, 5, 1), DNotyPas(2024, 5, 2))));   // unknown code
    EXPECT_EQ(s.ileNot(), 2);

    TstosNotPas bez;
    // Report year 0 turns the month filter off.
    bez.Inicjuj(0, 0, 0, {}, {}); // no report year: no month filter
    EXPECT_TRUE(bez.dopisz(Nota(750, DNotyPas(2001, 1, 1), DNotyPas(2001, 1, 1))));

    TstosNotPas urlopy;
    // The kind set and the allowed texts "u" and "W" apply together; texts compare without regard
    // to case, so "w" passes.
    urlopy.Inicjuj(2024, 1, 12, TnotaPas::ZbiorUrlWyp(), "u; W");
    EXPECT_TRUE(urlopy.dopisz(Nota(751, DNotyPas(2024, 4, 1), DNotyPas(2024, 4, 1), "w")));
    EXPECT_FALSE(urlopy.dopisz(Nota(760, DNotyPas(2024, 4, 1), DNotyPas(2024, 4, 1), "w"))); // kind outside the set
    EXPECT_FALSE(urlopy.dopisz(Nota(750, DNotyPas(2024, 4, 1), DNotyPas(2024, 4, 1), "x"))); // code text not listed
    // A note without code text fails because the allowed list has no empty item.
    EXPECT_FALSE(urlopy.dopisz(Nota(750, DNotyPas(2024, 4, 1), DNotyPas(2024, 4, 1))));

    TstosNotPas lata;
    // IniLata spans two years, and FrokRap takes the end year.
    lata.IniLata(2023, 11, 2024, 2, {}, {});
    EXPECT_EQ(lata.FrmPocz, 2023 * 12 + 11);
    EXPECT_EQ(lata.FrmKonc, 2024 * 12 + 2);
    EXPECT_EQ(lata.FrokRap, 2024);
    EXPECT_TRUE(lata.dopisz(Nota(950, DNotyPas(2023, 11, 30), DNotyPas(2023, 11, 30))));
    EXPECT_FALSE(lata.dopisz(Nota(950, DNotyPas(2023, 10, 31), DNotyPas(2023, 10, 31))));
}

TEST(NotyPasTest, StosMiesiacaSortowanieIOdrzucanie)
{
    TstosNotPas s;
    // Month 0: notes from February to April are all kept below.
    s.Inicjuj(2024, 0, 0, {}, {});
    s.dopisz(Nota(950, DNotyPas(2024, 3, 28), DNotyPas(2024, 4, 3), "b"));
    s.dopisz(Nota(750, DNotyPas(2024, 3, 1), DNotyPas(2024, 3, 2), "a"));
    s.dopisz(Nota(760, DNotyPas(2024, 3, 28), DNotyPas(2024, 3, 29), "c"));
    s.dopisz(Nota(790, DNotyPas(2024, 2, 10), DNotyPas(2024, 2, 10), "d"));
    // Sorting is by start date, and a tie keeps the order of insertion.
    s.SortDatyOd();
    QString kolejnosc;
    for (const TnotaPas& n : s.aNoty)
        kolejnosc += n.Dpas.Znaki;
    EXPECT_EQ(kolejnosc, "dabc"); // equal dates keep their order

    // DajStosMsc copies the notes touching one month and narrows the copy's range to that month.
    const TstosNotPas kwiecien = s.DajStosMsc(2024, 4);
    ASSERT_EQ(kwiecien.ileNot(), 1);
    EXPECT_EQ(kwiecien.aNoty[0].Dpas.Znaki, "b");
    EXPECT_EQ(kwiecien.FrmPocz, kwiecien.FrmKonc);
    // The notes for March are a, c and b, which starts on 28 March; d lies in February.
    EXPECT_EQ(s.DajStosMsc(2024, 3).ileNot(), 3);

    // Notes wholly outside 29–31 March, a and d, are dropped and the rest are cut. b shrinks from
    // 28 March–3 April to 29–31 March, and c from 28–29 to the 29th alone.
    s.OdrzucPoza(DNotyPas(2024, 3, 29), DNotyPas(2024, 3, 31), false);
    ASSERT_EQ(s.ileNot(), 2);
    EXPECT_EQ(s.aNoty[0].Dpas.Znaki, "b");
    EXPECT_EQ(s.aNoty[0].Dpas.OdData, DNotyPas(2024, 3, 29));
    EXPECT_EQ(s.aNoty[0].Dpas.DataDo, DNotyPas(2024, 3, 31));
    EXPECT_EQ(s.aNoty[1].Dpas.OdData, DNotyPas(2024, 3, 29));
    EXPECT_EQ(s.aNoty[1].Dpas.DataDo, DNotyPas(2024, 3, 29));
}

TEST(NotyPasTest, PaczkaStosow)
{
    TpaczkaStosyNot pk;
    TstosNotPas pusty;
    // An empty stack is not added.
    pk.dopisz(pusty);
    EXPECT_TRUE(pk.aStosy.empty());
    TstosNotPas a, b;
    a.dopisz(Nota(750, DNotyPas(2024, 1, 2), DNotyPas(2024, 1, 3), {}, 11));
    b.dopisz(Nota(950, DNotyPas(2024, 1, 2), DNotyPas(2024, 1, 3), {}, 12));
    b.dopisz(Nota(950, DNotyPas(2024, 2, 2), DNotyPas(2024, 2, 3), {}, 12));
    pk.dopisz(a);
    pk.dopisz(b);
    Tgodnosc g;
    g.IDosoby = 12;
    // Wydaj finds a stack by the person of its notes: 12 gives b's two notes, and 13 gives an
    // empty stack.
    EXPECT_EQ(pk.Wydaj(g).ileNot(), 2);
    g.IDosoby = 13;
    EXPECT_TRUE(pk.Wydaj(g).pusty());

    TnotaPas x = Nota(750, DNotyPas(2024, 1, 2), DNotyPas(2024, 1, 3), {}, 11);
    TnotaPas y = x;
    y.IDrej = 77;
    y.Ktoto.IDosoby = 99;
    // TaSama ignores the register id and the person, but not the code text.
    EXPECT_TRUE(x.TaSama(y));
    y.Dpas.Znaki = "A";
    EXPECT_FALSE(x.TaSama(y));
}
