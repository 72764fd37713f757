#pragma once
// A list of a year for which neither the law's table nor the firm's
// parameters hold the law's yearly amounts runs on an earlier year's: the
// clerk is told so, once per list while the program runs, with what is
// carried from which year and where to type the year's own values.
#include "domain/ParametryPlac.h"
#include "framework/core/Komunikaty.h"

#include <QString>

// The message for year rok; empty when the year holds every value.
QString TekstRokuBezWartosci(const TparametryPlac& p, int rok);
// Tells it over window `okno` unless list idListy of the firm's database
// `baza` was told already; false when nothing was said.
bool UwagaRokuBezWartosci(TuchwytOkna okno, const TparametryPlac& p, const QString& baza, int idListy, int rok);
class TModulPlace;
// The same for the list a list window's module holds (nothing for a set).
bool UwagaRokuListy(TuchwytOkna okno, TModulPlace& M);
