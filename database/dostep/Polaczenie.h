#pragma once
// Connection to one SQLite database file.
//
// The configuration (provider, file, user, specific options) is set first,
// then Polacz() opens the file. Every connection gets the collation "ZNAKIPL"
// (the fixed Polish order, case-blind) and the function "UPPERPL" before any
// statement runs. A missing file is an error unless the specific option
// "ForceCreateDatabase" is "True"; a file created here is readable by its
// owner only.
//
// Every file created here is stamped with the program's application_id and
// the schema version (user_version); an existing file is opened only when it
// carries that application_id and a version not newer than this program's.
// An empty (0-byte) file is refused, the engine would take it for a new one,
// unless "ForceCreateDatabase" is "True": then it is a file made for the new
// database (a work file of its own) and becomes one, stamped.
//
// Engine errors come back as EBladBazy with a Polish message (BladBazyPL).
// Transactions are BEGIN IMMEDIATE and never nest: starting one inside another
// raises. Datasets attached to the connection are closed when it disconnects.
#include "database/dostep/TekstSQL.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class ZbiorDanych;

// PRAGMA application_id of every database of the program ("ZRVT").
inline constexpr int IdAplikacjiBazy = 0x5A525654;
// PRAGMA user_version: the schema version the program writes and reads.
inline constexpr int WersjaSchematuBazy = 9;

class Polaczenie;
// The migration of a file of an older schema version (its version given),
// run at connect inside the transaction that then stamps WersjaSchematuBazy;
// a failure leaves the file as it was and the connection closed. The
// program installs the schema's stepwise migration (database/Schematy.h).
extern std::function<void(Polaczenie&, int wersjaPliku)> HakMigracjiBazy;

class Polaczenie {
public:
    Polaczenie();
    ~Polaczenie();
    Polaczenie(const Polaczenie&) = delete;
    Polaczenie& operator=(const Polaczenie&) = delete;

    // Configuration, read by Polacz().
    QString NazwaProvidera = QStringLiteral("SQLite");
    QString BazaDanych; // the database file
    QString Serwer;
    QString Uzytkownik;
    QString Haslo;
    bool AutoCommit = true;
    bool ZapytajOLogin = false;
    QMap<QString, QString> OpcjeSpecyficzne; // provider options by name ("ForceCreateDatabase" ...)
    QString Opcja(const QString& nazwa) const { return OpcjeSpecyficzne.value(nazwa); }

    void Polacz();
    void Rozlacz();
    bool Polaczone() const { return m_db != nullptr; }
    sqlite3* Uchwyt() const { return m_db; }

    // Runs one statement with its bound values; returns the number of rows changed.
    int Wykonaj(const TtekstSQL& sql);
    // The first column of the first row of a query (an invalid variant when none).
    QVariant Wartosc(const TtekstSQL& sql);
    qint64 OstatniKlucz() const;
    // Changes as the file's readers see them: what this connection wrote
    // (written or rolled back) and the commits of other connections to the
    // file. Two equal readings mean nothing changed between them.
    struct TwersjaDanych {
        qint64 zapisy = -1, inne = -1;
        bool operator==(const TwersjaDanych&) const = default;
    };
    TwersjaDanych WersjaDanych();

    void RozpocznijTransakcje(); // raises when a transaction is running
    void ZatwierdzTransakcje();
    void WycofajTransakcje(); // datasets that wrote in it are fetched again
    bool WTransakcji() const;

    // Raises EBladBazy for the engine's result code rc on this connection.
    [[noreturn]] void ZglosBlad(int rc, const QString& polecenie = QString()) const;

    // Datasets register themselves so that they are closed before the file is.
    void Przylacz(ZbiorDanych* zbior);
    void Odlacz(ZbiorDanych* zbior);
    // A dataset wrote inside the running transaction: a rollback fetches its
    // rows again, so that it never shows what the database no longer holds.
    void ZanotujZapis(ZbiorDanych* zbior);
    // What a migration step tells the user about the file it upgraded: shown
    // (through the message service) once the upgrade is committed, never
    // while the file is locked for it; an upgrade that fails says nothing.
    // Only the connection that upgrades the file says it, so it is said once.
    void KomunikatPoMigracji(const QString& tekst);

private:
    sqlite3* m_db = nullptr;
    int LiczbaPragmy(const char* pragma);
    void OznaczBaze();
    void SprawdzTozsamosc();
    std::vector<ZbiorDanych*> m_zbiory;
    std::vector<ZbiorDanych*> m_zapisaneWTransakcji;
    QStringList m_komunikatyMigracji;
};

// A new file the program builds whole (a database copy, a firm's database, a
// database made from the schema): built in a work file of its own beside it
// ("<plik>.XXXXXX.tworzenie", TplikRoboczyWlasny: created owner-only and
// exclusively, held while it is built) that pisz fills through its path (an
// engine connection on it too, closed again when pisz returns: its journal,
// "<work file>-journal", goes with the work file), then flushed to disk and
// only then renamed onto plik, so plik is whole or absent and never readable
// by others. An existing plik is refused with the message istnieje unless
// zastap asks to replace it (by the whole new file, in one step); a link as
// plik is always refused. A file of the same name that another process
// (another workstation of a shared folder too) is building now is never
// touched: this writer is refused with the message trwa, leaving nothing.
// Raises on failure. Before it the folder is cleared of what writers killed
// on the way left there (UsunPozostalosciKopii).
void ZbudujPlikPrzezRoboczy(const QString& plik, bool zastap, const QString& istnieje, const QString& trwa,
                            const std::function<void(const QString& robocza)>& pisz);
// A backup copy of the connection's database (VACUUM INTO), built as above.
// The one way the program copies a database: the statement run directly
// would leave a file with the umask's mode.
void ZapiszKopieBazy(Polaczenie& polaczenie, const QString& plik, bool zastap = false);
// Called (tests) over and over while a database is copied (the engine's copy,
// a firm's template copied byte by byte), with the work file's path; empty in
// the running program.
inline std::function<void(const QString& robocza)> HakWTrakcieKopiiBazy;
// Removes the work files of writers killed half-way ("<file>.tworzenie", of
// earlier versions, and "<file>.XXXXXX.tworzenie", each with its "-journal"):
// only such names, owner-only files of this user held by no running writer
// and old (the rule of UsunPozostalosciWg), the work file empty or holding a
// database, the journal whatever it holds once its work file is gone.
void UsunPozostalosciKopii(const QString& folder);

// Registers ZNAKIPL and UPPERPL on an open handle (done by Polacz as well).
void ZarejestrujFunkcjePL(sqlite3* db);

// The Polish message of an engine error code (extended codes understood).
QString BladBazyPL(int kodRozszerzony);

// Prepared statement owned by its holder; binds TtekstSQL values.
class Wyrazenie {
public:
    Wyrazenie() = default;
    Wyrazenie(Polaczenie* pol, const TtekstSQL& sql) { Przygotuj(pol, sql); }
    ~Wyrazenie();
    Wyrazenie(Wyrazenie&& b) noexcept : m_pol(b.m_pol), m_st(b.m_st), m_sql(b.m_sql) { b.m_st = nullptr; }
    Wyrazenie& operator=(Wyrazenie&& b) noexcept;
    Wyrazenie(const Wyrazenie&) = delete;
    Wyrazenie& operator=(const Wyrazenie&) = delete;

    // Prepares exactly one statement (trailing text other than blanks and ";" is refused).
    void Przygotuj(Polaczenie* pol, const TtekstSQL& sql);
    // For the layer's own statements, whose values are bound one by one.
    void PrzygotujWewnetrzne(Polaczenie* pol, const QString& sql);
    void Zwolnij();
    bool Gotowe() const { return m_st != nullptr; }
    sqlite3_stmt* Uchwyt() const { return m_st; }
    const QString& Sql() const { return m_sql; }

    void Wiaz(int nr, const QVariant& v); // nr from 1
    void WiazWszystkie(const QList<QVariant>& v);
    // Steps once: true for a row, false when done; engine errors raise.
    bool Krok();
    void Resetuj();

private:
    Polaczenie* m_pol = nullptr;
    sqlite3_stmt* m_st = nullptr;
    QString m_sql;
    void PrzygotujTekst(Polaczenie* pol, const QString& sql);
};

// Binds a value by its variant type: invalid = NULL, integers, doubles, bool as
// the flag text "1"/"0", QString as text, QByteArray as blob, QDate as
// "YYYY-MM-DD", QDateTime as "YYYY-MM-DD HH:MM:SS" (date only at midnight).
void WiazWartosc(sqlite3_stmt* st, int nr, const QVariant& v);
