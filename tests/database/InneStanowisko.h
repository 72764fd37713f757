#pragma once
// Another workstation on the test's data folder: its own connection to the
// technical database file and its own module on it, with the test firm's user.
#include "PlikiProgramuTest.h"
#include "database/ModulBazy.h"
#include "database/OpisPolaczenia.h"

#include <memory>

struct TinneStanowisko {
    Polaczenie polaczenie;
    std::unique_ptr<TModulBazy> modul;

    TinneStanowisko()
    {
        TopisPolaczenia opis;
        opis.Rodzaj = BazySQLite;
        opis.PlikBD = BazaTechnTestu()->BazaDanych;
        TparamPolaczenia par;
        par.KonfigurujConn(opis, &polaczenie);
        polaczenie.Polacz();
        modul = std::make_unique<TModulBazy>(nullptr, polaczenie, FirmaTestu().Uzytkownik());
    }
};
