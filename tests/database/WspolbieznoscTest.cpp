// Several workstations on one database file: a post or delete of a row that
// another connection (or process) changed or deleted meanwhile is refused with
// the program's message and overwrites nothing; the user's edit stays. A
// payment is checked whole and, after a refusal, recalculated from the clerk's
// own change on the row as read again. Contract numbers are taken once.
#include "../domain/PlaceTestowe.h"
#include "BazaTymczasowa.h"
#include "FirmaTestowa.h"

#include "database/ModulFirma.h"
#include "database/ModulPlace.h"
#include "database/OpisFirmy.h"
#include "database/UslugiZbiorow.h"
#include "database/WierszWyplaty.h"
#include "database/Zapytania.h"
#include "domain/NazwyList.h"
#include "framework/core/Bledy.h"

#include <QCoreApplication>
#include <QProcess>
#include <sqlite3.h>

namespace {

// The other workstation's file (or program folder) and what it is to do.
const char* const kZmiennaPotomka = "ZV_TEST_WSPOLBIEZNY_PLIK";
const char* const kZmiennaZadania = "ZV_TEST_WSPOLBIEZNY_ZADANIE";

// Runs test WspolbieznoscPotomek.<test> in a process of its own: the other workstation.
void Potomek(const char* test, const QString& plik, const QString& zadanie = QString())
{
    QProcess potomek;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QString::fromLatin1(kZmiennaPotomka), plik);
    srodowisko.insert(QString::fromLatin1(kZmiennaZadania), zadanie);
    potomek.setProcessEnvironment(srodowisko);
    potomek.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=WspolbieznoscPotomek.") + QLatin1String(test)});
    ASSERT_TRUE(potomek.waitForFinished(30000));
    ASSERT_EQ(potomek.exitStatus(), QProcess::NormalExit);
    const QString wyjscie = QString::fromUtf8(potomek.readAllStandardOutput());
    ASSERT_EQ(potomek.exitCode(), 0) << wyjscie.toStdString();
    ASSERT_TRUE(wyjscie.contains(QStringLiteral("[  PASSED  ] 1 test"))) << wyjscie.toStdString();
}

void OczekujKonfliktu(const std::function<void()>& zapis)
{
    try {
        zapis();
        FAIL() << "the write went through";
    } catch (const EBladBazy& e) {
        EXPECT_TRUE(e.Komunikat().startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika")))
            << e.Komunikat().toStdString();
    }
}

void OczekujKonfliktu(ZbiorDanych* q)
{
    OczekujKonfliktu([q] { q->Zatwierdz(); });
}

std::unique_ptr<Polaczenie> DrugiePolaczenie(const QString& plik)
{
    auto pol = std::make_unique<Polaczenie>();
    TopisPolaczenia opis;
    opis.Rodzaj = BazySQLite;
    opis.PlikBD = plik;
    TparamPolaczenia par;
    par.KonfigurujConn(opis, pol.get());
    pol->Polacz();
    return pol;
}

ZbiorDanych* Kadry(QObject* wl, Polaczenie* pol)
{
    ZbiorDanych* q = KreujZapytanie(wl, QStringLiteral("Kadry"), pol,
                                    QStringLiteral("SELECT * FROM TBL_KADRY ORDER BY IDKADRY"), nullptr);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    return q;
}

class Wspolbieznosc : public ::testing::Test {
protected:
    BazaTymczasowa b;
    std::unique_ptr<Polaczenie> drugie;
    QObject wl;
    ZbiorDanych* qa = nullptr;
    ZbiorDanych* qb = nullptr;

    void SetUp() override
    {
        b.Utworz({QStringLiteral("CREATE TABLE TBL_KADRY (IDKADRY INTEGER PRIMARY KEY, NAZWISKO VARCHAR(40) COLLATE ZNAKIPL, "
                                 "IMIE VARCHAR(30), PLACA REAL)"),
                  QStringLiteral("INSERT INTO TBL_KADRY (NAZWISKO, IMIE, PLACA) VALUES ('Nowak', 'Jan', 4000), "
                                 "('Kowal', 'Ewa', 5000), ('Wójcik', 'Anna', 6000), ('Lis', 'Olaf', 7000)")});
        drugie = DrugiePolaczenie(b.Plik());
        qa = Kadry(&wl, b.pol.get());
        qb = Kadry(&wl, drugie.get());
    }

    QString Imie(int id)
    {
        return b.Wartosc(QStringLiteral("SELECT IMIE FROM TBL_KADRY WHERE IDKADRY = %1").arg(id)).toString();
    }

    static void Edytuj(ZbiorDanych* q, int id, const QString& pole, const QVariant& wartosc)
    {
        ASSERT_TRUE(LokalizujID(q, id, false));
        q->Edytuj();
        q->PoleONazwie(pole)->UstawWartosc(wartosc);
    }
};

} // namespace

TEST_F(Wspolbieznosc, DrugiZapisTegoSamegoRekorduOdrzuconyAEdycjaZostaje)
{
    Edytuj(qa, 1, QStringLiteral("IMIE"), QStringLiteral("Janusz"));
    qa->PoleONazwie(QStringLiteral("PLACA"))->UstawLiczbe(4100);
    qa->Zatwierdz();

    Edytuj(qb, 1, QStringLiteral("IMIE"), QStringLiteral("Jerzy"));
    OczekujKonfliktu(qb);
    EXPECT_EQ(Imie(1), QStringLiteral("Janusz"));
    // The edit stays to retry or cancel; what the user did not touch follows the table.
    EXPECT_EQ(qb->Stan(), TstanZbioru::Edycja);
    EXPECT_EQ(qb->PoleONazwie(QStringLiteral("IMIE"))->Tekst(), QStringLiteral("Jerzy"));
    EXPECT_EQ(qb->PoleONazwie(QStringLiteral("PLACA"))->Liczba(), 4100);
    qb->Anuluj();
    EXPECT_EQ(qb->PoleONazwie(QStringLiteral("IMIE"))->Tekst(), QStringLiteral("Janusz"));

    // Retried after the message, on the row as read again, the post lands.
    qb->Edytuj();
    qb->PoleONazwie(QStringLiteral("IMIE"))->UstawTekst(QStringLiteral("Jerzy"));
    qb->Zatwierdz();
    EXPECT_EQ(Imie(1), QStringLiteral("Jerzy"));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT PLACA FROM TBL_KADRY WHERE IDKADRY = 1")).toDouble(), 4100);

    // Moving the cursor posts first: a refused post stops the move.
    Edytuj(qa, 1, QStringLiteral("IMIE"), QStringLiteral("Jacek"));
    EXPECT_THROW(qa->Nastepny(), EBladBazy);
    EXPECT_EQ(qa->NrRekordu(), 1);
    EXPECT_EQ(qa->PoleONazwie(QStringLiteral("IMIE"))->Tekst(), QStringLiteral("Jacek"));
    EXPECT_EQ(Imie(1), QStringLiteral("Jerzy"));

    // A change of letter case only is a change, whatever the column's collation.
    Edytuj(qa, 3, QStringLiteral("NAZWISKO"), QStringLiteral("WÓJCIK"));
    qa->Zatwierdz();
    Edytuj(qb, 3, QStringLiteral("NAZWISKO"), QStringLiteral("Wójcik-Nowak"));
    OczekujKonfliktu(qb);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT NAZWISKO FROM TBL_KADRY WHERE IDKADRY = 3")).toString(),
              QStringLiteral("WÓJCIK"));
}

TEST_F(Wspolbieznosc, RozneRekordyObaTrafiajaAPodwojneUsuniecieZgloszone)
{
    Edytuj(qa, 2, QStringLiteral("IMIE"), QStringLiteral("Ewelina"));
    Edytuj(qb, 3, QStringLiteral("IMIE"), QStringLiteral("Anita"));
    qa->Zatwierdz();
    qb->Zatwierdz();
    EXPECT_EQ(Imie(2), QStringLiteral("Ewelina"));
    EXPECT_EQ(Imie(3), QStringLiteral("Anita"));

    ASSERT_TRUE(LokalizujID(qa, 4, false));
    ASSERT_TRUE(LokalizujID(qb, 4, false));
    qa->Usun();
    OczekujKonfliktu([&] { qb->Usun(); });
    // An edit of the row the other deleted is refused as well.
    Edytuj(qb, 4, QStringLiteral("IMIE"), QStringLiteral("Oskar"));
    OczekujKonfliktu(qb);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY")).toInt(), 3);
}

// Values whose stored form differs from what the dataset shows (trailing
// blanks, a time in a date column, a real in an integer column, an empty blob)
// are no change by another user, however often the row is posted, nor when
// such a row is deleted.
TEST_F(Wspolbieznosc, OdczytanaPostacNieJestZmiana)
{
    b.pol->Wykonaj(QStringLiteral("CREATE TABLE W (ID INTEGER PRIMARY KEY, S VARCHAR(20), M TEXT, I INTEGER, F REAL, "
                                  "D DATE, DT DATETIME, B BLOB)"));
    b.pol->Wykonaj(QStringLiteral("INSERT INTO W (S, M, I, F, D, DT, B) VALUES ('Jan   ', 'a  ', 2.5, 0.1, "
                                  "'2024-03-05 10:00:00', '05.03.2024 10:30', x''), ('Jan   ', 'a  ', 2.5, 0.1, "
                                  "'2024-03-05 10:00:00', '05.03.2024 10:30', x'')"));
    ZbiorDanych* q = KreujZapytanie(&wl, QStringLiteral("W"), b.pol.get(), QStringLiteral("SELECT * FROM W"), nullptr);
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("ID"), QString(), false);
    Pole* s = g.Wides(0, QStringLiteral("S"), QString(), 20, false, QString(), false);
    Pole* m = g.Bwmem(0, QStringLiteral("M"), QString(), false);
    Pole* i = g.Integ(0, QStringLiteral("I"), QString(), false);
    Pole* f = g.Float(0, QStringLiteral("F"), QString(), false);
    Pole* d = g.Ddata(0, QStringLiteral("D"), QString(), QString(), false, false);
    Pole* dt = g.DaTim(0, QStringLiteral("DT"), QString(), QString(), false, false);
    Pole* bl = g.Bblob(0, QStringLiteral("B"), QString(), 0, 0, false);
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    for (int runda = 0; runda < 2; ++runda) {
        q->Edytuj();
        for (Pole* p : {s, m, i, f, d, dt, bl})
            p->UstawWartosc(p->Wartosc());
        ASSERT_NO_THROW(q->Zatwierdz()) << runda;
        q->Edytuj();
        s->UstawTekst(QStringLiteral("Ola  "));
        dt->UstawWartosc(dt->Liczba() + 1.0 / 3);
        ASSERT_NO_THROW(q->Zatwierdz()) << runda;
    }
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT S FROM W WHERE ID = 1")).toString(), QStringLiteral("Ola  "));
    q->Ostatni();
    ASSERT_NO_THROW(q->Usun());
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT group_concat(ID) FROM W")).toString(), QStringLiteral("1"));
}

// The other workstation is another process.
TEST_F(Wspolbieznosc, ZapisInnegoProcesuNieJestNadpisany)
{
    Edytuj(qa, 2, QStringLiteral("IMIE"), QStringLiteral("Ewa Maria"));
    ASSERT_NO_FATAL_FAILURE(Potomek("ZapiszImie", b.Plik()));
    ASSERT_EQ(Imie(2), QStringLiteral("Eweline"));

    OczekujKonfliktu(qa);
    EXPECT_EQ(Imie(2), QStringLiteral("Eweline"));
    EXPECT_EQ(qa->PoleONazwie(QStringLiteral("IMIE"))->Tekst(), QStringLiteral("Ewa Maria"));
}

// A row the other process changed since it was read is not deleted: the
// delete is refused and the row read again; deleted as it now is, it goes.
TEST_F(Wspolbieznosc, UsuniecieRekorduZmienionegoWInnymProcesieOdrzucone)
{
    ASSERT_TRUE(LokalizujID(qa, 2, false));
    ASSERT_NO_FATAL_FAILURE(Potomek("ZapiszImie", b.Plik()));
    OczekujKonfliktu([&] { qa->Usun(); });
    EXPECT_EQ(Imie(2), QStringLiteral("Eweline"));
    EXPECT_EQ(qa->LiczbaRekordow(), 4);
    EXPECT_EQ(qa->PoleONazwie(QStringLiteral("IDKADRY"))->Calkowita(), 2);
    EXPECT_EQ(qa->PoleONazwie(QStringLiteral("IMIE"))->Tekst(), QStringLiteral("Eweline"));

    qa->Usun();
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY WHERE IDKADRY = 2")).toInt(), 0);
    EXPECT_EQ(qa->LiczbaRekordow(), 3);
}

namespace {

// A firm file in the program folder, as the payment and counter tests see it:
// opened by the test's fixture, or by the other process on the same folder.
void UstawParametryPlac()
{
    FirmaTestu().Parametry() = DomyslneParametryPlac();
    FirmaTestu().Wartosci() = TwartosciFirmy{};
    FirmaTestu().Skladniki().Kompletne = true;
}

// The list module positioned on payment id.
std::unique_ptr<TModulPlace> ModulNaWyplacie(int id)
{
    const int idListy = FirmaTestu().Baza()
                            ->Wartosc(TtekstSQL("SELECT IDLISTY FROM TBL_WYPLATY WHERE IDWYPLATY = ")
                                      + TtekstSQL::Wartosc(id))
                            .toInt();
    auto m = std::make_unique<TModulPlace>(nullptr, TModPlacePrv::cel_Lista, FirmaTestu().Baza(), &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki());
    m->OtworzListePlac(idListy, true);
    EXPECT_TRUE(LokalizujID(m->Place, id, false));
    return m;
}

double Kwota(TModulPlace& m, const char* kolumna) { return m.PoleP(QString::fromLatin1(kolumna))->Liczba(); }
QString TekstWspolbieznosc(TModulPlace& m, const char* kolumna) { return m.PoleP(QString::fromLatin1(kolumna))->Tekst(); }
QVariant Zapisana(int id, const char* kolumna)
{
    return FirmaTestu().Baza()->Wartosc(
        TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_WYPLATY WHERE IDWYPLATY = ").arg(QLatin1String(kolumna)))
        + TtekstSQL::Wartosc(id));
}

// The stored payment is what its own recalculation gives: a fresh list
// module recalculating it finds no column to change.
bool RownaSwojemuPrzeliczeniu(int id)
{
    auto m = ModulNaWyplacie(id);
    m->PrzeliczWiersz();
    return !m->Place->JestEdycja();
}

// The program folder of the parent's firm "Test", opened in this process.
struct FirmaInnegoProcesu {
    bool otwarta = false;
    FirmaInnegoProcesu()
    {
        const QString folder = qEnvironmentVariable(kZmiennaPotomka);
        if (folder.isEmpty())
            return;
        SciezkiTestu() = UstalSciezkiProgramu(folder);
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        FirmaTestu().Otworz(QStringLiteral("Test"));
        UstawParametryPlac();
        otwarta = true;
    }
};

} // namespace

class WspolbieznoscPlac : public FirmaZParametrami {
protected:
    // A March 2025 salary of 5 000,00 on the employment scheme, as calculated
    // (net 3 738,19), for 21 working days.
    int NowaWyplata(const QString& nazwisko)
    {
        const int idListy = Lista(TnazwyList::UtworzNazwe(2025, 3, nazwisko), 2025 * 12 + 3);
        TrekordPlac R;
        R.Czysc();
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = 5000;
        R.DniRobocze = 21;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        R.Godnosc.IDosoby = Osoba(nazwisko, QStringLiteral("Jan"));
        return static_cast<int>(DopiszWyplate(*FirmaTestu().Baza(), idListy, R));
    }
};

// The clerk (this process) switches the sickness insurance off while another
// workstation (another process) changes another input of the same payment and
// posts first. The clerk's post is refused whichever columns each wrote; the
// clerk's own change then stands on the row as read again, the payment is
// recalculated from both changes, and the post that follows stores it so.
//   5 000,00 without sickness insurance: contributions 488,00 + 75,00 = 563,00,
//     health 9 % of 4 437,00 = 399,33, advance 12 % of 4 187 - 300 = 202, net 3 835,67;
//   6 000,00 with it: 585,60 + 90,00 + 147,00 = 822,60, health 465,97,
//     advance 12 % of 4 927 - 300 = 291, net 4 420,43;
//   6 000,00 without it: 675,60, health 9 % of 5 324,40 = 479,20,
//     advance 12 % of 5 074 - 300 = 309, net 4 536,20.
TEST_F(WspolbieznoscPlac, OdrzuconyZapisWyplatyPrzeliczonyZObuZmian)
{
    struct Tprzypadek {
        const char* kolumna; // what the other workstation changes, to what
        double wartosc;
        double placa, dni;
        double nettoInnego, netto;
    };
    const Tprzypadek tabela[] = {
        {"WarPlacyStaw", 6000, 6000, 21, 4420.43, 4536.20},
        {"DniRobocze", 20, 5000, 20, 3738.19, 3835.67}, // the days leave the net as it was
    };
    for (const Tprzypadek& t : tabela) {
        SCOPED_TRACE(t.kolumna);
        const int id = NowaWyplata(QString::fromLatin1(t.kolumna));
        ASSERT_TRUE(RownaSwojemuPrzeliczeniu(id));
        auto m = ModulNaWyplacie(id);
        m->Place->Edytuj();
        m->PoleP(QStringLiteral("JestChorob"))->UstawTekst(QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3835.67);

        ASSERT_NO_FATAL_FAILURE(Potomek("ZmienWyplate", Folder(),
                                        QStringLiteral("%1;%2;%3;%4").arg(id).arg(QLatin1String(t.kolumna))
                                            .arg(t.wartosc).arg(t.nettoInnego)));
        EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty").toDouble(), t.nettoInnego);
        OczekujKonfliktu(m->Place);
        EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty").toDouble(), t.nettoInnego);

        ASSERT_TRUE(m->Place->JestEdycja());
        EXPECT_EQ(TekstWspolbieznosc(*m, "JestChorob"), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(Kwota(*m, "WarPlacyStaw"), t.placa);
        EXPECT_DOUBLE_EQ(Kwota(*m, "DniRobocze"), t.dni);
        EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), t.netto);
        m->Place->Zatwierdz();
        EXPECT_EQ(Zapisana(id, "JestChorob").toString(), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(Zapisana(id, "WarPlacyStaw").toDouble(), t.placa);
        EXPECT_DOUBLE_EQ(Zapisana(id, "DniRobocze").toDouble(), t.dni);
        EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty").toDouble(), t.netto);
        EXPECT_TRUE(RownaSwojemuPrzeliczeniu(id));
    }
}

// Another workstation enters a man's date of birth, 1960-01-01, and later
// clears it, while the list stands open here on his March 2025 payment and
// this connection reads nothing in between. Each calculation goes by HR as
// committed when it runs: past 60 he owes neither the Labour Fund nor FGŚP,
// without the date both are due on 5 000,00 (2,45 % = 122,50 and
// 0,10 % = 5,00). So for the row recalculated and posted, for an edit
// posted, and for a payment calculated only to be shown.
TEST_F(WspolbieznoscPlac, WyliczenieIdzieZaDataUrodzeniaZapisanaNaInnymStanowisku)
{
    using Tfundusze = std::pair<double, double>;
    const auto zapisane = [](int id) {
        return Tfundusze{Zapisana(id, "WartFunPra").toDouble(), Zapisana(id, "WartFgwrSw").toDouble()};
    };
    struct Tprzypadek {
        const char* jak;
        std::function<Tfundusze(TModulPlace&, int)> wylicz;
    };
    const Tprzypadek tabela[] = {
        {"przeliczenie wiersza",
         [&](TModulPlace& m, int id) {
             m.PrzeliczWiersz();
             if (m.Place->JestEdycja())
                 m.Place->Zatwierdz();
             return zapisane(id);
         }},
        {"edycja i zapis",
         [&](TModulPlace& m, int id) {
             m.Place->Edytuj();
             m.PoleP(QStringLiteral("DniRobocze"))->UstawLiczbe(Kwota(m, "DniRobocze") == 21 ? 20 : 21);
             m.Place->Zatwierdz();
             return zapisane(id);
         }},
        {"wypłata wyliczona do pokazania",
         [](TModulPlace& m, int) {
             TrekordPlac R;
             m.WydajPrzeliczony(UstawFmwAktual, R);
             return Tfundusze{R.Ubezpiecze[ru_FunPra].WarRazem, R.Ubezpiecze[ru_FunGwS].WarRazem};
         }},
    };
    const auto oczekuj = [](const Tfundusze& f, double fp, double fgsp) {
        EXPECT_DOUBLE_EQ(f.first, fp);
        EXPECT_DOUBLE_EQ(f.second, fgsp);
    };
    for (const Tprzypadek& t : tabela) {
        SCOPED_TRACE(t.jak);
        const int id = NowaWyplata(QString::fromUtf8(t.jak));
        const int osoba = Zapisana(id, "IDOSOBY").toInt();
        auto m = ModulNaWyplacie(id);
        oczekuj(t.wylicz(*m, id), 122.50, 5.00);
        const auto urodzony = [&](const QVariant& data) {
            auto drugie = DrugiePolaczenie(FirmaTestu().Plik());
            drugie->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Urodzony = ") + TtekstSQL::Wartosc(data)
                            + TtekstSQL(" WHERE IDOSOBY = ") + TtekstSQL::Wartosc(osoba));
        };
        urodzony(QStringLiteral("1960-01-01"));
        oczekuj(t.wylicz(*m, id), 0, 0);
        urodzony(QVariant());
        oczekuj(t.wylicz(*m, id), 122.50, 5.00);
    }
}

// Another writer (a tool, raw SQL on a second connection) changes one column
// the clerk's post does not write. The row's version, raised for it by the
// trigger, refuses the post; the post after the row is read again stores
// the clerk's change beside the other one, and raises the version by one.
TEST_F(WspolbieznoscPlac, SurowyZapisJednejKolumnyOdrzucaZapisWyplaty)
{
    const int id = NowaWyplata(QStringLiteral("Surowy"));
    auto m = ModulNaWyplacie(id);
    EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 0);
    m->Place->Edytuj();
    m->PoleP(QStringLiteral("JestChorob"))->UstawTekst(QStringLiteral("0"));

    const auto surowo = [id](const char* komentarz) {
        sqlite3* inne = nullptr;
        ASSERT_EQ(sqlite3_open_v2(FirmaTestu().Baza()->BazaDanych.toUtf8().constData(), &inne,
                                  SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        const QByteArray sql = QStringLiteral("UPDATE TBL_WYPLATY SET Komentarz = '%1' WHERE IDWYPLATY = %2")
                                   .arg(QString::fromUtf8(komentarz))
                                   .arg(id)
                                   .toUtf8();
        const int wynik = sqlite3_exec(inne, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(inne);
        ASSERT_EQ(wynik, SQLITE_OK);
    };
    ASSERT_NO_FATAL_FAILURE(surowo("z narzędzia"));
    EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 1);

    OczekujKonfliktu(m->Place);
    EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty").toDouble(), 3738.19);
    ASSERT_TRUE(m->Place->JestEdycja());
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3835.67);
    m->Place->Zatwierdz();
    EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 2);
    EXPECT_EQ(Zapisana(id, "Komentarz").toString(), QStringLiteral("z narzędzia"));
    EXPECT_EQ(Zapisana(id, "JestChorob").toString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty").toDouble(), 3835.67);
    EXPECT_TRUE(RownaSwojemuPrzeliczeniu(id));

    // A delete is refused the same way and leaves the row.
    ASSERT_NO_FATAL_FAILURE(surowo("jeszcze raz"));
    EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 3);
    OczekujKonfliktu([&m] { m->Place->Usun(); });
    EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty").toDouble(), 3835.67);
}

// Another tool puts a whole copy of a payment row in place of the stored one
// (REPLACE: a delete and an insert) with the pay changed to 7 777,00 and the
// version it read, or no version at all (NULL, which the column would store
// as 0, the version of every payment the program inserts). The clerk's list,
// whose post writes only the columns it changed, would take the row for the
// one it read and leave the tool's pay beside its own net: such a replacement
// is refused and the row stays whole. A tool that deletes the row and inserts
// its copy under the version read gets through; the clerk's post then finds
// the row's inputs changed and is refused, writing nothing. A tool that raises
// the version gets through; the clerk's post is refused the same way.
TEST_F(WspolbieznoscPlac, ZastapienieWierszaBezWyzszejWersjiOdrzucone)
{
    const int id = NowaWyplata(QStringLiteral("Zastapiony"));
    auto m = ModulNaWyplacie(id);
    m->Place->Edytuj();
    m->PoleP(QStringLiteral("JestChorob"))->UstawTekst(QStringLiteral("0"));
    const QString chorobowe = Zapisana(id, "JestChorob").toString();
    ASSERT_NE(chorobowe, QStringLiteral("0"));
    ASSERT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 0);

    const auto zastap = [id](const QString& wersja, const char* jak) {
        sqlite3* inne = nullptr;
        if (sqlite3_open_v2(FirmaTestu().Baza()->BazaDanych.toUtf8().constData(), &inne, SQLITE_OPEN_READWRITE,
                            nullptr)
            != SQLITE_OK) {
            sqlite3_close(inne);
            return SQLITE_CANTOPEN;
        }
        const QByteArray sql =
            QStringLiteral("CREATE TEMP TABLE kopia AS SELECT * FROM TBL_WYPLATY WHERE IDWYPLATY = %1; "
                           "UPDATE kopia SET WarPlacyStaw = 7777, WersjaWiersza = %2; %3")
                .arg(id)
                .arg(wersja, QString::fromLatin1(jak).replace(QStringLiteral("%1"), QString::number(id)))
                .toUtf8();
        const int wynik = sqlite3_exec(inne, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(inne);
        return wynik;
    };
    const char* const zastapienie = "REPLACE INTO TBL_WYPLATY SELECT * FROM kopia;";
    for (const char* wersja : {"0", "NULL"}) {
        SCOPED_TRACE(wersja);
        EXPECT_NE(zastap(QString::fromLatin1(wersja), zastapienie), SQLITE_OK);
        EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 0);
        EXPECT_DOUBLE_EQ(Zapisana(id, "WarPlacyStaw").toDouble(), 5000.00);
    }

    const auto odrzuconyZapis = [&](int wersja) {
        OczekujKonfliktu(m->Place);
        EXPECT_DOUBLE_EQ(Zapisana(id, "WarPlacyStaw").toDouble(), 7777.00);
        EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty").toDouble(), 3738.19);
        EXPECT_EQ(Zapisana(id, "JestChorob").toString(), chorobowe);
        EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), wersja);
        ASSERT_TRUE(m->Place->JestEdycja());
    };
    ASSERT_EQ(zastap(QStringLiteral("0"),
                     "DELETE FROM TBL_WYPLATY WHERE IDWYPLATY = %1; INSERT INTO TBL_WYPLATY SELECT * FROM kopia;"),
              SQLITE_OK);
    EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 0);
    ASSERT_NO_FATAL_FAILURE(odrzuconyZapis(0));

    ASSERT_EQ(zastap(QStringLiteral("1"), zastapienie), SQLITE_OK);
    EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 1);
    ASSERT_NO_FATAL_FAILURE(odrzuconyZapis(1));
}

// An update by another tool may neither empty a payment's version (which
// the column would store as 0) nor lower it: a reader of an older state of
// the row would take it for the one it read.
TEST_F(WspolbieznoscPlac, ZmianaWersjiWierszaNaPustaLubNizszaOdrzucona)
{
    const int id = NowaWyplata(QStringLiteral("Wersja"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_WYPLATY SET WersjaWiersza = 3 WHERE IDWYPLATY = %1")
                                               .arg(id)));
    for (const char* polecenie : {"UPDATE OR REPLACE TBL_WYPLATY SET WarPlacyStaw = 7777, WersjaWiersza = NULL",
                                  "UPDATE TBL_WYPLATY SET WarPlacyStaw = 7777, WersjaWiersza = 2"}) {
        SCOPED_TRACE(polecenie);
        EXPECT_ANY_THROW(FirmaTestu().Baza()->Wykonaj(
            TtekstSQL(QString::fromLatin1(polecenie) + QStringLiteral(" WHERE IDWYPLATY = %1").arg(id))));
        EXPECT_EQ(Zapisana(id, "WersjaWiersza").toInt(), 3);
        EXPECT_DOUBLE_EQ(Zapisana(id, "WarPlacyStaw").toDouble(), 5000.00);
    }
}

class WspolbieznoscUmow : public FirmaZParametrami {
protected:
    void SetUp() override
    {
        FirmaZParametrami::SetUp();
        FirmaTestu().Wartosci() = TwartosciFirmy{};
    }
    void TearDown() override
    {
        FirmaTestu().Wartosci() = TwartosciFirmy{};
        FirmaZParametrami::TearDown();
    }
    static int Licznik(const char* kolumna)
    {
        return Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_FIRMA").arg(QLatin1String(kolumna)))).toInt();
    }
};

// Both workstations read counter 3 and offer commission contract 4; the other
// takes 4 and 5 first. This one then gets 6, not 4 again, and its employer
// data saved from the window read before leave the counter at 6. A higher
// number typed there moves it on.
TEST_F(WspolbieznoscUmow, NumerUmowyWydanyRazALicznikNieCofaSie)
{
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_FIRMA SET NumZlecen = 3, NumDzielo = 2"));
    CzytajOpisFirmy(FirmaTestu());
    ASSERT_EQ(FirmaTestu().Wartosci().N_NUMER_UZ, 3);
    const int oferowany = FirmaTestu().Wartosci().N_NUMER_UZ + 1;

    ASSERT_NO_FATAL_FAILURE(Potomek("WezNumeryUmow", Folder(), QStringLiteral("4,5")));
    EXPECT_EQ(Licznik("NumZlecen"), 5);
    EXPECT_EQ(ZapiszNumeracjeUmow(FirmaTestu(), TrodzajUmowy::Zlecenie, oferowany), 6);
    EXPECT_EQ(Licznik("NumZlecen"), 6);
    EXPECT_EQ(FirmaTestu().Wartosci().N_NUMER_UZ, 6);

    for (TpoleFirmy& p : FirmaTestu().PolaOpisu().aPola)
        if (p.Kontrol == QLatin1String("N_NUMER_UZ"))
            p.sWarPol = QStringLiteral("3");
    ZapiszOpisFirmyZFormy(FirmaTestu(), SekcjaOpisu(SekcjaNumeracji));
    EXPECT_EQ(Licznik("NumZlecen"), 6);
    EXPECT_EQ(FirmaTestu().Wartosci().N_NUMER_UZ, 6);
    EXPECT_EQ(Licznik("NumDzielo"), 2);

    for (TpoleFirmy& p : FirmaTestu().PolaOpisu().aPola)
        if (p.Kontrol == QLatin1String("N_NUMER_UZ"))
            p.sWarPol = QStringLiteral("10");
    ZapiszOpisFirmyZFormy(FirmaTestu(), SekcjaOpisu(SekcjaNumeracji));
    EXPECT_EQ(Licznik("NumZlecen"), 10);
    EXPECT_EQ(ZapiszNumeracjeUmow(FirmaTestu(), TrodzajUmowy::Dzielo, 3), 3);
    EXPECT_EQ(Licznik("NumDzielo"), 3);
    EXPECT_EQ(Licznik("NumZlecen"), 10);
}

// The tests below run in a process of their own, started by the tests above.

TEST(WspolbieznoscPotomek, ZapiszImie)
{
    const QString plik = qEnvironmentVariable(kZmiennaPotomka);
    if (plik.isEmpty())
        GTEST_SKIP() << "started only by the tests of several workstations";
    auto pol = DrugiePolaczenie(plik);
    QObject wl;
    ZbiorDanych* q = Kadry(&wl, pol.get());
    ASSERT_TRUE(LokalizujID(q, 2, false));
    q->Edytuj();
    q->PoleONazwie(QStringLiteral("IMIE"))->UstawTekst(QStringLiteral("Eweline"));
    q->Zatwierdz();
}

// Changes one input of a payment on the list board's module, which
// recalculates it: "id;column;value;expected net".
TEST(WspolbieznoscPotomek, ZmienWyplate)
{
    FirmaInnegoProcesu f;
    if (!f.otwarta)
        GTEST_SKIP() << "started only by the tests of several workstations";
    const QStringList z = qEnvironmentVariable(kZmiennaZadania).split(QLatin1Char(';'));
    ASSERT_EQ(z.size(), 4);
    auto m = ModulNaWyplacie(z[0].toInt());
    m->Place->Edytuj();
    m->PoleP(z[1])->UstawLiczbe(z[2].toDouble());
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), z[3].toDouble());
    m->Place->Zatwierdz();
}

// Takes the commission contract numbers listed (each the one offered).
TEST(WspolbieznoscPotomek, WezNumeryUmow)
{
    FirmaInnegoProcesu f;
    if (!f.otwarta)
        GTEST_SKIP() << "started only by the tests of several workstations";
    for (const QString& n : qEnvironmentVariable(kZmiennaZadania).split(QLatin1Char(',')))
        EXPECT_EQ(ZapiszNumeracjeUmow(FirmaTestu(), TrodzajUmowy::Zlecenie, n.toInt()), n.toInt());
}
