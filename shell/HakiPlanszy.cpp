#include "shell/HakiPlanszy.h"

#include "framework/core/Komunikaty.h"
#include "shell/DefNazwisko.h"
#include "shell/DialogFiltrPK.h"

TfiltrPlanszy::TfiltrPlanszy(T_matkaPlansz& plansza, ImodulPlanszy& modul)
{
    // The modules own their datasets.
    ZbiorDanych* zbior = modul.Zbior();
    QObject* wlasciciel = zbior ? zbior->parent() : nullptr;
    TModulKadry* mk = nullptr;
    TModulPlace* mp = nullptr;
    if (modul.Kadrowy()) {
        mk = dynamic_cast<TModulKadry*>(wlasciciel);
    } else {
        mp = dynamic_cast<TModulPlace*>(wlasciciel);
        for (QObject* o : plansza.findChildren<QObject*>())
            if ((mk = dynamic_cast<TModulKadry*>(o)))
                break;
    }
    Filtr.InicjujFiltr(mk, mp, modul.Kadrowy() ? 10 : plansza.ToPlanszaZestawu ? 50 : 30);
    // The marks live in the board's own module: it answers the mark column.
    if (mp)
        Filtr.UstawNaKalkulacFiltra([mp](const QString& c, const QString& k, int id, QString& t) {
            return mp->WydajTekstKolumny(c, k, id, t);
        });
    else if (mk)
        Filtr.UstawNaKalkulacFiltra([mk](const QString& c, const QString& k, int id, QString& t) {
            return mk->WydajTekstKolumny(c, k, id, t);
        });
}

void TfiltrPlanszy::Wlacz(bool odwroc)
{
    Filtr.UstawInwersjaFiltra(odwroc);
    Filtr.ZalaczFiltrowanie();
}

void TfiltrPlanszy::FiltrujWgZnacznika(bool kadry, const QString& tytul)
{
    Filtr.WylaczFiltrowanie();
    Filtr.WyczyscWarunki();
    Filtr.DopiszWarunek(false, kadry ? rwar_Kadry : rwar_Place, QStringLiteral("CalcFiltr"), tytul, fo_Rowne,
                        QStringLiteral("1"), QString());
    Filtr.ZalaczFiltrowanie();
}

void TfiltrPlanszy::Warunki(QWidget* wlasciciel, Polaczenie& techniczna, const QString& tytul)
{
    DialogFiltrPK(wlasciciel, techniczna, Filtr, tytul);
}

void InstalujHakiPlanszy()
{
    HakFiltraPlanszy = [](T_matkaPlansz& plansza, ImodulPlanszy& modul) -> std::unique_ptr<IfiltrPlanszy> {
        return std::make_unique<TfiltrPlanszy>(plansza, modul);
    };
    // The dialog keeps its own captions; a board always wants the checks.
    HakEdycjiNazwiska = [](QWidget* wlasciciel, const QString&, bool nowa, Tgodnosc& G) {
        const auto* plansza = qobject_cast<const T_matkaPlansz*>(wlasciciel);
        return DialogNazwiska(wlasciciel, !plansza || plansza->ToKadryLubArchiwum, nowa, true, G);
    };
}
