#include "framework/ui/Straznik.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/MiejsceOkien.h"
#include "framework/ui/WlascicielOkien.h"

#include <cstdio>

void ObsluzWyjatekWejscia() noexcept
{
    try {
        PokazBiezacyWyjatek();
    } catch (...) {
        // Showing the error failed as well (no memory, a broken display):
        // the event loop must still go on.
        std::fputs("Zorvant: nie można pokazać błędu\n", stderr);
    }
}

TaplikacjaStrzezona::TaplikacjaStrzezona(int& argc, char** argv) : QApplication(argc, argv)
{
    ZainstalujMiejsceOkien();
    ZainstalujPowrotKlawiatury();
}

bool TaplikacjaStrzezona::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (...) {
        ObsluzWyjatekWejscia();
    }
    return false;
}
