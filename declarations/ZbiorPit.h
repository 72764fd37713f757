#pragma once
// The tax a payer collected in one month, by PIT sub-group: the payments of a
// list set classed once (scale-taxed for PIT-4 / PIT-4R, flat-rate for PIT-8A
// / PIT-8AR), then summed per tax month in memory; the boxes of the monthly
// reports and of the annual forms filled from those sums and recomputed after
// the clerk's edits. QtCore only: the windows drive it.
#include "domain/PaczkaPlacowa.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordKadr.h"
#include "domain/TypyPlacy.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class IspisBledowPit;
class TdanePit;
struct TrekordPlac;

// The flat-rate tax rates met in one sub-group.
struct TstopaPit8a {
    double stopa = 0;
    bool rozne = false;
    QString swart; // every rate met: "  19%  20%"
    void dolacz(double s);
};

// The sums of one month (or pass): a row and, for the scale forms, the number
// of persons with tax in it, per sub-group.
struct TmiesiacPit {
    TgrupyPit grupy{};
    std::array<int, LiczbaPodgrupPit> osoby{};
    bool niePusty() const { return grupy[pp_SumaGrup].niePusty(); }
    bool maOsoby() const;
};

enum class TrodzajZbioruPit { Zaliczki, Ryczalt }; // PIT-4 and PIT-4R, PIT-8A and PIT-8AR

class TzbiorPit {
public:
    TzbiorPit(TrodzajZbioruPit rodzaj, bool odrzucZlyTyp, const TparametryPlac& P);

    // The set's payments in person order and the HR records, classed once.
    void Wczytaj(const TpaczkaPlacowa& place, const TPaczkaKadrowa& kadry);
    int Liczba() const { return static_cast<int>(Fwyplaty.size()); }
    // One pass over the payments whose list bierz accepts; the error bits go
    // to bledy (wymus: also a row already there). False when przerwij (asked
    // after every person) says stop.
    bool Zbierz(const std::function<bool(const QString& lista)>& bierz, IspisBledowPit* bledy, bool wymus,
                TmiesiacPit& wynik, const std::function<bool()>& przerwij = {});

    // The flat-rate groups' rates over every pass since the last clearing.
    std::array<TstopaPit8a, LiczbaPodgrupPit> Stopy;
    void CzyscStopy() { Stopy = {}; }
    // "name|Stopy:  19%  20%||" for every group with different rates.
    QString RozneStopy() const;

private:
    struct Twyplata {
        const TrekordPlac* plac = nullptr;
        TwierszPit wiersz;
        TpodgrupaPit podgrupa = pp_SumaGrup;
        int bledy = 0;      // the bits of the classing (without the missing-HR bit)
        bool bierze = false; // belongs to the form and passes the row check
        bool brakKadr = false;
        bool nowaOsoba = false;
    };
    TrodzajZbioruPit Frodzaj;
    bool FodrzucZlyTyp;
    TparametryPlac FP;
    TpaczkaPlacowa Fpaczka; // the set's payments in person order

    std::vector<Twyplata> Fwyplaty;
};

// The payer's remuneration for paying on time: the percent of the month
// (with or without the special period) on podatek, whole złoty; 0 when off.
double WynagrodzenieZaTermin(const TparametryPlac& P, int rok, int msc, bool wgOkresu, bool terminowe, double podatek);

// ---- The monthly reports ----
// Form data, boxes 0 to 50 (PIT-8A: 1 to 50) cleared and written.
void WypelnijPit4Mies(TdanePit& D, const TmiesiacPit& M, const TparametryPlac& P, bool terminowe, int rok, int msc,
                      double dataPocz, double dataKonc);
void WypelnijPit8aMies(TdanePit& D, const TmiesiacPit& M, const TparametryPlac& P, bool terminowe, int rok, int msc,
                       double dataPocz, double dataKonc);
// Change marks of the edit dialogs.
enum : int { zmA = 1, zmB = 2, zmC = 4, zmD = 8 };
// The mark a box's edit sets (0 for a box without one).
int ZnacznikPit4Mies(int rubryka);
int ZnacznikPit8aMies(int rubryka);
// The derived boxes after edits, from the marks.
void PrzeliczPit4Mies(TdanePit& D, int znaczniki, const TparametryPlac& P);
void PrzeliczPit8aMies(TdanePit& D, int znaczniki, const TparametryPlac& P);

// ---- The annual forms ----
struct TopcjeRocznePit {
    bool terminowe = true;
    bool inneDoInne = false; // PIT-4R: other sources in row 4
};
// Boxes 1 to 200 (PIT-8AR: 1 to 520) cleared, the fixed boxes and the twelve
// months written, every text in capitals.
void WypelnijPit4r(TdanePit& D, const std::array<TmiesiacPit, 12>& M, const TparametryPlac& P,
                   const TopcjeRocznePit& O, int rok, double dataPocz, double dataKonc);
void WypelnijPit8ar(TdanePit& D, const std::array<TmiesiacPit, 12>& M, const TparametryPlac& P,
                    const TopcjeRocznePit& O, int rok, double dataPocz, double dataKonc);
int ZnacznikPit4r(int rubryka);
int ZnacznikPit8ar(int rubryka);
// Every month recomputed from the marks, then the squares of 158 (466).
void PrzeliczPit4r(TdanePit& D, int znaczniki, const TparametryPlac& P);
void PrzeliczPit8ar(TdanePit& D, int znaczniki, const TparametryPlac& P);
