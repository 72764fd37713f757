#include "domain/StaleRoczne.h"

#include "framework/core/System.h"
#include "framework/core/Zaokraglanie.h"

#include <climits>
#include <cmath>

namespace {

int Indeks(TstalaRoku s) { return static_cast<int>(s); }

struct TopisStalej {
    const char* klucz;
    const char* nazwa;
    const TszeregUstawowy* szereg;
};

const TopisStalej& Opis(TstalaRoku s)
{
    static const TopisStalej opisy[LiczbaStalychRoku] = {
        {"MiniWynagr", "Minimalne wynagrodzenie", &MinimalneWynagrodzenie},
        {"PrognozaSW", "Prognozowane średnie wynagrodzenie", &PrognozowaneWynagrodzenie},
        {"SredWyn30k", "30 krotność prognozowanego średniego wynagrodzenia do ZUS", &LimitRocznyPodstawy},
        {"PodUspWych", "( * )  60% prognozowanego średniego wynagrodzenia", &PodstawaUrlopuWychowawczego},
    };
    return opisy[Indeks(s)];
}

// Two of the amounts are set by the law as shares of the year's forecast wage
// (ustawa o systemie ubezpieczeń społecznych): the yearly limit of the pension
// and disability base is 30 times it (art. 19 ust. 1), the highest such base of
// a person on parental leave 60 % of it (art. 18 ust. 5a). In hundredths.
int ProcentPrognozy(TstalaRoku s)
{
    switch (s) {
    case TstalaRoku::SredWyn30k: return 3000;
    case TstalaRoku::PodUspWych: return 60;
    default: return 0;
    }
}

// The firm's own value of a year's row: the one typed, else for an amount
// that is a share of the forecast, that share of a forecast typed for the
// year (so it follows that forecast, not the law's); 0 for none.
double WlasnaWRoku(const TstaleRoku& r, TstalaRoku s, bool* zPrognozy = nullptr)
{
    const double wpisana = r[static_cast<size_t>(Indeks(s))];
    if (StalaWpisana(wpisana))
        return wpisana;
    const int procent = ProcentPrognozy(s);
    const double prognoza = r[static_cast<size_t>(Indeks(TstalaRoku::PrognozaSW))];
    if (procent == 0 || !StalaWpisana(prognoza))
        return 0;
    if (zPrognozy)
        *zPrognozy = true;
    return static_cast<double>(ZaokraglijDo2(static_cast<Extended>(prognoza) * procent / 100));
}

double WlasnaRoku(const TstaleRoczne& w, TstalaRoku s, int rok, bool* zPrognozy = nullptr)
{
    const auto it = w.find(rok);
    return it == w.end() ? 0.0 : WlasnaWRoku(it->second, s, zPrognozy);
}

// The latest year before `rok` the firm has its own value for; 0 for none.
int WlasnyRokPrzed(const TstaleRoczne& w, TstalaRoku s, int rok)
{
    for (auto it = w.lower_bound(rok); it != w.begin();) {
        --it;
        if (WlasnaWRoku(it->second, s) > 0)
            return it->first;
    }
    return 0;
}

// The first year after `rok` the firm has its own value for; 0 for none.
int WlasnyRokPo(const TstaleRoczne& w, TstalaRoku s, int rok)
{
    for (auto it = w.upper_bound(rok); it != w.end(); ++it)
        if (WlasnaWRoku(it->second, s) > 0)
            return it->first;
    return 0;
}

// A year that holds no value of its own: the latest earlier year that does,
// the firm's or the law's; before all of them the first year that does.
TstalaZrodlo Przeniesiona(const TstaleRoczne& w, TstalaRoku s, int rok)
{
    const TszeregUstawowy& szereg = SzeregStalej(s);
    TstalaZrodlo z;
    const int wlasny = WlasnyRokPrzed(w, s, rok);
    const TwartoscUstawowa* ustawa = szereg.Wpis(TdzienUstawy{rok, 1, 1});
    if (wlasny > 0 && (!ustawa || wlasny >= ustawa->od.rok)) {
        bool zPrognozy = false;
        z = {WlasnaRoku(w, s, wlasny, &zPrognozy), wlasny, true, false, zPrognozy};
    }
    else if (ustawa)
        z = {ustawa->wartosc, ustawa->od.rok, false, false};
    else {
        const TwartoscUstawowa& pierwszy = szereg.Wpisy().front();
        const int wlasnyPo = WlasnyRokPo(w, s, rok);
        bool zPrognozy = false;
        if (wlasnyPo > 0 && wlasnyPo < pierwszy.od.rok)
            z = {WlasnaRoku(w, s, wlasnyPo, &zPrognozy), wlasnyPo, true, false, zPrognozy};
        else
            z = {pierwszy.wartosc, pierwszy.od.rok, false, false};
    }
    return z;
}

// Period rm, or today's for none (0); before today is known, the period of
// the law's last minimum wage.
int OkresLubDzisiejszy(int rm)
{
    if (rm > 0)
        return rm;
    const TprocesProgramu& proces = ProcesProgramu();
    if (proces.DzisRok > 0)
        return IndeksMiesiaca(proces.DzisRok, proces.DzisMiesiac);
    const TdzienUstawy& od = MinimalneWynagrodzenie.Wpisy().back().od;
    return IndeksMiesiaca(od.rok, od.miesiac);
}

} // namespace

bool StalaWpisana(double v) { return std::isfinite(v) && ZaokraglijDo2(v) > 0; }

QString KluczStalej(TstalaRoku s) { return QString::fromLatin1(Opis(s).klucz); }

QString KluczStalejRoku(TstalaRoku s, int rok) { return QString::number(rok) + KluczStalej(s); }

QString NazwaStalej(TstalaRoku s) { return QString::fromUtf8(Opis(s).nazwa); }

const TszeregUstawowy& SzeregStalej(TstalaRoku s) { return *Opis(s).szereg; }

double WlasnaStala(const TstaleRoczne& w, TstalaRoku s, int rok)
{
    const auto it = w.find(rok);
    if (it == w.end())
        return 0;
    const double v = it->second[Indeks(s)];
    return StalaWpisana(v) ? v : 0;
}

void UstawWlasnaStala(TstaleRoczne& w, TstalaRoku s, int rok, double wartosc)
{
    if (StalaWpisana(wartosc)) {
        w[rok][Indeks(s)] = wartosc;
        return;
    }
    const auto it = w.find(rok);
    if (it == w.end())
        return;
    it->second[Indeks(s)] = 0;
    for (double v : it->second)
        if (StalaWpisana(v))
            return;
    w.erase(it);
}

bool UstawaMaRok(const TszeregUstawowy& s, int rok)
{
    for (const TwartoscUstawowa& w : s.Wpisy())
        if (w.od.rok == rok)
            return true;
    return false;
}

TstalaZrodlo StalaRoku(const TstaleRoczne& w, TstalaRoku s, int rok)
{
    bool zPrognozy = false;
    if (const double wlasna = WlasnaRoku(w, s, rok, &zPrognozy); wlasna > 0)
        return {wlasna, rok, true, true, zPrognozy};
    const TszeregUstawowy& szereg = SzeregStalej(s);
    if (UstawaMaRok(szereg, rok)) {
        // A row starting later in the year is the period's, not the year's first.
        const TwartoscUstawowa* wpis = szereg.Wpis(TdzienUstawy{rok, 1, 1});
        if (!wpis || wpis->od.rok != rok)
            for (const TwartoscUstawowa& r : szereg.Wpisy())
                if (r.od.rok == rok) {
                    wpis = &r;
                    break;
                }
        return {wpis->wartosc, rok, false, true};
    }
    return Przeniesiona(w, s, rok);
}

double StalaOkresu(const TstaleRoczne& w, TstalaRoku s, int rm)
{
    rm = OkresLubDzisiejszy(rm);
    const int rok = RokZIndeksu(rm);
    if (const double wlasna = WlasnaRoku(w, s, rok); wlasna > 0)
        return wlasna;
    const TszeregUstawowy& szereg = SzeregStalej(s);
    if (UstawaMaRok(szereg, rok)) {
        // The row in force on the period's first day: a row starting in July
        // leaves January to June the row before it.
        const TwartoscUstawowa* wpis = szereg.WpisOkresu(rm);
        return wpis ? wpis->wartosc : StalaRoku(w, s, rok).wartosc;
    }
    return Przeniesiona(w, s, rok).wartosc;
}

bool ProgFunduszuPracyOkresu(const TstaleRoczne& w, int rm, double& prog)
{
    rm = OkresLubDzisiejszy(rm);
    const int rok = RokZIndeksu(rm);
    // Before the minimum wages the program keeps (and any the firm typed),
    // every base bore the fund.
    if (!MinimalneWynagrodzenie.WpisOkresu(rm) && WlasnyRokPrzed(w, TstalaRoku::MiniWynagr, rok + 1) == 0) {
        prog = 0;
        return false;
    }
    prog = StalaOkresu(w, TstalaRoku::MiniWynagr, rm) * ProgFunduszuPracy.NaOkres(rm) / 100;
    return true;
}

bool FunduszPracyNalezny(const TstaleRoczne& w, int rm, double podstawaMiesiaca)
{
    // Every payment of a list asks for the same period with the same firm
    // values: the threshold is looked up and rounded once for them (by thread).
    struct Tprog {
        int rm = INT_MIN;
        TstaleRoczne stale;
        bool jest = false;
        Extended prog = 0;
    };
    rm = OkresLubDzisiejszy(rm); // today moves: a payment without a list is keyed by today's period
    thread_local std::array<Tprog, 16> pamieci;
    Tprog& pamiec = pamieci[static_cast<unsigned>(rm) % pamieci.size()];
    if (pamiec.rm != rm || pamiec.stale != w) {
        double prog = 0;
        pamiec.jest = ProgFunduszuPracyOkresu(w, rm, prog);
        pamiec.prog = ZaokraglijDo2(prog);
        pamiec.stale = w;
        pamiec.rm = rm;
    }
    return !pamiec.jest || ZaokraglijDo2(podstawaMiesiaca) >= pamiec.prog;
}
