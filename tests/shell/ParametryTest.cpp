// The calculation parameters: groups through their stored text, the dialog, the copy.
#include "DzisTestowy.h"
#include "EkranMinimalny.h"
#include "FalszywaPomoc.h"
#include "../database/InneStanowisko.h"
#include "../domain/PlaceTestowe.h"
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordKadr.h"
#include "domain/RekordPlac.h"
#include "domain/Skladniki.h"
#include "domain/Ubezpieczenia.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/System.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/core/Teksty.h"
#include "framework/core/VirIni.h"
#include "framework/ui/IniGrid.h"
#include "framework/ui/InfoLabel.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Plakaty.h"
#include "shell/ParametryObliczen.h"
#include "shell/Centrala.h"
#include "dialogs/Odsetki.h"
#include <QLineEdit>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTabWidget>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Each test starts from the base fixture's data folder. P, O and K are members so that one test
// can hand the same three objects to CzytajParametry, ParametryIO and the dialogs, and then check
// what a read or a confirm left in them.
class ParametryTest : public FolderZBazaTechn {
protected:
    // The calculation parameters of the test's firm.
    TparametryPlac P = DomyslneParametryPlac();
    // The interest tables the test hands with P (an installation's own).
    TodsetkiPlac O;
    // The pay-component catalogue the test hands with P (an installation's
    // own), whose special-component user symbols group 13 binds.
    TkatalogSkladnikow K;

    // Puts a user with IDuzy 5 and uuPar 1 into the test firm for the rest of the test. The tests
    // below show what follows: the dialog's OK and every page are disabled, and ParametryIO throws
    // EPrzerwanie when it is handed a changed text.
    static void TylkoOdczyt()
    {
        Tuzytkownik u;
        u.IDuzy = 5;
        u.uuPar = 1;
        FirmaTestu().UstawUzytkownika(u);
    }
    // The stored text of document p as the module hands it now. Tests take it before and after a
    // write, then compare the two, either whole or key by key through RozneKlucze.
    QString Zestaw(TparamIni p) { return modul->Dok_WydajTT_Param(p); }
};

// A calendar date as the double the parameters hold, so tests can compare it directly with
// RokMscListRO and with the dates of the interest tables.
double Data(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

// Finds the row whose key is klucz by a linear scan. Tests use the index both to prove a row
// exists (>= 0) and to compare the order of rows, where a smaller index is shown higher.
int Wiersz(const TiniGrid* s, const QString& klucz)
{
    for (int i = 0; i < s->IleWierszy(); ++i)
        if (s->WydajOpis(i).Klucz == klucz)
            return i;
    // No row has the key. Tests also rely on this -1, for example to prove that no plain year-less
    // "MiniWynagr" row is shown.
    return -1;
}

// A value typed into a grid box, as the clerk types it.
void Wpisz(TiniGrid* s, const QString& klucz, double v)
{
    // An empty Klucz is how WydajOpis reports an unknown key. An ASSERT in a void helper returns
    // only from Wpisz, so the test is marked failed but its next line still runs.
    TopisIni o = s->WydajOpis(klucz);
    ASSERT_FALSE(o.Klucz.isEmpty()) << klucz.toStdString();
    // The amount is set on the row's description, and NotujWart records it in the grid as a
    // change. Nothing reaches the store until the dialog's Przyjmij.
    o.FloParam = v;
    s->NotujWart(o);
}

// The keys ("section/key=value") in which two stored sets differ.
QStringList RozneKlucze(const QString& a, const QString& b)
{
    // Both texts are parsed as ini. The union of their sections is walked, and within each section
    // the union of their keys. A key is reported when it is present on one side only or when its
    // strings differ; the value named is b's, or "(brak)" when b lacks it. For example,
    // KosztUzys1=1 in a and =300 in b gives "StałePłacowe/KosztUzys1=300".
    const TvirIni x(zTekstuIni, a), y(zTekstuIni, b);
    QStringList sekcje, inne, wynik;
    x.ReadSections(sekcje);
    y.ReadSections(inne);
    sekcje += inne;
    sekcje.removeDuplicates();
    for (const QString& s : sekcje) {
        QStringList klucze;
        x.ReadSection(s, klucze);
        // The other text's keys of the same section are collected here, so that keys found only in
        // b are compared as well.
        y.ReadSection(s, inne);
        klucze += inne;
        klucze.removeDuplicates();
        for (const QString& k : klucze) {
            // The value reported is the second text's, or "(brak)" when the key exists only in the
            // first text.
            const QString v = y.ValueExists(s, k) ? y.ReadString(s, k, QString()) : QStringLiteral("(brak)");
            // Equal strings count as equal even if they would parse to the same number
            // differently. The comparison is textual, which matches the byte-level checks made
            // elsewhere.
            if (x.ValueExists(s, k) != y.ValueExists(s, k) || x.ReadString(s, k, QString()) != v)
                wynik << s + u'/' + k + u'=' + v;
        }
    }
    // The list is sorted so it can be compared with an expected list built in any order.
    wynik.sort();
    return wynik;
}

// The year keys of "Stałe płacowe" stored as 0: a year left as shown stores nothing.
QStringList ZeroweLata(const QString& tekst)
{
    // Only the section of group 1 is scanned, the one that holds the year keys of the constants.
    const TvirIni ini(zTekstuIni, tekst);
    QStringList klucze, zera;
    ini.ReadSection(SekcjaGrupy(1), klucze);
    for (const QString& k : klucze) {
        bool rok = false;
        // A key whose first four characters parse as an integer is taken as a year key. Other
        // keys, such as KosztUzys1, are skipped.
        k.left(4).toInt(&rok);
        // StrNaFlo falls back to 0 here, so a value that fails to parse is reported together with
        // the stored zeros and the negative values.
        if (rok && StrNaFlo(ini.ReadString(SekcjaGrupy(1), k, QString()), 0) <= 0)
            zera << k;
    }
    return zera;
}

} // namespace

// Sets one or more fields in each group, writes them all with mask 0, resets P, O and K, and reads
// them back as a read-only user. Then, with that user, it writes and confirms again with nothing
// changed.
TEST_F(ParametryTest, EveryGroupRoundTripsThroughItsStoredText)
{
    // p is a reference to P, so the expectations after CzytajParametry read what the read put into
    // P.
    TparametryPlac& p = P;
    p.KosztUzys1 = 251.25;
    p.PrcTermPit = 0.3;
    p.SchematyPlacowe[2].spSklaEmerZa = 9.5;
    p.SchematyPlacowe[3].spJestWypadk = true;
    p.SchematyPlacowe[5].spOdliPodatk = 12.5;
    p.ProcNrezy = 21;
    // Two brackets for 2026. The 2024 brackets are left as the defaults give them and are checked
    // on their own below.
    p.ProgiPodatku[2026] = {{0, 11, -3500}, {130000, 31, 10800}};
    p.KCHdoPodatku = false;
    p.DublowanOsob = true;
    // The protection month is stored as the date of its first day, as an int.
    p.RokMscListRO = static_cast<int>(Data(2026, 3, 1));
    p.NominalyWyplat = QStringLiteral("000111000111000");
    p.OpcjeWydrukuList[1].UkladLis = QStringLiteral("1010");
    p.OpcjeWydrukuList[1].NumFontu = 9;
    p.OpcjeWydrukuList[2].StalyPas = true;
    // The statutory table is cleared and then filled out of date order (2024 before 2023), so that
    // the read-back can prove the sort by date.
    O.Ustawowe = {};
    O.Ustawowe[0] = {Data(2024, 1, 1), 11.25};
    O.Ustawowe[1] = {Data(2023, 1, 1), 12};
    O.Podatkowe[0] = {Data(2025, 10, 1), 13.5};
    p.WlasnePola.TytulNowy(3, QStringLiteral("Rozmiar butów"));
    p.OpcjeAdresu.BezUliNapraw = true;
    // Sets the user symbol of special component 2 in the catalogue, as K is written and read
    // alongside P.
    UstawSymbolUzytkSKspec(K, static_cast<TskladSpec>(2), QStringLiteral("ZXC"));
    // A copy taken before the write, so the brackets can be compared with what was set rather than
    // with what was read.
    const TparametryPlac zapisane = p;

    ParametryIO(ModulBazyTestu(), P, O, K, 0, true);
    // All three objects are reset, and NominalyWyplat is emptied, so every value checked below can
    // only come from the stored text.
    P = DomyslneParametryPlac();
    P.NominalyWyplat.clear();
    O = {};
    K = TkatalogSkladnikow{};

    TylkoOdczyt(); // reading never writes
    CzytajParametry(ModulBazyTestu(), P, O, K);
    EXPECT_EQ(p.KosztUzys1, 251.25);
    EXPECT_EQ(p.PrcTermPit, 0.3);
    EXPECT_EQ(p.SchematyPlacowe[2].spSklaEmerZa, 9.5);
    EXPECT_EQ(p.SchematyPlacowe[2].spSklaEmerOs, 9.5); // one value for both sides
    EXPECT_TRUE(p.SchematyPlacowe[3].spJestWypadk);
    EXPECT_EQ(p.SchematyPlacowe[5].spOdliPodatk, 12.5);
    EXPECT_EQ(p.ProcNrezy, 21);
    // at() throws when a year is absent. That makes these two lines also check that the copy held
    // both 2026 and 2024, with 2024 coming from the defaults.
    EXPECT_EQ(p.ProgiPodatku[2026], zapisane.ProgiPodatku.at(2026));
    EXPECT_EQ(p.ProgiPodatku[2024], zapisane.ProgiPodatku.at(2024));
    EXPECT_FALSE(p.KCHdoPodatku);
    EXPECT_TRUE(p.DublowanOsob);
    EXPECT_EQ(p.RokMscListRO, zapisane.RokMscListRO);
    EXPECT_EQ(p.NominalyWyplat, QStringLiteral("000111000111000"));
    EXPECT_EQ(p.OpcjeWydrukuList[1].UkladLis, QStringLiteral("1010"));
    EXPECT_EQ(p.OpcjeWydrukuList[1].NumFontu, 9);
    EXPECT_TRUE(p.OpcjeWydrukuList[2].StalyPas);
    // Sorted by date after reading.
    EXPECT_EQ(O.Ustawowe[0].Data, Data(2023, 1, 1));
    EXPECT_EQ(O.Ustawowe[1].Proc, 11.25);
    EXPECT_EQ(O.Podatkowe[0].Proc, 13.5);
    EXPECT_EQ(p.WlasnePola.TytulNowy(3), QStringLiteral("Rozmiar butów"));
    EXPECT_TRUE(p.OpcjeAdresu.BezUliNapraw);
    EXPECT_FALSE(p.OpcjeAdresu.BezUliPoczta);
    EXPECT_EQ(DajSymbolUzytkSKspec(K, static_cast<TskladSpec>(2)), QStringLiteral("ZXC"));
    // The whole round trip showed no message.
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // Writing what was read changes nothing, so nothing is stored (the
    // read-only user could not store it).
    EXPECT_NO_THROW(ParametryIO(ModulBazyTestu(), P, O, K, 0, true));
    // The dialog is opened with mask 0 on the values just read. Its Przyjmij must find no change,
    // because the read-only user set above could not store one.
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 0, QString(), FirmaTestu().Uzytkownik());
    okno.Laduj();
    // Messages recorded so far are cleared, so the check below covers only what Przyjmij shows.
    Skrypt().Wyczysc();
    EXPECT_NO_THROW(okno.Przyjmij());
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
}

// Removes PrcTermPit from the stored main text and reads: the field becomes the default, 0.6. It
// then writes the spare set and checks that its value lands in the spare document alone.
TEST_F(ParametryTest, AMissingPayerRemunerationReadsAsTheDefaultAndTheSpareSetIsItsOwn)
{
    TvirIni ini(zTekstuIni, Zestaw(TparamIni::WartosciIni));
    // Only this key is removed. The rest of the main text stays as the fixture stored it.
    ini.DeleteKey(QStringLiteral("StałePłacowe"), QStringLiteral("PrcTermPit"));
    modul->Dok_LadujTT_Param(TparamIni::WartosciIni, ini.XtrescIni());
    // Starting from 5 shows the read does not leave a missing key's field as it was: it resets the
    // field to 0.6.
    P.PrcTermPit = 5;
    CzytajParametry(ModulBazyTestu(), P, O, K);
    EXPECT_EQ(P.PrcTermPit, 0.6);

    // With ZestawZapasowy set, ParametryIO writes to WarZapasIni. The main document must not gain
    // the spare set's KosztUzys2.
    P.ZestawZapasowy = true;
    P.KosztUzys2 = 333;
    ParametryIO(ModulBazyTestu(), P, O, K, 2, true);
    EXPECT_TRUE(Zestaw(TparamIni::WarZapasIni).contains(QStringLiteral("KosztUzys2=333")));
    EXPECT_FALSE(Zestaw(TparamIni::WartosciIni).contains(QStringLiteral("KosztUzys2=333")));
}

// The denominations and the three print layouts as a stored set holds them:
// written from the firm's parameters, read back into another firm's, and
// written again without a byte changed.
TEST_F(ParametryTest, TheDenominationsPrintLayoutsAndAddressOptionsKeepTheirStoredText)
{
    // Each section's key=value lines exactly as the write is expected to produce them, in stored
    // order. Booleans are written as 1 or 0.
    const std::vector<std::pair<QString, QStringList>> sekcje = {
        {QStringLiteral("NominałyWypłat"), {QStringLiteral("nominały=101010101010011")}},
        {QStringLiteral("WydrukListy"),
         {QStringLiteral("UkladLis=1100"), QStringLiteral("PiszDate=1"), QStringLiteral("NumFontu=2"),
          QStringLiteral("LewyMarg=25"), QStringLiteral("StalyPas=0"), QStringLiteral("Wysokosc=120"),
          QStringLiteral("Nstempla=7")}},
        {QStringLiteral("WydrukOszcz"),
         {QStringLiteral("UkladLis=0101"), QStringLiteral("PiszDate=0"), QStringLiteral("NumFontu=0"),
          QStringLiteral("LewyMarg=20"), QStringLiteral("StalyPas=1"), QStringLiteral("Wysokosc=90"),
          QStringLiteral("Nstempla=0")}},
        {QStringLiteral("WydrukUbogi"),
         {QStringLiteral("UkladLis=0011"), QStringLiteral("PiszDate=1"), QStringLiteral("NumFontu=1"),
          QStringLiteral("LewyMarg=5"), QStringLiteral("StalyPas=0"), QStringLiteral("Wysokosc=0"),
          QStringLiteral("Nstempla=3")}},
        {QStringLiteral("InneParametry"), {QStringLiteral("BezUliNapraw=0"), QStringLiteral("BezUliPoczta=1")}},
    };
    // The mask is 16 + 64 + 128 + 256 + 4096 = 4560. The same mask is used for every write and
    // read below.
    constexpr int maska = (1 << 4) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 12);
    // The checked sections are erased first, so the write must recreate them. Without this, lines
    // left over from the fixture's text could sit in them and break the exact comparison.
    TvirIni bez(zTekstuIni, Zestaw(TparamIni::WartosciIni));
    for (const auto& [sekcja, linie] : sekcje)
        bez.EraseSection(sekcja);
    modul->Dok_LadujTT_Param(TparamIni::WartosciIni, bez.XtrescIni());

    P.NominalyWyplat = QStringLiteral("101010101010011");
    // The three layouts, in the order of the sections WydrukListy, WydrukOszcz and WydrukUbogi.
    // Their fields follow the same order as the std::tie below: for the first layout, "1100",
    // true, 2, 25, false, 120, 7 are written as UkladLis=1100, PiszDate=1 and so on.
    P.OpcjeWydrukuList = {TopcjeWydrukuListy{QStringLiteral("1100"), true, 2, 25, false, 120, 7},
                          TopcjeWydrukuListy{QStringLiteral("0101"), false, 0, 20, true, 90, 0},
                          TopcjeWydrukuListy{QStringLiteral("0011"), true, 1, 5, false, 0, 3}};
    // {false, true} is stored as BezUliNapraw=0 and BezUliPoczta=1.
    P.OpcjeAdresu = {false, true};
    ParametryIO(ModulBazyTestu(), P, O, K, maska, true);
    const QString zapisany = Zestaw(TparamIni::WartosciIni);
    TvirIni ini(zTekstuIni, zapisany);
    for (const auto& [sekcja, oczekiwane] : sekcje) {
        QStringList linie;
        // ReadSectionValues returns "key=value" lines in their stored order, so the check covers
        // both the order and the spelling of each line.
        ini.ReadSectionValues(sekcja, linie);
        EXPECT_EQ(linie, oczekiwane) << sekcja.toStdString();
    }

    // Another parameters object, emptied of denominations, is read with the last argument false,
    // the read direction. Every value it then holds came from the store.
    TparametryPlac inna = DomyslneParametryPlac();
    inna.NominalyWyplat.clear();
    ParametryIO(ModulBazyTestu(), inna, O, K, maska, false);
    EXPECT_EQ(inna.NominalyWyplat, QStringLiteral("101010101010011"));
    EXPECT_FALSE(inna.OpcjeAdresu.BezUliNapraw);
    EXPECT_TRUE(inna.OpcjeAdresu.BezUliPoczta);
    for (size_t t = 0; t < 3; ++t) {
        const TopcjeWydrukuListy& a = inna.OpcjeWydrukuList[t];
        const TopcjeWydrukuListy& b = P.OpcjeWydrukuList[t];
        EXPECT_EQ(std::tie(a.UkladLis, a.PiszDate, a.NumFontu, a.LewyMarg, a.StalyPas, a.Wysokosc, a.Nstempla),
                  std::tie(b.UkladLis, b.PiszDate, b.NumFontu, b.LewyMarg, b.StalyPas, b.Wysokosc, b.Nstempla))
            << "layout " << t;
    }
    // Written back from the object read, the text must match the earlier write byte for byte.
    ParametryIO(ModulBazyTestu(), inna, O, K, maska, true);
    EXPECT_EQ(Zestaw(TparamIni::WartosciIni), zapisany);
}

// The address options belong to the parameters they were read into: the main
// and the spare set, read side by side, each complete a person's address by
// its own options.
TEST_F(ParametryTest, TwoParameterSetsCompleteAnAddressEachByItsOwnOptions)
{
    // The main set is stored with both address options on. The spare set is stored from the
    // defaults, under the same group mask.
    P.OpcjeAdresu = {true, true};
    ParametryIO(ModulBazyTestu(), P, O, K, 1 << 12, true);
    TparametryPlac zapas = DomyslneParametryPlac();
    zapas.ZestawZapasowy = true;
    ParametryIO(ModulBazyTestu(), zapas, O, K, 1 << 12, true);

    // Both objects start from the same options, {false, true}, so any difference after the reads
    // comes from the two stored sets.
    TparametryPlac glowny = DomyslneParametryPlac(), drugi = DomyslneParametryPlac();
    drugi.ZestawZapasowy = true;
    glowny.OpcjeAdresu = drugi.OpcjeAdresu = {false, true};
    ParametryIO(ModulBazyTestu(), glowny, O, K, 1 << 12, false);
    ParametryIO(ModulBazyTestu(), drugi, O, K, 1 << 12, false);
    TrekordKadr k;
    k.Miasto = QStringLiteral("Maławieś");
    k.Dom = QStringLiteral("15");
    k.Mieszk = QStringLiteral("2");
    k.Kod = QStringLiteral("50-950");
    k.Poczta = QStringLiteral("Pocztowo");
    EXPECT_EQ(k.CalyAdresScal(glowny.OpcjeAdresu, false, 2), QStringLiteral("Maławieś 15/2  50-950 Pocztowo"));
    EXPECT_EQ(k.CalyAdresScal(drugi.OpcjeAdresu, false, 2), QStringLiteral("15/2  50-950 Maławieś"));
    EXPECT_EQ(k.CalyAdresScal(glowny.OpcjeAdresu, false, 2), QStringLiteral("Maławieś 15/2  50-950 Pocztowo"));
}

// The set buttons switch the parameters the dialog was shown for: those then
// read the spare set, while another firm's parameters keep the main one.
TEST_F(ParametryTest, TheSpareSetButtonSwitchesOnlyTheParametersItWasShownFor)
{
    // The main text, with KosztUzys2 set to 444, is loaded as the spare document. That makes a
    // read of the spare set recognisable.
    TvirIni ini(zTekstuIni, Zestaw(TparamIni::WartosciIni));
    ini.WriteString(QStringLiteral("StałePłacowe"), QStringLiteral("KosztUzys2"), QStringLiteral("444"));
    modul->Dok_LadujTT_Param(TparamIni::WarZapasIni, ini.XtrescIni());
    // OK is queued as the answer to the next question shown during the switch.
    Skrypt().odpowiedzi = {mrOK};
    QString etykieta;
    // The handler runs inside the dialog PokazParametry opens. The nested handler is registered
    // before the click, so it catches the dialog that the spare-set button opens next.
    WDialogu<TopisParametry>([&etykieta](TopisParametry* o) {
        // The main-set button is disabled while the main set is the one shown.
        EXPECT_FALSE(o->bPodstawowy->isEnabled());
        // The dialog opens again on the spare set: closed without a change.
        // (The button closes this one before any event is handled.)
        WDialogu<TopisParametry>([&etykieta](TopisParametry* d) {
            etykieta = d->lZestaw->text();
            d->Anuluj->click();
        });
        o->bZapasowy->click();
    });
    // The dialog is shown for P. After the switch, P itself reads the spare set: its label reads
    // ZAPASOWY and its KosztUzys2 is 444.
    PokazParametry(nullptr, ModulBazyTestu(), P, O, K, FirmaTestu().Uzytkownik(), 2);
    EXPECT_EQ(etykieta, QStringLiteral("ZAPASOWY"));
    EXPECT_TRUE(P.ZestawZapasowy);
    EXPECT_EQ(P.KosztUzys2, 444);

    // A fresh object, read the usual way, still gets the main set. The switch changed only the
    // object the dialog was shown for.
    TparametryPlac inna = DomyslneParametryPlac();
    CzytajParametry(ModulBazyTestu(), inna, O, K);
    EXPECT_FALSE(inna.ZestawZapasowy);
    EXPECT_NE(inna.KosztUzys2, 444);
}

// The dialog with all its pages opens within the smallest screen; a page
// taller than the room left scrolls, its content never squeezed.
TEST_F(ParametryTest, AllPagesOpenWithinTheSmallestScreenAndScroll)
{
    QSize rozmiar;
    int stron = 0;
    // Each page is visited in turn. Every page must be a QScrollArea, and its content must be at
    // least as tall as its minimum size hint, so the page scrolls rather than being squeezed.
    WDialogu<TopisParametry>([&](TopisParametry* o) {
        rozmiar = o->size();
        for (int i = 0; i < o->Strony->count(); ++i) {
            o->Strony->setCurrentIndex(i);
            auto* strona = qobject_cast<QScrollArea*>(o->Strony->widget(i));
            ASSERT_NE(strona, nullptr) << o->Strony->tabText(i).toStdString();
            // Lets the page change and its layout settle before the heights are compared.
            QApplication::processEvents();
            EXPECT_GE(strona->widget()->height(), strona->widget()->minimumSizeHint().height())
                << o->Strony->tabText(i).toStdString();
            ++stron;
        }
        // The second-to-last page is made current for the saved picture.
        o->Strony->setCurrentIndex(o->Strony->count() - 2);
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_wszystkie.png")));
        o->Anuluj->click();
    });
    PokazParametry(nullptr, ModulBazyTestu(), P, O, K, FirmaTestu().Uzytkownik(), 0);
    // Mask 0 opens all eleven pages, and the dialog's size must fit EkranMinimalny.
    EXPECT_EQ(stron, 11);
    EXPECT_LE(rozmiar.width(), EkranMinimalny.width());
    EXPECT_LE(rozmiar.height(), EkranMinimalny.height());
}

TEST_F(ParametryTest, BracketsTypedForANewYearReachTheTaxCalculation)
{
    // Today is set to 15 January 2027, so 2027 has a row of its own in the brackets grid.
    const TdzisTestowy dzis(QDate(2027, 1, 15));
    CzytajParametry(ModulBazyTestu(), P, O, K);
    // Opened with mask 8. The brackets grid is Siatki[3].
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 8, QString(), FirmaTestu().Uzytkownik());
    okno.Laduj();
    TiniGrid* s = okno.Siatki[3];
    // Newest year first.
    EXPECT_LT(Wiersz(s, QStringLiteral("2027")), Wiersz(s, QStringLiteral("2026")));
    const auto wpisz = [&](const QString& klucz, double v) {
        TopisIni o = s->WydajOpis(klucz);
        ASSERT_FALSE(o.Klucz.isEmpty()) << klucz.toStdString();
        o.FloParam = v;
        s->NotujWart(o);
    };
    // First bracket: 11 % with amount -3700. Second bracket: from 150000, 31 % with amount 12800.
    wpisz(KluczProguPodatek(2027, 1), 11);
    wpisz(KluczProguKwota(2027, 1), -3700);
    wpisz(KluczProguGranica(2027, 2), 150000);
    wpisz(KluczProguPodatek(2027, 2), 31);
    wpisz(KluczProguKwota(2027, 2), 12800);
    okno.resize(900, 600);
    okno.show();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(okno.grab().toImage().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_progi.png")));
    // Przyjmij stores the typed brackets. The fresh read below proves they are in the store, not
    // only in P.
    okno.Przyjmij();

    P = DomyslneParametryPlac();
    CzytajParametry(ModulBazyTestu(), P, O, K);
    int n = 0;
    TprogPodatku w;
    // An income of 200000 lies above the second bracket's limit of 150000, so the second bracket
    // is found (n = 2). An income of 1000 falls into the first bracket, 11 %.
    ASSERT_TRUE(ZnajdzProgPodatku(P, 2027, 200000, n, w));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(w.Granica, 150000);
    EXPECT_EQ(w.Kwota, 12800);
    ASSERT_TRUE(ZnajdzProgPodatku(P, 2027, 1000, n, w));
    EXPECT_EQ(w.Procent, 11);

    // An amount takes the decimal comma only: a point is kept as typed and refused on leaving.
    TiniGrid* stale = nullptr;
    // A second dialog on all pages (mask 0) gives the constants grid Siatki[1], with its
    // KosztUzys1 row.
    TopisParametry wszystkie(nullptr, ModulBazyTestu(), P, O, K, 0, QString(), FirmaTestu().Uzytkownik());
    wszystkie.Laduj();
    stale = wszystkie.Siatki[1];
    const int r = Wiersz(stale, QStringLiteral("KosztUzys1"));
    ASSERT_GE(r, 0);
    // A point typed after "1234" is let through as a keystroke. The value is refused only by
    // SprawdzWartosc, which throws EMojeBledy.
    EXPECT_TRUE(stale->PrzepuscKlawisz(r, QStringLiteral("1234"), 4, 0, QLatin1Char('.')));
    EXPECT_THROW(stale->SprawdzWartosc(r, QStringLiteral("1234.56")), EMojeBledy);
    // With a decimal comma the value is accepted and returned with a thousands point: "1234,56"
    // becomes "1.234,56".
    EXPECT_EQ(stale->SprawdzWartosc(r, QStringLiteral("1234,56")), QStringLiteral("1.234,56"));
}

TEST_F(ParametryTest, TheProtectionPageAloneAndAReadOnlyUser)
{
    // Stores protection from May 2026 with mask 32.
    P.RokMscListRO = static_cast<int>(Data(2026, 5, 1));
    ParametryIO(ModulBazyTestu(), P, O, K, 32, true);
    {
        // With mask 33 (32 | 1) exactly two tabs are visible, and the current one is "Edycja
        // listy".
        TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 33, QString(), FirmaTestu().Uzytkownik());
        // The read comes before Laduj, as in the other tests that open the dialog on freshly read
        // values.
        CzytajParametry(ModulBazyTestu(), P, O, K);
        okno.Laduj();
        int widoczne = 0;
        for (int i = 0; i < okno.Strony->count(); ++i)
            widoczne += okno.Strony->isTabVisible(i) ? 1 : 0;
        EXPECT_EQ(widoczne, 2);
        EXPECT_EQ(okno.Strony->tabText(okno.Strony->currentIndex()), QStringLiteral("Edycja listy"));
        // The stored month shows as the checked protection, year 2026 and month 5.
        EXPECT_TRUE(okno.check_RO->isChecked());
        EXPECT_EQ(okno.EdyRokRO->value(), 2026);
        EXPECT_EQ(okno.EdyMscRO->value(), 5);
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        okno.show();
        EXPECT_TRUE(okno.grab().toImage().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry.png")));
        // Unchecking and pressing OK stores the protection as switched off.
        okno.check_RO->setChecked(false);
        okno.OK->click();
    }
    // 1 is a marker value. A read that did not overwrite the field would leave it at 1, but the
    // stored "off" reads as 0.
    P.RokMscListRO = 1;
    CzytajParametry(ModulBazyTestu(), P, O, K);
    EXPECT_EQ(P.RokMscListRO, 0);

    TylkoOdczyt();
    // With the read-only user the dialog cannot confirm, and every page is disabled.
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 0, QString(), FirmaTestu().Uzytkownik());
    EXPECT_FALSE(okno.OK->isEnabled());
    for (int i = 0; i < okno.Strony->count(); ++i)
        EXPECT_FALSE(okno.Strony->widget(i)->isEnabled());
    // A changed value makes the text differ, so ParametryIO throws EPrzerwanie instead of writing.
    P.KosztUzys1 = 999;
    EXPECT_THROW(ParametryIO(ModulBazyTestu(), P, O, K, 2, true), EPrzerwanie) << "a changed text needs the right";
}

TEST(ParametryStopyTest, ATwentyFirstRateDropsTheOldest)
{
    // A table of twenty rates, zero-initialised.
    TstopyOdsetek t{};
    // Twenty rates fill the table: dates 45000 to 45019, rates 5 to 24.
    for (int k = 0; k < 20; ++k)
        ASSERT_TRUE(DopiszStope(t, 45000 + k, 5 + k));
    // The twenty-first rate shifts out the oldest. [0] becomes 45001, and the new rate sits at
    // [19].
    ASSERT_TRUE(DopiszStope(t, 46000, 30));
    EXPECT_EQ(t[0].Data, 45001);
    EXPECT_EQ(t[19].Data, 46000);
    EXPECT_EQ(t[19].Proc, 30);
    // A date before the last stored one (46000) is refused, and the table stays as it was.
    EXPECT_FALSE(DopiszStope(t, 45500, 3)); // not after the last date
    // A rate of 0 is refused even with a later date.
    EXPECT_FALSE(DopiszStope(t, 47000, 0));
}

TEST(ParametryKopiaTest, TheCopyMergesSectionBySectionAndKeepsTheRest)
{
    const QString zrodlo = QStringLiteral("[StałePłacowe]\r\nKosztUzys1=1\r\n[PolaKadrowe]\r\nWłasne dane 1=Z\r\n[NominałyWypłat]\r\nnominały=1\r\n");
    const QString cel = QStringLiteral("[StałePłacowe]\r\nKosztUzys1=2\r\n[PolaKadrowe]\r\nWłasne dane 1=C\r\n[InneParametry]\r\nBezUliNapraw=1\r\n");
    // Two sections are named for the merge. Sections not named keep the target's content.
    const QString w = PolaczZestawy(zrodlo, cel, {QStringLiteral("StałePłacowe"), QStringLiteral("NominałyWypłat")}, {true, false});
    TvirIni ini(zTekstuIni, w);
    // Both named sections take the source's value, 1, over the target's 2.
    EXPECT_EQ(ini.ReadString(QStringLiteral("StałePłacowe"), QStringLiteral("KosztUzys1"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("NominałyWypłat"), QStringLiteral("nominały"), QString()), QStringLiteral("1"));
    // Not in the list (as the HR names from the model set): the target's own.
    EXPECT_EQ(ini.ReadString(QStringLiteral("PolaKadrowe"), QStringLiteral("Własne dane 1"), QString()), QStringLiteral("C"));
    // A section only the target has, InneParametry, survives the merge.
    EXPECT_EQ(ini.ReadString(QStringLiteral("InneParametry"), QStringLiteral("BezUliNapraw"), QString()), QStringLiteral("1"));
}

TEST_F(ParametryTest, ARateAddedOnTheInterestPageIsStoredWithOK)
{
    // Stores one tax rate, 14.5 % from 2024, with mask 1 << 10 (1024). The dialog is opened on the
    // same mask.
    O.Podatkowe = {};
    O.Podatkowe[0] = {Data(2024, 1, 1), 14.5};
    ParametryIO(ModulBazyTestu(), P, O, K, 1 << 10, true);
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 1 << 10, QString(), FirmaTestu().Uzytkownik());
    CzytajParametry(ModulBazyTestu(), P, O, K);
    okno.Laduj();
    // The date and the rate are filled in first. The button is then found by its text and clicked,
    // which adds the rate to the page's grid.
    okno.EdyOdsetkiData->setXWartosc(Data(2025, 10, 4));
    okno.EdyOdsetkiProc->setXWartosc(12.5);
    for (QPushButton* b : okno.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Dopisz nowe"))
            b->click();
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    // Before OK the new rate lives only in the dialog. O.Podatkowe[1] is still empty.
    EXPECT_EQ(O.Podatkowe[1].Data, 0) << "only the grid holds it before OK";
    okno.OK->click();
    // The table is cleared before the read, so both rates below must come from the store.
    O.Podatkowe = {};
    CzytajParametry(ModulBazyTestu(), P, O, K);
    EXPECT_EQ(O.Podatkowe[0].Proc, 14.5);
    EXPECT_EQ(O.Podatkowe[1].Data, Data(2025, 10, 4));
    EXPECT_EQ(O.Podatkowe[1].Proc, 12.5);
}

TEST_F(ParametryTest, TheMainWindowsInterestCalculatorUsesARateAddedOnTheInterestPage)
{
    // The page and the main window's calculator share the firm's installation.
    TodsetkiPlac& stopy = FirmaTestu().Instalacja().Odsetki();
    stopy.Podatkowe = {};
    ParametryIO(ModulBazyTestu(), P, stopy, K, 1 << 10, true);
    {
        TopisParametry okno(nullptr, ModulBazyTestu(), P, stopy, K, 1 << 10, QString(), FirmaTestu().Uzytkownik());
        okno.Laduj();
        // Two rates: 8 % from 1 January 2023, and 11.25 % from 1 July 2023.
        for (auto [data, proc] : {std::pair{Data(2023, 1, 1), 8.0}, std::pair{Data(2023, 7, 1), 11.25}}) {
            okno.EdyOdsetkiData->setXWartosc(data);
            okno.EdyOdsetkiProc->setXWartosc(proc);
            for (QPushButton* b : okno.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Dopisz nowe"))
                    b->click();
        }
        okno.OK->click();
    }
    // The main window is created over the test firm, and its action opens the interest calculator.
    TCentrala c(nullptr, &FirmaTestu());
    c.WykonajAkcje(QStringLiteral("ACodsetki"));
    TDlgOdsetki* o = KalkulatorOdsetek();
    ASSERT_NE(o, nullptr);
    // A sum of 1000 due on 30 June 2023 and paid on 2 July 2023. The expected 0,62 fits 1000 ×
    // 11,25 % × 2 / 365 ≈ 0,616.
    o->Kwota->setXWartosc(1000);
    o->Termin->setXWartosc(Data(2023, 6, 30));
    o->Zaplata->setXWartosc(Data(2023, 7, 2));
    o->PrzyciskWylicz->click();
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(o->Odsetki->text(), QStringLiteral("1,00")); // tax interest: 0,62 zł to whole złoty
    EXPECT_EQ(o->Suma->text(), QStringLiteral("1.001,00"));
    // The calculator returned by KalkulatorOdsetek is deleted by the test.
    delete o;
}

TEST_F(ParametryTest, CopyingFromTheModelSetNeverTouchesTheHRNamesOrTheSpecialSymbols)
{
    // Writes KosztUzys1, the first HR-field name and the symbol of special component 0 into
    // document p, then loads it back.
    const auto ustaw = [&](TparamIni p, const char* koszt, const char* pole, const char* symbol) {
        TvirIni ini(zTekstuIni, Zestaw(p));
        ini.WriteString(QStringLiteral("StałePłacowe"), QStringLiteral("KosztUzys1"), QString::fromLatin1(koszt));
        ini.WriteString(QStringLiteral("PolaKadrowe"), TwlasnePolaKadr::KluczWzor(1), QString::fromLatin1(pole));
        ini.WriteString(QStringLiteral("SkładnikiSpec"), DajKluczIniSKspec(K, static_cast<TskladSpec>(0)), QString::fromLatin1(symbol));
        modul->Dok_LadujTT_Param(p, ini.XtrescIni());
    };
    // The model set and the firm's own set get values that can be told apart: 111/WZOR/WZR against
    // 222/MOJE/MOJ.
    ustaw(TparamIni::WarWzoryIni, "111", "WZOR", "WZR");
    ustaw(TparamIni::WartosciIni, "222", "MOJE", "MOJ");
    // Handles the copy dialog: chooses copying from the model, ticks every section in the list,
    // and runs the copy.
    PrzyModalnym([](QWidget* w) {
        w->findChild<QRadioButton*>(QStringLiteral("zWzoru"))->setChecked(true);
        auto* spis = w->findChild<QListWidget*>(QStringLiteral("SpisSekcji"));
        for (int r = 0; r < spis->count(); ++r)
            spis->item(r)->setCheckState(Qt::Checked);
        w->findChild<QPushButton*>(QStringLiteral("Wykonaj"))->click();
    });
    KopiujParametry(nullptr, ModulBazyTestu(), P);
    TvirIni wynik(zTekstuIni, Zestaw(TparamIni::WartosciIni));
    // The constant comes from the model (111). The HR name and the special symbol keep the firm's
    // own values, even though every section was ticked.
    EXPECT_EQ(wynik.ReadString(QStringLiteral("StałePłacowe"), QStringLiteral("KosztUzys1"), QString()), QStringLiteral("111"));
    EXPECT_EQ(wynik.ReadString(QStringLiteral("PolaKadrowe"), TwlasnePolaKadr::KluczWzor(1), QString()), QStringLiteral("MOJE"));
    EXPECT_EQ(wynik.ReadString(QStringLiteral("SkładnikiSpec"), DajKluczIniSKspec(K, static_cast<TskladSpec>(0)), QString()),
              QStringLiteral("MOJ"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Wykonano operację kopiowania")));
}

TEST_F(ParametryTest, TheSetsLabelAsksForItsHelpTopicAndThePostersExplainTheGrids)
{
    // Records the help requests the dialog makes, so the topic can be read back.
    TfalszywaPomoc pomoc;
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 0, QString(), FirmaTestu().Uzytkownik());
    okno.show();
    QTest::mouseClick(okno.InfoZestaw, Qt::LeftButton);
    // The request may arrive after the click returns, so the test waits until a line appears, with
    // a limit of 3000.
    Doczekaj([&] { return !pomoc.Linie().isEmpty(); }, 3000);
    // Exactly one request, for topic 3335.
    EXPECT_EQ(pomoc.Linie(), QStringList({"TOPIC 3335\n"}));

    const struct {
        int grupa;
        TInfoLabel* etykieta;
        QString poczatek;
        QString takze;
    } plakaty[] = {
        {1, okno.InfoStale, QStringLiteral("@H@*Podstawowe odliczenia miesięczne to odliczenia roczne podzielone przez 12"), QString()},
        {3, okno.InfoProgi,
         QStringLiteral("@TPodatki zryczałtowane|Począwszy od 2024 niektóre warianty obsługi podatku oznaczonego gwiazdką "
                        "zamiast w gestii płatnika leżą teraz w gestii podatnika."),
         QStringLiteral("nie są sprawdzane")},
    };
    for (const auto& p : plakaty) {
        SCOPED_TRACE(p.grupa);
        // The group's page is made current before its poster label is clicked.
        okno.Strony->setCurrentWidget(okno.StronaGrupy[static_cast<size_t>(p.grupa)]);
        ASSERT_NE(p.etykieta, nullptr);
        QTest::mouseClick(p.etykieta, Qt::LeftButton);
        // The click opens a poster. Its cell text must begin with the expected heading and contain
        // the extra fragment, if one is given. An empty fragment is always contained.
        ASSERT_NE(AktualnyPlakat, nullptr);
        EXPECT_TRUE(AktualnyPlakat->Fkomorki.startsWith(p.poczatek)) << AktualnyPlakat->Fkomorki.toStdString();
        EXPECT_TRUE(AktualnyPlakat->Fkomorki.contains(p.takze));
        // The poster is closed before the next group, so each check reads its own poster.
        ZamknijPlakat();
    }
    // Still only the one line from the set label.
    EXPECT_EQ(pomoc.Linie().size(), 1) << "the posters ask for no help topic";
}

// The dialog opened at 877 x 370 with its grids scrolling: opened on the
// constants' page alone it takes the size of that page, within the screen, and
// the grid shows every row.
TEST_F(ParametryTest, TheDialogOpensAtTheSizeOfItsPageWithoutScrollBars)
{
    CzytajParametry(ModulBazyTestu(), P, O, K);
    // Mask 1 << 1 (2) opens only the page of the constants.
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 1 << 1, QString(), FirmaTestu().Uzytkownik());
    okno.Laduj();
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // The dialog is sized to its page but no taller than the screen's available height.
    EXPECT_LE(okno.height(), okno.screen()->availableGeometry().height());
    TiniGrid* siatka = okno.Siatki[1];
    ASSERT_TRUE(siatka->isVisible());
    // More than ten rows, all shown without scroll bars in either direction.
    EXPECT_GT(siatka->IleWierszy(), 10);
    EXPECT_FALSE(siatka->verticalScrollBar()->isVisible())
        << "the grid is " << siatka->height() << " high for rows of " << siatka->verticalHeader()->length()
        << " in a dialog of " << okno.width() << " x " << okno.height();
    EXPECT_FALSE(siatka->horizontalScrollBar()->isVisible()) << "the grid is " << siatka->width() << " wide";
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_stale.png"));
}

// Each year's amounts have their own block: a box shows what its year takes,
// the year without values names where they come from, and a value typed for
// the next year is stored for it alone.
TEST_F(ParametryTest, TheYearsAmountsAreTypedInTheirOwnBlockAndChangeNoOtherYear)
{
    // Today is 16 December 2026, so 2027 is the next year, and its block comes first.
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    CzytajParametry(ModulBazyTestu(), P, O, K);
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
    okno.Laduj();
    TiniGrid* s = okno.Siatki[1];
    const QString min26 = KluczStalejRoku(TstalaRoku::MiniWynagr, 2026);
    const QString min27 = KluczStalejRoku(TstalaRoku::MiniWynagr, 2027);
    ASSERT_GE(Wiersz(s, min26), 0);
    ASSERT_GE(Wiersz(s, min27), 0);
    EXPECT_LT(Wiersz(s, min27), Wiersz(s, min26)); // the next year first
    // Only year keys are shown. A plain MiniWynagr row does not exist.
    EXPECT_EQ(Wiersz(s, QStringLiteral("MiniWynagr")), -1);
    // 2026 shows the law's 4806,00 without the carry-over note.
    EXPECT_DOUBLE_EQ(s->WydajOpis(min26).FloParam, 4806.00);
    EXPECT_FALSE(s->WydajOpis(min26).naEkranie.contains(QStringLiteral("z roku")));
    // 2027 shows what it takes, 2026's, and says so.
    EXPECT_DOUBLE_EQ(s->WydajOpis(min27).FloParam, 4806.00);
    EXPECT_TRUE(s->WydajOpis(min27).naEkranie.contains(
        QStringLiteral("brak wartości na rok 2027 – obowiązuje wartość z roku 2026")));
    // The 30-fold limit for 2026 is 282600,00.
    EXPECT_DOUBLE_EQ(s->WydajOpis(KluczStalejRoku(TstalaRoku::SredWyn30k, 2026)).FloParam, 282600.00);

    // Types 5000 for 2027's minimum wage and 300000 for 2027's 30-fold limit. Every other box is
    // left as shown.
    TopisIni o = s->WydajOpis(min27);
    o.FloParam = 5000.00;
    s->NotujWart(o);
    o = s->WydajOpis(KluczStalejRoku(TstalaRoku::SredWyn30k, 2027));
    o.FloParam = 300000.00;
    s->NotujWart(o);
    okno.resize(900, 600);
    okno.show();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(okno.grab().toImage().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_stale_lata.png")));
    okno.Przyjmij();

    P = DomyslneParametryPlac();
    CzytajParametry(ModulBazyTestu(), P, O, K);
    // 2027's value is the firm's own, while 2026's is the law's 4806,00 and not own.
    const TstalaZrodlo z27 = StalaRoku(P, TstalaRoku::MiniWynagr, 2027);
    EXPECT_DOUBLE_EQ(z27.wartosc, 5000.00);
    EXPECT_TRUE(z27.wlasna);
    const TstalaZrodlo z26 = StalaRoku(P, TstalaRoku::MiniWynagr, 2026);
    EXPECT_DOUBLE_EQ(z26.wartosc, 4806.00);
    EXPECT_FALSE(z26.wlasna);
    // Month indices are year × 12 + month: 2026 × 12 + 12 = 24324 is December 2026, and 2027 × 12
    // + 1 = 24325 is January 2027. The typed limit applies from the second of these.
    EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::SredWyn30k, 2026 * 12 + 12), 282600.00);
    EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::SredWyn30k, 2027 * 12 + 1), 300000.00);
    // Boxes left as shown stored nothing: only the two typed values are the firm's.
    ASSERT_EQ(P.StaleRoczne.size(), 1u);
    // The single year of own constants is 2027.
    EXPECT_EQ(P.StaleRoczne.begin()->first, 2027);
    const QString tekst = Zestaw(TparamIni::WartosciIni);
    // No line of the stored text starts with the year-less key.
    EXPECT_FALSE(tekst.contains(QStringLiteral("\nMiniWynagr="))) << tekst.toStdString();

    // Cleared, the year goes back to what it takes.
    TopisParametry znowu(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
    znowu.Laduj();
    o = znowu.Siatki[1]->WydajOpis(min27);
    EXPECT_DOUBLE_EQ(o.FloParam, 5000.00);
    // Setting the typed value back to 0 removes it on Przyjmij.
    o.FloParam = 0;
    znowu.Siatki[1]->NotujWart(o);
    znowu.Przyjmij();
    P = DomyslneParametryPlac();
    CzytajParametry(ModulBazyTestu(), P, O, K);
    // Cleared, 2027's minimum wage is 2026's 4806,00 again. The 30-fold limit typed earlier keeps
    // its 300000.
    EXPECT_DOUBLE_EQ(StalaRoku(P, TstalaRoku::MiniWynagr, 2027).wartosc, 4806.00);
    EXPECT_DOUBLE_EQ(StalaRoku(P, TstalaRoku::SredWyn30k, 2027).wartosc, 300000.00);
}

// A forecast typed for a year gives the year its 60 % too (60 % of 9 500,00 =
// 5 700,00), stored nowhere and named by its box; a 60 % typed wins, the
// law's row of the year (5 652,00 for 2026) too.
TEST_F(ParametryTest, TheSixtyPercentFollowsTheForecastTypedForItsYear)
{
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    const auto klucz = [](TstalaRoku s, int rok) { return KluczStalejRoku(s, rok); };
    const auto wpisz = [](TiniGrid* s, const QString& k, double v) {
        TopisIni o = s->WydajOpis(k);
        o.FloParam = v;
        s->NotujWart(o);
    };
    // Resets P and reads again, so each check sees only what is stored.
    const auto ponownie = [this] {
        P = DomyslneParametryPlac();
        CzytajParametry(ModulBazyTestu(), P, O, K);
    };
    const QString zPrognozy27 = QStringLiteral("[ 60 % prognozy wpisanej na rok 2027 ]");
    ponownie();
    {
        TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
        okno.Laduj();
        TiniGrid* s = okno.Siatki[1];
        // Before any forecast, 2027's box shows 5652,00 with no forecast note.
        EXPECT_DOUBLE_EQ(s->WydajOpis(klucz(TstalaRoku::PodUspWych, 2027)).FloParam, 5652.00);
        EXPECT_FALSE(s->WydajOpis(klucz(TstalaRoku::PodUspWych, 2027)).naEkranie.contains(zPrognozy27));
        // A forecast of 9500 typed for both 2026 and 2027.
        wpisz(s, klucz(TstalaRoku::PrognozaSW, 2027), 9500.00);
        wpisz(s, klucz(TstalaRoku::PrognozaSW, 2026), 9500.00);
        okno.Przyjmij();
    }
    ponownie();
    // 60 % of 9500 = 5700, for both January 2027 and December 2026.
    EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::PodUspWych, IndeksMiesiaca(2027, 1)), 5700.00);
    EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::PodUspWych, IndeksMiesiaca(2026, 12)), 5700.00);
    // The 60 % is derived when read. WlasnaStala returns 0 for both years, so nothing was stored
    // for them.
    for (int rok : {2026, 2027})
        EXPECT_EQ(WlasnaStala(P.StaleRoczne, TstalaRoku::PodUspWych, rok), 0) << rok << ": stored nothing";
    {
        TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
        okno.Laduj();
        TiniGrid* s = okno.Siatki[1];
        const TopisIni o27 = s->WydajOpis(klucz(TstalaRoku::PodUspWych, 2027));
        EXPECT_DOUBLE_EQ(o27.FloParam, 5700.00);
        EXPECT_TRUE(o27.naEkranie.contains(zPrognozy27)) << o27.naEkranie.toStdString();
        EXPECT_FALSE(o27.naEkranie.contains(QStringLiteral("brak wartości")));
        EXPECT_TRUE(s->WydajOpis(klucz(TstalaRoku::PodUspWych, 2026))
                        .naEkranie.contains(QStringLiteral("[ 60 % prognozy wpisanej na rok 2026 ]")));
        // The forecast box itself carries no bracketed note.
        EXPECT_FALSE(s->WydajOpis(klucz(TstalaRoku::PrognozaSW, 2027)).naEkranie.contains(QStringLiteral("[")));
        // The 30-fold limit follows the same forecast: 30 × 9 500,00.
        const TopisIni l27 = s->WydajOpis(klucz(TstalaRoku::SredWyn30k, 2027));
        // The limit follows the same forecast: 30 × 9500 = 285000. It is also derived, not stored.
        EXPECT_DOUBLE_EQ(l27.FloParam, 285000.00);
        EXPECT_TRUE(l27.naEkranie.contains(QStringLiteral("[ 30-krotność prognozy wpisanej na rok 2027 ]")))
            << l27.naEkranie.toStdString();
        EXPECT_EQ(WlasnaStala(P.StaleRoczne, TstalaRoku::SredWyn30k, 2027), 0) << "stored nothing";
        okno.resize(900, 600);
        okno.show();
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(okno.grab().toImage().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_stale_60proc.png")));
        // 5800 is typed for 2027, and 5652 for 2026, equal to the law's row. Both are now stored
        // as own values and win over the 60 %.
        wpisz(s, klucz(TstalaRoku::PodUspWych, 2027), 5800.00);
        wpisz(s, klucz(TstalaRoku::PodUspWych, 2026), 5652.00);
        okno.Przyjmij();
    }
    ponownie();
    for (const auto& [rok, wartosc] : {std::pair{2027, 5800.00}, std::pair{2026, 5652.00}}) {
        SCOPED_TRACE(rok);
        EXPECT_DOUBLE_EQ(WlasnaStala(P.StaleRoczne, TstalaRoku::PodUspWych, rok), wartosc);
        EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::PodUspWych, IndeksMiesiaca(rok, 1)), wartosc);
        // An own value is no longer marked as coming from the forecast.
        EXPECT_FALSE(StalaRoku(P, TstalaRoku::PodUspWych, rok).zPrognozy);
    }
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
    okno.Laduj();
    // With an own value stored, 2027's box shows no note.
    EXPECT_FALSE(okno.Siatki[1]->WydajOpis(klucz(TstalaRoku::PodUspWych, 2027)).naEkranie.contains(QStringLiteral("[")));
}

// A year without brackets shows those it is taxed by, not empty boxes, and
// leaving them as shown stores no rows for it.
TEST_F(ParametryTest, AYearWithoutBracketsShowsTheYearBeforesAndStoresNothingUntilChanged)
{
    // Today is 15 January 2027. 2027's brackets are erased from P only, before the dialog loads.
    const TdzisTestowy dzis(QDate(2027, 1, 15));
    CzytajParametry(ModulBazyTestu(), P, O, K);
    P.ProgiPodatku.erase(2027);
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 8, QString(), FirmaTestu().Uzytkownik());
    okno.Laduj();
    TiniGrid* s = okno.Siatki[3];
    // The year's header row names the brackets it falls back to, those of 2026.
    const int naglowek = Wiersz(s, QStringLiteral("2027"));
    ASSERT_GE(naglowek, 0);
    EXPECT_TRUE(s->WydajOpis(naglowek).naEkranie.contains(QStringLiteral("obowiązują progi roku 2026")))
        << s->WydajOpis(naglowek).naEkranie.toStdString();
    // The boxes show 2026's brackets, taken from the defaults: 12 %, -3600, from 120000, 32 %.
    EXPECT_DOUBLE_EQ(s->WydajOpis(KluczProguPodatek(2027, 1)).FloParam, 12);
    EXPECT_DOUBLE_EQ(s->WydajOpis(KluczProguKwota(2027, 1)).FloParam, -3600);
    EXPECT_DOUBLE_EQ(s->WydajOpis(KluczProguGranica(2027, 2)).FloParam, 120000);
    EXPECT_DOUBLE_EQ(s->WydajOpis(KluczProguPodatek(2027, 2)).FloParam, 32);
    // Confirming without a change adds no 2027 entry, either to P or to the store.
    okno.Przyjmij();
    EXPECT_EQ(P.ProgiPodatku.count(2027), 0u);
    P = DomyslneParametryPlac();
    // The brackets are emptied before the read, so a 2027 entry could only come from the store.
    P.ProgiPodatku.clear();
    CzytajParametry(ModulBazyTestu(), P, O, K);
    EXPECT_EQ(P.ProgiPodatku.count(2027), 0u);
}

// Two clerks confirm the parameters on two workstations of one data folder:
// A types 2027's minimum wage and confirms; B, whose dialog opened before,
// confirms after, with a change of its own or none. A's value stays, B's own
// change is stored, nothing else changes and no year left as shown is stored.
TEST_F(ParametryTest, TwoWorkstationsConfirmingTheParametersLoseNothing)
{
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    // The text every case starts from. Each case reloads it, so the cases do not depend on one
    // another.
    const QString poczatek = Zestaw(TparamIni::WartosciIni);
    const QString min27 = KluczStalejRoku(TstalaRoku::MiniWynagr, 2027);
    const struct {
        const char* przypadek;
        int grupa; // B's page; 0: nothing changed
        QString klucz;
        double wartosc;
    } przypadki[] = {
        {"nothing changed", 0, QString(), 0},
        {"the same value", 1, min27, 5000.00},
        {"another value of the same year", 1, KluczStalejRoku(TstalaRoku::SredWyn30k, 2027), 300000.00},
        {"a value of another year", 1, KluczStalejRoku(TstalaRoku::PrognozaSW, 2026), 9999.99},
        {"a value of another group", 2, KluczSchematu(QStringLiteral("FunduPracy"), 1), 2.3},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.przypadek);
        modul->Dok_LadujTT_Param(TparamIni::WartosciIni, poczatek);
        // A second workstation on the same data folder, with its own module.
        TinneStanowisko b;
        TparametryPlac pb = DomyslneParametryPlac();
        TodsetkiPlac ob;
        TkatalogSkladnikow kb;
        // B's dialog on all pages (mask 0) is loaded before A changes anything. B therefore holds
        // the text from before A's change.
        TopisParametry oknoB(nullptr, *b.modul, pb, ob, kb, 0, QString(), FirmaTestu().Uzytkownik());
        CzytajParametry(*b.modul, pb, ob, kb);
        oknoB.Laduj();
        {
            // A works in its own block, so its dialog is destroyed before B confirms.
            P = DomyslneParametryPlac();
            TopisParametry oknoA(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
            CzytajParametry(ModulBazyTestu(), P, O, K);
            oknoA.Laduj();
            Wpisz(oknoA.Siatki[1], min27, 5000.00);
            oknoA.Przyjmij();
        }
        // In every case except "nothing changed", B types its own value into the page of its
        // group.
        if (c.grupa != 0)
            Wpisz(oknoB.Siatki[static_cast<size_t>(c.grupa)], c.klucz, c.wartosc);
        // B's confirm neither throws nor records an error, even though the stored text moved after
        // B opened.
        EXPECT_NO_THROW(oknoB.Przyjmij());
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();

        const QString tekst = Zestaw(TparamIni::WartosciIni);
        // A's 5000 is always expected. B's key is added with its formatted value unless it is A's
        // own key with the same value, which changes nothing more.
        QStringList zmienione = {SekcjaGrupy(1) + u'/' + min27 + QStringLiteral("=5000")};
        if (c.grupa != 0 && c.klucz != min27)
            zmienione << SekcjaGrupy(c.grupa) + u'/' + c.klucz + u'=' + FloNaStr(c.wartosc, true);
        zmienione.sort();
        // Exactly the expected keys differ from the start text. Everything else B's dialog held is
        // left as stored.
        EXPECT_EQ(RozneKlucze(poczatek, tekst), zmienione);
        // No year key was written as 0 by B's boxes left as shown.
        EXPECT_EQ(ZeroweLata(tekst), QStringList());
        TparametryPlac wynik = DomyslneParametryPlac();
        TodsetkiPlac o;
        TkatalogSkladnikow k;
        CzytajParametry(ModulBazyTestu(), wynik, o, k);
        // A fresh read sees A's value, and so does B's own pb: after the confirm, pb holds what is
        // stored.
        EXPECT_DOUBLE_EQ(StalaOkresu(wynik, TstalaRoku::MiniWynagr, IndeksMiesiaca(2027, 1)), 5000.00);
        // B's own parameters hold what is stored now, A's value too.
        EXPECT_DOUBLE_EQ(StalaOkresu(pb, TstalaRoku::MiniWynagr, IndeksMiesiaca(2027, 1)), 5000.00);
    }
}

// Both clerks change 2027's minimum wage, to different values: the later OK
// is refused with the message naming the value, nothing is written, and the
// dialog stays open showing what is stored with the clerk's other change
// kept; confirmed again, that change is stored and the other clerk's value stays.
TEST_F(ParametryTest, AValueChangedOnTwoWorkstationsIsRefusedAndTheDialogShowsWhatIsStored)
{
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    const QString min27 = KluczStalejRoku(TstalaRoku::MiniWynagr, 2027);
    TinneStanowisko b;
    TparametryPlac pb = DomyslneParametryPlac();
    TodsetkiPlac ob;
    TkatalogSkladnikow kb;
    QString poA, poOdmowie;
    bool otwarte = false;
    double pokazana = 0, koszt = 0;
    // The handler runs inside B's dialog, shown by PokazParametry below. A stores its value while
    // B's dialog is open, and then B tries to confirm.
    WDialogu<TopisParametry>([&](TopisParametry* o) {
        {
            // A stores 5000 for 2027 from its own dialog, in its own block.
            TopisParametry a(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
            CzytajParametry(ModulBazyTestu(), P, O, K);
            a.Laduj();
            Wpisz(a.Siatki[1], min27, 5000.00);
            a.Przyjmij();
        }
        poA = Zestaw(TparamIni::WartosciIni);
        // B changes the same key to 5100, and KosztUzys1, which A left alone, to 300.
        Wpisz(o->Siatki[1], min27, 5100.00);
        Wpisz(o->Siatki[1], QStringLiteral("KosztUzys1"), 300.00);
        // The first OK is refused. The dialog stays open, showing A's stored 5000 while keeping
        // B's 300, and the second OK stores that.
        o->OK->click();
        poOdmowie = Zestaw(TparamIni::WartosciIni);
        otwarte = o->isVisible();
        pokazana = o->Siatki[1]->WydajOpis(min27).FloParam;
        koszt = o->Siatki[1]->WydajOpis(QStringLiteral("KosztUzys1")).FloParam;
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_odmowa.png")));
        o->OK->click();
    });
    PokazParametry(nullptr, *b.modul, pb, ob, kb, FirmaTestu().Uzytkownik(), 2);

    // Exactly one error message, from the refused OK.
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    const QString m = Skrypt().bledy[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika"))) << m.toStdString();
    for (const QString& czesc : {QStringLiteral("Stałe płacowe"), QStringLiteral("Stałe płacowe – RÓŻNE WYNAGRODZENIA na rok: 2027 – Minimalne wynagrodzenie"), QStringLiteral("Minimalne wynagrodzenie"),
                                 QString(QStringLiteral("[") + min27 + u']'), QStringLiteral("zapisano: 5.000,00"), QStringLiteral("tutaj: 5.100,00"),
                                 QStringLiteral("Nie zapisano żadnej zmiany.")})
        EXPECT_TRUE(m.contains(czesc)) << czesc.toStdString() << " in " << m.toStdString();
    // KosztUzys1 was changed on one side only, so the message does not name it.
    EXPECT_FALSE(m.contains(QStringLiteral("KosztUzys1"))) << "changed here alone";
    // The refused OK wrote nothing: the stored text is still A's.
    EXPECT_EQ(poOdmowie, poA) << "the refused OK wrote nothing";
    EXPECT_TRUE(otwarte);
    EXPECT_DOUBLE_EQ(pokazana, 5000.00);
    EXPECT_DOUBLE_EQ(koszt, 300.00);

    TparametryPlac wynik = DomyslneParametryPlac();
    TodsetkiPlac o;
    TkatalogSkladnikow k;
    CzytajParametry(ModulBazyTestu(), wynik, o, k);
    EXPECT_DOUBLE_EQ(StalaOkresu(wynik, TstalaRoku::MiniWynagr, IndeksMiesiaca(2027, 1)), 5000.00);
    EXPECT_DOUBLE_EQ(wynik.KosztUzys1, 300.00);
    // After the second OK, the only difference from A's text is B's KosztUzys1.
    EXPECT_EQ(RozneKlucze(poA, Zestaw(TparamIni::WartosciIni)), QStringList{QStringLiteral("StałePłacowe/KosztUzys1=300")});
}

// A value typed past the dialog's bounds in the raw editor of the documents is
// not used: a year's amount then takes what the year would without it (the
// Labour Fund threshold of January 2027 is 2026's minimum wage), a rate reads
// as missing, and the page names the stored value; an OK leaves it as stored.
TEST_F(ParametryTest, AValueStoredOutsideTheDialogsBoundsIsNotUsedAndIsNamedOnItsPage)
{
    const TdzisTestowy dzis(QDate(2027, 1, 15));
    const QString min27 = KluczStalejRoku(TstalaRoku::MiniWynagr, 2027);
    const QString fp1 = KluczSchematu(QStringLiteral("FunduPracy"), 1);
    const struct {
        const char* zapisana;
        const char* pokazana;
    } przypadki[] = {{"1e12", "1.000.000.000.000,00"}, {"-4900", "-4.900,00"}};
    const QString poczatek = Zestaw(TparamIni::WartosciIni);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.zapisana);
        TvirIni ini(zTekstuIni, poczatek);
        ini.WriteString(SekcjaGrupy(1), min27, QString::fromLatin1(c.zapisana));
        // A rate of 250 for scheme 1's Labour Fund, also out of bounds.
        ini.WriteString(SekcjaGrupy(2), fp1, QStringLiteral("250"));
        modul->Dok_LadujTT_Param(TparamIni::WartosciIni, ini.XtrescIni());
        const QString zapisany = Zestaw(TparamIni::WartosciIni);
        P = DomyslneParametryPlac();
        CzytajParametry(ModulBazyTestu(), P, O, K);
        // The unusable 2027 value is ignored, and January 2027 takes 2026's 4806,00.
        EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::MiniWynagr, IndeksMiesiaca(2027, 1)), 4806.00);
        // The Labour Fund is due at 4900 and not at 4805,99, which places the threshold at
        // 4806,00.
        EXPECT_TRUE(FunduszPracyNalezny(P.StaleRoczne, IndeksMiesiaca(2027, 1), 4900.00));
        EXPECT_FALSE(FunduszPracyNalezny(P.StaleRoczne, IndeksMiesiaca(2027, 1), 4805.99));
        // The out-of-bounds rate reads as 0.
        EXPECT_DOUBLE_EQ(P.SchematyPlacowe[1].spFunduPracy, 0);

        // 2 | 4 gives the dialog both grids the checks read, Siatki[1] and Siatki[2].
        TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 2 | 4, QString(), FirmaTestu().Uzytkownik());
        okno.Laduj();
        const TopisIni m = okno.Siatki[1]->WydajOpis(min27);
        // The box shows what the year takes, with a note naming the stored value. The 2026 box
        // carries no such note.
        EXPECT_DOUBLE_EQ(m.FloParam, 4806.00) << "what the year takes";
        EXPECT_TRUE(m.naEkranie.contains(QStringLiteral("[ zapisana wartość %1 poza zakresem – nieużywana ]").arg(QString::fromUtf8(c.pokazana))))
            << m.naEkranie.toStdString();
        EXPECT_TRUE(okno.Siatki[2]->WydajOpis(fp1).naEkranie.contains(QStringLiteral("[ zapisana wartość 250 poza zakresem – nieużywana ]")));
        EXPECT_FALSE(okno.Siatki[1]->WydajOpis(KluczStalejRoku(TstalaRoku::MiniWynagr, 2026)).naEkranie.contains(QStringLiteral("zakresem")));
        // Only the first case saves a picture.
        if (c.pokazana[0] == '1') {
            okno.show();
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            EXPECT_TRUE(okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_poza_zakresem.png")));
        }
        // Confirming leaves the store as loaded. The unusable value is kept as stored, not
        // replaced by what the box shows.
        okno.Przyjmij();
        EXPECT_EQ(Zestaw(TparamIni::WartosciIni), zapisany) << "left as shown, nothing is written";
    }
}

// A stored amount that rounds to 0,00, or a text that is no number, is not
// used either: 2027's minimum wage then is the law's 4 806,00 carried from
// 2026 (no row for 2027), the Labour Fund threshold of January 2027 100 % of
// it, and the page names the stored text. A good value is used as stored:
// 5000,004 is the threshold 5 000,00; "0.001" is 1,00 (the point separates
// thousands). Hand-worked, 1 000,00 of pay in January 2027 is below the
// thresholds 4 806,00 and 5 000,00: Labour Fund 0,00; at or above 1,00 it is
// 2,45 % x 1 000,00 = 24,50, as a minimum wage of 0,001 taken (threshold
// 0,00) would charge it. FGŚP 0,10 % = 1,00 either way.
TEST_F(ParametryTest, AStoredAmountRoundingToZeroOrNoNumberIsNotUsedAndIsNamedOnItsPage)
{
    const TdzisTestowy dzis(QDate(2027, 1, 15));
    // January 2027 as a month index, 2027 × 12 + 1 = 24325.
    const int styczen = IndeksMiesiaca(2027, 1);
    const QString min27 = KluczStalejRoku(TstalaRoku::MiniWynagr, 2027);
    const QString brak27 = QStringLiteral("[ brak wartości na rok 2027 – obowiązuje wartość z roku 2026 ]");
    // Per stored text: the minimum wage the month takes, the Labour Fund threshold rounded to the
    // grosz, the fund due on 1000,00 of pay, and the page's note. For "0.001", the point separates
    // thousands, so it reads as 1,00, the threshold is 1,00, and 1000 ≥ 1 gives 2,45 % × 1000 =
    // 24,50.
    const struct {
        const char* zapisana;
        double placa; // what January 2027 takes
        double prog;  // the Labour Fund threshold, to the grosz
        double fp;    // the Labour Fund of 1 000,00
        const char* podpis; // the page's note on the stored text; empty: none
    } przypadki[] = {
        {"0,001", 4806.00, 4806.00, 0.00, "[ zapisana wartość 0,001 zaokrągla się do 0,00 – nieużywana ]"},
        {"1e-320", 4806.00, 4806.00, 0.00, "[ zapisana wartość 1e-320 zaokrągla się do 0,00 – nieużywana ]"},
        {"abc", 4806.00, 4806.00, 0.00, "[ zapisana wartość abc nie jest liczbą – nieużywana ]"},
        {"nan", 4806.00, 4806.00, 0.00, "[ zapisana wartość nan nie jest liczbą – nieużywana ]"},
        {"inf", 4806.00, 4806.00, 0.00, "[ zapisana wartość inf nie jest liczbą – nieużywana ]"},
        {"5000", 5000.00, 5000.00, 0.00, ""},
        {"5000,004", 5000.004, 5000.00, 0.00, ""},
        {"0.001", 1.00, 1.00, 24.50, ""},
    };
    // The same employment scheme is used in every case, so only the threshold changes the result.
    const TschematPlacowy etat = SchematEtatBezPPK();
    const QString poczatek = Zestaw(TparamIni::WartosciIni);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.zapisana);
        TvirIni ini(zTekstuIni, poczatek);
        ini.WriteString(SekcjaGrupy(1), min27, QString::fromLatin1(c.zapisana));
        modul->Dok_LadujTT_Param(TparamIni::WartosciIni, ini.XtrescIni());
        const QString zapisany = Zestaw(TparamIni::WartosciIni);
        P = DomyslneParametryPlac();
        CzytajParametry(ModulBazyTestu(), P, O, K);
        EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::MiniWynagr, styczen), c.placa);
        double prog = 0;
        // The threshold is rounded to two places. The fund is due at the threshold, and not one
        // grosz below it.
        ASSERT_TRUE(ProgFunduszuPracyOkresu(P.StaleRoczne, styczen, prog));
        EXPECT_DOUBLE_EQ(ZaokraglijDo2D(prog), c.prog);
        EXPECT_TRUE(FunduszPracyNalezny(P.StaleRoczne, styczen, c.prog));
        EXPECT_FALSE(FunduszPracyNalezny(P.StaleRoczne, styczen, c.prog - 0.01));

        // A January 2027 pay record: 1000 of salary for person 1, on a list named "Płace", with
        // the scheme applied and the record computed against P.
        TrekordPlac r;
        r.Czysc();
        r.Godnosc.IDosoby = 1;
        r.NazwaListy = TnazwyList::UtworzNazwe(2027, 1, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = 1000;
        r.WstawSchematPlacy13(etat, 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual, P, false);
        ASSERT_EQ(r.RokMiesLis(), styczen);
        // The fund is 0 when 1000 lies below the threshold, and 24,50 at a threshold of 1,00. FGŚP
        // is 1,00 in every case.
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_FunPra].WarFirmy, c.fp);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_FunGwS].WarFirmy, 1.00);

        TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 2, QString(), FirmaTestu().Uzytkownik());
        okno.Laduj();
        const TopisIni m = okno.Siatki[1]->WydajOpis(min27);
        // The box shows the month's value rounded to the grosz: 5000,004 shows as 5000,00.
        EXPECT_DOUBLE_EQ(m.FloParam, ZaokraglijDo2D(c.placa)) << "what the year takes, as the box shows it";
        const QString podpis = QString::fromUtf8(c.podpis);
        // A usable value gets no bracketed note. An unusable one gets its own note plus the note
        // that 2026's value applies.
        if (podpis.isEmpty()) {
            EXPECT_FALSE(m.naEkranie.contains(QStringLiteral("["))) << m.naEkranie.toStdString();
        } else {
            EXPECT_TRUE(m.naEkranie.contains(podpis)) << m.naEkranie.toStdString();
            EXPECT_TRUE(m.naEkranie.contains(brak27)) << m.naEkranie.toStdString();
        }
        okno.Przyjmij();
        // Confirming writes nothing, whatever the stored text was.
        EXPECT_EQ(Zestaw(TparamIni::WartosciIni), zapisany) << "left as shown, nothing is written";
    }

    // All on one page, with an amount of another block and a rate: the amount
    // rounding to 0,00 reads as missing (0), the rate that is no number too.
    const QString fp1 = KluczSchematu(QStringLiteral("FunduPracy"), 1);
    // All the unusable kinds at once on one page: an amount rounding to 0, non-numbers and an
    // infinity in the year block, a plain constant of 0,004, and a rate that is nan.
    TvirIni ini(zTekstuIni, poczatek);
    ini.WriteString(SekcjaGrupy(1), min27, QStringLiteral("0,001"));
    ini.WriteString(SekcjaGrupy(1), KluczStalejRoku(TstalaRoku::PrognozaSW, 2027), QStringLiteral("abc"));
    ini.WriteString(SekcjaGrupy(1), KluczStalejRoku(TstalaRoku::SredWyn30k, 2027), QStringLiteral("1e-320"));
    ini.WriteString(SekcjaGrupy(1), KluczStalejRoku(TstalaRoku::PodUspWych, 2027), QStringLiteral("inf"));
    ini.WriteString(SekcjaGrupy(1), QStringLiteral("KosztUzys1"), QStringLiteral("0,004"));
    ini.WriteString(SekcjaGrupy(2), fp1, QStringLiteral("nan"));
    modul->Dok_LadujTT_Param(TparamIni::WartosciIni, ini.XtrescIni());
    P = DomyslneParametryPlac();
    CzytajParametry(ModulBazyTestu(), P, O, K);
    // 0,004 rounds to 0,00 and reads as 0. The nan rate reads as 0.
    EXPECT_EQ(P.KosztUzys1, 0);
    EXPECT_EQ(P.SchematyPlacowe[1].spFunduPracy, 0);
    // None of the four 2027 year values is used, so there are no own yearly constants.
    EXPECT_TRUE(P.StaleRoczne.empty());
    // 2027's unusable limit is ignored, and January takes 2026's 282600,00.
    EXPECT_DOUBLE_EQ(StalaOkresu(P, TstalaRoku::SredWyn30k, styczen), 282600.00);
    TopisParametry okno(nullptr, ModulBazyTestu(), P, O, K, 2 | 4, QString(), FirmaTestu().Uzytkownik());
    okno.Laduj();
    const std::pair<QString, const char*> podpisy[] = {
        {min27, "[ zapisana wartość 0,001 zaokrągla się do 0,00 – nieużywana ]"},
        {KluczStalejRoku(TstalaRoku::PrognozaSW, 2027), "[ zapisana wartość abc nie jest liczbą – nieużywana ]"},
        {KluczStalejRoku(TstalaRoku::SredWyn30k, 2027), "[ zapisana wartość 1e-320 zaokrągla się do 0,00 – nieużywana ]"},
        {KluczStalejRoku(TstalaRoku::PodUspWych, 2027), "[ zapisana wartość inf nie jest liczbą – nieużywana ]"},
        {QStringLiteral("KosztUzys1"), "[ zapisana wartość 0,004 zaokrągla się do 0,00 – nieużywana ]"},
    };
    for (const auto& [klucz, podpis] : podpisy)
        EXPECT_TRUE(okno.Siatki[1]->WydajOpis(klucz).naEkranie.contains(QString::fromUtf8(podpis))) << klucz.toStdString();
    EXPECT_TRUE(okno.Siatki[2]->WydajOpis(fp1).naEkranie.contains(QStringLiteral("[ zapisana wartość nan nie jest liczbą – nieużywana ]")));
    // KosztUzys2, left as the fixture stored it, carries no note.
    EXPECT_FALSE(okno.Siatki[1]->WydajOpis(QStringLiteral("KosztUzys2")).naEkranie.contains(QStringLiteral("[")));
    // The constants' page is made current so the saved picture shows its notes.
    okno.Strony->setCurrentWidget(okno.StronaGrupy[1]);
    okno.show();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_stale_nieuzywane.png")));
}
