#pragma once
// Sums of a person's register periods against the year calendar: minutes, days
// and calendar days per kind and month, the sickness split at the yearly limit
// of employer-paid days, holiday used and left, and the working-time summary of
// a range of months.
#include "domain/HarmonogramCP.h"
#include "domain/KalendarzCP.h"
#include "domain/NotyPas.h"

#include <QString>
#include <array>
#include <vector>

// The periods of one kind.
using TsumkaPas = std::vector<TdanePas>;

struct TsumyPas {
    std::array<TsumkaPas, LiczbaRodzajowPas> aDane{};
    TzbiorPas Fzbior;
    QString Fgatunek;
    TcpRoku Fkalen;
    TrodzajPas Ftyp = pa_GodzNadliczb50;
    int Frok = 0;
    int Fmsc = 0;
    int Fnerror = 0;
    int Fdmax = 0;
    int Fczas = 0;   // minutes
    int FilDni = 0;  // days with time
    int FilKal = 0;  // calendar days covered
    std::array<bool, 31> aMark{};
    std::array<int, 31> aCzas{};
    std::array<bool, 12> mMark{};
    std::array<int, 12> mCzas{};
    std::array<int, 12> mDnie{};
    std::array<int, 12> mKale{};

    void CzyscCalosc() { *this = TsumyPas{}; }
    void CzyscDane();
    int ilePoz(TrodzajPas r) const { return static_cast<int>(aDane[r].size()); }
    bool pusta(TrodzajPas r) const { return aDane[r].empty(); }
    bool pusta() const;
    void dopiszDane(TrodzajPas typ, const TdanePas& dane) { aDane[typ].push_back(dane); }
    // An unknown code lands under pa_InnyOkresSwiad.
    void Importuj(const std::vector<TnotaPas>& aNoty, bool dopisz);
    // Only entries with a known code.
    void ImportujDobre(const std::vector<TnotaPas>& aNoty, bool dopisz);

    // Sum of the kinds z in one month; true when any day is covered. Bledy
    // gains the invalid periods met.
    bool SumaMiesOk(TzbiorPas z, int rok, int msc, const TcpRoku& kalen, int& bledy,
                    const QString& podrodzaj = QString());
    // Sum over months m1..m2; afterwards Fczas, FilDni and FilKal hold the totals.
    bool SumaRokuOk(TzbiorPas z, int rok, int m1, int m2, const TcpRoku& kalen, int& bledy,
                    const QString& podrodzaj = QString());

    bool DayMark(int dzien) const { return dzien >= 1 && dzien <= 31 && aMark[dzien - 1]; }
    int DayCzas(int dzien) const { return dzien >= 1 && dzien <= 31 ? aCzas[dzien - 1] : 0; }
    bool MscMark(int msc) const { return msc >= 1 && msc <= 12 && mMark[msc - 1]; }
    // Months outside 1..12 (callers pass -1) give the totals.
    int IleTim(int msc) const { return msc >= 1 && msc <= 12 ? mCzas[msc - 1] : Fczas; }
    int ileDni(int msc) const { return msc >= 1 && msc <= 12 ? mDnie[msc - 1] : FilDni; }
    int ileKal(int msc) const { return msc >= 1 && msc <= 12 ? mKale[msc - 1] : FilKal; }
    int IleGod(int msc) const { return IleTim(msc) / 60; }
    int IleMin(int msc) const { return IleTim(msc) % 60; }
    // 480 -> "8", 485 -> "8:5", 0 -> "".
    QString StrTim(int msc) const;
    double FloGod(int msc) const;
    // Days of minutyDoby minutes (480 when 0); resztaHH the hours left.
    int DniNorm(int minutyDoby, int& resztaHH, int msc) const;

    int ScalOkresy(TrodzajPas r, bool tenSamPodrodzaj);
    static int ScalOkresyEx(TsumkaPas& t, bool tenSamPodrodzaj);
    void UsunOkresyPoza(TrodzajPas r, TDataSeryjna d1, TDataSeryjna d2, bool ekspand);
    static void UsunOkresyPozaEx(TsumkaPas& t, TDataSeryjna d1, TDataSeryjna d2, bool ekspand);

    void OpiszNiezdolnosci(int rok, int m1, int m2, int limitDniWCh, bool chorobowa, bool wypadkowa,
                           const TcpRoku& kalen, int& czas, QString& sCzas, int& dni, int& dniKal,
                           int& doLimitu, int& ponadLim);
    void BilansChorobowy(int rok, int msc, int limitDniWCh, const TcpRoku& kalen, int kalenDoMies,
                         int& kaleWyna, int& kaleZasi, int& stopWyna);
    void DuzyBilansChorob(int rok, int m2, int limitDniWCh, const TcpRoku& kalen, int& kaleWyna,
                          int& kaleZasi, int& stopWyna);
    void Urlop(int wymiarDni, int minutyDoby, int& urlopDni, int& urlopGod, QString& sUrlopDG, int& wolneDni,
               int& wolneGod, QString& sWolneDG, int msc) const;
    // Used days, a started day counting as one.
    int UrlopEx(int rok, int m1, int m2, const TcpRoku& daneKalen, const QString& podrodzaj, int wymiarDni,
                int minutyDoby, QString& sUrlopDG, QString& sWolneDG);

private:
    int MinutyDnia(const TdanePas& d, bool wpisCzasu, bool czasPonad, int msc, int dzien) const;
};

// One line of a working-time summary.
struct TdanePcp {
    QString Skod;
    QString Snaz;
    QString Sdat1;
    QString Sdat2;
    QString Sozna;
    QString Sczas;
    QString Sgodz;
    QString Snor;
    QString Sdni;
    QString Skal;
    TDataSeryjna Data1 = 0;
    TDataSeryjna Data2 = 0;
    int Czas = 0;
    double Fgodz = 0;
    int Dnor = 0;
    int Gnor = 0;
    double Fnor = 0;
    int Ndni = 0;
    int Nkal = 0;
    bool ToZasCh = false;

    void Czysc() { *this = TdanePcp{}; }
    void Dodaj(const TdanePcp& r);
    // A norm of 0 minutes reads as 480.
    void LiczXnor(int normaMM);
    void sInnePar(bool snorFlo, bool skalTak);
};

struct TpodsumPas {
    int Frok = 0;
    int Fm1 = 0;
    int Fm2 = 0;
    int FnormaMM = 0;
    TharmonCP Fharmon;
    TsumyPas Fsumy;
    TzbiorPas zp_Prace;
    TzbiorPas zp_Absnc;
    bool SnorFlo = false;
    std::array<TdanePcp, LiczbaRodzajowPas> aSumyRo{};
    TdanePcp FHplan;
    std::array<TdanePcp, 5> aPodsum{};

    void Start(int rok, int msc1, int msc2, TzbiorPas zPPlus, TzbiorPas zMinus, const TstosNotPas& stos,
               const TharmonCP& harm, int norMM);
    int MaxNot(TrodzajPas r) const { return Fsumy.ilePoz(r); }
    TdanePcp Notka(TrodzajPas r, int n);
    TdanePcp SumRodz(TrodzajPas r) const;
    TdanePcp PracaWgHarm() const;
    TdanePcp Wynik(int nr) const;
    TdanePcp PlanPlusDod() const { return Wynik(0); }
    TdanePcp SumaNieobec() const { return Wynik(1); }
    TdanePcp PracaPodsum() const { return Wynik(2); }
    TdanePcp PracaNieSwi() const { return Wynik(3); }
    TdanePcp PracaDniWol() const { return Wynik(4); }
    void Razem(std::vector<TdanePcp>& a) const;
    void StartGlob(bool snorFlo);
    void Dosumuj(const TpodsumPas& dane);
    TdanePcp NotkaGlob(TrodzajPas r, bool& jest) const;
};
