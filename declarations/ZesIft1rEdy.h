#pragma once
// The IFT-1R / IFT-1 edit dialog: the two form pages as tabs laid out from
// their descriptions; nothing is recomputed.
#include <QDialog>

class QPushButton;
class QTabWidget;
class TdanePit;

class TZesIft1rEdy : public QDialog {
public:
    static constexpr int Zapisz = 1, NieZapisuj = 2;

    explicit TZesIft1rEdy(QWidget* wlasciciel);

    QTabWidget* Strony = nullptr;
    QPushButton *BtnKalkulator = nullptr, *BtnOK = nullptr, *BtnNieZapisuj = nullptr, *BtnAnuluj = nullptr;
};

// OK stores the controls into the boxes and gives true; "Nie zapisuj" gives
// true and stores nothing; "Anuluj" gives false.
bool EdytujIft1r(QWidget* wlasciciel, TdanePit& dane, const QString& tytul);
