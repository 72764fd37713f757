// The monthly ZUS file (DRA, RCA, RSA) of a firm of 1 000, 10 000 and
// 100 000 persons: from the loaded set to the saved KEDU file, as the clerk
// waits for it in the reports dialog. Beside it the floor: a plain loop that
// walks the same payments in place, works out the same amounts by the same
// rules (the Labour Fund's threshold over each person's month, the list the
// set leaves out included) and writes the same bytes to the same file. Both
// files are compared before any figure is given.
#include "WspolneBench.h"

#include "declarations/ZusRapXml.h"
#include "domain/NazwyList.h"
#include "domain/StaleRoczne.h"
#include "domain/WartosciFirmy.h"
#include "domain/WartosciUstawowe.h"
#include "framework/core/Zaokraglanie.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The set holds the month's salary list; every third person has a mandate
// on another list of the month, which the set leaves out but the month's
// Labour Fund counts: the source settles the month from both, as the
// payments module does for the set's board.
class TzestawDuzy : public TzrodloRaportowZus {
public:
    // A month index of year times twelve plus month, here 24289, matching the year 2024 and month
    // 1 passed to the program's export.
    static constexpr int kRm = 2024 * 12 + 1;
    TPaczkaKadrowa kadry;
    TpaczkaPlacowa wyplaty;
    std::vector<TrekordPlac> inne;       // the left-out list's payments
    // Indexed by the person's position i - 1, which is also that person's position in kadry and in
    // wyplaty.
    std::vector<int> inneOsoby;          // per person: its payment in inne, or -1
    TstaleRoczne stale;                  // the firm's own yearly values: none, the law's rows

    // Persons get ids 1 to ile, added in the same order to kadry and wyplaty. Every third person
    // also gets a mandate payment in inne, and every tenth gets one absence benefit.
    explicit TzestawDuzy(int ile)
    {
        const QString place = TnazwyList::UtworzNazwe(2024, 1, QStringLiteral("Płace"));
        const QString umowy = TnazwyList::UtworzNazwe(2024, 1, QStringLiteral("Umowy"));
        double prog = 0;
        // The month's Labour Fund threshold is read once here and then decides each salary
        // payment's own Labour Fund share.
        ProgFunduszuPracyOkresu(stale, kRm, prog);
        inneOsoby.assign(static_cast<size_t>(ile), -1);
        for (int i = 1; i <= ile; ++i) {
            TrekordKadr k;
            k.Godnosc.nazwisko = QStringLiteral("Nazwisko%1").arg(i);
            k.Godnosc.imie = QStringLiteral("Imię");
            k.Godnosc.IDosoby = i;
            // Born 14 May 1984: of an age that bears the Labour Fund and FGŚP.
            k.Pesel = QStringLiteral("840514%1").arg(i % 100000, 5, 10, QChar(u'0'));
            k.KodZglosz1 = QStringLiteral("0110");
            k.KodZglosz2 = k.KodZglosz3 = QStringLiteral("0");
            kadry.Dopisz(k);
            TrekordPlac p;
            p.Godnosc = k.Godnosc;
            p.NazwaListy = place;
            p.KodZglosz1 = QStringLiteral("0110");
            p.KodZglosz2 = p.KodZglosz3 = QStringLiteral("0");
            // Bases run from 4000 to 6999 and then wrap: i = 2999 gives 6999, and i = 3000 gives
            // 4000 again.
            const double b = 4000 + i % 3000;
            // Fills one insurance line of p, keeping WarRazem as the sum of the person's and the
            // firm's shares.
            auto linia = [&](TrodzajUbezp ru, double pods, double os, double fi) {
                TopisUbezp& u = p.Ubezpiecze[ru];
                u.Objety = true;
                u.podstawa = pods;
                u.WarOsoby = os;
                u.WarFirmy = fi;
                u.WarRazem = os + fi;
            };
            linia(ru_Emeryt, b, b * 0.0976, b * 0.0976);
            linia(ru_Rentow, b, b * 0.015, b * 0.065);
            linia(ru_Chorob, b, b * 0.0245, 0);
            linia(ru_Wypadk, b, 0, b * 0.0167);
            // The health line's base is 0.8629 of the salary base, and the person's share is 9 %
            // of that base.
            linia(ru_Zdrowo, b * 0.8629, b * 0.8629 * 0.09, 0);
            // Below the minimum wage the payment's own base bears no Labour Fund.
            linia(ru_FunPra, b, 0, b < prog ? 0 : b * 0.0245);
            p.Ubezpiecze[ru_FunPra].PrcFirmy = 2.45;
            linia(ru_FunGwS, b, 0, b * 0.001);
            p.UbSpoleczn = b * 0.2509;
            p.WartoscKCh = b * 0.8629 * 0.09;
            // One benefit event is stored in slot 1, and ileAbsenc = 1 makes that slot count as
            // used.
            if (i % 10 == 0) {
                TdefiAbsSwiadcz d;
                d.InicKod(331);
                d.Od_Dnia = QStringLiteral("0801");
                d.Do_Dnia = QStringLiteral("1201");
                d.Dni_Wyp = 5;
                p.ZapiszSwiadcz(1, d);
                p.ileAbsenc = 1;
            }
            wyplaty.Dopisz(p);
            if (i % 3 == 0) {
                TrekordPlac m;
                m.Godnosc = k.Godnosc;
                m.NazwaListy = umowy;
                m.TypPlacy = tp_Umowna;
                m.Ubezpiecze[ru_Emeryt].Objety = true;
                m.Ubezpiecze[ru_Emeryt].podstawa = 1500;
                TopisUbezp& fp = m.Ubezpiecze[ru_FunPra];
                fp.Objety = true;
                fp.podstawa = 1500;
                fp.PrcFirmy = 2.45;
                // The index is taken before push_back, so it points at the element that is about
                // to be added.
                inneOsoby[static_cast<size_t>(i - 1)] = static_cast<int>(inne.size());
                inne.push_back(m);
            }
        }
    }
    TPaczkaKadrowa PaczkaKadr() override { return kadry; }
    TpaczkaPlacowa PaczkaPlac() override { return wyplaty; }
    TpaczkaStosyNot PaczkaNot(const std::vector<Tgodnosc>&, int, int, TzbiorPas) override { return {}; }
    // Settles the month's Labour Fund per person from the set's payment (given its 1-based
    // position) and from the left-out mandate, if any. This relies on kadry, wyplaty and inneOsoby
    // being aligned by index.
    std::optional<TfunduszPracyMiesiecy> FunduszPracyMiesiaca() override
    {
        TfunduszPracyMiesiecy f(stale);
        const auto& k = kadry.aRekordy();
        const auto& w = wyplaty.aWyplaty();
        for (size_t i = 0; i < w.size(); ++i) {
            f.Dodaj(w[i], k[i], kRm, static_cast<int>(i) + 1);
            if (inneOsoby[i] >= 0)
                f.Dodaj(inne[static_cast<size_t>(inneOsoby[i])], k[i], kRm);
        }
        return f;
    }
    TstaleRoczne StaleRoczne() override { return stale; }
};

// ---- the floor: a plain writer of the same file -----------------------------

class Tpisarz {
public:
    // The whole file is built in memory in t, and every line written ends in CRLF.
    std::string t;
    void Linia(const char* s)
    {
        t += s;
        t += "\r\n";
    }
    void Pole(const char* nazwa, const std::string& w)
    {
        t += '<';
        t += nazwa;
        t += '>';
        t += w;
        t += "</";
        t += nazwa;
        t += ">\r\n";
    }
    // An amount as the file gives it: to the grosz as money is rounded.
    void Kwota(const char* nazwa, double v)
    {
        // Rounding can give -0.0, which compares equal to 0; assigning 0 makes to_chars print
        // "0.00" rather than "-0.00".
        double r = static_cast<double>(Zaokraglij(2, v));
        if (r == 0)
            r = 0;
        char b[64];
        // Fixed notation with two decimals, so 12.5 is written as "12.50"; 64 bytes is ample for
        // the amounts written here.
        const auto w = std::to_chars(b, b + sizeof b, r, std::chars_format::fixed, 2);
        Pole(nazwa, std::string(b, w.ptr));
    }
};

// Trims the name, upper-cases it and returns it as UTF-8.
std::string Gorne(const QString& s) { return s.trimmed().toUpper().toStdString(); }

// Holds the firm's values and the strings preformatted for the header, the payer and the dates.
// Pisz writes the whole file from these and from the same payments the program reads.
struct TpodlogaZus {
    const TwartosciFirmy& firma;
    std::string nip, regon, skrot, data, okres;

    void Platnik(Tpisarz& w) const
    {
        w.Linia("<II>");
        w.Pole("p1", nip);
        // The payer block carries p2 only when a REGON is given; the benchmark passes an empty
        // one, so p2 is left out.
        if (!regon.empty())
            w.Pole("p2", regon);
        w.Pole("p6", skrot);
        w.Linia("</II>");
    }
    void Identyfikator(Tpisarz& w, const char* pole) const
    {
        w.t += '<';
        w.t += pole;
        w.t += ">\r\n";
        w.Pole("p1", "01");
        w.Pole("p2", okres);
        w.t += "</";
        w.t += pole;
        w.t += ">\r\n";
    }
    void Osoba(Tpisarz& w, const TrekordPlac& r, const TrekordKadr& k) const
    {
        w.Linia("<A>");
        w.Pole("p1", Gorne(r.Godnosc.nazwisko));
        w.Pole("p2", Gorne(r.Godnosc.imie));
        w.Pole("p3", "P");
        w.Pole("p4", k.Pesel.toStdString());
        w.Linia("</A>");
    }
    void Tytul(Tpisarz& w, const TrekordPlac& r) const
    {
        w.Linia("<p1>");
        w.Pole("p1", r.KodZglosz1.toStdString());
        w.Pole("p2", r.KodZglosz2.toStdString());
        w.Pole("p3", r.KodZglosz3.toStdString());
        w.Linia("</p1>");
    }

    // Writes, in order, the KEDU header, DRA, RCA and RSA, then closes KEDU and saves the file. K,
    // inne and inneOsoby must line up by index with P's payments.
    void Pisz(const TpaczkaPlacowa& P, const TPaczkaKadrowa& K, const std::vector<TrekordPlac>& inne,
              const std::vector<int>& inneOsoby, int rm, const TstaleRoczne& stale, const QString& plik) const
    {
        const auto& wyplaty = P.aWyplaty();
        const auto& kadry = K.aRekordy();
        Tpisarz w;
        // Reserving about 1100 bytes per payment plus 4096 keeps the string from regrowing while
        // the file is built.
        w.t.reserve(wyplaty.size() * 1100 + 4096);
        // The file starts with the UTF-8 byte order mark.
        w.t += "\xEF\xBB\xBF";
        w.Linia("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        // The namespace, the schema file and the header version all come from the current KEDU
        // version, the same source the program's writer can read.
        const TwersjaKedu& v = WersjaKeduAktualna();
        w.Linia(("<KEDU wersja_schematu=\"1\" xmlns=\"" + v.przestrzen.toStdString()
                 + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\""
                 + v.przestrzen.toStdString() + ' ' + v.plikSchematu.toStdString() + "\">")
                    .c_str());
        w.Linia("<naglowek.KEDU>");
        w.Linia("<program>");
        w.Pole("producent", "ZORVANT");
        w.Pole("symbol", "ZORVANT PK");
        w.Pole("wersja", v.wersjaNaglowka.toStdString());
        w.Linia("</program>");
        w.Pole("data_utworzenia_KEDU", data);
        w.Linia("</naglowek.KEDU>");

        // DRA: each person's month of both lists by the Labour Fund's
        // threshold, the set's payment's share of it; the bridging fund, none
        // for a person freed of both funds by age.
        Extended fp = 0, fgsp = 0;
        // For each person both payments are added to one monthly settlement; only the set
        // payment's share of the Labour Fund and its guaranteed-fund amount are summed.
        for (size_t i = 0; i < wyplaty.size(); ++i) {
            TfunduszPracyOsoby f(kadry[i], rm, stale);
            f.Dodaj(wyplaty[i]);
            if (inneOsoby[i] >= 0)
                f.Dodaj(inne[static_cast<size_t>(inneOsoby[i])]);
            fp += f.Udzial(wyplaty[i]);
            fgsp += f.FunduszGwarantowany(wyplaty[i]);
        }
        int dok = 1;
        // The id is kod, then sesja and dok as three digits each: DRA with sesja 1 gets 21001001.
        // Because dok increments on every call, RCA gets document 2 and RSA document 3.
        auto dokument = [&](const char* nazwa, int kod) {
            char b[96];
            std::snprintf(b, sizeof b, "<%s id_dokumentu=\"%d%03d%03d\">", nazwa, kod, sesja, dok++);
            w.Linia(b);
        };
        dokument("ZUSDRA", 21);
        w.Linia("<I>");
        w.Pole("p1", "3");
        Identyfikator(w, "p2");
        w.Linia("</I>");
        Platnik(w);
        w.Linia("<III>");
        // The accident insurance rate is taken straight from the firm's values, here 1.67.
        w.Kwota("p3", firma.Z_WYPADKOW);
        w.Linia("</III>");
        w.Linia("<VII>");
        w.Kwota("p1", static_cast<double>(fp));
        w.Kwota("p2", static_cast<double>(fgsp));
        w.Linia("</VII>");
        w.Linia("<XIII>");
        w.Pole("p1", data);
        w.Linia("</XIII>");
        w.Linia("</ZUSDRA>");

        // RCA: one block per person.
        dokument("ZUSRCA", 22);
        w.Linia("<I>");
        Identyfikator(w, "p1");
        w.Linia("</I>");
        Platnik(w);
        for (size_t i = 0; i < wyplaty.size(); ++i) {
            const TrekordPlac& r = wyplaty[i];
            const TubezpOsoby& u = r.Ubezpiecze;
            char b[48];
            // Block ids are the 1-based position of the payment in the set.
            std::snprintf(b, sizeof b, "<III id_bloku=\"%zu\">", i + 1);
            w.Linia(b);
            Osoba(w, r, kadry[i]);
            w.Linia("<B>");
            Tytul(w, r);
            w.Kwota("p4", u[ru_Emeryt].podstawa);
            w.Kwota("p5", u[ru_Chorob].podstawa);
            w.Kwota("p6", u[ru_Wypadk].podstawa);
            w.Kwota("p7", u[ru_Emeryt].WarOsoby);
            w.Kwota("p8", u[ru_Rentow].WarOsoby);
            w.Kwota("p9", u[ru_Chorob].WarOsoby);
            w.Kwota("p10", u[ru_Wypadk].WarOsoby);
            w.Kwota("p11", u[ru_Emeryt].WarFirmy);
            w.Kwota("p12", u[ru_Rentow].WarFirmy);
            w.Kwota("p13", u[ru_Chorob].WarFirmy);
            w.Kwota("p14", u[ru_Wypadk].WarFirmy);
            // Fields p15 to p18 are always written as 0.00.
            for (const char* p : {"p15", "p16", "p17", "p18"})
                w.Kwota(p, 0);
            w.Kwota("p29", r.UbSpoleczn);
            w.Linia("</B>");
            w.Linia("<C>");
            w.Kwota("p1", u[ru_Zdrowo].podstawa);
            w.Kwota("p2", 0);
            w.Kwota("p3", 0);
            w.Kwota("p4", r.WartoscKCh);
            w.Linia("</C>");
            w.Linia("</III>");
        }
        w.Linia("<IV>");
        w.Pole("p1", data);
        w.Linia("</IV>");
        w.Linia("</ZUSRCA>");

        // RSA: the benefit events of the absences.
        dokument("ZUSRSA", 24);
        w.Linia("<I>");
        Identyfikator(w, "p1");
        w.Linia("</I>");
        Platnik(w);
        // Only events that are actually written take a number, so block ids run from 1 without
        // gaps even when events are skipped.
        int blok = 0;
        for (size_t i = 0; i < wyplaty.size(); ++i) {
            const TrekordPlac& r = wyplaty[i];
            for (int n = 1; n <= r.IleAbsencUzytych(); ++n) {
                const TdefiAbsSwiadcz d = r.DajSwiadcze(n);
                // Skips events that are not well defined or that do not go on the ZUS report.
                if (!d.DefiOk() || !d.InNaRaportZUS())
                    continue;
                char b[48];
                std::snprintf(b, sizeof b, "<III id_bloku=\"%d\">", ++blok);
                w.Linia(b);
                Osoba(w, r, kadry[i]);
                w.Linia("<B>");
                Tytul(w, r);
                w.Pole("p2", std::to_string(d.NumerSw));
                w.Pole("p3", Data(d.OdData(rokRap)));
                w.Pole("p4", Data(d.DataDo(rokRap)));
                w.Pole("p5", std::to_string(d.Dni_Wyp));
                // p6 is written only for a non-zero amount.
                if (d.Zlotych != 0)
                    w.Kwota("p6", d.Zlotych);
                w.Linia("</B>");
                w.Linia("</III>");
            }
        }
        w.Linia("<XI>");
        w.Pole("p1", data);
        w.Linia("</XI>");
        w.Linia("</ZUSRSA>");
        w.Linia("</KEDU>");

        // QSaveFile writes to a temporary file and only replaces plik on commit; a failed open, a
        // short write or a failed commit aborts the benchmark.
        QSaveFile f(plik);
        if (!f.open(QIODevice::WriteOnly) || f.write(w.t.data(), static_cast<qint64>(w.t.size()))
                                                  != static_cast<qint64>(w.t.size())
            || !f.commit()) {
            std::fprintf(stderr, "floor: cannot write %s\n", qPrintable(plik));
            std::abort();
        }
    }
    // Declared after Pisz but still visible inside it, as in any class; rokRap dates the benefit
    // events and sesja goes into every document id.
    int rokRap = 2024;
    int sesja = 1;
    // Dates are formatted by the same TexpoXML routine the program uses.
    static std::string Data(TDataSeryjna d) { return TexpoXML::Dat_S(d, true).toStdString(); }
};

QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PorownajLubPrzerwij(const QString& sciezka, const QString& podloga)
{
    const QByteArray a = Bajty(sciezka), b = Bajty(podloga);
    // Two empty or missing files are not a match, so a run in which neither file was written still
    // aborts.
    if (a == b && !a.isEmpty())
        return;
    qsizetype i = 0;
    // Finds the first differing byte, then prints up to 240 bytes of each file starting 120 bytes
    // before it.
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::fprintf(stderr,
                 "The floor's file differs from the program's at byte %lld (%lld / %lld bytes):\n"
                 "program: ...%s...\nfloor:   ...%s...\n",
                 static_cast<long long>(i), static_cast<long long>(a.size()), static_cast<long long>(b.size()),
                 a.mid(std::max<qsizetype>(0, i - 120), 240).constData(),
                 b.mid(std::max<qsizetype>(0, i - 120), 240).constData());
    std::abort();
}

void BM_PlikMiesiecznyZus(benchmark::State& stan)
{
    // The number of persons comes from the benchmark argument: 1 000, 10 000 or 100 000.
    const int ile = static_cast<int>(stan.range(0));
    TwartosciFirmy firma;
    firma.F_NIP = QStringLiteral("5260250995");
    firma.F_SKROTNAZ = QStringLiteral("FIRMA");
    firma.Z_WYPADKOW = 1.67;
    // The set and the temporary directory are built outside the loop, so only writing the files is
    // measured.
    TzestawDuzy zestaw(ile);
    QTemporaryDir kat;
    const QString plik = kat.filePath(QStringLiteral("20240101FIRMA.xml"));
    const QString plikPodlogi = kat.filePath(QStringLiteral("podloga.xml"));
    // These strings must match what the program writes from firma and from the date "10.02.2024"
    // passed to EksportRaportow; otherwise the byte comparison aborts.
    TpodlogaZus podloga{firma, "5260250995", "", "FIRMA", "2024-02-10", "2024-01"};
    auto sciezka = [&] {
        TzusRapXml b(firma);
        b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, true, 0, {});
        bool rca = true, rsa = true, rpa = false;
        // The same three flag variables go first to TestujEksport and then to EksportRaportow; RPA
        // starts off, and the floor writes only DRA, RCA and RSA.
        b.TestujEksport(rca, rsa, rpa);
        b.EksportRaportow(rca, rsa, rpa, true, QStringLiteral("10.02.2024"));
        b.Koniec();
    };
    auto rob = [&] {
        podloga.Pisz(zestaw.wyplaty, zestaw.kadry, zestaw.inne, zestaw.inneOsoby, TzestawDuzy::kRm, zestaw.stale, plikPodlogi);
    };
    TrundyNaprzemienne rundy;
    for (auto _ : stan) {
        // Five rounds alternate the program's path with the floor; the files are compared before
        // Raportuj, so no figure is given for files that differ.
        rundy.Mierz(5, sciezka, rob);
        PorownajLubPrzerwij(plik, plikPodlogi);
    }
    rundy.Raportuj(stan);
    stan.counters["osoby"] = ile;
    stan.counters["wyplaty_poza_zestawem"] = static_cast<double>(zestaw.inne.size());
    // The byte count is that of the program's file.
    stan.counters["bajty"] = static_cast<double>(QFileInfo(plik).size());
}

} // namespace

// A single iteration per size, since each one already runs five alternating rounds.
BENCHMARK(BM_PlikMiesiecznyZus)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Only a QCoreApplication is needed here, because no window is opened.
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
