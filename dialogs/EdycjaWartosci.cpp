#include "dialogs/EdycjaWartosci.h"

#include "framework/ui/Style.h"

int SzerokoscEdycjiWartosci(TrodzajWartosci rodzaj, int dlugosc, int ppi)
{
    const int naZnak = rodzaj == TrodzajWartosci::Tekst ? 14 : 8;
    return SkalujWartoscPPI(qMin(naZnak * qMax(0, dlugosc) + 8, 400), ppi);
}

int SzerokoscOknaWartosci(int minimum, int wlasna, int szerokoscEdycji, int margines, int ppi)
{
    return qMax(qMax(SkalujWartoscPPI(minimum, ppi), wlasna), szerokoscEdycji + 4 * margines);
}

QString KomentarzWartosci(const QString& komentarz, bool& doLewej)
{
    QString k = komentarz;
    doLewej = k.startsWith(QLatin1Char('<'));
    if (doLewej)
        k.remove(0, 1);
    k.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return k;
}

int WierszeOpisuIni(int zadane, int pozycji)
{
    return qMin(qBound(2, zadane, 10), pozycji);
}

int SzerokoscOpisuIni(int szerWartosci, int szerParametru, int ppi)
{
    return SkalujWartoscPPI(qMax(szerWartosci + szerParametru, 200), ppi);
}

int WysokoscSiatkiOpisuIni(int wiersze, int ppi)
{
    return SkalujWartoscPPI(23 * wiersze + 21, ppi);
}
