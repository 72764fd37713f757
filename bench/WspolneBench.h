#pragma once
// What the benchmark programs share: a firm database made from the template,
// the names of its generated persons, a fixed PDF file name for print runs, the March 2025 payroll list, the wide
// payments table of the access-layer benchmarks, and the run of main().
#include "database/Firma.h"
#include "database/OpisPolaczenia.h"
#include "database/PlikiProgramu.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "domain/ParametryPlac.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/System.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The firm a benchmark works in, handed to its modules and boards as the main
// window hands its own.
inline Tfirma& FirmaBench()
{
    static Tfirma firma;
    return firma;
}

// A firm "Bench" made from the template in a temporary program folder.
struct FirmaZWzoru {
    QTemporaryDir katalog;
    FirmaZWzoru()
    {
        FolderProgramu = katalog.path() + QLatin1Char('/');
        UstalSciezkiProgramu();
        OtworzBazeTechnWProgramie();
        KopiujWzorDoFirmy(QStringLiteral("Bench"));
        FirmaBench().Otworz(QStringLiteral("Bench"));
    }
};

// Names the PDF file of a print run without a dialog.
class TplikStaly : public TuslugaDialogowPlikow {
public:
    explicit TplikStaly(QString plik) : Fplik(std::move(plik)) {}
    QString Zapisz(const TparDlgPliku&, TuchwytOkna) override { return Fplik; }
    QString Otworz(const TparDlgPliku&, TuchwytOkna) override { return {}; }
    QString Katalog(const QString&, const QString&, TuchwytOkna) override { return {}; }

private:
    QString Fplik;
};

// The surname and first name of generated person i: Polish letters, many
// persons sharing each.
// The standard employment scheme without PPK, as the payroll benches calculate it.
inline TschematPlacowy SchematEtatBezPPK()
{
    TschematPlacowy s;
    s.spSklaEmerOs = s.spSklaEmerZa = 9.76;
    s.spSklaRentOs = 1.50;
    s.spSklaRentZa = 6.50;
    s.spSklaChorob = 2.45;
    s.spJestWypadk = true;
    s.spSklaZdrowo = 9;
    s.spFunduPracy = 2.45;
    s.spFunduGwaSw = 0.10;
    s.spKosztUzysk = 250;
    s.spPrcPodatku = 12;
    s.spOdliPodatk = 300;
    return s;
}

inline QString NazwiskoOsoby(int i)
{
    static const QStringList nazwiska{QStringLiteral("Nowak"),   QStringLiteral("Kowalska"),
                                      QStringLiteral("Wiśniewski"), QStringLiteral("Łukasik"),
                                      QStringLiteral("Żak"),     QStringLiteral("Dąbrowska")};
    return nazwiska[i % nazwiska.size()] + QString::number(i % 997);
}
inline QString ImieOsoby(int i) { return QStringLiteral("Imię%1").arg(i % 311); }

// Stores generated person i with its number and names; its id.
inline int DodajOsobe(Polaczenie& p, int i)
{
    p.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE) VALUES (") + TtekstSQL::Wartosc(i + 1) + ","
              + TtekstSQL::Wartosc(NazwiskoOsoby(i)) + "," + TtekstSQL::Wartosc(ImieOsoby(i)) + ")");
    return static_cast<int>(p.OstatniKlucz());
}

// Stores list 1 "Płace" of March 2025 under the given name; its id.
inline int DodajListeMarca2025(Polaczenie& p, const QString& nazwa)
{
    const int rm = 2025 * 12 + 3;
    p.Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) VALUES (1, ")
              + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + ","
              + TtekstSQL::Wartosc(nazwa) + ", 'Płace')");
    return static_cast<int>(p.OstatniKlucz());
}

// --- the wide payments table: 10 000 rows, 170 columns -----------------------
constexpr int kWierszy = 10'000;
constexpr int kRealnych = 120, kCalkowitych = 20, kTekstowych = 25, kDat = 4; // + key = 170 columns

inline QString NazwaKolumny(char rodzaj, int i)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(rodzaj)).arg(i, 3, 10, QLatin1Char('0'));
}

struct BazaWyplat {
    QTemporaryDir katalog;
    Polaczenie pol;

    BazaWyplat()
    {
        TopisPolaczenia opis;
        opis.Rodzaj = BazySQLite;
        opis.PlikBD = katalog.filePath(QStringLiteral("bench.sqlite"));
        opis.KREUJ = true;
        TparamPolaczenia par;
        par.KonfigurujConn(opis, &pol);
        pol.Polacz();
        opis.KREUJ = false;
        par.KonfigurujConn(opis, &pol);
        QString ddl = QStringLiteral("CREATE TABLE TBL_WYPLATY (IDWYPLATY INTEGER PRIMARY KEY");
        QString kolumny, znaki;
        auto dodaj = [&](char r, int n, const char* typ) {
            for (int i = 0; i < n; ++i) {
                ddl += QStringLiteral(", ") + NazwaKolumny(r, i) + QLatin1Char(' ') + QLatin1String(typ);
                kolumny += (kolumny.isEmpty() ? QString() : QStringLiteral(", ")) + NazwaKolumny(r, i);
                znaki += znaki.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            }
        };
        dodaj('F', kRealnych, "REAL");
        dodaj('I', kCalkowitych, "INTEGER");
        dodaj('T', kTekstowych, "VARCHAR(40)");
        dodaj('D', kDat, "DATE");
        pol.Wykonaj(ddl + QLatin1Char(')'));
        pol.RozpocznijTransakcje();
        Wyrazenie w;
        w.PrzygotujWewnetrzne(&pol, QStringLiteral("INSERT INTO TBL_WYPLATY (") + kolumny + QStringLiteral(") VALUES (")
                                        + znaki + QLatin1Char(')'));
        for (int r = 0; r < kWierszy; ++r) {
            w.Resetuj();
            int n = 1;
            for (int i = 0; i < kRealnych; ++i)
                w.Wiaz(n++, QVariant(r * 1.25 + i / 100.0));
            for (int i = 0; i < kCalkowitych; ++i)
                w.Wiaz(n++, QVariant(r + i));
            for (int i = 0; i < kTekstowych; ++i)
                w.Wiaz(n++, QVariant(QStringLiteral("Tekst kolumny %1 wiersza %2").arg(i).arg(r)));
            for (int i = 0; i < kDat; ++i)
                w.Wiaz(n++, QVariant(QDate(2024, 1 + i, 1 + r % 28)));
            w.Krok();
        }
        w.Zwolnij();
        pol.ZatwierdzTransakcje();
    }
};

inline BazaWyplat& WspolnaBaza()
{
    static BazaWyplat b;
    return b;
}

// The fields are declared in code, as the payments module does.
inline ZbiorDanych* Wyplaty(QObject* wl, Polaczenie* pol)
{
    ZbiorDanych* q = KreujZapytanie(wl, QStringLiteral("Place"), pol, QStringLiteral("SELECT * FROM TBL_WYPLATY"), nullptr);
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("IDWYPLATY"), QString(), false);
    for (int i = 0; i < kRealnych; ++i)
        g.FZlot(0, NazwaKolumny('F', i), QString(), 0, 0, 0, false);
    for (int i = 0; i < kCalkowitych; ++i)
        g.Integ(0, NazwaKolumny('I', i), QString(), false);
    for (int i = 0; i < kTekstowych; ++i)
        g.Wides(0, NazwaKolumny('T', i), QString(), 40, false, QString(), false);
    for (int i = 0; i < kDat; ++i)
        g.Ddata(0, NazwaKolumny('D', i), QString(), QString(), true, false);
    return q;
}

// --- main ------------------------------------------------------------------------
// Runs the registered benchmarks; the caller has made its Qt application.
inline int UruchomBenchmarki(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
