#pragma once
// The Polish text of an XML reader's error, for every reader of XML files:
// the place (line and column) and what is wrong, never the reader's own
// English text.
#include <QString>

class QXmlStreamReader;

// "wiersz L, kolumna K: <what is wrong>"; empty when the reader has no error.
QString BladXmlPL(const QXmlStreamReader& czytnik);
