#pragma once
// The start of the program: what runs before the main window exists, the
// one-shot flags of "Restart.ini", the splash, the start checks, the first
// login and firm choice, and the wiring of the shared modules.
#include <QList>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QWidget;
class Tfirma;
class TModulBazy;
class Tinstalacja;
struct Tuzytkownik;
struct TustawieniaProgramu;
struct TustawieniaSerwisu;
struct TsciezkiProgramu;
struct TdaneInternet;

// Before the main window: title, the settings' file of the installation's
// paths, settings group 6, the saved style. False when the program must end
// (already shown).
bool StartProgramu(const TsciezkiProgramu& sciezki);

// "Restart.ini": read whole and deleted; its text comes back (a missing or
// unreadable file counts as empty) and is asked what the restart wants.
QString CzytajRestartIni(const QString& plikRestartIni);
bool RestartKomunikaty(const QString& tekst); // "K" anywhere
bool RestartStyl(const QString& tekst);       // "S" anywhere

void PokazWitamy();
void ZamknijWitamy();
bool WitamyWidoczne();

// The start checks; each answers true to go on. A "do not show again" ticked
// in a check is kept in the settings u and written to their file.
bool BadajStart(QWidget* wlasciciel, TustawieniaProgramu& u);
bool BadajSystem(QWidget* wlasciciel);
bool BadajKolory(QWidget* wlasciciel);
bool BadajSkalowanie(QWidget* wlasciciel, TustawieniaProgramu& u);
bool BadajRozdzielczosc(QWidget* wlasciciel, TustawieniaProgramu& u);
bool BadajInstalacje(QWidget* wlasciciel, const TustawieniaProgramu& u);

// Network data folder step: the first non-empty folder of the settings u, or
// the one chosen in the location dialog when the settings ask for it; a
// folder without "FIRMY" is offered local work. False when the start must end.
bool SprawdzFolderSieciowy(QWidget* wlasciciel, const TustawieniaProgramu& u, QString& folder);
// Whether a folder answers within ms milliseconds (a timeout counts as not found).
bool KatalogOsiagalny(const QString& sciezka, int ms);
inline constexpr int CzasTestuFolderuSieci = 5000;

// Help topics of the shared windows, handed out at start.
const std::vector<std::pair<const char*, int>>& TematyPomocyModulow();
int TematPomocyModulu(const QString& okno); // -1 unknown
// The captions of the contact-book actions from book `pierwsza` on, from the
// contacts options; an action keeps its caption when no title is stored.
void UstawNazwyKontaktow(TModulBazy* baza, int pierwsza, const QList<QAction*>& akcje);

// The login: no users means the administrator without a dialog. The user
// logged in comes back in zalogowany, without password data. serwis: the
// installation's service settings, which alone allow the service login.
// baza: the installation's technical database module, which keeps the users
// (none: no users).
bool ZalogujUzytkownika(QWidget* wlasciciel, Tuzytkownik& zalogowany, const TustawieniaSerwisu& serwis,
                        TModulBazy* baza);
// The firm choice among the files of "FIRMY"; can add a firm. uzytkownik:
// the logged-in user, whose rights the choice follows; otwarta: the firm open
// in the program, kept from renaming and deletion; instalacja: the
// installation whose firms are chosen from.
// baza: the installation's technical database module, which keeps the users
// (only a user who is no administrator needs it).
bool WybierzFirme(QWidget* wlasciciel, TModulBazy* baza, QString& nazwa, const Tuzytkownik& uzytkownik,
                  Tinstalacja& instalacja,
                  const Tfirma* otwarta = nullptr);

// The installation's mail and web record d (Tinstalacja::Serwis().internet):
// the addresses of the settings, the subjects, the version text, the download
// folder.
void UstawDaneKontaktowe(TdaneInternet& d, const QString& folderPobran);
// Web information and tips. The list "InfoSpis.txt" names the pages by
// number; the first newer than this program is shown in the editor. Quiet, a
// missing connection or page is not reported. plikRoboczy: the public
// editor's working file (TsciezkiProgramu::PlikDokumentRoboczy); d: the
// installation's mail and web record.
bool PobierzInfoWWW(QWidget* wlasciciel, const QString& plikRoboczy, const TdaneInternet& d, bool cicho);
// The first line (trimmed, read as a whole number, unreadable 0) greater than
// the program: a line over five characters against wersja * 100 + kompilacja,
// a shorter one against wersja. Its number as text, or empty.
QString WybierzNowszaInfo(const QStringList& linie, int wersja, int kompilacja);
// A downloaded list or page (Windows-1250) as lines, read and deleted at once,
// also when reading fails; false, quietly, when it cannot be read or is over
// NajwiekszaPobranaInfo (then zaDuzy, when given, is set: the caller says so).
inline constexpr qint64 NajwiekszaPobranaInfo = qint64(4) * 1024 * 1024;
bool CzytajPobranaInfo(const QString& sciezka, QStringList& linie, bool* zaDuzy = nullptr);
// The first line (from 1) of a list in which no line reads as a number; 0
// when one does (or the list holds no line).
int NieczytelnyWierszInfo(const QStringList& linie);
// "Pobierz ważne informacje": the web information, the download login of the
// installation, or the note that the database engine comes with the program.
QStringList PozycjeInformacji();
QString TekstInformacji(int pozycja, const TdaneInternet& d);
void WybierzInformacje(QWidget* wlasciciel, const QString& plikRoboczy, const TdaneInternet& d);
// Unless the settings u say not to (a tick kept in u and written).
void PokazCzyWiesz(QWidget* wlasciciel, TustawieniaProgramu& u);
