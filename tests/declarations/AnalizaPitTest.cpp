// The PIT analysis of payments: error bits of the payout checks, the class of
// a payment, the young people's limit, the export folders and the tax transfer.
#include "database/PlikiProgramu.h"
#include "declarations/AnalizaPit.h"
#include "declarations/SpisErrPit.h"
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Daty.h"
#include "framework/core/System.h"
#include "shell/Ustawienia.h"
#include "transfers/PrzelewElixir.h"

#include "../database/PlikiProgramuTest.h"
#include "ZestawTestowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TskladnikPlacy Swiadczenie(int kod, double zl)
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QStringLiteral("Zasil");
    s.SKopis.SKnazwa = QStringLiteral("Zasiłek");
    s.SKopis.SKmetoda = me_KwotaKlw;
    s.SKopis.SKkodZus = kod;
    s.SKopis.SKdoPrzych() = true;
    s.SKzloty = zl;
    return s;
}

// Builds a cleared payment of type `typ` whose theoretical base, income and net income all equal
// `przychod`, on a list named for `rok`/`msc` (March 2024 unless given).
TrekordPlac Wyplata(TtypPlacy typ, double przychod, int rok = 2024, int msc = 3)
{
    TrekordPlac R;
    R.Czysc();
    R.TypPlacy = typ;
    R.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
    R.PodsTeoret = przychod;
    R.Przychod = przychod;
    R.Dochod = przychod;
    return R;
}

// The last message as written, its lines joined by "|".
QString Pokazany() { return Skrypt().OstatniTekst().replace(u'\r', u'|'); }

// The message shown before the call stopped the operation.
template <class F>
QString Przerwane(F&& f)
{
    Skrypt().Wyczysc();
    EXPECT_THROW(f(), EPrzerwanie);
    return Pokazany();
}

// One row of the error-bit table: a description for the failure message, the payment, and the
// exact bit mask expected.
struct Tprzypadek {
    const char* opis;
    TrekordPlac R;
    int bledy;
};

} // namespace

TEST(AnalizaPit, ErrorBitsOfPayments)
{
    const TparametryPlac P = DomyslneParametryPlac();
    std::vector<Tprzypadek> t;
    auto dodaj = [&](const char* opis, TrekordPlac R, int bledy) { t.push_back({opis, std::move(R), bledy}); };

    // 5000,01 of income with 5000 exempt leaves 0,01 outside the exemption, which sets
    // `bp_ZwolReszta`.
    TrekordPlac r = Wyplata(tp_Pensja, 5000.01);
    r.ToUlgaXX = true;
    r.PrzychUlgaXX = 5000;
    dodaj("exempt salary, 0,01 not exempt", r, bp_ZwolReszta);
    // A remainder of 0,009 is under one grosz, so no bit is set; `CoNajmniejGrosz` below shows the
    // same threshold.
    r.PodsTeoret = r.Przychod = 5000.009;
    dodaj("exempt salary, 0,009 not exempt", r, 0);

    // Authors' fees are flagged at 20 % costs and accepted at 50 %.
    r = Wyplata(tp_Autorska, 1000);
    r.PrcUzysk = 20;
    r.WarUzysk = 200;
    r.Dochod = 800;
    dodaj("authors' fees with 20 % costs", r, bp_Autorskie);
    r.PrcUzysk = 50;
    r.WarUzysk = 500;
    r.Dochod = 500;
    dodaj("authors' fees with 50 % costs", r, 0);

    dodaj("dividend not flat-rate", Wyplata(tp_Zdywidenda, 1000), bp_Typ);

    // An internship payment declaring 250 of costs sets `bp_Staz`.
    r = Wyplata(tp_Pensja, 1000);
    r.ToAbsoStaz = true;
    r.WarUzysk = 250;
    dodaj("internship with costs", r, bp_Staz);

    r = Wyplata(tp_Umowna, 1500);
    r.ToZlece8 = true;
    r.DopisanoSkladnik(Swiadczenie(313, 500));
    dodaj("ZUS benefit on a contract", r, bp_Swiadczenie);

    // The exempt contract is flagged until `ToZlece8` is also set on the same record.
    r = Wyplata(tp_Umowna, 1000);
    r.ToUlgaXX = true;
    r.PrzychUlgaXX = 1000;
    dodaj("exempt contract not under art. 13 pt 8", r, bp_ZwolUmowa);
    r.ToZlece8 = true;
    dodaj("exempt contract under art. 13 pt 8", r, 0);

    // Benefit code 311 on a July 2022 list, unmarked as exempt, sets `bp_ZwolMacierz`; the same
    // payment on a May 2022 list in format 1 gives no bit, nor does a July list in format 2 once
    // the benefit itself is marked exempt.
    r = Wyplata(tp_Pensja, 6000, 2022, 7);
    r.ToUlgaXX = true;
    r.PrzychUlgaXX = 6000;
    r.DopisanoSkladnik(Swiadczenie(311, 1000));
    dodaj("unmarked maternity benefit, July 2022", r, bp_ZwolMacierz);
    r.NazwaListy = TnazwyList::UtworzNazwe(2022, 5, QStringLiteral("Płace"));
    r.NformatWyp = FormatWypJeden;
    dodaj("unmarked maternity benefit, May 2022 in format 1", r, 0);
    r.Skladniki[1].zz_DoUlgiXX = true;
    r.NazwaListy = TnazwyList::UtworzNazwe(2022, 7, QStringLiteral("Płace"));
    r.NformatWyp = FormatWypDrugi;
    dodaj("maternity benefit marked exempt", r, 0);

    r = Wyplata(tp_Pensja, 1000);
    r.DoRyczaltu = true;
    dodaj("flat-rate without a case", r, bp_Ryczalt);

    // A 2024 list with `FormatWypZero` sets `bp_Format`.
    r = Wyplata(tp_Pensja, 1000);
    r.NformatWyp = FormatWypZero;
    dodaj("format of 2021 on a list of 2024", r, bp_Format);

    // Costs of 600 against income of 500 set `bp_Koszty`.
    r = Wyplata(tp_Pensja, 500);
    r.WarUzysk = 600;
    r.Dochod = 0;
    dodaj("costs over income", r, bp_Koszty);

    // A payment with nothing in it sets `bp_Pusta`, 0,01 of tax alone is accepted, and
    // contributions alone set `bp_Zerowa`.
    dodaj("empty payment", Wyplata(tp_Pensja, 0), bp_Pusta);
    r = Wyplata(tp_Pensja, 0);
    r.DoUrzedu = 0.01;
    dodaj("tax alone", r, 0);
    r = Wyplata(tp_Pensja, 0);
    r.UbOsobyERC = 10;
    dodaj("contributions alone", r, bp_Zerowa);

    for (const Tprzypadek& p : t) {
        // Starting from zero for each case makes the comparison see only that case's bits.
        int bledy = 0;
        BadajWyplateDlaPit(p.R, false, false, bledy, P);
        EXPECT_EQ(bledy, p.bledy) << p.opis;
    }

    // A salary of an outsider, and the classes the form windows use.
    int bledy = 0;
    // The second argument marks an outsider's payment; a plain salary then yields only `bp_Obcy`.
    BadajWyplateDlaPit(Wyplata(tp_Pensja, 1000), true, false, bledy, P);
    EXPECT_EQ(bledy, bp_Obcy);
    // `podgrupa` starts at a value the calls should overwrite, so the check below proves it was
    // set.
    TpodgrupaPit podgrupa = pp_SumaGrup;
    bledy = 0;
    // A dividend not marked flat-rate still counts on the scale, in the other-sources subgroup;
    // with the final flag set the same call refuses it.
    EXPECT_TRUE(JestSkalaPit(Wyplata(tp_Zdywidenda, 1000), false, false, bledy, podgrupa, P));
    EXPECT_EQ(podgrupa, pp_InneZrodl);
    EXPECT_FALSE(JestSkalaPit(Wyplata(tp_Zdywidenda, 1000), false, false, bledy, podgrupa, P, true))
        << "refused when the window rejects wrong types";
    TrekordPlac dyw = Wyplata(tp_Zdywidenda, 1000);
    dyw.DoRyczaltu = true;
    int numer = 0;
    bledy = 0;
    // Marked flat-rate, the dividend leaves the scale. Form 1 gives number 1; form 2 takes it only
    // for a non-resident (third argument true) and then gives number 3, subgroup `pp_Dywidenda`,
    // no error bits.
    EXPECT_FALSE(JestSkalaPit(dyw, false, false, bledy, podgrupa, P));
    EXPECT_TRUE(JestRyczaltPit(1, dyw, false, numer, bledy, podgrupa, P));
    EXPECT_EQ(numer, 1);
    EXPECT_FALSE(JestRyczaltPit(2, dyw, false, numer, bledy, podgrupa, P)) << "a resident's dividend is no IFT-1R";
    EXPECT_TRUE(JestRyczaltPit(2, dyw, true, numer, bledy, podgrupa, P));
    EXPECT_EQ(numer, 3);
    EXPECT_EQ(podgrupa, pp_Dywidenda);
    EXPECT_EQ(bledy, 0);

    // The 50 % costs also go to the special columns.
    TrekordPlac aut = Wyplata(tp_Autorska, 1000);
    aut.PrcUzysk = 50;
    aut.WarUzysk = 500;
    TwierszPit w;
    WypelnijWierszPit(aut, w, P);
    EXPECT_EQ(w.PitPPodczyt, pp_Autorskie);
    // The list month is coded as year * 12 + month, here 2024 * 12 + 3.
    EXPECT_EQ(w.PitRMlisty, 2024 * 12 + 3);
    // At 50 % costs the income and costs are also copied into the special columns.
    EXPECT_DOUBLE_EQ(w.PitPrzySpec(), 1000.00);
    EXPECT_DOUBLE_EQ(w.PitKuzySpec(), 500.00);
}

TEST(AnalizaPit, CostsOfAPaymentWithoutTaxableIncomeAreNotUsed)
{
    const TparametryPlac P = DomyslneParametryPlac();
    // A fully exempt young person's salary that still declares 250,00 of costs.
    TrekordPlac r = Wyplata(tp_Pensja, 0);
    r.PodsTeoret = 5000;
    r.ToUlgaXX = true;
    r.PrzychUlgaXX = 5000;
    r.WarUzysk = P.KosztUzys1;
    TwierszPit w;
    WypelnijWierszPit(r, w, P);
    // With no taxable income the costs are not carried into the row, no cost-kind box is marked,
    // and no error bit results.
    EXPECT_EQ(w.PitKosztUzy(), 0);
    EXPECT_EQ(w.DajKwadrKu(), 0);
    int bledy = 0;
    BadajWyplateDlaPit(r, false, false, bledy, P);
    EXPECT_EQ(bledy, 0);
    // With taxable income the declared costs count, and mark their kind.
    r = Wyplata(tp_Pensja, 4314.50);
    r.WarUzysk = P.KosztUzys1;
    WypelnijWierszPit(r, w, P);
    EXPECT_EQ(w.PitKosztUzy(), P.KosztUzys1);
    EXPECT_EQ(w.DajKwadrKu(), 1);
}

TEST(AnalizaPit, OneGroszIsComparedInWholeGrosze)
{
    EXPECT_TRUE(CoNajmniejGrosz(0.01));
    // The difference 5000,01 − 5000 carries binary rounding error yet counts as one grosz, since
    // the comparison is in whole grosze.
    EXPECT_TRUE(CoNajmniejGrosz(5000.01 - 5000));
    EXPECT_FALSE(CoNajmniejGrosz(0.009));
    EXPECT_FALSE(CoNajmniejGrosz(0));
    // A negative amount never counts as at least a grosz.
    EXPECT_FALSE(CoNajmniejGrosz(-0.01));
}

TEST(AnalizaPit, YoungPeoplesLimit)
{
    struct {
        int rok;
        double przychod;
        bool ponad;
        double nadwyzka;
    } const t[] = {
        {2024, 85528.004, false, 0.00}, {2024, 85528.01, true, 0.01}, {2024, 85000.00, false, -528.00},
        {2019, 35636.68, true, 0.01},   {2019, 35636.67, false, 0.00},
    };
    for (const auto& p : t) {
        // `nadwyzka` starts at 99 so each check shows the call wrote it.
        double nadwyzka = 99;
        EXPECT_EQ(PonadLimitUlgiXX(p.rok, nadwyzka, p.przychod), p.ponad) << p.rok << " " << p.przychod;
        EXPECT_NEAR(nadwyzka, p.nadwyzka, 0.0001) << p.rok << " " << p.przychod;
    }
    Skrypt().Wyczysc();
    double nadwyzka = 99;
    // A year without a limit returns false, sets the excess to 0 and shows nothing.
    EXPECT_FALSE(PonadLimitUlgiXX(2018, nadwyzka, 100000));
    EXPECT_EQ(nadwyzka, 0);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "no message for a year without a limit";
}

// These tests change the shared test firm's settings and values; the fixture saves both and
// restores them in `TearDown`. Two temporary folders stand for the firms' folder and the export
// folder.
class KatalogiPit : public ::testing::Test {
protected:
    TustawieniaProgramu zapis = FirmaTestu().Instalacja().Ustawienia();
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QTemporaryDir firmy, eksport;

    // The firms' folder handed to the subfolders' maker.
    QString FolderFirm() const { return firmy.path() + u'/'; }

    void SetUp() override
    {
        // Two empty files with the database extension make the subfolder maker see two firms, Alfa
        // and Beta.
        for (const char* f : {"Alfa", "Beta"}) {
            QFile p(firmy.filePath(QString::fromLatin1(f) + RozszerzenieBazy()));
            ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override
    {
        FirmaTestu().Instalacja().Ustawienia() = zapis;
        FirmaTestu().Wartosci() = zapisFirmy;
    }
};

TEST_F(KatalogiPit, FirmSubfoldersAreMadeOnceAndLeftAlone)
{
    const QString alfa = firmy.filePath(QStringLiteral("Alfa") + RozszerzenieBazy());
    FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = false;
    FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit.clear();
    // The common-folder option with no folder chosen stops the check with the first message; once
    // a folder is chosen but the firm's subfolder is missing, a second message stops it.
    EXPECT_EQ(Przerwane([&] { SprawdzKatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), alfa); }),
              QStringLiteral("Na planszy \"Opcje eksportu danych PIT\" wybrano opcję:|\"Wspólny katalog  z  "
                             "wydzielonymi  podkatalogami firm\",|ale nie wybrano wspólnego katalogu.|Otwórz ponownie "
                             "planszę, wybierz wspólny katalog i utwórz|w nim podkatalogi dla firm"));
    FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit = eksport.path();
    EXPECT_EQ(Przerwane([&] { SprawdzKatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), alfa); }),
              QStringLiteral("Na planszy \"Opcje eksportu danych PIT\" wybrano opcję:|\"Wspólny katalog  z  "
                             "wydzielonymi  podkatalogami firm\",|ale nie utworzono podkatalogu dla tej firmy.|Otwórz "
                             "ponownie planszę i utwórz podkatalogi dla firm."));

    Skrypt().Wyczysc();
    // The first run creates both firms' subfolders and reports two made out of two.
    EXPECT_EQ(UtworzKatalogiFirmPit(FolderFirm(), eksport.path()), 2);
    EXPECT_EQ(Pokazany(), QStringLiteral("Liczba utworzonych podkatalogów firm:  2 |    Liczba wszystkich "
                                                      "podkatalogów firm:  2 |"));
    // With its third argument true `KatalogPit` gives the firm's subfolder `FIRMY/Alfa` under the
    // common folder; with false, the common folder itself. The subfolder is created with mode
    // 0700.
    EXPECT_EQ(KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), true, alfa), eksport.path() + QStringLiteral("/FIRMY/Alfa"));
    EXPECT_EQ(KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), false, alfa), eksport.path());
    EXPECT_EQ(BityPraw(KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), true, alfa)), 0700);
    SprawdzKatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), alfa);
    // A file written into Beta's subfolder must survive a second run, which creates nothing and
    // still counts two subfolders.
    QFile plik(eksport.filePath(QStringLiteral("FIRMY/Beta/PIT11.xml")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("<x/>");
    plik.close();
    EXPECT_EQ(UtworzKatalogiFirmPit(FolderFirm(), eksport.path()), 0);
    EXPECT_EQ(Pokazany(), QStringLiteral("Liczba utworzonych podkatalogów firm:  0 |    Liczba wszystkich "
                                                      "podkatalogów firm:  2 |"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), QByteArray("<x/>"));

    // A target folder that does not exist stops the run with its path in the message.
    EXPECT_EQ(Przerwane([&] { UtworzKatalogiFirmPit(FolderFirm(), eksport.filePath(QStringLiteral("brak"))); }),
              QStringLiteral("Nie istnieje katalog (lub brak dostępu):|") + eksport.filePath(QStringLiteral("brak")));
    // `KatalogDanych` is global; pointing it at the target makes the target count as the program's
    // own folder, which is refused, and it is restored right after.
    const QString zapisDanych = KatalogDanych;
    KatalogDanych = firmy.path() + u'/';
    EXPECT_EQ(KomunikatBledu([&] { UtworzKatalogiFirmPit(FolderFirm(), firmy.path()); }),
              QStringLiteral("Katalog nie może być podkatalogiem programu."));
    KatalogDanych = zapisDanych;

    // Any folder per firm: the firm's own folder, which must exist.
    FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = true;
    FirmaTestu().Wartosci().U_EXPORT_PIT = eksport.filePath(QStringLiteral("wlasny"));
    EXPECT_TRUE(Przerwane([&] { SprawdzKatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), alfa); })
                    .endsWith(QStringLiteral("Sprawdź \"Dane i parametry firmy\" - karta \"Eksport-Import\"")));
    QDir().mkpath(FirmaTestu().Wartosci().U_EXPORT_PIT);
    SprawdzKatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), alfa);
    EXPECT_EQ(KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), true, alfa), FirmaTestu().Wartosci().U_EXPORT_PIT);
}

// A new installation: the common folder is the default option but none is
// chosen; the firm's own PIT folder from its data serves without a detour,
// and only a missing one of those stops the run.
TEST_F(KatalogiPit, WithoutACommonFolderTheFirmsOwnFolderServes)
{
    const QString alfa = firmy.filePath(QStringLiteral("Alfa") + RozszerzenieBazy());
    FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = false;
    FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit.clear();
    FirmaTestu().Wartosci().U_EXPORT_PIT = eksport.filePath(QStringLiteral("wlasny"));
    // With no common folder chosen, `KatalogPit` returns the firm's own folder even though the
    // common-folder option is on.
    EXPECT_EQ(KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), true, alfa), FirmaTestu().Wartosci().U_EXPORT_PIT);
    EXPECT_TRUE(Przerwane([&] { SprawdzKatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), alfa); })
                    .contains(QStringLiteral("katalog z danych tej firmy|nie jest dostępny")));
    QDir().mkpath(FirmaTestu().Wartosci().U_EXPORT_PIT);
    SprawdzKatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), alfa);
    // A chosen common folder wins again.
    FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit = eksport.path();
    EXPECT_EQ(KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), true, alfa), eksport.path() + QStringLiteral("/FIRMY/Alfa"));
}

TEST(AnalizaPit, TaxTransferCarriesThePeriodAndTheTaxOffice)
{
    const TwartosciFirmy zapis = FirmaTestu().Wartosci();
    FirmaTestu().Wartosci().U_NAZWA = QStringLiteral("Urząd Skarbowy Kraków-Krowodrza");
    FirmaTestu().Wartosci().U_ULICA = QStringLiteral(" Mazowiecka ");
    FirmaTestu().Wartosci().U_DOM = QStringLiteral("2");
    FirmaTestu().Wartosci().U_KOD = QStringLiteral("30-036");
    FirmaTestu().Wartosci().U_MIASTO = QStringLiteral("Kraków");
    FirmaTestu().Wartosci().U_KONTO1 = QStringLiteral("12 1010 1270 0000 0000 0000 0000");
    FirmaTestu().Wartosci().U_BANK1 = QStringLiteral("NBP O/Kraków");
    // The firm values are restored right after the call, before any expectation can fail, so later
    // tests see the original firm.
    const TprzelewPodatku p = PrzelewDoUrzedu(FirmaTestu().Wartosci(), QStringLiteral("Podatek PIT-4"), QStringLiteral("PIT4"), 2024, 3,
                                              QStringLiteral("20.04.2024"));
    FirmaTestu().Wartosci() = zapis;
    // The period is the two-digit year, "M" and the two-digit month: 2024/3 gives "24M03", 2009/12
    // gives "09M12".
    EXPECT_EQ(p.OkresPodatku, QStringLiteral("24M03"));
    EXPECT_EQ(p.SymbolFormy, QStringLiteral("PIT4"));
    EXPECT_EQ(p.Tytul, QStringLiteral("Podatek PIT-4"));
    EXPECT_EQ(p.NazwaOdbiorcy, QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
    // The street's outer spaces are trimmed, and two spaces separate the house number from the
    // postcode.
    EXPECT_EQ(p.AdresOdbiorcy, QStringLiteral("Mazowiecka 2  30-036 Kraków"));
    EXPECT_EQ(p.KontoOdbiorcy, QStringLiteral("12 1010 1270 0000 0000 0000 0000"));
    EXPECT_EQ(p.BankOdbiorcy, QStringLiteral("NBP O/Kraków"));
    EXPECT_EQ(p.Data, QStringLiteral("20.04.2024"));
    EXPECT_EQ(PrzelewDoUrzedu(FirmaTestu().Wartosci(), QString(), QString(), 2009, 12, QString()).OkresPodatku, QStringLiteral("09M12"));
}

// The monthly report's tax transfer goes into a transfer record the transfer
// form and the bank files take: the caller adds the amount and the ordering
// party, and the ELIXIR tax record carries both to the grosz.
TEST(AnalizaPit, TaxTransferFillsTheTransferRecord)
{
    const TwartosciFirmy zapis = FirmaTestu().Wartosci();
    FirmaTestu().Wartosci().U_NAZWA = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
    FirmaTestu().Wartosci().U_ULICA = QStringLiteral("ul. Wielicka");
    FirmaTestu().Wartosci().U_DOM = QStringLiteral("44");
    FirmaTestu().Wartosci().U_KOD = QStringLiteral("30-552");
    FirmaTestu().Wartosci().U_MIASTO = QStringLiteral("Kraków");
    FirmaTestu().Wartosci().U_KONTO1 = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    FirmaTestu().Wartosci().U_BANK1 = QStringLiteral("NBP O/Kraków");
    TdanePrzelewu d;
    // Stale entries from an earlier transfer are placed in the record to show that the call
    // empties them.
    d.wlasne[3] = QStringLiteral("9,99"); // a previous transfer: emptied first
    d.StrZlecaj.ElemSp[1] = QStringLiteral("Poprzedni zleceniodawca");
    d.wlasne[7] = QStringLiteral("stary identyfikator");
    PrzelewDoUrzedu(FirmaTestu().Wartosci(), QStringLiteral("PIT-4 za marzec"), QStringLiteral("PIT4"), 2024, 3,
                    QStringLiteral("20.04.2024"), d);
    FirmaTestu().Wartosci() = zapis;
    EXPECT_EQ(CzytajElementPrzelewu(d, 1), QStringLiteral("Urząd Skarbowy Kraków-Podgórze"));
    EXPECT_EQ(CzytajElementPrzelewu(d, 2), QStringLiteral("ul. Wielicka 44  30-552 Kraków"));
    EXPECT_EQ(CzytajElementPrzelewu(d, 3), QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_EQ(CzytajElementPrzelewu(d, 4), QStringLiteral("NBP O/Kraków"));
    // Elements 7, 15 and 19 read back empty although the record held old values before the call.
    EXPECT_EQ(CzytajElementPrzelewu(d, 7), QString());
    EXPECT_EQ(CzytajElementPrzelewu(d, 13), QStringLiteral("PIT-4 za marzec"));
    EXPECT_EQ(CzytajElementPrzelewu(d, 15), QString());
    EXPECT_EQ(CzytajElementPrzelewu(d, 16), QStringLiteral("20.04.2024"));
    EXPECT_EQ(CzytajElementPrzelewu(d, 17), QStringLiteral("24M03"));
    EXPECT_EQ(CzytajElementPrzelewu(d, 18), QStringLiteral("PIT4"));
    EXPECT_EQ(CzytajElementPrzelewu(d, 19), QString());

    // The caller's part: 1 234,56 zł from the firm, identified by its NIP.
    d.wlasne[3] = QStringLiteral("1.234,56");
    d.wlasne[4] = QStringLiteral("31.03.2024");
    d.StrZlecaj.ElemSp[1] = QStringLiteral("Przykładowa Firma Sp. z o.o.");
    d.StrZlecaj.ElemSp[2] = QStringLiteral("ul. Długa 5  00-950 Warszawa");
    d.StrZlecaj.ElemSp[3] = QStringLiteral("60102010260000042270201111");
    d.StrZlecaj.ElemSp[5] = QStringLiteral("N");
    d.StrZlecaj.ElemSp[6] = QStringLiteral("1234563218");
    TexpoElix e(d, TparamPrzelewu{});
    const QString linia = e.BudujPodatkowy();
    EXPECT_EQ(e.Ferror, QString());
    // The ELIXIR tax line begins with the date as 20240331 and the amount 1.234,56 as 123456
    // grosze. The payer is identified by type "N" and the NIP from elements 5 and 6, followed by
    // period and form symbol. In the recipient field the address's double space becomes one.
    EXPECT_TRUE(linia.startsWith(QStringLiteral("110,20240331,123456,"))) << linia.toStdString();
    EXPECT_TRUE(linia.contains(QStringLiteral("\"/TI/N1234563218/OKR/24M03/SFP/PIT4/|TXT/\""))) << linia.toStdString();
    EXPECT_TRUE(linia.contains(QStringLiteral("\"Urząd Skarbowy Kraków-Podgórze|ul. Wielicka 44 30-552 Kraków\"")));
}

TEST(AnalizaPit, PeriodQuestionsOfAListSet)
{
    EXPECT_TRUE(TekstRokPitInny(2023, 2024).endsWith(QStringLiteral("Czy mimo to kontynuować ?")));
    EXPECT_TRUE(TekstRokPitInny(2023, 2024).contains(QStringLiteral("rok pierwszej listy = 2023     rok ostatniej listy = 2024")));
    EXPECT_TRUE(TekstRokPitZamieniony(2019, 2020).startsWith(
        QStringLiteral("Tego wzoru PIT nie można stosować dla danych z roku  2019 |Podczas eksportu rok będzie "
                       "zamieniony na dozwolony  2020 |")));
    EXPECT_TRUE(TekstRokPitZamieniony(2019, 2020).endsWith(QStringLiteral("Czy mimo to kontynuować ?")));

    Skrypt().Wyczysc();
    // A period within one month returns true without asking anything.
    EXPECT_TRUE(PytajKilkaMiesiecy(nullptr, KodujDate(2024, 3, 1), KodujDate(2024, 3, 31)));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "one month asks nothing";
    // A queued Cancel answers the question asked for February to March 2024, so the call returns
    // false.
    Skrypt().odpowiedzi.push_back(mrAnuluj);
    const bool dalej = PytajKilkaMiesiecy(nullptr, KodujDate(2024, 2, 1), KodujDate(2024, 3, 31));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Pokazany().contains(QStringLiteral("od miesiąca:  02.2024|             do miesiąca:  03.2024")));
    EXPECT_TRUE(Pokazany().contains(QStringLiteral("przyjęto rok, miesiąc")));
    EXPECT_FALSE(dalej) << "Cancel";

    const TrekordPlac R = Wyplata(tp_Pensja, 1000);
    // For the March 2024 list, 15 April gives false and 15 March gives true; setting the third
    // argument or clearing the first gives true for 15 April.
    EXPECT_FALSE(ListaPrzedData(true, R, false, KodujDate(2024, 4, 15)));
    EXPECT_TRUE(ListaPrzedData(true, R, false, KodujDate(2024, 3, 15)));
    EXPECT_TRUE(ListaPrzedData(true, R, true, KodujDate(2024, 4, 15)));
    EXPECT_TRUE(ListaPrzedData(false, R, false, KodujDate(2024, 4, 15)));
}
