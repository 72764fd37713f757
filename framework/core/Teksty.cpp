/*
 * Provides the text toolkit: trimming, character tests that switch between Unicode letters and the
 * letters of the Windows-1250 page, cutting tokens and fixed-width fields off the front of a text,
 * padding, quoting, path joining, flag strings and address lines. The helpers build on each other.
 * Cutting calls trimming, address lines trim and collapse blanks through UsunPodwojne, and
 * file-name and symbol cleaning share OczyscDoSpacji. Each cutting function takes the text by
 * reference and leaves in it what follows the piece cut, so a caller loops on the same variable
 * until it is blank.
 */
#include "framework/core/Teksty.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/StronyKodowe.h"

#include <QFontDatabase>

// JestLitera reads this on every call, so changing it switches every letter test at once.
bool ZnakiUnicode = true;

namespace {

// Control characters count as blanks too, so tab, CR and LF are trimmed like spaces.
bool Biale(QChar z) { return z.unicode() <= 32; }

// Keeps the characters the test accepts, turns the others into blanks, then
// trims and shortens runs of blanks.
template<class Test>
QString OczyscDoSpacji(const QString& tekst, Test dozwolony)
{
    // Rejected characters become blanks and runs of blanks collapse, so "a:b" with ":" rejected
    // gives "a b".
    QString w;
    w.reserve(tekst.size());
    for (QChar z : tekst)
        w += dozwolony(z) ? z : QChar(u' ');
    return UsunPodwojne(Przytnij(w), u' ');
}

// Letter set used by JestLitera when ZnakiUnicode is false; any character outside it is then not a
// letter.
const QString kLiteryAnsi = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzĄĆĘŁŃÓŚŻŹąćęłńóśżźŠŤŽšťžˇŞşĽľŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢßŕ"
    "áâăäĺçčéëěíîďđňôőöřůúűüýţ");

const QString kPolskie = QStringLiteral("ĄĆĘŁŃÓŚŻŹąćęłńóśżź");

} // namespace

QStringView PrzytnijWidok(QStringView t)
{
    // The two ends move inwards past blanks; an all-blank text gives an empty view.
    qsizetype p = 0, k = t.size();
    while (p < k && Biale(t.at(p)))
        ++p;
    while (k > p && Biale(t.at(k - 1)))
        --k;
    return t.mid(p, k - p);
}

QString Przytnij(const QString& t)
{
    const QStringView w = PrzytnijWidok(t);
    // A text with nothing to trim is shared, not copied.
    return w.size() == t.size() ? t : w.toString();
}

QString PrzytnijLewo(const QString& t)
{
    qsizetype p = 0;
    while (p < t.size() && Biale(t.at(p)))
        ++p;
    return t.mid(p);
}

QString PrzytnijPrawo(const QString& t)
{
    qsizetype k = t.size();
    while (k > 0 && Biale(t.at(k - 1)))
        --k;
    return t.left(k);
}

QString BezSpacjiNaKoncu(const QString& t)
{
    qsizetype k = t.size();
    // Only code 32 is removed, so a trailing tab stays.
    while (k > 0 && t.at(k - 1) == u' ')
        --k;
    return t.left(k);
}

// ---- Character classes ----

bool JestCyfra(QChar z) { return z >= u'0' && z <= u'9'; }
bool JestLiteraLacinska(QChar z) { return (z >= u'A' && z <= u'Z') || (z >= u'a' && z <= u'z'); }
bool JestLiteraPolska(QChar z) { return JestLiteraLacinska(z) || kPolskie.contains(z); }
bool JestZnakSpecjalny(QChar z)
{
    // Printable ASCII punctuation and symbols only; space (32) and letters outside ASCII are
    // excluded.
    return z.unicode() >= 33 && z.unicode() <= 126 && !JestLiteraLacinska(z) && !JestCyfra(z);
}
bool JestLitera(QChar z) { return ZnakiUnicode ? z.isLetter() : kLiteryAnsi.contains(z); }
bool JestMalaLitera(QChar z) { return JestLitera(z) && z.isLower(); }
// The character is first mapped to its ANSI byte, so the set is tested with whatever byte
// ZnakNaAnsi gives, "?" included.
bool ZnakWzbiorze(QChar z, const TzbiorZnakow& zbior) { return zbior.test(ZnakNaAnsi(z)); }

quint8 ZnakNaAnsi(QChar z)
{
    const QByteArray b = StrNaAnsi(QString(z));
    // A character that converts to no bytes at all becomes "?".
    return b.isEmpty() ? quint8('?') : quint8(b.at(0));
}

QChar AnsiNaZnak(quint8 bajt)
{
    const QString z = DekodujZeStrony(QByteArray(1, char(bajt)), KodStrony_1250);
    return z.isEmpty() ? QChar(u'?') : z.at(0);
}

// A round trip through the ANSI page shows what a character turns into once stored as ANSI.
QChar ZnakPrzezAnsi(QChar z) { return AnsiNaZnak(ZnakNaAnsi(z)); }
bool ZnakWtekscie(QChar z, const QString& tekst) { return tekst.contains(z); }
bool JestCzcionka(const QString& nazwa) { return QFontDatabase::families().contains(nazwa, Qt::CaseInsensitive); }

// ---- Cutting and reading ----

QString WytnijPoczatek(QString& tekst, int n)
{
    // n of zero or less cuts nothing and leaves the text as it was; an n beyond the length cuts
    // the whole text.
    if (n <= 0)
        return QString();
    const QString poczatek = tekst.left(n);
    // Removes the length actually taken rather than n, so it never reaches past the end.
    tekst.remove(0, poczatek.size());
    return poczatek;
}

QByteArray WytnijPoczatekAnsi(QByteArray& tekst, int n)
{
    if (n <= 0)
        return QByteArray();
    const QByteArray poczatek = tekst.left(n);
    tekst.remove(0, poczatek.size());
    return poczatek;
}

int WytnijInt(QString& tekst, int n, int domyslna) { return StrNaInt(WytnijPoczatek(tekst, n), domyslna); }
double WytnijFlo(QString& tekst, int n, double domyslna) { return StrNaFlo(WytnijPoczatek(tekst, n), domyslna); }

void WytnijNaShortString(QString& tekst, QByteArray& pole, int n, bool obaKonce)
{
    const QString kawalek = WytnijPoczatek(tekst, n);
    const QString przyciety = obaKonce ? Przytnij(kawalek) : PrzytnijPrawo(kawalek);
    pole.clear();
    // Each character gives exactly one ANSI byte, so the field holds at most n bytes.
    for (QChar z : przyciety) {
        if (pole.size() >= n)
            break;
        pole.append(char(ZnakNaAnsi(z)));
    }
}

QString WytnijDoZnaku(QString& tekst, QChar ogranicznik)
{
    // With a space delimiter, trimming before and after turns any run of blanks into a single
    // separator: "  a   b " gives "a" and leaves "b".
    const bool spacja = ogranicznik == u' ';
    if (spacja)
        tekst = Przytnij(tekst);
    const qsizetype p = tekst.indexOf(ogranicznik);
    QString wynik;
    // Without the delimiter the whole text is returned and the source is cleared, so the next call
    // returns an empty text.
    if (p < 0) {
        wynik = tekst;
        tekst.clear();
    } else {
        wynik = tekst.left(p);
        tekst.remove(0, p + 1);
    }
    if (spacja)
        tekst = Przytnij(tekst);
    return wynik;
}

QString WytnijDoZnakuTrim(QString& tekst, QChar ogranicznik)
{
    tekst = Przytnij(tekst);
    const QString wynik = Przytnij(WytnijDoZnaku(tekst, ogranicznik));
    tekst = Przytnij(tekst);
    return wynik;
}

bool WytnijNastepny(QString& tekst, QString& element, QChar ogranicznik)
{
    // Tested before the cut, so "a;" yields "a" (true) and then an empty element (false): a
    // trailing separator adds no item. ";a" instead yields "" and then "a", both true.
    const bool byl = NiePusty(tekst);
    element = WytnijDoZnakuTrim(tekst, ogranicznik);
    return byl;
}

QChar ZnakNaPozycji(const QString& tekst, int pozycja, bool duza, QChar domyslny)
{
    // Positions are 1-based; position 0 or one past the end gives the default.
    if (pozycja < 1 || pozycja > tekst.size())
        return domyslny;
    const QChar z = tekst.at(pozycja - 1);
    return duza ? z.toUpper() : z;
}

int IndeksWtablicy(const QString& tekst, const QStringList& tablica, bool wielkoscLiter)
{
    const auto cs = wielkoscLiter ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < tablica.size(); ++i)
        if (tablica.at(i).compare(tekst, cs) == 0)
            return i;
    return -1;
}

bool JestPusty(const QString& tekst)
{
    for (QChar z : tekst)
        if (!Biale(z))
            return false;
    return true;
}
bool NiePusty(const QString& tekst) { return !JestPusty(tekst); }
bool ZaczynaSieOd(const QString& tekst, const QString& poczatek) { return tekst.startsWith(poczatek, Qt::CaseInsensitive); }

QString TylkoCyfry(const QString& tekst)
{
    QString w;
    for (QChar z : tekst)
        if (JestCyfra(z))
            w += z;
    return w;
}

// ---- Building and changing ----

QString Spacje(int n) { return PowtorzZnak(u' ', n); }
QString PowtorzZnak(QChar z, int n) { return n > 0 ? QString(n, z) : QString(); }

QString WyrownajLewo(const QString& tekst, int n)
{
    if (n <= 0)
        return QString();
    // The result always has exactly n characters: "ab" with n 4 gives "ab  ", and "abcdef" with n
    // 4 gives "abcd".
    return Przytnij(tekst).leftJustified(n, u' ', true);
}

QString DopelnijSpacjamiS(const QString& tekst, int n) { return WyrownajLewo(tekst, n); }

QString WyrownajPrawo(const QString& tekst, int n)
{
    if (n <= 0)
        return QString();
    // Padding goes on the left and the right end is kept: "abc" with n 5 gives "  abc", and
    // "abcdef" with n 3 gives "def".
    const QString w = Spacje(n) + Przytnij(tekst);
    return w.right(n);
}

QString BezSpacji(const QString& tekst)
{
    QString w = tekst;
    w.remove(u' ');
    return w;
}

QString KreskiNaCR(const QString& tekst)
{
    QString w = tekst;
    w.replace(u'|', u'\r');
    return w;
}

QString RozstrzelTekst(const QString& tekst)
{
    QString w;
    w.reserve(tekst.size() * 2);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (i > 0)
            w += u' ';
        w += tekst.at(i);
    }
    return w;
}

QString UsunPodwojne(const QString& tekst, QChar z)
{
    QString w;
    w.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (!(tekst.at(i) == z && i > 0 && tekst.at(i - 1) == z))
            w += tekst.at(i);
    return w;
}

QString ZamienTekst(const QString& tekst, const QString& stary, const QString& nowy, bool wielkoscLiter)
{
    // An empty pattern returns the text unchanged.
    if (stary.isEmpty())
        return tekst;
    QString w = tekst;
    w.replace(stary, nowy, wielkoscLiter ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return w;
}

QString ZamienZnak(const QString& tekst, QChar stary, QChar nowy)
{
    QString w = tekst;
    if (nowy.isNull())
        w.remove(stary);
    else
        w.replace(stary, nowy);
    return w;
}

QString DuzaPierwszaLitera(const QString& tekst)
{
    // Leading blanks are dropped before the first character is upper-cased.
    QString w = PrzytnijLewo(tekst);
    if (!w.isEmpty())
        w[0] = w.at(0).toUpper();
    return w;
}

QString ZnakPrzedTekstem(const QString& tekst, QChar z)
{
    const QString w = PrzytnijLewo(tekst);
    // A blank text gets no prefix, so no lone separator is left behind.
    return JestPusty(w) ? w : QString(z) + w;
}

QString Apostrofy(const QString& tekst)
{
    QString w = tekst;
    // Inner apostrophes are doubled, so "it's" becomes "'it''s'".
    w.replace(u'\'', QStringLiteral("''"));
    return u'\'' + w + u'\'';
}

QString CudzyslowyPodw(const QString& tekst)
{
    QString w = tekst;
    w.replace(u'"', QStringLiteral("\"\""));
    return u'"' + w + u'"';
}

QString Cudzyslowy(const QString& tekst) { return u'"' + tekst + u'"'; }

QString BezBackslasha(const QString& sciezka)
{
    // The root folder keeps its "/": without it the path would mean another folder.
    if (sciezka.size() > 1 && sciezka.endsWith(u'/'))
        return sciezka.left(sciezka.size() - 1);
    return sciezka;
}

QString ZBackslashem(const QString& sciezka)
{
    // An empty folder stays empty, so SklejSciezke("", "a.txt") gives "a.txt" rather than
    // "/a.txt".
    if (sciezka.isEmpty() || sciezka.endsWith(u'/'))
        return sciezka;
    return sciezka + u'/';
}

QString SklejSciezke(const QString& folder, const QString& nazwa, const QString& nazwa2)
{
    QString w = ZBackslashem(folder) + nazwa;
    // nazwa2 is joined below nazwa with one "/" between them.
    if (!nazwa2.isEmpty())
        w = ZBackslashem(w) + nazwa2;
    return w;
}

QString NazwaPlikuZtekstu(const QString& tekst, bool zKropka, bool zeSpacjami)
{
    // Disallowed characters become blanks: "Lista płac / maj" gives "Lista płac maj", and without
    // zeSpacjami "Lista_płac_maj".
    QString w = OczyscDoSpacji(tekst, [zKropka](QChar z) {
        return JestLitera(z) || JestCyfra(z) || z == u'-' || z == u'_' || z == u' ' || (zKropka && z == u'.');
    });
    // "." and ".." name folders, not files.
    if (!w.isEmpty() && w.count(u'.') == w.size())
        w.clear();
    if (!zeSpacjami)
        w.replace(u' ', u'_');
    return w;
}

QString SymbolZtekstu(const QString& tekst, int n, bool naAscii)
{
    QString w = OczyscDoSpacji(tekst, [](QChar z) { return JestLitera(z) || JestCyfra(z) || z == u'_'; });
    w.replace(u' ', u'_');
    // Cut to n before the ASCII conversion; a negative n gives an empty symbol.
    w = w.left(qMax(n, 0));
    if (naAscii)
        w = TekstNaASCII(w, KodStrony_1250);
    return w;
}

// ---- Flag strings ----

bool JedynkaNaPozycji(const QString& flagi, int pozycja)
{
    // A position below 1 reads the first flag, and a missing flag reads as "0" (false).
    return ZnakNaPozycji(flagi, qMax(pozycja, 1), false, u'0') == u'1';
}

QString BoolNaZnak(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

void TekstNaBoole(const QString& flagi, std::span<bool> tablica)
{
    for (std::size_t i = 0; i < tablica.size(); ++i)
        tablica[i] = JedynkaNaPozycji(flagi, static_cast<int>(i) + 1);
}

QString BooleNaTekst(std::span<const bool> tablica)
{
    QString w;
    w.reserve(static_cast<qsizetype>(tablica.size()));
    for (bool b : tablica)
        w += b ? u'1' : u'0';
    return w;
}

bool WytnijBool(QString& tekst)
{
    // Consumes one character; anything but "1", an empty text included, gives false.
    return WytnijPoczatek(tekst, 1) == QLatin1String("1");
}

// ---- Address lines ----

QString SklejUliceDom(const TopcjeAdresu& opcje, const QString& miasto, const QString& ulica, const QString& dom,
                      const QString& separator, const QString& lokal)
{
    // The town replaces the street only when the option is on and the street is blank.
    const QString u = (opcje.BezUliNapraw && JestPusty(ulica)) ? miasto : ulica;
    QString w = u + u' ' + dom;
    if (NiePusty(lokal))
        w += separator + lokal;
    // Trimming and collapsing hide missing parts: an empty dom gives "Polna" rather than "Polna ".
    return UsunPodwojne(Przytnij(w), u' ');
}

QString SklejKodMiasto(const TopcjeAdresu& opcje, const QString& kod, const QString& miasto, const QString& poczta,
                       const QString& ulica)
{
    // The post office replaces the town only when all four conditions hold.
    const bool poczta_zamiast = JestPusty(ulica) && opcje.BezUliNapraw && opcje.BezUliPoczta && NiePusty(poczta);
    const QString w = kod + u' ' + (poczta_zamiast ? poczta : miasto);
    return UsunPodwojne(Przytnij(w), u' ');
}

QString SklejAdres(const TopcjeAdresu& opcje, const QString& miasto, const QString& ulica, const QString& dom,
                   const QString& separator, const QString& lokal, const QString& kod, const QString& poczta,
                   int ileSpacji)
{
    // ileSpacji blanks separate the two parts; zero or less joins them directly.
    return SklejUliceDom(opcje, miasto, ulica, dom, separator, lokal) + Spacje(ileSpacji)
           + SklejKodMiasto(opcje, kod, miasto, poczta, ulica);
}
