#pragma once
// Information posters: a small borderless note beside a control or over a
// window, drawn with the help-text markup (or as a small table), that goes
// away at the next key, click or change of window. At most one is shown.
//
// Sizes are pixels at 96 pixels per inch, scaled for the form or control; a
// width of 0 or less means 330.
#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class TMojPanel;
class TGradPanel;

class TDlgInfoPlakat : public QWidget {
    Q_OBJECT
public:
    explicit TDlgInfoPlakat(QWidget* rodzic = nullptr);
    ~TDlgInfoPlakat() override;

    TMojPanel* PanNaFormie;
    TMojPanel* PanPodklad;
    TGradPanel* GradientPan;
    QWidget* Kartka;

    bool Fstart = false;
    QVector<int> Fszerok;
    QString FtytGrid;
    QString Fkomorki;
    QString FpodGrid;
    QMargins Fodstepy;
    QColor FclLinii;
    QColor FclRamki;

    // Stores the content, sizes the window round it and shows it at (x, y)
    // on the screen; x < 0 or y < 0 centres it on the screen.
    void Wyswietl(QWidget* forma, int x, int y, const QColor& ramka, const QColor& linie, const QString& tytul,
                  const QString& komorki, const QString& stopka, const QMargins& marginesy,
                  const QVector<int>& szerokosci);
    // Draws the content from (0, 0); returns the size it takes.
    QSize Rysuj(QPainter& kanwa) const;
    // Makes the next Wyswietl a passing note beside the control (see
    // PokazNotkeChwilowa): its place is chosen there, x and y are not read.
    void UstawChwilowy(QWidget* kontrolka, int milisekundy);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QPointer<QWidget> Fwolajacy; // gets the activation back on closing
    QPointer<QWidget> Fkontrolka; // a passing note's control
    int FczasMs = 0;              // a passing note's time on the screen
    bool Faktywny = false;       // was active: losing activation closes it
    bool Fniszczony = false;
};

// The poster on the screen, or none.
extern TDlgInfoPlakat* AktualnyPlakat;
// Posters that exist (closed ones wait for the event loop to free them).
int IlePlakatow();

void PokazPlakat(QWidget* forma, QWidget* kontrolka, const QString& tekst, int szerokosc, int dx, int dy);
void PokazPlakatWpunkcie(QWidget* formaLubKontrolka, int x, int y, const QString& tekst, int szerokosc);
void PokazPlakatNaKontrolce(QWidget* kontrolka, const QString& tekst, int szerokosc);
// A passing note beside a control, where it covers none of the buttons of the
// control's window: it takes no activation and goes by itself after the
// given seconds, or at the first click or key anywhere in the program, which
// then goes on to where it was aimed.
void PokazNotkeChwilowa(QWidget* kontrolka, const QString& tekst, int szerokosc, int sekundy = 6);
// Where a note of the given size stands beside the control: inside the
// control's window and over none of its push or tool buttons when there is
// such a place, the nearest to just above the control's centre.
QPoint MiejsceNotki(const QWidget* kontrolka, QSize rozmiar);
void PokazPlakatZtytulem(QWidget* kontrolka, const QString& tekst, int szerokosc);
void PlakatCzekaj(QWidget* forma, const QString& tekst = QString());
void PokazPlakatTabela(QWidget* forma, int x, int y, const QColor& ramka, const QColor& linie, const QString& tytul,
                       const QString& komorki, const QString& stopka, const QMargins& marginesy,
                       const QVector<int>& szerokosci);
void PokazPlakatTabelaKontrolka(QWidget* kontrolka, QWidget* forma, int x, int y, const QColor& ramka,
                                const QColor& linie, const QString& tytul, const QString& komorki,
                                const QString& stopka, const QMargins& marginesy, const QVector<int>& szerokosci);
void ZamknijPlakat();
