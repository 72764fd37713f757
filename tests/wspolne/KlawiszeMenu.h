// The Alt letters of a window's menu bar: no two top-level menus of one
// window may answer the same letter.
#pragma once

#include <QAction>
#include <QMap>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

// The letter after a single "&" of a caption, lower-cased; none: a null char.
inline QChar LiteraSkrotuMenu(const QString& tytul)
{
    for (int i = 0; i + 1 < tytul.size(); ++i) {
        if (tytul.at(i) != u'&')
            continue;
        if (tytul.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return tytul.at(i + 1).toLower();
    }
    return {};
}

// "okno: Alt+M – &Miesięczne, Po&moc" for each letter two visible top-level
// menus of the window's menu bars share; empty when none.
inline QStringList WspolneSkrotyMenu(const QWidget* okno)
{
    QStringList wynik;
    for (const QMenuBar* pasek : okno->findChildren<QMenuBar*>()) {
        QMap<QChar, QStringList> litery;
        for (const QAction* a : pasek->actions())
            if (a->isVisible() && !LiteraSkrotuMenu(a->text()).isNull())
                litery[LiteraSkrotuMenu(a->text())] << a->text();
        for (auto it = litery.cbegin(); it != litery.cend(); ++it)
            if (it.value().size() > 1)
                wynik << QStringLiteral("%1: Alt+%2 – %3")
                             .arg(QString::fromLatin1(okno->metaObject()->className()), it.key().toUpper(),
                                  it.value().join(QStringLiteral(", ")));
    }
    return wynik;
}
