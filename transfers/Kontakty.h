#pragma once
// The window of one contact book (0 to 10, 10 the archive): a grid of the
// book and four pages of the current contact, searched, filtered, sorted,
// printed, its addresses put on labels, envelopes or an e-mail list. Several
// books are open side by side, never one twice; a contact moves to another
// open book when dragged onto it, and a dragged contact is a firm for the
// transfer windows. Books live in the technical database, seen by every firm
// and every user with the other-data read right.
#include "dialogs/SzukajDS.h"
#include "transfers/PrzeciaganieOkna.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <span>

struct TpoleStrony;
class Tfirma;

class QAction;
class QLabel;
class QLineEdit;
class QMimeData;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TModKontakty;
class TmojeGrid;
class Trepeter;
class TwiazaniaPol;

class TFormaKlienci : public QMainWindow {
public:
    // firma: the open firm (its user, the books' bookmarks in its record).
    TFormaKlienci(int nrKontaktu, Tfirma& firma, bool tylkoOdczyt);
    ~TFormaKlienci() override;

    const int FnrKontaktu;
    TModKontakty* Modulik = nullptr;
    QStringList ListaRob;
    bool ZamknijNiePytaj = false;
    const bool FtylkoOdczyt;

    QLabel* NazwaFirmy = nullptr; // the header's firm name: drag source and drop target
    QLabel* Ikona = nullptr;
    QLineEdit* Szukaj = nullptr;
    QTabWidget* Strony = nullptr;
    TmojeGrid* Siatka = nullptr;
    TwiazaniaPol* Wiazania = nullptr;
    QToolBar* PasekNawigacji = nullptr;
    QToolBar* PasekPrzyciskow = nullptr;
    Trepeter* RepPoprzedni = nullptr;
    Trepeter* RepNastepny = nullptr;

    // The action of the menu or tool bar with that caption (mnemonics included).
    QAction* Akcja(const QString& tekst) const;
    // The window's record pages after the list page, but the notes: one row per control.
    static std::span<const TpoleStrony> TabelaStron();
    void UstawAkcje();

    // The e-mail list: question, list, file.
    void SpisEmail();
    // Labels (or, koperty, the address export) of the book's addresses.
    void AdresyKontaktow(bool koperty);

    // Dragging: the start and end on the source, the drop on a target control.
    void PoczatekPrzeciagania();
    void KoniecPrzeciagania();
    bool PrzyjmujeUpuszczenie(const QMimeData* dane, const QObject* cel) const;
    void Upusc(const QMimeData* dane, const QObject* cel);

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Zbuduj();
    void ZbudujStrony(QWidget* centrum, QVBoxLayout* uklad);
    QAction* Dodaj(QMenu* menu, const char* tekst, std::function<void()> f, const QKeySequence& skrot = {});
    void Kalendarz(int tag);
    void PokazNaglowek();

    QList<QAction*> Fakcje;
    TparamSzukajDS FparSzukaj;
    int Fsluchacz = 0;
    bool FpoOdmowie = false; // a close was refused by the main-field warning
    std::unique_ptr<TprzeciaganieOkna> Fprzeciaganie;
};

// One slot per book, empty while it is closed.
inline QPointer<TFormaKlienci> OknaKontaktow[11];
// A book's window that exists is restored and shown (true).
bool KontaktyOtwarte(int n);
// Opens book n (0..10) unless it is open; pozycja (-1, -1): centred.
TFormaKlienci* StartKontakty(QPoint pozycja, int n, Tfirma& firma, bool tylkoOdczyt);
