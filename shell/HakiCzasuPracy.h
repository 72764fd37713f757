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

// The quick information on one person's sickness and accidents for a year
// (the HR library's window), for the sickness-base dialog of the payroll lists.
inline std::function<void(QWidget* wlasciciel, const TrekordKadr& osoba, TModulCzas& MCP, int rok)>
    HakSzybkiejInfoChorob;
