#pragma once
// The open firm as one value: its name, its database file, the connection on
// it and that connection's description, the calculation parameters its
// payments are calculated by (with the titles of the user-defined HR fields)
// and its description values (with their field table). The main window owns
// the firm the user opened and hands it to every board and data module it
// creates; a data module is given the firm's connection (and the payments
// module its parameters and values) and never looks for them elsewhere.
//
// The firm also holds the user logged in to work in it: every rights test
// of the modules and boards made on it reads that user.
#include "database/Instalacja.h"
#include "database/OpisPolaczenia.h"
#include "database/dostep/Polaczenie.h"
#include "domain/ParametryPlac.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "domain/OpcjeRaportow.h"

#include <QString>
#include <memory>

class TModulFirma;
// Deletes a firm's record module; defined with the module, which includes this header.
struct TusunModulFirmy {
    void operator()(TModulFirma* modul) const;
};

class Tfirma {
public:
    // instalacja: the installation the firm is opened in (kept by address);
    // none: the firm has an installation of its own, with an empty catalogue.
    explicit Tfirma(Tinstalacja* instalacja = nullptr);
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
    // The calculation parameters: the start values until the stored set is
    // read (at the program's start, before a firm is opened); opening and
    // closing a firm leave them as they are.
    TparametryPlac& Parametry() { return Fparametry; }
    const TparametryPlac& Parametry() const { return Fparametry; }
    // The titles of the user-defined HR fields, read with the parameters.
    TwlasnePolaKadr& WlasnePolaKadr() { return Fparametry.WlasnePola; }
    const TwlasnePolaKadr& WlasnePolaKadr() const { return Fparametry.WlasnePola; }
    // The description values: read when the firm is opened and whenever its
    // employer data are saved; opening and closing leave them as they are,
    // but closing empties their field table.
    TwartosciFirmy& Wartosci() { return Fwartosci; }
    const TwartosciFirmy& Wartosci() const { return Fwartosci; }
    // The description values as the field table (documents' "#n" markers,
    // the employer-data window), kept with the values.
    TpolaOpisuFirmy& PolaOpisu() { return Fwartosci.Pola; }
    const TpolaOpisuFirmy& PolaOpisu() const { return Fwartosci.Pola; }

    // The report options chosen while this firm is open (on at the start of
    // each firm value; closing the firm leaves them as they are).
    TopcjeRaportow& OpcjeRaportow() { return FopcjeRaportow; }
    const TopcjeRaportow& OpcjeRaportow() const { return FopcjeRaportow; }
    // The logged-in user, kept without password data. Opening keeps the user
    // set before; closing the firm (or an opening that failed) clears it, so
    // a closed firm grants nothing. The same object while the firm value
    // lives, so a module may keep its address.
    const Tuzytkownik& Uzytkownik() const { return Fuzytkownik; }
    void UstawUzytkownika(const Tuzytkownik& u) { Fuzytkownik = u.BezHasla(); }

    // The data module of this firm's own record (database/ModulFirma.h): made
    // on first use on this firm's connection and user, dropped when the firm
    // is closed (or opened again). Made while the firm is closed it has no
    // connection and refuses every operation. Ask for it at each use rather
    // than keeping its address past the firm's closing. (Defined with the
    // module, database/ModulFirma.cpp.)
    TModulFirma& ModulFirmy();

    // The installation the firm was made in: the pay-component catalogue its
    // payments are read and summed by. The same object while the firm value lives.
    Tinstalacja& Instalacja() { return *Finstalacja; }
    const Tinstalacja& Instalacja() const { return *Finstalacja; }
    TkatalogSkladnikow& Skladniki() { return Finstalacja->Skladniki(); }
    const TkatalogSkladnikow& Skladniki() const { return Finstalacja->Skladniki(); }

private:
    std::unique_ptr<Tinstalacja> FwlasnaInstalacja;
    Tinstalacja* Finstalacja;
    QString Fnazwa;
    QString Fplik;
    Polaczenie Fbaza;
    TopisPolaczenia Fopis;
    TparametryPlac Fparametry = DomyslneParametryPlac();
    TwartosciFirmy Fwartosci;

    TopcjeRaportow FopcjeRaportow;
    Tuzytkownik Fuzytkownik;
    std::unique_ptr<TModulFirma, TusunModulFirmy> FmodulFirmy;
};

// The connection a data module is made on: a missing one is a fault of the
// caller and is refused at once (EMojeBledy naming the module).
Polaczenie* WymaganaBazaFirmy(Polaczenie* baza, const char* modul);

// The firm a tool's parameter block was given, with its logged-in user: a
// block without one is refused as a module without its user (naming the tool).
Tfirma& WymaganaFirmaNarzedzia(Tfirma* firma, const char* narzedzie);
// That firm's report options: a block without a firm is refused.
TopcjeRaportow& OpcjeRaportowFirmy(Tfirma* firma);
