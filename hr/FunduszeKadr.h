#pragma once
// The rule by which a person owes the Labour Fund and FGŚP from the
// social-insurance obligation date; the CSV import and the HR card's post both
// fill the two funds' empty dates by it.
#include "framework/core/DataSeryjna.h"

#include <QString>

// The date from which a person's insurance makes both funds due: whoever is
// compulsorily pension-insured, and an employee's title ("011000") whose file
// names no insurances, owes them from the social-insurance obligation date;
// anyone else gets no date (0).
TDataSeryjna DataFunduszyZUbezpieczenia(const QString& tytulUbezp, bool obowEmeryt, TDataSeryjna dataObowUspole);
// The date the funds' empty dates take: DataFunduszyZUbezpieczenia, but none
// for a person whose age (urodzony, the PESEL's date where the card holds
// none; kobieta) already frees the payer of both in that date's month. Any
// other exemption (a returning parent's deferral) is the clerk's to record by
// clearing the date or filling the deferral.
TDataSeryjna DataFunduszyOsoby(const QString& tytulUbezp, bool obowEmeryt, TDataSeryjna dataObowUspole,
                               TDataSeryjna urodzony, bool kobieta);
