#pragma once
// The users, passwords and rights editor, and the rules names and passwords
// must meet.
#include "domain/Uzytkownik.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TModulBazy;
class ZbiorDanych;

// 0 good, 1 shorter than the minimum, 2 a forbidden character, 3 not every
// class (letter, digit, special character) present.
int BadajHaslo(const QString& tekst, int minimum);

class TOpisHasla : public QDialog {
public:
    TOpisHasla(QWidget* wlasciciel, TModulBazy& baza);

    QLineEdit* Euser;
    QLineEdit* Ehaslo;
    QToolButton* PokazujHasla;
    QCheckBox* cbAdmin;
    QGroupBox* PanelPoziomow;
    QComboBox* cbKadry;
    QComboBox* cbPlace;
    QComboBox* cbInne;
    QPushButton* Zlikwiduj;
    QPushButton* Pierwsza;
    QPushButton* Poprzednia;
    QPushButton* Nastepna;
    QPushButton* Ostatnia;
    QPushButton* Edycja;
    QPushButton* Nowa;
    QPushButton* Usun;
    QPushButton* OK;
    QPushButton* Anuluj;
    QPushButton* Koniec;

    bool ToNowyRekord = false;
    Tuzytkownik UserPrzedEdit;

    bool TrybEdycji() const { return FtrybEdycji; }
    // Saves the edit; false (after its message) when a check refuses it.
    bool Zapisz();

private:
    TModulBazy& Fbaza;
    ZbiorDanych* Tabela() const;
    bool FtrybEdycji = false;
    void Przegladanie();
    void EdycjaRekordu(const Tuzytkownik& u);
    void Pokaz(const Tuzytkownik& u);
    void Przejdz(int nr);
    void ZaNowaOsoba();
    void ZaUsun();
    void ZaZlikwiduj();
};

// The editor for administrators; the users table is closed afterwards.
void PokazHasla(QWidget* wlasciciel, TModulBazy& baza, const Tuzytkownik& uzytkownik);
