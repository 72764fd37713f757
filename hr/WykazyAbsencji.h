#pragma once
// The lists of absences over the HR board's persons for a range of months:
// the annual leave used (carried over, current and on demand, in days and
// hours of the person's norm) and the days of incapacity for work against the
// employer-paid sickness limit. Persons are listed when their days fall in a
// chosen range; the report goes into the board's editor.
#include "database/ParamKadry.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class TokresMiesiecy;
struct TopcjeRaportow;

// What both list dialogs share: the months, the range of days, the two
// shared options and the three buttons.
class TwykazAbsencji : public QDialog {
public:
    TokresMiesiecy* Okres = nullptr;
    QSpinBox* EdyDniMin = nullptr;
    QSpinBox* EdyDniMax = nullptr;
    QCheckBox* cbDatyZatrZwol = nullptr;
    QCheckBox* cbZatrudnieni = nullptr;
    QPushButton* BtnAnul = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnEkran = nullptr;
    bool FnaEkran = false;

    void UstawOkres(int rok, int msc1, int msc2);
    // The two report options into their boxes.
    void UstawOpcje(const TopcjeRaportow& opcje);

protected:
    TwykazAbsencji(QWidget* wlasciciel, const QString& tytul, int temat);
    // Built in this order by the derived dialog: the title, the range with the
    // kind buttons (after the day counts), the options, the buttons.
    QVBoxLayout* FukladOkna = nullptr;
    QVBoxLayout* FukladTytulu = nullptr;
    QVBoxLayout* FukladRodzaju = nullptr;
    QVBoxLayout* FukladZakresu = nullptr; // the range group, after the day counts
    QVBoxLayout* FukladOpcji = nullptr;
};

class TkadWykazUrlop : public TwykazAbsencji {
public:
    explicit TkadWykazUrlop(QWidget* wlasciciel);
    // The chosen pool: 0 on demand, 1 carried over, 2 current, 3 current + carried over.
    int Pula() const;

    QLabel* Pantytul = nullptr;
    QLineEdit* EdyPodtytul = nullptr;
    std::array<QRadioButton*, 4> RadioPula{};
    QCheckBox* cbCalaPulaZal = nullptr;
    QLabel* InfoUrlZalegly = nullptr; // "Czytaj więcej o wykazie": what the list shows
};

class TKadWykazChor : public TwykazAbsencji {
public:
    TKadWykazChor(QWidget* wlasciciel, const QString& tytul);
    // 0 sickness only, 1 accident only, 2 both.
    int Rodzaj() const;

    QLineEdit* EdyTytul = nullptr;
    std::array<QRadioButton*, 3> RadioRodzaj{};
};

// The used-leave list: the dialog, then the report (Cancel ends through the silent abort).
void StartWykazUrlopow(const TparamKadry& P, bool& naEkran);
// The sickness-days list; the title is shown and takes the dialog's text on OK.
void StartWykazNiezdoln(const TparamKadry& P, QString& tytul, bool& naEkran);
// Forgets both lists' remembered settings (tests start from the program's state).
void PrzywrocWykazyAbsencji();
