// The payout checks of the payroll-list window on a real firm file: the
// health-contribution test and the advance comparison against a 2021
// reference payment with its export into another list, the payout error
// report through the declarations' hook, the old payment fields and the cash
// denominations.
#include "Modalne.h"
#include "PlanszaListyTestowa.h"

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

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The last message with its line breaks written as "|" again.
QString Ostatni()
{
    QString t = Skrypt().OstatniTekst();
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(u'\n', u'|').replace(u'\r', u'|');
}

void Obraz(QWidget* w, const char* nazwa)
{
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
    QString zapisNominalow = NominalyWyplat;
    ThakiBledowPit zapisHakow = HakiBledowPit();

    void SetUp() override
    {
        PlanszaListy::SetUp();
        idListy = NowaLista(nazwa, 2026, 3);
        SchowekOsoby().Czysc();
    }
    void TearDown() override
    {
        NominalyWyplat = zapisNominalow;
        HakiBledowPit() = zapisHakow;
        WyczyscListyStaregoFormatu();
        PlanszaListy::TearDown();
    }

    // The next parameter dialog gets the values in its rows, then OK (or Anuluj).
    static void Parametry(std::vector<QString> wartosci, bool ok = true)
    {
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
        PrzyOknie(QStringLiteral("TReferPLwyk"), [przycisk](QWidget* w) {
            w->findChild<QPushButton*>(QString::fromLatin1(przycisk))->click();
        });
    }
    // Any modal window that opens is noted and closed.
    static void BezOkien(bool& otwarto)
    {
        PrzyModalnym([&otwarto](QWidget* w) {
            otwarto = true;
            w->close();
        });
    }
    TLISforma* OtworzPrzeliczona()
    {
        TLISforma* p = Otworz(idListy, nazwa);
        if (p)
            PrzeliczCalaListe(*p, *p->MP);
        return p;
    }
    static void Kliknij(TLISforma* p, const char* link)
    {
        p->Strony->Przycisk(QString::fromLatin1(link))->click();
        QApplication::processEvents();
    }
    static void UstawPole(TLISforma* p, const char* pole, const QString& tekst)
    {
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
    ASSERT_DOUBLE_EQ(Kolumna(id, "WartoscKCh"), 60.45);

    Tpokazana r;
    Parametry({QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("43,76")});
    Referencja(r, "WyplataReferencyjna_test.png");
    Kliknij(p, "LinkTestuj");
    ASSERT_TRUE(Doczekaj([&] { return r.byla; }));
    EXPECT_EQ(r.wiersze[QStringLiteral("PODATEK PO ODLICZENIACH")], QStringLiteral("60,45"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Koszty uzyskania kwota")], QStringLiteral("250,00"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Odliczenia od podatku")], QStringLiteral("43,76"));
    EXPECT_EQ(r.wiersze[QStringLiteral("Przychód istotny dla składki zdrowotnej")], QStringLiteral("1.000,00"));
    EXPECT_EQ(r.wiersze.count(QStringLiteral("Do wypłaty")), 0u) << "an advance-comparison row";
    EXPECT_EQ(r.koment, QStringLiteral("Bieżąca składka zdrowotna  = 60,45|nie jest większa od referencyjnego "
                                       "podatku| |SKŁADKA JEST PRAWIDŁOWA"));
    EXPECT_EQ(r.tytul, QStringLiteral("Referencyjny podatek po odliczeniach"));
    EXPECT_EQ(r.przycisk, QStringLiteral("OK"));
    EXPECT_TRUE(r.naglowek.contains(QStringLiteral("Wypłata 2021 referencyjna dla oceny składki zdrowotnej")));
    EXPECT_TRUE(r.schowek.startsWith(QStringLiteral("Abacki Jan\r\nReferencyjny podatek po odliczeniach\r\n")));
    EXPECT_TRUE(r.schowek.contains(QStringLiteral("\r\nPODATEK PO ODLICZENIACH = 60,45\r\n")));
    EXPECT_DOUBLE_EQ(Kolumna(id, "WartoscKCh"), 60.45) << "the reference is a copy";

    UstawPole(p, "NieogrNFZ", QStringLiteral("1"));
    ASSERT_DOUBLE_EQ(Kolumna(id, "WartoscKCh"), 77.66);
    ASSERT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 785.24);
    Tpokazana k;
    Parametry({QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("43,76")});
    Referencja(k);
    Kliknij(p, "LinkTestuj");
    ASSERT_TRUE(Doczekaj([&] { return k.byla; }));
    EXPECT_EQ(k.przycisk, QStringLiteral("TAK"));
    EXPECT_TRUE(k.koment.startsWith(QStringLiteral("Bieżąca składka zdrowotna  = 77,66|jest większa")));
    EXPECT_TRUE(k.koment.endsWith(QStringLiteral("Składka ZA WYSOKA !  –  Czy skorygować ją ?")));
    // TAK: the box ticked, the field opened and 60,45 typed in.
    ASSERT_TRUE(p->exDaneSet->JestEdycja());
    EXPECT_EQ(p->MP->PoleP(QStringLiteral("WpisKChTAK"))->Tekst(), QStringLiteral("1"));
    EXPECT_FALSE(p->Strony->Edycja(QStringLiteral("WartoscKCh"))->isReadOnly());
    EXPECT_DOUBLE_EQ(p->MP->PoleP(QStringLiteral("WartoscKCh"))->Liczba(), 60.45);
    EXPECT_DOUBLE_EQ(p->MP->PoleP(QStringLiteral("DoWyplaty"))->Liczba(), 802.45);
    p->ZapiszZmiany();
    EXPECT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 802.45);
    EXPECT_EQ(Tekst(id, "WpisKChTAK"), QStringLiteral("1"));

    // The contract dialog of HR reaches the same test through the shell.
    const auto& hak = HakiSkladkiZdrowotnej();
    ASSERT_TRUE(hak.PytajParametryWzorca && hak.InfoSkladkaZdrowPrawidlowa && hak.PytajKorekteSkladkiZdrow);
    TrekordPlac wzor = p->MP->RplacyKompletny();
    wzor.WpisKChTAK = false;
    wzor.WYLICZ_REKORD(UstawFmwAktual);
    ParametryReferencji2021(wzor);
    wzor.WarUzysk = -5;
    Parametry({QStringLiteral("0"), QStringLiteral("250,004"), QStringLiteral("43,756")});
    ASSERT_TRUE(hak.PytajParametryWzorca(p, wzor, true));
    EXPECT_DOUBLE_EQ(wzor.WarUzysk, 250.00);
    EXPECT_DOUBLE_EQ(wzor.Odliczenia, 43.76);
    EXPECT_FALSE(wzor.UzyskProcent);
    wzor.PODAT_PRZYCH_ZDR();
    EXPECT_DOUBLE_EQ(wzor.USplusKCh, 60.45);
    Tpokazana h;
    Referencja(h);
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
    BezOkien(otwarto);
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const qint64 id = c.wyplata();
        TLISforma* p = Otworz(idListy, nazwa);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("IDWYPLATY"), id));
        Skrypt().Wyczysc();
        EXPECT_THROW(InfoTestujNfzXXXnaKlik(*p), EPrzerwanie);
        EXPECT_EQ(Ostatni(), c.komunikat);
        EXPECT_EQ(otwarto, c.dialog);
        Zamknij(p);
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

} // namespace
