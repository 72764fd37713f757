// The view of a dataset: locate and bookmarks, the local sort by
// PolaIndeksu, the text filter and FiltrujRekord, and the placing of a posted
// row in the view. The view is a list of positions into the stored rows
// (m_widok); the cursor moves over it.
#include "database/dostep/ZbiorDanych.h"
#include "database/dostep/ZbiorDanychWewn.h"

#include "database/dostep/SilnikFiltru.h"
#include "framework/core/Bledy.h"
#include "framework/core/PorzadekPL.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

using zbior_danych::DopiszKluczPL;

namespace {

// The value as it goes to the database.
QVariant DoBazy(const Pole* p, const QVariant& v)
{
    // Used only by FiltrujTekstem, so the text filter sees values in the form sent to the
    // database. An invalid value stays invalid; for a date type, 0 means no date and becomes null;
    // any other date becomes ISO text, with the time only for DateTime.
    if (!v.isValid())
        return v;
    if (JestTypemDaty(p->Typ())) {
        const double d = v.toDouble();
        if (d == 0)
            return QVariant();
        return QVariant(IsoZDaty(d, p->Typ() == TtypPola::DateTime));
    }
    return v;
}

// Null sorts before any value, and two nulls are equal. Text goes through PorownajPL with the case
// flag, integers compare as qlonglong, Blob compares as bytes, and every other type (dates
// included) compares as double. The result is always -1, 0 or 1.
int PorownajWartosci(const QVariant& a, const QVariant& b, TtypPola typ, bool bezWielkosci)
{
    const bool na = !a.isValid(), nb = !b.isValid();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (JestTypemTekstu(typ))
        return PorownajPL(a.toString(), b.toString(), bezWielkosci);
    if (JestTypemCalkowitym(typ)) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (typ == TtypPola::Blob) {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The keys of one text column of the stored rows for the local sort: each
// row's text as its byte key (DopiszKluczPL), which compares byte by byte
// exactly as PorownajPL(a, b, bezWielkosci) compares the texts. NULL comes first.
class KluczeTekstowWidoku {
public:
    bool Uzyte() const { return m_uzyte; }
    // Slots are indexed by stored row, not by view position, and every slot starts as null until
    // Dodaj fills it. The byte buffer reserves 32 bytes for each row in the view.
    void Przygotuj(size_t wierszy, size_t wWidoku)
    {
        m_uzyte = true;
        m_miejsca.assign(wierszy, Miejsce{0, kNull});
        m_bajty.reserve(wWidoku * 32);
    }
    void Dodaj(size_t r, const MagazynWierszy& dane, size_t kolumna, bool bezWielkosci)
    {
        // A null cell keeps the kNull length its slot was given by Przygotuj.
        if (dane.JestNull(r, kolumna))
            return;
        const size_t od = m_bajty.size();
        DopiszKluczPL(m_bajty, dane.Bajty(r, kolumna), bezWielkosci);
        // Offsets and lengths are kept as 32-bit values into m_bajty.
        m_miejsca[r] = Miejsce{static_cast<std::uint32_t>(od), static_cast<std::uint32_t>(m_bajty.size() - od)};
    }
    int Porownaj(size_t a, size_t b) const
    {
        const Miejsce x = m_miejsca[a], y = m_miejsca[b];
        // Null sorts before any text, and two nulls are equal.
        if (x.dlugosc == kNull || y.dlugosc == kNull)
            return x.dlugosc == y.dlugosc ? 0 : (x.dlugosc == kNull ? -1 : 1);
        // The common prefix is compared first, then the shorter key wins: the key for "ab" sorts
        // before the key for "abc".
        const int c = std::memcmp(m_bajty.data() + x.od, m_bajty.data() + y.od, std::min(x.dlugosc, y.dlugosc));
        if (c != 0)
            return c < 0 ? -1 : 1;
        return x.dlugosc < y.dlugosc ? -1 : (x.dlugosc > y.dlugosc ? 1 : 0);
    }

private:
    // This value in dlugosc marks a null cell.
    static constexpr std::uint32_t kNull = ~std::uint32_t(0);
    struct Miejsce {
        std::uint32_t od, dlugosc;
    };
    // False means the key compares its QVariant values instead; Sortuj fills only one of the two
    // for each key.
    bool m_uzyte = false;
    std::vector<Miejsce> m_miejsca;
    std::string m_bajty;
};

} // namespace

// --- locate and bookmarks -------------------------------------------------------------

// szukana: for a field not of text, already converted to its type (Lokalizuj).
bool ZbiorDanych::PasujeWartosc(const QVariant& w, const QVariant& szukana, const Pole* p,
                                TopcjeLokalizacji opcje) const
{
    // A null search value matches only a null value, and a null value never matches a non-null
    // search.
    if (!szukana.isValid())
        return !w.isValid();
    if (!w.isValid())
        return false;
    const bool bezWielkosci = opcje & loBezWielkosci;
    const bool czesc = opcje & loCzescKlucza;
    if (JestTypemTekstu(p->Typ())) {
        const QString a = w.toString(), b = szukana.toString();
        // With loCzescKlucza the search is a prefix: "Kowal" matches "Kowalski", and a value
        // shorter than the search never matches. Without loBezWielkosci, the comparison is plain
        // QString equality.
        if (czesc) {
            if (a.size() < b.size())
                return false;
            const QString poczatek = a.left(b.size());
            return bezWielkosci ? PorownajPL(poczatek, b, true) == 0 : poczatek == b;
        }
        return bezWielkosci ? PorownajPL(a, b, true) == 0 : a == b;
    }
    return PorownajWartosci(w, szukana, p->Typ(), false) == 0;
}

bool ZbiorDanych::Lokalizuj(const QString& pola, const QVariant& wartosci, TopcjeLokalizacji opcje)
{
    // Runs before the search, so a pending edit is dealt with first.
    PrzedRuchem();
    std::vector<Pole*> lista;
    for (const QString& n : pola.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty())
            lista.push_back(PoleONazwie(n));
    if (lista.empty())
        throw EMojeBledy(QStringLiteral("Nie podano pól do wyszukania w zbiorze danych \"%1\"").arg(Nazwa()));
    QVariantList szukane;
    // With a single field, the value may be given bare or as a one-element list. With several
    // fields, the list must have exactly one value for each field, or an exception is thrown.
    if (lista.size() == 1)
        szukane << (wartosci.typeId() == QMetaType::QVariantList && wartosci.toList().size() == 1 ? wartosci.toList().at(0)
                                                                                                  : wartosci);
    else
        szukane = wartosci.toList();
    if (szukane.size() != static_cast<int>(lista.size()))
        throw EMojeBledy(QStringLiteral("Liczba wartości nie odpowiada liczbie pól: %1").arg(pola));
    // A searched value that is not text is converted to its field's type once,
    // not at every row: one that does not convert matches no row.
    for (size_t k = 0; k < lista.size(); ++k) {
        QVariant& s = szukane[static_cast<int>(k)];
        if (!s.isValid() || JestTypemTekstu(lista[k]->Typ()))
            continue;
        try {
            s = lista[k]->Konwertuj(s);
        } catch (const EMojeBledy&) {
            return false;
        }
        if (!s.isValid())
            return false;
    }
    // Rows are walked in view order, so the first match in the current sort wins. When nothing
    // matches, the cursor stays where it was and false is returned.
    for (size_t poz = 0; poz < m_widok.size(); ++poz) {
        const size_t r = static_cast<size_t>(m_widok[poz]);
        bool zgodny = true;
        for (size_t k = 0; k < lista.size() && zgodny; ++k)
            zgodny = PasujeWartosc(WartoscRekordu(r, lista[k]), szukane.at(static_cast<int>(k)), lista[k], opcje);
        if (zgodny) {
            m_kursor = static_cast<int>(poz);
            m_eof = m_bof = false;
            PoRuchu();
            return true;
        }
    }
    return false;
}

// A bookmark is the 8 bytes of the record's id in the machine's byte order. It is empty when the
// dataset is inactive or there is no current row.
QByteArray ZbiorDanych::Zakladka() const
{
    if (!Aktywny() || m_kursor < 0 || m_kursor >= static_cast<int>(m_widok.size()))
        return QByteArray();
    const quint64 id = m_rekordy[static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)])].id;
    return QByteArray(reinterpret_cast<const char*>(&id), sizeof id);
}

namespace {
// Any byte array that is not exactly 8 bytes gives id 0, which PozycjaId never finds.
quint64 IdZakladki(const QByteArray& z)
{
    quint64 id = 0;
    if (z.size() == sizeof id)
        std::memcpy(&id, z.constData(), sizeof id);
    return id;
}
} // namespace

int ZbiorDanych::PozycjaId(quint64 id) const
{
    if (id == 0)
        return -1;
    // Records keep the order of their ids: a walk in the stored order asks
    // for the one after the current record, any other is searched for. The
    // view position remembered for the record holds while the view does not
    // change.
    auto rekord = m_rekordy.end();
    if (m_kursor >= 0 && static_cast<size_t>(m_kursor) < m_widok.size()) {
        // The fast case: the stored row right after the cursor's row holds the wanted id.
        const size_t nastepny = static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]) + 1;
        if (nastepny < m_rekordy.size() && m_rekordy[nastepny].id == id)
            rekord = m_rekordy.begin() + static_cast<std::ptrdiff_t>(nastepny);
    }
    if (rekord == m_rekordy.end())
        rekord = std::lower_bound(m_rekordy.begin(), m_rekordy.end(), id,
                                  [](const Rekord& r, quint64 szukany) { return r.id < szukany; });
    // When the id is not among the stored rows, the view is searched directly.
    if (rekord == m_rekordy.end() || rekord->id != id) {
        for (size_t i = 0; i < m_widok.size(); ++i)
            if (m_rekordy[static_cast<size_t>(m_widok[i])].id == id)
                return static_cast<int>(i);
        return -1;
    }
    const size_t r = static_cast<size_t>(rekord - m_rekordy.begin());
    // The cached map is trusted only when its size matches the stored rows and it points back to
    // r. Otherwise it is rebuilt from the view, and rows outside the view map to -1, so a
    // filtered-out record gives -1.
    const auto aktualna = [&] {
        if (m_pozycjeRekordow.size() != m_rekordy.size())
            return false;
        const int poz = m_pozycjeRekordow[r];
        return poz >= 0 && static_cast<size_t>(poz) < m_widok.size() && static_cast<size_t>(m_widok[static_cast<size_t>(poz)]) == r;
    };
    if (!aktualna()) {
        m_pozycjeRekordow.assign(m_rekordy.size(), -1);
        for (size_t i = 0; i < m_widok.size(); ++i)
            m_pozycjeRekordow[static_cast<size_t>(m_widok[i])] = static_cast<int>(i);
    }
    return m_pozycjeRekordow[r];
}

// The bookmarks of the rows in the view, sorted by stored position rather than by the view's sort
// order.
std::vector<QByteArray> ZbiorDanych::ZakladkiWKolejnosciOdczytu() const
{
    std::vector<int> rekordy = m_widok;
    std::sort(rekordy.begin(), rekordy.end());
    std::vector<QByteArray> zakladki;
    zakladki.reserve(rekordy.size());
    for (int r : rekordy) {
        const quint64 id = m_rekordy[static_cast<size_t>(r)].id;
        zakladki.emplace_back(reinterpret_cast<const char*>(&id), static_cast<qsizetype>(sizeof id));
    }
    return zakladki;
}

bool ZbiorDanych::ZakladkaIstnieje(const QByteArray& z) const { return PozycjaId(IdZakladki(z)) >= 0; }

void ZbiorDanych::IdzDoZakladki(const QByteArray& z)
{
    if (!IdzDoZakladkiJesliJest(z))
        throw EMojeBledy(QStringLiteral("Nie znaleziono zapamiętanego rekordu w zbiorze danych \"%1\"").arg(Nazwa()));
}

bool ZbiorDanych::IdzDoZakladkiJesliJest(const QByteArray& z)
{
    // A pending edit is posted first: it may move the record or take it out of the view.
    PrzedRuchem();
    const int poz = PozycjaId(IdZakladki(z));
    if (poz < 0)
        return false;
    m_kursor = poz;
    m_eof = m_bof = false;
    PoRuchu();
    return true;
}

int ZbiorDanych::PorownajZakladki(const QByteArray& a, const QByteArray& b)
{
    // Ids compare as numbers; an invalid bookmark compares as id 0.
    const quint64 x = IdZakladki(a), y = IdZakladki(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// --- sort and filter ---------------------------------------------------------------

template <typename T>
void ZbiorDanych::ZmienWidok(T& ustawienie, const T& nowe, bool przebuduj)
{
    // A bad order or filter leaves the old view and the old setting in force.
    T stare = ustawienie;
    const std::vector<int> staryWidok = m_widok;
    const int staryKursor = m_kursor;
    ustawienie = nowe;
    // On an inactive dataset, or when no rebuild is needed, only the setting is stored.
    if (!przebuduj)
        return;
    try {
        PrzebudujWidok(IdBiezacego());
    } catch (...) {
        ustawienie = stare;
        m_widok = staryWidok;
        m_kursor = staryKursor;
        throw;
    }
}

void ZbiorDanych::UstawPolaIndeksu(const QString& p)
{
    if (p == m_polaIndeksu)
        return;
    if (Aktywny())
        PrzedRuchem();
    // The cached key list depends on m_polaIndeksu, so it is dropped before the change;
    // DotyczyWidoku builds it again.
    m_kluczeWidoku.reset();
    ZmienWidok(m_polaIndeksu, p, Aktywny());
}

void ZbiorDanych::UstawFiltr(const TtekstSQL& f)
{
    if (f == m_filtr)
        return;
    if (Aktywny())
        PrzedRuchem();
    // A new filter text rebuilds the view only while filtering is on; otherwise it waits for
    // UstawFiltrowany.
    ZmienWidok(m_filtr, f, Aktywny() && m_filtrowany);
}

void ZbiorDanych::UstawFiltrowany(bool f)
{
    if (f == m_filtrowany)
        return;
    if (Aktywny())
        PrzedRuchem();
    ZmienWidok(m_filtrowany, f, Aktywny());
}

void ZbiorDanych::OdswiezFiltr()
{
    // Rebuilds with the same filter, for when the outcome of FiltrujRekord or of the data may have
    // changed, keeping the current record if it still passes.
    if (Aktywny() && m_filtrowany) {
        PrzedRuchem();
        PrzebudujWidok(IdBiezacego());
    }
}

quint64 ZbiorDanych::IdBiezacego() const
{
    // 0 means no current row; PozycjaId never finds it.
    if (m_kursor < 0 || m_kursor >= static_cast<int>(m_widok.size()))
        return 0;
    return m_rekordy[static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)])].id;
}

void ZbiorDanych::PrzebudujWidok(quint64 idZachowaj)
{
    const int stara = m_kursor;
    ZapelnijWidok();
    // The kept record is found by its id. When it has gone, the cursor keeps its old position
    // clamped to the new view: an old cursor of 7 in a new view of 5 rows becomes 4. An empty view
    // gives -1, with eof and bof set.
    const int poz = PozycjaId(idZachowaj);
    if (poz >= 0)
        m_kursor = poz;
    else
        m_kursor = m_widok.empty() ? -1 : std::clamp(stara, 0, static_cast<int>(m_widok.size()) - 1);
    m_eof = m_widok.empty();
    m_bof = m_widok.empty() || m_kursor == 0;
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
}

void ZbiorDanych::ZapelnijWidok()
{
    m_widok.clear();
    m_widok.reserve(m_rekordy.size());
    for (size_t i = 0; i < m_rekordy.size(); ++i) {
        // The view starts as every undeleted row in stored order. The text filter narrows it
        // before FiltrujRekord, so the handler runs only on rows the text filter kept; the sort
        // comes last.
        const size_t r = WierszWKolejnosci(i);
        if (!m_rekordy[r].usuniety)
            m_widok.push_back(static_cast<int>(r));
    }
    if (m_filtrowany) {
        if (!m_filtr.JestPusty())
            m_widok = FiltrujTekstem(m_widok);
        if (FiltrujRekord) {
            std::vector<int> zostaja;
            for (int r : m_widok)
                if (PrzechodziFiltrRekordu(r))
                    zostaja.push_back(r);
            m_widok = std::move(zostaja);
        }
    }
    Sortuj();
}

std::vector<ZbiorDanych::KluczIndeksu> ZbiorDanych::KluczeIndeksu() const
{
    std::vector<KluczIndeksu> klucze;
    // A value such as "Nazwisko CIS; Data DESC" gives two keys. The first word names the field;
    // CIS and DESC in any case set their flags, and any other word is ignored.
    for (const QString& czesc : m_polaIndeksu.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList slowa = czesc.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (slowa.isEmpty())
            continue;
        KluczIndeksu k{PoleONazwie(slowa.at(0)), false, false};
        for (int i = 1; i < slowa.size(); ++i) {
            const QString s = slowa.at(i).toUpper();
            if (s == QLatin1String("CIS"))
                k.bezWielkosci = true;
            else if (s == QLatin1String("DESC"))
                k.malejaco = true;
        }
        klucze.push_back(k);
    }
    return klucze;
}

void ZbiorDanych::Sortuj()
{
    if (m_polaIndeksu.trimmed().isEmpty())
        return;
    const std::vector<KluczIndeksu> klucze = KluczeIndeksu();
    // Values once per row, then a stable sort: ties keep the query's order.
    // A text data field's values become byte keys of the Polish order
    // (KluczeTekstowWidoku), compared as bytes; other keys compare as values.
    std::vector<std::vector<QVariant>> wartosci(klucze.size());
    std::vector<KluczeTekstowWidoku> teksty(klucze.size());
    for (size_t k = 0; k < klucze.size(); ++k) {
        const Pole* p = klucze[k].pole;
        const size_t i = static_cast<size_t>(p->Indeks());
        // Only a data field with a text type and a Tekst column gets byte keys; calculated and
        // lookup text fields compare through PorownajWartosci.
        if (p->Rodzaj() == TrodzajPola::Dane && JestTypemTekstu(p->Typ())
            && m_dane.RodzajKolumny(i) == MagazynWierszy::Rodzaj::Tekst) {
            teksty[k].Przygotuj(m_rekordy.size(), m_widok.size());
            for (int r : m_widok)
                teksty[k].Dodaj(static_cast<size_t>(r), m_dane, i, klucze[k].bezWielkosci);
            continue;
        }
        // Values are indexed by stored row, sized to all stored rows, and filled only for rows in
        // the view.
        wartosci[k].resize(m_rekordy.size());
        for (int r : m_widok)
            wartosci[k][static_cast<size_t>(r)] = WartoscRekordu(static_cast<size_t>(r), p);
    }
    // Keys are tried in order, and the first nonzero result decides. DESC negates the result,
    // which also puts nulls last.
    const auto przed = [&](int a, int b) {
        for (size_t k = 0; k < klucze.size(); ++k) {
            int c = teksty[k].Uzyte() ? teksty[k].Porownaj(static_cast<size_t>(a), static_cast<size_t>(b))
                                      : PorownajWartosci(wartosci[k][static_cast<size_t>(a)],
                                                         wartosci[k][static_cast<size_t>(b)], klucze[k].pole->Typ(),
                                                         klucze[k].bezWielkosci);
            if (klucze[k].malejaco)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        // Equal rows give false, so stable_sort keeps their existing order.
        return false;
    };
    // Rows the query gave in this order already stay as they are.
    if (!std::is_sorted(m_widok.begin(), m_widok.end(), przed))
        std::stable_sort(m_widok.begin(), m_widok.end(), przed);
}

bool ZbiorDanych::DotyczyWidoku(const std::vector<char>& zmienione)
{
    // Tells whether a change to the marked columns can alter the view's membership or order. A
    // FiltrujRekord handler can read any field, so it always counts.
    if (m_filtrowany) {
        if (FiltrujRekord)
            return true;
        // A text filter is checked again only when a field it reads changed.
        if (!m_filtr.JestPusty())
            for (const Pole* p : SilnikFiltruZbioru().CzytanePola()) {
                if (!p->JestDanych())
                    return true; // calculated and lookup fields may follow any field
                const size_t i = static_cast<size_t>(p->Indeks());
                if (i < zmienione.size() && zmienione[i])
                    return true;
            }
    }
    // Without a sort order, only the filter could have mattered.
    if (m_polaIndeksu.trimmed().isEmpty())
        return false;
    // The key list is cached here until UstawPolaIndeksu resets it.
    if (!m_kluczeWidoku)
        m_kluczeWidoku = KluczeIndeksu();
    for (const KluczIndeksu& k : *m_kluczeWidoku) {
        if (!k.pole->JestDanych())
            return true; // calculated keys may follow any field
        const size_t i = static_cast<size_t>(k.pole->Indeks());
        if (i < zmienione.size() && zmienione[i])
            return true;
    }
    return false;
}

void ZbiorDanych::PrzestawWiersz(quint64 id)
{
    // One posted row: checked against the filter and moved to its place in
    // the order, without rebuilding the whole view.
    int poz = IdBiezacego() == id ? m_kursor : PozycjaId(id);
    // A row no longer in the view is left alone.
    if (poz < 0)
        return;
    const int r = m_widok[static_cast<size_t>(poz)];
    if (m_filtrowany) {
        bool zostaje = true;
        if (!m_filtr.JestPusty())
            zostaje = !FiltrujTekstem({r}).empty();
        if (zostaje && FiltrujRekord)
            zostaje = PrzechodziFiltrRekordu(r);
        // A row that fails is removed, and the cursor moves to the row now at the same position,
        // or to the last row: with 5 rows and poz 4, the cursor becomes 3.
        if (!zostaje) {
            m_widok.erase(m_widok.begin() + poz);
            m_kursor = m_widok.empty() ? -1 : std::min(poz, static_cast<int>(m_widok.size()) - 1);
            m_eof = m_bof = m_widok.empty();
            PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
            return;
        }
    }
    if (!m_polaIndeksu.trimmed().isEmpty()) {
        const std::vector<KluczIndeksu> klucze = KluczeIndeksu();
        std::vector<QVariant> wlasne;
        // The moved row's key values are read once. All keys, text included, compare through
        // PorownajWartosci here, not through byte keys.
        for (const KluczIndeksu& k : klucze)
            wlasne.push_back(WartoscRekordu(static_cast<size_t>(r), k.pole));
        m_widok.erase(m_widok.begin() + poz);
        // The first row that sorts after this one (ties in the query's order).
        auto poRekordzie = [&](int inny) {
            for (size_t k = 0; k < klucze.size(); ++k) {
                int c = PorownajWartosci(wlasne[k], WartoscRekordu(static_cast<size_t>(inny), klucze[k].pole),
                                         klucze[k].pole->Typ(), klucze[k].bezWielkosci);
                if (klucze[k].malejaco)
                    c = -c;
                if (c != 0)
                    return c < 0;
            }
            // Ties are ordered by MiejsceWiersza of the two rows.
            return MiejsceWiersza(static_cast<size_t>(r)) < MiejsceWiersza(static_cast<size_t>(inny));
        };
        // A binary search for the first row that sorts after this one. The rest of the view has to
        // be already in order.
        int lo = 0, hi = static_cast<int>(m_widok.size());
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (poRekordzie(m_widok[static_cast<size_t>(mid)]))
                hi = mid;
            else
                lo = mid + 1;
        }
        m_widok.insert(m_widok.begin() + lo, r);
        poz = lo;
    }
    // The cursor follows the moved row to its new place.
    m_kursor = poz;
    m_eof = m_bof = false;
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
}

bool ZbiorDanych::PrzechodziFiltrRekordu(int r)
{
    // Calculated values are prepared first, so the handler reads them for row r.
    ZapewnijKalkulowaneRekordu(static_cast<size_t>(r));
    const Zastepstwo poprzednie = m_zastepstwo;
    const size_t poprzedniRekord = m_rekordZastepczy;
    m_zastepstwo = Zastepstwo::Rekord;
    m_rekordZastepczy = static_cast<size_t>(r);
    bool tak = false;
    try {
        tak = FiltrujRekord(*this);
    } catch (...) {
        m_zastepstwo = poprzednie;
        m_rekordZastepczy = poprzedniRekord;
        throw;
    }
    m_zastepstwo = poprzednie;
    m_rekordZastepczy = poprzedniRekord;
    return tak;
}

SilnikFiltru& ZbiorDanych::SilnikFiltruZbioru()
{
    // The engine is kept while it still matches the current fields and filter text, and is built
    // again otherwise.
    if (!m_silnikFiltru || !m_silnikFiltru->Pasuje(m_polaWidok, m_filtr))
        m_silnikFiltru = std::make_unique<SilnikFiltru>(Nazwa(), m_polaWidok, m_filtr);
    return *m_silnikFiltru;
}

std::vector<int> ZbiorDanych::FiltrujTekstem(const std::vector<int>& pozycje)
{
    // Each row's value reaches the engine in database form through DoBazy.
    return SilnikFiltruZbioru().Filtruj(
        pozycje, [this](int r, const Pole* p) { return DoBazy(p, WartoscRekordu(static_cast<size_t>(r), p)); });
}

