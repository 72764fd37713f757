// Several workstations on one database file: a post or delete of a row that
// another connection (or process) changed or deleted meanwhile is refused with
// the program's message and overwrites nothing; the user's edit stays.
#include "BazaTymczasowa.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "framework/core/Bledy.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

const char* const kZmiennaPotomka = "ZV_TEST_WSPOLBIEZNY_PLIK";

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

    static void OczekujKonfliktu(ZbiorDanych* q)
    {
        try {
            q->Zatwierdz();
            FAIL() << "the post went through";
        } catch (const EBladBazy& e) {
            EXPECT_TRUE(e.Komunikat().startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika")))
                << e.Komunikat().toStdString();
        }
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
    try {
        qb->Usun();
        FAIL() << "the second delete passed silently";
    } catch (const EBladBazy& e) {
        EXPECT_TRUE(e.Komunikat().startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika")));
    }
    // An edit of the row the other deleted is refused as well.
    Edytuj(qb, 4, QStringLiteral("IMIE"), QStringLiteral("Oskar"));
    OczekujKonfliktu(qb);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT count(*) FROM TBL_KADRY")).toInt(), 3);
}

// Values whose stored form differs from what the dataset shows (trailing
// blanks, a time in a date column, a real in an integer column, an empty blob)
// are no change by another user, however often the row is posted.
TEST_F(Wspolbieznosc, OdczytanaPostacNieJestZmiana)
{
    b.pol->Wykonaj(QStringLiteral("CREATE TABLE W (ID INTEGER PRIMARY KEY, S VARCHAR(20), M TEXT, I INTEGER, F REAL, "
                                  "D DATE, DT DATETIME, B BLOB)"));
    b.pol->Wykonaj(QStringLiteral("INSERT INTO W (S, M, I, F, D, DT, B) VALUES ('Jan   ', 'a  ', 2.5, 0.1, "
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
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT S FROM W")).toString(), QStringLiteral("Ola  "));
}

// The other workstation is another process.
TEST_F(Wspolbieznosc, ZapisInnegoProcesuNieJestNadpisany)
{
    Edytuj(qa, 2, QStringLiteral("IMIE"), QStringLiteral("Ewa Maria"));
    QProcess potomek;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QString::fromLatin1(kZmiennaPotomka), b.Plik());
    potomek.setProcessEnvironment(srodowisko);
    potomek.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=WspolbieznoscPotomek.ZapiszImie")});
    ASSERT_TRUE(potomek.waitForFinished(30000));
    ASSERT_EQ(potomek.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(potomek.exitCode(), 0) << potomek.readAllStandardOutput().toStdString();
    ASSERT_EQ(Imie(2), QStringLiteral("Eweline"));

    OczekujKonfliktu(qa);
    EXPECT_EQ(Imie(2), QStringLiteral("Eweline"));
    EXPECT_EQ(qa->PoleONazwie(QStringLiteral("IMIE"))->Tekst(), QStringLiteral("Ewa Maria"));
}

// Run by the test above in a process of its own.
TEST(WspolbieznoscPotomek, ZapiszImie)
{
    const QString plik = qEnvironmentVariable(kZmiennaPotomka);
    if (plik.isEmpty())
        GTEST_SKIP() << "started only by ZapisInnegoProcesuNieJestNadpisany";
    auto pol = DrugiePolaczenie(plik);
    QObject wl;
    ZbiorDanych* q = Kadry(&wl, pol.get());
    ASSERT_TRUE(LokalizujID(q, 2, false));
    q->Edytuj();
    q->PoleONazwie(QStringLiteral("IMIE"))->UstawTekst(QStringLiteral("Eweline"));
    q->Zatwierdz();
}
