#include "shell/AdresWww.h"

#include <QDesktopServices>
#include <QString>

bool OtworzAdresWww(const QString& adres, bool domenaHttps)
{
    QString tekst = adres.trimmed();
    // A leading slash blocks the prefix, so a path is refused instead of read as a domain.
    if (domenaHttps && !tekst.isEmpty() && QUrl(tekst).scheme().isEmpty() && !tekst.startsWith(QLatin1Char('/')))
        tekst.prepend(QStringLiteral("https://"));
    const QUrl url(tekst, QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    if (!url.isValid() || (schemat != QLatin1String("http") && schemat != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    return HakPrzegladarki ? HakPrzegladarki(url) : QDesktopServices::openUrl(url);
}
