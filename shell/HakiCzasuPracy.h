#pragma once
// The register of working time and absences lives with the HR windows; the
// payroll-list and list-set windows open it through this hook, which the HR
// library fills when it is installed.
#include "domain/Godnosc.h"

#include <functional>

class QWidget;
class TModulCzas;
class TModulKadry;
struct TrekordKadr;

// Opens the register for a person on year and month (0: today's).
inline std::function<void(QWidget* wlasciciel, TModulKadry& MK, TModulCzas& MCP, const Tgodnosc& osoba, int rok,
                          int msc)>
    HakRejestruCzasu;

// Plans the person's working-time calendars (the planning window of the HR
// library) for the person of the HR record, on the board's working-time module.
inline std::function<void(QWidget* wlasciciel, TModulCzas& MCP, const TrekordKadr& osoba)> HakPlanuKalendarzaOsoby;

// The quick register information on a person's sickness absences (periods,
// gaps, whether a benefit already runs) for a year, from the sickness-benefit
// dialog.
inline std::function<void(QWidget* wlasciciel, TModulKadry& MK, TModulCzas& MCP, const Tgodnosc& osoba, int rok)>
    HakSzybkiejInfoChorob;
