#pragma once
// A transfer printed on a paper form: overprinted onto the banks' ready-made
// forms F-112, F-131 and F-111 at the positions the parameters give, or on a
// two-colour form, either the stored pictures or one the program draws itself
// when no pictures are stored.
#include "framework/core/Arkusz.h"
#include "framework/core/Komunikaty.h"
#include "transfers/PrzelewCons.h"

// The refusal of a paper kind that cannot print with these parameters (an
// overprint form with no position stored); empty when it can.
QString BrakPolozenPrzelewu(int rodzaj, const TparamPrzelewu& param);

// baza: the installation's technical database module with the form's pictures
// (none: the program draws the two-colour form itself).
bool DrukujPrzelew(TuchwytOkna wlasciciel, TModulBazy* baza, int rodzaj, const TdanePrzelewu& dane,
                   const TparamPrzelewu& param, const QString& tytul, bool dialogDrukarki);

// Prints one transfer of a paper kind (0-3) on a sheet whose document is started.
class TdrukujPrzelew {
public:
    TdrukujPrzelew(TARKUSZ& arkusz, TModulBazy* baza) : A(arkusz), Fbaza(baza) {}
    void PrzelewNaPapier(int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param);

private:
    double Token(int parametr, int n) const;
    int Jedn(double wartosc) const;
    void Umiesc(int parametr, QString tekst, bool kratki);
    // One part of a form at an offset; the drawn forms print the amount whole.
    void Odcinek(double dx, double dy, bool zData, bool podatkowy, bool kratkiKwoty);
    void PotwierdzenieF111(double dy);
    void FormularzObrazkowy();
    void FormularzRysowany();
    void RysujCzescFormularza(int y, const QColor& linia, const QColor& pole, const QString& naglowek);

    TARKUSZ& A;
    TModulBazy* Fbaza;
    TdanePrzelewu Fdane;
    int Frodzaj = 0;
    TparamPrzelewu Fparam;
    Tczcionka FfontRach;
    Tczcionka FfontWart;
    Tczcionka FfontInne;
    double Fmnoznik = 10;
    double FodcinekX = 0;
    double FodcinekY = 0;
};
