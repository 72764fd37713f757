// The component and benefit grids of the list board and the broadcasts of
// one field or table row to every payment.
#include "PlanszaListyTestowa.h"

#include "framework/ui/JustGrid.h"
#include "payroll_lists/EdycjaSkladnika.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The board is the active window again (a closed dialog may leave none).
void Fokus(QWidget* w)
{
    // Activating the window before setFocus lets the focus land on w even when a closed dialog
    // left no active window; processEvents delivers the focus events before the caller checks
    // which grid has focus.
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    QApplication::processEvents();
}

// Looks up a board action by object name and fires it. The fatal asserts end only this helper and
// record the failure with the action's name, so a missing or disabled action is reported rather
// than silently skipped.
void Akcja(TLISforma* p, const char* nazwa)
{
    QAction* a = p->findChild<QAction*>(QString::fromLatin1(nazwa));
    ASSERT_NE(a, nullptr) << nazwa;
    ASSERT_TRUE(a->isEnabled()) << nazwa;
    a->trigger();
    // Lets the reload and any queued updates run before the caller reads grid cells.
    QApplication::processEvents();
}

} // namespace

TEST_F(PlanszaListy, TheComponentGridMovesDeletesAndPacksWithOneReloadPerWrite)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    // The three components Typ(0,100), Typ(1,50) and Typ(4,30) appear below as PREM, DODAT and
    // KOMOR in grid rows 1 to 3, with row 0 holding the header.
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 4000, {Typ(0, 100), Typ(1, 50), Typ(4, 30)});
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    TSKserwis& sk = p->SKserwis;
    TjustGrid* g = p->Strony->SKgrid;
    // The grid actions are fired through the board, so the components page is shown and its grid
    // focused; SiatkaZfokusem then returns 1.
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stSkladniki));
    Fokus(g);
    ASSERT_EQ(p->SiatkaZfokusem(), 1);
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("symbol"));
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("PREM"));
    EXPECT_EQ(g->Cells(0, 3), QStringLiteral("KOMOR"));

    // Adding takes the selected empty row, else the first empty one.
    int N = 0;
    // Row 7 is empty, so it is returned as selected. Row 2 holds DODAT, so the first empty row is
    // used instead: rows 1 to 3 are taken, giving 4.
    sk.WybierzPozycje(7);
    EXPECT_TRUE(sk.MoznaDodac(N));
    EXPECT_EQ(N, 7);
    sk.WybierzPozycje(2);
    EXPECT_TRUE(sk.MoznaDodac(N));
    EXPECT_EQ(N, 4);

    // Deleting leaves a gap and recalculates; the grid is filled once.
    int przed = sk.IlePrzeladowan();
    sk.WybierzPozycje(1);
    Akcja(p, "AkcjaGridUsun");
    EXPECT_EQ(sk.IlePrzeladowan() - przed, 1);
    EXPECT_EQ(g->Cells(0, 1), QString());
    EXPECT_EQ(g->Cells(0, 2), QStringLiteral("DODAT"));
    // 4020: PREM's 100 is gone, DODAT adds 50 and KOMOR takes away 30.
    EXPECT_DOUBLE_EQ(Pole(p, "Razem"), 4000 + 50 - 30);
    // The delete leaves the payment in edit mode, unsaved until ZapiszZmiany.
    EXPECT_TRUE(p->exDaneSet->JestEdycja());

    przed = sk.IlePrzeladowan();
    // Packing closes the gap left by the delete: DODAT and KOMOR shift from rows 2 and 3 to rows 1
    // and 2, and row 3 empties.
    Akcja(p, "AkcjaGridPakuj");
    EXPECT_EQ(sk.IlePrzeladowan() - przed, 1);
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("DODAT"));
    EXPECT_EQ(g->Cells(0, 2), QStringLiteral("KOMOR"));
    EXPECT_EQ(g->Cells(0, 3), QString());

    // Moving row 2 up swaps KOMOR with DODAT, and the selection follows the moved row to 1; moving
    // it down restores both.
    sk.WybierzPozycje(2);
    Akcja(p, "AkcjaGridGora");
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("KOMOR"));
    EXPECT_EQ(sk.Pozycja(), 1);
    Akcja(p, "AkcjaGridDol");
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("DODAT"));
    EXPECT_EQ(sk.Pozycja(), 2);
    // Saving writes the packed order, so the payment's third slot is empty in the database.
    p->ZapiszZmiany();
    EXPECT_EQ(Symbol(a, 1), QStringLiteral("DODAT"));
    EXPECT_EQ(Symbol(a, 2), QStringLiteral("KOMOR"));
    EXPECT_EQ(Tekst(a, "Skladnik3"), QString());

    // The last row moved down changes nothing and writes nothing.
    sk.WybierzPozycje(TSKserwis::IlePozycji);
    przed = sk.IlePrzeladowan();
    Akcja(p, "AkcjaGridDol");
    EXPECT_EQ(sk.IlePrzeladowan(), przed);
    EXPECT_FALSE(p->exDaneSet->JestEdycja());

    // Information on an empty row, and adding until an editor is installed.
    Skrypt().Wyczysc();
    // After packing only rows 1 and 2 hold components, so row 5 is empty.
    sk.WybierzPozycje(5);
    Akcja(p, "AkcjaGridInfo");
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wiersz siatki nie zawiera składnika"));
    Zamknij(p);
}

TEST_F(PlanszaListy, AThirteenthComponentAndANinthBenefitEntryAreRefused)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    // Twelve components fill every slot and eight benefit entries fill the benefit grid, so both
    // tables of payment a are full.
    std::vector<TskladnikPlacy> dwanascie(12, Typ(1, 10));
    std::vector<TdefiAbsSwiadcz> osiem(8, Zasilek(3));
    const qint64 a = Pensja(idListy, QStringLiteral("Kowalski"), 4000, dwanascie, FormatWypDrugi, osiem);
    Pensja(idListy, QStringLiteral("Nowak"), 3000, {Typ(0, 100)});
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    // Each grid's page is its grandparent widget. Adding on either full grid reports no room and
    // leaves the payment out of edit mode.
    for (TjustGrid* g : {p->Strony->SKgrid, p->Strony->ABgrid}) {
        p->exStronice->setCurrentWidget(g->parentWidget()->parentWidget());
        Fokus(g);
        Skrypt().Wyczysc();
        Akcja(p, "AkcjaGridDodaj");
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak miejsca na nową pozycję !"));
        EXPECT_FALSE(p->exDaneSet->JestEdycja());
    }
    // The eighth benefit entry is still shown in row 8 after the refused add.
    EXPECT_EQ(p->Strony->ABgrid->Cells(0, 8), QStringLiteral("313"));

    // With room, the picked component goes to the editor, which stores it.
    p->exDaneSet->Nastepny();
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stSkladniki));
    Fokus(p->Strony->SKgrid);
    // Sets a reply for the next modal dialog: typing "dod" into its Siatka and pressing Return
    // picks the component. It is called before each add that opens the picker.
    const auto wybierzDod = [] {
        PrzyModalnym([](QWidget* w) {
            auto* siatka = w->findChild<QWidget*>(QStringLiteral("Siatka"));
            QTest::keyClicks(siatka, QStringLiteral("dod"));
            QTest::keyClick(siatka, Qt::Key_Return);
        });
    };
    // Without an editor installed, adding says so.
    const auto zapisHaka = HakEdytoraSkladnika;
    HakEdytoraSkladnika = nullptr;
    Skrypt().Wyczysc();
    wybierzDod();
    Akcja(p, "AkcjaGridDodaj");
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("edytor składnika")));
    EXPECT_FALSE(p->exDaneSet->JestEdycja());

    int nr = 0;
    // The substitute editor records the row it is given and stores the picked component with
    // SKodczyt[1] set to 75.
    HakEdytoraSkladnika = [&nr](TLISforma& f, int N, const TskladnikPlacy& SP) {
        nr = N;
        TskladnikPlacy s = SP;
        s.SKodczyt[1] = 75;
        f.ZapiszSkladnikPoEdycji(N, s);
    };
    wybierzDod();
    Fokus(p->Strony->SKgrid);
    Akcja(p, "AkcjaGridDodaj");
    // Restored right after the action, so the next add opens the editor dialog.
    HakEdytoraSkladnika = zapisHaka;
    // Row 2 as traced above; Razem is 3000 + 100 + 75 = 3175.
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(p->Strony->SKgrid->Cells(0, 2), QStringLiteral("DODAT"));
    EXPECT_DOUBLE_EQ(Pole(p, "Razem"), 3000 + 100 + 75);

    // The installed editor: the board waits disabled; OK stores and recalculates.
    wybierzDod();
    Fokus(p->Strony->SKgrid);
    Akcja(p, "AkcjaGridDodaj");
    // Otwarty returns the open component editor. The board stays disabled while it is open, and
    // after OK it is null and the board is enabled again.
    TLisEdySkladn* e = TLisEdySkladn::Otwarty();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(p->isEnabled());
    // The payment's person, found in HR.
    EXPECT_EQ(e->Fgodnosc.nazwisko, QStringLiteral("Nowak"));
    EXPECT_TRUE(e->JestWKadrach);
    // 80 typed into the first box. The new DODAT lands in row 3, the next free row after rows 1
    // and 2, and Razem grows to 3255.
    e->Edy[0]->setText(QStringLiteral("80"));
    e->Bok->click();
    QApplication::processEvents();
    EXPECT_EQ(TLisEdySkladn::Otwarty(), nullptr);
    EXPECT_TRUE(p->isEnabled());
    EXPECT_EQ(p->Strony->SKgrid->Cells(0, 3), QStringLiteral("DODAT"));
    EXPECT_DOUBLE_EQ(Pole(p, "Razem"), 3000 + 100 + 75 + 80);
    Zamknij(p);
}

TEST_F(PlanszaListy, ABroadcastRowReplacesTheComponentAndSkipsFullTablesAndFirstFormatPayments)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    const qint64 a = Pensja(idListy, QStringLiteral("Adamski"), 4000, {Typ(0, 100)});
    const qint64 b = Pensja(idListy, QStringLiteral("Borowy"), 3000, {Typ(1, 50), Typ(0, 200)});
    std::vector<TskladnikPlacy> pelna(12, Typ(1, 10));
    // Slot 5 holds Typ(4,5), so Czapla's table is full and has no PREM. The empty-row broadcast
    // below clears this slot.
    pelna[4] = Typ(4, 5);
    const qint64 c = Pensja(idListy, QStringLiteral("Czapla"), 3000, pelna);
    const qint64 d = Pensja(idListy, QStringLiteral("Dudek"), 3000, {Typ(0, 300)}, FormatWypJeden);
    // Snapshot of Czapla's first and last slots and net pay, to show that the skipped payment is
    // untouched.
    const QString skladnikiC = Tekst(c, "Skladnik12") + Tekst(c, "Skladnik1");
    const double nettoC = Kolumna(c, "DoWyplaty");
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stSkladniki));
    Fokus(p->Strony->SKgrid);

    // Replacing is for plain fields only.
    p->SKserwis.WybierzPozycje(1);
    Skrypt().Wyczysc();
    p->PrzeslijPoleAkcja(true);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Operacja wymiany jest przeznaczona dla prostych")));

    Skrypt().Wyczysc();
    // odpowiedzi answers the first question with mrOK. pokazane then records, in order, the
    // confirmation, the count sent, the names without room and the count skipped.
    Skrypt().odpowiedzi = {mrOK};
    p->PrzeslijPoleAkcja(false);
    ASSERT_GE(Skrypt().pokazane.size(), 4u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.startsWith(QStringLiteral("Operacja \"Prześlij\"")));
    EXPECT_EQ(Skrypt().pokazane[1].tekst,
              QStringLiteral("Przesłano pozycję wszystkim osobom.\rLiczba dokonanych wymian pozycji = 2"));
    EXPECT_TRUE(Skrypt().pokazane[2].tekst.contains(QStringLiteral("brak miejsca w tabelce")));
    EXPECT_TRUE(Skrypt().pokazane[2].tekst.contains(QStringLiteral("Czapla")));
    // Borowy's table had room, so only Czapla is listed.
    EXPECT_FALSE(Skrypt().pokazane[2].tekst.contains(QStringLiteral("Borowy")));
    EXPECT_TRUE(Skrypt().pokazane[3].tekst.contains(QStringLiteral("Liczba pominiętych wypłat = 1")));
    // Borowy's PREM of 200 became the one sent, in the first free slot.
    EXPECT_EQ(Symbol(b, 1), QStringLiteral("DODAT"));
    EXPECT_EQ(Symbol(b, 2), QStringLiteral("PREM"));
    EXPECT_TRUE(Tekst(b, "Skladnik2").contains(QStringLiteral("100")));
    // 3150: DODAT's 50 plus the sent PREM's 100.
    EXPECT_DOUBLE_EQ(Kolumna(b, "Razem"), 3000 + 50 + 100);
    // The full table and the 2022 payment are as they were.
    EXPECT_EQ(Tekst(c, "Skladnik12") + Tekst(c, "Skladnik1"), skladnikiC);
    EXPECT_DOUBLE_EQ(Kolumna(c, "DoWyplaty"), nettoC);
    EXPECT_TRUE(Tekst(d, "Skladnik1").contains(QStringLiteral("300")));

    // An empty row clears that row everywhere and counts nothing.
    p->exDaneSet->Pierwszy();
    Fokus(p->Strony->SKgrid);
    p->SKserwis.WybierzPozycje(5);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    p->PrzeslijPoleAkcja(false);
    EXPECT_EQ(Pokazano(QStringLiteral("Przesłano")), 0);
    EXPECT_EQ(Pokazano(QStringLiteral("Liczba")), 0);
    EXPECT_EQ(Tekst(c, "Skladnik5"), QString());
    EXPECT_EQ(Symbol(c, 6), QStringLiteral("DODAT"));

    // Clearing a component removes it from every table.
    Fokus(p->Strony->SKgrid);
    // Clearing row 1 removes PREM from two payments; Borowy loses it from slot 2.
    p->SKserwis.WybierzPozycje(1);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    p->WyczyscPoleAkcja();
    EXPECT_EQ(Pokazano(QStringLiteral("Liczba usuniętych pozycji = 2")), 1);
    EXPECT_EQ(Tekst(b, "Skladnik2"), QString());
    Zamknij(p);
}

TEST_F(PlanszaListy, ABroadcastCostAmountZeroesTheCostPercentFirst)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    const qint64 a = Pensja(idListy, QStringLiteral("Adamski"), 4000);
    const qint64 b = Pensja(idListy, QStringLiteral("Borowy"), 3000);
    // Only Borowy has a cost percent before the board opens, so the broadcast must zero it for the
    // amount to apply.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET PrcUzysk = 20 WHERE IDWYPLATY = ") +
                             TtekstSQL::Wartosc(b));
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->MP->PlaceIDWYPLATY->Calkowita(), a);
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stWyplata));
    Wpisz(p, "WarUzysk", QStringLiteral("300"));
    p->ZapiszZmiany();
    // The focused box picks the field that PrzeslijPoleAkcja sends.
    Fokus(p->Strony->Edycja(QStringLiteral("WarUzysk")));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    p->PrzeslijPoleAkcja(false);
    EXPECT_DOUBLE_EQ(Kolumna(b, "PrcUzysk"), 0);
    EXPECT_DOUBLE_EQ(Kolumna(b, "WarUzysk"), 300);
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarUzysk"), 300);
    Zamknij(p);
}
