#pragma once
// Reading back a written PIT e-declaration in the writer's tests.
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QByteArray Czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The P_ elements of a file, "P_n=value" in order.
inline QStringList Pozycje(const QByteArray& xml)
{
    QStringList l;
    static const QRegularExpression re(QStringLiteral("<(P_\\d+)>([^<]*)</P_\\d+>"));
    for (auto m = re.globalMatch(QString::fromUtf8(xml)); m.hasNext();) {
        const auto r = m.next();
        l << r.captured(1) + u'=' + r.captured(2);
    }
    return l;
}
