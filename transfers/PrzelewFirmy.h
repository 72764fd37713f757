#pragma once
// The five ordering-party descriptions of the firm: edited, or one of them
// chosen for a transfer (then nothing can be typed).
#include "transfers/PrzelewCons.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TEdycjaFirmPrzelewu : public QDialog {
public:
    TEdycjaFirmPrzelewu(QWidget* wlasciciel, const TprzelewFirmy& warianty, bool tylkoWybor);

    std::array<QToolButton*, 5> BtnOpis{};
    QLineEdit* EdyNazwa = nullptr;
    QLineEdit* EdyNazCd = nullptr;
    QLineEdit* EdyRach = nullptr;
    QLineEdit* EdyBank = nullptr;
    QComboBox* ComboNip = nullptr;
    QLineEdit* EdyNip = nullptr;
    QLabel* LinkNip = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnAnuluj = nullptr;

    TprzelewFirmy FprzFirmy;
    int Faktualna = 0;
    // Run on OK before the dialog closes (stores the variants). A save
    // refused for a variant changed elsewhere keeps the dialog open.
    std::function<void(TprzelewFirmy&)> Zapis;

private:
    void Pokaz(int wariant);
    void Zbierz();
};

// The editor; on OK the variants changed are stored onto those stored then,
// and the stored ones copied back (false when cancelled or when storing was
// refused: nothing changes then).
// firma: the firm whose record stores them.
bool EdytujOpisyZlecajacego(QWidget* wlasciciel, Tfirma& firma, TprzelewFirmy& warianty);
// The chooser: indeks is the variant shown at OK. A variant other than 0 may
// be made the default: it changes places with variant 0, and the two are stored.
bool WybierzOpisZlecajacego(QWidget* wlasciciel, Tfirma& firma, TprzelewFirmy& warianty, int& indeks);
