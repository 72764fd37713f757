#include "hr/FunduszeKadr.h"

#include "domain/WartosciUstawowe.h"
#include "framework/core/Daty.h"

TDataSeryjna DataFunduszyZUbezpieczenia(const QString& tytulUbezp, bool obowEmeryt, TDataSeryjna dataObowUspole)
{
    return obowEmeryt || tytulUbezp == QLatin1String("011000") ? dataObowUspole : 0;
}

TDataSeryjna DataFunduszyOsoby(const QString& tytulUbezp, bool obowEmeryt, TDataSeryjna dataObowUspole,
                               TDataSeryjna urodzony, bool kobieta)
{
    const TDataSeryjna data = DataFunduszyZUbezpieczenia(tytulUbezp, obowEmeryt, dataObowUspole);
    return data != 0 && FunduszeZwolnioneWiekiem(urodzony, kobieta, MscIndeksDaty(data)) ? 0 : data;
}
