// A person's fixed pay components: the dialog from the board, and the pay
// templates taken from a payroll list for one person or the whole board.
#include "KadryTestowe.h"
#include "Modalne.h"

#include "database/ModulKadry.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/Skladniki.h"
#include "framework/ui/Plakaty.h"
#include "hr/SkladnikiKadr.h"
#include "shell/HakiDokumentow.h"
#include "shell/HakiPlanszy.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The fixture replaces the firm's component descriptions with three entries: Premi as a fixed
// amount, DodSt as a percent of gross, and Nagr as a copy of Premi. The originals and the list
// hooks, copied in member initialisers before SetUp runs, are put back in TearDown.
class SkladnikiKadr : public KadryTestowe {
protected:
    TopisySkladnikow zapisTypow = FirmaTestu().Skladniki().Opisy;
    ThakiListDlaKadr zapisList = HakiListDlaKadr();

    void SetUp() override
    {
        KadryTestowe::SetUp();
        InstalujHakiPlanszy();
        TopisSkladnika premia;
        premia.SKsymbol = QStringLiteral("Premi");
        premia.SKnazwa = QStringLiteral("Premia stała");
        premia.SKmetoda = me_KwotaKlw;
        TopisSkladnika dodatek;
        dodatek.SKsymbol = QStringLiteral("DodSt");
        dodatek.SKnazwa = QStringLiteral("Dodatek stażowy");
        dodatek.SKmetoda = me_PrcBrutt;
        TopisSkladnika nagroda = premia;
        nagroda.SKsymbol = QStringLiteral("Nagr");
        nagroda.SKnazwa = QStringLiteral("Nagroda");
        FirmaTestu().Skladniki().Opisy = {premia, dodatek, nagroda};
        // PrzypiszSkladnikiSwiadczen is called after every change to Opisy, here and in TearDown.
        PrzypiszSkladnikiSwiadczen(FirmaTestu().Skladniki());
    }
    void TearDown() override
    {
        // The poster and the board are closed before the originals are restored.
        ZamknijPlakat();
        ZamknijPlansze();
        FirmaTestu().Skladniki().Opisy = zapisTypow;
        PrzypiszSkladnikiSwiadczen(FirmaTestu().Skladniki());
        HakiListDlaKadr() = zapisList;
        KadryTestowe::TearDown();
    }
    // Builds the stored text of components the same way the dialog saves it. Each symbol is looked
    // up with ExtSymbZnany and placed at positions numbered from 1; for example,
    // {{"Premi",100.5},{"Nagr",60.25}} fills positions 1 and 2. The count returned in ile is
    // unused.
    static QString Tekst(std::initializer_list<std::pair<const char*, double>> sk)
    {
        TskladnikiListy SL;
        int n = 1;
        for (const auto& [symbol, kwota] : sk) {
            TskladnikPlacy SP;
            int nr = 0;
            EXPECT_TRUE(TopisSkladnika::ExtSymbZnany(FirmaTestu().Skladniki(), QString::fromLatin1(symbol), nr));
            SP.SKopis = FirmaTestu().Skladniki().Opisy[static_cast<size_t>(nr)];
            SP.SKzloty = kwota;
            SL[n++] = SP;
        }
        int ile = 0;
        QString t;
        SkladnikiKadrDoTekstu(FirmaTestu().Skladniki(), SL, ile, t);
        return t;
    }
    static QString Symbol(TKadryPlaca& d, int r) { return d.Grid->item(r, 0)->text().trimmed(); }
};

} // namespace

TEST_F(SkladnikiKadr, TheDialogKeepsTheComponentsAndRefusesWhatCannotBeKeptInHr)
{
    // The text is written straight into TBL_KADRY, so the dialog opens on known contents.
    const int id = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const QString tekst = Tekst({{"Premi", 100.5}, {"DodSt", 0}, {"Nagr", 50}});
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET SkladnikiPla = ") + TtekstSQL::Wartosc(tekst) +
                                 " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    // The components action needs the board in edit mode, so edit mode is switched on if it is
    // off.
    if (!p->AktualnieZapis)
        p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
    ASSERT_TRUE(p->AktualnieZapis);

    // Cancel first: the text round-trips unchanged through the dialog.
    PrzyOknie(QStringLiteral("KadryPlaca"), [&](QWidget* w) {
        auto* d = static_cast<TKadryPlaca*>(w);
        EXPECT_EQ(d->Tekst(), tekst);
        d->reject();
    });
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadrySkladniki"))->trigger();

    PrzyOknie(QStringLiteral("KadryPlaca"), [&](QWidget* w) {
        auto* d = static_cast<TKadryPlaca*>(w);
        EXPECT_EQ(Symbol(*d, 1), QStringLiteral("Premi"));
        EXPECT_EQ(Symbol(*d, 2), QStringLiteral("DodSt"));
        EXPECT_EQ(Symbol(*d, 3), QStringLiteral("Nagr"));
        for (int r = 4; r <= 12; ++r)
            EXPECT_TRUE(Symbol(*d, r).isEmpty()) << r;
        // Column 4 shows the amount with a comma and two decimals: 100.5 becomes "100,50".
        EXPECT_EQ(d->Grid->item(1, 4)->text(), QStringLiteral("100,50"));
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_skladniki.png"));
        // Row 1 cannot go up.
        d->Grid->setCurrentCell(1, 0);
        d->BtnGora->click();
        EXPECT_EQ(Symbol(*d, 1), QStringLiteral("Premi"));
        // No room on a filled row.
        d->Grid->setCurrentCell(2, 0);
        Skrypt().Wyczysc();
        d->BtnDodaj->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak miejsca na nową pozycję"));
        // An amount for a component calculated on the list: 0 and the poster.
        d->Grid->item(2, 4)->setText(QStringLiteral("77"));
        EXPECT_DOUBLE_EQ(d->FrekPlac.Skladniki[2].SKzloty, 0);
        EXPECT_NE(AktualnyPlakat, nullptr);
        ZamknijPlakat();
        d->Grid->item(3, 4)->setText(QStringLiteral("60,25"));
        EXPECT_DOUBLE_EQ(d->FrekPlac.Skladniki[3].SKzloty, 60.25);
        // The last one up, the second removed.
        d->Grid->setCurrentCell(3, 0);
        d->BtnGora->click();
        EXPECT_EQ(Symbol(*d, 2), QStringLiteral("Nagr"));
        d->Grid->setCurrentCell(3, 0);
        Skrypt().odpowiedzi = {mrOK};
        d->BtnUsun->click();
        EXPECT_TRUE(Symbol(*d, 3).isEmpty());
        d->BtnOK->click();
    });
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadrySkladniki"))->trigger();
    // ZapiszZmiany writes the board; the stored text is compared trimmed with the one Tekst
    // builds.
    p->ZapiszZmiany();
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT SkladnikiPla FROM TBL_KADRY WHERE IDOSOBY = ") + TtekstSQL::Wartosc(id))
                  .toString()
                  .trimmed(),
              Tekst({{"Premi", 100.5}, {"Nagr", 60.25}}).trimmed());
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << Skrypt().bledy.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SkladnikiKadr, TheGroupImportTakesThePayOfThoseOnTheListAndNamesTheOthers)
{
    // The list period is given as 2026*12+3.
    const int idListy = Lista(QStringLiteral("L2026_03_Plac"), 2026 * 12 + 3);
    std::vector<int> osoby;
    for (const char* n : {"Abacki", "Babacki", "Cabacki", "Dadacki", "Ebacki"})
        osoby.push_back(Osoba(QString::fromLatin1(n), QStringLiteral("Jan")));
    // Babacki and Dadacki have no payment on the list.
    for (size_t i : {0u, 2u, 4u})
        Wyplata(idListy, osoby[i], 4000 + 100 * static_cast<double>(i));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET WarPlacyStaw = Wynagrodz"));
    int wybrano = 0;
    // The hook replaces list selection: it counts calls and picks this list. It is restored in
    // TearDown.
    HakiListDlaKadr().WybierzListe = [&](QWidget*, Tfirma&, TpozSpisuList& l, const QString& naglowek) {
        ++wybrano;
        EXPECT_EQ(naglowek, QStringLiteral("Wybierz listę do importu"));
        l.IDLISTY = idListy;
        return true;
    };
    TKADforma* p = OtworzPlanszeKadr();
    ASSERT_NE(p, nullptr);
    if (!p->AktualnieZapis)
        p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportPlac"))->trigger();
    EXPECT_EQ(wybrano, 1);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zakończono proces importu danych płacowych"));
    // The report in the board's local editor names only those without a payment: Babacki and
    // Dadacki, not Abacki.
    const QString raport = p->LokalnyEdytor().Redyt->toPlainText();
    EXPECT_TRUE(raport.contains(QStringLiteral("SPIS OSÓB, KTÓRYM NIE WYKONANO IMPORTU\n( NIE ZNALEZIONO ICH NA LIŚCIE "
                                               "PŁAC )\nBabacki Jan\nDadacki Jan")))
        << raport.toStdString();
    EXPECT_FALSE(raport.contains(QStringLiteral("Abacki")));
    const auto stawka = [](int id) {
        return Wartosc(TtekstSQL("SELECT WynagrStawka FROM TBL_KADRY WHERE IDOSOBY = ") + TtekstSQL::Wartosc(id))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(stawka(osoby[0]), 4000);
    EXPECT_DOUBLE_EQ(stawka(osoby[4]), 4400);
    // Babacki had no payment, so his rate stays 0.
    EXPECT_DOUBLE_EQ(stawka(osoby[1]), 0);
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT TypWynagrodz FROM TBL_KADRY WHERE IDOSOBY = ") + TtekstSQL::Wartosc(osoby[2]))
                  .toString(),
              QStringLiteral("P"));

    // One person absent from the list: reported, the record untouched.
    TImportPlac imp(p, FirmaTestu());
    TrekordKadr R;
    R.Godnosc.IDosoby = osoby[1];
    R.Godnosc.nazwisko = QStringLiteral("Babacki");
    R.SkladnikiPla = QStringLiteral("x");
    QString tekst;
    EXPECT_FALSE(imp.ImportPlacOsobyOK(R, tekst));
    EXPECT_EQ(tekst, QStringLiteral("NA LIŚCIE PŁAC BRAK OSOBY"));
    EXPECT_EQ(R.SkladnikiPla, QStringLiteral("x"));
    R.Godnosc.IDosoby = osoby[0];
    EXPECT_TRUE(imp.ImportPlacOsobyOK(R, tekst));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Składniki - import:  "))) << tekst.toStdString();
}
