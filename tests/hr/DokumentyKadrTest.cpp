// Formatted documents from the HR board: the document choice and its range,
// a person's, a group's and a template's printing with the firm's and the
// person's data, and the civil-law contract with its parameters, counter and
// the part of the template printed.
#include "KadryTestowe.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/ModulKadry.h"
#include "database/OpisFirmy.h"
#include "database/PlikiProgramu.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Daty.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/Plakaty.h"
#include "hr/DokumentyKadr.h"
#include "hr/ParamUmowy.h"
#include "shell/HakiSprawdzenWyplat.h"
#include "shell/HakiDokumentow.h"
#include "shell/HakiPlanszy.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Saves the document hooks, the firm's values and the document date when constructed, and TearDown
// writes them back, since the tests change all three.
class DokumentyKadr : public KadryTestowe {
protected:
    TModulBazy* modulBazy = nullptr; // held by the test firm's installation
    ThakiDokumentowListy zapisDok = HakiDokumentowListy();
    ThakiListDlaKadr zapisList = HakiListDlaKadr();
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QString zapisDaty = FirmaTestu().Instalacja().DataDokumentow();

    void SetUp() override
    {
        KadryTestowe::SetUp();
        InstalujHakiPlanszy();
        // The database module is created before the technical database opens and the firm is read.
        modulBazy = &NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        FirmaTestu().Otworz(QStringLiteral("Test"));
        CzytajOpisFirmy(FirmaTestu());
        // Default pay parameters, so every contract calculation starts from the same known rates.
        FirmaTestu().Parametry() = DomyslneParametryPlac();
        // Clears the contract parameters kept for the run, so values remembered by one test never
        // prefill the next.
        ZapomnijParametryUmowy();
        // A fixed date, so the @data marker of a template prints 15.03.2026.
        FirmaTestu().Instalacja().UstawDateDokumentow(QStringLiteral("15.03.2026"));
    }
    void TearDown() override
    {
        // Windows close first, then the HR central and the database module go. Only after that are
        // the hooks, values and date restored.
        ZamknijPlakat();
        ZamknijPlansze();
        centralaKadr.reset();
        ZwolnijModulBazy();
        modulBazy = nullptr;
        HakiDokumentowListy() = zapisDok;
        HakiListDlaKadr() = zapisList;
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaTestu().Instalacja().UstawDateDokumentow(zapisDaty);
        ZapomnijParametryUmowy();
        KadryTestowe::TearDown();
    }
    // A template of the technical database; systemowy clears its user flag.
    static int Dokument(int numer, const QString& tytul, const QStringList& linie, bool systemowy = false)
    {
        TopisDokumentu o;
        o.Numer = numer;
        o.TypEx = TypDokRtf;
        o.Tytul = tytul;
        // The call receives the description, and the returned id is IDdok as the call leaves it.
        ModulBazyTestu().Dok_NowyUU_Zlisty(o, linie);
        if (systemowy)
            BazaTechnTestu()->Wykonaj(TtekstSQL("UPDATE TBL_DokFormat SET USERDOK = '0' WHERE IDDOKUM = ")
                                      + TtekstSQL::Wartosc(o.IDdok));
        return o.IDdok;
    }
    static void Obraz(QWidget* w, const char* nazwa)
    {
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QLatin1String(nazwa) + QStringLiteral(".png"));
    }
    // The chooser's row of the title, with the range button to tick (none: the default).
    static void Wybierz(const QString& tytul, int zakres = -1)
    {
        // Selects the row whose title matches. With duplicate titles the last one wins, and a
        // title that is missing leaves the selection as it was. Only zakres 1 ticks the
        // whole-group button.
        PrzyOknie(QStringLiteral("KLZLisDok"), [tytul, zakres](QWidget* w) {
            auto* d = static_cast<TKLZLisDok*>(w);
            for (int r = 0; r < d->Siatka->rowCount(); ++r)
                if (d->Siatka->item(r, 0)->text() == tytul)
                    d->Siatka->setCurrentCell(r, 0);
            if (zakres == 1)
                d->rbCalosc->setChecked(true);
            d->accept();
        });
    }
    static QString TekstEdytora(TKADforma& p) { return p.LokalnyEdytor().Redyt->toPlainText(); }
    // Same splicing rule as in the address tests: the column must be a literal, and the value and
    // id are passed through Wartosc.
    static void UstawKadry(int id, const char* kolumna, const QString& wartosc)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_KADRY SET %1 = ").arg(QLatin1String(kolumna)))
                                     + TtekstSQL::Wartosc(wartosc) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
};

} // namespace

TEST_F(DokumentyKadr, TheChoiceOffersTheRangesOfTheDocument)
{
    // A user-document call on a firm without user documents: an empty grid, OK gives nothing.
    QWidget wlasciciel;
    bool widziano = false;
    // With no user documents the chooser opens empty, and accepting it still makes the call return
    // false.
    PrzyOknie(QStringLiteral("KLZLisDok"), [&](QWidget* w) {
        auto* d = static_cast<TKLZLisDok*>(w);
        widziano = true;
        EXPECT_EQ(d->Siatka->rowCount(), 0);
        // The expected title starts with a space.
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Dokumenty użytkowników"));
        d->accept();
    });
    QStringList lista;
    TopisDokumentu opis;
    EXPECT_FALSE(WybierzDokumentFormatowany(&wlasciciel, ModulBazyTestuLubNic(), 1, lista, opis, 3, 2));
    EXPECT_TRUE(widziano);

    // Three templates: one under the HR document number, one numbered 4001 and one numbered 2601.
    // The filters below tell them apart.
    Dokument(NrDokInnyKadry, QStringLiteral("Skierowanie"), {QStringLiteral("{\\rtf1 Skierowanie\\par}")});
    Dokument(4001, QStringLiteral("Informacja"), {QStringLiteral("{\\rtf1 Informacja\\par}")});
    Dokument(2601, QStringLiteral("Płacowy"), {QStringLiteral("{\\rtf1 P\\par}")});
    PrzyOknie(QStringLiteral("KLZLisDok"), [&](QWidget* w) {
        auto* d = static_cast<TKLZLisDok*>(w);
        // The HR filter leaves the payroll document out.
        ASSERT_EQ(d->Siatka->rowCount(), 2);
        // The grid order is not fixed, so the row is picked by its text.
        d->Siatka->setCurrentCell(d->Siatka->item(0, 0)->text() == QStringLiteral("Skierowanie") ? 0 : 1, 0);
        // For this document the single-person range starts ticked and the group range is offered,
        // but the summary range is not.
        EXPECT_TRUE(d->rbPozyc->isEnabled() && d->rbPozyc->isChecked());
        EXPECT_TRUE(d->rbCalosc->isEnabled());
        EXPECT_FALSE(d->rbPodsum->isEnabled());
        d->rbCalosc->setChecked(true);
        // The range buttons are exclusive, so ticking the group range unticks the single-person
        // one.
        EXPECT_FALSE(d->rbPozyc->isChecked());
        Obraz(d, "kadry_wybor_dokumentu");
        // To a document without the group range: the group button goes off.
        d->Siatka->setCurrentCell(d->Siatka->item(0, 0)->text() == QStringLiteral("Informacja") ? 0 : 1, 0);
        // Moving to another row resets the range choice as well as the buttons' enabled state.
        EXPECT_FALSE(d->rbCalosc->isChecked());
        EXPECT_FALSE(d->rbPozyc->isEnabled() || d->rbCalosc->isEnabled() || d->rbPodsum->isEnabled());
        EXPECT_FALSE(d->rbPozyc->isChecked());
        EXPECT_EQ(d->LabNumer->text(), QStringLiteral("Dokument nr : 4001"));
        d->accept();
    });
    ASSERT_TRUE(WybierzDokumentFormatowany(&wlasciciel, ModulBazyTestuLubNic(), 1, lista, opis, 3, 2));
    EXPECT_EQ(opis.Numer, 4001);
    // brak marks the choice of no range, and each of the three range flags stays false.
    EXPECT_TRUE(opis.brak);
    EXPECT_FALSE(opis.pozyc || opis.grupa || opis.podsum);
    // The list gets the chosen template's lines, here the single line written above.
    EXPECT_EQ(lista.join(QString()), QStringLiteral("{\\rtf1 Informacja\\par}"));

    // The payroll-list board reaches the same choice through the shell's hook, with its own filter.
    ASSERT_TRUE(HakiDokumentowListy().Wybierz);
    PrzyOknie(QStringLiteral("KLZLisDok"), [&](QWidget* w) {
        auto* d = static_cast<TKLZLisDok*>(w);
        QStringList tytuly;
        for (int r = 0; r < d->Siatka->rowCount(); ++r)
            tytuly << d->Siatka->item(r, 0)->text();
        tytuly.sort();
        // Sorted, because the grid order is not fixed. This filter keeps 4001 and 2601 and leaves
        // out the HR document.
        EXPECT_EQ(tytuly, (QStringList{QStringLiteral("Informacja"), QStringLiteral("Płacowy")}));
        d->Siatka->setCurrentCell(d->Siatka->item(0, 0)->text() == QStringLiteral("Płacowy") ? 0 : 1, 0);
        EXPECT_TRUE(d->rbPodsum->isEnabled());
        d->rbPodsum->setChecked(true);
        d->accept();
    });
    ASSERT_TRUE(HakiDokumentowListy().Wybierz(&wlasciciel, ModulBazyTestuLubNic(), 2, lista, opis, 4, 2));
    // The summary range ticked in the grid comes back as podsum, and brak is then false.
    EXPECT_TRUE(opis.podsum);
    EXPECT_FALSE(opis.brak);
}

TEST_F(DokumentyKadr, APersonsDocumentCarriesTheDataAsTextAndAGroupStopsWhenCancelled)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // A street holding braces and "\par" must print exactly as typed, which shows the data goes in
    // as text and not as RTF control words.
    UstawKadry(kowalski, "Ulica", QStringLiteral("ul. {Nowa} \\par 5"));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Ewa"));
    Osoba(QStringLiteral("Wiśniewski"), QStringLiteral("Adam"));
    Dokument(NrDokInnyKadry, QStringLiteral("Skierowanie"),
             {QStringLiteral("{\\rtf1\\ansi SKIEROWANIE dnia @data dla @1 @2, ulica: @12 koniec\\par}")}, true);
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    // Positions the board on Kowalski, so the single-person range prints that person.
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski")));

    Wybierz(QStringLiteral("Skierowanie"));
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryDokSyst"))->trigger();
    const QString tekst = TekstEdytora(*p);
    EXPECT_TRUE(tekst.contains(QStringLiteral("SKIEROWANIE dnia 15.03.2026 dla Kowalski Jan, ulica: ul. {Nowa} \\par 5 "
                                              "koniec")))
        << tekst.toStdString();
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('\n')).toStdString();

    // The group of three, cancelled once the first copy is in.
    QObject sluchacz;
    TMojRedit* edytor = p->LokalnyEdytor().Redyt;
    // Sets the cancel flag of the wait dialog as soon as the first copy's text reaches the editor,
    // as if the clerk pressed cancel during the group.
    QObject::connect(edytor, &QTextEdit::textChanged, &sluchacz, [&] {
        if (edytor->toPlainText().contains(QStringLiteral("SKIEROWANIE")))
            p->DlgCzekaj->Fanulowano = true;
    });
    // zakres 1 ticks the group range, which covers all three persons.
    Wybierz(QStringLiteral("Skierowanie"), 1);
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryDokSyst"))->trigger();
    // One copy only: the cancel took effect before the second person.
    EXPECT_EQ(TekstEdytora(*p).count(QStringLiteral("SKIEROWANIE")), 1) << TekstEdytora(*p).toStdString();
    ASSERT_NE(AktualnyPlakat, nullptr);
    // After the cancel a poster is showing and the wait dialog is hidden.
    EXPECT_TRUE(AktualnyPlakat->isVisible());
    EXPECT_FALSE(p->DlgCzekaj->isVisible());
}

namespace {

class UmowyKadr : public DokumentyKadr {
protected:
    // The firm description is read again after the counter UPDATE, so the save writes back the
    // current counter next to the new format. Only the numbering section is saved.
    static void Numeracja(const QString& format, int licznik)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET NumZlecen = ") + TtekstSQL::Wartosc(licznik));
        CzytajOpisFirmy(FirmaTestu());
        for (TpoleFirmy& p : FirmaTestu().PolaOpisu().aPola)
            if (p.Kontrol == QLatin1String("N_FORMAT_UZ"))
                p.sWarPol = format;
        ZapiszOpisFirmyZFormy(FirmaTestu(), SekcjaOpisu(SekcjaNumeracji));
    }
    // Reads the counter straight from the database, not from the dialog.
    static int Licznik() { return Wartosc(TtekstSQL("SELECT NumZlecen FROM TBL_FIRMA")).toInt(); }
    // A description that carries only the number. 2203 is the number this file's tests use for the
    // commission contract.
    static TopisDokumentu Zlecenie(int numer = 2203)
    {
        TopisDokumentu o;
        o.Numer = numer;
        return o;
    }
    // The commission contract of the worked example: 1 200,00 with pension
    // 9,76 %, disability 1,5 %, no sickness, health 9 %, costs 20 %, tax 12 %.
    static void Wpisz(TklzParamUmowy& d)
    {
        // Przelicz runs last, so every computed field reflects all seven entries. The cleared
        // sickness rate counts as zero.
        d.EdyWynagrodz->setText(QStringLiteral("1200"));
        d.EdyEmerytPrc->setText(QStringLiteral("9,76"));
        d.EdyRentowPrc->setText(QStringLiteral("1,5"));
        d.EdyChorobPrc->clear();
        d.EdyZdrowoPrc->setText(QStringLiteral("9"));
        d.EdyKuzyskPrc->setText(QStringLiteral("20"));
        d.EdyPodatePrc->setText(QStringLiteral("12"));
        d.Przelicz();
    }
};

} // namespace

TEST_F(UmowyKadr, ACommissionContractIsCalculatedToTheGroszAndFillsItsFieldsWhole)
{
    TklzParamUmowy d(nullptr, Zlecenie(), false, true, FirmaTestu().Parametry(), FirmaTestu());
    d.Przygotuj();
    Wpisz(d);
    // Contributions 117,12 + 18,00; health 9 % of 1 064,88; costs 20 % of it
    // 212,98; base 851,90 -> 852; tax 102,24 -> 102; net 1 200 - 135,12 - 95,84 - 102.
    EXPECT_DOUBLE_EQ(d.RekPlac.Ubezpiecze[ru_Emeryt].WarOsoby, 117.12);
    EXPECT_DOUBLE_EQ(d.RekPlac.Ubezpiecze[ru_Rentow].WarOsoby, 18.00);
    EXPECT_DOUBLE_EQ(d.RekPlac.Ubezpiecze[ru_Chorob].WarOsoby, 0);
    // 1 200 − 117,12 − 18,00 = 1 064,88, the base for health and costs.
    EXPECT_DOUBLE_EQ(d.RekPlac.SumBezUsp, 1064.88);
    // 1 064,88 × 9 % = 95,8392, shown as 95,84. 20 % of the same base is 212,976, shown as 212,98.
    EXPECT_EQ(d.EdyZdrowoWar->text(), QStringLiteral("95,84"));
    EXPECT_EQ(d.EdyKuzyskWar->text(), QStringLiteral("212,98"));
    // 1 064,88 − 212,98 = 851,90, rounded to whole złoty as 852,00.
    EXPECT_EQ(d.EdyDochRound->text(), QStringLiteral("852,00"));
    // 852 × 12 % = 102,24. The amount paid to the office is rounded to 102,00, and the health
    // amount is not deducted from it.
    EXPECT_EQ(d.EdyPodateWar->text(), QStringLiteral("102,24"));
    EXPECT_EQ(d.EdyDoUrzedu->text(), QStringLiteral("102,00"));
    // 1 200 − 135,12 − 95,84 − 102 = 867,04.
    EXPECT_EQ(d.EdyDoWyplaty->text(), QStringLiteral("867,04"));
    d.Strony->setCurrentIndex(1);
    Obraz(&d, "kadry_umowa_wynagrodzenie");
    d.Strony->setCurrentIndex(0);
    // Braces and "\par" in the scope test the escaping of the template fill.
    d.MemoZakres->setPlainText(QStringLiteral("Malowanie {biura} \\par"));
    Obraz(&d, "kadry_umowa_opis");

    // Each marker is wrapped in a letter and brackets, so a check can name its slot. @ur1 is the
    // scope, @ur10 disability, @ur5 the wage, @ur51 the wage in words, @ur7 the pension rate,
    // @ur11 the sickness rate and @ur30 the net pay.
    QStringList szablon{QStringLiteral("A[@ur1] B[@ur10] C[@ur5] D[@ur51] E[@ur4] F[@ur44] G[@ur2] H[@ur7] I[@ur11] "
                                       "J[@ur12] K[@ur30]")};
    ASSERT_TRUE(d.WypelnijSzablon(szablon));
    const QString l = szablon.at(0);
    // Braces and backslashes in the scope get a backslash each: "{biura}" becomes "\{biura\}" and
    // "\par" becomes "\\par", so RTF prints them as characters.
    EXPECT_TRUE(l.contains(QStringLiteral("A[Malowanie \\{biura\\} \\\\par]"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("B[18,00]"))) << l.toStdString();
    // Amounts use a dot between thousands and a comma before the grosz.
    EXPECT_TRUE(l.contains(QStringLiteral("C[1.200,00]"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("D[jeden tysi"))) << l.toStdString();
    // @ur2 is left as it stands in this template.
    EXPECT_TRUE(l.contains(QStringLiteral("G[@ur2]"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("H[9,76 %]"))) << l.toStdString();
    // The sickness rate left empty fills its marker with a single blank.
    EXPECT_TRUE(l.contains(QStringLiteral("I[ ]"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("K[867,04]"))) << l.toStdString();
    // A zero amount leaves nothing of its marker but blanks.
    EXPECT_TRUE(l.contains(QRegularExpression(QStringLiteral("F\\[ *\\]")))) << l.toStdString();
    EXPECT_TRUE(l.contains(QRegularExpression(QStringLiteral("J\\[ *\\]")))) << l.toStdString();
}

TEST_F(UmowyKadr, TheNumberAdvancesOnConfirmAndIsNeverGivenTwice)
{
    // With counter 41 the dialog offers 42, and the format makes the symbol "UZ/42/<current
    // year>".
    Numeracja(QStringLiteral("UZ/@N/@R"), 41);
    const QString rok = QString::number(QDate::currentDate().year());
    {
        TklzParamUmowy d(nullptr, Zlecenie(), false, true, FirmaTestu().Parametry(), FirmaTestu());
        d.Przygotuj();
        EXPECT_EQ(d.EdyNumer->text(), QStringLiteral("42"));
        EXPECT_EQ(d.EdySymbol->text(), QStringLiteral("UZ/42/") + rok);
        // With this box ticked, Drukuj still accepts the dialog but leaves the counter at 41, and
        // wyswietl stays false.
        d.cbNieZapisuj->setChecked(true);
        d.BtnDrukuj->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.wyswietl);
    }
    EXPECT_EQ(Licznik(), 41);
    {
        TklzParamUmowy d(nullptr, Zlecenie(), false, true, FirmaTestu().Parametry(), FirmaTestu());
        d.Przygotuj();
        EXPECT_EQ(d.EdyNumer->text(), QStringLiteral("42"));
        // Another workstation takes 42 meanwhile: this one is offered 43.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET NumZlecen = 42"));
        Skrypt().Wyczysc();
        // The first confirm finds the counter moved: the dialog stays open, reports 43, renumbers
        // its fields and stores nothing yet. The second confirm accepts and stores 43.
        d.BtnWyswietl->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("43"))) << Skrypt().OstatniTekst().toStdString();
        EXPECT_EQ(d.EdyNumer->text(), QStringLiteral("43"));
        EXPECT_EQ(d.EdySymbol->text(), QStringLiteral("UZ/43/") + rok);
        EXPECT_EQ(Licznik(), 42);
        d.BtnWyswietl->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(d.wyswietl);
    }
    EXPECT_EQ(Licznik(), 43);
    // Without the board's write right nothing is stored.
    {
        // The fourth argument false takes away the write right. 44 is still offered, but the
        // counter stays at 43.
        TklzParamUmowy d(nullptr, Zlecenie(), false, false, FirmaTestu().Parametry(), FirmaTestu());
        d.Przygotuj();
        EXPECT_EQ(d.EdyNumer->text(), QStringLiteral("44"));
        d.BtnDrukuj->click();
    }
    EXPECT_EQ(Licznik(), 43);
}

TEST_F(UmowyKadr, TheParametersAreRememberedForTheRunOnlyWhenAsked)
{
    {
        TklzParamUmowy d(nullptr, Zlecenie(), false, false, FirmaTestu().Parametry(), FirmaTestu());
        d.Przygotuj();
        // Ticked by default, because SetUp cleared whatever a previous run kept.
        EXPECT_TRUE(d.cbPamietaj->isChecked());
        d.EdyWynagrodz->setText(QStringLiteral("1000"));
        d.EdyEmerytPrc->setText(QStringLiteral("9,76"));
        d.BtnDrukuj->click();
    }
    {
        TklzParamUmowy d(nullptr, Zlecenie(), false, false, FirmaTestu().Parametry(), FirmaTestu());
        d.Przygotuj();
        // The kept wage comes back formatted, "1000" becoming "1.000,00".
        EXPECT_EQ(d.EdyWynagrodz->text(), QStringLiteral("1.000,00"));
        EXPECT_EQ(d.EdyEmerytPrc->text(), QStringLiteral("9,76"));
        // Unticking before confirming makes the next dialog open with the box off and both fields
        // empty.
        d.cbPamietaj->setChecked(false);
        d.BtnDrukuj->click();
    }
    TklzParamUmowy d(nullptr, Zlecenie(), false, false, FirmaTestu().Parametry(), FirmaTestu());
    d.Przygotuj();
    EXPECT_FALSE(d.cbPamietaj->isChecked());
    EXPECT_TRUE(d.EdyWynagrodz->text().isEmpty());
    EXPECT_TRUE(d.EdyEmerytPrc->text().isEmpty());
}

TEST_F(UmowyKadr, TheExemptionIsOnlyForCommissionContractsAndTheHealthTestRefusesWhatItCannotJudge)
{
    QWidget w;
    // Of the three numbers, only 2203 must enable the tax exemption box.
    for (const auto& [numer, wlaczone] : {std::pair{2203, true}, std::pair{2204, false}, std::pair{2206, false}}) {
        bool widziano = false;
        // The structured binding is copied into wl by an init-capture, because C++17 lambdas
        // cannot capture structured bindings directly.
        PrzyOknie(QStringLiteral("klzParamUmowy"), [&, wl = wlaczone](QWidget* o) {
            auto* d = static_cast<TklzParamUmowy*>(o);
            widziano = true;
            EXPECT_EQ(d->cbZwolnPod->isEnabled(), wl);
            // Rejecting the dialog makes PokazParametryUmowyKadr throw EPrzerwanie, which the
            // EXPECT_THROW requires.
            d->reject();
        });
        QStringList szablon;
        bool naEkran = false;
        int wybor = 0;
        EXPECT_THROW(PokazParametryUmowyKadr(&w, true, false, naEkran, wybor, szablon, Zlecenie(numer), false,
                                             FirmaTestu().Parametry(), FirmaTestu(), FirmaTestu().Uzytkownik()),
                     EPrzerwanie);
        EXPECT_TRUE(widziano) << numer;
    }

    TklzParamUmowy d(nullptr, Zlecenie(), false, false, FirmaTestu().Parametry(), FirmaTestu());
    d.Przygotuj();
    Wpisz(d);
    // With the amount entered by hand, the test refuses, and the message names the checkbox. The
    // second click unticks it again.
    d.CBzdrowWpis->click();
    Skrypt().Wyczysc();
    d.BtnTestuj->click();
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("Zaznaczono \"wpis kwoty\".\r\"Wymuszona\" składka zdrowotna nie jest testowana"));
    d.CBzdrowWpis->click();
    // A flat-rate tax also makes the test refuse, with its own message.
    d.cbRyczalt->setChecked(true);
    Skrypt().Wyczysc();
    d.BtnTestuj->click();
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("Dla wypłat opodatkowanych ryczałtowo\rskładka zdrowotna nie jest testowana"));

    // The test itself runs on the reference payment of the payroll-list library's hook: exactly one verdict.
    d.cbRyczalt->setChecked(false);
    // The hooks are saved here and restored after the try/catch that swallows any exception, so
    // the next test always gets the hooks back.
    const ThakiSkladkiZdrowotnej dawne = HakiSkladkiZdrowotnej();
    int parametry = 0, werdykty = 0;
    // Counts the calls that ask for the reference parameters, and returns true so the test goes
    // on.
    HakiSkladkiZdrowotnej().PytajParametryWzorca = [&](QWidget*, TrekordPlac&, bool) { return ++parametry > 0; };
    // Both verdict hooks raise the same counter, so werdykty of 1 proves exactly one of them ran.
    HakiSkladkiZdrowotnej().InfoSkladkaZdrowPrawidlowa = [&](QWidget*, const TrekordPlac&, bool, double) {
        ++werdykty;
    };
    HakiSkladkiZdrowotnej().PytajKorekteSkladkiZdrow = [&](QWidget*, const TrekordPlac&, bool, double) {
        ++werdykty;
        return false;
    };
    Skrypt().Wyczysc();
    try {
        d.BtnTestuj->click();
    } catch (...) {
    }
    HakiSkladkiZdrowotnej() = dawne;
    EXPECT_EQ(parametry, 1);
    EXPECT_EQ(werdykty, 1);
}

TEST_F(UmowyKadr, OnlyTheContractOrOnlyTheBillIsCutAtTheLastPageBreakFromTheBoard)
{
    // With format "UZ/@N" and counter 0, the first confirmed contract is numbered UZ/1.
    Numeracja(QStringLiteral("UZ/@N"), 0);
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // A contract running over two pages, then its bill.
    Dokument(2203, QStringLiteral("Umowa zlecenia"),
             {QStringLiteral("{\\rtf1\\ansi UMOWA @ur4 strona pierwsza\\par\\page UMOWA strona druga dla @1\\par"
                             "\\page RACHUNEK do wyplaty @ur30\\par}")},
             true);
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    // Queues the chooser and parameter handlers, then triggers the action and returns the editor
    // text. In rbDruk, 0 prints everything, 1 only the contract and 2 only the bill.
    const auto drukuj = [&](int wybor) {
        Wybierz(QStringLiteral("Umowa zlecenia"));
        PrzyOknie(QStringLiteral("klzParamUmowy"), [wybor](QWidget* o) {
            auto* d = static_cast<TklzParamUmowy*>(o);
            EXPECT_TRUE(d->RadioDruk->isEnabled());
            Wpisz(*d);
            d->rbDruk[wybor]->setChecked(true);
            // BtnWyswietl confirms the dialog, so each call advances the counter: three calls
            // leave it at 3.
            d->BtnWyswietl->click();
        });
        p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryDokSyst"))->trigger();
        return TekstEdytora(*p);
    };
    // The editor's text printed into a PDF and read back, one entry a page.
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    // Answers the file dialog with a path, prints the editor into that PDF and splits its text on
    // form feeds, one entry a page. The empty piece after the last form feed is dropped.
    const auto naPapier = [&](const char* nazwa) {
        const QString plik = katalog.filePath(QString::fromLatin1(nazwa));
        dialogi.odpowiedzi.push_back(plik);
        DrukujDokum(*p->LokalnyEdytor().Redyt, 0, 0, 0);
        QStringList strony = TekstPdf(plik).split(u'\f');
        if (!strony.isEmpty() && strony.back().trimmed().isEmpty())
            strony.removeLast();
        return strony;
    };
    QString t = drukuj(1);
    // The PDF checks run only where pdftotext is available. The editor checks below always run.
    if (JestPdftotext()) {
        const QStringList strony = naPapier("umowa.pdf");
        ASSERT_EQ(strony.size(), 2) << strony.join(QStringLiteral("|")).toStdString();
        EXPECT_TRUE(strony.at(0).contains(QStringLiteral("strona pierwsza")));
        EXPECT_TRUE(strony.at(1).contains(QStringLiteral("strona druga")));
        EXPECT_FALSE(strony.join(QString()).contains(QStringLiteral("RACHUNEK")));
    }
    EXPECT_TRUE(t.contains(QStringLiteral("UMOWA UZ/1 strona pierwsza"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("UMOWA strona druga dla Kowalski"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("RACHUNEK"))) << t.toStdString();
    t = drukuj(2);
    if (JestPdftotext()) {
        const QStringList strony = naPapier("rachunek.pdf");
        ASSERT_EQ(strony.size(), 1) << strony.join(QStringLiteral("|")).toStdString();
        // 867,04 is the net pay from the worked example filled in by Wpisz.
        EXPECT_TRUE(strony.at(0).contains(QStringLiteral("RACHUNEK do wyplaty 867,04")));
    }
    EXPECT_TRUE(t.contains(QStringLiteral("RACHUNEK do wyplaty 867,04"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("UMOWA"))) << t.toStdString();
    t = drukuj(0);
    EXPECT_TRUE(t.contains(QStringLiteral("strona pierwsza")) && t.contains(QStringLiteral("RACHUNEK")));
    EXPECT_EQ(Licznik(), 3);
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('\n')).toStdString();
}

TEST_F(UmowyKadr, AnEmployeePpkAmountWithoutItsFieldInTheTemplateAsksFirst)
{
    // PPK is switched on in the firm's values, and UstawPrzelacznikPPK applies it before the
    // dialog is built.
    FirmaTestu().Wartosci().I_JEST_PPK = true;
    UstawPrzelacznikPPK(FirmaTestu().Wartosci());
    TklzParamUmowy d(nullptr, Zlecenie(), false, false, FirmaTestu().Parametry(), FirmaTestu());
    // Enabled before Przygotuj, so the click below takes effect.
    d.cbRodzPPK->setEnabled(true);
    d.Przygotuj();
    d.cbRodzPPK->click();
    d.EdyProcPPKzak->setText(QStringLiteral("1,5"));
    d.EdyProcPPKoso->setText(QStringLiteral("2"));
    Wpisz(d);
    // Employee rate 2 % of the 1 200 wage gives 24,00, the amount the template with @ur44 shows.
    ASSERT_NE(d.RekPlac.WarPPKSumPan, 0);
    QStringList bez{QStringLiteral("Umowa @ur4")};
    Skrypt().Wyczysc();
    // Answering No to the question makes WypelnijSzablon return false and leaves the template
    // untouched.
    Skrypt().odpowiedzi = {mrNie};
    EXPECT_FALSE(d.WypelnijSzablon(bez));
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Ta umowa zawiera niezerową składkę osoby na PPK.")));
    EXPECT_EQ(bez.at(0), QStringLiteral("Umowa @ur4"));
    QStringList z{QStringLiteral("Umowa @ur4 PPK @ur44")};
    Skrypt().Wyczysc();
    // With @ur44 in the template, no question is asked at all.
    EXPECT_TRUE(d.WypelnijSzablon(z));
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(z.at(0).contains(QStringLiteral("PPK 24,00"))) << z.at(0).toStdString();
}

TEST_F(UmowyKadr, UpDownAndEnterMoveBetweenTheFieldsAndTheLinksShowTheirPosters)
{
    TklzParamUmowy d(nullptr, Zlecenie(), false, false, FirmaTestu().Parametry(), FirmaTestu());
    d.Przygotuj();
    d.show();
    d.activateWindow();
    d.EdyNumer->setFocus();
    // Sends the key to whichever widget has focus and returns the widget that has focus
    // afterwards.
    const auto klawisz = [&d](Qt::Key k) {
        QTest::keyClick(d.focusWidget(), k);
        return d.focusWidget();
    };
    // The read-only symbol is passed over; Enter moves on and confirms nothing.
    EXPECT_EQ(klawisz(Qt::Key_Down), d.EdyDataUm);
    EXPECT_EQ(klawisz(Qt::Key_Return), d.EdyTermin);
    EXPECT_EQ(klawisz(Qt::Key_Up), d.EdyDataUm);
    EXPECT_EQ(klawisz(Qt::Key_Down), d.EdyTermin);
    EXPECT_EQ(klawisz(Qt::Key_Enter), d.MemoZakres);
    // In the scope the arrows stay; Enter moves on without breaking the line.
    d.MemoZakres->setPlainText(QStringLiteral("Malowanie"));
    EXPECT_EQ(klawisz(Qt::Key_Down), d.MemoZakres);
    EXPECT_EQ(klawisz(Qt::Key_Up), d.MemoZakres);
    // The field after the scope depends on whether the print-part group is enabled.
    QWidget* poZakresie = d.RadioDruk->isEnabled() ? static_cast<QWidget*>(d.rbDruk[0]) : d.cbNieZapisuj;
    EXPECT_EQ(klawisz(Qt::Key_Return), poZakresie) << d.focusWidget()->metaObject()->className();
    EXPECT_EQ(d.MemoZakres->toPlainText(), QStringLiteral("Malowanie"));
    EXPECT_TRUE(d.isVisible());
    // result stays 0 and the dialog stays visible: no Enter confirmed it.
    EXPECT_EQ(d.result(), 0);

    // Each link shows its poster; the hint differs between the two entries.
    for (QLabel* l : {d.LinkUproszczenie[0], d.LinkUproszczenie[1], d.LinkRyczalt, d.LinkZwolnienie, d.LinkPPK}) {
        ZamknijPlakat();
        // The signal is emitted directly with "#", so no mouse click is needed.
        l->linkActivated(QStringLiteral("#"));
        ASSERT_NE(AktualnyPlakat, nullptr) << l->text().toStdString();
        EXPECT_TRUE(AktualnyPlakat->isVisible());
    }
    ZamknijPlakat();
    d.LinkUproszczenie[0]->linkActivated(QStringLiteral("#"));
    ASSERT_NE(AktualnyPlakat, nullptr);
    // In the dialog built with third argument false, the first entry's hint speaks of the
    // payroll-list window.
    EXPECT_TRUE(AktualnyPlakat->Fkomorki.contains(QStringLiteral("z okna listy płac")));
    ZamknijPlakat();
    // Built with third argument true: here the second entry's hint speaks of the HR window.
    TklzParamUmowy lista(nullptr, Zlecenie(), true, false, FirmaTestu().Parametry(), FirmaTestu());
    lista.LinkUproszczenie[1]->linkActivated(QStringLiteral("#"));
    ASSERT_NE(AktualnyPlakat, nullptr);
    EXPECT_TRUE(AktualnyPlakat->Fkomorki.contains(QStringLiteral("z okna kadr")));
    Obraz(AktualnyPlakat, "kadry_umowa_plakat");
    ZamknijPlakat();
}
