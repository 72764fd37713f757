#include "dialogs/InstalatorDialogow.h"

#include "dialogs/DrukDokumentu.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/HakKomunikatow.h"
#include "framework/ui/HakiNarzedzi.h"

void ZainstalujDialogi()
{
    KalkulatorDlaPola = PokazKalkulatorDlaPola;
    WybierzDateTekst = PokazWyborDatyTekst;
    HakPrzedKomunikatem = TDlgCzekaj::UkryjOtwarte;
    // The editors fit their lines to the printer the page setup changes.
    DrukarkaEdytora().obszar = [](int& szerokosc, int& wysokosc) {
        QPoint pix, uzyt, fiz;
        QMargins marg;
        if (!InfoDrukarkiOK(pix, uzyt, fiz, marg))
            return false;
        szerokosc = uzyt.x();
        wysokosc = uzyt.y();
        return true;
    };
}
