#pragma once
// Acting on the modal window a call opens: polled from the event loop that
// the window's own exec() runs, so the call under test need not return first.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// The owner of the polls of the running test: the test kit empties it when a
// test ends, so a poll whose window never came cannot act on a window of the
// next test (with the previous test's captures long gone).
QObject& OczekiwaniaTestu();

// Runs f on the first modal window that qualifies (ok), then stops polling.
inline void PrzyModalnymGdy(std::function<bool(QWidget*)> ok, std::function<void(QWidget*)> f, int ms = 10)
{
    auto* zegar = new QTimer(&OczekiwaniaTestu());
    zegar->setInterval(ms);
    QObject::connect(zegar, &QTimer::timeout, [zegar, ok, f] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && ok(w)) {
            zegar->stop();
            zegar->deleteLater();
            f(w);
        }
    });
    zegar->start();
}

// The next modal window, whatever it is.
inline void PrzyModalnym(std::function<void(QWidget*)> akcja)
{
    PrzyModalnymGdy([](QWidget*) { return true; }, std::move(akcja));
}

// The next modal window of that object name.
inline void PrzyOknie(const QString& nazwa, std::function<void(QWidget*)> akcja)
{
    PrzyModalnymGdy([nazwa](QWidget* w) { return w->objectName() == nazwa; }, std::move(akcja));
}

// The next modal window of type D.
template<class D>
void WDialogu(std::function<void(D*)> f, int ms = 5)
{
    PrzyModalnymGdy([](QWidget* w) { return dynamic_cast<D*>(w) != nullptr; },
                    [f](QWidget* w) { f(dynamic_cast<D*>(w)); }, ms);
}
