#include "shell/JedynaKopia.h"

#include "framework/core/PlikiPrywatne.h"

#include <QDir>
#include <QLocalSocket>

#include <sys/stat.h>

QString TjedynaKopia::NazwaSerwera()
{
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty())
        u = qEnvironmentVariable("LOGNAME");
    return QStringLiteral("TCentrala") + u;
}

const char* TjedynaKopia::TekstOdmowy()
{
    return "!Program został wcześniej uruchomiony|Nie można uruchomić kopii programu  !";
}

TjedynaKopia::TjedynaKopia(const QString& folderProgramu)
{
    UtworzFolderPrywatny(folderProgramu);
    Fblokada = std::make_unique<QLockFile>(QDir(folderProgramu).filePath(QStringLiteral("Zorvant.lock")));
    // A lock whose process is gone is taken over; a live one never goes stale.
    Fblokada->setStaleLockTime(0);
    // QLockFile creates its file with the umask's mode; owner-only like every
    // file of the program folder from its first byte.
    const mode_t maska = ::umask(077);
    const bool wziety = Fblokada->tryLock(0);
    ::umask(maska);
    if (!wziety)
        return;
    const QString nazwa = NazwaSerwera();
    QLocalSocket proba;
    proba.connectToServer(nazwa);
    if (proba.waitForConnected(200)) {
        proba.abort();
        Fblokada->unlock();
        return;
    }
    // Nobody answers: what is left is a crashed copy's socket.
    QLocalServer::removeServer(nazwa);
    Fserwer.setSocketOptions(QLocalServer::UserAccessOption);
    if (!Fserwer.listen(nazwa)) {
        Fblokada->unlock();
        return;
    }
    Fwolna = true;
}
