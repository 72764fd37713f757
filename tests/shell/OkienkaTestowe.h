#pragma once
// A fresh program folder for the shell's tests, and a way to act on the
// modal window that a call opens.
#include "../database/PlikiProgramuTest.h"
#include "database/PlikiProgramu.h"
#include "Modalne.h"
#include "domain/Uzytkownik.h"
#include "framework/core/System.h"
#include "shell/Ustawienia.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class FolderPowloki : public ::testing::Test {
protected:
    QTemporaryDir katalog;

    QString Folder() const { return katalog.path() + QLatin1Char('/'); }

    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        // Server names carry the user name: a name of this process's own keeps
        // tests running side by side apart.
        qputenv("USER", "zvtest" + QByteArray::number(QCoreApplication::applicationPid()));
        SciezkiTestu() = UstalSciezkiProgramu(Folder());
        UzyjPlikuUstawien(SciezkiTestu());
        ZapomnijStanUstawien();
        FirmaTestu().Instalacja().Ustawienia() = TustawieniaProgramu{};
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
    }
    void TearDown() override
    {
        UsunModulyTestu();
        BazaTechnTestu()->Rozlacz();
        BazaTechnTestu()->BazaDanych.clear();
        FirmaTestu().Zamknij();
        FirmaTestu().Instalacja().Odsetki() = TodsetkiPlac{};
        FirmaTestu().Instalacja().Sciezki() = TsciezkiProgramu{};
        UzyjPlikuUstawien(TsciezkiProgramu{});
        ZapomnijStanUstawien();
        FirmaTestu().Instalacja().Ustawienia() = TustawieniaProgramu{};
    }
    void Zapisz(const QString& plik, const QByteArray& tresc)
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QByteArray Czytaj(const QString& plik)
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The same with the technical database open in the program and a module over
// it (held by the test firm's installation); the scripted messages cleared.
class FolderZBazaTechn : public FolderPowloki {
protected:
    TModulBazy* modul = nullptr;

    void SetUp() override
    {
        FolderPowloki::SetUp();
        modul = &NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        ZwolnijModulBazy();
        modul = nullptr;
        FolderPowloki::TearDown();
    }
};
