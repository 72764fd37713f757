// The monthly ZUS reports of a firm file: the HR, payments and working-time
// modules as the builder's source, and the program services of the export.
#include "FirmaKedu.h"
#include "KeduWspolne.h"
#include "WalidacjaKedu.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/ModulZestawy.h"
#include "database/WierszWyplaty.h"
#include "declarations/ZrodloRaportowZus.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/Zaokraglanie.h"
#include "shell/Ustawienia.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <deque>

namespace {

// Fixture for the tests below. It copies the test firm's values, document date, user and program
// settings when it is constructed. Construction happens before SetUp, so TearDown can put them
// back after a test has changed them.
class RaportyZusFirmy : public FirmaKedu {
protected:
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QString zapisDzis = FirmaTestu().Instalacja().DataDokumentow();
    Tuzytkownik zapisUzytkownika = FirmaTestu().Uzytkownik();
    TustawieniaProgramu zapisUstawien = FirmaTestu().Instalacja().Ustawienia();

    void SetUp() override
    {
        FirmaKedu::SetUp();
        UstawFirmeKedu();
        WyczyscListyStaregoFormatu();
        ZapomnijStanUstawien();
    }
    // The saved state is restored first. Only then are the settings state forgotten and the
    // old-format lists cleared, so the next test starts from the same values. UslugiProgramu
    // depends on this, because it replaces the user and writes the session number into the
    // settings.
    void TearDown() override
    {
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaTestu().Instalacja().UstawDateDokumentow(zapisDzis);
        FirmaTestu().UstawUzytkownika(zapisUzytkownika);
        FirmaTestu().Instalacja().Ustawienia() = zapisUstawien;
        ZapomnijStanUstawien();
        WyczyscListyStaregoFormatu();
        FirmaKedu::TearDown();
    }

};

// Drops the first three bytes of the file, decodes the rest as UTF-8 and splits it on CRLF, so
// each element is one line of the written XML.
QStringList Linie(const QByteArray& plik) { return QString::fromUtf8(plik.mid(3)).split(QStringLiteral("\r\n")); }

} // namespace

// Builds a January 2024 salary list in the database and reads it through the real HR, payments and
// working-time modules. It checks that the source groups a person's payments and leaves the open
// board as it was. It also checks that the builder's file has one merged RCA block per person.
TEST_F(RaportyZusFirmy, ModulyZestawuDajaPlikZgodnyZeSchematem)
{
    const int kowalski = Ubezpieczony(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"));
    const int nowak = Ubezpieczony(QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("85031201233"));
    const QString nazwa = TnazwyList::UtworzNazwe(2024, 1, QStringLiteral("Płace"));
    const int lista = Lista(nazwa, IndeksMiesiaca(2024, 1));
    // Stored out of person order: Kowalski's two payments must still reach the builder together.
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(kowalski, nazwa, 5000));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(nowak, nazwa, 1000));
    DopiszWyplate(*FirmaTestu().Baza(), lista, Pensja(kowalski, nazwa, 1000));

    std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_LIS(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
    mp->OtworzListePlac(lista, false);
    // The board shows the payments as entered (a set's own order is by list first).
    mp->Place->UstawPolaIndeksu(QStringLiteral("IDWYPLATY"));
    // Ordering by IDWYPLATY and moving to the last row leaves the board on Kowalski's 1000
    // payment. Its id is kept to show that PaczkaPlac brings back both the index and the position.
    mp->Place->Ostatni();
    const int biezacy = static_cast<int>(mp->PlaceIDWYPLATY->Calkowita());
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TModulCzas mc{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TzrodloRaportowZusModulow zrodlo(mk, *mp, mc);

    const TpaczkaPlacowa paczka = zrodlo.PaczkaPlac();
    std::vector<int> osoby;
    for (const TrekordPlac& r : paczka.aWyplaty())
        osoby.push_back(r.Godnosc.IDosoby);
    // The payments were stored as Kowalski, Nowak, Kowalski; the package gives both of Kowalski's
    // first, then Nowak's.
    EXPECT_EQ(osoby, (std::vector<int>{kowalski, kowalski, nowak}));
    EXPECT_EQ(paczka.aWyplaty().front().NazwaListy, nazwa);
    EXPECT_EQ(mp->Place->PolaIndeksu(), QStringLiteral("IDWYPLATY")); // the board's order and row stay
    EXPECT_EQ(mp->PlaceIDWYPLATY->Calkowita(), biezacy);

    QTemporaryDir kat;
    const QString plik = kat.filePath(QStringLiteral("20240101FIRMA.xml"));
    TzusRapXml b(FirmaTestu().Wartosci());
    // The eighth argument, false, keeps a person's payments merged by title; the two III blocks
    // counted below depend on it.
    b.Inicjuj(zrodlo, 7, plik, QStringLiteral("3"), 2024, 1, 1, false, true, false, 0, {});
    b.EksportRaportow(true, false, false, true, FirmaTestu().Instalacja().DataDokumentow());
    b.Koniec();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    const QStringList l = Linie(xml);

    // One RCA block per person, merged by title, in the persons' order.
    const int rca = static_cast<int>(l.indexOf(QStringLiteral("<ZUSRCA id_dokumentu=\"22007002\">")));
    ASSERT_GE(rca, 0);
    // Two III blocks: Kowalski's 5000 and 1000 share title 0110 and merge into one, and Nowak's
    // fills the other.
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const QString& s) { return s.startsWith(u"<III id_bloku="); }), 2);
    const auto pierwszy = PolaBloku(l, QStringLiteral("III"), rca);
    // 6000.00 = 5000 + 1000, Kowalski's merged amount under the title 0110.
    EXPECT_EQ(pierwszy["B.p4"], QStringLiteral("6000.00"));
    EXPECT_EQ(pierwszy["B.p1.p1"], QStringLiteral("0110"));
    // The first III opening after the RCA start is found, and adding one gives a start past it, so
    // PolaBloku reads the second block, which is Nowak's 1000.
    const int drugiOd = static_cast<int>(l.indexOf(QRegularExpression(QStringLiteral("^<III id_bloku=.*")), rca)) + 1;
    const auto drugi = PolaBloku(l, QStringLiteral("III"), drugiOd);
    EXPECT_EQ(drugi["B.p4"], QStringLiteral("1000.00"));
    const QString t = QString::fromUtf8(xml);
    // Kowalski's identifier comes before Nowak's in the text, so persons keep the order the source
    // gave them.
    EXPECT_LT(t.indexOf(QStringLiteral("84051401454")), t.indexOf(QStringLiteral("85031201233")));

    const QString xsd = SchematKeduAktualny();
    // Without an installed schema the test ends as skipped after the content checks, rather than
    // failing.
    if (xsd.isEmpty())
        GTEST_SKIP() << "no KEDU schema: only the contents were checked";
    EXPECT_EQ(Waliduj(xml, xsd), QString());
}

// Checks the program's services for ZUS reports: the session number counter and where it is
// stored, the callback that holds the set, and the right to change the firm by the user's levels.
TEST_F(RaportyZusFirmy, UslugiProgramu)
{
    bool wstrzymany = false;
    const TuslugiRaportowZus u = UslugiRaportowZusProgramu(FirmaTestu().Instalacja().Ustawienia(), &FirmaTestu().Uzytkownik(), [&](bool b) { wstrzymany = b; });
    FirmaTestu().Instalacja().Ustawienia().NumerSesjiDoZus = 998;
    // The next number is the stored one plus one, so 998 gives 999.
    EXPECT_EQ(u.NastepnyNumerSesjiZus(), 999);
    u.ZapiszNumerSesjiZus(999);
    // Once 999 is saved, the next number wraps to 0.
    EXPECT_EQ(u.NastepnyNumerSesjiZus(), 0); // three digits, then round again
    FirmaTestu().Instalacja().Ustawienia().NumerSesjiDoZus = 0;
    // The value in memory is zeroed and the settings are read back. The 999 that returns shows
    // ZapiszNumerSesjiZus wrote to the stored settings, not only to memory.
    CzytajUstawienia(FirmaTestu().Instalacja().Ustawienia());
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().NumerSesjiDoZus, 999); // stored in the program settings

    // ZestawWstrzymany hands its flag to the callback given when the services were built.
    u.ZestawWstrzymany(true);
    EXPECT_TRUE(wstrzymany);

    Tuzytkownik z;
    z.uzytk = QStringLiteral("kasia");
    z.uuKad = z.uuPla = 2;
    z.uuPar = 1;
    // With uuKad and uuPla at 2, a uuPar of 1 refuses the change of firm and a uuPar of 2 allows
    // it. The services, built once above, see the replaced user without being rebuilt.
    FirmaTestu().UstawUzytkownika(z);
    EXPECT_FALSE(u.PrawoZmianyFirmy());
    z.uuPar = 2;
    FirmaTestu().UstawUzytkownika(z);
    EXPECT_TRUE(u.PrawoZmianyFirmy());

    // Without the board's user the services are refused before any export.
    EXPECT_THROW(UslugiRaportowZusProgramu(FirmaTestu().Instalacja().Ustawienia(), nullptr, [](bool) {}), EMojeBledy);
}

namespace {

// A stored set of the given lists of March 2026 alone.
TeleSpisuZest ZestawList(const QString& nazwa, const std::vector<int>& listy)
{
    // Stores the description with one element per list id under an administrator login. The caller
    // then opens the set by the returned description's IDZESTAWY.
    TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TeleSpisuZest opis;
    opis.Nazwa = nazwa;
    opis.Tytul = nazwa;
    opis.RMpocz = opis.RMkonc = IndeksMiesiaca(2026, 3);
    opis.KompletWypl = true;
    TwykazEleZes elementy;
    for (const int id : listy) {
        TeleZestawu e;
        e.IDLISTY = id;
        elementy.push_back(e);
    }
    m.ZapiszOpisZestawu(opis, elementy);
    return opis;
}

} // namespace

// A set of the month's salary list leaves out the mandate list of the same
// month: the export names it and the clerk decides; the DRA of the set
// charges its share of the Labour Fund Kowalski's month bears (March 2026,
// minimum wage 4 806,00: 3 000,00 + 2 000,00 reach it; 2,45 % of 3 000,00).
TEST_F(RaportyZusFirmy, ASetLeavingOutAListOfItsMonthNamesItBeforeTheFileAndChargesItsShare)
{
    const int kowalski = Ubezpieczony(QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("84051401454"));
    const QString nPlace = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
    const QString nUmowy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Umowy"));
    const int lPlace = Lista(nPlace, IndeksMiesiaca(2026, 3));
    const int lUmowy = Lista(nUmowy, IndeksMiesiaca(2026, 3));
    DopiszWyplate(*FirmaTestu().Baza(), lPlace, Pensja(kowalski, nPlace, 3000));
    TrekordPlac umowa;
    umowa.Czysc();
    umowa.Godnosc.IDosoby = kowalski;
    umowa.NazwaListy = nUmowy;
    // The mandate is built by hand: title 0411, a base of 2000 under SchematZlecenie, then
    // computed with the firm's parameters. It is stored on its own list of the same month, which
    // the salary-only set leaves out.
    umowa.TypPlacy = tp_Umowna;
    umowa.InnyKodZus = true;
    umowa.KodZglosz1 = QStringLiteral("0411");
    umowa.KodZglosz2 = umowa.KodZglosz3 = QStringLiteral("0");
    umowa.WarPlacyStaw = 2000;
    umowa.WstawSchematPlacy13(SchematZlecenie(), 1.67);
    umowa.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    DopiszWyplate(*FirmaTestu().Baza(), lUmowy, umowa);
    QTemporaryDir kat;
    // The export of a set as the set's board runs it; the question's text, or empty when none was asked.
    const auto eksport = [&](const TeleSpisuZest& z, std::deque<int> odpowiedzi, QString& pytanie) {
        // Each call builds fresh modules over the given set, so the three exports share no board
        // or state. It clears the script and queues the given answers before the export, then
        // takes the question's text from the shown messages.
        std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_ZES(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                                                 &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        mp->OtworzZestawList(z.IDZESTAWY);
        TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
        mk.ParametryOtwarciaKadr(3);
        mk.OtworzKadry(false);
        TModulCzas mc{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TzrodloRaportowZusModulow zrodlo(mk, *mp, mc);
        std::vector<Tgodnosc> osoby;
        mp->WydajSpisGodnosci(osoby);
        TzusRaporty raporty(zrodlo, FirmaTestu(), 2026, 3, osoby,
                            UslugiRaportowZusProgramu(FirmaTestu().Instalacja().Ustawienia(),
                                                      &FirmaTestu().Uzytkownik(), [](bool) {}));
        raporty.Katalog = kat.path();
        raporty.ZawszeKatalog = false;
        raporty.NazwaWlasna = QStringLiteral("FIRMA");
        // Only RCA is ticked, yet block VII of the DRA is read from the file below.
        raporty.Zaznacz(cc_RCA, true);
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = std::move(odpowiedzi);
        const bool zapisano = raporty.Eksport();
        pytanie.clear();
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            if (k.tekst.contains(QStringLiteral("Pominięte listy")))
                pytanie = k.tekst;
        return zapisano;
    };
    // The file name comes from NazwaPlikuZus with the same own name FIRMA that the reports are
    // given, so the test can find what the export wrote.
    const QString plik = kat.filePath(NazwaPlikuZus(2026, 3, 1, QStringLiteral("FIRMA"), RodzajPlikuRaportowZus));
    const TeleSpisuZest place = ZestawList(QStringLiteral("Zes2603_Płace"), {lPlace});
    QString pytanie;

    // "Nie": nothing is written.
    EXPECT_FALSE(eksport(place, {mrNie}, pytanie));
    // The question names the left-out mandate list only, never the set's own salary list.
    EXPECT_TRUE(pytanie.contains(nUmowy)) << pytanie.toStdString();
    EXPECT_FALSE(pytanie.contains(nPlace)) << pytanie.toStdString();
    EXPECT_TRUE(QDir(kat.path()).entryList(QDir::Files).isEmpty());

    // A set of both lists is not asked about.
    EXPECT_TRUE(eksport(ZestawList(QStringLiteral("Zes2603_Obie"), {lPlace, lUmowy}), {}, pytanie));
    EXPECT_EQ(pytanie, QString());
    // Removing the file makes the last check read what the third export wrote, not this one.
    ASSERT_TRUE(QFile::remove(plik));

    // "Tak": the file of the set, its block VII the set's share of the month.
    EXPECT_TRUE(eksport(place, {mrTak}, pytanie));
    EXPECT_TRUE(pytanie.contains(nUmowy)) << pytanie.toStdString();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << plik.toStdString();
    const QByteArray xml = f.readAll();
    const auto vii = PolaBloku(Linie(xml), QStringLiteral("VII"));
    // Only the salary list's 73.50 is charged; the mandate's 2 000,00 helps reach the minimum
    // wage, but its 49.00 stays out of this set's file.
    EXPECT_EQ(vii["p1"], QStringLiteral("73.50"));
    // 3.00 is 0.10 % of the set's 3 000,00, the bridging fund having no threshold.
    EXPECT_EQ(vii["p2"], QStringLiteral("3.00"));
    const QString xsd = SchematKeduAktualny();
    if (xsd.isEmpty())
        GTEST_SKIP() << "no KEDU schema: only the contents were checked";
    EXPECT_EQ(Waliduj(xml, xsd), QString());
}
