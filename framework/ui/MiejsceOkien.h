#pragma once
// Every window opens wholly on the screen, its frame included: one placing a
// window at the pointer, under a control or in a cascade need not count the
// screen's edges itself, and one larger than the screen is made smaller (its
// layout or scrolled content takes it) so its buttons are in sight.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The frame a window is taken to have while the platform tells none (not
// mapped yet, offscreen, an X server without a window manager): a title bar
// and borders no smaller than those of the usual window managers.
QMargins ZalozonaRamkaOkna();
// The window's frame: the platform's once it knows it, else the assumed one;
// none for a frameless window.
QMargins RamkaOkna(const QWidget* okno);
// The screen rectangle the frame takes: the real one once known; before that
// the assumed frame around the client, where a window manager draws it (with
// no platform frames, such as offscreen, it starts at pos()).
QRect ProstokatRamkiOkna(const QWidget* okno);
// The available area of the screen the window is on.
QRect EkranOkna(const QWidget* okno);
// The largest client of the window whose frame still fits its screen.
QSize NajwiekszyKlientOkna(const QWidget* okno);
// Makes the window smaller when its frame is larger than its screen (no
// smaller than its minimum size) and moves it so the frame lies on it.
void UmiescNaEkranie(QWidget* okno);
// Where the program put the window as it opened, before UmiescNaEkranie
// moved it or a window manager framed it (a cascade's place stays taken);
// its pos() once the window has been moved since.
QPoint PozycjaZadanaOkna(const QWidget* okno);
// Holds zadana as the window's asked place while the window stays where it is.
void ZapamietajPozycjeZadana(QWidget* okno, QPoint zadana);
// From now on every window the application shows (dialogs, boards, pickers;
// not menus and tips) is placed by UmiescNaEkranie as it opens.
void ZainstalujMiejsceOkien();
