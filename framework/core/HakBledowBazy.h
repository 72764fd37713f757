#pragma once
// The error display turns known engine messages into Polish through this
// hook; the database layer installs its translator (TlumaczBladBazy) when it
// starts, so the framework needs no link to it.
#include <QString>
#include <functional>

inline std::function<void(QString&)> HakTlumaczBladBazy;

inline void TlumaczKomunikatBazy(QString& komunikat)
{
    if (HakTlumaczBladBazy)
        HakTlumaczBladBazy(komunikat);
}
