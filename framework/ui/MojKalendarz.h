#pragma once
// The month calendar: a header row of weekday names and six week rows with
// the days of the shown month under their weekdays. One current date that
// always exists (clamped on every setting), moved by day, month and year; the
// owner may veto a new date, recolour day cells or draw them itself.
#include "framework/core/DataSeryjna.h"

#include <QColor>
#include <QStyle>
#include <QWidget>
#include <functional>

// One day of a month.
struct TparaDaty {
    int R = 0;    // year 1 .. 9999
    int M = 0;    // month 1 .. 12
    int D = 0;    // day 1 .. Dmax
    TDataSeryjna T = 0;
    int Dtyg = 0; // 1 Monday .. 7 Sunday
    int Dmax = 0;
    TDataSeryjna Tm1 = 0; // the first of the month
    int Dtg1 = 0;
    int puste = 0; // empty cells before the 1st
};

class TmojKalendarz : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Year READ Year WRITE setYear STORED false)
    Q_PROPERTY(int Month READ Month WRITE setMonth STORED false)
    Q_PROPERTY(int Day READ Day WRITE setDay STORED false)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)
    Q_PROPERTY(int XautoFixKolor READ XautoFixKolor WRITE setXautoFixKolor)
    Q_PROPERTY(int XautoGradient READ XautoGradient WRITE setXautoGradient)
    Q_PROPERTY(bool XautoFixLinie READ XautoFixLinie WRITE setXautoFixLinie)
    Q_PROPERTY(int XHfontNagl READ XHfontNagl WRITE setXHfontNagl)
    Q_PROPERTY(int XHnagl READ XHnagl WRITE setXHnagl)
public:
    explicit TmojKalendarz(QWidget* rodzic = nullptr);

    int Year() const { return Frok; }
    void setYear(int r) { UstawKalendarz(r, Fmsc, Fdzien, 0); }
    int Month() const { return Fmsc; }
    void setMonth(int m) { UstawKalendarz(Frok, m, Fdzien, 0); }
    int Day() const { return Fdzien; }
    void setDay(int d) { UstawKalendarz(Frok, Fmsc, d, 0); }
    TDataSeryjna DataKalen() const;
    void setDataKalen(TDataSeryjna d) { UstawKalendarz(0, 0, 0, d); }
    bool ReadOnly() const { return FtylkoOdczyt; }
    void setReadOnly(bool w) { FtylkoOdczyt = w; }
    int XautoFixKolor() const { return FautoFixKolor; }
    void setXautoFixKolor(int w);
    int XautoGradient() const { return FautoGradient; }
    void setXautoGradient(int w);
    bool XautoFixLinie() const { return FautoFixLinie; }
    void setXautoFixLinie(bool w);
    int XHfontNagl() const { return FHfontNagl; }
    void setXHfontNagl(int w);
    int XHnagl() const { return FHnagl; }
    void setXHnagl(int w);

    // 0 in any argument stands for the current year, month or day.
    TparaDaty OpisDaty(int Rok, int Msc, int Dni) const;
    void DzienNaCele(int N, int& Acol, int& Arow) const;
    int CelaNaDzien(int Acol, int Arow) const;
    void ZmianaMiesiaca(int delta);
    void PoprzednMsc() { ZmianaMiesiaca(-1); }
    void NastepnyMsc() { ZmianaMiesiaca(1); }
    void PoprzednRok() { ZmianaMiesiaca(-12); }
    void NastepnyRok() { ZmianaMiesiaca(12); }
    // The one routine that sets the date; Data (when not 0) gives all three parts.
    void UstawKalendarz(int Rok, int Msc, int Dzien, TDataSeryjna Data);
    void Przeladujkolory();

    // The current cell (column, row).
    int Col() const { return Fkol; }
    int Row() const { return Fwiersz; }
    QRect ProstokatCeli(int Acol, int Arow) const;
    int SzerokoscKolumny() const { return Rozmiar().szer; }
    int WysokoscWiersza() const { return Rozmiar().wys; }
    int WysokoscNaglowka() const { return Rozmiar().nagl; }
    QColor GradientPoczatek() const { return FgradPocz; }
    QColor GradientKoniec() const { return FgradKon; }

    std::function<void(const TparaDaty& Para, bool& akceptuj)> OnAkceptuj;
    std::function<void(int ACol, int ARow, QPainter& ACanvas, const QRect& ARect, QStyle::State AState,
                       const TparaDaty& Para)>
        OnRysCela;
    std::function<void(const TparaDaty& Para, bool Fokus, QColor& clTlo, QColor& clFont)> OnAkcKolor;
    std::function<void()> OnChange;

    static const QString NazwyDni[7];

protected:
    virtual void RysujNaglowekDnia(QPainter& p, int Acol, const QRect& r);
    virtual void RysujDzien(QPainter& p, int Acol, int Arow, const QRect& r, QStyle::State stan, const TparaDaty& Para);
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Trozmiar {
        int szer, wys, nagl;
    };
    // Column width, week row height and header height for the current size.
    Trozmiar Rozmiar() const;
    bool KomorkaW(const QPoint& punkt, int& Acol, int& Arow) const;

    int Frok = 2000, Fmsc = 1, Fdzien = 1;
    bool Ftworzenie = true;
    bool FtylkoOdczyt = false;
    int FautoFixKolor = 1;
    int FautoGradient = 30;
    bool FautoFixLinie = true;
    int FHfontNagl = 10;
    int FHnagl = 0;
    int Fkol = 0, Fwiersz = 1;
    QColor FkolorNagl, FgradPocz, FgradKon;
};
