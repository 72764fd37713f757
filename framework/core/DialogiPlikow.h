#pragma once
// The file dialogs (save, open, folder) as a service, like the message
// service: the framework core declares it, the widget layer installs the
// QFileDialog implementation at start-up, tests install a scripted one.
#include "framework/core/Komunikaty.h"

#include <QString>

// The settings of one file dialog.
struct TparDlgPliku {
    QString tytul;
    // Pairs of description and mask joined by "|": "Pliki typu CSV|*.csv".
    QString filtr;
    QString rozszerzenie;      // added to a name typed without one: "csv"
    QString nazwaPliku;        // proposed name
    QString katalog;           // initial folder
    bool pytajNadpisanie = false; // saving: ask before replacing a file
    bool musiIstniec = false;     // opening: the path and the file must exist
};

class TuslugaDialogowPlikow {
public:
    virtual ~TuslugaDialogowPlikow() = default;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString Zapisz(const TparDlgPliku& par, TuchwytOkna wlasciciel) = 0;
    virtual QString Otworz(const TparDlgPliku& par, TuchwytOkna wlasciciel) = 0;
    // The chosen folder, or an empty text.
    virtual QString Katalog(const QString& tytul, const QString& poczatek, TuchwytOkna wlasciciel) = 0;
};

// The installed service; without one every dialog counts as cancelled.
void UstawUslugeDialogowPlikow(TuslugaDialogowPlikow* usluga);
TuslugaDialogowPlikow* UslugaDialogowPlikow();

QString DialogZapisu(const TparDlgPliku& par, TuchwytOkna wlasciciel = nullptr);
QString DialogOtwarcia(const TparDlgPliku& par, TuchwytOkna wlasciciel = nullptr);
// The folder browser starting at katalog (from nowhere when it does not
// exist). True with katalog set when a folder was chosen; katalog stays as it
// was on cancel.
bool WybierzKatalog(const QString& tytul, QString& katalog, TuchwytOkna wlasciciel = nullptr);
