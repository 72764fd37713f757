#pragma once
// The sickness-benefit result window: the collected data of one person turned
// into the monthly, quarterly and yearly averages with supplementing of
// incomplete months, the minimum and maximum of the base, the percentage and
// the benefit for the days; returned to the pay-component editor or printed
// into the document editor. Non-modal, at most one in the program.
#include "database/FunkcjePlacowe.h"
#include "payroll_lists/DaneZchor.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TjustGrid;

class TZesChoroba : public QWidget {
    Q_OBJECT
public:
    // parametry: the firm's calculation parameters the minimum amounts are taken from.
    TZesChoroba(QWidget* wlasciciel, const TparametryPlac& parametry);
    ~TZesChoroba() override;

    TparamPlace FparPla;
    TdaneZchor Fdane;
    bool FzListy = false;
    bool FczasyOk = true;
    bool FabsencOk = false;

    QLabel* PanelNazwy = nullptr;
    QTabWidget* Strony = nullptr;
    QWidget* StronaBledy = nullptr;
    QWidget* StronaAbsencje = nullptr;
    QWidget* StronaCzas = nullptr;
    QWidget* StronaMies = nullptr;
    QWidget* StronaKwar = nullptr;
    QWidget* StronaRocz = nullptr;
    QWidget* StronaWyniki = nullptr;
    QPlainTextEdit* MemoBledy = nullptr;
    TjustGrid* GridAbsencje = nullptr;
    TjustGrid* GridCzas = nullptr;
    TjustGrid* GridMies = nullptr;
    TjustGrid* GridKwar = nullptr;
    TjustGrid* GridRocz = nullptr;
    QCheckBox* ChkMiesReczne = nullptr;
    QCheckBox* ChkKwarReczne = nullptr;
    QCheckBox* ChkRoczReczne = nullptr;
    QLineEdit* EdyMiesRazem = nullptr;
    QLineEdit* EdyMiesSrednia = nullptr;
    QLineEdit* EdyKwarRazem = nullptr;
    QLineEdit* EdyKwarIle = nullptr;
    QLineEdit* EdyKwarSrednia = nullptr;
    QLineEdit* EdyRoczIle = nullptr;
    QLineEdit* EdyRoczSrednia = nullptr;
    // Results
    QCheckBox* cbWynikSumaS = nullptr;
    QLineEdit* EdySuma = nullptr;
    QComboBox* CboMinimum = nullptr;
    QLineEdit* EdyMaksimum = nullptr;
    QLineEdit* EdyOgraniczona = nullptr;
    QComboBox* CboProcent = nullptr;
    QLineEdit* EdyOstateczna = nullptr;
    QLineEdit* EdyDni = nullptr;
    QLineEdit* EdyZasilek = nullptr;
    QPushButton* BtnPowrot = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnZamknij = nullptr;
    QPushButton* BtnPamietaj = nullptr;
    QPushButton* BtnPobierz = nullptr;

    double SredniaMies = 0, SredniaKwar = 0, SredniaRocz = 0;
    TwynikiZchor Wyniki;

    void Pokaz(const TparamPlace& param, const TdaneZchor& dane, double dni, bool zListy);
    // Rows of a month slot in the working-time and monthly grids.
    int WierszCzasu(int slot) const;
    void WypelnijAbsencje();
    void WypelnijCzas();
    // The check of every working-time row; edytowany: the row being edited, or -1.
    void SprawdzCzas(int edytowany = -1);
    void LiczMiesieczna();
    void LiczKwartalna();
    void LiczRoczna();
    void LiczWyniki();
    void LiczWszystko();
    void Powrot();
    void PamietajDni();
    void PobierzDni();
    void Drukuj();
    int TematPomocy() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void BudujStrony();
    void WypelnijMinima();
    void BudujWyniki();
    void PokazInfoCzasu();
    bool Fblokada = false;
    QWidget* FostatniaStrona = nullptr;
};

// The open window, or none.
TZesChoroba* PlanszaZchor();
// True when no window is open; otherwise says so and answers false.
bool BrakOtwartejPlanszyZchor(QWidget* okno);
void PokazDaneZchor(QWidget* wlasciciel, const TparamPlace& param, const TdaneZchor& dane, double dni, bool zListy);
