/*
 * Declares every table of the technical database and of the firm template as plain data: each
 * TdeklTabeli holds TdeklKolumny built by small maker functions, and all of them sit in one
 * registry that Tabele() builds on first use. From a declaration it derives the SQLite statements
 * for column types, the autoincrement key, flag and length constraints, foreign keys, indexes and
 * the payment-version triggers. It also creates a new database file through a work file and
 * declares the matching dataset fields through TgeneratorPol. It holds the ordered migration steps
 * that bring an older file up to WersjaSchematuBazy. The registry is the only shared state, and
 * lookups, creation, migration and field declaration all read it.
 */
#include "database/Schematy.h"
#include "database/OpisDokumentu.h"
#include "domain/StaleRoczne.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/VirIni.h"
#include "framework/core/Zaokraglanie.h"

#include "database/UslugiZbiorow.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"

#include <sqlite3.h>
#include "framework/core/Bledy.h"
#include "framework/core/PlikiPrywatne.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <deque>
#include <iterator>

// True for the three fixed-length text kinds and the three memo kinds, false for Bblob and every
// number or date kind. PoleceniaTworzeniaTabeli adds a length CHECK only where this holds and dlug
// is above zero.
bool TdeklKolumny::JestTekstem() const
{
    switch (kreator) {
    case Tkreator::Spole:
    case Tkreator::Strng:
    case Tkreator::Wides:
    case Tkreator::Bmemo:
    case Tkreator::Bwmem:
    case Tkreator::MemPo:
        return true;
    default:
        return false;
    }
}

// The three date kinds. TypSqlKolumny stores Ddata as DATE and Dpole and DaTim as DATETIME.
bool TdeklKolumny::JestData() const
{
    return kreator == Tkreator::Dpole || kreator == Tkreator::DaTim || kreator == Tkreator::Ddata;
}

// Includes the key kind Autoi and IntEX. TypSqlKolumny maps all four to INTEGER except Small,
// which becomes SMALLINT.
bool TdeklKolumny::JestLiczbaCalkowita() const
{
    return kreator == Tkreator::Autoi || kreator == Tkreator::Integ || kreator == Tkreator::Small
           || kreator == Tkreator::IntEX;
}

// Amounts (FZlot) and percentages (FProc) count as floating numbers too. All four kinds are stored
// as REAL.
bool TdeklKolumny::JestLiczbaZmienna() const
{
    return kreator == Tkreator::Float || kreator == Tkreator::FloEX || kreator == Tkreator::FZlot
           || kreator == Tkreator::FProc;
}

// Linear search that ignores case and returns the first match. For example, Kolumna("nazwisko") on
// the Kadry declaration finds NAZWISKO. Returns nullptr when nothing matches. The pointer points
// into kolumny, so it stays valid as long as the declaration does; for registry tables that is the
// whole run.
const TdeklKolumny* TdeklTabeli::Kolumna(const QString& n) const
{
    for (const TdeklKolumny& k : kolumny)
        if (k.nazwa.compare(n, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

// The first column marked wersja, or nullptr. In this registry only the payments' table declares
// one. The three trigger builders dereference the result, so PoleceniaTworzeniaTabeli checks it
// before calling them, and the migration steps call them only for TBL_WYPLATY.
const TdeklKolumny* TdeklTabeli::KolumnaWersji() const
{
    for (const TdeklKolumny& k : kolumny)
        if (k.wersja)
            return &k;
    return nullptr;
}

// Keeps declaration order. Creation and the insert guard treat the front entry as the primary key,
// and every declaration in this file begins with a KluczSchematy column.
std::vector<const TdeklKolumny*> TdeklTabeli::Przechowywane() const
{
    std::vector<const TdeklKolumny*> w;
    for (const TdeklKolumny& k : kolumny)
        if (k.Przechowywana())
            w.push_back(&k);
    return w;
}

namespace {

// ---- column makers ----
const QString MaskaDaty = QStringLiteral("!99/99/9999;1; ");
// The edit mask of every six-character code field (KOD, Z_Kod, F_KOD and the rest).
const QString MaskaKodu = QStringLiteral("!99-999;1; ");
// FormatZl is the display format and EdycjaZl the edit format that Kwota gives every money column.
const QString FormatZl = QStringLiteral("#,###,##0.00;-#,###,##0.00;#");
const QString EdycjaZl = QStringLiteral("######0.##;-######0.##;#");
// Procent uses FormatProc for both display and edit.
const QString FormatProc = QStringLiteral("##0.######;-##0.######;#");
// Stawka uses FormatStawki for both display and edit.
const QString FormatStawki = QStringLiteral("#0.#####;-#0.#####;#");

// The title is optional. Whatever kind the first stored column has, PoleceniaTworzeniaTabeli makes
// it INTEGER PRIMARY KEY AUTOINCREMENT. Autoi matters for DeklarujPola, which creates the field
// through g.Autoi.
TdeklKolumny KluczSchematy(const char* n, const QString& t = {})
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::Autoi;
    k.tytul = t;
    return k;
}

// A plain INTEGER column. DeklarujPola passes g.Integ only the name, the title and the two flags,
// with no range or format.
TdeklKolumny Calk(const char* n, const QString& t = {})
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::Integ;
    k.tytul = t;
    return k;
}

// dlug is the longest text in characters. It becomes VARCHAR(dlug) plus a CHECK on length, so
// Tekst("Pesel", 11) refuses a twelve-character value. kr lets a caller pick Strng or Wides
// instead of Spole.
TdeklKolumny Tekst(const char* n, int dlug, const QString& t = {}, Tkreator kr = Tkreator::Spole)
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = kr;
    k.dlug = dlug;
    k.tytul = t;
    return k;
}

// Same as Tekst, with stala set. The text makers of the generator receive stala as their own
// argument.
TdeklKolumny Stala(const char* n, int dlug, const QString& t = {}, Tkreator kr = Tkreator::Spole)
{
    TdeklKolumny k = Tekst(n, dlug, t, kr);
    k.stala = true;
    return k;
}

// A one-character text marked flaga. It is stored as TEXT NOT NULL with a '0' default, and queries
// test it through WarunekFlagi. The third argument also marks it stala.
TdeklKolumny Flaga(const char* n, const QString& t = {}, bool stala = false)
{
    TdeklKolumny k = Tekst(n, 1, t);
    k.stala = stala;
    k.flaga = true;
    return k;
}

// A Float with no limits or formats. g.Float takes only the name, the title and the two flags.
TdeklKolumny Zmienna(const char* n, const QString& t = {})
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::Float;
    k.tytul = t;
    return k;
}

// Width 12 and the range -99999999 to 99999999 go to g.FZlot. A caller may narrow the range
// afterwards, as Przelewy does for KWOTA.
TdeklKolumny Kwota(const char* n, const QString& t)
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::FZlot;
    k.tytul = t;
    k.dispLen = 12;
    k.minVal = -99999999;
    k.maxVal = 99999999;
    k.dispForm = FormatZl;
    k.editForm = EdycjaZl;
    return k;
}

// Width 5 and a range of 0 to 100, with FormatProc for display and edit.
TdeklKolumny Procent(const char* n, const QString& t)
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::FProc;
    k.tytul = t;
    k.dispLen = 5;
    k.minVal = 0;
    k.maxVal = 100;
    k.dispForm = FormatProc;
    k.editForm = FormatProc;
    return k;
}

// A FloEX with the rate format. Width and limits stay at the defaults of TdeklKolumny.
TdeklKolumny Stawka(const char* n, const QString& t)
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::FloEX;
    k.tytul = t;
    k.dispForm = FormatStawki;
    k.editForm = FormatStawki;
    return k;
}

// A FloEX limited to 0 through maks. For example, DniRobocze allows 0 to 99 and GodzRobocze 0 to
// 999.
TdeklKolumny Liczba0do(const char* n, double maks, const QString& t)
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::FloEX;
    k.tytul = t;
    k.minVal = 0;
    k.maxVal = maks;
    return k;
}

// DaTim, so a DATETIME column. naprawPuste is always set and reaches g.DaTim. A caller may replace
// the mask, which is MaskaDaty by default.
TdeklKolumny Data(const char* n, const QString& t = {}, const QString& maska = MaskaDaty)
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::DaTim;
    k.tytul = t;
    k.maska = maska;
    k.naprawPuste = true;
    return k;
}

// MemPo, so a TEXT column, declared through g.MemPo with no width or format.
TdeklKolumny Memo(const char* n, const QString& t = {})
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::MemPo;
    k.tytul = t;
    return k;
}

// Bblob, so a BLOB column. DeklarujPola passes the generator zeros for its two size arguments.
TdeklKolumny Blob(const char* n, const QString& t = {})
{
    TdeklKolumny k;
    k.nazwa = QString::fromUtf8(n);
    k.kreator = Tkreator::Bblob;
    k.tytul = t;
    return k;
}

// Sets temat to 1 and leaves wymagane as it was. DeklarujPola passes temat as the first argument
// of every generator call and wymagane as the last.
TdeklKolumny Wymagana(TdeklKolumny k)
{
    k.temat = 1;
    return k;
}

// Returns the column with its mask replaced. Etat and US_OKRES use it for masks of their own.
TdeklKolumny ZMaska(TdeklKolumny k, const QString& maska)
{
    k.maska = maska;
    return k;
}

// Marks the column Kalkulowana. DeklarujPola then hands the created field to g.Kalkulowane.
TdeklKolumny Kalk(TdeklKolumny k)
{
    k.rodzaj = TrodzajKolumny::Kalkulowana;
    return k;
}

// Marks the column as taken from another table and records which one. For example, Wyplaty's
// NAZWISKO names TBL_KADRY.
TdeklKolumny Obca(TdeklKolumny k, const char* tabela)
{
    k.rodzaj = TrodzajKolumny::ZInnejTabeli;
    k.tabelaZrodlowa = QString::fromUtf8(tabela);
    return k;
}

// Nr("LOGI", 7) gives "LOGI7". The loops below use it to name numbered column groups.
QString Nr(const char* baza, int i) { return QString::fromUtf8(baza) + QString::number(i); }

// Titles given to columns that have no label of their own.
const QString Zapas = QStringLiteral("-------------------------");
const QString ZapasK = QStringLiteral("--------------------");

// ---- technical database ----

TdeklTabeli Personel()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_PERSONEL);
    // TECHNICZNE holds the rights and the password record; a salted password
    // hash does not fit into 80 characters.
    t.kolumny = {KluczSchematy("IDPERSONEL", QStringLiteral("LP ")), Tekst("NAZPERSON", 20, QStringLiteral("Użytkownik")),
                 Tekst("TECHNICZNE", 250, QStringLiteral("Techniczne"))};
    // A plain, non-unique index on the user name.
    t.indeksy = {{QStringLiteral("NAZPERSON")}};
    return t;
}

// One declaration serves both TBL_DokTechn and TBL_DokFormat, which differ only in their name.
// BAJTYDOK holds the document bytes that KrokStaleRoczne reads and rewrites.
TdeklTabeli Dokumenty(const char* nazwa)
{
    TdeklTabeli t;
    t.nazwa = QString::fromUtf8(nazwa);
    t.kolumny = {KluczSchematy("IDDOKUM", QStringLiteral("Id dokum.")),
                 Calk("NRDOKUM", QStringLiteral("Nr dokum.")),
                 Flaga("USERDOK", QStringLiteral("Użytkownik"), true),
                 Calk("TYPDOKUM", QStringLiteral("Typ dokum.")),
                 Tekst("TYTULDOK", 80, QStringLiteral("Tytuł dokumentu")),
                 Blob("BAJTYDOK", QStringLiteral("Treść dokumentu"))};
    // NRDOKUM leads the index. KrokStaleRoczne selects documents by NRDOKUM alone.
    t.indeksy = {{QStringLiteral("NRDOKUM"), QStringLiteral("USERDOK")}};
    return t;
}

// Symbol and name are wrapped in Wymagana. SYMBOL is indexed but not unique.
TdeklTabeli Banki()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_BANKI);
    t.kolumny = {KluczSchematy("IDBANKI", QStringLiteral("LP")),
                 Wymagana(Tekst("SYMBOL", 10, QStringLiteral("Symbol"))),
                 Wymagana(Tekst("NAZWA", 40, QStringLiteral("Nazwa banku"))),
                 Tekst("ZBIOROWE", 40, QStringLiteral("Konto dla zbiorowych przelewów")),
                 ZMaska(Tekst("KOD", 6, QStringLiteral("Kod")), MaskaKodu),
                 Tekst("MIASTO", 30, QStringLiteral("Miasto")),
                 Tekst("ULICA", 30, QStringLiteral("Ulica")),
                 Tekst("DOM", 7, QStringLiteral("Dom"))};
    t.indeksy = {{QStringLiteral("SYMBOL")}};
    return t;
}

// Every address part is wrapped in Wymagana. Phone, e-mail and web page are not.
TdeklTabeli Urzedy()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_URZEDY);
    t.kolumny = {KluczSchematy("IDURZEDY", QStringLiteral("LP")),
                 Wymagana(Tekst("SYMBOL", 4, QStringLiteral("Symbol"))),
                 Wymagana(Tekst("NAZWA", 70, QStringLiteral("Nazwa urzędu"))),
                 Wymagana(Tekst("WOJEW", 20, QStringLiteral("Województwo"))),
                 Wymagana(ZMaska(Tekst("KOD", 6, QStringLiteral("Kod")), MaskaKodu)),
                 Wymagana(Tekst("MIASTO", 30, QStringLiteral("Miasto"))),
                 Wymagana(Tekst("ULICA", 50, QStringLiteral("Ulica"))),
                 Wymagana(Tekst("DOM", 10, QStringLiteral("Dom"))),
                 Tekst("TELEFON", 60, QStringLiteral("Telefon")),
                 Tekst("EMAIL", 60, QStringLiteral("E-mail")),
                 Tekst("WWW", 80, QStringLiteral("Strona www"))};
    t.indeksy = {{QStringLiteral("SYMBOL")}};
    return t;
}

// After the loops the table has 36 columns: 7 named ones, 20 LOGI, 4 CZYT, 4 DIAL and PROCES.
TdeklTabeli TypySkladnikow()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_TYPYSKLADN);
    t.kolumny = {KluczSchematy("IDTYPYSKLADN", QStringLiteral("Nr ident")),
                 Stala("SYMBOL", 5, QStringLiteral("Symbol"), Tkreator::Strng),
                 Stala("ZNAK", 1, QStringLiteral("Znak"), Tkreator::Strng),
                 Tekst("NAZWA", 20, QStringLiteral("Nazwa"), Tkreator::Strng),
                 Calk("KODZUS", QStringLiteral("Kod ZUS")),
                 Tekst("METODA", 2, QStringLiteral("Metoda"), Tkreator::Strng),
                 Zmienna("WPARAM", QStringLiteral("Parametr"))};
    // LOGI1 to LOGI20 start as constant flags and then switch to Strng. flaga stays set, so
    // TypSqlKolumny still gives TEXT and creation adds NOT NULL with the '0' default.
    for (int i = 1; i <= 20; ++i) {
        TdeklKolumny k = Flaga("", {}, true);
        k.nazwa = Nr("LOGI", i);
        k.kreator = Tkreator::Strng;
        t.kolumny.push_back(k);
    }
    // CZYT1 to CZYT4 are constant one-character Strng columns, not flags, so each becomes
    // VARCHAR(1).
    for (int i = 1; i <= 4; ++i) {
        TdeklKolumny k = Stala("", 1, {}, Tkreator::Strng);
        k.nazwa = Nr("CZYT", i);
        t.kolumny.push_back(k);
    }
    // DIAL1 to DIAL4 are 20-character Strng columns without titles.
    for (int i = 1; i <= 4; ++i) {
        TdeklKolumny k = Tekst("", 20, {}, Tkreator::Strng);
        k.nazwa = Nr("DIAL", i);
        t.kolumny.push_back(k);
    }
    // PROCES comes after the numbered groups because column order in the created table follows
    // declaration order.
    t.kolumny.push_back(Tekst("PROCES", 100, QStringLiteral("Proces obliczeń"), Tkreator::Strng));
    t.indeksy = {{QStringLiteral("SYMBOL")}};
    return t;
}

// ---- firm database ----

TdeklTabeli Firma()
{
    // No index. The triggers that PoleceniaTworzeniaTabeli adds for TBL_FIRMA keep this table at a
    // single row that cannot be deleted.
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_FIRMA);
    // One declaration of the allowed users, wide enough for every module.
    t.kolumny = {KluczSchematy("IDFIRMY", QStringLiteral("IDfirmy")),
                 Tekst("UPRAWNIENI", 250),
                 Memo("Parametry"),
                 Memo("PrzelParam"),
                 Calk("PrzelOstat"),
                 Calk("NumZlecen"),
                 Calk("NumDzielo"),
                 Tekst("KtaktOstat", 200)};
    return t;
}

// Two separate single-column indexes, not one index over both columns.
TdeklTabeli Listy()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_LISTY);
    t.kolumny = {KluczSchematy("IDLISTY", QStringLiteral("ID")),
                 Calk("NrListy", QStringLiteral("Nr listy")),
                 Calk("RMlisty", QStringLiteral("RM")),
                 Calk("RMzus"),
                 Calk("RMpit"),
                 Tekst("NazwaListy", 30, QStringLiteral("Nazwa listy")),
                 Tekst("Tytul", 25, QStringLiteral("Tytuł listy"))};
    t.indeksy = {{QStringLiteral("RMlisty")}, {QStringLiteral("NazwaListy")}};
    return t;
}

// ToKartoteka, KompletList and KompletWypl are flags, stored as TEXT and defaulting to '0'.
TdeklTabeli Zestawy()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_ZESTAWY);
    t.kolumny = {KluczSchematy("IDZESTAWY", QStringLiteral("ID")),
                 Flaga("ToKartoteka", QStringLiteral("Kartoteka")),
                 Calk("RMpocz", QStringLiteral("RM pocz")),
                 Calk("RMkonc", QStringLiteral("RM konc")),
                 Tekst("Nazwa", 40, QStringLiteral("Nazwa")),
                 Tekst("Tytul", 25, QStringLiteral("Tytul")),
                 Flaga("KompletList", QStringLiteral("Komp.list")),
                 Flaga("KompletWypl", QStringLiteral("Komp.wypl.")),
                 Calk("ZakresOsob", QStringLiteral("Zakres osób")),
                 Calk("IDOSOBY", QStringLiteral("ID osoby")),
                 Tekst("Dzial", 25, QStringLiteral("Dział"))};
    t.indeksy = {{QStringLiteral("RMkonc")}};
    return t;
}

TdeklTabeli PozycjeZestawow()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_ZESPOZYCJE);
    // Besides its own key, a position holds only the two references.
    t.kolumny = {KluczSchematy("IDZESPOZYCJE", QStringLiteral("ID")), Calk("IDZESTAWY"), Calk("IDLISTY")};
    // A set's positions go with the set; a deleted list leaves no position naming it.
    t.klucze = {{QStringLiteral("IDZESTAWY"), QLatin1String(TBL_ZESTAWY), QStringLiteral("IDZESTAWY"),
                 QStringLiteral("CASCADE")},
                {QStringLiteral("IDLISTY"), QLatin1String(TBL_LISTY), QStringLiteral("IDLISTY"),
                 QStringLiteral("CASCADE")}};
    // Each foreign-key column gets its own index.
    t.indeksy = {{QStringLiteral("IDZESTAWY")}, {QStringLiteral("IDLISTY")}};
    return t;
}

TdeklTabeli Kadry()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_KADRY);
    // k is a reference into t.kolumny, so the pushes in the loops below extend the declaration
    // directly.
    auto& k = t.kolumny;
    // The column titles become the field labels through DeklarujPola. The fields titled ZapasK
    // have no label of their own.
    k = {KluczSchematy("IDOSOBY", QStringLiteral("ID osoby")),
         Calk("NROSOBY", QStringLiteral("Numer osoby")),
         Tekst("NAZWISKO", 30, QStringLiteral("Nazwisko")),
         Tekst("IMIE", 15, QStringLiteral("Imię")),
         Tekst("CECHA", 1, QStringLiteral("Cecha")),
         Flaga("ToArchiwum", QStringLiteral("W archiwum")),
         Tekst("FiltrKadr", 1, ZapasK),
         Kalk(Tekst("CalcFiltr", 1, QStringLiteral("Pole Kadr dla FILTRA"))),
         Tekst("Imie2", 15, QStringLiteral("Drugie Imię")),
         Flaga("PanPani", QStringLiteral("Kobieta")),
         Tekst("Ojciec", 15, QStringLiteral("Imię ojca")),
         Tekst("Matka", 15, QStringLiteral("Imię matki")),
         Data("Urodzony", QStringLiteral("Data urodz.")),
         Tekst("StanCywilny", 20, QStringLiteral("Stan cywilny")),
         Tekst("MsceUrodz", 30, QStringLiteral("Miejsce urodz.")),
         Tekst("NazwRodowe", 30, QStringLiteral("Nazwisko rodowe")),
         Tekst("Obywatel", 25, QStringLiteral("Obywatelstwo")),
         Tekst("Cudzoziemiec", 20, QStringLiteral("Cudzoziemiec pobyt")),
         Tekst("KodDokum", 1, QStringLiteral("Kod dokumentu")),
         Tekst("Dowod", 11, QStringLiteral("Nr dowodu")),
         Tekst("DowodWydal", 30, QStringLiteral("Dowód wydał")),
         Tekst("Paszport", 20, QStringLiteral("Nr paszportu")),
         Tekst("Pesel", 11, QStringLiteral("Nr PESEL")),
         Tekst("Nip", 15, QStringLiteral("Nr NIP")),
         Tekst("KodWykszt", 2, QStringLiteral("Kod wykształc.")),
         Tekst("KodZawodu", 7, QStringLiteral("Kod zawodu")),
         Tekst("Zawod", 25, QStringLiteral("Zawód")),
         Tekst("Kraj", 25, QStringLiteral("Kraj")),
         Tekst("Wojewodz", 25, QStringLiteral("Województwo")),
         Tekst("Powiat", 30, QStringLiteral("Powiat")),
         ZMaska(Tekst("Kod", 6, QStringLiteral("Kod")), MaskaKodu),
         Tekst("Miasto", 30, QStringLiteral("Miejscowość")),
         Tekst("Gmina", 30, QStringLiteral("Gmina/dzieln.")),
         Tekst("Ulica", 30, QStringLiteral("Ulica")),
         Tekst("Dom", 7, QStringLiteral("Nr domu")),
         Tekst("Mieszk", 7, QStringLiteral("Nr lokalu")),
         Tekst("Poczta", 30, QStringLiteral("Poczta")),
         Tekst("Skrytka", 25, QStringLiteral("Skrytka poczt.")),
         Tekst("Telefon", 25, QStringLiteral("Telefon")),
         Tekst("Email", 40, QStringLiteral("E-mail")),
         Tekst("MiastoWies", 1, QStringLiteral("Miasto lub wieś")),
         Tekst("Z_Kraj", 25, QStringLiteral("Kraj zamieszkania")),
         Tekst("Z_Wojewodz", 25, QStringLiteral("Województwo z.")),
         Tekst("Z_Powiat", 30, QStringLiteral("Powiat z.")),
         ZMaska(Tekst("Z_Kod", 6, QStringLiteral("Kod z.")), MaskaKodu),
         Tekst("Z_Miasto", 30, QStringLiteral("Miejscowość z.")),
         Tekst("Z_Gmina", 30, QStringLiteral("Gmina/dzieln. z.")),
         Tekst("Z_Ulica", 30, QStringLiteral("Ulica z.")),
         Tekst("Z_Dom", 7, QStringLiteral("Nr domu z.")),
         Tekst("Z_Mieszk", 7, QStringLiteral("Nr lokalu z.")),
         Tekst("Z_Poczta", 30, QStringLiteral("Poczta z.")),
         Tekst("Z_Skrytka", 25, QStringLiteral("Skrytka poczt.z.")),
         Tekst("Z_Telefon", 25, QStringLiteral("Telefon z.")),
         Tekst("Z_Email", 40, QStringLiteral("E-mail z.")),
         Flaga("Z_AdresNaPit", QStringLiteral("Użyj adresu Z na PIT")),
         Calk("IDDZIALY", QStringLiteral("Inny tytuł zwolnienia 0-3")),
         Tekst("JednOrg", 25, QStringLiteral("Dział, wydział")),
         Tekst("GrupaOsob", 20, QStringLiteral("Grupa osób")),
         Tekst("CharZatrud", 20, QStringLiteral("Charakter zatrudn.")),
         Tekst("CzasPracy", 20, QStringLiteral("Czas zatrudnienia")),
         Data("DataUmowy", QStringLiteral("Data końca umowy")),
         Tekst("Stanowisko", 25, QStringLiteral("Stanowisko")),
         Data("Zatrudniony", QStringLiteral("Data zatrudnienia")),
         Data("Zwolniony", QStringLiteral("Data zwolnienia")),
         Data("ZatrPoprzed", QStringLiteral("Data poprzed.zatrud.")),
         Data("ZwolPoprzed", QStringLiteral("Data poprzed.zwoln.")),
         Data("ZatrStarszy", QStringLiteral("D. starszego zatrud.")),
         Data("ZwolStarszy", QStringLiteral("D. starszego zwoln.")),
         Calk("StazFirmaLat", QStringLiteral("Lat stażu w firmie")),
         Calk("StazFirmaMies", QStringLiteral("Mies stażu w firmie")),
         Calk("StazFirmaDni", QStringLiteral("Dni stażu w firmie")),
         Calk("StazPoprzLat", QStringLiteral("Lat stażu poprzednio")),
         Calk("StazPoprzMies", QStringLiteral("Mies stażu poprzedn.")),
         Calk("StazPoprzDni", QStringLiteral("Dni stażu poprzedn.")),
         Tekst("KodPwsw", 9, QStringLiteral("Praca szczeg.warunki")),
         Data("Pwsw_Od", QStringLiteral("Praca szczeg.war. od")),
         Data("Pwsw_Do", QStringLiteral("Praca szczeg.war. do")),
         ZMaska(Tekst("Etat", 6, QStringLiteral("Procent etatu")), QStringLiteral("!999 | 999;0;_")),
         Calk("NormaCPgodz", QStringLiteral("Norma c.pracy godzin")),
         Calk("NormaCPminut", QStringLiteral("Norma c.pracy minut")),
         Calk("NormaPoprzGodz", ZapasK),
         Calk("NormaPoprzMinut", ZapasK),
         Data("NormaPoprzData", ZapasK),
         Zmienna("UrlopDni", QStringLiteral("Wymiar urlopu (dni)")),
         Zmienna("UrlPoprzDni", QStringLiteral("Poprz.wym.urlopu dni")),
         Data("UrlPoprzRok", QStringLiteral("Poprz.wym.url.data")),
         Tekst("TypWynagrodz", 1, QStringLiteral("Typ płacy")),
         Zmienna("WynagrStawka", QStringLiteral("Wynagrodz./ stawka")),
         Zmienna("WynPrzPrzeszer", QStringLiteral("Wyn.przed przeszereg")),
         Data("DataPrzeszereg", QStringLiteral("Data przeszeregowan.")),
         Tekst("SkladnikiPla", 204, QStringLiteral("Składniki płacowe")),
         Kalk(Tekst("SkladnListBox", 216, ZapasK)),
         Tekst("RodzajKosztow", 20, QStringLiteral("PPK nr ewidencyjny")),
         Data("BadaniaData", QStringLiteral("Data ostatn. badania")),
         Data("BadaniaNast", QStringLiteral("Badania ważne do")),
         Tekst("BadaniaTyp", 20, QStringLiteral("Typ / rodzaj  badań")),
         Tekst("BadaniaOpis", 25, QStringLiteral("Opis badań wyniki")),
         Data("SzkolenieData", QStringLiteral("Data ostat.szkolenia")),
         Data("SzkolenieNast", QStringLiteral("Data nast. szkolenia")),
         Tekst("SzkolenieTyp", 20, QStringLiteral("Typ/rodzaj szkolenia")),
         Tekst("SzkolenieOpis", 25, QStringLiteral("Opis szkolenia wynik")),
         Tekst("ZajecieWynagr", 25, QStringLiteral("Zajęcie wynagrodzeń")),
         Tekst("Qtekst1", 25, QStringLiteral("Nr identyfik. zagranicz.")),
         Tekst("Qtekst2", 25, QStringLiteral("Kraj identyfik.zagranicz.")),
         Tekst("Qtekst3", 30, ZapasK),
         Tekst("Qtekst4", 30, QStringLiteral("Zagraniczne nazwisko")),
         Tekst("Qtekst5", 30, QStringLiteral("Zagraniczne imię")),
         Flaga("Xznk1", QStringLiteral("NIE rezydent podatkowy")),
         Tekst("Xznk2", 1, QStringLiteral("Typ identyfik. zagranicz.")),
         Flaga("Xznk3", QStringLiteral("Ulga w PIT do 26 lat")),
         Tekst("Xznk4", 1, ZapasK),
         Tekst("Xznk5", 1, ZapasK),
         Data("Ydata1", ZapasK),
         Data("Ydata2", ZapasK),
         Data("Ydata3", ZapasK),
         Data("Ydata4", QStringLiteral("PPK data przystąpienia")),
         Data("Ydata5", QStringLiteral("PPK data rezygnacji")),
         Zmienna("Zintflo1", QStringLiteral("Zagraniczna CP")),
         Zmienna("Zintflo2", QStringLiteral("PPK skł. podstaw. firma [%]")),
         Zmienna("Zintflo3", QStringLiteral("PPK skł. podstaw. osoba [%]")),
         Zmienna("Zintflo4", QStringLiteral("PPK skł. dodatk. firma [%]")),
         Zmienna("Zintflo5", QStringLiteral("PPK skł. dodatk. osoba [%]")),
         Tekst("KodZglosz1", 4, QStringLiteral("Kod zgłosz.ubezp.cz1")),
         Tekst("KodZglosz2", 1, QStringLiteral("Kod zgłosz.ubezp.cz2")),
         Tekst("KodZglosz3", 1, QStringLiteral("Kod zgłosz.ubezp.cz3")),
         Flaga("ObowUemeryt", QStringLiteral("Obow.ubezp.emerytal.")),
         Flaga("ObowUrentow", QStringLiteral("Obow.ubezp.rentowe")),
         Flaga("ObowUchorob", QStringLiteral("Obow.ubezp.chorobowe")),
         Flaga("ObowUwypadk", QStringLiteral("Obow.ubezp.wypadkowe")),
         Data("DataObowUspole", QStringLiteral("Data obow.ub.społecz")),
         Data("DataObowUzdrow", QStringLiteral("Data obow.ub.zdrow.")),
         Flaga("DobrUemeryt", QStringLiteral("Dobr.ubezp.emerytal")),
         Flaga("DobrUrentow", QStringLiteral("Dobr.ubezp.rentowe")),
         Flaga("DobrUchorob", QStringLiteral("Dobr.ubezp.chorobowe")),
         Data("DataDobrUemeryt", QStringLiteral("Data dobr.ub.emeryt.")),
         Data("DataDobrUrentow", QStringLiteral("Data dobr.ub.rentow.")),
         Data("DataDobrUchorob", QStringLiteral("Data dobr.ub.chorob.")),
         Data("DataDobrUzdrowo", QStringLiteral("Data dobr.ub.zdrow.")),
         Data("DataObowFpracy", QStringLiteral("Data obowiąz.F.Pracy")),
         Data("DataOdroFpracy", QStringLiteral("Data odrocz. F.Pracy")),
         Data("DataObowFGSP", QStringLiteral("Data obowiązku FGŚP")),
         Data("DataOdroFGSP", QStringLiteral("Data odroczenia FGŚP")),
         Data("DataObowFEP", QStringLiteral("Data obowiązku F.E.P")),
         Tekst("KodWyrejEmeryt", 3, QStringLiteral("Kod wyrejes.z ubezp")),
         Data("DataWyrejEmeryt", QStringLiteral("Data wyrejes.z ubezp")),
         Tekst("InwalidaPFRON", 1, ZapasK),
         Calk("IDBANKI", ZapasK),
         Calk("IDURZEDY", ZapasK),
         Calk("IDODDZNFZ", ZapasK),
         Tekst("BankSymbol", 10, QStringLiteral("Bank symbol")),
         Tekst("SkarbSymbol", 10, QStringLiteral("Urz.skarb.symbol")),
         Tekst("KasaSymbol", 3, QStringLiteral("Symbol oddziału NFZ")),
         Kalk(Tekst("BankNazwa", 40, QStringLiteral("Bank nazwa"))),
         Kalk(Tekst("SkarbNazwa", 50, QStringLiteral("Urz.skarb.nazwa"))),
         Kalk(Tekst("KasaNazwa", 25, QStringLiteral("Nazwa Oddziału NFZ"))),
         Tekst("Konto", 40, QStringLiteral("Bank konto"))};
    // The user fields take their labels from the titles in force when the module is made.
    for (int i = 1; i <= 10; ++i) {
        // WlasneDane1 to WlasneDane10 are 25-character texts with empty titles.
        TdeklKolumny c = Tekst("", 25);
        c.nazwa = Nr("WlasneDane", i);
        k.push_back(c);
    }
    for (int i = 1; i <= 8; ++i) {
        // WlasneData1 to WlasneData8 are dates made by Data, so they get MaskaDaty and
        // naprawPuste.
        TdeklKolumny c = Data("");
        c.nazwa = Nr("WlasneData", i);
        k.push_back(c);
    }
    for (int i = 1; i <= 2; ++i) {
        // WlasneCyfry1 and WlasneCyfry2 are Float numbers.
        TdeklKolumny c = Zmienna("");
        c.nazwa = Nr("WlasneCyfry", i);
        k.push_back(c);
    }
    // Notes, DOPELNIJ and OpisOsoby follow the user fields, so they are the last three columns.
    k.push_back(Memo("Notes", QStringLiteral("Notatki")));
    k.push_back(Tekst("DOPELNIJ", 12, ZapasK));
    k.push_back(Kalk(Tekst("OpisOsoby", 50, QStringLiteral("OpisOsoby"))));
    // One composite index on surname and then first name.
    t.indeksy = {{QStringLiteral("NAZWISKO"), QStringLiteral("IMIE")}};
    return t;
}

TdeklTabeli Wyplaty()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_WYPLATY);
    auto& k = t.kolumny;
    // The three Obca columns name TBL_KADRY, and NazwaListy names TBL_LISTY. The Kalk columns are
    // marked calculated for DeklarujPola.
    k = {KluczSchematy("IDWYPLATY", QStringLiteral("ID wypłaty")),
         Calk("IDLISTY", QStringLiteral("ID listy")),
         Calk("IDOSOBY", QStringLiteral("ID osoby")),
         Obca(Tekst("NAZWISKO", 30, QStringLiteral("Nazwisko")), TBL_KADRY),
         Obca(Tekst("IMIE", 15, QStringLiteral("Imię")), TBL_KADRY),
         Obca(Tekst("CECHA", 1, QStringLiteral("Cecha")), TBL_KADRY),
         Kalk(Tekst("OpisOsoby", 50, QStringLiteral("Opis osoby"))),
         Kalk(Calk("LPOSOBY", QStringLiteral("Numer LP"))),
         Obca(Tekst("NazwaListy", 24, QStringLiteral("Nazwa listy")), TBL_LISTY),
         Flaga("ForsujEdit", QStringLiteral("FORSUJ EDIT")),
         Kalk(Flaga("CalcFiltr", QStringLiteral("Pole Płac dla FILTRA"))),
         Tekst("TypPlacy", 1, QStringLiteral("Typ wynagrodzenia")),
         Flaga("DoRyczaltu", QStringLiteral("Opodatkow. ryczałtem")),
         Flaga("OpcjaLogi", QStringLiteral("To ulga w PIT do 26 lat")),
         Calk("OpcjaTypu", Zapas),
         Calk("PitOsoby", Zapas),
         Calk("PitZbior", Zapas),
         Kwota("WarPlacyStaw", QStringLiteral("Wynagrodzenie lub stawka")),
         Liczba0do("DniRobocze", 99, QStringLiteral("Dni płacowe")),
         Liczba0do("GodzRobocze", 999, QStringLiteral("Godziny płacowe")),
         Flaga("StawkaWpisTAK", QStringLiteral("Samodzielny wpis stawki")),
         Stawka("StawkaDzien", QStringLiteral("Stawka dzienna")),
         Stawka("StawkaGodz", QStringLiteral("Stawka godzinowa")),
         Kwota("Wynagrodz", QStringLiteral("Wynagrodz. zasadnicze")),
         Tekst("Komentarz", 20, QStringLiteral("Komentarz własny")),
         Flaga("ZestawNIE", QStringLiteral("Nie włączać do zestawu")),
         Flaga("KorektaTAK", QStringLiteral("Dowolna korekta param.")),
         Flaga("InnyKodZus", QStringLiteral("Indywidualny kod ZUS")),
         Tekst("KodZglosz1", 4, QStringLiteral("Kod zgłosz.ubezp.cz1")),
         Tekst("KodZglosz2", 1, QStringLiteral("Kod zgłosz.ubezp.cz2")),
         Tekst("KodZglosz3", 1, QStringLiteral("Kod zgłosz.ubezp.cz3"))};
    // Skladnik1 to Skladnik14 are 115-character texts titled "Składnik 1" to "Składnik 14".
    for (int i = 1; i <= 14; ++i) {
        TdeklKolumny c = Tekst("", 115, QStringLiteral("Składnik ") + QString::number(i));
        c.nazwa = Nr("Skladnik", i);
        k.push_back(c);
    }
    // Mostly Kwota and Procent pairs per insurance and fund, so each gets the money or percentage
    // range and formats of its maker.
    const std::vector<TdeklKolumny> dalej = {
        Kwota("SumaSKplus", QStringLiteral("Suma dodatków")),
        Kwota("SumaSKminus", QStringLiteral("Suma potrąceń")),
        Kwota("SumaSkladn", QStringLiteral("Suma składników")),
        Kwota("Razem", QStringLiteral("Wynagrodz. + składniki")),
        Kwota("PodsTeoret", QStringLiteral("Przychód przed ubezpiecz.")),
        Calk("RodzPPK", QStringLiteral("PPK lub inny plan")),
        Procent("ProcPPKzak", QStringLiteral("PPK skł. podst. firma [%]")),
        Kwota("WartPPKzak", QStringLiteral("PPK skł. podst. firma kwota")),
        Procent("ProcPPKoso", QStringLiteral("PPK skł. podst. osoba [%]")),
        Kwota("WartPPKoso", QStringLiteral("PPK skł. podst. osoba kwota")),
        Kwota("WartPPK", QStringLiteral("PPK razem firma + osoba")),
        Tekst("Kod30krotn", 1, QStringLiteral("Info o przekrocz.30 krot.")),
        Flaga("InnePodsUb", QStringLiteral("Chcę zmienić podstawy")),
        Flaga("InneSklaUb", QStringLiteral("Chcę wpisać kwoty składek")),
        Flaga("InnePolaUb", QStringLiteral("Wpis innych składek PPK")),
        Flaga("JestEmeryt", QStringLiteral("Objęty ubezp.emeryt.")),
        Flaga("NpdsEmeryt", QStringLiteral("Inna podst.emeryt.")),
        Kwota("PodsEmeryt", QStringLiteral("Podst.ubezp.emeryt.")),
        Procent("ProcEmerOs", QStringLiteral("Ub.emeryt.osoba [%]")),
        Kwota("WartEmerOs", QStringLiteral("Ub.emeryt.osoba")),
        Procent("ProcEmerZa", QStringLiteral("Ub.emeryt.zakład [%]")),
        Kwota("WartEmerZa", QStringLiteral("Ub.emeryt.zakład")),
        Kwota("WartEmeryt", QStringLiteral("Ub.emeryt.razem")),
        Flaga("JestRentow", QStringLiteral("Objęty ubezp.rentow.")),
        Flaga("NpdsRentow", QStringLiteral("Inna podst.rentow.")),
        Kwota("PodsRentow", QStringLiteral("Podst.ubezp.rentow.")),
        Procent("ProcRentOs", QStringLiteral("Ub.rentow.osoba [%]")),
        Kwota("WartRentOs", QStringLiteral("Ub.rentow.osoba")),
        Procent("ProcRentZa", QStringLiteral("Ub.rentow.zakład [%]")),
        Kwota("WartRentZa", QStringLiteral("Ub.rentow.zakład")),
        Kwota("WartRentow", QStringLiteral("Ub.rentow.razem")),
        Flaga("JestChorob", QStringLiteral("Objęty ubezp.chorob.")),
        Flaga("NpdsChorob", QStringLiteral("Inna podst.chorob.")),
        Kwota("PodsChorob", QStringLiteral("Podst.ubezp.chorob.")),
        Procent("ProcChorOs", QStringLiteral("Ub.chorob.osoba [%]")),
        Kwota("WartChorOs", QStringLiteral("Ub.chorob.osoba")),
        Procent("ProcChorZa", QStringLiteral("Ub.chorob.zakład [%]")),
        Kwota("WartChorZa", QStringLiteral("Ub.chorob.zakład")),
        Kwota("WartChorob", QStringLiteral("Ub.chorob.razem.")),
        Flaga("JestWypadk", QStringLiteral("Objęty ubezp.wypadk.")),
        Flaga("NpdsWypadk", QStringLiteral("Inna podst.wypadk.")),
        Kwota("PodsWypadk", QStringLiteral("Podst.ubezp.wypadk.")),
        Procent("ProcWypaOs", QStringLiteral("Ub.wypadk.osoba [%]")),
        Kwota("WartWypaOs", QStringLiteral("Ub.wypadk.osoba")),
        Procent("ProcWypaZa", QStringLiteral("Ub.wypadk.zakład [%]")),
        Kwota("WartWypaZa", QStringLiteral("Ub.wypadk.zakład")),
        Kwota("WartWypadk", QStringLiteral("Ubezp.wypadk.razem")),
        Kwota("UbOsobyERC", QStringLiteral("Ub.społecz.osoba")),
        Kwota("UbZaklaERW", QStringLiteral("Ub.społecz.zakład")),
        Kwota("UbSpoleczn", QStringLiteral("Ubezp.społecz.")),
        Flaga("JestZdrowo", QStringLiteral("Objęty ubezp.zdrowot.")),
        Flaga("NpdsZdrowo", QStringLiteral("Inna podst.zdrowot.")),
        Kwota("PodsZdrowo", QStringLiteral("Podst.ubezp.zdrowot.")),
        Procent("ProcZdrwOs", QStringLiteral("Ub.zdrowot.osoba [%]")),
        Kwota("WartZdrwOs", QStringLiteral("Ub.zdrowot.osoba")),
        Procent("ProcZdrwZa", QStringLiteral("Ub.zdrowot.zakład [%]")),
        Kwota("WartZdrwZa", QStringLiteral("Ub.zdrowot.zakład")),
        Kwota("WartZdrowo", QStringLiteral("Ub.zdrowot.razem")),
        Flaga("JestFunPra", QStringLiteral("Objęty składką F.Pracy")),
        Flaga("NpdsFunPra", QStringLiteral("Inna podstawa F.Pracy")),
        Kwota("PodsFunPra", QStringLiteral("Podstawa Funduszu Pracy")),
        Procent("ProcFpraOs", QStringLiteral("Stopa F.pracy osoba [%]")),
        Kwota("WartFpraOs", QStringLiteral("Wart. F.pracy osoba")),
        Procent("ProcFpraZa", QStringLiteral("Stopa F.pracy zakład [%]")),
        Kwota("WartFpraZa", QStringLiteral("Wart. F.pracy zakład")),
        Kwota("WartFunPra", QStringLiteral("Fundusz Pracy z tej wypłaty")),
        Flaga("JestFgwrSw", QStringLiteral("Objęty składką F.G.Św.")),
        Flaga("NpdsFgwrSw", QStringLiteral("Inna podstawa F.G.Św.")),
        Kwota("PdstFgwrSw", QStringLiteral("Podstawa F.G.Św.")),
        Procent("ProcFgwrSw", QStringLiteral("Stopa F.G.Św. [%]")),
        Kwota("WartFgwrSw", QStringLiteral("Wartość F.G.Św.")),
        Flaga("JestFunEmP", QStringLiteral("Objęty składką F.E.P")),
        Flaga("NpdsFunEmP", QStringLiteral("Inna podstawa F.E.P")),
        Kwota("PdstFunEmP", QStringLiteral("Podstawa F.E.P.")),
        Procent("ProcFunEmP", QStringLiteral("Stopa F.E.P. [%]")),
        Kwota("WartFunEmP", QStringLiteral("Wartość F.E.P.")),
        Kwota("UbezpOsoby", QStringLiteral("Ubezp.osoba razem")),
        Kwota("UbezpFirmy", QStringLiteral("Ubezp. firmy z tej wypłaty")),
        Kwota("UbezpRazem", QStringLiteral("Ubezpiecz. razem")),
        Kalk(Kwota("FunPraMsc", QStringLiteral("Fundusz Pracy miesiąca"))),
        Kalk(Kwota("UbFirmMsc", QStringLiteral("Ubezp. firmy z FP miesiąca"))),
        Kwota("SumBezUsp", QStringLiteral("Razem minus ub.społecz.")),
        Kwota("Brutto", QStringLiteral("Brutto jako fund.płacy")),
        Kwota("Przychod", QStringLiteral("Przychód do opodatkowania")),
        Flaga("UzyskProcent", QStringLiteral("Koszty uzysk. procentowo")),
        Procent("PrcUzysk", QStringLiteral("Koszt uzysk.przychodu [%]")),
        Kwota("WarUzysk", QStringLiteral("Koszt uzysk.przychodu")),
        Kwota("Dochod", QStringLiteral("Dochód do opodatkowania")),
        Kwota("DochodRound", QStringLiteral("Podstawa opodatkowania")),
        Procent("PrcPodatku", QStringLiteral("Podatek dochodowy [%]")),
        Kwota("WarPodatku", QStringLiteral("Podatek bez odliczeń")),
        Kwota("WyplaWolne", QStringLiteral("Przych.zwoln.os.do 26 lat")),
        Kwota("WyplaZapas", QStringLiteral("Przych.zwoln. - inny tytuł")),
        Kwota("Odliczenia", QStringLiteral("Odliczenia od podatku")),
        Kwota("USplusKCh", QStringLiteral("Podatek + składka na NFZ")),
        Flaga("NieogrNFZ", QStringLiteral("Nie ograniczaj skład. NFZ")),
        Flaga("WpisKChTAK", QStringLiteral("Chcę zmienić składkę NFZ")),
        Kwota("WartoscKCh", QStringLiteral("Wartość składki na NFZ")),
        Kwota("NFZzpodatku", QStringLiteral("Odliczono na NFZ z podatku")),
        Flaga("BezRefundKch", QStringLiteral("Nie odejmuj NFZ z podatku")),
        Flaga("WpisZalTak", QStringLiteral("Chcę zmienić wart.zalicz.")),
        Kwota("ZalPodatku", QStringLiteral("Zaliczka podatku")),
        Flaga("ZaniechAll", QStringLiteral("Zaniechaj poboru zaliczki")),
        Kwota("ZalZaniech", QStringLiteral("Zaliczka zaniechana")),
        Kwota("DoUrzedu", QStringLiteral("Do urzędu skarb.")),
        Kwota("DoWyplaty", QStringLiteral("Do wypłaty")),
        Tekst("JakPlacic", 1, QStringLiteral("Sposób wypłaty")),
        Procent("ProcentGP", QStringLiteral("Przelew procentowo w [%]")),
        Kwota("WartoscGP", QStringLiteral("Kwota przelewu"))};
    // Appended after the Skladnik group, which sets their place in the created table.
    k.insert(k.end(), dalej.begin(), dalej.end());
    // Absencja1 to Absencja8 are 20-character texts titled "Świadczenie 1" to "Świadczenie 8".
    for (int i = 1; i <= 8; ++i) {
        TdeklKolumny c = Tekst("", 20, QStringLiteral("Świadczenie ") + QString::number(i));
        c.nazwa = Nr("Absencja", i);
        k.push_back(c);
    }
    // The trailing spare and later-added columns. Their position after Absencja is part of the
    // column order.
    const std::vector<TdeklKolumny> koniec = {
        Flaga("Xaaa", QStringLiteral("Umowa zlec. Art.13 Pkt 8")),
        Flaga("Xbbb", QStringLiteral("Zwykła wypłata do 26 lat")),
        Flaga("Xccc", QStringLiteral("PPK obniżona skł. podstaw.")),
        Flaga("Xddd", QStringLiteral("To praktyka/staż uczniows.")),
        Flaga("Xeee", QStringLiteral("To ulga dla \"klasy średn.\"")),
        Flaga("Xfff", QStringLiteral("Ręczny wpis pól ulgi \"KŚ\"")),
        Flaga("Xggg", QStringLiteral("Pracujący emeryt bez zwoln.")),
        Flaga("Xhhh", Zapas),
        Calk("N111", QStringLiteral("Format wypłaty")),
        Calk("N222", QStringLiteral("Inny tytuł zwolnienia 0-3")),
        Calk("N333", Zapas),
        Calk("N444", Zapas),
        Calk("N555", Zapas),
        Kalk(Tekst("NazwUlgIn", 35, QStringLiteral("Nazwa ulgi innej"))),
        Procent("Fnnn", QStringLiteral("PPK skł. dodat. firma [%]")),
        Kwota("Fooo", QStringLiteral("PPK skł. dodat. firma kwota")),
        Procent("Fppp", QStringLiteral("PPK skł. dodat. osoba [%]")),
        Kwota("Fqqq", QStringLiteral("PPK skł. dodat. osoba kwota")),
        Kwota("Frrr", QStringLiteral("PPK suma składek firmy")),
        Kwota("Fsss", QStringLiteral("PPK suma składek osoby")),
        Kwota("Fttt", QStringLiteral("PPK firmy wart. historyczna")),
        Kwota("Fuuu", QStringLiteral("Stara ulga dla klasy średn.")),
        Kwota("Fvvv", QStringLiteral("Ulga lub korekta dochodu")),
        Kwota("Fwww", QStringLiteral("Stara różnica zaliczek Pol.Ład")),
        Tekst("T888", 20, Zapas),
        Tekst("T999", 22, Zapas)};
    // Appended before the version column, which stays last.
    k.insert(k.end(), koniec.begin(), koniec.end());
    // A payment's figures follow from all its inputs: a write compares the
    // version read instead of every column.
    TdeklKolumny wersja = Calk("WersjaWiersza", QStringLiteral("Wersja wiersza"));
    // With wersja set, KolumnaWersji finds this column. Creation then adds NOT NULL DEFAULT 0 and
    // the update, insert-guard and update-guard triggers.
    wersja.wersja = true;
    // The version column is declared last.
    k.push_back(wersja);
    // A list's payments go with the list; a person with payments cannot be deleted.
    t.klucze = {{QStringLiteral("IDLISTY"), QLatin1String(TBL_LISTY), QStringLiteral("IDLISTY"),
                 QStringLiteral("CASCADE")},
                {QStringLiteral("IDOSOBY"), QLatin1String(TBL_KADRY), QStringLiteral("IDOSOBY"),
                 QStringLiteral("RESTRICT")}};
    // One index for each foreign-key column.
    t.indeksy = {{QStringLiteral("IDLISTY")}, {QStringLiteral("IDOSOBY")}};
    return t;
}

// Twelve constant 93-character text columns, Dane1 to Dane12. Each call builds a fresh vector, so
// CPosoby and CPwzorce each append their own copy.
std::vector<TdeklKolumny> KolumnyMiesiecy()
{
    std::vector<TdeklKolumny> w;
    for (int i = 1; i <= 12; ++i) {
        TdeklKolumny c = Stala("", 93);
        c.nazwa = Nr("Dane", i);
        w.push_back(c);
    }
    return w;
}

TdeklTabeli CPosoby()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_CPosoby);
    // Zmiany is a constant flag. The Dane columns follow Zmiany.
    t.kolumny = {KluczSchematy("IDKALEND", QStringLiteral("ID")), Calk("Rok"), Calk("IDOSOBY"), Calk("IDWZORU"),
                 Calk("Wersja"), Flaga("Zmiany", {}, true)};
    const auto m = KolumnyMiesiecy();
    t.kolumny.insert(t.kolumny.end(), m.begin(), m.end());
    // A composite index on year and then person.
    t.indeksy = {{QStringLiteral("Rok"), QStringLiteral("IDOSOBY")}};
    return t;
}

TdeklTabeli CPwzorce()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_CPwzorce);
    t.kolumny = {KluczSchematy("IDWZORU", QStringLiteral("ID")), Calk("Rok"),
                 Tekst("Tytul", 50, QStringLiteral("Tytuł kalendarza")), Calk("Wersja")};
    const auto m = KolumnyMiesiecy();
    t.kolumny.insert(t.kolumny.end(), m.begin(), m.end());
    t.indeksy = {{QStringLiteral("Rok")}};
    return t;
}

TdeklTabeli CPrejestr()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_CPrejestr);
    // CPrejestr sets widths on IntEX columns but leaves minVal and maxVal at their defaults.
    // DeklarujPola casts both to int.
    TdeklKolumny id = KluczSchematy("IDREJESTR", QStringLiteral("ID"));
    id.dispLen = 6;
    TdeklKolumny rok = Calk("Rok");
    rok.kreator = Tkreator::IntEX;
    rok.dispLen = 4;
    TdeklKolumny mies = Calk("Miesiac", QStringLiteral("Mies."));
    mies.kreator = Tkreator::IntEX;
    mies.dispLen = 2;
    TdeklKolumny flagi = Calk("Flagi");
    flagi.kreator = Tkreator::IntEX;
    flagi.dispLen = 4;
    t.kolumny = {id,
                 rok,
                 mies,
                 Calk("IDOSOBY", QStringLiteral("ID osoby")),
                 Calk("Ident"),
                 flagi,
                 Data("OdDaty", QStringLiteral("Od daty")),
                 Data("DoDaty", QStringLiteral("Do daty")),
                 Calk("Godzin"),
                 Calk("Minut"),
                 Stala("Znaki", 2, QStringLiteral("Oznacz")),
                 Kalk(Tekst("Nazwa", 20))};
    // The same year-then-person index as CPosoby.
    t.indeksy = {{QStringLiteral("Rok"), QStringLiteral("IDOSOBY")}};
    return t;
}

// Saved filters of the windows, grouped by topic; shared by every firm. A
// piece of the conditions' text is followed by its filler character.
TdeklTabeli Filtry()
{
    // A condition text is split over three 251-character columns.
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_FILTRY);
    t.kolumny = {KluczSchematy("IDFILTRY", QStringLiteral("Id filtra")),
                 Calk("NRFILTRA", QStringLiteral("Temat")),
                 Tekst("NAZFILTRA", 100, QStringLiteral(" Nazwa  filtra")),
                 Flaga("INWERSJA", QStringLiteral("Inwersja")),
                 Tekst("WARUNKI1", 251, QStringLiteral("Warunki 1")),
                 Tekst("WARUNKI2", 251, QStringLiteral("Warunki 2")),
                 Tekst("WARUNKI3", 251, QStringLiteral("Warunki 3"))};
    // Indexed by topic, not by name.
    t.indeksy = {{QStringLiteral("NRFILTRA")}};
    return t;
}

// The sheet layouts of the address labels; shared by every firm.
TdeklTabeli Etykiety()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_ETYKIETY);
    // Eight measures are Float numbers. The last three Calk columns, OPISADR, ULICANR and KODMIAS,
    // are titled Adresat, Ulica and "Kod, miasto". No index.
    t.kolumny = {KluczSchematy("IDETYKIETY", QStringLiteral("Id układu")),
                 Tekst("NAZWAUE", 40, QStringLiteral("Nazwa układu")),
                 Calk("WIERSZE", QStringLiteral("Wiersze")),
                 Calk("KOLUMNY", QStringLiteral("Kolumny")),
                 Zmienna("WYMIARX", QStringLiteral("Szerokość")),
                 Zmienna("WYMIARY", QStringLiteral("Wysokość")),
                 Zmienna("MARGINL", QStringLiteral("Lewy margines")),
                 Zmienna("MARGING", QStringLiteral("Górny margines")),
                 Zmienna("ODSTEPX", QStringLiteral("Odstęp poziomy")),
                 Zmienna("ODSTEPY", QStringLiteral("Odstęp pionowy")),
                 Calk("OPISADR", QStringLiteral("Adresat")),
                 Calk("ULICANR", QStringLiteral("Ulica")),
                 Calk("KODMIAS", QStringLiteral("Kod, miasto"))};
    return t;
}

// The contact books: eleven books in one table, told apart by RODZAJ (the
// book number as text); shared by every firm.
TdeklTabeli Kontakty()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_KONTAKTY);
    // Builds a six-character field with MaskaKodu for each of the three address blocks.
    const auto kod = [](const char* n, const char* tytul) {
        return ZMaska(Tekst(n, 6, QString::fromUtf8(tytul)), MaskaKodu);
    };
    t.kolumny = {KluczSchematy("IDKONTAKTY"),
                 Tekst("FILTR", 20, QStringLiteral("\"DO FILTRA\"")),
                 Tekst("F_FIRMA", 100, QStringLiteral("Firma nazwa")),
                 Tekst("F_NIP", 13, QStringLiteral("Firma NIP")),
                 Tekst("F_TELEFON1", 30, QStringLiteral("Firma tel. 1")),
                 Tekst("F_TELEFON2", 30, QStringLiteral("Firma tel. 2")),
                 Tekst("F_FAX", 30, QStringLiteral("Firma tel. 3")),
                 Tekst("F_EMAIL", 40, QStringLiteral("Firma E-mail")),
                 Tekst("F_WWW", 40, QStringLiteral("Firma WWW")),
                 Tekst("F_ULICADOM", 30, QStringLiteral("Firma ulica")),
                 kod("F_KOD", "Firma kod"),
                 Tekst("F_MIASTO", 30, QStringLiteral("Firma miasto")),
                 Tekst("F_UWAGI1", 60, QStringLiteral("Firma uwagi 1")),
                 Tekst("F_UWAGI2", 60, QStringLiteral("Firma uwagi 2")),
                 Tekst("O_OSOBA", 60, QStringLiteral("Osoba nazwisko")),
                 Tekst("O_TELEF", 30, QStringLiteral("Osoba tel. 1")),
                 Tekst("O_FAX", 30, QStringLiteral("Osoba tel. 2")),
                 Tekst("O_EMAIL", 40, QStringLiteral("Osoba E-mail 1")),
                 Tekst("O_WWW", 40, QStringLiteral("Osoba E-mail 2")),
                 Tekst("O_ULICADOM", 30, QStringLiteral("Osoba ulica")),
                 kod("O_KOD", "Osoba kod"),
                 Tekst("O_MIASTO", 30, QStringLiteral("Osoba miasto")),
                 Tekst("O_DOWOD", 11, QStringLiteral("Osoba identyf.")),
                 Tekst("O_UWAGI1", 60, QStringLiteral("Osoba uwagi 1")),
                 Tekst("O_UWAGI2", 60, QStringLiteral("Osoba uwagi 2")),
                 Data("DATA_MODYF", QStringLiteral("Data modyfikacji")),
                 Tekst("NOTATKI1", 250, QStringLiteral("Notatki 1")),
                 Tekst("NOTATKI2", 250, QStringLiteral("Notatki 2")),
                 Tekst("RACHUNEK", 60, QStringLiteral("Inne rachunek")),
                 Tekst("BANK", 60, QStringLiteral("Inne bank")),
                 Tekst("K_ULICADOM", 30, QStringLiteral("Koresp.ulica")),
                 kod("K_KOD", "Koresp. kod"),
                 Tekst("K_MIASTO", 30, QStringLiteral("Koresp.Miasto")),
                 Tekst("RODZAJ", 2, QStringLiteral("Techniczne"))};
    // RODZAJ is the only index, because every read picks one book by it.
    t.indeksy = {{QStringLiteral("RODZAJ")}};
    return t;
}

// The task notebook: one row per topic and one row for the order of the tabs.
TdeklTabeli Notatki()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_NOTATKI);
    // TRESC is a memo, so its text has no length CHECK.
    t.kolumny = {KluczSchematy("IDNOTATKI"), Tekst("TYTUL", 20, QStringLiteral("Temat")), Memo("TRESC", QStringLiteral("Treść"))};
    return t;
}

// The firm's transfers: one row per transfer, the remarks never printed.
TdeklTabeli Przelewy()
{
    TdeklTabeli t;
    t.nazwa = QLatin1String(TBL_PRZELEWY);
    // Kwota allows negative amounts, and this column overrides that lower bound to 0. The upper
    // bound of 99999999 stays.
    TdeklKolumny kwota = Kwota("KWOTA", QStringLiteral("Kwota przelewu"));
    kwota.minVal = 0;
    t.kolumny = {KluczSchematy("IDPRZELEWY", QStringLiteral("IDprzelewu")),
                 Wymagana(Tekst("ODB_NAZWA", 100, QStringLiteral("Nazwa odbiorcy"))),
                 Tekst("ODB_ADRES", 60, QStringLiteral("Nazwa odb.cz.2 (adres)")),
                 Tekst("ODB_RACHUN", 60, QStringLiteral("Rachunek odbiorcy")),
                 Tekst("ODB_WBANKU", 60, QStringLiteral("Bank odbiorcy")),
                 kwota,
                 Data("DATA", QStringLiteral("Data przelewu")),
                 Tekst("TYTULEM1", 60, QStringLiteral("Tytułem cz.1")),
                 Tekst("TYTULEM2", 60, QStringLiteral("Tytułem cz.2")),
                 Tekst("ZLC_NAZWA", 60, QStringLiteral("Nazwa zleceniodawcy")),
                 Tekst("ZLC_ADRES", 60, QStringLiteral("Nazwa zlec.cz.2 (adres)")),
                 Tekst("ZLC_RACHUN", 60, QStringLiteral("Rachunek zleceniodawcy")),
                 Tekst("ZLC_WBANKU", 60, QStringLiteral("Bank zleceniodawcy")),
                 Tekst("UWAGI1", 60, QStringLiteral("Uwagi cz.1")),
                 Tekst("UWAGI2", 60, QStringLiteral("Uwagi cz.2")),
                 Tekst("US_TYPID", 1, QStringLiteral("Typ identyfik.")),
                 Tekst("US_IDENT", 14, QStringLiteral("Identyfikator")),
                 ZMaska(Tekst("US_OKRES", 7, QStringLiteral("Okres")), QStringLiteral("99|c|99|99;0;_")),
                 Tekst("US_FORMUL", 6, QStringLiteral("Symb. Formularza")),
                 Tekst("US_DECYZ", 21, QStringLiteral("Zobowiązanie"))};
    return t;
}

// techn and firma point into tabele. Together they cover every table once, in the order the
// constructor adds them.
struct Rejestr {
    // A deque keeps the tables in place as it grows: the lists below point into it.
    std::deque<TdeklTabeli> tabele;
    std::vector<const TdeklTabeli*> techn;
    std::vector<const TdeklTabeli*> firma;

    Rejestr()
    {
        // Moves the declaration into the deque first, then records its address in the list for its
        // database.
        auto dodaj = [&](TdeklTabeli t, bool technBaza) {
            tabele.push_back(std::move(t));
            (technBaza ? techn : firma).push_back(&tabele.back());
        };
        // Technical-database tables, in creation order.
        dodaj(Personel(), true);
        dodaj(Dokumenty(TBL_DokTechn), true);
        dodaj(Dokumenty(TBL_DokFormat), true);
        dodaj(Banki(), true);
        dodaj(Urzedy(), true);
        dodaj(TypySkladnikow(), true);
        dodaj(Filtry(), true);
        dodaj(Etykiety(), true);
        dodaj(Kontakty(), true);
        dodaj(Notatki(), true);
        // Firm tables. Each referenced table (Kadry, Listy, Zestawy) comes before the tables whose
        // foreign keys name it.
        dodaj(Firma(), false);
        dodaj(Kadry(), false);
        dodaj(Listy(), false);
        dodaj(Wyplaty(), false);
        dodaj(Zestawy(), false);
        dodaj(PozycjeZestawow(), false);
        dodaj(CPosoby(), false);
        dodaj(CPwzorce(), false);
        dodaj(CPrejestr(), false);
        dodaj(Przelewy(), false);
    }
};

// Built once on first call and kept for the rest of the run. The references handed out below never
// dangle.
const Rejestr& Tabele()
{
    // A function-local static, so construction happens on first use and is thread-safe in C++11.
    static const Rejestr r;
    return r;
}

// Wraps a name in double quotes, so SQL reads it as an identifier. This also covers names with
// spaces, such as the constraint names built below. Cytuj("Rok") gives "\"Rok\"".
QString Cytuj(const QString& nazwa) { return QLatin1Char('"') + nazwa + QLatin1Char('"'); }

} // namespace

// Searches both lists ignoring case and returns the first declaration whose name matches.
const TdeklTabeli& DeklaracjaTabeli(const QString& nazwa)
{
    for (const TdeklTabeli& t : Tabele().tabele)
        if (t.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return t;
    // An unknown name raises EMojeBledy instead of returning a null reference.
    throw EMojeBledy(QStringLiteral("Nieznana tabela:  ") + nazwa);
}

// The technical tables, in the order UtworzTabele should create them.
const std::vector<const TdeklTabeli*>& TabeleBazyTechn() { return Tabele().techn; }

// The firm template's tables, in an order where referenced tables come first.
const std::vector<const TdeklTabeli*>& TabeleWzoruFirmy() { return Tabele().firma; }

namespace {

// Counts matching rows of sqlite_master. The name comparison uses SQLite's default binary
// collation, so it is case-sensitive.
bool JestTabela(Polaczenie& p, const char* nazwa)
{
    return p.Wartosc(TtekstSQL(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = "))
                     + TtekstSQL::Wartosc(QString::fromLatin1(nazwa)))
               .toInt() > 0;
}

// A table new to the technical database (known by its own tables) is created
// from its declaration; a firm file only takes the new version.
void NowaTabelaTechn(Polaczenie& p, const char* nazwa)
{
    // Returns early in three cases: either marker table (TBL_PERSONEL, TBL_DokTechn) is missing,
    // or the table already exists. That makes the step safe to run twice.
    if (!JestTabela(p, TBL_PERSONEL) || !JestTabela(p, TBL_DokTechn) || JestTabela(p, nazwa))
        return;
    // Runs the table, index and trigger statements one at a time, with no transaction of its own
    // here.
    for (const QString& polecenie : PoleceniaTworzeniaTabeli(DeklaracjaTabeli(QString::fromLatin1(nazwa))))
        p.Wykonaj(TtekstSQL(polecenie));
}

// Version 1 to 2: the saved filters.
void KrokFiltry(Polaczenie& p) { NowaTabelaTechn(p, TBL_FILTRY); }
// Version 2 to 3: the label layouts.
void KrokEtykiety(Polaczenie& p) { NowaTabelaTechn(p, TBL_ETYKIETY); }

// Version 3 to 4: the contact books and the task notebook.
void KrokKontakty(Polaczenie& p)
{
    // Both tables come in one step. Each is checked separately, so one that already exists does
    // not stop the other.
    NowaTabelaTechn(p, TBL_KONTAKTY);
    NowaTabelaTechn(p, TBL_NOTATKI);
}

// A table new to firm databases (known by their own tables) is created from
// its declaration; the technical database only takes the new version.
void NowaTabelaFirmy(Polaczenie& p, const char* nazwa)
{
    // Firm files are recognised by TBL_FIRMA and TBL_KADRY. A technical file lacks both, so the
    // step returns early there.
    if (!JestTabela(p, TBL_FIRMA) || !JestTabela(p, TBL_KADRY) || JestTabela(p, nazwa))
        return;
    for (const QString& polecenie : PoleceniaTworzeniaTabeli(DeklaracjaTabeli(QString::fromLatin1(nazwa))))
        p.Wykonaj(TtekstSQL(polecenie));
}

// Version 4 to 5: the firm's transfers.
void KrokPrzelewy(Polaczenie& p) { NowaTabelaFirmy(p, TBL_PRZELEWY); }

// Version 5 to 6: the payments' row version, 0 for the rows already there.
void KrokWersjaWyplat(Polaczenie& p)
{
    // A file without payments, such as the technical database, skips the step.
    if (!JestTabela(p, TBL_WYPLATY))
        return;
    const TdeklTabeli& t = DeklaracjaTabeli(QString::fromLatin1(TBL_WYPLATY));
    // The Wyplaty declaration always has a version column, so this dereference finds
    // WersjaWiersza.
    const TdeklKolumny& k = *t.KolumnaWersji();
    if (p.Wartosc(TtekstSQL(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info("))
                  + TtekstSQL::Wartosc(t.nazwa) + TtekstSQL(QStringLiteral(") WHERE name = "))
                  + TtekstSQL::Wartosc(k.nazwa))
            .toInt()
        > 0)
        return;
    // SQLite's ALTER TABLE ADD COLUMN needs a non-null default to add a NOT NULL column. The
    // default of 0 also fills every existing row.
    p.Wykonaj(TtekstSQL(QStringLiteral("ALTER TABLE ") + Cytuj(t.nazwa) + QStringLiteral(" ADD COLUMN ")
                        + Cytuj(k.nazwa) + QLatin1Char(' ') + TypSqlKolumny(k)
                        + QStringLiteral(" NOT NULL DEFAULT 0")));
    // Only the increment trigger comes here. The insert guard comes in the next step, and the
    // update guard in the step after that.
    p.Wykonaj(TtekstSQL(PolecenieWyzwalaczaWersji(t)));
}

// Version 6 to 7: a payment row put in place of a stored one must carry a
// higher version.
void KrokStrazWstawienWyplat(Polaczenie& p)
{
    // Skipped for files without a payments table.
    if (!JestTabela(p, TBL_WYPLATY))
        return;
    const TdeklTabeli& t = DeklaracjaTabeli(QString::fromLatin1(TBL_WYPLATY));
    // Looks the trigger up by name in sqlite_master, so an existing guard is not created a second
    // time.
    if (p.Wartosc(TtekstSQL(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = "))
                  + TtekstSQL::Wartosc(QString(t.nazwa + QStringLiteral("_wersja_wstawienia"))))
            .toInt()
        > 0)
        return;
    // Uses the same trigger text that PoleceniaTworzeniaTabeli gives a new file.
    p.Wykonaj(TtekstSQL(PolecenieStrazyWstawienia(t)));
}

// Version 7 to 8: a payment row written without a version (NULL, which the
// column would store as 0) is refused, by an insert as by an update, and an
// update may not lower the version.
void KrokWersjaWyplatNiePusta(Polaczenie& p)
{
    // Skipped for files without a payments table.
    if (!JestTabela(p, TBL_WYPLATY))
        return;
    const TdeklTabeli& t = DeklaracjaTabeli(QString::fromLatin1(TBL_WYPLATY));
    // Both guards are dropped whatever their current text, then rebuilt. After this step an
    // upgraded file carries the current definitions, as a newly created one does.
    for (const char* przyrostek : {"_wersja_wstawienia", "_wersja_zmiany"})
        p.Wykonaj(TtekstSQL(QStringLiteral("DROP TRIGGER IF EXISTS ")
                            + Cytuj(t.nazwa + QLatin1String(przyrostek))));
    // The insert guard is recreated first, then the update guard.
    p.Wykonaj(TtekstSQL(PolecenieStrazyWstawienia(t)));
    p.Wykonaj(TtekstSQL(PolecenieStrazyZmiany(t)));
}

// The parameter sets' one value of the minimum wage, the forecast wage, its
// 30-fold and its 60 % becomes a year's. A value the law holds for a year is
// that year's law and needs no entry; any other was typed for a year the
// program did not know, the first after the law's last row: so no year the
// law knows, and no list of it, changes its figures.
struct TstalaBezRoku {
    // Which yearly constant was moved.
    TstalaRoku s;
    // The amount as read from the settings text.
    double wartosc;
    // The year it was assigned to: the year of the law's last row plus one.
    int rok;
};

// Goes through every constant in WszystkieStaleRoku. A key that is present is read, deleted, and
// rewritten under KluczStalejRoku only when it passes StalaWpisana and matches none of the law's
// rows. If the law's last row starts in year R, the value goes to year R + 1. The moved entries
// are appended to przeniesione.
QString StaleBezRokuWLata(const QString& tekst, std::vector<TstalaBezRoku>& przeniesione)
{
    // The text is parsed in memory, and nothing is read from or written to a file.
    TvirIni ini(zTekstuIni, tekst);
    const QString sekcja = QStringLiteral("StałePłacowe");
    // Without the section, the original text comes back unchanged, which the caller treats as
    // nothing to rewrite.
    if (!ini.SectionExists(sekcja))
        return tekst;
    bool zmiana = false;
    // Each constant is handled on its own, so one document may move several values.
    for (TstalaRoku s : WszystkieStaleRoku) {
        const QString klucz = KluczStalej(s);
        if (!ini.ValueExists(sekcja, klucz))
            continue;
        // A value that StrNaFlo cannot read becomes 0.
        const double v = StrNaFlo(ini.ReadString(sekcja, klucz, QString()), 0);
        // The yearless key is deleted even when its value is statutory. The text then changes with
        // nothing reported for that key.
        ini.DeleteKey(sekcja, klucz);
        zmiana = true;
        // The law's rows for this constant. back() is the latest, and its starting year decides
        // where a non-statutory value goes.
        const std::span<const TwartoscUstawowa> wiersze = SzeregStalej(s).Wpisy();
        // A value counts as statutory when it equals any year's statutory value within
        // RowneDo0005, not only the latest year's.
        const bool ustawowa = std::any_of(wiersze.begin(), wiersze.end(),
                                          [v](const TwartoscUstawowa& w) { return RowneDo0005(w.wartosc, v); });
        // Only a value that passes StalaWpisana and differs from every statutory row is kept. Any
        // other value is simply dropped.
        if (StalaWpisana(v) && !ustawowa) {
            // For example, if the law's last row starts in year R, a typed value is written for
            // year R + 1 and reported with that year.
            const int rok = wiersze.back().od.rok + 1;
            ini.WriteString(sekcja, KluczStalejRoku(s, rok), FloNaStr(v, true));
            przeniesione.push_back({s, v, rok});
        }
    }
    // Returns the same string object when nothing was deleted, so the caller's equality check
    // skips the document.
    return zmiana ? ini.XtrescIni() : tekst;
}

// The clerk is told once which values became a year's, and where to check
// them: a list of that year stored before the upgrade takes them when it is
// calculated again.
QString KomunikatStalychBezRoku(const std::vector<std::pair<TparamIni, TstalaBezRoku>>& przeniesione)
{
    // Builds one message for all sets and documents. Each moved value adds one line after this
    // heading text.
    QString t = QStringLiteral("!Po aktualizacji programu kwoty zmieniające się co rok są pamiętane osobno dla "
                               "każdego roku.|Wartości wpisane dotąd bez roku, inne niż ustawowe, przypisano rokowi, "
                               "którego wartości ustawowych program jeszcze nie zna:|");
    // Years in the order first seen, each listed once, for the closing sentence.
    QList<int> lata;
    for (const auto& [zestaw, w] : przeniesione) {
        QString nazwa = NazwaStalej(w.s);
        // Strips the marker "( * )  " from the constant's display name.
        nazwa.remove(QStringLiteral("( * )  "));
        t += QStringLiteral("|      %1  –  %2 zł na rok %3").arg(nazwa, ZloNaStr(w.wartosc)).arg(w.rok);
        // The main set WartosciIni adds nothing. A spare or model set appends its title so the
        // clerk knows where the value sits.
        if (zestaw != TparamIni::WartosciIni)
            t += QStringLiteral("  (zestaw \"%1\")").arg(OpisParamIni(zestaw).Tytul);
        // Keeps the list of years free of duplicates. For example, moves to years R, R and R + 1
        // list "R, R + 1".
        if (!lata.contains(w.rok))
            lata << w.rok;
    }
    // The years joined with ", " fill the %1 of the closing sentence.
    QStringList nazwyLat;
    for (int rok : lata)
        nazwyLat << QString::number(rok);
    t += QStringLiteral("||Sprawdź je w menu \"Dostosuj\" → \"Opcje i parametry ogólne\", na karcie \"Stałe płacowe\". "
                        "Listy płac roku %1 zapisane przed aktualizacją, przeliczone, liczą się według nich "
                        "(np. Fundusz Pracy).")
             .arg(nazwyLat.join(QStringLiteral(", ")));
    return t;
}

// Version 8 to 9: the yearly amounts of the parameter sets (main, spare and
// model) of the technical database.
void KrokStaleRoczne(Polaczenie& p)
{
    // Runs only on the technical database, recognised by its two marker tables.
    if (!JestTabela(p, TBL_PERSONEL) || !JestTabela(p, TBL_DokTechn))
        return;
    // Collects the moves of all three sets, so that a single message is sent at the end.
    std::vector<std::pair<TparamIni, TstalaBezRoku>> przeniesione;
    // The main, spare and model sets are handled in this order, and each is read by its own
    // document number.
    for (TparamIni zestaw : {TparamIni::WartosciIni, TparamIni::WarZapasIni, TparamIni::WarWzoryIni}) {
        const int numer = OpisParamIni(zestaw).Numer;
        // Selects every document with the set's number, so a set stored in several rows is
        // rewritten row by row.
        const TtekstSQL zapytanie =
            TtekstSQL(QStringLiteral("SELECT IDDOKUM, BAJTYDOK FROM TBL_DokTechn WHERE NRDOKUM = ")) + TtekstSQL::Wartosc(numer);
        // A prepared statement on the same connection, stepped by hand so that the blob can be
        // read as raw bytes.
        Wyrazenie czytaj(&p, zapytanie);
        czytaj.WiazWszystkie(zapytanie.Wartosci());
        std::vector<std::pair<qint64, QByteArray>> nowe;
        // Each row is decoded, converted and queued. Nothing is written while the statement is
        // still stepping.
        while (czytaj.Krok()) {
            const qint64 id = sqlite3_column_int64(czytaj.Uchwyt(), 0);
            // sqlite3_column_blob's pointer is valid only until the next step, so the bytes are
            // copied into a QByteArray at once.
            const auto* dane = static_cast<const char*>(sqlite3_column_blob(czytaj.Uchwyt(), 1));
            const QByteArray bajty(dane, sqlite3_column_bytes(czytaj.Uchwyt(), 1));
            // WykryjBOM reports the length of any mark here, so decoding can skip those bytes.
            int bom = 0;
            const bool utf8 = WykryjBOM(bajty, &bom) == TznacznikBOM::utf8;
            // Text with a UTF-8 mark is decoded from the bytes after the mark. Any other text is
            // decoded from code page KodStrony_1250.
            const QString tekst = utf8 ? QString::fromUtf8(bajty.mid(bom)) : DekodujZeStrony(bajty, KodStrony_1250);
            std::vector<TstalaBezRoku> zestawu;
            const QString nowy = StaleBezRokuWLata(tekst, zestawu);
            // An untouched document is neither rewritten nor reported.
            if (nowy == tekst)
                continue;
            for (const TstalaBezRoku& w : zestawu)
                przeniesione.emplace_back(zestaw, w);
            // Written as the document layer writes it: the ANSI page, or
            // UTF-8 with its mark when the page lacks a character.
            int niedokladne = 0;
            // niedokladne counts the characters that the code page could not represent exactly.
            const QByteArray ansi = TekstNaBajtyStrony(nowy, KodStrony_1250, niedokladne);
            // If even one character is inexact, the document is stored as UTF-8 with the EF BB BF
            // byte order mark instead. That is the mark the read above looks for.
            nowe.emplace_back(id, niedokladne == 0 ? ansi : QByteArray("\xEF\xBB\xBF") + nowy.toUtf8());
        }
        // Releases the reading statement before the UPDATEs, so the table is not written while a
        // read of it is still open.
        czytaj.Zwolnij();
        // Each queued document is written back by its IDDOKUM, one UPDATE per document.
        for (const auto& [id, bajty] : nowe)
            p.Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_DokTechn SET BAJTYDOK = ")) + TtekstSQL::Wartosc(QVariant(bajty))
                      + TtekstSQL(QStringLiteral(" WHERE IDDOKUM = ")) + TtekstSQL::Wartosc(id));
    }
    // The message goes out through the connection only when at least one value was moved.
    if (!przeniesione.empty())
        p.KomunikatPoMigracji(KomunikatStalychBezRoku(przeniesione));
}

// Step i takes a file from version i to i + 1.
const std::function<void(Polaczenie&)> KrokiMigracji[] = {
    KrokFiltry, KrokEtykiety, KrokKontakty, KrokPrzelewy, KrokWersjaWyplat, KrokStrazWstawienWyplat,
    KrokWersjaWyplatNiePusta, KrokStaleRoczne};
// Eight steps fix WersjaSchematuBazy at 9. Adding a schema version means adding exactly one step
// here, or the build fails.
static_assert(std::size(KrokiMigracji) == WersjaSchematuBazy - 1, "one migration step per schema version");

} // namespace

// For example, a file at version 5 runs entries 4 to 7: the row version, the insert guard, the
// rebuilt guards and the yearly amounts. A file at version 9 or later runs nothing.
void MigrujSchematBazy(Polaczenie& polaczenie, int wersjaPliku)
{
    // A version below 1 is treated as 1, so an unversioned file runs every step from the first.
    for (int v = std::max(wersjaPliku, 1); v < WersjaSchematuBazy; ++v)
        KrokiMigracji[v - 1](polaczenie);
}

// Points HakMigracjiBazy at MigrujSchematBazy. A connection that calls that hook with a file's
// version then runs the steps above.
void InstalujMigracjeBazy() { HakMigracjiBazy = MigrujSchematBazy; }

// The declared SQL type. SQLite keeps it only as an affinity, which is why text length is enforced
// by a separate CHECK.
QString TypSqlKolumny(const TdeklKolumny& k)
{
    // Tested before the kind. Flaga builds a one-character Spole that would otherwise become
    // VARCHAR(1), but a flag is always TEXT.
    if (k.flaga)
        return QStringLiteral("TEXT");
    switch (k.kreator) {
    case Tkreator::Autoi:
    case Tkreator::Integ:
    case Tkreator::IntEX:
        return QStringLiteral("INTEGER");
    case Tkreator::Small:
        return QStringLiteral("SMALLINT");
    case Tkreator::Float:
    case Tkreator::FloEX:
    case Tkreator::FZlot:
    case Tkreator::FProc:
        return QStringLiteral("REAL");
    case Tkreator::Spole:
    case Tkreator::Strng:
    case Tkreator::Wides:
        // Tekst("NAZWISKO", 30) gives VARCHAR(30). A dlug of 0 or less gives unbounded TEXT.
        return k.dlug > 0 ? QStringLiteral("VARCHAR(%1)").arg(k.dlug) : QStringLiteral("TEXT");
    case Tkreator::Ddata:
        return QStringLiteral("DATE");
    case Tkreator::Dpole:
    case Tkreator::DaTim:
        return QStringLiteral("DATETIME");
    case Tkreator::Bblob:
        return QStringLiteral("BLOB");
    case Tkreator::Bmemo:
    case Tkreator::Bwmem:
    case Tkreator::MemPo:
        return QStringLiteral("TEXT");
    }
    // Reached only by a kind that no case above lists.
    return QStringLiteral("TEXT");
}

// The trigger is named after the table plus "_wersja". It reads the column name through
// KolumnaWersji, so the table must declare a version column.
QString PolecenieWyzwalaczaWersji(const TdeklTabeli& t)
{
    // Only an update that kept the version fires it: the program's own writes
    // raise the version themselves and run no second update.
    const QString tabela = Cytuj(t.nazwa), kol = Cytuj(t.KolumnaWersji()->nazwa);
    // For example, a row at version 3 updated without touching the version ends at 4. An update
    // that writes 4 itself fires nothing and stays at 4.
    return QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON %2 WHEN NEW.%3 IS OLD.%3 BEGIN UPDATE %2 SET %3 = "
                          "OLD.%3 + 1 WHERE rowid = NEW.rowid; END")
        .arg(Cytuj(t.nazwa + QStringLiteral("_wersja")), tabela, kol);
}

// The trigger is named after the table plus "_wersja_wstawienia". It matches the stored row on the
// first stored column, the key.
QString PolecenieStrazyWstawienia(const TdeklTabeli& t)
{
    // Before the insert the stored row is still there; a plain INSERT of its
    // key fails on the key anyway. A missing version would pass the
    // comparison (NULL) and then be stored as the column's default, 0.
    const QString tabela = Cytuj(t.nazwa), kol = Cytuj(t.KolumnaWersji()->nazwa);
    // The key is the front of Przechowywane, the column that creation turns into the primary key.
    const QString klucz = Cytuj(t.Przechowywane().front()->nazwa);
    // With no stored row, the subquery is NULL and the comparison fails, so a new key passes. With
    // a stored row at version 5, writing 5 aborts and writing 6 passes. A NULL version aborts with
    // the first message, and any other failure gets the second.
    return QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN NEW.%3 IS NULL OR NEW.%3 <= (SELECT %3 FROM %2 "
                          "WHERE %4 = NEW.%4) BEGIN SELECT RAISE(ABORT, 'Wiersz bez wersji nie może być zapisany') "
                          "WHERE NEW.%3 IS NULL; SELECT RAISE(ABORT, 'Wiersz o tym numerze jest już zapisany - "
                          "zastąpić go może tylko wiersz z wyższą wersją'); END")
        .arg(Cytuj(t.nazwa + QStringLiteral("_wersja_wstawienia")), tabela, kol, klucz);
}

// The trigger is named after the table plus "_wersja_zmiany". UPDATE OF limits it to updates that
// assign the version column.
QString PolecenieStrazyZmiany(const TdeklTabeli& t)
{
    // Before the update NEW holds the value as written: a NULL is not yet the
    // column's default.
    const QString tabela = Cytuj(t.nazwa), kol = Cytuj(t.KolumnaWersji()->nazwa);
    // With version 4 stored, writing 3 or NULL aborts. The increment trigger's own UPDATE, which
    // writes OLD + 1, passes this guard.
    return QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %3 ON %2 WHEN NEW.%3 IS NULL OR NEW.%3 < OLD.%3 BEGIN "
                          "SELECT RAISE(ABORT, 'Wersja wiersza nie może być pusta ani niższa od zapisanej'); END")
        .arg(Cytuj(t.nazwa + QStringLiteral("_wersja_zmiany")), tabela, kol);
}

// Returns CREATE TABLE first, then one CREATE INDEX per index, then the version triggers, then the
// two firm triggers. Callers run the statements in that order.
QStringList PoleceniaTworzeniaTabeli(const TdeklTabeli& t)
{
    QStringList definicje;
    bool pierwsza = true;
    // Only stored columns become table columns. Constraints are added per column kind.
    for (const TdeklKolumny* k : t.Przechowywane()) {
        QString d = Cytuj(k->nazwa) + QLatin1Char(' ');
        // The first stored column is always the key, and TypSqlKolumny is not consulted for it.
        if (pierwsza) {
            // AUTOINCREMENT: a deleted row's number is never given again, so old
            // references (marks, exports) cannot land on a new row.
            d += QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
            pierwsza = false;
        } else {
            d += TypSqlKolumny(*k);
            // A NULL written to a flag (a cleared field, an old import file) is
            // stored as '0': it reads as "no" either way, and no condition drops the row.
            if (k->flaga)
                d += QStringLiteral(" NOT NULL ON CONFLICT REPLACE DEFAULT '0'");
            if (k->wersja)
                d += QStringLiteral(" NOT NULL DEFAULT 0");
            // The constraint is named after its message, so a failed insert shows it. A
            // 31-character NAZWISKO aborts with "Za długi tekst w kolumnie NAZWISKO". Flags get
            // the check too, with length 1.
            if (k->JestTekstem() && k->dlug > 0)
                d += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                         .arg(Cytuj(QStringLiteral("Za długi tekst w kolumnie ") + k->nazwa), Cytuj(k->nazwa))
                         .arg(k->dlug);
        }
        definicje << d;
    }
    // The ON DELETE action is copied from the declaration: CASCADE or RESTRICT in this registry.
    // SQLite enforces it only on connections where foreign_keys is on.
    for (const TkluczObcy& f : t.klucze)
        definicje << QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3) ON DELETE %4")
                         .arg(Cytuj(f.kolumna), Cytuj(f.tabela), Cytuj(f.kolumnaCelu), f.przyUsunieciu);
    QStringList pol;
    // The column definitions and foreign keys are joined with a comma and a newline inside one
    // CREATE TABLE.
    pol << QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(Cytuj(t.nazwa), definicje.join(QStringLiteral(",\n  ")));
    // Every declared index becomes a plain, non-unique CREATE INDEX.
    for (const QStringList& ind : t.indeksy) {
        QStringList kol;
        for (const QString& c : ind)
            kol << Cytuj(c);
        // The name is "IX_", then the table name, then the columns joined by "_". Listy's first
        // index ends in "_RMlisty", and Kadry's ends in "_NAZWISKO_IMIE".
        pol << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                   .arg(Cytuj(QStringLiteral("IX_") + t.nazwa + QLatin1Char('_') + ind.join(QLatin1Char('_'))),
                        Cytuj(t.nazwa), kol.join(QStringLiteral(", ")));
    }
    // Only a table with a version column gets the three triggers. In this registry that is only
    // the payments' table.
    if (t.KolumnaWersji())
        pol << PolecenieWyzwalaczaWersji(t) << PolecenieStrazyWstawienia(t) << PolecenieStrazyZmiany(t);
    // An exact-case comparison, so only the declaration named TBL_FIRMA gets these triggers.
    if (t.nazwa == QLatin1String(TBL_FIRMA)) {
        // A firm database describes exactly one firm.
        pol << QStringLiteral("CREATE TRIGGER \"TBL_FIRMA_jeden_wiersz\" BEFORE INSERT ON \"TBL_FIRMA\" "
                              "WHEN (SELECT COUNT(*) FROM \"TBL_FIRMA\") > 0 "
                              "BEGIN SELECT RAISE(ABORT, 'Baza firmy ma już opis firmy'); END");
        // Any DELETE on the firm row aborts, so the single row, once inserted, stays.
        pol << QStringLiteral("CREATE TRIGGER \"TBL_FIRMA_bez_usuwania\" BEFORE DELETE ON \"TBL_FIRMA\" "
                              "BEGIN SELECT RAISE(ABORT, 'Opisu firmy nie można usunąć'); END");
    }
    return pol;
}

// Every table of the list is created in one transaction. A failing statement rolls back everything
// created so far and rethrows.
void UtworzTabele(Polaczenie& polaczenie, const std::vector<const TdeklTabeli*>& tabele)
{
    // Statements run in list order, so referenced tables are created before the tables that name
    // them.
    polaczenie.RozpocznijTransakcje();
    try {
        for (const TdeklTabeli* t : tabele)
            for (const QString& p : PoleceniaTworzeniaTabeli(*t))
                polaczenie.Wykonaj(TtekstSQL(p));
        polaczenie.ZatwierdzTransakcje();
    } catch (...) {
        // Rolls back before rethrowing, so the caller never sees a half-built schema on this
        // connection.
        polaczenie.WycofajTransakcje();
        throw;
    }
}

// Builds the file in a work file through ZbudujPlikPrzezRoboczy. The messages cover a target that
// already exists and a target another run is making right now.
void UtworzPlikBazy(const QString& sciezka, const std::vector<const TdeklTabeli*>& tabele,
                    const std::function<void(Polaczenie&)>& zasiew)
{
    ZbudujPlikPrzezRoboczy(
        sciezka, false, QStringLiteral("Plik bazy danych już istnieje:  ") + sciezka,
        QStringLiteral("Plik bazy danych jest właśnie tworzony przez program uruchomiony na tym lub innym stanowisku - "
                       "nie zostanie utworzony drugi raz:  ")
            + sciezka,
        [&](const QString& robocza) {
            // A connection of its own, pointed at the work file and never at the final path.
            Polaczenie p;
            p.BazaDanych = robocza;
            // The empty work file becomes the new database.
            p.OpcjeSpecyficzne.insert(QStringLiteral("ForceCreateDatabase"), QStringLiteral("True"));
            p.Polacz();
            // SQLite enables foreign keys per connection. Turning them on here makes the seed obey
            // the CASCADE and RESTRICT keys.
            p.Wykonaj(TtekstSQL("PRAGMA foreign_keys = TRUE"));
            // Tables are created and committed before any seeding starts.
            UtworzTabele(p, tabele);
            // The seed runs in a second transaction. A failing seed rolls back only its own rows,
            // and its exception leaves the lambda.
            if (zasiew) {
                p.RozpocznijTransakcje();
                try {
                    zasiew(p);
                    p.ZatwierdzTransakcje();
                } catch (...) {
                    p.WycofajTransakcje();
                    throw;
                }
            }
            // Closed before the lambda returns, so no handle on the work file stays open.
            p.Rozlacz();
        });
}

// Goes over all declared columns, including calculated and foreign ones, in declaration order.
// pola[i] belongs to tabela.kolumny[i].
std::vector<Pole*> DeklarujPola(TgeneratorPol& g, const TdeklTabeli& tabela)
{
    std::vector<Pole*> pola;
    for (const TdeklKolumny& k : tabela.kolumny) {
        Pole* p = nullptr;
        // temat is 1 for columns built with Wymagana and otherwise keeps its default. The
        // generator takes it first and wymagane last.
        const int t = k.temat;
        const bool w = k.wymagane;
        switch (k.kreator) {
        case Tkreator::Autoi:
            p = g.Autoi(t, k.nazwa, k.tytul, w);
            break;
        case Tkreator::Integ:
            p = g.Integ(t, k.nazwa, k.tytul, w);
            break;
        case Tkreator::Small:
            p = g.Small(t, k.nazwa, k.tytul, w);
            break;
        case Tkreator::IntEX:
            // The double range of the declaration is cast to int for the integer field.
            p = g.IntEX(t, k.nazwa, k.tytul, k.dispLen, static_cast<int>(k.minVal), static_cast<int>(k.maxVal),
                        k.dispForm, k.editForm, w);
            break;
        case Tkreator::Float:
            p = g.Float(t, k.nazwa, k.tytul, w);
            break;
        case Tkreator::FloEX:
            p = g.FloEX(t, k.nazwa, k.tytul, k.dispLen, k.minVal, k.maxVal, k.dispForm, k.editForm, w);
            break;
        case Tkreator::FZlot:
            p = g.FZlot(t, k.nazwa, k.tytul, k.dispLen, k.minVal, k.maxVal, w);
            break;
        case Tkreator::FProc:
            p = g.FProc(t, k.nazwa, k.tytul, k.dispLen, k.minVal, k.maxVal, w);
            break;
        case Tkreator::Spole:
            p = g.Spole(t, k.nazwa, k.tytul, k.dlug, k.stala, k.maska, w);
            break;
        case Tkreator::Strng:
            p = g.Strng(t, k.nazwa, k.tytul, k.dlug, k.stala, k.maska, w);
            break;
        case Tkreator::Wides:
            p = g.Wides(t, k.nazwa, k.tytul, k.dlug, k.stala, k.maska, w);
            break;
        case Tkreator::Dpole:
            p = g.Dpole(t, k.nazwa, k.tytul, k.maska, k.naprawPuste, w);
            break;
        case Tkreator::DaTim:
            p = g.DaTim(t, k.nazwa, k.tytul, k.maska, k.naprawPuste, w);
            break;
        case Tkreator::Ddata:
            p = g.Ddata(t, k.nazwa, k.tytul, k.maska, k.naprawPuste, w);
            break;
        case Tkreator::Bblob:
            // Blobs and byte memos get zero for their size arguments, and g.Bwmem and g.MemPo take
            // none.
            p = g.Bblob(t, k.nazwa, k.tytul, 0, 0, w);
            break;
        case Tkreator::Bmemo:
            p = g.Bmemo(t, k.nazwa, k.tytul, 0, w);
            break;
        case Tkreator::Bwmem:
            p = g.Bwmem(t, k.nazwa, k.tytul, w);
            break;
        case Tkreator::MemPo:
            p = g.MemPo(t, k.nazwa, k.tytul, w);
            break;
        }
        // A calculated column is marked only after its field is created.
        if (k.rodzaj == TrodzajKolumny::Kalkulowana)
            g.Kalkulowane(p);
        // One entry per column, so the vector lines up with kolumny.
        pola.push_back(p);
    }
    return pola;
}

// Binds a fresh generator to the dataset, then declares the fields of the named table. An unknown
// name throws through DeklaracjaTabeli.
std::vector<Pole*> DeklarujPola(ZbiorDanych& zbior, const QString& tabela)
{
    TgeneratorPol g;
    g.PrzypiszDS(&zbior);
    return DeklarujPola(g, DeklaracjaTabeli(tabela));
}

// WarunekFlagi("ToArchiwum", true) gives " COALESCE(ToArchiwum, '0') = '1' ". NULL counts as '0',
// and any value other than '1' reads as no. The spaces around the fragment let callers join it
// without separators. The column name is trimmed but not quoted.
QString WarunekFlagi(const QString& kolumna, bool tak)
{
    return QStringLiteral(" COALESCE(%1, '0') %2 '1' ").arg(kolumna.trimmed(), tak ? QStringLiteral("=") : QStringLiteral("<>"));
}
