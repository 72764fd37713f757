#include "dialogs/DrukDokumentu.h"

#include "dialogs/MojRichEdit.h"
#include "framework/core/Czcionki.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/ui/Drukarka.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Zdarzenie {
    bool start, stop;
    QString tekst;
};

class DrukDokumentu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
        e.FsciezkaPliku = katalog.filePath("Raport.rtf");
        e.XnaDrukDokum = [this](bool start, bool stop, const QString& t, const QString&, const QString&) {
            zdarzenia.push_back({start, stop, t});
            if (przerwijNa > 0 && t.endsWith(QStringLiteral("strona %1").arg(przerwijNa)))
                e.FdrkPrzerwano = true;
        };
    }

    // Prints into a PDF of that name and returns its text, one entry a page.
    QStringList Drukuj(const QString& nazwa, int od, int do_, int delta)
    {
        plik = katalog.filePath(nazwa);
        dialogi.odpowiedzi.push_back(plik);
        DrukujDokum(e, od, do_, delta);
        QStringList strony = TekstPdf(plik).split(u'\f');
        if (!strony.isEmpty() && strony.back().trimmed().isEmpty())
            strony.removeLast(); // pdftotext ends every page with a form feed
        return strony;
    }
    // n sections "Tekst strony i" split by page-break markers.
    void Sekcje(int n)
    {
        e.CzyscEdytor();
        for (int i = 1; i <= n; ++i) {
            if (i > 1)
                e.PodzialStrony();
            e.WierszLewo(QStringLiteral("Tekst strony %1").arg(i));
        }
    }

    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    TMojRedit e;
    std::vector<Zdarzenie> zdarzenia;
    int przerwijNa = 0;
    QString plik;
};

// Printed to a PDF file, a document proposes its title (a report's heading)
// as the file's name, else its own file's name; the second time in the folder
// the first went to.
TEST_F(DrukDokumentu, PlikPdfNazwanyTytulemRaportuWOstatnimFolderze)
{
    FolderWydrukowPdf().clear();
    QTemporaryDir inny;
    Sekcje(1);
    e.FdrkTrescNag = QStringLiteral("Wykaz składników: 03/2025");
    dialogi.odpowiedzi.push_back(inny.filePath("raport.pdf"));
    DrukujDokum(e, 0, 0, 0);
    e.FdrkTrescNag.clear();
    Drukuj("bez_tytulu.pdf", 0, 0, 0);
    ASSERT_EQ(dialogi.pokazane.size(), 2u);
    EXPECT_EQ(dialogi.pokazane[0].nazwaPliku, QStringLiteral("Wykaz składników 03 2025.pdf"));
    EXPECT_EQ(dialogi.pokazane[0].katalog, QString());
    EXPECT_EQ(dialogi.pokazane[1].nazwaPliku, QStringLiteral("Raport.pdf"));
    EXPECT_EQ(dialogi.pokazane[1].katalog, QFileInfo(inny.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(inny.filePath("raport.pdf")));
    FolderWydrukowPdf().clear();
}

TEST_F(DrukDokumentu, ZakresStronPrzesuniecieINaglowek)
{
    Sekcje(6);
    e.FdrkNumeryStr = true;
    QStringList s = Drukuj("zakres.pdf", 3, 4, 0);
    ASSERT_EQ(s.size(), 2) << "pages below the range make no blank page";
    EXPECT_TRUE(s[0].contains("Tekst strony 3")) << s[0].toStdString();
    EXPECT_TRUE(s[0].contains("strona 3"));
    EXPECT_TRUE(s[1].contains("Tekst strony 4")) << s[1].toStdString();
    EXPECT_FALSE(s.join(' ').contains("Tekst strony 5"));
    EXPECT_FALSE(QFileInfo(plik).dir().entryList({".wydruk-*"}, QDir::Hidden | QDir::Files).size());

    // The shift moves only the printed numbers.
    s = Drukuj("przesuniecie.pdf", 0, 0, 10);
    ASSERT_EQ(s.size(), 6);
    EXPECT_TRUE(s[0].contains("strona 11")) << s[0].toStdString();
    EXPECT_TRUE(s[5].contains("strona 16")) << s[5].toStdString();
    EXPECT_FALSE(s.join(' ').contains(ZnacznikNowejStrony, Qt::CaseInsensitive)) << "markers are never printed";

    // An over-long header is cut with " ..." and still ends with the number,
    // at the right edge of the page.
    e.FdrkTrescNag = QString(40, u'W') + QStringLiteral(" Zestawienie bardzo długie ") + QString(40, u'W');
    e.MargDodaMM(0, 10, 0, 0); // room for the header above the text
    s = Drukuj("dlugi.pdf", 1, 1, 0);
    ASSERT_EQ(s.size(), 1);
    // The header is the line above the text (10 mm): its words, left to right.
    const auto slowa = SlowaPdf(plik, 1);
    ASSERT_FALSE(slowa.empty());
    QStringList naglowek;
    double prawa = 0;
    for (const TslowoPdf& w : slowa)
        if (w.y2 < 20) {
            naglowek << w.tekst;
            prawa = qMax(prawa, w.x2);
        }
    EXPECT_TRUE(naglowek.contains("...")) << naglowek.join(' ').toStdString();
    EXPECT_TRUE(naglowek.join(' ').endsWith("strona 1")) << naglowek.join(' ').toStdString();
    EXPECT_GT(prawa, 595 * 0.95) << "the number ends at the right edge of the page";
}

TEST_F(DrukDokumentu, SekcjeIZnacznikiPodRzad)
{
    // Two markers in a row: a page with nothing but the header.
    e.CzyscEdytor();
    e.WierszLewo("Pierwsza");
    e.PodzialStrony();
    e.PodzialStrony();
    e.WierszLewo("Trzecia");
    e.FdrkTrescNag = "Nagłówek";
    QStringList s = Drukuj("podrzad.pdf", 0, 0, 0);
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(s[0].contains("Pierwsza"));
    EXPECT_EQ(s[1].simplified(), "Nagłówek strona 2");
    EXPECT_TRUE(s[2].contains("Trzecia"));

    // A marker typed in a line in any case splits it too.
    e.CzyscEdytor();
    e.WierszLewo("Przed<<<_NOWA_strona_>>>Po");
    e.FdrkTrescNag.clear();
    s = Drukuj("wiersz.pdf", 0, 0, 0);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].simplified(), "Przed");
    EXPECT_EQ(s[1].simplified(), "Po");

    // Without markers the document prints whole, over as many pages as it needs.
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    for (int i = 1; i <= 150; ++i)
        e.WierszLewo(QStringLiteral("Wiersz %1").arg(i));
    e.BlokujGlobal(false);
    s = Drukuj("calosc.pdf", 0, 0, 0);
    ASSERT_GE(s.size(), 2);
    const QString razem = s.join(' ');
    for (int i : {1, 75, 150})
        EXPECT_TRUE(razem.contains(QStringLiteral("Wiersz %1\n").arg(i))) << i;
    EXPECT_FALSE(s[0].contains("strona")) << "no header unless asked for";
}

// Indents and tab stops keep their millimetres on the printer.
TEST_F(DrukDokumentu, WcieciaITabulatoryWMilimetrach)
{
    e.CzyscEdytor();
    e.UstawAkapit(1, false, 500, 500, 0);
    e.WierszLewo("Wcięty");
    e.UstawAkapit(1, false, 0, 0, 0);
    e.ttWiersz(100, {400, 400}, "00", 10, {"Kol1;Kol2"}, "", false);
    e.MargDodaMM(20, 0, 0, 0);
    ASSERT_EQ(Drukuj("wciecia.pdf", 0, 0, 0).size(), 1);
    const double mm = 72 / 25.4;
    const auto slowa = SlowaPdf(plik, 1);
    std::map<QString, double> x;
    for (const TslowoPdf& w : slowa)
        x[w.tekst] = w.x;
    EXPECT_NEAR(x["Wcięty"], 70 * mm, 1.5 * mm);
    EXPECT_NEAR(x["Kol1"], 30 * mm, 1.5 * mm);
    EXPECT_NEAR(x["Kol2"], 70 * mm, 1.5 * mm);
}

// A print to PDF killed on the way (the process ended on page 2) leaves no
// file in the folder, visible or hidden, where the file system has unnamed
// files; elsewhere its hidden leftover goes at a later print into the folder
// once it is old.
TEST_F(DrukDokumentu, ZabityWydrukNieZostawiaPliku)
{
    Sekcje(3);
    plik = katalog.filePath("zabity.pdf");
    dialogi.odpowiedzi.push_back(plik);
    e.XnaDrukDokum = [](bool, bool, const QString& t, const QString&, const QString&) {
        if (t.endsWith(QStringLiteral("strona 2")))
            ::raise(SIGKILL);
    };
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        try {
            DrukujDokum(e, 0, 0, 0);
        } catch (...) {
        }
        ::_exit(0);
    }
    int stan = 0;
    for (int i = 0; i < 200 && ::waitpid(dziecko, &stan, WNOHANG) == 0; ++i)
        ::usleep(50 * 1000);
    if (::kill(dziecko, 0) == 0) {
        ::kill(dziecko, SIGKILL);
        ::waitpid(dziecko, &stan, 0);
        FAIL() << "the printing child did not end";
    }
    ASSERT_TRUE(WIFSIGNALED(stan));
    const QStringList pozostale =
        QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const int fd = ::open(QFile::encodeName(katalog.path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        EXPECT_EQ(pozostale, QStringList());
        return;
    }
    // No unnamed files here: the hidden leftover, made old, goes at the next print.
    ASSERT_EQ(pozostale.size(), 1);
    const QString stary = katalog.filePath(pozostale[0]);
    const QByteArray t = QFile::encodeName(stary);
    const struct timespec czas[2] = {{::time(nullptr) - 2 * WiekPozostalosciZapisu, 0},
                                     {::time(nullptr) - 2 * WiekPozostalosciZapisu, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, t.constData(), czas, 0), 0);
    e.XnaDrukDokum = nullptr;
    EXPECT_EQ(Drukuj("nastepny.pdf", 0, 0, 0).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(stary));
}

TEST_F(DrukDokumentu, AnulowanieNaStronie2NieZostawiaPliku)
{
    Sekcje(5);
    przerwijNa = 2;
    const QStringList s = Drukuj("anulowany.pdf", 0, 0, 0);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_TRUE(QDir(katalog.path()).entryList({"*.pdf"}, QDir::Hidden | QDir::Files).isEmpty());
    ASSERT_EQ(zdarzenia.size(), 4u);
    EXPECT_TRUE(zdarzenia[0].start && !zdarzenia[0].stop);
    EXPECT_EQ(zdarzenia[0].tekst, "Raport.rtf");
    EXPECT_EQ(zdarzenia[1].tekst, "Raport.rtf  strona 1");
    EXPECT_EQ(zdarzenia[2].tekst, "Raport.rtf  strona 2");
    EXPECT_TRUE(!zdarzenia[3].start && zdarzenia[3].stop);
    EXPECT_EQ(AktualnaDrukarka, nullptr);

    // An error during page 2 aborts the job too, and the end event still comes.
    zdarzenia.clear();
    przerwijNa = 0;
    e.XnaDrukDokum = [this](bool start, bool stop, const QString& t, const QString&, const QString&) {
        zdarzenia.push_back({start, stop, t});
        if (t.endsWith(QStringLiteral("strona 2")))
            throw EMojeBledy(QStringLiteral("Brak miejsca"));
    };
    plik = katalog.filePath("blad.pdf");
    dialogi.odpowiedzi.push_back(plik);
    EXPECT_EQ(KomunikatBledu([&] { DrukujDokum(e, 0, 0, 0); }), "Brak miejsca");
    EXPECT_FALSE(QFileInfo::exists(plik));
    ASSERT_EQ(zdarzenia.size(), 4u);
    EXPECT_TRUE(zdarzenia[3].stop);

    // A cancelled file name prints nothing and tells nobody to wait.
    zdarzenia.clear();
    przerwijNa = 0;
    dialogi.odpowiedzi.push_back(QString());
    EXPECT_THROW(DrukujDokum(e, 0, 0, 0), EPrzerwanie);
    EXPECT_TRUE(zdarzenia.empty());
    EXPECT_EQ(AktualnaDrukarka, nullptr);

    // A printer busy with another job: the printer sheet's message, nothing printed.
    ASSERT_TRUE(OtworzDrukarke());
    dialogi.odpowiedzi.push_back(katalog.filePath("inny.pdf"));
    AktualnaDrukarka->STARTDOKUMENTU("Inny", 10, QString(), 0, nullptr, {}, false);
    DrukujDokum(e, 0, 0, 0);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Drukarka drukuje inny dokument !");
    EXPECT_TRUE(zdarzenia.empty());
    ZamknijDrukarke();
}

TEST(NaglowekDruku, SkracaIDosuwaDoPrawej)
{
    // One pixel a character: P = 200, a = 2, b = 196.
    const auto szer = [](const QString& s) { return double(s.size()); };
    const QString krotki = LiniaNaglowka("Lista płac", 7, 200, szer);
    EXPECT_EQ(krotki.size(), 196);
    EXPECT_TRUE(krotki.startsWith("Lista płac "));
    EXPECT_TRUE(krotki.endsWith("   strona  7"));
    const QString dlugi = LiniaNaglowka(QString(300, u'x'), 12, 200, szer);
    EXPECT_EQ(dlugi.size(), 196);
    EXPECT_TRUE(dlugi.endsWith(" ...   strona  12"));
    // Page numbers alone go to the right edge.
    const QString sam = LiniaNaglowka("  ", 3, 200, szer);
    EXPECT_EQ(sam.trimmed(), "strona  3");
    EXPECT_EQ(sam.size(), 196);
}

} // namespace
