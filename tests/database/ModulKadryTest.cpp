// The HR data module on a firm made from the template: views, numbering,
// finding persons, the three read levels, packages, writers, the CSV import,
// the column descriptions and the export.
#include "BazaTymczasowa.h"
#include "FirmaTestowa.h"

#include "database/ModulKadry.h"
#include "database/TekstySQL.h"
#include "database/dostep/TabelaPamieci.h"
#include "framework/core/Daty.h"
#include "framework/core/PolaDokumentu.h"

#include <QFileInfo>

namespace {

// Lists of one bank, one tax office and one branch, held in memory.
class SpisyTestowe : public IspisyKadr {
public:
    // Three in-memory lists, each with a SYMBOL and a NAZWA text column and one row, filled by the
    // constructor through Dodaj.
    TabelaPamieci banki, urzedy, oddzialy;
    // Only Otworz and Zamknij change this flag and Otwarte reports it; the three tables are
    // already opened by Dodaj.
    bool otwarte = false;
    SpisyTestowe()
    {
        // All three tables get the same two columns, so Szukaj can look up any of them by SYMBOL
        // and read NAZWA.
        for (TabelaPamieci* t : {&banki, &urzedy, &oddzialy}) {
            t->DodajPole(QStringLiteral("SYMBOL"), TtypPola::WideString);
            t->DodajPole(QStringLiteral("NAZWA"), TtypPola::WideString);
        }
        Dodaj(banki, "1020304050", "Bank Testowy");
        Dodaj(urzedy, "1471", "Urząd Skarbowy Warszawa-Bemowo");
        Dodaj(oddzialy, "07R", "Mazowiecki OW NFZ");
    }
    // Appends one row in column order, symbol then name, and then opens the table; each table gets
    // exactly one call from the constructor.
    static void Dodaj(TabelaPamieci& t, const char* s, const char* n)
    {
        t.DodajWierszDanych({QString::fromUtf8(s), QString::fromUtf8(n)});
        t.Otworz();
    }
    void Otworz() override { otwarte = true; }
    void Zamknij() override { otwarte = false; }
    void OdswiezBankiUrzedy() override {}
    bool Otwarte() const override { return otwarte; }
    ZbiorDanych* Banki() override { return &banki; }
    ZbiorDanych* Urzedy() override { return &urzedy; }
    ZbiorDanych* OddzialyNFZ() override { return &oddzialy; }
    // On a miss it returns false and leaves nazwa untouched. On a hit it copies NAZWA from the row
    // Lokalizuj moved to.
    static bool Szukaj(TabelaPamieci& t, const QString& s, QString& nazwa)
    {
        if (!t.Lokalizuj(QStringLiteral("SYMBOL"), s))
            return false;
        nazwa = t.PoleONazwie(QStringLiteral("NAZWA"))->Tekst();
        return true;
    }
    // The record is cleared first, so a miss returns a blank record. The comma expression sets
    // Symbol only after a hit and still yields true. For example, symbol 9999999999 is not in the
    // list, so the result is false with an empty Nazwa.
    bool Bank(const QString& s, TrekordBank& R) override
    {
        R.Czysc();
        return Szukaj(banki, s, R.Nazwa) && (R.Symbol = s, true);
    }
    bool Urzad(const QString& s, TrekordSkarb& R) override
    {
        R.Czysc();
        return Szukaj(urzedy, s, R.Nazwa) && (R.Symbol = s, true);
    }
    bool OddzialNFZ(const QString& s, TrekordOdNFZ& R) override
    {
        R.Czysc();
        return Szukaj(oddzialy, s, R.Nazwa) && (R.symbol = s, true);
    }
};

// Fixture that points the HR lists hook at SpisyTestowe for each test, so relational reads resolve
// against the three rows above.
class ModulKadry : public FirmaTestowa {
protected:
    void SetUp() override
    {
        FirmaTestowa::SetUp();
        // The hook ignores its arguments and returns a new SpisyTestowe on each call.
        HakSpisowKadr = [](QObject*, Polaczenie&, const Tuzytkownik&) { return std::make_unique<SpisyTestowe>(); };
    }
    void TearDown() override
    {
        // Cleared before the base teardown, so the hook is not left set after the test's firm is
        // gone.
        HakSpisowKadr = nullptr;
        FirmaTestowa::TearDown();
    }
    // Updates one column of one person, chosen by IDOSOBY. The column name is spliced into the SQL
    // text as given, while the value goes through TtekstSQL::Wartosc; callers here pass literal
    // column names only.
    static void Ustaw(int id, const char* kolumna, const QVariant& w)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_KADRY SET ") + QLatin1String(kolumna)
                                           + QStringLiteral(" = ")) + TtekstSQL::Wartosc(w)
                                 + TtekstSQL(" WHERE ") + ss_Rowne(QStringLiteral("IDOSOBY"), id));
    }
    // Inserts a person directly with a chosen IDOSOBY and NROSOBY, always as Nowak Jan, and
    // returns the id. The tests pass 0 as NROSOBY for a person without a number.
    static int OsobaId(int id, int nr)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (IDOSOBY, NROSOBY, NAZWISKO, IMIE) VALUES (")
                                 + TtekstSQL::Wartosc(id) + "," + TtekstSQL::Wartosc(nr) + ", 'Nowak', 'Jan')");
        return id;
    }
};

// Checks how ParametryOtwarciaKadr sets the open scope and which rows each scope shows.
TEST_F(ModulKadry, WidokiIZakres)
{
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    const int arch = Osoba(QStringLiteral("Adamska"), QStringLiteral("Ewa"));
    // Adamska becomes the archived person, so the two people split across scopes 1 and 2.
    Ustaw(arch, "ToArchiwum", QStringLiteral("1"));
    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    // The expectations show out-of-range values being clamped: 0 gives 1 and 7 gives 3.
    m.ParametryOtwarciaKadr(0);
    EXPECT_EQ(m.FparamUser, 1);
    m.ParametryOtwarciaKadr(7);
    EXPECT_EQ(m.FparamUser, 3);
    // Scopes 1 and 2 each show one of the two people and scope 3 shows both, as the expected row
    // counts state.
    for (int z : {1, 2, 3}) {
        m.ParametryOtwarciaKadr(z);
        m.OtworzKadry(false);
        EXPECT_EQ(m.F_ZAKRES, z);
        EXPECT_EQ(m.IleRekordow(), z == 3 ? 2 : 1) << z;
    }
    // This reopen keeps scope 3 from the loop's last pass, so both people are in the view and the
    // first row is checked.
    m.OtworzKadry(false);
    EXPECT_EQ(m.KadryNazwisko->Tekst(), QStringLiteral("Adamska")); // the local name order
}

TEST_F(ModulKadry, NumeracjaOsob)
{
    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    int maxID = -1, maxNR = -1, ile = -1;
    bool poKluczu = false, mozna = true;
    // On an empty table StanNumeracji returns false, reports zero maxima and count, and sets
    // poKluczu to true.
    EXPECT_FALSE(m.StanNumeracji(maxID, maxNR, ile, poKluczu, mozna));
    EXPECT_EQ(maxID, 0);
    EXPECT_EQ(maxNR, 0);
    EXPECT_EQ(ile, 0);
    EXPECT_TRUE(poKluczu);

    // The other person holds number 40, and person 57 has no number (0).
    const int inny = OsobaId(30, 40);
    const int nowy = OsobaId(57, 0);
    m.ParametryOtwarciaKadr(3);
    m.OtworzKadry(true);
    Tgodnosc g;
    g.IDosoby = nowy;
    ASSERT_TRUE(m.LokalizujGodnosc(g));
    // While the only number in use is 40, person 57 receives 57, the same value as its IDOSOBY.
    m.NadajNumerOsoby();
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT NROSOBY FROM TBL_KADRY WHERE IDOSOBY = 57")).toInt(), 57);
    EXPECT_TRUE(m.JestNumerOsoby(57));
    EXPECT_FALSE(m.JestNumerOsoby(58));

    Ustaw(nowy, "NROSOBY", 0);
    Ustaw(inny, "NROSOBY", 60);
    // The numbers were changed by direct SQL, so the module re-reads its data and moves back to
    // person 57 before numbering.
    m.OdswiezDane(false);
    m.LokalizujGodnosc(g);
    // With 60 now taken by the other person, 57 receives 61, one more than the highest number, and
    // not its own id.
    m.NadajNumerOsoby();
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT NROSOBY FROM TBL_KADRY WHERE IDOSOBY = 57")).toInt(), 61);
    m.NadajNumerOsoby(); // a numbered person keeps the number
    EXPECT_EQ(m.KadryNROSOBY->Calkowita(), 61);
    // It now returns true, and the count includes both numbered people.
    EXPECT_TRUE(m.StanNumeracji(maxID, maxNR, ile, poKluczu, mozna));
    EXPECT_EQ(ile, 2);

    // At the limit the user is told and the person stays unnumbered.
    Ustaw(nowy, "NROSOBY", 0);
    // With 9999 as the highest number, the next number is refused: a message is shown and person
    // 57 keeps 0.
    Ustaw(inny, "NROSOBY", 9999);
    m.OdswiezDane(false);
    m.LokalizujGodnosc(g);
    // The script is cleared so that OstatniTekst can only come from this NadajNumerOsoby call.
    Skrypt().Wyczysc();
    m.NadajNumerOsoby();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie nadano numeru osobie")));
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT NROSOBY FROM TBL_KADRY WHERE IDOSOBY = 57")).toInt(), 0);
    m.StanNumeracji(maxID, maxNR, ile, poKluczu, mozna);
    EXPECT_EQ(maxNR, 9999);
}

TEST_F(ModulKadry, SzukanieOsob)
{
    // Two people share a surname and differ only in the case of the first letter of the first
    // name. Only the second one gets CECHA 'b'.
    const int lukasz = Osoba(QStringLiteral("Żak"), QStringLiteral("łukasz"));
    const int zCecha = Osoba(QStringLiteral("Żak"), QStringLiteral("Łukasz"));
    Ustaw(zCecha, "CECHA", QStringLiteral("b"));
    Osoba(QStringLiteral("Zieliński"), QStringLiteral("Adam"));
    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    m.OtworzKadry(false);
    Tgodnosc g;
    // The upper-case keys find the mixed-case stored names, so the match ignores letter case,
    // Polish letters included.
    g.nazwisko = QStringLiteral("ŻAK");
    g.imie = QStringLiteral("ŁUKASZ");
    EXPECT_TRUE(m.SzukajGodnosci(g, true)); // the empty letter finds NULL
    EXPECT_EQ(m.KadryIDOSOBY->Calkowita(), lukasz);
    // The key 'B' matches the stored 'b' and selects the second person.
    g.cecha = QStringLiteral("B");
    EXPECT_TRUE(m.SzukajGodnosci(g, true));
    EXPECT_EQ(m.KadryIDOSOBY->Calkowita(), zCecha);
    // A first name that contains a quote and SQL words must match no row, so the search returns
    // false.
    g.imie = QStringLiteral("Łuk' OR 1=1 --");
    EXPECT_FALSE(m.SzukajGodnosci(g, false));

    // LokalizujDaneNiepelne moves to the first row whose name starts with the given fragments.
    // Pierwszy resets the cursor before each check, so a cursor that never moved could not pass.
    Tgodnosc typ;
    typ.nazwisko = QStringLiteral("zie");
    m.LokalizujDaneNiepelne(typ);
    EXPECT_EQ(m.KadryNazwisko->Tekst(), QStringLiteral("Zieliński"));
    m.Kadry->Pierwszy();
    typ.nazwisko = QStringLiteral("zieliński");
    typ.imie = QStringLiteral("adam"); // a whole first name: the whole key, letter case aside
    m.LokalizujDaneNiepelne(typ);
    EXPECT_EQ(m.KadryNazwisko->Tekst(), QStringLiteral("Zieliński"));
    m.Kadry->Pierwszy();
    // The surname from the previous check is kept, and a first-name prefix alone now decides the
    // row.
    typ.imie = QStringLiteral("ad");
    m.LokalizujDaneNiepelne(typ);
    EXPECT_EQ(m.KadryImie->Tekst(), QStringLiteral("Adam"));
}

// What is wrong in the firm's persons table is told to the clerk by its table
// and column: a NUL held by a name (not the description computed from it) and
// a column the file lacks, whichever way the table is read.
TEST_F(ModulKadry, KomunikatyNazywajaTabeleIKolumne)
{
    const int id = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    // Every row's NAZWISKO is replaced by a hex literal cast to TEXT. The expected message reports
    // a character with code 0 in that column, together with the record id.
    FirmaTestu().Baza()->Wykonaj("UPDATE TBL_KADRY SET NAZWISKO = CAST(x'4E6F00616B' AS TEXT)");
    {
        // As the board: with the description computed.
        TModulKadry m{nullptr, TModulKadry::tkCREATE_FULL, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
        // In full mode, reading KadryOpisOsoby forces the derived description to be computed, yet
        // the message names the stored NAZWISKO column.
        const QString nul = KomunikatBledu([&] {
            m.OtworzKadry(false);
            (void)m.KadryOpisOsoby->Tekst();
        });
        EXPECT_EQ(nul, QStringLiteral("Kolumna \"NAZWISKO\" tabeli \"TBL_KADRY\" w rekordzie %1 zawiera niedozwolony "
                                      "znak o kodzie 0")
                           .arg(id));
    }
    // The name is restored so that only the dropped CECHA column is at fault for the rest of the
    // test.
    FirmaTestu().Baza()->Wykonaj("UPDATE TBL_KADRY SET NAZWISKO = 'Nowak'");
    FirmaTestu().Baza()->Wykonaj("ALTER TABLE TBL_KADRY DROP COLUMN CECHA");
    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    const QString otwarcie = KomunikatBledu([&] { m.OtworzKadry(false); });
    EXPECT_TRUE(otwarcie.contains(QStringLiteral("Kolumna \"CECHA\" tabeli \"TBL_KADRY\""))) << otwarcie.toStdString();
    Tgodnosc g;
    g.nazwisko = QStringLiteral("Nowak");
    g.imie = QStringLiteral("Jan");
    // The search on the open view raises EBladBazy, and its text names both the table and the
    // missing column.
    const QString odczyt = KomunikatBledu<EBladBazy>([&] { m.SzukajGodnosci(g, false); });
    EXPECT_TRUE(odczyt.contains(QStringLiteral("W tabeli \"TBL_KADRY\" brak kolumny \"CECHA\"."))) << odczyt.toStdString();
}

TEST_F(ModulKadry, TrzyPoziomyOdczytuIPaczka)
{
    const int a = Osoba(QStringLiteral("Adamska"), QStringLiteral("Ewa"));
    const int b = Osoba(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Cichy"), QStringLiteral("Piotr"));
    // These settings give person b a PESEL, a female flag, an employment date, a PPK percent and
    // the Xznk1 flag. The bank symbol is not in SpisyTestowe, while the tax office symbol is.
    Ustaw(b, "Pesel", QStringLiteral("85010112345"));
    Ustaw(b, "PanPani", QStringLiteral("1"));
    Ustaw(b, "Zatrudniony", QStringLiteral("2015-03-15"));
    Ustaw(b, "Zintflo2", 1.5);
    Ustaw(b, "Xznk1", QStringLiteral("1"));
    Ustaw(b, "BankSymbol", QStringLiteral("9999999999"));
    Ustaw(b, "SkarbSymbol", QStringLiteral("1471"));

    // Scope 2 holds no archived person here, so the view is empty and RkadryStandard reports
    // nothing found.
    TModulKadry pusty{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    pusty.ParametryOtwarciaKadr(2);
    pusty.OtworzKadry(false);
    TrekordKadr r;
    pusty.RkadryStandard(r);
    EXPECT_FALSE(r.ZNALEZIONO);

    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    m.OtworzKadry(false);
    Tgodnosc g;
    g.IDosoby = b;
    // The lightest read level finds the person and the sex, marks Bez_Tresci, and leaves PESEL
    // empty.
    m.RSkadryBezTresci(g, r);
    EXPECT_TRUE(r.ZNALEZIONO);
    EXPECT_TRUE(r.Bez_Tresci);
    EXPECT_TRUE(r.Kobieta);
    EXPECT_TRUE(r.Pesel.isEmpty());
    // The standard level fills stored columns such as PESEL, the date, PPK and non-resident
    // status, but not names looked up from the lists, so the tax office name stays empty.
    m.RkadryStandard(r);
    EXPECT_EQ(r.Pesel, QStringLiteral("85010112345"));
    EXPECT_EQ(r.Zatrudniony, KodujDate(2015, 3, 15));
    EXPECT_DOUBLE_EQ(r.ProcentPPKzak, 1.5);
    EXPECT_TRUE(r.Nierezydent);
    EXPECT_TRUE(r.RRskarb.Nazwa.isEmpty());
    // The relational level also looks up names through SpisyTestowe: the unknown bank symbol gives
    // an empty name, and the known office symbol gives its name. Standard data such as PESEL is
    // kept.
    m.RkadryRelacyjne(r);
    EXPECT_TRUE(r.RELACJE);
    EXPECT_TRUE(r.RRbank.Nazwa.isEmpty()); // unknown symbol
    EXPECT_EQ(r.RRskarb.Nazwa, QStringLiteral("Urząd Skarbowy Warszawa-Bemowo"));
    EXPECT_EQ(r.Pesel, QStringLiteral("85010112345"));

    // An unknown id reports not found and leaves the cursor on b.
    g.IDosoby = 999;
    m.RSkadryStandard(g, r);
    EXPECT_FALSE(r.ZNALEZIONO);
    EXPECT_EQ(m.KadryIDOSOBY->Calkowita(), b); // stays where it was

    // The package holds all three rows in name order, so Adamska comes first with Fpozycja at 1.
    // The cursor returns to b and controls are enabled again.
    TPaczkaKadrowa p;
    m.PaczkaKadrNaWynos(p, srk_Standard);
    ASSERT_EQ(p.IleRek(), 3);
    EXPECT_EQ(p.Fpozycja, 1);
    EXPECT_EQ(p.aRekordy()[0].Godnosc.IDosoby, a);
    EXPECT_EQ(m.KadryIDOSOBY->Calkowita(), b);
    EXPECT_FALSE(m.Kadry->KontrolkiWylaczone());

    TPaczkaKadrowa w;
    // The static form reads scope 3 through the connection alone, without an open module.
    TModulKadry::WydajPaczkeKadrowa(srk_BezTresci, 3, w, FirmaTestu().Baza());
    EXPECT_EQ(w.IleRek(), 3);
}

TEST_F(ModulKadry, ZapisyNarzedziIDomyslneNowejOsoby)
{
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    m.OtworzKadry(true);
    TrekordKadr r;
    m.RkadryStandard(r);
    r.Zatrudniony = KodujDate(2015, 3, 15);
    int l = 0, ms = 0, d = 0;
    // NotujStaz below saves r.Zatrudniony and stores it as ISO date text. Zwolniony stays NULL.
    r.StazPracyWfirmie(KodujDate(2025, 6, 30), l, ms, d);
    r.StazFirmaLat = 2;
    ASSERT_TRUE(m.NotujStaz(r, true));
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT Zatrudniony FROM TBL_KADRY")).toString(), QStringLiteral("2015-03-15"));
    EXPECT_FALSE(Wartosc(TtekstSQL("SELECT Zwolniony FROM TBL_KADRY")).isValid()); // still employed
    // The stored value 20.01 shows that UrlopDni is rounded to two decimals.
    r.PrivUrlopDni = 20.005;
    r.UrlPoprzRok = KodujDate(2024, 12, 31);
    ASSERT_TRUE(m.NotujUrlop(r, true));
    EXPECT_DOUBLE_EQ(Wartosc(TtekstSQL("SELECT UrlopDni FROM TBL_KADRY")).toDouble(), 20.01);
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT UrlPoprzRok FROM TBL_KADRY")).toString(), QStringLiteral("2024-12-31"));

    // A refused post is shown and the row stays in edit.
    ASSERT_TRUE(m.KadryEdycja());
    // Etat gets a seven-character value, while a new person's default, checked at 325, has six.
    // The post must be refused.
    m.PoleK(QStringLiteral("Etat"))->UstawTekst(QStringLiteral("0010011"));
    Skrypt().Wyczysc();
    EXPECT_FALSE(m.KadryPost_NiePytaj());
    // The check passes if a message was shown or an error was recorded, whichever the refusal
    // produced.
    EXPECT_FALSE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty());
    EXPECT_TRUE(m.Kadry->JestEdycja());
    EXPECT_FALSE(m.FCICHY_POST);
    // The refused edit is cancelled so the loop below starts from browse mode.
    m.Kadry->Anuluj();

    // Defaults for a new person: PanPani is "1" when the first name ends in a or A, and empty
    // otherwise. NazwRodowe copies the surname, and CzasPracy comes from the argument.
    for (const char* imie : {"Anna", "ANNA", "Jan"}) {
        Tgodnosc g;
        g.nazwisko = QStringLiteral("Lis");
        g.imie = QString::fromLatin1(imie);
        // PiszGodnosc fills the name on the new row first, because PoDodaniuRekorduZplanszy
        // derives its defaults from it.
        m.Kadry->Dopisz();
        m.PiszGodnosc(g, 0);
        m.PoDodaniuRekorduZplanszy(g, QStringLiteral("nieokreślony"));
        EXPECT_EQ(m.PoleK(QStringLiteral("PanPani"))->Tekst(), QString::fromLatin1(imie).endsWith(QLatin1Char('a'), Qt::CaseInsensitive) ? QStringLiteral("1") : QString())
            << imie;
        EXPECT_EQ(m.PoleK(QStringLiteral("NazwRodowe"))->Tekst(), QStringLiteral("Lis"));
        EXPECT_EQ(m.PoleK(QStringLiteral("Etat"))->Tekst(), QStringLiteral("001001"));
        EXPECT_EQ(m.PoleK(QStringLiteral("CzasPracy"))->Tekst(), QStringLiteral("nieokreślony"));
        EXPECT_DOUBLE_EQ(m.PoleK(QStringLiteral("UrlopDni"))->Liczba(), 26);
        m.Kadry->Anuluj();
    }
}

// A user who may only read HR data is told so and nothing is written: the
// tools' record writes, the archive switch, the CSV import.
TEST_F(ModulKadry, BezPrawaZapisuKadrNicNieZapisano)
{
    const int id = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPaczkaKadrowa p;
    TrekordKadr nowa;
    nowa.Godnosc.nazwisko = QStringLiteral("Lis");
    nowa.Godnosc.imie = QStringLiteral("Olga");
    // A one-person package, so the CSV import has a row to try to write.
    p.Dopisz(nowa);
    {
        const Tuzytkownik& uzytkownik = BezPrawaZapisu(true);
        TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), uzytkownik};
        m.OtworzKadry(true);
        TrekordKadr r;
        m.RkadryStandard(r);
        r.Zatrudniony = KodujDate(2015, 3, 15);
        // Each OdmowaZapisu call expects a refusal. After the refused NotujStaz, no edit is left
        // open on the view.
        OdmowaZapisu([&] { m.NotujStaz(r, true); });
        EXPECT_FALSE(m.Kadry->JestEdycja());
        // Both 0 and a real id are refused.
        OdmowaZapisu([&] { m.PrzelaczArchiwum(0); });
        OdmowaZapisu([&] { m.PrzelaczArchiwum(id); });
        OdmowaZapisu([&] { m.ZapisImportCsv(p); });
        // The database is unchanged: no date stored, the archive flag still '0', and one row.
        EXPECT_FALSE(Wartosc(TtekstSQL("SELECT Zatrudniony FROM TBL_KADRY")).isValid());
        EXPECT_EQ(Wartosc(TtekstSQL("SELECT ToArchiwum FROM TBL_KADRY")).toString(), QStringLiteral("0"));
        EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 1);
    }

    // Given the HR write right, a user who is no administrator writes.
    Tuzytkownik pisze;
    // uuKad 2 grants HR write to a non-administrator. NotujStaz then succeeds and no message is
    // shown.
    pisze.uuKad = 2;
    FirmaTestu().UstawUzytkownika(pisze);
    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};
    m.OtworzKadry(true);
    TrekordKadr r;
    m.RkadryStandard(r);
    r.Zatrudniony = KodujDate(2015, 3, 15);
    Skrypt().Wyczysc();
    EXPECT_TRUE(m.NotujStaz(r, true));
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT Zatrudniony FROM TBL_KADRY")).toString(), QStringLiteral("2015-03-15"));
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST_F(ModulKadry, ImportCsvWszystkoAlboNic)
{
    // The trigger aborts any insert with surname Zły, so the second record in the package fails
    // after the first has been inserted.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER odmowa BEFORE INSERT ON TBL_KADRY WHEN NEW.NAZWISKO = 'Zły' "
                                       "BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    TPaczkaKadrowa p;
    TrekordKadr a;
    a.Godnosc.nazwisko = QStringLiteral("Dobry");
    a.Godnosc.imie = QStringLiteral("Adam");
    // After import the PESEL is stored as 85010112345, which shows it was trimmed and cut to the
    // column's width.
    a.Pesel = QStringLiteral("  850101123456789 "); // cut to the column
    a.Zatrudniony = KodujDate(2020, 2, 1);
    a.ObowUemeryt = true;
    // b copies a except for the surname and is added second, so a's insert has to be rolled back.
    TrekordKadr b = a;
    b.Godnosc.nazwisko = QStringLiteral("Zły");
    p.Dopisz(a);
    p.Dopisz(b);

    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    m.OtworzKadry(true);
    Skrypt().Wyczysc();
    // The message names the failed person and the cancelled import. The table, the view and any
    // open transaction are all left empty or closed.
    EXPECT_EQ(KomunikatBledu([&] { m.ZapisImportCsv(p); }),
              QStringLiteral("Błąd Zapisu osoby:  Zły Adam  anulowano import"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);
    EXPECT_EQ(m.IleRekordow(), 0);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());

    // With Zły removed and scope 2 open, the imported person ends up with ToArchiwum '1' and
    // receives a positive NROSOBY.
    p.Usun(1);
    m.ParametryOtwarciaKadr(2);
    m.OtworzKadry(true);
    m.ZapisImportCsv(p);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("ToArchiwum = '1'")), 1);
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT Pesel FROM TBL_KADRY")).toString(), QStringLiteral("85010112345"));
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT Zatrudniony FROM TBL_KADRY")).toString(), QStringLiteral("2020-02-01"));
    // The three flags are concatenated: ObowUemeryt is '1' and the other two are '0'.
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT ObowUemeryt || InwalidaPFRON || Xznk4 FROM TBL_KADRY")).toString(),
              QStringLiteral("100"));
    EXPECT_GT(Wartosc(TtekstSQL("SELECT NROSOBY FROM TBL_KADRY")).toInt(), 0);
}

TEST_F(ModulKadry, SzablonDlaOsoby)
{
    const int a = Osoba(QStringLiteral("Adamska"), QStringLiteral("Ewa"));
    Ustaw(a, "Matka", QStringLiteral("Zofia"));
    Ustaw(a, "SkarbSymbol", QStringLiteral("1471"));
    TModulKadry m{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    m.OtworzKadry(false);
    QStringList tresc{QStringLiteral("Matka: @5, US: @50")};
    // Markers in tresc are replaced in place. @5 gives the mother's name, and @50 gives the tax
    // office name from SpisyTestowe, escaped by TekstDoRtf.
    m.WstawDaneKadrowe(FirmaTestu().Skladniki(), {}, QStringLiteral("30.06.2025"), tresc, tresc.join(QString()));
    EXPECT_EQ(tresc[0], QStringLiteral("Matka: Zofia, US: ") + TekstDoRtf(QStringLiteral("Urząd Skarbowy Warszawa-Bemowo")));
    Tgodnosc nikt;
    QStringList pusty{QStringLiteral("<@5>")};
    // For an empty person the marker is blanked out rather than removed. Text without markers
    // passes through unchanged.
    m.WstawDaneKadroweOsoby(FirmaTestu().Skladniki(), {}, QStringLiteral("30.06.2025"), nikt, pusty, pusty.join(QString()));
    EXPECT_EQ(pusty[0].remove(QLatin1Char(' ')), QStringLiteral("<>")); // the marker width stays blank
    QStringList bez{QStringLiteral("Bez pól")};
    m.WstawDaneKadroweOsoby(FirmaTestu().Skladniki(), {}, QStringLiteral("30.06.2025"), nikt, bez, bez.join(QString()));
    EXPECT_EQ(bez[0], QStringLiteral("Bez pól"));
}

TEST_F(ModulKadry, OpisyKolumnIKart)
{
    // The title set here appears under WlasneData1 only after UstawTytulyWlasnychPol; before that
    // the default title is reported.
    FirmaTestu().WlasnePolaKadr().TytulNowy(11, QStringLiteral("Badanie BHP"));
    TModulKadry pelny{nullptr, TModKadryPrv::tkCREATE_FULL, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    TModulKadry lekki{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    EXPECT_EQ(pelny.OpisyPol.OpisDlaNazwy(QStringLiteral("WlasneData1")).opTytul, QStringLiteral("Pole Daty 1"));
    pelny.UstawTytulyWlasnychPol(FirmaTestu().WlasnePolaKadr());
    // Full mode has three more column descriptions than light mode.
    EXPECT_EQ(pelny.OpisyPol.aPola.size(), lekki.OpisyPol.aPola.size() + 3);
    EXPECT_EQ(pelny.OpisyPol.OpisDlaNazwy(QStringLiteral("WlasneData1")).opTytul, QStringLiteral("Badanie BHP"));
    // BankNazwa, a name looked up from the lists, has no valid description in light mode.
    EXPECT_FALSE(lekki.OpisyPol.OpisDlaNazwy(QStringLiteral("BankNazwa")).opDobre);
    const TopisPola x = lekki.OpisyPol.OpisDlaNazwy(QStringLiteral("Xznk1"));
    EXPECT_TRUE(x.opRaport && x.opZapis && x.opQuasiL && x.opWyslij && x.opFiltr);
    EXPECT_EQ(x.opLporz, 221);
    EXPECT_EQ(x.opTytul, QStringLiteral("NIE rezydent podatkowy"));
    // Light mode has ten cards. Each header is a ">" followed by 33 characters.
    ASSERT_EQ(lekki.OpisyPol.aKarty.size(), 10u);
    for (const TpolaKarty& k : lekki.OpisyPol.aKarty)
        EXPECT_EQ(k.pkKarta.size(), 34) << k.pkKarta.toStdString(); // ">" and 33 characters
    EXPECT_EQ(lekki.OpisyPol.aKarty[0].pkKarta, QStringLiteral(">  =======  \"OSOBA\"  ============="));
    EXPECT_EQ(lekki.OpisyPol.aKarty[6].pkKarta, QStringLiteral(">  ========  \"ZUS\"  =============="));
    QStringList osoba;
    // pkIndex holds positions in aPola. The first card starts with CalcFiltr, IDOSOBY and NROSOBY,
    // and from position 23 on lists the seven names shown.
    for (int i : lekki.OpisyPol.aKarty[0].pkIndex)
        osoba << lekki.OpisyPol.aPola[static_cast<size_t>(i)].opNazwa;
    EXPECT_EQ(osoba.mid(0, 3), (QStringList{"CalcFiltr", "IDOSOBY", "NROSOBY"}));
    EXPECT_EQ(osoba.mid(23), (QStringList{"Xznk1", "Qtekst1", "Xznk2", "Qtekst2", "Zawod", "KodZawodu", "KodWykszt"}));
}

TEST_F(ModulKadry, TrybPelnyZnakiIEksport)
{
    const int a = Osoba(QStringLiteral("Adamska"), QStringLiteral("Ewa"));
    Ustaw(a, "BankSymbol", QStringLiteral("1020304050"));
    Ustaw(a, "NROSOBY", 7);
    Ustaw(a, "SkladnikiPla", QStringLiteral("Premi;250|Dodat;100"));
    TModulKadry m{nullptr, TModKadryPrv::tkCREATE_FULL, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    m.OtworzKadry(false);
    EXPECT_EQ(m.KadryBankNazwa->Tekst(), QStringLiteral("Bank Testowy"));
    // The description is the number, two spaces, the surname, a space, the first name and a
    // trailing space.
    EXPECT_EQ(m.KadryOpisOsoby->Tekst(), QStringLiteral("7  Adamska Ewa "));
    // In SkladnikiPla, ';' becomes a tab and '|' becomes CRLF.
    EXPECT_EQ(m.KadrySkladnListBox->Tekst(), QStringLiteral("Premi\t250\r\nDodat\t100"));
    EXPECT_EQ(m.KadryCalcFiltr->Tekst(), QStringLiteral("0"));
    QString t;
    // Full mode finds CalcFiltr by IDOSOBY. Light mode returns false and leaves t unchanged.
    EXPECT_TRUE(m.WydajTekstKolumny(QStringLiteral("CalcFiltr"), QStringLiteral("IDOSOBY"), a, t));
    EXPECT_EQ(t, QStringLiteral("0"));
    // OdwrocZaznaczenie flips the selection from 0 to 1, and ZaznaczWszystkie(false) clears it.
    m.OdwrocZaznaczenie();
    EXPECT_EQ(m.KadryCalcFiltr->Tekst(), QStringLiteral("1"));
    m.ZaznaczWszystkie(false);
    EXPECT_EQ(m.KadryCalcFiltr->Tekst(), QStringLiteral("0"));
    TModulKadry lekki{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    t = QStringLiteral("x");
    EXPECT_FALSE(lekki.WydajTekstKolumny(QStringLiteral("CalcFiltr"), QStringLiteral("IDOSOBY"), a, t));
    EXPECT_EQ(t, QStringLiteral("x"));

    // Moves person a to the archive, where the count of archived rows becomes 1.
    m.PrzelaczArchiwum(a);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("ToArchiwum = '1'")), 1);

    const QString plik = SciezkiTestu().FolderProgramu + QStringLiteral("Kadry.XML");
    // The exported file must be readable by its owner and neither readable nor writable by group
    // or others.
    m.ZapiszKadryDoXML(plik);
    const auto prawa = QFileInfo(plik).permissions();
    EXPECT_TRUE(prawa.testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(prawa & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                          | QFileDevice::WriteOther));
}

} // namespace

// A person's date of birth (the PESEL's where none) and sex as a payment's
// calculation reads them: each read as HR holds it then, another connection's
// commit included though this one has read nothing since; inside a walk that
// only reads, from every person's read once at the walk's first read, unless
// the read is a calculation's.
TEST(WiekOsobyKadr, EachReadSeesHRAsCommittedAndAWalkReadsEveryPersonOnceAtItsStart)
{
    BazaTymczasowa b;
    // Person 1 has a birth date and an empty PESEL. Person 2 has a NULL date, so the expected
    // 1970-04-04 comes from the PESEL, and PanPani '1' marks a woman.
    b.Utworz({QStringLiteral("CREATE TABLE TBL_KADRY (IDOSOBY INTEGER PRIMARY KEY, Urodzony TEXT, Pesel TEXT, "
                             "PanPani TEXT NOT NULL DEFAULT '0')"),
              QStringLiteral("INSERT INTO TBL_KADRY VALUES (1, '1960-02-01', '', '0'), (2, NULL, '70040400029', '1')")});
    const auto data = [](int r, int m, int d) { return DataZQDate(QDate(r, m, d)); };
    // A second connection to the same file commits changes that w's connection has not read.
    auto drugie = std::make_unique<Polaczenie>();
    TopisPolaczenia opis;
    opis.Rodzaj = BazySQLite;
    opis.PlikBD = b.Plik();
    TparamPolaczenia par;
    par.KonfigurujConn(opis, drugie.get());
    drugie->Polacz();
    TwiekOsobyKadr w(b.pol.get());
    TDataSeryjna urodzony = -1;
    bool kobieta = true;
    ASSERT_TRUE(w.Czytaj(1, urodzony, kobieta));
    EXPECT_EQ(urodzony, data(1960, 2, 1));
    EXPECT_FALSE(kobieta);
    ASSERT_TRUE(w.Czytaj(2, urodzony, kobieta));
    EXPECT_EQ(urodzony, data(1970, 4, 4));
    EXPECT_TRUE(kobieta);
    // A missing person returns false and sets the date to 0.
    EXPECT_FALSE(w.Czytaj(3, urodzony, kobieta));
    EXPECT_EQ(urodzony, 0);
    // The reader sees the other connection's commit on its next read, with no reopen.
    drugie->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET Urodzony = '1962-04-02', PanPani = '1' WHERE IDOSOBY = 1"));
    ASSERT_TRUE(w.Czytaj(1, urodzony, kobieta));
    EXPECT_EQ(urodzony, data(1962, 4, 2));
    EXPECT_TRUE(kobieta);

    // A walk within a walk: one read, at the first person asked for.
    w.ZacznijSpacer();
    // Nested starts: the first read inside them loads the data once, so the update and the insert
    // committed afterwards are not seen.
    w.ZacznijSpacer();
    ASSERT_TRUE(w.Czytaj(2, urodzony, kobieta));
    drugie->Wykonaj(QStringLiteral("UPDATE TBL_KADRY SET Urodzony = '1963-05-03' WHERE IDOSOBY = 1"));
    drugie->Wykonaj(QStringLiteral("INSERT INTO TBL_KADRY VALUES (3, '1990-01-01', '', '0')"));
    ASSERT_TRUE(w.Czytaj(1, urodzony, kobieta));
    EXPECT_EQ(urodzony, data(1962, 4, 2));
    EXPECT_FALSE(w.Czytaj(3, urodzony, kobieta));
    // With false as the fourth argument, the read bypasses the walk's snapshot and sees the
    // commit.
    ASSERT_TRUE(w.Czytaj(1, urodzony, kobieta, false));
    EXPECT_EQ(urodzony, data(1963, 5, 3));
    // This ends only the inner walk, so the snapshot stays. The second end returns to live reads.
    w.ZakonczSpacer();
    ASSERT_TRUE(w.Czytaj(1, urodzony, kobieta));
    EXPECT_EQ(urodzony, data(1962, 4, 2));
    w.ZakonczSpacer();
    ASSERT_TRUE(w.Czytaj(1, urodzony, kobieta));
    EXPECT_EQ(urodzony, data(1963, 5, 3));
    // The next walk reads anew.
    w.ZacznijSpacer();
    ASSERT_TRUE(w.Czytaj(3, urodzony, kobieta));
    EXPECT_EQ(urodzony, data(1990, 1, 1));
    w.ZakonczSpacer();
}
