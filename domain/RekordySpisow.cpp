#include "domain/RekordySpisow.h"

bool TrekordBank::Symbol10zn(const QString& smb, QString& err)
{
    err = QStringLiteral("XPole \"Symbol\" musi mieć dokładnie 10 znaków bez spacji");
    return smb.size() == 10 && !smb.contains(QLatin1Char(' '));
}

bool TrekordSkarb::Symbol4cyfry(const QString& smb, QString& err)
{
    err = QStringLiteral("XPole \"Symbol\" musi zawierać 4 cyfrowy kod zgodny|z oficjalnym wykazem dostępnym na "
                         "stronach M.F.");
    if (smb.size() != 4)
        return false;
    for (QChar z : smb)
        if (z < QLatin1Char('0') || z > QLatin1Char('9'))
            return false;
    return true;
}
