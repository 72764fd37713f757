#pragma once
// A prepared SQLite database in a temporary folder, for the tests of the
// database access layer.
#include "database/OpisPolaczenia.h"
#include "database/dostep/Polaczenie.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

struct BazaTymczasowa {
    QTemporaryDir katalog;
    std::unique_ptr<Polaczenie> pol = std::make_unique<Polaczenie>();

    QString Plik(const QString& nazwa = QStringLiteral("test.sqlite")) const { return katalog.filePath(nazwa); }

    // Creates (KREUJ) and prepares the database file, then runs the statements.
    void Utworz(const QStringList& polecenia = {})
    {
        TopisPolaczenia opis;
        opis.Rodzaj = BazySQLite;
        opis.PlikBD = Plik();
        opis.KREUJ = true;
        TparamPolaczenia par;
        par.KonfigurujConn(opis, pol.get());
        pol->Polacz(); // creates the file
        opis.KREUJ = false;
        par.KonfigurujConn(opis, pol.get());
        for (const QString& p : polecenia)
            pol->Wykonaj(p);
    }

    QVariant Wartosc(const QString& sql) { return pol->Wartosc(sql); }
};
