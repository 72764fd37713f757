#pragma once
// The PIT-11 edit dialog: the four form pages as tabs, each a scroll area
// laid out from the page's description (the same one the drawn print uses),
// one control per box named for PolaFormyPit. The user changes boxes,
// recomputes the totals of the income rows and of block F, and keeps or
// drops the changes.
#include "database/OpisDokumentu.h"

#include <QDialog>
#include <QHash>
#include <QString>

class QPushButton;
class QScrollArea;
class QTabWidget;
class TdanePit;
class TokienkoZloty;

// A form page for editing: its description's sections in two columns inside a
// scroll area, one control per box named for PolaFormyPit.
QScrollArea* StronaEdycjiPit(TstronaPit s, QWidget* rodzic);
// The amount box of a box number in an edit dialog; none when it has no such box.
TokienkoZloty* KwotaPit(const QWidget* okno, int rubryka);
// An edit dialog's size: the scaled 800 by 800, no larger than the screen.
void RozmiarEdycjiPit(QWidget* okno);

// The totals of the income rows; not written into any box.
struct TrazemPit11 {
    double przychod = 0, koszty = 0, dochod = 0, zwolniony = 0, zaliczka = 0;
};

class TZesPit11edy : public QDialog {
public:
    // The results of exec besides Rejected.
    static constexpr int Zapisz = 1, NieZapisuj = 2;

    explicit TZesPit11edy(QWidget* wlasciciel);

    // The caption, the boxes into the controls, both change flags cleared.
    void Pokaz(TdanePit& dane, const QString& tytul);
    // The totals as "Przelicz po zmianie" shows them.
    TrazemPit11 Razem() const;
    // "Przelicz po zmianie": the totals in a message; clears ZmianaKwoty1.
    void PrzeliczPoZmianie();
    // "Oblicz razem": box 105 := 98 + 100 + 102 + 104; clears ZmianaKwotNiep.
    void ObliczRazem();
    // OK: after an unrecomputed change asks whether to recompute, then closes.
    void Zatwierdz();
    // The amount box of a box number; none when the pages hold no such box.
    TokienkoZloty* Kwota(int rubryka) const;

    QTabWidget* Strony = nullptr;
    QPushButton *BtnPrzelicz = nullptr, *BtnRazem = nullptr, *BtnKalkulator = nullptr;
    QPushButton *BtnOK = nullptr, *BtnNieZapisuj = nullptr, *BtnAnuluj = nullptr;
    // An amount of the income rows, of block F changed since the last recompute.
    bool ZmianaKwoty1 = false;
    bool ZmianaKwotNiep = false;

private:
    double Wartosc(int rubryka) const;
    QHash<QString, QString> Fpokazane; // the amount boxes' texts as shown
};

// Runs the edit dialog on dane with the caption tytul. OK stores the controls
// into the boxes and gives true; "Nie zapisuj" gives true and stores nothing;
// "Anuluj" gives false (the caller ends its run).
bool EdytujPit11(QWidget* wlasciciel, TdanePit& dane, const QString& tytul);
