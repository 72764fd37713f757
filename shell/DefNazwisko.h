#pragma once
// The dialog in which a board takes a new person's surname, first name and
// mark, or corrects them: on OK each name is trimmed, checked letter by letter
// (the Polish alphabet, or every letter with the foreign-letters switch; blank,
// minus, full stop and the quote marks with the special-characters switch) and
// gets its first letter raised; the mark is empty or a digit 1 to 9.
#include "domain/Godnosc.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TokienkoTekst;

class TDefNazwisko : public QDialog {
public:
    explicit TDefNazwisko(QWidget* wlasciciel);

    bool Fkontroluj = true;

    TokienkoTekst* EdyNazw;
    TokienkoTekst* EdyImie;
    TokienkoTekst* EdyCecha;
    QCheckBox* cbZnakiSpec;
    QCheckBox* cbZnakiObce;
    QLabel* InfoEuroCe;
    QPlainTextEdit* MemoWinCE;
    QGroupBox* GrupaDokumentu;
    TokienkoTekst* EdyDokNazw;
    TokienkoTekst* EdyDokImie;
    QComboBox* ComboCP;
    QPlainTextEdit* MemoZnObce;
    QPushButton* BtnOk;
    QPushButton* BtnAnuluj;

    static const QString EtykietaNazwiska; // "Nazwisko - do 30 znaków"
    static const QString EtykietaImienia;  // "Imię - do 15 znaków"
    static const QString EtykietaCechy;    // "Cecha"

    // The foreign-letters switch: the letter table and the document section.
    void cbZnakiObceClick();
    // The checks of OK; the first failing one shows its message over the
    // dialog and ends with the silent abort, leaving the dialog open.
    void SprawdzIZamknij();

private:
    QString SprawdzNazwe(TokienkoTekst* pole, int limit, const QString& etykieta);
};

// True on OK; godnosc then carries the three texts. A new person's identity
// is emptied before the dialog shows, so Cancel leaves it empty.
bool DialogNazwiska(QWidget* wlasciciel, bool kadryLubArchiwum, bool nowa, bool kontroluj, Tgodnosc& godnosc);
