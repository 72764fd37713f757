/*
 * Drives the question, list, login, about, value and ordering dialogs without a user. Each
 * interactive test first arms PrzyModalnymOknaPytan and then calls the blocking dialog function.
 * The timer fires inside that dialog's own event loop. It works the dialog's widgets by object
 * name or button caption and closes the dialog. The test then checks the function's return value
 * and out-parameters. Arming has to come first, because the call does not return until the box is
 * closed. Pure helpers, such as the kind-character parser and the size rules, are checked
 * directly, and some boxes are saved as images under the build folder's "obrazy".
 */
#include "ZestawTestowy.h"

#include "dialogs/EdycjaWartosci.h"
#include "dialogs/ListaElementow.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/PytajNiePokazuj.h"
#include "dialogs/PytajZtabela.h"
#include "dialogs/UzytkownikHaslo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Polls every 10 ms until a modal widget is active, then runs the action once on it. The timer is
// stopped before the action, so a second modal box opened by the action (a warning, say) is not
// handled by this callback.
void PrzyModalnymOknaPytan(std::function<void(QWidget*)> akcja)
{
    // The timer has no parent; the lambda ends its life with deleteLater once the modal window is
    // found.
    auto* zegar = new QTimer;
    zegar->setInterval(10);
    QObject::connect(zegar, &QTimer::timeout, [zegar, akcja] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            zegar->stop();
            zegar->deleteLater();
            akcja(w);
        }
    });
    zegar->start();
}

QPushButton* PrzyciskOknaPytan(QWidget* w, const QString& tekst)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == tekst)
            return b;
    return nullptr;
}

} // namespace

// A leading '!' gives Uwaga, 'X' Blad and 'Y' Brak. '?' gives Info for a notice and Pytanie for a
// question. With no kind character, the same Info/Pytanie default applies and the text is left
// whole: "Zwykłe" as a question gives Pytanie and stays "Zwykłe".
TEST(OknaPytan, KindCharactersPickTheIconAndAreRemoved)
{
    struct {
        const char* tekst;
        bool pytanie;
        TikonaPola ikona;
        const char* reszta;
    } przypadki[] = {
        {"!Uwaga", false, TikonaPola::Uwaga, "Uwaga"},   {"XBłąd", true, TikonaPola::Blad, "Błąd"},
        {"?Info", false, TikonaPola::Info, "Info"},      {"?Czy", true, TikonaPola::Pytanie, "Czy"},
        {"YBez", false, TikonaPola::Brak, "Bez"},        {"Zwykły", false, TikonaPola::Info, "Zwykły"},
        {"Zwykłe", true, TikonaPola::Pytanie, "Zwykłe"},
    };
    for (const auto& p : przypadki) {
        QString t = QString::fromUtf8(p.tekst);
        EXPECT_EQ(WytnijRodzajTekstu(t, p.pytanie), p.ikona) << p.tekst;
        EXPECT_EQ(t, QString::fromUtf8(p.reszta));
    }
}

TEST(OknaPytan, ASetFlagShowsNothingAndTheBoxSetsItWhicheverButtonClosed)
{
    bool flaga = true;
    EXPECT_FALSE(PytajNiePokazuj(flaga, QString(), QStringLiteral("?Dalej"), 9, 100, 300, nullptr));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    flaga = false;
    PrzyModalnymOknaPytan([](QWidget* w) {
        w->findChild<QCheckBox*>(QStringLiteral("niePokazuj"))->setChecked(true);
        PrzyciskOknaPytan(w, QStringLiteral("Anuluj"))->click();
    });
    // Closing with Anuluj still sets the flag when the box is ticked, so "don't show again" does
    // not depend on the button.
    EXPECT_FALSE(PytajNiePokazuj(flaga, QString(), QStringLiteral("?Dalej"), 9, 100, 300, nullptr));
    EXPECT_TRUE(flaga);

    flaga = false;
    PrzyModalnymOknaPytan([](QWidget* w) {
        EXPECT_EQ(PrzyciskOknaPytan(w, QStringLiteral("Anuluj")), nullptr); // a notice has only OK
        w->findChild<QCheckBox*>(QStringLiteral("niePokazuj"))->setChecked(true);
        PrzyciskOknaPytan(w, QStringLiteral("OK"))->click();
    });
    InfoNiePokazuj(flaga, QString(), QStringLiteral("Tekst\r\ndrugi"), 8, 100, 300, nullptr);
    EXPECT_TRUE(flaga);
}

// The chosen text "nie ma" is not in the list, so row 0 is selected. The copy button puts the
// lines on the clipboard joined by "\n", without the trailing empty line and with leading spaces
// kept. Return then accepts row 1, giving " Lista 1" and index 1.
TEST(OknaPytan, TheListCopiesEveryLineAndPicksOne)
{
    QString wybrany = QStringLiteral("nie ma");
    int indeks = 7;
    PrzyModalnymOknaPytan([](QWidget* w) {
        auto* lista = w->findChild<QListWidget*>(QStringLiteral("lista"));
        EXPECT_EQ(lista->currentRow(), 0); // a chosen line not in the list selects the first
        w->findChild<QPushButton*>(QStringLiteral("doSchowka"))->click();
        lista->setCurrentRow(1);
        QTest::keyClick(lista, Qt::Key_Return);
    });
    EXPECT_TRUE(PokazListeElementow(nullptr, 200, QStringLiteral(" Kadry\r\n Lista 1\r\n"), -1, -1, 30, QString(),
                                    QStringLiteral("Lista"), wybrany, indeks));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" Kadry\n Lista 1"));
    // Skrypt() records the notice that the copy shows instead of putting up a real box.
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zawartość listy skopiowano do schowka"));
    EXPECT_EQ(wybrany, QStringLiteral(" Lista 1"));
    EXPECT_EQ(indeks, 1);
}

// The user field upper-cases what is typed: "kowalski" reads "KOWALSKI". A first Ok with an empty
// password keeps the box open and moves focus to the password field. A 302-character password
// comes back whole.
TEST(OknaPytan, TheLoginBoxWantsBothFieldsAndReturnsThemAsTyped)
{
    QString u, h;
    PrzyModalnymOknaPytan([](QWidget* w) {
        auto* eUser = w->findChild<QLineEdit*>(QStringLiteral("uzytkownik"));
        auto* eHaslo = w->findChild<QLineEdit*>(QStringLiteral("haslo"));
        EXPECT_EQ(eHaslo->echoMode(), QLineEdit::Password);
        EXPECT_EQ(eHaslo->contextMenuPolicy(), Qt::NoContextMenu);
        QTest::keyClicks(eUser, QStringLiteral("kowalski"));
        EXPECT_EQ(eUser->text(), QStringLiteral("KOWALSKI"));
        PrzyciskOknaPytan(w, QStringLiteral("Ok"))->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), eHaslo);
        const QString dlugie = QString(300, QLatin1Char('x')) + QStringLiteral("Aą");
        eHaslo->setText(dlugie);
        PrzyciskOknaPytan(w, QStringLiteral("Ok"))->click();
    });
    ASSERT_TRUE(PodajUzytkownikaHaslo(nullptr, u, h, QLatin1Char('@'), true, true, false));
    EXPECT_EQ(u, QStringLiteral("KOWALSKI"));
    EXPECT_EQ(h, QString(300, QLatin1Char('x')) + QStringLiteral("Aą"));
}

TEST(OknaPytan, TheAboutLinksTurnOrangeAndRunTheMailOperation)
{
    // The box shows the addresses it is handed and hands them to the operation.
    TdaneInternet internet;
    internet.mail_programu = QStringLiteral("biuro@example.com");
    int maili = 0;
    AkcjeOprogramie().MailZprogramu = [&](const TdaneInternet& d) {
        ++maili;
        // Compares addresses: the hook gets the very object passed to PokazOprogramie.
        EXPECT_EQ(&d, &internet);
    };
    PrzyModalnymOknaPytan([](QWidget* w) {
        auto* lacze = w->findChild<TetykietaLacza*>(QStringLiteral("mailProgramu"));
        ASSERT_NE(lacze, nullptr);
        EXPECT_EQ(lacze->text(), QStringLiteral("biuro@example.com"));
        auto* strona = w->findChild<TetykietaLacza*>(QStringLiteral("wwwProgramu"));
        ASSERT_NE(strona, nullptr);
        // No web address was set on internet, so the label shows this placeholder.
        EXPECT_EQ(strona->text(), QStringLiteral("(nie ustawiono)"));
        QEnterEvent wejscie(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        // Hovering is simulated by sending the enter event directly, with no real mouse move.
        QApplication::sendEvent(lacze, &wejscie);
        const QImage obraz = lacze->grab().toImage();
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/Oprogramie.png"));
        bool pomaranczowy = false;
        // Stops at the first pixel in the hover colour; one is enough.
        for (int y = 0; y < obraz.height() && !pomaranczowy; ++y)
            for (int x = 0; x < obraz.width() && !pomaranczowy; ++x)
                pomaranczowy = obraz.pixelColor(x, y) == TetykietaLacza::KolorWskazania();
        EXPECT_TRUE(pomaranczowy);
        EXPECT_FALSE(lacze->font().underline());
        EXPECT_EQ(w->windowTitle().trimmed(), QStringLiteral("O programie ..."));
        // Read from the other link, which was never hovered, so it holds the resting colour that
        // leaving must restore.
        const QColor przed = w->findChild<TetykietaLacza*>(QStringLiteral("wwwProgramu"))->palette().color(QPalette::WindowText);
        QEvent wyjscie(QEvent::Leave);
        QApplication::sendEvent(lacze, &wyjscie);
        EXPECT_EQ(lacze->palette().color(QPalette::WindowText), przed) << "leaving restores the links' colour";
        EXPECT_TRUE(lacze->font().underline());
        QTest::mouseClick(lacze, Qt::LeftButton);
        static_cast<QDialog*>(w)->accept();
    });
    PokazOprogramie(nullptr, internet);
    AkcjeOprogramie().MailZprogramu = nullptr;
    EXPECT_EQ(maili, 1);
}

// Each expectation is one worked case. A text field of 100 at 96 dpi is 400 wide, a number of 5 at
// 120 dpi is 60, and a date of 10 at 96 dpi is 88. A leading '<' sets doLewej and is removed, and
// '|' becomes a line break. A comment without '<' resets doLewej to false.
TEST(OknaPytan, OneValueSizeRules)
{
    EXPECT_EQ(SzerokoscEdycjiWartosci(TrodzajWartosci::Tekst, 100, 96), 400);
    EXPECT_EQ(SzerokoscEdycjiWartosci(TrodzajWartosci::Liczba, 5, 120), 60);
    EXPECT_EQ(SzerokoscEdycjiWartosci(TrodzajWartosci::Data, 10, 96), 88);
    bool doLewej = false;
    EXPECT_EQ(KomentarzWartosci(QStringLiteral("<Pierwsza|druga"), doLewej), QStringLiteral("Pierwsza\ndruga"));
    EXPECT_TRUE(doLewej);
    EXPECT_EQ(KomentarzWartosci(QStringLiteral("Środek"), doLewej), QStringLiteral("Środek"));
    EXPECT_FALSE(doLewej);
    // One item still gets 2 rows, while 12 items are held to 5 when the second argument is 5 and
    // to 10 when it is 20.
    EXPECT_EQ(WierszeOpisuIni(1, 5), 2);
    EXPECT_EQ(WierszeOpisuIni(12, 5), 5);
    EXPECT_EQ(WierszeOpisuIni(12, 20), 10);
    EXPECT_EQ(WysokoscSiatkiOpisuIni(4, 96), 113);
    EXPECT_EQ(SzerokoscOpisuIni(80, 60, 96), 200);
}

// A kind character in the cells wins over the header's: "!Uwaga" with "XA|B" shows the error icon
// but keeps the title "Uwaga". An empty header takes the application title. 'Y' leaves out the
// icon label, and a plain header gives the question icon.
TEST(OknaPytan, TheTableQuestionTakesTheTextsKindOverTheCaptions)
{
    struct {
        const char* naglowek;
        const char* komorki;
        int ikona; // TikonaPola, -1 no icon label
        const char* tytul;
    } przypadki[] = {
        {"!Uwaga", "XA|B", static_cast<int>(TikonaPola::Blad), "Uwaga"},
        {"!Uwaga", "A|B", static_cast<int>(TikonaPola::Uwaga), "Uwaga"},
        {"", "YA|B", -1, "ZORVANT"},
        {"Dni", "A|B", static_cast<int>(TikonaPola::Pytanie), "Dni"},
    };
    // Sets a known application title, so the empty-header case has a fixed value to compare
    // against.
    UstawTytulAplikacji(QStringLiteral("ZORVANT"));
    for (const auto& p : przypadki) {
        // -2 tells "callback never ran" apart from -1, "no icon label".
        int ikona = -2;
        QString tytul;
        PrzyModalnymOknaPytan([&](QWidget* w) {
            auto* l = w->findChild<QLabel*>(QStringLiteral("ikona"));
            ikona = l ? l->property("zv_ikona").toInt() : -1;
            tytul = w->windowTitle();
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/PytajZtabela.png"));
            PrzyciskOknaPytan(w, QStringLiteral("OK"))->click();
        });
        EXPECT_TRUE(PytajZtabela(nullptr, QString::fromUtf8(p.naglowek), {60, 40}, Qt::black, Qt::gray, 2,
                                 QStringLiteral("stopka"), QString::fromUtf8(p.komorki), QStringLiteral("Tytuł"),
                                 QMargins(4, 4, 4, 4)));
        EXPECT_EQ(ikona, p.ikona) << p.naglowek << " " << p.komorki;
        EXPECT_EQ(tytul, QString::fromUtf8(p.tytul));
    }
}

// The list starts at row 0 ("a"). Up at the first row and down at the last both do nothing. Two
// real downs carry "a" to the end: b, c, a. Cancel returns false and leaves the list as it was,
// even after a move in the box.
TEST(OknaPytan, OrderingAListNeverMovesPastItsEnds)
{
    QStringList lista{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    PrzyModalnymOknaPytan([](QWidget* w) {
        auto* gora = w->findChild<QPushButton*>(QStringLiteral("wGore"));
        auto* dol = w->findChild<QPushButton*>(QStringLiteral("wDol"));
        gora->click(); // the first line up: nothing
        dol->click();
        dol->click();
        dol->click(); // past the end: nothing
        PrzyciskOknaPytan(w, QStringLiteral("OK"))->click();
    });
    ASSERT_TRUE(UstalKolejnoscListy(nullptr, QString(), lista, 0));
    EXPECT_EQ(lista, QStringList({"b", "c", "a"}));
    PrzyModalnymOknaPytan([](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("wDol"))->click();
        PrzyciskOknaPytan(w, QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(UstalKolejnoscListy(nullptr, QString(), lista, 0));
    EXPECT_EQ(lista, QStringList({"b", "c", "a"}));
}
