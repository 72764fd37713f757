#pragma once
// The component and benefit grids of a payment: each service shows the
// current payment's slots of its payments module in its grid and writes a
// change back through the module, which recalculates the payment. While a
// service writes, the board's refresh leaves its grid alone, so the grid is
// filled once, after the write. One service serves both kinds of slot; a
// slot descriptor says which list it takes and how its grid looks.
#include "domain/Skladniki.h"
#include "domain/Swiadczenia.h"

class QWidget;
class TjustGrid;
class TModulPlace;

// The twelve component slots: symbol, sign, name, ZUS code, amount and the values read.
struct TslotySkladnikow {
    using Lista = TskladnikiListy;
    using Wpis = TskladnikPlacy;
    static constexpr int IlePozycji = 12;
    static constexpr int IleKolumn = 10;
    static constexpr const char* Tytuly = "symbol;±;Nazwa składnika;ZUS;kwota;dni;godz.;%;osoby;inne";
    static constexpr const char* Justowanie = "LCLPPCCCCC";
    static constexpr const char* Szerokosci = "56;24;156;32;84;48;48;48;48;48";
    static constexpr int WysokoscWiersza = 20; // 0: the grid's own
    static constexpr int WysokoscNaglowka = 0; // 0: the grid's own
};

// The eight benefit slots: code, name, period and days.
struct TslotySwiadczen {
    using Lista = TswiadczeListy;
    using Wpis = TdefiAbsSwiadcz;
    static constexpr int IlePozycji = 8;
    static constexpr int IleKolumn = 7;
    static constexpr const char* Tytuly =
        "Kod ZUS;Nazwa świadczenia;okres Od\ndzień mies.;okres Do\ndzień mies;liczba\ndni;rezerwa;rezerwa";
    static constexpr const char* Justowanie = "CLCCCCC";
    static constexpr const char* Szerokosci = "61;159;73;73;53;53;53";
    static constexpr int WysokoscWiersza = 0;
    static constexpr int WysokoscNaglowka = 31;
};

template <class Sloty>
class TserwisSiatki {
public:
    using Lista = typename Sloty::Lista;
    using Wpis = typename Sloty::Wpis;
    static constexpr int IlePozycji = Sloty::IlePozycji;

    TModulPlace* FMP = nullptr;
    TjustGrid* Fgrid = nullptr;
    bool Fblokada = false;

    void Inicjuj(QWidget* plansza, TModulPlace* MP, TjustGrid* grid);
    // Shows the current payment's slots (positions keep their rows).
    void Przeladuj();
    void RuchDogory();
    void RuchDoDolu();
    void UpakujGrid();
    void UsunRekord();
    bool MoznaDodac(int& N) const;
    bool MoznaPoprawic(int& N, Wpis& W) const;
    void ZapiszPoprawki(int N, const Wpis& W);
    bool WskazanoPusty() const;
    // The selected grid row when it is a position (1..IlePozycji), else 0.
    int Pozycja() const;
    void WybierzPozycje(int N);
    // How many times the grid was filled (a write fills it once).
    int IlePrzeladowan() const { return FilePrzeladowan; }

private:
    Lista Czytaj() const;
    void Zapisz(const Lista& L);
    int FilePrzeladowan = 0;
};

extern template class TserwisSiatki<TslotySkladnikow>;
extern template class TserwisSiatki<TslotySwiadczen>;
using TSKserwis = TserwisSiatki<TslotySkladnikow>;
using TABserwis = TserwisSiatki<TslotySwiadczen>;

// The editing help of both grids, shown as a poster.
QString TekstPomocyTabelki();
