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

// ---- The mail and web addresses of the installation ----
// Read from the settings by the main window at its start (UstawDaneKontaktowe)
// with the subjects, the version text and the download folder. No address or
// credential is built in: each is a setting of the installation. The mail and
// web actions, the about window and the web-information download are handed
// this record.
struct TdaneInternet {
    QString mail_programu;
    QString mail_prgTemat;
    QString mail_prgTresc;
    QString mail_zamawiam;
    QString mail_zamTemat;
    QString mail_zamTresc;
    QString www_programu;
    QString http_programu;
    QString http_wsparcie;
    QString http_folderInf;
    QString http_plikBDE;
    QString login_Haslo;
    QString dysk_folderInf;
    QString plik_InfoSpis;
    QString szab_InfoRtf;
};
// ---- end of the mail and web addresses ----

struct TserwisInstalacji {
    TloginSerwera loginSerwera;
    TustawieniaSerwisu ustawienia;
    // The mail and web addresses.
    TdaneInternet internet;
};
