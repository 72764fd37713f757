/*
 * Stores the main window's menu rows in the shared hooks and returns them sorted: by kolejnosc for
 * the menus, then by pasek for the tool bar, where rows with pasek 0 are left out.
 */
#include "shell/MenuCentrali.h"

#include "shell/Centrala.h"

#include <algorithm>

void RejestrujMenu(TwierszMenu wiersz)
{
    THakiCentrali& haki = HakiCentrali();
    const QString nazwa = QString::fromLatin1(wiersz.opis.nazwa);
    // An action hook that is already filled is kept, but the row itself always replaces an earlier
    // row of the same name.
    if (wiersz.akcja && !haki.akcje.count(nazwa))
        haki.akcje[nazwa] = wiersz.akcja;
    haki.menu[nazwa] = std::move(wiersz);
}

std::vector<const TwierszMenu*> WierszeMenu()
{
    std::vector<const TwierszMenu*> wiersze;
    for (const auto& [nazwa, w] : HakiCentrali().menu)
        wiersze.push_back(&w);
    // The stable sort keeps rows of equal kolejnosc in the order the menu container yields them.
    std::stable_sort(wiersze.begin(), wiersze.end(),
                     [](const TwierszMenu* a, const TwierszMenu* b) { return a->kolejnosc < b->kolejnosc; });
    return wiersze;
}

std::vector<const TwierszMenu*> WierszePaska()
{
    std::vector<const TwierszMenu*> pasek;
    for (const TwierszMenu* w : WierszeMenu())
        if (w->pasek > 0)
            pasek.push_back(w);
    std::stable_sort(pasek.begin(), pasek.end(), [](const TwierszMenu* a, const TwierszMenu* b) { return a->pasek < b->pasek; });
    return pasek;
}
