/*
 * Tests the guard helpers, which catch exceptions thrown from slots, event handlers and plain
 * calls, report them and let the event loop go on. PolaczStrzezone guards a connected slot,
 * StrzezWynik returns a fallback value when the call throws, and Strzez guards a call with no
 * result. Reports reach the message service; Skrypt() from ZestawTestowy records error texts in
 * bledy and shown dialogs in pokazane. Failing with an empty message through WymagajKomunikat
 * reports nothing.
 */
#include "framework/core/Bledy.h"
#include "framework/ui/Straznik.h"

#include "ZestawTestowy.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Runs the event loop until the last posted timer has fired.
void PrzetworzDoKonca(int ms = 20)
{
    // A local loop with a quit timer at ms handles everything posted or due before then, including
    // the tests' 0 and 5 ms timers.
    QEventLoop petla;
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    petla.exec();
}

class ObiektZBledem : public QObject {
public:
    int zdarzenia = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        // The first User event throws inside StrzezWynik, which then returns the fallback true, so
        // the event still counts as handled and the second one is delivered normally.
        return StrzezWynik(true, [&]() -> bool {
            ++zdarzenia;
            if (zdarzenia == 1)
                throw EMojeBledy(QStringLiteral("Błąd w obsłudze zdarzenia"));
            return true;
        });
    }
};

} // namespace

TEST(Straznik, WyjatekZeSlotuPokazanyIPetlaIdzieDalej)
{
    QTimer zrodlo;
    zrodlo.setSingleShot(true);
    // The throwing slot runs at 0 ms, and the 5 ms timer proves the loop kept running after the
    // exception.
    PolaczStrzezone(&zrodlo, &QTimer::timeout, &zrodlo, [] { throw EMojeBledy(QStringLiteral("Błąd w slocie")); });
    bool nastepne = false;
    zrodlo.start(0);
    QTimer::singleShot(5, &zrodlo, [&] { nastepne = true; });
    PrzetworzDoKonca();
    EXPECT_TRUE(nastepne);
    EXPECT_EQ(Skrypt().bledy, QStringList{QStringLiteral("Błąd w slocie")});
}

TEST(Straznik, CichePrzerwanieNiczegoNiePokazuje)
{
    QObject nadawca;
    int wywolania = 0;
    PolaczStrzezone(&nadawca, &QObject::objectNameChanged, &nadawca, [&](const QString& nazwa) {
        ++wywolania;
        // A false condition with an empty message aborts the slot quietly: both signals still
        // reach the slot, and nothing is recorded or shown.
        WymagajKomunikat(nazwa != QLatin1String("zla"), QString());
    });
    nadawca.setObjectName(QStringLiteral("zla"));
    nadawca.setObjectName(QStringLiteral("dobra"));
    EXPECT_EQ(wywolania, 2);
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST(Straznik, ObcyWyjatekZArgumentemSygnalu)
{
    QObject nadawca;
    PolaczStrzezone(&nadawca, &QObject::objectNameChanged, &nadawca,
                    [](const QString& nazwa) { throw std::runtime_error(nazwa.toStdString()); });
    nadawca.setObjectName(QStringLiteral("dysk pełny"));
    EXPECT_EQ(Skrypt().bledy, QStringList{QStringLiteral("dysk pełny")});
}

TEST(Straznik, ObslugaZdarzeniaZWyjatkiem)
{
    ObiektZBledem obiekt;
    QCoreApplication::postEvent(&obiekt, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&obiekt, new QEvent(QEvent::User));
    PrzetworzDoKonca();
    EXPECT_EQ(obiekt.zdarzenia, 2); // the second event came through after the first one failed
    EXPECT_EQ(Skrypt().bledy, QStringList{QStringLiteral("Błąd w obsłudze zdarzenia")});
    // EPrzerwanie makes StrzezWynik return the fallback, 7 here.
    EXPECT_EQ(StrzezWynik(7, []() -> int { throw EPrzerwanie(); }), 7);
}

TEST(Straznik, BlednaUslugaKomunikatowNieWypuszczaWyjatku)
{
    // A message service whose methods throw checks that Strzez lets no exception out even while
    // reporting.
    struct Zepsuta : TuslugaKomunikatow {
        int Pokaz(const TparDlg&, TuchwytOkna) override { throw std::runtime_error("x"); }
        void Prosty(const QString&, bool) override {}
        void Blad(const QString&, const QString&) override { throw std::bad_alloc(); }
    } zepsuta;
    UstawUslugeKomunikatow(&zepsuta);
    bool dalej = false;
    Strzez([] { throw EMojeBledy(QStringLiteral("a")); });
    dalej = true;
    // The recording service is put back so later tests still collect their messages.
    UstawUslugeKomunikatow(&Skrypt());
    EXPECT_TRUE(dalej);
}
