#pragma once
// The editor windows of the shell: the main window's shared text editor
// (its "Edytor tekstu", "WordPad" and "Notatnik" actions) and the handler of "Pobierz
// ważne informacje" the editors call. The boards' document operations live
// beside them (T_matkaPlansz, DokumentyPlanszy.cpp).
#include <QPoint>
#include <QStringList>

class TCentrala;
struct TdaneInternet;

// Once, before the main window starts.
void ZainstalujDokumentyPowloki();

// Opens the shared editor on the work document at the position, read-only
// without the right to write other data; adds the lines or the text.
void TekstDoEdytoraAplikacji(TCentrala& centrala, QPoint pozycja, bool czysc, const QStringList& linie,
                             const QString& tekst = QString());

// Opens the file in the shared editor at the position (the document there
// saved first when the user says so). internet: the installation's mail and web addresses for the editor's help menu.
void PlikDoEdytoraAplikacji(QPoint pozycja, const QString& plik, const TdaneInternet& internet);
