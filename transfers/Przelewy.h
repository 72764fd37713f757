#pragma once
// The firm's transfers window: the list of every transfer and two pages for
// editing the current one; printing or exporting it, copying it as a new one,
// search, sort, filter and a summary; recipients and ordering parties dropped
// from the other windows. One window at a time, owned by the application.
#include "dialogs/SzukajDS.h"
#include "transfers/PrzeciaganieOkna.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <span>

struct TpoleStrony;
struct Tuzytkownik;

class Tfirma;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TModPrzelew;
class TmojeGrid;
class Trepeter;
class TwiazaniaPol;

class T_FormaPrzelewy : public QMainWindow {
public:
    T_FormaPrzelewy(Tfirma& firma, bool tylkoOdczyt, const Tuzytkownik& uzytkownik);
    ~T_FormaPrzelewy() override;

    TModPrzelew* Modulik = nullptr;
    const bool FtylkoOdczyt;
    bool ZamknijNiePytaj = false;

    QLineEdit* EdySzukaj = nullptr;
    QLabel* PanelFirmy = nullptr;
    QLabel* Obrazek = nullptr;
    QTabWidget* Strony = nullptr;
    TmojeGrid* Grid = nullptr;
    TwiazaniaPol* Wiazania = nullptr;
    QToolBar* Pasek = nullptr;
    QToolButton* KlienciButt = nullptr;
    QToolButton* MojaFirmaBtn = nullptr;
    QToolButton* DataBtn = nullptr;
    QToolButton* KalkulBtn = nullptr;

    // The action of the menu or tool bar with that caption (mnemonics included).
    QAction* Akcja(const QString& tekst) const;
    void UstawAkcje();
    // The window's record pages, after the list page: one row per control.
    static std::span<const TpoleStrony> TabelaStron();

    void DrukujPrzelew();
    void Informuj();
    void KlienciZeSchowka();
    void WstawDate();
    void Kalkulator();

    // Dragging: the current transfer into the store, and back to no kind.
    void PoczatekPrzeciagania();
    void KoniecPrzeciagania();
    bool PrzyjmujeUpuszczenie(const QMimeData* dane, const QObject* cel) const;
    void Upusc(const QMimeData* dane, const QObject* cel);

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Zbuduj();
    void ZbudujStrony(QWidget* centrum, QVBoxLayout* uklad);
    QAction* Dodaj(QMenu* menu, const char* tekst, std::function<void()> f, const QKeySequence& skrot = {});
    void PokazNaglowek();
    void Zamykanie();

    QList<QAction*> Fakcje;
    QList<QWidget*> Fodbiorca;   // the recipient's edits: drop targets
    QList<QWidget*> Fzlecajacy;  // the ordering party's edits
    TparamSzukajDS FparSzukaj;
    int Fsluchacz = 0;
    std::unique_ptr<TprzeciaganieOkna> Fprzeciaganie;
};

// The open window restored and shown (true); false when none is open.
bool PrzelewyOtwarte();
// Whether the window exists, without showing it.
bool JestOknoPrzelewow();
T_FormaPrzelewy* OknoPrzelewow();
// Opens the window unless it is open; pozycja (-1, -1): centred.
T_FormaPrzelewy* StartPrzelewy(QPoint pozycja, const QString& tytul, Tfirma& firma, bool tylkoOdczyt,
                               const Tuzytkownik& uzytkownik);
// From a window other than the main one (the transfer form's "Baza"), on the
// firm it was made for: its user's parameter use right (a refusal aborts
// silently), read-only without the write right, the firm's database.
void StartBazaPrzelewow(QPoint pozycja, Tfirma& firma);
