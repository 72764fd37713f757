#include "hr/AdresyKadr.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/Etykiety.h"
#include "domain/RekordKadr.h"
#include "framework/ui/Straznik.h"
#include "hr/KADforma.h"

namespace {

TAdresaci ZapytajIZbierz(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    const bool koresp = p.PytanieTak(
        QStringLiteral("W przypadku gdy oprócz stałego adresu ( karta Adres )     |istnieje także adres tymczasowy  "
                       "( karta \"Adres Z\" )  to:||                     Czy wpisać ten adres ?"));
    return AdresyOsobKadr(p, koresp);
}

} // namespace

TAdresaci AdresyOsobKadr(TKADforma& p, bool adresKoresp)
{
    TAdresaci adresy;
    const TopcjeAdresu& opcje = p.Firma().Parametry().OpcjeAdresu;
    ZbiorDanych* kadry = p.MK->Kadry;
    if (kadry->Pusty())
        return adresy;
    const QByteArray biezacy = kadry->Zakladka();
    struct Tpowrot {
        ZbiorDanych* k;
        const QByteArray& z;
        ~Tpowrot()
        {
            Strzez([&] {
                if (!z.isEmpty() && k->ZakladkaIstnieje(z))
                    k->IdzDoZakladki(z);
            });
            k->WlaczKontrolki();
        }
    };
    kadry->WylaczKontrolki();
    Tpowrot powrot{kadry, biezacy};
    for (kadry->Pierwszy(); !kadry->Eof(); kadry->Nastepny()) {
        TrekordKadr R;
        p.MK->RkadryStandard(R); // the addresses are kept in the record's content
        const bool z = adresKoresp && !R.Z_Miasto.trimmed().isEmpty();
        adresy.dopisz(true, R.Godnosc.Urzedowo(false, QStringLiteral(" ")), R.UlicaDomScal(opcje, z),
                      R.KodMiastoScal(opcje, z));
    }
    return adresy;
}

void EtykietyAdresoweKadr(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    TukladEtykiet uklad;
    if (!WybierzUkladEtykiet(&p, *p.Firma().Instalacja().BazaTechniczna().Baza(), uklad))
        return;
    StartDrukEtykiet(ZapytajIZbierz(p), uklad, &p);
}

void EksportAdresowKadr(TKADforma& p) { StartEksportAdresow(ZapytajIZbierz(p), &p); }
