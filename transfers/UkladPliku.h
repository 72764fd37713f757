#pragma once
// A bank-file layout: one object per way of writing transfers into a bank
// system's import file, found by the kind's stored ordinal. Everything that
// tells one layout from another lives in its object: its name in the
// parameters dialog, its INI section, the file dialog's filter, the code page,
// the record builder with its own checks and the checks of its parameters.
// The layouts are registered in UkladyPlikow.cpp, one line each.
#include "transfers/PrzelewCons.h"

#include <QString>
#include <QStringList>
#include <vector>

class TukladPliku {
public:
    virtual ~TukladPliku() = default;

    // The stored ordinal: the kind's number in the parameters document.
    virtual int Rodzaj() const = 0;
    // The system's caption in the parameters dialog and its control's object
    // name; the ordinary and the tax layout of one system share them.
    virtual QString Nazwa() const = 0;
    virtual QString NazwaKontrolki() const = 0;
    // A transfer to a tax office.
    virtual bool Podatkowy() const = 0;
    // The INI section of the layout's parameters.
    virtual QString SekcjaIni() const = 0;

    // The file dialog's filter for the file's extension.
    virtual QString FiltrPliku(const QString& rozszerzenie) const;
    // The code page of the file: 852 for option 1, ASCII only for option 2,
    // else Windows-1250.
    virtual int StronaKodowa(const TparamPrzelewu& param) const;
    // The lines of one record; raport gets what is wrong (the characters the
    // code page cannot hold are checked by the caller). nrKolejny: 0 a single
    // transfer, 1, 2, ... in a series; poczatekPliku: the record opens a file.
    virtual QStringList Buduj(const TparamPrzelewu& param, const TdanePrzelewu& dane, int nrKolejny,
                              bool poczatekPliku, QString& raport) const = 0;
    // The layout's own refusal of the parameters dialog's choice (kodowanie:
    // the index of the code page chosen), a message text; "" accepts.
    virtual QString SprawdzParametry(int kodowanie) const;

    // ELIXIR-O: its driver tells a written single file and a cancel plainly,
    // and its file errors put the file on a line of its own.
    virtual bool StylElixir() const { return false; }
    // The layout offers the "sztywny" (fixed) format of its descriptions.
    virtual bool SztywnyFormat() const { return false; }
};

// The registered layouts in their dialog order, ordinals rising from the
// first bank-file kind without a gap.
const std::vector<const TukladPliku*>& UkladyPlikow();
// The layout of a kind, none for a paper kind or an unknown number.
const TukladPliku* UkladPliku(int rodzaj);
