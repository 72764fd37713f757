#pragma once
// The editor windows of the shell: the main window's shared text editor
// (its "Edytor tekstu", "Dokument roboczy RTF" and "Notatnik tekstowy" actions) and the handler of "Pobierz
// ważne informacje" the editors call. The boards' document operations live
// beside them (T_matkaPlansz, DokumentyPlanszy.cpp).
#include <QPoint>
#include <QString>
#include <QStringList>

class TCentrala;
struct TdaneInternet;

// Once, before the main window starts. plikRoboczy: the public editor's
// working file of the installation (TsciezkiProgramu::PlikDokumentRoboczy),
// where the "Pobierz ważne informacje" handler shows what it brings.
void ZainstalujDokumentyPowloki(const QString& plikRoboczy);

// Opens the shared editor on the work document at the position, read-only
// without the right to write other data; adds the lines or the text.
void TekstDoEdytoraAplikacji(TCentrala& centrala, QPoint pozycja, bool czysc, const QStringList& linie,
                             const QString& tekst = QString());

// Opens the file in the shared editor (on the working file plikRoboczy) at
// the position (the document there saved first when the user says so).
// internet: the installation's mail and web addresses for the editor's help menu.
void PlikDoEdytoraAplikacji(const QString& plikRoboczy, QPoint pozycja, const QString& plik, const TdaneInternet& internet);
