#pragma once
// The data of a sickness-benefit base (and of benefits computed the same way)
// for one person: the averaging periods derived from the benefit month and
// the employment dates, the working and absent days of each month, and the
// person's payments of a card file sorted into monthly buckets net of the
// employee's social-insurance contributions. The result window turns it into
// averages and the benefit; the averages themselves are plain functions here,
// so they are checked without windows.
#include "database/FunkcjePlacowe.h"
#include "domain/NazwyList.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "framework/core/Daty.h"
#include "framework/core/TablicaOd1.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct TharmonCP;
struct TparametryPlac;
struct TsumyPas;
class TModulCzas;

// The month slots of the analysed period.
constexpr int SlotyZchor = 24;

// Pension, disability and sickness lines (0, 1, 2 of a payment's insurance).
struct Tspoleczne {
    std::array<double, 3> PodsOsoby{};
    std::array<double, 3> WartOsoby{};

    void Dodaj(const Tspoleczne& s);
    bool Jest() const;
    // The employee's per cent over the lines whose base exceeds prog, rounded to 2.
    double Procent(double prog) const;
};

struct TzchKwartal {
    int pocz = 0, Konc = 0; // month indexes
    QString symb;
    double prac = 0, norm = 0, zmie = 0, fakt = 0;
    Tspoleczne uspo;
};
// Entries 1-4 the full quarters before the benefit quarter, 5 the benefit quarter.
using TzchorKwartaly = TtablicaOd1<TzchKwartal, 5>;

struct TokresyZchor;

// The dialog's parameters, kept for the program run.
struct TparZchor {
    int RMchorob = 0;
    int PoczGlob = 0, KoncGlob = 0;
    int PoczSred = 0, KoncSred = 0;
    bool Kwartal = false;
    int PoczKwar = 0, KoncKwar = 0;
    bool Rocznie = false;
    int PoczRocz = 0, KoncRocz = 0;
    bool WynZlisty = false;
    bool WynStale = false;
    double WarWynagr = 0;
    bool PracaTak = false;
    bool UmowyTak = false;
    bool RyczaltTak = false;

    // The bounds of the periods and the two boxes.
    void UstawOkresy(const TokresyZchor& o);
};
TparZchor& ParZchor();

// The periods the dialog derives on every change. Ch: the benefit month index.
struct TokresyZchor {
    QString Blad;  // the first failed date check; empty when they pass
    QString Uwaga; // the note of a dropped incomplete first month
    int Pocz = 0, Konc = 0;
    int PoczSred = 0, KoncSred = 0;
    int PoczKwar = 0, KoncKwar = 0;
    int PoczRocz = 0, KoncRocz = 0;
    bool Kwartal = false, Rocznie = false; // the boxes as they end up
    int Miesiecy() const { return Konc - Pocz + 1; }
};
TokresyZchor LiczOkresyZchor(TDataSeryjna zatrudniony, TDataSeryjna zwolniony, int Ch, bool kwartal, bool rocznie);

// What the benefit calculators' collections share: the data modules, the
// payment being added with its slot, and the person.
struct TwyplatyOsoby {
    IzrodloWyplat* FMP = nullptr;
    TModulCzas* FMCP = nullptr;
    TrekordPlac FrekPlac;
    int Fnumer = 0;
    TrekordKadr FrekKadr;
    Tgodnosc PanPani;
    // The calculation parameters of the payments' firm (borrowed, set with FMP).
    const TparametryPlac* Fparametry = nullptr;
    // The pay-component catalogue of the payments (borrowed, set with FMP).
    const TkatalogSkladnikow* Fkatalog = nullptr;

    // EMojeBledy when none were given.
    const TparametryPlac& Parametry() const;
    const TkatalogSkladnikow& Katalog() const;

    // The payment falls into the slot of its list's month (left in Fnumer); slot of month: 0 outside.
    template <class Fslot>
    bool WSlocieListy(Fslot slot)
    {
        const int i = slot(TnazwyList::WydajRM(FrekPlac.NazwaListy));
        if (i == 0)
            return false;
        Fnumer = i;
        return true;
    }
};

struct TdaneZchor : TparZchor, TwyplatyOsoby {
    int KoncKwarEx = 0;
    int KoncRoczEx = 0;
    int DlugSred = 0;
    int Horyzont = 0;
    bool WynZmien = false;
    QString errSklad;
    TtablicaOd1<int, SlotyZchor> Miesiace;
    TtablicaOd1<QString, SlotyZchor> Nieobecn;
    TtablicaOd1<double, SlotyZchor> DniPracy, DniNormy, Nor_Prac;
    TtablicaOd1<int, SlotyZchor> BledyMsc;
    TtablicaOd1<std::array<bool, 3>, SlotyZchor> Zaliczono;
    TtablicaOd1<Tspoleczne, SlotyZchor> Spoleczne;
    TtablicaOd1<double, SlotyZchor> Mies_WynCons, Mies_WynZmie, Mies_Zmienne, Mies_Faktycz;
    TtablicaOd1<double, SlotyZchor> Kwar_Zmienne, Kwar_Faktycz, Rocz_Zmienne, Rocz_Faktycz;
    TzchorKwartaly Kwartaly;
    // The slots whose typed fixed pay is already in: it counts once a month.
    TtablicaOd1<bool, SlotyZchor> FstalaDodana;

    // From the parameters; PanPani from FrekKadr.
    void InicjujWyniki(const TparZchor& par);
    // Days of every month from the person's calendars and register (FMCP).
    void SumujAbsencje();
    // One month from its calendar and the register sums of its month.
    void SumujAbsencjeMiesiaca(int slot, TharmonCP& H, TsumyPas& S);
    bool ToWyplataZwykla() const;
    bool ToWyplataZlecen() const;
    bool ToWyplataDoRycz() const;
    // FrekPlac counts and falls into a slot (left in Fnumer).
    bool WyplataJestZgodna();
    // FrekPlac into the buckets of slot Fnumer.
    void DosumujWyplate();
    double WzorUbSpOs(int RM) const;
    // The slot of a month index, 0 outside the period.
    int Slot(int RM) const;
};

// The walk over one person's payments of the card file of Param shared by the
// benefit calculators: reads the HR record (kadry), runs przygotuj under the
// hourglass, then for each payment read into rekord calls dosumuj when zgodna
// holds. The dataset is left on the row it stood on. Returns the payments counted.
int PrzejdzWyplatyOsoby(const Tgodnosc& osoba, const TparamPlace& Param, TrekordKadr& kadry, TrekordPlac& rekord,
                        const std::function<void()>& przygotuj, const std::function<bool()>& zgodna,
                        const std::function<void()>& dosumuj);
// "!Brak wypłat osoby zgodnych z ustawieniami !" when none was counted.
void WymagajWyplatOsoby(int policzone);

// A fresh Tdane from the card file of Param: przygotuj (after the HR record is
// read) sets the periods, then the hours and the payments are collected.
template <class Tdane, class Fprzygotuj>
void ZbierzDaneOsoby(const Tgodnosc& osoba, const TparamPlace& Param, Tdane& dane, Fprzygotuj przygotuj)
{
    Tdane D;
    D.FMP = Param.MP;
    D.Fparametry = &Param.MP->ParametryObliczen();
    D.Fkatalog = &Param.MP->Katalog();
    D.FMCP = Param.MCP;
    const int policzone = PrzejdzWyplatyOsoby(
        osoba, Param, D.FrekKadr, D.FrekPlac,
        [&] {
            przygotuj(D);
            D.SumujAbsencje();
        },
        [&] { return D.WyplataJestZgodna(); }, [&] { D.DosumujWyplate(); });
    dane = D;
    WymagajWyplatOsoby(policzone);
}

// Collects the person's data from the card file of Param (its MP, MK, MCP).
void LiczDaneZchor(const Tgodnosc& osoba, const TparamPlace& Param, TdaneZchor& dane);

// ---- the averages and results of the result window ----

// The check of a month's typed days: sets DniPracy, DniNormy, Nor_Prac and
// BledyMsc of the slot. liczby: both were numbers (the caller reads one that
// is not as 0; the month then fails). znakUzytkownika: the mark typed in the
// edited row, or null.
struct TczasMscZchor {
    bool ok = false;      // 0 < Praca <= Norma
    bool znak = false;    // the rejection mark "X"
    double procent = 0;   // Praca / Norma in per cent
};
TczasMscZchor SprawdzCzasZchor(TdaneZchor& D, int slot, double praca, double norma, bool liczby,
                               const QString* znakUzytkownika = nullptr);

// A row of the monthly average: k[1] per cent, k[2] fixed pay, k[3] components
// as paid, k[4] variable pay, k[5] variable components, k[6] (4 + 5)
// supplemented, k[7] total. reczne: k[2]..k[5] are the user's and kept.
void WierszMiesZchor(const TdaneZchor& D, int slot, std::array<double, 8>& k, bool reczne);
// sum / count rounded to 2, 0 without months.
double SredniaZchor(double suma, int ile);

// The quarter entries with their days and the components of the quarter after
// them; ileMsc: the months counted in entries 1-4.
TzchorKwartaly KwartalyZchor(const TdaneZchor& D, int& ileMsc);
// The previous year as one entry; ileMsc: its counted months.
TzchKwartal RokZchor(const TdaneZchor& D, int& ileMsc);
// A quarter or year row: k[1] per cent, k[2] as paid, k[3] supplemented,
// k[4] Praca / Norma per cent, k[5] supplemented to the norm, k[6] total.
void WierszKwarZchor(const TzchKwartal& q, std::array<double, 7>& k);

// The minimum list's amounts: the minimum wage, 90 % and 80 % of it, each
// less the employee's standard contributions.
std::array<double, 3> MinimaZchor(double miniWynagr, double wzorProcent);

struct TwynikiZchor {
    double podstawa = 0, minimum = 0, maksimum = 0, poOgraniczeniach = 0, procent = 0, ostateczna = 0, dni = 0,
           zasilek = 0;
};
TwynikiZchor LiczWynikiZchor(double podstawa, double minimum, double maksimum, double procent, double dni);
