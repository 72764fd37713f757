// The working-time tables: person calendars, templates, the register with its
// date-ordered view, and the register handed out as stacks, sums and packages.
#include "FirmaTestowa.h"

#include "database/Firma.h"
#include "database/ModulCzas.h"
#include "database/ParamKadry.h"
#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"

namespace {

// Builds a serial date from year, month and day through KodujDate, so each entry below can give
// its dates in one short call.
TDataSeryjna D(int r, int m, int d) { return KodujDate(r, m, d); }

class ModulCzas : public FirmaTestowa {
protected:
    // Builds one register entry of kind r for a person. The start date also sets the entry's year
    // and month, so an entry from 20 March 2024 gets aRok 2024 and aMies 3. Hours default to 0 and
    // are set only for kinds counted in hours.
    static TnotaPas Nota(int idOsoby, TrodzajPas r, TDataSeryjna od, TDataSeryjna doD, int godz = 0)
    {
        TnotaPas n;
        n.Inicjuj(r);
        // Zapisz opens the register for the year read from here, so the start date's year decides
        // which year's register the entry goes into.
        n.aRok = RokDaty(od);
        n.aMies = MscDaty(od);
        n.Ktoto.IDosoby = idOsoby;
        n.Dpas.OdData = od;
        n.Dpas.DataDo = doD;
        n.Dpas.Godzin = godz;
        return n;
    }
    // Stores entries through a register opened for the person and year.
    static void Zapisz(TModulCzas& m, const std::vector<TnotaPas>& noty)
    {
        // Each entry gets its own register view, opened for that entry's year with month 0 and
        // closed after one insert (true marks a new entry). This lets one call store entries from
        // 2023 and from 2024 side by side.
        for (const TnotaPas& n : noty) {
            Tgodnosc g;
            g.IDosoby = n.Ktoto.IDosoby;
            m.OtworzWidokRejestru(n.aRok, 0, g, 0);
            m.NotujPozycjeRejestru(true, n);
            m.ZamknijWidokRejestru();
        }
    }
    // The default names are used where only the id is looked up. The missing-calendar case builds
    // its own identity with the person's real name and a cecha, because the message it checks
    // begins with them.
    static Tgodnosc Godnosc(int id, const char* nazwisko = "Nowak", const char* imie = "Jan")
    {
        Tgodnosc g;
        g.IDosoby = id;
        g.nazwisko = QString::fromUtf8(nazwisko);
        g.imie = QString::fromUtf8(imie);
        return g;
    }
};

// Saving a calendar with wolnoDodac false refuses to insert a row for a person who has none. The
// same save with true inserts one, and the stored Dane3 text is checked to be 93 characters long.
TEST_F(ModulCzas, KalendarzOsobyZapisDopisanieIOdczyt)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TharmonCP h;
    UtworzHarmonWzorcowy(2024, 0, h);
    h.GodnKalen = Godnosc(id);
    h.IDwzorKal = 7;
    h.ZmianyKal = true;
    h.DaneKalen(2, 30).Czysc();

    // No row exists yet and adding is not allowed, so the save answers false and the table stays
    // empty.
    EXPECT_FALSE(m.ZapiszKalendarzOsoby(h, false));
    EXPECT_EQ(Licz(QLatin1String(TBL_CPosoby)), 0);
    EXPECT_TRUE(m.ZapiszKalendarzOsoby(h, true));
    EXPECT_EQ(Licz(QLatin1String(TBL_CPosoby)), 1);
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT LENGTH(Dane3) FROM TBL_CPosoby")).toInt(), 93);

    ASSERT_TRUE(m.DaneCPosobyOk(2024, h.GodnKalen));
    TharmonCP r = m.WydajDaneCPosoby(2024, h.GodnKalen, true);
    EXPECT_TRUE(r.DaneTeSame(h));
    EXPECT_EQ(r.IDwzorKal, 7);
    EXPECT_TRUE(r.ZmianyKal);
    EXPECT_EQ(r.GodnKalen.IDosoby, id);
    // Reading the calendar leaves the CPosoby dataset closed again.
    EXPECT_FALSE(m.CPosoby->Aktywny());

    // An existing calendar is edited whatever wolnoDodac says.
    h.DaneKalen(3, 4).PWdnia = pw_Wolny;
    h.ZmianyKal = false;
    EXPECT_TRUE(m.ZapiszKalendarzOsoby(h, false));
    EXPECT_EQ(Licz(QLatin1String(TBL_CPosoby)), 1);
    r = m.WydajDaneCPosoby(2024, h.GodnKalen, true);
    EXPECT_EQ(r.DaneKalen(3, 4).PWdnia, pw_Wolny);
    EXPECT_FALSE(r.ZmianyKal);

    // No calendar for another year: the caller stops with the program's text.
    Tgodnosc g = Godnosc(id, "Kowalska", "Anna");
    g.cecha = QStringLiteral("B");
    // When asked to throw, a missing calendar raises EPrzerwanie after leaving a text that starts
    // with surname, first name and cecha. When not asked to throw, the call returns a result whose
    // Wykonano is false.
    EXPECT_THROW(m.WydajDaneCPosoby(2023, g, true), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Kowalska Anna B")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Brak kalendarza pracy na rok:  2023 ")));
    EXPECT_FALSE(m.WydajDaneCPosoby(2023, g, false).Wykonano);

    // The year's calendars in one read give each person what a single read gives.
    const int inna = Osoba(QStringLiteral("Zając"), QStringLiteral("Ewa"));
    TharmonCP h2;
    UtworzHarmonWzorcowy(2024, 1, h2);
    h2.GodnKalen = Godnosc(inna);
    ASSERT_TRUE(m.ZapiszKalendarzOsoby(h2, true));
    TharmonCP h3;
    UtworzHarmonWzorcowy(2025, 0, h3);
    h3.GodnKalen = Godnosc(inna);
    ASSERT_TRUE(m.ZapiszKalendarzOsoby(h3, true));
    // Three calendar rows exist, but the one for 2025 belongs to another year. The map for 2024,
    // keyed by person id, therefore holds 2 entries.
    const QHash<int, TharmonCP> rok = m.KalendarzeRoku(2024);
    ASSERT_EQ(rok.size(), 2);
    for (int osoba : {id, inna}) {
        const TharmonCP sam = m.WydajDaneCPosoby(2024, Godnosc(osoba), false);
        const TharmonCP z = rok.value(osoba);
        EXPECT_TRUE(z.Wykonano);
        EXPECT_TRUE(z.DaneTeSame(sam)) << osoba;
        EXPECT_EQ(z.IDkalend, sam.IDkalend);
        EXPECT_EQ(z.GodnKalen.IDosoby, osoba);
    }
    // The two people were built from templates 0 and 1. Their calendars differ, which shows that
    // each map entry holds its own person's data and not a shared copy.
    EXPECT_FALSE(rok.value(inna).DaneTeSame(rok.value(id)));
    EXPECT_FALSE(m.CPosoby->Aktywny());
}

TEST_F(ModulCzas, NieudanyZapisKalendarzaJestZgloszony)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TharmonCP h;
    UtworzHarmonWzorcowy(2024, 0, h);
    h.GodnKalen = Godnosc(id);
    ASSERT_TRUE(m.ZapiszKalendarzOsoby(h, true));
    // The engine refuses the update: the failure is shown and answered false.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER nie_zmieniaj BEFORE UPDATE ON TBL_CPosoby BEGIN "
                                       "SELECT RAISE(ABORT, 'zablokowane'); END"));
    // The calendar row already exists, so this save edits it and runs into the trigger. The stored
    // Wersja stays 1, so nothing of the refused update remains.
    h.WersjaKal = 9;
    Skrypt().Wyczysc();
    EXPECT_FALSE(m.ZapiszKalendarzOsoby(h, false));
    // The failure counts as reported when either a shown message or a logged error is present.
    EXPECT_FALSE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty());
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT Wersja FROM TBL_CPosoby")).toInt(), 1);

    // Template and register writes report a refused post too, storing nothing.
    for (const char* tabela : {"TBL_CPwzorce", "TBL_CPrejestr"})
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER nie_dopisuj_") + QString::fromLatin1(tabela)
                                 + " BEFORE INSERT ON " + QString::fromLatin1(tabela)
                                 + " BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
    bool jest = true;
    m.OtworzWzorceRoku(2024, jest);
    TharmonCP w;
    UtworzHarmonWzorcowy(2024, 1, w);
    Skrypt().Wyczysc();
    EXPECT_FALSE(m.ZapiszWzorzec(w));
    EXPECT_FALSE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty());
    // After the refused insert the template dataset is back in browse state, not left half-way
    // through an insert.
    EXPECT_EQ(m.CPwzorce->Stan(), TstanZbioru::Przegladanie);
    m.OtworzWidokRejestru(2024, 0, h.GodnKalen, 0);
    // A refused register insert throws rather than answering false, and the register is not left
    // in edit mode.
    EXPECT_ANY_THROW(m.NotujPozycjeRejestru(true, Nota(id, pa_Delegacja, D(2024, 3, 1), D(2024, 3, 1))));
    EXPECT_FALSE(m.CPrejestr->JestEdycja());
    // Neither the template table nor the register table gained a row.
    EXPECT_EQ(Licz(QLatin1String(TBL_CPwzorce)) + Licz(QLatin1String(TBL_CPrejestr)), 0);
}

// Working time is HR data: a user who may only read it is told so and no
// calendar, template or register entry is stored.
TEST_F(ModulCzas, BezPrawaZapisuKadrNicNieZapisano)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    TharmonCP h;
    UtworzHarmonWzorcowy(2024, 0, h);
    h.GodnKalen = Godnosc(id);
    TharmonCP w;
    UtworzHarmonWzorcowy(2024, 1, w);
    // This user may read HR data but not write it. The module is made on this user, so every write
    // below is checked against that right.
    const Tuzytkownik& uzytkownik = BezPrawaZapisu(true);
    TModulCzas m{nullptr, FirmaTestu().Baza(), uzytkownik};
    OdmowaZapisu([&] { m.ZapiszKalendarzOsoby(h, true); });
    bool jest = false;
    // Opening the year's templates is a read, so it still works for this user; only the save that
    // follows is refused.
    m.OtworzWzorceRoku(2024, jest);
    OdmowaZapisu([&] { m.ZapiszWzorzec(w); });
    m.OtworzWidokRejestru(2024, 0, h.GodnKalen, 0);
    OdmowaZapisu([&] { m.NotujPozycjeRejestru(true, Nota(id, pa_Delegacja, D(2024, 3, 1), D(2024, 3, 1))); });
    m.ZamknijWidokRejestru();
    EXPECT_EQ(Licz(QLatin1String(TBL_CPosoby)), 0);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPwzorce)), 0);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPrejestr)), 0);
}

TEST_F(ModulCzas, WzorceStandardoweRazINaRokNastepny)
{
    TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    // For a mid-2026 date, a full set of LiczbaHarmonWzorcowych templates is made for each year
    // from PierwszyRokKalendarza through 2026. The total is therefore that set size times the
    // number of years.
    m.UzupelnijWzorceStandardowe(D(2026, 6, 15));
    const int naRok = Licz(QLatin1String(TBL_CPwzorce), ss_Rowne(QStringLiteral("Rok"), 2026));
    EXPECT_EQ(naRok, LiczbaHarmonWzorcowych);
    const int razem = Licz(QLatin1String(TBL_CPwzorce));
    EXPECT_EQ(razem, (2026 - PierwszyRokKalendarza + 1) * LiczbaHarmonWzorcowych);
    EXPECT_FALSE(m.CPwzorce->Aktywny());

    // A second run finds every standard title already present and adds nothing.
    m.UzupelnijWzorceStandardowe(D(2026, 6, 15));
    EXPECT_EQ(Licz(QLatin1String(TBL_CPwzorce)), razem);

    // A title differing only in case counts as the same; a renamed one does not.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_CPwzorce SET Tytul = UPPER(Tytul) WHERE Rok = 2025"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_CPwzorce SET Tytul = 'Mój' WHERE Rok = 2024 AND IDWZORU = "
                                       "(SELECT MIN(IDWZORU) FROM TBL_CPwzorce WHERE Rok = 2024)"));
    // A December date also creates the following year, 2027. The 2025 titles were only
    // upper-cased, so they still count and nothing is added there. The renamed 2024 template no
    // longer matches, so its standard one is made again and 2024 ends up with one template more.
    m.UzupelnijWzorceStandardowe(D(2026, 12, 1));
    EXPECT_EQ(Licz(QLatin1String(TBL_CPwzorce), ss_Rowne(QStringLiteral("Rok"), 2027)), LiczbaHarmonWzorcowych);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPwzorce), ss_Rowne(QStringLiteral("Rok"), 2025)), LiczbaHarmonWzorcowych);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPwzorce), ss_Rowne(QStringLiteral("Rok"), 2024)), LiczbaHarmonWzorcowych + 1);

    // Reading the templates back: by title, by id, by matching days.
    bool jest = false;
    m.OtworzWzorceRoku(2027, jest);
    ASSERT_TRUE(jest);
    TharmonCP wzor;
    UtworzHarmonWzorcowy(2027, 1, wzor);
    // The title search ignores case, so the upper-cased title still finds the template made for
    // 2027.
    ASSERT_TRUE(m.LokalizujWzorzecTytul(wzor.TytKalend.toUpper()));
    const TharmonCP biezacy = m.WydajBiezacyWzorzec();
    EXPECT_EQ(biezacy.TytKalend, wzor.TytKalend);
    EXPECT_TRUE(biezacy.DaneTeSame(wzor));
    EXPECT_EQ(m.WydajWzorzecID(biezacy.IDkalend).TytKalend, wzor.TytKalend);
    // The cursor is put on the first row before each search. That way the test can see where the
    // search leaves it.
    m.CPwzorce->Pierwszy();
    // The matching template is found by its days, and the cursor is left standing on it.
    const TharmonCP zgodny = m.ZnajdzWzorzecZgodny(wzor);
    EXPECT_EQ(zgodny.IDkalend, biezacy.IDkalend);
    EXPECT_EQ(static_cast<int>(m.CPwzorceIDWZORU->Calkowita()), biezacy.IDkalend);
    TharmonCP obcy = wzor;
    obcy.DaneKalen(1, 2).PWdnia = pw_Swieto;
    m.CPwzorce->Pierwszy();
    const int pierwszy = static_cast<int>(m.CPwzorceIDWZORU->Calkowita());
    // When no template has the same days, the result's Wykonano is false and the cursor stays on
    // the row it started from.
    EXPECT_FALSE(m.ZnajdzWzorzecZgodny(obcy).Wykonano);
    EXPECT_EQ(static_cast<int>(m.CPwzorceIDWZORU->Calkowita()), pierwszy);

    // An edited template keeps its row.
    TharmonCP zmieniony = biezacy;
    zmieniony.TytKalend = QStringLiteral("Zmiana ąę");
    EXPECT_TRUE(m.ZapiszWzorzec(zmieniony));
    EXPECT_EQ(Licz(QLatin1String(TBL_CPwzorce), ss_Rowne(QStringLiteral("Rok"), 2027)), LiczbaHarmonWzorcowych);
    // An id with no row makes the save answer false instead of inserting a new template.
    zmieniony.IDkalend = 999999;
    EXPECT_FALSE(m.ZapiszWzorzec(zmieniony));
}

TEST_F(ModulCzas, WidokRejestruMiesiacaWedlugDatZNazwami)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    const int inna = Osoba(QStringLiteral("Zając"), QStringLiteral("Ewa"));
    TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    Zapisz(m, {Nota(id, pa_DniNiezdChorobo, D(2024, 3, 20), D(2024, 3, 22)),
               Nota(id, pa_UrWypoczynkowy, D(2024, 3, 4), D(2024, 3, 5)),
               Nota(id, pa_Delegacja, D(2024, 4, 2), D(2024, 4, 2)),
               Nota(inna, pa_Delegacja, D(2024, 3, 1), D(2024, 3, 1)),
               Nota(id, pa_GodzNadliczb50, D(2024, 3, 12), D(2024, 3, 12), 2)});
    // Ident 950 belongs only to the sick-leave entry, and its stored start date begins with the
    // ISO form 2024-03-20.
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT OdDaty FROM TBL_CPrejestr WHERE Ident = 950")).toString().left(10),
              "2024-03-20");

    // Month 3 for this person leaves out the April trip and the other person's entry, so 3 rows
    // remain.
    m.OtworzWidokRejestru(2024, 0, Godnosc(id), 3);
    ZbiorDanych* v = m.CPrejVirt;
    ASSERT_EQ(v->LiczbaRekordow(), 3);
    std::vector<int> kody;
    QStringList nazwy;
    for (v->Pierwszy(); !v->Eof(); v->Nastepny()) {
        kody.push_back(static_cast<int>(v->PoleONazwie(QStringLiteral("Ident"))->Calkowita()));
        nazwy << v->PoleONazwie(QStringLiteral("Nazwa"))->Tekst();
    }
    // The view is ordered by start date, not by storing order. The entries of 4, 12 and 20 March
    // come out as 750, 500 and 950.
    EXPECT_EQ(kody, (std::vector<int>{750, 500, 950}));
    EXPECT_EQ(nazwy.at(0).trimmed(), NazwaRodzajuPas(pa_UrWypoczynkowy).trimmed());

    // The entry under the view's cursor, edited and read back.
    v->Pierwszy();
    // The second row is the 12 March overtime entry, which was stored with 2 hours.
    v->Nastepny();
    TnotaPas n = m.WydajPozycjeWidoku();
    EXPECT_EQ(n.Ident, 500);
    EXPECT_EQ(n.Dpas.Godzin, 2);
    n.Dpas.Godzin = 3;
    // false edits the existing entry, found by its IDrej, instead of adding a new one.
    m.NotujPozycjeRejestru(false, n);
    // Reopened with 1, the view's cursor stands on the entry just edited, and that entry shows the
    // new hours.
    m.OtworzWidokRejestru(2024, 1, Godnosc(id), 3);
    EXPECT_EQ(static_cast<int>(m.CPrejVirt->PoleONazwie(QStringLiteral("IDREJESTR"))->Calkowita()), n.IDrej);
    EXPECT_EQ(m.WydajPozycjeWidoku().Dpas.Godzin, 3);

    // The other entries of the month, with an en dash.
    TnotaPas nowa = Nota(id, pa_Delegacja, D(2024, 3, 25), D(2024, 3, 25));
    // For a new entry, every March entry of the person is listed, each line ending with CRLF. The
    // form is dd.mm.yyyy, an en dash, the end date, four spaces, then the kind's name. For an
    // entry already stored, that entry leaves itself out, so 2 lines remain.
    const QString opis = m.OpisInnychPozycji(nowa);
    EXPECT_EQ(opis.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(opis.contains(QStringLiteral("04.03.2024 \u2013 05.03.2024    ") + NazwaRodzajuPas(pa_UrWypoczynkowy)))
        << opis.toStdString();
    EXPECT_EQ(m.OpisInnychPozycji(n).count(QStringLiteral("\r\n")), 2);

    // A row gone meanwhile stops the edit with the program's text.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_CPrejestr WHERE IDREJESTR = ") + TtekstSQL::Wartosc(n.IDrej));
    // The dataset is refreshed so it no longer holds the row that was deleted through SQL.
    m.CPrejestr->Odswiez();
    Skrypt().Wyczysc();
    // Editing an entry whose row is gone throws EPrzerwanie with a text naming the missing id.
    EXPECT_THROW(m.NotujPozycjeRejestru(false, n), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("W rejestrze CP brak pozycji ID = ") + QString::number(n.IDrej));

    // Deleting through the view.
    m.OtworzWidokRejestru(2024, 0, Godnosc(id), 3);
    // The overtime row is gone, so March now shows only the vacation and the sick leave.
    ASSERT_EQ(m.CPrejVirt->LiczbaRekordow(), 2);
    m.CPrejVirt->Pierwszy();
    // Deleting through the view also removes the row from the table. Of the person's three
    // remaining rows (vacation, sick leave, April trip), deleting the vacation leaves 2.
    m.UsunPozycjeRejestru();
    EXPECT_EQ(m.CPrejVirt->LiczbaRekordow(), 1);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPrejestr), ss_Rowne(QStringLiteral("IDOSOBY"), id)), 2);
    m.ZamknijWidokRejestru();
    EXPECT_FALSE(m.CPrejestr->Aktywny());
    // Closing the view closes the register and clears the PrivKalkulujCPrejestr flag.
    EXPECT_FALSE(m.PrivKalkulujCPrejestr);
}

TEST_F(ModulCzas, StosySumyIPaczki)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    const int inna = Osoba(QStringLiteral("Zając"), QStringLiteral("Ewa"));
    TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    Zapisz(m, {Nota(id, pa_Delegacja, D(2023, 10, 30), D(2023, 10, 31)),
               Nota(id, pa_UrWypoczynkowy, D(2023, 11, 20), D(2023, 11, 21)),
               Nota(id, pa_DniNiezdChorobo, D(2024, 2, 5), D(2024, 2, 9)),
               Nota(id, pa_DniNiezdChorobo, D(2024, 1, 8), D(2024, 1, 9)),
               Nota(id, pa_UrWypoczynkowy, D(2024, 3, 4), D(2024, 3, 4)),
               Nota(inna, pa_UrWypoczynkowy, D(2024, 1, 15), D(2024, 1, 15))});

    // The range November 2023 to February 2024 leaves out the October trip, the March vacation and
    // the other person. The three entries come back ordered by start date, even though February
    // was stored before January.
    TstosNotPas s = m.WydajStosCPrejestrEX(2023, 11, 2024, 2, Godnosc(id), true, TzbiorPas{}, QString());
    ASSERT_EQ(s.ileNot(), 3);
    EXPECT_EQ(s.aNoty[0].Dpas.OdData, D(2023, 11, 20));
    EXPECT_EQ(s.aNoty[1].Dpas.OdData, D(2024, 1, 8));
    EXPECT_EQ(s.aNoty[2].Dpas.OdData, D(2024, 2, 5));
    EXPECT_FALSE(m.CPrejestr->Aktywny());

    // With only sick leave in the filter set, both January and February sick leaves are counted.
    // The March vacation shows as empty although it is stored.
    const TsumyPas sumy =
        m.WydajSumyCPrejestr(2024, 1, 12, Godnosc(id), false, TzbiorPas{pa_DniNiezdChorobo}, QString());
    EXPECT_EQ(sumy.ilePoz(pa_DniNiezdChorobo), 2);
    EXPECT_TRUE(sumy.pusta(pa_UrWypoczynkowy));

    TpaczkaStosyNot p;
    const Tgodnosc bezRejestru = Godnosc(Osoba(QStringLiteral("Pusty"), QStringLiteral("Jan")));
    // The person with no register entries gets no stack, so three people give 2 stacks.
    m.PaczkaStosyNaWynos(p, 2024, 1, 12, {Godnosc(inna), bezRejestru, Godnosc(id)}, true, TzbiorPas{}, QString());
    ASSERT_EQ(p.aStosy.size(), 2u);
    EXPECT_EQ(p.Wydaj(Godnosc(inna)).ileNot(), 1);
    const TstosNotPas jej = p.Wydaj(Godnosc(id));
    ASSERT_EQ(jej.ileNot(), 3);
    EXPECT_EQ(jej.aNoty[0].Dpas.OdData, D(2024, 1, 8));
    // The package gives each person the stack a single read gives.
    const TstosNotPas sam = m.WydajStosCPrejestr(2024, 1, 12, Godnosc(id), true, TzbiorPas{}, QString());
    ASSERT_EQ(sam.ileNot(), jej.ileNot());
    for (int i = 0; i < sam.ileNot(); ++i)
        EXPECT_TRUE(sam.aNoty[i].TaSama(jej.aNoty[i])) << i;
    // The year's register of every person in one read.
    const QHash<int, std::vector<TnotaPas>> rejestr = m.RejestrRoku(2024);
    EXPECT_EQ(rejestr.size(), 2);
    EXPECT_EQ(rejestr.value(id).size(), 3u);
    EXPECT_EQ(rejestr.value(inna).size(), 1u);
    EXPECT_FALSE(m.CPrejestr->Aktywny());
}

TEST_F(ModulCzas, BlokParametrowKadrPozyczaModuly)
{
    TModulCzas mcp{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TparamKadry p;
    p.MCP = &mcp;
    p.NazwaWP = QStringLiteral("Kadry");
    // The copy keeps the module pointer after the original is cleared, which shows that Czysc
    // resets only the block it is called on.
    const TparamKadry kopia = p;
    p.Czysc();
    EXPECT_EQ(p.MCP, nullptr);
    EXPECT_TRUE(p.NazwaWP.isEmpty());
    EXPECT_EQ(kopia.MCP, &mcp);
    EXPECT_EQ(ParamKadryPusty.MK, nullptr);
}

TEST_F(ModulCzas, BlokParametrowKadrCzytaOpcjeIUzytkownikaSwojejFirmy)
{
    // A block without a firm has neither report options nor a user.
    TparamKadry p;
    // A block made without a firm raises these messages instead of giving options or a user.
    EXPECT_EQ(KomunikatBledu([&] { p.OpcjeRaportow(); }),
              QStringLiteral("Raport uruchomiono bez opcji raportów otwartej firmy."));
    EXPECT_EQ(KomunikatBledu([&] { p.WymaganaFirma("Kadry"); }),
              QStringLiteral("Moduł danych \"Kadry\" utworzono bez zalogowanego użytkownika: zapis odrzucono."));
    // Two boards' blocks each read their own firm's.
    Tfirma a, b;
    Tuzytkownik jan, ewa;
    jan.uzytk = QStringLiteral("JAN");
    ewa.uzytk = QStringLiteral("EWA");
    // uuKad 2 gives EWA the right to write HR data, while JAN's default does not; the checks below
    // rely on that difference.
    ewa.uuKad = 2;
    a.UstawUzytkownika(jan);
    b.UstawUzytkownika(ewa);
    // After this call p reads firm a and q reads firm b, as the user checks below show.
    const TparamKadry q = OpcjeRaportowSwojejFirmy(p, a, b);
    EXPECT_EQ(p.WymaganaFirma("Kadry").Uzytkownik().uzytk, QStringLiteral("JAN"));
    EXPECT_FALSE(p.WymaganaFirma("Kadry").Uzytkownik().PrawoZapisuKadr(false));
    EXPECT_EQ(q.WymaganaFirma("Kadry").Uzytkownik().uzytk, QStringLiteral("EWA"));
    EXPECT_TRUE(q.WymaganaFirma("Kadry").Uzytkownik().PrawoZapisuKadr(false));
}

} // namespace
