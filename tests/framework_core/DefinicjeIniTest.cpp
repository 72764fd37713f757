/*
 * Tests the definition routine that moves the items of one parameter dialog in both directions.
 * Definiuj run with 1 builds a TgrupaIni from a Zmienne, and run with 0 reads the same items back
 * into a Zmienne, pairing them by key number. The tests check what each item gets: its key, kind,
 * section, pick-list, read-only flag and edit method. They also check that an erased or
 * re-sectioned item reads back as the empty value, that a definition-only TdefineIni carries no
 * values, and that CzytajGrupeIni and ZapiszGrupeIni carry every kind through a file, with reading
 * never writing it. The last test counts how many failing items GrupaIO passes on to the message
 * lists.
 */
#include "framework/core/Daty.h"
#include "framework/core/DefinicjeIni.h"
#include "framework/core/VirIni.h"

#include "ZestawTestowy.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's variables of one parameter dialog.
struct Zmienne {
    QString nazwa;
    int ile = 0;
    double kwota = 0;
    double stopa = 0;
    TDataSeryjna data = 0;
    bool znacznik = false;
    QString wybor;
};

// One definition routine serves both directions, as the callers write it.
TgrupaIni Definiuj(int wej, const TgrupaIni& grupa, Zmienne& z, const QString& klucz = QString())
{
    // Each call below both defines an item and moves its value, so the order of the calls fixes
    // the key numbers: the heading is 1, Nazwa 2, Ile 3, and so on up to Wybór 8.
    TdefineIni d(wej, grupa);
    d.Nagl(klucz, QStringLiteral("Nagłówek"));
    d.Okno(z.nazwa, klucz, QStringLiteral("Nazwa"), 20, QString());
    d.Okno(z.ile, klucz, QStringLiteral("Ile"), 0, 0, 100);
    d.Okno(z.kwota, klucz, QStringLiteral("Kwota"), true, 0, 0, 0);
    // Every item defined after this call goes into section Inne, which is why item 4 (Stopa)
    // reports sekcjaIni Inne in the first test.
    d.setXsekcja(QStringLiteral("Inne"));
    d.Okno(z.stopa, klucz, QStringLiteral("Stopa"), false, 0, 0, 0);
    d.OknoDat(z.data, klucz, QStringLiteral("Data"), 0, 0);
    d.Pick(z.znacznik, klucz, QStringLiteral("Znacznik"));
    // The pick-list is given with blanks around it; the first test expects it stored trimmed, as
    // "jeden;dwa".
    d.Pick(z.wybor, klucz, QStringLiteral("Wybór"), QStringLiteral("  jeden;dwa "), true);
    TgrupaIni wynik;
    d.WydajGrupe(wynik);
    return wynik;
}

Zmienne Przyklad()
{
    // Every field holds a non-empty value, so a value reset to empty on reading shows up in
    // PorownajZmienne.
    return {QString::fromUtf8("Łódź"), 42, 1234.56, 0.125, KodujDate(2026, 3, 31), true, QStringLiteral("dwa")};
}

void PorownajZmienne(const Zmienne& a, const Zmienne& b)
{
    EXPECT_EQ(a.nazwa, b.nazwa);
    EXPECT_EQ(a.ile, b.ile);
    EXPECT_DOUBLE_EQ(a.kwota, b.kwota);
    EXPECT_DOUBLE_EQ(a.stopa, b.stopa);
    EXPECT_DOUBLE_EQ(a.data, b.data);
    EXPECT_EQ(a.znacznik, b.znacznik);
    EXPECT_EQ(a.wybor, b.wybor);
}

QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DefinicjeIni, BuildingAndReadingPassesMatchByTheirKeyNumbers)
{
    // The prefix is run once empty and once as P, so each key must be the prefix followed by the
    // item's number, for example "P1" for the heading.
    for (const QString& klucz : {QString(), QStringLiteral("P")}) {
        SCOPED_TRACE(klucz.toStdString());
        Zmienne z = Przyklad();
        const TgrupaIni grupa = Definiuj(1, {}, z, klucz);
        // Eight items: the heading plus the seven variables of Zmienne.
        ASSERT_EQ(grupa.size(), 8u);
        // The heading takes key 1 in both passes.
        EXPECT_EQ(grupa[0].Klucz, klucz + "1");
        EXPECT_EQ(grupa[0].jakiePole, rWI_Kom);
        EXPECT_EQ(grupa[1].Klucz, klucz + "2");
        EXPECT_EQ(grupa[3].jakiePole, rWI_Zlo);
        EXPECT_EQ(grupa[4].sekcjaIni, "Inne");
        EXPECT_EQ(grupa[4].jakiePole, rWI_Flo);
        EXPECT_EQ(grupa[6].pickLista, "NIE;TAK");
        EXPECT_TRUE(grupa[6].tylkoCzyt);
        EXPECT_EQ(grupa[7].pickLista, "jeden;dwa");
        EXPECT_EQ(grupa[7].metodaEdy, eWI_PopUp);
        Zmienne wynik;
        Definiuj(0, grupa, wynik, klucz);
        PorownajZmienne(wynik, z);
    }
}

TEST(DefinicjeIni, AMissingItemReadsAsTheEmptyValueAndTheOthersStillMatch)
{
    Zmienne z = Przyklad();
    TgrupaIni grupa = Definiuj(1, {}, z);
    // Index 2 is Ile, because index 0 is the heading and index 1 is Nazwa; after the erase, the
    // later items shift down by one, so Stopa sits at index 3 below.
    grupa.erase(grupa.begin() + 2); // "Ile"
    Zmienne wynik;
    wynik.ile = 99;
    Definiuj(0, grupa, wynik);
    // The missing item overwrites the preset 99 with 0 instead of leaving the variable as it was.
    EXPECT_EQ(wynik.ile, 0);
    EXPECT_EQ(wynik.nazwa, z.nazwa);
    EXPECT_DOUBLE_EQ(wynik.data, z.data);
    // A wrong section finds nothing either.
    grupa[3].sekcjaIni = QStringLiteral("Inna");
    Definiuj(0, grupa, wynik);
    EXPECT_DOUBLE_EQ(wynik.stopa, 0);
}

TEST(DefinicjeIni, DefinitionOnlyItemsCarryNoValues)
{
    Zmienne z = Przyklad();
    // The items keep the keys given here (N and I) and take no values from the variables.
    TdefineIni d(ci_Definic, {}, false);
    d.Okno(z.nazwa, QStringLiteral("N"), QStringLiteral("Nazwa"), 0, QString());
    d.Okno(z.ile, QStringLiteral("I"), QStringLiteral("Ile"), 0, 0, 0);
    TgrupaIni g;
    d.WydajGrupe(g);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].Klucz, "N");
    EXPECT_TRUE(g[0].StrParam.isEmpty());
    EXPECT_EQ(g[1].IntParam, 0);
    // CzytOstatni returns the last defined item (Ile); passing a changed copy to ReDefinicja
    // replaces that item, as g[1] shows after the next WydajGrupe.
    TopisIni o = d.CzytOstatni();
    o.naEkranie = QStringLiteral("Inaczej");
    d.ReDefinicja(o);
    d.WydajGrupe(g);
    EXPECT_EQ(g[1].naEkranie, "Inaczej");
}

TEST(DefinicjeIni, ReadingAFileNeverWritesIt)
{
    QTemporaryDir folder;
    Zmienne z = Przyklad();
    TgrupaIni grupa = Definiuj(1, {}, z);
    const QString brak = folder.filePath(QStringLiteral("brak.ini"));
    // Reading a file that does not exist must not create it, and it still clears the values held
    // in the group.
    CzytajGrupeIni(brak, grupa);
    EXPECT_FALSE(QFile::exists(brak));
    EXPECT_TRUE(grupa[1].StrParam.isEmpty()) << "a missing key resets the value";

    const QString plik = folder.filePath(QStringLiteral("param.ini"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file mixes a comment line, CRLF and LF endings, a decimal comma, a dd.mm.yyyy date
        // and blanks around a key. Keys 5 (Stopa) and 6 (Data) sit in section Inne, where those
        // items were defined.
        f.write("; uwaga\r\n[Inne]\n5=0,5\n  6 = 31.03.2026\n");
    }
    const QByteArray przed = Bajty(plik);
    grupa = Definiuj(1, {}, z);
    CzytajGrupeIni(plik, grupa);
    EXPECT_EQ(Bajty(plik), przed);
    Zmienne wynik;
    Definiuj(0, grupa, wynik);
    EXPECT_DOUBLE_EQ(wynik.stopa, 0.5);
    EXPECT_DOUBLE_EQ(wynik.data, KodujDate(2026, 3, 31));
    // Key 2 (Nazwa) is absent from the file, so reading clears the name defined from Przyklad.
    EXPECT_EQ(wynik.nazwa, "");
}

TEST(DefinicjeIni, WritingThenReadingAFileKeepsEveryKind)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("param.ini"));
    Zmienne z = Przyklad();
    TgrupaIni grupa = Definiuj(1, {}, z);
    ZapiszGrupeIni(plik, grupa);
    // The group is defined from a fresh, empty Zmienne, so every value the comparison sees has to
    // come from the file.
    TgrupaIni czytana = Definiuj(1, {}, *std::make_unique<Zmienne>());
    CzytajGrupeIni(plik, czytana);
    Zmienne wynik;
    Definiuj(0, czytana, wynik);
    PorownajZmienne(wynik, z);
}

TEST(DefinicjeIni, OnlyTheFirstThreeFailingItemsAreShown)
{
    Zmienne z = Przyklad();
    TgrupaIni grupa = Definiuj(1, {}, z);
    TservisIni serwis(zTekstuIni, QString(), true);
    serwis.setXonIOkey([] { throw EMojeBledy(QStringLiteral("Zły klucz")); });
    // The key hook throws for each of the seven items, yet only three of them reach the error list
    // and the shown list together.
    GrupaIO(serwis, grupa); // seven items with values
    EXPECT_EQ(Skrypt().bledy.size() + Skrypt().pokazane.size(), 3u);
}
