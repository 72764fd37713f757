#pragma once
// The " Dokumenty zgłoszeniowe ZUS  -  eksport" window: a view over
// TzusZgloszenia, opened from the HR board for the board's persons.
#include "declarations/OknaZus.h"
#include "declarations/ZusZgloszenia.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TDlgCzekaj;
class TModulKadry;
class Tfirma;

class TzusZglosz : public QDialog {
    Q_OBJECT
public:
    explicit TzusZglosz(QWidget* wlasciciel);

    void Polacz(TzusZgloszenia* zgloszenia);
    // The board's hold wrapped so that the wait window and the buttons follow the run.
    std::function<void(bool)> Wstrzymanie(std::function<void(bool)> kadry);
    void Pokaz();
    void Eksportuj();
    // Runs modally; the test aid's "OK" exports and closes, "Anuluj" closes.
    int Wykonaj();

    TDlgCzekaj* DlgCzekaj = nullptr;
    QTabWidget* Karty = nullptr;
    QComboBox* Rodzaje = nullptr;
    QComboBox* CmbFormat = nullptr;
    QLineEdit* Efolder = nullptr;
    QPushButton* BtnKatalog = nullptr;
    QCheckBox* ChkZawsze = nullptr;
    QSpinBox *Erok = nullptr, *Emsc = nullptr, *Ewersja = nullptr;
    QLineEdit* Enazwa = nullptr;
    QLineEdit* EdyPlik = nullptr;
    QLineEdit* EdyData = nullptr;
    QSpinBox *EnrZswa = nullptr, *EnumSesji = nullptr;
    QListWidget* clOsoby = nullptr;
    QPushButton *BtnWszyscy = nullptr, *BtnNikt = nullptr;
    QPushButton *BtnEksport = nullptr, *BtnZamknij = nullptr;

private:
    TzusZgloszenia* F = nullptr;
    TlokalizacjaZus Lok;
    bool Fpokazuje = false;

    QWidget* StronaParametry();
    QWidget* StronaOsob();
};

// The termination codes of ZWUA block V: the insurer's table, one row a "|".
const QString& KodyWygasnieciaZus();
// The legal-basis codes of ZWUA block V, likewise.
const QString& KodyPodstawyPrawnejZus();
// The ZWUA termination data of one person in the parameter grid; false after "Anuluj".
bool DaneWygasnieciaZwua(QWidget* wlasciciel, TrekordKadr& R);

// The HR board's action: the window over the board's persons, run modally,
// with the board firm's description values and logged-in user.
void StartZgloszeniaZus(QWidget* wlasciciel, TModulKadry& ModKad, Tfirma& firma);
