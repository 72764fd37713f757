#pragma once
// The clocks and the time dial, with their clock-face arithmetic (where the
// hands end and which time a pointed place means) as plain functions.
#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QTime>

class QLabel;
class QMimeData;
class QPushButton;
class QTimer;

// Angles in radians, 0 towards three o'clock, growing counter-clockwise.
double KatGodzinowej(int godziny, int minuty);
double KatMinutowej(int minuty);
// The end of a hand of that length from the centre (c, c); screen y grows
// downwards; halves round away from zero.
QPoint KoniecWskazowki(int c, double kat, int dlugosc);

// The hour 1..12 and the minute 0..59 a place at that angle (degrees, same
// orientation) points to.
int GodzinaWskazana(double stopnie);
int MinutaWskazana(double stopnie);
// The hour after the minute hand moved from one minute to another: passing
// twelve one way moves it up, the other way down; always within 1..12.
int GodzinaPoPrzeciagnieciu(int godzina, int staraMinuta, int nowaMinuta);
// "HH:MM" of an hour 1..12 with the afternoon mark; Pm with 12 stays "12:MM",
// so the result is always a valid time.
QString TekstCzasuZegara(int godzina, int minuty, bool poPoludniu);

// The dial's side at the screen's resolution, the face picture of the current
// window style at that side, the hands' colours (dark, or light beneath) and
// the Am/Pm panel's colour.
int BokTarczyZegara(const QWidget* w);
QPixmap ObrazTarczyZegara(int bok);
QColor KolorWskazowek(bool jasny);
QColor KolorAmPm(bool poPoludniu);



// The time dial: the right button sets the hour, the left the minute (a drag
// moves the hand), releasing the left button confirms; Esc cancels.
class TDlgZegar : public QDialog {
    Q_OBJECT
public:
    // Starts from the text when it reads as "HH:MM", else from now.
    TDlgZegar(QWidget* wlasciciel, const QString& start);

    QString Wynik() const { return TekstCzasuZegara(Godziny, Minuty, PoPoludniu); }

    int Godziny = 12, Minuty = 0; // hour 1..12
    bool PoPoludniu = false;
    QWidget* Tarcza = nullptr;
    QPushButton* AmPm = nullptr;
    QPushButton* Teraz = nullptr;
    QPushButton* Pomoc = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ustaw(int godziny, int minuty);
    void PokazAmPm();
    void Wskaz(const QPoint& p, Qt::MouseButtons przyciski);
    QTimer* Fsekundy = nullptr;
};

// The last time picked in the run ("" at start).
QString OstatniWybranyCzas();
// Modal under the control (none: centred); true when the user confirmed a
// time, which is then in tekst as "HH:MM".
bool WybierzCzas(QWidget* wlasciciel, QWidget* kontrolka, QString& tekst);

// The analogue (kind 1) and the digital (kind 2) clock: non-modal, one each,
// sharing one remembered place; the date and time refresh every 10 seconds
// while shown, a double click copies them, and the switch (the dial, or the
// digital clock's button) closes this one and opens the other.
class TDlgZegarPokaz : public QDialog {
    Q_OBJECT
public:
    TDlgZegarPokaz(int rodzaj);
    ~TDlgZegarPokaz() override;

    void Odswiez(); // the 10-second refresh
    void Przelacz(); // NextZegar: close and open the other form
    // The drag data of the date (the store's date kind) or of the time (text); the store is filled.
    QMimeData* DanePrzeciagania(bool data);
    // Losing the focus remembers the place; the analogue clock does not stay minimised.
    void UtrataAktywnosci();

    const int Rodzaj;
    bool NextZegar = false;
    QLabel* Data = nullptr;  // "DD.MM.YYYY"
    QLabel* Czas = nullptr;  // "HH:MM"
    QWidget* Tarcza = nullptr;     // analogue only
    QPushButton* Zmien = nullptr;  // digital only
    QTimer* Odswiezanie = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QTime Fczas;
};

// The open clock of that kind, or none.
TDlgZegarPokaz* OtwartyZegar(int rodzaj);
void PokazZegarRodzaju(int rodzaj);
void PokazZegar(); // the analogue one
// The kind last shown in the run (1 at start).
int OstatniRodzajZegara();
