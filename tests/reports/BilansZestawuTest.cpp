// The contract balance of a set: persons grouped by their tax office in one
// pass, the flat-rate sections under the payer's office, read back from the
// board's editor with the amounts worked out by hand.
#include "FirmaZestawow.h"
#include "../framework_core/ArkuszTestowy.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulKadry.h"
#include "database/WierszWyplaty.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "framework/ui/Drukarka.h"
#include "reports/InstalatorRaportow.h"
#include "reports/ZesBilans.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A contract of mandate with no social insurance: income 1 000,00 gives costs
// 200,00, income after costs 800,00, tax 96,00 and health 90,00.
TschematPlacowy SchematBezUbezpieczen()
{
    TschematPlacowy s = SchematZlecenie();
    // Zeroing these rates and clearing the accident flag leaves only costs, tax and health on a
    // contract. That gives the figures above: 1 000,00 less 20 % costs is 800,00, and 12 % of
    // 800,00 is 96,00.
    s.spSklaEmerOs = s.spSklaEmerZa = s.spSklaRentOs = s.spSklaRentZa = 0;
    s.spJestWypadk = false;
    s.spFunduPracy = s.spFunduGwaSw = 0;
    return s;
}

// Fixture over one contract list of March 2026. SetUp creates the list, Osoba and Wyplata fill it,
// Otworz opens the set window over that month, and Bilans drives the balance dialog and returns
// the editor's text.
class BilansZestawu : public FirmaZestawow {
protected:
    // Owned by the fixture and reset in TearDown before the base fixture's TearDown runs.
    std::unique_ptr<TCentrala> centrala;
    // raportyBledow counts every error report that Bilans closes. It is never reset within a test,
    // so each later call sees the total of the earlier ones.
    int lista = 0, raportyBledow = 0;
    QString nazwa;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        // Months are keyed as year * 12 + month. March 2026 is 2026 * 12 + 3 = 24 315, the same
        // key Otworz gives the set, so the set covers this list.
        nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Umowy"));
        lista = Lista(nazwa, 2026 * 12 + 3);
    }
    void TearDown() override
    {
        centrala.reset();
        FirmaZestawow::TearDown();
    }
    // Sets one HR column of one person. Callers give the column as a literal, and the value is
    // quoted by TtekstSQL::Wartosc.
    static void Kadry(int id, const char* kolumna, const QString& v)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ") + QString::fromLatin1(kolumna) + " = " +
                                     TtekstSQL::Wartosc(v) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    // Hides the base Osoba: every person here is named Jan, and the tax-office symbol is written
    // to HR. An empty or blank symbol puts the person in the no-office group.
    int Osoba(const QString& nazwisko, const QString& symbol)
    {
        const int id = FirmaZestawow::Osoba(nazwisko, QStringLiteral("Jan"));
        Kadry(id, "SkarbSymbol", symbol);
        return id;
    }
    // Each call adds a separate payout, so two calls for one person are summed in the balance
    // (Adamski's two payouts of 1 000,00 give 2 000,00). WYLICZ_REKORD runs before storing so the
    // record carries the costs, tax and health that the balance prints. ryczalt marks the payout
    // for the flat-rate sections.
    qint64 Wyplata(int idOsoby, double kwota, TtypPlacy typ = tp_Umowna, bool ryczalt = false)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = typ;
        R.WstawSchematPlacy13(SchematBezUbezpieczen(), 1.67);
        R.PrcPodatku = 12;
        R.WarPlacyStaw = kwota;
        R.Wynagrodz = kwota;
        R.DoRyczaltu = ryczalt;
        R.Godnosc.IDosoby = idOsoby;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return DopiszWyplate(*FirmaTestu().Baza(), lista, R);
    }
    std::unique_ptr<TZESforma> Otworz()
    {
        // Stores the set Zes2603_Marzec spanning March 2026 alone and opens its window through the
        // installed factory. The pointer can be null, which the tests assert against.
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    }
    // Runs the row with the options set; the error report, if any, is closed.
    QString Bilans(TZESforma& p, std::function<void(TzesBilans*)> ustaw)
    {
        // The dialog handler applies the options, saves a screenshot and presses Wyswietl. The
        // second handler counts and closes each error report so the run goes on.
        PrzyOknie(QStringLiteral("TzesBilans"), [&](QWidget* w) {
            auto* o = static_cast<TzesBilans*>(w);
            ustaw(o);
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawBilans.png"));
            o->BtnWyswietl->click();
        });
        PrzyOknie(QStringLiteral("ZesPitRaport"), [this](QWidget* w) {
            ++raportyBledow;
            w->close();
        });
        // Cleared first so the text read back is only this run's output. A refused run then yields
        // an empty string, which the refusal check in the contract test relies on.
        p.LokalnyEdytor().Redyt->clear();
        p.WykonajAkcje(QStringLiteral("AkcjaDrukujBilans"));
        QString t = p.LokalnyEdytor().Redyt->toPlainText();
        // Runs of whitespace collapse to one space, so a row laid out in columns reads as "Adamski
        // Jan 2.000,00 400,00 ..." and each expected row can be written on one line.
        t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        return t;
    }
    // The four choices are: contracts on the scale, all flat-rate payouts, small payouts
    // separately, and foreign persons' dues separately.
    static void Wszystkie(TzesBilans* o, bool skala, bool ryczalt, bool drobne, bool zagr)
    {
        o->cbUmowPit->setChecked(skala);
        o->cbRyczalt->setChecked(ryczalt);
        o->cbRyczKwot->setChecked(drobne);
        o->cbRyczZagr->setChecked(zagr);
    }
};

} // namespace

// GrupujUrzedy is checked without the database. A group opens at the first person with its symbol,
// so the order of groups follows the order of persons.
TEST(GrupyBilansu, OfficesInOrderOfTheirFirstPersonAndTheNoOfficeGroupWhereItsFirstStands)
{
    std::vector<TosobaBilansu> osoby(5);
    // Sums are 100,10 · (i + 1). Group 1435 holds persons 1 and 4 (100,10 + 400,40 = 500,50). The
    // no-office group holds persons 2 and 5, with the empty and the blank symbol (200,20 + 500,50
    // = 700,70). Group 0271 holds person 3.
    const char* const symbole[5] = {"1435", "", "0271", "1435", " "};
    for (int i = 0; i < 5; ++i) {
        osoby[static_cast<size_t>(i)].godnosc.IDosoby = i + 1;
        osoby[static_cast<size_t>(i)].symbol = QString::fromLatin1(symbole[i]);
        osoby[static_cast<size_t>(i)].sumy[cb_Skala].PitPrzychDP() = 100.10 * (i + 1);
    }
    // A copy of person 1 with the same id and symbol but only a flat-rate sum. If it were counted,
    // group 1435 would hold three persons and its total would change.
    osoby.push_back(osoby[0]);
    osoby.back().sumy[cb_Skala].zeruj(); // no scale payout: not listed
    osoby.back().sumy[cb_Ryczalt].PitPrzychDP() = 5;
    const std::vector<TgrupaBilansu> g = GrupujUrzedy(osoby);
    ASSERT_EQ(g.size(), 3U);
    EXPECT_EQ(g[0].symbol, QStringLiteral("1435"));
    EXPECT_EQ(g[1].symbol, BrakSymboluUrzedu);
    EXPECT_EQ(g[2].symbol, QStringLiteral("0271"));
    ASSERT_EQ(g[0].osoby.size(), 2U);
    EXPECT_EQ(g[0].osoby[1]->godnosc.IDosoby, 4);
    EXPECT_EQ(g[1].osoby.size(), 2U);
    EXPECT_DOUBLE_EQ(g[0].razem.PitPrzychDP(), 500.50);
    EXPECT_DOUBLE_EQ(g[1].razem.PitPrzychDP(), 700.70);
    EXPECT_EQ(g[1].urzad.Symbol, BrakSymboluUrzedu);
}

TEST_F(BilansZestawu, ContractsGoByOfficeAndFlatRatesUnderThePayersOffice)
{
    // The payer's office, 1471, is the heading that the flat-rate sections are listed under.
    FirmaTestu().Wartosci().U_SYMBOL = QStringLiteral("1471");
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("1435"));
    const int bednarz = Osoba(QStringLiteral("Bednarz"), QString());
    const int cichy = Osoba(QStringLiteral("Cichy"), QStringLiteral("0271"));
    const int dudek = Osoba(QStringLiteral("Dudek"), QStringLiteral("1435"));
    const int ewert = Osoba(QStringLiteral("Ewert"), QString());
    const int fiedler = Osoba(QStringLiteral("Fiedler"), QStringLiteral("0271"));
    const int gosc = Osoba(QStringLiteral("Gość"), QString());
    Wyplata(adamski, 1000);
    Wyplata(adamski, 1000);
    Wyplata(bednarz, 1000);
    Wyplata(cichy, 1000);
    Wyplata(dudek, 1000);
    Wyplata(ewert, 1000);
    Wyplata(fiedler, 150, tp_Umowna, true); // small contract: flat rate 2
    Wyplata(gosc, 500, tp_NaleznZagr, true); // foreign dues: flat rate 3
    Wyplata(cichy, 5000, tp_Pensja);         // employment never enters the balance
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    // All four sections are chosen. The scale part sums Adamski's 2 000,00 and four more contracts
    // of 1 000,00: 6 000,00, costs 1 200,00, 4 800,00 after costs, tax 576,00, health 540,00.
    // Cichy's 5 000,00 salary and the flat-rate 150,00 and 500,00 stay out of it.
    const QString t = Bilans(*p, [](TzesBilans* o) { Wszystkie(o, true, true, true, true); });

    // Office 1435 first (Adamski 2 000,00 and Dudek 1 000,00, with its total),
    // then the no-office group where Bednarz stands, then 0271 with Cichy alone.
    const qsizetype u1435 = t.indexOf(QStringLiteral("Symbol urzędu : 1435"));
    const qsizetype brak = t.indexOf(QStringLiteral("Brak symbolu urzędu ! Nieznany urząd skarbowy !"));
    const qsizetype u0271 = t.indexOf(QStringLiteral("Symbol urzędu : 0271"));
    ASSERT_GE(u1435, 0) << t.toStdString();
    EXPECT_LT(u1435, brak);
    EXPECT_LT(brak, u0271);
    // Adamski's two payouts make one row: 2 × 1 000,00, costs 400,00, 1 600,00 after costs, tax
    // 192,00, health 180,00. With Dudek this gives the 1435 total of 3 000,00.
    EXPECT_TRUE(t.contains(QStringLiteral("Adamski Jan 2.000,00 400,00 1.600,00 192,00 180,00 0,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Dudek Jan 1.000,00 200,00 800,00 96,00 90,00 0,00 RAZEM URZĄD 3.000,00 "
                                          "600,00 2.400,00 288,00 270,00 0,00")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Bednarz Jan 1.000,00 200,00 800,00 96,00 90,00 0,00 Ewert Jan 1.000,00 "
                                          "200,00 800,00 96,00 90,00 0,00 RAZEM URZĄD 2.000,00")))
        << t.toStdString();
    // The two totals are for 1435 and the no-office group. The one-person group 0271 prints none,
    // so Cichy's row runs straight into the grand total.
    EXPECT_EQ(t.count(QStringLiteral("RAZEM URZĄD")), 2) << "not under 0271 with one person";
    EXPECT_TRUE(t.contains(QStringLiteral("Cichy Jan 1.000,00 200,00 800,00 96,00 90,00 0,00 RAZEM WSZYSTKIE NAZWISKA "
                                          "6.000,00 1.200,00 4.800,00 576,00 540,00 0,00")))
        << t.toStdString();
    // The small contract twice: in all flat rates and in its own section.
    EXPECT_EQ(t.count(QStringLiteral("Fiedler Jan")), 2) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Gość Jan")), 2) << t.toStdString();
    // Three headings of the payer's office: one for each chosen flat-rate section.
    EXPECT_EQ(t.count(QStringLiteral("1471 - URZĄD SKARBOWY PŁATNIKA")), 3) << t.toStdString();
    EXPECT_LT(t.indexOf(QStringLiteral("BILANS WSZYSTKICH WYPŁAT OPODATKOWANYCH RYCZAŁTEM")),
              t.indexOf(QStringLiteral("OSOBNO DROBNE WYPŁATY")));
    EXPECT_LT(t.indexOf(QStringLiteral("OSOBNO DROBNE WYPŁATY")),
              t.indexOf(QStringLiteral("OSOBNO NALEŻNOŚCI OSÓB ZAGRANICZNYCH")));
    // Wyswietl leaves the editor shown, while printing in the last test leaves it hidden.
    EXPECT_TRUE(p->LokalnyEdytor().isVisible());
    EXPECT_EQ(raportyBledow, 0);

    // The flat-rate section alone; the small-contract section alone is refused.
    const QString r = Bilans(*p, [](TzesBilans* o) { Wszystkie(o, false, true, false, false); });
    // With the scale part unchosen no contract person appears, and Fiedler is listed once, in the
    // all-flat-rate section.
    EXPECT_FALSE(r.contains(QStringLiteral("Adamski"))) << r.toStdString();
    EXPECT_EQ(r.count(QStringLiteral("Fiedler Jan")), 1) << r.toStdString();
    // Cleared so that OstatniTekst holds only the message of the next run.
    Skrypt().Wyczysc();
    // Both separate sections are chosen without the scale part or all flat rates. The run is
    // refused, and since the editor was cleared, nothing is returned.
    const QString n = Bilans(*p, [](TzesBilans* o) { Wszystkie(o, false, false, true, true); });
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie wybrano żadnego bilansu")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(n.isEmpty()) << n.toStdString();
}

TEST_F(BilansZestawu, APersonMissingFromHrIsReportedByTheScalePassOnly)
{
    const int hanke = Osoba(QStringLiteral("Hanke"), QStringLiteral("1435"));
    // Hanke has a scale payout and is then archived; Iwan has only a flat-rate one.
    Wyplata(hanke, 1000);
    Wyplata(Osoba(QStringLiteral("Iwan"), QString()), 150, tp_Umowna, true);
    // No payment can point at a deleted person: HR on current staff and the
    // person archived stage one missing from HR.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") +
                                 TtekstSQL::Wartosc(hanke));
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    p->MK->ParametryOtwarciaKadr(1);
    p->MK->OtworzKadry(false);
    const QString r = Bilans(*p, [](TzesBilans* o) { Wszystkie(o, false, true, false, false); });
    EXPECT_TRUE(r.contains(QStringLiteral("Iwan Jan 150,00"))) << r.toStdString();
    EXPECT_EQ(raportyBledow, 0) << "the flat-rate pass keeps no errors";
    const QString t = Bilans(*p, [](TzesBilans* o) { Wszystkie(o, true, false, false, false); });
    // The count runs over both calls, so 1 here means the scale pass alone raised a report.
    EXPECT_EQ(raportyBledow, 1);
    // Without HR data the person has no office.
    EXPECT_TRUE(t.contains(QStringLiteral("Brak symbolu urzędu !"))) << t.toStdString();
}

TEST_F(BilansZestawu, DrukujPrintsTheBalanceWithoutShowingIt)
{
    Wyplata(Osoba(QStringLiteral("Adamski"), QStringLiteral("1435")), 1000);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    // The script answers the file dialog with a PDF in a temporary folder. Drukuj is pressed
    // instead of Wyswietl, and the balance is read back from the PDF, where 800,00 is Adamski's
    // income after costs.
    TskryptDialogowPlikow dialogi;
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("bilans.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    PrzyOknie(QStringLiteral("TzesBilans"), [](QWidget* w) { static_cast<TzesBilans*>(w)->BtnDrukuj->click(); });
    p->UruchomAkcje(QStringLiteral("AkcjaDrukujBilans"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString tekst = TekstPdf(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("RAZEM WSZYSTKIE NAZWISKA"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("800,00"))) << tekst.toStdString();
    EXPECT_FALSE(p->LokalnyEdytor().isVisible());
}
