// The firms dialog: names, renames, deletion into the trash, who may open a firm.
#include "../database/InneStanowisko.h"
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "framework/core/Bledy.h"
#include "framework/core/KodekUprawnien.h"
#include "shell/OpisFirmy.h"
#include "shell/Start.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

// Each test sends XDG_DATA_HOME to an xdg folder inside the test folder, so deleting to the trash
// lands in xdg/Trash/files, where the deletion test looks. It also gets a fresh database module
// and an open technical database. The script is cleared last, so messages raised during setup
// never count toward a test's expectations.
class FirmyTest : public FolderPowloki {
protected:
    TModulBazy* modul = nullptr; // held by the test firm's installation

    void SetUp() override
    {
        FolderPowloki::SetUp();
        QDir().mkpath(Folder() + QStringLiteral("xdg"));
        qputenv("XDG_DATA_HOME", (Folder() + QStringLiteral("xdg")).toUtf8());
        modul = &NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        // Clearing after the technical database opens keeps its messages out of every test's
        // counts.
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        qunsetenv("XDG_DATA_HOME");
        // The module is released before the pointer is cleared and before the base teardown
        // removes the folder that holds its files.
        ZwolnijModulBazy();
        modul = nullptr;
        FolderPowloki::TearDown();
    }
    // Users in the old stored form: no hashing needed.
    void Uzytkownik(int id, const char* nazwa, bool admin)
    {
        // The stored technical text is a four-character prefix chosen by the admin flag, followed
        // by a password padded to 20 characters, and KodujTekst encodes all of it. This is the old
        // form, so no hashing takes part.
        BazaTechnTestu()->Wykonaj(
            TtekstSQL("INSERT INTO TBL_PERSONEL (IDPERSONEL, NAZPERSON, TECHNICZNE) VALUES (") + TtekstSQL::Wartosc(id)
            + ", " + TtekstSQL::Wartosc(QString::fromUtf8(nazwa)) + ", "
            + TtekstSQL::Wartosc(KodujTekst(QLatin1String(admin ? "1000" : "0111") + QStringLiteral("Xx#12345").leftJustified(20)))
            + ")");
    }
    // Makes the given id the test firm's user. Admins get 0 in uuKad, uuPla and uuPar, others get
    // 1.
    static void Jako(int id, bool admin)
    {
        Tuzytkownik u;
        u.IDuzy = id;
        u.Admin = admin;
        u.uuKad = u.uuPla = u.uuPar = admin ? 0 : 1;
        FirmaTestu().UstawUzytkownika(u);
    }
    // The firm dialog as the given user opens it (the dialog keeps the user
    // logged in at its start), showing the firm F1.
    static std::unique_ptr<TOpisFirmy> OknoJako(int id, bool admin)
    {
        Jako(id, admin);
        auto o = std::make_unique<TOpisFirmy>(nullptr, ModulBazyTestuLubNic(), FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja());
        // The dialog's selection is moved to firm F1, which MozeOtworzyc and the buttons then work
        // on.
        o->Laduj(QStringLiteral("F1"));
        return o;
    }
    // Reads the names under the tree's first top-level item in display order. It expects that item
    // to exist.
    static QStringList Drzewo(const TOpisFirmy& o)
    {
        QStringList w;
        const QTreeWidgetItem* k = o.Widok->topLevelItem(0);
        for (int i = 0; i < k->childCount(); ++i)
            w << k->child(i)->text(0);
        return w;
    }
    // Recursively collects every file matching *.sqlite*, hidden ones and journals included, that
    // lies outside the firms' folder, BAZY and WZORYBAZ. An empty result shows that a refused name
    // created no file anywhere else.
    QStringList BazyPozaFirmami()
    {
        QStringList w;
        QDirIterator it(Folder(), {QStringLiteral("*.sqlite*")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (!p.startsWith(SciezkiTestu().FolderBazFirm) && !p.contains(QStringLiteral("/BAZY/")) && !p.contains(QStringLiteral("/WZORYBAZ/")))
                w << p;
        }
        return w;
    }
};

} // namespace

TEST_F(FirmyTest, NamesAreCheckedBeforeTheyBecomePaths)
{
    TOpisFirmy o(nullptr, ModulBazyTestuLubNic(), FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja());
    // A name with Polish letters and an underscore is accepted, becomes the only tree entry, and
    // is selected.
    o.DodajFirme(QStringLiteral("Łódź_Sp"));
    EXPECT_EQ(Drzewo(o), QStringList({"Łódź_Sp"}));
    EXPECT_EQ(o.Wybrana(), QStringLiteral("Łódź_Sp"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Wprowadzono nową firmę")));
    // The notice names the button the window really has.
    QStringList przyciski;
    // Collects the buttons whose text appears in quotes in the last notice. Exactly one must
    // match, so the notice names a real button.
    for (const QAbstractButton* b : o.findChildren<QAbstractButton*>())
        if (Skrypt().OstatniTekst().contains(u'"' + b->text() + u'"'))
            przyciski << b->text();
    EXPECT_EQ(przyciski, QStringList({QStringLiteral("Użytkownicy firmy")}));
    // A name differing only in letter case counts as the existing firm: the notice names the
    // stored "Łódź_Sp" and the tree keeps one entry.
    o.DodajFirme(QStringLiteral("ŁÓDŹ_SP"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Istnieje już firma: \"Łódź_Sp\"")));
    EXPECT_EQ(Drzewo(o).size(), 1);
    // A slash, "..", a leading dot and a climb out of the folder must all be refused before any
    // path is built. Adding and renaming each throw EPrzerwanie with one shown message apiece, so
    // two per name.
    for (const char* zla : {"A/B", "..", ".x", "../Wyjscie"}) {
        Skrypt().Wyczysc();
        EXPECT_THROW(o.DodajFirme(QString::fromUtf8(zla)), EPrzerwanie) << zla;
        EXPECT_THROW(o.ZmienNazweFirmy(QStringLiteral("Łódź_Sp"), QString::fromUtf8(zla)), EPrzerwanie) << zla;
        EXPECT_EQ(Skrypt().pokazane.size(), 2u);
    }
    EXPECT_EQ(Drzewo(o), QStringList({"Łódź_Sp"}));
    EXPECT_TRUE(BazyPozaFirmami().isEmpty()) << BazyPozaFirmami().join(' ').toStdString();

    // The name box keeps separators out as they are typed.
    PrzyModalnym([](QWidget* w) {
        auto* pole = w->findChild<QLineEdit*>(QStringLiteral("NazwaFirmy"));
        // The slash is dropped as it is typed, so the new firm is "XY".
        QTest::keyClicks(pole, QStringLiteral("X/Y"));
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    o.NowaFirma->click();
    EXPECT_EQ(Drzewo(o), QStringList({"Łódź_Sp", "XY"}));

    // Opened through the dialog.
    QString nazwa;
    PrzyModalnym([](QWidget* w) {
        auto* f = static_cast<TOpisFirmy*>(w);
        // The lower-case name still finds the firm, and WybierzFirme hands back the name as
        // stored, "Łódź_Sp".
        f->Laduj(QStringLiteral("łódź_sp"));
        f->Otworz->click();
    });
    ASSERT_TRUE(WybierzFirme(nullptr, ModulBazyTestuLubNic(), nazwa, FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja()));
    EXPECT_EQ(nazwa, QStringLiteral("Łódź_Sp"));
}

TEST_F(FirmyTest, AnOpenOrBusyFirmKeepsItsNameAndFile)
{
    Tfirma otwarta(&FirmaTestu().Instalacja());
    // The last argument tells the dialog which firm is currently open, so it can refuse to rename
    // or delete that one.
    TOpisFirmy o(nullptr, ModulBazyTestuLubNic(), FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja(), &otwarta);
    for (const char* n : {"abc", "Otwarta", "Zajeta", "Stara"})
        KopiujWzorDoFirmy(SciezkiTestu(), QString::fromLatin1(n));
    // A rename that changes only the case must still move the file: afterwards only ABC.sqlite
    // exists.
    o.ZmienNazweFirmy(QStringLiteral("abc"), QStringLiteral("ABC")); // only the case
    EXPECT_TRUE(QFile::exists(SciezkiTestu().FolderBazFirm + QStringLiteral("ABC.sqlite")));
    EXPECT_FALSE(QFile::exists(SciezkiTestu().FolderBazFirm + QStringLiteral("abc.sqlite")));
    EXPECT_EQ(o.Wybrana(), QStringLiteral("ABC"));
    // "stara" collides with the existing "Stara" regardless of case, so this rename is refused
    // with a notice.
    o.ZmienNazweFirmy(QStringLiteral("ABC"), QStringLiteral("stara"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Istnieje już firma")));

    otwarta.Otworz(QStringLiteral("Otwarta"));
    // A journal file beside Zajeta.sqlite marks it as busy. Otwarta is busy because it is open
    // through otwarta.
    Zapisz(SciezkiTestu().FolderBazFirm + QStringLiteral("Zajeta.sqlite-journal"), "x");
    for (const char* n : {"Otwarta", "Zajeta"}) {
        const QString f = QString::fromLatin1(n);
        EXPECT_THROW(o.ZmienNazweFirmy(f, f + QStringLiteral("2")), EPrzerwanie);
        // Both kinds of busy firm refuse renaming and deletion by throwing, and their files stay
        // in place.
        EXPECT_THROW(o.UsunFirmeDoKosza(f), EPrzerwanie);
        EXPECT_TRUE(QFile::exists(SciezkiTestu().FolderBazFirm + f + QStringLiteral(".sqlite")));
    }

    // Deletion lands in the trash.
    o.UsunFirmeDoKosza(QStringLiteral("Stara"));
    EXPECT_FALSE(QFile::exists(SciezkiTestu().FolderBazFirm + QStringLiteral("Stara.sqlite")));
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("xdg/Trash/files/Stara.sqlite")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Firmę usunięto do kosza")));
    // Only the three remaining firms are left, in sorted order.
    EXPECT_EQ(Drzewo(o), QStringList({"ABC", "Otwarta", "Zajeta"}));
}

TEST_F(FirmyTest, TheListOfAFirmSaysWhoMayOpenIt)
{
    Uzytkownik(1, "ADAM", true);
    Uzytkownik(2, "JAN", false);
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("F1"));
    Jako(1, true);
    {
        Tfirma f1(&FirmaTestu().Instalacja());
        f1.Otworz(QStringLiteral("F1"));
        // The stored list admits only ADAM. The scope closes F1 before the dialogs open it.
        modul->PersFirm_ZapiszUprawnieni(f1, {QStringLiteral("ADAM")});
    }

    {
        const auto jan = OknoJako(2, false);
        // JAN is not an administrator, so he cannot create firms, though the hint stays usable.
        // Clicking Otworz then reports that he lacks the right.
        EXPECT_FALSE(jan->NowaFirma->isEnabled());
        EXPECT_TRUE(jan->Wskazowka->isEnabled());
        jan->Otworz->click();
    }
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie ma uprawnień do otwierania tej firmy")));
    // After the rights check, the module's foreign firm no longer holds a database.
    EXPECT_EQ(modul->ObcaFirma->Baza(), nullptr); // the check's own firm value is gone again

    // An administrator stores a new list through the dialog.
    const auto adam = OknoJako(1, true);
    TOpisFirmy& o = *adam;
    o.Przyciski();
    PrzyModalnym([](QWidget* w) {
        // In the users dialog, JAN is moved from "Wszyscy" to the chosen users with "Nowy", and OK
        // stores the list.
        auto* wszyscy = w->findChild<QListWidget*>(QStringLiteral("Wszyscy"));
        wszyscy->findItems(QStringLiteral("JAN"), Qt::MatchExactly).first()->setSelected(true);
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Nowy"))
                b->click();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    o.Uzytkownicy->click();
    EXPECT_TRUE(OknoJako(2, false)->MozeOtworzyc(QStringLiteral("F1")));

    // "Nieograniczony dostęp" admits a user created later.
    Jako(1, true);
    PrzyModalnym([](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Nieograniczony dostęp"))
                b->click();
    });
    o.Uzytkownicy->click();
    Uzytkownik(3, "KAROL", false);
    EXPECT_TRUE(OknoJako(3, false)->MozeOtworzyc(QStringLiteral("F1")));

    // A list whose users are all gone admits administrators only.
    Jako(1, true);
    {
        Tfirma f1(&FirmaTestu().Instalacja());
        f1.Otworz(QStringLiteral("F1"));
        modul->PersFirm_ZapiszUprawnieni(f1, {QStringLiteral("KAROL")});
    }
    // KAROL is deleted, so the stored list names nobody who exists. Only the administrator ADAM is
    // still admitted.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_PERSONEL WHERE IDPERSONEL = 3"));
    EXPECT_FALSE(OknoJako(2, false)->MozeOtworzyc(QStringLiteral("F1")));
    EXPECT_TRUE(OknoJako(1, true)->MozeOtworzyc(QStringLiteral("F1")));

    // Its dialog shows no one; OK would open the firm to everyone, so it asks
    // first, and "Nie" keeps the list as it was.
    const auto okPustejListy = [&](int odpowiedz) {
        Jako(1, true);
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi.push_back(odpowiedz);
        bool pusta = false;
        PrzyModalnym([&pusta](QWidget* w) {
            pusta = w->findChild<QListWidget*>(QStringLiteral("Wybrani"))->count() == 0;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK"))
                    b->click();
            if (w->isVisible())
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Anuluj"))
                        b->click();
        });
        o.Uzytkownicy->click();
        EXPECT_TRUE(pusta);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nieograniczony dostęp"))) << "asked first";
    };
    okPustejListy(mrNie);
    EXPECT_FALSE(OknoJako(2, false)->MozeOtworzyc(QStringLiteral("F1")));
    okPustejListy(mrTak);
    EXPECT_TRUE(OknoJako(2, false)->MozeOtworzyc(QStringLiteral("F1")));
    Jako(1, true);
    {
        Tfirma f1(&FirmaTestu().Instalacja());
        f1.Otworz(QStringLiteral("F1"));
        // ADAM's list is put back before the damage test.
        modul->PersFirm_ZapiszUprawnieni(f1, {QStringLiteral("ADAM")});
    }

    // A damaged list admits nobody, with its message.
    {
        Tfirma f1(&FirmaTestu().Instalacja());
        f1.Otworz(QStringLiteral("F1"));
        // Overwrites the stored list with text that does not decode as a list. MozeOtworzyc then
        // refuses JAN and shows the "jest uszkodzona" message.
        f1.Baza()->Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET UPRAWNIENI = ")
                           + TtekstSQL::Wartosc(QStringLiteral("KDKDKDKDKD")));
    }
    const auto jan = OknoJako(2, false);
    Skrypt().Wyczysc();
    EXPECT_FALSE(jan->MozeOtworzyc(QStringLiteral("F1")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("jest uszkodzona")));
}

// Two administrators edit one firm's list: what this one adds and takes away
// goes onto the list another workstation stored meanwhile; a list opened to
// everyone meanwhile is not overwritten, and the clerk is told.
TEST_F(FirmyTest, TheListOfAllowedUsersMergesWhatAnotherWorkstationSaved)
{
    Uzytkownik(1, "ADAM", true);
    Uzytkownik(2, "JAN", false);
    Uzytkownik(3, "KAROL", false);
    Uzytkownik(4, "EWA", false);
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("F1"));
    Jako(1, true);
    // Stores the list through a TinneStanowisko module, standing for a second workstation with its
    // own connection.
    const auto zapiszInaczej = [](const QStringList& nazwy) {
        TinneStanowisko inne;
        Tfirma f(&FirmaTestu().Instalacja());
        f.Otworz(QStringLiteral("F1"));
        inne.modul->PersFirm_ZapiszUprawnieni(f, nazwy);
    };
    // Reads F1's stored names sorted, and fills in the state when given one.
    const auto zapisana = [this](TstanUprawnionych* stan = nullptr) {
        Tfirma f(&FirmaTestu().Instalacja());
        f.Otworz(QStringLiteral("F1"));
        QStringList nazwy;
        modul->PersFirm_WydajUprawnieni(f, &nazwy, stan);
        nazwy.sort();
        return nazwy;
    };
    // Clicks the first button whose text matches, and ignores the rest.
    const auto kliknij = [](QWidget* w, const char* tekst) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(tekst))
                return b->click();
    };
    zapiszInaczej({QStringLiteral("ADAM"), QStringLiteral("JAN")});
    const auto adam = OknoJako(1, true);

    // Here JAN goes and EWA comes; meanwhile KAROL was added elsewhere.
    PrzyModalnym([&](QWidget* w) {
        // Worked case: this dialog opened on {ADAM, JAN} and the other workstation now stores
        // {ADAM, JAN, KAROL}. Here JAN is removed and EWA is added, so the merge is {ADAM, JAN,
        // KAROL} minus JAN plus EWA, which is ADAM, EWA, KAROL.
        zapiszInaczej({QStringLiteral("ADAM"), QStringLiteral("JAN"), QStringLiteral("KAROL")});
        w->findChild<QListWidget*>(QStringLiteral("Wybrani"))->findItems(QStringLiteral("JAN"), Qt::MatchExactly).first()->setSelected(true);
        kliknij(w, "Usuń");
        w->findChild<QListWidget*>(QStringLiteral("Wszyscy"))->findItems(QStringLiteral("EWA"), Qt::MatchExactly).first()->setSelected(true);
        kliknij(w, "Nowy");
        kliknij(w, "OK");
    });
    adam->Uzytkownicy->click();
    EXPECT_EQ(zapisana(), (QStringList{"ADAM", "EWA", "KAROL"}));

    // Opened to everyone elsewhere meanwhile: this list is not forced over it.
    Jako(1, true);
    Skrypt().Wyczysc();
    PrzyModalnym([&](QWidget* w) {
        // The other workstation stores an empty list, which opens the firm to everyone. Adding JAN
        // here must not turn it back into a list.
        zapiszInaczej({});
        w->findChild<QListWidget*>(QStringLiteral("Wszyscy"))->findItems(QStringLiteral("JAN"), Qt::MatchExactly).first()->setSelected(true);
        kliknij(w, "Nowy");
        kliknij(w, "OK");
    });
    adam->Uzytkownicy->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Rekord zmieniony przez innego użytkownika")))
        << Skrypt().OstatniTekst().toStdString();
    // The state starts as Lista, so a result of Otwarta proves the read overwrote it.
    TstanUprawnionych stan = TstanUprawnionych::Lista;
    EXPECT_TRUE(zapisana(&stan).isEmpty());
    EXPECT_EQ(stan, TstanUprawnionych::Otwarta);
}

// A user taken off the list on one workstation stays off whatever another
// workstation's dialog, opened before, does with the list: only the users
// this dialog adds or takes away change the stored list. Both workstations
// have their own connections; the other one stores either directly or
// through its own dialog, opened over this one.
TEST_F(FirmyTest, AUserTakenOffElsewhereStaysOffWhateverThisDialogDoes)
{
    const char* const uzytkownicy[] = {"ADAM", "JAN", "KAROL", "EWA"};
    // Ids 1 to 4 get the names in order, and only id 1, ADAM, is an administrator.
    for (int id = 1; id <= 4; ++id)
        Uzytkownik(id, uzytkownicy[id - 1], id == 1);
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("F1"));
    Jako(1, true);
    const auto zapisana = [this] {
        Tfirma f(&FirmaTestu().Instalacja());
        f.Otworz(QStringLiteral("F1"));
        QStringList nazwy;
        TstanUprawnionych stan = TstanUprawnionych::Otwarta;
        modul->PersFirm_WydajUprawnieni(f, &nazwy, &stan);
        nazwy.sort();
        // Anything other than a stored list reads back as "(bez listy)", so an opened firm cannot
        // pass for an empty list.
        return stan == TstanUprawnionych::Lista ? nazwy.join(u',') : QStringLiteral("(bez listy)");
    };
    // Takes away and adds the users named in the dialog w, then OK.
    const auto edytuj = [](QWidget* w, const QStringList& usun, const QStringList& dodaj) {
        const auto kliknij = [w](const QString& tekst) {
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == tekst)
                    return b->click();
        };
        for (const QString& n : usun)
            for (QListWidgetItem* i : w->findChild<QListWidget*>(QStringLiteral("Wybrani"))->findItems(n, Qt::MatchExactly))
                i->setSelected(true);
        if (!usun.isEmpty())
            kliknij(QStringLiteral("Usuń"));
        for (const QString& n : dodaj)
            w->findChild<QListWidget*>(QStringLiteral("Wszyscy"))->findItems(n, Qt::MatchExactly).first()->setSelected(true);
        if (!dodaj.isEmpty())
            kliknij(QStringLiteral("Nowy"));
        kliknij(QStringLiteral("OK"));
    };

    struct Tprzypadek {
        const char* opis;
        QStringList poczatek;
        QStringList inneUsuwa, tutajUsuwa, tutajDodaje;
        bool inneWOknie; // the other workstation uses its own dialog
        const char* wynik;
        bool odmowa;
    };
    const QStringList aj{"ADAM", "JAN"}, ajk{"ADAM", "JAN", "KAROL"};
    // Worked last case: the list starts as {ADAM, JAN} and the other workstation removes ADAM,
    // storing {JAN}. This dialog removes JAN, which would leave nobody, and an empty list would
    // open the firm. So the store is refused with the message and JAN stays.
    const Tprzypadek przypadki[] = {
        {"another removes JAN, this one adds EWA", aj, {"JAN"}, {}, {"EWA"}, false, "ADAM,EWA", false},
        {"another removes JAN, this one changes nothing", aj, {"JAN"}, {}, {}, false, "ADAM", false},
        {"another removes JAN, this one removes KAROL", ajk, {"JAN"}, {"KAROL"}, {}, false, "ADAM", false},
        {"another removes JAN in its dialog, this one adds EWA", aj, {"JAN"}, {}, {"EWA"}, true, "ADAM,EWA", false},
        {"both remove, each its own user, in their dialogs", ajk, {"JAN"}, {"KAROL"}, {}, true, "ADAM", false},
        {"both remove the same user", ajk, {"JAN"}, {"JAN"}, {}, true, "ADAM,KAROL", false},
        // Nobody would be left, and an empty list opens the firm to everyone.
        {"the merge would leave no one", aj, {"ADAM"}, {"JAN"}, {}, false, "JAN", true},
    };
    for (const Tprzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Jako(1, true);
        {
            Tfirma f(&FirmaTestu().Instalacja());
            f.Otworz(QStringLiteral("F1"));
            modul->PersFirm_ZapiszUprawnieni(f, p.poczatek);
        }
        Skrypt().Wyczysc();
        const auto adam = OknoJako(1, true);
        PrzyModalnym([&](QWidget* tutaj) {
            TinneStanowisko inne;
            Tfirma f(&FirmaTestu().Instalacja());
            f.Otworz(QStringLiteral("F1"));
            if (p.inneWOknie) {
                // The other workstation's dialog is any modal that is not this one. It removes its
                // users and presses OK over the still-open dialog here.
                PrzyModalnymGdy([tutaj](QWidget* w) { return w != tutaj; },
                                [&](QWidget* w) { edytuj(w, p.inneUsuwa, {}); });
                UzytkownicyFirmy(nullptr, *inne.modul, f);
            } else {
                // The direct path stores the starting list minus the other workstation's removals.
                QStringList lista = p.poczatek;
                for (const QString& n : p.inneUsuwa)
                    lista.removeAll(n);
                inne.modul->PersFirm_ZapiszUprawnieni(f, lista);
            }
            // This dialog edits only after the other workstation has stored its change, so the
            // merge is tested against a list that changed meanwhile.
            edytuj(tutaj, p.tutajUsuwa, p.tutajDodaje);
        });
        adam->Uzytkownicy->click();
        EXPECT_EQ(zapisana(), QString::fromLatin1(p.wynik));
        EXPECT_EQ(Skrypt().OstatniTekst().contains(QStringLiteral("Rekord zmieniony przez innego użytkownika")), p.odmowa)
            << Skrypt().OstatniTekst().toStdString();
    }
}

TEST_F(FirmyTest, ANewFirmStartsOpenToEveryoneWithItsCountersAtZero)
{
    // A template that carries a list and a counter.
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Wzor"));
    {
        Tfirma wzor(&FirmaTestu().Instalacja());
        wzor.Otworz(QStringLiteral("Wzor"));
        // The template is given a counter of 5, a list and a parameters text. The file is then
        // copied over the firm template so that DodajFirme starts from it.
        wzor.Baza()->Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET NumZlecen = 5, UPRAWNIENI = 'XYZ', Parametry = ")
                             + TtekstSQL::Wartosc(QStringLiteral("[FirmaDane]\r\nF_NIP=1234563218\r\n")));
    }
    ASSERT_TRUE(QFile::remove(SciezkiTestu().SciezkaWzoruFirmy));
    ASSERT_TRUE(QFile::copy(SciezkiTestu().FolderBazFirm + QStringLiteral("Wzor.sqlite"), SciezkiTestu().SciezkaWzoruFirmy));
    TOpisFirmy o(nullptr, ModulBazyTestuLubNic(), FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja());
    o.DodajFirme(QStringLiteral("Nowa"));
    Tfirma nowa(&FirmaTestu().Instalacja());
    nowa.Otworz(QStringLiteral("Nowa"));
    // The new firm starts with the counter at 0 and no list, so it is open to everyone, while the
    // parameters are carried over from the template.
    EXPECT_EQ(nowa.Baza()->Wartosc(TtekstSQL("SELECT NumZlecen FROM TBL_FIRMA")).toInt(), 0);
    EXPECT_EQ(nowa.Baza()->Wartosc(TtekstSQL("SELECT UPRAWNIENI FROM TBL_FIRMA")).toString(), QString());
    EXPECT_TRUE(nowa.Baza()->Wartosc(TtekstSQL("SELECT Parametry FROM TBL_FIRMA")).toString().contains(QStringLiteral("F_NIP=1234563218")));
}

TEST_F(FirmyTest, TheDialogIsGrabbed)
{
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("RudOderu"));
    TOpisFirmy o(nullptr, ModulBazyTestuLubNic(), FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja());
    o.show();
    EXPECT_EQ(o.Wybrana(), QStringLiteral("RudOderu"));
    // With only RudOderu present and selected, deletion is refused with a notice naming the firm.
    o.UsunFirme->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie można usunąć firmy:  RudOderu")));
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    // The shown dialog is saved as a picture in the build folder's obrazy directory.
    EXPECT_TRUE(o.grab().toImage().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisFirmy.png")));
}

// Names with spaces, dots, Polish letters and "&" are typed whole into the
// real name box and become the firm's file; a character no file name can hold
// is refused with a message naming it.
TEST_F(FirmyTest, TheNameBoxTakesEveryCharacterAFirmNameMayHold)
{
    TOpisFirmy o(nullptr, ModulBazyTestuLubNic(), FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja());
    // Each character is sent as its own press and release carrying its text and no key code, the
    // way a keyboard with Polish letters delivers it. OK then creates the firm.
    const auto wpisz = [&o](const QString& tekst) {
        PrzyModalnym([tekst](QWidget* w) {
            auto* pole = w->findChild<QLineEdit*>(QStringLiteral("NazwaFirmy"));
            // Key by key, as a keyboard with Polish letters types them.
            for (const QChar z : tekst) {
                QTest::sendKeyEvent(QTest::Press, pole, Qt::Key_unknown, QString(z), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, pole, Qt::Key_unknown, QString(z), Qt::NoModifier);
            }
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK"))
                    b->click();
        });
        o.NowaFirma->click();
    };
    const QStringList nazwy = {QStringLiteral("ABC Sp. z o.o."), QStringLiteral("Piekarnia Łuczak s.c."),
                               QStringLiteral("Kowalski & Syn"), QStringLiteral("PHU Żółć-Bis")};
    for (const QString& n : nazwy) {
        Skrypt().Wyczysc();
        wpisz(n);
        EXPECT_TRUE(Drzewo(o).contains(n)) << Drzewo(o).join(u'|').toStdString();
        EXPECT_TRUE(QFile::exists(SciezkiTestu().FolderBazFirm + n + QStringLiteral(".sqlite"))) << n.toStdString();
        EXPECT_FALSE(Skrypt().OstatniTekst().contains(QStringLiteral("Znaku"))) << n.toStdString();
    }
    Skrypt().Wyczysc();
    // The asterisk is dropped from the name, which becomes "LisKot", and the first shown message
    // names the refused character.
    wpisz(QStringLiteral("Lis*Kot"));
    EXPECT_TRUE(Drzewo(o).contains(QStringLiteral("LisKot")));
    ASSERT_FALSE(Skrypt().pokazane.empty());
    EXPECT_TRUE(Skrypt().pokazane.at(0).tekst.contains(QStringLiteral("Znaku „*” nie można użyć w nazwie firmy")))
        << Skrypt().pokazane.at(0).tekst.toStdString();
}
