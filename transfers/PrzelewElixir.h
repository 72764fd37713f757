#pragma once
// One transfer as one record of an ELIXIR-O file: "51" ordinary, "71" to a tax
// office. The builder writes nothing; the report says what is wrong.
#include "transfers/PrzelewCons.h"

#include <QString>

class TexpoElix {
public:
    TexpoElix(const TdanePrzelewu& dane, const TparamPrzelewu& param);

    // The record line (without its line end); the checks fill Ferror.
    QString BudujZwykly();
    QString BudujPodatkowy();

    TdanePrzelewu Fdane;
    TparamPrzelewu Fparam;
    QString Ferror;

private:
    QString Buduj(bool podatek);
    void Blad(const QString& tekst);
    // Account, name and address of one party into its element 1.
    void Strona(TstronaPrzelewu& s, const QString& slowo, const QString& brakOpisu, const QString& brakAdresu);
    QString Fodbiorca; // the recipient's name as given, for the report
    bool Fsztywny = false;
};

// Trimmed, the characters the format uses for itself replaced, runs of blanks made one.
QString CzyscTekstElixir(const QString& tekst);
