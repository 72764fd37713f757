#pragma once
// Tests at a real X server: the clerk's clicks and keys come as the server
// hands them to the program (xdotool under an Xvfb of the test's own), not as
// events posted into Qt's queue, so modality, stacking, focus and timing are
// the real ones. A test calls UruchomPodXvfb() when PodX() is false: the test
// starts the server, then runs itself again in a child process on the xcb
// platform against it, and takes the child's verdict.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

inline bool PodX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The name of the running test, as --gtest_filter takes it.
inline QString BiezacyTest()
{
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromLatin1(t->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(t->name());
}

// Starts xdotool with the arguments; the event loop keeps turning meanwhile.
inline QProcess* Xdotool(const QStringList& argumenty, QObject* wlasciciel)
{
    auto* p = new QProcess(wlasciciel);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral("xdotool"), argumenty);
    return p;
}

// The options of a run under X: the screen's size and the child's time.
struct TopcjePodX {
    QString ekran = QStringLiteral("1024x768x24");
    int czasMs = 60000;
};

// Runs the test again in a child process at an Xvfb of its own (a free display
// the server picks itself, so tests running side by side never meet). Without
// Xvfb or xdotool the test is skipped, except under CI, where their absence
// means the set-up script did not install them: there it fails.
inline void UruchomPodXvfb(const TopcjePodX& opcje = {})
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        const char* opis = "brak Xvfb/xdotool (pakiety xvfb i xdotool instaluje tools/przygotuj.sh)";
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << opis;
        GTEST_SKIP() << opis;
    }
    QProcess serwer;
    serwer.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        opcje.ekran, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const auto zatrzymaj = qScopeGuard([&serwer] {
        serwer.terminate();
        if (!serwer.waitForFinished(3000))
            serwer.kill();
        serwer.waitForFinished();
    });
    ASSERT_TRUE(serwer.waitForStarted(5000)) << "Xvfb nie wystartował";
    QByteArray numer;
    QElapsedTimer czas;
    czas.start();
    while (!numer.contains('\n') && czas.elapsed() < 10000 && serwer.state() == QProcess::Running) {
        serwer.waitForReadyRead(200);
        numer += serwer.readAllStandardOutput();
    }
    ASSERT_TRUE(numer.contains('\n')) << "Xvfb nie podał numeru ekranu: " << serwer.readAllStandardError().toStdString();

    QProcess dziecko;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(numer.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    dziecko.setProcessEnvironment(env);
    dziecko.setProcessChannelMode(QProcess::MergedChannels);
    dziecko.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + BiezacyTest()});
    const bool skonczyl = dziecko.waitForFinished(opcje.czasMs);
    if (!skonczyl) {
        dziecko.kill();
        dziecko.waitForFinished();
    }
    const QString wyjscie = QString::fromLocal8Bit(dziecko.readAll());
    EXPECT_TRUE(skonczyl) << "the run under X did not end in " << opcje.czasMs / 1000 << " s\n" << wyjscie.toStdString();
    EXPECT_EQ(dziecko.exitCode(), 0) << wyjscie.toStdString();
    EXPECT_TRUE(wyjscie.contains(QLatin1String("[  PASSED  ] 1 test"))) << wyjscie.toStdString();
}
