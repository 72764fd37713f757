#pragma once
// A board's card pages as data: one row per control, in page order (page,
// group, field, kind of control, pick list, button, label). The builder makes
// the pages onto a tab widget and names each field's control after its field;
// the board's binder then binds them by name (TwiazaniaPol::PrzywiazPoNazwach),
// so no board keeps a map of its own from fields to controls. A new card field
// is one more row; a new window declares its table and calls BudujStronyPlanszy.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;
class ZbiorDanych;

enum class TrodzajKontrolki {
    Edycja,     // an edit box of the field; with a button, the button beside it
    Wynik,      // an edit box of an amount only ever calculated: always read-only
    Wybor,      // an edit box with the "..." button of pick list `lista`
    Znacznik,   // a check box of the field titled with the label
    Etykieta,   // a label showing the field, after its button when it has one
    Notatki,    // a multi-line edit of the field filling a page of its own
    Przycisk,   // a tool button named `przycisk`, the label its text, `podpowiedz` its tip
    Guzik,      // a push button, likewise
    Link,       // a flat push button that looks like a link, likewise
    Informacja, // a link label titled with the label, named `przycisk` (or numbered "LabInfoN");
                // `podpowiedz` is the poster it shows, when the board shows one
    Wlasna,     // a control the board makes itself, named `przycisk`, holding the field's control when `pole` is given;
                // on a page of grids, a row of group nullptr opening a page is the whole page
    Okienko,    // a typed edit box of the field (`typ`, at most `dlugosc` characters when given);
                // with a button, the button beside it
    Opis,       // a word-wrapped label of the label's text, the whole width of the group
    Radia,      // a frame titled with the label, named after the field, holding a radio button
                // for each line of `opcje`; the field's value is the chosen one
};

// The type of an Okienko row's edit box.
enum class TtypOkienka {
    Tekst,
    Staly,      // a text only ever picked with its button: read-only, never focused
    Data,
    Calkowita,
    Dziesietna,
};

struct TpoleStrony {
    const char* strona;                   // the page's caption: a new caption starts a new page
    const char* grupa;                    // the group's caption: a new caption starts a new group
    const char* pole;                     // the field the control shows (its objectName), or nullptr
    TrodzajKontrolki rodzaj = TrodzajKontrolki::Edycja;
    int lista = -1;                       // the pick list of a Wybor row
    const char* przycisk = nullptr;       // the button beside the control, or the control's own name
    const char* etykieta = nullptr;       // nullptr: the field's own description; "": no label
    const char* tekstPrzycisku = nullptr; // the text of the button beside ("..." when not given)
    const char* podpowiedz = nullptr;     // the tip of a button
    int temat = 0;                        // the help topic of the page (its first row says)
    TtypOkienka typ = TtypOkienka::Tekst; // the edit box of an Okienko row
    int dlugosc = 0;                      // its length limit (0: none)
    const char* opcje = nullptr;          // the radio buttons' captions of a Radia row, one a line
};

// How the groups of a page are laid out.
enum class TukladStron {
    // Framed groups one under another on a scrolled page; a row of group ""
    // stands on the page itself under the groups before it (the fields' rows
    // of such a run in an unframed form).
    Ramki,
    // Two columns: groups kKolumnaLewa and kKolumnaPrawa. Rows of any other group
    // are lines of one table across the top of the page, each line titled with
    // its group and each column captioned with the label of the first line's
    // cell; a control of group "" stands across the top of the page.
    Kolumny,
    // Framed groups one under another, each a grid of label, control and the
    // button beside; the buttons beside are push buttons. A group "" is a frame
    // without a caption; a row of group kNaStronie stands on the page itself under
    // the frames before it. Labels are always given (no dataset).
    Siatki,
};
inline constexpr char kKolumnaLewa[] = "<";
inline constexpr char kKolumnaPrawa[] = ">";
inline constexpr char kNaStronie[] = "|";

// What the builder made, for the board to connect and to reach by name.
struct TstronyZbudowane {
    QHash<QString, QAbstractButton*> Przyciski; // every button and link, by name
    QHash<QString, QWidget*> Wlasne;            // the board's own controls, by name
    QList<QPair<QLabel*, const TpoleStrony*>> Informacje; // the information links and their rows
    QList<QLineEdit*> Wyniki;                   // the calculated amounts
    std::vector<QToolButton*> PrzyciskiList;    // by pick list
    std::vector<QLineEdit*> EdycjeList;         // the edit that takes the pick list's choice
    QHash<int, int> Tematy;                     // tab index -> help topic
};

// Makes the board's own control for a Wlasna row.
using TtworcaKontrolki = std::function<QWidget*(const TpoleStrony& wiersz)>;

// The label a form gives a control (the label whose buddy it is), or nullptr.
QLabel* EtykietaKontrolki(const QWidget* kontrolka);

// Adds the table's pages to strony, in row order. Labels not given are the
// field's description in zbior; a field zbior does not have raises.
TstronyZbudowane BudujStronyPlanszy(QTabWidget* strony, std::span<const TpoleStrony> tabela, TukladStron uklad,
                                     const ZbiorDanych& zbior, const TtworcaKontrolki& wlasne = {});
// The same for a board without a dataset: every label is given, every field
// name is taken as it stands.
TstronyZbudowane BudujStronyPlanszy(QTabWidget* strony, std::span<const TpoleStrony> tabela, TukladStron uklad,
                                     const TtworcaKontrolki& wlasne = {});
