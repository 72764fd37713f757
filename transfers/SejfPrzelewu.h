#pragma once
// A party of a transfer from the drag-and-drop store: what the transfer form
// and the transfers window take from a dropped person or firm.
#include "transfers/PrzelewCons.h"

struct TpublicznySejfFirm;

// A person (sejfOsoba) or a firm (sejfFirma) of the store as elements 1-4:
// "surname first-name" with "  (document)" when one is known, the address in
// one line, the account and the bank. Any other kind gives an empty party.
TstronaPrzelewu StronaZSejfu(int rodzaj);
// A firm record of the store: name, street and "code town", account, bank.
TstronaPrzelewu StronaZFirmy(const TpublicznySejfFirm& firma);
