// The schedule view: the statistics of a marked period worked by hand, the
// marking buttons, the month lock, the modal variant's question and the
// clipboard on a double click.
#include "ZestawTestowy.h"
#include "Modalne.h"

#include "framework/core/DataSeryjna.h"
#include "framework/ui/MojKalendarz.h"
#include "shell/HarmonogramOkno.h"
#include "domain/HarmonogramCP.h"
#include "domain/SumyPas.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

TDataSeryjna D(int r, int m, int d) { return DataZQDate(QDate(r, m, d)); }

TcpRoku Rok(int rok)
{
    TcpRoku r;
    WypelnijDniRoku(rok, 8, r, 0);
    return r;
}

void Kliknij(QWidget* okno, const QString& tekst)
{
    for (auto* b : okno->findChildren<QPushButton*>())
        if (b->text() == tekst) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << tekst.toStdString();
}

// The pointer moved over a widget without a button held.
void Ruch(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(HarmonogramOkno, StatystykiOkresu)
{
    Tcpkalen k(nullptr, true);
    TcpRoku r = Rok(2026);
    // 7:35 on 2 to 4 February; 8 h on 9 to 11 February.
    for (int d : {2, 3, 4}) {
        r(2, d).PlanHH = 7;
        r(2, d).PlanMM = 35;
    }
    Tgodnosc g;
    g.nazwisko = QStringLiteral("Nowak");
    g.imie = QStringLiteral("Ewa");
    k.Inicjuj(g, 2026, 2, r, false);
    EXPECT_EQ(k.AktMsc(), 2);
    // The year resets the period to one day: the grid's date in that year.
    EXPECT_EQ(k.OdData(), k.DataDo());
    EXPECT_EQ(QDateZDaty(k.OdData()).year(), 2026);

    struct {
        TDataSeryjna od, doD;
        int dniKal, dniPra, czas, godz, min;
        double flo;
    } przypadki[] = {
        {D(2026, 2, 2), D(2026, 2, 4), 3, 3, 1365, 22, 45, 22.75},
        {D(2026, 2, 9), D(2026, 2, 11), 3, 3, 1440, 24, 0, 24},
        {D(2026, 2, 28), D(2026, 3, 1), 2, 0, 0, 0, 0, 0},
        {D(2026, 2, 2), D(2026, 2, 2), 1, 1, 455, 7, 35, 7.58},
    };
    for (const auto& p : przypadki) {
        k.setOdData(p.od);
        k.setDataDo(p.doD);
        EXPECT_EQ(k.dniKal(), p.dniKal);
        EXPECT_EQ(k.dniPra(), p.dniPra);
        EXPECT_EQ(k.CzasMin(), p.czas);
        EXPECT_EQ(k.godziny(), p.godz);
        EXPECT_EQ(k.minuty(), p.min);
        EXPECT_DOUBLE_EQ(k.godzinyFlo(), p.flo);
    }

    // A worked holiday counts as worked, as a Sunday or holiday and as work on one.
    r(1, 6).PWdnia = pw_SwiePraca;
    r(1, 6).PlanHH = 6;
    k.setCProku(r);
    k.setOdData(D(2026, 1, 3)); // Saturday to Tuesday 6th
    k.setDataDo(D(2026, 1, 6));
    EXPECT_EQ(k.dniKal(), 4);
    EXPECT_EQ(k.dniPra(), 2);
    EXPECT_EQ(k.CzasMin(), 480 + 360);
    EXPECT_EQ(k.dniNSw(), 2);
    EXPECT_EQ(k.dniNSwPra(), 1);
    EXPECT_EQ(k.dniDoW(), 1);
    EXPECT_EQ(k.DniDoWpra(), 0);
    EXPECT_TRUE(k.KomorkiDanychOkresu().startsWith(QStringLiteral("@PLiczba godzin =| 14,00|@PLiczba dni "
                                                                  "kalendarzowych =| 4|@PDni oznaczone jako „pracujące” =| 2|")));
    // Days given off for a holiday on a Saturday.
    k.setOdData(D(2026, 8, 10));
    k.setDataDo(D(2026, 8, 16));
    EXPECT_EQ(k.dniRobWol(), 1);
    EXPECT_EQ(k.dniPra(), 4);
}

TEST(HarmonogramOkno, PrzyciskiOdDoIBlokadaMiesiaca)
{
    Tcpkalen k(nullptr, true);
    int od = 0, doD = 0, ile = 0, zmiany = 0;
    k.NaOdDataKlik = [&] { ++od; };
    k.NaDataDoKlik = [&] { ++doD; };
    k.NaIleDniKlik = [&] { ++ile; };
    Skrypt().Wyczysc();
    k.Inicjuj(Tgodnosc(), 2026, 5, Rok(2026), true);
    k.NaZmienyGrid = [&] { ++zmiany; };
    // The locked view shows the caller's month, without a word.
    EXPECT_EQ(k.AktMsc(), 5);
    EXPECT_TRUE(Skrypt().pokazane.empty());

    k.WybierzDate(D(2026, 5, 20));
    EXPECT_EQ(zmiany, 1);
    k.BtnOd->click();
    k.WybierzDate(D(2026, 5, 12));
    k.BtnDo->click(); // before the "od": one day at the "od"
    EXPECT_EQ(k.OdData(), D(2026, 5, 20));
    EXPECT_EQ(k.DataDo(), D(2026, 5, 20));
    EXPECT_EQ(k.dniKal(), 1);
    k.BtnIle->click();
    EXPECT_EQ(od, 1);
    EXPECT_EQ(doD, 1);
    EXPECT_EQ(ile, 1);
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // Every way of changing the month only says it cannot be changed.
    k.SpeedNextMsc->click();
    k.SpeedPredMsc->click();
    k.SpeedMiesiac->click();
    ASSERT_EQ(Skrypt().pokazane.size(), 3u);
    for (const auto& p : Skrypt().pokazane)
        EXPECT_EQ(p.tekst, "Nie można zmienić miesiąca");
    EXPECT_EQ(k.AktMsc(), 5);
    EXPECT_ANY_THROW(k.setAktMsc(6));
    EXPECT_EQ(k.AktMsc(), 5);

    // Unlocked: the buttons step the month within the year.
    k.setMiesiaceBlok(false);
    k.SpeedNextMsc->click();
    EXPECT_EQ(k.AktMsc(), 6);
    k.setAktMsc(12);
    EXPECT_FALSE(k.SpeedNextMsc->isEnabled());
    EXPECT_EQ(k.SpeedMiesiac->text(), "Grudzień");
    k.setAktMsc(40);
    EXPECT_EQ(k.AktMsc(), 12);
}

TEST(HarmonogramOkno, OknoModalneISchowek)
{
    auto* okno = new QWidget;
    okno->setGeometry(100, 100, 400, 300);
    Tcpkalen* k = UtworzHarmonogram(okno);
    EXPECT_TRUE(k->WersjaModal());
    Tgodnosc g;
    g.nazwisko = QStringLiteral("Kowalski");
    g.imie = QStringLiteral("Jan");
    k->Inicjuj(g, 2026, 3, Rok(2026), false);
    k->open();
    QApplication::processEvents();
    k->WybierzDate(D(2026, 3, 2));
    k->BtnOd->click();
    k->WybierzDate(D(2026, 3, 6));
    k->BtnDo->click();
    EXPECT_EQ(k->CzasMin(), 5 * 480);

    // Cancel on the statistics question keeps the window; OK closes it with OK.
    QString tytul;
    PrzyOknie(QStringLiteral("DlgInfoBox"), [&](QWidget* w) {
        tytul = w->windowTitle();
        Kliknij(w, QStringLiteral("Anuluj"));
    });
    k->BtnIle->click();
    EXPECT_EQ(tytul, "Opis okresu  Od... Do...");
    EXPECT_TRUE(k->isVisible());
    EXPECT_NE(k->result(), QDialog::Accepted);
    PrzyOknie(QStringLiteral("DlgInfoBox"), [](QWidget* w) { Kliknij(w, QStringLiteral("OK")); });
    k->BtnIle->click();
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(k->result(), QDialog::Accepted);
    EXPECT_TRUE(k->StopkaDanychOkresu().endsWith(QStringLiteral("||@C@HCzy wpisać wyniki ?|")));

    // A double click on a day puts its date on the clipboard.
    k->show();
    k->WybierzDate(D(2026, 3, 17));
    QApplication::clipboard()->clear();
    const QRect cela = k->Siatka->ProstokatCeli(k->Siatka->Col(), k->Siatka->Row());
    QTest::mouseDClick(k->Siatka, Qt::LeftButton, {}, cela.center());
    EXPECT_EQ(QApplication::clipboard()->text(), "17.03.2026");

    // The pointer over a day shows its planned time; the owner may change the hint.
    Ruch(k->Siatka, cela.center());
    EXPECT_TRUE(k->PanHint->isVisible());
    EXPECT_EQ(k->PanHint->text(), "8");
    k->NaMyszNaGrid = [](int, int, bool, bool&, QString& tekst) { tekst = QStringLiteral("inny"); };
    Ruch(k->Siatka, cela.center() + QPoint(1, 1));
    EXPECT_EQ(k->PanHint->text(), "inny");
    k->NaMyszNaGrid = [](int, int, bool, bool& pokaz, QString&) { pokaz = false; };
    Ruch(k->Siatka, cela.center());
    EXPECT_FALSE(k->PanHint->isVisible());

    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(k->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/HarmonogramOkno.png")));
    delete k;
    delete okno;
}

// The period a payroll-list editor takes from the view: Cancel gives nothing.
TEST(HarmonogramOkno, OkresDlaEdytoraListy)
{
    TharmonCP h;
    UtworzHarmonWzorcowy(2026, 2, h); // 7:35 a day
    h.GodnKalen.nazwisko = QStringLiteral("Nowak");
    h.GodnKalen.imie = QStringLiteral("Ewa");
    QWidget okno;
    okno.setGeometry(100, 100, 300, 200);
    okno.show();
    const auto zaznacz = [](Tcpkalen* k) {
        EXPECT_EQ(k->AktMsc(), 8);
        EXPECT_EQ(k->PanNazwisko->text(), "Nowak Ewa");
        k->WybierzDate(D(2026, 8, 10));
        k->BtnOd->click();
        k->WybierzDate(D(2026, 8, 16));
        k->BtnDo->click();
    };
    TdanePcp wynik;
    PrzyOknie(QStringLiteral("Tcpkalen"), [&](QWidget* w) {
        auto* k = dynamic_cast<Tcpkalen*>(w);
        ASSERT_NE(k, nullptr);
        zaznacz(k);
        k->reject();
    });
    EXPECT_FALSE(HarmonogramOkresu(&okno, h, 8, wynik));
    EXPECT_EQ(wynik.Data1, 0);

    PrzyOknie(QStringLiteral("Tcpkalen"), [&](QWidget* w) {
        auto* k = dynamic_cast<Tcpkalen*>(w);
        ASSERT_NE(k, nullptr);
        zaznacz(k);
        PrzyOknie(QStringLiteral("DlgInfoBox"), [](QWidget* p) { Kliknij(p, QStringLiteral("OK")); });
        k->BtnIle->click();
    });
    ASSERT_TRUE(HarmonogramOkresu(&okno, h, 8, wynik));
    // 10 to 16 August 2026: four days of 7:35, the 14th given off for the 15th.
    EXPECT_EQ(wynik.Data1, D(2026, 8, 10));
    EXPECT_EQ(wynik.Data2, D(2026, 8, 16));
    EXPECT_EQ(wynik.Nkal, 7);
    EXPECT_EQ(wynik.Ndni, 4);
    EXPECT_EQ(wynik.Czas, 4 * 455);
    EXPECT_DOUBLE_EQ(wynik.Fgodz, 30.33);
}
