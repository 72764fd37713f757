#pragma once
// Test support shared by every test executable: a scripted message service
// that records what the program would have shown and answers questions from a
// queue, and the main() that runs the tests offscreen (QGuiApplication in the
// core kit, QApplication in the widget kit).
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"

#include <QStringList>
#include <deque>
#include <ostream>
#include <utility>
#include <vector>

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
