// A copy of a payroll list of 10 000 payments with every column filled,
// through the catalogue module, in one transaction on a firm database made
// from the template.
#include "WspolneBench.h"

#include "database/ModulListy.h"

#include <QCoreApplication>

namespace {

constexpr int kWyplat = 10'000;

struct Firma : FirmaZWzoru {
    int idListy = 0;

    Firma()
    {
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        p->Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) "
                             "VALUES (1, 24291, 24291, 24291, 'L2024_03_Place', 'Place')"));
        idListy = static_cast<int>(p->OstatniKlucz());
        for (int i = 0; i < 100; ++i)
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Nowak', ")
                       + TtekstSQL::Wartosc(QStringLiteral("Imię%1").arg(i)) + ")");
        // One payment with realistic texts and amounts, then copied within the list.
        p->Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, TypPlacy, WarPlacyStaw, DniRobocze, "
                             "Wynagrodz, Komentarz, Skladnik1, Skladnik2, Skladnik3, SumaSKplus, Razem, "
                             "PodsEmeryt, WartEmerOs, WartEmerZa, UbOsobyERC, Brutto, Przychod, Dochod, "
                             "ZalPodatku, DoUrzedu, DoWyplaty, Absencja1) VALUES (")
                   + TtekstSQL::Wartosc(idListy)
                   + ", 1, 'P', 5000, 21, 5000, 'Komentarz ąę', 'PREM;W;250,50;;;;;;', 'DODF;W;100,00;;;;;;', "
                     "'POTR;W;50,00;;;;;;', 350.5, 5350.5, 5350.5, 522.21, 522.21, 733.42, 5350.5, 5350.5, "
                     "4367.08, 224.04, 224, 3998.19, 'L4 0103 0503 5')");
        for (int i = 1; i < kWyplat; ++i)
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, TypPlacy, WarPlacyStaw, DniRobocze, "
                                 "Wynagrodz, Komentarz, Skladnik1, Skladnik2, Skladnik3, SumaSKplus, Razem, "
                                 "PodsEmeryt, WartEmerOs, WartEmerZa, UbOsobyERC, Brutto, Przychod, Dochod, "
                                 "ZalPodatku, DoUrzedu, DoWyplaty, Absencja1) SELECT IDLISTY, ")
                       + TtekstSQL::Wartosc(i % 100 + 1)
                       + ", TypPlacy, WarPlacyStaw + " + TtekstSQL::Wartosc(i)
                       + ", DniRobocze, Wynagrodz, Komentarz, Skladnik1, Skladnik2, Skladnik3, SumaSKplus, "
                         "Razem, PodsEmeryt, WartEmerOs, WartEmerZa, UbOsobyERC, Brutto, Przychod, Dochod, "
                         "ZalPodatku, DoUrzedu, DoWyplaty, Absencja1 FROM TBL_WYPLATY WHERE IDWYPLATY = 1");
        p->ZatwierdzTransakcje();
    }
};

void BM_KopiujListe(benchmark::State& stan)
{
    static Firma firma;
    TModulListy m{nullptr, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
    m.ListyRokuDoTabeli(2024, 4);
    TpozSpisuList zrodlo;
    m.CzytajParamListy(firma.idListy, zrodlo);
    m.ListyRokuDoTabeli(2024, 4);
    int nr = 0;
    for (auto _ : stan) {
        TpozSpisuList nowa;
        m.KopiujListe(nullptr, zrodlo, QStringLiteral("Kopia%1").arg(++nr), false, nowa);
        stan.PauseTiming();
        if (FirmaBench().Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_WYPLATY WHERE IDLISTY = ")
                                     + TtekstSQL::Wartosc(nowa.IDLISTY))
                .toInt()
            != kWyplat)
            stan.SkipWithError("niepełna kopia");
        // Each round copies into a database of the same size.
        FirmaBench().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_LISTY WHERE IDLISTY = ") + TtekstSQL::Wartosc(nowa.IDLISTY));
        stan.ResumeTiming();
    }
}
BENCHMARK(BM_KopiujListe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
