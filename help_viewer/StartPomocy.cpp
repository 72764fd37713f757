#include "help_viewer/StartPomocy.h"

#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/System.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/KanalyLokalne.h"
#include "framework/ui/Style.h"
#include "framework/ui/TlumaczenieQt.h"
#include "framework/ui/ZadaniePomocy.h"
#include "help_viewer/OknoPomocy.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/stat.h>

namespace {

// A viewer of this user already answers on the channel.
bool PomocOdpowiada()
{
    QLocalSocket s;
    if (!PolaczZKanalem(s, NazwaSerweraPomocy(), 500))
        return false;
    const bool jest = s.waitForReadyRead(500) && s.canReadLine() &&
                      QString::fromUtf8(s.readLine()).trimmed() == PowitaniePomocy();
    s.abort();
    return jest;
}

} // namespace

QString TekstBleduKanaluPomocy(const QString& powod)
{
    return QStringLiteral("XNie można uruchomić pomocy: %1.").arg(powod);
}

QString FolderZestawuPomocy(const QString& folderProgramu)
{
    if (QFileInfo(QDir(folderProgramu).filePath(QLatin1String(NazwaSpisuPomocy))).isFile())
        return folderProgramu;
    return QStringLiteral(":/pomoc/");
}

bool StartPomocy(std::unique_ptr<QLockFile>& blokada)
{
    UstawTytulAplikacji(PowitaniePomocy());
    const QString folder = UstalFolderProgramu();
    UtworzFolderPrywatny(folder);
    blokada = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Lumidoc.lck")));
    // QLockFile creates its file with the umask's mode: owner-only from its first byte.
    const mode_t maska = ::umask(077);
    const bool wziety = blokada->tryLock(0);
    ::umask(maska);
    if (!wziety && blokada->error() != QLockFile::LockFailedError) {
        // Not another copy: the folder refuses the lock file.
        Komunikat(QStringLiteral("XNie można utworzyć pliku blokady w folderze programu:|%1").arg(folder));
        blokada.reset();
        return false;
    }
    const QString powod = SprawdzMiejsceKanalu(NazwaSerweraPomocy());
    if (wziety && !powod.isEmpty()) {
        blokada.reset();
        Komunikat(TekstBleduKanaluPomocy(powod));
        return false;
    }
    if (!wziety || PomocOdpowiada()) {
        blokada.reset();
        Komunikat(QString::fromUtf8(TekstDrugiejKopiiPomocy));
        return false;
    }
    WygladAplikacji.NrStyluVCL = 0;
    CzytajSzateGraf(QDir(folder).filePath(QStringLiteral("Program.ini")));
    return UstawStylVCLzapisany(WygladAplikacji.NrStyluVCL);
}

int UruchomLumidoc(int& argc, char** argv)
{
    TaplikacjaStrzezona aplikacja(argc, argv);
    QApplication::setApplicationName(QLatin1String(NazwaPlikuPomocy));
    ZaladujTlumaczenieQt();
    InicjujUslugiSystemu();
    ZainstalujOknaKomunikatow();
    if (OdpowiedziTestoweWlaczone())
        UstawUslugeKomunikatow(UslugaOdpowiedziTestowych(UslugaKomunikatow()));

    std::unique_ptr<QLockFile> blokada;
    if (!StartPomocy(blokada))
        return 1;
    int wynik = 1;
    Strzez([&] {
        TQuorvexHelperXP okno(FolderZestawuPomocy(UstalFolderProgramu()), QLatin1String(NazwaSpisuPomocy));
        const QString powod = okno.Nasluchuj();
        if (!powod.isEmpty()) {
            Komunikat(TekstBleduKanaluPomocy(powod));
            return;
        }
        okno.show();
        QApplication::processEvents();
        okno.Laduj();
        wynik = QApplication::exec();
    });
    return wynik;
}
