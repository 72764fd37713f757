#pragma once
// The Labour Fund of a person's month with this payer. The payment decides it
// on its own base only; the month settles it: every compulsory title of the
// person with this payer summed, a part month's employment converted to a
// full month. A person whose age frees the payer (by the HR record's date of
// birth and sex) bears neither it nor FGŚP in the month, whatever the payment
// carries, unless the clerk typed the fund's base or amount. The DRA, the
// list print, the set summary and the bookkeeping export all read a
// payment's Labour Fund and FGŚP through this one rule.
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/StaleRoczne.h"
#include "framework/core/Zaokraglanie.h"

#include <map>
#include <unordered_map>
#include <utility>

// One person's payments of month rm (year * 12 + month): the Labour Fund is
// due on every payment when their bases summed (by the HR record's dates a
// part month's employment converted to a full month; none when the HR record
// holds the insurance only voluntarily) reach the threshold; otherwise each
// payment keeps what it carries.
class TfunduszPracyOsoby {
public:
    // stale: the firm's own yearly values (the minimum wage of rm's year).
    TfunduszPracyOsoby(const TrekordKadr& kadry, int rm, const TstaleRoczne& stale);
    void Dodaj(const TrekordPlac& r);
    // Whether the month summed reaches the threshold.
    bool Nalezny() const;
    // The Labour Fund of payment r (one of those added) as the month settles it.
    double Udzial(const TrekordPlac& r) const;
    // The Labour Fund r bears when the month does (Nalezny) and when it does not.
    double UdzialNalezny(const TrekordPlac& r) const;
    double UdzialNiesiony(const TrekordPlac& r) const;
    // r's FGŚP: none when the person's age frees the payer, else what r carries.
    double FunduszGwarantowany(const TrekordPlac& r) const;
    // The Labour Fund of all the payments added.
    double Kwota() const;

private:
    double PodstawaPelnegoMiesiaca(const TrekordPlac& r) const;
    int Frm;
    bool Fdobrowolne;
    bool Fzwolnione; // freed of both funds by age
    bool FjestProg;  // false before the minimum wages kept: every payment bore it
    Extended Fprog = 0;
    TDataSeryjna Fzatrudniony, Fzwolniony;
    Extended Fpodstawa = 0, Fniesione = 0, Fnalezne = 0;
};
double FunduszPracyOsoby(const std::vector<TrekordPlac>& wyplaty, const TrekordKadr& kadry, int rm,
                         const TstaleRoczne& stale);

// The months of several persons, each a TfunduszPracyOsoby, keyed by person
// and month.
class TfunduszPracyMiesiecy {
public:
    // stale: the firm's own yearly values, read with the law's for the
    // threshold of each month.
    explicit TfunduszPracyMiesiecy(const TstaleRoczne& stale) : Fstale(stale) {}
    // Nothing settled yet (a holder filled later); months added to it go by
    // the law's rows alone.
    TfunduszPracyMiesiecy() = default;
    // The yearly values the months were settled with.
    const TstaleRoczne& Stale() const { return Fstale; }
    // Payment r of month rm of the person whose HR record is kadry (read
    // for the person's first payment of the month); a payment kept out of
    // sets is left out, as the DRA of a set leaves it out. A stored
    // payment's id (idWyplaty > 0) lets Wyplata find it without its record.
    void Dodaj(const TrekordPlac& r, const TrekordKadr& kadry, int rm, int idWyplaty = 0);
    // r's Labour Fund as its person's month rm settles it; what r carries
    // where that month was never added or r is kept out of sets.
    double Udzial(const TrekordPlac& r, int rm) const;
    // r's FGŚP as its person's month rm settles it, alike.
    double FunduszGwarantowany(const TrekordPlac& r, int rm) const;
    // r's Labour Fund and FGŚP lines and contribution totals made their
    // settled shares; the month is that of r's list.
    void Rozlicz(TrekordPlac& r) const;
    bool Pusty() const { return Fosoby.empty(); }
    // Forgets person idOsoby's month rm, to be added again.
    void UsunOsobe(int idOsoby, int rm);

    // A stored payment as its month settles it, as Rozlicz makes its record.
    struct TrozliczenieWyplaty {
        double funduszPracy = 0;
        double ubezpFirmy = 0;
    };
    // Payment idWyplaty (added with its id) as its month settles it; false
    // when it was not added.
    bool Wyplata(int idWyplaty, TrozliczenieWyplaty& w) const;

private:
    const TfunduszPracyOsoby* Osoba(const TrekordPlac& r, int rm) const;
    struct TwyplataMiesiaca {
        std::pair<int, int> osoba; // person and month
        TrozliczenieWyplaty niesione, nalezne;
    };
    std::map<std::pair<int, int>, TfunduszPracyOsoby> Fosoby;
    std::unordered_map<int, TwyplataMiesiaca> Fwyplaty;
    TstaleRoczne Fstale;
};
