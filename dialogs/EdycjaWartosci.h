#pragma once
// The size rules of the one-value dialogs, as pure functions (sizes at
// 96 pixels per inch are scaled to the given resolution).
#include <QString>

enum class TrodzajWartosci { Liczba, Kwota, Data, Tekst };

// Edit width: (14 for text, 8 otherwise) × length + 8, at most 400, scaled.
int SzerokoscEdycjiWartosci(TrodzajWartosci rodzaj, int dlugosc, int ppi);
// Client width: the largest of the caller's minimum (scaled), the form's own
// width and the edit width plus four panel margins.
int SzerokoscOknaWartosci(int minimum, int wlasna, int szerokoscEdycji, int margines, int ppi);
// Comment: a leading "<" is dropped and asks for left alignment; "|" breaks lines.
QString KomentarzWartosci(const QString& komentarz, bool& doLewej);

// Parameter list: visible rows kept within 2 .. 10 and the group's size.
int WierszeOpisuIni(int zadane, int pozycji);
int SzerokoscOpisuIni(int szerWartosci, int szerParametru, int ppi); // at least 200, scaled
int WysokoscSiatkiOpisuIni(int wiersze, int ppi);                    // 23 × rows + 21, scaled
