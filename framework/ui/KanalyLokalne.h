#pragma once
// Local channels between this user's programs (the single-copy guard of
// Zorvant, the help request to Lumidoc). A channel is a socket in a folder
// only its user can create entries in: $XDG_RUNTIME_DIR when set, else the
// program folder. Its name is the channel's class followed by the user's
// numeric id, never by a name another user could pick. Before a channel is
// trusted its folder, its entry and the process at its other end must all
// belong to this user.
#include <QString>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

// The folder of this user's channels, with a trailing "/".
QString FolderKanalow();
// The channel's full path: the folder, the class and the user's id.
QString SciezkaKanalu(const QString& klasa);

// Empty when the channel's place may be used by the user uid; otherwise the
// Polish reason: the folder is missing, is a link, belongs to someone else
// or lets others create entries in it; the entry at the channel's name
// belongs to someone else or is not a socket.
QString SprawdzMiejsceKanalu(const QString& sciezka, uid_t uid);
// The same for the running user.
QString SprawdzMiejsceKanalu(const QString& sciezka);

// True when the process at the other end of the connected socket runs as uid.
bool PartnerUzytkownika(const QLocalSocket& gniazdo, uid_t uid);

// Connects to the channel within the bound; false (the socket aborted) when
// nobody answers, the place fails its check or the other end belongs to
// another user.
bool PolaczZKanalem(QLocalSocket& gniazdo, const QString& sciezka, int czasMs);

// Listens on the channel; a socket of this user left by a crashed program is
// replaced. Empty on success, else the Polish reason.
QString OtworzKanal(QLocalServer& serwer, const QString& sciezka);
