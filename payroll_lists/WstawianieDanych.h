#pragma once
// The list's batch preparation, on the current payment or on every payment
// the board shows: a typical pay scheme put in, last month's data cleared,
// and the current pay, days, hours, exemptions, model components and the
// register's overtime, holiday, sickness and absences fetched from HR, the
// schedule and the register.
#include "domain/HarmonogramCP.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/Skladniki.h"
#include "domain/SumyPas.h"
#include "payroll_lists/DialogiWstawiania.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TLISforma;
class TspacerListy;

// The Yes/No/Cancel question about the PPK percents (1 Yes, 2 No, 3 Cancel).
using TpytaniePPK = std::function<int(const QString& naglowek, const QString& tekst)>;

// The scheme copy adapted to the person for the period rokMsc: contributions
// HR says are not due left out, PPK percents checked against HR when the firm
// takes part in PPK (firmaPPK). Cancel in the question ends the work with the
// silent abort. Each fund (Labour Fund, FGŚP) the scheme holds and the person
// does not owe adds its reason to zerowaneFundusze, when given; a person
// charged a fund whose HR record holds neither a date of birth nor a PESEL to
// judge the age by is named in bezDatyUrodzenia, when given.
void DopasujSchematDoKadr(const TrekordKadr& K, int rokMsc, bool firmaPPK, TschematPlacowy& S,
                          const TpytaniePPK& pytaj, QStringList* zerowaneFundusze = nullptr,
                          QStringList* bezDatyUrodzenia = nullptr);

// Why a payment did not get everything (0 when it did).
enum TstatusWstawiania : int {
    sw_Gotowe = 0,
    sw_BrakOsoby = 1,
    sw_BrakHarmonogramu = 2,
    sw_BrakMiejscaSkladnika = 3,
    sw_BrakMiejscaSwiadczenia = 4,
};

class TwstawianieDanych {
public:
    explicit TwstawianieDanych(TLISforma& P);

    // The three actions of the list window.
    void AkcjaWstawTypowe();
    void AkcjaCzyscStare();
    void AkcjaWstawAktual();

    // Runs krok on the current payment, or on every payment through the list walk.
    void Wykonaj(bool wszyscy, const std::function<void()>& krok);

    // --- one payment (the current one of the payments module) ---
    void WstawSchematWyplacie(const TwyborZestawu& wybor);
    void CzyscStareWyplacie(TopcjeLisCzyscStare opcje);
    int DaneDoWstawienia(TrekordPlac& R, Tgodnosc& G, TrekordKadr& K, TharmonCP& H);
    int WstawAktualneDane(TrekordPlac& R, const TrekordKadr& K, const OpcjeWstawiania& O, TharmonCP& H);
    void DopiszBladWstawiania(const Tgodnosc& G, int status);
    // The step of the current-data action on the current payment.
    void WstawAktualneWyplacie(const OpcjeWstawiania& O);

    QString BledyWstawiania;
    // "person  -  w kadrach X, na liście Y" of each payment that kept its pay
    // above the lower one HR holds for the same pay type.
    QStringList NizszeWKadrach;
    int PominieteFormat1 = 0;
    // The typical set's lines "person  -  fund: reason" of the funds it left out,
    // and of the persons it charged a fund without a date of birth.
    QStringList ZerowaneFundusze;
    QStringList BezDatyUrodzenia;

private:
    TLISforma& P;
    TspacerListy* Fspacer = nullptr;

    // A whole-list run reads HR, and for the current data the calendars and
    // the register of the list's year, once; a single payment reads its person's.
    bool Fpaczka = false;
    QHash<int, TrekordKadr> Fkadry;
    QHash<int, TharmonCP> Fkalendarze;
    QHash<int, std::vector<TnotaPas>> Frejestr;
    // The special components with their types, found in the list's catalogue
    // when a run starts.
    TtablicaSKspec Fspecjalne = DomyslneSKspec();
    // The person's HR record; ZNALEZIONO false when HR does not hold them.
    TrekordKadr Kadry(const Tgodnosc& G);
    TharmonCP Kalendarz(const Tgodnosc& G);
    TsumyPas SumyRejestru(const Tgodnosc& G, int m1, int m2, TzbiorPas z);

    int PytajPPK(const QString& naglowek, const QString& tekst);
    // Whether the options asked for something only a schedule gives: days and
    // hours, or register items the person has in the list's month.
    bool BrakHarmonogramuDla(const Tgodnosc& G, const OpcjeWstawiania& O);
    // The register-based components and benefit entries of the month.
    void OkresyRejestru(const TrekordPlac& R, const TrekordKadr& K, const OpcjeWstawiania& O, const TharmonCP& H,
                        std::vector<TskladnikPlacy>& skladniki, std::vector<TdefiAbsSwiadcz>& swiadczenia);
};
