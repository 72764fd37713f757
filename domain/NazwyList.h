#pragma once
// Names of payroll lists, list sets and card files, which carry their period,
// the range of years a list may belong to, and the assignment of the lists of
// a reporting period to its months (each to its own month or a month later).
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

// A payroll-list name: "L" + year + "_" + month + "_" + title, e.g.
// "L2024_03_Premiakwartalna".
struct TnazwyList {
    // The last year a list may be named for follows the clock: the current
    // year plus one, never below 2026.
    static int MaxymRok();
    static int MinimRok() { return 2001; }
    static int DobryRok(int rok);
    static int DobryMsc(int msc);
    static int UtworzIRM(int rok, int msc);
    static QString UtworzSymbol(int Rok, int Msc);
    static QString UtworzNazwe(int Rok, int Msc, const QString& tyt);
    static QString UtworzSzablon(int RM);

    static bool WydajRokMsc(const QString& Naz, int& Rok, int& Msc);
    static int WydajRM(const QString& Naz);
    static int WydajRok(const QString& Naz);
    static int WydajMsc(const QString& Naz);
    static QString WydajTyt(const QString& Naz);

    static int PorownRokMsc(const QString& Naz, int Rok, int Msc);
    static int PorownIrm(const QString& Naz, int Irm);
    static int PorownDaty(const QString& Naz, double DT);
    static bool ToNazwaListy(const QString& naz);

private:
    static bool Rozbij(const QString& Naz, int& Rok, int& Msc, QString& Tyt);
};

// Names of list sets ("Zes2403_Tytul") and card files ("Zka2401_2412_Tytul");
// the fields are filled by parsing a name.
struct TnazZesKar {
    int Frok = 0;
    int Fmsc = 0;
    int FrokMsc = 0;
    int Fr = 0;
    int Fm = 0;
    int Frxm = 0;
    QString Fnaz;
    QString Ftyt;
    TnazwyList FNL;

    int UtworzIRM(int rok, int msc) const { return TnazwyList::UtworzIRM(rok, msc); }
    QString UtworzNazZes(int Rok, int Msc, const QString& tyt) const;
    QString UtworzSmbZes(int Rok, int Msc) const;
    QString UtworzNazKar(int Rok, int Msc, int r, int m, const QString& tyt) const;
    QString UtworzSmbKar(int Rok, int Msc, int r, int m) const;
    QString SzablonZesKar(bool Kartotek, int Rok) const;
    bool ToKartoteka(const QString& Naz) const;
    bool RozbijZesKar(bool Kartot, const QString& Naz, int& RokMsc, int& RM, QString& Tyt);
};

// A payments selection handed from a list or set window to tools and reports.
struct TopisWyplat {
    int IDpozycji = 0;
    QString Zapytanie;
    QVariantList WartosciZapytania; // the values bound to the "?" of Zapytanie, in order
    bool ToLista = false;
    int RMlisty = 0;
    int RokListy = 0;
    bool ToKartoteka = false;
    QString Nazwa;
    QString Tytul;
    void czysc() { *this = TopisWyplat(); }
};

struct TListaSkojarzona {
    QString lista;
    int RokMsc = 0; // month index the list is assigned to, 0 when none
};

// The payroll lists of a reporting period and the months they are assigned to.
struct TListyOkresu {
    int FrokStart = 0;
    int FrokStop = 0;
    int FmscStart = 0;
    int FmscStop = 0;
    int Frm_Start = 0;
    int Frm_Stop = 0;
    std::vector<TListaSkojarzona> Fspis;

    void Czysc();
    void Inicjuj(const QStringList& wykazList);
    void IniOkres(int RMstart, int RMstop);
    void IniOkres(int Rstart, int Mstart, int Rstop, int Mstop);
    void Przypisz(int Nr, int Rok, int Msc);
    void PrzypiszNormal();
    void PrzypiszPoslizg();
    void WydajOkres(int& Rstart, int& Mstart, int& Rstop, int& Mstop) const;
    int LiczbaList() const { return static_cast<int>(Fspis.size()); }
    bool Normalnie() const;
    bool Poslizg() const;
    bool PozycjaOk(int Nr, QString& Nazwa, int& Rok, int& Msc) const;
    bool ListaOk(const QString& Nazwa, int& Rok, int& Msc) const;
    bool Przypisana(const QString& Nazwa, int Rok, int Msc) const;
    int Odrzucone() const;

private:
    bool Dozwolony(int nr, int rm) const;
    void PrzypiszRM(int nr, int rm);
};

// What the payroll-list chooser is opened for.
enum ToperacjeList { opOtworzListe, opNowaLista, opUsunListy, opKopiujListy, opWyborListy };
// What the list-set chooser is opened for.
enum ToperacjeZest { opOtworzZestaw, opOtworzKartot, opOtworzZesKar, opUsunZesKar };

// TopcjeLisCzyscStare (values to clear on a copied list) lives with the
// payment record it clears (RekordPlac.h).
