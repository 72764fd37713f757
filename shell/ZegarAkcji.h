#pragma once
// The button repeat timer: while the left mouse button is held on a tool
// button, its action runs after a first delay (400 ms) and then at a shorter
// interval (100 ms), until the button is released, the pointer is outside it
// at a tick, or a condition no longer holds. Qt's own auto-repeat cannot ask
// these conditions: by default the action repeats only when it is a board's
// "previous" or "next" action of a dataset in browse state.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <functional>

class QAction;
class QToolButton;
class ZbiorDanych;

// How a board marks its navigation actions for the repeaters.
enum class TakcjaZbioru { Poprzedni, Nastepny };
void OznaczAkcjeZbioru(QAction* akcja, ZbiorDanych* zbior, TakcjaZbioru rodzaj);
// The dataset of a marked action (nullptr when unmarked or gone).
ZbiorDanych* ZbiorAkcji(const QAction* akcja, TakcjaZbioru* rodzaj = nullptr);

class Trepeter : public QObject {
public:
    explicit Trepeter(QObject* wlasciciel = nullptr);
    ~Trepeter() override;

    QToolButton* Xbutt() const { return Felement; }
    void UstawXbutt(QToolButton* przycisk);
    int Xczas1() const { return Fczas1; }
    void UstawXczas1(int ms) { Fczas1 = ms; }
    int Xczas2() const { return Fczas2; }
    void UstawXczas2(int ms) { Fczas2 = ms; }
    bool Xpauza() const { return Fpauza; }
    void UstawXpauza(bool b) { Fpauza = b; }
    // The condition event: Akcept starts true.
    std::function<void(QObject* Sender, bool& Akcept)> XnaWarunkiRep;

    virtual bool WarunekAkcji(QAction* akcja);
    virtual bool MoznaPowtorzyc();

    // Where the pointer is and whether the left button is down (the system's
    // state unless replaced).
    std::function<QPoint()> PozycjaKursora;
    std::function<bool()> LewyWcisniety;

    bool Zakonczony() const { return Fkoniec; }
    const QTimer& Zegar() const { return Ftimer; }
    // One tick of the timer.
    void Tik();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QPointer<QToolButton> Felement;
    QMetaObject::Connection FpolaczenieUsuniecia;
    bool Fkoniec = false;
    bool Fpauza = false;
    int Fczas1 = 400;
    int Fczas2 = 100;
    QTimer Ftimer;

    void Stop();
    void Start(bool powtorz);
    void Zwolnij();
};
