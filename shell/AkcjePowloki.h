#pragma once
// The shell's own windows behind actions of the main window.

// Puts the hooks of the users editor and the parameters dialog into the main
// window's action table (once; later calls change nothing).
void ZainstalujOknaPowloki();
