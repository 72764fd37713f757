/*
 * Tests the date picker, the month picker, day counting over a period, the general calendar
 * window, the edit-box menu hooks and scripted answers to the pickers. The pickers block the
 * calling test while their own event loop runs, so each test first queues its clicks or keys with
 * a zero-delay timer, and these fire inside the picker's loop. WPickerze finds the open picker
 * through TOknoWyboru::Otwarte(). KliknijWModalnym polls for a modal dialog and presses one of its
 * buttons. Screenshots are written under the build folder.
 */
#include "ZestawTestowy.h"

#include "framework/ui/OdpowiedziTestowe.h"
#include "CzystySchowekRekordow.h"
#include "Podmiana.h"

#include "dialogs/InstalatorDialogow.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "framework/core/Daty.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/MojKalendarz.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Runs the action in the picker once its loop runs.
void WPickerze(std::function<void(TOknoWyboru*)> akcja)
{
    // A zero-delay single shot runs at the next pass of an event loop. Here that is the picker's
    // own loop, started by the call that follows in the test.
    QTimer::singleShot(0, [akcja] {
        TOknoWyboru* o = TOknoWyboru::Otwarte();
        ASSERT_NE(o, nullptr);
        akcja(o);
    });
}

// Answers the next modal dialog with its button of that text.
void KliknijWModalnym(const QString& przycisk)
{
    // The timer polls every 10 ms, because the modal dialog only appears once the tested call
    // opens it.
    auto* zegar = new QTimer;
    zegar->setInterval(10);
    QObject::connect(zegar, &QTimer::timeout, [zegar, przycisk] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            zegar->stop();
            // The timer is stopped before clicking and deleted later rather than at once, because
            // this lambda is still running inside its timeout. If no button carries that text,
            // nothing is clicked and polling has already ended.
            zegar->deleteLater();
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->text() == przycisk)
                    b->click();
        }
    });
    zegar->start();
}

QPoint SrodekDnia(TmojKalendarz* k, int dzien)
{
    int c = 0, r = 0;
    // The day is first mapped to its grid column and row, then to the cell's rectangle. Mouse
    // clicks aim at that rectangle's centre.
    k->DzienNaCele(dzien, c, r);
    return k->ProstokatCeli(c, r).center();
}

void ZapiszKalendarze(QWidget* w, const char* nazwa)
{
    // Creates the images folder if it is missing, so that the save does not fail.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

} // namespace

TEST(Kalendarze, DoubleClickPicksTheDayAndKeepsItAsTheLastDate)
{
    QString tekst = QStringLiteral("15.05.2024");
    WPickerze([](TOknoWyboru* o) {
        auto* k = o->findChild<TmojKalendarz*>(QStringLiteral("Kalendarz"));
        EXPECT_EQ(k->Month(), 5);
        ZapiszKalendarze(o, "WybierzDate.png");
        QTest::mouseDClick(k, Qt::LeftButton, {}, SrodekDnia(k, 20));
    });
    // The queued double click on day 20 ends the pick with true and rewrites the text. The same
    // value becomes the last picked date.
    ASSERT_TRUE(PokazWyborDatyTekst(nullptr, nullptr, tekst));
    EXPECT_EQ(tekst, QStringLiteral("20.05.2024"));
    EXPECT_EQ(OstatniaWybranaData(), QStringLiteral("20.05.2024"));

    // Enter presses the today button, whatever day is selected.
    QLineEdit pole;
    pole.show();
    tekst = QStringLiteral("01.01.1850"); // shown as 1900 at the least
    WPickerze([](TOknoWyboru* o) {
        // The year 1850 is shown raised to 1900. The Return key then picks today rather than the
        // selected 1 January.
        EXPECT_EQ(o->findChild<TmojKalendarz*>(QStringLiteral("Kalendarz"))->Year(), 1900);
        QTest::keyClick(o->findChild<TmojKalendarz*>(QStringLiteral("Kalendarz")), Qt::Key_Return);
    });
    ASSERT_TRUE(PokazWyborDatyTekst(nullptr, &pole, tekst));
    EXPECT_EQ(tekst, DatNaStr(Dzisiaj()));
}

TEST(Kalendarze, EscDeactivationAndASecondCallPickNothing)
{
    const QString start = QStringLiteral("15.05.2024");
    QString tekst = start;
    // Esc ends the pick with false.
    WPickerze([](TOknoWyboru* o) { QTest::keyClick(o, Qt::Key_Escape); });
    EXPECT_FALSE(PokazWyborDatyTekst(nullptr, nullptr, tekst));
    bool drugi = true;
    // A second call made while a picker is open returns false at once. The deactivate event then
    // closes the first picker, also with false, and the text stays at its start value.
    WPickerze([&](TOknoWyboru* o) {
        QString inny;
        drugi = PokazWyborDatyTekst(nullptr, nullptr, inny);
        QEvent e(QEvent::WindowDeactivate);
        QApplication::sendEvent(o, &e);
    });
    EXPECT_FALSE(PokazWyborDatyTekst(nullptr, nullptr, tekst));
    EXPECT_FALSE(drugi);
    EXPECT_EQ(tekst, start);

    // The calling form going away ends the pick too.
    auto* forma = new QWidget;
    // Deleting the calling form from inside the picker's loop ends WybierzDate with false.
    WPickerze([forma](TOknoWyboru*) { delete forma; });
    TDataSeryjna d = 0;
    EXPECT_FALSE(WybierzDate(forma, nullptr, d));
}

TEST(Kalendarze, MonthPickerStartsAtTheCurrentYearAndPicksColumnTimesSixPlusRow)
{
    int miesiac = 3, rok = 0;
    WPickerze([](TOknoWyboru* o) {
        auto* s = o->findChild<QTableWidget*>(QStringLiteral("Siatka"));
        // The month number maps to a cell as column times six plus row plus one. March, month 3,
        // therefore sits at row 2 of column 0.
        EXPECT_EQ(s->currentRow(), 2);
        // Cell (3, 1) is 1·6 + 3 + 1 = 10, October. Cell (2, 1), chosen next, gives 9.
        EXPECT_EQ(s->item(3, 1)->text(), QStringLiteral(" Paździer"));
        s->setCurrentCell(2, 1);
        ZapiszKalendarze(o, "WybierzMiesiac.png");
        QTest::keyClick(s, Qt::Key_Return);
    });
    ASSERT_TRUE(WybierzMiesiac(nullptr, nullptr, miesiac, 0, 0, rok));
    EXPECT_EQ(miesiac, 9);
    // A year of 0 on input starts the picker at the current year, which is also the year returned.
    EXPECT_EQ(rok, RokDaty(Dzisiaj()));

    // The start year kept within the limits, then one step up and one down,
    // neither past a limit.
    struct {
        int rok, max, min, oczekiwany;
    } const lata[] = {{1800, 0, 0, 1900}, {2500, 0, 0, 2099}, {2030, 2025, 2000, 2024}, {1990, 2025, 2000, 2000}};
    for (const auto& l : lata) {
        int m = 14, r = l.rok;
        WPickerze([](TOknoWyboru* o) {
            o->findChild<QToolButton*>(QStringLiteral("BtnRokWiecej"))->click();
            o->findChild<QToolButton*>(QStringLiteral("BtnRokMniej"))->click();
            auto* s = o->findChild<QTableWidget*>(QStringLiteral("Siatka"));
            // Cell (5, 1) is 1·6 + 5 + 1 = 12, whatever month 14 asked for at the start.
            QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, s->visualItemRect(s->item(5, 1)).center());
        });
        ASSERT_TRUE(WybierzMiesiac(nullptr, nullptr, m, l.max, l.min, r));
        EXPECT_EQ(m, 12);
        EXPECT_EQ(r, l.oczekiwany) << l.rok;
    }
    int indeks = 2024 * 12 + 5;
    WPickerze([](TOknoWyboru* o) { QTest::keyClick(o->findChild<QTableWidget*>(QStringLiteral("Siatka")), Qt::Key_Return); });
    // Return on the unchanged grid hands back the same year-times-twelve index. Esc, below,
    // returns false.
    ASSERT_TRUE(WybierzMiesiacIndeks(nullptr, nullptr, indeks));
    EXPECT_EQ(indeks, 2024 * 12 + 5);
    WPickerze([](TOknoWyboru* o) { QTest::keyClick(o->findChild<QTableWidget*>(QStringLiteral("Siatka")), Qt::Key_Escape); });
    EXPECT_FALSE(WybierzMiesiacIndeks(nullptr, nullptr, indeks));
}

TEST(Kalendarze, PeriodsCountSaturdaysSundaysHolidaysAndWorkingDays)
{
    struct {
        const char *od, *do_;
        int wszystkie, soboty, niedzieleSwieta, robocze;
    } const okresy[] = {
        {"01.05.2024", "31.05.2024", 31, 4, 7, 20}, // Whit Sunday counted once
        {"01.11.2025", "30.11.2025", 30, 5, 7, 18}, // 1 November on a Saturday counts twice
        {"01.12.2026", "31.12.2026", 31, 4, 7, 20}, // 24 December; 26 December on a Saturday
        {"31.05.2024", "01.05.2024", 31, 4, 7, 20}, // swapped
        {"01.05.2031", "31.05.2031", 31, 5, 6, 20}, // after 2025 too; 3 May on a Saturday
        {"15.08.2024", "15.08.2024", 1, 0, 1, 0},
    };
    // In every row of the table Wszystkie equals Soboty plus NiedzieleISwieta plus Robocze, for
    // example 4 + 7 + 20 = 31 for May 2024. Swapped bounds give the same counts with Od not after
    // Do.
    for (const auto& o : okresy) {
        const TdniOkresu w = PoliczDniOkresu(StrNaDat(QString::fromLatin1(o.od)), StrNaDat(QString::fromLatin1(o.do_)));
        EXPECT_EQ(w.Wszystkie, o.wszystkie) << o.od;
        EXPECT_EQ(w.Soboty, o.soboty) << o.od;
        EXPECT_EQ(w.NiedzieleISwieta, o.niedzieleSwieta) << o.od;
        EXPECT_EQ(w.Robocze, o.robocze) << o.od;
        EXPECT_LE(w.Od, w.Do);
    }
}

TEST(Kalendarze, CalendarWindowCountsCopiesDragsAndPaintsHolidays)
{
    // The guard object is held for the whole test while drags write into SchowekRekordow.
    const TczystySchowekRekordow czystySchowek;
    PokazKalendarzOgolny(-1, -1);
    TDlgKalendarz* k = KalendarzOgolny();
    ASSERT_NE(k, nullptr);
    k->Kalendarz->UstawKalendarz(2024, 5, 31, 0);
    // The end date is set through BtnDo, and then the start through BtnOd.
    k->findChild<QPushButton*>(QStringLiteral("BtnDo"))->click();
    k->Kalendarz->UstawKalendarz(2024, 5, 1, 0);
    k->findChild<QPushButton*>(QStringLiteral("BtnOd"))->click();
    QGuiApplication::clipboard()->clear();
    // The button press is queued before IleDni, because IleDni blocks in a modal dialog. OK copies
    // the count of days from 1 to 31 May inclusive, which is 31.
    KliknijWModalnym(QStringLiteral("OK"));
    k->IleDni();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("31"));
    KliknijWModalnym(QStringLiteral("Anuluj"));
    // Cancel leaves the clipboard as it was, so "x" survives.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    k->IleDni();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x"));

    // A double click copies the date; a drag carries it as kind 2.
    k->Kalendarz->UstawKalendarz(2024, 5, 10, 0);
    QTest::mouseDClick(k->Kalendarz, Qt::LeftButton, {}, SrodekDnia(k->Kalendarz, 10));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("10.05.2024"));
    // The test owns the returned mime data. Building it stores the date in SchowekRekordow as kind
    // sejfData.
    std::unique_ptr<QMimeData> dane(k->DanePrzeciagania());
    EXPECT_EQ(RodzajSejfuZMimeData(dane.get()), sejfData);
    EXPECT_EQ(DatNaStr(SchowekRekordow.Data()), QStringLiteral("10.05.2024"));

    // 1 May on pink in red, a plain Saturday without pink.
    const QImage obraz = k->Kalendarz->grab().toImage();
    ZapiszKalendarze(k, "KalendarzOgolny.png");
    int c = 0, r = 0;
    k->Kalendarz->DzienNaCele(1, c, r);
    const QRect swieto = k->Kalendarz->ProstokatCeli(c, r);
    // The pixel 3 px inside the cell's corner is read as its background. Elsewhere in the cell,
    // some pixel must carry the holiday text colour.
    EXPECT_EQ(QColor(obraz.pixel(swieto.left() + 3, swieto.top() + 3)), KolorSwietaTlo());
    bool czerwony = false;
    for (int x = swieto.left(); x <= swieto.right(); ++x)
        for (int y = swieto.top(); y <= swieto.bottom(); ++y)
            czerwony = czerwony || QColor(obraz.pixel(x, y)) == KolorSwietaPismo();
    EXPECT_TRUE(czerwony);
    // 4 May 2024 is a Saturday that is no holiday, so its corner lacks the holiday background.
    k->Kalendarz->DzienNaCele(4, c, r);
    EXPECT_NE(QColor(obraz.pixel(k->Kalendarz->ProstokatCeli(c, r).left() + 3, k->Kalendarz->ProstokatCeli(c, r).top() + 3)),
              KolorSwietaTlo());

    // The year typed in four digits; Esc keeps the shown one; 1900 .. 2100.
    k->Pasek->BtnRok->click();
    EXPECT_TRUE(k->EdRok->isVisible());
    // Four typed digits apply the year at once. Two digits followed by Esc keep 2031. 2500 is
    // capped at 2100.
    QTest::keyClicks(k->EdRok, QStringLiteral("2031"));
    EXPECT_EQ(k->Kalendarz->Year(), 2031);
    k->Pasek->BtnRok->click();
    QTest::keyClicks(k->EdRok, QStringLiteral("20"));
    QTest::keyClick(k->EdRok, Qt::Key_Escape);
    EXPECT_EQ(k->Kalendarz->Year(), 2031);
    k->Pasek->BtnRok->click();
    QTest::keyClicks(k->EdRok, QStringLiteral("2500"));
    EXPECT_EQ(k->Kalendarz->Year(), 2100);

    EXPECT_TRUE(TDlgKalendarz::TekstPlakatu().contains(QStringLiteral("|@C1900 ... 2100|")));
    EXPECT_FALSE(TDlgKalendarz::TekstPlakatu().contains(QStringLiteral("2025")));
    k->close();
    // Closing deletes the window later. Flushing the deferred deletes lets KalendarzOgolny()
    // return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KalendarzOgolny(), nullptr);
}

TEST(Kalendarze, EditBoxMenuInsertsAPickedDateAndACalculatedResult)
{
    // The installer fills the hooks for this test only.
    const Tpodmiana kalkulator(KalkulatorDlaPola);
    const Tpodmiana kalendarz(WybierzDateTekst);
    ZainstalujDialogi();
    TModulApli modul;
    QWidget forma;
    auto* pole = new QLineEdit(&forma);
    modul.PodlaczMenu(pole);
    forma.show();
    // Sending the context-menu event opens the module's popup, and the test hides it at once. The
    // actions are afterwards checked as enabled and triggered directly.
    auto menu = [&] {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), pole->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(pole, &e);
        modul.APopupOkienEdit->hide();
    };
    menu();
    ASSERT_TRUE(modul.A_Kalend->isEnabled());
    WPickerze([](TOknoWyboru* o) {
        auto* k = o->findChild<TmojKalendarz*>(QStringLiteral("Kalendarz"));
        k->UstawKalendarz(2026, 12, 24, 0);
        QTest::mouseDClick(k, Qt::LeftButton, {}, SrodekDnia(k, 24));
    });
    modul.A_Kalend->trigger();
    EXPECT_EQ(pole->text(), QStringLiteral("24.12.2026"));

    pole->clear();
    menu();
    ASSERT_TRUE(modul.A_Kalkul->isEnabled());
    // The shared calculator state is reset so earlier tests cannot affect the result. The keys
    // then work out 19,99 × 3 = 59,97 before Klawisz_Gr and Klawisz_Sch, and the result lands in
    // the field.
    StanKalkulatora() = TstanKalkulatora();
    WPickerze([](TOknoWyboru* o) {
        for (const char* n : {"Klawisz_1", "Klawisz_9", "Klawisz_sep", "Klawisz_9", "Klawisz_9", "Klawisz_raz",
                              "Klawisz_3", "Klawisz_Equ", "Klawisz_Gr"})
            o->findChild<QPushButton*>(QString::fromLatin1(n))->click();
        o->findChild<QPushButton*>(QStringLiteral("Klawisz_Sch"))->click();
    });
    modul.A_Kalkul->trigger();
    EXPECT_EQ(pole->text(), QStringLiteral("59,97"));
}

TEST(Kalendarze, PickersTakeScriptedAnswersThroughTheirControls)
{
    QTemporaryDir folder;
    QFile plik(folder.filePath(QStringLiteral("odp.txt")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The answers are read one per picker call in order: a date, a month with its year, a number
    // in the Polish form, and "Anuluj", which makes the last call return false.
    plik.write("24.12.2026\n09.2030\n-1.234,5\nAnuluj\n");
    plik.close();
    qputenv("ZORVANT_ODPOWIEDZI", plik.fileName().toUtf8());
    // Cached answers are forgotten so this file is read. Doing so again at the end, after the
    // variable is removed, keeps these answers away from later tests.
    ZapomnijOdpowiedziTestowe();
    QString tekst;
    EXPECT_TRUE(PokazWyborDatyTekst(nullptr, nullptr, tekst));
    EXPECT_EQ(tekst, QStringLiteral("24.12.2026"));
    int miesiac = 1, rok = 0;
    EXPECT_TRUE(WybierzMiesiac(nullptr, nullptr, miesiac, 0, 0, rok));
    EXPECT_EQ(miesiac, 9);
    EXPECT_EQ(rok, 2030);
    double wynik = 0;
    EXPECT_TRUE(PokazKalkulatorDlaPola(nullptr, nullptr, wynik, 7));
    EXPECT_DOUBLE_EQ(wynik, -1234.5);
    EXPECT_FALSE(PokazKalkulatorDlaPola(nullptr, nullptr, wynik, 7));
    qunsetenv("ZORVANT_ODPOWIEDZI");
    ZapomnijOdpowiedziTestowe();
}
