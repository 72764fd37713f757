// The help viewer's index "Lumidoc.idx": read from any bytes (mark, UTF-8 or
// Windows-1250), then every entry asked for its level, address and topic.
#include "WspolneFuzz.h"

#include "help_viewer/SpisPomocy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    Czytaj([&] {
        TopisyStrukt spis;
        spis.WczytajBajty(FolderFuzz(), Bajty(dane, rozmiar));
        QString tytuly;
        spis.WydajTytuly(tytuly);
        for (int i = -1; i <= spis.Liczba(); ++i) {
            spis.aURLpozycji(i);
            if (spis.Liczba() > 0) {
                const TopisyStrukt::TrekStru& w = spis.Pozycja(i);
                TopisyStrukt::PoziomTytulu(w.TytStruk);
                spis.PozycKontekstu(w.Kontekst);
            }
        }
    });
    return 0;
}
