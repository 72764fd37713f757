// The walks that reports and statutory files stand on: the global sum over a
// list of 10 000 payments, each read with its person's HR record, and a
// package of register stacks for 1 000 persons, on a firm database made from
// the template.
#include "SumaPlaska.h"
#include "WspolneBench.h"

#include "../tests/database/ZrodloWyplatTestowe.h"

#include "database/FunkcjePlacowe.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/OpisyWyplat.h"
#include "database/WierszWyplaty.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/TypyPlacy.h"
#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"
#include "database/dostep/Pole.h"
#include "domain/NotyPas.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdio>

namespace {

// Ten thousand persons, one payment each on the one list; the check of the global sum multiplies
// the single net figure by this count.
constexpr int kOsob = 10'000;
// Only the first kOsobCzasu persons get register rows, and BM_PaczkaStosow asks for exactly these
// persons, so it expects one stack for each of them.
constexpr int kOsobCzasu = 1'000;
// Entries per person, one in each odd month: n = 0..5 gives msc = 1, 3, 5, 7, 9, 11, so 1 000 × 6
// = 6 000 register rows for 2025.
constexpr int kNotNaOsobe = 6;

// The shared firm data, built once: 10 000 HR rows, one March 2025 list holding one identical
// calculated payment per person, and register rows for the first 1 000 persons; idListy, netto and
// osoby hold what both benchmarks need from it.
struct Firma : FirmaZWzoru {
    int idListy = 0;
    // Net pay of the one calculated record; every payment copies it, so the whole list must sum to
    // netto × kOsob.
    double netto = 0;
    // The persons in insert order, each identified by the key the database gave its row.
    std::vector<Tgodnosc> osoby;

    Firma()
    {
        // Parameters are set before the record is calculated below, since WYLICZ_REKORD reads them
        // from FirmaBench().
        FirmaBench().Parametry() = DomyslneParametryPlac();
        Polaczenie* p = FirmaBench().Baza();
        // All inserts run inside this one transaction, committed at the end of the constructor.
        p->RozpocznijTransakcje();
        for (int i = 0; i < kOsob; ++i) {
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE, Zatrudniony, Etat) VALUES (")
                       + TtekstSQL::Wartosc(i + 1)
                       + "," + TtekstSQL::Wartosc(NazwiskoOsoby(i))
                       + "," + TtekstSQL::Wartosc(ImieOsoby(i)) + ", '2015-03-15', '001001')");
            Tgodnosc g;
            // The identity is the key of the row just inserted, read right after its insert and
            // before the next insert replaces it; NROSOBY is not used as the key.
            g.IDosoby = static_cast<int>(p->OstatniKlucz());
            osoby.push_back(g);
        }
        const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        // The list's key is kept in idListy; both the path's data source and the floor build their
        // query from it.
        idListy = DodajListeMarca2025(*p, nazwa);
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = nazwa;
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = 5000;
        // One record is calculated once, before the loop, and its DoWyplaty becomes the expected
        // net of every payment.
        r.WstawSchematPlacy13(TschematPlacowy{}, 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
        netto = r.DoWyplaty;
        // Only the person changes between appends, so all 10 000 payments carry the same amounts.
        for (const Tgodnosc& g : osoby) {
            r.Godnosc.IDosoby = g.IDosoby;
            DopiszWyplate(*p, idListy, r);
        }
        // Register entries of the first persons, spread over the year.
        for (int i = 0; i < kOsobCzasu; ++i)
            for (int n = 0; n < kNotNaOsobe; ++n) {
                // For n = 2, msc = 5, and the entry runs from 2025-05-03 to 2025-05-07; the month
                // is zero-padded to two digits so the dates stay ISO text.
                const int msc = 1 + 2 * n;
                p->Wykonaj(TtekstSQL("INSERT INTO TBL_CPrejestr (Rok, Miesiac, IDOSOBY, Ident, Flagi, OdDaty, DoDaty, "
                                     "Godzin, Minut) VALUES (2025, ")
                           + TtekstSQL::Wartosc(msc) + "," + TtekstSQL::Wartosc(osoby[i].IDosoby)
                           + ", 750, 0, " + TtekstSQL::Wartosc(QStringLiteral("2025-%1-03").arg(msc, 2, 10, QLatin1Char('0')))
                           + "," + TtekstSQL::Wartosc(QStringLiteral("2025-%1-07").arg(msc, 2, 10, QLatin1Char('0')))
                           + ", 0, 0)");
            }
        p->ZatwierdzTransakcje();
    }
};

// A function-local static: the firm is built on the first call, inside whichever benchmark runs
// first, and both benchmarks share it afterwards.
Firma& F()
{
    static Firma firma;
    return firma;
}

// The floor of a global sum: the same statement stepped by raw sqlite3, each
// summed column of each row read into its flat field (by the rule of its
// field, in the order of the field descriptions), the component slots judged
// empty from their bytes, the payment tested as the path tests it (pay type,
// lump-sum tax by the person's residence) and added into a flat sum.
struct TpodlogaSumy {
    // One summed field: grupa picks the flat record's array, nr the slot within that array, and
    // kol the result column, or -1 when the field has no column.
    struct Tpole {
        int grupa; // 0 dodaj, 1 zeruj, 2 lub, 3..7 int rules, 8..11 text rules
        size_t nr;
        int kol;
    };
    // In the order of the field descriptions; n[g] in Przygotuj counts the fields of each group,
    // so nr is the field's place among its own group.
    std::vector<Tpole> pola;
    // Columns Skladnik1 to Skladnik14, looked up by name; each row's component slots are tested
    // through them.
    std::vector<int> skladniki;
    int kTyp = -1, kRycz = -1, kPrzych = -1, kKodUlgi = -1, kPrzUlgi = -1, kInnyZus = -1, kRodzPPK = -1,
        kWartPPK = -1, kImpFir = -1, kSumFir = -1, kOsoba = -1, kDoWypl = -1, kPrzelew = -1, kFormat = -1;
    size_t nrGotowki = 0; // the cash part, not stored: the net pay less the transfer
    TplaskiRekordSumy pusta, wzor; // the empty sum; a row before its columns are read
    QHash<int, bool> nierezydent; // the persons' HR rows, read once as the path opens them once

    // Case-insensitive lookup of a result column by name; an empty name or a name not in the
    // result gives -1.
    static int Kolumna(sqlite3_stmt* st, const QString& nazwa)
    {
        if (nazwa.isEmpty())
            return -1;
        const QByteArray n = nazwa.toUtf8();
        for (int k = 0, ile = sqlite3_column_count(st); k < ile; ++k)
            if (sqlite3_stricmp(sqlite3_column_name(st, k), n.constData()) == 0)
                return k;
        return -1;
    }

    // Reads only the column names of a prepared statement, so it needs no step; it must run before
    // Sumuj, which relies on pola, the k* columns, pusta and wzor set here.
    void Przygotuj(sqlite3_stmt* st)
    {
        TrekordPlac pusty;
        pusty.Czysc();
        // Both templates start as the flattened cleared record; only wzor then gets the slot
        // counts that a read of every part would set.
        pusta = wzor = Splaszcz(pusty);
        size_t n[12] = {};
        const auto kol = [&](const QString& pole) {
            for (const TopisPolaPlac& o : OpisyPolPlac())
                if (o.pole == pole)
                    return Kolumna(st, o.kolumna);
            return -1;
        };
        for (const TopisPolaPlac& o : OpisyPolPlac()) {
            if (o.suma == TsumaPola::Bez)
                continue;
            int g = -1;
            // The group follows the accessor type held in o.dostep: double gives 0 or 1, bool
            // gives 2, int gives 3 to 7 by its sum rule, and any other type is text, 8 to 11.
            if (std::get_if<double& (*)(TrekordPlac&)>(&o.dostep))
                g = o.suma == TsumaPola::Dodaj ? 0 : 1;
            else if (std::get_if<bool& (*)(TrekordPlac&)>(&o.dostep))
                g = 2;
            else if (std::get_if<int& (*)(TrekordPlac&)>(&o.dostep))
                g = o.suma == TsumaPola::Dodaj ? 3 : o.suma == TsumaPola::Dodatni ? 4 : o.suma == TsumaPola::Jeden ? 5
                    : o.suma == TsumaPola::Zeruj                                  ? 6
                                                                                  : 7;
            else
                g = o.suma == TsumaPola::Niepusty ? 8 : o.suma == TsumaPola::Przyjmij ? 9 : o.suma == TsumaPola::Tytul ? 10 : 11;
            // GotowkaGP has no column; its slot is remembered and filled for each row from
            // DoWyplaty less PrzelewGP, so 5000 less 4200 gives 800.
            if (o.pole == QLatin1String("GotowkaGP"))
                nrGotowki = n[g];
            else if (o.kolumna.isEmpty() && g == 0)
                // Never stored: the cleared record's zero, or the old format's
                // figure, which this floor does not take (checked per row).
                if (o.pole != QLatin1String("RstarePP.RealnyPrzUKS") && !o.pole.startsWith(QLatin1String("Ubezpiecze[")))
                    PrzerwijPodloge("kwota sumy bez kolumny", static_cast<long long>(n[g]));
            // The slot counts a read of every part sets.
            if (o.pole == QLatin1String("ileSkladn"))
                wzor.iDodaj[n[g]] = TskladnikiListy::Rozmiar;
            else if (o.pole == QLatin1String("ileAbsenc"))
                wzor.iDodaj[n[g]] = TswiadczeListy::Ile;
            else if (o.kolumna.isEmpty() && g > 1) // a zeroed amount sums to zero whatever it reads
                PrzerwijPodloge("pole sumy bez kolumny", g);
            // The field takes the current count of its group, and the count then moves on for the
            // next field of that group.
            pola.push_back(Tpole{g, n[g]++, Kolumna(st, o.kolumna)});
        }
        for (int i = 1; i <= 14; ++i)
            skladniki.push_back(Kolumna(st, QStringLiteral("Skladnik%1").arg(i)));
        kTyp = kol(QStringLiteral("TypPlacy"));
        kRycz = kol(QStringLiteral("DoRyczaltu"));
        kPrzych = kol(QStringLiteral("Przychod"));
        kKodUlgi = kol(QStringLiteral("RodzUlgiIn"));
        kPrzUlgi = kol(QStringLiteral("PrzychUInna"));
        kInnyZus = kol(QStringLiteral("InnyKodZus"));
        kRodzPPK = kol(QStringLiteral("RodzPPK"));
        kWartPPK = kol(QStringLiteral("WartPPK"));
        kImpFir = kol(QStringLiteral("PPKimportFir"));
        kSumFir = kol(QStringLiteral("WarPPKSumFir"));
        kOsoba = Kolumna(st, QStringLiteral("IDOSOBY"));
        kDoWypl = kol(QStringLiteral("DoWyplaty"));
        kPrzelew = kol(QStringLiteral("PrzelewGP"));
        kFormat = kol(QStringLiteral("NformatWyp"));
        // A missing column for any of the tests or for the cash part stops the benchmark here,
        // before any timing.
        for (int k : {kFormat, kDoWypl, kPrzelew, kTyp, kRycz, kPrzych, kKodUlgi, kPrzUlgi, kInnyZus, kRodzPPK, kWartPPK, kImpFir, kSumFir, kOsoba})
            if (k < 0)
                PrzerwijPodloge("kolumna testu lub sumy bez podłogi", k);
        for (int k : skladniki)
            if (k < 0)
                PrzerwijPodloge("kolumna składnika bez podłogi", k);
    }

    // Writes only fields that have a column; fields without one keep the value they held in w,
    // which Sumuj starts from wzor and never clears between rows.
    void Wczytaj(TplaskiRekordSumy& w, sqlite3_stmt* st) const
    {
        for (const Tpole& p : pola) {
            if (p.kol < 0)
                continue;
            const int k = p.kol;
            switch (p.grupa) {
            case 0: w.dodaj[p.nr] = sqlite3_column_double(st, k); break;
            case 1: w.zeruj[p.nr] = sqlite3_column_double(st, k); break;
            // Any nonzero value becomes 1, so the flag sum sees only 0 or 1.
            case 2: w.lub[p.nr] = sqlite3_column_int(st, k) != 0 ? 1 : 0; break;
            case 3: w.iDodaj[p.nr] = sqlite3_column_int(st, k); break;
            case 4: w.iDodatni[p.nr] = sqlite3_column_int(st, k); break;
            case 5: w.iJeden[p.nr] = sqlite3_column_int(st, k); break;
            case 6: w.iZeruj[p.nr] = sqlite3_column_int(st, k); break;
            case 7: w.iPrzyjmij[p.nr] = sqlite3_column_int(st, k); break;
            default: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
                // A NULL text becomes an empty QString; otherwise the bytes are decoded as UTF-8
                // with their stored length.
                const QString s = t ? QString::fromUtf8(t, sqlite3_column_bytes(st, k)) : QString();
                (p.grupa == 8 ? w.sNiepusty : p.grupa == 9 ? w.sPrzyjmij : p.grupa == 10 ? w.sTytul : w.sZeruj)[p.nr] = s;
            }
            }
        }
    }

    // Prepares the statement, binds every value as a 64-bit integer in order, and for each row
    // checks the component slots and the format, decides whether the payment counts, reads it into
    // w and adds it into the sum; the statement is finalized before returning.
    TplaskiRekordSumy Sumuj(sqlite3* db, const QByteArray& sql, const QList<QVariant>& wartosci,
                            const TparametryPlac& par) const
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            PrzerwijPodloge("zapytanie wypłat", 0);
        for (int i = 0; i < wartosci.size(); ++i)
            sqlite3_bind_int64(st, i + 1, wartosci[i].toLongLong());
        // The sum starts from the empty sum; w is reused for every row, starting from wzor.
        TplaskiRekordSumy suma = pusta, w = wzor;
        long long nr = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++nr;
            for (int k : skladniki) {
                const char* b = reinterpret_cast<const char*>(sqlite3_column_blob(st, k));
                const int n = sqlite3_column_bytes(st, k);
                // Bytes 1 to 5 of each component slot must be spaces; byte 0 is not tested, and a
                // NULL blob gives a null pointer and skips the test.
                for (int j = 1; b && j < std::min(n, 6); ++j)
                    if (b[j] != ' ')
                        PrzerwijPodloge("składnik niepusty bez podłogi", nr);
            }
            // A payment in a format older than FormatWypDrugi stops the benchmark, since this
            // floor reads only the newer layout.
            if (sqlite3_column_int(st, kFormat) < FormatWypDrugi)
                PrzerwijPodloge("wypłata w starym formacie bez podłogi", nr);
            const char* zt = reinterpret_cast<const char*>(sqlite3_column_text(st, kTyp));
            const int nt = sqlite3_column_bytes(st, kTyp);
            // A one-byte text is widened to one UTF-16 unit without decoding; any other length
            // goes through UTF-8 decoding, and NULL gives an empty string.
            char16_t z = nt == 1 && zt ? static_cast<unsigned char>(zt[0]) : u' ';
            const TtypPlacy typ = nt == 1 ? TypPlacyZeZnaku(QStringView(&z, 1))
                                          : TypPlacyZeZnaku(zt ? QString::fromUtf8(zt, nt) : QString());
            benchmark::DoNotOptimize(TypPlacyInnaWyplata(typ)); // the section test of a global sum takes every type
            // For a lump-sum payment the residence flag is looked up; a person missing from the
            // map counts as false, and a nonzero result from NumerRyczaltuTypu leaves the payment
            // out of the sum.
            if (sqlite3_column_int(st, kRycz) != 0) {
                const auto it = nierezydent.constFind(sqlite3_column_int(st, kOsoba));
                if (NumerRyczaltuTypu(typ, it != nierezydent.constEnd() && *it, sqlite3_column_double(st, kPrzych), par) != 0)
                    continue;
            }
            Wczytaj(w, st);
            w.dodaj[nrGotowki] = sqlite3_column_double(st, kDoWypl) - sqlite3_column_double(st, kPrzelew);
            w.kodUlgi = sqlite3_column_int(st, kKodUlgi);
            w.przychUInna = sqlite3_column_double(st, kPrzUlgi);
            w.innyKodZus = sqlite3_column_int(st, kInnyZus) != 0;
            const double imp = sqlite3_column_double(st, kImpFir);
            const bool ppk = sqlite3_column_int(st, kRodzPPK) == 1 || sqlite3_column_double(st, kWartPPK) > 0;
            // Zero outside PPK; a positive imported figure is used as it stands; an import of
            // exactly 0 takes WarPPKSumFir; a negative import gives 0. So imp = 0 with
            // WarPPKSumFir = 120 gives 120, and imp = 35 gives 35.
            w.ppkFirmy = !ppk ? 0 : imp > 0 ? imp : imp == 0 ? sqlite3_column_double(st, kSumFir) : 0;
            DosumujPlasko(suma, w);
        }
        sqlite3_finalize(st);
        return suma;
    }
};

// Sets up the program's path on the list's payments with the HR module opened, then the floor on
// the same query text, and times both against each other in a single iteration.
void BM_SumyGlobal(benchmark::State& stan)
{
    Firma& f = F();
    TzrodloWyplatTestowe zrodlo(FirmaBench().Baza(), ZapytanieWyplatListy(f.idListy));
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaBench().Baza(), FirmaBench().Instalacja().BazaTechniczna().Baza(), FirmaBench().Uzytkownik()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TparamPlace p;
    p.MP = &zrodlo;
    p.Place = zrodlo.ZbiorWyplat();
    p.MK = &mk;
    p.Kadry = mk.Kadry;
    const TtekstSQL zapytanie = ZapytanieWyplatListy(f.idListy);
    // Sumuj binds every value as an integer, so a query carrying any other value stops the
    // benchmark before timing.
    for (const QVariant& v : zapytanie.Wartosci())
        if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong)
            PrzerwijPodloge("zapytanie z wartością inną niż liczba", 0);
    const QByteArray sql = zapytanie.Tekst().toUtf8();
    sqlite3* db = FirmaBench().Baza()->Uchwyt();
    TpodlogaSumy podloga;
    {
        sqlite3_stmt* st = nullptr;
        // Prepared only so Przygotuj can read its column names; it is never stepped.
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        podloga.Przygotuj(st);
        sqlite3_finalize(st);
        // The residence flag of every person is read once, outside the timing, into the floor's
        // map.
        sqlite3_prepare_v2(db, "SELECT IDOSOBY, Xznk1 FROM TBL_KADRY", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            podloga.nierezydent.insert(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1) != 0);
        sqlite3_finalize(st);
    }
    const TparametryPlac& par = zrodlo.ParametryObliczen();
    TrundyNaprzemienne rundy;
    for (auto _ : stan) {
        TrekordPlac sum;
        TplaskiRekordSumy plaska;
        // The first lambda is the program's path, with a fresh TFunkcjePlacowe given the list's
        // parameters; the second is the floor; sum and plaska keep the results of their last calls
        // for the checks below.
        rundy.Mierz(
            5,
            [&] {
                TFunkcjePlacowe fp;
                fp.PrzypiszParametry(p);
                sum = fp.SumyGlobal();
            },
            [&] { plaska = podloga.Sumuj(db, sql, zapytanie.Wartosci(), par); });
        // Compared in whole grosze, with the net rounded before it is multiplied: a net of 3
        // 812.45 would give 381 245 × 10 000 = 3 812 450 000.
        if (ZaokraglijDoCalk(sum.DoWyplaty * 100) != ZaokraglijDoCalk(f.netto * 100) * kOsob)
            stan.SkipWithError("niepełna suma");
        // Beyond the net total, every summed field of the path is compared with the floor's sum.
        SprawdzSume(SumaSciezki(sum), plaska);
    }
    rundy.Raportuj(stan);
    stan.counters["wyplat"] = kOsob;
    // The ratio is path time over floor time, and 0 when the floor's time is 0.
    const double s = stan.counters["sciezka_cpu_ms"], fl = stan.counters["podloga_cpu_ms"];
    std::printf("suma globalna: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wypłat, %zu pól sumy, %zu rund)\n", s, fl,
                fl > 0 ? s / fl : 0, kOsob, podloga.pola.size(), static_cast<size_t>(stan.counters["rundy"]));
}
// Iterations(1): each benchmark iteration already runs several timed rounds through rundy.
BENCHMARK(BM_SumyGlobal)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor of a stack package: the year's register rows read by raw sqlite3
// (the same statement, the same columns), each row's dates taken from their
// ISO text by the same rule, the entry kept when its code is a known kind and
// its months meet the package's, and appended to its person's stack (persons
// in the order asked; rows of persons not asked are read and passed over);
// each stack sorted by its first day, stably, and handed over as the path
// hands its stacks (copied); persons without entries left out.
struct TnotaPodlogi {
    // One register row with the columns read from it; rmOd and rmDo are the month indices of its
    // first and last day, used for the range test.
    int id = 0, rok = 0, mies = 0, osoba = 0, ident = 0, flagi = 0, godzin = 0, minut = 0;
    TDataSeryjna od = 0, doDaty = 0;
    int rmOd = 0, rmDo = 0;
    QString znaki;
};
struct TstosPodlogi {
    int osoba = 0;
    std::vector<TnotaPodlogi> noty;
};

// The stacks go out in the order of osoby, and each stack holds copies of the kept rows; paczka is
// cleared first, so it holds only this call's result.
void PaczkaPodlogi(sqlite3* db, int rok, int odMsc, int doMsc, const std::vector<Tgodnosc>& osoby,
                   std::vector<TstosPodlogi>& paczka)
{
    paczka.clear();
    // One stack per position in osoby; miejsce maps each existing person to the first position
    // that asks for them, and later duplicates reuse that stack.
    std::vector<std::vector<TnotaPodlogi>> stosy(osoby.size());
    QHash<int, size_t> miejsce;
    miejsce.reserve(static_cast<qsizetype>(osoby.size()));
    for (size_t i = 0; i < osoby.size(); ++i)
        if (osoby[i].Istnieje() && !miejsce.contains(osoby[i].IDosoby))
            miejsce.insert(osoby[i].IDosoby, i);
    // A month of 0 means an open bound: odMsc 0 counts as January and doMsc 0 as December, so the
    // range is rm1..rm2 of the year.
    const int rm1 = IndeksMiesiaca(rok, odMsc == 0 ? 1 : odMsc), rm2 = IndeksMiesiaca(rok, doMsc == 0 ? 12 : doMsc);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT * FROM TBL_CPrejestr WHERE Rok = ? ORDER BY IDREJESTR", -1, &st, nullptr)
        != SQLITE_OK)
        PrzerwijPodloge("zapytanie rejestru", 0);
    // Column indices found by name, case-insensitively; the last match wins, and a missing column
    // stops the benchmark.
    int k[11];
    const char* nazwy[11] = {"IDREJESTR", "Rok", "Miesiac", "IDOSOBY", "Ident", "Flagi",
                             "OdDaty",    "DoDaty", "Godzin", "Minut", "Znaki"};
    for (int j = 0; j < 11; ++j) {
        k[j] = -1;
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c)
            if (sqlite3_stricmp(sqlite3_column_name(st, c), nazwy[j]) == 0)
                k[j] = c;
        if (k[j] < 0)
            PrzerwijPodloge("kolumna rejestru", j);
    }
    sqlite3_bind_int(st, 1, rok);
    // Results of RodzajPasZKodu cached for codes 0 to 999; codes outside that range are checked on
    // every row.
    bool kody[1000] = {};
    bool znane[1000] = {};
    // Trims spaces from both ends and parses ISO text; the month index takes its year from the
    // first four characters and its month from characters 6 and 7, so "2025-05-03" gives year
    // 2025, month 5; an empty or unparsed date gets date 0's month.
    const auto data = [&](int kol, int& rm) -> TDataSeryjna {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, kol));
        int n = sqlite3_column_bytes(st, kol);
        while (n > 0 && t[0] == ' ')
            ++t, --n;
        while (n > 0 && t[n - 1] == ' ')
            --n;
        const TDataSeryjna d = n > 0 ? DataZIso(t, n) : 0;
        rm = d != 0 ? IndeksMiesiaca((t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0'),
                                     (t[5] - '0') * 10 + (t[6] - '0'))
                    : IndeksMiesiaca(RokDaty(0), MscDaty(0));
        return d;
    };
    while (sqlite3_step(st) == SQLITE_ROW) {
        TnotaPodlogi n;
        n.id = sqlite3_column_int(st, k[0]);
        n.rok = sqlite3_column_int(st, k[1]);
        n.mies = sqlite3_column_int(st, k[2]);
        n.osoba = sqlite3_column_int(st, k[3]);
        n.ident = sqlite3_column_int(st, k[4]);
        n.flagi = sqlite3_column_int(st, k[5]);
        n.od = data(k[6], n.rmOd);
        n.doDaty = data(k[7], n.rmDo);
        n.godzin = sqlite3_column_int(st, k[8]);
        n.minut = sqlite3_column_int(st, k[9]);
        const char* z = reinterpret_cast<const char*>(sqlite3_column_text(st, k[10]));
        n.znaki = z ? QString::fromUtf8(z, sqlite3_column_bytes(st, k[10])) : QString();
        // Rows of persons not asked are read in full and then passed over.
        const auto it = miejsce.constFind(n.osoba);
        if (it == miejsce.constEnd())
            continue;
        bool kodOk = false;
        if (n.ident >= 0 && n.ident < 1000) {
            if (!znane[n.ident]) {
                TrodzajPas r;
                kody[n.ident] = RodzajPasZKodu(n.ident, r);
                znane[n.ident] = true;
            }
            kodOk = kody[n.ident];
        } else {
            TrodzajPas r;
            kodOk = RodzajPasZKodu(n.ident, r);
        }
        // An entry is kept when its months rmOd..rmDo overlap rm1..rm2; an entry from May 3 to May
        // 7 falls inside January–December.
        if (!kodOk || n.rmDo < rm1 || rm2 < n.rmOd)
            continue;
        stosy[*it].push_back(std::move(n));
    }
    sqlite3_finalize(st);
    // A stable sort: rows come ordered by IDREJESTR, so entries with the same first day keep that
    // order.
    for (std::vector<TnotaPodlogi>& noty : stosy)
        std::stable_sort(noty.begin(), noty.end(),
                         [](const TnotaPodlogi& a, const TnotaPodlogi& b) { return a.od < b.od; });
    for (size_t i = 0; i < osoby.size(); ++i) {
        if (!osoby[i].Istnieje())
            continue;
        // A person asked again gets the same stack again.
        const size_t j = miejsce.value(osoby[i].IDosoby);
        if (stosy[j].empty())
            continue;
        // The stack is copied, so a person asked twice gets two equal stacks.
        paczka.push_back(TstosPodlogi{osoby[i].IDosoby, stosy[j]});
    }
}

// The program's package equal to the floor's, entry by entry, or the benchmark stops.
void SprawdzPaczke(const TpaczkaStosyNot& p, const std::vector<TstosPodlogi>& f)
{
    // Stacks are matched by position, so both packages must list persons in the same order.
    if (p.aStosy.size() != f.size())
        PrzerwijPodloge("inna liczba stosów niż w podłodze", static_cast<long long>(p.aStosy.size()));
    for (size_t i = 0; i < f.size(); ++i) {
        const std::vector<TnotaPas>& a = p.aStosy[i].aNoty;
        const std::vector<TnotaPodlogi>& b = f[i].noty;
        if (a.size() != b.size())
            PrzerwijPodloge("inna liczba not w stosie", static_cast<long long>(i));
        for (size_t j = 0; j < a.size(); ++j) {
            const TnotaPas& x = a[j];
            const TnotaPodlogi& y = b[j];
            // Every field is compared exactly, the dates as serial values, and each entry's person
            // must match its stack's person.
            if (x.Ktoto.IDosoby != f[i].osoba || x.IDrej != y.id || x.aRok != y.rok || x.aMies != y.mies
                || x.Ktoto.IDosoby != y.osoba || x.Ident != y.ident || x.Dpas.Flagi != y.flagi
                || x.Dpas.OdData != y.od || x.Dpas.DataDo != y.doDaty || x.Dpas.Godzin != y.godzin
                || x.Dpas.Minut != y.minut || x.Dpas.Znaki != y.znaki)
                PrzerwijPodloge("nota inna niż w podłodze", static_cast<long long>(x.IDrej));
        }
    }
}

// Times the program's stack package for the first 1 000 persons over all of 2025 against
// PaczkaPodlogi, checks that the two packages are equal, and counts the entries of the last round.
void BM_PaczkaStosow(benchmark::State& stan)
{
    Firma& f = F();
    TModulCzas m{nullptr, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
    // A copy of the first kOsobCzasu persons, the ones given register rows.
    const std::vector<Tgodnosc> osoby(f.osoby.begin(), f.osoby.begin() + kOsobCzasu);
    sqlite3* db = FirmaBench().Baza()->Uchwyt();
    TrundyNaprzemienne rundy;
    size_t not_ = 0;
    for (auto _ : stan) {
        TpaczkaStosyNot paczka;
        std::vector<TstosPodlogi> podloga;
        rundy.Mierz(
            1, [&] { m.PaczkaStosyNaWynos(paczka, 2025, 1, 12, osoby, true, TzbiorPas{}, QString()); },
            [&] { PaczkaPodlogi(db, 2025, 1, 12, osoby, podloga); });
        // With six entries per person in 2025, every asked person must get a stack, so fewer than
        // 1 000 stacks stops the benchmark.
        if (paczka.aStosy.size() != static_cast<size_t>(kOsobCzasu))
            PrzerwijPodloge("niepełna paczka", static_cast<long long>(paczka.aStosy.size()));
        SprawdzPaczke(paczka, podloga);
        // Reset on each iteration, so the report shows the entry count of the last iteration only.
        not_ = 0;
        for (const TstosPodlogi& s : podloga)
            not_ += s.noty.size();
    }
    rundy.Raportuj(stan);
    const double s = stan.counters["sciezka_cpu_ms"], fl = stan.counters["podloga_cpu_ms"];
    std::printf("paczka stosów: %.2f ms, podłoga %.2f ms, krotność %.2f (%d osób, %zu not, %zu rund)\n", s, fl,
                fl > 0 ? s / fl : 0, kOsobCzasu, not_, static_cast<size_t>(stan.counters["rundy"]));
}
// Nine iterations, each running the path and the floor through rundy.
BENCHMARK(BM_PaczkaStosow)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

int main(int argc, char** argv)
{
    // The Qt core application is created before any benchmark runs, and so before the shared firm
    // is built.
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
