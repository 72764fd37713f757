#pragma once
// Payments of the sickness-benefit tests: base pay and a bonus that counts
// in the sickness base, with the employee contributions worked by hand, plus
// a sick pay and a deduction that carry no sickness flag.
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "framework/core/Zaokraglanie.h"

#include <initializer_list>

inline TopisSkladnika TypSkladnika(const char* symbol, bool minus, std::initializer_list<int> flagi)
{
    TopisSkladnika t;
    t.SKsymbol = QString::fromLatin1(symbol);
    t.SKnazwa = QStringLiteral("Składnik ") + t.SKsymbol;
    t.SKminus = minus;
    t.SKmetoda = me_KwotaKlw;
    t.SKczytaj = QStringLiteral("W");
    for (int f : flagi)
        t.SKlogika[static_cast<std::size_t>(f)] = true;
    return t;
}

// Logic cells: 2 social-insurance base, 9 sickness base as an average.
inline const TopisSkladnika kPremia = TypSkladnika("PREMM", false, {0, 1, 2, 9});
inline const TopisSkladnika kChorobowe = TypSkladnika("WCHOR", false, {0, 1});
inline const TopisSkladnika kPotracenie = TypSkladnika("POTR", true, {});

// A payment of base pay and bonus with the standard employee rates worked by hand.
inline TrekordPlac Wyplata(int rok, int msc, double placa, double premia, const char* lista = "Płace",
                    double procentChorob = 2.45)
{
    TrekordPlac R;
    R.Czysc();
    R.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QString::fromUtf8(lista));
    R.TypPlacy = tp_Pensja;
    R.Wynagrodz = placa;
    const double baza = placa + premia;
    const double procenty[3] = {9.76, 1.50, procentChorob};
    for (int i = 0; i < 3; ++i) {
        TopisUbezp& u = R.Ubezpiecze[static_cast<TrodzajUbezp>(i)];
        u.Objety = true;
        u.podstawa = baza;
        u.PrcOsoby = procenty[i];
        u.WarOsoby = static_cast<double>(ZaokraglijProcentDo2(procenty[i], baza));
    }
    int n = 0;
    const auto dodaj = [&](const TopisSkladnika& t, double kwota) {
        TskladnikPlacy s;
        s.SKopis = t;
        s.SKzloty = kwota;
        R.Skladniki[++n] = s;
    };
    if (premia != 0)
        dodaj(kPremia, premia);
    dodaj(kChorobowe, 120);
    dodaj(kPotracenie, 50);
    R.ileSkladn = n;
    return R;
}

