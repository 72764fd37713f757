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
#include "framework/core/Zaokraglanie.h"
#include "reports/InstalatorRaportow.h"
#include "reports/ZESforma.h"
#include "reports/ZesBilans.h"
#include "reports/ZesExportFK.h"
#include "reports/ZesPodsum.h"
#include "shell/Centrala.h"

#include <QApplication>
#include <QHash>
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
            TzesExportFK o(p, QStringLiteral("Bench"), p->Firma().Instalacja().Sciezki());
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

namespace {

// Thread processor time, ms.
double CzasWatku()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// What the salary transfers window makes of the payments: per person (by
// first appearance) the lists with their rounded transfer parts and the sum,
// rounded after each addition; the names and list names held as texts.
struct TosobaPrzelewu {
    QString nazwisko, imie, cecha;
    std::vector<std::pair<QString, double>> listy;
    double razem = 0;
};
struct TkwotyZestawu {
    std::vector<TosobaPrzelewu> osoby;
    QHash<int, int> nr;
    int wyplat = 0;
    void Dodaj(int id, QString nazwisko, QString imie, QString cecha, QString lista, double przelew)
    {
        ++wyplat;
        auto it = nr.constFind(id);
        if (it == nr.constEnd()) {
            it = nr.insert(id, static_cast<int>(osoby.size()));
            osoby.push_back({std::move(nazwisko), std::move(imie), std::move(cecha), {}, 0});
        }
        TosobaPrzelewu& o = osoby[static_cast<size_t>(*it)];
        const double kwota = static_cast<double>(ZaokraglijDo2(przelew));
        if (kwota <= 0)
            return;
        o.listy.emplace_back(std::move(lista), kwota);
        o.razem = static_cast<double>(ZaokraglijDo2(static_cast<Extended>(o.razem) + kwota));
    }
    // Every person's sum and lists, by id: both roads must give the same to the grosz.
    bool Rowne(const TkwotyZestawu& b) const
    {
        if (wyplat != b.wyplat || osoby.size() != b.osoby.size())
            return false;
        for (auto it = nr.constBegin(); it != nr.constEnd(); ++it) {
            const auto jt = b.nr.constFind(it.key());
            if (jt == b.nr.constEnd())
                return false;
            const TosobaPrzelewu &x = osoby[static_cast<size_t>(*it)], &y = b.osoby[static_cast<size_t>(*jt)];
            if (x.razem != y.razem || x.nazwisko != y.nazwisko || x.imie != y.imie || x.cecha != y.cecha)
                return false;
            // The lists of a person in either road's order.
            auto lx = x.listy, ly = y.listy;
            std::sort(lx.begin(), lx.end());
            std::sort(ly.begin(), ly.end());
            if (lx != ly)
                return false;
        }
        return true;
    }
    double Suma() const
    {
        double s = 0;
        for (const TosobaPrzelewu& o : osoby)
            s = static_cast<double>(ZaokraglijDo2(static_cast<Extended>(s) + o.razem));
        return s;
    }
};

// The floor: the same rows and columns (person id and names, list name,
// transfer part) read by raw sqlite3. Not sorted: the set's rows were put in
// order when the set was opened, and the window's road does not sort them.
TkwotyZestawu KwotySurowo(int rm)
{
    TkwotyZestawu k;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(FirmaBench().Baza()->Uchwyt(),
                       "SELECT TBL_WYPLATY.IDOSOBY, TBL_KADRY.NAZWISKO, TBL_KADRY.IMIE, TBL_KADRY.CECHA, "
                       "TBL_LISTY.NazwaListy, TBL_WYPLATY.WartoscGP "
                       "FROM (TBL_WYPLATY INNER JOIN TBL_LISTY ON TBL_WYPLATY.IDLISTY = TBL_LISTY.IDLISTY) "
                       "INNER JOIN TBL_KADRY ON TBL_WYPLATY.IDOSOBY = TBL_KADRY.IDOSOBY WHERE TBL_LISTY.RMlisty = ?",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, rm);
    const auto tekst = [st](int k) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k));
    };
    while (sqlite3_step(st) == SQLITE_ROW)
        k.Dodaj(sqlite3_column_int(st, 0), tekst(1), tekst(2), tekst(3), tekst(4), sqlite3_column_double(st, 5));
    sqlite3_finalize(st);
    return k;
}

// The window's road: the module hands the persons, lists and transfer parts.
TkwotyZestawu KwotyModulu(TModulPlace& mp)
{
    std::vector<TprzelewWyplaty> w;
    mp.WydajPrzelewyWyplat(w);
    TkwotyZestawu k;
    for (TprzelewWyplaty& r : w)
        k.Dodaj(r.Godnosc.IDosoby, std::move(r.Godnosc.nazwisko), std::move(r.Godnosc.imie), std::move(r.Godnosc.cecha),
                std::move(r.NazwaListy), r.PrzelewGP);
    return k;
}

// The road before: the whole set read into a package of whole payments.
TkwotyZestawu KwotyPaczki(TModulPlace& mp)
{
    TpaczkaPlacowa p;
    mp.PaczkaKompletNaWynos(p);
    TkwotyZestawu k;
    for (const TrekordPlac& r : p.aWyplaty())
        k.Dodaj(r.Godnosc.IDosoby, r.Godnosc.nazwisko, r.Godnosc.imie, r.Godnosc.cecha, r.NazwaListy, r.PrzelewGP);
    return k;
}

// The salary transfers window's amounts of the 10 000-payment set beside the
// raw read of the same columns: medians of seven alternating rounds (path,
// floor, ...) in thread processor time, the results checked equal each round.
// The package road of before is timed the same way for comparison.
void BM_KwotyPrzelewowZestawu(benchmark::State& stan)
{
    Firma();
    // Most payments by transfer, in grosze; every seventh in cash.
    FirmaBench().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET WartoscGP = CASE WHEN IDWYPLATY % 7 = 0 THEN 0 "
                                           "ELSE ROUND(DoWyplaty * 0.61, 2) END"));
    TCentrala c;
    TZESforma* p = OtworzZestaw(c);
    TModulPlace& mp = *p->MP;
    constexpr int kRund = 7;
    for (auto _ : stan) {
        std::vector<double> sciezka, podloga, paczka;
        for (int r = 0; r < kRund; ++r) {
            double t = CzasWatku();
            const TkwotyZestawu a = KwotyModulu(mp);
            sciezka.push_back(CzasWatku() - t);
            t = CzasWatku();
            const TkwotyZestawu b = KwotySurowo(kMarzec);
            podloga.push_back(CzasWatku() - t);
            if (a.wyplat != kOsob * kList || !a.Rowne(b)) {
                std::fprintf(stderr, "kwoty modułu i surowego odczytu różne: %d/%d wypłat, %zu/%zu osób, %.2f/%.2f\n",
                             a.wyplat, b.wyplat, a.osoby.size(), b.osoby.size(), a.Suma(), b.Suma());
                std::abort();
            }
            if (r < 5) {
                t = CzasWatku();
                const TkwotyZestawu c0 = KwotyPaczki(mp);
                paczka.push_back(CzasWatku() - t);
                if (!c0.Rowne(b)) {
                    std::fprintf(stderr, "kwoty paczki i surowego odczytu różne\n");
                    std::abort();
                }
            }
        }
        const double s = Mediana(sciezka), f = Mediana(podloga), k = Mediana(paczka);
        stan.counters["wyplat"] = kOsob * kList;
        stan.counters["osob"] = kOsob;
        stan.counters["sciezka_cpu_ms"] = s;
        stan.counters["podloga_cpu_ms"] = f;
        stan.counters["krotnosc_cpu"] = s / f;
        stan.counters["paczka_cpu_ms"] = k;
        stan.counters["paczka_krotnosc_cpu"] = k / f;
        std::printf("kwoty przelewów zestawu: %d wypłat, %d osób; ścieżka %.1f ms, podłoga %.1f ms, krotność %.2f; "
                    "dawna paczka %.1f ms (%.1fx podłogi)\n",
                    kOsob * kList, kOsob, s, f, s / f, k, k / f);
    }
    delete p;
}
BENCHMARK(BM_KwotyPrzelewowZestawu)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
