#pragma once
// The desk calculator and the field calculator: an accumulator without
// operator precedence, five memories A .. E and a paper tape. Its state
// outlives the window for the run, shared by the desk and the field calculator.
#include "dialogs/OknoWyboru.h"
#include "framework/core/Zaokraglanie.h"

#include <QChar>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;

// What the calculator keeps between its windows.
struct TstanKalkulatora {
    Extended Argument = 0;
    Extended CalaSuma = 0;
    QChar LastFunkc = QLatin1Char('+');
    bool DajArgum = true;
    Extended Pamieci[5] = {0, 0, 0, 0, 0};
    QString Wyswietlacz;          // the display's text as typed or shown, trimmed
    Extended WartoscWyswietlacza = 0;
    QStringList Tasma;
    int Lewa = -1, Gora = -1;     // the desk calculator's place
};

// The program-wide state (empty at start).
TstanKalkulatora& StanKalkulatora();

// The engine on a state; no widgets.
class TsilnikKalkulatora {
public:
    explicit TsilnikKalkulatora(TstanKalkulatora& stan) : S(stan) {}

    static constexpr int MaksLiniiTasmy = 39;
    // " Nadmiar ! ", the exponent form or 11 characters right-aligned.
    static QString FormaWyswietlacza(Extended x);

    // A key code: digits, ".", "<", "R", "Z", "+", "-", "*", "/", "%", "=",
    // "G", "^", "i", "v", "A", "K", "C"; nrPamieci 1 .. 5 for "A", "K", "R".
    void WykonajKlawisz(QChar klawisz, int nrPamieci = 0);
    QString TekstWyswietlacza() const; // 11 characters
    Extended Wartosc() const { return S.WartoscWyswietlacza; }
    QString ZnakPamieci() const;       // "P" or " "
    // A text that reads as a number (thousand separators dropped) is typed as
    // keys, a minus as a sign change after the digits; false changes nothing.
    bool WklejTekst(const QString& tekst);
    bool DodajTekstDoPamieci(int nrPamieci, const QString& tekst);
    // The field calculator's start: eleven Backspaces, then the value.
    void WpiszStart(Extended wartosc);

    TstanKalkulatora& S;

private:
    void Pokaz(Extended x);
    void DoTasmy(const QString& linia);
};

class TDlgKalkulat : public TOknoWyboru {
    Q_OBJECT
public:
    // modalna: the field calculator; natywna: under a control, no border.
    TDlgKalkulat(QWidget* wlasciciel, bool modalna, bool natywna);
    ~TDlgKalkulat() override;

    void Klawisz(QChar k, int nr = 0); // one key through the engine, then the display
    void PokazTasme(bool tak);
    bool TasmaWidoczna() const;
    void WstawLubDoSchowka();          // "Do schowka" / "Wstaw  ▲"
    // The drag data of the display (number) or of the tape (text); the store is filled.
    QMimeData* DanePrzeciagania(bool tasma);
    void OdswiezWyswietlacz();

    bool SesjaModalna = false;
    bool SesjaNatywna = false;
    Extended Wynik = 0;

protected:
    void Odpowiedz(const QString& odpowiedz) override; // a number, pasted and inserted
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void MenuPamieci(QChar oper, QPushButton* przycisk);
    void MenuKontekstowe(const QPoint& punkt);
    void Przeciagnij(bool tasma);

    TsilnikKalkulatora Fsilnik;
    QLabel* Fwyswietlacz = nullptr;
    QLabel* Fznak = nullptr;
    QListWidget* Ftasma = nullptr;
    QPushButton* FprzyciskSch = nullptr;
    QChar FlastKey;
};

// The desk calculator: −2 the remembered place, −1 centred.
void PokazKalkulator(int lewa, int gora);
void PokazKalkulatorOdNowa(int lewa, int gora);
bool KalkulatorOtwarty();
TDlgKalkulat* KalkulatorBiurowy(); // the open desk calculator, or none
// The field calculator (the framework's calculator hook).
bool PokazKalkulatorDlaPola(QWidget* wlasciciel, QWidget* kontrolka, double& wynik, double start);
