#pragma once
// The scrambled form in which rights texts are stored: the text's ANSI bytes
// with a check appended, combined with a running key byte, the key in front,
// every byte written as a pair of letters. Not a cipher: it keeps the texts
// from being read or edited by eye, and a damaged text is recognised.
#include <QByteArray>
#include <QString>
#include <cstdint>

// The scrambled text (a new key from the clock at every call).
QString KodujTekst(const QString& tekst);
// The plain text, or the empty text both for a damaged or edited text and for
// a stored empty one: it cannot tell the two apart. Rights readers use
// DekodTekstSprawdzony, so that damage is seen and grants nothing.
QString DekodTekst(const QString& zakodowany);
// The plain text, telling a damaged or edited text (false, the text empty)
// from a stored empty one (true, empty).
bool DekodTekstSprawdzony(const QString& zakodowany, QString& tekst);

// The letter text: the key's pair, then one pair per combined byte. A negative
// key takes the low byte of the time of day in milliseconds.
QByteArray KodujBajty(const QByteArray& bajty, int klucz = -1);
// The plain bytes and the key; a single letter left at the end is completed
// with the first letter of the alphabet. No check is made at this level.
QByteArray DekodBajty(const QByteArray& litery, int& klucz);
// Each byte XOR a running key that advances by a fixed step; undoes itself.
QByteArray XorBajty(const QByteArray& bajty, int klucz);
QByteArray BajtNaLitery(uint8_t bajt);
// The byte of the first pair, which is cut off; an unknown letter reads as 0.
int WytnijBajtLiter(QByteArray& litery);
