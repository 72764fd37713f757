#pragma once
// The tables of the technical database "BazaTechn" and of the template firm
// database "WzorFirma", declared once as data. The same declarations create
// the database files and give the data modules their fields (through the
// field generator), so a column's name, kind and size exist in one place.
//
// Rules of every table: the first column is INTEGER PRIMARY KEY (numbered by
// the database, never reused); flag columns are TEXT NOT NULL DEFAULT '0' (a
// NULL written to one is stored as '0'), so no flag can be NULL; a sized text
// column refuses a longer text instead of cutting it.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Polaczenie;
class Pole;
class ZbiorDanych;
struct TgeneratorPol;

// The field generator's creators (one per field kind of the data modules).
enum class Tkreator {
    Autoi, // integer key, read-only
    Integ,
    Small,
    IntEX,
    Float,
    FloEX,
    FZlot, // amount
    FProc, // percent
    Spole, // wide text
    Strng, // 8-bit text
    Wides,
    Dpole,
    DaTim,
    Ddata,
    Bblob,
    Bmemo,
    Bwmem,
    MemPo,
};

enum class TrodzajKolumny {
    Dane,        // stored in the table
    Kalkulowana, // computed in memory, not stored
    Lookup,      // looked up in another dataset, not stored
    ZInnejTabeli // joined in from another table by the module's query
};

struct TdeklKolumny {
    QString nazwa;
    Tkreator kreator = Tkreator::Spole;
    int dlug = 0;       // characters of a text column (the generator's Dlug)
    bool stala = false; // fixed length
    QString tytul;      // display label (blank: the column name)
    int temat = 0;      // the generator's group (Tag)
    bool wymagane = false;
    bool flaga = false; // "1" yes, anything else no; stored NOT NULL DEFAULT '0'
    QString maska;      // edit mask
    bool naprawPuste = false; // date fields: a blank typed date empties the field
    int dispLen = 0;
    double minVal = 0;
    double maxVal = 0;
    QString dispForm;
    QString editForm;
    TrodzajKolumny rodzaj = TrodzajKolumny::Dane;
    QString tabelaZrodlowa; // for ZInnejTabeli
    // The row's version: INTEGER NOT NULL DEFAULT 0, raised by every update
    // (the program's own writes raise it, a trigger the others).
    bool wersja = false;

    bool Przechowywana() const { return rodzaj == TrodzajKolumny::Dane; }
    bool JestTekstem() const;
    bool JestData() const;
    bool JestLiczbaCalkowita() const;
    bool JestLiczbaZmienna() const;
};

struct TkluczObcy {
    QString kolumna;
    QString tabela;
    QString kolumnaCelu;
    QString przyUsunieciu; // "CASCADE", "RESTRICT"
};

struct TdeklTabeli {
    QString nazwa;
    std::vector<TdeklKolumny> kolumny; // in the order of the module's fields
    std::vector<TkluczObcy> klucze;
    std::vector<QStringList> indeksy;  // column lists of secondary indexes

    const TdeklKolumny* Kolumna(const QString& nazwa) const; // case-blind; nullptr when none
    const TdeklKolumny* KolumnaWersji() const;                // nullptr when the rows carry no version
    std::vector<const TdeklKolumny*> Przechowywane() const;
};

// Table names.
inline constexpr const char* TBL_PERSONEL = "TBL_PERSONEL";
inline constexpr const char* TBL_DokTechn = "TBL_DokTechn";
inline constexpr const char* TBL_DokFormat = "TBL_DokFormat";
inline constexpr const char* TBL_BANKI = "TBL_BANKI";
inline constexpr const char* TBL_URZEDY = "TBL_URZEDY";
inline constexpr const char* TBL_TYPYSKLADN = "TBL_TYPYSKLADN";
inline constexpr const char* TBL_FIRMA = "TBL_FIRMA";
inline constexpr const char* TBL_WYPLATY = "TBL_WYPLATY";
inline constexpr const char* TBL_KADRY = "TBL_KADRY";
inline constexpr const char* TBL_CPosoby = "TBL_CPosoby";
inline constexpr const char* TBL_CPwzorce = "TBL_CPwzorce";
inline constexpr const char* TBL_CPrejestr = "TBL_CPrejestr";
inline constexpr const char* TBL_LISTY = "TBL_LISTY";
inline constexpr const char* TBL_ZESTAWY = "TBL_ZESTAWY";
inline constexpr const char* TBL_ZESPOZYCJE = "TBL_ZESPOZYCJE";
inline constexpr const char* TBL_FILTRY = "TBL_FILTRY";
inline constexpr const char* TBL_ETYKIETY = "TBL_ETYKIETY";
inline constexpr const char* TBL_KONTAKTY = "TBL_KONTAKTY";
inline constexpr const char* TBL_NOTATKI = "TBL_NOTATKI";
inline constexpr const char* TBL_PRZELEWY = "TBL_PRZELEWY";

// The declaration of a table by name (case-blind); raises EMojeBledy when unknown.
const TdeklTabeli& DeklaracjaTabeli(const QString& nazwa);
// The tables of each database, in creation order.
const std::vector<const TdeklTabeli*>& TabeleBazyTechn();
const std::vector<const TdeklTabeli*>& TabeleWzoruFirmy();

// Brings a file of an older schema version up to date, one step per
// version from its own; runs inside the connection's migration transaction.
void MigrujSchematBazy(Polaczenie& polaczenie, int wersjaPliku);
// Installs it as the connection's migration hook (at program start).
void InstalujMigracjeBazy();

// SQL type of a stored column ("INTEGER", "REAL", "VARCHAR(30)", "TEXT", "DATETIME", "BLOB").
QString TypSqlKolumny(const TdeklKolumny& k);
// "CREATE TABLE ..." of a declaration (stored columns only) and its indexes and triggers.
QStringList PoleceniaTworzeniaTabeli(const TdeklTabeli& t);
// The trigger that raises the row version of t after an update that left it
// as it was (another program version, a tool, raw SQL).
QString PolecenieWyzwalaczaWersji(const TdeklTabeli& t);
// The trigger that refuses a row of t put in place of a stored one with the
// same key (REPLACE, a delete and an insert) unless its version is higher,
// and any row without a version (NULL, which the column would store as 0):
// a reader of the old row would otherwise take it for the row it read.
QString PolecenieStrazyWstawienia(const TdeklTabeli& t);
// The trigger that refuses an update of t leaving the row without a version
// (NULL) or with a lower one than stored.
QString PolecenieStrazyZmiany(const TdeklTabeli& t);

// Creates every table on an open connection, in one transaction.
void UtworzTabele(Polaczenie& polaczenie, const std::vector<const TdeklTabeli*>& tabele);
// Builds a new database file (readable by its owner only) with the tables and
// what zasiew writes, all or nothing: it is built in a work file of its own
// and renamed when complete (ZbudujPlikPrzezRoboczy). An existing file is
// refused, and so is a file of that name another process is building now.
void UtworzPlikBazy(const QString& sciezka, const std::vector<const TdeklTabeli*>& tabele,
                    const std::function<void(Polaczenie&)>& zasiew);

// Declares the fields of a table's columns on the generator's dataset, in the
// declaration's order, through the creator each column names; calculated
// columns become calculated fields. Returns the fields in the same order.
std::vector<Pole*> DeklarujPola(TgeneratorPol& generator, const TdeklTabeli& tabela);
// The same with a generator bound to the dataset.
std::vector<Pole*> DeklarujPola(ZbiorDanych& zbior, const QString& tabela);

// A condition over a flag column that reads a missing value as "0", so no
// row drops out of both "yes" and "no" ("COALESCE(col, '0') = '1'").
QString WarunekFlagi(const QString& kolumna, bool tak);
