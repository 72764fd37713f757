#pragma once
// In-memory table (the stand-in for the access pack's virtual table): a
// dataset whose rows live only in memory. Fields are declared like those of a
// query (DodajPole, TgeneratorPol) or copied from another dataset (KopiujZ);
// posts and deletes change the rows in memory only. Sorting, filtering,
// locating and bookmarks are those of ZbiorDanych.
//
// TrwaleDane: rows survive Zamknij() (the persistent-data option); otherwise
// closing empties the table.
//
// The ADO XML rowset file format is a separate unit built on DodajPole,
// DodajWierszDanych and DaneWiersza.
#include "database/dostep/ZbiorDanych.h"

class TabelaPamieci : public ZbiorDanych {
public:
    explicit TabelaPamieci(QObject* wlasciciel = nullptr);

    bool TrwaleDane = false;

    // Removes every row (the table may be open or closed).
    void Wyczysc();
    // Takes the data fields (name, type, size, label) and the rows of the
    // source as its view shows them. The table is closed first and left closed.
    void KopiujZ(ZbiorDanych& zrodlo);
    // One row of data values in field order (missing values are NULL); the
    // table must be closed or browsing.
    void DodajWierszDanych(const Wiersz& w);

protected:
    void PobierzWiersze() override;
    void ZapiszWiersz(bool nowy) override;
    void UsunWiersz(size_t r) override;
    void ZwolnijWiersze() override;
    bool KluczZPierwszegoPola() const override { return false; }
    void WyczyscDoOdswiezenia() override { m_widok.clear(); } // the rows are the data
};
