#pragma once
// The benefit period "day.month Od/Do" of the component and benefit editors:
// the boxes, their stored four digits and the checks made on OK.
#include <QString>

class QLineEdit;
class QWidget;

// A box for "DD.MM": on leaving, every "_" of a non-empty text becomes "0".
void UstawPoleOkresuZus(QLineEdit* e);
// The stored form "DDMM" of a box's text, and back.
QString CyfryOkresuZus(const QString& tekst);
QString PoleOkresuZus(const QString& ddmm);
// An OK/Cancel question ending in "Czy mimo to zatwierdzić ?", Cancel the default.
bool PytanieMimoTo(QWidget* okno, const QString& tekst);
// The period's checks; each day.month must be a day of the list's year, so 29.02
// passes only in a leap year. False (after the message, or Cancel to a question)
// keeps the editor open.
bool OkresZusPrzyjety(QWidget* okno, const QString& od, const QString& doD, int rok);
