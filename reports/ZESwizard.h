#pragma once
// The wizard of a new list set or card file: its kind and period, the payroll
// lists it takes, its persons; the description is stored through the set
// catalogue and handed back to the caller, which opens the set. No payment is
// copied: a set is a stored description over the lists.
#include "database/ModulListy.h"
#include "database/ModulZestawy.h"
#include "domain/Godnosc.h"
#include "domain/NazwyList.h"

#include <QDialog>

class Polaczenie;
struct TwartosciFirmy;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TmojeGrid;

// The periods a new wizard starts with; kept for the program run, per kind.
struct TokresyZestawow {
    int Msc0 = 0, Rok0 = 0;                 // one-month set
    int Msc1 = 0, Rok1 = 0, Msc2 = 0, Rok2 = 0; // card file, start and end
};
// At first: this month for a set, January to this month for a card file.
TokresyZestawow& OkresyZestawow();

class TZESwizard : public QDialog {
    Q_OBJECT
public:
    enum Tstrona { stStart = 0, stMies, stOdDo, stListy, stOsoby, stBuduj };

    // baza: the firm's connection; wartosci: its description values (the
    // departments); uzytkownik: its logged-in user, who stores the set.
    TZESwizard(QWidget* wlasciciel, Polaczenie* baza, const TwartosciFirmy& wartosci, const Tuzytkownik& uzytkownik);
    ~TZESwizard() override;

    int Msc0 = 0, Rok0 = 0, Msc1 = 0, Rok1 = 0, Msc2 = 0, Rok2 = 0;
    TnazZesKar FNZK;
    TModulListy* FmodListy = nullptr;
    TModulZestawy* FmodZestawy = nullptr;
    TwykazList FwykazList;
    TwykazEleZes FwykazEleZes;
    TeleSpisuZest FopisZesKar;
    bool ToTypZestaw = true;
    bool Anulowano = false;
    Tgodnosc Fgodnosc;
    QString Fwydzial;

    // The controls, reachable for the tests' clicks.
    QStackedWidget* Strony = nullptr;
    QPushButton *Cofnij = nullptr, *Dalej = nullptr, *Anuluj = nullptr;
    QRadioButton *RadioZestaw = nullptr, *RadioKartoteka = nullptr;
    QLabel *PanelMsc0 = nullptr, *PanelOd = nullptr, *PanelDo = nullptr;
    QToolButton *DataMsc0 = nullptr, *DataOd = nullptr, *DataDo = nullptr;
    QLineEdit *SymbolZes = nullptr, *TytulZes = nullptr, *SymbolKar = nullptr, *TytulKar = nullptr;
    TmojeGrid *GridZes = nullptr, *GridKar = nullptr;
    QRadioButton *KompletList = nullptr, *WybraneListy = nullptr;
    QCheckBox* WlaczWylaczone = nullptr;
    QListWidget* ListaList = nullptr;
    QPushButton *ZaznaczCalosc = nullptr, *WyczyscCalosc = nullptr;
    QRadioButton *OsobyWszystkie = nullptr, *OsobaJedna = nullptr, *OsobyWydzial = nullptr;
    QLineEdit* WyborOsob = nullptr;
    QPushButton* Wybierz = nullptr;
    QLabel *NazwaBudowy = nullptr, *KrokBudowy = nullptr, *Animacja = nullptr;
    QProgressBar* Postep = nullptr;

    void UstawOkresy();
    void PokazKatalog();
    void WczytajListy();
    int LiczWybraneListy();
    void KrokDalej();
    void KrokCofnij();
    void WybierzOsobeLubDzial();
    void ZapamietajOkresy();
    void BudujOpis();
    // True when stored and not cancelled.
    bool ZapiszZestaw();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    Polaczenie* Fbaza;
    const TwartosciFirmy& Fwartosci;
    void Idz(Tstrona s);
    void WybierzRodzaj(bool zestaw);
    void ZmianaDaty(int ktora);
    void WybranoPozycjeKatalogu(TmojeGrid* g);
    void UstawListyWybrane(bool wybrane);
    QWidget* BudujStart();
    QWidget* BudujMies();
    QWidget* BudujOdDo();
    QWidget* BudujListy();
    QWidget* BudujOsoby();
    QWidget* BudujBuduj();
    bool Fzapisywanie = false;
};

// Runs the wizard; true with the stored description when it was built.
bool NowyZestaw(TeleSpisuZest& opis, QWidget* wlasciciel, Polaczenie* baza, const TwartosciFirmy& wartosci,
                const Tuzytkownik& uzytkownik);
