// Amounts, numbers and dates as a clerk types them, and a stored rights text:
// every reader over any text, and what it read shown again.
#include "WspolneFuzz.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/KodekUprawnien.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString tekst = QString::fromUtf8(Bajty(dane, rozmiar));
    const int calkowita = StrNaInt(tekst, -1);
    const double liczba = StrNaFlo(tekst, -1);
    LiczbaWpisanaPoprawna(tekst);
    double wpisana = 0;
    int wpisanaInt = 0;
    StrNaFloWpisana(tekst, wpisana);
    StrNaIntWpisana(tekst, wpisanaInt);
    BezZerPoPrzecinku(tekst);
    BezZerPoPrzecinku(tekst, QStringLiteral("."));
    for (const double w : {liczba, wpisana}) {
        for (int miejsca : {0, 2, 4})
            FloNaStrD(w, miejsca, true);
        FloNaStrG(w, 15, true);
        FloNaStrSzer(w, -12, true);
        ZloNaStr(w, -12);
        ZloNaStrPole(w, 10);
        if (std::isfinite(w))
            Czytaj([&] { KwotaSlownie(w); });
    }
    IntNaStr(calkowita, 6, true);
    IntNaStrZera(wpisanaInt, 8);

    const TDataSeryjna data = StrNaDat(tekst, -1);
    FormatDatyOK(tekst);
    DatNaStr(data, QStringLiteral("?"));
    DzienMiesiacNaStr(data);

    QString uprawnienia;
    DekodTekstSprawdzony(tekst, uprawnienia);
    DekodTekst(tekst);
    return 0;
}
