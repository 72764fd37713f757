#pragma once
// A field's display format the Polish way: sections "positive;negative;zero"
// of "#", "0", "," (grouping) and "." (decimal point), other characters kept.
// The result has "," as decimal separator and "." between thousands:
// "#,###,##0.00;-#,###,##0.00;#" gives 1.234,50 and an empty zero.
#include <QString>

QString FormatujLiczbe(double wartosc, const QString& format);
