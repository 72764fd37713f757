#pragma once
// The HR board's addresses for labels and envelopes: every person the board
// shows, with the correspondence address when the clerk wants it and the
// person has one, else the permanent address.
#include "dialogs/Adresy.h"

class TKADforma;

// The addresses of the persons the board's filter shows, each marked.
TAdresaci AdresyOsobKadr(TKADforma& p, bool adresKoresp);
void EtykietyAdresoweKadr(TKADforma& p);
void EksportAdresowKadr(TKADforma& p);
