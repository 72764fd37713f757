/*
 * Checks TModulApli, the application module. It covers the edit-box and combo context menus and
 * their actions, and the global ModulApli pointer and HakMenuKontekstowego hook that exist only
 * while a module does. It also covers mail and web links, file download over the test network, and
 * the Obrazki picture collections. Most tests build a module, send a context-menu event to a
 * widget or call a module method, then read what the hooks recorded: Skrypt() for shown messages,
 * a URL handler for opened links, TsiecTestowa for requests. Forms get the menus only if the
 * module already exists when UstawWygladFormy runs. Several tests save grabbed images beside the
 * executable for visual review, and only the save itself is checked.
 */
#include "framework/core/System.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include "HakiTestowe.h"
#include "SiecTestowa.h"
#include "ZestawTestowy.h"
#include "WygladTestowy.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Sends the right click that asks a widget for its context menu.
void PoprosOMenu(QWidget* w)
{
    // A scroll area handles a mouse-reason context-menu event through its viewport, so the event
    // is delivered there, as a real right click would be.
    if (auto* obszar = qobject_cast<QAbstractScrollArea*>(w))
        w = obszar->viewport(); // a click lands on the visible area
    // Both the local point and the global point are derived from the same widget point (5,5), so
    // they agree wherever the widget sits on screen.
    QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers the event synchronously, so the menu is already open and its actions are
    // already enabled or disabled when this returns.
    QApplication::sendEvent(w, &zdarzenie);
}

// Holds a module for a test and closes both of its popups before the module is destroyed, so a
// menu left open by a failing check does not outlive the test.
struct TmodulNaCzas {
    TModulApli modul;
    // The destructor body runs before the member modul is destroyed, so both popup pointers are
    // still valid here.
    ~TmodulNaCzas()
    {
        modul.APopupOkienEdit->hide();
        modul.APopupDlaCombo->hide();
    }
};

} // namespace

// The module registers itself as the global ModulApli and installs the context-menu hook for its
// lifetime, and clears both on destruction. The table checks each shared action's text, tooltip,
// ImageIndex property, shortcut and icon.
TEST(ModulApli, ActionsMenusAndTheGlobalReference)
{
    // No other module may be alive before this test, or the pointer check would fail.
    EXPECT_EQ(ModulApli, nullptr);
    {
        TModulApli modul;
        EXPECT_EQ(ModulApli, &modul);
        EXPECT_TRUE(bool(HakMenuKontekstowego));
        struct Takcja {
            QAction* akcja;
            const char* tekst;
            const char* podpowiedz;
            int obraz;
            QKeySequence skrot;
        };
        // Tooltips are compared exactly, so the padding spaces around most of them, and the
        // missing spaces for the calculator and calendar entries, are part of the expectation.
        const Takcja akcje[] = {
            {modul.A_Cofnij, "Cofnij", " Cofnij ", 36, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {modul.A_Wytnij, "Wytnij", " Wytnij do schowka ", 30, QKeySequence(Qt::CTRL | Qt::Key_X)},
            {modul.A_kopiuj, "Kopiuj", " Kopiuj do schowka ", 31, QKeySequence(Qt::CTRL | Qt::Key_C)},
            {modul.A_wklej, "Wklej", " Wklej ze schowka ", 32, QKeySequence(Qt::CTRL | Qt::Key_V)},
            {modul.A_calosc, "Zaznacz całość", " Zaznacz całość ", 33, QKeySequence(Qt::CTRL | Qt::Key_A)},
            {modul.A_Edycja, "Ustaw tryb edycji bazy", " Ustaw tryb edycji bazy ", 4, {}},
            {modul.A_Kalkul, "Wstaw wynik z kalkulatora", "Wstaw wynik z kalkulatora", 77, {}},
            {modul.A_Kalend, "Wstaw datę z kalendarza", "Wstaw datę z kalendarza", 76, {}},
            {modul.A_WyslijMail, "Wyślij e-mail do producenta", " Wyślij e-mail do producenta ", 174, {}},
            {modul.Mcb_Kopiuj, "Kopiuj do schowka", " Kopiuj do schowka ", 31, {}},
            {modul.Mcb_Wklej, "Wklej ze schowka", " Wklej ze schowka ", 32, {}},
            {modul.Mcb_Czysc, "Wyczyść treść", " Wyczyść treść ", 30, {}},
        };
        for (const auto& a : akcje) {
            SCOPED_TRACE(a.tekst);
            EXPECT_EQ(a.akcja->text(), QString::fromUtf8(a.tekst));
            EXPECT_EQ(a.akcja->toolTip(), QString::fromUtf8(a.podpowiedz));
            // The ImageIndex values are compared as given in the table; they tie each action to a
            // picture number in the form icon collection.
            EXPECT_EQ(a.akcja->property("ImageIndex").toInt(), a.obraz);
            EXPECT_EQ(a.akcja->shortcut(), a.skrot);
            EXPECT_FALSE(a.akcja->icon().isNull());
        }
        EXPECT_EQ(modul.A_stronaWww->text(), QString::fromUtf8("Ustaw stronę www"));
        EXPECT_EQ(modul.A_PobierzInfo->text(), QStringLiteral("Pobierz info o aktualizacjach"));
        // With no control or dataset chosen yet, the edit-mode action starts disabled.
        EXPECT_FALSE(modul.A_Edycja->isEnabled());
        // The edit menu in its order, separators included.
        QStringList pozycje;
        // Separators have no object name, so each one is recorded as "-" to keep its place in the
        // compared order.
        for (QAction* a : modul.APopupOkienEdit->actions())
            pozycje << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        EXPECT_EQ(pozycje, QStringList({"A_Kalkul", "A_Kalend", "-", "A_calosc", "A_kopiuj", "A_wklej", "A_Wytnij",
                                        "A_Cofnij", "-", "A_Edycja"}));
        // These counts must match the Obrazki collections checked further down: 220 form icons and
        // 88 small application icons.
        EXPECT_EQ(modul.SpisIkonForm.Count(), 220);
        EXPECT_EQ(modul.IkonyApli16.Count(), 88);
        EXPECT_EQ(modul.SpisIkonForm.rozmiar, SkalujIkone(19));
    }
    // The inner scope has ended, so the module's destructor has run and must have reset both the
    // global pointer and the hook.
    EXPECT_EQ(ModulApli, nullptr);
    EXPECT_FALSE(bool(HakMenuKontekstowego));
}

// The clock-face and wallpaper indices are read from the current colour style each time, not fixed
// when the module is built.
TEST(ModulApli, ClockFaceAndWallpaperFollowTheStyle)
{
    TModulApli modul;
    {
        const TwygladTestowy wyglad(sa_Lazurowy, true);
        // Traced: the guard's scheme gives face 9 and wallpaper 2, sa_JasDzien gives face 0 and
        // wallpaper 1, and sa_SzarNieb gives wallpaper 0.
        EXPECT_EQ(modul.NrIndeksuTarczyZegara(), 9);
        EXPECT_EQ(TModulConst::DajIndeksTapety(), 2);
        UstawStylKolorow(sa_JasDzien, true);
        EXPECT_EQ(modul.NrIndeksuTarczyZegara(), 0);
        EXPECT_EQ(TModulConst::DajIndeksTapety(), 1);
        UstawStylKolorow(sa_SzarNieb, true);
        EXPECT_EQ(TModulConst::DajIndeksTapety(), 0);
    }
    // The frame picture number depends only on the flag: true gives 0 and false gives 1, with no
    // style in force.
    EXPECT_EQ(TModulConst::NrObrazkaKadr(true), 0);
    EXPECT_EQ(TModulConst::NrObrazkaKadr(false), 1);
}

// Opens the edit menu over a read-only box and over a plain box in the same form. It checks that
// the calculator, calendar and paste items follow the box's state, and that OstatnieOkienko names
// the box clicked last.
TEST(ModulApli, ReadOnlyBoxOpensTheMenuWithTheToolItemsDisabled)
{
    TmodulNaCzas m;
    // The test calculator and calendar objects must stay alive for the whole test; without them
    // the tool items stay disabled for any box, as the next test shows.
    const TkalkulatorTestowy kalkulator;
    const TkalendarzTestowy kalendarz;
    QWidget forma;
    auto* zwykle = new QLineEdit(QStringLiteral("12,50"), &forma);
    auto* tylkoOdczyt = new QLineEdit(QStringLiteral("stałe"), &forma);
    tylkoOdczyt->setReadOnly(true);
    // Styling the form attaches the module's menu to its edit boxes, which is why the module is
    // created first.
    UstawWygladFormy(&forma);
    forma.show();

    PoprosOMenu(tylkoOdczyt);
    EXPECT_TRUE(m.modul.APopupOkienEdit->isVisible());
    EXPECT_EQ(m.modul.OstatnieOkienko(), tylkoOdczyt);
    EXPECT_FALSE(m.modul.A_Kalkul->isEnabled());
    EXPECT_FALSE(m.modul.A_Kalend->isEnabled());
    EXPECT_FALSE(m.modul.A_wklej->isEnabled());
    EXPECT_FALSE(m.modul.A_Edycja->isEnabled());
    // The popup is hidden before the next request, so the second check starts from a closed menu.
    m.modul.APopupOkienEdit->hide();

    PoprosOMenu(zwykle);
    EXPECT_EQ(m.modul.OstatnieOkienko(), zwykle);
    EXPECT_TRUE(m.modul.A_Kalkul->isEnabled());
    EXPECT_TRUE(m.modul.A_Kalend->isEnabled());
    EXPECT_TRUE(m.modul.A_calosc->isEnabled());
    EXPECT_FALSE(m.modul.A_Edycja->isEnabled());
    // The grab is saved for a person to look at; nothing checks its pixels.
    QPixmap obraz = m.modul.APopupOkienEdit->grab();
    obraz.save(QCoreApplication::applicationDirPath() + QStringLiteral("/menu_okienka_edycji.png"));
    m.modul.APopupOkienEdit->hide();
}

// No calculator or calendar object exists here, so even a plain writable box gets both tool items
// disabled.
TEST(ModulApli, WithoutHooksTheToolItemsAreDisabled)
{
    TmodulNaCzas m;
    QLineEdit pole;
    // The box is not in a styled form, so the menu is attached directly.
    m.modul.PodlaczMenu(&pole);
    PoprosOMenu(&pole);
    EXPECT_FALSE(m.modul.A_Kalkul->isEnabled());
    EXPECT_FALSE(m.modul.A_Kalend->isEnabled());
}

// Deciding whether Paste is possible must only read the clipboard. The dataChanged counter proves
// that nothing is written, both when the clipboard is empty and when it holds text.
TEST(ModulApli, OpeningAMenuLeavesTheClipboardAlone)
{
    TmodulNaCzas m;
    QClipboard* schowek = QGuiApplication::clipboard();
    QLineEdit pole(QStringLiteral("tekst"));
    m.modul.PodlaczMenu(&pole);

    // An empty clipboard first: the menu must not put any text there while checking it.
    schowek->clear();
    int zmian = 0;
    // The box is the connection's context object, so the counting lambda is disconnected when the
    // box is destroyed at the end of the test.
    QObject::connect(schowek, &QClipboard::dataChanged, &pole, [&] { ++zmian; });
    PoprosOMenu(&pole);
    const QMimeData* dane = schowek->mimeData();
    EXPECT_TRUE(!dane || !dane->hasText());
    EXPECT_TRUE(schowek->text().isEmpty());
    EXPECT_EQ(zmian, 0);

    // With text on the clipboard, the menu must leave that text unchanged and must enable Paste.
    schowek->setText(QStringLiteral("w schowku"));
    zmian = 0;
    PoprosOMenu(&pole);
    EXPECT_EQ(schowek->text(), QStringLiteral("w schowku"));
    EXPECT_EQ(zmian, 0);
    EXPECT_TRUE(m.modul.A_wklej->isEnabled());
}

TEST(ModulApli, CalculatorResultIsPastedAndAMemoGetsNoTarget)
{
    TmodulNaCzas m;
    TkalkulatorTestowy kalkulator;
    // The test calculator answers with this value when the module opens it.
    kalkulator.wartosc = 1234.5;
    QWidget forma;
    auto* pole = new QLineEdit(&forma);
    auto* memo = new QPlainTextEdit(&forma);
    UstawWygladFormy(&forma);
    PoprosOMenu(pole);
    m.modul.A_Kalkul->trigger();
    EXPECT_EQ(pole->text(), QStringLiteral("1234,50"));
    // ostatniCel records the target widget the module handed to the calculator.
    EXPECT_EQ(kalkulator.ostatniCel, pole);

    PoprosOMenu(memo);
    m.modul.A_Kalkul->trigger();
    // A memo is not passed as a target, yet the result is still inserted into it, as the next
    // check shows.
    EXPECT_EQ(kalkulator.ostatniCel, nullptr);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("1234,50"));

    kalkulator.odpowiedz = false; // closed without inserting
    pole->clear();
    PoprosOMenu(pole);
    m.modul.A_Kalkul->trigger();
    // When the calculator is closed without inserting, the box stays as it was, here empty after
    // clear().
    EXPECT_TRUE(pole->text().isEmpty());
}

// A box with a date input mask gets the calendar but never the calculator. The calendar receives
// the box's whole text, and the date it returns replaces all of that text, whatever the cursor
// position. A plain box gets the date inserted at its cursor.
TEST(ModulApli, DateBoxNeverOffersTheCalculatorAndAPickedDateReplacesItAll)
{
    TmodulNaCzas m;
    const TkalkulatorTestowy kalkulator;
    TkalendarzTestowy kalendarz;
    kalendarz.data = QStringLiteral("15.03.2025");
    QWidget forma;
    auto* data = new QLineEdit(&forma);
    data->setInputMask(QStringLiteral("99.99.9999;_"));
    data->setText(QStringLiteral("01.01.2024"));
    // The cursor is placed inside the date, so a result of "15.03.2025" shows that the whole text
    // was replaced rather than inserted at position 3.
    data->setCursorPosition(3);
    UstawWygladFormy(&forma);
    PoprosOMenu(data);
    // The mask "99.99.9999;_" is what marks this box as a date box here.
    EXPECT_FALSE(m.modul.A_Kalkul->isEnabled());
    EXPECT_TRUE(m.modul.A_Kalend->isEnabled());
    m.modul.A_Kalend->trigger();
    // The calendar receives the box's current text "01.01.2024" as its starting date.
    EXPECT_EQ(kalendarz.otrzymany, QStringLiteral("01.01.2024"));
    EXPECT_EQ(kalendarz.ostatniCel, data);
    EXPECT_EQ(data->text(), QStringLiteral("15.03.2025"));

    // In a plain box the date goes in at the cursor.
    auto* zwykle = new QLineEdit(QStringLiteral("Data: "), &forma);
    // This box was created after the form was styled, so it gets the menu only through this
    // explicit call.
    m.modul.PodlaczMenu(zwykle);
    PoprosOMenu(zwykle);
    EXPECT_TRUE(m.modul.A_Kalkul->isEnabled());
    m.modul.A_Kalend->trigger();
    EXPECT_EQ(zwykle->text(), QStringLiteral("Data: 15.03.2025"));
}

// An editable combo gets the CustomContextMenu policy and the module's combo menu, even though the
// click lands on its inner line edit. A drop-down-only combo keeps Qt's default menu policy.
TEST(ModulApli, EditableComboGetsTheComboMenuAndADropDownListKeepsItsOwn)
{
    TmodulNaCzas m;
    QWidget forma;
    auto* edytowalny = new QComboBox(&forma);
    edytowalny->setEditable(true);
    edytowalny->setEditText(QStringLiteral("Kowalski"));
    auto* lista = new QComboBox(&forma);
    lista->addItems({QStringLiteral("a"), QStringLiteral("b")});
    UstawWygladFormy(&forma);
    // A non-editable combo has no text to copy or paste, so styling leaves its policy alone.
    EXPECT_EQ(lista->contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_EQ(edytowalny->contextMenuPolicy(), Qt::CustomContextMenu);

    // A clipboard holding only blanks counts as nothing to paste, which disables Mcb_Wklej below.
    QGuiApplication::clipboard()->setText(QStringLiteral("  "));
    edytowalny->lineEdit()->selectAll();
    PoprosOMenu(edytowalny->lineEdit()); // the click lands on the box's edit line
    EXPECT_TRUE(m.modul.APopupDlaCombo->isVisible());
    EXPECT_FALSE(m.modul.APopupOkienEdit->isVisible());
    EXPECT_EQ(m.modul.OstatniCombo(), edytowalny);
    EXPECT_TRUE(m.modul.Mcb_Kopiuj->isEnabled());
    EXPECT_FALSE(m.modul.Mcb_Wklej->isEnabled()); // blanks only
    EXPECT_TRUE(m.modul.Mcb_Czysc->isEnabled());
    // Copy takes the combo's whole current text.
    m.modul.Mcb_Kopiuj->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Kowalski"));
    // The selection covers "Kow"; pasting "Ja" over it gives "Ja" + "alski" = "Jaalski".
    edytowalny->lineEdit()->setSelection(0, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("Ja"));
    // The slot is called directly because Mcb_Wklej was disabled when the menu opened over the
    // blank clipboard, and an explicitly disabled action ignores trigger().
    m.modul.Mcb_WklejClick();
    EXPECT_EQ(edytowalny->currentText(), QStringLiteral("Jaalski"));
    m.modul.Mcb_Czysc->trigger();
    EXPECT_TRUE(edytowalny->currentText().isEmpty());
}

// A form styled while no module exists gets no custom menu. PodlaczMenu leaves alone a box that
// already has a menu policy of its own.
TEST(ModulApli, FormStyledBeforeTheModuleGetsNoMenus)
{
    QWidget forma;
    auto* pole = new QLineEdit(&forma);
    UstawWygladFormy(&forma);
    // Without a module, UstawWygladFormy leaves the default context-menu policy in place.
    EXPECT_EQ(pole->contextMenuPolicy(), Qt::DefaultContextMenu);
    // A box with a menu of its own is left alone.
    TmodulNaCzas m;
    // ActionsContextMenu marks the box as having its own menu, which PodlaczMenu must keep.
    pole->setContextMenuPolicy(Qt::ActionsContextMenu);
    m.modul.PodlaczMenu(pole);
    EXPECT_EQ(pole->contextMenuPolicy(), Qt::ActionsContextMenu);
}

// ------------------------------------------------------------------ mail
TEST(ModulApli, MailLinkKeepsReservedCharactersAndLineBreaks)
{
    // Traced body: "|" and the lone "\r" each become CRLF, while the lone "\n" is dropped. So
    // "druga\n linia" becomes "druga linia", and the decoded body reads "pierwsza linia\r\ndruga
    // linia\r\ntrzecia & 100% #1".
    const QUrl link = LinkMailto(QStringLiteral("biuro@example.com"), QStringLiteral("a&b?c#d"),
                                 QStringLiteral("pierwsza linia|druga\n linia\rtrzecia & 100% #1"));
    const QString tekst = link.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("mailto:biuro@example.com?")));
    // The line breaks appear percent-encoded as "%0D%0A" in the fully encoded form.
    EXPECT_TRUE(tekst.contains(QStringLiteral("%0D%0A")));
    const QUrl wczytany(tekst);
    EXPECT_EQ(wczytany.path(), QStringLiteral("biuro@example.com"));
    // An unescaped "#" in the subject or body would have started a fragment; an empty fragment
    // shows it stayed inside the query.
    EXPECT_TRUE(wczytany.fragment().isEmpty());
    const QUrlQuery zapytanie(wczytany);
    // Exactly two items show that the "&" and "?" inside the values did not split off extra query
    // items.
    EXPECT_EQ(zapytanie.queryItems().size(), 2);
    EXPECT_EQ(zapytanie.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("a&b?c#d"));
    EXPECT_EQ(zapytanie.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("pierwsza linia\r\ndruga linia\r\ntrzecia & 100% #1"));
}

// An address is accepted only as a single local part, one "@", and a dotted domain. Query or
// fragment characters, spaces, line breaks, a second "@", a missing part and a domain starting
// with "-" are all rejected.
TEST(ModulApli, MailAddressCheck)
{
    const struct {
        const char* adres;
        bool dobry;
    } przypadki[] = {
        {"biuro@example.com", true},
        {"jan.kowalski+place@firma.com.pl", true},
        {"a@b.pl", true},
        {"", false},
        {"biuro", false},
        {"biuro@", false},
        {"@example.com", false},
        {"biuro@example", false},
        {"biuro@example.com?cc=inny@zly.pl", false},
        {"biuro@example.com&body=x", false},
        {"biuro@example.com#x", false},
        {"bi uro@example.com", false},
        {"biuro@exa mple.com", false},
        {"biuro@example.com\r\nBcc: x@y.pl", false},
        {"a@b@example.com", false},
        {"biuro@-example.com", false},
    };
    // SCOPED_TRACE puts the failing address into the failure message.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.adres);
        EXPECT_EQ(AdresPocztyPoprawny(QString::fromUtf8(p.adres)), p.dobry);
    }
}

namespace {

// Receives the links the program opens instead of the desktop.
class TodbiorLinkow : public QObject {
    Q_OBJECT
public:
    // The URLs that QDesktopServices would have opened, in the order they were opened.
    QList<QUrl> linki;
    // While this object lives, QDesktopServices::openUrl for these three schemes calls the Otworz
    // slot instead of starting a desktop program. The slot is looked up by name, which is why the
    // class needs Q_OBJECT and the moc include at the end of the file.
    TodbiorLinkow()
    {
        for (const char* s : {"mailto", "https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "Otworz");
    }
    // URL handlers are global to the application, so they are removed here; otherwise a later test
    // would call into a destroyed object.
    ~TodbiorLinkow() override
    {
        for (const char* s : {"mailto", "https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
public Q_SLOTS:
    // Must stay a slot with this exact name, because setUrlHandler refers to it by string.
    void Otworz(const QUrl& url) { linki << url; }
};

} // namespace

// A well-formed address opens exactly one mailto link, with the subject decoded intact and "|" in
// the body turned into CRLF. An address carrying extra query text opens nothing and shows one
// message quoting it. Web pages open only for http or https.
TEST(ModulApli, MailGoesToTheMailProgramOnlyWithAPlainAddress)
{
    TModulApli modul;
    TodbiorLinkow odbior;
    // "&" in the subject must survive as text, not as a query separator.
    modul.Mailuniwersal(QStringLiteral("biuro@example.com"), QStringLiteral("Temat & więcej"),
                        QStringLiteral("raz|dwa"));
    ASSERT_EQ(odbior.linki.size(), 1);
    const QUrlQuery z(odbior.linki[0]);
    EXPECT_EQ(z.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QString::fromUtf8("Temat & więcej"));
    EXPECT_EQ(z.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("raz\r\ndwa"));
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // The address itself carries a query part, so AdresPocztyPoprawny rejects it before any link
    // is built.
    modul.Mailuniwersal(QStringLiteral("biuro@example.com?bcc=x@y.pl"), QString(), QString());
    EXPECT_EQ(odbior.linki.size(), 1);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("biuro@example.com?bcc=x@y.pl")));

    // Web pages: only http and https addresses open.
    modul.WwwUniwersal(QStringLiteral("https://example.com/strona"));
    // A file: URL is dropped without a link, so the handler list grows only by the https page.
    modul.WwwUniwersal(QStringLiteral("file:///etc/passwd"));
    ASSERT_EQ(odbior.linki.size(), 2);
    EXPECT_EQ(odbior.linki[1], QUrl(QStringLiteral("https://example.com/strona")));
}

// MailZprogramu asks which kind of mail is wanted. Answering mrTak uses mail_zamawiam and mrNie
// uses mail_programu, as the two recorded link paths show.
TEST(ModulApli, OrderMailAsksAndUsesTheOrderAddress)
{
    TdaneInternet internet;
    internet.mail_zamawiam = QStringLiteral("zamowienia@example.com");
    internet.mail_programu = QStringLiteral("biuro@example.com");
    TModulApli modul;
    TodbiorLinkow odbior;
    // Skrypt().odpowiedzi supplies the answers that the shown question will receive, one per call.
    Skrypt().odpowiedzi = {mrTak};
    modul.MailZprogramu(internet);
    Skrypt().odpowiedzi = {mrNie};
    modul.MailZprogramu(internet);
    ASSERT_EQ(odbior.linki.size(), 2);
    EXPECT_EQ(odbior.linki[0].path(), QStringLiteral("zamowienia@example.com"));
    EXPECT_EQ(odbior.linki[1].path(), QStringLiteral("biuro@example.com"));
    // At least three messages were shown across the two calls, and the first one carries the
    // kind-of-mail header.
    ASSERT_GE(Skrypt().pokazane.size(), 3u);
    EXPECT_EQ(Skrypt().pokazane[0].naglowek, QString::fromUtf8("Rodzaj wiadomości e-mail"));
}

// ------------------------------------------------------------- downloads
namespace {

// Fixture for WwwPobranoPlik. The module uses the test network, the program page is a valid https
// address, and the target file already holds "stara treść", so every test can check whether the
// old file survived.
class Pobieranie : public ::testing::Test {
protected:
    // UstawSiec routes the module's requests to siec, which records each requested URL in zadania
    // and replies as configured.
    void SetUp() override
    {
        internet.http_programu = QStringLiteral("https://example.com/");
        modul.UstawSiec(&siec);
        plik = katalog.filePath(QStringLiteral("info.rtf"));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The old content every failing case must leave untouched.
        f.write("stara treść");
    }
    // Returns an empty array when the file cannot be opened, so a missing file never compares
    // equal to the old content.
    QByteArray Tresc() const
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TdaneInternet internet;
    TModulApli modul;
    TsiecTestowa siec;
    QTemporaryDir katalog;
    QString plik;
    const QString adres = QStringLiteral("https://example.com/info.rtf");
};

} // namespace

// Without a usable program page (empty, http, ftp, or https with no host), InternetOk fails and
// the download gives up before any request or message. With a valid page whose probe gets no
// answer, only the probe is sent.
TEST_F(Pobieranie, NoConnectionReturnsAtOnceAndKeepsTheOldFile)
{
    // Each of these strings makes InternetOk return false.
    for (const char* strona : {"", "http://example.com/", "ftp://example.com/", "https://"}) {
        SCOPED_TRACE(strona);
        internet.http_programu = QString::fromLatin1(strona);
        EXPECT_FALSE(modul.InternetOk(internet));
        EXPECT_FALSE(modul.WwwPobranoPlik(internet, adres, QStringLiteral("XBłąd"), plik));
    }
    // None of the four pages produced a request or a message.
    EXPECT_TRUE(siec.zadania.isEmpty());
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_EQ(Tresc(), QByteArray("stara treść"));

    // A good https page, so a probe is sent this time; its failure is set on the next lines.
    internet.http_programu = QStringLiteral("https://example.com/");
    siec.naglowek.status = 0; // no server answered
    siec.naglowek.blad = QNetworkReply::HostNotFoundError;
    EXPECT_FALSE(modul.WwwPobranoPlik(internet, adres, QStringLiteral("XBłąd"), plik));
    // The single request is the probe; the file itself is never requested after the probe fails.
    EXPECT_EQ(siec.zadania.size(), 1);
    EXPECT_EQ(Tresc(), QByteArray("stara treść"));
}

// Cut-off transfers, HTTP errors, an announced size over LimitPobieranegoPliku, and a body that
// turns out larger than the limit all fail the same way. The old file keeps its content, one
// message is shown, and no extra file is left in the folder.
TEST_F(Pobieranie, AFailedTransferLeavesTheOldFileIntact)
{
    const struct {
        const char* opis;
        Todpowiedz odp;
    } przypadki[] = {
        {"zerwane w połowie", {QByteArray("nowa treść, niepełna"), 200, QNetworkReply::RemoteHostClosedError, -1}},
        {"błąd serwera", {QByteArray("<html>404</html>"), 404, QNetworkReply::ContentNotFoundError, -1}},
        {"zapowiedziany za duży", {QByteArray("x"), 200, QNetworkReply::NoError, LimitPobieranegoPliku + 1}},
        {"za duży", {QByteArray(int(LimitPobieranegoPliku) + 10, 'x'), 200, QNetworkReply::NoError, -1}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Skrypt().Wyczysc();
        siec.pobranie = p.odp;
        // The message passed here starts with "X"; the shown text is checked below only for the
        // no-connection phrase.
        EXPECT_FALSE(modul.WwwPobranoPlik(internet, adres, QString::fromUtf8("XNie pobrano pliku."), plik));
        EXPECT_EQ(Tresc(), QByteArray("stara treść"));
        // Skrypt().Wyczysc() at the top of each case makes this count cover the current case
        // alone.
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QString::fromUtf8("brak połączenia z internetem")));
        // Only info.rtf may remain, so no partial or temporary file is left beside the target.
        EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList({"info.rtf"}));
    }
    // Only https addresses are fetched.
    Skrypt().Wyczysc();
    // zadania is cleared so that the count below covers this call alone.
    siec.zadania.clear();
    EXPECT_FALSE(modul.WwwPobranoPlik(internet, QStringLiteral("http://example.com/info.rtf"), QStringLiteral("XBłąd"), plik));
    EXPECT_EQ(siec.zadania.size(), 1); // the probe only
    EXPECT_EQ(Tresc(), QByteArray("stara treść"));
}

// A complete reply replaces the file's content, and the replacement has every execute bit cleared
// even though the old file had ExeOwner. The probe of the program page is requested first, then
// the file.
TEST_F(Pobieranie, ACompleteFileReplacesTheOldOneAndIsNeverExecutable)
{
    // The owner execute bit is set beforehand, so the check below shows that the download clears
    // it.
    QFile::setPermissions(plik, QFile::permissions(plik) | QFileDevice::ExeOwner);
    siec.pobranie = {QByteArray("nowa treść"), 200, QNetworkReply::NoError, 10};
    EXPECT_TRUE(modul.WwwPobranoPlik(internet, adres, QStringLiteral("XBłąd"), plik));
    EXPECT_EQ(Tresc(), QByteArray("nowa treść"));
    // All three execute bits, for owner, group and others, must be clear.
    EXPECT_FALSE(QFile::permissions(plik) & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    EXPECT_TRUE(Skrypt().pokazane.empty());
    // Two requests, in order: the program page first, then the file's address.
    EXPECT_EQ(siec.zadania, (QList<QUrl>{QUrl(QStringLiteral("https://example.com/")), QUrl(adres)}));
}

// A notice is owner-only whatever the umask; a link in its place is refused,
// never written through.
TEST_F(Pobieranie, ANoticeIsOwnerOnlyAndNeverWrittenThroughALink)
{
    // ZwyklaMaska is held for the whole test.
    const ZwyklaMaska maska;
    QFile::remove(plik);
    siec.pobranie = {QByteArray("nowa treść"), 200, QNetworkReply::NoError, 10};
    ASSERT_TRUE(modul.WwwPobranoPlik(internet, adres, QStringLiteral("XBłąd"), plik));
    // The file did not exist beforehand, so these bits come from how the download creates it:
    // 0600, read and write for the owner only.
    EXPECT_EQ(BityPraw(plik), 0600);

    const QString cel = katalog.filePath(QStringLiteral("cel.txt"));
    {
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cudzy plik");
    }
    QFile::remove(plik);
    // The target path is now a symbolic link to another file.
    ASSERT_TRUE(QFile::link(cel, plik));
    Skrypt().Wyczysc();
    // The download must fail rather than write through the link.
    EXPECT_FALSE(modul.WwwPobranoPlik(internet, adres, QStringLiteral("XBłąd"), plik));
    QFile f(cel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("cudzy plik"));
    // The link itself is left in place, and so is the file it points to, with its content
    // unchanged.
    EXPECT_TRUE(QFileInfo(plik).isSymLink());
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
}

// -------------------------------------------------------------- pictures
TEST(Obrazki, EveryPictureOfEveryCollectionIsReal)
{
    // For each collection the table gives its name, picture count and first and last picture
    // names. Every picture is then drawn and must have the collection's size and at least two
    // distinct colours.
    const struct {
        const TkolekcjaObrazow* k;
        const char* nazwa;
        int ile;
        const char* pierwszy;
        const char* ostatni;
    } kolekcje[] = {
        {&Obrazki::IkoRozmaite(), "icIkoRozmaite", 10, "00_zegar202", "09_zegar192"},
        {&Obrazki::IkoApli32(), "icIkoApli32", 30, "Item1", "Item30"},
        {&Obrazki::IkoSys32(), "icIkoSys32", 4, "00_IkoInfo32", "03_IkoPytaj32"},
        {&Obrazki::IkoApli16(), "icIkoApli16", 88, "Item1", "Item88"},
        {&Obrazki::IkoKalkul(), "icIkoKalkul", 27, "Kalk0", "Kalk26"},
        {&Obrazki::IkonyForm(), "icKolekcjaIkonForm", 220, "Item1", "Item220"},
        {&Obrazki::AKLZ(), "icKolekcja_AKLZ", 4, "Archiwum100x30", "Zestaw100x30"},
        {&Obrazki::PIT(), "icKolekcjaPIT", 6, "00_IFT1R", "05_PITSORT"},
        {&Obrazki::Filtra(), "icKolekcjaFiltra", 4, "FB0", "FB3"},
        {&Obrazki::Tapety(), "icKolekcjaTapet", 3, "t0-WinX", "t2-Lazur"},
        {&Obrazki::Schematy(), "icKolekcjaSchem", 4, "m0_bez_stylu", "m3_qvx_lazu"},
        {&Obrazki::Wizard(), "icKolekcjaWizard", 2, "KadWizard", "ZesWizard"},
        {&Obrazki::Witamy(), "icKolekcjaWitamy", 1, "EkrWitamy960x660", "EkrWitamy960x660"},
    };
    // The table must list every collection that Wszystkie returns, so a collection added there
    // fails this check until it is added here.
    EXPECT_EQ(Obrazki::Wszystkie().size(), std::size(kolekcje));
    EXPECT_EQ(Obrazki::Witamy().Rozmiar(), QSize(960, 660));
    EXPECT_EQ(Obrazki::AKLZ().Rozmiar(), QSize(100, 30));
    for (const auto& k : kolekcje) {
        SCOPED_TRACE(k.nazwa);
        EXPECT_EQ(k.k->Nazwa(), QString::fromLatin1(k.nazwa));
        ASSERT_EQ(k.k->Count(), k.ile);
        EXPECT_EQ(k.k->NazwaObrazka(0), QString::fromUtf8(k.pierwszy));
        EXPECT_EQ(k.k->NazwaObrazka(k.ile - 1), QString::fromUtf8(k.ostatni));
        // Indices one past the end and -1 return a null pixmap rather than failing.
        EXPECT_TRUE(k.k->Obrazek(k.ile).isNull());
        EXPECT_TRUE(k.k->Obrazek(-1).isNull());
        for (int i = 0; i < k.ile; ++i) {
            SCOPED_TRACE(i);
            // ARGB32 makes pixel() return comparable QRgb values, whatever format the picture was
            // drawn in.
            const QImage o = k.k->Obrazek(i).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(o.size(), k.k->Rozmiar());
            QSet<QRgb> kolory;
            // The sampled rows are spaced height/64 apart, at least 1, and the loop stops once two
            // colours are found. A 960×660 picture samples every 10th row, while a 16-pixel icon
            // samples every row.
            for (int y = 0; y < o.height() && kolory.size() < 2; y += std::max(1, o.height() / 64))
                for (int x = 0; x < o.width() && kolory.size() < 2; ++x)
                    kolory.insert(o.pixel(x, y));
            // At least two colours rule out a blank or single-colour fill.
            EXPECT_GE(kolory.size(), 2);
        }
    }
}

// The three tick-box icons must differ from each other. Named icon numbers must come from a theme,
// a style or their own drawing, with a theme name set. Pictures that share a drawing kind, or that
// belong to one collection, must still differ.
TEST(Obrazki, TickBoxesDifferAndNamedNumbersShowTheirMeaning)
{
    const auto& f = Obrazki::IkonyForm();
    // The three icons are compared as whole images, so any pixel difference passes.
    const QImage pole = f.Obrazek(nrIkonyPole).toImage();
    const QImage zazn = f.Obrazek(nrIkonyPoleZaznaczone).toImage();
    const QImage jasne = f.Obrazek(nrIkonyPoleJasne).toImage();
    EXPECT_NE(pole, zazn);
    EXPECT_NE(pole, jasne);
    EXPECT_NE(zazn, jasne);
    // Named numbers come from the theme, the style or their own drawing, never the numbered tile.
    for (int nr : {nrIkonyEdycja, nrIkonyWytnij, nrIkonyKopiuj, nrIkonyWklej, nrIkonyCalosc, nrIkonyCofnij,
                   nrIkonyKalendarz, nrIkonyKalkulator, nrIkonyMail}) {
        SCOPED_TRACE(nr);
        // Opis describes how a picture number is produced; Kafelek is the numbered tile that these
        // named numbers must not use.
        EXPECT_NE(f.Opis(nr)->rysunek, Trysunek::Kafelek);
        EXPECT_FALSE(f.Opis(nr)->motyw.isEmpty());
    }
    // System picture 2 is QStyle's critical message-box icon.
    EXPECT_EQ(Obrazki::IkoSys32().Opis(2)->standard, int(QStyle::SP_MessageBoxCritical));
    EXPECT_EQ(Obrazki::IkoRozmaite().Opis(0)->rysunek, Trysunek::Tarcza);
    EXPECT_EQ(Obrazki::IkoRozmaite().Opis(9)->rysunek, Trysunek::Tarcza);
    // Both clock faces are drawn as Tarcza, yet their images must differ.
    EXPECT_NE(Obrazki::IkoRozmaite().Obrazek(0).toImage(), Obrazki::IkoRozmaite().Obrazek(9).toImage());
    EXPECT_NE(Obrazki::Schematy().Obrazek(0).toImage(), Obrazki::Schematy().Obrazek(3).toImage());
    EXPECT_NE(Obrazki::Tapety().Obrazek(1).toImage(), Obrazki::Tapety().Obrazek(2).toImage());
}

// Lays one sample of each collection and a selection of form icons onto a 1000×900 sheet for a
// person to look at. Only a successful save is checked.
TEST(Obrazki, ContactSheetForReview)
{
    // One picture per collection and the named form icons, side by side.
    QImage arkusz(1000, 900, QImage::Format_ARGB32);
    // The white fill keeps empty areas of the sheet from showing uninitialised memory.
    arkusz.fill(Qt::white);
    QPainter k(&arkusz);
    int x = 4, y = 4, wiersz = 0;
    // Places pictures left to right with 4-pixel gaps, and wraps to a new row when the next
    // picture would pass the sheet's width. Each row is as tall as its tallest picture; for
    // example, two 32-pixel icons sit at x=4 and x=40.
    auto Dodaj = [&](const QPixmap& p) {
        if (x + p.width() > arkusz.width()) {
            x = 4;
            y += wiersz + 4;
            wiersz = 0;
        }
        k.drawPixmap(x, y, p);
        x += p.width() + 4;
        wiersz = std::max(wiersz, p.height());
    };
    // A fixed list of form icon numbers, each requested at 32×32.
    for (int nr : {4, 30, 31, 32, 33, 36, 76, 77, 174, 216, 218, 219, 0, 1, 100})
        Dodaj(Obrazki::IkonyForm().Obrazek(nr, QSize(32, 32)));
    // Up to six pictures from each collection; the large welcome screen is skipped here and added
    // once at half size below.
    for (const TkolekcjaObrazow* kol : Obrazki::Wszystkie())
        for (int i = 0; i < std::min(kol->Count(), 6); ++i)
            if (kol != &Obrazki::Witamy())
                Dodaj(kol->Obrazek(i));
    // 480×330 is half the welcome screen's 960×660, so it fits the sheet.
    Dodaj(Obrazki::Witamy().Obrazek(0, QSize(480, 330)));
    k.end();
    // The painter was ended before saving, so the image is complete.
    EXPECT_TRUE(arkusz.save(QCoreApplication::applicationDirPath() + QStringLiteral("/obrazki.png")));
}

#include "ModulApliTest.moc"
