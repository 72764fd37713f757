// Typing letters beyond ASCII as a keyboard does: the key code of the capital
// letter and the letter as the text, through the shortcut check first.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

inline const QString& WszystkiePolskieLitery()
{
    static const QString t = QStringLiteral("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
    return t;
}

inline void PiszKlawiszami(QWidget* w, const QString& tekst)
{
    for (const QChar z : tekst) {
        const auto kod = z == u' ' ? Qt::Key_Space : static_cast<Qt::Key>(z.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, kod, QString(z), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, kod, QString(z), Qt::NoModifier);
    }
}
