#include "payroll_lists/SpacerListy.h"

#include "database/ModulPlace.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/ParametryPlac.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "shell/MatkaPlansz.h"

#include <QApplication>

QString TspacerListy::RaportPominietych(int ile)
{
    if (ile <= 0)
        return QString();
    return QStringLiteral("Pominięto wypłaty w formacie \"1\" (01.2022 - 06.2022), których nie można przeliczyć: %1")
        .arg(ile);
}

void TspacerListy::DopiszRaportPominietych(QString& raport, int ile)
{
    const QString linia = RaportPominietych(ile);
    if (linia.isEmpty())
        return;
    if (!raport.trimmed().isEmpty())
        raport += QStringLiteral("\r\n\r\n");
    raport += linia;
}

void TspacerListy::OtworzPartie()
{
    Polaczenie* baza = M.Baza();
    // Inside a transaction of the caller, the caller commits.
    if (Fpartia || !baza || baza->WTransakcji())
        return;
    baza->RozpocznijTransakcje();
    Fpartia = true;
    Fposty = 0;
}

void TspacerListy::WycofajPartie()
{
    if (!Fpartia)
        return;
    Fpartia = false;
    Fposty = 0;
    // The rollback reads the view again.
    M.Baza()->WycofajTransakcje();
}

void TspacerListy::ZatwierdzPartie()
{
    if (!Fpartia)
        return;
    Fpartia = false;
    Fposty = 0;
    Polaczenie* baza = M.Baza();
    try {
        baza->ZatwierdzTransakcje();
    } catch (...) {
        try {
            baza->WycofajTransakcje();
        } catch (...) {
            // the failed commit is the one to report
        }
        throw;
    }
}

TwynikSpaceru TspacerListy::Wykonaj(const std::function<void()>& krok)
{
    TwynikSpaceru wynik;
    ZbiorDanych* ds = M.Place;
    // A list opened for reading is never walked to be changed.
    WymagajKomunikat(ds->Aktywny() && !ds->TylkoDoOdczytu,
                     QStringLiteral("!Lista jest otwarta tylko do odczytu  -  nie można jej zmieniać."));
    TDlgCzekaj* czekaj = ZOknemCzekaj ? P.DlgCzekaj : nullptr;
    const bool licznik = ZAnulowaniem || ZLicznikiem;
    ds->WylaczKontrolki();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool kontrolki = true;
    // The cursor, the wait window and the controls come back on every way out;
    // the view is refreshed once, after the walk.
    const auto przywroc = [&] {
        if (!kontrolki)
            return;
        kontrolki = false;
        QApplication::restoreOverrideCursor();
        if (czekaj)
            czekaj->hide();
        ds->WlaczKontrolki();
    };
    try {
        // The wait window lets the pending messages through as it shows.
        if (czekaj && licznik)
            czekaj->AutoStart(M.SzacujRek(), TDlgCzekaj::KomunikatDomyslny(), ZAnulowaniem);
        else if (czekaj)
            czekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), false);
        M.PamietajZnacznik();
        // The current payment's turn; false when the clerk cancelled.
        const auto wyplata = [&] {
            if (M.PlaceDajFormat() == FormatWypJeden) {
                // Its rules are gone: it keeps what it holds.
                ++wynik.PominieteFormat1;
                return true;
            }
            // A step that asked the user something has committed the batch.
            OtworzPartie();
            krok();
            P.ZapiszZmiany();
            ++wynik.Przetworzone;
            if (Fpartia && ++Fposty >= Partia && !JednaTransakcja)
                ZatwierdzPartie();
            if (czekaj && licznik) {
                czekaj->AutoPosuw();
                if (ZAnulowaniem && czekaj->Fanulowano) {
                    wynik.Przerwano = true;
                    return false;
                }
            } else if (czekaj) {
                czekaj->Pokaz();
            }
            return true;
        };
        if (WKolejnosciOdczytu) {
            // A payment an earlier post took out of the filter is not there to step.
            for (const QByteArray& z : ds->ZakladkiWKolejnosciOdczytu())
                if (ds->IdzDoZakladkiJesliJest(z) && !wyplata())
                    break;
        } else {
            ds->Pierwszy();
            while (!ds->Eof() && !ds->Pusty()) {
                const qint64 klucz = M.PlaceIDWYPLATY->Calkowita();
                if (!wyplata())
                    break;
                // A payment that left the filter leaves the cursor on the next one already.
                if (!ds->Eof() && !ds->Pusty() && M.PlaceIDWYPLATY->Calkowita() == klucz)
                    ds->Nastepny();
            }
        }
        ZatwierdzPartie();
        M.SkoczDoZnacznika();
    } catch (...) {
        // What was processed stays: only the payment the step failed on is
        // undone. In one transaction nothing stays.
        try {
            if (ds->JestEdycja())
                ds->Anuluj();
            if (JednaTransakcja)
                WycofajPartie();
            else
                ZatwierdzPartie();
        } catch (...) {
            PokazBiezacyWyjatek();
        }
        try {
            M.SkoczDoZnacznika();
        } catch (...) {
            // the remembered payment may be gone; the walk's own failure goes on
        }
        przywroc();
        try {
            P.OdswiezWidok();
        } catch (...) {
        }
        throw;
    }
    przywroc();
    if (OdswiezNaKoniec)
        P.OdswiezWidok();
    return wynik;
}
