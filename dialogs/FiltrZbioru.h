#pragma once
// The dataset filter of the windows that are not record boards (the transfer
// and contacts windows): up to a given number of conditions on the dataset's
// fields, joined left to right by AND or OR, optionally inverted, each checked
// against its field when added, saved as text and applied record by record in
// the dataset's record-filter event.
#include "dialogs/WarunekFiltra.h"

#include <QPointer>
#include <QString>
#include <vector>

class ZbiorDanych;

struct TwarunekFiltra : TroboczeWarunku {
    QString NazPola;
    QString TytPola;
    QString OpisUser;
    bool OperLUB = false;
    TfiltrOper Operacja = fo_Rowne;
    QString Wartosc;

    void Czysc() { *this = TwarunekFiltra(); }
    void Laduj(bool LUB, const QString& Pole, const QString& Tytul, TfiltrOper Oper, const QString& Wart,
               const QString& Opis);
    void LadujF(bool LUB, const Pole* pole, const QString& Tytul, TfiltrOper Oper, const QString& Wart,
                const QString& Opis);
};
using TwarunkiFiltra = std::vector<TwarunekFiltra>;

// The saved form of a whole filter.
struct TzapisFiltra {
    QString Pole_NazFiltra;
    bool Pole_Inwersja = false;
    QString Pole_Warunki;
};

class TfiltrNull {
public:
    // Refuses a missing dataset with its message.
    TfiltrNull(ZbiorDanych* DS, int maxWarunkow);
    virtual ~TfiltrNull() = default;
    TfiltrNull(const TfiltrNull&) = delete;
    TfiltrNull& operator=(const TfiltrNull&) = delete;

    virtual void ZalaczFiltrowanie() {}
    virtual void WylaczFiltrowanie() {}
    virtual bool JestAktywny() const;

    int IleWarun() const { return static_cast<int>(Fwarunki.size()); }
    TwarunekFiltra Warunki(int n) const;
    int MaxWarun() const { return FmaxWarun; }
    bool Inwersja() const { return Finwersja; }
    void UstawInwersje(bool b) { Finwersja = b; }
    const QString& NazFiltra() const { return FnazFiltra; }
    void UstawNazFiltra(const QString& n) { FnazFiltra = n; }
    bool SameAND() const { return FsameAND; }
    bool SameLUB() const { return FsameLUB; }
    ZbiorDanych* DataSet() const { return FdataSet; }

    void WyczyscWarunki();
    void SprawdzMaxWarunkow() const;
    // Shows the first failing check's message and ends with the silent abort.
    void SprawdzWarunek(TwarunekFiltra& W) const;
    // The same check, answering the message instead of showing it (empty: good).
    QString BladWarunku(TwarunekFiltra& W) const;
    void DodajWarunekNumer(TwarunekFiltra W, int N);
    void KasujWarunekNumer(int N);

    QString WarunkiNaString() const;
    static TwarunkiFiltra StringNaWarunki(const QString& tekst);
    TzapisFiltra WydajPelnyFiltr() const;
    // All or nothing: every condition is checked first; the first that fails
    // shows its message and leaves the filter as it was (silent abort). Beyond
    // the limit the rest are dropped.
    void LadujPelnyFiltr(const TzapisFiltra& Z);

protected:
    TwarunkiFiltra Fwarunki;
    bool Finwersja = false;
    bool FsameAND = false;
    bool FsameLUB = false;
    QString FnazFiltra;
    QPointer<ZbiorDanych> FdataSet;
    int FmaxWarun = 0;
};

class TfiltrZdarz : public TfiltrNull {
public:
    using TfiltrNull::TfiltrNull;
    ~TfiltrZdarz() override;

    void ZalaczFiltrowanie() override;
    void WylaczFiltrowanie() override;
    // One condition / all conditions on the current record (inside the
    // record-filter event: the record under test).
    bool TestujWarunek(const TwarunekFiltra& W) const;
    bool TestujRekord() const;
    // The dataset's record-filter event: the record is kept when it passes.
    bool FiltrujRekord(ZbiorDanych& ds) const;
};
