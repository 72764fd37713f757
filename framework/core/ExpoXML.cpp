/*
 * Builds a statutory XML text in two buffers: StrRobo, the line being written, and LisRobo, the
 * finished lines. Tag and element calls append to StrRobo, and a true DDL moves it into LisRobo.
 * Saving joins the lines with CR LF, writes UTF-8 and empties the list. Text values pass through
 * FiltrXML, which the six flags steer. Numbers come from Flo_S, which rounds, prints fixed
 * decimals and throws EMojeBledy rather than cut a digit. The flags also decide whether empty or
 * zero elements are written at all.
 */
#include "framework/core/ExpoXML.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/Teksty.h"
#include "framework/core/Zaokraglanie.h"

#include <QFile>
#include <charconv>
#include <cmath>

namespace {

// XML 1.0 allows no control character but tab, LF and CR.
bool ZnakZakazany(QChar z) { return z.unicode() < 0x20 && z != u'\t' && z != u'\n' && z != u'\r'; }

QString BezZakazanych(const QString& s)
{
    QString w;
    w.reserve(s.size());
    for (const QChar z : s)
        if (!ZnakZakazany(z))
            w.append(z);
    return w;
}

// The first n code points (a character beyond the BMP counts once).
QString PierwszeZnaki(const QString& s, int n)
{
    // A surrogate pair moves i by two but counts once, so "a", a character beyond the BMP and "b"
    // with n = 2 keep three UTF-16 units. A lone high surrogate counts as one character.
    qsizetype i = 0;
    for (int ile = 0; i < s.size() && ile < n; ++ile)
        i += (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
    return s.left(i);
}

QString BladLiczby(const QString& wartosc, int L, const QString& nazwa)
{
    if (nazwa.isEmpty())
        return QStringLiteral("Wartość %1 nie mieści się w %2 znakach pliku XML.").arg(wartosc).arg(L);
    return QStringLiteral("Wartość %1 elementu <%2> nie mieści się w %3 znakach pliku XML.")
        .arg(wartosc, nazwa)
        .arg(L);
}

// Printable ASCII that trimming, the control-character filter, the upper
// case and the cut to L would all leave as it is: most values of a statutory
// file (numbers, codes, dates, identifiers), passed on without a copy.
bool BezZmian(const QString& S, int L, bool trim, bool duze)
{
    // Each test mirrors one step of FiltrXML's slow path. A tab or any other control character
    // already fails the range check, so only blanks need the trim test.
    if (L > 0 && S.size() > L)
        return false;
    if (trim && !S.isEmpty() && (S.front() == u' ' || S.back() == u' '))
        return false;
    for (const QChar z : S) {
        const char16_t c = z.unicode();
        if (c < 0x20 || c > 0x7E || (duze && c >= u'a' && c <= u'z'))
            return false;
    }
    return true;
}

} // namespace

TexpoXML::TexpoXML() { Zeruj(); }

TexpoXML::~TexpoXML() = default;

void TexpoXML::Zeruj()
{
    StrRobo.clear();
    LisRobo.clear();
    FFiltrTak = true;
    FpusteTak = true;
    FzeraTak = true;
    FzeraNic = false;
    FtrimTak = true;
    FduzeTak = false;
}

void TexpoXML::ZamknijLinie()
{
    // An empty line is never stored, so two closing calls in a row add no blank line to the file.
    if (!StrRobo.isEmpty())
        LisRobo.append(StrRobo);
    StrRobo.clear();
}

QString TexpoXML::TekstPliku()
{
    ZamknijLinie();
    QString tekst;
    for (const QString& l : LisRobo)
        tekst += l + QStringLiteral("\r\n");
    return tekst;
}

void TexpoXML::ZapiszDoXML(const QString& path, bool utf8bom)
{
    if (!ZapiszPlikKod(TekstPliku(), path, Kot_UTF8, utf8bom)) {
        Przerwij(); // already shown
    }
    LisRobo.clear();
}

QString TexpoXML::ZapiszDoXMLPodWolnaNazwa(const QString& path, bool utf8bom)
{
    const QString plik = ZapiszPlikKodPodWolnaNazwa(TekstPliku(), path, Kot_UTF8, utf8bom);
    if (plik.isEmpty())
        Przerwij(); // already shown
    LisRobo.clear();
    return plik;
}

QString TexpoXML::Flo_S(double V, int L, int D, const QString& nazwa)
{
    // Examples of the correction: D = 2, L = 5 keeps 5; D = 2, L = 3 is below D + 2 and becomes
    // 13; D = 0, L = 0 becomes 10.
    D = OgraniczInt(D, 0, 6);
    if (D > 0)
        L = MiedzyInt(L, D + 2, 13) ? L : 13;
    else
        L = MiedzyInt(L, 1, 10) ? L : 10;
    if (!std::isfinite(V))
        throw EMojeBledy(BladLiczby(QStringLiteral("(brak liczby)"), L, nazwa));
    // Rounded as money is; a value that rounds to zero is plain zero, never "-0".
    double r = static_cast<double>(Zaokraglij(D, V));
    // -0.0 == 0 is true, so this assignment stores +0.0, whose text carries no sign.
    if (r == 0)
        r = 0;
    // The buffer holds any finite double in fixed form with up to 6 decimals, so to_chars does not
    // run short of space. For example, 1234.5 with D = 2 prints "1234.50", seven characters.
    char bufor[400];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, r, std::chars_format::fixed, D);
    const QString s = wynik.ec == std::errc() ? QString::fromLatin1(bufor, wynik.ptr - bufor) : QString();
    if (s.isEmpty() || s.size() > L)
        throw EMojeBledy(BladLiczby(s.isEmpty() ? QString::number(V, 'g', 17) : s, L, nazwa));
    return s;
}

QString TexpoXML::Liczba(double V, int L, int D, const QString& nazwa)
{
    // Flo_S checks against its corrected width, which may exceed the caller's. 12.5 with L = 3, D
    // = 2 is corrected to 13 and prints "12.50", and only this check rejects its five characters.
    const QString s = Flo_S(V, L, D, nazwa);
    if (L > 0 && s.size() > L)
        throw EMojeBledy(BladLiczby(s, L, nazwa));
    return s;
}

bool TexpoXML::Flo_0(const QString& S)
{
    for (const QChar z : S)
        if (z != u'0' && z != u'.')
            return false;
    return true;
}

QString TexpoXML::Log_S(bool B) { return B ? QStringLiteral("true") : QStringLiteral("false"); }

QString TexpoXML::Dat_S(TDataSeryjna DT, bool DniTak)
{
    // The result of DatNaStr is read as DD.MM.YYYY only when it is 10 characters long; any other
    // length, the empty date included, gives "". The year comes from positions 6 to 9, the month
    // from 3 and 4, the day from 0 and 1.
    const QString pl = DatNaStr(DT);
    if (pl.size() != 10)
        return QString();
    QString s = pl.mid(6, 4) + u'-' + pl.mid(3, 2);
    if (DniTak)
        s += u'-' + pl.left(2);
    return s;
}

QString TexpoXML::Sklej(const QString& nazwa, const QString& cechy) { return nazwa + u' ' + PrzytnijLewo(cechy); }

QString TexpoXML::Cecha(const QString& nazwa, const QString& wartosc)
{
    // Unlike FiltrXML, no flag, trimming, upper case or cut applies here: the value is always
    // escaped. Tab, LF and CR are replaced after FiltrZNK, so the "&" of their references is not
    // escaped a second time.
    QString w = BezZakazanych(wartosc);
    FiltrZNK(w);
    w.replace(u'\t', QStringLiteral("&#x9;"));
    w.replace(u'\n', QStringLiteral("&#xA;"));
    w.replace(u'\r', QStringLiteral("&#xD;"));
    return u' ' + nazwa + QStringLiteral("=\"") + w + u'"';
}

void TexpoXML::FiltrZNK(QString& S)
{
    // The ampersand goes first. If it went last, the "&" of the earlier references would be turned
    // into "&#x26;", so "<" would end up as "&#x26;#x3C;".
    S.replace(u'&', QStringLiteral("&#x26;"));
    S.replace(u'"', QStringLiteral("&#x22;"));
    S.replace(u'\'', QStringLiteral("&#x27;"));
    S.replace(u'<', QStringLiteral("&#x3C;"));
    S.replace(u'>', QStringLiteral("&#x3E;"));
}

QString TexpoXML::FiltrXML(const QString& S, int L)
{
    if (BezZmian(S, L, FtrimTak, FduzeTak)) {
        QString w = S;
        if (FFiltrTak)
            FiltrZNK(w);
        return w;
    }
    // Trimming comes before the cut so leading blanks do not use up L. The cut comes before
    // escaping, so L counts the characters of the value: "A&B" with L = 3 is kept whole and
    // written as "A&#x26;B".
    QString w = FtrimTak ? Przytnij(S) : S;
    w = BezZakazanych(w);
    if (FduzeTak)
        w = UpperPL(w);
    if (L > 0)
        w = PierwszeZnaki(w, L);
    if (FFiltrTak)
        FiltrZNK(w);
    return w;
}

void TexpoXML::Dopisz(const QString& tekst, bool DDL)
{
    StrRobo += tekst;
    if (DDL)
        ZamknijLinie();
}

void TexpoXML::StartDef(const QString& nazwa, bool DDL) { Dopisz(u'<' + nazwa + u'>', DDL); }

void TexpoXML::StartDefEx(const QString& nazwa, const QString& cechy, bool DDL) { StartDef(Sklej(nazwa, cechy), DDL); }

void TexpoXML::StopDef(const QString& nazwa, bool DDL) { Dopisz(QStringLiteral("</") + nazwa + u'>', DDL); }

void TexpoXML::ParaStr(const QString& S, bool DDL, int L, bool Filtr) { Dopisz(Filtr ? FiltrXML(S, L) : S, DDL); }

void TexpoXML::ParaFlo(double V, bool DDL, int L, int D) { Dopisz(FiltrXML(Liczba(V, L, D, QString()), L), DDL); }

void TexpoXML::ParaLog(bool B, bool DDL)
{
    const bool duze = FduzeTak;
    FduzeTak = false;
    const QString s = FiltrXML(Log_S(B), 0);
    FduzeTak = duze;
    Dopisz(s, DDL);
}

void TexpoXML::ParaDat(TDataSeryjna DT, bool DDL, bool DniTak) { Dopisz(FiltrXML(Dat_S(DT, DniTak), 0), DDL); }

void TexpoXML::DefiStr(const QString& nazwa, const QString& S, int L, bool DDL)
{
    const QString w = FiltrXML(S, L);
    if (!w.isEmpty() || FpusteTak)
        StrRobo += u'<' + nazwa + u'>' + w + QStringLiteral("</") + nazwa + u'>';
    if (DDL)
        ZamknijLinie();
}

void TexpoXML::DefiFlo(const QString& nazwa, double V, int L, int D, bool DDL)
{
    const QString s = Flo_S(V, L, D, nazwa);
    // Zero handling: with FzeraTak off, the element is left out. With FzeraNic on, it is written
    // empty, and DefiStr then applies FpusteTak. For example, 0 with D = 2 gives "0.00"; with
    // FzeraTak and FzeraNic both on, the element becomes an empty pair of tags, or nothing when
    // FpusteTak is off.
    const bool zero = Flo_0(s);
    if (!zero || FzeraTak) {
        const QString wartosc = zero && FzeraNic ? QString() : s;
        if (L > 0 && wartosc.size() > L)
            throw EMojeBledy(BladLiczby(s, L, nazwa)); // the value filter would cut digits off
        DefiStr(nazwa, wartosc, L, false);
    }
    if (DDL)
        ZamknijLinie();
}

void TexpoXML::DefiDat(const QString& nazwa, TDataSeryjna DT, bool DniTak, bool DDL)
{
    const QString s = Dat_S(DT, DniTak);
    if (!s.isEmpty() || FzeraTak)
        DefiStr(nazwa, s, 0, false);
    if (DDL)
        ZamknijLinie();
}

void TexpoXML::DefiLog(const QString& nazwa, bool B, bool DDL)
{
    const bool duze = FduzeTak;
    FduzeTak = false;
    DefiStr(nazwa, Log_S(B), 0, DDL);
    FduzeTak = duze;
}

void TexpoXML::DefiStrEx(const QString& nazwa, const QString& cechy, const QString& S, int L, bool DDL)
{
    const QString w = FiltrXML(S, L);
    if (!w.isEmpty() || FpusteTak)
        StrRobo += u'<' + Sklej(nazwa, cechy) + u'>' + w + QStringLiteral("</") + nazwa + u'>';
    if (DDL)
        ZamknijLinie();
}

void TexpoXML::DefiIntEx(const QString& nazwa, const QString& cechy, int V, int L, bool DDL)
{
    // Integers are printed by QString::number, without Flo_S's rounding or width correction. Zero
    // follows the same FzeraTak and FzeraNic rules as DefiFlo. The caller's L is checked before
    // DefiStrEx could cut digits off.
    const QString s = QString::number(V);
    if (V != 0 || FzeraTak) {
        const QString wartosc = V == 0 && FzeraNic ? QString() : s;
        if (L > 0 && wartosc.size() > L)
            throw EMojeBledy(BladLiczby(s, L, nazwa));
        DefiStrEx(nazwa, cechy, wartosc, L, false);
    }
    if (DDL)
        ZamknijLinie();
}
