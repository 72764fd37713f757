// A list of a year the program holds none of the law's yearly values for is
// told once what it takes from which year, and nothing once they are typed.
#include "Modalne.h"
#include "PlanszaTestowa.h"

#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/LisExplorer.h"
#include "payroll_lists/RokBezWartosci.h"
#include "shell/Centrala.h"

#include <QAction>

namespace {

const QString Naglowek2027 = QStringLiteral("!Program nie zna jeszcze wartości ustawowych roku 2027.");

// Every amount and the tax brackets of the year typed as the firm's own.
void WpiszRok(TparametryPlac& p, int rok)
{
    UstawWlasnaStala(p.StaleRoczne, TstalaRoku::MiniWynagr, rok, 5000.00);
    UstawWlasnaStala(p.StaleRoczne, TstalaRoku::PrognozaSW, rok, 9900.00);
    UstawWlasnaStala(p.StaleRoczne, TstalaRoku::SredWyn30k, rok, 297000.00);
    UstawWlasnaStala(p.StaleRoczne, TstalaRoku::PodUspWych, rok, 5940.00);
    p.ProgiPodatku[rok] = {{0, 12, -3600}, {120000, 32, 10800}};
}

TEST(TekstRokuBezWartosci, NamesWhatTheYearTakesFromWhichYearUntilItIsTyped)
{
    TparametryPlac p = DomyslneParametryPlac();
    const QString t = TekstRokuBezWartosci(p, 2027);
    EXPECT_TRUE(t.startsWith(Naglowek2027)) << t.toStdString();
    for (const char* linia : {"Minimalne wynagrodzenie  –  4.806,00 zł z roku 2026",
                              "Prognozowane średnie wynagrodzenie  –  9.420,00 zł z roku 2026",
                              "30 krotność prognozowanego średniego wynagrodzenia do ZUS  –  282.600,00 zł z roku 2026",
                              "|      60% prognozowanego średniego wynagrodzenia  –  5.652,00 zł z roku 2026",
                              "Progi podatku  –  progi roku 2026", "\"Stałe płacowe\"", "\"Progi podatku\""})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linia))) << linia << "\n" << t.toStdString();
    // A year the law's table holds says nothing.
    EXPECT_TRUE(TekstRokuBezWartosci(p, 2026).isEmpty());

    // The minimum wage typed: the rest is still carried.
    UstawWlasnaStala(p.StaleRoczne, TstalaRoku::MiniWynagr, 2027, 5000.00);
    const QString czesc = TekstRokuBezWartosci(p, 2027);
    EXPECT_FALSE(czesc.contains(QStringLiteral("Minimalne wynagrodzenie"))) << czesc.toStdString();
    EXPECT_TRUE(czesc.contains(QStringLiteral("Progi podatku  –  progi roku 2026")));

    WpiszRok(p, 2027);
    EXPECT_TRUE(TekstRokuBezWartosci(p, 2027).isEmpty());
    // 2028 now takes 2027's own values.
    EXPECT_TRUE(TekstRokuBezWartosci(p, 2028).contains(QStringLiteral("Minimalne wynagrodzenie  –  5.000,00 zł z roku 2027")));
}

class RokBezWartosci : public PlanszaTestowa {
protected:
    int Uwagi() const
    {
        int n = 0;
        for (const auto& k : Skrypt().pokazane)
            n += k.tekst.startsWith(Naglowek2027.mid(1)) ? 1 : 0;
        return n;
    }
    void Przelicz(TLISforma* p)
    {
        QAction* a = AkcjaListy(*p, QStringLiteral("AkcjaLiczListe"));
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
};

TEST_F(RokBezWartosci, AListOfAYearWithoutValuesIsToldOnceAndNotAfterTheyAreTyped)
{
    const QString styczen = TnazwyList::UtworzNazwe(2027, 1, QStringLiteral("Płace"));
    const int id = Lista(styczen, 2027 * 12 + 1);
    Pensja(id, styczen, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 4900);
    TLISforma* p = Otworz(id, styczen);
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Przelicz(p);
    EXPECT_EQ(Uwagi(), 1);
    Przelicz(p);
    EXPECT_EQ(Uwagi(), 1) << "told once per list";

    // Another list of the year is told too.
    const QString premie = TnazwyList::UtworzNazwe(2027, 1, QStringLiteral("Premie"));
    const int idPremii = Lista(premie, 2027 * 12 + 1);
    Pensja(idPremii, premie, Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa")), 1000);
    UwagaRokuListy(p, *p->MP); // the first list: already told
    EXPECT_EQ(Uwagi(), 1);
    EXPECT_TRUE(UwagaRokuBezWartosci(nullptr, FirmaTestu().Parametry(), p->MP->FMPstatus.PathFirma, idPremii, 2027));
    EXPECT_EQ(Uwagi(), 2);

    // Once the year's values are typed, a new list of it hears nothing.
    WpiszRok(FirmaTestu().Parametry(), 2027);
    const QString luty = TnazwyList::UtworzNazwe(2027, 2, QStringLiteral("Płace"));
    const int idLutego = Lista(luty, 2027 * 12 + 2);
    EXPECT_FALSE(UwagaRokuBezWartosci(nullptr, FirmaTestu().Parametry(), p->MP->FMPstatus.PathFirma, idLutego, 2027));
    EXPECT_EQ(Uwagi(), 2);
}

// "&NowaLista ..." of the main window: the new list of January 2027 opens and
// is told once; one of December 2026 is not.
TEST_F(RokBezWartosci, ANewListOfAYearWithoutValuesIsToldWhenItIsCreated)
{
    ZainstalujList();
    TCentrala c(nullptr, &FirmaTestu());
    QAction* nowa = c.findChild<QAction*>(QStringLiteral("ACnowaLista"));
    ASSERT_NE(nowa, nullptr);
    const auto utworz = [&](int rok, int msc) {
        WDialogu<TLisExplorer>([rok, msc](TLisExplorer* o) {
            o->UstawOkres(rok, msc);
            o->EdyTytul->setText(QStringLiteral("Płace"));
            Skrypt().odpowiedzi.push_back(mrTak);
            o->Funkcja();
        });
        nowa->trigger();
        QApplication::processEvents();
    };
    Skrypt().Wyczysc();
    utworz(2026, 12);
    EXPECT_EQ(Uwagi(), 0);
    utworz(2027, 1);
    EXPECT_EQ(Uwagi(), 1);
    EXPECT_EQ(Licz(QStringLiteral("TBL_LISTY")), 2);
    for (QWidget* w : c.WydajSpisFormEkranu())
        w->close();
    QApplication::processEvents();
}

TEST_F(RokBezWartosci, AListOfAKnownYearIsToldNothing)
{
    const QString grudzien = TnazwyList::UtworzNazwe(2026, 12, QStringLiteral("Płace"));
    const int id = Lista(grudzien, 2026 * 12 + 12);
    Pensja(id, grudzien, Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan")), 4900);
    TLISforma* p = Otworz(id, grudzien);
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Przelicz(p);
    for (const auto& k : Skrypt().pokazane)
        EXPECT_FALSE(k.tekst.contains(QStringLiteral("nie zna jeszcze"))) << k.tekst.toStdString();
}

} // namespace
