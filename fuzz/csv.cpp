// A CSV file in any encoding: read record by record (quoted fields may hold
// line breaks), each record split into its fields, quoted and not.
#include "WspolneFuzz.h"

#include "framework/core/EksportCsv.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString plik = PlikZDanymi(Bajty(dane, rozmiar), QStringLiteral("Fuzz.csv"));
    Czytaj([&] {
        TeksportCsv csv;
        QStringList rekordy;
        csv.OdczytCsvAUTO(rekordy, nullptr, plik);
        for (const bool cudzyslowy : {false, true}) {
            csv.Fcudzysl = cudzyslowy;
            QStringList pola;
            QString blad;
            for (const QString& r : rekordy)
                csv.OdczytCsvOK(r, pola, blad);
        }
    });
    return 0;
}
