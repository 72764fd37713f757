// PIT-8C forms of a list set: the persons examined and refused, the range
// that starts at the current person, the question about forms without
// amounts, the recompute of the edit dialog and the export of each form.
#include "FirmaZestawow.h"
#include "Modalne.h"

#include "database/ModulPlace.h"
#include "database/dostep/ZbiorDanych.h"
#include "declarations/DanePit.h"
#include "declarations/ZesPit8C.h"
#include "declarations/ZesPit8Cedy.h"
#include "declarations/AnalizaPit.h"
#include "framework/core/Bledy.h"
#include "framework/ui/OkienkaEdycji.h"
#include "reports/InstalatorRaportow.h"
#include "shell/Ustawienia.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Creates the obrazy folder under the build folder first, so that saving the screenshot of the
// widget has a place to go.
void ObrazPit8c(QWidget* w, const char* plik)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(plik));
}

class Pit8c : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    // Copied when the fixture is built and written back in TearDown, so the PIT folder settings
    // changed in SetUp do not reach other tests.
    TustawieniaProgramu zapisUstawien = FirmaTestu().Instalacja().Ustawienia();
    // Removed with its contents when the fixture is destroyed, so exported forms from one test
    // never count in another.
    QTemporaryDir katalog;
    int lista = 0;
    QString nazwa;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        // The month is given as year times twelve plus month, here 2026 * 12 + 3 = 24315, matching
        // the March name made above.
        lista = Lista(nazwa, 2026 * 12 + 3);
        FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = false;
        // Folder() is built from these settings, so the exported forms are looked for under the
        // temporary directory.
        FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit = katalog.path();
        // Makes the folder exist up front, so Pliki() lists an empty folder rather than a missing
        // one.
        QDir().mkpath(Folder());
    }
    void TearDown() override
    {
        // The centrala goes first, before the settings it was made with are restored and the base
        // fixture tears down.
        centrala.reset();
        FirmaTestu().Instalacja().Ustawienia() = zapisUstawien;
        FirmaZestawow::TearDown();
    }
    static QString Folder() { return KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), true, FirmaTestu().Plik()); }
    // Counts only *.xml files directly in the folder, so a screenshot or subfolder does not change
    // the count.
    static int Pliki() { return int(QDir(Folder()).entryList({QStringLiteral("*.xml")}, QDir::Files).size()); }
    // Three persons in name order; Bąk is marked as no employee.
    void Osoby()
    {
        // Bąk is created first so the UPDATE can mark him by id before any payout is made.
        const int bak = Osoba(QStringLiteral("Bąk"), QStringLiteral("Jan"));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET CharZatrud = 'X' WHERE IDOSOBY = ") +
                                     TtekstSQL::Wartosc(bak));
        // Each of the three gets a payout of 1000 on the list; by name the order is Adamska, Bąk,
        // Cichy, which the range test relies on.
        for (const int id : {Osoba(QStringLiteral("Cichy"), QStringLiteral("Piotr")), bak,
                             Osoba(QStringLiteral("Adamska"), QStringLiteral("Anna"))})
            Wyplata(lista, id, 1000);
    }
    // Runs the row with range zakres, export only, no editing.
    static void Uruchom(TZESforma& p, int zakres, bool pusty = true)
    {
        // The handler is registered before UruchomAkcje opens the window, so it runs on the window
        // as soon as it appears.
        PrzyOknie(QStringLiteral("TZesPit8C"), [zakres, pusty](QWidget* w) {
            auto* o = static_cast<TZesPit8C*>(w);
            // The tests use 0 for the current person, 1 for the whole set and 2 for the range from
            // the current person on.
            o->RadioZakres[std::size_t(zakres)]->setChecked(true);
            o->RadioEksport[2]->setChecked(true);
            o->cbEdycjaTak->setChecked(false);
            o->cbsamiSwoi->setChecked(true);
            // With pusty false the run asks about forms without qualifying payouts instead of
            // writing them.
            o->cbPustyTak->setChecked(pusty);
            ObrazPit8c(o, "Pit8c.png");
            o->BtnWykonaj->click();
        });
        p.UruchomAkcje(QStringLiteral("AkcjaPit8c"));
    }
    static QString Podsumowanie()
    {
        // Returns the first shown message that starts with the summary text, or an empty string,
        // so a missing summary shows as a plain mismatch.
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            if (k.tekst.startsWith(QStringLiteral("Liczba osób")))
                return k.tekst;
        return QString();
    }
};

QString Liczniki(int razem, int pracow, int pity)
{
    // The pipes become line breaks and the double spaces must match the shown message exactly.
    return ZamienKreskiNaEnter(QStringLiteral("Liczba osób którym sprawdzono dane  = %1|Liczba osób będących "
                                              "pracownikami   = %2|Liczba osób którym wystawiono Pit     = %3")
                                   .arg(razem)
                                   .arg(pracow)
                                   .arg(pity));
}

} // namespace

TEST_F(Pit8c, TheWholeSetSkipsTheNonEmployeeAndCountsEveryone)
{
    Osoby();
    auto p = OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Uruchom(*p, 1);
    // Three persons were checked, but Bąk is not an employee, so two forms are issued and two
    // files written.
    EXPECT_EQ(Podsumowanie(), Liczniki(3, 2, 2));
    EXPECT_EQ(Pliki(), 2);
}

TEST_F(Pit8c, TheRangeFromTheCurrentPersonStartsThere)
{
    Osoby();
    auto p = OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);
    p->MP->Place->Pierwszy();
    // Pierwszy lands on Adamska, so one step forward reaches Bąk.
    p->MP->Place->Nastepny(); // Bąk, the second by name
    ASSERT_EQ(p->MP->PlaceWydajGodn().nazwisko, QStringLiteral("Bąk"));
    Skrypt().Wyczysc();
    Uruchom(*p, 2);
    // From Bąk the range holds Bąk and Cichy: two checked, one employee, one form.
    EXPECT_EQ(Podsumowanie(), Liczniki(2, 1, 1));
    EXPECT_EQ(Pliki(), 1);
}

TEST_F(Pit8c, WithoutTheEmptyFormOptionTheQuestionComesOnceWithOneKindCharacter)
{
    Osoby();
    auto p = OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrAnuluj};
    // Cancelling the question ends the run with EPrzerwanie before anything is written.
    EXPECT_THROW(Uruchom(*p, 1, false), EPrzerwanie);
    // One message means the question was asked once for the run, not once per person.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.startsWith(QStringLiteral("Brak wypłat kwalifikowanych na PIT-8c !")))
        << Skrypt().pokazane[0].tekst.toStdString();
    EXPECT_EQ(Pliki(), 0);
}

TEST(Pit8cEdycja, TheRecomputeFillsTotalsAndOnlyOneOfIncomeAndLoss)
{
    struct Przypadek {
        // The first two fields are the typed totals; the other four are the boxes expected after
        // the recompute.
        double przychod, koszty, razemP, razemK, dochod, strata;
    };
    // Incomes in 23 and 27, costs in 24 and 30.
    for (const Przypadek& c : {Przypadek{1000.00, 1200.00, 1000.00, 1200.00, 0, 200.00},
                               Przypadek{600.10, 500.10, 600.10, 500.10, 100.00, 0}}) {
        TwartosciFirmy firma;
        TdanePit dane(firma);
        TZesPit8Cedy d(nullptr);
        d.Pokaz(dane, QStringLiteral("PIT-8C  Test"));
        // Each total is split across two boxes, for example 1000 as 900 in 23 and 100 in 27, so
        // the sums in 33 and 34 are really added.
        d.Kwota(23)->setXWartosc(c.przychod - 100);
        d.Kwota(27)->setXWartosc(100);
        d.Kwota(24)->setXWartosc(c.koszty - 200);
        d.Kwota(30)->setXWartosc(200);
        // Setting an amount marks the dialog changed, and the recompute clears the mark.
        EXPECT_TRUE(d.ZmianaKwoty);
        d.PrzeliczPoZmianie();
        EXPECT_FALSE(d.ZmianaKwoty);
        EXPECT_EQ(d.Kwota(33)->XWartosc(), c.razemP);
        EXPECT_EQ(d.Kwota(34)->XWartosc(), c.razemK);
        EXPECT_EQ(d.Kwota(35)->XWartosc(), c.dochod);
        EXPECT_EQ(d.Kwota(36)->XWartosc(), c.strata);
    }
}

TEST(Pit8cEdycja, OkAfterAChangeOffersTheRecomputeAndStoresTheBoxes)
{
    TwartosciFirmy firma;
    TdanePit dane(firma);
    // Box 11 is filled before editing to show the dialog keeps boxes it does not recompute.
    dane.Rubryka(11, QStringLiteral("NOWAK"));
    WDialogu<TZesPit8Cedy>([](TZesPit8Cedy* d) {
        d->Strony->setCurrentIndex(1);
        d->Kwota(23)->setXWartosc(1000);
        d->Kwota(24)->setXWartosc(1200);
        ObrazPit8c(d, "Pit8c_edycja.png");
        // The answer is queued for the recompute question that OK raises after a change.
        Skrypt().odpowiedzi = {mrTak};
        d->BtnOK->click();
    });
    EXPECT_TRUE(EdytujPit8C(nullptr, dane, QStringLiteral("PIT-8C  NOWAK")));
    // Costs of 1200 against income of 1000 give a loss of 200 in box 36 and zero income in box 35.
    EXPECT_EQ(dane.DajFloa(36), 200.00);
    EXPECT_EQ(dane.DajFloa(35), 0.0);
    EXPECT_EQ(dane.DajStrg(11), QStringLiteral("NOWAK"));
}

TEST_F(Pit8c, TheCurrentPersonsFormIsFilledEditedAndExportedWithTheLossOnly)
{
    Osoby();
    auto p = OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);
    p->MP->Place->Pierwszy(); // Adamska
    QString nazwisko, rok;
    bool zlozenie = false;
    // The edit dialog handler is registered before the run, because with cbEdycjaTak the form
    // dialog opens during the run.
    WDialogu<TZesPit8Cedy>([&](TZesPit8Cedy* d) {
        nazwisko = d->findChild<QLineEdit*>(QStringLiteral("Edit11"))->text();
        rok = d->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text();
        zlozenie = d->findChild<QCheckBox*>(QStringLiteral("CheckBox6A"))->isChecked();
        d->Kwota(23)->setXWartosc(1000);
        d->Kwota(24)->setXWartosc(1200);
        Skrypt().odpowiedzi = {mrTak}; // recompute before OK
        d->BtnOK->click();
    });
    PrzyOknie(QStringLiteral("TZesPit8C"), [](QWidget* w) {
        auto* o = static_cast<TZesPit8C*>(w);
        o->RadioZakres[0]->setChecked(true);
        o->RadioEksport[2]->setChecked(true);
        o->cbEdycjaTak->setChecked(true);
        o->cbPustyTak->setChecked(true);
        o->BtnWykonaj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPit8c"));
    EXPECT_EQ(nazwisko, QStringLiteral("ADAMSKA"));
    // The year box may hold spaces between digits, so they are removed before comparing.
    EXPECT_TRUE(rok.remove(QLatin1Char(' ')) == QStringLiteral("2026")) << rok.toStdString();
    EXPECT_TRUE(zlozenie);
    const QStringList pliki = QDir(Folder()).entryList({QStringLiteral("*.xml")}, QDir::Files);
    ASSERT_EQ(pliki.size(), 1);
    QFile f(QDir(Folder()).filePath(pliki.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Line breaks are removed so the boxes can be matched as one run of text.
    const QByteArray x = f.readAll().replace("\r\n", "");
    EXPECT_TRUE(x.contains("<P_23>1000.00</P_23><P_24>1200.00</P_24><P_33>1000.00</P_33><P_34>1200.00</P_34>"
                           "<P_36>200.00</P_36>"))
        << x.constData();
    // With a loss only, the income box is left out of the file rather than written as zero.
    EXPECT_FALSE(x.contains("<P_35>"));
}

TEST_F(Pit8c, TheChoicesOfARunAreWhatTheNextWindowOpensWith)
{
    Osoby();
    auto p = OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    ASSERT_NE(p, nullptr);
    PrzyOknie(QStringLiteral("TZesPit8C"), [](QWidget* w) {
        auto* o = static_cast<TZesPit8C*>(w);
        o->RadioZakres[1]->setChecked(true);
        o->RadioEksport[2]->setChecked(true);
        o->cbPauzy->setChecked(false);
        o->cbsamiSwoi->setChecked(false);
        o->cbEdycjaTak->setChecked(false);
        o->cbPustyTak->setChecked(true);
        o->BtnWykonaj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPit8c"));
    // With cbsamiSwoi off, Bąk gets a form too, so all three persons are exported.
    EXPECT_EQ(Pliki(), 3);
    // A fresh window shows the choices stored by the previous run, not the defaults.
    TZesPit8C o(nullptr);
    EXPECT_TRUE(o.RadioZakres[1]->isChecked());
    EXPECT_TRUE(o.RadioEksport[2]->isChecked());
    EXPECT_FALSE(o.cbPauzy->isChecked());
    EXPECT_FALSE(o.cbsamiSwoi->isChecked());
    EXPECT_FALSE(o.cbEdycjaTak->isChecked());
    EXPECT_TRUE(o.cbPustyTak->isChecked());
}
