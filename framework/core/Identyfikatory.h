#pragma once
// Checks of the Polish identity numbers stored for persons and firms: PESEL,
// NIP and the domestic bank account (IBAN check). Each check returns its
// verdict and the message of the first test that failed (empty on success).
#include "framework/core/DataSeryjna.h"

#include <QDate>
#include <QString>

// sex: 1 man, 0 woman, anything else not checked; dataUrodzenia 0: not checked.
bool SprawdzPesel(const QString& numer, int plec, QString& komunikat, TDataSeryjna dataUrodzenia = 0);
// Check digit from the first 10 characters; -1 when they are not 10 digits.
int CyfraKontrolnaPesel(const QString& numer);
// YYMMDD as a PESEL codes the date of birth (month +80 before 1900, +20 from
// 2000, +40 from 2100, +60 from 2200).
QString DataDlaPesel(const QDate& data);
QString DataDlaPesel(TDataSeryjna data);
// The date of birth coded in the first six digits (the century in the month:
// +80 for 18xx, +20 for 20xx, +40 for 21xx, +60 for 22xx); invalid when they
// are not six digits, the month code is none of these or the day does not
// exist (30 February).
QDate DataZPesel(const QString& numer);

// Dashes are ignored in any grouping. A checksum remainder of 10 is refused.
bool SprawdzNip(const QString& numer, QString& komunikat);
// Check digit from the first 9 characters; -1 when they are not 9 digits; for
// a remainder of 10: -1 when strict (no valid NIP has it), else 0.
int CyfraKontrolnaNip(const QString& numer, bool scisle);

// Blanks and a leading "PL" (any case) are ignored.
bool SprawdzRachunek(const QString& rachunek, QString& komunikat);
