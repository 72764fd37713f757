#include "database/OpisPolaczenia.h"

#include "database/TekstySQL.h"
#include "framework/core/Bledy.h"

#include <QFileInfo>

namespace {

struct OpisTypu {
    const char* provider;
    const char* rozszerzenie;
};

// Indexed directly by TtypBazy, so the rows must stay in the enum's order. Two rows share the "SQL
// Server" provider and differ only by extension.
const OpisTypu kTypy[] = {
    {"DBF", ".dbf"},       {"SQL Server", ".mdf"}, {"SQL Server", ".sdf"},
    {"Access", ".mdb"},    {"SQLite", ".sqlite"},  {"InterBase", ".fdb"},
};

QString TF(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

QString ProviderTypu(TtypBazy typ) { return QString::fromUtf8(kTypy[typ].provider); }

QString RozszerzenieTypu(TtypBazy typ) { return QString::fromUtf8(kTypy[typ].rozszerzenie); }

TtypBazy TypZProvidera(const QString& provider)
{
    // Scans in enum order and returns the first match, so "SQL Server" always yields BazyMSSQLS,
    // never BazyMSSSCE. "InterBase" yields BazyFireBd.
    for (int i = BazyDBFsql; i <= BazyFireBd; ++i)
        if (provider.compare(QString::fromUtf8(kTypy[i].provider), Qt::CaseInsensitive) == 0)
            return static_cast<TtypBazy>(i);
    throw EMojeBledy(QStringLiteral("Nieznany provider obiektu \"TUniConnection\""));
}

TtypBazy TypBazyPolaczenia(const QString& provider, const QString& plikBazy)
{
    TtypBazy t = TypZProvidera(provider);
    // For example, ("sql server", "C:\\x.SDF") gives BazyMSSQLS from the scan, then BazyMSSSCE
    // because the extension check ignores case.
    if (t == BazyMSSQLS && plikBazy.endsWith(QLatin1String(".sdf"), Qt::CaseInsensitive))
        t = BazyMSSSCE;
    return t;
}

void TopisPolaczenia::Korekta()
{
    Serwer = Serwer.trimmed();
    LibDLL = LibDLL.trimmed();
    PlikBD = PlikBD.trimmed();
    Uzytkow = Uzytkow.trimmed();
    Rola = Rola.trimmed();
    // The kind is checked after trimming, so a refused description still leaves its names trimmed.
    if (Rodzaj != BazyAccess && Rodzaj != BazySQLite && Rodzaj != BazyFireBd)
        throw EMojeBledy(QStringLiteral("Błąd opisu połączenia - nieobsługiwany typ bazy"));
    if (PlikBD.isEmpty())
        throw EMojeBledy(QStringLiteral("Błąd opisu połączenia - brak ścieżki bazy danych"));
}

void TparamPolaczenia::KonfigurujConn(const TopisPolaczenia& opis, Polaczenie* UC)
{
    // DBF is refused before the connection object is checked, so a DBF description with no object
    // reports DBF.
    if (opis.Rodzaj == BazyDBFsql)
        throw EMojeBledy(QStringLiteral("Bazy DBF nie są obsługiwane przez \"BIB_SQLspc\""));
    if (!UC)
        throw EMojeBledy(QStringLiteral("Błąd połączenia - nie wykreowano \"TUniConnection\""));
    // The corrected copy is stored in OpisConn and UniConn before the kind and key checks, so
    // those members already hold it when an Access or Firebird description is refused.
    TopisPolaczenia kopia = opis;
    kopia.Korekta();
    OpisConn = kopia;
    UniConn = UC;
    Komunikat.clear();
    // Access and Firebird pass the description check but cannot be opened here.
    if (kopia.Rodzaj != BazySQLite)
        throw EMojeBledy(QStringLiteral("Błąd Konfigurowania połączenia - Typ bazy danych"));
    // An encryption key would be ignored by the engine: refuse rather than store in the clear.
    if (!kopia.Szyfr.isEmpty())
        throw EMojeBledy(QStringLiteral("Błąd opisu połączenia - szyfrowanie bazy nie jest obsługiwane"));
    InstalujTlumaczBledowBazy(); // every database passes here before its first error

    // Disconnects first so the new provider and file take effect on the next connect.
    UC->Rozlacz();
    UC->NazwaProvidera = ProviderTypu(kopia.Rodzaj);
    UC->BazaDanych = kopia.PlikBD;
    UC->Serwer = kopia.Serwer;
    UC->Uzytkownik = kopia.Uzytkow;
    UC->Haslo = kopia.Haslo;
    UC->AutoCommit = true;
    UC->ZapytajOLogin = false;
    UC->OpcjeSpecyficzne.clear();
    // Replaces every earlier option. EncryptionKey is always empty at this point, since a
    // non-empty Szyfr was refused above, and ForceCreateDatabase is "True" or "False" from KREUJ.
    UC->OpcjeSpecyficzne = {
        {QStringLiteral("ASCIIDataBase"), QStringLiteral("False")},
        {QStringLiteral("ClientLibrary"), QString()},
        {QStringLiteral("ConnectMode"), QStringLiteral("cmDefault")},
        {QStringLiteral("DateFormat"), QStringLiteral("dd.mm.YYYY")},
        {QStringLiteral("DefaultCollations"), QStringLiteral("True")},
        {QStringLiteral("Direct"), QStringLiteral("True")},
        {QStringLiteral("EncryptionAlgorithm"), QStringLiteral("leDefault")},
        {QStringLiteral("EncryptionKey"), kopia.Szyfr},
        {QStringLiteral("ForceCreateDatabase"), TF(kopia.KREUJ)},
        {QStringLiteral("ForeignKeys"), QStringLiteral("True")},
        {QStringLiteral("NativeDate"), QStringLiteral("True")},
        {QStringLiteral("ReadUncommitted"), QStringLiteral("False")},
        {QStringLiteral("TimeFormat"), QStringLiteral("HH:MM:SS")},
        {QStringLiteral("UseUnicode"), QStringLiteral("True")},
    };
    // A file made with KREUJ is created at the first connect; the caller builds its tables.
    if (!kopia.KREUJ)
        PrzygotujSQLite(UC);
}

QString TekstPragmy(const QString& nazwa, bool wartosc)
{
    return QStringLiteral("PRAGMA ") + nazwa + (wartosc ? QStringLiteral(" = TRUE") : QStringLiteral(" = FALSE"));
}

void PrzygotujSQLite(Polaczenie* polaczenie)
{
    polaczenie->Polacz();
    polaczenie->Wykonaj(TekstPragmy(QStringLiteral("case_sensitive_like"), false));
    polaczenie->Wykonaj(TekstPragmy(QStringLiteral("ignore_check_constraints"), false));
    polaczenie->Wykonaj(TekstPragmy(QStringLiteral("foreign_keys"), true));
    // ZNAKIPL and UPPERPL: registered by Polacz before any statement.
}

QString TekstVacuum() { return QStringLiteral("VACUUM"); }
