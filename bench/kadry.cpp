// The HR view of 10 000 persons opened in full mode: lookups of banks, tax
// offices and health-fund branches, the calculated columns and the local
// name order, on a firm database made from the template.
#include "WspolneBench.h"

#include "database/ModulKadry.h"
#include "database/dostep/TabelaPamieci.h"

#include <QCoreApplication>

namespace {

constexpr int kOsob = 10'000;
constexpr int kBankow = 2'000;
constexpr int kUrzedow = 400;
constexpr int kOddzialow = 16;

QString SymbolBanku(int i) { return QStringLiteral("%1").arg(10200000 + i * 7, 10, 10, QLatin1Char('0')); }
QString SymbolUrzedu(int i) { return QStringLiteral("%1").arg(1000 + i, 4, 10, QLatin1Char('0')); }
QString SymbolOddzialu(int i) { return QStringLiteral("%1R").arg(i + 1, 2, 10, QLatin1Char('0')); }

class SpisyPamieci : public IspisyKadr {
public:
    TabelaPamieci banki, urzedy, oddzialy;
    SpisyPamieci()
    {
        for (TabelaPamieci* t : {&banki, &urzedy, &oddzialy}) {
            t->DodajPole(QStringLiteral("SYMBOL"), TtypPola::WideString);
            t->DodajPole(QStringLiteral("NAZWA"), TtypPola::WideString);
        }
        for (int i = 0; i < kBankow; ++i)
            banki.DodajWierszDanych({SymbolBanku(i), QStringLiteral("Bank Spółdzielczy nr %1").arg(i)});
        for (int i = 0; i < kUrzedow; ++i)
            urzedy.DodajWierszDanych({SymbolUrzedu(i), QStringLiteral("Urząd Skarbowy nr %1").arg(i)});
        for (int i = 0; i < kOddzialow; ++i)
            oddzialy.DodajWierszDanych({SymbolOddzialu(i), QStringLiteral("Oddział NFZ %1").arg(i)});
    }
    void Otworz() override
    {
        for (TabelaPamieci* t : {&banki, &urzedy, &oddzialy})
            if (!t->Aktywny())
                t->Otworz();
    }
    void Zamknij() override {}
    void OdswiezBankiUrzedy() override {}
    bool Otwarte() const override { return banki.Aktywny(); }
    ZbiorDanych* Banki() override { return &banki; }
    ZbiorDanych* Urzedy() override { return &urzedy; }
    ZbiorDanych* OddzialyNFZ() override { return &oddzialy; }
    bool Bank(const QString&, TrekordBank& R) override { R.Czysc(); return false; }
    bool Urzad(const QString&, TrekordSkarb& R) override { R.Czysc(); return false; }
    bool OddzialNFZ(const QString&, TrekordOdNFZ& R) override { R.Czysc(); return false; }
};

struct Firma : FirmaZWzoru {
    Firma()
    {
        Polaczenie* p = PolaczenieFirmy;
        p->RozpocznijTransakcje();
        for (int i = 0; i < kOsob; ++i)
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE, Pesel, Miasto, Ulica, Dom, "
                                 "Zatrudniony, Etat, UrlopDni, WynagrStawka, SkladnikiPla, BankSymbol, SkarbSymbol, "
                                 "KasaSymbol, Konto) VALUES (")
                       + TtekstSQL::Wartosc(i + 1) + "," + TtekstSQL::Wartosc(NazwiskoOsoby(i))
                       + "," + TtekstSQL::Wartosc(ImieOsoby(i))
                       + ", '85010112345', 'Warszawa', 'Marszałkowska', '12', '2015-03-15', '001001', 26, 5432.1, "
                         "'PREMI;250,00|DODAT;100,00', "
                       + TtekstSQL::Wartosc(SymbolBanku(i % kBankow)) + "," + TtekstSQL::Wartosc(SymbolUrzedu(i % kUrzedow))
                       + "," + TtekstSQL::Wartosc(SymbolOddzialu(i % kOddzialow))
                       + ", '12 1020 3040 0000 1111 2222 3333')");
        p->ZatwierdzTransakcje();
        HakSpisowKadr = [](QObject*) { return std::make_unique<SpisyPamieci>(); };
    }
};

void BM_OtworzKadryPelne(benchmark::State& stan)
{
    static Firma firma;
    for (auto _ : stan) {
        TModulKadry m(nullptr, TModKadryPrv::tkCREATE_FULL);
        m.ParametryOtwarciaKadr(3);
        m.OtworzKadry(true);
        if (m.IleRekordow() != kOsob)
            stan.SkipWithError("niepełny widok");
        // What the board shows first: a screen of rows with their names looked up.
        for (int r = 0; r < 40; ++r) {
            benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadryBankNazwa));
            benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadrySkarbNazwa));
            benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadryKasaNazwa));
            benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadryOpisOsoby));
        }
        if (m.KadryBankNazwa->Tekst().isEmpty())
            stan.SkipWithError("brak nazwy banku");
    }
}
BENCHMARK(BM_OtworzKadryPelne)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
