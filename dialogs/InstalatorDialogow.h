#pragma once
// Fills the hooks through which lower layers reach this library's dialogs;
// called once by the program entry.
void ZainstalujDialogi();
