#pragma once
// The HR board: the list of persons and their personnel card, over the HR
// module, with the PESEL and NIP checks on leaving their edits.
#include "shell/MatkaPlansz.h"

class QCheckBox;
class QFormLayout;
class QLineEdit;
class TModulKadry;

class TKADforma : public T_matkaPlansz {
    Q_OBJECT
public:
    explicit TKADforma(QWidget* rodzic = nullptr);

    TModulKadry* M = nullptr;
    QLineEdit* EdyPesel = nullptr;
    QLineEdit* EdyNip = nullptr;
    QLineEdit* EdyRachunek = nullptr;
    QLineEdit* EdyUrodzony = nullptr;
    QCheckBox* ChkKobieta = nullptr;

    // The text a bound control edits, or nullptr (tests and actions).
    QWidget* Kontrolka(const QString& pole) const;

    void PodlaczDane() override;
    void OtworzDane() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* Strona(const QString& tytul, QFormLayout*& uklad);
    QLineEdit* Edycja(QFormLayout* uklad, const QString& pole, const QString& etykieta);
    QCheckBox* Znacznik(QFormLayout* uklad, const QString& pole, const QString& tytul);
    // A refused number goes back to what the row held when the edit was entered.
    void SprawdzNumer(QLineEdit* e);

    QHash<QString, QWidget*> Fkontrolki;
    QHash<QLineEdit*, QString> Fprzed;
};
