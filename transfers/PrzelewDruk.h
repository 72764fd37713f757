#pragma once
// A transfer printed on a paper form (the overprint forms and the drawn form).
#include "framework/core/Komunikaty.h"
#include "transfers/PrzelewCons.h"

bool DrukujPrzelew(TuchwytOkna wlasciciel, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
                   const QString& tytul, bool dialogDrukarki);
