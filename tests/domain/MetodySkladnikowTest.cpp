/*
 * Tests how salary components are computed and checked. TypMetody and Slot build a component type
 * and a list slot holding a keyed-in value. TPakLiczSk::Inicjuj takes the list with the pay, day
 * rate and hour rate; LiczStandard then works out amounts and sums slot by slot, and LiczMetodaBN
 * later fills the percent-of-gross and percent-of-net methods. TuslugiPlanszy normalises a type
 * with KorektaSKczytDialProc, validates it with the Dobr* checks (each writes an error text) and
 * compares edited copies with IdentycznyPoEdycji.
 */
#include "domain/PakLiczSk.h"
#include "domain/Skladniki.h"
#include "domain/UslugiPlanszy.h"

#include <gtest/gtest.h>

namespace {

// SKczytaj is copied from the method table, so the type reads exactly what its method needs. ZUS
// code 900 is nonzero, so the naming checks pass.
TopisSkladnika TypMetody(const char* symb, bool minus, TmetodaSK m, double param = 0)
{
    TopisSkladnika t;
    t.SKsymbol = QString::fromUtf8(symb);
    t.SKnazwa = QStringLiteral("Składnik ") + t.SKsymbol;
    t.SKminus = minus;
    t.SKmetoda = m;
    t.SKwparam = param;
    t.SKczytaj = aMetody(m).czytaj;
    t.SKkodZus = 900;
    return t;
}

// The keyed-in value goes to SKodczyt[1], the entry the methods read as days, hours, percent or
// amount in the tests below.
TskladnikPlacy Slot(const TopisSkladnika& t, double w)
{
    TskladnikPlacy s;
    s.SKopis = t;
    s.SKodczyt[1] = w;
    return s;
}

// A deduction entering income only.
TopisSkladnika PotracenieZPrzych()
{
    // A K1 deduction flagged only for income, so its amount lands in suPtrPrz and lowers the base
    // seen by W2.
    TopisSkladnika t = TypMetody("Potr1", true, me_KwotaKlw);
    t.SKdoPrzych() = true;
    return t;
}

} // namespace

TEST(MetodySkladnikowTest, TabelaMetod)
{
    // Index 0 is the unknown method and 13 lies past the table, so its name is empty. Each entry
    // from 1 to LiczbaMetodSK carries its own index, which lets aMetody be indexed by the enum.
    EXPECT_EQ(aMetody(0).metoda, me_Nieznana);
    EXPECT_TRUE(aMetody(13).nazMet.isEmpty());
    for (int m = 1; m <= LiczbaMetodSK; ++m)
        EXPECT_EQ(aMetody(m).metoda, m);
    EXPECT_EQ(aMetody(me_DnStaPrc).tytul, QStringLiteral("3.  wartość = dni z klawiatury  x  stawka na dzień  x  [ % ]"));
    EXPECT_EQ(aMetody(me_PrcWynMp).proces, QStringLiteral("P * 0,01 * (WYNZA -POTZP)"));
    EXPECT_TRUE(aMetody(me_GoStaPrc).koment.endsWith(QStringLiteral("w okienko ramki \"Parametr metody\"")));
    EXPECT_TRUE(aMetody(me_PrcNetto).koment.endsWith(QStringLiteral("( egzekucje itp ). ")));
    EXPECT_TRUE(aMetody(me_Uzytkown).koment.contains(QStringLiteral("zatytułowanej  \"Schemat obliczeń\". Zasady")));
    EXPECT_EQ(aMetody(me_Uzytkown).czytaj, QString());

    TopisSkladnika t;
    // StrMetoda accepts lower case ("d2" gives me_DnStaPrc), and MetodaStr returns the upper-case
    // name. An unknown name resets the method to me_Nieznana with empty text.
    t.StrMetoda(QStringLiteral("d2"));
    EXPECT_EQ(t.SKmetoda, me_DnStaPrc);
    EXPECT_EQ(t.MetodaStr(), QStringLiteral("D2"));
    EXPECT_TRUE(t.MetParPrc());
    t.StrMetoda(QStringLiteral("X9"));
    EXPECT_EQ(t.SKmetoda, me_Nieznana);
    EXPECT_EQ(t.MetodaStr(), QString());
    EXPECT_EQ(t.OpisMet().metoda, me_Nieznana);

    EXPECT_EQ(TytulOkienkaSK(u'O'), QStringLiteral("osoby"));
    EXPECT_EQ(TytulOkienkaSK(u'Q'), QStringLiteral("dana użytkownika"));
    // OpisMetody takes the method by reference. For me_Uzytkown it rewrites the method to
    // me_KwotaKlw and returns K1's description.
    TmetodaSK m = me_Uzytkown;
    EXPECT_EQ(TuslugiPlanszy::OpisMetody(m).nazMet, QStringLiteral("K1"));
    EXPECT_EQ(m, me_KwotaKlw);
}

TEST(MetodySkladnikowTest, KwotyMetod)
{
    // pay 4321.00, day rate 151.37, hour rate 28.41; hand-worked amounts.
    struct W { TmetodaSK m; double w; double param; double kwota; };
    // Rows are method, keyed-in value, method parameter and expected amount. K1 rounds 123.456 to
    // 123.46, and the user method comes out as 0 from LiczStandard.
    const W tab[] = {
        {me_KwotaKlw, 123.456, 0, 123.46},
        {me_DnStawka, 3, 0, 454.11},     // 3 x 151.37
        {me_DnStaPrc, 2, 150, 454.11},   // 2 x 0.01 x 151.37 x 150 = 454.11
        {me_DniWyn30, 5, 0, 720.17},     // 5 x 4321 / 30 = 720.1666...
        {me_GoStawka, 7.5, 0, 213.08},   // 7.5 x 28.41 = 213.075, half away from zero
        {me_GoStaPrc, 10, 50, 142.05},   // 10 x 0.01 x 28.41 x 50 = 142.05
        {me_PrcWynag, 20, 0, 864.20},    // 20 % of 4321
        {me_PrcWynMp, 10, 0, 432.10},    // nothing above it: 10 % of 4321
        {me_PrcSumPs, 10, 0, 432.10},
        {me_Uzytkown, 10, 0, 0},
    };
    for (const W& w : tab) {
        // A fresh list and pack for each row, so no sum carries over between methods.
        TskladnikiListy SL;
        SL[1] = Slot(TypMetody("Test1", false, w.m, w.param), w.w);
        TPakLiczSk pak;
        pak.Inicjuj(SL, 4321.00, 151.37, 28.41);
        pak.LiczStandard();
        EXPECT_DOUBLE_EQ(pak.aSklaLis[1].SKzloty, w.kwota) << aMetody(w.m).nazMet.toStdString();
        // There is only one positive component, so the positive sum must equal its amount.
        EXPECT_DOUBLE_EQ(pak.suDodatn, w.kwota);
    }

    // The example of the method table: D2, parameter 150, 2 days, day rate 100.00.
    TskladnikiListy SL;
    SL[1] = Slot(TypMetody("Test1", false, me_DnStaPrc, 150), 2);
    TPakLiczSk pak;
    pak.Inicjuj(SL, 0, 100.00, 0);
    pak.LiczStandard();
    EXPECT_DOUBLE_EQ(pak.aSklaLis[1].SKzloty, 300.00);
}

// W2 and S1 see only the slots above them, so moving a component changes it.
TEST(MetodySkladnikowTest, KolejnoscSlotow)
{
    const TskladnikPlacy potr = Slot(PotracenieZPrzych(), 500.00);
    const TskladnikPlacy w2 = Slot(TypMetody("ProW2", false, me_PrcWynMp), 10);

    TskladnikiListy SL;
    SL[1] = potr;
    SL[3] = w2;
    TPakLiczSk pak;
    pak.Inicjuj(SL, 4000.00, 0, 0);
    pak.LiczStandard();
    EXPECT_DOUBLE_EQ(pak.aSklaLis[3].SKzloty, 350.00); // (4000 - 500) x 10 %
    EXPECT_DOUBLE_EQ(pak.suPtrPrz, 500.00);

    // After the swap, W2 sits above the deduction and sees the whole 4000. The deduction still
    // counts in suSkladn, giving 400 − 500.
    ZamienSkladnikiListy(SL, 1, 3);
    pak.Inicjuj(SL, 4000.00, 0, 0);
    pak.LiczStandard();
    EXPECT_DOUBLE_EQ(pak.aSklaLis[1].SKzloty, 400.00); // 4000 x 10 %
    EXPECT_DOUBLE_EQ(pak.suSkladn, -100.00);           // +400 - 500

    // S1 after an addition of 1000.00 and a deduction of 200.00: (3000 + 800) x 10 %.
    TskladnikiListy S2;
    S2[1] = Slot(TypMetody("Dod01", false, me_KwotaKlw), 1000.00);
    S2[2] = Slot(TypMetody("Pot01", true, me_KwotaKlw), 200.00);
    S2[3] = Slot(TypMetody("ProS1", false, me_PrcSumPs), 10);
    pak.Inicjuj(S2, 3000.00, 0, 0);
    pak.LiczStandard();
    EXPECT_DOUBLE_EQ(pak.aSklaLis[3].SKzloty, 380.00);
    // After this swap S1 has no slots above it, so it sees only the pay: 3000 × 10 % = 300.
    ZamienSkladnikiListy(S2, 1, 3);
    pak.Inicjuj(S2, 3000.00, 0, 0);
    pak.LiczStandard();
    EXPECT_DOUBLE_EQ(pak.aSklaLis[1].SKzloty, 300.00);
}

TEST(MetodySkladnikowTest, SumyIPodstawy)
{
    // Flags 0 to 14 are set, then in-kind is cleared. The premium therefore enters every base
    // checked below at 600.
    TopisSkladnika dod = TypMetody("Premi", false, me_KwotaKlw);
    for (int k = 0; k < 15; ++k)
        dod.SKlogika[static_cast<std::size_t>(k)] = true;
    dod.SKtoNatura() = false;
    // An in-kind benefit that enters income and health only. It shows in suNatura, suPrzych and
    // poZdrowo, but not in suBrutto or poSpolec.
    TopisSkladnika natura = TypMetody("Natur", false, me_KwotaKlw);
    natura.SKtoNatura() = true;
    natura.SKdoPrzych() = true;
    natura.SKdoUzdrow() = true;
    // An absence deduction at pay/30 per day, flagged for income, gross and social. It lowers
    // those bases (gross 600 − 240 = 360) but leaves the health base at 750.
    TopisSkladnika nieob = TypMetody("DniNn", true, me_DniWyn30);
    nieob.SKdoPrzych() = true;
    nieob.SKdoBrutta() = true;
    nieob.SKdoUbSpol() = true;
    // Methods based on gross (B1) and net (N1). LiczStandard leaves them at 0, and LiczMetodaBN
    // fills them once gross and net are known.
    TopisSkladnika b1 = TypMetody("Komor", true, me_PrcBrutt);
    b1.SKdoPrzych() = true; // ignored: computed after the tax
    TopisSkladnika n1 = TypMetody("Egzek", true, me_PrcNetto);

    TskladnikiListy SL;
    SL[1] = Slot(dod, 600.00);
    SL[2] = Slot(natura, 150.00);
    SL[4] = Slot(nieob, 2);  // 2 x 3600 / 30 = 240.00
    SL[5] = Slot(b1, 10);
    SL[7] = Slot(n1, 5);
    TPakLiczSk pak;
    pak.Inicjuj(SL, 3600.00, 0, 0);
    pak.LiczStandard();
    EXPECT_DOUBLE_EQ(pak.aSklaLis[4].SKzloty, 240.00);
    EXPECT_DOUBLE_EQ(pak.aSklaLis[5].SKzloty, 0);
    EXPECT_DOUBLE_EQ(pak.suDodatn, 750.00);   // 600 + 150
    EXPECT_DOUBLE_EQ(pak.suUjemne, 240.00);
    EXPECT_DOUBLE_EQ(pak.suSkladn, 510.00);   // 600 + 150 - 240
    EXPECT_DOUBLE_EQ(pak.suNatura, 150.00);
    EXPECT_DOUBLE_EQ(pak.suPtrPrz, 240.00);
    EXPECT_DOUBLE_EQ(pak.suPrzych, 510.00);   // 600 + 150 - 240
    EXPECT_DOUBLE_EQ(pak.suUlgaXX, 600.00);
    EXPECT_DOUBLE_EQ(pak.suBrutto, 360.00);   // 600 - 240
    EXPECT_DOUBLE_EQ(pak.poSpolec, 360.00);
    EXPECT_DOUBLE_EQ(pak.poZdrowo, 750.00);   // 600 + 150
    EXPECT_DOUBLE_EQ(pak.poFpracy, 600.00);
    EXPECT_DOUBLE_EQ(pak.poFGwaSw, 600.00);
    EXPECT_DOUBLE_EQ(pak.poFemPom, 600.00);

    // B1 10 % of 5000.00 = 500.00; N1 5 % of 3210.55 = 160.5275 -> 160.53.
    pak.LiczMetodaBN(5000.00, 3210.55);
    EXPECT_DOUBLE_EQ(pak.aSklaLis[5].SKzloty, 500.00);
    EXPECT_DOUBLE_EQ(pak.aSklaLis[7].SKzloty, 160.53);
    EXPECT_DOUBLE_EQ(pak.suUjemne, 900.53);   // 240 + 500 + 160.53
    EXPECT_DOUBLE_EQ(pak.suSkladn, -150.53);  // 510 - 660.53
    EXPECT_DOUBLE_EQ(pak.suPrzych, 510.00);   // no base moves
    EXPECT_DOUBLE_EQ(pak.suPtrPrz, 240.00);
    EXPECT_DOUBLE_EQ(pak.suBrutto, 360.00);
    EXPECT_DOUBLE_EQ(pak.poSpolec, 360.00);
    EXPECT_DOUBLE_EQ(pak.aSklaLis[1].SKzloty, 600.00);
}

TEST(MetodySkladnikowTest, KorektaCzytanychWartosci)
{
    TopisSkladnika d1 = TypMetody("Dni01", false, me_DnStawka);
    // "DGP" for a D1 type becomes "DP", with matching dialog titles and the formula "D * STAWD".
    // The call returns true when it changed something, so a second call returns false.
    d1.SKczytaj = QStringLiteral("DGP");
    EXPECT_TRUE(TuslugiPlanszy::KorektaSKczytDialProc(d1));
    EXPECT_EQ(d1.SKczytaj, QStringLiteral("DP"));
    EXPECT_EQ(d1.SKdialog, QStringLiteral("dni;procent;"));
    EXPECT_EQ(d1.SKproces, QStringLiteral("D * STAWD"));
    EXPECT_FALSE(TuslugiPlanszy::KorektaSKczytDialProc(d1));

    TopisSkladnika k1 = TypMetody("Kwo01", false, me_KwotaKlw);
    // Blanks are dropped and so is the G, leaving "WD".
    k1.SKczytaj = QStringLiteral("W D G");
    TuslugiPlanszy::KorektaSKczytDialProc(k1);
    EXPECT_EQ(k1.SKczytaj, QStringLiteral("WD"));
    k1.SKczytaj = QStringLiteral("WIPOD");
    TuslugiPlanszy::KorektaSKczytDialProc(k1);
    EXPECT_EQ(k1.SKczytaj, QStringLiteral("WPOD")); // I dropped for O, then cut to 4
    // Dialog titles follow the read letters in order, each ended by ';'.
    EXPECT_EQ(k1.SKdialog, QStringLiteral("wartość;procent;osoby;dni;"));

    TopisSkladnika d2 = TypMetody("Dni02", false, me_DnStaPrc, 37.5);
    TuslugiPlanszy::KorektaSKczytDialProc(d2);
    // The parameter 37.5 is written into the formula with a decimal comma.
    EXPECT_EQ(d2.SKproces, QStringLiteral("D * 0,01 * 37,5 * STAWD"));

    // A type without a method becomes K1: the read codes reset to "W", the parameter goes to 0,
    // and the single title "wartość" has no ';'.
    TopisSkladnika bez = TypMetody("Bez01", false, me_Nieznana, 12);
    bez.SKczytaj = QStringLiteral("DG");
    EXPECT_TRUE(TuslugiPlanszy::KorektaSKczytDialProc(bez));
    EXPECT_EQ(bez.SKmetoda, me_KwotaKlw);
    EXPECT_EQ(bez.SKczytaj, QStringLiteral("W"));
    EXPECT_EQ(bez.SKwparam, 0);
    EXPECT_EQ(bez.SKdialog, QStringLiteral("wartość"));

    // A user method is left as it is, with odd letters kept, and the call returns false.
    TopisSkladnika u = TypMetody("Uzy01", false, me_Uzytkown);
    u.SKczytaj = QStringLiteral("XYZ");
    EXPECT_FALSE(TuslugiPlanszy::KorektaSKczytDialProc(u));
    EXPECT_EQ(u.SKczytaj, QStringLiteral("XYZ"));
}

TEST(MetodySkladnikowTest, SprawdzeniaTypu)
{
    // A W1-percent type, corrected and flagged for income and social, that passes the full check
    // with an empty error.
    auto dobry = [] {
        TopisSkladnika t = TypMetody("Premi", false, me_PrcWynag);
        TuslugiPlanszy::KorektaSKczytDialProc(t);
        t.SKdoPrzych() = true;
        t.SKdoUbSpol() = true;
        return t;
    };
    QString err;
    EXPECT_TRUE(TuslugiPlanszy::DobryOpisSkladnika(dobry(), err)) << err.toStdString();
    EXPECT_TRUE(err.isEmpty());

    // Naming: symbol, name, code; codes beyond three digits are refused.
    struct N { const char* symb; const char* nazwa; int kod; const char* blad; };
    // Rows are symbol, name, code and expected error; an empty error means the check passes. The
    // symbol is trimmed (" Premi " passes) but four letters fail. The code must lie in 1–999.
    // Messages begin with X.
    const N nazwy[] = {
        {"Prem", "Premia", 0, "XNiepoprawny symbol lub brak Symbolu składnika"},
        {"Premi", "  ", 900, "XBrak nazwy składnika"},
        {"Premi", "Premia", 0, "XBrak kodu ZUS (lub kodu prywatnego)"},
        {"Premi", "Premia", 1000, "XKod ZUS (lub kod prywatny) musi być liczbą od 1 do 999"},
        {"Premi", "Premia", -7, "XKod ZUS (lub kod prywatny) musi być liczbą od 1 do 999"},
        {"Premi", "Premia", 999, ""},
        {" Premi ", "Premia", 1, ""},
    };
    for (const N& n : nazwy) {
        TopisSkladnika t = dobry();
        t.SKsymbol = QString::fromUtf8(n.symb);
        t.SKnazwa = QString::fromUtf8(n.nazwa);
        t.SKkodZus = n.kod;
        EXPECT_EQ(TuslugiPlanszy::DobreOznaczeniaSkladnika(t, err), *n.blad == 0) << n.kod;
        EXPECT_EQ(err, QString::fromUtf8(n.blad));
    }

    // Flags, in the order of the checks.
    using F = bool& (TopisSkladnika::*)();
    struct L { std::vector<F> flagi; const char* blad; };
    // Each row sets its flags on an otherwise plain K1 type and expects the message of the rule it
    // breaks. A '|' inside a message separates its lines.
    const L logika[] = {
        {{&TopisSkladnika::SKdoUlgiXX},
         "XNie zaznaczono pola:| \"Wpływa na podstawę podatku dochodowego\" (przychód)||ale zaznaczono pole:|"
         "\"Wpływa na przychód objęty zwolnieniem z podatku dla osób do 26 lat\""},
        {{&TopisSkladnika::SKwypKwart, &TopisSkladnika::SKwypRoczn},
         "XNie można jednocześnie zaznaczyć pól wypłacania|składnika w okresach kwartalnych oraz rocznych"},
        {{&TopisSkladnika::SKdoChFakt},
         "XDo podstawy chorobowego, można wliczyć tylko te składniki,|od których nalicza się składki ubezpieczenia "
         "społecznego"},
        {{&TopisSkladnika::SKdoUbSpol, &TopisSkladnika::SKdoChSred, &TopisSkladnika::SKdoChFakt},
         "XNie można jednocześnie zaznaczyć obu pól|\"Zmienia podstawę zasiłku chorobowego\""},
        {{&TopisSkladnika::SKdoUrSred, &TopisSkladnika::SKdoUrCons},
         "XNie można jednocześnie zaznaczyć obu pól|\"Zmienia podstawę wynagrodzenia za urlop\""},
        {{&TopisSkladnika::SKdoUrCons, &TopisSkladnika::SKwypRoczn},
         "XSkładnik wliczany do wynagr. za urlop w stałej wysokości|miesięcznej nie może być wypłacany kwartalnie "
         "lub rocznie"},
    };
    for (const L& l : logika) {
        TopisSkladnika t = TypMetody("Premi", false, me_KwotaKlw);
        for (F f : l.flagi)
            (t.*f)() = true;
        EXPECT_FALSE(TuslugiPlanszy::DobraLogikaSkladnika(t, err));
        EXPECT_EQ(err, QString::fromUtf8(l.blad));
    }

    // A negative parameter for G2 is refused. The user method is refused with a '!' prefix instead
    // of 'X', and a missing method is refused as well.
    TopisSkladnika g2 = TypMetody("Godz2", false, me_GoStaPrc, -5);
    EXPECT_FALSE(TuslugiPlanszy::DobraMetodaSkladnika(g2, err));
    EXPECT_EQ(err, QStringLiteral("XPotrzebny dodatni parametr w procentach"));
    g2.SKmetoda = me_Uzytkown;
    EXPECT_FALSE(TuslugiPlanszy::DobraMetodaSkladnika(g2, err));
    EXPECT_EQ(err, QStringLiteral("!Na razie nie można tworzyć metod użytkownika"));
    g2.SKmetoda = me_Nieznana;
    EXPECT_FALSE(TuslugiPlanszy::DobraMetodaSkladnika(g2, err));
    EXPECT_EQ(err, QStringLiteral("XNie wybrano metody obliczeń"));

    TopisSkladnika c = dobry();
    c.SKczytaj = QStringLiteral("p  ");
    EXPECT_TRUE(TuslugiPlanszy::DobreSKCzytDialProc(c, err)) << err.toStdString(); // case and trailing blanks
    // X is not among the letters this method reads.
    c.SKczytaj = QStringLiteral("PX");
    EXPECT_FALSE(TuslugiPlanszy::DobreSKCzytDialProc(c, err));
    EXPECT_EQ(err, QStringLiteral("XNiepoprawne parametry wczytywane przez składnik"));
    c = dobry();
    // A title missing its trailing ';' is accepted. A title the method does not use ("dni;") is
    // refused.
    c.SKdialog = QStringLiteral("procent");
    EXPECT_TRUE(TuslugiPlanszy::DobreSKCzytDialProc(c, err));
    c.SKdialog = QStringLiteral("dni;");
    EXPECT_FALSE(TuslugiPlanszy::DobreSKCzytDialProc(c, err));
    EXPECT_EQ(err, QStringLiteral("XNiepoprawne tytuły okienek dialogowych składnika"));
    c = dobry();
    // The formula is compared ignoring case and trailing blanks. A formula without the percent
    // factor is refused.
    c.SKproces = QStringLiteral("p * 0,01 * wynza  ");
    EXPECT_TRUE(TuslugiPlanszy::DobreSKCzytDialProc(c, err));
    c.SKproces = QStringLiteral("P * WYNZA");
    EXPECT_FALSE(TuslugiPlanszy::DobreSKCzytDialProc(c, err));
    EXPECT_EQ(err, QStringLiteral("XNiepoprawny opis obliczania składnika"));

    // A 4-letter symbol and no code: the naming check stops at the symbol.
    TopisSkladnika z = dobry();
    z.SKsymbol = QStringLiteral("Prem");
    z.SKkodZus = 0;
    z.SKwypKwart() = true;
    z.SKwypRoczn() = true;
    EXPECT_FALSE(TuslugiPlanszy::DobryOpisSkladnika(z, err));
    // DobryOpisSkladnika joins the messages of its checks without the leading X, ending each with
    // '|'. The missing-code message is absent because the naming check stops at the symbol.
    EXPECT_EQ(err, QStringLiteral("Niepoprawny symbol lub brak Symbolu składnika|Nie można jednocześnie zaznaczyć pól "
                                  "wypłacania|składnika w okresach kwartalnych oraz rocznych|"));
}

TEST(MetodySkladnikowTest, IdentycznyPoEdycji)
{
    TopisSkladnika a = TypMetody("Premi", false, me_DnStaPrc, 12.5);
    TuslugiPlanszy::KorektaSKczytDialProc(a);
    // The copy differs only in trailing blanks and dropped ';' separators, which
    // IdentycznyPoEdycji ignores. A spare flag, the symbol's case or a parameter change each make
    // the two differ.
    TopisSkladnika b = a;
    b.SKnazwa += QStringLiteral("   ");
    b.SKdialog.remove(QLatin1Char(';'));
    b.SKproces += QStringLiteral(" ");
    EXPECT_TRUE(TuslugiPlanszy::IdentycznyPoEdycji(a, b));
    b.SKlogika[19] = true; // a spare flag counts too
    EXPECT_FALSE(TuslugiPlanszy::IdentycznyPoEdycji(a, b));
    b = a;
    b.SKsymbol = QStringLiteral("PREMI");
    EXPECT_FALSE(TuslugiPlanszy::IdentycznyPoEdycji(a, b));
    b = a;
    b.SKwparam = 12.51;
    EXPECT_FALSE(TuslugiPlanszy::IdentycznyPoEdycji(a, b));
}

TEST(MetodySkladnikowTest, WykazMetod)
{
    // Each listed method's title is followed by "\r    " and its description. The text holds 11
    // "\r\n" pairs, the last one ending it, and the user method is not listed.
    const QString w = TuslugiPlanszy::WydajWykazMetod();
    EXPECT_TRUE(w.startsWith(QStringLiteral("1   wartość = kwota z klawiatury\r    Metoda uniwersalna, którą")));
    EXPECT_EQ(w.count(QStringLiteral("\r\n")), 11);
    EXPECT_TRUE(w.contains(QStringLiteral("\r\n10  wartość = [ % ]  z klawiatury  x  (koszt wynagrodz.- podatek)\r    ")));
    EXPECT_FALSE(w.contains(QStringLiteral("UŻYTKOWNIKA")));
    EXPECT_TRUE(w.endsWith(QStringLiteral("przesuwając, usuwając i dodając składniki.\r    \r\n")));
}
