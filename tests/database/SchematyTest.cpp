// The schemas of the technical and template firm databases: the files agree
// with the declarations, foreign keys delete what belongs together and
// refuse what would leave payments without their person, flags are never
// NULL, texts are never cut.
#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"

#include "database/OpisDokumentu.h"
#include "database/PlikiProgramu.h"
#include "database/Schematy.h"
#include "database/Zapytania.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/ParametryPlac.h"
#include "domain/StaleRoczne.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/VirIni.h"

#include <QScopeGuard>
#include <sqlite3.h>

namespace {

class Schematy : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        ASSERT_NO_THROW(KopiujWzorDoFirmy(SciezkiTestu(), "Test"));
        FirmaTestu().Otworz("Test");
    }

    Polaczenie& F() { return *FirmaTestu().Baza(); }
    int Ile(const char* sql) { return F().Wartosc(TtekstSQL(sql)).toInt(); }
};

struct KolumnaPliku {
    QString nazwa, typ, domyslna;
    bool niePuste = false;
    int klucz = 0;
};

std::vector<KolumnaPliku> InfoTabeli(Polaczenie& p, const QString& tabela)
{
    std::vector<KolumnaPliku> w;
    const TtekstSQL sql = TtekstSQL(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info("))
                          + TtekstSQL::Wartosc(tabela) + ")";
    Wyrazenie st(&p, sql);
    st.WiazWszystkie(sql.Wartosci());
    while (st.Krok()) {
        auto* s = st.Uchwyt();
        KolumnaPliku k;
        k.nazwa = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        k.typ = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        k.niePuste = sqlite3_column_int(s, 2) != 0;
        if (sqlite3_column_type(s, 3) != SQLITE_NULL)
            k.domyslna = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
        k.klucz = sqlite3_column_int(s, 4);
        w.push_back(k);
    }
    return w;
}

void PorownajZDeklaracjami(Polaczenie& p, const std::vector<const TdeklTabeli*>& tabele)
{
    for (const TdeklTabeli* t : tabele) {
        SCOPED_TRACE(t->nazwa.toStdString());
        const auto plik = InfoTabeli(p, t->nazwa);
        const auto dekl = t->Przechowywane();
        ASSERT_EQ(plik.size(), dekl.size());
        for (size_t i = 0; i < plik.size(); ++i) {
            const TdeklKolumny& d = *dekl[i];
            SCOPED_TRACE(d.nazwa.toStdString());
            EXPECT_EQ(plik[i].nazwa, d.nazwa);
            if (i == 0) {
                EXPECT_EQ(plik[i].typ, "INTEGER");
                EXPECT_EQ(plik[i].klucz, 1);
                EXPECT_TRUE(d.kreator == Tkreator::Autoi);
                continue;
            }
            EXPECT_EQ(plik[i].typ, TypSqlKolumny(d));
            EXPECT_EQ(plik[i].klucz, 0);
            EXPECT_EQ(plik[i].niePuste, d.flaga || d.wersja);
            EXPECT_EQ(plik[i].domyslna, d.flaga ? QStringLiteral("'0'") : d.wersja ? QStringLiteral("0") : QString());
            if (d.flaga) {
                EXPECT_EQ(plik[i].typ, "TEXT");
            } else if (d.JestTekstem() && d.dlug > 0) {
                EXPECT_EQ(plik[i].typ, QStringLiteral("VARCHAR(%1)").arg(d.dlug));
            }
        }
    }
}

TEST_F(Schematy, PlikiZgodneZDeklaracjami)
{
    PorownajZDeklaracjami(*BazaTechnTestu(), TabeleBazyTechn());
    PorownajZDeklaracjami(F(), TabeleWzoruFirmy());
    // Each database holds its own tables and nothing else of ours.
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'TBL!_%' ESCAPE '!'"),
              static_cast<int>(TabeleWzoruFirmy().size()));
    EXPECT_EQ(BazaTechnTestu()
                  ->Wartosc(TtekstSQL("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'TBL!_%' ESCAPE '!'"))
                  .toInt(),
              static_cast<int>(TabeleBazyTechn().size()));

    // Sizes the modules rely on.
    EXPECT_EQ(DeklaracjaTabeli("TBL_FIRMA").Kolumna("UPRAWNIENI")->dlug, 250);
    EXPECT_EQ(DeklaracjaTabeli("TBL_WYPLATY").Kolumna("Skladnik12")->dlug, 115);
    EXPECT_EQ(DeklaracjaTabeli("TBL_CPosoby").Kolumna("Dane12")->dlug, 93);
    EXPECT_EQ(DeklaracjaTabeli("TBL_KADRY").Kolumna("SkladnikiPla")->dlug, 204);
    EXPECT_TRUE(DeklaracjaTabeli("TBL_WYPLATY").Kolumna("ZestawNIE")->flaga);
    EXPECT_TRUE(DeklaracjaTabeli("TBL_KADRY").Kolumna("ToArchiwum")->flaga);
    EXPECT_THROW(DeklaracjaTabeli("TBL_NIEMA"), EMojeBledy);
}

TEST_F(Schematy, KluczeObceUsuwajaCoNalezyIChroniaOsobyZWyplatami)
{
    Polaczenie& f = F();
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Nowak', 'Jan'), ('Wiśniewska', 'Ewa'), "
                        "('Bez', 'Wypłat')"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NazwaListy, RMlisty) VALUES ('L2026_01_Płace', 24313), "
                        "('L2026_02_Płace', 24314)"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, Wynagrodz) VALUES (1, 1, 5000), (1, 2, 6000), "
                        "(2, 1, 5000), (2, 2, 6000)"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_ZESTAWY (Nazwa) VALUES ('Zes2026_I'), ('Zes2026_II')"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_ZESPOZYCJE (IDZESTAWY, IDLISTY) VALUES (1, 1), (1, 2), (2, 2)"));

    // A payment must name an existing list and person.
    EXPECT_THROW(f.Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY) VALUES (99, 1)")), EBladBazy);
    EXPECT_THROW(f.Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY) VALUES (1, 99)")), EBladBazy);

    // Deleting a list deletes its payments and the set positions naming it.
    f.Wykonaj(TtekstSQL("DELETE FROM TBL_LISTY WHERE IDLISTY = 1"));
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_WYPLATY"), 2);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_WYPLATY WHERE IDLISTY = 1"), 0);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_ZESPOZYCJE"), 2);

    // Deleting a set deletes its positions only.
    f.Wykonaj(TtekstSQL("DELETE FROM TBL_ZESTAWY WHERE IDZESTAWY = 1"));
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_ZESPOZYCJE"), 1);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_LISTY"), 1);

    // A person with payments stays; one without is deleted.
    EXPECT_THROW(f.Wykonaj(TtekstSQL("DELETE FROM TBL_KADRY WHERE IDOSOBY = 1")), EBladBazy);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_KADRY"), 3);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_WYPLATY WHERE IDOSOBY = 1"), 1);
    f.Wykonaj(TtekstSQL("DELETE FROM TBL_KADRY WHERE IDOSOBY = 3"));
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_KADRY"), 2);
}

TEST_F(Schematy, FlagiNigdyNieSaNull)
{
    Polaczenie& f = F();
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO) VALUES ('Nowak')"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NazwaListy) VALUES ('L2026_01_A')"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY) VALUES (1, 1)"));
    // Unwritten flags read "0", so a person is in exactly one of staff and archive
    // and a payment is in its list sets.
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT ZestawNIE FROM TBL_WYPLATY")).toString(), "0");
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT ToArchiwum FROM TBL_KADRY")).toString(), "0");
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_KADRY WHERE NOT (ToArchiwum = '1')"), 1);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_WYPLATY WHERE NOT (ZestawNIE = '1')"), 1);
    // An explicit NULL (a cleared field, a row of an old file) is stored as "0".
    f.Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET ZestawNIE = '1'"));
    f.Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET ZestawNIE = ") + TtekstSQL::Wartosc(QVariant()));
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT ZestawNIE FROM TBL_WYPLATY")).toString(), "0");
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, ToArchiwum, PanPani) VALUES ('Kowalska', NULL, NULL)"));
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_KADRY WHERE ToArchiwum IS NULL OR PanPani IS NULL"), 0);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_KADRY WHERE ToArchiwum = '0'"), 2);
}

TEST(WarunekFlagi, BrakWartosciToNie)
{
    // A file made before flags had their default may still hold NULLs.
    QTemporaryDir katalog;
    Polaczenie p;
    p.BazaDanych = katalog.filePath("stara.sqlite");
    p.OpcjeSpecyficzne.insert("ForceCreateDatabase", "True");
    p.Wykonaj(TtekstSQL("CREATE TABLE T (ID INTEGER PRIMARY KEY, ZestawNIE TEXT)"));
    p.Wykonaj(TtekstSQL("INSERT INTO T (ZestawNIE) VALUES ('1'), ('0'), (NULL), ('')"));
    EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT COUNT(*) FROM T WHERE") + WarunekFlagi("ZestawNIE", true)).toInt(), 1);
    EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT COUNT(*) FROM T WHERE") + WarunekFlagi("ZestawNIE", false)).toInt(), 3);
}

TEST_F(Schematy, ZaDlugiTekstOdrzuconyNieObciety)
{
    Polaczenie& f = F();
    const QString pelne(250, QChar(u'Ł'));
    f.Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET UPRAWNIENI = ") + TtekstSQL::Wartosc(pelne));
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT UPRAWNIENI FROM TBL_FIRMA")).toString(), pelne);
    const QString zaDlugi = KomunikatBledu<EBladBazy>(
        [&] { f.Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET UPRAWNIENI = ") + TtekstSQL::Wartosc(QString(pelne + "x"))); });
    EXPECT_TRUE(zaDlugi.contains("Za długi tekst w kolumnie UPRAWNIENI")) << zaDlugi.toStdString();
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT UPRAWNIENI FROM TBL_FIRMA")).toString(), pelne);
    // Characters are counted, not bytes: 30 Polish letters fit a surname of 30.
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO) VALUES (") + TtekstSQL::Wartosc(QString(30, QChar(u'Ż'))) + ")");
    EXPECT_THROW(f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO) VALUES (") +
                           TtekstSQL::Wartosc(QString(31, QChar('a'))) + ")"),
                 EBladBazy);
}

TEST_F(Schematy, JedenOpisFirmyINumeryNiePowtarzane)
{
    Polaczenie& f = F();
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_FIRMA"), 1);
    EXPECT_THROW(f.Wykonaj(TtekstSQL("INSERT INTO TBL_FIRMA (UPRAWNIENI) VALUES ('')")), EBladBazy);
    EXPECT_THROW(f.Wykonaj(TtekstSQL("DELETE FROM TBL_FIRMA")), EBladBazy);
    EXPECT_EQ(Ile("SELECT COUNT(*) FROM TBL_FIRMA"), 1);

    // A deleted person's number is never given to the next one.
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO) VALUES ('A'), ('B')"));
    f.Wykonaj(TtekstSQL("DELETE FROM TBL_KADRY WHERE IDOSOBY = 2"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO) VALUES ('C')"));
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT IDOSOBY FROM TBL_KADRY WHERE NAZWISKO = 'C'")).toInt(), 3);
}

TEST_F(Schematy, DeklaracjeDajaPolaZbiorom)
{
    Polaczenie& f = F();
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE, CECHA) VALUES ('Nowak', 'Jan', 'A')"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NazwaListy) VALUES ('L2026_01_Płace')"));
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, Wynagrodz) VALUES (1, 1, 4806)"));

    // The payments query joins the person's and the list's names.
    ZbiorDanych place;
    place.UstawNazwe("DSPlace");
    place.UstawBaze(&f);
    const auto pola = DeklarujPola(place, "TBL_WYPLATY");
    EXPECT_EQ(pola.size(), DeklaracjaTabeli("TBL_WYPLATY").kolumny.size());
    place.UstawSQL(TtekstSQL("SELECT W.*, K.NAZWISKO, K.IMIE, K.CECHA, L.NazwaListy FROM TBL_WYPLATY W "
                             "JOIN TBL_KADRY K ON K.IDOSOBY = W.IDOSOBY JOIN TBL_LISTY L ON L.IDLISTY = W.IDLISTY"));
    ASSERT_NO_THROW(place.Otworz());
    EXPECT_EQ(place.PoleONazwie("NAZWISKO")->Tekst(), "Nowak");
    EXPECT_EQ(place.PoleONazwie("NazwaListy")->Tekst(), "L2026_01_Płace");
    EXPECT_DOUBLE_EQ(place.PoleONazwie("Wynagrodz")->Liczba(), 4806.0);
    EXPECT_EQ(place.PoleONazwie("ZestawNIE")->Tekst(), "0");
    EXPECT_EQ(place.PoleONazwie("Skladnik3")->Rozmiar, 115);
    EXPECT_EQ(place.PoleONazwie("OpisOsoby")->Rodzaj(), TrodzajPola::Kalkulowane);
    EXPECT_EQ(place.PoleONazwie("WarPlacyStaw")->Etykieta(), "Wynagrodzenie lub stawka");
    EXPECT_TRUE(place.PoleONazwie("IDWYPLATY")->TylkoDoOdczytu);
    place.Zamknij();

    // Every table of both databases opens with its declared fields.
    for (bool techn : {true, false})
        for (const TdeklTabeli* t : techn ? TabeleBazyTechn() : TabeleWzoruFirmy()) {
            if (t->nazwa == QLatin1String(TBL_WYPLATY))
                continue;
            SCOPED_TRACE(t->nazwa.toStdString());
            ZbiorDanych z;
            z.UstawNazwe(t->nazwa);
            z.UstawBaze(techn ? BazaTechnTestu() : &f);
            DeklarujPola(z, t->nazwa);
            z.UstawSQL(TtekstSQL(QStringLiteral("SELECT * FROM ") + t->nazwa));
            EXPECT_NO_THROW(z.Otworz());
        }
}

// A file of the version before the saved filters: the technical database gains
// the table (empty, as declared) and the version; a firm file only the version.
// A failed step leaves the file at its old version, untouched.
TEST_F(Schematy, MigracjaDodajeFiltryTylkoBazieTechnicznej)
{
    const QString techn = BazaTechnTestu()->BazaDanych;
    const QString firma = F().BazaDanych;
    BazaTechnTestu()->Wykonaj(TtekstSQL("DROP TABLE TBL_FILTRY"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("PRAGMA user_version = 1"));
    BazaTechnTestu()->Rozlacz();
    F().Wykonaj(TtekstSQL("PRAGMA user_version = 1"));
    FirmaTestu().Zamknij();

    struct Przywroc {
        std::function<void(Polaczenie&, int)> hak = HakMigracjiBazy;
        ~Przywroc() { HakMigracjiBazy = hak; }
    } przywroc;
    const auto liczTabele = [](Polaczenie& p) {
        return p.Wartosc(TtekstSQL("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'TBL!_%' "
                                   "ESCAPE '!'"))
            .toInt();
    };

    // A step that fails after creating the table leaves the file as it was.
    HakMigracjiBazy = [](Polaczenie& p, int wersja) {
        MigrujSchematBazy(p, wersja);
        throw EMojeBledy(QStringLiteral("przerwane"));
    };
    {
        Polaczenie p;
        p.BazaDanych = techn;
        EXPECT_THROW(p.Polacz(), EMojeBledy);
    }
    // The next connect still finds version 1 without the table.
    HakMigracjiBazy = [](Polaczenie& p, int wersja) {
        EXPECT_EQ(wersja, 1);
        EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TBL_FILTRY'")).toInt(), 0);
        MigrujSchematBazy(p, wersja);
    };
    {
        Polaczenie p;
        p.BazaDanych = techn;
        p.Polacz();
        EXPECT_EQ(p.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
        EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_FILTRY")).toInt(), 0);
        PorownajZDeklaracjami(p, {&DeklaracjaTabeli("TBL_FILTRY")});
        EXPECT_EQ(liczTabele(p), static_cast<int>(TabeleBazyTechn().size()));
    }
    InstalujMigracjeBazy();
    {
        Polaczenie p;
        p.BazaDanych = firma;
        p.Polacz();
        EXPECT_EQ(p.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
        EXPECT_EQ(liczTabele(p), static_cast<int>(TabeleWzoruFirmy().size()));
    }
}

} // namespace

namespace {

TEST_F(Schematy, MigracjaDodajeEtykietyIZachowujeWiersze)
{
    const QString techn = BazaTechnTestu()->BazaDanych;
    BazaTechnTestu()->Wykonaj(TtekstSQL("DROP TABLE TBL_ETYKIETY"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_FILTRY (NRFILTRA, NAZFILTRA) VALUES (7, 'Stary filtr')"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("PRAGMA user_version = 2"));
    BazaTechnTestu()->Rozlacz();
    InstalujMigracjeBazy();
    Polaczenie p;
    p.BazaDanych = techn;
    p.Polacz();
    EXPECT_EQ(p.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    PorownajZDeklaracjami(p, {&DeklaracjaTabeli("TBL_ETYKIETY")});
    EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT NAZFILTRA FROM TBL_FILTRY WHERE NRFILTRA = 7")).toString(),
              QStringLiteral("Stary filtr"));
    p.Wykonaj(TtekstSQL("INSERT INTO TBL_ETYKIETY (NAZWAUE, WIERSZE) VALUES ('A4 3x8', 8)"));
    EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT WIERSZE FROM TBL_ETYKIETY")).toInt(), 8);
}

} // namespace

namespace {

TEST_F(Schematy, MigracjaDodajeKontaktyINotatkiIZachowujeWiersze)
{
    const QString techn = BazaTechnTestu()->BazaDanych;
    const QString firma = F().BazaDanych;
    BazaTechnTestu()->Wykonaj(TtekstSQL("DROP TABLE TBL_KONTAKTY"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("DROP TABLE TBL_NOTATKI"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_ETYKIETY (NAZWAUE, WIERSZE) VALUES ('A4 3x8', 8)"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("PRAGMA user_version = 3"));
    BazaTechnTestu()->Rozlacz();
    F().Wykonaj(TtekstSQL("PRAGMA user_version = 3"));
    FirmaTestu().Zamknij();
    InstalujMigracjeBazy();
    Polaczenie p;
    p.BazaDanych = techn;
    p.Polacz();
    EXPECT_EQ(p.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    PorownajZDeklaracjami(p, {&DeklaracjaTabeli("TBL_KONTAKTY"), &DeklaracjaTabeli("TBL_NOTATKI")});
    EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT WIERSZE FROM TBL_ETYKIETY WHERE NAZWAUE = 'A4 3x8'")).toInt(), 8);
    p.Wykonaj(TtekstSQL("INSERT INTO TBL_KONTAKTY (F_FIRMA, RODZAJ) VALUES ('Firma A', '1')"));
    EXPECT_EQ(p.Wartosc(TtekstSQL("SELECT RODZAJ FROM TBL_KONTAKTY")).toString(), QStringLiteral("1"));
    // A firm file takes the new version and none of the shared tables.
    Polaczenie f;
    f.BazaDanych = firma;
    f.Polacz();
    EXPECT_EQ(f.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('TBL_KONTAKTY', 'TBL_NOTATKI')"))
                  .toInt(),
              0);
}

} // namespace

namespace {

// A firm file of the version before the transfers gains their table and keeps
// its rows; the technical database takes only the version.
TEST_F(Schematy, MigracjaDodajePrzelewyTylkoBazieFirmy)
{
    const QString techn = BazaTechnTestu()->BazaDanych;
    const QString firma = F().BazaDanych;
    F().Wykonaj(TtekstSQL("DROP TABLE TBL_PRZELEWY"));
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy) VALUES (9031)"));
    const int listy = F().Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_LISTY")).toInt();
    F().Wykonaj(TtekstSQL("PRAGMA user_version = 4"));
    FirmaTestu().Zamknij();
    BazaTechnTestu()->Wykonaj(TtekstSQL("PRAGMA user_version = 4"));
    BazaTechnTestu()->Rozlacz();
    InstalujMigracjeBazy();
    Polaczenie f;
    f.BazaDanych = firma;
    f.Polacz();
    EXPECT_EQ(f.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    PorownajZDeklaracjami(f, {&DeklaracjaTabeli("TBL_PRZELEWY")});
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_LISTY")).toInt(), listy);
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_LISTY WHERE NrListy = 9031")).toInt(), 1);
    f.Wykonaj(TtekstSQL("INSERT INTO TBL_PRZELEWY (ODB_NAZWA, KWOTA, US_OKRES) VALUES ('Jan Kowalski', 4540.64, "
                        "'26M03  ')"));
    EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT KWOTA FROM TBL_PRZELEWY")).toDouble(), 4540.64);
    Polaczenie t;
    t.BazaDanych = techn;
    t.Polacz();
    EXPECT_EQ(t.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    EXPECT_EQ(t.Wartosc(TtekstSQL("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TBL_PRZELEWY'")).toInt(), 0);
}

} // namespace

namespace {

// A payment row put in place of the stored one (REPLACE) is refused unless it
// carries a higher version; with one it replaces the row.
void ZastapienieWymagaWyzszejWersji(Polaczenie& f)
{
    const int wersja = f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt();
    f.Wykonaj(TtekstSQL("CREATE TEMP TABLE kopia AS SELECT * FROM TBL_WYPLATY"));
    f.Wykonaj(TtekstSQL("UPDATE kopia SET WarPlacyStaw = 7777"));
    EXPECT_ANY_THROW(f.Wykonaj(TtekstSQL("REPLACE INTO TBL_WYPLATY SELECT * FROM kopia")));
    EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT WarPlacyStaw FROM TBL_WYPLATY")).toDouble(), 5000.00);
    f.Wykonaj(TtekstSQL("UPDATE kopia SET WersjaWiersza = WersjaWiersza + 1"));
    f.Wykonaj(TtekstSQL("REPLACE INTO TBL_WYPLATY SELECT * FROM kopia"));
    EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT WarPlacyStaw FROM TBL_WYPLATY")).toDouble(), 7777.00);
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt(), wersja + 1);
    f.Wykonaj(TtekstSQL("DROP TABLE kopia"));
}

// A firm file of the version before the payments' row version gains the
// column, 0 on the rows it holds, and keeps them to the grosz; from then on an
// update by another writer that leaves the version as it was raises it.
TEST_F(Schematy, MigracjaDodajeWersjeWyplatIZachowujeKwoty)
{
    const QString firma = F().BazaDanych;
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy) VALUES (9032)"));
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Nowak', 'Jan')"));
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, WarPlacyStaw, DoWyplaty, ZalPodatku) VALUES "
                          "((SELECT MAX(IDLISTY) FROM TBL_LISTY), (SELECT MAX(IDOSOBY) FROM TBL_KADRY), 5000, "
                          "3738.19, 236)"));
    F().Wykonaj(TtekstSQL("DROP TRIGGER TBL_WYPLATY_wersja"));
    F().Wykonaj(TtekstSQL("DROP TRIGGER TBL_WYPLATY_wersja_wstawienia"));
    F().Wykonaj(TtekstSQL("DROP TRIGGER TBL_WYPLATY_wersja_zmiany"));
    F().Wykonaj(TtekstSQL("ALTER TABLE TBL_WYPLATY DROP COLUMN WersjaWiersza"));
    F().Wykonaj(TtekstSQL("PRAGMA user_version = 5"));
    FirmaTestu().Zamknij();
    InstalujMigracjeBazy();
    Polaczenie f;
    f.BazaDanych = firma;
    f.Polacz();
    EXPECT_EQ(f.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    PorownajZDeklaracjami(f, {&DeklaracjaTabeli("TBL_WYPLATY")});
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_WYPLATY")).toInt(), 1);
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt(), 0);
    EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT WarPlacyStaw FROM TBL_WYPLATY")).toDouble(), 5000.00);
    EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT DoWyplaty FROM TBL_WYPLATY")).toDouble(), 3738.19);
    EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT ZalPodatku FROM TBL_WYPLATY")).toDouble(), 236.00);
    f.Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = 3835.67"));
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt(), 1);
    // A writer that raises the version itself pays no second update.
    f.Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = 3738.19, WersjaWiersza = 2"));
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt(), 2);
    EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT DoWyplaty FROM TBL_WYPLATY")).toDouble(), 3738.19);
    ZastapienieWymagaWyzszejWersji(f);
}

// A firm file of the version before a replaced payment row needs a higher
// version gains the guard, and a new file has it from the start.
TEST_F(Schematy, MigracjaStrzezeZastapieniaWyplat)
{
    const QString firma = F().BazaDanych;
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy) VALUES (9032)"));
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Nowak', 'Jan')"));
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, WarPlacyStaw, DoWyplaty) VALUES "
                          "((SELECT MAX(IDLISTY) FROM TBL_LISTY), (SELECT MAX(IDOSOBY) FROM TBL_KADRY), 5000, "
                          "3738.19)"));
    ZastapienieWymagaWyzszejWersji(F());
    F().Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET WarPlacyStaw = 5000"));
    F().Wykonaj(TtekstSQL("DROP TRIGGER TBL_WYPLATY_wersja_wstawienia"));
    F().Wykonaj(TtekstSQL("PRAGMA user_version = 6"));
    FirmaTestu().Zamknij();
    InstalujMigracjeBazy();
    Polaczenie f;
    f.BazaDanych = firma;
    f.Polacz();
    EXPECT_EQ(f.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt(), 2);
    ZastapienieWymagaWyzszejWersji(f);
}

// A payment row without a version (NULL, which the column would store as 0)
// is refused, put in place of a stored row or written by an update, and an
// update may not lower the version: in a new firm file, and in a file of the
// version whose guard let a NULL pass, after its migration.
TEST_F(Schematy, WyplataBezWersjiOdrzuconaWNowejIPoMigracji)
{
    const QString firma = F().BazaDanych;
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy) VALUES (9032)"));
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Nowak', 'Jan')"));
    F().Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, WarPlacyStaw, DoWyplaty) VALUES "
                          "((SELECT MAX(IDLISTY) FROM TBL_LISTY), (SELECT MAX(IDOSOBY) FROM TBL_KADRY), 5000, "
                          "3738.19)"));
    const auto odrzuca = [](Polaczenie& f) {
        f.Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET WersjaWiersza = WersjaWiersza + 1"));
        const int wersja = f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt();
        f.Wykonaj(TtekstSQL("CREATE TEMP TABLE kopia AS SELECT * FROM TBL_WYPLATY"));
        f.Wykonaj(TtekstSQL("UPDATE kopia SET WarPlacyStaw = 7777, WersjaWiersza = NULL"));
        for (const char* polecenie :
             {"REPLACE INTO TBL_WYPLATY SELECT * FROM kopia",
              "UPDATE OR REPLACE TBL_WYPLATY SET WarPlacyStaw = 7777, WersjaWiersza = NULL",
              "UPDATE TBL_WYPLATY SET WarPlacyStaw = 7777, WersjaWiersza = WersjaWiersza - 1"}) {
            SCOPED_TRACE(polecenie);
            try {
                f.Wykonaj(TtekstSQL(QString::fromLatin1(polecenie)));
                ADD_FAILURE() << "written";
            } catch (const EBladBazy& e) {
                EXPECT_TRUE(e.Komunikat().contains(QStringLiteral("wersj"), Qt::CaseInsensitive))
                    << e.Komunikat().toStdString();
            }
            EXPECT_DOUBLE_EQ(f.Wartosc(TtekstSQL("SELECT WarPlacyStaw FROM TBL_WYPLATY")).toDouble(), 5000.00);
            EXPECT_EQ(f.Wartosc(TtekstSQL("SELECT WersjaWiersza FROM TBL_WYPLATY")).toInt(), wersja);
        }
        f.Wykonaj(TtekstSQL("DROP TABLE kopia"));
    };
    odrzuca(F());

    // The file as the version before stored it: the old guard, no update guard.
    F().Wykonaj(TtekstSQL("DROP TRIGGER TBL_WYPLATY_wersja_wstawienia"));
    F().Wykonaj(TtekstSQL("DROP TRIGGER TBL_WYPLATY_wersja_zmiany"));
    F().Wykonaj(TtekstSQL(
        "CREATE TRIGGER \"TBL_WYPLATY_wersja_wstawienia\" BEFORE INSERT ON \"TBL_WYPLATY\" WHEN "
        "NEW.\"WersjaWiersza\" <= (SELECT \"WersjaWiersza\" FROM \"TBL_WYPLATY\" WHERE \"IDWYPLATY\" = "
        "NEW.\"IDWYPLATY\") BEGIN SELECT RAISE(ABORT, 'Wiersz o tym numerze jest już zapisany - zastąpić go "
        "może tylko wiersz z wyższą wersją'); END"));
    F().Wykonaj(TtekstSQL("PRAGMA user_version = 7"));
    FirmaTestu().Zamknij();
    InstalujMigracjeBazy();
    Polaczenie f;
    f.BazaDanych = firma;
    f.Polacz();
    EXPECT_EQ(f.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    odrzuca(f);
}

} // namespace

namespace {

const QString kSekcjaStalych = QStringLiteral("StałePłacowe");

// Every value of an INI text, keyed "section/key".
QMap<QString, QString> WartosciIni(const QString& tekst)
{
    TvirIni ini(zTekstuIni, tekst);
    QMap<QString, QString> w;
    QStringList sekcje;
    ini.ReadSections(sekcje);
    for (const QString& s : sekcje) {
        QStringList klucze;
        ini.ReadSection(s, klucze);
        for (const QString& k : klucze)
            w.insert(s + QLatin1Char('/') + k, ini.ReadString(s, k, QString()));
    }
    return w;
}

// The firm's own yearly amounts of a parameter text: the keys "<year><name>"
// of "StałePłacowe", as the parameters are read.
TstaleRoczne StaleRoczneZTekstu(const QString& tekst)
{
    TvirIni ini(zTekstuIni, tekst);
    QStringList klucze;
    ini.ReadSection(kSekcjaStalych, klucze);
    TstaleRoczne w;
    for (const QString& k : klucze) {
        bool ok = false;
        const int rok = k.size() > 4 ? k.left(4).toInt(&ok) : 0;
        for (TstalaRoku s : WszystkieStaleRoku)
            if (ok && rok > 1990 && k.mid(4) == KluczStalej(s))
                UstawWlasnaStala(w, s, rok, StrNaFlo(ini.ReadString(kSekcjaStalych, k, QString()), 0));
    }
    return w;
}

QByteArray BajtyDokumentu(Polaczenie& p, TparamIni d)
{
    return p.Wartosc(TtekstSQL(QStringLiteral("SELECT BAJTYDOK FROM TBL_DokTechn WHERE NRDOKUM = "))
                     + TtekstSQL::Wartosc(OpisParamIni(d).Numer))
        .toByteArray();
}

// A technical database of the version before the yearly amounts: the main and
// spare parameter sets hold the one yearless value of each, stored as the
// program stored them (the spare set with a title outside Windows-1250, so in
// UTF-8 with its mark). Opened, a value the law holds for some year goes (that
// year reads it from the law), any other becomes the value of the first year
// after the law's last row (2027 today); everything else stays, and the model
// set without such values keeps its bytes. A second run changes nothing.
TEST_F(Schematy, MigracjaStalychRocznychDajeWartosciRokuPoUstawie)
{
    struct Tzestaw {
        TparamIni dokument;
        std::vector<std::pair<TstalaRoku, const char*>> bezRoku;
        std::vector<std::pair<TstalaRoku, double>> poUstawie; // the values of the year after the law's rows
        bool utf8;
    };
    const Tzestaw zestawy[] = {
        {TparamIni::WartosciIni,
         {{TstalaRoku::MiniWynagr, "4806,00"},   // the 2026 row
          {TstalaRoku::SredWyn30k, "300000,00"}, // no row
          {TstalaRoku::PrognozaSW, "9420,00"},   // the 2026 row
          {TstalaRoku::PodUspWych, "5652,00"}},  // the 2026 row
         {{TstalaRoku::SredWyn30k, 300000.00}},
         false},
        {TparamIni::WarZapasIni,
         {{TstalaRoku::MiniWynagr, "4666,00"},   // the 2025 row
          {TstalaRoku::SredWyn30k, "300000,00"}, // no row
          {TstalaRoku::PrognozaSW, "10000,00"},  // no row
          {TstalaRoku::PodUspWych, "0"}},        // nothing typed
         {{TstalaRoku::SredWyn30k, 300000.00}, {TstalaRoku::PrognozaSW, 10000.00}},
         true},
    };
    const QString tytulSpoza1250 = QStringLiteral("Nazwisko rodowe (Прізвище)");

    const QString techn = BazaTechnTestu()->BazaDanych;
    ZalogujAdministratora();
    std::map<TparamIni, QString> zapisane;
    {
        TModulBazy modul(nullptr, *BazaTechnTestu(), FirmaTestu().Uzytkownik());
        for (const Tzestaw& z : zestawy) {
            TvirIni ini(zTekstuIni, modul.Dok_WydajTT_Param(z.dokument));
            ASSERT_TRUE(ini.ValueExists(kSekcjaStalych, QStringLiteral("ZasPomocSp")));
            ini.WriteString(kSekcjaStalych, QStringLiteral("KosztUzys1"), QStringLiteral("255,50"));
            for (const auto& [s, wartosc] : z.bezRoku)
                ini.WriteString(kSekcjaStalych, KluczStalej(s), QString::fromUtf8(wartosc));
            if (z.utf8)
                ini.WriteString(QStringLiteral("PolaKadrowe"), QStringLiteral("Własne dane 3"), tytulSpoza1250);
            zapisane[z.dokument] = ini.XtrescIni();
            modul.Dok_LadujTT_Param(z.dokument, zapisane[z.dokument]);
            const QByteArray bajty = BajtyDokumentu(*BazaTechnTestu(), z.dokument);
            ASSERT_EQ(bajty.startsWith("\xEF\xBB\xBF"), z.utf8);
        }
    }
    const QByteArray wzorPrzed = BajtyDokumentu(*BazaTechnTestu(), TparamIni::WarWzoryIni);
    BazaTechnTestu()->Wykonaj(TtekstSQL("PRAGMA user_version = 8"));
    BazaTechnTestu()->Rozlacz();

    InstalujMigracjeBazy();
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    Polaczenie& t = *BazaTechnTestu();
    ASSERT_EQ(t.BazaDanych, techn);
    EXPECT_EQ(t.Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    EXPECT_EQ(BajtyDokumentu(t, TparamIni::WarWzoryIni), wzorPrzed);

    TModulBazy modul(nullptr, t, FirmaTestu().Uzytkownik());
    std::map<TparamIni, QByteArray> poMigracji;
    for (const Tzestaw& z : zestawy) {
        SCOPED_TRACE(OpisParamIni(z.dokument).Numer);
        const QString tekst = modul.Dok_WydajTT_Param(z.dokument);
        // Every other value as written; no yearless key; the year's own where
        // the law holds no such value.
        QMap<QString, QString> oczekiwane = WartosciIni(zapisane[z.dokument]);
        for (const auto& [s, wartosc] : z.bezRoku)
            ASSERT_EQ(oczekiwane.remove(kSekcjaStalych + QLatin1Char('/') + KluczStalej(s)), 1);
        for (const auto& [s, wartosc] : z.poUstawie) {
            const int rok = SzeregStalej(s).Wpisy().back().od.rok + 1;
            oczekiwane.insert(kSekcjaStalych + QLatin1Char('/') + KluczStalejRoku(s, rok), FloNaStr(wartosc, true));
        }
        EXPECT_EQ(WartosciIni(tekst), oczekiwane);
        EXPECT_EQ(WartosciIni(tekst).value(kSekcjaStalych + QStringLiteral("/2027SredWyn30k")), QStringLiteral("300000"));
        EXPECT_EQ(WartosciIni(tekst).value(kSekcjaStalych + QStringLiteral("/KosztUzys1")), QStringLiteral("255,50"));

        // Stored as the document layer stores it.
        const QByteArray bajty = BajtyDokumentu(t, z.dokument);
        EXPECT_EQ(bajty.startsWith("\xEF\xBB\xBF"), z.utf8);
        if (z.utf8)
            EXPECT_TRUE(tekst.contains(tytulSpoza1250));
        else
            EXPECT_TRUE(bajty.contains("[Sta\xB3" "eP\xB3" "acowe]")); // "ł" in Windows-1250
        poMigracji[z.dokument] = bajty;

        // The values the parameters read: each year the law's row, or the
        // firm's own from 2027.
        TparametryPlac p = DomyslneParametryPlac();
        p.StaleRoczne = StaleRoczneZTekstu(tekst);
        const TstalaZrodlo placa = StalaRoku(p, TstalaRoku::MiniWynagr, 2026);
        EXPECT_DOUBLE_EQ(placa.wartosc, 4806.00);
        EXPECT_FALSE(placa.wlasna);
        EXPECT_DOUBLE_EQ(StalaRoku(p, TstalaRoku::MiniWynagr, 2025).wartosc, 4666.00);
        const TstalaZrodlo limit2026 = StalaRoku(p, TstalaRoku::SredWyn30k, 2026);
        EXPECT_DOUBLE_EQ(limit2026.wartosc, 282600.00);
        EXPECT_FALSE(limit2026.wlasna);
        const TstalaZrodlo limit2027 = StalaRoku(p, TstalaRoku::SredWyn30k, 2027);
        EXPECT_DOUBLE_EQ(limit2027.wartosc, 300000.00);
        EXPECT_TRUE(limit2027.wlasna);
        EXPECT_TRUE(limit2027.znana);
        EXPECT_DOUBLE_EQ(StalaRoku(p, TstalaRoku::PodUspWych, 2026).wartosc, 5652.00);
        for (const auto& [s, wartosc] : z.poUstawie)
            EXPECT_DOUBLE_EQ(StalaRoku(p, s, 2027).wartosc, wartosc) << KluczStalej(s).toStdString();
    }

    // Run again on the file (its version set back): nothing changes.
    t.Wykonaj(TtekstSQL("PRAGMA user_version = 8"));
    t.Rozlacz();
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
    for (const auto& [d, bajty] : poMigracji)
        EXPECT_EQ(BajtyDokumentu(*BazaTechnTestu(), d), bajty) << OpisParamIni(d).Numer;
    EXPECT_EQ(BajtyDokumentu(*BazaTechnTestu(), TparamIni::WarWzoryIni), wzorPrzed);
}


// Records the messages as the scripted service does, and whether the file
// could be written by another connection while each was shown.
class TskryptPoZatwierdzeniu : public TskryptKomunikatow {
public:
    explicit TskryptPoZatwierdzeniu(QString plik) : Fplik(std::move(plik)) {}
    int Pokaz(const TparDlg& par, TuchwytOkna wlasciciel) override
    {
        sqlite3* db = nullptr;
        bool wolny = sqlite3_open_v2(Fplik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                     && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
        zapisywalny.push_back(wolny);
        return TskryptKomunikatow::Pokaz(par, wlasciciel);
    }
    std::vector<bool> zapisywalny;

private:
    QString Fplik;
};

// The upgrade that gave the yearless values a year says so once, after the
// file is written: each value moved, its year, its set where not the main
// one, and where to check them. Values the law holds for some year move
// nowhere and are not named; a file holding only such values, and a second
// open, say nothing.
TEST_F(Schematy, MigracjaStalychRocznychMowiRazKtoreWartosciDostalyRok)
{
    using Twpisy = std::vector<std::pair<TstalaRoku, const char*>>;
    const struct {
        const char* opis;
        Twpisy glowny, zapasowy;
        std::vector<const char*> wiersze; // the lines of the message; none: no message
    } przypadki[] = {
        {"inne niż ustawowe",
         {{TstalaRoku::MiniWynagr, "5000,00"}, {TstalaRoku::PrognozaSW, "9420,00"}},
         {{TstalaRoku::SredWyn30k, "300000,00"}, {TstalaRoku::PodUspWych, "5652,00"}},
         {"Minimalne wynagrodzenie  –  5.000,00 zł na rok 2027",
          "30 krotność prognozowanego średniego wynagrodzenia do ZUS  –  300.000,00 zł na rok 2027  (zestaw "
          "\"Zapasowe parametry i opcje ogólne\")"}},
        {"same ustawowe",
         {{TstalaRoku::MiniWynagr, "4806,00"}, {TstalaRoku::PodUspWych, "5203,80"}},
         {{TstalaRoku::PrognozaSW, "0"}},
         {}},
    };
    ZalogujAdministratora();
    const QString techn = BazaTechnTestu()->BazaDanych;
    InstalujMigracjeBazy();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        {
            TModulBazy modul(nullptr, *BazaTechnTestu(), FirmaTestu().Uzytkownik());
            for (const auto& [dokument, wpisy] : {std::pair{TparamIni::WartosciIni, &c.glowny},
                                                  std::pair{TparamIni::WarZapasIni, &c.zapasowy}}) {
                TvirIni ini(zTekstuIni, modul.Dok_WydajTT_Param(dokument));
                for (const auto& [s, wartosc] : *wpisy)
                    ini.WriteString(kSekcjaStalych, KluczStalej(s), QString::fromUtf8(wartosc));
                modul.Dok_LadujTT_Param(dokument, ini.XtrescIni());
            }
        }
        BazaTechnTestu()->Wykonaj(TtekstSQL("PRAGMA user_version = 8"));
        BazaTechnTestu()->Rozlacz();

        TskryptPoZatwierdzeniu skrypt(techn);
        UstawUslugeKomunikatow(&skrypt);
        const auto przywroc = qScopeGuard([] { UstawUslugeKomunikatow(&Skrypt()); });
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("PRAGMA user_version")).toInt(), WersjaSchematuBazy);
        if (c.wiersze.empty()) {
            EXPECT_TRUE(skrypt.pokazane.empty()) << skrypt.OstatniTekst().toStdString();
        } else {
            ASSERT_EQ(skrypt.pokazane.size(), 1u);
            EXPECT_TRUE(skrypt.zapisywalny.front()) << "shown while the upgrade held the file";
            const QString tekst = skrypt.OstatniTekst();
            for (const char* w : c.wiersze)
                EXPECT_TRUE(tekst.contains(QString::fromUtf8(w))) << w << "\n" << tekst.toStdString();
            for (const char* ustawowa : {"4.806,00", "9.420,00", "5.652,00", "5.203,80", "Prognozowane"})
                EXPECT_FALSE(tekst.contains(QString::fromUtf8(ustawowa))) << ustawowa;
            EXPECT_TRUE(tekst.contains(QStringLiteral(
                "Sprawdź je w menu \"Dostosuj\" → \"Opcje i parametry ogólne\", na karcie \"Stałe płacowe\".")))
                << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(QStringLiteral("Listy płac roku 2027 zapisane przed aktualizacją")));
        }

        // Opened again: said once only.
        skrypt.Wyczysc();
        BazaTechnTestu()->Rozlacz();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        EXPECT_TRUE(skrypt.pokazane.empty()) << skrypt.OstatniTekst().toStdString();
    }
}

} // namespace
