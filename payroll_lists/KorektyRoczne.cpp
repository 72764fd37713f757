/*
 * Computes year-aware corrections for one payment record and builds the text reports that compare
 * a person's totals with yearly limits. ProgiDochodu finds the tax brackets of the year's income
 * so far and of that income plus this payment. NowyProcentPodatku and PodatekDzielonyProgiem build
 * on those brackets. KorektaStopy combines both and recalculates a copy of the payment, so the
 * record passed in is left as it is until ZastosujKorekteStopy writes the result. The 30-fold cap
 * first gets the uncapped base from a copy with its marks cleared, then clears the marks on the
 * real record and caps it against the running sum s.
 */
#include "payroll_lists/KorektyRoczne.h"

#include "domain/Ubezpieczenia.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"

#include <algorithm>

namespace {

// Does the arithmetic in Extended, rounds it to 2 decimals through the framework, and returns a
// double.
double Z2(Extended x) { return static_cast<double>(ZaokraglijDo2(x)); }

// The brackets of d0 and of d0 + dochod; false when either is missing.
bool ProgiDochodu(const TparametryPlac& p, int rok, double d0, double dochod, int& k0, TprogPodatku& w0, int& k1,
                  TprogPodatku& w1)
{
    // k0 and w0 receive the bracket of d0. When that lookup fails, k1 and w1 are left untouched.
    if (!ZnajdzProgPodatku(p, rok, d0, k0, w0))
        return false;
    // k1 and w1 start as d0's bracket. With no positive income there is no second lookup, so
    // callers then see k1 == k0.
    k1 = k0;
    w1 = w0;
    // The sum d0 + dochod is formed in Extended before it is narrowed, so the lookup sees the same
    // value that NowyProcentPodatku builds as d1.
    return dochod <= 0 || ZnajdzProgPodatku(p, rok, static_cast<double>(static_cast<Extended>(d0) + dochod), k1, w1);
}

} // namespace

bool NowyProcentPodatku(const TparametryPlac& p, int rok, double d0, double dochod, double& procent)
{
    int k0 = 0, k1 = 0;
    TprogPodatku w0, w1;
    if (!ProgiDochodu(p, rok, d0, dochod, k0, w0, k1, w1))
        return false;
    // Three cases. d0 is already in bracket 2 or higher, or there is no income: d0's percent is
    // used. The whole income stays in bracket 1: that bracket's percent is used. Otherwise the
    // income crosses w1.Granica.
    if (k0 >= 2 || dochod <= 0)
        procent = w0.Procent;
    else if (k1 == 1)
        procent = w1.Procent;
    else {
        // Example with percents 12 and 32, w1.Granica 120000, d0 115000 and dochod 10000. The
        // weighted value is (12·5000 + 32·5000) / 10000, which gives 22,00.
        const Extended d1 = static_cast<Extended>(d0) + dochod;
        procent = Z2((static_cast<Extended>(w0.Procent) * (w1.Granica - static_cast<Extended>(d0))
                      + static_cast<Extended>(w1.Procent) * (d1 - w1.Granica))
                     / dochod);
    }
    return true;
}

// Fails in three cases: the brackets are missing, d0 is already past bracket 1, or the income
// stays in one bracket (k1 == k0). Only a crossing payment gets a split tax.
bool PodatekDzielonyProgiem(const TparametryPlac& p, int rok, double d0, double dochod, double& podatek)
{
    int k0 = 0, k1 = 0;
    TprogPodatku w0, w1;
    if (!ProgiDochodu(p, rok, d0, dochod, k0, w0, k1, w1) || k0 >= 2 || dochod <= 0 || k1 == k0)
        return false;
    // The part up to w1.Granica is taxed at w0's percent and the rest at w1's. The percents are
    // whole numbers, hence the 0.01.
    const Extended ponizej = static_cast<Extended>(w1.Granica) - d0;
    const Extended powyzej = static_cast<Extended>(dochod) - ponizej;
    // With the numbers above: 0.01 · (12·5000 + 32·5000) gives 2200,00.
    podatek = Z2(0.01L * (w0.Procent * ponizej + w1.Procent * powyzej));
    return true;
}

// The percent is taken from Dochod, while the split tax is taken from DochodRound.
TkorektaStopy KorektaStopy(const TparametryPlac& p, bool firmaPPK, int rok, const TrekordPlac& P, double d0)
{
    TkorektaStopy k;
    k.StaryProcent = P.PrcPodatku;
    k.Znaleziono = NowyProcentPodatku(p, rok, d0, P.Dochod, k.NowyProcent);
    if (!k.Znaleziono)
        return k;
    // The advance splits the rounded income the tax is taken from.
    double podzielony = 0;
    k.Zaliczka = PodatekDzielonyProgiem(p, rok, d0, P.DochodRound, podzielony);
    if (k.Zaliczka) {
        // The blended percent's advance less its tax plus the split tax: the
        // reliefs and deductions stay as the recalculation made them.
        TrekordPlac kopia = P;
        // With the typed-advance flag off, the copy's advance is calculated from the blended
        // percent rather than from a typed amount.
        kopia.WpisZalTak = false;
        kopia.PrcPodatku = k.NowyProcent;
        kopia.WYLICZ_REKORD(UstawFmwAktual, p, firmaPPK);
        // The tax at the blended percent is swapped for the split tax. The result is rounded and
        // never goes below 0.
        k.NowaZaliczka = static_cast<double>(
            ZaokraglijDo2Nieujemne(static_cast<Extended>(kopia.ZalPodatku) - kopia.WarPodatku + podzielony));
    }
    const QString stary = FloNaStr(k.StaryProcent, true);
    const QString nowy = FloNaStr(k.NowyProcent, true);
    k.Opis = QStringLiteral("|Zmiana % podatku z ") + stary + QStringLiteral(" na ") + nowy;
    // The advance counts as a change unless the payment already has exactly this amount typed in.
    const bool zmianaZaliczki = k.Zaliczka ? !(P.WpisZalTak && P.ZalPodatku == k.NowaZaliczka) : false;
    if (k.Zaliczka)
        k.Opis += QStringLiteral(", zaliczka podatku ") + ZloNaStr(k.NowaZaliczka, 0, true, true) + QStringLiteral(" zł");
    // The percents are compared as shown text, so a difference below the displayed precision does
    // not count as a change.
    k.Zmiana = stary != nowy || zmianaZaliczki;
    return k;
}

// The advance is typed only when the step found a crossing. Otherwise the typed flag and amount
// stay as they were.
void ZastosujKorekteStopy(const TparametryPlac& p, bool firmaPPK, TrekordPlac& P, const TkorektaStopy& k)
{
    P.PrcPodatku = k.NowyProcent;
    if (k.Zaliczka) {
        P.WpisZalTak = true;
        P.ZalPodatku = k.NowaZaliczka;
    }
    P.WYLICZ_REKORD(UstawFmwAktual, p, firmaPPK);
}

// False when neither the pension line nor the disability line is covered. Without kazdaWyplata, a
// payment with its own base on either line is also left out.
bool WyplataDoOgraniczenia30(const TrekordPlac& P, bool kazdaWyplata)
{
    const TopisUbezp& e = P.Ubezpiecze[ru_Emeryt];
    const TopisUbezp& r = P.Ubezpiecze[ru_Rentow];
    if (!e.Objety && !r.Objety)
        return false;
    return kazdaWyplata || !(e.InnaPods || r.InnaPods);
}

namespace {

// Removes every trace of an earlier cap: the mark code, the own-base flag and the two lines'
// own-base flags.
void CzyscZnaczniki30(TrekordPlac& P)
{
    P.Kod30krotn.clear();
    P.InnePodsUb = false;
    P.Ubezpiecze[ru_Emeryt].InnaPods = false;
    P.Ubezpiecze[ru_Rentow].InnaPods = false;
}

} // namespace

// Works on a copy, so the caller's record keeps its marks.
double PodstawaBezOgraniczenia(const TparametryPlac& p, bool firmaPPK, const TrekordPlac& P)
{
    TrekordPlac kopia = P;
    CzyscZnaczniki30(kopia);
    kopia.WYLICZ_REKORD(UstawFmwAktual, p, firmaPPK);
    return PodstawaDoSumy30(kopia);
}

double PodstawaDoSumy30(const TrekordPlac& P)
{
    // One payment adds a single base to the sum: the larger of the pension and disability bases.
    return std::max(P.Ubezpiecze[ru_Emeryt].podstawa, P.Ubezpiecze[ru_Rentow].podstawa);
}

// Example with s = 200000, an uncapped base of 30000 and limit = 220000. The covered lines get
// 20000 as their own base.
void OgraniczPodstawy30(const TparametryPlac& p, bool firmaPPK, TrekordPlac& P, double s, double limit)
{
    // The base before any cap: a base capped by an earlier run would
    // otherwise make s + b equal the limit and undo the cap.
    const double b = PodstawaBezOgraniczenia(p, firmaPPK, P);
    // The marks are cleared even when no cap follows, so a payment that no longer exceeds the
    // limit loses its earlier cap.
    CzyscZnaczniki30(P);
    if (static_cast<Extended>(s) + b > limit) {
        // When s alone already exceeds the limit, the rest is 0 rather than negative.
        const double reszta = std::max(0.0, Z2(static_cast<Extended>(limit) - s));
        P.Kod30krotn = QStringLiteral("2");
        P.InnePodsUb = true;
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
            TopisUbezp& l = P.Ubezpiecze[ru];
            // Only a covered line gets the own base. An uncovered line keeps its flags cleared.
            if (l.Objety) {
                l.InnaPods = true;
                l.podstawa = reszta;
            }
        }
    }
    // The recalculation runs in both branches, so the cleared marks take effect too.
    P.WYLICZ_REKORD(UstawFmwAktual, p, firmaPPK);
}

namespace {

// Amounts in the reports are formatted the same way by this helper.
QString Kw(double x) { return ZloNaStr(x, 0, false, true); }

QString Pozycja(const char* etykieta, double x)
{
    return QStringLiteral("    ") + QString::fromUtf8(etykieta) + QStringLiteral(" = ") + Kw(x);
}

// The reports separate their lines with CR LF.
const QString KL = QStringLiteral("\r\n");

} // namespace

// The card file's sums are counted only when kartoteka is set. This payment is counted only when
// it uses 50 % costs.
QString RaportKosztow50(const QString& osoba, bool kartoteka, const TrekordPlac& sumaKartoteki, const TrekordPlac& P,
                        double limit)
{
    const bool h = P.ToUzysk50proc();
    QString t = osoba + QStringLiteral("  -  Suma kosztów 50 %") + KL + KL;
    t += QStringLiteral("Źródło kartoteka:");
    if (kartoteka)
        t += KL + Pozycja("przychód", sumaKartoteki.Przychod) + Pozycja("koszty", sumaKartoteki.WarUzysk);
    else
        t += QStringLiteral(" - NIE dotyczy");
    t += KL + KL + QStringLiteral("Źródło ta wypłata:");
    if (h)
        t += KL + Pozycja("przychód", P.Przychod) + Pozycja("koszty", P.WarUzysk);
    else
        t += QStringLiteral(" - NIE dotyczy");
    const double sp = kartoteka ? sumaKartoteki.Przychod : 0;
    const double sk = kartoteka ? sumaKartoteki.WarUzysk : 0;
    // Both sums are added in Extended and rounded once.
    const double przychod = Z2(static_cast<Extended>(sp) + (h ? P.Przychod : 0));
    const double koszty = Z2(static_cast<Extended>(sk) + (h ? P.WarUzysk : 0));
    // The rest is not clamped, so costs above the limit show a negative rest.
    const double reszta = Z2(static_cast<Extended>(limit) - koszty);
    t += KL + KL + QStringLiteral("Razem z obu źródeł:") + KL + Pozycja("przychód", przychod) + Pozycja("koszty", koszty)
         + Pozycja("limit", limit) + Pozycja("reszta", reszta) + KL;
    t += KL + QStringLiteral("\"przychód\" - już po odjęciu ubezpieczeń społecznych") + KL;
    return t;
}

QString RaportZwolnien(const QString& osoba, bool kartoteka, const TrekordPlac& sumaKartoteki, const TrekordPlac& P,
                       double limit)
{
    struct Ulga {
        const char* naglowek;
        bool ma;
        double wyplata, kartoteka;
    };
    // The three entries for other reliefs all read PrzychUInna. RodzUlgiIn holds a single value,
    // so at most one of them counts this payment. Their card sums come from Sumy_UlgInne slots 1
    // to 3.
    const Ulga ulgi[] = {
        {"Zwolnienie dla osób do 26 lat:", P.ToUlgaXX, P.PrzychUlgaXX, sumaKartoteki.PrzychUlgaXX},
        {"Zwolnienie dla \"pracujących emerytów:\"", P.RodzUlgiIn == 1, P.PrzychUInna, sumaKartoteki.Sumy_UlgInne[1]},
        {"Zwolnienie dla \"rodzin z czwórką dzieci\":", P.RodzUlgiIn == 2, P.PrzychUInna, sumaKartoteki.Sumy_UlgInne[2]},
        {"Zwolnienie dla \"powracających do kraju\":", P.RodzUlgiIn == 3, P.PrzychUInna, sumaKartoteki.Sumy_UlgInne[3]},
    };
    // Example with limit 1000 and t = 1200: "pozostało" is 0 and "ponad limit" is 200. With t =
    // 700 they are 300 and 0.
    const auto bilans = [&](Extended t) -> QString {
        const bool ponad = t > limit;
        return QStringLiteral("    pozostało: ") + Kw(ponad ? 0 : Z2(static_cast<Extended>(limit) - t))
               + QStringLiteral("    ponad limit: ") + Kw(ponad ? Z2(t - limit) : 0);
    };
    QString t = osoba + QStringLiteral(" – bilans przychodu zwolnionego i przychodu do ulgi \"KŚ\"") + KL;
    Extended razem = 0;
    for (const Ulga& u : ulgi) {
        const double c = kartoteka ? u.kartoteka : 0;
        const double b = u.ma ? u.wyplata : 0;
        const double suma = Z2(static_cast<Extended>(c) + b);
        // The total adds the rounded per-relief sums, so it matches the lines shown above it.
        razem += suma;
        t += KL + QString::fromUtf8(u.naglowek) + KL;
        t += QStringLiteral("    Źródło kartoteka    – ")
             + (kartoteka ? QStringLiteral("wykorzystano: ") + Kw(c) : QStringLiteral("NIE dotyczy")) + KL;
        t += QStringLiteral("    Źródło ta wypłata   – ")
             + (u.ma ? QStringLiteral("wykorzystano: ") + Kw(b) : QStringLiteral("NIE dotyczy")) + KL;
        t += QStringLiteral("    Razem oba źródła – wykorzystano: ") + Kw(suma) + bilans(suma) + KL;
    }
    // The limit is one for all the exemptions together.
    const double r = Z2(razem);
    t += KL + QStringLiteral("Razem wszystkie zwolnienia – wykorzystano: ") + Kw(r) + bilans(r) + KL;
    return t;
}

// kwota is reset first, so a caller sees 0 with code 1 as well as with code 2.
int KodImportuPPK(bool jestOsoba, const TrekordPlac& sumaZestawu, double& kwota)
{
    kwota = 0;
    if (!jestOsoba)
        return 1;
    kwota = sumaZestawu.WarPPKSumFir;
    return kwota == 0 ? 2 : 0;
}
