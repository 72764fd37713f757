// The person, group and drag clipboards between the boards: which paste goes
// where and with what, values written by field name, groups, and the drop
// that moves a person between HR and the archive.
#include "CzystySchowekRekordow.h"
#include "PlanszeTestowe.h"

#include "database/UslugiZbiorow.h"
#include "framework/core/SchowekRekordow.h"
#include "shell/SchowekOsoby.h"

#include <QMimeData>
#include <QMouseEvent>
#include <memory>

using namespace plansze_testowe;

namespace {

// A name unlike the test firm's, put into Ffirma to make an entry look as if it came from another
// firm.
const QString kInnaFirma = QStringLiteral("Firma obca");

// The three clipboards are emptied before and after each test so no entry carries over from one
// test to the next.
class SchowekOsobyTest : public FirmaPlansz {
protected:
    TczystySchowekRekordow czystySchowek;
    void SetUp() override
    {
        FirmaPlansz::SetUp();
        SchowekOsoby().Czysc();
        SchowekGrupy().Czysc();
        SchowekPrzeciagania().Czysc();
    }
    void TearDown() override
    {
        SchowekOsoby().Czysc();
        SchowekGrupy().Czysc();
        SchowekPrzeciagania().Czysc();
        FirmaPlansz::TearDown();
    }
    // An archive board gets the name "Archiwum" and any other type gets "Kadry".
    PlanszaKadr* Kadry(TtypPlanszy typ = tpKadrowa)
    {
        return Kreuj(typ, new PlanszaKadr, typ == tpArchiwum ? QStringLiteral("Archiwum") : QStringLiteral("Kadry"));
    }
    // idListy is set before Kreuj so the board opens that list when it is created.
    PlanszaListy* Listy(int id, TtypPlanszy typ = tpPlacowa)
    {
        auto* p = new PlanszaListy;
        p->idListy = id;
        return Kreuj(typ, p, QStringLiteral("Płace"));
    }
    // Moves the board's dataset to the person's row and returns whether it was found; the copy
    // actions then work on that row.
    static bool Na(T_matkaPlansz* p, int id)
    {
        return LokalizujID(p->exDaneSet, id, false);
    }
    // A dataset over a table of the firm's database.
    std::unique_ptr<ZbiorDanych> Zbior(const QString& tabela)
    {
        auto z = std::make_unique<ZbiorDanych>();
        z->UstawNazwe(tabela);
        z->UstawBaze(FirmaTestu().Baza());
        z->UstawSQL(TtekstSQL(QStringLiteral("SELECT * FROM ") + tabela));
        z->Otworz();
        return z;
    }
};

// Field descriptions marked as writable, one per name; any field not listed counts as not
// writable.
TopisyPol Zapisywalne(std::initializer_list<const char*> nazwy)
{
    TopisyPol o;
    for (const char* n : nazwy) {
        TopisPola p;
        p.opNazwa = QString::fromLatin1(n);
        p.opZapis = true;
        o.DodajPole(p);
    }
    return o;
}

} // namespace

TEST_F(SchowekOsobyTest, ValuesLandUnderTheirOwnFieldNames)
{
    for (const char* sql : {"CREATE TABLE T_ZRODLO (ID INTEGER PRIMARY KEY, Miasto TEXT, Telefon TEXT, Stawka REAL, "
                            "Tajne TEXT)",
                            "INSERT INTO T_ZRODLO VALUES (7, 'Kraków', '123', 2500.5, 'x')",
                            "CREATE TABLE T_WIECEJ (ID INTEGER PRIMARY KEY, Miasto TEXT, Telefon TEXT, Stawka REAL, "
                            "Tajne TEXT, Nowe TEXT)",
                            "INSERT INTO T_WIECEJ VALUES (1, '', '', 0, 'y', 'stare')",
                            "CREATE TABLE T_MNIEJ (ID INTEGER PRIMARY KEY, Miasto TEXT, Stawka REAL)",
                            "INSERT INTO T_MNIEJ VALUES (1, '', 0)",
                            "CREATE TABLE T_ZAMIANA (ID INTEGER PRIMARY KEY, Stawka REAL, Telefon TEXT, Miasto TEXT)",
                            "INSERT INTO T_ZAMIANA VALUES (1, 0, '', '')"})
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QString::fromUtf8(sql)));
    TschowekOsoby S;
    // A read for an HR entry with an empty identity and the test firm's name, filled from the
    // single row of T_ZRODLO (ID 7).
    S.InicOdczyt(trKadrowy, Tgodnosc(), FirmaTestu().Nazwa());
    S.CzytRekord(*Zbior(QStringLiteral("T_ZRODLO")));
    // Tajne is not for group writing and ID is the key: neither is written.
    const TopisyPol opisy = Zapisywalne({"ID", "Miasto", "Telefon", "Stawka", "Nowe"});
    struct Przypadek {
        const char* tabela;
        int zapisanych;
    };
    // Fields are matched by name, not position. T_WIECEJ takes Miasto, Telefon and Stawka (3);
    // T_MNIEJ lacks Telefon and takes 2; T_ZAMIANA has its columns in another order and still
    // takes 3.
    for (const Przypadek& p : {Przypadek{"T_WIECEJ", 3}, Przypadek{"T_MNIEJ", 2}, Przypadek{"T_ZAMIANA", 3}}) {
        auto z = Zbior(QString::fromLatin1(p.tabela));
        z->Edytuj();
        EXPECT_EQ(S.PiszRekord(*z, opisy), p.zapisanych) << p.tabela;
        z->Zatwierdz();
        const auto pole = [&](const char* n) { return z->PoleONazwie(QString::fromLatin1(n))->Tekst(); };
        // The key keeps the target's 1 rather than the source's 7.
        EXPECT_EQ(pole("ID"), QStringLiteral("1")) << p.tabela;
        EXPECT_EQ(pole("Miasto"), QStringLiteral("Kraków")) << p.tabela;
        EXPECT_EQ(z->PoleONazwie(QStringLiteral("Stawka"))->Liczba(), 2500.5) << p.tabela;
        if (QString::fromLatin1(p.tabela) != QLatin1String("T_MNIEJ")) {
            EXPECT_EQ(pole("Telefon"), QStringLiteral("123")) << p.tabela;
        }
    }
    // The empty entry writes nothing.
    auto pusty = Zbior(QStringLiteral("T_MNIEJ"));
    // The empty entry writes nothing even with the same descriptions and an open edit.
    pusty->Edytuj();
    EXPECT_FALSE(SchowekNIL().NieJestNIL());
    EXPECT_EQ(SchowekNIL().PiszRekord(*pusty, opisy), 0);
    pusty->Anuluj();
    // Reopened after the earlier writes: Nowe had no source value and Tajne is not writable, so
    // both keep their first values.
    auto wiecej = Zbior(QStringLiteral("T_WIECEJ"));
    EXPECT_EQ(wiecej->PoleONazwie(QStringLiteral("Nowe"))->Tekst(), QStringLiteral("stare"));
    EXPECT_EQ(wiecej->PoleONazwie(QStringLiteral("Tajne"))->Tekst(), QStringLiteral("y"));
}

TEST_F(SchowekOsobyTest, ThePasteRulesByKindBoardAndFirm)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int idListy = ListaPlac();
    WyplataOsoby(idListy, kowalski, 4000);
    auto* kadry = Kadry();
    auto* archiwum = Kadry(tpArchiwum);
    auto* lista = Listy(idListy);
    auto* zestaw = Listy(idListy, tpZestawu);
    const QString miedzyFirmami = QStringLiteral("Między firmami można wklejać dane z kadr do");
    const QString taSamaFirma = QStringLiteral("W tej samej firmie nie można wklejać danych");
    const QString domyslny = QStringLiteral("Nie można wkleić danych osoby do tej planszy");
    // Odmowa means EPrzerwanie and an error icon, Nazwisko means an offer of the name only, and
    // Komplet means an offer of the full data.
    enum Wynik { Odmowa, Nazwisko, Komplet };
    struct Przypadek {
        TtypRekordu typ;
        bool innaFirma;
        T_matkaPlansz* plansza;
        Wynik wynik;
        QString tekst;
    };
    // Same-firm HR or archive data is refused on its own kind of board, and another firm's data
    // goes only to a board of the same kind. A payment goes only to a payroll list of the same
    // firm. Same-firm HR data gives a list the name only, and the set board (tpZestawu) refuses
    // everything.
    const Przypadek przypadki[] = {
        {trKadrowy, false, kadry, Odmowa, taSamaFirma},
        {trArchiwum, false, archiwum, Odmowa, taSamaFirma},
        {trKadrowy, true, kadry, Komplet, {}},
        {trKadrowy, true, archiwum, Odmowa, miedzyFirmami},
        {trArchiwum, true, archiwum, Komplet, {}},
        {trArchiwum, true, kadry, Odmowa, miedzyFirmami},
        {trPlacowy, true, kadry, Odmowa, domyslny},
        {trPlacowy, false, lista, Komplet, {}},
        {trKadrowy, false, lista, Nazwisko, {}},
        {trArchiwum, false, lista, Odmowa, domyslny},
        {trKadrowy, true, lista, Odmowa, domyslny},
        {trPlacowy, false, zestaw, Odmowa, domyslny},
        {trKadrowy, false, zestaw, Odmowa, domyslny},
    };
    for (const Przypadek& p : przypadki) {
        Tgodnosc G;
        G.IDosoby = kowalski;
        G.nazwisko = QStringLiteral("Kowalski");
        G.imie = QStringLiteral("Jan");
        SchowekOsoby().InicOdczyt(p.typ, G, FirmaTestu().Nazwa());
        if (p.innaFirma)
            SchowekOsoby().Ffirma = kInnaFirma;
        Skrypt().Wyczysc();
        // The single answer confirms the one question, so a case that is not refused still
        // returns.
        Skrypt().odpowiedzi = {mrOK};
        bool komplet = false;
        // Turns the refusal exception into true, so every case reaches the checks below.
        const bool przerwane = [&] {
            try {
                SprawdzWklejenie(*p.plansza, false, komplet);
            } catch (const EPrzerwanie&) {
                return true;
            }
            return false;
        }();
        const QString opis = QStringLiteral("%1 %2 -> %3").arg(NazwaTypuRekordu(p.typ)).arg(p.innaFirma).arg(
            p.plansza->MetkaMatki().TypPlanszy);
        // Each case shows exactly one message: either the refusal or the question.
        ASSERT_EQ(Skrypt().pokazane.size(), 1u) << opis.toStdString();
        const QString tekst = Skrypt().OstatniTekst();
        EXPECT_TRUE(tekst.contains(p.innaFirma ? QStringLiteral("osoby z INNEJ FIRMY") : QStringLiteral("osoby z tej firmy")))
            << opis.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("nazwisko osoby:  KOWALSKI JAN"))) << opis.toStdString();
        EXPECT_EQ(przerwane, p.wynik == Odmowa) << opis.toStdString();
        if (p.wynik == Odmowa) {
            EXPECT_TRUE(tekst.contains(p.tekst)) << opis.toStdString() << " " << tekst.toStdString();
            EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError) << opis.toStdString();
        } else {
            EXPECT_EQ(komplet, p.wynik == Komplet) << opis.toStdString();
            EXPECT_TRUE(tekst.endsWith(p.wynik == Komplet ? QStringLiteral("Czy wkleić komplet danych osoby ze schowka ?")
                                                          : QStringLiteral("Czy wkleić nazwisko i imię ze schowka ?")))
                << opis.toStdString();
        }
    }
    // An empty clipboard says so, also for a group.
    SchowekOsoby().Czysc();
    // With the entry emptied, the person paste and the group paste (true) each refuse with their
    // own message.
    Skrypt().Wyczysc();
    bool komplet = false;
    EXPECT_THROW(SprawdzWklejenie(*lista, false, komplet), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Schowek dla OSOBY jest pusty"));
    EXPECT_THROW(SprawdzWklejenie(*lista, true, komplet), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Schowek dla GRUPY osób jest pusty"));
}

TEST_F(SchowekOsobyTest, PastedPersonsBringAllTheirDataOrOnlyTheName)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Ustaw(kowalski, "Miasto", QStringLiteral("Gdańsk"));
    Ustaw(kowalski, "Telefon", QStringLiteral("555"));
    const int idListy = ListaPlac();
    const int druga = FirmaTestowa::Lista(QStringLiteral("Druga"), 2025 * 12 + 4);
    WyplataOsoby(idListy, kowalski, 4321);
    auto* kadry = Kadry();

    // HR data from another firm: all of it, a new number, the source's id never.
    ASSERT_TRUE(Na(kadry, kowalski));
    // Copies Kowalski, then marks the entry as coming from another firm so it may be imported into
    // HR.
    KopiujOsobeDoSchowka(*kadry);
    SchowekOsoby().Ffirma = kInnaFirma;
    SchowekOsoby().Fnadawca.cecha = QStringLiteral("2"); // another person of the same name
    Skrypt().odpowiedzi = {mrOK};
    kadry->WykonajAkcje(QStringLiteral("AkcjaImportOsoby"));
    ASSERT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2) << Pokazane().toStdString();
    // The new person has the highest id: an import gets a new row, never the source's id.
    const int nowy = Wartosc(TtekstSQL("SELECT MAX(IDOSOBY) FROM TBL_KADRY")).toInt();
    EXPECT_NE(nowy, kowalski);
    EXPECT_EQ(Kolumna(nowy, "Miasto"), QStringLiteral("Gdańsk"));
    EXPECT_EQ(Kolumna(nowy, "Telefon"), QStringLiteral("555"));
    EXPECT_EQ(Kolumna(nowy, "CECHA"), QStringLiteral("2"));
    // The new person gets its own positive number.
    EXPECT_GT(Kolumna(nowy, "NROSOBY").toInt(), 0);

    // A payment into another list: all payment fields; an HR row: the name only.
    auto* lista = Listy(idListy);
    // The list holds Kowalski's one payment of 4321.
    ASSERT_EQ(lista->exDaneSet->LiczbaRekordow(), 1);
    KopiujOsobeDoSchowka(*lista);
    auto* inna = Listy(druga);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    inna->WykonajAkcje(QStringLiteral("AkcjaImportOsoby"));
    ASSERT_EQ(inna->exDaneSet->LiczbaRekordow(), 1) << Pokazane().toStdString();
    // Looked up by list id, so this is the one payment on the second list; it keeps the rate and
    // the person.
    EXPECT_DOUBLE_EQ(Kolumna(druga, "WarPlacyStaw", "TBL_WYPLATY", "IDLISTY").toDouble(), 4321);
    EXPECT_EQ(Kolumna(druga, "IDOSOBY", "TBL_WYPLATY", "IDLISTY").toInt(), kowalski);

    // An HR entry pasted on a list offers the name only, so the new payment has no rate; COALESCE
    // counts a null as 0.
    ASSERT_TRUE(Na(kadry, nowy));
    KopiujOsobeDoSchowka(*kadry);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    inna->WykonajAkcje(QStringLiteral("AkcjaImportOsoby"));
    EXPECT_TRUE(Skrypt().pokazane.front().tekst.endsWith(QStringLiteral("Czy wkleić nazwisko i imię ze schowka ?")));
    ASSERT_EQ(Licz(QStringLiteral("TBL_WYPLATY"), TtekstSQL("IDOSOBY = ") + TtekstSQL::Wartosc(nowy)), 1);
    EXPECT_DOUBLE_EQ(Wartosc(TtekstSQL("SELECT COALESCE(WarPlacyStaw, 0) FROM TBL_WYPLATY WHERE IDOSOBY = ") +
                             TtekstSQL::Wartosc(nowy))
                         .toDouble(),
                     0);

    // The fields of a payment never go into an HR person; an HR entry's do, without its name.
    KopiujOsobeDoSchowka(*lista);
    // A payment entry pasted into HR is refused without asking anything.
    Skrypt().Wyczysc();
    kadry->WykonajAkcje(QStringLiteral("AkcjaPolaWklej"));
    EXPECT_TRUE(Skrypt().OstatniTekst().endsWith(QStringLiteral("Nie można wkleić danych osoby do tej planszy")));
    // Nowy's city becomes Opole, then Kowalski's data (Gdańsk) is copied and pasted onto nowy.
    Ustaw(nowy, "Miasto", QStringLiteral("Opole"));
    kadry->WykonajAkcje(QStringLiteral("AkcjaBazaOdswierz"));
    ASSERT_TRUE(Na(kadry, kowalski));
    KopiujOsobeDoSchowka(*kadry);
    ASSERT_TRUE(Na(kadry, nowy));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrTak};
    kadry->WykonajAkcje(QStringLiteral("AkcjaPolaWklej"));
    EXPECT_TRUE(Skrypt().OstatniTekst().endsWith(QStringLiteral("Czy wkleić dane ( bez nazwiska ) aktualnej osobie ?")));
    // The paste leaves an edit pending until it is saved. After the save the city is back to
    // Gdańsk and CECHA keeps "2", as the name is not pasted.
    EXPECT_TRUE(kadry->TrwaEdycja());
    kadry->ZapiszZmiany();
    EXPECT_EQ(Kolumna(nowy, "Miasto"), QStringLiteral("Gdańsk"));
    EXPECT_EQ(Kolumna(nowy, "CECHA"), QStringLiteral("2"));
}

TEST_F(SchowekOsobyTest, AGroupCopyStopsAtTheCapacityOnTheFirstPersonLeft)
{
    // 150 persons, Osoba000 to Osoba149, which is more than the 100-person capacity.
    for (int i = 0; i < 150; ++i)
        Osoba(QStringLiteral("Osoba%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Jan"));
    auto* kadry = Kadry();
    kadry->exDaneSet->Pierwszy();
    Skrypt().odpowiedzi = {mrOK};
    kadry->WykonajAkcje(QStringLiteral("AkcjaExportGrupy"));
    EXPECT_EQ(SchowekGrupy().ilePozycji(), 100);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Do schowka skopiowano pierwszych 100 osób")));
    // After the copy the current row is the first person not taken, Osoba100.
    EXPECT_EQ(kadry->exModulik->WydajGodnosc().nazwisko, QStringLiteral("Osoba100"));
    EXPECT_EQ(SchowekGrupy().aSchowki.back().Fnadawca.nazwisko, QStringLiteral("Osoba099"));
    TschowekOsoby S;
    // Index 100 is past the 100 entries, so the entry given back is empty.
    SchowekGrupy().WydajOsobe(100, S);
    EXPECT_FALSE(S.NiePusty());

    // The rest, from there: the message of a full copy.
    Skrypt().Wyczysc();
    // Run again from Osoba100, it takes the remaining 50, which fit, so the full-copy message is
    // shown.
    Skrypt().odpowiedzi = {mrOK};
    kadry->WykonajAkcje(QStringLiteral("AkcjaExportGrupy"));
    EXPECT_EQ(SchowekGrupy().ilePozycji(), 50);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Dane grupy wpisano do schowka"));
    EXPECT_TRUE(SchowekGrupy().WydajOpis(FirmaTestu().Nazwa()).contains(QStringLiteral("Liczba osób = 50|pierwsza osoba:  \"OSOBA100 JAN\"")));
}

TEST_F(SchowekOsobyTest, AGroupPasteSkipsPersonsAlreadyThere)
{
    std::vector<int> id;
    for (const char* n : {"Adamski", "Bielski", "Cichy", "Dudek"})
        id.push_back(Osoba(QString::fromLatin1(n), QStringLiteral("Jan")));
    Ustaw(id[2], "Miasto", QStringLiteral("Łódź"));
    auto* kadry = Kadry();
    // All four are copied; then the entries are marked as another firm's, and Cichy and Dudek are
    // removed from the database.
    kadry->exDaneSet->Pierwszy();
    Skrypt().odpowiedzi = {mrOK};
    kadry->WykonajAkcje(QStringLiteral("AkcjaExportGrupy"));
    ASSERT_EQ(SchowekGrupy().ilePozycji(), 4);
    for (TschowekOsoby& S : SchowekGrupy().aSchowki)
        S.Ffirma = kInnaFirma;
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_KADRY WHERE IDOSOBY IN (") + TtekstSQL::Wartosc(id[2]) + "," +
                             TtekstSQL::Wartosc(id[3]) + ")");
    kadry->WykonajAkcje(QStringLiteral("AkcjaBazaOdswierz"));

    // An entry that cannot be written stops the paste: what was pasted stays, the clipboard too.
    for (auto& [nazwa, wartosc] : SchowekGrupy().aSchowki[3].FwartPol)
        if (nazwa == QLatin1String("UrlopDni"))
            wartosc = QStringLiteral("zła liczba");
    // Dudek's entry has text in a number field. Adamski and Bielski are skipped, Cichy is written,
    // and Dudek stops the paste with one recorded error.
    Skrypt().odpowiedzi = {mrOK};
    kadry->WykonajAkcje(QStringLiteral("AkcjaImportGrupy"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 3) << Pokazane().toStdString();
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT Miasto FROM TBL_KADRY WHERE NAZWISKO = 'Cichy'")).toString(),
              QStringLiteral("Łódź"));
    EXPECT_FALSE(kadry->TrwaEdycja());
    EXPECT_EQ(SchowekGrupy().ilePozycji(), 4);
    EXPECT_NE(Skrypt().OstatniTekst(), QStringLiteral("Wklejono komplet osób"));
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy.front().contains(QStringLiteral("nie jest poprawną wartością pola"))); // said, not swallowed

    // Again, mended: the persons already there are skipped, each with its message.
    for (auto& [nazwa, wartosc] : SchowekGrupy().aSchowki[3].FwartPol)
        if (nazwa == QLatin1String("UrlopDni"))
            wartosc = 26;
    // Mended to 26: the three already present are each skipped with a message, Dudek is added and
    // the clipboard empties.
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    kadry->WykonajAkcje(QStringLiteral("AkcjaImportGrupy"));
    int juzWpisana = 0;
    for (const ZapisKomunikatu& z : Skrypt().pokazane)
        juzWpisana += z.tekst.contains(QStringLiteral("Taka osoba jest już wpisana"));
    EXPECT_EQ(juzWpisana, 3) << Pokazane().toStdString();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wklejono komplet osób"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 4);
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT UrlopDni FROM TBL_KADRY WHERE NAZWISKO = 'Dudek'")).toInt(), 26);
    EXPECT_EQ(SchowekGrupy().ilePozycji(), 0);

    // With the write mode off nothing is pasted.
    kadry->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
    // The action turned the write mode off; a single paste is then refused and the count stays at
    // 4.
    ASSERT_FALSE(kadry->AktualnieZapis);
    KopiujOsobeDoSchowka(*kadry);
    SchowekOsoby().Ffirma = kInnaFirma;
    SchowekOsoby().Fnadawca.cecha = QStringLiteral("5");
    EXPECT_THROW(WklejOsobeZeSchowka(*kadry), EPrzerwanie);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 4);
}

TEST_F(SchowekOsobyTest, ADropOnTheArchiveMovesThePersonAndTheSourceRefreshes)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    auto* kadry = Kadry();
    auto* archiwum = Kadry(tpArchiwum);
    ASSERT_EQ(archiwum->exDaneSet->LiczbaRekordow(), 0);
    ASSERT_TRUE(Na(kadry, kowalski));

    RozpocznijPrzeciaganie();
    // Drag data taken before the drag clipboard is filled is refused.
    std::unique_ptr<QMimeData> nieaktualne(DanePrzeciagania());
    EXPECT_FALSE(AkceptujPrzeciaganie(*archiwum, nieaktualne.get(), kadry->exSiatka)); // not filled yet
    WypelnijSchowekPrzeciagania(*kadry);
    EXPECT_EQ(SchowekRekordow.Rodzaj(), sejfOsoba);
    EXPECT_EQ(SchowekRekordow.Osoba().sosNazwisko, QStringLiteral("Kowalski"));
    std::unique_ptr<QMimeData> dane(DanePrzeciagania());
    EXPECT_TRUE(AkceptujPrzeciaganie(*archiwum, dane.get(), kadry->exSiatka));
    // A drop is refused when its source is the same grid or when there is no source board.
    EXPECT_FALSE(AkceptujPrzeciaganie(*kadry, dane.get(), kadry->exSiatka)); // the same grid
    EXPECT_FALSE(AkceptujPrzeciaganie(*archiwum, dane.get(), nullptr));      // not from a board

    // With the archive's write mode off the drop is refused.
    archiwum->ZapisDozwolony = false;
    archiwum->UstawAkcje();
    EXPECT_FALSE(AkceptujPrzeciaganie(*archiwum, dane.get(), kadry->exSiatka));
    EXPECT_THROW(UpuscOsobe(*archiwum, dane.get()), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Aby dodać nazwisko włącz tryb zapisu"));
    archiwum->ZapisDozwolony = true;
    archiwum->UstawAkcje();

    // The drop sets ToArchiwum on Kowalski and the archive shows him at once.
    UpuscOsobe(*archiwum, dane.get());
    EXPECT_EQ(Kolumna(kowalski, "ToArchiwum"), QStringLiteral("1"));
    ASSERT_EQ(archiwum->exDaneSet->LiczbaRekordow(), 1);
    EXPECT_EQ(archiwum->exModulik->WydajGodnosc().IDosoby, kowalski);
    // The source board refreshes only when the drag ends; after that the drag flag is 0 and the
    // record store is empty.
    EXPECT_EQ(kadry->exDaneSet->LiczbaRekordow(), 2); // until the drag ends
    KoniecPrzeciagania(*kadry);
    EXPECT_EQ(kadry->exDaneSet->LiczbaRekordow(), 1);
    EXPECT_EQ(SchowekPrzeciagania().Flaga, 0);
    EXPECT_EQ(SchowekRekordow.Rodzaj(), sejfBrak);

    // An archived person dropped back on the archive does not move.
    RozpocznijPrzeciaganie();
    // The same archived person dropped on the archive is refused, and the flag keeps its value.
    WypelnijSchowekPrzeciagania(*archiwum);
    dane.reset(DanePrzeciagania());
    Skrypt().Wyczysc();
    EXPECT_THROW(UpuscOsobe(*archiwum, dane.get()), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Niedozwolony typ planszy")));
    EXPECT_EQ(Kolumna(kowalski, "ToArchiwum"), QStringLiteral("1"));
    // Back to HR by a drop on its board.
    UpuscOsobe(*kadry, dane.get());
    // Dropped on the HR board, the same data moves him back (ToArchiwum 0); ending the drag
    // refreshes the archive to empty.
    EXPECT_EQ(Kolumna(kowalski, "ToArchiwum"), QStringLiteral("0"));
    KoniecPrzeciagania(*archiwum);
    EXPECT_EQ(archiwum->exDaneSet->LiczbaRekordow(), 0);
}

TEST_F(SchowekOsobyTest, ADropOnAListAddsThePersonOnce)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int idListy = ListaPlac();
    auto* kadry = Kadry();
    auto* lista = Listy(idListy);
    ASSERT_TRUE(Na(kadry, kowalski));
    RozpocznijPrzeciaganie();
    WypelnijSchowekPrzeciagania(*kadry);
    std::unique_ptr<QMimeData> dane(DanePrzeciagania());
    ASSERT_TRUE(AkceptujPrzeciaganie(*lista, dane.get(), kadry->exSiatka));
    // The first drop adds one payment. The second drop of the same data is refused as already
    // entered, so the count stays 1.
    UpuscOsobe(*lista, dane.get());
    EXPECT_EQ(Licz(QStringLiteral("TBL_WYPLATY"), TtekstSQL("IDOSOBY = ") + TtekstSQL::Wartosc(kowalski)), 1);
    Skrypt().Wyczysc();
    EXPECT_THROW(UpuscOsobe(*lista, dane.get()), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Taka osoba jest już wpisana")));
    KoniecPrzeciagania(*kadry);
    EXPECT_EQ(Licz(QStringLiteral("TBL_WYPLATY")), 1);
}

TEST_F(SchowekOsobyTest, OnlyTheLeftButtonAloneOnADataCellStartsADrag)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    auto* kadry = Kadry();
    QWidget* v = kadry->exSiatka->viewport();
    // The centre of a data cell in row 1, and a point near the viewport's corner, which lies below
    // the two rows and is asserted to hold no cell.
    const QPoint komorka = kadry->exSiatka->visualRect(kadry->exSiatka->model()->index(1, 1)).center();
    const QPoint pustka(v->width() - 2, v->height() - 2);
    ASSERT_FALSE(kadry->exSiatka->indexAt(pustka).isValid());
    const auto przeciagnij = [&](QPoint gdzie, Qt::MouseButton przycisk, Qt::KeyboardModifiers mod) {
        // The end of a drag gives the record store back: a kind left in it says no drag ran.
        SchowekRekordow.WlozTekst(QStringLiteral("przed przeciąganiem"));
        QMouseEvent wcisniecie(QEvent::MouseButtonPress, gdzie, v->mapToGlobal(gdzie), przycisk, przycisk, mod);
        QApplication::sendEvent(v, &wcisniecie);
        // The move goes 2 pixels past the drag start distance, so movement alone would start a
        // drag.
        const QPoint dalej = gdzie + QPoint(0, -QApplication::startDragDistance() - 2);
        QMouseEvent ruch(QEvent::MouseMove, dalej, v->mapToGlobal(dalej), Qt::NoButton, przycisk, mod);
        QApplication::sendEvent(v, &ruch);
        QMouseEvent puszczenie(QEvent::MouseButtonRelease, dalej, v->mapToGlobal(dalej), przycisk, Qt::NoButton, mod);
        QApplication::sendEvent(v, &puszczenie);
        const bool przeciagano = SchowekRekordow.Rodzaj() == sejfBrak;
        // The store is emptied so each probe starts from the same state.
        SchowekRekordow.Oproznij();
        return przeciagano;
    };
    // Control, Shift, the right button and an empty place each fail to start a drag.
    EXPECT_FALSE(przeciagnij(komorka, Qt::LeftButton, Qt::ControlModifier));
    EXPECT_FALSE(przeciagnij(komorka, Qt::LeftButton, Qt::ShiftModifier));
    EXPECT_FALSE(przeciagnij(komorka, Qt::RightButton, Qt::NoModifier));
    EXPECT_FALSE(przeciagnij(pustka, Qt::LeftButton, Qt::NoModifier));
    kadry->WlaczEdycje();
    // A pending edit also stops a drag; once the edit is cancelled, a plain left press and move
    // starts one.
    EXPECT_FALSE(przeciagnij(komorka, Qt::LeftButton, Qt::NoModifier)); // a pending edit
    kadry->exDaneSet->Anuluj();
    EXPECT_TRUE(przeciagnij(komorka, Qt::LeftButton, Qt::NoModifier));
}
