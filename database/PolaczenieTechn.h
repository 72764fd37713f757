#pragma once
// The program-wide connection to the technical database. It lives in
// PlikiProgramu (which opens it); units that only read through it include
// this header, so the seeding of a new database may use them.
#include "database/dostep/Polaczenie.h"

extern Polaczenie* PolaczenieTechniczne; // "BAZOstradaUC"
