// The salary transfer amounts of a set over a hand-made payment package and
// HR package: shares, totals, banks, themes and the recipient data.
#include "../wspolne/ZestawTestowy.h"

#include "domain/PaczkaPlacowa.h"
#include "domain/RekordKadr.h"
#include "transfers/ZesPrzelejLicz.h"


namespace {

// The identity a payment or HR record carries. cecha defaults to empty; Kowalski's "A" shows up in
// the error heading as "Kowalski Jan A".
Tgodnosc Osoba(int id, const char* nazwisko, const char* imie, const char* cecha = "")
{
    Tgodnosc g;
    g.IDosoby = id;
    g.nazwisko = QString::fromUtf8(nazwisko);
    g.imie = QString::fromUtf8(imie);
    g.cecha = QString::fromUtf8(cecha);
    return g;
}

// One payment of a person on a named list, with only the transfer amount set. The tests expect
// zero and negative amounts to give the person no entry.
TrekordPlac Wyplata(const Tgodnosc& g, const char* lista, double przelew)
{
    TrekordPlac r;
    r.Godnosc = g;
    r.NazwaListy = QString::fromUtf8(lista);
    r.PrzelewGP = przelew;
    return r;
}

// An HR record marked as found, with a fixed address that comes back as "Polna 12  31-000 Kraków":
// street, number, two spaces, postcode, city. An empty symbol makes the set derive a provisional
// bank from the account.
TrekordKadr Kadry(const Tgodnosc& g, const char* konto, const char* symbol, const char* bank)
{
    TrekordKadr k;
    k.ZNALEZIONO = true;
    k.Godnosc = g;
    k.Konto = QString::fromUtf8(konto);
    k.RRbank.Symbol = QString::fromUtf8(symbol);
    k.RRbank.Nazwa = QString::fromUtf8(bank);
    k.Miasto = QStringLiteral("Kraków");
    k.Ulica = QStringLiteral("Polna");
    k.Dom = QStringLiteral("12");
    k.Kod = QStringLiteral("31-000");
    k.Dowod = QStringLiteral("ABC123456");
    k.Pesel = QStringLiteral("80010112345");
    return k;
}

// Persons 11 to 15 take part in the fixture. Obcy (16) never gets an HR record, which
// ZastepczyBankIBrakWKadrach relies on.
const Tgodnosc kKowalski = Osoba(11, "Kowalski", "Jan", "A");
const Tgodnosc kWisniewska = Osoba(12, "Wiśniewska", "Anna");
const Tgodnosc kNowak = Osoba(13, "Nowak", "Piotr");
const Tgodnosc kZielinski = Osoba(14, "Zieliński", "Marek");
const Tgodnosc kLis = Osoba(15, "Lis", "Ewa");
const Tgodnosc kObcy = Osoba(16, "Obcy", "Adam");

// March 2026: the pay list, then the bonus list; Nowak's list name typed in
// lower case, Wiśniewska and Zieliński with nothing to transfer.
class ZbitkiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        place.Dopisz(Wyplata(kKowalski, "L2026_03_Płace", 3738.19));
        place.Dopisz(Wyplata(kWisniewska, "L2026_03_Płace", 0.0));
        place.Dopisz(Wyplata(kNowak, "l2026_03_płace", 1869.1));
        place.Dopisz(Wyplata(kZielinski, "L2026_03_Płace", -5.0));
        place.Dopisz(Wyplata(kLis, "L2026_03_Płace", 1000.0));
        place.Dopisz(Wyplata(kKowalski, "L2026_03_Premia", 802.45));
        kadry.Dopisz(Kadry(kKowalski, "61 1090 1014 0000 0712 1981 2874", "", ""));
        kadry.Dopisz(Kadry(kWisniewska, "", "", ""));
        TrekordKadr nowak = Kadry(kNowak, "12 1020 1026 0000 0102 0022 1234", "PKO", "PKO Bank Polski");
        nowak.RRbank.Zbiorowe = QStringLiteral("90 1020 1026 0000 0000 0000 0001");
        kadry.Dopisz(nowak);
        kadry.Dopisz(Kadry(kZielinski, "", "", ""));
        kadry.Dopisz(Kadry(kLis, "33 1020 1026 0000 0302 0033 5678", "pko", "PKO Bank Polski"));
        // Built once here, so each test starts from the three persons who have something to
        // transfer: Kowalski (two lists), Nowak and Lis.
        z.Buduj(place, kadry, {});
    }
    TpaczkaPlacowa place;
    TPaczkaKadrowa kadry;
    // The packages stay as members because some tests build other sets against the same kadry.
    TZbitkiZestawu z;
};

} // namespace

TEST_F(ZbitkiTest, KwotyOsobINumeracjaBezLuk)
{
    // Three persons remain. Wiśniewska (0.0) and Zieliński (-5.0) drop out, although both have HR
    // records.
    ASSERT_EQ(z.Ile(), 3);
    struct Wzor {
        const Tgodnosc* osoba;
        double razem;
        int udzialy;
        const char* symbol;
        const char* bank;
        bool errBk;
    };
    // Kowalski: 3738.19 + 802.45 = 4540.64 over two shares. His empty HR symbol gives the
    // provisional BK10901014, taken from the account digits after the check digits (61 1090 1014
    // ...), and sets ErrBk. Lis keeps his own lower-case "pko".
    const Wzor wzory[] = {
        {&kKowalski, 4540.64, 2, "BK10901014", "Robocza nazwa banku nr: 10901014", true},
        {&kNowak, 1869.10, 1, "PKO", "PKO Bank Polski", false},
        {&kLis, 1000.00, 1, "pko", "PKO Bank Polski", false},
    };
    for (int i = 0; i < 3; ++i) {
        const TzbitkaPana o = z.element(i);
        SCOPED_TRACE(o.Godno.nazwisko.toStdString());
        // IDs run 0, 1, 2 in the order the persons first appear among the payments, with no gaps
        // left by the persons who dropped out.
        EXPECT_EQ(o.ID, i);
        EXPECT_EQ(o.Godno.IDosoby, wzory[i].osoba->IDosoby);
        EXPECT_DOUBLE_EQ(o.Razem, wzory[i].razem);
        EXPECT_EQ(static_cast<int>(o.aListy.size()), wzory[i].udzialy);
        EXPECT_EQ(o.Rbank.Symbol, QString::fromUtf8(wzory[i].symbol));
        EXPECT_EQ(o.Rbank.Nazwa, QString::fromUtf8(wzory[i].bank));
        EXPECT_EQ(o.ErrBk, wzory[i].errBk);
        EXPECT_TRUE(o.PPOJE);
        EXPECT_FALSE(o.ERR);
        EXPECT_EQ(o.Adres, QStringLiteral("Polna 12  31-000 Kraków"));
    }
    // Shares keep the order in which the payments were added, each with its own amount.
    const TzbitkaPana k = z.element(0);
    EXPECT_EQ(k.aListy[0].Nazwa, QStringLiteral("L2026_03_Płace"));
    EXPECT_DOUBLE_EQ(k.aListy[0].Kwota, 3738.19);
    EXPECT_EQ(k.aListy[1].Nazwa, QStringLiteral("L2026_03_Premia"));
    EXPECT_DOUBLE_EQ(k.aListy[1].Kwota, 802.45);
    // Outside the range: an empty record, and no change.
    EXPECT_EQ(z.element(-1).Godno.IDosoby, 0);
    EXPECT_EQ(z.element(3).Godno.IDosoby, 0);
    EXPECT_TRUE(z.element(3).aListy.empty());
    z.zaznacz(3, false);
    z.notZazn(-1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(z.element(i).PPOJE);
}

TEST_F(ZbitkiTest, SumyListBezWzgleduNaWielkoscLiter)
{
    // List names are merged without regard to case, and the spelling seen first is kept.
    const std::vector<TlistaPana> listy = z.ListyKomplet();
    ASSERT_EQ(listy.size(), 2u);
    // Ordinal order: "r" (U+0072) comes before "ł" (U+0142).
    EXPECT_EQ(listy[0].Nazwa, QStringLiteral("L2026_03_Premia"));
    EXPECT_DOUBLE_EQ(listy[0].Kwota, 802.45);
    EXPECT_EQ(listy[1].Nazwa, QStringLiteral("L2026_03_Płace"));
    // 6607.29 = 3738.19 (Kowalski) + 1869.10 (Nowak, whose list name is lower-case) + 1000.00
    // (Lis). Adding 802.45 gives 7409.74.
    EXPECT_DOUBLE_EQ(listy[1].Kwota, 6607.29);
    EXPECT_DOUBLE_EQ(TZbitkiZestawu::SumaList(listy), 7409.74);

    // Two payments of one person on one list: two shares, one total line.
    TpaczkaPlacowa p;
    // Each share is rounded to cents: 0.204 gives 0.20 and 0.005 gives 0.01, so the total is
    // 100.10 + 0.20 + 0.01 = 100.31. There are still three shares although the names match.
    p.Dopisz(Wyplata(kLis, "Lista A", 100.10));
    p.Dopisz(Wyplata(kLis, "lista a", 0.204));
    p.Dopisz(Wyplata(kLis, "Lista A", 0.005));
    TZbitkiZestawu d;
    // Built against the fixture's kadry, so that Lis has his HR record.
    d.Buduj(p, kadry, {});
    ASSERT_EQ(d.Ile(), 1);
    EXPECT_EQ(d.element(0).aListy.size(), 3u);
    EXPECT_DOUBLE_EQ(d.element(0).aListy[1].Kwota, 0.20);
    EXPECT_DOUBLE_EQ(d.element(0).aListy[2].Kwota, 0.01);
    EXPECT_DOUBLE_EQ(d.element(0).Razem, 100.31);
    ASSERT_EQ(d.ListyKomplet().size(), 1u);
    EXPECT_EQ(d.ListyKomplet()[0].Nazwa, QStringLiteral("Lista A"));
    EXPECT_DOUBLE_EQ(d.ListyKomplet()[0].Kwota, 100.31);
}

TEST_F(ZbitkiTest, BankiTematuIFiltr)
{
    // Nowak's "PKO" and Lis's "pko" are one bank, the first description kept.
    ASSERT_EQ(z.Ubanki.size(), 2u);
    EXPECT_EQ(z.Ubanki[0].Symbol, QStringLiteral("BK10901014"));
    EXPECT_EQ(z.Ubanki[1].Symbol, QStringLiteral("PKO"));
    // The lookup ignores case and returns the whole bank description, including its collective
    // account. An unknown symbol gives an empty description.
    EXPECT_EQ(z.WydajBank(QStringLiteral("Pko")).Zbiorowe, QStringLiteral("90 1020 1026 0000 0000 0000 0001"));
    EXPECT_TRUE(z.WydajBank(QStringLiteral("ING")).Symbol.isEmpty());

    // Filtering to PKO keeps Nowak and Lis, whose lists sum to 1869.10 + 1000.00 = 2869.10.
    z.Filtruj(z.WydajBank(QStringLiteral("PKO")));
    ASSERT_EQ(z.Zbitki.size(), 2u);
    EXPECT_EQ(z.Zbitki[1].Godno.nazwisko, QStringLiteral("Lis"));
    EXPECT_EQ(z.Ubanki.size(), 2u); // every bank of the theme stays offered
    EXPECT_DOUBLE_EQ(TZbitkiZestawu::SumaList(z.ListyTematu()), 2869.10);
    // The same symbol in another case changes nothing.
    TrekordBank inny;
    inny.Symbol = QStringLiteral("pko");
    inny.Nazwa = QStringLiteral("inny");
    z.Filtruj(inny);
    EXPECT_EQ(z.Ffiltr.Nazwa, QStringLiteral("PKO Bank Polski"));
    // An empty description removes the filter.
    z.Filtruj(TrekordBank());
    EXPECT_EQ(z.Zbitki.size(), 3u);
}

TEST_F(ZbitkiTest, TematZbiorowyIKopieFlag)
{
    // Nowak's mark is cleared directly, and Lis's is toggled from the set state every element
    // starts in.
    z.zaznacz(1, false);
    z.notZazn(2);
    // Zbitki holds copies: stale until the theme is built again.
    EXPECT_EQ(z.Zbitki.size(), 3u);
    EXPECT_TRUE(z.Zbitki[1].PPOJE);
    // false collects the unmarked persons (Nowak and Lis) and only their banks. true collects
    // Kowalski, the one still marked.
    z.BUDUJ_TEMAT(false);
    ASSERT_EQ(z.Zbitki.size(), 2u);
    EXPECT_EQ(z.Zbitki[0].Godno.nazwisko, QStringLiteral("Nowak"));
    ASSERT_EQ(z.Ubanki.size(), 1u);
    EXPECT_EQ(z.Ubanki[0].Symbol, QStringLiteral("PKO"));
    z.BUDUJ_TEMAT(true);
    ASSERT_EQ(z.Zbitki.size(), 1u);
    EXPECT_EQ(z.Zbitki[0].Godno.nazwisko, QStringLiteral("Kowalski"));
}

TEST_F(ZbitkiTest, ZastepczyBankIBrakWKadrach)
{
    // Two accounts in one bank with no HR symbol share the provisional bank;
    // a symbol without a name keeps the symbol and takes the provisional name.
    TPaczkaKadrowa k;
    // Kowalski's HR bank name "Santander" is dropped: without a symbol, both he and Nowak get
    // BK10901014 from the same account digits.
    k.Dopisz(Kadry(kKowalski, "61 1090 1014 0000 0712 1981 2874", "", "Santander"));
    k.Dopisz(Kadry(kNowak, "27 1090 1014 0000 0000 0000 0099", "", ""));
    // A blank name counts as missing. Lis's " " becomes the provisional name built from 10201026,
    // and ErrBk is set.
    k.Dopisz(Kadry(kLis, "33 1020 1026 0000 0302 0033 5678", "PKO", " "));
    TpaczkaPlacowa p;
    p.Dopisz(Wyplata(kKowalski, "L", 1.0));
    p.Dopisz(Wyplata(kNowak, "L", 2.0));
    p.Dopisz(Wyplata(kLis, "L", 3.0));
    p.Dopisz(Wyplata(kObcy, "L", 4.0));
    TZbitkiZestawu d;
    d.Buduj(p, k, {});
    // Obcy's payment still gives an entry, which is flagged with ERR.
    ASSERT_EQ(d.Ile(), 4);
    EXPECT_EQ(d.element(0).Rbank.Symbol, QStringLiteral("BK10901014"));
    EXPECT_EQ(d.element(0).Rbank.Nazwa, QStringLiteral("Robocza nazwa banku nr: 10901014"));
    EXPECT_EQ(d.element(2).Rbank.Symbol, QStringLiteral("PKO"));
    EXPECT_EQ(d.element(2).Rbank.Nazwa, QStringLiteral("Robocza nazwa banku nr: 10201026"));
    EXPECT_TRUE(d.element(2).ErrBk);
    // Obcy has no HR record: one message whatever the flags.
    const TzbitkaPana obcy = d.element(3);
    EXPECT_TRUE(obcy.ERR);
    QString kom;
    for (const bool f : {false, true}) {
        EXPECT_FALSE(obcy.DaneOK(f, f, f, kom));
        EXPECT_EQ(kom, QStringLiteral("W kadrach nie znaleziono tej osoby.\r\n"));
    }
    // BK10901014 twice, Obcy's account-less "BK????????", PKO.
    ASSERT_EQ(d.Ubanki.size(), 3u);
    EXPECT_EQ(d.Ubanki[0].Symbol, QStringLiteral("BK10901014"));
    EXPECT_EQ(d.Ubanki[1].Symbol, QStringLiteral("BK????????"));
    EXPECT_EQ(d.Ubanki[2].Symbol, QStringLiteral("PKO"));
}

TEST_F(ZbitkiTest, DaneOsobyDoPrzelewu)
{
    // A local copy of the element, so the changes made below leave the set as it is.
    TzbitkaPana o = z.element(0);
    TdanePrzelewu d;
    d.wlasne[1] = QStringLiteral("Wynagrodzenie");
    d.StrZlecaj.ElemSp[1] = QStringLiteral("Firma");
    // true fills the recipient's name, address, account and bank, and the amount in Polish format
    // (4540.64 as "4.540,64"). The title and orderer fields stay as the caller set them.
    o.PrzelewPana(true, d);
    EXPECT_EQ(d.StrOdbior.ElemSp[1], QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(d.StrOdbior.ElemSp[2], QStringLiteral("Polna 12  31-000 Kraków"));
    EXPECT_EQ(d.StrOdbior.ElemSp[3], QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_EQ(d.StrOdbior.ElemSp[4], QStringLiteral("Robocza nazwa banku nr: 10901014"));
    EXPECT_EQ(d.wlasne[3], QStringLiteral("4.540,64"));
    EXPECT_EQ(d.wlasne[1], QStringLiteral("Wynagrodzenie"));
    EXPECT_EQ(d.StrZlecaj.ElemSp[1], QStringLiteral("Firma"));
    // false leaves the address empty.
    o.PrzelewPana(false, d);
    EXPECT_TRUE(d.StrOdbior.ElemSp[2].isEmpty());

    // Missing data: the person with the mark and every missing item, the
    // caller's operation ended, the record as it was.
    o.Konto = QStringLiteral("  ");
    o.Adres.clear();
    const TdanePrzelewu przed = d;
    Skrypt().Wyczysc();
    // The error goes to the message script and then EPrzerwanie ends the operation. Comparing with
    // przed checks that no field was filled before the throw.
    EXPECT_THROW(o.PrzelewPana(true, d), EPrzerwanie);
    EXPECT_EQ(d, przed);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane[0].ikona, Tikony::icError);
    EXPECT_EQ(Skrypt().pokazane[0].tekst,
              ZamienKreskiNaEnter(QStringLiteral("Kowalski Jan A||Operacja przerwana na skutek błędu:||W kadrach nie "
                                                 "wpisano numeru rachunku\r\nW kadrach nie wpisano adresu osoby\r\n")));
    QString kom;
    o.Dowod.clear();
    // With the first flag false, the empty address is not reported, while the blank account and
    // the cleared Dowod are.
    EXPECT_FALSE(o.DaneOK(false, true, true, kom));
    EXPECT_EQ(kom, QStringLiteral("W kadrach nie wpisano numeru rachunku\r\nW kadrach nie wpisano numeru dowodu\r\n"));
}

// Persons and HR records are found by key, so ten times the set (here 6 000
// payments of 3 000 persons) takes about ten times as long, not a hundred.
TEST(ZbitkiWydajnosc, OsobyIKadryPoKluczu)
{
    // Each person has one HR record and one payment on each of two lists, person i being paid
    // 100.01 × i per list.
    auto zestaw = [](int osob, TpaczkaPlacowa& p, TPaczkaKadrowa& k) {
        for (int i = 1; i <= osob; ++i) {
            const Tgodnosc g = Osoba(i, "Nazwisko", "Imię");
            k.Dopisz(Kadry(g, "61 1090 1014 0000 0712 1981 2874", "", ""));
        }
        for (int lista = 0; lista < 2; ++lista)
            for (int i = 1; i <= osob; ++i)
                p.Dopisz(Wyplata(Osoba(i, "Nazwisko", "Imię"), lista ? "Premia" : "Płace", 100.01 * i));
    };
    TpaczkaPlacowa pMaly, pDuzy;
    TPaczkaKadrowa kMaly, kDuzy;
    zestaw(300, pMaly, kMaly);
    zestaw(3000, pDuzy, kDuzy);
    TZbitkiZestawu z;
    z.Buduj(pDuzy, kDuzy, {});
    ASSERT_EQ(z.Ile(), 3000);
    // The last entry is person 3000: 2 × 100.01 × 3000 = 600060.00.
    EXPECT_DOUBLE_EQ(z.element(2999).Razem, 600060.00);
    // A bound of 30 leaves room for timing noise around the expected tenfold, while staying well
    // below the hundredfold that a scan per lookup would take.
    EXPECT_LT(StosunekCzasow([&] { TZbitkiZestawu m; m.Buduj(pMaly, kMaly, {}); },
                             [&] { TZbitkiZestawu m; m.Buduj(pDuzy, kDuzy, {}); }),
              30.0);
}
