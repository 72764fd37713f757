#include "domain/Skladniki.h"
#include "framework/core/Bledy.h"
#include "ZestawTestowy.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TopisSkladnika Typ(const char* symb, bool minus, TmetodaSK m, const char* czytaj, int kod = 900)
{
    TopisSkladnika t;
    t.SKsymbol = QString::fromUtf8(symb);
    t.SKnazwa = QStringLiteral("Typ ") + t.SKsymbol;
    t.SKminus = minus;
    t.SKmetoda = m;
    t.SKczytaj = QString::fromUtf8(czytaj);
    t.SKkodZus = kod;
    return t;
}

// Each test has a catalogue of its own, empty at start, its special
// components as a new installation has them.
class SkladnikiTest : public ::testing::Test {
protected:
    TkatalogSkladnikow katalog;
};

TskladnikPlacy Chorobowe()
{
    TskladnikPlacy s;
    TopisSkladnika& t = s.SKopis;
    t.SKminus = true;
    t.SKsymbol = QStringLiteral("DniCh");
    t.SKnazwa = QStringLiteral("Dni choroby");
    t.SKkodZus = 313;
    t.SKmetoda = me_DniWyn30;
    t.SKczytaj = QStringLiteral("DP");
    t.SKdoPrzych() = true;  // bit 0
    t.SKdoUbSpol() = true;  // bit 2
    t.SKdoUlgiXX() = true;  // bit 14: 1 + 4 + 16384 = 0x04005
    s.SKodczyt[1] = 14;
    s.SKodczyt[2] = 80;
    s.SKzloty = 1234.56;
    s.SKpoczCh = QStringLiteral("0103");
    s.SKstopCh = QStringLiteral("1403");
    s.SKdniRobo = QStringLiteral("2");
    s.SKwolne2z = QStringLiteral("12");
    s.SKvacacik = QStringLiteral("abc");
    return s;
}

} // namespace

TEST_F(SkladnikiTest, TekstZapisuTamIZPowrotem)
{
    TskladnikPlacy s = Chorobowe();
    const QString t = s.ZapiszDoStringu();
    const QString oczekiwany = QStringLiteral("1DniChDni choroby         313D3DP  0,00      04005"
                                              "14,00     80,00     0,00      0,00      1234,56   "
                                              "01031403"
                                              "2   abc");
    EXPECT_EQ(t.size(), DlugoscTekstuSkladnika);
    EXPECT_EQ(t, oczekiwany);
    EXPECT_TRUE(s.SKwolne2z.isEmpty()); // the spare field is emptied when written

    TskladnikPlacy r;
    r.CzytajZeStringu(t);
    TskladnikPlacy wzor = Chorobowe();
    wzor.SKwolne2z.clear();
    wzor.zz_DoUlgiXX = true;
    EXPECT_TRUE(r == wzor);
    EXPECT_TRUE(r.TakiSam(s));
    EXPECT_EQ(r.ZapiszDoStringu(), t);

    // A trailing-trimmed text reads the same.
    TskladnikPlacy r2;
    r2.CzytajZeStringu(QString(t).replace(QStringLiteral("abc"), QString()));
    EXPECT_TRUE(r2.SKvacacik.isEmpty());
    EXPECT_DOUBLE_EQ(r2.SKzloty, 1234.56);

    // An addition with no code, no method, and amounts with grosze.
    TskladnikPlacy d;
    d.SKopis = Typ("Premi", false, me_Nieznana, "W", 0);
    d.SKodczyt[1] = 0.07;
    d.SKzloty = 99999.99;
    const QString td = d.ZapiszDoStringu();
    EXPECT_EQ(td.mid(0, 1), QStringLiteral("0"));
    EXPECT_EQ(td.mid(26, 3), QStringLiteral("   "));
    EXPECT_EQ(td.mid(29, 2), QStringLiteral("  "));
    EXPECT_EQ(td.mid(45, 5), QStringLiteral("00000"));
    TskladnikPlacy dr;
    dr.CzytajZeStringu(td);
    EXPECT_TRUE(dr == d);

    // An empty component is the empty text, and the empty text an empty component.
    TskladnikPlacy pusty;
    EXPECT_EQ(pusty.ZapiszDoStringu(), QString());
    pusty.CzytajZeStringu(QString(), katalog);
    EXPECT_TRUE(pusty.SKopis.Pusty());
    // Without a symbol nothing is read, and what the component held goes.
    pusty = Chorobowe();
    pusty.CzytajZeStringu(QStringLiteral("1     Nazwa bez symbolu"));
    EXPECT_TRUE(pusty == TskladnikPlacy());
}

// Ten characters hold 9999999,99; a wider value would come back cut.
TEST_F(SkladnikiTest, ZaDuzaWartoscNieZapisanaObcieta)
{
    TskladnikPlacy s = Chorobowe();
    s.SKzloty = 9999999.99;
    EXPECT_EQ(s.ZapiszDoStringu().mid(90, 10), QStringLiteral("9999999,99"));
    s.SKzloty = 12345678.91;
    s.SKwolne2z = QStringLiteral("12");
    EXPECT_THROW(s.ZapiszDoStringu(), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wartość 12345678,91 składnika DniCh jest za duża do zapisania.\r"
                                                      "Zapis składnika płacy mieści liczby do 10 znaków."));
    EXPECT_EQ(s.SKwolne2z, QStringLiteral("12")); // nothing changed
    s.SKzloty = 1;
    s.SKodczyt[3] = -1234567.5;
    EXPECT_THROW(s.ZapiszDoStringu(), EPrzerwanie);
}

// The stored text keeps two decimals of the parameter and the values read: the
// editors' check refuses exactly the values that would reload as another number.
TEST_F(SkladnikiTest, MiejscaPoPrzecinkuJakWZapisie)
{
    struct { double wartosc; bool ok; } przypadki[] = {
        {33.33, true},   {33.333, false}, {12, true},      {-7.5, true},    {0.1 + 0.2, true},
        {0.005, false},  {1e-7, false},   {9999999.99, true}, {-0.01, true}, {1.0 / 3, false},
        {0, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        QString msg = QStringLiteral("x");
        EXPECT_EQ(MiejscaWartosciSkladnikaOk(p.wartosc, msg), p.ok);
        EXPECT_EQ(msg.isEmpty(), p.ok);
        // The check agrees with the stored text: what it accepts reloads equal.
        TskladnikPlacy s;
        s.SKopis = Typ("Prem", false, me_PrcWynag, "P");
        s.SKopis.SKwparam = p.wartosc;
        s.SKodczyt[1] = p.wartosc;
        TskladnikPlacy z;
        z.CzytajZeStringu(s.TekstZapisu()); // the text as it would be kept, unchecked
        EXPECT_EQ(qAbs(z.SKopis.SKwparam - p.wartosc) < 1e-9, p.ok);
        EXPECT_EQ(qAbs(z.SKodczyt[1] - p.wartosc) < 1e-9, p.ok);
    }
    QString msg;
    EXPECT_FALSE(MiejscaWartosciSkladnikaOk(33.333, msg));
    EXPECT_EQ(msg, QStringLiteral("XWartość 33,333 ma za dużo miejsc po przecinku.|"
                                  "Składnik płacy zapisuje liczby z dokładnością do 2 miejsc po przecinku."));
}

// The writer refuses what the text would keep with fewer decimals, naming the
// value by its field (the dialog title of a value read), instead of storing
// 33,33 for 33,333; the checked component stays as it was.
TEST_F(SkladnikiTest, ZapisOdrzucaWiecejMiejscNizPrzechowuje)
{
    const struct {
        std::function<void(TskladnikPlacy&)> zmien;
        const char* komunikat; // nullptr: stored
    } przypadki[] = {
        {[](TskladnikPlacy& s) { s.SKopis.SKwparam = 33.333; }, "33,333 w polu \"Parametr\""},
        {[](TskladnikPlacy& s) { s.SKodczyt[1] = 14.125; }, "14,125 w polu \"Liczba dni\""},
        {[](TskladnikPlacy& s) { s.SKodczyt[2] = 80.001; }, "80,001 w polu \"Wartość\""},
        {[](TskladnikPlacy& s) { s.SKzloty = 1234.565; }, "1234,565 w polu \"Kwota\""},
        {[](TskladnikPlacy& s) { s.SKopis.SKwparam = 33.33; s.SKodczyt[2] = 0.1 + 0.2; }, nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komunikat ? p.komunikat : "stored");
        TskladnikPlacy s = Chorobowe();
        s.SKopis.SKdialog = QStringLiteral("Liczba dni;");
        p.zmien(s);
        const TskladnikPlacy przed = s;
        Skrypt().Wyczysc();
        if (!p.komunikat) {
            EXPECT_NO_THROW(s.ZapiszDoStringu());
            continue;
        }
        EXPECT_THROW(s.WymagajZapisu(), EPrzerwanie);
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wartość ") + QString::fromUtf8(p.komunikat)
                                               + QStringLiteral(" składnika DniCh ma za dużo miejsc po przecinku.\r"
                                                                "Składnik płacy zapisuje liczby z dokładnością do 2 "
                                                                "miejsc po przecinku."));
        EXPECT_THROW(s.ZapiszDoStringu(), EPrzerwanie);
        EXPECT_TRUE(s == przed);
    }
}

// The code column has three characters; 1234 would come back as benefit 123.
TEST_F(SkladnikiTest, ZaDlugiKodZusNieZapisanyObciety)
{
    TskladnikPlacy s = Chorobowe();
    s.SKopis.SKkodZus = 999;
    EXPECT_EQ(s.ZapiszDoStringu().mid(26, 3), QStringLiteral("999"));
    s.SKopis.SKkodZus = -12;
    EXPECT_EQ(s.ZapiszDoStringu().mid(26, 3), QStringLiteral("-12"));
    for (int kod : {1234, -123}) {
        s.SKopis.SKkodZus = kod;
        s.SKwolne2z = QStringLiteral("12");
        EXPECT_THROW(s.ZapiszDoStringu(), EPrzerwanie) << kod;
        EXPECT_EQ(s.SKwolne2z, QStringLiteral("12")); // nothing changed
    }
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Kod ZUS -123 składnika DniCh jest za długi do zapisania.\r"
                                                      "Zapis składnika płacy mieści kody do 3 znaków."));
}

TEST_F(SkladnikiTest, FlagiSzesnastkowo)
{
    const QString t = Chorobowe().TekstZapisu();
    struct W { const char* hex; std::vector<int> ustawione; };
    const W tab[] = {
        {"0000F", {0, 1, 2, 3}},
        {"0000f", {}},                 // lower case counts 0
        {"  F  ", {8, 9, 10, 11}},     // a blank counts 0 at its position
        {"80001", {0, 19}},
        {"FFFFF", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const W& w : tab) {
        TskladnikPlacy s;
        s.CzytajZeStringu(QString(t).replace(45, 5, QString::fromLatin1(w.hex)));
        TSKlogika oczek{};
        for (int k : w.ustawione)
            oczek[static_cast<std::size_t>(k)] = true;
        EXPECT_EQ(s.SKopis.SKlogika, oczek) << w.hex;
        EXPECT_EQ(s.zz_DoUlgiXX, oczek[14]) << w.hex;
    }
}

TEST_F(SkladnikiTest, ZnanyTypZastepujeZapisany)
{
    TopisSkladnika znany = Typ("DNICH", true, me_DnStawka, "D", 331);
    znany.SKident = 17;
    znany.SKnazwa = QStringLiteral("Choroba z zakładu");
    znany.SKdoBrutta() = true;
    katalog.Opisy = {Typ("Premi", false, me_KwotaKlw, "W"), znany};

    TskladnikPlacy s;
    s.CzytajZeStringu(Chorobowe().TekstZapisu(), katalog);
    EXPECT_TRUE(s.SKopis == znany);
    EXPECT_TRUE(s.zz_DoUlgiXX); // kept from the stored flags
    EXPECT_DOUBLE_EQ(s.SKzloty, 1234.56);
    EXPECT_DOUBLE_EQ(s.SKodczyt[1], 14);
    EXPECT_EQ(s.SKpoczCh, QStringLiteral("0103"));

    // Each reading looks in the catalogue it is handed: one that does not
    // know the symbol leaves the type as the text describes it.
    TkatalogSkladnikow inny;
    inny.Opisy = {Typ("Premi", false, me_KwotaKlw, "W")};
    TskladnikPlacy t;
    t.CzytajZeStringu(Chorobowe().TekstZapisu(), inny);
    EXPECT_EQ(t.SKopis, Chorobowe().SKopis);
    // Slots read without a catalogue take the known types afterwards.
    TskladnikiListy SL;
    SL[2].CzytajZeStringu(Chorobowe().TekstZapisu());
    WstawZnaneOpisy(inny, SL);
    EXPECT_EQ(SL[2].SKopis, Chorobowe().SKopis);
    WstawZnaneOpisy(katalog, SL);
    EXPECT_EQ(SL[2].SKopis, znany);
    EXPECT_TRUE(SL[1].SKopis.Pusty());
    EXPECT_DOUBLE_EQ(SL[2].SKzloty, 1234.56);

    int nr = 0;
    EXPECT_TRUE(TopisSkladnika::ExtSymbZnany(katalog, QStringLiteral("dnich"), nr));
    EXPECT_EQ(nr, 1);
    EXPECT_TRUE(TopisSkladnika::ExtIdentZnany(katalog, 17, nr));
    EXPECT_EQ(nr, 1);
    EXPECT_FALSE(TopisSkladnika::ExtIdentZnany(katalog, 0, nr));
    EXPECT_EQ(nr, -1);
    EXPECT_FALSE(TopisSkladnika::ExtSymbZnany(katalog, QStringLiteral("  "), nr));
    EXPECT_FALSE(TopisSkladnika::ExtSymbZnany(katalog, QStringLiteral("Brak1"), nr));
}

TEST_F(SkladnikiTest, BudowaISiatka)
{
    TskladnikPlacy s;
    s.Buduj(Typ("Dni01", false, me_DnStawka, "DP"), 4, 7, QStringLiteral("0105xx"), QString());
    EXPECT_DOUBLE_EQ(s.SKodczyt[1], 4);
    EXPECT_DOUBLE_EQ(s.SKodczyt[2], 0); // hours not read by this type
    EXPECT_EQ(s.SKpoczCh, QStringLiteral("0105"));
    EXPECT_TRUE(s.SKstopCh.isEmpty());

    s.SKodczyt[1] = 3;
    s.SKodczyt[2] = 50;
    s.SKzloty = 1234.5;
    TdlaGrid1 g = s.DajDlaGrid1();
    EXPECT_EQ(g[0], QStringLiteral("Dni01"));
    EXPECT_EQ(g[1], QStringLiteral("+"));
    EXPECT_EQ(g[3], QStringLiteral("900"));
    EXPECT_EQ(g[4], QStringLiteral("1.234,50"));
    EXPECT_EQ(g[5], QStringLiteral("3"));
    EXPECT_EQ(g[6], QString());
    EXPECT_EQ(g[7], QStringLiteral("50"));

    TskladnikPlacy g2;
    g2.SKopis = Typ("Godz2", true, me_GoStaPrc, "G");
    g2.SKopis.SKwparam = 12.5;
    g2.SKodczyt[1] = 8;
    g = g2.DajDlaGrid1();
    EXPECT_EQ(g[1], QStringLiteral("–"));
    EXPECT_EQ(g[6], QStringLiteral("8"));
    EXPECT_EQ(g[7], QStringLiteral("12,5"));
    EXPECT_EQ(g[4], QString());

    EXPECT_EQ(TskladnikPlacy().DajDlaGrid1(), TdlaGrid1());
}

TEST_F(SkladnikiTest, SumyWedlugTypow)
{
    katalog.Opisy = {Typ("Premi", false, me_KwotaKlw, "W"), Typ("Potr1", true, me_KwotaKlw, "W")};
    TsumySkladnikow s;
    s.Fkatalog = &katalog; // sized by the catalogue at first use
    EXPECT_EQ(s.nMaxIdx(), 3);
    EXPECT_EQ(s.nStopFizy(), 1);
    TskladnikPlacy a;
    a.SKopis = katalog.Opisy[0];
    a.SKzloty = 100.10;
    s.Dopisz(a);
    s.Dopisz(a);
    TskladnikPlacy obcyMinus;
    obcyMinus.SKopis = Typ("Obcy1", true, me_KwotaKlw, "W");
    obcyMinus.SKzloty = 40.00;
    s.Dopisz(obcyMinus);
    TskladnikPlacy obcyPlus;
    obcyPlus.SKopis = Typ("Obcy2", false, me_KwotaKlw, "W");
    obcyPlus.SKzloty = 5.50;
    s.Dopisz(obcyPlus);
    EXPECT_DOUBLE_EQ(s.Wart(0), 200.20);
    EXPECT_DOUBLE_EQ(s.Wart(1), 0);
    EXPECT_DOUBLE_EQ(s.Wart(s.nInnePlus()), 5.50);
    EXPECT_DOUBLE_EQ(s.Wart(s.nInneMinus()), 40.00); // unsigned
    EXPECT_DOUBLE_EQ(s.Wart(4), 0);
    EXPECT_DOUBLE_EQ(s.Wart(-1), 0);
    EXPECT_EQ(s.Opis(0).SKsymbol, QStringLiteral("Premi"));
    EXPECT_EQ(s.Opis(3).SKnazwa, QStringLiteral("Suma innych potrąceń"));
    EXPECT_TRUE(s.Opis(3).SKminus);
    EXPECT_EQ(s.Opis(2).SKnazwa, QStringLiteral("Suma innych dodatków"));
    EXPECT_EQ(s.Opis(2).SKsymbol, QStringLiteral("*****"));
    EXPECT_TRUE(s.Opis(7).Pusty());

    // Types loaded after the sums were sized count with the others.
    katalog.Opisy.push_back(Typ("Nowy1", false, me_KwotaKlw, "W"));
    TskladnikPlacy n;
    n.SKopis = katalog.Opisy[2];
    n.SKzloty = 1;
    s.Dopisz(n);
    EXPECT_DOUBLE_EQ(s.Wart(s.nInnePlus()), 6.50);
    s.czysc();
    EXPECT_FALSE(s.FstanInic);
    EXPECT_EQ(s.nMaxIdx(), 4);
}

TEST_F(SkladnikiTest, SkladnikiSpecjalne)
{
    EXPECT_EQ(DajSymbolSysSKspec(katalog, ss_Nadgodz050), QStringLiteral("Nadg5"));
    EXPECT_EQ(DajKluczIniSKspec(katalog, ss_DniUrlBezp), QStringLiteral("DniUrlBezp"));
    EXPECT_EQ(DajKomentSKspec(katalog, ss_Nadgodz050), QStringLiteral("Godziny nadliczbowe z dopłatą  50%"));
    for (int i = 0; i < LiczbaSKspec; ++i)
        EXPECT_EQ(katalog.SKspec[static_cast<std::size_t>(i)].SkSpec, i);

    const TopisSkladnika plus = Typ("dnich", false, me_KwotaKlw, "W");
    const TopisSkladnika minus = Typ("dnich", true, me_KwotaKlw, "W");
    EXPECT_FALSE(plus.ToSKspec(katalog, ss_DniChorobo, 1));
    EXPECT_TRUE(minus.ToSKspec(katalog, ss_DniChorobo, 1));
    EXPECT_FALSE(minus.ToSKspec(katalog, ss_DniChorobo, 2)); // no user symbol yet
    TskladSpec ss = ss_DodatFunkc;
    EXPECT_TRUE(minus.ToSKspecjal(katalog, ss, 0));
    EXPECT_EQ(ss, ss_DniChorobo);
    EXPECT_FALSE(plus.ToSKspecjal(katalog, ss, 0));
    EXPECT_TRUE(Typ("Nadg1", false, me_GoStawka, "G").ToNadgNocUrlop(katalog));
    EXPECT_FALSE(Typ("DniNn", true, me_DniWyn30, "D").ToNadgNocUrlop(katalog));

    UstawSymbolUzytkSKspec(katalog, ss_DodatFunkc, QStringLiteral("DodFu"));
    EXPECT_EQ(DajSymbolUzytkSKspec(katalog, ss_DodatFunkc), QStringLiteral("DodFu"));
    UstawSymbolUzytkSKspec(katalog, ss_DodatFunkc, QStringLiteral("   "));
    EXPECT_EQ(DajSymbolUzytkSKspec(katalog, ss_DodatFunkc), QStringLiteral("DodFu"));

    // For each kind the last matching type wins; a system-symbol match
    // overwrites a user-symbol one.
    TopisSkladnika uzyt = Typ("DodFu", false, me_KwotaKlw, "W");
    TopisSkladnika sys1 = Typ("Funkc", false, me_KwotaKlw, "W");
    sys1.SKnazwa = QStringLiteral("pierwszy");
    TopisSkladnika sys2 = Typ("FUNKC", false, me_KwotaKlw, "W");
    sys2.SKnazwa = QStringLiteral("drugi");
    katalog.Opisy = {sys1, sys2, uzyt};
    PrzypiszOpisySKspec(katalog, 0);
    EXPECT_EQ(DajOpisSKspec(katalog, ss_DodatFunkc).SKnazwa, QStringLiteral("drugi"));
    PrzypiszOpisySKspec(katalog, 2);
    EXPECT_EQ(DajOpisSKspec(katalog, ss_DodatFunkc).SKsymbol, QStringLiteral("DodFu"));
    EXPECT_TRUE(DajOpisSKspec(katalog, ss_Nadgodz100).Pusty());
    UstawSymbolUzytkSKspec(katalog, ss_DodatFunkc, QStringLiteral("Inny1"));
    EXPECT_TRUE(DajOpisSKspec(katalog, ss_DodatFunkc).Pusty());
}

// The user symbols belong to the catalogue that was given them: another
// catalogue (another installation) neither sees them nor finds types by them,
// and finding the types into a copy leaves the catalogue as it was.
TEST_F(SkladnikiTest, SymboleUzytkownikaWlasneKatalogu)
{
    TkatalogSkladnikow inny;
    UstawSymbolUzytkSKspec(katalog, ss_Nadgodz050, QStringLiteral("NG50"));
    const TopisSkladnika nadg = Typ("ng50", false, me_GoStawka, "G");
    katalog.Opisy = {nadg};
    inny.Opisy = {nadg};

    EXPECT_EQ(DajSymbolUzytkSKspec(inny, ss_Nadgodz050), QString());
    EXPECT_TRUE(nadg.ToSKspec(katalog, ss_Nadgodz050, 2));
    EXPECT_FALSE(nadg.ToSKspec(inny, ss_Nadgodz050, 0));
    EXPECT_TRUE(nadg.ToNadgNocUrlop(katalog));
    EXPECT_FALSE(nadg.ToNadgNocUrlop(inny));
    EXPECT_EQ(nadg.TytulEx(katalog), QStringLiteral("Godziny nadliczbowe z dopłatą  50%"));
    EXPECT_EQ(nadg.TytulEx(inny), QStringLiteral("brak"));

    const TtablicaSKspec znalezione = OpisySKspec(katalog, 0);
    EXPECT_EQ(znalezione[ss_Nadgodz050].SsOpis, nadg);
    EXPECT_TRUE(DajOpisSKspec(katalog, ss_Nadgodz050).Pusty());
    EXPECT_TRUE(OpisySKspec(inny, 0)[ss_Nadgodz050].SsOpis.Pusty());
    PrzypiszOpisySKspec(katalog, 0);
    EXPECT_EQ(DajOpisSKspec(katalog, ss_Nadgodz050), nadg);
}

TEST_F(SkladnikiTest, SwiadczeniaZeSkladnikow)
{
    TskladnikPlacy s = Chorobowe();
    s.SKodczyt[1] = 13.6; // days rounded to a whole number
    TdefiAbsSwiadcz d;
    ASSERT_TRUE(s.SwiadczZus(d));
    EXPECT_EQ(d.NumerSw, 313);
    EXPECT_EQ(d.Od_Dnia, QStringLiteral("0103"));
    EXPECT_EQ(d.Do_Dnia, QStringLiteral("1403"));
    EXPECT_EQ(d.Dni_Wyp, 14);
    EXPECT_EQ(d.InneRob, 2);
    EXPECT_DOUBLE_EQ(d.Zlotych, 1234.56);

    // A rehabilitation benefit read by amount counts one payment.
    TskladnikPlacy r;
    r.SKopis = Typ("Rehab", false, me_KwotaKlw, "W", 321);
    r.SKzloty = 900;
    ASSERT_TRUE(r.SwiadczZus(d));
    EXPECT_EQ(d.Dni_Wyp, 1);

    TskladnikPlacy p;
    p.SKopis = Typ("Premi", false, me_KwotaKlw, "W", 999);
    d.NumerSw = 313;
    EXPECT_FALSE(p.SwiadczZus(d));
    EXPECT_EQ(d.NumerSw, 0);
    EXPECT_FALSE(p.SKopis.ToSwiadczn());
    EXPECT_TRUE(s.SKopis.ToSwiadczn());

    // Texts of the description poster.
    QString naz, tyt, rodz;
    Typ("Chor1", true, me_KwotaKlw, "W", 331).OpisyEx(katalog, naz, tyt, rodz);
    EXPECT_EQ(rodz, QStringLiteral("Świadczenie ze środków pracodawcy"));
    EXPECT_EQ(naz, QStringLiteral("Chorob. z zakł.pracy"));
    EXPECT_EQ(Typ("Chor2", true, me_KwotaKlw, "W", 332).RodzajEx(), QStringLiteral("Świadczenie z Fund.Gwar.Świadczeń"));
    EXPECT_EQ(s.SKopis.RodzajEx(), QStringLiteral("Świadczenie ze środków ZUS"));
    EXPECT_EQ(Typ("Funkc", false, me_KwotaKlw, "W").TytulEx(katalog), QStringLiteral("Dodatek za sprawowanie funkcji"));
    EXPECT_EQ(Typ("Premi", false, me_KwotaKlw, "W").TytulEx(katalog), QStringLiteral("brak"));
    EXPECT_EQ(Typ("Potr1", true, me_KwotaKlw, "W").RodzajEx(), QStringLiteral("Potrącenie z wynagrodzenia"));
    EXPECT_EQ(TopisSkladnika().TytulEx(katalog), QString());
}

TEST_F(SkladnikiTest, TekstOpisuPlakatu)
{
    TopisSkladnika f = Typ("Funkc", false, me_KwotaKlw, "W", 5);
    f.SKnazwa = QStringLiteral("Dodatek funkcyjny");
    for (int k = 0; k < 15; ++k)
        f.SKlogika[static_cast<std::size_t>(k)] = true;
    f.SKtoNatura() = false;
    f.SKwypRoczn() = false;
    f.SKdoFemPom() = false;
    int k1, k2;
    QMargins m;
    QString tyt, kom;
    f.TekstOpisu(katalog, k1, k2, m, tyt, kom, 2);
    EXPECT_EQ(k1, 60);
    EXPECT_EQ(k2, 290);
    EXPECT_EQ(m, QMargins(2, 0, 2, 0));
    EXPECT_EQ(tyt, QStringLiteral("@C@B@4Skrócony opis składnika płacy.|@C@B@4Szczegóły na dalszych kartach.|@H@5@-"));
    EXPECT_EQ(kom, QStringLiteral("@Prodzaj =|Dodatek do wynagrodzenia|@Pnazwa =|Dodatek funkcyjny|"
                                  "@Ptytuł =|Dodatek za sprawowanie funkcji|"
                                  "@Pkod =|5 -  nie jest używany  ( tylko identyfikacja )|"
                                  "@Pmetoda =|1.  wartość = kwota z klawiatury|"
                                  "@Puwagi =|Jest częścią tzw. \"Osobistego zaszeregowania\"Stanowi dodatek kwartalny.  "
                                  "Nie pobierana składka na F.E.P.  |"));

    TskladnikPlacy ch = Chorobowe();
    ch.SKopis.TekstOpisu(katalog, k1, k2, m, tyt, kom, 1);
    EXPECT_TRUE(tyt.startsWith(QStringLiteral("@C@B@4Skrócony opis składnika płacy. -  Pełny opis|")));
    EXPECT_TRUE(kom.contains(QStringLiteral("@Pkod =|313 -  kod ZUS dla świadczenia|")));
    EXPECT_TRUE(kom.endsWith(QStringLiteral("@Puwagi =|brak|")));

    TopisSkladnika p = Typ("Potr1", true, me_Nieznana, "W", 0);
    p.SKlogika.fill(true);
    p.SKtoNatura() = false;
    p.SKwypKwart() = false;
    p.TekstOpisu(katalog, k1, k2, m, tyt, kom, 1);
    EXPECT_TRUE(kom.contains(QStringLiteral("@Pkod =||@Pmetoda =||@Puwagi =|Potrąceniu nadano niektóre cechy wypłaty !  |")));
}

TEST_F(SkladnikiTest, SkladnikiKadr)
{
    TopisSkladnika premia = Typ("Premi", false, me_KwotaKlw, "W");
    TopisSkladnika dodat = Typ("Dodat", false, me_PrcWynag, "P");
    TopisSkladnika nadg = Typ("Nadg1", false, me_GoStawka, "G");
    TopisSkladnika nieob = Typ("DniNn", true, me_DniWyn30, "D");
    TopisSkladnika macierz = Typ("Macie", false, me_KwotaKlw, "W", 311);
    TopisSkladnika chorob = Typ("Chor1", false, me_KwotaKlw, "W", 313);
    katalog.Opisy = {premia, dodat, nadg, nieob, macierz, chorob};
    PrzypiszSkladnikiSwiadczen(katalog);
    ASSERT_EQ(katalog.OpisyKadr.size(), 3u);
    EXPECT_EQ(katalog.OpisyKadr[0].SKsymbol, QStringLiteral("Premi"));
    EXPECT_EQ(katalog.OpisyKadr[1].SKsymbol, QStringLiteral("Dodat"));
    EXPECT_EQ(katalog.OpisyKadr[2].SKsymbol, QStringLiteral("Macie"));
    EXPECT_EQ(katalog.Swiadczenia[as_ChorobowyZchorob].SKsymbol, QStringLiteral("Chor1"));
    EXPECT_TRUE(katalog.Swiadczenia[as_OpiekunczZchorob].Pusty());

    TskladnikiListy SL;
    SL[1] = TskladnikPlacy();
    SL[1].SKopis = nadg; // overtime is never kept
    SL[1].SKzloty = 77;
    SL[2].SKopis = premia;
    SL[2].SKzloty = 500;
    SL[3].SKopis = dodat;
    SL[3].SKzloty = 321.09;
    SL[4].SKopis = nieob;
    int ile = 0;
    QString tekst;
    SkladnikiKadrDoTekstu(katalog, SL, ile, tekst);
    EXPECT_EQ(ile, 2);
    EXPECT_EQ(tekst, QStringLiteral("Premi;500,00    |Dodat;0,00      |"));

    // -1234567,89 has eleven characters: cut to ten it would read back 9 grosze
    // short; it is refused and the text stays as it was.
    TskladnikiListy duze = SL;
    duze[2].SKzloty = -1234567.89;
    int ileDuze = -1;
    QString tekstDuze = QStringLiteral("bez zmian");
    EXPECT_THROW(SkladnikiKadrDoTekstu(katalog, duze, ileDuze, tekstDuze), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wartość -1234567,89 składnika Premi jest za duża do zapisania.\r"
                                                      "Zapis składnika płacy mieści liczby do 10 znaków."));
    EXPECT_EQ(tekstDuze, QStringLiteral("bez zmian"));
    EXPECT_EQ(ileDuze, -1);
    // 500,005 would be kept as 500,01.
    duze[2].SKzloty = 500.005;
    EXPECT_THROW(SkladnikiKadrDoTekstu(katalog, duze, ileDuze, tekstDuze), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wartość 500,005 w polu \"Kwota\" składnika Premi ma za dużo "
                                                      "miejsc po przecinku.\rSkładnik płacy zapisuje liczby z "
                                                      "dokładnością do 2 miejsc po przecinku."));
    EXPECT_EQ(tekstDuze, QStringLiteral("bez zmian"));

    TskladnikPlacy sp;
    EXPECT_TRUE(SkladnikiKadrZTekstu(katalog, tekst, 1, sp));
    EXPECT_TRUE(sp.SKopis == premia);
    EXPECT_DOUBLE_EQ(sp.SKzloty, 500);
    EXPECT_DOUBLE_EQ(sp.SKodczyt[1], 500);
    EXPECT_TRUE(SkladnikiKadrZTekstu(katalog, tekst, 2, sp));
    EXPECT_EQ(sp.SKopis.SKsymbol, QStringLiteral("Dodat"));
    EXPECT_DOUBLE_EQ(sp.SKzloty, 0);
    EXPECT_FALSE(SkladnikiKadrZTekstu(katalog, tekst, 3, sp));
    EXPECT_TRUE(sp.SKopis.Pusty());
    EXPECT_FALSE(SkladnikiKadrZTekstu(katalog, tekst, 13, sp));
    // A symbol that may not be kept leaves its slot empty.
    EXPECT_FALSE(SkladnikiKadrZTekstu(katalog, QStringLiteral("Nadg1;10,00     |Premi;1,00      |"), 1, sp));
    EXPECT_TRUE(SkladnikiKadrZTekstu(katalog, QStringLiteral("Nadg1;10,00     |Premi;1,00      |"), 2, sp));

    int nr = 0;
    bool kwotowy = true;
    EXPECT_TRUE(SkladnikDlaKadr(katalog, QStringLiteral("dodat"), nr, kwotowy));
    EXPECT_EQ(nr, 1);
    EXPECT_FALSE(kwotowy);
    EXPECT_FALSE(SkladnikDlaKadr(katalog, QStringLiteral("DniNn"), nr, kwotowy));
}

TEST_F(SkladnikiTest, SlotyIDublowaneSymbole)
{
    TskladnikiListy SL;
    SL[2].SKopis = Typ("Funkc", false, me_KwotaKlw, "W");
    SL[5].SKopis = Typ("Premi", false, me_KwotaKlw, "W");
    SL[9].SKopis = Typ("funkc", false, me_KwotaKlw, "W");
    int n = 0;
    EXPECT_TRUE(PustySkladnikListy(SL, n));
    EXPECT_EQ(n, 1);
    TskladnikiListy wyn;
    int ile = 0;
    SkladnikiTypuListy(SL, QStringLiteral("FUNKC"), wyn, ile);
    EXPECT_EQ(ile, 2);
    EXPECT_EQ(wyn[2].SKopis.SKsymbol, QStringLiteral("funkc"));
    EXPECT_EQ(ZerujTypSkladnikowListy(SL, QStringLiteral("funkc")), 1);
    EXPECT_EQ(ScalSkladnikiListy(SL), 2);
    EXPECT_EQ(SL[1].SKopis.SKsymbol, QStringLiteral("Funkc"));
    EXPECT_EQ(SL[2].SKopis.SKsymbol, QStringLiteral("Premi"));
    EXPECT_TRUE(SL[3].SKopis.Pusty());
    EXPECT_FALSE(ZamienSkladnikiListy(SL, 0, 2));
    EXPECT_TRUE(ZamienSkladnikiListy(SL, 1, 12));
    EXPECT_TRUE(SL[1].SKopis.Pusty());
    EXPECT_TRUE(DajSkladnikListy(SL, 13).SKopis.Pusty());
    ZapiszSkladnikListy(SL, 13, DajSkladnikListy(SL, 12)); // ignored
    CzyscSkladnikListy(SL, 12);
    EXPECT_TRUE(SL[12].SKopis.Pusty());
    for (int i = 1; i <= 12; ++i)
        SL[i].SKopis = Typ("Premi", false, me_KwotaKlw, "W");
    EXPECT_FALSE(PustySkladnikListy(SL, n));
    EXPECT_EQ(n, 13);
    CzyscSkladnikiListy(SL);
    EXPECT_TRUE(PustySkladnikListy(SL, n));

    katalog.Opisy = {Typ("Premi", false, me_KwotaKlw, "W"), Typ("Funkc", false, me_KwotaKlw, "W"),
                       Typ("PREMI", false, me_KwotaKlw, "W")};
    QString t;
    DublowaneSymboleSkladnikow(katalog, t);
    EXPECT_EQ(t, QStringLiteral("PREMI    "));
}

// Emptying a slot, whatever it held, leaves it as a newly made component:
// every field, the type's included, and no string left behind.
TEST(SkladnikPlacy, CzyscZostawiaJakNowy)
{
    TskladnikPlacy s;
    s.zz_DoUlgiXX = true;
    s.SKopis = Typ("Premi", true, me_PrcNetto, "WD", 123);
    s.SKopis.SKident = 7;
    s.SKopis.SKwparam = 12.5;
    s.SKopis.SKdialog = QStringLiteral("Kwota;");
    s.SKopis.SKproces = QStringLiteral("W*2");
    s.SKopis.SKlogika.fill(true);
    for (int k = 1; k <= 4; ++k)
        s.SKodczyt[k] = k * 1.5;
    s.SKzloty = 321.09;
    s.SKpoczCh = QStringLiteral("0101");
    s.SKstopCh = QStringLiteral("3101");
    s.SKdniRobo = QStringLiteral("20");
    s.SKwolne2z = QStringLiteral("x");
    s.SKvacacik = QStringLiteral("abc");
    for (int raz = 0; raz < 2; ++raz) { // a second time on an empty slot
        s.Czysc();
        EXPECT_TRUE(s == TskladnikPlacy());
        EXPECT_TRUE(s.SKopis == TopisSkladnika());
        for (const QString* t : {&s.SKopis.SKsymbol, &s.SKopis.SKnazwa, &s.SKopis.SKczytaj, &s.SKopis.SKdialog,
                                 &s.SKopis.SKproces, &s.SKpoczCh, &s.SKstopCh, &s.SKdniRobo, &s.SKwolne2z,
                                 &s.SKvacacik})
            EXPECT_TRUE(t->isNull());
    }
}
