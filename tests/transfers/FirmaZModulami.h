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
        baza = &NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
    }
    void TearDown() override
    {
        ZwolnijModulBazy();
        baza = nullptr;
        FirmaTestowa::TearDown();
    }
    TModulBazy* baza = nullptr; // held by the test firm's installation
};
