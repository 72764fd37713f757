/*
 * Draws and drives the month calendar. Its state is one clamped year, month and day. Every change
 * (properties, month and year steps, a click, an arrow key) goes through UstawKalendarz: it clamps
 * the date with OpisDaty, lets OnAkceptuj veto it, recomputes the current cell and repaints.
 * Rozmiar and ProstokatCeli give the geometry, and the date-to-cell, cell-to-date and paint
 * routines all place days by the count of empty cells before the 1st. Day cells are drawn by
 * OnRysCela if set, otherwise by RysujDzien, whose colours OnAkcKolor may change.
 */
#include "framework/ui/MojKalendarz.h"

#include "framework/core/Daty.h"
#include "framework/core/Kolory.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Linia = 1; // grid line width
const QColor KolorNiedzieli(225, 35, 0);
} // namespace

const QString TmojKalendarz::NazwyDni[7] = {QStringLiteral("Pn"), QStringLiteral("Wt"), QString::fromUtf8("Śr"),
                                            QStringLiteral("Cz"), QStringLiteral("Pt"), QStringLiteral("So"),
                                            QStringLiteral("N")};

TmojKalendarz::TmojKalendarz(QWidget* rodzic) : QWidget(rodzic)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Seven 24-pixel columns and seven 18-pixel rows, plus the six one-pixel grid lines in each
    // direction.
    resize(7 * 24 + 6, 7 * 18 + 6);
    Przeladujkolory();
    // The first setting, to today; Ftworzenie keeps it from firing OnChange.
    UstawKalendarz(0, 0, 0, Dzisiaj());
}

TDataSeryjna TmojKalendarz::DataKalen() const { return KodujDate(Frok, Fmsc, Fdzien); }

TparaDaty TmojKalendarz::OpisDaty(int Rok, int Msc, int Dni) const
{
    TparaDaty p;
    p.R = qBound(1, Rok == 0 ? Frok : Rok, 9999);
    p.M = qBound(1, Msc == 0 ? Fmsc : Msc, 12);
    p.Dmax = DniMiesiaca(p.R, p.M);
    // The day is clamped only after year and month, against that month's length: day 31 asked for
    // a 30-day month becomes 30.
    p.D = qBound(1, Dni == 0 ? Fdzien : Dni, p.Dmax);
    p.T = KodujDate(p.R, p.M, p.D);
    p.Tm1 = KodujDate(p.R, p.M, 1);
    p.Dtyg = QDateZDaty(p.T).dayOfWeek();
    p.Dtg1 = QDateZDaty(p.Tm1).dayOfWeek();
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), matching NazwyDni, so a month starting on
    // Wednesday (3) leaves 2 empty cells.
    p.puste = p.Dtg1 - 1;
    return p;
}

void TmojKalendarz::DzienNaCele(int N, int& Acol, int& Arow) const
{
    // Row 0 is the header, so week rows start at 1. With 2 empty cells, day 10 gives b = 12, row
    // 11/7+1 = 2 and column 11%7 = 4 (Friday).
    const int b = qBound(1, N, 31) + OpisDaty(0, 0, 1).puste;
    Arow = (b - 1) / 7 + 1;
    Acol = (b - 1) % 7;
}

int TmojKalendarz::CelaNaDzien(int Acol, int Arow) const
{
    const TparaDaty p = OpisDaty(0, 0, 1);
    const int d = Acol + (Arow - 1) * 7 - p.puste + 1;
    // The inverse of DzienNaCele. Cells before the 1st or past the last day give 0; with 2 empty
    // cells, column 0 of row 1 gives -1, hence 0.
    return d >= 1 && d <= p.Dmax ? d : 0;
}

void TmojKalendarz::ZmianaMiesiaca(int delta)
{
    int r = 0, m = 0;
    // Steps through a running month index, so crossing a year carries into the year and ±12 moves
    // a whole year. The kept day is re-clamped, so 31 January plus one month lands on February's
    // last day.
    RozbijIndeksMiesiaca(IndeksMiesiaca(Frok, Fmsc) + delta, r, m);
    UstawKalendarz(qBound(1, r, 9999), m, Fdzien, 0);
}

void TmojKalendarz::UstawKalendarz(int Rok, int Msc, int Dzien, TDataSeryjna Data)
{
    if (Data != 0)
        DekodujDate(Data, Rok, Msc, Dzien);
    const TparaDaty p = OpisDaty(Rok, Msc, Dzien);
    bool akceptuj = true;
    // The handler sees the already clamped date. A refusal keeps the old date, but the cell,
    // repaint and OnChange below still run.
    if (OnAkceptuj)
        OnAkceptuj(p, akceptuj);
    if (akceptuj) {
        Frok = p.R;
        Fmsc = p.M;
        Fdzien = p.D;
    }
    DzienNaCele(Fdzien, Fkol, Fwiersz);
    update();
    if (!Ftworzenie && OnChange)
        OnChange();
    Ftworzenie = false;
}

// ---- colours and sizes

void TmojKalendarz::setXautoFixKolor(int w)
{
    // Values 0 to 2 pick a case in Przeladujkolory; 3 falls to the default.
    FautoFixKolor = qBound(0, w, 3);
    Przeladujkolory();
}

void TmojKalendarz::setXautoGradient(int w)
{
    FautoGradient = qBound(0, w, 50);
    Przeladujkolory();
}

void TmojKalendarz::setXautoFixLinie(bool w)
{
    FautoFixLinie = w;
    update();
}

void TmojKalendarz::setXHfontNagl(int w)
{
    FHfontNagl = w;
    update();
}

void TmojKalendarz::setXHnagl(int w)
{
    FHnagl = w;
    update();
}

void TmojKalendarz::Przeladujkolory()
{
    switch (FautoFixKolor) {
    // Uses the application's background colour when one is set, otherwise the system one.
    case 0: FkolorNagl = WygladAplikacji.KolorTla.isValid() ? WygladAplikacji.KolorTla : KolorSystemowyTla(); break;
    case 1: FkolorNagl = KolorStylu(105); break;
    case 2: FkolorNagl = KolorStylu(24); break;
    default: FkolorNagl = KolorStylu(25); break;
    }
    if (FautoGradient > 0)
        KoloryGradientuSiatki(FkolorNagl, FautoGradient, FgradPocz, FgradKon);
    else
        FgradPocz = FgradKon = FkolorNagl;
    update();
}

TmojKalendarz::Trozmiar TmojKalendarz::Rozmiar() const
{
    const int w = width(), h = height();
    // Six one-pixel lines come off before the width is split into 7 columns: 174 pixels give
    // (174-6)/7 = 24.
    Trozmiar r{(w - 6 * Linia) / 7, 0, 0};
    // A set header height is scaled and the six week rows share what is left. Otherwise all seven
    // rows are equal: 132 pixels give 18 each.
    if (FHnagl != 0) {
        r.nagl = SkalujWartosc(FHnagl, this);
        r.wys = (h - 6 * Linia - r.nagl) / 6;
    } else {
        r.wys = (h - 6 * Linia) / 7;
        r.nagl = r.wys;
    }
    return r;
}

QRect TmojKalendarz::ProstokatCeli(int Acol, int Arow) const
{
    const Trozmiar m = Rozmiar();
    const int x = Acol * (m.szer + Linia);
    if (Arow == 0)
        return QRect(x, 0, m.szer, m.nagl);
    // With 24 by 18 cells, cell (4, 2) starts at x = 4*25 = 100, y = 18+1+19 = 38.
    return QRect(x, m.nagl + Linia + (Arow - 1) * (m.wys + Linia), m.szer, m.wys);
}

bool TmojKalendarz::KomorkaW(const QPoint& punkt, int& Acol, int& Arow) const
{
    // Points on the grid lines hit no cell and give false.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            if (ProstokatCeli(c, r).contains(punkt)) {
                Acol = c;
                Arow = r;
                return true;
            }
    return false;
}

// ---- drawing

void TmojKalendarz::paintEvent(QPaintEvent*)
{
    Strzez([this] {
        QPainter p(this);
        // The Mid colour shows through the gaps between cells as the grid lines.
        p.fillRect(rect(), palette().color(QPalette::Mid));
        for (int c = 0; c < 7; ++c)
            RysujNaglowekDnia(p, c, ProstokatCeli(c, 0));
        for (int r = 1; r < 7; ++r)
            for (int c = 0; c < 7; ++c) {
                const QRect k = ProstokatCeli(c, r);
                p.fillRect(k, palette().color(QPalette::Base));
                const int d = CelaNaDzien(c, r);
                if (d == 0)
                    continue;
                QStyle::State stan = QStyle::State_Enabled;
                if (c == Fkol && r == Fwiersz) {
                    stan |= QStyle::State_Selected;
                    if (hasFocus())
                        stan |= QStyle::State_HasFocus;
                }
                const TparaDaty para = OpisDaty(0, 0, d);
                // Saved and restored so a custom drawer's pen or brush never carries to the next
                // cell.
                p.save();
                if (OnRysCela)
                    OnRysCela(c, r, p, k, stan, para);
                else
                    RysujDzien(p, c, r, k, stan, para);
                p.restore();
            }
    });
}

void TmojKalendarz::RysujNaglowekDnia(QPainter& p, int Acol, const QRect& r)
{
    p.save();
    // The gradient is drawn 2 pixels short at the right and bottom, which leaves room for the
    // lines below.
    if (JestStylVCL() && FautoGradient > 0)
        RysujGradient(p, QRect(r.left(), r.top(), r.width() - 2, r.height() - 2), FgradPocz, false, FgradKon);
    else
        p.fillRect(r, FkolorNagl);
    if (FautoFixLinie) {
        p.setPen(KolorStylu(23));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.right(), r.top() - 1);
    }
    QFont f = font();
    f.setPointSize(FHfontNagl);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    p.drawText(r, Qt::AlignCenter, NazwyDni[Acol]);
    p.restore();
}

void TmojKalendarz::RysujDzien(QPainter& p, int, int, const QRect& r, QStyle::State stan, const TparaDaty& Para)
{
    // Selected and focused cells are coloured alike.
    const bool fokus = stan & (QStyle::State_Selected | QStyle::State_HasFocus);
    QColor tlo = fokus ? KolorStylu(106) : palette().color(QPalette::Base);
    QColor pismo = Para.Dtyg == 7 ? KolorNiedzieli : palette().color(QPalette::Text);
    if (OnAkcKolor)
        OnAkcKolor(Para, fokus, tlo, pismo);
    p.fillRect(r, tlo);
    p.setPen(pismo);
    p.drawText(r, Qt::AlignCenter, QString::number(Para.D));
}

// ---- mouse and keys

void TmojKalendarz::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    int c = 0, r = 0;
    // Clicks are ignored when read-only, for other buttons, between cells and on the header row.
    if (FtylkoOdczyt || e->button() != Qt::LeftButton || !KomorkaW(e->position().toPoint(), c, r) || r == 0)
        return;
    const int d = CelaNaDzien(c, r);
    if (d != 0)
        Strzez([&] { UstawKalendarz(0, 0, d, 0); });
}

void TmojKalendarz::keyPressEvent(QKeyEvent* e)
{
    int krok = 0;
    switch (e->key()) {
    case Qt::Key_Left: krok = -1; break;
    case Qt::Key_Right: krok = 1; break;
    case Qt::Key_Up: krok = -7; break;
    case Qt::Key_Down: krok = 7; break;
    default: QWidget::keyPressEvent(e); return;
    }
    // Up and Down move a week. A step that leaves the month is ignored, not carried into the next
    // month: Up on day 5 gives -2.
    const int d = Fdzien + krok;
    if (!FtylkoOdczyt && d >= 1 && d <= DniMiesiaca(Frok, Fmsc))
        Strzez([&] { UstawKalendarz(0, 0, d, 0); });
}
