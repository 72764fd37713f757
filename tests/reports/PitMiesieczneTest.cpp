// The monthly tax reports from the set window's rows: two employees paid
// 5 000,00 in March 2026 (188 zł of tax each), the month rule, the edit
// dialog and two tax transfers from one window.
#include "FirmaZestawow.h"
#include "Modalne.h"

#include "database/WierszWyplaty.h"
#include "declarations/ZesPitMies.h"
#include "reports/InstalatorRaportow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture for the monthly report: SetUp builds one March 2026 pay list and the program's main
// object over the test firm, and TearDown undoes these steps in reverse order.
class PitMiesieczne : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    // Copy of the global transfer-form hook, taken when the fixture is built and before any test
    // replaces it; TearDown puts it back so a test's lambda never reaches the next test.
    std::function<bool(QWidget*, Tfirma&, TdanePrzelewu&, const QString&)> zapisPrzelewu = FormularzPrzelewuPit();

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        const QString lista = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        // Months are counted as year × 12 + month, so March 2026 is 24 315; the set's range below
        // uses the same value.
        const int id = Lista(lista, 2026 * 12 + 3);
        // Two payments of 5 000,00 at 188 zł tax each give 376 zł for the month, the base of the
        // 375,00 checked in the test.
        for (const char* nazwisko : {"Kowalski", "Nowak"})
            Placa5000(id, lista, Osoba(QString::fromLatin1(nazwisko), QStringLiteral("Jan")));
    }
    void TearDown() override
    {
        FormularzPrzelewuPit() = zapisPrzelewu;
        centrala.reset();
        FirmaZestawow::TearDown();
    }
    std::unique_ptr<TZESforma> Otworz()
    {
        // The set runs from March to March, so the report dialog sees only the list made in SetUp.
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    }
};

} // namespace

TEST_F(PitMiesieczne, Pit4ForMarchWithItsEditDialogAndTwoTransfers)
{
    auto p = Otworz();
    std::vector<TdanePrzelewu> przelewy;
    // Replaces the transfer form. It records each transfer as the form received it, then changes
    // the data in place and returns true as if the clerk accepted.
    FormularzPrzelewuPit() = [&](QWidget*, Tfirma& firma, TdanePrzelewu& d, const QString& tytul) {
        EXPECT_EQ(&firma, &FirmaTestu()) << "the set's own firm";
        EXPECT_EQ(tytul, QStringLiteral("Miesięczna zaliczka podatku dochodowego"));
        przelewy.push_back(d);
        // The clerk's edits stay for the next transfer.
        d.wlasne[1] = QStringLiteral("Zaliczka PIT marzec");
        d.StrOdbior.ElemSp[1] = QStringLiteral("Urząd Skarbowy Warszawa");
        return true;
    };
    // Counts showings of the report dialog: once for the month and the edit, once after the edit,
    // and once after each of the two transfers, so 4 in all.
    int kroki = 0;
    QString pole14, panel;
    // Recursive handler: each showing registers the handler for the next showing before it presses
    // the button that leads there. Steps 1 and 2 press BtnPrzelew, and step 3 closes.
    std::function<void(int)> okno = [&](int krok) {
        WDialogu<TzesPitMies>([&, krok](TzesPitMies* o) {
            ++kroki;
            if (krok == 0) {
                panel = o->PanData->text();
                EXPECT_FALSE(o->UstawMiesiac(2026 * 12 + 2)) << "February is before the last list";
                // The refusal comes as a message, read from the script's last shown text.
                EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Data nie może być wcześniejsza")))
                    << Skrypt().OstatniTekst().toStdString();
                EXPECT_TRUE(o->UstawMiesiac(2026 * 12 + 3));
                // Payment on time is ticked before the edit dialog opens, so field 14 already
                // shows the reduced amount.
                o->cbTerminowe->setChecked(true);
                Obraz(o, QStringLiteral("pit4_miesieczny"));
                WDialogu<TZesPitMiesEdy>([&](TZesPitMiesEdy* e) {
                    // Field 14 is read as text so it can be compared with the formatted "375,00".
                    pole14 = static_cast<QLineEdit*>(e->Pola.at(14))->text();
                    Obraz(e, QStringLiteral("pit4_miesieczny_edycja"));
                    e->BtnZamknij->click();
                });
                okno(1);
                o->BtnEdycja->click();
            } else if (krok <= 2) {
                okno(krok + 1);
                o->BtnPrzelew->click();
            } else {
                o->BtnZamknij->click();
            }
        });
    };
    okno(0);
    p->UruchomAkcje(QStringLiteral("AkcjaUSpodatek"));
    EXPECT_EQ(kroki, 4);
    EXPECT_EQ(panel, QStringLiteral("03  2026"));
    EXPECT_EQ(pole14, QStringLiteral("375,00")) << "376 less the 1 zł remuneration for paying on time";
    ASSERT_EQ(przelewy.size(), 2u);
    // The first transfer has the form's default title. The second transfer carries the edits made
    // in the first call, which shows they are kept between transfers.
    EXPECT_EQ(przelewy[0].wlasne[1], QStringLiteral("Miesięczna zaliczka podatku dochodowego"));
    EXPECT_EQ(przelewy[0].wlasne[3], QStringLiteral("375,00"));
    EXPECT_EQ(przelewy[0].wlasne[5], QStringLiteral("26M03"));
    EXPECT_EQ(przelewy[0].wlasne[6], QStringLiteral("PIT4R"));
    EXPECT_EQ(przelewy[1].wlasne[1], QStringLiteral("Zaliczka PIT marzec"));
    EXPECT_EQ(przelewy[1].StrOdbior.ElemSp[1], QStringLiteral("Urząd Skarbowy Warszawa"));
    EXPECT_EQ(przelewy[1].wlasne[3], QStringLiteral("375,00"));
}

TEST_F(PitMiesieczne, Pit8aWithoutFlatRatePaymentsSaysSo)
{
    auto p = Otworz();
    // Registered once, because the action is expected to end with a message instead of showing
    // this dialog again.
    WDialogu<TzesPitMies>([](TzesPitMies* o) {
        // The option is locked and ticked when the set has no flat-rate payments.
        EXPECT_FALSE(o->cbUsunZlyTyp->isEnabled());
        EXPECT_TRUE(o->cbUsunZlyTyp->isChecked());
        Obraz(o, QStringLiteral("pit8a_miesieczny"));
        o->BtnEdycja->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaUSryczalt"));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono wypłat ze zryczałtowanym podatkiem"));
}
