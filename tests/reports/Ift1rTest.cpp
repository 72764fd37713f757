// IFT-1R and IFT-1 of a list set: the rate rows of block D.10, the rows by
// kind, the period of the form by its three modes, and the persons listed
// with different rates; the forms read back from their exported files.
#include "FirmaZestawow.h"
#include "Modalne.h"

#include "declarations/AnalizaPit.h"
#include "declarations/DanePit.h"
#include "framework/core/Daty.h"
#include "declarations/ZesIft1r.h"
#include "declarations/ZesIft1rEdy.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/Bledy.h"
#include "reports/InstalatorRaportow.h"
#include "shell/Ustawienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Same as the fixture's helper, but takes the full file name.
void Obraz(QWidget* w, const char* plik)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(plik));
}

// A PIT row with only the income and the tax due set, for the rate-row test.
TwierszPit Wiersz(double dochod, double podatek)
{
    TwierszPit w;
    w.PitDochodDP() = dochod;
    w.PitDoUrzedu() = podatek;
    return w;
}

// Fixture for IFT-1R. It points the PIT folder at a temporary directory so each test's export is
// the only XML there, and it makes a foreign person whose payouts go on monthly lists.
class Ift1r : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    // Copied when the fixture is built and written back in TearDown, which undoes the folder
    // settings changed in SetUp.
    TustawieniaProgramu zapisUstawien = FirmaTestu().Instalacja().Ustawienia();
    QTemporaryDir katalog;
    int osoba = 0;
    QStringList lista; // the persons listed with different rates

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        FirmaTestu().Instalacja().Ustawienia().DowolneKatPit = false;
        FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit = katalog.path();
        // Folder resolves through KatalogPit from these settings. It is created here so the export
        // can write there.
        QDir().mkpath(Folder());
        osoba = Osoba(QStringLiteral("Smith"), QStringLiteral("John"));
        // Smith is given a country and city abroad in HR.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Xznk1 = '1', Kraj = 'Niemcy', Miasto = 'Berlin' "
                                               "WHERE IDOSOBY = ") +
                                     TtekstSQL::Wartosc(osoba));
    }
    void TearDown() override
    {
        centrala.reset();
        FirmaTestu().Instalacja().Ustawienia() = zapisUstawien;
        FirmaZestawow::TearDown();
    }
    static QString Folder() { return KatalogPit(FirmaTestu().Instalacja().Ustawienia(), FirmaTestu().Wartosci(), true, FirmaTestu().Plik()); }
    // Reads the one exported form with CRLF pairs removed, so fragments that span lines in the
    // file still match. With zero or several files it returns "pliki: N", which fails every check
    // and shows the count.
    static QByteArray Plik()
    {
        const QStringList p = QDir(Folder()).entryList({QStringLiteral("*.xml")}, QDir::Files);
        if (p.size() != 1)
            return QByteArray("pliki: ") + QByteArray::number(p.size());
        QFile f(QDir(Folder()).filePath(p.first()));
        f.open(QIODevice::ReadOnly);
        return f.readAll().replace("\r\n", "");
    }
    // A flat-rate payment of a non-resident on a list of that month.
    void Wyplata(int msc, TtypPlacy typ, double dochod, double stopa, double podatek, bool ryczalt = true)
    {
        // One list per month, named Zagr. The record is stored uncalculated, so base, revenue and
        // income all equal dochod and the rate and tax reach the form as given. ryczalt false
        // makes it a scale payout, which IFT leaves out.
        const QString nazwa = TnazwyList::UtworzNazwe(2026, msc, QStringLiteral("Zagr"));
        const int idListy = Lista(nazwa, 2026 * 12 + msc);
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = typ;
        R.DoRyczaltu = ryczalt;
        R.PodsTeoret = R.Przychod = R.Dochod = dochod;
        R.PrcPodatku = stopa;
        R.DoUrzedu = podatek;
        R.Godnosc.IDosoby = osoba;
        DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    // The whole set, export only, no edit, no error report.
    void Uruchom(int mscPocz, int mscKonc, std::function<void(TzesIft1r*)> ustaw)
    {
        // The set spans the given months of 2026 and is stored under the same name on each run.
        auto p = OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes26_Zagr"), 2026 * 12 + mscPocz, 2026 * 12 + mscKonc));
        ASSERT_NE(p, nullptr);
        PrzyOknie(QStringLiteral("TzesIft1r"), [ustaw](QWidget* w) {
            auto* o = static_cast<TzesIft1r*>(w);
            // Defaults are set first and ustaw runs after them, so a test can override any of
            // them.
            o->RadioZakres[1]->setChecked(true);
            o->RadioEksport[2]->setChecked(true);
            o->cbEdycjaTak->setChecked(false);
            o->cbRaportWypl->setChecked(false);
            o->cbZbiorczo->setChecked(true);
            o->cbRoczny->setChecked(true);
            o->cboOkresTyp->setCurrentIndex(0);
            o->cbUsunZlyTyp->setChecked(true);
            ustaw(o);
            Obraz(o, "Ift1r.png");
            o->BtnWykonaj->click();
        });
        // The different-rates list is found as a modal holding a QListWidget named lista. Its
        // lines are copied to lista and the dialog is rejected.
        PrzyModalnymGdy([](QWidget* w) { return w->findChild<QListWidget*>(QStringLiteral("lista")) != nullptr; },
                        [this](QWidget* w) {
                            auto* l = w->findChild<QListWidget*>(QStringLiteral("lista"));
                            for (int i = 0; i < l->count(); ++i)
                                lista << l->item(i)->text();
                            static_cast<QDialog*>(w)->reject();
                        });
        p->UruchomAkcje(QStringLiteral("AkcjaIFT1R"));
    }
};

} // namespace

TEST(WierszIft, RatesMatchAsTwoDecimalTextsAndTheThirdRowTakesTheRestAtTheHighest)
{
    Twiersz99 a;
    // zgodny compares rates as two-decimal texts: 19,001 and 19,004 both read 19,00 and match,
    // while 19,006 reads 19,01 and does not.
    EXPECT_TRUE(a.dopisano(Wiersz(100, 19), 19.001, false));
    EXPECT_TRUE(a.zgodny(19.004)) << "19,00 both";
    EXPECT_FALSE(a.zgodny(19.006));
    // TstopyIft compares the numbers themselves, so the same two rates count as different.
    TstopyIft s;
    s.dolacz(19.001);
    s.dolacz(19.004);
    EXPECT_TRUE(s.rozne) << "the rate records compare numbers";

    // Four rates: A and B take the first two, C the rest under the highest.
    Twiersz99 A, B, C;
    // 1 000 at 20 % fills A and 500 at 19 % fills B. 300 at 10 % and 200 at 25 % match neither and
    // go to C, whose last argument true keeps the highest rate: doch 300 + 200 = 500, tax 30 + 50
    // = 80, rate 25.
    for (const auto& [doch, stopa] : std::vector<std::pair<double, double>>{{1000, 20}, {500, 19}, {300, 10}, {200, 25}}) {
        const TwierszPit w = Wiersz(doch, doch * stopa / 100);
        if (!A.dopisano(w, stopa, false) && !B.dopisano(w, stopa, false))
            C.dopisano(w, stopa, true);
    }
    EXPECT_EQ(A.proc, 20);
    EXPECT_EQ(A.doch, 1000);
    EXPECT_EQ(B.proc, 19);
    EXPECT_EQ(B.doUS, 95);
    EXPECT_EQ(C.proc, 25);
    EXPECT_EQ(C.doch, 500);
    EXPECT_EQ(C.doUS, 80);
}

TEST_F(Ift1r, RoyaltiesAndDividendsByRateWithTheMonthEndsOfThePayments)
{
    // Royalties in March and dividends in October. The period runs from the first day of the first
    // payout's month (2026-03-01) to the last day of the last one's (2026-10-31). Each rate gets
    // its own D row, and the rates 20 and 19 put Smith on the list.
    Wyplata(3, tp_Autorska, 1000, 20, 200);
    Wyplata(10, tp_Zdywidenda, 500, 19, 95);
    Uruchom(1, 12, [](TzesIft1r*) {});
    const QByteArray x = Plik();
    EXPECT_TRUE(x.contains("<OkresOd poz=\"P_4\">2026-03-01</OkresOd><OkresDo poz=\"P_5\">2026-10-31</OkresDo>")) << x.constData();
    EXPECT_TRUE(x.contains("<P_D><P_D70>0.00</P_D70><P_D71>1000.00</P_D71><P_D72>20.00</P_D72><P_D73>200.00</P_D73></P_D>"))
        << x.constData();
    EXPECT_TRUE(x.contains("<P_D><P_D70>0.00</P_D70><P_D71>500.00</P_D71><P_D72>19.00</P_D72><P_D73>95.00</P_D73></P_D>"))
        << x.constData();
    EXPECT_EQ(lista, QStringList{QStringLiteral("Smith John : 20,00% 19,00%")});
}

TEST_F(Ift1r, WithoutTheCollectiveRowRoyaltiesGoTo46AndDividendsTo38)
{
    Wyplata(3, tp_Autorska, 1000, 20, 200);
    Wyplata(10, tp_Zdywidenda, 500, 19, 95);
    // Without the collective rows, the amounts go to the per-kind fields as whole numbers with the
    // rate at two decimals: 500 at 19,00 to fields 38–41, and 1 000 at 20,00 to fields 46–49.
    Uruchom(1, 12, [](TzesIft1r* o) { o->cbZbiorczo->setChecked(false); });
    const QByteArray x = Plik();
    EXPECT_TRUE(x.contains("<P_38>0</P_38><P_39>500</P_39><P_40>19.00</P_40><P_41>95</P_41>")) << x.constData();
    EXPECT_TRUE(x.contains("<P_46>0</P_46><P_47>1000</P_47><P_48>20.00</P_48><P_49>200</P_49>")) << x.constData();
    EXPECT_FALSE(x.contains("<P_D>"));
}

TEST_F(Ift1r, TheDismissalMonthBoundsThePaymentsAndAScalePaymentIsLeftOut)
{
    // Smith is hired on 2026-01-01 and dismissed on 2026-06-15.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Zatrudniony = ") +
                                 TtekstSQL::Wartosc(KodujDate(2026, 1, 1)) + ", Zwolniony = " +
                                 TtekstSQL::Wartosc(KodujDate(2026, 6, 15)) + " WHERE IDOSOBY = " +
                                 TtekstSQL::Wartosc(osoba));
    Wyplata(2, tp_Autorska, 300, 20, 60, false); // on the scale: not for IFT
    Wyplata(3, tp_Autorska, 1000, 20, 200);
    Wyplata(7, tp_Autorska, 700, 20, 140);
    // With the third period type chosen, the form ends on the dismissal date. The February scale
    // payout is left out, and the single rate, 20, lists no one.
    Uruchom(1, 12, [](TzesIft1r* o) { o->cboOkresTyp->setCurrentIndex(2); });
    const QByteArray x = Plik();
    EXPECT_TRUE(x.contains("<P_D71>1000.00</P_D71>")) << x.constData();
    EXPECT_TRUE(x.contains("<OkresDo poz=\"P_5\">2026-06-15</OkresDo>")) << x.constData();
    EXPECT_TRUE(lista.isEmpty() || lista == QStringList{QStringLiteral("BRAK TAKICH OSÓB")});
}

TEST_F(Ift1r, AContractWithoutARowOfItsOwnIsRefusedUnderTheOptionAndTakenAsOtherSourcesWithoutIt)
{
    Wyplata(3, tp_Autorska, 1000, 20, 200);
    Wyplata(4, tp_Umowna, 400, 20, 80); // no IFT row for contracts: "other sources"
    for (const bool odrzuc : {true, false}) {
        SCOPED_TRACE(odrzuc);
        // Old forms are removed on each pass so Plik finds the one just exported.
        for (const QString& f : QDir(Folder()).entryList({QStringLiteral("*.xml")}, QDir::Files))
            QFile::remove(QDir(Folder()).filePath(f));
        Uruchom(1, 12, [odrzuc](TzesIft1r* o) {
            o->cbZbiorczo->setChecked(false);
            // With collective rows off the option box is disabled, yet setChecked still sets it
            // and the run follows it.
            EXPECT_FALSE(o->cbUsunZlyTyp->isEnabled());
            o->cbUsunZlyTyp->setChecked(odrzuc);
        });
        const QByteArray x = Plik();
        EXPECT_TRUE(x.contains("<P_46>0</P_46><P_47>1000</P_47><P_48>20.00</P_48><P_49>200</P_49>")) << x.constData();
        // When refused there is no P_66 at all; when kept, 400 at 20,00 with 80 tax fills the
        // other-sources row.
        EXPECT_EQ(x.contains("<P_66>0</P_66><P_67>400</P_67><P_68>20.00</P_68><P_69>80</P_69>"), !odrzuc)
            << x.constData();
        EXPECT_EQ(x.contains("<P_66>"), !odrzuc) << x.constData();
    }
}

TEST_F(Ift1r, AnIft1HasItsMarkAndTheRequestDate)
{
    Wyplata(3, tp_Autorska, 1000, 20, 200);
    // A one-month set of March with the yearly box off gives an IFT-1. Its request date,
    // 10.01.2027, is written as 2027-01-10.
    Uruchom(3, 3, [](TzesIft1r* o) {
        o->cbRoczny->setChecked(false);
        o->EdyDatWnios->setText(QStringLiteral("10.01.2027"));
    });
    const QByteArray x = Plik();
    EXPECT_TRUE(x.contains("kodSystemowy=\"IFT-1 (16)\"")) << x.constData();
    EXPECT_TRUE(x.contains("<P_74>2027-01-10</P_74>")) << x.constData();
}

TEST(Ift1rEdycja, TheTwoPagesAndNoWriteBackOnNieZapisuj)
{
    TwartosciFirmy firma;
    TdanePit dane(firma);
    // Field 19 holds SMITH before editing. BtnNieZapisuj must leave it as it was, while
    // EdytujIft1r still returns true.
    dane.Rubryka(19, QStringLiteral("SMITH"));
    WDialogu<TZesIft1rEdy>([](TZesIft1rEdy* d) {
        EXPECT_EQ(d->Strony->count(), 2);
        d->Strony->setCurrentIndex(1);
        Obraz(d, "Ift1r_edycja.png");
        d->BtnNieZapisuj->click();
    });
    EXPECT_TRUE(EdytujIft1r(nullptr, dane, QStringLiteral("IFT-1R  SMITH")));
    EXPECT_EQ(dane.DajStrg(19), QStringLiteral("SMITH"));
}

TEST_F(Ift1r, WithoutAQualifyingPaymentThePeriodStaysEmptyAndTheMarkOfIft1HasSevenBlanks)
{
    Wyplata(3, tp_Autorska, 300, 20, 60, false); // on the scale only
    // okresOd starts as ?, so an empty value proves the edit dialog ran and showed an empty
    // period.
    QString znak, okresOd = QStringLiteral("?");
    WDialogu<TZesIft1rEdy>([&](TZesIft1rEdy* d) {
        znak = d->findChild<QLineEdit*>(QStringLiteral("Edit0"))->text();
        okresOd = d->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text();
        d->BtnOK->click();
    });
    Uruchom(1, 12, [](TzesIft1r* o) {
        o->cbRoczny->setChecked(false);
        // cbPustyTak lets the form be made with no qualifying payout, and cbEdycjaTak opens the
        // edit dialog read above.
        o->cbPustyTak->setChecked(true);
        o->cbEdycjaTak->setChecked(true);
    });
    // The mark is seven spaces followed by six U+2014 dashes.
    EXPECT_EQ(znak, QString(7, QLatin1Char(' ')) + QString(6, QChar(0x2014)));
    EXPECT_EQ(okresOd, QString());
    EXPECT_FALSE(Plik().contains("<OkresOd")) << Plik().constData();
}

TEST_F(Ift1r, TheCheckingPassReportsThePaymentsAndTheFormsAreStillMade)
{
    Wyplata(3, tp_Autorska, 1000, 20, 200);
    Wyplata(4, tp_Autorska, 0, 20, 0); // an empty payment: reported, not taken
    bool raport = false;
    // The wait window of the checking pass: the set's two payments, one step
    // for the one person, hidden before the report shows.
    TDlgCzekaj* czekaj = nullptr;
    // These values are read while the report is up and checked after the run.
    bool widoczny = true;
    int maks = 0, stan = 0;
    // When the report shows, the wait window is looked up among the top-level widgets by its text,
    // and its state is recorded before the report is closed.
    PrzyOknie(QStringLiteral("ZesPitRaport"), [&](QWidget* w) {
        raport = true;
        for (QWidget* g : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<TDlgCzekaj*>(g);
                c && c->TekstKomunikatu() == QStringLiteral("Analiza danych  --  Czekaj ....."))
                czekaj = c;
        if (czekaj) {
            widoczny = czekaj->isVisible();
            maks = czekaj->Maksimum();
            stan = czekaj->AutoStan();
        }
        w->close();
    });
    Uruchom(1, 12, [](TzesIft1r* o) { o->cbRaportWypl->setChecked(true); });
    EXPECT_TRUE(raport);
    ASSERT_NE(czekaj, nullptr);
    EXPECT_FALSE(widoczny);
    // Maximum 2 for the set's two payouts, state 1 for its one person.
    EXPECT_EQ(maks, 2);
    EXPECT_EQ(stan, 1);
    EXPECT_TRUE(Plik().contains("<P_D71>1000.00</P_D71>")) << Plik().constData();
}

TEST_F(Ift1r, TheChoicesOfARunAreWhatTheNextWindowOpensWith)
{
    Wyplata(3, tp_Autorska, 1000, 20, 200);
    Uruchom(1, 12, [](TzesIft1r* o) {
        o->cbPauzy->setChecked(false);
        o->cbPustyTak->setChecked(true);
        o->cbPodpisyTak->setChecked(false);
        o->cbZbiorczo->setChecked(false);
        o->cboOkresTyp->setCurrentIndex(1);
        o->EdyDatWnios->setText(QStringLiteral("15.01.2027"));
    });
    EXPECT_TRUE(Plik().contains("<P_47>1000</P_47>")) << Plik().constData();
    // A window built afresh opens with what the run left. That covers Uruchom's fixed choices
    // (RadioZakres[1], RadioEksport[2], no edit, no report, yearly) and the ones this test
    // changed.
    TzesIft1r o(nullptr);
    EXPECT_TRUE(o.RadioZakres[1]->isChecked());
    EXPECT_TRUE(o.RadioEksport[2]->isChecked());
    EXPECT_FALSE(o.cbEdycjaTak->isChecked());
    EXPECT_FALSE(o.cbPauzy->isChecked());
    EXPECT_TRUE(o.cbPustyTak->isChecked());
    EXPECT_FALSE(o.cbRaportWypl->isChecked());
    EXPECT_FALSE(o.cbPodpisyTak->isChecked());
    EXPECT_FALSE(o.cbZbiorczo->isChecked());
    EXPECT_TRUE(o.cbRoczny->isChecked());
    EXPECT_EQ(o.cboOkresTyp->currentIndex(), 1);
    EXPECT_EQ(o.EdyDatWnios->text(), QStringLiteral("15.01.2027"));
}
