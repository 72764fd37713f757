// The walks over the payments a payroll window has open: the five tests of a
// payment, the global and per-person sums, the payments of a person one by
// one, on a firm file whose payments were calculated and stored.
#include "../domain/PlaceTestowe.h"
#include "FirmaTestowa.h"
#include "ZrodloWyplatTestowe.h"

#include "database/Firma.h"
#include "database/FunkcjePlacowe.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/OpisyWyplat.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"

namespace {

class FunkcjePlacowe : public FirmaTestowa {
protected:
    ParametryPlacTestu parametry;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        parametry.Ustaw();
    }
    void TearDown() override
    {
        parametry.Przywroc();
        FirmaTestowa::TearDown();
    }

    static TrekordPlac Pensja(int idOsoby, double kwota, int rok = 2025, int msc = 3)
    {
        TrekordPlac r;
        r.Czysc();
        r.Godnosc.IDosoby = idOsoby;
        r.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = kwota;
        r.WstawSchematPlacy13(SchematEtat(), 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return r;
    }
    // A contract of 150.00 taxed at the flat rate: 18 to the tax office, net 103.13.
    static TrekordPlac Ryczalt(int idOsoby)
    {
        TrekordPlac r = Pensja(idOsoby, 150);
        TschematPlacowy s = SchematEtat();
        s.spSklaChorob = 0;
        s.spKosztUzysk = 0;
        s.spOdliPodatk = 0;
        r.TypPlacy = tp_Umowna;
        r.WstawSchematPlacy13(s, 1.67);
        r.DoRyczaltu = true;
        r.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return r;
    }
    static void UstawKadry(int id, const char* kolumna, const QVariant& v)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ") + QString::fromLatin1(kolumna) + " = "
                                 + TtekstSQL::Wartosc(v) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    static int ListaMsc(int rok, int msc)
    {
        return Lista(TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace")), IndeksMiesiaca(rok, msc));
    }

    // The walk over the payments of a statement, with the HR view of everyone.
    struct Spacer {
        TzrodloWyplatTestowe zrodlo;
        TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
        TFunkcjePlacowe f;
        explicit Spacer(const TtekstSQL& sql) : zrodlo(FirmaTestu().Baza(), sql)
        {
            mk.ParametryOtwarciaKadr(3);
            mk.OtworzKadry(false);
            TparamPlace p;
            p.MP = &zrodlo;
            p.Place = zrodlo.ZbiorWyplat();
            p.MK = &mk;
            p.Kadry = mk.Kadry;
            f.PrzypiszParametry(p);
        }
    };
};

TEST_F(FunkcjePlacowe, DomyslnieBezRyczaltuIZRyczaltem)
{
    const int adam = Osoba(QStringLiteral("Zieliński"), QStringLiteral("Adam"));
    const int jan = Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan"));
    const int lista = ListaMsc(2025, 3);
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(adam, 5000));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Ryczalt(jan));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(adam, 1000));

    Spacer s(ZapytanieWyplatListy(lista));
    TparSumo domyslne;
    EXPECT_EQ(domyslne.psNrSekcPlac, se_RazemWyplat);
    EXPECT_FALSE(domyslne.psRyczaltTak || domyslne.psTstDatList || domyslne.psSumyEkstra);
    EXPECT_FALSE(static_cast<bool>(domyslne.psFunTstUser));

    TrekordPlac sum = s.f.SumyGlobal();
    EXPECT_DOUBLE_EQ(sum.DoWyplaty, 4540.64); // 3 738,19 + 802,45
    EXPECT_DOUBLE_EQ(sum.DoUrzedu, 188);
    EXPECT_DOUBLE_EQ(sum.UbOsobyERC, 822.60);
    EXPECT_TRUE(sum.Godnosc.nazwisko.isEmpty());

    s.f.FPS.psRyczaltTak = true;
    sum = s.f.SumyGlobal();
    EXPECT_DOUBLE_EQ(sum.DoWyplaty, 4643.77);
    EXPECT_DOUBLE_EQ(sum.DoUrzedu, 206);

    // Only other payments, only employment pay.
    s.f.FPS.psNrSekcPlac = se_InneWyplaty;
    EXPECT_DOUBLE_EQ(s.f.SumyGlobal().DoWyplaty, 103.13);
    s.f.FPS.psNrSekcPlac = se_Wynagrodzen;
    EXPECT_DOUBLE_EQ(s.f.SumyGlobal().DoWyplaty, 4540.64);

    // FindWyplata leaves the cursor after the payment found.
    s.f.FPS.Czysc();
    ZbiorDanych* place = s.zrodlo.ZbiorWyplat();
    place->Pierwszy(); // Abacki's flat-rate payment is skipped
    ASSERT_TRUE(s.f.FindWyplata());
    EXPECT_EQ(s.f.Frek.Godnosc.IDosoby, adam);
    EXPECT_TRUE(s.f.Frek.ZNALEZIONO);
    EXPECT_EQ(s.f.Fkad.Godnosc.IDosoby, adam);
    EXPECT_EQ(place->NrRekordu(), 3);
    ASSERT_TRUE(s.f.FindWyplata());
    EXPECT_TRUE(place->Eof());
    EXPECT_FALSE(s.f.FindWyplata());
}

// The same walk on the payments module a payroll-list board opens.
TEST_F(FunkcjePlacowe, SumyNaModulePlac)
{
    const int adam = Osoba(QStringLiteral("Zieliński"), QStringLiteral("Adam"));
    const int jan = Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan"));
    const int lista = ListaMsc(2025, 3);
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(adam, 5000));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Ryczalt(jan));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(adam, 1000));

    std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_LIS(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
    mp->OtworzListePlac(lista, false);
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TparamPlace p;
    p.MP = mp.get();
    p.Xstatus = mp->StatusWyplat();
    p.Place = mp->ZbiorWyplat();
    p.MK = &mk;
    p.Kadry = mk.Kadry;
    TFunkcjePlacowe f;
    f.PrzypiszParametry(p);
    EXPECT_TRUE(f.Fparam.Xstatus.ToLista);
    EXPECT_EQ(f.Fparam.Xstatus.IDpozycji, lista);

    const TrekordPlac sum = f.SumyGlobal();
    EXPECT_DOUBLE_EQ(sum.DoWyplaty, 4540.64); // 3 738,19 + 802,45
    EXPECT_DOUBLE_EQ(sum.DoUrzedu, 188);

    // A payment read by the walk carries the person and the list.
    mp->Place->Pierwszy();
    ASSERT_TRUE(f.FindWyplata());
    EXPECT_EQ(f.Frek.Godnosc.IDosoby, adam);
    EXPECT_EQ(f.Frek.Godnosc.nazwisko, QStringLiteral("Zieliński"));
    EXPECT_EQ(f.Frek.Godnosc.imie, QStringLiteral("Adam"));
    EXPECT_EQ(f.Frek.NazwaListy, TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")));
    EXPECT_EQ(f.Fkad.Godnosc.IDosoby, adam);

    Tgodnosc g;
    g.IDosoby = jan;
    ASSERT_TRUE(f.JestOsoba(g));
    EXPECT_EQ(f.DajWyplate().Godnosc.nazwisko, QStringLiteral("Abacki"));

    // A spare module reopened on a set of both months; the status follows it.
    const int kwiecien = ListaMsc(2025, 4);
    DopiszWyplate(*FirmaTestu().Baza(), kwiecien, Pensja(adam, 1000, 2025, 4));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_ZESTAWY (Nazwa, Tytul, KompletList, KompletWypl, RMpocz, "
                                       "RMkonc) VALUES ('Z', 'T', '1', '1', ")
                             + TtekstSQL::Wartosc(IndeksMiesiaca(2025, 1)) + ","
                             + TtekstSQL::Wartosc(IndeksMiesiaca(2025, 12)) + ")");
    TeleSpisuZest zestaw;
    zestaw.IDZESTAWY = static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
    std::unique_ptr<TModulPlace> zapas(TModulPlace::Create(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
    p.MP = zapas.get();
    p.ToZapas = true;
    f.PrzypiszZapasOpenZestaw(zestaw, p);
    EXPECT_EQ(f.Fparam.Place, zapas->Place);
    EXPECT_EQ(f.Fparam.Xstatus.IDpozycji, zestaw.IDZESTAWY);
    EXPECT_FALSE(f.Fparam.Xstatus.ToLista);
    EXPECT_EQ(f.Fparam.Xstatus.RMkoncZes, IndeksMiesiaca(2025, 4));
    EXPECT_DOUBLE_EQ(f.SumyGlobal().DoWyplaty, 4540.64 + 802.45);
}

TEST_F(FunkcjePlacowe, ImiennicySumowaniKazdyWCalosci)
{
    const int pierwszy = Osoba(QStringLiteral("Zieliński"), QStringLiteral("Adam"));
    const int drugi = Osoba(QStringLiteral("Zieliński"), QStringLiteral("Adam"));
    const int lista = ListaMsc(2025, 3);
    // Stored interleaved: only the person order keeps each namesake together.
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(drugi, 1000));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(pierwszy, 5000));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(drugi, 5000));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(pierwszy, 1000));

    Spacer s(ZapytanieWyplatListy(lista));
    ZbiorDanych* place = s.zrodlo.ZbiorWyplat();
    place->Pierwszy();
    std::vector<int> osoby;
    while (!place->Eof()) {
        const TrekordPlac sum = s.f.SumyOsoby();
        osoby.push_back(sum.Godnosc.IDosoby);
        EXPECT_TRUE(sum.ZNALEZIONO);
        EXPECT_DOUBLE_EQ(sum.DoWyplaty, 4540.64) << sum.Godnosc.IDosoby;
        EXPECT_DOUBLE_EQ(sum.DoUrzedu, 188);
    }
    EXPECT_EQ(osoby, (std::vector<int>{pierwszy, drugi}));

    // The payments one by one; a person's first payment comes back even when it fails the test.
    s.f.FPS.psFunTstUser = [](const TrekordPlac& r) { return r.WarPlacyStaw > 2000; };
    place->Pierwszy();
    std::vector<TrekordPlac> a;
    TrekordPlac pierwsza;
    s.f.DajWyplaty(a, pierwsza);
    EXPECT_DOUBLE_EQ(pierwsza.WarPlacyStaw, 5000);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(a[0].ZNALEZIONO);
    s.f.DajWyplaty(a, pierwsza);
    EXPECT_EQ(pierwsza.Godnosc.IDosoby, drugi);
    EXPECT_DOUBLE_EQ(pierwsza.WarPlacyStaw, 1000); // the second namesake's first payment, stored first
    ASSERT_EQ(a.size(), 1u);
    EXPECT_DOUBLE_EQ(a[0].WarPlacyStaw, 5000);
    EXPECT_TRUE(place->Eof());

    // Nothing passes: the identity stays, the sum is empty and the cursor moves on.
    s.f.FPS.psFunTstUser = [](const TrekordPlac&) { return false; };
    place->Pierwszy();
    const TrekordPlac nic = s.f.SumyOsoby();
    EXPECT_EQ(nic.Godnosc.IDosoby, pierwszy);
    EXPECT_EQ(nic.Godnosc.nazwisko, QStringLiteral("Zieliński"));
    EXPECT_FALSE(nic.ZNALEZIONO);
    EXPECT_DOUBLE_EQ(nic.DoWyplaty, 0);
    EXPECT_EQ(place->NrRekordu(), 3);
    EXPECT_EQ(s.f.Frek.Godnosc.IDosoby, drugi);

    // Finding a person moves to the first payment.
    Tgodnosc g;
    g.IDosoby = drugi;
    ASSERT_TRUE(s.f.JestOsoba(g));
    EXPECT_EQ(place->NrRekordu(), 3);
}

TEST_F(FunkcjePlacowe, DataZatrudnieniaIOkresList)
{
    const int adam = Osoba(QStringLiteral("Zieliński"), QStringLiteral("Adam"));
    const int obcy = Osoba(QStringLiteral("Nowak"), QStringLiteral("Ewa"));
    UstawKadry(adam, "Zatrudniony", QStringLiteral("2025-03-15"));
    UstawKadry(obcy, "Zatrudniony", QStringLiteral("2025-03-15"));
    UstawKadry(obcy, "CharZatrud", QStringLiteral("x zlecenie"));
    const int luty = ListaMsc(2025, 2);
    const int marzec = ListaMsc(2025, 3);
    const int bezOkresu = Lista(QStringLiteral("Premie"), 0);
    DopiszWyplate(*FirmaTestu().Baza(), luty, Pensja(adam, 1000, 2025, 2));
    DopiszWyplate(*FirmaTestu().Baza(), luty, Pensja(obcy, 1000, 2025, 2));
    DopiszWyplate(*FirmaTestu().Baza(), marzec, Pensja(adam, 5000));
    DopiszWyplate(*FirmaTestu().Baza(), bezOkresu, Pensja(adam, 1000));

    TeleSpisuZest zestaw;
    zestaw.KompletWypl = true;
    TwykazEleZes elementy(3);
    elementy[0].IDLISTY = luty;
    elementy[1].IDLISTY = marzec;
    elementy[2].IDLISTY = bezOkresu;
    Spacer s(ZapytanieWyplatZestawu(zestaw, elementy));

    struct Przypadek {
        bool tstDat;
        int pocz, konc;
        double doWyplaty;
    };
    const Przypadek przypadki[] = {
        {false, 0, 0, 3738.19 + 3 * 802.45},
        // Adam's February payment is left out, and so is the list without a
        // period (it compares as before any date); Ewa's kind begins with "x".
        {true, 0, 0, 3738.19 + 802.45},
        {false, 24303, 0, 3738.19},         // from March 2025: the list without a period is out
        {false, 0, 24302, 3 * 802.45},      // up to February: index 0 passes an upper bound alone
        {false, 24302, 24302, 2 * 802.45},
    };
    for (const Przypadek& p : przypadki) {
        s.f.FPS.Czysc();
        s.f.FPS.psTstDatList = p.tstDat;
        s.f.FPS.psTstRoMpocz = p.pocz;
        s.f.FPS.psTstRoMkonc = p.konc;
        EXPECT_DOUBLE_EQ(s.f.SumyGlobal().DoWyplaty, static_cast<double>(ZaokraglijDo2(p.doWyplaty)))
            << p.tstDat << " " << p.pocz << " " << p.konc;
    }
}

TEST_F(FunkcjePlacowe, ZapasowyModulIGotoweTesty)
{
    TzrodloWyplatTestowe zrodlo(FirmaTestu().Baza(), ZapytanieWyplatListy(0));
    TparamPlace p;
    p.MP = &zrodlo;
    TeleSpisuZest zestaw;
    zestaw.IDZESTAWY = 4;
    EXPECT_EQ(KomunikatBledu([&] { p.InicjujTabeleZapasZestaw(zestaw); }),
              QStringLiteral("Błąd wewnętrzny: \"TParamPlace\""));
    p.ToZapas = true;
    TFunkcjePlacowe f;
    f.PrzypiszZapasOpenZestaw(zestaw, p);
    EXPECT_EQ(zrodlo.ileOtwarcZestawu, 1);
    EXPECT_EQ(f.Fparam.Place, zrodlo.ZbiorWyplat());
    EXPECT_EQ(f.Fparam.Xstatus.IDpozycji, 1); // the status after the reopening
    EXPECT_EQ(p.Place, nullptr); // the caller's block stays as it was

    TrekordPlac r;
    r.Czysc();
    EXPECT_FALSE(TFunkcjePlacowe::UserTest_WypZwolnUlg(r));
    r.RodzUlgiIn = 2;
    EXPECT_TRUE(TFunkcjePlacowe::UserTest_WypZwolnUlg(r));
    r.RodzUlgiIn = 4;
    EXPECT_FALSE(TFunkcjePlacowe::UserTest_WypZwolnUlg(r));
    r.ToUlgaXX = true;
    EXPECT_TRUE(TFunkcjePlacowe::UserTest_WypZwolnUlg(r));
    r.PrcUzysk = 50.005;
    EXPECT_TRUE(TFunkcjePlacowe::UserTest_Uzysk50proc(r));
    r.PrcUzysk = 20;
    EXPECT_FALSE(TFunkcjePlacowe::UserTest_Uzysk50proc(r));
}

} // namespace

// The block reads the report options of the firm it names: two windows of two
// firms see their own, a change reaches the firm, and a block without a firm
// is refused.
TEST_F(FunkcjePlacowe, OpcjeRaportowBlokuToOpcjeJegoFirmy)
{
    TparamPlace p;
    EXPECT_EQ(KomunikatBledu([&] { p.OpcjeRaportow(); }),
              QStringLiteral("Raport uruchomiono bez opcji raportów otwartej firmy."));
    Tfirma a, b;
    OpcjeRaportowSwojejFirmy(p, a, b);
}
