#pragma once
// The calculator and the date picker belong to the dialogs layer; each
// installs itself here when its unit starts. An empty hook disables the
// context-menu item that uses it.
#include <QString>
#include <functional>

class QWidget;

// Owner window, target control (none: centred on the owner), out the result,
// the start value (0: an empty display). True when the user inserted a
// value; the value is then on the clipboard as well.
using TkalkulatorDlaPola = std::function<bool(QWidget* wlasciciel, QWidget* cel, double& wynik, double start)>;
// Owner window, target control (none: centred on the owner), in the start
// text (empty: the picker's default), out the picked date "DD.MM.YYYY".
// False at once while another picker is open.
using TwyborDatyTekst = std::function<bool(QWidget* wlasciciel, QWidget* cel, QString& tekst)>;

inline TkalkulatorDlaPola KalkulatorDlaPola;
inline TwyborDatyTekst WybierzDateTekst;
