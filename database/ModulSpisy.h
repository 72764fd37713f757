#pragma once
// The data module of the reference lists: the banks and the tax offices kept
// once for all firms in the technical database, and the sixteen NFZ branches
// built into the program. The bank and tax-office windows edit the first two
// through it; the HR module looks stored symbols up in all three. Every user
// of the lists makes its own instance.
//
// Edit checks of a window's list: a symbol can be typed only for a new row
// (it is read-only while a row is edited), a new symbol must have the
// official form and must not exist yet (letter case ignored), and a delete is
// confirmed. A refused check moves the window grid's column to SYMBOL through
// the hook the window gives, shows its message and abandons the post quietly.
#include "database/Zapytania.h"
#include "database/dostep/TabelaPamieci.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/RekordySpisow.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Komunikaty.h"

#include <QObject>
#include <functional>

struct TopisListySpisow;

// Selects the column of a field in the window's grid.
using TwyborKolumny = std::function<void(const Pole* kolumna)>;

class TmodSpisy : public QObject {
public:
    // uzytkownik: the logged-in user (kept by address) a write is checked against.
    // techniczna: the installation's technical connection the lists are kept on (kept by address).
    TmodSpisy(QObject* Aowner, Polaczenie& techniczna, const Tuzytkownik& uzytkownik);
    ~TmodSpisy() override;

    ZbiorDanych* Banki = nullptr;
    Pole* BankiIDBANKI = nullptr;
    Pole* BankiSYMBOL = nullptr;
    Pole* BankiNAZWA = nullptr;
    Pole* BankiZBIOROWE = nullptr;
    Pole* BankiKOD = nullptr;
    Pole* BankiMIASTO = nullptr;
    Pole* BankiULICA = nullptr;
    Pole* BankiDOM = nullptr;

    ZbiorDanych* Skarb = nullptr;
    Pole* SkarbIDURZEDY = nullptr;
    Pole* SkarbSYMBOL = nullptr;
    Pole* SkarbNAZWA = nullptr;
    Pole* SkarbWOJEW = nullptr;
    Pole* SkarbKOD = nullptr;
    Pole* SkarbMIASTO = nullptr;
    Pole* SkarbULICA = nullptr;
    Pole* SkarbDOM = nullptr;
    Pole* SkarbTELEFON = nullptr;
    Pole* SkarbEMAIL = nullptr;
    Pole* SkarbWWW = nullptr;

    TabelaPamieci* OddzNFZ = nullptr;
    Pole* OddzNFZIDONFZ = nullptr;
    Pole* OddzNFZSYMBOL = nullptr;
    Pole* OddzNFZNAZWA = nullptr;

    TwyborKolumny Fgrid;  // the editing window's grid (not owned)
    bool Finsert = false; // the current edit is a new row
    TSpecUdac Banki_SpecUdac;
    TSpecUdac Skarb_SpecUdac;

    // Closes the three lists (errors swallowed).
    void ZamknijCalosc();

    void OtworzRelacjeBanki();
    void OtworzBankiZformy(TuchwytOkna okno, TwyborKolumny grid, bool ZapisTak);
    // Orders 0 id, 1 symbol, 2 name, 3 town; outside the range the nearest end.
    void BankiUstawIdx(int N);
    void OdswiezBanki();
    TrekordBank LadujRekordBanku();
    // Trimmed, letter case ignored, the whole symbol; an empty record when blank or unknown.
    TrekordBank WydajRelacjeBanki(const QString& symbol);

    void OtworzRelacjeSkarb();
    void OtworzSkarbZformy(TuchwytOkna okno, TwyborKolumny grid, bool ZapisTak);
    // Orders 0 id, 1 symbol, 2 name, 3 voivodeship, 4 town.
    void SkarbUstawIdx(int N);
    void OdswiezSkarb();
    TrekordSkarb LadujRekordSkarb();
    TrekordSkarb WydajRelacjeSkarb(const QString& symbol);
    // The first web address of the current office.
    QString SkarbWydajWWW();
    // Every column but the id, each followed by CR LF.
    QString SkarbWydajOpis();
    // Adds the offices of wykaz whose symbols the table lacks, all in one
    // transaction, never changing an office already listed; needs the right
    // to write parameters. Answers the number added.
    int SkarbDodajBrakujace(const std::vector<TrekordSkarb>& wykaz);

    // Fills the branch table again, ordered by symbol.
    void OtworzRelacjeOdNFZ();
    TrekordOdNFZ WydajRelacjeOdNFZ(const QString& symbol);

private:
    const Tuzytkownik& m_uzytkownik;
    Polaczenie& m_baza;
    TuchwytOkna m_okno = nullptr;
    int m_sluchaczBanki = 0;
    int m_sluchaczSkarb = 0;
    void ZainstalujKontrole(ZbiorDanych* ds, Pole* symbol, const TopisListySpisow& opis);
    bool Znajdz(ZbiorDanych* ds, Pole* symbol, const QString& smb);
};

// Lets the HR modules look persons' banks, tax offices and NFZ branches up in
// these lists (the program entry calls it once).
void InstalujSpisyKadr();
