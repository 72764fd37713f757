// Seniority in the firm and in total, and the yearly leave entitlement.
#include "domain/RekordKadr.h"

#include "framework/core/Daty.h"

namespace {

// A date counts as set when it is non-zero and its year is positive.
bool Ustawiona(TDataSeryjna d) { return d != 0 && RokDaty(d) > 0; }

// The three employment periods of a record, newest first: current, previous, older.
struct Okresy {
    TDataSeryjna zatr[3];
    TDataSeryjna zwol[3];
};

Okresy OkresyRekordu(const TrekordKadr& R)
{
    return Okresy{{R.Zatrudniony, R.ZatrPoprzed, R.ZatrStarszy}, {R.Zwolniony, R.ZwolPoprzed, R.ZwolStarszy}};
}

// 1 when the current period has neither start nor end; 2 when any of the three periods has only
// one of its dates; else 0. The first test runs first, so a record with no current period reports
// 1 whatever the older ones hold.
int Badaj(const Okresy& o)
{
    if (!Ustawiona(o.zatr[0]) && !Ustawiona(o.zwol[0]))
        return 1;
    for (int i = 0; i < 3; ++i)
        if (Ustawiona(o.zatr[i]) != Ustawiona(o.zwol[i]))
            return 2;
    return 0;
}

// Adds the length of the period from od to doDnia to the running totals, which DodajOkresStazu
// takes in days, months, years order.
void DodajStazKadr(TDataSeryjna od, TDataSeryjna doDnia, int& lata, int& mies, int& dni)
{
    int l = 0, m = 0, d = 0;
    LiczOkresStazu(l, m, d, od, doDnia);
    DodajOkresStazu(l, m, d, dni, mies, lata);
}

} // namespace

int TrekordKadr::BadajOkresy() const { return Badaj(OkresyRekordu(*this)); }

// Shifts the periods down one place, only when Badaj returns 0. The older period's length is first
// folded into the stored firm seniority, because its slot is about to be overwritten. Then
// previous becomes older, current becomes previous, and current is cleared. With no previous
// period the older one stays where it is.
int TrekordKadr::MoveOkresyZatrud()
{
    const int r = BadajOkresy();
    if (r != 0)
        return r;
    if (Ustawiona(ZatrPoprzed)) {
        if (Ustawiona(ZatrStarszy)) {
            int l = 0, m = 0, d = 0;
            LiczOkresStazu(l, m, d, ZatrStarszy, ZwolStarszy);
            DodajOkresStazu(l, m, d, StazFirmaDni, StazFirmaMies, StazFirmaLat);
        }
        ZatrStarszy = ZatrPoprzed;
        ZwolStarszy = ZwolPoprzed;
    }
    ZatrPoprzed = Zatrudniony;
    ZwolPoprzed = Zwolniony;
    Zatrudniony = 0;
    Zwolniony = 0;
    return 0;
}

int TrekordKadr::StazPracyWfirmie(TDataSeryjna DoKiedy, int& lata, int& mies, int& dni) const
{
    lata = mies = dni = 0;
    Okresy o = OkresyRekordu(*this);
    if (Ustawiona(o.zatr[0]) && !Ustawiona(o.zwol[0]))
        o.zwol[0] = DoKiedy; // counted up to DoKiedy, never closed in the record
    // With the open period closed, only a period with one date gives 2; with no current period (1)
    // the older ones still count and the code is returned.
    const int r = Badaj(o);
    if (r == 2)
        return r;
    for (int i = 0; i < 3; ++i)
        if (Ustawiona(o.zatr[i]))
            DodajStazKadr(o.zatr[i], o.zwol[i], lata, mies, dni);
    // The stored seniority of periods shifted out by MoveOkresyZatrud is added on.
    DodajOkresStazu(StazFirmaLat, StazFirmaMies, StazFirmaDni, dni, mies, lata);
    return r;
}

int TrekordKadr::StazPracyOgolny(TDataSeryjna Dokiedy, int& lata, int& mies, int& dni) const
{
    const int r = StazPracyWfirmie(Dokiedy, lata, mies, dni);
    // Seniority with earlier employers is added except on inconsistent periods, where the totals
    // stay zero.
    if (r != 2)
        DodajOkresStazu(StazPoprzLat, StazPoprzMies, StazPoprzDni, dni, mies, lata);
    return r;
}

bool TrekordKadr::StazCoNajmniejLat(int L, TDataSeryjna Dokiedy, int& Err) const
{
    int lata = 0, mies = 0, dni = 0;
    Err = StazPracyOgolny(Dokiedy, lata, mies, dni);
    return Err != 2 && lata >= L;
}

// Strict comparison by years, then months, then days: 1 year 0 months 0 days is more than 0 years
// 11 months 30 days.
bool TrekordKadr::StazWiekszyOd(int lat, int msc, int dni, int L, int M, int D)
{
    return lat > L || (lat == L && (msc > M || (msc == M && dni > D)));
}

bool TrekordKadr::StazMniejszyOd(int lat, int msc, int dni, int L, int M, int D)
{
    return lat < L || (lat == L && (msc < M || (msc == M && dni < D)));
}

// Sets PrivUrlopDni from total seniority and the working time fraction L/M. It returns 1 for no
// fraction, 2 for inconsistent periods and 3 under one year, each leaving PrivUrlopDni as it was.
// Full time takes 20 days, or 26 from 10 years on.
int TrekordKadr::WyliczWymiarUrlopu(TDataSeryjna doKiedy)
{
    int L = 0, M = 0;
    EtatUlamekLM(L, M);
    if (L == 0 || M == 0)
        return 1;
    int lata = 0, mies = 0, dni = 0;
    if (StazPracyOgolny(doKiedy, lata, mies, dni) == 2)
        return 2;
    if (lata < 1)
        return 3;
    const int pelny = lata >= 10 ? 26 : 20;
    PrivUrlopDni = pelny;
    if (L == M)
        return 0;
    // Part time: whole days, rounded up, never above the full entitlement.
    const long long p = static_cast<long long>(pelny) * L;
    // E.g. 26 days at 1/3: p is 26, q is 8 with remainder 2, so 9.
    long long q = p / M;
    if (p % M > 0)
        ++q;
    PrivUrlopDni = static_cast<double>(std::min<long long>(q, pelny));
    return 0;
}
