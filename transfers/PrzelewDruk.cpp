#include "transfers/PrzelewDruk.h"

bool DrukujPrzelew(TuchwytOkna wlasciciel, int, const TdanePrzelewu&, const TparamPrzelewu&, const QString&, bool)
{
    // The paper forms come with the printing of transfers; until then a paper
    // kind prints nothing and says so.
    KomunikatOkna(wlasciciel, QStringLiteral("!Drukowanie przelewów na formularzach nie jest jeszcze dostępne.|"
                                             "Wybierz w parametrach przelewów eksport do pliku banku."));
    return false;
}
