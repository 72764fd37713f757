#pragma once
// The file dialogs behind the file-dialog service: QFileDialog objects with
// the default suffix, the overwrite prompt and the filters the caller gives.
#include "framework/core/DialogiPlikow.h"

#include <QStringList>

class QFileDialog;

class ToknaDialogowPlikow : public TuslugaDialogowPlikow {
public:
    QString Zapisz(const TparDlgPliku& par, TuchwytOkna wlasciciel) override;
    QString Otworz(const TparDlgPliku& par, TuchwytOkna wlasciciel) override;
    QString Katalog(const QString& tytul, const QString& poczatek, TuchwytOkna wlasciciel) override;
};

// Makes the QFileDialog windows the program's file dialogs; called at start-up.
void ZainstalujOknaDialogowPlikow();

// "Opis|*.a;*.b|Opis2|*.c" -> {"Opis (*.a *.b)", "Opis2 (*.c)"}.
QStringList FiltryDialogu(const QString& filtr);
// Applies the settings to a save (zapis) or open dialog.
void PrzygotujDialogPliku(QFileDialog& dialog, const TparDlgPliku& par, bool zapis);
