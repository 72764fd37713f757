/*
 * Google Test cases drive a Tedytorek editor window through its actions, keys, mouse clicks and
 * drag events, and check what the user ends up with. They cover margins and headers kept for
 * printing, the save-changes question, the archive folder, the plain-text mode that hides
 * formatting, link opening, dropping record-clipboard text and releasing the shared editor on
 * close. Each Edytorek test gets a fresh 700 x 500 window, a temporary folder and a scripted file
 * dialog. Message boxes are answered through Skrypt(), and print dialogs through HakDialoguDruku.
 * TodbiorLinkow catches http and https URLs in place of the desktop for as long as it lives.
 */
#include "dialogs/Edytorek.h"
#include "Modalne.h"
#include "dialogs/MojRichEdit.h"

#include "dialogs/DialogiEdytora.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Kontekst.h"
#include "framework/core/Czcionki.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/ModulApli.h"

#include "CzystySchowekRekordow.h"
#include "Podmiana.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>

namespace {

// Receives the links the program opens instead of the desktop.
class TodbiorLinkow : public QObject {
    Q_OBJECT
public:
    // Every URL handed to QDesktopServices for the two schemes while this object lives, kept in
    // arrival order so tests can index them.
    QList<QUrl> linki;
    TodbiorLinkow()
    {
        // The slot is registered by its name as a string, so it must match the Otworz declaration
        // below; Qt looks it up only when a URL is opened.
        for (const char* s : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "Otworz");
    }
    ~TodbiorLinkow() override
    {
        // Both schemes are unregistered on destruction so links opened by a later test never reach
        // a destroyed receiver.
        for (const char* s : {"https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
public Q_SLOTS:
    void Otworz(const QUrl& url) { linki << url; }
};

class Edytorek : public ::testing::Test {
protected:
    // Runs once for the whole suite, before the first editor window is created.
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        // A fixed window size keeps the cursor rectangles used for clicks and the saved screenshot
        // the same between runs.
        e = std::make_unique<Tedytorek>();
        e->resize(700, 500);
    }
    void TearDown() override
    {
        e.reset();
        // Print-dialog lambdas often capture a test's locals by reference; clearing the hook here
        // stops one from being called after those locals are gone.
        HakDialoguDruku = nullptr;
    }
    // Finds a frame action by its Latin-1 object name; the tests trigger menu and toolbar commands
    // through it rather than by clicking.
    QAction* A(const char* n) const { return e->Rama->Akcja(QString::fromLatin1(n)); }
    void Pokaz()
    {
        e->show();
        e->activateWindow();
        // QTest key and mouse events only reach the editor once it is the active window, so tests
        // that type or click call this first and stop if activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(e.get()));
    }

    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    std::unique_ptr<Tedytorek> e;
};

TEST_F(Edytorek, PokazujLubDrukujZachowujeMarginesyINaglowekRobiMiejsce)
{
    TMojRedit& r = *e->Redyt;
    r.CzyscEdytor();
    r.WierszLewo("Raport");
    r.MargDodaMM(12, 5, 8, 6);
    const QString plik = katalog.filePath("Raport.rtf");
    // Showing with true maximizes the window and records the path, yet leaves the document
    // unmodified and keeps the margins set just before.
    e->PokazujLubDrukuj(true, plik, -1, false, 0, 0, true);
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->isMaximized());
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    e->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/Edytorek.png"));
    EXPECT_EQ(r.MargDodaMM(), QMargins(12, 5, 8, 6));
    EXPECT_EQ(r.XstronaKonc, 0);
    EXPECT_EQ(r.FsciezkaPliku, plik);
    EXPECT_TRUE(e->windowTitle().startsWith("Raport.rtf  -   tekst formatowany (Rich Text Format)"));
    EXPECT_FALSE(r.document()->isModified()) << "writing a report is no change";

    // The header text raises the top margin from 5 to 10 mm and switches page numbering on; pages
    // 2 to 3 become the range the next print dialog is opened with.
    e->PokazujDrukujEx(true, plik, {-1}, "Lista płac", false, 2, 3, false);
    EXPECT_EQ(r.MargDodaMM(), QMargins(12, 10, 8, 6)) << "the header needs 10 mm above";
    EXPECT_TRUE(r.FdrkNumeryStr);
    EXPECT_EQ(r.FdrkTrescNag, "Lista płac");

    // The pre-selected pages are offered once; the next print offers all.
    std::vector<std::pair<int, int>> oferty;
    // Records the from and to values the print dialog is opened with and answers OK without
    // changing them.
    HakDialoguDruku = [&](QWidget*, int& od, int& do_) {
        oferty.emplace_back(od, do_);
        return true;
    };
    // No answer is queued in the scripted file dialog, but the print dialog's offer is recorded
    // before the file name is asked for.
    A("AkcjaDrukuj")->trigger(); // the PDF name is cancelled: nothing printed
    A("AkcjaDrukuj")->trigger();
    ASSERT_EQ(oferty.size(), 2u);
    EXPECT_EQ(oferty[0], std::make_pair(2, 3));
    // Once the pre-selection has been used, the second print offers 0, 0.
    EXPECT_EQ(oferty[1], std::make_pair(0, 0));
}

// The progress window's Cancel stops the print before the next page: no PDF.
TEST_F(Edytorek, AnulujWOknieDrukuEdytora)
{
    TMojRedit& r = *e->Redyt;
    r.CzyscEdytor();
    for (int i = 1; i <= 4; ++i) {
        r.WierszLewo(QStringLiteral("Strona %1").arg(i));
        r.PodzialStrony();
    }
    const QString plik = katalog.filePath("anulowany.pdf");
    dialogi.odpowiedzi.push_back(plik);
    HakDialoguDruku = [](QWidget*, int&, int&) { return true; };
    bool widoczne = false;
    // A zero-delay timer runs inside the event loop that printing keeps spinning, so the check and
    // the Cancel click happen while the progress window is open.
    QTimer::singleShot(0, [&] {
        widoczne = e->DLgDrukStop->isVisible();
        EXPECT_EQ(e->DLgDrukStop->PanelDruk->text(), "Plik PDF");
        QTest::mouseClick(e->DLgDrukStop->AnulujBtn, Qt::LeftButton);
    });
    A("AkcjaDrukuj")->trigger();
    EXPECT_TRUE(widoczne);
    EXPECT_FALSE(e->DLgDrukStop->isVisible());
    // No PDF is left behind and AktualnaDrukarka is back to null, so a cancelled print also
    // releases the printer it used.
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_EQ(AktualnaDrukarka, nullptr);
}

TEST_F(Edytorek, ZamykanieZmienionegoDokumentu)
{
    Pokaz();
    e->Redyt->insertPlainText("zmiana");
    ASSERT_TRUE(e->Redyt->document()->isModified());
    // mrAnuluj answers the save-changes question with Cancel; queued answers are used in order by
    // the next message boxes.
    Skrypt().odpowiedzi.push_back(mrAnuluj);
    e->close();
    EXPECT_TRUE(e->isVisible()) << "cancel keeps the window open";
    EXPECT_EQ(Skrypt().OstatniTekst(), "Czy zapisać zmiany do Dokument_roboczy.rtf ?");
    // mrNie closes without saving, and the empty file-dialog record shows that no save dialog was
    // opened.
    Skrypt().odpowiedzi.push_back(mrNie);
    e->close();
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(dialogi.pokazane.empty()) << "no asks no saving";

    // Saving the working document asks for a name.
    e->show();
    e->Redyt->insertPlainText("x");
    // The working document has no name of its own yet, so Zapisz opens the save dialog and offers
    // the rtf extension and filter.
    A("AkcjaZapisz")->trigger();
    ASSERT_EQ(dialogi.rodzaje, QStringList{"zapis"});
    EXPECT_EQ(dialogi.pokazane[0].rozszerzenie, "rtf");
    EXPECT_TRUE(dialogi.pokazane[0].filtr.startsWith("Tekst formatowany"));
    // A text document is offered as text.
    e->Redyt->FsciezkaPliku = katalog.filePath("notatka.txt");
    A("AkcjaJako")->trigger();
    ASSERT_EQ(dialogi.pokazane.size(), 2u);
    EXPECT_EQ(dialogi.pokazane[1].rozszerzenie, "txt");
    EXPECT_TRUE(dialogi.pokazane[1].filtr.startsWith("Dokument tekstowy  (*.txt)|*.txt|")) << dialogi.pokazane[1].filtr.toStdString();
}

// The archive folder is compared as a canonical path, case and all.
TEST_F(Edytorek, ArchiwumDokumentow)
{
    // With no archive folder set, archiving stops at a single message and no file dialog is shown.
    e->Rama->KatalogArchiwumRTF.clear();
    Skrypt().Wyczysc();
    A("AkcjaZapiszArch")->trigger();
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane[0].naglowek, "Obsługa archiwum");
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith("W danych firmy brak opisu katalogu archiwum."));
    EXPECT_TRUE(dialogi.pokazane.empty());

    QDir(katalog.path()).mkpath("Archiwum");
    // Two folders that differ only in case; on a case-sensitive file system they are distinct, and
    // the document in the lower-case one must not count as already archived.
    QDir(katalog.path()).mkpath("archiwum");
    e->Rama->KatalogArchiwumRTF = katalog.filePath("Archiwum");
    const QString obcy = katalog.filePath("archiwum/Umowa.rtf");
    const QString wlasny = katalog.filePath("Archiwum/_Kowalski Umowa.rtf");
    for (const QString& p : {obcy, wlasny}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
    }
    e->Redyt->FsciezkaPliku = obcy;
    // The message record is cleared so the count below shows the archive advice being shown
    // exactly once from here.
    Skrypt().Wyczysc();
    A("AkcjaZapiszArch")->trigger();
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_TRUE(dialogi.pokazane[0].nazwaPliku.isEmpty()) << "a folder that differs in case is not the archive";
    EXPECT_EQ(dialogi.pokazane[0].katalog, e->Rama->KatalogArchiwumRTF);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u) << "the advice once";
    // A file already inside the archive folder is offered under its own name, and the advice is
    // not repeated.
    e->Redyt->FsciezkaPliku = wlasny;
    A("AkcjaZapiszArch")->trigger();
    ASSERT_EQ(dialogi.pokazane.size(), 2u);
    EXPECT_EQ(dialogi.pokazane[1].nazwaPliku, "_Kowalski Umowa.rtf");
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
}

TEST_F(Edytorek, TrybTekstowyChowaFormatowanie)
{
    TMojRedit& r = *e->Redyt;
    // FstylNotatnik takes effect at CzyscEdytor, which re-applies the visibility and enabled state
    // of the Format menu, toolbar and formatting actions.
    r.FstylNotatnik = true;
    r.CzyscEdytor();
    EXPECT_FALSE(e->MenuFormat->menuAction()->isVisible());
    EXPECT_TRUE(e->Pasek1->isHidden());
    EXPECT_FALSE(A("AkcjaBold")->isVisible());
    EXPECT_FALSE(A("AkcjaBold")->isEnabled());
    EXPECT_FALSE(e->Rama->AkcjaWyjust->isVisible());
    EXPECT_FALSE(A("AkcjaZapiszArch")->isVisible());
    EXPECT_FALSE(A("AkcjaPisownia")->isVisible());
    EXPECT_FALSE(A("AkcjaPisownia")->isEnabled());
    r.FstylNotatnik = false;
    r.CzyscEdytor();
    EXPECT_TRUE(e->MenuFormat->menuAction()->isVisible());
    EXPECT_FALSE(e->Pasek1->isHidden());
    EXPECT_TRUE(A("AkcjaBold")->isVisible());
    EXPECT_TRUE(A("AkcjaZapiszArch")->isVisible());
    // AkcjaJustuj stays hidden even in formatted mode.
    EXPECT_FALSE(A("AkcjaJustuj")->isVisible());
    EXPECT_TRUE(A("AkcjaPisownia")->isVisible()) << "the spelling check is offered in formatted text";
    EXPECT_TRUE(A("AkcjaPisownia")->isEnabled());
    EXPECT_TRUE(A("AkcjaZegar")->isVisible());
    EXPECT_EQ(A("AkcjaWyslijEmail")->text(), "Wyślij e-mail do producenta");
}

TEST_F(Edytorek, KlawiszeIPopupInterlinii)
{
    Pokaz();
    TMojRedit& r = *e->Redyt;
    r.CzyscEdytor();
    r.WierszLewo("Akapit pierwszy");
    QTextCursor k = r.textCursor();
    k.movePosition(QTextCursor::Start);
    r.setTextCursor(k);
    r.setFocus();
    // Ctrl+J justifies the paragraph under the cursor, and AkcjaWyjust follows the new alignment
    // by becoming checked.
    QTest::keyClick(&r, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(r.textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_TRUE(e->Rama->AkcjaWyjust->isChecked());

    // Subscript, superscript and capitals toggle on the selection.
    k.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    r.setTextCursor(k);
    // Ctrl+= toggles subscript on the selected first word; a second press returns it to normal
    // alignment.
    QTest::keyClick(&r, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(r.textCursor().charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    QTest::keyClick(&r, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(r.textCursor().charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
    QTest::keyClick(&r, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(r.textCursor().charFormat().fontCapitalization(), QFont::AllUppercase);
    EXPECT_EQ(r.toPlainText(), "Akapit pierwszy\n") << "capitals are a format, the text stays";

    // Insert toggles overwrite mode on and then off again.
    QTest::keyClick(&r, Qt::Key_Insert);
    EXPECT_TRUE(r.overwriteMode());
    QTest::keyClick(&r, Qt::Key_Insert);
    EXPECT_FALSE(r.overwriteMode());

    // Ctrl + wheel zooms the view only.
    QWheelEvent kolko(QPointF(20, 20), r.viewport()->mapToGlobal(QPointF(20, 20)), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(r.viewport(), &kolko);
    EXPECT_EQ(r.Zoom(), 110);
    r.ZmianaZoom(100);

    // A spacing chosen in the pop-up keeps the spacing before and after.
    r.UstawAkpExt(28, 14, 0);
    // The pop-up runs modally, so the timer drives it: two Down presses and Return choose the row
    // that gives interline 2.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TdlgKontekst*>(TOknoWyboru::Otwarte());
        ASSERT_NE(d, nullptr);
        QTest::keyClick(d->Siatka, Qt::Key_Down);
        QTest::keyClick(d->Siatka, Qt::Key_Down);
        QTest::keyClick(d->Siatka, Qt::Key_Return);
    });
    A("AkcjaInterlin")->trigger();
    int g = 0, d = 0, il = 0;
    r.WydajAkpExt(g, d, il);
    EXPECT_EQ(il, 2);
    EXPECT_EQ(g, 28);
    EXPECT_EQ(d, 14);
}

TEST_F(Edytorek, LinkiOtwierajaTylkoStronyPoKliknieciu)
{
    std::vector<QUrl> otwarte;
    // hakAdresu routes HakOtwarciaAdresu to the lambda, which only collects the URLs the editor
    // tries to open.
    const Tpodmiana hakAdresu(HakOtwarciaAdresu, [&](const QUrl& u) { otwarte.push_back(u); });
    Pokaz();
    TMojRedit& r = *e->Redyt;
    r.CzyscEdytor();
    r.WierszLewo("Strona: https://example.org/a?b=1, poczta www.example.com.");
    r.WierszLewo("Plik: file:///etc/passwd i zwykły tekst");
    EXPECT_TRUE(otwarte.empty()) << "nothing opens on loading";
    // The address looks like a link on the screen; the document keeps no anchor.
    bool podkreslony = false;
    // Position 8 is where the address starts after the 8 characters of the prefix; the underline
    // is a layout format used for display only.
    for (const QTextLayout::FormatRange& f : r.document()->firstBlock().layout()->formats())
        podkreslony |= f.start == 8 && f.format.fontUnderline();
    EXPECT_TRUE(podkreslony);
    const QByteArray rtf = ZapiszRtf(*r.document());
    // The saved RTF holds no field, hyperlink or underline control words, so the link look never
    // reaches the file.
    EXPECT_FALSE(rtf.contains("HYPERLINK") || rtf.contains("\\field") || rtf.contains("\\ul "));
    const auto klik = [&r](const QString& slowo) {
        // Clicking three characters into the word lands inside the detected address rather than on
        // its first boundary.
        const int p = int(r.document()->toPlainText().indexOf(slowo)) + 3;
        QTextCursor k(r.document());
        k.setPosition(p);
        QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.cursorRect(k).center());
    };
    klik("https://example.org");
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0], QUrl("https://example.org/a?b=1"));
    klik("www.example.com");
    ASSERT_EQ(otwarte.size(), 2u);
    // A bare www address is opened with https added in front.
    EXPECT_EQ(otwarte[1], QUrl("https://www.example.com"));
    Skrypt().Wyczysc();
    // A file URL is refused with a message instead of being opened; plain words open nothing.
    klik("file:///etc");
    EXPECT_EQ(otwarte.size(), 2u);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith("Edytor otwiera tylko adresy stron internetowych"));
    klik("zwykły");
    EXPECT_EQ(otwarte.size(), 2u);
    QTextCursor k(r.document());
    k.setPosition(0);
    k.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    EXPECT_FALSE(k.charFormat().isAnchor());

    bool odmowa = false;
    // A javascript address still yields a valid URL but sets odmowa; the bracketed address loses
    // its brackets and trailing dot, and odmowa is cleared.
    EXPECT_TRUE(AdresLinku("javascript:alert(1)", odmowa).isValid());
    EXPECT_TRUE(odmowa);
    EXPECT_TRUE(AdresLinku("(http://a.pl).", odmowa) == QUrl("http://a.pl") && !odmowa);
}

// The home page and the update check open what the main window opens; a
// clicked link goes to the same web action.
TEST_F(Edytorek, StronyProgramuJakWOknieGlownym)
{
    TdaneInternet internet;
    internet.http_programu = QStringLiteral("https://dom.example.org/");
    internet.http_wsparcie = QStringLiteral("https://wsparcie.example.org/");
    // These two addresses are what the home-page and update actions open, in that order.
    e->Rama->UzyjDanychInternet(internet);
    TModulApli modul;
    // Created before the triggers, so both opened addresses land in odbior in trigger order.
    TodbiorLinkow odbior;
    A("AkcjaWwwProgramu")->trigger();
    A("AkcjaWwwUpgrade")->trigger();
    ASSERT_EQ(odbior.linki.size(), 2);
    EXPECT_EQ(odbior.linki[0], QUrl("https://dom.example.org/"));
    EXPECT_EQ(odbior.linki[1], QUrl("https://wsparcie.example.org/"));
    EXPECT_EQ(A("AkcjaWwwProgramu")->text(), "Strona domowa programu");
    EXPECT_EQ(A("AkcjaWwwUpgrade")->text(), "Sprawdź czy są aktualizacje");

    Pokaz();
    TMojRedit& r = *e->Redyt;
    r.CzyscEdytor();
    r.WierszLewo("Zobacz www.example.net");
    QTextCursor k(r.document());
    k.setPosition(10);
    QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.cursorRect(k).center());
    ASSERT_EQ(odbior.linki.size(), 3);
    EXPECT_EQ(odbior.linki[2], QUrl("https://www.example.net"));
}

TEST_F(Edytorek, UpuszczenieWstawiaTekstSchowkaRekordow)
{
    const TczystySchowekRekordow czystySchowek;
    TMojRedit& r = *e->Redyt;
    Pokaz();
    r.CzyscEdytor();
    r.insertPlainText("AB");
    SchowekRekordow.WlozTekst(QStringLiteral("Kowalski Jan"));
    // The MIME data carries the record clipboard text; dropping it at position 1 inserts it
    // between A and B.
    std::unique_ptr<QMimeData> dane(SejfNaMimeData());
    QTextCursor k(r.document());
    k.setPosition(1);
    const QPoint p = r.cursorRect(k).center();
    // The drag-enter is sent first and must be accepted, showing that the editor takes this kind
    // of data before the drop itself.
    QDragEnterEvent wejscie(p, Qt::CopyAction, dane.get(), Qt::LeftButton, {});
    QApplication::sendEvent(r.viewport(), &wejscie);
    EXPECT_TRUE(wejscie.isAccepted());
    QDropEvent upusc(QPointF(p), Qt::CopyAction, dane.get(), Qt::LeftButton, {});
    QApplication::sendEvent(r.viewport(), &upusc);
    EXPECT_EQ(r.toPlainText(), "AKowalski JanB");

    // "Brak" in the background palette gives the automatic background.
    r.selectAll();
    // A non-default background is set first, so the checks below show that choosing the panel
    // cleared it.
    r.PiszKolorTla(QColor(0xFF, 0xCC, 0xFF));
    // WDialogu answers the next TDlgKolorTla by clicking its fourth panel.
    WDialogu<TDlgKolorTla>([](TDlgKolorTla* d) { QTest::mouseClick(d->Panele[3], Qt::LeftButton); });
    A("AkcjaKolorTla")->trigger();
    EXPECT_EQ(r.textCursor().charFormat().background().style(), Qt::NoBrush);
    EXPECT_EQ(r.CzytKolorTla(), KolorSystemowyOkna());
}

TEST_F(Edytorek, WspolneOknoJestZwalnianePrzyZamknieciu)
{
    // The first call creates the shared editor with one line of text; the second reuses the same
    // window and appends two more lines.
    PokazEdytorTekstu(katalog.filePath("Dokument_Roboczy.RTF"), false, -1, -1, true, "Pierwszy wiersz", {});
    QPointer<Tedytorek> w = EdytorPubliczny();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->KreacjaPubliczna);
    PokazEdytorTekstu(QString(), false, -1, -1, false, QString(), {"Drugi", "Trzeci"});
    EXPECT_EQ(EdytorPubliczny(), w.data());
    EXPECT_TRUE(w->Redyt->toPlainText().contains("Pierwszy wiersz"));
    EXPECT_TRUE(w->Redyt->toPlainText().contains("Trzeci"));
    // Marking the document unmodified skips the save question, so close goes straight through.
    w->Redyt->document()->setModified(false);
    w->close();
    // Delivering deferred deletes lets the QPointer see the window that close released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(EdytorPubliczny(), nullptr);
}

} // namespace

#include "EdytorekTest.moc"
