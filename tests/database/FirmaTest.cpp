// The open firm as one value: what it holds once open and after closing, and
// the data modules that refuse to be made without a firm's connection or
// without a user.
#include "FirmaTestowa.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/ModulCzas.h"
#include "database/ModulFirma.h"
#include "database/ModulKadry.h"
#include "database/ModulListy.h"
#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/ModulSpisy.h"
#include "database/ModulZestawy.h"
#include "framework/core/Bledy.h"

#include <functional>

class FirmaOtwarta : public FirmaTestowa {};

// A data module is made with its user or not at all.
static_assert(WymagaUzytkownika<TModulKadry, TModKadryPrv::Ttryb, Polaczenie*, Polaczenie*>);
static_assert(WymagaUzytkownika<TModulCzas, Polaczenie*>);
static_assert(WymagaUzytkownika<TModulListy, Polaczenie*>);
static_assert(WymagaUzytkownika<TModulZestawy, Polaczenie*>);
static_assert(WymagaUzytkownika<TModulSkladn, Polaczenie&, TkatalogSkladnikow&>);
static_assert(WymagaUzytkownika<TmodSpisy, Polaczenie&>);
static_assert(WymagaUzytkownika<TModulBazy, Polaczenie&>);

// The document date belongs to the installation: today's until chosen, then
// the same for every firm of that installation and for no other.
TEST(Instalacja, DataDokumentowJestWspolnaDlaFirmInstalacji)
{
    const QString dzis = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    Tinstalacja wspolna;
    Tfirma a(&wspolna), b(&wspolna), inna;
    EXPECT_EQ(b.Instalacja().DataDokumentow(), dzis);
    a.Instalacja().UstawDateDokumentow(QStringLiteral("15.03.2026"));
    EXPECT_EQ(b.Instalacja().DataDokumentow(), QStringLiteral("15.03.2026"));
    EXPECT_EQ(inna.Instalacja().DataDokumentow(), dzis);
}

// The program's settings belong to the installation too: a change made
// through one firm is what every firm of that installation reads, and a firm
// of another installation keeps its own defaults.
TEST(Instalacja, UstawieniaSaWspolneDlaFirmInstalacji)
{
    Tinstalacja wspolna;
    Tfirma a(&wspolna), b(&wspolna), inna;
    a.Instalacja().Ustawienia().FormaDrukuListy = 2;
    a.Instalacja().Ustawienia().WspolnyKatPit = QStringLiteral("/srv/pit");
    EXPECT_EQ(&b.Instalacja().Ustawienia(), &wspolna.Ustawienia());
    EXPECT_EQ(b.Instalacja().Ustawienia().FormaDrukuListy, 2);
    EXPECT_EQ(b.Instalacja().Ustawienia().WspolnyKatPit, QStringLiteral("/srv/pit"));
    EXPECT_EQ(inna.Instalacja().Ustawienia().FormaDrukuListy, 0);
    EXPECT_TRUE(inna.Instalacja().Ustawienia().WspolnyKatPit.isEmpty());
    EXPECT_TRUE(inna.Instalacja().Ustawienia().SumListTak) << "the defaults of a new installation";
}

TEST_F(FirmaOtwarta, OtwartaTrzymaNazwePlikIPolaczenieZamknietaNic)
{
    Tfirma f(&FirmaTestu().Instalacja());
    EXPECT_FALSE(f.Otwarta());
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Druga"));
    f.Otworz(QStringLiteral("Druga"));
    EXPECT_TRUE(f.Otwarta());
    EXPECT_EQ(f.Nazwa(), QStringLiteral("Druga"));
    EXPECT_EQ(f.Plik(), SciezkiTestu().FolderBazFirm + QStringLiteral("Druga.sqlite"));
    EXPECT_EQ(f.OpisPolaczenia().PlikBD, f.Plik());
    EXPECT_EQ(f.Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_FIRMA")).toInt(), 1);
    // Two firm values are two connections: the test's own firm is untouched.
    EXPECT_TRUE(FirmaTestu().Baza()->Polaczone());
    EXPECT_NE(f.Baza(), FirmaTestu().Baza());

    // Opening another firm closes the first; a failed one leaves nothing open.
    f.Otworz(QStringLiteral("Test"));
    EXPECT_EQ(f.Nazwa(), QStringLiteral("Test"));
    EXPECT_THROW(f.Otworz(QStringLiteral("Brak")), EMojeBledy);
    EXPECT_FALSE(f.Otwarta());
    EXPECT_FALSE(f.Baza()->Polaczone());
    EXPECT_TRUE(f.Nazwa().isEmpty());

    f.Otworz(QStringLiteral("Druga"));
    f.Zamknij();
    EXPECT_FALSE(f.Baza()->Polaczone());
    EXPECT_TRUE(f.Plik().isEmpty());
    EXPECT_TRUE(f.OpisPolaczenia().PlikBD.isEmpty());
}

// A module made without a connection never falls back on some open firm.
TEST_F(FirmaOtwarta, ModulBezPolaczeniaJestOdrzuconyOdRazu)
{
    const std::pair<const char*, std::function<void()>> moduly[] = {
        {"Płace", [] { TModulPlace m(nullptr, TModPlacePrv::cel_Lista, nullptr, &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()); }},
        {"Kadry", [] { TModulKadry m(nullptr, TModKadryPrv::tkCREATE_FULL, nullptr, BazaTechnTestu(), FirmaTestu().Uzytkownik()); }},
        {"Czas pracy", [] { TModulCzas m(nullptr, nullptr, FirmaTestu().Uzytkownik()); }},
        {"Listy płac", [] { TModulListy m(nullptr, nullptr, FirmaTestu().Uzytkownik()); }},
        {"Zestawy list", [] { TModulZestawy m(nullptr, nullptr, FirmaTestu().Uzytkownik()); }},
    };
    for (const auto& [nazwa, utworz] : moduly) {
        const QString blad = KomunikatBledu(utworz);
        EXPECT_TRUE(blad.contains(QString::fromUtf8(nazwa)) && blad.contains(QStringLiteral("bez połączenia")))
            << nazwa << ": " << blad.toStdString();
    }
    // The record module of a closed firm has no connection and refuses; the
    // firm opened, its module works on the firm's own connection.
    Tfirma f(&FirmaTestu().Instalacja());
    QStringList lista;
    const QString blad = KomunikatBledu([&] { f.ModulFirmy().PiszCzytParametry(false, lista); });
    EXPECT_TRUE(blad.contains(QStringLiteral("\"Firma\"")) && blad.contains(QStringLiteral("bez połączenia")))
        << blad.toStdString();
    f.Otworz(QStringLiteral("Test"));
    EXPECT_EQ(f.ModulFirmy().Baza(), f.Baza());
    EXPECT_NO_THROW(f.ModulFirmy().PiszCzytParametry(false, lista));
}

// The bank, office and branch lists of an HR module's relations are kept in
// the technical database: a module that reads relations is refused without
// the installation's technical connection; one without relations needs none.
TEST_F(FirmaOtwarta, KadryZRelacjamiWymagajaBazyTechnicznej)
{
    for (const TModKadryPrv::Ttryb tryb : {TModKadryPrv::tkCreate, TModKadryPrv::tkCREATE_FULL}) {
        const QString blad = KomunikatBledu(
            [tryb] { TModulKadry m(nullptr, tryb, FirmaTestu().Baza(), nullptr, FirmaTestu().Uzytkownik()); });
        EXPECT_TRUE(blad.contains(QStringLiteral("\"Kadry\"")) && blad.contains(QStringLiteral("bazą techniczną")))
            << tryb << ": " << blad.toStdString();
    }
    EXPECT_NO_THROW(
        (TModulKadry{nullptr, TModKadryPrv::tkCREATE_BEZRELACJI, FirmaTestu().Baza(), nullptr, FirmaTestu().Uzytkownik()}));
}
