/*
 * Brings existing single-instance windows forward and places new ones at a given point or centred
 * on the primary screen.
 */
#include "transfers/PozycjaOkna.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

bool PrzywrocOkno(QWidget* okno)
{
    if (!okno)
        return false;
    // Clears only the minimised flag, so a window that was maximised comes back maximised.
    okno->setWindowState(okno->windowState() & ~Qt::WindowMinimized);
    okno->show();
    okno->raise();
    okno->activateWindow();
    return true;
}

void UmiescOkno(QWidget* okno, QPoint pozycja)
{
    if (pozycja.x() == -1 || pozycja.y() == -1) {
        const QRect ekran = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect();
        okno->move(ekran.center() - QPoint(okno->width() / 2, okno->height() / 2));
    } else {
        okno->move(pozycja);
    }
}
