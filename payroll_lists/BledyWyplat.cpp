#include "payroll_lists/BledyWyplat.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "shell/HakiSprawdzenWyplat.h"

#include <QWidget>

TLisBledyWyplat::TLisBledyWyplat() = default;
TLisBledyWyplat::~TLisBledyWyplat() = default;

void TLisBledyWyplat::Wykonaj(const TparamPlace& param, Polaczenie* baza, Polaczenie* techniczna)
{
    const ThakiBledowPit& haki = HakiBledowPit();
    WymagajProgramu(haki.Gotowe(), QStringLiteral("Raport błędów wypłat"));
    TModulKadry::WydajPaczkeKadrowa(srk_Zrelacjami, 3, KAD, baza, techniczna);
    TMPstatus status;
    WydajPaczkeListy(param.idPozycji, PLA, status, baza, param.MP->ParametryObliczen(), param.MP->Wartosci(),
                     param.MP->Katalog());
    Frok = status.RokListy;
    Fparametry = param.MP->ParametryObliczen();
    Fbledy = haki.SpisBledow();
    if (Badaj())
        Fbledy->dialog(param.Forma, QString());
    else
        KomunikatOkna(param.Forma, QStringLiteral("Nie znaleziono błędów wypłat."));
}

bool TLisBledyWyplat::Badaj()
{
    return Badaj(HakiBledowPit(), {});
}

bool TLisBledyWyplat::Badaj(const ThakiBledowPit& haki, const std::function<bool()>& przerwij)
{
    Fprzerwano = false;
    PLA.Sortuj_NIC(false);
    PLA.InicjujUniOsoby();
    std::vector<Tgodnosc> osoby;
    PLA.DajGodnosci(osoby);
    Fbledy->inicjuj();
    for (const Tgodnosc& G : osoby) {
        std::vector<TrekordPlac> wyplaty;
        PLA.DajPakeOsoby(G, wyplaty);
        if (wyplaty.empty())
            continue;
        const TrekordKadr K = KAD.RekPana(G);
        int bledy = K.ZNALEZIONO ? 0 : BladBrakKadr;
        TrekordPlac suma;
        suma.Czysc();
        for (const TrekordPlac& R : wyplaty) {
            suma.DosumujRekord(R, false);
            haki.BadajWyplateDlaPit(R, K.CharZatrudObcy(), K.Nierezydent, bledy, Fparametry);
            Fbledy->dopisz(R, bledy, true);
            bledy = 0;
        }
        double nadwyzka = 0;
        const double zwolniony = static_cast<double>(
            Zaokraglij(2, static_cast<Extended>(suma.PrzychUlgaXX) + static_cast<Extended>(suma.PrzychUInna)));
        if (haki.PonadLimitUlgiXX(Frok, nadwyzka, zwolniony))
            Fbledy->dopiszELimitZW(G);
        if (przerwij && przerwij()) {
            Fprzerwano = true;
            break;
        }
    }
    return Fbledy->zawiera();
}
