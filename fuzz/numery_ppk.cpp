// The financial institution's list of assigned PPK register numbers: read as
// the import reads it (encoding told apart, records joined across quoted line
// breaks), then every record checked and turned into an HR identity.
#include "WspolneFuzz.h"

#include "declarations/NumeryPPK.h"
#include "framework/core/EksportCsv.h"

#include <QStringList>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString plik = PlikZDanymi(Bajty(dane, rozmiar), QStringLiteral("nadane.csv"));
    Czytaj([&] {
        TeksportCsv csv;
        csv.Inicjuj(false, 0, QString(), FolderFuzz());
        QStringList linie;
        csv.OdczytCsvAUTO(linie, nullptr, plik);
        std::vector<TnumerPPK> numery;
        QString blad;
        if (ParsujNumeryPPK(linie, numery, blad))
            for (size_t i = 1; i < numery.size(); ++i)
                TaSamaOsobaPPK(numery[i - 1].Rekord(), numery[i].Rekord());
    });
    return 0;
}
