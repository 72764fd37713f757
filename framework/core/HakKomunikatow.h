#pragma once
// Runs before any message, question or error reaches the message service:
// the dialogs layer installs the hiding of its open wait windows there (they
// stay on top and would cover the box), so the framework needs no link to it.
#include <functional>

inline std::function<void()> HakPrzedKomunikatem;

inline void PrzedKomunikatem()
{
    if (HakPrzedKomunikatem)
        HakPrzedKomunikatem();
}
