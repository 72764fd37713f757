// The pick lists: reading the stored text, the popup lists, the store in the
// technical database, the start and the editor.
#include "../database/InneStanowisko.h"
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "database/dostep/Polaczenie.h"
#include "framework/core/StronyKodowe.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "shell/Centrala.h"
#include "shell/ListyKontekstu.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace {

// Each test gets a fresh database module and an open technical database. The process-wide lists
// are saved and restored around the test because the tests overwrite them.
class ListyKontekstuTest : public FolderPowloki {
protected:
    TModulBazy* modul = nullptr; // held by the test firm's installation
    TrekordKtxIni poprzedni;

    void SetUp() override
    {
        FolderPowloki::SetUp();
        modul = &NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        poprzedni = ListyKontekstu();
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        ListyKontekstu() = poprzedni;
        // The module belongs to the test firm's installation, so it is released here and not
        // deleted.
        ZwolnijModulBazy();
        modul = nullptr;
        FolderPowloki::TearDown();
    }
    // Writes the stored list text straight into the database parameter, without going through the
    // lists in memory.
    void Zapisane(const QString& tekst) { modul->Dok_LadujTT_Param(TparamIni::KontekstIni, tekst); }
    QString Zapisane() { return modul->Dok_WydajTT_Param(TparamIni::KontekstIni); }
    static QStringList Linie(const QString& t)
    {
        QStringList l;
        // Splits a list text into separate entries so they can be compared with QStringList
        // values.
        TekstNaListe(t, l, true);
        return l;
    }
};

} // namespace

TEST_F(ListyKontekstuTest, StoredTextGivesTheListsOfThePopups)
{
    struct Przypadek {
        const char* opis;
        QString tekst;
        QString nazwa;
        QStringList lista;
    };
    const QString wbudowaneSzkolenia = QStringLiteral("Wstępne|Okresowe");
    // In the case of the duplicates, "okresowe" is dropped as the built-in "Okresowe" ignoring
    // case, and "bhp" as the "BHP" just before it; each time the first spelling is kept. Trailing
    // blanks are trimmed, and blank lines and lines starting with ";" give no entry.
    const Przypadek przypadki[] = {
        {"lines before any header and under an unknown one are dropped",
         "Obcy\r\n[Nieznana]\r\nTeż obcy\r\n[Grupa]\r\nBiuro\r\n", "Grupa", {"Biuro"}},
        {"a lower-case header with blanks inside the brackets",
         "[  grupa ]\r\nMagazyn\r\n\r\n;uwaga\r\nSklep   \r\n", "GRUPA", {"Magazyn", "Sklep"}},
        {"a header without its closing bracket", "[typ_szkolenia\r\nBHP\r\n", "Typ_szkolenia",
         {"Wstępne", "Okresowe", "BHP"}},
        {"built-in entries first, stored ones once each ignoring case",
         "[Typ_szkolenia]\r\nokresowe\r\nBHP\r\nbhp\r\n", "Typ_szkolenia", {"Wstępne", "Okresowe", "BHP"}},
        {"Polish letters compare ignoring case",
         "[TYB_BADAŃ_LEKARSKICH]\r\nWSTĘPNE\r\nSanitarne\r\n", "tyb_badań_lekarskich",
         {"Wstępne", "Okresowe", "Kontrolne", "Sanitarne"}},
        {"a list that is no section is split at its bars", "", "pobyt stały|pobyt tymczasowy",
         {"pobyt stały", "pobyt tymczasowy"}},
        {"an empty section gives its built-in entries", "", "Typ_szkolenia", wbudowaneSzkolenia.split('|')},
    };
    for (const Przypadek& p : przypadki) {
        ListyKontekstu().CzytajTekst(p.tekst);
        EXPECT_EQ(Linie(WydajListeKontekstu(p.nazwa)), p.lista) << p.opis;
    }

    ListyKontekstu().CzytajTekst(QStringLiteral("[Grupa]\r\n; komentarz\r\nBiuro\r\n"));
    // Section 0 is Grupa. Its comment lines and its entries are kept apart, each with its CRLF.
    EXPECT_EQ(ListyKontekstu().aKomenta[0], QStringLiteral("; komentarz\r\n"));
    EXPECT_EQ(ListyKontekstu().aPozycje[0], QStringLiteral("Biuro\r\n"));
    // For a section, the title comes first as an extra line. For a list split at bars the title is
    // not used, and the last entry has no CRLF.
    EXPECT_EQ(WydajListeKontekstuTytul(QStringLiteral("Grupa"), QStringLiteral("Dodaj nową pozycję")),
              QStringLiteral("Dodaj nową pozycję\r\nBiuro\r\n"));
    EXPECT_EQ(WydajListeKontekstuTytul(QStringLiteral("a|b"), QStringLiteral("Dodaj nową pozycję")),
              QStringLiteral("a\r\nb"));
    int i = 7;
    QString t = QStringLiteral("x");
    EXPECT_FALSE(ListyKontekstu().JestSekcja(QStringLiteral("Grupy"), i));
    // The index is set to -1 even though it came in as 7, and the text is cleared below, so stale
    // values never pass for a result.
    EXPECT_EQ(i, -1);
    EXPECT_FALSE(ListyKontekstu().WydanoPozycje(QStringLiteral("Grupy"), t));
    EXPECT_TRUE(t.isEmpty());
}

TEST_F(ListyKontekstuTest, WritingAndReadingBackGiveTheSameTenStrings)
{
    TrekordKtxIni r;
    // Every one of the LiczbaSekcjiKtx sections gets a comment and entries with Polish letters and
    // an indented line, so the round trip covers all of them.
    for (int i = 0; i < LiczbaSekcjiKtx; ++i) {
        r.aKomenta[i] = QStringLiteral(";  lista %1\r\n").arg(i);
        r.aPozycje[i] = QStringLiteral("pozycja %1 ąę\r\n  wcięta\r\n").arg(i);
    }
    r.PublicZapiszIni(modul);
    // The stored form is the header, the comment lines, the entries, and three more CRLFs before
    // the next header; the indented line keeps its leading blanks.
    EXPECT_TRUE(Zapisane().startsWith(QStringLiteral("[Grupa]\r\n;  lista 0\r\npozycja 0 ąę\r\n  wcięta\r\n\r\n\r\n\r\n"
                                                     "[Charakter_zatrudn]\r\n")));
    TrekordKtxIni czytany;
    // This entry is filled beforehand to show that reading replaces what a section held instead of
    // adding to it.
    czytany.aPozycje[2] = QStringLiteral("stare\r\n");
    czytany.PublicCzytajIni(modul);
    EXPECT_EQ(czytany, r);

    // Only a user with the parameter write right stores the lists.
    Tuzytkownik czytelnik;
    czytelnik.IDuzy = 5;
    // A parameter level of 1 lets this user read the lists but not store them.
    czytelnik.uuPar = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    const QString przed = Zapisane();
    r.aPozycje[0] = QStringLiteral("inna\r\n");
    // The refused write throws after showing one message, and the stored text is left as it was.
    EXPECT_THROW(r.PublicZapiszIni(modul), EPrzerwanie);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Zapisane(), przed);
}

TEST_F(ListyKontekstuTest, AReadErrorPassesOnWithTheAdviceAppended)
{
    // The document's row is gone: the read fails.
    BazaTechnTestu()->Wykonaj(TtekstSQL(QStringLiteral("DELETE FROM TBL_DokTechn WHERE NRDOKUM = 3002")));
    ListyKontekstu().aPozycje[1] = QStringLiteral("stare\r\n");
    // The error message comes out of CzytajListyKontekstu through KomunikatBledu.
    const QString komunikat = KomunikatBledu([this] { CzytajListyKontekstu(modul); });
    EXPECT_TRUE(komunikat.endsWith(QStringLiteral("\r\n\r\nNIE WCZYTANO TREŚCI ROZWIJALNYCH LIST WYBORU !\r\n"
                                                  "Należy zrestartować program, a jeśli to nie pomoże, zbadać\r\n"
                                                  "dokładnie przyczynę i ewentualnie odtworzyć plik z kopii.")))
        << komunikat.toStdString();
    // The advice starts after four characters (two CRLFs), so an index above 4 means the original
    // error text still comes before it.
    EXPECT_GT(komunikat.indexOf(QStringLiteral("NIE WCZYTANO")), 4);
}

TEST_F(ListyKontekstuTest, TheEditorDropsBlankLinesAndWritesOnlyAfterAChange)
{
    // A stored form the program would not write: any write shows.
    const QString stary = QStringLiteral("[ grupa ]\r\nBiuro\r\n");
    // A program write would put the header as "[Grupa]", so any write at all would show in the
    // stored text.
    Zapisane(stary);

    // Confirming an unchanged pane records no change; OK then writes nothing.
    bool zmieniono = true;
    PrzyModalnym([&](QWidget* w) {
        auto* d = static_cast<TopisKontekst*>(w);
        EXPECT_FALSE(d->MemoPozycje->isEnabled());
        // The pane shows the entries with LF, where the stored text has CRLF.
        EXPECT_EQ(d->MemoPozycje->toPlainText(), QStringLiteral("Biuro\r\n").replace("\r\n", "\n"));
        d->BtnEdycja->click();
        EXPECT_TRUE(d->MemoPozycje->isEnabled());
        EXPECT_FALSE(d->BtnOk->isEnabled());
        // While a pane is being edited, OK and the list of topics are disabled until the change is
        // confirmed or cancelled.
        EXPECT_FALSE(d->ListaTematow->isEnabled());
        d->BtnZatwierdz->click();
        zmieniono = d->Zmieniono;
        d->BtnOk->click();
    });
    EdytujListyKontekstu(nullptr, modul, FirmaTestu().Uzytkownik());
    EXPECT_FALSE(zmieniono);
    EXPECT_EQ(Zapisane(), stary);

    // Blank lines between entries are dropped; Cancel of the pane keeps the copy.
    PrzyModalnym([&](QWidget* w) {
        auto* d = static_cast<TopisKontekst*>(w);
        // Row 4 is Typ_szkolenia, the section read back below as aPozycje[4].
        d->ListaTematow->setCurrentRow(4);
        d->BtnEdycja->click();
        d->MemoPozycje->setPlainText(QStringLiteral("Pierwsza pomoc  \n\n\nBHP\n   \n"));
        d->BtnAnulujZmiany->click();
        // Cancelling the pane brings back its copy, which is empty because the section was empty.
        EXPECT_TRUE(d->MemoPozycje->toPlainText().isEmpty());
        d->BtnEdycja->click();
        d->MemoPozycje->setPlainText(QStringLiteral("Pierwsza pomoc  \n\n\nBHP\n   \n"));
        // Confirming drops the blank and whitespace-only lines and trims trailing blanks, leaving
        // "Pierwsza pomoc" and "BHP".
        d->BtnZatwierdz->click();
        EXPECT_TRUE(d->Zmieniono);
        EXPECT_TRUE(d->ListaTematow->isEnabled());
        d->BtnOk->click();
    });
    EdytujListyKontekstu(nullptr, modul, FirmaTestu().Uzytkownik());
    // The write rewrites every section in the program's form, so the header becomes "[Grupa]".
    EXPECT_TRUE(Zapisane().startsWith(QStringLiteral("[Grupa]\r\nBiuro\r\n\r\n\r\n\r\n")));
    EXPECT_TRUE(Zapisane().endsWith(QStringLiteral("[Typ_szkolenia]\r\nPierwsza pomoc\r\nBHP\r\n\r\n\r\n\r\n")));
    EXPECT_EQ(ListyKontekstu().aPozycje[4], QStringLiteral("Pierwsza pomoc\r\nBHP\r\n"));
    // The popup now offers the built-in entries first, then the two stored ones.
    EXPECT_EQ(Linie(WydajListeKontekstu(QStringLiteral("Typ_szkolenia"))),
              QStringList({"Wstępne", "Okresowe", "Pierwsza pomoc", "BHP"}));

    // Anuluj after a change writes nothing either.
    PrzyModalnym([&](QWidget* w) {
        auto* d = static_cast<TopisKontekst*>(w);
        d->BtnEdycja->click();
        d->MemoPozycje->setPlainText(QStringLiteral("Inna"));
        d->BtnZatwierdz->click();
        d->BtnAnuluj->click();
    });
    const QString poZapisie = Zapisane();
    EdytujListyKontekstu(nullptr, modul, FirmaTestu().Uzytkownik());
    // The pane's change was confirmed, yet Anuluj on the dialog leaves the stored text as it was.
    EXPECT_EQ(Zapisane(), poZapisie);
}

// Another workstation stores the lists while this clerk's editor is open (it
// takes "BHP" out of "Typ_szkolenia", adds "KURS UDT" and a comment): OK
// merges only the lists changed here, item by item and case-blind, onto what
// is stored now, and the popups then offer what is stored.
TEST_F(ListyKontekstuTest, OkMergesTheListsChangedHereOntoWhatAnotherWorkstationStored)
{
    // Worked case: here the list becomes "BHP, Pierwsza pomoc, Ppoż, Kurs UDT", while the other
    // workstation dropped BHP and added "KURS UDT". The result is "Pierwsza pomoc, KURS UDT,
    // Ppoż": BHP was unchanged here, so the other's removal stands; "Kurs UDT" matches ignoring
    // case, so the stored spelling wins; "Ppoż" is added at the end.
    const QString poczatek = QStringLiteral("[Grupa]\r\nBiuro\r\n[Typ_szkolenia]\r\nBHP\r\nPierwsza pomoc\r\n");
    const QString inne = QStringLiteral("[Grupa]\r\nBiuro\r\n[Typ_szkolenia]\r\n; z innego stanowiska\r\n"
                                        "Pierwsza pomoc\r\nKURS UDT\r\n");
    struct Przypadek {
        const char* opis;
        // The index is the row of ListaTematow and also of aPozycje: 0 is Grupa and 4 is
        // Typ_szkolenia.
        int lista; // -1: nothing changed here
        QString pozycje;
        QString grupa, szkolenia;
    };
    const Przypadek przypadki[] = {
        {"an item added here to another list", 0, "Biuro\nMagazyn", "Biuro\r\nMagazyn\r\n",
         "Pierwsza pomoc\r\nKURS UDT\r\n"},
        {"nothing changed here", -1, {}, "Biuro\r\n", "Pierwsza pomoc\r\nKURS UDT\r\n"},
        {"the same list: an item added here, one added on both spelt otherwise", 4,
         "BHP\nPierwsza pomoc\nPpoż\nKurs UDT", "Biuro\r\n", "Pierwsza pomoc\r\nKURS UDT\r\nPpoż\r\n"},
        {"the same list: an item removed here", 4, "BHP", "Biuro\r\n", "KURS UDT\r\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Zapisane(poczatek);
        PrzyModalnym([&](QWidget* w) {
            auto* d = static_cast<TopisKontekst*>(w);
            if (p.lista >= 0) {
                d->ListaTematow->setCurrentRow(p.lista);
                d->BtnEdycja->click();
                d->MemoPozycje->setPlainText(p.pozycje);
                d->BtnZatwierdz->click();
            }
            // The other workstation writes through its own module while the editor here is still
            // open, so the write falls between opening the editor and pressing OK.
            TinneStanowisko b;
            b.modul->Dok_LadujTT_Param(TparamIni::KontekstIni, inne);
            d->BtnOk->click();
        });
        EdytujListyKontekstu(nullptr, modul, FirmaTestu().Uzytkownik());
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
        TrekordKtxIni zapisane;
        // The stored text is parsed into a separate record, so the check does not rely on the
        // lists in memory.
        zapisane.CzytajTekst(Zapisane());
        EXPECT_EQ(zapisane.aPozycje[0], p.grupa);
        EXPECT_EQ(zapisane.aPozycje[4], p.szkolenia);
        EXPECT_EQ(zapisane.aKomenta[4], QStringLiteral("; z innego stanowiska\r\n")) << "comments stay as stored";
        EXPECT_EQ(ListyKontekstu().TekstIni(), zapisane.TekstIni()) << "the popups offer what is stored";
    }
}

TEST_F(ListyKontekstuTest, TheEditorFollowsTheParameterRights)
{
    // With no parameter right at all, the editor is refused with one message and no dialog.
    Tuzytkownik bezPrawa;
    bezPrawa.IDuzy = 5;
    FirmaTestu().UstawUzytkownika(bezPrawa);
    bool otwarty = false;
    EdytujListyKontekstu(nullptr, modul, FirmaTestu().Uzytkownik());
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);

    Tuzytkownik czytelnik;
    czytelnik.IDuzy = 5;
    czytelnik.uuPar = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    Skrypt().Wyczysc();
    PrzyModalnym([&](QWidget* w) {
        auto* d = static_cast<TopisKontekst*>(w);
        otwarty = true;
        // A user who may read but not write sees the lists and can browse the topics, but has no
        // way to edit or store them.
        EXPECT_FALSE(d->BtnEdycja->isEnabled());
        EXPECT_FALSE(d->BtnOk->isEnabled());
        EXPECT_TRUE(d->ListaTematow->isEnabled());
        // As the look in force titles a dialog (a program style indents it).
        EXPECT_EQ(d->windowTitle(),
                  FormatujTytul(QStringLiteral(" Zawartość rozwijalnych list wyboru - zapisana w pliku konfiguracji")));
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/TopisKontekst.png"));
        d->BtnAnuluj->click();
    });
    EdytujListyKontekstu(nullptr, modul, FirmaTestu().Uzytkownik());
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u); // the write right's own message
}

TEST_F(ListyKontekstuTest, TheStartReadsTheListsAndTheMainWindowOpensTheEditor)
{
    Zapisane(QStringLiteral("[Okres_zatrudnienia]\r\nna zastępstwo\r\n"));
    ZwolnijModulBazy();
    modul = nullptr;
    // The lists are cleared and the module released, so only the program start can fill them again
    // from the stored text.
    ListyKontekstu().Czysc();
    const QString plik = Folder() + QStringLiteral("odp.txt");
    Zapisz(plik, "OK\nOK\n"); // the splash, the resolution question
    qputenv("ZORVANT_ODPOWIEDZI", plik.toUtf8());
    ZapomnijOdpowiedziTestowe();
    InicjujStylAplikacji(true);
    {
        TCentrala c(nullptr, &FirmaTestu());
        const bool start = c.NaCreate();
        // The answers variable is removed straight after the start, before the ASSERT, so a failed
        // start does not leave it set for later tests.
        qunsetenv("ZORVANT_ODPOWIEDZI");
        ZapomnijOdpowiedziTestowe();
        ASSERT_TRUE(start) << Skrypt().bledy.join(QLatin1Char(' ')).toStdString();
        // Section 2 is Okres_zatrudnienia; its entry arrived only through the start.
        EXPECT_EQ(ListyKontekstu().aPozycje[2], QStringLiteral("na zastępstwo\r\n"));
        bool otwarty = false;
        PrzyModalnym([&](QWidget* w) {
            otwarty = dynamic_cast<TopisKontekst*>(w) != nullptr;
            // The dialog is rejected at once; the test only checks that the action opened the list
            // editor.
            static_cast<QDialog*>(w)->reject();
        });
        c.WykonajAkcje(QStringLiteral("ACrozwijeneListy"));
        EXPECT_TRUE(otwarty);
    }
}
