#pragma once
// A test's own today: sets the process's start moment (and with it today) for
// the guard's life and puts the real ones back when it goes, whatever the
// test did in between.
#include "framework/core/System.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

class TdzisTestowy {
public:
    // Today is the given day (the start moment at noon of it).
    explicit TdzisTestowy(const QDate& dzis) : TdzisTestowy(QDateTime(dzis, QTime(12, 0))) {}
    explicit TdzisTestowy(const QDateTime& chwilaStartu) { UstawChwileStartu(chwilaStartu); }
    ~TdzisTestowy() { UstawChwileStartu(zapis); }
    TdzisTestowy(const TdzisTestowy&) = delete;
    TdzisTestowy& operator=(const TdzisTestowy&) = delete;

private:
    QDateTime zapis = ProcesProgramu().ChwilaStartu;
};
