/*
 * Makes a board's QAction from its table row. A shortcut is also added to the board widget with
 * window context, so it fires even when the action sits in no menu.
 */
#include "shell/OpisAkcji.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

QAction* AkcjaZopisu(const TopisAkcji& o, QWidget* plansza)
{
    auto* a = new QAction(QString::fromUtf8(o.tytul), plansza);
    a->setObjectName(QString::fromLatin1(o.nazwa));
    if (*o.kategoria)
        a->setProperty("kategoria", QString::fromLatin1(o.kategoria));
    if (*o.skrot) {
        a->setShortcut(QKeySequence(QString::fromLatin1(o.skrot)));
        a->setShortcutContext(Qt::WindowShortcut);
        plansza->addAction(a);
    }
    return a;
}
