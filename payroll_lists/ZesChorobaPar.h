#pragma once
// The sickness-benefit dialog: the benefit month, the real employment date,
// how base pay is taken, which averages and which payments count. The
// averaging periods are shown and checked on every change; OK keeps the
// parameters for the program run (ParZchor).
#include "database/FunkcjePlacowe.h"
#include "payroll_lists/DaneZchor.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TZesChorobaPar : public QDialog {
    Q_OBJECT
public:
    TZesChorobaPar(QWidget* wlasciciel, const TparamPlace& param);

    TparamPlace Fparam;
    Tgodnosc Fosoba;
    int RMpoczZes = 0, RMkoncZes = 0;
    TDataSeryjna Zatrudniony = 0, Zwolniony = 0;
    int Fchorob = 0; // the benefit month index
    TokresyZchor Fokresy;

    QLabel* LabelOsoba = nullptr;
    QLabel* LabelMiesiac = nullptr;
    QPushButton* BtnMiesiac = nullptr;
    QLineEdit* EdyZatrudn = nullptr;
    QPushButton* BtnData = nullptr;
    QPushButton* BtnPomocDaty = nullptr;
    QRadioButton* RbZmienne = nullptr;
    QRadioButton* RbZlisty = nullptr;
    QRadioButton* RbStale = nullptr;
    QLineEdit* EdyWynagr = nullptr;
    QCheckBox* ChkMiesieczne = nullptr;
    QCheckBox* ChkKwartal = nullptr;
    QCheckBox* ChkRocznie = nullptr;
    QCheckBox* ChkPraca = nullptr;
    QCheckBox* ChkUmowy = nullptr;
    QCheckBox* ChkRyczalt = nullptr;
    QLabel* LinkInfo = nullptr;
    QLabel* LabelOd = nullptr;
    QLabel* LabelDo = nullptr;
    QLabel* LabelMiesiecy = nullptr;
    QLabel* LabelUwaga = nullptr;
    QLabel* LabelError = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;

    // The periods again from the controls.
    void Przelicz();
    void UstawMiesiac(int RM);
    bool OkresWZestawie() const;
    // OK: the checks, then the parameters into ParZchor.
    void Zatwierdz();
    void PokazInfoChorob();

    bool Fblokada = false; // while the controls are filled
};

// The dialog for the person; false on Cancel. rodzajStawki: StawkaJaka of the
// caller's payment (0 takes the kind of the person's HR pay type).
bool ParametryZchor(QWidget* wlasciciel, const Tgodnosc& osoba, const TparamPlace& param, int rodzajStawki);
