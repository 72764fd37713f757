// Stored-document numbering: extensions, kinds, PIT page pictures, finding a
// document by file name, the print options and the SQL filters (evaluated by
// the engine over every number of interest).
#include "BazaTymczasowa.h"
#include "database/OpisDokumentu.h"

#include <set>

namespace {

// Tests document descriptions. TopisDokumentu maps its extension type to a file extension and
// decides print options from its number. The free functions describe document kinds, ini
// parameters and PIT page pictures, and one finds a description by file name. TfiltrDokum builds
// WHERE text over a number column; the last test runs that text in a temporary database over
// chosen numbers and compares the rows it selects. The tests share no state, and each builds its
// own descriptions.
TEST(OpisDokumentu, RozszerzeniaIRodzaje)
{
    // Types outside the usual range still get an answer: -3 and 0 give ".txt", 7 and 8 give none,
    // and 9 and 12 give ".zlz". Only types 1 to 3 count as text.
    const std::pair<int, const char*> rozsz[] = {{-3, ".txt"}, {0, ".txt"}, {1, ".txt"}, {2, ".rtf"}, {3, ".ini"},
                                                 {4, ".bmp"},  {5, ".bin"}, {6, ".png"}, {7, ""},     {8, ""},
                                                 {9, ".zlz"},  {12, ".zlz"}};
    for (const auto& [typ, ext] : rozsz) {
        TopisDokumentu o;
        o.TypEx = typ;
        EXPECT_EQ(o.WydajExt(), QString::fromLatin1(ext)) << typ;
        EXPECT_EQ(o.ToTekstowy(), typ >= 1 && typ <= 3) << typ;
    }

    const auto& r = RodzajeDokumentow();
    // Ten kinds, where entry 0 is the choice of no kind at all.
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0].Tytul, " Nie wybrano rodzaju dokumentu");
    EXPECT_EQ(r[1].Numer, 2200);
    EXPECT_EQ(r[1].TypEx, 1);
    EXPECT_EQ(r[3].Tytul, " Świadectwo pracy");
    EXPECT_EQ(r[9].Numer, 2601);

    EXPECT_EQ(OpisParamIni(TparamIni::KontaktyIni).Numer, 3006);
    EXPECT_EQ(OpisParamIni(TparamIni::WarWzoryIni).Plik, "Wartosci.ini");
    EXPECT_EQ(OpisParamIni(TparamIni::WarZapasIni).Tytul, "Zapasowe parametry i opcje ogólne");
    EXPECT_EQ(KolejnoscParamIni().at(1), TparamIni::WarZapasIni);
    EXPECT_EQ(OpisPrzelewuKolor(roKolor22BMP).Plik, "PrzelewKolor22.png");
    EXPECT_EQ(OpisPolaPlac().Numer, 8102);
    EXPECT_EQ(NazwaRodzajuPit(TrodzajPit::rDokIft1r), "IFT-1R");

    TopisDokumentu d;
    d.Plik = "Umowa.rtf";
    // DopiszSciezke joins folder and file with a slash into Sciezka.
    d.DopiszSciezke("/dom/ania/szablony");
    EXPECT_EQ(d.Sciezka, "/dom/ania/szablony/Umowa.rtf");
}

TEST(OpisDokumentu, OpcjeDrukuWedlugNumeru)
{
    // number, positions, group, subtotal, none
    const int tab[][5] = {{2200, 0, 0, 0, 1}, {2201, 1, 0, 0, 0}, {2206, 1, 0, 0, 0}, {2401, 1, 1, 0, 0},
                          {2402, 1, 1, 0, 0}, {2403, 0, 0, 0, 1}, {2601, 1, 1, 1, 0}, {2604, 1, 1, 1, 0},
                          {4001, 0, 0, 0, 1}};
    // Every row starts with the same flags set, and OpcjeDruku always clears sekcja, sumuj,
    // ryczalt and DatyTak. For example, 2601 sets positions, group and subtotal, while 2200 sets
    // only "none".
    for (const auto& w : tab) {
        TopisDokumentu o;
        o.Numer = w[0];
        o.sekcja = 5;
        o.sumuj = o.ryczalt = o.DatyTak = true;
        o.OpcjeDruku();
        EXPECT_EQ(o.pozyc, w[1] != 0) << w[0];
        EXPECT_EQ(o.grupa, w[2] != 0) << w[0];
        EXPECT_EQ(o.podsum, w[3] != 0) << w[0];
        EXPECT_EQ(o.brak, w[4] != 0) << w[0];
        EXPECT_EQ(o.sekcja, 0);
        EXPECT_FALSE(o.sumuj || o.ryczalt || o.DatyTak);
    }
    TopisDokumentu u;
    u.Numer = 2205;
    // 2205 and 2204 both count as ZLDZ contracts; they differ on the other two tests.
    EXPECT_TRUE(u.ToUmowZLDZ() && u.ToUmowZlec() && !u.ToUmZD2str());
    u.Numer = 2204;
    EXPECT_TRUE(u.ToUmowZLDZ() && !u.ToUmowZlec() && u.ToUmZD2str());
}

TEST(OpisDokumentu, StronyPitIWyszukiwaniePoPliku)
{
    // 17 pages with 3 variants each should give 51 descriptions.
    ASSERT_EQ(StronyPit().size(), 17u);
    TopisDokumentu o;
    OpisKoloruPit(TstronaPit::sPit8ar_6, o);
    EXPECT_EQ(o.Numer, 7846);
    EXPECT_EQ(o.Plik, "Pit8ar_6pal.png");
    EXPECT_EQ(o.Tytul, "Pit8ar_6 kolor");
    EXPECT_EQ(o.TypEx, 6);
    OpisMonoPit(TstronaPit::sPit11_1, o);
    EXPECT_EQ(o.Numer, 6111);
    OpisEkranuPit(TstronaPit::sIft1r_2, o);
    EXPECT_EQ(o.Numer, 5102);
    EXPECT_EQ(o.Tytul, "Ift1r_2 ekran");

    // Every page and variant has its own number and file.
    std::set<int> numery;
    std::set<QString> pliki;
    for (TstronaPit s : StronyPit())
        for (int w = 1; w <= 3; ++w) {
            OpisStronyPit(s, w, o);
            numery.insert(o.Numer);
            pliki.insert(o.Plik.toLower());
            TopisDokumentu z;
            // Looking up the upper-case file name finds the same number, so file names match
            // without regard to case.
            ASSERT_TRUE(ZnajdzDokumentPoPliku(o.Plik.toUpper(), z));
            EXPECT_EQ(z.Numer, o.Numer);
        }
    // 51 distinct numbers and 51 distinct lower-case files, so no two descriptions share either
    // one.
    EXPECT_EQ(numery.size(), 51u);
    EXPECT_EQ(pliki.size(), 51u);

    ASSERT_TRUE(ZnajdzDokumentPoPliku("PIT11_1FMA.PNG", o));
    EXPECT_EQ(o.Numer, 5111);
    ASSERT_TRUE(ZnajdzDokumentPoPliku("pit_rubryki.INI", o));
    EXPECT_EQ(o.Numer, 3003);
    // A failed lookup clears the description: the number 77 becomes 0 and the file becomes empty.
    o.Numer = 77;
    EXPECT_FALSE(ZnajdzDokumentPoPliku("Pit11_1.png", o));
    EXPECT_EQ(o.Numer, 0);
    EXPECT_TRUE(o.Plik.isEmpty());
}

TEST(OpisDokumentu, FiltryNumerow)
{
    BazaTymczasowa b;
    // One number column and no index; each filter is judged by the rows the engine actually
    // selects.
    b.Utworz({"CREATE TABLE D (NRDOKUM INTEGER)"});
    const int numery[] = {0,    2199, 2200, 2201, 2202, 2203, 2204, 2205, 2206, 2207, 2400, 2401, 2402, 2403,
                          2600, 2601, 2602, 2603, 2604, 2605, 3001, 4000, 4001, 4002, 4003, 4004, 4005, 8101, 8102};
    for (int n : numery)
        b.pol->Wykonaj(TtekstSQL("INSERT INTO D VALUES (") + QString::number(n) + ")");
    // Builds the filter's WHERE text and lets the engine pick the rows, then returns them as one
    // comma-joined string split back into sorted numbers. An empty filter adds no WHERE, so every
    // row comes back.
    auto wybrane = [&](int filtr) {
        TfiltrDokum f;
        const QString w = f.WydajFiltrDok("NRDOKUM", filtr);
        EXPECT_EQ(f.Fpole, "NRDOKUM");
        std::vector<int> wynik;
        const TtekstSQL sql = TtekstSQL("SELECT group_concat(NRDOKUM) FROM (SELECT NRDOKUM FROM D")
                              + (w.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w) + " ORDER BY NRDOKUM)";
        for (const QString& s : b.pol->Wartosc(sql).toString().split(','))
            wynik.push_back(s.toInt());
        return wynik;
    };
    using V = std::vector<int>;
    const V szablony = {2200, 2201, 2202, 2203, 2204, 2205, 2206, 2207, 2400, 2401, 2402, 2403, 2600, 2601,
                        2602, 2603, 2604, 4001, 4002, 4003, 4004};
    // Filters 1 and 2 choose the template numbers 2200–2207, 2400–2403, 2600–2604 and 4001–4004.
    // Numbers just outside these runs, such as 2199, 2605 and 4000, are left out.
    EXPECT_EQ(wybrane(1), szablony);
    EXPECT_EQ(wybrane(2), szablony);
    EXPECT_EQ(wybrane(3), (V{2201, 2202, 2203, 2204, 2205, 2206, 2401, 2402, 4001, 4002, 4003, 4004}));
    EXPECT_EQ(wybrane(4), (V{2203, 2204, 2205, 2206, 2601, 2602, 2603, 2604, 4001, 4004}));
    EXPECT_EQ(wybrane(5), (V{2601, 2602, 2603, 2604, 4001, 4002, 4004}));
    EXPECT_EQ(wybrane(11), V{2200});
    EXPECT_EQ(wybrane(21), V{8101});
    EXPECT_EQ(wybrane(22), V{8102});
    // Filter 12: everything but 4001..4004.
    V bezInfo;
    for (int n : numery)
        if (n < 4001 || n > 4004)
            bezInfo.push_back(n);
    EXPECT_EQ(wybrane(12), bezInfo);
    TfiltrDokum f;
    // Filter 7 gives empty text, which selects every row.
    EXPECT_TRUE(f.WydajFiltrDok("NRDOKUM", 7).isEmpty());
    // The exact text, spaces included, of the filter for number 2200.
    EXPECT_EQ(f.WydajFiltrDok("NRDOKUM", 11), " (  NRDOKUM = 2200  ) ");
}

} // namespace
