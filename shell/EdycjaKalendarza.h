#pragma once
// The calendar editor frame: one working-time schedule shown month by month
// and, in edit mode, changed one day at a time or by a pattern week. It never
// touches the database: its owner hands a schedule in, reads the flags and
// takes the edited schedule back when the editor calls its stop procedure.
// Also the colours of the day kinds, which the schedule view shares.
#include "domain/HarmonogramCP.h"

#include <QColor>
#include <QFrame>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;
class TmojKalendarz;

// Font colour of a kind's day number and background of its cell; an invalid
// background stands for the grid's own colour.
QColor KolorPismaDnia(TpwDnia pw);
QColor KolorTlaDnia(TpwDnia pw);
// The month names of the month lists ("Paździer." for October).
QString NazwaMiesiacaListy(int msc);

class TCPedyKalen;
using TstopCPedyKalen = std::function<void(TCPedyKalen& edytor)>;

// The kind control of a single day: whether a day of kind stary on weekday
// dzienTygodnia (1 Monday .. 7 Sunday) may take kind nowy.
bool DozwolonaZmianaDnia(TpwDnia stary, TpwDnia nowy, int dzienTygodnia, bool kontroluj);

class TCPedyKalen : public QFrame {
public:
    explicit TCPedyKalen(QWidget* rodzic = nullptr);

    TharmonCP RoboczyCP;
    bool Fzmiany = false;
    bool Fakcept = false;
    bool Fedycja = false;
    TstopCPedyKalen FprocStop;

    void StartPokazEdycja(const TharmonCP& R, bool edycja, TstopCPedyKalen ProcStop, bool ForsujZmiany);
    void WydajPoEdycji(TharmonCP& R) const { R = RoboczyCP; }

    // Month shown (clamped to 1..12) and the selected day.
    void UstawMiesiac(int msc);
    int Miesiac() const;
    void WybierzDzien(int dzien);

    // The buttons' work, each ending with its message (silent abort) when refused.
    void WstawDzien();
    void WstawTydzien();
    void PokazSumy();
    void ZapiszZmiany();
    void AnulujZmiany();
    void KoniecEdycji();
    // The poster text of the sums of the shown month and of the year.
    QString TekstSum();

    TmojKalendarz* Siatka;
    QToolButton* SpeedPredMsc;
    QToolButton* SpeedNextMsc;
    QToolButton* SpeedMiesiac;
    QLabel* PanelRokEdyc;
    QLabel* LabOsobaEdyc;
    QLabel* LabTytulEdyc;
    QListWidget* ListaDzien;
    QTableWidget* GridDzien;
    QTableWidget* GridTydzien;
    QComboBox* ComboTydzien;
    QComboBox* ComboWolny;
    QCheckBox* cbForsuj;
    QPushButton* BtnDzienPlan;
    QPushButton* BtnTydzien;
    QPushButton* BtnPodsum;
    QPushButton* BtnKalkul;
    QPushButton* BtnZapisz;
    QPushButton* BtnAnuluj;
    QPushButton* BtnKoniec;

private:
    void ResetTrybu();
    void PokolorujTydzien();
    void OdswiezDzien();
    void UstawPrzyciski();
    void RysujDzien(QPainter& p, const QRect& r, bool zaznaczony, int dzien);
    // Hours and minutes of a two-row table column; false when they are not a day's time.
    static bool CzasKolumny(const QTableWidget* t, int kolumna, int& hh, int& mm);
    void Stop();
};
