#pragma once
// What the bank-file records share: the error report, the splitting of texts
// into lines of 35 characters, the tax title, the amount in grosze, the date,
// the letter options and the check that the file's code page can hold every
// character written. Texts stay QString throughout; bytes are made only when
// a file is written.
#include "transfers/PrzelewCons.h"

#include <QString>
#include <QStringList>

// Appends one error to the report; the first one brings the header naming the recipient.
void DodajBladPrzelewu(QString& raport, const QString& odbiorca, const QString& tekst);

// The first 70 characters in two lines of at most 35, broken at a blank near
// position 35 when one is close enough.
void PodzielNaDwaWiersze(const QString& tekst, QString& wiersz1, QString& wiersz2);
// An address split before its last " dd-ddd " window starting at position
// odPozycji or later, when the two parts fit min1..35 and 10..35; false
// (lines untouched) otherwise.
bool PodzielAdresPrzyKodzie(const QString& tekst, int odPozycji, int min1, QString& wiersz1, QString& wiersz2);
// Four lines joined by "|": all of them when wszystkie, else only the non-empty ones.
QString PolaczWiersze(const QStringList& wiersze, bool wszystkie);

// "/TI/..../OKR/..../SFP/..../TXT/...." in two lines of 35; the second starts
// with "//" when the first line ends inside a value.
void TytulPodatkowy(const QString& identyfikator, const QString& okres, const QString& formularz,
                    const QString& decyzja, QString& wiersz1, QString& wiersz2);

// The amount as typed, rounded to the grosz; false when unreadable or not above zero.
bool KwotaPrzelewu(const QString& tekst, double& kwota);
// The rounded amount as whole grosze.
qint64 KwotaWGroszach(double kwota);
// "DD.MM.YYYY" of a real day gives "YYYYMMDD"; false otherwise.
bool DataPrzelewu(const QString& tekst, QString& rrrrmmdd);

// The letter options over elements 1..19: capitals (one character for one)
// and, for option 2, the Polish letters and "ß" written with Latin letters.
void LiteryPrzelewu(TdanePrzelewu& dane, const TparamPrzelewu& param);
QString LiteryTekstu(const QString& tekst, const TparamPrzelewu& param);

// The code page of the file of a kind: ELIXIR always 1250, the others 852
// for option 1; option 2 files must hold only ASCII (KodStrony_ASCII).
int StronaPlikuPrzelewu(int rodzaj, const TparamPrzelewu& param);
// The characters of the lines that the page cannot hold exactly, each once.
QString ZnakiPozaStrona(const QStringList& linie, int strona);
// The bytes written for the lines: each line ends in CR LF.
QByteArray BajtyLiniiPrzelewu(const QStringList& linie, int strona);
