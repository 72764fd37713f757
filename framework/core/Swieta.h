#pragma once
// Statutory public holidays in Poland, computed for any Gregorian year (Easter
// by the Gregorian rule), so the calendar never runs out of years.
#include "framework/core/DataSeryjna.h"

#include <QDate>

// A holiday's day and month in a given year.
struct TdzienSwieta {
    int dzien = 0;
    int miesiac = 0;
};

// Holiday numbers; the search tries them in this order.
enum : int {
    SwietoNowyRok = 0,          // 1 January
    SwietoTrzechKroli = 1,      // 6 January, from 2011
    SwietoPracy = 2,            // 1 May
    SwietoKonstytucji = 3,      // 3 May
    SwietoWniebowziecia = 4,    // 15 August
    SwietoWszystkichSwietych = 5, // 1 November
    SwietoNiepodleglosci = 6,   // 11 November
    SwietoBozeNarodzenie1 = 7,  // 25 December
    SwietoBozeNarodzenie2 = 8,  // 26 December
    SwietoWielkanoc = 9,        // Easter Sunday
    SwietoPoniedzialekWielkanocny = 10, // Easter + 1
    SwietoZieloneSwiatki = 11,  // Pentecost Sunday, Easter + 49
    SwietoBozeCialo = 12,       // Corpus Christi, Easter + 60
    SwietoWigilia = 13,         // 24 December, from 2025
    LiczbaSwiat = 14
};

// The first year of the Gregorian calendar; the holidays are known from it on.
constexpr int PierwszyRokSwiat = 1583;

// Easter Sunday of the year (Gregorian rule); an invalid date before 1583.
QDate DataWielkanocy(int rok);
// The date of holiday `nr` in the year; an invalid date when the holiday does
// not exist that year, the number is unknown or the year is out of range.
QDate DataSwieta(int nr, int rok);

bool TaSamaDataSwieta(const TdzienSwieta& para, int dzien, int miesiac);

// True when the day is holiday `nr`. wZakresie tells whether the year is one the
// calendar knows (1583 on); outside it the answer is false.
bool JestSwietoNr(int nr, int rok, int miesiac, int dzien, bool& wZakresie);
// True when the day is any holiday; nrSwieta is the first matching number and
// means nothing when the result is false.
bool JestSwietoUstawowe(int rok, int miesiac, int dzien, bool& wZakresie, int& nrSwieta);
// The same for a serial date; the empty date is no holiday and out of range.
bool JestSwietoUstawoweData(TDataSeryjna data, bool& wZakresie, int& nrSwieta);
