// The HR board over a real firm file, opened through the main window's action
// as the program's installer leaves it, driven headless.
#include "../database/FirmaTestowa.h"

#include "database/dostep/Pole.h"
#include "domain/Uzytkownik.h"
#include "framework/ui/MojeGrid.h"
#include "hr/InstalatorKadr.h"
#include "hr/KADforma.h"
#include "shell/Centrala.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

namespace {

const QString kPesel = QStringLiteral("44051401359"); // a man born 14 May 1944

class KADforma : public FirmaTestowa {
protected:
    THakiCentrali zapisHakow = HakiCentrali();

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        Tuzytkownik admin;
        admin.Admin = true;
        UstawBiezacegoUzytkownika(admin);
        ZainstalujKadr();
    }
    void TearDown() override
    {
        HakiCentrali() = zapisHakow;
        FirmaTestowa::TearDown();
    }
    static QString Kolumna(int id, const char* kolumna)
    {
        return Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_KADRY WHERE IDOSOBY = ").arg(QLatin1String(kolumna)))
                       + TtekstSQL::Wartosc(id))
            .toString();
    }
    // Leaves the edit with the text typed in, as the user would.
    static void Wpisz(TKADforma& p, QLineEdit* e, const QString& tekst)
    {
        p.activateWindow();
        QApplication::setActiveWindow(&p);
        for (int i = 0; i < p.exStronice->count(); ++i)
            if (p.exStronice->widget(i)->isAncestorOf(e))
                p.exStronice->setCurrentIndex(i);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(KADforma, TheMainWindowsActionOpensTheBoardAndAWrongNumberIsRefusedWithItsMessage)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    PolaczenieFirmy->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Pesel = ") + TtekstSQL::Wartosc(kPesel));

    TCentrala c;
    c.WykonajAkcje(QStringLiteral("ACotworzKadry"));
    ASSERT_EQ(c.WydajSpisFormEkranu().size(), 1);
    auto* p = qobject_cast<TKADforma*>(c.WydajSpisFormEkranu().front());
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->ERR_KREOWANIA);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Kadry"));
    const QStringList strony = {QStringLiteral("   Spis   "), QStringLiteral("  Osoba  "), QStringLiteral("  Adres  "),
                                QStringLiteral(" Adres z. "), QStringLiteral(" Praca 1 "), QStringLiteral(" Praca 2 "),
                                QStringLiteral(" Praca 3 "), QStringLiteral("   ZUS  "), QStringLiteral(" Urzędy "), QStringLiteral(" Własne "),
                                QStringLiteral(" Notatki ")};
    ASSERT_EQ(p->exStronice->count(), strony.size());
    for (int i = 0; i < strony.size(); ++i)
        EXPECT_EQ(p->exStronice->tabText(i), strony[i]);

    // The list shows the person; the card's bound edits follow the row.
    const QAbstractItemModel* m = p->exSiatka->model();
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->rowCount(), 1);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Numer"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(p->EdyPesel->text(), kPesel);
    EXPECT_TRUE(qobject_cast<QLabel*>(p->exPanTytuly)->text().contains(QStringLiteral("Kowalski")));

    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    p->resize(900, 600);
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_spis.png"));

    // Each wrong number: the first failed test's message with the error
    // icon; the edit and the row keep the number they had.
    struct Tprzypadek {
        QLineEdit* TKADforma::*edycja;
        const char* numer;
        const char* komunikat;
    };
    const Tprzypadek przypadki[] = {
        {&TKADforma::EdyPesel, "44051401358", "Niepoprawna suma kontrolna numeru PESEL."},
        {&TKADforma::EdyPesel, "4405140135", "Niedozwolona długość numeru PESEL"},
        {&TKADforma::EdyPesel, "44051401368", "Numer PESEL niezgodny z płcią osoby"},
        {&TKADforma::EdyNip, "1234567890", "Niepoprawna suma kontrolna numeru NIP."},
        {&TKADforma::EdyNip, "12345678", "Niedozwolona długość numeru NIP"},
        {&TKADforma::EdyRachunek, "61 1090 1014 0000 0712 1981 2875",
         "Niepoprawna suma kontrolna rachunku\r\nlub to nie jest rachunek krajowy"},
        {&TKADforma::EdyRachunek, "61 1090 1014", "Niedozwolona długość numeru rachunku"},
    };
    for (const Tprzypadek& t : przypadki) {
        SCOPED_TRACE(t.numer);
        Skrypt().Wyczysc();
        QLineEdit* e = p->*t.edycja;
        const QString przed = e->text();
        Wpisz(*p, e, QString::fromLatin1(t.numer));
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_EQ(Skrypt().pokazane.back().tekst, QString::fromUtf8(t.komunikat));
        EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
        EXPECT_EQ(e->text(), przed);
        EXPECT_EQ(p->exDaneSet->PoleONazwie(e->objectName())->Tekst(), przed);
    }

    // The PESEL is checked against the date of birth on the card.
    Wpisz(*p, p->EdyUrodzony, QStringLiteral("15.05.1944"));
    Skrypt().Wyczysc();
    Wpisz(*p, p->EdyPesel, kPesel);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Numer PESEL niezgodny z datą urodzenia"));
    Wpisz(*p, p->EdyUrodzony, QStringLiteral("14.05.1944"));
    Skrypt().Wyczysc();
    Wpisz(*p, p->EdyPesel, kPesel);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();

    // A good NIP (dashes allowed) passes silently and is posted with the row.
    Skrypt().Wyczysc();
    Wpisz(*p, p->EdyNip, QStringLiteral("123-456-32-18"));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    Wpisz(*p, p->EdyRachunek, QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    p->ZapiszZmiany();
    EXPECT_EQ(Kolumna(kowalski, "Konto"), QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_EQ(Kolumna(kowalski, "Pesel"), kPesel);
    EXPECT_EQ(Kolumna(kowalski, "Nip"), QStringLiteral("123-456-32-18"));
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_osoba.png"));

    for (QWidget* w : c.WydajSpisFormEkranu())
        w->close();
    QApplication::processEvents();
}

TEST_F(KADforma, TheArchiveActionOpensTheSameBoardOverTheArchive)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c;
    c.WykonajAkcje(QStringLiteral("ACotworzArchKadr"));
    ASSERT_EQ(c.WydajSpisFormEkranu().size(), 1);
    auto* p = qobject_cast<TKADforma*>(c.WydajSpisFormEkranu().front());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->ToPlanszaArchiwum);
    EXPECT_FALSE(p->ToPlanszaKadrowa);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Archiwum kadrowe"));
    EXPECT_EQ(p->exSiatka->model()->rowCount(), 0); // the current staff stays out
    for (QWidget* w : c.WydajSpisFormEkranu())
        w->close();
    QApplication::processEvents();
}
