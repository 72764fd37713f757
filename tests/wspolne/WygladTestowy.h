#pragma once
// A test's own look: puts a style's colours in force for the guard's life the
// way the window-style unit does (UstawStylKolorow, without touching the
// application's palette) and puts the whole look in force before, with its
// "SzataGraf" settings, back when it goes.
#include "framework/core/Kolory.h"

class TwygladTestowy {
public:
    // Only keeps the look to put back.
    TwygladTestowy() {}
    TwygladTestowy(TstylAplikacji styl, bool stylProgramu) { UstawStylKolorow(styl, stylProgramu); }
    ~TwygladTestowy() { WygladAplikacji = zapis; }
    TwygladTestowy(const TwygladTestowy&) = delete;
    TwygladTestowy& operator=(const TwygladTestowy&) = delete;

private:
    TwygladAplikacji zapis = WygladAplikacji;
};
