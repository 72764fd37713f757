#pragma once
// A new file written by another process (the other workstation) and held
// half-way: the test starts its own binary's test KopiaBazyPotomek.Kopiuj,
// which writes the file, one of the program's writers that build a file in a
// work file of their own, and stops in the middle of its work, part of the
// file written, until the test lets it go or kills it: a backup copy of a
// database (ZapiszKopieBazy), a new firm copied from its template
// (KopiujWzorDoFirmy), a technical database built from the schema
// (UtworzPlikBazy, stopped inside its seeding transaction, its journal
// written). A test binary using it defines the child's side:
//     TEST(KopiaBazyPotomek, Kopiuj) { WykonajKopiePotomka(); }
#include "database/PlikiProgramu.h"
#include "database/Schematy.h"
#include "database/Zasiew.h"
#include "database/dostep/Polaczenie.h"
#include "framework/core/PlikiPrywatne.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

// "writer|source|file|signal folder" for the child.
inline constexpr char kZmiennaKopiiPotomka[] = "ZV_TEST_KOPIA_POTOMKA";
// A backup copy stops once its work file holds this much.
inline constexpr qint64 kCzescKopiiPotomka = 256 * 1024;

enum class TzapisPotomka {
    Kopia, // source: the database copied; file: the copy
    Firma, // source: the firms' template; file: the new firm's database in its firms' folder
    Baza,  // file: the technical database built
};

class TkopiaWInnymProcesie {
public:
    TkopiaWInnymProcesie(const QString& baza, const QString& kopia, const QString& sygnaly,
                         TzapisPotomka zapis = TzapisPotomka::Kopia)
        : Fsygnaly(sygnaly)
    {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QString::fromLatin1(kZmiennaKopiiPotomka),
                          QString::number(static_cast<int>(zapis)) + u'|' + baza + u'|' + kopia + u'|' + sygnaly);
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
        return ::testing::AssertionFailure() << "the other writer failed:\n" << wyjscie.toStdString();
    }

private:
    QString Fsygnaly;
    QProcess Fproces;
};

inline void WykonajKopiePotomka()
{
    const QStringList z = qEnvironmentVariable(kZmiennaKopiiPotomka).split(u'|');
    if (z.size() != 4)
        GTEST_SKIP() << "started only by the tests of two writers at once";
    const auto zapis = static_cast<TzapisPotomka>(z[0].toInt());
    const QString &zrodlo = z[1], &plik = z[2], &sygnaly = z[3];
    bool wstrzymana = false;
    const auto wstrzymaj = [&](const QString& robocza) {
        wstrzymana = true;
        // The sign appears whole: written aside, then renamed.
        const QString znak = sygnaly + QStringLiteral("/wstrzymana");
        QFile f(znak + QStringLiteral(".tmp"));
        if (!f.open(QIODevice::WriteOnly) || f.write(robocza.toUtf8()) < 0)
            return;
        f.close();
        QFile::rename(f.fileName(), znak);
        QDeadlineTimer koniec(60000);
        while (!QFileInfo::exists(sygnaly + QStringLiteral("/dalej")) && !koniec.hasExpired())
            QThread::msleep(10);
    };
    // A copy stops once part of it is on disk: the first piece of a
    // template, or so much of a database.
    const qint64 czesc = zapis == TzapisPotomka::Kopia ? kCzescKopiiPotomka : 1;
    HakWTrakcieKopiiBazy = [&](const QString& robocza) {
        if (!wstrzymana && QFileInfo(robocza).size() >= czesc)
            wstrzymaj(robocza);
    };
    switch (zapis) {
    case TzapisPotomka::Kopia: {
        Polaczenie pol;
        pol.BazaDanych = zrodlo;
        pol.Polacz();
        // A small page cache: the engine writes the copy out as it goes, so
        // part of it is on disk where it stops.
        pol.Wykonaj(TtekstSQL("PRAGMA cache_size = 16"));
        ZapiszKopieBazy(pol, plik);
        break;
    }
    case TzapisPotomka::Firma: {
        TsciezkiProgramu sciezki;
        sciezki.SciezkaWzoruFirmy = zrodlo;
        sciezki.FolderBazFirm = QFileInfo(plik).absolutePath() + u'/';
        KopiujWzorDoFirmy(sciezki, QFileInfo(plik).completeBaseName());
        break;
    }
    case TzapisPotomka::Baza:
        UtworzPlikBazy(plik, TabeleBazyTechn(), [&](Polaczenie& p) {
            ZasiejBazeTechniczna(p);
            wstrzymaj(p.BazaDanych);
        });
        break;
    }
    HakWTrakcieKopiiBazy = nullptr;
    EXPECT_TRUE(wstrzymana) << "the writer never held half-way";
}

// Older than any leftover may be: only a holder's lock keeps it now.
inline void Postarz(const QString& plik)
{
    const time_t dawno = ::time(nullptr) - 2 * WiekPozostalosciZapisu;
    const struct timespec t[2] = {{dawno, 0}, {dawno, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(plik).constData(), t, AT_SYMLINK_NOFOLLOW);
}

// The work files in the folder, and their journals.
inline QStringList PlikiRobocze(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("tworzenie"));
}
