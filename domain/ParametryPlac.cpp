/*
 * Helpers for payroll parameters: payment-format checks, names of PIT exemptions and schemes,
 * parameter keys for schemes and tax brackets, the default parameter set, yearly lookups, interest
 * over a table of rate changes, and titles of user-defined personnel fields. DomyslneParametryPlac
 * fills a set from the law's tables and then applies PoZaladowaniuParametrowPlac, the same step a
 * loaded set goes through, so both end with schemes 4 and 5 cut down to the same fields.
 * WyliczOdsetki sorts its own copy of the rate table before StopoDni walks through it.
 */
#include "domain/ParametryPlac.h"

#include "framework/core/Zaokraglanie.h"

#include <algorithm>

const char* const GrupaSchematowPlac = "SchematyPłac";

// ---- formats ----

int DobryFormatWyp(int format) { return OgraniczInt(format, 0, 2); }

bool FormatWypNieaktualny(int format, int rm)
{
    // The format is first passed through DobryFormatWyp; format 2 is never out of date.
    switch (DobryFormatWyp(format)) {
    case FormatWypZero:
        return rm > RMkoncaFormatu0;
    case FormatWypJeden:
        return rm > RMkoncaFormatu1;
    default:
        return false;
    }
}

bool RModLipca2022(int rm) { return rm > RMkoncaFormatu1; }

// ---- exemptions ----

bool DobryKodZwolnienia(int kod) { return kod >= 1 && kod <= 3; }

int PoprawKodZwolnienia(int kod) { return DobryKodZwolnienia(kod) ? kod : 0; }

QString NazwaZwolnieniaPit(int kod, bool zNumerem, bool zeSlowem)
{
    // An unknown code becomes 0, which gives the "no exemption" text without the prefix, even when
    // zeSlowem is set.
    kod = PoprawKodZwolnienia(kod);
    const QString prefiks = zeSlowem ? QStringLiteral("Zwolnienie ") : QString();
    QString tekst;
    switch (kod) {
    case 1:
        tekst = prefiks + QStringLiteral("dla emerytów pracujących");
        break;
    case 2:
        tekst = prefiks + QStringLiteral("dla rodzin (czworo dzieci)");
        break;
    case 3:
        tekst = prefiks + QStringLiteral("dla powracających do kraju");
        break;
    default:
        tekst = QStringLiteral("BRAK  ZWOLNIENIA");
        break;
    }
    if (zNumerem)
        tekst = QString::number(kod) + QStringLiteral("  ") + tekst;
    return tekst;
}

QString ListaZwolnienPit()
{
    QString wynik;
    // Four entries, codes 0..3, separated by carriage returns with none after the last.
    for (int kod = 0; kod <= 3; ++kod) {
        if (kod > 0)
            wynik += QLatin1Char('\r');
        wynik += NazwaZwolnieniaPit(kod, true, false);
    }
    return wynik;
}

// ---- schemes ----

QString TytulSchematuPlac(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("1. Zatrudnieni na umowę o pracę");
    case 2:
        return QStringLiteral("2. Wykonujący umowy zlecenia i inne");
    case 3:
        return QStringLiteral("3. Zestaw do dowolnego wykorzystania");
    case 4:
        return QStringLiteral("4. Ubezpieczenie osób na urlopie wychowawczym  (podstawa patrz stałe płacowe)");
    case 5:
        return QStringLiteral("5. Ubezpieczenie osób na zasiłku macierzyńskim");
    default:
        return {};
    }
}

QString KluczSchematu(const QString& kluczPola, int n)
{
    QString klucz = kluczPola;
    // Schemes 4 and 5 store the payer's disability key under SklaRentow: ("SklaRentZa", 4) gives
    // "SklaRentow4", while ("SklaRentZa", 1) gives "SklaRentZa1".
    if ((n == 4 || n == 5) && klucz == QLatin1String("SklaRentZa"))
        klucz = QStringLiteral("SklaRentow");
    return klucz + QString::number(n);
}

// ---- brackets ----

QString KluczProguGranica(int rok, int n) { return QStringLiteral("%1Granica_%2").arg(rok).arg(n); }
QString KluczProguPodatek(int rok, int n) { return QStringLiteral("%1Podatek_%2").arg(rok).arg(n); }
QString KluczProguKwota(int rok, int n) { return QStringLiteral("%1KwotaZł_%2").arg(rok).arg(n); }

// ---- start values ----

TparametryPlac DomyslneParametryPlac()
{
    TparametryPlac p;
    p.KosztUzys1 = KosztyStandardowe.Ostatnia();
    p.KosztUzys2 = KosztyPodwyzszone.Ostatnia();
    p.Odliczenia = KwotaZmniejszajaca.Ostatnia();
    p.ZasPomocSp = 1229.00;
    p.PrcTermPit = 0.6;
    p.ProcUmowy = 12;
    p.ProcDywid = 19;
    p.ProcNrezy = 20;
    p.PrgRyczalt = 200.00;
    p.KCHdoPodatku = true;
    p.DublowanOsob = false;
    p.RokMscListRO = 0;

    TschematPlacowy& s1 = p.SchematyPlacowe[1];
    s1.spSklaEmerZa = SkladkaEmerytalna.Ostatnia() / 2;
    s1.spSklaRentOs = SkladkaRentowaUbezpieczonego.Ostatnia();
    s1.spSklaRentZa = SkladkaRentowaPlatnika.Ostatnia();
    s1.spSklaChorob = SkladkaChorobowa.Ostatnia();
    s1.spJestWypadk = true;
    s1.spSklaZdrowo = SkladkaZdrowotna.Ostatnia();
    s1.spFunduPracy = SkladkaFunduszuPracy.Ostatnia();
    s1.spFunduGwaSw = SkladkaFGSP.Ostatnia();
    s1.spProcPPKzak = WplataPodstawowaPracodawcyPPK.Ostatnia();
    s1.spProcPPKoso = SkladkaPodstawowaPPK.Ostatnia();
    s1.spKosztUzysk = p.KosztUzys1;
    s1.spPrcPodatku = StawkaPodatku.Ostatnia();
    s1.spOdliPodatk = p.Odliczenia;

    TschematPlacowy& s2 = p.SchematyPlacowe[2];
    // Scheme 2 starts as scheme 1 and drops sickness, PPK, fixed costs and the tax relief, using
    // percentage costs instead.
    s2 = s1;
    s2.spSklaChorob = 0;
    s2.spProcPPKzak = 0;
    s2.spProcPPKoso = 0;
    s2.spProcKuzysk = KosztyUmowProcent.Ostatnia();
    s2.spKosztUzysk = 0;
    s2.spOdliPodatk = 0;

    TschematPlacowy& s4 = p.SchematyPlacowe[4];
    // The payer bears the whole pension and disability contributions.
    s4.spSklaEmerZa = SkladkaEmerytalna.Ostatnia();
    s4.spSklaRentZa = SkladkaRentowaPlatnika.Ostatnia() + SkladkaRentowaUbezpieczonego.Ostatnia();
    s4.spSklaZdrowo = SkladkaZdrowotna.Ostatnia();

    TschematPlacowy& s5 = p.SchematyPlacowe[5];
    s5.spSklaEmerZa = s4.spSklaEmerZa;
    s5.spSklaRentZa = s4.spSklaRentZa;
    s5.spPrcPodatku = s1.spPrcPodatku;

    // A year's brackets from each row of the law's scales.
    for (const TskalaPodatku& s : SkalePodatku()) {
        // Scales whose od.rok is the same year append to the same rows.
        TprogiRoku& wiersze = p.ProgiPodatku[s.od.rok];
        for (const TprogSkali& w : s.progi)
            wiersze.push_back({w.granica, w.procent, w.kwota});
    }

    // The same normalization a loaded set receives; it trims schemes 4 and 5 to their kept fields.
    PoZaladowaniuParametrowPlac(p);
    return p;
}

void PoZaladowaniuParametrowPlac(TparametryPlac& p)
{
    // A zero share falls back to 0.6.
    if (p.PrcTermPit == 0)
        p.PrcTermPit = 0.6;
    for (int n = 1; n <= 3; ++n)
        p.SchematyPlacowe[n].spSklaEmerOs = p.SchematyPlacowe[n].spSklaEmerZa;
    const TschematPlacowy s4 = p.SchematyPlacowe[4];
    // Scheme 4 is rebuilt from defaults, keeping only the payer's pension, payer's disability and
    // health rates; any other loaded value is dropped.
    p.SchematyPlacowe[4] = TschematPlacowy{};
    p.SchematyPlacowe[4].spSklaEmerZa = s4.spSklaEmerZa;
    p.SchematyPlacowe[4].spSklaRentZa = s4.spSklaRentZa;
    p.SchematyPlacowe[4].spSklaZdrowo = s4.spSklaZdrowo;
    const TschematPlacowy s5 = p.SchematyPlacowe[5];
    // Scheme 5 keeps only the two payer rates, the tax rate and the tax relief.
    p.SchematyPlacowe[5] = TschematPlacowy{};
    p.SchematyPlacowe[5].spSklaEmerZa = s5.spSklaEmerZa;
    p.SchematyPlacowe[5].spSklaRentZa = s5.spSklaRentZa;
    p.SchematyPlacowe[5].spPrcPodatku = s5.spPrcPodatku;
    p.SchematyPlacowe[5].spOdliPodatk = s5.spOdliPodatk;
}

double ProcentWynagrZaTermin(const TparametryPlac& p, int rok, int miesiac, bool wgOkresu)
{
    const double zwykle = WynagrodzeniePlatnika.Ostatnia();
    if (!wgOkresu)
        return zwykle;
    // A raised share is the firm's own parameter.
    const double wOkresie = WynagrodzeniePlatnika.NaOkres(IndeksMiesiaca(rok, miesiac));
    // Example: with wgOkresu set, a period value above the latest value gives the firm's
    // PrcTermPit; an equal or lower one is returned as it is.
    return wOkresie > zwykle ? p.PrcTermPit : wOkresie;
}

int RokProgowDla(const TparametryPlac& p, int rok)
{
    // lower_bound points at rok or later, and the first step back leaves it, so only years
    // strictly before rok are examined; the latest of those with rows is returned, or 0 if none
    // has rows.
    for (auto it = p.ProgiPodatku.lower_bound(rok); it != p.ProgiPodatku.begin();)
        if (!(--it)->second.empty())
            return it->first;
    return 0;
}

std::vector<TbrakRoku> BrakiRoku(const TparametryPlac& p, int rok)
{
    std::vector<TbrakRoku> braki;
    for (TstalaRoku s : WszystkieStaleRoku) {
        const TstalaZrodlo z = StalaRoku(p, s, rok);
        if (!z.znana)
            braki.push_back({NazwaStalej(s), z.rok, z.wartosc, false});
    }
    const auto it = p.ProgiPodatku.find(rok);
    if (it == p.ProgiPodatku.end() || it->second.empty())
        if (const int z = RokProgowDla(p, rok); z > 0)
            braki.push_back({QStringLiteral("Progi podatku"), z, 0, true});
    return braki;
}

int SortujStopy(TstopyOdsetek& t)
{
    static const TDataSeryjna granica = DataZQDate(QDate(9999, 12, 31));
    const auto wazna = [](const TstopaOdsetek& s) { return s.Data > 0 && s.Proc > 0 && s.Data < granica; };
    // Valid rates keep their relative order, so entries with equal dates stay in table order after
    // the stable sort.
    const auto koniec = std::stable_partition(t.begin(), t.end(), wazna);
    std::stable_sort(t.begin(), koniec, [](const TstopaOdsetek& a, const TstopaOdsetek& b) { return a.Data < b.Data; });
    // Invalid entries are reset after the valid ones, and the count returned covers only the valid
    // ones.
    std::fill(koniec, t.end(), TstopaOdsetek{});
    return static_cast<int>(koniec - t.begin());
}

double StopoDni(const TstopyOdsetek& t, int n, TDataSeryjna x)
{
    int k = -1;
    // k is the last rate, among the first n, dated on or before x; if there is none, the result is
    // 0.
    while (k + 1 < n && t[static_cast<size_t>(k + 1)].Data <= x)
        ++k;
    if (k < 0)
        return 0;
    double suma = 0;
    for (size_t i = 0; i < static_cast<size_t>(k); ++i)
        suma += (t[i + 1].Data - t[i].Data - 1) * t[i].Proc + t[i + 1].Proc;
    return suma + (x - t[static_cast<size_t>(k)].Data) * t[static_cast<size_t>(k)].Proc;
}

TwynikOdsetek WyliczOdsetki(TstopyOdsetek tabela, double kwota, TDataSeryjna termin, TDataSeryjna zaplata, bool podatkowe)
{
    TwynikOdsetek w;
    const int n = SortujStopy(tabela);
    // Checks run in order, and only the first failing one sets Blad.
    if (!(kwota > 0))
        w.Blad = QStringLiteral("XKwota musi być większa od zera !");
    else if (zaplata < termin)
        w.Blad = QStringLiteral("XNiepoprawne daty lub kolejność dat !");
    else if (n == 0)
        w.Blad = QStringLiteral("XNie wypełniono tabeli opisującej zmiany odsetek !");
    else if (termin < tabela[0].Data)
        w.Blad = QStringLiteral("XData poza zakresem tabeli opisującej zmiany odsetek !");
    if (!w.Blad.isEmpty())
        return w;
    // Rate-days from the due date to the payment date. Example: 210 rate-days on an amount of 1000
    // give 210 * 0.01 * 1000 / 365, about 5.75, before rounding.
    w.StopoDni = StopoDni(tabela, n, zaplata) - StopoDni(tabela, n, termin);
    // Tax interest is rounded with precision 0, and other interest with 2.
    w.Odsetki = static_cast<double>(Zaokraglij(podatkowe ? 0 : 2, static_cast<Extended>(w.StopoDni) * 0.01L * kwota / 365));
    w.Razem = static_cast<double>(Zaokraglij(2, static_cast<Extended>(kwota) + w.Odsetki));
    return w;
}

// ---- titles of the user-defined fields ----

QString TwlasnePolaKadr::KluczWzor(int n) { return QStringLiteral("Własne dane ") + QString::number(n); }

QString TwlasnePolaKadr::TytulWzor(int n)
{
    // Example: n = 13 gives "Pole Daty 3" and n = 19 gives "Dane Cyfrowe 1"; any other n gives
    // "Uniwersalne n".
    if (n >= 11 && n <= 18)
        return QStringLiteral("Pole Daty ") + QString::number(n - 10);
    if (n == 19 || n == 20)
        return QStringLiteral("Dane Cyfrowe ") + QString::number(n - 18);
    return QStringLiteral("Uniwersalne ") + QString::number(n);
}

QString TwlasnePolaKadr::TytulNowy(int n) const { return aTytNowe[n].trimmed(); }

void TwlasnePolaKadr::TytulNowy(int n, const QString& tyt)
{
    // An n outside aTytNowe is ignored.
    if (aTytNowe.Dobry(n))
        aTytNowe[n] = tyt.trimmed();
}

QString TwlasnePolaKadr::TytAktual(int n) const
{
    const QString t = TytulNowy(n);
    // A blank user title falls back to the pattern title.
    return t.isEmpty() ? TytulWzor(n) : t;
}
