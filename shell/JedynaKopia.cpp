#include "shell/JedynaKopia.h"

#include "framework/core/PlikiPrywatne.h"
#include "framework/ui/KanalyLokalne.h"

#include <QDir>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

QString TjedynaKopia::NazwaSerwera()
{
    return SciezkaKanalu(QStringLiteral("TCentrala"));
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
    Fodmowa = QString::fromUtf8(TekstOdmowy());
    if (!wziety)
        return;
    const QString nazwa = NazwaSerwera();
    const auto odmow = [this](const QString& powod) {
        Fodmowa = QStringLiteral("XNie można uruchomić programu: %1.").arg(powod);
        Fblokada->unlock();
    };
    QString powod = SprawdzMiejsceKanalu(nazwa);
    if (!powod.isEmpty()) {
        odmow(powod);
        return;
    }
    QLocalSocket proba;
    proba.connectToServer(nazwa);
    if (proba.waitForConnected(200)) {
        const bool swoj = PartnerUzytkownika(proba, ::getuid());
        proba.abort();
        if (swoj)
            Fblokada->unlock();
        else
            odmow(QStringLiteral("kanał programu „%1” obsługuje proces innego użytkownika").arg(nazwa));
        return;
    }
    // Nobody answers: what is left is a crashed copy's socket.
    powod = OtworzKanal(Fserwer, nazwa);
    if (!powod.isEmpty()) {
        odmow(powod);
        return;
    }
    Fodmowa.clear();
    Fwolna = true;
}
