#pragma once
// The installation as one value: what the running program shares among all
// the firms it opens. Today it holds the pay-component catalogue (one types
// table in the technical database, loaded at start by the types' module and
// reloaded whenever the types change) and the session's document date. The
// main window's firm holds it
// (Tfirma::Instalacja()), so every board, window and data module handed the
// firm reaches it; a test hands its own firm, and with it its own catalogue.
#include "domain/Skladniki.h"
// The interest tables:
#include "domain/ParametryPlac.h"

#include <QDate>
#include <QString>

// The technical database and its modules.
#include "database/Technika.h"

class Tinstalacja {
public:
    Tinstalacja() = default;
    Tinstalacja(const Tinstalacja&) = delete;
    Tinstalacja& operator=(const Tinstalacja&) = delete;

    // The pay-component types and what is derived from them.
    TkatalogSkladnikow& Skladniki() { return Fskladniki; }
    const TkatalogSkladnikow& Skladniki() const { return Fskladniki; }

    // The date documents are dated with, "DD.MM.YYYY": today's date until the
    // clerk chooses another one in this session.
    const QString& DataDokumentow() const { return FdataDokumentow; }
    void UstawDateDokumentow(const QString& data) { FdataDokumentow = data; }

    // ---- The late-payment interest tables ----
    // Read with the calculation parameters (groups 9 and 10 of the set in
    // use, in the technical database) and written back from their dialog;
    // the interest calculators are handed the table they use.
    TodsetkiPlac& Odsetki() { return Fodsetki; }
    const TodsetkiPlac& Odsetki() const { return Fodsetki; }
    // ---- end of the interest tables ----

    // ---- The technical database and its modules ----
    // The pay-component types' module (database/ModulSkladn.h): made by the
    // main window at start, loading this installation's catalogue; none before.
    Ttechnika& BazaTechniczna() { return Ftechnika; }
    const Ttechnika& BazaTechniczna() const { return Ftechnika; }
    TModulSkladn* ModulSkladn() const { return Ftechnika.ModulSkladn(); }

private:
    TkatalogSkladnikow Fskladniki;
    QString FdataDokumentow = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The interest tables.
    TodsetkiPlac Fodsetki;

    // ---- The technical database and its modules ----
    // Last: its modules go before the catalogue they load.
    Ttechnika Ftechnika;
};
