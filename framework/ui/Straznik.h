#pragma once
// The one guard of every entry from Qt into the program (slot, event handler,
// timer, the caller of a dialog's exec): the silent abort ends the operation
// quietly, any other exception is shown with the program's error headings,
// and none ever crosses Qt's event loop.
#include <QApplication>
#include <QObject>
#include <concepts>
#include <functional>
#include <utility>

// Shows the exception being handled (the silent abort shows nothing); never throws.
void ObsluzWyjatekWejscia() noexcept;

template<class F>
void Strzez(F&& dzialanie) noexcept
{
    try {
        std::forward<F>(dzialanie)();
    } catch (...) {
        ObsluzWyjatekWejscia();
    }
}

// For handlers that answer Qt (event filters, event()): the answer after an
// exception is the given one.
template<class R, class F>
R StrzezWynik(R poBledzie, F&& dzialanie) noexcept
{
    try {
        return std::forward<F>(dzialanie)();
    } catch (...) {
        ObsluzWyjatekWejscia();
    }
    return poBledzie;
}

// A slot that runs inside the guard; it takes as many of the signal's
// arguments as the wrapped callable does, as Qt's own connect() would.
template<class F>
struct TslotStrzezony {
    F slot;
    template<class... A>
        requires std::invocable<F&, A...>
    void operator()(A&&... argumenty)
    {
        Strzez([&] { std::invoke(slot, std::forward<A>(argumenty)...); });
    }
};
template<class F>
TslotStrzezony(F) -> TslotStrzezony<F>;

// connect() whose slot runs inside the guard.
template<class Nadawca, class Sygnal, class F>
QMetaObject::Connection PolaczStrzezone(const Nadawca* nadawca, Sygnal sygnal, const QObject* kontekst, F slot)
{
    return QObject::connect(nadawca, sygnal, kontekst, TslotStrzezony<F>{std::move(slot)});
}

// The application object: the last net under every event handler, for an
// exception that a handler let out after all. Its windows open wholly on the
// screen (MiejsceOkien.h), and a closed dialog hands the keyboard back to the
// window it belongs to (WlascicielOkien.h).
class TaplikacjaStrzezona : public QApplication {
public:
    TaplikacjaStrzezona(int& argc, char** argv);
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};
