// The dataset's values: the edit buffer, the stored rows and the stand-in row
// of KalkulujPola and FiltrujRekord read and assigned, calculated and lookup
// fields, and the typed reads of a stored cell without a QVariant.
#include "database/dostep/ZbiorDanych.h"

#include "framework/core/Bledy.h"

#include <QHash>
#include <algorithm>

// --- values ------------------------------------------------------------------

QVariant ZbiorDanych::WartoscBufora(size_t i) const
{
    // Columns not yet marked in m_wBuforze read from the stored row being edited. Marked columns,
    // and any index past m_wBuforze's size, read from buffer row 0, so the buffer only has to hold
    // the values assigned during the edit.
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
        // While browsing, a row is active only when the cursor lies inside the view; an empty view
        // or a cursor of -1 gives false.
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

// Every calculated field of the target is first set to null, so a field the handler does not
// assign reads as null. In the buffer the column is also marked, so the null is read there and not
// from the stored row.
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
    // With no handler, calculated fields stay null.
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
    // kalkOk caches the calculation for each stored row until ZapomnijKalkulowane clears it.
    if (!rek.kalkOk) {
        rek.kalkOk = true; // before the handler, so that it may read the row
        Kalkuluj(Zastepstwo::Rekord, r);
    }
}

const Pole* ZbiorDanych::PoleKluczaLookup(const Pole* pole) const
{
    // Only the first name is used as the key: "A;B" gives field A. An unknown name gives null,
    // which callers turn into a null value.
    return ZnajdzPole(pole->PolaKluczaLookup.section(QLatin1Char(';'), 0, 0));
}

QVariant ZbiorDanych::OdczytajWartosc(const Pole* p)
{
    // The key is read through OdczytajWartosc itself, so a key that is calculated, or is another
    // lookup, is resolved first.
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

// Reads stored row r without regard to the cursor or the edit buffer. For a lookup, the key is
// taken straight from its stored cell, without preparing calculated values.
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

// When the cursor row is being edited it reads through the buffer, so a grid shows unposted
// values. Any other row reads its stored values, and a row outside the view gives null.
QVariant ZbiorDanych::WartoscWiersza(int nr, const Pole* pole)
{
    if (nr == m_kursor && JestEdycja())
        return OdczytajWartosc(pole);
    if (nr < 0 || nr >= static_cast<int>(m_widok.size()))
        return QVariant();
    return WartoscRekordu(static_cast<size_t>(m_widok[static_cast<size_t>(nr)]), pole);
}

// One value for each field of m_polaWidok, in that order.
ZbiorDanych::Wiersz ZbiorDanych::DaneWiersza(int nr)
{
    Wiersz w;
    w.reserve(m_polaWidok.size());
    for (Pole* p : m_polaWidok)
        w.push_back(WartoscWiersza(nr, p));
    return w;
}

// Each lookup field keeps a map from the donor's key text to its result value. The map is rebuilt
// only when the donor's Generacja differs from the one last cached. Keys compare as text, so an
// integer 5 and the text "5" find the same entry.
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
        // The map stays empty and the generation is not stored, so the next call tries to build it
        // again.
        if (!dk || !dw)
            return QVariant();
        for (size_t i = 0; i < dawca->m_rekordy.size(); ++i) {
            const size_t r = dawca->WierszWKolejnosci(i);
            if (dawca->m_rekordy[r].usuniety)
                continue;
            const QString kl = dawca->WartoscRekordu(r, dk).toString();
            // On a duplicate key, the first row in the donor's stored order wins; deleted rows are
            // skipped.
            if (!b.mapa.contains(kl))
                b.mapa.insert(kl, dawca->WartoscRekordu(r, dw));
        }
        b.generacja = dawca->Generacja();
    }
    // A key that is not found gives an invalid QVariant.
    return b.mapa.value(k.toString());
}

QVariant ZbiorDanych::WartoscLookup(const Pole* pole) { return OdczytajWartosc(pole); }

// Clears every row's flag and the buffer's flag, so the next read of a calculated field runs
// KalkulujPola again.
void ZbiorDanych::ZapomnijKalkulowane()
{
    for (Rekord& r : m_rekordy)
        r.kalkOk = false;
    m_buforKalkOk = false;
}

void ZbiorDanych::PrzeliczKalkulowane()
{
    ZapomnijKalkulowane();
    // Listeners get Otwarcie here, as after a reload; OdswiezKalkulowane sends only Wartosci.
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
}

void ZbiorDanych::OdswiezKalkulowane()
{
    ZapomnijKalkulowane();
    PowiadomSluchaczy(TzdarzenieZbioru::Wartosci);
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
    // Outside a calculation, lookups refuse assignment, and so do data fields that are read-only
    // or not writable. gotowa skips Konwertuj for a value already in the field's type.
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
    // If the column is of the Liczba kind, the double goes straight into the buffer without a
    // QVariant. Any other case takes the general path with gotowa set.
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

// The column is marked before PoZmianie runs, so the handler reads the new value from the buffer.
// A data field records kPochodne when m_pochodne is above zero and kWlasne otherwise, and makes
// the buffer's calculated values stale.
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
    // True only during edit and only when some column holds a mark other than kNiezmienione.
    return JestEdycja()
           && std::any_of(m_zmienione.begin(), m_zmienione.end(), [](char z) { return z != kNiezmienione; });
}

const MagazynWierszy* ZbiorDanych::SzybkiWiersz(const Pole* p, size_t& r) const
{
    // A data field read straight from the stored row or the buffer, without a QVariant.
    if (!p->JestDanych() || m_zastepstwo != Zastepstwo::Brak)
        return nullptr;
    const size_t i = static_cast<size_t>(p->Indeks());
    // Mirrors WartoscBufora: an assigned column reads buffer row 0, any other reads the edited
    // stored row.
    if (JestEdycja()) {
        if (m_wBuforze[i]) {
            r = 0;
            return &m_buforDane;
        }
        r = m_rekordEdycji;
        return &m_dane;
    }
    // While browsing, the current stored row is read; with no current row the caller falls back to
    // the slow path.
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
    // A null cell reads as 0, so callers cannot tell null from zero on this path.
    w = m->JestNull(r, i) ? 0 : (m->*czytaj)(r, i);
    return true;
}

} // namespace

// False means the field or column does not qualify and the caller must read through
// OdczytajWartosc.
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
    // A null cell gives a null QString; otherwise the stored bytes are decoded as UTF-8.
    if (m->JestNull(r, i)) {
        t = QString();
    } else {
        const std::string_view b = m->Bajty(r, i);
        t = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
    }
    return true;
}
