// The information for the insured person from the list-set window: the
// dialog's period and title, the contribution table per payment with its
// sums, and the printed document read back from a PDF.
#include "FirmaZestawow.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "../framework_core/ArkuszTestowy.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/ZusRoczny.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Czcionki.h"
#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Drukarka.h"
#include "reports/InstalatorRaportow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Builds a firm whose March lists hold two payments for Kowalski and one each for Zielińska and
// Wiśniewska, and gives Nowak January and December payments so the set spans the year. Each test
// opens the set window on one person and runs the report action. While the action runs, a WDialogu
// callback drives the TZusRoczny dialog. The result is read back from the window's editor.
// Skrypt() answers and records message boxes, TskryptDialogowPlikow answers save dialogs with PDF
// paths, and Wiersze splits the editor text into table cells for comparison.
class InformacjaUbezpieczonego : public FirmaZestawow {
protected:
    // Owns the TCentrala that each OknoZestawu call opens its set window from; it is built over
    // FirmaTestu() in SetUp.
    std::unique_ptr<TCentrala> centrala;
    // The set over January to December 2026 that Otworz opens; it is assigned only at the end of
    // SetUp, after every payment exists.
    TeleSpisuZest zestaw;
    // Person IDs returned by Osoba, filled in SetUp and passed to Otworz to choose whose report
    // runs.
    int kowalski = 0, nowak = 0, zielinska = 0, wisniewska = 0;

    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
        zielinska = Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
        wisniewska = Osoba(QStringLiteral("Wiśniewska"), QStringLiteral("Anna"));
        // There is no WHERE clause and the Osoba calls above have already run, so all four persons
        // get the same Pesel, Etat and KodZglosz values. The fourth test relies on this Pesel to
        // tell whether HR data reached a printout.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Pesel = '44051401458', Etat = '001001', "
                                               "KodZglosz1 = '0110', KodZglosz2 = '0', KodZglosz3 = '0'"));
        // Two 5 000,00 payments of Kowalski in March, one of Zielińska; Nowak's
        // of January and December give the set its whole year.
        const QString place = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        const QString premie = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Premie"));
        // Both March lists share IndeksMiesiaca(2026, 3), so Kowalski's two payments fall in one
        // month and give the report two rows for 03.2026.
        const int lp = Lista(place, IndeksMiesiaca(2026, 3));
        const int lr = Lista(premie, IndeksMiesiaca(2026, 3));
        DopiszWyplate(*FirmaTestu().Baza(), lp, Pensja(kowalski, place));
        DopiszWyplate(*FirmaTestu().Baza(), lr, Pensja(kowalski, premie));
        DopiszWyplate(*FirmaTestu().Baza(), lp, Pensja(zielinska, place));
        // Wiśniewska: sickness benefit 2-6 March on her payment, unpaid leave 20 March in the register.
        TrekordPlac w = Pensja(wisniewska, place);
        TskladnikPlacy s;
        s.SKopis.SKsymbol = QStringLiteral("ZASCH");
        s.SKopis.SKnazwa = QStringLiteral("Zasiłek chorobowy");
        s.SKopis.SKkodZus = 313;
        // Component dates are day-and-month strings: 0203 and 0603 appear in the third test's
        // report text as 02.03.2026 - 06.03.2026.
        s.SKpoczCh = QStringLiteral("0203");
        s.SKstopCh = QStringLiteral("0603");
        s.SKzloty = 410.25;
        // The pre-increment puts the component in the slot after the current count and grows the
        // count with it, so the components Pensja already set keep their places.
        w.Skladniki[++w.ileSkladn] = s;
        DopiszWyplate(*FirmaTestu().Baza(), lp, w);
        // The register note is written in three steps: open the person's register view for 2026,
        // note the item, close the view. The note starts and ends on 20 March, which the third
        // test finds as 20.03.2026 - 20.03.2026.
        TModulCzas mc{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TnotaPas n;
        n.Inicjuj(pa_UrBezplatny11);
        n.aRok = 2026;
        n.aMies = 3;
        n.Ktoto.IDosoby = wisniewska;
        n.Dpas.OdData = KodujDate(2026, 3, 20);
        n.Dpas.DataDo = KodujDate(2026, 3, 20);
        mc.OtworzWidokRejestru(2026, 0, n.Ktoto, 0);
        mc.NotujPozycjeRejestru(true, n);
        mc.ZamknijWidokRejestru();
        for (int msc : {1, 12}) {
            const QString n = TnazwyList::UtworzNazwe(2026, msc, QStringLiteral("Płace"));
            DopiszWyplate(*FirmaTestu().Baza(), Lista(n, IndeksMiesiaca(2026, msc)), Pensja(nowak, n));
        }
        // These bounds are the dialog's default period, which the first test reads from LabOd and
        // LabDo as 01.2026 and 12.2026.
        zestaw = Zestaw(QStringLiteral("Zka2612_2601_Info"), IndeksMiesiaca(2026, 1), IndeksMiesiaca(2026, 12));
    }
    void TearDown() override
    {
        // Released before the base TearDown because it was built over FirmaTestu().
        centrala.reset();
        FirmaZestawow::TearDown();
    }
    // Every payment here is a 5 000 salary computed by WYLICZ_REKORD with the firm's current
    // parameters. That is why each March payment shows the same figures, such as 5.000,00 and
    // 4.314,50 in the first test.
    static TrekordPlac Pensja(int osoba, const QString& lista)
    {
        TrekordPlac r;
        r.Czysc();
        r.Godnosc.IDosoby = osoba;
        r.NazwaListy = lista;
        r.TypPlacy = tp_Pensja;
        r.KodZglosz1 = QStringLiteral("0110");
        r.KodZglosz2 = QStringLiteral("0");
        r.KodZglosz3 = QStringLiteral("0");
        r.WarPlacyStaw = 5000;
        r.WstawSchematPlacy13(SchematEtat(), 1.67);
        // Computed before DopiszWyplate stores the record, so the contribution fields the report
        // reads are already filled.
        r.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return r;
    }
    // Opens the set window and moves it to the person's first payment; the report action then runs
    // for that person, as the names in the report text show. If the person has no payment, the
    // expectation fails but the window is still returned.
    std::unique_ptr<TZESforma> Otworz(int osoba)
    {
        auto p = OknoZestawu(*centrala, zestaw);
        Tgodnosc g;
        g.IDosoby = osoba;
        EXPECT_TRUE(p->MP->JestPierwszaWyplata(g));
        return p;
    }
    // Returns an empty string when the window's editor is not a TMojRedit, so the row-count
    // assertions fail instead of dereferencing null.
    static QString Tekst(TZESforma& p)
    {
        auto* ed = qobject_cast<TMojRedit*>(p.LokalnyEdytor().Redyt);
        return ed ? ed->toPlainText() : QString();
    }
    // The cells of every table row that carries the label: a written cell is
    // two tabs and its text, an empty one a single tab, the row ends with a tab.
    static std::vector<QStringList> Wiersze(const QString& tekst, const QString& etykieta)
    {
        std::vector<QStringList> w;
        for (const QString& l : tekst.split(u'\n'))
            if (l.contains(etykieta)) {
                QStringList t = l.split(u'\t');
                // A line without a tab splits into one part and is skipped.
                if (t.size() < 2)
                    continue;
                // Drop whatever precedes the first tab and the empty part after the row's closing
                // tab.
                t.removeFirst();
                t.removeLast();
                QStringList c;
                for (qsizetype i = 0; i < t.size();) {
                    // A part followed by a non-empty one is the first tab of a written cell: the
                    // text is taken and both parts are consumed; otherwise the lone tab stands for
                    // an empty cell. Example: the line "x\t\tA\t\t\tB\t" splits into x, "", A, "",
                    // "", B, "". Trimming leaves "", A, "", "", B, which gives A, an empty cell,
                    // then B.
                    if (i + 1 < t.size() && !t[i + 1].isEmpty()) {
                        c << t[i + 1].trimmed();
                        i += 2;
                    } else {
                        c << QString();
                        ++i;
                    }
                }
                w.push_back(c);
            }
        return w;
    }
};

} // namespace

TEST_F(InformacjaUbezpieczonego, TwoPaymentsOfAMonthGiveThreeRowsEachAndTheSums)
{
    auto p = Otworz(kowalski);
    bool bylo = false;
    // WDialogu runs the callback when TZusRoczny opens inside UruchomAkcje below; bylo proves it
    // ran.
    WDialogu<TZusRoczny>([&](TZusRoczny* d) {
        bylo = true;
        EXPECT_EQ(d->LabOd->text(), QStringLiteral("01.2026"));
        EXPECT_EQ(d->LabDo->text(), QStringLiteral("12.2026"));
        EXPECT_EQ(d->EdTytul->text(),
                  QStringLiteral("Informacja roczna dla osoby ubezpieczonej za miesiące:  01.2026 – 12.2026"));
        // Shown first so that grab renders the dialog laid out as the user sees it.
        d->show();
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/raport_dla_ubezpieczonych.png"));
        // The screen button should close the dialog; if it stays open, the test rejects it so that
        // UruchomAkcje can return.
        d->BtnEkran->click();
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            d->reject();
        }
    });
    p->UruchomAkcje(QStringLiteral("AkcjaRaportOsobUbe"));
    ASSERT_TRUE(bylo);
    // Skrypt() records every message box shown; a full-year period should raise none.
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "a yearly period asks nothing";
    const QString t = Tekst(*p);
    const auto podst = Wiersze(t, QStringLiteral("Podstawy składek"));
    const auto firmy = Wiersze(t, QStringLiteral("Składki płatnika"));
    const auto osoby = Wiersze(t, QStringLiteral("Składki osoby"));
    // Each label has two payment rows plus the SUMY row; when the count is wrong, the whole report
    // text is printed.
    ASSERT_EQ(podst.size(), 3u) << t.toStdString();
    ASSERT_EQ(firmy.size(), 3u);
    ASSERT_EQ(osoby.size(), 3u);
    // Both payments are identical, so their rows are equal and each sum is twice a row: 5.000,00 ×
    // 2 = 10.000,00, 4.314,50 × 2 = 8.629,00, 488,00 × 2 = 976,00 and 388,31 × 2 = 776,62.
    const QStringList p1{"03.2026", "Podstawy składek", "5.000,00", "5.000,00", "5.000,00", "5.000,00", "4.314,50"};
    EXPECT_EQ(podst[0], p1);
    EXPECT_EQ(podst[1], p1);
    // Only the bases row names the month; the first cell of the contribution rows stays empty.
    EXPECT_EQ(firmy[0], (QStringList{"", "Składki płatnika", "488,00", "325,00", "", "83,50", ""}));
    EXPECT_EQ(osoby[0], (QStringList{"", "Składki osoby", "488,00", "75,00", "122,50", "", "388,31"}));
    EXPECT_EQ(podst[2],
              (QStringList{"SUMY", "Podstawy składek", "10.000,00", "10.000,00", "10.000,00", "10.000,00", "8.629,00"}));
    EXPECT_EQ(firmy[2], (QStringList{"SUMY", "Składki płatnika", "976,00", "650,00", "", "167,00", ""}));
    EXPECT_EQ(osoby[2], (QStringList{"SUMY", "Składki osoby", "976,00", "150,00", "245,00", "", "776,62"}));
    EXPECT_TRUE(t.contains(QStringLiteral("Sumy powyższych wartości")));
    EXPECT_TRUE(t.contains(QStringLiteral("KOWALSKI JAN")));
}

TEST_F(InformacjaUbezpieczonego, AnOddPeriodAsksAndOnePaymentPrintsWithoutSums)
{
    auto p = Otworz(zielinska);
    QTemporaryDir kat;
    TskryptDialogowPlikow dialogi;
    const QString pdf = kat.filePath(QStringLiteral("zielinska.pdf"));
    // The file-dialog script answers the single save dialog with a path in the temporary
    // directory, which is removed when kat goes out of scope.
    dialogi.odpowiedzi.push_back(pdf);
    WDialogu<TZusRoczny>([&](TZusRoczny* d) {
        // Moving only the end to June gives a six-month period: the title drops "roczna" and
        // printing asks a question first.
        d->KONC = IndeksMiesiaca(2026, 6);
        d->Odswiez();
        EXPECT_EQ(d->EdTytul->text(), QStringLiteral("Informacja dla osoby ubezpieczonej za miesiące:  01.2026 – 06.2026"));
        // Printing for the whole set disables the screen button; choosing this person again is
        // what the print then uses.
        d->RbKomplet->setChecked(true);
        EXPECT_FALSE(d->BtnEkran->isEnabled());
        d->RbTaOsoba->setChecked(true);
        // The odd-period question is answered twice: Cancel on the first print click and OK on the
        // second.
        Skrypt().odpowiedzi = {mrAnuluj, mrOK};
        d->BtnDrukuj->click();
        EXPECT_TRUE(d->isVisible()) << "Cancel keeps the dialog";
        d->BtnDrukuj->click();
        if (d->isVisible())
            d->reject();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaRaportOsobUbe"));
    // The first recorded message is the odd-period question asked by the print click.
    ASSERT_GE(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().pokazane.front().tekst.startsWith(QStringLiteral("Wybrano nietypowy okres raportu.")));
    const QString t = Tekst(*p);
    // Zielińska has one payment, so there is one bases row and no SUMY row or sums line.
    EXPECT_EQ(Wiersze(t, QStringLiteral("Podstawy składek")).size(), 1u);
    EXPECT_FALSE(t.contains(QStringLiteral("Sumy powyższych wartości")));
    // The printout check needs pdftotext; without it the test is skipped after the editor checks
    // have run.
    if (!JestPdftotext())
        GTEST_SKIP() << "no pdftotext";
    const QString wydruk = TekstPdf(pdf);
    for (const char* s : {"Informacja dla osoby ubezpieczonej", "ZIELIŃSKA EWA", "Podstawy składek", "4.314,50",
                          "Oświadczam, że dane zawarte w formularzu"})
        EXPECT_TRUE(wydruk.contains(QString::fromUtf8(s))) << s << "\n" << wydruk.toStdString();
}

TEST_F(InformacjaUbezpieczonego, ABenefitComponentComesBeforeTheRegisterNoteOfItsMonth)
{
    auto p = Otworz(wisniewska);
    WDialogu<TZusRoczny>([](TZusRoczny* d) {
        // March at both ends makes a one-month period, which gets the monthly title and raises no
        // question.
        d->POCZ = d->KONC = IndeksMiesiaca(2026, 3);
        d->Odswiez();
        EXPECT_EQ(d->EdTytul->text(), QStringLiteral("Informacja miesięczna dla osoby ubezpieczonej za miesiąc:  03.2026"));
        d->BtnEkran->click();
        if (d->isVisible())
            d->reject();
    });
    p->UruchomAkcje(QStringLiteral("AkcjaRaportOsobUbe"));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "one month asks nothing";
    const QString t = Tekst(*p);
    // The benefit's dates come from the payment component and the leave's dates from the register;
    // the benefit must appear first.
    const qsizetype zasilek = t.indexOf(QStringLiteral("02.03.2026 - 06.03.2026"));
    const qsizetype urlop = t.indexOf(QStringLiteral("20.03.2026 - 20.03.2026"));
    ASSERT_GE(zasilek, 0) << t.toStdString();
    ASSERT_GE(urlop, 0) << t.toStdString();
    EXPECT_LT(zasilek, urlop);
    // The benefit row holds the month, code 313 and, in its sixth cell, the 410,25 set in SetUp.
    const auto z = Wiersze(t, QStringLiteral("02.03.2026 - 06.03.2026"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].value(0), QStringLiteral("03.2026"));
    EXPECT_EQ(z[0].value(1), QStringLiteral("313"));
    EXPECT_EQ(z[0].value(5), QStringLiteral("410,25"));
}

// No payment can point at a deleted person: the HR module on current staff
// and the person archived stage one missing from HR.
TEST_F(InformacjaUbezpieczonego, APrintingRunAsksAboutAPersonMissingFromHrAndPrintsHerWithoutHrData)
{
    // Archiving Zielińska takes her off the HR staff opened below, while her payment stays in the
    // set.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") +
                                 TtekstSQL::Wartosc(zielinska));
    auto p = Otworz(kowalski);
    // HR is opened on current staff, so the archived person has no HR record when the report looks
    // her up.
    p->MK->ParametryOtwarciaKadr(1);
    p->MK->OtworzKadry(false);
    QTemporaryDir kat;
    TskryptDialogowPlikow dialogi;
    // One save path for each of the set's four persons.
    for (int i = 0; i < 4; ++i)
        dialogi.odpowiedzi.push_back(kat.filePath(QStringLiteral("osoba%1.pdf").arg(i)));
    WDialogu<TZusRoczny>([](TZusRoczny* d) {
        d->POCZ = IndeksMiesiaca(2026, 1);
        d->KONC = IndeksMiesiaca(2026, 12);
        d->Odswiez();
        d->RbKomplet->setChecked(true);
        d->BtnDrukuj->click();
        if (d->isVisible())
            d->reject();
    });
    // OK to the question about her continues the run for the remaining persons.
    Skrypt().odpowiedzi = {mrOK};
    p->UruchomAkcje(QStringLiteral("AkcjaRaportOsobUbe"));
    // All four documents are saved, hers included.
    EXPECT_EQ(dialogi.pokazane.size(), 4u) << "every person of the set printed";
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.startsWith(QStringLiteral("Zielińska Ewa")))
        << Skrypt().pokazane[0].tekst.toStdString();
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("W kadrach brak tej osoby")));
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.endsWith(QStringLiteral("Czy drukować raport pozostałym osobom ?")));
    const QString t = Tekst(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("ZIELIŃSKA EWA"))) << "the last document is hers";
    // The Pesel written for everyone in SetUp must be absent, showing that her document was
    // printed without HR data.
    EXPECT_FALSE(t.contains(QStringLiteral("44051401458"))) << "without her HR data";
    EXPECT_TRUE(t.contains(QStringLiteral("4.314,50")));

    // Cancel stops the run at her.
    for (int i = 0; i < 4; ++i)
        dialogi.odpowiedzi.push_back(kat.filePath(QStringLiteral("znowu%1.pdf").arg(i)));
    // Both scripts are cleared so that the counts below cover only the second run.
    dialogi.pokazane.clear();
    Skrypt().Wyczysc();
    WDialogu<TZusRoczny>([](TZusRoczny* d) {
        d->RbKomplet->setChecked(true);
        d->BtnDrukuj->click();
        if (d->isVisible())
            d->reject();
    });
    // Cancel at her question stops the run, so fewer than four documents are saved.
    Skrypt().odpowiedzi = {mrAnuluj};
    p->UruchomAkcje(QStringLiteral("AkcjaRaportOsobUbe"));
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_LT(dialogi.pokazane.size(), 4u);
}
