#pragma once
// Scripted calculator and date-picker hooks: installed for the life of the
// object (the hook found is put back after it), they record each call and
// answer with the prepared value.
#include "Podmiana.h"
#include "framework/ui/HakiNarzedzi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

struct TkalkulatorTestowy {
    bool odpowiedz = true;
    double wartosc = 0;
    int wywolan = 0;
    QWidget* ostatniCel = nullptr;

private:
    Tpodmiana<TkalkulatorDlaPola> Fhak{KalkulatorDlaPola, [this](QWidget*, QWidget* cel, double& wynik, double) {
                                           ++wywolan;
                                           ostatniCel = cel;
                                           if (!odpowiedz)
                                               return false;
                                           wynik = wartosc;
                                           // The real calculator puts its formatted value on the clipboard.
                                           QGuiApplication::clipboard()->setText(
                                               QLocale::c().toString(wartosc, 'f', 2).replace(u'.', u','));
                                           return true;
                                       }};
};

struct TkalendarzTestowy {
    bool odpowiedz = true;
    QString data;
    QString otrzymany;
    int wywolan = 0;
    QWidget* ostatniCel = nullptr;

private:
    Tpodmiana<TwyborDatyTekst> Fhak{WybierzDateTekst, [this](QWidget*, QWidget* cel, QString& tekst) {
                                        ++wywolan;
                                        ostatniCel = cel;
                                        otrzymany = tekst;
                                        if (!odpowiedz)
                                            return false;
                                        tekst = data;
                                        return true;
                                    }};
};
