#pragma once
// A scripted file-dialog service: records every dialog asked for and answers
// with the next prepared path ("" is a cancel; an empty queue cancels too).
// Installed for the life of the object.
#include "framework/core/DialogiPlikow.h"

#include <QStringList>
#include <deque>
#include <vector>

class TskryptDialogowPlikow : public TuslugaDialogowPlikow {
public:
    TskryptDialogowPlikow() : poprzednia(UslugaDialogowPlikow()) { UstawUslugeDialogowPlikow(this); }
    ~TskryptDialogowPlikow() override { UstawUslugeDialogowPlikow(poprzednia); }
    TskryptDialogowPlikow(const TskryptDialogowPlikow&) = delete;
    TskryptDialogowPlikow& operator=(const TskryptDialogowPlikow&) = delete;

    QString Zapisz(const TparDlgPliku& par, TuchwytOkna) override { return Odpowiedz(par, QStringLiteral("zapis")); }
    QString Otworz(const TparDlgPliku& par, TuchwytOkna) override { return Odpowiedz(par, QStringLiteral("odczyt")); }
    QString Katalog(const QString& tytul, const QString& poczatek, TuchwytOkna) override
    {
        TparDlgPliku par;
        par.tytul = tytul;
        par.katalog = poczatek;
        return Odpowiedz(par, QStringLiteral("katalog"));
    }

    std::deque<QString> odpowiedzi;
    std::vector<TparDlgPliku> pokazane;
    QStringList rodzaje; // "zapis", "odczyt" or "katalog" for each shown dialog

private:
    QString Odpowiedz(const TparDlgPliku& par, const QString& rodzaj)
    {
        pokazane.push_back(par);
        rodzaje << rodzaj;
        if (odpowiedzi.empty())
            return QString();
        const QString w = odpowiedzi.front();
        odpowiedzi.pop_front();
        return w;
    }

    TuslugaDialogowPlikow* poprzednia;
};
