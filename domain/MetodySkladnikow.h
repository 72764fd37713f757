#pragma once
// The twelve calculation methods of pay components: what the user types for a
// component, how its input boxes are titled, how its amount is computed and
// how the formula is shown, with the checks applied when a component type is
// defined or edited.
#include <QString>
#include <cstdint>

enum TmetodaSK : std::uint8_t {
    me_Nieznana, // no method
    me_KwotaKlw, // K1 amount typed
    me_DnStawka, // D1 days x day rate
    me_DnStaPrc, // D2 days x day rate x parameter %
    me_DniWyn30, // D3 days x pay / 30
    me_GoStawka, // G1 hours x hour rate
    me_GoStaPrc, // G2 hours x hour rate x parameter %
    me_PrcWynag, // W1 % of pay
    me_PrcWynMp, // W2 % of pay less the deductions above
    me_PrcBrutt, // B1 % of gross, after the tax
    me_PrcNetto, // N1 % of net, after the tax
    me_PrcSumPs, // S1 % of pay plus the components above
    me_Uzytkown, // U1 user's own formula (not supported: amount 0)
};
constexpr int LiczbaMetodSK = 12;

struct TopisMetodySK {
    TmetodaSK metoda = me_Nieznana;
    QString nazMet; // short name "K1" .. "U1"
    QString czytaj; // letters of the values always read
    QString proces; // formula; "%S" stands for the method parameter
    QString dialog; // title of the first input box
    QString dodatk; // letters of the further values allowed
    QString tytul;
    QString koment; // "|" breaks a line
};

// Row m of the method table for m = 1..12; an empty row (metoda 0) otherwise.
const TopisMetodySK& aMetody(int m);
// Title of the input box of a read letter ("W" wartość, "D" dni ...).
QString TytulOkienkaSK(QChar litera);
