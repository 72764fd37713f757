/*
 * Gives the version's text form as a QString, with no symbol before it.
 */
#include "framework/core/DaneProgramu.h"

QString TekstWersji(int numer) { return NapisWersji(numer).Widok().toString(); }
