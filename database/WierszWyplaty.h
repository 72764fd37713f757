#pragma once
// A payment record and its row of TBL_WYPLATY, column by column as the
// payment-field descriptions say (OpisyPolPlac). Columns that carry no record
// field are listed here too, so every stored column is accounted for.
#include "domain/RekordPlac.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class Polaczenie;
class ZbiorDanych;

// A stored column of TBL_WYPLATY that carries no record field.
enum class TkolumnaBezPola : std::uint8_t {
    Klucz,      // IDWYPLATY, IDLISTY: the row's own key and its list
    Ekran,      // ForsujEdit, Komentarz: kept for the screen, not the payment
    Zero,       // the side of a line that side never pays: written 0, never read
    Zapas,      // spare: never read or written
};

struct TopisKolumnyBezPola {
    QString kolumna;
    TkolumnaBezPola rodzaj;
};
const std::vector<TopisKolumnyBezPola>& KolumnyWyplatyBezPola();

// The value a column takes from the record (an invalid variant: the field
// does not write the column for this payment, as a later-format field).
QVariant WartoscKolumnyWyplaty(const TrekordPlac& R, const TopisPolaPlac& o);

// Reads a payment from column values (by column name). The record is emptied
// first; the format is read first and clamped, the fields of other formats are
// left out, the contribution lines not covered stay empty, the cash part
// follows from the net pay and the transfer, all twelve component slots and
// eight benefit slots count as used (merged to the front when scal).
void CzytajWyplate(const std::function<QVariant(const QString&)>& kolumna, TrekordPlac& R, bool scal);

// The current row of a payments dataset into R.
void CzytajWierszWyplaty(const ZbiorDanych& z, TrekordPlac& R, bool scal);
// R into the current row of a dataset in edit or insert state: only the columns
// whose stored value differs are assigned (components and benefits compared
// as trimmed texts), so a write that changes nothing fires no change.
// The person, the list and the pay type of an unknown type are not written.
void ZapiszWierszWyplaty(const TrekordPlac& R, ZbiorDanych& z);

// A new row of list idListy for R's person, every value bound; the new key.
qint64 DopiszWyplate(Polaczenie& baza, qint64 idListy, const TrekordPlac& R);
// The row with key idWyplaty into R; false (R emptied) when there is none.
bool CzytajWyplate(Polaczenie& baza, qint64 idWyplaty, TrekordPlac& R, bool scal = false);
