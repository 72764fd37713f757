#pragma once
// The register of working-time and absence periods: the window in which one
// person's entries are browsed by month or year and added, corrected and
// deleted, and the entry dialog that checks one entry against the person's
// schedule before it goes back to the window.
#include "domain/HarmonogramCP.h"
#include "domain/NotyPas.h"
#include "domain/RekordKadr.h"

#include <QDialog>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QToolButton;
class Tcpkalen;
class TModulCzas;
class TModulKadry;
class TmojeGrid;
class Trepeter;

// Another entry of the entry's month: its list line and its dates.
struct TinnaPozycja {
    QString linia; // "DD.MM.YYYY – DD.MM.YYYY    name"
    TDataSeryjna OdData = 0;
    TDataSeryjna DataDo = 0;
};

class TCPrejDial : public QDialog {
public:
    TCPrejDial(QWidget* wlasciciel, const TharmonCP& harmon, const TnotaPas& nota, const std::vector<TinnaPozycja>& inne);

    TharmonCP FharmonCP;
    TnotaPas Fnotka;
    int Frok = 0;
    int Fmsc = 0;
    std::vector<TinnaPozycja> Fspis; // sorted by start
    Tcpkalen* Fkalen;

    QLineEdit* EdyKod;
    QToolButton* BtnKod;
    QLineEdit* EdyNazwa;
    QLineEdit* EdyOd;
    QLineEdit* EdyDo;
    QLineEdit* EdyZnaki;
    QLabel* LinkZnaki;
    QGroupBox* RamkaCzas;
    QRadioButton* rbWpisany;
    QRadioButton* rbHarmon;
    QLineEdit* EdyGodz;
    QLineEdit* EdyMin;
    QCheckBox* cbOkres;
    QCheckBox* cbUwagi;
    QListWidget* ListaPozycji;
    QPushButton* BtnZatwierdz;
    QPushButton* BtnAnuluj;

    // A known code sets the entry's kind; any other leaves it.
    bool UstawKod(int kod);
    void UstawDaty(TDataSeryjna od, TDataSeryjna doD);
    TDataSeryjna Od() const { return FodData; }
    TDataSeryjna Do() const { return FdataDo; }
    // The pick list of codes; false on Cancel.
    bool WybierzKod();
    QString LinieKodow() const;
    // The checks of "Zatwierdź"; true when the entry may go back (Fnotka holds it).
    bool Sprawdz();
    void Zatwierdz();

private:
    void KontrolkiWgRodzaju();
    void Ostrzez(const QString& tekst, int domyslny = 1);
    QString UwagiHarmonogramu(const TnotaPas& n, int minuty, bool zHarmonogramu) const;

    TDataSeryjna FodData = 0;
    TDataSeryjna FdataDo = 0;
};

// True on OK; nota is then the edited entry.
bool EdytujPozycjeRejestru(QWidget* wlasciciel, const TharmonCP& harmon, TnotaPas& nota,
                           const std::vector<TinnaPozycja>& inne);

class TCPrejEdyc : public QDialog {
public:
    TCPrejEdyc(QWidget* wlasciciel, TModulCzas& MCP, const TPaczkaKadrowa& paczka, const Tgodnosc& godn, int rok,
               int msc);
    ~TCPrejEdyc() override;

    TModulCzas& FMCP;
    TModulCzas* MCPprivate = nullptr;
    TPaczkaKadrowa Fpaczka;
    Tgodnosc Fgodnosc;
    int Frok = 0;
    int Fmsc = 0; // 0: the whole year
    int FrokOld = -1, FmscOld = -1;
    Tgodnosc FgodnOld;
    TharmonCP FharmonCP;
    bool Fzajety = false;

    TmojeGrid* Siatka;
    QLabel* LabOsoba;
    QLabel* LabStan;
    QToolButton* BtnMiesiac;
    QToolButton* BtnRok;
    QAction* AcKadryFirst;
    QAction* AcKadryPrior;
    QAction* AcKadryNext;
    QAction* AcKadryLast;
    QAction* AcWybierz;
    QAction* AcDodaj;
    QAction* AcUsun;
    QAction* AcPopraw;
    QAction* AcDrukuj;
    QAction* AcKolumny;
    QAction* AcSuma;
    QAction* AcUrlopy;
    QAction* AcChoroby;
    QAction* AcInfo;
    QAction* AcZamknij;

    // tryb: how the view keeps its row (see TModulCzas::OtworzWidokRejestru).
    void Odswiez(bool wymus, int tryb = 1);
    void UstawMiesiac(int msc);
    void UstawRok(int rok);
    void IdzDoOsoby(int pozycja);
    void Dodaj() { Edytuj(true); }
    void Popraw() { Edytuj(false); }
    void Usun();
    // The person's schedule for the year, read when not yet loaded; false (shown) without one.
    bool WymagajHarmonogramu();
    std::vector<TinnaPozycja> InnePozycje(const TnotaPas& nota);
    // The HR record of the window's person, as the package holds it.
    TrekordKadr RekordOsoby();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Edytuj(bool nowa);
    void UstawAkcje();
    void Zajety(bool tak);
    Trepeter* FrepPrior = nullptr;
    Trepeter* FrepNext = nullptr;
};

// The register of the person on HR module MK's package; rok and msc 0 mean today's.
void PokazRejestrCzasu(QWidget* wlasciciel, TModulKadry& MK, TModulCzas& MCP, const Tgodnosc& godn, int rok, int msc);
