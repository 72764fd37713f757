#pragma once
// The law's amounts that move by year (the minimum wage, the forecast average
// wage, the 30-fold limit and the 60 % of the forecast): one value per year.
// A reader takes the value of the period it calculates: the firm's own for
// that year where it typed one, else the law's row of that year. A year that
// holds neither takes the latest year before it that does, and the clerk is
// told so (BrakiRoku); a value typed for one year changes no other.
#include "domain/WartosciUstawowe.h"

#include <QString>
#include <array>
#include <map>

enum class TstalaRoku : int { MiniWynagr, PrognozaSW, SredWyn30k, PodUspWych };
inline constexpr int LiczbaStalychRoku = 4;
inline constexpr TstalaRoku WszystkieStaleRoku[LiczbaStalychRoku] = {
    TstalaRoku::MiniWynagr, TstalaRoku::PrognozaSW, TstalaRoku::SredWyn30k, TstalaRoku::PodUspWych};

// A year's own values in the order of TstalaRoku; 0 where none was typed.
using TstaleRoku = std::array<double, LiczbaStalychRoku>;
// The firm's own values by year.
using TstaleRoczne = std::map<int, TstaleRoku>;
// Whether a year's own amount is a value: one that rounds to 0,00 (or is no
// number) is none, as the page's box shows it, and the year takes what it
// would with nothing typed.
bool StalaWpisana(double v);

// The parameter key without a year ("MiniWynagr") and with it ("2027MiniWynagr").
QString KluczStalej(TstalaRoku s);
QString KluczStalejRoku(TstalaRoku s, int rok);
// The caption of "Stałe płacowe" ("Minimalne wynagrodzenie").
QString NazwaStalej(TstalaRoku s);
// The law's dated series of the amount.
const TszeregUstawowy& SzeregStalej(TstalaRoku s);

double WlasnaStala(const TstaleRoczne& w, TstalaRoku s, int rok);
void UstawWlasnaStala(TstaleRoczne& w, TstalaRoku s, int rok, double wartosc);
// Whether a row of the law's series starts in the year.
bool UstawaMaRok(const TszeregUstawowy& s, int rok);

// The value a year takes and where it comes from.
struct TstalaZrodlo {
    double wartosc = 0;
    int rok = 0;            // the year whose value it is
    bool wlasna = false;    // the firm's (else the law's)
    bool znana = false;     // the year's own (else carried from `rok`)
    bool zPrognozy = false; // the share of the forecast the firm typed for `rok`
};
// The value of the year, on its 1 January for the law's rows. A year whose
// forecast wage the firm typed and whose 30-fold limit or 60 % it did not
// takes 30 times or 60 % of that forecast, to the grosz.
TstalaZrodlo StalaRoku(const TstaleRoczne& w, TstalaRoku s, int rok);
// The value of list period rm (IndeksMiesiaca): the firm's for the year, else
// the law's row in force on the period's first day; rm 0: today's period.
double StalaOkresu(const TstaleRoczne& w, TstalaRoku s, int rm);

// The lowest month's base of a person with this payer from which the Labour
// Fund is due in list period rm (0: no list, today's year); false for a period
// before every minimum wage the program or the firm keeps, where every base
// bears it.
bool ProgFunduszuPracyOkresu(const TstaleRoczne& w, int rm, double& prog);
// Whether a person's month's base (compulsory pension and disability titles
// with this payer summed, uncapped, a part month's employment converted to a
// full month) bears the Labour Fund in period rm.
bool FunduszPracyNalezny(const TstaleRoczne& w, int rm, double podstawaMiesiaca);
