// The viewer window in the test process: requests while loading, topics,
// anchors, zoom, links, the missing page, the tree and the channel.
#include "Podmiana.h"
#include "ZestawTestowy.h"

#include "framework/ui/ZadaniePomocy.h"
#include "help_viewer/OknoPomocy.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPrintPreviewDialog>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Writes the bytes exactly as given, with no encoding step, so index files can hold whatever byte
// sequence a test needs.
void Zapisz(const QString& plik, const QByteArray& tresc)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// The title and the first heading both carry tytul; the tests recognise the page on show by its
// documentTitle.
QByteArray Strona(const char* tytul, const QByteArray& tresc)
{
    return QByteArray("<html><head><title>") + tytul + "</title></head><body><h1>" + tytul + "</h1>" + tresc +
           "</body></html>";
}

class OknoPomocyTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<TQuorvexHelperXP> okno;
    QList<QUrl> otwarte;
    // For the fixture's lifetime, HakOtwarciaAdresuPomocy is paired with a lambda that appends
    // each URL to otwarte, so the tests can see which links left through the hook.
    Tpodmiana<TotwarcieAdresu> hakAdresu{HakOtwarciaAdresuPomocy, [this](const QUrl& u) { otwarte << u; }};

    void SetUp() override
    {
        // The USER value is unique to this process, so parallel test runs do not share anything
        // the viewer derives from the user name.
        qputenv("USER", "zvpomoc" + QByteArray::number(QCoreApplication::applicationPid()));
        // The help folder lies one below the temporary one: "../poza.html" stays inside the latter.
        folder = dir.path() + QStringLiteral("/pomoc/");
        QDir().mkpath(folder);
        // Entry 0 carries topic 1 and a later entry topic 0: topic 0 must not search.
        Zapisz(folder + "Lumidoc.idx", "\xEF\xBB\xBF"
                                       "Spis|spis.html|1\n"
                                       "Kadry|kadry.html|4000\n"
                                       "\tKarta osoby|kadry.html#karta|4100\n"
                                       "\t\t\tZa głęboko|place.html|4200\n"
                                       "Płace|place.html|0\n"
                                       "Zły adres|..\\x.html|8\n"
                                       "Brak strony|brak.html|9\n");
        Zapisz(folder + "spis.html",
               Strona("Spis", "<p><a href=\"kadry.html\">Kadry</a> <a href=\"https://zus.pl/\">ZUS</a> "
                              "<a href=\"ftp://x.pl/a\">ftp</a> <a href=\"../poza.html\">poza</a></p>"));
        // Two hundred filler paragraphs push the "karta" anchor below the first screen, so jumping
        // to it must move the vertical scroll bar.
        Zapisz(folder + "kadry.html",
               Strona("Kadry", QByteArray("<p>Osoby.</p>") + QByteArray("<p>.</p>").repeated(200) +
                                   "<h2><a name=\"karta\"></a>Karta</h2><p>Karta osoby.</p>"));
        Zapisz(folder + "place.html", Strona("Płace", "<p>Listy płac.</p>"));
        // This page lies beside the help folder, not inside it: it is the target of the refused
        // "../poza.html" link, the resource checks and the symlink test.
        Zapisz(dir.path() + "/poza.html", Strona("Poza", "<p>x</p>"));
        okno = std::make_unique<TQuorvexHelperXP>(folder, QStringLiteral("Lumidoc.idx"));
    }
    void TearDown() override
    {
        // The window is destroyed here, before the member destructors remove the temporary folder
        // it reads from.
        okno.reset();
    }
    QString Tytul() const { return okno->Przegladarka()->documentTitle(); }
    QString Tekst() const { return okno->Przegladarka()->toPlainText(); }
    void Obraz(QWidget* w, const char* nazwa)
    {
        // Screenshots go to an obrazy folder under ZV_FOLDER_BUDOWY; a failed save is only a
        // non-fatal expectation.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QLatin1String(nazwa)));
    }
};

} // namespace

TEST_F(OknoPomocyTest, RequestsWhileLoadingServeOnlyTheLaterOneAfterIt)
{
    // Topics that arrive before Laduj are not shown and not loaded. Only the last one, 4100, is
    // remembered, and Laduj then loads it once. Topic 4100 is kadry.html#karta, so the title is
    // Kadry, and Strony switches to its page 1.
    okno->ObsluzTemat(4000);
    okno->ObsluzTemat(4100);
    EXPECT_FALSE(okno->Gotowy());
    EXPECT_EQ(okno->OstatniLparam(), 4100);
    EXPECT_EQ(okno->LiczbaZaladowan(), 0);
    okno->Laduj();
    EXPECT_TRUE(okno->Gotowy());
    EXPECT_EQ(Tytul(), QStringLiteral("Kadry"));
    EXPECT_EQ(okno->LiczbaZaladowan(), 1);
    EXPECT_EQ(okno->Strony()->currentIndex(), 1);
}

TEST_F(OknoPomocyTest, TopicsShowTheirEntryZeroTheFirstAndUnknownTheFirst)
{
    okno->Laduj();
    QStringList pokazane;
    QObject::connect(okno.get(), &TQuorvexHelperXP::PokazanoTemat,
                     [&](int n, const QString& t) { pokazane << QString::number(n) + u' ' + t; });
    // Topic 0 shows entry 0 (Spis, whose topic is 1) instead of searching and finding Płace, whose
    // topic is 0. Topic 777 matches no entry and also falls back to entry 0. The signal reports
    // the number that was requested, not the entry's own number.
    okno->ObsluzTemat(0);
    EXPECT_EQ(Tytul(), QStringLiteral("Spis"));
    okno->ObsluzTemat(0 + 4000);
    EXPECT_EQ(Tytul(), QStringLiteral("Kadry"));
    okno->ObsluzTemat(777);
    EXPECT_EQ(Tytul(), QStringLiteral("Spis"));
    EXPECT_EQ(pokazane, (QStringList{"0 Spis", "4000 Kadry", "777 Spis"}));
}

TEST_F(OknoPomocyTest, AnotherAnchorOfTheSameFileScrollsWithoutReloading)
{
    // Showing the window gives the browser a real viewport, so scrolling to an anchor changes the
    // scroll bar value.
    okno->show();
    okno->Laduj();
    okno->ObsluzTemat(4000);
    ASSERT_EQ(okno->LiczbaZaladowan(), 1);
    const int przed = okno->Przegladarka()->verticalScrollBar()->value();
    // Topic 4100 is the same file as 4000, only with the #karta anchor: the load count stays at 1
    // and the view scrolls. Topic 0 is another file, so the count goes to 2.
    okno->ObsluzTemat(4100);
    EXPECT_EQ(okno->LiczbaZaladowan(), 1);
    EXPECT_GT(okno->Przegladarka()->verticalScrollBar()->value(), przed);
    okno->ObsluzTemat(0);
    EXPECT_EQ(okno->LiczbaZaladowan(), 2);
}

TEST_F(OknoPomocyTest, ZoomAndPrintNeedADocumentAndZoomStaysWithinItsBounds)
{
    // With no document loaded, both Powieksz and Drukuj show a message, two in all, and the zoom
    // stays at 100.
    okno->Laduj();
    okno->Powieksz();
    okno->Drukuj();
    ASSERT_EQ(Skrypt().pokazane.size(), 2u);
    EXPECT_EQ(Skrypt().pokazane[0].tekst, QStringLiteral("Brak załadowanego dokumentu"));
    EXPECT_EQ(okno->FaktualnyZoom, 100);

    okno->ObsluzTemat(4000);
    const qreal naturalny = okno->Przegladarka()->font().pointSizeF();
    // The zoom stays between 50 and 500. A step up from 490 stops at 500, where the font is five
    // times its natural size, and a further step leaves it at 500. A step down from 60 stops at
    // 50, and a further step leaves it there.
    okno->FaktualnyZoom = 490;
    okno->Powieksz();
    EXPECT_EQ(okno->FaktualnyZoom, 500);
    EXPECT_NEAR(okno->Przegladarka()->font().pointSizeF(), naturalny * 5, 0.01);
    okno->Powieksz();
    EXPECT_EQ(okno->FaktualnyZoom, 500);
    okno->FaktualnyZoom = 60;
    okno->Zmniejsz();
    EXPECT_EQ(okno->FaktualnyZoom, 50);
    okno->Zmniejsz();
    EXPECT_EQ(okno->FaktualnyZoom, 50);
    // A new file keeps the zoom.
    okno->ObsluzTemat(0);
    // At 50 the font of the newly loaded spis.html is half its natural size.
    EXPECT_NEAR(okno->Przegladarka()->font().pointSizeF(), naturalny / 2, 0.01);

    okno->show();
    okno->Drukuj();
    // The preview dialog is found by its object name once the window is shown, and Doczekaj polls
    // until it is visible.
    auto* podglad = okno->findChild<QPrintPreviewDialog*>(QStringLiteral("PodgladWydruku"));
    ASSERT_NE(podglad, nullptr);
    EXPECT_TRUE(Doczekaj([&] { return podglad->isVisible(); }));
    podglad->close();
}

TEST_F(OknoPomocyTest, LinksStayInTheSetOrGoOutThroughTheHook)
{
    okno->Laduj();
    okno->ObsluzTemat(0);
    // An https link and a mailto link both go out through the hook, and neither shows a message.
    okno->OtworzLink(QUrl(QStringLiteral("https://zus.pl/")));
    okno->OtworzLink(QUrl(QStringLiteral("mailto:kadry@firma.pl")));
    EXPECT_EQ(otwarte, (QList<QUrl>{QUrl("https://zus.pl/"), QUrl("mailto:kadry@firma.pl")}));
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // Each of these is refused with exactly one message and the page stays on Spis. None of them
    // reaches the hook, so otwarte still holds only the two URLs from above.
    for (const char* zly : {"ftp://x.pl/a", "../poza.html", "file:///etc/passwd", "javascript:alert(1)"}) {
        Skrypt().Wyczysc();
        okno->OtworzLink(QUrl(QString::fromLatin1(zly)));
        ASSERT_EQ(Skrypt().pokazane.size(), 1u) << zly;
        EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Tego odnośnika nie można otworzyć"))) << zly;
        EXPECT_EQ(Tytul(), QStringLiteral("Spis")) << zly;
    }
    EXPECT_EQ(otwarte.size(), 2);

    // Resources of a page come only from inside the help folder.
    EXPECT_TRUE(okno->Przegladarka()->loadResource(QTextDocument::HtmlResource, QUrl("kadry.html")).isValid());
    EXPECT_FALSE(okno->Przegladarka()->loadResource(QTextDocument::ImageResource, QUrl("../poza.html")).isValid());
    EXPECT_FALSE(okno->Przegladarka()
                     ->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(dir.path() + "/poza.html"))
                     .isValid());

    // A relative link inside the set navigates in the browser, which enables Wstecz; going back
    // then enables Dalej.
    okno->OtworzLink(QUrl(QStringLiteral("kadry.html")));
    EXPECT_EQ(Tytul(), QStringLiteral("Kadry"));
    EXPECT_TRUE(okno->Przycisk(QStringLiteral("Wstecz"))->isEnabled());
    okno->Przycisk(QStringLiteral("Wstecz"))->click();
    EXPECT_EQ(Tytul(), QStringLiteral("Spis"));
    EXPECT_TRUE(okno->Przycisk(QStringLiteral("Dalej"))->isEnabled());
}

TEST_F(OknoPomocyTest, AMissingOrRefusedPageShowsTheMissingPagePage)
{
    okno->Laduj();
    // Topic 9 names brak.html, which does not exist, and the missing-page page names that file.
    // Topic 8's address is refused, so the page names its index line instead: "Zły adres" is the
    // sixth line of Lumidoc.idx.
    okno->ObsluzTemat(9);
    EXPECT_EQ(Tytul(), QStringLiteral("Nie znaleziono strony pomocy"));
    EXPECT_TRUE(Tekst().contains(QStringLiteral("brak.html"))) << Tekst().toStdString();
    okno->ObsluzTemat(8);
    EXPECT_EQ(Tytul(), QStringLiteral("Nie znaleziono strony pomocy"));
    EXPECT_TRUE(Tekst().contains(QStringLiteral("wiersz 6"))) << Tekst().toStdString();
    // Its link leads to the contents.
    const QString html = okno->Przegladarka()->toHtml();
    // Takes the first href value out of the generated HTML: p + 6 skips the text href=" and the
    // value ends at the next double quote.
    const int p = html.indexOf(QStringLiteral("href=\""));
    ASSERT_GE(p, 0);
    okno->OtworzLink(QUrl(html.mid(p + 6, html.indexOf(u'"', p + 6) - p - 6)));
    EXPECT_EQ(Tytul(), QStringLiteral("Spis"));
}

// An entry whose page is a link leading out of the help set names itself
// missing instead of showing nothing.
TEST_F(OknoPomocyTest, AnEntryLinkingOutOfTheHelpSetShowsTheMissingPagePage)
{
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/poza.html"), folder + QStringLiteral("na_zewnatrz.html")));
    // This replaces the index written in SetUp; the change takes effect because the window reads
    // the index only on Laduj, after it was constructed.
    Zapisz(folder + "Lumidoc.idx", "Spis|spis.html|1\nNa zewnątrz|na_zewnatrz.html|12\n");
    okno->Laduj();
    okno->ObsluzTemat(12);
    EXPECT_EQ(Tytul(), QStringLiteral("Nie znaleziono strony pomocy"));
    EXPECT_TRUE(Tekst().contains(QStringLiteral("na_zewnatrz.html"))) << Tekst().toStdString();
    EXPECT_FALSE(Tekst().contains(QStringLiteral("Poza"))) << Tekst().toStdString();
}

TEST_F(OknoPomocyTest, AnEmptyIndexShowsABlankPage)
{
    // An empty index has no entry 0 to fall back on, so any topic leaves the browser empty and the
    // tree has no items.
    Zapisz(folder + "Lumidoc.idx", "");
    okno->Laduj();
    okno->ObsluzTemat(4000);
    EXPECT_TRUE(okno->Przegladarka()->document()->isEmpty());
    EXPECT_EQ(okno->Drzewo()->topLevelItemCount(), 0);
}

TEST_F(OknoPomocyTest, TheTreeFollowsTheLevelsAndALeafOpensItsOwnEntry)
{
    okno->show();
    okno->Laduj();
    QTreeWidget* d = okno->Drzewo();
    // The five top-level items are Spis, Kadry, Płace, Zły adres and Brak strony; Karta osoby and
    // Za głęboko nest under Kadry.
    ASSERT_EQ(d->topLevelItemCount(), 5);
    QTreeWidgetItem* kadry = d->topLevelItem(1);
    ASSERT_EQ(kadry->childCount(), 1);
    // Three levels deeper is taken as one deeper: a child of "Karta osoby".
    QTreeWidgetItem* karta = kadry->child(0);
    ASSERT_EQ(karta->childCount(), 1);
    EXPECT_EQ(karta->child(0)->text(0), QStringLiteral("Za głęboko"));
    EXPECT_EQ(d->indentation(), 22);
    EXPECT_FALSE(d->rootIsDecorated());

    okno->Przycisk(QStringLiteral("Rozwin"))->click();
    EXPECT_TRUE(karta->isExpanded());
    Obraz(okno.get(), "Lumidoc_spis.png");
    // Clicking a leaf opens its own entry, place.html with the title Płace, and switches to the
    // document page.
    emit d->itemClicked(karta->child(0), 0);
    EXPECT_EQ(Tytul(), QStringLiteral("Płace"));
    EXPECT_EQ(okno->Strony()->currentIndex(), 1);
    Obraz(okno.get(), "Lumidoc_dokument.png");

    okno->Przycisk(QStringLiteral("Tematy"))->click();
    EXPECT_EQ(okno->Strony()->currentIndex(), 0);
    // Rozwin has expanded kadry, so clicking this branch collapses it. Escape in the tree then
    // hides the window.
    emit d->itemClicked(kadry, 0);
    EXPECT_FALSE(kadry->isExpanded());
    d->setFocus();
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());
}

namespace {

// A client of the channel that has read the greeting.
std::unique_ptr<QLocalSocket> Klient()
{
    // Connects and waits up to 3 s for the greeting. If no line arrives, the socket is returned
    // unchecked and the caller's own waits decide.
    auto s = std::make_unique<QLocalSocket>();
    s->connectToServer(NazwaSerweraPomocy());
    if (!Doczekaj([&] { return s->canReadLine(); }, 3000))
        return s;
    EXPECT_EQ(QString::fromUtf8(s->readLine()), PowitaniePomocy() + u'\n');
    return s;
}

} // namespace

TEST_F(OknoPomocyTest, TheChannelServesTopicAndCloseAndIgnoresAnythingElse)
{
    // An empty QString from Nasluchuj is taken as success.
    ASSERT_EQ(okno->Nasluchuj(), QString());
    okno->show();
    okno->Laduj();
    auto s = Klient();
    s->write("TOPIC 4000\n");
    EXPECT_TRUE(Doczekaj([&] { return Tytul() == u"Kadry"; }));

    auto dlugi = Klient();
    // Seventy spaces and no newline: the server drops this client, which reaches UnconnectedState,
    // instead of waiting for the line to end.
    dlugi->write("TOPIC 0" + QByteArray(70, ' '));
    EXPECT_TRUE(Doczekaj([&] { return dlugi->state() == QLocalSocket::UnconnectedState; }));
    auto obcy = Klient();
    // An unknown command. Then cichy sends nothing and must be disconnected within 3 s. The title
    // still reading Kadry and the window still visible show that none of these three clients
    // changed anything.
    obcy->write("OPEN 0\n");
    auto cichy = Klient();
    EXPECT_TRUE(Doczekaj([&] { return cichy->state() == QLocalSocket::UnconnectedState; }, 3000));
    EXPECT_EQ(Tytul(), QStringLiteral("Kadry"));
    EXPECT_TRUE(okno->isVisible());

    auto z = Klient();
    z->write("CLOSE\n");
    EXPECT_TRUE(Doczekaj([&] { return !okno->isVisible(); }));
}

TEST_F(OknoPomocyTest, TheFirstTopicOfALargeIndexShowsQuickly)
{
    // Builds 2000 lines: entry 0 plus topics 10001 to 11999. Every tenth line is a top-level Dział
    // and the others sit one level down, so i = 1999 gives a tab line with place.html#t1999 and
    // topic 11999.
    QByteArray spis = "Spis|spis.html|0\n";
    for (int i = 1; i < 2000; ++i)
        spis += (i % 10 ? "\tTemat " : "Dział ") + QByteArray::number(i) + "|place.html#t" + QByteArray::number(i) +
                '|' + QByteArray::number(10000 + i) + '\n';
    Zapisz(folder + "Duzy.idx", spis);
    std::unique_ptr<TQuorvexHelperXP> duze;
    // Processor time of this thread: the bound holds on a loaded machine too.
    const double ms = NajkrotszyCzasMs([&] {
        duze = std::make_unique<TQuorvexHelperXP>(folder, QStringLiteral("Duzy.idx"));
        // The topic is requested before show and Laduj, so the timing covers construction, index
        // parsing and the first display.
        duze->ObsluzTemat(11999);
        duze->show();
        duze->Laduj();
    });
    EXPECT_EQ(duze->Przegladarka()->documentTitle(), QStringLiteral("Płace"));
    EXPECT_EQ(duze->Opisy().Liczba(), 2000);
    RecordProperty("start_ms", static_cast<int>(ms));
    std::printf("start to the first topic with 2000 index lines: %.0f ms of processor time\n", ms);
    EXPECT_LT(ms, GranicaCzasuMs(500));
}
