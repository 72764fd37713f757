/*
 * Locates, checks, opens and joins the local socket channels of the running user. The folder is
 * $XDG_RUNTIME_DIR when it is an absolute path, else the program folder, and a channel's path is
 * that folder, the class and the numeric user id. Both the listening side (OtworzKanal) and the
 * connecting side (PolaczZKanalem) first run SprawdzMiejsceKanalu, which checks the folder's owner
 * and write bits and then the entry's owner and type. After connecting, the client also checks the
 * user id of the other end with SO_PEERCRED.
 */
#include "framework/ui/KanalyLokalne.h"

#include "framework/core/System.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// An empty or relative variable falls back to the program folder. cleanPath drops a trailing "/"
// except on "/" itself, so the check yields "/run/user/1000/" from "/run/user/1000/" and "/"
// rather than "//" from "/".
QString FolderKanalow()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = UstalFolderProgramu();
    folder = QDir::cleanPath(folder);
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString SciezkaKanalu(const QString& klasa)
{
    // No separator is added, so class "K" for uid 1000 gives "<folder>K1000".
    return FolderKanalow() + klasa + QString::number(::getuid());
}

QString SprawdzMiejsceKanalu(const QString& sciezka, uid_t uid)
{
    const QString folder = QFileInfo(sciezka).absolutePath();
    struct stat st{};
    // The folder as it is reached (a program folder may be a link to one);
    // the entry itself is never followed.
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QStringLiteral("folder kanału programu „%1” nie istnieje albo nie jest folderem").arg(folder);
    if (st.st_uid != uid)
        return QStringLiteral("folder kanału programu „%1” należy do innego użytkownika").arg(folder);
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("w folderze kanału programu „%1” mogą zapisywać inni użytkownicy; "
                              "folder musi być dostępny do zapisu tylko dla właściciela (chmod go-w)")
            .arg(folder);
    // Any lstat failure, most often no entry yet, counts as a free place.
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0)
        return {};
    if (st.st_uid != uid)
        return QStringLiteral("plik kanału programu „%1” należy do innego użytkownika").arg(sciezka);
    if (!S_ISSOCK(st.st_mode))
        return QStringLiteral("w miejscu kanału programu leży plik „%1”, który nie jest kanałem").arg(sciezka);
    return {};
}

QString SprawdzMiejsceKanalu(const QString& sciezka)
{
    return SprawdzMiejsceKanalu(sciezka, ::getuid());
}

bool PartnerUzytkownika(const QLocalSocket& gniazdo, uid_t uid)
{
    const qintptr d = gniazdo.socketDescriptor();
    if (d < 0)
        return false;
    ucred kto{};
    socklen_t dlugosc = sizeof kto;
    // The length check refuses an answer shorter than a full ucred.
    if (::getsockopt(static_cast<int>(d), SOL_SOCKET, SO_PEERCRED, &kto, &dlugosc) != 0 || dlugosc != sizeof kto)
        return false;
    return kto.uid == uid;
}

bool PolaczZKanalem(QLocalSocket& gniazdo, const QString& sciezka, int czasMs)
{
    if (!SprawdzMiejsceKanalu(sciezka).isEmpty())
        return false;
    gniazdo.connectToServer(sciezka);
    if (!gniazdo.waitForConnected(czasMs))
        return false;
    if (!PartnerUzytkownika(gniazdo, ::getuid())) {
        gniazdo.abort();
        return false;
    }
    return true;
}

QString OtworzKanal(QLocalServer& serwer, const QString& sciezka)
{
    const QString blad = SprawdzMiejsceKanalu(sciezka);
    if (!blad.isEmpty())
        return blad;
    // UserAccessOption lets only the owner reach the new socket file.
    serwer.setSocketOptions(QLocalServer::UserAccessOption);
    if (serwer.listen(sciezka))
        return {};
    // What is left is this user's own socket of a program that is gone.
    QLocalServer::removeServer(sciezka);
    if (serwer.listen(sciezka))
        return {};
    // The reason is the error of the second listen.
    return QStringLiteral("nie można otworzyć kanału programu „%1” (%2)").arg(sciezka, serwer.errorString());
}
