/*
 * Implements the in-memory table on top of ZbiorDanych. Opening only prunes and keeps the rows
 * already held in m_rekordy and m_dane, posting and deleting write nowhere else, and closing
 * empties both unless TrwaleDane is set. Rows arrive through KopiujZ, which rebuilds the fields
 * from a source dataset, and through DodajWierszDanych, which converts one row to the field types;
 * both add rows with DodajRekord.
 */
#include "database/dostep/TabelaPamieci.h"

#include "framework/core/Bledy.h"

TabelaPamieci::TabelaPamieci(QObject* wlasciciel) : ZbiorDanych(wlasciciel) {}

void TabelaPamieci::PobierzWiersze()
{
    // Opening needs at least one field; every view field is then marked for writing.
    if (m_polaWidok.empty())
        throw EMojeBledy(QStringLiteral("Tabela \"%1\" nie ma zdefiniowanych pól").arg(Nazwa()));
    for (Pole* p : m_polaWidok)
        p->m_doZapisu = true;
    // Rows kept from before (persistent data) stay; drop what was deleted.
    std::vector<Rekord> zostaja;
    // One entry per old row, 0 for a deleted one. The same mask goes to m_dane.ZostawWiersze so
    // both lists drop the same positions.
    std::vector<char> maska(m_rekordy.size(), 1);
    zostaja.reserve(m_rekordy.size());
    for (size_t i = 0; i < m_rekordy.size(); ++i) {
        Rekord& r = m_rekordy[i];
        if (r.usuniety) {
            maska[i] = 0;
            continue;
        }
        // kalkOk is cleared on every row that stays.
        r.kalkOk = false;
        zostaja.push_back(r);
    }
    m_rekordy = std::move(zostaja);
    m_dane.ZostawWiersze(maska);
}

// ZapiszWiersz and UsunWiersz do nothing because the rows in m_rekordy are the data.
void TabelaPamieci::ZapiszWiersz(bool) {}

void TabelaPamieci::UsunWiersz(size_t) {}

void TabelaPamieci::ZwolnijWiersze()
{
    // With TrwaleDane the rows stay; the view is cleared either way.
    if (!TrwaleDane) {
        m_rekordy.clear();
        m_dane.Wyczysc();
    }
    m_widok.clear();
}

void TabelaPamieci::Wyczysc()
{
    // A pending edit is cancelled before its row disappears.
    if (JestEdycja())
        Anuluj();
    m_rekordy.clear();
    m_dane.Wyczysc();
    if (Aktywny())
        PrzebudujWidok(0);
    else
        m_widok.clear();
}

void TabelaPamieci::KopiujZ(ZbiorDanych& zrodlo)
{
    const bool trwale = TrwaleDane;
    // Zamknij keeps rows while TrwaleDane is set, so it is switched off for the call and restored
    // afterwards.
    TrwaleDane = false;
    Zamknij();
    TrwaleDane = trwale;
    m_rekordy.clear();
    m_dane.Wyczysc();
    UsunPola();
    std::vector<Pole*> zrodlowe;
    for (Pole* z : zrodlo.Pola()) {
        // Only data fields are copied, with their label, size and formats.
        if (!z->JestDanych())
            continue;
        Pole* p = DodajPole(z->NazwaPola(), z->Typ());
        p->UstawEtykiete(z->Etykieta());
        p->Rozmiar = z->Rozmiar;
        p->StalaDlugosc = z->StalaDlugosc;
        p->Tag = z->Tag;
        p->FormatWyswietlania = z->FormatWyswietlania;
        p->FormatEdycji = z->FormatEdycji;
        p->MaskaEdycji = z->MaskaEdycji;
        zrodlowe.push_back(z);
    }
    // An inactive source contributes fields but no rows, and the table stays closed.
    if (!zrodlo.Aktywny())
        return;
    const int n = zrodlo.LiczbaRekordow();
    m_rekordy.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Wiersz w;
        w.reserve(zrodlowe.size());
        for (Pole* z : zrodlowe)
            w.push_back(zrodlo.WartoscWiersza(i, z));
        DodajRekord(w);
    }
}

void TabelaPamieci::DodajWierszDanych(const Wiersz& w)
{
    if (JestEdycja())
        throw EMojeBledy(QStringLiteral("Tabela \"%1\" jest w stanie edycji").arg(Nazwa()));
    // Sized to the fields: with three fields and two values the third is NULL, extra values are
    // ignored, and non-data fields always get NULL.
    Wiersz kopia(m_polaWidok.size());
    for (size_t i = 0; i < kopia.size() && i < w.size(); ++i)
        kopia[i] = m_polaWidok[i]->JestDanych() ? m_polaWidok[i]->KonwertujTyp(w[i]) : QVariant(); // stored data: no entry limits
    DodajRekord(kopia);
    // An open table rebuilds its view around the current record.
    if (Aktywny())
        PrzebudujWidok(IdBiezacegoRekordu());
}
