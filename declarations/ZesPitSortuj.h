#pragma once
// "Wspomaganie wysyłania PIT-ów do urzędów": for the persons of a list set,
// the list of persons with their tax offices followed by the list of those
// offices (composed in the set window's editor), address labels, or the
// addresses for printing on envelopes.
#include "database/FunkcjePlacowe.h"
#include "dialogs/Adresy.h"
#include "domain/Godnosc.h"
#include "domain/RekordKadr.h"
#include "domain/RekordySpisow.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class QPushButton;
class QRadioButton;
class TDlgCzekaj;
class TModulKadry;
class TModulPlace;
class TMojRedit;

// One tax office met among the persons and how many of them it has.
struct TrekOpisUS {
    int ileOsob = 0;
    TrekordSkarb RekSkarb;
};

// The index of the office in the list: the first entry whose trimmed symbol
// equals the trimmed symbol exactly (letter case counts) gains a person; an
// office not yet met is appended with one person.
int PrzypiszUrzad(std::vector<TrekOpisUS>& opisy, const TrekordSkarb& urzad);

// The address of a person for a label or an envelope: the correspondence
// address when asked for and the record has its town, else the permanent one.
TAdresat AdresatPit(const TopcjeAdresu& opcje, const TrekordKadr& K, bool adresZ);

class TzesPitSortuj : public QDialog {
public:
    explicit TzesPitSortuj(QWidget* wlasciciel);
    ~TzesPitSortuj() override;

    // The dialog and the chosen output; Listy tells whether the document of
    // lists was composed in the set's editor. The silent abort on refusal.
    void Wydrukuj(const TparamPlace& ParPla, bool& Listy);

    QRadioButton* rbListy = nullptr;
    QRadioButton* rbNalepki = nullptr;
    QRadioButton* rbKoperty = nullptr;
    QPushButton* BtnDrukarka = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnAnuluj = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    std::vector<TrekOpisUS> FopisyUS;
    int FkolejnyUS = 0;
    std::vector<TrekordKadr> FrekordyKadr;
    std::vector<Tgodnosc> FosobyBezAdr;
    TAdresaci Fadresy;

private:
    QPointer<QWidget> Fwlasciciel;
    TparamPlace Fparam;
    TModulPlace* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    TMojRedit* FED = nullptr;
    TrekordKadr FrekKadr;
    Tgodnosc Fgodnosc;
    bool FbezKadr = false;

    void CzytajOsobe();
    void ZnajdzUrzad();
    void ListaOsob();
    void ListaUrzedow();
    bool SprawdzBezAdresu();
    void WypelnijAdresy();
};
