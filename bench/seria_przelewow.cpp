// A series of 1 000 Elixir transfers into one bank file on the real disk (the
// file checked against the hand-typed record):
// transfer by transfer (each call writing the whole file durably) and as one
// series committed once. Beside each its same-run floor: the same bytes
// written by a plain file write with one fsync.
#include "WspolneBench.h"

#include "tests/transfers/PrzelewyTestowe.h"
#include "transfers/EmisjaPrzelewu.h"
#include "transfers/PrzelewCons.h"

#include <QApplication>
#include <QFile>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

constexpr int kPrzelewow = 1'000;

// The temporary folder when it is on a disk, the home folder when /tmp is in
// memory (the export folder must lie outside the program's folder).
QString FolderNaDysku()
{
    struct statfs fs{};
    const QString tmp = QDir::tempPath();
    if (::statfs(QFile::encodeName(tmp).constData(), &fs) == 0 && fs.f_type != TMPFS_MAGIC)
        return tmp;
    return QDir::homePath();
}

// A fresh export folder for each run.
struct Folder {
    QTemporaryDir katalog{FolderNaDysku() + QStringLiteral("/zv_seria_XXXXXX")};
    QStringList dokument;
    Folder()
    {
        dokument = QStringList{"[Ustawienia]", QStringLiteral("WybranyPrzelew=%1").arg(rp_ELIXIRzwykly),
                               "[ELIXIR_zwykly]", u"ExportFolder=" + katalog.path()};
        HakDokumentuPrzelewow = [this](TModulBazy*, bool pisz, QStringList& l) { pisz ? void(dokument = l) : void(l = dokument); };
    }
    ~Folder() { HakDokumentuPrzelewow = nullptr; }
};

// The floor: the bytes written to a new file, one fsync.
bool ZapiszZwykle(const QString& plik, const QByteArray& bajty)
{
    QFile f(plik);
    return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size() && f.flush() && ::fsync(f.handle()) == 0;
}

template <typename Emisja>
void Seria(benchmark::State& stan, Emisja&& emituj)
{
    const TdanePrzelewu d = WzorPrzelewu();
    const QByteArray wzor = WzorzecPliku("elixir_zwykly.txt").repeated(kPrzelewow);
    TpodlogaBiegu b;
    for (auto _ : stan) {
        Folder f;
        QString plik;
        bool ok = false;
        b.Praca([&] { ok = emituj(d, plik); });
        QFile wynik(plik);
        if (!ok || !wynik.open(QIODevice::ReadOnly) || wynik.readAll() != wzor) {
            stan.SkipWithError("seria niezapisana");
            return;
        }
        b.Podloga(stan, [&] {
            if (!ZapiszZwykle(f.katalog.filePath(QStringLiteral("podloga.txt")), wzor))
                stan.SkipWithError("podłoga niezapisana");
        });
    }
    b.Raportuj(stan);
}

void BM_PrzelewPoPrzelewie(benchmark::State& stan)
{
    Seria(stan, [](const TdanePrzelewu& d, QString& plik) {
        for (int n = 1; n <= kPrzelewow; ++n)
            if (!EmisjaPrzelewu(nullptr, nullptr, TsciezkiProgramu{}, d, {}, false, n, plik))
                return false;
        return true;
    });
}
BENCHMARK(BM_PrzelewPoPrzelewie)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_SeriaJednymZapisem(benchmark::State& stan)
{
    Seria(stan, [](const TdanePrzelewu& d, QString& plik) {
        TseriaPrzelewow seria(nullptr, nullptr, TsciezkiProgramu{});
        if (!seria.Otworz())
            return false;
        for (int n = 1; n <= kPrzelewow; ++n)
            if (!seria.Dopisz(d, {}))
                return false;
        const bool ok = seria.Zatwierdz();
        plik = seria.Plik();
        return ok;
    });
}
BENCHMARK(BM_SeriaJednymZapisem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
