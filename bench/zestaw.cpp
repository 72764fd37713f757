// A list set of 10 000 payments over five payroll lists of March 2025: opened
// on its board through the installed factory (budget: under 0.5 s), and the
// same set opened in the spare module for a report that walks it (ParamKlonu,
// budget: under 0.3 s). A second set of 10 000 contract payments of April 2025
// by the same persons, spread over 50 tax offices, for the contract balance
// (budget: under 2 s).
#include "WspolneBench.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/ModulZestawy.h"
#include "database/WierszWyplaty.h"
#include "domain/WartosciFirmy.h"
#include "reports/InstalatorRaportow.h"
#include "reports/ZESforma.h"
#include "reports/ZesBilans.h"
#include "reports/ZesExportFK.h"
#include "reports/ZesPodsum.h"
#include "shell/Centrala.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kOsob = 2'000;
constexpr int kList = 5;
constexpr int kUrzedow = 50;
constexpr int kMarzec = 2025 * 12 + 3, kKwiecien = 2025 * 12 + 4;

// A contract of mandate with no social insurance: costs 20 %, no reduction.
TschematPlacowy SchematUmowy()
{
    TschematPlacowy s = SchematEtatBezPPK();
    s.spSklaEmerOs = s.spSklaEmerZa = s.spSklaRentOs = s.spSklaRentZa = s.spSklaChorob = 0;
    s.spJestWypadk = false;
    s.spFunduPracy = s.spFunduGwaSw = 0;
    s.spProcKuzysk = 20;
    s.spKosztUzysk = 0;
    s.spOdliPodatk = 0;
    return s;
}

struct FirmaZestawu : FirmaZWzoru {
    TeleSpisuZest zestaw;
    FirmaZestawu()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Kompletne = true;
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
                R.WarPlacyStaw = 3000 + (i * 7 + l) % 5000;
                R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
                R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
                DopiszWyplate(p, idListy, R);
            }
        }
        // The contracts of April: every tenth a small one and every twentieth
        // foreign dues, both taxed at the flat rate.
        for (int i = 0; i < kOsob; ++i)
            p.Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET SkarbSymbol = ") +
                      TtekstSQL::Wartosc(QString::number(1400 + i % kUrzedow)) +
                      " WHERE IDOSOBY = " + TtekstSQL::Wartosc(osoby[static_cast<size_t>(i)]));
        for (int l = 0; l < kList; ++l) {
            const QString nazwa = TnazwyList::UtworzNazwe(2025, 4, QStringLiteral("Umowy%1").arg(l + 1));
            const int idListy = DodajListe2025(p, nazwa, 4);
            for (int i = 0; i < kOsob; ++i) {
                TrekordPlac R;
                R.Czysc();
                R.Godnosc.IDosoby = osoby[static_cast<size_t>(i)];
                R.NazwaListy = nazwa;
                const bool drobna = (i + l) % 10 == 0, zagraniczna = (i + l) % 20 == 5;
                R.TypPlacy = zagraniczna ? tp_NaleznZagr : tp_Umowna;
                R.DoRyczaltu = drobna || zagraniczna;
                R.WarPlacyStaw = R.Wynagrodz = drobna ? 150 : zagraniczna ? 500 : 1000 + (i * 7 + l) % 3000;
                R.PrcPodatku = 12;
                R.WstawSchematPlacy13(SchematUmowy(), 1.67);
                R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
                DopiszWyplate(p, idListy, R);
            }
        }
        p.ZatwierdzTransakcje();
        Zapisz(zestaw, QStringLiteral("Zes2503_Bench"), kMarzec);
        Zapisz(umowy, QStringLiteral("Zes2504_Umowy"), kKwiecien);
        ZainstalujRaportow();
    }
    TeleSpisuZest umowy;

    static void Zapisz(TeleSpisuZest& z, const QString& nazwa, int rm)
    {
        z.Nazwa = nazwa;
        z.Tytul = QStringLiteral("Bench");
        z.RMpocz = z.RMkonc = rm;
        z.KompletList = z.KompletWypl = true;
        TwykazEleZes brak;
        TModulZestawy m{nullptr, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
        m.ZapiszOpisZestawu(z, brak);
    }
};

FirmaZestawu& Firma()
{
    static FirmaZestawu f;
    return f;
}

TZESforma* OtworzZestaw(TCentrala& c, const TeleSpisuZest& z = Firma().zestaw)
{
    TmetkaMatki m;
    m.TypPlanszy = tpZestawu;
    m.NazTabeli = m.NazPlanszy = z.Nazwa;
    m.IDpozycji = z.IDZESTAWY;
    m.Firma = &FirmaBench();
    m.PathFirma = FirmaBench().Plik();
    return qobject_cast<TZESforma*>(HakiCentrali().plansze[tpZestawu](c, m));
}

void BM_OtwarcieZestawu(benchmark::State& stan)
{
    Firma();
    TCentrala c;
    for (auto _ : stan) {
        TZESforma* p = OtworzZestaw(c);
        if (!p || p->MP->Place->LiczbaRekordow() != kOsob * kList)
            stan.SkipWithError("zestaw nie otwarty w całości");
        stan.PauseTiming();
        delete p;
        stan.ResumeTiming();
    }
}
BENCHMARK(BM_OtwarcieZestawu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ParamKlonu(benchmark::State& stan)
{
    Firma();
    TCentrala c;
    TZESforma* p = OtworzZestaw(c);
    for (auto _ : stan) {
        stan.PauseTiming();
        p->MPzapas->ZamknijCalosc(); // every run opens the spare copy anew
        stan.ResumeTiming();
        const TparamPlace b = p->ParamKlonu();
        if (b.Place->LiczbaRekordow() != kOsob * kList)
            stan.SkipWithError("kopia niepełna");
    }
    delete p;
}
BENCHMARK(BM_ParamKlonu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

// The floor of the set's reports: the set's rows with their list and person
// names read in raw sqlite3, in person order.
void CzytajZestawSurowo(benchmark::State& stan, int rm = kMarzec)
{
    if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(),
                     "SELECT TBL_WYPLATY.*, TBL_LISTY.NazwaListy, TBL_KADRY.NAZWISKO, TBL_KADRY.IMIE, TBL_KADRY.CECHA "
                     "FROM (TBL_WYPLATY INNER JOIN TBL_LISTY ON TBL_WYPLATY.IDLISTY = TBL_LISTY.IDLISTY) "
                     "INNER JOIN TBL_KADRY ON TBL_WYPLATY.IDOSOBY = TBL_KADRY.IDOSOBY WHERE TBL_LISTY.RMlisty = ? "
                     "ORDER BY TBL_KADRY.NAZWISKO COLLATE ZNAKIPL, TBL_KADRY.IMIE COLLATE ZNAKIPL, "
                     "TBL_KADRY.CECHA COLLATE ZNAKIPL, TBL_WYPLATY.IDOSOBY, TBL_LISTY.NazwaListy",
                     &rm)
        != kOsob * kList)
        stan.SkipWithError("surowy odczyt niepełny");
}

// "Podsumowanie zestawienia list" over the whole set, shown on the board's
// editor, beside its floor.
void BM_PodsumowanieZestawu(benchmark::State& stan)
{
    Firma();
    TCentrala c;
    TZESforma* p = OtworzZestaw(c);
    TpodlogaBiegu b;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { CzytajZestawSurowo(stan); });
        b.Praca([&] {
            TzesPodsum o(p);
            o.Inicjuj(p->ParamPlace(), false);
            QTimer::singleShot(0, o.BtnWyswietl, &QPushButton::click);
            bool ekran = false;
            o.Wydrukuj(ekran);
            if (o.FsumyZest[0].FileWyplat != kOsob * kList)
                stan.SkipWithError("podsumowanie niepełne");
        });
    }
    b.Raportuj(stan);
    delete p;
}
BENCHMARK(BM_PodsumowanieZestawu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// "Bilans umów i innych wypłat" over the contract set: the scale section by
// the 50 offices and the three flat-rate sections, written to the board's
// document for printing, beside its floor.
void BM_BilansZestawu(benchmark::State& stan)
{
    Firma();
    TCentrala c;
    TZESforma* p = OtworzZestaw(c, Firma().umowy);
    TpodlogaBiegu b;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { CzytajZestawSurowo(stan, kKwiecien); });
        b.Praca([&] {
            TzesBilans o(p);
            o.Inicjuj(p->ParamPlace());
            QTimer::singleShot(0, &o, [&] {
                for (QCheckBox* cb : {o.cbUmowPit, o.cbRyczalt, o.cbRyczKwot, o.cbRyczZagr})
                    cb->setChecked(true);
                o.BtnDrukuj->click();
            });
            bool ekran = true;
            o.Wydrukuj(ekran);
            if (ekran || o.Fosoby.size() != static_cast<size_t>(kOsob) || GrupujUrzedy(o.Fosoby).size() != kUrzedow)
                stan.SkipWithError("bilans niepełny");
        });
    }
    b.Raportuj(stan);
    delete p;
}
BENCHMARK(BM_BilansZestawu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The bookkeeping export of the whole set, one row per payment and the list
// rows first, written to a file, beside its floor.
void BM_EksportFK(benchmark::State& stan)
{
    Firma();
    TCentrala c;
    TZESforma* p = OtworzZestaw(c);
    QTemporaryDir cel;
    TpodlogaBiegu b;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { CzytajZestawSurowo(stan); });
        b.Praca([&] {
            TzesExportFK o(p, QStringLiteral("Bench"));
            QTimer::singleShot(0, &o, [&] {
                o.EdyFolder->setText(cel.path());
                o.EdyPlik->setText(QStringLiteral("Eksport"));
                o.cbSumyOs->setChecked(false);
                o.cbListy->setChecked(true);
                o.cbTytuly->setChecked(true);
                o.BtnOK->click();
            });
            o.Wykonaj(p->ParamKlonu());
        });
        if (QFileInfo(cel.filePath(QStringLiteral("Eksport.csv"))).size() < kOsob * kList * 100)
            stan.SkipWithError("plik eksportu niepełny");
        QFile::remove(cel.filePath(QStringLiteral("Eksport.csv")));
    }
    b.Raportuj(stan);
    delete p;
}
BENCHMARK(BM_EksportFK)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}

// The whole set read into a package and its two views built, as the set's
// summary and bookkeeping export do.
void BM_PaczkaZestawu(benchmark::State& stan)
{
    Firma();
    TCentrala c;
    TZESforma* p = OtworzZestaw(c);
    const TparamPlace b = p->ParamKlonu();
    auto* mp = dynamic_cast<TModulPlace*>(b.MP);
    for (auto _ : stan) {
        TpaczkaPlacowa paczka;
        mp->PaczkaKompletNaWynos(paczka);
        paczka.InicjujCalosc();
        if (paczka.IleRek() != kOsob * kList || static_cast<int>(paczka.aUnOsoby().size()) != kOsob)
            stan.SkipWithError("paczka niepełna");
    }
    delete p;
}
BENCHMARK(BM_PaczkaZestawu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
