#pragma once
// Contribution lines of a payment (social insurance, health, the three funds)
// and the yearly tax brackets with the income limits read from them.
#include "domain/ParametryPlac.h"

#include <QString>
#include <array>
#include <cstdint>

// Order fixed: it is the index of the eight lines.
enum TrodzajUbezp : std::uint8_t {
    ru_Emeryt, // pension
    ru_Rentow, // disability
    ru_Chorob, // sickness
    ru_Wypadk, // accident
    ru_Zdrowo, // health
    ru_FunPra, // Labour Fund
    ru_FunGwS, // FGŚP
    ru_FunEmP  // FEP
};
constexpr int IleRodzajowUbezp = 8;

struct TopisUbezp {
    bool Objety = false;   // the person is covered
    bool InnaPods = false; // the base was typed by the user
    double podstawa = 0;
    double PrcOsoby = 0;
    double WarOsoby = 0;
    double PrcFirmy = 0;
    double WarFirmy = 0;
    double WarRazem = 0;

    void Czysc() { *this = TopisUbezp{}; }
    // Pinna: the typed base (used when InnaPods); InneSkla: a percent of 0
    // keeps the typed amount.
    void Wylicz(TrodzajUbezp ru, double Pinna, bool InneSkla);
    // As Wylicz, for a base its caller has just rounded from a double (such a
    // rounding gives the same double again): only a typed base is rounded.
    void WyliczZaokraglona(double Pinna, bool InneSkla);
    void Dosumuj(const TopisUbezp& ou);
    bool operator==(const TopisUbezp&) const = default;
};

struct TubezpOsoby {
    std::array<TopisUbezp, IleRodzajowUbezp> linie{};
    TopisUbezp& operator[](TrodzajUbezp ru) { return linie[ru]; }
    const TopisUbezp& operator[](TrodzajUbezp ru) const { return linie[ru]; }
    bool operator==(const TubezpOsoby&) const = default;
};

// A rate (of a contribution, PPK, the tax or the costs) to two places, bit
// for bit as ZaokraglijDo2 gives it; below zero it becomes zero in the
// second. The same few rates come on every payment of a list: the roundings
// last made are kept (for each thread) and given again.
double StawkaDo2(double procent);
double StawkaDo2Nieujemna(double procent);

void CzyscUbezpOsoby(TubezpOsoby& u);
void KopiujUbezpOsoby(const TubezpOsoby& z, TubezpOsoby& doU);
void DosumujUbezpOsoby(TubezpOsoby& u, const TubezpOsoby& r);
bool UbezpDowolneObjete(const TubezpOsoby& u);   // any line covered
bool UbezpSpoleczneObjete(const TubezpOsoby& u); // pension, disability, sickness or accident
bool UbezpZdrowotneObjete(const TubezpOsoby& u);
bool UbezpZdrowotneKwota(const TubezpOsoby& u);  // health WarRazem not 0
bool FunduszeObjete(const TubezpOsoby& u);
bool FunduszeKwota(const TubezpOsoby& u);

// ---- Tax brackets (held in the calculation parameter block) ----
bool RokProgowOk(const TparametryPlac& p, int rok);
int IleProgowPodatku(const TparametryPlac& p, int rok);
bool ProgiPodatkuOk(const TparametryPlac& p, int rok, QString& msg);
void DajProgPodatku(const TparametryPlac& p, int rok, int n, TprogPodatku& wiersz, QString& msg);
bool ZnajdzProgPodatku(const TparametryPlac& p, int rok, double kwota, int& n, TprogPodatku& wiersz);
void WykazProgowRoku(const TparametryPlac& p, int rok, QString& tekst);
// Income limit of the first bracket: the year's lowest threshold above zero;
// 0 with a message when the year's rows are not good or have no threshold.
double LimitProguRoku(const TparametryPlac& p, int rok, QString& msg);
double LimitUlgiMlodych(int rok, QString& msg);
