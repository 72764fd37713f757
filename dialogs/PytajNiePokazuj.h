#pragma once
// Notices and questions with the box "Nie pokazuj więcej tego komunikatu",
// skipped once the user has ticked it.
#include <QString>

class QWidget;

// The icon of a kind character ("!", "X", "?", "Y") at the start of the text;
// the character is removed. A notice shows "?" with the information icon.
enum class TikonaPola { Brak, Info, Uwaga, Blad, Pytanie };
TikonaPola WytnijRodzajTekstu(QString& tekst, bool pytanie);

void InfoNiePokazuj(bool& niePokazuj, const QString& naglowek, const QString& tekst, int rodzajCzcionki,
                    int wysokosc, int szerokosc, QWidget* wlasciciel);
bool PytajNiePokazuj(bool& niePokazuj, const QString& naglowek, const QString& tekst, int rodzajCzcionki,
                     int wysokosc, int szerokosc, QWidget* wlasciciel, int domyslny = 2);
