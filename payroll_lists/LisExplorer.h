#pragma once
// The list browser (open, new, delete, pick a payroll list of a month or a
// year) and the list copy window (a list with all its payments copied to
// another month, or to the same month under a new title).
#include "database/Firma.h"
#include "database/ModulListy.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class TmojeGrid;

// Titles are at most this long.
constexpr int DlugoscTytuluListy = 15;

class TLisExplorer : public QDialog {
    Q_OBJECT
public:
    // The lists of the firm, whose parameters say which months are protected.
    TLisExplorer(QWidget* wlasciciel, Tfirma& firma, ToperacjeList operacja, const QString& naglowek);
    ~TLisExplorer() override;

    // Remembered for the run: the period shown (0: not yet, the current
    // month) and the list last picked.
    static inline int FrokPam = 0, FmscPam = 0;
    static inline TpozSpisuList FostatniWybor;

    TModulListy* ML = nullptr;
    TpozSpisuList Wynik;
    int Frok = 0, Fmsc = 0;

    QLabel* LabInfo = nullptr;
    QLabel* LabOkres = nullptr;
    QLineEdit* EdySymbol = nullptr;
    QLineEdit* EdyTytul = nullptr;
    QPushButton* BtnOkres = nullptr;
    QPushButton* BtnCalyRok = nullptr;
    QPushButton* BtnFunkcja = nullptr;
    QPushButton* BtnZamknij = nullptr;
    TmojeGrid* Siatka = nullptr;

    // The period shown: month 0 the whole year.
    void UstawOkres(int rok, int msc);
    void KliknietoWiersz();
    // The function button; ends the dialog with OK when a list was chosen or made.
    void Funkcja();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ToperacjeList Fop;
    const TparametryPlac& Fparametry;
    const Tuzytkownik& Fuzytkownik;
    void PokazOkres();
    void WybierzOkres();
    void ZapamietajOkres();
};

class TLisExpKopia : public QDialog {
    Q_OBJECT
public:
    TLisExpKopia(QWidget* wlasciciel, Tfirma& firma);
    ~TLisExpKopia() override;

    // Remembered for the run (0: not yet; the month before the current one
    // and the current month).
    static inline int FrokZrodla = 0, FmscZrodla = 0, FrokCelu = 0, FmscCelu = 0;

    TModulListy* MLzrodlo = nullptr;
    const Tuzytkownik& Fuzytkownik;
    TModulListy* MLcel = nullptr;
    int Fkopii = 0;
    TpozSpisuList Wynik;
    int RokZ = 0, MscZ = 0, RokC = 0, MscC = 0;

    QLabel* LabZrodlo = nullptr;
    QLabel* LabCel = nullptr;
    QLineEdit* EdySymbol = nullptr;
    QLineEdit* EdyTytul = nullptr;
    QPushButton* BtnZrodlo = nullptr;
    QPushButton* BtnCel = nullptr;
    QPushButton* BtnKopiuj = nullptr;
    QPushButton* BtnZamknij = nullptr;
    TmojeGrid* SiatkaZrodla = nullptr;
    TmojeGrid* SiatkaCelu = nullptr;

    void UstawZrodlo(int rok, int msc);
    void UstawCel(int rok, int msc);
    void KliknietoZrodlo();
    // The button asks first; a drop onto the target grid does not.
    void Kopiuj(bool pytaj);
    // What a drop of a source list on the target grid does.
    bool PrzyjmijUpuszczenie();
    bool MoznaUpuscic(const QObject* zrodloPrzeciagania) const;
    void Zamknij();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPoint FpunktNacisku;
    bool FnacisnietoWybrany = false;
};

// Clears lista; operation opKopiujListy runs the copy window, the others the
// browser. True with the chosen or created list.
bool PrzegladajListyPlac(QWidget* wlasciciel, Tfirma& firma, ToperacjeList operacja, TpozSpisuList& lista, const QString& naglowek);
bool WybierzListePlac(QWidget* wlasciciel, Tfirma& firma, TpozSpisuList& lista, const QString& naglowek);
// True, with the new list, only when exactly one copy was made.
bool KopiujListyPlac(QWidget* wlasciciel, Tfirma& firma, TpozSpisuList& lista);

// The payroll write right (with its message), and no list of a protected
// month; false when the change is refused.
bool ListaChroniona(const TpozSpisuList& lista, const TparametryPlac& p);
