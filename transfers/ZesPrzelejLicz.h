#pragma once
// The salary transfer amounts of a list set: one amount per person from the
// transfer parts of the person's payments, completed with the documents,
// address and bank of the HR data, and the division of the persons into
// single transfers ("PP") and collective transfers to a bank's collective
// account. Values only; nothing is written to the database.
#include "domain/Godnosc.h"
#include "domain/RekordySpisow.h"
#include "framework/core/Teksty.h"
#include "transfers/PrzelewCons.h"

#include <QString>
#include <vector>

class TpaczkaPlacowa;
struct TprzelewWyplaty;
class TPaczkaKadrowa;
class TModulPlace;
class TModulKadry;

// One share of a person's transfer: one payment's transfer part (> 0).
struct TlistaPana {
    QString Nazwa; // the payment's list
    double Kwota = 0;
};

// One person's transfer.
struct TzbitkaPana {
    int ID = 0;         // running number in Komplet, from 0
    bool PPOJE = false; // single transfer to the person's own account
    Tgodnosc Godno;
    bool ERR = false;   // the person has no HR record
    QString Dowod;
    QString Pesel;
    QString Konto;
    QString Adres;      // the main address in one line
    TrekordBank Rbank;  // the account's bank, provisional when HR names none
    bool ErrBk = false; // the HR bank lacked its symbol or name
    std::vector<TlistaPana> aListy;
    double Razem = 0;

    void Czysc() { *this = TzbitkaPana(); }
    // Same bank symbol, case-blind.
    bool FiltrOk(const TrekordBank& B) const;
    // The HR data a transfer needs; kom gets one line per missing item.
    bool DaneOK(bool Adr, bool Dow, bool Pes, QString& kom) const;
    // The recipient and the amount into daneP; missing HR data show their
    // message naming the person and end the caller's operation.
    void PrzelewPana(bool Adr, TdanePrzelewu& daneP) const;
};

class TZbitkiZestawu {
public:
    std::vector<TzbitkaPana> Komplet; // every person with an amount, by first appearance
    bool FtoPP = true;                // the theme: single (true) or collective transfers
    TrekordBank Ffiltr;               // blank symbol: no filter
    std::vector<TzbitkaPana> Zbitki;  // copies of the theme's persons passing the filter
    std::vector<TrekordBank> Ubanki;  // the theme's banks, ascending by symbol

    // From the open payments of MP and the open HR data of MK.
    void UTWORZ(TModulPlace& MP, TModulKadry& MK);
    // The same over the payments' transfer parts (TModulPlace::WydajPrzelewyWyplat)
    // and the HR package already read (with relations); the persons'
    // addresses by the firm's address options.
    void Buduj(const std::vector<TprzelewWyplaty>& wyplaty, const TPaczkaKadrowa& kadry, const TopcjeAdresu& opcje);
    // The same over a package of whole payments.
    void Buduj(const TpaczkaPlacowa& place, const TPaczkaKadrowa& kadry, const TopcjeAdresu& opcje);

    int Ile() const { return static_cast<int>(Komplet.size()); }
    TzbitkaPana element(int n) const;
    void zaznacz(int n, bool Tak);
    void notZazn(int n);
    std::vector<TlistaPana> ListyKomplet() const;
    void BUDUJ_TEMAT(bool PP);
    void Filtruj(const TrekordBank& B);
    std::vector<TlistaPana> ListyTematu() const;
    TrekordBank WydajBank(const QString& symb) const;

    // The sum of the per-list totals, rounded after each addition.
    static double SumaList(const std::vector<TlistaPana>& listy);

private:
    void BudujZbitki();
    void BudujUbanki();
};
