#pragma once
// A list of text lines to view, copy or pick one from.
#include <QString>

class QWidget;

// Lines: one text, a line each (CR LF or LF). Top and left both negative:
// centred. True when a line was chosen; wybrany then holds it, indeks its place.
bool PokazListeElementow(QWidget* wlasciciel, int szerokosc, const QString& linie, int gora, int lewo,
                         int rodzajCzcionki, const QString& komentarz, const QString& naglowek,
                         QString& wybrany, int& indeks);
