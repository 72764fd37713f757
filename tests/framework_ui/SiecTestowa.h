#pragma once
// A network made up in memory for the download routines: no host is ever
// contacted; every request is recorded and answered from the test's table.
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

struct Todpowiedz {
    QByteArray dane;
    int status = 200;
    QNetworkReply::NetworkError blad = QNetworkReply::NoError;
    qint64 dlugosc = -1; // the Content-Length header, -1 for none
};

// A reply made up in memory: no host is ever contacted.
class TodpowiedzTestowa : public QNetworkReply {
public:
    TodpowiedzTestowa(QNetworkAccessManager::Operation op, const QNetworkRequest& r, Todpowiedz o, QObject* rodzic)
        : QNetworkReply(rodzic), Fo(std::move(o))
    {
        setRequest(r);
        setUrl(r.url());
        setOperation(op);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] { Dostarcz(); });
    }
    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("przerwano"));
        Zakoncz();
    }
    qint64 bytesAvailable() const override { return Fdane.size() - Fpoz + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* dane, qint64 ile) override
    {
        const qint64 n = qMin(ile, qint64(Fdane.size()) - Fpoz);
        if (n <= 0)
            return isFinished() ? -1 : 0;
        memcpy(dane, Fdane.constData() + Fpoz, size_t(n));
        Fpoz += n;
        return n;
    }

private:
    void Dostarcz()
    {
        if (Fo.status > 0)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, Fo.status);
        if (Fo.dlugosc >= 0)
            setHeader(QNetworkRequest::ContentLengthHeader, Fo.dlugosc);
        Q_EMIT metaDataChanged();
        if (isFinished())
            return;
        if (operation() == QNetworkAccessManager::GetOperation) {
            Fdane = Fo.dane;
            Q_EMIT readyRead();
            if (isFinished())
                return;
        }
        if (Fo.blad != NoError) {
            setError(Fo.blad, QStringLiteral("zerwane"));
            Q_EMIT errorOccurred(Fo.blad);
        }
        Zakoncz();
    }
    void Zakoncz()
    {
        setFinished(true);
        Q_EMIT finished();
    }

    Todpowiedz Fo;
    QByteArray Fdane;
    qint64 Fpoz = 0;
};

class TsiecTestowa : public QNetworkAccessManager {
public:
    Todpowiedz naglowek;
    Todpowiedz pobranie;
    // Downloads answered by the file name of the address; others get pobranie.
    QHash<QString, Todpowiedz> wgPliku;
    QList<QUrl> zadania;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& r, QIODevice*) override
    {
        zadania << r.url();
        const Todpowiedz& o =
            op == HeadOperation ? naglowek : wgPliku.value(r.url().fileName(), pobranie);
        return new TodpowiedzTestowa(op, r, o, this);
    }
};
