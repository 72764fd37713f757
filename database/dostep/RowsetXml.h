#pragma once
// Datasets in the ADO XML rowset persistence format (the xmlns:s, dt, rs and
// z namespaces): a schema part describing every column with its type and
// size, then one z:row element per record whose attributes hold the values.
// A NULL value is a missing attribute; dates are ISO dates and date-times;
// blobs are hexadecimal (bin.hex); texts keep Polish letters and line breaks.
//
// Files are written whole or not at all. Reading parses and converts the whole
// file before the table is touched, so a refused file changes nothing. A file
// with a DTD or entity references is refused: nothing outside the file is
// ever fetched or expanded.
#include <QByteArray>
#include <QString>

class ZbiorDanych;
class TabelaPamieci;

// The data fields and the rows of the dataset's view (all of them when open;
// only the schema when closed).
QByteArray RowsetXml(ZbiorDanych& zbior);
void ZapiszRowsetXml(ZbiorDanych& zbior, const QString& plik);

// Loads the rows into the table, replacing its rows. A table with fields must
// find each of its data fields among the file's columns (else EMojeBledy
// naming the first missing column); a table without fields takes the file's
// columns. Extra columns of the file are ignored. The table stays open or
// closed as it was.
void WczytajRowsetXml(TabelaPamieci& tabela, const QString& plik);
void WczytajRowsetXml(TabelaPamieci& tabela, const QByteArray& dane, const QString& nazwaZrodla);
