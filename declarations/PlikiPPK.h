#pragma once
// The PPK files the employer sends to the financial institution: seven kinds
// (registration, declaration, contact change, identification change,
// dismissal, contribution correction from HR; contributions from a list set),
// each as CSV (Windows-1250, every field quoted) or XML (UTF-8 without a
// mark). Each writer reads the working options (ParPPK), writes the remarks
// beside the file and asks for the path in a save dialog; a cancel ends the
// run with the silent abort.
#include <QString>
#include <QStringList>

struct TrekordKadr;

// The declaration kinds in the wizard's order and their codes.
const QStringList& DeklaracjePPK();
QString KodDeklaracjiPPK(int typ);

// The column titles of each CSV kind.
const QStringList& TytulyRejestracjiPPK();
const QStringList& TytulyDeklaracjiPPK();
const QStringList& TytulyKontaktuPPK();
const QStringList& TytulyIdentyfikacjiPPK();
const QStringList& TytulyZwolnieniaPPK();
const QStringList& TytulyKorektyPPK();
const QStringList& TytulySkladekPPK();

void CsvRejestracja();
void CsvDeklaracja();
void CsvKontakt();
void CsvIdentyfikacja();
void CsvZwolnienie();
void CsvKorekta();
void CsvSkladki();

void XmlRejestracja();
void XmlDeklaracja();
void XmlKontakt();
void XmlIdentyfikacja();
void XmlZwolnienie();
void XmlKorekta();
void XmlSkladki();

// The current HR record overlaid with the old identification data typed in the wizard.
TrekordKadr StareDanePPK(const TrekordKadr& biezacy);
