#pragma once
// RTF to and from a QTextDocument. Templates and documents kept in the
// database stay RTF, and the clerk opens other programs' files, so the reader
// takes what word processors write and never runs, fetches or embeds
// anything; what it cannot read stays visible as text.
//
// The writer emits \rtf1\ansi\ansicpg1250 with one font and colour table and
// text escaped as TekstDoRtf does. A document it wrote reads back equal, and
// written again gives the same bytes.
#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

// The visible marker of a page break; printing splits the document at it.
inline const QString ZnacznikNowejStrony = QStringLiteral("<<<_nowa_strona_>>>");
// What stands in place of a picture or an embedded object the reader skips.
inline const QString ZastepnikObrazu = QStringLiteral("[obraz pominięty]");
inline const QString ZastepnikObiektu = QStringLiteral("[obiekt pominięty]");

// True when the bytes begin with "{\rtf".
bool JestRtf(const QByteArray& dane);

// Reads at the cursor: its selection is replaced, the cursor ends after what
// was read. Bytes that are not RTF go in as plain text (a byte-order mark
// decides the encoding, else Windows-1250). Damaged input gives what could be
// read; nothing here throws on bad data.
void CzytajRtf(QTextCursor& kursor, const QByteArray& dane);
// The whole document replaced by what the bytes hold.
void WczytajRtf(QTextDocument& dokument, const QByteArray& dane);
QByteArray ZapiszRtf(const QTextDocument& dokument);

// Lengths of a QTextDocument's formats (margins, indents, tab stops) are in
// pixels of the resolution the document's layout scales from; these ask it.
int DpiDokumentu();
double TwipyNaDokument(int twipy);
int DokumentNaTwipy(double dlugosc);
