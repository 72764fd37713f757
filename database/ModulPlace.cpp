/*
 * Serves the payroll payments dataset Place. The constructor refuses missing parameters, builds
 * the field descriptions and, except in cel_Wolny, subscribes to dataset notices. Those notices
 * keep FfunduszPracy in step with the data version, the months shown and the year constants; it
 * caches the Labour Fund of the payments' months. Czytaj reads a row into TrekordPlac and Zapisz
 * writes one back. Przelicz recalculates the current row and writes it, under FblokadaAK so its
 * own writes do not start it again. KalkulujPochodne fills FunPraMsc and UbFirmMsc from the cache.
 * The free functions build packages and month totals through temporary cel_Wolny modules.
 */
#include "database/ModulPlace.h"

#include "database/ModulKadry.h"
#include "database/ModulSkladn.h"
#include "database/Schematy.h"
#include "database/TekstySQL.h"
#include "domain/DokumentyPlac.h"
#include "domain/ParametryPlac.h"
#include "domain/StarePP.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimer>
#include <numeric>
#include <sqlite3.h>

namespace {

struct ZamrozenieModulPlace {
    ZbiorDanych* ds;
    // The dataset's controls are switched off for the scope and on again on every way out.
    explicit ZamrozenieModulPlace(ZbiorDanych* d) : ds(d) { ds->WylaczKontrolki(); }
    ~ZamrozenieModulPlace() { ds->WlaczKontrolki(); }
};

struct Blokada {
    bool& f;
    // The flag is set for the scope and reset to false on exit, not to its earlier value.
    explicit Blokada(bool& flaga) : f(flaga) { f = true; }
    ~Blokada() { f = false; }
};

QString TytulKarty(const char* tytul) { return QString::fromUtf8(tytul); }

} // namespace

TModulPlace::TModulPlace(QObject* Aowner, Tcel cel, Polaczenie* baza, const TparametryPlac* parametry,
                         const TwartosciFirmy* wartosci, const TkatalogSkladnikow* katalog)
    : TModPlacePrv(Aowner, cel, baza), Fparametry(parametry), Fwartosci(wartosci)
{
    // All three pointers are kept and dereferenced later, so a null one is refused here.
    if (!Fparametry)
        throw EMojeBledy(QStringLiteral("Moduł danych \"Płace\" utworzono bez parametrów obliczeń firmy."));
    if (!Fwartosci)
        throw EMojeBledy(QStringLiteral("Moduł danych \"Płace\" utworzono bez danych firmy."));
    if (!katalog)
        throw EMojeBledy(QStringLiteral("Moduł danych \"Płace\" utworzono bez opisów składników płacy."));
    Fkatalog = katalog;
    m_polaW = std::make_unique<TpolaWyplaty>(*Place);
    // After a refused post the clerk's own inputs stand on the row as read
    // again: the payment is recalculated from them before it is posted.
    Place->PrzeliczPochodne = [this](ZbiorDanych&) { PrzeliczWiersz(); };
    if (cel == cel_Lista) {
        // While the descriptions are built, Przelicz and PoZmianiePola see FblokadaAK and return
        // at once.
        FblokadaAK = true;
        InicjujOpisyPol();
        FblokadaAK = false;
    } else {
        InicjujOpisyPol();
    }
    PlaceFunPraMsc = PoleP(QStringLiteral("FunPraMsc"));
    PlaceUbFirmMsc = PoleP(QStringLiteral("UbFirmMsc"));
    PlaceWartFunPra = PoleP(QStringLiteral("WartFunPra"));
    PlaceUbezpFirmy = PoleP(QStringLiteral("UbezpFirmy"));
    if (cel != cel_Wolny)
        // A payment stored, the rows read again or another list opened: the
        // months are read anew when the data or the months changed. Not while
        // a walk holds the notices back: every payment it stores would read
        // the months again; its closing notice does it once.
        FsluchaczFunduszu = Place->DodajSluchacza([this](TzdarzenieZbioru z) {
            // A state change is first offered to the narrow per-person update; true means it has
            // already been handled.
            if (z == TzdarzenieZbioru::ZmianaStanu && PoZapisieFunduszPracy())
                return;
            if ((z == TzdarzenieZbioru::ZmianaStanu || z == TzdarzenieZbioru::Otwarcie
                 || z == TzdarzenieZbioru::Zamkniecie)
                && FunduszPracyNieaktualny() && Place->Aktywny())
                Place->OdswiezKalkulowane();
        });
}

namespace {
void DodajFunduszPracy(TfunduszPracyMiesiecy& f, const std::set<int>& miesiace, int idOsoby, int bezListy,
                       const QHash<int, TrekordKadr>& osoby, Polaczenie* baza, const TparametryPlac& parametry,
                       const TwartosciFirmy& wartosci, const TkatalogSkladnikow& katalog);
} // namespace

TModulPlace::~TModulPlace()
{
    // The listener is removed only when one was registered.
    if (FsluchaczFunduszu >= 0)
        Place->UsunSluchacza(FsluchaczFunduszu);
}

// ---- the Labour Fund of the months ----

bool TModulPlace::FunduszPracyNieaktualny()
{
    // Nothing is cached, so nothing is stale. Otherwise the version, the months and the year
    // constants must all match, or the cache is dropped and true returned.
    if (!FfunduszPracy)
        return false;
    // Any pending deferred check is settled by this call.
    FsprawdzenieZalegle = false;
    try {
        // A minimum wage typed in the parameters meanwhile counts as a change.
        if (Baza()->WersjaDanych() == FwersjaFunduszu && MiesiaceWyplat(*this) == FmiesiaceFunduszu
            && FfunduszPracy->Stale() == Fparametry->StaleRoczne)
            return false;
    } catch (const std::exception&) {
        // Whether anything changed is not known: the months are read again.
    }
    FfunduszPracy.reset();
    return true;
}

bool TModulPlace::PoZapisieFunduszPracy()
{
    // A list's own post changes its person's month only: that month is read
    // again alone. Anything else (another connection's commit, another list
    // opened) has the months read whole.
    if (!FfunduszPracy || !TrybListy() || Place->Stan() != TstanZbioru::Przegladanie || Place->Pusty()
        || FsprawdzenieZalegle)
        return false;
    const int id = static_cast<int>(PlaceIDWYPLATY->Calkowita());
    const int osoba = static_cast<int>(PlaceIDOSOBY->Calkowita());
    const int rm = FMPstatus.RokMscListy;
    if (id <= 0 || osoba <= 0 || rm <= 0 || FmiesiaceFunduszu != std::set<int>{rm})
        return false;
    try {
        const Polaczenie::TwersjaDanych wersja = Baza()->WersjaDanych();
        // Same version: nothing was committed, so there is nothing to read.
        if (wersja == FwersjaFunduszu)
            return true;
        // The inne part changed, so something other than this module committed; false sends the
        // notice down the full reread path.
        if (wersja.inne != FwersjaFunduszu.inne)
            return false;
        // For person 7 this removes 7's entries of the month and reads 7's payments of that month
        // again from the file, with fresh HR dates.
        FfunduszPracy->UsunOsobe(osoba, rm);
        DodajFunduszPracy(*FfunduszPracy, FmiesiaceFunduszu, osoba, 0, TModulKadry::KadryFunduszuPracy(Baza(), osoba),
                          Baza(), *Fparametry, *Fwartosci, *Fkatalog);
        FwersjaFunduszu = wersja;
    } catch (const std::exception&) {
        // A failed partial read drops the whole cache, so the next reader reads the months whole.
        FfunduszPracy.reset();
    }
    Place->OdswiezKalkulowane();
    return true;
}

const TfunduszPracyMiesiecy& TModulPlace::FunduszPracyOdczytany()
{
    // The year constants are compared on every access, so a changed minimum wage is picked up even
    // without a data notice.
    if (FfunduszPracy && FfunduszPracy->Stale() != Fparametry->StaleRoczne)
        FfunduszPracy.reset();
    if (!FfunduszPracy) {
        FbladFunduszu = false;
        std::set<int> miesiace = MiesiaceWyplat(*this);
        // The version is taken before the read, so a commit landing during the read shows up later
        // as a change.
        const Polaczenie::TwersjaDanych wersja = Baza()->WersjaDanych();
        FfunduszPracy = FunduszPracyMiesiecy(miesiace, Baza(), *Fparametry, *Fwartosci, *Fkatalog);
        FmiesiaceFunduszu = std::move(miesiace);
        FwersjaFunduszu = wersja;
    }
    return *FfunduszPracy;
}

void TModulPlace::CzytajFunduszPracyListy()
{
    // The list's own rows are in memory: only the month's other lists are
    // read from the file. A filtered view does not hold every row: the
    // months are then read when first shown.
    FfunduszPracy.reset();
    FsprawdzenieZalegle = false;
    const int rm = FMPstatus.RokMscListy;
    if (!TrybListy() || !Place->Aktywny() || Place->JestEdycja() || Place->Filtrowany() || rm <= 0)
        return;
    TfunduszPracyMiesiecy f(Fparametry->StaleRoczne);
    const Polaczenie::TwersjaDanych wersja = Baza()->WersjaDanych();
    const QHash<int, TrekordKadr> osoby = TModulKadry::KadryFunduszuPracy(Baza());
    const TrekordKadr brak;
    {
        ZamrozenieModulPlace z(Place);
        // FczytanieListy stops KalkulujPochodne from consulting the cache this walk is still
        // building.
        Blokada b(FczytanieListy);
        PamietajZnacznik();
        for (Place->Pierwszy(); !Place->Eof(); Place->Nastepny()) {
            const TrekordPlac R = RplacyFunduszuPracy();
            const auto k = osoby.constFind(R.Godnosc.IDosoby);
            // A person missing from HR is counted with an empty record.
            f.Dodaj(R, k != osoby.constEnd() ? *k : brak, rm, static_cast<int>(PlaceIDWYPLATY->Calkowita()));
        }
        SkoczDoZnacznika();
    }
    // The month's other lists come from the file, excluding this list by FMPstatus.IDpozycji,
    // because its rows were just taken from memory.
    DodajFunduszPracy(f, {rm}, 0, FMPstatus.IDpozycji, osoby, Baza(), *Fparametry, *Fwartosci, *Fkatalog);
    FfunduszPracy = std::move(f);
    FmiesiaceFunduszu = {rm};
    FwersjaFunduszu = wersja;
    Place->OdswiezKalkulowane();
}

QStringList TModulPlace::ListyMiesiacaPozaWidokiem(int rm)
{
    QSet<QString> wlasne;
    if (Place->Aktywny())
        for (int nr = 0; nr < Place->LiczbaRekordow(); ++nr)
            wlasne.insert(PrzytnijPrawo(Place->WartoscWiersza(nr, PlaceNazwaListy).toString()));
    // Only payments not flagged ZestawNIE and whose person exists in HR count, so a list holding
    // only other payments is not reported.
    const TtekstSQL sql =
        TtekstSQL("SELECT DISTINCT TBL_LISTY.NazwaListy FROM (TBL_WYPLATY INNER JOIN TBL_LISTY ON "
                  "TBL_WYPLATY.IDLISTY = TBL_LISTY.IDLISTY) INNER JOIN TBL_KADRY ON "
                  "TBL_WYPLATY.IDOSOBY = TBL_KADRY.IDOSOBY WHERE ")
        + ss_Rowne(QStringLiteral("TBL_LISTY.RMlisty"), rm) + QStringLiteral(" AND ")
        + WarunekFlagi(QStringLiteral("TBL_WYPLATY.ZestawNIE"), false)
        + QStringLiteral(" ORDER BY TBL_LISTY.NazwaListy COLLATE ZNAKIPL");
    QStringList poza;
    Wyrazenie w(Baza(), sql);
    while (w.Krok()) {
        const QString nazwa =
            PrzytnijPrawo(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(w.Uchwyt(), 0))));
        if (!wlasne.contains(nazwa))
            poza << nazwa;
    }
    return poza;
}

bool TModulPlace::SprawdzFunduszPracy()
{
    // An open edit is not repainted under the clerk's typing.
    if (Place->JestEdycja()) {
        // A check is owed only if there is a cache to check; it is remembered while the edit is
        // open.
        FsprawdzenieZalegle = FfunduszPracy.has_value();
        return false;
    }
    if (!FunduszPracyNieaktualny())
        return false;
    // Free modules have no grid to repaint.
    if (F_CEL_KREACJI != cel_Wolny && Place->Aktywny())
        Place->OdswiezKalkulowane();
    return true;
}

const TfunduszPracyMiesiecy& TModulPlace::FunduszPracyMiesiaca()
{
    // A reader never takes months gone stale; rows in edit are repainted at their post.
    if (!SprawdzFunduszPracy() && Place->JestEdycja())
        FunduszPracyNieaktualny();
    // A reader reports a failed read itself.
    if (FbladFunduszu)
        FfunduszPracy.reset();
    FbladFunduszu = false;
    return FunduszPracyOdczytany();
}

void TModulPlace::KalkulujPochodne()
{
    // A payment not stored, or kept out of sets, keeps what it carries.
    double fp = PlaceWartFunPra->Liczba();
    double firma = PlaceUbezpFirmy->Liczba();
    const int id = static_cast<int>(PlaceIDWYPLATY->Calkowita());
    // Unsaved payments (id 0) and rows seen during the list's own read keep their stored values.
    if (id > 0 && !FczytanieListy) {
        TfunduszPracyMiesiecy::TrozliczenieWyplaty w;
        bool jest = false;
        try {
            jest = FunduszPracyOdczytany().Wyplata(id, w);
        } catch (const std::exception& e) {
            // Said once, after the painting: until the data changes the rows
            // show what they carry (no row reads the months again meanwhile).
            FfunduszPracy.emplace(Fparametry->StaleRoczne);
            FbladFunduszu = true;
            try {
                // The months and version are recorded so the placeholder counts as current until
                // the data or the months change.
                FmiesiaceFunduszu = MiesiaceWyplat(*this);
                FwersjaFunduszu = Baza()->WersjaDanych();
            } catch (const std::exception&) {
                // Not even the version: the next notice tries the read again.
            }
            const QString tekst = QStringLiteral("XNie udało się odczytać Funduszu Pracy miesiąca:|%1|"
                                                 "Kolumny miesiąca pokazują Fundusz Pracy samych wypłat.")
                                      .arg(QString::fromUtf8(e.what()));
            // Posted to the event loop, so the message appears after painting rather than in the
            // middle of it.
            QTimer::singleShot(0, this, [tekst] { Komunikat(tekst); });
        }
        // A payment the cache does not know keeps the values it carries.
        if (jest) {
            fp = w.funduszPracy;
            firma = w.ubezpFirmy;
        }
    }
    PlaceFunPraMsc->UstawLiczbe(fp);
    PlaceUbFirmMsc->UstawLiczbe(firma);
}

// ---- descriptions ----

void TModulPlace::InicjujOpisyPol()
{
    // Each flag string is read by position as R, F, W, Q, Z: "RF---" marks a field for reports and
    // filters only. Every string must have at least five characters.
    const bool planszowy = F_CEL_KREACJI != cel_Wolny;
    OpisyPol.Inicjuj();
    for (const TkolumnaWyplaty& k : KolumnyWyplaty()) {
        if (k.lp < 0)
            continue; // a calculated column the board does not offer
        TopisPola o;
        QString flagi = QString::fromLatin1(k.flagi);
        o.opLporz = k.lp;
        const QString kol = QString::fromLatin1(k.kolumna);
        if (kol == QLatin1String("LPOSOBY")) {
            o.opLporz = planszowy ? 3 : 0;
            flagi = planszowy ? QStringLiteral("RF---") : QStringLiteral("-----");
        } else if (kol == QLatin1String("CalcFiltr")) {
            o.opLporz = planszowy ? 1 : 0;
            flagi = planszowy ? QStringLiteral("-F-Q-") : QStringLiteral("---Q-");
        } else if ((kol == QLatin1String("FunPraMsc") || kol == QLatin1String("UbFirmMsc")) && !planszowy) {
            flagi = QStringLiteral("-----"); // only a board's rows settle them
        } else if (kol == QLatin1String("NazwaListy") && TrybListy()) {
            flagi = QStringLiteral("-----");
        }
        if (kol.isEmpty()) {
            o.opTytul = QString::fromUtf8(k.tytul);
        } else {
            o.opNazwa = kol;
            o.opTytul = PoleP(kol)->Etykieta().trimmed(); // raises for a missing field
            if (o.opTytul.isEmpty())
                o.opTytul = kol;
        }
        o.opRaport = flagi.at(0) == QLatin1Char('R');
        o.opFiltr = flagi.at(1) == QLatin1Char('F');
        o.opWyslij = flagi.at(2) == QLatin1Char('W');
        o.opQuasiL = flagi.at(3) == QLatin1Char('Q');
        o.opZapis = flagi.at(4) == QLatin1Char('Z');
        o.opDobre = true;
        OpisyPol.DodajPole(o);
    }
    // Each card groups the descriptions whose lp falls in its range; OGÓLNE, for instance, covers
    // 1 to 39.
    OpisyPol.DodajKarte(TytulKarty("  =======  \"OGÓLNE\"  =========="), 1, 39);
    OpisyPol.DodajKarte(TytulKarty("  ======  \"SKŁADNIKI\"  ========"), 40, 59);
    OpisyPol.DodajKarte(TytulKarty("  =========  \"PPK\"  ==========="), 230, 243);
    OpisyPol.DodajKarte(TytulKarty("  ========  \"ZUS 1\"  =========="), 67, 119);
    OpisyPol.DodajKarte(TytulKarty("  ========  \"ZUS 2\"  =========="), 121, 159);
    OpisyPol.DodajKarte(TytulKarty("  ========\"WYPŁATA\"  =========="), 160, 199);
    OpisyPol.DodajKarte(TytulKarty("  ====  \"OPCJE WYPŁATY\"  ======"), 201, 209);
    OpisyPol.DodajKarte(TytulKarty("  =====  \"ŚWIADCZENIA\"  ======="), 220, 228);
}

// ---- reading and writing ----

TrekordPlac TModulPlace::Czytaj(unsigned czesci, unsigned tryb, bool wiek)
{
    // One record, made in the caller's place (a second way out with a record
    // of its own would move the whole record on the first).
    const bool jest = Place->Aktywny() && !Place->Pusty();
    // An inactive or empty dataset returns a default record with nothing joined in.
    TrekordPlac R = jest ? CzytajWierszWyplaty(*m_polaW, czesci, tryb, *Fkatalog) : TrekordPlac{};
    if (!jest)
        return R;
    // The names and the list name are joined in, not payment columns.
    R.Godnosc = WydajGodnosc();
    if (!(czesci & cw_BezTresci))
        R.NazwaListy = NazwaListyWiersza();
    // A calculation reads its person afresh, inside a walk too.
    if (wiek && (czesci & cw_Ubezp))
        WiekOsob().Czytaj(R.Godnosc.IDosoby, R.UrodzonyOsoby, R.KobietaOsoby, !(tryb & tw_Kalk));
    return R;
}

TwiekOsobyKadr& TModulPlace::WiekOsob()
{
    // Created on first use; a walk that is ended before one exists is ignored.
    if (!FwiekOsob)
        FwiekOsob = std::make_unique<TwiekOsobyKadr>(Baza());
    return *FwiekOsob;
}

void TModulPlace::ZacznijSpacerOdczytu() { WiekOsob().ZacznijSpacer(); }

void TModulPlace::ZakonczSpacerOdczytu()
{
    if (FwiekOsob)
        FwiekOsob->ZakonczSpacer();
}

QString TModulPlace::NazwaListyWiersza() const
{
    const QString n = PlaceNazwaListy->Tekst();
    // A blank list name in list mode falls back to the open list's name.
    return n.trimmed().isEmpty() && FMPstatus.ToLista ? FMPstatus.NazTabeli : n;
}

bool TModulPlace::Zapisz(const TrekordPlac& R, unsigned czesci, TrodzajZapisu rodzaj)
{
    // False means nothing was written. True means the row is in edit; the row is not posted here.
    if (!Place->Aktywny() || Place->TylkoDoOdczytu)
        return false;
    const bool byla = Place->JestEdycja();
    if (!byla) {
        try {
            Place->Edytuj();
        } catch (const std::exception&) {
            // A row that cannot be edited takes no write.
        }
    }
    if (!Place->JestEdycja())
        return false;
    bool zmiana = false;
    try {
        zmiana = ZapiszWierszWyplaty(R, *m_polaW, czesci, rodzaj);
    } catch (...) {
        // A refused value wrote nothing; the edit opened for it goes too.
        if (!byla)
            Place->Anuluj();
        throw;
    }
    // An edit opened for a write that changes nothing is closed again: no UPDATE follows.
    if (!zmiana && !byla)
        Place->Anuluj();
    return true;
}

void TModulPlace::Notuj(TrekordPlac& R, unsigned czesci)
{
    {
        // FblokadaAK keeps PoZmianiePola from recalculating on every field written; the single
        // recalculation follows once the lock is released.
        Blokada b(FblokadaAK);
        ZamrozenieModulPlace z(Place);
        Zapisz(R, czesci, TrodzajZapisu::Uzytkownik);
    }
    PrzeliczWiersz();
}

// ---- calculation ----

bool TModulPlace::Przelicz(bool cicho)
{
    // Recalculation only happens in list mode, and never inside another write or calculation.
    if (!TrybListy() || FblokadaAK)
        return false;
    if (!Fkatalog->Kompletne) {
        Komunikat(QStringLiteral("XNIE WCZYTANO KOMPLETU OPISÓW SKŁADNIKÓW PŁACY|"
                                 "Bez opisu składników nie można przetwarzać list płacowych."));
        return false;
    }
    if (!Place->Aktywny() || Place->Pusty())
        return false;
    bool anulowac = false;
    bool policzono = false;
    {
        Blokada b(FblokadaAK);
        ZamrozenieModulPlace z(Place);
        TrekordPlac R = Czytaj(cw_Piec, tw_Kalk);
        // In silent mode a payment with format FormatWypJeden is left alone and its edit
        // cancelled.
        if (cicho && R.NformatWyp == FormatWypJeden) {
            anulowac = true;
        } else {
            try {
                R.WYLICZ_REKORD(UstawFmwAktual, ParametryObliczen(), Wartosci().JestPPK);
                const ZbiorDanych::PrzypisaniaPochodne pochodne(*Place);
                Zapisz(R, cw_Piec, TrodzajZapisu::Kalkulacja);
                policzono = true;
            } catch (const EPrzerwanie&) {
                // The rules of this payment are gone: it keeps what it holds.
                anulowac = true;
            }
        }
    }
    // The cancel runs after the lock and the freeze are released; a successful calculation leaves
    // the row in edit, unposted.
    if (anulowac && Place->JestEdycja())
        Place->Anuluj();
    // No message pump here: the grid repaints once the edit handler returns.
    return policzono;
}

void TModulPlace::PrzeliczWiersz() { Przelicz(false); }

bool TModulPlace::PrzeliczWierszCicho() { return Przelicz(true); }

void TModulPlace::WydajPrzeliczony(TustawFmtKalk tryb, TrekordPlac& R)
{
    R.Czysc();
    // A list module busy with its own write gives back the cleared record.
    if (TrybListy() && FblokadaAK)
        return;
    R = Czytaj(cw_Piec, tw_Kalk);
    if (R.ZNALEZIONO)
        R.WYLICZ_REKORD(tryb, ParametryObliczen(), Wartosci().JestPPK);
}

void TModulPlace::PoZmianiePola(Pole& pole)
{
    if (!TrybListy() || FblokadaAK || FtrwaZapisMatki)
        return;
    // These three fields never trigger a recalculation of the payment.
    if (&pole == PlaceKomentarz || &pole == PlaceLPOSOBY || &pole == PlaceCalcFiltr)
        return;
    PrzeliczWiersz();
}

// ---- other operations ----

Tgodnosc TModulPlace::PlaceWydajGodn()
{
    if (!Place->Aktywny() || Place->Pusty())
        return Tgodnosc();
    return WydajGodnosc();
}

bool TModulPlace::PlacePiszFormat(int NF)
{
    // False when the field already holds NF and is not null, or when no edit could be opened.
    if (PlaceN111->Calkowita() == NF && !PlaceN111->JestNull())
        return false;
    if (!Place->JestEdycja() && !EdytujDS(Place))
        return false;
    PlaceN111->UstawCalkowita(NF);
    return true;
}

void TModulPlace::UstawDomyslnePola()
{
    // Defaults for a new row: the salary type, flags set to "0", and the two format fields.
    PoleP(QStringLiteral("TypPlacy"))->UstawTekst(QString(ZnakTypuPlacy(tp_Pensja)));
    for (const char* k : {"ForsujEdit", "OpcjaLogi", "NFZzpodatku", "BezRefundKch", "Xaaa", "Xbbb", "Xccc", "Xddd",
                          "InnePolaUb", "Xeee", "Xfff", "Xggg", "Xhhh", "NieogrNFZ", "JestFunEmP", "NpdsFunEmP"})
        PoleP(QString::fromLatin1(k))->UstawTekst(QStringLiteral("0"));
    PlaceN111->UstawCalkowita(FormatWypDrugi);
    PlaceN222->UstawCalkowita(0);
}

int TModulPlace::IndeksWarUzysk() const
{
    const auto& p = Place->Pola();
    // This is the field's position in Place->Pola(), or the field count when the pointer is not
    // among them.
    return static_cast<int>(std::find(p.begin(), p.end(), PoleP(QStringLiteral("WarUzysk"))) - p.begin());
}

int TModulPlace::IndeksWartoscGP() const
{
    const auto& p = Place->Pola();
    return static_cast<int>(std::find(p.begin(), p.end(), PoleP(QStringLiteral("WartoscGP"))) - p.begin());
}

void TModulPlace::WstawDanePlacoweSpec(QStringList& Tresc, const QString& Plain, const TrekordPlac& R,
                                       const QString& dataDokumentu)
{
    if (ZawieraPolaPlac(Plain))
        WstawPolaPlac(*Fkatalog, R, dataDokumentu, Tresc, Plain);
}

void TModulPlace::PaczkaKompletNaWynos(TpaczkaPlacowa& Paczka)
{
    Paczka.Czysc();
    // Positions 0 to n−1 cover every row; max guards against a negative record count.
    std::vector<size_t> wszystkie(static_cast<size_t>(std::max(Place->LiczbaRekordow(), 0)));
    std::iota(wszystkie.begin(), wszystkie.end(), size_t{0});
    Paczka.Rezerwuj(static_cast<int>(wszystkie.size()));
    PrzejdzWyplaty(wszystkie, [&](TrekordPlac& R) { Paczka.Dopisz(std::move(R)); });
}

void TModulPlace::WydajKluczeWyplat(std::vector<TkluczWyplaty>& K)
{
    K.clear();
    ZamrozenieModulPlace z(Place);
    PamietajZnacznik();
    K.reserve(static_cast<size_t>(std::max(Place->LiczbaRekordow(), 0)));
    for (Place->Pierwszy(); !Place->Eof(); Place->Nastepny())
        K.push_back({WydajGodnosc(), NazwaListyWiersza(), static_cast<int>(K.size()) + 1});
    SkoczDoZnacznika();
}

void TModulPlace::WydajPrzelewyWyplat(std::vector<TprzelewWyplaty>& W)
{
    W.clear();
    const Pole& kwota = *PoleP(QStringLiteral("WartoscGP"));
    ZamrozenieModulPlace z(Place);
    PamietajZnacznik();
    W.reserve(static_cast<size_t>(std::max(Place->LiczbaRekordow(), 0)));
    for (Place->Pierwszy(); !Place->Eof(); Place->Nastepny())
        W.push_back({WydajGodnosc(), NazwaListyWiersza(), LiczbaWierszaWyplaty(kwota)});
    SkoczDoZnacznika();
}

void TModulPlace::PrzejdzWyplaty(const std::vector<size_t>& pozycje, const std::function<void(TrekordPlac&)>& f)
{
    // Held for the whole walk, so the persons' ages come from one read of HR. The freeze is
    // declared after it and is undone first.
    TspacerOdczytu spacer(this);
    ZamrozenieModulPlace z(Place);
    PamietajZnacznik();
    Place->Pierwszy(); // a closed dataset raises here, even with no position given
    for (size_t n : pozycje) {
        // Record numbers are 1-based: position n is record n+1, and that number becomes R.LP.
        Place->UstawNrRekordu(static_cast<int>(n) + 1);
        TrekordPlac R = RplacyKompletny();
        R.LP = static_cast<int>(n) + 1;
        f(R);
    }
    SkoczDoZnacznika();
}

void TModulPlace::WydajSpisGodnosci(std::vector<Tgodnosc>& T)
{
    T.clear();
    ZamrozenieModulPlace z(Place);
    PamietajZnacznik();
    for (Place->Pierwszy(); !Place->Eof(); Place->Nastepny()) {
        const Tgodnosc g = WydajGodnosc();
        // Only adjacent duplicates are dropped; a person on rows that are not adjacent appears
        // more than once.
        if (T.empty() || !T.back().TaSama(g))
            T.push_back(g);
    }
    SkoczDoZnacznika();
}

void WydajPaczkeListy(int idListy, TpaczkaPlacowa& Paczka, TMPstatus& Status, Polaczenie* baza,
                      const TparametryPlac& parametry, const TwartosciFirmy& wartosci,
                      const TkatalogSkladnikow& katalog)
{
    Paczka.Czysc();
    Status.Czysc();
    // The temporary module is owned by unique_ptr; the application parent is only its QObject
    // owner.
    std::unique_ptr<TModulPlace> m(new TModulPlace(QCoreApplication::instance(), TModPlacePrv::cel_Wolny, baza, &parametry, &wartosci, &katalog));
    m->OtworzListePlac(idListy, false);
    // Copied before sorting; the package follows the sorted order, with LP counted from 1.
    Status = m->FMPstatus;
    m->SortujPoKolejno();
    // Declared after m, so the walk ends before the module is destroyed.
    TspacerOdczytu spacer(m.get());
    int lp = 0;
    for (m->Place->Pierwszy(); !m->Place->Eof(); m->Place->Nastepny()) {
        TrekordPlac R = m->RplacyKompletny();
        R.LP = ++lp;
        Paczka.Dopisz(R);
    }
}

namespace {

// Every payment of months miesiace (only person idOsoby's when given; none
// of list bezListy when given) into f, with the persons' HR dates osoby.
void DodajFunduszPracy(TfunduszPracyMiesiecy& f, const std::set<int>& miesiace, int idOsoby, int bezListy,
                       const QHash<int, TrekordKadr>& osoby, Polaczenie* baza, const TparametryPlac& parametry,
                       const TwartosciFirmy& wartosci, const TkatalogSkladnikow& katalog)
{
    // The set is ordered, so a largest month of 0 or below means no month is valid: {−1, 0} reads
    // nothing, while {0, rm} reads rm alone.
    if (miesiace.empty() || *miesiace.rbegin() <= 0)
        return;
    const TrekordKadr brak;
    // A single module serves every month, reopened for each one.
    TModulPlace m(nullptr, TModPlacePrv::cel_Wolny, baza, &parametry, &wartosci, &katalog);
    for (const int rm : miesiace) {
        if (rm <= 0)
            continue;
        m.OtworzWyplatyMiesiaca(rm, idOsoby, bezListy);
        for (m.Place->Pierwszy(); !m.Place->Eof(); m.Place->Nastepny()) {
            const TrekordPlac R = m.RplacyFunduszuPracy();
            const auto k = osoby.constFind(R.Godnosc.IDosoby);
            f.Dodaj(R, k != osoby.constEnd() ? *k : brak, rm, static_cast<int>(m.PlaceIDWYPLATY->Calkowita()));
        }
    }
}

} // namespace

TfunduszPracyMiesiecy FunduszPracyMiesiecy(const std::set<int>& miesiace, Polaczenie* baza,
                                           const TparametryPlac& parametry, const TwartosciFirmy& wartosci,
                                           const TkatalogSkladnikow& katalog)
{
    TfunduszPracyMiesiecy f(parametry.StaleRoczne);
    // With no valid month the result is empty, with the constants, and HR is not read.
    if (miesiace.empty() || *miesiace.rbegin() <= 0)
        return f;
    DodajFunduszPracy(f, miesiace, 0, 0, TModulKadry::KadryFunduszuPracy(baza), baza, parametry, wartosci, katalog);
    return f;
}

std::set<int> MiesiaceWyplat(TModulPlace& MP)
{
    std::set<int> miesiace;
    if (!MP.Place->Aktywny())
        return miesiace;
    // A list covers its own month; any other view takes the month of each row's list name, and the
    // set merges repeats.
    if (MP.FMPstatus.ToLista) {
        miesiace.insert(MP.FMPstatus.RokMscListy);
        return miesiace;
    }
    for (int nr = 0; nr < MP.Place->LiczbaRekordow(); ++nr)
        miesiace.insert(TnazwyList::WydajRM(MP.Place->WartoscWiersza(nr, MP.PlaceNazwaListy).toString()));
    return miesiace;
}

