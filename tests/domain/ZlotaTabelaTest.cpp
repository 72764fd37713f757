// The golden payments (dane/zlote_wyplaty.csv, one line each with its
// working) computed and checked to the grosz, and details of some of them the
// table does not show.
#include "domain/MetodySkladnikow.h"
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "PlaceTestowe.h"
#include "TabelaDanych.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Reads the golden payment table line by line, building a payment for each line whose cells all
// parse, computing it and checking its figures to the grosz; a damaged line yields a message with
// its place instead of a payment. ZloteZTabeli drives ZlotaZWiersza, which fills a TzlotaWyplata
// through TkomorkiWiersza, and ZlotaWyplata then turns it into a TrekordPlac for WYLICZ_REKORD.
// The optional expected figures are compared only where the line fills them. A second test builds
// lines in memory under the file's own header, and the last two compute hand-made payments
// (Wyplata) for figures the table lacks.
struct ZlotaTabela : UstawieniaPlacTest {};

// Builds a minimal payment for the hand-made checks: the list name for the month, the pay kind and
// amount, then the scheme, with Czysc first so that it comes before every assignment.
TrekordPlac Wyplata(TtypPlacy typ, double kwota, int rok, int msc, const TschematPlacowy& schemat)
{
    TrekordPlac r;
    r.Czysc();
    r.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
    r.TypPlacy = typ;
    r.WarPlacyStaw = kwota;
    r.WstawSchematPlacy13(schemat, 1.67);
    return r;
}

// What a golden line gives: the payment's inputs and its expected figures.
struct TskladnikZloty {
    // Left exactly as written in the cell and passed on to Skladnik as UTF-8.
    QString symbol;
    bool minus = false;
    // Stays me_Nieznana when the method name is not found; the line is then reported and never
    // computed.
    TmetodaSK metoda = me_Nieznana;
    double wartosc = 0;
    // Logic cell numbers 0 to 5: "*" fills all six and "-" leaves the list empty.
    std::vector<int> flagi;
};

// A benefit entry added to the payment as written; the dates stay text in the ddmm form the cell
// uses.
struct TswiadczenieZlote {
    int numer = 0;
    QString odDnia, doDnia;
    double dni = 0;
};

// Expected figures of one line: the plain doubles come from required columns, while each optional
// is compared only if its cell was filled.
struct TwynikZloty {
    // The default never survives a parsed line, because "format" is a required column.
    int format = FormatWypDrugi;
    double erc = 0, zdrowie = 0, dochodRound = 0, zaliczka = 0, doUrzedu = 0, netto = 0;
    std::optional<double> przychod, firma, kchZpodatku, stawka, odliczenie;
};

// Inputs of one golden line; the sch_ optionals replace single fields of the chosen scheme, and
// stawka, odliczenie, koszty and zaliczka are typed over the record after the scheme has been
// inserted.
struct TzlotaWyplata {
    QString nazwa;
    int rok = 0, msc = 0;
    TtypPlacy typ = tp_Pensja;
    double kwota = 0, dni = 0, godziny = 0;
    bool zlecenie = false;
    std::optional<double> schematProcentKosztow, schematStawka, schematOdliczenie, schematFunduszPracy;
    bool ppk = false;
    int formatWyplaty = FormatWypDrugi;
    bool do26 = false;
    int ulgaInna = 0;
    bool ryczalt = false, bezLimitu = false, zaniechanie = false;
    std::optional<double> stawka, odliczenie, koszty, zaliczka, podstawaSpoleczna, skladkaChorobowa;
    std::vector<TskladnikZloty> skladniki;
    std::optional<TswiadczenieZlote> swiadczenie;
    TwynikZloty wynik;
};

// A component's method by its short name (K1, D3, N1 ...).
std::optional<TmetodaSK> MetodaONazwie(const QString& nazwa)
{
    // Walks aMetody from 1 through LiczbaMetodSK inclusive and returns the first method whose
    // short name matches; nullopt lets the caller report the unknown name.
    for (int m = 1; m <= LiczbaMetodSK; ++m)
        if (aMetody(m).nazMet == nazwa)
            return aMetody(m).metoda;
    return std::nullopt;
}

// "Premi + K1 2000 *", several separated by ','.
std::vector<TskladnikZloty> SkladnikiZKomorki(TkomorkiWiersza& k)
{
    std::vector<TskladnikZloty> wynik;
    const QString tekst = k.Tekst("skladniki");
    if (tekst.isEmpty())
        return wynik;
    // Example: "Premi + K1 2000 *" gives symbol Premi, plus, method K1, value 2000 and cells
    // {0,…,5}; "Premi - K1 5 0/1/3" gives a minus component with cells {0,1,3}.
    for (const QString& opis : tekst.split(QLatin1Char(','))) {
        // simplified collapses runs of spaces, so extra spacing still yields five parts.
        const QStringList c = opis.simplified().split(QLatin1Char(' '));
        if (c.size() != 5 || (c[1] != QLatin1String("+") && c[1] != QLatin1String("-"))) {
            k.Blad("skladniki", QStringLiteral("\"%1\" zamiast: symbol, + lub -, metoda, wartość, komórki").arg(opis));
            // Returns what was read so far; the recorded fault already keeps the whole line out of
            // the results.
            return wynik;
        }
        TskladnikZloty s;
        s.symbol = c[0];
        s.minus = c[1] == QLatin1String("-");
        const std::optional<TmetodaSK> m = MetodaONazwie(c[2]);
        // The fault is recorded but parsing goes on, so k still holds the first fault of the line.
        if (!m)
            k.Blad("skladniki", QStringLiteral("nieznana metoda %1").arg(c[2]));
        s.metoda = m.value_or(me_Nieznana);
        s.wartosc = k.LiczbaZTekstu("skladniki", c[3]);
        if (c[4] == QLatin1String("*"))
            s.flagi = {0, 1, 2, 3, 4, 5};
        else if (c[4] != QLatin1String("-"))
            for (const QString& f : c[4].split(QLatin1Char('/'))) {
                // The number is cast to int before the 0-5 check; "0/7" fails on the 7 with "poza
                // 0-5".
                const int n = static_cast<int>(k.LiczbaZTekstu("skladniki", f));
                if (n < 0 || n > 5)
                    k.Blad("skladniki", QStringLiteral("komórka logiki %1 poza 0-5").arg(f));
                s.flagi.push_back(n);
            }
        wynik.push_back(s);
    }
    return wynik;
}

std::optional<TswiadczenieZlote> SwiadczenieZKomorki(TkomorkiWiersza& k)
{
    const QString tekst = k.Tekst("swiadczenie");
    if (tekst.isEmpty())
        return std::nullopt;
    const QStringList c = tekst.simplified().split(QLatin1Char(' '));
    // Four parts in order: number, from, to, days; anything else is one fault and no benefit.
    if (c.size() != 4) {
        k.Blad("swiadczenie", QStringLiteral("\"%1\" zamiast: numer, od (ddmm), do (ddmm), dni").arg(tekst));
        return std::nullopt;
    }
    return TswiadczenieZlote{static_cast<int>(k.LiczbaZTekstu("swiadczenie", c[0])), c[1], c[2],
                             k.LiczbaZTekstu("swiadczenie", c[3])};
}

// One line of the golden file; a fault of the line in k.PierwszyBlad().
TzlotaWyplata ZlotaZWiersza(TkomorkiWiersza& k)
{
    // Every cell is read even after a fault, so the line's message is its first fault in reading
    // order.
    TzlotaWyplata w;
    w.nazwa = k.Tekst("nazwa");
    if (w.nazwa.isEmpty())
        k.Blad("nazwa", QStringLiteral("pusta komórka"));
    w.rok = k.CalkowitaWymagana("rok");
    w.msc = k.CalkowitaWymagana("msc");
    if (w.msc < 1 || w.msc > 12)
        k.Blad("msc", QStringLiteral("miesiąc poza 1-12"));
    const QString rodzaj = k.Tekst("rodzaj");
    // An empty cell or "pensja" keeps the default tp_Pensja; any other word is a fault.
    if (rodzaj == QStringLiteral("dniówka"))
        w.typ = tp_Dniowkowa;
    else if (rodzaj == QStringLiteral("godzinówka"))
        w.typ = tp_Godzinowa;
    else if (rodzaj == QLatin1String("umowa"))
        w.typ = tp_Umowna;
    else if (!rodzaj.isEmpty() && rodzaj != QLatin1String("pensja"))
        k.Blad("rodzaj", QStringLiteral("nieznany rodzaj płacy %1").arg(rodzaj));
    w.kwota = k.LiczbaWymagana("kwota");
    w.dni = k.Liczba("dni").value_or(0);
    w.godziny = k.Liczba("godziny").value_or(0);
    const QString schemat = k.Tekst("schemat");
    // An empty cell or "etat" selects the employment scheme; only "zlecenie" selects the contract
    // one.
    w.zlecenie = schemat == QLatin1String("zlecenie");
    if (!schemat.isEmpty() && !w.zlecenie && schemat != QLatin1String("etat"))
        k.Blad("schemat", QStringLiteral("nieznany schemat %1").arg(schemat));
    w.schematProcentKosztow = k.Liczba("sch_koszty_proc");
    w.schematStawka = k.Liczba("sch_stawka");
    w.schematOdliczenie = k.Liczba("sch_odliczenie");
    w.schematFunduszPracy = k.Liczba("sch_fundusz_pracy");
    w.ppk = k.Tak("ppk");
    // The format before computing defaults to FormatWypDrugi, while the expected "format" further
    // down is required.
    w.formatWyplaty = k.Calkowita("format_przed", FormatWypDrugi);
    w.do26 = k.Tak("do26");
    w.ulgaInna = k.Calkowita("ulga_inna", 0);
    w.ryczalt = k.Tak("ryczalt");
    w.bezLimitu = k.Tak("bez_limitu");
    w.zaniechanie = k.Tak("zaniechanie");
    w.stawka = k.Liczba("stawka");
    w.odliczenie = k.Liczba("odliczenie");
    w.koszty = k.Liczba("koszty");
    w.zaliczka = k.Liczba("zaliczka");
    w.podstawaSpoleczna = k.Liczba("podst_spoleczna");
    w.skladkaChorobowa = k.Liczba("skladka_chorobowa");
    w.skladniki = SkladnikiZKomorki(k);
    w.swiadczenie = SwiadczenieZKomorki(k);
    TwynikZloty& o = w.wynik;
    o.format = k.CalkowitaWymagana("format");
    o.erc = k.LiczbaWymagana("erc");
    o.zdrowie = k.LiczbaWymagana("zdrowotna");
    o.przychod = k.Liczba("przychod");
    o.dochodRound = k.LiczbaWymagana("dochod");
    o.zaliczka = k.LiczbaWymagana("zaliczka_wyn");
    o.doUrzedu = k.LiczbaWymagana("do_urzedu");
    o.netto = k.LiczbaWymagana("netto");
    o.firma = k.Liczba("firma");
    o.kchZpodatku = k.Liczba("zdrowotna_z_podatku");
    o.stawka = k.Liczba("stawka_wyn");
    o.odliczenie = k.Liczba("odliczenie_wyn");
    return w;
}

// Every line of a golden table; a damaged line is reported with its place.
std::vector<std::pair<QString, TzlotaWyplata>> ZloteZTabeli(const TtabelaDanych& t, QStringList& bledy)
{
    // Each row gets its own TkomorkiWiersza; a line enters the result only with no fault, paired
    // with its place as "file:line", otherwise only its first fault goes to bledy.
    std::vector<std::pair<QString, TzlotaWyplata>> wynik;
    for (const TwierszDanych& wiersz : t.Wiersze()) {
        TkomorkiWiersza k(t, wiersz);
        TzlotaWyplata w = ZlotaZWiersza(k);
        if (k.PierwszyBlad().isEmpty())
            wynik.emplace_back(k.Miejsce(), std::move(w));
        else
            bledy << k.PierwszyBlad();
    }
    return wynik;
}

// The payment of a golden line: the person's exemptions are known before the
// scheme is applied, the clerk's values are typed after it. The one place the
// table builds a payment.
TrekordPlac ZlotaWyplata(const TzlotaWyplata& w)
{
    // Record fields the scheme may depend on (format, kind, amount, days, hours, the do26 and
    // other reliefs) are set before WstawSchematPlacy13, and the clerk's overrides after it, so
    // the overrides are not replaced by scheme values.
    TrekordPlac r;
    r.Czysc();
    r.NazwaListy = TnazwyList::UtworzNazwe(w.rok, w.msc, QStringLiteral("Płace"));
    r.NformatWyp = w.formatWyplaty;
    r.TypPlacy = w.typ;
    r.WarPlacyStaw = w.kwota;
    r.DniRobocze = w.dni;
    r.GodzRobocze = w.godziny;
    r.ToUlgaXX = w.do26;
    r.RodzUlgiIn = w.ulgaInna;
    TschematPlacowy s = w.zlecenie ? SchematZlecenie() : SchematEtat();
    // Each value_or keeps the scheme's own value when the line leaves the cell empty.
    s.spProcKuzysk = w.schematProcentKosztow.value_or(s.spProcKuzysk);
    s.spPrcPodatku = w.schematStawka.value_or(s.spPrcPodatku);
    s.spOdliPodatk = w.schematOdliczenie.value_or(s.spOdliPodatk);
    s.spFunduPracy = w.schematFunduszPracy.value_or(s.spFunduPracy);
    r.WstawSchematPlacy13(s, 1.67);
    r.DoRyczaltu = w.ryczalt;
    r.BezOgranNFZ = w.bezLimitu;
    r.ZaniechAll = w.zaniechanie;
    // An empty cell leaves whatever value the record holds after the scheme.
    r.PrcPodatku = w.stawka.value_or(r.PrcPodatku);
    r.Odliczenia = w.odliczenie.value_or(r.Odliczenia);
    r.WarUzysk = w.koszty.value_or(r.WarUzysk);
    if (w.zaliczka) {
        // WpisZalTak goes with the typed advance, which is entered as a value in its own right.
        r.WpisZalTak = true;
        r.ZalPodatku = *w.zaliczka;
    }
    if (w.podstawaSpoleczna) {
        r.InnePodsUb = true;
        // One typed base covers both the ru_Emeryt and ru_Rentow insurance; other insurances keep
        // their computed base.
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
            r.Ubezpiecze[ru].InnaPods = true;
            r.Ubezpiecze[ru].podstawa = *w.podstawaSpoleczna;
        }
    }
    if (w.skladkaChorobowa) {
        r.InneSklaUb = true;
        // The sickness contribution is typed as an amount: the rate is zeroed and WarOsoby set.
        r.Ubezpiecze[ru_Chorob].PrcOsoby = 0;
        r.Ubezpiecze[ru_Chorob].WarOsoby = *w.skladkaChorobowa;
    }
    for (const TskladnikZloty& k : w.skladniki) {
        // The UTF-8 bytes are held in a named array so that constData points into them for the
        // whole Skladnik call.
        const QByteArray symbol = k.symbol.toUtf8();
        r.DopisanoSkladnik(Skladnik(symbol.constData(), k.minus, k.metoda, k.wartosc, k.flagi));
    }
    if (w.swiadczenie) {
        TdefiAbsSwiadcz d;
        d.NumerSw = w.swiadczenie->numer;
        d.Od_Dnia = w.swiadczenie->odDnia;
        d.Do_Dnia = w.swiadczenie->doDnia;
        d.Dni_Wyp = w.swiadczenie->dni;
        r.DopisanoSwiadcz(d);
    }
    return r;
}

// Compares only when the line gave the figure; pole names the field in the failure message.
void PorownajOpcjonalna(const char* pole, double wynik, const std::optional<double>& oczekiwana)
{
    if (oczekiwana) {
        EXPECT_DOUBLE_EQ(wynik, *oczekiwana) << pole;
    }
}

// ZV_DANE_DOMENY is joined with the file name at compile time.
const QString kPlikZlotych = QStringLiteral(ZV_DANE_DOMENY "/zlote_wyplaty.csv");

TEST_F(ZlotaTabela, KazdaWyplataDoGrosza)
{
    TtabelaDanych t;
    // An unreadable file stops the test here, as there is nothing to compare.
    ASSERT_TRUE(t.Czytaj(kPlikZlotych)) << t.Blad().toStdString();
    QStringList bledy;
    const auto wyplaty = ZloteZTabeli(t, bledy);
    // Each damaged line is its own failure, while the good lines are still checked below.
    for (const QString& b : bledy)
        ADD_FAILURE() << b.toStdString();
    // Every case of the file is there, each under its own name.
    EXPECT_GE(wyplaty.size(), 41u);
    // Two lines under one name would make a failure's trace ambiguous, so duplicates fail.
    QStringList nazwy;
    for (const auto& [miejsce, w] : wyplaty) {
        EXPECT_FALSE(nazwy.contains(w.nazwa)) << miejsce.toStdString() << ": " << w.nazwa.toStdString();
        nazwy << w.nazwa;
    }
    for (const auto& [miejsce, w] : wyplaty) {
        // A failure names the file and the line of its case.
        const std::string plik = miejsce.section(QLatin1Char(':'), 0, -2).toStdString();
        const int linia = miejsce.section(QLatin1Char(':'), -1).toInt();
        ::testing::ScopedTrace slad(plik.c_str(), linia, w.nazwa.toStdString());
        TrekordPlac r = ZlotaWyplata(w);
        // Computed with the line's own ppk setting.
        r.WYLICZ_REKORD(UstawFmwAktual, P, w.ppk);
        const TwynikZloty& o = w.wynik;
        EXPECT_EQ(r.NformatWyp, o.format);
        EXPECT_DOUBLE_EQ(r.UbOsobyERC, o.erc);
        EXPECT_DOUBLE_EQ(r.WartoscKCh, o.zdrowie);
        EXPECT_DOUBLE_EQ(r.DochodRound, o.dochodRound);
        EXPECT_DOUBLE_EQ(r.ZalPodatku, o.zaliczka);
        EXPECT_DOUBLE_EQ(r.DoUrzedu, o.doUrzedu);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, o.netto);
        // The table holds no expected value here; the figure is only required to be non-negative.
        EXPECT_GE(r.USplusKCh, 0);
        PorownajOpcjonalna("przychód", r.Przychod, o.przychod);
        PorownajOpcjonalna("składki firmy", r.UbezpFirmy, o.firma);
        PorownajOpcjonalna("zdrowotna z podatku", r.RstarePP.KchZpodatku, o.kchZpodatku);
        PorownajOpcjonalna("stawka", r.PrcPodatku, o.stawka);
        PorownajOpcjonalna("odliczenie", r.Odliczenia, o.odliczenie);
    }
}

// A damaged golden line fails with its file and line, never passes unread.
TEST(ZloteWiersze, UszkodzonyWierszPodajeSwojaLinie)
{
    // The real file is read only for its header, so the lines built here carry exactly the columns
    // the golden file has.
    TtabelaDanych wzor;
    ASSERT_TRUE(wzor.Czytaj(kPlikZlotych)) << wzor.Blad().toStdString();
    const QString naglowek = wzor.Kolumny().join(QLatin1Char(';'));
    // A good line: "pensja 5000" with its figures; each case spoils one cell.
    auto linia = [&](const char* kolumna, const char* wartosc) {
        // Every cell starts empty and only the columns of the good case are filled; these figures
        // are the ones UjemneZaniechanieNieZwiekszaPodatku computes for 5000 in February 2026.
        QStringList c(wzor.Kolumny().size(), QString());
        auto ustaw = [&](const char* k, const char* v) { c[wzor.Kolumny().indexOf(QLatin1String(k))] = QString::fromUtf8(v); };
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"nazwa", "pensja 5000"}, {"rok", "2025"}, {"msc", "3"}, {"kwota", "5000"}, {"format", "2"},
                 {"erc", "685.50"}, {"zdrowotna", "388.31"}, {"dochod", "4065"}, {"zaliczka_wyn", "187.80"},
                 {"do_urzedu", "188"}, {"netto", "3738.19"}})
            ustaw(k, v);
        // With a null column the line stays good; otherwise one cell is overwritten after the good
        // values.
        if (kolumna)
            ustaw(kolumna, wartosc);
        return c.join(QLatin1Char(';'));
    };
    struct Przypadek {
        const char* opis;
        QString wiersz;
        const char* blad; // what the message must hold; empty: the line is good
    };
    const Przypadek przypadki[] = {
        {"dobry wiersz", linia(nullptr, nullptr), ""},
        {"przecinek dziesiętny", linia("netto", "3738,19"), "test.csv:4: kolumna netto: \"3738,19\" nie jest liczbą"},
        {"pusta kwota wymagana", linia("erc", ""), "test.csv:4: kolumna erc: pusta komórka"},
        {"nieznana metoda", linia("skladniki", "Premi + X9 100 *"), "test.csv:4: kolumna skladniki: nieznana metoda X9"},
        {"składnik bez komórek", linia("skladniki", "Premi + K1 100"), "test.csv:4: kolumna skladniki:"},
        {"komórka logiki poza zakresem", linia("skladniki", "Premi + K1 100 0/7"), "poza 0-5"},
        {"flaga inna niż tak", linia("ppk", "1"), "test.csv:4: kolumna ppk:"},
        {"nieznany rodzaj", linia("rodzaj", "akord"), "test.csv:4: kolumna rodzaj:"},
        {"miesiąc 13", linia("msc", "13"), "test.csv:4: kolumna msc:"},
        {"format ułamkowy", linia("format", "2.01"), "test.csv:4: kolumna format: nie jest liczbą całkowitą"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QByteArray tekst = ("# opis\n" + naglowek + "\n\n" + p.wiersz + "\n").toUtf8();
        TtabelaDanych t;
        ASSERT_TRUE(t.CzytajTekst(QStringLiteral("test.csv"), tekst)) << t.Blad().toStdString();
        QStringList bledy;
        const auto wyplaty = ZloteZTabeli(t, bledy);
        if (*p.blad == 0) {
            EXPECT_TRUE(bledy.isEmpty()) << bledy.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(wyplaty.size(), 1u);
        } else {
            // Exactly one message, because ZloteZTabeli reports only the first fault of a line.
            ASSERT_EQ(bledy.size(), 1);
            EXPECT_TRUE(bledy[0].contains(QString::fromUtf8(p.blad))) << bledy[0].toStdString();
            EXPECT_TRUE(wyplaty.empty());
        }
    }
    // A line with a cell too few or too many stops the whole file at its line.
    TtabelaDanych t;
    // A trailing ";" adds one cell too many; with no blank line the data line is test.csv:3, and
    // here reading fails for the whole text, not for one line.
    EXPECT_FALSE(t.CzytajTekst(QStringLiteral("test.csv"), ("# opis\n" + naglowek + "\n" + linia(nullptr, nullptr) + ";\n").toUtf8()));
    EXPECT_TRUE(t.Blad().startsWith(QStringLiteral("test.csv:3: "))) << t.Blad().toStdString();
    // A text with only a description line and no header is refused.
    EXPECT_FALSE(t.CzytajTekst(QStringLiteral("test.csv"), QByteArray("# tylko opis\n")));
}

// Details of golden rows that the table does not show.
TEST_F(ZlotaTabela, SzczegolyWierszy)
{
    // PPK: the employer's part is income but no contribution base.
    firmaPPK = true;
    // 7300 × 1.5 % = 109.50 for the employer and 7300 × 2 % = 146.00 for the employee; the income
    // base 7409.50 is 7300 + 109.50.
    TrekordPlac p = Wyplata(tp_Pensja, 7300, 2022, 7, SchematEtat());
    p.WarUzysk = 300;
    p.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(p.WarPPKSumFir, 109.50);
    EXPECT_DOUBLE_EQ(p.WarPPKSumPan, 146.00);
    EXPECT_DOUBLE_EQ(p.PodsTeoret, 7409.50);
    // 6299.17 is 7300 × 0.8629, so it rests on the salary without the employer's 109.50.
    EXPECT_DOUBLE_EQ(p.Ubezpiecze[ru_Zdrowo].podstawa, 6299.17);
    EXPECT_DOUBLE_EQ(p.WarUzysk, 300); // the 2021 check works on its own copy

    // Sick pay: the benefit entry is information only; the absence deduction
    // and the sick pay reach their bases.
    firmaPPK = false;
    TrekordPlac c = Wyplata(tp_Pensja, 6000, 2026, 3, SchematEtat());
    // Five days of 30 out of 6000: 6000 / 30 × 5 = 1000.00, giving a social base of 6000 − 1000 =
    // 5000.
    c.DopisanoSkladnik(Skladnik("Nieob", true, me_DniWyn30, 5, {0, 1, 2, 3, 4, 5}));
    // The sick pay is a flat amount set only in cells 0, 1 and 3; gross is 5000 + 690.30 =
    // 5690.30, while the fund base stays at 5000.
    c.DopisanoSkladnik(Skladnik("Chor8", false, me_KwotaKlw, 690.30, {0, 1, 3}));
    c.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(c.Skladniki[1].SKzloty, 1000.00);
    EXPECT_DOUBLE_EQ(c.PodSpolecz, 5000.00);
    EXPECT_DOUBLE_EQ(c.Brutto, 5690.30);
    EXPECT_DOUBLE_EQ(c.Ubezpiecze[ru_FunPra].podstawa, 5000.00);

    // The flat-rate contract at exactly the threshold is the small-contract kind.
    TschematPlacowy s = SchematZlecenie();
    // Cost percentage zero, so the amount alone is checked against the threshold.
    s.spProcKuzysk = 0;
    TrekordPlac f = Wyplata(tp_Umowna, 200, 2026, 5, s);
    f.DoRyczaltu = true;
    f.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    // At 200 exactly the flat-rate kind is 2; one grosz more, recomputed on the same record, gives
    // 0.
    EXPECT_EQ(f.NumerRyczalt(false, P), 2);
    f.WarPlacyStaw = 200.01;
    f.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(f.NumerRyczalt(false, P), 0);
}

// A typed abandoned part below zero never raises the amount due to the tax
// office above the advance.
TEST_F(ZlotaTabela, UjemneZaniechanieNieZwiekszaPodatku)
{
    TrekordPlac r = Wyplata(tp_Pensja, 5000, 2026, 2, SchematEtat());
    // A negative abandoned part is reset to 0 and the amount due stays at the rounded advance.
    r.ZalZaniech = -50;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    // 4314.50 - 250 -> 4065 x 12 % = 487.80 - 300 = 187.80 -> 188.
    EXPECT_DOUBLE_EQ(r.ZalPodatku, 187.80);
    EXPECT_DOUBLE_EQ(r.ZalZaniech, 0);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 188);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 3738.19);
    // A positive one is kept: 187.80 - 87.80 = 100.
    r.ZalZaniech = 87.80;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 100);
}

} // namespace
