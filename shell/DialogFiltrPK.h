#pragma once
// The board's filter dialogs: the conditions of the record filter (HR and
// payment fields, pay-component amounts, benefit days) edited in a grid,
// inverted, saved and read under a title of the board's topic (shared by
// every firm), and one condition edited in its own row of controls. The
// edits act on the board's filter at once; the closing button only switches
// filtering on or off.
#include "dialogs/DialogFiltra.h"
#include "shell/FiltrPlanszy.h"

class TKLZFiltrDial : public TDlgFiltrBaza {
public:
    // techniczna: the installation's technical connection (the ready filters).
    TKLZFiltrDial(QWidget* wlasciciel, Polaczenie& techniczna, TfiltrPK& filtr);

    TfiltrPK& Filtr;
    // New condition of a kind at the current grid row.
    void NowyWarunek(TrodzajWarFPK rodzaj);

protected:
    int IleWarunkow() const override { return Filtr.LiczbaWarunkow(); }
    QStringList WierszWarunku(int n) const override;
    void KasujWarunek(int n) override { Filtr.KasujWarunekNumer(n); }
    void CzyscWarunki() override { Filtr.WyczyscWarunki(); }
    bool Inwersja() const override { return Filtr.InwersjaFiltra(); }
    void UstawInwersje(bool tak) override { Filtr.UstawInwersjaFiltra(tak); }
    QString Nazwa() const override { return Filtr.NazwaFiltra(); }
    void UstawNazwe(const QString& n) override { Filtr.UstawNazwaFiltra(n); }
    TzapisFiltra Wydaj() const override;
    void Laduj(const TzapisFiltra& Z) override { Filtr.LadujPelnyFiltr(Z); }
    bool EdytujWarunek(int n) override;
    void Zalacz() override { Filtr.ZalaczFiltrowanie(); }
    void Wylacz() override { Filtr.WylaczFiltrowanie(); }
};

// Runs the filter dialog over the board's filter (nothing when the filter is
// bound to no dataset); a caption replaces the standard one. The ready
// filters are those kept on techniczna, the installation's technical connection.
void DialogFiltrPK(QWidget* wlasciciel, Polaczenie& techniczna, TfiltrPK& filtr, const QString& tytul);
// One condition edited on a copy; on OK it is copied back and ok set.
void DialogWarunekFPK(QWidget* wlasciciel, const QPoint& punkt, TfiltrPK& filtr, bool& ok, TwarunekFPK& W);
