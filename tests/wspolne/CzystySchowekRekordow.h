#pragma once
// The record store of the process empty for the life of the object: at the
// start, so a test sees no value an earlier test of the executable left, and
// at the end, so it leaves none for the next one. A member of a fixture, or a
// local of one test.
#include "framework/core/SchowekRekordow.h"

struct TczystySchowekRekordow {
    TczystySchowekRekordow() { SchowekRekordow.Zeruj(); }
    ~TczystySchowekRekordow() { SchowekRekordow.Zeruj(); }
    TczystySchowekRekordow(const TczystySchowekRekordow&) = delete;
    TczystySchowekRekordow& operator=(const TczystySchowekRekordow&) = delete;
};
