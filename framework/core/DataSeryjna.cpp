/*
 * Converts between Qt dates and serial days counted from the zero day through Julian day numbers,
 * with 0 standing for no date in both directions.
 */
#include "framework/core/DataSeryjna.h"

#include <cmath>

namespace {
const qint64 kDzienZero = QDate(1899, 12, 30).toJulianDay();
}

TDataSeryjna DataZQDate(const QDate& d)
{
    if (!d.isValid())
        return 0;
    return static_cast<double>(d.toJulianDay() - kDzienZero);
}

TDataSeryjna DataZQDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0;
    const QTime t = dt.time();
    const double ulamek = (t.msecsSinceStartOfDay()) / 86400000.0;
    const double dzien = DataZQDate(dt.date());
    // Before the zero day the fraction counts away from it, as the format does.
    return dzien >= 0 ? dzien + ulamek : dzien - ulamek;
}

QDate QDateZDaty(TDataSeryjna data)
{
    // NaN, infinities and values past 2958466 days either way give an invalid date, just as 0
    // does.
    if (data == 0 || !std::isfinite(data) || std::fabs(data) > 2958466.0)
        return QDate();
    // trunc goes toward zero, so -1.25 is day -1 and its fraction is read away from the zero day.
    return QDate::fromJulianDay(kDzienZero + static_cast<qint64>(std::trunc(data)));
}

QDateTime QDateTimeZDaty(TDataSeryjna data)
{
    const QDate d = QDateZDaty(data);
    if (!d.isValid())
        return QDateTime();
    const double ulamek = std::fabs(data - std::trunc(data));
    const int ms = static_cast<int>(std::llround(ulamek * 86400000.0));
    // Rounding to milliseconds can reach a full day, for example at 0.9999999999; the time is then
    // held at the last millisecond of the day.
    return QDateTime(d, QTime(0, 0).addMSecs(ms < 86400000 ? ms : 86399999));
}

TDataSeryjna Dzisiaj() { return DataZQDate(QDate::currentDate()); }
