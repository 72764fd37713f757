#pragma once
// The record filter of the HR, payroll-list and list-set boards: up to eight
// conditions on HR fields, payment fields, pay-component amounts and benefit
// days, joined left to right by AND or OR, optionally inverted, applied record
// by record to the board's dataset. On a list or set board a payment row is
// tested with the HR row of its person, found by key in the HR view without
// moving any cursor. A filter travels whole onto a second copy of the data
// (its calculation hook included, so the copy sees the board's marks) or not
// at all.
#include "dialogs/FiltrZbioru.h"

#include <QPointer>
#include <QHash>
#include <functional>
#include <vector>

class TModulKadry;
class TModulPlace;
class ZbiorDanych;

enum TrodzajWarFPK { rwar_Brak = 0, rwar_Kadry = 1, rwar_Place = 2, rwar_Skladn = 3, rwar_Absenc = 4 };
// "B", "K", "P", "S", "A".
QChar LiteraRodzajuWarunku(TrodzajWarFPK r);

struct TwarunekFPK : TroboczeWarunku {
    TrodzajWarFPK RodzWar = rwar_Brak;
    QString NazPola;
    QString TytPola;
    QString OpisUser;
    bool OperLUB = false;
    TfiltrOper Operacja = fo_Rowne;
    QString Wartosc;

    void Czysc() { *this = TwarunekFPK(); }
    // "Tytuł jest równe WARTOŚĆ": how a condition is named in messages.
    QString Opis() const;
};
using TwarunkiFPK = std::vector<TwarunekFPK>;

// The text of a calculated field for a row, given the name and value of one of
// the row's integer key fields; false when the provider does not know it.
using TFuncCalcDoFiltra = std::function<bool(const QString& Pcalc, const QString& Pint, int I, QString& wynik)>;

inline constexpr int MaksWarunkowFPK = 8;

class TfiltrPK {
public:
    TfiltrPK() = default;
    virtual ~TfiltrPK();
    TfiltrPK(const TfiltrPK&) = delete;
    TfiltrPK& operator=(const TfiltrPK&) = delete;

    // The HR dataset's current row (the row under test) satisfies the filter.
    virtual bool RekordKadrSpelniaWarunki();
    // The payment dataset's current row satisfies it.
    virtual bool RekordPlaceKadrySpelniaWarunki();

    const TwarunkiFPK& WarunkiFiltra() const { return Fwarunki; }
    TModulKadry* ModKad() const { return FMK; }
    TModulPlace* ModPla() const { return FMP; }
    int NrTematuFiltra() const { return FnrFiltra; }
    const QString& NazwaFiltra() const { return FnazFiltra; }
    void UstawNazwaFiltra(const QString& n) { FnazFiltra = n; }
    bool InwersjaFiltra() const { return Finwersja; }
    void UstawInwersjaFiltra(bool b) { Finwersja = b; }
    int LiczbaWarunkow() const { return static_cast<int>(Fwarunki.size()); }
    const TFuncCalcDoFiltra& NaKalkulacFiltra() const { return FfuncCalc; }
    void UstawNaKalkulacFiltra(TFuncCalcDoFiltra f) { FfuncCalc = std::move(f); }
    bool SameAND() const { return FsameAND; }
    bool SameLUB() const { return FsameLUB; }

    void InicjujFiltr(TModulKadry* ModKad, TModulPlace* ModPla, int NumerTematu);
    bool PrzypisaneKadry() const { return !FKadry.isNull(); }
    bool PrzypisanePlace() const { return !FPlace.isNull(); }
    void WyczyscWarunki();
    void SprawdzMaxWarunkow() const;
    // Shows the message of the first failing check and ends with the silent abort.
    void SprawdzWarunek(TwarunekFPK& W);
    // The same check, answering the message instead (empty: good).
    QString BladWarunku(TwarunekFPK& W);
    void DodajWarunekNumer(TwarunekFPK W, int N);
    void WydajWarunekNumer(int N, TwarunekFPK& W) const;
    void KasujWarunekNumer(int N);
    void DopiszWarunek(bool LUB, TrodzajWarFPK Rodz, const QString& Pole, const QString& Tytul, TfiltrOper Oper,
                       const QString& Wart, const QString& Opis);

    void ZalaczFiltrowanie();
    void WylaczFiltrowanie();
    bool FiltrAktywny() const;

    // Copies PK onto other modules, or refuses (message naming the first
    // condition that does not carry over, silent abort) and stays as it was.
    void ImportujFiltr(const TfiltrPK& PK, TModulKadry* ModKad, TModulPlace* ModPla);
    // All or nothing, as the import; beyond eight conditions the rest are dropped.
    void LadujPelnyFiltr(const TzapisFiltra& Z);
    void WydajPelnyFiltr(TzapisFiltra& Z) const;
    QString WarunkiNaTekst() const;

private:
    int FnrFiltra = 0;
    QString FnazFiltra;
    QPointer<TModulKadry> FMK;
    QPointer<TModulPlace> FMP;
    QPointer<ZbiorDanych> FKadry;
    QPointer<ZbiorDanych> FPlace;
    TFuncCalcDoFiltra FfuncCalc;
    TwarunkiFPK Fwarunki;
    bool Finwersja = false;
    bool FsameAND = false;
    bool FsameLUB = false;
    bool Fzalaczony = false; // our handler is installed on a dataset

    // Positions of persons in the HR view by key, rebuilt when the view changes.
    QHash<int, int> FpozycjeOsob;
    bool FpozycjeAktualne = false;
    quint64 FgeneracjaKadr = 0;
    int FliczbaKadr = -1;
    int FsluchaczKadr = 0;
    int PozycjaOsoby(int id);
    void OdbudujPozycje();
    void OdlaczKadry();

    // The value of a field condition in a row (nr < 0: the current row).
    TwartoscTestu WartoscPola(const TwarunekFPK& W, int nr, bool pusta) const;
    bool TestPola(const TwarunekFPK& W, int nr, bool pusta) const;
};
