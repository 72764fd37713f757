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
#include <map>

class KadryTestowe : public FirmaTestowa {
protected:
    THakiCentrali zapisHakow = HakiCentrali();
    std::map<QString, std::function<void(TKADforma&)>> zapisAkcji = HakiAkcjiKadr();

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        Tuzytkownik admin;
        admin.Admin = true;
        UstawBiezacegoUzytkownika(admin);
        ZainstalujKadr();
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
        HakiCentrali() = zapisHakow;
        HakiAkcjiKadr() = zapisAkcji;
        FirmaTestowa::TearDown();
    }
};
