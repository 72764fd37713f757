#include "framework/core/PlikPrywatny.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

bool UtworzPlikPrywatny(const QString& sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    const int fd = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false; // exists already (its mode stays) or cannot be made: the write will say why
    ::close(fd);
    return true;
}
