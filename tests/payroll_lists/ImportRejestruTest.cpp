// Import from the working-time register: the sickness split at the employer-paid
// limit, merging of adjacent periods, one entry or the sum, the automatic import
// and the dialog driven headless.
#include "../database/FirmaTestowa.h"
#include "Modalne.h"

#include "database/ModulCzas.h"
#include "framework/core/Daty.h"
#include "framework/ui/JustGrid.h"
#include "payroll_lists/ImportRejestru.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Builds a serial date in year, month, day order.
TDataSeryjna DImportRejestru(int r, int m, int d) { return KodujDate(r, m, d); }

// Acts on the import dialog a call opens; a dialog left open fails the test.
void PrzyImporcie(std::function<void(TCPimport*)> akcja)
{
    // Runs the action on the import dialog that the call under test opens. A dialog still visible
    // after the action is reported as a failure and rejected, so the call can return and the test
    // goes on.
    WDialogu<TCPimport>(
        [akcja](TCPimport* w) {
            akcja(w);
            if (w->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                w->reject();
            }
        },
        10);
}

class ImportRejestru : public FirmaTestowa {
protected:
    // Each test gets a logged-in administrator and one person, Nowak Jan, born in 1990. The birth
    // date sets the employer-paid sickness limit: 33 days at this age, 14 days when born in 1960,
    // as the first test shows.
    void SetUp() override
    {
        FirmaTestowa::SetUp();
        ZalogujAdministratora();
        osoba.Godnosc.IDosoby = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
        osoba.Godnosc.nazwisko = QStringLiteral("Nowak");
        osoba.Godnosc.imie = QStringLiteral("Jan");
        osoba.Urodzony = DImportRejestru(1990, 5, 5);
    }
    // A full-year calendar of 8-hour days.
    void Kalendarz(int rok)
    {
        // UtworzHarmonWzorcowy fills a full-year pattern schedule, which is then given the
        // person's identity and saved as her calendar. The ASSERT only ends this helper, so a
        // failed save still lets the test run on.
        TharmonCP h;
        UtworzHarmonWzorcowy(rok, 0, h);
        h.GodnKalen = osoba.Godnosc;
        ASSERT_TRUE(MCP.ZapiszKalendarzOsoby(h, true));
    }
    // Notes one register entry of kind r for the person. The register year and month are taken
    // from the start date. The register view for that year is opened around each write and closed
    // again after it.
    void Wpis(TrodzajPas r, TDataSeryjna od, TDataSeryjna doD, int godzin = 0, int flagi = 0)
    {
        TnotaPas n;
        n.Inicjuj(r);
        n.aRok = RokDaty(od);
        n.aMies = MscDaty(od);
        n.Ktoto = osoba.Godnosc;
        n.Dpas.OdData = od;
        n.Dpas.DataDo = doD;
        n.Dpas.Godzin = godzin;
        n.Dpas.Flagi = flagi;
        MCP.OtworzWidokRejestru(n.aRok, 0, osoba.Godnosc, 0);
        MCP.NotujPozycjeRejestru(true, n);
        MCP.ZamknijWidokRejestru();
    }
    // The dialog's state as the entry point sets it, with the month read.
    void Przygotuj(TCPimport& okno, TrodzajPas r, int rok, int msc, bool grupuj = true, int wejscie = 15)
    {
        okno.FMCP = &MCP;
        okno.FrekKadr = osoba;
        okno.Fgodnosc = osoba.Godnosc;
        okno.Fwejscie = wejscie;
        okno.Frodzaj = r;
        okno.Fgrupuj = grupuj;
        okno.Frok = rok;
        okno.Fmsc = msc;
        okno.BudujRodzaje();
        // The year bounds of the stored calendars are set on the dialog before the reads.
        ZakresLatKalendarza(okno.FrokMin, okno.FrokMax);
        ASSERT_TRUE(okno.CzytajKalendarz().isEmpty());
        okno.CzytajRejestr();
    }
    TrekordKadr osoba;
    TModulCzas MCP{nullptr, FirmaTestu().Baza(), FirmaTestu().Uzytkownik()};
};

TEST_F(ImportRejestru, SicknessIsSplitAtTheEmployerPaidLimitAndTheBenefitPartMarked)
{
    // 10 to 31 January is 22 days. With the limit of 33, February may add 11 more employer-paid
    // days: 1 to 11 February. 12 to 15 February, 4 days, is the benefit part and is marked with
    // "@".
    Kalendarz(2024);
    Wpis(pa_DniNiezdChorobo, DImportRejestru(2024, 1, 10), DImportRejestru(2024, 1, 31));
    Wpis(pa_DniNiezdChorobo, DImportRejestru(2024, 2, 1), DImportRejestru(2024, 2, 15));

    TCPimport okno;
    Przygotuj(okno, pa_DniNiezdChorobo, 2024, 2);
    std::vector<TnotaPas> l = okno.ListaWpisow();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Dpas.OdData, DImportRejestru(2024, 2, 1));
    EXPECT_EQ(l[0].Dpas.DataDo, DImportRejestru(2024, 2, 11));
    EXPECT_EQ(l[0].Dpas.Znaki, QString());
    EXPECT_EQ(l[1].Dpas.OdData, DImportRejestru(2024, 2, 12));
    EXPECT_EQ(l[1].Dpas.DataDo, DImportRejestru(2024, 2, 15));
    EXPECT_EQ(l[1].Dpas.Znaki, QStringLiteral("@"));
    // The split periods are adjacent but never merged again.
    EXPECT_EQ(okno.ScalOkresy(false), 0);

    // Wyniki takes the row given by its index. Row 1 is the benefit part: ToZasCh set, 4 days from
    // 12.02.2024, code 950. Row 0 is the employer-paid part with 11 days.
    okno.Wyniki(1);
    EXPECT_TRUE(okno.Fwyniki.ToZasCh);
    EXPECT_EQ(okno.Fwyniki.Nkal, 4);
    EXPECT_EQ(okno.Fwyniki.Sdat1, QStringLiteral("12.02.2024"));
    EXPECT_EQ(okno.Fwyniki.Skod, QStringLiteral("950"));
    okno.Wyniki(0);
    EXPECT_FALSE(okno.Fwyniki.ToZasCh);
    EXPECT_EQ(okno.Fwyniki.Nkal, 11);
    // Taking results leaves the month's entries as they were.
    EXPECT_EQ(okno.ListaWpisow().size(), 2u);

    // A person over fifty has 14 days: January used them all.
    osoba.Urodzony = DImportRejestru(1960, 1, 1);
    TCPimport starszy;
    Przygotuj(starszy, pa_DniNiezdChorobo, 2024, 2);
    l = starszy.ListaWpisow();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Dpas.Znaki, QStringLiteral("@"));
    EXPECT_EQ(l[0].Dpas.DataDo, DImportRejestru(2024, 2, 15));

    // January counts no earlier days: 22 days stay under 33.
    osoba.Urodzony = DImportRejestru(1990, 5, 5);
    TCPimport styczen;
    // Reading January alone counts only the entry of January itself.
    Przygotuj(styczen, pa_DniNiezdChorobo, 2024, 1);
    l = styczen.ListaWpisow();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Dpas.Znaki, QString());
}

TEST_F(ImportRejestru, AdjacentBenefitPeriodsMergeButTypedWholePeriodTimeIsNeverPaired)
{
    Kalendarz(2026);
    Wpis(pa_UrOpiekunczyZus, DImportRejestru(2026, 3, 1), DImportRejestru(2026, 3, 5));
    Wpis(pa_UrOpiekunczyZus, DImportRejestru(2026, 3, 6), DImportRejestru(2026, 3, 10));
    Wpis(pa_UrOpiekunczyZus, DImportRejestru(2026, 3, 11), DImportRejestru(2026, 3, 14));
    Wpis(pa_UrBezplatny11, DImportRejestru(2026, 3, 1), DImportRejestru(2026, 3, 2), 16, FlagaPasCzasOkresu);
    Wpis(pa_UrBezplatny11, DImportRejestru(2026, 3, 3), DImportRejestru(2026, 3, 4), 16, FlagaPasCzasOkresu);
    // Extra work is never merged.
    Wpis(pa_GodzNadliczb50, DImportRejestru(2026, 3, 2), DImportRejestru(2026, 3, 2), 2);
    Wpis(pa_GodzNadliczb50, DImportRejestru(2026, 3, 3), DImportRejestru(2026, 3, 3), 2);

    TCPimport okno;
    Przygotuj(okno, pa_UrOpiekunczyZus, 2026, 3);
    // With false, ScalOkresy counts the two merges but leaves the three rows. With true it merges
    // them into one row, 1 to 14 March.
    EXPECT_EQ(okno.ScalOkresy(false), 2);
    EXPECT_EQ(okno.ListaWpisow().size(), 3u);
    EXPECT_EQ(okno.ScalOkresy(true), 2);
    const std::vector<TnotaPas> l = okno.ListaWpisow();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Dpas.OdData, DImportRejestru(2026, 3, 1));
    EXPECT_EQ(l[0].Dpas.DataDo, DImportRejestru(2026, 3, 14));

    // Changing Frodzaj without reading again shows the other kinds' entries, so the register read
    // covers all of them. The two adjacent whole-period entries are not merged.
    okno.Frodzaj = pa_UrBezplatny11;
    EXPECT_EQ(okno.ScalOkresy(true), 0);
    ASSERT_EQ(okno.ListaWpisow().size(), 2u);
    // Their time comes from the schedule: 2, 3 and 4 March are working days.
    okno.Wyniki(-1);
    EXPECT_EQ(okno.Fwyniki.Czas, 3 * 480);

    // Overtime 2 hours on each of two days sums to 240 minutes and 2 days. A sum carries no code
    // and no date.
    okno.Frodzaj = pa_GodzNadliczb50;
    EXPECT_EQ(okno.ScalOkresy(false), 0);
    // Two entries summed: times and days only.
    okno.Wyniki(-1);
    EXPECT_EQ(okno.Fwyniki.Czas, 240);
    EXPECT_EQ(okno.Fwyniki.Ndni, 2);
    EXPECT_EQ(okno.Fwyniki.Skod, QString());
    EXPECT_EQ(okno.Fwyniki.Data1, 0);
}

TEST_F(ImportRejestru, KindGroupsAndTheOfferedKinds)
{
    TCPimport okno;
    // Without grouping, the accident kind stays selected and offered.
    okno.Fwejscie = weZasilkowe;
    okno.Frodzaj = pa_DniNiezdWypadko;
    okno.Fgrupuj = false;
    okno.BudujRodzaje();
    EXPECT_EQ(okno.Frodzaj, pa_DniNiezdWypadko);
    EXPECT_TRUE(okno.FsetMaster.Zawiera(pa_DniNiezdWypadko));
    EXPECT_FALSE(okno.FsetMaster.Zawiera(pa_UrWypoczynkowy));
    // With grouping, the accident kind is folded into sickness: the selection moves to sickness
    // and leaves the master set, and taking sickness brings both kinds. Taking accident alone
    // brings nothing.
    okno.Fgrupuj = true;
    okno.BudujRodzaje();
    EXPECT_EQ(okno.Frodzaj, pa_DniNiezdChorobo);
    EXPECT_FALSE(okno.FsetMaster.Zawiera(pa_DniNiezdWypadko));
    EXPECT_EQ(okno.RodzajeWziete(pa_DniNiezdChorobo), (TzbiorPas{pa_DniNiezdChorobo, pa_DniNiezdWypadko}));
    EXPECT_TRUE(okno.RodzajeWziete(pa_DniNiezdWypadko).Pusty());

    // Hour-based holiday always goes with the holiday, grouping or not.
    okno.Fwejscie = weUrlopy;
    // The hour-based holiday is folded into the holiday even with grouping off.
    okno.Fgrupuj = false;
    okno.Frodzaj = pa_UrWypoczGodzin;
    okno.BudujRodzaje();
    EXPECT_EQ(okno.Frodzaj, pa_UrWypoczynkowy);
    EXPECT_EQ(okno.RodzajeWziete(pa_UrWypoczynkowy), (TzbiorPas{pa_UrWypoczynkowy, pa_UrWypoczGodzin}));

    // A mode outside 1..15 offers every kind but the partners of active groups.
    okno.Fwejscie = 0;
    okno.BudujRodzaje();
    okno.WypelnijListeRodzajow();
    EXPECT_EQ(okno.CBrodzaj->count(), LiczbaRodzajowPas - 1);
    EXPECT_EQ(okno.CBrodzaj->currentText(), QStringLiteral("Urlop wypoczynkowy"));
    // A kind not offered selects the first one.
    okno.Fwejscie = wePraceExtra;
    okno.Frodzaj = pa_UrMacierzynski;
    okno.BudujRodzaje();
    okno.WypelnijListeRodzajow();
    EXPECT_EQ(okno.CBrodzaj->currentIndex(), 0);
    EXPECT_EQ(okno.RodzajZListy(), pa_GodzNadliczb50);
}

TEST_F(ImportRejestru, TheAutomaticImportReturnsAtOnceOrSaysWhyItCannot)
{
    Kalendarz(2026);
    Wpis(pa_UrWypoczynkowy, DImportRejestru(2026, 3, 2), DImportRejestru(2026, 3, 6));
    Wpis(pa_UrMacierzynski, DImportRejestru(2026, 3, 2), DImportRejestru(2026, 3, 6));
    Wpis(pa_UrMacierzynski, DImportRejestru(2026, 3, 16), DImportRejestru(2026, 3, 20));

    // One holiday entry: the result at once, no dialog, no message.
    TrodzajPas r = pa_UrWypoczGodzin;
    TdanePcp w;
    Skrypt().Wyczysc();
    ASSERT_TRUE(ImportujZRejestru(nullptr, osoba, 15, r, true, true, false, false, 2026, 3, MCP, w));
    EXPECT_EQ(r, pa_UrWypoczynkowy);
    EXPECT_EQ(w.Ndni, 5);
    EXPECT_EQ(w.Czas, 5 * 480);
    EXPECT_EQ(w.Sdat2, QStringLiteral("06.03.2026"));
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // Year and calendar refused before the register is read: a message box with the name.
    for (int rok : {1999, 2025}) {
        Skrypt().Wyczysc();
        r = pa_UrWypoczynkowy;
        EXPECT_FALSE(ImportujZRejestru(nullptr, osoba, 15, r, true, true, false, false, rok, 3, MCP, w));
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        const ZapisKomunikatu& k = Skrypt().pokazane.front();
        EXPECT_EQ(k.naglowek, QStringLiteral("Import z rejestru"));
        EXPECT_TRUE(k.tekst.startsWith(QStringLiteral("Nowak Jan"))) << k.tekst.toStdString();
        EXPECT_TRUE(k.tekst.contains(rok == 1999 ? QStringLiteral("Nieprawidłowy rok importu:  1999")
                                                 : QStringLiteral("Brak harmonogramu osoby na rok:  2025")));
        EXPECT_EQ(k.ikona, Tikony::icError);
        EXPECT_EQ(w.Czas, 0);
    }

    // Two entries with a period wanted, then none: the dialog opens with the reason.
    for (TrodzajPas rodzaj : {pa_UrMacierzynski, pa_UrOpiekunczyZus}) {
        QString etykieta;
        PrzyImporcie([&](TCPimport* o) {
            etykieta = o->Lblad->isVisible() ? o->Lblad->text() : QString();
            o->Banuluj->click();
        });
        r = rodzaj;
        EXPECT_FALSE(ImportujZRejestru(nullptr, osoba, 15, r, true, true, false, false, 2026, 3, MCP, w));
        EXPECT_TRUE(etykieta.startsWith(rodzaj == pa_UrMacierzynski ? QStringLiteral("Znaleziono kilka wpisów dla:")
                                                                     : QStringLiteral("Brak wpisów dla:")))
            << etykieta.toStdString();
        EXPECT_EQ(r, rodzaj);
    }
}

TEST_F(ImportRejestru, TheDialogImportsTheChosenRowAndSumsUp)
{
    Kalendarz(2026);
    Wpis(pa_UrMacierzynski, DImportRejestru(2026, 3, 2), DImportRejestru(2026, 3, 6));
    Wpis(pa_UrMacierzynski, DImportRejestru(2026, 3, 16), DImportRejestru(2026, 3, 20));

    TrodzajPas r = pa_UrMacierzynski;
    TdanePcp w;
    bool sumaWlaczona = true;
    // In row 2, column 0 holds the code "900", and column 4 is empty for zero hours. With the
    // fifth argument true the sum button is disabled.
    PrzyImporcie([&](TCPimport* o) {
        EXPECT_EQ(o->Siatka->Cells(1, 2), o->Siatka->Cells(1, 1));
        EXPECT_EQ(o->Siatka->Cells(0, 2), QStringLiteral("900"));
        EXPECT_EQ(o->Siatka->Cells(4, 2), QString()); // zero hours show empty
        sumaWlaczona = o->Bsuma->isEnabled();
        EXPECT_TRUE(o->Bpozycja->isEnabled());
        EXPECT_FALSE(o->Bscal->isEnabled());
        // The dialog's picture is saved under the build folder's "obrazy" directory.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ImportRejestru.png"));
        // Row 1 is the second period, 16 to 20 March. Importing it gives Sdat1 16.03.2026 and 5
        // calendar days.
        o->Siatka->setCurrentCell(1, 0);
        o->Bpozycja->click();
    });
    Skrypt().Wyczysc();
    ASSERT_TRUE(ImportujZRejestru(nullptr, osoba, 8, r, true, false, false, false, 2026, 3, MCP, w));
    EXPECT_FALSE(sumaWlaczona); // one period wanted: no sum
    EXPECT_EQ(w.Sdat1, QStringLiteral("16.03.2026"));
    EXPECT_EQ(w.Nkal, 5);
    // A dialog import shows one summary message. Its normative days are left to be computed after
    // the import.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    const QString podsumowanie = Skrypt().pokazane.front().tekst;
    EXPECT_TRUE(podsumowanie.startsWith(QStringLiteral("                  Wyniki importu:"))) << podsumowanie.toStdString();
    EXPECT_TRUE(podsumowanie.contains(QStringLiteral("Okres  Od - Do .............\t16.03.2026 - 20.03.2026")));
    EXPECT_TRUE(podsumowanie.contains(QStringLiteral("Dni normatywne ............\tobliczane po imporcie")));

    // The sum of both when no single period is wanted; "show all kinds" stays on once ticked.
    PrzyImporcie([&](TCPimport* o) {
        // Once ticked, "show all kinds" is disabled, and the kind list then holds all kinds but
        // one.
        o->CHwszystkie->setChecked(true);
        EXPECT_FALSE(o->CHwszystkie->isEnabled());
        EXPECT_EQ(o->CBrodzaj->count(), LiczbaRodzajowPas - 1);
        ASSERT_TRUE(o->Bsuma->isEnabled());
        o->Bsuma->click();
    });
    // With the fifth argument false the sum button is enabled. The sum of both periods is 5 + 5 =
    // 10 calendar days, with no code.
    ASSERT_TRUE(ImportujZRejestru(nullptr, osoba, 8, r, false, false, false, false, 2026, 3, MCP, w));
    EXPECT_EQ(w.Nkal, 10);
    EXPECT_EQ(w.Skod, QString());
}

} // namespace
