#pragma once
// The date picker, the month picker and the general calendar window, all on
// the framework's month grid; holidays come from the framework's holiday test.
#include "dialogs/OknoWyboru.h"
#include "framework/core/DataSeryjna.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QTableWidget;
class QToolButton;
class TmojKalendarz;

// Day colours shared by both calendars.
QColor KolorSwietaPismo();  // red 225, 35, 0
QColor KolorSwietaTlo();    // pink 255, 225, 225
QColor KolorSoboty();       // brown 153, 75, 0

// The year, month-before/after buttons, the month pop-up and the year label
// over a calendar.
class TpasekKalendarza : public QWidget {
    Q_OBJECT
public:
    TpasekKalendarza(TmojKalendarz* kalendarz, QWidget* rodzic);
    void Odswiez();
    QToolButton* BtnMiesiac = nullptr;
    QPushButton* BtnRok = nullptr; // shows the year

private:
    TmojKalendarz* Fkalendarz;
};

// The date picker.
class TDlgKalenUstaw : public TOknoWyboru {
    Q_OBJECT
public:
    TDlgKalenUstaw(QWidget* wlasciciel, bool bezRamki, TDataSeryjna start);
    TmojKalendarz* Kalendarz = nullptr;
    QPushButton* BtnDzis = nullptr;
    TDataSeryjna Wybrana = 0;

protected:
    void Odpowiedz(const QString& odpowiedz) override; // "DD.MM.YYYY"
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The month picker.
class TDlgKalenMsc : public TOknoWyboru {
    Q_OBJECT
public:
    TDlgKalenMsc(QWidget* wlasciciel, int miesiac, int rokMax, int rokMin, int rok);
    int Rok() const;
    int Miesiac() const; // column x 6 + row + 1
    void UstawRok(int rok);
    QTableWidget* Siatka = nullptr;
    QLineEdit* EdRok = nullptr;

protected:
    void Odpowiedz(const QString& odpowiedz) override; // "MM.YYYY"
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int FrokMin, FrokMax;
};

// Counts of a period, both ends included (swapped when the start is later).
struct TdniOkresu {
    TDataSeryjna Od = 0, Do = 0;
    int Wszystkie = 0;
    int Soboty = 0;           // the extra days off of a 40-hour week
    int NiedzieleISwieta = 0; // a Sunday holiday counts once
    int Robocze = 0;          // a Saturday holiday lowers them twice
};
TdniOkresu PoliczDniOkresu(TDataSeryjna od, TDataSeryjna do_);

// The general calendar window.
class TDlgKalendarz : public QWidget {
    Q_OBJECT
public:
    TDlgKalendarz();
    ~TDlgKalendarz() override;
    TmojKalendarz* Kalendarz = nullptr;
    TpasekKalendarza* Pasek = nullptr;
    QLineEdit* EdRok = nullptr;
    TDataSeryjna DataOd = 0, DataDo = 0;
    void IleDni();            // the results box; OK puts the day count on the clipboard
    void PokazPomocPlakat();
    QMimeData* DanePrzeciagania(); // kind 2, the selected date
    static QString TekstPlakatu();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void WpiszRok(bool pokaz);
    QPoint FpunktNacisku;
    QPushButton* FbtnPomoc = nullptr;
};

bool WybierzDate(QWidget* forma, QWidget* kontrolka, TDataSeryjna& data);
// The framework's date hook: the text "DD.MM.YYYY" in and out.
bool PokazWyborDatyTekst(QWidget* forma, QWidget* kontrolka, QString& tekst);
// The last date picked as text (empty at start).
QString& OstatniaWybranaData();
bool WybierzMiesiac(QWidget* forma, QWidget* kontrolka, int& miesiac, int rokMax, int rokMin, int& rok);
bool WybierzMiesiacIndeks(QWidget* forma, QWidget* kontrolka, int& indeks);

// −1 centred, −2 the remembered place.
void PokazKalendarzOgolny(int lewa, int gora);
TDlgKalendarz* KalendarzOgolny(); // the open window, or none
