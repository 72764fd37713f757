#include "framework/core/DialogiPlikow.h"

#include <QFileInfo>

namespace {
TuslugaDialogowPlikow* g_dialogi = nullptr;
}

void UstawUslugeDialogowPlikow(TuslugaDialogowPlikow* usluga) { g_dialogi = usluga; }

TuslugaDialogowPlikow* UslugaDialogowPlikow() { return g_dialogi; }

QString DialogZapisu(const TparDlgPliku& par, TuchwytOkna wlasciciel)
{
    return g_dialogi ? g_dialogi->Zapisz(par, wlasciciel) : QString();
}

QString DialogOtwarcia(const TparDlgPliku& par, TuchwytOkna wlasciciel)
{
    return g_dialogi ? g_dialogi->Otworz(par, wlasciciel) : QString();
}

bool WybierzKatalog(const QString& tytul, QString& katalog, TuchwytOkna wlasciciel)
{
    if (!g_dialogi)
        return false;
    const QString poczatek = QFileInfo(katalog).isDir() ? katalog : QString();
    const QString wybrany = g_dialogi->Katalog(tytul, poczatek, wlasciciel);
    if (wybrany.isEmpty())
        return false;
    katalog = wybrany;
    return true;
}
