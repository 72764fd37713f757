/*
 * Tests the interest calculator TDlgOdsetki as a plain window, as the modal form behind
 * ObliczOdsetki, and as the single tool window behind PokazKalkulatorOdsetek. The rate tables are
 * built by the fixture's SetUp: statutory 8 % from 2023-01-01 and 11.25 % from 2023-07-01, with
 * the tax table a copy. The tests expect the dialog to read these tables when it computes, so
 * changing Stopy after the window exists changes the result. Screenshots go to the build folder's
 * obrazy directory.
 */
#include "Modalne.h"
#include "ZestawTestowy.h"

#include "dialogs/Odsetki.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Style.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A serial date from year, month and day.
TDataSeryjna D(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

void ZrzutOdsetki(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/%1.png").arg(QLatin1String(nazwa)));
}

// The tables the calculator is handed: test rates, not published ones.
struct OdsetkiTest : ::testing::Test {
    // Rebuilt by SetUp, which the refusal loop also calls to undo each case's change.
    TodsetkiPlac Stopy;
    void SetUp() override
    {
        Stopy.Ustawowe = {};
        Stopy.Ustawowe[0] = {D(2023, 1, 1), 8};
        Stopy.Ustawowe[1] = {D(2023, 7, 1), 11.25};
        Stopy.Podatkowe = Stopy.Ustawowe;
    }
};

TEST_F(OdsetkiTest, TheFourRefusalsEmptyTheInterest)
{
    TDlgOdsetki okno(nullptr, Stopy, false);
    okno.show();
    okno.Ustawowe->setChecked(true);
    okno.Kwota->setXWartosc(1000);
    okno.Termin->setXWartosc(D(2023, 6, 30));
    okno.Zaplata->setXWartosc(D(2023, 7, 2));
    // Two days late, both at 11.25 %: 1000 × 0.1125 × 2 / 365 ≈ 0.616, shown as 0,62.
    okno.PrzyciskWylicz->click();
    EXPECT_EQ(okno.Odsetki->text(), QStringLiteral("0,62"));
    EXPECT_EQ(okno.Suma->text(), QStringLiteral("1.000,62"));
    ZrzutOdsetki(&okno, "KalkulatorOdsetek");
    okno.DoSchowkaSuma->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.000,62"));
    // OK stays disabled in this window; the modal form below uses it to hand back figures.
    EXPECT_FALSE(okno.OK->isEnabled());

    struct {
        double kwota;
        TDataSeryjna termin;
        bool pustaTabela;
        const char* komunikat;
    } przypadki[] = {
        {0, D(2023, 6, 30), false, "Kwota musi być większa od zera !"},
        {1000, D(2023, 7, 3), false, "Niepoprawne daty lub kolejność dat !"},
        {1000, D(2023, 6, 30), true, "Nie wypełniono tabeli opisującej zmiany odsetek !"},
        {1000, D(2022, 12, 31), false, "Data poza zakresem tabeli opisującej zmiany odsetek !"},
    };
    // Each case first recomputes from valid inputs so the interest field is filled, then breaks
    // one input. The second case puts the due date after payment, and the fourth puts it before
    // the table's first entry. Wylicz must then fail with the expected last message and an emptied
    // interest field.
    for (const auto& p : przypadki) {
        Skrypt().Wyczysc();
        okno.PrzyciskWylicz->click();
        ASSERT_FALSE(okno.Odsetki->text().isEmpty());
        okno.Kwota->setXWartosc(p.kwota);
        okno.Termin->setXWartosc(p.termin);
        if (p.pustaTabela)
            Stopy.Ustawowe = {};
        EXPECT_FALSE(okno.Wylicz());
        EXPECT_TRUE(Skrypt().OstatniTekst().endsWith(QString::fromUtf8(p.komunikat))) << Skrypt().OstatniTekst().toStdString();
        EXPECT_TRUE(okno.Odsetki->text().isEmpty());
        SetUp();
        okno.Kwota->setXWartosc(1000);
        okno.Termin->setXWartosc(D(2023, 6, 30));
    }
}

// Each kind reads its own table of the ones handed over, at the time of the
// computation: 100 000 zł two days late.
TEST_F(OdsetkiTest, EachKindReadsItsOwnTableOfTheOnesHandedOver)
{
    // A one-entry tax table at 14.5 %, so the two kinds now differ.
    Stopy.Podatkowe = {};
    Stopy.Podatkowe[0] = {D(2023, 1, 1), 14.5};
    TDlgOdsetki okno(nullptr, Stopy, false);
    okno.Kwota->setXWartosc(100000);
    okno.Termin->setXWartosc(D(2023, 6, 30));
    okno.Zaplata->setXWartosc(D(2023, 7, 2));
    struct {
        bool podatkowe;
        double procentPodatkowych;
        const char* odsetki;
    } przypadki[] = {
        {false, 14.5, "61,64"}, // 100 000 × 11.25 % × 2 / 365
        {true, 14.5, "79,00"}, // 100 000 × 14.5 % × 2 / 365 = 79.45, whole złoty
        {true, 18.25, "100,00"}, // the table changed after the window was made
    };
    for (const auto& p : przypadki) {
        Stopy.Podatkowe[0].Proc = p.procentPodatkowych;
        (p.podatkowe ? okno.Podatkowe : okno.Ustawowe)->setChecked(true);
        ASSERT_TRUE(okno.Wylicz());
        EXPECT_EQ(okno.Odsetki->text(), QString::fromUtf8(p.odsetki)) << p.podatkowe << " " << p.procentPodatkowych;
    }
}

TEST_F(OdsetkiTest, TheModalFormHandsBackTheFiguresAndOffersTheDatesAgain)
{
    // WDialogu is set up before ObliczOdsetki opens the modal form; its lambda fills the dates and
    // confirms.
    WDialogu<TDlgOdsetki>([](TDlgOdsetki* o) {
        EXPECT_EQ(o->Zamknij->text(), QStringLiteral("Anuluj"));
        EXPECT_FALSE(o->DoSchowkaOdsetki->isVisible());
        EXPECT_FALSE(o->windowFlags() & Qt::WindowMinimizeButtonHint) << "the modal form cannot be minimised";
        o->Termin->setXWartosc(D(2023, 6, 30));
        o->Zaplata->setXWartosc(D(2023, 7, 2));
        ZrzutOdsetki(o, "ObliczOdsetki");
        o->OK->click();
    });
    double kwota = 1000, razem = 0, odsetki = 0;
    ASSERT_TRUE(ObliczOdsetki(nullptr, Stopy, nullptr, kwota, razem, odsetki));
    EXPECT_EQ(kwota, 1000);
    // 1000 × 11.25 % × 2 / 365 ≈ 0.62 becomes 1 in whole złoty, so razem is 1001.
    EXPECT_EQ(odsetki, 1); // tax interest: whole złoty
    EXPECT_EQ(razem, 1001);

    TDataSeryjna termin = 0, zaplata = 0;
    // The second form opens with the dates of the first computation; Zamknij cancels it, so
    // ObliczOdsetki returns false.
    WDialogu<TDlgOdsetki>([&](TDlgOdsetki* o) {
        termin = o->Termin->XWartosc();
        zaplata = o->Zaplata->XWartosc();
        o->Zamknij->click();
    });
    EXPECT_FALSE(ObliczOdsetki(nullptr, Stopy, nullptr, kwota, razem, odsetki));
    EXPECT_EQ(termin, D(2023, 6, 30));
    EXPECT_EQ(zaplata, D(2023, 7, 2));
}

TEST_F(OdsetkiTest, TheToolHasItsIconItsScaledSizeAndComesBackToTheFront)
{
    PokazKalkulatorOdsetek(Stopy, -1, -1);
    TDlgOdsetki* o = KalkulatorOdsetek();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->windowIcon().isNull());
    EXPECT_TRUE(o->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_GE(o->width(), SkalujWartosc(230, o));
    EXPECT_GE(o->height(), SkalujWartosc(230, o));
    EXPECT_EQ(o->minimumSize(), o->maximumSize()) << "single border: the size is fixed";
    o->showMinimized();
    // A second call brings back the existing minimised window instead of making another.
    PokazKalkulatorOdsetek(Stopy, -2, -2);
    EXPECT_EQ(KalkulatorOdsetek(), o) << "one window";
    EXPECT_FALSE(o->isMinimized());
    o->close();
    // After closing, the test waits until KalkulatorOdsetek returns null.
    ASSERT_TRUE(Doczekaj([] { return KalkulatorOdsetek() == nullptr; }));
}

} // namespace
