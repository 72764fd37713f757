#include "database/Firma.h"

#include "database/PlikiProgramu.h"
#include "framework/core/Bledy.h"

Tfirma::Tfirma(Tinstalacja* instalacja)
    : FwlasnaInstalacja(instalacja ? nullptr : std::make_unique<Tinstalacja>()),
      Finstalacja(instalacja ? instalacja : FwlasnaInstalacja.get())
{
}

Tfirma::~Tfirma()
{
    FmodulFirmy.reset();
    Fbaza.Rozlacz();
}

void Tfirma::Otworz(const QString& nazwa)
{
    // The user logged in before the firm is opened works in it.
    const Tuzytkownik uzytkownik = Fuzytkownik;
    Zamknij();
    Fuzytkownik = uzytkownik;
    try {
        const QString sciezka = SciezkaBazyFirmy(Instalacja().Sciezki(), nazwa);
        Fnazwa = nazwa;
        Fplik = sciezka;
        OtworzBaze(sciezka, &Fbaza, Fopis, BazySQLite);
    } catch (...) {
        Fnazwa.clear();
        Fplik.clear();
        Fuzytkownik.Czysc();
        throw;
    }
}

void Tfirma::Zamknij()
{
    FmodulFirmy.reset();
    Fbaza.Rozlacz();
    Fbaza.BazaDanych.clear();
    Fopis.Czysc();
    Fwartosci.Pola.Czysc();
    Fuzytkownik.Czysc();
    Fnazwa.clear();
    Fplik.clear();
}

Polaczenie* WymaganaBazaFirmy(Polaczenie* baza, const char* modul)
{
    if (!baza)
        throw EMojeBledy(QStringLiteral("Moduł danych \"%1\" utworzono bez połączenia z bazą firmy.")
                             .arg(QString::fromUtf8(modul)));
    return baza;
}

Tfirma& WymaganaFirmaNarzedzia(Tfirma* firma, const char* narzedzie)
{
    WymaganyUzytkownik(firma ? &firma->Uzytkownik() : nullptr, narzedzie);
    return *firma;
}

TopcjeRaportow& OpcjeRaportowFirmy(Tfirma* firma)
{
    return WymaganeOpcjeRaportow(firma ? &firma->OpcjeRaportow() : nullptr);
}
