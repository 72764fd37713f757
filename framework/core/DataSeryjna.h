#pragma once
// The serial date: days since 1899-12-30 as a double, 0 meaning "no date".
// The fraction is the time of day.
#include <QDate>
#include <QDateTime>

using TDataSeryjna = double;

// QDate/QDateTime and back; an invalid QDate gives 0 and 0 gives an invalid QDate.
TDataSeryjna DataZQDate(const QDate& d);
TDataSeryjna DataZQDateTime(const QDateTime& dt);
QDate QDateZDaty(TDataSeryjna data);
QDateTime QDateTimeZDaty(TDataSeryjna data);
// Today's date without time.
TDataSeryjna Dzisiaj();
