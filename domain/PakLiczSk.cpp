/*
 * Computes a payment's component slots in place and adds them to its sums and contribution bases.
 * Inicjuj resets every sum and points the package at the caller's slots, which must outlive the
 * calculation. LiczStandard then fills slots 1..LiczbaSlotowSK in order, and each slot adds to the
 * sums that later slots may read. LiczMetodaBN runs once the gross and net are known: it fills the
 * percentage-of-gross and percentage-of-net slots and adds them to the signed sums, but to no
 * base.
 */
#include "domain/PakLiczSk.h"

#include "framework/core/Zaokraglanie.h"

void TPakLiczSk::Inicjuj(TskladnikiListy& SL, double Wynagr, double sDzienna, double sGodzino)
{
    *this = TPakLiczSk();
    WynagZas = Wynagr;
    staDzien = sDzienna;
    stawGodz = sGodzino;
    aSklaLis.lista = &SL;
}

void TPakLiczSk::DodajZnak(const TskladnikPlacy& s, double v)
{
    // A deduction adds its unsigned amount SKzloty to suUjemne, while the signed v goes into
    // suSkladn.
    if (s.SKopis.SKminus)
        suUjemne += s.SKzloty;
    else
        suDodatn += s.SKzloty;
    suSkladn += v;
    if (s.SKopis.SKtoNatura())
        suNatura += v;
}

void TPakLiczSk::DodajPodstawy(const TskladnikPlacy& s, double v)
{
    const TopisSkladnika& o = s.SKopis;
    if (o.SKdoPrzych()) {
        suPrzych += v;
        if (o.SKdoUlgiXX())
            suUlgaXX += v;
        // suPtrPrz collects only deductions that enter income; me_PrcWynMp in later slots
        // subtracts it from the base pay.
        if (o.SKminus)
            suPtrPrz += s.SKzloty;
    }
    if (o.SKdoBrutta())
        suBrutto += v;
    if (o.SKdoUbSpol())
        poSpolec += v;
    if (o.SKdoUzdrow())
        poZdrowo += v;
    if (o.SKdoFpracy())
        poFpracy += v;
    if (o.SKdoFgwaSw())
        poFGwaSw += v;
    if (o.SKdoFemPom())
        poFemPom += v;
}

void TPakLiczSk::LiczStandard()
{
    for (int n = 1; n <= LiczbaSlotowSK; ++n) {
        TskladnikPlacy& s = aSklaLis[n];
        const TopisSkladnika& o = s.SKopis;
        // The cheap tests first: most slots have no method at all.
        if (!o.MetodaOK() || o.MetBruNet() || o.Pusty())
            continue;
        const double wd = s.SKodczyt[1];
        const Extended w = wd;
        // The reading as a fraction: a reading of 10 gives 0.10.
        const Extended p = 0.01L * w;
        Extended kwota = 0;
        // The commonest methods are rounded in double arithmetic, bit for bit
        // as the extended product would be.
        switch (o.SKmetoda) {
        case me_KwotaKlw: s.SKzloty = ZaokraglijDo2D(wd); break;
        case me_DnStawka: s.SKzloty = ZaokraglijIloczynDo2D(wd, staDzien); break;
        case me_GoStawka: s.SKzloty = ZaokraglijIloczynDo2D(wd, stawGodz); break;
        case me_PrcWynag: s.SKzloty = ZaokraglijProcentDo2D(wd, WynagZas); break;
        default:
            switch (o.SKmetoda) {
            case me_DnStaPrc: kwota = p * staDzien * o.SKwparam; break;
            case me_DniWyn30: kwota = w * WynagZas / 30; break;
            case me_GoStaPrc: kwota = p * stawGodz * o.SKwparam; break;
            // These two see only the slots above them: the sums grow slot by slot.
            case me_PrcWynMp: kwota = (static_cast<Extended>(WynagZas) - suPtrPrz) * p; break;
            case me_PrcSumPs: kwota = (static_cast<Extended>(WynagZas) + suSkladn) * p; break;
            // Any other method gives 0.
            default: kwota = 0; break;
            }
            s.SKzloty = static_cast<double>(ZaokraglijDo2(kwota));
            break;
        }
        // The sums take the signed value, so deductions lower suSkladn and the bases.
        const double v = s.ZeZnakiem();
        DodajZnak(s, v);
        DodajPodstawy(s, v);
    }
}

void TPakLiczSk::LiczMetodaBN(double brutto, double netto)
{
    for (int n = 1; n <= LiczbaSlotowSK; ++n) {
        TskladnikPlacy& s = aSklaLis[n];
        const TopisSkladnika& o = s.SKopis;
        if (!o.MetBruNet() || o.Pusty())
            continue;
        // me_PrcBrutt takes the gross; every other method handled here takes the net.
        s.SKzloty = ZaokraglijProcentDo2D(s.SKodczyt[1], o.SKmetoda == me_PrcBrutt ? brutto : netto);
        // Computed after the tax: no base, income or gross may change now.
        DodajZnak(s, s.ZeZnakiem());
    }
}
