#pragma once
// Stored descriptions of list sets and card files (TBL_ZESTAWY) with the
// payroll lists of a set that does not take every list of its months
// (TBL_ZESPOZYCJE): the sets of a year for a grid, name tests, storing a set
// with its positions in one transaction, reading one back, deleting.
#include "database/dostep/ZbiorDanych.h"
#include "domain/Godnosc.h"
#include "domain/NazwyList.h"
#include "domain/Uzytkownik.h"
#include "framework/core/SiatkaWyboru.h"

#include <QObject>
#include <vector>

struct TeleSpisuZest {
    int IDZESTAWY = 0;
    bool ToKartoteka = false;
    int RMpocz = 0;
    int RMkonc = 0;
    QString Nazwa;
    QString Tytul;
    bool KompletList = false;
    bool KompletWypl = false;
    int ZakresOsob = 0; // 1 one person, 2 one department, any other all persons
    Tgodnosc Godnosc;   // only IDosoby is stored
    QString Dzial;
    void czysc() { *this = TeleSpisuZest(); }
};

struct TeleZestawu {
    int IDZESPOZYCJE = 0;
    int IDZESTAWY = 0;
    int IDLISTY = 0;
    QString NazwaLis; // read through the join, never stored
    void czysc() { *this = TeleZestawu(); }
};
using TwykazEleZes = std::vector<TeleZestawu>;

// The icon of a set row's first column: 12 card files, 13 sets of lists, -1 none.
int IkonaWierszaZestawu(const QString& nazwa, bool kartoteka);

class TModulZestawy : public QObject {
public:
    // uzytkownik: the firm's logged-in user (kept by address), whose payroll
    // write right each write checks.
    TModulZestawy(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik);
    ~TModulZestawy() override;

    ZbiorDanych* DSzestawy = nullptr;
    Pole* ZestawyIDZESTAWY = nullptr;
    Pole* ZestawyToKartoteka = nullptr;
    Pole* ZestawyRMpocz = nullptr;
    Pole* ZestawyRMkonc = nullptr;
    Pole* ZestawyNazwa = nullptr;
    Pole* ZestawyTytul = nullptr;
    Pole* ZestawyKompletList = nullptr;
    Pole* ZestawyKompletWypl = nullptr;
    Pole* ZestawyZakresOsob = nullptr;
    Pole* ZestawyIDOSOBY = nullptr;
    Pole* ZestawyDzial = nullptr;
    ZbiorDanych* DSpozycje = nullptr;

    bool FtoKartot = false;
    int Frok = 0;
    int FrmStart = 0, FrmFinal = 0;

    // The sets of one kind whose last month lies in year Rok (every year when Rok <= 0).
    void ElementyDoTabeli(bool Kartot, int Rok);
    void InicjujGrid(TsiatkaWyboru* G);
    TeleSpisuZest PozycjaSpisu() const;
    // Case-blind, whole name, among the sets of the kind and year last chosen.
    bool JestTakaNazwa(const QString& nazwa);
    bool Lokalizuj(const TeleSpisuZest& Poz) { return JestTakaNazwa(Poz.Nazwa); }
    void UsunJednaPozycje(const TeleSpisuZest& Poz);
    void UsunZaznaczone();
    // Stores a new set and, unless it takes every list, its positions; all or
    // nothing. The new id reaches Opis and the elements only once committed.
    void ZapiszOpisZestawu(TeleSpisuZest& Opis, TwykazEleZes& WykazElem);
    bool CzytajOpisZestawu(int idZ, TeleSpisuZest& Opis, TwykazEleZes& WykazElem);

protected:
    Polaczenie* Baza() const { return m_baza; }

private:
    Polaczenie* m_baza;
    const Tuzytkownik& m_uzytkownik;
    TwskaznikSiatki Fgrid; // let go when the grid is destroyed
    std::vector<TeleSpisuZest> FbufRobo;

    void OtworzKatalog();
    void SprawdzPrawoZapisu() const;
};
