#pragma once
// A test firm with an administrator logged in and the HR library installed;
// the hooks it fills are given back and every HR board is closed after the test.
#include "../database/FirmaTestowa.h"

#include "domain/Uzytkownik.h"
#include "hr/InstalatorKadr.h"
#include "hr/AkcjeKadr.h"
#include "hr/KADforma.h"
#include "shell/Centrala.h"

#include <QApplication>
#include <functional>
#include <memory>
#include <map>

class KadryTestowe : public FirmaTestowa {
protected:
    THakiCentrali zapisHakow = HakiCentrali();
    std::unique_ptr<TCentrala> centralaKadr;
    std::map<QString, std::function<void(TKADforma&)>> zapisAkcji = HakiAkcjiKadr();

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
        ZainstalujKadr();
    }
    // The main window's action (the HR or the archive board) run; its board or null.
    TKADforma* OtworzPlanszeKadr(const char* akcja = "ACotworzKadry")
    {
        centralaKadr = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        centralaKadr->WykonajAkcje(QString::fromLatin1(akcja));
        for (QWidget* w : centralaKadr->WydajSpisFormEkranu())
            if (auto* p = qobject_cast<TKADforma*>(w))
                return p;
        return nullptr;
    }
    // Closes the boards; a fixture with more to give back does it in between.
    void ZamknijPlansze()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TKADforma*>(w))
                w->close();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ZamknijPlansze();
        centralaKadr.reset();
        HakiCentrali() = zapisHakow;
        HakiAkcjiKadr() = zapisAkcji;
        FirmaTestowa::TearDown();
    }
};
