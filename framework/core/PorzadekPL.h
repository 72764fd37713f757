#pragma once
// The one fixed Polish order of the program: a ą b c ć d e ę f g h i j k l ł
// m n ń o ó p q r s ś t u v w x y z ź ż, every accented letter right after its
// base letter. A table, not the machine's locale, so every machine sorts alike.
// It serves the SQLite collation ZNAKIPL, UPPERPL, local sorts and comparisons.
#include <QByteArray>
#include <QString>

// -1, 0 or 1. Case-blind when bezWielkosci; otherwise, letters equal in the
// case-blind order are told apart with lower case first.
int PorownajPL(const QString& a, const QString& b, bool bezWielkosci = true);
inline bool MniejszePL(const QString& a, const QString& b) { return PorownajPL(a, b, true) < 0; }
// A key equal for two texts exactly when PorownajPL(a, b, bezWielkosci) is 0,
// for hashing texts that this order finds equal.
QByteArray KluczRownosciPL(const QString& s, bool bezWielkosci = true);
// Upper case of Polish (and any other) letters, independent of the locale.
QString UpperPL(const QString& s);
QString LowerPL(const QString& s);
// Sort weight of one character in the case-blind order.
quint32 WagaZnakuPL(QChar c);
