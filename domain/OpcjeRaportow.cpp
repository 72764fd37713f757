#include "domain/OpcjeRaportow.h"

#include "domain/RekordKadr.h"

bool TylkoPracownicyPlatnika = true;
bool UwzgledniajDatyZatr = true;

void PrzywrocOpcjeRaportow()
{
    TylkoPracownicyPlatnika = true;
    UwzgledniajDatyZatr = true;
}

bool PomijanyObcy(const TrekordKadr& R)
{
    return TylkoPracownicyPlatnika && R.CharZatrudObcy();
}

bool PomijanyPozaZatrudnieniem(const TrekordKadr& R, TDataSeryjna pocz, TDataSeryjna konc)
{
    if (!UwzgledniajDatyZatr)
        return false;
    return (R.Zwolniony > 0 && R.Zwolniony < pocz) || R.Zatrudniony > konc;
}
