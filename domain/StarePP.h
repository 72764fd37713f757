#pragma once
// Fields that only the two older calculation formats use, and the payment
// table fields that exist only from a certain format on.
#include <QString>
#include <vector>


struct TstarePP {
    // format 0
    bool BezRefundNFZ = false; // "Nie odejmuj NFZ od podatku"
    double KchZpodatku = 0;    // "kwota na NFZ odliczona z podatku"
    // format 1
    bool ToUlgDlaKS = false;
    bool WpisUksTAK = false;
    double PrzychUKS = 0;
    double RealnyPrzUKS = 0;
    double UlgaDlaKS = 0;
    double RoznZalPL2 = 0; // "Różnica zaliczek"

    void Czysc() { *this = TstarePP{}; }
    void Dosumuj(const TstarePP& R);
    void ZerujPolaZERO();
    void ZerujPolaJEDEN();
    void LiczRPUKS();
    bool operator==(const TstarePP&) const = default;
};

// The payment table fields that exist only from a certain calculation format
// on: "Fvvv" from the second format (July 2022).
bool FormatNazwyPola(const QString& nazwa, int& format);
bool NazwaPolaDlaFormatu(const QString& nazwa, int n);
// Dataset-field forms: the caller passes the field's name, or nullptr for an
// absent field (the data-access layer lives above this library).
bool FormatPolaDanych(const QString* nazwaPola, int& format);
bool PoleDlaFormatu(const QString* nazwaPola, int n);
