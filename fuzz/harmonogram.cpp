// A stored working-time schedule: twelve month texts (one a line, in the
// present and the older layout) decoded, counted and encoded again.
#include "WspolneFuzz.h"

#include "domain/HarmonogramCP.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

void PrzygotujSterownik()
{
    if (!FolderZiaren().isEmpty())
        for (int nr = 0; nr < LiczbaHarmonWzorcowych; ++nr) {
            TharmonCP h;
            UtworzHarmonWzorcowy(2024, nr, h);
            for (const bool stara : {false, true}) {
                QStringList linie;
                for (const QString& m : h.KodujDaneKalen(stara))
                    linie << m;
                ZapiszZiarno(QStringLiteral("wzor%1%2").arg(nr).arg(stara ? "_stary" : ""),
                             linie.join(QLatin1Char('\n')).toUtf8());
            }
        }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QStringList linie = QString::fromUtf8(Bajty(dane, rozmiar)).split(QLatin1Char('\n'));
    TCProkuS12 s12;
    for (int m = 0; m < 12 && m < linie.size(); ++m)
        s12[static_cast<size_t>(m)] = linie[m];
    for (const bool stara : {false, true}) {
        TharmonCP h;
        h.RokKalend = 2024;
        h.DekodDaneKalen(s12, stara);
        for (int fun : {PracaKazda, PracaNiedzSwieto, PracaDzienWolny}) {
            h.DniPracy(fun, 1, 12);
            h.TimPracy(fun, 2, 0);
            h.GodPracy(fun, 3, 11);
            h.sTimPracy(fun, 1, 12, true, true);
        }
        // What was decoded is encoded and decoded back the same.
        TharmonCP znowu;
        znowu.RokKalend = 2024;
        znowu.DekodDaneKalen(h.KodujDaneKalen(stara), stara);
        if (!znowu.DaneTeSame(h)) {
            std::fprintf(stderr, "Harmonogram nie wraca taki sam po zapisie\n");
            std::abort();
        }
        h.ZerujBezrobocie(45337, 45500); // 2024-02-15 .. 2024-07-26
    }
    return 0;
}
