// The domain's view of a dataset: board descriptions and the person-data row
// read real fields by name and by display label.
#include "database/ZbiorPol.h"
#include "database/dostep/TabelaPamieci.h"

#include <gtest/gtest.h>

#include "ZestawTestowy.h"

TEST(ZbiorPol, OpisyIWierszDanychCzytajaPolaZbioru)
{
    // The table has four fields, each given a label, and one row.
    TabelaPamieci t;
    t.DodajPole(QStringLiteral("NAZWISKO"), TtypPola::WideString)->UstawEtykiete(QStringLiteral("Nazwisko"));
    t.DodajPole(QStringLiteral("DZIECI"), TtypPola::Integer)->UstawEtykiete(QStringLiteral("Dzieci"));
    t.DodajPole(QStringLiteral("STAWKA"), TtypPola::Float)->UstawEtykiete(QStringLiteral("Stawka"));
    t.DodajPole(QStringLiteral("URODZ"), TtypPola::Date)->UstawEtykiete(QStringLiteral("Urodzony"));
    t.DodajWierszDanych({QStringLiteral("Nowak"), qlonglong(2), 25.555, 46096.0});
    t.Otworz();
    TzbiorPolDS ds(t);

    // Lookup by name ignores case: "dzieci" finds DZIECI. An unknown name gives a field whose
    // Jest() is false.
    const TpoleZbioru dzieci = PoleONazwie(&ds, QStringLiteral("dzieci"));
    ASSERT_TRUE(dzieci.Jest());
    EXPECT_EQ(ds.PoleZbioru(dzieci), t.PoleONazwie(QStringLiteral("DZIECI")));
    // Integer fields read as Calkowite, Float as Zmienne and Date as Inne.
    EXPECT_EQ(dzieci.Rodzaj(), TrodzajPolaZbioru::Calkowite);
    EXPECT_FALSE(PoleONazwie(&ds, QStringLiteral("BRAK")).Jest());
    EXPECT_EQ(PoleOEtykiecie(&ds, QStringLiteral("Stawka")).Rodzaj(), TrodzajPolaZbioru::Zmienne);
    EXPECT_EQ(PoleOEtykiecie(&ds, QStringLiteral("Urodzony")).Rodzaj(), TrodzajPolaZbioru::Inne);

    TopisPola o;
    o.opNazwa = QStringLiteral("NAZWISKO");
    EXPECT_EQ(TopisyPol::JakoStr(o, &ds), QStringLiteral("Nowak"));

    const TkatalogSkladnikow bezTypow;
    TpolaDaOs w;
    // Inwokacja matches these labels against the fields' labels. "Nieznane" matches no field, so
    // its column stays empty.
    w.Inwokacja(bezTypow, {QStringLiteral("Nazwisko"), QStringLiteral("Dzieci"), QStringLiteral("Stawka"),
                 QStringLiteral("Urodzony"), QStringLiteral("Nieznane")},
                true, false);
    w.DodajStand(&ds);
    // Adding the same row twice sums the numeric columns: 2 + 2 children gives "4". The name and
    // the date are not doubled.
    w.DodajStand(&ds);
    EXPECT_EQ(w.aPola[0].DajTresc(false, 1), QStringLiteral("Nowak"));
    EXPECT_EQ(w.aPola[1].DajTresc(false, 1), QStringLiteral("4"));
    EXPECT_EQ(w.aPola[2].DajTresc(false, 1), QStringLiteral("51,12")); // 2 * 25.56
    EXPECT_EQ(w.aPola[3].DajTresc(false, 1), QStringLiteral("15.03.2026"));
    EXPECT_TRUE(w.aPola[4].DajTresc(false, 1).isEmpty());

    TXpole x;
    // IniStandard takes its title from the label and NumPol from the field's 0-based position, 2
    // for STAWKA. The value stays unrounded.
    x.IniStandard(PoleONazwie(&ds, QStringLiteral("STAWKA")));
    EXPECT_EQ(x.Tytul, QStringLiteral("Stawka"));
    EXPECT_EQ(x.NumPol, 2);
    EXPECT_DOUBLE_EQ(x.WarPol.toDouble(), 25.555);
}
