#pragma once
// Finding the next record of an open dataset whose fields hold a text: in all
// offered fields or in one, as a part of the field or the whole field,
// optionally comparing letters and digits only. The parameters stay with the
// caller between searches, so find-next repeats the search without the
// dialog; the texts searched are remembered for the run in 20 history lists.
#include <QString>
#include <QStringList>
#include <vector>

class Pole;
class QWidget;
class ZbiorDanych;

struct TparamSzukajDS {
    QString NazPola;       // the field searched; empty: all offered fields
    int NrSpisu = 0;       // which history list the dialog offers (0 .. 19)
    QString Haslo;         // the search text, upper case
    bool Dalej = false;    // from the record after the current one (else from the first)
    bool CalePola = false; // the whole field must equal the text
    bool BezZnSpec = false; // letters and digits only
    bool KomPlakat = false; // the result in a poster next to the owner control

    void Czysc() { *this = TparamSzukajDS(); }
};

inline constexpr int LiczbaSpisowSzukania = 20;
// The history list of a number (kept within 0 .. 19).
QStringList& SpisSzukania(int nr);

// The text compared: upper case, with bezZnSpec only letters (Polish ones
// included) and digits.
QString TekstSzukania(const QString& tekst, bool bezZnSpec);
// Whether a field's text holds the prepared search text. An empty text (also
// one that the reduction emptied) matches nothing.
bool PoleZawieraHaslo(const QString& tekstPola, const QString& haslo, bool calePola, bool bezZnSpec);
// The fields a search may look at: the given ones, or all of the dataset;
// data fields only, not binary nor memo.
std::vector<Pole*> PolaDoSzukania(ZbiorDanych* ds, const std::vector<Pole*>& pola);

// True when a record was found; the dataset then stands on it. With dalej the
// search runs at once with the caller's parameters, without the dialog.
bool DialogSzukajDS(QWidget* wlasciciel, TparamSzukajDS& P, ZbiorDanych* ds, bool dalej,
                    const std::vector<Pole*>& pola = {});
