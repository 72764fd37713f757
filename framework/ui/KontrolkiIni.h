#pragma once
// A parameter group exchanged with the controls of a form, found by their
// object names: text edits, the program's edit boxes, check boxes, radio
// buttons, radio groups (a QButtonGroup whose button ids are the item
// numbers) and combo boxes.
#include "framework/core/DefinicjeIni.h"

class QObject;
class QWidget;

// The form's component of that name; EMojeBledy when there is none.
QObject* PrivKontrolki(const QString& nazwa, const QWidget* forma);

void WymienZkontrolkami(const QWidget* forma, TgrupaIni& grupa, bool doKontrolek);
void GrupaDoKontrolek(const QWidget* forma, TgrupaIni& grupa);
void GrupaZkontrolek(const QWidget* forma, TgrupaIni& grupa);
