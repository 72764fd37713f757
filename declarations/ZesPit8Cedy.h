#pragma once
// The PIT-8C edit dialog: the two form pages as tabs laid out from their
// descriptions; the amounts are typed by the user and "Przelicz po zmianie"
// fills the totals, income and loss (boxes 33 to 36).
#include <QDialog>

class QPushButton;
class QTabWidget;
class TdanePit;
class TokienkoZloty;

class TZesPit8Cedy : public QDialog {
public:
    static constexpr int Zapisz = 1, NieZapisuj = 2;

    explicit TZesPit8Cedy(QWidget* wlasciciel);

    void Pokaz(TdanePit& dane, const QString& tytul);
    // Box 33 := the incomes, 34 := the costs, 35 the income and 36 the loss
    // (only one of them above 0); clears the change mark.
    void PrzeliczPoZmianie();
    // OK: after an unrecomputed change asks whether to recompute, then closes.
    void Zatwierdz();
    TokienkoZloty* Kwota(int rubryka) const;

    QTabWidget* Strony = nullptr;
    QPushButton *BtnPrzelicz = nullptr, *BtnKalkulator = nullptr;
    QPushButton *BtnOK = nullptr, *BtnNieZapisuj = nullptr, *BtnAnuluj = nullptr;
    // An income or cost changed since the last recompute.
    bool ZmianaKwoty = false;

private:
    double Wartosc(int rubryka) const;
};

// OK stores the controls into the boxes and gives true; "Nie zapisuj" gives
// true and stores nothing; "Anuluj" gives false.
bool EdytujPit8C(QWidget* wlasciciel, TdanePit& dane, const QString& tytul);
