/*
 * Checks the printer sheet end to end by printing into PDF files in a temporary folder and reading
 * their text and word positions back, which needs pdftotext. Each test opens the printer through
 * Otworz, which queues the file name as the save dialog's answer. It then starts a document,
 * writes to it and closes the printer; the file exists only after ZamknijDrukarke. The checks
 * cover page numbering, orientation per job, header height, margins taking effect on the next
 * page, Polish letters and ampersands, refusals to open, aborts that leave no file, and one row
 * spread over three pages.
 */
#include "framework/ui/Drukarka.h"

#include "framework/core/Czcionki.h"
#include "tests/framework_core/ArkuszTestowy.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

namespace {
// Joins the first ile words with single spaces; a shorter list gives all its words, e.g. ile 4 on
// a page starting "- 5 - pierwsza" gives exactly that string.
QString Tekst(const std::vector<TslowoPdf>& slowa, int ile)
{
    QStringList t;
    for (int i = 0; i < ile && i < int(slowa.size()); ++i)
        t << slowa[i].tekst;
    return t.join(' ');
}

// Returns the x of the first word whose text matches exactly, or -1 when none does.
double XSlowa(const std::vector<TslowoPdf>& slowa, const QString& tekst)
{
    for (const TslowoPdf& s : slowa)
        if (s.tekst == tekst)
            return s.x;
    return -1;
}

// Page images of a PDF for review, in the build folder.
void ZapiszStrony(const QString& pdf, const QString& nazwa, int ostatnia)
{
    // Renders pages 1 to ostatnia as 60 dpi PNG images prefixed with nazwa; the process result is
    // ignored, so a missing pdftoppm does not fail a test.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-l"), QString::number(ostatnia), pdf,
                                                   FolderWydrukow() + "/" + nazwa});
}

// Each test gets its own temporary folder and dialog script; TearDown closes any printer still
// open, so a test stopped by a failed assertion does not leave AktualnaDrukarka busy for the next
// one.
class Drukarka : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        // An ASSERT in SetUp skips the test body, since every check reads the PDF back.
        ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    }
    void TearDown() override
    {
        ZamknijDrukarke();
    }
    // The printer sheet with the PDF file named beforehand.
    Tdrukarka& Otworz(const QString& nazwa, std::optional<Torientacja> orientacja = std::nullopt)
    {
        // The full path is kept so the test can read the file after closing, and it is queued as
        // the next file dialog's answer.
        plik = katalog.filePath(nazwa);
        dialogi.odpowiedzi.push_back(plik);
        EXPECT_TRUE(orientacja ? OtworzDrukarke(*orientacja) : OtworzDrukarke());
        return *AktualnaDrukarka;
    }

    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    QString plik;
};
} // namespace

// The PDF route is asked by the environment alone: the tests set it for the
// whole run, and a program started without it reaches the installed printer.
TEST(DrukujDoPdf, FollowsTheTestAidOnly)
{
    // The value is saved and restored at the end so later tests still print to PDF; the first
    // check relies on the run having set it.
    const QByteArray zapis = qgetenv("ZORVANT_DRUK_PDF");
    EXPECT_TRUE(DrukujDoPdf());
    qunsetenv("ZORVANT_DRUK_PDF");
    // Unset gives false, and the value "1" gives true again.
    EXPECT_FALSE(DrukujDoPdf());
    qputenv("ZORVANT_DRUK_PDF", "1");
    EXPECT_TRUE(DrukujDoPdf());
    qputenv("ZORVANT_DRUK_PDF", zapis);
}

TEST_F(Drukarka, NumeracjaStron)
{
    Tdrukarka& d = Otworz("numery.pdf");
    // Starting at page 5 makes NumerStrony 5 and RoznicaStron 4, and the second page prints "- 6
    // -".
    d.STARTDOKUMENTU("Lista płac", 10, QString(), 5, nullptr, {}, false);
    EXPECT_EQ(d.NumerStrony(), 5);
    EXPECT_EQ(d.RoznicaStron(), 4);
    d.WierszL("pierwsza");
    d.NowaStrona();
    d.WierszL("druga");
    EXPECT_EQ(d.NumerStrony(), 6);
    ZamknijDrukarke();
    EXPECT_EQ(AktualnaDrukarka, nullptr);
    ASSERT_TRUE(QFileInfo::exists(plik));
    // 0x0077 masks the group and other permission bits, so any of them set fails the check.
    EXPECT_EQ(QFileInfo(plik).permissions() & 0x0077, 0) << "the PDF is the owner's alone";
    EXPECT_EQ(Tekst(SlowaPdf(plik, 1), 4), "- 5 - pierwsza");
    EXPECT_EQ(Tekst(SlowaPdf(plik, 2), 4), "- 6 - druga");
    // A single save dialog is shown for the whole job, offering the pdf extension.
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_EQ(dialogi.pokazane[0].rozszerzenie, "pdf");

    // 0: no numbers, pages counted from 1.
    Tdrukarka& b = Otworz("bez.pdf");
    // With page number 0 no number line is printed, so YpoNaglowku is 0 and page 1 begins with
    // "tekst".
    b.STARTDOKUMENTU("Lista", 10, QString(), 0, nullptr, {}, false);
    EXPECT_EQ(b.NumerStrony(), 1);
    EXPECT_EQ(b.YpoNaglowku(), 0);
    b.WierszL("tekst");
    b.NowaStrona();
    EXPECT_EQ(b.NumerStrony(), 2);
    ZamknijDrukarke();
    EXPECT_EQ(Tekst(SlowaPdf(plik, 1), 2), "tekst");
}

// Each job is turned as it is opened: a landscape job leaves nothing behind,
// the next job opened without an orientation is upright.
TEST_F(Drukarka, KazdeZadanieMaSwojaOrientacje)
{
    // Landscape jobs are followed by a default and an upright one, so an orientation carried over
    // from the previous job shows up as a failure.
    const struct {
        const char* plik;
        std::optional<Torientacja> orientacja;
        bool poziomo;
    } przypadki[] = {
        {"poziomo.pdf", Torientacja::poziomo, true},
        {"domyslnie.pdf", std::nullopt, false},
        {"pionowo.pdf", Torientacja::pionowo, false},
        {"znow_poziomo.pdf", Torientacja::poziomo, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        Tdrukarka& d = Otworz(p.plik, p.orientacja);
        d.STARTDOKUMENTU("Orientacja", 10, QString(), 0, nullptr, {}, false);
        // The sheet's own paper state is checked before closing, and the written page's
        // orientation after.
        EXPECT_EQ(d.PapierPortret(), !p.poziomo);
        d.WierszL("tekst");
        ZamknijDrukarke();
        EXPECT_EQ(StronaPozioma(plik), p.poziomo);
        EXPECT_EQ(StronaPionowa(plik), !p.poziomo);
    }
}

TEST_F(Drukarka, NaglowekStandardowy)
{
    // Traced from the table: empty text without a number gives 0 lines, blank text 1, text alone
    // 2, text with a page number 3, a number alone 1.
    struct {
        QString tekst;
        int nrStrony;
        int linie; // header lines, the empty one after the text included
    } const przypadki[] = {{"", 0, 0}, {"   ", 0, 1}, {"Lista płac 01/2026", 0, 2}, {"Lista", 3, 3}, {"", 1, 1}};
    for (const auto& p : przypadki) {
        Tdrukarka& d = Otworz("nagl.pdf");
        d.STARTDOKUMENTU("Nagłówek", 12, p.tekst, p.nrStrony, nullptr, {}, false);
        Tczcionka c = TARKUSZ::BudujCzcionke("Arial", 12, 0, Qt::black);
        d.UstawCzcionke(c);
        // Expected height is lines times the line height of the 12-point font, e.g. 3 × Hexter for
        // {"Lista", 3}.
        EXPECT_EQ(d.YpoNaglowku(), p.linie * c.Hexter) << p.tekst.toStdString() << " " << p.nrStrony;
        // PozycjaTop holds right after the header and stops holding after the first line.
        EXPECT_TRUE(d.PozycjaTop());
        d.WierszL("x");
        EXPECT_FALSE(d.PozycjaTop());
        ZamknijDrukarke();
    }
}

// New margins take effect on the next page only.
TEST_F(Drukarka, FormatUzytkowyOdNastepnejStrony)
{
    Tdrukarka& d = Otworz("format.pdf");
    d.STARTDOKUMENTU("Format", 10, QString(), 0, nullptr, {}, false);
    const int szer = d.WymiaryRobo().x();
    // The width shrinks by 300 + 100 = 400 on the next page, and the checks below show the first
    // and second values landing as a 30 mm left and a 20 mm top margin.
    d.FormatUzytkowy({300, 200, 100, 100}, 100);
    EXPECT_EQ(d.WymiaryRobo().x(), szer);
    d.WierszL("Jeden");
    d.NowaStrona();
    EXPECT_EQ(d.WymiaryRobo().x(), szer - 400);
    d.WierszL("Dwa");
    ZamknijDrukarke();
    // PDF coordinates are in points, 72 to the inch, so this converts millimetres to points.
    const double mm = 72 / 25.4;
    EXPECT_NEAR(XSlowa(SlowaPdf(plik, 1), "Jeden"), 0, 1.5);
    EXPECT_NEAR(XSlowa(SlowaPdf(plik, 2), "Dwa"), 30 * mm, 1.5);
    EXPECT_NEAR(SlowaPdf(plik, 2).front().y, 20 * mm, 1.5);
}

TEST_F(Drukarka, PolskieZnakiIZnakAnd)
{
    Tdrukarka& d = Otworz("pl.pdf");
    d.STARTDOKUMENTU("Znaki", 10, QString(), 0, nullptr, {}, false);
    d.WierszL("Zażółć gęślą jaźń ŻÓŁW & Ćma");
    // The & in "&Razem" is checked to come out as a literal character.
    d.Wpisz({0, 200, 1500, 260}, just_P, "Świadczenie &Razem");
    ZamknijDrukarke();
    const QString t = TekstPdf(plik);
    EXPECT_TRUE(t.contains("Zażółć gęślą jaźń ŻÓŁW & Ćma")) << t.toStdString();
    EXPECT_TRUE(t.contains("Świadczenie &Razem"));
}

TEST_F(Drukarka, OdmowyOtwarcia)
{
    Tdrukarka& d = Otworz("odmowy.pdf");
    // A second open while this sheet is open but has no document gives the error "no access"
    // message.
    EXPECT_FALSE(OtworzDrukarke());
    ASSERT_FALSE(Skrypt().pokazane.empty());
    EXPECT_EQ(Skrypt().OstatniTekst(), "Brak dostępu do obiektu drukarki !");
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    d.STARTDOKUMENTU("Odmowy", 10, QString(), 0, nullptr, {}, false);
    // Once a document has started, the refusal is the warning about printing another document, and
    // the sheet stays current.
    EXPECT_FALSE(OtworzDrukarke());
    EXPECT_EQ(Skrypt().OstatniTekst(), "Drukarka drukuje inny dokument !");
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icUwaga);
    EXPECT_EQ(AktualnaDrukarka, &d);
}

TEST_F(Drukarka, PrzerwijIAnulowanieNazwyPliku)
{
    Tdrukarka& d = Otworz("przerwij.pdf");
    d.STARTDOKUMENTU("Przerwij", 10, QString(), 0, nullptr, {}, false);
    // The script is cleared so the emptiness check sees only what PRZERWIJ shows; "-" makes it
    // throw without any message.
    Skrypt().Wyczysc();
    EXPECT_THROW(d.PRZERWIJ("-"), EPrzerwanie);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(d.ABORT_DRUK());
    ZamknijDrukarke();
    EXPECT_FALSE(QFileInfo::exists(plik)) << "an aborted job leaves no file";
    EXPECT_TRUE(Skrypt().bledy.isEmpty());

    Tdrukarka& e = Otworz("komunikat.pdf");
    e.STARTDOKUMENTU("Przerwij", 10, QString(), 0, nullptr, {}, false);
    EXPECT_THROW(e.PRZERWIJ("Brak danych do wydruku"), EPrzerwanie);
    // A given message has its "|" turned into line breaks and is followed by the standard abort
    // line.
    EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter("Brak danych do wydruku|Przerwano proces druku !"));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    ZamknijDrukarke();

    // The clerk cancels the file dialog: the silent abort, nothing written.
    ASSERT_TRUE(OtworzDrukarke());
    dialogi.odpowiedzi.push_back(QString());
    EXPECT_THROW(AktualnaDrukarka->STARTDOKUMENTU("Anulowany", 10, QString(), 0, nullptr, {}, false), EPrzerwanie);
    ZamknijDrukarke();
    EXPECT_EQ(AktualnaDrukarka, nullptr);
}

// Cancel clicked during page 3 of a 50-page table stops it at the next row.
TEST_F(Drukarka, AnulujWOknieDruku)
{
    Tdrukarka& d = Otworz("anuluj.pdf");
    bool klikniete = false;
    // The header callback runs as each page starts; on page 3 it clicks Cancel once, klikniete
    // keeping later pages from clicking again; an ASSERT here leaves only the lambda.
    const TmetodaDruNag naglowek = [&] {
        d.WierszC(QStringLiteral("Zestawienie - strona %1").arg(d.NumerStrony()));
        if (d.NumerStrony() == 3 && !klikniete) {
            TDLgDrukStop* okno = d.OknoDrukStop();
            ASSERT_NE(okno, nullptr);
            ASSERT_TRUE(okno->isVisible());
            okno->grab().save(FolderWydrukow() + "/okno_druku.png");
            EXPECT_EQ(okno->PanelStrona->text(), "Strona:  3");
            QTest::mouseClick(okno->AnulujBtn, Qt::LeftButton);
            klikniete = true;
            EXPECT_TRUE(okno->PRZERWANO_DRUK);
            EXPECT_FALSE(okno->AnulujBtn->isEnabled());
            EXPECT_FALSE(okno->isVisible());
        }
    };
    // The last argument true is where the test expects the stop window to exist and be visible.
    d.STARTDOKUMENTU("Zestawienie", 10, QString(), 0, nullptr, naglowek, true);
    std::vector<Tkolumna> k(3);
    d.InicjujKolumny(0, -40, {600, 400, 300}, {10, 5}, {1, 1, 1, 1}, 3, {just_L, just_L, just_P}, d.Ar9, k);
    int wiersze = 0;
    bool przerwane = false;
    try {
        // The row and page limits keep the loop finite; the expected outcome is EPrzerwanie on the
        // first row after the click, still on page 3.
        for (; wiersze < 5000 && d.NumerStrony() <= 50; ++wiersze)
            d.PiszKolumny(k, {QStringLiteral("Pracownik %1;Stanowisko;1 234,56").arg(wiersze)}, true, false);
    } catch (const EPrzerwanie&) {
        przerwane = true;
    }
    EXPECT_TRUE(przerwane);
    EXPECT_TRUE(klikniete);
    EXPECT_EQ(d.NumerStrony(), 3);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Przerwano proces druku !");
    ZamknijDrukarke();
    EXPECT_EQ(AktualnaDrukarka, nullptr);
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(plik));
}

// A row three pages high right below the header: no empty page, no line lost.
TEST_F(Drukarka, WierszNaTrzyStrony)
{
    // 170 lines joined by '|' into one cell make a single row taller than a page.
    QStringList linie;
    for (int i = 1; i <= 170; ++i)
        linie << QStringLiteral("poz%1").arg(i);
    Tdrukarka& d = Otworz("wysoki.pdf");
    d.STARTDOKUMENTU("Wysoki", 10, "Karta wynagrodzeń", 1, nullptr, {}, false);
    d.FormatUzytkowy({150, 150, 150, 150}, 100);
    // Margins set by FormatUzytkowy apply only from the next page, hence the explicit new page
    // before the row.
    d.NowaStrona(); // a fresh page with the new margins
    const int start = d.NumerStrony();
    std::vector<Tkolumna> k(2);
    d.InicjujKolumny(0, -50, {500, 500}, {10, 10}, {1, 1, 1, 1}, 2, {just_B}, d.Tm10, k);
    d.PiszKolumny(k, {linie.join('|'), "uwagi"}, false, false);
    // The row is expected to end two pages after it starts, so it covers three pages.
    EXPECT_EQ(d.NumerStrony(), start + 2);
    ZamknijDrukarke();
    ZapiszStrony(plik, "wiersz_na_trzy_strony", 4);
    QStringList znalezione;
    // Pages 2 to 4 each start with their "- s -" number, all 170 lines appear once in order, and
    // page 5 stays empty.
    for (int s = 2; s <= 4; ++s) {
        const std::vector<TslowoPdf> slowa = SlowaPdf(plik, s);
        EXPECT_EQ(Tekst(slowa, 3), QStringLiteral("- %1 -").arg(s)) << "strona " << s;
        for (const TslowoPdf& w : slowa)
            if (w.tekst.startsWith("poz"))
                znalezione << w.tekst;
    }
    EXPECT_EQ(znalezione, linie);
    EXPECT_TRUE(TekstPdf(plik, 5).isEmpty());
}
