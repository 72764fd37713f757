// The option rows of the three payslip layouts, their stored states and the
// payslip line model.
#include "payroll_lists/UkladyListy.h"

#include "domain/ParametryPlac.h"
#include "ZestawTestowy.h"

#include <QListWidget>

namespace {

// Fixture for the payslip-layout service. The service is built once for the whole suite, so every
// test shares it. After each test it gets back the layout that was current before and the default
// states of all three layouts, so no test sees another's changes.
class OpcjeUkladow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UtworzULserwis(); }
    // The initializer runs when the fixture is constructed, before the test body, so it holds the
    // current layout from before any UstawAktualnyUL call in the test.
    int zapisUkladu = ULserwis().nrAktualnyUL();
    void TearDown() override
    {
        ULserwis().UstawAktualnyUL(zapisUkladu);
        // The three layout types are walked as the integers 0 to 2. An empty state string is the
        // wrong length, so each layout falls back to its defaults.
        for (int t = 0; t < 3; ++t)
            ULserwis().LadujStanyOpcji(static_cast<TtypUli>(t), QString());
    }
    // Returns the index of the first row whose fixed state is ul, or -1 when no row of that layout
    // has it.
    static int Wiersz(TtypUli t, TukladListy ul)
    {
        const auto& tab = TULserwis::Tabela(t);
        for (int i = 0; i < LiczbaOpcjiUL; ++i)
            if (tab[i].ul == ul)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(OpcjeUkladow, TheTablesHoldSixtySixPaddedRowsAndTheStripLayoutFixesMostOff)
{
    const auto& g = TULserwis::Tabela(tu_glowny);
    const auto& o = TULserwis::Tabela(tu_oszcze);
    const auto& u = TULserwis::Tabela(tu_ubogi);
    for (int i = 0; i < LiczbaOpcjiUL; ++i) {
        EXPECT_EQ(g[i].naz, o[i].naz);
        EXPECT_EQ(g[i].naz, u[i].naz);
        // Indices 27 and 28 are rows 28 and 29 in the 1-based numbering that the failure messages
        // print as i + 1.
        if (i == 27 || i == 28) {
            EXPECT_GT(g[i].naz.size(), 56) << i + 1;
        } else {
            EXPECT_EQ(g[i].naz.size(), 56) << i + 1;
        }
    }
    EXPECT_EQ(g[12].naz.trimmed(), QStringLiteral("Drukuj tytuł \"Dane podatkowe\""));
    EXPECT_EQ(g[36].naz.trimmed(), QStringLiteral("RAPORT SKŁADEK UBEZPIECZEŃ"));
    EXPECT_EQ(g[42].naz.trimmed(), QStringLiteral("Drukuj symbol Oddziałów NFZ"));
    // Only row 3 differs in the economical layout.
    for (int i = 0; i < LiczbaOpcjiUL; ++i) {
        // Index 2 is row 3, the one row whose fixed state the economical layout changes (checked
        // just below).
        if (i != 2) {
            EXPECT_EQ(g[i].ul, o[i].ul) << i + 1;
        }
    }
    EXPECT_EQ(o[2].ul, ul_ZAZNACZ);
    EXPECT_EQ(u[1].ul, ul_NIGDY);
    EXPECT_EQ(u[6].ul, ul_razem);
    EXPECT_EQ(u[6].dom, 0);
    // In the strip layout, rows 39 to 66 (indices 38 to 65) are all fixed as never printed.
    for (int i = 38; i < LiczbaOpcjiUL; ++i)
        EXPECT_EQ(u[i].ul, ul_NIGDY) << i + 1;
    EXPECT_EQ(TULserwis::DomyslneOpcje(tu_glowny),
              QStringLiteral("011111101100001000000001110011001010001111111111111111111111111111"));
    EXPECT_EQ(TULserwis::DomyslneOpcje(tu_ubogi),
              QStringLiteral("000110001000001000000001110010001010000000000000000000000000000000"));
}

TEST_F(OpcjeUkladow, StatesAreNormalisedAndAWrongLengthGivesTheDefaults)
{
    TULserwis& S = ULserwis();
    // This string is 65 characters, one short of the 66 rows, so the whole string is replaced by
    // the main layout's defaults.
    S.LadujStanyOpcji(tu_glowny, QString(65, u'1'));
    EXPECT_EQ(S.WydajStanyOpcji(tu_glowny), TULserwis::DomyslneOpcje(tu_glowny));

    // Row 2 of the strip layout is fixed off; headings always off.
    QString s = TULserwis::DomyslneOpcje(tu_ubogi);
    // Both characters are set to 1 even though row 1 is a heading and row 2 is fixed off. The
    // blanks padded around the string below are trimmed before the length check, so the 66
    // characters still load and the two rows are forced back to 0.
    s[1] = u'1';
    s[0] = u'1';
    S.LadujStanyOpcji(tu_ubogi, QStringLiteral("  ") + s + QStringLiteral(" "));
    EXPECT_EQ(S.WydajStanyOpcji(tu_ubogi).at(1), u'0');
    EXPECT_EQ(S.WydajStanyOpcji(tu_ubogi).at(0), u'0');

    // The report is never printed in the strip layout.
    S.LadujStanyOpcji(tu_ubogi, QString(66, u'1'));
    S.LadujStanyOpcji(tu_glowny, QString(66, u'1'));
    ULserwis().UstawAktualnyUL(tu_ubogi);
    EXPECT_FALSE(S.OPC(ul_RaportZUS));
    EXPECT_TRUE(S.OPC(ul_sortSk));
    EXPECT_TRUE(S.OPC(ul_ZAZNACZ));
    EXPECT_FALSE(S.OPC(ul_TYTUL));
    ULserwis().UstawAktualnyUL(tu_glowny);
    EXPECT_TRUE(S.OPC(ul_RaportZUS));
    ULserwis().UstawAktualnyUL(7); // counts as the main layout
    EXPECT_EQ(S.AktualnyUL(), tu_glowny);
    EXPECT_TRUE(S.OPC(ul_RaportZUS));

    // The string of the calculation parameters ("UkladLis") round-trips.
    QString w = TULserwis::DomyslneOpcje(tu_oszcze);
    // The string is edited in two places before it goes through the calculation parameters. Entry
    // 1 of OpcjeWydrukuList feeds the economical layout, because the result is read back for
    // tu_oszcze.
    w[13] = u'1';
    w[28] = u'0';
    TparametryPlac p = DomyslneParametryPlac();
    p.OpcjeWydrukuList[1].UkladLis = w;
    S.LadujZparametrow(p);
    EXPECT_EQ(S.WydajStanyOpcji(tu_oszcze), w);
}

TEST_F(OpcjeUkladow, TheCheckListShowsHeadingsUncheckableAndFixedRowsDisabled)
{
    QListWidget lista;
    QString s = TULserwis::DomyslneOpcje(tu_glowny);
    // Row 14 is ticked, so row 14 of the list must show as enabled and checked.
    s[13] = u'1';
    TULserwis::LadujCheckLisBox(lista, tu_glowny, s);
    ASSERT_EQ(lista.count(), LiczbaOpcjiUL);
    EXPECT_FALSE(lista.item(0)->flags() & Qt::ItemIsUserCheckable); // a heading
    EXPECT_FALSE(lista.item(1)->flags() & Qt::ItemIsEnabled);       // always printed
    EXPECT_EQ(lista.item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(lista.item(13)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(lista.item(13)->checkState(), Qt::Checked);
    // Ticking row 16 in the widget must come back from WydajCheckLisBox as a 1 at index 15, with
    // every other character as loaded.
    lista.item(15)->setCheckState(Qt::Checked);
    s[15] = u'1';
    EXPECT_EQ(TULserwis::WydajCheckLisBox(lista, tu_glowny), s);
    // A blank state shows the defaults.
    TULserwis::LadujCheckLisBox(lista, tu_ubogi, QStringLiteral("   "));
    EXPECT_EQ(TULserwis::WydajCheckLisBox(lista, tu_ubogi), TULserwis::DomyslneOpcje(tu_ubogi));
}

TEST_F(OpcjeUkladow, TheLineModelFillsItsTextsAndFollowsTheOptions)
{
    TwierszL w;
    w.czysc();
    w.dni = 21;
    w.godz = 168;
    w.proc = 12.5;
    w.inne = 3;
    w.kwota = 1234.5;
    // With both days and hours set, the time text shows the days only ("21d"), and the parameter
    // text takes that too. Percent and amount use Polish number formatting: a decimal comma, and
    // dots grouping the thousands.
    w.WstawInfo(true);
    EXPECT_EQ(w.sczas, QStringLiteral("21d"));
    EXPECT_EQ(w.sproc, QStringLiteral("12,5"));
    EXPECT_EQ(w.sinne, QStringLiteral("3"));
    EXPECT_EQ(w.sparam, QStringLiteral("21d"));
    EXPECT_EQ(w.skwota, QStringLiteral("1.234,50"));
    w.czysc();
    w.godz = 8;
    w.osob = 2;
    w.inne = 5;
    w.WstawInfo(false);
    EXPECT_EQ(w.sczas, QStringLiteral("8g"));
    EXPECT_EQ(w.sinne, QStringLiteral("2"));
    EXPECT_TRUE(w.skwota.isEmpty());
    w.czysc();
    w.proc = 50;
    w.kwota = 0;
    w.WstawInfo(true);
    // With neither days nor hours, the parameter text falls back to the percent with a % sign.
    EXPECT_EQ(w.sparam, QStringLiteral("50%"));
    EXPECT_EQ(w.skwota, QStringLiteral("0,00"));

    ULserwis().UstawAktualnyUL(tu_glowny);
    // The current layout is the main one, with its defaults, so the options asked about below are
    // judged by the main defaults.
    ULserwis().LadujStanyOpcji(tu_glowny, QString());
    TwierszeLi L;
    L.Podkreslenie(ul_skladn__, true); // nothing to underline yet
    // A zero amount adds no line through WstawNieZero, while WstawRapoZus adds one even at zero
    // and marks it as a report line.
    L.WstawNieZero(ul_ZAZNACZ, 0, QStringLiteral("zero"));
    EXPECT_EQ(L.lenWiersze(), 0);
    L.WstawRapoZus(ul_emerOs, 0, QStringLiteral("raport"));
    ASSERT_EQ(L.lenWiersze(), 1);
    EXPECT_TRUE(L.aWiersze[0].rapo);
    EXPECT_EQ(L.aWiersze[0].kwota, 0);
    // Both calls name options that are off in the main defaults, so they add nothing and the count
    // stays at one.
    L.WstawWartosc(ul_ksiegowane, 5, QStringLiteral("wyłączona"));
    L.WstawTytSekc(ul_tytPodatki, QStringLiteral("wyłączony"));
    EXPECT_EQ(L.lenWiersze(), 1);
    // An underline follows its own option. ul_sumBezUsp__ leaves the line plain, and so does
    // ul_skladn__ with false. Only ul_skladn__ with true marks the last line.
    L.Podkreslenie(ul_sumBezUsp__, true);
    EXPECT_FALSE(L.aWiersze[0].undl);
    L.Podkreslenie(ul_skladn__, false);
    EXPECT_FALSE(L.aWiersze[0].undl);
    L.Podkreslenie(ul_skladn__, true);
    EXPECT_TRUE(L.aWiersze[0].undl);
    // The sum line becomes the last line, and hiWiersze then reports 1.
    L.WstawSumeEnd(TwierszL::NieDane, QStringLiteral("suma"));
    EXPECT_TRUE(L.aWiersze.back().suma);
    EXPECT_EQ(L.hiWiersze(), 1);
}
