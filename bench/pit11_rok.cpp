// The PIT-11 files of a year for 1 000 persons with ten salaries each: the
// document pass of the PIT-11 window (each person's payments read in place,
// analysed, the boxes filled, the XML written) with its files made durable
// as one batch. Beside it the floor: a plain loop over the same payments in
// place, the same sums to the grosz, the same bytes written into the same
// number of files, flushed together and named the same way. The floor's
// files are compared with the program's before any figure is given.
#include "WspolneBench.h"

#include "declarations/DanePit.h"
#include "domain/OpcjePit.h"
#include "declarations/PaczkaPit.h"
#include "declarations/ProdukcjaPit11.h"
#include "domain/NazwyList.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/Zaokraglanie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kOsob = 1'000;
constexpr int kMiesiecy = 10;
constexpr int kRok = 2026;

struct TzestawRoku {
    TwartosciFirmy firma;
    TpaczkaPlacowa wyplaty;
    TPaczkaKadrowa kadry;
    std::vector<Tgodnosc> osoby;

    TzestawRoku()
    {
        // One firm serves every person, so the document header and the first subject are the same
        // in every file.
        firma.F_NIP = QStringLiteral("123-456-32-18");
        firma.F_NAZFIRMY = QStringLiteral("Przykładowa Spółka z o.o.");
        const TparametryPlac P = DomyslneParametryPlac();
        for (int i = 1; i <= kOsob; ++i) {
            TrekordKadr k;
            k.ZNALEZIONO = true;
            // Each surname carries the person's number, so the 1 000 target file names built from
            // surname and first name are all different and none collides when renamed.
            k.Godnosc.nazwisko = QStringLiteral("Nazwisko%1").arg(i);
            k.Godnosc.imie = QStringLiteral("Imię");
            // Person i is added as the i-th staff record with IDosoby i. The floor relies on this
            // when it takes record IDosoby - 1.
            k.Godnosc.IDosoby = i;
            k.Pesel = QStringLiteral("44051401359");
            k.Urodzony = DataZQDate(QDate(1944, 5, 14));
            k.Kraj = QStringLiteral("Polska");
            k.Wojewodz = QStringLiteral("mazowieckie");
            k.Powiat = QStringLiteral("M.Warszawa");
            k.Gmina = QStringLiteral("M.Warszawa");
            k.Ulica = QStringLiteral("Świętokrzyska");
            k.Dom = QStringLiteral("12");
            k.Miasto = QStringLiteral("Warszawa");
            k.Kod = QStringLiteral("00-950");
            k.RRskarb.Symbol = QStringLiteral("1435");
            kadry.Dopisz(k);
            for (int m = 1; m <= kMiesiecy; ++m) {
                TrekordPlac r;
                r.Czysc();
                r.NazwaListy = TnazwyList::UtworzNazwe(kRok, m, QStringLiteral("Płace"));
                r.TypPlacy = tp_Pensja;
                // The rate varies by person and month. For example, i = 3 and m = 2 give 4000 +
                // 112.5 + 22.22 = 4134.72.
                r.WarPlacyStaw = 4000 + (i % 50) * 37.5 + m * 11.11;
                r.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
                r.Godnosc = k.Godnosc;
                // Each payment is calculated here, once. Both passes then read finished amounts,
                // and only the document work is timed.
                r.WYLICZ_REKORD(UstawFmwAktual, P, false);
                wyplaty.Dopisz(r);
            }
        }
        // The package is sorted and prepared here, before the persons are taken from it. Both
        // passes then fetch each person's payments with DajPakeOsoby from the same const package.
        wyplaty.Sortuj_NIC(false);
        wyplaty.InicjujUniOsoby();
        wyplaty.DajGodnosci(osoby);
    }
};

// ---- the floor -------------------------------------------------------------

void Kwota(std::string& t, const char* pole, Extended v, int miejsc)
{
    // The amount is rounded to miejsc places before formatting, so the written text is the rounded
    // value and not a truncation of the raw sum.
    double r = static_cast<double>(Zaokraglij(miejsc, static_cast<double>(v)));
    // A negative zero compares equal to zero, and assigning it turns it into a positive zero.
    // Without this, a sum such as -0.001 rounded to two places would be written as -0.00 instead
    // of 0.00.
    if (r == 0)
        r = 0;
    char b[64];
    // Fixed notation with miejsc digits after the point. With 2 places, 1234.5 is written as
    // 1234.50. With 0 places, the tax box gets 1235 for 1234.6.
    const auto w = std::to_chars(b, b + sizeof b, r, std::chars_format::fixed, miejsc);
    t += "<";
    t += pole;
    t += ">";
    t.append(b, w.ptr);
    t += "</";
    t += pole;
    t += ">\r\n";
}

std::string Gorne(const QString& s) { return s.trimmed().toUpper().toStdString(); }

// The document of one person as the plain writer gives it.
void DokumentPodlogi(std::string& t, const TwartosciFirmy& firma, const TrekordKadr& k,
                     const std::vector<const TrekordPlac*>& wyplaty)
{
    // Each box is a sum over all of the person's payments, kept in Extended until Kwota rounds it.
    Extended przychod = 0, koszty = 0, podatek = 0, spoleczne = 0, zdrowotne = 0;
    for (const TrekordPlac* r : wyplaty) {
        przychod += r->PodsTeoret;
        koszty += r->KosztyUzyte();
        podatek += r->DoUrzedu;
        spoleczne += r->UbOsobyERC;
        zdrowotne += r->WartoscKCh;
    }
    t.clear();
    t += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2024/10/15/13535/\" "
         "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2024/07/08/eD/DefinicjeTypy/\">\r\n"
         "<Naglowek>\r\n"
         "<KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-11 (29)\" rodzajZobowiazania=\"Z\" "
         "wersjaSchemy=\"4-0E\">PIT-11</KodFormularza>\r\n"
         "<WariantFormularza>29</WariantFormularza>\r\n"
         "<CelZlozenia poz=\"P_7\">1</CelZlozenia>\r\n"
         "<Rok>2026</Rok>\r\n";
    t += "<KodUrzedu>" + k.RRskarb.Symbol.toStdString() + "</KodUrzedu>\r\n</Naglowek>\r\n";
    t += "<Podmiot1 rola=\"Płatnik/Składający\">\r\n<OsobaNiefizyczna>\r\n<NIP>";
    // Only the digits of the firm's NIP are kept, so 123-456-32-18 is written as 1234563218.
    for (const QChar c : firma.F_NIP)
        if (c.isDigit())
            t += static_cast<char>(c.unicode());
    t += "</NIP>\r\n<PelnaNazwa>" + Gorne(firma.F_NAZFIRMY) + "</PelnaNazwa>\r\n</OsobaNiefizyczna>\r\n</Podmiot1>\r\n";
    t += "<Podmiot2 rola=\"Podatnik\">\r\n<OsobaFizyczna>\r\n<PESEL>" + k.Pesel.toStdString() + "</PESEL>\r\n";
    t += "<ImiePierwsze>" + Gorne(k.Godnosc.imie) + "</ImiePierwsze>\r\n";
    t += "<Nazwisko>" + Gorne(k.Godnosc.nazwisko) + "</Nazwisko>\r\n";
    t += "<DataUrodzenia>" + QDateZDaty(k.Urodzony).toString(Qt::ISODate).toStdString() + "</DataUrodzenia>\r\n";
    t += "</OsobaFizyczna>\r\n<AdresZamieszkania rodzajAdresu=\"RAD\">\r\n<KodKraju poz=\"P_19A\">PL</KodKraju>\r\n";
    t += "<Wojewodztwo>" + Gorne(k.Wojewodz) + "</Wojewodztwo>\r\n";
    // A space is put after each M. before upper-casing, so M.Warszawa is written as M. WARSZAWA.
    t += "<Powiat>" + Gorne(QString(k.Powiat).replace(QStringLiteral("M."), QStringLiteral("M. "))) + "</Powiat>\r\n";
    t += "<Gmina>" + Gorne(QString(k.Gmina).replace(QStringLiteral("M."), QStringLiteral("M. "))) + "</Gmina>\r\n";
    t += "<Ulica poz=\"P_23\">" + Gorne(k.Ulica) + "</Ulica>\r\n";
    t += "<NrDomu poz=\"P_24\">" + Gorne(k.Dom) + "</NrDomu>\r\n";
    t += "<Miejscowosc poz=\"P_26\">" + Gorne(k.Miasto) + "</Miejscowosc>\r\n";
    t += "<KodPocztowy poz=\"P_27\">" + k.Kod.toStdString() + "</KodPocztowy>\r\n";
    t += "</AdresZamieszkania>\r\n</Podmiot2>\r\n<PozycjeSzczegolowe>\r\n<P_11>1</P_11>\r\n<P_28>1</P_28>\r\n";
    Kwota(t, "P_29", przychod, 2);
    Kwota(t, "P_30", koszty, 2);
    // The income is the rounded revenue minus the rounded costs, so it always equals box 29 minus
    // box 30. For example, 100.004 and 20.006 give 100.00 - 20.01 = 79.99, whereas rounding the
    // raw difference 79.998 would give 80.00.
    Kwota(t, "P_31", Zaokraglij(2, static_cast<double>(przychod)) - Zaokraglij(2, static_cast<double>(koszty)), 2);
    Kwota(t, "P_33", podatek, 0);
    Kwota(t, "P_95", spoleczne, 2);
    t += "<P_121>2</P_121>\r\n";
    Kwota(t, "P_122", zdrowotne, 2);
    t += "</PozycjeSzczegolowe>\r\n<Pouczenie>1</Pouczenie>\r\n</Deklaracja>\r\n";
}

void Przerwij(const char* co, const QString& plik)
{
    std::fprintf(stderr, "floor: %s %s\n", co, qPrintable(plik));
    // Aborting keeps the benchmark from reporting any figure after a failed write, flush or
    // rename.
    std::abort();
}

// Every document of the set: written to an owner-only temporary file, all
// flushed together, then named without replacing.
void PodlogaRoku(const TzestawRoku& z, const QString& katalog)
{
    std::vector<const TrekordPlac*> wyplaty;
    std::vector<std::pair<QByteArray, QByteArray>> nazwy;
    std::string t;
    // These staff records are indexed by IDosoby - 1 below, so they must stay in the order in
    // which the set added them.
    const auto& kadry = z.kadry.aRekordy();
    for (size_t i = 0; i < z.osoby.size(); ++i) {
        const Tgodnosc& g = z.osoby[i];
        z.wyplaty.DajPakeOsoby(g, wyplaty);
        DokumentPodlogi(t, z.firma, kadry[static_cast<size_t>(g.IDosoby - 1)], wyplaty);
        // The file name follows the program's pattern: upper-cased surname, a space, the
        // upper-cased first name. The comparison later requires the names to match exactly.
        const QString cel = katalog + QStringLiteral("/PIT-11_") + Gorne(g.nazwisko).c_str() + u' '
                            + QString::fromStdString(Gorne(g.imie)) + QStringLiteral(".xml");
        // The temporary file is created in the target directory itself, so the later rename stays
        // within one filesystem. mkostemp fills in the X's inside this array's own buffer, and
        // that buffer is then kept as the file's name.
        QByteArray tymczasowy = QFile::encodeName(katalog + QStringLiteral("/.podloga.XXXXXX"));
        const int fd = ::mkostemp(tymczasowy.data(), O_CLOEXEC);
        // Any failed step aborts, and so does a short write, where write returns fewer bytes than
        // the document holds.
        if (fd < 0 || ::fchmod(fd, 0600) != 0 || ::write(fd, t.data(), t.size()) != static_cast<ssize_t>(t.size())
            || ::close(fd) != 0)
            Przerwij("cannot write", cel);
        // Renaming waits until every file has been written and the whole set flushed.
        nazwy.emplace_back(tymczasowy, QFile::encodeName(cel));
    }
    // The directory descriptor serves two purposes: one syncfs over its filesystem, and afterwards
    // the fsync of the directory's entries.
    const int fd = ::open(QFile::encodeName(katalog).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // One syncfs flushes the filesystem holding all 1 000 temporary files at once, instead of one
    // fsync per file.
    if (fd < 0 || ::syncfs(fd) != 0)
        Przerwij("cannot flush", katalog);
    // A final name appears only after its contents were flushed. RENAME_NOREPLACE makes an
    // existing file of that name an error rather than overwriting it.
    for (const auto& [z1, c] : nazwy)
        if (::renameat2(AT_FDCWD, z1.constData(), AT_FDCWD, c.constData(), RENAME_NOREPLACE) != 0)
            Przerwij("cannot name", QFile::decodeName(c));
    ::fsync(fd);
    ::close(fd);
}

// The program's document pass, as the PIT-11 window runs it over the set.
void SciezkaRoku(const TzestawRoku& z, const QString& katalog)
{
    TprodukcjaPit11 prod;
    prod.Frok = kRok;
    StartLoguPit();
    // The batch collects the private files written during the loop, and Zatwierdz completes it
    // only after every person has been handled.
    TpartiaPlikowPrywatnych partia;
    std::vector<const TrekordPlac*> wyplaty;
    TdanePit dane(z.firma);
    // The current PIT-11 edition: the options' defaults.
    const TopcjePit opcje;
    dane.UzyjOpcji(opcje);
    TPaczkaKadrowa kadry = z.kadry;
    for (const Tgodnosc& g : z.osoby) {
        z.wyplaty.DajPakeOsoby(g, wyplaty);
        const TrekordKadr K = kadry.RekPana(g);
        // Only a person for whom OsobaWMiejscu succeeds gets an XML file. The comparison then
        // demands exactly kOsob files, so any person skipped here aborts the run.
        if (prod.OsobaWMiejscu(g, K, wyplaty, false, nullptr, &dane))
            EksportujPitXmlDo(*FirmaBench().Instalacja().BazaTechniczna().Baza(), 0, dane, katalog);
    }
    partia.Zatwierdz();
    StartLoguPit();
}

QStringList Pliki(const QString& katalog)
{
    // Hidden files are listed as well, so a leftover .podloga temporary would make the two
    // listings differ. Names are sorted, so the lists compare position by position.
    return QDir(katalog).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void Oproznij(const QString& katalog)
{
    for (const QString& p : Pliki(katalog))
        QFile::remove(katalog + u'/' + p);
}

QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    // An unreadable file gives an empty array, which then differs from any non-empty counterpart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PorownajLubPrzerwij(const QString& sciezka, const QString& podloga)
{
    const QStringList a = Pliki(sciezka), b = Pliki(podloga);
    // The file names must match one for one, and there must be exactly one file per person.
    if (a != b || a.size() != kOsob) {
        std::fprintf(stderr, "The floor wrote %lld files, the program %lld (%s / %s)\n", static_cast<long long>(b.size()),
                     static_cast<long long>(a.size()), qPrintable(b.value(0)), qPrintable(a.value(0)));
        std::abort();
    }
    for (const QString& p : a) {
        const QByteArray x = Bajty(sciezka + u'/' + p), y = Bajty(podloga + u'/' + p);
        if (x == y)
            continue;
        qsizetype i = 0;
        // i ends at the first differing byte, or at the shorter length when one file is a prefix
        // of the other.
        while (i < x.size() && i < y.size() && x[i] == y[i])
            ++i;
        // Up to 80 bytes before the difference and 80 after it are shown, with the start clamped
        // at 0.
        std::fprintf(stderr, "The floor's %s differs at byte %lld:\nprogram: ...%s...\nfloor:   ...%s...\n",
                     qPrintable(p), static_cast<long long>(i), x.mid(std::max<qsizetype>(0, i - 80), 160).constData(),
                     y.mid(std::max<qsizetype>(0, i - 80), 160).constData());
        std::abort();
    }
}

void BM_Pit11Roku(benchmark::State& stan)
{
    // The 10 000 calculated payments are built once, outside any timing.
    const TzestawRoku zestaw;
    QTemporaryDir kat;
    const QString sciezka = kat.filePath(QStringLiteral("program"));
    const QString podloga = kat.filePath(QStringLiteral("podloga"));
    QDir().mkpath(sciezka);
    QDir().mkpath(podloga);
    TrundyNaprzemienne rundy;
    qint64 bajty = 0;
    for (auto _ : stan) {
        // Every benchmark iteration runs five rounds, and each round's files are compared before
        // the next round starts.
        for (int r = 0; r < 5; ++r) {
            // Both directories are emptied first, because the floor's no-replace renames would
            // fail on last round's names.
            Oproznij(sciezka);
            Oproznij(podloga);
            rundy.Mierz(1, [&] { SciezkaRoku(zestaw, sciezka); }, [&] { PodlogaRoku(zestaw, podloga); });
            PorownajLubPrzerwij(sciezka, podloga);
        }
        // Bytes are summed from the program's files of the last round only. With Iterations(1),
        // that is one round's output.
        for (const QString& p : Pliki(sciezka))
            bajty += QFileInfo(sciezka + u'/' + p).size();
    }
    rundy.Raportuj(stan);
    stan.counters["osoby"] = kOsob;
    stan.counters["wyplaty"] = kOsob * kMiesiecy;
    stan.counters["bajty"] = static_cast<double>(bajty);
}

} // namespace

BENCHMARK(BM_Pit11Roku)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
