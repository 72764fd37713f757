/*
 * Stores text in a scrambled letter form and reads it back. KodujTekst appends a two-byte CRC of
 * the key and the text's ANSI bytes, then KodujBajty XORs everything with a running key and spells
 * the key byte and each result byte as two letters. DekodTekstSprawdzony checks the letters,
 * reverses the steps with DekodBajty, and accepts the text only if the recomputed check matches.
 */
#include "framework/core/KodekUprawnien.h"

#include "framework/core/StronyKodowe.h"

#include <QTime>

namespace {

// 16 letters and the divisor 16: a byte is its high and low half.
constexpr char Alfabet[] = "KDRZMWPTBLHFSNGC";
constexpr int Dzielnik = 16;
// The key grows by this step after each byte and wraps at 256, so key 200 is followed by 21, then
// by 98.
constexpr int KrokKlucza = 77;
// With the key pair, a valid text has at least 2 * (1 + 2) = 6 letters.
constexpr int DlugoscKontroli = 2;

int IndeksLitery(char c)
{
    for (int i = 0; i < Dzielnik; ++i)
        if (Alfabet[i] == c)
            return i;
    return -1;
}

// CRC-16 of the key and the plain bytes, two bytes high first.
QByteArray Kontrola(uint8_t klucz, const QByteArray& bajty)
{
    QByteArray dane;
    dane.reserve(bajty.size() + 1);
    dane.append(static_cast<char>(klucz));
    dane.append(bajty);
    // Qt's CRC-16 covers the key byte as well as the text, so the same text under another key gets
    // a different check.
    const quint16 crc = qChecksum(QByteArrayView(dane));
    QByteArray k;
    k.append(static_cast<char>(crc >> 8));
    k.append(static_cast<char>(crc & 0xFF));
    return k;
}

} // namespace

QByteArray XorBajty(const QByteArray& bajty, int klucz)
{
    QByteArray w = bajty;
    // Only the key's low byte counts. Applying the function twice with the same key restores the
    // input, which DekodBajty relies on.
    uint8_t k = static_cast<uint8_t>(klucz & 0xFF);
    for (char& b : w) {
        b = static_cast<char>(static_cast<uint8_t>(b) ^ k);
        k = static_cast<uint8_t>(k + KrokKlucza);
    }
    return w;
}

QByteArray BajtNaLitery(uint8_t bajt)
{
    QByteArray p;
    // High half first: byte 0x2A becomes the letters at index 2 and index 10.
    p.append(Alfabet[bajt / Dzielnik]);
    p.append(Alfabet[bajt % Dzielnik]);
    return p;
}

int WytnijBajtLiter(QByteArray& litery)
{
    if (litery.isEmpty())
        return 0;
    // The lone letter becomes the low half of the byte, and the high half is 0.
    if (litery.size() == 1)
        litery.prepend(Alfabet[0]);
    const int g = qMax(IndeksLitery(litery.at(0)), 0);
    const int d = qMax(IndeksLitery(litery.at(1)), 0);
    litery.remove(0, 2);
    return g * Dzielnik + d;
}

QByteArray KodujBajty(const QByteArray& bajty, int klucz)
{
    if (klucz < 0)
        klucz = QTime::currentTime().msecsSinceStartOfDay() & 0xFF;
    const uint8_t k = static_cast<uint8_t>(klucz & 0xFF);
    QByteArray w = BajtNaLitery(k);
    for (const char b : XorBajty(bajty, k))
        w += BajtNaLitery(static_cast<uint8_t>(b));
    return w;
}

QByteArray DekodBajty(const QByteArray& litery, int& klucz)
{
    QByteArray reszta = litery;
    klucz = WytnijBajtLiter(reszta);
    QByteArray bajty;
    while (!reszta.isEmpty())
        bajty.append(static_cast<char>(WytnijBajtLiter(reszta)));
    return XorBajty(bajty, klucz);
}

QString KodujTekst(const QString& tekst)
{
    const int klucz = QTime::currentTime().msecsSinceStartOfDay() & 0xFF;
    const QByteArray ansi = StrNaAnsi(tekst);
    // The check is appended before scrambling, so it is scrambled too. The output holds only
    // alphabet letters, so Latin-1 keeps it intact.
    return QString::fromLatin1(KodujBajty(ansi + Kontrola(static_cast<uint8_t>(klucz), ansi), klucz));
}

bool DekodTekstSprawdzony(const QString& zakodowany, QString& tekst)
{
    tekst.clear();
    // An empty stored text is accepted as the empty text.
    if (zakodowany.isEmpty())
        return true;
    // Letters of the alphabet in whole pairs: the key, the text, the check.
    if (zakodowany.size() % 2 != 0 || zakodowany.size() < 2 * (1 + DlugoscKontroli))
        return false;
    for (const QChar c : zakodowany)
        if (c.unicode() > 127 || IndeksLitery(static_cast<char>(c.unicode())) < 0)
            return false;
    int klucz = 0;
    const QByteArray bajty = DekodBajty(zakodowany.toLatin1(), klucz);
    // The last two bytes are the check, and everything before them is the text.
    const QByteArray ansi = bajty.left(bajty.size() - DlugoscKontroli);
    if (bajty.right(DlugoscKontroli) != Kontrola(static_cast<uint8_t>(klucz), ansi))
        return false;
    tekst = DekodujZeStrony(ansi, KodStrony_1250);
    return true;
}

QString DekodTekst(const QString& zakodowany)
{
    QString tekst;
    // The result flag is dropped, so a damaged text and a stored empty text both come back empty.
    DekodTekstSprawdzony(zakodowany, tekst);
    return tekst;
}
