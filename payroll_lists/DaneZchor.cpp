#include "payroll_lists/DaneZchor.h"

#include "database/ModPlacePrv.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/HarmonogramCP.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/SumyPas.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace {

const QString kBrakWKadrach = QStringLiteral("XW kadrach nie znaleziono osoby !");
const QString kBrakWyplat = QStringLiteral("!Brak wypłat osoby zgodnych z ustawieniami !");

double Do2(long double x) { return static_cast<double>(Zaokraglij(2, x)); }

bool W(int rm, int od, int doM) { return rm >= od && rm <= doM; }

QString Linia(QString wzor, const QStringList& argumenty)
{
    // Placeholders "%S" and "%f" filled in order.
    static const QRegularExpression znak(QStringLiteral("%[Sf]"));
    int od = 0;
    for (const QString& a : argumenty) {
        const QRegularExpressionMatch m = znak.match(wzor, od);
        if (!m.hasMatch())
            break;
        wzor.replace(m.capturedStart(), 2, a);
        od = static_cast<int>(m.capturedStart() + a.size());
    }
    return wzor + QStringLiteral("\r\n");
}

const char* const kZleSkladki[] = {
    "%S  -  Złe składki społeczne = %f %S    od wynagrodzenia",
    "%S  -  Złe składki społeczne = %f %S    od składników miesięcznych",
    "%S  -  Złe składki społeczne = %f %S    od składników kwartalnych",
    "%S  -  Złe składki społeczne = %f %S    od składników rocznych",
};

} // namespace

const TparametryPlac& TwyplatyOsoby::Parametry() const
{
    if (!Fparametry)
        throw EMojeBledy(QStringLiteral("Brak parametrów obliczeń firmy dla wypłat osoby."));
    return *Fparametry;
}

const TkatalogSkladnikow& TwyplatyOsoby::Katalog() const
{
    if (!Fkatalog)
        throw EMojeBledy(QStringLiteral("Brak opisów składników płacy dla wypłat osoby."));
    return *Fkatalog;
}

TparZchor& ParZchor()
{
    static TparZchor par;
    return par;
}

// ------------------------------------------------------------------ Tspoleczne

void Tspoleczne::Dodaj(const Tspoleczne& s)
{
    for (int i = 0; i < 3; ++i) {
        PodsOsoby[i] += s.PodsOsoby[i];
        WartOsoby[i] += s.WartOsoby[i];
    }
}

bool Tspoleczne::Jest() const
{
    for (int i = 0; i < 3; ++i)
        if (PodsOsoby[i] != 0 || WartOsoby[i] != 0)
            return true;
    return false;
}

double Tspoleczne::Procent(double prog) const
{
    long double r = 0;
    for (int i = 0; i < 3; ++i)
        if (PodsOsoby[i] > prog)
            r += static_cast<long double>(WartOsoby[i]) / PodsOsoby[i];
    return Do2(r * 100);
}

// ------------------------------------------------------------------ periods

void TparZchor::UstawOkresy(const TokresyZchor& o)
{
    PoczGlob = o.Pocz;
    KoncGlob = o.Konc;
    PoczSred = o.PoczSred;
    KoncSred = o.KoncSred;
    PoczKwar = o.PoczKwar;
    KoncKwar = o.KoncKwar;
    PoczRocz = o.PoczRocz;
    KoncRocz = o.KoncRocz;
    Kwartal = o.Kwartal;
    Rocznie = o.Rocznie;
}

TokresyZchor LiczOkresyZchor(TDataSeryjna zatrudniony, TDataSeryjna zwolniony, int Ch, bool kwartal, bool rocznie)
{
    TokresyZchor o;
    o.Kwartal = kwartal;
    o.Rocznie = rocznie;
    int Zatr = zatrudniony > 0 ? MscIndeksDaty(zatrudniony) : 0;
    const int Zwol = zwolniony > 0 ? MscIndeksDaty(zwolniony) : 0;
    if (zatrudniony <= 0)
        o.Blad = QStringLiteral("Brak daty zatrudnienia - brak w kadrach !");
    else if (zwolniony > 0 && zwolniony <= zatrudniony)
        o.Blad = QStringLiteral("Zła kolejność dat zatrudnienia i zwolnienia !");
    else if (Zatr > Ch)
        o.Blad = QStringLiteral("Data zasiłku wcześniejsza od daty zatrudnienia !");
    else if (zwolniony > 0 && Zwol + 1 < Ch)
        o.Blad = QStringLiteral("Za długi okres między zwolnieniem i zasiłkiem !");
    if (!o.Blad.isEmpty())
        return o;
    if (Ch == Zatr || Ch == Zatr + 1) {
        o.Pocz = o.Konc = o.PoczSred = o.KoncSred = o.PoczKwar = o.KoncKwar = o.PoczRocz = o.KoncRocz = Zatr;
        o.Kwartal = o.Rocznie = false;
        return o;
    }
    const int m = MiesiacZIndeksu(Ch);
    o.Konc = Ch - 1;
    if (DzienDaty(zatrudniony) > 1 && !(zwolniony > 0 && Zwol == Zatr + 1 && Ch == Zwol + 1)) {
        ++Zatr;
        o.Uwaga = QStringLiteral("Odrzucono niepełny miesiąc zatrudn., dniem zatrudn. nie jest \"1\"");
    }
    o.KoncSred = Ch - 1;
    o.PoczSred = std::max(Ch - 12, Zatr);
    o.KoncKwar = Ch - ((m - 1) % 3) - 1;
    o.PoczKwar = std::max(o.KoncKwar - 11, Zatr);
    if (Zatr > o.KoncKwar)
        o.Kwartal = false;
    o.KoncRocz = Ch - m;
    o.PoczRocz = std::max(o.KoncRocz - 11, Zatr);
    if (Zatr > o.KoncRocz)
        o.Rocznie = false;
    o.Pocz = o.PoczSred;
    if (o.Kwartal)
        o.Pocz = std::min(o.Pocz, o.PoczKwar);
    if (o.Rocznie)
        o.Pocz = std::min(o.Pocz, o.PoczRocz);
    return o;
}

// ------------------------------------------------------------------ TdaneZchor

int TdaneZchor::Slot(int RM) const
{
    const int i = RM - PoczGlob + 1;
    return i >= 1 && i <= Horyzont ? i : 0;
}

double TdaneZchor::WzorUbSpOs(int) const
{
    const TschematPlacowy& s = Parametry().SchematyPlacowe[1];
    return s.spSklaEmerOs + s.spSklaRentOs + s.spSklaChorob;
}

void TdaneZchor::InicjujWyniki(const TparZchor& par)
{
    PanPani = FrekKadr.Godnosc;
    static_cast<TparZchor&>(*this) = par;
    Kwartaly = TzchorKwartaly{};
    if (Kwartal) {
        KoncKwarEx = std::min(KoncKwar + 3, KoncGlob);
        Kwartaly[5].pocz = KoncKwar + 1;
        Kwartaly[5].Konc = KoncKwarEx;
        for (int e = 4; e >= 1; --e) {
            TzchKwartal& q = Kwartaly[e];
            q.Konc = KoncKwar - 3 * (4 - e);
            q.pocz = std::max(q.Konc - 2, PoczKwar);
        }
        for (int e = 1; e <= 5; ++e) {
            TzchKwartal& q = Kwartaly[e];
            q.symb = QStringLiteral("%1 kw %2").arg((MiesiacZIndeksu(q.Konc) + 2) / 3).arg(RokZIndeksu(q.Konc));
        }
    } else {
        PoczKwar = PoczSred;
        KoncKwar = KoncKwarEx = KoncSred;
    }
    if (Rocznie) {
        KoncRoczEx = KoncGlob;
    } else {
        PoczRocz = PoczSred;
        KoncRocz = KoncRoczEx = KoncSred;
    }
    Horyzont = std::clamp(KoncGlob - PoczGlob + 1, 0, SlotyZchor);
    DlugSred = KoncSred - PoczSred + 1;
    WynZmien = !(WynZlisty || WynStale);
    errSklad.clear();
    for (int i = 1; i <= SlotyZchor; ++i) {
        const int rm = PoczGlob + i - 1;
        Miesiace[i] = rm;
        Nieobecn[i].clear();
        DniPracy[i] = DniNormy[i] = Nor_Prac[i] = 0;
        BledyMsc[i] = 0;
        Spoleczne[i] = Tspoleczne{};
        Mies_WynCons[i] = Mies_WynZmie[i] = Mies_Zmienne[i] = Mies_Faktycz[i] = 0;
        Kwar_Zmienne[i] = Kwar_Faktycz[i] = Rocz_Zmienne[i] = Rocz_Faktycz[i] = 0;
        FstalaDodana[i] = false;
        Zaliczono[i] = {W(rm, PoczSred, KoncSred), Kwartal && W(rm, PoczKwar, KoncKwar),
                        Rocznie && W(rm, PoczRocz, KoncRocz)};
    }
}

void TdaneZchor::SumujAbsencjeMiesiaca(int slot, TharmonCP& H, TsumyPas& S)
{
    const int rok = RokZIndeksu(Miesiace[slot]);
    const int msc = MiesiacZIndeksu(Miesiace[slot]);
    double norma = H.DniPracy(PracaKazda, msc, msc);
    double praca = norma;
    QString& lista = Nieobecn[slot];
    lista.clear();
    for (int t = pa_Delegacja; t <= pa_InnyOkresSwiad; ++t) {
        const auto r = static_cast<TrodzajPas>(t);
        int bledy = 0;
        if (!S.SumaMiesOk(TzbiorPas{r}, rok, msc, H.DaneKalen, bledy))
            continue;
        const int d = S.ileDni(-1);
        if (r >= pa_UrBezplatny11 && r <= pa_Nieusprawiedliw) {
            norma -= d;
            praca -= d;
        } else if (r >= pa_UrMacierzynski) {
            praca -= d;
        }
        if (d != 0)
            lista += QStringLiteral(" %1;  %2 dni|").arg(NazwaRodzajuPas(r).trimmed()).arg(d);
    }
    DniNormy[slot] = std::max(0.0, norma);
    DniPracy[slot] = std::max(0.0, praca);
}

void TdaneZchor::SumujAbsencje()
{
    TharmonCP H;
    TsumyPas S;
    int rokH = 0;
    for (int i = 1; i <= Horyzont; ++i) {
        Fnumer = i;
        const int rok = RokZIndeksu(Miesiace[i]);
        if (rok != rokH) {
            // The calendar and the register are read once a year.
            H = FMCP->WydajDaneCPosoby(rok, PanPani, true);
            S = FMCP->WydajSumyCPrejestr(rok, 1, 12, PanPani, false, ZbiorWszystkichPas, QString());
            rokH = rok;
        }
        SumujAbsencjeMiesiaca(i, H, S);
    }
}

bool TdaneZchor::ToWyplataZwykla() const { return !FrekPlac.WyplataInna(); }
bool TdaneZchor::ToWyplataZlecen() const
{
    return FrekPlac.WyplataInna() && !FrekPlac.NaPitRyczalt(FrekKadr.Nierezydent, Parametry());
}
bool TdaneZchor::ToWyplataDoRycz() const { return FrekPlac.NaPitRyczalt(FrekKadr.Nierezydent, Parametry()); }

bool TdaneZchor::WyplataJestZgodna()
{
    if (!((PracaTak && ToWyplataZwykla()) || (UmowyTak && ToWyplataZlecen()) || (RyczaltTak && ToWyplataDoRycz())))
        return false;
    return WSlocieListy([this](int RM) { return Slot(RM); });
}

void TdaneZchor::DosumujWyplate()
{
    const int RM = Miesiace[Fnumer];
    const bool inM = W(RM, PoczSred, KoncSred);
    const bool inK = Kwartal && W(RM, PoczKwar, KoncKwarEx);
    const bool inR = Rocznie && W(RM, PoczRocz, KoncRoczEx);

    Tspoleczne sp;
    long double r = 0;
    for (int i = 0; i < 3; ++i) {
        const TopisUbezp& u = FrekPlac.Ubezpiecze[static_cast<TrodzajUbezp>(ru_Emeryt + i)];
        sp.PodsOsoby[i] = u.podstawa;
        sp.WartOsoby[i] = u.WarOsoby;
        if (u.podstawa > 0.005)
            r += static_cast<long double>(u.WarOsoby) / u.podstawa;
    }
    const double pct = Do2(r * 100);
    const double czynnik = std::max(0.0L, 1 - Zaokraglij(4, r));
    const double bazy = sp.PodsOsoby[0] + sp.PodsOsoby[1] + sp.PodsOsoby[2];
    const bool ostrzez =
        Zaokraglij(2, std::fabs(pct - WzorUbSpOs(RM))) > 0.005 && !(pct == 0 && bazy == 0);
    const auto ostrzezenie = [&](int rodzaj) {
        if (ostrzez)
            errSklad += Linia(QString::fromUtf8(kZleSkladki[rodzaj - 1]),
                              {FrekPlac.NazwaListy, FloNaStrD(pct, 2, true), QStringLiteral("%")});
    };
    Spoleczne[Fnumer].Dodaj(sp);

    long double wynCons = 0, wynZmie = 0, miesZ = 0, miesF = 0, kwarZ = 0, kwarF = 0, roczZ = 0, roczF = 0;
    if (inM) {
        if (ToWyplataZlecen() || ToWyplataDoRycz())
            wynCons += FrekPlac.Wynagrodz;
        else if (WynZmien)
            wynZmie += FrekPlac.Wynagrodz;
        else if (WynZlisty)
            wynCons += FrekPlac.Wynagrodz;
        else if (WynStale && !FstalaDodana[Fnumer]) {
            // The typed pay is the month's, however many lists paid in it.
            wynCons += WarWynagr;
            FstalaDodana[Fnumer] = true;
        }
        ostrzezenie(1);
    }
    const int ile = FrekPlac.IleSkladnUzytych();
    for (int n = 1; n <= ile; ++n) {
        TskladnikPlacy SP = FrekPlac.Skladniki[n];
        int nr = -1;
        const bool znany = SP.SKopis.OpisZnany(Katalog(), nr);
        if (znany)
            SP.SKopis = Katalog().Opisy[static_cast<std::size_t>(nr)];
        const TopisSkladnika& o = SP.SKopis;
        const bool liczy = o.SKdoChSred() || o.SKdoChFakt();
        if (!znany)
            errSklad += Linia(liczy ? QStringLiteral("%S  -  Składnik nieznany - ale   uwzględniono go :     %S   %S")
                                    : QStringLiteral("%S  -  Składnik nieznany - NIE  uwzględniono go :     %S   %S"),
                              {FrekPlac.NazwaListy, o.SKsymbol, o.SKnazwa});
        if (!liczy)
            continue;
        if (!o.SKdoUbSpol())
            errSklad += Linia(QStringLiteral("%S  -  Składnik bez ubezp.społ.  -  odjęto składki :     %S   %S"),
                              {FrekPlac.NazwaListy, o.SKsymbol, o.SKnazwa});
        double kwota = SP.SKzloty;
        if (o.SKminus) {
            // A deduction lowers variable pay only; with fixed pay it has no part in the base.
            if (inM && WynZmien)
                wynZmie -= SP.SKzloty;
            kwota = 0;
        }
        if (o.SKwypRoczn()) {
            if (inR) {
                (o.SKdoChSred() ? roczZ : roczF) += kwota;
                ostrzezenie(4);
            }
        } else if (o.SKwypKwart()) {
            if (inK) {
                (o.SKdoChSred() ? kwarZ : kwarF) += kwota;
                ostrzezenie(3);
            }
        } else if (inM) {
            (o.SKdoChSred() ? miesZ : miesF) += kwota;
            ostrzezenie(2);
        }
    }
    const auto dodaj = [&](TtablicaOd1<double, SlotyZchor>& t, long double x) { t[Fnumer] += Do2(x * czynnik); };
    dodaj(Mies_WynCons, wynCons);
    dodaj(Mies_WynZmie, wynZmie);
    dodaj(Mies_Zmienne, miesZ);
    dodaj(Mies_Faktycz, miesF);
    dodaj(Kwar_Zmienne, kwarZ);
    dodaj(Kwar_Faktycz, kwarF);
    dodaj(Rocz_Zmienne, roczZ);
    dodaj(Rocz_Faktycz, roczF);
}

// ------------------------------------------------------------------ collection

int PrzejdzWyplatyOsoby(const Tgodnosc& osoba, const TparamPlace& Param, TrekordKadr& kadry, TrekordPlac& rekord,
                        const std::function<void()>& przygotuj, const std::function<bool()>& zgodna,
                        const std::function<void()>& dosumuj)
{
    Param.MK->RSkadryStandard(osoba, kadry);
    WymagajKomunikat(kadry.ZNALEZIONO, kBrakWKadrach);
    ZbiorDanych* place = Param.MP->ZbiorWyplat();
    WymagajKomunikat(!(place->Stan() == TstanZbioru::Przegladanie && place->Pusty()), kBrakWyplat);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto kursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    przygotuj();

    int policzone = 0;
    place->WylaczKontrolki();
    const QByteArray znacznik = place->Zakladka();
    auto powrot = qScopeGuard([&] {
        if (!znacznik.isEmpty() && place->ZakladkaIstnieje(znacznik))
            place->IdzDoZakladki(znacznik);
        place->WlaczKontrolki();
    });
    // A person's payments stand together only in the person order.
    const QString indeks = Param.MP->StatusWyplat().ToLista ? IndeksPlacListy : IndeksPlacZestawu;
    if (place->PolaIndeksu() != indeks)
        place->UstawPolaIndeksu(indeks);
    WymagajKomunikat(Param.MP->JestPierwszaWyplata(osoba), QStringLiteral("XNie znaleziono osoby !"));
    while (!place->Eof()) {
        Param.MP->RplacyKompletny(rekord);
        if (!rekord.Godnosc.TaSama(osoba))
            break;
        if (zgodna()) {
            ++policzone;
            dosumuj();
        }
        place->Nastepny();
    }
    return policzone;
}

void WymagajWyplatOsoby(int policzone) { WymagajKomunikat(policzone > 0, kBrakWyplat); }

void LiczDaneZchor(const Tgodnosc& osoba, const TparamPlace& Param, TdaneZchor& dane)
{
    ZbierzDaneOsoby(osoba, Param, dane, [](TdaneZchor& D) { D.InicjujWyniki(ParZchor()); });
}

// ------------------------------------------------------------------ averages

TczasMscZchor SprawdzCzasZchor(TdaneZchor& D, int slot, double praca, double norma, bool liczby,
                               const QString* znakUzytkownika)
{
    TczasMscZchor w;
    const double p = praca, n = norma;
    w.ok = liczby && p > 0 && n >= p;
    D.DniPracy[slot] = p;
    D.DniNormy[slot] = n;
    D.Nor_Prac[slot] = p > 0 ? n / p : 0;
    w.procent = n > 0 ? Do2(static_cast<long double>(p) * 100 / n) : 0;
    if (!w.ok)
        w.znak = true;
    else if (znakUzytkownika)
        w.znak = !znakUzytkownika->trimmed().isEmpty();
    else
        w.znak = n > 2 * p;
    int blad = 0;
    if (w.znak)
        blad = p > n ? 3 : n == 0 ? 2 : p == 0 ? 1 : 0;
    D.BledyMsc[slot] = blad;
    return w;
}

void WierszMiesZchor(const TdaneZchor& D, int slot, std::array<double, 8>& k, bool reczne)
{
    k[1] = D.Spoleczne[slot].Procent(0.05);
    if (!reczne) {
        k[2] = D.Mies_WynCons[slot];
        k[3] = D.Mies_Faktycz[slot];
        k[4] = D.Mies_WynZmie[slot];
        k[5] = D.Mies_Zmienne[slot];
    }
    if (D.BledyMsc[slot] == 0 && D.Nor_Prac[slot] < 2.001) {
        k[6] = Do2((static_cast<long double>(k[4]) + k[5]) * D.Nor_Prac[slot]);
        k[7] = Do2(static_cast<long double>(k[2]) + k[3] + k[6]);
    } else {
        k[6] = k[7] = 0;
    }
}

double SredniaZchor(double suma, int ile) { return ile > 0 ? Do2(static_cast<long double>(suma) / ile) : 0; }

namespace {

// Components and contributions of the months od..doM, and, with dni, the
// days of those with BledyMsc below 2.
void SumujMiesiace(const TdaneZchor& D, int od, int doM, bool roczne, bool dni, TzchKwartal& q, int& ile)
{
    for (int rm = od; rm <= doM; ++rm) {
        const int i = D.Slot(rm);
        if (i == 0)
            continue;
        if (dni && D.BledyMsc[i] < 2) {
            q.prac += D.DniPracy[i];
            q.norm += D.DniNormy[i];
            ++ile;
        }
        const double z = roczne ? D.Rocz_Zmienne[i] : D.Kwar_Zmienne[i];
        const double f = roczne ? D.Rocz_Faktycz[i] : D.Kwar_Faktycz[i];
        q.zmie += z;
        q.fakt += f;
        if (z != 0 || f != 0)
            q.uspo.Dodaj(D.Spoleczne[i]);
    }
}

} // namespace

TzchorKwartaly KwartalyZchor(const TdaneZchor& D, int& ileMsc)
{
    TzchorKwartaly K = D.Kwartaly;
    ileMsc = 0;
    int zbedne = 0;
    SumujMiesiace(D, K[5].pocz, K[5].Konc, false, false, K[5], zbedne);
    for (int e = 4; e >= 1; --e)
        SumujMiesiace(D, K[e].pocz, K[e].Konc, false, true, K[e], ileMsc);
    // Components paid in the following quarter belong to the quarter before.
    for (int e = 1; e <= 4; ++e) {
        K[e].zmie = K[e + 1].zmie;
        K[e].fakt = K[e + 1].fakt;
        K[e].uspo = K[e + 1].uspo;
    }
    return K;
}

TzchKwartal RokZchor(const TdaneZchor& D, int& ileMsc)
{
    TzchKwartal q;
    q.pocz = D.PoczRocz;
    q.Konc = D.KoncRocz;
    q.symb = QString::number(RokZIndeksu(D.PoczRocz));
    ileMsc = 0;
    TzchKwartal skladniki;
    int zbedne = 0;
    SumujMiesiace(D, D.PoczRocz, D.KoncRocz, true, true, q, ileMsc);
    // Yearly components paid in the benefit year before the benefit month belong to the previous year.
    SumujMiesiace(D, D.KoncRocz + 1, D.KoncRoczEx, true, false, skladniki, zbedne);
    q.zmie = skladniki.zmie;
    q.fakt = skladniki.fakt;
    q.uspo = skladniki.uspo;
    return q;
}

void WierszKwarZchor(const TzchKwartal& q, std::array<double, 7>& k)
{
    k[1] = q.uspo.Procent(0.05);
    k[2] = q.fakt;
    k[3] = q.zmie;
    k[4] = q.norm > 0 ? Do2(static_cast<long double>(q.prac) * 100 / q.norm) : 0;
    k[5] = q.prac > 0 ? Do2(static_cast<long double>(k[3]) * q.norm / q.prac) : 0;
    k[6] = Do2(static_cast<long double>(k[2]) + k[5]);
}

std::array<double, 3> MinimaZchor(double miniWynagr, double wzorProcent)
{
    std::array<double, 3> m{};
    const long double mnozniki[3] = {1.0L, 0.9L, 0.8L};
    for (int i = 0; i < 3; ++i) {
        const double x = Do2(miniWynagr * mnozniki[i]);
        m[static_cast<std::size_t>(i)] = Do2(x - Do2(static_cast<long double>(x) * wzorProcent / 100));
    }
    return m;
}

TwynikiZchor LiczWynikiZchor(double podstawa, double minimum, double maksimum, double procent, double dni)
{
    TwynikiZchor w;
    w.podstawa = Do2(podstawa);
    w.minimum = minimum;
    w.maksimum = Do2(maksimum);
    w.procent = procent;
    w.dni = dni;
    w.poOgraniczeniach = std::max(minimum, w.podstawa);
    if (w.maksimum > 0)
        w.poOgraniczeniach = std::min(w.maksimum, w.poOgraniczeniach);
    w.ostateczna = Do2(static_cast<long double>(w.poOgraniczeniach) * procent * 0.01L);
    w.zasilek = Do2(static_cast<long double>(dni) * w.ostateczna / 30);
    return w;
}
