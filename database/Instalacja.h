#pragma once
// The installation as one value: what the running program shares among all
// the firms it opens. Today it holds the pay-component catalogue (one types
// table in the technical database, loaded at start by the types' module and
// reloaded whenever the types change) and the session's document date. The
// main window's firm holds it
// (Tfirma::Instalacja()), so every board, window and data module handed the
// firm reaches it; a test hands its own firm, and with it its own catalogue.
#include "domain/Skladniki.h"

// The program's settings.
#include "database/UstawieniaProgramu.h"

// The remembered choices of the session's dialogs.
#include "database/WyboryDialogow.h"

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

private:
    TkatalogSkladnikow Fskladniki;
    QString FdataDokumentow = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

    // ---- The program's settings ("Program.ini"): read by the main window at
    // its start and written by the windows that change them (shell/Ustawienia.h).
    // A value made here holds the defaults until it is read.
public:
    TustawieniaProgramu& Ustawienia() { return Fustawienia; }
    const TustawieniaProgramu& Ustawienia() const { return Fustawienia; }

private:
    TustawieniaProgramu Fustawienia;

    // ---- The choices the session's dialogs remember until the program closes.
public:
    TwyboryDialogow& Wybory() { return Fwybory; }
    const TwyboryDialogow& Wybory() const { return Fwybory; }

private:
    TwyboryDialogow Fwybory;
};
