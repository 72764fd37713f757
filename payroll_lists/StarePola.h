#pragma once
// "Niewyświetlane stare pola": the values that payments of the calculation
// formats 0 (up to 12.2021) and 1 (01.2022 - 06.2022) keep and the list
// window no longer shows, read-only, with a copy to the clipboard.
#include "domain/Godnosc.h"
#include "domain/StarePP.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class TjustGrid;
class TLISforma;

// A row of the window: a section heading (sekc set) or a label with its value.
struct TwierszStarych {
    bool sekc = false;
    QString opis;
    QString wart;
};

// The rows of the format's old values; none for a format from 2 on.
std::vector<TwierszStarych> WierszeStarychPol(int format, const TstarePP& pola);

class TFormaStarePola : public QDialog {
    Q_OBJECT
public:
    explicit TFormaStarePola(QWidget* wlasciciel);

    QLabel* InfoTytul = nullptr;
    TjustGrid* Grid = nullptr;
    QPushButton* BtnSchowek = nullptr;
    QPushButton* BtnZamknij = nullptr;

    TstarePP Fpola;
    int Fformat = 0;
    std::vector<TwierszStarych> aTabela;

    void Wypelnij(int format, const TstarePP& pola, const QString& tytul);
    // The title, the section headings indented, every other row as
    // "label = value", each line ended with CR LF, then an empty line.
    QString TekstSchowka() const;
};

// The window, modal, centred on the board; the title is followed by the
// person's name.
void PokazStarePola(QWidget* plansza, int format, const TstarePP& pola, const Tgodnosc& G, const QString& tytul);

// The list window's link: the current payment's old values, for formats 0
// and 1 only.
void InfoStareFormatyXnaKlik(TLISforma& P);
