#pragma once
// Files and folders that hold personal or pay data (databases, backup copies,
// exports, statutory files). Files are owner-only (0600) from their first
// byte, folders owner-only (0700) when this program creates them; a symbolic
// link at the last component of a path is never followed when writing, a new
// file is created exclusively, and a rename is a real rename: never a copy
// that would write through whatever the target name points at.
//
// Paths must be absolute: a relative one would depend on the current folder.
// Every failure raises EMojeBledy with a Polish message naming the file.
#include <QByteArray>
#include <QFileDevice>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

inline constexpr QFileDevice::Permissions PrawaPlikuPrywatnego = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions PrawaFolderuPrywatnego =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Why a file operation failed, in Polish, from the system's error number
// ("brak uprawnień", "to jest folder"), for a message naming the file.
QString OpisBleduPliku(int kodSystemu);

// True when the path's own entry (not what it points at) is a symbolic link.
bool JestDowiazaniem(const QString& sciezka);
// True when the path names any entry, a dangling link included.
bool IstniejeWpis(const QString& sciezka);
// Raises when the path is a symbolic link.
void OdrzucDowiazanie(const QString& sciezka);

// Writes the bytes whole or not at all (TzapisPlikuPrywatnego), owner-only.
// An existing file is replaced; a link in its place is refused.
void ZapiszPlikPrywatny(const QString& plik, const QByteArray& dane);

// A file written whole or not at all, for writers that stream: the bytes go
// into a temporary file beside it, owner-only from the first byte: unnamed
// (O_TMPFILE) where the file system has such files, else under the program's
// one temporary naming (".<name>.XXXXXX", which UsunPozostalosciZapisow
// knows). Zatwierdz flushes it to disk and only then puts it in the file's
// place (replacing a file there, never writing through a link); dropped
// without Zatwierdz it leaves nothing. Opening and Zatwierdz raise EMojeBledy
// naming the file; a failed Pisz is reported by Zatwierdz.
class TzapisPlikuPrywatnego {
public:
    explicit TzapisPlikuPrywatnego(const QString& plik);
    ~TzapisPlikuPrywatnego();
    TzapisPlikuPrywatnego(const TzapisPlikuPrywatnego&) = delete;
    TzapisPlikuPrywatnego& operator=(const TzapisPlikuPrywatnego&) = delete;

    // False (the reason in Blad()) when the bytes could not all be written.
    bool Pisz(const QByteArray& dane);
    qint64 Zapisane() const { return Fzapisane; }
    QString Blad() const;
    void Zatwierdz();
    // The temporary file removed; the file stays as it was.
    void Porzuc();

private:
    QString Fplik;
    QByteArray Ftymczasowy; // the hidden name, empty for an unnamed file
    int Ffd = -1;
    int Fblad = 0;          // the errno of the first failed write
    qint64 Fzapisane = 0;
};
// Called (tests) with the temporary file's hidden path when its content is
// on disk and before it replaces the file; empty in the running program.
inline std::function<void(const QString& tymczasowy)> HakPrzedZastapieniemPliku;
// Creates an empty owner-only file; an existing name (a dangling link too) is refused.
void UtworzPustyPlikPrywatny(const QString& plik);
// Renames a file within one file system, never by copying. Without zastap an
// existing target (any entry) is refused; a link as the target is always refused.
void PrzemianujPlik(const QString& zrodlo, const QString& cel, bool zastap);

// Writes the bytes as a new owner-only file under the first free name among
// the proposed one and "<name>_2.<ext>", "_3", ...: the whole content goes
// first into a temporary file in the same folder, flushed to disk, which only
// then takes the name, never replacing any entry (a name taken meanwhile moves
// it on to the next number). No empty or partial file ever carries a final
// name. The temporary file is unnamed (O_TMPFILE) where the file system has
// such files, so a writer killed on the way leaves nothing; elsewhere it is
// hidden (".<name>.XXXXXX") and, left by a killed writer, goes at a later
// write into the folder (UsunPozostalosciZapisow). Returns the path given.
QString ZapiszPlikPrywatnyPodWolnaNazwa(const QString& proponowana, const QByteArray& dane);
// Called with the temporary file's path (of an unnamed one: its /proc path)
// when its content is complete and before it takes a name; empty in the
// running program.
inline std::function<void(const QString& tymczasowy)> HakPrzedNadaniemNazwy;

// Removes from the folder what writers of this program killed before their
// end left there: regular files of this user under the program's hidden
// temporary naming (".<name>.XXXXXX", and ".wydruk-XXXXXX.pdf" of earlier
// versions' prints) last written before this process started and over
// WiekPozostalosciZapisu seconds ago (a run of another instance may still be
// under way). Every writer calls it on the folder it writes into.
void UsunPozostalosciZapisow(const QString& folder);
inline constexpr int WiekPozostalosciZapisu = 3600;
// The same rule for another writer's leftovers (a TplikRoboczyWlasny work file):
// the owner-only regular files of this user, as old as above, held by no
// writer (TplikRoboczyWlasny), whose name nazwa accepts and whose first bytes
// (up to 16) naglowek accepts. The age stays a condition beside the lock: a
// shared folder's file system may keep another workstation's locks to itself.
void UsunPozostalosciWg(const QString& folder, const std::function<bool(const QByteArray& nazwa)>& nazwa,
                        const std::function<bool(const QByteArray& poczatek)>& naglowek);

// The work file of a writer that needs a path of its own to build a file in
// (a database copy, a firm's database, a database built from the schema:
// ZbudujPlikPrzezRoboczy), beside the file cel: a new owner-only file
// "<cel>.XXXXXX<przyrostek>" created exclusively, so no two writers ever
// share one, and held for the writer's life by an advisory lock that other
// processes see, on other workstations too where the shared folder's file
// system carries locks. The lock belongs to the open file, not the process
// (the engine opening and closing the same file here does not drop it), lies
// far past any byte a database holds (never in the engine's lock bytes), and
// goes with the process: a killed writer's file is an orphan at once. Where
// the file system has no locks the file is made all the same, unheld.
// Raises EMojeBledy naming cel.
class TplikRoboczyWlasny {
public:
    TplikRoboczyWlasny(const QString& cel, const QString& przyrostek);
    // Not named: the file removed (only while its path still names this file).
    ~TplikRoboczyWlasny();
    TplikRoboczyWlasny(const TplikRoboczyWlasny&) = delete;
    TplikRoboczyWlasny& operator=(const TplikRoboczyWlasny&) = delete;

    const QString& Sciezka() const { return Fsciezka; }
    // Another writer holds a work file of the same cel and naming now.
    bool InnyZapisTegoPliku() const;
    // Flushes the file to disk and gives it the name cel as PrzemianujPlik
    // does, only while its path still names this very file; then the folder
    // is flushed and the lock let go.
    void NadajNazwe(bool zastap);
    void Porzuc();

private:
    QString Fcel, Fprzyrostek, Fsciezka;
    int Ffd = -1;
    bool TenSam() const;
};

// A working file for a writer that needs a path (the PDF of a print), beside
// the file cel it is meant for, owner-only: unnamed where the file system
// has such files (read and written through its /proc path, gone with the
// descriptor), else under the program's temporary naming (the caller
// removes it). Raises EMojeBledy when it cannot be made.
struct TplikRoboczy {
    int fd = -1;
    QString sciezka;
    bool nazwany = false; // a named file: removed by its path
};
TplikRoboczy OtworzPlikRoboczy(const QString& cel);

// A batch of new owner-only files made durable together, as a run of
// documents is. Each file's bytes go at once into a temporary file in its
// target folder (unnamed while the batch holds fewer than
// NajwiecejOtwartychWPartii of them open, else hidden), under the first name free then (the proposed one,
// "_2", "_3" ...) that no earlier file of the batch took; Zatwierdz flushes
// them all to disk in one go (the file system's flush, or each file where
// that fails), only then gives each file its name, never replacing any entry,
// and flushes the folders. Until Zatwierdz no file of the batch carries a
// final name; a failure on the way (a name taken meanwhile included) removes
// every temporary file and every name already given, and raises EMojeBledy.
// A batch dropped without Zatwierdz leaves nothing either.
//
// While a batch lives, ZapiszPlikPrywatnyPodWolnaNazwa on its thread adds to
// it and returns the name the file will take; HakPrzedNadaniemNazwy is called
// before each name is given.
class TpartiaPlikowPrywatnych {
public:
    TpartiaPlikowPrywatnych();
    ~TpartiaPlikowPrywatnych();
    TpartiaPlikowPrywatnych(const TpartiaPlikowPrywatnych&) = delete;
    TpartiaPlikowPrywatnych& operator=(const TpartiaPlikowPrywatnych&) = delete;

    // The file's path-to-be. A failure to write it breaks the batch: every
    // temporary file goes, nothing more is taken, Zatwierdz only raises.
    QString Dodaj(const QString& proponowana, const QByteArray& dane);
    void Zatwierdz();
    // The temporary files removed; the batch takes nothing more.
    void Porzuc();
    bool Zepsuta() const { return Fzepsuta; }
    int Ile() const { return static_cast<int>(Fpliki.size()); }
    // The batch files written on this thread join; null when none.
    static TpartiaPlikowPrywatnych* Biezaca();

private:
    struct Tplik {
        QByteArray tymczasowy, cel; // tymczasowy: the hidden name, empty for an unnamed file
        QString sciezka;
        int fd = -1; // an unnamed file's, open until it takes its name
        void Usun();
    };
    static constexpr int NajwiecejOtwartychWPartii = 200;
    std::vector<Tplik> Fpliki;
    QSet<QByteArray> Fcele;     // the names Fpliki take, for the free-name search
    QSet<QString> Fprzejrzane; // the folders cleared of leftovers
    int Fotwarte = 0;
    TpartiaPlikowPrywatnych* Fpoprzednia = nullptr;
    bool Fzepsuta = false;
    bool Fzamknieta = false;
    void UsunTymczasowe();
};

// Creates the folder and its missing parents owner-only; a folder that exists
// keeps its mode (an administrator may have opened it to a group). False when
// the path is relative or cannot be a folder.
bool UtworzFolderPrywatny(const QString& folder);
