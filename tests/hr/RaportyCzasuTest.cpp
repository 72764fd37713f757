// The working-time reports of the HR board, started from its "Dokument" menu
// over a firm of full-time 8-hour persons on the 2026 schedule: the register
// printout, the working-time summary, the monthly record card and the yearly card.
#include "DzisTestowy.h"
#include "RaportyTestowe.h"

TEST_F(RaportyCzasu, RegisterPrintoutListsTheChosenKindsAndPrintsEntriesAsTyped)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // Two days of annual leave on Monday and Tuesday, 9 and 10 March, then 2 hours of overtime on
    // the 11th.
    Wpis(a, pa_UrWypoczynkowy, D(2026, 3, 9), D(2026, 3, 10));
    Wpis(a, pa_GodzNadliczb50, D(2026, 3, 11), D(2026, 3, 11), 2);
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    // Makes a the board's current person before the report window opens.
    NaOsobe(*p, a);

    // Every kind ticked: one line says so.
    QStringList l = Raport<TKadCPrejDruk>(*p, QStringLiteral("&Wydruk rejestru czasu pracy"), [](TKadCPrejDruk* o) {
        // UstawOkres(2026, 3, 3) gives March to March, printed as 01.03.2026 to 31.03.2026. Raport
        // opens the dialog under that menu title, runs this lambda on it and returns the report's
        // lines.
        o->UstawOkres(2026, 3, 3);
        o->ZaznaczWszystko(true);
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_wydruk_rejestru.png"));
        o->BtnEkran->click();
    });
    QStringList t = Przyciete(l);
    // With every kind ticked, the printout says so in one line instead of listing the kinds.
    EXPECT_TRUE(t.contains(QStringLiteral("Drukowane wszystkie rodzaje wpisów do rejestru"))) << l.join('\n').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Do drukowania wybrano następujące rodzaje wpisów do rejestru:")));
    EXPECT_TRUE(t.contains(QStringLiteral("za okres od: 01.03.2026 do: 31.03.2026")));
    const QString tresc = l.join('\n');
    EXPECT_TRUE(tresc.contains(QStringLiteral("Adamski Jan"))) << tresc.toStdString();
    // Entries as typed: code, name, dates, time, mark and flags.
    EXPECT_TRUE(t.contains(QStringLiteral("750 Urlop wypoczynkowy 09.03.2026 10.03.2026 0"))) << tresc.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("500 Godz. nadliczb. 50% 11.03.2026 11.03.2026 2 0")));
    p->Edytorek->hide();

    // All but overtime: the others are listed by their titles, overtime is neither listed nor printed.
    l = Raport<TKadCPrejDruk>(*p, QStringLiteral("&Wydruk rejestru czasu pracy"), [](TKadCPrejDruk* o) {
        o->ZaznaczWszystko(true);
        // WierszRodzaju maps a kind to its row in the check list. Only overtime is unticked.
        o->CheckLista->item(o->WierszRodzaju(pa_GodzNadliczb50))->setCheckState(Qt::Unchecked);
        o->BtnEkran->click();
    });
    t = Przyciete(l);
    EXPECT_FALSE(t.contains(QStringLiteral("Drukowane wszystkie rodzaje wpisów do rejestru")));
    // indexOf gives -1 when the heading is missing, which the ASSERT stops at.
    const int od = static_cast<int>(t.indexOf(QStringLiteral("Do drukowania wybrano następujące rodzaje wpisów do rejestru:")));
    ASSERT_GE(od, 0) << l.join('\n').toStdString();
    // The loop starts at 1, and every kind from 1 on is expected right after the heading. That
    // holds because the unticked overtime is kind 0 here. The rest follow in enum order, each by
    // its simplified title.
    for (int r = 1; r < LiczbaRodzajowPas; ++r)
        EXPECT_EQ(t.value(od + r), TytulRodzajuPas(static_cast<TrodzajPas>(r)).simplified()) << r;
    // The overtime entry's date is gone from the output, while the leave's date remains.
    EXPECT_FALSE(l.join('\n').contains(QStringLiteral("11.03.2026")));
    EXPECT_TRUE(l.join('\n').contains(QStringLiteral("09.03.2026")));
    p->Edytorek->hide();
}

TEST_F(RaportyCzasu, RegisterPrintoutOfAnExcludedCurrentPersonAndABlockOfPersonsWithoutEntries)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    const int c = Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    const int x = Pracownik(QStringLiteral("Obcy"), QStringLiteral("Jan"));
    // x becomes a contractor, so the payer-employee restriction leaves x out.
    Ustaw(x, "CharZatrud", QStringLiteral("X - zleceniobiorca"));
    // Both x and c have a business trip in March, while a and b have no entries.
    Wpis(x, pa_Delegacja, D(2026, 3, 2), D(2026, 3, 3));
    Wpis(c, pa_Delegacja, D(2026, 3, 2), D(2026, 3, 3));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);

    // Range 0 on a person who is no employee of the payer: only that person, and nobody qualifies.
    NaOsobe(*p, x);
    QStringList t = Przyciete(Raport<TKadCPrejDruk>(*p, QStringLiteral("&Wydruk rejestru czasu pracy"),
                                                    [](TKadCPrejDruk* o) {
                                                        o->UstawOkres(2026, 3, 3);
                                                        // Range 0 prints only the current person. With
                                                        // persons without entries and payer employees only
                                                        // both ticked, x is filtered out and the report ends
                                                        // with the no-person line.
                                                        o->RadioZakres[0]->setChecked(true);
                                                        o->cbOsobyPuste->setChecked(true);
                                                        o->cbZatrudnieni->setChecked(true);
                                                        o->BtnEkran->click();
                                                    }));
    // Trailing blank lines are dropped so that the last line is the closing message.
    while (!t.isEmpty() && t.back().isEmpty())
        t.removeLast();
    EXPECT_EQ(t.value(t.size() - 1), QStringLiteral("Żadna osoba nie spełnia warunków lub nie posiada danych w rejestrze"));
    // The board's current person is still x after a range-0 report.
    EXPECT_EQ(p->MK->KadryIDOSOBY->Calkowita(), x) << "range 0 stays on the person";
    p->Edytorek->hide();

    // Range 1 with persons without entries: Adamski and Bednarz on consecutive lines, Cieślak after a blank line.
    NaOsobe(*p, c);
    t = Przyciete(Raport<TKadCPrejDruk>(*p, QStringLiteral("&Wydruk rejestru czasu pracy"), [](TKadCPrejDruk* o) {
        // Range 1 covers every person shown. The boxes ticked in the first run are not set again,
        // yet the block of persons without entries appears and x stays out.
        o->RadioZakres[1]->setChecked(true);
        o->BtnEkran->click();
    }));
    // The line must come after the first line so that the line before it can be checked.
    const int ia = static_cast<int>(t.indexOf(QStringLiteral("Adamski Jan -- brak pozycji w rejestrze")));
    ASSERT_GT(ia, 0) << t.join('\n').toStdString();
    // Persons without entries print as one block of consecutive lines, set off by blank lines from
    // the person blocks around it.
    EXPECT_EQ(t.value(ia - 1), QString()) << "a blank line before the block";
    EXPECT_EQ(t.value(ia + 1), QStringLiteral("Bednarz Jan -- brak pozycji w rejestrze"));
    EXPECT_EQ(t.value(ia + 2), QString());
    EXPECT_EQ(t.value(ia + 3), QStringLiteral("Cieślak Jan"));
    EXPECT_FALSE(t.join('\n').contains(QStringLiteral("Obcy Jan")));
    // Going through every person moves the board's cursor, and the remembered current person c is
    // restored afterwards.
    EXPECT_EQ(p->MK->KadryIDOSOBY->Calkowita(), c) << "the remembered person comes back";
    EXPECT_TRUE(p->isEnabled());
    // a is created for the block of persons without entries but never read.
    Q_UNUSED(a);
    p->Edytorek->hide();
}

TEST_F(RaportyCzasu, TheReportOptionsAreTheOpenFirmsOwn)
{
    const int x = Pracownik(QStringLiteral("Obcy"), QStringLiteral("Jan"));
    Ustaw(x, "CharZatrud", QStringLiteral("X - zleceniobiorca"));
    Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // The open firm's option is switched off before the board opens. The report windows take their
    // first tick from it.
    FirmaTestu().OpcjeRaportow().TylkoPracownicyPlatnika = false;
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);

    // The window shows the firm's choice, and the report follows it.
    bool zaznaczone = true;
    QStringList t = Przyciete(Raport<TKadCPrejDruk>(*p, QStringLiteral("&Wydruk rejestru czasu pracy"),
                                                    [&](TKadCPrejDruk* o) {
                                                        // The box is recorded as the window first shows it,
                                                        // before anything is touched.
                                                        zaznaczone = o->cbZatrudnieni->isChecked();
                                                        o->UstawOkres(2026, 3, 3);
                                                        o->RadioZakres[1]->setChecked(true);
                                                        o->cbOsobyPuste->setChecked(true);
                                                        o->BtnEkran->click();
                                                    }));
    EXPECT_FALSE(zaznaczone);
    // With the option off, the contractor x appears.
    EXPECT_TRUE(t.join('\n').contains(QStringLiteral("Obcy Jan"))) << t.join('\n').toStdString();
    p->Edytorek->hide();

    // Ticked in a report's window: the firm's option, which the next report finds.
    Raport<TKadCPrejDruk>(*p, QStringLiteral("&Wydruk rejestru czasu pracy"), [](TKadCPrejDruk* o) {
        // Ticking the box in one window writes the firm's option, so the summary window opened
        // next shows it ticked.
        o->cbZatrudnieni->setChecked(true);
        o->BtnEkran->click();
    });
    EXPECT_TRUE(FirmaTestu().OpcjeRaportow().TylkoPracownicyPlatnika);
    p->Edytorek->hide();
    zaznaczone = false;
    // zaznaczone was reset to false, so only the summary window's own tick can make it true.
    t = Przyciete(Raport<TKadCPsumuj>(*p, QStringLiteral("&Podsumowanie czasu pracy"), [&](TKadCPsumuj* o) {
        zaznaczone = o->cbZatrudnieni->isChecked();
        o->BtnAnul->click();
    }));
    EXPECT_TRUE(zaznaczone);

    // Another firm value starts with options of its own, whatever this one chose.
    FirmaTestu().OpcjeRaportow().UwzgledniajDatyZatr = false;
    // The change to this firm's options above does not reach a new Tfirma, which starts with both
    // options true.
    Tfirma inna;
    EXPECT_TRUE(inna.OpcjeRaportow().TylkoPracownicyPlatnika);
    EXPECT_TRUE(inna.OpcjeRaportow().UwzgledniajDatyZatr);

    // A tool handed no options is refused before any window opens.
    bool naEkran = false;
    // A default TparamKadry carries no options. Both tools throw EMojeBledy before any window
    // opens, and the board stays enabled.
    EXPECT_THROW(WydrukRejestruCzasu(TparamKadry{}, naEkran), EMojeBledy);
    EXPECT_THROW(PodsumowanieCzasuPracy(TparamKadry{}, naEkran), EMojeBledy);
    EXPECT_TRUE(p->isEnabled());
}

TEST_F(RaportyCzasu, ACancelledReportIsShownNotPrinted)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    // a's trip is on 2–3 March and b's on 4–5, so the two persons can be told apart in the output.
    Wpis(a, pa_Delegacja, D(2026, 3, 2), D(2026, 3, 3));
    Wpis(b, pa_Delegacja, D(2026, 3, 4), D(2026, 3, 5));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    // One file answer is queued for a print dialog that must not appear.
    dialogi.odpowiedzi.push_back(katalog.filePath(QStringLiteral("raport.pdf")));
    // The clerk presses Cancel while the first person is read, having chosen "Drukuj".
    HakPoOsobieRaportu = [p] { p->DlgCzekaj->PrzyciskAnuluj()->click(); };
    // The hook runs after each person is read. Its click on Cancel after a stops the report before
    // b, and each report falls back to the screen: no print dialog, only a shown, the board
    // enabled again.
    const auto sprawdz = [&](const char* raport) {
        EXPECT_TRUE(dialogi.pokazane.empty()) << raport << ": nothing went to the printer";
        ASSERT_NE(p->Edytorek, nullptr);
        // Doczekaj polls until the screen output is visible.
        EXPECT_TRUE(Doczekaj([p] { return p->Edytorek->isVisible(); })) << raport;
        const QString tresc = p->Edytorek->Redyt->toPlainText();
        EXPECT_TRUE(tresc.contains(QStringLiteral("Adamski Jan"))) << raport;
        EXPECT_FALSE(tresc.contains(QStringLiteral("Bednarz Jan"))) << raport;
        EXPECT_TRUE(p->isEnabled());
        p->Edytorek->hide();
    };
    Raport<TKadCPrejDruk>(*p, QStringLiteral("&Wydruk rejestru czasu pracy"), [](TKadCPrejDruk* o) {
        o->UstawOkres(2026, 3, 3);
        o->RadioZakres[1]->setChecked(true);
        o->BtnDrukuj->click();
    });
    sprawdz("register printout");
    Raport<TKadCPsumuj>(*p, QStringLiteral("&Podsumowanie czasu pracy"), [](TKadCPsumuj* o) {
        o->UstawOkres(2026, 3, 3);
        // RadioCel[0] with range 1 runs the summary person by person over everyone.
        o->RadioCel[0]->setChecked(true);
        o->RadioZakres[1]->setChecked(true);
        o->BtnDrukuj->click();
    });
    sprawdz("summary");
}

TEST_F(RaportyCzasu, SummarySetsAndSignsFollowTheTicksAndTheAlwaysSubtractedKinds)
{
    // With no kind ticked and the second argument true, every kind gets a sign. It is blank for
    // the ordinary kinds and "-- " for the kinds from pa_UrBezplatny11 on, which are always
    // subtracted.
    const TzbioryPodsumowania nic = ZbioryPodsumowania(TzbiorPas{}, true);
    for (int r = 0; r < LiczbaRodzajowPas; ++r) {
        const auto k = static_cast<TrodzajPas>(r);
        EXPECT_EQ(ZnakRodzaju(nic, k), r >= pa_UrBezplatny11 ? QStringLiteral("-- ")
                                                                                        : QStringLiteral("    "))
            << r;
    }
    // Overtime and annual leave ticked, second argument false: overtime adds and leave subtracts.
    // The hourly settlement of leave follows leave, and an unticked ordinary kind gets a null
    // string, so it is not printed.
    const TzbioryPodsumowania z = ZbioryPodsumowania(TzbiorPas{pa_GodzNadliczb50, pa_UrWypoczynkowy}, false);
    EXPECT_EQ(ZnakRodzaju(z, pa_GodzNadliczb50), QStringLiteral("+  "));
    EXPECT_EQ(ZnakRodzaju(z, pa_UrWypoczynkowy), QStringLiteral("-- "));
    EXPECT_EQ(ZnakRodzaju(z, pa_UrWypoczGodzin), QStringLiteral("-- ")) << "annual leave brings its hourly settlement";
    EXPECT_TRUE(ZnakRodzaju(z, pa_Delegacja).isNull()) << "not printed when the others are not";
}

TEST_F(RaportyCzasu, SummaryOfMarchPlansAddsOvertimeAndSubtractsLeaveToTheHour)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Wpis(a, pa_UrWypoczynkowy, D(2026, 3, 9), D(2026, 3, 10));
    Wpis(a, pa_GodzNadliczb50, D(2026, 3, 11), D(2026, 3, 11), 2);
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, a);
    // Runs the summary on a alone for March, person by person, with only overtime and annual leave
    // ticked. naPapier chooses printing over the screen.
    const auto uruchom = [p](bool naPapier = false) {
        return Przyciete(Raport<TKadCPsumuj>(*p, QStringLiteral("&Podsumowanie czasu pracy"), [naPapier](TKadCPsumuj* o) {
            o->UstawOkres(2026, 3, 3);
            o->RadioCel[0]->setChecked(true);
            o->RadioZakres[0]->setChecked(true);
            // Every row that can be ticked is unticked first. Rows without the checkable flag are
            // left as they are.
            for (int w = 0; w < o->CheckLista->count(); ++w)
                if (o->CheckLista->item(w)->flags() & Qt::ItemIsUserCheckable)
                    o->CheckLista->item(w)->setCheckState(Qt::Unchecked);
            o->CheckLista->item(o->WierszRodzaju(pa_GodzNadliczb50))->setCheckState(Qt::Checked);
            o->CheckLista->item(o->WierszRodzaju(pa_UrWypoczynkowy))->setCheckState(Qt::Checked);
            o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_podsumowanie_czasu.png"));
            (naPapier ? o->BtnDrukuj : o->BtnEkran)->click();
        }));
    };
    QStringList t = uruchom();
    const QString tekst = t.join('\n');
    // March 2026 has 22 working days of 8 hours: 176 hours and 22 days in both day columns.
    EXPECT_TRUE(t.contains(QStringLiteral("+ HARMONOGRAM 176 22 22"))) << tekst.toStdString();
    // Overtime is added: 176 + 2 = 178 hours, and 22 days become 22+2H.
    EXPECT_TRUE(t.contains(QStringLiteral("Czas pracy przed odjęciem absencji: 178 22+2H 22"))) << tekst.toStdString();
    // The two leave days subtract 2 × 8 = 16 hours and 2 days.
    EXPECT_TRUE(t.contains(QStringLiteral("Absencje pomniejszające czas pracy: 16 2 2 2")));
    // 178 − 16 = 162 hours, and 22+2H less 2 days is 20+2H.
    EXPECT_TRUE(t.contains(QStringLiteral("Czas pracy -- wynik podsumowania: 162 20+2H 20")));
    EXPECT_TRUE(t.contains(QStringLiteral("Adamski Jan")));
    // Each ticked kind has a single period here, so no RAZEM row is printed.
    EXPECT_FALSE(tekst.contains(QStringLiteral("RAZEM"))) << "a kind of one period has no total row";
    p->Edytorek->hide();

    // The hourly settlement of leave prints under annual leave, after its period, inside its total.
    Wpis(a, pa_UrWypoczGodzin, D(2026, 3, 12), D(2026, 3, 12), 4);
    // Four hours of hourly leave on 12 March are now in the register.
    t = uruchom();
    // The regex finds the annual leave line, code 750 with its minus sign, of the period from 9
    // March. The hourly entry follows it, and the kind's total is 16 + 4 = 20 hours.
    const int urlop = static_cast<int>(t.indexOf(QRegularExpression(QStringLiteral("^750 -- .*09.03.*"))));
    ASSERT_GE(urlop, 0) << t.join('\n').toStdString();
    EXPECT_TRUE(t.value(urlop + 1).contains(QStringLiteral("12.03"))) << t.value(urlop + 1).toStdString();
    EXPECT_TRUE(t.value(urlop + 2).startsWith(QStringLiteral("RAZEM 20"))) << t.value(urlop + 2).toStdString();
    p->Edytorek->hide();

    // "Drukuj" sends the whole summary to the printer.
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    const QString pdf = katalog.filePath(QStringLiteral("podsumowanie.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    // Printing goes to the PDF path queued for the print dialog.
    uruchom(true);
    // The text comes back column by column: the figures of the result lines with the settlement.
    const QString papier = TekstPdf(pdf).simplified();
    // With the hourly leave subtracted too, the result is 178 − 16 − 4 = 158 hours. In 8-hour
    // days, 22+2H less 2 days and 4 hours gives 19+6H.
    for (const char* slowo : {"Adamski Jan", "+ HARMONOGRAM", "RAZEM", "Czas pracy -- wynik podsumowania:", "178",
                              "158", "19+6H", "22+2H"})
        EXPECT_TRUE(papier.contains(QString::fromUtf8(slowo))) << slowo << "\n" << papier.toStdString();
}

TEST_F(RaportyCzasu, SummaryGroupTotalCoversThePersonsShownAndSkipsThoseOutsideEmployment)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    const int c = Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    // c is hired on 1 April, after the March period.
    Ustaw(c, "Zatrudniony", QStringLiteral("2026-04-01"));
    // The trips are 2 days for a and 1 for b: 3 days of 8 hours, 24 hours in all.
    Wpis(a, pa_Delegacja, D(2026, 3, 2), D(2026, 3, 3));
    Wpis(b, pa_Delegacja, D(2026, 3, 4), D(2026, 3, 4));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, a);
    const QStringList t = Przyciete(Raport<TKadCPsumuj>(*p, QStringLiteral("&Podsumowanie czasu pracy"), [](TKadCPsumuj* o) {
        o->UstawOkres(2026, 3, 3);
        o->RadioZakres[0]->setChecked(true);
        // Choosing the group total forces range 1, and picking range 0 again is undone at once.
        o->RadioCel[1]->setChecked(true);
        EXPECT_TRUE(o->RadioZakres[1]->isChecked()) << "the group total forces every person shown";
        o->RadioZakres[0]->setChecked(true);
        EXPECT_TRUE(o->RadioZakres[1]->isChecked());
        // cbDatyZatrZwol keeps to employment dates, which leaves c out of March.
        o->cbForsuj->setChecked(true);
        o->cbDatyZatrZwol->setChecked(true);
        o->BtnEkran->click();
    }));
    const QString tekst = t.join('\n');
    // Two persons of 176 hours; Cieślak hired in April is left out. The group's
    // norm days are decimal numbers of days.
    EXPECT_TRUE(t.contains(QStringLiteral("+ HARMONOGRAM 352 44 44"))) << tekst.toStdString();
    // The business trip is listed with 24 hours and 3 days, yet the result still equals the
    // schedule line, 352.
    EXPECT_TRUE(t.contains(QStringLiteral("700 Delegacja 24 3 3 3"))) << tekst.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Czas pracy -- wynik podsumowania: 352 44 44")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Adamski Jan"))) << "no person blocks in a group total";
    EXPECT_TRUE(FirmaTestu().OpcjeRaportow().UwzgledniajDatyZatr);
}

TEST_F(RaportyCzasu, MonthlyCardShowsTheScheduleAndRegisterOfAugust)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // Sickness from Friday 7 to Tuesday 11 August, and 3 hours of overtime on Saturday the 8th.
    Wpis(a, pa_DniNiezdChorobo, D(2026, 8, 7), D(2026, 8, 11));
    Wpis(a, pa_GodzNadliczb50, D(2026, 8, 8), D(2026, 8, 8), 3);
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, a);
    // Karta opens the August card. The grid is addressed as Cells(column, row): column 0 holds the
    // titles, 1 to 31 the days, and 32 to 34 hours, days and calendar days.
    TKadCPewiden* k = Karta(*p, 8, true);
    ASSERT_NE(k, nullptr);
    TjustGrid& g = *k->gridCzas;
    // Row 2 holds the day types: 14 August is the day off for the Saturday holiday, 15 August the
    // holiday itself.
    EXPECT_EQ(g.Cells(14, 2), QStringLiteral("rs"));
    EXPECT_EQ(g.Cells(15, 2), QStringLiteral("Ś"));
    EXPECT_EQ(g.Cells(0, 3), QStringLiteral("Harmonogram pracy "));
    // 20 working days of 8 hours give 160.
    EXPECT_EQ(g.Cells(32, 3), QStringLiteral("160"));
    EXPECT_EQ(g.Cells(33, 3), QStringLiteral("20"));
    // Sickness: time on working days, "X" on the weekend, 24 hours, 3 days, 5 calendar days.
    const int chor = 27;
    // Row 27 is the sickness row, as its title cell confirms.
    EXPECT_EQ(g.Cells(0, chor), QStringLiteral("Niezdolność chorobowa "));
    const QStringList dni{g.Cells(7, chor), g.Cells(8, chor), g.Cells(9, chor), g.Cells(10, chor), g.Cells(11, chor)};
    // 7 August is a Friday, 8 and 9 the weekend, 10 and 11 Monday and Tuesday. That makes 3
    // working days × 8 = 24 hours and 5 calendar days.
    EXPECT_EQ(dni, (QStringList{"8", "X", "X", "8", "8"}));
    EXPECT_EQ((QStringList{g.Cells(32, chor), g.Cells(33, chor), g.Cells(34, chor)}), (QStringList{"24", "3", "5"}));
    // Overtime on a Saturday shows its time and never "X"; an empty day stays empty.
    EXPECT_EQ(g.Cells(8, 8), QStringLiteral("3"));
    // Row 8 is the overtime row. The Saturday keeps its 3 hours, and 9 August has no entry.
    EXPECT_EQ(g.Cells(9, 8), QString());
    EXPECT_EQ(g.Cells(34, 8), QString());

    // The board waits disabled while the card lives; a second card is refused.
    EXPECT_FALSE(p->isEnabled());
    Skrypt().pokazane.clear();
    // The board stays disabled while the card lives. A second open is refused with a message, and
    // the open card is still the same one.
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryCPewidenc"))->trigger();
    EXPECT_EQ(OtwartaEwidencja(), k);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Ekran zawiera już planszę ewidencji czasu pracy.")))
        << Skrypt().OstatniTekst().toStdString();

    // A hand correction reaches the paper; ":" prints as two lines.
    k->BtnEdycja->click();
    // The edit button unlocks the day columns, while the title column stays read-only.
    EXPECT_FALSE(g.TylkoOdczytKolumny(5));
    EXPECT_TRUE(g.TylkoOdczytKolumny(0));
    // A hand-typed time in a day cell. The colon splits it over two lines on paper, and "45" must
    // show in the PDF text.
    g.setCells(5, 8, QStringLiteral("9:45"));
    k->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_ewidencja_karta.png"));
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    const QString pdf = katalog.filePath(QStringLiteral("karta.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    k->BtnDrukKarty->click();
    const QString tekst = TekstPdf(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("45"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Adamski Jan")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Podpis pracownika:")));
    // StronaPozioma checks that the PDF page is landscape.
    EXPECT_TRUE(StronaPozioma(pdf)) << "the month card is printed across the sheet";

    k->close();
    // Closing is waited for until the board is enabled and no card is registered as open.
    EXPECT_TRUE(Doczekaj([p] { return p->isEnabled() && !OtwartaEwidencja(); }));
    EXPECT_TRUE(SprawdzPlanszeEwidencji(p));
}

TEST_F(RaportyCzasu, MonthlyCardCountsLeaveInNormDaysAndKeepsToTheEmploymentAndTheMonth)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // A norm of 7:35 a day, 455 minutes, against which leave minutes are turned into days.
    Ustaw(a, "NormaCPgodz", 7);
    Ustaw(a, "NormaCPminut", 35);
    const int b = Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    Ustaw(b, "Zatrudniony", QStringLiteral("2026-08-10"));
    // With the third argument false, c is created without a schedule.
    const int c = Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"), false);
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    struct Przypadek {
        const char* opis;
        // Each entry is a kind, the first and last day in August, and hours and minutes.
        std::vector<std::tuple<TrodzajPas, int, int, int, int>> wpisy; // kind, from, to, hours, minutes
        const char* dni;
    };
    const Przypadek przypadki[] = {
        {"two 8-hour days: 960 minutes, 2 days and 50 minutes rounded up", {{pa_UrWypoczynkowy, 3, 4, 0, 0}}, "2:1H"},
        {"one day: 25 minutes rounded down", {{pa_UrWypoczynkowy, 3, 3, 0, 0}}, "1"},
        {"three days and 6:15 hourly: 1 815 minutes, the remainder a full day",
         {{pa_UrWypoczynkowy, 3, 5, 0, 0}, {pa_UrWypoczGodzin, 6, 6, 6, 15}}, "4"},
    };
    for (const Przypadek& c : przypadki) {
        // The register is emptied before each case so that the cases do not add up.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_CPrejestr"));
        for (const auto& [r, od, doD, h, m] : c.wpisy)
            Wpis(a, r, D(2026, 8, od), D(2026, 8, doD), h, m);
        NaOsobe(*p, a);
        TKadCPewiden* k = Karta(*p);
        ASSERT_NE(k, nullptr) << c.opis;
        EXPECT_EQ(k->gridCzas->Cells(0, 15), QStringLiteral("Urlop wypoczynkowy "));
        // Against 455 minutes: 960 = 2 × 455 + 50, 480 = 455 + 25, and 1815 = 3 × 455 + 450.
        EXPECT_EQ(k->gridCzas->Cells(33, 15), QString::fromUtf8(c.dni)) << c.opis;
        k->close();
        // Each card is closed and waited for before the next case, since a second card is refused.
        ASSERT_TRUE(Doczekaj([] { return !OtwartaEwidencja(); }));
    }

    // A person without a schedule: the card does not open and the board comes back.
    NaOsobe(*p, c);
    // Karta gives null when no card opens, and the board must come back enabled.
    EXPECT_EQ(Karta(*p), nullptr);
    EXPECT_TRUE(p->isEnabled());

    // Hired on 10 August: no day type before, 120 hours in 15 days.
    NaOsobe(*p, b);
    TKadCPewiden* k = Karta(*p);
    ASSERT_NE(k, nullptr);
    // b is hired on Monday 10 August, so days 7 and 9 have no day type and day 10 has one.
    EXPECT_EQ(k->gridCzas->Cells(7, 2), QString());
    EXPECT_EQ(k->gridCzas->Cells(9, 2), QString());
    EXPECT_FALSE(k->gridCzas->Cells(10, 2).isEmpty());
    // From the 10th: 4 working days that week without the 14th, then 5, 5 and Monday the 31st.
    // That is 15 days × 8 = 120.
    EXPECT_EQ(k->gridCzas->Cells(32, 3), QStringLiteral("120"));
    EXPECT_EQ(k->gridCzas->Cells(33, 3), QStringLiteral("15"));
    k->close();
    ASSERT_TRUE(Doczekaj([] { return !OtwartaEwidencja(); }));

    // September has 30 days and begins on a Tuesday.
    k = Karta(*p, 9);
    ASSERT_NE(k, nullptr);
    // Row 1 holds the weekday names. Day 30 is the last, so column 31 is empty in every row.
    EXPECT_EQ(k->gridCzas->Cells(1, 1), QStringLiteral("Wt"));
    EXPECT_EQ(k->gridCzas->Cells(30, 0), QStringLiteral("30"));
    EXPECT_EQ(k->gridCzas->Cells(31, 0), QString());
    EXPECT_EQ(k->gridCzas->Cells(31, 1), QString());
    EXPECT_EQ(k->gridCzas->Cells(31, 2), QString());
    EXPECT_EQ(k->gridCzas->Cells(31, 3), QString());
    k->close();
    ASSERT_TRUE(Doczekaj([] { return !OtwartaEwidencja(); }));
}

TEST_F(RaportyCzasu, MonthlyCardSeriesPrintsEachPersonAsAJobOfItsOwn)
{
    Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    // Four file answers, one for each print dialog: three cards and the explanations.
    for (int i = 1; i <= 4; ++i)
        dialogi.odpowiedzi.push_back(katalog.filePath(QStringLiteral("karta%1.pdf").arg(i)));
    Raport<TKadCPewidenPar>(*p, QStringLiteral("&Miesięczna ewidencja czasu pracy"), [](TKadCPewidenPar* o) {
        o->UstawMiesiac(2026, 8);
        // Range 1 covers every person. With several persons the screen button is off.
        o->RadioZakres[1]->setChecked(true);
        EXPECT_FALSE(o->BtnEkran->isEnabled()) << "only one card goes to the screen";
        // cbKomentuj adds the explanations, printed once after the cards as a job of their own.
        o->cbKomentuj->setChecked(true);
        o->BtnDrukuj->click();
    });
    ASSERT_EQ(dialogi.pokazane.size(), 4u) << "three cards, then the explanations once";
    EXPECT_TRUE(TekstPdf(katalog.filePath(QStringLiteral("karta1.pdf"))).contains(QStringLiteral("Adamski Jan")));
    EXPECT_TRUE(TekstPdf(katalog.filePath(QStringLiteral("karta3.pdf"))).contains(QStringLiteral("Cieślak Jan")));
    const QString objasnienia = TekstPdf(katalog.filePath(QStringLiteral("karta4.pdf")));
    EXPECT_TRUE(objasnienia.contains(QStringLiteral("KOLUMNY 1..31")) || objasnienia.contains(QStringLiteral("KOLUMNY  1..31")))
        << objasnienia.toStdString();
    // No card is left open after the series, and the board is enabled.
    EXPECT_EQ(OtwartaEwidencja(), nullptr);
    EXPECT_TRUE(p->isEnabled());
}

TEST_F(RaportyCzasu, YearlyCardSumsTheChosenMonthsInThreeLineCells)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // A norm of 7:35, which is 455 minutes.
    Ustaw(a, "NormaCPgodz", 7);
    Ustaw(a, "NormaCPminut", 35);
    Wpis(a, pa_UrWypoczynkowy, D(2026, 3, 9), D(2026, 3, 9));
    Wpis(a, pa_UrWypoczynkowy, D(2026, 4, 7), D(2026, 4, 7));
    Wpis(a, pa_Delegacja, D(2026, 7, 1), D(2026, 7, 2)); // outside the months
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, a);
    Raport<TKadCPewidenPar>(*p, QStringLiteral("K&artoteka czasu pracy"), [](TKadCPewidenPar* o) {
        // March to May, for the current person only.
        o->UstawMiesiace(2026, 3, 5);
        o->RadioZakres[0]->setChecked(true);
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_kartoteka_opcje.png"));
        o->BtnEkran->click();
    });
    TKadCPewiden* k = OtwartaKartoteka();
    ASSERT_NE(k, nullptr);
    TjustGrid& g = *k->gridCzas;
    // Column 13 is the sum column and column m is month m. Each cell's lines are separated by "|".
    EXPECT_EQ(g.Cells(13, 0), QStringLiteral("|SUMA"));
    EXPECT_EQ(g.Cells(0, 1), QStringLiteral("|Harmonogram pracy |"));
    // March 22 days, April 21 (Easter Monday), May 20 (1 May): 504 hours in 63 days.
    EXPECT_EQ(g.Cells(3, 1), QStringLiteral("176|22|"));
    EXPECT_EQ(g.Cells(4, 1), QStringLiteral("168|21|"));
    EXPECT_EQ(g.Cells(5, 1), QStringLiteral("160|20|"));
    // 176 + 168 + 160 = 504 hours and 22 + 21 + 20 = 63 days.
    EXPECT_EQ(g.Cells(13, 1), QStringLiteral("504|63|"));
    // The months outside March to May stay empty in every row.
    for (int m : {1, 2, 6, 7, 8, 9, 10, 11, 12})
        for (int w = 1; w < g.RowCount(); ++w)
            EXPECT_EQ(g.Cells(m, w), QString()) << "month " << m << " row " << w;
    // Leave of 8 hours in two months with a 7:35 norm: 1 day each, 2 days and 1 hour in all.
    const int urlop = 13;
    EXPECT_EQ(g.Cells(0, urlop), QStringLiteral("|Urlop wypoczynkowy |"));
    // Each month's 8 hours are 480 minutes, 455 + 25, so 1 day. The sum of 960 minutes is 2 × 455
    // + 50, shown as 2+1H.
    EXPECT_EQ(g.Cells(3, urlop), QStringLiteral("8|1|"));
    EXPECT_EQ(g.Cells(4, urlop), QStringLiteral("8|1|"));
    EXPECT_EQ(g.Cells(13, urlop), QStringLiteral("16|2+1H|"));
    // The business trip row is empty in the sum, since July lies outside the months chosen.
    EXPECT_EQ(g.Cells(13, 12), QString()) << "no business trip within the months";
    // The board stays disabled while the yearly card lives.
    EXPECT_FALSE(p->isEnabled());
    k->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_kartoteka.png"));

    // Printed portrait with the times as typed.
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    const QString pdf = katalog.filePath(QStringLiteral("kartoteka.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    // The card is printed to the PDF path queued for the print dialog.
    k->BtnDrukKarty->click();
    const QString tekst = TekstPdf(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("2+1H"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("504")));
    k->close();
    EXPECT_TRUE(Doczekaj([p] { return p->isEnabled() && !OtwartaKartoteka(); }));
}

TEST_F(RaportyCzasu, ItemSumStartsEmptyAndSumsTheChosenKindFromTheMenuAndTheRegister)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // Overtime of 2:00 on 11 March and 1:30 on 12 March, and a one-day business trip on the 13th.
    Wpis(a, pa_GodzNadliczb50, D(2026, 3, 11), D(2026, 3, 11), 2);
    Wpis(a, pa_GodzNadliczb50, D(2026, 3, 12), D(2026, 3, 12), 1, 30);
    Wpis(a, pa_Delegacja, D(2026, 3, 13), D(2026, 3, 13));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, a);

    // From the board's menu: no kind chosen yet, so nothing is summed.
    QString czas = QStringLiteral("x"), dni, kal;
    // czas starts as "x", so an empty result proves that the three fields really read empty before
    // any kind was chosen.
    Raport<TKadCPsumEle>(*p, QStringLiteral("Suma wy&branej pozycji CP"), [&](TKadCPsumEle* o) {
        EXPECT_EQ(o->PanNazwa->text(), QStringLiteral("  Nieznany ( nierozpoznany ) typ okresu !"));
        czas = o->EdyCzas->text() + o->EdyDni->text() + o->EdyKal->text();
        o->UstawOkres(2026, 3, 3);
        // Code 500 sums the two overtime entries: 2:00 + 1:30 = 3:30 over 2 days and 2 calendar
        // days.
        o->UstawKod(500);
        dni = o->EdyCzas->text() + QLatin1Char('|') + o->EdyDni->text() + QLatin1Char('|') + o->EdyKal->text();
        // A kind with a function of its own cannot be chosen.
        o->UstawKod(750);
        // After the refusal the code field still shows 500.
        kal = o->PanKod->text();
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_suma_pozycji.png"));
        o->BtnZamknij->click();
    });
    EXPECT_EQ(czas, QString());
    EXPECT_EQ(dni, QStringLiteral("3:30|2|2"));
    EXPECT_EQ(kal, QStringLiteral("500"));

    // From the register window's button: the kind and months are remembered; the year is the register's.
    TPaczkaKadrowa paczka;
    // The board's persons go into a package with a as the one issued. The register window opens on
    // a for March 2026.
    p->MK->PaczkaKadrNaWynos(paczka, srk_Standard);
    paczka.JestID(a);
    TCPrejEdyc rejestr(p, *p->MCP, paczka, paczka.Wydany().Godnosc, 2026, 3);
    bool bylo = false;
    // WDialogu handles the next TKadCPsumEle dialog, opened here by the register window's sum
    // action.
    WDialogu<TKadCPsumEle>([&](TKadCPsumEle* o) {
        bylo = true;
        EXPECT_EQ(o->PanRok->text(), QStringLiteral("2026"));
        // The months 03 to 03 and the 3:30 of code 500 carry over from the menu run.
        EXPECT_EQ(o->PanMsc1->text() + o->PanMsc2->text(), QStringLiteral("0303"));
        EXPECT_EQ(o->EdyCzas->text(), QStringLiteral("3:30"));
        // The first month after the last moves the last up to it.
        o->UstawOkres(2026, 4, 3);
        // Moving the first month to April, past the last month March, moves the last month to
        // April as well. April has no overtime, so 0:00.
        EXPECT_EQ(o->PanMsc2->text(), QStringLiteral("04"));
        EXPECT_EQ(o->EdyCzas->text(), QStringLiteral("0:00"));
        o->UstawKod(700);
        o->UstawOkres(2026, 3, 3);
        // Code 700 over March sums the one-day trip: 8:00 and 1 day.
        EXPECT_EQ(o->EdyCzas->text() + QLatin1Char('|') + o->EdyDni->text(), QStringLiteral("8:00|1"));
        o->BtnZamknij->click();
    });
    rejestr.AcSuma->trigger();
    EXPECT_TRUE(bylo);
}

namespace {

// The person's register window on March 2026, as the board's package holds the person.
std::unique_ptr<TCPrejEdyc> OknoRejestru(TKADforma& p, int id)
{
    // Builds the package as the sum test does: the board's persons with the given id issued. The
    // register window opens on March 2026 with the board as parent.
    TPaczkaKadrowa paczka;
    p.MK->PaczkaKadrNaWynos(paczka, srk_Standard);
    paczka.JestID(id);
    return std::make_unique<TCPrejEdyc>(&p, *p.MCP, paczka, paczka.Wydany().Godnosc, 2026, 3);
}

// Texts of every cell of row r. A missing item gives an empty string, so rows compare as plain
// lists.
QStringList Wiersz(QTableWidget* t, int r)
{
    QStringList w;
    for (int k = 0; k < t->columnCount(); ++k)
        w << (t->item(r, k) ? t->item(r, k)->text() : QString());
    return w;
}

// Texts of column k, by default 1, with empty strings for missing items.
QStringList Kolumna(QTableWidget* t, int k = 1)
{
    QStringList w;
    for (int r = 0; r < t->rowCount(); ++r)
        w << (t->item(r, k) ? t->item(r, k)->text() : QString());
    return w;
}

} // namespace

TEST_F(RaportyCzasu, QuickInformationOnSicknessSplitsPayAndBenefitAndShowsTheGaps)
{
    const int a = Pracownik(QStringLiteral("Chory"), QStringLiteral("Jan"));
    // Born 1980, which the employer-paid limit below depends on.
    Ustaw(a, "Urodzony", QStringLiteral("1980-06-15"));
    // Sick from 5 to 20 January, 16 days, and from 2 to 25 March, 24 days.
    Wpis(a, pa_DniNiezdChorobo, D(2026, 1, 5), D(2026, 1, 20));
    Wpis(a, pa_DniNiezdChorobo, D(2026, 3, 2), D(2026, 3, 25));
    const int b = Pracownik(QStringLiteral("Zdrowy"), QStringLiteral("Adam"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    auto rejestr = OknoRejestru(*p, a);

    bool bylo = false;
    WDialogu<TCPsprint>([&](TCPsprint* o) {
        bylo = true;
        // The gaps, the latest at the top: 2 March less 20 January less one day.
        EXPECT_EQ(o->Strony->currentIndex(), 1);
        // Each row gives the first day, the days, the last day and the gap to the earlier period.
        // From 20 January to 2 March that is 11 + 28 + 1 = 40. The January period has none before
        // it, so "?".
        EXPECT_EQ(Wiersz(o->SiatkaOdstepy, 0), QStringList({"02.03.2026", "24", "25.03.2026", "40"}));
        EXPECT_EQ(Wiersz(o->SiatkaOdstepy, 1), QStringList({"05.01.2026", "16", "20.01.2026", "?"}));
        EXPECT_GE(o->SiatkaOdstepy->rowCount(), 9);
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_szybka_info_choroby.png"));
        // Born 1980: 33 days paid by the employer, 16 of them in January, so March splits after 17.
        o->PokazTemat(2);
        // The limit is 33 days and January used 16, so 17 March days are paid, 2 to 18 March. The
        // 7 days from 19 to 25 March are benefit.
        EXPECT_EQ(o->EdyLimit->text(), QStringLiteral("33"));
        EXPECT_EQ(Wiersz(o->SiatkaZasilek, 0), QStringList({"19.03.2026", "7", "25.03.2026", "zasiłek"}));
        EXPECT_EQ(Wiersz(o->SiatkaZasilek, 1), QStringList({"02.03.2026", "17", "18.03.2026", "wynagr."}));
        EXPECT_EQ(Wiersz(o->SiatkaZasilek, 2), QStringList({"05.01.2026", "16", "20.01.2026", "wynagr."}));
        // 11 + 18 working days of 8 hours, 16 + 24 calendar days, 7 above the limit.
        o->PokazTemat(3);
        EXPECT_EQ(Kolumna(o->SiatkaChoroby),
                  QStringList({" 15.06.1980", " 232", " 29", " 40", " 33", " ", " 7"}));
        // The missing-data label is hidden on topic 3 and visible on topic 4.
        EXPECT_FALSE(o->LabBrak->isVisibleTo(o));
        o->PokazTemat(4);
        EXPECT_TRUE(o->LabBrak->isVisibleTo(o));
        // The leave topics belong to the other window.
        o->PokazTemat(7);
        // Topic 7 switches the dialog back to page 0.
        EXPECT_EQ(o->Strony->currentIndex(), 0);
        o->accept();
    });
    rejestr->AcChoroby->trigger();
    EXPECT_TRUE(bylo);

    // Born 1975: 14 days, so January alone goes over.
    TrekordKadr R = OknoRejestru(*p, a)->RekordOsoby();
    // Only this copy of the record gets the earlier birth date, and nothing is stored.
    R.Urodzony = D(1975, 6, 15);
    // The dialog is built directly on topic 3 for 2026, and Laduj loads it.
    TCPsprint o(p, 3, R, *p->MCP, 2026);
    ASSERT_TRUE(o.Laduj());
    // 16 + 24 = 40 sick days against a limit of 14 leaves 26 above it.
    EXPECT_EQ(Kolumna(o.SiatkaChoroby).mid(4), QStringList({" 14", " ", " 26"}));
    // The latest period, in the first row, is then benefit.
    EXPECT_EQ(o.SiatkaZasilek->item(0, 3)->text(), QStringLiteral("zasiłek"));

    // A person without sickness or accidents: refused, no window.
    rejestr = OknoRejestru(*p, b);
    Skrypt().Wyczysc();
    // b has no sickness or accidents in the register, so the action shows only the message.
    rejestr->AcChoroby->trigger();
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("W rejestrze brak absencji chorobowych i wypadkowych osoby na wskazany rok"));

    // The payroll lists reach the same window through the shell's hook.
    ASSERT_TRUE(HakSzybkiejInfoChorob);
    bylo = false;
    WDialogu<TCPsprint>([&](TCPsprint* w) {
        bylo = w->LabelRok->text() == QStringLiteral("Dane z rejestru na rok:  2026");
        w->accept();
    });
    // The shell's hook, called with the record and the year, opens the same dialog on 2026.
    HakSzybkiejInfoChorob(p, R, *p->MCP, 2026);
    EXPECT_TRUE(bylo);
}

TEST_F(RaportyCzasu, QuickInformationOnLeaveBalancesThePoolsAndKeepsTheSharedOption)
{
    const int a = Urlopowicz(QStringLiteral("Urlopowy"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    auto rejestr = OknoRejestru(*p, a);
    // The shared option is switched on before the window opens. The window's own box starts
    // unticked anyway, and toggling it must leave the option on.
    FirmaTestu().OpcjeRaportow().UwzgledniajDatyZatr = true;

    bool bylo = false;
    WDialogu<TCPsprint>([&](TCPsprint* o) {
        bylo = true;
        // The leave window opens on page 5.
        EXPECT_EQ(o->Strony->currentIndex(), 5);
        EXPECT_FALSE(o->cbDatyZatr->isChecked());
        // Every pool, the latest at the top.
        EXPECT_EQ(Wiersz(o->SiatkaUrlopy, 0), QStringList({"11.03.2026", "1", "11.03.2026", "NZ"}));
        EXPECT_EQ(Wiersz(o->SiatkaUrlopy, 4), QStringList({"02.03.2026", "3", "04.03.2026", ""}));
        // On demand: "N" and "NZ".
        o->ComboUrlop->setCurrentIndex(0);
        // Index 0 of the leave combo keeps only on-demand leave, marked N or NZ.
        EXPECT_EQ(Kolumna(o->SiatkaUrlopy, 3).mid(0, 3), QStringList({"NZ", "N", ""}));
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_szybka_info_urlopy.png"));
        // Current: 3 days, 4 hours and 1 day of 8 hours; on demand 2 of 4; carried over 3.
        o->PokazTemat(7);
        // 3 days, 4 hours and 1 day make 4+4H used. 26 days less that, with 8-hour days, is 21+4H.
        EXPECT_EQ(Kolumna(o->SiatkaBilans),
                  QStringList({"", " 26", " 4+4H", " 21+4H", "", " 2", " 2", "", " 3"}));
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_szybka_info_bilans.png"));
        // The employment box reloads without touching the lists' shared option.
        o->cbDatyZatr->setChecked(true);
        o->cbDatyZatr->setChecked(false);
        o->accept();
    });
    rejestr->AcUrlopy->trigger();
    EXPECT_TRUE(bylo);
    EXPECT_TRUE(FirmaTestu().OpcjeRaportow().UwzgledniajDatyZatr);

    // Two years back the record knows no entitlement.
    const TdzisTestowy dzis(QDate(2026, 6, 15));
    {
        // Today is set to 15 June 2026 while dzis lives. A 2024 schedule is saved for a so the
        // entry and the dialog for that year have one to work on.
        TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TharmonCP h;
        UtworzHarmonWzorcowy(2024, 0, h);
        h.GodnKalen.IDosoby = a;
        ASSERT_TRUE(m.ZapiszKalendarzOsoby(h, true));
    }
    Wpis(a, pa_UrWypoczynkowy, D(2024, 3, 4), D(2024, 3, 4));
    TCPsprint o(p, 7, rejestr->RekordOsoby(), *p->MCP, 2024);
    ASSERT_TRUE(o.Laduj());
    EXPECT_EQ(Kolumna(o.SiatkaBilans).mid(1, 3), QStringList({" ???", " 1", " ???"}));
    // The carry-over of a year without a schedule is refused with the module's message and shows nothing.
    Skrypt().Wyczysc();
    // Asking for the carry-over throws EPrzerwanie after a single message and leaves the label
    // empty.
    EXPECT_THROW(o.PokazZalegly(), EPrzerwanie);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(o.LabZalegly->text().isEmpty());
}
