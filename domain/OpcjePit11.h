#pragma once
#include <QString>

// The options of the PIT-11 window. The installation keeps the last ones
// chosen until the program closes (Tinstalacja::Wybory()).
struct TopcjePit11 {
    int Zakres = 0;  // the current person, the whole set, from the current person on
    int Eksport = 0; // print only, print and export, export only
    int Sklada = 0;  // payer without block F, payer with block F, not a payer (block F only)
    QString NrInfor = QStringLiteral("1");
    int Uzysk = 0; // recognise the cost square, squares 1-4, none
    bool Pracown = true;
    bool RaportWypl = true;
    bool DatyList = false;
    bool UsunZlyTyp = false;
    bool ZalZasInne = false;
    // On by default: a PIT-11 must show every taxed amount, also the taxed
    // rest of an exempt payment; off, such a person gets no document.
    bool MovePraca = true;
    bool MoveUmowy = true;
    bool UtnijLimit = false;
    bool TnijZwiazki = false;
    bool EdycjaTak = true;
    bool Pauzy = true;
    bool PustyTak = false;

    bool operator==(const TopcjePit11&) const = default;
};
