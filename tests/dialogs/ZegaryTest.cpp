/*
 * Checks the clock code in four layers: the hand geometry, the mapping from a pointed angle to an
 * hour and minute, the time-setting dialog driven by synthetic mouse events, and the display
 * clocks that switch between two kinds. The expected points show how angles work: they are degrees
 * counted counter-clockwise from three o'clock, and screen y grows downward. The dialog tests send
 * press, move and release events straight to the dial widget, then read Wynik or the confirmed
 * string. The display tests open windows by kind number, wait for the switch with Doczekaj, and
 * check that the screen position carries over from one kind to the other.
 */
#include "ZestawTestowy.h"

#include "dialogs/Zegary.h"

namespace {

// Each end is the centre plus the length times (cos, −sin) of the angle, rounded. Three o'clock is
// 0°, so 70 + 45 gives x 115. Minute 0 is 90°, so 70 − 55 gives y 15. Minute 30 is 270°, so y is
// 70 + 55 = 125. For 9:30 the hour hand lies between nine and ten, at 165°. There x is 70 − 43.47,
// which rounds to 27, and y is 70 − 11.65, which rounds to 58.
TEST(Zegary, HandsEndWhereTheHandWorkedPointsSay)
{
    // Dial 140 wide: centre 70; the clocks' hour hand 45 long, the dial's 48, the minute hand 55.
    struct {
        int godziny, minuty, dlugoscGodzinowej;
        QPoint godzinowa, minutowa;
    } przypadki[] = {
        {3, 0, 45, {115, 70}, {70, 15}},
        {9, 30, 45, {27, 58}, {70, 125}}, // 165°: -43,47 and 11,65 rounded
        {12, 0, 45, {70, 25}, {70, 15}},
        {24, 0, 48, {70, 22}, {70, 15}},
        {15, 0, 48, {118, 70}, {70, 15}},
    };
    for (const auto& p : przypadki) {
        // Streaming the hour into the assertion names the failing row, because the other fields
        // repeat across cases.
        EXPECT_EQ(KoniecWskazowki(70, KatGodzinowej(p.godziny, p.minuty), p.dlugoscGodzinowej), p.godzinowa) << p.godziny;
        EXPECT_EQ(KoniecWskazowki(70, KatMinutowej(p.minuty), 55), p.minutowa) << p.godziny;
    }
    // A zero-length hand from centre 0 stays on its centre, so the helper adds no offset of its
    // own.
    EXPECT_EQ(KoniecWskazowki(0, 0, 0), QPoint(0, 0));
}

TEST(Zegary, APointedPlaceGivesItsHourAndMinute)
{
    struct {
        double stopnie;
        int godzina, minuta;
    } przypadki[] = {
        {90, 12, 0}, {0, 3, 15}, {-90, 6, 30}, {270, 6, 30}, {180, 9, 45},
        {210, 8, 40}, {30, 2, 10}, {-14, 3, 17}, {91, 12, 0}, {-97, 6, 31},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(GodzinaWskazana(p.stopnie), p.godzina) << p.stopnie;
        EXPECT_EQ(MinutaWskazana(p.stopnie), p.minuta) << p.stopnie;
    }
}

TEST(Zegary, DraggingPastTwelveMovesTheHourAndTheTextIsAlwaysAValidTime)
{
    // The arguments are the current hour, then the old minute, then the new minute. Going from 58
    // to 2 passes twelve forwards, so the hour goes up by one. From 55 to 0 at twelve o'clock, the
    // hour wraps to 1, and the backward pass from 3 to 57 wraps 1 back to 12.
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(10, 58, 2), 11);
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(12, 55, 0), 1);
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(1, 3, 57), 12);
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(10, 40, 45), 10);
    // A jump from 30 to 2 does not count as passing twelve, so only moves that stay close to the
    // top change the hour.
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(10, 30, 2), 10);
    EXPECT_EQ(TekstCzasuZegara(2, 40, true), QStringLiteral("14:40"));
    EXPECT_EQ(TekstCzasuZegara(9, 5, false), QStringLiteral("09:05"));
    EXPECT_EQ(TekstCzasuZegara(12, 7, true), QStringLiteral("12:07")); // never "24:07"
    EXPECT_EQ(TekstCzasuZegara(12, 0, false), QStringLiteral("00:00")); // midnight, never read as noon
    EXPECT_EQ(TekstCzasuZegara(12, 30, false), QStringLiteral("00:30"));
}

} // namespace

#include "CzystySchowekRekordow.h"
#include "Modalne.h"
#include "WygladTestowy.h"
#include "dialogs/Edytorek.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/SchowekRekordow.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Kolory.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Style.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QClipboard>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <optional>

namespace {

// A point of the dial where a hand of that angle ends.
QPoint NaTarczy(const QWidget* tarcza, double kat) { return KoniecWskazowki(tarcza->width() / 2, kat, 50); }

// The event carries both the local point and its global mapping. sendEvent delivers it at once, so
// the widget has handled it before the next statement runs. A press passes the left button in both
// the button and the held-buttons arguments. A move passes NoButton with the button held, and a
// release passes no held buttons.
void Mysz(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButton przycisk, Qt::MouseButtons trzymane)
{
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), przycisk, trzymane, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(ZegarUstaw, PointingSetsTheTimeAndReleasingConfirms)
{
    QString czas = QStringLiteral("14:35");
    bool pm = false;
    // The callback acts on the dialog that WybierzCzas opens. The check for the Pm label and the
    // screenshot run before any input.
    WDialogu<TDlgZegar>([&](TDlgZegar* o) {
        pm = o->AmPm->text() == QStringLiteral("Pm");
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZegarUstaw.png"));
        // The left button picks the minute under the pointer, so the hour (14) and the Pm state
        // stay as they were. The release on the same point confirms the time.
        const QPoint p = NaTarczy(o->Tarcza, KatMinutowej(40));
        Mysz(o->Tarcza, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mysz(o->Tarcza, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    });
    ASSERT_TRUE(WybierzCzas(nullptr, nullptr, czas));
    EXPECT_TRUE(pm);
    EXPECT_EQ(czas, QStringLiteral("14:40"));
    // The confirmed time is also stored for later, and the editor test relies on it as a possible
    // starting point.
    EXPECT_EQ(OstatniWybranyCzas(), QStringLiteral("14:40"));

    // A dialog built directly is never shown. Its dial is still fed events, and Wynik is read
    // without confirming.
    TDlgZegar okno(nullptr, QStringLiteral("10:58"));
    Mysz(okno.Tarcza, QEvent::MouseButtonPress, NaTarczy(okno.Tarcza, KatMinutowej(58)), Qt::LeftButton, Qt::LeftButton);
    // The drag goes 58 → 0 → 2. The step onto 0 is the one that passes twelve, so 10 becomes 11.
    // The later move to 57 passes back and returns the hour to 10.
    Mysz(okno.Tarcza, QEvent::MouseMove, NaTarczy(okno.Tarcza, KatMinutowej(0)), Qt::NoButton, Qt::LeftButton);
    Mysz(okno.Tarcza, QEvent::MouseMove, NaTarczy(okno.Tarcza, KatMinutowej(2)), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(okno.Wynik(), QStringLiteral("11:02"));
    Mysz(okno.Tarcza, QEvent::MouseMove, NaTarczy(okno.Tarcza, KatMinutowej(57)), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(okno.Wynik(), QStringLiteral("10:57"));

    TDlgZegar poPoludniu(nullptr, QStringLiteral("15:20"));
    // The right button sets the hour from the pointed place. In the afternoon, hour 12 must come
    // out as 12:00, which matches TekstCzasuZegara(12, …, true).
    Mysz(poPoludniu.Tarcza, QEvent::MouseButtonPress, NaTarczy(poPoludniu.Tarcza, KatGodzinowej(12, 0)), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(poPoludniu.Wynik(), QStringLiteral("12:00")) << "never 24:00";
    poPoludniu.AmPm->click();
    EXPECT_EQ(poPoludniu.AmPm->text(), QStringLiteral("Am"));

    TDlgZegar poPolnocy(nullptr, QStringLiteral("00:30"));
    EXPECT_EQ(poPolnocy.AmPm->text(), QStringLiteral("Am"));
    EXPECT_EQ(poPolnocy.Wynik(), QStringLiteral("00:30")) << "half past midnight, not noon";
    TDlgZegar wPoludnie(nullptr, QStringLiteral("12:30"));
    EXPECT_EQ(wPoludnie.AmPm->text(), QStringLiteral("Pm"));
    EXPECT_EQ(wPoludnie.Wynik(), QStringLiteral("12:30")) << "half past noon, not midnight";

    const QTime przed = QTime::currentTime();
    // An unreadable start falls back to the current time. Both sides are compared at minute
    // precision, so a 60-second margin allows the clock to tick over between przed and the
    // constructor.
    TDlgZegar zlyStart(nullptr, QStringLiteral("ab:cd"));
    const QTime teraz = QTime::fromString(zlyStart.Wynik(), QStringLiteral("HH:mm"));
    ASSERT_TRUE(teraz.isValid()) << zlyStart.Wynik().toStdString();
    EXPECT_LE(std::abs(teraz.secsTo(QTime(przed.hour(), przed.minute()))), 60);
}

TEST(ZegarUstaw, TheEditorInsertsThePickedTimeWithABlank)
{
    Tedytorek e;
    e.show();
    QAction* a = e.Rama->Akcja(QStringLiteral("AkcjaZegar"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isVisible() && a->isEnabled());
    // The right press sets hour 2 and the left press and release set minute 40. The callback makes
    // sure Pm is on, so the expected result is 14:40 wherever the dialog started.
    WDialogu<TDlgZegar>([](TDlgZegar* o) {
        Mysz(o->Tarcza, QEvent::MouseButtonPress, NaTarczy(o->Tarcza, KatGodzinowej(2, 0)), Qt::RightButton, Qt::RightButton);
        if (o->AmPm->text() == QStringLiteral("Am")) // the start is the last time picked or now
            o->AmPm->click();
        const QPoint p = NaTarczy(o->Tarcza, KatMinutowej(40));
        Mysz(o->Tarcza, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mysz(o->Tarcza, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    });
    // The dialog runs inside trigger, so the editor text is already updated when the next line
    // checks it.
    a->trigger();
    EXPECT_EQ(e.Redyt->toPlainText(), QStringLiteral("14:40 "));
}

} // namespace

namespace {

TEST(ZegaryPokazowe, TheSwitchOpensTheOtherFormAtTheSamePlaceAndADoubleClickCopies)
{
    const TczystySchowekRekordow czystySchowek;
    PokazZegarRodzaju(2);
    // Kind 2 is the digital clock and kind 1 the analogue one.
    TDlgZegarPokaz* cyfrowy = OtwartyZegar(2);
    ASSERT_NE(cyfrowy, nullptr);
    EXPECT_TRUE(cyfrowy->Odswiezanie->isActive());
    // The text must survive a round trip through HH:mm, so it holds exactly a valid
    // hours-and-minutes time with nothing else.
    EXPECT_EQ(cyfrowy->Czas->text(), QTime::fromString(cyfrowy->Czas->text(), QStringLiteral("HH:mm")).toString(QStringLiteral("HH:mm")));
    cyfrowy->move(120, 90);
    const QPoint miejsce = cyfrowy->pos();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    cyfrowy->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZegarCyfrowy.png"));
    QMouseEvent dwuklik(QEvent::MouseButtonDblClick, QPointF(2, 2), cyfrowy->Data->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    // A double-click on the date label puts the current date on the system clipboard in dd.MM.yyyy
    // form.
    QApplication::sendEvent(cyfrowy->Data, &dwuklik);
    EXPECT_EQ(QApplication::clipboard()->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The caller owns the returned drag data and deletes it here. The call also fills
    // SchowekRekordow: true stores the date kind, false stores the time text.
    delete cyfrowy->DanePrzeciagania(true);
    EXPECT_EQ(SchowekRekordow.Rodzaj(), sejfData);
    EXPECT_EQ(SchowekRekordow.Data(), DataZQDate(QDate::currentDate()));
    delete cyfrowy->DanePrzeciagania(false);
    EXPECT_EQ(SchowekRekordow.Rodzaj(), sejfTekst);
    EXPECT_EQ(SchowekRekordow.Tekst(), cyfrowy->Czas->text());
    EXPECT_EQ(SchowekRekordow.Data(), 0.0); // the date went with its kind
    // Zmien opens the other kind and closes this one. The opening is waited for and not assumed to
    // be instant, and the new window takes over the position saved at miejsce.
    cyfrowy->Zmien->click();
    ASSERT_TRUE(Doczekaj([] { return OtwartyZegar(1) != nullptr; }));
    EXPECT_EQ(OtwartyZegar(2), nullptr);
    TDlgZegarPokaz* analogowy = OtwartyZegar(1);
    EXPECT_EQ(analogowy->pos(), miejsce);
    EXPECT_EQ(analogowy->windowTitle(), QStringLiteral("Czas"));
    analogowy->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZegarAnalogowy.png"));
    analogowy->close();
    ASSERT_TRUE(Doczekaj([] { return OtwartyZegar(1) == nullptr; }));
    // Pending events are processed first, so a queued opening of kind 2 would show up before the
    // final check.
    QApplication::processEvents();
    EXPECT_EQ(OtwartyZegar(2), nullptr) << "closing without the switch opens nothing";
}

TEST(ZegaryPokazowe, TheFaceAndColoursFollowTheStyleAndSizesTheScreen)
{
    // The test look sits in an optional so that it can be reset before the display clock is
    // opened, while modul outlives it.
    std::optional<TwygladTestowy> wyglad(std::in_place);
    TModulApli modul;
    TDlgZegar okno(nullptr, QStringLiteral("03:00"));
    // The dial side is the scaled value of 139, and the dial widget of the setting dialog has
    // exactly that width.
    const int bok = BokTarczyZegara(&okno);
    EXPECT_EQ(bok, SkalujWartosc(139, &okno));
    EXPECT_EQ(okno.Tarcza->width(), bok);
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    // At three o'clock the lower left quarter holds no hand: there the dial shows the style's face.
    const QPoint wolne(bok / 2 - bok / 5, bok / 2 + bok / 5);
    for (TstylAplikacji styl : {sa_Lazurowy, sa_JasDzien}) {
        SCOPED_TRACE(int(styl));
        UstawStylKolorow(styl, true);
        // The expected face is the module's dial icon rendered at the dial size. It is compared
        // whole with ObrazTarczyZegara and pixel by pixel with the grabbed dial.
        const QImage twarz = Obrazki::IkoRozmaite().Obrazek(modul.NrIndeksuTarczyZegara(), QSize(bok, bok)).toImage();
        EXPECT_EQ(ObrazTarczyZegara(bok).toImage(), twarz);
        const QImage obraz = okno.Tarcza->grab().toImage();
        obraz.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZegarUstaw_styl%1.png").arg(int(styl)));
        // The test point is bok/5 left and below the centre. With a scaled side of 139 that is (69
        // − 27, 69 + 27) = (42, 96), where the 3:00 hands never reach.
        EXPECT_EQ(obraz.pixelColor(wolne).rgb(), twarz.pixelColor(wolne).rgb());
        EXPECT_EQ(KolorWskazowek(false), KolorStylu(108));
        EXPECT_EQ(KolorWskazowek(true), ZmienJasnosc(KolorStylu(108), 60, 0, 0));
        // Each click flips Am/Pm, so the two styles check opposite states. The button takes style
        // colour 2 when PoPoludniu is set and 17 otherwise.
        okno.AmPm->click();
        EXPECT_EQ(okno.AmPm->palette().color(QPalette::Button), KolorStylu(okno.PoPoludniu ? 2 : 17));
    }
    // After the loop, the dial face must differ from icon 9 at the same size.
    EXPECT_NE(ObrazTarczyZegara(bok).toImage(), Obrazki::IkoRozmaite().Obrazek(9, QSize(bok, bok)).toImage());
    wyglad.reset();

    PokazZegar();
    TDlgZegarPokaz* z = OtwartyZegar(1);
    ASSERT_NE(z, nullptr);
    EXPECT_FALSE(z->windowIcon().isNull());
    // The analogue display window is scaled from 153 and holds a dial of the same side as the
    // setting dialog.
    EXPECT_EQ(z->width(), SkalujWartosc(153, z));
    EXPECT_EQ(z->Tarcza->width(), bok);
    z->close();
    ASSERT_TRUE(Doczekaj([] { return OtwartyZegar(1) == nullptr; }));
}

TEST(ZegaryPokazowe, LosingTheFocusRemembersThePlaceAndTheAnalogueClockDoesNotStayMinimised)
{
    PokazZegarRodzaju(1);
    TDlgZegarPokaz* z = OtwartyZegar(1);
    ASSERT_NE(z, nullptr);
    z->move(140, 110);
    const QPoint miejsce = z->pos();
    z->showMinimized();
    // When it loses focus, the analogue clock restores itself from minimized and saves its
    // position. The digital clock opened next shows up at that saved position.
    z->UtrataAktywnosci();
    EXPECT_FALSE(z->isMinimized());
    z->close();
    ASSERT_TRUE(Doczekaj([] { return OtwartyZegar(1) == nullptr; }));
    PokazZegarRodzaju(2);
    ASSERT_NE(OtwartyZegar(2), nullptr);
    EXPECT_EQ(OtwartyZegar(2)->pos(), miejsce);
    OtwartyZegar(2)->close();
    ASSERT_TRUE(Doczekaj([] { return OtwartyZegar(2) == nullptr; }));
}

} // namespace
