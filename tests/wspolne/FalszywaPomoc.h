/*
 * Runs a local-socket server on its own thread for tests of help requests. The constructor starts
 * the thread and blocks on Fgotowy until run() is listening, so a client can connect as soon as
 * the object exists. run() counts each connection, sends the greeting and a newline, and appends
 * every complete received line to Flinie. The test's thread reads these through Linie() and
 * Polaczenia() under Fmutex. The destructor quits the thread's event loop and waits for it.
 */
#pragma once
// A stand-in help viewer on its own thread: it listens under the viewer's
// server name (or the one given), greets each connection with the given line and records every
// line it receives.
#include "framework/ui/ZadaniePomocy.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

class TfalszywaPomoc : public QThread {
public:
    explicit TfalszywaPomoc(QByteArray powitanie = PowitaniePomocy().toUtf8(), QString nazwa = NazwaSerweraPomocy())
        : Fpowitanie(std::move(powitanie)), Fnazwa(std::move(nazwa))
    {
        start();
        Fgotowy.acquire();
    }
    ~TfalszywaPomoc() override
    {
        quit();
        wait();
    }
    QStringList Linie() const
    {
        QMutexLocker l(&Fmutex);
        return Flinie;
    }
    int Polaczenia() const
    {
        QMutexLocker l(&Fmutex);
        return Fpolaczenia;
    }

protected:
    void run() override
    {
        QLocalServer serwer;
        // Removes a leftover socket of the same name, so that listen does not fail on it.
        QLocalServer::removeServer(Fnazwa);
        serwer.setSocketOptions(QLocalServer::UserAccessOption);
        serwer.listen(Fnazwa);
        QObject::connect(&serwer, &QLocalServer::newConnection, [&] {
            QLocalSocket* s = serwer.nextPendingConnection();
            {
                QMutexLocker l(&Fmutex);
                ++Fpolaczenia;
            }
            s->write(Fpowitanie + '\n');
            s->flush();
            QObject::connect(s, &QLocalSocket::readyRead, [this, s] {
                while (s->canReadLine()) {
                    QMutexLocker l(&Fmutex);
                    Flinie << QString::fromUtf8(s->readLine());
                }
            });
        });
        Fgotowy.release();
        exec();
    }

private:
    QByteArray Fpowitanie;
    QString Fnazwa;
    mutable QMutex Fmutex;
    QStringList Flinie;
    int Fpolaczenia = 0;
    QSemaphore Fgotowy;
};
