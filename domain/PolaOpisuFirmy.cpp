/*
 * Looks up, stores and publishes the entries held in aPola. Lookups go by key, loading goes by
 * field number, and document filling turns each entry into a "#number" marker.
 */
#include "domain/PolaOpisuFirmy.h"

#include "framework/core/Bledy.h"
#include "framework/core/PolaDokumentu.h"

QString TpolaOpisuFirmy::WydajPole(const QString& klucz) const
{
    // Linear scan; if keys repeat, the first entry with the key wins.
    for (const TpoleFirmy& p : aPola)
        if (p.Kontrol == klucz)
            return p.sWarPol;
    throw EMojeBledy(QStringLiteral("Tablica opisu firmy - brak elementu:  ") + klucz);
}

bool TpolaOpisuFirmy::JestPole(const QString& klucz) const
{
    for (const TpoleFirmy& p : aPola)
        if (p.Kontrol == klucz)
            return true;
    return false;
}

void TpolaOpisuFirmy::LadujPole(int numer, const QString& klucz, const QString& wartosc)
{
    // Matching is by number only, so reloading a number with another key replaces both key and
    // value; an unknown number is appended at the end.
    for (TpoleFirmy& p : aPola)
        if (p.IDpola == numer) {
            p.Kontrol = klucz;
            p.sWarPol = wartosc;
            return;
        }
    aPola.push_back({numer, klucz, wartosc});
}

void TpolaOpisuFirmy::WstawDaneFirmowe(QStringList& linie) const
{
    // Each entry becomes a field with marker "#" plus its number and options "T", and all of them
    // are filled in one pass.
    TpolaNaDokum pola;
    for (const TpoleFirmy& p : aPola) {
        TpoleDokum d;
        d.pd_Marker = QLatin1Char('#') + QString::number(p.IDpola);
        d.pd_Opcje = QStringLiteral("T");
        d.pd_Wartosc = p.sWarPol;
        DodajPoleDokumentu(d, pola);
    }
    WypelnijPolaDokumentu(QStringLiteral("#"), pola, linie, true);
}
