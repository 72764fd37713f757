#include "payroll_lists/DaneUrlop.h"

#include "database/ModulCzas.h"
#include "domain/HarmonogramCP.h"
#include "domain/KalendarzCP.h"
#include "domain/NazwyList.h"
#include "domain/SumyPas.h"
#include "framework/core/Zaokraglanie.h"
#include "payroll_lists/DaneZchor.h"

#include <algorithm>

namespace {

double Do(int n, long double x) { return static_cast<double>(Zaokraglij(n, x)); }

// Σ / Σ hours rounded to 2, 0 without hours.
double NaGodzine(long double suma, long double godziny) { return godziny != 0 ? Do(2, suma / godziny) : 0; }

} // namespace

TwynikUrlop LiczWynikUrlop(const std::vector<TwierszUrlop>& wiersze, double godzinyUrlopu)
{
    TwynikUrlop w;
    for (const TwierszUrlop& r : wiersze) {
        if (r.godziny == 0)
            continue;
        w.sumaGodzin += r.godziny;
        w.sumaWartosci += r.wartosc;
    }
    w.sumaWartosci = Do(2, w.sumaWartosci);
    w.stawka = NaGodzine(w.sumaWartosci, w.sumaGodzin);
    w.wynik = Do(2, static_cast<long double>(w.stawka) * godzinyUrlopu);
    return w;
}

TsredniaEkwiwalent LiczSredniaEkwiwalent(const std::vector<TwierszEkwiwalent>& wiersze)
{
    TsredniaEkwiwalent s;
    for (const TwierszEkwiwalent& r : wiersze) {
        if (r.praca == 0 || r.norma == 0)
            continue;
        s.sumaPracy += r.praca;
        s.sumaNormy += r.norma;
        s.sumaWartosci += r.wartosc;
        ++s.miesiecy;
    }
    s.sumaWartosci = Do(2, s.sumaWartosci);
    if (s.sumaPracy != 0)
        s.uzupelniona = Do(2, static_cast<long double>(s.sumaNormy) * s.sumaWartosci / s.sumaPracy);
    if (s.miesiecy > 0)
        s.srednia = Do(2, static_cast<long double>(s.uzupelniona) / s.miesiecy);
    return s;
}

double LiczSredniaRocznaEkwiwalent(const std::vector<double>& wartosci)
{
    long double suma = 0;
    for (double x : wartosci)
        suma += x;
    return Do(2, Do(2, suma) / 12.0L);
}

double WspolczynnikDniEkwiwalent(int rok) { return Do(4, DniRoboczeOkresu(rok, 1, 12) / 12.0L); }

TwynikiEkwiwalent LiczEkwiwalent(double D, double etatProcent, double stale, double sredniaMiesieczna,
                                 double sredniaDluzsza, double godzinyUrlopu)
{
    TwynikiEkwiwalent w;
    w.D = D;
    w.G100 = Do(4, static_cast<long double>(D) * 8);
    w.GE = Do(4, static_cast<long double>(etatProcent) * w.G100 * 0.01L);
    w.podstawa = Do(2, static_cast<long double>(stale) + sredniaMiesieczna + sredniaDluzsza);
    w.stawka = w.GE > 0 ? Do(2, w.podstawa / static_cast<long double>(w.GE)) : 0;
    w.ekwiwalent = Do(2, static_cast<long double>(w.stawka) * godzinyUrlopu);
    return w;
}

TwynikiWnorm LiczWnorm(const std::vector<TwierszWnorm>& wiersze, double H, double staleZasadnicze,
                       double staleSkladniki, double godzinyNadliczbowe, bool pelne100p)
{
    TwynikiWnorm w;
    for (const TwierszWnorm& r : wiersze) {
        if (r.godziny == 0)
            continue;
        w.sumaGodzin += r.godziny;
        w.sumaZasad += r.zasadnicze;
        w.sumaSkladn += r.skladniki;
    }
    w.sumaZasad = Do(2, w.sumaZasad);
    w.sumaSkladn = Do(2, w.sumaSkladn);
    w.b = NaGodzine(w.sumaZasad, w.sumaGodzin);
    w.c = NaGodzine(w.sumaSkladn, w.sumaGodzin);
    if (H == 0)
        return w;
    w.f = Do(2, Do(2, staleZasadnicze / static_cast<long double>(H)) + static_cast<long double>(w.b));
    w.g = Do(2, staleSkladniki / static_cast<long double>(H));
    w.normalne = Do(2, static_cast<long double>(w.f) + w.g + w.c);
    w.dodatek = static_cast<double>(ZaokraglijProcentDo2(pelne100p ? 100 : 50, w.f));
    w.wynik = Do(2, static_cast<long double>(godzinyNadliczbowe) * (static_cast<long double>(w.normalne) + w.dodatek));
    return w;
}

// ------------------------------------------------------------------ collection

TparUrlop& ParUrlop()
{
    static TparUrlop par;
    return par;
}

TzbiorPas& UrlopySpcPamietane()
{
    static TzbiorPas z{pa_ZwoSilaWyzsza};
    return z;
}

TgodzinyMsc GodzinyMiesiacaUrlop(int rok, int msc, const TharmonCP& H, const TstosNotPas& stos, int normaMM,
                                 TzbiorPas urloOdejm)
{
    const TzbiorPas nadgodziny{pa_GodzNadliczb50, pa_GodzNadliczb100};
    TzbiorPas normy = TnotaPas::ZbExportZUS();
    normy.Dodaj(pa_WolneZaNadgodz);
    TzbiorPas pracy = normy;
    for (int t = 0; t < LiczbaRodzajowPas; ++t) {
        const auto r = static_cast<TrodzajPas>(t);
        if (urloOdejm.Zawiera(r) || r >= pa_UrMacierzynski)
            pracy.Dodaj(r);
    }
    TpodsumPas P;
    TgodzinyMsc g;
    P.Start(rok, msc, msc, nadgodziny, normy, stos, H, normaMM);
    g.norma = std::max(0.0, P.PracaPodsum().Fgodz);
    P.Start(rok, msc, msc, nadgodziny, pracy, stos, H, normaMM);
    g.praca = std::max(0.0, P.PracaPodsum().Fgodz);
    return g;
}

namespace {

// The hours of slots 1..ile from the person's calendars (read once a year) and register.
void GodzinyMiesiecyUrlop(const TwyplatyOsoby& o, bool zatrudTak, TzbiorPas urloOdejm,
                          const TtablicaOd1<int, SlotyUrlop>& miesiace, int ile,
                          TtablicaOd1<double, SlotyUrlop>& normy, TtablicaOd1<double, SlotyUrlop>& praca)
{
    TharmonCP H;
    int rokH = 0;
    for (int i = 1; i <= ile; ++i) {
        int rok = 0, msc = 0;
        RozbijIndeksMiesiaca(miesiace[i], rok, msc);
        if (rok != rokH) {
            H = o.FMCP->WydajDaneCPosoby(rok, o.PanPani, true);
            if (zatrudTak)
                H.ZerujBezrobocie(o.FrekKadr.Zatrudniony, o.FrekKadr.Zwolniony);
            rokH = rok;
        }
        const TstosNotPas stos =
            o.FMCP->WydajStosCPrejestr(rok, msc, msc, o.PanPani, false, ZbiorWszystkichPas, QString());
        const TgodzinyMsc g = GodzinyMiesiacaUrlop(rok, msc, H, stos, o.FrekKadr.NormaDobowaMM(), urloOdejm);
        normy[i] = g.norma;
        praca[i] = g.praca;
    }
}

} // namespace

int TdaneUrlop::Slot(int RM) const
{
    const int i = RM - Miesiace[1] + 1;
    return i >= 1 && i <= Horyzont ? i : 0;
}

void TdaneUrlop::InicjujWyniki(const TparUrlop& par, bool zatrudTak)
{
    PanPani = FrekKadr.Godnosc;
    static_cast<TparUrlop&>(*this) = par;
    ZatrudTak = zatrudTak;
    GodzUrlopu = 0;
    PoczSred = RMurlopu - DlugSred;
    KoncSred = RMurlopu - 1;
    PoczRocz = RMurlopu - 12;
    const int pierwszy = Rocznie ? PoczRocz : PoczSred;
    Horyzont = KoncSred - pierwszy + 1;
    errSklad.clear();
    for (int i = 1; i <= SlotyUrlop; ++i) {
        Miesiace[i] = pierwszy + i - 1;
        GodzPracy[i] = GodzNormy[i] = WartSred[i] = WartRocz[i] = 0;
    }
}

void TdaneUrlop::SumujAbsencje()
{
    GodzinyMiesiecyUrlop(*this, ZatrudTak, UrloOdejm, Miesiace, Horyzont, GodzNormy, GodzPracy);
}

bool WyplataDoUrlopu(const TwyplatyOsoby& o, bool zatrudTak)
{
    const TrekordPlac& R = o.FrekPlac;
    const TrekordKadr& K = o.FrekKadr;
    if (R.WyplataInna() || R.NaPitRyczalt(K.Nierezydent, o.Parametry()))
        return false;
    return !(zatrudTak && !K.CharZatrudObcy() && TnazwyList::PorownDaty(R.NazwaListy, K.Zatrudniony) < 0);
}

TskladnikiUrlop SkladnikiDoUrlopu(const TkatalogSkladnikow& katalog, const TrekordPlac& R, bool wynagCons,
                                  QString& errSklad)
{
    TskladnikiUrlop w;
    const int ile = R.IleSkladnUzytych();
    for (int n = 1; n <= ile; ++n) {
        TskladnikPlacy SP = R.Skladniki[n];
        int nr = -1;
        if (SP.SKopis.OpisZnany(katalog, nr))
            SP.SKopis = katalog.Opisy[static_cast<std::size_t>(nr)];
        else
            errSklad += QStringLiteral("%1     [ %2 ]     %3   %4\r\n")
                            .arg(R.NazwaListy)
                            .arg(SP.SKopis.SKdoUrSred() ? 1 : 2)
                            .arg(SP.SKopis.SKsymbol, SP.SKopis.SKnazwa);
        const TopisSkladnika& o = SP.SKopis;
        if (!o.SKdoUrSred() || (wynagCons && o.SKminus && o.SKdoPrzych()))
            continue;
        const double kwota = o.SKminus ? -SP.SKzloty : SP.SKzloty;
        (o.SKwypKwart() || o.SKwypRoczn() ? w.dluzsze : w.miesieczne) += kwota;
    }
    return w;
}

bool TdaneUrlop::WyplataJestZgodna()
{
    return WyplataDoUrlopu(*this, ZatrudTak) && WSlocieListy([this](int RM) { return Slot(RM); });
}

void TdaneUrlop::DosumujWyplate()
{
    const int RM = Miesiace[Fnumer];
    const bool inR = RM >= PoczRocz && RM <= KoncSred;
    const bool inM = RM >= PoczSred && RM <= KoncSred;
    const TskladnikiUrlop s = SkladnikiDoUrlopu(Katalog(), FrekPlac, WynagCons, errSklad);
    long double miesiac = inM ? s.miesieczne : 0;
    if (!WynagCons && inM)
        miesiac += FrekPlac.Wynagrodz;
    WartRocz[Fnumer] += Do(2, Rocznie && inR ? s.dluzsze : 0);
    WartSred[Fnumer] += Do(2, miesiac);
}

void LiczDaneUrlop(const Tgodnosc& osoba, const TparamPlace& Param, TdaneUrlop& dane, bool zatrudTak)
{
    ZbierzDaneOsoby(osoba, Param, dane, [&](TdaneUrlop& D) { D.InicjujWyniki(ParUrlop(), zatrudTak); });
}

// ------------------------------------------------------------------ overtime

TparWnorm& ParWnorm()
{
    static TparWnorm par;
    return par;
}

double GodzinyMiesiacaWnorm(TharmonCP H, int msc, bool zatrudTak, TDataSeryjna zatrudniony, TDataSeryjna zwolniony)
{
    if (zatrudTak)
        H.ZerujBezrobocie(zatrudniony, zwolniony);
    return H.GodPracy(PracaKazda, msc, msc);
}

int TdaneWnorm::Slot(int RM) const
{
    const int i = RM - PoczSred + 1;
    return i >= 1 && i <= DlugSred ? i : 0;
}

void TdaneWnorm::InicjujWyniki(const TparWnorm& par, bool zatrudTak)
{
    PanPani = FrekKadr.Godnosc;
    static_cast<TparWnorm&>(*this) = par;
    DlugSred = std::clamp(DlugSred, 1, SlotyUrlop);
    ZatrudTak = zatrudTak;
    PoczSred = RMuzycia - DlugSred;
    KoncSred = RMuzycia - 1;
    for (int i = 1; i <= SlotyUrlop; ++i)
        Miesiace[i] = PoczSred + i - 1;
}

void TdaneWnorm::SumujAbsencje()
{
    GodzinyMiesiecyUrlop(*this, ZatrudTak, UrloOdejm, Miesiace, DlugSred, GodzNormy, GodzPracy);
    int rok = 0, msc = 0;
    RozbijIndeksMiesiaca(RMuzycia, rok, msc);
    const TharmonCP U = FMCP->WydajDaneCPosoby(rok, PanPani, false);
    if (U.Wykonano)
        GpracyMsc = GodzinyMiesiacaWnorm(U, msc, ZatrudTak, FrekKadr.Zatrudniony, FrekKadr.Zwolniony);
}

bool TdaneWnorm::WyplataJestZgodna()
{
    return WyplataDoUrlopu(*this, ZatrudTak) && WSlocieListy([this](int RM) { return Slot(RM); });
}

void TdaneWnorm::DosumujWyplate()
{
    const TskladnikiUrlop s = SkladnikiDoUrlopu(Katalog(), FrekPlac, WynagCons, errSklad);
    if (!WynagCons)
        WzasSred[Fnumer] += Do(2, FrekPlac.Wynagrodz);
    WartSred[Fnumer] += Do(2, s.miesieczne);
}

void LiczDaneWnorm(const Tgodnosc& osoba, const TparamPlace& Param, TdaneWnorm& dane, bool zatrudTak)
{
    ZbierzDaneOsoby(osoba, Param, dane, [&](TdaneWnorm& D) { D.InicjujWyniki(ParWnorm(), zatrudTak); });
}
