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

// Letters beyond ASCII come with the modifiers given: a window system may
// report the third-level key (AltGr) as none, as a group switch, as Alt or as
// Ctrl+Alt.
inline void PiszKlawiszami(QWidget* w, const QString& tekst, Qt::KeyboardModifiers polskie = Qt::NoModifier)
{
    for (const QChar z : tekst) {
        const auto kod = z == u' ' ? Qt::Key_Space : static_cast<Qt::Key>(z.toUpper().unicode());
        const Qt::KeyboardModifiers m = z.unicode() < 128 ? Qt::NoModifier : polskie;
        QTest::sendKeyEvent(QTest::Press, w, kod, QString(z), m);
        QTest::sendKeyEvent(QTest::Release, w, kod, QString(z), m);
    }
}
