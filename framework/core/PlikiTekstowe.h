#pragma once
// Text files in the program's encodings, read and written whole (ZapiszPlikPrywatny).
// These show their own failures through the message service (PokazWyjatek)
// and give false, so they sit above both the code pages and the messages.
#include "framework/core/StronyKodowe.h"

#include <QString>
#include <QStringList>

// Every reader takes the largest size its use allows (limit, in bytes, whole
// MB) and what the file is (opis, e.g. "plik skojarzeń importu"): a larger
// file is refused naming both, and no more than limit bytes are ever held.

// ANSI text, as it stands.
bool CzytajPlikTekst(const QString& plik, QString& tekst, qint64 limit, const QString& opis);
// Written in the ANSI page; a character it lacks becomes "?".
bool ZapiszPlikTekst(const QString& tekst, const QString& plik);
// The same, reporting how many characters became "?".
bool ZapiszPlikTekst(const QString& tekst, const QString& plik, int& zastapione);
// przezTekst: read as ANSI text and split into lines; otherwise a UTF-8 or
// UTF-16 byte-order mark decides and ANSI is the rest.
bool CzytajListe(const QString& plik, QStringList& lista, bool przezTekst, qint64 limit, const QString& opis);
// kot_AUTO: the byte-order mark decides, else ANSI.
bool CzytajPlikKod(const QString& plik, QStringList& linie, TKodTekstu kod, qint64 limit, const QString& opis);
// Refuses (EMojeBledy) a file larger than limit bytes before anything is
// read; the message names the file, its size, what it is (opis, e.g. "plik
// CSV z danymi kadrowymi") and the limit in MB. A missing file passes.
void SprawdzRozmiarPliku(const QString& plik, qint64 limit, const QString& opis);
// The file's bytes, refused as SprawdzRozmiarPliku refuses (also a file that
// grows past the limit while read, or a device without a size); a failure to
// open or read raises EMojeBledy naming the file.
QByteArray CzytajBajtyPliku(const QString& plik, qint64 limit, const QString& opis);
// A text file from outside the program whose encoding nobody names, as
// lines: the size checked first (SprawdzRozmiarPliku), then told apart by
// TekstZBajtowObcych; a text in no encoding told apart is refused naming its
// line. While reading holds no more than the file's text and its lines.
bool CzytajPlikObcy(const QString& plik, QStringList& linie, qint64 limit, const QString& opis);

// Lines ended by CR LF; kot_AUTO writes ANSI; the mark only for UTF-8/16.
// Characters the encoding lacks (ANSI, ASCII) become "?".
bool ZapiszPlikKod(const QString& tekst, const QString& plik, TKodTekstu kod, bool zBOM);
bool ZapiszPlikKod(const QString& tekst, const QString& plik, TKodTekstu kod, bool zBOM, int& zastapione);
// As ZapiszPlikTekst and ZapiszPlikKod, but a new file under the first free
// name from plik on ("_2", "_3", ... before the extension; an existing file is
// never replaced): the path given, or empty after the failure was shown.
QString ZapiszPlikTekstPodWolnaNazwa(const QString& tekst, const QString& plik);
QString ZapiszPlikKodPodWolnaNazwa(const QString& tekst, const QString& plik, TKodTekstu kod, bool zBOM);
