#pragma once
// Web addresses taken from the data (a tax office's page, the occupations
// register): only a valid http or https address with a host is handed to the
// browser, never through a shell; anything else is refused.
#include <QUrl>
#include <functional>

class QString;

// False when the address was not opened. With domenaHttps a bare domain
// ("www.us.example.pl") is taken as "https://" + the domain.
bool OtworzAdresWww(const QString& adres, bool domenaHttps = false);
// The browser itself; tests record the addresses instead.
inline std::function<bool(const QUrl&)> HakPrzegladarki;
