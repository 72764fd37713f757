/*
 * Drives the OkienkaEdycji edit boxes through real Qt key, paste and input-method events in a
 * shown window. The tests check the text, the XTestOK verdict and the messages recorded by
 * Skrypt(). Each test builds its boxes, places them in a Forma, gives focus with Wejdz and feeds
 * input. Leaving with Wyjdz makes the leave-time check run. Skrypt() is shared across tests and
 * table cases, so it is cleared with Wyczysc before the input whose messages are counted.
 */
#include "framework/core/Daty.h"
#include "framework/core/Teksty.h"
#include "framework/ui/OkienkaEdycji.h"

#include "PolskieLitery.h"
#include "Podmiana.h"
#include "ZestawTestowy.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A shown, active form with the box under test and a plain box to leave to.
struct Forma {
    // Owns the window. The layout, Dalej and any box added to the layout are parented to it, so
    // the heap-made boxes are freed when the Forma goes out of scope.
    QWidget okno;
    QFormLayout* uklad = new QFormLayout(&okno);
    QLineEdit* dalej = new QLineEdit(&okno);

    // pole may be null, giving a form with only Dalej. EXPECT rather than ASSERT is used because a
    // constructor cannot return from the test.
    explicit Forma(TokienkoBaza* pole = nullptr)
    {
        if (pole)
            uklad->addRow(QStringLiteral("Pole"), pole);
        uklad->addRow(QStringLiteral("Dalej"), dalej);
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    // The tab reason mimics the user tabbing in, and processEvents delivers the focus-in before
    // any input is sent.
    void Wejdz(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Moving focus to Dalej is what starts the leave-time check of the box. The wait lets a queued
    // focus return or message run before the test asserts.
    void Wyjdz()
    {
        dalej->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
    }
};

// Goes through Ctrl+V, so the box's own paste handling runs rather than setText. The system
// clipboard is overwritten for later tests.
void Wklej(QWidget* w, const QString& tekst)
{
    QApplication::clipboard()->setText(tekst);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// Sends each character as a KeyPress with key code 0 and the character only as event text, so
// characters with no Qt key, such as ą, € or ж, reach the box. No key release is sent.
void Napisz(QWidget* w, const QString& tekst)
{
    for (QChar c : tekst) {
        QKeyEvent d(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &d);
    }
}

// One table row: utworz builds a fresh box, wpisane is typed or, when wklejone is set, pasted.
// dobre is the expected XTestOK after leaving, and tekstPo is the expected text.
struct PrzypadekOkienka {
    const char* opis;
    std::function<TokienkoBaza*()> utworz;
    QString wpisane;
    bool wklejone;
    bool dobre;
    QString tekstPo;
};

} // namespace

TEST(OkienkaEdycji, TypingAndLeavingFollowTheKindAndTheLimits)
{
    // Each factory returns a lambda, so every case gets a new box. Per the cases, 0 acts as no
    // limit: zloty(0,0) accepts 1234,5 and zloty(5,0) accepts 1000. With input0 a typed 0 stays 0,
    // with jawne0 it shows 0,00, and with neither it becomes empty.
    auto zloty = [](double min, double max, bool jawne0 = false, bool input0 = false) {
        return [=] {
            auto* o = new TokienkoZloty;
            o->setXWarMin(min);
            o->setXWarMax(max);
            o->setXJawne0(jawne0);
            o->setXinput0(input0);
            return static_cast<TokienkoBaza*>(o);
        };
    };
    // t goes to Xoffset, which the tolerance cases use as slack on the limits: with max 10 and
    // 0.5, 10,4 passes and 10,6 fails.
    auto flo = [](double min, double max, double t) {
        return [=] {
            auto* o = new TokienkoFloat;
            o->setXWarMin(min);
            o->setXWarMax(max);
            o->setXoffset(t);
            return static_cast<TokienkoBaza*>(o);
        };
    };
    // Only the minimum is set. Under data(0) the empty date passes. Under data(1012020) both an
    // empty date and 31122019 fail, while 01012020 passes.
    auto data = [](int min) {
        return [=] {
            auto* o = new TokienkoData;
            o->setXWarMin(min);
            return static_cast<TokienkoBaza*>(o);
        };
    };
    // kod is the format. Per the cases, A with U gives ALA MA, a with U gives Ala ma, A with D
    // turns a b into AB, and x with # refuses an empty box.
    auto tekst = [](const char* kod) {
        return [=] {
            auto* o = new TokienkoTekst;
            o->setXformat(QString::fromUtf8(kod));
            return static_cast<TokienkoBaza*>(o);
        };
    };
    // Expected texts are read after leaving, so they include exit formatting, e.g. 1234,5 becomes
    // 1.234,50. Refused values keep the raw input, like 6 in a box limited to exactly 5. A pasted
    // amount with dots but no comma is refused, while 1.234,56 passes.
    const std::vector<PrzypadekOkienka> przypadki = {
        {"amount refuses the minus", zloty(0, 0), "-5", false, true, "5,00"},
        {"amount accepts 0", zloty(0, 0), "0", false, true, ""},
        {"amount normalised", zloty(0, 0), "12,3", false, true, "12,30"},
        {"amount grouped", zloty(0, 0), "1234,5", false, true, "1.234,50"},
        {"only 5: 5", zloty(5, 5), "5", false, true, "5,00"},
        {"only 5: 6", zloty(5, 5), "6", false, false, "6"},
        {"at least 5: 1000", zloty(5, 0), "1000", false, true, "1.000,00"},
        {"at least 5: 4", zloty(5, 0), "4", false, false, "4"},
        {"tolerance inside", flo(1, 10, 0.5), "10,4", false, true, "10,4"},
        {"tolerance outside", flo(1, 10, 0.5), "10,6", false, false, "10,6"},
        {"typed 0 kept", zloty(0, 0, false, true), "0", false, true, "0"},
        {"0 shown as zero", zloty(0, 0, true, false), "0", false, true, "0,00"},
        {"second comma and first comma dropped", flo(0, 0, 0), ",1,2", false, true, "1,2"},
        {"date below the minimum", data(1012020), "31122019", false, false, "31.12.2019"},
        {"empty date under a minimum", data(1012020), "", false, false, ".."},
        {"empty date without limits", data(0), "", false, true, ".."},
        {"date accepted", data(1012020), "01012020", false, true, "01.01.2020"},
        {"class A with U", tekst("AU"), "ala ma", false, true, "ALA MA"},
        {"class a with U", tekst("aU"), "ala ma", false, true, "Ala ma"},
        {"class A with D", tekst("AD"), "a b", false, true, "AB"},
        {"x with # left empty", tekst("x#"), "", false, false, ""},
        {"pasted -12,5 into class N", tekst("N"), "-12,5", true, true, "-12,5"},
        {"pasted 12-5 into class N", tekst("N"), "12-5", true, true, ""},
        {"pasted 1234.56 into an amount", zloty(0, 0), "1234.56", true, false, "1234.56"},
        {"pasted 1.5 into an amount", zloty(0, 0), "1.5", true, false, "1.5"},
        {"pasted 1.234,56 into an amount", zloty(0, 0), "1.234,56", true, true, "1.234,56"},
        {"pasted 1.5 into a decimal box", flo(0, 0, 0), "1.5", true, false, "1.5"},
    };
    // The Forma lives for one iteration, so each box is destroyed before the next case. Clearing
    // Skrypt keeps the message count to this case alone.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Skrypt().Wyczysc();
        TokienkoBaza* pole = p.utworz();
        Forma f(pole);
        f.Wejdz(pole);
        if (p.wklejone)
            Wklej(pole, p.wpisane);
        else
            QTest::keyClicks(pole, p.wpisane);
        f.Wyjdz();
        EXPECT_EQ(pole->XTestOK(), p.dobre);
        EXPECT_EQ(pole->text(), p.tekstPo);
        // A refused value must keep focus in the box and give exactly one error message with the
        // error icon.
        if (!p.dobre) {
            EXPECT_EQ(QApplication::focusWidget(), pole);
            ASSERT_EQ(Skrypt().pokazane.size(), 1u);
            EXPECT_EQ(Skrypt().OstatniTekst(), "Niepoprawna wartość");
            EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
        } else if (QString::fromUtf8(p.opis) != "pasted 12-5 into class N") {
            EXPECT_TRUE(Skrypt().pokazane.empty());
        }
    }
}

// The paste of 12-5 is refused whole: the earlier 7 stays, and the message appears at paste time
// without leaving the box.
TEST(OkienkaEdycji, PasteRefusedByTheClassRestoresTheOldText)
{
    auto* pole = new TokienkoTekst;
    pole->setXformat(QStringLiteral("N"));
    Forma f(pole);
    f.Wejdz(pole);
    QTest::keyClicks(pole, "7");
    Skrypt().Wyczysc();
    Wklej(pole, QStringLiteral("12-5"));
    EXPECT_EQ(pole->text(), "7");
    EXPECT_EQ(Skrypt().OstatniTekst(), "Niepoprawna wartość");
}

// Pasted 1.234,56 is read as grouping plus decimals in both XWartosc and Zapisana. setText
// bypasses the paste path, and TestPolaOK then refuses 1234.56 and leaves the value at 0.
TEST(OkienkaEdycji, PastedDottedNumbersReadStrictly)
{
    auto* pole = new TokienkoZloty;
    Forma f(pole);
    f.Wejdz(pole);
    Wklej(pole, QStringLiteral("1.234,56"));
    f.Wyjdz();
    EXPECT_DOUBLE_EQ(pole->XWartosc(), 1234.56);
    EXPECT_DOUBLE_EQ(pole->Zapisana(), 1234.56);
    pole->setText(QStringLiteral("1234.56"));
    EXPECT_FALSE(pole->TestPolaOK());
    EXPECT_DOUBLE_EQ(pole->XWartosc(), 0); // never 123 456,00
}

// MaxLength limits only typing. Values set by code are shown whole, the amount grouped as
// 123.456,78 and the float without a question mark.
TEST(OkienkaEdycji, AValueSetByCodeIsShownWholeButTypingIsLimited)
{
    auto* l = new TokienkoLong;
    l->setMaxLength(3);
    auto* z = new TokienkoZloty;
    z->setMaxLength(4);
    auto* fl = new TokienkoFloat;
    fl->setMaxLength(4);
    Forma f(l);
    f.uklad->addRow(QStringLiteral("Z"), z);
    f.uklad->addRow(QStringLiteral("F"), fl);
    l->setXWartosc(12345);
    EXPECT_EQ(l->text(), "12345");
    EXPECT_EQ(l->XWartosc(), 12345);
    z->setXWartosc(123456.78);
    EXPECT_EQ(z->text(), "123.456,78");
    EXPECT_DOUBLE_EQ(z->XWartosc(), 123456.78);
    fl->setXWartosc(98765);
    EXPECT_FALSE(fl->text().contains(QLatin1Char('?')));
    EXPECT_DOUBLE_EQ(fl->XWartosc(), 98765);
    // A box that already holds a value checks it whole when left.
    f.Wejdz(l);
    f.Wyjdz();
    EXPECT_TRUE(l->XTestOK());
    EXPECT_EQ(l->XWartosc(), 12345);
    l->clear();
    f.Wejdz(l);
    QTest::keyClicks(l, "98765");
    EXPECT_EQ(l->text(), "987");
}

// a and b both accept only 5 and both hold 1. Each Tab out of a adds one message and returns focus
// to a, so b never starts a second message or a focus ping-pong.
TEST(OkienkaEdycji, TwoWrongBoxesGiveOneMessagePerExitAndNoLoop)
{
    auto* a = new TokienkoLong;
    a->setXWarMin(5);
    a->setXWarMax(5);
    auto* b = new TokienkoLong;
    b->setXWarMin(5);
    b->setXWarMax(5);
    Forma f(a);
    // Inserted at row 1, before Dalej, so Tab from a lands on b.
    f.uklad->insertRow(1, QStringLiteral("B"), b);
    b->setText(QStringLiteral("1"));
    f.Wejdz(a);
    QTest::keyClicks(a, "1");
    Skrypt().Wyczysc();
    QTest::keyClick(a, Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), a);
    QTest::keyClick(a, Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_EQ(Skrypt().pokazane.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), a);
    // Without taking the focus back the message still shows once.
    a->setXcofnij(false);
    QTest::keyClick(a, Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_EQ(Skrypt().pokazane.size(), 3u);
}

TEST(OkienkaEdycji, TypedLettersPassTheAnsiPageAndTheClass)
{
    // Held for the whole test. Typing ą€ж1_ into class A keeps only Ą and 1, and adding _ to
    // Xspecjal then lets _ through.
    const Tpodmiana ansi(ZnakiUnicode, false);
    auto* pole = new TokienkoTekst;
    pole->setXformat(QStringLiteral("A"));
    Forma f(pole);
    f.Wejdz(pole);
    Napisz(pole, QString::fromUtf8("ą€ж1_"));
    EXPECT_EQ(pole->text(), QString::fromUtf8("Ą1")) << "the euro sign and \"_\" are no letters of class A";
    pole->setXspecjal(QStringLiteral("_"));
    Napisz(pole, QStringLiteral("_"));
    EXPECT_EQ(pole->text(), QString::fromUtf8("Ą1_"));
}

TEST(OkienkaEdycji, EveryPolishLetterTypedIntoATextBoxIsKept)
{
    // For both Zmien states and the four formats, all Polish letters typed must survive. Format x
    // keeps their case, and X, A and L give upper case.
    Tpodmiana litery(ZnakiUnicode);
    for (const bool unicode : {true, false}) {
        litery.Zmien(unicode);
        for (const char* format : {"x", "X", "A", "L"}) {
            SCOPED_TRACE(std::string(format) + (unicode ? " unicode" : " ansi"));
            auto* pole = new TokienkoTekst;
            pole->setXformat(QString::fromLatin1(format));
            Forma f(pole);
            f.Wejdz(pole);
            PiszKlawiszami(pole, WszystkiePolskieLitery());
            const bool duze = *format != 'x';
            EXPECT_EQ(pole->text(), duze ? WszystkiePolskieLitery().toUpper() : WszystkiePolskieLitery());
        }
    }
}

// Home then Delete removes 1, and End then Backspace removes 3, leaving 2. Ctrl+A and Ctrl+X empty
// the box and put 2 on the clipboard, and Ctrl+V brings it back.
TEST(OkienkaEdycji, NavigationAndShortcutKeysAlwaysPass)
{
    auto* pole = new TokienkoLong;
    Forma f(pole);
    f.Wejdz(pole);
    QTest::keyClicks(pole, "123");
    QTest::keyClick(pole, Qt::Key_Home);
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClick(pole, Qt::Key_End);
    QTest::keyClick(pole, Qt::Key_Backspace);
    EXPECT_EQ(pole->text(), "2");
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(pole->text(), "");
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pole->text(), "2");
}

// JestMaskaDaty recognises the box by its EditMask property. The empty text is two dots, read as
// 0. KodujDate values round-trip, 29 February 2024 included.
TEST(OkienkaEdycji, DateBoxIsKnownByItsMaskAndReadsTheEmptyDateAsZero)
{
    auto* d = new TokienkoData;
    EXPECT_TRUE(JestMaskaDaty(d->property("EditMask").toString()));
    EXPECT_EQ(d->maxLength(), 10);
    Forma f(d);
    EXPECT_EQ(d->text(), "..");
    EXPECT_EQ(d->XWartosc(), 0);
    d->setXWartosc(KodujDate(2024, 2, 29));
    EXPECT_EQ(d->text(), "29.02.2024");
    EXPECT_EQ(d->XWartosc(), KodujDate(2024, 2, 29));
    d->setXWartosc(0);
    EXPECT_EQ(d->XWartosc(), 0);
}

// Fills the five kinds of boxes and saves the window image beside the executable. Only the save
// result and XWprawo are checked.
TEST(OkienkaEdycji, FormWithTheFiveBoxesIsGrabbed)
{
    auto* t = new TokienkoTekst;
    auto* z = new TokienkoZloty;
    auto* fl = new TokienkoFloat;
    auto* l = new TokienkoLong;
    auto* d = new TokienkoData;
    Forma f(t);
    f.uklad->addRow(QStringLiteral("Kwota"), z);
    f.uklad->addRow(QStringLiteral("Liczba"), fl);
    f.uklad->addRow(QStringLiteral("Ilość"), l);
    f.uklad->addRow(QStringLiteral("Data"), d);
    t->setText(QString::fromUtf8("Zażółć gęślą jaźń"));
    z->setXWprawo(true);
    z->setXWartosc(1234.5);
    fl->setXWartosc(3.25);
    l->setXNkolor(35);
    l->setXWartosc(42);
    d->setXWartosc(KodujDate(2026, 12, 13));
    EXPECT_TRUE(z->XWprawo());
    // Lets layout and painting settle before the grab.
    QTest::qWait(20);
    const QImage obraz = f.okno.grab().toImage();
    EXPECT_TRUE(obraz.save(QCoreApplication::applicationDirPath() + QStringLiteral("/okienka_edycji.png")));
}

// Input-method commits pass the same filter as keys. In a class C box holding 12, committing 3a is
// refused whole with the message, while committing 34 gives 1234.
TEST(OkienkaEdycji, TextFromAnInputMethodPassesTheSameFilter)
{
    auto* pole = new TokienkoTekst;
    pole->setXformat(QStringLiteral("C"));
    Forma f(pole);
    f.Wejdz(pole);
    QTest::keyClicks(pole, "12");
    Skrypt().Wyczysc();
    QInputMethodEvent zle;
    zle.setCommitString(QStringLiteral("3a"));
    QApplication::sendEvent(pole, &zle);
    EXPECT_EQ(pole->text(), "12");
    EXPECT_EQ(Skrypt().OstatniTekst(), "Niepoprawna wartość");
    QInputMethodEvent dobre;
    dobre.setCommitString(QStringLiteral("34"));
    QApplication::sendEvent(pole, &dobre);
    EXPECT_EQ(pole->text(), "1234");
}
