// The firm record module and the firm description: a firm made from the
// template as the firm management makes it, its description read and saved
// key by key, contract counters that never pretend to be stored, and the
// firm's data filled into documents.
#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "database/OpisFirmy.h"
#include "domain/WartosciFirmy.h"

#include <gtest/gtest.h>
#include <optional>

#include "PlikiProgramuTest.h"
#include "ZestawTestowy.h"

class ModulFirmaTest : public FolderProgramuTestowy {
protected:
    std::unique_ptr<TModulBazy> baza;
    TModulFirma* firma = nullptr; // the test firm's own

    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        baza = BazaTechnZAdminem();
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Firma Próbna"));
        FirmaTestu().Otworz(QStringLiteral("Firma Próbna"));
        firma = &FirmaTestu().ModulFirmy();
        FirmaTestu().Wartosci() = TwartosciFirmy{};
    }
    void TearDown() override
    {
        firma = nullptr;
        baza.reset();
        FirmaTestu().Wartosci() = TwartosciFirmy{};
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }

    QVariant Kolumna(const char* kolumna)
    {
        return FirmaTestu().Baza()->Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_FIRMA").arg(QLatin1String(kolumna))));
    }
    void UstawPole(const QString& klucz, const QString& wartosc)
    {
        for (TpoleFirmy& p : FirmaTestu().PolaOpisu().aPola)
            if (p.Kontrol == klucz) {
                p.sWarPol = wartosc;
                return;
            }
        FAIL() << "no field " << klucz.toStdString();
    }
};

TEST_F(ModulFirmaTest, NowaFirmaOtwartaDlaWszystkichZLicznikamiOdZera)
{
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET NumZlecen = 5, NumDzielo = 7, PrzelOstat = 2, "
                                       "UPRAWNIENI = 'XYZ'"));
    firma->UstawParamStartowe(QStringLiteral("[FirmaDane]\r\nF_NIP=1234563218\r\n"), QStringLiteral("przelew"));
    EXPECT_EQ(Kolumna("NumZlecen").toInt(), 0);
    EXPECT_EQ(Kolumna("NumDzielo").toInt(), 0);
    EXPECT_EQ(Kolumna("PrzelOstat").toInt(), 0);
    EXPECT_EQ(Kolumna("UPRAWNIENI").toString(), QString());
    EXPECT_EQ(Kolumna("Parametry").toString(), QStringLiteral("[FirmaDane]\r\nF_NIP=1234563218\r\n"));
    EXPECT_EQ(Kolumna("PrzelParam").toString(), QStringLiteral("przelew"));
    EXPECT_EQ(Kolumna("KtaktOstat").toString(), QStringLiteral(";"));

    // The allowed-user list reads as open, not as a damaged one.
    Tfirma druga(&FirmaTestu().Instalacja());
    druga.Otworz(QStringLiteral("Firma Próbna"));
    TstanUprawnionych stan = TstanUprawnionych::Uszkodzona;
    baza->PersFirm_WydajUprawnieni(druga, nullptr, &stan);
    EXPECT_EQ(stan, TstanUprawnionych::Otwarta);
    EXPECT_FALSE(firma->Firmy->Aktywny());
}

TEST_F(ModulFirmaTest, LicznikUmowZapisanyAlboBladBezZmiany)
{
    firma->UstawParamStartowe(QString(), QString());
    ZapiszNumeracjeUmow(FirmaTestu(), TrodzajUmowy::Zlecenie, 8);
    EXPECT_EQ(Kolumna("NumZlecen").toInt(), 8);
    EXPECT_EQ(Kolumna("NumDzielo").toInt(), 0); // a commission touches its own counter only
    EXPECT_EQ(FirmaTestu().Wartosci().N_NUMER_UZ, 8);

    FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER odmowa BEFORE UPDATE ON TBL_FIRMA "
                                       "BEGIN SELECT RAISE(ABORT, 'zapis odrzucony'); END"));
    const QString blad = KomunikatBledu([] { ZapiszNumeracjeUmow(FirmaTestu(), TrodzajUmowy::Zlecenie, 9); });
    EXPECT_TRUE(blad.contains(QStringLiteral("zapis odrzucony"))) << blad.toStdString();
    EXPECT_EQ(Kolumna("NumZlecen").toInt(), 8);
    EXPECT_EQ(FirmaTestu().Wartosci().N_NUMER_UZ, 8);
    EXPECT_FALSE(firma->Firmy->Aktywny());

    // The other writes report their failure too.
    QStringList opis{QStringLiteral("[FirmaDane]")};
    EXPECT_THROW(firma->PiszCzytParametry(true, opis), EMojeBledy);
    int zakladka = 3;
    EXPECT_THROW(firma->FirmaPrzelejZakladka(true, zakladka), EMojeBledy);
}

TEST_F(ModulFirmaTest, NieczytelnaFirmaDajeKomunikatSilnikaIRade)
{
    CzytajOpisFirmy(FirmaTestu());
    FirmaTestu().Wartosci().F_NIP = QStringLiteral("5261000000");
    const size_t pol = FirmaTestu().PolaOpisu().aPola.size();
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("DROP TABLE TBL_FIRMA"));
    // The description stays as it was.
    EXPECT_TRUE(KomunikatBledu([] { CzytajOpisFirmy(FirmaTestu()); }).endsWith(RadaNieczytelnejFirmy()));
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("5261000000"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().aPola.size(), pol);

    const QString blad = KomunikatBledu([&] { firma->OdczytKontrolnyFirmy(); });
    ASSERT_TRUE(blad.endsWith(RadaNieczytelnejFirmy())) << blad.toStdString();
    EXPECT_FALSE(blad.startsWith(QStringLiteral("\r\n"))); // the engine's message comes first
    EXPECT_TRUE(RadaNieczytelnejFirmy().endsWith(QStringLiteral("cały plik bazy danych zawierający tę firmę")));
    EXPECT_TRUE(RadaNieczytelnejFirmy().startsWith(QStringLiteral("\r\n\r\nNIE WCZYTANO PARAMETRÓW OPISU FIRMY !\r\n\r\n")));
}

TEST_F(ModulFirmaTest, OpisWzoruCzytanyIZapisanyBezZmian)
{
    // A firm just copied from the template, as the firm management opens it.
    CzytajOpisFirmy(FirmaTestu());
    const std::vector<TpoleFirmy> przeczytane = FirmaTestu().PolaOpisu().aPola;
    const TwartosciFirmy wartosci = FirmaTestu().Wartosci();
    ZapiszOpisFirmyZFormy(FirmaTestu(), 0);
    FirmaTestu().PolaOpisu().Czysc();
    FirmaTestu().Wartosci() = TwartosciFirmy{};
    CzytajOpisFirmy(FirmaTestu());
    ASSERT_EQ(FirmaTestu().PolaOpisu().aPola.size(), przeczytane.size());
    for (size_t i = 0; i < przeczytane.size(); ++i) {
        EXPECT_EQ(FirmaTestu().PolaOpisu().aPola[i].IDpola, przeczytane[i].IDpola);
        EXPECT_EQ(FirmaTestu().PolaOpisu().aPola[i].sWarPol, przeczytane[i].sWarPol) << przeczytane[i].Kontrol.toStdString();
    }
    EXPECT_EQ(FirmaTestu().Wartosci().F_NAZFIRMY, wartosci.F_NAZFIRMY);
    EXPECT_EQ(FirmaTestu().Wartosci().W_WYDZIALY, wartosci.W_WYDZIALY);

    // A module made later (here one without a connection) does not take the description over.
    {
        TModulFirma drugi;
        EXPECT_NO_THROW(CzytajOpisFirmy(FirmaTestu()));
    }
    EXPECT_NO_THROW(CzytajOpisFirmy(FirmaTestu()));
}

TEST_F(ModulFirmaTest, PusteParametryCzytaneJakoPuste)
{
    FirmaTestu().Wartosci().F_NIP = QStringLiteral("stary");
    firma->UstawParamStartowe(QString(), QString());
    CzytajOpisFirmy(FirmaTestu());
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QString());
    EXPECT_FALSE(FirmaTestu().Wartosci().F_OSOBAFIZ);
    EXPECT_EQ(FirmaTestu().Wartosci().Z_WYPADKOW, 0.0);
    EXPECT_EQ(FirmaTestu().Wartosci().B_NR_BANKU, 1);
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("B_NR_BANKU")), QStringLiteral("1"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("F_OSOBAFIZ")), QStringLiteral("0"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("N_NUMER_UZ")), QStringLiteral("0"));
    // Every key has its entry, and the two derived ones theirs.
    EXPECT_EQ(FirmaTestu().PolaOpisu().aPola.size(), OpisyWartosciFirmy().size() + 2);
}

TEST_F(ModulFirmaTest, NumerBankuOgraniczonyDoTrzech)
{
    firma->UstawParamStartowe(QStringLiteral("[BankiKonta]\r\nB_NR_BANKU=7\r\nB_BANK3=PKO BP\r\nB_KONTO3=12 3456\r\n"),
                              QString());
    CzytajOpisFirmy(FirmaTestu());
    EXPECT_EQ(FirmaTestu().Wartosci().B_NR_BANKU, 3);
    EXPECT_EQ(FirmaTestu().Wartosci().BankWybrany, QStringLiteral("PKO BP"));
    EXPECT_EQ(FirmaTestu().Wartosci().KontoWybrane, QStringLiteral("12 3456"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("B_NR_BANKU")), QStringLiteral("3"));
    QStringList linie{QStringLiteral("Bank: #321, konto: #322")};
    FirmaTestu().PolaOpisu().WstawDaneFirmowe(linie);
    EXPECT_EQ(linie.at(0), QStringLiteral("Bank: PKO BP, konto: 12 3456"));
}

TEST_F(ModulFirmaTest, OpisZFormyWracaKluczPoKluczu)
{
    firma->UstawParamStartowe(QString(), QString());
    CzytajOpisFirmy(FirmaTestu());
    UstawPole(QStringLiteral("F_OSOBAFIZ"), QStringLiteral("1"));           // B
    UstawPole(QStringLiteral("F_NIP"), QStringLiteral("5261000000"));       // S
    UstawPole(QStringLiteral("D_MIASTO"), QStringLiteral("Łódź"));          // S in "AdrDziałaln"
    UstawPole(QStringLiteral("M_MIASTO"), QStringLiteral("Kraków"));        // S in "AdrZamieszk", handled after it
    UstawPole(QStringLiteral("B_NR_BANKU"), QStringLiteral("2"));           // I
    UstawPole(QStringLiteral("B_BANK2"), QStringLiteral("Bank Śląski"));
    UstawPole(QStringLiteral("B_KONTO2"), QStringLiteral("77 0000"));
    UstawPole(QStringLiteral("Z_WYPADKOW"), QStringLiteral("1,67"));        // F
    UstawPole(QStringLiteral("I_JEST_PPK"), QStringLiteral("1"));
    UstawPole(QStringLiteral("W_WYDZIALY"), QStringLiteral("A\r\nB"));
    UstawPole(QStringLiteral("N_NUMER_UZ"), QStringLiteral("17"));          // C
    UstawPole(QStringLiteral("N_NUMER_UD"), QStringLiteral("4"));
    ZapiszOpisFirmyZFormy(FirmaTestu(), 0);

    const QString tekst = Kolumna("Parametry").toString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("[Wydziały]\r\nW_WYDZIALY=A;B\r\n"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("D_MIASTO=Łódź")));
    EXPECT_LT(tekst.indexOf(QStringLiteral("[AdrDziałaln]")), tekst.indexOf(QStringLiteral("[AdrZamieszk]")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("N_NUMER_U"))); // counters live in their columns
    EXPECT_EQ(Kolumna("NumZlecen").toInt(), 17);
    EXPECT_EQ(Kolumna("NumDzielo").toInt(), 4);

    FirmaTestu().Wartosci() = TwartosciFirmy{};
    FirmaTestu().PolaOpisu().Czysc();
    CzytajOpisFirmy(FirmaTestu());
    EXPECT_TRUE(FirmaTestu().Wartosci().F_OSOBAFIZ);
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("5261000000"));
    EXPECT_EQ(FirmaTestu().Wartosci().D_MIASTO, QStringLiteral("Łódź"));
    EXPECT_EQ(FirmaTestu().Wartosci().B_NR_BANKU, 2);
    EXPECT_EQ(FirmaTestu().Wartosci().BankWybrany, QStringLiteral("Bank Śląski"));
    EXPECT_DOUBLE_EQ(FirmaTestu().Wartosci().Z_WYPADKOW, 1.67);
    EXPECT_TRUE(FirmaTestu().Wartosci().JestPPK);
    EXPECT_EQ(FirmaTestu().Wartosci().W_WYDZIALY, QStringLiteral("A\r\nB"));
    EXPECT_EQ(FirmaTestu().Wartosci().N_NUMER_UZ, 17);
    EXPECT_EQ(FirmaTestu().Wartosci().N_NUMER_UD, 4);
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("Z_WYPADKOW")), QStringLiteral("1,67"));
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("W_WYDZIALY")), QStringLiteral("A\r\nB"));

    // Departments from a window that ends lines with LF alone, and a rate typed with a point.
    UstawPole(QStringLiteral("W_WYDZIALY"), QStringLiteral("Kadry\nPłace"));
    UstawPole(QStringLiteral("Z_WYPADKOW"), QStringLiteral("0.93"));
    ZapiszOpisFirmyZFormy(FirmaTestu(), SekcjaOpisu(9) | SekcjaOpisu(SekcjaWydzialy));
    EXPECT_EQ(FirmaTestu().Wartosci().W_WYDZIALY, QStringLiteral("Kadry\r\nPłace"));
    EXPECT_DOUBLE_EQ(FirmaTestu().Wartosci().Z_WYPADKOW, 0.93);
}

TEST_F(ModulFirmaTest, BrakKluczaWTabliceNicNieZapisuje)
{
    firma->UstawParamStartowe(QStringLiteral("[AdrSiedziby]\r\nS_MIASTO=Radom\r\n"), QString());
    CzytajOpisFirmy(FirmaTestu());
    UstawPole(QStringLiteral("S_MIASTO"), QStringLiteral("Kielce"));
    std::erase_if(FirmaTestu().PolaOpisu().aPola, [](const TpoleFirmy& p) { return p.Kontrol == QLatin1String("F_NIP"); });
    const QString blad =
        KomunikatBledu([] { ZapiszOpisFirmyZFormy(FirmaTestu(), SekcjaOpisu(3) | SekcjaOpisu(0)); });
    EXPECT_EQ(blad, QStringLiteral("Tablica opisu firmy - brak elementu:  F_NIP"));
    EXPECT_EQ(Kolumna("Parametry").toString(), QStringLiteral("[AdrSiedziby]\r\nS_MIASTO=Radom\r\n"));
    EXPECT_EQ(FirmaTestu().Wartosci().S_MIASTO, QStringLiteral("Radom"));

    // Saving employer data needs the right to write parameters.
    FirmaTestu().UstawUzytkownika(Tuzytkownik());
    EXPECT_THROW(ZapiszOpisFirmyZFormy(FirmaTestu(), SekcjaOpisu(3)), EPrzerwanie);
    EXPECT_EQ(Kolumna("Parametry").toString(), QStringLiteral("[AdrSiedziby]\r\nS_MIASTO=Radom\r\n"));
}

// The module checks a write against the user of the firm it was made on: a
// read-only user is refused with the program's message, an administrator
// writes, a module made without a user refuses at once; the firm keeps no
// password data and, once closed, no user.
TEST_F(ModulFirmaTest, ZapisSprawdzaUzytkownikaFirmy)
{
    firma->UstawParamStartowe(QString(), QStringLiteral("Zlec0=Stara"));
    const QString przed = Kolumna("PrzelParam").toString();
    QStringList nowe{QStringLiteral("Zlec0=Nowa")};

    Tuzytkownik czyta;
    czyta.uuPar = 1;
    czyta.haslo = QStringLiteral("Tajne#123");
    czyta.ZapisHasla = RekordHasla(czyta.haslo);
    FirmaTestu().UstawUzytkownika(czyta);
    EXPECT_TRUE(FirmaTestu().Uzytkownik().haslo.isEmpty());
    EXPECT_TRUE(FirmaTestu().Uzytkownik().ZapisHasla.isEmpty());
    Skrypt().Wyczysc();
    EXPECT_THROW(firma->FirmaPrzelejFirmyZlec(true, nowe), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Użytkownik nie ma uprawnień do zapisywania danych."));
    EXPECT_EQ(Kolumna("PrzelParam").toString(), przed);

    ZalogujAdministratora();
    firma->FirmaPrzelejFirmyZlec(true, nowe);
    QStringList zapisane;
    firma->FirmaPrzelejFirmyZlec(false, zapisane);
    EXPECT_EQ(zapisane, nowe);

    TModulFirma bezUzytkownika{nullptr, FirmaTestu().Baza()};
    QStringList inne{QStringLiteral("Zlec0=Inna")};
    EXPECT_TRUE(KomunikatBledu([&] { bezUzytkownika.FirmaPrzelejFirmyZlec(true, inne); })
                    .contains(QStringLiteral("bez zalogowanego użytkownika")));
    firma->FirmaPrzelejFirmyZlec(false, zapisane);
    EXPECT_EQ(zapisane, nowe);

    FirmaTestu().Zamknij();
    EXPECT_FALSE(FirmaTestu().Uzytkownik().ToAdministrator(false));
}

// Two open firms have two record modules: what one stores the other does not
// see, and closing the first leaves the second working and serving the firm
// description, while the closed firm's module refuses.
TEST_F(ModulFirmaTest, KazdaFirmaMaWlasnyModulRekordu)
{
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Druga"));
    Tfirma druga(&FirmaTestu().Instalacja());
    druga.UstawUzytkownika(FirmaTestu().Uzytkownik());
    druga.Otworz(QStringLiteral("Druga"));
    TModulFirma& b = druga.ModulFirmy();
    ASSERT_NE(&b, firma);
    EXPECT_EQ(b.Baza(), druga.Baza());
    EXPECT_EQ(b.UzytkownikModulu(), &druga.Uzytkownik());

    firma->UstawParamStartowe(QStringLiteral("[FirmaDane]\r\nF_NIP=1111111111\r\n"), QString());
    b.UstawParamStartowe(QStringLiteral("[FirmaDane]\r\nF_NIP=2222222222\r\n"), QString());
    QStringList zlecA{QStringLiteral("Zlec0=A;")}, zlecB{QStringLiteral("Zlec0=B;")};
    firma->FirmaPrzelejFirmyZlec(true, zlecA);
    b.FirmaPrzelejFirmyZlec(true, zlecB);
    int zakladka = 4;
    firma->FirmaPrzelejZakladka(true, zakladka);
    QStringList czytane;
    b.FirmaPrzelejFirmyZlec(false, czytane);
    EXPECT_EQ(czytane, zlecB);
    b.FirmaPrzelejZakladka(false, zakladka);
    EXPECT_EQ(zakladka, 0);
    firma->FirmaPrzelejFirmyZlec(false, czytane);
    EXPECT_EQ(czytane, zlecA);

    FirmaTestu().Zamknij();
    b.FirmaPrzelejFirmyZlec(false, czytane);
    EXPECT_EQ(czytane, zlecB);
    CzytajOpisFirmy(druga);
    EXPECT_EQ(druga.Wartosci().F_NIP, QStringLiteral("2222222222"));
    const QString blad = KomunikatBledu([&] { FirmaTestu().ModulFirmy().FirmaPrzelejFirmyZlec(false, czytane); });
    EXPECT_EQ(blad, QStringLiteral("Moduł danych \"Firma\" utworzono bez połączenia z bazą firmy.")) << blad.toStdString();
    firma = nullptr;
}

// Two firms open at once: each description is read and written through its
// own firm (text, counters, field table), whichever was opened first, and
// the other firm's record stays as it was; a closed firm is refused and
// keeps its values.
TEST_F(ModulFirmaTest, OpisCzytanyIZapisanyPrzezSwojaFirme)
{
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Druga"));
    Tfirma druga(&FirmaTestu().Instalacja());
    druga.UstawUzytkownika(FirmaTestu().Uzytkownik());
    druga.Otworz(QStringLiteral("Druga"));
    firma->UstawParamStartowe(QStringLiteral("[FirmaDane]\r\nF_NIP=1111111111\r\n"), QString());
    druga.ModulFirmy().UstawParamStartowe(QStringLiteral("[FirmaDane]\r\nF_NIP=2222222222\r\n"), QString());
    const auto tekst = [](Tfirma& f) { return f.Baza()->Wartosc(TtekstSQL("SELECT Parametry FROM TBL_FIRMA")).toString(); };
    const auto licznik = [](Tfirma& f) { return f.Baza()->Wartosc(TtekstSQL("SELECT NumZlecen FROM TBL_FIRMA")).toInt(); };

    CzytajOpisFirmy(druga);
    CzytajOpisFirmy(FirmaTestu());
    EXPECT_EQ(druga.Wartosci().F_NIP, QStringLiteral("2222222222"));
    EXPECT_EQ(druga.PolaOpisu().WydajPole(QStringLiteral("F_NIP")), QStringLiteral("2222222222"));
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("1111111111"));

    for (TpoleFirmy& p : druga.PolaOpisu().aPola)
        if (p.Kontrol == QLatin1String("F_NIP"))
            p.sWarPol = QStringLiteral("3333333333");
    ZapiszOpisFirmyZFormy(druga, SekcjaOpisu(0));
    EXPECT_EQ(ZapiszNumeracjeUmow(druga, TrodzajUmowy::Zlecenie, 7), 7);
    int numer = 7;
    EXPECT_FALSE(ZarezerwujNumerUmowy(druga, TrodzajUmowy::Zlecenie, numer));
    EXPECT_EQ(numer, 8);
    EXPECT_TRUE(tekst(druga).contains(QStringLiteral("F_NIP=3333333333")));
    EXPECT_EQ(licznik(druga), 7);
    EXPECT_EQ(tekst(FirmaTestu()), QStringLiteral("[FirmaDane]\r\nF_NIP=1111111111\r\n"));
    EXPECT_EQ(licznik(FirmaTestu()), 0);
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("1111111111"));

    EXPECT_EQ(ZapiszNumeracjeUmow(FirmaTestu(), TrodzajUmowy::Zlecenie, 2), 2);
    EXPECT_EQ(licznik(FirmaTestu()), 2);
    EXPECT_EQ(licznik(druga), 7);

    // The firm opened first is closed first: the other goes on with its own.
    FirmaTestu().Zamknij();
    firma = nullptr;
    druga.Wartosci() = TwartosciFirmy{};
    CzytajOpisFirmy(druga);
    EXPECT_EQ(druga.Wartosci().F_NIP, QStringLiteral("3333333333"));
    EXPECT_EQ(druga.Wartosci().N_NUMER_UZ, 7);
    EXPECT_EQ(KomunikatBledu([] { CzytajOpisFirmy(FirmaTestu()); }),
              QStringLiteral("Nie utworzono modułu danych firmy - opisu firmy nie można odczytać ani zapisać."));
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("1111111111"));
}

TEST_F(ModulFirmaTest, SekcjaEksportuIKatalogPPK)
{
    const QString przed = QStringLiteral("[InneDane]\r\nI_JEST_PPK=1\r\nI_EXPORT_PPK=/dane/ppk\r\n\r\n");
    firma->UstawParamStartowe(przed, QString());
    CzytajOpisFirmy(FirmaTestu());
    EXPECT_TRUE(FirmaTestu().Wartosci().JestPPK);
    TwartosciFirmy w = FirmaTestu().Wartosci();
    w.Z_EXPORT_KEDU = QStringLiteral("/dane/kedu");
    w.I_EXPORT_PPK = QStringLiteral("  ");
    EXPECT_EQ(KatalogEksportuPPK(w), QStringLiteral("/dane/kedu"));
    w.I_EXPORT_PPK = QStringLiteral("/dane/ppk");
    EXPECT_EQ(KatalogEksportuPPK(w), QStringLiteral("/dane/ppk"));

    // The folder of a ZUS export alone is added; the rest stands as it was.
    ZapiszKatalogEksportuZus(FirmaTestu(), QStringLiteral(" /dane/kedu "));
    EXPECT_EQ(Kolumna("Parametry").toString(), przed + QStringLiteral("[RaportyZUS]\r\nZ_EXPORT_KEDU=/dane/kedu\r\n\r\n"));
    EXPECT_EQ(FirmaTestu().Wartosci().Z_EXPORT_KEDU, QStringLiteral("/dane/kedu"));
    EXPECT_TRUE(FirmaTestu().Wartosci().JestPPK);
    EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QStringLiteral("Z_EXPORT_KEDU")), QStringLiteral("/dane/kedu"));
}

namespace {

// Another workstation on the same firm: its own connection to the firm's
// database, its own record module and description values.
struct TinnaFirma {
    Tfirma firma{&FirmaTestu().Instalacja()};
    TinnaFirma()
    {
        firma.UstawUzytkownika(FirmaTestu().Uzytkownik());
        firma.Otworz(QStringLiteral("Firma Próbna"));
        CzytajOpisFirmy(firma);
    }
};

using TwpisyOpisu = std::vector<std::pair<const char*, const char*>>;

void WpiszOpis(Tfirma& f, const TwpisyOpisu& wpisy)
{
    for (const auto& [klucz, wartosc] : wpisy) {
        bool jest = false;
        for (TpoleFirmy& p : f.PolaOpisu().aPola)
            if (p.Kontrol == QLatin1String(klucz)) {
                p.sWarPol = QString::fromUtf8(wartosc);
                jest = true;
            }
        ASSERT_TRUE(jest) << klucz;
    }
}

// As the writer lays a text out: a blank line after each section.
const QString OpisDwochStanowisk = QStringLiteral(
    "[FirmaDane]\r\nF_NAZFIRMY=Piekarnia\r\nF_NIP=5261000000\r\n\r\n"
    "[AdrSiedziby]\r\nS_MIASTO=Radom\r\nS_TELEFON=111\r\n\r\n"
    "[OgolneZUS]\r\nZ_WYPADKOW=1,67\r\n\r\n"
    "[InneDane]\r\nI_EXPORT_PPK=/dane/ppk/\r\n\r\n"
    "[Wydziały]\r\nW_WYDZIALY=Biuro;Kadry;Magazyn\r\n\r\n");

} // namespace

// Two workstations save the firm description from what each read before the
// other saved: what the later one left alone keeps what the other stored (a
// value cleared, a department removed), and its own changes are stored onto
// it. The departments merge as lists, the counters are only raised.
TEST_F(ModulFirmaTest, ZapisDrugiegoStanowiskaZostajeGdyTuZmienionoInneKlucze)
{
    const struct {
        const char* przypadek;
        TwpisyOpisu inne;      // saved meanwhile on the other workstation
        TwpisyOpisu tutaj;     // then saved here
        TwpisyOpisu wynik;     // stored afterwards
    } przypadki[] = {
        {"NIP cleared there, phone changed here",
         {{"F_NIP", ""}},
         {{"S_TELEFON", "222"}},
         {{"F_NIP", ""}, {"S_TELEFON", "222"}, {"F_NAZFIRMY", "Piekarnia"}}},
        {"NIP cleared there, nothing changed here", {{"F_NIP", ""}}, {}, {{"F_NIP", ""}, {"S_TELEFON", "111"}}},
        {"a department removed there, phone changed here",
         {{"W_WYDZIALY", "Biuro;Kadry"}},
         {{"S_TELEFON", "222"}},
         {{"W_WYDZIALY", "Biuro\r\nKadry"}, {"S_TELEFON", "222"}}},
        {"a department removed there, one added here",
         {{"W_WYDZIALY", "Biuro;Kadry"}},
         {{"W_WYDZIALY", "Biuro;Kadry;Magazyn;Archiwum"}},
         {{"W_WYDZIALY", "Archiwum\r\nBiuro\r\nKadry"}}},
        {"the rate changed there, typed here as stored but with a point",
         {{"Z_WYPADKOW", "3,1"}},
         {{"Z_WYPADKOW", "1.670"}, {"S_MIASTO", " Kielce "}},
         {{"Z_WYPADKOW", "3,1"}, {"S_MIASTO", "Kielce"}}},
        {"the PPK folder changed there, the ZUS folder here",
         {{"I_EXPORT_PPK", "/inny/ppk/"}},
         {{"Z_EXPORT_KEDU", "/dane/zus/"}},
         {{"I_EXPORT_PPK", "/inny/ppk/"}, {"Z_EXPORT_KEDU", "/dane/zus/"}}},
        {"the same phone typed on both", {{"S_TELEFON", "333"}}, {{"S_TELEFON", "333"}}, {{"S_TELEFON", "333"}}},
        {"a lower contract number typed here", {{"N_NUMER_UZ", "9"}}, {{"N_NUMER_UZ", "5"}}, {{"N_NUMER_UZ", "9"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.przypadek);
        firma->UstawParamStartowe(OpisDwochStanowisk, QString());
        CzytajOpisFirmy(FirmaTestu());
        {
            TinnaFirma inna;
            WpiszOpis(inna.firma, c.inne);
            ZapiszOpisFirmyZFormy(inna.firma, 0);
        }
        WpiszOpis(FirmaTestu(), c.tutaj);
        ASSERT_NO_THROW(ZapiszOpisFirmyZFormy(FirmaTestu(), 0));
        TinnaFirma odczyt;
        for (const auto& [klucz, wartosc] : c.wynik) {
            EXPECT_EQ(odczyt.firma.PolaOpisu().WydajPole(QLatin1String(klucz)), QString::fromUtf8(wartosc)) << klucz;
            // This workstation's values hold what is stored.
            EXPECT_EQ(FirmaTestu().PolaOpisu().WydajPole(QLatin1String(klucz)), QString::fromUtf8(wartosc)) << klucz;
        }
    }
    // A counter alone leaves the text as it was.
    EXPECT_EQ(Kolumna("Parametry").toString(), OpisDwochStanowisk);
    EXPECT_EQ(Kolumna("NumZlecen").toInt(), 9);
    // The text keeps its keys where they stood; a key it lacked ends its section.
    firma->UstawParamStartowe(OpisDwochStanowisk, QString());
    CzytajOpisFirmy(FirmaTestu());
    WpiszOpis(FirmaTestu(), {{"S_TELEFON", "444"}, {"S_FAX", "555"}});
    ZapiszOpisFirmyZFormy(FirmaTestu(), 0);
    EXPECT_EQ(Kolumna("Parametry").toString(),
              QString(OpisDwochStanowisk).replace(QStringLiteral("S_TELEFON=111\r\n"), QStringLiteral("S_TELEFON=444\r\nS_FAX=555\r\n")));
}

// The same key changed on both workstations to different values: the later
// save is refused naming it, stores nothing and leaves this workstation's
// values as they were; a second save from what is stored now, with the
// clerk's other change, stores that change alone.
TEST_F(ModulFirmaTest, KluczZmienionyNaObuStanowiskachOdrzucony)
{
    firma->UstawParamStartowe(OpisDwochStanowisk, QString());
    CzytajOpisFirmy(FirmaTestu());
    const TpolaOpisuFirmy przed = FirmaTestu().PolaOpisu();
    {
        TinnaFirma inna;
        WpiszOpis(inna.firma, {{"F_NIP", "1111111111"}, {"W_WYDZIALY", "Biuro;Kadry"}});
        ZapiszOpisFirmyZFormy(inna.firma, 0);
    }
    const QString poInnym = Kolumna("Parametry").toString();
    WpiszOpis(FirmaTestu(), {{"F_NIP", "2222222222"}, {"S_TELEFON", "222"}, {"W_WYDZIALY", "Archiwum;Biuro;Kadry;Magazyn"}});
    const TpolaOpisuFirmy tutaj = FirmaTestu().PolaOpisu();
    std::optional<EKonfliktOpisuFirmy> odmowa;
    try {
        ZapiszOpisFirmyZFormy(FirmaTestu(), 0, przed,
                              [](const TopisWartFirmy& o) { return o.numer == 4 ? QStringLiteral("Firma – NIP") : QString(); });
    } catch (const EKonfliktOpisuFirmy& e) {
        odmowa = e;
    }
    ASSERT_TRUE(odmowa);
    EXPECT_EQ(odmowa->Komunikat(),
              QStringLiteral("Rekord zmieniony przez innego użytkownika - w międzyczasie na innym stanowisku zapisano "
                             "inne dane firmy, które zmieniono także tutaj:\r\n"
                             "   Firma – NIP   (zapisano: 1111111111,  tutaj: 2222222222)\r\n\r\n"
                             "Nie zapisano żadnej zmiany."));
    EXPECT_EQ(Kolumna("Parametry").toString(), poInnym);
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("5261000000"));
    EXPECT_EQ(FirmaTestu().Wartosci().S_TELEFON, QStringLiteral("111"));
    EXPECT_EQ(odmowa->Teraz.WydajPole(QStringLiteral("F_NIP")), QStringLiteral("1111111111"));
    EXPECT_EQ(odmowa->Teraz.WydajPole(QStringLiteral("S_TELEFON")), QStringLiteral("111"));
    EXPECT_EQ(odmowa->Widok.WydajPole(QStringLiteral("F_NIP")), QStringLiteral("1111111111"));
    EXPECT_EQ(odmowa->Widok.WydajPole(QStringLiteral("S_TELEFON")), QStringLiteral("222"));
    EXPECT_EQ(odmowa->Widok.WydajPole(QStringLiteral("W_WYDZIALY")), QStringLiteral("Archiwum\r\nBiuro\r\nKadry"));
    // Without a name the key is named by its section.
    FirmaTestu().PolaOpisu() = tutaj;
    EXPECT_TRUE(KomunikatBledu([&] { ZapiszOpisFirmyZFormy(FirmaTestu(), 0, przed); })
                    .contains(QStringLiteral("   [FirmaDane] F_NIP   (zapisano: 1111111111,  tutaj: 2222222222)")));

    FirmaTestu().PolaOpisu() = odmowa->Widok;
    ZapiszOpisFirmyZFormy(FirmaTestu(), 0, odmowa->Teraz);
    EXPECT_EQ(Kolumna("Parametry").toString(),
              QString(poInnym)
                  .replace(QStringLiteral("S_TELEFON=111"), QStringLiteral("S_TELEFON=222"))
                  .replace(QStringLiteral("W_WYDZIALY=Biuro;Kadry"), QStringLiteral("W_WYDZIALY=Archiwum;Biuro;Kadry")));
    EXPECT_EQ(FirmaTestu().Wartosci().F_NIP, QStringLiteral("1111111111"));
}

// The folder a ZUS export remembers is stored alone: a PPK folder another
// workstation stored meanwhile stays, and this workstation's values take it.
TEST_F(ModulFirmaTest, KatalogEksportuZusZostawiaKatalogPPKInnegoStanowiska)
{
    firma->UstawParamStartowe(OpisDwochStanowisk, QString());
    CzytajOpisFirmy(FirmaTestu());
    {
        TinnaFirma inna;
        WpiszOpis(inna.firma, {{"I_EXPORT_PPK", "/inny/ppk/"}, {"F_NIP", ""}});
        ZapiszOpisFirmyZFormy(inna.firma, 0);
    }
    ZapiszKatalogEksportuZus(FirmaTestu(), QStringLiteral("/dane/zus"));
    TinnaFirma odczyt;
    EXPECT_EQ(odczyt.firma.Wartosci().I_EXPORT_PPK, QStringLiteral("/inny/ppk/"));
    EXPECT_EQ(odczyt.firma.Wartosci().F_NIP, QString());
    EXPECT_EQ(odczyt.firma.Wartosci().Z_EXPORT_KEDU, QStringLiteral("/dane/zus"));
    EXPECT_EQ(FirmaTestu().Wartosci().I_EXPORT_PPK, QStringLiteral("/inny/ppk/"));
    EXPECT_EQ(KatalogEksportuPPK(FirmaTestu().Wartosci()), QStringLiteral("/inny/ppk/"));
}

TEST_F(ModulFirmaTest, DaneFirmyWDokumencie)
{
    FirmaTestu().PolaOpisu().Czysc();
    FirmaTestu().PolaOpisu().LadujPole(4, QStringLiteral("F_NIP"), QStringLiteral("  526-10-00-000  "));
    FirmaTestu().PolaOpisu().LadujPole(400, QStringLiteral("U_SYMBOL"), QStringLiteral("1471"));
    FirmaTestu().PolaOpisu().LadujPole(1, QStringLiteral("F_NAZFIRMY"), QStringLiteral("Firma {Łąka}"));
    FirmaTestu().PolaOpisu().LadujPole(4, QStringLiteral("F_NIP"), QStringLiteral(" 5261000000 ")); // replaces, never doubles
    ASSERT_EQ(FirmaTestu().PolaOpisu().aPola.size(), 3u);
    QStringList linie{QStringLiteral("NIP: #4 koniec"), QStringLiteral("Urząd #400."),
                      QStringLiteral("Nazwa: #1"), QStringLiteral("bez znacznika 4")};
    FirmaTestu().PolaOpisu().WstawDaneFirmowe(linie);
    EXPECT_EQ(linie.at(0), QStringLiteral("NIP: 5261000000 koniec"));
    EXPECT_EQ(linie.at(1), QStringLiteral("Urząd 1471"));
    EXPECT_EQ(linie.at(2), QStringLiteral("Nazwa: Firma \\{\\'a3\\'b9ka\\}"));
    EXPECT_EQ(linie.at(3), QStringLiteral("bez znacznika 4"));
}
