#pragma once
// Every code-page conversion of the program: Windows-1250 (the "ANSI" page on
// every machine), DOS Latin-2 (852), ISO Latin-2 (28592, the spelling
// dictionary's), US-ASCII (20127), UTF-8 and UTF-16LE,
// byte-order marks, and the contents of text files and string lists in those
// encodings. Bytes of a code page are held as QByteArray and reach files
// unchanged. Nothing here shows a message.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Code page numbers as the files and settings name them.
enum : int {
    KodStrony_ANSI = 0,     // the system ANSI page, i.e. 1250
    KodStrony_852 = 852,
    KodStrony_1250 = 1250,
    KodStrony_UTF16 = 1200, // little endian
    KodStrony_ASCII = 20127,
    KodStrony_ISO88592 = 28592,
    KodStrony_UTF8 = 65001,
};
// The page of an encoding's name as other programs write it ("UTF-8",
// "ISO8859-2", "ISO-8859-2", "CP1250", "windows-1250", "CP852", case-blind);
// -1 for a name of no page here.
int StronaKodowaNazwy(const QByteArray& nazwa);

// Encoding of a text file.
enum TKodTekstu { kot_AUTO = 0, kot_ANSI, Kot_UTF8, kot_UNICODE, kot_ASCII };

// Byte-order marks.
enum class TznacznikBOM { brak, utf8, utf16LE, utf16BE };
// The mark at the start of the bytes and its length in bytes.
TznacznikBOM WykryjBOM(const QByteArray& bajty, int* dlugosc = nullptr);
// The mark written for an encoding: empty for those without one.
QByteArray ZnacznikBOM(TKodTekstu kod);

// The text in the ANSI page; characters it lacks get a best-fit letter
// ("ñ" -> "n") or "?".
QByteArray StrNaAnsi(const QString& tekst);
// The text as bytes of a code page, best fit or "?" for what it lacks. An
// unknown code page gives an empty result (and counts every character lost).
QByteArray TekstNaBajtyStrony(const QString& tekst, int strona);
// As above, counting the characters that could not be written exactly (best
// fit or "?"), for files that must refuse such text.
QByteArray TekstNaBajtyStrony(const QString& tekst, int strona, int& niedokladne);
// Through page A (losing what A lacks), then into page B.
QByteArray PrzekodujStrone(const QString& tekst, int stronaA, int stronaB);
// "ß" -> "B", then best fit to US-ASCII: "Zażółć" -> "Zazolc".
QString TekstNaASCII(const QString& tekst, int strona = KodStrony_1250);
// DOS Latin-2 bytes for bank files that want code page 852.
QByteArray TekstNa852(const QString& tekst);
QByteArray KodujNaStrone(const QString& tekst, int strona);
QString DekodujZeStrony(const QByteArray& bajty, int strona);
// Letters of the upper half (bytes 129..255) of a code page, each once,
// without "ª", "µ", "º" and, unless wszystkie, without the Latin and Polish
// letters. For 1250 always the fixed list of the letter test.
QString LiteryStronyKodowej(int strona, bool wszystkie = false);

// Lines joined, each ended by CR LF; unless zwykly, through the ANSI page.
QString ListaNaTekst(const QStringList& lista, bool zwykly);
void TekstNaListe(const QString& tekst, QStringList& lista, bool zwykly);

// Text-file contents, with no file (the files themselves: PlikiTekstowe.h).
// The bytes of a page without best fit: a character the page lacks becomes
// "?", counted in zastapione.
QByteArray KodujBezZamiennikow(const QString& tekst, int strona, int& zastapione);
// The text of a file's bytes. kot_AUTO: the byte-order mark decides, else
// ANSI; a named encoding drops only its own mark.
QString TekstZBajtowPliku(const QByteArray& bajty, TKodTekstu kod);
// The bytes as valid UTF-8 (no mark expected); false, tekst untouched, when
// any sequence is not UTF-8.
bool TekstZUtf8Scisle(const QByteArray& bajty, QString& tekst);

// The page of a Polish text's bytes that are not UTF-8 (no byte-order mark),
// ISO 8859-2 or Windows-1250, told apart by the bytes where the two differ:
// ą ś ź Ą Ś Ź are 0xB1 0xB6 0xBC 0xA1 0xA6 0xAC in the one and 0xB9 0x9C 0x9F
// 0xA5 0x8C 0x8F in the other, and bytes 0x80..0x9F are controls in ISO
// 8859-2. Windows-1250 (the ANSI page) when nothing tells them apart.
int StronaPolskaLatin2(const QByteArray& bajty);

// How the text of a file from outside the program, whose encoding nobody
// names, was told apart.
struct TrozpoznanieTekstu {
    bool ok = false;
    int strona = 0;          // the page read (when ok)
    int linia = 0;           // when refused: the line (from 1) of the first doubtful byte
    bool jak852 = false;     // when refused: the text reads as DOS Latin-2 (852)
    bool utf8 = false;       // when refused: UTF-8 letters beside a byte UTF-8 does not allow
    int kolumna = 0;         // when utf8: the column (from 1, in characters) of that byte
};
// A byte-order mark decides; without one bytes that are valid UTF-8 read as
// UTF-8; a text holding UTF-8 letters and a byte UTF-8 does not allow is
// refused, naming the line and column of that byte (read as any single-byte
// page its letters would change); else it reads as Windows-1250 when every byte is a character of that page
// (no control other than tab and line ends) and the Polish letters are not
// better read as DOS Latin-2 (852). Anything else is refused: tekst is then
// empty and the result names the line. bajty is emptied as it is read, so a
// large file is not held twice.
TrozpoznanieTekstu TekstZBajtowObcych(QByteArray&& bajty, QString& tekst);

// Lines ended by CR LF; kot_AUTO is ANSI; the mark (when zBOM) only for
// UTF-8/16. Characters the encoding lacks (ANSI, ASCII) become "?", counted.
QByteArray BajtyPlikuTekstowego(const QString& tekst, TKodTekstu kod, bool zBOM, int& zastapione);
