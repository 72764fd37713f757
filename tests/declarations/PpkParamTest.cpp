// The PPK file wizard driven headless: the firm's PPK mark, the navigation
// of both modes, the export folder, what each card hands to the run, and the
// HR board's hook that the installer fills.
#include "FirmaKedu.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulKadry.h"
#include "database/ParamKadry.h"
#include "declarations/InstalatorDeklaracji.h"
#include "declarations/PpkParam.h"
#include "declarations/ProcesPPK.h"
#include "framework/core/Daty.h"
#include "shell/HakiDeklaracjiKadr.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>

namespace {

// Fixture for the PPK wizard tests: it keeps the firm's values and the HR hook and restores both
// after each test, points the ZUS export folder at a temporary directory, and adds one person
// whose HR row the wizard reads.
class PpkParam : public FirmaKedu {
protected:
    // This copy is taken when the fixture is built, before SetUp changes anything. TearDown
    // assigns it back, so the PPK flag, NIP, REGON and export folders set by one test do not carry
    // into the next.
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QTemporaryDir zus;
    TskryptDialogowPlikow dialogi;
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), FirmaTestu().Uzytkownik()};
    // One test nulls the global hook and lets the installer fill it again. This saved value is put
    // back in TearDown.
    std::function<void(QWidget*, const TparamKadry&, const TwartosciFirmy&)> zapisHaka = HakPpkKadry;

    void SetUp() override
    {
        FirmaKedu::SetUp();
        ASSERT_TRUE(zus.isValid());
        // The PPK flag is set here; without it StartPpkKadry stops with the "no PPK" message. The
        // PPK folder is cleared so the ZUS folder is the one proposed.
        FirmaTestu().Wartosci().I_JEST_PPK = true;
        FirmaTestu().Wartosci().I_EXPORT_PPK.clear();
        FirmaTestu().Wartosci().Z_EXPORT_KEDU = zus.path();
        FirmaTestu().Wartosci().F_NIP = QStringLiteral("1234563218");
        FirmaTestu().Wartosci().F_REGON = QStringLiteral("123456785");
        // The person is created first and then updated in one statement. Both e-mail fields are
        // filled so the wizard's choice of the second address can be checked.
        const int id = Osoba(QStringLiteral("Łęcka"), QStringLiteral("Zofia"));
        FirmaTestu().Baza()->Wykonaj(
            TtekstSQL("UPDATE TBL_KADRY SET Pesel = '85031201233', Obywatel = 'Polska', Urodzony = '1985-03-12', "
                      "Zintflo2 = 1.5, Zintflo3 = 2, Telefon = '601 234 567', Email = 'z@example.pl', "
                      "Z_Email = 'z2@example.pl', RodzajKosztow = 'PPK1' WHERE IDOSOBY = ")
            + TtekstSQL::Wartosc(id));
        // HR is opened only after the update, so mk.Kadry holds the person's new values.
        mk.ParametryOtwarciaKadr(3);
        mk.OtworzKadry(true);
        // Zdjecie saves its screenshots here and expects the folder to exist.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    }
    void TearDown() override
    {
        // The hook, the shared ParPPK state and the firm values are all restored before the base
        // TearDown runs.
        HakPpkKadry = zapisHaka;
        ParPPK().czysc();
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaKedu::TearDown();
    }
    // The returned parameters hold a pointer to mk, so they are usable only while this fixture
    // lives.
    TparamKadry Param()
    {
        TparamKadry p;
        p.MK = &mk;
        p.Kadry = mk.Kadry;
        p.Firma = &FirmaTestu();
        return p;
    }
    // The wizard as StartPpkKadry prepares it, without running it modally.
    std::unique_ptr<TppkParam> Kreator(bool kadry)
    {
        // ParPPK is shared global state. It is cleared first so that nothing left from an earlier
        // wizard in the same test reaches the new one.
        ParPPK().czysc();
        ParPPK().Fwartosci = &FirmaTestu().Wartosci();
        ParPPK().FParKadry = Param();
        // The person record is filled from the current HR row. The hook test later reads the
        // surname "Łęcka" from it.
        mk.RkadryStandard(ParPPK().FRKosoby);
        // true builds the wizard in HR mode, with the kinds group enabled. false builds it in
        // payroll mode, which goes straight to the contributions card.
        return std::make_unique<TppkParam>(nullptr, kadry);
    }
    static void Zdjecie(QWidget* w, const QString& nazwa)
    {
        // EXPECT rather than ASSERT, so a screenshot that fails to save does not end the test.
        EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa + QStringLiteral(".png")));
    }
    // Runs the card shown with the given answer to the save dialog.
    QByteArray Wykonaj(TppkParam& k, const QString& nazwa)
    {
        // The save dialog takes the path queued here. The message box that follows is answered
        // with mrNie. If no file was written, an empty array is returned.
        dialogi.odpowiedzi.push_back(zus.path() + u'/' + nazwa);
        Skrypt().odpowiedzi.push_back(mrNie);
        k.Dalej->click();
        QFile f(zus.path() + u'/' + nazwa);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PpkParam, AFirmWithoutPpkGetsTheMessageAndNoWindow)
{
    FirmaTestu().Wartosci().I_JEST_PPK = false;
    Skrypt().Wyczysc();
    EXPECT_THROW(StartPpkKadry(nullptr, Param(), FirmaTestu().Wartosci()), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Firma nie bierze udziału w PPK"));
}

TEST_F(PpkParam, HrModeNeedsAKindAndShowsEachKindsCard)
{
    auto k = Kreator(true);
    k->show();
    EXPECT_TRUE(k->GrKadry->isEnabled());
    EXPECT_FALSE(k->GrPlace->isEnabled());
    Zdjecie(k.get(), QStringLiteral("TppkParam_kadry_start"));
    Skrypt().Wyczysc();
    // With no kind checked, Dalej only shows the message: the start card stays and Cofnij stays
    // disabled.
    k->Dalej->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie wybrano rodzaju dokumentów"));
    EXPECT_EQ(k->Karty->currentIndex(), TppkParam::kStart);
    EXPECT_FALSE(k->Cofnij->isEnabled());
    // Kind i opens card i + 1. Cofnij returns to the start card each time, so every kind starts
    // from the same state. The leading spaces of the button texts are part of the expected values.
    for (int i = 0; i < 7; ++i) {
        k->RodzajKadr[i]->setChecked(true);
        k->Dalej->click();
        EXPECT_EQ(k->Karty->currentIndex(), i + 1);
        EXPECT_EQ(k->Dalej->text(), QStringLiteral("  Wykonaj"));
        EXPECT_TRUE(k->Cofnij->isEnabled());
        Zdjecie(k.get(), QStringLiteral("TppkParam_") + k->Karty->currentWidget()->objectName().replace(u' ', u'_'));
        k->Cofnij->click();
        EXPECT_EQ(k->Karty->currentIndex(), TppkParam::kStart);
        EXPECT_EQ(k->Dalej->text(), QStringLiteral("    Dalej"));
    }
    // The contact boxes start from HR, the second address first.
    EXPECT_EQ(k->EdTelefon->text(), QStringLiteral("601 234 567"));
    EXPECT_EQ(k->EdMail->text(), QStringLiteral("z2@example.pl"));
}

TEST_F(PpkParam, PayrollModeGoesStraightToContributions)
{
    auto k = Kreator(false);
    k->show();
    EXPECT_FALSE(k->GrKadry->isEnabled());
    EXPECT_TRUE(k->RodzajPlac->isChecked());
    Zdjecie(k.get(), QStringLiteral("TppkParam_place_start"));
    k->Dalej->click();
    EXPECT_EQ(k->Karty->currentIndex(), TppkParam::kSkladki);
    Zdjecie(k.get(), QStringLiteral("TppkParam_Skladki"));
}

TEST_F(PpkParam, RegistrationProposesItsNameInTheZusFolder)
{
    // The cost kind is cleared and HR reopened before the wizard is built, so the wizard reads the
    // changed row.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET RodzajKosztow = NULL"));
    mk.OtworzKadry(true);
    auto k = Kreator(true);
    // The date 31.05.2024 shows up in the proposed file name as 2024-05-31.
    k->EdDataPliku->setText(QStringLiteral("31.05.2024"));
    k->EdCzasPliku->setTime(QTime(12, 34, 56));
    k->RodzajKadr[0]->setChecked(true);
    k->Dalej->click();
    const QByteArray b = Wykonaj(*k, QStringLiteral("r.csv"));
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_EQ(dialogi.pokazane[0].nazwaPliku, QStringLiteral("PPK_Rejestracja_Łęcka Zofia_2024-05-31"));
    EXPECT_EQ(QDir(dialogi.pokazane[0].katalog).canonicalPath(), QDir(zus.path()).canonicalPath());
    EXPECT_TRUE(b.startsWith("\"LP\";\"IMIE\";")) << b.constData();
    // A PPK folder of its own is taken before the ZUS one; a missing one stops the run.
    FirmaTestu().Wartosci().I_EXPORT_PPK = zus.path() + QStringLiteral("/brak");
    Skrypt().Wyczysc();
    dialogi.pokazane.clear();
    k->Dalej->click();
    EXPECT_TRUE(dialogi.pokazane.empty());
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Błąd katalogu eksportu plików PPK z tej firmy")));
    FirmaTestu().Wartosci().I_EXPORT_PPK.clear();
    // With both folders empty, a different message is shown.
    FirmaTestu().Wartosci().Z_EXPORT_KEDU.clear();
    Skrypt().Wyczysc();
    k->Dalej->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("W danych firmy brak katalogu do eksportu/importu plików PPK"));
}

TEST_F(PpkParam, DeclarationCardsDecideThePercentage)
{
    auto k = Kreator(true);
    k->RodzajKadr[2]->setChecked(true);
    k->Dalej->click();
    k->SpinProcent->setValue(3);
    k->PlikXml[TppkParam::kDeklaracja]->setChecked(true);
    const QString wznowienie = QStringLiteral("Wznowienie odprowadzania składek PPK");
    // For the resumption declaration the stored percentage is -1 even though the spin box holds 3.
    // Index 0 then writes 3.00 into the file.
    k->CmbDeklaracja->setCurrentIndex(k->CmbDeklaracja->findText(wznowienie));
    QByteArray b = Wykonaj(*k, QStringLiteral("w.xml"));
    EXPECT_TRUE(b.contains("<TYP_DEKLARACJI>UCZ_WZNOWIENIE</TYP_DEKLARACJI>\r\n</DEKLARACJA>")) << b.constData();
    EXPECT_EQ(ParPPK().FprcSkDek, -1);
    k->CmbDeklaracja->setCurrentIndex(0);
    b = Wykonaj(*k, QStringLiteral("p.xml"));
    EXPECT_TRUE(b.contains("<PROCENT_SKLADKI>3.00</PROCENT_SKLADKI>")) << b.constData();
}

TEST_F(PpkParam, TheInstalledHookOpensTheWizardInHrMode)
{
    // The hook is nulled first, so the ASSERT below proves that the installer set it.
    HakPpkKadry = nullptr;
    ZainstalujDeklaracji();
    ASSERT_TRUE(HakPpkKadry);
    bool kadry = false;
    QString osoba;
    // The callback runs once the dialog is shown modally. It records the mode and the person, then
    // clicks Zamknij so that HakPpkKadry returns.
    WDialogu<TppkParam>([&](TppkParam* k) {
        kadry = k->GrKadry->isEnabled();
        osoba = ParPPK().FRKosoby.Godnosc.nazwisko;
        k->Zamknij->click();
    });
    HakPpkKadry(nullptr, Param(), FirmaTestu().Wartosci());
    EXPECT_TRUE(kadry);
    EXPECT_EQ(osoba, QStringLiteral("Łęcka"));
}

} // namespace
