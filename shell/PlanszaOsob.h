#pragma once
// A record board as its person operations see it (the person clipboards,
// drag and drop between grids, the person-data printout): what the board
// holds and what it is asked to do. The board base implements it, so those
// operations sit below the board and take no board type of their own.
#include "domain/Godnosc.h"
#include "domain/OpisyPol.h"

#include <QString>
#include <memory>

class Polaczenie;
class QWidget;
class TDlgCzekaj;
class Tfirma;
class Tedytorek;
class TmojeGrid;
struct TschowekOsoby;
class ZbiorDanych;

// What a board asks of its data module; the two adapters of the board base
// serve the HR and the payments module, so the base never asks which one it has.
class ImodulPlanszy {
public:
    virtual ~ImodulPlanszy() = default;
    virtual ZbiorDanych* Zbior() const = 0;
    virtual Polaczenie* Baza() const = 0;
    virtual const TopisyPol& OpisyPol() const = 0;
    virtual bool Kadrowy() const = 0;
    virtual bool CichyPost() const = 0;
    virtual Tgodnosc WydajGodnosc() const = 0;
    // The identity into the current row; tylkoNazwisko keeps the HR person
    // number and archive flag.
    virtual void PiszGodnosc(const Tgodnosc& G, bool tylkoNazwisko) = 0;
    virtual void PoDodaniuOsoby() = 0;   // HR numbers the person, a list renumbers
    virtual void PoUsunieciuOsoby() = 0; // a list renumbers
    virtual void TrybWstawianiaOsoby(bool wlacz) = 0;
    virtual bool SzukajGodnosci(const Tgodnosc& G) = 0;
    virtual void LokalizujNiepelne(const Tgodnosc& G) = 0;
    virtual void OdswiezDane() = 0;
    virtual void OdswiezPoZapisie() = 0;
    virtual int IleRekordow() const = 0;
    virtual void UstawTylkoOdczyt(bool tylkoOdczyt) = 0;
    virtual void OdwrocZaznaczenie() = 0;
    virtual void ZaznaczWszystkie(bool tak) = 0;
    virtual bool PrzesuwaArchiwum() const = 0;
    virtual void PrzelaczArchiwum() = 0; // the current row
    virtual void PrzelaczArchiwumOsoby(int /*id*/) {}
    virtual void ZamknijCalosc() = 0;
    // The names of the payroll lists a set holds, one a line (empty elsewhere).
    virtual QString WykazList() const { return {}; }
};

class TplanszaOsob {
public:
    virtual ~TplanszaOsob() = default;

    virtual QWidget* OknoPlanszy() = 0;
    // The board's type as its description gives it (TtypPlanszy).
    virtual int TypPlanszyOsob() const = 0;
    // The open firm the board works in (its name marks the clipboards).
    virtual Tfirma& Firma() const = 0;

    // Messages titled with the board's header.
    virtual void Komunikat(const QString& tekst) const = 0;
    virtual bool PytanieTak(const QString& tekst) const = 0;
    virtual bool PotwierdzOK(const QString& tekst) const = 0;
    virtual void SprawdzLubPrzerwij(bool warunek, const QString& tekst) const = 0;

    virtual void ZapiszZmianyLubPrzerwij() = 0;
    virtual void ZapiszZmiany() = 0;
    virtual bool WlaczEdycje() = 0;
    virtual bool TrwaEdycja() const = 0;

    virtual bool JestOsoba(const Tgodnosc& G) = 0;
    virtual bool PowtornaOsoba() = 0;
    virtual bool LegalneWstawienie() = 0;
    // With an entry: its allowed fields too, before the row is recalculated.
    virtual void WpiszOsobe(bool zNazwiskiem, bool zDomyslnymi, bool tylkoNazwisko,
                            const TschowekOsoby* wpis = nullptr) = 0;
    virtual void UstawAkcje() = 0;
    virtual void PoczatekPrzeciagania() = 0;

    virtual Tedytorek& LokalnyEdytor() = 0;
    virtual void ZwolnijEdytorek() = 0;
    virtual void StartDrukowania() = 0;
    virtual void KoniecDrukowania() = 0;
    virtual void PokazujDrukuj(bool NaEkran, bool MarginesyUzytkownika, const QString& Naglowek, int StronaMin,
                               int StronaMax, bool Modalnie) = 0;
    virtual void DaneOsobyDoRaportu(TpolaDaOs& P) = 0;

    Tgodnosc Godnosc;
    bool ZapisDozwolony = true;
    bool AktualnieZapis = false;
    QString TytulRaportuPlanszy;
    bool ToPlanszaKadrowa = false, ToPlanszaArchiwum = false, ToPlanszaListy = false, ToPlanszaZestawu = false;
    bool ToKadryLubArchiwum = false, ToListaLubZestList = false;

    // The bindings the board's descendant sets.
    std::unique_ptr<ImodulPlanszy> exModulik;
    ZbiorDanych* exDaneSet = nullptr;
    TmojeGrid* exSiatka = nullptr;
    TopisyPol exOpisyPol;
    TDlgCzekaj* DlgCzekaj = nullptr;
};
