#include "ZestawTestowy.h"
#include "EkranMinimalny.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <sqlite3.h>
#include <sys/stat.h>
#include <time.h>

// The widget kit runs under a QApplication; the core kit has no Widgets and
// runs under a QGuiApplication (fonts and painting need no more).
#ifdef ZV_TESTY_OKIEN
#include "framework/ui/MiejsceOkien.h"
#include "framework/ui/WlascicielOkien.h"

#include <QApplication>
#include <QWidget>
using TaplikacjaTestow = QApplication;
#else
#include <QGuiApplication>
using TaplikacjaTestow = QGuiApplication;
#endif

// The owner of the waits of the running test (declared with them in Modalne.h).
QObject& OczekiwaniaTestu();

namespace {

TskryptKomunikatow g_skrypt;

class ResetSkryptu : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_skrypt.Wyczysc();
        UstawUslugeKomunikatow(&g_skrypt);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { qDeleteAll(OczekiwaniaTestu().children()); }
};

#ifdef ZV_TESTY_OKIEN
// Every window a test shows lies wholly on the smallest screen the program is
// made for (its frame too) when it opens: a larger one, or one placed partly
// off it, hides its buttons there. The frame is the platform's once a window
// manager has framed the window, else the assumed one: around the client at
// an X server (where a window manager draws it), from the window's place on
// offscreen. Menus and tips are not windows a clerk moves or resizes, and a
// maximized window takes the screen it is on, whatever its size. Checked once
// the window is shown, after the program has placed it.
class StrazRozmiaruOkien : public QObject {
    static QRect Ramka(const QWidget* w)
    {
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        if (!offscreen && w->frameGeometry() != w->geometry())
            return w->frameGeometry();
        const bool bezRamki = (w->windowFlags() & Qt::FramelessWindowHint) || w->windowType() == Qt::SplashScreen;
        if (bezRamki)
            return w->geometry();
        // At an X server a window manager draws the frame around the client.
        if (!offscreen)
            return w->geometry().marginsAdded(RamkaZalozona);
        return QRect(w->pos(), w->size().grownBy(RamkaZalozona));
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent && o->isWidgetType()) {
            const auto* w = static_cast<const QWidget*>(o);
            const Qt::WindowType typ = w->windowType();
            if (!w->isWindow() || !w->isVisible() || typ == Qt::Popup || typ == Qt::ToolTip ||
                w->testAttribute(Qt::WA_DontShowOnScreen) ||
                (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                return false;
            const QRect ramka = Ramka(w);
            if (!QRect(QPoint(0, 0), EkranMinimalny).contains(ramka))
                ADD_FAILURE() << "window " << w->metaObject()->className() << " \""
                              << w->objectName().toStdString() << "\" (" << w->windowTitle().toStdString()
                              << ") opens with its frame " << ramka.width() << " x " << ramka.height() << " at "
                              << ramka.x() << "," << ramka.y() << ", not wholly on a screen of "
                              << EkranMinimalny.width() << " x " << EkranMinimalny.height();
        }
        return false;
    }
};
#endif

} // namespace

QObject& OczekiwaniaTestu()
{
    static QObject wlasciciel;
    return wlasciciel;
}

int TskryptKomunikatow::Pokaz(const TparDlg& par, TuchwytOkna)
{
    pokazane.push_back({par.pIkona, par.pGrupa, par.pNklaw, par.pNagl, par.pInfo});
    if (odpowiedzi.empty())
        return DomyslnaOdpowiedz(par);
    const int w = odpowiedzi.front();
    odpowiedzi.pop_front();
    return w;
}

void TskryptKomunikatow::Prosty(const QString& tekst, bool blad)
{
    pokazane.push_back({blad ? Tikony::icError : Tikony::icInfo, TGrupy::grpOK, 1, QString(), tekst});
}

void TskryptKomunikatow::Blad(const QString& naglowek, const QString& tekst)
{
    Q_UNUSED(naglowek);
    bledy << tekst;
}

void TskryptKomunikatow::Wyczysc()
{
    odpowiedzi.clear();
    pokazane.clear();
    bledy.clear();
}

TskryptKomunikatow& Skrypt() { return g_skrypt; }

double NajkrotszyCzasMs(const std::function<void()>& f, int przebiegow)
{
    const auto teraz = [] {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    qint64 najkrotszy = std::numeric_limits<qint64>::max();
    for (int i = 0; i < przebiegow; ++i) {
        const qint64 start = teraz();
        f();
        najkrotszy = std::min(najkrotszy, teraz() - start);
    }
    return static_cast<double>(najkrotszy) / 1e6;
}

double StosunekCzasow(const std::function<void()>& maly, const std::function<void()>& duzy)
{
    const double msMaly = NajkrotszyCzasMs(maly, 5);
    const double msDuzy = NajkrotszyCzasMs(duzy, 3);
    const double stosunek = msDuzy / msMaly;
    ::testing::Test::RecordProperty("czasy_ms", QStringLiteral("%1 / %2").arg(msMaly).arg(msDuzy).toStdString());
    ::testing::Test::RecordProperty("stosunek", QString::number(stosunek, 'f', 1).toStdString());
    return stosunek;
}

int BityPraw(const QString& sciezka)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

namespace {

// A screen description for the offscreen platform.
QByteArray OpisEkranu(int szerokosc, int wysokosc)
{
    return QStringLiteral(R"({"screens": [{"name": "Ekran", "x": 0, "y": 0, "width": %1, "height": %2,)"
                          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
        .arg(szerokosc)
        .arg(wysokosc)
        .toUtf8();
}

} // namespace

bool NaEkranie(int szerokosc, int wysokosc)
{
    const QScreen* e = QGuiApplication::primaryScreen();
    return e && e->geometry().size() == QSize(szerokosc, wysokosc);
}

void UruchomNaEkranie(int szerokosc, int wysokosc)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile opis(folder.filePath(QStringLiteral("ekran.json")));
    ASSERT_TRUE(opis.open(QIODevice::WriteOnly));
    ASSERT_GT(opis.write(OpisEkranu(szerokosc, wysokosc)), 0);
    opis.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + opis.fileName());
    UruchomTestWDziecku(env, 120000);
}

void UruchomTestWDziecku(const QProcessEnvironment& env, int czasMs, const char* naglowek)
{
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess dziecko;
    dziecko.setProcessEnvironment(env);
    dziecko.setProcessChannelMode(QProcess::MergedChannels);
    // A test before may have left the process in a folder since removed.
    dziecko.setWorkingDirectory(QCoreApplication::applicationDirPath());
    dziecko.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(t->test_suite_name()), QLatin1String(t->name()))});
    const bool skonczyl = dziecko.waitForFinished(czasMs);
    if (!skonczyl) {
        dziecko.kill();
        dziecko.waitForFinished();
    }
    const std::string wyjscie = std::string(naglowek) + '\n' + QString::fromLocal8Bit(dziecko.readAll()).toStdString();
    EXPECT_TRUE(skonczyl) << "the child run did not end in " << czasMs / 1000 << " s\n" << wyjscie;
    EXPECT_EQ(dziecko.exitCode(), 0) << wyjscie;
    EXPECT_NE(wyjscie.find("[  PASSED  ] 1 test"), std::string::npos) << wyjscie;
}

ZwyklaMaska::ZwyklaMaska() : m_poprzednia(::umask(022)) {}
ZwyklaMaska::~ZwyklaMaska() { ::umask(m_poprzednia); }

namespace {

// A test's data folder need not survive a power cut: without the disk syncs
// of every commit (a dozen or more per test, each waiting on the disk) the
// suite spends its time on the work it checks. Every connection of the test
// process, the program's own and a test's raw ones, opens with it.
int BezSynchronizacjiDysku(sqlite3* db, char**, const sqlite3_api_routines*)
{
    return sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(BezSynchronizacjiDysku));
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
#ifdef ZV_TESTY_OKIEN
    // Windows are shown on the smallest screen the program is made for, the
    // one the guard measures them by.
    QTemporaryDir ekran;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && ekran.isValid()) {
        QFile opis(ekran.filePath(QStringLiteral("ekran.json")));
        if (opis.open(QIODevice::WriteOnly) && opis.write(OpisEkranu(EkranMinimalny.width(), EkranMinimalny.height())) > 0 &&
            opis.flush())
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(opis.fileName()));
    }
#endif
    // No test prints on a real printer: every printout goes to a PDF file.
    qputenv("ZORVANT_DRUK_PDF", "1");
    TaplikacjaTestow app(argc, argv);
#ifdef ZV_TESTY_OKIEN
    // As the program's application object does.
    ZainstalujMiejsceOkien();
    ZainstalujPowrotKlawiatury();
    StrazRozmiaruOkien straz;
    app.installEventFilter(&straz);
#endif
    // The programs' local channels are per user: a folder of the test
    // process's own keeps test programs running side by side apart.
    QTemporaryDir kanaly;
    if (kanaly.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(kanaly.path()));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSkryptu);
    UstawUslugeKomunikatow(&g_skrypt);
    return RUN_ALL_TESTS();
}
