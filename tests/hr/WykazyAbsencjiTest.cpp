// The leave and sickness tools of the HR board, started from its menus: the
// used-leave and sickness-days lists, the bulk leave entitlement update and
// the questions about dates and deadlines; today is 15 June 2026.
#include "DzisTestowy.h"
#include "RaportyTestowe.h"

#include "domain/Uzytkownik.h"
#include "framework/ui/Plakaty.h"
#include "hr/TerminyDat.h"
#include "hr/WymiarUrlopu.h"

#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>
#include <optional>

namespace {

// Fixture that fixes today's date at 15 June 2026 for each test, so the periods, seniority,
// deadlines and ages reported below come out the same on any day.
class WykazyAbsencji : public RaportyCzasu {
protected:
    // Held in an optional so the fixed date can start after the base SetUp and end before the base
    // TearDown, the reverse order of the two.
    std::optional<TdzisTestowy> dzis;

    void SetUp() override
    {
        RaportyCzasu::SetUp();
        dzis.emplace(QDate(2026, 6, 15));
    }
    void TearDown() override
    {
        dzis.reset();
        RaportyCzasu::TearDown();
    }
    // Runs the used-leave list for March of the given year. pula picks a pool radio button, and
    // dniMin and dniMax bound the current leave used. It returns the report's lines trimmed and,
    // when grab is set, also saves a picture of the dialog.
    static QStringList Urlopy(TKADforma& p, int rok, int pula, int dniMin, int dniMax, bool grab = false)
    {
        return Przyciete(Raport<TkadWykazUrlop>(p, QStringLiteral("&Zestawienie wykorzystanych urlopów"),
                                                [=](TkadWykazUrlop* o) {
                                                    // From month 3 to month 3, so the period is 01.03 to
                                                    // 31.03 of rok, as the report's header line checked
                                                    // below shows.
                                                    o->UstawOkres(rok, 3, 3);
                                                    o->RadioPula[pula]->setChecked(true);
                                                    o->EdyDniMin->setValue(dniMin);
                                                    o->EdyDniMax->setValue(dniMax);
                                                    if (grab)
                                                        o->grab().save(QStringLiteral(
                                                            ZV_FOLDER_BUDOWY "/obrazy/kadry_wykaz_urlopow.png"));
                                                    o->BtnEkran->click();
                                                }));
    }
    // Same pattern for the sickness-days list, with the year fixed at 2026 and months msc1 to
    // msc2; rodzaj picks a radio button of the kind of incapacity.
    static QStringList Choroby(TKADforma& p, int msc1, int msc2, int rodzaj, bool grab = false)
    {
        return Przyciete(Raport<TKadWykazChor>(p, QStringLiteral("W&ykaz dni niezdolności do pracy"),
                                               [=](TKadWykazChor* o) {
                                                   o->UstawOkres(2026, msc1, msc2);
                                                   o->RadioRodzaj[rodzaj]->setChecked(true);
                                                   if (grab)
                                                       o->grab().save(QStringLiteral(
                                                           ZV_FOLDER_BUDOWY "/obrazy/kadry_wykaz_niezdolnosci.png"));
                                                   o->BtnEkran->click();
                                               }));
    }
    // Empty text when the board has not made its editor yet, so callers may read it before any
    // report was shown.
    static QString Tresc(TKADforma& p) { return p.Edytorek ? p.Edytorek->Redyt->toPlainText() : QString(); }
    // Reads one column of a person's HR row straight from the database rather than from the
    // board's view, so a value a tool wrote is seen as stored. A null or non-numeric value reads
    // as 0.
    static double Kolumna(int id, const char* kolumna)
    {
        return FirmaTestu()
            .Baza()
            ->Wartosc(TtekstSQL("SELECT ") + kolumna + " FROM TBL_KADRY WHERE IDOSOBY = " + TtekstSQL::Wartosc(id))
            .toDouble();
    }
};

} // namespace

TEST_F(WykazyAbsencji, UsedLeaveListSplitsThePoolsIntoDaysAndHoursOfTheNorm)
{
    Urlopowicz(QStringLiteral("Adamski"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);

    // Pool 2 with 1 to 99 days used, saving the dialog's picture on this first run only.
    QStringList t = Urlopy(*p, 2026, 2, 1, 99, true);
    // Carried over 3, entitlement 26, current 4 days and 4 hours used, 21 and 4 hours left, on demand 2.
    EXPECT_TRUE(t.contains(QStringLiteral("Adamski Jan 3 26 4+4H 21+4H 2"))) << t.join('\n').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Wykaz obejmuje okres: od: 01.03.2026 do: 31.03.2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("i osoby, które wykorzystały urlop bieżący w zakresie: 1 - 99 dni")));
    // The editor is hidden after each list, so the next report is the one that shows it again.
    p->Edytorek->hide();

    // Every mark together: 7 days and 4 hours count as 8; the year before has no schedule.
    t = Urlopy(*p, 2026, 3, 8, 8);
    EXPECT_TRUE(t.contains(QStringLiteral("Adamski Jan ??? 3 26 4+4H 21+4H 2"))) << t.join('\n').toStdString();
    p->Edytorek->hide();
    t = Urlopy(*p, 2026, 3, 9, 99);
    EXPECT_FALSE(t.join('\n').contains(QStringLiteral("Adamski Jan")));
    // A range that nobody falls into prints this line instead of an empty list.
    EXPECT_TRUE(t.contains(QStringLiteral("Brak takich osób !")));
    p->Edytorek->hide();
}

TEST_F(WykazyAbsencji, UsedLeaveListShowsAnUnknownEntitlementForAYearTheRecordNoLongerHolds)
{
    const int a = Urlopowicz(QStringLiteral("Adamski"));
    // Stored entitlement of the previous year: 20 days.
    Ustaw(a, "UrlPoprzDni", 20);
    TModulCzas m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    // A model schedule is saved for both years for this person, so neither year fails for lack of
    // a schedule and only the entitlement differs between them.
    for (int rok : {2024, 2025}) {
        TharmonCP h;
        UtworzHarmonWzorcowy(rok, 0, h);
        h.GodnKalen.IDosoby = a;
        ASSERT_TRUE(m.ZapiszKalendarzOsoby(h, true));
    }
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    // 2025 is the previous year: its entitlement is the stored 20, nothing used.
    QStringList t = Urlopy(*p, 2025, 2, 0, 99);
    EXPECT_TRUE(t.contains(QStringLiteral("Adamski Jan 20 20"))) << t.join('\n').toStdString();
    p->Edytorek->hide();
    // Two years back the record knows no entitlement: neither it nor what is left.
    t = Urlopy(*p, 2024, 2, 0, 99);
    EXPECT_TRUE(t.contains(QStringLiteral("Adamski Jan ??? ???"))) << t.join('\n').toStdString();
    p->Edytorek->hide();
}

TEST_F(WykazyAbsencji, AListStoppedAtAPersonWithoutScheduleIsShownNotPrinted)
{
    Urlopowicz(QStringLiteral("Adamski"));
    // Bednarz is the person the lists stop at; the check inside sprawdz shows the board left on
    // his record.
    const int b = Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"), false);
    Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    // A PDF path in a temporary folder is queued as the file dialog's answer. The list is to be
    // shown, not printed, so the dialog must never be shown and the queued answer stays unused.
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(katalog.filePath(QStringLiteral("wykaz.pdf")));
    // Run after each print attempt. The list must appear in the editor, stop before Cieślak, who
    // comes after Bednarz, leave the board on Bednarz's record and leave the board enabled. The
    // editor is then hidden for the next list.
    const auto sprawdz = [&](const char* lista) {
        EXPECT_TRUE(dialogi.pokazane.empty()) << lista << ": nothing went to the printer";
        ASSERT_NE(p->Edytorek, nullptr);
        EXPECT_TRUE(Doczekaj([p] { return p->Edytorek->isVisible(); })) << lista;
        EXPECT_FALSE(Tresc(*p).contains(QStringLiteral("Cieślak"))) << lista;
        EXPECT_EQ(p->MK->KadryIDOSOBY->Calkowita(), b) << lista << ": the board stays on the person";
        EXPECT_TRUE(p->isEnabled());
        p->Edytorek->hide();
    };
    // The print button is pressed, not the screen one, and a minimum of 0 days lets every person
    // in.
    Raport<TkadWykazUrlop>(*p, QStringLiteral("&Zestawienie wykorzystanych urlopów"), [](TkadWykazUrlop* o) {
        o->UstawOkres(2026, 3, 3);
        o->EdyDniMin->setValue(0);
        o->BtnDrukuj->click();
    });
    sprawdz("used leave");
    // Adamski comes before the stop, so what was shown still holds his line.
    EXPECT_TRUE(Tresc(*p).contains(QStringLiteral("Adamski Jan")));
    Raport<TKadWykazChor>(*p, QStringLiteral("W&ykaz dni niezdolności do pracy"), [](TKadWykazChor* o) {
        o->UstawOkres(2026, 3, 3);
        o->EdyDniMin->setValue(0);
        o->BtnDrukuj->click();
    });
    sprawdz("sickness days");
}

// The range group's link tells what the used-leave list shows, in a poster
// over the dialog, as the program's other "Czytaj więcej" links do.
TEST_F(WykazyAbsencji, UsedLeaveListsLinkTellsWhatTheListShows)
{
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    bool sprawdzony = false;
    Raport<TkadWykazUrlop>(*p, QStringLiteral("&Zestawienie wykorzystanych urlopów"), [&](TkadWykazUrlop* o) {
        // The guard closes the poster and cancels the dialog on every way out of the callback,
        // including an ASSERT that returns early, so the report call does not wait on a dialog
        // left open.
        const auto koniec = qScopeGuard([o] {
            ZamknijPlakat();
            o->BtnAnul->click();
        });
        QLabel* link = o->findChild<QLabel*>(QStringLiteral("InfoUrlZalegly"));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->text().contains(QStringLiteral(">Czytaj więcej o wykazie</a>")));
        auto* grupa = qobject_cast<QGroupBox*>(link->parentWidget());
        ASSERT_NE(grupa, nullptr) << "the link stands in a group";
        EXPECT_EQ(grupa->title(), QStringLiteral(" Zakres "));
        // Any poster left over is closed first, so the AktualnyPlakat checked after the signal is
        // the one this link opened.
        ZamknijPlakat();
        // Emits the label's signal as a click on the link would; the target string is not what the
        // checks below depend on.
        emit link->linkActivated(QStringLiteral("#"));
        ASSERT_NE(AktualnyPlakat, nullptr);
        EXPECT_TRUE(AktualnyPlakat->isVisible());
        EXPECT_TRUE(AktualnyPlakat->Fkomorki.contains(QStringLiteral("Wykaz pokazuje osoby")));
        EXPECT_TRUE(AktualnyPlakat->Fkomorki.contains(QStringLiteral("dobową normę czasu pracy")));
        EXPECT_TRUE(AktualnyPlakat->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_wykaz_urlopow_plakat.png")));
        sprawdzony = true;
    });
    // Proves the callback ran at all. Without this, a dialog that never opened would pass every
    // check inside it.
    EXPECT_TRUE(sprawdzony);
}

TEST_F(WykazyAbsencji, SicknessListCountsTheLimitFromJanuaryAndByAge)
{
    const int c = Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    Ustaw(c, "Urodzony", QStringLiteral("1980-05-10"));
    // Sickness from 5 to 20 January 2026: 16 calendar days and 11 working days, since the 6th is a
    // holiday, which gives 88 hours. Sickness from 2 to 25 March: 24 calendar days and 18 working
    // days, which gives 144 hours.
    Wpis(c, pa_DniNiezdChorobo, D(2026, 1, 5), D(2026, 1, 20));
    Wpis(c, pa_DniNiezdChorobo, D(2026, 3, 2), D(2026, 3, 25));
    // An accident absence on 2 and 3 February: 2 days and 16 hours. It is the only entry that
    // rodzaj 1 lists.
    Wpis(c, pa_DniNiezdWypadko, D(2026, 2, 2), D(2026, 2, 3));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    struct Tprzypadek {
        const char* urodzony;
        int msc1, msc2, rodzaj;
        const char* wiersz;
    };
    // March: 144 hours, 18 working and 24 calendar days; with January's 16 the
    // 40 days pass the limit of 33 by 7. January alone leaves 17. The 6th of
    // January is a holiday.
    const Tprzypadek przypadki[] = {
        {"1980-05-10", 3, 3, 0, "Cieślak Jan 144 18 24 33 0 7"},
        {"1980-05-10", 1, 1, 0, "Cieślak Jan 88 11 16 33 17"},
        {"1975-05-10", 1, 1, 0, "Cieślak Jan 88 11 16 14 0 2"},
        {"1980-05-10", 2, 2, 1, "Cieślak Jan 16 2 2"},
        {"1980-05-10", 2, 3, 2, "Cieślak Jan 160 20 26 33 0 7"},
    };
    bool pierwszy = true;
    for (const Tprzypadek& z : przypadki) {
        SCOPED_TRACE(z.wiersz);
        // Each case stores its birth date, and the view is refreshed so the board reports from the
        // changed record.
        Ustaw(c, "Urodzony", QString::fromLatin1(z.urodzony));
        p->OdswiezWidok();
        const QStringList t = Choroby(*p, z.msc1, z.msc2, z.rodzaj, pierwszy);
        pierwszy = false;
        EXPECT_TRUE(t.contains(QString::fromUtf8(z.wiersz))) << t.join('\n').toStdString();
        p->Edytorek->hide();
    }
    // The title is the board's, kept for the window's life with the clerk's change.
    EXPECT_TRUE(p->FtytulWykazNiezdol.endsWith(QStringLiteral(" - Wykaz dni niezdoln.do pracy")));
    // The title typed in the dialog replaces the board's stored title and heads the list that is
    // shown.
    Raport<TKadWykazChor>(*p, QStringLiteral("W&ykaz dni niezdolności do pracy"), [](TKadWykazChor* o) {
        o->EdyTytul->setText(QStringLiteral("Choroby w marcu"));
        o->BtnEkran->click();
    });
    EXPECT_EQ(p->FtytulWykazNiezdol, QStringLiteral("Choroby w marcu"));
    EXPECT_TRUE(Przyciete(Tresc(*p).split(u'\n')).contains(QStringLiteral("Choroby w marcu")));
    p->Edytorek->hide();
}

TEST_F(WykazyAbsencji, LeaveEntitlementIsRecalculatedAndCopiedPersonByPerson)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    const int c = Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    for (int id : {a, b, c})
        Ustaw(id, "Etat", QStringLiteral("001001"));
    // Ten years, full time, 20 stored; ten years at half time, 26 stored; eight months.
    Ustaw(a, "Zatrudniony", QStringLiteral("2016-01-01"));
    Ustaw(a, "UrlopDni", 20);
    Ustaw(b, "Zatrudniony", QStringLiteral("2016-01-01"));
    Ustaw(b, "Etat", QStringLiteral("001002"));
    Ustaw(b, "UrlopDni", 26);
    Ustaw(c, "Zatrudniony", QStringLiteral("2025-10-15"));
    Ustaw(c, "UrlopDni", 20);
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    // The tool writes to the HR table, so the board is switched to editing unless it already is.
    if (!p->AktualnieZapis)
        p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
    ASSERT_TRUE(p->AktualnieZapis);
    // Opens the entitlement tool and sets whether each change is asked about before it is written.
    // It then presses recalculate and returns the report's trimmed lines.
    const auto przelicz = [p](bool pytaj, bool grab = false) {
        WDialogu<TKadUrlopWym>([=](TKadUrlopWym* o) {
            o->cbWymiarPytaj->setChecked(pytaj);
            if (grab)
                o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_wymiar_urlopu.png"));
            o->BtnPrzelicz->click();
        });
        // The dialog handler is registered first, because the dialog opens inside trigger.
        p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryUrlopWymiar"))->trigger();
        return Przyciete(Tresc(*p).split(u'\n'));
    };
    // The lines before the not-done heading form the done list; the heading and every line after
    // it form the not-done list.
    const auto listy = [](const QStringList& t) {
        const int nie = static_cast<int>(t.indexOf(QStringLiteral("LISTA OSÓB, KTÓRYM NIE WYKONANO OPERACJI")));
        return std::pair{t.mid(0, nie), t.mid(nie)};
    };

    Skrypt().Wyczysc();
    // One "Yes" is queued for the single question. That question concerns Adamski, and its text
    // shows the stored 20 and the computed 26.
    Skrypt().odpowiedzi = {mrTak};
    QStringList t = przelicz(true, true);
    // Adamski goes from 20 to 26. Bednarz's computed value is below his stored 26, so he is left
    // as he is and goes to the not-done list. Cieślak, hired on 15.10.2025, keeps 20 and appears
    // in neither list.
    EXPECT_DOUBLE_EQ(Kolumna(a, "UrlopDni"), 26);
    EXPECT_DOUBLE_EQ(Kolumna(b, "UrlopDni"), 26) << "a smaller value is not written";
    EXPECT_DOUBLE_EQ(Kolumna(c, "UrlopDni"), 20);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("aktualny wymiar urlopu = 20")));
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("obliczony wymiar urlopu = 26")));
    auto [zrobione, niezrobione] = listy(t);
    EXPECT_TRUE(t.contains(QStringLiteral("****** PRZELICZANIE WYMIARU URLOPÓW ******"))) << t.join('\n').toStdString();
    EXPECT_TRUE(zrobione.contains(QStringLiteral("Adamski Jan")));
    EXPECT_TRUE(niezrobione.contains(QStringLiteral("Bednarz Jan")));
    EXPECT_FALSE(t.contains(QStringLiteral("Cieślak Jan"))) << "under a year: in neither list";
    p->Edytorek->hide();

    // Without the question: written at once.
    Ustaw(a, "UrlopDni", 20);
    Skrypt().Wyczysc();
    t = przelicz(false);
    EXPECT_DOUBLE_EQ(Kolumna(a, "UrlopDni"), 26);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(listy(t).first.contains(QStringLiteral("Adamski Jan")));
    p->Edytorek->hide();

    // Copy to 2025, twice: the second time only a person whose values differ again is refused.
    const auto kopiuj = [p] {
        WDialogu<TKadUrlopWym>([](TKadUrlopWym* o) {
            EXPECT_EQ(o->ComboRok->currentText(), QStringLiteral("2025"));
            o->BtnKopiuj->click();
        });
        p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryUrlopWymiar"))->trigger();
        return Przyciete(Tresc(*p).split(u'\n'));
    };
    t = kopiuj();
    // Adamski's 26 is copied, and the first 10 characters of the stored previous-year date are the
    // first day of 2025.
    EXPECT_DOUBLE_EQ(Kolumna(a, "UrlPoprzDni"), 26);
    EXPECT_EQ(FirmaTestu().Baza()->Wartosc(TtekstSQL("SELECT UrlPoprzRok FROM TBL_KADRY WHERE IDOSOBY = ")
                                            + TtekstSQL::Wartosc(a)).toString().left(10),
              QStringLiteral("2025-01-01"));
    EXPECT_TRUE(listy(t).first.contains(QStringLiteral("Adamski Jan"))) << t.join('\n').toStdString();
    p->Edytorek->hide();
    // Cieślak's current value becomes 21 while his copied value is still 20, so his two values
    // differ and the second copy refuses him instead of overwriting.
    Ustaw(c, "UrlopDni", 21);
    t = kopiuj();
    EXPECT_DOUBLE_EQ(Kolumna(c, "UrlPoprzDni"), 20);
    std::tie(zrobione, niezrobione) = listy(t);
    EXPECT_TRUE(niezrobione.contains(QStringLiteral("Cieślak Jan"))) << t.join('\n').toStdString();
    // The second copy lists only changed or refused persons: Adamski's equal values keep him out
    // of the report, and with nothing done the done list says so.
    EXPECT_FALSE(t.contains(QStringLiteral("Adamski Jan"))) << "its two values are equal";
    EXPECT_TRUE(zrobione.contains(QStringLiteral("(brak osób)")));
    p->Edytorek->hide();
}

TEST_F(WykazyAbsencji, AReadOnlyUserChangesNoEntitlement)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Ustaw(a, "Etat", QStringLiteral("001001"));
    Ustaw(a, "Zatrudniony", QStringLiteral("2016-01-01"));
    Ustaw(a, "UrlopDni", 20);
    Tuzytkownik czytelnik;
    // The current user is replaced by one whose only set field is uuKad. The checks below show
    // that such a user sees HR but cannot save.
    czytelnik.uuKad = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryUrlopWymiar"))->isEnabled());
    // Past the menu, the tool itself refuses before its window.
    bool okno = false;
    // okno records whether the tool's window opens at all; it must stay false because the tool
    // refuses before that.
    WDialogu<TKadUrlopWym>([&okno](TKadUrlopWym* o) {
        okno = true;
        o->BtnPrzelicz->click();
    });
    Skrypt().Wyczysc();
    // Calls the handler straight from the hook table to get past the disabled menu item, so the
    // tool's own rights check is what is tested. at throws if the handler is missing.
    HakiAkcjiKadr().at(QStringLiteral("AkcjaKadryUrlopWymiar"))(*p);
    EXPECT_FALSE(okno);
    EXPECT_DOUBLE_EQ(Kolumna(a, "UrlopDni"), 20);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie ma uprawnień do zapisywania")))
        << Skrypt().OstatniTekst().toStdString();
}

TEST_F(WykazyAbsencji, DeadlinesSeniorityAndTheTwentySixthBirthday)
{
    const int a = Pracownik(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Pracownik(QStringLiteral("Bednarz"), QStringLiteral("Jan"));
    const int c = Pracownik(QStringLiteral("Cieślak"), QStringLiteral("Jan"));
    // Seniority on 15.06.2026, both days counted: 4 years 11 months 30 days, and 5 years 1 day.
    Ustaw(a, "Zatrudniony", QStringLiteral("2021-06-16"));
    Ustaw(b, "Zatrudniony", QStringLiteral("2021-06-15"));
    Ustaw(c, "Zatrudniony", QStringLiteral("2024-01-01"));
    // Adamski's next medical exam is due today and Bednarz's on 31 January. Cieślak has none, so
    // he lands in the not-filled group.
    Ustaw(a, "BadaniaNast", QStringLiteral("2026-06-15"));
    Ustaw(b, "BadaniaNast", QStringLiteral("2026-01-31"));
    // Worked birthdays: Adamski turns 26 on 15.05.2026, Bednarz on 14.05.2026 and Cieślak on
    // 15.07.2026.
    Ustaw(a, "Urodzony", QStringLiteral("2000-05-15"));
    Ustaw(b, "Urodzony", QStringLiteral("2000-05-14"));
    Ustaw(c, "Urodzony", QStringLiteral("2000-07-15"));
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    std::vector<std::pair<const char*, QStringList>> odpowiedzi;
    // Every question runs inside one dialog callback. pytaj presses a button and stores the
    // editor's trimmed lines under a label, so answer i below is the i-th recorded press.
    WDialogu<TKadTerminy>([&](TKadTerminy* o) {
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_terminy.png"));
        const auto pytaj = [&](const char* nazwa, QPushButton* b) {
            b->click();
            odpowiedzi.emplace_back(nazwa, Przyciete(Tresc(*p).split(u'\n')));
        };
        // No card without date fields, none at the end.
        EXPECT_FALSE(o->FpolaDat.empty() || o->FpolaDat.back().pole.isEmpty());
        for (size_t i = 0; i + 1 < o->FpolaDat.size(); ++i)
            EXPECT_FALSE(o->FpolaDat[i].pole.isEmpty() && o->FpolaDat[i + 1].pole.isEmpty()) << i;
        // The index of the exam field in FpolaDat is used for both date combos below. This relies
        // on the combos listing the fields in the same order as FpolaDat.
        int badania = -1;
        for (size_t i = 0; i < o->FpolaDat.size(); ++i)
            if (o->FpolaDat[i].pole == QLatin1String("BadaniaNast"))
                badania = static_cast<int>(i);
        EXPECT_GE(badania, 0);
        EXPECT_TRUE(o->FpolaDat.front().pole.isEmpty()) << "a card's title first";

        // Above 5 years and 1 day, strictly: Bednarz's exact 5 years and 1 day and Adamski's
        // shorter service both stay out.
        o->EdyLatW->setValue(5);
        o->EdyDniW->setValue(1);
        pytaj("above 5 years 1 day", o->BtnStaz);
        // With zero bounds every person is listed with their seniority.
        o->EdyLatW->setValue(0);
        o->EdyDniW->setValue(0);
        pytaj("all", o->BtnStaz);
        // With no field chosen, the "what date" button only shows a message. It is pressed
        // directly rather than through pytaj, which is why six answers are recorded and not seven.
        Skrypt().Wyczysc();
        o->BtnJakaData->click();
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie wybrano pola daty")));
        o->CboPolaOkres->setCurrentIndex(badania);
        // One month is added to each person's exam date.
        o->EdyMsc2->setValue(1);
        pytaj("one month on", o->BtnJakaData);
        o->cboPolaTermin->setCurrentIndex(badania);
        // The deadline date is today, so Adamski's deadline of today counts as passed by 0 days.
        o->EdyData3->setText(QStringLiteral("15.06.2026"));
        pytaj("passed", o->BtnTermin);
        o->RadioNie->setChecked(true);
        pytaj("not passed", o->BtnTermin);
        // The 26th-birthday range is 15.05 to 15.07.2026, with both ends included.
        o->EdyDataXXod->setText(QStringLiteral("15.05.2026"));
        o->EdyDataDoXX->setText(QStringLiteral("15.07.2026"));
        pytaj("26", o->BtnWiek);
        o->BtnZamknij->click();
    });
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryAlarmDat"))->trigger();
    // Two seniority answers, one date answer, two deadline answers and one age answer, in that
    // order.
    ASSERT_EQ(odpowiedzi.size(), 6u);
    const auto ma = [&](size_t i, const char* wiersz) {
        return odpowiedzi[i].second.contains(QString::fromUtf8(wiersz));
    };
    const auto tekst = [&](size_t i) { return odpowiedzi[i].second.join('\n').toStdString(); };
    // The bounds are strict: a seniority equal to the lower bound is not above it.
    EXPECT_FALSE(QString::fromStdString(tekst(0)).contains(QStringLiteral("Bednarz"))) << tekst(0);
    EXPECT_FALSE(QString::fromStdString(tekst(0)).contains(QStringLiteral("Adamski"))) << tekst(0);
    EXPECT_TRUE(ma(1, "Adamski Jan 4 lat 11 mies 30 dni")) << tekst(1);
    EXPECT_TRUE(ma(1, "Bednarz Jan 5 lat 0 mies 1 dni")) << tekst(1);
    EXPECT_TRUE(ma(1, "Cieślak Jan 2 lat 5 mies 15 dni")) << tekst(1);
    // A month after 31 January is the last of February; the empty field is listed apart.
    EXPECT_TRUE(ma(2, "Bednarz Jan pole = 31.01.2026 okres = 28.02.2026")) << tekst(2);
    EXPECT_TRUE(ma(2, "OSOBY NIE UWZGLĘNIONE Z POWODU NIE WYPEŁNIENIA TEGO POLA")) << tekst(2);
    EXPECT_TRUE(ma(2, "Cieślak Jan")) << tekst(2);
    // The deadline on the day itself has passed by nothing, and never "not passed".
    EXPECT_TRUE(ma(3, "Adamski Jan przekroczono o 0 lat 0 mies 0 dni")) << tekst(3);
    EXPECT_FALSE(QString::fromStdString(tekst(4)).contains(QStringLiteral("Adamski Jan pozostało"))) << tekst(4);
    // 26 on 15.05.2026 is in, a day earlier is out.
    EXPECT_TRUE(ma(5, "Adamski Jan 15.05.2026")) << tekst(5);
    EXPECT_TRUE(ma(5, "Cieślak Jan 15.07.2026")) << tekst(5);
    EXPECT_FALSE(QString::fromStdString(tekst(5)).contains(QStringLiteral("Bednarz"))) << tekst(5);

    // The card's link opens the same window.
    bool link = false;
    // A second handler for the same dialog type, registered before the card's link signal is
    // emitted with an empty target.
    WDialogu<TKadTerminy>([&link](TKadTerminy* o) {
        link = true;
        o->BtnZamknij->click();
    });
    emit p->LabAlarmDat->linkActivated(QString());
    EXPECT_TRUE(link);
}

TEST_F(WykazyAbsencji, LeaveEntitlementCopyTouchesOnlyTheFilteredGroup)
{
    std::vector<int> id;
    for (const char* n : {"Adamski", "Borowski", "Cichy", "Dudek"}) {
        // Each of the four is stored with a current entitlement of 26, so a copy shows up as 26 in
        // the previous-year column.
        id.push_back(Pracownik(QString::fromLatin1(n), QStringLiteral("Jan"), false));
        Ustaw(id.back(), "UrlopDni", 26);
    }
    TKADforma* p = Otworz();
    ASSERT_NE(p, nullptr);
    // Walks the board's rows and marks every person but Borowski. The filter is then turned on,
    // and the copy below must respect it.
    for (p->exDaneSet->Pierwszy(); !p->exDaneSet->Eof(); p->exDaneSet->Nastepny())
        if (p->MK->KadryIDOSOBY->Calkowita() != id[1])
            p->MK->ZaznaczBiezaca(true, true);
    p->WykonajAkcje(QStringLiteral("AkcjaPDFaktywuj"));
    ASSERT_TRUE(p->AktualnieFiltr);
    if (!p->AktualnieZapis)
        p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
    WDialogu<TKadUrlopWym>([](TKadUrlopWym* o) { o->BtnKopiuj->click(); });
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryUrlopWymiar"))->trigger();
    for (size_t i = 0; i < id.size(); ++i)
        EXPECT_DOUBLE_EQ(Kolumna(id[i], "UrlPoprzDni"), i == 1 ? 0 : 26) << i;
    const QString t = Tresc(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("Dudek Jan")));
    EXPECT_FALSE(t.contains(QStringLiteral("Borowski Jan")));
    EXPECT_TRUE(p->AktualnieFiltr) << "the board's view keeps its filter";
}
