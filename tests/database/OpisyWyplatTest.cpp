// What the payments module opens: a list or a set with the statement that
// selects its payments, values bound, persons in the Polish order.
#include "FirmaTestowa.h"

#include "database/OpisyWyplat.h"
#include "framework/core/Bledy.h"

namespace {

class OpisyWyplat : public FirmaTestowa {
protected:
    static std::vector<int> Wyplaty(const TtekstSQL& sql) { return Identyfikatory(sql, "IDWYPLATY"); }
    // A set stored through the module; its description read back.
    static TopisWyplat OpisZestawu(TeleSpisuZest z, std::initializer_list<int> listy)
    {
        TwykazEleZes el;
        for (int id : listy) {
            TeleZestawu e;
            e.IDLISTY = id;
            el.push_back(e);
        }
        TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        m.ZapiszOpisZestawu(z, el);
        TopisWyplat opis;
        OpisZestawuList(z.IDZESTAWY, opis, FirmaTestu().Baza());
        return opis;
    }
    static TeleSpisuZest Zestaw(int rmPocz, int rmKonc, bool kompletList)
    {
        TeleSpisuZest z;
        z.Nazwa = QStringLiteral("Zes_Test");
        z.RMpocz = rmPocz;
        z.RMkonc = rmKonc;
        z.KompletList = kompletList;
        z.KompletWypl = true;
        return z;
    }
};

TEST_F(OpisyWyplat, ListaPlac)
{
    const int lis = Osoba(QStringLiteral("Lis"), QStringLiteral("Adam"));
    const int los = Osoba(QStringLiteral("Łoś"), QStringLiteral("Ewa"));
    const int maz = Osoba(QStringLiteral("Mazur"), QStringLiteral("Jan"));
    const int l = Lista(QStringLiteral("L2024_03_Płace"), 24291);
    const int inna = Lista(QStringLiteral("L2024_03_Inna"), 24291);
    const int w1 = Wyplata(l, maz, 100);
    const int w2 = Wyplata(l, los, 100);
    const int w3 = Wyplata(l, lis, 100);
    Wyplata(inna, lis, 100);

    TopisWyplat opis;
    OpisListyPlac(l, opis, FirmaTestu().Baza());
    EXPECT_TRUE(opis.ToLista);
    EXPECT_EQ(opis.IDpozycji, l);
    EXPECT_EQ(opis.RMlisty, 24291);
    EXPECT_EQ(opis.RokListy, 2024);
    EXPECT_EQ(opis.Nazwa, "L2024_03_Płace");
    EXPECT_EQ(opis.Tytul, "Tyt");
    EXPECT_EQ(Wyplaty(ZapytanieWyplat(opis)), (std::vector<int>{w3, w2, w1})); // Lis < Łoś < Mazur

    // The joined names come with the payment.
    ZbiorDanych z;
    z.UstawNazwe(QStringLiteral("Wyplaty"));
    z.UstawBaze(FirmaTestu().Baza());
    z.UstawSQL(ZapytanieWyplat(opis));
    z.Otworz();
    EXPECT_EQ(z.PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst(), "Lis");
    EXPECT_EQ(z.PoleONazwie(QStringLiteral("NazwaListy"))->Tekst(), "L2024_03_Płace");

    // A list that does not exist stops the caller after its message.
    opis.Nazwa = QStringLiteral("x");
    EXPECT_THROW(OpisListyPlac(l + 100, opis, FirmaTestu().Baza()), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Błąd odczytu parametrów listy płac");
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    EXPECT_TRUE(opis.Nazwa.isEmpty());
    EXPECT_THROW(OpisZestawuList(999, opis, FirmaTestu().Baza()), EPrzerwanie);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Błąd odczytu parametrów zestawienia listy płac");
}

TEST_F(OpisyWyplat, ZestawyList)
{
    const int a = Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan"), QStringLiteral("Dział 'B'"));
    const int b = Osoba(QStringLiteral("Babacki"), QStringLiteral("Ewa"), QStringLiteral("Dział A"));
    std::vector<int> listy, wyplaty;
    for (int rm = 24290; rm <= 24294; ++rm) { // February to June 2024
        const int l = Lista(QStringLiteral("L2024_%1_P").arg(rm - 24288, 2, 10, QLatin1Char('0')), rm);
        listy.push_back(l);
        wyplaty.push_back(Wyplata(l, a, 100));
    }
    const int wyl = Wyplata(listy[1], b, 100, true); // March, left out of sets that do not take all

    // Whole months March to May: every list of 24291..24293, whatever the positions.
    TopisWyplat opis = OpisZestawu(Zestaw(24291, 24293, true), {listy[0]});
    EXPECT_FALSE(opis.ToLista);
    EXPECT_EQ(opis.Nazwa, "Zes_Test");
    EXPECT_EQ(opis.RMlisty, 0);
    EXPECT_EQ(Wyplaty(ZapytanieWyplat(opis)), (std::vector<int>{wyplaty[1], wyl, wyplaty[2], wyplaty[3]}));

    // No positions: IN () selects nothing.
    opis = OpisZestawu(Zestaw(24291, 24293, false), {});
    EXPECT_TRUE(opis.Zapytanie.contains("IN ()"));
    EXPECT_TRUE(Wyplaty(ZapytanieWyplat(opis)).empty());

    // Chosen lists, in list-name order; KompletWypl false drops a "1" payment and keeps a "0" one.
    TeleSpisuZest z = Zestaw(24290, 24294, false);
    z.KompletWypl = false;
    opis = OpisZestawu(z, {listy[4], listy[1]});
    EXPECT_EQ(Wyplaty(ZapytanieWyplat(opis)), (std::vector<int>{wyplaty[1], wyplaty[4]}));

    // One department: the text travels bound, quotation mark and all.
    z = Zestaw(24290, 24294, true);
    z.ZakresOsob = 2;
    z.Dzial = QStringLiteral("Dział 'B'");
    opis = OpisZestawu(z, {});
    EXPECT_FALSE(opis.Zapytanie.contains("Dział"));
    EXPECT_EQ(opis.WartosciZapytania, QVariantList{QStringLiteral("Dział 'B'")});
    EXPECT_EQ(Wyplaty(ZapytanieWyplat(opis)), wyplaty);

    // One person.
    z.ZakresOsob = 1;
    z.Godnosc.IDosoby = b;
    opis = OpisZestawu(z, {});
    EXPECT_EQ(Wyplaty(ZapytanieWyplat(opis)), (std::vector<int>{wyl}));

    // A description whose values do not match its statement is refused.
    opis.WartosciZapytania.append(1);
    EXPECT_THROW(ZapytanieWyplat(opis), EMojeBledy);
}

} // namespace
