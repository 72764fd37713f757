// Calculates a million varied payments and writes a digest of every field of
// every result, so that a change to the calculation can be shown to leave
// each payment as it was, bit for bit.
//
//   bench_porownaj_wyplaty PLIK            writes the digest to PLIK
//   bench_porownaj_wyplaty PLIK N          the same for N payments
//   bench_porownaj_wyplaty --wyplata K     prints every field of payment K
//
// The digest holds one line per block of 1000 payments (a hash of the exact
// bits of every field) and the totals of a few amounts; two digests are
// compared with diff, and a differing block is opened with --wyplata.
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A small fixed generator: the same payments on every build and compiler.
struct Tlosowanie {
    // The whole state is one 64-bit counter, so a payment's values depend only on its seed and the
    // order of the calls.
    std::uint64_t stan;
    // Each payment number gives its own starting state, which is why Wyplata(nr) is the same on
    // every run.
    explicit Tlosowanie(std::uint64_t ziarno) : stan(ziarno * 0x9E3779B97F4A7C15ULL + 1) {}
    std::uint64_t Nastepna()
    {
        // The counter advances by a fixed step and is then mixed with shifts and multiplications.
        // The result depends on the state alone, not on any library generator.
        std::uint64_t z = (stan += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int Do(int n) { return static_cast<int>(Nastepna() % static_cast<std::uint64_t>(n)); }
    // True when Do(100) falls in 0 .. procent-1. For example, Szansa(30) holds for 30 of the 100
    // values.
    bool Szansa(int procent) { return Do(100) < procent; }
    // An amount in grosze between od and doK (zł), now and then a half grosz
    // or a round one.
    double Kwota(double od, double doK)
    {
        // Grosze run from od*100 to doK*100 inclusive. For example, Kwota(0, 3000) draws from 0 ..
        // 300000 grosze.
        const auto grosze = static_cast<std::int64_t>(od * 100)
                            + static_cast<std::int64_t>(Nastepna() % static_cast<std::uint64_t>((doK - od) * 100 + 1));
        switch (Do(10)) {
        // Integer division drops the grosze, so 123456 grosze becomes 1234.00.
        case 0: return static_cast<double>(grosze / 100); // whole zł
        // The value is pushed half a grosz off: 1234.56 becomes 1234.565, which tests the rounding
        // of the calculation.
        case 1: return static_cast<double>(grosze) / 100 + 0.005; // a half grosz
        default: return static_cast<double>(grosze) / 100;
        }
    }
    double Stawka(double od, double doK) { return Kwota(od, doK); }
};

const TparametryPlac& Parametry()
{
    static const TparametryPlac p = DomyslneParametryPlac();
    return p;
}

// One of these twelve methods is drawn uniformly for each component.
const TmetodaSK kMetody[] = {me_KwotaKlw, me_DnStawka, me_DnStaPrc, me_DniWyn30, me_GoStawka, me_GoStaPrc,
                             me_PrcWynag, me_PrcWynMp, me_PrcBrutt, me_PrcNetto, me_PrcSumPs, me_Uzytkown};

TskladnikPlacy Skladnik(Tlosowanie& los, int nr)
{
    TskladnikPlacy s;
    const TmetodaSK m = kMetody[los.Do(static_cast<int>(std::size(kMetody)))];
    s.SKopis.SKsymbol = QStringLiteral("S%1").arg(nr);
    s.SKopis.SKnazwa = s.SKopis.SKsymbol;
    s.SKopis.SKmetoda = m;
    s.SKopis.SKminus = los.Szansa(30);
    s.SKopis.SKczytaj = QStringLiteral("W");
    s.SKopis.SKwparam = los.Szansa(50) ? 50 : los.Stawka(0, 200);
    // Mostly the usual flags of an addition or a deduction, sometimes any.
    if (los.Szansa(70)) {
        for (int f = 0; f < 6; ++f)
            s.SKopis.SKlogika[static_cast<size_t>(f)] = !s.SKopis.SKminus;
    } else {
        for (int f = 0; f < 15; ++f)
            s.SKopis.SKlogika[static_cast<size_t>(f)] = los.Szansa(50);
    }
    // The percentage methods draw up to 60, fixed amounts up to 3000, and the remaining methods up
    // to 40.
    switch (m) {
    case me_KwotaKlw: s.SKodczyt[1] = los.Kwota(0, 3000); break;
    case me_PrcWynag:
    case me_PrcWynMp:
    case me_PrcBrutt:
    case me_PrcNetto:
    case me_PrcSumPs: s.SKodczyt[1] = los.Stawka(0, 60); break;
    default: s.SKodczyt[1] = los.Stawka(0, 40); break;
    }
    // 3% of components get a negative value.
    if (los.Szansa(3))
        s.SKodczyt[1] = -s.SKodczyt[1];
    return s;
}

// Months of lists: 2019 to 2026, without January-June 2022 (no rules exist
// for it any more), now and then a record without a list.
void UstawListe(TrekordPlac& r, Tlosowanie& los)
{
    if (los.Szansa(3))
        return;
    int rok = 0, mies = 0;
    // Months are redrawn until they fall outside the first half of the excluded year, so the
    // result is always a month with rules.
    do {
        rok = 2019 + los.Do(8);
        mies = 1 + los.Do(12);
    } while (rok == 2022 && mies <= 6);
    r.NazwaListy = TnazwyList::UtworzNazwe(rok, mies, QStringLiteral("Płace"));
}

TrekordPlac Wyplata(std::int64_t nr)
{
    Tlosowanie los(static_cast<std::uint64_t>(nr));
    TrekordPlac r;
    r.Czysc();
    UstawListe(r, los);
    // Types repeated in the list are drawn more often. Pensja has 3 of the 14 entries.
    static const TtypPlacy kTypy[] = {tp_Pensja, tp_Pensja,  tp_Pensja,     tp_Godzinowa, tp_Dniowkowa,
                                      tp_Umowna, tp_Umowna,  tp_Autorska,   tp_KontraMen, tp_Organy,
                                      tp_Zdywidenda, tp_RozneDzial, tp_NaleznZagr, tp_InneZrodla};
    r.TypPlacy = kTypy[los.Do(static_cast<int>(std::size(kTypy)))];
    // Ages and exemptions are set before the scheme, as the module does.
    switch (los.Do(10)) {
    case 0: r.ToUlgaXX = true; break;
    case 1: r.ToMlodyXX = true; break;
    case 2: r.RodzUlgiIn = 1 + los.Do(4); break; // 4: not a code
    case 3: r.ToPracEmer = true; break;
    default: break;
    }
    r.ToZlece8 = los.Szansa(20);
    r.DoRyczaltu = los.Szansa(10);
    r.ToAbsoStaz = los.Szansa(10);
    const int schemat = 1 + los.Do(5);
    // Scheme 3 is replaced by 1, so scheme 1 is drawn two times in five and scheme 3 never.
    TschematPlacowy sp = Parametry().SchematyPlacowe[schemat == 3 ? 1 : schemat];
    if (los.Szansa(40)) {
        sp.spProcPPKzak = los.Szansa(50) ? 1.5 : los.Stawka(0, 4);
        sp.spProcPPKoso = los.Szansa(50) ? 2 : los.Stawka(0, 4);
        sp.spDodaPPKzak = los.Szansa(30) ? los.Stawka(0, 2.5) : 0;
        sp.spDodaPPKoso = los.Szansa(30) ? los.Stawka(0, 2) : 0;
    }
    if (los.Szansa(10))
        sp.spFunduEmPom = 0.1;
    if (los.Szansa(10))
        sp.spSklaEmerOs = 9.76;
    r.WstawSchematPlacy13(sp, los.Szansa(50) ? 1.67 : los.Stawka(0.67, 3.33));

    switch (los.Do(10)) {
    case 0: r.WarPlacyStaw = los.Kwota(0, 400); break; // the health limit bites
    case 1: r.WarPlacyStaw = los.Kwota(10000, 60000); break;
    case 2: r.WarPlacyStaw = -los.Kwota(0, 2000); break;
    default: r.WarPlacyStaw = los.Kwota(400, 10000); break;
    }
    // Hourly and daily types always get a rate of 0 .. 300, overriding the draw above.
    if (r.TypPlacy == tp_Godzinowa || r.TypPlacy == tp_Dniowkowa)
        r.WarPlacyStaw = los.Kwota(0, 300);
    // 80% of records get a whole number of days, 1 .. 23. The rest get a fractional amount up to
    // 30.
    r.DniRobocze = los.Szansa(80) ? 1 + los.Do(23) : los.Kwota(0, 30);
    r.GodzRobocze = los.Szansa(80) ? 8 * r.DniRobocze : los.Kwota(0, 250);
    if (los.Szansa(5)) {
        r.StawWpisTak = true;
        r.StawkaDzien = los.Kwota(0, 500);
        r.StawkaGodzi = los.Kwota(0, 60);
    }
    // 20% of records get no components, and the rest get 0 .. 12.
    const int ile = los.Szansa(20) ? 0 : los.Do(13);
    for (int i = 0; i < ile; ++i)
        r.DopisanoSkladnik(Skladnik(los, i));
    // Typed bases and contributions, the typed health and tax, corrections.
    if (los.Szansa(5)) {
        r.InnePodsUb = true;
        const int ru = los.Do(IleRodzajowUbezp);
        r.Ubezpiecze.linie[static_cast<size_t>(ru)].InnaPods = true;
        r.Ubezpiecze.linie[static_cast<size_t>(ru)].podstawa = los.Kwota(0, 8000);
    }
    if (los.Szansa(5)) {
        r.InneSklaUb = true;
        const int ru = los.Do(IleRodzajowUbezp);
        r.Ubezpiecze.linie[static_cast<size_t>(ru)].PrcOsoby = 0;
        r.Ubezpiecze.linie[static_cast<size_t>(ru)].WarOsoby = los.Kwota(0, 500);
    }
    if (los.Szansa(5)) {
        r.InnePolaUb = true;
        r.WarPPKpdsFir = los.Kwota(0, 100);
        r.WarPPKpdsPan = los.Kwota(0, 100);
    }
    if (los.Szansa(3))
        r.PPKimportFir = los.Kwota(-50, 200);
    if (los.Szansa(5)) {
        r.WpisKChTAK = true;
        r.WartoscKCh = los.Kwota(0, 800);
    }
    if (los.Szansa(5)) {
        r.WpisZalTak = true;
        r.ZalPodatku = los.Kwota(0, 900);
    }
    // Zeroing all of the tax and zeroing part of it are drawn so that a record never gets both.
    if (los.Szansa(4))
        r.ZaniechAll = true;
    else if (los.Szansa(4))
        r.ZalZaniech = los.Kwota(0, 300);
    r.BezOgranNFZ = los.Szansa(5);
    if (los.Szansa(3)) {
        r.KorektaTAK = true;
        r.Brutto = los.Kwota(0, 9000);
        r.Przychod = r.Brutto;
        r.DoWyplaty = los.Kwota(0, 7000);
        r.ZalPodatku = los.Kwota(0, 900);
    }
    if (los.Szansa(5))
        r.UlgaEkstra = los.Kwota(0, 500);
    if (los.Szansa(20))
        r.ProcentGP = los.Szansa(50) ? 100 : los.Stawka(0, 100);
    else if (los.Szansa(20))
        r.PrzelewGP = los.Kwota(0, 5000);
    r.NformatWyp = los.Szansa(20) ? FormatWypZero : FormatWypDrugi;
    r.ZestawNIE = los.Szansa(50);
    return r;
}

// The method depends only on the number: nr 40 gives REF0, 41 gives DRUGI, 42 gives Aktual.
TustawFmtKalk SposobWyliczenia(std::int64_t nr)
{
    switch (nr % 20) {
    case 0: return UstawFmwREF0;
    case 1: return UstawFmwDRUGI;
    default: return UstawFmwAktual;
    }
}

// Only numbers with remainder 3 by 7, such as 3, 10 and 17, are calculated for a firm without PPK.
bool FirmaPPK(std::int64_t nr) { return nr % 7 != 3; }

// ---- the digest ----

struct Tskrot {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void Bajty(const void* p, size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            // Each byte is mixed in, in order, so the same bytes in another order give another
            // hash.
            h ^= b[i];
            h *= 0x100000001b3ULL;
        }
    }
    // The exact bits are hashed, so 0.0 and -0.0 give different digests, as do values that differ
    // only in the last bit.
    void Liczba(double d) { Bajty(&d, sizeof d); }
    void Calk(std::int64_t v) { Bajty(&v, sizeof v); }
    // The raw UTF-16 code units are hashed, not a converted encoding.
    void Tekst(const QString& s) { Bajty(s.constData(), sizeof(QChar) * static_cast<size_t>(s.size())); }
};

// Every described field and every line and slot, exactly.
template <typename F>
void KazdePole(TrekordPlac& r, F&& f)
{
    // The visit reaches each described field through its accessor, and the field's type chooses
    // how it is printed and hashed.
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        std::visit(
            [&](auto dostep) {
                auto& pole = dostep(r);
                using T = std::decay_t<decltype(pole)>;
                if constexpr (std::is_same_v<T, double>)
                    f(o.pole, QString::number(pole, 'g', 17), [&](Tskrot& s) { s.Liczba(pole); });
                else if constexpr (std::is_same_v<T, QString>)
                    f(o.pole, pole, [&](Tskrot& s) { s.Tekst(pole); });
                else if constexpr (std::is_same_v<T, TskladnikPlacy>)
                    f(o.pole, QString::number(pole.SKzloty, 'g', 17), [&](Tskrot& s) {
                        s.Liczba(pole.SKzloty);
                        for (int k = 1; k <= 4; ++k)
                            s.Liczba(pole.SKodczyt[k]);
                        s.Tekst(pole.SKopis.SKsymbol);
                    });
                else if constexpr (std::is_same_v<T, TdefiAbsSwiadcz>)
                    f(o.pole, QString(), [](Tskrot&) {});
                else
                    f(o.pole, QString::number(static_cast<long long>(pole)),
                      [&](Tskrot& s) { s.Calk(static_cast<std::int64_t>(pole)); });
            },
            o.dostep);
    }
    // Each insurance line contributes six values, shown as linia followed by the line and value
    // numbers.
    for (int i = 0; i < IleRodzajowUbezp; ++i) {
        const TopisUbezp& l = r.Ubezpiecze.linie[static_cast<size_t>(i)];
        const double w[] = {l.podstawa, l.PrcOsoby, l.WarOsoby, l.PrcFirmy, l.WarFirmy, l.WarRazem};
        for (int k = 0; k < 6; ++k)
            f(QStringLiteral("linia%1.%2").arg(i).arg(k), QString::number(w[k], 'g', 17),
              [&](Tskrot& s) { s.Liczba(w[k]); });
    }
    // Every slot is included, numbered from 1 to Rozmiar, whether or not a component fills it.
    for (int n = 1; n <= TskladnikiListy::Rozmiar; ++n) {
        const double z = r.Skladniki[n].SKzloty;
        f(QStringLiteral("slot%1").arg(n), QString::number(z, 'g', 17), [&](Tskrot& s) { s.Liczba(z); });
    }
    const double reszta[] = {r.StawkaDzien, r.StawkaGodzi, r.PodsTeoret, r.ROBO_POZDRO, r.USplusKCh,
                             r.RstarePP.KchZpodatku};
    // These six values share the display name reszta and are told apart only by their order.
    for (double d : reszta)
        f(QStringLiteral("reszta"), QString::number(d, 'g', 17), [&](Tskrot& s) { s.Liczba(d); });
}

// The number alone fixes the record, the method and the PPK flag, so --wyplata K recalculates
// exactly the payment counted as K in the digest.
TrekordPlac Policzona(std::int64_t nr)
{
    TrekordPlac r = Wyplata(nr);
    r.WYLICZ_REKORD(SposobWyliczenia(nr), Parametry(), FirmaPPK(nr));
    return r;
}

int Pokaz(std::int64_t nr)
{
    TrekordPlac r = Policzona(nr);
    QTextStream out(stdout);
    // Each field is printed as name = value, and its hashing callback is ignored.
    KazdePole(r, [&](const QString& nazwa, const QString& wartosc, auto&&) { out << nazwa << " = " << wartosc << '\n'; });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The --wyplata form is checked first, so its argument is never taken as a file name.
    if (argc == 3 && std::strcmp(argv[1], "--wyplata") == 0)
        return Pokaz(std::stoll(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "użycie: %s PLIK [LICZBA] | --wyplata NUMER\n", argv[0]);
        return 2;
    }
    const std::int64_t ile = argc >= 3 ? std::stoll(argv[2]) : 1'000'000;
    QFile plik(QString::fromLocal8Bit(argv[1]));
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "nie można zapisać %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&plik);
    Tskrot calosc, blok;
    // The totals are summed in long double and printed to two places, apart from the bit-exact
    // hash.
    long double doWyplaty = 0, podatek = 0, zdrowotna = 0, skladki = 0;
    for (std::int64_t nr = 0; nr < ile; ++nr) {
        TrekordPlac r = Policzona(nr);
        // Every field is added to both hashes: the block's and the whole run's.
        KazdePole(r, [&](const QString&, const QString&, auto&& dodaj) {
            dodaj(blok);
            dodaj(calosc);
        });
        doWyplaty += r.DoWyplaty;
        podatek += r.ZalPodatku;
        zdrowotna += r.WartoscKCh;
        skladki += r.UbezpRazem;
        // A line is written after every 1000th payment and after the last. With 2500 payments,
        // blocks 0, 1 and 2 are written, and block 2 holds 500 payments.
        if ((nr + 1) % 1000 == 0 || nr + 1 == ile) {
            out << "blok " << nr / 1000 << ' ' << QString::number(blok.h, 16) << '\n';
            // The block hash restarts from its initial value, so each line depends only on its own
            // 1000 payments.
            blok = Tskrot();
        }
    }
    out << "wypłat " << ile << '\n'
        << "skrót " << QString::number(calosc.h, 16) << '\n'
        << "do wypłaty " << QString::number(static_cast<double>(doWyplaty), 'f', 2) << '\n'
        << "zaliczki " << QString::number(static_cast<double>(podatek), 'f', 2) << '\n'
        << "zdrowotna " << QString::number(static_cast<double>(zdrowotna), 'f', 2) << '\n'
        << "składki " << QString::number(static_cast<double>(skladki), 'f', 2) << '\n';
    std::printf("%lld wypłat, skrót %016llx\n", static_cast<long long>(ile), static_cast<unsigned long long>(calosc.h));
    return 0;
}
