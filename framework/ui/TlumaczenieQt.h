#pragma once
// Qt's own windows (the file dialog's "Szukaj w", "Nazwa pliku", the standard
// buttons) speak Polish: Qt's Polish translation from the system's folder of
// Qt translations (Debian's package qt6-translations-l10n brings it).
#include <QString>

// The translation file, whether or not it exists.
QString PlikTlumaczeniaQt();
// Loads it into the application once; false when the system has none (Qt's
// texts then stay English).
bool ZaladujTlumaczenieQt();
