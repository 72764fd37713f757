// The dataset's fetch: the statement run, its result columns matched to the
// fields (or fields made from them), the rows read into storage, and opening,
// closing and fetching again; the key field settled after each open.
#include "database/dostep/ZbiorDanych.h"
#include "database/dostep/ZbiorDanychWewn.h"

#include "database/dostep/SilnikFiltru.h"
#include "database/dostep/SkladniaZapytania.h"

#include "framework/core/Bledy.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>

using namespace zbior_danych;

namespace {

// The declared type is checked by substring, and the order matters. INT comes first, so BIGINT
// gives Integer. DATETIME and TIMESTAMP come before DATE, and MEMO comes before CHAR/TEXT. For
// example, NUMERIC(12,2) gives Float, and an unknown declaration gives WideString.
TtypPola TypZDeklaracji(const char* decl, int typWartosci)
{
    if (decl && *decl) {
        const QString d = QString::fromLatin1(decl).toUpper();
        if (d.contains(QLatin1String("INT")))
            return TtypPola::Integer;
        if (d.contains(QLatin1String("DATETIME")) || d.contains(QLatin1String("TIMESTAMP")))
            return TtypPola::DateTime;
        if (d.contains(QLatin1String("DATE")))
            return TtypPola::Date;
        if (d.contains(QLatin1String("MEMO")))
            return TtypPola::WideMemo;
        if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("TEXT")) || d.contains(QLatin1String("CLOB")))
            return TtypPola::WideString;
        if (d.contains(QLatin1String("BLOB")))
            return TtypPola::Blob;
        if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB"))
            || d.contains(QLatin1String("NUM")) || d.contains(QLatin1String("DEC")) || d.contains(QLatin1String("MONEY")))
            return TtypPola::Float;
        return TtypPola::WideString;
    }
    // Without a declared type, as for an expression column, the storage class of the first row
    // decides. An integer there gives Largeint. No row is passed as SQLITE_NULL, which gives
    // WideString.
    switch (typWartosci) {
    case SQLITE_INTEGER:
        return TtypPola::Largeint;
    case SQLITE_FLOAT:
        return TtypPola::Float;
    case SQLITE_BLOB:
        return TtypPola::Blob;
    default:
        return TtypPola::WideString;
    }
}

int RozmiarZDeklaracji(const char* decl)
{
    if (!decl)
        return 0;
    const char* p = std::strchr(decl, '(');
    // Gives the first number inside the brackets. For example, VARCHAR(40) gives 40 and
    // NUMERIC(12,2) gives 12, because atoi stops at the comma. Without brackets the size is 0.
    return p ? std::atoi(p + 1) : 0;
}

} // namespace

namespace zbior_danych {

// One value of the result row, by the field's type. Strings lose trailing blanks.
QVariant CzytajKolumne(sqlite3_stmt* st, int k, TtypPola typ)
{
    // The storage class is taken before any column_text or column_double call. sqlite3_column_type
    // is only meaningful before such a call converts the value.
    const int rodzaj = sqlite3_column_type(st, k);
    if (rodzaj == SQLITE_NULL)
        return QVariant();
    switch (typ) {
    case TtypPola::String:
    case TtypPola::WideString: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
        // The byte count is taken after sqlite3_column_text, so it measures the UTF-8 form. For
        // example, "ABC  " gives "ABC", while a memo keeps its blanks.
        int n = sqlite3_column_bytes(st, k);
        while (n > 0 && p[n - 1] == ' ')
            --n;
        return QVariant(QString::fromUtf8(p, n));
    }
    case TtypPola::Memo:
    case TtypPola::WideMemo: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
        return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(st, k)));
    }
    case TtypPola::Integer:
    case TtypPola::Smallint:
    case TtypPola::AutoInc:
    case TtypPola::Largeint:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, k)));
    case TtypPola::Float:
        return QVariant(sqlite3_column_double(st, k));
    case TtypPola::Date:
    case TtypPola::DateTime: {
        // Text dates go through DataZKolumny. A failed parse or a result of 0 reads as NULL, and
        // so does a stored numeric 0.
        if (rodzaj == SQLITE_TEXT) {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
            bool ok = false;
            const double d = DataZKolumny(p, sqlite3_column_bytes(st, k), &ok);
            return ok && d != 0 ? QVariant(d) : QVariant();
        }
        const double d = sqlite3_column_double(st, k);
        return d != 0 ? QVariant(d) : QVariant();
    }
    case TtypPola::Blob: {
        const int n = sqlite3_column_bytes(st, k);
        const void* p = sqlite3_column_blob(st, k);
        // SQLite returns a null pointer for a zero-length blob. QByteArray("") keeps that value an
        // empty but non-NULL value.
        return QVariant(p ? QByteArray(static_cast<const char*>(p), n) : QByteArray(""));
    }
    }
    return QVariant();
}

// One value of the result row straight into the stored row w, column k.
void CzytajKolumneDo(sqlite3_stmt* st, int k, TtypPola typ, MagazynWierszy& dane, size_t w, size_t pole)
{
    const int rodzaj = sqlite3_column_type(st, k);
    if (rodzaj == SQLITE_NULL)
        return; // a new row is NULL
    switch (typ) {
    case TtypPola::String:
    case TtypPola::WideString: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
        int n = sqlite3_column_bytes(st, k);
        while (n > 0 && p[n - 1] == ' ')
            --n;
        // Trailing blanks are trimmed the same way as in CzytajKolumne, so both read paths give
        // the same text.
        dane.UstawBajty(w, pole, p, static_cast<size_t>(n));
        return;
    }
    case TtypPola::Memo:
    case TtypPola::WideMemo: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
        dane.UstawBajty(w, pole, p, static_cast<size_t>(sqlite3_column_bytes(st, k)));
        return;
    }
    case TtypPola::Integer:
    case TtypPola::Smallint:
    case TtypPola::AutoInc:
    case TtypPola::Largeint:
        dane.UstawCalkowita(w, pole, sqlite3_column_int64(st, k));
        return;
    case TtypPola::Float:
        dane.UstawLiczbe(w, pole, sqlite3_column_double(st, k));
        return;
    case TtypPola::Blob: {
        const int n = sqlite3_column_bytes(st, k);
        const char* p = static_cast<const char*>(sqlite3_column_blob(st, k));
        // A zero-length blob is stored as an empty value that is not NULL, matching CzytajKolumne.
        dane.UstawBajty(w, pole, p ? p : "", p ? static_cast<size_t>(n) : 0);
        return;
    }
    case TtypPola::Date:
    case TtypPola::DateTime: {
        // Dates reuse CzytajKolumne's parsing. A NULL result leaves the cell NULL, as DodajWiersz
        // made it.
        const QVariant v = CzytajKolumne(st, k, typ);
        if (v.isValid())
            dane.UstawLiczbe(w, pole, v.toDouble());
        return;
    }
    }
}

} // namespace zbior_danych

// --- open / close ------------------------------------------------------------

QString ZbiorDanych::TabelaZFrom() const
{
    // The first FROM at the outer level, skipping literals, comments and brackets.
    const QString s = m_sql.Tekst();
    const int n = static_cast<int>(s.size());
    int glebokosc = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        // A quoted name or literal is skipped up to its closing character, and '[' closes with
        // ']'.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar koniec = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            while (i < n && s.at(i) != koniec)
                ++i;
            continue;
        }
        // A "--" comment is skipped up to its line end.
        if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            while (i < n && s.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++glebokosc;
            continue;
        }
        if (c == QLatin1Char(')')) {
            --glebokosc;
            continue;
        }
        // Only a letter at the outer level that starts a word can begin FROM. A FROM inside a
        // subquery is skipped, so "SELECT (SELECT max(x) FROM b) FROM a" gives a.
        if (glebokosc != 0 || !c.isLetter() || (i > 0 && (s.at(i - 1).isLetterOrNumber() || s.at(i - 1) == QLatin1Char('_'))))
            continue;
        // FROM must end the word too, so FROMAGE does not match.
        if (s.mid(i, 4).compare(QLatin1String("FROM"), Qt::CaseInsensitive) != 0
            || (i + 4 < n && (s.at(i + 4).isLetterOrNumber() || s.at(i + 4) == QLatin1Char('_'))))
            continue;
        int j = i + 4;
        while (j < n && s.at(j).isSpace())
            ++j;
        QString nazwa;
        for (;;) {
            if (j < n && (s.at(j) == QLatin1Char('"') || s.at(j) == QLatin1Char('[') || s.at(j) == QLatin1Char('`'))) {
                const QChar koniec = s.at(j) == QLatin1Char('[') ? QLatin1Char(']') : s.at(j);
                const int k = s.indexOf(koniec, j + 1);
                if (k < 0)
                    return QString();
                nazwa = s.mid(j + 1, k - j - 1);
                j = k + 1;
            } else {
                const int k = j;
                while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
                    ++j;
                nazwa = s.mid(k, j - k);
            }
            // Each dotted part replaces the last one, so "FROM main.Klienci k" gives Klienci. A
            // subquery such as "FROM (SELECT ...)" gives an empty name.
            if (j < n && s.at(j) == QLatin1Char('.')) { // schema.table
                ++j;
                continue;
            }
            break;
        }
        return nazwa;
    }
    return QString();
}

void ZbiorDanych::PobierzWiersze()
{
    if (!m_baza)
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" nie ma połączenia z bazą danych").arg(Nazwa()));
    if (m_sql.JestPusty())
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" nie ma polecenia SQL").arg(Nazwa()));
    m_baza->Polacz();
    // The prepared statement is reused while the SQL text is unchanged. Otherwise it is prepared
    // again.
    if (!m_select.Gotowe() || m_selectSql != m_sql.Tekst())
        PrzygotujSelect();
    else
        m_select.Resetuj();
    m_select.WiazWszystkie(m_sql.Wartosci());
    sqlite3_stmt* st = m_select.Uchwyt();
    struct Resetuj {
        Wyrazenie& w;
        ~Resetuj() { w.Resetuj(); } // releases the read lock whatever happens
    } resetuj{m_select};

    // The first row is stepped to before the fields are made. An undeclared column's type then
    // comes from that row's storage class.
    bool jestWiersz = m_select.Krok();
    const int kolumn = sqlite3_column_count(st);
    bool saPolaDanych = false;
    for (Pole* p : m_polaWidok)
        saPolaDanych = saPolaDanych || p->JestDanych();
    // Declared data fields are matched to result columns by name. Without any data fields, one
    // field is made for each column.
    if (saPolaDanych) {
        for (Pole* p : m_polaWidok) {
            if (!p->JestDanych())
                continue;
            p->m_kolumnaWyniku = -1;
            for (int k = 0; k < kolumn; ++k)
                if (RowneNazwy(QString::fromUtf8(sqlite3_column_name(st, k)), p->NazwaPola())) {
                    p->m_kolumnaWyniku = k;
                    break;
                }
            // A missing column fails the open. The message names the column's table when
            // TabelaKolumny can find it.
            if (p->m_kolumnaWyniku < 0) {
                // The clerk learns which table of the file lacks the column.
                const QString tabela = TabelaKolumny(m_sql.Tekst(), p->NazwaPola());
                const QString co = tabela.isEmpty() ? QStringLiteral("Pole \"%1\"").arg(p->NazwaPola())
                                                    : QStringLiteral("Kolumna \"%1\" tabeli \"%2\"").arg(p->NazwaPola(), tabela);
                throw EMojeBledy(co + QStringLiteral(" nie występuje w wyniku zapytania zbioru danych \"%1\"").arg(Nazwa()));
            }
        }
    } else {
        for (int k = 0; k < kolumn; ++k) {
            QString nazwa = QString::fromUtf8(sqlite3_column_name(st, k));
            const QString baza = nazwa;
            // A repeated column name gets a suffix. For example, two columns named ID give ID and
            // ID_1.
            for (int nr = 1; ZnajdzPole(nazwa); ++nr)
                nazwa = baza + QLatin1Char('_') + QString::number(nr);
            const char* decl = sqlite3_column_decltype(st, k);
            Pole* p = UtworzPole(nazwa, TypZDeklaracji(decl, jestWiersz ? sqlite3_column_type(st, k) : SQLITE_NULL),
                                 TrodzajPola::Dane, false);
            p->Rozmiar = RozmiarZDeklaracji(decl);
            p->m_kolumnaWyniku = k;
        }
    }

    // An explicit TabelaZapisu wins over the first outer FROM name.
    m_tabelaDocelowa = TabelaZapisu.trimmed().isEmpty() ? TabelaZFrom() : TabelaZapisu.trimmed();
    for (Pole* p : m_polaWidok) {
        if (!p->JestDanych())
            continue;
        // SQLite gives no origin table or column for a computed column. Such a field ends with an
        // empty m_tabela and is not written.
        const char* t = sqlite3_column_table_name(st, p->m_kolumnaWyniku);
        const char* c = sqlite3_column_origin_name(st, p->m_kolumnaWyniku);
        p->m_tabela = t ? QString::fromUtf8(t) : QString();
        p->m_kolumna = c ? QString::fromUtf8(c) : QString();
        p->m_doZapisu = !p->m_tabela.isEmpty() && RowneNazwy(p->m_tabela, m_tabelaDocelowa);
    }
    OgraniczZapisDoPierwszejKopii(kolumn);

    // Hot loop: the columns to read, in field order.
    struct Odczyt {
        int pole;
        int kolumna;
        TtypPola typ;
    };
    // The field index, column and type are gathered once, so the row loop does no field lookups.
    std::vector<Odczyt> odczyty;
    for (Pole* p : m_polaWidok)
        if (p->JestDanych())
            odczyty.push_back({p->Indeks(), p->m_kolumnaWyniku, p->Typ()});
    // The ORDER BY done here: each row's keys, read before its values are
    // converted, then the rows' order by them.
    const size_t kluczy = m_rekordy.empty() ? m_kluczePorzadku.size() : 0;
    KluczeWczytanych klucze;
    while (jestWiersz) {
        // The keys are read before CzytajKolumneDo. Reading a column as text or a number can
        // convert the value SQLite holds for it. Key k of row i sits at i*kluczy+k.
        for (size_t k = 0; k < kluczy; ++k)
            klucze.Dodaj(st, m_kluczePorzadku[k].kolumna, m_kluczePorzadku[k].znakiPL);
        const size_t w = m_dane.DodajWiersz();
        for (const Odczyt& o : odczyty)
            CzytajKolumneDo(st, o.kolumna, o.typ, m_dane, w, static_cast<size_t>(o.pole));
        Rekord r;
        r.id = m_nastepnyId++;
        m_rekordy.push_back(r);
        jestWiersz = m_select.Krok();
    }
    if (kluczy == 0)
        return;
    std::vector<int> kolejnosc(m_rekordy.size());
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        kolejnosc[i] = static_cast<int>(i);
    // The stable sort keeps the statement's order among rows with equal keys.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
        for (size_t k = 0; k < kluczy; ++k) {
            const int c = klucze.Porownaj(static_cast<size_t>(a) * kluczy + k, static_cast<size_t>(b) * kluczy + k);
            if (c != 0)
                return m_kluczePorzadku[k].malejaco ? c > 0 : c < 0;
        }
        return false;
    });
    m_miejsca.assign(kolejnosc.size(), 0);
    // m_miejsca is the inverse of m_kolejnosc. For example, an order of {2,0,1} gives places
    // {1,2,0}.
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        m_miejsca[static_cast<size_t>(kolejnosc[i])] = static_cast<int>(i);
    m_kolejnosc = std::move(kolejnosc);
}

void ZbiorDanych::OgraniczZapisDoPierwszejKopii(int kolumn)
{
    // A table named more than once anywhere in the statement (a self-join, or
    // a copy read by a subquery or a WITH clause): only the columns of its
    // first occurrence in the outer FROM are written; the origin table alone
    // cannot tell the copies apart, so each result column is traced to its
    // FROM item through the select list. A column that cannot be traced is read-only.
    int wystapien = 0;
    // All occurrences are counted, including those in subqueries and WITH clauses.
    for (const PozycjaFrom& f : WszystkiePozycjeFrom(m_sql.Tekst()))
        wystapien += RowneNazwy(f.tabela, m_tabelaDocelowa) ? 1 : 0;
    if (wystapien < 2)
        return;
    const SkladniaZapytania skladnia = RozbierzZapytanie(m_sql.Tekst());
    int cel = -1;
    // cel is the first outer FROM item that names the target table, or -1 when there is none.
    for (size_t f = 0; f < skladnia.from.size() && cel < 0; ++f)
        if (RowneNazwy(skladnia.from[f].tabela, m_tabelaDocelowa))
            cel = static_cast<int>(f);
    auto pozycjaAliasu = [&](const QString& alias) {
        for (size_t f = 0; f < skladnia.from.size(); ++f)
            if (RowneNazwy(skladnia.from[f].alias, alias))
                return static_cast<int>(f);
        // -2 marks an unknown alias. It never equals cel, whether cel is a position or -1.
        return -2;
    };
    auto liczbaKolumn = [&](int f) {
        const QString& tabela = skladnia.from[static_cast<size_t>(f)].tabela;
        // A FROM item without a table name, such as a subquery, has no known column count.
        if (tabela.isEmpty())
            return -1;
        Wyrazenie w;
        w.PrzygotujWewnetrzne(m_baza, QStringLiteral("SELECT count(*) FROM pragma_table_info(?)"));
        w.Wiaz(1, tabela);
        return w.Krok() ? sqlite3_column_int(w.Uchwyt(), 0) : -1;
    };
    std::vector<int> zrodla; // FROM item of each result column, -1 when unknown
    bool slad = skladnia.rozpoznana;
    for (const PozycjaSelect& p : skladnia.select) {
        if (!slad)
            break;
        switch (p.rodzaj) {
        case PozycjaSelect::Gwiazdka:
            // A bare * expands every FROM item in order. For example, "SELECT * FROM T a JOIN T b"
            // with 3 columns in T gives {0,0,0,1,1,1}, so only the first three are written.
            for (int f = 0; f < static_cast<int>(skladnia.from.size()) && slad; ++f) {
                const int n = liczbaKolumn(f);
                slad = n > 0;
                zrodla.insert(zrodla.end(), static_cast<size_t>(std::max(n, 0)), f);
            }
            break;
        case PozycjaSelect::GwiazdkaPozycji: {
            const int f = pozycjaAliasu(p.kwalifikator);
            const int n = f >= 0 ? liczbaKolumn(f) : -1;
            slad = n > 0;
            zrodla.insert(zrodla.end(), static_cast<size_t>(std::max(n, 0)), f);
            break;
        }
        case PozycjaSelect::Kolumna:
            // A bare name comes from the only FROM item, if there is one.
            zrodla.push_back(!p.kwalifikator.isEmpty() ? pozycjaAliasu(p.kwalifikator)
                                                       : skladnia.from.size() == 1 ? 0 : -1);
            break;
        case PozycjaSelect::Wyrazenie:
            zrodla.push_back(-1);
            break;
        }
    }
    // A failed trace, or a count that differs from the result's columns, makes every column of the
    // target read-only.
    if (!slad || static_cast<int>(zrodla.size()) != kolumn)
        zrodla.assign(static_cast<size_t>(kolumn), -1);
    for (Pole* p : m_polaWidok)
        if (p->JestDanych() && p->m_doZapisu)
            p->m_doZapisu = cel >= 0 && zrodla[static_cast<size_t>(p->m_kolumnaWyniku)] == cel;
}

void ZbiorDanych::DodajRekord(const Wiersz& w)
{
    const size_t nr = m_dane.DodajWiersz();
    // Values past the store's columns are ignored, and cells without a value stay NULL.
    for (size_t k = 0; k < w.size() && k < m_dane.LiczbaKolumn(); ++k)
        m_dane.Ustaw(nr, k, w[k]);
    DopiszRekord();
}

void ZbiorDanych::DopiszRekord()
{
    Rekord r;
    r.id = m_nastepnyId++;
    m_rekordy.push_back(r);
    // With a sort order in place, the new record goes last. Its place is the order's size before
    // the push. For example, with 5 sorted records the new record 5 gets place 5.
    if (!m_kolejnosc.empty()) {
        m_miejsca.push_back(static_cast<int>(m_kolejnosc.size()));
        m_kolejnosc.push_back(static_cast<int>(m_rekordy.size()) - 1);
    }
}

void ZbiorDanych::Otworz()
{
    if (Aktywny())
        return;
    m_zapisy.clear();
    try {
        // A failed fetch drops the rows read so far and any fields made from columns.
        PobierzWiersze();
    } catch (...) {
        ZwolnijWiersze();
        UsunPolaDynamiczne();
        throw;
    }
    // The key is settled only after the fetch, because it needs the fields and their m_doZapisu
    // values.
    UstalKlucz();
    ++m_generacja;
    m_stan = TstanZbioru::Przegladanie;
    try {
        ZapelnijWidok();
    } catch (...) {
        Zamknij();
        throw;
    }
    m_kursor = m_widok.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_widok.empty();
    // PoOtwarciu runs first, then the listeners are told, then PoPrzewinieciu runs with the cursor
    // already on the first row.
    if (PoOtwarciu)
        PoOtwarciu(*this);
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
    if (PoPrzewinieciu)
        PoPrzewinieciu(*this);
}

void ZbiorDanych::ZwolnijWiersze()
{
    m_rekordy.clear();
    m_dane.Wyczysc();
    m_widok.clear();
    m_kolejnosc.clear();
    m_miejsca.clear();
}

void ZbiorDanych::UsunPolaDynamiczne()
{
    bool usuniete = false;
    // Store columns are removed from the last to the first, so the earlier indexes stay valid
    // while removing.
    for (size_t k = m_polaWidok.size(); k-- > 0;)
        if (!m_polaWidok[k]->m_trwale)
            m_dane.UsunKolumne(k);
    for (size_t i = 0; i < m_pola.size();) {
        // i only advances when nothing was erased, because an erase shifts the next field into
        // place i.
        if (!m_pola[i]->m_trwale) {
            m_polaWidok.erase(std::remove(m_polaWidok.begin(), m_polaWidok.end(), m_pola[i].get()), m_polaWidok.end());
            m_pola.erase(m_pola.begin() + static_cast<long>(i));
            usuniete = true;
        } else {
            ++i;
        }
    }
    // The key and version pointers may name removed fields, so they are cleared along with the
    // derived state, and the fields are renumbered.
    if (usuniete) {
        m_silnikFiltru.reset();
        PonumerujPola();
        m_poleKlucza = nullptr;
        m_poleWersji = nullptr;
        m_lookupy.clear();
    }
}

void ZbiorDanych::Zamknij()
{
    if (!Aktywny())
        return;
    m_buforDane.Wyczysc();
    m_zmienione.clear();
    m_wBuforze.clear();
    m_obecne.clear();
    m_silnikFiltru.reset();
    m_kluczeWidoku.reset();
    m_stan = TstanZbioru::Zamkniety;
    ZwolnijWiersze();
    m_widok.clear();
    m_kursor = -1;
    m_eof = m_bof = true;
    UsunPolaDynamiczne();
    ++m_generacja;
    PowiadomSluchaczy(TzdarzenieZbioru::Zamkniecie);
}

void ZbiorDanych::Odswiez()
{
    if (!Aktywny())
        return;
    PrzedRuchem();
    QVariant klucz;
    // The cursor's key value is saved, so the cursor can return to the same record after the
    // refetch.
    if (m_poleKlucza && m_kursor >= 0)
        klucz = m_poleKlucza->Wartosc();
    const int staraPozycja = m_kursor;
    WyczyscDoOdswiezenia();
    m_kursor = -1;
    try {
        PobierzWiersze();
    } catch (...) {
        Zamknij();
        throw;
    }
    ++m_generacja;
    try {
        ZapelnijWidok();
    } catch (...) {
        Zamknij();
        throw;
    }
    // The old position is clamped first. For example, position 7 with 5 rows left gives 4. A row
    // with the saved key then overrides it through a linear search.
    m_kursor = m_widok.empty() ? -1 : std::clamp(staraPozycja, 0, static_cast<int>(m_widok.size()) - 1);
    if (klucz.isValid()) {
        const int k = m_poleKlucza->Indeks();
        for (size_t i = 0; i < m_widok.size(); ++i)
            if (m_dane.Wartosc(static_cast<size_t>(m_widok[i]), static_cast<size_t>(k)) == klucz) {
                m_kursor = static_cast<int>(i);
                break;
            }
    }
    m_bof = m_kursor <= 0;
    m_eof = m_widok.empty();
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
    if (PoPrzewinieciu)
        PoPrzewinieciu(*this);
}

void ZbiorDanych::UstawPolaKlucza(const QString& p)
{
    // Setting the key while the set is closed takes effect at the next Otworz.
    m_polaKlucza = p.trimmed();
    if (Aktywny())
        UstalKlucz();
}

void ZbiorDanych::UstalKlucz()
{
    ++m_ukladPol; // the key is left out of the required fields
    m_poleKlucza = nullptr;
    if (!m_polaKlucza.isEmpty()) {
        // Only the first name of a ';' list is used. For example, "ID;NR" gives ID.
        m_poleKlucza = ZnajdzPole(m_polaKlucza.section(QLatin1Char(';'), 0, 0));
    } else if (KluczZPierwszegoPola() && !m_polaWidok.empty()) {
        Pole* p = m_polaWidok.front();
        if (p->JestDanych() && JestTypemCalkowitym(p->Typ()))
            m_poleKlucza = p;
    }
    // The key field is made read-only and not required.
    if (m_poleKlucza) {
        m_poleKlucza->UstawWymagane(false);
        m_poleKlucza->TylkoDoOdczytu = true;
    }
    m_poleWersji = nullptr;
    // The version field must be a writable integer data field, other than the key, whose origin
    // column is named KolumnaWersji.
    if (!KolumnaWersji.isEmpty())
        for (Pole* p : m_polaWidok)
            if (p != m_poleKlucza && p->JestDanych() && p->m_doZapisu && p->m_kolumnaWyniku >= 0
                && JestTypemCalkowitym(p->Typ()) && RowneNazwy(p->m_kolumna, KolumnaWersji)) {
                m_poleWersji = p;
                break;
            }
}
