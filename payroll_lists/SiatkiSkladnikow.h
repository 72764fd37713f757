#pragma once
// The component and benefit grids of a payment: each service shows the
// current payment's slots of its payments module in its grid and writes a
// change back through the module, which recalculates the payment. While a
// service writes, the board's refresh leaves its grid alone, so the grid is
// filled once, after the write.
#include "domain/Skladniki.h"
#include "domain/Swiadczenia.h"

class QWidget;
class TjustGrid;
class TModulPlace;

class TSKserwis {
public:
    static constexpr int IlePozycji = 12;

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
    bool MoznaPoprawic(int& N, TskladnikPlacy& SP) const;
    void ZapiszPoprawki(int N, const TskladnikPlacy& SP);
    bool WskazanoPusty() const;
    // The selected grid row when it is a position (1..12), else 0.
    int Pozycja() const;
    void WybierzPozycje(int N);
    // How many times the grid was filled (a write fills it once).
    int IlePrzeladowan() const { return FilePrzeladowan; }

private:
    TskladnikiListy Czytaj() const;
    void Zapisz(const TskladnikiListy& SL);
    int FilePrzeladowan = 0;
};

class TABserwis {
public:
    static constexpr int IlePozycji = 8;

    TModulPlace* FMP = nullptr;
    TjustGrid* Fgrid = nullptr;
    bool Fblokada = false;

    void Inicjuj(QWidget* plansza, TModulPlace* MP, TjustGrid* grid);
    void Przeladuj();
    void RuchDogory();
    void RuchDoDolu();
    void UpakujGrid();
    void UsunRekord();
    bool MoznaDodac(int& N) const;
    bool MoznaPoprawic(int& N, TdefiAbsSwiadcz& D) const;
    void ZapiszPoprawki(int N, const TdefiAbsSwiadcz& D);
    bool WskazanoPusty() const;
    int Pozycja() const;
    void WybierzPozycje(int N);
    int IlePrzeladowan() const { return FilePrzeladowan; }

private:
    TswiadczeListy Czytaj() const;
    void Zapisz(const TswiadczeListy& AL);
    int FilePrzeladowan = 0;
};

// The editing help of both grids, shown as a poster.
QString TekstPomocyTabelki();
