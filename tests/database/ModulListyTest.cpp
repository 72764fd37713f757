// The payroll-list catalogue: new lists, copies with their payments, deletion
// of the selected lists, one list's parameters and the lists of a period.
#include "FirmaTestowa.h"

#include "database/ModulListy.h"
#include "database/ModulZestawy.h"
#include "database/Schematy.h"
#include "framework/core/Bledy.h"

#include <memory>
#include <optional>

namespace {

// Fixture with no members of its own. Each test builds its lists, people and payments through the
// FirmaTestowa helpers and reads the outcome back with Licz and Skrypt.
class ModulListy : public FirmaTestowa {};

TEST_F(ModulListy, NowaListaWMiesiacu)
{
    // The module is built on the test firm's database with an administrator login and a null first
    // argument. It has no catalogue loaded until ListyRokuDoTabeli is called.
    TModulListy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    // The view's year and month supply the new list's name prefix and period. Here 2026 and 3 give
    // "L2026_03_" and 2026 * 12 + 3 = 24315, so this call has to come before NowaLista.
    m.ListyRokuDoTabeli(2026, 3);
    TpozSpisuList poz;
    // The title is stored with its space removed: "Premia roczna" becomes "Premiaroczna", and the
    // name is the view's prefix plus that title.
    m.NowaLista(QStringLiteral("Premia roczna"), poz);
    EXPECT_GT(poz.IDLISTY, 0);
    EXPECT_EQ(poz.NrListy, poz.IDLISTY); // a list without a number gets its id
    EXPECT_EQ(poz.RMlisty, 24315);       // March 2026: no year clamp
    EXPECT_EQ(poz.RMzus, 24315);
    EXPECT_EQ(poz.RMpit, 24315);
    EXPECT_EQ(poz.Nazwa, "L2026_03_Premiaroczna");
    EXPECT_EQ(poz.Tytul, "Premiaroczna");
    // No answer is scripted, so the confirmation that carries the full new name is asked and taken
    // as given.
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith("Czy utworzyć nową listę:   L2026_03_Premiaroczna"));
    // The catalogue is reloaded after the insert, so the new row is counted and becomes the
    // module's current position.
    ASSERT_EQ(m.DSspisLis->LiczbaRekordow(), 1);
    EXPECT_EQ(m.PozycjaSpisu().NrListy, poz.IDLISTY);

    // A list of another month is not in the month's catalogue.
    Lista(QStringLiteral("L2026_04_Premiaroczna"), 24316);
    // Reloading March leaves out the April list added straight to the table: the month view
    // filters on the list's period.
    m.ListyRokuDoTabeli(2026, 3);
    EXPECT_EQ(m.DSspisLis->LiczbaRekordow(), 1);
    // Month 0 loads the whole year, so both the March and the April list are counted.
    m.ListyRokuDoTabeli(2026, 0);
    EXPECT_EQ(m.DSspisLis->LiczbaRekordow(), 2);
}

TEST_F(ModulListy, OdmowyNowejListy)
{
    Lista(QStringLiteral("L2024_03_Premia"), 24291);
    TModulListy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TpozSpisuList poz;

    // The same name in another case is a duplicate.
    m.ListyRokuDoTabeli(2024, 3);
    // The search entry differs from the stored name only in letter case.
    TpozSpisuList szukana;
    szukana.Nazwa = QStringLiteral("l2024_03_premia");
    // Lokalizuj finds the row regardless of case, which is what makes the next name a duplicate.
    EXPECT_TRUE(m.Lokalizuj(szukana));
    // "premia" expands to "L2024_03_premia", which matches the stored list case-blind, so the
    // module refuses it with EPrzerwanie and leaves poz without an id.
    EXPECT_THROW(m.NowaLista(QStringLiteral("premia"), poz), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Istnieje już lista o nazwie:   L2024_03_premia");
    EXPECT_EQ(poz.IDLISTY, 0);

    // The year view refuses a new list.
    m.ListyRokuDoTabeli(2024, 0);
    // The year view was just loaded, and it has no single month to name the list after, so
    // creation is refused before any question is asked.
    EXPECT_THROW(m.NowaLista(QStringLiteral("Nowa"), poz), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith("Funkcja tworzenia nowej listy może być użyta tylko"));

    // "No" stores nothing.
    m.ListyRokuDoTabeli(2024, 3);
    // The scripted "No" declines the confirmation, and NowaLista ends with EPrzerwanie without
    // writing anything.
    Skrypt().odpowiedzi = {mrNie};
    EXPECT_THROW(m.NowaLista(QStringLiteral("Nowa"), poz), EPrzerwanie);

    // A failing insert is shown, goes no further and leaves the entry without an id.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER nie_wolno BEFORE INSERT ON TBL_LISTY "
                                       "BEGIN SELECT RAISE(ABORT, 'zakaz'); END"));
    // Clearing the script drops the earlier answers and messages, so the confirmation is taken as
    // given again and the error count starts from zero.
    Skrypt().Wyczysc();
    // The insert failure is reported through the script's error list instead of being thrown, yet
    // the name has already been built into poz.
    EXPECT_NO_THROW(m.NowaLista(QStringLiteral("Nowa"), poz));
    EXPECT_EQ(poz.IDLISTY, 0);
    EXPECT_EQ(poz.Nazwa, "L2024_03_Nowa");
    EXPECT_EQ(Skrypt().bledy.size(), 1);
    // Only the list seeded at the start of the test remains.
    EXPECT_EQ(Licz("TBL_LISTY"), 1);
}

TEST_F(ModulListy, KopiaListyZWyplatami)
{
    const int a = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    const int b = Osoba(QStringLiteral("Łoś"), QStringLiteral("Ewa"));
    const int stara = Lista(QStringLiteral("L2024_03_Płace"), 24291);
    Wyplata(stara, a, 5000);
    Wyplata(stara, b, 4321.09, true);
    int plakaty = 0;
    // The hook adds one when the wait poster is shown and subtracts one when it is hidden, so a
    // final count of 0 means every show was matched by a hide.
    HakPlakatuCzekania = [&](TuchwytOkna, bool pokaz) { plakaty += pokaz ? 1 : -1; };

    TModulListy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    // In a year view the copy gets the "_01_" prefix and the period 2024 * 12 + 1 = 24289.
    m.ListyRokuDoTabeli(2024, 0); // a year view names the copy in January
    TpozSpisuList zrodlo;
    // The source entry is read by id, independent of the loaded view.
    ASSERT_TRUE(m.CzytajParamListy(stara, zrodlo));
    TpozSpisuList nowa;
    Skrypt().Wyczysc();
    // One message is expected, naming both the source list and the new list.
    m.KopiujListe(nullptr, zrodlo, QStringLiteral("Kopia"), true, nowa);
    // The hook is cleared before the checks so that no later test keeps counting into this test's
    // variable.
    HakPlakatuCzekania = nullptr;
    EXPECT_EQ(plakaty, 0);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains("L2024_03_Płace"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains("do nowej listy płac:    L2024_01_Kopia"));
    EXPECT_GT(nowa.IDLISTY, stara);
    EXPECT_EQ(nowa.Nazwa, "L2024_01_Kopia");
    EXPECT_EQ(nowa.RMlisty, 24289);

    // Every stored column but the key and the list id is the same.
    QStringList kolumny;
    // The comparison list holds every stored payment column except the row key and the list link,
    // which must differ in the copy.
    for (const TdeklKolumny* k : DeklaracjaTabeli(QLatin1String(TBL_WYPLATY)).Przechowywane())
        if (k->nazwa != "IDWYPLATY" && k->nazwa != "IDLISTY")
            kolumny << k->nazwa;
    const QString lista = kolumny.join(", ");
    // EXCEPT keeps each source row that has no identical row in the copy. A count of 0, together
    // with the copy holding exactly 2 rows below, shows that each payment was carried over column
    // for column.
    const TtekstSQL roznica = QStringLiteral("SELECT COUNT(*) FROM (SELECT ") + lista
                              + " FROM TBL_WYPLATY WHERE IDLISTY = " + TtekstSQL::Wartosc(stara) + " EXCEPT SELECT "
                              + lista + " FROM TBL_WYPLATY WHERE IDLISTY = " + TtekstSQL::Wartosc(nowa.IDLISTY) + ")";
    EXPECT_EQ(Wartosc(roznica).toInt(), 0);
    EXPECT_EQ(Licz("TBL_WYPLATY", "IDLISTY = " + TtekstSQL::Wartosc(nowa.IDLISTY)), 2);
    // The copy also keeps the Polish letters of the comment on the row whose ZestawNIE is '1'.
    EXPECT_EQ(Wartosc("SELECT Komentarz FROM TBL_WYPLATY WHERE ZestawNIE = '1' AND IDLISTY = "
                      + TtekstSQL::Wartosc(nowa.IDLISTY))
                  .toString(),
              "Uwaga ąę");

    // A list without payments is copied as a catalogue row only.
    const int pusta = Lista(QStringLiteral("L2024_05_Pusta"), 24293);
    ASSERT_TRUE(m.CzytajParamListy(pusta, zrodlo));
    // The view is switched to May, so this copy is named with the "_05_" prefix.
    m.ListyRokuDoTabeli(2024, 5);
    m.KopiujListe(nullptr, zrodlo, QStringLiteral("Druga"), false, nowa);
    EXPECT_EQ(nowa.Nazwa, "L2024_05_Druga");
    EXPECT_EQ(Licz("TBL_WYPLATY", "IDLISTY = " + TtekstSQL::Wartosc(nowa.IDLISTY)), 0);
    // The count of 4 is the source, the first copy, the empty list and this second copy.
    EXPECT_EQ(Licz("TBL_LISTY"), 4);

    // A duplicate name is refused before anything is written.
    EXPECT_THROW(m.KopiujListe(nullptr, zrodlo, QStringLiteral("druga"), false, nowa), EPrzerwanie);
    EXPECT_EQ(Licz("TBL_LISTY"), 4);
}

TEST_F(ModulListy, NieudanaKopiaNieZostawiaNic)
{
    const int a = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    const int b = Osoba(QStringLiteral("Zając"), QStringLiteral("Ewa"));
    const int stara = Lista(QStringLiteral("L2024_03_Płace"), 24291);
    Wyplata(stara, a, 5000);
    Wyplata(stara, b, 3000);
    // The second payment cannot be written.
    FirmaTestu().Baza()->Wykonaj("CREATE TRIGGER bez_zajaca BEFORE INSERT ON TBL_WYPLATY WHEN NEW.IDOSOBY = "
                             + QString::number(b) + " BEGIN SELECT RAISE(ABORT, 'zakaz'); END");
    int plakaty = 0;
    HakPlakatuCzekania = [&](TuchwytOkna, bool pokaz) { plakaty += pokaz ? 1 : -1; };
    TModulListy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    m.ListyRokuDoTabeli(2024, 3);
    TpozSpisuList zrodlo, nowa;
    ASSERT_TRUE(m.CzytajParamListy(stara, zrodlo));
    m.ListyRokuDoTabeli(2024, 3);
    // The database failure escapes as EMojeBledy, not as the EPrzerwanie used for refusals.
    EXPECT_THROW(m.KopiujListe(nullptr, zrodlo, QStringLiteral("Kopia"), false, nowa), EMojeBledy);
    HakPlakatuCzekania = nullptr;
    EXPECT_EQ(plakaty, 0); // closed after the error too
    // The new entry gets no id, and both tables keep only their seeded rows.
    EXPECT_EQ(nowa.IDLISTY, 0);
    EXPECT_EQ(Licz("TBL_LISTY"), 1);
    EXPECT_EQ(Licz("TBL_WYPLATY"), 2);
    // The failed copy leaves no transaction open on the connection.
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    m.ListyRokuDoTabeli(2024, 3);
    // A fresh reload of March still shows only the source list.
    EXPECT_EQ(m.DSspisLis->LiczbaRekordow(), 1);
}

TEST_F(ModulListy, UsuwanieZaznaczonych)
{
    const int os = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    const int l1 = Lista(QStringLiteral("L2024_03_A"), 24291);
    const int l2 = Lista(QStringLiteral("L2024_03_B"), 24291);
    const int l3 = Lista(QStringLiteral("L2024_03_C"), 24291);
    Wyplata(l1, os, 100);
    Wyplata(l2, os, 200);
    // The set and its one position point at l1, so deleting l1 has to remove the position as well.
    FirmaTestu().Baza()->Wykonaj("INSERT INTO TBL_ZESTAWY (Nazwa, RMpocz, RMkonc) VALUES ('Zes2403_X', 24291, 24291)");
    const TtekstSQL idZ = TtekstSQL::Wartosc(FirmaTestu().Baza()->OstatniKlucz());
    FirmaTestu().Baza()->Wykonaj("INSERT INTO TBL_ZESPOZYCJE (IDZESTAWY, IDLISTY) VALUES (" + idZ + ", "
                             + TtekstSQL::Wartosc(l1) + ")");

    TModulListy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    m.ListyRokuDoTabeli(2024, 3);
    // The test grid is bound to the module's catalogue dataset and supplies the selected ids.
    SiatkaTestowa siatka(m.DSspisLis);

    // Nothing selected, or Cancel (the default): nothing is deleted.
    EXPECT_THROW(m.UsunZaznaczone(), EPrzerwanie);
    m.InicjujGrid(&siatka);
    EXPECT_THROW(m.UsunZaznaczone(), EPrzerwanie);
    // With the grid bound but nothing selected, the refusal gives this message.
    EXPECT_EQ(Skrypt().OstatniTekst(), "Nie wybrano żadnej listy do skasowania");
    siatka.wybrane = {l1, l2, l3};
    // All three lists are selected, but no answer is scripted and the question ends in Cancel, so
    // nothing is deleted.
    EXPECT_THROW(m.UsunZaznaczone(), EPrzerwanie);
    EXPECT_EQ(Licz("TBL_LISTY"), 3);

    // The second delete fails: the first stays deleted, the others stay.
    FirmaTestu().Baza()->Wykonaj("CREATE TRIGGER bez_b BEFORE DELETE ON TBL_LISTY WHEN OLD.IDLISTY = "
                             + QString::number(l2) + " BEGIN SELECT RAISE(ABORT, 'zakaz'); END");
    // OK confirms the delete of all three selected lists.
    Skrypt().odpowiedzi = {mrOK};
    // Lists are deleted one at a time: l1 is gone and stays gone, l2 fails with EMojeBledy, and l3
    // is never reached.
    EXPECT_THROW(m.UsunZaznaczone(), EMojeBledy);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    EXPECT_EQ(Licz("TBL_LISTY"), 2);
    EXPECT_EQ(Licz("TBL_LISTY", "IDLISTY = " + TtekstSQL::Wartosc(l1)), 0);
    // The deleted list took its payments and set positions with it.
    EXPECT_EQ(Licz("TBL_WYPLATY"), 1);
    EXPECT_EQ(Licz("TBL_ZESPOZYCJE"), 0);
    EXPECT_EQ(Licz("TBL_ZESTAWY"), 1);
    // The catalogue is reloaded after the failure and shows l2 and l3.
    EXPECT_EQ(m.DSspisLis->LiczbaRekordow(), 2);
}

TEST_F(ModulListy, ParametryIWykazOkresu)
{
    Lista(QStringLiteral("L2024_04_Zet"), 24292);
    const int id = Lista(QStringLiteral("L2024_03_Płace"), 24291);
    Lista(QStringLiteral("L2024_03_Ąbc"), 24291);
    Lista(QStringLiteral("L2024_06_Poza"), 24294);
    TModulListy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TpozSpisuList p;
    p.Nazwa = QStringLiteral("x");
    // An id with no list returns false and resets the entry: the preset name "x" is cleared and
    // Wybrana is false.
    EXPECT_FALSE(m.CzytajParamListy(id + 100, p));
    EXPECT_TRUE(p.Nazwa.isEmpty());
    EXPECT_FALSE(p.Wybrana);
    ASSERT_TRUE(m.CzytajParamListy(id, p));
    EXPECT_EQ(p.IDLISTY, id);
    EXPECT_EQ(p.RMlisty, 24291);
    EXPECT_EQ(p.Tytul, "Tyt");
    // A list that is found comes back with Wybrana set.
    EXPECT_TRUE(p.Wybrana);
    // Reading one list's parameters does not open the catalogue dataset.
    EXPECT_FALSE(m.DSspisLis->Aktywny());

    // The period from March to April 2024 takes both March lists and the April list, and leaves
    // out June.
    const TwykazList w = m.WykazListOkresu(2024, 3, 2024, 4);
    ASSERT_EQ(w.size(), 3u);
    // In code-point order "Płace" would come first, because Ą is above every ASCII letter. The
    // Polish order puts Ą right after A, so "Ąbc" leads.
    EXPECT_EQ(w[0].Nazwa, "L2024_03_Ąbc"); // the Polish order
    EXPECT_EQ(w[1].Nazwa, "L2024_03_Płace");
    EXPECT_EQ(w[2].Nazwa, "L2024_04_Zet");
    EXPECT_FALSE(m.FtoMiesc);
    // The period list is built without opening the catalogue dataset either.
    EXPECT_FALSE(m.DSspisLis->Aktywny());
}

TEST_F(ModulListy, RysowanieSiatki)
{
    // The module is made on the heap so that it can be deleted while the grid still lives.
    TModulListy* m = new TModulListy(nullptr, FirmaTestu().Baza(), ZalogujAdministratora());
    m->ListyRokuDoTabeli(2024, 3);
    SiatkaTestowa siatka(m->DSspisLis);
    m->InicjujGrid(&siatka);
    // Binding makes the grid read-only and names its first column's field.
    EXPECT_TRUE(siatka.tylkoOdczyt);
    EXPECT_EQ(siatka.poleKolumny1, "NazwaListy");
    ASSERT_TRUE(siatka.rysowanie);
    // Column 0 gets icon 15 when the cell holds a list name and -1 when the cell is empty.
    EXPECT_EQ(siatka.rysowanie({0, "L2024_03_A", false}).ikona, 15);
    EXPECT_EQ(siatka.rysowanie({0, "", false}).ikona, -1);
    // The font colour of column 1 depends on the view: a month view sets none.
    EXPECT_FALSE(siatka.rysowanie({1, "L2024_03_A", false}).kolorCzcionki); // a month view keeps its colours
    m->ListyRokuDoTabeli(2024, 0);
    // In a year view the colour follows the month in the list's name, unless the cell's third
    // field is true, in which case no colour is set.
    EXPECT_EQ(siatka.rysowanie({1, "L2024_03_A", false}).kolorCzcionki, QColor(0x00, 0x23, 0x99));
    EXPECT_FALSE(siatka.rysowanie({1, "L2024_03_A", true}).kolorCzcionki);
    EXPECT_EQ(KolorCzcionkiListy("L2024_04_A"), QColor(0x00, 0x60, 0x00));
    EXPECT_EQ(KolorCzcionkiListy("L2024_05_A"), QColor(0x23, 0x23, 0x23));
    EXPECT_EQ(KolorCzcionkiListy("L2024_06_A"), QColor(0x99, 0x23, 0x00));
    delete m;
    // The module's destructor removes the drawing callback it installed on the grid.
    EXPECT_FALSE(siatka.rysowanie); // the module takes its drawing away
}

// Both catalogue modules let go of a grid destroyed while bound: a later delete
// finds no selection, even when another grid has taken the same place, and
// the module's own end leaves that grid alone.
TEST_F(ModulListy, ZniszczonaSiatkaPuszczona)
{
    const int lista = Lista(QStringLiteral("L2024_03_A"), 24291);
    FirmaTestu().Baza()->Wykonaj("INSERT INTO TBL_ZESTAWY (Nazwa, RMpocz, RMkonc) VALUES ('Zes2403_X', 24291, 24291)");
    const int zestaw = static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
    // tworz builds a module with its catalogue loaded, and zbiorModulu returns that module's
    // dataset, so one body checks both lists and sets.
    auto sprawdz = [&](auto tworz, auto zbiorModulu, int id, const char* tabela, const char* brakWyboru) {
        SCOPED_TRACE(tabela);
        // A std::optional lets the grid be destroyed and built again at the same storage address
        // while the module lives.
        std::optional<SiatkaTestowa> siatka;
        {
            auto m = tworz();
            ZbiorDanych* zbior = zbiorModulu(*m);
            siatka.emplace(zbior);
            m->InicjujGrid(&*siatka);
            // The grid is destroyed while it is still bound to the living module.
            siatka.reset();
            siatka.emplace(zbior); // the same storage, never bound to the module
            siatka->wybrane = {id};
            // The replacement grid has its own selection and drawing callback, so any use of it by
            // the module would show.
            siatka->rysowanie = [](const TopisKomorki&) { return TrysunekKomorki{}; };
            Skrypt().odpowiedzi = {mrOK};
            // Even with the old grid's address now holding a grid that has a selection and an OK
            // answer, the delete reports that nothing is selected and removes no row.
            EXPECT_THROW(m->UsunZaznaczone(), EPrzerwanie);
            EXPECT_EQ(Skrypt().OstatniTekst(), QString::fromUtf8(brakWyboru));
            EXPECT_EQ(Licz(QString::fromLatin1(tabela)), 1);
        }
        // When the module is destroyed at the end of the block, it does not clear the drawing of
        // the grid that was never bound to it.
        EXPECT_TRUE(siatka->rysowanie);
    };
    sprawdz(
        [] {
            auto m = std::make_unique<TModulListy>(nullptr, FirmaTestu().Baza(), ZalogujAdministratora());
            m->ListyRokuDoTabeli(2024, 3);
            return m;
        },
        [](TModulListy& m) { return m.DSspisLis; }, lista, "TBL_LISTY", "Nie wybrano żadnej listy do skasowania");
    sprawdz(
        [] {
            auto m = std::make_unique<TModulZestawy>(nullptr, FirmaTestu().Baza(), ZalogujAdministratora());
            // false and 2024 load the sets of that year.
            m->ElementyDoTabeli(false, 2024);
            return m;
        },
        [](TModulZestawy& m) { return m.DSzestawy; }, zestaw, "TBL_ZESTAWY",
        "Nie wybrano żadnego zestawienia do skasowania");
}

} // namespace

namespace {

// A user who may only read payroll data is told so and stores nothing.
TEST_F(ModulListy, BezPrawaZapisuNicNiePowstaje)
{
    const int stara = Lista(QStringLiteral("L2024_03_Płace"), 24291);
    Wyplata(stara, Osoba(QStringLiteral("Kowal"), QStringLiteral("Jan")), 5000.0);
    {
        // The user from the fixture helper has no payroll write right.
        const Tuzytkownik& uzytkownik = BezPrawaZapisu(false);
        TModulListy m{nullptr, FirmaTestu().Baza(), uzytkownik};
        m.ListyRokuDoTabeli(2024, 3);
        TpozSpisuList poz, zrodlo;
        // A "Yes" is queued, so a confirmation, if one is asked, is accepted; the refusal then has
        // to come from the missing right and not from the answer.
        OdmowaZapisu([&] {
            Skrypt().odpowiedzi.push_back(mrTak);
            m.NowaLista(QStringLiteral("Nowa"), poz);
        });
        ASSERT_TRUE(m.CzytajParamListy(stara, zrodlo));
        // The catalogue is reloaded before the copy, as in the other copy tests.
        m.ListyRokuDoTabeli(2024, 3);
        OdmowaZapisu([&] { m.KopiujListe(nullptr, zrodlo, QStringLiteral("Kopia"), false, poz); });
        TModulZestawy z{nullptr, FirmaTestu().Baza(), uzytkownik};
        TeleSpisuZest zes;
        zes.Nazwa = QStringLiteral("Zes2403_X");
        TwykazEleZes el;
        // The sets module is refused the same way when it stores a set description.
        OdmowaZapisu([&] { z.ZapiszOpisZestawu(zes, el); });
        // Nothing was written: one list, its one payment and no set.
        EXPECT_EQ(poz.IDLISTY, 0);
        EXPECT_EQ(Licz("TBL_LISTY"), 1);
        EXPECT_EQ(Licz("TBL_WYPLATY"), 1);
        EXPECT_EQ(Licz("TBL_ZESTAWY"), 0);
    }

    // Given the payroll write right, a user who is no administrator writes.
    Tuzytkownik pisze;
    // Only uuPla is set; the user has no other rights and is no administrator.
    pisze.uuPla = 2;
    FirmaTestu().UstawUzytkownika(pisze);
    TModulListy m{nullptr, FirmaTestu().Baza(), FirmaTestu().Uzytkownik()};
    m.ListyRokuDoTabeli(2024, 3);
    TpozSpisuList poz;
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi.push_back(mrTak);
    m.NowaLista(QStringLiteral("Nowa"), poz);
    EXPECT_GT(poz.IDLISTY, 0);
    // The only message shown is the creation question; no refusal follows it.
    EXPECT_EQ(Skrypt().pokazane.size(), 1u) << "only the question";
}

} // namespace
