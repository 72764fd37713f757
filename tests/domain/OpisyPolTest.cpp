// Board field descriptions: cards and column lists for reports and the
// filter, the person-data report's columns and sums, the group-edit descriptor.
#include "domain/OpisyPol.h"

#include <gtest/gtest.h>

#include "ZestawTestowy.h"

namespace {

// A dataset of one record, enough for what the descriptions read.
class ZbiorTestowy : public IZbiorPol {
public:
    // One field of the single record: its name, label, kind and value.
    struct Pole {
        QString nazwa;
        QString etykieta;
        TrodzajPolaZbioru rodzaj;
        QVariant wartosc;
    };
    std::vector<Pole> pola;

    int LiczbaPol() const override { return static_cast<int>(pola.size()); }
    // The lookup ignores case and gives -1 for an unknown name, so PoleONazwie can find
    // "nazwisko".
    int IndeksPola(const QString& nazwa) const override
    {
        for (int i = 0; i < LiczbaPol(); ++i)
            if (pola[i].nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    QString NazwaPola(int i) const override { return pola[i].nazwa; }
    QString EtykietaPola(int i) const override { return pola[i].etykieta; }
    TrodzajPolaZbioru RodzajPola(int i) const override { return pola[i].rodzaj; }
    QVariant WartoscPola(int i) const override { return pola[i].wartosc; }
    // The text comes from QVariant::toString of the stored value.
    QString TekstPola(int i) const override { return pola[i].wartosc.toString(); }
};

// lp is the order number that cards group by; raport and filtr decide which column lists the field
// enters.
TopisPola Opis(const char* nazwa, const char* tytul, int lp, bool raport, bool filtr)
{
    TopisPola o;
    o.opNazwa = QString::fromUtf8(nazwa);
    o.opTytul = QString::fromUtf8(tytul);
    o.opLporz = lp;
    o.opRaport = raport;
    o.opFiltr = filtr;
    return o;
}

// The cards cover order numbers 1..5 and 11. UWAGI, with number 0, falls on no card, and PESEL
// loses its number 3 to the later PESEL2.
TopisyPol Plansza()
{
    TopisyPol t;
    t.Inicjuj();
    t.DodajPole(Opis("NAZWISKO", "Nazwisko", 1, true, true));
    t.DodajPole(Opis("IMIE", "Imię", 2, true, false));
    t.DodajPole(Opis("UWAGI", "Uwagi", 0, true, true));
    t.DodajPole(Opis("PESEL", "PESEL", 3, false, true));
    t.DodajPole(Opis("PESEL2", "PESEL (nowy)", 3, true, true)); // the same order number: only this one
    t.DodajPole(Opis("MIASTO", "Miasto", 11, true, true));
    t.DodajKarte(QStringLiteral("Osobowe"), 1, 5);
    t.DodajKarte(QStringLiteral("Adres"), 11, 11);
    // A range with no columns adds no card, as the two cards checked below show.
    t.Pola_Karty(20, 30); // no column uses these numbers
    return t;
}

} // namespace

TEST(OpisyPol, KartyIListyKolumnDlaRaportuIFiltra)
{
    const TopisyPol t = Plansza();
    ASSERT_EQ(t.aKarty.size(), 2u);
    // The card name is stored with a leading ">".
    EXPECT_EQ(t.aKarty[0].pkKarta, QStringLiteral(">Osobowe"));
    EXPECT_EQ(t.aKarty[0].pkIndex, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(t.aKarty[1].pkIndex, (std::vector<int>{5}));

    QStringList pola{QStringLiteral("stare")};
    QStringList tytuly;
    QString karta;
    // For the filter, only opFiltr columns appear, so IMIE is dropped. The lists are replaced, and
    // the card marker leads both of them.
    t.WydajKarte(copDoFiltra, 0, karta, &pola, &tytuly, true, true);
    EXPECT_EQ(karta, QStringLiteral(">Osobowe"));
    EXPECT_EQ(pola, (QStringList{">", "NAZWISKO", "PESEL2"}));
    EXPECT_EQ(tytuly, (QStringList{">Osobowe", "Nazwisko", "PESEL (nowy)"}));
    // With the sixth argument false, no card marker enters the list; in the report list IMIE
    // appears.
    t.WydajKarte(copNaRaport, 0, karta, nullptr, &tytuly, false, true);
    EXPECT_EQ(tytuly, (QStringList{"Nazwisko", "Imię", "PESEL (nowy)"}));
    // Card index 5 does not exist, so karta stays empty.
    t.WydajKarte(copNaRaport, 5, karta, &pola, &tytuly, true, false);
    EXPECT_TRUE(karta.isEmpty());
    // With both lists null, karta is not filled even for a valid card.
    t.WydajKarte(copNaRaport, 0, karta, nullptr, nullptr, true, true);
    EXPECT_TRUE(karta.isEmpty());

    // WydajPolaTytuly walks every card in turn, each led by its marker; UWAGI and PESEL, which
    // belong to no card, never appear.
    t.WydajPolaTytuly(copNaRaport, &pola, &tytuly, true);
    EXPECT_EQ(pola, (QStringList{">", "NAZWISKO", "IMIE", "PESEL2", ">", "MIASTO"}));
    EXPECT_EQ(tytuly.size(), pola.size());
    // Without markers, the filter list keeps only its three columns.
    t.WydajPolaTytuly(copDoFiltra, &pola, nullptr, false);
    EXPECT_EQ(pola, (QStringList{"NAZWISKO", "PESEL2", "MIASTO"}));
}

TEST(OpisyPol, OpisPolaIWartoscZeZbioru)
{
    const TopisyPol t = Plansza();
    ZbiorTestowy ds;
    ds.pola = {{"NAZWISKO", "Nazwisko", TrodzajPolaZbioru::Tekst, QStringLiteral("Kowalska")},
               {"BRUTTO", "Brutto", TrodzajPolaZbioru::Zmienne, 1234.5}};

    // A description is found by the field's name; opDobre marks a match.
    const TopisPola o = t.OpisDlaPola(PoleONazwie(&ds, QStringLiteral("nazwisko")));
    EXPECT_TRUE(o.opDobre);
    EXPECT_EQ(o.opTytul, QStringLiteral("Nazwisko"));
    // A field without a description gets a default with every flag off.
    const TopisPola brak = t.OpisDlaPola(PoleONazwie(&ds, QStringLiteral("BRUTTO")));
    EXPECT_FALSE(brak.opDobre);
    EXPECT_FALSE(brak.opRaport || brak.opFiltr || brak.opWyslij || brak.opQuasiL || brak.opZapis);
    // OpisDlaNazwy, unlike the dataset lookup, is case-sensitive.
    EXPECT_FALSE(t.OpisDlaNazwy(QStringLiteral("nazwisko")).opDobre); // names compare exactly

    TpoleZbioru pole;
    // IstniejePole looks up the description's name in the dataset and stores the field index in
    // pole; JakoStr gives that field's text, or empty when no such field exists.
    EXPECT_TRUE(TopisyPol::IstniejePole(t.aPola[0], &ds, pole));
    EXPECT_EQ(pole.indeks, 0);
    EXPECT_EQ(TopisyPol::JakoStr(t.aPola[0], &ds), QStringLiteral("Kowalska"));
    EXPECT_FALSE(TopisyPol::IstniejePole(t.aPola[1], &ds, pole));
    EXPECT_TRUE(TopisyPol::JakoStr(t.aPola[1], &ds).isEmpty());
    // A default description has no name to find.
    EXPECT_FALSE(TopisyPol::IstniejePole(TopisPola(), &ds, pole));

    TXpole x;
    // IniStandard takes the title from the field label, NumPol from its index and WarPol from its
    // value, and the line still counts as empty.
    x.IniStandard(PoleONazwie(&ds, QStringLiteral("BRUTTO")));
    EXPECT_TRUE(x.Standard());
    EXPECT_EQ(x.Tytul, QStringLiteral("Brutto"));
    EXPECT_EQ(x.NumPol, 1);
    EXPECT_EQ(x.WarPol.toDouble(), 1234.5);
    EXPECT_TRUE(x.LinPusta());
    TdefiAbsSwiadcz d;
    ASSERT_TRUE(d.Inicjuj(as_InneSwiadczenia));
    // IniSwiadcze switches the column to the benefit, takes its name as the title, stores the
    // number and makes the line non-empty.
    x.IniSwiadcze(d, 3);
    EXPECT_FALSE(x.LinPusta());
    EXPECT_EQ(x.iNumer, 3);
    EXPECT_EQ(x.Tytul, d.NazwaSw());
    // IniSkladnik switches the column to a component; a default component leaves the line empty
    // again.
    x.IniSkladnik(TskladnikPlacy(), 2);
    EXPECT_TRUE(x.Skladnik());
    EXPECT_TRUE(x.LinPusta());
}

TEST(OpisyPol, WierszDanychOsobowychZeSwiadczeniami)
{
    const TkatalogSkladnikow bezTypow;
    TpolaDaOs w;
    // Titles are turned into columns: the benefit title expands into a block starting at position
    // 1, and FidxSklad stays -1 because no component title was given.
    w.Inwokacja(bezTypow, {QStringLiteral("Nazwisko"), QString::fromUtf8(TytulSwiadczenDaOs), QStringLiteral("  ")}, true,
                false);
    EXPECT_EQ(w.aPola.size(), 31u);
    EXPECT_EQ(w.FidxSwiad, 1);
    EXPECT_EQ(w.FidxSklad, -1);
    EXPECT_TRUE(w.aPola[1].Swiadcze());

    TskladnikiListy sl;
    sl[1].SKzloty = 100;
    w.DodajSklad(sl, 1); // no component columns: nothing changes
    for (const TpoleDaOs& p : w.aPola)
        EXPECT_EQ(p.waFlo, 0);

    ZbiorTestowy ds;
    ds.pola = {{"NAZ", "Inne", TrodzajPolaZbioru::Tekst, QStringLiteral("x")}};
    // Dataset columns are filled by matching a column title with a field label, and "Nazwisko"
    // matches no label here.
    w.DodajStand(&ds);
    QString tytul, tresc;
    int typ = -1;
    // Its title matches no label: empty, and still a good column.
    EXPECT_TRUE(w.DobrePole(0, tytul, tresc, typ));
    EXPECT_EQ(tytul, QStringLiteral("Nazwisko"));
    EXPECT_TRUE(tresc.isEmpty());
    EXPECT_EQ(typ, 0);

    // Two sick-leave entries of 5 and 3 days; a sum record may count past the eight entries.
    TrekordPlac r;
    TdefiAbsSwiadcz ch;
    // Kind 0 is set up, and Dni_Wyp carries its days.
    ASSERT_TRUE(ch.Inicjuj(static_cast<TabsencSwiadcz>(0)));
    ch.Dni_Wyp = 5;
    r.Absencje[1] = ch;
    ch.Dni_Wyp = 3;
    r.Absencje[2] = ch;
    r.ileAbsenc = 15;
    // The days are summed over the stored entries, 5 + 3 = 8, not taken from ileAbsenc.
    w.DodajSwiad(r);
    EXPECT_EQ(w.WydajPole(1).waInt, 8);
    EXPECT_TRUE(w.DobrePole(1, tytul, tresc, typ));
    EXPECT_EQ(tresc, QStringLiteral("8"));
    // The type is 2 for a whole-number column, 1 for money, as below, and 0 for a dataset column.
    EXPECT_EQ(typ, 2);
    EXPECT_FALSE(w.DobrePole(2, tytul, tresc, typ)); // a benefit kind without value
    // An index past the columns fails.
    EXPECT_FALSE(w.DobrePole(99, tytul, tresc, typ));
}

TEST(OpisyPol, SumySkladnikowTylkoZUzywanychPozycji)
{
    TkatalogSkladnikow katalog;
    TopisSkladnika premia;
    premia.SKsymbol = QStringLiteral("Premi");
    premia.SKnazwa = QStringLiteral("Premia");
    TopisSkladnika potr;
    potr.SKsymbol = QStringLiteral("Potr1");
    potr.SKnazwa = QStringLiteral("Potrącenie");
    potr.SKminus = true;
    // Premia adds and Potr1 deducts; the catalogue order gives the column order.
    katalog.Opisy = {premia, potr};

    TpolaDaOs w;
    // The component title expands into one column per catalogue type, followed by "other
    // additions" and "other deductions": 1 + 2 + 2 = 5.
    w.Inwokacja(katalog, {QStringLiteral("Nazwisko"), QString::fromUtf8(TytulSkladnikowDaOs)}, true, true);
    ASSERT_EQ(w.FidxSklad, 1);
    ASSERT_EQ(w.aPola.size(), 5u); // two types, then the other additions and deductions
    EXPECT_EQ(w.aPola[1].DajTytul(), QStringLiteral("Premia"));
    EXPECT_EQ(w.aPola[4].DajTytul(), QStringLiteral("Suma innych potrąceń"));

    // A sum record of two payments: twenty components counted, twelve slots held.
    TrekordPlac r;
    for (int i = 1; i <= 12; ++i) {
        // Slots whose number is divisible by 3 hold the deduction, and the others hold the
        // premium.
        r.Skladniki[i].SKopis = i % 3 == 0 ? potr : premia;
        r.Skladniki[i].SKzloty = 12.34 + i;
    }
    r.ileSkladn = 20;
    // Months are counted without repeats: the month added twice counts once, so the counter ends
    // at 2.
    w.DodajRMlis(24313);
    // Amounts are summed per component into the column of their type, and the deduction is held as
    // a positive sum.
    w.DodajSklad(r);
    w.DodajRMlis(24314);
    w.DodajRMlis(24313);
    // Premia: slots 1 2 4 5 7 8 10 11 = 8 * 12.34 + 48 = 146.72; deduction: 3 6 9 12 = 4 * 12.34 + 30 = 79.36.
    EXPECT_DOUBLE_EQ(w.aPola[1].waFlo, 146.72);
    EXPECT_DOUBLE_EQ(w.aPola[2].waFlo, 79.36);
    EXPECT_EQ(w.FliczRM.Licznik(), 2);
    QString tytul, tresc;
    int typ = 0;
    ASSERT_TRUE(w.DobrePole(1, tytul, tresc, typ)); // averaged over two months
    // The average is 146.72 / 2 = 73.36, shown with a decimal comma.
    EXPECT_EQ(tresc, QStringLiteral("73,36"));
    EXPECT_EQ(typ, 1);
    EXPECT_FALSE(w.DobrePole(3, tytul, tresc, typ)); // nothing in the other additions

    // 300 over two distinct months shows 150.
    w.StartOsoby();
    EXPECT_EQ(w.FliczRM.Licznik(), 0);
    EXPECT_EQ(w.aPola[1].waFlo, 0);
    w.aPola[1].DodajFlo(300);
    w.DodajRMlis(24313);
    w.DodajRMlis(24314);
    ASSERT_TRUE(w.DobrePole(1, tytul, tresc, typ));
    EXPECT_EQ(tresc, QStringLiteral("150"));
    // With averaging off, the plain total is shown.
    w.Fsredn = false;
    w.DobrePole(1, tytul, tresc, typ);
    EXPECT_EQ(tresc, QStringLiteral("300"));

    TpakietDaOs pak;
    // The first row keeps its 300 after w is reset, so dopisz stores a copy of the columns.
    pak.dopisz(w);
    w.StartOsoby();
    pak.dopisz(w);
    EXPECT_TRUE(pak.DobraKolumna(1));  // the first row has a value
    EXPECT_FALSE(pak.DobraKolumna(3)); // no row has one
    EXPECT_TRUE(pak.DobraKolumna(0));  // a dataset column
    pak.czysc();
    EXPECT_TRUE(pak.PAK.empty());
}

TEST(OpisyPol, TekstyKolumnyDanychIUstawianie)
{
    const TkatalogSkladnikow bezTypow;
    TpolaDaOs w;
    // The trailing blank in "Stanowisko " does not stop the match with the label "Stanowisko".
    w.Inwokacja(bezTypow, {QStringLiteral("Stanowisko "), QStringLiteral("Staż"), QStringLiteral("Stawka")}, true, false);
    ZbiorTestowy ds;
    ds.pola = {{"ST", "Stanowisko", TrodzajPolaZbioru::Tekst, QStringLiteral("księgowa")},
               {"LATA", "Staż", TrodzajPolaZbioru::Calkowite, 4},
               {"STAW", "Stawka", TrodzajPolaZbioru::Zmienne, 30.125}};
    w.DodajStand(&ds);
    ds.pola[0].wartosc = QStringLiteral("kasjerka");
    w.DodajStand(&ds);
    ds.pola[0].wartosc = QStringLiteral("księgowa");
    w.DodajStand(&ds);
    // The text column joins distinct values with " / ", and the repeated "księgowa" is not added
    // again.
    EXPECT_EQ(w.aPola[0].tresc, QStringLiteral("księgowa / kasjerka"));
    // The whole-number column sums 3 * 4 = 12. Money is rounded to 2 decimals as it is added, 3 *
    // 30.13; with a false first argument, the second one does not divide.
    EXPECT_EQ(w.aPola[1].DajTresc(false, 1), QStringLiteral("12"));
    EXPECT_EQ(w.aPola[2].DajTresc(false, 1), QStringLiteral("90,39")); // 3 * 30.13

    // UstawPolu finds the column by title and overwrites its text.
    w.UstawPolu(QStringLiteral("Stanowisko"), QStringLiteral("kierownik"));
    EXPECT_EQ(w.aPola[0].tresc, QStringLiteral("kierownik"));
    // An index out of range gives an empty column.
    EXPECT_EQ(w.WydajPole(-1).iParam, 0);
    EXPECT_TRUE(w.WydajPole(-1).tytul.isEmpty());

    TpoleDaOs p;
    p.Inicjuj(7, QStringLiteral("X"));
    EXPECT_EQ(p.iParam, 0);
    EXPECT_TRUE(p.DajTresc(false, 0).isEmpty());
    // An integer column that sums to zero shows nothing.
    p.DodajInt(0);
    EXPECT_TRUE(p.DajTresc(false, 0).isEmpty());
}

// The decimals chosen for the report hold for every number column of the run:
// each value is rounded as it is added, and the sum and the average as shown.
TEST(OpisyPol, DziesietneRaportuObowiazujaKazdaKolumneLiczbowa)
{
    const TkatalogSkladnikow bezTypow;
    const struct {
        int dziesietne;
        bool srednia;
        const char* tresc;
    } przypadki[] = {
        {2, false, "90,39"},   // 3 * 30.13
        {0, false, "90"},      // 3 * 30
        {3, false, "90,375"},  // 3 * 30.125
        {1, true, "30,1"},     // (30.1 * 3) / 3
        {0, true, "30"},
    };
    for (const auto& c : przypadki) {
        TpolaDaOs w;
        // The last argument sets the decimals for every number column of this run.
        w.Inwokacja(bezTypow, {QStringLiteral("Stawka"), QStringLiteral("Kwota")}, true, c.srednia, c.dziesietne);
        ZbiorTestowy ds;
        ds.pola = {{"STAW", "Stawka", TrodzajPolaZbioru::Zmienne, 30.125},
                   {"KW", "Kwota", TrodzajPolaZbioru::Zmienne, 30.125}};
        // Each call adds the same record's values once more.
        for (int i = 0; i < 3; ++i)
            w.DodajStand(&ds);
        for (const TpoleDaOs& pole : w.aPola)
            EXPECT_EQ(pole.DajTresc(c.srednia, 3), QString::fromUtf8(c.tresc)) << c.dziesietne << " " << c.srednia;
    }
}
