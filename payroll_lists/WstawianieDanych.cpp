/*
 * Prepares the payments of a payroll list, the current one or every one: a typical pay scheme is
 * put in, old data are cleared, or current pay, days, hours, reliefs, model components and
 * register periods are taken from HR, the schedule and the register. Each Akcja method saves
 * pending edits, asks for options and clears its report lists. It then gives a per-payment step to
 * Wykonaj, which runs it once or through a TspacerListy walk. Steps copy the payment, change it
 * and write it back to the payments module. Once a whole-list run starts, Kadry, Kalendarz and
 * SumyRejestru read hashes filled for the run instead of the modules.
 */
#include "payroll_lists/RokBezWartosci.h"
#include "payroll_lists/WstawianieDanych.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "dialogs/MojRichEdit.h"
#include "domain/ParametryPlac.h"
#include "domain/Skladniki.h"
#include "domain/TypyPlacy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/ImportRejestru.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/SpacerListy.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Reasons appended after a person's name, indexed by the status codes 1 to 4 of TstatusWstawiania.
// Entry 0 stands for sw_Gotowe and is never read, because DopiszBladWstawiania returns first for
// it.
const char* const kPowody[] = {"", "  -  nie znaleziono osoby w kadrach", "  -  brak harmonogramu",
                               "  -  brak miejsca w tabelce składników", "  -  brak miejsca w tabelce świadczeń"};

// A person HR holds an account for is paid by transfer, the whole net pay,
// unless the payment already names a transfer share or amount.
void PrzelewZkadr(const TrekordKadr& K, TrekordPlac& R)
{
    // A blank or space-only account counts as none. Example: with an account set and ProcentGP 0
    // and PrzelewGP 0, ProcentGP becomes 100; a ProcentGP of 40 stays 40. A person HR does not
    // hold leaves the payment as it is.
    if (K.ZNALEZIONO && !K.Konto.trimmed().isEmpty() && R.ProcentGP == 0 && R.PrzelewGP == 0)
        R.ProcentGP = 100;
}

// Why a fund with these dates is not due in month rokMsc.
QString PowodBrakuFunduszu(const QString& fundusz, TDataSeryjna obowiazek, TDataSeryjna odroczenie, int rokMsc)
{
    // Both dates zero: HR never recorded when the duty starts.
    if (obowiazek == 0 && odroczenie == 0)
        return fundusz + QStringLiteral(": brak daty obowiązku w kadrach (karta \"ZUS\")");
    // A deferral reaching past the list's month is the reason, whatever the duty date says. The
    // two are compared as month indexes, so a deferral ending in the list's own month does not
    // give this reason.
    if (MscIndeksDaty(odroczenie) > rokMsc)
        return fundusz + QStringLiteral(": odroczono do ") + DatNaStr(odroczenie);
    // Otherwise the reason quoted is the date the duty starts from.
    return fundusz + QStringLiteral(": obowiązek od ") + DatNaStr(obowiazek);
}

// The most lines of persons a message shows; a longer list goes to the editor.
constexpr int kLinieFunduszyWKomunikacie = 20;

const char* const kNaglowekNizszych =
    "Osoby, którym na liście pozostawiono wynagrodzenie lub stawkę wyższe niż zapisane w kadrach:";

} // namespace

// Works on the copy S in place. Both callers pass only an HR record that was found.
void DopasujSchematDoKadr(const TrekordKadr& K, int rokMsc, bool firmaPPK, TschematPlacowy& S,
                          const TpytaniePPK& pytaj, QStringList* zerowaneFundusze, QStringList* bezDatyUrodzenia)
{
    // The person's name with the separator, the prefix of every report line.
    const QString osoba = K.Godnosc.Rozwin(false, QStringLiteral(" ")) + QStringLiteral("  -  ");
    // A fund line is recorded only when the scheme had a positive rate for the fund, so a fund
    // already zero in the scheme is zeroed without a line.
    const auto zeruj = [&](double& stawka, const QString& powod) {
        if (zerowaneFundusze && stawka > 0)
            *zerowaneFundusze << osoba + powod;
        stawka = 0;
    };
    // The employer's pension share is zeroed only when the scheme also held a person's share; a
    // scheme with an employer share alone keeps it. The disability pair below follows the same
    // rule.
    if (!K.UbezpEmerytOk(rokMsc)) {
        if (S.spSklaEmerOs > 0)
            S.spSklaEmerZa = 0;
        S.spSklaEmerOs = 0;
    }
    if (!K.UbezpRentowOk(rokMsc)) {
        if (S.spSklaRentOs > 0)
            S.spSklaRentZa = 0;
        S.spSklaRentOs = 0;
    }
    if (!K.UbezpChorobOk(rokMsc))
        S.spSklaChorob = 0;
    if (!K.UbezpWypadkOk(rokMsc))
        S.spJestWypadk = false;
    if (!K.UbezpZdrowoOk(rokMsc))
        S.spSklaZdrowo = 0;
    const QString fp = QStringLiteral("Fundusz Pracy"), fgsp = QStringLiteral("FGŚP");
    // Age frees the person from both funds at once, before any date check.
    if (K.FunduszeZwolnioneWiekiem(rokMsc)) {
        // Whatever the fund dates say; one line for both funds.
        double oba = std::max(S.spFunduPracy, S.spFunduGwaSw);
        // oba is only a local maximum that decides whether one line is recorded: FP 2.45 with FGŚP
        // 0 still gives a line. Zeroing oba leaves S untouched, hence the next line.
        zeruj(oba, QStringLiteral("wiek 55/60 lat: zwolniony z FP i FGŚP"));
        S.spFunduPracy = S.spFunduGwaSw = 0;
    } else {
        // The fund date check comes first. A fund due by its dates is then zeroed only when
        // pension and disability insurance are held only voluntarily, so each fund gets at most
        // one reason.
        if (!K.SkladFPracyOk(rokMsc))
            zeruj(S.spFunduPracy, PowodBrakuFunduszu(fp, K.DataObowFPracy, K.DataOdroFPracy, rokMsc));
        else if (K.UbezpEmRentTylkoDobrowolne(rokMsc))
            zeruj(S.spFunduPracy, fp + QStringLiteral(": ubezpieczenia emerytalne i rentowe tylko dobrowolne"));
        if (!K.SkladFGwaSWOk(rokMsc))
            zeruj(S.spFunduGwaSw, PowodBrakuFunduszu(fgsp, K.DataObowFGwaSw, K.DataOdroFGwaSw, rokMsc));
        // Without a date of birth the age cannot free the person: the funds
        // due by the dates stay, and the clerk learns why they were not checked.
        if (bezDatyUrodzenia && K.DataUrodzenia() == 0 && (S.spFunduPracy > 0 || S.spFunduGwaSw > 0)) {
            QStringList naliczone;
            if (S.spFunduPracy > 0)
                naliczone << QStringLiteral("FP");
            if (S.spFunduGwaSw > 0)
                naliczone << QStringLiteral("FGŚP");
            *bezDatyUrodzenia << osoba + QStringLiteral("brak daty urodzenia: naliczono ") +
                                     naliczone.join(QStringLiteral(" i "));
        }
    }
    // Checked regardless of age, and without a report line.
    if (!K.SkladFEmPomOK(rokMsc))
        S.spFunduEmPom = 0;
    // When the firm takes no part in PPK, PPK is left as the scheme has it. A person outside PPK
    // gets all four percents zero, without a question.
    if (!firmaPPK)
        return;
    if (!K.NalezyDoPPK()) {
        S.spProcPPKzak = S.spProcPPKoso = S.spDodaPPKzak = S.spDodaPPKoso = 0;
        return;
    }
    const double kadry = K.ProcentPPKzak + K.ProcentPPKoso + K.ProcPPKdodZak + K.ProcPPKdodOso;
    const double zestaw = S.spProcPPKzak + S.spProcPPKoso + S.spDodaPPKzak + S.spDodaPPKoso;
    // Percents of two decimals: a difference below a hundredth is the same sum.
    if (std::fabs(kadry - zestaw) < 0.01 - 1e-9)
        return;
    // Answer 3 (Cancel) ends the whole work through Przerwij. Answer 2 keeps the scheme's
    // percents; only answer 1 copies HR's four percents.
    const int odp = pytaj(K.Godnosc.Rozwin(false, QStringLiteral(" ")),
                          QStringLiteral("W kadrach  zanotowana suma składek na PPK = ") + FloNaStr(kadry, true) +
                              QStringLiteral("|W zestawie parametrów suma składek na PPK = ") + FloNaStr(zestaw, true) +
                              QStringLiteral("|||       Czy wpisać składki z kadr ?"));
    if (odp == 3)
        Przerwij();
    if (odp == 1) {
        S.spProcPPKzak = K.ProcentPPKzak;
        S.spProcPPKoso = K.ProcentPPKoso;
        S.spDodaPPKzak = K.ProcPPKdodZak;
        S.spDodaPPKoso = K.ProcPPKdodOso;
    }
}

// Holds the board by reference, so this object must not outlive it.
TwstawianieDanych::TwstawianieDanych(TLISforma& plansza) : P(plansza) {}

int TwstawianieDanych::PytajPPK(const QString& naglowek, const QString& tekst)
{
    // No question while a batch of the walk holds the lock; Cancel keeps what was written.
    if (Fspacer)
        Fspacer->ZatwierdzPartie();
    return PytanieTakNieAnulujOknaNagl(&P, naglowek, tekst, 1);
}

void TwstawianieDanych::Wykonaj(bool wszyscy, const std::function<void()>& krok)
{
    // Reset on each run, so a single-payment run reports no skipped payments left over from a
    // whole-list run.
    PominieteFormat1 = 0;
    if (!wszyscy) {
        // A single payment is handled only when the list is open for writing and the payments set
        // is active and not empty; otherwise SprawdzLubPrzerwij ends the work.
        P.SprawdzLubPrzerwij(P.AktualnieZapis && P.MP->Place->Aktywny() && !P.MP->Place->Pusty(), QString());
        krok();
        return;
    }
    // HR is read once, on this object's first whole-list run. Fpaczka then stays set, so every
    // later Kadry call reads Fkadry, keyed by person id.
    if (!Fpaczka) {
        Fpaczka = true;
        std::vector<TrekordKadr> rekordy;
        P.MK->RekordyKadrNaWynos(rekordy, srk_Standard);
        for (TrekordKadr& k : rekordy)
            Fkadry.insert(k.Godnosc.IDosoby, std::move(k));
    }
    TspacerListy spacer(P, *P.MP);
    // Odlacz clears Fspacer when Wykonaj leaves, also when krok aborts by exception. It is
    // declared after spacer and so destroyed first, which means PytajPPK never sees a pointer to a
    // destroyed walk.
    struct Odlacz {
        TspacerListy*& s;
        ~Odlacz() { s = nullptr; }
    } odlacz{Fspacer};
    Fspacer = &spacer;
    // The walk's result gives the count of payments it skipped, which the actions report.
    PominieteFormat1 = spacer.Wykonaj(krok).PominieteFormat1;
}

// ------------------------------------------------------------- typical sets

void TwstawianieDanych::WstawSchematWyplacie(const TwyborZestawu& wybor)
{
    // A copy, so adapting it never changes the stored scheme. The index is 1 to 5, as checked by
    // AkcjaWstawTypowe.
    TschematPlacowy S = P.MP->ParametryObliczen().SchematyPlacowe[wybor.Zestaw];
    TrekordPlac R = P.MP->RplacyExKomplet();
    // Sets 1 to 3 go through HR. Set 4 takes the dialog's social-insurance choices. Set 5 reports
    // its failure through blad.
    if (wybor.Zestaw <= 3) {
        // Looked up even when funds are not adapted, because the transfer share needs it. A person
        // HR does not hold leaves both unchanged.
        const TrekordKadr K = Kadry(R.Godnosc);
        if (wybor.ZerujZkadr && K.ZNALEZIONO)
            DopasujSchematDoKadr(
                K, P.RokMscListy, P.MP->Wartosci().JestPPK, S,
                [this](const QString& n, const QString& t) { return PytajPPK(n, t); }, &ZerowaneFundusze,
                &BezDatyUrodzenia);
        R.WstawSchematPlacy13(S, P.MP->Wartosci().Z_WYPADKOW);
        PrzelewZkadr(K, R);
    } else if (wybor.Zestaw == 4) {
        R.WstawSchematPlacy4(S, wybor.SpoTak, wybor.SpoWar, wybor.SpoPrc, wybor.ZdrTak,
                             P.MP->ParametryObliczen().ZasPomocSp);
    } else {
        bool blad = false;
        R.WstawSchematPlacy5(S, wybor.SpoPrc, blad);
        if (blad)
            P.Komunikat(QStringLiteral("XBrak zasiłku macierzyńskiego z ubezpieczeniem społecznym !"));
    }
    P.MP->RnotujKomplet(R);
}

void TwstawianieDanych::AkcjaWstawTypowe()
{
    // Pending edits are saved first, or the action aborts.
    P.ZapiszZmianyLubPrzerwij();
    TwyborZestawu wybor;
    // A cancelled dialog or a set outside 1 to 5 ends the action with nothing changed.
    if (!PytajZestawTypowy(&P, P.MP->ParametryObliczen(), wybor, P.RokMscListy) || wybor.Zestaw < 1 || wybor.Zestaw > 5)
        return;
    // The report lists collect lines over the whole run.
    ZerowaneFundusze.clear();
    BezDatyUrodzenia.clear();
    Wykonaj(wybor.Wszyscy, [this, &wybor] { WstawSchematWyplacie(wybor); });
    if (PominieteFormat1 > 0)
        P.Komunikat(QStringLiteral("!") + TspacerListy::RaportPominietych(PominieteFormat1));
    UwagaRokuListy(&P, *P.MP);
    // The clerk learns whom the set left without a fund, and why, and whom
    // it charged the funds without knowing the age.
    QStringList linie;
    if (!ZerowaneFundusze.isEmpty())
        linie << QStringLiteral("Zestaw nie naliczył składek na fundusze, których wg kadr osoba nie opłaca w "
                                "miesiącu listy:")
              << QString() << ZerowaneFundusze;
    if (!BezDatyUrodzenia.isEmpty()) {
        if (!linie.isEmpty())
            linie << QString();
        linie << QStringLiteral("Zestaw naliczył składki na fundusze osobom, których wieku 55/60 lat nie można "
                                "sprawdzić (w kadrach brak daty urodzenia i numeru PESEL):")
              << QString() << BezDatyUrodzenia;
    }
    if (linie.isEmpty())
        return;
    // Only person lines count, not headings or blank lines. 15 zeroed funds and 6 persons without
    // a birth date make 21 and go to the editor; 20 in all fit in the message.
    if (ZerowaneFundusze.size() + BezDatyUrodzenia.size() <= kLinieFunduszyWKomunikacie) {
        P.Komunikat(QStringLiteral("!") + linie.join(QLatin1Char('|')));
        return;
    }
    // The long report goes through ListaRob into the board's editor, which PokazujDrukuj then
    // shows.
    P.ListaRob = linie;
    TMojRedit* e = EdytorPlanszy(P);
    e->CzyscEdytor();
    e->WstawZlisty(P.ListaRob);
    P.PokazujDrukuj(true, true, QString(), 0, 0, false);
}

// ------------------------------------------------------------------ clearing

void TwstawianieDanych::CzyscStareWyplacie(TopcjeLisCzyscStare opcje)
{
    TrekordPlac R = P.MP->RplacyExKomplet();
    TrekordKadr K = Kadry(R.Godnosc);
    // A person HR does not hold is treated as a default record: no XX relief, no other relief, and
    // the PPK percents of an empty record.
    if (!K.ZNALEZIONO)
        K = TrekordKadr();
    // General clearing drops the XX relief and the other-relief kind when HR holds none for the
    // person.
    if (opcje.Lcs_Ogolne) {
        if (!K.JestUlgaXXlat)
            R.ToUlgaXX = false;
        if (K.RodzajUlgInne == 0)
            R.RodzUlgiIn = 0;
    }
    // opcje is a per-payment copy, so the HR PPK percents written here never reach the next
    // payment's call.
    opcje.Lcs_PPKpdsZak = K.ProcentPPKzak;
    opcje.Lcs_PPKpdsOso = K.ProcentPPKoso;
    opcje.Lcs_PPKdodZak = K.ProcPPKdodZak;
    opcje.Lcs_PPKdodOso = K.ProcPPKdodOso;
    R.CzyscStareDane(opcje, P.MP->Wartosci().JestPPK);
    P.MP->RnotujKomplet(R);
}

void TwstawianieDanych::AkcjaCzyscStare()
{
    P.ZapiszZmianyLubPrzerwij();
    TopcjeLisCzyscStare opcje;
    if (!PytajCzyszczenieStarych(&P, opcje))
        return;
    Wykonaj(opcje.Lcs_Wszyscy, [this, &opcje] { CzyscStareWyplacie(opcje); });
    if (PominieteFormat1 > 0)
        P.Komunikat(QStringLiteral("!") + TspacerListy::RaportPominietych(PominieteFormat1));
}

// ------------------------------------------------------------- current data

TrekordKadr TwstawianieDanych::Kadry(const Tgodnosc& G)
{
    // Outside a whole-list run the HR module is read on each call. In one, the hash is used, and a
    // person without an id or absent from the hash gets a default-constructed record.
    TrekordKadr K;
    if (!Fpaczka)
        P.MK->RSkadryStandard(G, K);
    else if (G.Istnieje())
        K = Fkadry.value(G.IDosoby);
    return K;
}

TharmonCP TwstawianieDanych::Kalendarz(const Tgodnosc& G)
{
    // The cached calendar is a copy stamped with the person. Fkalendarze is filled only by the
    // whole-list current-data run, and a person absent from it gets a default-constructed
    // calendar.
    if (!Fpaczka)
        return P.MCP->WydajDaneCPosoby(P.RokListy, G, false);
    TharmonCP H = Fkalendarze.value(G.IDosoby);
    H.GodnKalen = G;
    return H;
}

TsumyPas TwstawianieDanych::SumyRejestru(const Tgodnosc& G, int m1, int m2, TzbiorPas z)
{
    if (!Fpaczka)
        return P.MCP->WydajSumyCPrejestr(P.RokListy, m1, m2, G, true, z, QString());
    // In a whole-list run the sums are rebuilt from cache. The stack is set up for months m1..m2
    // and kinds z, fed with every cached note of the person, sorted by start date, then imported.
    TstosNotPas stos;
    stos.Inicjuj(P.RokListy, m1, m2, z, QString());
    for (const TnotaPas& n : Frejestr.value(G.IDosoby))
        stos.dopisz(n);
    stos.SortDatyOd();
    TsumyPas S;
    S.Importuj(stos.aNoty, false);
    return S;
}

bool TwstawianieDanych::BrakHarmonogramuDla(const Tgodnosc& G, const OpcjeWstawiania& O)
{
    // Days and hours always need the schedule.
    if (O.DniGodziny)
        return true;
    // With no register option, nothing else can need the schedule.
    if (!O.Nadgodziny && !O.Chorobowe && !O.Potracenia)
        return false;
    // The register's items of the month would have needed the schedule.
    std::set<int> rodzaje;
    if (O.Nadgodziny)
        rodzaje.insert({pa_GodzNadliczb50, pa_GodzNadliczb100, pa_PracaNocna, pa_UrWypoczynkowy, pa_UrWypoczGodzin});
    if (O.Chorobowe || O.Potracenia)
        rodzaje.insert({pa_DniNiezdChorobo, pa_DniNiezdWypadko});
    if (O.Potracenia)
        rodzaje.insert({pa_UrBezplatny11, pa_Nieusprawiedliw, pa_UsprawiedliwBez});
    // rm is the list month's index. Any period of a collected kind that does not lie outside that
    // month counts.
    const int rm = IndeksMiesiaca(P.RokListy, P.MscListy);
    const TsumyPas S = SumyRejestru(G, P.MscListy, P.MscListy, ZbiorWszystkichPas);
    for (int r : rodzaje)
        for (const TdanePas& d : S.aDane[static_cast<size_t>(r)])
            if (!d.OkresRMpoza(rm, rm))
                return true;
    return false;
}

int TwstawianieDanych::DaneDoWstawienia(TrekordPlac& R, Tgodnosc& G, TrekordKadr& K, TharmonCP& H)
{
    // G is filled before the HR check so the caller can name a person HR does not hold. H is read
    // only for a person who was found.
    R = P.MP->RplacyExKomplet();
    G = R.Godnosc;
    K = Kadry(G);
    if (!K.ZNALEZIONO)
        return sw_BrakOsoby;
    H = Kalendarz(G);
    // A calendar not built (Wykonano false) is reported, but the caller still inserts what needs
    // no schedule.
    return H.Wykonano ? sw_Gotowe : sw_BrakHarmonogramu;
}

void TwstawianieDanych::DopiszBladWstawiania(const Tgodnosc& G, int status)
{
    // Status 0 and unknown codes add nothing. Each line ends in CRLF, which AkcjaWstawAktual
    // splits the report on.
    if (status < 1 || status > 4)
        return;
    BledyWstawiania += G.Rozwin(false, QStringLiteral(" ")) + QString::fromUtf8(kPowody[status]) +
                       QStringLiteral("\r\n");
}

void TwstawianieDanych::OkresyRejestru(const TrekordPlac& R, const TrekordKadr& K, const OpcjeWstawiania& O,
                                       const TharmonCP& H, std::vector<TskladnikPlacy>& skladniki,
                                       std::vector<TdefiAbsSwiadcz>& swiadczenia)
{
    // Runs only with a schedule and at least one register option, since those are the only
    // conditions under which WstawAktualneDane calls it.
    const int rok = P.RokListy, msc = P.MscListy;
    TsumyPas S = SumyRejestru(R.Godnosc, msc, msc, ZbiorWszystkichPas);
    // Whether the month holds periods of the kinds; their working days, calendar days and hours.
    int dni = 0, kal = 0;
    double godz = 0;
    // Each call checks the month's sum of kinds z against the calendar and overwrites dni, kal and
    // godz. Every use below therefore reads the figures of the jest call just before it. The error
    // count is discarded.
    const auto jest = [&](TzbiorPas z) {
        int bledy = 0;
        const bool tak = S.SumaMiesOk(z, rok, msc, H.DaneKalen, bledy);
        dni = S.ileDni(-1);
        kal = S.ileKal(-1);
        godz = S.FloGod(-1);
        return tak;
    };
    // A special component missing from the list's catalogue is skipped; otherwise it is built with
    // days d and hours g and queued.
    const auto specjalny = [this, &skladniki](TskladSpec ss, double d, double g) {
        const TopisSkladnika& T = Fspecjalne.at(ss).SsOpis;
        if (T.Pusty())
            return;
        TskladnikPlacy SP;
        SP.Buduj(T, d, g, QString(), QString());
        skladniki.push_back(SP);
    };
    // The hours component of a days-or-hours pair serves an hourly payment that has one.
    const auto para = [this, &R](TskladSpec dniSS, TskladSpec godzSS) {
        return R.TypPlacy == tp_Godzinowa && !Fspecjalne.at(godzSS).SsOpis.Pusty() ? godzSS : dniSS;
    };
    // One benefit period, with its days and its ZUS dates. Employer's sick pay always goes in as a
    // component. Other kinds become benefit entries unless the options ask for components, and one
    // that SwiadczZus cannot convert is dropped.
    const auto okres = [&](const TdanePas& d, TabsencSwiadcz b) {
        const TopisSkladnika& T = P.MP->Katalog().Swiadczenia[b];
        if (T.Pusty())
            return;
        TskladnikPlacy SP;
        SP.Buduj(T, d.DniOkr(), 0, d.sOdRMzus(), d.sRMdoZus());
        if (O.ZasilkiJakoSkladniki || b == as_ChorobowyZakladu) {
            skladniki.push_back(SP);
        } else {
            TdefiAbsSwiadcz def;
            if (SP.SwiadczZus(def))
                swiadczenia.push_back(def);
        }
    };

    if (O.Nadgodziny) {
        if (jest({pa_GodzNadliczb50}))
            specjalny(ss_Nadgodz050, 0, godz);
        if (jest({pa_GodzNadliczb100}))
            specjalny(ss_Nadgodz100, 0, godz);
        if (jest({pa_PracaNocna}))
            specjalny(ss_GodziNocne, 0, godz);
        // Holiday counts only for a payment that pays it; otherwise jest is not called at all.
        // With deductions, the absence is also deducted as justified absence, by days or by hours,
        // before the holiday pay is added.
        if (R.UrlopPlatny() && jest({pa_UrWypoczynkowy, pa_UrWypoczGodzin})) {
            if (O.Potracenia)
                specjalny(para(ss_DniAbsUspr, ss_GodAbsUspr), dni, godz);
            specjalny(ss_WynagUrlop, dni, godz);
        }
    }
    if (O.Chorobowe) {
        // Adjoining sickness periods are merged first, so the counts and the period-by-period
        // entries below see merged periods.
        S.ScalOkresy(pa_DniNiezdChorobo, false);
        S.ScalOkresy(pa_DniNiezdWypadko, false);
        // The sickness deduction counts the calendar days of both sickness kinds together.
        if (O.Potracenia && jest({pa_DniNiezdChorobo, pa_DniNiezdWypadko}))
            specjalny(ss_DniChorobo, kal, 0);
        // Accident sickness periods always go in as the accident benefit.
        if (jest({pa_DniNiezdWypadko}))
            for (const TdanePas& d : S.aDane[pa_DniNiezdWypadko])
                okres(d, as_ChorobowyZwypadk);
        if (jest({pa_DniNiezdChorobo})) {
            int wyna = 0, zasi = 0;
            int uzyte = 0;
            // Sick days of earlier months of the year count towards the employer's share; January
            // has none.
            if (msc > 1)
                uzyte = DniChorobyPrzedMiesiacem(SumyRejestru(R.Godnosc, 1, msc - 1, TzbiorPas{pa_DniNiezdChorobo}),
                                                 rok, msc, H.DaneKalen);
            // Splits the month into employer's pay days (wyna) and allowance days (zasi) and
            // returns stop. Periods up to index stop are employer's sick pay, later ones are
            // allowance. Example: three periods with stop 0 give one as_ChorobowyZakladu and two
            // as_ChorobowyZchorob; a stop below 0 makes all three allowance.
            const int stop = PodzielChorobowe(S, K, rok, msc, H.DaneKalen, uzyte, wyna, zasi);
            if (wyna + zasi > 0) {
                const TsumkaPas& okresy = S.aDane[pa_DniNiezdChorobo];
                for (int i = 0; i < static_cast<int>(okresy.size()); ++i)
                    okres(okresy[i], i <= stop ? as_ChorobowyZakladu : as_ChorobowyZchorob);
            }
        }
    }
    // Unpaid leave, unjustified absence and justified unpaid absence are each added only when the
    // month holds them.
    if (O.Potracenia) {
        if (jest({pa_UrBezplatny11}))
            specjalny(ss_DniUrlBezp, dni, godz);
        if (jest({pa_Nieusprawiedliw}))
            specjalny(para(ss_DniNieuspr, ss_GodNieuspr), dni, godz);
        if (jest({pa_UsprawiedliwBez}))
            specjalny(para(ss_DniAbsUspr, ss_GodAbsUspr), dni, godz);
    }
}

// Applies the chosen options to R in order. Returns the first status that stops it, or, without a
// schedule, whether a schedule was needed.
int TwstawianieDanych::WstawAktualneDane(TrekordPlac& R, const TrekordKadr& K, const OpcjeWstawiania& O,
                                         TharmonCP& H)
{
    // Without a schedule only what needs none is taken: days and hours and
    // the register's items are counted on the schedule's calendar.
    const bool harmonogram = H.Wykonano;
    // The schedule is adjusted with the employment and release dates before anything is counted
    // from it.
    if (harmonogram)
        H.ZerujBezrobocie(K.Zatrudniony, K.Zwolniony);
    // An HR record without a rate holds no pay to take: the payment keeps its
    // type and rate. Without a known type HR's rate counts as of the payment's type.
    if (O.TypWartosc && K.WynagrStawka > 0) {
        // A blank HR type gives tp_Nieznana. HR pay of another known type replaces both the
        // payment's type and its rate. Same type: HR 5000 against 4800 raises the rate; HR 4500
        // against 4800 keeps 4800 and records a line. 4799.999 against 4800 rounds equal, so no
        // line. Unknown type with a lower HR rate changes nothing and records nothing.
        const TtypPlacy typ = K.TypWynagrodz.trimmed().isEmpty() ? tp_Nieznana : TypPlacyZeZnaku(K.TypWynagrodz);
        if (typ != tp_Nieznana && typ != R.TypPlacy) {
            // A rate of another type does not compare with the payment's: HR's pay replaces it.
            R.TypPlacy = typ;
            R.WarPlacyStaw = K.WynagrStawka;
        } else if (K.WynagrStawka >= R.WarPlacyStaw) {
            R.WarPlacyStaw = K.WynagrStawka;
        } else if (typ != tp_Nieznana && ZaokraglijDo2(K.WynagrStawka) < ZaokraglijDo2(R.WarPlacyStaw)) {
            // The list keeps the higher pay; a cut recorded in HR is not passed over in silence.
            NizszeWKadrach << R.Godnosc.Rozwin(false, QStringLiteral(" ")) + QStringLiteral("  -  w kadrach ") +
                                  ZloNaStr(K.WynagrStawka, 0, true, true) + QStringLiteral(", na liście ") +
                                  ZloNaStr(R.WarPlacyStaw, 0, true, true);
        }
    }
    // Days and hours are inserted only with a schedule; without one, BrakHarmonogramuDla reports
    // it below.
    if (O.DniGodziny && harmonogram)
        R.WstawDGplacoweHarmon(true, true, P.MscListy, H);
    // No reliefs for a flat-rate payment. The XX relief wins over the other kind, which takes only
    // codes 1 to 3 and never on a format 0 payment. Reliefs are only added here, never removed.
    if (O.UlgiZkadr && !R.DoRyczaltu) {
        if (K.JestUlgaXXlat)
            R.ToUlgaXX = true;
        else if (!R.ToFmatWypla0() && K.RodzajUlgInne >= 1 && K.RodzajUlgInne <= 3)
            R.RodzUlgiIn = K.RodzajUlgInne;
    }
    // The scheme is put in as the typical set puts it, but without fund report lists.
    if (O.Schemat >= 1 && O.Schemat <= 3) {
        TschematPlacowy S = P.MP->ParametryObliczen().SchematyPlacowe[O.Schemat];
        if (O.ZerujSkladki)
            DopasujSchematDoKadr(K, P.RokMscListy, P.MP->Wartosci().JestPPK, S,
                                 [this](const QString& n, const QString& t) { return PytajPPK(n, t); });
        R.WstawSchematPlacy13(S, P.MP->Wartosci().Z_WYPADKOW);
        PrzelewZkadr(K, R);
    }
    // Every slot 1..LiczbaSlotowSK is overwritten from HR's text, so components HR does not hold
    // are emptied; the slots are then merged.
    if (O.SkladnikiWzorcowe) {
        for (int k = 1; k <= LiczbaSlotowSK; ++k) {
            TskladnikPlacy SP;
            SkladnikiKadrZTekstu(P.MP->Katalog(), K.SkladnikiPla, k, SP);
            R.ZapiszSkladnik(k, SP);
        }
        R.ScalSkladniki();
    }
    // Without a schedule the register part is skipped.
    if (!harmonogram)
        return BrakHarmonogramuDla(R.Godnosc, O) ? sw_BrakHarmonogramu : sw_Gotowe;
    if (!O.Nadgodziny && !O.Chorobowe && !O.Potracenia)
        return sw_Gotowe;

    std::vector<TskladnikPlacy> skladniki;
    std::vector<TdefiAbsSwiadcz> swiadczenia;
    OkresyRejestru(R, K, O, H, skladniki, swiadczenia);

    // The kinds this run writes replace what an earlier run wrote, as a
    // component or as a benefit entry: a second run leaves the payment as the
    // first one did, and a benefit is never paid both ways.
    std::set<QString> symbole;
    std::set<int> kody;
    for (const TskladnikPlacy& s : skladniki) {
        symbole.insert(s.SKopis.SKsymbol);
        if (s.SKopis.ToSwiadczn())
            kody.insert(s.SKopis.SKkodZus);
    }
    for (const TdefiAbsSwiadcz& d : swiadczenia)
        kody.insert(d.NumerSw);
    // A slot is cleared by matching symbol or, for a benefit component, by matching ZUS code,
    // whichever earlier run wrote it.
    for (int i = 1; i <= LiczbaSlotowSK; ++i) {
        const TopisSkladnika& o = R.Skladniki[i].SKopis;
        if (!o.Pusty() && (symbole.count(o.SKsymbol) || (o.ToSwiadczn() && kody.count(o.SKkodZus))))
            R.CzyscSkladnik(i);
    }
    // Slots are merged after clearing and before appending. The first component with no slot left
    // ends the step with its status, leaving out the later components and all benefit entries.
    if (!skladniki.empty()) {
        R.ScalSkladniki();
        for (const TskladnikPlacy& s : skladniki)
            if (!R.DopisanoSkladnik(s))
                return sw_BrakMiejscaSkladnika;
    }
    // Benefit entries of each written code are zeroed and merged before the new ones go in, so a
    // rerun does not double them.
    for (int k : kody)
        R.SwiadczZerujTyp(k);
    if (!kody.empty())
        R.ScalAbsSwiadcz();
    // The first entry with no room left ends the step with its status.
    if (!swiadczenia.empty()) {
        for (const TdefiAbsSwiadcz& d : swiadczenia)
            if (!R.DopisanoSwiadcz(d))
                return sw_BrakMiejscaSwiadczenia;
    }
    return sw_Gotowe;
}

void TwstawianieDanych::WstawAktualneWyplacie(const OpcjeWstawiania& O)
{
    TrekordPlac R;
    Tgodnosc G;
    TrekordKadr K;
    TharmonCP H;
    const int status = DaneDoWstawienia(R, G, K, H);
    // A person HR does not hold is reported and the payment is not written. Otherwise the payment
    // is written even when the status says part was left out.
    if (status == sw_BrakOsoby) {
        DopiszBladWstawiania(G, status);
        return;
    }
    DopiszBladWstawiania(G, WstawAktualneDane(R, K, O, H));
    P.MP->RnotujSpecjal(R);
}

void TwstawianieDanych::AkcjaWstawAktual()
{
    P.ZapiszZmianyLubPrzerwij();
    OpcjeWstawiania O;
    if (!PytajWstawianieAktualnych(&P, P.MP->Katalog(), O))
        return;
    // A whole-list run reads the year's calendars once, before the walk. It reads the register
    // only when a register option asks for it.
    if (O.Wszyscy) {
        P.ZwolnijEdytorek();
        Fkalendarze = P.MCP->KalendarzeRoku(P.RokListy);
        if (O.Nadgodziny || O.Chorobowe || O.Potracenia)
            Frejestr = P.MCP->RejestrRoku(P.RokListy);
    }
    // Special components are looked up again on each run, so catalogue changes between runs are
    // seen.
    Fspecjalne = OpisySKspec(P.MP->Katalog(), 0);
    BledyWstawiania.clear();
    NizszeWKadrach.clear();
    Wykonaj(O.Wszyscy, [this, &O] { WstawAktualneWyplacie(O); });
    UwagaRokuListy(&P, *P.MP);
    // The persons whose HR pay is lower follow whatever else the run reports.
    QStringList nizsze;
    if (!NizszeWKadrach.isEmpty())
        nizsze << QString::fromUtf8(kNaglowekNizszych) << QString() << NizszeWKadrach;
    const QString crlf = QStringLiteral("\r\n");
    // Single payment: the reasons, then the lower-pay lines after a CRLF, in one message. Nothing
    // is shown when both are empty.
    if (!O.Wszyscy) {
        QString tekst = BledyWstawiania;
        if (!nizsze.isEmpty())
            tekst += (tekst.isEmpty() ? QString() : crlf) + nizsze.join(crlf);
        if (!tekst.isEmpty())
            P.Komunikat(QStringLiteral("!") + tekst);
        return;
    }
    // Whole list: a short message only with no reasons and at most 20 lower-pay lines. 0 reasons
    // and 25 lines go to the editor instead.
    if (BledyWstawiania.isEmpty() && NizszeWKadrach.size() <= kLinieFunduszyWKomunikacie) {
        QString tekst = QStringLiteral("Pomyślnie wstawiono dane");
        if (PominieteFormat1 > 0)
            tekst += QStringLiteral("|") + TspacerListy::RaportPominietych(PominieteFormat1);
        if (!nizsze.isEmpty())
            tekst += QStringLiteral("||") + nizsze.join(QLatin1Char('|'));
        P.Komunikat(tekst);
        return;
    }
    QString raport;
    if (BledyWstawiania.isEmpty())
        raport = QStringLiteral("Pomyślnie wstawiono dane") + crlf;
    else
        raport = QStringLiteral("Spis osób którym z różnych powodów nie wstawiono wszystkich danych") + crlf + crlf +
                 BledyWstawiania;
    if (!nizsze.isEmpty())
        raport += crlf + nizsze.join(crlf);
    TspacerListy::DopiszRaportPominietych(raport, PominieteFormat1);
    // Split on CRLF, the separator every part of the report uses.
    P.ListaRob = raport.split(QStringLiteral("\r\n"));
    TMojRedit* e = EdytorPlanszy(P);
    e->CzyscEdytor();
    e->WstawZlisty(P.ListaRob);
    P.PokazujDrukuj(true, true, QString(), 0, 0, false);
}
