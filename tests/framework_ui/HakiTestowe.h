#pragma once
// Scripted calculator and date-picker hooks: installed for the life of the
// object, they record each call and answer with the prepared value.
#include "framework/ui/HakiNarzedzi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

struct TkalkulatorTestowy {
    bool odpowiedz = true;
    double wartosc = 0;
    int wywolan = 0;
    QWidget* ostatniCel = nullptr;
    TkalkulatorTestowy()
    {
        KalkulatorDlaPola = [this](QWidget*, QWidget* cel, double& wynik, double) {
            ++wywolan;
            ostatniCel = cel;
            if (!odpowiedz)
                return false;
            wynik = wartosc;
            // The real calculator puts its formatted value on the clipboard.
            QGuiApplication::clipboard()->setText(QLocale::c().toString(wartosc, 'f', 2).replace(u'.', u','));
            return true;
        };
    }
    ~TkalkulatorTestowy() { KalkulatorDlaPola = nullptr; }
    TkalkulatorTestowy(const TkalkulatorTestowy&) = delete;
    TkalkulatorTestowy& operator=(const TkalkulatorTestowy&) = delete;
};

struct TkalendarzTestowy {
    bool odpowiedz = true;
    QString data;
    QString otrzymany;
    int wywolan = 0;
    QWidget* ostatniCel = nullptr;
    TkalendarzTestowy()
    {
        WybierzDateTekst = [this](QWidget*, QWidget* cel, QString& tekst) {
            ++wywolan;
            ostatniCel = cel;
            otrzymany = tekst;
            if (!odpowiedz)
                return false;
            tekst = data;
            return true;
        };
    }
    ~TkalendarzTestowy() { WybierzDateTekst = nullptr; }
    TkalendarzTestowy(const TkalendarzTestowy&) = delete;
    TkalendarzTestowy& operator=(const TkalendarzTestowy&) = delete;
};
