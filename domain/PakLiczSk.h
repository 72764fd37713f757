#pragma once
// The working package that computes the twelve components of a payment and
// their sums for the gross-to-net calculation.
#include "domain/Skladniki.h"

// Working package of the component calculation of one payment.
struct TPakLiczSk {
    double WynagZas = 0; // base pay
    double staDzien = 0; // day rate
    double stawGodz = 0; // hour rate
    double suDodatn = 0; // additions
    double suUjemne = 0; // deductions, positive
    double suSkladn = 0; // signed sum of components
    double suNatura = 0; // signed sum of benefits in kind
    double suPtrPrz = 0; // deductions entering income
    double suPrzych = 0; // signed sum entering income
    double suUlgaXX = 0; // signed sum entering the under-26 exemption
    double suBrutto = 0; // signed sum entering the gross
    double poSpolec = 0; // additions to the social, health, Labour Fund, FGŚP and FEP bases
    double poZdrowo = 0;
    double poFpracy = 0;
    double poFGwaSw = 0;
    double poFemPom = 0;
    // The payment's own slots, computed in place (copying twelve components
    // with their texts would cost more than computing them).
    struct Tsloty {
        TskladnikiListy* lista = nullptr;
        TskladnikPlacy& operator[](int n) const { return (*lista)[n]; }
        operator TskladnikiListy&() const { return *lista; }
    };
    Tsloty aSklaLis;

    // Starts the sums over the slots SL, which the package then computes.
    void Inicjuj(TskladnikiListy& SL, double Wynagr, double sDzienna, double sGodzino);
    // Slots 1..12 in order except the percentages of gross and net; methods W2
    // and S1 see only the slots above them.
    void LiczStandard();
    // The percentages of gross and net, after the tax; they change no base.
    void LiczMetodaBN(double brutto, double netto);

private:
    void DodajZnak(const TskladnikPlacy& s, double v);
    void DodajPodstawy(const TskladnikPlacy& s, double v);
};
