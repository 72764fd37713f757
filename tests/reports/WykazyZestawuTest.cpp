// The person listings of a set: the tests at the thresholds and limits with
// amounts worked out by hand, and the four rows run from the set window with
// their documents read back from its editor.
#include "DzisTestowy.h"
#include "FirmaZestawow.h"
#include "Modalne.h"

#include "database/ModulPlace.h"
#include "database/WierszWyplaty.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/Ubezpieczenia.h"
#include "framework/core/System.h"
#include "reports/InstalatorRaportow.h"
#include "reports/ZesWykazy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <optional>

namespace {

// A cleared record holding only the two insurance bases that PodstawyDoWykazu compares.
TrekordPlac Podstawy(double emerytalna, double rentowa)
{
    TrekordPlac R;
    R.Czysc();
    R.Ubezpiecze[ru_Emeryt].podstawa = emerytalna;
    R.Ubezpiecze[ru_Rentow].podstawa = rentowa;
    return R;
}

} // namespace

TEST(WykazyOsob, TheInsuranceBaseReachesTheThresholdOnEitherBaseAndReversedBothLieBelow)
{
    const double prog = 282600.00; // SredWyn30k
    struct {
        double emerytalna, rentowa;
        bool wykaz;
    } const przypadki[] = {
        {282600.00, 0, true}, {282599.99, 282599.99, false}, {0, 282600.00, true}, {300000.00, 10, true}, {0, 0, false}};
    for (const auto& c : przypadki) {
        const TrekordPlac R = Podstawy(c.emerytalna, c.rentowa);
        EXPECT_EQ(PodstawyDoWykazu(R, prog, false), c.wykaz) << c.emerytalna << " " << c.rentowa;
        EXPECT_EQ(PodstawyDoWykazu(R, prog, true), !c.wykaz) << c.emerytalna << " " << c.rentowa;
    }
}

TEST(WykazyOsob, BracketsBecomeIncomeRangesWithBothEndsIncluded)
{
    const TparametryPlac p = DomyslneParametryPlac();
    double od = -1, doKwoty = -1;
    QString msg;
    ASSERT_TRUE(GraniceProgu(p, 2026, 1, od, doKwoty, msg)) << msg.toStdString();
    EXPECT_DOUBLE_EQ(od, 0.00);
    // The first bracket ends at its limit inclusive. The second starts one grosz higher and ends
    // at 99 999 999,00 as its open top.
    EXPECT_DOUBLE_EQ(doKwoty, 120000.00);
    ASSERT_TRUE(GraniceProgu(p, 2026, 2, od, doKwoty, msg));
    EXPECT_DOUBLE_EQ(od, 120000.01);
    EXPECT_DOUBLE_EQ(doKwoty, 99999999.00);
    // "Nie wybrano" clears the range.
    ASSERT_TRUE(GraniceProgu(p, 2026, 0, od, doKwoty, msg));
    EXPECT_DOUBLE_EQ(od, 0);
    EXPECT_DOUBLE_EQ(doKwoty, 0);
    // A year without good brackets gives the message.
    TparametryPlac bez = p;
    // With the bracket table emptied, no range can be built for the year, and a message is
    // returned.
    bez.ProgiPodatku.clear();
    msg.clear();
    EXPECT_FALSE(GraniceProgu(bez, 2026, 1, od, doKwoty, msg));
    EXPECT_FALSE(msg.isEmpty());
}

TEST(WykazyOsob, TheCostsLeftMayBeNegativeAndTheExemptRemainderNever)
{
    QString msg;
    // The 2025 limit, carried forward from the bracket table: 120 000,00.
    const double limit50 = LimitProguRoku(DomyslneParametryPlac(), 2025, msg);
    ASSERT_DOUBLE_EQ(limit50, 120000.00) << msg.toStdString();
    TrekordPlac R;
    R.Czysc();
    R.WarUzysk = 130000.00;
    // Costs above the limit are not cut off: 120 000,00 − 130 000,00 = −10 000,00. Below, 120
    // 000,00 − 4 321,99 = 115 678,01.
    EXPECT_DOUBLE_EQ(PozostaloKosztow50(R, limit50), -10000.00);
    R.WarUzysk = 4321.99;
    EXPECT_DOUBLE_EQ(PozostaloKosztow50(R, limit50), 115678.01);

    const double limitUlgi = LimitUlgiMlodych(2026, msg);
    ASSERT_DOUBLE_EQ(limitUlgi, 85528.00);
    struct {
        double xx, inna, wykorzystano, pozostalo, ponad;
    } const przypadki[] = {
        {90000.00, 0, 90000.00, 0.00, 4472.00},
        {30000.00, 20000.00, 50000.00, 35528.00, 0.00},
        {85528.00, 0, 85528.00, 0.00, 0.00},
    };
    for (const auto& c : przypadki) {
        R.PrzychUlgaXX = c.xx;
        R.PrzychUInna = c.inna;
        const TzwolnieniaOsoby z = ZwolnieniaOsoby(R, limitUlgi);
        EXPECT_DOUBLE_EQ(z.wykorzystano, c.wykorzystano);
        EXPECT_DOUBLE_EQ(z.pozostalo, c.pozostalo);
        EXPECT_DOUBLE_EQ(z.ponadLimit, c.ponad);
    }
}

namespace {

class WykazyZestawu : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    int lista = 0;
    QString nazwa;
    std::optional<TdzisTestowy> dzis;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        dzis.emplace(QDate(2026, 3, 31)); // the brackets are those of the set's year, never of a later one
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        // The month index is written as year × 12 + month, the same one the set in Otworz uses.
        lista = Lista(nazwa, 2026 * 12 + 3);
    }
    void TearDown() override
    {
        centrala.reset();
        dzis.reset();
        FirmaZestawow::TearDown();
    }
    // A stored payment with the figures the listings read, as calculated elsewhere.
    void Wyplata(int idOsoby, double podstawa, double dochod, double koszty50, double zwolniony)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.Godnosc.IDosoby = idOsoby;
        R.Ubezpiecze[ru_Emeryt].podstawa = podstawa;
        R.Ubezpiecze[ru_Rentow].podstawa = podstawa;
        R.Przychod = dochod + koszty50;
        R.Dochod = dochod;
        R.WarUzysk = koszty50;
        if (koszty50 > 0)
            R.PrcUzysk = 50;
        R.PrzychUlgaXX = zwolniony;
        R.ToUlgaXX = zwolniony > 0;
        DopiszWyplate(*FirmaTestu().Baza(), lista, R);
    }
    std::unique_ptr<TZESforma> Otworz()
    {
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    }
    // Runs the row, the dialog answered by `ustaw` after its picture is taken.
    static QString Wykaz(TZESforma& p, const char* akcja, const QString& okno, std::function<void(QWidget*)> ustaw)
    {
        // The handler is registered before the action that opens the named window. The picture is
        // saved without a check.
        PrzyOknie(okno, [&](QWidget* w) {
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + okno + QStringLiteral(".png"));
            ustaw(w);
        });
        // The editor is cleared so the text read back comes only from this row.
        p.LokalnyEdytor().Redyt->clear();
        p.UruchomAkcje(QString::fromLatin1(akcja));
        QString t = p.LokalnyEdytor().Redyt->toPlainText();
        // Runs of whitespace become one space, so a printed row can be matched as one line.
        t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        return t;
    }
    template <class T> static T* Pole(QWidget* w, const char* nazwa)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(nazwa));
        // A missing child is reported by name, but null is still returned to the caller.
        EXPECT_NE(c, nullptr) << nazwa;
        return c;
    }
};

} // namespace

TEST_F(WykazyZestawu, EachRowListsThePersonsOfTheSetAgainstItsThresholdOrLimit)
{
    UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::SredWyn30k, 2026, 282600.00);
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int bednarz = Osoba(QStringLiteral("Bednarz"), QStringLiteral("Ewa"));
    const int cichy = Osoba(QStringLiteral("Cichy"), QStringLiteral("Piotr"));
    // Adamski reaches the threshold over two payments (282 000,00 + 600,00);
    // Bednarz stays a grosz below it.
    Wyplata(adamski, 282000.00, 100000.00, 0, 0);
    Wyplata(adamski, 600.00, 20000.00, 130000.00, 0);
    Wyplata(bednarz, 282599.99, 120000.01, 0, 90000.00);
    Wyplata(cichy, 1000.00, 5000.00, 0, 50000.00);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    // The current record is noted so the end of the test can check the listings left it unchanged.
    const int wiersz = p->MP->Place->NrRekordu();

    const QString b = Wykaz(*p, "AkcjaInfo30", QStringLiteral("TzesWykaz30"),
                            [](QWidget* w) { static_cast<TzesWykaz30*>(w)->BtnWyswietl->click(); });
    EXPECT_TRUE(b.contains(QStringLiteral("większe od lub równe: 282.600,00 zł"))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Adamski Jan 282.600,00 282.600,00 RAZEM 282.600,00 282.600,00")))
        << b.toStdString();
    EXPECT_FALSE(b.contains(QStringLiteral("Bednarz"))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Zes2603_Marzec - podstawy ZUS"))) << b.toStdString();

    // Reversed: the two below it, with their total.
    const QString m = Wykaz(*p, "AkcjaInfo30", QStringLiteral("TzesWykaz30"), [](QWidget* w) {
        static_cast<TzesWykaz30*>(w)->cbOdwroc->setChecked(true);
        static_cast<TzesWykaz30*>(w)->BtnWyswietl->click();
    });
    EXPECT_TRUE(m.contains(QStringLiteral("mniejsze od: 282.600,00 zł"))) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Adamski"))) << m.toStdString();
    // 282 599,99 + 1 000,00 = 283 599,99 for both bases.
    EXPECT_TRUE(m.contains(QStringLiteral("Bednarz Ewa 282.599,99 282.599,99 Cichy Piotr 1.000,00 1.000,00 RAZEM "
                                          "283.599,99 283.599,99")))
        << m.toStdString();

    // Bracket 1 of 2026 ends at 120 000,00 inclusive: Adamski's 120 000,00 is in it, Bednarz's 120 000,01 not.
    Skrypt().Wyczysc();
    const QString d = Wykaz(*p, "AkcjaWykazDoch", QStringLiteral("TzesWykazDoch"), [](QWidget* w) {
        auto* c = Pole<QComboBox>(w, "cbPrzedzial");
        // Three entries: index 0 clears the range, and 1 and 2 are the two brackets of 2026.
        ASSERT_EQ(c->count(), 3);
        c->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted here to fill the range.
        emit c->activated(1);
        EXPECT_EQ(Pole<QLineEdit>(w, "EdyOd")->text(), QStringLiteral("0,00"));
        EXPECT_EQ(Pole<QLineEdit>(w, "EdyDo")->text(), QStringLiteral("120.000,00"));
        // A range that does not grow keeps the dialog open.
        Pole<QLineEdit>(w, "EdyDo")->setText(QStringLiteral("0,00"));
        static_cast<TzesWykazDoch*>(w)->BtnWyswietl->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("musi być większa"))) << Skrypt().OstatniTekst().toStdString();
        // Choosing the bracket again puts back the upper end cleared above.
        emit c->activated(1);
        static_cast<TzesWykazDoch*>(w)->BtnWyswietl->click();
    });
    EXPECT_TRUE(d.contains(QStringLiteral("od kwoty: 0,00 zł do kwoty: 120.000,00 zł"))) << d.toStdString();
    // Adamski's revenue is 100 000,00 + 150 000,00 = 250 000,00. With costs of 130 000,00, his
    // income is 120 000,00, the bracket's upper end.
    EXPECT_TRUE(d.contains(QStringLiteral("Adamski Jan 250.000,00 130.000,00 120.000,00"))) << d.toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("Cichy Piotr 5.000,00 0,00 5.000,00"))) << d.toStdString();
    EXPECT_FALSE(d.contains(QStringLiteral("Bednarz"))) << d.toStdString();
    // 250 000,00 + 5 000,00 of revenue, and 120 000,00 + 5 000,00 of income.
    EXPECT_TRUE(d.contains(QStringLiteral("RAZEM 255.000,00 130.000,00 125.000,00"))) << d.toStdString();
    EXPECT_EQ(p->FtytulWykazDoch, QStringLiteral("Zes2603_Marzec  -  dochody"));

    // 50 % costs over the set's copy: only Adamski's second payment passes.
    const QString k = Wykaz(*p, "AkcjaKoszty50p", QStringLiteral("TZesWykaz50"),
                            [](QWidget* w) { static_cast<TzesWykazLimitu*>(w)->BtnWyswietl->click(); });
    EXPECT_TRUE(k.contains(QStringLiteral("Limit takich kosztów = 120.000,00"))) << k.toStdString();
    // The second payment's revenue is 20 000,00 + 130 000,00. Its costs exceed the limit by 10
    // 000,00, shown as negative.
    EXPECT_TRUE(k.contains(QStringLiteral("Adamski Jan 150.000,00 130.000,00 -10.000,00"))) << k.toStdString();
    EXPECT_FALSE(k.contains(QStringLiteral("Cichy"))) << k.toStdString();

    // Exempt income: Bednarz above the limit, Cichy under it.
    const QString u = Wykaz(*p, "AkcjaUlgaXX", QStringLiteral("TZesWykazZWolnienUlg"), [](QWidget* w) {
        EXPECT_TRUE(Pole<QLabel>(w, "LabLimit")->text().contains(QStringLiteral("85.528,00")));
        static_cast<TzesWykazLimitu*>(w)->BtnWyswietl->click();
    });
    // Bednarz's 90 000,00 is over 85 528,00 by 4 472,00. Cichy's 50 000,00 leaves 35 528,00, and
    // Adamski has no exempt income.
    EXPECT_TRUE(u.contains(QStringLiteral("Bednarz Ewa 90.000,00 0,00 4.472,00"))) << u.toStdString();
    EXPECT_TRUE(u.contains(QStringLiteral("Cichy Piotr 50.000,00 35.528,00 0,00"))) << u.toStdString();
    EXPECT_FALSE(u.contains(QStringLiteral("Adamski"))) << u.toStdString();

    // The window's row and filter as they were.
    EXPECT_EQ(p->MP->Place->NrRekordu(), wiersz);
}
