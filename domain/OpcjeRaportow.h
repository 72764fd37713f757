#pragma once
// The two report options the working-time reports, the leave and sickness
// lists and the holiday and overtime calculators share for the run of the
// program: an options window of any of them changes them for all.
#include "framework/core/DataSeryjna.h"

struct TrekordKadr;

// Only the payer's own employees (not persons marked as someone else's).
extern bool TylkoPracownicyPlatnika;
// The hire and dismissal dates limit a person's schedule and period.
extern bool UwzgledniajDatyZatr;

// Both options as at the start of the program (on).
void PrzywrocOpcjeRaportow();

// A person the payer-employees option leaves out.
bool PomijanyObcy(const TrekordKadr& R);
// A person the employment-dates option leaves out of the period pocz..konc:
// dismissed before it began or hired after it ended.
bool PomijanyPozaZatrudnieniem(const TrekordKadr& R, TDataSeryjna pocz, TDataSeryjna konc);
