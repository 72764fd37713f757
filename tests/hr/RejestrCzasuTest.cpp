// The register of working-time and absence periods: the entry dialog's checks
// as one table over a person's May 2026 schedule, and the register window over
// a real firm file (adding through the dialog, the missing schedule, the
// whole-year view, deleting).
#include "../database/FirmaTestowa.h"
#include "Modalne.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/Schematy.h"
#include "database/dostep/Pole.h"
#include "dialogs/Kontekst.h"
#include "domain/Uzytkownik.h"
#include "framework/core/DataSeryjna.h"
#include "framework/ui/MojeGrid.h"
#include "hr/RejestrCzasu.h"
#include "hr/SumaPozycji.h"
#include "shell/HarmonogramOkno.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Builds a register date from calendar year, month and day through QDate and DataZQDate, so the
// tables below can name real days instead of serial numbers.
TDataSeryjna DataRejestru(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

// Converts a message constant into the form the message script records: WytnijKodKomunikatu cuts
// its code into an icon that is thrown away, and ZamienKreskiNaEnter rewrites the rest. Expected
// texts must always pass through here before being compared with OstatniTekst or pokazane.
QString Pokazany(const QString& tekst)
{
    QString t = tekst;
    Tikony ikona;
    WytnijKodKomunikatu(t, ikona);
    return ZamienKreskiNaEnter(t);
}

// Picks the line whose code begins with kod in the pick list that opens next.
void WybierzZListy(const QString& kod)
{
    // The pick list is modal, so the caller's WybierzKod blocks until it closes; this timer polls
    // every 10 ms from the running event loop until a visible TdlgKontekst exists. It has no
    // parent and removes itself with deleteLater once it has acted, so it must be armed before the
    // call that opens the list.
    auto* zegar = new QTimer;
    zegar->setInterval(10);
    QObject::connect(zegar, &QTimer::timeout, [zegar, kod] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* lista = qobject_cast<TdlgKontekst*>(w);
            // Widgets that are not a TdlgKontekst, or are not yet shown, are passed over, so the
            // poll keeps waiting instead of acting on a list before it is up.
            if (!lista || !lista->isVisible())
                continue;
            // Stopping first makes the handler act once: a single list gets its row chosen, and
            // later timeouts cannot pick again in another list.
            zegar->stop();
            zegar->deleteLater();
            // The first row whose code starts with the given prefix becomes current. If none
            // matches, the current cell stays where it was and Wybierz still runs; the "WOLNE"
            // call below uses a group title row this way.
            for (int r = 0; r < lista->Siatka->rowCount(); ++r)
                if (lista->Kod(r).startsWith(kod)) {
                    lista->Siatka->setCurrentCell(r, 0);
                    break;
                }
            lista->Wybierz();
            return;
        }
    });
    zegar->start();
}

// Each call builds a new pattern schedule for 2026 with UtworzHarmonWzorcowy, so no dialog shares
// schedule state with another. The weekday cases rely on its calendar, e.g. 9 May 2026 is a
// Saturday, 11 May a Monday.
TharmonCP Harmonogram2026()
{
    TharmonCP h;
    UtworzHarmonWzorcowy(2026, 0, h);
    return h;
}

// Texts are kept in their stored form, with the leading mark and '|' separators, and compared only
// after Pokazany. Doubled spaces are part of the message and must match exactly.
const QString kOkresMsg = QStringLiteral("XOkres dłuższy niż 1 dzień - zaznacz pole:|Wpisany czas obowiązuje dla "
                                         "wszystkich dni  okresu");
const QString kRemark13 = QStringLiteral("Okres zawiera dni, w których przekroczono|dopuszczalny limit godzin pracy = "
                                         "13 godz.");
const QString kRemark100 = QStringLiteral("Okres zawiera dni wolne, w których  |obowiązują nadgodziny  100 procent. ");
const QString kKolizja = QStringLiteral("!Wpisany okres koliduje z innym wpisem rejestru|( podświetlonym w tabelce: "
                                        "\"Pozycje rejestru\" )|Nałożenie okresów spowoduje  LICZNE  BŁĘDY !||        "
                                        "       Czy mimo to zatwierdzić ?");

} // namespace

TEST(RejestrCzasu, SprawdzeniaPozycjiJednaTabela)
{
    // kod 0 leaves the code unset, and hh/mm are typed only when the hour edit is enabled after
    // the code is set. okres is the period box, uwagi the remarks box, and zHarmonogramu selects
    // schedule time. flagi is the Dpas.Flagi value expected after acceptance.
    struct Przypadek {
        const char* opis;
        int kod;
        TDataSeryjna od, doD;
        const char *hh, *mm, *znaki;
        bool okres, uwagi, zHarmonogramu;
        QString komunikat;     // empty: accepted
        QString uwaga;         // a text the warning question holds
        int flagi;
    };
    const QString zaPozno = QStringLiteral("XZbyt późna data końca okresu");
    // Date-range refusals come first, then missing input, mark checks, time limits and per-code
    // length limits, and last the accepted cases that still ask a question. For example, code 500
    // over 11–13 May with the period box set is accepted with FlagaPasCzasOkresu after asking
    // about 3 days. The same code over 11–16 May is refused with the 5-day limit. 24:00 is
    // accepted and 24:01 refused.
    const Przypadek przypadki[] = {
        {"30.05-2.06", 750, DataRejestru(2026, 5, 30), DataRejestru(2026, 6, 2), "", "", "", false, true, false, zaPozno, {}, 0},
        {"1-3.06", 750, DataRejestru(2026, 6, 1), DataRejestru(2026, 6, 3), "", "", "", false, true, false, zaPozno, {}, 0},
        {"28-30.04", 750, DataRejestru(2026, 4, 28), DataRejestru(2026, 4, 30), "", "", "", false, true, false,
         QStringLiteral("XData początku okresu wykracza poza miesiąc raportu"), {}, 0},
        {"do przed od", 750, DataRejestru(2026, 5, 12), DataRejestru(2026, 5, 11), "", "", "", false, true, false,
         QStringLiteral("XNieprawidłowa kolejność dat okresu"), {}, 0},
        {"bez dat", 750, 0, 0, "", "", "", false, true, false, QStringLiteral("XNie wprowadzono okresu"), {}, 0},
        {"bez kodu", 0, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 11), "", "", "", false, true, false,
         QStringLiteral("XNie wprowadzono pozycji"), {}, 0},
        {"urlop N", 750, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 12), "", "", "N", false, true, false, {}, {}, 0},
        {"urlop NN", 750, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 12), "", "", "NN", false, true, false,
         QStringLiteral("XNieprawidłowe oznaczenie rodzaju urlopu"), {}, 0},
        {"urlop X", 750, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 12), "", "", "X", false, true, false,
         QStringLiteral("XNieprawidłowe oznaczenie rodzaju urlopu"), {}, 0},
        {"macierzyński R", 900, DataRejestru(2026, 5, 1), DataRejestru(2026, 5, 31), "", "", "R", false, true, false, {}, {}, 0},
        {"macierzyński N", 900, DataRejestru(2026, 5, 1), DataRejestru(2026, 5, 31), "", "", "N", false, true, false,
         QStringLiteral("XNieprawidłowe oznaczenie typu okresu urlopu macierzyńskiego"), {}, 0},
        {"nadgodziny ze znakiem", 500, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 11), "2", "0", "A", false, true, false,
         QStringLiteral("XTa pozycja nie może posiadać oznaczenia"), {}, 0},
        {"24:00", 510, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 11), "24", "0", "", false, false, false, {}, {}, 0},
        {"24:01", 510, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 11), "24", "1", "", false, false, false,
         QStringLiteral("XWpisano okres czasu dłuższy niż 24 godziny"), {}, 0},
        {"bez czasu", 510, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 11), "0", "0", "", false, true, false,
         QStringLiteral("XTa pozycja wymaga określenia czasu"), {}, 0},
        {"3 dni bez pola", 500, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 13), "2", "0", "", false, true, false, kOkresMsg, {}, 0},
        {"3 dni z polem", 500, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 13), "2", "0", "", true, true, false, {},
         QStringLiteral("!Podano okres  3 dni|Czy wpisać ten okres ?"), FlagaPasCzasOkresu},
        {"6 dni nadgodzin", 500, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 16), "2", "0", "", true, true, false,
         QStringLiteral("XZa długi okres - dozwolone 5 dni"), {}, 0},
        {"2 dni rozliczenia", 751, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 12), "2", "0", "", true, true, false,
         QStringLiteral("XZa długi okres - dozwolony 1 dzień"), {}, 0},
        {"3 dni art188", 760, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 13), "", "", "", false, true, false,
         QStringLiteral("XZa długi okres - dozwolone 2 dni"), {}, 0},
        {"nadgodziny w sobotę", 500, DataRejestru(2026, 5, 9), DataRejestru(2026, 5, 9), "4", "0", "", false, true, false, {},
         kRemark100, 0},
        {"6 h 100% w dniu 8 h", 501, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 11), "6", "0", "", false, true, false, {},
         kRemark13, 0},
        {"noc z harmonogramu", 510, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 12), "", "", "", false, true, true, {},
         QStringLiteral("!Podano okres  2 dni|Czy wpisać ten okres ?"), FlagaPasCzasHarmon},
        {"minuty", 500, DataRejestru(2026, 5, 11), DataRejestru(2026, 5, 11), "1", "30", "", false, true, false, {},
         QStringLiteral("!W ramce \"Czas\" podano minuty|Czy potwierdzasz wpis minut ?"), 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Clearing the script first makes OstatniTekst and pokazane describe this case only.
        Skrypt().Wyczysc();
        TnotaPas n;
        n.aRok = 2026;
        n.aMies = 5;
        // The empty list of other entries keeps the collision question out of these cases.
        TCPrejDial d(nullptr, Harmonogram2026(), n, {});
        if (p.kod) {
            EXPECT_TRUE(d.UstawKod(p.kod));
        }
        d.UstawDaty(p.od, p.doD);
        d.cbUwagi->setChecked(p.uwagi);
        // The schedule radio must be enabled for the code, and choosing it disables the hour edit.
        // After that, the case's hh/mm are never typed.
        if (p.zHarmonogramu) {
            ASSERT_TRUE(d.rbHarmon->isEnabled());
            d.rbHarmon->setChecked(true);
            EXPECT_FALSE(d.EdyGodz->isEnabled());
        }
        // For codes whose time frame is off, such as 750, the empty hh/mm strings and the period
        // box are left untouched.
        if (d.EdyGodz->isEnabled()) {
            d.EdyGodz->setText(QString::fromLatin1(p.hh));
            d.EdyMin->setText(QString::fromLatin1(p.mm));
            d.cbOkres->setChecked(p.okres);
        }
        // The mark is typed for every case. For code 500 the edit is read-only, but setText still
        // works programmatically, so "nadgodziny ze znakiem" reaches the refusal about a mark.
        d.EdyZnaki->setText(QString::fromLatin1(p.znaki));
        d.BtnZatwierdz->click();
        if (p.komunikat.isEmpty()) {
            // On failure, the last recorded message is printed, naming the check that refused.
            EXPECT_EQ(d.result(), QDialog::Accepted) << Skrypt().OstatniTekst().toStdString();
            EXPECT_EQ(d.Fnotka.Dpas.Flagi, p.flagi);
            EXPECT_EQ(d.Fnotka.Dpas.OdData, p.od);
            // With time taken from the schedule, the stored entry must hold no typed time, so
            // miczas() is 0.
            if (p.zHarmonogramu) {
                EXPECT_EQ(d.Fnotka.Dpas.miczas(), 0);
            }
        } else {
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_EQ(Skrypt().OstatniTekst(), Pokazany(p.komunikat));
        }
        // The warning text is searched in every recorded message, since a later question may
        // follow it. The last message must still be headed "Ostrzeżenie".
        if (!p.uwaga.isEmpty()) {
            bool jest = false;
            for (const auto& z : Skrypt().pokazane)
                jest = jest || z.tekst.contains(Pokazany(p.uwaga));
            EXPECT_TRUE(jest) << Skrypt().OstatniTekst().toStdString();
            EXPECT_EQ(Skrypt().pokazane.back().naglowek, "Ostrzeżenie");
        }
        // With the remarks box off (the 24:00 and 24:01 cases), no message may carry the warning
        // heading.
        if (!p.uwagi) {
            for (const auto& z : Skrypt().pokazane)
                EXPECT_NE(z.naglowek, "Ostrzeżenie");
        }
    }
}

TEST(RejestrCzasu, KolizjaOkresowPytaZawszeIKontrolkiWgRodzaju)
{
    TnotaPas n;
    n.aRok = 2026;
    n.aMies = 5;
    // The two other entries are given out of date order; the dialog's list must sort them so 4 May
    // comes first.
    const std::vector<TinnaPozycja> inne = {
        {QStringLiteral("18.05.2026 \u2013 20.05.2026    Delegacja           "), DataRejestru(2026, 5, 18), DataRejestru(2026, 5, 20)},
        {QStringLiteral("04.05.2026 \u2013 05.05.2026    Urlop wypoczynkowy  "), DataRejestru(2026, 5, 4), DataRejestru(2026, 5, 5)},
    };
    // Both values of the remarks box are run to show the collision question is asked regardless of
    // it.
    for (const bool uwagi : {true, false}) {
        Skrypt().Wyczysc();
        TCPrejDial d(nullptr, Harmonogram2026(), n, inne);
        ASSERT_EQ(d.ListaPozycji->count(), 2);
        EXPECT_TRUE(d.ListaPozycji->item(0)->text().startsWith(QStringLiteral("04.05.2026"))); // sorted
        d.UstawKod(700);
        // 19–22 May overlaps the delegation of 18–20 May, which is row 1 after sorting. The check
        // on currentRow expects that row to be highlighted.
        d.UstawDaty(DataRejestru(2026, 5, 19), DataRejestru(2026, 5, 22));
        d.cbUwagi->setChecked(uwagi);
        // The scripted Cancel answer refuses the collision, so the dialog must stay unaccepted.
        // domyslny 2 is the default button, the one the delete test also checks.
        Skrypt().odpowiedzi = {mrAnuluj};
        d.BtnZatwierdz->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_FALSE(Skrypt().pokazane.empty());
        EXPECT_EQ(Skrypt().pokazane.front().tekst, Pokazany(kKolizja));
        EXPECT_EQ(Skrypt().pokazane.front().domyslny, 2);
        EXPECT_EQ(d.ListaPozycji->currentRow(), 1);
    }
    {
        // A stored entry fills the dialog: flag 2 the schedule's time, flag 1 the period box.
        TnotaPas z = n;
        // Code 600 stored with FlagaPasCzasHarmon opens with the schedule radio set and an empty
        // hour edit.
        z.Ident = 600;
        z.Dpas.Flagi = FlagaPasCzasHarmon;
        TCPrejDial harm(nullptr, Harmonogram2026(), z, {});
        EXPECT_TRUE(harm.rbHarmon->isChecked());
        EXPECT_TRUE(harm.EdyGodz->text().isEmpty());
        // Code 500 with FlagaPasCzasOkresu and 2 h 15 min opens on typed time, with the period box
        // set and both edits filled.
        z.Ident = 500;
        z.Dpas.Flagi = FlagaPasCzasOkresu;
        z.Dpas.Godzin = 2;
        z.Dpas.Minut = 15;
        TCPrejDial okres(nullptr, Harmonogram2026(), z, {});
        EXPECT_TRUE(okres.rbWpisany->isChecked());
        EXPECT_TRUE(okres.cbOkres->isChecked());
        EXPECT_EQ(okres.EdyGodz->text(), "2");
        EXPECT_EQ(okres.EdyMin->text(), "15");
    }
    {
        TCPrejDial d(nullptr, Harmonogram2026(), n, {});
        // With no other entries, the list still holds one line, so its count is 1, not 0.
        EXPECT_EQ(d.ListaPozycji->count(), 1); // one blank line
        // Without a known code the view's buttons and the time are off.
        EXPECT_FALSE(d.Fkalen->BtnOd->isEnabled());
        EXPECT_FALSE(d.RamkaCzas->isEnabled());
        d.UstawKod(750); // leave: no time, a mark
        EXPECT_TRUE(d.Fkalen->BtnOd->isEnabled());
        EXPECT_FALSE(d.RamkaCzas->isEnabled());
        EXPECT_FALSE(d.EdyZnaki->isReadOnly());
        d.UstawKod(500); // overtime: time typed only
        EXPECT_TRUE(d.rbWpisany->isEnabled());
        EXPECT_FALSE(d.rbHarmon->isEnabled());
        EXPECT_TRUE(d.EdyZnaki->isReadOnly());
        d.UstawKod(600); // days off for overtime: time from the schedule allowed
        EXPECT_TRUE(d.rbHarmon->isEnabled());
        d.rbHarmon->setChecked(true);
        EXPECT_FALSE(d.EdyGodz->isEnabled());
        EXPECT_FALSE(d.cbOkres->isChecked());
        // An unknown code is refused with false.
        EXPECT_FALSE(d.UstawKod(123));
        // The view's buttons fill the dates: "od" raises an earlier "do".
        d.UstawKod(700);
        // A range of 4–5 May is set first, so picking 12 May with BtnOd leaves the end before the
        // start. The dialog raises "do" to 12.05, BtnDo then moves it to 14.05, and the view stays
        // on May.
        d.UstawDaty(DataRejestru(2026, 5, 4), DataRejestru(2026, 5, 5));
        d.Fkalen->WybierzDate(DataRejestru(2026, 5, 12));
        d.Fkalen->BtnOd->click();
        EXPECT_EQ(d.EdyOd->text(), "12.05.2026");
        EXPECT_EQ(d.EdyDo->text(), "12.05.2026");
        d.Fkalen->WybierzDate(DataRejestru(2026, 5, 14));
        d.Fkalen->BtnDo->click();
        EXPECT_EQ(d.EdyDo->text(), "14.05.2026");
        EXPECT_EQ(d.Fkalen->AktMsc(), 5);
        // The code list: a blank line, then each group's title and its kinds.
        WybierzZListy(QStringLiteral("510"));
        EXPECT_TRUE(d.WybierzKod());
        EXPECT_EQ(d.EdyKod->text(), "510");
        EXPECT_EQ(d.EdyNazwa->text(), "Praca w porze nocnej");
        // A group title row is picked with the same prefix search, and the code must stay 510.
        WybierzZListy(QStringLiteral("WOLNE")); // a group's title changes nothing
        d.WybierzKod();
        EXPECT_EQ(d.EdyKod->text(), "510");
        const QStringList linie = d.LinieKodow().split(QLatin1Char('\n'));
        EXPECT_EQ(linie.at(0), " ");
        EXPECT_TRUE(linie.at(2).startsWith(QStringLiteral("500   ")));
        d.resize(900, 480);
        d.show();
        QApplication::processEvents();
        // The image folder is created first; a failed save fails the test.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(d.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/RejestrCzasu_pozycja.png")));
    }
}

namespace {

// SetUp logs in as administrator, adds two people, opens HR and takes a package in standard order,
// so Osoba_ can turn an id into a person's Godnosc. Harmonogram stores the 2026 pattern schedule
// for one person.
class OknoRejestruRejestrCzasu : public FirmaTestowa {
protected:
    void SetUp() override
    {
        FirmaTestowa::SetUp();
        ZalogujAdministratora();
        idNowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
        idAdam = Osoba(QStringLiteral("Adamska"), QStringLiteral("Ewa"));
        MK.ParametryOtwarciaKadr(1);
        MK.OtworzKadry(false);
        MK.PaczkaKadrNaWynos(paczka, srk_Standard);
    }
    Tgodnosc Osoba_(int id)
    {
        // Working on a copy keeps the fixture's package position unchanged between calls.
        TPaczkaKadrowa p = paczka;
        p.JestID(id);
        return p.Wydany().Godnosc;
    }
    void Harmonogram(int id)
    {
        TharmonCP h = Harmonogram2026();
        h.GodnKalen = Osoba_(id);
        // ZapiszKalendarzOsoby must succeed, or the schedule-dependent editing in the tests cannot
        // work.
        ASSERT_TRUE(MCP.ZapiszKalendarzOsoby(h, true));
    }
    int idNowak = 0, idAdam = 0;
    // MK and MCP are built in declaration order on the test firm's database and user before SetUp
    // runs. paczka is filled only in SetUp.
    TModulKadry MK{nullptr, TModKadryPrv::tkCREATE_BEZRELACJI, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};
    TModulCzas MCP{nullptr, FirmaTestu().Baza(), FirmaTestu().Uzytkownik()};
    TPaczkaKadrowa paczka;
};

// Fills the entry dialog that opens next and confirms it.
void WpiszPozycje(int kod, TDataSeryjna od, TDataSeryjna doD)
{
    // The handler is armed for the next TCPrejDial, so this helper must run before the action that
    // opens it. Arguments are captured by value because the lambda runs later.
    PrzyOknie(QStringLiteral("TCPrejDial"), [=](QWidget* w) {
        auto* d = dynamic_cast<TCPrejDial*>(w);
        ASSERT_NE(d, nullptr);
        d->UstawKod(kod);
        d->UstawDaty(od, doD);
        d->BtnZatwierdz->click();
    });
}

} // namespace

TEST_F(OknoRejestruRejestrCzasu, DodawaniePrzegladanieCalyRokIUsuwanie)
{
    Harmonogram(idNowak);
    TCPrejEdyc okno(nullptr, MCP, paczka, Osoba_(idNowak), 2026, 5);
    EXPECT_EQ(okno.LabOsoba->text(), "Nowak Jan");
    EXPECT_EQ(okno.BtnRok->text(), "2026 r.");
    EXPECT_TRUE(okno.AcDodaj->isEnabled());
    EXPECT_FALSE(okno.AcPopraw->isEnabled());

    // Two entries, the later one first: the view and the module give them by start date.
    WpiszPozycje(700, DataRejestru(2026, 5, 18), DataRejestru(2026, 5, 20));
    okno.AcDodaj->trigger();
    WpiszPozycje(750, DataRejestru(2026, 5, 4), DataRejestru(2026, 5, 5));
    okno.AcDodaj->trigger();
    const QAbstractItemModel* m = okno.Siatka->model();
    ASSERT_EQ(m->rowCount(), 2);
    // The cursor goes to the new row.
    EXPECT_EQ(MCP.CPrejVirt->PoleONazwie(QStringLiteral("Ident"))->Calkowita(), 750);
    // Column 0 is hidden, and the code is read from column 3.
    EXPECT_TRUE(okno.Siatka->isColumnHidden(0));
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "Kod");
    EXPECT_EQ(m->index(0, 3).data().toString(), "750");
    EXPECT_EQ(m->index(1, 3).data().toString(), "700");
    // A stack read closes its module's register.
    TModulCzas odczyt{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    // The read is done through a second module with its own login, so okno's MCP keeps its own
    // register.
    const TstosNotPas stos = odczyt.WydajStosCPrejestr(2026, 5, 5, Osoba_(idNowak), true, TzbiorPas(), QString());
    ASSERT_EQ(stos.ileNot(), 2);
    EXPECT_EQ(stos.aNoty[0].Ident, 750);
    EXPECT_EQ(stos.aNoty[0].Dpas.OdData, DataRejestru(2026, 5, 4));
    EXPECT_EQ(stos.aNoty[1].Dpas.DataDo, DataRejestru(2026, 5, 20));
    EXPECT_TRUE(okno.AcPopraw->isEnabled() && okno.AcUsun->isEnabled());

    // The dialog of a correction lists the month's other entry only.
    int inne = -1;
    // Correcting the 750 entry must list only the other entry of the month (700), not the one
    // being edited.
    PrzyOknie(QStringLiteral("TCPrejDial"), [&](QWidget* w) {
        auto* d = dynamic_cast<TCPrejDial*>(w);
        inne = d->ListaPozycji->count();
        EXPECT_EQ(d->EdyKod->text(), "750");
        d->BtnAnuluj->click();
    });
    okno.AcPopraw->trigger();
    EXPECT_EQ(inne, 1);

    // The whole year: browsing only.
    okno.UstawMiesiac(0);
    EXPECT_EQ(okno.BtnMiesiac->text(), "Cały ROK");
    EXPECT_FALSE(okno.AcDodaj->isEnabled() || okno.AcPopraw->isEnabled() || okno.AcUsun->isEnabled());
    EXPECT_EQ(okno.LabStan->text(), "W widoku  \"Cały ROK\"  można tylko przeglądać pozycje (bez edycji).");
    EXPECT_EQ(okno.Siatka->model()->rowCount(), 2);
    okno.UstawMiesiac(6);
    EXPECT_EQ(okno.Siatka->model()->rowCount(), 0);
    EXPECT_FALSE(okno.AcPopraw->isEnabled());
    okno.UstawMiesiac(5);

    // Deleting asks with Cancel as the default; OK deletes the current row.
    Skrypt().Wyczysc();
    okno.AcUsun->trigger();
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 2);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPrejestr)), 2);
    Skrypt().odpowiedzi = {mrOK};
    okno.AcUsun->trigger();
    EXPECT_EQ(Licz(QLatin1String(TBL_CPrejestr)), 1);
    EXPECT_EQ(okno.Siatka->model()->rowCount(), 1);

    // The item sum opens on the register's person and year.
    QString rok;
    // The handler reads the year shown in the sum window and closes it.
    PrzyOknie(QStringLiteral("TKadCPsumEle"), [&](QWidget* w) {
        rok = dynamic_cast<TKadCPsumEle*>(w)->PanRok->text();
        dynamic_cast<TKadCPsumEle*>(w)->BtnZamknij->click();
    });
    okno.AcSuma->trigger();
    EXPECT_EQ(rok, QStringLiteral("2026"));

    okno.show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/RejestrCzasu.png")));
}

TEST_F(OknoRejestruRejestrCzasu, BrakHarmonogramuBlokujeEdycjePrzegladanieDziala)
{
    Harmonogram(idNowak);
    // An entry of Ewa's stored directly: browsing needs no schedule.
    TnotaPas n;
    n.aRok = 2026;
    n.aMies = 5;
    n.Ktoto = Osoba_(idAdam);
    n.Ident = 700;
    n.Dpas.OdData = n.Dpas.DataDo = DataRejestru(2026, 5, 6);
    MCP.OtworzWidokRejestru(2026, 0, n.Ktoto, 5);
    MCP.NotujPozycjeRejestru(true, n);
    MCP.ZamknijWidokRejestru();

    TCPrejEdyc okno(nullptr, MCP, paczka, Osoba_(idAdam), 2026, 5);
    EXPECT_EQ(okno.Siatka->model()->rowCount(), 1);
    Skrypt().Wyczysc();
    // Adding for a person without a 2026 schedule is refused with a message naming her and the
    // year.
    okno.AcDodaj->trigger();
    EXPECT_EQ(Skrypt().OstatniTekst(), Pokazany(QStringLiteral("XBrak harmonogramu osoby:  Adamska Ewa  na rok: 2026|"
                                                               "Edycja rejestru niemożliwa - dozwolone tylko przeglądanie")));
    // The second action records a second message and stores nothing, so the table stays at 1 row.
    okno.AcChoroby->trigger();
    EXPECT_EQ(Skrypt().pokazane.size(), 2u);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPrejestr)), 1);

    // Person navigation over the package (Adamska first, Nowak last).
    EXPECT_FALSE(okno.AcKadryPrior->isEnabled());
    EXPECT_TRUE(okno.AcKadryNext->isEnabled());
    okno.AcKadryLast->trigger();
    EXPECT_EQ(okno.LabOsoba->text(), "Nowak Jan");
    EXPECT_EQ(okno.Siatka->model()->rowCount(), 0);
    EXPECT_FALSE(okno.AcKadryNext->isEnabled());
    // Nowak has a schedule, so adding works after navigation and the table grows to 2 rows.
    WpiszPozycje(700, DataRejestru(2026, 5, 7), DataRejestru(2026, 5, 7));
    okno.AcDodaj->trigger();
    EXPECT_EQ(okno.Siatka->model()->rowCount(), 1);
    EXPECT_EQ(Licz(QLatin1String(TBL_CPrejestr)), 2);

    // A person not in HR.
    Tgodnosc obcy;
    // Id 999 is not in HR: PokazRejestrCzasu shows the name and throws EPrzerwanie.
    obcy.IDosoby = 999;
    obcy.nazwisko = QStringLiteral("Obcy");
    obcy.imie = QStringLiteral("Adam");
    EXPECT_THROW(PokazRejestrCzasu(nullptr, MK, MCP, obcy, 0, 0), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), Pokazany(QStringLiteral("XW kadrach brak osoby:|Obcy Adam")));
    // No person's row, or a person known by the key alone: the message still says who.
    EXPECT_THROW(PokazRejestrCzasu(nullptr, MK, MCP, Tgodnosc{}, 0, 0), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(),
              Pokazany(QStringLiteral("XNie wskazano osoby:|ustaw kursor w wierszu osoby, której rejestr chcesz otworzyć.")));
    Tgodnosc bezNazwiska;
    // With only the key set, the message names the person by "identyfikator osoby 999".
    bezNazwiska.IDosoby = 999;
    EXPECT_THROW(PokazRejestrCzasu(nullptr, MK, MCP, bezNazwiska, 0, 0), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), Pokazany(QStringLiteral("XW kadrach brak osoby:|identyfikator osoby 999")));
}
