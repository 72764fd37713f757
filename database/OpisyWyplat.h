#pragma once
// What the payments module opens: a payroll list or a set of lists described
// by its name, title, period and the statement that selects its payments
// joined with the list name and the person's names. The statement travels
// between windows as text with its bound values beside it (TopisWyplat).
#include "database/ModulListy.h"
#include "database/ModulZestawy.h"
#include "database/dostep/TekstSQL.h"

// The payments of one list, by person.
TtekstSQL ZapytanieWyplatListy(int idL);
// The payments of a set, by list and person.
TtekstSQL ZapytanieWyplatZestawu(const TeleSpisuZest& zestaw, const TwykazEleZes& elementy);
// The payments of every list of list period rm (year * 12 + month), by
// person; only person idOsoby's when given; without list bezListy's when given.
TtekstSQL ZapytanieWyplatMiesiaca(int rm, int idOsoby = 0, int bezListy = 0);
// The statement of a description with its values bound again.
TtekstSQL ZapytanieWyplat(const TopisWyplat& opis);

class TModulLisEx : public TModulListy {
public:
    using TModulListy::TModulListy;
    bool OdczytanoParamListy(int idL, TopisWyplat& OpisWyplat);
};

class TModulZesEx : public TModulZestawy {
public:
    using TModulZestawy::TModulZestawy;
    bool OdczytanoParamZestawu(int idZ, TopisWyplat& OpisWyplat);
};

// Each stops through the check-or-abort when the list or set cannot be read.
// baza: the firm connection.
void OpisListyPlac(int idL, TopisWyplat& OpisWyplat, Polaczenie* baza);
void OpisZestawuList(int idZ, TopisWyplat& OpisWyplat, Polaczenie* baza);
