#pragma once
// The person picker: one person chosen from an HR package held in memory
// (current staff, the archive or both), with a search by the start of the
// surname and, after ";", of the first name and the mark.
#include "domain/Godnosc.h"
#include "domain/RekordKadr.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class Polaczenie;

class TDefOsobaKadr : public QDialog {
public:
    // zakres: 1 current staff, 2 the archive, 3 both.
    TDefOsobaKadr(QWidget* wlasciciel, const TPaczkaKadrowa& paczka, int zakres, const Tgodnosc& wstepna);

    enum Twidok { wKadry = 1, wArchiwum = 2, wCalosc = 3 };

    QLineEdit* EdySzukaj;
    QListWidget* cLista;
    QRadioButton* rbKadry;
    QRadioButton* rbArchiw;
    QRadioButton* rbCalosc;
    QPushButton* BtnOk;
    QPushButton* BtnAnuluj;

    int Widok() const { return Fwidok; }
    void Listuj(int widok);
    // Selects the first listed person whose names begin with the wanted ones.
    void Szukaj(const Tgodnosc& szukana);
    // The selected person; false when the view is empty or the record is no stored person.
    bool Wybrana(Tgodnosc& G) const;

private:
    void SzukajTekstu(const QString& tekst);

    TPaczkaKadrowa Fpaczka;
    std::vector<int> Fspis;
    int Fwidok = wKadry;
};

// True when a stored person was chosen; G preselects and is overwritten only then.
bool WybierzOsobeZpaczki(QWidget* wlasciciel, const TPaczkaKadrowa& paczka, Tgodnosc& G);
// The same over the firm's HR table; zakres 1..3 (clamped).
bool WybierzOsobeZkadr(QWidget* wlasciciel, Polaczenie* baza, int zakres, Tgodnosc& G);
