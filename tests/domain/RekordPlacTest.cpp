#include "domain/HarmonogramCP.h"
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "framework/core/Zaokraglanie.h"

#include <gtest/gtest.h>

namespace {

TskladnikPlacy Sk(const char* symb, double zl = 0, bool minus = false)
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QString::fromUtf8(symb);
    s.SKopis.SKnazwa = QStringLiteral("Składnik");
    s.SKopis.SKminus = minus;
    s.SKopis.SKmetoda = me_KwotaKlw;
    s.SKzloty = zl;
    return s;
}

TrekordPlac Nowy()
{
    TrekordPlac r;
    r.Czysc();
    return r;
}

TEST(TrekordPlac, CzyscDajeBiezacyFormat)
{
    TrekordPlac r;
    r.NformatWyp = 0;
    r.TOSUMAREK = true;
    r.Wynagrodz = 5;
    r.aUnikalneRM = {1, 2};
    r.Czysc();
    EXPECT_EQ(r.NformatWyp, 2);
    EXPECT_FALSE(r.TOSUMAREK);
    EXPECT_DOUBLE_EQ(r.Wynagrodz, 0);
    EXPECT_TRUE(r.aUnikalneRM.empty());
    EXPECT_EQ(r.LiczRozneRM(), 1);
}

TEST(TrekordPlac, SlotySkladnikow)
{
    TrekordPlac r = Nowy();
    for (int i = 1; i <= 11; ++i)
        ASSERT_TRUE(r.DopisanoSkladnik(Sk("Sk")));
    EXPECT_TRUE(r.DopisanoSkladnik(Sk("Ostat")));
    EXPECT_EQ(r.ileSkladn, 12);
    EXPECT_EQ(r.Skladniki[12].SKopis.SKsymbol, QStringLiteral("Ostat"));
    EXPECT_FALSE(r.DopisanoSkladnik(Sk("Nadmi")));
    EXPECT_EQ(r.ileSkladn, 12);
    int n = 0;
    EXPECT_FALSE(r.JestPustySkladn(n));
    EXPECT_EQ(n, 13);

    r.CzyscSkladnik(3);
    EXPECT_TRUE(r.JestPustySkladn(n));
    EXPECT_EQ(n, 3);
    r.CzyscSkladnik(0);   // ignored
    r.CzyscSkladnik(13);  // ignored
    EXPECT_TRUE(r.DajSkladnik(13).SKopis.Pusty());
    EXPECT_FALSE(r.ZamienSkladniki(1, 13));
    EXPECT_TRUE(r.ZamienSkladniki(3, 12));
    EXPECT_EQ(r.Skladniki[3].SKopis.SKsymbol, QStringLiteral("Ostat"));
    r.ScalSkladniki();
    EXPECT_EQ(r.ileSkladn, 11);

    TrekordPlac f = Nowy();
    f.DopisanoSkladnik(Sk("Funkc", 100));
    TskladnikiListy SL;
    int ile = 0;
    f.SkladnikiTypu(QStringLiteral("funkc"), SL, ile);
    EXPECT_EQ(ile, 1);
    EXPECT_EQ(f.SkladnZerujTyp(QStringLiteral("funkc")), 0);
    EXPECT_FALSE(f.Skladniki[1].SKopis.Pusty());
    EXPECT_EQ(f.SkladnZerujTyp(QStringLiteral("Funkc")), 1);
}

TEST(TrekordPlac, SlotySwiadczen)
{
    TrekordPlac r = Nowy();
    TdefiAbsSwiadcz d;
    ASSERT_TRUE(d.InicKod(313));
    for (int i = 1; i <= 8; ++i)
        ASSERT_TRUE(r.DopisanoSwiadcz(d));
    EXPECT_FALSE(r.DopisanoSwiadcz(d));
    int n = 0;
    EXPECT_FALSE(r.JestPusteSwiadcz(n));
    EXPECT_EQ(n, 9);
    EXPECT_EQ(r.DajSwiadcze(9).NumerSw, 0);
    EXPECT_EQ(r.SwiadczZerujTyp(313), 8);
    r.ScalAbsSwiadcz();
    EXPECT_EQ(r.ileAbsenc, 0);
}

TEST(TrekordPlac, SumaWieluWyplatNieWychodziPozaSloty)
{
    TrekordPlac a = Nowy();
    for (int i = 1; i <= 12; ++i)
        a.DopisanoSkladnik(Sk("Premi", 10));
    TdefiAbsSwiadcz d;
    d.InicKod(313);
    d.Zlotych = 5;
    for (int i = 1; i <= 8; ++i)
        a.DopisanoSwiadcz(d);

    TrekordPlac suma = Nowy();
    suma.DosumujRekord(a, true);
    suma.DosumujRekord(a, true);
    suma.DosumujRekord(a, true);
    EXPECT_EQ(suma.ileSkladn, 36); // the counts add up ...
    EXPECT_EQ(suma.ileAbsenc, 24);
    EXPECT_EQ(suma.IleSkladnUzytych(), 12); // ... but no loop passes the slots
    EXPECT_EQ(suma.IleAbsencUzytych(), 8);
    EXPECT_FALSE(suma.DopisanoSkladnik(Sk("Nadmi")));
    double s = 0;
    TsumyASW sumy;
    suma.WyszukajSumujASW(false, s, sumy);
    const TkatalogSkladnikow katalog;
    suma.GenerujEkstra(katalog);
    suma.CzyscStareDane(TopcjeLisCzyscStare{true, true, true, true, true, true, true, true, true, true, true}, false);
    suma.WyplaconeZZus();
    TrekordPlac dalej = Nowy();
    dalej.DosumujEkstra(suma, true, katalog);
    EXPECT_EQ(dalej.aUnikalneRM.size(), 1u);
}

TEST(TrekordPlac, DosumujRekord)
{
    TrekordPlac a = Nowy(), b = Nowy();
    a.RodzUlgiIn = 2;
    a.PrzychUInna = 1000;
    a.Wynagrodz = 1000;
    a.PrcPodatku = 12;
    a.Ubezpiecze[ru_Emeryt].Objety = true;
    a.Ubezpiecze[ru_Emeryt].PrcOsoby = 9.76;
    a.Ubezpiecze[ru_Emeryt].WarOsoby = 97.60;
    b.RodzUlgiIn = 0;
    b.PrzychUInna = 500;
    b.Wynagrodz = 2000;
    b.InnyKodZus = true;
    b.KodZglosz1 = QStringLiteral("0110");
    b.Kod30krotn = QStringLiteral("1");
    b.NformatWyp = 0;

    TrekordPlac suma = a.TraktujJakoSume(true);
    suma.DosumujRekord(b, false);
    EXPECT_TRUE(suma.TOSUMAREK);
    EXPECT_EQ(suma.NformatWyp, 0);
    EXPECT_EQ(suma.RodzUlgiIn, 2);
    EXPECT_DOUBLE_EQ(suma.Sumy_UlgInne[2], 1000);
    EXPECT_DOUBLE_EQ(suma.PrzychUInna, 1500);
    EXPECT_DOUBLE_EQ(suma.Wynagrodz, 3000);
    EXPECT_DOUBLE_EQ(suma.PrcPodatku, 0);
    EXPECT_DOUBLE_EQ(suma.Ubezpiecze[ru_Emeryt].PrcOsoby, 0);
    EXPECT_DOUBLE_EQ(suma.Ubezpiecze[ru_Emeryt].WarOsoby, 97.60);
    EXPECT_EQ(suma.TytulUbezp(), QStringLiteral("0110"));
    EXPECT_EQ(suma.Kod30krotn, QStringLiteral("1"));
}

TEST(TrekordPlac, PPKwliczaFir)
{
    TrekordPlac r = Nowy();
    r.RodzPPK = 1;
    r.WarPPKSumFir = 75;
    r.PPKimportFir = 0;
    EXPECT_DOUBLE_EQ(r.PPKwliczaFir(), 75);
    r.PPKimportFir = 120;
    EXPECT_DOUBLE_EQ(r.PPKwliczaFir(), 120);
    r.PPKimportFir = -1;
    EXPECT_DOUBLE_EQ(r.PPKwliczaFir(), 0);
    r.RodzPPK = 0;
    r.PPKimportFir = 0;
    EXPECT_DOUBLE_EQ(r.PPKwliczaFir(), 0); // no PPK at all

    TrekordPlac a = Nowy();
    a.RodzPPK = 1;
    a.WarPPKSumFir = 75;
    a.WartPPK = 175;
    TrekordPlac suma = Nowy();
    suma.DosumujRekord(a, false);
    suma.DosumujRekord(a, false);
    suma.PPKimportFir = -5;
    EXPECT_DOUBLE_EQ(suma.PPKwliczaFir(), 150);
}

TEST(TrekordPlac, CzyscStareDane)
{
    TrekordPlac r = Nowy();
    r.DniRobocze = 20;
    r.KorektaTAK = true;
    r.BezOgranNFZ = true;
    r.DopisanoSkladnik(Sk("Premi", 100));
    r.RodzPPK = 1;
    TopcjeLisCzyscStare o;
    o.Lcs_DniGodz = o.Lcs_Ogolne = o.Lcs_TabSkla = o.Lcs_Wyplata = true;
    o.Lcs_PPKpdsZak = 1.5;
    o.Lcs_PPKpdsOso = 2;

    TrekordPlac scalony = r;
    scalony.Scal_SKSW = true;
    scalony.CzyscStareDane(o, true);
    EXPECT_DOUBLE_EQ(scalony.DniRobocze, 20); // read with compaction: untouched

    r.CzyscStareDane(o, true);
    EXPECT_DOUBLE_EQ(r.DniRobocze, 0);
    EXPECT_FALSE(r.KorektaTAK);
    EXPECT_FALSE(r.BezOgranNFZ);
    EXPECT_TRUE(r.Skladniki[1].SKopis.Pusty());
    EXPECT_EQ(r.ileSkladn, 1); // not compacted
    EXPECT_DOUBLE_EQ(r.PrcPPKpdsFir, 1.5);
    EXPECT_DOUBLE_EQ(r.PrcPPKpdsPan, 2);

    o.Lcs_PPKpdsOso = 0;
    r.CzyscStareDane(o, true);
    EXPECT_EQ(r.RodzPPK, 0);
}

TEST(TrekordPlac, SchematyPlac)
{
    TschematPlacowy s;
    s.spSklaEmerOs = s.spSklaEmerZa = 9.76;
    s.spSklaZdrowo = 9;
    s.spJestWypadk = true;
    s.spKosztUzysk = 250;
    s.spPrcPodatku = 12;
    s.spOdliPodatk = 300;
    TrekordPlac r = Nowy();
    r.RodzPPK = 1;
    r.ToUlgaXX = true;
    r.WstawSchematPlacy13(s, 1.67);
    EXPECT_EQ(r.RodzPPK, 0); // scheme without PPK percents
    EXPECT_TRUE(r.Ubezpiecze[ru_Emeryt].Objety);
    EXPECT_FALSE(r.Ubezpiecze[ru_Rentow].Objety);
    EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_Wypadk].PrcFirmy, 1.67);
    EXPECT_DOUBLE_EQ(r.WarUzysk, 0); // the exemption takes costs and relief away
    EXPECT_DOUBLE_EQ(r.Odliczenia, 0);
    EXPECT_DOUBLE_EQ(r.PrcPodatku, 12);

    // Parental leave: 60 % of 5000.00 = 3000.00 for pension and disability,
    // the health base from the parameters.
    TschematPlacowy s4;
    s4.spSklaEmerZa = 19.52;
    s4.spSklaRentZa = 8;
    s4.spSklaZdrowo = 9;
    TrekordPlac w = Nowy();
    w.WstawSchematPlacy4(s4, true, 5000, 60, true, 1229.00);
    EXPECT_TRUE(w.InnePodsUb);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_Emeryt].podstawa, 3000.00);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_Rentow].PrcFirmy, 8);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_Emeryt].PrcOsoby, 0);
    EXPECT_DOUBLE_EQ(w.Ubezpiecze[ru_Zdrowo].podstawa, 1229.00);

    // Maternity benefit: 100 % keeps the typed bases and never reports.
    TrekordPlac m = Nowy();
    m.Ubezpiecze[ru_Emeryt].podstawa = 4321;
    bool err = true;
    m.WstawSchematPlacy5(s4, 100, err);
    EXPECT_FALSE(err);
    EXPECT_DOUBLE_EQ(m.Ubezpiecze[ru_Emeryt].podstawa, 4321);
    // Any other percent needs a maternity benefit component.
    m.WstawSchematPlacy5(s4, 60, err);
    EXPECT_TRUE(err);
}

TEST(TrekordPlac, Zapytania)
{
    const TparametryPlac P = DomyslneParametryPlac();
    TrekordPlac r = Nowy();
    r.TypPlacy = tp_Umowna;
    EXPECT_FALSE(r.PotencRyczalt());
    r.DoRyczaltu = true;
    EXPECT_TRUE(r.PotencRyczalt());
    r.Przychod = 200;
    EXPECT_EQ(r.NumerRyczalt(false, P), NumerRyczaltuTypu(tp_Umowna, false, 200, P));
    r.PrcUzysk = 50.005;
    EXPECT_TRUE(r.ToUzysk50proc());
    r.UlgaEkstra = -1;
    EXPECT_EQ(r.TytUlgaEkstraDok(), QStringLiteral("Korekta (plus) dochodu"));
    r.NazwaListy = QStringLiteral("L2021_12_Plac");
    EXPECT_EQ(r.RokMiesLis(), 24264);
    EXPECT_EQ(r.StawkaJaka(), 0);
    r.TypPlacy = tp_Pensja;
    EXPECT_EQ(r.StawkaJaka(), 2);
}

TskladnikPlacy Swiadczenie(int kod, double zl, bool doPrzych, bool doUbSpol = false)
{
    TskladnikPlacy s = Sk("Zasil", zl);
    s.SKopis.SKkodZus = kod;
    s.SKopis.SKdoPrzych() = doPrzych;
    s.SKopis.SKdoUbSpol() = doUbSpol;
    return s;
}

TEST(TrekordPlac, SwiadczeniaWyplaconeZaZus)
{
    TrekordPlac r = Nowy();
    r.DopisanoSkladnik(Swiadczenie(313, 500, true));   // sickness benefit, insurer's
    r.DopisanoSkladnik(Swiadczenie(331, 300, true));   // sick pay of the employer
    r.DopisanoSkladnik(Swiadczenie(311, 1000, true));  // maternity
    r.DopisanoSkladnik(Swiadczenie(313, 70, false));   // not income
    r.DopisanoSkladnik(Sk("Premi", 900));
    EXPECT_DOUBLE_EQ(r.WyplaconeZZus(), 1500);
    bool zwoln = true;
    EXPECT_DOUBLE_EQ(r.WyplaconyZmac(zwoln), 1000);
    EXPECT_FALSE(zwoln);
    TrekordPlac bez = Nowy();
    EXPECT_DOUBLE_EQ(bez.WyplaconyZmac(zwoln), 0);
    EXPECT_TRUE(zwoln);

    // Maternity scheme at 60 %: the base is 60 % of the maternity benefit
    // entering the social base, 1000.00 -> 600.00.
    TschematPlacowy s5;
    s5.spSklaEmerZa = 19.52;
    s5.spSklaRentZa = 8;
    TrekordPlac m = Nowy();
    m.DopisanoSkladnik(Swiadczenie(311, 1000, true, true));
    bool err = true;
    m.WstawSchematPlacy5(s5, 60, err);
    EXPECT_FALSE(err);
    EXPECT_TRUE(m.InnePodsUb);
    EXPECT_TRUE(m.Ubezpiecze[ru_Rentow].InnaPods);
    EXPECT_DOUBLE_EQ(m.Ubezpiecze[ru_Emeryt].podstawa, 600.00);
}

TEST(TrekordPlac, DniIGodzinyZHarmonogramu)
{
    TrekordPlac r = Nowy();
    r.DniRobocze = 7;
    TharmonCP h;
    h.Wykonano = false;
    r.WstawDGplacoweHarmon(true, true, 3, h);
    EXPECT_DOUBLE_EQ(r.DniRobocze, 7); // a schedule not worked out changes nothing
}

} // namespace

namespace {

// Every described number and flag of a payment set to a value of its own.
TrekordPlac Wypelniona(double krok)
{
    TrekordPlac r;
    r.Czysc();
    int n = 0;
    for (const TopisPolaPlac& o : OpisyPolPlac()) {
        ++n;
        std::visit(
            [&](auto dostep) {
                auto& pole = dostep(r);
                using Typ = std::remove_reference_t<decltype(pole)>;
                if constexpr (std::is_same_v<Typ, double>)
                    pole = n * krok;
                else if constexpr (std::is_same_v<Typ, bool>)
                    pole = n % 2 == 0;
            },
            o.dostep);
    }
    return r;
}

} // namespace

TEST(TrekordPlac, SumaWedlugOpisowPol)
{
    TrekordPlac a = Wypelniona(1.25);
    TrekordPlac b = Wypelniona(0.5);
    b.ToZlece8 = !a.ToZlece8;
    b.NformatWyp = 0;
    b.RodzUlgiIn = 3;
    b.PrzychUInna = 40;
    b.RodzPPK = 1;
    b.Kod30krotn = QStringLiteral("T");
    b.InnyKodZus = true;
    b.KodZglosz1 = QStringLiteral("0411");
    b.KodZglosz3 = QStringLiteral("1");
    b.JakPlacic = gp_przelew;
    b.InnePolaUb = true;

    TrekordPlac suma;
    suma.DosumujRekord(a, false);
    suma.DosumujRekord(b, true);
    EXPECT_TRUE(suma.TOSUMAREK);
    EXPECT_DOUBLE_EQ(suma.Brutto, a.Brutto + b.Brutto);
    EXPECT_DOUBLE_EQ(suma.DoWyplaty, a.DoWyplaty + b.DoWyplaty);
    EXPECT_DOUBLE_EQ(suma.Ubezpiecze[ru_Zdrowo].WarRazem,
                     a.Ubezpiecze[ru_Zdrowo].WarRazem + b.Ubezpiecze[ru_Zdrowo].WarRazem);
    EXPECT_DOUBLE_EQ(suma.RstarePP.UlgaDlaKS, a.RstarePP.UlgaDlaKS + b.RstarePP.UlgaDlaKS);
    EXPECT_EQ(suma.PrcUzysk, 0);
    EXPECT_EQ(suma.PrcPPKdodPan, 0);
    EXPECT_EQ(suma.Ubezpiecze[ru_Emeryt].PrcFirmy, 0);
    EXPECT_TRUE(suma.ToZlece8);
    EXPECT_EQ(suma.Ubezpiecze[ru_Rentow].Objety, a.Ubezpiecze[ru_Rentow].Objety || b.Ubezpiecze[ru_Rentow].Objety);
    EXPECT_EQ(suma.NformatWyp, 0);
    EXPECT_EQ(suma.RodzUlgiIn, 3);
    EXPECT_EQ(suma.RodzPPK, 1);
    EXPECT_EQ(suma.Kod30krotn, QStringLiteral("T"));
    // The title comes whole from the first payment with its own ZUS code.
    EXPECT_EQ(suma.TytulUbezp(), QStringLiteral("04111"));
    TrekordPlac c = b;
    c.KodZglosz1 = QStringLiteral("0110");
    suma.DosumujRekord(c, false);
    EXPECT_EQ(suma.TytulUbezp(), QStringLiteral("04111"));
    // Left as they were: payout mode, PPK entry switch, components.
    EXPECT_EQ(suma.JakPlacic, gp_gotowka);
    EXPECT_FALSE(suma.InnePolaUb);
    EXPECT_DOUBLE_EQ(suma.Sumy_UlgInne[3], 80);
    EXPECT_EQ(suma.Godnosc.IDosoby, b.Godnosc.IDosoby);
}

TEST(TrekordPlac, CzyszczenieGrupUstawien)
{
    TrekordPlac r = Wypelniona(1);
    for (auto& l : r.Ubezpiecze.linie)
        l.InnaPods = true;
    r.BezOgranNFZ = r.WpisKChTAK = r.WpisZalTak = r.ZaniechAll = true;
    const TrekordPlac przed = r;
    r.CzyscUstawneWyplata();
    EXPECT_FALSE(r.BezOgranNFZ || r.WpisKChTAK || r.WpisZalTak || r.ZaniechAll);
    EXPECT_EQ(r.UlgaEkstra, 0);
    EXPECT_EQ(r.ZalZaniech, 0);
    EXPECT_DOUBLE_EQ(r.ZalPodatku, przed.ZalPodatku);
    r.CzyscInneZus12();
    for (size_t i = 0; i < r.Ubezpiecze.linie.size(); ++i) {
        EXPECT_FALSE(r.Ubezpiecze.linie[i].InnaPods);
        EXPECT_EQ(r.Ubezpiecze.linie[i].Objety, przed.Ubezpiecze.linie[i].Objety);
    }
    EXPECT_FALSE(r.InnePodsUb || r.InneSklaUb);
    r.KodZglosz1 = QStringLiteral("0110");
    r.InnyKodZus = r.KorektaTAK = r.DoRyczaltu = true;
    r.CzyscUstawneOgolne(false, true, false);
    EXPECT_TRUE(r.TytulUbezp().isEmpty());
    EXPECT_FALSE(r.InnyKodZus);
    EXPECT_TRUE(r.KorektaTAK && r.DoRyczaltu);
    r.CzyscUstawneOgolne(true, false, true);
    EXPECT_FALSE(r.KorektaTAK || r.DoRyczaltu);
}

// The month of a payment's list stays right when payments of many lists
// alternate (the parsed names are remembered, a few at a time).
TEST(TrekordPlac, MiesiacListyPrzyWieluListach)
{
    TrekordPlac r = Nowy();
    for (int runda = 0; runda < 3; ++runda)
        for (int i = 0; i < 40; ++i) {
            const int rok = 2020 + i / 12;
            const int msc = 1 + i % 12;
            r.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
            EXPECT_EQ(r.RokMiesLis(), IndeksMiesiaca(rok, msc));
        }
    r.NazwaListy.clear();
    EXPECT_EQ(r.RokMiesLis(), 0);
    r.NazwaListy = QStringLiteral("Zestaw");
    EXPECT_EQ(r.RokMiesLis(), 0);
}
