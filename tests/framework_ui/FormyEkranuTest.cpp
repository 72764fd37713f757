/*
 * Checks the screen-form helpers: a list of forms newest first that drops hidden forms on request
 * and deleted ones always, a positive caption height, focus moved by arrow and Enter keys, and a
 * form disabled and then re-enabled and shown.
 */
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(FormyEkranu, NewestFormFirstAndADeletedOneDropped)
{
    auto* a = new QWidget;
    auto* b = new QWidget;
    auto* c = new QWidget;
    UstawWygladFormy(a);
    UstawWygladFormy(b);
    UstawWygladFormy(c);
    a->show();
    c->show();
    TspisFormEkranu spis;
    SpisFormEkranu(spis, false);
    ASSERT_GE(spis.size(), 3);
    // Forms made a, b, c come back as c, b, a; other tests' forms may follow, hence mid.
    EXPECT_EQ(spis.mid(0, 3), (TspisFormEkranu{c, b, a}));
    // true skips b, which was never shown.
    SpisFormEkranu(spis, true);
    EXPECT_EQ(spis.mid(0, 2), (TspisFormEkranu{c, a}));
    EXPECT_FALSE(spis.contains(b));
    EXPECT_TRUE(FormaNaEkranie(b, false));
    EXPECT_FALSE(FormaNaEkranie(b, true));
    EXPECT_TRUE(FormaNaEkranie(c, true));

    // A deleted form drops out of the next listing with no separate unregistering.
    delete c;
    SpisFormEkranu(spis, false);
    EXPECT_EQ(spis.mid(0, 2), (TspisFormEkranu{b, a}));
    EXPECT_FALSE(FormaNaEkranie(c, false));
    delete a;
    delete b;
}

TEST(FormyEkranu, CaptionHeightIsPositive)
{
    // Offscreen windows have no frame: the style's metric answers.
    EXPECT_GT(WysokoscTytulu(), 0);
}

TEST(FormyEkranu, ArrowAndEnterKeysMoveTheFocus)
{
    QWidget forma;
    auto* uklad = new QVBoxLayout(&forma);
    QLineEdit* pola[3];
    for (auto*& p : pola)
        uklad->addWidget(p = new QLineEdit(&forma));
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    pola[0]->setFocus();
    int klawisz = Qt::Key_Down;
    KlawiszPrzejscia(&forma, klawisz);
    // A handled key is set to 0; Left is left unchanged for the caller.
    EXPECT_EQ(klawisz, 0);
    EXPECT_EQ(QApplication::focusWidget(), pola[1]);
    klawisz = Qt::Key_Return;
    KlawiszPrzejscia(&forma, klawisz);
    EXPECT_EQ(QApplication::focusWidget(), pola[2]);
    klawisz = Qt::Key_Up;
    KlawiszPrzejscia(&forma, klawisz);
    EXPECT_EQ(QApplication::focusWidget(), pola[1]);
    klawisz = Qt::Key_Up;
    KlawiszPrzejscia(&forma, klawisz);
    EXPECT_EQ(QApplication::focusWidget(), pola[0]);
    klawisz = Qt::Key_Left; // other keys pass
    KlawiszPrzejscia(&forma, klawisz);
    EXPECT_EQ(klawisz, int(Qt::Key_Left));
    EXPECT_EQ(QApplication::focusWidget(), pola[0]);
}

TEST(FormyEkranu, ControlGoesToAChildWindowAndBack)
{
    QWidget forma;
    forma.show();
    WylaczForme(&forma);
    EXPECT_FALSE(forma.isEnabled());
    forma.hide();
    WlaczPokazForme(&forma);
    EXPECT_TRUE(forma.isEnabled());
    EXPECT_TRUE(forma.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&forma));
}
