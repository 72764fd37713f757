// The button repeat timer driven tick by tick, with the pointer position and
// the state of the mouse button replaced (the offscreen pointer does not move):
// a held "next" button of a dataset in browse state repeats, anything else
// does not.
#include "ZestawTestowy.h"

#include "database/dostep/TabelaPamieci.h"
#include "shell/ZegarAkcji.h"

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <memory>

namespace {

class ZegarAkcji : public ::testing::Test {
protected:
    QWidget okno;
    QToolButton* przycisk = nullptr;
    QAction* nastepny = nullptr;
    TabelaPamieci t;
    Trepeter rep;
    int wykonan = 0;
    bool wcisniety = false;
    QPoint kursor;

    void SetUp() override
    {
        okno.resize(200, 100);
        przycisk = new QToolButton(&okno);
        przycisk->setGeometry(10, 10, 40, 30);
        nastepny = new QAction(QStringLiteral("Następny"), &okno);
        przycisk->setDefaultAction(nastepny);
        QObject::connect(nastepny, &QAction::triggered, [this] { ++wykonan; });
        t.DodajPole(QStringLiteral("ID"), TtypPola::Integer);
        for (int i = 0; i < 3; ++i)
            t.DodajWierszDanych({i});
        t.Otworz();
        OznaczAkcjeZbioru(nastepny, &t, TakcjaZbioru::Nastepny);
        okno.show();
        rep.UstawXbutt(przycisk);
        rep.PozycjaKursora = [this] { return kursor; };
        rep.LewyWcisniety = [this] { return wcisniety; };
        kursor = przycisk->mapToGlobal(QPoint(5, 5));
    }
    void Wcisnij()
    {
        wcisniety = true;
        QTest::mousePress(przycisk, Qt::LeftButton, {}, QPoint(5, 5));
    }
    void Pusc()
    {
        wcisniety = false;
        QTest::mouseRelease(przycisk, Qt::LeftButton, {}, QPoint(5, 5));
    }
};

TEST_F(ZegarAkcji, TrzymanyPrzyciskPowtarzaAkcjeSiedemRazyWSekundzie)
{
    Wcisnij();
    ASSERT_TRUE(rep.Zegar().isActive());
    EXPECT_EQ(rep.Zegar().interval(), 400);
    // Ticks at 400, 500, ... 1000 ms.
    for (int i = 0; i < 7; ++i) {
        rep.Tik();
        EXPECT_EQ(rep.Zegar().interval(), 100);
    }
    EXPECT_EQ(wykonan, 7);
    Pusc();
    EXPECT_EQ(wykonan, 8); // the button's own click on release
    EXPECT_FALSE(rep.Zegar().isActive());
    EXPECT_EQ(rep.Zegar().interval(), 400);
}

TEST_F(ZegarAkcji, KursorPozaPrzyciskiemZatrzymujeDoNastepnegoWcisniecia)
{
    Wcisnij();
    rep.Tik();
    kursor = przycisk->mapToGlobal(QPoint(40, 5)); // one pixel past the right edge
    rep.Tik();
    EXPECT_EQ(wykonan, 1);
    EXPECT_FALSE(rep.Zegar().isActive());
    kursor = przycisk->mapToGlobal(QPoint(39, 29)); // back on the last pixel
    EXPECT_FALSE(rep.Zegar().isActive());
    Pusc();
    Wcisnij();
    EXPECT_TRUE(rep.Zegar().isActive());
    rep.Tik();
    EXPECT_EQ(wykonan, 3);
}

TEST_F(ZegarAkcji, BezPowtarzaniaGdyWarunkiNieSpelnione)
{
    // A dataset being edited.
    t.Edytuj();
    Wcisnij();
    EXPECT_FALSE(rep.Zegar().isActive());
    Pusc();
    EXPECT_EQ(wykonan, 1); // run once by the click
    t.Anuluj();

    // A disabled action, an unmarked action, a paused repeater.
    nastepny->setEnabled(false);
    Wcisnij();
    EXPECT_FALSE(rep.Zegar().isActive());
    Pusc();
    nastepny->setEnabled(true);
    auto* inna = new QAction(QStringLiteral("Inna"), &okno);
    przycisk->setDefaultAction(inna);
    Wcisnij();
    EXPECT_FALSE(rep.Zegar().isActive());
    Pusc();
    przycisk->setDefaultAction(nastepny);
    rep.UstawXpauza(true);
    Wcisnij();
    EXPECT_FALSE(rep.Zegar().isActive());
    Pusc();
    rep.UstawXpauza(false);

    // The condition event refuses, even for a dataset action; and accepts any action.
    bool zgoda = false;
    QObject* nadawca = nullptr;
    rep.XnaWarunkiRep = [&](QObject* s, bool& akcept) {
        nadawca = s;
        EXPECT_TRUE(akcept);
        akcept = zgoda;
    };
    Wcisnij();
    EXPECT_FALSE(rep.Zegar().isActive());
    EXPECT_EQ(nadawca, &rep);
    Pusc();
    zgoda = true;
    przycisk->setDefaultAction(inna);
    Wcisnij();
    EXPECT_TRUE(rep.Zegar().isActive());
    Pusc();

    // The left button not down at the tick stops it.
    rep.XnaWarunkiRep = nullptr;
    przycisk->setDefaultAction(nastepny);
    Wcisnij();
    wcisniety = false;
    const int przed = wykonan;
    rep.Tik();
    EXPECT_EQ(wykonan, przed);
    EXPECT_FALSE(rep.Zegar().isActive());
    Pusc();
}

TEST_F(ZegarAkcji, ZniszczonyPrzyciskKonczyRepeter)
{
    Wcisnij();
    ASSERT_TRUE(rep.Zegar().isActive());
    delete przycisk;
    EXPECT_TRUE(rep.Zakonczony());
    EXPECT_EQ(rep.Xbutt(), nullptr);
    EXPECT_FALSE(rep.Zegar().isActive());
    rep.Tik();
    EXPECT_EQ(wykonan, 0);
    // The ended state is final.
    auto* nowy = new QToolButton(&okno);
    nowy->setDefaultAction(nastepny);
    rep.UstawXbutt(nowy);
    EXPECT_EQ(rep.Xbutt(), nullptr);
    EXPECT_FALSE(rep.MoznaPowtorzyc());
}

} // namespace
