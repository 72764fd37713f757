#include "database/FunkcjePlacowe.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "framework/core/Bledy.h"

void TparamPlace::InicjujTabeleZapasZestaw(const TeleSpisuZest& OpisTablicy)
{
    if (!ToZapas || !MP)
        throw EMojeBledy(QStringLiteral("Błąd wewnętrzny: \"TParamPlace\""));
    MP->OtworzZestawWarunkowo(OpisTablicy);
    Place = MP->ZbiorWyplat();
    Xstatus = MP->StatusWyplat();
}

Tfirma& TparamPlace::WymaganaFirma(const char* narzedzie) const { return WymaganaFirmaNarzedzia(Firma, narzedzie); }

TopcjeRaportow& TparamPlace::OpcjeRaportow() const { return OpcjeRaportowFirmy(Firma); }

void TFunkcjePlacowe::PrzypiszParametry(const TparamPlace& Param)
{
    Fparam = Param;
    FPS.Czysc();
    Fkad.Czysc();
    Frek.Czysc();
    m_wierszeKadr.clear();
    m_kadryIndeksu = nullptr;
    m_ileKadr = -1;
}

void TFunkcjePlacowe::PrzypiszZapasOpenZestaw(const TeleSpisuZest& OpisTablicy, const TparamPlace& Param)
{
    TparamPlace kopia = Param;
    kopia.InicjujTabeleZapasZestaw(OpisTablicy);
    PrzypiszParametry(kopia);
}

TrekordPlac TFunkcjePlacowe::DajWyplate()
{
    TrekordPlac R;
    Fparam.MP->RplacyKompletny(R);
    if (FPS.psFunduszPracy)
        FPS.psFunduszPracy->Rozlicz(R);
    if (FPS.psSumyEkstra)
        R.GenerujEkstra(*FPS.psSumyEkstra);
    return R;
}

TrekordKadr TFunkcjePlacowe::DajRekKadr()
{
    TrekordKadr R;
    TModulKadry* mk = Fparam.MK;
    const int id = Frek.Godnosc.IDosoby;
    ZbiorDanych* kadry = mk->Kadry;
    if (!kadry->Aktywny() || kadry->Pusty() || id <= 0) {
        R.Czysc();
        return R;
    }
    // The index is built once per view of the HR rows and rebuilt when they change.
    if (m_kadryIndeksu != kadry || m_generacjaKadr != kadry->Generacja() || m_ileKadr != kadry->LiczbaRekordow()) {
        m_wierszeKadr.clear();
        m_ileKadr = kadry->LiczbaRekordow();
        m_wierszeKadr.reserve(m_ileKadr);
        for (int nr = m_ileKadr - 1; nr >= 0; --nr)
            m_wierszeKadr.insert(static_cast<int>(kadry->WartoscWiersza(nr, mk->KadryIDOSOBY).toLongLong()), nr);
        m_kadryIndeksu = kadry;
        m_generacjaKadr = kadry->Generacja();
    }
    const auto it = m_wierszeKadr.constFind(id);
    if (it == m_wierszeKadr.constEnd()) {
        R.Czysc();
        return R;
    }
    kadry->UstawNrRekordu(*it + 1);
    if (static_cast<int>(mk->KadryIDOSOBY->Calkowita()) != id) {
        mk->RSkadryStandard(Frek.Godnosc, R);
        return R;
    }
    mk->RkadryStandard(R);
    return R;
}

void TFunkcjePlacowe::DajRekordy()
{
    Frek = DajWyplate();
    // A person's payments stand together: the HR record is read once per person.
    if (!(Fkad.ZNALEZIONO && Fkad.Godnosc.IDosoby == Frek.Godnosc.IDosoby && Frek.Godnosc.IDosoby > 0))
        Fkad = DajRekKadr();
}

bool TFunkcjePlacowe::JestOsoba(const Tgodnosc& G) { return Fparam.MP->JestPierwszaWyplata(G); }

bool TFunkcjePlacowe::TestWyplaty() const
{
    if (FPS.psFunTstUser && !FPS.psFunTstUser(Frek))
        return false;
    if (FPS.psNrSekcPlac == se_Wynagrodzen && Frek.WyplataInna())
        return false;
    if (FPS.psNrSekcPlac == se_InneWyplaty && !Frek.WyplataInna())
        return false;
    if (!FPS.psRyczaltTak && Frek.NaPitRyczalt(Fkad.Nierezydent, Fparam.MP->ParametryObliczen()))
        return false;
    if (FPS.psTstDatList && !Fkad.CharZatrudObcy() && TnazwyList::PorownDaty(Frek.NazwaListy, Fkad.Zatrudniony) < 0)
        return false;
    const int m = TnazwyList::WydajRM(Frek.NazwaListy);
    if (FPS.psTstRoMpocz != 0 && m < FPS.psTstRoMpocz)
        return false;
    if (FPS.psTstRoMkonc != 0 && m > FPS.psTstRoMkonc)
        return false;
    return true;
}

bool TFunkcjePlacowe::FindWyplata()
{
    ZbiorDanych* place = Fparam.Place;
    bool jest = false;
    while (!jest && !place->Eof()) {
        DajRekordy();
        jest = TestWyplaty();
        Frek.ZNALEZIONO = jest;
        place->Nastepny();
    }
    return jest;
}

void TFunkcjePlacowe::Dosumuj(TrekordPlac& suma, const TrekordPlac& R) const
{
    suma.DosumujRekord(R, false);
    if (FPS.psSumyEkstra)
        suma.DosumujEkstra(R, false, *FPS.psSumyEkstra);
}

TrekordPlac TFunkcjePlacowe::SumyGlobal()
{
    TrekordPlac suma;
    suma.Czysc();
    ZbiorDanych* place = Fparam.Place;
    if (!place->Aktywny())
        return suma;
    place->Pierwszy();
    TspacerOdczytu spacer(Fparam.MP);
    while (FindWyplata())
        Dosumuj(suma, Frek);
    return suma;
}

TrekordPlac TFunkcjePlacowe::SumyOsoby()
{
    TrekordPlac suma;
    suma.Czysc();
    ZbiorDanych* place = Fparam.Place;
    if (!place->Aktywny() || place->Eof())
        return suma;
    DajRekordy();
    suma.PrzypiszNaglowek(Frek);
    const int id = Frek.Godnosc.IDosoby;
    while (!place->Eof() && TaSamaOsoba(id)) {
        if (TestWyplaty()) {
            Frek.ZNALEZIONO = true;
            Dosumuj(suma, Frek);
            suma.ZNALEZIONO = true;
        }
        place->Nastepny();
        if (!place->Eof())
            Frek = DajWyplate();
    }
    return suma;
}

void TFunkcjePlacowe::DajWyplaty(std::vector<TrekordPlac>& A, TrekordPlac& R)
{
    A.clear();
    R.Czysc();
    ZbiorDanych* place = Fparam.Place;
    if (!place->Aktywny() || place->Eof())
        return;
    DajRekordy();
    R = Frek;
    const int id = Frek.Godnosc.IDosoby;
    while (!place->Eof() && TaSamaOsoba(id)) {
        if (TestWyplaty()) {
            Frek.ZNALEZIONO = true;
            A.push_back(Frek);
        }
        place->Nastepny();
        if (!place->Eof())
            Frek = DajWyplate();
    }
}

bool TFunkcjePlacowe::UserTest_Uzysk50proc(const TrekordPlac& R) { return R.ToUzysk50proc(); }

bool TFunkcjePlacowe::UserTest_WypZwolnUlg(const TrekordPlac& R)
{
    return R.ToUlgaXX || DobryKodZwolnienia(R.RodzUlgiIn);
}
