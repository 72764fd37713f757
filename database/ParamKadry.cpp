/*
 * Hands the block's firm pointer to the firm helpers that return its report options or the firm a
 * tool requires.
 */
#include "database/ParamKadry.h"

#include "database/Firma.h"
#include "domain/OpcjeRaportow.h"
#include "domain/Uzytkownik.h"

TopcjeRaportow& TparamKadry::OpcjeRaportow() const { return OpcjeRaportowFirmy(Firma); }

Tfirma& TparamKadry::WymaganaFirma(const char* narzedzie) const { return WymaganaFirmaNarzedzia(Firma, narzedzie); }
