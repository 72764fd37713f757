#include "WspolneFuzz.h"

#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

class UslugaCicha : public TuslugaKomunikatow {
public:
    int Pokaz(const TparDlg& par, TuchwytOkna) override { return DomyslnaOdpowiedz(par); }
    void Prosty(const QString&, bool) override {}
    void Blad(const QString&, const QString&) override {}
};

QTemporaryDir* g_folder = nullptr;

} // namespace

// The set-up of a driver that needs none.
__attribute__((weak)) void PrzygotujSterownik() {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static UslugaCicha usluga;
    UstawUslugeKomunikatow(&usluga);
    // Lives as long as the process: libFuzzer never returns from its loop.
    new QGuiApplication(*argc, *argv);
    g_folder = new QTemporaryDir;
    if (!g_folder->isValid()) {
        std::fprintf(stderr, "Nie można utworzyć folderu tymczasowego\n");
        std::exit(1);
    }
    PrzygotujSterownik();
    return 0;
}

QString FolderFuzz()
{
    return g_folder->path() + QLatin1Char('/');
}

QString PlikZDanymi(const QByteArray& dane, const QString& nazwa)
{
    const QString plik = FolderFuzz() + nazwa;
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dane) != dane.size()) {
        std::fprintf(stderr, "Nie można zapisać %s\n", qPrintable(plik));
        std::abort();
    }
    return plik;
}

void Czytaj(const std::function<void()>& czytnik)
{
    try {
        czytnik();
    } catch (const EMojeBledy&) {
    } catch (const EPrzerwanie&) {
    }
}

QString FolderZiaren()
{
    return qEnvironmentVariable("ZV_FUZZ_ZIARNA");
}

void ZapiszZiarno(const QString& nazwa, const QByteArray& dane)
{
    if (FolderZiaren().isEmpty())
        return;
    QDir().mkpath(FolderZiaren());
    QFile f(FolderZiaren() + QLatin1Char('/') + nazwa);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(dane);
}
