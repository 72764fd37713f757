#include "domain/RekordPlac.h"

#include "domain/HarmonogramCP.h"
#include "domain/NazwyList.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>
#include <cmath>

// ---- queries ----

int TrekordPlac::RokMiesLis() const { return TnazwyList::WydajRM(NazwaListy); }

bool TrekordPlac::PotencRyczalt() const
{
    bool musi = false, male = false, nierezydent = false;
    return DoRyczaltu && KlasaRyczaltuTypu(TypPlacy, musi, male, nierezydent);
}

int TrekordPlac::NumerRyczalt(bool NieRezyd) const
{
    if (!DoRyczaltu)
        return 0;
    return NumerRyczaltuTypu(TypPlacy, NieRezyd, Przychod);
}

double TrekordPlac::PPKwliczaFir() const
{
    if (!DotyczyPPK())
        return 0;
    if (TOSUMAREK)
        return prvPPKsumWliczFir;
    if (PPKimportFir > 0)
        return PPKimportFir;
    if (PPKimportFir == 0)
        return WarPPKSumFir;
    return 0;
}

bool TrekordPlac::ToUzysk50proc() const { return std::fabs(PrcUzysk - 50) < 0.01; }

QString TrekordPlac::TytUlgaEkstraDok() const
{
    return UlgaEkstra < 0 ? QStringLiteral("Korekta (plus) dochodu") : QStringLiteral("Ulga / korekta dochodu");
}

int TrekordPlac::IleSkladnUzytych() const { return std::clamp(ileSkladn, 0, TskladnikiListy::Rozmiar); }

int TrekordPlac::IleAbsencUzytych() const { return std::clamp(ileAbsenc, 0, TswiadczeListy::Ile); }

double TrekordPlac::WyplaconeZZus() const
{
    double suma = 0;
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        const TskladnikPlacy& s = Skladniki[i];
        TdefiAbsSwiadcz def;
        if (s.SKopis.SKdoPrzych() && s.SwiadczZus(def) && !def.InSwiadFirmy() && !def.InSwiadFgwSw())
            suma += s.SKzloty;
    }
    return suma;
}

double TrekordPlac::WyplaconyZmac(bool& zwoln) const
{
    zwoln = true;
    double suma = 0;
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        const TskladnikPlacy& s = Skladniki[i];
        TdefiAbsSwiadcz def;
        if (s.SKopis.SKdoPrzych() && s.SwiadczZus(def) && def.InZasMacierz()) {
            suma += s.SKzloty;
            zwoln = s.zz_DoUlgiXX;
        }
    }
    return suma;
}

int TrekordPlac::LiczRozneRM() const { return std::max(1, static_cast<int>(aUnikalneRM.size())); }

// ---- component slots ----

void TrekordPlac::CzyscSkladnik(int N) { CzyscSkladnikListy(Skladniki, N); }

TskladnikPlacy TrekordPlac::DajSkladnik(int N) const { return DajSkladnikListy(Skladniki, N); }

void TrekordPlac::ZapiszSkladnik(int N, const TskladnikPlacy& SP) { ZapiszSkladnikListy(Skladniki, N, SP); }

void TrekordPlac::ScalSkladniki() { ileSkladn = ScalSkladnikiListy(Skladniki); }

bool TrekordPlac::DopisanoSkladnik(const TskladnikPlacy& SP)
{
    const int n = IleSkladnUzytych() + 1;
    if (!TskladnikiListy::Dobry(n))
        return false;
    Skladniki[n] = SP;
    ileSkladn = n;
    return true;
}

void TrekordPlac::SkladnikiTypu(const QString& symb, TskladnikiListy& SL, int& ile) const
{
    SkladnikiTypuListy(Skladniki, symb, SL, ile);
}

int TrekordPlac::SkladnZerujTyp(const QString& symb) { return ZerujTypSkladnikowListy(Skladniki, symb); }

bool TrekordPlac::JestPustySkladn(int& N) const { return PustySkladnikListy(Skladniki, N); }

bool TrekordPlac::ZamienSkladniki(int X, int Y) { return ZamienSkladnikiListy(Skladniki, X, Y); }

// ---- benefit entries ----

void TrekordPlac::CzyscSwiadcz(int N) { Absencje.CzyscPozycje(N); }

TdefiAbsSwiadcz TrekordPlac::DajSwiadcze(int N) const { return Absencje.Daj(N); }

void TrekordPlac::ZapiszSwiadcz(int N, const TdefiAbsSwiadcz& D) { Absencje.Zapisz(N, D); }

void TrekordPlac::ScalAbsSwiadcz() { ileAbsenc = Absencje.Scal(); }

bool TrekordPlac::DopisanoSwiadcz(const TdefiAbsSwiadcz& D)
{
    const int n = IleAbsencUzytych() + 1;
    if (!TswiadczeListy::NumerOk(n))
        return false;
    Absencje.Zapisz(n, D);
    ileAbsenc = n;
    return true;
}

void TrekordPlac::AbsSwiadczTypu(int NumSw, TswiadczeListy& AL, int& ile) const
{
    ile = Absencje.WybierzKod(NumSw, AL);
}

int TrekordPlac::SwiadczZerujTyp(int NumSw) { return Absencje.ZerujKod(NumSw); }

bool TrekordPlac::JestPusteSwiadcz(int& N) const { return Absencje.PierwszaPusta(N); }

bool TrekordPlac::ZamienSwiadcze(int X, int Y) { return Absencje.Zamien(X, Y); }

// ---- clearing ----

void TrekordPlac::Czysc()
{
    *this = TrekordPlac{};
    CzyscSkladnikiListy(Skladniki);
    Absencje.Czysc();
    SumySklaPla.czysc();
    SumyAbsSwia.czysc();
    RstarePP.Czysc();
    NformatWyp = FormatWypDrugi;
    TOSUMAREK = false;
    ZNALEZIONO = false;
}

void TrekordPlac::CzyscTytUbezp()
{
    KodZglosz1.clear();
    KodZglosz2.clear();
    KodZglosz3.clear();
}

void TrekordPlac::CzyscUstawneOgolne(bool Normalne, bool InnyZus, bool reszta)
{
    if (Normalne) {
        KorektaTAK = false;
        ZestawNIE = false;
    }
    if (InnyZus) {
        InnyKodZus = false;
        CzyscTytUbezp();
    }
    if (reszta) {
        DoRyczaltu = false;
        StawWpisTak = false;
    }
}

void TrekordPlac::CzyscInneZus12()
{
    InnePodsUb = false;
    InneSklaUb = false;
    for (auto& l : Ubezpiecze.linie)
        l.InnaPods = false;
}

void TrekordPlac::CzyscUstawneWyplata()
{
    BezOgranNFZ = false;
    WpisKChTAK = false;
    WpisZalTak = false;
    ZaniechAll = false;
    UlgaEkstra = 0;
    ZalZaniech = 0;
}

void TrekordPlac::CzyscStareDane(const TopcjeLisCzyscStare& opcje)
{
    if (Scal_SKSW)
        return;
    if (opcje.Lcs_DniGodz) {
        DniRobocze = 0;
        GodzRobocze = 0;
    }
    if (opcje.Lcs_TyUbezp)
        CzyscUstawneOgolne(false, true, false);
    if (opcje.Lcs_Ogolne)
        CzyscUstawneOgolne(true, false, true);
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        const TopisSkladnika& o = Skladniki[i].SKopis;
        if (o.Pusty())
            continue;
        if (opcje.Lcs_TabSkla || (opcje.Lcs_Swiadcz && o.ToSwiadczn())
            || (opcje.Lcs_Czasowe && (o.JestOpisDni() || o.JestOpisGodz())))
            CzyscSkladnik(i);
    }
    if (opcje.Lcs_OpcZusu)
        CzyscInneZus12();
    if (opcje.Lcs_Wyplata)
        CzyscUstawneWyplata();
    if (opcje.Lcs_TabSwia)
        for (int i = 1; i <= IleAbsencUzytych(); ++i)
            CzyscSwiadcz(i);
    if (FirmaUczestniczyPPK() && RodzPPK != 0) {
        if (opcje.Lcs_PPKpdsZak == 0 || opcje.Lcs_PPKpdsOso == 0) {
            RodzPPK = 0;
        } else {
            PrcPPKpdsFir = opcje.Lcs_PPKpdsZak;
            PrcPPKpdsPan = opcje.Lcs_PPKpdsOso;
            PrcPPKdodFir = opcje.Lcs_PPKdodZak;
            PrcPPKdodPan = opcje.Lcs_PPKdodOso;
            InnePolaUb = false;
            ObnizSklaPPK = false;
        }
    }
}

// ---- summing ----

void TrekordPlac::DosumujRekord(const TrekordPlac& R, bool wpiszGodn)
{
    TOSUMAREK = true;
    NformatWyp = R.NformatWyp;
    if (wpiszGodn)
        Godnosc = R.Godnosc;
    RstarePP.Dosumuj(R.RstarePP);

    WarPlacyStaw += R.WarPlacyStaw;
    DniRobocze += R.DniRobocze;
    GodzRobocze += R.GodzRobocze;
    StawWpisTak = StawWpisTak || R.StawWpisTak;
    StawkaDzien += R.StawkaDzien;
    StawkaGodzi += R.StawkaGodzi;
    Wynagrodz += R.Wynagrodz;

    ToZlece8 = ToZlece8 || R.ToZlece8;
    DoRyczaltu = DoRyczaltu || R.DoRyczaltu;
    ToAbsoStaz = ToAbsoStaz || R.ToAbsoStaz;
    ToUlgaXX = ToUlgaXX || R.ToUlgaXX;
    ToMlodyXX = ToMlodyXX || R.ToMlodyXX;
    if (R.RodzUlgiIn > 0)
        RodzUlgiIn = R.RodzUlgiIn;
    ToPracEmer = ToPracEmer || R.ToPracEmer;
    ZestawNIE = ZestawNIE || R.ZestawNIE;
    KorektaTAK = KorektaTAK || R.KorektaTAK;
    InnyKodZus = InnyKodZus || R.InnyKodZus;

    if (TytulUbezp().isEmpty() && R.InnyKodZus) {
        KodZglosz1 = R.KodZglosz1;
        KodZglosz2 = R.KodZglosz2;
        KodZglosz3 = R.KodZglosz3;
    }

    ileSkladn += R.ileSkladn;
    SumaSKplus += R.SumaSKplus;
    SumaSKminus += R.SumaSKminus;
    SumaSkladn += R.SumaSkladn;
    Razem += R.Razem;
    PodsTeoret += R.PodsTeoret;
    PrzychUlgaXX += R.PrzychUlgaXX;
    PrzychUInna += R.PrzychUInna;
    if (DobryKodZwolnienia(R.RodzUlgiIn))
        Sumy_UlgInne[R.RodzUlgiIn] += R.PrzychUInna;

    UlgaEkstra += R.UlgaEkstra;
    SumBezUsp += R.SumBezUsp;
    Brutto += R.Brutto;
    Przychod += R.Przychod;
    UzyskProcent = UzyskProcent || R.UzyskProcent;
    PrcUzysk = 0;
    WarUzysk += R.WarUzysk;
    Dochod += R.Dochod;
    DochodRound += R.DochodRound;
    PrcPodatku = 0;
    WarPodatku += R.WarPodatku;
    Odliczenia += R.Odliczenia;
    USplusKCh += R.USplusKCh;
    WartoscKCh += R.WartoscKCh;
    ZalPodatku += R.ZalPodatku;
    ZalZaniech += R.ZalZaniech;
    DoUrzedu += R.DoUrzedu;
    DoWyplaty += R.DoWyplaty;
    ProcentGP = 0;
    PrzelewGP += R.PrzelewGP;
    GotowkaGP += R.GotowkaGP;
    BezOgranNFZ = BezOgranNFZ || R.BezOgranNFZ;
    WpisKChTAK = WpisKChTAK || R.WpisKChTAK;
    WpisZalTak = WpisZalTak || R.WpisZalTak;
    ZaniechAll = ZaniechAll || R.ZaniechAll;

    if (R.RodzPPK == 1)
        RodzPPK = 1;
    PrcPPKpdsFir = 0;
    PrcPPKpdsPan = 0;
    PrcPPKdodFir = 0;
    PrcPPKdodPan = 0;
    WarPPKpdsFir += R.WarPPKpdsFir;
    WarPPKpdsPan += R.WarPPKpdsPan;
    WarPPKdodFir += R.WarPPKdodFir;
    WarPPKdodPan += R.WarPPKdodPan;
    WarPPKSumFir += R.WarPPKSumFir;
    WarPPKSumPan += R.WarPPKSumPan;
    WartPPK += R.WartPPK;
    PPKimportFir += R.PPKimportFir;
    prvPPKsumWliczFir += R.PPKwliczaFir();
    ObnizSklaPPK = ObnizSklaPPK || R.ObnizSklaPPK;
    if (!R.Kod30krotn.isEmpty())
        Kod30krotn = R.Kod30krotn;
    InnePodsUb = InnePodsUb || R.InnePodsUb;
    InneSklaUb = InneSklaUb || R.InneSklaUb;

    DosumujUbezpOsoby(Ubezpiecze, R.Ubezpiecze);
    UbOsobyERC += R.UbOsobyERC;
    UbZaklaERW += R.UbZaklaERW;
    UbSpoleczn += R.UbSpoleczn;
    UbezpOsoby += R.UbezpOsoby;
    UbezpFirmy += R.UbezpFirmy;
    UbezpRazem += R.UbezpRazem;

    ileAbsenc += R.ileAbsenc;
}

TrekordPlac TrekordPlac::TraktujJakoSume(bool wpiszGodn) const
{
    TrekordPlac suma;
    suma.Czysc();
    suma.DosumujRekord(*this, wpiszGodn);
    return suma;
}

void TrekordPlac::DosumujEkstra(const TrekordPlac& R, bool DatySW)
{
    for (int i = 1; i <= R.IleSkladnUzytych(); ++i)
        SumySklaPla.Dopisz(R.Skladniki[i]);
    double s = 0;
    R.WyszukajSumujASW(DatySW, s, SumyAbsSwia);
    RazemAbsSwia += s;
    const int rm = R.RokMiesLis();
    if (std::find(aUnikalneRM.begin(), aUnikalneRM.end(), rm) == aUnikalneRM.end())
        aUnikalneRM.push_back(rm);
}

void TrekordPlac::GenerujEkstra()
{
    const TrekordPlac ja = *this;
    DosumujEkstra(ja, false);
}

void TrekordPlac::WyszukajSumujASW(bool DajDaty, double& SumaWar, TsumyASW& SumyASW) const
{
    SumaWar = 0;
    for (int i = 1; i <= IleSkladnUzytych(); ++i) {
        TdefiAbsSwiadcz def;
        if (Skladniki[i].SwiadczZus(def))
            SumyASW.dopisz(def, DajDaty, SumaWar);
    }
    for (int i = 1; i <= IleAbsencUzytych(); ++i) {
        const TdefiAbsSwiadcz& d = Absencje[i];
        if (d.DefiOk())
            SumyASW.dopisz(d, DajDaty, SumaWar);
    }
}

// ---- schemes ----

namespace {
void UstawLinie(TopisUbezp& l, bool objety, double prcOsoby, double prcFirmy)
{
    l.Objety = objety;
    l.PrcOsoby = prcOsoby;
    l.PrcFirmy = prcFirmy;
}
} // namespace

void TrekordPlac::WstawSchematPlacy13(const TschematPlacowy& SP, double PrcWypadk)
{
    CzyscUstawneOgolne(true, false, false);
    CzyscInneZus12();
    CzyscUstawneWyplata();
    UstawLinie(Ubezpiecze[ru_Emeryt], SP.spSklaEmerZa > 0, SP.spSklaEmerOs, SP.spSklaEmerZa);
    UstawLinie(Ubezpiecze[ru_Rentow], SP.spSklaRentZa > 0, SP.spSklaRentOs, SP.spSklaRentZa);
    UstawLinie(Ubezpiecze[ru_Chorob], SP.spSklaChorob > 0, SP.spSklaChorob, Ubezpiecze[ru_Chorob].PrcFirmy);
    UstawLinie(Ubezpiecze[ru_Wypadk], SP.spJestWypadk, Ubezpiecze[ru_Wypadk].PrcOsoby,
               SP.spJestWypadk ? PrcWypadk : 0);
    UstawLinie(Ubezpiecze[ru_Zdrowo], SP.spSklaZdrowo > 0, SP.spSklaZdrowo, Ubezpiecze[ru_Zdrowo].PrcFirmy);
    UstawLinie(Ubezpiecze[ru_FunPra], SP.spFunduPracy > 0, Ubezpiecze[ru_FunPra].PrcOsoby, SP.spFunduPracy);
    UstawLinie(Ubezpiecze[ru_FunGwS], SP.spFunduGwaSw > 0, Ubezpiecze[ru_FunGwS].PrcOsoby, SP.spFunduGwaSw);
    UstawLinie(Ubezpiecze[ru_FunEmP], SP.spFunduEmPom > 0, Ubezpiecze[ru_FunEmP].PrcOsoby, SP.spFunduEmPom);

    PrcUzysk = SP.spProcKuzysk;
    WarUzysk = SP.spKosztUzysk;
    PrcPodatku = SP.spPrcPodatku;
    Odliczenia = SP.spOdliPodatk;
    if (ToUlgaXX || DobryKodZwolnienia(RodzUlgiIn)) {
        PrcUzysk = 0;
        WarUzysk = 0;
        Odliczenia = 0;
    }

    RodzPPK = (SP.spProcPPKzak + SP.spDodaPPKzak + SP.spProcPPKoso + SP.spDodaPPKoso == 0) ? 0 : 1;
    PrcPPKpdsFir = SP.spProcPPKzak;
    PrcPPKdodFir = SP.spDodaPPKzak;
    PrcPPKpdsPan = SP.spProcPPKoso;
    PrcPPKdodPan = SP.spDodaPPKoso;
    InnePolaUb = false;
    ObnizSklaPPK = false;
}

void TrekordPlac::WstawSchematPlacy4(const TschematPlacowy& SP, bool SpoTak, double SpoWar, double SpoPrc,
                                     bool ZdrTak)
{
    CzyscUstawneOgolne(true, false, false);
    CzyscInneZus12();
    CzyscUstawneWyplata();
    UstawLinie(Ubezpiecze[ru_Emeryt], SpoTak, 0, SpoTak ? SP.spSklaEmerZa : 0);
    UstawLinie(Ubezpiecze[ru_Rentow], SpoTak, 0, SpoTak ? SP.spSklaRentZa : 0);
    UstawLinie(Ubezpiecze[ru_Chorob], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_Wypadk], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_Zdrowo], ZdrTak, ZdrTak ? SP.spSklaZdrowo : 0, Ubezpiecze[ru_Zdrowo].PrcFirmy);
    UstawLinie(Ubezpiecze[ru_FunPra], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_FunGwS], false, 0, 0);
    UstawLinie(Ubezpiecze[ru_FunEmP], false, 0, 0);
    if (SpoTak) {
        const double pods = static_cast<double>(ZaokraglijProcentDo2(SpoPrc, SpoWar));
        InnePodsUb = true;
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
            Ubezpiecze[ru].InnaPods = true;
            Ubezpiecze[ru].podstawa = pods;
        }
    }
    if (ZdrTak) {
        InnePodsUb = true;
        Ubezpiecze[ru_Zdrowo].InnaPods = true;
        Ubezpiecze[ru_Zdrowo].podstawa = ParametryPlac.ZasPomocSp;
    }
    PrcUzysk = 0;
    WarUzysk = 0;
    PrcPodatku = 0;
    Odliczenia = 0;
    RodzPPK = 0;
}

void TrekordPlac::WstawSchematPlacy5(const TschematPlacowy& SP, double SpoPrc, bool& Err)
{
    CzyscUstawneOgolne(true, false, false);
    CzyscInneZus12();
    CzyscUstawneWyplata();
    UstawLinie(Ubezpiecze[ru_Emeryt], true, 0, SP.spSklaEmerZa);
    UstawLinie(Ubezpiecze[ru_Rentow], true, 0, SP.spSklaRentZa);
    for (TrodzajUbezp ru : {ru_Chorob, ru_Wypadk, ru_Zdrowo, ru_FunPra, ru_FunGwS, ru_FunEmP})
        UstawLinie(Ubezpiecze[ru], false, 0, 0);
    Err = false;
    if (SpoPrc != 100) {
        Extended s = 0;
        for (int i = 1; i <= IleSkladnUzytych(); ++i) {
            const TskladnikPlacy& sk = Skladniki[i];
            TdefiAbsSwiadcz def;
            if (!sk.SKopis.Pusty() && sk.SKopis.SKdoUbSpol() && sk.SKopis.ToSwiadczn(def) && def.InZasMacierz())
                s += sk.SKzloty;
        }
        if (s == 0) {
            Err = true;
        } else {
            const double pods = static_cast<double>(ZaokraglijProcentDo2(SpoPrc, s));
            InnePodsUb = true;
            for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
                Ubezpiecze[ru].InnaPods = true;
                Ubezpiecze[ru].podstawa = pods;
            }
        }
    }
    PrcUzysk = 0;
    WarUzysk = 0;
    PrcPodatku = SP.spPrcPodatku;
    Odliczenia = SP.spOdliPodatk;
    RodzPPK = 0;
}

void TrekordPlac::WstawDGplacoweHarmon(bool DniTak, bool GodzTak, int Msc, const TharmonCP& H)
{
    if (!H.Wykonano)
        return;
    TharmonCP h = H; // the counts keep their last result in the schedule
    if (DniTak)
        DniRobocze = h.DniPracy(PracaKazda, Msc, 0);
    if (GodzTak)
        GodzRobocze = h.GodPracy(PracaKazda, Msc, 0);
}
