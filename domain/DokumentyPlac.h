#pragma once
// Payroll documents (pay slips, contract bills, certificates of pay): the
// numbered "@p" fields of one payment and the line commands of the template's
// FUN_LIST block.
#include "framework/core/PolaDokumentu.h"

#include <QString>
#include <QStringList>

struct TrekordPlac;
struct TkatalogSkladnikow;

// True when the template's plain text holds "@p" (letter case counts).
bool ZawieraPolaPlac(const QString& Plain);
// The payment's fields, in the order they are filled; field 299 is the
// document date ("DD.MM.YYYY").
TpolaNaDokum PolaPlac(const TrekordPlac& R, const QString& dataDokumentu);
// Fills the template's RTF lines with the payment's fields and the results of
// its commands; the command block is removed from the lines.
void WstawPolaPlac(const TkatalogSkladnikow& katalog, const TrekordPlac& R, const QString& dataDokumentu,
                   QStringList& Tresc, const QString& Plain);
