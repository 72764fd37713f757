/*
 * Wraps an SQLite file as the program's database. Polaczenie opens the file, checks or stamps its
 * identity and schema version, runs upgrades in one transaction, and tracks the datasets attached
 * to it and which of them wrote inside the open transaction. Wyrazenie holds one prepared
 * statement: it connects when needed, binds QVariants through WiazWartosc, steps the statement,
 * and sends engine errors to ZglosBlad, which always throws an EBladBazy with a Polish text. A
 * backup is written by VACUUM INTO a private work file that is renamed only once it is complete.
 */
#include "database/dostep/Polaczenie.h"

#include "database/dostep/SkladniaZapytania.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/PorzadekPL.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <utility>
#include <sqlite3.h>

namespace {

// Collation callback: n1 and n2 are byte counts, so 10 bytes give 5 QChars. The strings only
// borrow the engine's buffers, which is enough for the length of one comparison.
int ZnakiPL(void*, int n1, const void* p1, int n2, const void* p2)
{
    // Registered as UTF-16: the engine hands over native 16-bit text.
    const QString a = QString::fromRawData(static_cast<const QChar*>(p1), n1 / 2);
    const QString b = QString::fromRawData(static_cast<const QChar*>(p2), n2 / 2);
    return PorownajPL(a, b, true);
}

// Upper-cases with UpperPL; an SQL NULL stays NULL instead of becoming an empty string.
void UpperPLsql(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const void* p = sqlite3_value_text16(argv[0]);
    const int n = sqlite3_value_bytes16(argv[0]);
    const QString w = UpperPL(QString(static_cast<const QChar*>(p), n / 2));
    // SQLITE_TRANSIENT makes the engine copy the text, because w is destroyed when the function
    // returns.
    sqlite3_result_text16(ctx, w.utf16(), static_cast<int>(w.size() * 2), SQLITE_TRANSIENT);
}

// Dates are stored as text of fixed width, so comparing the strings orders them the same way as
// the dates.
QString Iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A table or column a statement names is missing from the file (an older or
// damaged database): the clerk reads which one, not only the log.
QString BrakWBazie(const QString& opis, const QString& polecenie)
{
    // Example: "no such column: t.kwota" gives the name "kwota". The table comes from
    // TabelaKolumny, which is given the statement text, and the message names the table only when
    // it found one.
    static const QLatin1String brakKolumny("no such column: "), brakTabeli("no such table: ");
    static const QRegularExpression bezKolumny(QStringLiteral("^table (\\S+) has no column named (\\S+)$"));
    if (opis.startsWith(brakKolumny)) {
        const QString kolumna = opis.mid(brakKolumny.size()).trimmed();
        const QString tabela = TabelaKolumny(polecenie, kolumna);
        const QString nazwa = kolumna.section(QLatin1Char('.'), -1);
        return tabela.isEmpty() ? QStringLiteral("\r\nBrak kolumny \"%1\".").arg(nazwa)
                                : QStringLiteral("\r\nW tabeli \"%1\" brak kolumny \"%2\".").arg(tabela, nazwa);
    }
    if (const QRegularExpressionMatch m = bezKolumny.match(opis); m.hasMatch())
        return QStringLiteral("\r\nW tabeli \"%1\" brak kolumny \"%2\".").arg(m.captured(1), m.captured(2));
    if (opis.startsWith(brakTabeli))
        return QStringLiteral("\r\nBrak tabeli \"%1\".").arg(opis.mid(brakTabeli.size()).trimmed().section(QLatin1Char('.'), -1));
    return QString();
}

} // namespace

// When set, it is called inside the upgrade transaction with the version read from the file,
// before user_version is raised.
std::function<void(Polaczenie&, int)> HakMigracjiBazy;

// Must run on every connection, because the engine keeps collations and functions per connection.
// UTF16_ALIGNED has the engine hand ZnakiPL aligned UTF-16 that can be read as QChar.
// DETERMINISTIC allows UPPERPL in indexes and constraints.
void ZarejestrujFunkcjePL(sqlite3* db)
{
    sqlite3_create_collation_v2(db, "ZNAKIPL", SQLITE_UTF16_ALIGNED, nullptr, ZnakiPL, nullptr);
    sqlite3_create_function_v2(db, "UPPERPL", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, UpperPLsql,
                               nullptr, nullptr, nullptr);
}

// Exact extended codes are checked first, then the primary code in the low byte. For example,
// SQLITE_IOERR_READ has no case of its own and is reported as the IOERR text.
QString BladBazyPL(int kod)
{
    switch (kod) {
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return QStringLiteral("Naruszenie powiązań danych - rekord jest używany w innej tabeli "
                              "albo wskazuje rekord, którego nie ma.");
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return QStringLiteral("Taki zapis już istnieje - wartość musi być niepowtarzalna.");
    case SQLITE_CONSTRAINT_NOTNULL:
        return QStringLiteral("Nie wypełniono wymaganego pola.");
    case SQLITE_CONSTRAINT_CHECK:
        return QStringLiteral("Wartość nie spełnia warunku poprawności tabeli.");
    default:
        break;
    }
    switch (kod & 0xff) {
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Zapis narusza więzy integralności bazy danych.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Baza danych jest zajęta przez innego użytkownika - spróbuj ponownie.");
    case SQLITE_READONLY:
        return QStringLiteral("Baza danych jest tylko do odczytu.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Nie można otworzyć pliku bazy danych.");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return QStringLiteral("Plik nie jest bazą danych albo jest uszkodzony.");
    case SQLITE_FULL:
        return QStringLiteral("Brak miejsca na dysku.");
    case SQLITE_IOERR:
        return QStringLiteral("Błąd odczytu lub zapisu pliku bazy danych.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Brak uprawnień do bazy danych.");
    case SQLITE_ERROR:
        return QStringLiteral("Błąd polecenia SQL.");
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
        return QStringLiteral("Niewłaściwa wartość w poleceniu SQL.");
    default:
        return QStringLiteral("Błąd bazy danych.");
    }
}

Polaczenie::Polaczenie() = default;

// Datasets are told through a copy of the list, since they may detach while it is being walked.
Polaczenie::~Polaczenie()
{
    Rozlacz();
    const std::vector<ZbiorDanych*> zbiory = m_zbiory;
    for (ZbiorDanych* z : zbiory)
        z->PrzyZniszczeniuBazy();
}

// Does nothing when already open, which lets Wykonaj, Wartosc and the statements call it freely.
// The checks run in order: provider, name, links, existence or emptiness. The file is opened only
// after they all pass.
void Polaczenie::Polacz()
{
    if (m_db)
        return;
    if (NazwaProvidera.compare(QStringLiteral("SQLite"), Qt::CaseInsensitive) != 0)
        throw EMojeBledy(QStringLiteral("Nieobsługiwany rodzaj bazy danych: \"%1\"").arg(NazwaProvidera));
    const QString plik = BazaDanych.trimmed();
    if (plik.isEmpty())
        throw EBladBazy(QStringLiteral("Nie podano pliku bazy danych."));
    // Only the text "True", in any letter case, allows creating a file.
    const bool tworz = Opcja(QStringLiteral("ForceCreateDatabase")).compare(QStringLiteral("True"),
                                                                               Qt::CaseInsensitive) == 0;
    // Never through a link: the database, its journal and what it holds stay
    // in the folder they are named in.
    for (const char* przyrostek : {"", "-journal", "-wal", "-shm"})
        if (JestDowiazaniem(plik + QLatin1String(przyrostek)))
            throw EBladBazy(QStringLiteral("Plik bazy danych jest dowiązaniem symbolicznym - nie zostanie otwarty:\r\n%1")
                                .arg(plik + QLatin1String(przyrostek)));
    const QByteArray sciezka = QFile::encodeName(plik);
    const bool utworzony = !IstniejeWpis(plik);
    if (utworzony) {
        if (!tworz)
            throw EBladBazy(QStringLiteral("Nie znaleziono pliku bazy danych:\r\n%1").arg(plik));
        // Created here so that only the owner may read it; the engine keeps the
        // permissions of the database file for its journal.
        try {
            UtworzPustyPlikPrywatny(plik);
        } catch (const EMojeBledy& e) {
            throw EBladBazy(e.Komunikat());
        }
    } else if (QFileInfo(plik).size() == 0 && !tworz) {
        // The engine would take it for an empty database and make it one.
        throw EBladBazy(QStringLiteral("Plik bazy danych jest pusty - to nie jest baza programu Zorvant:\r\n%1").arg(plik));
    }
    // A file made for a new database (a work file) is empty: it becomes one.
    const bool nowy = utworzony || QFileInfo(plik).size() == 0;
    sqlite3* db = nullptr;
    // NOFOLLOW refuses a link that might appear after the check above. NOMUTEX leaves serialising
    // calls on the connection to its one user.
    const int rc = sqlite3_open_v2(sciezka.constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        qWarning("sqlite3_open_v2 %s: %s", sciezka.constData(), db ? sqlite3_errmsg(db) : "");
        // The engine may return a handle even when the open fails; close_v2 frees it and accepts
        // nullptr.
        sqlite3_close_v2(db);
        // A file made by this call is removed, so a failed attempt does not leave an empty file
        // that a retry would accept.
        if (utworzony)
            QFile::remove(plik);
        throw EBladBazy(BladBazyPL(rc) + QStringLiteral("\r\n") + plik);
    }
    // Extended codes let BladBazyPL and ZglosBlad tell constraint kinds apart. The busy timeout
    // waits up to 5000 ms for another connection's lock before failing with SQLITE_BUSY.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    // A payroll list's rows fit in the page cache, so a transaction over all of
    // them is not spilled to the file page by page before its commit.
    sqlite3_exec(db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    ZarejestrujFunkcjePL(db);
    // m_db is set before stamping or checking, because those run statements whose Polacz must
    // return at once instead of opening the file again.
    m_db = db;
    try {
        if (nowy)
            OznaczBaze();
        else
            SprawdzTozsamosc();
    } catch (...) {
        // Any failure closes the connection again, so a half-checked file is never left open.
        Rozlacz();
        if (utworzony)
            QFile::remove(plik);
        throw;
    }
}

int Polaczenie::LiczbaPragmy(const char* pragma)
{
    Wyrazenie w;
    w.PrzygotujWewnetrzne(this, QStringLiteral("PRAGMA ") + QLatin1String(pragma));
    return w.Krok() ? sqlite3_column_int(w.Uchwyt(), 0) : 0;
}

void Polaczenie::OznaczBaze()
{
    // Constants of our own: the pragmas take no bound values.
    Wykonaj(QStringLiteral("PRAGMA application_id = %1").arg(IdAplikacjiBazy));
    Wykonaj(QStringLiteral("PRAGMA user_version = %1").arg(WersjaSchematuBazy));
}

// A newer schema is refused, an equal one is accepted, and an older one is upgraded.
void Polaczenie::SprawdzTozsamosc()
{
    const QString plik = BazaDanych.trimmed();
    int id = 0;
    try {
        id = LiczbaPragmy("application_id"); // the engine reads the header only now
    } catch (const EBladBazy& e) {
        // The engine's message gets the file path added, since the user may have picked the wrong
        // file.
        throw EBladBazy(e.Komunikat() + QStringLiteral("\r\n") + plik);
    }
    if (id != IdAplikacjiBazy)
        throw EBladBazy(QStringLiteral("Plik nie jest bazą danych programu Zorvant:\r\n%1").arg(plik));
    const int wersja = LiczbaPragmy("user_version");
    if (wersja > WersjaSchematuBazy)
        throw EBladBazy(QStringLiteral("Baza danych pochodzi z nowszej wersji programu (wersja bazy %1, ten program "
                                       "obsługuje najwyżej wersję %2) - otwórz ją nowszą wersją programu:\r\n%3")
                            .arg(wersja)
                            .arg(WersjaSchematuBazy)
                            .arg(plik));
    if (wersja == WersjaSchematuBazy)
        return;
    // An older file: brought up to date in one transaction. Another workstation
    // may have done it meanwhile, so the version is read again inside.
    // A failure leaves the transaction to the disconnect, which rolls it back.
    RozpocznijTransakcje();
    m_komunikatyMigracji.clear();
    const int wTransakcji = LiczbaPragmy("user_version");
    if (wTransakcji < WersjaSchematuBazy) {
        if (HakMigracjiBazy)
            HakMigracjiBazy(*this, wTransakcji);
        Wykonaj(QStringLiteral("PRAGMA user_version = %1").arg(WersjaSchematuBazy));
    }
    ZatwierdzTransakcje();
    // Messages gathered through KomunikatPoMigracji are shown only after the commit succeeds.
    // std::exchange empties the list first, so a message is never shown twice.
    for (const QString& tekst : std::exchange(m_komunikatyMigracji, {}))
        Komunikat(tekst);
}

void Polaczenie::KomunikatPoMigracji(const QString& tekst) { m_komunikatyMigracji << tekst; }

// Order matters: datasets finalize their statements, then an open transaction is rolled back, then
// the handle is closed.
void Polaczenie::Rozlacz()
{
    if (!m_db)
        return;
    // Datasets drop their statements first; they may detach while we walk.
    const std::vector<ZbiorDanych*> zbiory = m_zbiory;
    for (ZbiorDanych* z : zbiory)
        z->PrzyRozlaczeniu();
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_zapisaneWTransakcji.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// The extended code is used only when it has the same primary code as rc, so an extended code left
// over from an earlier error cannot replace the current one.
void Polaczenie::ZglosBlad(int rc, const QString& polecenie) const
{
    int kod = rc;
    QString opis;
    if (m_db) {
        const int ext = sqlite3_extended_errcode(m_db);
        if (ext != rc && (ext & 0xff) == (rc & 0xff))
            kod = ext;
        opis = QString::fromUtf8(sqlite3_errmsg(m_db));
    }
    // The engine's English text and the statement are for the log; the user
    // reads the Polish message, with the texts of our own schema where the
    // engine names them.
    qWarning("SQLite %d: %s | %s", kod, qUtf8Printable(opis), qUtf8Printable(polecenie.trimmed()));
    QString tekst = BladBazyPL(kod);
    // "failed: " is 8 characters. In "UNIQUE constraint failed: t.c" the text after it, "t.c", is
    // appended.
    const qsizetype dwukropek = opis.indexOf(QLatin1String("failed: "));
    switch (kod) {
    case SQLITE_CONSTRAINT_TRIGGER: // RAISE(ABORT, '...') of our triggers
        if (!opis.isEmpty())
            tekst += QStringLiteral("\r\n") + opis;
        break;
    case SQLITE_CONSTRAINT_CHECK: // the constraint's name says what is wrong
    case SQLITE_CONSTRAINT_NOTNULL:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        if (dwukropek >= 0)
            tekst += QStringLiteral("\r\n") + opis.mid(dwukropek + 8);
        break;
    case SQLITE_ERROR:
        tekst += BrakWBazie(opis, polecenie);
        break;
    default:
        break;
    }
    // Always throws, which is why callers such as Krok need nothing after calling it.
    throw EBladBazy(tekst);
}

// Steps until SQLITE_DONE and throws away any rows. The count is the engine's number of rows
// changed by the last completed INSERT, UPDATE or DELETE on this connection.
int Polaczenie::Wykonaj(const TtekstSQL& sql)
{
    Polacz();
    Wyrazenie w(this, sql);
    w.WiazWszystkie(sql.Wartosci());
    while (w.Krok()) {
    }
    return sqlite3_changes(m_db);
}

// Reads only the first column of the first row. Both "no row" and an SQL NULL give an invalid
// QVariant.
QVariant Polaczenie::Wartosc(const TtekstSQL& sql)
{
    Polacz();
    Wyrazenie w(this, sql);
    w.WiazWszystkie(sql.Wartosci());
    if (!w.Krok())
        return QVariant();
    sqlite3_stmt* st = w.Uchwyt();
    switch (sqlite3_column_type(st, 0)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, 0)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, 0));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                          sqlite3_column_bytes(st, 0)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0)));
    default:
        return QVariant();
    }
}

qint64 Polaczenie::OstatniKlucz() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }

// Pairs the changes made by this connection with data_version, which moves when other connections
// commit. A change in either value means the data may have changed; when closed, the result is a
// default value.
Polaczenie::TwersjaDanych Polaczenie::WersjaDanych()
{
    if (!m_db)
        return {};
    return {static_cast<qint64>(sqlite3_total_changes64(m_db)), LiczbaPragmy("data_version")};
}

bool Polaczenie::WTransakcji() const { return m_db && !sqlite3_get_autocommit(m_db); }

// Only one level is allowed, because the engine has no nested BEGIN.
void Polaczenie::RozpocznijTransakcje()
{
    Polacz();
    if (WTransakcji())
        throw EMojeBledy(QStringLiteral("Transakcja jest już rozpoczęta - transakcje nie mogą być zagnieżdżone."));
    Wykonaj(QStringLiteral("BEGIN IMMEDIATE"));
}

void Polaczenie::ZatwierdzTransakcje()
{
    if (!WTransakcji())
        throw EMojeBledy(QStringLiteral("Brak rozpoczętej transakcji do zatwierdzenia."));
    Wykonaj(QStringLiteral("COMMIT"));
    // After a commit the writes are final, so no dataset needs reloading.
    m_zapisaneWTransakcji.clear();
}

void Polaczenie::WycofajTransakcje()
{
    if (!WTransakcji())
        throw EMojeBledy(QStringLiteral("Brak rozpoczętej transakcji do wycofania."));
    Wykonaj(QStringLiteral("ROLLBACK"));
    // The list is taken before reloading, because Odswiez may write and call ZanotujZapis again.
    // clear() makes the moved-from vector certainly empty.
    const std::vector<ZbiorDanych*> zbiory = std::move(m_zapisaneWTransakcji);
    m_zapisaneWTransakcji.clear();
    std::exception_ptr blad;
    // Each dataset that wrote and is still attached drops its edits and reloads the state that was
    // rolled back to. The first exception is rethrown only after all of them have been tried.
    for (ZbiorDanych* z : zbiory) {
        if (std::find(m_zbiory.begin(), m_zbiory.end(), z) == m_zbiory.end())
            continue;
        try {
            z->Anuluj();
            z->Odswiez();
        } catch (...) {
            if (!blad)
                blad = std::current_exception();
        }
    }
    if (blad)
        std::rethrow_exception(blad);
}

// Outside a transaction a write is final at once, so nothing is recorded; a dataset is recorded
// only once.
void Polaczenie::ZanotujZapis(ZbiorDanych* zbior)
{
    if (WTransakcji()
        && std::find(m_zapisaneWTransakcji.begin(), m_zapisaneWTransakcji.end(), zbior) == m_zapisaneWTransakcji.end())
        m_zapisaneWTransakcji.push_back(zbior);
}

void Polaczenie::Przylacz(ZbiorDanych* zbior)
{
    if (std::find(m_zbiory.begin(), m_zbiory.end(), zbior) == m_zbiory.end())
        m_zbiory.push_back(zbior);
}

// Removes the dataset from both lists, so neither a rollback nor a disconnect reaches a dataset
// that has been destroyed.
void Polaczenie::Odlacz(ZbiorDanych* zbior)
{
    m_zapisaneWTransakcji.erase(std::remove(m_zapisaneWTransakcji.begin(), m_zapisaneWTransakcji.end(), zbior),
                                m_zapisaneWTransakcji.end());
    m_zbiory.erase(std::remove(m_zbiory.begin(), m_zbiory.end(), zbior), m_zbiory.end());
}

void UsunPozostalosciKopii(const QString& folder)
{
    // The 16-byte header string that starts every SQLite database file.
    static const QByteArray bazaSqlite("SQLite format 3\0", 16);
    static const QByteArray robocza(".tworzenie"), dziennik(".tworzenie-journal");
    // What a writer leaves: its empty work file, a database begun (or its
    // first page not yet written).
    UsunPozostalosciWg(
        folder, [](const QByteArray& n) { return n.endsWith(robocza) && n.size() > robocza.size(); },
        [](const QByteArray& p) { return p.isEmpty() || p.startsWith(bazaSqlite) || p.count('\0') == p.size(); });
    // Then the engine's journal of a work file gone, now or in an earlier run,
    // whatever its first bytes: a writer killed before the engine wrote the
    // journal's header leaves zeros or a page there, and without its database
    // a journal has nothing to roll back. A journal beside a work file kept
    // (another instance's writer under way) stays with it.
    UsunPozostalosciWg(
        folder,
        [&folder](const QByteArray& n) {
            if (!n.endsWith(dziennik) || n.size() <= dziennik.size())
                return false;
            // Removing 8 characters turns "a.db.tworzenie-journal" into "a.db.tworzenie", the work
            // file that the journal belongs to.
            const QByteArray praca = n.chopped(dziennik.size() - robocza.size());
            return !IstniejeWpis(folder + QLatin1Char('/') + QFile::decodeName(praca));
        },
        [](const QByteArray&) { return true; });
}

namespace {
// Called by the engine during VACUUM INTO with the work file's path. A nonzero return interrupts
// the statement.
int PostepKopii(void* robocza)
{
    try {
        if (HakWTrakcieKopiiBazy)
            HakWTrakcieKopiiBazy(*static_cast<const QString*>(robocza));
        return 0;
    } catch (...) {
        return 1; // nothing crosses the engine: the copy stops
    }
}
} // namespace

// Checks the target, then clears leftovers. It holds a work file and refuses if another writer
// works on the same name. The caller's pisz fills the work file, which is then given the final
// name; on any failure the work file and its journal are removed.
void ZbudujPlikPrzezRoboczy(const QString& plik, bool zastap, const QString& istnieje, const QString& trwa,
                            const std::function<void(const QString& robocza)>& pisz)
{
    OdrzucDowiazanie(plik);
    if (!zastap && IstniejeWpis(plik))
        throw EMojeBledy(istnieje);
    UsunPozostalosciKopii(QFileInfo(plik).absolutePath());
    // Each writer has its own work file, held first and only then compared
    // with the others': of two writers of one name started together at least
    // one sees the other.
    TplikRoboczyWlasny robocza(plik, QStringLiteral(".tworzenie"));
    if (robocza.InnyZapisTegoPliku())
        throw EMojeBledy(trwa);
    const QString dziennik = robocza.Sciezka() + QStringLiteral("-journal");
    try {
        pisz(robocza.Sciezka());
        try {
            // When zastap is false, the rename is expected not to replace an existing file.
            robocza.NadajNazwe(zastap);
        } catch (const EMojeBledy&) {
            // A file of that name made meanwhile (where this writer could not
            // see its lock): it stays.
            if (!zastap && IstniejeWpis(plik))
                throw EMojeBledy(istnieje);
            throw;
        }
    } catch (...) {
        robocza.Porzuc();
        QFile::remove(dziennik);
        throw;
    }
}

// A step of the copy fails in the same way as any other statement, and the work file is then
// dropped by ZbudujPlikPrzezRoboczy.
void ZapiszKopieBazy(Polaczenie& polaczenie, const QString& plik, bool zastap)
{
    // The engine copies no database while its own connection holds a change
    // open; the clerk can end it, the engine's text would not say how.
    if (polaczenie.WTransakcji())
        throw EMojeBledy(QStringLiteral("Nie można teraz wykonać kopii bazy danych: w programie trwa niezakończona "
                                        "zmiana danych.\r\nZakończ (zapisz) albo anuluj edycję, a potem ponów kopię."));
    ZbudujPlikPrzezRoboczy(
        plik, zastap, QStringLiteral("Kopia bazy \"%1\" już istnieje - nie zostanie zastąpiona.").arg(plik),
        QStringLiteral("Kopia bazy \"%1\" jest właśnie tworzona przez program uruchomiony na tym lub innym "
                       "stanowisku - druga kopia o tej nazwie nie zostanie wykonana.\r\n"
                       "Poczekaj, aż tamta kopia się zakończy.")
            .arg(plik),
        [&polaczenie](const QString& robocza) {
            polaczenie.Polacz();
            if (HakWTrakcieKopiiBazy)
                sqlite3_progress_handler(polaczenie.Uchwyt(), 1, PostepKopii, const_cast<QString*>(&robocza));
            // Removes the handler on both success and throw; it checks the handle because the
            // connection may have been closed meanwhile.
            const auto bezPostepu = qScopeGuard([&polaczenie] {
                if (polaczenie.Uchwyt())
                    sqlite3_progress_handler(polaczenie.Uchwyt(), 0, nullptr, nullptr);
            });
            // The engine takes the empty work file as the copy's target and keeps its mode.
            polaczenie.Wykonaj(TtekstSQL("VACUUM INTO ") + TtekstSQL::Wartosc(robocza));
        });
}

// ---------------------------------------------------------------------------

void WiazWartosc(sqlite3_stmt* st, int nr, const QVariant& v)
{
    // Parameters are numbered from 1. An invalid or null variant binds SQL NULL.
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, nr);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        // A bool is bound as the text "1" or "0", not as an integer.
        sqlite3_bind_text(st, nr, v.toBool() ? "1" : "0", 1, SQLITE_STATIC);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        sqlite3_bind_int64(st, nr, v.toLongLong());
        return;
    case QMetaType::ULongLong:
        // Values above the signed 64-bit maximum wrap to negative numbers.
        sqlite3_bind_int64(st, nr, static_cast<sqlite3_int64>(v.toULongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(st, nr, v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob64(st, nr, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (!d.isValid()) {
            sqlite3_bind_null(st, nr);
            return;
        }
        const QByteArray t = Iso(d).toUtf8();
        sqlite3_bind_text(st, nr, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid()) {
            sqlite3_bind_null(st, nr);
            return;
        }
        // A time of exactly midnight is left out, so a date-only value round-trips as
        // "yyyy-MM-dd". Any other time adds " HH:mm:ss" and drops the milliseconds.
        QString s = Iso(dt.date());
        if (dt.time().msecsSinceStartOfDay() != 0)
            s += dt.time().toString(QStringLiteral(" HH:mm:ss"));
        const QByteArray t = s.toUtf8();
        sqlite3_bind_text(st, nr, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(st, nr, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

Wyrazenie::~Wyrazenie() { Zwolnij(); }

// The source loses its statement, so its destructor will not finalize the one that was moved here.
Wyrazenie& Wyrazenie::operator=(Wyrazenie&& b) noexcept
{
    if (this != &b) {
        Zwolnij();
        m_pol = b.m_pol;
        m_st = b.m_st;
        m_sql = b.m_sql;
        b.m_st = nullptr;
    }
    return *this;
}

// A mismatch is an error: for example, "WHERE a = ? AND b = ?" with one value throws instead of
// running with b left NULL.
void Wyrazenie::Przygotuj(Polaczenie* pol, const TtekstSQL& sql)
{
    PrzygotujTekst(pol, sql.Tekst());
    if (sqlite3_bind_parameter_count(m_st) != sql.Wartosci().size()) {
        Zwolnij();
        throw EMojeBledy(QStringLiteral("Liczba wartości nie zgadza się z poleceniem SQL:\r\n%1").arg(m_sql));
    }
}

void Wyrazenie::PrzygotujWewnetrzne(Polaczenie* pol, const QString& sql) { PrzygotujTekst(pol, sql); }

// The old statement is finalized first, so a failed prepare leaves no statement and Krok is not
// usable.
void Wyrazenie::PrzygotujTekst(Polaczenie* pol, const QString& sql)
{
    Zwolnij();
    if (!pol)
        throw EMojeBledy(QStringLiteral("Polecenie SQL bez połączenia z bazą danych."));
    pol->Polacz();
    m_pol = pol;
    m_sql = sql;
    const QByteArray t = m_sql.toUtf8();
    const char* reszta = nullptr;
    const int rc = sqlite3_prepare_v2(pol->Uchwyt(), t.constData(), static_cast<int>(t.size()), &m_st, &reszta);
    if (rc != SQLITE_OK) {
        // ZglosBlad throws, so the statement is never used after a prepare error.
        m_st = nullptr;
        pol->ZglosBlad(rc, m_sql);
    }
    // Prepare succeeds with no statement when the text is empty or holds only comments.
    if (!m_st)
        throw EMojeBledy(QStringLiteral("Puste polecenie SQL."));
    // Only spaces, tabs, line breaks and semicolons may follow the first statement. For example,
    // "DELETE FROM a; DELETE FROM b" is refused rather than running only the first part.
    for (const char* p = reszta; p && *p; ++p) {
        if (*p != ' ' && *p != ';' && *p != '\t' && *p != '\r' && *p != '\n') {
            Zwolnij();
            throw EMojeBledy(QStringLiteral("Polecenie SQL zawiera więcej niż jedną instrukcję:\r\n%1").arg(m_sql));
        }
    }
}

void Wyrazenie::Zwolnij()
{
    if (m_st) {
        sqlite3_finalize(m_st);
        m_st = nullptr;
    }
}

void Wyrazenie::Wiaz(int nr, const QVariant& v) { WiazWartosc(m_st, nr, v); }

void Wyrazenie::WiazWszystkie(const QList<QVariant>& v)
{
    for (int i = 0; i < v.size(); ++i)
        WiazWartosc(m_st, i + 1, v.at(i));
}

bool Wyrazenie::Krok()
{
    const int rc = sqlite3_step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The reset comes before the throw, so the statement can be stepped again later.
    sqlite3_reset(m_st);
    m_pol->ZglosBlad(rc, m_sql);
}

// Clearing the bindings sets every parameter back to NULL, so values from the last run are not
// used again.
void Wyrazenie::Resetuj()
{
    if (m_st) {
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }
}
