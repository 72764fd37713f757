#pragma once
// The standard look every window takes while it is created (font, shared
// context menus, the adjustments of the program's own styles), pop-up
// placement under a control, action bars, quiet setters, the OK / Anuluj row
// of small dialogs, the screen-or-printer row of report dialogs, radio groups, panels acting as tab sheets, the list-view
// decoration and the display of unexpected errors.
#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QListView>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStyle>
#include <QStyledItemDelegate>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QDialog;
class QHBoxLayout;

class QListWidget;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class TMojPanel;
class TkolekcjaObrazow;

// The shared context menus (installed by the action module while it lives):
// called once for every widget of a form.
inline std::function<void(QWidget*)> HakMenuKontekstowego;

// ----------------------------------------------------------- form set-up
// Flag bits of UstawWygladFormy.
enum : int {
    wfBezSzerokosciIRamek = 1, // leave the width and the edit borders alone
    wfBezSzerokosci = 2,       // leave the width alone
    wfSzerokoscZadana = 4      // the client width becomes the scaled width given
};

bool UstawWygladFormy(QWidget* forma, int flagi = 0, int szerokosc = 0);
// An invalid colour stands for "none": the menu colour of the style (row 3).
bool UstawWygladFormyKolor(QWidget* forma, const QColor& kolor, int flagi = 0, int szerokosc = 0);
// rodzaj 1: window colour, 2: the style's face colour, else the page colour.
bool UstawWygladFormyKarty(QWidget* forma, QTabWidget* karty, int rodzaj, int flagi = 0, int szerokosc = 0);
QString FormatujTytul(const QString& tekst);
bool JestStylVCL();
// Pixels the client width loses under the program's styles: 4 at 100 %
// scaling, 5 at 125 %, 6 at 150 %.
int KorektaSzerokosci(int procentSkalowania);

// ----------------------------------------------------- placement, state
// Where a pop-up of w x h goes under the control: its bottom-left corner,
// flush right with the control when it would leave the screen on the right,
// above the control when it would leave it at the bottom; never before the
// screen's left and top edges.
QPoint PunktPodKontrolka(const QWidget* kontrolka, int w, int h);
// The same over a given screen area; lewyDolny is the control's bottom-left
// corner on the screen (already moved by the 2 pixels of a framed box).
QPoint PunktPodKontrolkaNaEkranie(QPoint lewyDolny, QSize kontrolka, int w, int h, const QRect& ekran);
// Available area of the screen holding the point (the primary one when none does).
QRect EkranPunktu(const QPoint& punkt);

void WylaczForme(QWidget* forma);
void WlaczPokazForme(QWidget* forma);

// ------------------------------------------------------------ action bars
// The menu bar, tool bars (their "tag" property picks the colours) and
// pop-up menus take the program's action-bar style.
void UstawPaskiAkcji(QMenuBar* pasekMenu, const QList<QToolBar*>& paski, const QList<QMenu*>& menu);
// One bar or menu takes the action-bar style (nothing to do while the
// application draws with it).
void NadajStylPaskow(QWidget* pasek);

// ----------------------------------------------------------- quiet setters
// Click handlers connect to toggled(); these set a state without firing
// them, and the signals come back even when setting raises.
void UstawCheckBoxCicho(QAbstractButton* pole, bool zaznaczone);
void UstawRadioCicho(QAbstractButton* przycisk, bool zaznaczony);

// A small on/off switch.
class TPrzelacznik : public QAbstractButton {
    Q_OBJECT
public:
    explicit TPrzelacznik(QWidget* rodzic = nullptr);
    QSize sizeHint() const override;
    QColor KolorRamki;
    QColor KolorKciuka;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
};

void UstawPrzelacznik(TPrzelacznik* przelacznik, bool wlaczony);
bool JestPrzelacznikWlaczony(const TPrzelacznik* przelacznik);
void UstawKoloryPrzelacznikow(const QList<TPrzelacznik*>& przelaczniki);

// The horizontal scroll range of the list covers margines + the widest item
// text; returns that width.
int UstawSzerokoscPrzewijania(QListWidget* lista, int margines);
// The colour of pixel (x, y) of picture nr of the collection at the given
// size; invalid when there is no collection or no such picture.
QColor KolorPiksela(const TkolekcjaObrazow* kolekcja, int nr, const QSize& rozmiar, int x, int y);

// ------------------------------------------------------------ dialog buttons
struct TprzyciskiOkAnuluj {
    QPushButton* ok;
    QPushButton* anuluj;
};
// The row closing a small dialog, added at the end of the layout: a stretch,
// "OK" (the default button) and "Anuluj", both children of rodzic. The caller
// names and connects them.
TprzyciskiOkAnuluj DodajPrzyciskiOkAnuluj(QBoxLayout* uklad, QWidget* rodzic);

// The screen-or-printer row of the report dialogs.
struct TprzyciskiEkranDruk {
    QPushButton* wyswietl;
    QPushButton* drukuj;
    QPushButton* zamknij;
    QHBoxLayout* wiersz;
};
// Builds the row left to right after szyk: 'W' "Wyświetl", 'D' "Drukuj",
// 'Z' the closing button (caption zamknij), '+' the next of the buttons
// dodatkowe (made by the caller, kept in the row's tab order), '|' a stretch.
// The buttons are children of okno, named "Btn" + their caption without
// Polish letters; "Wyświetl" calls wybor(true), "Drukuj" wybor(false) and the
// closing button rejects okno. The row is added at the end of uklad; with
// no uklad the caller places wiersz.
TprzyciskiEkranDruk DodajPrzyciskiEkranDruk(QBoxLayout* uklad, QDialog* okno,
                                            const std::function<void(bool naEkran)>& wybor, const char* szyk = "WDZ",
                                            const QList<QWidget*>& dodatkowe = {},
                                            const QString& zamknij = QStringLiteral("Anuluj"));
// The same where the choice is a to-screen flag: it is set and okno accepted.
TprzyciskiEkranDruk DodajPrzyciskiEkranDruk(QBoxLayout* uklad, QDialog* okno, bool& naEkran, const char* szyk = "WDZ",
                                            const QList<QWidget*>& dodatkowe = {},
                                            const QString& zamknij = QStringLiteral("Anuluj"));

// ------------------------------------------------------------ radio group
struct TradioGrupa {
    std::vector<QRadioButton*> grupa;

    void Inicjuj(const std::vector<QRadioButton*>& A);
    void Zniszcz();
    // The handler runs when a button of the group becomes checked, by the
    // user or by code (UstawWybrany excepted).
    void UstawNaKlik(const std::function<void(QRadioButton*)>& naKlik);
    QRadioButton* rButton(int n) const;
    int DajWybrany() const;
    void UstawWybrany(int n);

private:
    std::vector<QMetaObject::Connection> Fpolaczenia;
};

// ------------------------------------------------------ panels as tab sheets
// The hover handlers refer to this record, so it stays where it was made.
class TNibyKarty {
public:
    TNibyKarty();
    ~TNibyKarty();
    TNibyKarty(const TNibyKarty&) = delete;
    TNibyKarty& operator=(const TNibyKarty&) = delete;
    TNibyKarty(TNibyKarty&&) = delete;
    TNibyKarty& operator=(TNibyKarty&&) = delete;

    std::vector<TMojPanel*> aKarty;
    TMojPanel* Paktywny = nullptr;
    bool Ftokarty = false;
    int FnKolor = 0;
    bool FfntBold = false;
    bool FfntInfo = false;

    void Inicjuj(const std::vector<TMojPanel*>& A, bool KartyTak, int nKolor, bool fontBold, bool fontInfo);
    bool Ustaw(TMojPanel* X);
    void Zniszcz();

private:
    class Tnasluch;
    std::unique_ptr<Tnasluch> Fnasluch;
    friend class Tnasluch;
};

// ------------------------------------------------------ decorated list view
// Drives one list view: separator lines, column lines, header items with
// their fill, disabled items and, for a ticked list, the tick box of each
// item. The state belongs to this value and its view.
class TVirLista {
public:
    TVirLista();
    ~TVirLista();
    TVirLista(const TVirLista&) = delete;
    TVirLista& operator=(const TVirLista&) = delete;

    bool Ldolna = true;
    QColor KoloSia;
    QColor KoloNag;

    // A ticked list takes each item's check state (Qt::CheckStateRole).
    void IniZaznaczana(QListView* Lis, bool Dolna, const QColor& Skolor = QColor(), const QColor& Nkolor = QColor());
    void IniZwyczajna(QListView* Lis, bool Dolna, const QColor& Skolor = QColor(), const QColor& Nkolor = QColor());
    void DefNaglowki(const QList<int>& Nag);
    void DefPionySia(const QList<int>& Pix);
    void DefZabronio(const QList<int>& Zab);
    bool IdxOk(int n) const;
    int Ustaw(int n);
    bool ToNaglowek(int n) const;
    bool Zabroniony(int n) const;
    // The picture number of the tick box for item n (-1 none, 216 unticked).
    int Zaznacz(int n, bool TAK);
    int ObrazekPrzycisku() const { return FobrazPrzycisku; }
    void Maluj(int n, QPainter& C, const QRect& R, QStyle::State S);

    QListView* Lista() const { return Flista; }
    int NrZaznaczonego() const { return FnrZaznaczonego; }

private:
    class Tdelegat;
    void Zwiaz(QListView* Lis, bool zaznaczana, bool Dolna, const QColor& Skolor, const QColor& Nkolor);
    void Odwiaz();

    QPointer<QListView> Flista;
    bool Fzaznaczana = false;
    int FobrazPrzycisku = -1;
    int FnrZaznaczonego = 218;
    QList<int> Fzabronione;
    QList<int> Fnaglowki;
    QList<int> Fpiony;
    Tdelegat* Fdelegat = nullptr;
};

// ------------------------------------------------------------- error display
// The application's error display: the silent abort shows nothing, the
// program's own errors their message only; a database error's message
// becomes its heading, a line break and the translated engine text. Other
// errors are shown under the general heading.
void PokazBlad(std::exception& E);
