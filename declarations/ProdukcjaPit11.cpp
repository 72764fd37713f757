/*
 * Builds one person's PIT-11 data from their payment records. TprodukcjaPit11 sorts the payments
 * by list month and walks them twice: the first walk finds the month an exemption limit was
 * passed, and the second routes each taken payment. Rozdziel splits each payment's row into
 * per-source rows in Fzrodla by income group and exemption, moving maternity pay, ZUS benefits and
 * taxed rests where they belong. TsekcSpec11 sums chosen payment components for blocks F and G.
 * Wypelnij then writes the source rows into the form's numbered boxes, and person counters kept
 * across calls feed Podsumowanie.
 */
#include "declarations/ProdukcjaPit11.h"

#include "declarations/AnalizaPit.h"
#include "declarations/SpisErrPit.h"
#include "declarations/ZesPit11skla.h"
#include "domain/RekordPlac.h"
#include "domain/Ubezpieczenia.h"
#include "domain/WartosciUstawowe.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "shell/HakiSprawdzenWyplat.h"

#include <algorithm>


namespace {

// Do2 rounds to grosze, Plus adds in Extended before rounding, and Minus0 floors the difference at
// zero: Minus0(10.00, 12.50) is 0.
double Do2(Extended x) { return static_cast<double>(ZaokraglijDo2(x)); }
double Plus(double a, double b) { return Do2(static_cast<Extended>(a) + b); }
double Minus0(double a, double b) { return std::max(0.0, Do2(static_cast<Extended>(a) - b)); }

} // namespace

// ---------------------------------------------------------------- TsekcSpec11

void TsekcSpec11::Inicjuj(bool toPlatnik, bool PlusBlokF, const QStringList& przypisanie)
{
    Fplatnik = toPlatnik;
    FplusCzF = PlusBlokF;
    // QStringList::value yields an empty string for missing entries, so fewer than five
    // assignments leave the rest of the slots parsed from empty text. Every sum restarts at zero.
    for (int i = 0; i < 5; ++i) {
        const TskladnikPit11 s = RozbierzSkladnikPit11(przypisanie.value(i));
        aP[i].Symb = s.symb;
        aP[i].Opis = s.opis;
        aP[i].Wart = 0;
    }
}

bool TsekcSpec11::Badaj(const TrekordPlac& plac, std::array<Tsow, 5>* suma) const
{
    // A payer's document looks at block G only, with block F at 1-5, a
    // non-payer's at block F only.
    const int od = Fplatnik && !FplusCzF ? 3 : 0;
    // A payer with block F gets slots 0 to 4, a payer without it gets slots 3 and 4, and a
    // non-payer gets slots 0 to 2.
    const int doN = Fplatnik ? 4 : 2;
    bool wykryto = false;
    for (int n = 1; n <= plac.IleSkladnUzytych(); ++n) {
        const TskladnikPlacy& s = plac.Skladniki[n];
        // Components are counted from 1. Deduction components and non-positive amounts never
        // count.
        if (s.SKopis.SKminus || s.SKzloty <= 0)
            continue;
        for (int i = od; i <= doN; ++i) {
            // Symbols are compared trimmed and case-insensitively. A component matching several
            // slots is added to each of them, and a blank slot symbol matches nothing.
            if (aP[i].Symb.isEmpty() || s.SKopis.SKsymbol.trimmed().compare(aP[i].Symb, Qt::CaseInsensitive) != 0)
                continue;
            wykryto = true;
            if (suma)
                (*suma)[i].Wart = std::max(0.0, Plus((*suma)[i].Wart, s.SKzloty));
        }
    }
    return wykryto;
}

// Dosumuj adds into the object's own slots, while Wykryto only detects a match and changes
// nothing.
void TsekcSpec11::Dosumuj(const TrekordPlac& plac) { Badaj(plac, &aP); }

bool TsekcSpec11::Wykryto(const TrekordPlac& plac) const { return Badaj(plac, nullptr); }

bool TsekcSpec11::NiePuste() const
{
    return std::any_of(aP.begin(), aP.end(), [](const Tsow& s) { return s.Wart > 0; });
}

// ---------------------------------------------------------------- the tax of an amount

double PodatekKwotyPit11(const TrekordPlac& plac, double kwota, double podatekWiersza)
{
    if (kwota <= 0)
        return 0;
    // The amount is rounded by Zaokraglij(0, ...) and taxed at the payment's rate less its
    // deductions. The result is a non-negative whole capped by the row's tax: 1000 at 12 with
    // deductions 30 gives 120 - 30 = 90, cut to 80 when the row took 80.
    const Extended zlote = Zaokraglij(0, kwota);
    const Extended podatek = ZaokraglijProcentDo2(plac.PrcPodatku, zlote) - std::max(0.0, plac.Odliczenia);
    const double w = static_cast<double>(ZaokraglijDoCalkNieujemne(podatek));
    return std::min(w, std::max(0.0, podatekWiersza));
}

// ---------------------------------------------------------------- TprodukcjaPit11

void TprodukcjaPit11::CzyscLiczniki()
{
    // Clears the person counters and the list of names without data, which otherwise build up over
    // every Osoba call.
    FileRazem = FilePracow = FileDoPit = FileMaPit = 0;
    Flista.clear();
}

void TprodukcjaPit11::PrzesunNiezwolniony(TwierszPit& R, TypZrod T, double skladki)
{
    // The rest is the taxable base minus the exempt income, for example 5000 - 4200 = 800.
    const double reszta = Do2(static_cast<Extended>(R.PitPodsTeor()) - R.PitZwolniony());
    // From one grosz on: a rest of exactly 0,01 is income as well.
    if (!CoNajmniejGrosz(reszta))
        return;
    TwierszPit& cel = Fzrodla[T];
    // The target takes the rest together with the row's whole costs and tax, so the row is left
    // holding only its exempt income.
    cel.PitPodsTeor() = Plus(cel.PitPodsTeor(), reszta);
    cel.PitKosztUzy() = Plus(cel.PitKosztUzy(), R.PitKosztUzy());
    cel.PitDoUrzedu() = Plus(cel.PitDoUrzedu(), R.PitDoUrzedu());
    // The contributions deducted in the rest's advance go with it: they are
    // the taxed row's, the others stay with the exempt income.
    skladki = std::clamp(skladki, 0.0, std::max(0.0, R.PitUbSpOsoby()));
    cel.PitUbSpOsoby() = Plus(cel.PitUbSpOsoby(), skladki);
    R.PitUbSpOsoby() = Minus0(R.PitUbSpOsoby(), skladki);
    // The costs keep their square: box 28 is recognised from the taxed rows.
    for (int k = 1; k <= 7; ++k) {
        cel.PitNumerKu(k) = Plus(cel.PitNumerKu(k), R.PitNumerKu(k));
        R.PitNumerKu(k) = 0;
    }
    R.PitPodsTeor() = R.PitZwolniony();
    R.PitKosztUzy() = 0;
    R.PitDoUrzedu() = 0;
}

bool TprodukcjaPit11::ResztaNiezwolniona(TwierszPit& R, bool przesun, TypZrod T, double skladki, const QString& opcja)
{
    // Measured before any move. Without the moving option a rest records the option's name, which
    // makes OsobaWMiejscu stop a non-test run; a later rest overwrites an earlier name.
    const bool reszta = CoNajmniejGrosz(Do2(static_cast<Extended>(R.PitPodsTeor()) - R.PitZwolniony()));
    if (przesun)
        PrzesunNiezwolniony(R, T, skladki);
    else if (reszta)
        FresztaBezOpcji = opcja;
    return reszta;
}

bool TprodukcjaPit11::LimitWyczerpany() const
{
    QString msg;
    const double limit = LimitUlgiMlodych(Frok, msg);
    // An unknown limit (a message) or a non-positive one is never exhausted. The comparison uses
    // whole grosze over the source rows z_WynZwMlod to z_MacZwInne in enum order.
    if (!msg.isEmpty() || limit <= 0)
        return false;
    return ZaokraglijDoCalk(SumaZwolnien(z_WynZwMlod, z_MacZwInne) * 100.0) >= ZaokraglijDoCalk(limit * 100.0);
}

bool TprodukcjaPit11::DoWierszaOsoby(TwierszPit& R, TpodgrupaPit S) const
{
    // Nothing is routed when no limit was passed, or when the row already carries an exemption or
    // a person's-row mark.
    if (FpoLimicie == TpoLimicie::Nie || R.PitToUlgaXX || R.PitToMlodXX || R.PitToUlgaIn || R.PitToPraEme)
        return false;
    // Salaries, internships and contracts under art. 13 pt 8 have the
    // person's own rows; other income has none.
    if (S != pp_Wynagrodz && !(S == pp_UmowyRozn && R.PitToZlece8))
        return false;
    if (FpoLimicie == TpoLimicie::Mlody) {
        // Pay after the month of the 26th birthday is the ordinary rows'.
        if (FrmDo26 > 0 && R.PitRMlisty > FrmDo26)
            return false;
        R.PitToMlodXX = true;
        return true;
    }
    // No row of a working pensioner's internship.
    if (R.PitToStazAb)
        return false;
    R.PitToPraEme = true;
    return true;
}

void TprodukcjaPit11::PrzesunMacierz(const TrekordPlac& plac, TwierszPit& R, bool zwolniony, TypZrod M1, TypZrod M2)
{
    // Maternity pay is capped by its base. Without an exemption the base is the whole taxable
    // income. With an exemption it is the exempt part when the row is marked (or its base is at
    // most the exempt income), and otherwise the taxed rest.
    double m = R.PitZaMacierz();
    if (m <= 0)
        return;
    double baza = R.PitPodsTeor();
    bool oznaczony = R.PitZmacZwoln() > 0;
    if (zwolniony) {
        if (baza <= R.PitZwolniony())
            oznaczony = true;
        baza = oznaczony ? std::min(R.PitZwolniony(), baza) : Do2(static_cast<Extended>(baza) - R.PitZwolniony());
    }
    // Example: base 6000, exempt 5000, unmarked, maternity 1500: the base is 1000, so 1000 moves
    // with its tax to M2.
    m = std::min(baza, m);
    if (m <= 0)
        return;
    double wolne = 0, podatek = 0;
    TypZrod cel = M1;
    if (zwolniony && oznaczony) {
        wolne = m;
    } else {
        podatek = PodatekKwotyPit11(plac, m, R.PitDoUrzedu());
        if (zwolniony)
            cel = M2;
    }
    R.PitPodsTeor() = Minus0(R.PitPodsTeor(), m);
    // The same amount also leaves the ZUS benefits, so PrzesunZasilki, run next for salaries, sees
    // the smaller figure.
    R.PitZasilZZus() = Minus0(R.PitZasilZZus(), m);
    R.PitZwolniony() = Minus0(R.PitZwolniony(), wolne);
    R.PitDoUrzedu() = Minus0(R.PitDoUrzedu(), podatek);
    TwierszPit& T = Fzrodla[cel];
    T.PitPodsTeor() = Plus(T.PitPodsTeor(), m);
    // Only the exempt maternity targets record the moved amount as exempt income.
    if (cel == z_MacZwMlod || cel == z_MacZwInne)
        T.PitZwolniony() = Plus(T.PitZwolniony(), m);
    T.PitDoUrzedu() = Plus(T.PitDoUrzedu(), podatek);
}

void TprodukcjaPit11::PrzesunZasilki(const TrekordPlac& plac, TwierszPit& R, bool zwolniony)
{
    double z = R.PitZasilZZus();
    if (z <= 0)
        return;
    // For an exempt row the benefits are capped by the taxed rest, otherwise by the whole base.
    z = std::min(zwolniony ? Do2(static_cast<Extended>(R.PitPodsTeor()) - R.PitZwolniony()) : R.PitPodsTeor(), z);
    if (z <= 0)
        return;
    R.PitPodsTeor() = Minus0(R.PitPodsTeor(), z);
    R.PitZasilZZus() = Minus0(R.PitZasilZZus(), z);
    FzasilkiZus = Plus(FzasilkiZus, z);
    // The tax leaves the row only for exempt rows or under ZalZasInne; otherwise it stays, and
    // Wypelnij may move it back to a salary row.
    if (zwolniony || Opcje.ZalZasInne) {
        const double podatek = PodatekKwotyPit11(plac, z, R.PitDoUrzedu());
        R.PitDoUrzedu() = Minus0(R.PitDoUrzedu(), podatek);
        FpodatekZus = Plus(FpodatekZus, podatek);
    }
}

TprodukcjaPit11::TznakZwolnienia TprodukcjaPit11::Rozdziel(const TrekordPlac& plac, TwierszPit& R, TpodgrupaPit S)
{
    // Block sums count every routed payment, before the payer check; a non-payer gets an empty
    // sign and no source rows.
    FsekcjeFG.Dosumuj(plac);
    if (!Platnik())
        return {};
    // One exemption a row: the young people's first, then the others.
    if (R.PitToUlgaXX)
        R.PitToMlodXX = false;
    if (R.PitToUlgaXX || R.PitToMlodXX)
        R.PitToUlgaIn = false;
    if (R.PitToStazAb || R.PitToUlgaXX || R.PitToMlodXX || R.PitToUlgaIn)
        R.PitToPraEme = false;
    const bool zwolniony = R.PitToUlgaXX || R.PitToUlgaIn;
    // The person's total takes the row before any move, so it keeps the whole payment.
    Fzrodla[z_OsobaSuma].dodaj(R, true);
    if (R.PitToUlgaIn) {
        // The flags only accumulate, so one payment of a kind marks the whole year.
        FzinEmeryt = FzinEmeryt || R.PitRodzUlIn == 1;
        FzInDzieci = FzInDzieci || R.PitRodzUlIn == 2;
        FzInPowrot = FzInPowrot || R.PitRodzUlIn == 3;
    }
    // M1 is the maternity target for the row's own exemption or mark; M2 is the target for the
    // taxed rest of an exempt row.
    const TypZrod M1 = R.PitToMlodXX  ? z_ZaMacMlod
                       : R.PitToUlgaXX ? z_MacZwMlod
                       : R.PitToUlgaIn ? z_MacZwInne
                       : R.PitToPraEme ? z_ZaMacEmer
                                       : z_ZaMacierz;
    const TypZrod M2 = R.PitToUlgaXX                          ? z_ZaMacMlod
                       : R.PitToUlgaIn && R.PitRodzUlIn == 1 ? z_ZaMacEmer
                                                              : z_ZaMacierz;
    auto cel = [&R](TypZrod mlod, TypZrod zwMlod, TypZrod zwInne, TypZrod emer, TypZrod zwykly) {
        return R.PitToMlodXX   ? mlod
               : R.PitToUlgaXX ? zwMlod
               : R.PitToUlgaIn ? zwInne
               : R.PitToPraEme ? emer
                               : zwykly;
    };
    // The taxed rest of an exempt payment is the taxpayer's own row: under 26
    // the young people's, with the pensioners' exemption the pensioners'.
    const bool mlody = R.PitToUlgaXX;
    const bool emeryt = R.PitToUlgaIn && R.PitRodzUlIn == 1;
    // The contributions the payment's advance deducted: they fall on its
    // taxed part, which is the income before them less the exempt income.
    const double skladki = zwolniony && R.PitPrzychDP() > 0
                               ? Minus0(Do2(static_cast<Extended>(R.PitPodsTeor()) - R.PitZwolniony()), R.PitPrzychDP())
                               : 0.0;
    const QString opcjaPraca = QStringLiteral("Przesuń przychód niezwolniony z wynagrodzeń");
    TypZrod T = z_InneZrodl;
    bool reszta = false;
    switch (S) {
    case pp_Wynagrodz:
        // Internships skip the maternity and benefit moves.
        if (R.PitToStazAb) {
            if (zwolniony)
                reszta = ResztaNiezwolniona(R, Opcje.MovePraca, mlody ? z_StazeMlod : z_StazeZwyk, skladki, opcjaPraca);
            T = cel(z_StazeMlod, z_StaZwMlod, z_WynZwInne, z_StazeZwyk, z_StazeZwyk);
        } else {
            PrzesunMacierz(plac, R, zwolniony, M1, M2);
            PrzesunZasilki(plac, R, zwolniony);
            if (zwolniony)
                reszta = ResztaNiezwolniona(R, Opcje.MovePraca,
                                            mlody ? z_WynagMlod : (emeryt ? z_WynagEmer : z_Wynagrodz), skladki,
                                            opcjaPraca);
            T = cel(z_WynagMlod, z_WynZwMlod, z_WynZwInne, z_WynagEmer, z_Wynagrodz);
        }
        break;
    case pp_UmowyRozn:
        if (zwolniony)
            reszta = ResztaNiezwolniona(R, Opcje.MoveUmowy,
                               !R.PitToZlece8 ? z_Zlecenia8 : (mlody ? z_Zlec8mlod : (emeryt ? z_Zlec8emer : z_Zlecenia8)),
                               skladki, QStringLiteral("Przesuń przychód niezwolniony z umów"));
        T = cel(z_Zlec8mlod, z_ZleZwMlod, z_ZleZwInne, z_Zlec8emer, R.PitToZlece8 ? z_Zlecenia8 : z_Rdzialaln);
        break;
    case pp_Autorskie:
        T = z_Autorskie;
        break;
    case pp_KontraMen:
    case pp_OrgPrawne:
    case pp_Rdzialaln:
        T = z_Rdzialaln;
        break;
    default:
        // Other groups move only maternity pay and land in z_InneZrodl.
        PrzesunMacierz(plac, R, zwolniony, M1, M2);
        T = z_InneZrodl;
        break;
    }
    // Added after the moves, so the target row holds only what is left.
    Fzrodla[T].dodaj(R, true);
    TznakZwolnienia znak;
    // A sign is returned only for the young people's or the pensioners' exemption, together with
    // whether a taxed rest was found.
    if (mlody || emeryt) {
        znak.rodzaj = mlody ? TpoLimicie::Mlody : TpoLimicie::Emeryt;
        znak.reszta = reszta;
    }
    return znak;
}

void TprodukcjaPit11::Analizuj(const TrekordKadr& K, const std::vector<const TrekordPlac*>& wyplaty, bool test,
                               IspisBledowPit* bledy)
{
    // The month index of the 26th birthday, or 0 when the birth date is missing or invalid.
    FrmDo26 = 0;
    if (K.Urodzony > 0) {
        const QDate urodzony = QDateZDaty(K.Urodzony);
        if (urodzony.isValid())
            FrmDo26 = IndeksMiesiaca(urodzony.year() + 26, urodzony.month());
    }
    FrekKadr = K;
    FtoObcy = K.CharZatrudObcy();
    Fnierez = K.Nierezydent;
    // "Later" goes by the lists' months, whatever order the set keeps.
    std::vector<const TrekordPlac*> kolejne(wyplaty);
    // A stable sort keeps payments of the same month in their given order.
    std::stable_sort(kolejne.begin(), kolejne.end(), [](const TrekordPlac* a, const TrekordPlac* b) {
        return a->RokMiesLis() < b->RokMiesLis();
    });
    // The month the limit was passed in is known from the whole year before
    // any payment is routed: the unmarked pay of that month goes to the
    // person's row whether its list comes before the crossing one or after.
    FrodzajLimitu = TpoLimicie::Nie;
    FmiesLimitu = 0;
    // The search pass writes no test report; only the second pass does.
    Przejdz(kolejne, false, nullptr, true);
    Przejdz(kolejne, test, bledy, false);
    // The limit is reported once, after the test pass, using that pass's sums.
    if (test && bledy) {
        double nadwyzka = 0;
        if (PonadLimitUlgiXX(Frok, nadwyzka, SumaZwolnien(z_WynZwMlod, z_MacZwInne)))
            bledy->dopiszELimitZW(Fgodnosc);
    }
}

void TprodukcjaPit11::Przejdz(const std::vector<const TrekordPlac*>& kolejne, bool test, IspisBledowPit* bledy,
                              bool szukaj)
{
    // Every per-person sum is reset here, so the second pass does not add onto the first.
    FsekcjeFG.Inicjuj(Platnik(), Opcje.Sklada == 1, Przypisanie);
    FzasilkiZus = FpodatekZus = 0;
    FzinEmeryt = FzInDzieci = FzInPowrot = false;
    FresztaBezOpcji.clear();
    FpoLimicie = TpoLimicie::Nie;
    for (TwierszPit& w : Fzrodla)
        w.zeruj();
    const double zatrudniony = FrekKadr.Zatrudniony;
    // The missing-HR flag reaches only the first payment's report, because slowo is cleared after
    // each one.
    int slowo = FrekKadr.ZNALEZIONO ? 0 : bp_BrakKadr;
    // The month walked: the person's own exemption its payments carry and
    // whether one of them had a taxed rest.
    int miesiac = 0;
    TpoLimicie wMiesiacu = TpoLimicie::Nie;
    bool reszta = false;
    // A taxed rest, or the year's exempt income at the limit by the month's
    // end: the limit was passed in this month.
    auto koniecMiesiaca = [&] {
        // Only the search pass sets the limit month, and only once: the first qualifying month
        // wins.
        if (szukaj && FrodzajLimitu == TpoLimicie::Nie && wMiesiacu != TpoLimicie::Nie
            && (reszta || LimitWyczerpany())) {
            FrodzajLimitu = wMiesiacu;
            FmiesLimitu = miesiac;
        }
        wMiesiacu = TpoLimicie::Nie;
        reszta = false;
    };
    for (const TrekordPlac* wskazana : kolejne) {
        const TrekordPlac& plac = *wskazana;
        if (plac.RokMiesLis() != miesiac) {
            koniecMiesiaca();
            miesiac = plac.RokMiesLis();
        }
        // The limit applies to its month and every later month.
        FpoLimicie = FrodzajLimitu != TpoLimicie::Nie && miesiac >= FmiesLimitu ? FrodzajLimitu : TpoLimicie::Nie;
        TwierszPit R;
        WypelnijWierszPit(plac, R, Parametry);
        TpodgrupaPit S = pp_SumaGrup;
        bool wez = false;
        // A payer takes a payment whose row passes BadajWierszPit and is within the list dates;
        // otherwise the payment is taken only when block F or G components are found.
        if (JestSkalaPit(plac, FtoObcy, Fnierez, slowo, S, Parametry, Opcje.UsunZlyTyp)) {
            const bool wDacie = ListaPrzedData(Opcje.DatyList, plac, FtoObcy, zatrudniony);
            if (Platnik() && BadajWierszPit(R, slowo))
                wez = wDacie;
            else
                wez = FsekcjeFG.Wykryto(plac) && wDacie;
        }
        // The test pass names the unmarked payment put in the person's row.
        if (wez && Platnik() && DoWierszaOsoby(R, S))
            slowo |= bp_PoLimicie;
        if (test && bledy)
            bledy->dopisz(plac, slowo, true);
        slowo = 0;
        if (!wez)
            continue;
        const TznakZwolnienia znak = Rozdziel(plac, R, S);
        // Should both be met in one month, the young people's comes first.
        if (znak.rodzaj == TpoLimicie::Mlody || (znak.rodzaj == TpoLimicie::Emeryt && wMiesiacu == TpoLimicie::Nie))
            wMiesiacu = znak.rodzaj;
        reszta = reszta || znak.reszta;
    }
    koniecMiesiaca();
}

double TprodukcjaPit11::SumaZwolnien(int od, int doN) const
{
    Extended s = 0;
    // Sums the inclusive range of source indices in Extended and rounds once.
    for (int i = od; i <= doN; ++i)
        s += Fzrodla[i].PitZwolniony();
    return Do2(s);
}

bool TprodukcjaPit11::Osoba(const Tgodnosc& G, const TrekordKadr& K, const std::vector<TrekordPlac>& wyplaty,
                            bool test, IspisBledowPit* bledy, TdanePit* dane)
{
    std::vector<const TrekordPlac*> wskazane;
    wskazane.reserve(wyplaty.size());
    for (const TrekordPlac& r : wyplaty)
        wskazane.push_back(&r);
    return OsobaWMiejscu(G, K, wskazane, test, bledy, dane);
}

bool TprodukcjaPit11::OsobaWMiejscu(const Tgodnosc& G, const TrekordKadr& K,
                                    const std::vector<const TrekordPlac*>& wyplaty, bool test, IspisBledowPit* bledy,
                                    TdanePit* dane)
{
    // Ferror is set before each check that can return, so BladOsoby tells the reason of the last
    // refusal.
    Fgodnosc = G;
    Analizuj(K, wyplaty, test, bledy);
    ++FileRazem;
    Ferror = QStringLiteral("Ustawiono opcję  \"Wybieraj tylko pracowników\",|%S  nie jest pracownikiem  firmy");
    if (!FtoObcy)
        ++FilePracow;
    // The "only employees" option drops foreign persons here, after they are counted as tested.
    if (Opcje.Pracown && FtoObcy)
        return false;
    ++FileDoPit;
    Ferror = QStringLiteral("%S|Brak wypłat do sporządzenia PIT");
    // With nothing in the person's total and no block F or G sums, the person is listed by name
    // and skipped, unless PustyTak is set.
    if (!Opcje.PustyTak && !Fzrodla[z_OsobaSuma].niePusty() && !FsekcjeFG.NiePuste()) {
        Flista << G.Rozwin(false, QStringLiteral(" "));
        return false;
    }
    ++FileMaPit;
    // A document without the taxed rest would show less tax than was taken:
    // the person stops the run with the option to tick.
    if (!test)
        WymagajKomunikat(FresztaBezOpcji.isEmpty(),
                         FormatujTekst(QStringLiteral("X%S|Część wypłat ponad zwolnienie od podatku jest opodatkowana, "
                                                      "a bez opcji|\"%1\"|PIT-11 nie wykazałby tego przychodu ani "
                                                      "pobranych od niego zaliczek.|Zaznacz tę opcję i wykonaj ponownie.")
                                           .arg(FresztaBezOpcji),
                                       G.Rozwin(true, QStringLiteral(" "))));
    // Only a non-test run with a target fills the form data.
    if (!test && dane)
        Wypelnij(*dane);
    return true;
}

QString TprodukcjaPit11::BladOsoby() const
{
    return FormatujTekst(Ferror, Fgodnosc.Rozwin(true, QStringLiteral(" ")));
}

QString TprodukcjaPit11::Podsumowanie() const
{
    QString t = QStringLiteral("Osoby, którym  przetestowano dane  = %1\r\nOsoby, będące  pracownikami firmy  = %2\r\n"
                               "Osoby, którym należy wystawić Pit  = %3\r\nOsoby, którym  można wystawić Pit  = %4\r\n\r\n"
                               "Osoby, dla których nie znaleziono      \r\ndanych dla sporządzenia dokumentu  = %5\r\n\r\n")
                    .arg(FileRazem)
                    .arg(FilePracow)
                    .arg(FileDoPit)
                    .arg(FileMaPit)
                    .arg(FileDoPit - FileMaPit);
    for (const QString& n : Flista)
        t += n + QStringLiteral("\r\n");
    return t;
}

void TprodukcjaPit11::Wypelnij(TdanePit& D) const
{
    D.Wyzeruj();
    D.OsobaNaPit(Fgodnosc, FrekKadr);
    D.DatyDlaPit(FdataPocz, FdataKonc, Frok, 12);
    // Boxes 1 to 140 are blanked first, so nothing from an earlier person remains.
    for (int n = 1; n <= 140; ++n)
        D.Rubryka(n, QString());
    D.KwotyInneTable({33, 40, 47, 57, 61, 65, 69, 72, 77, 80, 83, 86, 89, 94});
    const bool platnik = Platnik();
    D.Skladajacy11(platnik, 1);
    D.SpecRokPit(4);
    D.Rubryka(5, Opcje.NrInfor.trimmed());
    D.Osoba_Urzad(6);
    D.Kwadrat(7, 2, 1);
    D.Firma_DaneIdent3rubr(8);
    D.Osoba_NowePerson(11, QStringLiteral("0"));
    D.Osoba_AdresMieszkan(19);

    // A copy, since the ZUS tax moved back below must not change the object's rows.
    Tezrodla W = Fzrodla;
    if (platnik) {
        // The cost square from every salary row: the file wants it with any
        // of them.
        TwierszPit koszty = W[z_Wynagrodz];
        koszty.dodaj(W[z_WynagMlod], true);
        koszty.dodaj(W[z_WynagEmer], true);
        if (TdanePit::Jest_KosztZwykly(koszty)) {
            // With Uzysk 0 the square comes from the rows, 1 to 4 force that square, and any
            // higher value writes none.
            const int k = Opcje.Uzysk == 0 ? koszty.DajKwadrKu() : (Opcje.Uzysk <= 4 ? Opcje.Uzysk : 0);
            if (k > 0)
                D.Kwadrat(28, 4, k);
        }
        // The tax of moved ZUS benefits goes back to the first salary row that
        // can bear it within 32 % of its income less costs.
        double podatekZus = FpodatekZus;
        // The salary rows are tried in the order ordinary, young, pensioner. Income 10000 less
        // costs 250 gives a limit of 3120, so a row tax of 2900 takes 200 more; tax that fits
        // nowhere goes to box 90 with the benefits.
        if (!Opcje.ZalZasInne && podatekZus > 0) {
            for (TypZrod z : {z_Wynagrodz, z_WynagMlod, z_WynagEmer}) {
                TwierszPit& w = W[z];
                if (w.PitPodsTeor() == 0)
                    continue;
                const Extended granica =
                    ZaokraglijProcentDo2(32, static_cast<Extended>(w.PitPodsTeor()) - w.PitKosztUzy());
                if (static_cast<Extended>(w.PitDoUrzedu()) + podatekZus <= granica) {
                    w.PitDoUrzedu() = Plus(w.PitDoUrzedu(), podatekZus);
                    podatekZus = 0;
                    break;
                }
            }
        }
        D.Kwoty_5KolBezSpc(29, true, W[z_Wynagrodz], true);
        D.Kwoty_DwieKolSpc(34, W[z_Wynagrodz]);
        D.Kwoty_5KolBezSpc(36, true, W[z_WynagMlod], true);
        D.Kwoty_DwieKolSpc(41, W[z_WynagMlod]);
        D.Kwoty_5KolBezSpc(43, true, W[z_WynagEmer], true);
        D.Kwoty_DwieKolSpc(48, W[z_WynagEmer]);
        D.Kwoty_PiecKolumn(54, true, W[z_Rdzialaln], false);
        D.Kwoty_PiecKolumn(58, true, W[z_Zlecenia8], false);
        D.Kwoty_PiecKolumn(62, true, W[z_Zlec8mlod], false);
        D.Kwoty_PiecKolumn(66, true, W[z_Zlec8emer], false);
        D.Kwoty_5KolBezSpc(70, false, W[z_Autorskie], false);
        D.Kwoty_DwieKolSpc(73, W[z_Autorskie]);
        D.Kwoty_PiecKolumn(75, false, W[z_StazeZwyk], false);
        D.Kwoty_PiecKolumn(78, false, W[z_StazeMlod], false);
        D.Kwoty_PiecKolumn(81, false, W[z_ZaMacierz], false);
        D.Kwoty_PiecKolumn(84, false, W[z_ZaMacMlod], false);
        D.Kwoty_PiecKolumn(87, false, W[z_ZaMacEmer], false);
        TwierszPit inne = W[z_InneZrodl];
        inne.PitPodsTeor() = Plus(inne.PitPodsTeor(), FzasilkiZus);
        inne.PitDoUrzedu() = Plus(inne.PitDoUrzedu(), podatekZus);
        D.Kwoty_PiecKolumn(90, true, inne, true);

        // Costs above the income make no loss on this form: income less costs stays at 0.
        for (int n : {31, 38, 45, 56, 60, 64, 68, 71, 76, 79, 82, 85, 88, 92})
            if (D.DajFloa(n) < 0)
                D.Kwotowo(n, 0);

        auto spoleczne = [&W](std::initializer_list<TypZrod> z) {
            Extended s = 0;
            for (TypZrod i : z)
                s += W[i].PitUbSpOsoby();
            return Do2(s);
        };
        // Box 95 is the person's total contributions less those of the young and pensioners' rows
        // (96) and of the exempt rows (97), floored at 0.
        const double s96 = spoleczne({z_WynagMlod, z_WynagEmer, z_Zlec8mlod, z_Zlec8emer, z_StazeMlod});
        const double s97 = spoleczne({z_WynZwMlod, z_ZleZwMlod, z_StaZwMlod, z_WynZwInne, z_ZleZwInne});
        D.Kwotowo(95, std::max(0.0, Do2(static_cast<Extended>(W[z_OsobaSuma].PitUbSpOsoby()) - s96 - s97)));
        D.Kwotowo(96, s96);
        D.Kwotowo(97, s97);
        D.Kwotowo(106, FsekcjeFG.aP[3].Wart);

        // The exempt totals; a limit passed by grosze may be cut to it.
        auto zwolnienia = [&](int rubryka, std::initializer_list<TypZrod> czesci) {
            std::vector<double> k;
            Extended suma = 0;
            for (TypZrod z : czesci) {
                k.push_back(W[z].PitZwolniony());
                suma += W[z].PitZwolniony();
            }
            double razem = Do2(suma);
            double nadwyzka = 0;
            // The total is cut only with the option and an excess of at most 1.00. An excess of
            // 0.40 lowers the total by 0.40 and caps each part at that total; the parts fill the
            // boxes after the total, in order.
            if (Opcje.UtnijLimit && PonadLimitUlgiXX(Frok, nadwyzka, razem) && nadwyzka <= 1.0) {
                const double limit = Do2(static_cast<Extended>(razem) - nadwyzka);
                razem = limit;
                for (double& c : k)
                    c = std::min(c, limit);
            }
            D.Kwotowo(rubryka, razem);
            for (std::size_t i = 0; i < k.size(); ++i)
                D.Kwotowo(rubryka + 1 + int(i), k[i]);
        };
        zwolnienia(109, {z_WynZwMlod, z_ZleZwMlod, z_StaZwMlod, z_MacZwMlod});
        zwolnienia(114, {z_WynZwInne, z_ZleZwInne, z_MacZwInne});
        D.KwJeden(118, FzInPowrot);
        D.KwJeden(119, FzInDzieci);
        D.KwJeden(120, FzinEmeryt);
        D.Kwotowo(122, W[z_OsobaSuma].PitPobranKCH());
        double zwiazki = FsekcjeFG.aP[4].Wart;
        if (Opcje.TnijZwiazki) {
            // Before the 2022 incomes the contributions deducted nothing.
            const TwartoscUstawowa* limit = LimitSkladekZwiazkowych.Wpis(TdzienUstawy{Frok, 1, 1});
            // The limit in force on 1 January of the year; with no entry, nothing is shown.
            zwiazki = limit ? std::min(zwiazki, limit->wartosc) : 0.0;
        }
        D.Kwotowo(123, zwiazki);
    }
    if (!platnik || Opcje.Sklada == 1) {
        int nr = 99;
        Extended suma = 0;
        // Up to three non-zero slots fill pairs of description and amount boxes from 99, and the
        // sum goes into 105.
        for (int i = 0; i < 3; ++i) {
            if (FsekcjeFG.aP[i].Wart <= 0)
                continue;
            D.Rubryka(nr, FsekcjeFG.aP[i].Opis);
            D.Kwotowo(nr + 1, FsekcjeFG.aP[i].Wart);
            suma += FsekcjeFG.aP[i].Wart;
            nr += 2;
        }
        D.Kwotowo(105, Do2(suma));
    }
    D.Kwadrat(121, 2, 2);
    if (platnik)
        D.Firma_ImieNazStano(124);
    else
        D.Osoba_ImieNazStano(125);
    D.RubrykiDuzymiLiterami();
}
