#pragma once
// The PPK register numbers the financial institution assigned, read from its
// CSV list into HR: each participant is matched without doubt (name and
// PESEL, or name and the document the institution names) and a person who
// has a number already keeps it. What is not written is listed in the
// remarks beside the file; a defective file changes nothing.
#include "domain/RekordKadr.h"

#include <QString>
#include <QStringList>
#include <vector>

class TModulKadry;

// The titles of the institution's list.
const QStringList& TytulyNumerowPPK();

// The data lines (the first line is the title row) as HR records holding
// only the identification and the number; false with the first fault.
bool ParsujNumeryPPK(const QStringList& linie, std::vector<TrekordKadr>& rekordy, QString& blad);
bool TaSamaOsobaPPK(const TrekordKadr& A, const TrekordKadr& B);
// On success A takes the identity of the run's HR record found.
bool SzukajWkadrachPPK(TrekordKadr& A);
// Stores R's number in its HR row; the reason it was not, or "".
QString WpiszNumerPPK(TrekordKadr& R, TModulKadry& MK);
// The whole import over the HR window's data (ParPPK().FParKadry).
void OdbiorNumerowPPK();
