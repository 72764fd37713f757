/*
 * Fills payroll document templates from one payment record. PolaPlac turns the payment's flags,
 * rates, amounts, contribution lines and tax figures into numbered fields through TbudowaPol with
 * the payroll language. WstawPolaPlac hands that list, together with the payment's component sums,
 * to WypelnijSzablon, which rewrites the template's lines. ZawieraPolaPlac is a quick check for
 * whether a template uses "@p" fields at all.
 */
#include "domain/DokumentyPlac.h"

#include "domain/JezykDokumentow.h"
#include "domain/RekordPlac.h"
#include "framework/core/System.h"

bool ZawieraPolaPlac(const QString& Plain) { return Plain.contains(QLatin1String("@p")); }

TpolaNaDokum PolaPlac(const TrekordPlac& R, const QString& dataDokumentu)
{
    TpolaNaDokum pola;
    TbudowaPol b(JezykPlacowy(), pola);
    b.Tekst(5, R.NazwaListy);
    // The pay type becomes a one-character text from ZnakTypuPlacy.
    b.Tekst(6, QString(ZnakTypuPlacy(R.TypPlacy)));
    b.Logiczne(15, R.ToZlece8);
    b.Logiczne(7, R.DoRyczaltu);
    b.Logiczne(17, R.ToAbsoStaz);
    b.Logiczne(11, R.ToUlgaXX);
    b.Logiczne(16, R.ToMlodyXX);
    b.Tekst(19, NazwaZwolnieniaPit(R.RodzUlgiIn, false, true));
    b.Logiczne(21, R.ToPracEmer);
    b.Kwota(8, R.WarPlacyStaw);
    b.Liczba(9, R.DniRobocze);
    b.Liczba(10, R.GodzRobocze);
    b.Kwota(12, R.StawkaDzien);
    b.Kwota(13, R.StawkaGodzi);
    b.Kwota(14, R.Wynagrodz);
    b.Tekst(18, R.TytulUbezp());
    b.Kwota(50, R.SumaSKplus);
    b.Kwota(51, R.SumaSKminus);
    b.Kwota(52, R.SumaSkladn);
    b.Kwota(53, R.Razem);
    b.Kwota(61, R.PodsTeoret);
    b.Liczba(62, R.PrcPPKpdsFir);
    b.Kwota(63, R.WarPPKpdsFir);
    b.Liczba(64, R.PrcPPKpdsPan);
    b.Kwota(65, R.WarPPKpdsPan);
    b.Liczba(262, R.PrcPPKdodFir);
    b.Kwota(263, R.WarPPKdodFir);
    b.Liczba(264, R.PrcPPKdodPan);
    b.Kwota(265, R.WarPPKdodPan);
    b.Kwota(266, R.WarPPKSumFir);
    b.Kwota(267, R.WarPPKSumPan);
    b.Kwota(67, R.WartPPK);
    b.Kwota(269, R.PPKwliczaFir());
    b.Logiczne(268, R.ObnizSklaPPK);
    b.Tekst(66, R.Kod30krotn);

    // One line of contributions: covered, base, then the shares that exist (0: none).
    struct Linia {
        // Each int is a field number for one column of the line; 0 means the line has no such
        // column.
        TrodzajUbezp ru;
        int objety, podstawa, prcOs, warOs, prcFi, warFi, razem;
    };
    // The covered flag and the base are always written. A share writes both its percentage and its
    // value only when its percentage field number is non-zero. The total is written only when
    // razem is non-zero.
    const auto linia = [&](const Linia& l) {
        const TopisUbezp& u = R.Ubezpiecze[l.ru];
        b.Logiczne(l.objety, u.Objety);
        b.Kwota(l.podstawa, u.podstawa);
        if (l.prcOs) {
            b.Liczba(l.prcOs, u.PrcOsoby);
            b.Kwota(l.warOs, u.WarOsoby);
        }
        if (l.prcFi) {
            b.Liczba(l.prcFi, u.PrcFirmy);
            b.Kwota(l.warFi, u.WarFirmy);
        }
        if (l.razem)
            b.Kwota(l.razem, u.WarRazem);
    };
    linia({ru_Emeryt, 71, 73, 74, 75, 76, 77, 78});
    linia({ru_Rentow, 81, 83, 84, 85, 86, 87, 88});
    // The sickness line has only the person's share and no total. The accident line, {101, 103, 0,
    // 0, 104, 105, 0}, writes only fields 101, 103, 104 and 105.
    linia({ru_Chorob, 91, 93, 94, 95, 0, 0, 0});
    linia({ru_Wypadk, 101, 103, 0, 0, 104, 105, 0});
    b.Kwota(111, R.UbOsobyERC);
    b.Kwota(112, R.UbZaklaERW);
    b.Kwota(113, R.UbSpoleczn);
    linia({ru_Zdrowo, 121, 123, 124, 125, 0, 0, 0});
    linia({ru_FunPra, 131, 133, 0, 0, 134, 135, 0});
    linia({ru_FunGwS, 136, 138, 0, 0, 139, 140, 0});
    linia({ru_FunEmP, 141, 143, 0, 0, 144, 145, 0});
    b.Kwota(151, R.UbezpOsoby);
    b.Kwota(152, R.UbezpFirmy);
    b.Kwota(153, R.UbezpRazem);
    b.Kwota(154, R.SumBezUsp);
    b.Kwota(160, R.PrzychUlgaXX);
    b.Kwota(172, R.PrzychUInna);
    b.Kwota(161, R.Brutto);
    b.Kwota(162, R.Przychod);
    b.Logiczne(163, R.UzyskProcent);
    b.Liczba(164, R.PrcUzysk);
    b.Kwota(165, R.WarUzysk);
    b.Kwota(182, R.UlgaEkstra);
    b.Kwota(166, R.Dochod);
    b.Kwota(167, R.DochodRound);
    b.Liczba(168, R.PrcPodatku);
    b.Kwota(169, R.WarPodatku);
    b.Kwota(170, R.Odliczenia);
    b.Kwota(171, R.USplusKCh);
    b.Kwota(173, R.WartoscKCh);
    b.Kwota(176, R.ZalPodatku);
    b.Kwota(178, R.ZalZaniech);
    b.Kwota(179, R.DoUrzedu);
    b.Kwota(180, R.DoWyplaty);
    b.Kwota(183, R.PrzelewGP);
    b.Tekst(299, dataDokumentu);
    b.Liczba(300, R.LiczRozneRM());
    return pola;
}

void WstawPolaPlac(const TkatalogSkladnikow& katalog, const TrekordPlac& R, const QString& dataDokumentu,
                   QStringList& Tresc, const QString& Plain)
{
    // Sums not yet counted by a catalogue are counted by this one.
    TsumySkladnikow sumy = R.SumySklaPla;
    if (!sumy.Fkatalog)
        sumy.Fkatalog = &katalog;
    WypelnijSzablon(JezykPlacowy(), PolaPlac(R, dataDokumentu), &sumy, Tresc, Plain);
}
