#pragma once
// The " Raporty  ZUS  -  eksport" window: a view over TzusRaporty. Every
// control writes its field as it changes; the window reads the fields back
// after whatever the logic changes (DRA, the folder, the session number).
#include "declarations/OknaZus.h"
#include "declarations/ZusRaporty.h"

#include <QDialog>
#include <functional>

struct TparamPlace;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TDlgCzekaj;

class TOknoRaportowZus : public QDialog {
    Q_OBJECT
public:
    explicit TOknoRaportowZus(QWidget* wlasciciel);

    // The logic the window shows; it outlives the window's run.
    void Polacz(TzusRaporty* raporty);
    // The set's hold wrapped so that the wait window and the buttons follow the run.
    std::function<void(bool)> Wstrzymanie(std::function<void(bool)> zestaw);
    // Fields into the controls.
    void Pokaz();
    // "EKSPORT".
    void Eksportuj();
    // Runs modally; the test aid's "OK" exports and closes, "Anuluj" closes.
    int Wykonaj();

    TDlgCzekaj* DlgCzekaj = nullptr;
    QTabWidget* Karty = nullptr;
    QCheckBox *ChkRCA = nullptr, *ChkRSA = nullptr, *ChkDRA = nullptr, *ChkRPA = nullptr;
    QRadioButton *RadOsobno = nullptr, *RadScalaj = nullptr;
    QCheckBox* ChkPuste = nullptr;
    QComboBox* CmbFormat = nullptr;
    QLineEdit* EdKatalog = nullptr;
    QPushButton* BtnKatalog = nullptr;
    QCheckBox* ChkZawsze = nullptr;
    QSpinBox *SpinRok = nullptr, *SpinMsc = nullptr, *SpinWersja = nullptr;
    QLineEdit* EdNazwaWlasna = nullptr;
    QLineEdit* EdNazwaPliku = nullptr;
    QLineEdit* EdData = nullptr;
    QComboBox* CmbTermin = nullptr;
    QSpinBox* SpinSesja = nullptr;
    QRadioButton *RadInnyRok = nullptr, *RadTenRok = nullptr;
    QSpinBox* SpinRokRPA = nullptr;
    QListWidget* ListaOsob = nullptr;
    QPushButton *BtnWszyscy = nullptr, *BtnNikt = nullptr;
    QPushButton *BtnEksport = nullptr, *BtnZamknij = nullptr;

private:
    TzusRaporty* F = nullptr;
    TlokalizacjaZus Lok;
    bool Fpokazuje = false; // fields going into the controls: no write-back

    QWidget* StronaParametry();
    QWidget* StronaRPA();
    void ZaznaczRaport(TprocesZus raport, bool tak);
};

// Opens the window for the payments the parameters' window has open: the set's
// last period, its persons, a modal run, then the window goes. The export
// folder chosen for good goes into the description of the parameters' firm.
void StartRaportyZus(const TparamPlace& ParPlace);
