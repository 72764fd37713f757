// A document template: its command block (FUN_LIST_START .. FUN_LIST_STOP)
// run over a payment's fields and component sums, and its lines filled.
#include "WspolneFuzz.h"

#include "domain/JezykDokumentow.h"
#include "domain/Skladniki.h"

namespace {
TkatalogSkladnikow katalog;
}

void PrzygotujSterownik()
{
    TopisSkladnika premia;
    premia.SKsymbol = QStringLiteral("Premia");
    premia.SKnazwa = QStringLiteral("Premia uznaniowa");
    TopisSkladnika dodatek;
    dodatek.SKsymbol = QStringLiteral("Dodat");
    dodatek.SKnazwa = QStringLiteral("Dodatek");
    dodatek.SKminus = true;
    katalog.Opisy = {premia, dodatek};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString plain = QString::fromUtf8(Bajty(dane, rozmiar));
    TsumySkladnikow sumy;
    sumy.Inicjuj(katalog);
    sumy.aWarSklad[0] = 250.5;
    sumy.aWarSklad[1] = -12.34;
    for (const TjezykDokumentu* j : {&JezykPlacowy(), &JezykKadrowy()}) {
        TpolaNaDokum pola;
        TbudowaPol b(*j, pola);
        b.Kwota(14, 3000);
        b.Kwota(11, 250.5);
        b.Tekst(5, QStringLiteral("Kowalski"));
        b.Tekst(12, QStringLiteral("L2024_03_A}{\\"));
        b.Liczba(21, 21, 0);
        b.Logiczne(30, true);
        // The RTF lines: each text line as a paragraph.
        QStringList tresc;
        for (const QString& l : plain.split(QLatin1Char('\n')))
            tresc << l + QStringLiteral("\\par");
        Czytaj([&] { WypelnijSzablon(*j, pola, j->skladniki ? &sumy : nullptr, tresc, plain); });
    }
    return 0;
}
