// The board hooks the shell installs: a real HR board over a temporary firm
// filtered by an HR condition and by its marks, and adding a person through
// the name dialog.
#include "../database/FirmaTestowa.h"
#include "OkienkaTestowe.h"

#include "database/ModKadryPrv.h"
#include "database/ModulKadry.h"
#include "database/ModulListy.h"
#include "database/ModulPlace.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/Uzytkownik.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/WygladFormy.h"
#include "shell/DefNazwisko.h"
#include "shell/HakiPlanszy.h"
#include "shell/HakiPowloki.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class PlanszaKadr : public T_matkaPlansz {
public:
    TModulKadry* M = nullptr;

    void PodlaczDane() override
    {
        M = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL, BazaFirmy());
        exModulik = std::make_unique<TmodulPlanszyKadry>(*M, M->OpisyPol);
        exDaneSet = M->Kadry;
        auto* srodek = new QWidget(this);
        auto* uklad = new QVBoxLayout(srodek);
        exPanTytuly = new QLabel(QStringLiteral("Plansza"), srodek);
        exCboSzukaj = new QComboBox(srodek);
        exCboSzukaj->setEditable(true);
        exStronice = new QTabWidget(srodek);
        exSiatka = new TmojeGrid;
        exStronice->addTab(exSiatka, QStringLiteral("Lista"));
        exButtPrior = new QToolButton(srodek);
        exButtNext = new QToolButton(srodek);
        exPopPDF = new QMenu(this);
        uklad->addWidget(exPanTytuly);
        uklad->addWidget(exCboSzukaj);
        uklad->addWidget(exStronice);
        setCentralWidget(srodek);
        exSiatka->UstawZrodlo(M->Kadry);
        std::vector<TkolumnaSiatki> kolumny;
        for (const char* p : {"NAZWISKO", "IMIE", "Miasto"}) {
            TkolumnaSiatki k;
            k.pole = QString::fromLatin1(p);
            kolumny.push_back(k);
        }
        exSiatka->UstawKolumny(kolumny);
        Wiazania = new TwiazaniaPol(M->Kadry, this);
    }
    void OtworzDane() override
    {
        M->ParametryOtwarciaKadr(1);
        M->OtworzKadry(true);
    }
};

// A payroll-list board that also owns an HR module, as the list boards do
// for filtering by HR data.
class PlanszaListy : public T_matkaPlansz {
public:
    int idListy = 0;
    TModulPlace* M = nullptr;
    TModulKadry* K = nullptr;

    void PodlaczDane() override
    {
        K = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL, BazaFirmy());
        M = new TModulPlace(this, TModPlacePrv::cel_Lista, BazaFirmy());
        exModulik = std::make_unique<TmodulPlanszyPlace>(*M, M->OpisyPol);
        exDaneSet = M->Place;
        auto* srodek = new QWidget(this);
        auto* uklad = new QVBoxLayout(srodek);
        exPanTytuly = new QLabel(QStringLiteral("Lista"), srodek);
        exCboSzukaj = new QComboBox(srodek);
        exStronice = new QTabWidget(srodek);
        exSiatka = new TmojeGrid;
        exStronice->addTab(exSiatka, QStringLiteral("Lista"));
        exButtPrior = new QToolButton(srodek);
        exButtNext = new QToolButton(srodek);
        exPopPDF = new QMenu(this);
        uklad->addWidget(exStronice);
        setCentralWidget(srodek);
        exSiatka->UstawZrodlo(M->Place);
        Wiazania = new TwiazaniaPol(M->Place, this);
    }
    void OtworzDane() override
    {
        K->ParametryOtwarciaKadr(1);
        K->OtworzKadry(false);
        M->OtworzListePlac(idListy, true);
    }
};

class HakiPlanszy : public FirmaTestowa {
protected:
    THakiCentrali haki = HakiCentrali();
    TakcjeOprogramie akcje = AkcjeOprogramie();
    PlanszaKadr* p = nullptr;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        Tuzytkownik admin;
        admin.Admin = true;
        UstawBiezacegoUzytkownika(admin);
        ZainstalujHakiPowloki();
    }
    void TearDown() override
    {
        if (p) {
            Skrypt().odpowiedzi = {mrNie};
            p->close();
            delete p;
        }
        HakFiltraPlanszy = nullptr;
        HakEdycjiNazwiska = nullptr;
        HakPrawaZapisuPlac = nullptr;
        HakPrawaZapisuKadr = nullptr;
        HakiCentrali() = haki;
        AkcjeOprogramie() = akcje;
        FirmaTestowa::TearDown();
    }
    void Kreuj()
    {
        MetkaNowejPlanszy.Czysc();
        MetkaNowejPlanszy.TypPlanszy = tpKadrowa;
        MetkaNowejPlanszy.Firma = &FirmaTestu();
        MetkaNowejPlanszy.NazPlanszy = QStringLiteral("Kadry");
        MetkaNowejPlanszy.Firma = &FirmaTestu();
    MetkaNowejPlanszy.PathFirma = FirmaTestu().Plik();
        p = new PlanszaKadr;
        ASSERT_TRUE(p->Kreuj());
        p->START(QPoint(0, 0));
        QApplication::processEvents();
    }
    static void Miasto(int id, const char* miasto)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Miasto = ") + TtekstSQL::Wartosc(QString::fromLatin1(miasto))
                                 + TtekstSQL(" WHERE IDOSOBY = ") + TtekstSQL::Wartosc(id));
    }
    // The surnames the board shows, in its order.
    QStringList Widoczne() const
    {
        QStringList n;
        ZbiorDanych* ds = p->exDaneSet;
        for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny())
            n << ds->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst();
        return n;
    }
};

} // namespace

TEST_F(HakiPlanszy, TheBoardFiltersByAnHRConditionInvertsAndShowsAllWhenOff)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    const int zielinska = Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
    Miasto(kowalski, "Radom");
    Miasto(nowak, "Opole");
    Miasto(zielinska, "Radom");
    Kreuj();
    auto* f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Filtr.NrTematuFiltra(), 10);
    EXPECT_TRUE(f->Filtr.PrzypisaneKadry());
    EXPECT_FALSE(f->Filtr.PrzypisanePlace());

    // Switching on with no conditions leaves the board unfiltered, without a message.
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrFiltruj"));
    EXPECT_FALSE(p->FiltrPK->Wlaczony());
    EXPECT_EQ(Widoczne().size(), 3);

    f->Filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("Miasto"), QStringLiteral("Miasto"), fo_Rowne,
                           QStringLiteral("radom"), QString());
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrFiltruj"));
    EXPECT_TRUE(p->FiltrPK->Wlaczony());
    EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaFiltrFiltruj"))->isChecked());
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Kowalski"), QStringLiteral("Zielińska")}));

    p->WykonajAkcje(QStringLiteral("AkcjaFiltrInvers"));
    EXPECT_TRUE(p->FiltrPK->Odwrocony());
    EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaFiltrInvers"))->isChecked());
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Nowak")}));

    p->WykonajAkcje(QStringLiteral("AkcjaFiltrUsun"));
    EXPECT_FALSE(p->FiltrPK->Wlaczony());
    EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaFiltrUsun"))->isChecked());
    EXPECT_EQ(Widoczne().size(), 3);
    EXPECT_EQ(f->Filtr.LiczbaWarunkow(), 1); // conditions outlive switching off
    EXPECT_TRUE(Skrypt().bledy.empty());
}

TEST_F(HakiPlanszy, TheBoardFiltersByItsMarks)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
    Kreuj();
    ASSERT_TRUE(p->M->Kadry->Lokalizuj(QStringLiteral("IDOSOBY"), nowak));
    p->M->ZaznaczBiezaca(true, true);

    p->WykonajAkcje(QStringLiteral("AkcjaPDFaktywuj"));
    EXPECT_TRUE(p->FiltrPK->Wlaczony());
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Nowak")}));
    auto* f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    ASSERT_EQ(f->Filtr.LiczbaWarunkow(), 1);
    EXPECT_EQ(f->Filtr.WarunkiFiltra()[0].TytPola, QStringLiteral("Pole Kadr dla FILTRA"));

    // Inverted: all the unmarked ones.
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrInvers"));
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Kowalski"), QStringLiteral("Zielińska")}));
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrUsun"));
    EXPECT_EQ(Widoczne().size(), 3);
}

TEST_F(HakiPlanszy, AListBoardFiltersItsPaymentsByTheHRDataOfTheirPersons)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Miasto(kowalski, "Radom");
    Miasto(nowak, "Opole");
    const int lista = Lista(QStringLiteral("Styczeń"), 202601);
    Wyplata(lista, kowalski, 5000);
    Wyplata(lista, nowak, 6000);
    MetkaNowejPlanszy.Czysc();
    MetkaNowejPlanszy.TypPlanszy = tpPlacowa;
    MetkaNowejPlanszy.Firma = &FirmaTestu();
    MetkaNowejPlanszy.NazPlanszy = QStringLiteral("Lista");
    MetkaNowejPlanszy.Firma = &FirmaTestu();
    MetkaNowejPlanszy.PathFirma = FirmaTestu().Plik();
    auto* l = new PlanszaListy;
    l->idListy = lista;
    ASSERT_TRUE(l->Kreuj());
    l->START(QPoint(0, 0));
    QApplication::processEvents();
    auto* f = dynamic_cast<TfiltrPlanszy*>(l->FiltrPK.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Filtr.NrTematuFiltra(), 30);
    EXPECT_EQ(f->Filtr.ModPla(), l->M);
    EXPECT_EQ(f->Filtr.ModKad(), l->K);

    f->Filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("Miasto"), QStringLiteral("Miasto"), fo_Rowne,
                           QStringLiteral("RADOM"), QString());
    l->WykonajAkcje(QStringLiteral("AkcjaFiltrFiltruj"));
    QList<qlonglong> osoby;
    ZbiorDanych* ds = l->exDaneSet;
    for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny())
        osoby << ds->PoleONazwie(QStringLiteral("IDOSOBY"))->Calkowita();
    EXPECT_EQ(osoby, QList<qlonglong>({kowalski}));
    l->WykonajAkcje(QStringLiteral("AkcjaFiltrUsun"));
    EXPECT_EQ(ds->LiczbaRekordow(), 2);
    Skrypt().odpowiedzi = {mrNie};
    l->close();
    delete l;
}

TEST_F(HakiPlanszy, AddingAPersonGoesThroughTheNameDialog)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Kreuj();
    QString tytul;
    PrzyModalnym([&](QWidget* w) {
        auto* d = dynamic_cast<TDefNazwisko*>(w);
        ASSERT_NE(d, nullptr);
        tytul = d->windowTitle();
        d->EdyNazw->setText(QStringLiteral("  wiśniewska"));
        d->EdyImie->setText(QStringLiteral("anna"));
        d->EdyCecha->setText(QStringLiteral("2"));
        d->BtnOk->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaBazaDodaj"));
    EXPECT_EQ(tytul, FormatujTytul(QStringLiteral("Wpisz nazwisko i imię"))); // the program's caption form under any look
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"),
                   TtekstSQL("NAZWISKO = 'Wiśniewska' AND IMIE = 'Anna' AND CECHA = '2'")), 1);
    EXPECT_TRUE(Widoczne().contains(QStringLiteral("Wiśniewska")));

    // Cancel adds nobody.
    PrzyModalnym([](QWidget* w) { dynamic_cast<QDialog*>(w)->reject(); });
    p->WykonajAkcje(QStringLiteral("AkcjaBazaDodaj"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2);
}
