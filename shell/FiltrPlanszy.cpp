#include "shell/FiltrPlanszy.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/UslugiZbiorow.h"
#include "domain/RekordPlac.h"
#include "domain/Skladniki.h"
#include "domain/StarePP.h"
#include "domain/Swiadczenia.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"

#include <algorithm>
#include <optional>

QChar LiteraRodzajuWarunku(TrodzajWarFPK r)
{
    const QString litery = QStringLiteral("BKPSA");
    const int n = static_cast<int>(r);
    return n >= 0 && n < litery.size() ? litery.at(n) : QChar(u'B');
}

QString TwarunekFPK::Opis() const { return TytPola + TekstOperacji(Operacja) + Wartosc; }

namespace {
TwarunekFPK NowyWarunek(bool LUB, TrodzajWarFPK Rodz, const QString& Pole, const QString& Tytul, TfiltrOper Oper,
                        const QString& Wart, const QString& Opis)
{
    TwarunekFPK w;
    w.RodzWar = Rodz;
    w.NazPola = Przytnij(Pole);
    w.TytPola = Tytul;
    w.OpisUser = Przytnij(Opis);
    w.OperLUB = LUB;
    w.Operacja = Oper;
    w.Wartosc = UpperPL(Wart);
    return w;
}

int LiczbaTekstu(const QString& t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

const QString PrefiksFiltra = QStringLiteral("XFiltr  -  ");
} // namespace

TfiltrPK::~TfiltrPK()
{
    try {
        if (Fzalaczony)
            WylaczFiltrowanie();
    } catch (...) {
        // A destructor raises nothing; the dataset keeps what the failure left.
    }
    OdlaczKadry();
}

void TfiltrPK::OdlaczKadry()
{
    if (FKadry && FsluchaczKadr)
        FKadry->UsunSluchacza(FsluchaczKadr);
    FsluchaczKadr = 0;
    FpozycjeOsob.clear();
    FpozycjeAktualne = false;
}

void TfiltrPK::InicjujFiltr(TModulKadry* ModKad, TModulPlace* ModPla, int NumerTematu)
{
    OdlaczKadry();
    FMK = ModKad;
    FMP = ModPla;
    FKadry = ModKad ? ModKad->Kadry : nullptr;
    FPlace = ModPla ? ModPla->Place : nullptr;
    FfuncCalc = nullptr;
    FnrFiltra = NumerTematu;
    FnazFiltra.clear();
    WyczyscWarunki();
}

void TfiltrPK::WyczyscWarunki()
{
    Fwarunki.clear();
    Finwersja = FsameAND = FsameLUB = false;
}

void TfiltrPK::SprawdzMaxWarunkow() const
{
    WymagajKomunikat(LiczbaWarunkow() < MaksWarunkowFPK,
                     QStringLiteral("XNie można wprowadzić więcej warunków do filtra !"));
}

QString TfiltrPK::BladWarunku(TwarunekFPK& W)
{
    W.CzyscRobocze();
    W.RobTxt = UpperPL(W.Wartosc);
    int rodzaj = rt_Brak;
    bool zaznaczane = false;
    Pole* pole = nullptr;
    switch (W.RodzWar) {
    case rwar_Kadry: {
        if (!FKadry || !FMK)
            return QStringLiteral("XFiltr  -  Nie można zadać warunku dla danych kadrowych");
        pole = FKadry->ZnajdzPole(W.NazPola);
        if (!pole)
            return QStringLiteral("XFiltr  -  Nie znaleziono pola kadrowego:  ") + W.NazPola;
        W.TytPola = pole->Etykieta();
        rodzaj = RodzajPorownaniaPola(pole->Typ());
        zaznaczane = FMK->OpisyPol.OpisDlaNazwy(pole->NazwaPola()).opQuasiL;
        break;
    }
    case rwar_Place: {
        if (!FPlace || !FMP)
            return QStringLiteral("XFiltr  -  Nie można zadać warunku dla danych płacowych");
        pole = FPlace->ZnajdzPole(W.NazPola);
        if (!pole)
            return QStringLiteral("XFiltr  -  Nie znaleziono pola płacowego:  ") + W.TytPola;
        const TopisPola opis = FMP->OpisyPol.OpisDlaNazwy(pole->NazwaPola());
        W.TytPola = opis.opDobre && !opis.opTytul.isEmpty() ? opis.opTytul : pole->Etykieta();
        rodzaj = RodzajPorownaniaPola(pole->Typ());
        zaznaczane = opis.opQuasiL;
        break;
    }
    case rwar_Skladn: {
        if (!FPlace || !FMP)
            return QStringLiteral("XFiltr  -  Nie można zadać warunku dla składników płacy");
        int nr = -1;
        if (!TopisSkladnika::ExtSymbZnany(FMP->Katalog(), W.NazPola, nr))
            return QStringLiteral("XFiltr  -  Nieznany symbol składnika płacy:  ") + W.NazPola;
        const TopisSkladnika& opis = FMP->Katalog().Opisy[static_cast<size_t>(nr)];
        W.NazPola = opis.SKsymbol;
        W.TytPola = opis.SKsymbol + QStringLiteral("    ") + opis.SKnazwa;
        rodzaj = rt_Zmienna;
        break;
    }
    case rwar_Absenc: {
        if (!FPlace || !FMP)
            return QStringLiteral("XFiltr  -  Nie można zadać warunku dla absencji");
        TabsencSwiadcz r = as_InneSwiadczenia;
        bool ok = false;
        const int kod = W.NazPola.trimmed().toInt(&ok);
        if (!ok || !RodzajAbsencSwiadcz(kod, r))
            return QStringLiteral("XFiltr  -  Nieznany numer absencji:  ") + W.NazPola;
        W.TytPola = W.NazPola + QStringLiteral("    ") + PrzytnijPrawo(NazwaAbsencSwiadcz(r));
        rodzaj = rt_Calkowita;
        break;
    }
    default:
        return QStringLiteral("XFiltr  -  Niepoprawny rodzaj warunku");
    }
    const QString blad = WypelnijRobocze(W, rodzaj, zaznaczane, W.Operacja, W.Wartosc, KomunikatyFiltraPlanszy);
    W.RobField = pole;
    return blad;
}

void TfiltrPK::SprawdzWarunek(TwarunekFPK& W)
{
    const QString blad = BladWarunku(W);
    WymagajKomunikat(blad.isEmpty(), blad);
}

void TfiltrPK::DodajWarunekNumer(TwarunekFPK W, int N)
{
    SprawdzMaxWarunkow();
    SprawdzWarunek(W);
    N = std::clamp(N, 0, LiczbaWarunkow());
    Fwarunki.insert(Fwarunki.begin() + N, W);
    LiczFlagiLacznikow(Fwarunki, FsameAND, FsameLUB);
}

void TfiltrPK::WydajWarunekNumer(int N, TwarunekFPK& W) const
{
    W = N >= 0 && N < LiczbaWarunkow() ? Fwarunki[static_cast<size_t>(N)] : TwarunekFPK();
}

void TfiltrPK::KasujWarunekNumer(int N)
{
    if (N < 0 || N >= LiczbaWarunkow())
        return;
    Fwarunki.erase(Fwarunki.begin() + N);
    LiczFlagiLacznikow(Fwarunki, FsameAND, FsameLUB);
}

void TfiltrPK::DopiszWarunek(bool LUB, TrodzajWarFPK Rodz, const QString& Pole, const QString& Tytul, TfiltrOper Oper,
                             const QString& Wart, const QString& Opis)
{
    DodajWarunekNumer(NowyWarunek(LUB, Rodz, Pole, Tytul, Oper, Wart, Opis), 99);
}

// ---- switching the filter ----

void TfiltrPK::ZalaczFiltrowanie()
{
    WylaczFiltrowanie();
    if (Fwarunki.empty())
        return;
    // A payroll list reads its HR module only when something needs it.
    const auto kadrowy = [](const TwarunekFPK& w) { return w.RodzWar == rwar_Kadry; };
    if (FMK && std::any_of(Fwarunki.begin(), Fwarunki.end(), kadrowy))
        FMK->OtworzOdlozone();
    if (FPlace)
        UstawFiltrDS(FPlace, true, [this](ZbiorDanych&) { return RekordPlaceKadrySpelniaWarunki(); });
    else if (FKadry)
        UstawFiltrDS(FKadry, true, [this](ZbiorDanych&) { return RekordKadrSpelniaWarunki(); });
    Fzalaczony = FPlace || FKadry;
}

void TfiltrPK::WylaczFiltrowanie()
{
    Fzalaczony = false;
    if (FPlace)
        WylaczFiltrDS(FPlace, true);
    if (FKadry)
        WylaczFiltrDS(FKadry, true);
}

bool TfiltrPK::FiltrAktywny() const
{
    return (FPlace && JestFiltrDS(FPlace)) || (FKadry && JestFiltrDS(FKadry));
}

// ---- copying, saving and loading ----

void TfiltrPK::ImportujFiltr(const TfiltrPK& PK, TModulKadry* ModKad, TModulPlace* ModPla)
{
    TfiltrPK proba;
    proba.InicjujFiltr(ModKad, ModPla, PK.FnrFiltra);
    TwarunkiFPK nowe;
    for (TwarunekFPK w : PK.Fwarunki) {
        const QString blad = proba.BladWarunku(w);
        if (!blad.isEmpty()) {
            QString powod = blad;
            if (powod.startsWith(PrefiksFiltra))
                powod.remove(0, PrefiksFiltra.size());
            else if (KodKomunikatu(powod) != 0)
                powod.remove(0, 1);
            WymagajKomunikat(false, PrefiksFiltra + QStringLiteral("Warunku  \"%1\"  nie można przenieść na te "
                                                                   "dane:|")
                                        .arg(PK.Fwarunki[nowe.size()].Opis())
                                        + powod);
        }
        nowe.push_back(w);
    }
    const bool wlaczony = PK.FiltrAktywny();
    WylaczFiltrowanie();
    InicjujFiltr(ModKad, ModPla, PK.FnrFiltra);
    Fwarunki = std::move(nowe);
    LiczFlagiLacznikow(Fwarunki, FsameAND, FsameLUB);
    Finwersja = PK.Finwersja;
    FnazFiltra = PK.FnazFiltra;
    // The mark providers answer by the row's id: the copy sees the board's marks.
    FfuncCalc = PK.FfuncCalc;
    if (wlaczony)
        ZalaczFiltrowanie();
}

QString TfiltrPK::WarunkiNaTekst() const
{
    std::vector<QStringList> pola;
    for (const TwarunekFPK& w : Fwarunki)
        pola.push_back({QString::number(static_cast<int>(w.RodzWar)), w.NazPola, w.TytPola, w.OpisUser,
                        w.OperLUB ? QStringLiteral("1") : QStringLiteral("0"),
                        QString::number(static_cast<int>(w.Operacja)), w.Wartosc});
    return PolaNaTekstFiltra(pola);
}

void TfiltrPK::WydajPelnyFiltr(TzapisFiltra& Z) const
{
    Z.Pole_NazFiltra = FnazFiltra;
    Z.Pole_Inwersja = Finwersja;
    Z.Pole_Warunki = WarunkiNaTekst();
}

void TfiltrPK::LadujPelnyFiltr(const TzapisFiltra& Z)
{
    TwarunkiFPK nowe;
    for (const QStringList& p : TekstFiltraNaPola(Z.Pole_Warunki, 7)) {
        if (static_cast<int>(nowe.size()) >= MaksWarunkowFPK)
            break;
        TwarunekFPK w = NowyWarunek(p.at(4) == QLatin1String("1"), static_cast<TrodzajWarFPK>(LiczbaTekstu(p.at(0))),
                                    p.at(1), p.at(2), OperacjaZLiczby(LiczbaTekstu(p.at(5))), p.at(6), p.at(3));
        SprawdzWarunek(w);
        nowe.push_back(w);
    }
    WyczyscWarunki();
    FnazFiltra = Z.Pole_NazFiltra;
    Finwersja = Z.Pole_Inwersja;
    Fwarunki = std::move(nowe);
    LiczFlagiLacznikow(Fwarunki, FsameAND, FsameLUB);
}

// ---- the tests ----

TwartoscTestu TfiltrPK::WartoscPola(const TwarunekFPK& W, int nr, bool pusta) const
{
    if (pusta || !W.RobField)
        return TwartoscTestu();
    const Pole* p = W.RobField;
    if (p->Rodzaj() == TrodzajPola::Kalkulowane && FfuncCalc) {
        QString tekst;
        for (const Pole* k : p->Zbior()->Pola()) {
            if (!k->JestDanych() || !JestTypemCalkowitym(k->Typ()))
                continue;
            const int id = static_cast<int>(nr < 0 ? k->Calkowita() : p->Zbior()->WartoscWiersza(nr, k).toLongLong());
            if (FfuncCalc(p->NazwaPola(), k->NazwaPola(), id, tekst))
                return WartoscZTekstu(tekst, W.RobTyp);
        }
        return WartoscZTekstu(QString(), W.RobTyp);
    }
    return CzytajWartoscPola(p, W.RobTyp, nr);
}

bool TfiltrPK::TestPola(const TwarunekFPK& W, int nr, bool pusta) const
{
    return PorownajWarunek(W, W.Operacja, WartoscPola(W, nr, pusta));
}

bool TfiltrPK::RekordKadrSpelniaWarunki()
{
    return OcenLancuch(Fwarunki, FsameAND, FsameLUB, Finwersja, [this](size_t i) {
        const TwarunekFPK& w = Fwarunki[i];
        return w.RodzWar == rwar_Kadry ? TestPola(w, -1, false) : true;
    });
}

bool TfiltrPK::RekordPlaceKadrySpelniaWarunki()
{
    if (!FMP)
        return true;
    bool kadry = false;
    bool tresc = false;
    for (const TwarunekFPK& w : Fwarunki) {
        kadry = kadry || (w.RodzWar == rwar_Kadry && FKadry);
        tresc = tresc || w.RodzWar == rwar_Skladn || w.RodzWar == rwar_Absenc;
    }
    // Read through the fields (inside the filter event they give the row under
    // test), and only when a condition the chain reaches needs the record.
    std::optional<TrekordPlac> rekord;
    auto Rekord = [&]() -> const TrekordPlac& {
        if (!rekord)
            rekord = tresc ? FMP->RplacySklaSwiad() : FMP->RplacyBezTresci();
        return *rekord;
    };
    const int nrOsoby = kadry ? PozycjaOsoby(static_cast<int>(FMP->PlaceIDOSOBY->Calkowita())) : -1;
    return OcenLancuch(Fwarunki, FsameAND, FsameLUB, Finwersja, [&](size_t i) {
        const TwarunekFPK& w = Fwarunki[i];
        switch (w.RodzWar) {
        case rwar_Kadry:
            return nrOsoby >= 0 && TestPola(w, nrOsoby, false);
        case rwar_Place: {
            const QString nazwa = w.RobField ? w.RobField->NazwaPola() : w.NazPola;
            return TestPola(w, -1, !PoleDlaFormatu(&nazwa, Rekord().NformatWyp));
        }
        case rwar_Skladn: {
            TskladnikiListy SL;
            int ile = 0;
            Rekord().SkladnikiTypu(w.NazPola, SL, ile);
            double suma = 0;
            for (int k = 1; k <= std::min(ile, LiczbaSlotowSK); ++k)
                suma += SL[k].SKzloty;
            return PorownajSume(suma, w.RobFlo, w.Operacja);
        }
        case rwar_Absenc: {
            TswiadczeListy AL;
            int ile = 0;
            Rekord().AbsSwiadczTypu(static_cast<int>(LiczbaTekstu(w.NazPola)), AL, ile);
            int dni = 0;
            for (int k = 1; k <= std::min(ile, TswiadczeListy::Ile); ++k)
                dni += AL[k].Dni_Wyp;
            return PorownajSume(dni, static_cast<double>(w.RobInt), w.Operacja);
        }
        default:
            return true;
        }
    });
}

// ---- persons by key ----

void TfiltrPK::OdbudujPozycje()
{
    FpozycjeOsob.clear();
    FpozycjeAktualne = true;
    FgeneracjaKadr = FKadry->Generacja();
    FliczbaKadr = FKadry->LiczbaRekordow();
    const Pole* klucz = FMK->KadryIDOSOBY;
    FpozycjeOsob.reserve(FliczbaKadr);
    for (int nr = 0; nr < FliczbaKadr; ++nr) {
        const int id = static_cast<int>(FKadry->WartoscWiersza(nr, klucz).toLongLong());
        if (!FpozycjeOsob.contains(id))
            FpozycjeOsob.insert(id, nr);
    }
}

int TfiltrPK::PozycjaOsoby(int id)
{
    if (FMK)
        FMK->OtworzOdlozone();
    if (!FKadry || !FMK || !FKadry->Aktywny() || !FMK->KadryIDOSOBY)
        return -1;
    if (!FsluchaczKadr)
        FsluchaczKadr = FKadry->DodajSluchacza([this](TzdarzenieZbioru z) {
            if (z == TzdarzenieZbioru::Otwarcie || z == TzdarzenieZbioru::Zamkniecie)
                FpozycjeAktualne = false;
        });
    if (!FpozycjeAktualne || FKadry->Generacja() != FgeneracjaKadr || FKadry->LiczbaRekordow() != FliczbaKadr)
        OdbudujPozycje();
    for (int proba = 0; proba < 2; ++proba) {
        const auto it = FpozycjeOsob.constFind(id);
        if (it == FpozycjeOsob.cend())
            return -1;
        if (FKadry->WartoscWiersza(it.value(), FMK->KadryIDOSOBY).toLongLong() == id)
            return it.value();
        OdbudujPozycje(); // the view moved under the index
    }
    return -1;
}
