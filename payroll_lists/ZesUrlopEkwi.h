#pragma once
// The holiday-equivalent result window: fixed monthly components typed by the
// clerk, the variable monthly components supplemented to the norm hours, the
// longer-period components over 12 months, and the hourly rate from the
// year's working-day coefficient and the working-time fraction. Returned to
// the pay-component editor or printed. Non-modal, at most one.
#include "payroll_lists/ZesUrlop.h"

#include <array>

class TZesUrlopEkwi : public TZesWynikBaza {
    Q_OBJECT
public:
    explicit TZesUrlopEkwi(QWidget* wlasciciel);
    ~TZesUrlopEkwi() override;

    TdaneUrlop Fdane;
    double Stale = 0;
    TsredniaEkwiwalent Srednia;
    double SredniaRoczna = 0;
    TwynikiEkwiwalent Wyniki;

    QWidget* StronaStale = nullptr;
    QWidget* StronaMies = nullptr;
    QWidget* StronaRocz = nullptr;
    QWidget* StronaWyniki = nullptr;
    QLabel* LabelStale = nullptr;
    QLabel* LabelZmienne = nullptr;
    std::array<QLineEdit*, 6> EdyStale{}; // base pay, components 1..5
    QLineEdit* EdyStaleRazem = nullptr;
    TjustGrid* GridMies = nullptr;
    QLineEdit* EdySumaPracy = nullptr;
    QLineEdit* EdySumaNormy = nullptr;
    QLineEdit* EdySumaWart = nullptr;
    QLineEdit* EdyUzupelniona = nullptr;
    QLineEdit* EdySredniaMies = nullptr;
    TjustGrid* GridRocz = nullptr;
    QLineEdit* EdySumaRocz = nullptr;
    QLineEdit* EdySredniaRocz = nullptr;
    // Results
    QLineEdit* EdyD = nullptr;
    QLineEdit* EdyEtat = nullptr;
    QLineEdit* EdyG100 = nullptr;
    QLineEdit* EdyGE = nullptr;
    QLineEdit* EdyWynStale = nullptr;
    QLineEdit* EdyWynMies = nullptr;
    QLineEdit* EdyWynRocz = nullptr;
    QLineEdit* EdyPodstawa = nullptr;
    QLineEdit* EdyStawka = nullptr;
    QLineEdit* EdyGodziny = nullptr;
    QLineEdit* EdyEkwiwalent = nullptr;

    void Pokaz(const TparamPlace& param, const TdaneUrlop& dane, bool zListy);
    void Przelicz() override;
    void Powrot() override;
    void Drukuj() override;
};

TZesUrlopEkwi* PlanszaEkwiwalent();
// True when no equivalent window is open; otherwise says so and answers false.
bool BrakOtwartegoEkwiwalentu(QWidget* okno);
void PokazEkwiwalentUrlop(QWidget* wlasciciel, const TparamPlace& param, const TdaneUrlop& dane, bool zListy);
