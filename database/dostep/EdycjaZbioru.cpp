// The dataset's editing: edit, insert and append, the required fields, post,
// cancel and delete, with their events; the writes themselves are in
// ZapisZbioru.cpp.
#include "database/dostep/ZbiorDanych.h"

#include "framework/core/Bledy.h"

#include <algorithm>

// --- editing -------------------------------------------------------------------

void ZbiorDanych::WymagajZapisu() const
{
    // The open check comes before the read-only check, so a closed dataset reports as not open.
    WymagajOtwarcia();
    if (TylkoDoOdczytu)
        throw EMojeBledy(QStringLiteral("Zbiór danych \"%1\" jest tylko do odczytu").arg(Nazwa()));
}

void ZbiorDanych::UstawStan(TstanZbioru s)
{
    // State changes made through here notify listeners. Zatwierdz sets the state directly and
    // notifies once, after PoZapisie.
    m_stan = s;
    PowiadomSluchaczy(TzdarzenieZbioru::ZmianaStanu);
}

void ZbiorDanych::ZaznaczWBuforze(size_t i)
{
    // The flag keeps each column in m_obecne at most once.
    if (!m_wBuforze[i]) {
        m_wBuforze[i] = 1;
        m_obecne.push_back(i);
    }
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
    // The one-row buffer is reused when its column count and its column kinds match m_dane byte
    // for byte. Otherwise it is rebuilt from m_dane's kinds.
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
    // Editing an empty view, or editing with no current row, starts an insert instead.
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
    // Editing starts with no column marked as present. Inserting marks every column present and
    // sets it to null.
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
    // The saved cursor lets Anuluj return to it and lets Zatwierdz place the new row there.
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
        // An invalid value fails, and so does an empty text in a text field. The key field is
        // never required.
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
        // Recalculating the derived fields may itself end the editing, and then nothing is left to
        // post.
        if (!JestEdycja())
            return;
    }
    if (PrzedZapisem)
        PrzedZapisem(*this);
    SprawdzWymagane();
    const bool nowy = m_stan == TstanZbioru::Wstawianie;
    // A new row is repositioned only when the view is filtered or indexed. An edited row is
    // repositioned only when its changed columns matter to the view.
    const bool przestaw = nowy ? (m_filtrowany || !m_polaIndeksu.trimmed().isEmpty()) : DotyczyWidoku(m_zmienione);
    // The write comes before any change in memory, so a failing write leaves the buffer and the
    // edit state as they were.
    ZapiszWiersz(nowy);

    quint64 id = 0;
    if (nowy) {
        const size_t nr = m_dane.DodajWiersz();
        for (size_t i = 0; i < m_polaWidok.size(); ++i)
            m_dane.Kopiuj(nr, i, m_buforDane, 0);
        DopiszRekord();
        id = m_rekordy.back().id;
        const int idx = static_cast<int>(m_rekordy.size()) - 1;
        // For example, Wstaw with a saved cursor of -1 places the new row at 0, and Dopisz always
        // places it after the last row.
        int poz = m_dopisywanie ? static_cast<int>(m_widok.size()) : std::max(0, m_kursorPrzedWstawieniem);
        poz = std::min(poz, static_cast<int>(m_widok.size()));
        m_widok.insert(m_widok.begin() + poz, idx);
        m_kursor = poz;
    } else {
        const size_t nr = static_cast<size_t>(m_widok[static_cast<size_t>(m_kursor)]);
        Rekord& r = m_rekordy[nr];
        // Only columns assigned during editing are copied, so every other column keeps the stored
        // value.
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
        // For example, a saved cursor of 5 in a view now holding 3 rows becomes 2.
        m_kursor = m_widok.empty() ? -1 : std::clamp(m_kursorPrzedWstawieniem, 0, static_cast<int>(m_widok.size()) - 1);
        m_eof = m_widok.empty();
        m_bof = m_widok.empty();
    }
    UstawStan(TstanZbioru::Przegladanie);
}

void ZbiorDanych::Usun()
{
    WymagajZapisu();
    // Deleting during an insert only cancels it, and no row is removed.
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
    // The database row is deleted first. The record keeps its slot in m_rekordy, marked as
    // deleted, so other view entries still point to the right records.
    UsunWiersz(r);
    m_rekordy[r].usuniety = true;
    m_dane.ZwolnijWiersz(r);
    m_widok.erase(m_widok.begin() + m_kursor);
    // Deleting the last row moves the cursor to the new last row, or to -1 when the view is empty.
    if (m_kursor >= static_cast<int>(m_widok.size()))
        m_kursor = static_cast<int>(m_widok.size()) - 1;
    m_eof = m_widok.empty();
    m_bof = m_widok.empty();
    ++m_generacja;
    if (PoUsunieciu)
        PoUsunieciu(*this);
    // Listeners are sent Otwarcie rather than ZmianaStanu, because the set of rows has changed.
    PowiadomSluchaczy(TzdarzenieZbioru::Otwarcie);
    if (PoPrzewinieciu)
        PoPrzewinieciu(*this);
}
