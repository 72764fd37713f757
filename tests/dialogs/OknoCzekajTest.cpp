/*
 * Exercises the wait window TDlgCzekaj: progress steps over a range, animation mode, Cancel while
 * the owner is disabled, and hiding under message boxes. Tlicznik shows whether a step pumped the
 * event queue. One event is posted before the step, and it counts only if it is delivered during
 * the step. TuslugaPatrzaca is installed as the message service and notes, for each box, whether
 * the wait window was visible when the box came. The last test puts Skrypt() back as the service,
 * because its own service is a local.
 */
#include "ZestawTestowy.h"

#include "dialogs/InstalatorDialogow.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/ui/WygladFormy.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>

namespace {

// Counts how often the event queue was let through: a posted event arrives
// only when someone pumps.
class Tlicznik : public QObject {
public:
    // Delivered User events; each step resets it to 0 before posting one.
    int ile = 0;
    void Posluj() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    // Only User events are counted and consumed; any other event goes on to QObject's own
    // handling.
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++ile;
        return true;
    }
};

// Notes, for every message, question and error, whether the wait window was
// on screen when it came.
class TuslugaPatrzaca : public TuslugaKomunikatow {
public:
    explicit TuslugaPatrzaca(const QWidget& okno) : Fokno(okno) {}
    int Pokaz(const TparDlg& par, TuchwytOkna) override
    {
        widoczne.push_back(Fokno.isVisible());
        // Answers with the dialog's default, so a question returns without any real box.
        return DomyslnaOdpowiedz(par);
    }
    void Prosty(const QString&, bool) override { widoczne.push_back(Fokno.isVisible()); }
    void Blad(const QString&, const QString&) override { widoczne.push_back(Fokno.isVisible()); }
    std::vector<bool> widoczne;

private:
    // A reference, so the watched window must outlive this service.
    const QWidget& Fokno;
};

// One step: did the bar move, and was the queue pumped?
struct Tkrok {
    int pozycja;
    bool pompa;
};

} // namespace

// The bar moves only when a step reaches a whole percent of the range, and the queue is pumped
// only then. With range 200, step 1 is half a percent: it stays at 0 with no pump, while step 2
// gives 2 with a pump. With range 3, every step moves, and a fourth step beyond the range stays at
// 3 without a pump. Range 0 counts as one step.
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
            // Drains the posted event if the step did not, so it is not delivered during the next
            // step and counted twice there.
            QCoreApplication::processEvents();
        }
    }
    EXPECT_EQ(okno.AutoStan(), 1);
}

// A blank text gets the default message, and false hides Cancel. In animation mode every AutoPosuw
// pumps while AutoStan stays 0. Informacja appends its text after an empty line.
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

// Cancel stays usable while the owner is disabled. Clicking it sets Fanulowano and hides the
// window. The next AutoStart clears the flag, resets AutoStan and shows the window again.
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

TEST(OknoCzekaj, NoMessageOpensUnderTheWaitWindowAndTheNextStepBringsItBack)
{
    ZainstalujDialogi();
    QWidget wlasciciel;
    wlasciciel.show();
    TDlgCzekaj okno(&wlasciciel);
    TuslugaPatrzaca usluga(okno);
    UstawUslugeKomunikatow(&usluga);
    const std::pair<const char*, std::function<void()>> przypadki[] = {
        {"message", [] { Komunikat(QStringLiteral("Eksport zakończony.")); }},
        {"question", [] { PytanieTakNie(QStringLiteral("Czy kontynuować ?"), 1); }},
        {"simple box", [] { KomunikatProsty(QStringLiteral("XNiepoprawna wartość"), false); }},
        {"program's error", [] { PokazWyjatek(EMojeBledy(QStringLiteral("Błąd zapisu pliku."))); }},
        {"foreign error with text", [] {
             std::runtime_error e("brak miejsca");
             PokazWyjatekPo(e, QStringLiteral("Plik nie został zapisany."));
         }},
        {"error display of the forms", [] {
             EMojeBledy e(QStringLiteral("Błąd zapisu pliku."));
             PokazBlad(e);
         }},
    };
    for (const auto& [nazwa, pokaz] : przypadki) {
        okno.StartAnimacji(QStringLiteral("Eksport ZUS"), true);
        ASSERT_TRUE(okno.isVisible()) << nazwa;
        usluga.widoczne.clear();
        pokaz();
        // Exactly one record per case: each helper reaches the service once.
        ASSERT_EQ(usluga.widoczne.size(), 1u) << nazwa;
        // false means the wait window was hidden before the box was shown.
        EXPECT_FALSE(usluga.widoczne[0]) << nazwa << ": the box came under the wait window";
        // A message in the middle of the run: the next step shows the window again.
        okno.AutoPosuw();
        EXPECT_TRUE(okno.isVisible()) << nazwa;
    }
    // Cancelled meanwhile, or hidden by the operation itself: it stays hidden.
    okno.StartAnimacji(QStringLiteral("Eksport ZUS"), true);
    Komunikat(QStringLiteral("Eksport zakończony."));
    // Once cancelled, Informacja does not bring the hidden window back.
    okno.Fanulowano = true;
    okno.Informacja(QStringLiteral("Kowalski Jan"));
    EXPECT_FALSE(okno.isVisible());
    okno.StartAnimacji(QStringLiteral("Eksport ZUS"), true);
    Komunikat(QStringLiteral("Eksport zakończony."));
    // Hidden by the operation itself after the message, Pokaz leaves it hidden.
    okno.hide();
    okno.Pokaz();
    EXPECT_FALSE(okno.isVisible());
    UstawUslugeKomunikatow(&Skrypt());
}
