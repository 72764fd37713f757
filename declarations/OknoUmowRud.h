#pragma once
// The "Zgłoszenie umów o dzieło  ZUS RUD" window: the filtered contractors of
// the HR board in a grid where the clerk completes the contract data, and the
// export of "ZgłoszeniaRUD.csv" into the firm's ZUS export folder.
#include "declarations/UmowyRud.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class TjustGrid;
class TModulKadry;
struct TwartosciFirmy;

class TUmowyRud : public QDialog {
    Q_OBJECT
public:
    TUmowyRud(QWidget* wlasciciel, const TPaczkaKadrowa& paczka, const QString& folder);

    // The grid's rows as contracts, in the package's order.
    std::vector<TumowaRud> Umowy() const;
    // "Eksportuj plik": the file written, the window closes with OK.
    void Eksportuj();
    // Runs modally; the test aid's "OK" exports, "Anuluj" closes.
    int Wykonaj();

    TjustGrid* Siatka = nullptr;
    QCheckBox* ChkAdresZ = nullptr;
    QPushButton *BtnEksport = nullptr, *BtnZamknij = nullptr;

private:
    TPaczkaKadrowa Fpaczka;
    QString Ffolder;
};

// The HR board's action over its filtered persons (filtr: the board's filter is on).
void StartUmowyRud(QWidget* wlasciciel, bool filtr, TModulKadry& ModKad, const TwartosciFirmy& wartosci);
