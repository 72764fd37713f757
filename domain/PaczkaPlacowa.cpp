/*
 * Keeps a package's payments in one block that copies and assignments share, with a cursor and a
 * code for the order last applied. Sorting orders positions first and then moves each record once
 * along permutation cycles. The two views hold a copy of each run's first payment carrying the
 * run's first and last positions (ixPocz, ixKonc). DajPakeOsoby and DajPakeListy read those
 * positions back into aWyplaty, so their results match only while the payments stay in the order
 * each view was built from. InicjujCalosc builds both views in the orders this needs and leaves
 * the package in person order. GrupujWyplaty repeats the package's groupings over key records
 * alone.
 */
#include "domain/PaczkaPlacowa.h"

#include "framework/core/PorzadekPL.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

// A sign, not a difference: 3 against 7 gives -1, and no subtraction is done.
int ZnakPaczkaPlacowa(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// One comparison for every order; the person keys are passed in so that a
// sort computes each key once. W: a payment record or its keys alone.
template <typename W>
int Porownaj(int kod, const QString& kluczL, const W& L, const QString& kluczR, const W& R)
{
    int c = 0;
    // Person orders compare the key first and the id next, so namesakes with equal keys still fall
    // into separate runs.
    if (kod == TpaczkaPlacowa::ixNIC || kod == TpaczkaPlacowa::ixNL || kod == TpaczkaPlacowa::ixN00) {
        c = PorownajKluczeOsob(kluczL, kluczR);
        if (c == 0)
            c = ZnakPaczkaPlacowa(L.Godnosc.IDosoby, R.Godnosc.IDosoby);
    }
    // The list name is compared only by ixLIS and ixNL; in ixNL it comes after the person, so each
    // person's payments are grouped by list.
    if (c == 0 && (kod == TpaczkaPlacowa::ixLIS || kod == TpaczkaPlacowa::ixNL))
        c = PorownajPL(L.NazwaListy, R.NazwaListy, false);
    // LP settles the remaining ties in every order except ixN00, which stops at the person; ixLP
    // compares LP alone. Example: ixNL, same person and list, LP 3 against 5 gives -1.
    if (c == 0 && kod != TpaczkaPlacowa::ixN00)
        c = ZnakPaczkaPlacowa(L.LP, R.LP);
    return c;
}

int PorownajRekordy(int kod, const TrekordPlac& L, const TrekordPlac& R)
{
    // Keys are built only for person orders; the other orders never read the strings passed.
    const bool osoby = kod == TpaczkaPlacowa::ixNIC || kod == TpaczkaPlacowa::ixNL || kod == TpaczkaPlacowa::ixN00;
    return Porownaj(kod, osoby ? KluczOsoby(L.Godnosc) : QString(), L, osoby ? KluczOsoby(R.Godnosc) : QString(), R);
}

bool TaSamaLista(const QString& a, const QString& b) { return PorownajPL(a, b, true) == 0; }

// Sorts the positions ix of w as sorting the payments w[ix] would: the
// records are moved once, when the final order is known.
template <typename W>
void SortujIndeksy(int kod, const std::vector<W>& w, std::vector<size_t>& ix)
{
    const bool osoby = kod == TpaczkaPlacowa::ixNIC || kod == TpaczkaPlacowa::ixNL || kod == TpaczkaPlacowa::ixN00;
    // One key per payment, indexed by its original position, so KluczOsoby runs n times rather
    // than in every comparison.
    std::vector<QString> klucze(w.size());
    if (osoby)
        for (size_t i = 0; i < w.size(); ++i)
            klucze[i] = KluczOsoby(w[i].Godnosc);
    // std::sort is not stable: payments that compare equal, such as one person's payments under
    // ixN00, may come out in any order.
    std::sort(ix.begin(), ix.end(),
              [&](size_t a, size_t b) { return Porownaj(kod, klucze[a], w[a], klucze[b], w[b]) < 0; });
}

// The view of runs of payments, read in the order ix, that nowa starts.
void InicjujUni(const std::vector<TrekordPlac>& w, const std::vector<size_t>& ix, std::vector<TrekordPlac>& un,
                const std::function<bool(const TrekordPlac&, const TrekordPlac&)>& nowa)
{
    un.clear();
    for (int i = 0; i < static_cast<int>(ix.size()); ++i) {
        const TrekordPlac& r = w[ix[static_cast<size_t>(i)]];
        // A new entry starts at the first record or whenever nowa sees a change from the current
        // entry. Example: persons A, A, B give two entries, covering 0..1 and 2..2.
        if (un.empty() || nowa(r, un.back())) {
            un.push_back(r);
            // Positions count along ix, not along w; they are array positions only when ix is the
            // identity or w is later put into ix's order.
            un.back().ixPocz = i;
        }
        un.back().ixKonc = i;
    }
}

std::vector<size_t> Kolejno(size_t n)
{
    std::vector<size_t> ix(n);
    std::iota(ix.begin(), ix.end(), size_t{0});
    return ix;
}

bool NowaOsoba(const TrekordPlac& r, const TrekordPlac& u) { return !r.Godnosc.TaSama(u.Godnosc); }
bool NowaLista(const TrekordPlac& r, const TrekordPlac& u) { return !TaSamaLista(r.NazwaListy, u.NazwaListy); }

} // namespace

int TcompplaLP::Compare(const TrekordPlac& L, const TrekordPlac& R) const
{
    return PorownajRekordy(TpaczkaPlacowa::ixLP, L, R);
}
int TcompplaNIC_0::Compare(const TrekordPlac& L, const TrekordPlac& R) const
{
    return PorownajRekordy(TpaczkaPlacowa::ixN00, L, R);
}
int TcompplaNIC::Compare(const TrekordPlac& L, const TrekordPlac& R) const
{
    return PorownajRekordy(TpaczkaPlacowa::ixNIC, L, R);
}
int TcompplaLIS::Compare(const TrekordPlac& L, const TrekordPlac& R) const
{
    return PorownajRekordy(TpaczkaPlacowa::ixLIS, L, R);
}
int TcompplaNIC_LIS::Compare(const TrekordPlac& L, const TrekordPlac& R) const
{
    return PorownajRekordy(TpaczkaPlacowa::ixNL, L, R);
}

TpaczkaPlacowa::TpaczkaPlacowa() : m_d(std::make_shared<Dane>()) {}

// Also resets the cursor to 0 and the order to ixBrak, so the next Sortuj runs even when it is not
// forced.
void TpaczkaPlacowa::Czysc()
{
    // A fresh block: a package sharing the old one keeps it.
    m_d = std::make_shared<Dane>();
    m_pozycja = 0;
    m_nindeks = ixBrak;
}

void TpaczkaPlacowa::Dopisz(const TrekordPlac& R) { m_d->aWyplaty.push_back(R); }
void TpaczkaPlacowa::Dopisz(TrekordPlac&& R) { m_d->aWyplaty.push_back(std::move(R)); }
// A negative n reserves nothing.
void TpaczkaPlacowa::Rezerwuj(int n) { m_d->aWyplaty.reserve(static_cast<size_t>(std::max(n, 0))); }

void TpaczkaPlacowa::Skopiuj(const TpaczkaPlacowa& P)
{
    // The copy of P's block is taken first. Czysc then puts a fresh block into m_d, and any
    // package still sharing the old block keeps it.
    const std::shared_ptr<Dane> kopia = std::make_shared<Dane>(*P.m_d);
    Czysc();
    m_d = kopia;
    m_pozycja = P.m_pozycja;
    m_nindeks = P.m_nindeks;
}

void TpaczkaPlacowa::Przypisz(const TpaczkaPlacowa& P)
{
    if (&P == this)
        return;
    // Czysc detaches this package from its block. The assignment then shares P's block, so a
    // Dopisz on either package is seen by both.
    Czysc();
    *this = P;
}

void TpaczkaPlacowa::DajRekordPaczkiPlac(int n, TrekordPlac& R) const
{
    // An out-of-range n, including any n on an empty package, empties R.
    if (DobryNr(n))
        R = m_d->aWyplaty[static_cast<size_t>(n)];
    else
        R.Czysc();
}

void TpaczkaPlacowa::Ustaw(int N)
{
    // With 5 payments, Ustaw(7) sets eof and leaves the cursor on 4, and Ustaw(-1) sets bof and
    // leaves it on 0. On an empty package both flags are set and the cursor is -1, because Ostatni
    // is -1.
    m_eof = Pusty() || N > Ostatni();
    m_bof = Pusty() || N < 0;
    m_pozycja = std::min(std::max(N, 0), Ostatni());
}

TrekordPlac TpaczkaPlacowa::Wydany() const
{
    TrekordPlac r;
    // An invalid cursor gives an emptied record.
    DajRekordPaczkiPlac(m_pozycja, r);
    return r;
}

void TpaczkaPlacowa::SekPakOsoby(std::vector<TrekordPlac>& A)
{
    A.clear();
    if (m_eof || !DobryNr(m_pozycja))
        return;
    // The person is copied and then used as the comparison target for the whole run.
    const Tgodnosc g = m_d->aWyplaty[static_cast<size_t>(m_pozycja)].Godnosc;
    // At the last payment, Dalej sets eof and so ends the loop. A person's payments arrive
    // together only if the package is in a person order.
    while (!m_eof && m_d->aWyplaty[static_cast<size_t>(m_pozycja)].Godnosc.TaSama(g)) {
        A.push_back(m_d->aWyplaty[static_cast<size_t>(m_pozycja)]);
        Dalej(1);
    }
}

void TpaczkaPlacowa::Sortuj(int kod, bool forsuj)
{
    // An unforced call in the recorded order does nothing. Dopisz does not reset the code, so a
    // force is needed after appending.
    if (!forsuj && m_nindeks == kod)
        return;
    std::vector<size_t> ix(m_d->aWyplaty.size());
    std::iota(ix.begin(), ix.end(), size_t{0});
    SortujIndeksy(kod, m_d->aWyplaty, ix);
    // The cursor and both views are left unchanged, and their positions still refer to the earlier
    // order.
    Uloz(ix);
    m_nindeks = kod;
}

void TpaczkaPlacowa::Sortuj_LP(bool forsuj) { Sortuj(ixLP, forsuj); }
void TpaczkaPlacowa::Sortuj_NIC(bool forsuj) { Sortuj(ixNIC, forsuj); }
void TpaczkaPlacowa::Sortuj_LIS(bool forsuj) { Sortuj(ixLIS, forsuj); }
void TpaczkaPlacowa::Sortuj_NL(bool forsuj) { Sortuj(ixNL, forsuj); }
void TpaczkaPlacowa::Sortuj_N00(bool forsuj) { Sortuj(ixN00, forsuj); }

void TpaczkaPlacowa::Uloz(const std::vector<size_t>& ix)
{
    // In place, cycle by cycle through one spare record: a payment record is
    // large, and a second array of them would be fresh memory to fault in.
    std::vector<TrekordPlac>& w = m_d->aWyplaty;
    // Marks the positions already filled, so each cycle is walked only once.
    std::vector<bool> na_miejscu(ix.size(), false);
    for (size_t start = 0; start < ix.size(); ++start) {
        // ix[j] is the old position of the payment that goes to position j; fixed points and
        // finished cycles are skipped.
        if (na_miejscu[start] || ix[start] == start)
            continue;
        TrekordPlac zapas = std::move(w[start]);
        size_t j = start;
        for (;;) {
            na_miejscu[j] = true;
            const size_t k = ix[j];
            // Example: ix = [2,0,1]. w0 is set aside, w[0]=w2, w[2]=w1, and the cycle closes at 1
            // with w[1]=w0, giving old w2, w0, w1.
            if (k == start) {
                w[j] = std::move(zapas);
                break;
            }
            w[j] = std::move(w[k]);
            j = k;
        }
    }
}

void TpaczkaPlacowa::InicjujUniOsoby()
{
    // Runs follow the current array order, so a person gets one run only if the array is in a
    // person order; otherwise one person can have several runs.
    InicjujUni(m_d->aWyplaty, Kolejno(m_d->aWyplaty.size()), m_d->aUnOsoby, NowaOsoba);
    // Every run of each id is kept, so DajPakeOsoby gathers all of them.
    m_d->biegiOsob.clear();
    for (size_t i = 0; i < m_d->aUnOsoby.size(); ++i)
        m_d->biegiOsob[m_d->aUnOsoby[i].Godnosc.IDosoby].push_back(i);
}

void TpaczkaPlacowa::InicjujUniListy()
{
    // Positions follow the array as it is now; DajPakeListy reads them back into the array as it
    // is then.
    InicjujUni(m_d->aWyplaty, Kolejno(m_d->aWyplaty.size()), m_d->aUnListy, NowaLista);
}

void TpaczkaPlacowa::InicjujCalosc()
{
    // On an empty package the views and the order are left as they were.
    if (Pusty())
        return;
    // The list view over the payments in list order, then the person order
    // sorted from that order: the payments themselves are moved once.
    std::vector<size_t> ix = Kolejno(m_d->aWyplaty.size());
    SortujIndeksy(ixLIS, m_d->aWyplaty, ix);
    // The list view's positions are taken along the list order, although the array itself ends up
    // in person order below.
    InicjujUni(m_d->aWyplaty, ix, m_d->aUnListy, NowaLista);
    // The positions are re-sorted starting from the list order.
    SortujIndeksy(ixNIC, m_d->aWyplaty, ix);
    Uloz(ix);
    // Recorded so that a later unforced Sortuj_NIC is skipped.
    m_nindeks = ixNIC;
    InicjujUniOsoby();
    m_pozycja = 0;
}

void TpaczkaPlacowa::DajGodnosci(std::vector<Tgodnosc>& A) const
{
    A.clear();
    std::unordered_set<int> byly; // a person is its id (Tgodnosc::TaSama)
    // Persons come out in the order they first appear in the array.
    for (const TrekordPlac& r : m_d->aWyplaty)
        if (byly.insert(r.Godnosc.IDosoby).second)
            A.push_back(r.Godnosc);
}

void TpaczkaPlacowa::DajNazwyList(std::vector<QString>& A) const
{
    A.clear();
    // Linear search among the names found so far, using the list equality of TaSamaLista; names
    // come out in order of first appearance.
    for (const TrekordPlac& r : m_d->aWyplaty)
        if (std::none_of(A.begin(), A.end(), [&](const QString& a) { return TaSamaLista(a, r.NazwaListy); }))
            A.push_back(r.NazwaListy);
}

void TpaczkaPlacowa::DajPakeOsoby(const Tgodnosc& G, std::vector<const TrekordPlac*>& A) const
{
    A.clear();
    // An id with no run gives an empty result.
    const auto biegi = m_d->biegiOsob.find(G.IDosoby);
    if (biegi == m_d->biegiOsob.end())
        return;
    for (size_t b : biegi->second) {
        const TrekordPlac& u = m_d->aUnOsoby[b];
        // DobryNr keeps each position within the current array.
        for (int i = u.ixPocz; i <= u.ixKonc && DobryNr(i); ++i)
            A.push_back(&m_d->aWyplaty[static_cast<size_t>(i)]);
    }
}

void TpaczkaPlacowa::DajPakeListy(const QString& nazLis, std::vector<const TrekordPlac*>& A) const
{
    A.clear();
    // Every run of a matching list is added, in view order.
    for (const TrekordPlac& u : m_d->aUnListy)
        if (TaSamaLista(u.NazwaListy, nazLis))
            for (int i = u.ixPocz; i <= u.ixKonc && DobryNr(i); ++i)
                A.push_back(&m_d->aWyplaty[static_cast<size_t>(i)]);
}

namespace {
void KopiujWskazane(const std::vector<const TrekordPlac*>& W, std::vector<TrekordPlac>& A)
{
    A.clear();
    A.reserve(W.size());
    for (const TrekordPlac* r : W)
        A.push_back(*r);
}
} // namespace

void TpaczkaPlacowa::DajPakeOsoby(const Tgodnosc& G, std::vector<TrekordPlac>& A) const
{
    std::vector<const TrekordPlac*> W;
    DajPakeOsoby(G, W);
    KopiujWskazane(W, A);
}

void TpaczkaPlacowa::DajPakeListy(const QString& nazLis, std::vector<TrekordPlac>& A) const
{
    std::vector<const TrekordPlac*> W;
    DajPakeListy(nazLis, W);
    KopiujWskazane(W, A);
}

void TpaczkaPlacowa::Dosumuj(TrekordPlac& sum, const TrekordPlac& R, const TkatalogSkladnikow* Ekstra)
{
    sum.DosumujRekord(R, false);
    if (Ekstra)
        sum.DosumujEkstra(R, false, *Ekstra);
}

bool TpaczkaPlacowa::SumaOsobyOk(const Tgodnosc& G, const TtestRekorduPlac& Ftest, TrekordPlac& sum,
                                 const TkatalogSkladnikow* Ekstra) const
{
    sum.Czysc();
    std::vector<const TrekordPlac*> A;
    DajPakeOsoby(G, A);
    // A person with no payments gives false, with the sum left emptied.
    if (A.empty())
        return false;
    // The header comes from the first payment, even if the filter rejects that payment.
    sum.PrzypiszNaglowek(*A.front());
    bool dodano = false;
    for (const TrekordPlac* r : A)
        if (!Ftest || Ftest(*r)) {
            Dosumuj(sum, *r, Ekstra);
            dodano = true;
        }
    // True only if at least one payment was added.
    return dodano;
}

bool TpaczkaPlacowa::SumaSinglaOK(const Tgodnosc& G, const TtestRekorduPlac& Ftest, TrekordPlac& sum,
                                  const TkatalogSkladnikow* Ekstra) const
{
    sum.Czysc();
    sum.Godnosc = G;
    bool dodano = false;
    // Scans every payment with TaSama, so it needs neither a view nor any order. The header is the
    // person alone.
    for (const TrekordPlac& r : m_d->aWyplaty)
        if (r.Godnosc.TaSama(G) && (!Ftest || Ftest(r))) {
            Dosumuj(sum, r, Ekstra);
            dodano = true;
        }
    return dodano;
}

TgrupyWyplat GrupujWyplaty(const std::vector<TkluczWyplaty>& K)
{
    TgrupyWyplat g;
    std::vector<size_t> ix = Kolejno(K.size());
    // A list is every payment of the same list name (DajNazwyList,
    // DajPakeListy), in list order.
    SortujIndeksy(TpaczkaPlacowa::ixLIS, K, ix);
    for (size_t i : ix) {
        // Each key is matched linearly against the first key of each group, so equal names end in
        // one group, kept in list order.
        const auto l = std::find_if(g.listy.begin(), g.listy.end(), [&](const std::vector<size_t>& v) {
            return TaSamaLista(K[v.front()].NazwaListy, K[i].NazwaListy);
        });
        if (l == g.listy.end())
            g.listy.push_back({i});
        else
            l->push_back(i);
    }
    // A person is every payment of the same id (DajGodnosci, DajPakeOsoby), in person order.
    SortujIndeksy(TpaczkaPlacowa::ixNIC, K, ix);
    std::unordered_map<int, size_t> osoba;
    for (size_t i : ix) {
        // try_emplace gives a new id the next group number, and a repeated id reuses its group.
        const auto [o, nowa] = osoba.try_emplace(K[i].Godnosc.IDosoby, g.osoby.size());
        if (nowa)
            g.osoby.emplace_back();
        g.osoby[o->second].push_back(i);
    }
    g.poOsobach = std::move(ix);
    return g;
}
