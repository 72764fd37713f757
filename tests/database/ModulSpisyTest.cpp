// Banks, tax offices and NFZ branches: the edit checks of the list windows
// (symbol form, symbol taken, symbol fixed once stored, confirmed delete),
// the orders and the lookups by symbol.
#include "database/ModulBazy.h"
#include "database/ModKadryPrv.h"
#include "database/ModulSpisy.h"
#include "database/Zasiew.h"

#include <QFile>
#include <QXmlStreamReader>
#include <utility>
#include <gtest/gtest.h>

#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"

// Tests the bank and tax office lists of TmodSpisy as their list windows edit them, plus the
// lookups other modules make by symbol. SetUp builds a new module for each test and opens both
// lists through the window calls with one callback, which records the column a refused check
// points at. Rows are posted through NowyWiersz the way the grid posts them. Refusals are read
// from the scripted message boxes of Skrypt, and stored rows are counted with direct SQL. TearDown
// puts a default-constructed user into the test company, the same user the rights checks switch
// to.
class ModulSpisyTest : public FolderProgramuTestowy {
protected:
    // Held for the whole test and released only after spisy in TearDown.
    std::unique_ptr<TModulBazy> baza;
    std::unique_ptr<TmodSpisy> spisy;
    // Written by the callback both lists were opened with; a refusing check hands it the column to
    // focus, and tests reset it to nullptr before each case so a stale value cannot pass.
    const Pole* wybranaKolumna = nullptr;

    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        baza = BazaTechnZAdminem();
        // The module takes whatever user the test company holds now; the rights checks later
        // replace that user and expect posting to fail.
        spisy = std::make_unique<TmodSpisy>(nullptr, *BazaTechnTestu(), FirmaTestu().Uzytkownik());
        // Banks and offices share one callback, so whichever list refuses a row, wybranaKolumna
        // ends up holding that list's column.
        spisy->OtworzBankiZformy(nullptr, [this](const Pole* p) { wybranaKolumna = p; }, true);
        spisy->OtworzSkarbZformy(nullptr, [this](const Pole* p) { wybranaKolumna = p; }, true);
    }
    void TearDown() override
    {
        // The module is released before the database it was built on.
        spisy.reset();
        baza.reset();
        // Gives the company a default-constructed user, so a test that switched users does not
        // pass that user on to the next test.
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }

    // A new row as the window's grid makes it; false when a check abandoned the post.
    bool NowyWiersz(ZbiorDanych* ds, const std::vector<std::pair<const char*, QString>>& wartosci)
    {
        // Values are set as text by column name, so each column's own checks run just as they do
        // for a typed value.
        ds->Dopisz();
        for (const auto& [kolumna, wartosc] : wartosci)
            ds->PoleONazwie(QString::fromLatin1(kolumna))->UstawTekst(wartosc);
        // A refusing check makes Zatwierdz throw EPrzerwanie; the row is then cancelled so the
        // list leaves edit mode before the next row is started.
        try {
            ds->Zatwierdz();
            return true;
        } catch (const EPrzerwanie&) {
            ds->Anuluj();
            return false;
        }
    }
    bool NowyBank(const QString& symbol, const QString& miasto = QStringLiteral("Radom"))
    {
        // The bank name comes from the symbol, for example "Bank 1234567890", so only the symbol
        // or the city can differ between rows.
        return NowyWiersz(spisy->Banki, {{"SYMBOL", symbol}, {"NAZWA", QStringLiteral("Bank ") + symbol},
                                         {"MIASTO", miasto}});
    }
    bool NowyUrzad(const QString& symbol, const QString& www = QString())
    {
        // Every address column is filled with a valid value, so only the symbol can make the check
        // refuse the row.
        return NowyWiersz(spisy->Skarb, {{"SYMBOL", symbol}, {"NAZWA", QStringLiteral("Urząd Skarbowy")},
                                         {"WOJEW", QStringLiteral("mazowieckie")}, {"KOD", QStringLiteral("00-950")},
                                         {"MIASTO", QStringLiteral("Warszawa")}, {"ULICA", QStringLiteral("Długa")},
                                         {"DOM", QStringLiteral("1")}, {"WWW", www}});
    }
    int Wierszy(const char* tabela)
    {
        // Counts by SQL on the technical database rather than through the open lists, so only rows
        // that were really stored are seen.
        return BazaTechnTestu()->Wartosc(TtekstSQL(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)))
            .toInt();
    }
};

TEST_F(ModulSpisyTest, NowySymbolSprawdzany)
{
    // One row to post. odmowa is a piece of text the refusal message must contain.
    struct Przypadek {
        bool bank;
        const char* symbol;
        const char* odmowa; // a part of the message, nullptr: accepted
    };
    // The cases run in order and share stored rows. "abcdefghił" clashes with the "ABCDEFGHIŁ"
    // posted two rows before, and the second "1471" clashes with the first. The spaced symbol gets
    // the same message as the 9-character one.
    const Przypadek przypadki[] = {
        {true, "1234 67890", "dokładnie 10 znaków"},
        {true, "1234567890", nullptr},
        {true, "ABCDEFGHIŁ", nullptr},
        {true, "abcdefghił", "już istnieje"}, // letter case ignored, Polish letters too
        {true, "123456789", "dokładnie 10 znaków"},
        {false, "14a2", "4 cyfrowy kod"},
        {false, "1471", nullptr},
        {false, "1471", "już istnieje"},
    };
    // The installation already holds offices, so office rows are counted against this starting
    // figure instead of zero.
    const int urzedow = Wierszy("TBL_URZEDY"); // the installation's own
    for (const Przypadek& p : przypadki) {
        // Clears the scripted messages so each case sees only its own.
        Skrypt().Wyczysc();
        wybranaKolumna = nullptr;
        const QString symbol = QString::fromUtf8(p.symbol);
        const bool przyjety = p.bank ? NowyBank(symbol) : NowyUrzad(symbol);
        EXPECT_EQ(przyjety, p.odmowa == nullptr) << p.symbol;
        if (p.odmowa) {
            EXPECT_TRUE(Skrypt().OstatniTekst().contains(QString::fromUtf8(p.odmowa))) << p.symbol;
            // A refusal must point at the symbol column of the list the row was meant for.
            EXPECT_EQ(wybranaKolumna, p.bank ? spisy->BankiSYMBOL : spisy->SkarbSYMBOL);
        } else {
            // An accepted row shows no message at all, not even a warning.
            EXPECT_TRUE(Skrypt().pokazane.empty()) << p.symbol;
        }
    }
    // Three of the eight cases are accepted: "1234567890" and "ABCDEFGHIŁ" as banks, and the first
    // "1471" as an office.
    EXPECT_EQ(Wierszy("TBL_BANKI"), 2);
    EXPECT_EQ(Wierszy("TBL_URZEDY"), urzedow + 1);
    // Every refused row was cancelled, so neither list is left in edit mode.
    EXPECT_FALSE(spisy->Banki->JestEdycja() || spisy->Skarb->JestEdycja());
}

TEST_F(ModulSpisyTest, SymbolZapisanegoWierszaNieZmienny)
{
    ASSERT_TRUE(NowyBank(QStringLiteral("1234567890")));
    ASSERT_TRUE(spisy->Banki->Lokalizuj(QStringLiteral("SYMBOL"), QStringLiteral("1234567890")));
    // Editing a stored row, as opposed to inserting one, leaves Finsert false.
    spisy->Banki->Edytuj();
    EXPECT_FALSE(spisy->Finsert);
    // Once a row is stored its symbol refuses any change with EMojeBledy, while other columns such
    // as the name may still change.
    EXPECT_THROW(spisy->BankiSYMBOL->UstawTekst(QStringLiteral("9999999999")), EMojeBledy);
    spisy->BankiNAZWA->UstawTekst(QStringLiteral("Bank Nowy"));
    spisy->Banki->Zatwierdz();
    // The lookup by symbol sees the edited name.
    const TrekordBank b = spisy->WydajRelacjeBanki(QStringLiteral("1234567890"));
    EXPECT_EQ(b.Nazwa, QStringLiteral("Bank Nowy"));
    // A new row may take a symbol again.
    spisy->Banki->Dopisz();
    // Dopisz sets Finsert, so the symbol column accepts a value again.
    EXPECT_TRUE(spisy->Finsert);
    EXPECT_NO_THROW(spisy->BankiSYMBOL->UstawTekst(QStringLiteral("0000000001")));
    // Cancelled, so the symbol given just above is never stored.
    spisy->Banki->Anuluj();
}

TEST_F(ModulSpisyTest, UsuniecieTylkoPoPotwierdzeniu)
{
    ASSERT_TRUE(NowyBank(QStringLiteral("1234567890")));
    Skrypt().Wyczysc();
    // Scripted answers are used in order. "No" makes Usun throw EPrzerwanie and the row stays.
    Skrypt().odpowiedzi.push_back(mrNie);
    EXPECT_THROW(spisy->Banki->Usun(), EPrzerwanie);
    EXPECT_EQ(Wierszy("TBL_BANKI"), 1);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane[0].naglowek, QStringLiteral("Usuwanie banku"));
    // The default button is the one at position 2, which is "No".
    EXPECT_EQ(Skrypt().pokazane[0].domyslny, 2); // "No" is the default button
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.endsWith(QStringLiteral("Czy na pewno usunąć bank ?")));
    Skrypt().odpowiedzi.push_back(mrTak);
    // The next scripted answer is "Yes", so this delete goes ahead without throwing.
    spisy->Banki->Usun();
    EXPECT_EQ(Wierszy("TBL_BANKI"), 0);

    // The shared lists are written only with the right to write parameters.
    FirmaTestu().UstawUzytkownika(Tuzytkownik());
    // With the default user the post is refused and the row is cancelled by NowyWiersz.
    EXPECT_FALSE(NowyBank(QStringLiteral("1234567890")));
    EXPECT_EQ(Wierszy("TBL_BANKI"), 0);
}

TEST_F(ModulSpisyTest, PorzadkiIWyszukiwanie)
{
    // Rows are posted out of order, so a sorted walk has something to reorder.
    ASSERT_TRUE(NowyBank(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Żory")));
    ASSERT_TRUE(NowyBank(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Łódź")));
    ASSERT_TRUE(NowyBank(QStringLiteral("CCCCCCCCCC"), QStringLiteral("Lublin")));
    // Index 9 orders by MIASTO, which the PolaIndeksu text shows.
    spisy->BankiUstawIdx(9);
    EXPECT_EQ(spisy->Banki->PolaIndeksu(), QStringLiteral("MIASTO CIS"));
    QStringList miasta;
    for (spisy->Banki->Pierwszy(); !spisy->Banki->Eof(); spisy->Banki->Nastepny())
        miasta << spisy->BankiMIASTO->Tekst();
    EXPECT_EQ(miasta, (QStringList{QStringLiteral("Lublin"), QStringLiteral("Łódź"), QStringLiteral("Żory")}));
    // An index number outside the known set falls back to ordering by IDBANKI.
    spisy->BankiUstawIdx(-3);
    EXPECT_EQ(spisy->Banki->PolaIndeksu(), QStringLiteral("IDBANKI"));

    // Lookups open their own read-only list.
    TmodSpisy kadry(nullptr, *BazaTechnTestu(), FirmaTestu().Uzytkownik());
    // Spaces around the symbol are ignored, and so is letter case.
    EXPECT_EQ(kadry.WydajRelacjeBanki(QStringLiteral(" aaaaaaaaaa ")).Miasto, QStringLiteral("Łódź"));
    // Only the whole symbol matches; a record with IDbank 0 means nothing was found.
    EXPECT_EQ(kadry.WydajRelacjeBanki(QStringLiteral("AAAAA")).IDbank, 0); // the whole symbol only
    // A blank symbol finds nothing.
    EXPECT_EQ(kadry.WydajRelacjeBanki(QStringLiteral("  ")).IDbank, 0);
    EXPECT_TRUE(kadry.Banki->TylkoDoOdczytu);

    // The WWW value holds two addresses separated by a comma, with spaces around them.
    ASSERT_TRUE(NowyUrzad(QStringLiteral("1471"), QStringLiteral(" www.us.gov.pl , www.mf.gov.pl")));
    const TrekordSkarb u = kadry.WydajRelacjeSkarb(QStringLiteral("1471"));
    EXPECT_EQ(u.Ulica, QStringLiteral("Długa"));
    // SkarbWydajWWW reads the office found by the last lookup and gives its first address with the
    // spaces cut off.
    EXPECT_EQ(kadry.SkarbWydajWWW(), QStringLiteral("www.us.gov.pl"));
    // The description ends every column with CRLF, empty columns included. Here two unfilled
    // columns come after DOM, and WWW is kept exactly as it was typed.
    EXPECT_EQ(kadry.SkarbWydajOpis(), QStringLiteral("1471\r\nUrząd Skarbowy\r\nmazowieckie\r\n00-950\r\nWarszawa\r\n"
                                                     "Długa\r\n1\r\n\r\n\r\n www.us.gov.pl , www.mf.gov.pl\r\n"));

    // The branch symbol is matched without regard to case: "07r" finds the branch with id 7.
    const TrekordOdNFZ o = kadry.WydajRelacjeOdNFZ(QStringLiteral("07r"));
    EXPECT_EQ(o.IDonfz, 7);
    EXPECT_EQ(o.Nazwa, QStringLiteral("Mazowiecki OWNFZ"));
    // "17R" finds nothing, since the list holds 16 branches.
    EXPECT_EQ(kadry.WydajRelacjeOdNFZ(QStringLiteral("17R")).IDonfz, 0);
    EXPECT_EQ(kadry.OddzNFZ->LiczbaRekordow(), 16);
    // Reopening rebuilds the branch list, so it still holds 16 rows rather than 32.
    kadry.OtworzRelacjeOdNFZ(); // rebuilt, never doubled
    EXPECT_EQ(kadry.OddzNFZ->LiczbaRekordow(), 16);
    // ZamknijCalosc closes all three lists, the branch list included.
    kadry.ZamknijCalosc();
    EXPECT_FALSE(kadry.Banki->Aktywny() || kadry.Skarb->Aktywny() || kadry.OddzNFZ->Aktywny());
}

// The HR module looks its persons' banks, offices and branches up in these lists.
TEST_F(ModulSpisyTest, ModulKadrWidziSpisy)
{
    ASSERT_TRUE(NowyBank(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Łódź")));
    ASSERT_TRUE(NowyUrzad(QStringLiteral("1471")));
    // InstalujSpisyKadr sets the global hook HakSpisowKadr, which the HR module calls to get its
    // lists.
    InstalujSpisyKadr();
    std::unique_ptr<IspisyKadr> s = HakSpisowKadr(nullptr, *BazaTechnTestu(), FirmaTestu().Uzytkownik());
    // The hook is global, so it is cleared as soon as it has been used and later tests start
    // without it.
    HakSpisowKadr = nullptr;
    ASSERT_TRUE(s);
    s->Otworz();
    EXPECT_TRUE(s->Otwarte());
    TrekordBank b;
    // Bank reports with its bool whether the symbol was found and fills the record; the match
    // ignores case here as well.
    EXPECT_TRUE(s->Bank(QStringLiteral("aaaaaaaaaa"), b));
    EXPECT_EQ(b.Miasto, QStringLiteral("Łódź"));
    EXPECT_FALSE(s->Bank(QStringLiteral("ZZZZZZZZZZ"), b));
    // A miss also resets the record, so the "Łódź" bank found before does not linger in it.
    EXPECT_EQ(b.IDbank, 0);
    TrekordSkarb u;
    EXPECT_TRUE(s->Urzad(QStringLiteral("1471"), u));
    EXPECT_EQ(u.Nazwa, QStringLiteral("Urząd Skarbowy"));
    TrekordOdNFZ o;
    EXPECT_TRUE(s->OddzialNFZ(QStringLiteral("07R"), o));
    EXPECT_EQ(o.Nazwa, QStringLiteral("Mazowiecki OWNFZ"));
    // The interface shows the branch list and the bank list directly; only one bank was posted.
    EXPECT_EQ(s->OddzialyNFZ()->LiczbaRekordow(), 16);
    EXPECT_EQ(s->Banki()->LiczbaRekordow(), 1);
    s->Zamknij();
    EXPECT_FALSE(s->Otwarte());
}

namespace {

// The codes and names of the Ministry of Finance list of tax offices, read
// from its schema on their own, in the schema's order.
std::vector<std::pair<QString, QString>> KodyUrzedowZeSchematu()
{
    // Pairs of code and office name, taken from the schema file without using the program's own
    // list.
    std::vector<std::pair<QString, QString>> kody;
    QFile f(QStringLiteral(ZV_SCHEMATY "/pit/crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/12/23/eD/"
                           "KodyUrzedowSkarbowychExWUS/KodyUrzedowSkarbowychExWUS_v8-0E.xsd"));
    // A missing schema counts as a failure but still returns, and the empty result then fails the
    // size check of the caller.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no schema " << f.fileName().toStdString();
        return kody;
    }
    QXmlStreamReader x(&f);
    QString kod;
    // Each enumeration remembers its value, and the next documentation element pairs with it.
    // std::exchange empties the code, so a second documentation element under the same code adds
    // nothing.
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("enumeration"))
            kod = x.attributes().value(QLatin1String("value")).toString();
        else if (x.name() == QLatin1String("documentation") && !kod.isEmpty())
            kody.emplace_back(std::exchange(kod, QString()), x.readElementText().simplified());
    }
    // A parse error would cut the list short, so it is reported here.
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return kody;
}

} // namespace

// A new installation knows every tax office of the official code list, so a
// person's office is picked, never typed with a wrong code.
TEST_F(ModulSpisyTest, NowaInstalacjaZnaUrzedyUrzedowegoWykazu)
{
    const auto kody = KodyUrzedowZeSchematu();
    // More than 300 codes guards against a schema that was read only in part.
    ASSERT_GT(kody.size(), 300u);
    const std::vector<TrekordSkarb> wykaz = UrzedyWykazuUrzedowego();
    // The shipped list must match the schema in both count and order, entry by entry.
    ASSERT_EQ(wykaz.size(), kody.size()) << "the shipped list is not the schema's: run tools/urzedy_skarbowe.py";
    for (size_t i = 0; i < kody.size(); ++i) {
        EXPECT_EQ(wykaz[i].Symbol, kody[i].first);
        EXPECT_EQ(wykaz[i].Nazwa, kody[i].second);
    }
    // A new installation stores exactly this list, no more and no fewer offices.
    EXPECT_EQ(Wierszy("TBL_URZEDY"), static_cast<int>(kody.size()));
    TmodSpisy kadry(nullptr, *BazaTechnTestu(), FirmaTestu().Uzytkownik());
    // Spot checks of the first, middle and last code, made through the lookup.
    for (const auto& k : {kody.front(), kody[kody.size() / 2], kody.back()})
        EXPECT_EQ(kadry.WydajRelacjeSkarb(k.first).Nazwa, k.second) << k.first.toStdString();
}

// An older installation takes the offices it lacks; what a clerk wrote stays.
TEST_F(ModulSpisyTest, BrakujaceUrzedyDopisaneWpisaneNietkniete)
{
    // A new installation holds the full list, so this is its size.
    const int wszystkich = Wierszy("TBL_URZEDY");
    // A clerk's edit of office 0202 must survive adding the missing offices.
    BazaTechnTestu()->Wykonaj(TtekstSQL("UPDATE TBL_URZEDY SET NAZWA = 'Mój urząd', ULICA = 'Długa' "
                                        "WHERE SYMBOL = '0202'"));
    // Two offices are removed, so the list now lacks them.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_URZEDY WHERE SYMBOL IN ('0203', '3220')"));
    ASSERT_TRUE(NowyUrzad(QStringLiteral("9471"))); // the clerk's own office
    // Moves the window's list away from its start, so the test shows that the added rows still
    // appear in it.
    spisy->Skarb->Ostatni();
    // Adds only the two missing offices. Then the count is full minus 2, plus the clerk's 9471,
    // plus 2, which is full plus 1.
    EXPECT_EQ(spisy->SkarbDodajBrakujace(UrzedyWykazuUrzedowego()), 2);
    EXPECT_EQ(Wierszy("TBL_URZEDY"), wszystkich + 1);
    EXPECT_EQ(spisy->Skarb->LiczbaRekordow(), wszystkich + 1) << "the window's list shows them";
    EXPECT_EQ(spisy->WydajRelacjeSkarb(QStringLiteral("0202")).Nazwa, QStringLiteral("Mój urząd"));
    EXPECT_EQ(spisy->WydajRelacjeSkarb(QStringLiteral("0202")).Ulica, QStringLiteral("Długa"));
    EXPECT_EQ(spisy->WydajRelacjeSkarb(QStringLiteral("9471")).Nazwa, QStringLiteral("Urząd Skarbowy"));
    // Offices are matched by symbol, so a second run finds nothing to add.
    EXPECT_EQ(spisy->SkarbDodajBrakujace(UrzedyWykazuUrzedowego()), 0);

    // A damaged entry: its message, and nothing of the list is added.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_URZEDY WHERE SYMBOL = '0203'"));
    TrekordSkarb dobry, zly;
    dobry.Symbol = QStringLiteral("0203");
    dobry.Nazwa = QStringLiteral("URZĄD SKARBOWY W BYSTRZYCY KŁODZKIEJ");
    zly.Symbol = QStringLiteral("02a4");
    zly.Nazwa = QStringLiteral("Urząd");
    // One bad entry refuses the whole list: the valid "0203" is not added either, so the count
    // stays at the full figure.
    EXPECT_TRUE(KomunikatBledu([&] { spisy->SkarbDodajBrakujace({dobry, zly}); }).contains(QStringLiteral("4 cyfrowy kod")));
    EXPECT_EQ(Wierszy("TBL_URZEDY"), wszystkich);

    // Without the right to write parameters nothing is added either.
    FirmaTestu().UstawUzytkownika(Tuzytkownik());
    // A user without the right to write parameters is refused with EPrzerwanie before anything is
    // written.
    EXPECT_THROW(spisy->SkarbDodajBrakujace({dobry}), EPrzerwanie);
    EXPECT_EQ(Wierszy("TBL_URZEDY"), wszystkich);
}
