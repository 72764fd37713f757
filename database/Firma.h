#pragma once
// The open firm as one value: its name, its database file, the connection on
// it and that connection's description. The main window owns the firm the
// user opened and hands it to every board and data module it creates; a data
// module is given the firm's connection and never looks for one elsewhere.
//
// The firm's calculation parameters, its description values and the logged-in
// user are still read by the calculation through their own units.
#include "database/OpisPolaczenia.h"
#include "database/dostep/Polaczenie.h"

#include <QString>

class Tfirma {
public:
    Tfirma() = default;
    ~Tfirma();
    Tfirma(const Tfirma&) = delete;
    Tfirma& operator=(const Tfirma&) = delete;

    // Opens the named firm's database in the firms' folder (the name checked
    // first). Another firm open here is closed first. On failure the firm is
    // left closed, without name or file, and the error passes on.
    void Otworz(const QString& nazwa);
    void Zamknij();

    bool Otwarta() const { return !Fplik.isEmpty(); }
    const QString& Nazwa() const { return Fnazwa; }
    const QString& Plik() const { return Fplik; }
    // The firm's connection; the same object while the firm value lives, closed when no firm is open.
    Polaczenie* Baza() { return &Fbaza; }
    const TopisPolaczenia& OpisPolaczenia() const { return Fopis; }

private:
    QString Fnazwa;
    QString Fplik;
    Polaczenie Fbaza;
    TopisPolaczenia Fopis;
};

// The connection a data module is made on: a missing one is a fault of the
// caller and is refused at once (EMojeBledy naming the module).
Polaczenie* WymaganaBazaFirmy(Polaczenie* baza, const char* modul);
