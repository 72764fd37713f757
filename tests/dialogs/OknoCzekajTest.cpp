#include "ZestawTestowy.h"

#include "dialogs/OknoCzekaj.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

// Counts how often the event queue was let through: a posted event arrives
// only when someone pumps.
class Tlicznik : public QObject {
public:
    int ile = 0;
    void Posluj() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++ile;
        return true;
    }
};

// One step: did the bar move, and was the queue pumped?
struct Tkrok {
    int pozycja;
    bool pompa;
};

} // namespace

TEST(OknoCzekaj, StepsMoveTheBarByWholePercentsOnly)
{
    QWidget wlasciciel;
    TDlgCzekaj okno(&wlasciciel);
    Tlicznik licznik;
    struct {
        int zakres;
        int krokow;
        std::vector<Tkrok> oczekiwane;
    } przypadki[] = {
        {200, 2, {{0, false}, {2, true}}},
        {3, 4, {{1, true}, {2, true}, {3, true}, {3, false}}},
        {0, 2, {{1, true}, {1, false}}}, // no range counts as one step
        {100, 1, {{1, true}}},
    };
    for (const auto& p : przypadki) {
        okno.AutoStart(p.zakres, QString(), true);
        for (int i = 0; i < p.krokow; ++i) {
            licznik.ile = 0;
            licznik.Posluj();
            okno.AutoPosuw();
            EXPECT_EQ(okno.Pozycja(), p.oczekiwane[i].pozycja) << p.zakres << " step " << i;
            EXPECT_EQ(licznik.ile == 1, p.oczekiwane[i].pompa) << p.zakres << " step " << i;
            QCoreApplication::processEvents();
        }
    }
    EXPECT_EQ(okno.AutoStan(), 1);
}

TEST(OknoCzekaj, AnimationStepsOnlyPumpAndBlankMessagesGetTheDefault)
{
    TDlgCzekaj okno(nullptr);
    okno.StartAnimacji(QStringLiteral("   "), false);
    EXPECT_TRUE(okno.TrybAnimacji());
    EXPECT_EQ(okno.TekstKomunikatu(), QStringLiteral("Operacje systemowe  –  Czekaj ....."));
    EXPECT_FALSE(okno.PrzyciskAnuluj()->isVisible());
    Tlicznik licznik;
    licznik.Posluj();
    okno.AutoPosuw();
    EXPECT_EQ(licznik.ile, 1);
    EXPECT_EQ(okno.AutoStan(), 0);
    okno.Informacja(QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(okno.TekstKomunikatu(), QStringLiteral("Operacje systemowe  –  Czekaj .....\r\n\r\nKowalski Jan"));
}

TEST(OknoCzekaj, CancelWorksWhileTheOwnerIsDisabledAndTheNextStartClearsIt)
{
    QWidget wlasciciel;
    wlasciciel.show();
    TDlgCzekaj okno(&wlasciciel);
    okno.AutoStart(10, QStringLiteral("Liczenie listy"), true);
    wlasciciel.setEnabled(false);
    ASSERT_TRUE(okno.PrzyciskAnuluj()->isEnabled());
    QTest::mouseClick(okno.PrzyciskAnuluj(), Qt::LeftButton);
    EXPECT_TRUE(okno.Fanulowano);
    EXPECT_FALSE(okno.isVisible());
    okno.AutoStart(10, QStringLiteral("Liczenie listy"), true);
    EXPECT_FALSE(okno.Fanulowano);
    EXPECT_EQ(okno.AutoStan(), 0);
    EXPECT_TRUE(okno.isVisible());
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OknoCzekaj.png"));
}
