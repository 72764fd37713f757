#pragma once
// The overtime result window: the normal hourly pay (fixed monthly amounts
// over the month's working hours plus the hourly averages from the card file)
// and the supplement of 50 % or 100 % of the hourly base pay, for the
// overtime hours. Returned to the pay-component editor or printed.
// Non-modal, at most one.
#include "payroll_lists/ZesUrlop.h"

#include <array>

class QComboBox;

class TZesWnorm : public TZesWynikBaza {
    Q_OBJECT
public:
    explicit TZesWnorm(QWidget* wlasciciel);
    ~TZesWnorm() override;

    TdaneWnorm Fdane;
    TwynikiWnorm Wyniki;

    QWidget* StronaObliczen = nullptr;
    TjustGrid* Grid = nullptr;
    QLineEdit* EdyGodzMiesiaca = nullptr;
    QLineEdit* EdyNadgodziny = nullptr;
    QComboBox* CboProcent = nullptr;
    QLineEdit* EdyZasadnicze = nullptr;
    std::array<QLineEdit*, 3> EdyInne{};
    QLineEdit* EdyNormalne = nullptr;
    QLineEdit* EdyDodatek = nullptr;
    QLineEdit* EdyWynik = nullptr;

    void Pokaz(const TparamPlace& param, const TdaneWnorm& dane, bool zListy);
    void Przelicz() override;
    void Powrot() override;
    void Drukuj() override;
};

TZesWnorm* PlanszaWnorm();
// True when no overtime window is open; otherwise says so and answers false.
bool BrakOtwartegoWnorm(QWidget* okno);
void PokazDaneWnorm(QWidget* wlasciciel, const TparamPlace& param, const TdaneWnorm& dane, bool zListy);
