#pragma once
// The pick list that opens under an edit box or a button: lines of a code and
// a description (or only a text), chosen by typing the start of the code, the
// arrow keys, Enter or a double click. A popup: a click outside closes it and
// still reaches what was clicked.
#include "dialogs/OknoWyboru.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QTableWidget;

// The offer of a new entry a caller may put in the list.
QString TekstDodajPozycje(); // "Dodaj nową pozycję"

// Font and row height (before scaling) of a font kind (its hundreds excluded).
struct TczcionkaKontekstu {
    QFont czcionka;
    int wiersz = 19;
};
TczcionkaKontekstu CzcionkaKontekstu(int rodzaj);
QColor KolorKomentarzaKontekstu(int rodzaj);

class TdlgKontekst : public TOknoWyboru {
    Q_OBJECT
public:
    TdlgKontekst(QWidget* wlasciciel, const QStringList& linie, int dlugoscKodu, int rodzajCzcionki);
    // Sizes the window for the width and rows asked (step rules of the list).
    void Rozmiar(int szerokosc, int wiersze, QWidget* kontrolka);
    // Selects the first line whose code begins with the text (case ignored);
    // false, selection kept, when none does.
    bool Szukaj(const QString& tekst);
    void Wybierz(); // the selected row, unless a comment line below the first
    QString Kod(int wiersz) const;
    QString Opis(int wiersz) const;
    bool Komentarz(int wiersz) const;

    QTableWidget* Siatka = nullptr;
    QString Fszukany;
    QString FwynikParam, FwynikOpis;
    int FwidoczneWiersze = 0;
    bool FpasekPrzewijania = false;

protected:
    void Odpowiedz(const QString& odpowiedz) override; // the code, typed and chosen
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool Klawisz(QKeyEvent* e);
    int FlenKodu;
    bool FjestKod;
    QStringList Frobo;
    int Lkodu = 0, Lopis = 0;
    int FwysokoscWiersza = 19;
    QColor FclKoment;
};

// True when a line was chosen: kod (in the start of the search) and opis are
// then the chosen line's. False at once while a pick list is open.
bool WybierzKontekst(QWidget* forma, const QString& linie, int dlugoscKodu, int szerokosc, int wiersze,
                     int rodzajCzcionki, QWidget* kontrolka, QString& opis, QString& kod);
