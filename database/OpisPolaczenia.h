#pragma once
// Database kinds, the description of one connection and the set-up of a
// connection from it. Only SQLite databases are opened: the other kinds are
// refused with the program's message.
#include "database/dostep/Polaczenie.h"

#include <QString>

enum TtypBazy { BazyDBFsql, BazyMSSQLS, BazyMSSSCE, BazyAccess, BazySQLite, BazyFireBd };

QString ProviderTypu(TtypBazy typ);
QString RozszerzenieTypu(TtypBazy typ);
// Case-blind; an unknown name raises EMojeBledy.
TtypBazy TypZProvidera(const QString& provider);
// As TypZProvidera; "SQL Server" with a ".sdf" file is the compact kind.
TtypBazy TypBazyPolaczenia(const QString& provider, const QString& plikBazy);

struct TopisPolaczenia {
    bool KREUJ = false; // create the file when missing; no SQLite preparation then
    TtypBazy Rodzaj = BazyDBFsql;
    int Wersja = 0;
    bool NetBEUI = false;
    QString Serwer;
    QString LibDLL;
    QString PlikBD;
    bool AutoWin = false;
    QString Uzytkow;
    QString Rola;
    QString Haslo;
    QString Szyfr;   // always empty: no database is encrypted
    QString InnePar;

    void Czysc() { *this = TopisPolaczenia(); }
    // Trims the names and refuses a kind other than Access, SQLite, Firebird
    // and a blank database path.
    void Korekta();
};

struct TparamPolaczenia {
    TopisPolaczenia OpisConn;
    Polaczenie* UniConn = nullptr; // not owned
    QString Komunikat;

    // Configures the connection from the description: disconnects it, sets
    // provider, file, user and the provider's options, and for SQLite without
    // KREUJ connects and prepares it (PrzygotujSQLite). Only SQLite is
    // supported; Access and Firebird are refused after the description check.
    void KonfigurujConn(const TopisPolaczenia& opis, Polaczenie* UC);
};

// Connects (which registers ZNAKIPL and UPPERPL) and runs the three pragmas.
void PrzygotujSQLite(Polaczenie* polaczenie);

// "PRAGMA name = TRUE" or " = FALSE".
QString TekstPragmy(const QString& nazwa, bool wartosc);

QString TekstVacuum();
// Backup copies ("VACUUM INTO") are made only by ZapiszKopieBazy, which makes them owner-only.
