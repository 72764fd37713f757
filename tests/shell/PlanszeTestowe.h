/*
 * Builds sample boards for tests and a fixture that creates, fills and removes them. Kreuj gives a
 * board the description made by Metka, starts it at the origin and runs pending events. During
 * creation the board's PodlaczDane makes its data module, gives the base the module wrapper and
 * dataset, and lays out widgets through Uloz. It then points the grid at the dataset and lets a
 * subclass add card controls through UlozKarte. The grid calls must follow Uloz because Uloz is
 * what creates the grid. FirmaPlansz deletes every top-level board at teardown and has SQL helpers
 * for HR columns, a payroll list and a payment.
 */
#pragma once
// Small HR and payroll-list boards on the record-board base, over the firm of
// FirmaTestowa, for the board base's, the clipboard and the person-data tests.
#include "../database/FirmaTestowa.h"
#include "../domain/PlaceTestowe.h"
#include "OkienkaTestowe.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/WierszWyplaty.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/ui/MojeGrid.h"
#include "shell/MatkaPlansz.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace plansze_testowe {

// Makes one grid column per field name, in the given order, setting only the field and leaving the
// rest at TkolumnaSiatki defaults; names are read as Latin-1.
inline std::vector<TkolumnaSiatki> Kolumny(std::initializer_list<const char*> pola)
{
    std::vector<TkolumnaSiatki> k;
    for (const char* p : pola) {
        TkolumnaSiatki c;
        c.pole = QString::fromLatin1(p);
        k.push_back(c);
    }
    return k;
}

// The pieces every sample board lays out: pages with the grid first and a
// card for bound controls, the search box and the title panel.
struct Tuklad {
    QTabWidget* strony;
    QWidget* karta;
    QVBoxLayout* kartaUklad;
};

// Creates the base's widgets and stores them in its ex fields. The grid is page 0 ("Lista") and an
// empty card is page 1 ("Karta"). The prior and next buttons are parented to the centre but not
// put in the layout.
inline Tuklad Uloz(T_matkaPlansz& p, bool zPopPDF = true)
{
    auto* srodek = new QWidget(&p);
    auto* uklad = new QVBoxLayout(srodek);
    p.exPanTytuly = new QLabel(QStringLiteral("Plansza"), srodek);
    p.exCboSzukaj = new QComboBox(srodek);
    p.exCboSzukaj->setEditable(true);
    p.exStronice = new QTabWidget(srodek);
    p.exSiatka = new TmojeGrid;
    p.exStronice->addTab(p.exSiatka, QStringLiteral("Lista"));
    auto* karta = new QWidget;
    auto* kartaUklad = new QVBoxLayout(karta);
    p.exStronice->addTab(karta, QStringLiteral("Karta"));
    p.exButtPrior = new QToolButton(srodek);
    p.exButtNext = new QToolButton(srodek);
    // With zPopPDF false the mark menu stays null, which is the case the class note says is
    // refused at creation.
    p.exPopPDF = zPopPDF ? new QMenu(&p) : nullptr;
    uklad->addWidget(p.exPanTytuly);
    uklad->addWidget(p.exCboSzukaj);
    uklad->addWidget(p.exStronice);
    p.setCentralWidget(srodek);
    return {p.exStronice, karta, kartaUklad};
}

// A board without its mark menu (zPopPDF false) is refused at creation. A
// board of a test that binds controls puts them on the card in UlozKarte.
class PlanszaKadr : public T_matkaPlansz {
public:
    explicit PlanszaKadr(bool zPopPDF = true) : zPopPDF(zPopPDF) {}
    bool zPopPDF;
    TModulKadry* M = nullptr;
    void PodlaczDane() override
    {
        // The module has this board as its parent, so it goes with the board. The wrapper and
        // dataset are handed to the base before Uloz; the grid calls after Uloz need the widgets
        // it made.
        M = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL, BazaFirmy(), Firma().Instalacja().BazaTechniczna().Baza(), Firma().Uzytkownik());
        exModulik = std::make_unique<TmodulPlanszyKadry>(*M, M->OpisyPol);
        exDaneSet = M->Kadry;
        const Tuklad u = Uloz(*this, zPopPDF);
        exSiatka->UstawZrodlo(M->Kadry);
        exSiatka->UstawKolumny(Kolumny({"NAZWISKO", "IMIE", "Miasto", "Telefon"}));
        UlozKarte(u);
    }
    virtual void UlozKarte(const Tuklad&) {}
    void OtworzDane() override
    {
        // Opening parameter 2 for an archive board and 1 otherwise, set before the HR data is
        // opened.
        M->ParametryOtwarciaKadr(ToPlanszaArchiwum ? 2 : 1);
        M->OtworzKadry(true);
    }
};

class PlanszaListy : public T_matkaPlansz {
public:
    // Id of the payroll list that OtworzDane opens; it must be set before the board is created and
    // started.
    int idListy = 0;
    TModulPlace* M = nullptr;
    // Months a row stands for (the board's own part of a person's data).
    std::function<void(TpolaDaOs&)> DodatekRaportu;
    void PodlaczDane() override
    {
        M = new TModulPlace(this, TModPlacePrv::cel_Lista, BazaFirmy(), &Firma().Parametry(), &Firma().Wartosci(), &Firma().Skladniki());
        exModulik = std::make_unique<TmodulPlanszyPlace>(*M, M->OpisyPol);
        exDaneSet = M->Place;
        const Tuklad u = Uloz(*this);
        exSiatka->UstawZrodlo(M->Place);
        exSiatka->UstawKolumny(Kolumny({"NAZWISKO", "IMIE", "DoWyplaty"}));
        UlozKarte(u);
    }
    virtual void UlozKarte(const Tuklad&) {}
    void OtworzDane() override { M->OtworzListePlac(idListy, true); }
    // The base fills D first and the optional hook runs after, so the hook sees and may overwrite
    // the base's values; with no hook D holds the base's data alone.
    void DaneOsobyDoRaportu(TpolaDaOs& D) override
    {
        T_matkaPlansz::DaneOsobyDoRaportu(D);
        if (DodatekRaportu)
            DodatekRaportu(D);
    }
};

// The description of a board on the test's firm.
inline TmetkaMatki Metka(TtypPlanszy typ, const QString& nazwa)
{
    TmetkaMatki m;
    m.TypPlanszy = typ;
    m.NazPlanszy = nazwa;
    m.Firma = &FirmaTestu();
    m.PathFirma = FirmaTestu().Plik();
    return m;
}

// Creation is checked with EXPECT_TRUE, not ASSERT, so a refused board is still started and
// returned. Processing events after START lets its pending work run before the test inspects the
// board.
template<class P>
P* Kreuj(TtypPlanszy typ, P* p, const QString& nazwa = QStringLiteral("Kadry"))
{
    EXPECT_TRUE(p->Kreuj(Metka(typ, nazwa)));
    p->START(QPoint(0, 0));
    QApplication::processEvents();
    return p;
}

// The firm with its parameters as the boards expect them.
class FirmaPlansz : public FirmaZParametrami {
protected:

    void SetUp() override
    {
        FirmaZParametrami::SetUp();
        HakEdycjiNazwiska = nullptr;
    }
    void TearDown() override
    {
        // Boards are gathered into QPointers before any delete. If deleting one board destroys
        // another, that other's pointer is already null and deleting null does nothing. All boards
        // go before the base teardown.
        std::vector<QPointer<T_matkaPlansz>> plansze;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<T_matkaPlansz*>(w))
                plansze.emplace_back(p);
        for (const QPointer<T_matkaPlansz>& p : plansze)
            delete p.data();
        FirmaZParametrami::TearDown();
    }
    // Reads one value as text, by default from HR by person id. Kolumna(5, "Miasto") runs SELECT
    // Miasto FROM TBL_KADRY WHERE IDOSOBY = 5; names go in raw, only the id is quoted.
    static QString Kolumna(int id, const char* kolumna, const char* tabela = "TBL_KADRY", const char* klucz = "IDOSOBY")
    {
        return Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ")
                                     .arg(QLatin1String(kolumna), QLatin1String(tabela), QLatin1String(klucz))) +
                       TtekstSQL::Wartosc(id))
            .toString();
    }
    static void Ustaw(int id, const char* kolumna, const QString& wartosc)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_KADRY SET %1 = ").arg(QLatin1String(kolumna))) +
                                 TtekstSQL::Wartosc(wartosc) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    // Texts of every message shown so far, joined by " / ", for failure output.
    static QString Pokazane()
    {
        QStringList t;
        for (const ZapisKomunikatu& z : Skrypt().pokazane)
            t << z.tekst;
        return t.join(QLatin1String(" / "));
    }
    // The March 2025 list named "Płace", with month index 2025 * 12 + 3 = 24303.
    int ListaPlac()
    {
        return FirmaTestowa::Lista(TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")), 2025 * 12 + 3);
    }
    // A salary payment on that same list name, with schema 13 at 1.67 and the given rate; returns
    // what DopiszWyplate returns for the new row.
    qint64 WyplataOsoby(int idListy, int idOsoby, double stawka)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.Godnosc.IDosoby = idOsoby;
        R.WarPlacyStaw = stawka;
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
};

} // namespace plansze_testowe
