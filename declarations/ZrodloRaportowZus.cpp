/*
 * Supplies the ZUS report code with data from the open HR, payroll and notes modules, and builds
 * its services from the program settings and the current user. Each Paczka call exports one
 * module's package, and the payroll call sorts by person first, then restores the previous index
 * afterwards.
 */
#include "declarations/ZrodloRaportowZus.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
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
    // The sort changes the set's index; saving it first lets both the normal path and the rethrow
    // restore it, so the caller's view keeps its order.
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
    // The month is passed as both start and end, so the package covers exactly that one month.
    FMCP.PaczkaStosyNaWynos(p, rok, msc, msc, osoby, true, rodzaje, QString());
    return p;
}

std::optional<TfunduszPracyMiesiecy> TzrodloRaportowZusModulow::FunduszPracyMiesiaca()
{
    return FMP.FunduszPracyMiesiaca();
}

TstaleRoczne TzrodloRaportowZusModulow::StaleRoczne() { return FMP.ParametryObliczen().StaleRoczne; }

QStringList TzrodloRaportowZusModulow::ListyPominiete(int rm) { return FMP.ListyMiesiacaPozaWidokiem(rm); }

TuslugiRaportowZus UslugiRaportowZusProgramu(TustawieniaProgramu& ustawienia, const Tuzytkownik* uzytkownik,
                                             std::function<void(bool)> ZestawWstrzymany)
{
    const Tuzytkownik& uzytk = WymaganyUzytkownik(uzytkownik, "Raporty ZUS");
    TuslugiRaportowZus u;
    // These lambdas hold references to the settings and the user, so both must outlive the
    // returned services.
    u.NastepnyNumerSesjiZus = [&ustawienia] { return NastepnyNumerSesjiZus(ustawienia); };
    u.ZapiszNumerSesjiZus = [&ustawienia](int numer) { ZapiszNumerSesjiZus(ustawienia, numer); };
    // The firm's data belong to the parameters and other data area.
    u.PrawoZmianyFirmy = [&uzytk] { return uzytk.PrawoZapisuParam(false); };
    u.ZestawWstrzymany = std::move(ZestawWstrzymany);
    return u;
}
