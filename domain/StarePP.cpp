#include "domain/StarePP.h"

TPPodzysk PolaFormatu;

void TstarePP::Dosumuj(const TstarePP& R)
{
    BezRefundNFZ = BezRefundNFZ || R.BezRefundNFZ;
    WpisUksTAK = WpisUksTAK || R.WpisUksTAK;
    ToUlgDlaKS = ToUlgDlaKS || R.ToUlgDlaKS;
    KchZpodatku += R.KchZpodatku;
    PrzychUKS += R.PrzychUKS;
    RealnyPrzUKS += R.RealnyPrzUKS;
    UlgaDlaKS += R.UlgaDlaKS;
    RoznZalPL2 += R.RoznZalPL2;
}

void TstarePP::ZerujPolaZERO()
{
    BezRefundNFZ = false;
    KchZpodatku = 0;
}

void TstarePP::ZerujPolaJEDEN()
{
    ToUlgDlaKS = false;
    WpisUksTAK = false;
    PrzychUKS = 0;
    RealnyPrzUKS = 0;
    UlgaDlaKS = 0;
    RoznZalPL2 = 0;
}

void TstarePP::LiczRPUKS() { RealnyPrzUKS = (UlgaDlaKS > 0) ? PrzychUKS : 0; }

void CzyscPolaFormatu() { PolaFormatu.pola.clear(); }

void DodajPoleFormatu(const QString& nazwa, int format) { PolaFormatu.pola.push_back({nazwa, format}); }

bool FormatNazwyPola(const QString& nazwa, int& format)
{
    for (const auto& p : PolaFormatu.pola)
        if (p.Nazw == nazwa) {
            format = p.Fmat;
            return true;
        }
    return false;
}

bool NazwaPolaDlaFormatu(const QString& nazwa, int n)
{
    int f = 0;
    return !FormatNazwyPola(nazwa, f) || n >= f;
}

bool FormatPolaDanych(const QString* nazwaPola, int& format)
{
    if (!nazwaPola)
        return false;
    return FormatNazwyPola(*nazwaPola, format);
}

bool PoleDlaFormatu(const QString* nazwaPola, int n)
{
    if (!nazwaPola)
        return true;
    return NazwaPolaDlaFormatu(*nazwaPola, n);
}
