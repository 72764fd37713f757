#pragma once
// The installation's service settings: the default login of a server
// database and the secrets of the built-in service login. Held by the
// installation (Tinstalacja::Serwis()); code that has the firm reaches them as
// firma.Instalacja().Serwis(), the rest is handed what it needs. No credential
// is built in: each value is empty unless the installation's settings give one.
#include <QString>

// Default login of a server database.
struct TloginSerwera {
    QString uzytkownik;
    QString haslo;
    QString rola;
};

// Secrets of the built-in service login: a three-character prefix and a
// fallback text.
struct TustawieniaSerwisu {
    QString prefiksHasla;
    QString hasloZapasowe;
};

struct TserwisInstalacji {
    TloginSerwera loginSerwera;
    TustawieniaSerwisu ustawienia;
};
