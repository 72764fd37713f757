#pragma once
// A backup copy made by another process (the other workstation) and held
// half-way: the test starts its own binary's test KopiaBazyPotomek.Kopiuj,
// which copies a database file with ZapiszKopieBazy and stops in the middle
// of the engine's work, part of the copy written, until the test lets it go
// or kills it. A test binary using it defines the child's side:
//     TEST(KopiaBazyPotomek, Kopiuj) { WykonajKopiePotomka(); }
#include "database/dostep/Polaczenie.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

// "database|copy|signal folder" for the child.
inline constexpr char kZmiennaKopiiPotomka[] = "ZV_TEST_KOPIA_POTOMKA";
// The child stops once its work file holds this much.
inline constexpr qint64 kCzescKopiiPotomka = 256 * 1024;

class TkopiaWInnymProcesie {
public:
    TkopiaWInnymProcesie(const QString& baza, const QString& kopia, const QString& sygnaly) : Fsygnaly(sygnaly)
    {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QString::fromLatin1(kZmiennaKopiiPotomka), baza + u'|' + kopia + u'|' + sygnaly);
        Fproces.setProcessEnvironment(srodowisko);
        Fproces.setProcessChannelMode(QProcess::MergedChannels);
        Fproces.setWorkingDirectory(QCoreApplication::applicationDirPath());
        Fproces.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KopiaBazyPotomek.Kopiuj")});
    }
    ~TkopiaWInnymProcesie()
    {
        if (Fproces.state() != QProcess::NotRunning) {
            Fproces.kill();
            Fproces.waitForFinished();
        }
    }
    // The child's work file once it stopped half-way; empty when it did not
    // within the time (or ended first).
    QString Wstrzymana(int czasMs = 30000)
    {
        const QString znak = Fsygnaly + QStringLiteral("/wstrzymana");
        QDeadlineTimer koniec(czasMs);
        while (!QFileInfo::exists(znak) && !koniec.hasExpired() && Fproces.state() != QProcess::NotRunning)
            QThread::msleep(10);
        QFile f(znak);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void Pusc()
    {
        QFile f(Fsygnaly + QStringLiteral("/dalej"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void Zabij()
    {
        Fproces.kill();
        ASSERT_TRUE(Fproces.waitForFinished(10000));
    }
    // The child ended on its own and its test passed; its output otherwise.
    ::testing::AssertionResult Skonczona()
    {
        const bool skonczona = Fproces.waitForFinished(30000);
        const QString wyjscie = QString::fromLocal8Bit(Fproces.readAll());
        if (skonczona && Fproces.exitStatus() == QProcess::NormalExit && Fproces.exitCode() == 0
            && wyjscie.contains(QStringLiteral("[  PASSED  ] 1 test")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the other copy failed:\n" << wyjscie.toStdString();
    }

private:
    QString Fsygnaly;
    QProcess Fproces;
};

inline void WykonajKopiePotomka()
{
    const QStringList z = qEnvironmentVariable(kZmiennaKopiiPotomka).split(u'|');
    if (z.size() != 3)
        GTEST_SKIP() << "started only by the tests of two copies at once";
    Polaczenie pol;
    pol.BazaDanych = z[0];
    pol.Polacz();
    // A small page cache: the engine writes the copy out as it goes, so part
    // of it is on disk where it stops.
    pol.Wykonaj(TtekstSQL("PRAGMA cache_size = 16"));
    bool wstrzymana = false;
    HakWTrakcieKopiiBazy = [&](const QString& robocza) {
        if (wstrzymana || QFileInfo(robocza).size() < kCzescKopiiPotomka)
            return;
        wstrzymana = true;
        // The sign appears whole: written aside, then renamed.
        const QString znak = z[2] + QStringLiteral("/wstrzymana");
        QFile f(znak + QStringLiteral(".tmp"));
        if (!f.open(QIODevice::WriteOnly) || f.write(robocza.toUtf8()) < 0)
            return;
        f.close();
        QFile::rename(f.fileName(), znak);
        QDeadlineTimer koniec(60000);
        while (!QFileInfo::exists(z[2] + QStringLiteral("/dalej")) && !koniec.hasExpired())
            QThread::msleep(10);
    };
    ZapiszKopieBazy(pol, z[1]);
    HakWTrakcieKopiiBazy = nullptr;
    EXPECT_TRUE(wstrzymana) << "the copy never held half-way";
}
