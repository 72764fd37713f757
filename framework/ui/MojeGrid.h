#pragma once
// The data-aware grid of the boards: a table over a dataset (TzrodloSiatki)
// that reads every visible cell from it and copies no rows. The vertical
// header is the indicator column (">" on the current row); titles and
// indicator take the style's fixed colour, a gradient under the program's own
// styles and a line under each title. Moving to another row goes through the
// dataset, which posts a pending edit first; a refused post keeps the row.
#include "framework/core/SiatkaWyboru.h"
#include "framework/core/ZrodloSiatki.h"

#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QAbstractNativeEventFilter;
class QKeyEvent;
class QMouseEvent;
class QWindow;
class TklawiaturaX;
class TmodelZrodla;

struct TkolumnaSiatki {
    QString pole; // the field's name
    QString tytul; // empty: the field's label
    TwyrownaniePola wyrownanie = TwyrownaniePola::Lewo;
    int szerokosc = 0; // pixels; 0: from the field's width
    bool tylkoOdczyt = false; // shown, never typed into here
};

// A board's column table written as constants: field name and title (UTF-8;
// null: the field's label).
struct TopisKolumnySiatki {
    const char* pole;
    const char* tytul;
};
std::vector<TkolumnaSiatki> KolumnySiatki(const TopisKolumnySiatki* od, const TopisKolumnySiatki* doKonca);
template <size_t N>
std::vector<TkolumnaSiatki> KolumnySiatki(const TopisKolumnySiatki (&opis)[N])
{
    return KolumnySiatki(opis, opis + N);
}

class TmojeGrid : public QTableView, public TsiatkaWyboru {
    Q_OBJECT
    Q_PROPERTY(int XautoFixKolor READ XautoFixKolor WRITE setXautoFixKolor)
    Q_PROPERTY(int XautoGradient READ XautoGradient WRITE setXautoGradient)
    Q_PROPERTY(bool XautoFixLinie READ XautoFixLinie WRITE setXautoFixLinie)
public:
    explicit TmojeGrid(QWidget* rodzic = nullptr);
    ~TmojeGrid() override;

    // The dataset shown; the columns become its visible fields unless set.
    void UstawZrodlo(TzrodloSiatki* zrodlo);
    TzrodloSiatki* Zrodlo() const { return Fzrodlo; }
    void UstawKolumny(const std::vector<TkolumnaSiatki>& kolumny);
    const std::vector<TkolumnaSiatki>& Kolumny() const { return Fkolumny; }
    // The dataset field shown in a grid column, -1 when none.
    int PoleKolumny(int kolumna) const;

    int XautoFixKolor() const { return FautoFixKolor; }
    void setXautoFixKolor(int w);
    int XautoGradient() const { return FautoGradient; }
    void setXautoGradient(int w);
    bool XautoFixLinie() const { return FautoFixLinie; }
    void setXautoFixLinie(bool w);
    void Przeladujkolory();
    QColor KolorStaly() const { return FkolorStaly; }
    QColor GradientPoczatek() const { return FgradPocz; }
    QColor GradientKoniec() const { return FgradKon; }
    bool WlasnyGradient() const;

    int Row() const;
    int Col() const;

    // A check box for a string field in an owner-drawn cell: ticked when the
    // field's text is "1". False (nothing drawn) when the column shows another
    // field or a field that is not text.
    bool RysujZnacznik(const QString& nazwaPola, QPainter& kanwa, const QRect& prostokat, QStyle::State stan,
                       int kolumna);
    // Moves the current column to a neighbour and back, so the editor and the
    // column-dependent state follow.
    void OdswiezKolumne(int kolumna);

    // Gives the open cell editor's text to the dataset, as leaving the cell
    // does (a window's post button takes no focus from it); false when the
    // text was refused and the editor stays open.
    bool ZatwierdzKomorke();

    // After the grid has handled a mouse press, for every press.
    std::function<void(QMouseEvent*)> OnMouseDown;

    // TsiatkaWyboru
    int IleWybranych() const override;
    bool BiezacyWybrany() const override;
    void UstawTylkoDoOdczytu(bool tylkoOdczyt) override;
    void UstawPoleKolumny(int kolumna, const QString& nazwaPola) override;
    void UstawRysowanie(TrysowanieKomorki rysowanie) override;
    const TrysowanieKomorki& Rysowanie() const { return Frysowanie; }
    QString NazwaWiersza(int wiersz) const;
    bool TylkoOdczyt() const { return FtylkoOdczyt; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void commitData(QWidget* edytor) override;
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class TwyborSiatki;
    friend class TdelegatMojeGrid;
    bool MoznaOpuscic() const { return !Fodmowa; }
    void PoZmianieZrodla(TzmianaZrodla z);
    void Resetuj();
    void DomyslneKolumny();
    void ZnajdzPolaKolumn();
    void PokazBiezacy();
    // Input to the window while the cursor moves to another row (a question
    // about the pending edit may be open meanwhile) is held, not dropped, and
    // given to the window once the move has ended, in the order it came: keys
    // only when the move reached the row they were typed for. A question that
    // takes no text (a message box) leaves every editing key to the cell too:
    // they are held with the rest, and only Enter, Escape, its buttons'
    // shortcuts and a click answer it.
    void WstrzymajWejscie();
    void PrzejmijOczekujaceWejscie();
    void WznowWejscie(bool dotarl);
    void OdtworzWejscie();
    void ZdejmijFiltryWejscia();
    bool ZatrzymajZdarzenie(QObject* odbiorca, QEvent* e);
    bool ZatrzymajKlawiszSerwera(const void* zdarzenie);
    void Zatrzymaj(std::unique_ptr<QEvent> e);

    TzrodloSiatki* Fzrodlo = nullptr;
    int Fsluchacz = 0;
    QMetaObject::Connection FpolaczenieZrodla;
    TmodelZrodla* Fmodel;
    std::vector<TkolumnaSiatki> Fkolumny;
    std::vector<int> FpolaKolumn; // the dataset field of each column
    bool FkolumnyZadane = false;
    int FkolumnaNazwy = -1;
    bool FtylkoOdczyt = false;
    TrysowanieKomorki Frysowanie;
    int FautoFixKolor = 1;
    int FautoGradient = 30;
    bool FautoFixLinie = true;
    QColor FkolorStaly, FgradPocz, FgradKon;
    bool Fsynchronizacja = false;
    QPointer<QWidget> Fodmowa; // a refused editor stays open
    QPointer<QWidget> Fedytor; // the open editor
    bool Fzatwierdzanie = false; // an editor's value is going into the dataset
    bool FzaleglyReset = false;  // rows changed during it: read them once the editor closes
    QString FodmowaTekst;
    int Fwstrzymanie = 0; // row moves under way
    bool FodtworzenieZaplanowane = false;
    QPointer<QWindow> FoknoWstrzymane; // the window whose input is held
    QObject* FfiltrWejscia = nullptr;
    std::unique_ptr<QAbstractNativeEventFilter> FfiltrSerwera; // keys the window system reports
    std::unique_ptr<TklawiaturaX> Fklawiatura;
    bool FoknoZablokowane = false; // a modal window blocks the held window
    QList<int> FwcisnieteZatrzymane; // keys whose press was held: their release is held too
    std::deque<std::unique_ptr<QEvent>> Fzatrzymane;
};
