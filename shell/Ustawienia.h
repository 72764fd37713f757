#pragma once
// The program's own settings in "Program.ini": eight numbered groups, each
// read or written whole through one table of keys.
#include "database/UstawieniaProgramu.h"

#include <QString>

class QWidget;
class TvirIni;
struct Tuzytkownik;

inline constexpr int LiczbaGrupUstawien = 8;

// "Program.ini" as this session read it, once, at the first need: every group
// is read from this copy and every write goes through it, so it holds what
// the file holds (a failed write drops it; the next use reads the file).
// Raises when the file cannot be read.
const TvirIni& PlikUstawien();

// Reads (zapis false) or writes one group of the settings u. A write of a file
// that could not be read at this start first keeps the old file as "Program.ini.bak".
void UstawieniaIO(TustawieniaProgramu& u, int grupa, bool zapis);
// Reads every group into u; an unreadable file is reported once and the defaults stay.
void CzytajUstawienia(TustawieniaProgramu& u);
// Group 6, the style of this process (the style unit's own variables).
void ZapiszSzateGraf();
void CzytajSzateGrafUstawien();
// Clears the "do not show again" flags and the web-check switch; writes group 2.
void PrzywrocKomunikaty(TustawieniaProgramu& u);

int NastepnyNumerSesjiZus(const TustawieniaProgramu& u);
void ZapiszNumerSesjiZus(TustawieniaProgramu& u, int numer);
int NastepnyNumerDokZswa(const TustawieniaProgramu& u);
void ZapiszNumerDokZswa(TustawieniaProgramu& u, int numer);

// Dialogs of the settings u (owner, group or page mask; 0 all).
void PokazUstawienia(QWidget* wlasciciel, const Tuzytkownik& uzytkownik, TustawieniaProgramu& u, int maska);
void PokazSzateGraf(QWidget* wlasciciel, const Tuzytkownik& uzytkownik, int maska);
// The style choice of a restart; true when another style was chosen.
bool WybierzStyl(QWidget* wlasciciel);

// Resets what this unit remembers of the file, its session copy and the style
// of group 6 too (tests start afresh; a settings value is the caller's own).
void ZapomnijStanUstawien();
