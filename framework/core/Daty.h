#pragma once
// Dates as the user reads and types them ("DD.MM.YYYY"), their parts, periods
// of hours and days, and seniority periods in years, months and days. A date
// is the serial date of DataSeryjna.h; 0 is the empty date, shown as "".
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <QStringList>

// 0 for a text that is blank once its dots are removed; the default for a text
// that is no valid day.month.year.
TDataSeryjna StrNaDat(const QString& tekst, TDataSeryjna domyslna = 0);
// "DD.MM.YYYY"; 0 gives ""; a value that is no date gives tekstBledu.
QString DatNaStr(TDataSeryjna data, const QString& tekstBledu = QString());
// As DatNaStr, in the user's own short date format (the system locale).
QString DatNaStrSys(TDataSeryjna data, const QString& tekstBledu = QString());
// Exactly "99.99.9999" in shape.
bool FormatDatyOK(const QString& tekst);
bool JestMaskaDaty(const QString& maska);

TDataSeryjna KodujDate(int rok, int miesiac, int dzien, TDataSeryjna domyslna = 0);
TDataSeryjna KodujDateMsc(int indeksMiesiaca, int dzien, TDataSeryjna domyslna = 0);
// DDMMYYYY, e.g. 31122024; 0 when that is no date.
TDataSeryjna LiczbaNaDate(int liczba);
// Day and month as four digits, the form of the ZUS documents: 31.12.2024
// gives "3112", the empty date "0000".
QString DzienMiesiacNaStr(TDataSeryjna data);

struct TrekordDaty {
    int rok = 0;
    int miesiac = 0;
    int dzien = 0;
};

// The empty date (and anything that is no date) gives 0, 0, 0.
void DekodujDate(TDataSeryjna data, int& rok, int& miesiac, int& dzien);
void DekodujDateRek(TDataSeryjna data, TrekordDaty& rekord);
int RokDaty(TDataSeryjna data);
int MscDaty(TDataSeryjna data);
int DzienDaty(TDataSeryjna data);
// year * 12 + month
int MscIndeksDaty(TDataSeryjna data);
int DniMiesiaca(int rok, int miesiac);

// "2024.03" or "03.2024".
QString OkresNaStr(int rok, int miesiac, bool rokPierwszy);
// (7, 5) -> "7:05", (8, 0) -> "8", (0, 0) -> "".
QString GodzMinNaStr(int godziny, int minuty, bool zawszeGodziny, const QString& separator,
                     bool zawszeMinuty);
QString MinutyNaStr(int minuty, bool zawszeGodziny, bool zawszeMinuty, const QString& separator);
// (26, 8, ..., "+", "H") -> "26+8H", (26, 0) -> "26".
QString DniGodzNaStr(int dni, int godziny, bool zawszeDni, const QString& laczenie,
                     const QString& zamkniecie);

// Months of 30.44 days: returns the days left, the whole months in miesiace.
int DniNaMiesiace(int dni, int& miesiace);
// The period from start to end, both days counted.
void LiczOkresStazu(int& lata, int& miesiace, int& dni, TDataSeryjna poczatek, TDataSeryjna koniec);
// Adds a period to running totals, folding days into months and months into years.
void DodajOkresStazu(int lata, int miesiace, int dni, int& sumaDni, int& sumaMiesiecy, int& sumaLat);
// Days first, then months, then years (as 12 months each); a month step keeps
// the day of month, lowered to the month's last day where needed.
TDataSeryjna DodajDoDaty(int lata, int miesiace, int dni, TDataSeryjna data);

// The twelve Polish month names, "Styczeń" first.
extern const QStringList NazwyMiesiecy;
