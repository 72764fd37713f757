/*
 * Turns a QXmlStreamReader error into Polish text with its line and column. Opis passes a custom
 * error's text through as it stands and answers a premature end by its error code. Any other error
 * is found by matching the reader's English message against the table of whole-text patterns, with
 * up to two captured parts put into the Polish text. A message that no pattern matches gets a
 * general text, and BladXmlPL returns an empty string when the reader has no error.
 */
#include "framework/core/BledyXml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// One entry of the table that Opis walks in order; the first pattern that matches decides the
// text.
struct Tlumaczenie {
    const char* wzor; // the reader's English text, as a whole-text pattern
    const char* tekst; // the Polish text; %1, %2 take the pattern's groups
};

// The reader's texts a damaged or foreign file gives.
const Tlumaczenie Tlumaczenia[] = {
    {R"(Premature end of document\.)", "plik kończy się przedwcześnie (jest niepełny albo ucięty)"},
    {R"(Encountered incorrectly encoded content\.)",
     "znaki niezgodne z kodowaniem zadeklarowanym w pliku (plik zapisano w innym kodowaniu albo jest uszkodzony)"},
    {R"(Opening and ending tag mismatch\.)", "znacznik zamykający nie pasuje do otwierającego"},
    {R"(Extra content at end of document\.)", "dodatkowa treść po końcu dokumentu"},
    {R"(Start tag expected\.)", "oczekiwano znacznika otwierającego"},
    {R"(Invalid XML character\.)", "niedozwolony znak w XML"},
    {R"(Invalid XML name\.)", "niepoprawna nazwa w XML"},
    {R"(Invalid XML version string\.)", "niepoprawny numer wersji XML"},
    {R"(Unsupported XML version\.)", "nieobsługiwana wersja XML"},
    {R"(XML declaration not at start of document\.)", "deklaracja XML nie na początku dokumentu"},
    {R"((.*) is an invalid encoding name\.)", "niepoprawna nazwa kodowania %1"},
    {R"(Encoding (.*) is unsupported)", "nieobsługiwane kodowanie %1"},
    {R"(Attribute '(.*)' redefined\.)", "atrybut „%1” powtórzony"},
    {R"(Entity '(.*)' not declared\.)", "niezadeklarowana encja „%1”"},
    {R"(Reference to unparsed entity '(.*)'\.)", "odwołanie do encji „%1”"},
    {R"(Reference to external entity '(.*)' in attribute value\.)", "odwołanie do zewnętrznej encji „%1”"},
    {R"(Recursive entity detected\.)", "encja odwołuje się do samej siebie"},
    {R"(Invalid character reference\.)", "niepoprawne odwołanie do znaku"},
    {R"(Invalid entity value\.)", "niepoprawna wartość encji"},
    {R"(Namespace prefix '(.*)' not declared)", "niezadeklarowany przedrostek przestrzeni nazw „%1”"},
    {R"(Illegal namespace declaration\.)", "niepoprawna deklaracja przestrzeni nazw"},
    {R"(Sequence '\]\]>' not allowed in content\.)", "ciąg „]]>” niedozwolony w treści"},
    {R"(Invalid processing instruction name\.)", "niepoprawna nazwa instrukcji przetwarzania"},
    {R"(Expected (.*), but got '(.*)'\.)", "oczekiwano %1, a jest „%2”"},
    {R"(Unexpected '(.*)'\.)", "nieoczekiwane „%1”"},
};

QString Opis(const QXmlStreamReader& czytnik)
{
    if (czytnik.error() == QXmlStreamReader::CustomError)
        return czytnik.errorString(); // a reader's own text, already Polish
    // The premature end is known by its code, so its text needs no matching; this relies on that
    // entry staying first in the table.
    if (czytnik.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return QString::fromUtf8(Tlumaczenia[0].tekst);
    const QString angielski = czytnik.errorString();
    for (const Tlumaczenie& t : Tlumaczenia) {
        // anchoredPattern makes the pattern match only the whole message, never a part of it; each
        // pattern is compiled again on every call.
        const QRegularExpression wzor(QRegularExpression::anchoredPattern(QString::fromLatin1(t.wzor)));
        const QRegularExpressionMatch m = wzor.match(angielski);
        if (!m.hasMatch())
            continue;
        const QString tekst = QString::fromUtf8(t.tekst);
        // The number of groups picks the arg form: "Attribute 'id' redefined." captures "id" and
        // gives "atrybut „id” powtórzony".
        if (m.lastCapturedIndex() == 2)
            return tekst.arg(m.captured(1), m.captured(2));
        return m.lastCapturedIndex() == 1 ? tekst.arg(m.captured(1)) : tekst;
    }
    // Any message that no table entry matches, whatever the reader said, ends up as this general
    // text.
    return QStringLiteral("niepoprawna budowa dokumentu XML");
}

} // namespace

QString BladXmlPL(const QXmlStreamReader& czytnik)
{
    if (!czytnik.hasError())
        return {};
    // Line and column come from the reader's position when it stopped, so they point at the place
    // where the error was found.
    return QStringLiteral("wiersz %1, kolumna %2: %3")
        .arg(czytnik.lineNumber())
        .arg(czytnik.columnNumber())
        .arg(Opis(czytnik));
}
