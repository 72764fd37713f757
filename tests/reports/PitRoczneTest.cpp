// The annual PIT-4R from the set window's row over the worked year: twelve
// lists of 2026, one employee paid 5 000,00 a month (188 zł of tax), the
// standard and the delayed assignment, the written file against the
// published schema.
#include "FirmaZestawow.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "../framework_core/ArkuszTestowy.h"
#include "../declarations/PlikPit.h"
#include "../declarations/SchematPit4r.h"
#include "../declarations/SpisUrzedowTestowy.h"

#include "database/WierszWyplaty.h"
#include "declarations/ListyDoMies.h"
#include "declarations/PaczkaPit.h"
#include "declarations/ZesPitPanadru.h"
#include "declarations/ZesPitRoczny.h"
#include "framework/ui/Drukarka.h"
#include "reports/InstalatorRaportow.h"
#include "shell/Ustawienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Builds the expected entries "P_n=value" for n from od to od+ile-1. For example, Seria(10, 6,
// "1") gives P_10=1 to P_15=1, and ile ≤ 0 gives an empty list.
QStringList Seria(int od, int ile, const QString& wartosc)
{
    QStringList l;
    for (int n = od; n < od + ile; ++n)
        l << QStringLiteral("P_%1=%2").arg(n).arg(wartosc);
    return l;
}

class PitRoczne : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    QTemporaryDir kat;
    // Saved copies of the shared report options and folder setting, which SetUp and the tests
    // change and TearDown restores.
    TopcjePitRoczne zapisOpcji = OpcjePit4r();
    bool zapisDowolne = FirmaTestu().Instalacja().Ustawienia().DowolneKatPit;
    // 0 matches no month from 1 to 12, so by default every month is ordinary pay.
    // PitRoczneZwolnienie sets this in its constructor, which runs before SetUp reads it.
    int miesiacZwolniony = 0; // a month whose pay is exempt income only

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        TwartosciFirmy& f = FirmaTestu().Wartosci();
        f.F_NAZFIRMY = QStringLiteral("Przykładowa Spółka z o.o.");
        f.F_SKROTNAZ = QStringLiteral("Przykładowa");
        f.F_NIP = QStringLiteral("123-456-32-18");
        f.F_OSOBAFIZ = false;
        f.U_SYMBOL = QStringLiteral("1435");
        UrzadWSpisieTestu();
        // Exports go to the temporary directory, so Plik() finds only files written by this test,
        // and the folder is removed with the fixture.
        f.U_EXPORT_PIT = kat.path();
        FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = true;
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        const int osoba = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        // Twelve lists, one for each month of 2026, all for the same person, each with the month
        // index 2026 × 12 + m.
        for (int m = 1; m <= 12; ++m) {
            const QString lista = TnazwyList::UtworzNazwe(2026, m, QStringLiteral("Płace"));
            Placa5000(Lista(lista, 2026 * 12 + m), lista, osoba, m == miesiacZwolniony);
        }
    }
    void TearDown() override
    {
        OpcjePit4r() = zapisOpcji;
        FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = zapisDowolne;
        centrala.reset();
        FirmaZestawow::TearDown();
    }
    std::unique_ptr<TZESforma> Otworz()
    {
        // The set spans January to December 2026, the whole worked year.
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2612_Rok"), 2026 * 12 + 1, 2026 * 12 + 12));
    }
    // Searches every shown message, not only the last one, so a text is found even when later
    // messages follow it.
    static bool Pokazano(const QString& tekst)
    {
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            if (k.tekst.contains(tekst))
                return true;
        return false;
    }
    // Returns the first *.xml found anywhere under the export folder, or an empty string when
    // nothing was exported. Tests use the empty result to tell that no file was written.
    QString Plik() const
    {
        QDirIterator it(kat.path(), {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
};

} // namespace

TEST_F(PitRoczne, TheWorkedYearMonthByMonthValidatesAgainstTheSchema)
{
    auto p = Otworz();
    bool edycja = false;
    // Ticks payment on time and editing, picks the third export option and takes a screenshot. It
    // registers the edit-dialog handler before pressing BtnWykonaj, because that click leads to
    // the edit dialog.
    WDialogu<TzesPitRoczny>([&](TzesPitRoczny* o) {
        EXPECT_EQ(o->LabelRok->text(), QStringLiteral("2026"));
        o->cbTerminowe->setChecked(true);
        o->cbEdycjaTak->setChecked(true);
        o->RadioEksport[2]->click();
        Obraz(o, QStringLiteral("pit4r"));
        WDialogu<TZesPitRocznyEdy>([&](TZesPitRocznyEdy* e) {
            edycja = true;
            EXPECT_EQ(e->Karty->count(), 3);
            // Each of the three tabs is made current before its screenshot, giving the images
            // pit4r_edycja_1 to pit4r_edycja_3.
            for (int i = 0; i < e->Karty->count(); ++i) {
                e->Karty->setCurrentIndex(i);
                Obraz(e, QStringLiteral("pit4r_edycja_%1").arg(i + 1));
            }
            e->BtnOK->click();
        });
        o->BtnWykonaj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPit4R"));
    // Proves the edit dialog was reached, which the file checks alone would not show.
    EXPECT_TRUE(edycja);
    const QString plik = Plik();
    ASSERT_FALSE(plik.isEmpty()) << Skrypt().OstatniTekst().toStdString();
    const QByteArray xml = Czytaj(plik);
    // 188 x 0,3 % = 0,564: 1 zł kept each month, 187 to pay.
    const QStringList oczekiwane = Seria(10, 6, "1") + Seria(16, 6, "188") + Seria(22, 6, "1") + Seria(28, 6, "188") +
                                   Seria(70, 12, "188") + Seria(122, 12, "188") + Seria(134, 12, "1") +
                                   Seria(146, 12, "187") + QStringList{"P_158=2"} + Seria(171, 12, "187.00");
    // The filled boxes of the file are compared in order with the expected series.
    EXPECT_EQ(Pozycje(xml), oczekiwane);
    QTemporaryDir schematy;
    // Validation returns an empty string when the file matches the schema; otherwise it returns
    // the errors, which show in the failure.
    EXPECT_EQ(Waliduj(xml, SchematPit4r(schematy.path())), QString());
    // Frees the libxml2 catalog state built during validation so it does not carry into later
    // tests.
    xmlCatalogCleanup();
}

TEST_F(PitRoczne, TheDelayedAssignmentLeavesJanuaryEmptyAndGoesBackToTheSetOnWykonaj)
{
    auto p = Otworz();
    WDialogu<TzesPitRoczny>([&](TzesPitRoczny* o) {
        // Editing is off. The assignment dialog is answered with the delayed option, and its
        // handler is registered before BtnPrzypisz; BtnWykonaj then exports from the same options
        // dialog.
        o->cbEdycjaTak->setChecked(false);
        o->RadioEksport[2]->click();
        WDialogu<TlistyDoMies>([](TlistyDoMies* d) {
            d->rbPoslizg->click();
            d->BtnOK->click();
        });
        o->BtnPrzypisz->click();
        o->BtnWykonaj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPit4R"));
    // The set window's period lists keep the delayed assignment after the action.
    EXPECT_TRUE(p->ListyOkresu.Poslizg());
    // The trailing ", " stops "1" from matching 10, 11 or 12.
    EXPECT_TRUE(Pokazano(QStringLiteral("dla miesięcy:  1, "))) << "January has no list in the delayed assignment";
    const QStringList poz = Pozycje(Czytaj(Plik()));
    // With one month short of a list, the first box of the series is absent and the next one is
    // present.
    EXPECT_FALSE(poz.contains(QStringLiteral("P_10=1")));
    EXPECT_TRUE(poz.contains(QStringLiteral("P_11=1")));
    EXPECT_TRUE(poz.contains(QStringLiteral("P_27=1"))) << "December takes November's list";
}

TEST_F(PitRoczne, AnEmptyPit8arIsWrittenWithItsFixedBoxesAndZeroTotals)
{
    const TopcjePitRoczne zapis8 = OpcjePit8ar();
    // The PIT-8AR options are restored by the scope guard even when an ASSERT ends the test early.
    auto przywroc = qScopeGuard([&] { OpcjePit8ar() = zapis8; });
    auto p = Otworz();
    WDialogu<TzesPitRoczny>([&](TzesPitRoczny* o) {
        EXPECT_FALSE(o->cbUsunZlyTyp->isEnabled());
        // The empty declaration is requested, so the missing-months message names all twelve
        // months and the file holds only fixed boxes and zero totals.
        o->cbPustyTak->setChecked(true);
        o->cbEdycjaTak->setChecked(false);
        o->RadioEksport[2]->click();
        Obraz(o, QStringLiteral("pit8ar"));
        o->BtnWykonaj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPit8AR"));
    EXPECT_TRUE(Pokazano(QStringLiteral("dla miesięcy:  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, ")));
    // Rows 36, 38 and 40 of every month at zero, the square of 466 "not reduced".
    const QStringList oczekiwane =
        Seria(430, 12, "0.00") + Seria(454, 12, "0.00") + QStringList{"P_466=2"} + Seria(479, 12, "0.00");
    EXPECT_EQ(Pozycje(Czytaj(Plik())), oczekiwane);
}

TEST_F(PitRoczne, PrintingWithPausesGoesPageByPageEditsBetweenAndCancelsWithoutExport)
{
    // The printed PDF is read back through pdftotext, so the test stops here when that tool is
    // missing.
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    auto p = Otworz();
    // Answers the next file dialog with strona1.pdf. The file lies in the export folder, but
    // Plik() looks only for *.xml, so it does not count as an export.
    TskryptDialogowPlikow dialogi;
    const QString pdf = kat.filePath(QStringLiteral("strona1.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    QStringList kroki;
    WDialogu<TzesPitRoczny>([&](TzesPitRoczny* o) {
        // With pauses on, a page dialog comes before each page. Each nested handler is registered
        // inside the previous one, in the order the pages appear.
        o->cbPauzy->setChecked(true);
        o->cbEdycjaTak->setChecked(false);
        o->RadioEksport[1]->click(); // print, then export
        // Page 1 alone, then the edit dialog, then cancel on page 2.
        WDialogu<TZesPitPanadru>([&](TZesPitPanadru* d) {
            kroki << QStringLiteral("strona %1").arg(d->Strona());
            d->RadPojedynczo->click();
            WDialogu<TZesPitPanadru>([&](TZesPitPanadru* d2) {
                kroki << QStringLiteral("strona %1").arg(d2->Strona());
                WDialogu<TZesPit4rEdy>([&](TZesPit4rEdy* e) {
                    kroki << QStringLiteral("edycja");
                    WDialogu<TZesPitPanadru>([&](TZesPitPanadru* d3) {
                        kroki << QStringLiteral("strona %1").arg(d3->Strona());
                        d3->BtnAnuluj->click();
                    });
                    e->BtnNieZapisuj->click();
                });
                d2->BtnEdytuj->click();
            });
            d->BtnDrukuj->click();
        });
        o->BtnWykonaj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPit4R"));
    // The expected steps, counted from the first PIT-4R page's number, are page 1, page 2, the
    // edit, and page 2 again after the edit.
    const int s1 = int(TstronaPit::sPit4r_1);
    EXPECT_EQ(kroki, QStringList({QStringLiteral("strona %1").arg(s1), QStringLiteral("strona %1").arg(s1 + 1),
                                  QStringLiteral("edycja"), QStringLiteral("strona %1").arg(s1 + 1)}));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(TekstPdf(pdf).contains(QStringLiteral("PIT-4R strona 1"))) << TekstPdf(pdf).toStdString();
    // Cancelling at the second page ends the print-then-export run before its export step.
    EXPECT_TRUE(Plik().isEmpty()) << "cancelled in the printing dialog: nothing exported";
}

namespace {
// The same fixture with March's pay marked exempt. The constructor sets the field before SetUp,
// which reads it while building the twelve lists.
class PitRoczneZwolnienie : public PitRoczne {
protected:
    PitRoczneZwolnienie() { miesiacZwolniony = 3; }
};
} // namespace

TEST_F(PitRoczneZwolnienie, AMarchWithOnlyExemptIncomeIsNamedInTheMissingMonthsQuestion)
{
    auto p = Otworz();
    WDialogu<TzesPitRoczny>([&](TzesPitRoczny* o) {
        o->cbEdycjaTak->setChecked(false);
        o->cbRaportWypl->setChecked(false);
        o->RadioEksport[2]->click();
        o->BtnWykonaj->click();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaPit4R"));
    EXPECT_TRUE(Pokazano(ZamienKreskiNaEnter(QStringLiteral("dla miesięcy:  3, |(wypłaty mogły dotyczyć przychodów "
                                                            "zwolnionych)"))));
    const QStringList poz = Pozycje(Czytaj(Plik()));
    EXPECT_TRUE(poz.contains(QStringLiteral("P_11=1")));
    // Box 11 is present and box 12 is absent, which is how the test tells March from the other
    // months.
    EXPECT_FALSE(poz.contains(QStringLiteral("P_12=1"))) << "no taxpayer in March";
    EXPECT_TRUE(poz.contains(QStringLiteral("P_124=0"))) << "March's total written as 0";
}
