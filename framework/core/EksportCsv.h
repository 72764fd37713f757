#pragma once
// CSV files of the exports and imports: a row is built field by field, the
// rows are saved through a save dialog that refuses the program folder, in
// the chosen encoding; a file is read back record by record and a record is
// split into its fields. TeksportXML saves an XML text the same way.
// Every refusal ends with the silent abort after its message; after success
// the file exists and the returned path names it.
#include "framework/core/DialogiPlikow.h"
#include "framework/core/StronyKodowe.h"

#include <QString>
#include <QStringList>

struct TeksportCsv {
    bool Fw1Tytul = false; // the first row holds titles (kept for the caller)
    bool FtytNorm = false; // titles turned into identifiers
    int FcelCsv = 0;       // 0 spreadsheet, 1 database program, 2 text for both
    QString FsepPola = QStringLiteral(";");
    bool Fcudzysl = false; // every field quoted (target 2, or set by the caller); the reader requires it then
    QString FnazPlik;
    QString Fkatalog;
    QString FzlyRoot;      // the refused location: the program folder
    QString FerrRoot;
    bool FWstart = true;   // the row has no field yet
    // A file read is refused above this size, the message naming it as FopisOdczytu.
    qint64 FlimitOdczytu = qint64(64) * 1024 * 1024;
    QString FopisOdczytu = QStringLiteral("plik CSV");

    void Inicjuj(bool w1tyt, int cel, const QString& plik, const QString& Katal);
    void IniWiersz(QString& Wiersz);
    void DodajStrg(QString& wiersz, const QString& S);
    // A Polish date "DD.MM.YYYY" in the user's short date form; no date gives "".
    void DodajDate(QString& wiersz, const QString& S);
    // A text shaped as a date that reads as one by DodajDate, anything else as text.
    void DodajSpec(QString& wiersz, const QString& S);
    void DodajTytu(QString& wiersz, const QString& S);

    void IniSaveDlg(TparDlgPliku& D) const;
    // Saves the text (asking for the path when it is blank) and returns the path.
    QString ZapisCsvEx(TKodTekstu KOT, const QString& tresc, TuchwytOkna F, const QString& path);
    QString ZapisCsvUTF(const QString& tresc, TuchwytOkna F, const QString& path);
    // Windows-1250 without a mark; characters it lacks become "?" and are counted in a warning.
    QString ZapisCsvAUTO(const QString& tresc, TuchwytOkna F, const QString& path);

    void IniOpenDlg(TparDlgPliku& D) const;
    // The file's records into A (physical lines joined while a quoted field is
    // open, by CR LF); not split into fields. Returns the path. The size is
    // checked before reading (FlimitOdczytu). kot_AUTO: a byte-order mark
    // decides, else valid UTF-8, else Windows-1250; a file in neither is
    // refused naming its line (CzytajPlikObcy).
    QString OdczytCsvEx(TKodTekstu KOT, QStringList& A, TuchwytOkna F, const QString& path);
    QString OdczytCsvUTF(QStringList& A, TuchwytOkna F, const QString& path);
    QString OdczytCsvAUTO(QStringList& A, TuchwytOkna F, const QString& path);
    // Splits one record; false with a message naming the field (from 1).
    bool OdczytCsvOK(const QString& S, QStringList& A, QString& err) const;
};

struct TeksportXML {
    QString FnazPlik;
    QString Fkatalog;
    QString FzlyRoot;
    QString FerrRoot;

    void Inicjuj(const QString& plik, const QString& Katal);
    void IniDialog(TparDlgPliku& D) const;
    QString ZapisXmlUTF(const QString& tresc, bool piszBOOM, TuchwytOkna F, const QString& path);
};

// Trimmed and, when not blank, ended with ";".
QString ZakonczSrednikiem(const QString& linia);

enum : int { poleCsvJest = 0, poleCsvKoniec = 1, poleCsvBezOtwarcia = 2, poleCsvBezZamkniecia = 3 };
// Cuts the next field off the line. A quoted field ends at its closing quote,
// which must be followed by ";"; a doubled quote inside it is one quote.
int WytnijPoleCsv(QString& linia, QString& pole, bool cudzyslowy);
