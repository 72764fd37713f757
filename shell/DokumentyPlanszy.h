#pragma once
// The editor windows of the shell: the main window's shared text editor
// (its "Edytor tekstu" and "WordPad" actions) and the handler of "Pobierz
// ważne informacje" the editors call. The boards' document operations live
// beside them (T_matkaPlansz, DokumentyPlanszy.cpp).
#include <QPoint>
#include <QStringList>

class TCentrala;

// Once, before the main window starts.
void ZainstalujDokumentyPowloki();

// Opens the shared editor on the work document at the position, read-only
// without the right to write other data; adds the lines or the text.
void TekstDoEdytoraAplikacji(TCentrala& centrala, QPoint pozycja, bool czysc, const QStringList& linie,
                             const QString& tekst = QString());
