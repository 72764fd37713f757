// The dataset as the grid's source: display and edit texts, typed input.
#include "BazaTymczasowa.h"
#include "ZestawTestowy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"

TEST(ZrodloZbioru, TextsOfEveryKindAndStrictNumbers)
{
    BazaTymczasowa b;
    b.Utworz({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, N VARCHAR(20), K REAL, P REAL, D DATE, I INTEGER)"),
              QStringLiteral("INSERT INTO T (N, K, P, D, I) VALUES ('Nowak', 1234.5, 12.5, '2024-02-29', 7), "
                             "('Lis', 0, 0, NULL, NULL), (NULL, -5, NULL, NULL, -3)")});
    QObject wl;
    auto* q = new ZbiorDanych(&wl);
    // The dataset reads the temporary database through its connection; `wl` owns the dataset, so
    // it is deleted with `wl` at the end of the test.
    q->UstawBaze(b.pol.get());
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("ID"), QString(), false);
    g.Strng(0, QStringLiteral("N"), QStringLiteral("Nazwisko"), 20, false, QString(), false);
    g.FZlot(0, QStringLiteral("K"), QStringLiteral("Kwota"), 12, 0, 0, false);
    g.FProc(0, QStringLiteral("P"), QStringLiteral("Stopa"), 8, 0, 0, false);
    g.Ddata(0, QStringLiteral("D"), QStringLiteral("Data"), QString(), false, false);
    g.Integ(0, QStringLiteral("I"), QStringLiteral("Ile"), false);
    OtworzZapytanie(q, QStringLiteral("SELECT * FROM T ORDER BY ID"), QString(), false);
    // From here on the dataset is used only through its grid-source interface.
    TzrodloSiatki& z = *q;

    ASSERT_EQ(z.IlePolSiatki(), 6);
    ASSERT_EQ(z.IleWierszySiatki(), 3);
    EXPECT_TRUE(z.OpisPolaSiatki(0).tylkoDoOdczytu) << "the key";
    EXPECT_EQ(z.OpisPolaSiatki(2).etykieta, "Kwota");
    EXPECT_EQ(z.OpisPolaSiatki(2).rodzaj, TrodzajPolaSiatki::Liczba);
    EXPECT_EQ(z.OpisPolaSiatki(2).wyrownanie, TwyrownaniePola::Prawo);
    EXPECT_EQ(z.OpisPolaSiatki(4).rodzaj, TrodzajPolaSiatki::Data);
    // Each case gives the display text and the edit text of one cell. Amounts show thousand dots
    // and two decimals but edit without either ("1234,5"); a zero amount or rate, a NULL name,
    // date or integer all give empty texts; the rate keeps only its own decimals ("12,5").
    const struct {
        int wiersz, pole;
        const char* wyswietlany;
        const char* edycji;
    } przypadki[] = {
        {0, 1, "Nowak", "Nowak"},   {0, 2, "1.234,50", "1234,5"}, {1, 2, "", ""},     {2, 2, "-5,00", "-5"},
        {0, 3, "12,5", "12,5"},     {1, 3, "", ""},               {0, 4, "29.02.2024", "29.02.2024"},
        {1, 4, "", ""},             {2, 1, "", ""},               {0, 5, "7", "7"},   {1, 5, "", ""},
        {2, 5, "-3", "-3"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(z.TekstWyswietlany(p.wiersz, p.pole), QString::fromUtf8(p.wyswietlany)) << p.wiersz << "," << p.pole;
        EXPECT_EQ(z.TekstEdycji(p.wiersz, p.pole), QString::fromUtf8(p.edycji)) << p.wiersz << "," << p.pole;
    }

    // Moving posts first; typed numbers are read strictly.
    z.UstawBiezacyWiersz(1);
    EXPECT_EQ(z.BiezacyWiersz(), 1);
    z.EdytujZrodlo();
    EXPECT_EQ(z.StanZrodla(), TstanZrodla::Edycja);
    // A dot is not taken as the decimal separator, and 31 February is no date; both raise the same
    // error, so the row keeps its old values.
    EXPECT_EQ(KomunikatBledu([&] { z.UstawTekstPola(2, QStringLiteral("1234.56")); }), "Niepoprawna wartość");
    EXPECT_EQ(KomunikatBledu([&] { z.UstawTekstPola(4, QStringLiteral("31.02.2024")); }), "Niepoprawna wartość");
    // Here the dots are read as thousand separators, so the text gives 1234,56.
    z.UstawTekstPola(2, QStringLiteral("1.234,56"));
    z.UstawTekstPola(4, QStringLiteral("01.03.2024"));
    z.UstawTekstPola(5, QString());
    // Moving to row 2 posts the pending edit, which the state back in browsing and the database
    // reads below confirm.
    z.UstawBiezacyWiersz(2);
    EXPECT_EQ(z.StanZrodla(), TstanZrodla::Przegladanie);
    EXPECT_DOUBLE_EQ(b.Wartosc(QStringLiteral("SELECT K FROM T WHERE ID = 2")).toDouble(), 1234.56);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT D FROM T WHERE ID = 2")).toString(), "2024-03-01");
    EXPECT_EQ(z.TekstWyswietlany(1, 2), "1.234,56");
}
