#pragma once
// The placing of this library's single-instance windows.
#include <QPoint>

class QWidget;

// Restores a window that exists, shows it and brings it forward; false for none.
bool PrzywrocOkno(QWidget* okno);
// Moves a new window to pozycja, or centres it on the screen when either coordinate is -1.
void UmiescOkno(QWidget* okno, QPoint pozycja);
