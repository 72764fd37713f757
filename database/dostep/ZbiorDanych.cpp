#include "database/dostep/ZbiorDanych.h"

#include "database/dostep/SilnikFiltru.h"
#include "database/dostep/SkladniaZapytania.h"

#include "framework/core/Bledy.h"
#include "framework/core/PorzadekPL.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {

QString CytujZbiorDanych(const QString& nazwa)
{
    QString n = nazwa;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

bool RowneNazwy(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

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
    return p ? std::atoi(p + 1) : 0;
}

// One value of the result row, by the field's type. Strings lose trailing blanks.
QVariant CzytajKolumne(sqlite3_stmt* st, int k, TtypPola typ)
{
    const int rodzaj = sqlite3_column_type(st, k);
    if (rodzaj == SQLITE_NULL)
        return QVariant();
    switch (typ) {
    case TtypPola::String:
    case TtypPola::WideString: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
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
        if (rodzaj == SQLITE_TEXT) {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
            bool ok = false;
            double d = DataZIso(p, sqlite3_column_bytes(st, k), &ok);
            if (!ok)
                d = DataZTekstu(QString::fromUtf8(p, sqlite3_column_bytes(st, k)), &ok);
            return ok && d != 0 ? QVariant(d) : QVariant();
        }
        const double d = sqlite3_column_double(st, k);
        return d != 0 ? QVariant(d) : QVariant();
    }
    case TtypPola::Blob: {
        const int n = sqlite3_column_bytes(st, k);
        const void* p = sqlite3_column_blob(st, k);
        return QVariant(p ? QByteArray(static_cast<const char*>(p), n) : QByteArray(""));
    }
    }
    return QVariant();
}

// The keys of an ORDER BY done on the rows read, as the engine compares them:
// by storage class (NULL, number, text, blob), numbers by value, texts in the
// Polish order (ZNAKIPL) or byte by byte, blobs byte by byte.
class KluczeWczytanych {
public:
    void Dodaj(sqlite3_stmt* st, int k, bool znakiPL)
    {
        if (m_klucze.empty())
            m_klucze.reserve(4096);
        Klucz w{};
        w.typ = static_cast<std::uint8_t>(sqlite3_column_type(st, k));
        switch (w.typ) {
        case SQLITE_INTEGER:
            w.calkowita = sqlite3_column_int64(st, k);
            break;
        case SQLITE_FLOAT:
            w.liczba = sqlite3_column_double(st, k);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(w.typ == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, k))
                                                                          : sqlite3_column_blob(st, k));
            const int n = sqlite3_column_bytes(st, k);
            w.polski = w.typ == SQLITE_TEXT && znakiPL;
            if (w.polski) {
                const QString t = QString::fromUtf8(p, n);
                w.tekst = {static_cast<std::uint32_t>(m_teksty.size()), static_cast<std::uint32_t>(t.size())};
                m_teksty += t;
            } else {
                w.tekst = {static_cast<std::uint32_t>(m_bajty.size()), static_cast<std::uint32_t>(n)};
                m_bajty.append(p, n);
            }
            break;
        }
        default:
            break;
        }
        m_klucze.push_back(w);
    }

    int Porownaj(size_t a, size_t b) const
    {
        const Klucz& x = m_klucze[a];
        const Klucz& y = m_klucze[b];
        const int kx = Klasa(x.typ), ky = Klasa(y.typ);
        if (kx != ky)
            return kx < ky ? -1 : 1;
        switch (kx) {
        case 1: {
            if (x.typ == SQLITE_INTEGER && y.typ == SQLITE_INTEGER)
                return x.calkowita < y.calkowita ? -1 : (x.calkowita > y.calkowita ? 1 : 0);
            const long double dx = x.typ == SQLITE_INTEGER ? static_cast<long double>(x.calkowita) : x.liczba;
            const long double dy = y.typ == SQLITE_INTEGER ? static_cast<long double>(y.calkowita) : y.liczba;
            return dx < dy ? -1 : (dx > dy ? 1 : 0);
        }
        case 2:
            if (x.polski) {
                const QString tx = QString::fromRawData(m_teksty.constData() + x.tekst.od, x.tekst.dlugosc);
                const QString ty = QString::fromRawData(m_teksty.constData() + y.tekst.od, y.tekst.dlugosc);
                return PorownajPL(tx, ty, true);
            }
            [[fallthrough]];
        case 3: {
            const int c = std::memcmp(m_bajty.constData() + x.tekst.od, m_bajty.constData() + y.tekst.od,
                                      std::min(x.tekst.dlugosc, y.tekst.dlugosc));
            if (c != 0)
                return c < 0 ? -1 : 1;
            return x.tekst.dlugosc < y.tekst.dlugosc ? -1 : (x.tekst.dlugosc > y.tekst.dlugosc ? 1 : 0);
        }
        default:
            return 0;
        }
    }

private:
    struct Klucz {
        std::uint8_t typ;
        bool polski; // a text in the Polish order, held in m_teksty; other texts and blobs in m_bajty
        union {
            qint64 calkowita;
            double liczba;
            struct {
                std::uint32_t od, dlugosc;
            } tekst;
        };
    };
    static int Klasa(int typ)
    {
        switch (typ) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return 1;
        case SQLITE_TEXT:
            return 2;
        case SQLITE_BLOB:
            return 3;
        default:
            return 0;
        }
    }
    std::vector<Klucz> m_klucze;
    QString m_teksty;
    QByteArray m_bajty;
};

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
        dane.UstawBajty(w, pole, p ? p : "", p ? static_cast<size_t>(n) : 0);
        return;
    }
    case TtypPola::Date:
    case TtypPola::DateTime: {
        const QVariant v = CzytajKolumne(st, k, typ);
        if (v.isValid())
            dane.UstawLiczbe(w, pole, v.toDouble());
        return;
    }
    }
}

// Binds cell (w, k) of field p in the form it is written (dates as ISO text).
// przytnij: text fields lose their trailing blanks, as they do when read; the
// guard of an UPDATE compares the stored value with that form, natively and
// else through ODCZYTPOLA, so that a row another workstation changed meanwhile
// is not overwritten.
void WiazKomorke(sqlite3_stmt* st, int nr, const Pole* p, const MagazynWierszy& dane, size_t w, size_t k, bool przytnij)
{
    if (dane.JestNull(w, k)) {
        sqlite3_bind_null(st, nr);
        return;
    }
    switch (dane.RodzajKolumny(k)) {
    case MagazynWierszy::Rodzaj::Calkowita:
        sqlite3_bind_int64(st, nr, dane.Calkowita(w, k));
        return;
    case MagazynWierszy::Rodzaj::Liczba:
        if (JestTypemDaty(p->Typ())) {
            const QByteArray t = IsoZDaty(dane.Liczba(w, k), p->Typ() == TtypPola::DateTime).toUtf8();
            sqlite3_bind_text(st, nr, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_double(st, nr, dane.Liczba(w, k));
        }
        return;
    case MagazynWierszy::Rodzaj::Tekst: {
        std::string_view t = dane.Bajty(w, k);
        if (przytnij && (p->Typ() == TtypPola::String || p->Typ() == TtypPola::WideString))
            while (!t.empty() && t.back() == ' ')
                t.remove_suffix(1);
        // The row outlives the step; the statement's bindings are cleared after it.
        sqlite3_bind_text(st, nr, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        return;
    }
    case MagazynWierszy::Rodzaj::Bajty: {
        const std::string_view t = dane.Bajty(w, k);
        sqlite3_bind_blob(st, nr, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        return;
    }
    case MagazynWierszy::Rodzaj::Brak:
        break;
    }
    sqlite3_bind_null(st, nr);
}

// ODCZYTPOLA(value, field type): the stored value as CzytajKolumne reads it, in
// the form of KanonZapisu.
void OdczytPolaSql(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    sqlite3_value* v = arg[0];
    const int rodzaj = sqlite3_value_type(v);
    if (rodzaj == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (static_cast<TtypPola>(sqlite3_value_int(arg[1]))) {
    case TtypPola::String:
    case TtypPola::WideString: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        int n = sqlite3_value_bytes(v);
        while (n > 0 && p[n - 1] == ' ')
            --n;
        sqlite3_result_text(ctx, p, n, SQLITE_TRANSIENT);
        return;
    }
    case TtypPola::Memo:
    case TtypPola::WideMemo: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        sqlite3_result_text(ctx, p, sqlite3_value_bytes(v), SQLITE_TRANSIENT);
        return;
    }
    case TtypPola::Integer:
    case TtypPola::Smallint:
    case TtypPola::AutoInc:
    case TtypPola::Largeint:
        sqlite3_result_int64(ctx, sqlite3_value_int64(v));
        return;
    case TtypPola::Float:
        sqlite3_result_double(ctx, sqlite3_value_double(v));
        return;
    case TtypPola::Date:
    case TtypPola::DateTime: {
        double d = 0;
        bool ok = true;
        if (rodzaj == SQLITE_TEXT) {
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const int n = sqlite3_value_bytes(v);
            d = DataZIso(p, n, &ok);
            if (!ok)
                d = DataZTekstu(QString::fromUtf8(p, n), &ok);
        } else {
            d = sqlite3_value_double(v);
        }
        if (!ok || d == 0) {
            sqlite3_result_null(ctx);
            return;
        }
        const QByteArray t =
            IsoZDaty(d, static_cast<TtypPola>(sqlite3_value_int(arg[1])) == TtypPola::DateTime).toUtf8();
        sqlite3_result_text(ctx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case TtypPola::Blob: {
        const int n = sqlite3_value_bytes(v);
        const void* p = sqlite3_value_blob(v);
        if (p)
            sqlite3_result_blob(ctx, p, n, SQLITE_TRANSIENT);
        else
            sqlite3_result_zeroblob(ctx, 0);
        return;
    }
    }
    sqlite3_result_null(ctx);
}

// The values bound by WiazKomorke point into rows that change later: the
// statement lets go of them however its step ends.
struct ZwolnijWiazania {
    Wyrazenie* w;
    ~ZwolnijWiazania() { w->Resetuj(); }
};

// Registers ODCZYTPOLA on a connection that does not have it yet.
void ZapewnijOdczytPola(sqlite3* db)
{
    sqlite3_stmt* proba = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT ODCZYTPOLA(NULL, 0)", -1, &proba, nullptr);
    sqlite3_finalize(proba);
    if (rc == SQLITE_OK)
        return;
    sqlite3_create_function_v2(db, "ODCZYTPOLA", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &OdczytPolaSql,
                               nullptr, nullptr, nullptr);
}

QString KomunikatUsunietego(const QString& tabela)
{
    return QStringLiteral("Rekord zmieniony przez innego użytkownika - nie ma go już w tabeli \"%1\".").arg(tabela);
}

QString KomunikatZmienionego(const QString& tabela)
{
    return QStringLiteral("Rekord zmieniony przez innego użytkownika - w tabeli \"%1\" zapisano go w międzyczasie.")
        .arg(tabela);
}

} // namespace

ZbiorDanych::ZbiorDanych(QObject* wlasciciel) : QObject(wlasciciel) {}

ZbiorDanych::~ZbiorDanych()
{
    m_select.Zwolnij();
    m_zapisy.clear();
    if (m_baza)
        m_baza->Odlacz(this);
}

void ZbiorDanych::UstawBaze(Polaczenie* baza)
{
    if (baza == m_baza)
        return;
    Zamknij();
    m_select.Zwolnij();
    m_selectSql.clear();
    m_zapisy.clear();
    if (m_baza)
        m_baza->Odlacz(this);
    m_baza = baza;
    if (m_baza)
        m_baza->Przylacz(this);
}

void ZbiorDanych::UstawSQL(const TtekstSQL& sql)
{
    if (sql == m_sql)
        return;
    Zamknij();
    m_sql = sql;
}

void ZbiorDanych::PrzyRozlaczeniu()
{
    Zamknij();
    m_select.Zwolnij();
    m_selectSql.clear();
    m_zapisy.clear();
}

void ZbiorDanych::PrzyZniszczeniuBazy()
{
    PrzyRozlaczeniu();
    if (m_baza)
        m_baza->Odlacz(this);
    m_baza = nullptr;
}

// --- fields ------------------------------------------------------------------

Pole* ZbiorDanych::ZnajdzPole(const QString& nazwa) const
{
    const QString n = nazwa.trimmed();
    for (Pole* p : m_polaWidok)
        if (RowneNazwy(p->NazwaPola(), n))
            return p;
    return nullptr;
}

Pole* ZbiorDanych::PoleONazwie(const QString& nazwa) const
{
    Pole* p = ZnajdzPole(nazwa);
    if (!p)
        throw EMojeBledy(QStringLiteral("Nie znaleziono pola \"%1\" w zbiorze danych \"%2\"").arg(nazwa, Nazwa()));
    return p;
}

Pole* ZbiorDanych::UtworzPole(const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj, bool trwale)
{
    const QString n = nazwaPola.trimmed();
    if (n.isEmpty())
        throw EMojeBledy(QStringLiteral("Pole bez nazwy w zbiorze danych \"%1\"").arg(Nazwa()));
    if (ZnajdzPole(n))
        throw EMojeBledy(QStringLiteral("Pole \"%1\" już istnieje w zbiorze danych \"%2\"").arg(n, Nazwa()));
    auto p = std::unique_ptr<Pole>(new Pole(this, n, typ, rodzaj));
    p->m_trwale = trwale;
    Pole* wynik = p.get();
    m_pola.push_back(std::move(p));
    m_polaWidok.push_back(wynik);
    PonumerujPola();
    m_dane.DodajKolumne(RodzajKolumny(wynik));
    m_silnikFiltru.reset();
    return wynik;
}

Pole* ZbiorDanych::DodajPole(const QString& nazwaPola, TtypPola typ, TrodzajPola rodzaj)
{
    if (Aktywny())
        throw EMojeBledy(QStringLiteral("Pola zbioru danych \"%1\" można dodawać tylko przy zamkniętym zbiorze")
                             .arg(Nazwa()));
    return UtworzPole(nazwaPola, typ, rodzaj, true);
}

void ZbiorDanych::UsunPola()
{
    if (Aktywny())
        throw EMojeBledy(QStringLiteral("Pola zbioru danych \"%1\" można usuwać tylko przy zamkniętym zbiorze")
                             .arg(Nazwa()));
    m_polaWidok.clear();
    m_pola.clear();
    ++m_ukladPol;
    m_poleKlucza = nullptr;
    m_poleWersji = nullptr;
    m_lookupy.clear();
    m_dane.UsunKolumny();
    m_silnikFiltru.reset();
}

void ZbiorDanych::ZmienRodzajPola(Pole* pole, TrodzajPola rodzaj)
{
    if (Aktywny())
        throw EMojeBledy(QStringLiteral("Rodzaj pola \"%1\" można zmienić tylko przy zamkniętym zbiorze").arg(pole->NazwaPola()));
    pole->m_rodzaj = rodzaj;
    m_dane.ZmienRodzaj(static_cast<size_t>(pole->Indeks()), RodzajKolumny(pole));
}

MagazynWierszy::Rodzaj ZbiorDanych::RodzajKolumny(const Pole* p)
{
    if (p->Rodzaj() == TrodzajPola::Lookup)
        return MagazynWierszy::Rodzaj::Brak;
    if (JestTypemTekstu(p->Typ()))
        return MagazynWierszy::Rodzaj::Tekst;
    if (JestTypemCalkowitym(p->Typ()))
        return MagazynWierszy::Rodzaj::Calkowita;
    if (p->Typ() == TtypPola::Blob)
        return MagazynWierszy::Rodzaj::Bajty;
    return MagazynWierszy::Rodzaj::Liczba;
}

void ZbiorDanych::PonumerujPola()
{
    ++m_ukladPol;
    for (size_t i = 0; i < m_polaWidok.size(); ++i)
        m_polaWidok[i]->m_indeks = static_cast<int>(i);
}

// --- open / close ------------------------------------------------------------

QString ZbiorDanych::TabelaZFrom() const
{
    // The first FROM at the outer level, skipping literals, comments and brackets.
    const QString s = m_sql.Tekst();
    const int n = static_cast<int>(s.size());
    int glebokosc = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar koniec = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            while (i < n && s.at(i) != koniec)
                ++i;
            continue;
        }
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
        if (glebokosc != 0 || !c.isLetter() || (i > 0 && (s.at(i - 1).isLetterOrNumber() || s.at(i - 1) == QLatin1Char('_'))))
            continue;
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

    bool jestWiersz = m_select.Krok();
    const int kolumn = sqlite3_column_count(st);
    bool saPolaDanych = false;
    for (Pole* p : m_polaWidok)
        saPolaDanych = saPolaDanych || p->JestDanych();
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
            for (int nr = 1; ZnajdzPole(nazwa); ++nr)
                nazwa = baza + QLatin1Char('_') + QString::number(nr);
            const char* decl = sqlite3_column_decltype(st, k);
            Pole* p = UtworzPole(nazwa, TypZDeklaracji(decl, jestWiersz ? sqlite3_column_type(st, k) : SQLITE_NULL),
                                 TrodzajPola::Dane, false);
            p->Rozmiar = RozmiarZDeklaracji(decl);
            p->m_kolumnaWyniku = k;
        }
    }

    m_tabelaDocelowa = TabelaZapisu.trimmed().isEmpty() ? TabelaZFrom() : TabelaZapisu.trimmed();
    for (Pole* p : m_polaWidok) {
        if (!p->JestDanych())
            continue;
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
    std::vector<Odczyt> odczyty;
    for (Pole* p : m_polaWidok)
        if (p->JestDanych())
            odczyty.push_back({p->Indeks(), p->m_kolumnaWyniku, p->Typ()});
    // The ORDER BY done here: each row's keys, read before its values are
    // converted, then the rows' order by them.
    const size_t kluczy = m_rekordy.empty() ? m_kluczePorzadku.size() : 0;
    KluczeWczytanych klucze;
    while (jestWiersz) {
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
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
        for (size_t k = 0; k < kluczy; ++k) {
            const int c = klucze.Porownaj(static_cast<size_t>(a) * kluczy + k, static_cast<size_t>(b) * kluczy + k);
            if (c != 0)
                return m_kluczePorzadku[k].malejaco ? c > 0 : c < 0;
        }
        return false;
    });
    m_miejsca.assign(kolejnosc.size(), 0);
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        m_miejsca[static_cast<size_t>(kolejnosc[i])] = static_cast<int>(i);
    m_kolejnosc = std::move(kolejnosc);
}

void ZbiorDanych::PrzygotujSelect()
{
    const QString tekst = m_sql.Tekst();
    m_selectSql.clear();
    m_kluczePorzadku.clear();
    m_select.Przygotuj(m_baza, m_sql);
    const PorzadekZapytania porzadek = PorzadekWPamieci ? PorzadekNaKoncu(tekst) : PorzadekZapytania();
    if (!porzadek.terminy.empty()
        && porzadek.terminy.front().porownanie.compare(QLatin1String("ZNAKIPL"), Qt::CaseInsensitive) == 0) {
        // Each term a column of the result, of a table the statement names once.
        sqlite3_stmt* st = m_select.Uchwyt();
        std::vector<KluczPorzadku> klucze;
        for (const TerminPorzadku& t : porzadek.terminy) {
            const bool znakiPL = t.porownanie.compare(QLatin1String("ZNAKIPL"), Qt::CaseInsensitive) == 0;
            if (t.kwalifikator.isEmpty() || (!znakiPL && !t.porownanie.isEmpty()
                                             && t.porownanie.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0))
                break;
            const QString tabela = TabelaKwalifikatora(tekst, t.kwalifikator);
            if (tabela.isEmpty())
                break;
            int kolumna = -1;
            for (int k = 0, n = sqlite3_column_count(st); k < n && kolumna < 0; ++k) {
                const char* tk = sqlite3_column_table_name(st, k);
                const char* ck = sqlite3_column_origin_name(st, k);
                if (tk && ck && RowneNazwy(QString::fromUtf8(tk), tabela) && RowneNazwy(QString::fromUtf8(ck), t.kolumna))
                    kolumna = k;
            }
            if (kolumna < 0)
                break;
            klucze.push_back({kolumna, znakiPL, t.malejaco});
        }
        if (klucze.size() == porzadek.terminy.size()) {
            m_select.PrzygotujWewnetrzne(m_baza, tekst.left(porzadek.poczatek));
            m_kluczePorzadku = std::move(klucze);
        }
    }
    m_selectSql = tekst;
}

void ZbiorDanych::OgraniczZapisDoPierwszejKopii(int kolumn)
{
    // A table named more than once anywhere in the statement (a self-join, or
    // a copy read by a subquery or a WITH clause): only the columns of its
    // first occurrence in the outer FROM are written; the origin table alone
    // cannot tell the copies apart, so each result column is traced to its
    // FROM item through the select list. A column that cannot be traced is read-only.
    int wystapien = 0;
    for (const PozycjaFrom& f : WszystkiePozycjeFrom(m_sql.Tekst()))
        wystapien += RowneNazwy(f.tabela, m_tabelaDocelowa) ? 1 : 0;
    if (wystapien < 2)
        return;
    const SkladniaZapytania skladnia = RozbierzZapytanie(m_sql.Tekst());
    int cel = -1;
    for (size_t f = 0; f < skladnia.from.size() && cel < 0; ++f)
        if (RowneNazwy(skladnia.from[f].tabela, m_tabelaDocelowa))
            cel = static_cast<int>(f);
    auto pozycjaAliasu = [&](const QString& alias) {
        for (size_t f = 0; f < skladnia.from.size(); ++f)
            if (RowneNazwy(skladnia.from[f].alias, alias))
                return static_cast<int>(f);
        return -2;
    };
    auto liczbaKolumn = [&](int f) {
        const QString& tabela = skladnia.from[static_cast<size_t>(f)].tabela;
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
    if (!slad || static_cast<int>(zrodla.size()) != kolumn)
        zrodla.assign(static_cast<size_t>(kolumn), -1);
    for (Pole* p : m_polaWidok)
        if (p->JestDanych() && p->m_doZapisu)
            p->m_doZapisu = cel >= 0 && zrodla[static_cast<size_t>(p->m_kolumnaWyniku)] == cel;
}

void ZbiorDanych::DodajRekord(const Wiersz& w)
{
    const size_t nr = m_dane.DodajWiersz();
    for (size_t k = 0; k < w.size() && k < m_dane.LiczbaKolumn(); ++k)
        m_dane.Ustaw(nr, k, w[k]);
    DopiszRekord();
}

void ZbiorDanych::DopiszRekord()
{
    Rekord r;
    r.id = m_nastepnyId++;
    m_rekordy.push_back(r);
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
        PobierzWiersze();
    } catch (...) {
        ZwolnijWiersze();
        UsunPolaDynamiczne();
        throw;
    }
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
    for (size_t k = m_polaWidok.size(); k-- > 0;)
        if (!m_polaWidok[k]->m_trwale)
            m_dane.UsunKolumne(k);
    for (size_t i = 0; i < m_pola.size();) {
        if (!m_pola[i]->m_trwale) {
            m_polaWidok.erase(std::remove(m_polaWidok.begin(), m_polaWidok.end(), m_pola[i].get()), m_polaWidok.end());
            m_pola.erase(m_pola.begin() + static_cast<long>(i));
            usuniete = true;
        } else {
            ++i;
        }
    }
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
    m_polaKlucza = p.trimmed();
    if (Aktywny())
        UstalKlucz();
}

void ZbiorDanych::UstalKlucz()
{
    ++m_ukladPol; // the key is left out of the required fields
    m_poleKlucza = nullptr;
    if (!m_polaKlucza.isEmpty()) {
        m_poleKlucza = ZnajdzPole(m_polaKlucza.section(QLatin1Char(';'), 0, 0));
    } else if (KluczZPierwszegoPola() && !m_polaWidok.empty()) {
        Pole* p = m_polaWidok.front();
        if (p->JestDanych() && JestTypemCalkowitym(p->Typ()))
            m_poleKlucza = p;
    }
    if (m_poleKlucza) {
        m_poleKlucza->UstawWymagane(false);
        m_poleKlucza->TylkoDoOdczytu = true;
    }
    m_poleWersji = nullptr;
    if (!KolumnaWersji.isEmpty())
        for (Pole* p : m_polaWidok)
            if (p != m_poleKlucza && p->JestDanych() && p->m_doZapisu && p->m_kolumnaWyniku >= 0
                && JestTypemCalkowitym(p->Typ()) && RowneNazwy(p->m_kolumna, KolumnaWersji)) {
                m_poleWersji = p;
                break;
            }
}

// --- values ------------------------------------------------------------------

QVariant ZbiorDanych::WartoscBufora(size_t i) const
{
    if (i < m_wBuforze.size() && !m_wBuforze[i])
        return m_dane.Wartosc(m_rekordEdycji, i);
    return m_buforDane.Wartosc(0, i);
}

bool ZbiorDanych::JestAktywnyWiersz() const
{
    if (m_zastepstwo != Zastepstwo::Brak)
        return true;
    switch (m_stan) {
    case TstanZbioru::Edycja:
    case TstanZbioru::Wstawianie:
        return true;
    case TstanZbioru::Przegladanie:
        return m_kursor >= 0 && m_kursor < static_cast<int>(m_widok.size());
    default:
        return false;
    }
}

QVariant ZbiorDanych::WartoscAktywna(size_t i) const
{
    if (m_zastepstwo == Zastepstwo::Rekord)
        return m_dane.Wartosc(m_rekordZastepczy, i);
    if (m_zastepstwo == Zastepstwo::Bufor || JestEdycja())
        return WartoscBufora(i);
    return m_dane.Wartosc(static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]), i);
}

void ZbiorDanych::Kalkuluj(Zastepstwo gdzie, size_t r)
{
    for (Pole* p : m_polaWidok)
        if (p->Rodzaj() == TrodzajPola::Kalkulowane) {
            const size_t i = static_cast<size_t>(p->Indeks());
            if (gdzie == Zastepstwo::Bufor) {
                m_buforDane.UstawNull(0, i);
                if (i < m_wBuforze.size())
                    ZaznaczWBuforze(i);
            } else {
                m_dane.UstawNull(r, i);
            }
        }
    if (!KalkulujPola)
        return;
    const Zastepstwo poprzednie = m_zastepstwo;
    const size_t poprzedniRekord = m_rekordZastepczy;
    const TstanZbioru stan = m_stan;
    m_zastepstwo = gdzie;
    m_rekordZastepczy = r;
    m_stan = TstanZbioru::Kalkulacja;
    struct Przywroc {
        ZbiorDanych* z;
        Zastepstwo zast;
        size_t rek;
        TstanZbioru stan;
        ~Przywroc()
        {
            z->m_zastepstwo = zast;
            z->m_rekordZastepczy = rek;
            z->m_stan = stan;
        }
    } przywroc{this, poprzednie, poprzedniRekord, stan};
    KalkulujPola(*this);
}

void ZbiorDanych::ZapewnijKalkulowaneRekordu(size_t r)
{
    Rekord& rek = m_rekordy[r];
    if (!rek.kalkOk) {
        rek.kalkOk = true; // before the handler, so that it may read the row
        Kalkuluj(Zastepstwo::Rekord, r);
    }
}

const Pole* ZbiorDanych::PoleKluczaLookup(const Pole* pole) const
{
    return ZnajdzPole(pole->PolaKluczaLookup.section(QLatin1Char(';'), 0, 0));
}

QVariant ZbiorDanych::OdczytajWartosc(const Pole* p)
{
    if (p->Rodzaj() == TrodzajPola::Lookup) {
        const Pole* klucz = PoleKluczaLookup(p);
        if (!klucz || !JestAktywnyWiersz())
            return QVariant();
        return WartoscLookupDla(p, OdczytajWartosc(klucz));
    }
    if (p->Rodzaj() == TrodzajPola::Kalkulowane && m_zastepstwo == Zastepstwo::Brak) {
        if (JestEdycja()) {
            if (!m_buforKalkOk) {
                m_buforKalkOk = true;
                Kalkuluj(Zastepstwo::Bufor, 0);
            }
        } else if (m_stan == TstanZbioru::Przegladanie && m_kursor >= 0) {
            ZapewnijKalkulowaneRekordu(static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]));
        }
    }
    if (!JestAktywnyWiersz())
        return QVariant();
    return WartoscAktywna(static_cast<size_t>(p->Indeks()));
}

QVariant ZbiorDanych::WartoscRekordu(size_t r, const Pole* p)
{
    if (p->Rodzaj() == TrodzajPola::Lookup) {
        const Pole* klucz = PoleKluczaLookup(p);
        return klucz ? WartoscLookupDla(p, m_dane.Wartosc(r, static_cast<size_t>(klucz->Indeks()))) : QVariant();
    }
    if (p->Rodzaj() == TrodzajPola::Kalkulowane)
        ZapewnijKalkulowaneRekordu(r);
    return m_dane.Wartosc(r, static_cast<size_t>(p->Indeks()));
}

QVariant ZbiorDanych::WartoscWiersza(int nr, const Pole* pole)
{
    if (nr == m_kursor && JestEdycja())
        return OdczytajWartosc(pole);
    if (nr < 0 || nr >= static_cast<int>(m_widok.size()))
        return QVariant();
    return WartoscRekordu(static_cast<size_t>(m_widok[static_cast<size_t>(nr)]), pole);
}

ZbiorDanych::Wiersz ZbiorDanych::DaneWiersza(int nr)
{
    Wiersz w;
    w.reserve(m_polaWidok.size());
    for (Pole* p : m_polaWidok)
        w.push_back(WartoscWiersza(nr, p));
    return w;
}

QVariant ZbiorDanych::WartoscLookupDla(const Pole* pole, const QVariant& k)
{
    ZbiorDanych* dawca = pole->DawcaLookup;
    if (!dawca || !dawca->Aktywny() || !k.isValid())
        return QVariant();
    BuforLookup& b = m_lookupy[pole];
    if (b.generacja != dawca->Generacja()) {
        b.mapa.clear();
        const Pole* dk = dawca->ZnajdzPole(pole->KluczDawcy);
        const Pole* dw = dawca->ZnajdzPole(pole->WynikDawcy);
        if (!dk || !dw)
            return QVariant();
        for (size_t i = 0; i < dawca->m_rekordy.size(); ++i) {
            const size_t r = dawca->WierszWKolejnosci(i);
            if (dawca->m_rekordy[r].usuniety)
                continue;
            const QString kl = dawca->WartoscRekordu(r, dk).toString();
            if (!b.mapa.contains(kl))
                b.mapa.insert(kl, dawca->WartoscRekordu(r, dw));
        }
        b.generacja = dawca->Generacja();
    }
    return b.mapa.value(k.toString());
}

QVariant ZbiorDanych::WartoscLookup(const Pole* pole) { return OdczytajWartosc(pole); }

void ZbiorDanych::PrzeliczKalkulowane()
{
    for (Rekord& r : m_rekordy)
        r.kalkOk = false;
    m_buforKalkOk = false;
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
}

void ZbiorDanych::UstawWartoscPola(Pole* p, const QVariant& v, bool gotowa)
{
    const size_t i = static_cast<size_t>(p->Indeks());
    if (m_stan == TstanZbioru::Kalkulacja && m_zastepstwo != Zastepstwo::Brak) {
        if (p->Rodzaj() != TrodzajPola::Kalkulowane)
            throw EMojeBledy(QStringLiteral("Pole \"%1\" nie jest polem kalkulowanym").arg(p->Etykieta()));
        if (m_zastepstwo == Zastepstwo::Rekord) {
            m_dane.Ustaw(m_rekordZastepczy, i, p->Konwertuj(v));
        } else {
            m_buforDane.Ustaw(0, i, p->Konwertuj(v));
            ZaznaczWBuforze(i);
        }
        return;
    }
    if (!JestEdycja())
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" nie jest w stanie edycji ani wstawiania").arg(Nazwa()));
    if (p->Rodzaj() == TrodzajPola::Lookup || (p->JestDanych() && (p->TylkoDoOdczytu || !p->m_doZapisu)))
        throw EMojeBledy(QStringLiteral("Pole \"%1\" jest tylko do odczytu").arg(p->Etykieta()));
    m_buforDane.Ustaw(0, i, gotowa ? v : p->Konwertuj(v));
    PoPrzypisaniu(p, i);
}

bool ZbiorDanych::PrzypisanieWprost(const Pole* p, MagazynWierszy::Rodzaj rodzaj) const
{
    // A plain edit of a writable data field of that kind; anything else goes the general way.
    return JestEdycja() && p->JestDanych() && !p->TylkoDoOdczytu && p->m_doZapisu
           && m_buforDane.RodzajKolumny(static_cast<size_t>(p->Indeks())) == rodzaj;
}

void ZbiorDanych::UstawLiczbePola(Pole* p, double v)
{
    if (!PrzypisanieWprost(p, MagazynWierszy::Rodzaj::Liczba)) {
        UstawWartoscPola(p, QVariant(v), true);
        return;
    }
    const size_t i = static_cast<size_t>(p->Indeks());
    m_buforDane.UstawLiczbe(0, i, v);
    PoPrzypisaniu(p, i);
}

void ZbiorDanych::UstawCalkowitaPola(Pole* p, qint64 v)
{
    if (!PrzypisanieWprost(p, MagazynWierszy::Rodzaj::Calkowita)) {
        UstawWartoscPola(p, QVariant(static_cast<qlonglong>(v)), true);
        return;
    }
    const size_t i = static_cast<size_t>(p->Indeks());
    m_buforDane.UstawCalkowita(0, i, v);
    PoPrzypisaniu(p, i);
}

void ZbiorDanych::PoPrzypisaniu(Pole* p, size_t i)
{
    ZaznaczWBuforze(i);
    if (p->JestDanych()) {
        m_zmienione[i] = m_pochodne > 0 ? kPochodne : kWlasne;
        m_buforKalkOk = false;
    }
    if (p->PoZmianie)
        p->PoZmianie(*p);
    PowiadomSluchaczy(TzdarzenieZbioru::ZmianaRekordu);
}

bool ZbiorDanych::Zmieniony() const
{
    return JestEdycja()
           && std::any_of(m_zmienione.begin(), m_zmienione.end(), [](char z) { return z != kNiezmienione; });
}

// --- cursor ------------------------------------------------------------------

void ZbiorDanych::WymagajOtwarcia() const
{
    if (!Aktywny())
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" jest zamknięty").arg(Nazwa()));
}

void ZbiorDanych::PrzedRuchem()
{
    WymagajOtwarcia();
    if (!JestEdycja())
        return;
    if (Zmieniony())
        Zatwierdz();
    else
        Anuluj();
}

void ZbiorDanych::PoRuchu()
{
    if (PoPrzewinieciu)
        PoPrzewinieciu(*this);
    PowiadomSluchaczy(TzdarzenieZbioru::Przewiniecie);
}

void ZbiorDanych::Pierwszy()
{
    PrzedRuchem();
    m_kursor = m_widok.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_widok.empty();
    PoRuchu();
}

void ZbiorDanych::Ostatni()
{
    PrzedRuchem();
    m_kursor = static_cast<int>(m_widok.size()) - 1;
    m_eof = true;
    m_bof = m_widok.empty();
    PoRuchu();
}

void ZbiorDanych::Nastepny()
{
    PrzedRuchem();
    if (m_kursor + 1 < static_cast<int>(m_widok.size())) {
        ++m_kursor;
        m_bof = false;
        m_eof = false;
        PoRuchu();
    } else {
        m_eof = true;
        m_bof = m_widok.empty();
    }
}

void ZbiorDanych::Poprzedni()
{
    PrzedRuchem();
    if (m_kursor > 0) {
        --m_kursor;
        m_bof = false;
        m_eof = false;
        PoRuchu();
    } else {
        m_bof = true;
        m_eof = m_widok.empty();
    }
}

int ZbiorDanych::Przesun(int ile)
{
    int wykonane = 0;
    while (ile > 0 && !m_eof) {
        const int przed = m_kursor;
        Nastepny();
        if (m_kursor != przed)
            ++wykonane;
        --ile;
    }
    while (ile < 0 && !m_bof) {
        const int przed = m_kursor;
        Poprzedni();
        if (m_kursor != przed)
            --wykonane;
        ++ile;
    }
    return wykonane;
}

void ZbiorDanych::UstawNrRekordu(int nr)
{
    PrzedRuchem();
    if (m_widok.empty())
        return;
    m_kursor = std::clamp(nr, 1, static_cast<int>(m_widok.size())) - 1;
    m_bof = m_eof = false;
    PoRuchu();
}

// --- editing -------------------------------------------------------------------

void ZbiorDanych::WymagajZapisu() const
{
    WymagajOtwarcia();
    if (TylkoDoOdczytu)
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" jest tylko do odczytu").arg(Nazwa()));
}

void ZbiorDanych::UstawStan(TstanZbioru s)
{
    m_stan = s;
    PowiadomSluchaczy(TzdarzenieZbioru::ZmianaStanu);
}

void ZbiorDanych::ZaznaczWBuforze(size_t i)
{
    if (!m_wBuforze[i]) {
        m_wBuforze[i] = 1;
        m_obecne.push_back(i);
    }
}

const MagazynWierszy* ZbiorDanych::SzybkiWiersz(const Pole* p, size_t& r) const
{
    // A data field read straight from the stored row or the buffer, without a QVariant.
    if (!p->JestDanych() || m_zastepstwo != Zastepstwo::Brak)
        return nullptr;
    const size_t i = static_cast<size_t>(p->Indeks());
    if (JestEdycja()) {
        if (m_wBuforze[i]) {
            r = 0;
            return &m_buforDane;
        }
        r = m_rekordEdycji;
        return &m_dane;
    }
    if (m_stan == TstanZbioru::Przegladanie && m_kursor >= 0 && m_kursor < static_cast<int>(m_widok.size())) {
        r = static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]);
        return &m_dane;
    }
    return nullptr;
}

namespace {

// The value of a stored cell of the wanted kind (null reads as 0); false for
// no row or another kind, where the caller takes the slow path.
template <typename T, typename W>
bool SzybkaWartosc(const MagazynWierszy* m, size_t r, size_t i, MagazynWierszy::Rodzaj rodzaj,
                   W (MagazynWierszy::*czytaj)(size_t, size_t) const, T& w)
{
    if (!m || m->RodzajKolumny(i) != rodzaj)
        return false;
    w = m->JestNull(r, i) ? 0 : (m->*czytaj)(r, i);
    return true;
}

} // namespace

bool ZbiorDanych::SzybkaLiczba(const Pole* p, double& d) const
{
    size_t r = 0;
    const MagazynWierszy* m = SzybkiWiersz(p, r);
    return SzybkaWartosc(m, r, static_cast<size_t>(p->Indeks()), MagazynWierszy::Rodzaj::Liczba,
                         &MagazynWierszy::Liczba, d);
}

bool ZbiorDanych::SzybkaCalkowita(const Pole* p, qint64& c) const
{
    size_t r = 0;
    const MagazynWierszy* m = SzybkiWiersz(p, r);
    return SzybkaWartosc(m, r, static_cast<size_t>(p->Indeks()), MagazynWierszy::Rodzaj::Calkowita,
                         &MagazynWierszy::Calkowita, c);
}

bool ZbiorDanych::SzybkiTekst(const Pole* p, QString& t) const
{
    size_t r = 0;
    const MagazynWierszy* m = SzybkiWiersz(p, r);
    const size_t i = static_cast<size_t>(p->Indeks());
    if (!m || m->RodzajKolumny(i) != MagazynWierszy::Rodzaj::Tekst)
        return false;
    if (m->JestNull(r, i)) {
        t = QString();
    } else {
        const std::string_view b = m->Bajty(r, i);
        t = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
    }
    return true;
}

void ZbiorDanych::OproznijBufor()
{
    // The buffer row keeps its columns for the next edit; the flags say what it holds.
    m_obecne.clear();
    m_zmienione.clear();
    m_wBuforze.clear();
    m_pochodneDoPrzeliczenia = false;
}

void ZbiorDanych::PrzygotujBufor()
{
    const size_t n = m_polaWidok.size();
    if (m_buforDane.LiczbaWierszy() == 1 && m_buforDane.LiczbaKolumn() == n
        && std::memcmp(m_buforDane.Rodzaje(), m_dane.Rodzaje(), n * sizeof(MagazynWierszy::Rodzaj)) == 0)
        return;
    m_buforDane.Wyczysc();
    m_buforDane.UsunKolumny();
    for (size_t i = 0; i < m_polaWidok.size(); ++i)
        m_buforDane.DodajKolumne(m_dane.RodzajKolumny(i));
    m_buforDane.DodajWiersz();
}

void ZbiorDanych::Edytuj()
{
    if (JestEdycja())
        return;
    WymagajZapisu();
    if (m_widok.empty() || m_kursor < 0) {
        Wstaw();
        return;
    }
    if (PrzedEdycja)
        PrzedEdycja(*this);
    const size_t r = static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]);
    // Nothing is copied: the buffer takes only what is assigned. The
    // calculated fields are the stored row's while it holds them; else they
    // are computed on the edited row when first read.
    OproznijBufor();
    PrzygotujBufor();
    m_zmienione.assign(m_polaWidok.size(), 0);
    m_wBuforze.assign(m_polaWidok.size(), 0);
    m_rekordEdycji = r;
    m_buforKalkOk = m_rekordy[r].kalkOk;
    UstawStan(TstanZbioru::Edycja);
}

void ZbiorDanych::RozpocznijWstawianie(bool dopisz)
{
    WymagajZapisu();
    PrzedRuchem();
    if (PrzedWstawieniem)
        PrzedWstawieniem(*this);
    OproznijBufor();
    PrzygotujBufor();
    m_zmienione.assign(m_polaWidok.size(), 0);
    m_wBuforze.assign(m_polaWidok.size(), 1);
    for (size_t i = 0; i < m_polaWidok.size(); ++i) {
        m_buforDane.UstawNull(0, i);
        m_obecne.push_back(i);
    }
    m_buforKalkOk = false;
    m_dopisywanie = dopisz;
    m_kursorPrzedWstawieniem = m_kursor;
    UstawStan(TstanZbioru::Wstawianie);
    if (PoWstawieniu) {
        try {
            PoWstawieniu(*this);
        } catch (...) {
            Anuluj();
            throw;
        }
    }
}

void ZbiorDanych::Wstaw() { RozpocznijWstawianie(false); }
void ZbiorDanych::Dopisz() { RozpocznijWstawianie(true); }

void ZbiorDanych::SprawdzWymagane()
{
    // The required fields, listed anew when a field or its requirement changes.
    if (m_ukladWymaganych != m_ukladPol) {
        m_wymagane.clear();
        for (Pole* p : m_polaWidok)
            if (p->JestDanych() && p->Wymagane() && p != m_poleKlucza)
                m_wymagane.push_back(p);
        m_ukladWymaganych = m_ukladPol;
    }
    for (Pole* p : m_wymagane) {
        const QVariant v = WartoscBufora(static_cast<size_t>(p->Indeks()));
        if (!v.isValid() || (JestTypemTekstu(p->Typ()) && v.toString().isEmpty()))
            throw EMojeBledy(QStringLiteral("Pole \"%1\" musi mieć wartość").arg(p->Etykieta()));
    }
}

void ZbiorDanych::Zatwierdz()
{
    if (!JestEdycja())
        return;
    if (m_pochodneDoPrzeliczenia && PrzeliczPochodne) {
        PrzeliczPochodne(*this);
        m_pochodneDoPrzeliczenia = false;
        if (!JestEdycja())
            return;
    }
    if (PrzedZapisem)
        PrzedZapisem(*this);
    SprawdzWymagane();
    const bool nowy = m_stan == TstanZbioru::Wstawianie;
    const bool przestaw = nowy ? (m_filtrowany || !m_polaIndeksu.trimmed().isEmpty()) : DotyczyWidoku(m_zmienione);
    ZapiszWiersz(nowy);

    quint64 id = 0;
    if (nowy) {
        const size_t nr = m_dane.DodajWiersz();
        for (size_t i = 0; i < m_polaWidok.size(); ++i)
            m_dane.Kopiuj(nr, i, m_buforDane, 0);
        DopiszRekord();
        id = m_rekordy.back().id;
        const int idx = static_cast<int>(m_rekordy.size()) - 1;
        int poz = m_dopisywanie ? static_cast<int>(m_widok.size()) : std::max(0, m_kursorPrzedWstawieniem);
        poz = std::min(poz, static_cast<int>(m_widok.size()));
        m_widok.insert(m_widok.begin() + poz, idx);
        m_kursor = poz;
    } else {
        const size_t nr = static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]);
        Rekord& r = m_rekordy[nr];
        for (size_t i : m_obecne)
            if (m_wBuforze[i])
                m_dane.Kopiuj(nr, i, m_buforDane, 0);
        r.kalkOk = false;
        id = r.id;
    }
    OproznijBufor();
    ++m_generacja;
    m_stan = TstanZbioru::Przegladanie;
    m_eof = m_bof = false;
    if (przestaw)
        PrzestawWiersz(id);
    if (PoZapisie)
        PoZapisie(*this);
    PowiadomSluchaczy(TzdarzenieZbioru::ZmianaStanu);
}

void ZbiorDanych::Anuluj()
{
    if (!JestEdycja())
        return;
    const bool nowy = m_stan == TstanZbioru::Wstawianie;
    OproznijBufor();
    if (nowy) {
        m_kursor = m_widok.empty() ? -1 : std::clamp(m_kursorPrzedWstawieniem, 0, static_cast<int>(m_widok.size()) - 1);
        m_eof = m_widok.empty();
        m_bof = m_widok.empty();
    }
    UstawStan(TstanZbioru::Przegladanie);
}

void ZbiorDanych::Usun()
{
    WymagajZapisu();
    if (m_stan == TstanZbioru::Wstawianie) {
        Anuluj();
        return;
    }
    if (m_stan == TstanZbioru::Edycja)
        Anuluj();
    if (m_widok.empty() || m_kursor < 0)
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" jest pusty").arg(Nazwa()));
    if (PrzedUsunieciem)
        PrzedUsunieciem(*this);
    const size_t r = static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]);
    UsunWiersz(r);
    m_rekordy[r].usuniety = true;
    m_dane.ZwolnijWiersz(r);
    m_widok.erase(m_widok.begin() + m_kursor);
    if (m_kursor >= static_cast<int>(m_widok.size()))
        m_kursor = static_cast<int>(m_widok.size()) - 1;
    m_eof = m_widok.empty();
    m_bof = m_widok.empty();
    ++m_generacja;
    if (PoUsunieciu)
        PoUsunieciu(*this);
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
    if (PoPrzewinieciu)
        PoPrzewinieciu(*this);
}

// --- writing to the database -------------------------------------------------------

Wyrazenie* ZbiorDanych::ZnajdzZapis(const std::string& klucz)
{
    auto it = m_zapisy.find(klucz);
    if (it == m_zapisy.end())
        return nullptr;
    it->second.Resetuj();
    return &it->second;
}

Wyrazenie& ZbiorDanych::DodajZapis(const std::string& klucz, const QString& sql)
{
    Wyrazenie w;
    w.PrzygotujWewnetrzne(m_baza, sql);
    return m_zapisy.insert_or_assign(klucz, std::move(w)).first->second;
}

Wyrazenie& ZbiorDanych::WyrazenieZapisu(const std::string& klucz, const QString& sql)
{
    Wyrazenie* w = ZnajdzZapis(klucz);
    return w ? *w : DodajZapis(klucz, sql);
}

void ZbiorDanych::ZapiszWiersz(bool nowy)
{
    std::vector<Pole*>& kolumny = m_kolumnyZapisu;
    kolumny.clear();
    std::string& klucz = m_kluczZapisu;
    klucz.clear();
    // The version is the program's to raise, never an assigned value.
    Pole* const wersja = nowy ? nullptr : m_poleWersji;
    klucz.push_back(nowy ? 'I' : wersja ? 'V' : SprawdzajCalyWiersz ? 'W' : 'U');
    // What was assigned is in the buffer; in field order the statement's text
    // is the same for the same columns.
    m_kolejnoscZapisu = m_obecne;
    std::sort(m_kolejnoscZapisu.begin(), m_kolejnoscZapisu.end());
    for (size_t i : m_kolejnoscZapisu) {
        Pole* p = m_polaWidok[i];
        if (p->JestDanych() && p->m_doZapisu && m_zmienione[i] && (nowy || (p != m_poleKlucza && p != wersja))) {
            kolumny.push_back(p);
            const quint16 nrPola = static_cast<quint16>(i);
            klucz.append(reinterpret_cast<const char*>(&nrPola), sizeof nrPola);
        }
    }
    if (!nowy && kolumny.empty())
        return;
    if (!m_baza)
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" nie ma połączenia z bazą danych").arg(Nazwa()));
    if (m_tabelaDocelowa.isEmpty())
        throw EMojeBledy(QStringLiteral("Nie ustalono tabeli do zapisu zbioru danych \"%1\"").arg(Nazwa()));
    m_baza->ZanotujZapis(this);
    const bool kluczWTabeli = m_poleKlucza && m_poleKlucza->m_doZapisu;
    const auto tabela = [this] { return CytujZbiorDanych(m_tabelaDocelowa); };

    if (!nowy) {
        if (!kluczWTabeli)
            throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" nie ma pola klucza - zapis niemożliwy").arg(Nazwa()));
        const QVariant kl = WartoscBufora(static_cast<size_t>(m_poleKlucza->Indeks()));
        if (!kl.isValid())
            throw EMojeBledy(QStringLiteral("Rekord zbioru danych \"%1\" nie ma klucza - zapis niemożliwy").arg(Nazwa()));
        // The written columns (the whole row when so told, its version when
        // it has one) must still hold what was read: a row another
        // workstation changed or deleted meanwhile is not overwritten.
        const size_t odczytany = static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]);
        const std::vector<Pole*>& straz = wersja ? m_polaWiersza = {wersja}
                                          : SprawdzajCalyWiersz ? PolaWiersza()
                                                                : kolumny;
        Wyrazenie* w = ZnajdzZapis(klucz);
        if (!w) {
            ZapewnijOdczytPola(m_baza->Uchwyt());
            QString sql = QStringLiteral("UPDATE ") + tabela() + QStringLiteral(" SET ");
            for (size_t k = 0; k < kolumny.size(); ++k)
                sql += CytujZbiorDanych(kolumny[k]->m_kolumna) + QStringLiteral(" = ?, ");
            if (wersja)
                sql += CytujZbiorDanych(wersja->m_kolumna) + QStringLiteral(" = ?, ");
            sql.chop(2);
            sql += QStringLiteral(" WHERE ") + CytujZbiorDanych(m_poleKlucza->m_kolumna) + QStringLiteral(" = ?")
                   + WarunekOdczytanych(straz, static_cast<int>(kolumny.size()) + (wersja ? 3 : 2));
            w = &DodajZapis(klucz, sql);
        }
        int nr = 1;
        for (Pole* p : kolumny)
            WiazKomorke(w->Uchwyt(), nr++, p, m_buforDane, 0, static_cast<size_t>(p->Indeks()), false);
        const size_t iWersji = wersja ? static_cast<size_t>(wersja->Indeks()) : 0;
        const qint64 nowaWersja = wersja ? m_dane.Wartosc(odczytany, iWersji).toLongLong() + 1 : 0;
        if (wersja)
            w->Wiaz(nr++, QVariant(nowaWersja));
        w->Wiaz(nr++, kl);
        WiazOdczytane(*w, nr, straz, odczytany);
        int zmian = 0;
        {
            const ZwolnijWiazania zwolnij{w};
            while (w->Krok()) {
            }
            zmian = sqlite3_changes(m_baza->Uchwyt());
        }
        if (zmian != 1) {
            if (!OdczytajPonownie(kl, odczytany))
                throw EBladBazy(KomunikatUsunietego(m_tabelaDocelowa));
            // The user's own values stay on the row as read again; what the
            // module derives from them is derived anew before they are posted.
            if (PrzeliczPochodne) {
                m_pochodneDoPrzeliczenia = true;
                PrzeliczPochodne(*this);
                m_pochodneDoPrzeliczenia = false;
            }
            throw EBladBazy(KomunikatZmienionego(m_tabelaDocelowa)
                            + QStringLiteral(" Odczytano go ponownie; zapisz swoje zmiany jeszcze raz albo je anuluj."));
        }
        if (wersja) {
            // The row as stored now; the buffer's copy follows it in case it held an assignment.
            m_dane.UstawCalkowita(odczytany, iWersji, nowaWersja);
            m_buforDane.UstawCalkowita(0, iWersji, nowaWersja);
        }
        return;
    }

    // Insert.
    Wyrazenie* w = ZnajdzZapis(klucz);
    if (!w) {
        QString sql = QStringLiteral("INSERT INTO ") + tabela();
        if (kolumny.empty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QString nazwy, znaki;
            for (size_t k = 0; k < kolumny.size(); ++k) {
                if (k) {
                    nazwy += QStringLiteral(", ");
                    znaki += QStringLiteral(", ");
                }
                nazwy += CytujZbiorDanych(kolumny[k]->m_kolumna);
                znaki += QLatin1Char('?');
            }
            sql += QStringLiteral(" (") + nazwy + QStringLiteral(") VALUES (") + znaki + QLatin1Char(')');
        }
        w = &DodajZapis(klucz, sql);
    }
    int nr = 1;
    for (Pole* p : kolumny)
        WiazKomorke(w->Uchwyt(), nr++, p, m_buforDane, 0, static_cast<size_t>(p->Indeks()), false);
    {
        const ZwolnijWiazania zwolnij{w};
        while (w->Krok()) {
        }
    }
    const qint64 rowid = m_baza->OstatniKlucz();

    // Read the new row back: the key numbered by the database and the defaults.
    QString lista;
    const std::vector<Pole*> wlasne = PolaTabeliZapisu(lista);
    if (wlasne.empty())
        return;
    Wyrazenie& odczyt = WyrazenieZapisu("R", QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + tabela()
                                                 + QStringLiteral(" WHERE rowid = ?"));
    odczyt.Wiaz(1, QVariant(static_cast<qlonglong>(rowid)));
    if (odczyt.Krok()) {
        for (size_t k = 0; k < wlasne.size(); ++k) {
            const size_t i = static_cast<size_t>(wlasne[k]->Indeks());
            m_buforDane.UstawNull(0, i);
            CzytajKolumneDo(odczyt.Uchwyt(), static_cast<int>(k), wlasne[k]->Typ(), m_buforDane, 0, i);
        }
    }
    odczyt.Resetuj();
    OdczytajDolaczone();
}

void ZbiorDanych::OdczytajDolaczone()
{
    // The new row through the dataset's own query, for the columns the write
    // table does not hold (a joined name, an expression): shown and sorted at
    // once, not after the next refresh.
    std::vector<Pole*> obce;
    for (Pole* p : m_polaWidok)
        if (p->JestDanych() && !p->m_doZapisu && p->m_kolumnaWyniku >= 0)
            obce.push_back(p);
    if (obce.empty() || !m_poleKlucza || !m_poleKlucza->m_doZapisu)
        return;
    const QVariant klucz = WartoscBufora(static_cast<size_t>(m_poleKlucza->Indeks()));
    if (!klucz.isValid() || klucz.isNull())
        return;
    QString zapytanie = m_sql.Tekst().trimmed();
    while (zapytanie.endsWith(QLatin1Char(';')))
        zapytanie.chop(1);
    try {
        Wyrazenie& odczyt = WyrazenieZapisu("J", QStringLiteral("SELECT * FROM (") + zapytanie
                                                     + QStringLiteral(") WHERE ") + CytujZbiorDanych(m_poleKlucza->NazwaPola())
                                                     + QStringLiteral(" = ?"));
        odczyt.WiazWszystkie(m_sql.Wartosci());
        odczyt.Wiaz(static_cast<int>(m_sql.Wartosci().size()) + 1, klucz);
        const ZwolnijWiazania zwolnij{&odczyt};
        if (odczyt.Krok())
            for (Pole* p : obce) {
                const size_t i = static_cast<size_t>(p->Indeks());
                m_buforDane.UstawNull(0, i);
                CzytajKolumneDo(odczyt.Uchwyt(), p->m_kolumnaWyniku, p->Typ(), m_buforDane, 0, i);
            }
    } catch (const EMojeBledy&) {
        // The row is stored already: a query that cannot be read this way
        // leaves these columns empty until the next refresh, never a second insert.
    }
}

std::vector<Pole*> ZbiorDanych::PolaTabeliZapisu(QString& lista) const
{
    std::vector<Pole*> wlasne;
    for (Pole* p : m_polaWidok)
        if (p->JestDanych() && p->m_doZapisu) {
            if (!wlasne.empty())
                lista += QStringLiteral(", ");
            lista += CytujZbiorDanych(p->m_kolumna);
            wlasne.push_back(p);
        }
    return wlasne;
}

void ZbiorDanych::UsunWiersz(size_t r)
{
    if (!m_baza)
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" nie ma połączenia z bazą danych").arg(Nazwa()));
    if (!m_poleKlucza || !m_poleKlucza->m_doZapisu)
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" nie ma pola klucza - usunięcie niemożliwe").arg(Nazwa()));
    const QVariant kl = m_dane.Wartosc(r, static_cast<size_t>(m_poleKlucza->Indeks()));
    m_baza->ZanotujZapis(this);
    // Only the row as read goes: one another workstation changed meanwhile stays.
    const std::vector<Pole*>& straz = m_poleWersji ? m_polaWiersza = {m_poleWersji} : PolaWiersza();
    Wyrazenie* w = ZnajdzZapis("D");
    if (!w) {
        ZapewnijOdczytPola(m_baza->Uchwyt());
        w = &DodajZapis("D", QStringLiteral("DELETE FROM ") + CytujZbiorDanych(m_tabelaDocelowa) + QStringLiteral(" WHERE ")
                                 + CytujZbiorDanych(m_poleKlucza->m_kolumna) + QStringLiteral(" = ?")
                                 + WarunekOdczytanych(straz, 2));
    }
    w->Wiaz(1, kl);
    WiazOdczytane(*w, 2, straz, r);
    int zmian = 0;
    {
        const ZwolnijWiazania zwolnij{w};
        while (w->Krok()) {
        }
        zmian = sqlite3_changes(m_baza->Uchwyt());
    }
    if (zmian == 0) {
        if (!OdczytajPonownie(kl, r))
            throw EBladBazy(KomunikatUsunietego(m_tabelaDocelowa));
        throw EBladBazy(KomunikatZmienionego(m_tabelaDocelowa)
                        + QStringLiteral(" Odczytano go ponownie i nie usunięto."));
    }
}

const std::vector<Pole*>& ZbiorDanych::PolaWiersza()
{
    m_polaWiersza.clear();
    for (Pole* p : m_polaWidok)
        if (p->JestDanych() && p->m_doZapisu && p != m_poleKlucza)
            m_polaWiersza.push_back(p);
    return m_polaWiersza;
}

QString ZbiorDanych::WarunekOdczytanych(const std::vector<Pole*>& pola, int nr)
{
    // The value as read, bound once: a plain binary comparison settles almost
    // every row; ODCZYTPOLA settles stored forms that differ from what the
    // dataset shows (trailing blanks, a time in a date column ...).
    QString sql;
    for (const Pole* p : pola) {
        const QString kol = CytujZbiorDanych(p->m_kolumna), parametr = QStringLiteral("?") + QString::number(nr++);
        sql += QStringLiteral(" AND (") + kol + QStringLiteral(" IS ") + parametr
               + QStringLiteral(" COLLATE BINARY OR ODCZYTPOLA(") + kol + QStringLiteral(", ")
               + QString::number(static_cast<int>(p->Typ())) + QStringLiteral(") IS ") + parametr + QLatin1Char(')');
    }
    return sql;
}

void ZbiorDanych::WiazOdczytane(Wyrazenie& w, int nr, const std::vector<Pole*>& pola, size_t r) const
{
    for (const Pole* p : pola)
        WiazKomorke(w.Uchwyt(), nr++, p, m_dane, r, static_cast<size_t>(p->Indeks()), true);
}

bool ZbiorDanych::OdczytajPonownie(const QVariant& klucz, size_t r)
{
    // The row as the table holds it now. In the edit buffer the columns the
    // user has not assigned follow it, and so do the derived ones; the user's
    // own values stay.
    QString lista;
    const std::vector<Pole*> wlasne = PolaTabeliZapisu(lista);
    Wyrazenie& odczyt = WyrazenieZapisu("K", QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ")
                                                 + CytujZbiorDanych(m_tabelaDocelowa) + QStringLiteral(" WHERE ")
                                                 + CytujZbiorDanych(m_poleKlucza->m_kolumna) + QStringLiteral(" = ?"));
    odczyt.Wiaz(1, klucz);
    const bool jest = odczyt.Krok();
    if (jest) {
        for (size_t k = 0; k < wlasne.size(); ++k) {
            const size_t i = static_cast<size_t>(wlasne[k]->Indeks());
            m_dane.UstawNull(r, i);
            CzytajKolumneDo(odczyt.Uchwyt(), static_cast<int>(k), wlasne[k]->Typ(), m_dane, r, i);
            if (i < m_zmienione.size() && m_zmienione[i] != kWlasne && i < m_wBuforze.size() && m_wBuforze[i]) {
                // follows the stored row
                m_wBuforze[i] = 0;
                m_zmienione[i] = kNiezmienione;
                m_obecne.erase(std::remove(m_obecne.begin(), m_obecne.end(), i), m_obecne.end());
            }
        }
        m_rekordy[r].kalkOk = false;
        m_buforKalkOk = false;
        ++m_generacja;
    }
    odczyt.Resetuj();
    if (jest)
        PowiadomSluchaczy(TzdarzenieZbioru::ZmianaRekordu);
    return jest;
}

// --- views -------------------------------------------------------------------------

void ZbiorDanych::WlaczKontrolki()
{
    if (m_wylaczone > 0)
        --m_wylaczone;
    if (m_wylaczone == 0 && m_zaleglePowiadomienie) {
        m_zaleglePowiadomienie = false;
        PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
    }
}

int ZbiorDanych::DodajSluchacza(std::function<void(TzdarzenieZbioru)> f)
{
    const int id = m_nastepnySluchacz++;
    m_sluchacze.emplace_back(id, std::move(f));
    return id;
}

void ZbiorDanych::UsunSluchacza(int id)
{
    m_sluchacze.erase(std::remove_if(m_sluchacze.begin(), m_sluchacze.end(), [id](const auto& s) { return s.first == id; }),
                      m_sluchacze.end());
}

void ZbiorDanych::PowiadomSluchaczy(TzdarzenieZbioru z)
{
    if (m_sluchacze.empty())
        return;
    if (m_wylaczone > 0) {
        m_zaleglePowiadomienie = true;
        return;
    }
    const auto kopia = m_sluchacze;
    for (const auto& s : kopia)
        s.second(z);
}
