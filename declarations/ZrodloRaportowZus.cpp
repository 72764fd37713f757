#include "declarations/ZrodloRaportowZus.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/ModulFirma.h"
#include "domain/Uzytkownik.h"
#include "shell/Ustawienia.h"

TPaczkaKadrowa TzrodloRaportowZusModulow::PaczkaKadr()
{
    TPaczkaKadrowa p;
    FMK.PaczkaKadrNaWynos(p, srk_Zrelacjami);
    return p;
}

TpaczkaPlacowa TzrodloRaportowZusModulow::PaczkaPlac()
{
    const QString indeks = FMP.Place->PolaIndeksu();
    FMP.SortujPoOsobach();
    TpaczkaPlacowa p;
    try {
        FMP.PaczkaKompletNaWynos(p);
    } catch (...) {
        FMP.Place->UstawPolaIndeksu(indeks);
        throw;
    }
    FMP.Place->UstawPolaIndeksu(indeks);
    return p;
}

TpaczkaStosyNot TzrodloRaportowZusModulow::PaczkaNot(const std::vector<Tgodnosc>& osoby, int rok, int msc,
                                                      TzbiorPas rodzaje)
{
    TpaczkaStosyNot p;
    FMCP.PaczkaStosyNaWynos(p, rok, msc, msc, osoby, true, rodzaje, QString());
    return p;
}

TuslugiRaportowZus UslugiRaportowZusProgramu(std::function<void(bool)> ZestawWstrzymany)
{
    TuslugiRaportowZus u;
    u.NastepnyNumerSesjiZus = [] { return NastepnyNumerSesjiZus(); };
    u.ZapiszNumerSesjiZus = [](int numer) { ZapiszNumerSesjiZus(numer); };
    // The firm's data belong to the parameters and other data area.
    u.PrawoZmianyFirmy = [] { return UzytkownikModuluFirmy().PrawoZapisuParam(false); };
    u.ZestawWstrzymany = std::move(ZestawWstrzymany);
    return u;
}
