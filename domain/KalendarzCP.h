#pragma once
// Working-time calendar days: the kinds of day, one day with its plan, the year
// of 12 x 31 days filled from the weekdays and the public holidays, working
// days of a month and the years for which calendars are made. The standard
// templates made from a filled year are schedules (HarmonogramCP.h).
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <array>
#include <cstdint>

// Kind of a day; the ordinals are the first character of the stored day code.
enum TpwDnia : std::uint8_t {
    pw_pusty,      // not defined (slots past the month's end, days outside employment)
    pw_Roboczy,
    pw_RoboWolny,
    pw_RoboSwiet,
    pw_Wolny,
    pw_WolnPraca,
    pw_WolnOdpra,
    pw_Niedziela,
    pw_NiedPraca,
    pw_Swieto,
    pw_SwiePraca,
};
constexpr int LiczbaRodzajowDnia = 11;

// Descriptions and short symbols of the kinds, weekday abbreviations from Monday (UTF-8).
extern const char* const OpisDniaPW[LiczbaRodzajowDnia];
extern const char* const SymbolDniaPW[LiczbaRodzajowDnia];
extern const char* const SkrotDniaTyg[7];
QString OpisDnia(TpwDnia pw);
QString SymbolDnia(TpwDnia pw);
QString SkrotDniaTygodnia(int dzienTygodnia); // 1 = Monday .. 7 = Sunday; empty outside

// One calendar day.
struct TcpDnia {
    bool nic = false; // reserved
    TpwDnia PWdnia = pw_pusty;
    std::uint8_t PlanHH = 0;  // 0..24
    std::uint8_t PlanMM = 0;  // 0..59
    std::uint8_t PracaHH = 0; // worked time: not part of the stored schedule
    std::uint8_t PracaMM = 0;

    void Czysc() { *this = TcpDnia{}; }
    // The three-character code of the stored schedule: "0" plus kind, hours, minutes.
    QString KodujPlanDnia() const;
    void DekodPlanDnia(const QString& s);
    bool TenSam(const TcpDnia& d) const { return PWdnia == d.PWdnia && PlanHH == d.PlanHH && PlanMM == d.PlanMM; }
    QString SymbolPW() const { return SymbolDnia(PWdnia); }
    int PlanCzas() const { return PlanHH * 60 + PlanMM; }
    QString PlanPisz() const;
    bool InSwieto() const { return PWdnia == pw_Swieto || PWdnia == pw_SwiePraca; }
    bool InNiedzie() const { return PWdnia == pw_Niedziela || PWdnia == pw_NiedPraca; }
    bool InDDwolne() const { return PWdnia == pw_Wolny || PWdnia == pw_WolnPraca || PWdnia == pw_WolnOdpra; }
    bool InRoboczy() const { return PWdnia == pw_Roboczy || PWdnia == pw_RoboWolny || PWdnia == pw_RoboSwiet; }
    bool InToPraca() const
    {
        return PWdnia == pw_Roboczy || PWdnia == pw_WolnPraca || PWdnia == pw_WolnOdpra || PWdnia == pw_NiedPraca
               || PWdnia == pw_SwiePraca;
    }
    bool InPracaNS() const { return PWdnia == pw_NiedPraca || PWdnia == pw_SwiePraca; }
    bool InPracaDW() const { return PWdnia == pw_WolnPraca || PWdnia == pw_WolnOdpra; }
    bool InWolneZa() const { return PWdnia == pw_RoboWolny || PWdnia == pw_RoboSwiet; }
};

// A year: months 1..12 by days 1..31; slots past a month's end stay pw_pusty.
struct TcpRoku {
    std::array<std::array<TcpDnia, 31>, 12> dni{};

    TcpDnia& operator()(int miesiac, int dzien) { return dni.at(miesiac - 1).at(dzien - 1); }
    const TcpDnia& operator()(int miesiac, int dzien) const { return dni.at(miesiac - 1).at(dzien - 1); }
};

// The years for which calendars are offered and made: from 2005 to the current
// year, or to the next one in November and December. No upper year is fixed.
void ZakresLatKalendarza(int& pierwszy, int& ostatni);
void ZakresLatKalendarza(int& pierwszy, int& ostatni, TDataSeryjna dzisiaj);
constexpr int PierwszyRokKalendarza = 2005;

// Monday..Friday that are not holidays; a holiday on a Saturday takes one day off.
int DniRoboczeMiesiaca(int rok, int miesiac);
int DniRoboczeOkresu(int rok, int mscPierwszy, int mscOstatni);
// Kinds from the weekdays and holidays; working days get the plan hh:mm. Each
// holiday on a Saturday gives the nearest working day of its month off
// (pw_RoboSwiet, no plan), so a month plans its working days' time.
void WypelnijDniRoku(int rok, int hh, TcpRoku& dni, int mm);
// The same giving off for a holiday on day dzien of a day off: the nearest
// pw_Roboczy day of its month, the earlier on a tie; false when none is left.
bool OddajDzienZaSwieto(TcpRoku& dni, int miesiac, int dzien);
