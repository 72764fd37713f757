#pragma once
// The installation as one value: what the running program shares among all
// the firms it opens. Today it holds the pay-component catalogue (one types
// table in the technical database, loaded at start by the types' module and
// reloaded whenever the types change). The main window's firm holds it
// (Tfirma::Instalacja()), so every board, window and data module handed the
// firm reaches it; a test hands its own firm, and with it its own catalogue.
#include "domain/Skladniki.h"

class Tinstalacja {
public:
    Tinstalacja() = default;
    Tinstalacja(const Tinstalacja&) = delete;
    Tinstalacja& operator=(const Tinstalacja&) = delete;

    // The pay-component types and what is derived from them.
    TkatalogSkladnikow& Skladniki() { return Fskladniki; }
    const TkatalogSkladnikow& Skladniki() const { return Fskladniki; }

private:
    TkatalogSkladnikow Fskladniki;
};
