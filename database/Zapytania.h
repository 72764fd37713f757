#pragma once
// Queries, commands and transactions as every data module uses them: one
// factory and one opener with one fixed set of options, so all datasets
// behave alike (all rows fetched at open, the first integer column as the
// read-only key, writes to the first table of the FROM clause).
#include "database/dostep/Polaczenie.h"
#include "database/dostep/TabelaPamieci.h"
#include "database/dostep/ZbiorDanych.h"

#include <exception>
#include <vector>

// The post record embedded in a data module once per query it owns. The
// engines that numbered a key without returning it needed a re-read after a
// post; SQLite always returns the key, so no query gets an after-post handler
// and FAtrapaRekordu changes nothing.
struct TSpecUdac {
    bool FAtrapaRekordu = false;
    // Posts, raising on failure.
    void Pelny_Post(ZbiorDanych* Q);
};

// Option codes of the opener, each beginning with ";" and followed directly
// by its value when it has one: ";Lpes" ";Lopt" ";KeyF" ";DMLr" ";UpTa"
// ";LSgs" ";TetP" ";FeNo" ";NoAc".
bool ZawieraOpcje(const QString& kod, const QString& opcje);
QString WartoscOpcji(const QString& kod, const QString& opcje);

// A new query owned by wlasciciel, not opened.
ZbiorDanych* KreujZapytanie(QObject* wlasciciel, const QString& nazwa, Polaczenie* polaczenie, const TtekstSQL& sql,
                            TSpecUdac* spec);

// (Re)opens the dataset: closed, read-only flag, filter cleared, index field
// names, the SQL (a blank text keeps the previous one), key field and
// updating table from the options, opened unless ";NoAc", first integer data
// field as the key, first row. All rows are always fetched (";FeNo" changes
// nothing); locking, refresh and parameter options have no meaning for SQLite.
void OtworzDataSet(ZbiorDanych* ds, const TtekstSQL& sql, const QString& polaIndeksu, bool tylkoDoOdczytu,
                   const QString& opcje = QString());
void OtworzZapytanie(ZbiorDanych* q, const TtekstSQL& sql, const QString& polaIndeksu, bool tylkoDoOdczytu,
                     const QString& opcje = QString());
void OtworzZbior(ZbiorDanych* ds, const TtekstSQL& sql, const std::vector<Pole*>& polaIndeksu, bool tylkoDoOdczytu,
                 const QString& opcje = QString());

// One statement; a blank text runs nothing and does not connect.
void WykonajSQL(QObject* wlasciciel, const TtekstSQL& sql, Polaczenie* polaczenie);

// Never nested: a start inside a running transaction does nothing, and so do
// a commit or a rollback outside one.
void RozpocznijTransakcje(Polaczenie* polaczenie);
void ZatwierdzTransakcje(Polaczenie* polaczenie);
void WycofajTransakcje(Polaczenie* polaczenie);
void RozpocznijTransakcjeQ(ZbiorDanych* q);
void ZatwierdzTransakcjeQ(ZbiorDanych* q);
void WycofajTransakcjeQ(ZbiorDanych* q);

// Copies the query's data fields and rows into the table and opens it.
void KopiujDoTabeliVT(TabelaPamieci* tabela, ZbiorDanych* q, bool czyscFiltr);
void IndeksujTabeleVT(TabelaPamieci* tabela, const QString& polaIndeksu, bool tylkoDoOdczytu,
                      const QString& opcje = QString());
void PrzygotujTabeleVT(TabelaPamieci* tabela, const QString& polaIndeksu, const QString& opcje = QString());

// Raises e again: the silent abort and the program's own exceptions as they
// are, anything else as EMojeBledy naming the query and the operation.
[[noreturn]] void ZglosBladOperacji(const ZbiorDanych* q, const QString& operacja, std::exception_ptr e);
