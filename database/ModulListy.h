#pragma once
// The catalogue of payroll lists (TBL_LISTY of the open firm): the lists of a
// year or a month for a grid, a new list, a copy of a list with its payments,
// the deletion of the selected lists, one list's parameters and the lists of
// a period. Windows create their own instance and free it with themselves.
#include "database/dostep/ZbiorDanych.h"
#include "domain/NazwyList.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/SiatkaWyboru.h"

#include <QObject>
#include <functional>
#include <vector>

// The waiting poster over a window while a list is copied: shown with true,
// closed with false. The widget layer installs it; empty: no poster.
extern std::function<void(TuchwytOkna forma, bool pokaz)> HakPlakatuCzekania;

struct TpozSpisuList {
    int IDLISTY = 0;
    int NrListy = 0;
    int RMlisty = 0;
    int RMzus = 0;
    int RMpit = 0;
    QString Nazwa;
    QString Tytul;
    bool Wybrana = false; // the entry was read or prepared
    void czysc() { *this = TpozSpisuList(); }
};
using TwykazList = std::vector<TpozSpisuList>;

// Drawing of the catalogue grid: the icon of a row's first column (-1 none)
// and the font colour of a list in a year view, by its month modulo 4, so
// that neighbouring months alternate.
int IkonaWierszaListy(const QString& nazwaListy);
QColor KolorCzcionkiListy(const QString& nazwaListy);

class TModulListy : public QObject {
public:
    // baza: the firm's connection, required: a module made without one is refused at once.
    // uzytkownik: the firm's logged-in user (kept by address), whose payroll
    // write right each write checks.
    TModulListy(QObject* Aowner, Polaczenie* baza, const Tuzytkownik& uzytkownik);
    ~TModulListy() override;

    ZbiorDanych* DSspisLis = nullptr;
    Pole* SpisLisIDLISTY = nullptr;
    Pole* SpisLisNrListy = nullptr;
    Pole* SpisLisRMlisty = nullptr;
    Pole* SpisLisRMzus = nullptr;
    Pole* SpisLisRMpit = nullptr;
    Pole* SpisLisNazwaListy = nullptr;
    Pole* SpisLisTytul = nullptr;

    int FrokPocz = 0, FmscPocz = 0, FrokKonc = 0, FmscKonc = 0;
    bool FtoMiesc = false;
    int FrmStart = 0, FrmFinal = 0;

    // Year R, months 1..12 when M <= 0, else month M only; opens the catalogue.
    void ListyRokuDoTabeli(int R, int M);
    void InicjujGrid(TsiatkaWyboru* G);
    TpozSpisuList PozycjaSpisu() const;
    bool Lokalizuj(const TpozSpisuList& Poz);
    // A new list in the displayed month. nowaPoz.IDLISTY stays 0 when none was stored.
    void NowaLista(const QString& tytul, TpozSpisuList& nowaPoz);
    // A copy of a list with all its payments, named in the first displayed
    // month; all or nothing. nowaPoz is filled only once the copy is stored.
    void KopiujListe(TuchwytOkna Forma, const TpozSpisuList& staraPoz, const QString& tytulKopi, bool pytaj,
                     TpozSpisuList& nowaPoz);
    // Deletes the lists selected in the bound grid, each in its own transaction.
    void UsunZaznaczone();
    bool CzytajParamListy(int idL, TpozSpisuList& Opis);
    TwykazList WykazListOkresu(int R1, int m1, int R2, int m2);

protected:
    Polaczenie* Baza() const { return m_baza; }

private:
    Polaczenie* m_baza;
    const Tuzytkownik& m_uzytkownik;
    TwskaznikSiatki Fgrid; // let go when the grid is destroyed
    TwykazList FbufRobo;

    void SprawdzPrawoZapisu() const;

    void UstawOkres(int R1, int m1, int R2, int m2);
    void OtworzKatalog();
    static TpozSpisuList PrzygotujPozycje(const QString& nazwa);
    void WstawPozycje(TpozSpisuList& poz);
    void KopiujWyplaty(int zListy, int doListy);
    TrysunekKomorki RysujKomorke(const TopisKomorki& k) const;
};
