#pragma once
// A payment record and its row of TBL_WYPLATY, column by column as the
// payment-field descriptions say (OpisyPolPlac). Columns that carry no record
// field are listed here too, so every stored column is accounted for.
#include "domain/RekordPlac.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Polaczenie;
class Pole;
class ZbiorDanych;
struct TplanOdczytu;
struct TplanZapisu;

// Parts of a payment that a read or write takes (bits; the record's part
// flags follow them). An empty set means the five content parts.
enum TczescWyplaty : unsigned {
    cw_Brak = 0,
    cw_Opisy = 1,      // descriptive: base pay, rates, options, insurance title
    cw_Sklad = 2,      // the twelve components and their sums
    cw_Wypla = 4,      // the tax chain, health, advance, net pay and payout split
    cw_Ubezp = 8,      // PPK, the contribution lines and their sums
    cw_Absnc = 16,     // the eight benefit entries
    cw_BezTresci = 32, // identity and format only
    cw_Specjal = 64,   // a user write may store the pay type
    cw_Piec = 31,
    // Not part bits: a column read with any content part / with every read.
    cw_Tresc = 1u << 8,
    cw_Zawsze = 1u << 9,
};
// Mode of a read: merge the component and benefit slots; read for calculation.
enum TtrybWyplaty : unsigned { tw_Scal = 1, tw_Kalk = 2 };
// Which write stores a column.
enum class TzapisKolumny : std::uint8_t {
    Oba,           // user and calculation writes
    Uzytkownik,    // what the user sets by hand
    Kalkulacja,    // what the calculation produces
    Nigdy,         // read only (identity, joined names) or no column at all
    ZUbezpLubWypl, // a content column written with the insurance or payout part
    ZWyplata,      // a content column written with the payout part
    Specjalny,     // only a user write with the special part
};
// One entry of the payments board: a column of TBL_WYPLATY in field order, or
// a title without a column. Every column is listed once; the reader, the
// writer and the board's field descriptions all go by this list.
struct TkolumnaWyplaty {
    const char* kolumna; // empty for a title entry
    const char* tytul;   // a title entry's text (UTF-8), else nullptr
    unsigned czesc;      // one TczescWyplaty part, cw_Tresc, cw_Zawsze or cw_Brak
    TzapisKolumny zapis;
    int lp;              // order number on the board's cards; -1 no entry
    const char* flagi;   // "RFWQZ" with "-" for false
    // The title a grid column of the payments shows (UTF-8), when it is
    // shorter than the field's label; null: the label.
    const char* naglowek = nullptr;
};
const std::vector<TkolumnaWyplaty>& KolumnyWyplaty();
// The entry of a column; nullptr when none.
const TkolumnaWyplaty* KolumnaWyplaty(const QString& kolumna);

// How a record write is meant: by the user, by the calculation, or whole (a
// copy of a payment: every column the record carries).
enum class TrodzajZapisu : std::uint8_t { Uzytkownik, Kalkulacja, Calosc };

// The fields of a payments dataset for every described payment field and its
// second column, resolved once when the module declares its fields.
struct TpolaWyplaty {
    explicit TpolaWyplaty(const ZbiorDanych& z);
    std::vector<Pole*> pola;  // in the order of OpisyPolPlac(); nullptr: no column
    std::vector<Pole*> kopie; // the further column of the same value, or nullptr
    std::vector<Pole*> zera;  // the sides a line never pays: written 0

    // The stored-row column of each of pola and kopie (-1: none, or not a
    // data field), for the dataset's present numbering of its fields.
    const std::vector<int>& KolumnyPol() const { return Kolumny().first; }
    const std::vector<int>& KolumnyKopii() const { return Kolumny().second; }

    // What a read of given parts and format takes straight from the stored row
    // (kept for the last parts, format and field numbering asked).
    const TplanOdczytu& PlanOdczytu(unsigned czesci, int format) const;
    // What a write of given parts, kind and format compares straight with the stored row.
    const TplanZapisu& PlanZapisu(unsigned czesci, TrodzajZapisu rodzaj, bool nowyFormat) const;

private:
    const std::pair<std::vector<int>, std::vector<int>>& Kolumny() const;
    const ZbiorDanych* m_zbior = nullptr;
    mutable std::shared_ptr<TplanOdczytu> m_plan;
    mutable std::shared_ptr<TplanZapisu> m_planZapisu;
    mutable std::pair<std::vector<int>, std::vector<int>> m_kolumny;
    mutable quint64 m_uklad = ~quint64(0);
};

// A stored column of TBL_WYPLATY that carries no record field.
enum class TkolumnaBezPola : std::uint8_t {
    Klucz,      // IDWYPLATY, IDLISTY, WersjaWiersza: the row's own key, its list and its version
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
// The components take the catalogue's type of their symbol, when it has one.
void CzytajWyplate(const std::function<QVariant(const QString&)>& kolumna, TrekordPlac& R,
                   const TkatalogSkladnikow& katalog, bool scal);

// The current row of a payments dataset into R.
void CzytajWierszWyplaty(const ZbiorDanych& z, TrekordPlac& R, const TkatalogSkladnikow& katalog, bool scal);
// A number field of the current row, read exactly as the payment's read
// takes it into its record (NULL 0, an integer cell as its value).
double LiczbaWierszaWyplaty(const Pole& pole);
// The parts czesci (TczescWyplaty) of the current row in tryb (TtrybWyplaty).
// Identity and format are read always; the other content columns unless the
// no-content part is asked for.
void CzytajWierszWyplaty(const TpolaWyplaty& p, TrekordPlac& R, unsigned czesci, unsigned tryb,
                         const TkatalogSkladnikow& katalog);
// The same into a new record.
TrekordPlac CzytajWierszWyplaty(const TpolaWyplaty& p, unsigned czesci, unsigned tryb,
                                const TkatalogSkladnikow& katalog);
// The parts czesci of R into the current row (in edit or insert state) by the
// kind of write. Every value is made before the first is assigned, so a value
// that refuses (a benefit over 99 days) leaves the row as it was. Only columns
// whose stored value differs are assigned: texts and flags exactly, numbers as
// exact floating values, components and benefits as trimmed texts. True when
// a column was assigned.
bool ZapiszWierszWyplaty(const TrekordPlac& R, const TpolaWyplaty& p, unsigned czesci, TrodzajZapisu rodzaj);
// R into the current row of a dataset in edit or insert state: only the columns
// whose stored value differs are assigned (components and benefits compared
// as trimmed texts), so a write that changes nothing fires no change.
// The person, the list and the pay type of an unknown type are not written.
void ZapiszWierszWyplaty(const TrekordPlac& R, ZbiorDanych& z);

// A new row of list idListy for R's person, every value bound; the new key.
qint64 DopiszWyplate(Polaczenie& baza, qint64 idListy, const TrekordPlac& R);
// The row with key idWyplaty into R; false (R emptied) when there is none.
bool CzytajWyplate(Polaczenie& baza, qint64 idWyplaty, TrekordPlac& R, const TkatalogSkladnikow& katalog,
                   bool scal = false);
