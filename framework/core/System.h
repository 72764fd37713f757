#pragma once
// The program's contact with the operating system and its own identity: what
// it learns about itself and the machine at start (folders, names, today),
// files and folders, starting programs and opening documents, the build
// number, and the built-in service login's password.
#include "framework/core/Bledy.h"
#include "framework/core/DaneProgramu.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/SerwisInstalacji.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

// ---- Shared declarations ----
enum TrodzajBMPprzelewu { roKolor21BMP, roKolor22BMP };
using TfunkcObiektuBool = std::function<bool(QObject*)>;
using TspisFormEkranu = QList<QWidget*>;

// Always false here: no drive mapping on this platform, so the program never
// runs from a network drive.
inline constexpr bool ProgramZSieci = false;

// Installed fonts that the font-choosing windows ask about.
struct TczcionkiSystemu {
    bool Calibri = false;
    bool LucidaConsole = false;
    bool Consolas = false;
    bool Wingdings = false;
    bool Wingdings2 = false;
    bool Wingdings3 = false;
    bool Symbol = false;
};

// What the process learns about itself and the machine at start: one value
// of the process, filled by InicjujUslugiSystemu and read through
// ProcesProgramu(). Today is the start moment's date, never another: both
// are set together by UstawChwileStartu.
struct TprocesProgramu {
    QString NazwaTegoKomputera;
    QString NazwaUzytkownikaWin;
    QString PlikProgramu;      // the executable's file name
    QString NazwaProgramu;     // the same without extension
    QString DyskProgramu;      // the file-system root of the program folder
    QString KomputerProgramu;
    QStringList ParametryStartu; // command-line parameters 1 to 3 (always three entries)
    QDateTime ChwilaStartu;
    // Today: 0 (and no year, month or day) before the start moment is set.
    TDataSeryjna DzisData = 0;
    int DzisRok = 0;
    int DzisMiesiac = 0;
    int DzisDzien = 0;
    TczcionkiSystemu CzcionkiSystemu;
};
const TprocesProgramu& ProcesProgramu();
// Sets the start moment and today (its date, with its year, month and day);
// an invalid moment clears both.
void UstawChwileStartu(const QDateTime& chwila);

extern QString FolderProgramu;    // with a trailing "/"

// The program folder: $ZORVANT_DIR; the executable's folder when it holds
// "Program.ini"; otherwise ~/.local/share/Zorvant. With a trailing "/".
QString UstalFolderProgramu();
// Fills the process's values above; called once at start (after the
// application object exists) and again by tests.
void InicjujUslugiSystemu();

// ---- Files and folders ----
// True when the path lies in the folder (or is the folder). Both are made
// canonical (links resolved, "." and ".." applied) and compared component by
// component and case-sensitively: "Dane2/x" is not inside "Dane".
bool JestWfolderze(const QString& sciezka, const QString& folder);
// Adds the names (not paths) of the entries of folder matching the mask and
// the filter, sorted by name, without extensions when asked.
void ListaPlikow(const QString& folder, const QString& maska, QStringList& lista, bool bezRozszerzenia,
                 QDir::Filters atrybuty = QDir::Files);
// Copies the file, replacing the target (written whole or not at all). The
// copy is owner-only; a symbolic link as the target is refused.
bool KopiujPlik(const QString& zrodlo, const QString& cel, bool raport);
// Deletes the file; a second attempt follows after making it writable.
bool UsunPlik(const QString& plik, bool raport);
// Deletes the entries matching the path (wildcards allowed in its last part):
// after a question when potwierdz, only files when tylkoPliki, into the trash
// when doKosza. The progress flag has no meaning here and is ignored.
bool UsunPlikiShell(const QString& sciezka, bool potwierdz, bool tylkoPliki, bool doKosza, bool postep);

// ---- Programs and documents ----
// Result codes of starting a program or opening a document; above 32 means success.
enum : int {
    UruchOk = 33,
    UruchBrakZasobow = 0,
    UruchBrakPliku = 2,
    UruchBrakSciezki = 3,
    UruchBrakDostepu = 5,
    UruchBladFormatu = 11,
    UruchBrakSkojarzenia = 31,
};
// Starts the program with its arguments, each passed as it stands (no shell,
// no command line to split). Returns OpisBleduUruchomienia of the result.
bool UruchomProgram(const QString& program, const QStringList& parametry, QString& blad);
// Opens the document with the desktop's application for it; with parameters
// (or an executable file) the file is started as a program with them, in the
// working folder when one is given. The verb "open" (or none) is the only one.
bool OtworzShell(const QString& plik, const QStringList& parametry, QString& blad,
                 TuchwytOkna wlasciciel = nullptr, const QString& folderRoboczy = QString(),
                 const QString& czynnosc = QStringLiteral("open"));
// Code above 32: true and an empty text; otherwise false and a Polish description.
bool OpisBleduUruchomienia(int kod, const QString& plik, QString& tekst);
// Opens the file in the desktop's text editor; a failure is shown with Komunikat.
bool OtworzWedytorze(int rodzaj, const QString& plik, bool aktywuj);
// Waits while processing events; the wait also ends when midnight passes.
void CzekajMs(int milisekundy);

// ---- Identity, user ----
int NrKompilacji();
QString NazwaUzytkownika();
QString NazwaKomputera();
void CzytajParametryStartu();
// The service login's password for this start: the configured prefix and six
// parts of the start moment in upper-case hex. Empty (accepted by no login) when
// no prefix is configured.
QString HasloSerwisowe(const TustawieniaSerwisu& serwis);
