#pragma once
// The payroll package: the payments of an open list or set held in memory,
// with a cursor, sort orders and two views (one entry per run of payments of
// one person, one per run of one list). Reports, transfers and declarations
// walk it, pick out the payments of a person or a list and sum them.
#include "domain/RekordPlac.h"

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// A filter of payments; an empty one lets every payment pass.
using TtestRekorduPlac = std::function<bool(const TrekordPlac&)>;

// Orderings of payments: negative, zero or positive. The person orders put
// the id of the person right after the person key, so namesakes never
// interleave: every person is one run.
struct TcompplaLP {
    int Compare(const TrekordPlac& L, const TrekordPlac& R) const;
};
struct TcompplaNIC_0 {
    int Compare(const TrekordPlac& L, const TrekordPlac& R) const;
};
struct TcompplaNIC : TcompplaLP {
    int Compare(const TrekordPlac& L, const TrekordPlac& R) const;
};
struct TcompplaLIS : TcompplaLP {
    int Compare(const TrekordPlac& L, const TrekordPlac& R) const;
};
struct TcompplaNIC_LIS : TcompplaLP {
    int Compare(const TrekordPlac& L, const TrekordPlac& R) const;
};

class TpaczkaPlacowa {
public:
    // Order codes of Fnindeks.
    enum : int { ixBrak = 0, ixLP = 1, ixNIC = 2, ixLIS = 3, ixNL = 4, ixN00 = 20 };

    TpaczkaPlacowa();

    // --- contents ----------------------------------------------------------
    void Czysc();
    void Dopisz(const TrekordPlac& R);
    void Dopisz(TrekordPlac&& R);
    // Room for n payments, so that filling a large package copies none.
    void Rezerwuj(int n);
    // An independent copy of P's arrays, cursor and order.
    void Skopiuj(const TpaczkaPlacowa& P);
    // P as a whole: the arrays are shared with P, not copied (so is a plain copy).
    void Przypisz(const TpaczkaPlacowa& P);
    int IleRek() const { return static_cast<int>(m_d->aWyplaty.size()); }
    bool Pusty() const { return m_d->aWyplaty.empty(); }
    int Ostatni() const { return IleRek() - 1; }
    bool DobryNr(int n) const { return n >= 0 && n <= Ostatni(); }
    void DajRekordPaczkiPlac(int n, TrekordPlac& R) const;

    const std::vector<TrekordPlac>& aWyplaty() const { return m_d->aWyplaty; }
    const std::vector<TrekordPlac>& aUnOsoby() const { return m_d->aUnOsoby; }
    const std::vector<TrekordPlac>& aUnListy() const { return m_d->aUnListy; }
    int Fpozycja() const { return m_pozycja; }
    bool FjestEof() const { return m_eof; }
    bool FjestBof() const { return m_bof; }
    int Fnindeks() const { return m_nindeks; }

    // --- cursor ---------------------------------------------------------------
    void Ustaw(int N);
    void UstawPocz() { Ustaw(0); }
    void UstawKonc() { Ustaw(Ostatni()); }
    void Dalej(int d = 1) { Ustaw(m_pozycja + d); }
    void Cofnij(int d = 1) { Ustaw(m_pozycja - d); }
    bool ToPocz() const { return m_pozycja == 0; }
    bool ToKonc() const { return m_pozycja == Ostatni(); }
    TrekordPlac Wydany() const;
    // The payments of the person under the cursor, from the cursor on; the
    // cursor ends on the next person's first payment (or past the end).
    void SekPakOsoby(std::vector<TrekordPlac>& A);

    // --- sorting (skipped when not forced and already in that order) ----------
    void Sortuj_LP(bool forsuj);
    void Sortuj_NIC(bool forsuj);
    void Sortuj_LIS(bool forsuj);
    void Sortuj_NL(bool forsuj);
    void Sortuj_N00(bool forsuj);

    // --- views and selections ---------------------------------------------------
    void InicjujUniOsoby();
    void InicjujUniListy();
    // Both views; the package is left in person order.
    void InicjujCalosc();
    void DajGodnosci(std::vector<Tgodnosc>& A) const;
    void DajNazwyList(std::vector<QString>& A) const;
    // Need the person order the person view was built in.
    void DajPakeOsoby(const Tgodnosc& G, std::vector<TrekordPlac>& A) const;
    // Needs the list order the list view was built in.
    void DajPakeListy(const QString& nazLis, std::vector<TrekordPlac>& A) const;
    // The same payments pointed at in place, not copied: valid until the
    // package is sorted, filled or cleared.
    void DajPakeOsoby(const Tgodnosc& G, std::vector<const TrekordPlac*>& A) const;
    void DajPakeListy(const QString& nazLis, std::vector<const TrekordPlac*>& A) const;
    // Ekstra: the catalogue the extra sums (per type, benefits) are counted
    // by; none: without them.
    bool SumaOsobyOk(const Tgodnosc& G, const TtestRekorduPlac& Ftest, TrekordPlac& sum,
                     const TkatalogSkladnikow* Ekstra) const;
    bool SumaSinglaOK(const Tgodnosc& G, const TtestRekorduPlac& Ftest, TrekordPlac& sum,
                      const TkatalogSkladnikow* Ekstra) const;

private:
    struct Dane {
        std::vector<TrekordPlac> aWyplaty;
        std::vector<TrekordPlac> aUnOsoby;
        std::vector<TrekordPlac> aUnListy;
        // The entries of aUnOsoby of each person (by id), in view order.
        std::unordered_map<int, std::vector<size_t>> biegiOsob;
    };
    std::shared_ptr<Dane> m_d;
    int m_pozycja = 0;
    bool m_eof = true;
    bool m_bof = true;
    int m_nindeks = ixBrak;

    void Sortuj(int kod, bool forsuj);
    // The payments put into the order of the positions ix.
    void Uloz(const std::vector<size_t>& ix);
    static void Dosumuj(TrekordPlac& sum, const TrekordPlac& R, const TkatalogSkladnikow* Ekstra);
};

// A payment as the package's orders see it. A report that walks a large set
// in those orders reads only the keys, then the payments one at a time, and
// never holds every record of the set at once.
struct TkluczWyplaty {
    Tgodnosc Godnosc;
    QString NazwaListy;
    int LP = 0;
};
// The groups the package gives, as positions into the keys: each list in
// list order (DajNazwyList and DajPakeListy after Sortuj_LIS), each person in
// person order (DajGodnosci and DajPakeOsoby after InicjujCalosc), and every
// payment in person order (aWyplaty after Sortuj_NIC).
struct TgrupyWyplat {
    std::vector<std::vector<size_t>> listy;
    std::vector<std::vector<size_t>> osoby;
    std::vector<size_t> poOsobach;
};
TgrupyWyplat GrupujWyplaty(const std::vector<TkluczWyplaty>& K);

// A payment's transfer part with its person and list, all that the salary
// transfers of a set need of it.
struct TprzelewWyplaty {
    Tgodnosc Godnosc;
    QString NazwaListy;
    double PrzelewGP = 0;
};
