#pragma once
// The print dialog of a PIT document: the whole set without pauses, or one
// page at a time with a pause to turn the sheet.
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class TZesPitPanadru : public QDialog {
public:
    // Pages pierwsza..ostatnia (positions); strona the page shown chosen.
    TZesPitPanadru(QWidget* wlasciciel, const QString& tytul, int pierwsza, int ostatnia, bool calosc, bool powtorz,
                   int strona);

    int Wynik = 0; // 0 cancelled, 1 edit, 2 print
    int Strona() const { return Fstrona; }
    bool Calosc() const;
    bool Powtorz() const;

    QLabel* Osoba = nullptr;
    QRadioButton *RadCalosc = nullptr, *RadPojedynczo = nullptr;
    QListWidget* Strony = nullptr;
    QCheckBox* ChkPowtorz = nullptr;
    QPushButton *BtnDrukarka = nullptr, *BtnKopie = nullptr, *BtnEdytuj = nullptr, *BtnDrukuj = nullptr,
                *BtnAnuluj = nullptr, *BtnWiecej = nullptr;

private:
    void ZmienRodzaj();
    void WybierzStrone(int indeks);
    void Zakoncz(int wynik);

    int Fpierwsza, Fostatnia, Fstrona;
};

// 0 cancelled, 1 edit requested, 2 print requested; on 1 or 2 the choices come back.
int StartDrukPit(QWidget* wlasciciel, const QString& tytul, int pierwsza, bool& calosc, bool& powtorz, int& strona,
                 int ostatnia);
