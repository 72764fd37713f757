#pragma once
// Fills the main window's hooks of this library's windows; called by the program entry.
void ZainstalujList();
