#pragma once
// Questions about dates and periods over the HR board's persons (all, or the
// group its filter selects): whose seniority lies in a range, what date or
// period results from a date field, whose deadline counted from a date field
// has or has not passed, who turns 26 in a period. Each answer is a list in
// the board's editor.
#include "database/ParamKadry.h"
#include "framework/core/DataSeryjna.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TMojRedit;
struct TrekordKadr;

class TKadTerminy : public QDialog {
public:
    TKadTerminy(QWidget* wlasciciel, const TparamKadry& P);

    // The questions, as their "Wykonaj" buttons run them.
    void Staz();
    void JakaData();
    void JakiOkres();
    void Termin();
    void Wiek26();

    QComboBox* CboStazRodzaj = nullptr;
    QLineEdit* EdyData1 = nullptr;
    QSpinBox *EdyLatW = nullptr, *EdyMscW = nullptr, *EdyDniW = nullptr;
    QSpinBox *EdyLatM = nullptr, *EdyMscM = nullptr, *EdyDniM = nullptr;
    QPushButton* BtnStaz = nullptr;
    QComboBox* CboPolaOkres = nullptr;
    QSpinBox *EdyLat2 = nullptr, *EdyMsc2 = nullptr, *EdyDni2 = nullptr;
    QPushButton* BtnJakaData = nullptr;
    QLineEdit* EdyData2 = nullptr;
    QPushButton* BtnJakiOkres = nullptr;
    QComboBox* cboPolaTermin = nullptr;
    QSpinBox *EdyLat3 = nullptr, *EdyMsc3 = nullptr, *EdyDni3 = nullptr;
    QLineEdit* EdyData3 = nullptr;
    QRadioButton* RadioTak = nullptr;
    QRadioButton* RadioNie = nullptr;
    QPushButton* BtnTermin = nullptr;
    QLineEdit* EdyDataXXod = nullptr;
    QLineEdit* EdyDataDoXX = nullptr;
    QPushButton* BtnWiek = nullptr;
    QPushButton* BtnZamknij = nullptr;

    // The date fields offered: a card's title (no field name) before its fields.
    struct TpoleDaty {
        QString tytul, pole;
    };
    std::vector<TpoleDaty> FpolaDat;
    QStringList FlisRob;

private:
    // The chosen date field of the list, or the refusal.
    TpoleDaty WybranePole(const QComboBox* lista) const;
    // The frame of a question over the persons: header, rows, the skipped persons.
    void Pytanie(const QStringList& naglowek, const QString& tytulPominietych,
                 const std::function<void(const TrekordKadr&, TMojRedit&)>& osoba);
    void Wiersz(TMojRedit& e, const QString& nazwa, const QString& odpowiedz);
    // The person's date in the field; an empty field puts the person among the skipped.
    TDataSeryjna DataOsoby(const TpoleDaty& pole, const TrekordKadr& R);
    TparamKadry FP;
};

void StartTerminy(const TparamKadry& P);
