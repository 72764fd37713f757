#pragma once
// Emitting one transfer the way the parameters choose: printed on a paper
// form or written to a bank file, alone or as one of a series written into
// one file. A record reaches the file only when every check passed, and the
// file is written whole or not at all, owner-only.
#include "framework/core/Komunikaty.h"
#include "transfers/PrzelewCons.h"

#include <QByteArray>
#include <QStringList>

// One record of a bank file, not yet written.
struct TrekordPrzelewu {
    QStringList linie;
    QString raport; // empty when the record may be written
    int strona = 0; // the code page of the file
};

// The record of a bank-file kind (4-13) with its full check, the characters
// the file's code page cannot hold included. poczatekPliku: the record opens
// a file (VideoTEL's header lines).
TrekordPrzelewu BudujRekordPrzelewu(int rodzaj, const TparamPrzelewu& param, const TdanePrzelewu& dane,
                                    int nrKolejny, bool poczatekPliku);
// The check alone, for a series checked whole before any of it is written.
QString SprawdzPrzelew(int rodzaj, const TparamPrzelewu& param, const TdanePrzelewu& dane);

// The export folder of the parameters (with the default extension and name
// length put in); false after a message when it cannot be used.
bool KatalogEksportuPrzelewu(TparamPrzelewu& param, TuchwytOkna wlasciciel = nullptr);
// The proposed file: the recipient's name made a file name, in the export folder.
QString NazwaPlikuPrzelewu(const TparamPrzelewu& param, const QString& odbiorca);

// The drivers: plik is empty at the first call and comes back naming the
// file written; a series passes it on with numbers 2, 3, ...
bool EksportujElixir(TuchwytOkna wlasciciel, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
                     int nrKolejny, QString& plik);
bool EksportujPrzelew(TuchwytOkna wlasciciel, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
                      int nrKolejny, QString& plik);

// The one entry: nrKolejny 0 for a single transfer, 1, 2, ... in a series.
bool EmisjaPrzelewu(TuchwytOkna wlasciciel, const TdanePrzelewu& dane, const QString& tytul, bool dialogDrukarki,
                    int nrKolejny, QString& plik);
