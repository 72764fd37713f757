#include "database/ParamKadry.h"

#include "database/Firma.h"
#include "domain/OpcjeRaportow.h"
#include "domain/Uzytkownik.h"

TopcjeRaportow& TparamKadry::OpcjeRaportow() const
{
    return WymaganeOpcjeRaportow(Firma ? &Firma->OpcjeRaportow() : nullptr);
}

Tfirma& TparamKadry::WymaganaFirma(const char* narzedzie) const
{
    WymaganyUzytkownik(Firma ? &Firma->Uzytkownik() : nullptr, narzedzie);
    return *Firma;
}
