// The payout checks of the payroll-list window on a real firm file: the
// health-contribution test and the advance comparison against a 2021
// reference payment with its export into another list, the payout error
// report through the declarations' hook, the old payment fields and the cash
// denominations.
#include "Modalne.h"
#include "PlanszaListyTestowa.h"

#include "database/ModulKadry.h"
#include "dialogs/MojRichEdit.h"
#include "framework/ui/IniGrid.h"
#include "framework/ui/InfoLabel.h"
#include "framework/ui/JustGrid.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/BledyWyplat.h"
#include "payroll_lists/Nominaly.h"
#include "payroll_lists/StarePola.h"
#include "payroll_lists/WyplataReferencyjna.h"
#include "shell/HakiSprawdzenWyplat.h"
#include "shell/ParametryObliczen.h"
#include "shell/SchowekOsoby.h"
#include "shell/Ustawienia.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// The last message with its line breaks written as "|" again.
QString Ostatni()
{
    // "\r\n" is replaced first, so that a Windows line break becomes one "|" and not two.
    QString t = Skrypt().OstatniTekst();
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(u'\n', u'|').replace(u'\r', u'|');
}

void Obraz(QWidget* w, const char* nazwa)
{
    // The directory is made first, so the save does not fail for a missing folder.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa)));
}

// What the reference window showed.
struct Tpokazana {
    bool byla = false;
    QString koment, tytul, naglowek, przycisk;
    std::map<QString, QString> wiersze;
    QString schowek;
};

class KontrolaWyplat : public PlanszaListy {
protected:
    QString nazwa;
    int idListy = 0;
    // The firm's denomination flags and the declaration hooks are copied when the fixture is built
    // and put back in TearDown, because several tests change both.
    QString zapisNominalow = FirmaTestu().Parametry().NominalyWyplat;
    ThakiBledowPit zapisHakow = HakiBledowPit();

    // Boards other tests left open would count as open lists for the export.
    static void ZamknijListy()
    {
        // The boards are first collected into QPointers. Deleting one can delete others, and a
        // null pointer then skips them.
        std::vector<QPointer<TLISforma>> listy;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<TLISforma*>(w))
                listy.emplace_back(l);
        for (const QPointer<TLISforma>& l : listy)
            if (l) {
                l->ERR_KREOWANIA = true; // closes without asking
                delete l.data();
            }
        // Processing events lets deferred deletions and closes finish before the next step.
        QApplication::processEvents();
    }

    void SetUp() override
    {
        // Leftover boards are closed before the base SetUp. Each test then gets a fresh March 2026
        // list and an empty person clipboard.
        ZamknijListy();
        PlanszaListy::SetUp();
        idListy = NowaLista(nazwa, 2026, 3);
        SchowekOsoby().Czysc();
    }
    void TearDown() override
    {
        // The firm parameters and hooks are restored, the old-format list names cleared and the
        // boards closed before the base TearDown runs.
        FirmaTestu().Parametry().NominalyWyplat = zapisNominalow;
        HakiBledowPit() = zapisHakow;
        WyczyscListyStaregoFormatu();
        ZamknijListy();
        PlanszaListy::TearDown();
    }

    // The next parameter dialog gets the values in its rows, then OK (or Anuluj).
    static void Parametry(std::vector<QString> wartosci, bool ok = true)
    {
        // Waits for the next modal window that has a TiniGrid named "Grid". The values go into
        // column 1 of rows 0, 1, 2… in order, and then the button with the matching text is
        // clicked. Without such a button the dialog stays open.
        PrzyModalnymGdy([](QWidget* w) { return w->findChild<TiniGrid*>(QStringLiteral("Grid")) != nullptr; },
                        [wartosci, ok](QWidget* w) {
                            auto* s = w->findChild<TiniGrid*>(QStringLiteral("Grid"));
                            for (size_t i = 0; i < wartosci.size(); ++i)
                                s->model()->setData(s->model()->index(static_cast<int>(i), 1), wartosci[i]);
                            for (QPushButton* b : w->findChildren<QPushButton*>())
                                if (b->text() == (ok ? QStringLiteral("OK") : QStringLiteral("Anuluj"))) {
                                    b->click();
                                    return;
                                }
                        });
    }
    // The next reference window read, copied, pictured and closed with its first button.
    static void Referencja(Tpokazana& p, const char* obraz = nullptr)
    {
        // The watch is armed before the window opens. It reads the comment, title, window title,
        // the first button's text and the grid, then copies to the clipboard, reads that back and
        // closes the window with BtnOK. Closing with BtnOK is how the "TAK" correction below gets
        // accepted.
        PrzyOknie(QStringLiteral("TReferPLpre"), [&p, obraz](QWidget* w) {
            auto* o = static_cast<TReferPLpre*>(w);
            p.byla = true;
            p.koment = o->InfoKoment->Tresc();
            p.tytul = o->InfoTytul->text();
            p.naglowek = o->windowTitle();
            p.przycisk = o->BtnOK->text();
            for (int y = 1; y < o->Grid->RowCount(); ++y)
                p.wiersze[o->Grid->Cells(0, y)] = o->Grid->Cells(1, y);
            o->BtnSchowek->click();
            p.schowek = QApplication::clipboard()->text();
            if (obraz)
                Obraz(o, obraz);
            o->BtnOK->click();
        });
    }
    static void Sposob(const char* przycisk)
    {
        // In the chooser of how to run the comparison, the button is found by object name:
        // BtnLokalnie, BtnEksport or BtnZamknij.
        PrzyOknie(QStringLiteral("TReferPLwyk"), [przycisk](QWidget* w) {
            w->findChild<QPushButton*>(QString::fromLatin1(przycisk))->click();
        });
    }
    // Any modal window that opens is noted and closed.
    static void BezOkien(bool& otwarto)
    {
        // otwarto is captured by reference, so it must outlive the watch.
        PrzyModalnym([&otwarto](QWidget* w) {
            otwarto = true;
            w->close();
        });
    }
    TLISforma* OtworzPrzeliczona()
    {
        // The whole list is recalculated after opening, so that columns such as WartoscKCh and
        // DoWyplaty hold computed values.
        TLISforma* p = Otworz(idListy, nazwa);
        if (p)
            PrzeliczCalaListe(*p, *p->MP);
        return p;
    }
    static void Kliknij(TLISforma* p, const char* link)
    {
        p->Strony->Przycisk(QString::fromLatin1(link))->click();
        // Processing events lets work queued by the link's handler finish before the test checks
        // the result.
        QApplication::processEvents();
    }
    static void UstawPole(TLISforma* p, const char* pole, const QString& tekst)
    {
        // The field is set only in edit mode, and ZapiszZmiany then stores the payment, so Kolumna
        // sees the new value.
        ASSERT_TRUE(p->WlaczEdycje());
        p->MP->PoleP(QString::fromLatin1(pole))->UstawTekst(tekst);
        p->ZapiszZmiany();
    }
};

// 1 000,00 gross in March 2026: social insurance 13,71 % = 137,10; health base
// 862,90, 9 % = 77,66; no tax advance. The 2021 reference: income 862,90 less
// costs 250,00 = 612,90, rounded 613; 17 % = 104,21; less 43,76 = 60,45. With
// the health contribution limited to that tax it is 60,45 and the net pay
// 1 000,00 - 137,10 - 60,45 = 802,45.
TEST_F(KontrolaWyplat, TheHealthTestFindsTheLimitedContributionRightAndLowersAnUnlimitedOne)
{
    const qint64 id = Pensja(idListy, QStringLiteral("Abacki"), 1000);
    TLISforma* p = OtworzPrzeliczona();
    ASSERT_NE(p, nullptr);
    // Stored limited, the contribution is the 60,45 of the 2021 reference tax.
    ASSERT_DOUBLE_EQ(Kolumna(id, "WartoscKCh"), 60.45);

    Tpokazana r;
    // The second and third values are the costs and the deductions, as the rows "Koszty uzyskania
    // kwota" and "Odliczenia od podatku" show. The watches are armed before the click that opens
    // the dialogs.
    Parametry({QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("43,76")});
    Referencja(r, "WyplataReferencyjna_test.png");
    Kliknij(p, "LinkTestuj");
    ASSERT_TRUE(Doczekaj([&] { return r.byla; }));
    EXPECT_EQ(r.wiersze[QStringLiteral("PODATEK PO ODLICZENIACH")], QStringLiteral("60,45"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Koszty uzyskania kwota")], QStringLiteral("250,00"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Odliczenia od podatku")], QStringLiteral("43,76"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Przychód istotny dla składki zdrowotnej")], QStringLiteral("1.000,00"));
    // The health test has no "Do wypłaty" row; that row belongs to the advance comparison.
    EXPECT_EQ(r.wiersze.count(QStringLiteral("Do wypłaty")), 0u) << "an advance-comparison row";
    EXPECT_EQ(r.koment, QStringLiteral("Bieżąca składka zdrowotna  = 60,45|nie jest większa od referencyjnego "
                                       "podatku| |SKŁADKA JEST PRAWIDŁOWA"));
    EXPECT_EQ(r.tytul, QStringLiteral("Referencyjny podatek po odliczeniach"));
    EXPECT_EQ(r.przycisk, QStringLiteral("OK"));
    EXPECT_TRUE(r.naglowek.contains(QStringLiteral("Wypłata 2021 referencyjna dla oceny składki zdrowotnej")));
    EXPECT_TRUE(r.schowek.startsWith(QStringLiteral("Abacki Jan\r\nReferencyjny podatek po odliczeniach\r\n")));
    EXPECT_TRUE(r.schowek.contains(QStringLiteral("\r\nPODATEK PO ODLICZENIACH = 60,45\r\n")));
    EXPECT_DOUBLE_EQ(Kolumna(id, "WartoscKCh"), 60.45) << "the reference is a copy";

    // Unlimited, the contribution is the full 9 %, 77,66. The net pay is 1 000,00 - 137,10 - 77,66
    // = 785,24.
    UstawPole(p, "NieogrNFZ", QStringLiteral("1"));
    ASSERT_DOUBLE_EQ(Kolumna(id, "WartoscKCh"), 77.66);
    ASSERT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 785.24);
    Tpokazana k;
    Parametry({QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("43,76")});
    Referencja(k);
    Kliknij(p, "LinkTestuj");
    ASSERT_TRUE(Doczekaj([&] { return k.byla; }));
    // A contribution higher than the reference tax turns the first button into "TAK". Clicking it
    // accepts the correction.
    EXPECT_EQ(k.przycisk, QStringLiteral("TAK"));
    EXPECT_TRUE(k.koment.startsWith(QStringLiteral("Bieżąca składka zdrowotna  = 77,66|jest większa")));
    EXPECT_TRUE(k.koment.endsWith(QStringLiteral("Składka ZA WYSOKA !  –  Czy skorygować ją ?")));
    // TAK: the box ticked, the field opened and 60,45 typed in.
    ASSERT_TRUE(p->exDaneSet->JestEdycja());
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("WpisKChTAK"))->Tekst(), QStringLiteral("1"));
    EXPECT_FALSE(p->Strony->Edycja(QStringLiteral("WartoscKCh"))->isReadOnly());
    EXPECT_DOUBLE_EQ(p->MP->PoleP(QStringLiteral("WartoscKCh"))->Liczba(), 60.45);
    EXPECT_DOUBLE_EQ(p->MP->PoleP(QStringLiteral("DoWyplaty"))->Liczba(), 802.45);
    // The corrected value is in the editor only until ZapiszZmiany stores the 802,45.
    p->ZapiszZmiany();
    EXPECT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 802.45);
    EXPECT_EQ(Tekst(id, "WpisKChTAK"), QStringLiteral("1"));

    // The contract dialog of HR reaches the same test through the shell.
    const auto& hak = HakiSkladkiZdrowotnej();
    ASSERT_TRUE(hak.PytajParametryWzorca && hak.InfoSkladkaZdrowPrawidlowa && hak.PytajKorekteSkladkiZdrow);
    // The template is the complete payment with the forced contribution switched off, recalculated
    // and given the 2021 parameters. WarUzysk is set to -5 so that it can be seen to be
    // overwritten.
    TrekordPlac wzor = p->MP->RplacyKompletny();
    wzor.WpisKChTAK = false;
    wzor.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    ParametryReferencji2021(wzor, FirmaTestu().Parametry());
    wzor.WarUzysk = -5;
    // Typed with extra decimals, the costs and deductions come back rounded: 250,004 to 250,00 and
    // 43,756 to 43,76.
    Parametry({QStringLiteral("0"), QStringLiteral("250,004"), QStringLiteral("43,756")});
    ASSERT_TRUE(hak.PytajParametryWzorca(p, wzor, true));
    EXPECT_DOUBLE_EQ(wzor.WarUzysk, 250.00);
    EXPECT_DOUBLE_EQ(wzor.Odliczenia, 43.76);
    EXPECT_FALSE(wzor.UzyskProcent);
    wzor.PODAT_PRZYCH_ZDR();
    EXPECT_DOUBLE_EQ(wzor.USplusKCh, 60.45);
    Tpokazana h;
    Referencja(h);
    // PytajKorekteSkladkiZdrow returns true because the watch closes the window with its first
    // button. Through the shell the window's title drops "2021".
    EXPECT_TRUE(hak.PytajKorekteSkladkiZdrow(p, wzor, false, 77.66));
    EXPECT_TRUE(h.naglowek.contains(QStringLiteral("Wypłata referencyjna dla oceny")));
}

TEST_F(KontrolaWyplat, TheHealthVerdictAndTheRoundedAdvancesFollowTheirRules)
{
    // K right while K <= T + 0,005.
    for (const auto& [K, T, dobra] : {std::tuple{60.45, 60.45, true}, std::tuple{60.455, 60.45, true},
                                      std::tuple{60.46, 60.45, false}, std::tuple{77.66, 60.45, false},
                                      std::tuple{0.0, 0.0, true}})
        EXPECT_EQ(SkladkaZdrowotnaPrawidlowa(K, T), dobra) << K << " " << T;
    // Whole złoty, half up, negatives 0.
    for (const auto& [z, zl] : {std::pair{187.80, 188.0}, std::pair{312.92, 313.0}, std::pair{119.6, 120.0},
                                std::pair{120.0, 120.0}, std::pair{-12.4, 0.0}, std::pair{0.5, 1.0},
                                std::pair{0.49, 0.0}})
        EXPECT_DOUBLE_EQ(ZaliczkaDoZlotych(z), zl) << z;
    TrekordPlac R;
    // Rounding gives a cost percentage of 20, with UzyskProcent set and a WarUzysk of -1 made 0,
    // deductions of 43,76, and a tax percentage of 17,0001, kept to four decimals.
    R.PrcUzysk = 20.00004;
    R.WarUzysk = -1;
    R.Odliczenia = 43.755;
    R.PrcPodatku = 17.00005;
    ZaokraglijParametryReferencji(R, true);
    EXPECT_DOUBLE_EQ(R.PrcUzysk, 20.0);
    EXPECT_TRUE(R.UzyskProcent);
    EXPECT_DOUBLE_EQ(R.WarUzysk, 0);
    EXPECT_DOUBLE_EQ(R.Odliczenia, 43.76);
    EXPECT_DOUBLE_EQ(R.PrcPodatku, 17.0001);
    TrekordPlac M;
    // A format-0 record gets 250,00 and 43,76 only when ToUlgaXX is set.
    ParametryReferencjiFormat0(M);
    EXPECT_DOUBLE_EQ(M.WarUzysk, 0) << "no exemption, nothing changes";
    M.ToUlgaXX = true;
    ParametryReferencjiFormat0(M);
    EXPECT_DOUBLE_EQ(M.WarUzysk, 250.00);
    EXPECT_DOUBLE_EQ(M.Odliczenia, 43.76);
}

TEST_F(KontrolaWyplat, TheHealthTestRefusesBeforeAnyDialog)
{
    const QString lista21 = TnazwyList::UtworzNazwe(2021, 5, QStringLiteral("Stara"));
    const int id21 = Lista(lista21, 2021 * 12 + 5);
    struct Tprzypadek {
        const char* opis;
        std::function<qint64()> wyplata;
        bool dialog;
        QString komunikat;
    };
    // Each row adds one payment, opens the list on it and expects EPrzerwanie with its message.
    // The first two refuse before any dialog. The third has its parameter dialog closed by the
    // watch, which counts as cancelling.
    const std::vector<Tprzypadek> przypadki = {
        {"flat-rate",
         [&] {
             TrekordPlac R;
             R.Czysc();
             R.TypPlacy = tp_Umowna;
             R.DoRyczaltu = true;
             R.WarPlacyStaw = 150;
             R.Godnosc.IDosoby = Osoba(QStringLiteral("Ryczałt"), QStringLiteral("Jan"));
             return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
         },
         false, QStringLiteral("Dla wypłat opodatkowanych ryczałtowo|składka zdrowotna nie jest testowana")},
        {"typed health",
         [&] {
             TrekordPlac R;
             R.Czysc();
             R.TypPlacy = tp_Pensja;
             R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
             R.WarPlacyStaw = 1000;
             R.WpisKChTAK = true;
             R.WartoscKCh = 50;
             R.Godnosc.IDosoby = Osoba(QStringLiteral("Wpisany"), QStringLiteral("Jan"));
             return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
         },
         false,
         QStringLiteral("Zaznaczono:  \"Chcę zmienić pole: Składka zdrowotna\"|\"Wymuszona\" składka zdrowotna nie "
                        "jest testowana")},
        {"cancelled parameters", [&] { return Pensja(idListy, QStringLiteral("Anulujący"), 1000); }, true,
         QStringLiteral("Przerwano procedurę")},
    };
    // The last case cancels the dialog that the watch closes.
    bool otwarto = false;
    // otwarto is never reset between rows, so the two rows without a dialog must come before the
    // one with it.
    BezOkien(otwarto);
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const qint64 id = c.wyplata();
        TLISforma* p = Otworz(idListy, nazwa);
        ASSERT_NE(p, nullptr);
        // The list is positioned on the row's payment, so that the click tests that payment and
        // not another.
        ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("IDWYPLATY"), id));
        Skrypt().Wyczysc();
        EXPECT_THROW(InfoTestujNfzXXXnaKlik(*p), EPrzerwanie);
        EXPECT_EQ(Ostatni(), c.komunikat);
        EXPECT_EQ(otwarto, c.dialog);
        Zamknij(p);
        // The row's payment is deleted, so later rows and the format-0 check do not find it on the
        // list.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_WYPLATY WHERE IDWYPLATY = ") +
                                     TtekstSQL::Wartosc(id));
    }
    // A format-0 payment is tested only with the under-26 exemption.
    Pensja(id21, QStringLiteral("Stary"), 1000, {}, FormatWypZero);
    TLISforma* p = Otworz(id21, lista21);
    ASSERT_NE(p, nullptr);
    bool stareOtwarto = false;
    BezOkien(stareOtwarto);
    Skrypt().Wyczysc();
    EXPECT_THROW(InfoTestujNfzXXXnaKlik(*p), EPrzerwanie);
    EXPECT_TRUE(Ostatni().startsWith(QStringLiteral("Testowanie starej wypłaty tworzonej do 2021.")));
    EXPECT_FALSE(stareOtwarto);
}

// 5 000,00 gross in March 2026: social insurance 685,50; income 4 314,50 less
// costs 250,00 = 4 064,50, rounded 4 065; 12 % = 487,80 less 300,00 = 187,80,
// 188 in whole złoty. The 2021 reference: 17 % of 4 065 = 691,05 less 43,76 =
// 647,29; health 9 % of 4 314,50 = 388,31, of which 7,75 % = 334,37 is
// deducted: 312,92, 313 in whole złoty.
TEST_F(KontrolaWyplat, TheAdvanceIsComparedWithThe2021ReferenceOnScreen)
{
    const qint64 id = Pensja(idListy, QStringLiteral("Abacki"), 5000);
    TLISforma* p = OtworzPrzeliczona();
    ASSERT_NE(p, nullptr);
    ASSERT_DOUBLE_EQ(Kolumna(id, "ZalPodatku"), 187.80);
    Tpokazana r;
    // BtnLokalnie chooses the comparison on screen, without an export. The third parameter value
    // is the tax percentage, shown as "17".
    Sposob("BtnLokalnie");
    Parametry({QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("17"), QStringLiteral("43,76")});
    Referencja(r, "WyplataReferencyjna_zaliczki.png");
    AkcjaListy(*p, QStringLiteral("AkcjaPorownajFmt0"))->trigger();
    ASSERT_TRUE(Doczekaj([&] { return r.byla; }));
    EXPECT_EQ(r.koment, QStringLiteral("Zaliczki ( do zł ):    Bieżąca = 188,00    referencyjna = 313,00|Zaliczka "
                                       "jest  MNIEJSZA  od referencyjnej.|"));
    EXPECT_EQ(r.wiersze[QStringLiteral("WYLICZONA ZALICZKA PODATKU (do złotych)")], QStringLiteral("313,00"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Składka zdrowotna (NFZ)")], QStringLiteral("388,31"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Skł. zdrowotna odliczona z podatku")], QStringLiteral("334,37"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Procent podatku  [%]")], QStringLiteral("17"));
    EXPECT_EQ(r.wiersze.count(QStringLiteral("Przychód istotny dla składki zdrowotnej")), 0u);
    EXPECT_DOUBLE_EQ(Kolumna(id, "ZalPodatku"), 187.80) << "the reference is a copy";

    // 120 against 119,6: both 120.
    Tpokazana rowna;
    Referencja(rowna);
    // The third argument is the reference advance and the fourth the current one: 119,6 and 120
    // both round to 120 and compare equal. A reference of -3 becomes 0 against a current 1, so the
    // current is greater.
    PokazPorownanieZaliczek(p, TrekordPlac(), ZaliczkaDoZlotych(119.6), ZaliczkaDoZlotych(120));
    EXPECT_TRUE(rowna.koment.endsWith(QStringLiteral("|Zaliczka jest  RÓWNA  referencyjnej.||")));
    Tpokazana wieksza;
    Referencja(wieksza);
    PokazPorownanieZaliczek(p, TrekordPlac(), ZaliczkaDoZlotych(-3), ZaliczkaDoZlotych(1));
    EXPECT_TRUE(wieksza.koment.contains(QStringLiteral("referencyjna = 0,00|Zaliczka jest  WIĘKSZA")));

    // "Zamknij" ends it quietly; a format-0 payment is refused.
    Sposob("BtnZamknij");
    Skrypt().Wyczysc();
    AkcjaListy(*p, QStringLiteral("AkcjaPorownajFmt0"))->trigger();
    EXPECT_TRUE(Skrypt().pokazane.empty());
    const QString lista21 = TnazwyList::UtworzNazwe(2021, 5, QStringLiteral("Stara"));
    const int id21 = Lista(lista21, 2021 * 12 + 5);
    Pensja(id21, QStringLiteral("Stary"), 1000, {}, FormatWypZero);
    TLISforma* stara = Otworz(id21, lista21);
    ASSERT_NE(stara, nullptr);
    Skrypt().Wyczysc();
    EXPECT_THROW(AkcjaPorownajFmt0Execute(*stara), EPrzerwanie);
    EXPECT_EQ(Ostatni(),
              QStringLiteral("Ta wypłata ma format \"0\" (do 12.2021)|Nie można jej porównać z samą sobą."));
}


// The export into the one other open list: every refusal writes nothing.
TEST_F(KontrolaWyplat, TheReferenceIsExportedOnlyAsANewPaymentOfAWritableScratchList)
{
    const qint64 id = Pensja(idListy, QStringLiteral("Abacki"), 5000);
    const int osoba = static_cast<int>(Kolumna(id, "IDOSOBY"));
    TLISforma* p = OtworzPrzeliczona();
    ASSERT_NE(p, nullptr);
    // Makes a March 2026 list with the given title and returns its name, passing its id back
    // through idL.
    const auto lista = [](const char* tytul, int& idL) {
        const QString n = TnazwyList::UtworzNazwe(2026, 3, QString::fromUtf8(tytul));
        idL = Lista(n, 2026 * 12 + 3);
        return n;
    };
    int idRobocza = 0, idDruga = 0, idPusta = 0;
    const QString robocza = lista("Robocza", idRobocza);
    const QString druga = lista("Druga", idDruga);
    const QString pusta = lista("Pusta", idPusta);
    // The person is already on the scratch list.
    TrekordPlac jest;
    jest.Czysc();
    jest.TypPlacy = tp_Pensja;
    jest.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
    jest.WarPlacyStaw = 1234;
    jest.Godnosc.IDosoby = osoba;
    const qint64 obecna = DopiszWyplate(*FirmaTestu().Baza(), idRobocza, jest);
    const auto wyplat = [] { return Licz(QStringLiteral("TBL_WYPLATY")); };
    const int przed = wyplat();
    // Arms the chooser on export and the four parameters, clears the script and activates the
    // source board. The action then runs from the source board and not from a target board opened
    // just before it.
    const auto eksport = [&] {
        Sposob("BtnEksport");
        Parametry({QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("17"), QStringLiteral("43,76")});
        Skrypt().Wyczysc();
        p->activateWindow();
        AkcjaListy(*p, QStringLiteral("AkcjaPorownajFmt0"))->trigger();
        QApplication::processEvents();
    };

    // With two other lists open there is no single target, so the export refuses and writes
    // nothing.
    TLISforma* a = Otworz(idRobocza, robocza);
    TLISforma* b = Otworz(idDruga, druga);
    ASSERT_TRUE(a && b);
    eksport();
    EXPECT_TRUE(Ostatni().startsWith(QStringLiteral("Brak otwartej \"obcej\" listy referencyjnej |lub aktualnie "
                                                    "otwarto kilka")));
    EXPECT_EQ(wyplat(), przed);
    Zamknij(b);
    Zamknij(a);

    // A list that may not be written (its notice already switched off).
    const bool zapisFlagi = FirmaTestu().Instalacja().Ustawienia().nie_ListaRonly;
    // The flag is set only while the read-only list is opened, and is restored at once for the
    // rest of the test.
    FirmaTestu().Instalacja().Ustawienia().nie_ListaRonly = true;
    a = Otworz(idRobocza, robocza, true);
    FirmaTestu().Instalacja().Ustawienia().nie_ListaRonly = zapisFlagi;
    ASSERT_NE(a, nullptr);
    ASSERT_FALSE(a->AktualnieZapis);
    eksport();
    EXPECT_EQ(Ostatni(), QStringLiteral("\"") + robocza +
                             QStringLiteral("\"|Lista docelowa jest otwarta tylko do odczytu.||Nie zapisano wypłaty "
                                            "referencyjnej."));
    EXPECT_EQ(wyplat(), przed);
    Zamknij(a);

    // The paste finds the person there and adds nothing: the payment there is
    // not overwritten.
    a = Otworz(idRobocza, robocza);
    ASSERT_NE(a, nullptr);
    eksport();
    EXPECT_TRUE(Ostatni().contains(QStringLiteral("Nie dodano na listę nowej wypłaty osoby:|Abacki Jan")));
    EXPECT_EQ(wyplat(), przed);
    EXPECT_DOUBLE_EQ(Kolumna(obecna, "WarPlacyStaw"), 1234);
    EXPECT_EQ(Kolumna(obecna, "N111"), FormatWypDrugi);
    EXPECT_FALSE(ListaStaregoFormatu(robocza));
    Zamknij(a);

    // A scratch list without the person takes one format-0 payment: by the
    // 2021 rules an advance of 312,92, paid as 313 in whole złoty, and
    // 5 000,00 - 685,50 - 388,31 - 313 = 3 613,19 net.
    a = Otworz(idPusta, pusta);
    ASSERT_NE(a, nullptr);
    eksport();
    EXPECT_EQ(Ostatni(), QStringLiteral("Zaimportowano wypłatę referencyjną"));
    ASSERT_EQ(wyplat(), przed + 1);
    const qint64 nowa = Wartosc(TtekstSQL("SELECT IDWYPLATY FROM TBL_WYPLATY WHERE IDLISTY = ") +
                                TtekstSQL::Wartosc(idPusta))
                            .toLongLong();
    const auto sprawdz = [&] {
        EXPECT_EQ(Kolumna(nowa, "IDOSOBY"), osoba);
        EXPECT_EQ(Kolumna(nowa, "N111"), FormatWypZero);
        EXPECT_EQ(Tekst(nowa, "ZestawNIE"), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(Kolumna(nowa, "PrcPodatku"), 17);
        EXPECT_DOUBLE_EQ(Kolumna(nowa, "WarUzysk"), 250);
        EXPECT_DOUBLE_EQ(Kolumna(nowa, "WartoscKCh"), 388.31);
        EXPECT_DOUBLE_EQ(Kolumna(nowa, "ZalPodatku"), 312.92);
        EXPECT_DOUBLE_EQ(Kolumna(nowa, "DoWyplaty"), 3613.19);
    };
    sprawdz();
    // The source payment keeps format 2 and its 187,80 advance.
    EXPECT_EQ(Kolumna(id, "N111"), FormatWypDrugi) << "the source payment stays";
    EXPECT_DOUBLE_EQ(Kolumna(id, "ZalPodatku"), 187.80);
    Zamknij(a);

    // After a restart the names of old-format lists are gone; the stored
    // marker keeps the payment on the 2021 rules.
    Zamknij(p);
    centrala.reset();
    QApplication::processEvents();
    WyczyscListyStaregoFormatu();
    FirmaTestu().Zamknij();
    FirmaTestu().Otworz(QStringLiteral("Test"));
    ZalogujAdministratora(); // closing the firm logged its user out
    a = Otworz(idPusta, pusta);
    ASSERT_NE(a, nullptr);
    PrzeliczCalaListe(*a, *a->MP);
    sprawdz();
}

namespace {

// The declarations' error list, scripted: the rows it was given.
struct TbledyTestowe {
    std::vector<std::pair<QString, int>> wiersze;
    int okien = 0;
    QWidget* wlasciciel = nullptr;
};

// The list writes into a TbledyTestowe it only refers to, so the results outlive the list object
// the hook hands out.
class SpisTestowy : public IspisBledowPit {
public:
    explicit SpisTestowy(TbledyTestowe& b) : B(b) {}
    void inicjuj() override { B.wiersze.clear(); }
    // Payments with no error bits are not listed. A limit row is listed with 0x8000 as its value.
    void dopisz(const TrekordPlac& R, int bledy, bool) override
    {
        if (bledy != 0)
            B.wiersze.emplace_back(R.Godnosc.nazwisko, bledy);
    }
    void dopiszELimitZW(const Tgodnosc& G) override { B.wiersze.emplace_back(G.nazwisko, 0x8000); }
    bool zawiera() const override { return !B.wiersze.empty(); }
    void dialog(QWidget* w, const QString&) override
    {
        ++B.okien;
        B.wlasciciel = w;
    }

private:
    TbledyTestowe& B;
};

void HakiTestowe(TbledyTestowe& b)
{
    auto& h = HakiBledowPit();
    // A payment of 777 has error 2; an exempt income over 85 528,00 is over the limit.
    h.BadajWyplateDlaPit = [](const TrekordPlac& R, bool, bool, int& bledy, const TparametryPlac&) {
        if (R.WarPlacyStaw == 777)
            bledy |= 2;
    };
    h.PonadLimitUlgiXX = [](int rok, double& nadwyzka, double przychod) {
        nadwyzka = przychod - 85528.00;
        return rok >= 2020 && nadwyzka > 0;
    };
    // The hook captures b by reference, so b must outlive every list the hook makes.
    h.SpisBledow = [&b]() -> std::unique_ptr<IspisBledowPit> { return std::make_unique<SpisTestowy>(b); };
}

TrekordPlac WyplataPaczki(const QString& nazwisko, int idOsoby, double stawka, double zwolniony = 0)
{
    TrekordPlac R;
    R.Czysc();
    R.Godnosc.nazwisko = nazwisko;
    R.Godnosc.imie = QStringLiteral("Jan");
    R.Godnosc.IDosoby = idOsoby;
    R.WarPlacyStaw = stawka;
    R.PrzychUlgaXX = zwolniony;
    return R;
}

} // namespace

TEST_F(KontrolaWyplat, ThePayoutErrorReportChecksEveryPaymentThroughTheDeclarationsHook)
{
    Pensja(idListy, QStringLiteral("Abacki"), 777);
    Pensja(idListy, QStringLiteral("Bąk"), 3000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    QAction* akcja = AkcjaListy(*p, QStringLiteral("AkcjaBledyWyplat"));
    ASSERT_NE(akcja, nullptr);
    // With empty hooks the action reports that the report has no handler.
    HakiBledowPit() = ThakiBledowPit{};
    Skrypt().Wyczysc();
    akcja->trigger();
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("Raport błędów wypłat")));

    TbledyTestowe b;
    HakiTestowe(b);
    akcja->trigger();
    // One dialog, parented to the board, lists only the 777 payment; the 3 000 payment has no
    // error. Afterwards the board is no longer printing and is enabled again.
    EXPECT_EQ(b.okien, 1);
    EXPECT_EQ(b.wlasciciel, p);
    EXPECT_EQ(b.wiersze, (std::vector<std::pair<QString, int>>{{QStringLiteral("Abacki"), 2}}));
    EXPECT_FALSE(p->TrwaDrukowanie);
    EXPECT_TRUE(p->isEnabled());

    // An empty list.
    const QString pusta = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Pusta"));
    TLISforma* q = Otworz(Lista(pusta, 2026 * 12 + 4), pusta);
    ASSERT_NE(q, nullptr);
    Skrypt().Wyczysc();
    AkcjaListy(*q, QStringLiteral("AkcjaBledyWyplat"))->trigger();
    // An empty list gives a message and no dialog, so okien stays 1.
    EXPECT_EQ(Ostatni(), QStringLiteral("Nie znaleziono błędów wypłat."));
    EXPECT_EQ(b.okien, 1);

    // The checks on packages of the cases: identical payments give two rows;
    // exempt incomes each under the limit but together over it one limit row;
    // a person missing in HR bit 16 on the first payment.
    const int abacki = Osoba(QStringLiteral("Cichy"), QStringLiteral("Jan"));
    const int dudek = Osoba(QStringLiteral("Dudek"), QStringLiteral("Jan"));
    TLisBledyWyplat t;
    TModulKadry::WydajPaczkeKadrowa(srk_Zrelacjami, 3, t.KAD, FirmaTestu().Baza(), BazaTechnTestu());
    t.PLA.Dopisz(WyplataPaczki(QStringLiteral("Cichy"), abacki, 777));
    t.PLA.Dopisz(WyplataPaczki(QStringLiteral("Cichy"), abacki, 777));
    t.PLA.Dopisz(WyplataPaczki(QStringLiteral("Dudek"), dudek, 1000, 50000));
    t.PLA.Dopisz(WyplataPaczki(QStringLiteral("Dudek"), dudek, 1000, 40000));
    t.PLA.Dopisz(WyplataPaczki(QStringLiteral("Obcy"), 99999, 1000));
    t.PLA.Dopisz(WyplataPaczki(QStringLiteral("Obcy"), 99999, 1000));
    t.Frok = 2026;
    // The package is checked directly: KAD holds the HR package, PLA the payments, and Fbledy a
    // list from the hook.
    t.Fbledy = HakiBledowPit().SpisBledow();
    EXPECT_TRUE(t.Badaj());
    // The two identical 777 payments give two rows. The Dudek incomes together give one limit row.
    // Id 99999, not in HR, gives BladBrakKadr on its first payment only.
    EXPECT_EQ(b.wiersze, (std::vector<std::pair<QString, int>>{{QStringLiteral("Cichy"), 2},
                                                               {QStringLiteral("Cichy"), 2},
                                                               {QStringLiteral("Dudek"), 0x8000},
                                                               {QStringLiteral("Obcy"), BladBrakKadr}}));
    // A year without a limit reports none.
    t.Frok = 2019;
    // The three rows of 2019 show the list was started afresh, since only inicjuj clears it. The
    // limit row is gone because the limit hook holds only from 2020.
    EXPECT_TRUE(t.Badaj());
    EXPECT_EQ(b.wiersze.size(), 3u);
}

TEST_F(KontrolaWyplat, OldFieldsOfFormats0And1AreShownAndCopied)
{
    const QString lista21 = TnazwyList::UtworzNazwe(2021, 5, QStringLiteral("Stara"));
    const int id21 = Lista(lista21, 2021 * 12 + 5);
    TrekordPlac R;
    R.Czysc();
    R.TypPlacy = tp_Pensja;
    R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
    R.WarPlacyStaw = 1000;
    R.NformatWyp = FormatWypZero;
    R.RstarePP.BezRefundNFZ = true;
    R.RstarePP.KchZpodatku = 1234.56;
    R.Godnosc.IDosoby = Osoba(QStringLiteral("Stary"), QStringLiteral("Jan"));
    DopiszWyplate(*FirmaTestu().Baza(), id21, R);
    TLISforma* p = Otworz(id21, lista21);
    ASSERT_NE(p, nullptr);
    std::vector<QString> wiersze;
    QString schowek, tytul;
    bool byla = false;
    // The watch reads the title and each grid row as "label=value", copies to the clipboard and
    // closes the window.
    PrzyOknie(QStringLiteral("TFormaStarePola"), [&](QWidget* w) {
        auto* o = static_cast<TFormaStarePola*>(w);
        byla = true;
        tytul = o->InfoTytul->text();
        for (int y = 1; y < o->Grid->RowCount(); ++y)
            wiersze.push_back(o->Grid->Cells(0, y) + u'=' + o->Grid->Cells(1, y));
        o->BtnSchowek->click();
        schowek = QApplication::clipboard()->text();
        Obraz(o, "StarePola.png");
        o->BtnZamknij->click();
    });
    Kliknij(p, "LinkStarePola");
    ASSERT_TRUE(Doczekaj([&] { return byla; }));
    EXPECT_EQ(tytul, lista21 + QStringLiteral("  -  Stary Jan"));
    EXPECT_EQ(wiersze, (std::vector<QString>{QStringLiteral("Format \"0\" (do 12.2021)                    ="),
                                             QStringLiteral("Nie odejmuj NFZ od podatku=TAK"),
                                             QStringLiteral("kwota na NFZ odliczona z podatku=1.234,56")}));
    EXPECT_EQ(schowek, tytul + QStringLiteral("\r\n          Format \"0\" (do 12.2021)\r\nNie odejmuj NFZ od "
                                              "podatku = TAK\r\nkwota na NFZ odliczona z podatku = 1.234,56\r\n\r\n"));

    // Format 1: the five relief rows under their heading.
    TstarePP s;
    s.ToUlgDlaKS = true;
    s.RealnyPrzUKS = 5000;
    s.UlgaDlaKS = 100.5;
    s.RoznZalPL2 = -12.3;
    // Format 1 gives a heading and five rows. Amounts are shown with two decimals: 100,5 as
    // "100,50" and -12,3 as "-12,30". Format 2 gives no rows at all.
    const auto jeden = WierszeStarychPol(FormatWypJeden, s);
    ASSERT_EQ(jeden.size(), 6u);
    EXPECT_TRUE(jeden[0].sekc);
    EXPECT_EQ(jeden[0].opis, QStringLiteral("Format \"1\"  (01.2022 - 06.2022)"));
    EXPECT_EQ(jeden[3].wart, QStringLiteral("100,50"));
    EXPECT_EQ(jeden[4].wart, QStringLiteral("NIE"));
    EXPECT_EQ(jeden[5].wart, QStringLiteral("-12,30"));
    EXPECT_TRUE(WierszeStarychPol(FormatWypDrugi, s).empty());

    // A format-2 payment: the link opens nothing.
    Pensja(idListy, QStringLiteral("Nowy"), 1000);
    TLISforma* n = Otworz(idListy, nazwa);
    ASSERT_NE(n, nullptr);
    bool otwarto = false;
    BezOkien(otwarto);
    Kliknij(n, "LinkStarePola");
    // The 50 ms wait gives a window time to open before the check that none did.
    QTest::qWait(50);
    EXPECT_FALSE(otwarto);
}

// 188,88 zł takes one of every note and coin from 100 zł down to 1 gr.
TEST_F(KontrolaWyplat, CashIsSplitGreedilyIntoTheUsedDenominations)
{
    // Sets the firm's flags and splits the amount. N{} starts at zero, so unused slots stay 0. The
    // flags and the counts both run from 1 gr up to 500 zł.
    const auto licz = [](double kwota, const QString& flagi) {
        FirmaTestu().Parametry().NominalyWyplat = flagi;
        TsumyNomi N{};
        NominalyKwoty(kwota, UzywaneNominaly(FirmaTestu().Parametry()), N);
        return std::vector<int>(N.begin(), N.end());
    };
    // 188,88 = 100 + 50 + 20 + 10 + 5 + 2 + 1 zł + 50 + 20 + 10 + 5 + 2 + 1 gr, with no 200 or 500
    // zł.
    EXPECT_EQ(licz(188.88, QStringLiteral("111111111111111")),
              (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    // Without 500, 200 and 100 zł: 188 zł is 3 × 50 + 20 + 10 + 5 + 2 + 1.
    EXPECT_EQ(licz(188.88, QStringLiteral("111111111111000")),
              (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0}));
    // 1, 2 and 5 gr are used though switched off: 0,08 = 5 + 2 + 1 gr.
    EXPECT_EQ(licz(0.08, QStringLiteral("000000000000000")),
              (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // With 1, 2 and 5 gr switched off, 10,00 is still one 10 zł note.
    EXPECT_EQ(licz(10.00, QStringLiteral("000111111111111")),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    // No cash, no denominations.
    EXPECT_EQ(licz(-5, QStringLiteral("111111111111111")), std::vector<int>(15, 0));
    EXPECT_EQ(licz(0, QStringLiteral("111111111111111")), std::vector<int>(15, 0));
}

TEST_F(KontrolaWyplat, TheDenominationsReportOfTheListWindow)
{
    FirmaTestu().Parametry().NominalyWyplat = QStringLiteral("111111111111111");
    // Stored as paid: 188,88 in cash; 300,00 with 100,00 by transfer; 50,00
    // with a transfer of 80,00, more than the net pay.
    const auto wyplata = [&](const QString& nazwisko, double netto, double przelew) {
        TrekordPlac R;
        R.Czysc();
        R.TypPlacy = tp_Pensja;
        R.DoWyplaty = netto;
        R.PrzelewGP = przelew;
        R.JakPlacic = przelew > 0 ? gp_podzial : gp_gotowka;
        R.Godnosc.IDosoby = Osoba(nazwisko, QStringLiteral("Jan"));
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    };
    wyplata(QStringLiteral("Abacki"), 188.88, 0);
    wyplata(QStringLiteral("Bąk"), 300, 100);
    wyplata(QStringLiteral("Cichy"), 50, 80);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // Bąk is made current, both for the single-person range and for the check that the board comes
    // back to her.
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), QStringLiteral("Bąk")));
    // Picks the range radio and the whole-pay box, shows the report, and returns the board
    // editor's text with all whitespace collapsed to single spaces, so phrases match across line
    // breaks. Range 1 is expected to be preselected.
    const auto raport = [&](int zakres, bool calosc, bool obraz = false) {
        bool byl = false;
        PrzyOknie(QStringLiteral("TLZnominaly"), [&](QWidget* w) {
            auto* o = static_cast<TLZnominaly*>(w);
            byl = true;
            EXPECT_TRUE(o->Zakres[1]->isChecked() || zakres != 1);
            o->Zakres[zakres]->setChecked(true);
            o->CheckCalosc->setChecked(calosc);
            if (obraz)
                Obraz(o, "Nominaly.png");
            o->BtnWyswietl->click();
        });
        AkcjaListy(*p, QStringLiteral("AkcjaDrukujNomin"))->trigger();
        EXPECT_TRUE(byl);
        QString t = EdytorPlanszy(*p)->toPlainText();
        return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    };
    // The whole list: the cash total adds 188,88 and 200,00 only, so it equals
    // the denominations counted: 388,88 = 200 + 100 + 50 + 20 + 10 + 5 + 2 +
    // 1 zł + 50 + 20 + 10 + 5 + 2 + 1 gr.
    const QString t = raport(1, false, true);
    EXPECT_TRUE(t.contains(QStringLiteral("ABACKI JAN - Wypłata = 188,88 zł"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("przelewem = 100,00 zł w gotówce = 200,00 zł")));
    EXPECT_TRUE(t.contains(QStringLiteral("CICHY JAN - Wypłata = 50,00 zł przelewem = 80,00 zł")));
    // 188,88 + 300,00 + 50,00 = 538,88 paid in all, of which 100 + 80 = 180,00 by transfer.
    EXPECT_TRUE(t.contains(QStringLiteral("Suma wypłat dla wszystkich nazwisk = 538,88 zł")));
    EXPECT_TRUE(t.contains(QStringLiteral("Suma kwot realizowanych przelewami = 180,00 zł")));
    EXPECT_TRUE(t.contains(QStringLiteral("Suma kwot realizowanych w gotówce = 388,88 zł")));
    const QString monety = QStringLiteral("1 gr 1 szt = 0,01 zł 2 gr 1 szt = 0,02 zł 5 gr 1 szt = 0,05 zł 10 gr 1 szt "
                                          "= 0,10 zł 20 gr 1 szt = 0,20 zł 50 gr 1 szt = 0,50 zł 1 zł 1 szt = 1,00 zł "
                                          "2 zł 1 szt = 2,00 zł 5 zł 1 szt = 5,00 zł 10 zł 1 szt = 10,00 zł 20 zł 1 "
                                          "szt = 20,00 zł 50 zł 1 szt = 50,00 zł 100 zł 1 szt = 100,00 zł ");
    EXPECT_TRUE(t.contains(QStringLiteral("ABACKI JAN - Wypłata = 188,88 zł ") + monety + QStringLiteral("BĄK")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("w gotówce = 388,88 zł ") + monety + QStringLiteral("200 zł 1 szt = 200,00 zł ")))
        << t.toStdString();
    // After the report the board is back on Bąk with its controls enabled.
    EXPECT_EQ(p->MP->WydajGodnosc().nazwisko, QStringLiteral("Bąk")) << "back on the current payment";
    EXPECT_FALSE(p->exDaneSet->KontrolkiWylaczone());

    // The whole pay, transfers left in: no transfer lines.
    const QString calosc = raport(1, true);
    EXPECT_FALSE(calosc.contains(QStringLiteral("przelewem")));
    EXPECT_TRUE(calosc.contains(QStringLiteral("Suma wypłat dla wszystkich nazwisk = 538,88 zł 1 gr")));
    // Range 0: the current person and the summary; 2: from her on; 3: the summary.
    const QString osoba = raport(0, false);
    EXPECT_FALSE(osoba.contains(QStringLiteral("ABACKI")));
    EXPECT_TRUE(osoba.contains(QStringLiteral("BĄK JAN")));
    EXPECT_FALSE(osoba.contains(QStringLiteral("CICHY")));
    const QString dalej = raport(2, false);
    EXPECT_FALSE(dalej.contains(QStringLiteral("ABACKI")));
    EXPECT_TRUE(dalej.contains(QStringLiteral("BĄK JAN")) && dalej.contains(QStringLiteral("CICHY JAN")));
    const QString suma = raport(3, false);
    EXPECT_FALSE(suma.contains(QStringLiteral("JAN")));
    EXPECT_TRUE(suma.contains(QStringLiteral("Suma kwot realizowanych w gotówce = 388,88 zł")));
    // The firm's parameters without the 200 zł note: 388,88 takes 3 × 100 zł.
    FirmaTestu().Parametry().NominalyWyplat = QStringLiteral("111111111111101");
    const QString bez200 = raport(3, false);
    EXPECT_TRUE(bez200.endsWith(QStringLiteral("100 zł 3 szt = 300,00 zł "))) << bez200.toStdString();
    EXPECT_FALSE(bez200.contains(QStringLiteral("200 zł 1 szt")));

    // Cancel: the silent abort, the controls enabled again.
    PrzyOknie(QStringLiteral("TLZnominaly"), [](QWidget* w) { static_cast<TLZnominaly*>(w)->BtnAnuluj->click(); });
    TparamPlace param;
    p->ParamPlace(param);
    TLZnominaly okno(p, p->Firma().Parametry());
    okno.Inicjuj(param);
    bool naEkran = true;
    EXPECT_THROW(okno.Wydrukuj(naEkran), EPrzerwanie);
    EXPECT_FALSE(p->exDaneSet->KontrolkiWylaczone());
}

} // namespace
