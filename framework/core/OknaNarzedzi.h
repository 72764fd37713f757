#pragma once
// The document editor and the wait window live in the dialogs layer; the
// parameter blocks of the HR and payroll tools only carry borrowed pointers
// to a board's instances, so a forward declaration is all they need.
class Tedytorek;  // document preview and editor window
class TDlgCzekaj; // wait window with its message, progress bar and cancel flag
