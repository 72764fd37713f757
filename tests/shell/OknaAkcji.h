#pragma once
// A main-window action that opens a dialog, acted on while it is open, and
// the picture of a window grabbed into the build folder.
#include "Modalne.h"
#include "database/Firma.h"
#include "shell/Centrala.h"

#include <QDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs the action on a main window over the firm and f on the dialog of type
// D it opens (rejected afterwards when still open); false when none came.
template <class D>
bool OknoAkcji(Tfirma& firma, const char* akcja, const std::function<void(D*)>& f)
{
    TCentrala c(nullptr, &firma);
    bool bylo = false;
    WDialogu<D>([&](D* d) {
        bylo = true;
        f(d);
        if (d->isVisible())
            d->reject();
    });
    c.WykonajAkcje(QString::fromLatin1(akcja));
    return bylo;
}

inline void ZrzutOkna(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa)));
}
