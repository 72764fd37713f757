/*
 * Runs the payout error check for a list set. It loads the set's payments and HR data into the
 * payroll list's checker, runs the walk with the declarations' checks as hooks, and shows either
 * the error report or a no-errors message.
 */
#include "reports/ZesBledyWyplat.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "declarations/AnalizaPit.h"
#include "declarations/SpisErrPit.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/Komunikaty.h"

#include <QCoreApplication>
#include <QScopeGuard>

void TzesBledyWyplat::Wykonaj(const TparamPlace& blok)
{
    auto* MP = dynamic_cast<TModulPlace*>(blok.MP);
    WymagajKomunikat(MP != nullptr && blok.MK != nullptr, QStringLiteral("XBrak danych wypłat zestawu"));
    auto* czekaj = qobject_cast<TDlgCzekaj*>(blok.FmaCzekaj);
    if (czekaj)
        czekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), true);
    // Hides the wait window on any exit, including a cancelled walk or an exception; it is
    // dismissed once the window is hidden explicitly.
    auto ukryj = qScopeGuard([czekaj] {
        if (czekaj)
            czekaj->hide();
    });
    ThakiBledowPit haki;
    haki.BadajWyplateDlaPit = BadajWyplateDlaPit;
    haki.PonadLimitUlgiXX = PonadLimitUlgiXX;
    Fbadanie.Fbledy = std::make_unique<TspisErrPit>();
    Fbadanie.Frok = blok.Xstatus.RokKoncZes;
    Fbadanie.Fparametry = MP->ParametryObliczen();
    MP->PaczkaKompletNaWynos(Fbadanie.PLA);
    blok.MK->PaczkaKadrNaWynos(Fbadanie.KAD, srk_Standard);
    // The callback pumps events and reports a cancel; without a wait window the walk cannot be
    // cancelled.
    const bool bledy = Fbadanie.Badaj(haki, [czekaj] {
        QCoreApplication::processEvents();
        return czekaj && czekaj->Fanulowano;
    });
    // A cancelled walk ends silently.
    if (Fbadanie.Fprzerwano)
        return;
    ukryj.dismiss();
    if (czekaj)
        czekaj->hide();
    if (bledy)
        Fbadanie.Fbledy->dialog(blok.Forma, QString());
    else
        KomunikatOkna(blok.Forma, QStringLiteral("Nie znaleziono błędów wypłat."));
}

void BledyWyplatZestawu(const TparamPlace& blok)
{
    TzesBledyWyplat bledy;
    bledy.Wykonaj(blok);
}
