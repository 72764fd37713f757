#pragma once
// Holiday pay, the holiday equivalent and the normal pay for overtime: the
// result formulas of their windows as plain functions, so they are checked
// without windows.
#include "database/FunkcjePlacowe.h"
#include "domain/NotyPas.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "framework/core/TablicaOd1.h"
#include "payroll_lists/DaneZchor.h"

#include <QString>
#include <vector>

class TModulCzas;
struct TharmonCP;
struct TstosNotPas;

// ---- collection from a card file ----

// The holiday dialog's parameters, kept for the program run.
struct TparUrlop {
    bool Ekwiwalent = false;
    bool Rocznie = false;    // the equivalent with components for longer periods
    int RMurlopu = 0;        // the leave month index
    int DlugSred = 3;        // months averaged, 1..12
    bool WynagCons = false;  // base pay is fixed, not averaged
    TzbiorPas UrloOdejm;     // kinds paid like annual leave
};
TparUrlop& ParUrlop();
// The special-leave kinds ticked last in the special-leaves dialog.
TzbiorPas& UrlopySpcPamietane();

// The hours of one month from its calendar and register entries: to be worked
// excludes time off for overtime and non-contributory periods; worked also
// excludes the kinds of urloOdejm and benefit periods; overtime counts as extra work.
struct TgodzinyMsc {
    double norma = 0, praca = 0;
};
TgodzinyMsc GodzinyMiesiacaUrlop(int rok, int msc, const TharmonCP& H, const TstosNotPas& stos, int normaMM,
                                 TzbiorPas urloOdejm);

constexpr int SlotyUrlop = 12;

struct TdaneUrlop : TparUrlop, TwyplatyOsoby {
    bool ZatrudTak = true;
    double GodzUrlopu = 0;
    int PoczSred = 0, KoncSred = 0, PoczRocz = 0;
    int Horyzont = 0;
    QString errSklad;
    TtablicaOd1<int, SlotyUrlop> Miesiace;
    TtablicaOd1<double, SlotyUrlop> GodzPracy, GodzNormy, WartSred, WartRocz;

    void InicjujWyniki(const TparUrlop& par, bool zatrudTak);
    // Hours of every slot from the person's calendars and register (FMCP).
    void SumujAbsencje();
    bool WyplataJestZgodna();
    void DosumujWyplate();
    int Slot(int RM) const;
};

// Employment pay, not flat-rate, and with zatrudTak not from a list before the
// hire month unless HR marks a non-employee.
bool WyplataDoUrlopu(const TwyplatyOsoby& o, bool zatrudTak);
// The payment's components that count into holiday pay, signed; with wynagCons
// deductions counting into income are left out. Unknown types add a line to errSklad.
struct TskladnikiUrlop {
    long double miesieczne = 0, dluzsze = 0; // the latter paid quarterly or yearly
};
TskladnikiUrlop SkladnikiDoUrlopu(const TkatalogSkladnikow& katalog, const TrekordPlac& R, bool wynagCons,
                                  QString& errSklad);

// Collects the person's data from the card file of Param (its MP, MK, MCP).
void LiczDaneUrlop(const Tgodnosc& osoba, const TparamPlace& Param, TdaneUrlop& dane, bool zatrudTak);

// ---- holiday pay: the hourly rate of the variable pay ----

struct TwierszUrlop {
    double godziny = 0; // hours worked
    double wartosc = 0; // value of the components
};
struct TwynikUrlop {
    double sumaGodzin = 0, sumaWartosci = 0;
    double stawka = 0; // per hour
    double wynik = 0;  // for the hours of leave
};
// Rows with hours 0 are left out of both sums.
TwynikUrlop LiczWynikUrlop(const std::vector<TwierszUrlop>& wiersze, double godzinyUrlopu);

// ---- holiday equivalent ----

struct TwierszEkwiwalent {
    double praca = 0, norma = 0, wartosc = 0;
};
struct TsredniaEkwiwalent {
    double sumaPracy = 0, sumaNormy = 0, sumaWartosci = 0;
    int miesiecy = 0;
    double uzupelniona = 0; // the sum supplemented to the norm
    double srednia = 0;
};
// A row whose hours worked or norm are 0 is left out; one fully worked
// without variable pay still counts.
TsredniaEkwiwalent LiczSredniaEkwiwalent(const std::vector<TwierszEkwiwalent>& wiersze);
// The longer-period components: the 12 months' sum / 12.
double LiczSredniaRocznaEkwiwalent(const std::vector<double>& wartosci);

// D: the working days of a year / 12 rounded to 4.
double WspolczynnikDniEkwiwalent(int rok);

struct TwynikiEkwiwalent {
    double D = 0, G100 = 0, GE = 0;
    double podstawa = 0, stawka = 0, ekwiwalent = 0;
};
// etatProcent: the working-time fraction in per cent.
TwynikiEkwiwalent LiczEkwiwalent(double D, double etatProcent, double stale, double sredniaMiesieczna,
                                 double sredniaDluzsza, double godzinyUrlopu);

// ---- normal pay for overtime ----

struct TwierszWnorm {
    double godziny = 0, zasadnicze = 0, skladniki = 0;
};
struct TwynikiWnorm {
    double sumaGodzin = 0, sumaZasad = 0, sumaSkladn = 0;
    double b = 0, c = 0, f = 0, g = 0;
    double normalne = 0;  // per hour
    double dodatek = 0;   // per overtime hour
    double wynik = 0;     // for the overtime hours
};
// H: the month's working hours; all results 0 when it is 0. The fixed
// components raise the normal pay but not the supplement.
TwynikiWnorm LiczWnorm(const std::vector<TwierszWnorm>& wiersze, double H, double staleZasadnicze,
                       double staleSkladniki, double godzinyNadliczbowe, bool pelne100p);

// ---- normal pay for overtime: collection ----

struct TparWnorm {
    int RMuzycia = 0;
    int DlugSred = 3;
    bool WynagCons = false;
    TzbiorPas UrloOdejm;
};
TparWnorm& ParWnorm();

// The working hours of month msc of a person's calendar (30 minutes and more
// round up); with zatrudTak the days outside employment are cleared first.
double GodzinyMiesiacaWnorm(TharmonCP H, int msc, bool zatrudTak, TDataSeryjna zatrudniony, TDataSeryjna zwolniony);

struct TdaneWnorm : TparWnorm, TwyplatyOsoby {
    bool LICZONO = false;
    double GodzWnorm = 0;
    bool Pelne100p = false;
    bool ZatrudTak = true;
    int PoczSred = 0, KoncSred = 0;
    double GpracyMsc = 0;
    QString errSklad;
    TtablicaOd1<int, SlotyUrlop> Miesiace;
    TtablicaOd1<double, SlotyUrlop> GodzPracy, GodzNormy, WartSred, WzasSred;

    void Czysc() { *this = TdaneWnorm{}; }
    void InicjujWyniki(const TparWnorm& par, bool zatrudTak);
    // Hours of every slot and GpracyMsc from the person's calendars and register.
    void SumujAbsencje();
    bool WyplataJestZgodna();
    void DosumujWyplate();
    int Slot(int RM) const;
};

void LiczDaneWnorm(const Tgodnosc& osoba, const TparamPlace& Param, TdaneWnorm& dane, bool zatrudTak);
