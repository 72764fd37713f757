#pragma once
// The two report options the working-time reports, the leave and sickness
// lists and the holiday and overtime calculators share while a firm is open:
// an options window of any of them changes them for all. They belong to the
// open firm (database/Firma.h), which hands them to its boards' tools.
#include "framework/core/DataSeryjna.h"

struct TrekordKadr;

struct TopcjeRaportow {
    // Only the payer's own employees (not persons marked as someone else's).
    bool TylkoPracownicyPlatnika = true;
    // The hire and dismissal dates limit a person's schedule and period.
    bool UwzgledniajDatyZatr = true;

    // A person the payer-employees option leaves out.
    bool PomijanyObcy(const TrekordKadr& R) const;
    // A person the employment-dates option leaves out of the period pocz..konc:
    // dismissed before it began or hired after it ended.
    bool PomijanyPozaZatrudnieniem(const TrekordKadr& R, TDataSeryjna pocz, TDataSeryjna konc) const;
};

// The options a tool was handed; none is a fault of its caller (EMojeBledy).
TopcjeRaportow& WymaganeOpcjeRaportow(TopcjeRaportow* opcje);
