// The HR import's CSV file: its bytes told apart as UTF-8 or Windows-1250
// (or refused), its lines split by the import's own splitter, and the persons
// built both by a private file's associations and by the insurer's layout.
#include "WspolneFuzz.h"

#include "framework/core/StronyKodowe.h"
#include "hr/ImportCsv.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    QString tekst;
    if (!TekstZBajtowObcych(Bajty(dane, rozmiar), tekst).ok)
        return 0;
    QStringList linie;
    TekstNaListe(tekst, linie, true);
    for (const QString& l : linie)
        Czytaj([&] { TserwisCsv::Rozbij(l, 1); });
    TserwisCsv s;
    bool gotowy = false;
    Czytaj([&] {
        s.Przygotuj(linie);
        gotowy = true;
    });
    if (!gotowy)
        return 0;
    // A private file: the HR fields in the table's order take the file's fields one by one.
    TopcjeImportuCsv prywatny;
    prywatny.duzaPierwsza = rozmiar % 2 == 0;
    prywatny.rokPierwszy = rozmiar % 3 != 0;
    int nr = 0;
    for (size_t r = 1; r < prywatny.numery.size() && nr < s.IlePol(); ++r)
        if (TabelaPrzypisanCsv()[r].nrQuorvex > 0 || r % 2 == 0)
            prywatny.numery[r] = ++nr;
    Czytaj([&] { ZbudujOsobyCsv(s, prywatny); });
    // The insurer's layout.
    TopcjeImportuCsv zus;
    zus.quorvex = true;
    for (size_t r = 0; r < zus.numery.size(); ++r)
        zus.numery[r] = TabelaPrzypisanCsv()[r].nrQuorvex;
    Czytaj([&] { ZbudujOsobyCsv(s, zus); });
    return 0;
}
