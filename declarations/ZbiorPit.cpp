#include "declarations/ZbiorPit.h"

#include "declarations/AnalizaPit.h"
#include "declarations/DanePit.h"
#include "declarations/SpisErrPit.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordPlac.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"

#include <unordered_map>

namespace {

double Z0(double x) { return static_cast<double>(ZaokraglijDoCalkNieujemne(x)); }
double Z2(double x) { return static_cast<double>(ZaokraglijDo2Nieujemne(x)); }
double Podatek(const TmiesiacPit& M, TpodgrupaPit p) { return M.grupy[p].PitDoUrzedu(); }

} // namespace

void TstopaPit8a::dolacz(double s)
{
    const QString tekst = QStringLiteral("  ") + FloNaStr(s) + u'%';
    if (swart.isEmpty()) {
        stopa = s;
        swart = tekst;
        return;
    }
    if (s == stopa)
        return;
    rozne = true;
    stopa = std::max(stopa, s);
    if (!swart.contains(tekst))
        swart += tekst;
}

bool TmiesiacPit::maOsoby() const
{
    for (int n : osoby)
        if (n >= 1)
            return true;
    return false;
}

TzbiorPit::TzbiorPit(TrodzajZbioruPit rodzaj, bool odrzucZlyTyp, const TparametryPlac& P)
    : Frodzaj(rodzaj), FodrzucZlyTyp(odrzucZlyTyp), FP(P)
{
}

void TzbiorPit::Wczytaj(const TpaczkaPlacowa& place, const TPaczkaKadrowa& kadry)
{
    // A package already in person order is shared; another is copied, as
    // sorting a shared one would reorder the caller's.
    TpaczkaPlacowa p;
    if (place.Fnindeks() == TpaczkaPlacowa::ixNIC) {
        p.Przypisz(place);
    } else {
        p.Skopiuj(place);
        p.Sortuj_NIC(false);
    }
    Fpaczka = p;
    Fwyplaty.clear();
    Fwyplaty.reserve(p.aWyplaty().size());
    // The HR records by person, looked up once per person.
    std::unordered_map<int, const TrekordKadr*> kadr;
    for (const TrekordKadr& K : kadry.aRekordy())
        kadr.emplace(K.Godnosc.IDosoby, &K);
    const Tgodnosc* poprzednia = nullptr;
    bool toObcy = false, nierezydent = false, brak = true;
    for (const TrekordPlac& R : Fpaczka.aWyplaty()) {
        Twyplata w;
        w.plac = &R;
        w.nowaOsoba = !poprzednia || !poprzednia->TaSama(R.Godnosc);
        if (w.nowaOsoba) {
            poprzednia = &R.Godnosc;
            const auto it = kadr.find(R.Godnosc.IDosoby);
            brak = it == kadr.end();
            toObcy = !brak && it->second->CharZatrudObcy();
            nierezydent = !brak && it->second->Nierezydent;
        }
        w.brakKadr = brak;
        WypelnijWierszPit(R, w.wiersz, FP);
        bool nalezy = false;
        if (Frodzaj == TrodzajZbioruPit::Zaliczki) {
            nalezy = JestSkalaPit(R, toObcy, nierezydent, w.bledy, w.podgrupa, FP, FodrzucZlyTyp);
        } else {
            int numer = 0;
            nalezy = JestRyczaltPit(1, R, nierezydent, numer, w.bledy, w.podgrupa, FP);
        }
        w.bierze = nalezy && BadajWierszPit(w.wiersz, w.bledy);
        Fwyplaty.push_back(std::move(w));
    }
}

bool TzbiorPit::Zbierz(const std::function<bool(const QString& lista)>& bierz, IspisBledowPit* bledy, bool wymus,
                       TmiesiacPit& wynik, const std::function<bool()>& przerwij)
{
    wynik = TmiesiacPit();
    // The list test once per list name, not once per payment.
    std::unordered_map<QString, bool> listy;
    const auto wLiscie = [&](const QString& lista) {
        const auto it = listy.find(lista);
        if (it != listy.end())
            return it->second;
        const bool tak = !bierz || bierz(lista);
        listy.emplace(lista, tak);
        return tak;
    };
    std::array<bool, LiczbaPodgrupPit> znak{};
    const auto koniecOsoby = [&] {
        for (int g = 0; g < LiczbaPodgrupPit; ++g)
            if (znak[g])
                ++wynik.osoby[g];
        znak = {};
    };
    for (std::size_t i = 0; i < Fwyplaty.size(); ++i) {
        const Twyplata& w = Fwyplaty[i];
        if (w.nowaOsoba && i > 0) {
            koniecOsoby();
            if (przerwij && przerwij())
                return false;
        }
        if (!wLiscie(w.plac->NazwaListy))
            continue;
        // The missing-HR bit on the person's first payment only: one row in the report.
        const int b = w.nowaOsoba && w.brakKadr ? w.bledy | bp_BrakKadr : w.bledy;
        if (bledy)
            bledy->dopisz(*w.plac, b, wymus);
        if (!w.bierze)
            continue;
        wynik.grupy[w.podgrupa].dodaj(w.wiersz, false);
        wynik.grupy[pp_SumaGrup].dodaj(w.wiersz, false);
        if (Frodzaj == TrodzajZbioruPit::Zaliczki) {
            if (w.wiersz.PitDoUrzedu() != 0)
                znak[w.podgrupa] = true;
        } else {
            Stopy[w.podgrupa].dolacz(w.plac->PrcPodatku);
        }
    }
    if (!Fwyplaty.empty())
        koniecOsoby();
    if (przerwij && przerwij())
        return false;
    return true;
}

QString TzbiorPit::RozneStopy() const
{
    QString t;
    for (int g = 0; g < LiczbaPodgrupPit; ++g)
        if (Stopy[g].rozne)
            t += NazwaPodgrupyPit(static_cast<TpodgrupaPit>(g)) + QStringLiteral("|Stopy:") + Stopy[g].swart +
                 QStringLiteral("||");
    return t;
}

double WynagrodzenieZaTermin(const TparametryPlac& P, int rok, int msc, bool wgOkresu, bool terminowe, double podatek)
{
    if (!terminowe)
        return 0;
    return Z0(static_cast<double>(ZaokraglijProcent(0, ProcentWynagrZaTermin(P, rok, msc, wgOkresu), podatek)));
}

// ------------------------------------------------------------------ monthly

namespace {

void KwotaZbiorPit(TdanePit& D, int nr, double kwota) { D.Kwotowo(nr, D.JestKwotaInna(nr) ? Z2(kwota) : Z0(kwota)); }

void StartMies(TdanePit& D, bool terminowe, int rok, int msc, double dataPocz, double dataKonc)
{
    D.Fzatermin = terminowe;
    D.FszanujJ0 = true;
    D.FzloteInt = true;
    D.ZloteInne.clear();
    D.DatyDlaPit(dataPocz, dataKonc, rok, msc);
}

} // namespace

void WypelnijPit4Mies(TdanePit& D, const TmiesiacPit& M, const TparametryPlac& P, bool terminowe, int rok, int msc,
                      double dataPocz, double dataKonc)
{
    StartMies(D, terminowe, rok, msc, dataPocz, dataKonc);
    D.Wyczysc(0, 50);
    D.KwotyInneTable({13, 14});
    D.JakoInt(0, M.osoby[pp_Wynagrodz] + M.osoby[pp_InneZrodl]);
    const double r1 = Z0(Podatek(M, pp_Wynagrodz) + Podatek(M, pp_InneZrodl));
    const double r5 = Z0(Podatek(M, pp_SumaGrup));
    KwotaZbiorPit(D, 1, r1);
    KwotaZbiorPit(D, 3, r5 - r1);
    KwotaZbiorPit(D, 5, r5);
    KwotaZbiorPit(D, 10, r5);
    const double r11 = WynagrodzenieZaTermin(P, rok, msc, true, terminowe, r5);
    KwotaZbiorPit(D, 11, r11);
    const double r12 = Z0(r5 - r11);
    KwotaZbiorPit(D, 12, r12);
    KwotaZbiorPit(D, 13, 0);
    KwotaZbiorPit(D, 14, r12);
    D.JakoInt(21, M.osoby[pp_InneZrodl]);
    KwotaZbiorPit(D, 22, M.grupy[pp_InneZrodl].PitPodsTeor());
    KwotaZbiorPit(D, 23, Podatek(M, pp_InneZrodl));
}

void WypelnijPit8aMies(TdanePit& D, const TmiesiacPit& M, const TparametryPlac& P, bool terminowe, int rok, int msc,
                       double dataPocz, double dataKonc)
{
    StartMies(D, terminowe, rok, msc, dataPocz, dataKonc);
    D.Wyczysc(1, 50);
    D.KwotyInneTable({36, 38, 39, 40});
    KwotaZbiorPit(D, 1, Podatek(M, pp_NaleznZagr));
    KwotaZbiorPit(D, 6, Podatek(M, pp_Rdzialaln));
    KwotaZbiorPit(D, 17, Podatek(M, pp_Dywidenda));
    KwotaZbiorPit(D, 35, Podatek(M, pp_InneZrodl));
    const double r36 = Z2(Podatek(M, pp_SumaGrup));
    KwotaZbiorPit(D, 36, r36);
    const double r37 = WynagrodzenieZaTermin(P, rok, msc, false, terminowe, r36);
    KwotaZbiorPit(D, 37, r37);
    const double r38 = Z2(r36 - r37);
    KwotaZbiorPit(D, 38, r38);
    KwotaZbiorPit(D, 39, 0);
    KwotaZbiorPit(D, 40, r38);
}

int ZnacznikPit4Mies(int r)
{
    if (r >= 1 && r <= 4)
        return zmA;
    if (r >= 5 && r <= 9)
        return zmB;
    if (r == 10 || r == 11)
        return zmC;
    if (r == 12 || r == 13)
        return zmD;
    return 0;
}

int ZnacznikPit8aMies(int r)
{
    if (r == 0 || r == 1 || r == 3 || r == 6 || r == 11 || r == 17 || r == 34 || r == 35)
        return zmA;
    if (r == 36 || r == 37)
        return zmB;
    if (r == 38 || r == 39)
        return zmC;
    return 0;
}

namespace {

// One month's recompute over boxes given by a map (row -> box, 0 none).
// A recomputed amount; the annual forms keep "0" in the rows that write their zeros.
void Przeliczona(TdanePit& D, int nr, double kwota, bool zeroJawne)
{
    KwotaZbiorPit(D, nr, kwota);
    if (zeroJawne && D.DajStrg(nr).isEmpty())
        D.Rubryka(nr, QStringLiteral("0"));
}

void PrzeliczPit4(TdanePit& D, int zn, const TparametryPlac& P, int rok, int msc, bool roczny,
                  const std::function<int(int)>& box)
{
    const auto v = [&](int r) { return box(r) ? D.DajFloa(box(r)) : 0.0; };
    const auto pisz = [&](int r, double k) {
        if (box(r))
            Przeliczona(D, box(r), k, roczny && Pit4rZeroJawne(r));
    };
    if (zn & zmA)
        pisz(5, v(1) + v(2) + v(3) + v(4));
    if (zn & (zmA | zmB)) {
        pisz(10, v(5) + v(7) + v(8) - v(6) - v(9));
        pisz(11, WynagrodzenieZaTermin(P, rok, msc, true, D.Fzatermin, v(10)));
    }
    if (zn & (zmA | zmB | zmC))
        pisz(12, v(10) - v(11));
    if (zn)
        pisz(14, v(12) - v(13));
}

void PrzeliczPit8a(TdanePit& D, int zn, const TparametryPlac& P, int rok, int msc, bool zWierszem0,
                   const std::function<int(int)>& box)
{
    // The monthly report has the special row 0; the annual form writes its zeros.
    const bool roczny = !zWierszem0;
    const auto v = [&](int r) { return box(r) ? D.DajFloa(box(r)) : 0.0; };
    const auto pisz = [&](int r, double k) {
        if (box(r))
            Przeliczona(D, box(r), k, roczny && Pit8arZeroJawne(r));
    };
    if (zn & zmA) {
        pisz(36, (zWierszem0 ? D.DajFloa(0) : 0.0) + v(1) + v(3) + v(6) + v(11) + v(17) + v(34) + v(35));
        pisz(37, WynagrodzenieZaTermin(P, rok, msc, false, D.Fzatermin, v(36)));
    }
    if (zn & (zmA | zmB))
        pisz(38, v(36) - v(37));
    if (zn)
        pisz(40, v(38) - v(39));
}

} // namespace

void PrzeliczPit4Mies(TdanePit& D, int zn, const TparametryPlac& P)
{
    PrzeliczPit4(D, zn, P, D.RokPitu(), D.MscPitu(), false, [](int r) { return r; });
}

void PrzeliczPit8aMies(TdanePit& D, int zn, const TparametryPlac& P)
{
    PrzeliczPit8a(D, zn, P, D.RokPitu(), D.MscPitu(), true, [](int r) { return r; });
}

// ------------------------------------------------------------------ annual

namespace {

// A month's amount: grosze rows to grosze, the others whole; a zero empty
// unless the row writes its zeros.
void KwotaRoczna(TdanePit& D, int nr, double kwota, bool zeroJawne)
{
    if (nr <= 0)
        return;
    const double k = D.JestKwotaInna(nr) ? Z2(kwota) : Z0(kwota);
    D.KwotaEx(nr, zeroJawne ? QStringLiteral("0") : QString(), k);
}

void StartRoczny(TdanePit& D, bool terminowe, int rok, double dataPocz, double dataKonc, int doRubryki)
{
    StartMies(D, terminowe, rok, 0, dataPocz, dataKonc);
    D.Wyczysc(1, doRubryki);
}

void StaleRoczne(TdanePit& D, int kwadratRedukcji, int pierwszyMiesiac, int podpis)
{
    D.Firma_NrNip(1);
    D.SpecRokPit(4);
    D.Firma_Urzad(5);
    D.Kwadrat(6, 2, 1);
    D.Kwadrat(7, 2, 0);
    D.Firma_DaneIdentyfik(8);
    D.Kwadrat(kwadratRedukcji, 2, 2);
    for (int n = pierwszyMiesiac; n < pierwszyMiesiac + 12; ++n)
        D.KwJeden(n, false);
    D.Firma_ImieNazStano(podpis);
}

} // namespace

void WypelnijPit4r(TdanePit& D, const std::array<TmiesiacPit, 12>& M, const TparametryPlac& P,
                   const TopcjeRocznePit& O, int rok, double dataPocz, double dataKonc)
{
    StartRoczny(D, O.terminowe, rok, dataPocz, dataKonc, 200);
    for (int s = 0; s <= 14; ++s)
        if (Pit4rKwotaZgroszami(s))
            D.KwotyInneSeria(RubrykaPit4r(s, 1), 12);
    StaleRoczne(D, 158, 184, 196);
    for (int m = 1; m <= 12; ++m) {
        const TmiesiacPit& X = M[m - 1];
        const auto pisz = [&](int s, double k) { KwotaRoczna(D, RubrykaPit4r(s, m), k, Pit4rZeroJawne(s)); };
        const int osoby = X.osoby[pp_Wynagrodz] + (O.inneDoInne ? 0 : X.osoby[pp_InneZrodl]);
        if (osoby != 0)
            D.JakoInt(RubrykaPit4r(0, m), osoby);
        const double inne = Z0(Podatek(X, pp_InneZrodl));
        const double r1 = Z0(Podatek(X, pp_Wynagrodz) + (O.inneDoInne ? 0.0 : Podatek(X, pp_InneZrodl)));
        const double r4 = O.inneDoInne ? inne : 0.0;
        const double r5 = Z0(Podatek(X, pp_SumaGrup));
        const double r11 = WynagrodzenieZaTermin(P, rok, m, true, O.terminowe, r5);
        const double r12 = Z0(r5 - r11);
        pisz(1, r1);
        pisz(3, r5 - r1 - r4);
        pisz(4, r4);
        pisz(5, r5);
        pisz(10, r5);
        pisz(11, r11);
        pisz(12, r12);
        pisz(13, 0);
        pisz(14, r12);
    }
    D.RubrykiDuzymiLiterami();
}

void WypelnijPit8ar(TdanePit& D, const std::array<TmiesiacPit, 12>& M, const TparametryPlac& P,
                    const TopcjeRocznePit& O, int rok, double dataPocz, double dataKonc)
{
    StartRoczny(D, O.terminowe, rok, dataPocz, dataKonc, 520);
    for (int w : {36, 38, 39, 40})
        D.KwotyInneSeria(RubrykaPit8ar(w, 1), 12);
    StaleRoczne(D, 466, 503, 515);
    for (int m = 1; m <= 12; ++m) {
        const TmiesiacPit& X = M[m - 1];
        const auto pisz = [&](int w, double k) { KwotaRoczna(D, RubrykaPit8ar(w, m), k, Pit8arZeroJawne(w)); };
        pisz(1, Podatek(X, pp_NaleznZagr));
        pisz(6, Podatek(X, pp_Rdzialaln));
        pisz(17, Podatek(X, pp_Dywidenda));
        pisz(35, Podatek(X, pp_InneZrodl));
        const double r36 = Z2(Podatek(X, pp_SumaGrup));
        const double r37 = WynagrodzenieZaTermin(P, rok, m, false, O.terminowe, r36);
        pisz(36, r36);
        pisz(37, r37);
        pisz(38, r36 - r37);
        pisz(39, 0);
        pisz(40, r36 - r37);
    }
    D.RubrykiDuzymiLiterami();
}

int ZnacznikPit4r(int rubryka)
{
    for (int s = 1; s <= 13; ++s)
        for (int m = 1; m <= 12; ++m)
            if (RubrykaPit4r(s, m) == rubryka)
                return ZnacznikPit4Mies(s);
    return 0;
}

int ZnacznikPit8ar(int rubryka)
{
    for (int w = 1; w <= 39; ++w)
        for (int m = 1; m <= 12; ++m)
            if (RubrykaPit8ar(w, m) == rubryka)
                return ZnacznikPit8aMies(w);
    return 0;
}

void PrzeliczPit4r(TdanePit& D, int zn, const TparametryPlac& P)
{
    bool redukcja = false;
    for (int m = 1; m <= 12; ++m) {
        const auto box = [m](int s) { return RubrykaPit4r(s, m); };
        PrzeliczPit4(D, zn, P, D.RokPitu(), m, true, box);
        if (D.DajFloa(box(13)) != 0)
            redukcja = true;
    }
    D.Kwadrat(158, 2, redukcja ? 1 : 2);
}

void PrzeliczPit8ar(TdanePit& D, int zn, const TparametryPlac& P)
{
    bool redukcja = false;
    for (int m = 1; m <= 12; ++m) {
        const auto box = [m](int w) { return RubrykaPit8ar(w, m); };
        PrzeliczPit8a(D, zn, P, D.RokPitu(), m, false, box);
        if (D.DajFloa(box(39)) != 0)
            redukcja = true;
    }
    D.Kwadrat(466, 2, redukcja ? 1 : 2);
}
