// The planning window of working-time schedules over a real firm file: the
// pattern titles and the system patterns, a pattern in use, the person copy
// and its description, the group copy with and without the restriction to
// earlier copies, the template hours, and a user who may only read.
#include "KadryTestowe.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "domain/Uzytkownik.h"
#include "hr/AkcjeKadr.h"
#include "hr/InstalatorKadr.h"
#include "hr/KADforma.h"
#include "hr/PlanKalendarzy.h"
#include "shell/Centrala.h"
#include "shell/EdycjaKalendarza.h"
#include "shell/HakiPlanszy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The year of every window, pattern query and schedule read in this file. The group and template
// tests compare against patterns built for it.
constexpr int Rok = 2026;

class PlanKalendarzy : public KadryTestowe {
protected:

    void SetUp() override
    {
        KadryTestowe::SetUp();
        // MC works on the test firm's database with the firm's current user. The system patterns
        // are filled in here so both system titles exist for Rok before any test.
        MC = std::make_unique<TModulCzas>(nullptr, FirmaTestu().Baza(), FirmaTestu().Uzytkownik());
        MC->UzupelnijWzorceStandardowe();
    }
    void TearDown() override
    {
        // Boards are closed before MC is freed, then the base TearDown runs.
        ZamknijPlansze();
        MC.reset();
        KadryTestowe::TearDown();
    }

    std::unique_ptr<TModulCzas> MC;

    // Builds an identity for a stored person id. The first name is fixed, and only the id and
    // surname vary.
    static Tgodnosc Godnosc(int id, const QString& nazwisko)
    {
        Tgodnosc g;
        g.IDosoby = id;
        g.nazwisko = nazwisko;
        g.imie = QStringLiteral("Jan");
        return g;
    }
    // Opens the planning window on the given page. FrokAkt is set before Odswiez so the refresh
    // loads Rok. The tests pass a null mk for every window not opened over a board.
    static std::unique_ptr<TCPedycja> Okno(TModulCzas& mc, TModulKadry* mk, TstronaPlanu s,
                                           const Tgodnosc& g = Tgodnosc())
    {
        auto o = std::make_unique<TCPedycja>(nullptr, mc, mk, s, g);
        o->FrokAkt = Rok;
        o->Odswiez();
        return o;
    }
    // Saves a picture of the widget in the build folder's obrazy folder, creating the folder first
    // when it is missing.
    static void Zapisz(QWidget* w, const char* nazwa)
    {
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/%1.png").arg(QLatin1String(nazwa)));
    }
    // Looks the pattern up for Rok with both titles trimmed. A title with no row gives 0, which
    // the deletion test checks right after a delete.
    static int IdWzorca(const QString& tytul)
    {
        return Wartosc(TtekstSQL("SELECT IDWZORU FROM TBL_CPwzorce WHERE Rok = ") + TtekstSQL::Wartosc(Rok)
                       + " AND TRIM(Tytul) = " + TtekstSQL::Wartosc(tytul.trimmed()))
            .toInt();
    }
    // Counts only the patterns of Rok, so the patterns of other years do not move the
    // before-and-after checks.
    static int WzorcowRoku() { return Licz(QStringLiteral("TBL_CPwzorce"), TtekstSQL("Rok = ") + TtekstSQL::Wartosc(Rok)); }
    // Reads the person's Rok schedule through MC. The tests expect Wykonano to be false when the
    // person has none.
    TharmonCP Kalendarz(const Tgodnosc& g)
    {
        TharmonCP H;
        MC->CzytajKalendarzOsoby(Rok, g, H);
        return H;
    }
    // The pattern of that title copied to the person as the person page does.
    void Kopiuj(const Tgodnosc& g, const QString& tytul)
    {
        // No board is passed. The window is destroyed when the helper returns, after OsobaKopiuj
        // has stored the copy.
        auto o = Okno(*MC, nullptr, TstronaPlanu::Osoba, g);
        ASSERT_TRUE(o->WskazWzorzec(tytul)) << tytul.toStdString();
        o->OsobaKopiuj();
    }
    // True when any message shown since the last clear contains the fragment.
    static bool Pokazano(const QString& fragment)
    {
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            if (k.tekst.contains(fragment))
                return true;
        return false;
    }
};

// A message as the service shows it: the code cut, "|" a line break.
QString P(const QString& tekst)
{
    // The icon that the code selects is discarded, so only the text takes part in comparisons.
    QString t = tekst;
    Tikony ikona;
    WytnijKodKomunikatu(t, ikona);
    return ZamienKreskiNaEnter(t);
}

// Titles of system patterns 0 and 1, used below as the full and the half pattern. Both exist once
// SetUp has filled in the system patterns.
const QString kPelny = TytulHarmonWzorcowego(0);
const QString kPolowa = TytulHarmonWzorcowego(1);

} // namespace

TEST_F(PlanKalendarzy, PatternTitlesFollowTheirRulesInOrder)
{
    auto o = Okno(*MC, nullptr, TstronaPlanu::Wzorce);
    Zapisz(o.get(), "plan_wzorce");
    struct Przypadek {
        const char* tytul;
        const char* komunikat; // empty: accepted and stored
    };
    // The cases depend on their order: the upper-case title is refused only because the mixed-case
    // one was stored just before. Length counts characters, so the nine-character title is too
    // short although its two Polish letters make it 11 bytes in UTF-8.
    const Przypadek przypadki[] = {
        {"Dziewięć9", "XTytuł kalendarza musi zawierać co najmniej 10 znaków"},
        {"Dziesięć10", ""},
        {"DZIESIĘĆ10", "XNie można wpisać tytułu ! - Istnieje już kalendarz o takim tytule"},
        {"Mój wzorzec(3) zmianowy", "XW tytule nie można użyć wyrażenia  \"Wzorzec(\"|zarezerwowanego dla "
                                    "kalendarzy systemowych"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tytul);
        Skrypt().Wyczysc();
        // Counted before each attempt, so an accepted title must add exactly one pattern.
        const int przed = WzorcowRoku();
        // The title prompt is replaced by a callback that supplies the case's title and confirms
        // it.
        o->ZapytajTytul = [&p](QString& t) {
            t = QString::fromUtf8(p.tytul);
            return true;
        };
        // The time-of-day prompt confirms whatever values it is given.
        o->ZapytajCzasDnia = [](int&, int&) { return true; };
        // A refusal may end in EPrzerwanie. Catching it lets the loop go on to the next case.
        try {
            o->WzorNowy();
        } catch (const EPrzerwanie&) {
        }
        // An empty expected message marks a title that must be accepted and saved.
        if (*p.komunikat) {
            EXPECT_EQ(Skrypt().OstatniTekst(), P(QString::fromUtf8(p.komunikat)));
            EXPECT_FALSE(o->WEdytorze());
            continue;
        }
        ASSERT_TRUE(o->WEdytorze());
        EXPECT_TRUE(o->Fkalendarz->BtnZapisz->isEnabled()) << "a new pattern can only be saved or dropped";
        EXPECT_FALSE(o->Fkalendarz->BtnKoniec->isEnabled());
        Zapisz(o.get(), "plan_edytor");
        // Saving stores the pattern and leaves the editor, so the count rises by exactly one.
        o->Fkalendarz->ZapiszZmiany();
        EXPECT_FALSE(o->WEdytorze());
        EXPECT_EQ(WzorcowRoku(), przed + 1);
    }

    // A rename to the same title in other letters passes at once; a system pattern keeps its title.
    ASSERT_TRUE(o->WskazWzorzec(QStringLiteral("Dziesięć10")));
    // The new title differs from the selected pattern's own title only in letter case, so the
    // duplicate check lets it through.
    o->ZapytajTytul = [](QString& t) {
        t = QStringLiteral("dziesięć10");
        return true;
    };
    o->WzorZmienTytul();
    // The exact-case query finds one row, showing that the stored title itself changed.
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_CPwzorce WHERE Tytul = 'dziesięć10'")).toInt(), 1);
    ASSERT_TRUE(o->WskazWzorzec(kPelny));
    Skrypt().Wyczysc();
    // A system pattern refuses rename and edit alike: a message, then EPrzerwanie, and the window
    // stays out of the editor.
    EXPECT_THROW(o->WzorZmienTytul(), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(),
              P(QStringLiteral("!Nie można zmienić tytułu tego kalendarza ( to specjalny kalendarz systemowy )")));
    EXPECT_THROW(o->WzorEdytuj(), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(),
              P(QStringLiteral("!Nie można edytować tego kalendarza ( to specjalny kalendarz systemowy ).")));
    EXPECT_FALSE(o->WEdytorze());
}

TEST_F(PlanKalendarzy, ASystemPatternIsDeletedAfterTwoQuestionsAndComesBackAPatternInUseStays)
{
    const Tgodnosc kowalski = Godnosc(Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan")), "Kowalski");
    // Copying the half pattern to the person makes it a pattern in use before the delete is tried.
    Kopiuj(kowalski, kPolowa);
    ASSERT_TRUE(Kalendarz(kowalski).Wykonano);

    auto o = Okno(*MC, nullptr, TstronaPlanu::Wzorce);
    const int przed = WzorcowRoku();
    ASSERT_TRUE(o->WskazWzorzec(kPolowa));
    Skrypt().Wyczysc();
    // Two OK answers, because a system pattern is asked about twice before deletion.
    Skrypt().odpowiedzi = {mrOK, mrOK};
    // Both questions are answered, yet the delete fails with EMojeBledy because a person's
    // schedule names the pattern. The schedule still points at it afterwards.
    EXPECT_THROW(o->WzorUsun(), EMojeBledy);
    EXPECT_EQ(WzorcowRoku(), przed) << "a pattern a person's schedule names is not deleted";
    EXPECT_EQ(Skrypt().pokazane.size(), 2u) << "asked twice, a system pattern";
    EXPECT_EQ(IdWzorca(kPolowa), Kalendarz(kowalski).IDwzorKal);

    ASSERT_TRUE(o->WskazWzorzec(kPelny));
    Skrypt().Wyczysc();
    // Cancel on the second question stops the delete without any error.
    Skrypt().odpowiedzi = {mrOK, mrAnuluj};
    o->WzorUsun();
    EXPECT_EQ(WzorcowRoku(), przed) << "the second question answered Cancel";
    Skrypt().odpowiedzi = {mrOK, mrOK};
    o->WzorUsun();
    EXPECT_EQ(WzorcowRoku(), przed - 1);
    EXPECT_EQ(IdWzorca(kPelny), 0);
    // Filling in the system patterns again brings the deleted one back under a nonzero id.
    MC->UzupelnijWzorceStandardowe();
    EXPECT_NE(IdWzorca(kPelny), 0) << "back at the next opening";
}

TEST_F(PlanKalendarzy, APersonCopyIsDescribedByThePatternsStateAndTheSchedulesEdits)
{
    const Tgodnosc nowak = Godnosc(Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan")), "Nowak");
    {
        // The window lives only inside this block, so it is gone before the copy below.
        auto o = Okno(*MC, nullptr, TstronaPlanu::Osoba, nowak);
        EXPECT_EQ(o->LabPosiada->text(), QStringLiteral("Brak kalendarza na wskazany rok"));
        EXPECT_FALSE(o->BtnOsobaEdytuj->isEnabled());
        Zapisz(o.get(), "plan_osoba_bez");
    }
    Kopiuj(nowak, kPelny);
    const TharmonCP H = Kalendarz(nowak);
    EXPECT_EQ(H.IDwzorKal, IdWzorca(kPelny));
    // Right after a copy the schedule is not marked as changed.
    EXPECT_FALSE(H.ZmianyKal);
    // The copy carries the pattern's day off for the Saturday holiday of 15 August.
    EXPECT_EQ(H.DaneKalen(8, 14).PWdnia, pw_RoboSwiet);

    auto o = Okno(*MC, nullptr, TstronaPlanu::Osoba, nowak);
    Zapisz(o.get(), "plan_osoba");
    EXPECT_EQ(o->LabPosiada->text(), QStringLiteral("Posiada kalendarz na wskazany rok"));
    const QString opis = o->PanOsobaKom->text();
    // The description quotes the trimmed pattern title. The double spaces in the expected strings
    // are part of the text.
    EXPECT_TRUE(opis.contains(QStringLiteral("Użyty  wzorzec:   \"") + kPelny.trimmed() + QLatin1Char('"')));
    EXPECT_TRUE(opis.contains(QStringLiteral("Kalendarz IDENTYCZNY ze wzorcem")));
    EXPECT_TRUE(opis.contains(QStringLiteral("wzorzec  NIE BYŁ  modyfikowany")));
    EXPECT_TRUE(opis.contains(QStringLiteral("kalendarz  NIE BYŁ  modyfikowany")));

    // An edit of the person's days: the schedule is marked modified.
    o->OsobaEdytuj();
    ASSERT_TRUE(o->WEdytorze());
    // One day's planned hours are written straight into the editor's working copy. Fzmiany is
    // raised by hand because no editing widget is used, so the save has a change to store.
    o->Fkalendarz->RoboczyCP.DaneKalen(3, 2).PlanHH = 6;
    o->Fkalendarz->Fzmiany = true;
    o->Fkalendarz->ZapiszZmiany();
    // The stored schedule is now marked as changed, and the description switches to both modified
    // phrases.
    EXPECT_TRUE(Kalendarz(nowak).ZmianyKal);
    EXPECT_TRUE(o->PanOsobaKom->text().contains(QStringLiteral("Kalendarz RÓŻNI SIĘ od wzorca")));
    EXPECT_TRUE(o->PanOsobaKom->text().contains(QStringLiteral("kalendarz  MODYFIKOWANO")));

    // The person's schedule deleted after the question.
    Skrypt().odpowiedzi = {mrOK};
    // The queued OK answers the delete question. Afterwards the person has no schedule and the
    // label says so.
    o->OsobaUsun();
    EXPECT_FALSE(Kalendarz(nowak).Wykonano);
    EXPECT_EQ(o->LabPosiada->text(), QStringLiteral("Brak kalendarza na wskazany rok"));
}

TEST_F(PlanKalendarzy, AGroupCopyReplacesOnlyTheChosenMonthsAndSaysSoOrKeepsToEarlierCopies)
{
    const Tgodnosc a = Godnosc(Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan")), "Adamski");
    const Tgodnosc b = Godnosc(Osoba(QStringLiteral("Bednarz"), QStringLiteral("Jan")), "Bednarz");
    const Tgodnosc c = Godnosc(Osoba(QStringLiteral("Cieślak"), QStringLiteral("Jan")), "Cieślak");
    // a starts on the half pattern, b on the full one, and c has no schedule.
    Kopiuj(a, kPolowa);
    Kopiuj(b, kPelny);
    // The board is opened so the group window can work on its MCP and MK. p keeps the last board
    // found on screen.
    TCentrala centrala(nullptr, &FirmaTestu());
    centrala.WykonajAkcje(QStringLiteral("ACotworzKadry"));
    TKADforma* p = nullptr;
    for (QWidget* w : centrala.WydajSpisFormEkranu())
        if (auto* k = qobject_cast<TKADforma*>(w))
            p = k;
    ASSERT_NE(p, nullptr);

    // Only the earlier copies of the full-time pattern: of three persons, one.
    {
        auto o = Okno(*p->MCP, p->MK, TstronaPlanu::Grupa);
        ASSERT_TRUE(o->WskazWzorzec(kPelny));
        // With the restriction ticked, only schedules copied earlier from the chosen pattern are
        // replaced. Three persons are visited and only b is saved; c gets nothing and a keeps the
        // half pattern.
        o->cbGrupaStare->setChecked(true);
        Skrypt().odpowiedzi = {mrOK};
        o->GrupaKopiuj();
        EXPECT_EQ(o->FileOdwiedzono, 3);
        EXPECT_EQ(o->FileZapisano, 1);
        EXPECT_FALSE(Kalendarz(c).Wykonano) << "no schedule is inserted for a person without one";
        EXPECT_EQ(Kalendarz(a).IDwzorKal, IdWzorca(kPolowa));
    }

    auto o = Okno(*p->MCP, p->MK, TstronaPlanu::Grupa);
    Zapisz(o.get(), "plan_grupa");
    ASSERT_TRUE(o->WskazWzorzec(kPelny));
    // Combo indexes 2 and 4 select March to May. The loop below expects the full pattern's hours
    // exactly for months 3 to 5.
    o->ComboGrupaOd->setCurrentIndex(2);
    o->ComboGrupaDo->setCurrentIndex(4);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    o->GrupaKopiuj();
    // With the restriction off, all three persons get the pattern.
    EXPECT_EQ(Skrypt().OstatniTekst(),
              P(QStringLiteral("Liczba osób w grupie lub kadrach:   3|Ilu osobom przypisano kalendarz:   3")));
    TharmonCP pelny, polowa;
    UtworzHarmonWzorcowy(Rok, 0, pelny);
    UtworzHarmonWzorcowy(Rok, 1, polowa);
    const TharmonCP A = Kalendarz(a), C = Kalendarz(c);
    EXPECT_EQ(A.IDwzorKal, IdWzorca(kPelny));
    // Two days are compared for each month, one through DaneKalen and one through the raw dni
    // array. March to May must match the full pattern and the other months the half one.
    for (int m = 1; m <= 12; ++m) {
        const bool zWzorca = m >= 3 && m <= 5;
        EXPECT_EQ(A.DaneKalen(m, 2).PlanHH, (zWzorca ? pelny : polowa).DaneKalen(m, 2).PlanHH) << m;
        EXPECT_EQ(A.DaneKalen.dni[m - 1][0].PlanHH, (zWzorca ? pelny : polowa).DaneKalen.dni[m - 1][0].PlanHH) << m;
    }
    // Only some months now come from the pattern the schedule names, so a's schedule counts as
    // changed.
    EXPECT_TRUE(A.ZmianyKal) << "a partial copy is not the pattern's days";
    // c had no schedule, so all twelve months come from the full pattern and it is not marked
    // changed.
    EXPECT_TRUE(C.DaneTeSame(pelny)) << "a person without a schedule gets all twelve months";
    EXPECT_FALSE(C.ZmianyKal);
    EXPECT_FALSE(Kalendarz(b).ZmianyKal) << "the months copied over the same pattern leave it whole";

    // The person page of a, opened without a board, reads the same modified state.
    auto osoba = Okno(*p->MCP, nullptr, TstronaPlanu::Osoba, a);
    EXPECT_TRUE(osoba->PanOsobaKom->text().contains(QStringLiteral("kalendarz  MODYFIKOWANO")));
    EXPECT_TRUE(osoba->PanOsobaKom->text().contains(QStringLiteral("Kalendarz RÓŻNI SIĘ od wzorca")));
}

TEST_F(PlanKalendarzy, TemplateHoursOfANewPatternAndTheSystemPatterns)
{
    auto o = Okno(*MC, nullptr, TstronaPlanu::Wzorce);
    o->ZapytajTytul = [](QString& t) {
        t = QStringLiteral("Osiem godzin dziennie");
        return true;
    };
    // The time prompt is offered 8:00 as its starting value and accepts it as it is.
    o->ZapytajCzasDnia = [](int& hh, int& mm) {
        EXPECT_EQ(hh, 8);
        EXPECT_EQ(mm, 0);
        return true;
    };
    o->WzorNowy();
    ASSERT_TRUE(o->WEdytorze());
    o->Fkalendarz->ZapiszZmiany();
    TModulCzas M{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    bool jest = false;
    M.OtworzWzorceRoku(Rok, jest);
    ASSERT_TRUE(M.LokalizujWzorzecTytul(QStringLiteral("Osiem godzin dziennie")));
    TharmonCP nowy = M.WydajBiezacyWzorzec();
    // A pattern just created has version 1.
    EXPECT_EQ(nowy.WersjaKal, 1);
    ASSERT_TRUE(M.LokalizujWzorzecTytul(kPelny));
    TharmonCP systemowy = M.WydajBiezacyWzorzec();
    // The new pattern and the system one agree: 14 August is the day off for the Saturday holiday.
    // August has 21 weekdays, less that day 20 days of 8 hours, which is 160.
    for (TharmonCP* h : {&nowy, &systemowy}) {
        EXPECT_EQ(h->DaneKalen(8, 14).PWdnia, pw_RoboSwiet) << "the day off for the Saturday holiday";
        EXPECT_EQ(h->GodPracy(PracaKazda, 8, 8), 160);
    }
    // The pattern of that title exists for 2027 too. Its twelve months give 2008 hours, 251 days
    // of 8 hours.
    M.OtworzWzorceRoku(2027, jest);
    ASSERT_TRUE(M.LokalizujWzorzecTytul(kPelny));
    EXPECT_EQ(M.WydajBiezacyWzorzec().GodPracy(PracaKazda, 1, 12), 2008);

    // An invalid time makes no pattern.
    o->ZapytajTytul = [](QString& t) {
        t = QStringLiteral("Za długi dzień pracy");
        return true;
    };
    // 24:01 is refused with a message and EPrzerwanie, and no pattern is made.
    o->ZapytajCzasDnia = [](int& hh, int& mm) {
        hh = 24;
        mm = 1;
        return true;
    };
    EXPECT_THROW(o->WzorNowy(), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), P(QStringLiteral("XNiepoprawne dane")));
}

TEST_F(PlanKalendarzy, AReadOnlyUserStoresNothing)
{
    const Tgodnosc g = Godnosc(Osoba(QStringLiteral("Lis"), QStringLiteral("Jan")), "Lis");
    // The copy is made while the earlier user is still set, so the person has a stored schedule
    // that the read-only user must not change.
    Kopiuj(g, kPelny);
    const int osob = Licz(QStringLiteral("TBL_CPosoby"));
    const int wzorcow = Licz(QStringLiteral("TBL_CPwzorce"));
    // The firm's user is replaced by one with only uuKad set. No planning operation after this may
    // store anything.
    Tuzytkownik czytelnik;
    czytelnik.uuKad = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    auto o = Okno(*MC, nullptr, TstronaPlanu::Osoba, g);
    ASSERT_TRUE(o->WskazWzorzec(kPolowa));
    Skrypt().Wyczysc();
    // Four OK answers are queued for any questions the operations ask.
    Skrypt().odpowiedzi = {mrOK, mrOK, mrOK, mrOK};
    o->OsobaKopiuj();
    o->OsobaUsun();
    o->OsobaEdytuj();
    EXPECT_FALSE(o->WEdytorze());
    auto w = Okno(*MC, nullptr, TstronaPlanu::Wzorce);
    w->ZapytajTytul = [](QString& t) {
        t = QStringLiteral("Tytuł czytelnika");
        return true;
    };
    w->WzorNowy();
    w->WzorUsun();
    EXPECT_FALSE(w->WEdytorze());
    EXPECT_EQ(Licz(QStringLiteral("TBL_CPosoby")), osob);
    EXPECT_EQ(Licz(QStringLiteral("TBL_CPwzorce")), wzorcow);
    // The schedule still names the full pattern, although the half one was selected for the copy.
    EXPECT_EQ(Kalendarz(g).IDwzorKal, IdWzorca(kPelny));
    EXPECT_EQ(Skrypt().pokazane.size(), 5u) << "the rights message, once per operation";
}

TEST_F(PlanKalendarzy, ClosingTheEditorPageAsksAndTheYearMenuAsksOnlyForAnotherYear)
{
    auto o = Okno(*MC, nullptr, TstronaPlanu::Wzorce);
    o->show();
    Skrypt().Wyczysc();
    // Choosing the year already shown asks nothing. Another year asks once and, answered OK,
    // reloads the window for that year.
    o->WybierzRok(Rok);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    Skrypt().odpowiedzi = {mrOK};
    o->WybierzRok(Rok + 1);
    EXPECT_EQ(o->FrokAkt, Rok + 1);
    EXPECT_EQ(o->EdyRok->text(), QString::number(Rok + 1));
    ASSERT_TRUE(o->WskazWzorzec(kPelny));
    // Browsing a pattern opens the editor page, which hides the window's own close button.
    o->WzorPrzegladaj();
    ASSERT_TRUE(o->WEdytorze());
    EXPECT_FALSE(o->BtnZamknij->isVisible());
    Skrypt().Wyczysc();
    // Cancel on the close question keeps the window open.
    Skrypt().odpowiedzi = {mrAnuluj};
    o->close();
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Czy na pewno zamknąć planszę ?"));
    // Once the editor is left, closing the window hides it.
    o->Fkalendarz->KoniecEdycji();
    EXPECT_FALSE(o->WEdytorze());
    o->close();
    EXPECT_FALSE(o->isVisible());
}
