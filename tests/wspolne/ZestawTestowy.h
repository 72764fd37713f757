#pragma once
// Test support shared by every test executable: a scripted message service
// that records what the program would have shown and answers questions from a
// queue, and the main() that runs the tests offscreen (QGuiApplication in the
// core kit, QApplication in the widget kit).
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QtCore/qtestsupport_core.h>
#include <deque>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include <sys/types.h>

#include <gtest/gtest.h>

// Readable failure output for text comparisons in every test.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct ZapisKomunikatu {
    Tikony ikona;
    TGrupy grupa;
    int domyslny;
    QString naglowek;
    QString tekst;
};

class TskryptKomunikatow : public TuslugaKomunikatow {
public:
    int Pokaz(const TparDlg& par, TuchwytOkna wlasciciel) override;
    void Prosty(const QString& tekst, bool blad) override;
    void Blad(const QString& naglowek, const QString& tekst) override;

    // Answers (button codes) for the next dialogs; when empty, the default button.
    std::deque<int> odpowiedzi;
    std::vector<ZapisKomunikatu> pokazane;
    QStringList bledy; // texts given to the error display

    void Wyczysc();
    QString OstatniTekst() const { return pokazane.empty() ? QString() : pokazane.back().tekst; }
};

// The service installed for the running test (reset before every test).
TskryptKomunikatow& Skrypt();
// The last text given to the error display, empty when none.
inline QString OstatniBlad() { return Skrypt().bledy.isEmpty() ? QString() : Skrypt().bledy.last(); }
// The error a missing tool of the program's own raises, naming what is missing.
inline QString BladBrakuObslugi(const QString& czego)
{
    return QStringLiteral("Błąd programu: brak obsługi \"%1\".|Zgłoś ten błąd producentowi programu.").arg(czego);
}

// "This call must fail with this message": the message of the program's error
// (E: EMojeBledy or one of its kinds) that the call raises. A call that raises
// nothing fails the test and gives "(brak błędu)"; another exception reaches
// the test runner, which fails the test.
template <class E = EMojeBledy, class F>
QString KomunikatBledu(F&& wywolanie)
{
    try {
        std::forward<F>(wywolanie)();
    } catch (const E& e) {
        return e.Komunikat();
    }
    ADD_FAILURE() << "the call raised no error";
    return QStringLiteral("(brak błędu)");
}

// Processes events until the condition holds. A condition still false after
// ms fails the test at the caller's line (Qt's own waiting macros only return
// from the test body and leave it passed). True when the condition came true.
// The caller's place comes from the compiler's built-ins: clang 14 with this
// standard library has no std::source_location.
template <class F>
bool Doczekaj(F&& warunek, int ms = 5000, const char* plik = __builtin_FILE(), int wiersz = __builtin_LINE())
{
    if (QTest::qWaitFor(std::forward<F>(warunek), ms))
        return true;
    ADD_FAILURE_AT(plik, wiersz)
        << "the awaited condition did not hold within " << ms << " ms";
    return false;
}

// The least processor time of this thread, in milliseconds, over przebiegow
// runs of f: time spent waiting for a processor is not the work's, so a
// bound on it holds on a loaded machine too.
double NajkrotszyCzasMs(const std::function<void()>& f, int przebiegow = 1);

// A bound on processor time, widened where the sanitizers slow every
// instruction down (several times over, more on a busy machine).
#if defined(__SANITIZE_ADDRESS__)
#define ZV_POD_SANITYZATOREM 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_POD_SANITYZATOREM 1
#endif
#endif
#ifdef ZV_POD_SANITYZATOREM
inline constexpr double GranicaCzasuMs(double ms) { return ms * 10; }
#else
inline constexpr double GranicaCzasuMs(double ms) { return ms; }
#endif

// How many times longer the work on a large input takes than the same work
// on a small one: each the least processor time of this thread over a few
// runs. The machine is shared, so tests bound such ratios, never a time;
// both times and the ratio go into the test's recorded properties.
double StosunekCzasow(const std::function<void()>& maly, const std::function<void()>& duzy);

// The permission bits of the entry itself (0600, 0644, ...); -1 when there is none.
int BityPraw(const QString& sciezka);

// Widget tests run on an offscreen screen of the smallest size the program is
// made for. A test needing another size calls this when NaEkranie(rozmiar) is
// false: it runs again in a child process on an offscreen screen of that size
// and takes the child's verdict.
bool NaEkranie(int szerokosc, int wysokosc);
void UruchomNaEkranie(int szerokosc, int wysokosc);

// Runs the running test again in a child process with the environment and
// takes its verdict (the child's output, under the heading, shown on a
// failure); the child is killed after czasMs.
void UruchomTestWDziecku(const QProcessEnvironment& env, int czasMs, const char* naglowek = "");

// The usual umask (022, under which a plain new file would be 0644) for one
// scope; the previous one is put back at its end.
class ZwyklaMaska {
public:
    ZwyklaMaska();
    ~ZwyklaMaska();
    ZwyklaMaska(const ZwyklaMaska&) = delete;
    ZwyklaMaska& operator=(const ZwyklaMaska&) = delete;

private:
    mode_t m_poprzednia;
};
