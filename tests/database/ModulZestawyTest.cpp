// Stored list sets and card files: the catalogue of a year, name tests,
// storing a set with its positions all or nothing, reading it back, deleting.
#include "FirmaTestowa.h"

#include "database/ModulZestawy.h"
#include "framework/core/Bledy.h"

namespace {

// Tests TModulZestawy, which stores list sets and card files in TBL_ZESTAWY together with their
// list positions in TBL_ZESPOZYCJE. Each test builds the module on the test company's database
// with an administrator logged in. ElementyDoTabeli loads a catalogue of one kind and year into
// DSzestawy, and the name test and the deletion work on that catalogue. Sets are stored by
// ZapiszOpisZestawu, which also writes the new ids back into the caller's set and elements, and
// read back by CzytajOpisZestawu. Month numbers fit year × 12 + month: 24291 is 2024 × 12 + 3,
// March 2024.
class ModulZestawy : public FirmaTestowa {
protected:
    // Every set gets the same title and department, a person range of 2 and full payouts. Only the
    // name, the month range and the two kind flags vary.
    static TeleSpisuZest Zestaw(const char* nazwa, int rmPocz, int rmKonc, bool kartoteka = false,
                                bool kompletList = false)
    {
        TeleSpisuZest z;
        z.Nazwa = QString::fromUtf8(nazwa);
        z.Tytul = QStringLiteral("Tytuł");
        z.RMpocz = rmPocz;
        z.RMkonc = rmKonc;
        z.ToKartoteka = kartoteka;
        z.KompletList = kompletList;
        z.KompletWypl = true;
        z.ZakresOsob = 2;
        z.Godnosc.IDosoby = 0;
        // The quote in the department checks that the text goes to the database and comes back
        // unchanged.
        z.Dzial = QStringLiteral("Dział 'B'");
        return z;
    }
    // Elements carry only list ids; storing fills in their set id.
    static TwykazEleZes Elementy(std::initializer_list<int> listy)
    {
        TwykazEleZes w;
        for (int id : listy) {
            TeleZestawu e;
            e.IDLISTY = id;
            w.push_back(e);
        }
        return w;
    }
};

TEST_F(ModulZestawy, RokOstatniegoMiesiacaIRodzaj)
{
    TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TwykazEleZes brak;
    // A card file spanning November 2023 to February 2024, so its catalogue year is taken from its
    // last month.
    TeleSpisuZest kart = Zestaw("Zka2311_2402_Roczna", 24288 - 1, 24290, true, true); // Nov 2023 .. Feb 2024
    m.ZapiszOpisZestawu(kart, brak);
    TeleSpisuZest zes = Zestaw("Zes2403_Premia", 24291, 24291, false, true);
    m.ZapiszOpisZestawu(zes, brak);
    // Storing a set does not open the catalogue.
    EXPECT_FALSE(m.DSzestawy->Aktywny());

    // Card files of 2024 show the set, while 2023, the year of its first month, shows nothing.
    m.ElementyDoTabeli(true, 2024);
    ASSERT_EQ(m.DSzestawy->LiczbaRekordow(), 1);
    EXPECT_EQ(m.PozycjaSpisu().Nazwa, "Zka2311_2402_Roczna");
    m.ElementyDoTabeli(true, 2023);
    EXPECT_EQ(m.DSzestawy->LiczbaRekordow(), 0);
    // Year 0 shows every year of the chosen kind, which here is still only the one card file.
    m.ElementyDoTabeli(true, 0);
    EXPECT_EQ(m.DSzestawy->LiczbaRekordow(), 1);

    // Case-blind, and only among the sets of the kind and year chosen last.
    m.ElementyDoTabeli(false, 2024);
    EXPECT_TRUE(m.JestTakaNazwa(QStringLiteral("zes2403_premia")));
    // A prefix of the name is not a match.
    EXPECT_FALSE(m.JestTakaNazwa(QStringLiteral("zes2403_prem")));
    EXPECT_FALSE(m.JestTakaNazwa(QStringLiteral("Zka2311_2402_Roczna")));
    m.ElementyDoTabeli(false, 2023);
    // The same name is not found once the catalogue holds another year, nor at 360 once it holds
    // another kind.
    EXPECT_FALSE(m.JestTakaNazwa(QStringLiteral("zes2403_premia")));
    m.ElementyDoTabeli(true, 2024);
    EXPECT_FALSE(m.JestTakaNazwa(QStringLiteral("zes2403_premia")));
}

TEST_F(ModulZestawy, ZapisIOdczyt)
{
    // Lista comes from the fixture and gives the id of a new payroll list for the given month.
    const int a = Lista(QStringLiteral("L2024_03_Zet"), 24291);
    const int b = Lista(QStringLiteral("L2024_03_Ąbc"), 24291);
    TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};

    // A set of every list stores no position and leaves the elements alone.
    TeleSpisuZest komplet = Zestaw("Zes2403_Wszystkie", 24291, 24291, false, true);
    TwykazEleZes el = Elementy({a, b});
    m.ZapiszOpisZestawu(komplet, el);
    EXPECT_GT(komplet.IDZESTAWY, 0);
    EXPECT_EQ(el[0].IDZESTAWY, 0);
    EXPECT_EQ(Licz("TBL_ZESPOZYCJE"), 0);

    TeleSpisuZest zes = Zestaw("Zes2403_Dwie", 24291, 24291);
    zes.KompletWypl = false;
    zes.ZakresOsob = 1;
    zes.Godnosc.IDosoby = 17;
    el = Elementy({a, b});
    m.ZapiszOpisZestawu(zes, el);
    // Ids grow with each stored set.
    ASSERT_GT(zes.IDZESTAWY, komplet.IDZESTAWY);
    // A stored position carries the new set's id back into the caller's element.
    EXPECT_EQ(el[1].IDZESTAWY, zes.IDZESTAWY);

    TeleSpisuZest odczyt;
    TwykazEleZes elOdczyt;
    ASSERT_TRUE(m.CzytajOpisZestawu(zes.IDZESTAWY, odczyt, elOdczyt));
    EXPECT_EQ(odczyt.Nazwa, "Zes2403_Dwie");
    EXPECT_EQ(odczyt.Tytul, "Tytuł");
    EXPECT_EQ(odczyt.Dzial, "Dział 'B'");
    EXPECT_FALSE(odczyt.KompletList);
    EXPECT_FALSE(odczyt.KompletWypl);
    EXPECT_FALSE(odczyt.ToKartoteka);
    EXPECT_EQ(odczyt.ZakresOsob, 1);
    EXPECT_EQ(odczyt.Godnosc.IDosoby, 17);
    ASSERT_EQ(elOdczyt.size(), 2u);
    // "Ąbc" comes before "Zet" although "Ą" has a higher code point than "Z", which shows the
    // order follows Polish letters.
    EXPECT_EQ(elOdczyt[0].NazwaLis, "L2024_03_Ąbc"); // by list name, in the Polish order
    EXPECT_EQ(elOdczyt[0].IDLISTY, b);
    EXPECT_EQ(elOdczyt[1].IDZESTAWY, zes.IDZESTAWY);
    EXPECT_GT(elOdczyt[1].IDZESPOZYCJE, 0);

    // Reading back a set that covers every list gives no elements.
    ASSERT_TRUE(m.CzytajOpisZestawu(komplet.IDZESTAWY, odczyt, elOdczyt));
    EXPECT_TRUE(odczyt.KompletList);
    EXPECT_TRUE(elOdczyt.empty());

    // A failed read clears the outputs, so this "x" must not survive.
    odczyt.Nazwa = "x";
    EXPECT_FALSE(m.CzytajOpisZestawu(zes.IDZESTAWY + 50, odczyt, elOdczyt));
    EXPECT_TRUE(odczyt.Nazwa.isEmpty());
    EXPECT_TRUE(elOdczyt.empty());
}

TEST_F(ModulZestawy, NieudanaPozycjaNieZostawiaNic)
{
    const int a = Lista(QStringLiteral("L2024_03_A"), 24291);
    const int c = Lista(QStringLiteral("L2024_03_C"), 24291);
    TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TeleSpisuZest zes = Zestaw("Zes2403_Trzy", 24291, 24291);
    // c + 100 names no list, so the second position fails after the set and the first position
    // have been written.
    TwykazEleZes el = Elementy({a, c + 100, c}); // the second names no list
    EXPECT_THROW(m.ZapiszOpisZestawu(zes, el), EMojeBledy);
    // The failure rolls back and leaves no transaction open, so neither table keeps a row.
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    EXPECT_EQ(Licz("TBL_ZESTAWY"), 0);
    EXPECT_EQ(Licz("TBL_ZESPOZYCJE"), 0);
    // The caller's set and elements name no set that does not exist.
    EXPECT_EQ(zes.IDZESTAWY, 0);
    for (const TeleZestawu& e : el)
        EXPECT_EQ(e.IDZESTAWY, 0);
}

TEST_F(ModulZestawy, UsuwanieZaznaczonych)
{
    const int a = Lista(QStringLiteral("L2024_03_A"), 24291);
    TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TeleSpisuZest z1 = Zestaw("Zes2403_Jeden", 24291, 24291);
    TeleSpisuZest z2 = Zestaw("Zes2403_Dwa", 24291, 24291);
    TwykazEleZes el = Elementy({a});
    m.ZapiszOpisZestawu(z1, el);
    m.ZapiszOpisZestawu(z2, el);
    m.ElementyDoTabeli(false, 2024);
    SiatkaTestowa siatka(m.DSzestawy);
    // The grid test object records the column and drawing setup that InicjujGrid makes.
    m.InicjujGrid(&siatka);
    EXPECT_EQ(siatka.poleKolumny1, "Nazwa");
    // With the list-set catalogue loaded, column 0 gets icon 13 and column 1 gets none; with card
    // files loaded it gets 12, as checked at 454.
    EXPECT_EQ(siatka.rysowanie({0, "Zes2403_Jeden", false}).ikona, 13);
    EXPECT_EQ(siatka.rysowanie({1, "Zes2403_Jeden", false}).ikona, -1);
    // With nothing selected a message is shown and EPrzerwanie is thrown, so nothing is deleted.
    EXPECT_THROW(m.UsunZaznaczone(), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Nie wybrano żadnego zestawienia do skasowania");
    siatka.wybrane = {z2.IDZESTAWY};
    // The confirmation is answered with OK.
    Skrypt().odpowiedzi = {mrOK};
    m.UsunZaznaczone();
    EXPECT_EQ(Licz("TBL_ZESTAWY"), 1);
    // The position of the remaining set stays.
    EXPECT_EQ(Licz("TBL_ZESPOZYCJE"), 1); // the deleted set's position went with it
    // The catalogue is reloaded after the delete, so it holds only the set that was kept.
    EXPECT_EQ(m.DSzestawy->LiczbaRekordow(), 1);
    m.ElementyDoTabeli(true, 2024);
    EXPECT_EQ(siatka.rysowanie({0, "Zka2401_2412_K", false}).ikona, 12);
}

} // namespace
