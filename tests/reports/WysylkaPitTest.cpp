// The mailing of printed PIT forms from a list set: persons with their tax
// offices and the offices in pages of ten, composed in the board's editor,
// and the addresses handed to the envelope export.
#include "FirmaZestawow.h"
#include "Modalne.h"

#include "database/ModulKadry.h"
#include "database/ModulSpisy.h"
#include "../database/PlikiProgramuTest.h"
#include "database/dostep/Polaczenie.h"
#include "declarations/ZesPitSortuj.h"
#include "dialogs/Edytorek.h"
#include "dialogs/Etykiety.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "reports/InstalatorRaportow.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

class WysylkaPit : public FirmaZestawow {
protected:
    // Made after the firm is set up and destroyed before the base TearDown, so the window never
    // outlives the firm file it was opened over.
    std::unique_ptr<TCentrala> centrala;
    // Holds HakSpisowKadr as it was when the fixture was built; TearDown puts it back so a test's
    // change to the hook does not reach the next test.
    decltype(HakSpisowKadr) zapisSpisow = HakSpisowKadr;
    int lista = 0, lista2 = 0;
    QString nazwa, nazwa2;

    // The order matters: the base sets up the firm, then the reports and the HR lists module are
    // installed over it, and only then is the main window made. Periods are counted as year × 12 +
    // month, so March 2026 is 2026 × 12 + 3 = 24315.
    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        InstalujSpisyKadr(); // the office of each person is read with it
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        nazwa = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        nazwa2 = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Premie"));
        // Lista returns the new list's id; both lists are for the same month, 24315.
        lista = Lista(nazwa, 2026 * 12 + 3);
        lista2 = Lista(nazwa2, 2026 * 12 + 3);
    }
    void TearDown() override
    {
        centrala.reset();
        HakSpisowKadr = zapisSpisow;
        FirmaZestawow::TearDown();
    }
    // Only the value and the id pass through TtekstSQL::Wartosc; the column name is pasted into
    // the SQL text, so callers give a literal TBL_KADRY column.
    static void Kadry(int id, const char* kolumna, const QString& v)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ") + QString::fromLatin1(kolumna) + " = " +
                                     TtekstSQL::Wartosc(v) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    // Every office gets the same address, 30-001 Kraków, Wielicka 7, which the offices page is
    // expected to print after the office's name.
    static void Urzad(const QString& symbol, const QString& nazwaUrzedu)
    {
        BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_URZEDY (SYMBOL, NAZWA, KOD, MIASTO, ULICA, DOM) "
                                               "VALUES (") +
                                     TtekstSQL::Wartosc(symbol) + "," + TtekstSQL::Wartosc(nazwaUrzedu) +
                                     ", '30-001', 'Kraków', 'Wielicka', '7')");
    }
    // The symbol is stored as given, with its blanks and letter case, so tests can feed symbols
    // that differ only by these.
    int Osoba(const QString& nazwisko, const QString& imie, const QString& symbol)
    {
        const int id = FirmaZestawow::Osoba(nazwisko, imie);
        Kadry(id, "SkarbSymbol", symbol);
        return id;
    }
    // Both ends of the set are March 2026, so it covers the two fixture lists and nothing else.
    std::unique_ptr<TZESforma> Otworz()
    {
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    }
    // Runs the row with one of the three outputs chosen.
    static void Uruchom(TZESforma& p, int wybor, const char* obraz = nullptr)
    {
        // The handler is registered before the action runs because the sort window is modal. wybor
        // 0 picks the lists, 1 the labels and any other value the envelopes; the Drukuj button
        // then starts the chosen output.
        PrzyOknie(QStringLiteral("TzesPitSortuj"), [wybor, obraz](QWidget* w) {
            auto* o = static_cast<TzesPitSortuj*>(w);
            (wybor == 0 ? o->rbListy : wybor == 1 ? o->rbNalepki : o->rbKoperty)->setChecked(true);
            if (obraz) {
                // The snapshot goes to the obrazy folder of the build, which is created first if
                // it is missing.
                QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
                o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(obraz));
            }
            o->BtnDrukuj->click();
        });
        // The editor is emptied first, so Tekst reads only this run's output.
        p.LokalnyEdytor().Redyt->clear();
        p.UruchomAkcje(QStringLiteral("AkcjaPanPitUs"));
    }
    // The set's HR module on the current staff: the archived person is missing from it.
    static void NaBiezacejKadrze(TZESforma& p)
    {
        // The module is closed first so that it can be reopened with parameter 1, the current
        // staff.
        p.MK->ZamknijCalosc();
        p.MK->ParametryOtwarciaKadr(1);
        p.MK->OtworzKadry(false);
    }
    static QString Tekst(TZESforma& p)
    {
        QString t = p.LokalnyEdytor().Redyt->toPlainText();
        // Every run of whitespace becomes one blank, so expectations do not depend on column
        // padding or line breaks: "Adamska   Anna\n1" reads as "Adamska Anna 1".
        t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        return t;
    }
    // Six persons: two offices whose symbols differ by blanks only, two by
    // letter case only, one without an office, one archived (missing from the
    // current staff the set reads). Payments stored out of name order.
    int zajac = 0;
    void Osoby()
    {
        // Only "9471" gets a row in TBL_URZEDY; "ABC" and "abc" have no office record.
        Urzad(QStringLiteral("9471"), QStringLiteral("Urząd Skarbowy Kraków-Podgórze"));
        const int bak = Osoba(QStringLiteral("Bąk"), QStringLiteral("Jan"), QStringLiteral("9471 "));
        const int adamska = Osoba(QStringLiteral("Adamska"), QStringLiteral("Anna"), QStringLiteral(" 9471"));
        const int dudek = Osoba(QStringLiteral("Dudek"), QStringLiteral("Ewa"), QStringLiteral("ABC"));
        const int cichy = Osoba(QStringLiteral("Cichy"), QStringLiteral("Piotr"), QStringLiteral("abc"));
        zajac = Osoba(QStringLiteral("Zając"), QStringLiteral("Zenon"), QStringLiteral("9471"));
        const int ek = Osoba(QStringLiteral("Ek"), QStringLiteral("Marek"), QString());
        // Each person earns 1 000 on the first list. The order is Zając, Bąk, Ek, Dudek, Adamska,
        // Cichy, which is not name order.
        for (const int id : {zajac, bak, ek, dudek, adamska, cichy})
            Wyplata(lista, id, 1000);
        Wyplata(lista2, adamska, 200);
        // Adamska and Bąk also have a payment on the second list, so they have two payments each
        // and must still be printed once. Bąk's Z_Ulica comes without a Z_Miasto, and the envelope
        // test relies on that to fall back to his permanent address.
        Wyplata(lista2, bak, 300);
        // Adamska: both addresses; Bąk: the permanent one only.
        for (const auto& [id, kolumna, v] : std::vector<std::tuple<int, const char*, QString>>{
                 {adamska, "Ulica", QStringLiteral("Długa")}, {adamska, "Dom", QStringLiteral("5")},
                 {adamska, "Kod", QStringLiteral("31-100")}, {adamska, "Miasto", QStringLiteral("Kraków")},
                 {adamska, "Z_Ulica", QStringLiteral("Morska")}, {adamska, "Z_Dom", QStringLiteral("9")},
                 {adamska, "Z_Kod", QStringLiteral("81-300")}, {adamska, "Z_Miasto", QStringLiteral("Gdynia")},
                 {bak, "Ulica", QStringLiteral("Polna")}, {bak, "Dom", QStringLiteral("2")},
                 {bak, "Kod", QStringLiteral("32-050")}, {bak, "Miasto", QStringLiteral("Skawina")},
                 {bak, "Z_Ulica", QStringLiteral("Boczna")}})
            Kadry(id, kolumna, v);
    }
};

} // namespace

// PrzypiszUrzad returns the entry index of an office and adds the person to that entry's count.
// Entry 0 exists from the start and takes an empty symbol. Trace: " 9471" opens entry 1; "9471 "
// is the same symbol once the blanks are set aside, so it joins entry 1; "abc" opens 2; "ABC"
// opens 3; "" goes to 0. That leaves four entries, with counts [0]=1, [1]=2 and [3]=1.
TEST(UrzedyWysylkiPit, BlanksAroundTheSymbolShareAnEntryLetterCaseDoesNot)
{
    std::vector<TrekOpisUS> opisy(1);
    const auto urzad = [](const char* s) {
        TrekordSkarb u;
        u.Symbol = QString::fromLatin1(s);
        return u;
    };
    EXPECT_EQ(PrzypiszUrzad(opisy, urzad(" 9471")), 1);
    EXPECT_EQ(PrzypiszUrzad(opisy, urzad("9471 ")), 1);
    EXPECT_EQ(PrzypiszUrzad(opisy, urzad("abc")), 2);
    EXPECT_EQ(PrzypiszUrzad(opisy, urzad("ABC")), 3);
    EXPECT_EQ(PrzypiszUrzad(opisy, urzad("")), 0);
    ASSERT_EQ(opisy.size(), 4u);
    EXPECT_EQ(opisy[0].ileOsob, 1);
    EXPECT_EQ(opisy[1].ileOsob, 2);
    EXPECT_EQ(opisy[3].ileOsob, 1);
}

TEST_F(WysylkaPit, PersonsOnceInNameOrderWithTheirOfficesThenTheOffices)
{
    Osoby();
    // Zając is archived after Osoby, and the board is reopened on the current staff. He is then in
    // the set but not in HR, so he is listed with office 0 and the not-found remark.
    Kadry(zajac, "ToArchiwum", QStringLiteral("1"));
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaBiezacejKadrze(*p);
    // Output 0 is the lists, here with a snapshot of the sort window.
    Uruchom(*p, 0, "WysylkaPit.png");
    const QString t = Tekst(*p);
    // Office 0 holds two persons: Ek, whose symbol is empty, and Zając, who is missing from HR.
    EXPECT_TRUE(t.contains(QStringLiteral("<<<_nowa_strona_>>> US Symbol Osób Adres urzędu 0 2 NIEZNANY"))) << "a new page before the offices";
    // Persons come in name order with the entry index of their office: both spellings of 9471
    // share entry 1, while abc and ABC get entries 2 and 3.
    EXPECT_TRUE(t.contains(QStringLiteral("Nazwisko i imię Urząd Uwagi Adamska Anna 1 Bąk Jan 1 Cichy Piotr 2 "
                                          "Dudek Ewa 3 Ek Marek 0 W kadrach brak opisu urzędu Zając Zenon 0 "
                                          "Nie znaleziono osoby w kadrach")))
        << t.toStdString();
    // Adamska has a payment on each list but is printed once.
    EXPECT_EQ(t.count(QStringLiteral("Adamska")), 1);
    // With four offices, they all fit on one page and the header appears once.
    EXPECT_EQ(t.count(QStringLiteral("US Symbol Osób Adres urzędu")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("0 2 NIEZNANY URZĄD SKARBOWY"))) << t.toStdString();
    // Entry 1 counts Bąk and Adamska, so 2 persons; Zając's plain "9471" is not counted because he
    // was not found. The address is the one Urzad stored.
    EXPECT_TRUE(t.contains(QStringLiteral("1 9471 2 Urząd Skarbowy Kraków-Podgórze Wielicka 7 30-001 Kraków")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("2 abc 1")) && t.contains(QStringLiteral("3 ABC 1"))) << t.toStdString();
    EXPECT_TRUE(p->LokalnyEdytor().isVisible()) << "the lists document is shown";
}

// Twenty persons with offices S1 to S20, plus one without an office, make 21 office entries, 0 to
// 20. At ten a page that is 10 + 10 + 1, so three office pages. The names are zero-padded, Osoba01
// to Osoba20, so name order follows i.
TEST_F(WysylkaPit, TwentyOneOfficesMakeThreeOfficePages)
{
    for (int i = 1; i <= 20; ++i)
        Wyplata(lista, Osoba(QStringLiteral("Osoba%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Jan"),
                             QStringLiteral("S%1").arg(i)),
                100);
    Wyplata(lista, Osoba(QStringLiteral("Bezurzędu"), QStringLiteral("Jan"), QString()), 100);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    Uruchom(*p, 0);
    const QString t = Tekst(*p);
    EXPECT_EQ(t.count(QStringLiteral("US Symbol Osób Adres urzędu")), 3) << t.toStdString();
    // The last entry, 20, is S20 with its one person.
    EXPECT_TRUE(t.contains(QStringLiteral("20 S20 1"))) << t.toStdString();
}

TEST_F(WysylkaPit, EnvelopesTakeTheCorrespondenceAddressOnlyWhereItHasATown)
{
    Osoby();
    Kadry(zajac, "ToArchiwum", QStringLiteral("1"));
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaBiezacejKadrze(*p);
    // The persons missing from HR are named; Yes goes on, Yes takes the correspondence address.
    Skrypt().Wyczysc();
    // Two Yes answers: the first carries on past the persons missing from HR, the second picks the
    // correspondence address.
    Skrypt().odpowiedzi = {mrTak, mrTak};
    TAdresaci adresy;
    // The export dialog is only inspected: its address list is copied and the dialog is rejected.
    WDialogu<TAdresyExport>([&adresy](TAdresyExport* d) {
        adresy = d->Lista->Adresy;
        d->reject();
    });
    Uruchom(*p, 2);
    ASSERT_GE(Skrypt().pokazane.size(), 2u);
    EXPECT_EQ(Skrypt().pokazane[0].tekst,
              ZamienKreskiNaEnter(QStringLiteral("Następujące osoby nie zostały znalezione|w kadrach i nie można "
                                                 "ustalić ich adresów||Zając Zenon||                 Czy kontynuować ?")));
    // Six persons give five addresses, because Zając has none.
    ASSERT_EQ(adresy.Adr.size(), 5u) << "no address for the person missing from HR";
    EXPECT_EQ(adresy.Adr[0].Padresat, QStringLiteral("Adamska Anna"));
    EXPECT_TRUE(adresy.Adr[0].Pzaznacz);
    // Adamska's correspondence address has a town, Gdynia, so it is the one used.
    EXPECT_TRUE(adresy.Adr[0].PkodMias.contains(QStringLiteral("Gdynia"))) << adresy.Adr[0].PkodMias.toStdString();
    EXPECT_TRUE(adresy.Adr[0].PulicaNr.contains(QStringLiteral("Morska")));
    EXPECT_EQ(adresy.Adr[1].Padresat, QStringLiteral("Bąk Jan"));
    // Bąk's correspondence address has only a street, so his permanent one, Polna in Skawina, is
    // used instead.
    EXPECT_TRUE(adresy.Adr[1].PulicaNr.contains(QStringLiteral("Polna"))) << adresy.Adr[1].PulicaNr.toStdString();
    EXPECT_TRUE(adresy.Adr[1].PkodMias.contains(QStringLiteral("Skawina")));
    EXPECT_FALSE(p->LokalnyEdytor().isVisible()) << "no work text for envelopes";

    // No to the same question ends before the label layout is asked for.
    Skrypt().Wyczysc();
    // One No stops the labels run at the first question with EPrzerwanie. The layout dialog's
    // handler never runs, and only that question is shown.
    Skrypt().odpowiedzi = {mrNie};
    bool uklad = false;
    WDialogu<TEtykietyUklad>([&uklad](TEtykietyUklad* d) {
        uklad = true;
        d->reject();
    });
    EXPECT_THROW(Uruchom(*p, 1), EPrzerwanie);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_FALSE(uklad);
}

// Osoby is not called here, so the lists carry no payments.
TEST_F(WysylkaPit, AnEmptySetIsRefusedBeforeTheWindow)
{
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    bool okno = false;
    // The handler only records that the sort window opened.
    PrzyOknie(QStringLiteral("TzesPitSortuj"), [&okno](QWidget* w) {
        okno = true;
        static_cast<QDialog*>(w)->reject();
    });
    Skrypt().Wyczysc();
    // The refusal may end in EPrzerwanie, which is swallowed so the message can still be checked.
    try {
        p->UruchomAkcje(QStringLiteral("AkcjaPanPitUs"));
    } catch (const EPrzerwanie&) {
    }
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zestawienie nie zawiera wypłat"));
    EXPECT_FALSE(okno);
}

// Nobody is archived here, so no person is missing from HR and the only question asked is which
// address to use.
TEST_F(WysylkaPit, LabelsGoToTheChosenSheetWithThePermanentAddressAfterNo)
{
    Osoby();
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrNie}; // the permanent addresses
    // The layout dialog is accepted with sheet "3x8", which must reach the print dialog unchanged.
    WDialogu<TEtykietyUklad>([](TEtykietyUklad* d) {
        d->Wynik.NazwaUE = QStringLiteral("3x8");
        d->accept();
    });
    TAdresaci adresy;
    TukladEtykiet uklad;
    WDialogu<TEtykietyDruk>([&](TEtykietyDruk* d) {
        adresy = d->Lista->Adresy;
        uklad = d->Uklad;
        d->reject();
    });
    Uruchom(*p, 1);
    EXPECT_EQ(uklad.NazwaUE, QStringLiteral("3x8"));
    ASSERT_EQ(adresy.Adr.size(), 6u) << "every person is in HR here";
    EXPECT_EQ(adresy.Adr[0].Padresat, QStringLiteral("Adamska Anna"));
    // After No, Adamska's permanent town, Kraków, is used rather than Gdynia.
    EXPECT_TRUE(adresy.Adr[0].PkodMias.contains(QStringLiteral("Kraków"))) << adresy.Adr[0].PkodMias.toStdString();
    // Six addresses in name order, with Zając last.
    EXPECT_EQ(adresy.Adr[5].Padresat, QStringLiteral("Zając Zenon"));
}
