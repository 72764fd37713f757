#pragma once
// The year-so-far tools of a payroll list: the tax percent of payments that
// cross the tax threshold, the pension and disability bases capped at the
// yearly limit, the reports of 50 % costs and of exempt income, and the
// employer's PPK of an earlier month. The recalculation of one payment knows
// nothing of the year, so these steps carry the earlier payments in: the
// card file's sums plus the person's payments of this list before this one.
// Each per-payment step is a plain function on records.
#include "domain/ParametryPlac.h"
#include "domain/RekordPlac.h"

#include <QString>

// ---- tax percent across the threshold ----------------------------------------

// The percent of a payment with income dochod after the year's income d0:
// the bracket of d0 from its second bracket on, or when the income is not
// above 0; the bracket of d0 + dochod when that is the first; otherwise the
// two percents weighted by the parts below and above the threshold, rounded
// to 2 decimals. False when a bracket is missing.
bool NowyProcentPodatku(const TparametryPlac& p, int rok, double d0, double dochod, double& procent);
// The tax on dochod split at the threshold it crosses (lower percent up to
// it, higher above), rounded to the grosz; false when dochod crosses none.
bool PodatekDzielonyProgiem(const TparametryPlac& p, int rok, double d0, double dochod, double& podatek);

// What the tax step would write into a payment.
struct TkorektaStopy {
    bool Znaleziono = false;  // the brackets were found
    double StaryProcent = 0;
    double NowyProcent = 0;
    bool Zaliczka = false;    // the threshold is crossed: the advance is typed
    double NowaZaliczka = 0;
    bool Zmiana = false;      // the payment would change
    // "|Zmiana % podatku z 12 na 18,39" (after the person's name).
    QString Opis;
};
// Computes the step for P after the year's income d0 (the payment itself is
// not changed). A payment crossing the threshold keeps the blended percent
// for display and gets the split tax as its typed advance. firmaPPK, here
// and below: the firm takes part in PPK (its recalculations are given it).
TkorektaStopy KorektaStopy(const TparametryPlac& p, bool firmaPPK, int rok, const TrekordPlac& P, double d0);
// Writes it and recalculates the payment by the firm's parameters p.
void ZastosujKorekteStopy(const TparametryPlac& p, bool firmaPPK, TrekordPlac& P, const TkorektaStopy& k);

// ---- the 30-fold cap ------------------------------------------------------------

// Whether the cap step looks at the payment: the pension or the disability
// line covered, and no base of its own unless every payment is adjusted.
bool WyplataDoOgraniczenia30(const TrekordPlac& P, bool kazdaWyplata);
// The larger of the pension and disability bases the payment has without any
// cap (marks cleared on a copy and recalculated by the firm's parameters p).
double PodstawaBezOgraniczenia(const TparametryPlac& p, bool firmaPPK, const TrekordPlac& P);
// The cap step: marks cleared; when s (the year's bases so far) plus the
// uncapped base exceeds the limit, the covered lines get the rest (not below
// 0) as their own base with mark "2". The payment is recalculated by p.
void OgraniczPodstawy30(const TparametryPlac& p, bool firmaPPK, TrekordPlac& P, double s, double limit);
// The base the payment adds to the year's sum of bases after the step.
double PodstawaDoSumy30(const TrekordPlac& P);

// ---- reports --------------------------------------------------------------------

// The 50 % costs of the person against the limit: the card file's sums
// (kartoteka false: not used), the payment, the totals.
QString RaportKosztow50(const QString& osoba, bool kartoteka, const TrekordPlac& sumaKartoteki, const TrekordPlac& P,
                        double limit);
// The exempt income by relief, each against the limit, then the four together.
QString RaportZwolnien(const QString& osoba, bool kartoteka, const TrekordPlac& sumaKartoteki, const TrekordPlac& P,
                       double limit);

// ---- employer's PPK of an earlier month -------------------------------------------

// 0 found (kwota the sum), 1 the person has no payments in the set, 2 the sum is 0.
int KodImportuPPK(bool jestOsoba, const TrekordPlac& sumaZestawu, double& kwota);
