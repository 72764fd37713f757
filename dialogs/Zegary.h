#pragma once
// The clock-face arithmetic shared by the clocks and the time dial: where the
// hands end and which time a pointed place means. No widgets.
#include <QPoint>
#include <QString>

// Angles in radians, 0 towards three o'clock, growing counter-clockwise.
double KatGodzinowej(int godziny, int minuty);
double KatMinutowej(int minuty);
// The end of a hand of that length from the centre (c, c); screen y grows
// downwards; halves round away from zero.
QPoint KoniecWskazowki(int c, double kat, int dlugosc);

// The hour 1..12 and the minute 0..59 a place at that angle (degrees, same
// orientation) points to.
int GodzinaWskazana(double stopnie);
int MinutaWskazana(double stopnie);
// The hour after the minute hand moved from one minute to another: passing
// twelve one way moves it up, the other way down; always within 1..12.
int GodzinaPoPrzeciagnieciu(int godzina, int staraMinuta, int nowaMinuta);
// "HH:MM" of an hour 1..12 with the afternoon mark; Pm with 12 stays "12:MM",
// so the result is always a valid time.
QString TekstCzasuZegara(int godzina, int minuty, bool poPoludniu);
