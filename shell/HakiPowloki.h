#pragma once
// The hooks the shell fills below itself and on its own main window: the
// rights checks of the data modules, the lists of the HR modules, the firm's
// own record read when a firm opens, and the mail and web operations of the
// main window and the About box.

class Tfirma;

// Once, before the main window starts.
void ZainstalujHakiPowloki();
// The rights checks of the HR and payroll data modules against the user of
// the given firm (the main window's, once it exists); nullptr removes them.
void ZainstalujPrawaZapisu(const Tfirma* firma);
