// The HR import from a CSV file: the reader, the case rule, the persons built
// from a private file's associations and from the insurer's fixed layout,
// and the import from the board, written all or nothing into an empty firm.
#include "KadryTestowe.h"
#include "Modalne.h"

#include "database/ModulKadry.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/StronyKodowe.h"
#include "framework/core/System.h"
#include "hr/ImportCsv.h"
#include "shell/HakiPlanszy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Runs Przygotuj on a fresh reader and returns the text of the error it raises. A case can then
// compare the whole message, including the row and field numbers the reader puts in it.
QString BladCsv(const QStringList& linie)
{
    TserwisCsv s;
    return KomunikatBledu([&] { s.Przygotuj(linie); });
}

// A private file's associations: row -> field number.
TopcjeImportuCsv Prywatny(std::initializer_list<std::pair<int, int>> wiersze)
{
    TopcjeImportuCsv o;
    // Rows are counted from 1, as in the dialog's grid, so row 2 lands at index 1. The pair {30,
    // 6} puts field 6 at index 29, which is the index the test compares with when it later writes
    // index 30 by hand.
    for (const auto& [wiersz, pole] : wiersze)
        o.numery[static_cast<size_t>(wiersz - 1)] = pole;
    return o;
}

// Prepares the lines with a fresh reader and builds the persons under the given associations. An
// error from either step reaches the caller, which is how the fault cases read it through
// KomunikatBledu.
TPaczkaKadrowa Osoby(const QStringList& linie, const TopcjeImportuCsv& o)
{
    TserwisCsv s;
    s.Przygotuj(linie);
    return ZbudujOsobyCsv(s, o);
}

} // namespace

TEST(ImportCsv, TheReaderTakesQuotedFieldsWholeAndNamesTheLineAndFieldOfAFault)
{
    // The semicolon inside quotes does not split, a doubled quote inside quotes becomes one,
    // blanks around a field are trimmed and an empty field between two separators is kept. The
    // input therefore yields four fields: the quoted name, "Jan" without its spaces, an empty one
    // and "x".
    EXPECT_EQ(TserwisCsv::Rozbij(QStringLiteral("  \"Kowal; \"\"Wielki\"\" sp.\"; Jan ;;x  "), 1),
              (QStringList{QStringLiteral("Kowal; \"Wielki\" sp."), QStringLiteral("Jan"), QString(), QStringLiteral("x")}));
    // The first line sets five fields and the second has four. The fault is reported at row 2,
    // field 4, with the message saying the count differs from earlier rows.
    EXPECT_EQ(BladCsv({QStringLiteral("a;b;c;d;e"), QStringLiteral("a;b;c;d")}),
              QStringLiteral("XBłąd pliku CSV - wiersz 2  pole 4 - liczba pól inna niż w poprzednich wierszach"));
    // A quoted field must close with a quote followed by a semicolon. The one opened in field 2
    // never closes, and the message names that field and the two closing characters it expects.
    EXPECT_EQ(BladCsv({QStringLiteral("a;\"bez końca;c")}),
              QStringLiteral("XBłąd pliku CSV - wiersz 1  pole 2 - pole musi być zakończone znakami  \";"));
    TserwisCsv s;
    // Three lines are prepared, but the trailing empty one is not counted, so FileLin is 2.
    s.Przygotuj({QStringLiteral("a;b"), QStringLiteral("c;d"), QString()});
    EXPECT_EQ(s.FileLin(), 2);
    // Row 2 holds only two fields, so asking for field 3 raises a "not found" error naming both
    // numbers.
    EXPECT_EQ(KomunikatBledu([&] { s.Pole(2, 3); }),
              QStringLiteral("XBłąd pliku CSV - wiersz 2  pole 3 - nie znaleziono pola"));
}

TEST(ImportCsv, TheCaseRuleKeepsOnlyRomanNumeralsInCapitals)
{
    // An all-capital word becomes capitalised unless every letter of it is a Roman numeral. DAVID,
    // VIKTOR, SYLVIA and OLIVIA contain such letters yet are converted, while III and the II after
    // Jan Paweł stay. Outer blanks are trimmed, and a word after a hyphen or a bracket starts with
    // a capital. Text already in mixed case, such as "Kowalski" or "ul. MARSZAŁKOWSKA", comes back
    // unchanged.
    const std::pair<const char*, const char*> tab[] = {
        {"KOWALSKA-NOWAK", "Kowalska-Nowak"}, {"DAVID", "David"},     {"VIKTOR", "Viktor"},
        {"SYLVIA", "Sylvia"},                 {"OLIVIA", "Olivia"},   {"III", "III"},
        {" JAN PAWEŁ II ", "Jan Paweł II"},   {"ŁÓDŹ (CENTRUM)", "Łódź (Centrum)"},
        {"Kowalski", "Kowalski"},             {"ul. MARSZAŁKOWSKA", "ul. MARSZAŁKOWSKA"},
    };
    // The input is streamed into the failure message, so a failing pair is named.
    for (const auto& [wej, wyj] : tab)
        EXPECT_EQ(WielkoscLiterCsv(QString::fromUtf8(wej)), QString::fromUtf8(wyj)) << wej;
}

TEST(ImportCsv, APrivateFileBuildsPersonsByItsAssociations)
{
    // Surname, first name, birth date, PESEL, NIP, Telefon, a logical field.
    TopcjeImportuCsv o = Prywatny({{2, 1}, {3, 2}, {9, 3}, {11, 4}, {12, 5}, {30, 6}, {60, 7}});
    // The first row is in capitals, with a year-first date, a ten-digit PESEL, a dashed NIP and
    // "fałsz". The second repeats the name in mixed case with no date, an eleven-digit PESEL, a
    // five-digit NIP and "TAK".
    const QStringList linie = {
        QStringLiteral("KOWALSKA-NOWAK;ANNA;2026-03-15;8501011234;123-456-78-90;601 200 300;fałsz"),
        QStringLiteral("Kowalska-Nowak;Anna;;85010112345;12345;;TAK"),
    };
    const TPaczkaKadrowa p = Osoby(linie, o);
    // One person per line, kept in file order.
    ASSERT_EQ(p.IleRek(), 2);
    const TrekordKadr& a = p.aRekordy()[0];
    const TrekordKadr& b = p.aRekordy()[1];
    EXPECT_EQ(a.Godnosc.nazwisko, QStringLiteral("Kowalska-Nowak"));
    EXPECT_EQ(a.Godnosc.imie, QStringLiteral("Anna"));
    // Anna is expected with Kobieta ticked, although none of the associations maps a sex column.
    EXPECT_TRUE(a.Kobieta);
    EXPECT_EQ(a.Urodzony, KodujDate(2026, 3, 15));
    EXPECT_TRUE(a.Pesel.isEmpty()); // ten digits: dropped without an error
    EXPECT_EQ(a.Nip, QStringLiteral("123-456-78-90"));
    EXPECT_EQ(a.Telefon, QStringLiteral("601 200 300"));
    EXPECT_FALSE(a.ObowUemeryt);
    EXPECT_TRUE(b.ObowUemeryt);
    EXPECT_EQ(b.Pesel, QStringLiteral("85010112345"));
    // b, whose eleven-digit PESEL was kept, gets the document code P.
    EXPECT_EQ(b.KodDokum, QStringLiteral("P"));
    // The five-digit NIP is dropped and the field left empty, just as a's ten-digit PESEL was.
    EXPECT_TRUE(b.Nip.isEmpty());
    // Namesakes get different marks.
    EXPECT_NE(a.Godnosc.cecha, b.Godnosc.cecha);

    // The box unticked: day first.
    o.rokPierwszy = false;
    // With rokPierwszy false, the same 15-03-2026 that fails below is read day first and gives 15
    // March 2026.
    EXPECT_EQ(Osoby({QStringLiteral("Nowak;Jan;15-03-2026;;;;")}, o).aRekordy()[0].Urodzony, KodujDate(2026, 3, 15));
    o.rokPierwszy = true;
    // Each pair is one faulty line and the full message expected. The field number points at the
    // faulty column: 3 for the date, 7 for the logical value and 1 for the digits-only surname,
    // which is reported as an empty surname or first name.
    const std::pair<QString, QString> bledy[] = {
        {QStringLiteral("Nowak;Jan;15-03-2026;;;;"), QStringLiteral("XBłąd pliku CSV - wiersz 1  pole 3 - błędny zapis daty")},
        {QStringLiteral("Nowak;Jan;2026-3-15;;;;"),
         QStringLiteral("XBłąd pliku CSV - wiersz 1  pole 3 - długość daty inna niż 10 znaków")},
        {QStringLiteral("Nowak;Jan;;;;;może"),
         QStringLiteral("XBłąd pliku CSV - wiersz 1  pole 7 - błędny zapis wartości logicznej")},
        {QStringLiteral("123;Jan;;;;;"),
         QStringLiteral("XBłąd pliku CSV - wiersz 1  pole 1 - puste pole \"Nazwisko\" lub \"Imię\"")},
    };
    for (const auto& [tekst, blad] : bledy) {
        // Structured bindings cannot be captured by a lambda before C++20, so the line is copied
        // into a plain variable that the lambda below captures.
        const QString linia = tekst;
        EXPECT_EQ(KomunikatBledu([&] { Osoby({linia}, o); }), blad) << linia.toStdString();
    }
    // The same number for "Telefon" and "E-mail".
    o.numery[30] = 6;
    // Index 30 is row 31, the E-mail row. Row 30 already holds field 6, so two rows now claim the
    // same field and the build is refused with the field number in quotes.
    EXPECT_EQ(KomunikatBledu([&] { Osoby({linie.at(0)}, o); }), QStringLiteral("XPodwójne przypisanie pola nr \"6\""));
}

TEST(ImportCsv, TheInsurersLayoutTakesTheCodesOnlyWhenAllThreeAreValidAndDatesDayFirst)
{
    // In this layout every row's field number comes from the fixed table, not from a user's grid.
    TopcjeImportuCsv o;
    o.quorvex = true;
    o.rokPierwszy = true; // the box does not count for this layout
    // Copies the insurer's column of each association row into the options, one entry per row of
    // the table.
    for (size_t r = 0; r < TabelaPrzypisanCsv().size(); ++r)
        o.numery[r] = TabelaPrzypisanCsv()[r].nrQuorvex;
    // Builds one 51-field line that fills only the columns the checks need. Indexes 34 to 36 carry
    // the three insurance codes and index 37 a date; the rest stay empty.
    const auto linia = [](const QString& kod1, const QString& obywatel) {
        QStringList p(51);
        p[0] = QStringLiteral("NOWAK");
        p[1] = QStringLiteral("JAN");
        p[5] = QStringLiteral("01.02.1980");
        p[8] = obywatel;
        p[23] = QStringLiteral("KRAKÓW");
        p[34] = kod1;
        p[35] = QStringLiteral("0");
        p[36] = QStringLiteral("0");
        p[37] = QStringLiteral("01.03.2026");
        return p.join(QLatin1Char(';'));
    };
    // The first person has a four-digit first code followed by "0" and "0". The second has a
    // three-digit first code, which the test name counts as invalid.
    const TPaczkaKadrowa p = Osoby({linia(QStringLiteral("0110"), QStringLiteral("POLSKIE")),
                                    linia(QStringLiteral("011"), QStringLiteral("niemieckie"))},
                                   o);
    ASSERT_EQ(p.IleRek(), 2);
    const TrekordKadr& a = p.aRekordy()[0];
    EXPECT_EQ(a.Urodzony, KodujDate(1980, 2, 1));
    // The codes 0110, 0 and 0 make the title 011000. Both fund dates equal the 01.03.2026 from
    // index 37, read day first.
    EXPECT_EQ(a.TytulUbezp(), QStringLiteral("011000"));
    EXPECT_EQ(a.DataObowFPracy, KodujDate(2026, 3, 1));
    EXPECT_EQ(a.DataObowFGwaSw, KodujDate(2026, 3, 1));
    // Capitals go through the case rule: POLSKIE becomes Polskie and KRAKÓW becomes Kraków. a's
    // country and its second address's country are Polska, and the second address is marked for
    // the PIT.
    EXPECT_EQ(a.Obywatel, QStringLiteral("Polskie"));
    EXPECT_EQ(a.Kraj, QStringLiteral("Polska"));
    EXPECT_EQ(a.Z_Miasto, QStringLiteral("Kraków"));
    EXPECT_TRUE(a.Z_AdresNaPit);
    EXPECT_EQ(a.Z_Kraj, QStringLiteral("Polska"));
    const TrekordKadr& b = p.aRekordy()[1];
    // With one code invalid, no title is set and no fund date is filled.
    EXPECT_TRUE(b.TytulUbezp().isEmpty());
    EXPECT_EQ(b.DataObowFPracy, 0);
    EXPECT_TRUE(b.Z_Kraj.isEmpty());
    // The lower-case citizenship passes the case rule unchanged, and b gets no country for its
    // second address.
    EXPECT_EQ(b.Obywatel, QStringLiteral("niemieckie"));
}

namespace {

// Runs the import through the real board against a firm file. The temporary folder holds the CSV
// and association files and is removed when the fixture is destroyed.
class ImportCsvKadr : public KadryTestowe {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        KadryTestowe::SetUp();
        InstalujHakiPlanszy();
    }
    // Closes the board and drops centralaKadr before the base fixture's own teardown runs.
    void TearDown() override
    {
        ZamknijPlansze();
        centralaKadr.reset();
        KadryTestowe::TearDown();
    }
    // Writes the lines as Windows-1250 bytes with CRLF after each one, the last included,
    // overwriting kadry.csv. Every call returns the same path, so a later call replaces the
    // earlier file.
    QString Plik(const QStringList& linie)
    {
        const QString plik = folder.path() + QStringLiteral("/kadry.csv");
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(KodujNaStrone(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), 1250));
        return plik;
    }
    // Saves a PNG of the widget under the build folder's obrazy directory, creating the directory
    // when it is missing.
    static void Obraz(QWidget* w, const char* nazwa)
    {
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QLatin1String(nazwa) + QStringLiteral(".png"));
    }
    // The dialog run from the board's action, with the private kind, the file
    // and the surname, first name and birth-date columns; then dzialaj.
    void Importuj(TKADforma& p, const QString& plik, std::function<void(TKadImpCsv&)> dzialaj)
    {
        // Set inside the callback, so the final check fails when the dialog never appeared.
        bool widziano = false;
        PrzyOknie(QStringLiteral("KadImpCsv"), [&](QWidget* w) {
            auto* d = static_cast<TKadImpCsv*>(w);
            widziano = true;
            // Combo index 2 picks the private kind. Grid rows 1, 2 and 8 are association rows 2, 3
            // and 9, mapped to fields 1, 2 and 3, as Prywatny({{2, 1}, {3, 2}, {9, 3}}) sets them
            // above.
            d->ComboPlik->setCurrentIndex(2);
            d->EdyPlik->setText(plik);
            d->GridPola->item(1, 0)->setText(QStringLiteral("1"));
            d->GridPola->item(2, 0)->setText(QStringLiteral("2"));
            d->GridPola->item(8, 0)->setText(QStringLiteral("3"));
            dzialaj(*d);
            // A dialog still open after dzialaj is rejected, so the modal run that the trigger
            // below started returns and the test goes on.
            if (d->isVisible())
                d->reject();
        });
        // Triggering the action shows the dialog; the callback above runs while it is shown.
        p.Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportCsv"))->trigger();
        EXPECT_TRUE(widziano);
    }
};

} // namespace

TEST_F(ImportCsvKadr, APrivateFileIsWrittenWholeOrNotAtAll)
{
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportCsv"))->isEnabled());

    // A fault at the third person: nothing is written, the dialog stays open.
    QString plik = Plik({QStringLiteral("NOWAK;JAN;2026-03-15"), QStringLiteral("DAVID;ADAM;2026-03-16"),
                         QStringLiteral("WIŚNIEWSKA;EWA;15-03-2026")});
    Importuj(*p, plik, [&](TKadImpCsv& d) {
        // For the private kind both the format tab and the fields tab are visible. Each of the
        // three tabs is then made current and grabbed for its screenshot.
        EXPECT_TRUE(d.Strony->isTabVisible(1) && d.Strony->isTabVisible(2));
        for (int i = 0; i < 3; ++i) {
            d.Strony->setCurrentIndex(i);
            Obraz(&d, i == 0 ? "kadry_import_csv_ogolne" : i == 1 ? "kadry_import_csv_format" : "kadry_import_csv_pola");
        }
        Skrypt().Wyczysc();
        // The third line's date is day first while the year-first reading is in effect, so the
        // import fails at row 3, field 3, after two good persons. The dialog stays open with its
        // button enabled, so the user can try again.
        d.BtnImport->click();
        EXPECT_TRUE(d.isVisible());
        // The message may arrive as a recorded error or as the last shown text, so both are
        // searched. Both are printed when neither holds it.
        EXPECT_TRUE(Skrypt().bledy.join(QString()).contains(QStringLiteral("wiersz 3  pole 3 - błędny zapis daty")) ||
                    Skrypt().OstatniTekst().contains(QStringLiteral("wiersz 3  pole 3 - błędny zapis daty")))
            << Skrypt().OstatniTekst().toStdString() << Skrypt().bledy.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(d.BtnImport->isEnabled());
    });
    // Nothing from the two good lines reached the table: the import writes all or nothing.
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);

    // Cancelled while the persons are built: nothing is written, the dialog stays.
    plik = Plik({QStringLiteral("NOWAK;JAN;2026-03-15"), QStringLiteral("DAVID;ADAM;2026-03-16"),
                 QStringLiteral("WIŚNIEWSKA;EWA;2026-03-17")});
    Importuj(*p, plik, [&](TKadImpCsv& d) {
        // The Cancel of the dialog's own wait window, pressed once it runs.
        QTimer::singleShot(0, &d, [] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* c = dynamic_cast<TDlgCzekaj*>(w); c && c->isVisible())
                    c->Fanulowano = true;
        });
        Skrypt().Wyczysc();
        d.BtnImport->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Proces importu anulowano"));
        EXPECT_TRUE(d.isVisible());
    });
    // As with the fault, the cancel leaves the table empty.
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);

    // Mended: all three are written, the names in the right case.
    plik = Plik({QStringLiteral("NOWAK;JAN;2026-03-15"), QStringLiteral("DAVID;ADAM;2026-03-16"),
                 QStringLiteral("WIŚNIEWSKA;EWA;2026-03-17")});
    Skrypt().Wyczysc();
    // Three good lines with the grid as Importuj sets it write three persons.
    Importuj(*p, plik, [&](TKadImpCsv& d) { d.BtnImport->click(); });
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wykonano proces importu"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 3);
    // DAVID is converted to David rather than kept as Roman numerals, and WIŚNIEWSKA to
    // Wiśniewska, so the case rule is applied on import.
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("NAZWISKO = 'David' AND IMIE = 'Adam'")), 1);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("NAZWISKO = 'Wiśniewska'")), 1);

    // Now the firm is not empty.
    Skrypt().Wyczysc();
    // With three persons stored, the action is triggered directly instead of through Importuj. It
    // shows the empty-firm message, and the table keeps its three rows.
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportCsv"))->trigger();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Dane kadrowe można importować tylko do PUSTEJ firmy"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 3);
}

TEST_F(ImportCsvKadr, AFileIsReadAsUtf8OrWindows1250AndAnotherOrAnOversizedOneIsRefused)
{
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    const QString plik = folder.path() + QStringLiteral("/kadry.csv");
    // Only the second line holds Polish letters, so a code-page check can only fail there.
    const QString tekst = QStringLiteral("NOWAK;JAN;2026-03-15\r\nŁUCZAK;ŻANETA;2026-03-16\r\n");
    // Writes the exact bytes given, bypassing Plik's Windows-1250 encoding.
    const auto zapisz = [&](const QByteArray& b) {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    // Runs one import and returns the recorded errors joined with the last shown text, so a check
    // can find the message wherever it was reported.
    const auto importuj = [&]() -> QString {
        Skrypt().Wyczysc();
        Importuj(*p, plik, [&](TKadImpCsv& d) { d.BtnImport->click(); });
        return Skrypt().bledy.join(QLatin1Char('|')) + Skrypt().OstatniTekst();
    };

    // DOS Latin-2 (852): refused naming the line, nothing written.
    zapisz(TekstNaBajtyStrony(tekst, KodStrony_852));
    QString komunikat = importuj();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("stronie kodowej DOS Latin-2 (852) - wiersz 2"))) << komunikat.toStdString();
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);

    // UTF-8 with one line pasted from a Windows-1250 file: as 1250 every
    // letter of the UTF-8 would change; refused naming the stray byte.
    zapisz(QStringLiteral("NOWAK;JAN;2026-03-15\r\n").toUtf8()
           + TekstNaBajtyStrony(QStringLiteral("ŁUCZAK;ŻANETA;2026-03-16\r\n"), KodStrony_1250)
           + QStringLiteral("Wójcik;Łucja;2026-03-17\r\n").toUtf8());
    komunikat = importuj();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("UTF-8, ale wiersz 2 ma w kolumnie 1 bajt"))) << komunikat.toStdString();
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);

    // Larger than the limit (sparse: no disk used): refused before it is read.
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // resize stretches the file to one byte past NajwiekszyPlikCsvKadr without writing data.
        // The refusal's message states the limit as 64 MB.
        ASSERT_TRUE(f.resize(NajwiekszyPlikCsvKadr + 1));
    }
    komunikat = importuj();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("plik CSV z danymi kadrowymi może mieć najwyżej 64 MB")))
        << komunikat.toStdString();
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);

    // UTF-8 without a byte-order mark, as spreadsheets write it: the letters stay.
    zapisz(tekst.toUtf8());
    // Without a byte-order mark the bytes are still read as UTF-8, so Łuczak and Żaneta keep their
    // letters after the case rule.
    EXPECT_EQ(importuj(), QStringLiteral("Wykonano proces importu"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("NAZWISKO = 'Łuczak' AND IMIE = 'Żaneta'")), 1);
    // Exactly the two lines are stored; none of the refused attempts left a row behind.
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2);
}

TEST_F(ImportCsvKadr, AFirmWithOnlyArchivedPersonsOrAReadOnlyUserCannotImport)
{
    // A person moved to the archive leaves the board's data set empty, yet the firm still counts
    // as not empty and the import is refused.
    const int id = Osoba(QStringLiteral("Stary"), QStringLiteral("Jan"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") +
                                 TtekstSQL::Wartosc(id));
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->exDaneSet->Pusty());
    Skrypt().Wyczysc();
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportCsv"))->trigger();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Dane kadrowe można importować tylko do PUSTEJ firmy"));
    // The board is closed and the head object reset, so the next board is opened afresh after the
    // user changes.
    ZamknijPlansze();
    centralaKadr.reset();

    FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_KADRY"));
    // A user without the admin flag, with uuKad and uuPla set to 1. The action is disabled for
    // this user, and calling StartImportCsv directly still shows the permission message and throws
    // EPrzerwanie.
    Tuzytkownik czytelnik;
    czytelnik.uuKad = 1;
    czytelnik.uuPla = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportCsv"))->isEnabled());
    Skrypt().Wyczysc();
    EXPECT_THROW(StartImportCsv(p, p->ParamKadry()), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Użytkownik nie ma uprawnień do zapisywania danych."));
}

TEST_F(ImportCsvKadr, TheAssociationsRoundTripAndADamagedFileLeavesTheGrid)
{
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    const QString plik = Plik({QStringLiteral("NOWAK;JAN;2026-03-15")});
    // The association file is expected beside the CSV, with the same base name and the extension
    // .ini.
    const QString ini = folder.path() + QStringLiteral("/kadry.ini");
    Importuj(*p, plik, [&](TKadImpCsv& d) {
        // Grid row 29 is association row 30, the Telefon row of the private-file test. It is set
        // to field 7 before saving.
        d.GridPola->item(29, 0)->setText(QStringLiteral("7"));
        d.BtnZapisz->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zapisano plik skojarzeń:\r") + ini);
        // Every grid row is cleared before loading, which proves the values come back from the
        // file.
        for (int r = 0; r < IleWierszyPrzypisan; ++r)
            d.GridPola->item(r, 0)->setText(QString());
        d.BtnWczytaj->click();
        EXPECT_EQ(d.GridPola->item(1, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(d.GridPola->item(8, 0)->text(), QStringLiteral("3"));
        EXPECT_EQ(d.GridPola->item(29, 0)->text(), QStringLiteral("7"));
        EXPECT_TRUE(d.GridPola->item(30, 0)->text().isEmpty());

        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each number ends with a semicolon. ";9;9;;x;" gives five of them (empty, 9, 9, empty, x)
        // and the 69 extra separators give 69 more, 74 in all. The fifth is "x", which the message
        // names as grid row 5.
        f.write(";9;9;;x;" + QByteArray(69 * 1, ';'));
        f.close();
        Skrypt().Wyczysc();
        d.BtnWczytaj->click();
        const QString blad = Skrypt().bledy.join(QString()) + Skrypt().OstatniTekst();
        EXPECT_TRUE(blad.contains(QStringLiteral("wiersz siatki 5"))) << blad.toStdString();
        // A refused file changes nothing: the grid still holds what the first load restored.
        EXPECT_EQ(d.GridPola->item(1, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(d.GridPola->item(2, 0)->text(), QStringLiteral("2"));

        // Over its bound (sparse): refused before it is read, the grid as it was.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A sparse file one byte over NajwiekszyPlikSkojarzen. The message states the limit as 1
        // MB, and the grid keeps rows 1 and 29.
        ASSERT_TRUE(f.resize(NajwiekszyPlikSkojarzen + 1));
        f.close();
        Skrypt().Wyczysc();
        d.BtnWczytaj->click();
        const QString duzy = Skrypt().bledy.join(QString()) + Skrypt().OstatniTekst();
        EXPECT_TRUE(duzy.contains(QStringLiteral("plik skojarzeń importu kadr może mieć najwyżej 1 MB")))
            << duzy.toStdString();
        EXPECT_EQ(d.GridPola->item(1, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(d.GridPola->item(29, 0)->text(), QStringLiteral("7"));
    });
}

TEST_F(ImportCsvKadr, AFileInsideTheProgramFolderIsRefusedButNotOneBesideIt)
{
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    const QString program = QDir(SciezkiTestu().FolderProgramu).absolutePath();
    const QString wewnatrz = program + QStringLiteral("/ROBOCZY/kadry.csv");
    // A folder whose name only begins with the program folder's lies outside it.
    const QString obok = program + QStringLiteral("2/kadry.csv");
    // Each file holds one valid line. The folder beside the program's is created here and removed
    // at the end of the test.
    for (const QString& plik : {wewnatrz, obok}) {
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("NOWAK;JAN;2026-03-15\r\n");
    }
    const QString odmowa = QStringLiteral("Plik CSV NIE MOŻE rezydować w podkatalogu programu.");
    // The file inside the program folder is refused with the message at the start of the last
    // text, and no row is written.
    Importuj(*p, wewnatrz, [&](TKadImpCsv& d) {
        Skrypt().Wyczysc();
        d.BtnImport->click();
        EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(odmowa)) << Skrypt().OstatniTekst().toStdString();
    });
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);
    Importuj(*p, obok, [&](TKadImpCsv& d) { d.BtnImport->click(); });
    // The file in the folder named like the program's with "2" appended is imported, giving one
    // person.
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 1);
    // Removes the sibling folder, which lies outside the temporary folder and would otherwise be
    // left behind.
    QDir(program + QStringLiteral("2")).removeRecursively();
}

// A file without a person (empty, or blank lines only) is refused in so many
// words; the dialog stays open and nothing is written.
TEST_F(ImportCsvKadr, AFileWithoutPersonsIsRefusedInSoManyWords)
{
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    const QString plik = folder.path() + QStringLiteral("/kadry.csv");
    // Two cases: zero bytes, and three lines that are empty or hold only spaces.
    for (const QByteArray& tresc : {QByteArray(), QByteArray("\r\n  \r\n\r\n")}) {
        SCOPED_TRACE(tresc.toStdString());
        {
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(tresc);
        }
        // Each case opens the dialog anew through the board's action.
        Importuj(*p, plik, [&](TKadImpCsv& d) {
            Skrypt().Wyczysc();
            d.BtnImport->click();
            EXPECT_TRUE(d.isVisible());
            const QString komunikat = Skrypt().bledy.join(QLatin1Char('|')) + Skrypt().OstatniTekst();
            EXPECT_TRUE(komunikat.contains(QStringLiteral("Plik CSV nie zawiera danych żadnej osoby")))
                << komunikat.toStdString();
        });
        EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 0);
    }
}

// An associations file that does not give every row its number (empty, cut
// short) is refused naming its line and what is wrong; the grid keeps its
// associations.
TEST_F(ImportCsvKadr, AnAssociationsFileCutShortOrEmptyIsRefusedAndTheGridKept)
{
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    const QString plik = Plik({QStringLiteral("NOWAK;JAN;2026-03-15")});
    const QString ini = folder.path() + QStringLiteral("/kadry.ini");
    // Each case pairs the file's bytes with a fragment the message must hold. A file with only
    // blanks counts as empty, and a trailing CRLF does not change the count of numbers.
    const struct {
        QByteArray tresc;
        const char* oczekiwany;
    } przypadki[] = {
        {QByteArray(), "plik jest pusty"},
        {QByteArray(" \r\n"), "plik jest pusty"},
        {QByteArray("0;1;2;3;0;0;"), "wiersz 1:  \"0;1;2;3;0;0;\" - numerów pól jest 6, a powinno być 74"},
        {QByteArray("0;1;2;3;0;0;\r\n"), "numerów pól jest 6, a powinno być 74"},
        {QByteArray(73, ';'), "numerów pól jest 73, a powinno być 74"},
    };
    Importuj(*p, plik, [&](TKadImpCsv& d) {
        // Row 29 is set to a value outside the three that Importuj sets, so each refusal can be
        // seen to keep it.
        d.GridPola->item(29, 0)->setText(QStringLiteral("7"));
        for (const auto& c : przypadki) {
            SCOPED_TRACE(c.tresc.toStdString());
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.tresc);
            f.close();
            Skrypt().Wyczysc();
            d.BtnWczytaj->click();
            const QString blad = Skrypt().bledy.join(QString()) + Skrypt().OstatniTekst();
            EXPECT_TRUE(blad.contains(QStringLiteral("Błędny zapis w pliku skojarzeń"))) << blad.toStdString();
            EXPECT_TRUE(blad.contains(QString::fromUtf8(c.oczekiwany))) << blad.toStdString();
            EXPECT_EQ(d.GridPola->item(1, 0)->text(), QStringLiteral("1"));
            EXPECT_EQ(d.GridPola->item(2, 0)->text(), QStringLiteral("2"));
            EXPECT_EQ(d.GridPola->item(8, 0)->text(), QStringLiteral("3"));
            EXPECT_EQ(d.GridPola->item(29, 0)->text(), QStringLiteral("7"));
        }
        // A whole file (as the program writes it) still reads.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // "5;" and 73 more separators give the 74 numbers the messages above demand. Row 1 takes 5
        // and every other row is emptied, so row 29 loses its 7.
        f.write("5;" + QByteArray(73, ';'));
        f.close();
        d.BtnWczytaj->click();
        EXPECT_EQ(d.GridPola->item(0, 0)->text(), QStringLiteral("5"));
        EXPECT_TRUE(d.GridPola->item(29, 0)->text().isEmpty());
    });
}
