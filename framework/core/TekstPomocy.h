#pragma once
// Help and information texts with the "@" line codes, drawn with QPainter,
// and the table poster built from such texts.
//
// The painter's font and pen colour at the call stand for the paint box's
// own font: every line starts again from them, and they are restored at the
// end.
#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

// Draws the text from (R.left, R.top) between R.left and the right edge of R
// (R.x() + R.width(), exclusive); the text may run below R. Returns the
// height used, counted from R.top.
int RysujTekstZnacznikami(QPainter& kanwa, const QString& tekst, const QRect& R);

// Draws a poster from (0, 0): the title, the cells (all cell texts joined by
// "|", row after row, szerokosci.size() per row) and the footer. A colour
// equal to white means those lines are not drawn.
void RysujTabelePlakatu(QPainter& kanwa, const QString& tytul, const QString& komorki,
                        const QString& stopka, const QVector<int>& szerokosci,
                        const QMargins& marginesy, int& szerokosc, int& wysokosc,
                        const QColor& kolorLinii, const QColor& kolorRamki);
