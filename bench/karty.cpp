// The pay cards of 1 000 persons of a list set (two payouts each, three pay
// components per payout) printed to a PDF file, one page per person, every
// element chosen; beside it the floor: the printer sheet alone printing the
// same number of pages of like tables.
#include "WspolneBench.h"

#include "database/ModulPlace.h"
#include "database/ModulZestawy.h"
#include "database/WierszWyplaty.h"
#include "domain/WartosciFirmy.h"
#include "framework/ui/Drukarka.h"
#include "reports/InstalatorRaportow.h"
#include "reports/ZESforma.h"
#include "reports/ZesKarta.h"
#include "shell/Centrala.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Persons on each list, and the pages the floor prints; the card prints one page per person, so
// both sides print 1 000 pages.
constexpr int kOsob = 1'000;
// Lists of March 2025; each person gets one payout on each list, so each card has two payouts.
constexpr int kList = 2;

// Only the symbol, the name "Dodatek" plus the symbol, and the amount are set; every other field
// keeps its default.
TskladnikPlacy Skladnik(const char* symbol, double kwota)
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QString::fromLatin1(symbol);
    s.SKopis.SKnazwa = QStringLiteral("Dodatek %1").arg(QString::fromLatin1(symbol));
    s.SKzloty = kwota;
    return s;
}

// Built once: the firm's parameters and values are reset, persons added, two lists of payouts
// written in one transaction, then a set over March 2025 saved and the reports installed.
struct FirmaKart : FirmaZWzoru {
    TeleSpisuZest zestaw;
    FirmaKart()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        Polaczenie& p = *FirmaBench().Baza();
        p.RozpocznijTransakcje();
        std::vector<int> osoby;
        for (int i = 0; i < kOsob; ++i)
            osoby.push_back(DodajOsobe(p, i));
        for (int l = 0; l < kList; ++l) {
            const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Lista%1").arg(l + 1));
            const int idListy = DodajListeMarca2025(p, nazwa);
            for (int i = 0; i < kOsob; ++i) {
                TrekordPlac R;
                R.Czysc();
                R.Godnosc.IDosoby = osoby[static_cast<size_t>(i)];
                R.NazwaListy = nazwa;
                R.TypPlacy = tp_Pensja;
                // The rate differs by person and list: for i = 3, l = 1 it is 3000 + 22 % 5000 =
                // 3022.
                R.WarPlacyStaw = 3000 + (i * 7 + l) % 5000;
                R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
                R.DopisanoSkladnik(Skladnik("PRM", 100 + i % 50));
                R.DopisanoSkladnik(Skladnik("STZ", 50));
                R.DopisanoSkladnik(Skladnik("NOC", 12.5 * (l + 1)));
                // Computed after the three components are added and before the row is written, so
                // the computation sees them.
                R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
                DopiszWyplate(p, idListy, R);
            }
        }
        p.ZatwierdzTransakcje();
        zestaw.Nazwa = QStringLiteral("Zes2503_Karty");
        zestaw.Tytul = QStringLiteral("Karty");
        // Months are counted as year * 12 + month: 2025 * 12 + 3 = 24303 at both ends, so the set
        // spans one month.
        zestaw.RMpocz = zestaw.RMkonc = 2025 * 12 + 3;
        zestaw.KompletList = zestaw.KompletWypl = true;
        TwykazEleZes brak;
        TModulZestawy m{nullptr, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
        m.ZapiszOpisZestawu(zestaw, brak);
        ZainstalujRaportow();
    }
};

FirmaKart& Firma()
{
    // A function-local static, so the whole setup runs on the first call only and every later call
    // shares the same firm.
    static FirmaKart f;
    return f;
}

void BM_KartyDoPdf(benchmark::State& stan)
{
    Firma();
    TCentrala c;
    TmetkaMatki m;
    m.TypPlanszy = tpZestawu;
    m.NazTabeli = m.NazPlanszy = Firma().zestaw.Nazwa;
    m.IDpozycji = Firma().zestaw.IDZESTAWY;
    m.Firma = &FirmaBench();
    m.PathFirma = FirmaBench().Plik();
    // The board is made by the hook registered for set boards, from a tag naming the saved set.
    auto* p = qobject_cast<TZESforma*>(HakiCentrali().plansze[tpZestawu](c, m));
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("karty.pdf"));
    TplikStaly plik(pdf);
    // The file service points at the temporary path and is removed again at the end, before plik
    // goes out of scope.
    UstawUslugeDialogowPlikow(&plik);
    qputenv("ZORVANT_DRUK_PDF", "1");
    TopcjeKarty& o = OpcjeKarty();
    // Reset to defaults first so options from an earlier print do not carry over; then persons'
    // data, the full range and no screen output.
    o = TopcjeKarty{};
    o.daneOsob = true;
    o.zakres = Tzakres::za_Komplet;
    o.naEkran = false;
    for (auto _ : stan)
        StartKarta(p->ParamPlace());
    // Size of the file the last iteration wrote, in kB.
    stan.counters["kB"] = static_cast<double>(QFileInfo(pdf).size()) / 1024;
    UstawUslugeDialogowPlikow(nullptr);
    delete p;
}
BENCHMARK(BM_KartyDoPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The floor: 1 000 pages, each with a header and four small framed tables.
void BM_PodlogaStron(benchmark::State& stan)
{
    QTemporaryDir katalog;
    TplikStaly plik(katalog.filePath(QStringLiteral("strony.pdf")));
    UstawUslugeDialogowPlikow(&plik);
    qputenv("ZORVANT_DRUK_PDF", "1");
    for (auto _ : stan) {
        // The printer is opened and closed inside each iteration, so each iteration writes a whole
        // document.
        if (!OtworzDrukarke())
            stan.SkipWithError("OtworzDrukarke");
        Tdrukarka& d = *AktualnaDrukarka;
        d.STARTDOKUMENTU(QStringLiteral("kartoteka"), 10, QString(), 1, nullptr, {}, false);
        std::vector<Tkolumna> k(11);
        // Eleven columns: the first 450 wide, then ten of 215 each.
        d.InicjujKolumny(0, -10, {450, 215, 215, 215, 215, 215, 215, 215, 215, 215, 215}, {1, 1}, {1, 1, 1, 1}, 1,
                         {}, d.Ar9, k);
        for (int s = 0; s < kOsob; ++s) {
            // A new page before each person but the first, giving exactly kOsob pages.
            if (s > 0)
                d.NowaStrona();
            d.WierszL(QStringLiteral("Nazwisko%1 Imię   strona - %1").arg(s + 1));
            for (int t = 0; t < 4; ++t)
                for (int w = 0; w < 4; ++w)
                    d.PiszKolumny(k,
                                  {QStringLiteral("2025.03 Lista1;3.000,00;4.100,00;;4.100,00;;;;4.100,00;562,10;"
                                                  "3.537,90")},
                                  true, false);
        }
        ZamknijDrukarke();
    }
    UstawUslugeDialogowPlikow(nullptr);
}
BENCHMARK(BM_PodlogaStron)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
