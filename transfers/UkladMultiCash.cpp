// MultiCash (PKO BP): comma-separated records, one line each.
#include "transfers/PrzelewExport.h"
#include "transfers/UkladPliku.h"

// Ordinary first, tax second, both statics that live for the whole program. Swapping them would
// break the consecutive kind numbering that UkladyPlikow enforces.
std::vector<const TukladPliku*> UkladyMultiCash()
{
    static const QString nazwa = QStringLiteral(" System \"MultiCash\"  –  PKO BP  ( też ELIXIR )");
    static const TukladEksportu zwykly({rp_MultiCzwykly, nazwa, QStringLiteral("rbMultiC"), QStringLiteral("MultiCash_zwykly"),
                                        TexportPrzelew::sMultiCash, false, true});
    static const TukladEksportu podatki({rp_MultiCpodatki, nazwa, QStringLiteral("rbMultiC"), QStringLiteral("MultiCash_podatki"),
                                         TexportPrzelew::sMultiCash, true, true});
    return {&zwykly, &podatki};
}
