// The record filter of a payroll-list board over 10 000 payments of 10 000
// persons: one HR condition (the person's row found by key in the HR view)
// and one component condition (the payment's components read for every row
// the HR condition lets through), applied record by record to the whole list.
#include "MedianaBiegu.h"
#include "WspolneBench.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/WierszWyplaty.h"
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/PorzadekPL.h"
#include "shell/FiltrPlanszy.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWyplat = 10'000;

TopisSkladnika Premia()
{
    TopisSkladnika p;
    p.SKsymbol = QStringLiteral("PREM");
    p.SKnazwa = QStringLiteral("Premia");
    p.SKmetoda = me_KwotaKlw;
    return p;
}

struct Firma : FirmaZWzoru {
    int idListy = 0;
    Firma()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Opisy = {Premia()};
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        idListy = DodajListeMarca2025(*p, nazwa);
        for (int i = 0; i < kWyplat; ++i) {
            TrekordPlac R;
            R.Czysc();
            R.Godnosc.IDosoby = DodajOsobe(*p, i);
            R.NazwaListy = nazwa;
            R.TypPlacy = tp_Pensja;
            R.NformatWyp = FormatWypDrugi;
            TskladnikPlacy s;
            s.SKopis = Premia();
            s.SKzloty = 50 + i % 200;
            R.ZapiszSkladnik(1, s);
            DopiszWyplate(*p, idListy, R);
        }
        p->ZatwierdzTransakcje();
    }
};

Firma& firma()
{
    static Firma f;
    return f;
}

// The floor of the filter: the list's rows and the HR rows read once by raw
// sqlite3 (as the board and the HR view hold them), then for each payment the
// person's surname found by key and compared in Polish order by a table of
// character weights, and for those it lets through the stored component texts
// cut at their fixed places, the bonus amounts parsed and added and the sum
// compared. The persons it selects, in the list's order.
struct TpodlogaFiltra {
    struct Twiersz {
        int osoba;
        QByteArray skladniki[LiczbaSlotowSK];
    };
    std::vector<Twiersz> wiersze;
    QHash<int, int> pozycje;          // person's key -> HR row
    std::vector<QByteArray> nazwiska; // HR rows' surnames as stored
    quint32 wagi[0x180] = {};         // character weights below U+0180

    TpodlogaFiltra(int idListy)
    {
        sqlite3* db = FirmaBench().Baza()->Uchwyt();
        sqlite3_stmt* st = nullptr;
        QByteArray sql = "SELECT IDOSOBY";
        for (int k = 1; k <= LiczbaSlotowSK; ++k)
            sql += ", Skladnik" + QByteArray::number(k);
        sql += " FROM TBL_WYPLATY WHERE IDLISTY = ? ORDER BY IDWYPLATY";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            PrzerwijPodloge("zapytanie wypłat", 0);
        sqlite3_bind_int(st, 1, idListy);
        while (sqlite3_step(st) == SQLITE_ROW) {
            Twiersz w;
            w.osoba = sqlite3_column_int(st, 0);
            for (int k = 0; k < LiczbaSlotowSK; ++k)
                w.skladniki[k] = QByteArray(reinterpret_cast<const char*>(sqlite3_column_blob(st, k + 1)),
                                            sqlite3_column_bytes(st, k + 1));
            wiersze.push_back(std::move(w));
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "SELECT IDOSOBY, NAZWISKO FROM TBL_KADRY", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int id = sqlite3_column_int(st, 0);
            if (!pozycje.contains(id))
                pozycje.insert(id, static_cast<int>(nazwiska.size()));
            nazwiska.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1));
        }
        sqlite3_finalize(st);
        for (char16_t z = 0; z < 0x180; ++z)
            wagi[z] = WagaZnakuPL(QChar(z));
    }

    quint32 Waga(QChar c) const
    {
        if (c.unicode() >= 0x180)
            PrzerwijPodloge("znak spoza tablicy wag", c.unicode());
        return wagi[c.unicode()];
    }
    // Below zero when a comes first in Polish order, letter case aside.
    int Porownaj(const QString& a, const QString& b) const
    {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            if (a[i] == b[i])
                continue;
            const quint32 wa = Waga(a[i]), wb = Waga(b[i]);
            if (wa != wb)
                return wa < wb ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    }
    // A fixed-width amount: blanks, a sign, digits, a decimal point or comma, digits.
    static double Kwota(QStringView t)
    {
        double v = 0, skala = 0;
        bool minus = false;
        for (QChar c : t) {
            const char16_t z = c.unicode();
            if (z == u' ')
                continue;
            if (z == u'-')
                minus = true;
            else if (z == u'.' || z == u',')
                skala = 1;
            else if (z >= u'0' && z <= u'9') {
                if (skala > 0)
                    v += (z - u'0') * (skala /= 10);
                else
                    v = v * 10 + (z - u'0');
            } else if (z != u'+')
                PrzerwijPodloge("kwota składnika w innym zapisie", z);
        }
        return minus ? -v : v;
    }

    std::vector<int> Filtruj(const QString& nazwiskoDo, const QString& symbol, double ponad) const
    {
        std::vector<int> wybrane;
        for (const Twiersz& w : wiersze) {
            const auto it = pozycje.constFind(w.osoba);
            if (it == pozycje.cend())
                continue;
            const QByteArray& b = nazwiska[static_cast<size_t>(*it)];
            if (Porownaj(QString::fromUtf8(b), nazwiskoDo) >= 0)
                continue;
            double suma = 0;
            for (const QByteArray& tekst : w.skladniki) {
                QString s = QString::fromUtf8(tekst);
                if (s.size() < DlugoscTekstuSkladnika)
                    s = s.leftJustified(DlugoscTekstuSkladnika);
                const QStringView symb = QStringView(s).mid(1, 5).trimmed();
                if (symb.isEmpty() || symb.compare(symbol, Qt::CaseInsensitive) != 0)
                    continue;
                suma += Kwota(QStringView(s).mid(90, 10));
            }
            if (std::fabs(suma - ponad) >= 0.005 && suma > ponad)
                wybrane.push_back(w.osoba);
        }
        return wybrane;
    }
};

void BM_FiltrujListeKadramiISkladnikiem(benchmark::State& stan)
{
    Firma& f = firma();
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaBench().Baza(), FirmaBench().Instalacja().BazaTechniczna().Baza(), FirmaBench().Uzytkownik()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TModulPlace mp{nullptr, TModPlacePrv::cel_Lista, FirmaBench().Baza(), &FirmaBench().Parametry(), &FirmaBench().Wartosci(),
                   &FirmaBench().Skladniki()};
    mp.OtworzListePlac(f.idListy, false);
    TfiltrPK filtr;
    filtr.InicjujFiltr(&mk, &mp, 30);
    filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("NAZWISKO"), QString(), fo_Mniejsze, QStringLiteral("M"),
                        QString());
    filtr.DopiszWarunek(false, rwar_Skladn, QStringLiteral("PREM"), QString(), fo_Wieksze, QStringLiteral("100"),
                        QString());
    const TpodlogaFiltra podloga(f.idListy);
    int ile = 0;
    TrundyBiegu rundy;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            double t0 = CzasWatkuMs();
            filtr.ZalaczFiltrowanie();
            rundy.praca.push_back(CzasWatkuMs() - t0);
            ile = mp.IleRekordow();
            std::vector<int> sciezka;
            for (mp.Place->Pierwszy(); !mp.Place->Eof(); mp.Place->Nastepny())
                sciezka.push_back(static_cast<int>(mp.PlaceIDOSOBY->Calkowita()));
            filtr.WylaczFiltrowanie();
            t0 = CzasWatkuMs();
            std::vector<int> wybrane = podloga.Filtruj(QStringLiteral("M"), QStringLiteral("PREM"), 100);
            rundy.podloga.push_back(CzasWatkuMs() - t0);
            std::sort(sciezka.begin(), sciezka.end());
            std::sort(wybrane.begin(), wybrane.end());
            if (sciezka != wybrane) {
                std::fprintf(stderr, "Podłoga filtra: wybrała %zu osób, filtr %zu\n", wybrane.size(), sciezka.size());
                std::abort();
            }
        }
    }
    // Kowalska, Łukasik and Dąbrowska (half the persons) with a bonus above 100.
    if (ile <= 0 || ile >= kWyplat)
        stan.SkipWithError("filtr nie wybrał części listy");
    stan.counters["wybrane"] = ile;
    stan.counters["wyplat"] = kWyplat;
    rundy.Raportuj(stan);
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("filtr listy: %.2f ms, podłoga %.2f ms, krotność %.2f (%d wypłat, %d wybranych, %zu rund)\n", s, p,
                p > 0 ? s / p : 0, kWyplat, ile, rundy.praca.size());
}
BENCHMARK(BM_FiltrujListeKadramiISkladnikiem)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
