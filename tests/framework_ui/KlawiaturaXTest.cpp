// Key events read from an X server as Qt reads them (framework/ui/KlawiaturaX.h), at a real X server (PodX.h).
#include "framework/ui/KlawiaturaX.h"

#include "PodX.h"
#include "ZestawTestowy.h"

#include <QAbstractNativeEventFilter>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>

namespace {

struct TklawiszZapisany {
    QEvent::Type typ;
    int klawisz;
    QString tekst;
    Qt::KeyboardModifiers modyfikatory;
    quint32 kod, symbol, stan;
    int ile;
};

TklawiszZapisany Zapisz(const QKeyEvent& k)
{
    return {k.type(), k.key(), k.text(), k.modifiers(), k.nativeScanCode(), k.nativeVirtualKey(), k.nativeModifiers(),
            k.count()};
}

std::string Opis(const TklawiszZapisany& k)
{
    return QStringLiteral("%1 key %2 text \"%3\" modifiers %4 code %5 symbol %6 state %7 count %8")
        .arg(k.typ == QEvent::KeyPress ? QStringLiteral("press") : QStringLiteral("release"))
        .arg(k.klawisz, 0, 16)
        .arg(k.tekst.toHtmlEscaped())
        .arg(k.modyfikatory.toInt(), 0, 16)
        .arg(k.kod)
        .arg(k.symbol, 0, 16)
        .arg(k.stan, 0, 16)
        .arg(k.ile)
        .toStdString();
}

// Reads every key the server reports to one window, beside Qt.
class TczytnikX : public QAbstractNativeEventFilter {
public:
    TczytnikX(quint32 okno, std::vector<TklawiszZapisany>& zapis) : Fokno(okno), Fzapis(zapis) {}
    bool nativeEventFilter(const QByteArray& typ, void* komunikat, qintptr*) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        Fklawiatura.Sledz(komunikat);
        if (OknoKlawiszaX(komunikat) == Fokno)
            if (const std::unique_ptr<QKeyEvent> k = Fklawiatura.Klawisz(komunikat))
                Fzapis.push_back(Zapisz(*k));
        return false;
    }

private:
    quint32 Fokno;
    std::vector<TklawiszZapisany>& Fzapis;
    TklawiaturaX Fklawiatura;
};

// The key events Qt hands one window.
class TklawiszeQt : public QObject {
public:
    TklawiszeQt(QWindow* okno, std::vector<TklawiszZapisany>& zapis) : Fokno(okno), Fzapis(zapis)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == Fokno && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
            Fzapis.push_back(Zapisz(*static_cast<QKeyEvent*>(e)));
        return false;
    }

private:
    QWindow* Fokno;
    std::vector<TklawiszZapisany>& Fzapis;
};

} // namespace

// With the Polish layout, keys with text (letters, capitals, digits, the
// comma, Polish letters under AltGr, the keypad), keys without (Enter, Escape,
// Tab and Shift+Tab, Backspace, an arrow, F2, the modifiers themselves) and
// Ctrl combinations come out of the server's events exactly as Qt makes them:
// key, text, modifiers and the native codes, press and release. Then the
// layout becomes the German one, and the key that gave "z" gives "y".
TEST(KlawiaturaX, ReadsEveryKeyAsQtDoes)
{
    if (!PodX()) {
        UruchomPodXvfb();
        return;
    }
    const auto uklad = [](const char* nazwa) {
        QProcess p;
        p.start(QStringLiteral("setxkbmap"), {QString::fromLatin1(nazwa)});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    ASSERT_TRUE(uklad("pl"));

    QWidget okno;
    okno.resize(200, 100);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno, 5000));
    std::vector<TklawiszZapisany> odQt, nasze;
    const TklawiszeQt qt(okno.windowHandle(), odQt);
    TczytnikX czytnik(static_cast<quint32>(okno.winId()), nasze);
    QCoreApplication::instance()->installNativeEventFilter(&czytnik);
    const auto zdejmij = qScopeGuard([&] { QCoreApplication::instance()->removeNativeEventFilter(&czytnik); });

    QObject procesy;
    QProcess* x = Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("a"), QStringLiteral("shift+a"),
                                      QStringLiteral("4"), QStringLiteral("comma"), QStringLiteral("Return"),
                                      QStringLiteral("KP_Enter"), QStringLiteral("KP_Add"), QStringLiteral("Escape"),
                                      QStringLiteral("Tab"), QStringLiteral("shift+Tab"), QStringLiteral("BackSpace"),
                                      QStringLiteral("Left"), QStringLiteral("F2"), QStringLiteral("space"),
                                      QStringLiteral("ctrl+a"), QStringLiteral("keydown"),
                                      QStringLiteral("ISO_Level3_Shift"), QStringLiteral("key"), QStringLiteral("a"),
                                      QStringLiteral("l"), QStringLiteral("z"), QStringLiteral("shift+o"),
                                      QStringLiteral("keyup"), QStringLiteral("ISO_Level3_Shift")},
                          &procesy);
    ASSERT_TRUE(Doczekaj([&] { return x->state() == QProcess::NotRunning && odQt.size() >= 48 && nasze.size() == odQt.size(); }))
        << x->readAll().toStdString() << odQt.size() << " from Qt, " << nasze.size() << " read";
    ASSERT_EQ(odQt.size(), 48u) << "a press and a release of every key, Shift, Ctrl and AltGr included";
    const auto z = std::find_if(odQt.begin(), odQt.end(), [](const TklawiszZapisany& k) { return k.tekst == QStringLiteral("ż"); });
    ASSERT_NE(z, odQt.end());
    const QString kodZ = QString::number(z->kod);
    ASSERT_TRUE(uklad("de"));
    x = Xdotool({QStringLiteral("key"), kodZ}, &procesy);
    ASSERT_TRUE(Doczekaj([&] { return x->state() == QProcess::NotRunning && odQt.size() == 50 && nasze.size() == 50; }))
        << x->readAll().toStdString() << odQt.size() << " from Qt, " << nasze.size() << " read";
    QStringList teksty;
    for (size_t i = 0; i < odQt.size(); ++i) {
        const TklawiszZapisany &q = odQt[i], &n = nasze[i];
        EXPECT_TRUE(q.typ == n.typ && q.klawisz == n.klawisz && q.tekst == n.tekst && q.modyfikatory == n.modyfikatory &&
                    q.kod == n.kod && q.symbol == n.symbol && q.stan == n.stan && q.ile == n.ile)
            << "Qt:   " << Opis(q) << "\nread: " << Opis(n);
        if (q.typ == QEvent::KeyPress)
            teksty << q.tekst;
    }
    // AltGr gave the Polish letters, and the German layout its own.
    EXPECT_TRUE(teksty.join(QString()).endsWith(QStringLiteral("ąłżÓy"))) << teksty.join(QString()).toStdString();
}
