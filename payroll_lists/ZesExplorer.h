#pragma once
// The chooser of a list set or card file: open one, or delete several.
#include "database/ModulZestawy.h"
#include "domain/NazwyList.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QKeyEvent;
class TmojeGrid;
struct Tuzytkownik;

class TZesExplorer : public QDialog {
    Q_OBJECT
public:
    // baza: the firm's connection.
    // uzytkownik: the firm's logged-in user (kept by address), whose right
    // the deleting operation checks.
    TZesExplorer(QWidget* wlasciciel, Polaczenie* baza, ToperacjeZest operacja, const QString& podpowiedz,
                 const Tuzytkownik& uzytkownik);
    ~TZesExplorer() override;

    // Remembered for the run: the last entry of each open operation and kind,
    // and the kind chosen last where both are offered (at start card files).
    static inline TeleSpisuZest FostatniZestaw, FostatniaKartoteka, FzesKarZestaw, FzesKarKartoteka;
    static inline bool FzesKarToKartoteka = true;

    TModulZestawy* MZ = nullptr;
    TeleSpisuZest Wynik;

    QLabel* LabInfo = nullptr;
    QPushButton* BtnZestawy = nullptr;
    QPushButton* BtnKartoteki = nullptr;
    QPushButton* BtnFunkcja = nullptr;
    QPushButton* BtnAnuluj = nullptr;
    TmojeGrid* Siatka = nullptr;

    // Shows the sets or the card files.
    void PokazRodzaj(bool kartoteki);
    bool PokazujeKartoteki() const { return FtoKartot; }
    void Funkcja();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ToperacjeZest Fop;
    bool FtoKartot = false;
    const Tuzytkownik& Fuzytkownik;
};

// Clears entry; placed at (left, top) when their sum is above 0, else centred.
bool WybierzZestaw(QWidget* wlasciciel, Polaczenie* baza, ToperacjeZest operacja, TeleSpisuZest& entry, int top, int left,
                   const QString& podpowiedz, const Tuzytkownik& uzytkownik);
// Picks only (nothing is written), so no user is needed.
bool WybierzKartoteke(QWidget* wlasciciel, Polaczenie* baza, TeleSpisuZest& entry, int left, int top);
bool WybierzZestawMiesiaca(QWidget* wlasciciel, Polaczenie* baza, TeleSpisuZest& entry, int left, int top);
