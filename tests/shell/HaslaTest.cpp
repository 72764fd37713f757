// The login, the password rules and the users editor.
#include "DzisTestowy.h"
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "framework/core/KodekUprawnien.h"
#include "framework/core/System.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "shell/OpisHasla.h"
#include "shell/Start.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

// Each test gets a folder and a `modul` from the base fixture. The helpers feed the login its
// typed answers through a file, add users directly through the module, and run the login the way
// the main window does.
class HaslaTest : public FolderZBazaTechn {
protected:
    void TearDown() override
    {
        // The variable is removed and the loaded answers are dropped after every test, so the next
        // test never reads this test's answers file; the base teardown runs last because it owns
        // the folder the file is in.
        qunsetenv("ZORVANT_ODPOWIEDZI");
        ZapomnijOdpowiedziTestowe();
        FolderZBazaTechn::TearDown();
    }
    void Odpowiedzi(const QByteArray& linie)
    {
        // The answers go to odp.txt in the test's own folder, and the environment variable points
        // at that file.
        Zapisz(Folder() + QStringLiteral("odp.txt"), linie);
        qputenv("ZORVANT_ODPOWIEDZI", (Folder() + QStringLiteral("odp.txt")).toUtf8());
        // Called after the variable has changed, as in TearDown, so the next read takes the new
        // file and not answers loaded earlier.
        ZapomnijOdpowiedziTestowe();
    }
    // A user written by an administrator (one hashing).
    void Dodaj(const QString& nazwa, bool admin, const QString& haslo, int poziom = 0)
    {
        Tuzytkownik u;
        u.uzytk = nazwa;
        u.Admin = admin;
        // One level fills all three rights fields. The cast to uint8_t keeps only the low byte, so
        // a level of 256 would be stored as 0.
        u.uuKad = u.uuPla = u.uuPar = static_cast<std::uint8_t>(poziom);
        u.haslo = haslo;
        modul->PersonelZapiszUzytkownika(u, true);
    }
    bool Loguj(const QByteArray& odpowiedz)
    {
        // The whole answer is one line such as "NAME/password" followed by a newline.
        Odpowiedzi(odpowiedz + "\n");
        // Shown messages are cleared before each login, so Pokazano and the message counts only
        // see this login.
        Skrypt().Wyczysc();
        // As the main window does: the login, then its user on the firm.
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        Tuzytkownik zalogowany;
        const bool wynik = ZalogujUzytkownika(nullptr, zalogowany, FirmaTestu().Instalacja().Serwis().ustawienia, ModulBazyTestuLubNic());
        FirmaTestu().UstawUzytkownika(zalogowany);
        return wynik;
    }
    static bool Pokazano(const QString& tekst)
    {
        // The match is a substring match over every message shown since the last Wyczysc.
        for (const auto& k : Skrypt().pokazane)
            if (k.tekst.contains(tekst))
                return true;
        return false;
    }
};

// Both a wrong password and an unknown name must produce exactly this text, so the message never
// says which of the two was wrong.
const QString Odmowa = QStringLiteral("Nieprawidłowa nazwa użytkownika lub hasło !");

} // namespace

TEST(BadajHasloTest, TheRulesOfNamesAndPasswords)
{
    // As the cases show, 0 means every rule is met, 1 means shorter than the minimum, 2 means a
    // forbidden character (blank, tab or another script), and 3 means no special character, which
    // a name accepts.
    const struct {
        const char* tekst;
        int minimum;
        int wynik;
    } przypadki[] = {
        {"Abcd1234", 8, 3},          // letters and digits only
        {"Abcd123!", 8, 0},          // one special character makes it good
        {"Abc 123!", 8, 2},          // a space is forbidden
        {"Abc\t1234!", 8, 2},        // so is a tab
        {"Zażółć12!", 8, 0},         // Polish letters are letters
        {"Abc12!", 8, 1},            // too short
        {"ABC", 4, 1},               // a name of three characters
        {"ABCDEFGHIJKLMNOPQRST", 4, 3}, // twenty letters: a good name (the name needs no digit)
        {"JANЖ", 4, 2},              // another script is forbidden
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(BadajHaslo(QString::fromUtf8(p.tekst), p.minimum), p.wynik) << p.tekst;
}

TEST_F(HaslaTest, TheLoginFindsTheUserAndTellsNothingAboutWhatWasWrong)
{
    Skrypt().Wyczysc();
    Tuzytkownik zalogowany;
    // Only the result, the Admin flag and the absence of any message are checked.
    ASSERT_TRUE(ZalogujUzytkownika(nullptr, zalogowany, FirmaTestu().Instalacja().Serwis().ustawienia, ModulBazyTestuLubNic())); // no users: the administrator, no dialog
    EXPECT_TRUE(zalogowany.Admin);
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // The firm's user is made an administrator before a user is added.
    FirmaTestu().UstawUzytkownika([] { Tuzytkownik a; a.Admin = true; return a; }());
    Dodaj(QStringLiteral("JANEK"), false, QStringLiteral("Tajne#123"), 1);
    // The name is matched ignoring case, and the firm then holds the name as stored, in capitals.
    EXPECT_TRUE(Loguj("janek/Tajne#123")); // typed in lower case
    EXPECT_EQ(FirmaTestu().Uzytkownik().uzytk, QStringLiteral("JANEK"));
    EXPECT_FALSE(FirmaTestu().Uzytkownik().Admin);
    EXPECT_FALSE(modul->PersonelDataSet()->Aktywny()); // the table is closed again

    // The password is compared with its case, so this differs from the stored one only in the
    // first letter and is refused.
    EXPECT_FALSE(Loguj("JANEK/tajne#123"));
    EXPECT_TRUE(Pokazano(Odmowa));
    EXPECT_FALSE(Loguj("NIKT/Tajne#123"));
    EXPECT_TRUE(Pokazano(Odmowa));
    // Loguj clears the messages before each attempt, so this one message is the refusal of the
    // unknown name alone.
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    // No service secret is set: the service name is just an unknown user.
    EXPECT_FALSE(Loguj("SERWIS-PRODUCENTA/Tajne#123"));
    EXPECT_TRUE(Pokazano(Odmowa));
    // The answer "anuluj" makes the login return false; only the result is checked.
    EXPECT_FALSE(Loguj("anuluj"));
}

TEST_F(HaslaTest, TheServiceLoginTakesOnlyTheSecretOfTheInstallationHandedDown)
{
    Dodaj(QStringLiteral("JANEK"), false, QStringLiteral("Tajne#123"), 1);
    TustawieniaSerwisu& serwis = FirmaTestu().Instalacja().Serwis().ustawienia;
    const TustawieniaSerwisu bylo = serwis;
    // The clock is pinned for the test, so HasloSerwisowe here and the check inside the login see
    // the same moment.
    const TdzisTestowy chwila(QDateTime(QDate(2026, 3, 14), QTime(9, 26)));
    serwis.prefiksHasla = QStringLiteral("Qx7");
    const QByteArray haslo = HasloSerwisowe(serwis).toUtf8();
    // An empty password would make the next check prove nothing.
    ASSERT_FALSE(haslo.isEmpty());
    // The service name is typed in lower case, yet the user comes back in capitals as an
    // administrator.
    EXPECT_TRUE(Loguj("serwis-producenta/" + haslo));
    EXPECT_TRUE(FirmaTestu().Uzytkownik().Admin);
    EXPECT_EQ(FirmaTestu().Uzytkownik().uzytk, QStringLiteral("SERWIS-PRODUCENTA"));
    // Another installation, without the secret, does not know the login.
    Odpowiedzi("SERWIS-PRODUCENTA/" + haslo + "\n");
    Skrypt().Wyczysc();
    Tuzytkownik zalogowany;
    // Default service settings stand for an installation without the prefix: the same name and
    // password get the ordinary refusal.
    EXPECT_FALSE(ZalogujUzytkownika(nullptr, zalogowany, TustawieniaSerwisu(), ModulBazyTestuLubNic()));
    EXPECT_TRUE(Pokazano(Odmowa));
    // `serwis` is a reference into the shared test firm, so the settings are put back for the
    // tests that follow.
    serwis = bylo;
}

TEST_F(HaslaTest, AnOldFormPasswordLogsInOnceAndIsStoredAsARecordAfterwards)
{
    // The row is written by SQL with only an id, a name and the coded old-form text, bypassing
    // PersonelZapiszUzytkownika.
    BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_PERSONEL (IDPERSONEL, NAZPERSON, TECHNICZNE) VALUES (")
                              + TtekstSQL::Wartosc(7) + ", " + TtekstSQL::Wartosc(QStringLiteral("EWA")) + ", "
                              + TtekstSQL::Wartosc(KodujTekst(QStringLiteral("0111Ewa#0001            "))) + ")");
    EXPECT_TRUE(Loguj("ewa/Ewa#0001"));
    EXPECT_EQ(FirmaTestu().Uzytkownik().uzytk, QStringLiteral("EWA"));
    modul->PersonelStart();
    ASSERT_TRUE(modul->PersonelZlokalizowano(QStringLiteral("EWA")));
    const Tuzytkownik u = modul->PersonelCzytajUzytkownika();
    // After the first login the record's password state has been switched to the record form.
    EXPECT_EQ(u.StanHasla, TstanHasla::Zapis);
    // The stored field no longer contains the password as text.
    EXPECT_FALSE(modul->PersonelDataSet()->PoleNr(2)->Tekst().contains(QStringLiteral("Ewa#0001")));
}

TEST_F(HaslaTest, TheEditorKeepsOneAdministratorAndNeverShowsAStoredPassword)
{
    Dodaj(QStringLiteral("ADAM"), true, QStringLiteral("Adam#1234"));
    Dodaj(QStringLiteral("BOLEK"), false, QStringLiteral("Bolek#123"), 2);
    modul->PersonelStart();
    TOpisHasla okno(nullptr, *modul);
    okno.show();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));

    // Browse mode on the first user: the password field is empty.
    okno.Pierwsza->click();
    EXPECT_EQ(okno.Euser->text(), QStringLiteral("ADAM"));
    // In browse mode the password field stays empty, and OK is disabled.
    EXPECT_TRUE(okno.Ehaslo->text().isEmpty());
    EXPECT_FALSE(okno.OK->isEnabled());
    EXPECT_TRUE(okno.grab().toImage().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisHasla_przegladanie.png")));

    // Taking the flag from the only administrator is refused.
    okno.Edycja->click();
    EXPECT_TRUE(okno.Ehaslo->text().isEmpty());
    okno.PokazujHasla->setChecked(true);
    // Even in edit mode with passwords shown, the stored password is not put into the field.
    EXPECT_TRUE(okno.Ehaslo->text().isEmpty());
    EXPECT_TRUE(okno.grab().toImage().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisHasla_edycja.png")));
    okno.cbAdmin->setChecked(false);
    okno.cbInne->setCurrentIndex(1);
    Skrypt().Wyczysc();
    okno.OK->click();
    // The refusal leaves the editor in edit mode, and Anuluj then drops the change, so one
    // administrator is left.
    EXPECT_TRUE(okno.TrybEdycji());
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Żaden użytkownik nie jest administratorem")));
    okno.Anuluj->click();
    EXPECT_EQ(modul->PersonelAdministratorzy(), 1);

    // Deleting an administrator is refused.
    Skrypt().Wyczysc();
    okno.Usun->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie można usunąć administratora")));

    // Giving the flag to the other first, with the password left empty: kept.
    okno.Nastepna->click();
    // Nastepna moves from ADAM to BOLEK, which shows the order of the records.
    EXPECT_EQ(okno.Euser->text(), QStringLiteral("BOLEK"));
    okno.Edycja->click();
    okno.cbAdmin->setChecked(true);
    // The password field is left empty here; the login at the end proves that the old password was
    // kept.
    okno.OK->click();
    EXPECT_FALSE(okno.TrybEdycji()) << Skrypt().OstatniTekst().toStdString();
    okno.Pierwsza->click();
    okno.Edycja->click();
    okno.cbAdmin->setChecked(false);
    okno.cbKadry->setCurrentIndex(2);
    okno.OK->click();
    // Now that BOLEK holds the flag, ADAM may lose his, and the count stays at one.
    EXPECT_FALSE(okno.TrybEdycji()) << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(modul->PersonelAdministratorzy(), 1);

    // A new user must type a password; a name another has is refused.
    okno.Nowa->click();
    // The name is typed in lower case, yet it clashes with BOLEK, so names are compared ignoring
    // case.
    okno.Euser->setText(QStringLiteral("bolek"));
    okno.cbInne->setCurrentIndex(1);
    okno.OK->click();
    // With no password typed, the length rule is reported before the duplicate name is checked.
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Hasło musi mieć długość minimum 8 znaków")));
    okno.Ehaslo->setText(QStringLiteral("Nowe#1234"));
    okno.OK->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("W bazie jest już użytkownik")));
    EXPECT_TRUE(okno.TrybEdycji());
    okno.Anuluj->click();
    okno.close();
    modul->PersonelDataSet()->Zamknij();

    // The login with the password that was kept.
    EXPECT_TRUE(Loguj("BOLEK/Bolek#123"));
    EXPECT_TRUE(FirmaTestu().Uzytkownik().Admin);
}

TEST_F(HaslaTest, RemovingAllPasswordsMakesEveryoneTheAdministrator)
{
    Dodaj(QStringLiteral("ADAM"), true, QStringLiteral("Adam#1234"));
    Skrypt().Wyczysc();
    // The answer mrOK confirms the question that Zlikwiduj asks.
    Skrypt().odpowiedzi = {mrOK};
    PrzyModalnym([](QWidget* w) { static_cast<TOpisHasla*>(w)->Zlikwiduj->click(); });
    PokazHasla(nullptr, ModulBazyTestu(), FirmaTestu().Uzytkownik());
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Czy usunąć użytkowników i hasła ?")));
    // PersonelStart returns 0 once every user has been removed.
    EXPECT_EQ(modul->PersonelStart(), 0);
    modul->PersonelDataSet()->Zamknij();
    Tuzytkownik zalogowany;
    // With no users left, the login gives an administrator, as in the first test.
    EXPECT_TRUE(ZalogujUzytkownika(nullptr, zalogowany, FirmaTestu().Instalacja().Serwis().ustawienia, ModulBazyTestuLubNic()));
    EXPECT_TRUE(zalogowany.Admin);
}
