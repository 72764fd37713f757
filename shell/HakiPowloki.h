#pragma once
// The hooks the shell fills below itself and on its own main window: the
// lists of the HR modules, the firm's own record read when a firm opens, and
// the mail and web operations of the main window and the About box.

struct TsciezkiProgramu;

// Once, before the main window starts, with the installation's paths.
void ZainstalujHakiPowloki(const TsciezkiProgramu& sciezki);
