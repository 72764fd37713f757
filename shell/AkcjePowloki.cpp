#include "shell/AkcjePowloki.h"

#include "database/Firma.h"
#include "shell/Centrala.h"
#include "shell/KontrolaEksportu.h"
#include "shell/OpisHasla.h"
#include "shell/ParametryObliczen.h"
#include "shell/SerwisReanimacji.h"
#include "shell/SpisyBankow.h"

void ZainstalujOknaPowloki()
{
    auto& akcje = HakiCentrali().akcje;
    if (!akcje.count(QStringLiteral("AChaslaPrawa")))
        akcje[QStringLiteral("AChaslaPrawa")] = [](TCentrala& c, bool) { PokazHasla(&c, c.Firma().Uzytkownik()); };
    if (!akcje.count(QStringLiteral("ACparametry")))
        akcje[QStringLiteral("ACparametry")] = [](TCentrala& c, bool) { PokazParametry(&c, c.Firma().Parametry(), c.Firma().Uzytkownik(), 0); };
    if (!akcje.count(QStringLiteral("ACzamknijMiesiac")))
        akcje[QStringLiteral("ACzamknijMiesiac")] = [](TCentrala& c, bool) { PokazParametry(&c, c.Firma().Parametry(), c.Firma().Uzytkownik(), 33); };
    if (!akcje.count(QStringLiteral("ACbanki")))
        akcje[QStringLiteral("ACbanki")] = [](TCentrala& c, bool zapis) {
            StartSpisuBankow({-1, -1}, zapis, QString(), c.Firma().Uzytkownik());
        };
    if (!akcje.count(QStringLiteral("ACurzedy")))
        akcje[QStringLiteral("ACurzedy")] = [](TCentrala& c, bool zapis) {
            StartSpisuSkarbow({-1, -1}, zapis, QString(), c.Firma().Uzytkownik());
        };
    if (!akcje.count(QStringLiteral("ACreanimacja")))
        akcje[QStringLiteral("ACreanimacja")] = [](TCentrala& c, bool) { StartReanimacja(&c, c.Firma()); };
    if (!akcje.count(QStringLiteral("ACkontrolaEksp")))
        akcje[QStringLiteral("ACkontrolaEksp")] = [](TCentrala& c, bool) { StartKontrolaEksportu(&c, c.Firma().Wartosci()); };
}
