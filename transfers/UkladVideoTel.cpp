// VideoTEL (Kredyt Bank): quoted fields separated by blanks, with the header lines of a tax file and of a dated one.
#include "transfers/PrzelewExport.h"
#include "transfers/UkladPliku.h"

std::vector<const TukladPliku*> UkladyVideoTel()
{
    static const QString nazwa = QStringLiteral(" System \"VideoTEL\"  –  Kredyt Bank");
    static const TukladEksportu zwykly({rp_VideoTzwykly, nazwa, QStringLiteral("rbVideoT"), QStringLiteral("VideoTel_zwykly"),
                                        TexportPrzelew::sVideoTel, false, true});
    static const TukladEksportu podatki({rp_VideoTpodatki, nazwa, QStringLiteral("rbVideoT"), QStringLiteral("VideoTel_podatki"),
                                         TexportPrzelew::sVideoTel, true, true});
    return {&zwykly, &podatki};
}
