#pragma once
// A fresh program folder in a temporary directory: the program and data
// paths point into it, and the connections and the test's firm are closed
// again afterwards.
#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/ModulSkladn.h"
#include "database/PlikiProgramu.h"
#include "domain/Uzytkownik.h"
#include "framework/core/System.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

// The firm a test works in, as the main window's own: the fixtures open it on
// their firm database, the test hands it (its connection, its parameters, its
// description values) to every module and board it makes, and the program
// folder's fixture closes it, puts its parameters, report options and its
// installation's interest tables back to the start values and empties its
// description values.
inline Tfirma& FirmaTestu()
{
    static Tfirma firma;
    return firma;
}

// The paths of the test firm's installation: the program folder fixtures make
// them in their temporary folder, and the test hands them where the program
// hands its installation's.
inline TsciezkiProgramu& SciezkiTestu() { return FirmaTestu().Instalacja().Sciezki(); }
// The test firm's installation's technical database: the connection every
// test opens (OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu())) and hands to the
// modules it makes on it; the program folder's fixture closes it again.
inline Ttechnika& TechnikaTestu() { return FirmaTestu().Instalacja().BazaTechniczna(); }
inline Polaczenie* BazaTechnTestu() { return TechnikaTestu().Baza(); }

// An administrator logged in to the test's firm (closing it logs out). Its
// user is what the test hands to the modules that check rights.
inline const Tuzytkownik& ZalogujAdministratora()
{
    Tuzytkownik admin;
    admin.Admin = true;
    FirmaTestu().UstawUzytkownika(admin);
    return FirmaTestu().Uzytkownik();
}

// True when module M (owner, then the arguments A) is made with its user or
// not at all: neither leaving the user out nor handing a pointer that may be
// null compiles.
template <class M, class... A>
constexpr bool WymagaUzytkownika = std::is_constructible_v<M, QObject*, A..., const Tuzytkownik&>
                                   && !std::is_constructible_v<M, QObject*, A...>
                                   && !std::is_constructible_v<M, QObject*, A..., const Tuzytkownik*>;

// The installation's types module as the main window makes it at start: on
// the test firm's catalogue and user, held by the test firm's installation
// until the program folder's fixture drops it (UsunModulyTestu).
inline TModulSkladn& ZalozModulSkladn()
{
    Tinstalacja& instalacja = FirmaTestu().Instalacja();
    return *instalacja.BazaTechniczna().UstawModulSkladn(
        std::make_unique<TModulSkladn>(nullptr, *BazaTechnTestu(), instalacja.Skladniki(), FirmaTestu().Uzytkownik()));
}

// Drops the modules the test firm's installation holds, so no test finds
// another's.
inline void UsunModulyTestu()
{
    FirmaTestu().Instalacja().BazaTechniczna().UstawModulSkladn(nullptr);
    FirmaTestu().Instalacja().BazaTechniczna().UstawModulBazy(nullptr);
}

class FolderProgramuTestowy : public ::testing::Test {
protected:
    QTemporaryDir katalog;
    QString poprzedniBiezacy;

    QString Folder() const { return katalog.path() + QLatin1Char('/'); }

    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        poprzedniBiezacy = QDir::currentPath();
        SciezkiTestu() = UstalSciezkiProgramu(Folder());
        UzyjPlikuUstawien(SciezkiTestu());
    }

    void TearDown() override
    {
        UsunModulyTestu();
        BazaTechnTestu()->Rozlacz();
        BazaTechnTestu()->BazaDanych.clear();
        TechnikaTestu().OpisPolaczenia() = TopisPolaczenia{};
        FirmaTestu().Zamknij();
        FirmaTestu().Parametry() = DomyslneParametryPlac();
        FirmaTestu().Wartosci() = TwartosciFirmy{};
        FirmaTestu().OpcjeRaportow() = TopcjeRaportow{};
        FirmaTestu().Instalacja().Odsetki() = TodsetkiPlac{};
        FirmaTestu().Instalacja().Sciezki() = TsciezkiProgramu{};
        UzyjPlikuUstawien(TsciezkiProgramu{});
        QDir::setCurrent(poprzedniBiezacy);
    }
};

// A technical database module for the test firm's installation, which owns
// it from now on (the one it held goes); the user is the test firm's unless
// given. ZwolnijModulBazy drops it again.
inline TModulBazy& NowyModulBazy(const Tuzytkownik& uzytkownik = FirmaTestu().Uzytkownik())
{
    return *FirmaTestu().Instalacja().BazaTechniczna().UstawModulBazy(
        std::make_unique<TModulBazy>(nullptr, *BazaTechnTestu(), uzytkownik));
}
// The module the test firm's installation holds (none: refused, EMojeBledy).
inline TModulBazy& ModulBazyTestu() { return FirmaTestu().Instalacja().BazaTechniczna().WymaganyModulBazy(); }
// The same, or nullptr when it holds none.
inline TModulBazy* ModulBazyTestuLubNic() { return FirmaTestu().Instalacja().BazaTechniczna().ModulBazy(); }
inline void ZwolnijModulBazy() { FirmaTestu().Instalacja().BazaTechniczna().UstawModulBazy(nullptr); }

// The database module over an opened technical database, an administrator
// logged in to the test's firm and handed to the module: where the module
// tests on the program folder start.
inline std::unique_ptr<TModulBazy> BazaTechnZAdminem()
{
    auto baza = std::make_unique<TModulBazy>(nullptr, *BazaTechnTestu(), ZalogujAdministratora());
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    return baza;
}
