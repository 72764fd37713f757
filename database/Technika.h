#pragma once
// The technical database of the installation, the file all firms share, and
// the data modules the running program keeps on it. The installation holds
// one (Tinstalacja::BazaTechniczna()), so code handed a firm reaches them
// through it (firma.Instalacja().ModulSkladn()); the main window makes the
// modules at start and hands them over, a test hands over its own.
#include <memory>

// The technical database's connection.
#include "database/OpisPolaczenia.h"
#include "database/dostep/Polaczenie.h"

class TModulSkladn;
// The technical database's data module.
class TModulBazy;

class Ttechnika {
public:
    Ttechnika();
    ~Ttechnika();
    Ttechnika(const Ttechnika&) = delete;
    Ttechnika& operator=(const Ttechnika&) = delete;

    // The pay-component types' module, loading the installation's catalogue;
    // none until one is handed over.
    TModulSkladn* ModulSkladn() const { return FmodulSkladn.get(); }
    // Takes the module over (the one held before goes); nullptr drops it. Returns the new one.
    TModulSkladn* UstawModulSkladn(std::unique_ptr<TModulSkladn> modul);

    // ---- The technical database's data module (database/ModulBazy.h): its
    // users, documents and templates. Made by the main window at start on
    // the technical connection; none until one is handed over. Code handed a
    // firm reaches it as firma.Instalacja().BazaTechniczna().ModulBazy().
    TModulBazy* ModulBazy() const { return FmodulBazy.get(); }
    // The module, for an operation that cannot go on without it: none is
    // refused with a message ("Baza techniczna nie jest otwarta !").
    // Defined with the module (database/ModulBazy.cpp), as is the next one.
    TModulBazy& WymaganyModulBazy() const;
    // Takes the module over (the one held before goes); nullptr drops it. Returns the new one.
    TModulBazy* UstawModulBazy(std::unique_ptr<TModulBazy> modul);
    // ---- end of the data module ----

    // ---- The technical database's connection ----
    // Opened at start on the data folder's technical database
    // (OtworzBazeTechnWProgramie/OtworzBazeTechnWKatalogu, database/PlikiProgramu.h),
    // with the description it was opened by; closed until then. The same
    // object while the installation lives: the modules made on it keep its address.
    Polaczenie* Baza() { return &Fbaza; }
    const Polaczenie* Baza() const { return &Fbaza; }
    TopisPolaczenia& OpisPolaczenia() { return Fopis; }
    const TopisPolaczenia& OpisPolaczenia() const { return Fopis; }
    // ---- end of the connection ----

private:
    // The connection first: the modules made on it go before it.
    Polaczenie Fbaza;
    TopisPolaczenia Fopis;

    std::unique_ptr<TModulSkladn> FmodulSkladn;
    // The data module (goes before the types' module); deleted through the
    // function its own unit hands over, so this unit needs no more of it.
    std::unique_ptr<TModulBazy, void (*)(TModulBazy*)> FmodulBazy{nullptr, nullptr};
};
