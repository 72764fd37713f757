/*
 * Presents one ZbiorDanych through IZbiorPol. IndeksPola finds the field by name and then finds
 * its position by comparing pointers. RodzajPola sorts field types into four kinds, and PoleZbioru
 * accepts only domain fields that belong to this adapter.
 */
#include "database/ZbiorPol.h"

int TzbiorPolDS::IndeksPola(const QString& nazwa) const
{
    const Pole* p = m_zbior.ZnajdzPole(nazwa);
    if (!p)
        return -1;
    for (int i = 0; i < m_zbior.LiczbaPol(); ++i)
        if (m_zbior.PoleNr(i) == p)
            return i;
    return -1;
}

TrodzajPolaZbioru TzbiorPolDS::RodzajPola(int i) const
{
    const TtypPola t = m_zbior.PoleNr(i)->Typ();
    if (JestTypemCalkowitym(t))
        return TrodzajPolaZbioru::Calkowite;
    if (t == TtypPola::Float)
        return TrodzajPolaZbioru::Zmienne;
    if (JestTypemTekstu(t))
        return TrodzajPolaZbioru::Tekst;
    return TrodzajPolaZbioru::Inne;
}

Pole* TzbiorPolDS::PoleZbioru(const TpoleZbioru& p) const
{
    // A domain field from another adapter, or one whose Jest() is false, yields nullptr.
    return p.zbior == this && p.Jest() ? m_zbior.PoleNr(p.indeks) : nullptr;
}
