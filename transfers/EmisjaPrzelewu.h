#pragma once
// Emitting one transfer the way the parameters choose: printed on a paper
// form or written to a bank file, alone or as one of a series written into
// one file. A record reaches the file only when every check passed, and the
// file is written whole or not at all, owner-only.
#include "database/SciezkiProgramu.h"
#include "framework/core/Komunikaty.h"
#include "transfers/PrzelewCons.h"

#include <QByteArray>
#include <QStringList>
#include <utility>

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
// length put in); false after a message when it cannot be used, a folder
// inside the installation's folders (sciezki) included.
bool KatalogEksportuPrzelewu(const TsciezkiProgramu& sciezki, TparamPrzelewu& param, TuchwytOkna wlasciciel = nullptr);
// The proposed file: the recipient's name made a file name, in the export folder.
QString NazwaPlikuPrzelewu(const TparamPrzelewu& param, const QString& odbiorca);

// The drivers: plik is empty at the first call and comes back naming the
// file written; a series passes it on with numbers 2, 3, ... A file chosen in
// the dialog must lie outside the installation's folders (sciezki).
bool EksportujElixir(TuchwytOkna wlasciciel, const TsciezkiProgramu& sciezki, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
                     int nrKolejny, QString& plik);
bool EksportujPrzelew(TuchwytOkna wlasciciel, const TsciezkiProgramu& sciezki, int rodzaj, const TdanePrzelewu& dane, const TparamPrzelewu& param,
                      int nrKolejny, QString& plik);

// The one entry: nrKolejny 0 for a single transfer, 1, 2, ... in a series.
// baza: the installation's technical database module, which keeps the
// parameters and the form's pictures.
// sciezki: the installation's paths, whose folders a bank file stays out of.
bool EmisjaPrzelewu(TuchwytOkna wlasciciel, TModulBazy* baza, const TsciezkiProgramu& sciezki, const TdanePrzelewu& dane, const QString& tytul,
                    bool dialogDrukarki, int nrKolejny, QString& plik);

// A series of transfers with one emission: paper forms are printed one by one,
// bank-file records are built and checked as single ones, gathered, and
// written into one owner-only file only at Zatwierdz, with one flush to disk.
// A series not committed leaves nothing; a name found taken gets "_2", "_3", ...
// unless the clerk chose it in the dialog (which asked about replacing it).
class TseriaPrzelewow {
public:
    // nazwa names the proposed file (the set and the date); empty: the first
    // recipient does. baza: as for EmisjaPrzelewu; sciezki: the installation's
    // paths (a copy is kept), whose folders the file stays out of.
    TseriaPrzelewow(TuchwytOkna wlasciciel, TModulBazy* baza, TsciezkiProgramu sciezki, QString nazwa = {})
        : Fwlasciciel(wlasciciel), Fbaza(baza), Fsciezki(std::move(sciezki)), Fnazwa(std::move(nazwa))
    {
    }
    // Reads the parameters and checks the export folder; false after a message.
    bool Otworz();
    // The next transfer of the series; false after a message, and the series
    // is then never committed.
    bool Dopisz(const TdanePrzelewu& dane, const QString& tytul);
    // Writes the file; false after a message naming the file (none after a
    // failed Dopisz), nothing then written.
    bool Zatwierdz();
    // True when the series writes a bank file (not paper forms).
    bool DoPliku() const;
    // The file: the one chosen or proposed at the first record, the one
    // written after Zatwierdz; empty before the first record.
    const QString& Plik() const { return Fplik; }

private:
    TuchwytOkna Fwlasciciel;
    TModulBazy* Fbaza;
    TsciezkiProgramu Fsciezki;
    QString Fnazwa;
    int Frodzaj = 0;
    TparamPrzelewu Fparam;
    bool Fotwarta = false;
    bool Fprzerwana = false; // a transfer failed: the series is never committed
    int Fliczba = 0;         // transfers emitted
    bool Fwybrany = false;   // the clerk chose the file in the dialog
    QString Fplik;
    QString Fodbiorca; // of the first record, heading a write failure's report
    QByteArray Fbajty;
};
