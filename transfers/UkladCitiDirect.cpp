// CitiDirect (Bank Citi Handlowy): one field per line, "|"-separated values
// ending in "-1". The system takes no tax transfers: its tax layout keeps its
// ordinal and section but refuses every record and the dialog's choice.
#include "transfers/PrzelewExport.h"
#include "transfers/UkladPliku.h"

std::vector<const TukladPliku*> UkladyCitiDirect()
{
    static const QString nazwa = QStringLiteral(" System \"CitiDirect\"  –  Bank Citi Handlowy");
    static const TukladEksportu zwykly({rp_CitDIRzwykly, nazwa, QStringLiteral("rbCitiDi"),
                                        QStringLiteral("rp_CitiDirect_zwykly"), TexportPrzelew::sCiti, false, true});
    static const TukladEksportu podatki({rp_CitDIRpodatki, nazwa, QStringLiteral("rbCitiDi"),
                                         QStringLiteral("rp_CitiDirect_podatki"), TexportPrzelew::sCiti, true, false});
    return {&zwykly, &podatki};
}
