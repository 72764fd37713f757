#pragma once
// What a record board knows about its columns: each column's name, title,
// order number and the flags that say whether it goes to reports, to the
// record filter and to group operations; the cards (tabs) and their columns.
// Also the small records of the person-data report (one column, one row, a
// package of rows, the set of summed months) and the descriptor of a value
// edited for a group of persons.
//
// The domain reads a dataset only through IZbiorPol, which the database layer
// implements over its datasets.
#include "domain/RekordPlac.h"
#include "domain/Skladniki.h"
#include "domain/Swiadczenia.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// ---- a dataset as the domain sees it ----

enum class TrodzajPolaZbioru { Tekst, Calkowite, Zmienne, Inne };

class IZbiorPol {
public:
    virtual ~IZbiorPol() = default;
    virtual int LiczbaPol() const = 0;
    // The index of the field of that name (letter case ignored); -1 when none.
    virtual int IndeksPola(const QString& nazwa) const = 0;
    virtual QString NazwaPola(int i) const = 0;
    virtual QString EtykietaPola(int i) const = 0; // the display label
    virtual TrodzajPolaZbioru RodzajPola(int i) const = 0;
    // The value and the text of the field in the current record.
    virtual QVariant WartoscPola(int i) const = 0;
    virtual QString TekstPola(int i) const = 0;
};

// One field of a dataset: the dataset and the field's index; empty when none.
struct TpoleZbioru {
    const IZbiorPol* zbior = nullptr;
    int indeks = -1;

    bool Jest() const { return zbior && indeks >= 0 && indeks < zbior->LiczbaPol(); }
    QString Nazwa() const { return Jest() ? zbior->NazwaPola(indeks) : QString(); }
    QString Etykieta() const { return Jest() ? zbior->EtykietaPola(indeks) : QString(); }
    TrodzajPolaZbioru Rodzaj() const { return Jest() ? zbior->RodzajPola(indeks) : TrodzajPolaZbioru::Inne; }
    QVariant Wartosc() const { return Jest() ? zbior->WartoscPola(indeks) : QVariant(); }
    QString Tekst() const { return Jest() ? zbior->TekstPola(indeks) : QString(); }
};

TpoleZbioru PoleONazwie(const IZbiorPol* DS, const QString& nazwa);
// The first field whose display label equals the text exactly.
TpoleZbioru PoleOEtykiecie(const IZbiorPol* DS, const QString& etykieta);

// ---- columns and cards of a board ----

struct TopisPola {
    bool opDobre = false;
    QString opNazwa;
    QString opTytul;
    int opLporz = 0;      // places the column on a card; 0: on none
    bool opRaport = false;
    bool opFiltr = false;
    bool opWyslij = false;
    bool opQuasiL = false; // a text column holding "1" or "0"
    bool opZapis = false;
};

struct TpolaKarty {
    QString pkKarta;          // ">" and the card's title
    std::vector<int> pkIndex; // indices into aPola, in card order
};

enum TcelOpisuPol { copNaRaport = 0, copDoFiltra = 1 };

class TopisyPol {
public:
    std::vector<TopisPola> aPola;
    std::vector<TpolaKarty> aKarty;

    void Inicjuj();
    void DodajPole(const TopisPola& opis);
    void DodajKarte(const QString& Karta, int LpStart, int LpStop);
    // Appends to the last card, for each order number in turn, the last
    // column carrying it. A card must have been added.
    void Pola_Karty(int LpStart, int LpStop);
    // Either list may be absent; with both absent nothing is given.
    void WydajKarte(TcelOpisuPol cel, int nr, QString& karta, QStringList* Pola, QStringList* Tytuly,
                    bool DopiszOpisKarty, bool czysc) const;
    void WydajPolaTytuly(TcelOpisuPol cel, QStringList* Pola, QStringList* Tytuly, bool DopiszOpisKart) const;
    TopisPola OpisDlaPola(const TpoleZbioru& pole) const;
    TopisPola OpisDlaNazwy(const QString& nazwa) const;

    static bool IstniejePole(const TopisPola& Opis, const IZbiorPol* DS, TpoleZbioru& pole);
    static QString JakoStr(const TopisPola& Opis, const IZbiorPol* DS);
};

// ---- the person-data report ----


struct TliczRM {
    std::vector<int> aRoMi; // year * 12 + month, each once

    void Czysc() { aRoMi.clear(); }
    void Dopisz(int rm);
    int Licznik() const { return static_cast<int>(aRoMi.size()); }
};

struct TpoleDaOs {
    int iParam = 0; // 0 a dataset column, 1 a pay-component type, 2 a benefit kind
    int TypWP = 0;  // 0 text, 1 integer sum, 2 number sum
    QString tytul;
    QString tresc;
    int waInt = 0;
    double waFlo = 0;
    int Dziesietne = 2; // decimals of a number sum (the report's output option)

    bool Standard() const { return iParam == 0; }
    bool Skladnik() const { return iParam == 1; }
    bool Swiadcze() const { return iParam == 2; }
    QString DajTytul() const { return tytul.trimmed(); }
    QString DajTresc(bool Sred, int Licz) const;

    // A column of a kind (other than 1 or 2: a dataset column) with a title.
    void Inicjuj(int rodzaj, const QString& Tytul);
    void CzyscWartosc();
    // Distinct texts are kept, joined by " / ".
    void DodajTekst(const QString& t);
    void DodajInt(int v);
    void DodajFlo(double v);
};

struct TpolaDaOs {
    std::vector<TpoleDaOs> aPola;
    TliczRM FliczRM;
    int FidxSklad = -1;
    int FidxSwiad = -1;
    bool Fsumuj = false;
    bool Fsredn = false;
    // The catalogue whose types are the component columns (given by Inwokacja, kept by address).
    const TkatalogSkladnikow* Fkatalog = nullptr;

    void Czysc();
    int maxIndeks() const { return static_cast<int>(aPola.size()) - 1; }
    // dziesietne: the decimals every number column is summed and shown with.
    void Inwokacja(const TkatalogSkladnikow& katalog, const QStringList& Lis, bool Sumuj, bool Sredn,
                   int dziesietne = 2);
    void StartOsoby();
    void DodajRMlis(int rm) { FliczRM.Dopisz(rm); }
    // The first ile slots, never more than the slots hold (a sum record
    // counts past them).
    void DodajSklad(const TskladnikiListy& SL, int ile);
    void DodajSwiad(const TswiadczeListy& AL, int ile);
    // The used slots of a payment.
    void DodajSklad(const TrekordPlac& R) { DodajSklad(R.Skladniki, R.IleSkladnUzytych()); }
    void DodajSwiad(const TrekordPlac& R) { DodajSwiad(R.Absencje, R.IleAbsencUzytych()); }
    void DodajStand(const IZbiorPol* DS);
    TpoleDaOs WydajPole(int N) const;
    bool DobrePole(int N, QString& tytul, QString& tresc, int& iTyp) const;
    void UstawPolu(const QString& Tyt, const QString& wart);
};

struct TpakietDaOs {
    std::vector<TpolaDaOs> PAK;

    void czysc();
    void dopisz(const TpolaDaOs& R) { PAK.push_back(R); }
    bool DobraKolumna(int N) const;
};

// Titles that Inwokacja expands into many columns.
extern const char* const TytulSkladnikowDaOs;  // "Składniki"
extern const char* const TytulSwiadczenDaOs;   // "Świadczenia (dni / liczba)"

// ---- a value edited for a group of persons ----

struct TXpole {
    int iParam = 0; // 0 a dataset field, 1 a pay component, 2 a benefit entry
    QString Tytul;
    TpoleZbioru Pole;
    int NumPol = -1;
    QVariant WarPol;
    bool Wymien = false;
    QString OldStr;
    TskladnikPlacy SP;
    TdefiAbsSwiadcz Def;
    int iNumer = 0;

    void Czysc() { *this = TXpole(); }
    void IniStandard(const TpoleZbioru& F);
    void IniSkladnik(const TskladnikPlacy& Skla, int NrRow);
    void IniSwiadcze(const TdefiAbsSwiadcz& Swia, int NrRow);
    bool Standard() const { return iParam == 0; }
    bool Skladnik() const { return iParam == 1; }
    bool Swiadcze() const { return iParam == 2; }
    bool LinPusta() const;
};
