/*
 * Checks conversion between QString and the bytes of the Windows-1250, 852, ISO 8859-2, US-ASCII,
 * UTF-8 and UTF-16LE pages. It also checks the fallbacks that swap a missing letter for a near
 * ASCII one or "?" and count the swaps, the detection of byte-order marks, and the file readers
 * and writers built on all of these. The file tests write into a QTemporaryDir and check both the
 * bytes on disk and the messages collected in Skrypt().bledy, so the number of messages at each
 * step is part of what is tested. The foreign-file tests pass TekstZBajtowObcych bytes of unknown
 * encoding and check which page it picks or, when it refuses, the line, column and 852 hint it
 * reports.
 */
#include "PlikTestowy.h"

#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/StronyKodowe.h"

#include "ZestawTestowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The bound every reader is given here: 1048576 bytes, which the messages show as "najwyżej 1 MB".
constexpr qint64 MB1 = qint64(1) * 1024 * 1024;
// The description each reader puts into its messages; the limit tests search for it in the message
// text.
const QString Opis = QStringLiteral("plik testu");


// Eighteen letters, capitals first and then small letters in the same order; the byte tables below
// follow this order.
const QString kPolskie = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");

// Values above 127 are cast to char, keeping the bit pattern, so each int becomes exactly that
// byte.
QByteArray BajtyStronyKodowe(std::initializer_list<int> b)
{
    QByteArray w;
    for (int x : b)
        w.append(static_cast<char>(x));
    return w;
}

// Each byte from 0 to 255 once, in order, for the round-trip checks.
QByteArray Wszystkie256()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(static_cast<char>(i));
    return b;
}

} // namespace

TEST(StronyKodowe, PolskieLiteryWKazdejStronie)
{
    // Published tables of both pages, letter by letter in the order of kPolskie.
    const QByteArray w1250 = BajtyStronyKodowe({0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF,
                                    0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF});
    const QByteArray w852 = BajtyStronyKodowe({0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD,
                                   0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE});
    EXPECT_EQ(KodujNaStrone(kPolskie, KodStrony_1250), w1250);
    // KodStrony_ANSI produces the same bytes as 1250, and so does StrNaAnsi.
    EXPECT_EQ(KodujNaStrone(kPolskie, KodStrony_ANSI), w1250);
    EXPECT_EQ(StrNaAnsi(kPolskie), w1250);
    EXPECT_EQ(KodujNaStrone(kPolskie, KodStrony_852), w852);
    EXPECT_EQ(TekstNa852(kPolskie), w852);
    // ISO 8859-2, the Polish spelling dictionary's.
    const QByteArray w88592 = BajtyStronyKodowe({0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF,
                                     0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF});
    EXPECT_EQ(KodujNaStrone(kPolskie, KodStrony_ISO88592), w88592);
    // Starts at -1 so the check below proves the count was written.
    int zastapione = -1;
    EXPECT_EQ(KodujBezZamiennikow(QStringLiteral("Żółć€"), KodStrony_ISO88592, zastapione),
              BajtyStronyKodowe({0xAF, 0xF3, 0xB3, 0xE6, '?'}));
    EXPECT_EQ(zastapione, 1) << "the euro sign is no letter of the page";
    // Every page that holds all eighteen letters must give them back unchanged after encoding and
    // decoding.
    for (int strona : {KodStrony_1250, KodStrony_852, KodStrony_ISO88592, KodStrony_UTF8, KodStrony_UTF16})
        EXPECT_EQ(DekodujZeStrony(KodujNaStrone(kPolskie, strona), strona), kPolskie) << strona;
    EXPECT_EQ(KodujNaStrone(QStringLiteral("Łą"), KodStrony_UTF16), BajtyStronyKodowe({0x41, 0x01, 0x05, 0x01}));
    // UTF-16LE keeps code units as they stand: a pair beyond the basic plane,
    // a lone surrogate and a mark inside the text; a last odd byte reads as
    // the replacement character.
    struct Utf16 {
        QString tekst;
        QByteArray bajty;
    };
    // An empty text gives empty bytes, and empty bytes give an empty text.
    const Utf16 utf16[] = {
        {QString(), QByteArray()},
        {QStringLiteral("A😀"), BajtyStronyKodowe({0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE})},
        {QString(QChar(0xDC00)) + QChar(u'x'), BajtyStronyKodowe({0x00, 0xDC, 0x78, 0x00})},
        {QString(QChar(0xFEFF)) + QChar(u'y'), BajtyStronyKodowe({0xFF, 0xFE, 0x79, 0x00})},
    };
    for (const Utf16& u : utf16) {
        EXPECT_EQ(KodujNaStrone(u.tekst, KodStrony_UTF16), u.bajty);
        EXPECT_EQ(DekodujZeStrony(u.bajty, KodStrony_UTF16), u.tekst);
    }
    EXPECT_EQ(DekodujZeStrony(BajtyStronyKodowe({0x41, 0x00, 0x42}), KodStrony_UTF16), QStringLiteral("A\uFFFD"));
    // US-ASCII has none of them: the letters lose their marks.
    EXPECT_EQ(KodujNaStrone(kPolskie, KodStrony_ASCII), QByteArray("ACELNOSZZacelnoszz"));

    // Every byte of the 8-bit pages survives decoding and encoding again.
    for (int strona : {KodStrony_1250, KodStrony_852, KodStrony_ISO88592}) {
        // Decoding must give one character per byte (256 in all), and encoding must restore the
        // bytes exactly. So even bytes a page leaves undefined map to some character and back.
        const QString t = DekodujZeStrony(Wszystkie256(), strona);
        EXPECT_EQ(t.size(), 256);
        EXPECT_EQ(KodujNaStrone(t, strona), Wszystkie256()) << strona;
    }
    EXPECT_EQ(DekodujZeStrony(BajtyStronyKodowe({0x80, 0x84, 0x93}), KodStrony_1250), QStringLiteral("€„“"));
    // In US-ASCII, a byte above 127 decodes as "?".
    EXPECT_EQ(DekodujZeStrony(BajtyStronyKodowe({0x41, 0xE9}), KodStrony_ASCII), QStringLiteral("A?"));
}

// Letter case, surrounding spaces and the dash are ignored in names. Names of pages not supported
// here, and the empty name, give -1.
TEST(StronyKodowe, StronaZNazwyKodowania)
{
    const std::pair<const char*, int> nazwy[] = {
        {"UTF-8", KodStrony_UTF8},           {"utf8", KodStrony_UTF8},          {"ISO8859-2", KodStrony_ISO88592},
        {"ISO-8859-2", KodStrony_ISO88592},  {" iso8859-2 ", KodStrony_ISO88592}, {"CP1250", KodStrony_1250},
        {"windows-1250", KodStrony_1250},    {"CP852", KodStrony_852},          {"ISO8859-1", -1},
        {"KOI8-R", -1},                      {"", -1},
    };
    for (const auto& [nazwa, strona] : nazwy)
        EXPECT_EQ(StronaKodowaNazwy(QByteArray(nazwa)), strona) << nazwa;
}

TEST(StronyKodowe, BrakujaceZnakiINajblizszeZastepstwa)
{
    // TekstNaASCII drops diacritics, writes ß as "B", and turns typographic quotes and dashes into
    // ASCII ones.
    EXPECT_EQ(TekstNaASCII(QStringLiteral("Zażółć gęślą jaźń"), KodStrony_1250), QStringLiteral("Zazolc gesla jazn"));
    EXPECT_EQ(TekstNaASCII(QStringLiteral("Straße"), KodStrony_1250), QStringLiteral("StraBe"));
    EXPECT_EQ(TekstNaASCII(QStringLiteral("„Firma” – Kraków"), KodStrony_1250),
              QStringLiteral("\"Firma\" - Krakow"));
    // Through 1250 first: "ñ" is not there and becomes "n"; 852 has no "€".
    EXPECT_EQ(PrzekodujStrone(QStringLiteral("ŁÓDŹ ñ €"), KodStrony_1250, KodStrony_852),
              BajtyStronyKodowe({0x9D, 0xE0, 0x44, 0x8D, 0x20, 0x6E, 0x20, 0x3F}));
    // With ASCII as the first page, the letters lose their marks before reaching 852, so only
    // plain "Lodz" is written.
    EXPECT_EQ(PrzekodujStrone(QStringLiteral("Łódź"), KodStrony_ASCII, KodStrony_852), QByteArray("Lodz"));
    // An empty text gives empty bytes for any pair of pages.
    EXPECT_EQ(PrzekodujStrone(QString(), KodStrony_1250, KodStrony_852), QByteArray());
    EXPECT_EQ(StrNaAnsi(QStringLiteral("zł €")), BajtyStronyKodowe({0x7A, 0xB3, 0x20, 0x80}));

    int niedokladne = -1;
    // Three characters are inexact: ñ becomes "n", while 日 and the emoji each become one "?". The
    // emoji is two UTF-16 units, but it yields one "?" and counts once, so the count is 3.
    const QByteArray b = TekstNaBajtyStrony(QStringLiteral("Łódź ñ 日😀"), KodStrony_1250, niedokladne);
    EXPECT_EQ(b, BajtyStronyKodowe({0xA3, 0xF3, 0x64, 0x9F, 0x20, 0x6E, 0x20, 0x3F, 0x3F}));
    EXPECT_EQ(niedokladne, 3);
    // Page 437 cannot be written, so the result is empty.
    EXPECT_EQ(TekstNaBajtyStrony(QStringLiteral("abc"), 437), QByteArray());
    // A page we cannot write loses the whole text: the count says so.
    EXPECT_EQ(TekstNaBajtyStrony(QStringLiteral("abc"), 437, niedokladne), QByteArray());
    // The count equals the length of "abc", since every character was lost.
    EXPECT_EQ(niedokladne, 3);
}

// Without the flag, the Polish letters are left out of the list for both pages. For 1250, the flag
// changes nothing and 64 letters remain. For 852, the flag adds exactly the eighteen Polish
// letters. ASCII has no letters to list.
TEST(StronyKodowe, LiteryStronyKodowej)
{
    const QString l1250 = LiteryStronyKodowej(KodStrony_1250);
    EXPECT_EQ(l1250.size(), 64);
    EXPECT_EQ(LiteryStronyKodowej(KodStrony_1250, true), l1250);
    const QString l852 = LiteryStronyKodowej(KodStrony_852);
    const QString l852wszystkie = LiteryStronyKodowej(KodStrony_852, true);
    for (const QChar c : kPolskie) {
        EXPECT_FALSE(l1250.contains(c)) << int(c.unicode());
        EXPECT_FALSE(l852.contains(c)) << int(c.unicode());
        EXPECT_TRUE(l852wszystkie.contains(c)) << int(c.unicode());
    }
    EXPECT_TRUE(l852.contains(QChar(u'ü')));
    EXPECT_FALSE(l852.contains(QChar(u'Ç'))); // byte 128 is below the range
    EXPECT_TRUE(l852.contains(QChar(u'ß')));
    EXPECT_FALSE(l852.contains(QChar(u'°')));
    // The sizes differ by exactly eighteen, so the flag adds the Polish letters and nothing else.
    EXPECT_EQ(l852.size() + kPolskie.size(), l852wszystkie.size());
    EXPECT_EQ(LiteryStronyKodowej(KodStrony_ASCII), QString());
}

TEST(StronyKodowe, ZnacznikiKolejnosciBajtow)
{
    // WykryjBOM returns the kind of mark and writes its length through the pointer. A mark cut
    // short (two of three bytes), plain text and empty input all give brak with length 0.
    struct { QByteArray bajty; TznacznikBOM bom; int dl; } przypadki[] = {
        {BajtyStronyKodowe({0xEF, 0xBB, 0xBF, 0x41}), TznacznikBOM::utf8, 3},
        {BajtyStronyKodowe({0xFF, 0xFE, 0x41, 0x00}), TznacznikBOM::utf16LE, 2},
        {BajtyStronyKodowe({0xFE, 0xFF, 0x00, 0x41}), TznacznikBOM::utf16BE, 2},
        {BajtyStronyKodowe({0xEF, 0xBB}), TznacznikBOM::brak, 0},
        {QByteArray("AB"), TznacznikBOM::brak, 0},
        {QByteArray(), TznacznikBOM::brak, 0},
    };
    for (const auto& p : przypadki) {
        // Starts at -1 to prove the length is written even when no mark is found.
        int dl = -1;
        EXPECT_EQ(WykryjBOM(p.bajty, &dl), p.bom) << p.bajty.toHex().constData();
        EXPECT_EQ(dl, p.dl);
    }
    // The "unicode" kind is marked little-endian, FF FE; ANSI writes no mark.
    EXPECT_EQ(ZnacznikBOM(Kot_UTF8), BajtyStronyKodowe({0xEF, 0xBB, 0xBF}));
    EXPECT_EQ(ZnacznikBOM(kot_UNICODE), BajtyStronyKodowe({0xFF, 0xFE}));
    EXPECT_EQ(ZnacznikBOM(kot_ANSI), QByteArray());
}

TEST(StronyKodowe, ListyITekst)
{
    QStringList l;
    // Lines break at CRLF, LF or a lone CR. A final break adds no empty line, but an empty line
    // before it is kept: "a\r\n\r\n" gives {"a",""}.
    TekstNaListe(QStringLiteral("a\r\nb\nc\rd\r\n"), l, true);
    EXPECT_EQ(l, (QStringList{"a", "b", "c", "d"}));
    TekstNaListe(QStringLiteral("a\r\n\r\n"), l, true);
    EXPECT_EQ(l, (QStringList{"a", ""}));
    // The list is replaced, not appended to: it held {"a",""} and comes back empty.
    TekstNaListe(QString(), l, true);
    EXPECT_TRUE(l.isEmpty());
    // With false, a character outside the narrower set becomes "?", as 日 does, while "ł" is kept.
    TekstNaListe(QStringLiteral("zł\n日"), l, false);
    EXPECT_EQ(l, (QStringList{QStringLiteral("zł"), QStringLiteral("?")}));

    const QStringList lista = {QStringLiteral("a"), QStringLiteral("ł"), QStringLiteral("日")};
    // Every line ends with CRLF, the last one included; an empty list gives an empty text.
    EXPECT_EQ(ListaNaTekst(lista, true), QStringLiteral("a\r\nł\r\n日\r\n"));
    EXPECT_EQ(ListaNaTekst(lista, false), QStringLiteral("a\r\nł\r\n?\r\n"));
    EXPECT_EQ(ListaNaTekst({}, true), QString());
}

TEST(StronyKodowe, PlikiWKazdymKodowaniu)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tekst = QStringLiteral("Zażółć\ngęślą jaźń");
    const QStringList linie = {QStringLiteral("Zażółć"), QStringLiteral("gęślą jaźń")};
    // kot_AUTO writes the same bytes as ANSI, with no mark, even when a mark is asked for. Every
    // case stores the newline as CRLF, and the bom flag only adds or drops the leading mark.
    struct { TKodTekstu kod; bool bom; QByteArray poczatek; } przypadki[] = {
        {kot_AUTO, true, BajtyStronyKodowe({'Z', 'a', 0xBF, 0xF3, 0xB3, 0xE6, '\r', '\n'})},
        {kot_ANSI, false, BajtyStronyKodowe({'Z', 'a', 0xBF, 0xF3, 0xB3, 0xE6, '\r', '\n'})},
        {Kot_UTF8, true, BajtyStronyKodowe({0xEF, 0xBB, 0xBF, 'Z', 'a', 0xC5, 0xBC})},
        {Kot_UTF8, false, BajtyStronyKodowe({'Z', 'a', 0xC5, 0xBC})},
        {kot_UNICODE, true, BajtyStronyKodowe({0xFF, 0xFE, 'Z', 0, 'a', 0, 0x7C, 0x01})},
        {kot_UNICODE, false, BajtyStronyKodowe({'Z', 0, 'a', 0, 0x7C, 0x01})},
    };
    for (const auto& p : przypadki) {
        // The same path is reused, so each write replaces the previous case's file.
        const QString sciezka = dir.filePath(QStringLiteral("plik.txt"));
        int zastapione = -1;
        ASSERT_TRUE(ZapiszPlikKod(tekst, sciezka, p.kod, p.bom, zastapione));
        EXPECT_EQ(zastapione, 0);
        const QByteArray b = Plik(sciezka);
        EXPECT_TRUE(b.startsWith(p.poczatek)) << p.kod << " " << b.toHex().constData();
        // In UTF-16LE the CRLF takes four bytes, CR and LF each followed by a zero.
        EXPECT_TRUE(b.endsWith(p.kod == kot_UNICODE ? QByteArray("\r\0\n\0", 4) : QByteArray("\r\n")));
        QStringList wczytane;
        ASSERT_TRUE(CzytajPlikKod(sciezka, wczytane, p.kod, MB1, Opis));
        EXPECT_EQ(wczytane, linie) << p.kod << " " << p.bom;
        // Detection is checked only where the file tells its encoding: a mark, or ANSI, which has
        // none. UTF-8 and UTF-16 files without a mark are read only with their code given.
        if (p.bom || p.kod == kot_ANSI) {
            // The mark (or its absence, for ANSI) tells the encoding.
            ASSERT_TRUE(CzytajPlikKod(sciezka, wczytane, kot_AUTO, MB1, Opis));
            EXPECT_EQ(wczytane, linie) << p.kod;
            // CzytajListe reads these files to the same lines as CzytajPlikKod does.
            ASSERT_TRUE(CzytajListe(sciezka, wczytane, false, MB1, Opis));
            EXPECT_EQ(wczytane, linie) << p.kod;
        }
    }

    // US-ASCII: every Polish letter becomes "?", and the count says so.
    const QString ascii = dir.filePath(QStringLiteral("ascii.txt"));
    int zastapione = -1;
    // Although a mark is asked for, the ASCII file begins straight with "Za": no mark is written.
    ASSERT_TRUE(ZapiszPlikKod(tekst, ascii, kot_ASCII, true, zastapione));
    EXPECT_EQ(Plik(ascii), QByteArray("Za????\r\ng??l? ja??\r\n"));
    // Nine letters are replaced: ż, ó, ł and ć in "Zażółć", ę, ś and ą in "gęślą", and ź and ń in
    // "jaźń".
    EXPECT_EQ(zastapione, 9);

    // A big-endian UTF-16 file from elsewhere is read by its mark.
    const QString be = dir.filePath(QStringLiteral("be.txt"));
    // The file starts with the FE FF mark, so it is read as UTF-16BE and gives two lines.
    Zapisz(be, BajtyStronyKodowe({0xFE, 0xFF, 0x01, 0x41, 0x00, 0x0A, 0x00, 0x42}));
    QStringList wczytane;
    ASSERT_TRUE(CzytajListe(be, wczytane, false, MB1, Opis));
    EXPECT_EQ(wczytane, (QStringList{QStringLiteral("Ł"), QStringLiteral("B")}));
    // None of the reads and writes above added a message.
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
}

TEST(StronyKodowe, PlikAnsiLiczyZastapioneZnaki)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sciezka = dir.filePath(QStringLiteral("ansi.txt"));
    int zastapione = -1;
    // 1250 holds "zł" and "€"; "日", "本" and "ñ" are not in it.
    ASSERT_TRUE(ZapiszPlikTekst(QStringLiteral("zł € 日本 ñ"), sciezka, zastapione));
    // Three characters are replaced, each by one "?", and the writer still reports success.
    EXPECT_EQ(zastapione, 3);
    EXPECT_EQ(Plik(sciezka), BajtyStronyKodowe({0x7A, 0xB3, 0x20, 0x80, 0x20, '?', '?', 0x20, '?'}));
    QString wczytany;
    ASSERT_TRUE(CzytajPlikTekst(sciezka, wczytany, MB1, Opis));
    // Reading the file back gives "?" in place of each replaced character; the loss is permanent.
    EXPECT_EQ(wczytany, QStringLiteral("zł € ?? ?"));

    ASSERT_TRUE(ZapiszPlikTekst(QStringLiteral("Łódź\r\n"), sciezka, zastapione));
    EXPECT_EQ(zastapione, 0);
    // The overload without a count also succeeds on the same text.
    ASSERT_TRUE(ZapiszPlikTekst(QStringLiteral("Łódź\r\n"), sciezka));
    QStringList lista;
    // With true, a text ending in CRLF gives one line, with no empty line after it.
    ASSERT_TRUE(CzytajListe(sciezka, lista, true, MB1, Opis));
    EXPECT_EQ(lista, QStringList{QStringLiteral("Łódź")});
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
}

// Each failure returns false and adds exactly one message: one after the first read, three after
// two more reads, five after two writes.
TEST(StronyKodowe, BledyPlikowSaPokazaneIDajaFalse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString brak = dir.filePath(QStringLiteral("nie_ma.txt"));
    QString tekst = QStringLiteral("stary");
    EXPECT_FALSE(CzytajPlikTekst(brak, tekst, MB1, Opis));
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy.back().contains(brak));

    QStringList lista = {QStringLiteral("stara")};
    EXPECT_FALSE(CzytajListe(brak, lista, false, MB1, Opis));
    // CzytajListe clears its output list even when the read fails.
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_FALSE(CzytajPlikKod(brak, lista, kot_AUTO, MB1, Opis));
    EXPECT_EQ(Skrypt().bledy.size(), 3);

    // A folder of that name cannot be replaced by a file.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(ZapiszPlikTekst(QStringLiteral("x"), folder));
    // The parent folder "brak" does not exist, and the write fails instead of creating it.
    EXPECT_FALSE(ZapiszPlikKod(QStringLiteral("x"), dir.filePath(QStringLiteral("brak/x.txt")), Kot_UTF8, true));
    EXPECT_EQ(Skrypt().bledy.size(), 5);
    // The failed write leaves the folder in place.
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A Polish text that is not UTF-8 is told ISO 8859-2 or Windows-1250 by the
// bytes where the pages differ; bytes both read alike leave the ANSI page.
TEST(StronyKodowe, StronaPolskaLatin2PoBajtachGdzieStronySieRoznia)
{
    // Bytes written in 1250 are always detected as 1250. ISO bytes are detected as ISO only when
    // the text holds a letter the pages put at different bytes; otherwise 1250 is reported.
    const struct {
        const char* tekst;
        bool rozni; // holds a letter the two pages put at different bytes
    } przypadki[] = {
        {"gęś", true}, {"Łódź", true}, {"źdźbło", true}, {"ŚWIT", true}, {"Ą", true}, {"ą", true},
        {"Źle", true}, {"żółw ćma ŁĘG Ńó", false}, {"lista", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const QString t = QString::fromUtf8(p.tekst);
        const QByteArray iso = KodujNaStrone(t, KodStrony_ISO88592);
        const QByteArray ansi = KodujNaStrone(t, KodStrony_1250);
        EXPECT_EQ(StronaPolskaLatin2(ansi), KodStrony_1250);
        EXPECT_EQ(StronaPolskaLatin2(iso), p.rozni ? KodStrony_ISO88592 : KodStrony_1250);
        // Whatever page is picked, decoding the ISO bytes with it gives the text back, so picking
        // 1250 for text of shared letters loses nothing.
        EXPECT_EQ(DekodujZeStrony(iso, StronaPolskaLatin2(iso)), t);
    }
    // One differing letter among many common ones decides.
    EXPECT_EQ(StronaPolskaLatin2(KodujNaStrone(QStringLiteral("żółć łęk ńóż ą"), KodStrony_ISO88592)),
              KodStrony_ISO88592);
    // "±" is ISO's "ą", but a quote at 0x84 is a control in ISO 8859-2: Windows-1250.
    EXPECT_EQ(StronaPolskaLatin2(KodujNaStrone(QStringLiteral("±5 „x”"), KodStrony_1250)), KodStrony_1250);
}

// TekstZBajtowObcych takes the bytes by rvalue and writes the decoded text on success. On refusal
// it reports linia (counted from 1), jak852 when the text reads better as 852, and utf8 with
// kolumna when one byte breaks otherwise valid UTF-8.
TEST(StronyKodowe, PlikZZewnatrzBezZnacznikaToUtf8Albo1250AInnyJestOdrzuconyZWierszem)
{
    // "Łuczak;Świątek" in each encoding, on the second line.
    const QByteArray utf8 = QStringLiteral("Nazwisko;Imię\r\nŁuczak;Świątek\r\n").toUtf8();
    const QByteArray w1250 = TekstNaBajtyStrony(QStringLiteral("Nazwisko;Imię\r\nŁuczak;Świątek\r\n"), KodStrony_1250);
    // The 852 case uses a different text: "Imie" without ę, and "Małgorzata".
    const QByteArray w852 = TekstNaBajtyStrony(QStringLiteral("Nazwisko;Imie\r\nMałgorzata;Świątek\r\n"), KodStrony_852);
    const QStringList linie{QStringLiteral("Nazwisko;Imię"), QStringLiteral("Łuczak;Świątek")};
    struct {
        const char* nazwa;
        QByteArray bajty;
        bool ok;
        int strona;
        int linia;
        bool jak852;
        // The column counts characters from 1, not bytes. "Żółć;" is nine bytes in UTF-8 but five
        // characters, so the stray byte after it is column 6. After "x;y" it is column 4.
        int kolumna = 0; // of a stray byte among UTF-8 letters
    } const przypadki[] = {
        {"UTF-8 bez znacznika", utf8, true, KodStrony_UTF8, 0, false},
        {"UTF-8 ze znacznikiem", QByteArray("\xEF\xBB\xBF") + utf8, true, KodStrony_UTF8, 0, false},
        {"Windows-1250", w1250, true, KodStrony_1250, 0, false},
        // "ł" and "ś" of 852 are bytes 1250 leaves undefined.
        {"852", w852, false, 0, 2, true},
        // Without Ł and ś the letters still read better in 852 ("ťuczak" in 1250).
        {"852 bez bajtów spoza 1250", TekstNaBajtyStrony(QStringLiteral("a\nŁuczak;Żąć\n"), KodStrony_852), false, 0,
         2, true},
        {"bajt spoza 1250", QByteArray("a;b\r\nc\x81;d\r\n"), false, 0, 2, false},
        {"znak sterujący (UTF-16 bez znacznika)", QByteArray("a\0b\0", 4), false, 0, 1, false},
        {"UTF-8 ucięte", QByteArray("a\nb\nc\xC5"), true, KodStrony_1250, 0, false},
        // UTF-8 with one line pasted from a Windows-1250 file: every byte is
        // a 1250 character, but as 1250 "Imię" would read "ImiÄ™".
        {"UTF-8 z wierszem w 1250",
         QStringLiteral("Imię;Nazwisko\r\nJan;Wójcik\r\n").toUtf8()
             + TekstNaBajtyStrony(QStringLiteral("Anna;Żółć\r\n"), KodStrony_1250),
         false, 0, 3, false, 6},
        // The stray byte is one 1250 leaves undefined ("Ł" in UTF-8 holds another).
        {"UTF-8 z bajtem spoza 1250", QStringLiteral("Łuczak;Świątek\r\n").toUtf8() + QByteArray("x;y\x98z\r\n"),
         false, 0, 2, false, 4},
        {"UTF-8 i bajt w tym samym wierszu", QStringLiteral("Żółć;").toUtf8() + QByteArray("\xB3x\n"), false, 0, 1,
         false, 6},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QString tekst = QStringLiteral("stary");
        QByteArray bajty = p.bajty;
        // The copy is moved in; the check below proves that a successful read leaves the
        // moved-from buffer empty.
        const TrozpoznanieTekstu r = TekstZBajtowObcych(std::move(bajty), tekst);
        EXPECT_EQ(r.ok, p.ok);
        EXPECT_TRUE(bajty.isEmpty() || !r.ok) << "the bytes are let go once read";
        if (p.ok) {
            EXPECT_EQ(r.strona, p.strona);
            QStringList l;
            TekstNaListe(tekst, l, true);
            // Only two-line results are compared with linie. The cut UTF-8 case decodes as 1250 to
            // three lines, so only its page is checked.
            if (l.size() == 2) {
                EXPECT_EQ(l, linie);
            }
        } else {
            // On refusal the output text is cleared; it held "stary" before the call.
            EXPECT_TRUE(tekst.isEmpty());
            EXPECT_EQ(r.linia, p.linia);
            EXPECT_EQ(r.jak852, p.jak852);
            // utf8 is set exactly in the cases that expect a column.
            EXPECT_EQ(r.utf8, p.kolumna > 0);
            EXPECT_EQ(r.kolumna, p.kolumna);
        }
    }
    // A 1250 file with a German name among Polish ones stays 1250.
    QString tekst;
    // ä is a 1250 letter, so a German name does not tip the file away from 1250.
    EXPECT_TRUE(TekstZBajtowObcych(TekstNaBajtyStrony(QStringLiteral("Jäger;Łucja\nŻółć;Ścisło\n"), KodStrony_1250),
                                   tekst)
                    .ok);
    EXPECT_EQ(tekst, QStringLiteral("Jäger;Łucja\nŻółć;Ścisło\n"));
    // Capitals in 1250 whose pairs happen to be UTF-8 of other scripts ("ÓŁ",
    // "ÓŻ") prove no UTF-8: the file stays 1250.
    EXPECT_TRUE(TekstZBajtowObcych(TekstNaBajtyStrony(QStringLiteral("SOKÓŁ;WÓJCIK\nMRÓŻ;ŁUKASZ\n"), KodStrony_1250),
                                   tekst)
                    .ok);
    EXPECT_EQ(tekst, QStringLiteral("SOKÓŁ;WÓJCIK\nMRÓŻ;ŁUKASZ\n"));
}

// Every reader of a whole file takes a bound: a larger file, or a device
// without a size that never ends, is refused naming what the file is and the
// bound, and nothing is read into the result.
TEST(StronyKodowe, CzytnikiPlikowOdrzucajaPlikPonadLimit)
{
    // Clears earlier messages so each message checked below is this test's own.
    Skrypt().Wyczysc();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString duzy = dir.filePath(QStringLiteral("duzy.txt"));
    {
        QFile f(duzy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing the new file makes it one byte over the bound without writing any data.
        ASSERT_TRUE(f.resize(MB1 + 1)); // sparse
    }
    // Each reader returns true if it failed to refuse: either it reported success or it changed
    // its result.
    const std::function<bool(const QString&)> czytniki[] = {
        [](const QString& p) {
            QString t = QStringLiteral("stary");
            return CzytajPlikTekst(p, t, MB1, Opis) || t != QStringLiteral("stary");
        },
        [](const QString& p) {
            QStringList l;
            return CzytajListe(p, l, false, MB1, Opis) || !l.isEmpty();
        },
        [](const QString& p) {
            QStringList l;
            return CzytajPlikKod(p, l, Kot_UTF8, MB1, Opis) || !l.isEmpty();
        },
        [](const QString& p) {
            QStringList l;
            return CzytajPlikObcy(p, l, MB1, Opis) || !l.isEmpty();
        },
        [](const QString& p) {
            try {
                // This reader reports a refusal by throwing EMojeBledy; PokazWyjatek puts the
                // message into Skrypt().bledy, as the other readers do.
                CzytajBajtyPliku(p, MB1, Opis);
                return true;
            } catch (const EMojeBledy& e) {
                PokazWyjatek(e);
                return false;
            }
        },
    };
    int n = 0;
    for (const auto& czytaj : czytniki) {
        // A file whose size is over the bound and /dev/zero must both produce the same message
        // naming the bound.
        for (const QString& plik : {duzy, QStringLiteral("/dev/zero")}) {
            SCOPED_TRACE(testing::Message() << "czytnik " << n << " " << plik.toStdString());
            EXPECT_FALSE(czytaj(plik));
            ASSERT_FALSE(Skrypt().bledy.isEmpty());
            EXPECT_TRUE(Skrypt().bledy.back().contains(QStringLiteral("plik testu może mieć najwyżej 1 MB")))
                << Skrypt().bledy.back().toStdString();
            // Clearing here makes bledy.back() belong to the next check's own reader.
            Skrypt().Wyczysc();
        }
        ++n;
    }
    // A file at the bound is read whole.
    ASSERT_TRUE(QFile::resize(duzy, MB1));
    EXPECT_EQ(CzytajBajtyPliku(duzy, MB1, Opis).size(), MB1);
}

TEST(StronyKodowe, PlikZZewnatrzPonadLimitJestOdrzuconyPrzedOdczytem)
{
    Skrypt().Wyczysc();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sparse: no disk is used, and a read of it would take seconds and 65 MB.
    const QString duzy = dir.filePath(QStringLiteral("duzy.csv"));
    {
        QFile f(duzy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(65) * 1024 * 1024));
    }
    QStringList linie{QStringLiteral("stara")};
    // The 65 MB file is over a 64 MB bound. It is refused, the old line is cleared, and the
    // message names the description and 64 MB.
    EXPECT_FALSE(CzytajPlikObcy(duzy, linie, qint64(64) * 1024 * 1024, QStringLiteral("plik CSV z danymi kadrowymi")));
    EXPECT_TRUE(linie.isEmpty());
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy.back().contains(QStringLiteral("plik CSV z danymi kadrowymi może mieć najwyżej 64 MB")))
        << Skrypt().bledy.back().toStdString();

    const QString w852 = dir.filePath(QStringLiteral("852.csv"));
    {
        QFile f(w852);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TekstNaBajtyStrony(QStringLiteral("a;b\r\nŁuczak;Świątek\r\n"), KodStrony_852));
    }
    // The first line, "a;b", is plain ASCII, so the line reported for the 852 letters is 2.
    EXPECT_FALSE(CzytajPlikObcy(w852, linie, qint64(64) * 1024 * 1024, QStringLiteral("plik CSV")));
    ASSERT_EQ(Skrypt().bledy.size(), 2);
    EXPECT_TRUE(Skrypt().bledy.back().contains(QStringLiteral("DOS Latin-2 (852) - wiersz 2")))
        << Skrypt().bledy.back().toStdString();

    // UTF-8 with a line from a 1250 file: the message names the stray byte.
    const QString mieszany = dir.filePath(QStringLiteral("mieszany.csv"));
    {
        QFile f(mieszany);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("Imię;Nazwisko\r\n").toUtf8()
                + TekstNaBajtyStrony(QStringLiteral("Anna;Żółć\r\n"), KodStrony_1250));
    }
    EXPECT_FALSE(CzytajPlikObcy(mieszany, linie, qint64(64) * 1024 * 1024, QStringLiteral("plik CSV")));
    ASSERT_EQ(Skrypt().bledy.size(), 3);
    EXPECT_TRUE(Skrypt().bledy.back().contains(QStringLiteral("UTF-8, ale wiersz 2 ma w kolumnie 6 bajt")))
        << Skrypt().bledy.back().toStdString();
    EXPECT_TRUE(linie.isEmpty());
    // Leaves no messages behind for later tests.
    Skrypt().Wyczysc();
}
