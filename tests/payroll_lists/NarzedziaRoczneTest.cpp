// The year-so-far tools run from the payroll-list window over a real firm
// file: a card file of the earlier months of 2026 (pay 30 000,00 a month,
// brackets 0 at 12 % and 120 000 at 32 %, ceiling 282 600,00) and a list of
// the month with the salary and, after it, a bonus of 10 000,00; the cap of a
// list of 2026 and of 2027 against the ceilings typed for each year.
#include "Modalne.h"
#include "PlanszaTestowa.h"

#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/NarzedziaRoczne.h"
#include "payroll_lists/SpacerListy.h"
#include "dialogs/OknoCzekaj.h"
#include "payroll_lists/StronyPlac.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class NarzedziaRoczne : public PlanszaTestowa {
protected:
    int jan = 0;
    void SetUp() override
    {
        PlanszaTestowa::SetUp();
        FirmaTestu().Parametry().ProgiPodatku[2026] = {{0, 12, -3600}, {120000, 32, 10800}};
        UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::SredWyn30k, 2026, 282600);
        jan = Osoba(QStringLiteral("Abacki"), QStringLiteral("Jan"));
        WyborStopPodatku() = TwyborKorekt{};
        WyborOgraniczenia30() = TwyborKorekt{};
    }

    static QString Nazwa(int msc, int rok = 2026)
    {
        return TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
    }
    // A calculated payment, stored.
    static qint64 Wyplata(int idListy, int msc, int idOsoby, double placa, double procent = 12, int rok = 2026)
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = Nazwa(msc, rok);
        R.TypPlacy = tp_Pensja;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = placa;
        R.Godnosc.IDosoby = idOsoby;
        R.PrcPodatku = procent;
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    // The months before msc, one salary each, as a card file.
    TeleSpisuZest Kartoteka(int msc, int idOsoby)
    {
        return Kartoteka(2026, std::vector<double>(msc - 1, 30000), idOsoby);
    }
    // From January of the year one salary a month of the pay given, as a card file.
    TeleSpisuZest Kartoteka(int rok, const std::vector<double>& place, int idOsoby)
    {
        const int n = static_cast<int>(place.size());
        for (int m = 1; m <= n; ++m)
            Wyplata(Lista(Nazwa(m, rok), rok * 12 + m), m, idOsoby, place[m - 1], m > 4 ? 32 : 12, rok);
        const QString nazwa = rok == 2026 ? QStringLiteral("Kart") : QStringLiteral("Kart%1").arg(rok);
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_ZESTAWY (Nazwa, Tytul, KompletList, KompletWypl, "
                                               "RMpocz, RMkonc) VALUES (")
                                     + TtekstSQL::Wartosc(nazwa) + ", 'K', '1', '1', "
                                     + TtekstSQL::Wartosc(rok * 12 + 1) + "," + TtekstSQL::Wartosc(rok * 12 + n) + ")");
        TeleSpisuZest e;
        e.IDZESTAWY = static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());
        e.Nazwa = nazwa;
        e.ToKartoteka = true;
        return e;
    }
    // The cap dialog's line with the limit, as it names it ("282.600,00").
    static QString LimitDialogu(QWidget* d)
    {
        const QString poczatek = QStringLiteral("Aktualna wartość 30 krot. średn. wynagr. wpisana\njako parametr "
                                                "programu wynosi: \"");
        for (const QLabel* l : d->findChildren<QLabel*>())
            if (l->text().startsWith(poczatek) && l->text().endsWith(QStringLiteral("\" zł")))
                return l->text().mid(poczatek.size()).chopped(4);
        return QString();
    }
    // Answers the tool's dialog: the scope, the card file (none: the first list).
    static void Dialog(const TeleSpisuZest& kartoteka, bool calaLista, const char* obraz = nullptr)
    {
        WDialogu<TDlgKorektaRoczna>([kartoteka, calaLista, obraz](TDlgKorektaRoczna* d) {
            if (d->Wszystkie)
                (calaLista ? d->Wszystkie : d->Aktualna)->setChecked(true);
            if (kartoteka.IDZESTAWY == 0) {
                d->BrakKartoteki->setChecked(true);
            } else {
                d->Kartoteka = kartoteka;
                d->NazwaKartoteki->setText(kartoteka.Nazwa);
            }
            if (obraz) {
                QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
                d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/%1.png").arg(QLatin1String(obraz)));
            }
            d->OK->click();
        });
    }
    static void Uruchom(TLISforma* p, const char* akcja)
    {
        QAction* a = AkcjaListy(*p, QString::fromLatin1(akcja));
        ASSERT_NE(a, nullptr) << akcja;
        a->trigger();
    }
    static QString Tekst(qint64 id, const char* kolumna)
    {
        return Wartosc(TtekstSQL("SELECT COALESCE(") + QString::fromLatin1(kolumna)
                       + TtekstSQL(", '') FROM TBL_WYPLATY WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(id))
            .toString()
            .trimmed();
    }
    static double Pole(TLISforma* p, const char* pole) { return p->MP->PoleP(QString::fromLatin1(pole))->Liczba(); }
    static int Pokazano(const QString& poczatek)
    {
        int n = 0;
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            n += k.tekst.startsWith(poczatek) ? 1 : 0;
        return n;
    }
    static QString Raport(TLISforma* p) { return EdytorPlanszy(*p)->toPlainText(); }
};

TEST_F(NarzedziaRoczne, TheTaxRunMeasuresTheBonusWithTheSalaryWhateverTheViewsOrder)
{
    const TeleSpisuZest kartoteka = Kartoteka(5, jan);
    const int maj = Lista(Nazwa(5), 2026 * 12 + 5);
    const qint64 pensja = Wyplata(maj, 5, jan, 30000);
    const qint64 premia = Wyplata(maj, 5, jan, 10000);
    TLISforma* p = Otworz(maj, Nazwa(5));
    ASSERT_NE(p, nullptr);
    ZbiorDanych* ds = p->exDaneSet;
    ds->UstawPolaIndeksu(QStringLiteral("WarPlacyStaw")); // the bonus first
    ds->Pierwszy();
    ASSERT_EQ(ds->PoleONazwie(QStringLiteral("IDWYPLATY"))->Calkowita(), premia);

    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrTak, mrTak};
    Dialog(kartoteka, true, "KorektaStopPodatku");
    Uruchom(p, "AkcjaStopyPodatku");
    // D0 102 548: the salary 18,39 % with the split advance 4 413,44; the bonus after it 32 %.
    EXPECT_DOUBLE_EQ(Kolumna(pensja, "PrcPodatku"), 18.39);
    EXPECT_DOUBLE_EQ(Kolumna(pensja, "ZalPodatku"), 4413.44);
    EXPECT_DOUBLE_EQ(Kolumna(pensja, "DoUrzedu"), 4413);
    EXPECT_DOUBLE_EQ(Kolumna(premia, "PrcPodatku"), 32);
    EXPECT_EQ(ds->PolaIndeksu(), QStringLiteral("WarPlacyStaw")) << "the clerk's order comes back";
    const QString r = Raport(p);
    EXPECT_TRUE(r.startsWith(QStringLiteral("RAPORT O DOKONANYCH KOREKTACH"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Abacki Jan - Zmiana % podatku z 12 na 18,39"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Zmiana % podatku z 12 na 32"))) << r.toStdString();
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());

    // A one-payment run that changes nothing says so in a message.
    Skrypt().Wyczysc();
    Dialog(kartoteka, false);
    Uruchom(p, "AkcjaStopyPodatku");
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("RAPORT O DOKONANYCH KOREKTACH\r\n\r\nNie dokonano żadnych korekt"));
}

TEST_F(NarzedziaRoczne, TheCapRunKeepsTheLimitForTheBonusAndReportsTheSkipped)
{
    const TeleSpisuZest kartoteka = Kartoteka(10, jan);
    const int inny = Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa"));
    const int pazdziernik = Lista(Nazwa(10), 2026 * 12 + 10);
    const qint64 pensja = Wyplata(pazdziernik, 10, jan, 30000, 32);
    const qint64 premia = Wyplata(pazdziernik, 10, jan, 10000, 32);
    Wyplata(pazdziernik, 10, inny, 5000); // no payments in the card file
    const qint64 stary = Pensja(pazdziernik, Nazwa(10), inny, 1000, FormatWypJeden);
    TLISforma* p = Otworz(pazdziernik, Nazwa(10));
    ASSERT_NE(p, nullptr);

    Skrypt().Wyczysc();
    Dialog(kartoteka, true, "Ograniczenie30");
    Uruchom(p, "AkcjaOgranicz30");
    EXPECT_DOUBLE_EQ(Kolumna(pensja, "PodsEmeryt"), 12600);
    EXPECT_EQ(Tekst(pensja, "Kod30krotn"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(Kolumna(pensja, "DoWyplaty"), 16809.08);
    EXPECT_DOUBLE_EQ(Kolumna(premia, "PodsEmeryt"), 0);
    EXPECT_EQ(Tekst(premia, "Kod30krotn"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(Kolumna(stary, "DoWyplaty"), 0) << "format 1 is left as stored";
    const QString r = Raport(p);
    EXPECT_TRUE(r.startsWith(QStringLiteral("Spis osób, którym z różnych powodów, nie skorygowano podstaw"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Bąk Ewa  -  nie znaleziono wypłat w kartotece"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("których nie można przeliczyć: 1"))) << r.toStdString();

    // A second run keeps the capped base.
    Dialog(kartoteka, true);
    Uruchom(p, "AkcjaOgranicz30");
    EXPECT_DOUBLE_EQ(Kolumna(pensja, "PodsEmeryt"), 12600);
    EXPECT_DOUBLE_EQ(Kolumna(premia, "PodsEmeryt"), 0);
}

TEST_F(NarzedziaRoczne, TheCapTakesTheLimitOfTheListsYearAndNoOtherYearsValue)
{
    // Each year: nine salaries of 30 000,00 and 12 600,00 in October, pension bases 282 600,00.
    std::vector<double> place(9, 30000);
    place.push_back(12600);
    const TeleSpisuZest kartoteka2026 = Kartoteka(2026, place, jan);
    const TeleSpisuZest kartoteka2027 = Kartoteka(2027, place, jan);
    const int grudzien = Lista(Nazwa(12), 2026 * 12 + 12);
    const qint64 grudniowa = Wyplata(grudzien, 12, jan, 30000, 32);
    const int listopad = Lista(Nazwa(11, 2027), 2027 * 12 + 11);
    const qint64 listopadowa = Wyplata(listopad, 11, jan, 30000, 32, 2027);

    // Base 0: 30 000,00 - 735,00 - 2 633,85 (9 % of 29 265,00) - 8 985 (32 % of 29 015 less 300) = 17 646,15.
    // Base 17 400,00: 1 698,24 + 261,00 + 735,00 = 2 694,24; health 9 % of 27 305,76 = 2 457,52;
    // tax 32 % of 27 056 less 300 = 8 357,92 -> 8 358; 30 000,00 - 2 694,24 - 2 457,52 - 8 358 = 16 490,24.
    struct {
        const char* opis;
        double limit2027; // typed for 2027; 0: none
        int idListy, rok, msc;
        qint64 wyplata;
        TeleSpisuZest kartoteka;
        const char* limit;
        double podstawa, emerytalnaOsoby, doWyplaty;
    } const przypadki[] = {
        {"December 2026", 0, grudzien, 2026, 12, grudniowa, kartoteka2026, "282.600,00", 0, 0, 17646.15},
        {"November 2027, 2026's carried", 0, listopad, 2027, 11, listopadowa, kartoteka2027, "282.600,00", 0, 0,
         17646.15},
        {"December 2026, 300 000,00 typed for 2027", 300000, grudzien, 2026, 12, grudniowa, kartoteka2026, "282.600,00",
         0, 0, 17646.15},
        {"November 2027, 300 000,00 typed for 2027", 300000, listopad, 2027, 11, listopadowa, kartoteka2027,
         "300.000,00", 17400, 1698.24, 16490.24},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::SredWyn30k, 2027, c.limit2027);
        TLISforma* p = Otworz(c.idListy, Nazwa(c.msc, c.rok));
        ASSERT_NE(p, nullptr);
        QString limit;
        WDialogu<TDlgKorektaRoczna>([&limit, &c](TDlgKorektaRoczna* d) {
            limit = LimitDialogu(d);
            d->Wszystkie->setChecked(true);
            d->KazdaWyplata->setChecked(true); // a capped payment is capped again
            d->Kartoteka = c.kartoteka;
            d->NazwaKartoteki->setText(c.kartoteka.Nazwa);
            d->OK->click();
        });
        Skrypt().Wyczysc();
        Uruchom(p, "AkcjaOgranicz30");
        EXPECT_TRUE(Skrypt().bledy.empty()) << Skrypt().bledy.front().toStdString();
        EXPECT_EQ(limit, QLatin1String(c.limit));
        EXPECT_DOUBLE_EQ(Kolumna(c.wyplata, "PodsEmeryt"), c.podstawa);
        EXPECT_DOUBLE_EQ(Kolumna(c.wyplata, "PodsRentow"), c.podstawa);
        EXPECT_DOUBLE_EQ(Kolumna(c.wyplata, "WartEmerOs"), c.emerytalnaOsoby);
        EXPECT_EQ(Tekst(c.wyplata, "Kod30krotn"), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(Kolumna(c.wyplata, "DoWyplaty"), c.doWyplaty);
        plansza->ERR_KREOWANIA = true; // closes without asking
        delete plansza.data();
    }
}

TEST_F(NarzedziaRoczne, AClearedLimitIsTheLawsNeverZeroAndTheLinksReachTheirTools)
{
    const int maj = Lista(Nazwa(5), 2026 * 12 + 5);
    Wyplata(maj, 5, jan, 30000);
    TLISforma* p = Otworz(maj, Nazwa(5));
    ASSERT_NE(p, nullptr);
    // The firm's own 290 000,00 typed and cleared: the year's limit is the law's, the tool runs.
    UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::SredWyn30k, 2026, 290000);
    UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::SredWyn30k, 2026, 0);
    QString limit;
    WDialogu<TDlgKorektaRoczna>([&limit](TDlgKorektaRoczna* d) {
        limit = LimitDialogu(d);
        d->Anuluj->click();
    });
    Skrypt().Wyczysc();
    Uruchom(p, "AkcjaOgranicz30");
    EXPECT_TRUE(Skrypt().bledy.empty()) << Skrypt().bledy.front().toStdString();
    EXPECT_EQ(limit, QStringLiteral("282.600,00"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";

    // The link of the pay page runs the tax tool: its dialog comes up.
    bool dialog = false;
    WDialogu<TDlgKorektaRoczna>([&](TDlgKorektaRoczna* d) {
        dialog = d->Rodzaj == nr_StopyPodatku;
        d->Anuluj->click();
    });
    QAbstractButton* link = p->Strony->Przycisk(QStringLiteral("LinkKoryguj"));
    ASSERT_NE(link, nullptr);
    link->setEnabled(true);
    link->click();
    EXPECT_TRUE(dialog);
}

TEST_F(NarzedziaRoczne, TheReportsShowBothSourcesAndTheExemptionsTogether)
{
    const int maj = Lista(Nazwa(5), 2026 * 12 + 5);
    Wyplata(maj, 5, jan, 30000);
    TLISforma* p = Otworz(maj, Nazwa(5));
    ASSERT_NE(p, nullptr);
    Dialog(TeleSpisuZest{}, false, "Koszty50");
    Uruchom(p, "AkcjaKoszty50p");
    EXPECT_TRUE(Raport(p).contains(QStringLiteral("Źródło kartoteka: - NIE dotyczy"))) << Raport(p).toStdString();
    EXPECT_TRUE(Raport(p).contains(QStringLiteral("limit = 120000,00"))) << Raport(p).toStdString();
    Dialog(TeleSpisuZest{}, false, "SumyZwolnien");
    Uruchom(p, "AkcjaUlgaXX");
    EXPECT_TRUE(Raport(p).contains(QStringLiteral("Razem wszystkie zwolnienia – wykorzystano: 0,00    pozostało: 85528,00")))
        << Raport(p).toStdString();
}

TEST_F(NarzedziaRoczne, TheEmployersEarlierPPKComesFromTheChosenSet)
{
    const TeleSpisuZest zestaw = Kartoteka(5, jan); // April's salary has no employer PPK
    const int maj = Lista(Nazwa(5), 2026 * 12 + 5);
    Wyplata(maj, 5, jan, 30000);
    TLISforma* p = Otworz(maj, Nazwa(5));
    ASSERT_NE(p, nullptr);
    WDialogu<TDlgImportPPK>([zestaw](TDlgImportPPK* d) {
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ImportPPK.png"));
        d->Zestaw = zestaw;
        d->accept();
    });
    double kwota = 5;
    EXPECT_EQ(ImportujPPKplatnika(*p, kwota), 2);
    EXPECT_EQ(kwota, 0);
}

TEST_F(NarzedziaRoczne, ACancelStopsTheTaxRunAndTheWalkStopsAtTheWaitWindowsCancel)
{
    const TeleSpisuZest kartoteka = Kartoteka(5, jan);
    const int ewa = Osoba(QStringLiteral("Bąk"), QStringLiteral("Ewa"));
    const int maj = Lista(Nazwa(5), 2026 * 12 + 5);
    const qint64 pierwsza = Wyplata(maj, 5, jan, 30000);
    const qint64 druga = Wyplata(maj, 5, ewa, 30000); // no card-file payments: reported, not asked
    TLISforma* p = Otworz(maj, Nazwa(5));
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrAnuluj};
    Dialog(kartoteka, true);
    Uruchom(p, "AkcjaStopyPodatku");
    EXPECT_DOUBLE_EQ(Kolumna(pierwsza, "PrcPodatku"), 12) << "nothing is written for the cancelled payment";
    EXPECT_EQ(Pokazano(QStringLiteral("Operacja przerwana przez użytkownika")), 1);
    EXPECT_FALSE(Raport(p).contains(QStringLiteral("Bąk Ewa"))) << "the walk stopped there";
    EXPECT_DOUBLE_EQ(Kolumna(druga, "PrcPodatku"), 12);

    // The wait window's Cancel ends a walk after the payment in hand.
    ASSERT_NE(p->DlgCzekaj, nullptr);
    TspacerListy spacer(*p, *p->MP);
    spacer.ZAnulowaniem = true;
    int krokow = 0;
    const TwynikSpaceru w = spacer.Wykonaj([&] {
        ++krokow;
        p->DlgCzekaj->Fanulowano = true;
    });
    EXPECT_EQ(krokow, 1);
    EXPECT_TRUE(w.Przerwano);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

TEST_F(NarzedziaRoczne, TheFtttButtonTakesMinusOneWhenTheSetHasNoEmployerPPK)
{
    const TeleSpisuZest zestaw = Kartoteka(5, jan);
    const int maj = Lista(Nazwa(5), 2026 * 12 + 5);
    const qint64 id = Wyplata(maj, 5, jan, 30000);
    FirmaTestu().Wartosci().JestPPK = true;
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET RodzPPK = '1' WHERE IDWYPLATY = ")
                                 + TtekstSQL::Wartosc(id));
    TLISforma* p = Otworz(maj, Nazwa(5));
    ASSERT_NE(p, nullptr);
    QAbstractButton* b = p->Strony->Przycisk(QStringLiteral("BtnFttt"));
    ASSERT_NE(b, nullptr);
    b->setEnabled(true);
    WDialogu<TDlgImportPPK>([zestaw](TDlgImportPPK* d) {
        d->Zestaw = zestaw;
        d->accept();
    });
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    b->click();
    EXPECT_EQ(Pokazano(QStringLiteral("W zestawieniu nie znaleziono składek PPK płatnika.")), 1);
    EXPECT_DOUBLE_EQ(Pole(p, "Fttt"), -1);
    p->ZapiszZmiany();
    EXPECT_DOUBLE_EQ(Kolumna(id, "Fttt"), -1);
}

} // namespace
