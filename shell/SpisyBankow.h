#pragma once
// The windows of the banks list and of the tax offices list, shared by all
// firms: one design, the tax offices having two more buttons. Each exists at
// most once and stays open beside the boards; rows are edited in the grid
// (when the window was opened with the write right), searched, ordered by a
// click on a column title, printed in landscape, and dragged onto the bank
// and tax office fields of other windows.
#include "dialogs/SzukajDS.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QAction;
class QToolBar;
class Pole;
class TmodSpisy;
struct Tuzytkownik;
class TmojeGrid;
class Trepeter;
class ZbiorDanych;
class Polaczenie;

class TspisOkno : public QWidget {
public:
    // skarby: the tax offices list, else the banks list.
    // techniczna: the installation's technical connection the list is kept on.
    // uzytkownik: the firm's logged-in user the list's writes are checked against.
    TspisOkno(bool skarby, bool edycja, const QString& tytul, Polaczenie& techniczna, const Tuzytkownik& uzytkownik);
    ~TspisOkno() override;

    bool Skarby() const { return Fskarby; }
    bool Edycja() const { return Fedycja; }
    bool Drukuje() const { return Fdrukuje; }
    TmodSpisy* Modul() const { return FmodSpisy; }
    ZbiorDanych* Zbior() const { return Fds; }
    TparamSzukajDS& ParametrySzukania() { return Fszukaj; }

    TmojeGrid* Siatka = nullptr;
    QToolBar* PasekNawigacji = nullptr;
    QToolBar* PasekPrzyciskow = nullptr;
    QAction* AcPierwszy = nullptr;
    QAction* AcPoprzedni = nullptr;
    QAction* AcNastepny = nullptr;
    QAction* AcOstatni = nullptr;
    QAction* AcWstaw = nullptr;
    QAction* AcUsun = nullptr;
    QAction* AcZatwierdz = nullptr;
    QAction* AcAnuluj = nullptr;
    QAction* AcOdswiez = nullptr;
    QAction* AcSortowanie = nullptr;
    QAction* AcSzukaj = nullptr;
    QAction* AcSzukajDalej = nullptr;
    QAction* AcDrukuj = nullptr;
    QAction* AcSchowek = nullptr; // tax offices only
    QAction* AcWww = nullptr;     // tax offices only
    QAction* AcUrzedowe = nullptr; // tax offices only: adds the official offices the list lacks
    QAction* AcPomoc = nullptr;
    QAction* AcKoniec = nullptr;
    Trepeter* RepPoprzedni = nullptr;
    Trepeter* RepNastepny = nullptr;

    // The order of a grid column's title click (-1: the column orders nothing).
    int IndeksKolumny(int kolumna) const;
    void SortujKolumne(int kolumna);
    // The grid's column of a field becomes the current one.
    void WybierzKolumne(const Pole* pole);
    void Szukaj(bool dalej);
    // The whole list to the printer; false when the clerk cancelled.
    bool Drukuj();
    void KopiujOpis();
    void PokazWww();
    void DodajUrzedowe();
    // The drag of the current row: its fields into the program's drag store.
    void PoczatekPrzeciagania();
    void KoniecPrzeciagania();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZatwierdzEdycje();
    void UstawAkcje();
    void Przeciagnij();

    const bool Fskarby;
    const bool Fedycja;
    bool Fdrukuje = false;
    TmodSpisy* FmodSpisy = nullptr;
    ZbiorDanych* Fds = nullptr;
    TparamSzukajDS Fszukaj;
    int Fsluchacz = 0;
    QPoint Fnacisk{-1, -1}; // where a drag may start, (-1, -1): none
};

// The open windows (null when closed).
inline QPointer<TspisOkno> SpisBankow;
inline QPointer<TspisOkno> SpisSkarbow;

// When the window exists it is restored, brought forward and true is answered.
bool SpisBankowOtwarty();
bool SpisSkarbowOtwarty();
// Makes the window unless it exists. pozycja (-1, -1): centred on the
// screen; a blank tytul keeps the window's own caption.
TspisOkno* StartSpisuBankow(QPoint pozycja, bool edycja, const QString& tytul, Polaczenie& techniczna,
                            const Tuzytkownik& uzytkownik);
TspisOkno* StartSpisuSkarbow(QPoint pozycja, bool edycja, const QString& tytul, Polaczenie& techniczna,
                             const Tuzytkownik& uzytkownik);
