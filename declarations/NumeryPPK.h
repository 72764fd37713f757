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

// A larger list is refused before it is read (some hundred thousand participants fit).
inline constexpr qint64 NajwiekszyPlikNumerowPPK = qint64(32) * 1024 * 1024;
// The most participants one list may hold.
inline constexpr int NajwiecejNumerowPPK = 200'000;

// The titles of the institution's list.
const QStringList& TytulyNumerowPPK();

// One participant of the list: only what identifies them and the number.
// Kept this small, a list of many participants costs little more than its file.
struct TnumerPPK {
    QString pesel, kodDokum, dokument, nazwisko, imie, numer;
    // The HR record holding the identification and the number.
    TrekordKadr Rekord() const;
};

// The data lines (the first line is the title row); false with the first
// fault, or when there are more than NajwiecejNumerowPPK.
bool ParsujNumeryPPK(const QStringList& linie, std::vector<TnumerPPK>& numery, QString& blad);
bool TaSamaOsobaPPK(const TrekordKadr& A, const TrekordKadr& B);
// On success A takes the identity of the run's HR record found.
bool SzukajWkadrachPPK(TrekordKadr& A);
// Stores R's number in its HR row; the reason it was not, or "".
QString WpiszNumerPPK(TrekordKadr& R, TModulKadry& MK);
// The whole import over the HR window's data (ParPPK().FParKadry).
void OdbiorNumerowPPK();
