#pragma once
// A test firm whose persons are insured under title 0110 and whose payments
// are calculated by the standard employment scheme: what the ZUS reports read.
#include "../database/FirmaTestowa.h"
#include "../domain/PlaceTestowe.h"

#include "domain/RekordPlac.h"

class FirmaKedu : public FirmaTestowa {
protected:
    static int Ubezpieczony(const QString& nazwisko, const QString& imie, const QString& pesel)
    {
        const int id = Osoba(nazwisko, imie);
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Pesel = ") + TtekstSQL::Wartosc(pesel)
                                 + ", KodZglosz1 = '0110', KodZglosz2 = '0', KodZglosz3 = '0' WHERE IDOSOBY = "
                                 + TtekstSQL::Wartosc(id));
        return id;
    }
    static TrekordPlac Pensja(int idOsoby, const QString& lista, double kwota)
    {
        TrekordPlac r;
        r.Czysc();
        r.Godnosc.IDosoby = idOsoby;
        r.NazwaListy = lista;
        r.TypPlacy = tp_Pensja;
        r.KodZglosz1 = QStringLiteral("0110");
        r.KodZglosz2 = QStringLiteral("0");
        r.KodZglosz3 = QStringLiteral("0");
        r.WarPlacyStaw = kwota;
        r.WstawSchematPlacy13(SchematEtat(), 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return r;
    }
};
