#pragma once
// The installation as one value: what the running program shares among all
// the firms it opens: the pay-component catalogue (one types table in the
// technical database, loaded at start by the types' module and reloaded
// whenever the types change), the session's document date, the program's
// settings, the choices the session's dialogs remember, the late-payment
// interest tables and the technical database's modules. The main window's
// firm holds it (Tfirma::Instalacja()), so every board, window and data module
// handed the firm reaches it; a test hands its own firm, and with it its own
// installation.
#include "database/Technika.h"
#include "database/UstawieniaProgramu.h"
#include "database/WyboryDialogow.h"
#include "domain/ParametryPlac.h"
#include "domain/Skladniki.h"
// The program folder's paths.
#include "database/SciezkiProgramu.h"
// The service settings.
#include "framework/core/SerwisInstalacji.h"

#include <QDate>
#include <QString>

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

    // ---- The program's settings ("Program.ini"): read by the main window at
    // its start and written by the windows that change them (shell/Ustawienia.h).
    // A value made here holds the defaults until it is read.
    TustawieniaProgramu& Ustawienia() { return Fustawienia; }
    const TustawieniaProgramu& Ustawienia() const { return Fustawienia; }

    // ---- The choices the session's dialogs remember until the program closes.
    TwyboryDialogow& Wybory() { return Fwybory; }
    const TwyboryDialogow& Wybory() const { return Fwybory; }

    // ---- The paths in the program folder ----
    // Made by the main window at its start from the program folder
    // (SciezkiProgramu); empty before.
    TsciezkiProgramu& Sciezki() { return Fsciezki; }
    const TsciezkiProgramu& Sciezki() const { return Fsciezki; }
    // ---- end of the paths ----
    // ---- The service settings: a server database's default login and the
    // secrets of the built-in service login; empty unless set (no credential
    // is built in).
    TserwisInstalacji& Serwis() { return Fserwis; }
    const TserwisInstalacji& Serwis() const { return Fserwis; }
    // ---- end of the service settings ----

private:
    TkatalogSkladnikow Fskladniki;
    QString FdataDokumentow = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    TustawieniaProgramu Fustawienia;
    TwyboryDialogow Fwybory;
    // The interest tables.
    TodsetkiPlac Fodsetki;
    // The paths in the program folder.
    TsciezkiProgramu Fsciezki;
    // The service settings.
    TserwisInstalacji Fserwis;

    // ---- The technical database and its modules ----
    // Last: its modules go before the catalogue they load.
    Ttechnika Ftechnika;
};
