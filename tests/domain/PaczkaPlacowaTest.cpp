// The payroll package: cursor edges, person and list orders, the views and
// the per-person sums.
#include "domain/PaczkaPlacowa.h"
#include "PlaceTestowe.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>

namespace {

struct Paczka : UstawieniaPlacTest {
    // Wyplata gives a cleared record with only LP, person, name and list name set.
    static TrekordPlac Wyplata(int lp, int id, const char* nazwisko, const char* imie, const char* lista)
    {
        TrekordPlac r;
        r.Czysc();
        r.LP = lp;
        r.Godnosc.IDosoby = id;
        r.Godnosc.nazwisko = QString::fromUtf8(nazwisko);
        r.Godnosc.imie = QString::fromUtf8(imie);
        r.NazwaListy = QString::fromUtf8(lista);
        return r;
    }
    // LP lists the LP of each record in order, to check an ordering.
    static std::vector<int> LP(const std::vector<TrekordPlac>& v)
    {
        std::vector<int> w;
        for (const TrekordPlac& r : v)
            w.push_back(r.LP);
        return w;
    }
};

TEST_F(Paczka, PustaPaczka)
{
    TpaczkaPlacowa p;
    EXPECT_TRUE(p.Pusty());
    EXPECT_EQ(p.Ostatni(), -1);
    // On an empty package the cursor is at both ends, at position -1.
    p.Ustaw(0);
    EXPECT_TRUE(p.FjestEof());
    EXPECT_TRUE(p.FjestBof());
    EXPECT_EQ(p.Fpozycja(), -1);
    p.InicjujCalosc();
    EXPECT_TRUE(p.aUnOsoby().empty());
    EXPECT_EQ(p.Fnindeks(), 0);
    std::vector<TrekordPlac> a{Wyplata(1, 1, "X", "Y", "L")};
    // When there is no further person, the output is emptied.
    p.SekPakOsoby(a);
    EXPECT_TRUE(a.empty());
    TrekordPlac sum;
    sum.DoWyplaty = 5;
    // The sum is cleared even when no payment is found.
    EXPECT_FALSE(p.SumaOsobyOk(Tgodnosc{}, nullptr, sum, nullptr));
    EXPECT_EQ(sum.DoWyplaty, 0);
    TrekordPlac r;
    r.Wynagrodz = 7;
    // An index with no record clears r.
    p.DajRekordPaczkiPlac(0, r);
    EXPECT_EQ(r.Wynagrodz, 0);
}

TEST_F(Paczka, PorzadekOsobIWidoki)
{
    TpaczkaPlacowa p;
    p.Dopisz(Wyplata(1, 3, "Nowak", "Marek", "L2024_03_Płace"));
    p.Dopisz(Wyplata(2, 2, "Nowak", "Łukasz", "L2024_03_Płace"));
    p.Dopisz(Wyplata(3, 1, "Nowak", "Lucyna", "L2024_03_Płace"));
    // The list name differs only in case.
    p.Dopisz(Wyplata(4, 2, "Nowak", "Łukasz", "l2024_03_płace")); // the same list for the views
    p.Dopisz(Wyplata(5, 1, "Nowak", "Lucyna", "L2024_03_Premia"));
    // InicjujCalosc orders by person and builds the person runs. Polish collation puts Lucyna
    // before Łukasz before Marek, and each person's payments follow by LP.
    p.InicjujCalosc();
    EXPECT_EQ(p.Fnindeks(), TpaczkaPlacowa::ixNIC);
    EXPECT_EQ(LP(p.aWyplaty()), (std::vector<int>{3, 5, 2, 4, 1})); // Lucyna < Łukasz < Marek
    ASSERT_EQ(p.aUnOsoby().size(), 3u);
    // Łukasz's run spans positions 2..3 of the package.
    EXPECT_EQ(p.aUnOsoby()[1].ixPocz, 2);
    EXPECT_EQ(p.aUnOsoby()[1].ixKonc, 3);

    std::vector<QString> listy;
    // List names that differ only in case count once, which gives two lists.
    p.DajNazwyList(listy);
    EXPECT_EQ(listy.size(), 2u);

    // The cursor walks person by person.
    std::vector<TrekordPlac> a;
    p.UstawPocz();
    // One call copies the current person's run and moves the cursor to the start of the next run.
    p.SekPakOsoby(a);
    EXPECT_EQ(LP(a), (std::vector<int>{3, 5}));
    EXPECT_EQ(p.Fpozycja(), 2);
    // After stepping inside the run, only the rest of it is copied, and the cursor again lands on
    // the next run.
    p.Dalej(1); // the last payment of Łukasz
    p.SekPakOsoby(a);
    EXPECT_EQ(LP(a), (std::vector<int>{4}));
    EXPECT_EQ(p.Fpozycja(), 4);

    // Re-sorting never rebuilds a view: list order first for the list view.
    p.Sortuj_NIC(false);
    EXPECT_EQ(LP(p.aWyplaty()), (std::vector<int>{3, 5, 2, 4, 1}));
    // A list order applied with false still reorders, since the package was in person order, and
    // the list view is built from it.
    p.Sortuj_LIS(false);
    p.DajPakeListy(QStringLiteral("L2024_03_PŁACE"), a);
    // Within one list name, the records follow by LP after the lower-case spelling.
    EXPECT_EQ(LP(a), (std::vector<int>{4, 1, 2, 3})); // both cases, the lower one first
    p.DajPakeListy(QStringLiteral("L2024_03_Premia"), a);
    EXPECT_EQ(LP(a), (std::vector<int>{5}));

    // A new payment stays at the end until a forced sort.
    p.Sortuj_NIC(true);
    p.Dopisz(Wyplata(0, 1, "Nowak", "Lucyna", "L2024_03_Płace"));
    p.Sortuj_NIC(false);
    EXPECT_EQ(p.aWyplaty().back().LP, 0);
    p.Sortuj_NIC(true);
    EXPECT_EQ(p.aWyplaty().front().LP, 0);
}

TEST_F(Paczka, ImiennicyToJedenBiegKazdy)
{
    // Two persons with one surname, first name and no letter, interleaved by LP.
    TpaczkaPlacowa p;
    // An odd lp goes to person 10 and an even one to person 20, with lists A for lp 1–3 and B for
    // lp 4–6.
    for (int lp = 1; lp <= 6; ++lp)
        p.Dopisz(Wyplata(lp, lp % 2 ? 10 : 20, "Kowalski", "Jan", lp <= 3 ? "L2024_03_A" : "L2024_03_B"));
    p.Dopisz(Wyplata(7, 5, "Adamski", "Jan", "L2024_03_A"));
    // Under each of the three person orders, the identical names still split into runs by ID:
    // Adamski's single payment, then 3 and 3.
    for (auto sortuj : {&TpaczkaPlacowa::Sortuj_NIC, &TpaczkaPlacowa::Sortuj_NL, &TpaczkaPlacowa::Sortuj_N00}) {
        (p.*sortuj)(true);
        p.InicjujUniOsoby();
        ASSERT_EQ(p.aUnOsoby().size(), 3u);
        p.UstawPocz();
        std::vector<TrekordPlac> a;
        p.SekPakOsoby(a);
        EXPECT_EQ(a.size(), 1u);
        p.SekPakOsoby(a);
        EXPECT_EQ(a.size(), 3u);
        p.SekPakOsoby(a);
        EXPECT_EQ(a.size(), 3u);
        EXPECT_TRUE(p.FjestEof());
    }
    p.InicjujCalosc();
    // Adamski comes first, then ID 10 with 1, 3, 5 and ID 20 with 2, 4, 6.
    EXPECT_EQ(LP(p.aWyplaty()), (std::vector<int>{7, 1, 3, 5, 2, 4, 6}));
    std::vector<TrekordPlac> a;
    Tgodnosc g;
    g.IDosoby = 20;
    p.DajPakeOsoby(g, a);
    EXPECT_EQ(LP(a), (std::vector<int>{2, 4, 6}));
    std::vector<Tgodnosc> osoby;
    p.DajGodnosci(osoby);
    ASSERT_EQ(osoby.size(), 3u);
    EXPECT_EQ(osoby[2].IDosoby, 20);
    // The orderings agree with the sort.
    EXPECT_LT(TcompplaNIC().Compare(p.aWyplaty()[1], p.aWyplaty()[4]), 0);
    EXPECT_LT(TcompplaNIC_LIS().Compare(p.aWyplaty()[1], p.aWyplaty()[2]), 0);
    // TcompplaNIC_0 ranks two payments of one person as equal, while TcompplaLIS puts list B after
    // list A.
    EXPECT_EQ(TcompplaNIC_0().Compare(p.aWyplaty()[1], p.aWyplaty()[2]), 0);
    EXPECT_GT(TcompplaLIS().Compare(p.aWyplaty()[3], p.aWyplaty()[4]), 0);
}

TEST_F(Paczka, PakietyWskazaneToTeSameWyplatyCoKopiowane)
{
    // In payment order a person comes in several runs of the view: all of
    // them are collected, in view order, pointing into the package itself.
    TpaczkaPlacowa p;
    // LP values divisible by 3 belong to person 20, and the rest to person 10.
    for (int lp = 1; lp <= 7; ++lp)
        p.Dopisz(Wyplata(lp, lp % 3 == 0 ? 20 : 10, "Kowalski", "Jan", lp <= 4 ? "L2024_03_A" : "L2024_03_B"));
    p.Sortuj_LP(true);
    p.InicjujUniOsoby();
    p.InicjujUniListy();
    // In LP order the persons alternate, which breaks them into five runs.
    ASSERT_EQ(p.aUnOsoby().size(), 5u); // 1-2, 3, 4-5, 6, 7
    Tgodnosc g;
    g.IDosoby = 10;
    std::vector<const TrekordPlac*> w;
    // This overload returns addresses into aWyplaty. After the LP sort, LP n sits at index n - 1,
    // which the loop below checks.
    p.DajPakeOsoby(g, w);
    std::vector<TrekordPlac> a;
    p.DajPakeOsoby(g, a);
    EXPECT_EQ(LP(a), (std::vector<int>{1, 2, 4, 5, 7}));
    ASSERT_EQ(w.size(), a.size());
    for (size_t i = 0; i < w.size(); ++i)
        EXPECT_EQ(w[i], &p.aWyplaty()[static_cast<size_t>(w[i]->LP - 1)]);
    g.IDosoby = 99;
    p.DajPakeOsoby(g, w);
    EXPECT_TRUE(w.empty());
    // The list is found without regard to case; its first payment is LP 5 at index 4.
    p.DajPakeListy(QStringLiteral("l2024_03_b"), w);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w.front(), &p.aWyplaty()[4]);
    std::vector<Tgodnosc> osoby;
    p.DajGodnosci(osoby);
    // Each person appears once despite the five runs.
    ASSERT_EQ(osoby.size(), 2u);
    EXPECT_EQ(osoby[0].IDosoby, 10);
    EXPECT_EQ(osoby[1].IDosoby, 20);
}

TEST_F(Paczka, SortowanieWMiejscuZachowujeWyplaty)
{
    // Long cycles and fixed points alike: every payment keeps its own fields.
    TpaczkaPlacowa p;
    const int n = 50;
    for (int lp = 1; lp <= n; ++lp) {
        // 17 is coprime with 50, so the ids 0..49 are a scrambled permutation with long cycles; lp
        // 50 gives id 0.
        TrekordPlac r = Wyplata(lp, (lp * 17) % n, "Nowak", "Jan", "L2024_03_A");
        // WarPlacyStaw tags each record, so the loop below can check that the fields travelled
        // with it.
        r.WarPlacyStaw = lp * 100;
        p.Dopisz(std::move(r));
    }
    p.Sortuj_NIC(true);
    for (int i = 1; i < n; ++i)
        EXPECT_LT(p.aWyplaty()[static_cast<size_t>(i - 1)].Godnosc.IDosoby,
                  p.aWyplaty()[static_cast<size_t>(i)].Godnosc.IDosoby);
    p.Sortuj_LP(false);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(p.aWyplaty()[static_cast<size_t>(i)].LP, i + 1);
        EXPECT_EQ(p.aWyplaty()[static_cast<size_t>(i)].WarPlacyStaw, (i + 1) * 100);
        EXPECT_EQ(p.aWyplaty()[static_cast<size_t>(i)].NazwaListy, QStringLiteral("L2024_03_A"));
    }
}

TEST_F(Paczka, SumaOsoby)
{
    // Each salary record belongs to person 7 for March 2025 and is computed with the fixture's
    // settings.
    const auto pensja = [this](int lp, double kwota) {
        TrekordPlac r = Wyplata(lp, 7, "Zieliński", "Adam", "");
        r.NazwaListy = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = kwota;
        r.WstawSchematPlacy13(SchematEtat(), 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        return r;
    };
    TpaczkaPlacowa p;
    p.Dopisz(pensja(1, 5000));
    p.Dopisz(Wyplata(2, 8, "Abacki", "Jan", "L2025_03_Płace"));
    p.Dopisz(pensja(3, 1000));
    p.InicjujCalosc();
    Tgodnosc g;
    g.IDosoby = 7;
    TrekordPlac sum;
    const TkatalogSkladnikow katalog;
    // Both salaries of person 7 are summed, and person 8 is skipped.
    ASSERT_TRUE(p.SumaOsobyOk(g, nullptr, sum, &katalog));
    EXPECT_EQ(sum.Godnosc.nazwisko, QStringLiteral("Zieliński"));
    EXPECT_DOUBLE_EQ(sum.UbOsobyERC, 822.60); // 685,50 + 137,10
    EXPECT_DOUBLE_EQ(sum.DoUrzedu, 188);
    EXPECT_DOUBLE_EQ(sum.DoWyplaty, 4540.64); // 3 738,19 + 802,45

    // The filter limits the sum to the records it accepts.
    const TtestRekorduPlac tylkoPierwsza = [](const TrekordPlac& r) { return r.LP == 1; };
    ASSERT_TRUE(p.SumaOsobyOk(g, tylkoPierwsza, sum, nullptr));
    EXPECT_DOUBLE_EQ(sum.DoWyplaty, 3738.19);
    const TtestRekorduPlac zadna = [](const TrekordPlac&) { return false; };
    // When the filter accepts nothing, the call reports false.
    EXPECT_FALSE(p.SumaOsobyOk(g, zadna, sum, nullptr));

    // SumaSinglaOK gives the same total for these two records.
    ASSERT_TRUE(p.SumaSinglaOK(g, nullptr, sum, nullptr));
    EXPECT_DOUBLE_EQ(sum.DoWyplaty, 4540.64);
}

TEST_F(Paczka, PrzypiszDzieliSkopiujKopiuje)
{
    TpaczkaPlacowa p;
    p.Dopisz(Wyplata(2, 1, "B", "B", "L"));
    p.Dopisz(Wyplata(1, 2, "A", "A", "L"));
    TpaczkaPlacowa wspolna, kopia;
    // Przypisz shares the arrays, while Skopiuj takes its own copy without a view.
    wspolna.Przypisz(p);
    kopia.Skopiuj(p);
    p.Sortuj_LP(true);
    EXPECT_EQ(wspolna.aWyplaty().front().LP, 1); // the same arrays
    EXPECT_EQ(kopia.aWyplaty().front().LP, 2);   // its own
    EXPECT_EQ(kopia.Fnindeks(), 0);
    p.Czysc();
    EXPECT_EQ(wspolna.IleRek(), 2); // emptying one leaves the other its payments
}

} // namespace

TEST_F(Paczka, GrupyZKluczyToGrupyPaczki)
{
    // Namesakes, a lower-case surname, Polish letters and one list name in two
    // spellings, in a scrambled order: the keys alone give the package's groups.
    const struct {
        int id;
        const char *nazwisko, *imie, *lista;
    } dane[] = {{10, "Kowalski", "Jan", "L2024_03_B"}, {20, "Kowalski", "Jan", "L2024_03_A"},
                {30, "Ąbel", "Ewa", "l2024_03_b"},     {10, "Kowalski", "Jan", "l2024_03_a"},
                {40, "kowalski", "Jan", "L2024_03_A"}, {20, "Kowalski", "Jan", "L2024_03_B"},
                {30, "Ąbel", "Ewa", "L2024_03_A"},     {50, "Zając", "Łukasz", "L2024_03_B"},
                {10, "Kowalski", "Jan", "L2024_03_A"}, {60, "Abel", "Ewa", "L2024_03_C"}};
    TpaczkaPlacowa p;
    std::vector<TkluczWyplaty> k;
    int lp = 0;
    for (const auto& d : dane) {
        ++lp;
        p.Dopisz(Wyplata(lp, d.id, d.nazwisko, d.imie, d.lista));
        // Each key holds the person, the list name as stored and the LP.
        k.push_back({p.aWyplaty().back().Godnosc, p.aWyplaty().back().NazwaListy, lp});
    }
    // Each group is a vector of indexes into k: one per list, one per person, and poOsobach for
    // the whole person order.
    const TgrupyWyplat g = GrupujWyplaty(k);
    // The helper turns key indexes into LPs so they can be compared with the package.
    const auto lpKluczy = [&](const std::vector<size_t>& ix) {
        std::vector<int> w;
        for (size_t i : ix)
            w.push_back(k[i].LP);
        return w;
    };
    const auto lpWskazanych = [](const std::vector<const TrekordPlac*>& a) {
        std::vector<int> w;
        for (const TrekordPlac* r : a)
            w.push_back(r->LP);
        return w;
    };
    std::vector<const TrekordPlac*> a;

    // Every list, in list order, as the bookkeeping export took them from the package.
    p.InicjujCalosc();
    // List order is set first, as the export reads it.
    p.Sortuj_LIS(false);
    std::vector<QString> listy;
    p.DajNazwyList(listy);
    ASSERT_EQ(listy.size(), 3u);
    ASSERT_EQ(g.listy.size(), listy.size());
    for (size_t i = 0; i < listy.size(); ++i) {
        p.DajPakeListy(listy[i], a);
        EXPECT_EQ(lpKluczy(g.listy[i]), lpWskazanych(a)) << listy[i].toStdString();
    }
    // List C holds only LP 10.
    EXPECT_EQ(lpKluczy(g.listy[2]), (std::vector<int>{10}));

    // Every person and every payment, in person order.
    p.Sortuj_NIC(false);
    std::vector<Tgodnosc> osoby;
    p.DajGodnosci(osoby);
    // The lower-case "kowalski" has its own ID 40 and counts as a sixth person.
    ASSERT_EQ(osoby.size(), 6u);
    ASSERT_EQ(g.osoby.size(), osoby.size());
    for (size_t i = 0; i < osoby.size(); ++i) {
        p.DajPakeOsoby(osoby[i], a);
        EXPECT_EQ(lpKluczy(g.osoby[i]), lpWskazanych(a)) << osoby[i].IDosoby;
    }
    // poOsobach matches the package's own payment order.
    EXPECT_EQ(lpKluczy(g.poOsobach), LP(p.aWyplaty()));
    EXPECT_EQ(lpKluczy(g.osoby.front()), (std::vector<int>{10})); // Abel before Ąbel
    EXPECT_EQ(lpKluczy(g.osoby.back()), (std::vector<int>{8}));

    // Empty input gives no groups.
    EXPECT_TRUE(GrupujWyplaty({}).listy.empty());
}
