/*
 * Merges, clears and derives the fields of the two older calculation formats, and tells from a
 * table from which format on a payment table field exists; a name not in the table exists in every
 * format.
 */
#include "domain/StarePP.h"
#include "domain/ParametryPlac.h"


// Flags are or-ed, so one set on either side stays set; amounts are added.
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

// The real income counts only when a relief was given: with UlgaDlaKS 0 it is 0.
void TstarePP::LiczRPUKS() { RealnyPrzUKS = (UlgaDlaKS > 0) ? PrzychUKS : 0; }

namespace {
struct TpoleOdFormatu {
    const char16_t* nazwa; // payment table field name
    int format;            // first calculation format that uses it
};
constexpr TpoleOdFormatu kPolaOdFormatu[] = {{u"Fvvv", FormatWypDrugi}};
} // namespace

bool FormatNazwyPola(const QString& nazwa, int& format)
{
    for (const TpoleOdFormatu& p : kPolaOdFormatu)
        if (nazwa == QStringView(p.nazwa)) {
            format = p.format;
            return true;
        }
    return false;
}

bool NazwaPolaDlaFormatu(const QString& nazwa, int n)
{
    int f = 0;
    return !FormatNazwyPola(nazwa, f) || n >= f;
}

// A null name, an absent field, has no format (false), yet PoleDlaFormatu lets it through in every
// format.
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
