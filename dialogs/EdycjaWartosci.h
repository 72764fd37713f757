#pragma once
// The one-value dialogs: a number, an amount, a date or a text asked for in
// one call, and a short parameter group edited in the parameter grid. Their
// size rules are pure functions (sizes at 96 pixels per inch are scaled to
// the given resolution).
#include "framework/core/DataSeryjna.h"
#include "framework/core/DefinicjeIni.h"

#include <QString>
#include <QVariant>

class QWidget;

enum class TrodzajWartosci { Liczba, Kwota, Data, Tekst };

// Edit width: (14 for text, 8 otherwise) × length + 8, at most 400, scaled.
int SzerokoscEdycjiWartosci(TrodzajWartosci rodzaj, int dlugosc, int ppi);
// Client width: the largest of the caller's minimum (scaled), the form's own
// width and the edit width plus four panel margins.
int SzerokoscOknaWartosci(int minimum, int wlasna, int szerokoscEdycji, int margines, int ppi);
// Client height: the comment, the edit row, the button row and two of each
// top margin, at least 150 scaled (the parts are already scaled).
int WysokoscOknaWartosci(int komentarz, int wierszEdycji, int wierszPrzyciskow, int marginesPanelu,
                         int marginesEtykiety, int ppi);
// Comment: a leading "<" is dropped and asks for left alignment; "|" breaks lines.
QString KomentarzWartosci(const QString& komentarz, bool& doLewej);

// Parameter list: visible rows kept within 2 .. 10 and the group's size.
int WierszeOpisuIni(int zadane, int pozycji);
int SzerokoscOpisuIni(int szerWartosci, int szerParametru, int ppi); // at least 200, scaled
int WysokoscSiatkiOpisuIni(int wiersze, int ppi);                    // 23 × rows + 21, scaled

// One value of the kind: the value goes in and, on "OK", comes out as a
// variant of the kind's type (int, double amount, serial date, text). For
// numbers and dates minimum and maximum are whole numbers (a date's as the
// digits DDMMYYYY, 0 meaning none); a text takes its format code and mask.
// False on "Anuluj" or Esc, the value then as it was.
bool EdytujWartosc(TrodzajWartosci rodzaj, QWidget* wlasciciel, const QString& naglowek, int minSzerokosc,
                   const QString& maska, QVariant& wartosc, double minimum, double maksimum,
                   const QString& format, int dlugosc, const QString& komentarz);
bool EdytujLiczbe(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                  int dlugosc, int& wartosc, int minimum, int maksimum);
bool EdytujKwote(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                 int dlugosc, double& wartosc, double minimum, double maksimum);
bool EdytujDate(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                TDataSeryjna& wartosc, int minimum, int maksimum);
bool EdytujTekst(QWidget* wlasciciel, const QString& naglowek, const QString& komentarz, int szerokosc,
                 int dlugosc, QString& wartosc, const QString& maska, const QString& format);

// A parameter group in the grid; on "OK" the edited values are in the group.
// An empty group shows nothing and gives false. Negative top and left centre
// the dialog over a form owner (else on the screen, each on its own).
bool EdytujOpisIni(QWidget* wlasciciel, TgrupaIni& grupa, const QString& naglowek, int wiersze, int gora,
                   int lewo, int rodzajCzcionki, int autoKolor, int szerWartosci, int szerParametru,
                   const QString& komentarz);
bool EdytujOpisIniNaSrodku(QWidget* wlasciciel, TgrupaIni& grupa, const QString& naglowek, int wiersze,
                           int rodzajCzcionki, int autoKolor, int szerWartosci, int szerParametru,
                           const QString& komentarz);
