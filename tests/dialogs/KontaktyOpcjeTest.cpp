#include "dialogs/KontaktyOpcje.h"

#include "../database/InneStanowisko.h"
#include "../database/PlikiProgramuTest.h"
#include "Modalne.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/OpisPolaczenia.h"
#include "database/PlikiProgramu.h"
#include "domain/Uzytkownik.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

void ZrzutKontaktyOpcje(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

TEST(Kontakty, TabTextRebuiltForElevenBooks)
{
    EXPECT_EQ(TekstZakladek(QString(), 2, 3), QStringLiteral("0;0;3;0;0;0;0;0;0;0;0"));
    EXPECT_EQ(TekstZakladek(QStringLiteral("1;x;2"), 15, 4), QStringLiteral("1;0;2;0;0;0;0;0;0;0;4"));
    EXPECT_EQ(TekstZakladek(QStringLiteral("5;6"), -1, 9), QStringLiteral("9;6;0;0;0;0;0;0;0;0;0"));
    EXPECT_EQ(ZakladkaZTekstu(QStringLiteral("1;2;3"), 2), 3);
    EXPECT_EQ(ZakladkaZTekstu(QStringLiteral("1;;x;4"), 2), 0);
    EXPECT_EQ(ZakladkaZTekstu(QStringLiteral("1;2"), 7), 0);
    EXPECT_EQ(ZakladkaZTekstu(QStringLiteral("0;0;0;0;0;0;0;0;0;0;8"), 99), 8);
}

TEST(Kontakty, TitleDefaultsWhenTheDocumentCannotBeRead)
{
    EXPECT_EQ(DajTytulKontaktow(nullptr, 4, QStringLiteral("&Kontakty 4")), QStringLiteral("&Kontakty 4"));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "the failure is swallowed";
}

class KontaktyOpcje : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        baza = BazaTechnZAdminem();
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Firma Próbna"));
        FirmaTestu().Otworz(QStringLiteral("Firma Próbna"));
    }
    void TearDown() override
    {
        baza.reset();
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }
    std::unique_ptr<TModulBazy> baza;
};

TEST_F(KontaktyOpcje, BooksBroughtIntoRangeTitlesAndTabs)
{
    const Trw_kontaktyIni rw(baza.get());
    EXPECT_EQ(DajTytulKontaktow(baza.get(), 5, QStringLiteral("Kontakty 5")), QStringLiteral("Kontakty 5"));
    TopisKontaktow o;
    o.Rodzaj = 15;
    o.TytulKont = QStringLiteral("  Dostawcy  ");
    o.TypOsoba = true;
    rw.PiszKontakty(o);
    TopisKontaktow c;
    c.Rodzaj = 10;
    rw.CzytKontakty(c);
    EXPECT_EQ(c.TytulKont, QStringLiteral("Dostawcy"));
    EXPECT_TRUE(c.TypOsoba);
    EXPECT_EQ(DajTytulKontaktow(baza.get(), 10, QStringLiteral("x")), QStringLiteral("Dostawcy"));
    o.Rodzaj = -1;
    o.TytulKont = QStringLiteral("Znajomi");
    o.TypOsoba = false;
    rw.PiszKontakty(o);
    c.Rodzaj = 0;
    rw.CzytKontakty(c);
    EXPECT_EQ(c.TytulKont, QStringLiteral("Znajomi"));
    EXPECT_FALSE(c.TypOsoba);

    TopisKontaktow z;
    z.Rodzaj = 2;
    z.Zakladka = 3;
    rw.PiszZakladke(FirmaTestu(), z);
    QString tekst;
    FirmaTestu().ModulFirmy().FirmaKontaktyZakladki(false, tekst);
    EXPECT_EQ(tekst, QStringLiteral("0;0;3;0;0;0;0;0;0;0;0"));
    z.Zakladka = 0;
    rw.CzytZakladke(FirmaTestu(), z);
    EXPECT_EQ(z.Zakladka, 3);
    // The tabs are the firm's: a closed firm has none to give.
    FirmaTestu().Zamknij();
    EXPECT_EQ(KomunikatBledu([&] { rw.CzytZakladke(FirmaTestu(), z); }), QStringLiteral("XNie otwarto firmy !"));
}

TEST_F(KontaktyOpcje, DialogStoresTitlesAndKinds)
{
    TopisKontaktow o;
    o.Rodzaj = 3;
    o.TytulKont = QStringLiteral("Usługi");
    o.TypOsoba = true;
    Trw_kontaktyIni(baza.get()).PiszKontakty(o);
    WDialogu<T_FirmyOpcje>([](T_FirmyOpcje* d) {
        ASSERT_EQ(d->Siatka->rowCount(), 11);
        EXPECT_EQ(d->Siatka->item(3, 1)->text(), QStringLiteral("Usługi"));
        EXPECT_EQ(d->Siatka->item(3, 2)->text(), QStringLiteral("1"));
        EXPECT_EQ(d->Siatka->item(4, 2)->text(), QStringLiteral("0"));
        EXPECT_FALSE(d->Siatka->item(4, 0)->flags() & Qt::ItemIsEditable);
        ZrzutKontaktyOpcje(d, "opcje_kontaktow.png");
        d->Siatka->item(4, 1)->setText(QStringLiteral("Lekarze"));
        d->Siatka->item(4, 2)->setText(QStringLiteral("1"));
        d->Siatka->item(3, 2)->setText(QString()); // anything but "1": firms
        d->OK->click();
    });
    EXPECT_TRUE(PokazOpcjeKontaktow(nullptr, baza.get()));
    const Trw_kontaktyIni rw(baza.get());
    TopisKontaktow c;
    c.Rodzaj = 3;
    rw.CzytKontakty(c);
    EXPECT_EQ(c.TytulKont, QStringLiteral("Usługi"));
    EXPECT_FALSE(c.TypOsoba);
    c.Rodzaj = 4;
    rw.CzytKontakty(c);
    EXPECT_EQ(c.TytulKont, QStringLiteral("Lekarze"));
    EXPECT_TRUE(c.TypOsoba);

    WDialogu<T_FirmyOpcje>([](T_FirmyOpcje* d) {
        d->Siatka->item(4, 1)->setText(QStringLiteral("Zmienione"));
        d->Anuluj->click();
    });
    EXPECT_FALSE(PokazOpcjeKontaktow(nullptr, baza.get()));
    EXPECT_EQ(DajTytulKontaktow(baza.get(), 4, QString()), QStringLiteral("Lekarze"));
}

// Another workstation stores books' titles and kinds while this clerk's
// dialog is open: OK stores only what was changed in the grid onto what is
// stored now, so a title changed or cleared elsewhere stays.
TEST_F(KontaktyOpcje, OkStoresOnlyTheGridsChangesOntoAnotherWorkstationsWrite)
{
    struct Tprzypadek {
        const char* opis;
        int ksiazka;     // changed here (-1: nothing)
        QString tytulInny; // book 5's title stored elsewhere meanwhile
    };
    for (const Tprzypadek& p : {Tprzypadek{"a title cleared elsewhere, another changed here", 4, QString()},
                               Tprzypadek{"a title and kind changed elsewhere, nothing here", -1, "Hurtownie"}}) {
        SCOPED_TRACE(p.opis);
        for (int k : {4, 5}) {
            TopisKontaktow o;
            o.Rodzaj = k;
            o.TytulKont = k == 4 ? QStringLiteral("Lekarze") : QStringLiteral("Dostawcy");
            Trw_kontaktyIni(baza.get()).PiszKontakty(o);
        }
        WDialogu<T_FirmyOpcje>([&](T_FirmyOpcje* d) {
            if (p.ksiazka >= 0)
                d->Siatka->item(p.ksiazka, 1)->setText(QStringLiteral("Przychodnie"));
            TinneStanowisko b;
            TopisKontaktow o;
            o.Rodzaj = 5;
            o.TytulKont = p.tytulInny;
            o.TypOsoba = true;
            Trw_kontaktyIni(b.modul.get()).PiszKontakty(o);
            d->OK->click();
        });
        EXPECT_TRUE(PokazOpcjeKontaktow(nullptr, baza.get()));
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
        TopisKontaktow c;
        c.Rodzaj = 5;
        Trw_kontaktyIni(baza.get()).CzytKontakty(c);
        EXPECT_EQ(c.TytulKont, p.tytulInny);
        EXPECT_TRUE(c.TypOsoba);
        EXPECT_EQ(DajTytulKontaktow(baza.get(), 4, QString()),
                  p.ksiazka == 4 ? QStringLiteral("Przychodnie") : QStringLiteral("Lekarze"));
    }
}

// Both clerks change book 4's title: the later OK is refused naming it,
// nothing is stored, and the grid shows the stored title with the clerk's
// other change kept; a second OK stores that change.
TEST_F(KontaktyOpcje, ATitleChangedOnTwoWorkstationsIsRefused)
{
    TopisKontaktow o;
    o.Rodzaj = 4;
    o.TytulKont = QStringLiteral("Lekarze");
    Trw_kontaktyIni(baza.get()).PiszKontakty(o);
    QString inny, poOdmowie, tytul, rodzaj;
    bool otwarte = false;
    WDialogu<T_FirmyOpcje>([&](T_FirmyOpcje* d) {
        d->Siatka->item(4, 1)->setText(QStringLiteral("Przychodnie"));
        d->Siatka->item(6, 2)->setText(QStringLiteral("1"));
        {
            TinneStanowisko b;
            o.TytulKont = QStringLiteral("Apteki");
            Trw_kontaktyIni(b.modul.get()).PiszKontakty(o);
        }
        inny = baza->Dok_WydajTT_Param(TparamIni::KontaktyIni);
        d->OK->click();
        poOdmowie = baza->Dok_WydajTT_Param(TparamIni::KontaktyIni);
        otwarte = d->isVisible();
        tytul = d->Siatka->item(4, 1)->text();
        rodzaj = d->Siatka->item(6, 2)->text();
        ZrzutKontaktyOpcje(d, "opcje_kontaktow_odmowa.png");
        d->OK->click();
    });
    EXPECT_TRUE(PokazOpcjeKontaktow(nullptr, baza.get()));
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    const QString m = Skrypt().bledy[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika - "))) << m.toStdString();
    for (const QString& czesc : {QStringLiteral("Kontakt 4 – tytuł"), QStringLiteral("zapisano: Apteki"),
                                 QStringLiteral("tutaj: Przychodnie"), QStringLiteral("Nie zapisano żadnej zmiany.")})
        EXPECT_TRUE(m.contains(czesc)) << czesc.toStdString() << " in " << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Kontakt 6"))) << "changed here alone";
    EXPECT_EQ(poOdmowie, inny) << "the refused OK stored nothing";
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(tytul, QStringLiteral("Apteki"));
    EXPECT_EQ(rodzaj, QStringLiteral("1"));
    TopisKontaktow c;
    c.Rodzaj = 6;
    Trw_kontaktyIni(baza.get()).CzytKontakty(c);
    EXPECT_TRUE(c.TypOsoba);
    EXPECT_EQ(DajTytulKontaktow(baza.get(), 4, QString()), QStringLiteral("Apteki"));
}

} // namespace
