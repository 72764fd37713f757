#pragma once
// Every message, confirmation and question goes through one driver. The
// framework core declares the service; the widget layer installs the message
// box implementation at start-up, tests install a scripted one.
#include <QPoint>
#include <QString>
#include <exception>

class QObject;
using TuchwytOkna = QObject*; // owner window of a message, or nullptr

enum class Tikony { icInfo, icUwaga, icError, icPytaj, icBrak };
enum class TGrupy { grpOK, grpYN, grpKC, grpRC, grpYNC, grpARI };

// Button codes returned by dialogs.
enum : int { mrOK = 1, mrAnuluj = 2, mrPrzerwij = 3, mrPonow = 4, mrIgnoruj = 5, mrTak = 6, mrNie = 7 };

int IleKlawiszy(TGrupy grupa);

struct TparDlg {
    Tikony pIkona = Tikony::icInfo;
    TGrupy pGrupa = TGrupy::grpOK;
    int pNklaw = 0;
    QString pInfo;
    QString pNagl;
    QPoint pPozyc{-1, -1};
    void Czysc() { *this = TparDlg{Tikony::icInfo, TGrupy::grpOK, 0, {}, {}, QPoint(0, 0)}; }
};

class TuslugaKomunikatow {
public:
    virtual ~TuslugaKomunikatow() = default;
    // Shows a prepared dialog (code already cut, "|" already turned into line
    // breaks, caption never blank) and returns the button code.
    virtual int Pokaz(const TparDlg& par, TuchwytOkna wlasciciel) = 0;
    // The simple box of edit boxes and grids.
    virtual void Prosty(const QString& tekst, bool blad) = 0;
    // The application's error display: the heading (empty for the program's
    // own errors, shown as they stand) above the text.
    virtual void Blad(const QString& naglowek, const QString& tekst) = 0;
};

// The button code of the default button (position pNklaw, 1 when out of
// range) of a prepared dialog: the answer when no service is installed.
int DomyslnaOdpowiedz(const TparDlg& par);

// The installed service; without one, messages go to standard error and
// questions get their default answer.
void UstawUslugeKomunikatow(TuslugaKomunikatow* usluga);
TuslugaKomunikatow* UslugaKomunikatow();

// Application title used for blank captions.
void UstawTytulAplikacji(const QString& tytul);
QString TytulAplikacji();

// Whether message boxes take the program's own dialog (placed over their
// window) instead of the system's box; the style sets it at start.
extern bool KomunikatyPrzezVcl;
// The main window: a box asked for over it is shown as one with no owner.
// The main window sets it when it starts and clears it when it goes.
extern TuchwytOkna UchwytGlownegoOkna;
void UstawUchwytGlownegoOkna(TuchwytOkna okno);

// Error headings of the application's error display.
extern const char* const NaglowekBledu;      // "Wystąpił błąd !  -  opis błędu :"
extern const char* const NaglowekBleduBazy;  // "Błąd bazy danych !  -  opis błędu :"

int KodKomunikatu(const QString& tekst);
void WytnijKodKomunikatu(QString& tekst, Tikony& ikona);
QString ZamienKreskiNaEnter(const QString& tekst);

int PokazDialog(TuchwytOkna wlasciciel, Tikony ikona, TGrupy grupa, const QString& naglowek,
                const QString& tekst, int domyslny);

void Komunikat(const QString& tekst);
void KomunikatNagl(const QString& naglowek, const QString& tekst);
void KomunikatOkna(TuchwytOkna wlasciciel, const QString& tekst);
void KomunikatOknaNagl(TuchwytOkna wlasciciel, const QString& naglowek, const QString& tekst);
bool KomunikatGdyNie(bool warunek, const QString& tekst);
bool KomunikatOknaGdyNie(TuchwytOkna wlasciciel, bool warunek, const QString& tekst);
void KomunikatProsty(const QString& tekst, bool blad);

bool Wymagaj(bool warunek);
// A fault of the program itself, never of the clerk's data: a tool that the
// program's installers always provide is missing. Raised as an error naming
// what is missing, so that "not available" only ever means what a clerk can meet.
[[noreturn]] void BladProgramu(const QString& czego);
void WymagajProgramu(bool warunek, const QString& czego);
void WymagajKomunikat(bool warunek, const QString& tekst);
void WymagajKomunikatNagl(bool warunek, const QString& naglowek, const QString& tekst);
void WymagajKomunikatOkna(TuchwytOkna wlasciciel, bool warunek, const QString& tekst);
void WymagajKomunikatOknaNagl(TuchwytOkna wlasciciel, bool warunek, const QString& naglowek,
                              const QString& tekst);

bool PytanieTakNieOknaNagl(TuchwytOkna wlasciciel, const QString& naglowek, const QString& tekst, int domyslny);
bool PytanieTakNie(const QString& tekst, int domyslny);
bool PytanieTakNieNagl(const QString& naglowek, const QString& tekst, int domyslny);
bool PytanieTakNieOkna(TuchwytOkna wlasciciel, const QString& tekst, int domyslny);
bool PytanieOkAnulujOknaNagl(TuchwytOkna wlasciciel, const QString& naglowek, const QString& tekst, int domyslny);
bool PytanieOkAnuluj(const QString& tekst, int domyslny);
bool PytanieOkAnulujOkna(TuchwytOkna wlasciciel, const QString& tekst, int domyslny);
int PytanieTakNieAnulujOknaNagl(TuchwytOkna wlasciciel, const QString& naglowek, const QString& tekst, int domyslny);
int PytanieTakNieAnulujOkna(TuchwytOkna wlasciciel, const QString& tekst, int domyslny);

// Exception display: the silent abort is never shown.
void PokazWyjatek(const std::exception& e);
void PokazWyjatekPo(std::exception& e, const QString& tekst);
void PokazWyjatekPrzed(const QString& tekst, std::exception& e);
// The same beside the dialogs.
void PokazWyjatekDial(const std::exception& e);
void PokazWyjatekDialPo(std::exception& e, const QString& tekst);
void PokazWyjatekDialPrzed(const QString& tekst, std::exception& e);
// The currently handled exception (inside a catch block), whatever its type.
void PokazBiezacyWyjatek();
