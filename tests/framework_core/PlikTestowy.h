#pragma once
// Whole-file reads and writes of the file tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The bytes of a file, or "<brak pliku>" when it cannot be read.
inline QByteArray Plik(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// Writes b as the whole file; a file that cannot be opened fails the test.
inline void Zapisz(const QString& sciezka, const QByteArray& b)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
