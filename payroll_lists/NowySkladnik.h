#pragma once
// The picker of a new pay component's type: the given types narrowed to
// additions, benefits, deductions or all, with a type-ahead on the symbol.
#include "domain/Skladniki.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QToolButton;
class TjustGrid;

class TLisNowySkladn : public QDialog {
    Q_OBJECT
public:
    enum Tzakres { zkDodatki = 0, zkZasilki = 1, zkCalosc = 2, zkPotrac = 3 };
    static constexpr int MaksZnakow = 5;

    // katalog: the installation's types (kept by address), among which the
    // chosen symbol's description is found; opisy: the types offered.
    TLisNowySkladn(QWidget* wlasciciel, const TkatalogSkladnikow& katalog, const TopisySkladnikow& opisy);

    TjustGrid* Siatka = nullptr;
    QLabel* Symbol = nullptr;
    QToolButton* Zakresy[4] = {};

    // Fills the grid with the types of a range; row 1 selected, typed text cleared.
    void UstawZakres(Tzakres z);
    Tzakres Zakres() const { return Fzakres; }
    // The type-ahead: a character appended, or Backspace/Delete.
    void Wpisz(QChar znak);
    void Cofnij();
    QString Wpisane() const { return Fwpisane; }
    // The symbol of the selected row (trimmed), empty when none.
    QString WybranySymbol() const;
    // The selected type's description poster.
    void PokazOpis();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Szukaj();
    const TkatalogSkladnikow& Fkatalog;
    TopisySkladnikow Fopisy;
    Tzakres Fzakres = zkCalosc;
    QString Fwpisane;
};

// Shows the picker over the given types; on OK the chosen symbol's type among
// the catalogue's types becomes SP's description. True when one was chosen.
bool WybierzNowySkladnik(QWidget* wlasciciel, TskladnikPlacy& SP, const TkatalogSkladnikow& katalog,
                         const TopisySkladnikow& opisy);
// The same over the program-wide types.
bool WybierzSkladnikListy(QWidget* wlasciciel, TskladnikPlacy& SP, const TkatalogSkladnikow& katalog);
