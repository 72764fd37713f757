#pragma once
// The law's dated values in one place. A series holds its values by the day
// each starts, with the unit and the source (the act and article, or the
// announcement); a value holds until the next one starts and the last known
// value carries forward, so a change of the law is one more row here. A
// firm's own calculation parameters (TparametryPlac) are read before these
// where the firm has them.
#include "framework/core/DataSeryjna.h"

#include <span>

// The first day a value holds; {} for a value in force before any period the
// program keeps.
struct TdzienUstawy {
    int rok = 0;
    int miesiac = 0;
    int dzien = 0;
    // Orders the days: yyyymmdd.
    constexpr int Klucz() const { return (rok * 100 + miesiac) * 100 + dzien; }
};

struct TwartoscUstawowa {
    TdzienUstawy od;
    double wartosc = 0;
    const char* zrodlo = nullptr;
};

class TszeregUstawowy {
public:
    constexpr TszeregUstawowy(const char* nazwa, const char* jednostka, std::span<const TwartoscUstawowa> wpisy)
        : Fnazwa(nazwa), Fjednostka(jednostka), Fwpisy(wpisy)
    {
    }
    const char* Nazwa() const { return Fnazwa; }
    const char* Jednostka() const { return Fjednostka; }
    std::span<const TwartoscUstawowa> Wpisy() const { return Fwpisy; }

    // The entry in force on the day; nullptr before the first one starts.
    const TwartoscUstawowa* Wpis(const TdzienUstawy& dzien) const;
    // The value on the day; before the first one starts, the first.
    double Na(const TdzienUstawy& dzien) const;
    double Na(TDataSeryjna data) const;
    // On the first day of a list period (IndeksMiesiaca).
    double NaOkres(int rm) const;
    const TwartoscUstawowa* WpisOkresu(int rm) const;
    double Ostatnia() const { return Fwpisy.back().wartosc; }

private:
    const char* Fnazwa;
    const char* Fjednostka;
    std::span<const TwartoscUstawowa> Fwpisy;
};

// The day of a serial date, of the first day of a list period.
TdzienUstawy DzienUstawy(TDataSeryjna data);
TdzienUstawy DzienOkresu(int rm);

// ---- Income tax: monthly advances on pay ----
extern const TszeregUstawowy KosztyStandardowe;  // monthly deductible costs, zł
extern const TszeregUstawowy KosztyPodwyzszone;  // the same for a commuting employee
extern const TszeregUstawowy KosztyUmowProcent;  // contracts of mandate and for a work, %
extern const TszeregUstawowy StawkaPodatku;      // the lowest rate of the scale, %
extern const TszeregUstawowy KwotaZmniejszajaca; // monthly relief taken off the advance, zł
extern const TszeregUstawowy LimitZwolnieniaMlodych; // yearly exempt income under 26, zł
extern const TszeregUstawowy WynagrodzeniePlatnika;  // payer's share for paying on time, %

// ---- Income tax: the yearly scale ----
// One bracket of a year's scale: income above `granica` is taxed at `procent`;
// `kwota` is on the first bracket the yearly reduction (negative), on a later
// one the tax at its `granica`.
struct TprogSkali {
    double granica = 0;
    double procent = 0;
    double kwota = 0;
};
// The scale of the tax years from `od` (1 January of the year) on: a row per
// tax year a new firm is given its brackets for; a year after the last row
// keeps the last row's scale.
struct TskalaPodatku {
    TdzienUstawy od;
    std::span<const TprogSkali> progi;
    const char* zrodlo = nullptr;
};
std::span<const TskalaPodatku> SkalePodatku();

// The health contribution's part taken off the advance by the rules up to
// 2021, % of the health base; nothing from 2022.
extern const TszeregUstawowy OdliczenieZdrowotnej;
// The yearly deduction of trade-union membership fees, zł.
extern const TszeregUstawowy LimitSkladekZwiazkowych;

// ---- Social insurance and funds: the start rates of a new firm's schemes, % ----
extern const TszeregUstawowy SkladkaEmerytalna;            // payer and insured half each
extern const TszeregUstawowy SkladkaRentowaUbezpieczonego; // disability, the insured's part
extern const TszeregUstawowy SkladkaRentowaPlatnika;       // disability, the payer's part
extern const TszeregUstawowy SkladkaChorobowa;
extern const TszeregUstawowy SkladkaZdrowotna;
extern const TszeregUstawowy SkladkaFunduszuPracy;
extern const TszeregUstawowy SkladkaFGSP;                  // the Guaranteed Employee Benefits Fund
// The yearly limit of the pension and disability base (thirty times the
// forecast average monthly wage), zł, and that forecast wage, zł.
extern const TszeregUstawowy LimitRocznyPodstawy;
extern const TszeregUstawowy PrognozowaneWynagrodzenie;
// 60 % of the forecast average wage, zł.
extern const TszeregUstawowy PodstawaUrlopuWychowawczego;

// ---- Minimum monthly wage, zł ----
extern const TszeregUstawowy MinimalneWynagrodzenie;

// ---- Labour Fund: the base from which it is due, % of the minimum wage ----
extern const TszeregUstawowy ProgFunduszuPracy;
// The threshold itself, with the firm's own minimum wages, is read through
// ProgFunduszuPracyOkresu (domain/StaleRoczne.h).

// ---- Labour Fund and FGŚP: the age from which the payer owes neither, years ----
// For every title with this payer, whatever the HR dates or a scheme's rates
// say; an amount or base typed by hand stays the clerk's.
extern const TszeregUstawowy WiekBezFunduszyKobiety;
extern const TszeregUstawowy WiekBezFunduszyMezczyzny;
// The day of a month by which the age reached frees that month too: the age
// is reached at the start of the birthday, so a birthday on the 1st frees its
// own month, a later one the months after it.
extern const TszeregUstawowy DzienBezFunduszy;
// Whether in list period rm the payer owes neither fund for a person born on
// urodzony (0: not known, the funds are owed) of that sex.
bool FunduszeZwolnioneWiekiem(TDataSeryjna urodzony, bool kobieta, int rm);

// ---- PPK: the participant's basic contribution, % (less is the reduced one) ----
extern const TszeregUstawowy SkladkaPodstawowaPPK;
// The employer's basic contribution, %.
extern const TszeregUstawowy WplataPodstawowaPracodawcyPPK;

// ---- Calculation formats of a payment (the rules each period is paid by) ----
inline constexpr TwartoscUstawowa kFormatyWyplat[] = {
    {{}, 0, "ustawa z 26 lipca 1991 r. o podatku dochodowym od osób fizycznych w brzmieniu do 31 grudnia 2021 r."},
    {{2022, 1, 1}, 1, "ustawa z 29 października 2021 r. o zmianie ustawy o PIT (Dz.U. 2021 poz. 2105)"},
    {{2022, 7, 1}, 2, "ustawa z 9 czerwca 2022 r. o zmianie ustawy o PIT (Dz.U. 2022 poz. 1265)"},
};
extern const TszeregUstawowy FormatyWyplat;

// The last list period (IndeksMiesiaca) of a format: the month before the next
// format starts; 0 for the format in force.
constexpr int OstatniOkresFormatu(int format)
{
    for (const TwartoscUstawowa& w : kFormatyWyplat)
        if (w.wartosc == format + 1)
            return w.od.rok * 12 + w.od.miesiac - 1; // as IndeksMiesiaca; formats start on the 1st
    return 0;
}

// Every series, for the checks of the whole set.
std::span<const TszeregUstawowy* const> SzeregiUstawowe();
