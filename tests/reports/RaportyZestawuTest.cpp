// The set window's own reports over a small firm: the summary, run from the
// set's rows as the clerk runs them and read back from the board's editor.
#include "FirmaZestawow.h"
#include "../framework_core/ArkuszTestowy.h"
#include "DzisTestowy.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/WierszWyplaty.h"
#include "dialogs/Edytorek.h"
#include "shell/HakiDokumentow.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "framework/core/Teksty.h"
#include "shell/Ustawienia.h"
#include "framework/ui/Drukarka.h"
#include "declarations/ZesPitRaport.h"
#include "declarations/ZrodloRaportowZus.h"
#include "declarations/ZusRapXml.h"
#include "payroll_lists/DrukListy.h"
#include "payroll_lists/UkladyListy.h"
#include "reports/InstalatorRaportow.h"
#include "reports/ZesExportFK.h"
#include "reports/ZesPodsum.h"
#include "reports/ZesWykazSk.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

class RaportyZestawu : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    int lPlace = 0, lUmowy = 0, lDrugie = 0;
    int kowalski = 0, nowak = 0;
    QString nPlace, nUmowy, nDrugie;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        nPlace = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        nUmowy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Umowy"));
        nDrugie = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Druga"));
        lPlace = Lista(nPlace, 2026 * 12 + 3);
        lUmowy = Lista(nUmowy, 2026 * 12 + 3);
        lDrugie = Lista(nDrugie, 2026 * 12 + 3);
        kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    }
    void TearDown() override
    {
        centrala.reset();
        FirmaZestawow::TearDown();
    }
    // A calculated payment stored on the list.
    static qint64 Wyplata(int idListy, const QString& lista, int idOsoby, double kwota, TtypPlacy typ,
                          const TschematPlacowy& s, double podatek = 12)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = lista;
        R.TypPlacy = typ;
        R.WstawSchematPlacy13(s, 1.67);
        R.PrcPodatku = podatek;
        R.WarPlacyStaw = kwota;
        R.Wynagrodz = kwota;
        R.Godnosc.IDosoby = idOsoby;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    std::unique_ptr<TZESforma> Otworz()
    {
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3));
    }
    static QString Tekst(TZESforma& p)
    {
        QString t = p.LokalnyEdytor().Redyt->toPlainText();
        t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        return t;
    }
    // Runs a summary row; the dialog's window is grabbed and "Wyświetl" chosen.
    void Podsumuj(TZESforma& p, const QString& akcja, std::function<void(TzesPodsum*)> ustaw = {})
    {
        bool byl = false;
        PrzyOknie(QStringLiteral("TzesPodsum"), [&](QWidget* w) {
            auto* o = static_cast<TzesPodsum*>(w);
            byl = true;
            if (ustaw)
                ustaw(o);
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawPodsumowanie.png"));
            o->BtnWyswietl->click();
        });
        p.UruchomAkcje(akcja);
        EXPECT_TRUE(byl);
    }
};

} // namespace

TEST(GrupyStawek, NineRatesFillFromTheTopAndTheRestGoToGroupZero)
{
    TgrupyStawek G{};
    for (int i = 1; i <= 10; ++i)
        DopiszDoGrupy(G, i % 2, i);
    DopiszDoGrupy(G, 0, 0);  // nothing for 0
    DopiszDoGrupy(G, 1, 3);  // the same rate joins its group
    DopiszDoGrupy(G, 0, 11); // an eleventh rate joins the tenth
    EXPECT_EQ(G[9].wartosc, 1);
    EXPECT_EQ(G[7].wartosc, 3);
    EXPECT_EQ(G[7].ile[1], 2);
    EXPECT_EQ(G[1].wartosc, 9);
    EXPECT_EQ(G[0].wartosc, 11);
    EXPECT_EQ(G[0].ile[0], 2) << "10 and 11 together";
    int razem = 0;
    for (const TgrupaStawki& g : G)
        razem += g.ile[0] + g.ile[1];
    EXPECT_EQ(razem, 12);
}

TEST_F(RaportyZestawu, TheSummaryCountsAPersonPaidInBothColumnsOnceInTheSum)
{
    Wyplata(lPlace, nPlace, kowalski, 5000, tp_Pensja, SchematEtatBezPPK());
    Wyplata(lUmowy, nUmowy, kowalski, 1000, tp_Umowna, SchematZlecenie());
    Wyplata(lUmowy, nUmowy, nowak, 2000, tp_Umowna, SchematZlecenie());
    // Hires count by the HR kind, the period's days inclusive; a dismissal after it does not count.
    const auto kadry = [](int id, const char* kolumna, const QString& v) {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ") + QString::fromLatin1(kolumna) + " = " +
                                     TtekstSQL::Wartosc(v) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    };
    kadry(kowalski, "Zatrudniony", QStringLiteral("2026-03-01"));
    kadry(kowalski, "Zwolniony", QStringLiteral("2026-04-01"));
    kadry(nowak, "Zatrudniony", QStringLiteral("2026-03-31"));
    kadry(nowak, "CharZatrud", QStringLiteral("x"));
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(AkcjeZestawu().at(QStringLiteral("AkcjaDrukujPodsum")).start);
    Skrypt().Wyczysc();
    QString naglowek;
    Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"), [&](TzesPodsum* o) {
        naglowek = o->EdyNaglowek->text();
        o->CheckListy->setChecked(true);
    });
    EXPECT_EQ(naglowek, QStringLiteral("Podsumowanie: \"Zes2603_Marzec\""));
    const QString t = Tekst(*p);
    // Persons 1 and 2, together 2: Kowalski is one person.
    EXPECT_TRUE(t.contains(QStringLiteral("Liczba dokonanych wypłat 1 2 3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Liczba nazwisk na listach 1 2 2 "))) << t.toStdString();
    // 5 000,00: social 685,50, health 388,31, tax 188 -> net 3 738,19.
    EXPECT_TRUE(t.contains(QStringLiteral("Odprowadzono do Urz.Skarb 188,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Wypłaty: gotówka+przelewy 3.738,19"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Listy tworzące zestawienie:")));
    EXPECT_TRUE(t.contains(nDrugie) == false);
    EXPECT_TRUE(t.contains(nPlace) && t.contains(nUmowy));
    EXPECT_FALSE(t.contains(QStringLiteral("PPK"))) << "no PPK section without I_JEST_PPK";
    EXPECT_TRUE(t.contains(QStringLiteral("ZASIŁKI ŚWIADCZENIA")));
    EXPECT_TRUE(t.contains(QStringLiteral("Płatnik: pracodawca, ZUS lub Fund.Gw.Św. Nie znaleziono")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Zaliczki w grupie ... 12 % 1 2 3"))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("Przyjęci lub pocz. umowy 1 1 2 Zwolnieni, koniec umowy "))) << t.toStdString();
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "no \"not yet available\"";
    EXPECT_TRUE(p->LokalnyEdytor().isVisible());

    // The person's summary stops at the next person; the same set keeps the typed heading.
    p->LokalnyEdytor().hide();
    ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("IDOSOBY"), nowak));
    Podsumuj(*p, QStringLiteral("AkcjaDruPodsumOsoby"), [&](TzesPodsum* o) {
        naglowek = o->EdyNaglowek->text();
        EXPECT_EQ(o->windowTitle(), QStringLiteral(" Podsumowanie list osoby"));
    });
    EXPECT_EQ(naglowek, QStringLiteral("Suma list dla:  NOWAK ADAM"));
    EXPECT_TRUE(Tekst(*p).contains(QStringLiteral("Liczba dokonanych wypłat 1 1 "))) << Tekst(*p).toStdString();
    EXPECT_EQ(p->exDaneSet->PoleONazwie(QStringLiteral("IDOSOBY"))->Calkowita(), nowak) << "the row comes back";
}

TEST_F(RaportyZestawu, TheSummaryPutsTheTenthTaxRateWithTheOthersAndPrintsItsPpkSection)
{
    FirmaTestu().Wartosci().I_JEST_PPK = true;
    for (int i = 0; i < 10; ++i)
        Wyplata(lPlace, nPlace, Osoba(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Jan")), 10000, tp_Pensja,
                SchematEtatBezPPK(), 10 + i);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"), [](TzesPodsum* o) { o->Czcionka[2]->setChecked(true); });
    const QString t = Tekst(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("Zaliczki w innych grupach 1 1 "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Zaliczki w grupie ... 10 % 1 1 ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Zaliczki w grupie ... 19 %")));
    EXPECT_TRUE(t.contains(QStringLiteral("Pracown. Plany Kapitał. (PPK)")));

    // An empty set says so and leaves the editor as it was.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_WYPLATY"));
    auto q = Otworz();
    Skrypt().Wyczysc();
    PrzyOknie(QStringLiteral("TzesPodsum"), [](QWidget* w) { static_cast<TzesPodsum*>(w)->BtnWyswietl->click(); });
    q->WykonajAkcje(QStringLiteral("AkcjaDrukujPodsum"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie znaleziono wypłat"))) << Skrypt().OstatniTekst().toStdString();
}

TEST_F(RaportyZestawu, TheSummaryPrintsToPdf)
{
    Wyplata(lPlace, nPlace, kowalski, 5000, tp_Pensja, SchematEtatBezPPK());
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    TskryptDialogowPlikow dialogi;
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("podsumowanie.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    PrzyOknie(QStringLiteral("TzesPodsum"), [&](QWidget* w) { static_cast<TzesPodsum*>(w)->BtnDrukuj->click(); });
    p->UruchomAkcje(QStringLiteral("AkcjaDrukujPodsum"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString tekst = TekstPdf(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("3.738,19"))) << tekst.toStdString();
    EXPECT_FALSE(p->LokalnyEdytor().isVisible());
}

namespace {

class WykazSkladnikow : public RaportyZestawu {
protected:
    TopisySkladnikow opisy = FirmaTestu().Skladniki().Opisy;
    void SetUp() override
    {
        RaportyZestawu::SetUp();
        TopisSkladnika prm;
        prm.SKsymbol = QStringLiteral("PRM");
        prm.SKnazwa = QStringLiteral("Premia");
        prm.SKmetoda = me_PrcWynag;
        prm.SKczytaj = QStringLiteral("P");
        prm.SKdoPrzych() = prm.SKdoBrutta() = prm.SKdoUbSpol() = prm.SKdoUzdrow() = true;
        TopisSkladnika brak = prm;
        brak.SKsymbol = QStringLiteral("NIE");
        brak.SKnazwa = QStringLiteral("Nigdy");
        FirmaTestu().Skladniki().Opisy = {prm, brak};
    }
    void TearDown() override
    {
        FirmaTestu().Skladniki().Opisy = opisy;
        RaportyZestawu::TearDown();
    }
    // A payment with a bonus of prc % of the pay.
    void ZPremia(int idListy, const QString& lista, int osoba, double placa, double prc)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = lista;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = R.Wynagrodz = placa;
        R.Godnosc.IDosoby = osoba;
        TskladnikPlacy S;
        S.SKopis = FirmaTestu().Skladniki().Opisy[0];
        S.SKodczyt[1] = prc;
        R.ZapiszSkladnik(1, S);
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    void Uruchom(TZESforma& p, std::function<void(TZesWykazSk*)> ustaw, const char* przycisk)
    {
        bool byl = false;
        PrzyOknie(QStringLiteral("TZesWykazSk"), [&](QWidget* w) {
            auto* o = static_cast<TZesWykazSk*>(w);
            byl = true;
            ustaw(o);
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawSkladnikiOsob.png"));
            o->findChild<QPushButton*>(QString::fromLatin1(przycisk))->click();
        });
        p.WykonajAkcje(QStringLiteral("AkcjaDukSkladniki"));
        EXPECT_TRUE(byl);
    }
    static void Zaznacz(TZesWykazSk* o, const QStringList& nazwy)
    {
        for (int i = 0; i < o->Spis->count(); ++i)
            o->Spis->item(i)->setCheckState(nazwy.contains(o->Spis->item(i)->text().trimmed()) ? Qt::Checked
                                                                                               : Qt::Unchecked);
    }
};

} // namespace

TEST_F(WykazSkladnikow, TheListingSumsTheTickedTypesPerPersonAndMarksDifferentRates)
{
    ZPremia(lPlace, nPlace, kowalski, 5000, 20); // 1 000,00
    ZPremia(lDrugie, nDrugie, kowalski, 4000, 25); // 1 000,00
    const int formula = Osoba(QStringLiteral("=SUM(A1)"), QStringLiteral("Adam"));
    Wyplata(lPlace, nPlace, formula, 3000, tp_Pensja, SchematEtatBezPPK());
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    p->FtytulSkladOsob = QStringLiteral("Premie / marzec");
    Uruchom(*p, [](TZesWykazSk* o) {
        EXPECT_EQ(o->Spis->item(0)->text(), QStringLiteral("     DODATKI"));
        EXPECT_EQ(o->Spis->item(1)->text(), QStringLiteral("  Premia"));
        EXPECT_EQ(o->EdyTytul->text(), QStringLiteral("Premie / marzec"));
        o->ZakresGrupa->setChecked(true);
        Zaznacz(o, {QStringLiteral("Premia"), QStringLiteral("Nigdy")});
    }, "BtnWyswietl");
    const QString t = Tekst(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("1 =SUM(A1) ADAM Brak zadanych składników"))) << t.toStdString();
    // Rates 20 and 25 differ; the type never received has no row.
    EXPECT_TRUE(t.contains(QStringLiteral("2 KOWALSKI JAN składnik czas [%] inne kwota + Premia ??? 2.000,00 ")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Nigdy")));

    // The spreadsheet file: titles, amounts without grouping, empty cells, no formula.
    TskryptDialogowPlikow dialogi;
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("skladniki.csv"));
    dialogi.odpowiedzi.push_back(plik);
    Skrypt().Wyczysc();
    Uruchom(*p, [](TZesWykazSk* o) { EXPECT_TRUE(o->ZakresGrupa->isChecked()) << "the range is remembered"; },
            "BtnEksport");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBFNazwisko;Imi\xC4\x99;Cecha;Premia;Nigdy\r\n"
                                      "'=SUM(A1);Adam;;;\r\n"
                                      "Kowalski;Jan;;2000,00;\r\n"));
    EXPECT_EQ(QFileInfo(plik).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_FALSE(p->LokalnyEdytor().isVisible()) << "an export shows nothing";
}

TEST_F(WykazSkladnikow, AveragesDivideByTheDistinctMonthsAndTheSameRatePrintsOnce)
{
    const QString kwiecien = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Płace"));
    const int lKwiecien = Lista(kwiecien, 2026 * 12 + 4);
    ZPremia(lPlace, nPlace, kowalski, 5000, 20);     // 1 000,00
    ZPremia(lDrugie, nDrugie, kowalski, 1000, 20);   //   200,00, the same month
    ZPremia(lKwiecien, kwiecien, kowalski, 3001, 20); //  600,20
    const TeleSpisuZest z = Zestaw(QStringLiteral("Zes2603_2604"), 2026 * 12 + 3, 2026 * 12 + 4);
    auto p = OknoZestawu(*centrala, z);
    ASSERT_NE(p, nullptr);
    Uruchom(*p, [](TZesWykazSk* o) {
        o->ZakresOsoba->setChecked(true);
        o->CheckSrednie->setChecked(true);
        o->Czcionka[2]->setChecked(true);
        Zaznacz(o, {QStringLiteral("Premia")});
    }, "BtnWyswietl");
    // (1 000,00 + 200,00 + 600,20) / 2 months = 900,10; the rate is not averaged.
    const QString t = Tekst(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("+ Premia 20 900,10"))) << t.toStdString();
}

namespace {

class EksportFK : public RaportyZestawu {
protected:
    TopisySkladnikow opisy = FirmaTestu().Skladniki().Opisy;
    TustawieniaProgramu ustawienia = FirmaTestu().Instalacja().Ustawienia();
    QTemporaryDir katalog;
    void SetUp() override
    {
        RaportyZestawu::SetUp();
        TopisSkladnika ab;
        ab.SKsymbol = QStringLiteral("AB");
        ab.SKnazwa = QStringLiteral("Potrącenie AB");
        ab.SKminus = true;
        ab.SKmetoda = me_KwotaKlw;
        ab.SKczytaj = QStringLiteral("W");
        TopisSkladnika male = ab;
        male.SKsymbol = QStringLiteral("ab");
        male.SKnazwa = QStringLiteral("Potrącenie małe");
        TopisSkladnika mac = ab;
        mac.SKsymbol = QStringLiteral("ZMC");
        mac.SKnazwa = QStringLiteral("Zasiłek macierz.");
        mac.SKminus = false;
        mac.SKkodZus = 337;
        mac.SKdoBrutta() = true;
        FirmaTestu().Skladniki().Opisy = {ab, male, mac};
        FirmaTestu().Instalacja().Ustawienia() = TustawieniaProgramu{};
    }
    void TearDown() override
    {
        FirmaTestu().Skladniki().Opisy = opisy;
        FirmaTestu().Instalacja().Ustawienia() = ustawienia;
        RaportyZestawu::TearDown();
    }
    // Kowalski's 5 000,00 with 50,00 under "ab" and 500,00 of benefit 337; 1 000,00 on a second list.
    void Dane()
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nPlace;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = R.Wynagrodz = 5000;
        R.Godnosc.IDosoby = kowalski;
        TskladnikPlacy S;
        S.SKopis = FirmaTestu().Skladniki().Opisy[1];
        S.SKodczyt[1] = 50;
        R.ZapiszSkladnik(1, S);
        S.SKopis = FirmaTestu().Skladniki().Opisy[2];
        S.SKodczyt[1] = 500;
        R.ZapiszSkladnik(2, S);
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        DopiszWyplate(*FirmaTestu().Baza(), lPlace, R);
        Wyplata(lDrugie, nDrugie, kowalski, 1000, tp_Pensja, SchematEtatBezPPK());
    }
    // Runs the row with the boxes set; returns the file's text without its mark.
    QString Eksportuj(TZESforma& p, std::function<void(TzesExportFK*)> ustaw)
    {
        bool byl = false;
        PrzyOknie(QStringLiteral("TzesExportFK"), [&](QWidget* w) {
            auto* o = static_cast<TzesExportFK*>(w);
            byl = true;
            o->EdyFolder->setText(katalog.path());
            o->EdyPlik->setText(QStringLiteral("Eksport"));
            ustaw(o);
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawEksportFK.png"));
            o->BtnOK->click();
        });
        Skrypt().Wyczysc();
        p.WykonajAkcje(QStringLiteral("AkcjaExportFK"));
        EXPECT_TRUE(byl);
        const QString plik =
            katalog.filePath(FirmaTestu().Instalacja().Ustawienia().WydajTekst ? QStringLiteral("Eksport.txt") : QStringLiteral("Eksport.csv"));
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Wykonano eksport pliku:")) &&
                    Skrypt().OstatniTekst().contains(plik))
            << Skrypt().OstatniTekst().toStdString();
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray b = f.readAll();
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(QFileInfo(plik).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
        return QString::fromUtf8(b.mid(3));
    }
    // The export of a row per person with the titles, as a CSV file.
    QString EksportujOsoby(TZESforma& p)
    {
        return Eksportuj(p, [](TzesExportFK* o) {
            o->cbListy->setChecked(false);
            o->cbSumyOs->setChecked(true);
            o->cbTytuly->setChecked(true);
            o->cbTekst->setChecked(false);
        });
    }
    // A stored set of the given lists of March 2026 alone.
    static TeleSpisuZest ZestawList(const QString& nazwa, const std::vector<int>& listy)
    {
        TModulZestawy m{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TeleSpisuZest opis;
        opis.Nazwa = nazwa;
        opis.Tytul = nazwa;
        opis.RMpocz = opis.RMkonc = 2026 * 12 + 3;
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
    // The summary's "Sumaryczna kwota składek" of section sekcja, both columns together.
    static QString SumaSkladekPodsumowania(const QString& t, const QString& sekcja)
    {
        const qsizetype od = t.indexOf(sekcja);
        const qsizetype w = od < 0 ? -1 : t.indexOf(QStringLiteral("Sumaryczna kwota składek"), od);
        if (w < 0)
            return QStringLiteral("(brak)");
        QString ostatnia;
        static const QRegularExpression kwota(QStringLiteral("^[0-9.]+,[0-9]{2}$"));
        for (const QString& s : t.mid(w + 24).split(u' ', Qt::SkipEmptyParts)) {
            if (!kwota.match(s).hasMatch())
                break;
            ostatnia = s;
        }
        return ostatnia;
    }
    // Block VII of the DRA of set z for month msc of year rok, written by the
    // report builder over the set's modules.
    QMap<QString, QString> BlokVII(const TeleSpisuZest& z, int rok = 2026, int msc = 3)
    {
        std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_ZES(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                                                 &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        mp->OtworzZestawList(z.IDZESTAWY);
        TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
        mk.ParametryOtwarciaKadr(3);
        mk.OtworzKadry(false);
        TModulCzas mc{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TzrodloRaportowZusModulow zrodlo(mk, *mp, mc);
        const QString plik = katalog.filePath(QString::number(rok) + QStringLiteral("%1").arg(msc, 2, 10, QLatin1Char('0')) +
                                              QStringLiteral("01FIRMA.xml"));
        QFile::remove(plik);
        TzusRapXml b(FirmaTestu().Wartosci());
        b.Inicjuj(zrodlo, 1, plik, QStringLiteral("3"), rok, msc, 1, false, true, false, 0, {});
        b.EksportRaportow(false, false, false, true, FirmaTestu().Instalacja().DataDokumentow());
        b.Koniec();
        QFile f(plik);
        QMap<QString, QString> pola;
        if (!f.open(QIODevice::ReadOnly))
            return pola;
        const QStringList l = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"));
        const qsizetype vii = l.indexOf(QRegularExpression(QStringLiteral("^<VII[ >].*")));
        for (qsizetype i = vii + 1; vii >= 0 && i < l.size() && !l[i].startsWith(QStringLiteral("</VII")); ++i) {
            static const QRegularExpression pole(QStringLiteral("^<(p[0-9]+)>(.*)</p[0-9]+>$"));
            const QRegularExpressionMatch m = pole.match(l[i]);
            if (m.hasMatch())
                pola[m.captured(1)] = m.captured(2);
        }
        return pola;
    }
    // The list print's rows of sums, by their names, each amount as printed.
    static QMap<QString, QString> SumyWydrukuListy(int lista)
    {
        std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_LIS(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                                                 &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        mp->OtworzListePlac(lista, false);
        TparamPlace par;
        par.MP = mp.get();
        par.Place = mp->Place;
        TwyborDrukuListy wybor;
        TMojRedit ed;
        TLisDrukuj run;
        run.Ustaw(par, FirmaTestu().Parametry(), wybor, QStringLiteral("31.03.2026"));
        run.DoEdytora(ed);
        QMap<QString, QString> sumy;
        for (const TwierszL& l : run.Fwiersze.aWiersze)
            sumy[l.nazw] = ZloNaStr(l.kwota, 0, true, true);
        return sumy;
    }
    // The list recalculated payment by payment and stored, as the list's
    // "Przelicz listę" walks it.
    static void PrzeliczListe(int lista)
    {
        const bool kompletne = FirmaTestu().Skladniki().Kompletne;
        const auto przywroc = qScopeGuard([kompletne] { FirmaTestu().Skladniki().Kompletne = kompletne; });
        FirmaTestu().Skladniki().Kompletne = true;
        std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_LIS(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                                                 &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        mp->OtworzListePlac(lista, true);
        int ile = 0;
        for (mp->Place->Pierwszy(); !mp->Place->Eof(); mp->Place->Nastepny()) {
            EXPECT_TRUE(mp->PrzeliczWierszCicho());
            if (mp->Place->JestEdycja())
                mp->Place->Zatwierdz();
            ++ile;
        }
        EXPECT_GT(ile, 0) << "an empty list recalculates nothing";
    }
    // The fields of an exported line, without their quotes.
    static QStringList PolaEksportu(const QString& wiersz)
    {
        QStringList p = wiersz.split(u';');
        for (QString& x : p)
            x.remove(u'"');
        return p;
    }
    static void Zaznacz(TzesExportFK* o, const QString& symbol)
    {
        for (int i = 0; i < o->Spis->count(); ++i)
            if (TzesExportFK::SymbolWpisu(o->Spis->item(i)->text()) == symbol)
                o->Spis->item(i)->setCheckState(Qt::Checked);
    }
};

} // namespace

TEST(NazwaEksportuFK, TheExtensionReplacesTheNamesOwnAfterTheLastSeparator)
{
    const std::pair<const char*, const char*> przypadki[] = {
        {"Eksport.txt", "Eksport.csv"}, {"Eksport", "Eksport.csv"}, {"a.b/c", "a.b/c.csv"}, {"x:y.z", "x:y.csv"}};
    for (const auto& [z, na] : przypadki)
        EXPECT_EQ(TzesExportFK::NazwaZrozszerzeniem(QString::fromUtf8(z), false), QString::fromUtf8(na)) << z;
    EXPECT_EQ(TzesExportFK::NazwaZrozszerzeniem(QStringLiteral("a.csv"), true), QStringLiteral("a.txt"));
    EXPECT_EQ(TzesExportFK::SymbolWpisu(WyrownajLewo(QStringLiteral("Nazwa"), 50) + QStringLiteral("AB   ")),
              QStringLiteral("AB"));
    EXPECT_EQ(TzesExportFK::SymbolWpisu(QString(10, u' ') + QStringLiteral("DODATKI")), QString());
}

TEST_F(EksportFK, ListRowsComeFirstThenPaymentRowsInPersonOrder)
{
    Dane();
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    const QString t = Eksportuj(*p, [](TzesExportFK* o) {
        o->cbListy->setChecked(true);
        o->cbSumyOs->setChecked(false);
        o->cbTytuly->setChecked(false);
        o->cbDuzymi->setChecked(true);
        Zaznacz(o, QStringLiteral("AB"));
    });
    const QStringList w = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(w.size(), 5) << t.toStdString(); // two lists, two payments, the closing line end
    EXPECT_TRUE(w[0].startsWith(QStringLiteral("1;2026;3;") + nDrugie.toUpper() + QStringLiteral(";;;;;")))
        << w[0].toStdString();
    EXPECT_TRUE(w[1].startsWith(QStringLiteral("1;2026;3;") + nPlace.toUpper() + QStringLiteral(";;;;50,00;")))
        << w[1].toStdString();
    // 1 000,00: social 137,10, health 77,66 of which 60,45 paid, no tax: net 802,45. Below
    // the minimum wage (4 806,00) on its own, but Kowalski's month (6 000,00) bears the
    // Labour Fund: 24,50.
    EXPECT_EQ(w[2], QStringLiteral("3;2026;3;") + nDrugie.toUpper() +
                        QStringLiteral(";KOWALSKI;JAN;;;;;;;;;;;;;;179,30;137,10;77,66;214,76;24,50;1,00;;;;1000,00;"
                                       "1000,00;862,90;250,00;612,90;613,00;73,56;300,00;;60,45;;;;802,45;;802,45;"));
    // 5 000,00 + 500,00 of benefit 337 - 50,00 under "ab": the deduction in "AB" and in POTRACENIA,
    // the benefit in ZZ_MACIERZ; social 685,50, health 388,31, tax 188,00, net 3 738,19 + 450,00.
    EXPECT_EQ(w[3], QStringLiteral("3;2026;3;") + nPlace.toUpper() +
                        QStringLiteral(";KOWALSKI;JAN;;50,00;;;;;500,00;;;;;;;896,50;685,50;388,31;1073,81;122,50;5,00;;"
                                       "500,00;50,00;5450,00;5500,00;4314,50;250,00;4064,50;4065,00;487,80;300,00;"
                                       "187,80;388,31;187,80;;188,00;4188,19;;4188,19;50,00"));
    EXPECT_TRUE(w[4].isEmpty());
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().SymboleSkl, QStringLiteral("AB;"));
}

// The Labour Fund a person's month bears (March 2026: minimum wage 4 806,00,
// 31 days) is what the list print, the set summary, the bookkeeping export and
// the DRA all charge: Kowalski's 2 500,00 of salary on one list and 2 500,00 of
// mandate on another sum to 5 000,00 (61,25 on each); Nowak, hired on 11 March
// (21 days), paid 3 400,00: 5 019,05 a full month, 83,30; Wiśniewski, hired the
// same day, paid 3 000,00: 4 428,57, none. On its own base no payment bears it.
TEST_F(EksportFK, TheListPrintSummaryExportAndDraChargeTheSameLabourFund)
{
    const int wisniewski = Osoba(QStringLiteral("Wiśniewski"), QStringLiteral("Piotr"));
    Wyplata(lPlace, nPlace, kowalski, 2500, tp_Pensja, SchematEtatBezPPK());
    Wyplata(lUmowy, nUmowy, kowalski, 2500, tp_Umowna, SchematZlecenie());
    Wyplata(lPlace, nPlace, nowak, 3400, tp_Pensja, SchematEtatBezPPK());
    Wyplata(lPlace, nPlace, wisniewski, 3000, tp_Pensja, SchematEtatBezPPK());
    for (int id : {nowak, wisniewski})
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Zatrudniony = '2026-03-11' WHERE IDOSOBY = ") +
                                     TtekstSQL::Wartosc(id));
    const QVariant wlasny = FirmaTestu().Baza()->Wartosc(TtekstSQL("SELECT SUM(WartFunPra) FROM TBL_WYPLATY"));
    EXPECT_DOUBLE_EQ(wlasny.toDouble(), 0) << "the payments store what their own base bears";

    // The list print, each list on its own: 61,25 + 83,30 on the salaries, 61,25 on the mandates.
    UtworzULserwis();
    const QString fpDruku = QStringLiteral("Suma składek zakładu na Fund.Pracy");
    EXPECT_EQ(SumyWydrukuListy(lPlace).value(fpDruku), QStringLiteral("144,55"));
    EXPECT_EQ(SumyWydrukuListy(lUmowy).value(fpDruku), QStringLiteral("61,25"));

    const TeleSpisuZest z = Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3);
    auto p = OknoZestawu(*centrala, z);
    ASSERT_NE(p, nullptr);

    // The set summary: 144,55 on salaries, 61,25 on mandates, 205,80 together.
    Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"));
    const QString t = Tekst(*p);
    const qsizetype fundusz = t.indexOf(QStringLiteral("FUNDUSZ PRACY"));
    ASSERT_GE(fundusz, 0) << t.toStdString();
    EXPECT_EQ(t.indexOf(QStringLiteral("Sumaryczna kwota składek 144,55 61,25 205,80"), fundusz),
              t.indexOf(QStringLiteral("Sumaryczna kwota składek"), fundusz))
        << t.mid(fundusz, 400).toStdString();
    p->LokalnyEdytor().hide();

    // The bookkeeping export, a row per person.
    const QString e = EksportujOsoby(*p);
    const QStringList w = e.split(QStringLiteral("\r\n"));
    ASSERT_EQ(w.size(), 5) << e.toStdString();
    const qsizetype kolumna = PolaEksportu(w[0]).indexOf(QStringLiteral("FUN_PRACY"));
    ASSERT_GE(kolumna, 0) << w[0].toStdString();
    QStringList fp;
    for (int i = 1; i <= 3; ++i)
        fp << PolaEksportu(w[i]).value(4) + u'=' + PolaEksportu(w[i]).value(kolumna);
    EXPECT_EQ(fp, (QStringList{"Kowalski=122,50", "Nowak=83,30", "Wiśniewski="}));

    // The DRA of the set: block VII.
    std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_ZES(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                                             &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
    mp->OtworzZestawList(z.IDZESTAWY);
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaTestu().Baza(), BazaTechnTestu(), ZalogujAdministratora()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TModulCzas mc{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
    TzrodloRaportowZusModulow zrodlo(mk, *mp, mc);
    const QString plik = katalog.filePath(QStringLiteral("20260301FIRMA.xml"));
    TzusRapXml b(FirmaTestu().Wartosci());
    b.Inicjuj(zrodlo, 1, plik, QStringLiteral("3"), 2026, 3, 1, false, true, false, 0, {});
    b.EksportRaportow(false, false, false, true, FirmaTestu().Instalacja().DataDokumentow());
    b.Koniec();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"));
    const qsizetype vii = l.indexOf(QRegularExpression(QStringLiteral("^<VII[ >].*")));
    ASSERT_GE(vii, 0);
    ASSERT_LT(vii + 1, l.size());
    EXPECT_EQ(l[vii + 1], QStringLiteral("<p1>205.80</p1>"));
}

// The Labour Fund takes the minimum wage of the list's own year. Ewa, on 4/5
// of the job, is paid 4 900,00. In January 2027 the firm's 5 000,00 typed for
// 2027 frees her month (4 900,00 < 5 000,00), typed before the list is
// calculated or after it and the list recalculated; with nothing typed 2027
// takes 2026's 4 806,00 and she bears 2,45 % of 4 900,00: 120,05. In December
// 2026 she bears 120,05 before and after 5 000,00 is typed for 2027, and the
// recalculation changes none of her stored figures. FGŚP, 0,10 %: 4,90
// throughout. The employer's contributions: pension 9,76 % 478,24, disability
// 6,50 % 318,50, accident 1,67 % 81,83, with FGŚP 883,47, with the Labour
// Fund too 1 003,52.
TEST_F(EksportFK, AMinimumWageTypedForItsYearDecidesTheLabourFundOfThatYearOnly)
{
    // Today lies in 2026 on every machine: a reader that took today's year
    // for the list's would settle January 2027 by 2026's minimum wage.
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    enum class Twpis { Bez, PrzedLiczeniem, PoLiczeniu };
    struct Tfundusz {
        const char* fp;    // stored, printed and summed; the DRA with a point
        const char* firma; // the payment's employer contributions, the funds with them
    };
    struct Przypadek {
        const char* tytul;
        int rok, msc;
        Twpis wpis;
        Tfundusz przed; // PoLiczeniu: before 5 000,00 is typed for 2027
        Tfundusz po;
    };
    const Przypadek przypadki[] = {
        {"Wpisana", 2027, 1, Twpis::PrzedLiczeniem, {}, {"0,00", "883,47"}},
        {"Dopisana", 2027, 1, Twpis::PoLiczeniu, {"120,05", "1.003,52"}, {"0,00", "883,47"}},
        {"Bez", 2027, 1, Twpis::Bez, {}, {"120,05", "1.003,52"}},
        {"Grudzien", 2026, 12, Twpis::PoLiczeniu, {"120,05", "1.003,52"}, {"120,05", "1.003,52"}},
    };
    const auto wpisz2027 = [] {
        UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::MiniWynagr, 2027, 5000.00);
    };
    const auto kolumna = [](qint64 id, const char* k) {
        return ZloNaStr(FirmaTestu()
                            .Baza()
                            ->Wartosc(TtekstSQL("SELECT ") + QLatin1String(k) +
                                      " FROM TBL_WYPLATY WHERE IDWYPLATY = " + TtekstSQL::Wartosc(id))
                            .toDouble(),
                        0, true, true);
    };
    // The stored figures the minimum wage could move, and those that follow from them.
    const auto figury = [](qint64 id) {
        return FirmaTestu()
            .Baza()
            ->Wartosc(TtekstSQL("SELECT PodsFunPra || '/' || WartFpraZa || '/' || WartFunPra || '/' || "
                                "WartFgwrSw || '/' || UbZaklaERW || '/' || UbezpFirmy || '/' || UbezpOsoby || '/' || "
                                "WartoscKCh || '/' || ZalPodatku || '/' || DoWyplaty FROM TBL_WYPLATY WHERE IDWYPLATY = ") +
                      TtekstSQL::Wartosc(id))
            .toString();
    };
    UtworzULserwis();
    const QString fpDruku = QStringLiteral("Suma składek zakładu na Fund.Pracy");
    const QString fgDruku = QStringLiteral("Suma składek zakładu na F.Gw.Św");
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.tytul);
        FirmaTestu().Parametry().StaleRoczne.clear();
        const int rm = c.rok * 12 + c.msc;
        const QString nazwa = TnazwyList::UtworzNazwe(c.rok, c.msc, QString::fromUtf8(c.tytul));
        const int lista = Lista(nazwa, rm);
        const int ewa = Osoba(QStringLiteral("Zając"), QStringLiteral("Ewa"));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Etat = '004005' WHERE IDOSOBY = ") +
                                     TtekstSQL::Wartosc(ewa));
        if (c.wpis == Twpis::PrzedLiczeniem)
            wpisz2027();
        const qint64 id = Wyplata(lista, nazwa, ewa, 4900, tp_Pensja, SchematEtatBezPPK());
        PrzeliczListe(lista);
        const TeleSpisuZest z = Zestaw(TnazZesKar().UtworzNazZes(c.rok, c.msc, QString::fromUtf8(c.tytul)), rm, rm);

        // Every reader of the payment charges the same fund; a fund of none the
        // summary and the export leave empty and the DRA leaves out.
        const auto sprawdz = [&](const Tfundusz& f) {
            const QString fp = QString::fromUtf8(f.fp);
            const bool brak = fp == QStringLiteral("0,00");
            EXPECT_EQ(kolumna(id, "WartFunPra"), fp) << "the stored payment";
            EXPECT_EQ(kolumna(id, "UbezpFirmy"), QString::fromUtf8(f.firma));
            EXPECT_EQ(kolumna(id, "WartFgwrSw"), QStringLiteral("4,90"));

            const QMap<QString, QString> druk = SumyWydrukuListy(lista);
            EXPECT_EQ(druk.value(fpDruku, QStringLiteral("(brak)")), fp) << "the list print";
            EXPECT_EQ(druk.value(fgDruku, QStringLiteral("(brak)")), QStringLiteral("4,90"));

            auto p = OknoZestawu(*centrala, z);
            ASSERT_NE(p, nullptr);
            Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"));
            const QString t = Tekst(*p);
            EXPECT_EQ(SumaSkladekPodsumowania(t, QStringLiteral("FUNDUSZ PRACY")), brak ? QString() : fp)
                << "the set summary";
            EXPECT_EQ(SumaSkladekPodsumowania(t, QStringLiteral("FUND.GWAR.ŚWIADCZ.")), QStringLiteral("4,90"));
            p->LokalnyEdytor().hide();

            QFile::remove(katalog.filePath(QStringLiteral("Eksport.csv")));
            const QStringList w = EksportujOsoby(*p).split(QStringLiteral("\r\n"));
            ASSERT_EQ(w.size(), 3) << w.join(u'|').toStdString();
            const QStringList naglowek = PolaEksportu(w[0]), ewy = PolaEksportu(w[1]);
            const qsizetype kFp = naglowek.indexOf(QStringLiteral("FUN_PRACY"));
            const qsizetype kFg = naglowek.indexOf(QStringLiteral("FUN_GWSW"));
            ASSERT_GE(kFp, 0) << w[0].toStdString();
            ASSERT_GE(kFg, 0) << w[0].toStdString();
            EXPECT_EQ(ewy.value(4), QStringLiteral("Zając"));
            EXPECT_EQ(ewy.value(kFp), brak ? QString() : fp) << "the bookkeeping export";
            EXPECT_EQ(ewy.value(kFg), QStringLiteral("4,90"));

            const QMap<QString, QString> vii = BlokVII(z, c.rok, c.msc);
            EXPECT_EQ(vii.value(QStringLiteral("p1"), QStringLiteral("(brak)")),
                      brak ? QStringLiteral("(brak)") : QString(fp).replace(u',', u'.'))
                << "the DRA";
            EXPECT_EQ(vii.value(QStringLiteral("p2"), QStringLiteral("(brak)")), QStringLiteral("4.90"));
        };
        if (c.wpis == Twpis::PoLiczeniu) {
            {
                SCOPED_TRACE("before 5 000,00 is typed for 2027");
                sprawdz(c.przed);
            }
            const QString przed = figury(id);
            ASSERT_FALSE(przed.isEmpty());
            wpisz2027();
            PrzeliczListe(lista);
            if (c.rok == 2026)
                EXPECT_EQ(figury(id), przed) << "a value typed for 2027 changes no figure of 2026";
            else
                EXPECT_NE(figury(id), przed);
        }
        sprawdz(c.po);
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_WYPLATY"));
    }
}

// A set holding part of the month's lists charges the share of its own
// payments in the Labour Fund the person's month of every list bears (March
// 2026, minimum wage 4 806,00): Kowalski's salary 3 000,00 on "Płace" and
// mandate 2 000,00 on "Umowy" sum to 5 000,00, 2,45 % of each is due. The
// summary, the bookkeeping export and the DRA of each set agree.
TEST_F(EksportFK, ASetOfPartOfTheMonthsListsChargesItsShareOfTheLabourFundInEveryReport)
{
    Wyplata(lPlace, nPlace, kowalski, 3000, tp_Pensja, SchematEtatBezPPK());
    Wyplata(lUmowy, nUmowy, kowalski, 2000, tp_Umowna, SchematZlecenie());
    struct Przypadek {
        const char* nazwa;
        std::vector<int> listy;
        const char* fp;
    };
    const Przypadek przypadki[] = {{"Zes2603_Płace", {lPlace}, "73,50"},
                                   {"Zes2603_Umowy", {lUmowy}, "49,00"},
                                   {"Zes2603_Obie", {lPlace, lUmowy}, "122,50"}};
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const QString fp = QString::fromUtf8(c.fp);
        const TeleSpisuZest z = ZestawList(QString::fromUtf8(c.nazwa), c.listy);
        auto p = OknoZestawu(*centrala, z);
        ASSERT_NE(p, nullptr);

        Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"));
        EXPECT_EQ(SumaSkladekPodsumowania(Tekst(*p), QStringLiteral("FUNDUSZ PRACY")), fp);
        p->LokalnyEdytor().hide();

        QFile::remove(katalog.filePath(QStringLiteral("Eksport.csv")));
        const QString e = EksportujOsoby(*p);
        const QStringList w = e.split(QStringLiteral("\r\n"));
        ASSERT_GE(w.size(), 2) << e.toStdString();
        QStringList naglowek = w[0].split(u';'), kowalskiego = w[1].split(u';');
        for (QStringList* l : {&naglowek, &kowalskiego})
            for (QString& x : *l)
                x.remove(u'"');
        const qsizetype kolumna = naglowek.indexOf(QStringLiteral("FUN_PRACY"));
        ASSERT_GE(kolumna, 0) << w[0].toStdString();
        EXPECT_EQ(kowalskiego.value(4), QStringLiteral("Kowalski"));
        EXPECT_EQ(kowalskiego.value(kolumna), fp);

        QString dra = fp;
        dra.replace(u',', u'.');
        EXPECT_EQ(BlokVII(z).value(QStringLiteral("p1")), dra);
    }
}

// A mandate of a student under 26 bears no pension or disability insurance;
// its scheme, kept by hand, still holds FGŚP 0,10 %. FGŚP's base is the
// pension and disability base: none is due on 2 500,00. Nowak's mandate of
// 2 500,00 with pension insurance bears 0,10 %: 2,50.
TEST_F(EksportFK, FgspIsChargedOnlyOnATitleWithPensionOrDisabilityInsurance)
{
    TschematPlacowy student;
    student.spFunduGwaSw = 0.10;
    student.spProcKuzysk = 20;
    const qint64 bez = Wyplata(lUmowy, nUmowy, kowalski, 2500, tp_Umowna, student, 0);
    const qint64 zUbezp = Wyplata(lUmowy, nUmowy, nowak, 2500, tp_Umowna, SchematZlecenie());
    const auto fgsp = [](qint64 id) {
        return FirmaTestu()
            .Baza()
            ->Wartosc(TtekstSQL("SELECT WartFgwrSw FROM TBL_WYPLATY WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(id))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(fgsp(bez), 0);
    EXPECT_DOUBLE_EQ(fgsp(zUbezp), 2.50);

    // The list: its column per person and the print's sum.
    std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_LIS(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                                             &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
    mp->OtworzListePlac(lUmowy, false);
    QStringList kolumna;
    for (mp->Place->Pierwszy(); !mp->Place->Eof(); mp->Place->Nastepny())
        kolumna << mp->PlaceNazwisko->Tekst() + u'=' + ZloNaStr(mp->PoleP(QStringLiteral("WartFgwrSw"))->Liczba(), 0, true, true);
    EXPECT_EQ(kolumna, (QStringList{QStringLiteral("Kowalski=0,00"), QStringLiteral("Nowak=2,50")}));
    mp.reset();
    UtworzULserwis();
    EXPECT_EQ(SumyWydrukuListy(lUmowy).value(QStringLiteral("Suma składek zakładu na F.Gw.Św"), QStringLiteral("(brak)")),
              QStringLiteral("2,50"));

    // The set's summary and DRA.
    const TeleSpisuZest z = Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3);
    auto p = OknoZestawu(*centrala, z);
    ASSERT_NE(p, nullptr);
    Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"));
    EXPECT_EQ(SumaSkladekPodsumowania(Tekst(*p), QStringLiteral("FUND.GWAR.ŚWIADCZ.")), QStringLiteral("2,50"));
    p->LokalnyEdytor().hide();
    EXPECT_EQ(BlokVII(z).value(QStringLiteral("p2")), QStringLiteral("2.50"));
}

// The payer owes neither the Labour Fund nor FGŚP for a woman of 55 or a man
// of 60 (March 2026, 6 000,00 each, the fund dates filled in HR): Zenon, born
// 5.05.1965, and Ewa, born 4.04.1970, bear neither; Olga, who turns 55 on 2
// March, bears both in March (147,00 and 6,00) and neither in April. Every
// report settles the payments by the HR record, even those stored before the
// age was known; the list's recalculation stores them so.
TEST_F(EksportFK, TheAgeFreesBothFundsOnThePaymentListSummaryExportAndDra)
{
    const QString nKwiecien = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Płace"));
    const int lKwiecien = Lista(nKwiecien, 2026 * 12 + 4);
    struct Tosoba {
        const char* nazwisko;
        const char* urodzony;
        bool kobieta;
        double fp, fgsp; // March
    };
    const Tosoba osoby[] = {
        {"Ewa", "1970-04-04", true, 0, 0},
        {"Olga", "1971-03-02", true, 147, 6},
        {"Zenon", "1965-05-05", false, 0, 0},
    };
    std::vector<qint64> marzec, kwiecien;
    for (const Tosoba& o : osoby) {
        const int id = Osoba(QString::fromUtf8(o.nazwisko), QStringLiteral("Jan"));
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Urodzony = ") + TtekstSQL::Wartosc(o.urodzony)
                                     + ", PanPani = " + TtekstSQL::Wartosc(o.kobieta ? "1" : "0")
                                     + ", DataObowFpracy = '2020-01-01', DataObowFGSP = '2020-01-01' WHERE IDOSOBY = "
                                     + TtekstSQL::Wartosc(id));
        // Calculated without the age, as a payment stored before: both funds on it.
        marzec.push_back(Wyplata(lPlace, nPlace, id, 6000, tp_Pensja, SchematEtatBezPPK()));
        kwiecien.push_back(Wyplata(lKwiecien, nKwiecien, id, 6000, tp_Pensja, SchematEtatBezPPK()));
    }
    const auto kolumna = [](qint64 id, const char* k) {
        return FirmaTestu()
            .Baza()
            ->Wartosc(TtekstSQL("SELECT ") + QLatin1String(k) + " FROM TBL_WYPLATY WHERE IDWYPLATY = " +
                      TtekstSQL::Wartosc(id))
            .toDouble();
    };
    ASSERT_DOUBLE_EQ(kolumna(marzec[0], "WartFunPra"), 147);
    ASSERT_DOUBLE_EQ(kolumna(marzec[0], "WartFgwrSw"), 6);

    // The list print: its sums of both funds.
    UtworzULserwis();
    const auto druk = [](int lista) -> QString {
        const QMap<QString, QString> sumy = SumyWydrukuListy(lista);
        return sumy.value(QStringLiteral("Suma składek zakładu na Fund.Pracy"), QStringLiteral("(brak)")) + u'/' +
               sumy.value(QStringLiteral("Suma składek zakładu na F.Gw.Św"), QStringLiteral("(brak)"));
    };
    EXPECT_EQ(druk(lPlace), QStringLiteral("147,00/6,00"));
    EXPECT_EQ(druk(lKwiecien), QStringLiteral("0,00/0,00"));

    // The set of March: its summary, the bookkeeping export per person and the DRA.
    const TeleSpisuZest z = Zestaw(QStringLiteral("Zes2603_Marzec"), 2026 * 12 + 3, 2026 * 12 + 3);
    auto p = OknoZestawu(*centrala, z);
    ASSERT_NE(p, nullptr);
    Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"));
    const QString t = Tekst(*p);
    EXPECT_EQ(SumaSkladekPodsumowania(t, QStringLiteral("FUNDUSZ PRACY")), QStringLiteral("147,00"));
    EXPECT_EQ(SumaSkladekPodsumowania(t, QStringLiteral("FUND.GWAR.ŚWIADCZ.")), QStringLiteral("6,00"));
    p->LokalnyEdytor().hide();
    const QString e = EksportujOsoby(*p);
    const QStringList w = e.split(QStringLiteral("\r\n"));
    ASSERT_EQ(w.size(), 5) << e.toStdString();
    const QStringList naglowek = PolaEksportu(w[0]);
    const qsizetype kFp = naglowek.indexOf(QStringLiteral("FUN_PRACY")), kFg = naglowek.indexOf(QStringLiteral("FUN_GWSW"));
    ASSERT_GE(kFp, 0) << w[0].toStdString();
    ASSERT_GE(kFg, 0) << w[0].toStdString();
    QStringList fundusze;
    for (int i = 1; i <= 3; ++i) {
        const QStringList p = PolaEksportu(w[i]);
        fundusze << p.value(4) + u'=' + p.value(kFp) + u'/' + p.value(kFg);
    }
    EXPECT_EQ(fundusze, (QStringList{"Ewa=/", "Olga=147,00/6,00", "Zenon=/"}));
    const QMap<QString, QString> vii = BlokVII(z);
    EXPECT_EQ(vii.value(QStringLiteral("p1")), QStringLiteral("147.00"));
    EXPECT_EQ(vii.value(QStringLiteral("p2")), QStringLiteral("6.00"));
    // April: no fund at all, so no block VII.
    EXPECT_TRUE(BlokVII(Zestaw(QStringLiteral("Zes2604_Kwiecien"), 2026 * 12 + 4, 2026 * 12 + 4)).isEmpty());

    // The payments themselves, recalculated on their lists.
    const bool kompletne = FirmaTestu().Skladniki().Kompletne;
    const auto przywroc = qScopeGuard([kompletne] { FirmaTestu().Skladniki().Kompletne = kompletne; });
    FirmaTestu().Skladniki().Kompletne = true;
    for (const int lista : {lPlace, lKwiecien}) {
        std::unique_ptr<TModulPlace> mp(TModulPlace::CREATE_LIS(nullptr, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                                                                 &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
        mp->OtworzListePlac(lista, true);
        for (mp->Place->Pierwszy(); !mp->Place->Eof(); mp->Place->Nastepny()) {
            ASSERT_TRUE(mp->PrzeliczWierszCicho());
            if (mp->Place->JestEdycja())
                mp->Place->Zatwierdz();
        }
    }
    for (size_t i = 0; i < std::size(osoby); ++i) {
        SCOPED_TRACE(osoby[i].nazwisko);
        EXPECT_DOUBLE_EQ(kolumna(marzec[i], "WartFunPra"), osoby[i].fp);
        EXPECT_DOUBLE_EQ(kolumna(marzec[i], "WartFgwrSw"), osoby[i].fgsp);
        EXPECT_DOUBLE_EQ(kolumna(kwiecien[i], "WartFunPra"), 0);
        EXPECT_DOUBLE_EQ(kolumna(kwiecien[i], "WartFgwrSw"), 0);
    }
}

// A fund block of the set summary counts only the payments that bear the
// fund, and sums only their bases: its amount is its rate group's rate times
// its base. January 2027, the firm's 2027 minimum wage 5 100,00 typed:
// Adamski's 9 000,00 bears the Labour Fund, 2,45 % = 220,50; Bielski's
// 5 000,00 and Zając's 4 900,00 (4/5 of the job) lie under the threshold and
// bear none. FGŚP, 0,10 %, on all three: 9,00 + 5,00 + 4,90 = 18,90 of
// 18 900,00. December 2026: Adamski's 6 000,00 bears both funds (147,00 and
// 6,00); Zenon, born 5.05.1960, is freed of both by his age, though his
// payment, calculated before his age was known, carries them. His pension
// insurance stays: the pension block counts both payments. February 2027:
// beside Adamski's 9 000,00 his second payment of 0,00 keeps both funds'
// flags on, but its bases are 0 and so its funds: neither block counts it,
// 220,50 of 9 000,00 and 9,00 of 9 000,00 from one payment each, while the
// pension block counts both. The list print and the bookkeeping export show
// the funds' amounts alone (no base, no count): the same amounts.
TEST_F(EksportFK, AFundBlockCountsAndSumsOnlyThePaymentsThatBearTheFund)
{
    const TdzisTestowy dzis(QDate(2026, 12, 16));
    struct Tosoba {
        const char* nazwisko;
        double kwota;
        const char* urodzony; // nullptr: no date of birth in HR
        bool czescEtatu;
        const char* fp; // in the bookkeeping export, empty for none
        bool zerowa;    // beside it a second payment of 0,00 on the list
    };
    struct Przypadek {
        const char* tytul;
        int rok, msc;
        double minimalna2027; // 0: none typed
        std::vector<Tosoba> osoby;
        const char* fpDruku;
        // Block title and its rows: the salaries' column and the sum (the other column is empty).
        std::vector<std::pair<const char*, const char*>> bloki;
    };
    const Przypadek przypadki[] = {
        {"Styczeń 2027",
         2027,
         1,
         5100,
         {{"Adamski", 9000, nullptr, false, "220,50", false},
          {"Bielski", 5000, nullptr, false, "", false},
          {"Zając", 4900, nullptr, true, "", false}},
         "220,50",
         {{"FUNDUSZ PRACY", "Podstawa wymiaru składek 9.000,00 9.000,00 Sumaryczna kwota składek 220,50 "
                            "220,50 Wypłaty objęte składką 1 1 Składki w grupie ... 2,45 % 1 1"},
          {"FUND.GWAR.ŚWIADCZ.", "Podstawa wymiaru składek 18.900,00 18.900,00 Sumaryczna kwota składek 18,90 "
                                 "18,90 Wypłaty objęte składką 3 3 Składki w grupie ... 0,1 % 3 3"}}},
        {"Grudzień 2026",
         2026,
         12,
         0,
         {{"Adamski", 6000, nullptr, false, "147,00", false}, {"Zenon", 6000, "1960-05-05", false, "", false}},
         "147,00",
         {{"FUNDUSZ PRACY", "Podstawa wymiaru składek 6.000,00 6.000,00 Sumaryczna kwota składek 147,00 "
                            "147,00 Wypłaty objęte składką 1 1 Składki w grupie ... 2,45 % 1 1"},
          {"FUND.GWAR.ŚWIADCZ.", "Podstawa wymiaru składek 6.000,00 6.000,00 Sumaryczna kwota składek 6,00 "
                                 "6,00 Wypłaty objęte składką 1 1 Składki w grupie ... 0,1 % 1 1"}}},
        {"Luty 2027",
         2027,
         2,
         5100,
         {{"Adamski", 9000, nullptr, false, "220,50", true}},
         "220,50",
         {{"FUNDUSZ PRACY", "Podstawa wymiaru składek 9.000,00 9.000,00 Sumaryczna kwota składek 220,50 "
                            "220,50 Wypłaty objęte składką 1 1 Składki w grupie ... 2,45 % 1 1"},
          {"FUND.GWAR.ŚWIADCZ.", "Podstawa wymiaru składek 9.000,00 9.000,00 Sumaryczna kwota składek 9,00 "
                                 "9,00 Wypłaty objęte składką 1 1 Składki w grupie ... 0,1 % 1 1"}}},
    };
    // The block's rows, from its title to the next block's.
    const auto blok = [](const QString& t, const QString& tytul) {
        static const char* const kolejne[] = {"EMERYTALNE", "RENTOWE", "CHOROBOWE", "WYPADKOWE", "ZDROWOTNE",
                                              "FUNDUSZ PRACY", "FUND.GWAR.ŚWIADCZ.", "FUND.EMERYT.POMOST.",
                                              "ZASIŁKI ŚWIADCZENIA"};
        const qsizetype od = t.indexOf(tytul + u' ', t.indexOf(QStringLiteral("SPOŁECZNE RAZEM")));
        if (od < 0)
            return QStringLiteral("(brak)");
        qsizetype koniec = t.size();
        for (const char* k : kolejne) {
            const qsizetype d = t.indexOf(QString::fromUtf8(k) + u' ', od + tytul.size());
            if (d >= 0)
                koniec = std::min(koniec, d);
        }
        return t.mid(od + tytul.size(), koniec - od - tytul.size()).trimmed();
    };
    UtworzULserwis();
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.tytul);
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_WYPLATY"));
        FirmaTestu().Parametry().StaleRoczne.clear();
        if (c.minimalna2027 != 0)
            UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::MiniWynagr, 2027, c.minimalna2027);
        const int rm = c.rok * 12 + c.msc;
        const QString nazwa = TnazwyList::UtworzNazwe(c.rok, c.msc, QStringLiteral("Płace"));
        const int lista = Lista(nazwa, rm);
        QStringList fpEksportu;
        int wyplat = 0;
        for (const Tosoba& o : c.osoby) {
            const int id = Osoba(QString::fromUtf8(o.nazwisko), QStringLiteral("Jan"));
            if (o.urodzony)
                FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Urodzony = ") +
                                             TtekstSQL::Wartosc(o.urodzony) + ", PanPani = '0' WHERE IDOSOBY = " +
                                             TtekstSQL::Wartosc(id));
            if (o.czescEtatu)
                FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Etat = '004005' WHERE IDOSOBY = ") +
                                             TtekstSQL::Wartosc(id));
            Wyplata(lista, nazwa, id, o.kwota, tp_Pensja, SchematEtatBezPPK());
            ++wyplat;
            if (o.zerowa) {
                const qint64 z = Wyplata(lista, nazwa, id, 0, tp_Pensja, SchematEtatBezPPK());
                ++wyplat;
                const auto pole = [z](const char* k) {
                    return FirmaTestu().Baza()->Wartosc(TtekstSQL("SELECT ") + QLatin1String(k) +
                                                        " FROM TBL_WYPLATY WHERE IDWYPLATY = " + TtekstSQL::Wartosc(z));
                };
                ASSERT_EQ(pole("JestFunPra").toString() + pole("JestFgwrSw").toString(), QStringLiteral("11"))
                    << "both funds' flags on";
                ASSERT_EQ(pole("PodsFunPra").toDouble(), 0);
                ASSERT_EQ(pole("PdstFgwrSw").toDouble(), 0);
            }
            fpEksportu << QString::fromUtf8(o.nazwisko) + u'=' + QString::fromUtf8(o.fp);
        }
        EXPECT_EQ(SumyWydrukuListy(lista).value(QStringLiteral("Suma składek zakładu na Fund.Pracy"),
                                                 QStringLiteral("(brak)")),
                  QString::fromUtf8(c.fpDruku))
            << "the list print";

        auto p = OknoZestawu(*centrala, Zestaw(TnazZesKar().UtworzNazZes(c.rok, c.msc, QStringLiteral("Płace")), rm, rm));
        ASSERT_NE(p, nullptr);
        Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"));
        const QString t = Tekst(*p);
        for (const auto& [tytul, tekst] : c.bloki)
            EXPECT_EQ(blok(t, QString::fromUtf8(tytul)), QString::fromUtf8(tekst)) << tytul;
        // The pension block counts every payment insured, freed of the funds or not.
        const QString emerytalne = blok(t, QStringLiteral("EMERYTALNE"));
        const QString ile = QString::number(wyplat);
        EXPECT_TRUE(emerytalne.contains(QStringLiteral("Wypłaty objęte ubezpiecz. ") + ile + u' ' + ile))
            << emerytalne.toStdString();
        p->LokalnyEdytor().hide();

        QFile::remove(katalog.filePath(QStringLiteral("Eksport.csv")));
        const QStringList w = EksportujOsoby(*p).split(QStringLiteral("\r\n"));
        ASSERT_EQ(w.size(), static_cast<qsizetype>(c.osoby.size()) + 2) << w.join(u'|').toStdString();
        const qsizetype kFp = PolaEksportu(w[0]).indexOf(QStringLiteral("FUN_PRACY"));
        ASSERT_GE(kFp, 0) << w[0].toStdString();
        QStringList fp;
        for (qsizetype i = 1; i <= static_cast<qsizetype>(c.osoby.size()); ++i)
            fp << PolaEksportu(w[i]).value(4) + u'=' + PolaEksportu(w[i]).value(kFp);
        EXPECT_EQ(fp, fpEksportu) << "the bookkeeping export";
    }
}

TEST_F(EksportFK, PersonRowsWithTitlesAsTextAndTheOptionsKeptInProgramIni)
{
    Dane();
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    const QString t = Eksportuj(*p, [](TzesExportFK* o) {
        o->cbListy->setChecked(false);
        o->cbSumyOs->setChecked(true);
        o->cbTytuly->setChecked(true);
        o->cbTekst->setChecked(true);
    });
    const QStringList w = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(w.size(), 3) << t.toStdString();
    EXPECT_TRUE(w[0].startsWith(QStringLiteral("\"RODZAJ\";\"ROK\";\"MIESIAC\";\"NAZ_LISTY\";\"NAZWISKO\";\"IMIE\";"
                                               "\"CECHA\";\"WCH_FIRMA\";")))
        << w[0].toStdString();
    EXPECT_TRUE(w[0].endsWith(QStringLiteral("\"WYP_GOTOWK\";\"POTRACENIA\""))) << w[0].toStdString();
    // Kind 2: no list, year and month 0; social 685,50 + 137,10, tax 188,00 + 0.
    EXPECT_TRUE(w[1].startsWith(QStringLiteral("\"2\";\"0\";\"0\";\"\";\"Kowalski\";\"Jan\";\"\";")))
        << w[1].toStdString();
    EXPECT_TRUE(w[1].contains(QStringLiteral(";\"822,60\";"))) << "UB_SPOSOBA";
    EXPECT_TRUE(w[1].contains(QStringLiteral(";\"188,00\";\"4990,64\";"))) << w[1].toStdString();

    // The options went to "Program.ini" before the file was built.
    FirmaTestu().Instalacja().Ustawienia() = TustawieniaProgramu{};
    UstawieniaIO(FirmaTestu().Instalacja().Ustawienia(), 4, false);
    EXPECT_TRUE(FirmaTestu().Instalacja().Ustawienia().SumujOsoby);
    EXPECT_TRUE(FirmaTestu().Instalacja().Ustawienia().WydajTekst);
    EXPECT_TRUE(FirmaTestu().Instalacja().Ustawienia().W1Tytulowy);
    EXPECT_FALSE(FirmaTestu().Instalacja().Ustawienia().SumListTak);
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().PlikBezExt, QStringLiteral("Eksport"));
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().KatalogCel, katalog.path());
}

TEST_F(EksportFK, CostsAndReliefOfAFullyExemptYoungPersonAreNotCountedAsUsed)
{
    // Three salaries of 5 000,00; the young person's exemption ticked after the
    // scheme, so the payment still declares 250,00 of costs and 300,00 of relief.
    Wyplata(lPlace, nPlace, kowalski, 5000, tp_Pensja, SchematEtatBezPPK());
    Wyplata(lPlace, nPlace, nowak, 5000, tp_Pensja, SchematEtatBezPPK());
    TrekordPlac R;
    R.Czysc();
    R.NazwaListy = nPlace;
    R.TypPlacy = tp_Pensja;
    R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
    R.PrcPodatku = 12;
    R.ToUlgaXX = true;
    R.WarPlacyStaw = R.Wynagrodz = 5000;
    R.Godnosc.IDosoby = Osoba(QStringLiteral("Młody"), QStringLiteral("Piotr"));
    R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    ASSERT_DOUBLE_EQ(R.WarUzysk, 250);
    ASSERT_DOUBLE_EQ(R.Odliczenia, 300);
    ASSERT_DOUBLE_EQ(R.Przychod, 0);
    DopiszWyplate(*FirmaTestu().Baza(), lPlace, R);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);

    // Each of the two taxed: 5 000,00 - 685,50 = 4 314,50 income, 250,00 costs,
    // 4 064,50 (4 065) taxable, 487,80 tax, 300,00 relief, 187,80 after it.
    Podsumuj(*p, QStringLiteral("AkcjaDrukujPodsum"));
    const QString t = Tekst(*p);
    for (const char* wiersz :
         {"Przychód zwolniony 5.000,00 5.000,00", "Przychód do opodatkowania 8.629,00 8.629,00",
          "Koszt uzyskania przychodu 500,00 500,00", "Dochody do opodatkowania 8.129,00 8.129,00",
          "Podat. przed odliczeniami 975,60 975,60", "Kwota odliczeń od podatku 600,00 600,00",
          "Podatek po odliczeniach 375,60 375,60"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(wiersz))) << wiersz << "\n" << t.toStdString();

    // The export: the list's row and the young person's own row, from PRZYCHOD to PO_ODLICZ.
    const QString e = Eksportuj(*p, [](TzesExportFK* o) {
        o->cbListy->setChecked(true);
        o->cbSumyOs->setChecked(false);
        o->cbTytuly->setChecked(false);
        o->cbDuzymi->setChecked(false);
    });
    const QStringList w = e.split(QStringLiteral("\r\n"));
    ASSERT_EQ(w.size(), 5) << e.toStdString();
    EXPECT_TRUE(w[0].contains(QStringLiteral(";15000,00;15000,00;8629,00;500,00;8129,00;8130,00;975,60;600,00;375,60;")))
        << w[0].toStdString();
    const int mlody = w.indexOf(QRegularExpression(QStringLiteral("^3;.*;Młody;Piotr;.*")));
    ASSERT_GE(mlody, 1) << e.toStdString();
    EXPECT_TRUE(w[mlody].contains(QStringLiteral(";5000,00;5000,00;;;;;;;;388,31;"))) << w[mlody].toStdString();
}

TEST_F(EksportFK, AFolderTypedIntoTheBoxIsTheOneWrittenTo)
{
    Dane();
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    PrzyOknie(QStringLiteral("TzesExportFK"), [&](QWidget* w) {
        auto* o = static_cast<TzesExportFK*>(w);
        o->EdyFolder->selectAll();
        QTest::keyClick(o->EdyFolder, Qt::Key_Delete);
        QTest::keyClicks(o->EdyFolder, katalog.path());
        o->EdyPlik->setText(QStringLiteral("Wpisany"));
        o->BtnOK->click();
        if (o->isVisible())
            o->BtnAnuluj->click();
    });
    Skrypt().Wyczysc();
    p->WykonajAkcje(QStringLiteral("AkcjaExportFK"));
    EXPECT_EQ(QDir(katalog.path()).entryList({QStringLiteral("Wpisany.*")}, QDir::Files).size(), 1)
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().KatalogCel, katalog.path());
}

TEST_F(EksportFK, TheDialogRefusesAMissingFolderAndTheProgramFolder)
{
    Dane();
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    QStringList komunikaty;
    PrzyOknie(QStringLiteral("TzesExportFK"), [&](QWidget* w) {
        auto* o = static_cast<TzesExportFK*>(w);
        o->EdyFolder->clear();
        o->EdyPlik->setText(QStringLiteral("Eksport"));
        o->BtnOK->click();
        komunikaty << Skrypt().OstatniTekst();
        o->EdyFolder->setText(SciezkiTestu().FolderProgramu);
        o->BtnOK->click();
        komunikaty << Skrypt().OstatniTekst();
        o->EdyFolder->setText(katalog.path());
        o->EdyPlik->clear();
        o->BtnOK->click();
        komunikaty << Skrypt().OstatniTekst();
        o->BtnAnuluj->click();
    });
    Skrypt().Wyczysc();
    p->WykonajAkcje(QStringLiteral("AkcjaExportFK"));
    ASSERT_EQ(komunikaty.size(), 3);
    EXPECT_TRUE(komunikaty[0].contains(QStringLiteral("Nie wybrano katalogu"))) << komunikaty[0].toStdString();
    EXPECT_FALSE(komunikaty[1].isEmpty());
    EXPECT_NE(komunikaty[1], komunikaty[0]);
    EXPECT_TRUE(komunikaty[2].contains(QStringLiteral("Nie wpisano nazwy pliku"))) << komunikaty[2].toStdString();
    EXPECT_TRUE(QDir(katalog.path()).isEmpty()) << "no file";
    EXPECT_TRUE(FirmaTestu().Instalacja().Ustawienia().SymboleSkl.isEmpty()) << "no settings stored on cancel";
}

TEST_F(RaportyZestawu, TemplateDocumentsOverTheSetGoOnePerPaymentOrPerPersonIntoTheEditor)
{
    Wyplata(lPlace, nPlace, kowalski, 5000, tp_Pensja, SchematEtatBezPPK());
    Wyplata(lUmowy, nUmowy, kowalski, 1000, tp_Umowna, SchematZlecenie());
    Wyplata(lUmowy, nUmowy, nowak, 2000, tp_Umowna, SchematZlecenie());
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    const ThakiDokumentowListy zapis = HakiDokumentowListy();
    auto przywroc = qScopeGuard([&] { HakiDokumentowListy() = zapis; });
    // No chooser yet: the rows say so.
    HakiDokumentowListy().Wybierz = nullptr;
    Skrypt().Wyczysc();
    p->WykonajAkcje(QStringLiteral("AkcjaDrukujWlasne"));
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("Dokumenty użytkownika")));

    TopisDokumentu wzor;
    int rodzajPlanszy = 0, nrFiltra = 0, rodzajDok = 0;
    HakiDokumentowListy().Wybierz = [&](QWidget*, TModulBazy*, int rp, QStringList& lista, TopisDokumentu& opis, int nf, int rd) {
        rodzajPlanszy = rp;
        nrFiltra = nf;
        rodzajDok = rd;
        opis = wzor;
        lista = QStringList{QStringLiteral("DOKUMENT")};
        return true;
    };
    const auto dokumenty = [&] {
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = {mrOK}; // the editor shows the previous document: clear it
        p->WykonajAkcje(QStringLiteral("AkcjaDrukujSystem"));
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaDrukujSystem"))->isEnabled()) << "the row can run again";
        return static_cast<int>(p->LokalnyEdytor().Redyt->toPlainText().count(QStringLiteral("DOKUMENT")));
    };
    wzor.grupa = true;
    wzor.sekcja = se_RazemWyplat;
    EXPECT_EQ(dokumenty(), 3) << "one per payment";
    EXPECT_EQ(rodzajPlanszy, 3);
    EXPECT_EQ(nrFiltra, 5);
    EXPECT_EQ(rodzajDok, 1);
    wzor.sumuj = true;
    EXPECT_EQ(dokumenty(), 2) << "one per person";
    wzor.grupa = wzor.sumuj = false;
    wzor.podsum = true;
    EXPECT_EQ(dokumenty(), 1) << "one for the set";
    wzor.podsum = false;
    dokumenty();
    EXPECT_FALSE(p->LokalnyEdytor().isVisible()) << "no flag: nothing shown";
}

TEST_F(RaportyZestawu, ThePayoutErrorCheckGroupsByPersonAndLeavesTheWindowAsItWas)
{
    Wyplata(lPlace, nPlace, kowalski, 5000, tp_Pensja, SchematEtatBezPPK());
    {
        auto p = Otworz();
        ASSERT_NE(p, nullptr);
        Skrypt().Wyczysc();
        p->UruchomAkcje(QStringLiteral("AkcjaBledyWyplat"));
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono błędów wypłat."));
    }
    // Exempt income of the young: the limit of 2026 is tested per person.
    const auto zwolniona = [&](int lista, const QString& nazwa, int osoba, double przychod) {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.Godnosc.IDosoby = osoba;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        R.PrzychUlgaXX = przychod;
        DopiszWyplate(*FirmaTestu().Baza(), lista, R);
    };
    const int lis = Osoba(QStringLiteral("Lis"), QStringLiteral("Ewa"));
    const int mroz = Osoba(QStringLiteral("Mróz"), QStringLiteral("Ola"));
    const int wrona = Osoba(QStringLiteral("Wrona"), QStringLiteral("Iza"));
    zwolniona(lPlace, nPlace, lis, 50000);
    zwolniona(lPlace, nPlace, mroz, 50000);
    zwolniona(lPlace, nPlace, wrona, 45000);
    zwolniona(lDrugie, nDrugie, wrona, 45000);
    // Nowak's three payments on two lists; he is archived and the HR module
    // shows current staff, so HR does not know him.
    Wyplata(lUmowy, nUmowy, nowak, 1000, tp_Umowna, SchematZlecenie());
    Wyplata(lDrugie, nDrugie, nowak, 1000, tp_Umowna, SchematZlecenie());
    Wyplata(lDrugie, nDrugie, nowak, 500, tp_Umowna, SchematZlecenie());
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") +
                                 TtekstSQL::Wartosc(nowak));

    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    p->MK->ParametryOtwarciaKadr(1);
    p->MK->OtworzKadry(false);
    ZbiorDanych* place = p->MP->ZbiorWyplat();
    place->Przesun(2);
    const QByteArray wiersz = place->Zakladka();
    const int ile = place->LiczbaRekordow();
    std::vector<std::pair<QString, QString>> kody; // person, code
    bool widziane = false;
    WDialogu<TZesPitRaport>([&](TZesPitRaport* o) {
        widziane = true;
        for (int y = 0; y < o->Grid->rowCount(); ++y) {
            const QString kod = o->Grid->item(y, 3)->text();
            if (kod == QStringLiteral("N") || kod == QStringLiteral("ZL"))
                kody.emplace_back(o->Grid->item(y, 0)->text().section(u' ', 0, 0), kod);
        }
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZestawBledyWyplat.png"));
        o->BtnZamknij->click();
    });
    Skrypt().Wyczysc();
    p->UruchomAkcje(QStringLiteral("AkcjaBledyWyplat"));
    EXPECT_TRUE(widziane);
    EXPECT_EQ(kody, (std::vector<std::pair<QString, QString>>{{QStringLiteral("Nowak"), QStringLiteral("N")},
                                                              {QStringLiteral("Wrona"), QStringLiteral("ZL")}}));
    EXPECT_FALSE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie znaleziono")));
    EXPECT_EQ(place->Zakladka(), wiersz);
    EXPECT_EQ(place->LiczbaRekordow(), ile);
    EXPECT_FALSE(p->TrwaDrukowanie);
}
