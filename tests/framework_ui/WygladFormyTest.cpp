/*
 * Checks the form-look helpers by building plain Qt widgets, passing them to one helper at a time
 * and then reading widget state, grabbed pixels or the messages the test kit recorded. The helpers
 * covered are form look and width correction, popup placement, quiet setters, button rows, radio
 * groups, panel tabs, virtual lists, switches, action bars and error display. TstylNaCzas puts a
 * style in force for its scope. ThakNaCzas collects each widget handed to the context-menu hook
 * and clears the hook when destroyed, so both must exist before the call they observe. Grabbed
 * images are written beside the test executable through Wyjscie so they can be inspected after a
 * run.
 */
#include "framework/core/Bledy.h"
#include "framework/core/HakBledowBazy.h"
#include "framework/core/Kolory.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Panele.h"
#include "framework/ui/PasekAkcji.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include "ZestawTestowy.h"
#include "WygladTestowy.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Puts one of the program's styles (or the plain look) "in force" for the
// test's duration.
struct TstylNaCzas : TwygladTestowy {
    // When aktywny is false the base always gets sa_Win10nor and false, whatever styl says. For
    // example TstylNaCzas(false, sa_Lazurowy) passes sa_Win10nor, while TstylNaCzas(true,
    // sa_Lazurowy) passes sa_Lazurowy.
    explicit TstylNaCzas(bool aktywny, TstylAplikacji styl = sa_SzarNieb)
        : TwygladTestowy(aktywny ? styl : sa_Win10nor, aktywny)
    {
    }
};

// Records into widziane each widget the context-menu hook is called with, so a test can tell which
// controls got a menu. The hook is one global, so a second instance would replace the first one's
// lambda, and either destructor clears it for both.
struct ThakNaCzas {
    QList<QWidget*> widziane;
    ThakNaCzas()
    {
        // The lambda captures this, so the object must outlive every call to the hook; clearing
        // the hook in the destructor keeps that true.
        HakMenuKontekstowego = [this](QWidget* w) { widziane << w; };
    }
    ~ThakNaCzas() { HakMenuKontekstowego = nullptr; }
};

// Builds a path in the folder of the running executable, where the grabbed images below are saved.
QString Wyjscie(const QString& nazwa) { return QCoreApplication::applicationDirPath() + u'/' + nazwa; }

} // namespace

// A form named "cEnTrAlA" in mixed case gets special treatment, so whatever picks it out by name
// must ignore case.
TEST(WygladFormy, CentralaGetsFontAndMenusButKeepsWidthAndCaption)
{
    const TstylNaCzas styl(true);
    const ThakNaCzas hak;
    QDialog forma;
    forma.setObjectName(QStringLiteral("cEnTrAlA"));
    forma.setWindowTitle(QStringLiteral("Płace"));
    auto* pole = new QLineEdit(&forma);
    // Under the same style, an ordinary bordered dialog passed flags 0 loses the width correction
    // and gets its caption prefixed (see the next test). This form keeps its width of 400 and its
    // caption.
    forma.resize(400, 300);
    UstawWygladFormy(&forma, 0, 0);
    EXPECT_EQ(forma.font().family(), QStringLiteral("Tahoma"));
    // The hook saw the child edit box, so the look reaches the form's children and not only the
    // form itself.
    EXPECT_TRUE(hak.widziane.contains(pole));
    EXPECT_EQ(forma.width(), 400);
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Płace"));
}

TEST(WygladFormy, WidthFlagsAndCaptionUnderTheProgramsStyle)
{
    // One row per case: whether the program style is on, the flags and width passed to
    // UstawWygladFormy, the window kind, whether it has a border, and the width and caption
    // expected afterwards.
    struct Tprzypadek {
        bool styl;
        int flagi;
        int szerokosc;
        bool dialog;
        bool bezRamki;
        int oczekiwanaSzerokosc; // -1: 400 minus the correction of this screen
        const char* tytul;
    };
    // The correction is taken from this machine's own scaling, so the expectations hold on any
    // screen. For example, a correction of 4 makes the first row expect 396.
    const int korekta = KorektaSzerokosci(ProcentSkalowania(nullptr));
    // Read across the rows: flag 4 with a width of 0 changes nothing, flag 4 with 250 sets
    // SkalujWartosc(250), adding flag 1 to it cancels any change, and flag 2 keeps 400. The
    // two-space caption prefix appears only on dialogs under the program style.
    const Tprzypadek przypadki[] = {
        {true, 0, 0, true, false, 400 - korekta, "  Okno"},
        {true, 4, 0, true, false, 400, "  Okno"},                          // flag 4, width 0: unchanged
        {true, 4, 250, true, false, SkalujWartosc(250), "  Okno"},         // flag 4: the scaled width
        {true, 1 + 4, 250, true, false, 400, "  Okno"},                    // flags 1 + 4: nothing
        {true, 2, 0, true, false, 400, "  Okno"},
        {true, 0, 0, true, true, 400, "  Okno"},                           // no border: no correction
        {true, 0, 0, false, false, 400 - korekta, "Okno"},                 // not a dialog: caption kept
        {false, 0, 0, true, false, 400, "Okno"},                           // no program style: nothing
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "flagi " << p.flagi << " styl " << p.styl << " dialog " << p.dialog);
        const TstylNaCzas styl(p.styl);
        // The unique_ptr owns a fresh, unshown 400 by 300 form in each iteration, so no case sees
        // another case's changes.
        std::unique_ptr<QWidget> forma(p.dialog ? new QDialog : new QWidget);
        if (p.bezRamki)
            forma->setWindowFlag(Qt::FramelessWindowHint);
        forma->setWindowTitle(QStringLiteral("Okno"));
        forma->resize(400, 300);
        // UstawWygladFormy reports success in every row, even the one without the program style,
        // where it changes nothing.
        EXPECT_TRUE(UstawWygladFormy(forma.get(), p.flagi, p.szerokosc));
        EXPECT_EQ(forma->width(), p.oczekiwanaSzerokosc);
        EXPECT_EQ(forma->windowTitle(), QString::fromUtf8(p.tytul));
        // The font becomes Tahoma in every row, including the one without the program style.
        EXPECT_EQ(forma->font().family(), QStringLiteral("Tahoma"));
    }
}

// The correction grows by one pixel for each step of 24 PPI: 96, 120 and 144 PPI give 4, 5 and 6.
TEST(WygladFormy, WidthCorrectionFollowsTheScaling)
{
    EXPECT_EQ(KorektaSzerokosci(ProcentSkalowaniaPPI(96)), 4);
    EXPECT_EQ(KorektaSzerokosci(ProcentSkalowaniaPPI(120)), 5);
    EXPECT_EQ(KorektaSzerokosci(ProcentSkalowaniaPPI(144)), 6);
}

// Under the plain look an invalid colour falls back to KolorStylu(3), and a valid colour is used
// as given. The tab variant paints the page colour and turns the tab widget into document mode.
TEST(WygladFormy, FormColourVariants)
{
    const TstylNaCzas styl(false);
    QWidget a, b, c;
    UstawWygladFormyKolor(&a, QColor(), 0, 0);
    EXPECT_EQ(a.palette().color(QPalette::Window), KolorStylu(3));
    UstawWygladFormyKolor(&b, QColor(10, 20, 30), 0, 0);
    EXPECT_EQ(b.palette().color(QPalette::Window), QColor(10, 20, 30));
    QTabWidget karty(&c);
    UstawWygladFormyKarty(&c, &karty, 3, 0, 0);
    EXPECT_EQ(c.palette().color(QPalette::Window), KolorStronyPageControl());
    EXPECT_TRUE(karty.documentMode());
}

TEST(WygladFormy, PopupUnderAControlStaysOnItsScreen)
{
    struct Tprzypadek {
        QRect ekran;
        QPoint lewyDolny;
        QSize kontrolka;
        QSize okno;
        QPoint oczekiwany;
    };
    const QRect glowny(0, 0, 1920, 1040);
    const QRect drugi(1920, 200, 1280, 1000); // right of the first, lower down
    // Traced on the main screen: for x 1800 the popup is 200 wide and 1800 + 200 passes 1920, so x
    // becomes 1800 + 80 - 200 = 1680. For y 1000 the popup is 150 tall and 1000 + 150 passes 1040,
    // so y becomes 1000 - 20 - 150 = 830. A popup 1030 tall fits neither below nor above (100 - 90
    // - 1030 is negative), so y is clamped to 0.
    const Tprzypadek przypadki[] = {
        {glowny, {100, 120}, {80, 20}, {200, 150}, {100, 120}},         // fits under
        {glowny, {1800, 120}, {80, 20}, {200, 150}, {1680, 120}},       // flush right with the control
        {glowny, {100, 1000}, {80, 20}, {200, 150}, {100, 830}},        // above the control
        {glowny, {1800, 1000}, {80, 20}, {200, 150}, {1680, 830}},      // both
        {glowny, {10, 100}, {80, 90}, {200, 1030}, {10, 0}},            // never above the top
        {drugi, {1950, 300}, {80, 20}, {200, 150}, {1950, 300}},        // second screen: its own edges
        {drugi, {3150, 300}, {80, 20}, {200, 150}, {3030, 300}},
        {drugi, {1950, 1150}, {80, 20}, {200, 150}, {1950, 980}},
        {drugi, {1925, 250}, {80, 40}, {200, 990}, {1925, 200}},        // the screen's top stands for 0
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.lewyDolny.x() << "," << p.lewyDolny.y());
        // On the second screen the bounds are its own: its bottom is 200 + 1000 = 1200. In the
        // last row y would be 250 - 40 - 990 = -780, so it is clamped to the screen's top at 200.
        EXPECT_EQ(PunktPodKontrolkaNaEkranie(p.lewyDolny, p.kontrolka, p.okno.width(), p.okno.height(), p.ekran),
                  p.oczekiwany);
    }
}

// For a QLineEdit the point moves two pixels left and up from the control's global bottom-left
// corner; for a plain widget it does not move. The form is shown first so mapToGlobal reflects its
// placed geometry.
TEST(WygladFormy, PopupUnderAnEditBoxMovesTwoPixels)
{
    QWidget forma;
    forma.setGeometry(100, 100, 300, 200);
    auto* pole = new QLineEdit(&forma);
    pole->setGeometry(10, 10, 100, 22);
    auto* zwykly = new QWidget(&forma);
    zwykly->setGeometry(10, 50, 100, 22);
    forma.show();
    const QPoint p1 = PunktPodKontrolka(pole, 50, 50);
    const QPoint p2 = PunktPodKontrolka(zwykly, 50, 50);
    EXPECT_EQ(p1, pole->mapToGlobal(QPoint(0, 22)) - QPoint(2, 2));
    EXPECT_EQ(p2, zwykly->mapToGlobal(QPoint(0, 22)));
}

namespace {

// A check box whose state cannot be set. It records its failure instead of
// throwing: an exception must not unwind through Qt's setChecked.
class TpoleZlosliwe : public QCheckBox {
public:
    // Counts calls to checkStateSet, which Qt makes when setChecked changes the state in code.
    int odmowy = 0;
    bool blokadaPrzyOdmowie = false;

protected:
    // Saving signalsBlocked here shows whether the quiet setter had blocked signals at the moment
    // the control reacted.
    void checkStateSet() override
    {
        ++odmowy;
        blokadaPrzyOdmowie = signalsBlocked();
    }
};

} // namespace

TEST(WygladFormy, QuietSettersFireNothingAndRestoreTheSignals)
{
    QCheckBox pole;
    QSignalSpy klik(&pole, &QAbstractButton::toggled);
    // The quiet setter changes the state without emitting toggled.
    UstawCheckBoxCicho(&pole, true);
    EXPECT_TRUE(pole.isChecked());
    EXPECT_EQ(klik.count(), 0);
    pole.setChecked(false); // set by code outside the quiet setter: the handler runs
    EXPECT_EQ(klik.count(), 1);

    QWidget rodzic;
    auto* r1 = new QRadioButton(&rodzic);
    auto* r2 = new QRadioButton(&rodzic);
    QSignalSpy k1(r1, &QAbstractButton::toggled);
    // A checked auto-exclusive radio button ignores a plain setChecked(false). The test checks
    // that r1 still ends up unchecked and that autoExclusive is on again afterwards.
    UstawRadioCicho(r1, true);
    UstawRadioCicho(r1, false);
    EXPECT_FALSE(r1->isChecked());
    EXPECT_EQ(k1.count(), 0);
    EXPECT_TRUE(r1->autoExclusive());
    r2->setChecked(true);

    TpoleZlosliwe zle;
    QSignalSpy kz(&zle, &QAbstractButton::toggled);
    // The check box reacts to the state being set, yet no signal may escape and the signals must
    // be unblocked again when the setter returns.
    UstawCheckBoxCicho(&zle, true);
    EXPECT_EQ(zle.odmowy, 1);
    EXPECT_TRUE(zle.blokadaPrzyOdmowie); // the failing control ran with its signals blocked
    EXPECT_FALSE(zle.signalsBlocked());
    EXPECT_EQ(kz.count(), 0);
}

// The row ends the layout: a stretch, then OK (the default, Enter) and Anuluj.
TEST(WygladFormy, OkAnulujRowEndsTheLayout)
{
    QDialog d;
    auto* uklad = new QVBoxLayout(&d);
    auto* pole = new QLineEdit(&d);
    uklad->addWidget(pole);
    // The helper appends one horizontal row after the existing edit box, so the vertical layout
    // ends up with exactly two items.
    const TprzyciskiOkAnuluj p = DodajPrzyciskiOkAnuluj(uklad, &d);
    ASSERT_EQ(uklad->count(), 2);
    auto* wiersz = qobject_cast<QHBoxLayout*>(uklad->itemAt(1)->layout());
    ASSERT_NE(wiersz, nullptr);
    ASSERT_EQ(wiersz->count(), 3);
    EXPECT_NE(wiersz->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(wiersz->itemAt(1)->widget(), p.ok);
    EXPECT_EQ(wiersz->itemAt(2)->widget(), p.anuluj);
    EXPECT_EQ(p.ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(p.anuluj->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(p.ok->parentWidget(), &d);
    EXPECT_EQ(p.anuluj->parentWidget(), &d);
    EXPECT_TRUE(p.ok->isDefault());
    EXPECT_FALSE(p.anuluj->isDefault());
    QSignalSpy ok(p.ok, &QPushButton::clicked);
    d.show();
    pole->setFocus();
    // Return pressed in the edit box clicks OK, because OK is the dialog's default button.
    QTest::keyClick(pole, Qt::Key_Return);
    EXPECT_EQ(ok.count(), 1);
}

namespace {
// The row's widgets left to right; nullptr stands for a stretch.
std::vector<QWidget*> Rzad(const QHBoxLayout* wiersz)
{
    // A spacer item is stored as nullptr, so each stretch keeps its position in the sequence.
    std::vector<QWidget*> r;
    for (int i = 0; i < wiersz->count(); ++i)
        r.push_back(wiersz->itemAt(i)->spacerItem() ? nullptr : wiersz->itemAt(i)->widget());
    return r;
}
} // namespace

// The screen-or-printer row keeps each dialog's order, stretch, extra buttons
// (in the tab order too, though made before the row) and closing caption.
TEST(WygladFormy, ScreenOrPrinterRowInEachDialogsOrder)
{
    // szyk spells out the row left to right: W, D and Z stand for the three buttons, + for the
    // extra button and | for a stretch. zamknij is the closing button's caption.
    struct Przypadek {
        const char* szyk;
        const char* zamknij;
        bool dodatkowy;
    };
    for (const Przypadek& c : {Przypadek{"WDZ", "Anuluj", false}, Przypadek{"|ZDW", "Anuluj", false},
                               Przypadek{"DW|Z", "Zamknij", false}, Przypadek{"WD+Z", "Anuluj", true},
                               Przypadek{"|+WDZ", "Anuluj", true}}) {
        SCOPED_TRACE(c.szyk);
        QDialog d;
        auto* uklad = new QVBoxLayout(&d);
        auto* pole = new QLineEdit(&d);
        uklad->addWidget(pole);
        // The extra button is created before the row, so its place in the tab chain has to come
        // from the helper rather than from the order of creation.
        QPushButton* inny = c.dodatkowy ? new QPushButton(QStringLiteral("Drukarka"), &d) : nullptr;
        bool naEkran = false;
        const TprzyciskiEkranDruk p =
            DodajPrzyciskiEkranDruk(uklad, &d, naEkran, c.szyk, c.dodatkowy ? QList<QWidget*>{inny} : QList<QWidget*>{},
                                    QString::fromLatin1(c.zamknij));
        ASSERT_EQ(uklad->count(), 2);
        ASSERT_EQ(uklad->itemAt(1)->layout(), p.wiersz);
        std::vector<QWidget*> oczekiwany;
        // For example, "|+WDZ" expects a stretch, then the extra button, Wyświetl, Drukuj and the
        // closing button.
        for (const char* z = c.szyk; *z; ++z)
            oczekiwany.push_back(*z == 'W' ? p.wyswietl : *z == 'D' ? p.drukuj : *z == 'Z' ? p.zamknij
                                                         : *z == '+' ? inny : nullptr);
        EXPECT_EQ(Rzad(p.wiersz), oczekiwany);
        EXPECT_EQ(p.wyswietl->text(), QStringLiteral("Wyświetl"));
        EXPECT_EQ(p.drukuj->text(), QStringLiteral("Drukuj"));
        EXPECT_EQ(p.zamknij->text(), QString::fromLatin1(c.zamknij));
        EXPECT_EQ(p.wyswietl->objectName(), QStringLiteral("BtnWyswietl"));
        EXPECT_EQ(p.drukuj->objectName(), QStringLiteral("BtnDrukuj"));
        // The closing button's object name is "Btn" followed by its caption, so "Zamknij" gives
        // BtnZamknij.
        EXPECT_EQ(p.zamknij->objectName(), QStringLiteral("Btn") + QString::fromLatin1(c.zamknij));
        for (QPushButton* b : {p.wyswietl, p.drukuj, p.zamknij}) {
            EXPECT_EQ(b->parentWidget(), &d);
            EXPECT_FALSE(b->isDefault()) << "the dialog keeps its own default";
        }
        // Tab walks the row left to right.
        std::vector<QWidget*> przyciski;
        // Stretches are dropped here, so only real widgets are walked along the focus chain.
        for (QWidget* w : oczekiwany)
            if (w)
                przyciski.push_back(w);
        for (std::size_t i = 1; i < przyciski.size(); ++i)
            EXPECT_EQ(przyciski[i - 1]->nextInFocusChain(), przyciski[i]) << i;

        d.show();
        // Wyświetl sets naEkran to true and accepts, Drukuj sets it to false and accepts, and the
        // closing button rejects. The dialog is shown again before each click because accepting or
        // rejecting hides it.
        p.wyswietl->click();
        EXPECT_TRUE(naEkran);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
        d.show();
        p.drukuj->click();
        EXPECT_FALSE(naEkran);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        d.show();
        p.zamknij->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
}

// With a choice of its own the dialog decides: the buttons only report it.
TEST(WygladFormy, ScreenOrPrinterRowReportsTheChoice)
{
    QDialog d;
    auto* uklad = new QVBoxLayout(&d);
    std::vector<bool> wybory;
    // This overload is given a callback in place of a bool reference, and the two buttons only
    // pass their choice to it.
    const TprzyciskiEkranDruk p = DodajPrzyciskiEkranDruk(uklad, &d, [&](bool naEkran) { wybory.push_back(naEkran); });
    d.show();
    p.wyswietl->click();
    p.drukuj->click();
    EXPECT_EQ(wybory, (std::vector<bool>{true, false}));
    EXPECT_TRUE(d.isVisible()) << "nothing accepted behind the dialog's back";
    p.zamknij->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(wybory.size(), 2U);
}

TEST(WygladFormy, RadioGroup)
{
    // A group with no buttons answers -1 and nullptr, and setting -1 on it does nothing.
    TradioGrupa pusta;
    EXPECT_EQ(pusta.DajWybrany(), -1);
    pusta.UstawWybrany(-1);
    EXPECT_EQ(pusta.rButton(0), nullptr);

    QWidget rodzic;
    std::vector<QRadioButton*> przyciski{new QRadioButton(&rodzic), new QRadioButton(&rodzic),
                                         new QRadioButton(&rodzic)};
    TradioGrupa g;
    g.Inicjuj(przyciski);
    QList<QRadioButton*> klikniete;
    g.UstawNaKlik([&](QRadioButton* b) { klikniete << b; });
    EXPECT_EQ(g.DajWybrany(), -1);
    g.UstawWybrany(1);
    EXPECT_EQ(g.DajWybrany(), 1);
    EXPECT_TRUE(klikniete.isEmpty()); // set quietly
    // Both 7 (past the three buttons) and -1 leave the selection at 1.
    g.UstawWybrany(7);
    g.UstawWybrany(-1);
    EXPECT_EQ(g.DajWybrany(), 1);
    przyciski[2]->setChecked(true); // code sets a state: the handler runs once, for the checked one
    ASSERT_EQ(klikniete.size(), 1);
    EXPECT_EQ(klikniete[0], przyciski[2]);
    EXPECT_EQ(g.rButton(3), nullptr);
    // After Zniszcz the group no longer reacts when its buttons change.
    g.Zniszcz();
    przyciski[0]->setChecked(true);
    EXPECT_EQ(klikniete.size(), 1);
}

TEST(WygladFormy, PanelsActAsTabSheets)
{
    QWidget forma;
    TMojPanel a(&forma), b(&forma), c(&forma);
    a.setEnabled(false);
    b.setEnabled(false);
    c.setEnabled(false);
    {
        TNibyKarty karty;
        karty.Inicjuj({&a, &b, &c}, true, 0, true, false);
        // With every panel disabled, Inicjuj leaves no panel active.
        EXPECT_EQ(karty.Paktywny, nullptr);
    }
    b.setEnabled(true);
    c.setEnabled(true);
    TNibyKarty karty;
    // Index 1 picks b, which is now enabled. The active panel gets colour 98, value 11 and bold
    // text in KolorTextInfo0, an enabled inactive panel gets 99, and a disabled panel gets grey
    // text.
    karty.Inicjuj({&a, &b, &c}, true, 1, true, true);
    ASSERT_EQ(karty.Paktywny, &b);
    EXPECT_EQ(b.XkolorAuto(), 98);
    EXPECT_EQ(b.XliniaElem(), 11);
    EXPECT_TRUE(b.font().bold());
    EXPECT_EQ(b.palette().color(QPalette::WindowText), KolorTextInfo0());
    EXPECT_EQ(c.XkolorAuto(), 99);
    EXPECT_EQ(a.palette().color(QPalette::WindowText), KolorSzary());

    // Hover: the inactive panel under the mouse takes its colour, and back.
    QEvent wejscie(QEvent::Enter), wyjscie(QEvent::Leave);
    QApplication::sendEvent(&c, &wejscie);
    EXPECT_EQ(c.XkolorAuto(), 100);
    QApplication::sendEvent(&c, &wyjscie);
    EXPECT_EQ(c.XkolorAuto(), 99);
    // Hovering the active panel leaves it at 98.
    QApplication::sendEvent(&b, &wejscie);
    EXPECT_EQ(b.XkolorAuto(), 98);

    // Ustaw refuses the disabled panel and keeps b active. Moving to c gives c colour 98, puts b
    // back to 99 and drops b's bold.
    EXPECT_FALSE(karty.Ustaw(&a));
    EXPECT_EQ(karty.Paktywny, &b);
    EXPECT_TRUE(karty.Ustaw(&c));
    EXPECT_EQ(c.XkolorAuto(), 98);
    EXPECT_EQ(b.XkolorAuto(), 99);
    EXPECT_FALSE(b.font().bold());
}

namespace {

// Holds a model of ile rows named "Pozycja 0" onwards; when zaznaczane is set, odd rows start
// checked. The model is declared first, so the view is destroyed before it and never outlives its
// model.
struct TlistaTestowa {
    QStandardItemModel model;
    QListView widok;
    explicit TlistaTestowa(int ile, bool zaznaczane = false)
    {
        for (int i = 0; i < ile; ++i) {
            auto* w = new QStandardItem(QStringLiteral("Pozycja %1").arg(i));
            if (zaznaczane) {
                w->setCheckable(true);
                w->setCheckState(i % 2 ? Qt::Checked : Qt::Unchecked);
            }
            model.appendRow(w);
        }
        widok.setModel(&model);
        widok.resize(200, 220);
    }
};

} // namespace

TEST(WygladFormy, ListStateBelongsToEachValue)
{
    TlistaTestowa dane(10);
    TVirLista pusta;
    // A TVirLista bound to no view answers -1 or false to every call.
    EXPECT_EQ(pusta.Ustaw(3), -1);
    EXPECT_FALSE(pusta.IdxOk(0));
    EXPECT_EQ(pusta.Zaznacz(0, true), -1);

    TVirLista lista;
    lista.IniZwyczajna(&dane.widok, true);
    // Ustaw clamps to the rows that exist and moves the view's current row: 500 on ten rows gives
    // 9, and -4 gives 0.
    EXPECT_EQ(lista.Ustaw(500), 9);
    EXPECT_EQ(dane.widok.currentIndex().row(), 9);
    EXPECT_EQ(lista.Ustaw(-4), 0);
    EXPECT_TRUE(lista.IdxOk(9));
    EXPECT_FALSE(lista.IdxOk(10));
    EXPECT_FALSE(pusta.IdxOk(3)); // the other value is still bound to nothing

    TlistaTestowa druga(4, true);
    const TstylNaCzas styl(false);
    TVirLista zaznaczana;
    zaznaczana.IniZaznaczana(&druga.widok, false);
    zaznaczana.DefNaglowki({0});
    // Row 0 is declared a header, so it gets no check icon and -1.
    EXPECT_EQ(zaznaczana.Zaznacz(0, true), -1);
    // Row 1 gets the box icon, plain or checked as the argument says. Row 9 lies past the four
    // rows, so it gets -1.
    EXPECT_EQ(zaznaczana.Zaznacz(1, false), nrIkonyPole);
    EXPECT_EQ(zaznaczana.Zaznacz(1, true), nrIkonyPoleZaznaczone);
    EXPECT_EQ(zaznaczana.Zaznacz(9, true), -1);
    EXPECT_EQ(lista.Ustaw(2), 2); // the first list is still bound to its own view

    // A second style object made later is the one in force here: under sa_Lazurowy the same call
    // returns nrIkonyPoleJasne.
    const TstylNaCzas lazur(true, sa_Lazurowy);
    TVirLista jasna;
    jasna.IniZaznaczana(&druga.widok, false);
    EXPECT_EQ(jasna.Zaznacz(1, true), nrIkonyPoleJasne);
}

TEST(WygladFormy, ListLinesAndHeaderFillsOnTheView)
{
    TlistaTestowa dane(6, true);
    TVirLista lista;
    // The pixel checks below show that red is used for lines and blue for header fills.
    lista.IniZaznaczana(&dane.widok, true, QColor(255, 0, 0), QColor(0, 0, 255));
    lista.DefNaglowki({0, 3});
    lista.DefPionySia({120});
    lista.DefZabronio({4});
    dane.widok.show();
    // The grab is saved for inspection and then sampled 150 pixels in, clear of the vertical line
    // declared at 120.
    const QImage obraz = dane.widok.viewport()->grab().toImage();
    obraz.save(Wyjscie(QStringLiteral("lista_wirtualna.png")));
    const QRect r0 = dane.widok.visualRect(dane.model.index(0, 0));
    const QRect r1 = dane.widok.visualRect(dane.model.index(1, 0));
    const QRect r3 = dane.widok.visualRect(dane.model.index(3, 0));
    // A header's fill, an item's separator and its column line.
    EXPECT_EQ(obraz.pixelColor(r0.left() + 150, r0.center().y()), QColor(0, 0, 255));
    EXPECT_EQ(obraz.pixelColor(r3.left() + 150, r3.center().y()), QColor(0, 0, 255));
    EXPECT_EQ(obraz.pixelColor(r1.left() + 150, r1.bottom()), QColor(255, 0, 0));
    EXPECT_EQ(obraz.pixelColor(r1.left() + 120, r1.top() + 2), QColor(255, 0, 0));
    // The middle of an ordinary row is not painted in the line colour.
    EXPECT_NE(obraz.pixelColor(r1.left() + 150, r1.center().y()), QColor(255, 0, 0));
    // A disabled item takes no click; an enabled one does.
    EXPECT_TRUE(lista.Zabroniony(4));
    dane.widok.setCurrentIndex(dane.model.index(1, 0));
    const QRect r4 = dane.widok.visualRect(dane.model.index(4, 0));
    QTest::mouseClick(dane.widok.viewport(), Qt::LeftButton, {}, r4.center());
    EXPECT_EQ(dane.widok.currentIndex().row(), 1);
    // Two row heights below row 3's centre falls on row 5, which is enabled and so becomes
    // current.
    QTest::mouseClick(dane.widok.viewport(), Qt::LeftButton, {}, r3.center() + QPoint(0, r3.height() * 2));
    EXPECT_EQ(dane.widok.currentIndex().row(), 5);
}

TEST(WygladFormy, ToggleSwitchInBothStates)
{
    TPrzelacznik p;
    p.resize(40, 20);
    UstawPrzelacznik(&p, false);
    EXPECT_FALSE(JestPrzelacznikWlaczony(&p));
    const QImage wyl = p.grab().toImage();
    UstawPrzelacznik(&p, true);
    EXPECT_TRUE(JestPrzelacznikWlaczony(&p));
    const QImage wl = p.grab().toImage();
    wyl.save(Wyjscie(QStringLiteral("przelacznik_wyl.png")));
    wl.save(Wyjscie(QStringLiteral("przelacznik_wl.png")));
    // Off: the thumb on the left; on: the track filled and the thumb on the right.
    EXPECT_EQ(wyl.pixelColor(10, 10), p.KolorKciuka);
    EXPECT_EQ(wl.pixelColor(10, 10), p.KolorRamki);
    EXPECT_EQ(wl.pixelColor(29, 10), KolorSystemowyOkna());
    // A null switch reads as off.
    EXPECT_EQ(JestPrzelacznikWlaczony(nullptr), false);

    const TstylNaCzas styl(false);
    p.KolorRamki = Qt::red;
    // The colour setter overwrites the red frame with style colours 22 and 16.
    UstawKoloryPrzelacznikow({&p});
    EXPECT_EQ(p.KolorRamki, KolorStylu(22));
    EXPECT_EQ(p.KolorKciuka, KolorStylu(16));
}

TEST(WygladFormy, ScrollWidthCoversTheWidestItem)
{
    QListWidget lista;
    lista.resize(80, 100);
    lista.addItems({QStringLiteral("krótki"), QStringLiteral("bardzo długi tekst pozycji listy")});
    // The returned width is the margin plus the advance of the widest text: 10 plus the width of
    // the long item. Because that is wider than the 80-pixel list, the list gets a horizontal
    // scroll range.
    const int w = UstawSzerokoscPrzewijania(&lista, 10);
    EXPECT_EQ(w, 10 + QFontMetrics(lista.font()).horizontalAdvance(QStringLiteral("bardzo długi tekst pozycji listy")));
    lista.show();
    QCoreApplication::processEvents();
    EXPECT_GT(lista.horizontalScrollBar()->maximum(), 0);
}

TEST(WygladFormy, PixelOfAPicture)
{
    // A null picture or an out-of-range index such as 500 gives an invalid colour; a valid index
    // gives a valid one.
    EXPECT_FALSE(KolorPiksela(nullptr, 0, QSize(19, 19), 1, 1).isValid());
    EXPECT_FALSE(KolorPiksela(&Obrazki::IkonyForm(), 500, QSize(19, 19), 1, 1).isValid());
    EXPECT_TRUE(KolorPiksela(&Obrazki::IkonyForm(), nrIkonyPole, QSize(19, 19), 9, 9).isValid());
}

TEST(WygladFormy, ActionBarsTakeTheStyleAndPanelsTurnRelative)
{
    QWidget forma;
    TGradPanel panelMenu(&forma), panel1(&forma), panel3(&forma), panel0(&forma);
    auto* menu = new QMenuBar(&panelMenu);
    auto* p1 = new QToolBar(&panel1);
    p1->setProperty("tag", 1);
    auto* p3 = new QToolBar(&panel3);
    p3->setProperty("tag", 3);
    auto* p0 = new QToolBar(&panel0);
    QMenu wyskakujace;
    // The tag property steers each panel: tag 3 and the menu panel get nrGradientMenu, no tag gets
    // nrGradientOkna, and tag 1 leaves its panel non-relative.
    UstawPaskiAkcji(menu, {p1, p3, p0}, {&wyskakujace});
    EXPECT_TRUE(panelMenu.Xrelatywnie());
    EXPECT_EQ(panelMenu.Tag(), nrGradientMenu);
    EXPECT_FALSE(panel1.Xrelatywnie());
    EXPECT_EQ(panel3.Tag(), nrGradientMenu);
    EXPECT_EQ(panel0.Tag(), nrGradientOkna);
    EXPECT_TRUE(panel0.Xrelatywnie());
    QStyle* aplikacji = QApplication::style();
    // After the call the application's style either is a TnowySPA or has one as a child.
    EXPECT_TRUE(aplikacji->inherits("TnowySPA") || aplikacji->findChild<TnowySPA*>());
    // The tag picks the gradient: the auxiliary-window colours for tag 1.
    p1->resize(120, 30);
    p0->resize(120, 30);
    const QImage o1 = p1->grab().toImage();
    const QImage o0 = p0->grab().toImage();
    QColor g1, g2, b1, g1b, g2b, b2;
    KoloryGradientuOkna(g1, g2, b1, false);
    KoloryGradientuOkna(g1b, g2b, b2, true);
    // The grabbed pixels can only tell the two gradients apart when their colours differ, so the
    // check runs only in that case.
    if (g1 != g1b) {
        EXPECT_NE(o1.pixelColor(60, 2), o0.pixelColor(60, 2));
    }
}

TEST(WygladFormy, DatabaseErrorGetsItsHeadingAndTranslation)
{
    // The translation hook prepends text to the message and is cleared right after, so no later
    // test sees it.
    HakTlumaczBladBazy = [](QString& t) { t = QStringLiteral("Naruszenie klucza. ") + t; };
    EBladBazy baza(QStringLiteral("UNIQUE constraint failed"));
    PokazBlad(baza);
    HakTlumaczBladBazy = nullptr;
    // The expected message is the heading, then CRLF, then the translated text. It is written back
    // into the exception and shown exactly once.
    const QString oczekiwany = QString::fromUtf8("Błąd bazy danych !  -  opis błędu :") + QStringLiteral("\r\n") +
                               QStringLiteral("Naruszenie klucza. UNIQUE constraint failed");
    EXPECT_EQ(baza.Komunikat(), oczekiwany);
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_EQ(Skrypt().bledy[0], oczekiwany);

    EMojeBledy moj(QStringLiteral("!Brak danych"));
    PokazBlad(moj);
    ASSERT_EQ(Skrypt().bledy.size(), 2);
    EXPECT_EQ(Skrypt().bledy[1], QStringLiteral("!Brak danych"));
    EXPECT_EQ(moj.Komunikat(), QStringLiteral("!Brak danych"));

    EPrzerwanie cicho;
    // EPrzerwanie shows nothing, so the count stays at 2.
    PokazBlad(cicho);
    EXPECT_EQ(Skrypt().bledy.size(), 2);

    std::runtime_error obcy("boom");
    // An exception from outside the program's own types is shown by its what() text.
    PokazBlad(obcy);
    ASSERT_EQ(Skrypt().bledy.size(), 3);
    EXPECT_EQ(Skrypt().bledy[2], QStringLiteral("boom"));
}
