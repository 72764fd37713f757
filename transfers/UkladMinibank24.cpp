// Minibank24 (BZ WBK): comma-separated records, one line each.
#include "transfers/PrzelewExport.h"
#include "transfers/UkladPliku.h"

// Returns the system's ordinary and tax layouts, in that order, as pointers to statics built on
// first call. The order matters because UkladyPlikow throws unless the kind numbers run
// consecutively.
std::vector<const TukladPliku*> UkladyMinibank24()
{
    static const QString nazwa = QStringLiteral(" System \"Minibank24\"  –  BZ WBK  ( też ELIXIR )");
    static const TukladEksportu zwykly({rp_MinB24zwykly, nazwa, QStringLiteral("rbMini24"), QStringLiteral("rp_Minibank24_zwykly"),
                                        TexportPrzelew::sMinibank, false, true});
    static const TukladEksportu podatki({rp_MiniB4podatki, nazwa, QStringLiteral("rbMini24"), QStringLiteral("rp_Minibank24_podatki"),
                                         TexportPrzelew::sMinibank, true, true});
    return {&zwykly, &podatki};
}
