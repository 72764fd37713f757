#pragma once
// A list total laid out flat: the summed fields of a payment grouped by their
// rule, added by plain loops, and the check that a sum equals the flat one.
#include "PodlogaNetto.h"

#include "domain/RekordPlac.h"

#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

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
inline TplaskiRekordSumy Splaszcz(TrekordPlac r)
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
inline void NazwaKwoty(size_t k, double suma, double podloga)
{
    size_t n = 0;
    for (const TopisPolaPlac& o : OpisyPolPlac())
        if (o.suma == TsumaPola::Dodaj && std::get_if<double& (*)(TrekordPlac&)>(&o.dostep) && n++ == k)
            std::fprintf(stderr, "%s: suma %.4f, podłoga %.4f\n", o.pole.toUtf8().constData(), suma, podloga);
}

// The path's sum laid out flat equals the floor's in every summed field, or
// the benchmark stops.
inline TplaskiRekordSumy SumaSciezki(const TrekordPlac& suma)
{
    TplaskiRekordSumy s = Splaszcz(suma);
    s.ppkFirmy = suma.prvPPKsumWliczFir;
    return s;
}

inline void SprawdzSume(const TplaskiRekordSumy& s, const TplaskiRekordSumy& podloga)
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
