// Gross-to-net calculation of 1000 payments of mixed kinds, beside its floor:
// the same rules in plain double arithmetic on flat records (PodlogaNetto.h),
// checked equal to the grosz on every compared amount of every payment.
#include "PodlogaNetto.h"
#include "WspolneBench.h"

#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// The start values, as a firm that never changed its parameters calculates by.
const TparametryPlac& ParametryStartowe()
{
    static const TparametryPlac p = DomyslneParametryPlac();
    return p;
}

// The firm takes part in PPK.
constexpr bool FirmaPPK = true;

TskladnikPlacy Dodatek(const char* symb, TmetodaSK met, double w, bool minus)
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QString::fromLatin1(symb);
    s.SKopis.SKnazwa = QString::fromLatin1(symb);
    s.SKopis.SKmetoda = met;
    s.SKopis.SKminus = minus;
    s.SKopis.SKczytaj = QStringLiteral("W");
    for (int f = 0; f < 6; ++f)
        s.SKopis.SKlogika[static_cast<size_t>(f)] = !minus || met != me_PrcNetto;
    s.SKodczyt[1] = w;
    return s;
}

// The mix: salaries with a bonus and a deduction from net, hourly pay with
// overtime, contracts, an under-26 salary with a fixed bonus, and part-time
// salaries whose health contribution the 2021 tax limits. Employees take part
// in PPK.
std::vector<TrekordPlac> Wyplaty(int ile)
{
    const TschematPlacowy etat = ParametryStartowe().SchematyPlacowe[1];
    const TschematPlacowy zlecenie = ParametryStartowe().SchematyPlacowe[2];
    std::vector<TrekordPlac> w;
    w.reserve(static_cast<size_t>(ile));
    for (int i = 0; i < ile; ++i) {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2025, 1 + i % 12, QStringLiteral("Plac"));
        switch (i % 5) {
        case 0:
            r.TypPlacy = tp_Pensja;
            r.WarPlacyStaw = 4000 + (i % 1000) * 7.31;
            r.WstawSchematPlacy13(etat, 1.67);
            r.DopisanoSkladnik(Dodatek("Premi", me_PrcWynag, 10, false));
            r.DopisanoSkladnik(Dodatek("Komor", me_PrcNetto, 5, true));
            break;
        case 1:
            r.TypPlacy = tp_Godzinowa;
            r.WarPlacyStaw = 30.5;
            r.GodzRobocze = 160 + i % 8;
            r.DniRobocze = 20;
            r.WstawSchematPlacy13(etat, 1.67);
            r.DopisanoSkladnik(Dodatek("Nadg5", me_GoStawka, 10, false));
            break;
        case 2:
            r.TypPlacy = tp_Umowna;
            r.WarPlacyStaw = 1500 + i % 500;
            r.WstawSchematPlacy13(zlecenie, 1.67);
            break;
        case 3:
            r.TypPlacy = tp_Pensja;
            r.WarPlacyStaw = 5200;
            r.ToUlgaXX = true;
            r.WstawSchematPlacy13(etat, 1.67);
            r.DopisanoSkladnik(Dodatek("Premi", me_KwotaKlw, 800, false));
            break;
        default:
            r.TypPlacy = tp_Pensja;
            r.WarPlacyStaw = 600 + (i % 400) * 2.13;
            r.WstawSchematPlacy13(etat, 1.67);
            break;
        }
        w.push_back(r);
    }
    return w;
}

double CzasWatku()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 1000 payments a round, calculated from fresh copies (made outside the
// timing, as the payments module reads each row afresh), then the same 1000
// by the floor; rounds alternate, each checked equal to the floor, and the
// medians of the processor time of this thread are compared.
void BM_Wylicz1000(benchmark::State& stan)
{
    const std::vector<TrekordPlac> wzor = Wyplaty(1000);
    const TstalePodlogi stale = StalePodlogi(ParametryStartowe());
    std::vector<TwyplataPodlogi> plaskie;
    plaskie.reserve(wzor.size());
    for (size_t i = 0; i < wzor.size(); ++i)
        plaskie.push_back(WyplataPodlogi(wzor[i], ParametryStartowe(), FirmaPPK, static_cast<long long>(i)));
    std::vector<TrekordPlac> w;
    std::vector<TwynikPodlogi> wyniki(wzor.size());
    std::vector<double> sciezka, podloga;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            w = wzor;
            double t0 = CzasWatku();
            for (TrekordPlac& r : w)
                r.WYLICZ_REKORD(UstawFmwAktual, ParametryStartowe(), FirmaPPK);
            sciezka.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(w.data());
            benchmark::DoNotOptimize(plaskie.data());
            benchmark::ClobberMemory();
            t0 = CzasWatku();
            for (size_t i = 0; i < plaskie.size(); ++i)
                wyniki[i] = NettoPodlogi(plaskie[i], stale);
            podloga.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(wyniki.data());
            benchmark::ClobberMemory();
            for (size_t i = 0; i < w.size(); ++i)
                SprawdzZPodloga(w[i], wyniki[i], static_cast<long long>(i));
        }
    }
    const double n = static_cast<double>(wzor.size());
    const double s = Mediana(sciezka) / n, p = Mediana(podloga) / n;
    stan.SetItemsProcessed(stan.iterations() * 5 * static_cast<int64_t>(wzor.size()));
    stan.counters["sciezka_ns"] = s;
    stan.counters["podloga_ns"] = p;
    stan.counters["krotnosc"] = s / p;
    stan.counters["wyplat"] = n;
    stan.counters["kwot"] = IleKwotPodlogi;
    std::printf("wyliczenie: %.0f ns/wypłatę, podłoga %.0f ns/wypłatę, krotność %.2f (%zu wypłat, %d kwot, %zu rund)\n",
                s, p, s / p, wzor.size(), IleKwotPodlogi, sciezka.size());
}
BENCHMARK(BM_Wylicz1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor of a list total: each payment's summed fields laid out flat
// beforehand (as the floor of the calculation takes its flat records), grouped
// by their rule, and added by plain loops in the same order into a flat sum.
struct TplaskiRekordSumy {
    std::vector<double> dodaj, zeruj;            // double fields added / set to 0
    std::vector<char> lub;                       // bool fields or-ed
    std::vector<int> iDodaj, iDodatni, iJeden, iZeruj, iPrzyjmij;
    std::vector<QString> sNiepusty, sPrzyjmij, sTytul, sZeruj;
    std::array<double, 3> ulgi{};                // by the exemption code 1..3
    int kodUlgi = 0;
    double przychUInna = 0, ppkFirmy = 0;
    bool innyKodZus = false, tosumarek = false;
};

// The summed fields of a record in the order of their descriptions, grouped by rule.
TplaskiRekordSumy Splaszcz(TrekordPlac r)
{
    TplaskiRekordSumy p;
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        if (o.suma == TsumaPola::Bez)
            continue;
        if (const auto* d = std::get_if<double& (*)(TrekordPlac&)>(&o.dostep)) {
            if (o.suma == TsumaPola::Dodaj)
                p.dodaj.push_back((*d)(r));
            else if (o.suma == TsumaPola::Zeruj)
                p.zeruj.push_back((*d)(r));
            else
                PrzerwijPodloge("reguła sumy pola liczbowego bez podłogi", 0);
        } else if (const auto* b = std::get_if<bool& (*)(TrekordPlac&)>(&o.dostep)) {
            if (o.suma != TsumaPola::Lub)
                PrzerwijPodloge("reguła sumy pola logicznego bez podłogi", 0);
            p.lub.push_back((*b)(r) ? 1 : 0);
        } else if (const auto* i = std::get_if<int& (*)(TrekordPlac&)>(&o.dostep)) {
            switch (o.suma) {
            case TsumaPola::Dodaj: p.iDodaj.push_back((*i)(r)); break;
            case TsumaPola::Dodatni: p.iDodatni.push_back((*i)(r)); break;
            case TsumaPola::Jeden: p.iJeden.push_back((*i)(r)); break;
            case TsumaPola::Zeruj: p.iZeruj.push_back((*i)(r)); break;
            case TsumaPola::Przyjmij: p.iPrzyjmij.push_back((*i)(r)); break;
            default: PrzerwijPodloge("reguła sumy pola całkowitego bez podłogi", 0);
            }
        } else if (const auto* t = std::get_if<QString& (*)(TrekordPlac&)>(&o.dostep)) {
            switch (o.suma) {
            case TsumaPola::Niepusty: p.sNiepusty.push_back((*t)(r)); break;
            case TsumaPola::Przyjmij: p.sPrzyjmij.push_back((*t)(r)); break;
            case TsumaPola::Tytul: p.sTytul.push_back((*t)(r)); break;
            case TsumaPola::Zeruj: p.sZeruj.push_back((*t)(r)); break;
            default: PrzerwijPodloge("reguła sumy pola tekstowego bez podłogi", 0);
            }
        } else
            PrzerwijPodloge("pole sumy innego rodzaju bez podłogi", 0);
    }
    for (int k = 1; k <= 3; ++k)
        p.ulgi[static_cast<size_t>(k - 1)] = r.Sumy_UlgInne[k];
    p.kodUlgi = r.RodzUlgiIn;
    p.przychUInna = r.PrzychUInna;
    p.ppkFirmy = r.PPKwliczaFir();
    p.innyKodZus = r.InnyKodZus;
    p.tosumarek = r.TOSUMAREK;
    return p;
}

// Adds payment r into the flat sum s by the rules of a list total.
inline void DosumujPlasko(TplaskiRekordSumy& s, const TplaskiRekordSumy& r)
{
    s.tosumarek = true;
    bool tytulPusty = true;
    for (const QString& t : s.sTytul)
        tytulPusty = tytulPusty && t.isEmpty();
    const bool wezTytul = tytulPusty && r.innyKodZus;
    const size_t nd = s.dodaj.size();
    double* sd = s.dodaj.data();
    const double* rd = r.dodaj.data();
    for (size_t k = 0; k < nd; ++k)
        sd[k] += rd[k];
    std::fill(s.zeruj.begin(), s.zeruj.end(), 0.0);
    for (size_t k = 0; k < s.lub.size(); ++k)
        s.lub[k] = static_cast<char>(s.lub[k] || r.lub[k]);
    for (size_t k = 0; k < s.iDodaj.size(); ++k)
        s.iDodaj[k] += r.iDodaj[k];
    for (size_t k = 0; k < s.iDodatni.size(); ++k)
        if (r.iDodatni[k] > 0)
            s.iDodatni[k] = r.iDodatni[k];
    for (size_t k = 0; k < s.iJeden.size(); ++k)
        if (r.iJeden[k] == 1)
            s.iJeden[k] = 1;
    std::fill(s.iZeruj.begin(), s.iZeruj.end(), 0);
    for (size_t k = 0; k < s.iPrzyjmij.size(); ++k)
        s.iPrzyjmij[k] = r.iPrzyjmij[k];
    for (size_t k = 0; k < s.sNiepusty.size(); ++k)
        if (!r.sNiepusty[k].isEmpty())
            s.sNiepusty[k] = r.sNiepusty[k];
    for (size_t k = 0; k < s.sPrzyjmij.size(); ++k)
        s.sPrzyjmij[k] = r.sPrzyjmij[k];
    if (wezTytul)
        for (size_t k = 0; k < s.sTytul.size(); ++k)
            s.sTytul[k] = r.sTytul[k];
    for (QString& t : s.sZeruj)
        t = QString();
    if (r.kodUlgi >= 1 && r.kodUlgi <= 3)
        s.ulgi[static_cast<size_t>(r.kodUlgi - 1)] += r.przychUInna;
    s.ppkFirmy += r.ppkFirmy;
}

// Names the k-th added amount that differs.
void NazwaKwoty(size_t k, double suma, double podloga)
{
    size_t n = 0;
    for (const TopisPolaPlac& o : OpisyPolPlac())
        if (o.suma == TsumaPola::Dodaj && std::get_if<double& (*)(TrekordPlac&)>(&o.dostep) && n++ == k)
            std::fprintf(stderr, "%s: suma %.4f, podłoga %.4f\n", o.pole.toUtf8().constData(), suma, podloga);
}

// The path's sum laid out flat equals the floor's in every summed field, or
// the benchmark stops.
TplaskiRekordSumy SumaSciezki(const TrekordPlac& suma)
{
    TplaskiRekordSumy s = Splaszcz(suma);
    s.ppkFirmy = suma.prvPPKsumWliczFir;
    return s;
}

void SprawdzSume(const TplaskiRekordSumy& s, const TplaskiRekordSumy& podloga)
{
    const auto blad = [](const char* co) {
        std::fprintf(stderr, "Podłoga sumy: %s inne niż w sumie listy\n", co);
        std::abort();
    };
    for (size_t k = 0; k < s.dodaj.size() && k < podloga.dodaj.size(); ++k)
        if (s.dodaj[k] != podloga.dodaj[k])
            NazwaKwoty(k, s.dodaj[k], podloga.dodaj[k]);
    if (s.dodaj != podloga.dodaj)
        blad("dodane kwoty");
    if (s.zeruj != podloga.zeruj)
        blad("zerowane stawki");
    if (s.lub != podloga.lub)
        blad("znaczniki");
    if (s.iDodaj != podloga.iDodaj || s.iDodatni != podloga.iDodatni || s.iJeden != podloga.iJeden
        || s.iZeruj != podloga.iZeruj || s.iPrzyjmij != podloga.iPrzyjmij)
        blad("pola całkowite");
    if (s.sNiepusty != podloga.sNiepusty || s.sPrzyjmij != podloga.sPrzyjmij || s.sTytul != podloga.sTytul
        || s.sZeruj != podloga.sZeruj)
        blad("teksty");
    if (s.ulgi != podloga.ulgi)
        blad("przychody z ulgami");
    if (s.ppkFirmy != podloga.ppkFirmy)
        blad("PPK pracodawcy");
    if (!s.tosumarek || !podloga.tosumarek)
        blad("znacznik sumy");
}

// List totals: 100 000 calculated payments added into one sum record, beside
// the same additions on flat records; five alternating rounds, each checked.
void BM_Dosumuj100000(benchmark::State& stan)
{
    std::vector<TrekordPlac> w = Wyplaty(1000);
    for (TrekordPlac& r : w)
        r.WYLICZ_REKORD(UstawFmwAktual, ParametryStartowe(), FirmaPPK);
    std::vector<TplaskiRekordSumy> plaskie;
    plaskie.reserve(w.size());
    for (const TrekordPlac& r : w)
        plaskie.push_back(Splaszcz(r));
    const TplaskiRekordSumy pustaSuma = Splaszcz(TrekordPlac{});
    constexpr int kPartii = 100;
    std::vector<double> sciezka, podloga;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            double t0 = CzasWatku();
            TrekordPlac suma;
            for (int partia = 0; partia < kPartii; ++partia)
                for (const TrekordPlac& r : w)
                    suma.DosumujRekord(r, false);
            sciezka.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(&suma);
            benchmark::ClobberMemory();
            const TplaskiRekordSumy wynik = SumaSciezki(suma);
            t0 = CzasWatku();
            TplaskiRekordSumy s = pustaSuma;
            for (int partia = 0; partia < kPartii; ++partia)
                for (const TplaskiRekordSumy& r : plaskie)
                    DosumujPlasko(s, r);
            podloga.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(s.dodaj.data());
            benchmark::ClobberMemory();
            SprawdzSume(wynik, s);
        }
    }
    const double n = static_cast<double>(w.size()) * kPartii;
    const double s = Mediana(sciezka) / n, p = Mediana(podloga) / n;
    stan.SetItemsProcessed(stan.iterations() * 5 * static_cast<int64_t>(n));
    stan.counters["sciezka_ns"] = s;
    stan.counters["podloga_ns"] = p;
    stan.counters["krotnosc"] = s / p;
    stan.counters["wyplat"] = n;
    stan.counters["pol"] = static_cast<double>(pustaSuma.dodaj.size() + pustaSuma.zeruj.size() + pustaSuma.lub.size());
    std::printf("dosumowanie: %.1f ns/wypłatę, podłoga %.1f ns/wypłatę, krotność %.2f (%.0f wypłat, %zu kwot, "
                "%zu znaczników, %zu rund)\n",
                s, p, s / p, n, pustaSuma.dodaj.size(), pustaSuma.lub.size(), sciezka.size());
}
BENCHMARK(BM_Dosumuj100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
