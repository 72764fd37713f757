/*
 * Evaluates a dataset's SQL filter expression with SQLite over a private in-memory database that
 * holds one table, f. The constructor builds f with every field and lets the engine report which
 * columns of f the expression reads. It then rebuilds f with only those columns and, where the
 * parameters allow, prepares a statement that tests one row without any table. Filtruj either
 * binds one row's values straight into that statement or reloads f with the given positions and
 * runs the filter select, returning the positions that pass. Blad is the shared error path: it
 * logs and throws, and the constructor releases its handles before rethrowing.
 */
#include "database/dostep/SilnikFiltru.h"

#include "database/dostep/Polaczenie.h"
#include "database/dostep/Pole.h"
#include "framework/core/Bledy.h"

#include <sqlite3.h>

namespace {

// Quotes a field name as an SQL identifier by doubling any inner double quote, so a"b becomes
// "a""b" and any field name can serve as a column of f.
QString CytujSilnikFiltru(const QString& nazwa)
{
    QString n = nazwa;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Collects the columns of table f that a statement reads while it is prepared.
int Czytane(void* ctx, int akcja, const char* tabela, const char* kolumna, const char*, const char*)
{
    // Installed only while the filter select is prepared. It always answers SQLITE_OK, so nothing
    // is refused; a column read twice is appended twice, which the matching loop below tolerates.
    if (akcja == SQLITE_READ && tabela && kolumna && qstrcmp(tabela, "f") == 0)
        static_cast<QStringList*>(ctx)->append(QString::fromUtf8(kolumna));
    return SQLITE_OK;
}

} // namespace

SilnikFiltru::SilnikFiltru(const QString& nazwaZbioru, const std::vector<Pole*>& pola, const TtekstSQL& filtr)
    : m_nazwa(nazwaZbioru), m_filtr(filtr), m_pola(pola)
{
    // sqlite3_open_v2 can hand back a handle even when it fails, so that handle is closed before
    // throwing.
    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw EBladBazy(QStringLiteral("Nie można przygotować filtru zbioru danych \"%1\"").arg(m_nazwa));
    }
    try {
        // Makes calls on this connection return extended result codes.
        sqlite3_extended_result_codes(m_db, 1);
        ZarejestrujFunkcjePL(m_db);
        // First over every field, to learn which the expression reads; then
        // the copy keeps only those.
        Przygotuj(pola);
        QStringList nazwy;
        // The callback writes into the local nazwy, so it is removed right after this one prepare,
        // before Blad can throw and before the later Przygotuj prepares again.
        sqlite3_set_authorizer(m_db, &Czytane, &nazwy);
        // The select prepared by the first Przygotuj is discarded and prepared again, now with the
        // authorizer watching its column reads.
        sqlite3_finalize(m_wybierz);
        m_wybierz = nullptr;
        const QByteArray s =
            (QStringLiteral("SELECT \"__nr\" FROM f WHERE (") + m_filtr.Tekst() + QStringLiteral(") ORDER BY rowid")).toUtf8();
        const int rc = sqlite3_prepare_v2(m_db, s.constData(), -1, &m_wybierz, nullptr);
        sqlite3_set_authorizer(m_db, nullptr, nullptr);
        if (rc != SQLITE_OK || !m_wybierz)
            Blad(m_filtr.Tekst());
        // Keeps the dataset's field order, not the engine's order of reads, and compares names
        // case-insensitively; a field reported twice is taken once because of the break.
        std::vector<Pole*> czytane;
        for (Pole* p : pola)
            for (const QString& n : nazwy)
                if (n.compare(p->NazwaPola(), Qt::CaseInsensitive) == 0) {
                    czytane.push_back(p);
                    break;
                }
        // Rebuilds f with only the read columns: fields A, B and C with the filter "B > ?" leave f
        // with "__nr" and B.
        Przygotuj(czytane);
        PrzygotujJeden();
    } catch (...) {
        Zwolnij();
        throw;
    }
}

SilnikFiltru::~SilnikFiltru() { Zwolnij(); }

void SilnikFiltru::Zwolnij()
{
    // sqlite3_finalize accepts a null statement, so Zwolnij works on a half-built engine and can
    // run twice.
    sqlite3_finalize(m_wstaw);
    sqlite3_finalize(m_wybierz);
    sqlite3_finalize(m_usun);
    sqlite3_finalize(m_jeden);
    m_wstaw = m_wybierz = m_usun = m_jeden = nullptr;
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Always throws. co goes only to the log; the user's message names the dataset, the filter text
// and BladBazyPL's wording of the connection's last extended error code.
void SilnikFiltru::Blad(const QString& co) const
{
    // The engine's English text and our working statement go to the log; the
    // clerk reads the Polish message and the filter itself.
    qWarning("SQLite filtr %s: %s | %s", qUtf8Printable(m_nazwa), sqlite3_errmsg(m_db), qUtf8Printable(co));
    throw EMojeBledy(QStringLiteral("Błędny filtr zbioru danych \"%1\":\r\n%2\r\n%3")
                         .arg(m_nazwa, m_filtr.Tekst(), BladBazyPL(sqlite3_extended_errcode(m_db))));
}

void SilnikFiltru::Przygotuj(const std::vector<Pole*>& kolumny)
{
    // Statements prepared on the old f are finalized before the table is dropped and recreated.
    sqlite3_finalize(m_wstaw);
    sqlite3_finalize(m_wybierz);
    sqlite3_finalize(m_usun);
    m_wstaw = m_wybierz = m_usun = nullptr;
    sqlite3_exec(m_db, "DROP TABLE IF EXISTS f", nullptr, nullptr, nullptr);
    // Columns get no declared type, so each value keeps the storage class it is bound with.
    QString definicja = QStringLiteral("\"__nr\" INTEGER");
    QString znaki = QStringLiteral("?");
    for (Pole* p : kolumny) {
        definicja += QStringLiteral(", ") + CytujSilnikFiltru(p->NazwaPola());
        znaki += QStringLiteral(", ?");
    }
    if (sqlite3_exec(m_db, ("CREATE TABLE f (" + definicja + ")").toUtf8().constData(), nullptr, nullptr, nullptr)
        != SQLITE_OK)
        Blad(definicja);
    const QByteArray wstaw = ("INSERT INTO f VALUES (" + znaki + ")").toUtf8();
    if (sqlite3_prepare_v2(m_db, wstaw.constData(), -1, &m_wstaw, nullptr) != SQLITE_OK)
        Blad(QString::fromUtf8(wstaw));
    if (sqlite3_prepare_v2(m_db, "DELETE FROM f", -1, &m_usun, nullptr) != SQLITE_OK)
        Blad(QStringLiteral("DELETE FROM f"));
    // ORDER BY rowid returns matches in insertion order, which is the order of pozycje in Filtruj.
    const QByteArray s =
        (QStringLiteral("SELECT \"__nr\" FROM f WHERE (") + m_filtr.Tekst() + QStringLiteral(") ORDER BY rowid")).toUtf8();
    if (sqlite3_prepare_v2(m_db, s.constData(), -1, &m_wybierz, nullptr) != SQLITE_OK || !m_wybierz)
        Blad(m_filtr.Tekst());
    // Each value fills one "?" of the filter. A filter with two "?" and one value is reported as a
    // bad filter.
    if (sqlite3_bind_parameter_count(m_wybierz) != m_filtr.Wartosci().size())
        Blad(m_filtr.Tekst());
    // Bound once here. sqlite3_reset keeps bindings, so these values hold for every later run of
    // the select.
    for (int i = 0; i < m_filtr.Wartosci().size(); ++i)
        WiazWartosc(m_wybierz, i + 1, m_filtr.Wartosci().at(i));
    // Set only after every statement has been prepared, so a throw leaves the previous list.
    m_czytane = kolumny;
}

void SilnikFiltru::PrzygotujJeden()
{
    // One row needs no table: its values are the columns of a one-row
    // subquery, numbered before the filter's own parameters. A filter whose
    // parameters do not come out as expected keeps the table.
    QString kolumny = QStringLiteral("?1 AS \"__nr\"");
    int nr = 2;
    for (const Pole* p : m_czytane)
        kolumny += QStringLiteral(", ?") + QString::number(nr++) + QStringLiteral(" AS ") + CytujSilnikFiltru(p->NazwaPola());
    const QByteArray s = (QStringLiteral("SELECT 1 FROM (SELECT ") + kolumny + QStringLiteral(") AS f WHERE (")
                          + m_filtr.Tekst() + QStringLiteral(")"))
                             .toUtf8();
    // Two read fields give ?1, ?2 and ?3; the filter's single "?" then becomes ?4. The count check
    // is 4 = 3 + 1, and the value is bound at 3 + 0 + 1.
    const int wlasnych = static_cast<int>(m_czytane.size()) + 1;
    // On any mismatch, such as a filter that uses ?5 or a named parameter, m_jeden stays null and
    // Filtruj uses the table even for one row.
    if (sqlite3_prepare_v2(m_db, s.constData(), -1, &m_jeden, nullptr) != SQLITE_OK || !m_jeden
        || sqlite3_bind_parameter_count(m_jeden) != wlasnych + m_filtr.Wartosci().size()) {
        sqlite3_finalize(m_jeden);
        m_jeden = nullptr;
        return;
    }
    for (int i = 0; i < m_filtr.Wartosci().size(); ++i)
        WiazWartosc(m_jeden, wlasnych + i + 1, m_filtr.Wartosci().at(i));
}

bool SilnikFiltru::Pasuje(const std::vector<Pole*>& pola, const TtekstSQL& filtr) const
{
    // Compares the field pointers element by element, and the filter's text together with its
    // values.
    return pola == m_pola && filtr == m_filtr;
}

std::vector<int> SilnikFiltru::Filtruj(const std::vector<int>& pozycje, const Wartosc& wartosc)
{
    if (pozycje.size() == 1 && m_jeden) {
        const int r = pozycje.front();
        // ?1 takes the position and the fields follow from ?2 in m_czytane order. The filter
        // values bound in PrzygotujJeden are still in place.
        sqlite3_bind_int64(m_jeden, 1, r);
        int nr = 2;
        for (const Pole* p : m_czytane)
            WiazWartosc(m_jeden, nr++, wartosc(r, p));
        const int rc = sqlite3_step(m_jeden);
        sqlite3_reset(m_jeden);
        // SQLITE_ROW means the row passes and SQLITE_DONE that it does not; any other code is an
        // engine error.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            Blad(m_filtr.Tekst());
        return rc == SQLITE_ROW ? std::vector<int>{r} : std::vector<int>{};
    }
    // Empties f of the previous call. An empty pozycje also takes this path and returns no
    // positions.
    sqlite3_step(m_usun);
    sqlite3_reset(m_usun);
    const bool wiele = pozycje.size() > 1;
    // One transaction wraps several inserts. A failed insert rolls it back before Blad throws.
    if (wiele)
        sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    for (int r : pozycje) {
        sqlite3_reset(m_wstaw);
        sqlite3_bind_int64(m_wstaw, 1, r);
        int nr = 2;
        for (const Pole* p : m_czytane)
            WiazWartosc(m_wstaw, nr++, wartosc(r, p));
        // A row that failed to go in would silently drop out of the view.
        if (sqlite3_step(m_wstaw) != SQLITE_DONE) {
            if (wiele)
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            Blad(QString::fromUtf8(sqlite3_sql(m_wstaw)));
        }
    }
    sqlite3_reset(m_wstaw);
    if (wiele)
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    std::vector<int> wynik;
    int rc;
    // Reads back "__nr", the caller's position bound into the first insert parameter.
    while ((rc = sqlite3_step(m_wybierz)) == SQLITE_ROW)
        wynik.push_back(sqlite3_column_int(m_wybierz, 0));
    sqlite3_reset(m_wybierz);
    if (rc != SQLITE_DONE)
        Blad(m_filtr.Tekst());
    return wynik;
}
