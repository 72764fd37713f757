#pragma once
// The test firm open as the main window opens it: the technical module (book
// titles, transfer parameters), the firm with its own record module (bookmarks,
// ordering parties) and an administrator at the keyboard.
#include "../database/FirmaTestowa.h"

#include "database/ModulBazy.h"
#include "domain/Uzytkownik.h"

#include <memory>

class FirmaZModulami : public FirmaTestowa {
protected:
    void SetUp() override
    {
        FirmaTestowa::SetUp();
        baza = std::make_unique<TModulBazy>(nullptr, *BazaTechnTestu(), FirmaTestu().Uzytkownik());
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
    }
    void TearDown() override
    {
        baza.reset();
        FirmaTestowa::TearDown();
    }
    std::unique_ptr<TModulBazy> baza;
};
