/*
 * Applies the two report options to one personnel record, and turns a missing options pointer into
 * an EMojeBledy error instead of a null dereference.
 */
#include "domain/OpcjeRaportow.h"

#include "domain/RekordKadr.h"
#include "framework/core/Bledy.h"

bool TopcjeRaportow::PomijanyObcy(const TrekordKadr& R) const
{
    return TylkoPracownicyPlatnika && R.CharZatrudObcy();
}

bool TopcjeRaportow::PomijanyPozaZatrudnieniem(const TrekordKadr& R, TDataSeryjna pocz, TDataSeryjna konc) const
{
    if (!UwzgledniajDatyZatr)
        return false;
    // A Zwolniony of 0 or less never excludes, so only a real dismissal date before pocz counts.
    return (R.Zwolniony > 0 && R.Zwolniony < pocz) || R.Zatrudniony > konc;
}

TopcjeRaportow& WymaganeOpcjeRaportow(TopcjeRaportow* opcje)
{
    if (!opcje)
        throw EMojeBledy(QStringLiteral("Raport uruchomiono bez opcji raportów otwartej firmy."));
    return *opcje;
}
