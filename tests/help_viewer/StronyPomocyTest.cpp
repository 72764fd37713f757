// The built-in help set: every topic the program asks for has its own page,
// every file and link of the set resolves inside it, every page is Polish text.
#include "ZestawTestowy.h"

#include "help_viewer/OknoPomocy.h"
#include "help_viewer/SpisPomocy.h"
#include "help_viewer/StartPomocy.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

// The topics the program's windows, F1 and links ask for.
const int Tematy[] = {3000, 3110, 3320, 3330, 3335, 3310, 3315, 3350, 3370, 3355, 3358, 3360, 3365, 3410, 3213, 3210, 3211, 3420, 3430, 3431, 3433, 3440, 1010, 1020, 1021, 1030, 1040, 1050, 1070, 500, 4300, 5300, 4610, 5610, 4510, 4000, 4100, 4120, 4150, 4151, 4160, 4170, 4190, 4290, 4440, 4615, 4620, 4430, 4410, 4411, 4412, 4413, 4414, 4420, 4421, 4640, 4645, 4650, 4651, 4655, 4660, 4665, 4670, 4675, 5000, 5100, 5120, 5130, 5131, 5132, 5140, 5160, 5170, 5410, 5825, 2112, 5620, 5630, 5640, 5650, 5670, 5820, 3111, 6620, 6622, 6623, 6624, 6630, 6632, 6634, 6635, 6640, 6642, 6000, 3112, 3113, 6410, 6411, 6412, 6413, 6510, 6617, 6618, 2110, 4625, 4630, 4635, 6512, 6511, 6414, 2120, 6513, 6610, 6611, 6616, 3212, 1060, 1065, 2140, 400, 600, 6515};

// Decodes the file as UTF-8 so the Polish letters of the pages survive. A page that cannot be
// opened gives an empty string, which then fails the title, length and letter checks of the caller
// instead of stopping the run.
QString Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Each topic must map to a position above 0, because position 0 is the index page itself, and that
// entry must name an existing file. The positions go into a set, so two topics sharing one entry
// leave the set smaller than the array, and the size check at the end fails.
TEST(StronyPomocyTest, EveryTopicHasItsOwnEntryAndPage)
{
    TopisyStrukt spis;
    // ASSERT, so the loops below never index the entries of an index that failed to load.
    ASSERT_TRUE(spis.WczytajSpis(QStringLiteral(":/pomoc/"), QLatin1String(NazwaSpisuPomocy)));
    EXPECT_EQ(spis.aOpisy[0].AdresURL, QStringLiteral(":/pomoc/spis.html"));
    QSet<int> pozycje;
    for (int t : Tematy) {
        const int p = spis.PozycKontekstu(t);
        // ASSERT stops at the first topic without an entry, and streaming t names that topic in
        // the failure.
        ASSERT_GT(p, 0) << t;
        EXPECT_TRUE(QFileInfo(spis.aOpisy[p].AdresURL).isFile()) << t;
        pozycje.insert(p);
    }
    EXPECT_EQ(pozycje.size(), static_cast<int>(std::size(Tematy)));
    // These numbers must get -1, the not-found result, rather than falling through to some page of
    // the set.
    for (int filtr : {50, 100, 200})
        EXPECT_EQ(spis.PozycKontekstu(filtr), -1) << filtr;
}

// Checks both directions: each index entry points at a file, and each HTML file of the resource
// folder, listed or not, links only to files of that folder.
TEST(StronyPomocyTest, EveryFileAndLinkResolvesInsideTheSetAndEveryPageIsPolishText)
{
    TopisyStrukt spis;
    ASSERT_TRUE(spis.WczytajSpis(QStringLiteral(":/pomoc/"), QLatin1String(NazwaSpisuPomocy)));
    QSet<QString> strony;
    for (const auto& w : spis.aOpisy) {
        ASSERT_FALSE(w.AdresURL.isEmpty()) << w.NrLinii;
        // Drops any anchor: "strona.html#a" gives "strona.html", and a URL without '#' is kept
        // whole.
        const QString plik = w.AdresURL.section(u'#', 0, 0);
        EXPECT_TRUE(QFileInfo(plik).isFile()) << plik.toStdString();
        strony.insert(plik);
    }
    // Captures the double-quoted value of every href and src attribute. Single-quoted or unquoted
    // values are not matched.
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    for (const QString& plik : QDir(QStringLiteral(":/pomoc")).entryList({QStringLiteral("*.html")})) {
        const QString html = Czytaj(QStringLiteral(":/pomoc/") + plik);
        QTextDocument d;
        // Parsing through QTextDocument takes the title from the page's title element, and
        // toPlainText strips the markup before the length and letter checks.
        d.setHtml(html);
        const QString tytul = d.metaInformation(QTextDocument::DocumentTitle);
        EXPECT_FALSE(tytul.isEmpty()) << plik.toStdString();
        const QString tekst = d.toPlainText();
        EXPECT_GT(tekst.size(), 80) << plik.toStdString();
        // At least one Polish diacritic letter must appear in the visible text.
        EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")))) << plik.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << plik.toStdString();
        for (auto it = link.globalMatch(html); it.hasNext();) {
            QString adres = it.next().captured(1);
            // ASSERT ends this test at the first address AdresBezpieczny rejects, so no file check
            // runs on it.
            ASSERT_TRUE(TopisyStrukt::AdresBezpieczny(adres)) << plik.toStdString() << " " << adres.toStdString();
            // Resolved against the set's root with the anchor cut off. A bare "#x" leaves only
            // ":/pomoc/", a folder, so isFile fails for it.
            EXPECT_TRUE(QFileInfo(QStringLiteral(":/pomoc/") + adres.section(u'#', 0, 0)).isFile())
                << plik.toStdString() << " -> " << adres.toStdString();
        }
    }
}

TEST(StronyPomocyTest, TheBuiltInSetOpensTheMainWindowsPageInTheViewer)
{
    // Builds the USER value from the process id, so each test process runs under its own name.
    qputenv("USER", "zvstrony" + QByteArray::number(QCoreApplication::applicationPid()));
    TQuorvexHelperXP okno(QStringLiteral(":/pomoc/"), QLatin1String(NazwaSpisuPomocy));
    okno.show();
    // Loaded before the first grab, so the screenshot shows the index.
    okno.Laduj();
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/Lumidoc_wbudowany_spis.png")));
    // 3000 is one of the topics the first test requires. The title check below confirms the viewer
    // reached that topic's page.
    okno.ObsluzTemat(3000);
    EXPECT_EQ(okno.Przegladarka()->documentTitle(), QStringLiteral("Okno główne programu"));
    EXPECT_TRUE(okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/Lumidoc_wbudowany_3000.png")));
    // A link of the page leads on inside the set.
    okno.OtworzLink(QUrl(QStringLiteral("program.html")));
    // The bare relative name passed to OtworzLink must land on a page of the set, and that page's
    // title proves it.
    EXPECT_EQ(okno.Przegladarka()->documentTitle(), QStringLiteral("Program i firmy"));
}
