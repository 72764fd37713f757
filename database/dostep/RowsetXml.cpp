/*
 * Converts between a dataset and an XML rowset document. Writing walks the dataset's data fields
 * once to emit the schema's AttributeType elements through OpisTypuRowsetXml, then walks its rows
 * and turns each non-NULL value to text with TekstWartosciRowsetXml; the whole document is built
 * in memory before any file is written. Reading streams the XML with QXmlStreamReader, collects a
 * Kolumna per schema column, matches columns to fields at the first row and converts each row with
 * WartoscZTekstu into a buffer. The table's fields and rows change only after the whole input has
 * passed.
 */
#include "database/dostep/RowsetXml.h"

#include "database/dostep/TabelaPamieci.h"
#include "framework/core/Bledy.h"
#include "framework/core/BledyXml.h"
#include "framework/core/PlikiPrywatne.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Namespace URIs are compared as exact strings when reading, so a file must use them exactly as
// written here.
const QString NsS = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString NsDt = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString NsRs = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString NsZ = QStringLiteral("#RowsetSchema");
// Written as the dt:maxLength of every column marked rs:long, that is memo texts and blobs.
constexpr const char* DlugiRozmiar = "2147483647";
// Far above any table of the program; a larger file is no rowset of ours.
constexpr qint64 NajwiekszyPlik = qint64(512) * 1024 * 1024;

// ---- writing ----

bool ProstaNazwa(const QString& n)
{
    // A plain name starts with an ASCII letter or underscore and goes on with letters, digits or
    // underscores, so "Kwota_1" passes while "1rok" or "Płaca" does not.
    if (n.isEmpty())
        return false;
    for (qsizetype i = 0; i < n.size(); ++i) {
        const QChar c = n.at(i);
        const bool litera = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                            || c == QLatin1Char('_');
        const bool cyfra = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!(litera || (i > 0 && cyfra)))
            return false;
    }
    // "xml..." names are reserved in XML.
    return !n.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

QString LiczbaXml(double v)
{
    // std::to_chars gives the shortest text that reads back to the same double and ignores the
    // locale, so 0.1 is written as "0.1" and the decimal point is never a comma.
    char bufor[64];
    const auto w = std::to_chars(bufor, bufor + sizeof bufor, v);
    return QString::fromLatin1(bufor, static_cast<qsizetype>(w.ptr - bufor));
}

bool ZnakDozwolonyXml(char32_t c)
{
    // The Char rule of XML 1.0: most control characters below 0x20, surrogate code points, 0xFFFE
    // and 0xFFFF cannot appear in a document, not even escaped.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

bool TekstDozwolonyXml(const QString& s)
{
    // Checked on code points, so a well-formed surrogate pair counts as one supplementary
    // character.
    for (char32_t c : s.toUcs4())
        if (!ZnakDozwolonyXml(c))
            return false;
    return true;
}

QString IsoDaty(double serial, bool zCzasem)
{
    QString s = IsoZDaty(serial, true);
    // An empty result from IsoZDaty is returned as it is.
    if (s.isEmpty())
        return s;
    if (zCzasem) {
        // A date-only text gets a midnight time so the T separator always lands at index 10:
        // "YYYY-MM-DD" becomes "YYYY-MM-DDT00:00:00". A date column keeps only the first ten
        // characters.
        if (s.size() == 10)
            s += QStringLiteral(" 00:00:00");
        s[10] = QLatin1Char('T');
    } else {
        s.truncate(10);
    }
    return s;
}

void OpisTypuRowsetXml(QXmlStreamWriter& w, const Pole* p)
{
    w.writeStartElement(NsS, QStringLiteral("datatype"));
    // rs:long is what TypKolumny uses to read a string column back as a memo rather than as a
    // sized text.
    auto dlugi = [&] {
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QLatin1String(DlugiRozmiar));
        w.writeAttribute(NsRs, QStringLiteral("long"), QStringLiteral("true"));
    };
    switch (p->Typ()) {
    case TtypPola::String:
    case TtypPola::WideString:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("string"));
        // Only the non-wide types carry rs:dbtype "str"; its absence is how reading tells
        // WideString and WideMemo from String and Memo.
        if (p->Typ() == TtypPola::String)
            w.writeAttribute(NsRs, QStringLiteral("dbtype"), QStringLiteral("str"));
        // A field without a positive Rozmiar is described as 255 wide, and a table built from the
        // file then refuses longer texts in it.
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QString::number(p->Rozmiar > 0 ? p->Rozmiar : 255));
        if (p->StalaDlugosc)
            w.writeAttribute(NsRs, QStringLiteral("fixedlength"), QStringLiteral("true"));
        break;
    case TtypPola::Memo:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("string"));
        w.writeAttribute(NsRs, QStringLiteral("dbtype"), QStringLiteral("str"));
        dlugi();
        break;
    case TtypPola::WideMemo:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("string"));
        dlugi();
        break;
    case TtypPola::Integer:
    case TtypPola::AutoInc:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("int"));
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QStringLiteral("4"));
        w.writeAttribute(NsRs, QStringLiteral("precision"), QStringLiteral("10"));
        w.writeAttribute(NsRs, QStringLiteral("fixedlength"), QStringLiteral("true"));
        break;
    case TtypPola::Smallint:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("i2"));
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QStringLiteral("2"));
        w.writeAttribute(NsRs, QStringLiteral("precision"), QStringLiteral("5"));
        w.writeAttribute(NsRs, QStringLiteral("fixedlength"), QStringLiteral("true"));
        break;
    case TtypPola::Largeint:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("i8"));
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QStringLiteral("8"));
        w.writeAttribute(NsRs, QStringLiteral("precision"), QStringLiteral("19"));
        w.writeAttribute(NsRs, QStringLiteral("fixedlength"), QStringLiteral("true"));
        break;
    case TtypPola::Float:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("float"));
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QStringLiteral("8"));
        w.writeAttribute(NsRs, QStringLiteral("precision"), QStringLiteral("15"));
        w.writeAttribute(NsRs, QStringLiteral("fixedlength"), QStringLiteral("true"));
        break;
    case TtypPola::Date:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("date"));
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QStringLiteral("6"));
        w.writeAttribute(NsRs, QStringLiteral("fixedlength"), QStringLiteral("true"));
        break;
    case TtypPola::DateTime:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("dateTime"));
        w.writeAttribute(NsRs, QStringLiteral("dbtype"), QStringLiteral("variantdate"));
        w.writeAttribute(NsDt, QStringLiteral("maxLength"), QStringLiteral("16"));
        w.writeAttribute(NsRs, QStringLiteral("fixedlength"), QStringLiteral("true"));
        break;
    case TtypPola::Blob:
        w.writeAttribute(NsDt, QStringLiteral("type"), QStringLiteral("bin.hex"));
        dlugi();
        break;
    }
    // Only an AutoInc column is declared never NULL; every other type may be absent from a row.
    w.writeAttribute(NsRs, QStringLiteral("maybenull"), p->Typ() == TtypPola::AutoInc ? QStringLiteral("false")
                                                                                     : QStringLiteral("true"));
    w.writeEndElement();
}

QString TekstWartosciRowsetXml(const Pole* p, const QVariant& v, int wiersz)
{
    // Each type is written in the form WartoscZTekstu parses back: integers as decimal 64-bit
    // text, floats through LiczbaXml, dates through IsoDaty and blobs as upper-case hex.
    switch (p->Typ()) {
    case TtypPola::String:
    case TtypPola::WideString:
    case TtypPola::Memo:
    case TtypPola::WideMemo: {
        const QString s = v.toString();
        // A character XML cannot hold is refused rather than dropped; the row number counts from 1
        // because the caller passes r + 1.
        if (!TekstDozwolonyXml(s))
            throw EMojeBledy(QStringLiteral("Pole \"%1\" w wierszu %2 zawiera znak, którego nie można zapisać w pliku XML.")
                                 .arg(p->NazwaPola())
                                 .arg(wiersz));
        return s;
    }
    case TtypPola::Integer:
    case TtypPola::Smallint:
    case TtypPola::AutoInc:
    case TtypPola::Largeint:
        return QString::number(v.toLongLong());
    case TtypPola::Float:
        return LiczbaXml(v.toDouble());
    case TtypPola::Date:
        return IsoDaty(v.toDouble(), false);
    case TtypPola::DateTime:
        return IsoDaty(v.toDouble(), true);
    case TtypPola::Blob:
        return QString::fromLatin1(v.toByteArray().toHex().toUpper());
    }
    // Reached only for a type the switch does not list.
    return v.toString();
}

// ---- reading ----

struct Kolumna {
    QString nazwa;     // the column's name
    QString atrybut;   // the attribute that carries its values
    QString typ;       // dt:type
    QString dbtyp;     // rs:dbtype
    // dt:maxLength, which is 0 when absent or not a number.
    int rozmiar = 0;
    // rs:long="true"; such a string column becomes a memo and its size is not kept.
    bool dlugi = false;
    // This flag and autoinc are set only by the exact text "true" in rs:fixedlength and
    // rs:autoincrement.
    bool stala = false;
    bool autoinc = false;
};

// Marked noreturn, so the switch cases in WczytajRowsetXml that call it need no break.
[[noreturn]] void Odrzuc(const QString& zrodlo, const QString& powod)
{
    throw EMojeBledy(QStringLiteral("Nie można wczytać pliku \"%1\":\r\n%2").arg(zrodlo, powod));
}

void SprawdzRozmiar(const QString& zrodlo, qint64 rozmiar)
{
    // Applied to the file's size before it is read and again to the bytes, so the in-memory
    // overload keeps the same limit.
    if (rozmiar > NajwiekszyPlik)
        Odrzuc(zrodlo, QStringLiteral("plik jest większy niż %1 MB.").arg(NajwiekszyPlik / (1024 * 1024)));
}

// The range of an integer field's type: a value beyond it would be cut.
bool ZakresCalkowitych(TtypPola typ, qint64& od, qint64& doWartosci)
{
    // Largeint and every non-integer type get no range here, so only 32- and 16-bit fields are
    // checked; a Largeint is bounded only by toLongLong's 64-bit parse.
    switch (typ) {
    case TtypPola::Integer:
    case TtypPola::AutoInc:
        od = std::numeric_limits<qint32>::min();
        doWartosci = std::numeric_limits<qint32>::max();
        return true;
    case TtypPola::Smallint:
        od = std::numeric_limits<qint16>::min();
        doWartosci = std::numeric_limits<qint16>::max();
        return true;
    default:
        return false;
    }
}

TtypPola TypKolumny(const Kolumna& k)
{
    const QString t = k.typ.toLower();
    // Unsigned types map to a signed type wide enough for them: ui1 and ui2 fit in 32 bits, ui4
    // needs 64. Only this int family turns into AutoInc when rs:autoincrement is set.
    if (t == QLatin1String("int") || t == QLatin1String("i4") || t == QLatin1String("ui2") || t == QLatin1String("ui1")
        || t == QLatin1String("i1"))
        return k.autoinc ? TtypPola::AutoInc : TtypPola::Integer;
    if (t == QLatin1String("i2"))
        return TtypPola::Smallint;
    if (t == QLatin1String("i8") || t == QLatin1String("ui4") || t == QLatin1String("ui8"))
        return TtypPola::Largeint;
    if (t == QLatin1String("float") || t == QLatin1String("r8") || t == QLatin1String("r4") || t == QLatin1String("number")
        || t == QLatin1String("fixed.14.4"))
        return TtypPola::Float;
    if (t == QLatin1String("date"))
        return TtypPola::Date;
    if (t.startsWith(QLatin1String("datetime")))
        return TtypPola::DateTime;
    if (t == QLatin1String("bin.hex") || t == QLatin1String("bin.base64"))
        return TtypPola::Blob;
    // Any type not listed, including "string" or none at all, is text: rs:dbtype "str" picks the
    // non-wide kind and rs:long the memo kind.
    const bool ansi = k.dbtyp.compare(QLatin1String("str"), Qt::CaseInsensitive) == 0;
    if (k.dlugi)
        return ansi ? TtypPola::Memo : TtypPola::WideMemo;
    return ansi ? TtypPola::String : TtypPola::WideString;
}

bool DataZTekstuXml(QString s, double& wynik)
{
    s = s.trimmed();
    // Keeps the date and at most eight time characters: "YYYY-MM-DDThh:mm:ss.fffZ" becomes
    // "YYYY-MM-DD hh:mm:ss". A text without T or a space at index 10 is cut to its first ten
    // characters.
    if (s.size() > 10 && (s.at(10) == QLatin1Char('T') || s.at(10) == QLatin1Char(' ')))
        s = s.left(10) + QLatin1Char(' ') + s.mid(11, 8);
    else
        s.truncate(10);
    const QByteArray b = s.toLatin1();
    bool ok = false;
    wynik = DataZIso(b.constData(), static_cast<int>(b.size()), &ok);
    return ok;
}

QVariant WartoscZTekstu(const Pole* p, const QString& s, bool base64, bool& ok)
{
    // ok starts true so texts, which accept any value, pass; every other branch sets it from its
    // own parse.
    ok = true;
    switch (p->Typ()) {
    case TtypPola::String:
    case TtypPola::WideString:
    case TtypPola::Memo:
    case TtypPola::WideMemo:
        // Texts are kept as read, untrimmed, unlike the numeric and binary branches.
        return QVariant(s);
    case TtypPola::Integer:
    case TtypPola::Smallint:
    case TtypPola::AutoInc:
    case TtypPola::Largeint: {
        // toLongLong fails on text beyond 64 bits; narrower fields are range-checked later by the
        // caller.
        const qlonglong v = s.trimmed().toLongLong(&ok);
        return QVariant(v);
    }
    case TtypPola::Float: {
        const QByteArray b = s.trimmed().toLatin1();
        double v = 0;
        const auto w = std::from_chars(b.constData(), b.constData() + b.size(), v);
        // The whole trimmed text must be consumed and the result finite, so "1.5x", "inf" and
        // "nan" are refused.
        ok = w.ec == std::errc() && w.ptr == b.constData() + b.size() && std::isfinite(v);
        return QVariant(v);
    }
    case TtypPola::Date:
    case TtypPola::DateTime: {
        double d = 0;
        ok = DataZTekstuXml(s, d);
        return QVariant(d);
    }
    case TtypPola::Blob: {
        const QByteArray b = s.trimmed().toLatin1();
        if (base64) {
            // Base64 with any invalid character is refused rather than skipped, through
            // AbortOnBase64DecodingErrors.
            auto r = QByteArray::fromBase64Encoding(b, QByteArray::AbortOnBase64DecodingErrors);
            ok = static_cast<bool>(r);
            return QVariant(r.decoded);
        }
        // The hex check is needed because fromHex itself skips characters that are not hex digits;
        // an odd count is refused too.
        ok = b.size() % 2 == 0;
        for (char c : b)
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                ok = false;
        return QVariant(QByteArray::fromHex(b));
    }
    }
    return QVariant(s);
}

} // namespace

QByteArray RowsetXml(ZbiorDanych& zbior)
{
    // Only data fields are written, and their position here fixes rs:number and the cN attribute
    // names.
    std::vector<Pole*> pola;
    for (Pole* p : zbior.Pola())
        if (p->JestDanych())
            pola.push_back(p);

    QByteArray wynik;
    // Output goes to a byte array, so when TekstWartosciRowsetXml throws, only this local buffer
    // holds the partial document.
    QXmlStreamWriter w(&wynik);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    // Declared before the root element, so the writer puts all four prefixes on xml and every
    // later element reuses them.
    w.writeNamespace(NsS, QStringLiteral("s"));
    w.writeNamespace(NsDt, QStringLiteral("dt"));
    w.writeNamespace(NsRs, QStringLiteral("rs"));
    w.writeNamespace(NsZ, QStringLiteral("z"));
    w.writeStartElement(QStringLiteral("xml"));

    w.writeStartElement(NsS, QStringLiteral("Schema"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
    w.writeStartElement(NsS, QStringLiteral("ElementType"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
    w.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
    w.writeAttribute(NsRs, QStringLiteral("updatable"), QStringLiteral("true"));
    std::vector<QString> atrybuty;
    for (size_t i = 0; i < pola.size(); ++i) {
        const Pole* p = pola[i];
        // A name that is not plain becomes "c" plus its position, so the fourth field "Płaca" gets
        // attribute c3 and keeps its real name in rs:name, which reading takes as the column name.
        const QString atr = ProstaNazwa(p->NazwaPola()) ? p->NazwaPola() : QStringLiteral("c") + QString::number(i);
        atrybuty.push_back(atr);
        w.writeStartElement(NsS, QStringLiteral("AttributeType"));
        w.writeAttribute(QStringLiteral("name"), atr);
        if (atr != p->NazwaPola())
            w.writeAttribute(NsRs, QStringLiteral("name"), p->NazwaPola());
        w.writeAttribute(NsRs, QStringLiteral("number"), QString::number(i + 1));
        // AutoInc fields are flagged autoincrement instead of nullable, and reading uses that flag
        // to rebuild the type.
        if (p->Typ() == TtypPola::AutoInc)
            w.writeAttribute(NsRs, QStringLiteral("autoincrement"), QStringLiteral("true"));
        else
            w.writeAttribute(NsRs, QStringLiteral("nullable"), QStringLiteral("true"));
        w.writeAttribute(NsRs, QStringLiteral("writeunknown"), QStringLiteral("true"));
        OpisTypuRowsetXml(w, p);
        w.writeEndElement();
    }
    w.writeEmptyElement(NsS, QStringLiteral("extends"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("rs:rowbase"));
    w.writeEndElement(); // ElementType
    w.writeEndElement(); // Schema

    w.writeStartElement(NsRs, QStringLiteral("data"));
    // A closed dataset yields the schema and an empty data element.
    if (zbior.Aktywny()) {
        const int n = zbior.LiczbaRekordow();
        for (int r = 0; r < n; ++r) {
            // writeEmptyElement leaves the element open for attributes until the next write, so
            // each value below becomes an attribute of this row.
            w.writeEmptyElement(NsZ, QStringLiteral("row"));
            for (size_t i = 0; i < pola.size(); ++i) {
                const QVariant v = zbior.WartoscWiersza(r, pola[i]);
                // An invalid QVariant is treated the same as a null one.
                if (!v.isValid() || v.isNull())
                    continue; // NULL: no attribute
                w.writeAttribute(atrybuty[i], TekstWartosciRowsetXml(pola[i], v, r + 1));
            }
        }
    }
    w.writeEndElement(); // data
    w.writeEndElement(); // xml
    w.writeEndDocument();
    return wynik;
}

// Builds the whole document before ZapiszPlikPrywatny runs, so a value that cannot be written in
// XML throws before the file is touched.
void ZapiszRowsetXml(ZbiorDanych& zbior, const QString& plik)
{
    // Rows of people and pay: owner-only, never through a link.
    ZapiszPlikPrywatny(plik, RowsetXml(zbior));
}

void WczytajRowsetXml(TabelaPamieci& tabela, const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw EMojeBledy(QStringLiteral("Nie można otworzyć pliku:  ") + plik + QStringLiteral("\r\n") + f.errorString());
    SprawdzRozmiar(plik, f.size()); // before anything is read
    const QByteArray dane = f.readAll();
    // A read that stops early is refused rather than parsed as a shorter document.
    if (f.error() != QFileDevice::NoError)
        throw EMojeBledy(QStringLiteral("Błąd odczytu pliku:  ") + plik);
    WczytajRowsetXml(tabela, dane, plik);
}

void WczytajRowsetXml(TabelaPamieci& tabela, const QByteArray& dane, const QString& zrodlo)
{
    // A table in edit state is refused before anything is parsed.
    if (tabela.JestEdycja())
        throw EMojeBledy(QStringLiteral("Tabela \"%1\" jest w stanie edycji").arg(tabela.Nazwa()));
    SprawdzRozmiar(zrodlo, dane.size());
    // A table without fields takes its fields from the file, but only while closed.
    const bool nowePola = tabela.LiczbaPol() == 0;
    if (nowePola && tabela.Aktywny())
        Odrzuc(zrodlo, QStringLiteral("otwarta tabela nie ma pól."));

    // The schema precedes the data: at the first row (or at the end) the
    // table's fields are matched to the file's columns; every row is then
    // converted as it is read. The table itself changes only at the end.
    std::vector<Kolumna> kolumny;
    TabelaPamieci wzor; // describes the fields made from the file
    // opis is the field list rows are converted against: the table itself, or wzor once przygotuj
    // has built fields from the file.
    const TabelaPamieci* opis = &tabela;
    std::vector<std::pair<int, const Kolumna*>> mapa; // field index -> column
    std::vector<std::pair<QString, long>> kolejne;    // attribute name -> entry of mapa (-1: not taken)
    bool przygotowane = false;
    auto przygotuj = [&] {
        // Runs once, at the first z:row or after parsing when there are no rows; by then the
        // column list is final, because later AttributeType elements are refused.
        if (przygotowane)
            return;
        przygotowane = true;
        QHash<QString, const Kolumna*> poNazwie;
        // Keys are upper-cased so matching ignores case; of two columns whose names differ only in
        // case, QHash::insert keeps the later one.
        for (const Kolumna& k : kolumny)
            poNazwie.insert(k.nazwa.toUpper(), &k);
        if (!nowePola) {
            for (Pole* p : tabela.Pola()) {
                if (!p->JestDanych())
                    continue;
                const Kolumna* k = poNazwie.value(p->NazwaPola().toUpper(), nullptr);
                // The first data field missing from the file stops the load; the table's non-data
                // fields are not looked for.
                if (!k)
                    Odrzuc(zrodlo, QStringLiteral("brak kolumny \"%1\".").arg(p->NazwaPola()));
                mapa.emplace_back(p->Indeks(), k);
            }
        } else {
            // Every column of the file becomes a field of wzor, in schema order.
            for (const Kolumna& k : kolumny) {
                Pole* p = wzor.DodajPole(k.nazwa, TypKolumny(k));
                // Only sized texts keep dt:maxLength; a long column's size is not carried over.
                if (JestTypemTekstu(p->Typ()) && !k.dlugi)
                    p->Rozmiar = k.rozmiar;
                p->StalaDlugosc = k.stala;
                mapa.emplace_back(p->Indeks(), &k);
            }
            opis = &wzor;
        }
        // One entry per schema column, in schema order; a column that no field maps to gets -1,
        // and its values are ignored.
        for (const Kolumna& k : kolumny) {
            long wpis = -1;
            for (size_t i = 0; i < mapa.size(); ++i)
                if (mapa[i].second == &k)
                    wpis = static_cast<long>(i);
            kolejne.emplace_back(k.atrybut, wpis);
        }
    };
    // Attributes come in the schema's order as a rule: each is first compared
    // with the column after the previous one, and searched for only when that fails.
    auto znajdz = [&](QStringView nazwa, size_t& poz) -> long {
        // A circular search from poz. With columns a, b, c and a row holding c then a, c is found
        // on the third try and poz becomes 3; then a is found at (3+0)%3 = 0 on the first try and
        // poz becomes 1. An unknown name costs one full round and gives -1.
        for (size_t n = 0; n < kolejne.size(); ++n) {
            const size_t i = (poz + n) % kolejne.size();
            if (kolejne[i].first == nazwa) {
                poz = i + 1;
                return kolejne[i].second;
            }
        }
        return -1;
    };

    std::vector<ZbiorDanych::Wiersz> gotowe;
    auto wiersz = [&](const QXmlStreamAttributes& atrybuty) {
        przygotuj();
        // Row number counted from 1, for messages.
        const size_t nr = gotowe.size() + 1;
        // Sized to all fields of opis, non-data ones included; each slot starts as an invalid
        // QVariant.
        ZbiorDanych::Wiersz w(static_cast<size_t>(opis->LiczbaPol()));
        size_t poz = 0;
        for (const QXmlStreamAttribute& at : atrybuty) {
            // Namespaced attributes are not column values; the writer gives values unprefixed
            // names only.
            if (!at.namespaceUri().isEmpty())
                continue;
            const long wpis = znajdz(at.name(), poz);
            if (wpis < 0)
                continue; // a column the table does not take
            const auto& [indeks, k] = mapa[static_cast<size_t>(wpis)];
            const QString tekst = at.value().toString();
            const Pole* p = opis->PoleNr(indeks);
            bool ok = false;
            // The column's dt:type chooses base64 or hex for blobs; every other type ignores the
            // flag.
            const QVariant v = WartoscZTekstu(p, tekst, k->typ == QLatin1String("bin.base64"), ok);
            if (!ok)
                Odrzuc(zrodlo, QStringLiteral("niepoprawna wartość \"%1\" kolumny \"%2\" w wierszu %3.")
                                   .arg(tekst.left(40), k->nazwa)
                                   .arg(nr));
            qint64 od = 0;
            qint64 doWartosci = 0;
            // Integer and Smallint values are checked after parsing, so 40000 in a Smallint column
            // is refused instead of being cut down.
            if (ZakresCalkowitych(p->Typ(), od, doWartosci) && (v.toLongLong() < od || v.toLongLong() > doWartosci))
                Odrzuc(zrodlo, QStringLiteral("wartość %1 kolumny \"%2\" w wierszu %3 jest poza zakresem od %4 do %5.")
                                   .arg(v.toLongLong())
                                   .arg(k->nazwa)
                                   .arg(nr)
                                   .arg(od)
                                   .arg(doWartosci));
            // A text longer than the field's Rozmiar, counted in UTF-16 units, is refused; a
            // Rozmiar of 0 skips the check.
            if (JestTypemTekstu(p->Typ()) && p->Rozmiar > 0 && tekst.size() > p->Rozmiar)
                Odrzuc(zrodlo, QStringLiteral("wartość kolumny \"%1\" w wierszu %2 jest dłuższa niż %3 znaków.")
                                   .arg(k->nazwa)
                                   .arg(nr)
                                   .arg(p->Rozmiar));
            w[static_cast<size_t>(indeks)] = v; // a missing attribute stays NULL
        }
        gotowe.push_back(std::move(w));
    };

    // The token loop below stops at the end of the data or at the first error.
    QXmlStreamReader r(dane);
    bool jestSchemat = false;
    bool wDanych = false;
    long biezaca = -1;
    // Element depth, used only to require that the outermost element is named xml.
    int glebokosc = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        switch (token) {
        case QXmlStreamReader::DTD:
            Odrzuc(zrodlo, QStringLiteral("plik zawiera deklarację DTD."));
        case QXmlStreamReader::EntityReference:
            Odrzuc(zrodlo, QStringLiteral("plik zawiera odwołanie do encji."));
        case QXmlStreamReader::StartElement: {
            ++glebokosc;
            const auto ns = r.namespaceUri();
            const auto nazwa = r.name();
            // Only the root's local name is checked, not its namespace.
            if (glebokosc == 1 && nazwa != QLatin1String("xml"))
                Odrzuc(zrodlo, QStringLiteral("to nie jest plik zbioru danych XML."));
            if (ns == NsS && nazwa == QLatin1String("Schema")) {
                jestSchemat = true;
            } else if (ns == NsS && nazwa == QLatin1String("AttributeType")) {
                // A column description after the first row would change the field map przygotuj
                // has already fixed, so it is refused.
                if (przygotowane)
                    Odrzuc(zrodlo, QStringLiteral("opis kolumn po danych."));
                Kolumna k;
                k.atrybut = r.attributes().value(QStringLiteral("name")).toString();
                // rs:name, when present, holds the real column name and the plain name serves only
                // as the attribute, as RowsetXml writes for cN names.
                k.nazwa = r.attributes().hasAttribute(NsRs, QStringLiteral("name"))
                              ? r.attributes().value(NsRs, QStringLiteral("name")).toString()
                              : k.atrybut;
                k.autoinc = r.attributes().value(NsRs, QStringLiteral("autoincrement")) == QLatin1String("true");
                if (k.atrybut.isEmpty())
                    Odrzuc(zrodlo, QStringLiteral("kolumna bez nazwy w opisie zbioru."));
                kolumny.push_back(k);
                biezaca = static_cast<long>(kolumny.size()) - 1;
            } else if (ns == NsS && nazwa == QLatin1String("datatype") && biezaca >= 0) {
                // Type details apply only inside an AttributeType; biezaca is -1 elsewhere, so a
                // datatype outside one is ignored.
                Kolumna& k = kolumny[static_cast<size_t>(biezaca)];
                const auto a = r.attributes();
                k.typ = a.value(NsDt, QStringLiteral("type")).toString();
                k.dbtyp = a.value(NsRs, QStringLiteral("dbtype")).toString();
                k.rozmiar = a.value(NsDt, QStringLiteral("maxLength")).toInt();
                k.dlugi = a.value(NsRs, QStringLiteral("long")) == QLatin1String("true");
                k.stala = a.value(NsRs, QStringLiteral("fixedlength")) == QLatin1String("true");
            } else if (ns == NsRs && nazwa == QLatin1String("data")) {
                // Data before any Schema element is refused, since its rows could not be mapped.
                if (!jestSchemat)
                    Odrzuc(zrodlo, QStringLiteral("brak opisu kolumn zbioru."));
                wDanych = true;
            } else if (wDanych && ns == NsZ && nazwa == QLatin1String("row")) {
                // Only a z:row inside rs:data is a record; one anywhere else is ignored.
                wiersz(r.attributes());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --glebokosc;
            // Closing an AttributeType ends the scope of datatype details; closing rs:data ends
            // the scope of rows.
            if (r.namespaceUri() == NsS && r.name() == QLatin1String("AttributeType"))
                biezaca = -1;
            else if (r.namespaceUri() == NsRs && r.name() == QLatin1String("data"))
                wDanych = false;
            break;
        default:
            break;
        }
    }
    // A malformed document is refused with the reader's message even after rows were converted;
    // the table is still untouched here.
    if (r.hasError())
        Odrzuc(zrodlo, QStringLiteral("błąd w treści XML (%1).").arg(BladXmlPL(r)));
    if (!jestSchemat)
        Odrzuc(zrodlo, QStringLiteral("brak opisu kolumn zbioru."));
    // Called again for a file without rows, so a fieldless table still gets the file's columns and
    // an existing table is still checked.
    przygotuj();

    // Only now the table changes.
    const bool byloOtwarte = tabela.Aktywny();
    // TrwaleDane is raised only for this Zamknij and then restored, so the table keeps its own
    // setting for later closes.
    const bool trwale = tabela.TrwaleDane;
    if (byloOtwarte) {
        tabela.TrwaleDane = true;
        tabela.Zamknij();
        tabela.TrwaleDane = trwale;
    }
    // Rows go in after Wyczysc and after any new fields, which copy their size and fixed-length
    // flag from wzor.
    tabela.Wyczysc();
    if (nowePola) {
        for (const Pole* p : wzor.Pola()) {
            Pole* n = tabela.DodajPole(p->NazwaPola(), p->Typ());
            n->Rozmiar = p->Rozmiar;
            n->StalaDlugosc = p->StalaDlugosc;
        }
    }
    for (const ZbiorDanych::Wiersz& w : gotowe)
        tabela.DodajWierszDanych(w);
    // Reopened only if it was open before the Zamknij above.
    if (byloOtwarte)
        tabela.Otworz();
}
