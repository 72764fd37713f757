#include "framework/core/StronyKodowe.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <memory>

namespace {

// Upper halves (bytes 0x80..0xFF) of the two 8-bit pages; the lower halves are
// ASCII. The five bytes 1250 leaves undefined map to the C1 controls of the
// same value, so that any byte survives a round trip.
const char16_t kGora1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

const char16_t kGora852[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, // 80
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106, // 88
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A, // 90
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E, // A0
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, // B0
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // C8
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE, // D0
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580, // D8
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, // E0
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4, // E8
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8, // F0
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0, // F8
};

// ISO 8859-2: bytes 0x80..0x9F are the C1 controls of the same value.
const char16_t kGora88592[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, // 80
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F, // 88
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097, // 90
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, // 98
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, // A0
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, // A8
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, // B0
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

const char16_t* GornaPolowa(int strona)
{
    switch (strona) {
    case KodStrony_ANSI:
    case KodStrony_1250:
        return kGora1250;
    case KodStrony_852:
        return kGora852;
    case KodStrony_ISO88592:
        return kGora88592;
    default:
        return nullptr;
    }
}

// Unicode (BMP) -> byte of an 8-bit page, 0 where the page lacks the character.
using TodwrotnaTablica = std::array<unsigned char, 65536>;

std::unique_ptr<TodwrotnaTablica> Odwroc(const char16_t* gora)
{
    auto t = std::make_unique<TodwrotnaTablica>();
    t->fill(0);
    for (int i = 0; i < 128; ++i)
        (*t)[gora[i]] = static_cast<unsigned char>(0x80 + i);
    return t;
}

const TodwrotnaTablica* OdwrotnaTablica(int strona)
{
    static const std::unique_ptr<TodwrotnaTablica> t1250 = Odwroc(kGora1250);
    static const std::unique_ptr<TodwrotnaTablica> t852 = Odwroc(kGora852);
    static const std::unique_ptr<TodwrotnaTablica> t88592 = Odwroc(kGora88592);
    switch (strona) {
    case KodStrony_ANSI:
    case KodStrony_1250:
        return t1250.get();
    case KodStrony_852:
        return t852.get();
    case KodStrony_ISO88592:
        return t88592.get();
    default:
        return nullptr;
    }
}

bool Strona8Bit(int strona)
{
    return strona == KodStrony_ANSI || strona == KodStrony_1250 || strona == KodStrony_852 ||
           strona == KodStrony_ISO88592 || strona == KodStrony_ASCII;
}

// The byte of a character in an 8-bit page, or -1.
int BajtZnaku(char32_t z, int strona)
{
    if (z < 0x80)
        return static_cast<int>(z);
    if (z > 0xFFFF)
        return -1;
    const TodwrotnaTablica* t = OdwrotnaTablica(strona);
    if (!t)
        return -1;
    const unsigned char b = (*t)[z];
    return b ? b : -1;
}

// Stand-ins for characters a page lacks: letters without their marks, plain
// quotes, dashes and blanks.
char32_t ZnakPodobny(char32_t z)
{
    switch (z) {
    case 0x0141: return U'L';
    case 0x0142: return U'l';
    case 0x0110: return U'D';
    case 0x0111: return U'd';
    case 0x00D8: return U'O';
    case 0x00F8: return U'o';
    case 0x0131: return U'i';
    case 0x0126: return U'H';
    case 0x0127: return U'h';
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032:
        return U'\'';
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x00AB: case 0x00BB:
        return U'"';
    case 0x00AD: case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
        return U'-';
    case 0x00A0: case 0x2007: case 0x2009: case 0x200A: case 0x202F:
        return U' ';
    default:
        break;
    }
    if (z >= 0x00C0 && z <= 0xFFFF) {
        const char16_t znak16 = static_cast<char16_t>(z);
        const QString rozklad = QString(QChar(znak16)).normalized(QString::NormalizationForm_D);
        if (!rozklad.isEmpty() && rozklad.at(0).unicode() != znak16)
            return rozklad.at(0).unicode();
    }
    return 0;
}

// Unicode -> bytes of a page. Characters the page lacks get a stand-in (when
// podobne) or "?", and are counted in niedokladne.
QByteArray Koduj(const QString& tekst, int strona, bool podobne, int* niedokladne)
{
    int ile = 0;
    QByteArray wynik;
    if (strona == KodStrony_UTF8) {
        wynik = tekst.toUtf8();
    } else if (strona == KodStrony_UTF16) {
        // Code units as they stand, lone surrogates included; no mark.
        QStringEncoder koder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        wynik = koder.encode(tekst);
    } else if (Strona8Bit(strona)) {
        wynik.reserve(tekst.size());
        const int n = static_cast<int>(tekst.size());
        for (int i = 0; i < n; ++i) {
            char32_t z = tekst[i].unicode();
            if (QChar::isHighSurrogate(z) && i + 1 < n && tekst[i + 1].isLowSurrogate()) {
                z = QChar::surrogateToUcs4(tekst[i].unicode(), tekst[i + 1].unicode());
                ++i;
            }
            int b = strona == KodStrony_ASCII ? (z < 0x80 ? static_cast<int>(z) : -1) : BajtZnaku(z, strona);
            if (b < 0) {
                ++ile;
                if (podobne) {
                    const char32_t p = ZnakPodobny(z);
                    if (p)
                        b = strona == KodStrony_ASCII ? (p < 0x80 ? static_cast<int>(p) : -1) : BajtZnaku(p, strona);
                }
                if (b < 0)
                    b = '?';
            }
            wynik.append(static_cast<char>(b));
        }
    } else {
        // A page we cannot write: every character is lost, and a caller that
        // counts must hear of it.
        ile = static_cast<int>(tekst.size());
    }
    if (niedokladne)
        *niedokladne = ile;
    return wynik;
}

// Code units as they stand (a mark inside the text is kept: the caller has
// skipped the leading one); a last odd byte reads as the replacement character.
QString Utf16(const QByteArray& b, int od, bool bigEndian)
{
    QStringDecoder dekoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const qsizetype bajtow = b.size() - od;
    QString s = dekoder.decode(QByteArrayView(b.constData() + od, bajtow - bajtow % 2));
    if (bajtow % 2)
        s.append(QChar(QChar::ReplacementCharacter));
    return s;
}

QString Dekoduj(const QByteArray& bajty, int strona, int od = 0)
{
    if (strona == KodStrony_UTF8)
        return QString::fromUtf8(bajty.constData() + od, bajty.size() - od);
    if (strona == KodStrony_UTF16)
        return Utf16(bajty, od, false);
    if (!Strona8Bit(strona))
        return QString();
    const char16_t* gora = GornaPolowa(strona);
    QString s;
    s.reserve(bajty.size() - od);
    for (qsizetype i = od; i < bajty.size(); ++i) {
        const auto b = static_cast<unsigned char>(bajty[i]);
        if (b < 0x80)
            s.append(QChar(b));
        else
            s.append(gora ? QChar(gora[b - 0x80]) : QChar(u'?'));
    }
    return s;
}

int StronaKodu(TKodTekstu kod)
{
    switch (kod) {
    case Kot_UTF8: return KodStrony_UTF8;
    case kot_UNICODE: return KodStrony_UTF16;
    case kot_ASCII: return KodStrony_ASCII;
    case kot_AUTO:
    case kot_ANSI:
    default: return KodStrony_1250;
    }
}

// Splits at CR LF, LF or CR; a final line break adds no empty line.
QStringList NaLinie(const QString& tekst)
{
    QStringList linie;
    const qsizetype n = tekst.size();
    qsizetype poczatek = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = tekst[i];
        if (c == u'\r' || c == u'\n') {
            linie.append(tekst.mid(poczatek, i - poczatek));
            if (c == u'\r' && i + 1 < n && tekst[i + 1] == u'\n')
                ++i;
            poczatek = ++i;
        } else {
            ++i;
        }
    }
    if (poczatek < n)
        linie.append(tekst.mid(poczatek));
    return linie;
}

QString ZLiniami(const QStringList& linie)
{
    QString s;
    for (const QString& l : linie)
        s += l + QStringLiteral("\r\n");
    return s;
}

QString PrzezAnsi(const QString& tekst) { return Dekoduj(Koduj(tekst, KodStrony_1250, true, nullptr), KodStrony_1250); }

// Text of file bytes by their byte-order mark, ANSI without one.
QString TekstWedlugBOM(const QByteArray& b)
{
    int dl = 0;
    switch (WykryjBOM(b, &dl)) {
    case TznacznikBOM::utf8: return Dekoduj(b, KodStrony_UTF8, dl);
    case TznacznikBOM::utf16LE: return Utf16(b, dl, false);
    case TznacznikBOM::utf16BE: return Utf16(b, dl, true);
    case TznacznikBOM::brak: break;
    }
    return Dekoduj(b, KodStrony_1250);
}

bool JestZnakiemPolskim(QChar c)
{
    static const QString polskie = QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");
    return polskie.contains(c);
}

// The length of the well-formed UTF-8 sequence at p (n bytes left), or 0
// (overlong forms, surrogates and values past U+10FFFF included).
int DlugoscZnakuUtf8(const unsigned char* p, qsizetype n)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    int dalszych = 0;
    unsigned char od = 0x80, doB = 0xBF; // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        dalszych = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        dalszych = 2;
        if (c == 0xE0)
            od = 0xA0;
        else if (c == 0xED)
            doB = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        dalszych = 3;
        if (c == 0xF0)
            od = 0x90;
        else if (c == 0xF4)
            doB = 0x8F;
    } else {
        return 0;
    }
    if (dalszych >= n)
        return 0;
    if (p[1] < od || p[1] > doB)
        return 0;
    for (int k = 2; k <= dalszych; ++k)
        if (p[k] < 0x80 || p[k] > 0xBF)
            return 0;
    return dalszych + 1;
}

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence, or -1.
qsizetype BlednyBajtUtf8(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const int d = DlugoscZnakuUtf8(p + i, n - i);
        if (d == 0)
            return i;
        i += d;
    }
    return -1;
}

// The line (from 1) holding the byte at offset: CR LF, LF and a lone CR end a line.
int LiniaBajtu(const QByteArray& b, qsizetype offset)
{
    int linia = 1;
    for (qsizetype i = 0; i < offset && i < b.size(); ++i) {
        if (b[i] == '\n')
            ++linia;
        else if (b[i] == '\r' && !(i + 1 < b.size() && b[i + 1] == '\n'))
            ++linia;
    }
    return linia;
}

// The column (from 1, in characters) of the byte at offset within its line;
// what precedes it on the line is read as UTF-8.
int KolumnaBajtu(const QByteArray& b, qsizetype offset)
{
    int kolumna = 1;
    for (qsizetype i = offset - 1; i >= 0 && b[i] != '\n' && b[i] != '\r'; --i)
        if ((static_cast<unsigned char>(b[i]) & 0xC0) != 0x80)
            ++kolumna;
    return kolumna;
}

// Whether b holds a well-formed multi-byte UTF-8 sequence that a text of data
// plausibly holds: one of three or four bytes, or of two that reads as a
// Latin letter or sign (U+00A0..U+017F: the Polish letters among them) or a
// Cyrillic one. Other pairs are common in Windows-1250 text itself ("ÓŁ" is
// the bytes of U+04E3), so they prove nothing.
bool MaZnakiUtf8(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < 0xC2)
            continue;
        const int d = DlugoscZnakuUtf8(p + i, n - i);
        if (d > 2)
            return true;
        if (d != 2)
            continue;
        const unsigned kod = ((p[i] & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
        if ((kod >= 0xA0 && kod <= 0x17F) || (kod >= 0x400 && kod <= 0x45F) || kod == 0x490 || kod == 0x491)
            return true;
    }
    return false;
}

// A control byte no text file of data holds (tab and line ends are text).
bool BajtSterujacy(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

} // namespace

bool TekstZUtf8Scisle(const QByteArray& bajty, QString& tekst)
{
    if (BlednyBajtUtf8(bajty) >= 0)
        return false;
    tekst = QString::fromUtf8(bajty);
    return true;
}

int StronaPolskaLatin2(const QByteArray& bajty)
{
    // The letters both pages hold at one byte count alike: only the bytes
    // where the pages differ move the balance.
    qsizetype iso = 0, ansi = 0;
    for (const char c : bajty) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            continue;
        if (b < 0xA0)
            return KodStrony_1250; // a control in ISO 8859-2: no text of it holds one
        iso += JestZnakiemPolskim(QChar(kGora88592[b - 0x80]));
        ansi += JestZnakiemPolskim(QChar(kGora1250[b - 0x80]));
    }
    return iso > ansi ? KodStrony_ISO88592 : KodStrony_1250;
}

TrozpoznanieTekstu TekstZBajtowObcych(QByteArray&& bajty, QString& tekst)
{
    TrozpoznanieTekstu r;
    tekst.clear();
    const TznacznikBOM bom = WykryjBOM(bajty);
    if (bom != TznacznikBOM::brak) {
        tekst = TekstWedlugBOM(bajty);
        bajty = QByteArray();
        r.ok = true;
        r.strona = bom == TznacznikBOM::utf8 ? KodStrony_UTF8 : KodStrony_UTF16;
        return r;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bajty.constData());
    const qsizetype n = bajty.size();
    for (qsizetype i = 0; i < n; ++i)
        if (BajtSterujacy(p[i])) {
            r.linia = LiniaBajtu(bajty, i);
            return r;
        }
    const qsizetype zlyUtf8 = BlednyBajtUtf8(bajty);
    if (zlyUtf8 < 0) {
        tekst = QString::fromUtf8(bajty);
        bajty = QByteArray();
        r.ok = true;
        r.strona = KodStrony_UTF8;
        return r;
    }
    // UTF-8 letters and a stray byte (a line pasted from another file): read
    // as any single-byte page, every letter of the UTF-8 would turn into two
    // others without a word.
    if (MaZnakiUtf8(bajty)) {
        r.linia = LiniaBajtu(bajty, zlyUtf8);
        r.kolumna = KolumnaBajtu(bajty, zlyUtf8);
        r.utf8 = true;
        return r;
    }
    // Windows-1250: every byte defined, and the Polish letters read better
    // in it than in 852 (where a 1250 file's letters are mostly frames and
    // accents, and an 852 file's letters are mostly signs in 1250).
    qsizetype polskie1250 = 0, polskie852 = 0, pierwszy852 = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < 0x80)
            continue;
        const QChar z1250(kGora1250[p[i] - 0x80]);
        if (z1250.unicode() >= 0x80 && z1250.unicode() < 0xA0) {
            // one of the five bytes the page leaves undefined
            r.linia = LiniaBajtu(bajty, i);
            r.jak852 = JestZnakiemPolskim(QChar(kGora852[p[i] - 0x80]));
            return r;
        }
        const bool pl1250 = JestZnakiemPolskim(z1250);
        const bool pl852 = JestZnakiemPolskim(QChar(kGora852[p[i] - 0x80]));
        polskie1250 += pl1250;
        polskie852 += pl852;
        if (pl852 && !pl1250 && pierwszy852 < 0)
            pierwszy852 = i;
    }
    if (polskie852 > polskie1250) {
        r.linia = LiniaBajtu(bajty, pierwszy852);
        r.jak852 = true;
        return r;
    }
    tekst = Dekoduj(bajty, KodStrony_1250);
    bajty = QByteArray();
    r.ok = true;
    r.strona = KodStrony_1250;
    return r;
}

TznacznikBOM WykryjBOM(const QByteArray& b, int* dlugosc)
{
    TznacznikBOM wynik = TznacznikBOM::brak;
    int dl = 0;
    if (b.startsWith("\xEF\xBB\xBF")) {
        wynik = TznacznikBOM::utf8;
        dl = 3;
    } else if (b.startsWith("\xFF\xFE")) {
        wynik = TznacznikBOM::utf16LE;
        dl = 2;
    } else if (b.startsWith("\xFE\xFF")) {
        wynik = TznacznikBOM::utf16BE;
        dl = 2;
    }
    if (dlugosc)
        *dlugosc = dl;
    return wynik;
}

QByteArray ZnacznikBOM(TKodTekstu kod)
{
    if (kod == Kot_UTF8)
        return QByteArray("\xEF\xBB\xBF", 3);
    if (kod == kot_UNICODE)
        return QByteArray("\xFF\xFE", 2);
    return QByteArray();
}

QByteArray StrNaAnsi(const QString& tekst) { return Koduj(tekst, KodStrony_1250, true, nullptr); }

QByteArray TekstNaBajtyStrony(const QString& tekst, int strona) { return Koduj(tekst, strona, true, nullptr); }

QByteArray TekstNaBajtyStrony(const QString& tekst, int strona, int& niedokladne)
{
    return Koduj(tekst, strona, true, &niedokladne);
}

QByteArray PrzekodujStrone(const QString& tekst, int stronaA, int stronaB)
{
    if (tekst.isEmpty())
        return QByteArray();
    return Koduj(Dekoduj(Koduj(tekst, stronaA, true, nullptr), stronaA), stronaB, true, nullptr);
}

QString TekstNaASCII(const QString& tekst, int strona)
{
    QString s = tekst;
    s.replace(QChar(u'ß'), QChar(u'B'));
    return QString::fromLatin1(PrzekodujStrone(s, strona, KodStrony_ASCII));
}

QByteArray TekstNa852(const QString& tekst) { return PrzekodujStrone(tekst, KodStrony_1250, KodStrony_852); }

int StronaKodowaNazwy(const QByteArray& nazwa)
{
    QByteArray n = nazwa.trimmed().toUpper();
    n.replace('-', QByteArray()).replace('_', QByteArray());
    if (n == "UTF8")
        return KodStrony_UTF8;
    if (n == "ISO88592" || n == "LATIN2")
        return KodStrony_ISO88592;
    if (n == "CP1250" || n == "WINDOWS1250")
        return KodStrony_1250;
    if (n == "CP852" || n == "IBM852")
        return KodStrony_852;
    if (n == "ASCII" || n == "USASCII")
        return KodStrony_ASCII;
    return -1;
}

QByteArray KodujNaStrone(const QString& tekst, int strona) { return Koduj(tekst, strona, true, nullptr); }

QString DekodujZeStrony(const QByteArray& bajty, int strona) { return Dekoduj(bajty, strona); }

QString LiteryStronyKodowej(int strona, bool wszystkie)
{
    if (strona == KodStrony_ANSI || strona == KodStrony_1250)
        return QStringLiteral("ŠŤŽšťžˇŞşĽľŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢßŕáâăäĺçčéëěíîďđňôőöřůúűüýţ");
    const char16_t* gora = GornaPolowa(strona);
    if (!gora)
        return QString();
    static const QString pominiete = QStringLiteral("ª°µº");
    QString s;
    for (int b = 129; b <= 255; ++b) {
        const QChar c(gora[b - 0x80]);
        if (!c.isLetter() || pominiete.contains(c) || s.contains(c))
            continue;
        if (!wszystkie && (JestZnakiemPolskim(c) || c.unicode() < 0x80))
            continue;
        s.append(c);
    }
    return s;
}

QString ListaNaTekst(const QStringList& lista, bool zwykly)
{
    const QString s = ZLiniami(lista);
    return zwykly ? s : PrzezAnsi(s);
}

void TekstNaListe(const QString& tekst, QStringList& lista, bool zwykly)
{
    lista = NaLinie(zwykly ? tekst : PrzezAnsi(tekst));
}

QByteArray KodujBezZamiennikow(const QString& tekst, int strona, int& zastapione)
{
    return Koduj(tekst, strona, false, &zastapione);
}

QString TekstZBajtowPliku(const QByteArray& b, TKodTekstu kod)
{
    if (kod == kot_AUTO)
        return TekstWedlugBOM(b);
    // A mark that matches the named encoding is not part of the text.
    int dl = 0;
    const TznacznikBOM bom = WykryjBOM(b, &dl);
    const bool pasuje = (kod == Kot_UTF8 && bom == TznacznikBOM::utf8) ||
                        (kod == kot_UNICODE && bom == TznacznikBOM::utf16LE);
    return Dekoduj(b, StronaKodu(kod), pasuje ? dl : 0);
}

QByteArray BajtyPlikuTekstowego(const QString& tekst, TKodTekstu kod, bool zBOM, int& zastapione)
{
    QByteArray b = zBOM ? ZnacznikBOM(kod) : QByteArray();
    b += Koduj(ZLiniami(NaLinie(tekst)), StronaKodu(kod), false, &zastapione);
    return b;
}
