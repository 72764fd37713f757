#include "framework/ui/ZadaniePomocy.h"

#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/KanalyLokalne.h"
#include "framework/ui/Straznik.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace {

const char* const WlasnoscTematu = "zv_temat_pomocy";

// Connected to a viewer that greeted with its identity, within the bound.
bool Polacz(QLocalSocket& gniazdo, int czasMs)
{
    if (!PolaczZKanalem(gniazdo, NazwaSerweraPomocy(), czasMs))
        return false;
    QDeadlineTimer termin(czasMs);
    while (!gniazdo.canReadLine() && !termin.hasExpired()) {
        if (!gniazdo.waitForReadyRead(static_cast<int>(qMax<qint64>(1, termin.remainingTime()))))
            break;
    }
    if (!gniazdo.canReadLine()) {
        gniazdo.abort();
        return false;
    }
    const QString linia = QString::fromUtf8(gniazdo.readLine()).trimmed();
    if (linia != PowitaniePomocy()) {
        gniazdo.abort();
        return false;
    }
    return true;
}

void Wyslij(QLocalSocket& gniazdo, const QByteArray& linia)
{
    gniazdo.write(linia);
    gniazdo.waitForBytesWritten(1000);
    gniazdo.disconnectFromServer();
}

bool StartDomyslny(QString& blad)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(NazwaPlikuPomocy));
    return UruchomProgram(program, {}, blad);
}

} // namespace

TstartPomocy HakStartuPomocy = StartDomyslny;
int CzasStartuPomocy = 5000;

QString NazwaSerweraPomocy()
{
    return SciezkaKanalu(QLatin1String(KlasaPomocy));
}

QString PowitaniePomocy()
{
    return QStringLiteral("Pomoc dla programu  \"Zorvant\"");
}

QByteArray LiniaTematu(int temat)
{
    return "TOPIC " + QByteArray::number(temat < 0 ? 0 : temat) + '\n';
}

QByteArray LiniaZamkniecia()
{
    return "CLOSE\n";
}

void PokazPomoc(int temat)
{
    if (temat == TematBezPomocy)
        return;
    QLocalSocket gniazdo;
    if (!Polacz(gniazdo, 1000)) {
        QString blad;
        if (!HakStartuPomocy || !HakStartuPomocy(blad)) {
            Komunikat(blad.isEmpty() ? QStringLiteral("XBłąd otwarcia przeglądarki plików pomocy") : blad);
            Przerwij();
        }
        // The viewer needs a moment to put up its server; events keep flowing.
        QDeadlineTimer termin(CzasStartuPomocy);
        bool jest = false;
        while (!termin.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (Polacz(gniazdo, 200)) {
                jest = true;
                break;
            }
            QThread::msleep(50);
        }
        if (!jest) {
            Komunikat(QStringLiteral("XBłąd otwarcia przeglądarki plików pomocy"));
            Przerwij();
        }
    }
    Wyslij(gniazdo, LiniaTematu(temat));
}

void ZamknijPomoc()
{
    // A viewer that took the connection greets once its event loop turns: a
    // busy one (a page being laid out, a loaded machine) is given the time.
    QLocalSocket gniazdo;
    if (Polacz(gniazdo, 3000))
        Wyslij(gniazdo, LiniaZamkniecia());
}

void UstawTematPomocy(QWidget* okno, int temat)
{
    if (okno)
        okno->setProperty(WlasnoscTematu, temat);
}

int TematPomocy(const QWidget* okno)
{
    for (const QWidget* w = okno; w; w = w->parentWidget()) {
        const QVariant v = w->property(WlasnoscTematu);
        if (v.isValid())
            return v.toInt();
    }
    return -1;
}

namespace {

class TklawiszPomocy : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(zdarzenie)->key() != Qt::Key_F1)
            return false;
        auto* w = qobject_cast<QWidget*>(obiekt);
        if (!w)
            return false;
        const int temat = TematPomocy(w->window());
        if (temat < 0)
            return false;
        Strzez([temat] { PokazPomoc(temat); });
        return true;
    }
};

} // namespace

void ZainstalujKlawiszPomocy()
{
    static TklawiszPomocy* filtr = nullptr;
    if (!filtr && qApp) {
        filtr = new TklawiszPomocy(qApp);
        qApp->installEventFilter(filtr);
    }
}
