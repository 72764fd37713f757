#pragma once
// What a data module asks of the data-aware grid bound to its dataset: the
// rows the user selected, a few display settings, and how to draw a cell.
// The grid of the widget layer implements it; the modules stay headless.
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What the grid tells about the cell it is about to draw.
struct TopisKomorki {
    int kolumna = 0;       // 0-based
    QString nazwaWiersza;  // the text of the row's name column
    // The cell is selected or focused, or its row is selected or among the selected rows.
    bool wyrozniona = false;
};

// How the module wants the cell drawn; an empty answer keeps the grid's drawing.
struct TrysunekKomorki {
    int ikona = -1; // picture of the 16-pixel collection, at 4 pixels from the left and 1 from the top
    std::optional<QColor> kolorCzcionki; // the cell filled with the grid's colour, text in this colour
};

using TrysowanieKomorki = std::function<TrysunekKomorki(const TopisKomorki&)>;

class TsiatkaWyboru {
public:
    TsiatkaWyboru() = default;
    TsiatkaWyboru(const TsiatkaWyboru&) = delete;
    TsiatkaWyboru& operator=(const TsiatkaWyboru&) = delete;
    // Modules that hold this grid through TwskaznikSiatki see it gone.
    virtual ~TsiatkaWyboru() { *m_zywa = nullptr; }
    virtual int IleWybranych() const = 0;
    // The current record of the bound dataset is among the selected rows.
    virtual bool BiezacyWybrany() const = 0;
    virtual void UstawTylkoDoOdczytu(bool tylkoOdczyt) = 0;
    // The field shown in a column (0-based).
    virtual void UstawPoleKolumny(int kolumna, const QString& nazwaPola) = 0;
    // An empty function gives the grid its own drawing back.
    virtual void UstawRysowanie(TrysowanieKomorki rysowanie) = 0;

private:
    friend class TwskaznikSiatki;
    std::shared_ptr<TsiatkaWyboru*> m_zywa = std::make_shared<TsiatkaWyboru*>(this);
};

// A module's hold on its grid: null once the grid is destroyed, so a module
// never calls a grid its window has already taken down.
class TwskaznikSiatki {
public:
    TwskaznikSiatki() = default;
    TwskaznikSiatki(TsiatkaWyboru* siatka) : m_zywa(siatka ? siatka->m_zywa : nullptr) {}
    TsiatkaWyboru* get() const { return m_zywa ? *m_zywa : nullptr; }
    TsiatkaWyboru* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<TsiatkaWyboru*> m_zywa;
};

// Binds a module to its catalogue grid: the grid it had gets its own drawing
// back; the new one is read-only, shows poleNazwy in its second column and
// draws through rysowanie. A null grid only unbinds.
inline void PodepnijSiatke(TwskaznikSiatki& biezaca, TsiatkaWyboru* nowa, const QString& poleNazwy,
                           TrysowanieKomorki rysowanie)
{
    if (biezaca && biezaca.get() != nowa)
        biezaca->UstawRysowanie({});
    biezaca = nowa;
    if (!nowa)
        return;
    nowa->UstawTylkoDoOdczytu(true);
    nowa->UstawPoleKolumny(1, poleNazwy);
    nowa->UstawRysowanie(std::move(rysowanie));
}

// A $00BBGGRR word of the old colour tables as a colour.
inline QColor KolorZSlowaBGR(unsigned slowo)
{
    return QColor(static_cast<int>(slowo & 0xFF), static_cast<int>((slowo >> 8) & 0xFF),
                  static_cast<int>((slowo >> 16) & 0xFF));
}
