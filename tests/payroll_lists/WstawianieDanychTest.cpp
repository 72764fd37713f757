// The batch preparation of a list from the list window's "Edycja" menu: a
// typical set put into one payment or the whole list, old data cleared, and
// the current data fetched from HR, the schedule and the register; the three
// dialogs, their remembered choices and the check of the components.
#include "Modalne.h"
#include "Podmiana.h"
#include "PlanszaListyTestowa.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/WstawianieDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// Builds a serial date from year, month and day, for the register entries and HR dates below.
TDataSeryjna DWstawianieDanych(int r, int m, int d) { return KodujDate(r, m, d); }

TopisSkladnika TypSkl(const char* symbol, bool minus, const char* czyta, int kodZus = 0)
{
    TopisSkladnika o;
    o.SKsymbol = QString::fromUtf8(symbol);
    o.SKnazwa = QString::fromUtf8(symbol) + QStringLiteral(" opis");
    o.SKminus = minus;
    o.SKkodZus = kodZus;
    o.SKmetoda = me_KwotaKlw;
    o.SKczytaj = QString::fromUtf8(czyta);
    o.SKlogika[0] = o.SKlogika[1] = true;
    return o;
}

// Grabs a window into the build folder.
void ObrazWstawianieDanych(QWidget* w, const char* nazwa)
{
    // mkpath also succeeds when the folder already exists. The expectation fails only if the PNG
    // cannot be written.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa) +
                               QStringLiteral(".png")));
}

// Acts on the next dialog of type DWstawianieDanych; a dialog left open fails the test.
template <class Dlg>
void WOknie(std::function<void(Dlg*)> akcja)
{
    // After the action, a dialog that is still visible is reported as a failure and rejected, so
    // the action that opened it can go on.
    WDialogu<Dlg>([akcja](Dlg* d) {
        akcja(d);
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            d->reject();
        }
    });
}

// Fixture for the batch preparation of a list. SetUp installs twelve component descriptions and
// two 2026 constants, and resets the three remembered dialog choices. The firm's special
// components, benefits and remembered choices are captured at construction and put back in
// TearDown.
class Wstawianie : public PlanszaListy {
protected:
    // These members are initialized before SetUp runs, so they hold the state from before the
    // fixture changes anything.
    TtablicaSKspec zapisSpec = FirmaTestu().Skladniki().SKspec;
    std::array<TopisSkladnika, LiczbaAbsencSwiadcz> zapisSwiadczen = FirmaTestu().Skladniki().Swiadczenia;
    bool zapisZeruj = ZapamietaneZerujZestawu();
    TopcjeLisCzyscStare zapisCzysc = ZapamietaneCzyszczenie();
    OpcjeWstawiania zapisWstaw = ZapamietaneWstawianie();

    void SetUp() override
    {
        PlanszaListy::SetUp();
        // The order matters to the tests below: Opisy[0] is PREM and Opisy[2] is Zcwyn (code 331).
        // The minus components are the ones subtracted for days of absence. Codes 313, 331 and 314
        // tie ZCH, Zcwyn and ZWYP to the sickness, employer-paid sickness and accident benefits.
        FirmaTestu().Skladniki().Opisy = {TypSkl("PREM", false, "W"),         TypSkl("ZCH", false, "WD", 313),
                           TypSkl("Zcwyn", false, "WD", 331),  TypSkl("ZWYP", false, "WD", 314),
                           TypSkl("Nadg5", false, "WG"),       TypSkl("Nadg1", false, "WG"),
                           TypSkl("GoNoc", false, "WG"),       TypSkl("Urlop", false, "WDG"),
                           TypSkl("DniCh", true, "WD"),        TypSkl("DniAb", true, "WD"),
                           TypSkl("DniNn", true, "WD"),        TypSkl("Ubpla", true, "WD")};
        PrzypiszSkladnikiSwiadczen(FirmaTestu().Skladniki());
        // 2026's minimum wage (4 806,00) and parental base (5 652,00) bound the parental base. For
        // example, 75 % of 4 806,00 is 3 604,50.
        UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::MiniWynagr, 2026, 4806.00);
        UstawWlasnaStala(FirmaTestu().Parametry().StaleRoczne, TstalaRoku::PodUspWych, 2026, 5652.00);
        // Zeroing is ticked, clearing takes its defaults, and insertion takes default options, so
        // each test sees the dialogs as first opened.
        ZapamietaneZerujZestawu() = true;
        ZapamietaneCzyszczenie() = DomyslneCzyszczenie();
        ZapamietaneWstawianie() = OpcjeWstawiania{};
    }
    void TearDown() override
    {
        // The base tear-down runs first, and only then are the captured values put back.
        PlanszaListy::TearDown();
        FirmaTestu().Skladniki().SKspec = zapisSpec;
        FirmaTestu().Skladniki().Swiadczenia = zapisSwiadczen;
        ZapamietaneZerujZestawu() = zapisZeruj;
        ZapamietaneCzyszczenie() = zapisCzysc;
        ZapamietaneWstawianie() = zapisWstaw;
    }

    // A person insured in full since 2020 (pension, disability, sickness,
    // accident, health, both funds), born in 1990.
    static int Pracownik(const QString& nazwisko, bool emerytalne = true)
    {
        // Insured in full unless emerytalne is false, which leaves the pension duty off while all
        // other insurances and funds stay on.
        const int id = Osoba(nazwisko, QStringLiteral("Jan"));
        FirmaTestu().Baza()->Wykonaj(
            TtekstSQL("UPDATE TBL_KADRY SET ObowUemeryt = ") + TtekstSQL::Wartosc(emerytalne ? "1" : "0") +
            ", ObowUrentow = '1', ObowUchorob = '1', ObowUwypadk = '1', DataObowUspole = '2020-01-01', "
            "DataObowUzdrow = '2020-01-01', DataObowFpracy = '2020-01-01', DataObowFGSP = '2020-01-01', "
            "Urodzony = '1990-05-05', Zatrudniony = '2020-01-01' WHERE IDOSOBY = " +
            TtekstSQL::Wartosc(id));
        return id;
    }
    // The column name is concatenated into the SQL as given. Only the value goes through Wartosc.
    // The tests below pass an empty QVariant to clear a column.
    static void Kadry(int id, const char* kolumna, const QVariant& v)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ") + QString::fromLatin1(kolumna) + " = " +
                                     TtekstSQL::Wartosc(v) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    // A salary payment of type "P" without a scheme.
    static qint64 Wyplata(int idListy, int idOsoby, double placa, int format = FormatWypDrugi)
    {
        // The default format is FormatWypDrugi. FormatWypJeden payments are the ones a whole-list
        // run skips and counts as "format 1".
        TrekordPlac R;
        R.Czysc();
        R.TypPlacy = tp_Pensja;
        R.WarPlacyStaw = placa;
        R.NformatWyp = format;
        R.Godnosc.IDosoby = idOsoby;
        return DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    }
    static std::vector<TskladnikPlacy> Skladniki(qint64 id)
    {
        std::vector<TskladnikPlacy> w;
        // Slots Skladnik1 to Skladnik12 are read in order, and empty slots are skipped. The vector
        // therefore holds only filled slots, in slot order.
        for (int n = 1; n <= 12; ++n) {
            const QString t = Tekst(id, QStringLiteral("Skladnik%1").arg(n).toLatin1().constData());
            if (t.isEmpty())
                continue;
            TskladnikPlacy s;
            s.CzytajZeStringu(t, FirmaTestu().Skladniki());
            w.push_back(s);
        }
        return w;
    }
    static std::vector<TdefiAbsSwiadcz> Swiadczenia(qint64 id)
    {
        std::vector<TdefiAbsSwiadcz> w;
        // Slots Absencja1 to Absencja8 are read the same way, skipping empty ones.
        for (int n = 1; n <= 8; ++n) {
            const QString t = Tekst(id, QStringLiteral("Absencja%1").arg(n).toLatin1().constData());
            if (t.isEmpty())
                continue;
            TdefiAbsSwiadcz d;
            d.LadujString(t);
            w.push_back(d);
        }
        return w;
    }
    // "symbol days hours from-to" of each component, for comparing whole tables.
    static QStringList Opis(const std::vector<TskladnikPlacy>& l)
    {
        // Days and hours show as 0 when the description has no such field. A component without
        // dates gives "-", as in "PREM 0 0 -".
        QStringList w;
        for (const TskladnikPlacy& s : l) {
            const TopisSkladnika& o = s.SKopis;
            w << QStringLiteral("%1 %2 %3 %4-%5")
                     .arg(o.SKsymbol)
                     .arg(o.JestOpisDni() ? s.SKodczyt[o.PozycjaDni()] : 0)
                     .arg(o.JestOpisGodz() ? s.SKodczyt[o.PozycjaGodz()] : 0)
                     .arg(s.SKpoczCh, s.SKstopCh);
        }
        return w;
    }
    static QStringList Opis(const std::vector<TdefiAbsSwiadcz>& l)
    {
        QStringList w;
        for (const TdefiAbsSwiadcz& d : l)
            w << QStringLiteral("%1 %2-%3 %4").arg(d.NumerSw).arg(d.Od_Dnia, d.Do_Dnia).arg(d.Dni_Wyp);
        return w;
    }
    void Kalendarz(int idOsoby, int rok)
    {
        // A person's schedule is the year's template schedule assigned to that person. The save
        // must succeed, or the test stops here.
        TModulCzas mcp{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TharmonCP h;
        UtworzHarmonWzorcowy(rok, 0, h);
        h.GodnKalen.IDosoby = idOsoby;
        ASSERT_TRUE(mcp.ZapiszKalendarzOsoby(h, true));
    }
    static void Wpis(int idOsoby, TrodzajPas r, TDataSeryjna od, TDataSeryjna doD, int godzin = 0)
    {
        TModulCzas mcp{nullptr, FirmaTestu().Baza(), ZalogujAdministratora()};
        TnotaPas n;
        n.Inicjuj(r);
        n.aRok = RokDaty(od);
        n.aMies = MscDaty(od);
        n.Ktoto.IDosoby = idOsoby;
        n.Dpas.OdData = od;
        n.Dpas.DataDo = doD;
        n.Dpas.Godzin = godzin;
        // An entry with hours is flagged as hours of a period; one without hours is a day entry.
        if (godzin > 0)
            n.Dpas.Flagi = FlagaPasCzasOkresu;
        // The register view is opened for the year of the entry's start date, written to, and
        // closed again.
        mcp.OtworzWidokRejestru(n.aRok, 0, n.Ktoto, 0);
        mcp.NotujPozycjeRejestru(true, n);
        mcp.ZamknijWidokRejestru();
    }
    static void Akcja(TLISforma* p, const char* nazwa)
    {
        // The action must exist, be visible and be enabled. A hidden or greyed action fails the
        // test instead of being triggered.
        QAction* a = AkcjaListy(*p, QString::fromLatin1(nazwa));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << nazwa;
        a->trigger();
    }
    // Set 1 put into the whole list; the message it ends with, lines split by "|".
    static QString ZestawJedenWszystkim(TLISforma* p)
    {
        Skrypt().Wyczysc();
        // The single OK answers the confirmation that the whole-list run asks first.
        Skrypt().odpowiedzi = {mrOK};
        WOknie<TLisWstawStale>([](TLisWstawStale* o) {
            o->CHwszyscy->setChecked(true);
            o->Bzestaw[1]->click();
        });
        Akcja(p, "AkcjaWstawTypowe");
        QString tekst = Skrypt().OstatniTekst();
        // The message's \r breaks become "|", so the expected texts below can be compared as one
        // string.
        tekst.replace(u'\r', u'|');
        return tekst;
    }
    static void Zapisz(TLISforma* p)
    {
        // A one-payment run leaves the payment in edit for the clerk to post, so the test posts it
        // itself. Whole-list runs leave nothing in edit.
        if (p->exDaneSet->JestEdycja())
            p->ZapiszZmiany();
    }
    void NaOsobie(TLISforma* p, const QString& nazwisko)
    {
        ASSERT_TRUE(p->exDaneSet->Lokalizuj(QStringLiteral("NAZWISKO"), nazwisko));
    }
    // The current data with only "Typ i wartość wynagrodzenia z kadr" ticked
    // (and days and hours when asked), no scheme.
    static void TylkoTypIWartosc(TLisWstawNowe* d, bool wszyscy, bool dniGodziny = false)
    {
        (wszyscy ? d->RBwszystkie : d->RBaktualna)->setChecked(true);
        // Flag 0 is the type and value of pay from HR. Flag 1 is days and hours, ticked only when
        // dniGodziny asks for it. The other six are cleared.
        for (int i = 0; i < 8; ++i)
            d->CHflagi[i]->setChecked(i == 0 || (i == 1 && dniGodziny));
        d->CHschemat->setChecked(false);
        d->Bok->click();
    }
    // The stored payment is its own recalculation: recalculating it changes no column.
    void RownaPrzeliczeniu(TLISforma* p, const QString& nazwisko)
    {
        NaOsobie(p, nazwisko);
        // If recalculating puts the set into edit, some column changed. The edit is then cancelled
        // so the next person starts from the stored payment.
        p->MP->PrzeliczWiersz();
        EXPECT_FALSE(p->MP->Place->JestEdycja());
        if (p->MP->Place->JestEdycja())
            p->MP->Place->Anuluj();
    }
};

} // namespace

// ------------------------------------------------------------- typical sets

TEST_F(Wstawianie, SetOneOnOnePaymentAndOnTheWholeListFollowsHrAndNetsToTheGrosz)
{
    QString nazwa;
    // A February 2024 list. Bąk is insured without pension, and Cichy's payment has format 1.
    const int idListy = NowaLista(nazwa, 2024, 2);
    const qint64 a = Wyplata(idListy, Pracownik(QStringLiteral("Abacki")), 5000);
    const qint64 b = Wyplata(idListy, Pracownik(QStringLiteral("Bąk"), false), 5000);
    const qint64 c = Wyplata(idListy, Pracownik(QStringLiteral("Cichy")), 5000, FormatWypJeden);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);

    // One payment: the current one, left for the clerk to post.
    NaOsobie(p, QStringLiteral("Abacki"));
    // CHzeruj starts ticked because SetUp stored true as the remembered choice.
    WOknie<TLisWstawStale>([](TLisWstawStale* d) {
        ObrazWstawianieDanych(d, "LisWstawStale");
        EXPECT_TRUE(d->CHzeruj->isChecked());
        d->Bzestaw[1]->click();
    });
    Akcja(p, "AkcjaWstawTypowe");
    // Set 1 on the current payment leaves that payment in edit until posted.
    EXPECT_TRUE(p->exDaneSet->JestEdycja());
    Zapisz(p);
    // 9,76 + 1,50 + 2,45 % of 5 000,00 = 685,50; health 9 % of 4 314,50 = 388,31;
    // tax 12 % of 4 065 less 300 = 188: 5 000,00 - 685,50 - 388,31 - 188 = 3 738,19.
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 3738.19);
    // Bąk's payment was not touched by the one-payment run, so its net is still the stored 0.
    EXPECT_DOUBLE_EQ(Kolumna(b, "DoWyplaty"), 0);

    // The whole list after the confirmation; Bąk owes no pension contribution.
    Skrypt().Wyczysc();
    // The single OK answers the confirmation, which is the first message shown.
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisWstawStale>([](TLisWstawStale* d) {
        d->CHwszyscy->setChecked(true);
        d->Bzestaw[1]->click();
    });
    Akcja(p, "AkcjaWstawTypowe");
    ASSERT_FALSE(Skrypt().pokazane.empty());
    EXPECT_EQ(Skrypt().pokazane.front().tekst,
              QStringLiteral("Czy na pewno wstawić zestaw parametrów\rdo plansz  WSZYSTKICH  osób na liście ?"));
    // The closing message counts the format-1 payments the run skipped: only Cichy's.
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("Pominięto wypłaty w formacie \"1\" (01.2022 - 06.2022), których nie można przeliczyć: 1"));
    // Running the set again over Abacki gives the same net.
    EXPECT_DOUBLE_EQ(Kolumna(a, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kolumna(b, "ProcEmerOs"), 0);
    EXPECT_DOUBLE_EQ(Kolumna(b, "ProcEmerZa"), 0);
    EXPECT_DOUBLE_EQ(Kolumna(b, "ProcRentOs"), 1.5);
    // 1,50 + 2,45 % = 197,50; health 9 % of 4 802,50 = 432,23; tax 12 % of
    // 4 553 less 300 = 246: 5 000,00 - 197,50 - 432,23 - 246 = 4 124,27.
    EXPECT_DOUBLE_EQ(Kolumna(b, "DoWyplaty"), 4124.27);
    // The format-1 payment keeps its stored 0 for the payer's pension.
    EXPECT_DOUBLE_EQ(Kolumna(c, "ProcEmerZa"), 0); // format 1: left as stored
    // No transaction is left open after the whole-list run.
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

TEST_F(Wstawianie, TheTypicalSetPaysAPersonWithAnAccountInHrByTransfer)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const int jan = Pracownik(QStringLiteral("Abacki"));
    // An account in HR makes the set pay Abacki wholly by transfer. Bąk has none and is paid in
    // cash.
    Kadry(jan, "Konto", QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    const int ewa = Pracownik(QStringLiteral("Bąk"));
    const int olek = Pracownik(QStringLiteral("Cichy"));
    Kadry(olek, "Konto", QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    const qint64 a = Wyplata(idListy, jan, 5000);
    const qint64 b = Wyplata(idListy, ewa, 5000);
    TrekordPlac R;
    R.Czysc();
    R.TypPlacy = tp_Pensja;
    R.WarPlacyStaw = 5000;
    // A split already on the payment is kept, and the net is divided by it.
    R.ProcentGP = 40; // the clerk's own split stays
    R.Godnosc.IDosoby = olek;
    const qint64 c = DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisWstawStale>([](TLisWstawStale* d) {
        d->CHwszyscy->setChecked(true);
        d->Bzestaw[1]->click();
    });
    Akcja(p, "AkcjaWstawTypowe");
    // Net 3 738,19 each (as above): wholly by transfer, in cash, and 40 % = 1 495,28 by transfer.
    EXPECT_DOUBLE_EQ(Kolumna(a, "ProcentGP"), 100);
    EXPECT_DOUBLE_EQ(Kolumna(a, "WartoscGP"), 3738.19);
    EXPECT_EQ(Tekst(a, "JakPlacic"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Kolumna(b, "ProcentGP"), 0);
    EXPECT_DOUBLE_EQ(Kolumna(b, "WartoscGP"), 0);
    EXPECT_DOUBLE_EQ(Kolumna(b, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kolumna(c, "ProcentGP"), 40);
    EXPECT_DOUBLE_EQ(Kolumna(c, "WartoscGP"), 1495.28);
    EXPECT_EQ(Tekst(c, "JakPlacic"), QStringLiteral("2"));
}

TEST_F(Wstawianie, TheSchemeIsAdaptedToWhatHrSaysIsDue)
{
    // The month index is year × 12 + month: 2024 × 12 + 2 = 24 290.
    const int rm = 2024 * 12 + 2;
    TrekordKadr pelny;
    // The baseline HR record owes every insurance and both funds from 2020. Each case below
    // changes a copy of it.
    pelny.ObowUemeryt = pelny.ObowUrentow = pelny.ObowUchorob = pelny.ObowUwypadk = true;
    pelny.DataObowUspole = pelny.DataObowUzdrow = pelny.DataObowFPracy = pelny.DataObowFGwaSw = DWstawianieDanych(2020, 1, 1);
    const TschematPlacowy s1 = FirmaTestu().Parametry().SchematyPlacowe[1];
    int pytan = 0;
    // Counts every call and answers 2. It is passed where no question may be asked, so pytan must
    // stay 0.
    const TpytaniePPK nigdy = [&](const QString&, const QString&) { return ++pytan, 2; };

    struct Przypadek {
        const char* opis;
        std::function<void(TrekordKadr&, TschematPlacowy&)> zmien;
        std::function<void(const TschematPlacowy&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"no pension insurance", [](TrekordKadr& k, TschematPlacowy&) { k.ObowUemeryt = false; },
         [](const TschematPlacowy& s) {
             EXPECT_EQ(s.spSklaEmerOs, 0);
             EXPECT_EQ(s.spSklaEmerZa, 0);
             EXPECT_EQ(s.spSklaRentOs, 1.5);
         }},
        {"the person's pension 0 keeps the payer's",
         [](TrekordKadr& k, TschematPlacowy& s) {
             k.ObowUemeryt = false;
             s.spSklaEmerOs = 0;
             s.spSklaEmerZa = 2.5;
         },
         [](const TschematPlacowy& s) { EXPECT_EQ(s.spSklaEmerZa, 2.5); }},
        {"no health, no Labour Fund, no accident",
         [](TrekordKadr& k, TschematPlacowy&) {
             k.DataObowUzdrow = 0;
             k.DataObowFPracy = 0;
             k.ObowUwypadk = false;
         },
         [](const TschematPlacowy& s) {
             EXPECT_EQ(s.spSklaZdrowo, 0);
             EXPECT_EQ(s.spFunduPracy, 0);
             EXPECT_FALSE(s.spJestWypadk);
             EXPECT_EQ(s.spFunduGwaSw, 0.1);
             EXPECT_EQ(s.spSklaChorob, 2.45);
         }},
        {"pension and disability only voluntary: no Labour Fund",
         [](TrekordKadr& k, TschematPlacowy&) {
             k.ObowUemeryt = k.ObowUrentow = false;
             k.DobrUemeryt = k.DobrUrentow = true;
         },
         [](const TschematPlacowy& s) {
             EXPECT_EQ(s.spFunduPracy, 0);
             EXPECT_EQ(s.spFunduGwaSw, 0.1);
         }},
        {"sickness and the guaranteed-benefits fund",
         [](TrekordKadr& k, TschematPlacowy&) {
             k.ObowUchorob = false;
             k.DataObowFGwaSw = DWstawianieDanych(2024, 3, 1); // due only from March
         },
         [](const TschematPlacowy& s) {
             EXPECT_EQ(s.spSklaChorob, 0);
             EXPECT_EQ(s.spFunduGwaSw, 0);
             EXPECT_EQ(s.spSklaZdrowo, 9);
         }},
    };
    // Fresh copies of the HR record and of scheme 1 for each case keep the cases independent.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TrekordKadr k = pelny;
        TschematPlacowy s = s1;
        p.zmien(k, s);
        DopasujSchematDoKadr(k, rm, FirmaTestu().Wartosci().JestPPK, s, nigdy);
        p.sprawdz(s);
    }
    // With the firm outside PPK, no case asks the PPK question.
    EXPECT_EQ(pytan, 0); // the firm is not in PPK

    // PPK: sums that differ by less than a hundredth ask nothing.
    FirmaTestu().Wartosci().JestPPK = true;
    ASSERT_TRUE(FirmaTestu().Wartosci().JestPPK);
    TrekordKadr k = pelny;
    k.Godnosc.nazwisko = QStringLiteral("Nowak");
    k.Godnosc.imie = QStringLiteral("Ewa");
    // HR holds 1,5 + 0,5 = 2,0 and the scheme 1,5 + 0,505 = 2,005. They differ by 0,005, which is
    // under a hundredth, so nothing is asked and the scheme keeps 0,505.
    k.ProcentPPKzak = 1.5;
    k.ProcentPPKoso = 0.5;
    TschematPlacowy s = s1;
    s.spProcPPKzak = 1.5;
    s.spProcPPKoso = 0.505;
    DopasujSchematDoKadr(k, rm, FirmaTestu().Wartosci().JestPPK, s, nigdy);
    EXPECT_EQ(pytan, 0);
    EXPECT_EQ(s.spProcPPKoso, 0.505);
    // 2,0 against 2,5 asks; No keeps the scheme, Yes takes HR's four percents.
    s.spProcPPKoso = 1.0;
    QString naglowek, tekst;
    int odpowiedz = 2;
    const TpytaniePPK pytaj = [&](const QString& n, const QString& t) {
        naglowek = n;
        tekst = t;
        return odpowiedz;
    };
    DopasujSchematDoKadr(k, rm, FirmaTestu().Wartosci().JestPPK, s, pytaj);
    // The question's heading is the surname then the first name, and its body gives both sums.
    EXPECT_EQ(naglowek, QStringLiteral("Nowak Ewa"));
    EXPECT_EQ(tekst, QStringLiteral("W kadrach  zanotowana suma składek na PPK = 2|W zestawie parametrów suma składek "
                                    "na PPK = 2,5|||       Czy wpisać składki z kadr ?"));
    EXPECT_EQ(s.spProcPPKoso, 1.0);
    // Answer 1 copies HR's base and additional percents for both payer and person: 1,5, 0,5, 0,25
    // and 0,75.
    odpowiedz = 1;
    k.ProcPPKdodZak = 0.25;
    k.ProcPPKdodOso = 0.75;
    DopasujSchematDoKadr(k, rm, FirmaTestu().Wartosci().JestPPK, s, pytaj);
    EXPECT_EQ(s.spProcPPKzak, 1.5);
    EXPECT_EQ(s.spProcPPKoso, 0.5);
    EXPECT_EQ(s.spDodaPPKzak, 0.25);
    EXPECT_EQ(s.spDodaPPKoso, 0.75);
    // The scheme's sum becomes 4 + 0,5 + 0,25 + 0,75 = 5,5 against HR's 3,0, so the question is
    // asked. Answer 3 throws EPrzerwanie.
    odpowiedz = 3;
    s.spProcPPKzak = 4;
    EXPECT_THROW(DopasujSchematDoKadr(k, rm, FirmaTestu().Wartosci().JestPPK, s, pytaj), EPrzerwanie);
    // A person outside PPK gets none.
    k.ProcentPPKzak = 0;
    // With no payer percent in HR, all four PPK percents are set to 0 without a question.
    DopasujSchematDoKadr(k, rm, FirmaTestu().Wartosci().JestPPK, s, nigdy);
    EXPECT_EQ(s.spProcPPKzak + s.spProcPPKoso + s.spDodaPPKzak + s.spDodaPPKoso, 0);
}

// A fund the set holds and HR says the person does not owe is left out, and
// the clerk is told whom it was left out for and why: a person added on the
// HR card before the card filled the funds' dates has none.
TEST_F(Wstawianie, TheSetNamesEachPersonWhoseFundItLeavesOutAndWhy)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const int a = Pracownik(QStringLiteral("Abacki"));
    const int b = Pracownik(QStringLiteral("Bąk"));
    // Bąk has no date for either fund, so each fund gets its own "no date in HR" line.
    Kadry(b, "DataObowFpracy", QVariant());
    Kadry(b, "DataObowFGSP", QVariant());
    const int c = Pracownik(QStringLiteral("Cichy"));
    // Cichy's guaranteed-benefits fund is deferred past February, and Dudek's Labour Fund is due
    // only from March. Both are outside the list month.
    Kadry(c, "DataOdroFGSP", QStringLiteral("2024-06-30"));
    const int d = Pracownik(QStringLiteral("Dudek"));
    Kadry(d, "DataObowFpracy", QStringLiteral("2024-03-01"));
    const qint64 wa = Wyplata(idListy, a, 5000);
    const qint64 wb = Wyplata(idListy, b, 5000);
    Wyplata(idListy, c, 5000);
    Wyplata(idListy, d, 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // The lines follow the list's order of persons, one line per fund left out.
    EXPECT_EQ(ZestawJedenWszystkim(p), QStringLiteral("Zestaw nie naliczył składek na fundusze, których wg kadr osoba nie opłaca w "
                                    "miesiącu listy:||"
                                    "Bąk Jan  -  Fundusz Pracy: brak daty obowiązku w kadrach (karta \"ZUS\")|"
                                    "Bąk Jan  -  FGŚP: brak daty obowiązku w kadrach (karta \"ZUS\")|"
                                    "Cichy Jan  -  FGŚP: odroczono do 30.06.2024|"
                                    "Dudek Jan  -  Fundusz Pracy: obowiązek od 01.03.2024"));
    // The funds are the payer's: the nets stay as with them.
    EXPECT_DOUBLE_EQ(Kolumna(wa, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kolumna(wb, "DoWyplaty"), 3738.19);
}

// The payer owes neither fund for a woman of 55 or a man of 60, whatever the
// fund dates in HR say: the set leaves both out for each of them and names the
// person once with that reason, not as a date missing in HR. A woman who turns
// 55 on 2 March still bears both in March: 6 000,00 x 2,45 % = 147,00 and
// x 0,10 % = 6,00. The PESEL's date serves where HR holds none; with neither
// the age cannot free the person: the funds due by the dates are charged and
// the person is named for it (not when no fund was due anyway).
TEST_F(Wstawianie, TheSetNamesAPersonFreedOfBothFundsByAgeWithThatReason)
{
    QString nazwa;
    // A March 2026 list at 6 000,00 for everyone.
    const int idListy = NowaLista(nazwa, 2026, 3);
    struct Tosoba {
        const char* nazwisko;
        const char* urodzony; // nullptr: none
        const char* pesel;    // nullptr: none
        bool kobieta;
        const char* bezDat; // the fund dates HR lacks: "FP", "FGSP", both "FP FGSP"
        double fp, fgsp;
    };
    // Bąk (1960) and Zenon (1965) are men of 60 or more, and Ewa (1970) is a woman of 55, so all
    // three are freed. Iwan is freed through the PESEL alone. Lis and Mak have neither birth
    // source, so the funds their dates make due are charged. Nowy owes nothing by dates and is not
    // named for age.
    const Tosoba osoby[] = {
        {"Bąk", "1960-01-10", nullptr, false, "FP FGSP", 0, 0},
        {"Ewa", "1970-04-04", nullptr, true, "", 0, 0},
        {"Iwan", nullptr, "44051401359", false, "", 0, 0},
        {"Lis", nullptr, nullptr, false, "", 147, 6},
        {"Mak", nullptr, nullptr, true, "FP", 0, 6},
        {"Nowy", nullptr, nullptr, false, "FP FGSP", 0, 0},
        {"Olga", "1971-03-02", nullptr, true, "", 147, 6},
        {"Zenon", "1965-05-05", nullptr, false, "", 0, 0},
    };
    std::vector<qint64> wyplaty;
    for (const Tosoba& o : osoby) {
        const int id = Pracownik(QString::fromUtf8(o.nazwisko));
        Kadry(id, "Urodzony", o.urodzony ? QVariant(QString::fromLatin1(o.urodzony)) : QVariant());
        Kadry(id, "Pesel", o.pesel ? QVariant(QString::fromLatin1(o.pesel)) : QVariant());
        Kadry(id, "PanPani", QLatin1String(o.kobieta ? "1" : "0"));
        // bezDat is searched as text, so "FP FGSP" clears both dates.
        if (QByteArray(o.bezDat).contains("FP"))
            Kadry(id, "DataObowFpracy", QVariant());
        if (QByteArray(o.bezDat).contains("FGSP"))
            Kadry(id, "DataObowFGSP", QVariant());
        wyplaty.push_back(Wyplata(idListy, id, 6000));
    }
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // The second block, after a blank line, lists only the persons charged because their age could
    // not be checked.
    EXPECT_EQ(ZestawJedenWszystkim(p), QStringLiteral("Zestaw nie naliczył składek na fundusze, których wg kadr osoba nie opłaca w "
                                    "miesiącu listy:||"
                                    "Bąk Jan  -  wiek 55/60 lat: zwolniony z FP i FGŚP|"
                                    "Ewa Jan  -  wiek 55/60 lat: zwolniony z FP i FGŚP|"
                                    "Iwan Jan  -  wiek 55/60 lat: zwolniony z FP i FGŚP|"
                                    "Mak Jan  -  Fundusz Pracy: brak daty obowiązku w kadrach (karta \"ZUS\")|"
                                    "Nowy Jan  -  Fundusz Pracy: brak daty obowiązku w kadrach (karta \"ZUS\")|"
                                    "Nowy Jan  -  FGŚP: brak daty obowiązku w kadrach (karta \"ZUS\")|"
                                    "Zenon Jan  -  wiek 55/60 lat: zwolniony z FP i FGŚP||"
                                    "Zestaw naliczył składki na fundusze osobom, których wieku 55/60 lat nie można "
                                    "sprawdzić (w kadrach brak daty urodzenia i numeru PESEL):||"
                                    "Lis Jan  -  brak daty urodzenia: naliczono FP i FGŚP|"
                                    "Mak Jan  -  brak daty urodzenia: naliczono FGŚP"));
    Zapisz(p);
    // Each payment is compared with its person's expected fund amounts, 147 and 6 or 0.
    for (size_t i = 0; i < std::size(osoby); ++i) {
        SCOPED_TRACE(osoby[i].nazwisko);
        EXPECT_DOUBLE_EQ(Kolumna(wyplaty[i], "WartFunPra"), osoby[i].fp);
        EXPECT_DOUBLE_EQ(Kolumna(wyplaty[i], "WartFgwrSw"), osoby[i].fgsp);
    }
}

// The clerk runs the set, ticks the person's four insurances in HR and runs
// it again with the window still open: the second run sees the ticks, on one
// payment and on the whole list alike.
TEST_F(Wstawianie, EachRunOfTheSetReadsWhatHrHoldsThen)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const int osoba = Pracownik(QStringLiteral("Abacki"));
    const qint64 w = Wyplata(idListy, osoba, 5000);
    // Sets the four insurance duties in HR to the same value, "0" or "1".
    const auto ubezpieczenia = [osoba](const char* tak) {
        for (const char* k : {"ObowUemeryt", "ObowUrentow", "ObowUchorob", "ObowUwypadk"})
            Kadry(osoba, k, QString::fromLatin1(tak));
    };
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    for (const bool wszyscy : {false, true}) {
        SCOPED_TRACE(wszyscy ? "the whole list" : "one payment");
        // The duties are reset before each pass. The whole-list pass then starts uninsured again,
        // after the one-payment pass ended insured.
        ubezpieczenia("0");
        for (const char* tak : {"0", "1"}) {
            ubezpieczenia(tak);
            Skrypt().Wyczysc();
            Skrypt().odpowiedzi = {mrOK};
            WOknie<TLisWstawStale>([wszyscy](TLisWstawStale* d) {
                // Zeroing stays ticked from run to run, because the remembered choice is true.
                EXPECT_TRUE(d->CHzeruj->isChecked());
                d->CHwszyscy->setChecked(wszyscy);
                d->Bzestaw[1]->click();
            });
            Akcja(p, "AkcjaWstawTypowe");
            Zapisz(p);
            const bool ubezpieczony = tak[0] == '1';
            // The insured percents are 9,76, 1,5 and 2,45. With the duties off, each becomes 0 on
            // the next run without reopening the window.
            EXPECT_DOUBLE_EQ(Kolumna(w, "ProcEmerOs"), ubezpieczony ? 9.76 : 0) << tak;
            EXPECT_DOUBLE_EQ(Kolumna(w, "ProcRentOs"), ubezpieczony ? 1.5 : 0) << tak;
            EXPECT_DOUBLE_EQ(Kolumna(w, "ProcChorOs"), ubezpieczony ? 2.45 : 0) << tak;
            // 5 000,00 insured nets 3 738,19 (see the first test).
            if (ubezpieczony) {
                EXPECT_DOUBLE_EQ(Kolumna(w, "DoWyplaty"), 3738.19);
            }
        }
    }
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

TEST_F(Wstawianie, CancelInThePpkQuestionEndsTheWalkAndKeepsWhatWasWritten)
{
    FirmaTestu().Wartosci().JestPPK = true;
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    std::vector<qint64> w;
    for (const char* n : {"Abacki", "Bąk", "Cichy"}) {
        const int id = Pracownik(QString::fromUtf8(n));
        Kadry(id, "Zintflo2", 1.5);
        Kadry(id, "Zintflo3", 0.5);
        w.push_back(Wyplata(idListy, id, 5000));
    }
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // Scheme 1 holds 1,5 + 2,0: each person is asked; Yes for the first, Cancel for the second.
    Skrypt().Wyczysc();
    // The answers in order: OK to the confirmation, Yes to Abacki, Cancel to Bąk.
    Skrypt().odpowiedzi = {mrOK, mrTak, mrAnuluj};
    WOknie<TLisWstawStale>([](TLisWstawStale* d) {
        d->CHwszyscy->setChecked(true);
        d->Bzestaw[1]->click();
    });
    Akcja(p, "AkcjaWstawTypowe");
    // Three messages were shown: the confirmation and two questions. Cichy is never asked because
    // Cancel ends the walk.
    ASSERT_EQ(Skrypt().pokazane.size(), 3u);
    EXPECT_EQ(Skrypt().pokazane[1].naglowek, QStringLiteral("Abacki Jan"));
    EXPECT_EQ(Skrypt().pokazane[2].naglowek, QStringLiteral("Bąk Jan"));
    // Abacki's payment, written before the cancel, keeps HR's percent and the full scheme.
    EXPECT_DOUBLE_EQ(Kolumna(w[0], "ProcPPKoso"), 0.5);
    EXPECT_DOUBLE_EQ(Kolumna(w[0], "ProcEmerOs"), 9.76);
    for (qint64 id : {w[1], w[2]}) {
        EXPECT_DOUBLE_EQ(Kolumna(id, "ProcEmerOs"), 0);
        EXPECT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 0);
    }
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    // After the cancelled walk, the window's controls are enabled again.
    EXPECT_FALSE(p->exDaneSet->KontrolkiWylaczone());
}

TEST_F(Wstawianie, TheSetDialogRefusesSetsFourAndFiveForTheWholeListAndBoundsTheParentalBase)
{
    // The dialog is built directly for March 2026, so 2026's constants bound the parental base.
    TLisWstawStale d(nullptr, FirmaTestu().Parametry(), IndeksMiesiaca(2026, 3));
    d.show();
    d.CHwszyscy->setChecked(true);
    for (int n : {4, 5}) {
        Skrypt().Wyczysc();
        // With the whole list ticked, sets 4 and 5 are refused. The dialog stays on the sets page
        // and stays open.
        d.Bzestaw[n]->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Tego zestawu parametrów nie można wstawiać\rdo plansz  "
                                                          "WSZYSTKICH  osób na liście.\rJest przeznaczony dla "
                                                          "pojedynczych osób"));
        EXPECT_EQ(d.Karty->currentIndex(), TLisWstawStale::kaZestawy);
        EXPECT_TRUE(d.isVisible());
    }
    d.CHwszyscy->setChecked(false);
    // For one person, set 4 opens the parental page with the amount preset to the maximum.
    d.Bzestaw[4]->click();
    ASSERT_EQ(d.Karty->currentIndex(), TLisWstawStale::kaWychowawczy);
    ObrazWstawianieDanych(&d, "LisWstawStale_wychowawczy");
    EXPECT_EQ(StrNaFlo(d.Ekwota->text()), 5652.00);
    // Base 1 is the minimum: 75 % of 4 806,00 = 3 604,50.
    d.WybierzPodstawe(1);
    EXPECT_EQ(StrNaFlo(d.Ekwota->text()), 3604.50); // 75 % of 4 806,00
    // Index 2 is a typed base, the one the bounds check applies to.
    d.CBpodstawa->setCurrentIndex(2);
    struct Przypadek {
        double kwota;
        bool pyta;
    };
    // Both bounds count as inside. One grosz outside either bound asks, and the Cancel answer
    // keeps the dialog open.
    for (const Przypadek& c : {Przypadek{3604.50, false}, Przypadek{5652.00, false}, Przypadek{3604.49, true},
                               Przypadek{5652.01, true}}) {
        SCOPED_TRACE(c.kwota);
        // Each case starts from a shown, rejected dialog, so visibility afterwards reflects only
        // this click.
        d.setResult(QDialog::Rejected);
        d.show();
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = {mrAnuluj};
        d.Ekwota->setText(FloNaStrD(c.kwota, 2, true));
        d.BokWychowawczy->click();
        EXPECT_EQ(Skrypt().pokazane.size(), c.pyta ? 1u : 0u);
        EXPECT_EQ(d.isVisible(), c.pyta);
    }
    // SpoTak starts false to prove that OdczytajWynik sets it. The base read is 5 652,01, the
    // amount the last case left in the edit.
    TwyborZestawu w;
    w.SpoTak = false;
    d.SBprocent->setValue(80);
    d.OdczytajWynik(w);
    EXPECT_EQ(w.Zestaw, 4);
    EXPECT_TRUE(w.SpoTak);
    EXPECT_TRUE(w.ZdrTak);
    EXPECT_EQ(w.SpoPrc, 80);
    EXPECT_EQ(w.SpoWar, 5652.01);
}

TEST_F(Wstawianie, TheParentalBaseIsBoundedByTheValuesOfTheListsYearOnly)
{
    // 2026: 60 % of 9 420,00 = 5 652,00 and 75 % of 4 806,00 = 3 604,50; typed for 2027:
    // 6 000,00 and 75 % of 5 000,00 = 3 750,00. A forecast of 9 500,00 typed for
    // 2027 without its 60 % gives 2027 60 % of it, 5 700,00.
    struct {
        const char* opis;
        int rm;
        bool wpisane2027;
        double prognoza2027;
        double maksimum, minimum;
    } const przypadki[] = {
        {"December 2026", IndeksMiesiaca(2026, 12), false, 0, 5652.00, 3604.50},
        {"January 2027, 2026's carried", IndeksMiesiaca(2027, 1), false, 0, 5652.00, 3604.50},
        {"December 2026, 2027's typed", IndeksMiesiaca(2026, 12), true, 0, 5652.00, 3604.50},
        {"January 2027, 2027's typed", IndeksMiesiaca(2027, 1), true, 0, 6000.00, 3750.00},
        {"January 2027, 2027's forecast typed", IndeksMiesiaca(2027, 1), false, 9500.00, 5700.00, 3604.50},
        {"January 2027, 2027's forecast and 60 % typed", IndeksMiesiaca(2027, 1), true, 9500.00, 6000.00, 3750.00},
        {"December 2026, 2027's forecast typed", IndeksMiesiaca(2026, 12), false, 9500.00, 5652.00, 3604.50},
    };
    // Each case writes 2027's values before building the dialog. 0 stands for a value not typed.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TstaleRoczne& stale = FirmaTestu().Parametry().StaleRoczne;
        UstawWlasnaStala(stale, TstalaRoku::MiniWynagr, 2027, c.wpisane2027 ? 5000.00 : 0);
        UstawWlasnaStala(stale, TstalaRoku::PodUspWych, 2027, c.wpisane2027 ? 6000.00 : 0);
        // A 2027 forecast of 9 500,00 without a typed 60 % gives a maximum of 9 500,00 × 60 % = 5
        // 700,00.
        UstawWlasnaStala(stale, TstalaRoku::PrognozaSW, 2027, c.prognoza2027);
        TLisWstawStale d(nullptr, FirmaTestu().Parametry(), c.rm);
        d.show();
        d.Bzestaw[4]->click();
        ASSERT_EQ(d.Karty->currentIndex(), TLisWstawStale::kaWychowawczy);
        // A December 2026 list uses 2026's values even when 2027's are typed. A January 2027 list
        // without them carries 2026's over.
        EXPECT_EQ(StrNaFlo(d.Ekwota->text()), c.maksimum);
        d.CBpodstawa->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // dialog's handler for the minimum.
        emit d.CBpodstawa->activated(1);
        EXPECT_EQ(StrNaFlo(d.Ekwota->text()), c.minimum);
        if (c.wpisane2027 && c.prognoza2027 == 0 && RokZIndeksu(c.rm) == 2027)
            ObrazWstawianieDanych(&d, "LisWstawStale_wychowawczy_2027");
        // A typed base is asked about only outside the year's bounds.
        d.CBpodstawa->setCurrentIndex(2);
        struct Przypadek {
            double kwota;
            bool pyta;
        };
        // The same inclusive check runs against each case's own year bounds.
        for (const Przypadek& k : {Przypadek{c.minimum, false}, Przypadek{c.maksimum, false},
                                   Przypadek{c.minimum - 0.01, true}, Przypadek{c.maksimum + 0.01, true}}) {
            SCOPED_TRACE(k.kwota);
            d.setResult(QDialog::Rejected);
            d.show();
            Skrypt().Wyczysc();
            Skrypt().odpowiedzi = {mrAnuluj};
            d.Ekwota->setText(FloNaStrD(k.kwota, 2, true));
            d.BokWychowawczy->click();
            EXPECT_EQ(Skrypt().pokazane.size(), k.pyta ? 1u : 0u);
            EXPECT_EQ(d.isVisible(), k.pyta);
        }
    }
}

TEST_F(Wstawianie, InformationSetsChangeNothingAndSetFiveWarnsWithoutMaternityBenefit)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const qint64 a = Wyplata(idListy, Pracownik(QStringLiteral("Abacki")), 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    {
        int startow = 0;
        // For this block, help starts are counted and each one is answered with a failure and a
        // message, so no help window opens.
        const Tpodmiana hakStartu(HakStartuPomocy, [&](QString& blad) {
            ++startow;
            blad = QStringLiteral("XBrak pomocy");
            return false;
        });
        // Sets 6 and 7 are accepted for the whole list. Each opens its own page, and that page's
        // button closes the dialog without writing.
        for (int n : {6, 7}) {
            WOknie<TLisWstawStale>([n](TLisWstawStale* d) {
                d->CHwszyscy->setChecked(true); // accepted for the information sets
                d->Bzestaw[n]->click();
                EXPECT_EQ(d->Karty->currentIndex(), n == 6 ? TLisWstawStale::kaKierowca : TLisWstawStale::kaWlasciciel);
                d->Karty->currentWidget()->findChild<QPushButton*>()->click();
            });
            Akcja(p, "AkcjaWstawTypowe");
            // No payment was put in edit by either information set.
            EXPECT_FALSE(p->exDaneSet->JestEdycja());
        }
        EXPECT_GE(startow, 1); // set 6 asks for its worked example
    }
    EXPECT_DOUBLE_EQ(Kolumna(a, "ProcEmerZa"), 0);

    // Set 5 on a payment without a maternity benefit: told, and written all the same.
    Skrypt().Wyczysc();
    // Set 5 goes on the current payment with a 60 % maternity percent.
    WOknie<TLisWstawStale>([](TLisWstawStale* d) {
        d->Bzestaw[5]->click();
        ObrazWstawianieDanych(d, "LisWstawStale_macierzynski");
        d->SBprocentMac->setValue(60);
        d->BokMacierzynski->click();
    });
    Akcja(p, "AkcjaWstawTypowe");
    // Told first; the list of 2024 is then told, once, which year's amounts it runs on.
    ASSERT_FALSE(Skrypt().pokazane.empty());
    // The payment has no maternity benefit, so the warning comes first. The set is still written:
    // the payment is in edit, and the payer's pension holds 19,52 after saving.
    EXPECT_EQ(Skrypt().pokazane.front().tekst,
              QStringLiteral("Brak zasiłku macierzyńskiego z ubezpieczeniem społecznym !"));
    EXPECT_TRUE(p->exDaneSet->JestEdycja());
    Zapisz(p);
    EXPECT_DOUBLE_EQ(Kolumna(a, "ProcEmerZa"), 19.52);
}

// ------------------------------------------------------------------ clearing

TEST_F(Wstawianie, ClearingWithTheDefaultFlagsTakesThePpkPercentsFromHr)
{
    FirmaTestu().Wartosci().JestPPK = true;
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const int jan = Pracownik(QStringLiteral("Abacki"));
    // Abacki has PPK percents in HR. Ewa has none in the columns read.
    Kadry(jan, "Zintflo2", 1.5);
    Kadry(jan, "Zintflo3", 2.0);
    Kadry(jan, "Zintflo4", 0.5);
    const int ewa = Pracownik(QStringLiteral("Bąk"));
    std::vector<qint64> w;
    for (int id : {jan, ewa}) {
        TrekordPlac R;
        R.Czysc();
        R.TypPlacy = tp_Pensja;
        // Both payments carry PPK, a premium of 100, employer-paid sick pay of 5 days and a
        // benefit entry of 3 days. These are the old data the clearing must remove.
        R.WstawSchematPlacy13(SchematEtat(), 1.67);
        R.WarPlacyStaw = 5000;
        R.DniRobocze = 20;
        R.GodzRobocze = 160;
        R.RodzPPK = 1;
        R.ToUlgaXX = true;
        TskladnikPlacy prem;
        prem.SKopis = FirmaTestu().Skladniki().Opisy[0];
        prem.SKodczyt[1] = prem.SKzloty = 100;
        TskladnikPlacy chor;
        chor.Buduj(FirmaTestu().Skladniki().Opisy[2], 5, 0, QStringLiteral("0101"), QStringLiteral("0501"));
        R.ZapiszSkladnik(1, prem);
        R.ZapiszSkladnik(2, chor);
        TdefiAbsSwiadcz d;
        d.InicKod(313);
        d.Od_Dnia = QStringLiteral("0601");
        d.Do_Dnia = QStringLiteral("0801");
        d.Dni_Wyp = 3;
        R.ZapiszSwiadcz(1, d);
        R.Godnosc.IDosoby = id;
        w.push_back(DopiszWyplate(*FirmaTestu().Baza(), idListy, R));
    }
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // Ewa is no longer in HR as the board reads it.
    p->KadryListy().Kadry->UstawFiltr(TtekstSQL("IDOSOBY <> ") + TtekstSQL::Wartosc(ewa));
    p->KadryListy().Kadry->UstawFiltrowany(true);

    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisUsunStare>([](TLisUsunStare* d) {
        ObrazWstawianieDanych(d, "LisUsunStare");
        // The defaults tick every flag except index 3.
        const bool domyslne[] = {true, true, true, false, true, true, true, true, true, true};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(d->CHflagi[i]->isChecked(), domyslne[i]) << i;
        // The remembered scope is the current payment, and the run switches to all payments.
        EXPECT_TRUE(d->RBaktualna->isChecked());
        d->RBwszystkie->setChecked(true);
        d->Bok->click();
    });
    Akcja(p, "AkcjaCzyscStare");
    // Only the confirmation is shown, with no closing message.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane[0].tekst, QStringLiteral("Czy wyczyścić wybrane elementy\rna wszystkich wypłatach listy ?"));
    for (qint64 id : w) {
        EXPECT_DOUBLE_EQ(Kolumna(id, "DniRobocze"), 0);
        // PREM stays as a slot with its readings zeroed. Zcwyn, the benefit entries and the days
        // are all cleared.
        EXPECT_EQ(Opis(Skladniki(id)), QStringList{QStringLiteral("PREM 0 0 -")}); // the sick pay went
        EXPECT_TRUE(Swiadczenia(id).empty());
        EXPECT_EQ(Tekst(id, "OpcjaLogi"), QStringLiteral("0"));
    }
    // Abacki keeps PPK with HR's percents, 1,5 and 2,0, while Ewa loses it.
    EXPECT_EQ(Tekst(w[0], "RodzPPK"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Kolumna(w[0], "ProcPPKzak"), 1.5);
    EXPECT_DOUBLE_EQ(Kolumna(w[0], "ProcPPKoso"), 2.0);
    EXPECT_EQ(Tekst(w[1], "RodzPPK"), QStringLiteral("0")); // missing in HR: no PPK
    // The choices stay for the next run; "Anuluj" changes nothing remembered.
    EXPECT_TRUE(ZapamietaneCzyszczenie().Lcs_Wszyscy);
    // A new dialog opens with the remembered scope of all payments.
    TLisUsunStare d(nullptr);
    EXPECT_TRUE(d.RBwszystkie->isChecked());
    d.CHflagi[3]->setChecked(true);
    d.RBaktualna->setChecked(true);
    // Cancel stores neither the ticked flag nor the changed scope.
    d.Banuluj->click();
    EXPECT_TRUE(ZapamietaneCzyszczenie().Lcs_Wszyscy);
    EXPECT_FALSE(ZapamietaneCzyszczenie().Lcs_TabSkla);
}

// ------------------------------------------------------------- current data

TEST_F(Wstawianie, CurrentDataSplitsSicknessAtTheLimitAndASecondRunChangesNothing)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const int jan = Pracownik(QStringLiteral("Abacki"));
    Kadry(jan, "TypWynagrodz", QStringLiteral("P"));
    Kadry(jan, "WynagrStawka", 6000.0);
    // The 2024 template schedule gives February 2024 21 days and 168 hours.
    Kalendarz(jan, 2024);
    // Sickness from 10 to 31 January is 22 days, and from 1 to 15 February is 15 days. Accident
    // leave covers 26 and 27 February, and 10 overtime hours fall on 20 February.
    Wpis(jan, pa_DniNiezdChorobo, DWstawianieDanych(2024, 1, 10), DWstawianieDanych(2024, 1, 31));
    Wpis(jan, pa_DniNiezdChorobo, DWstawianieDanych(2024, 2, 1), DWstawianieDanych(2024, 2, 15));
    Wpis(jan, pa_DniNiezdWypadko, DWstawianieDanych(2024, 2, 26), DWstawianieDanych(2024, 2, 27));
    Wpis(jan, pa_GodzNadliczb50, DWstawianieDanych(2024, 2, 20), DWstawianieDanych(2024, 2, 20), 10);
    const qint64 a = Wyplata(idListy, jan, 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);

    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) {
        ObrazWstawianieDanych(d, "LisWstawNowe");
        EXPECT_TRUE(d->RBaktualna->isChecked());
        EXPECT_TRUE(d->CHschemat->isChecked());
        EXPECT_EQ(d->CBschemat->currentIndex(), 0);
        // The scheme is left off, which both sets the remembered scheme index to 0 and leaves the
        // payment's rates alone.
        d->CHschemat->setChecked(false);
        d->Bok->click();
    });
    Akcja(p, "AkcjaWstawAktual");
    Zapisz(p);
    EXPECT_EQ(ZapamietaneWstawianie().Schemat, 0);
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 6000);
    EXPECT_DOUBLE_EQ(Kolumna(a, "DniRobocze"), 21);
    EXPECT_DOUBLE_EQ(Kolumna(a, "GodzRobocze"), 168);
    // 33 days a year: 22 in January, so the employer pays 1-11 February.
    const QStringList oczekiwane = {QStringLiteral("Nadg5 0 10 -"), QStringLiteral("DniCh 17 0 -"),
                                    QStringLiteral("ZWYP 2 0 2602-2702"), QStringLiteral("Zcwyn 11 0 0102-1102"),
                                    QStringLiteral("ZCH 4 0 1202-1502")};
    // DniCh 17 is the 15 sickness days plus the 2 accident days.
    EXPECT_EQ(Opis(Skladniki(a)), oczekiwane);
    EXPECT_TRUE(Swiadczenia(a).empty());

    // Again, on the whole list (calendars and register read once): the
    // register's items replace those of the first run.
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) {
        // The unticked scheme is remembered from the first run.
        EXPECT_FALSE(d->CHschemat->isChecked());
        d->RBwszystkie->setChecked(true);
        d->Bok->click();
    });
    Akcja(p, "AkcjaWstawAktual");
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Pomyślnie wstawiono dane"));
    // A second run gives the same five components: the register's items replace the first run's,
    // so nothing is added twice.
    EXPECT_EQ(Opis(Skladniki(a)), oczekiwane);

    // Benefits not paid as components: the ZUS benefits become entries, the employer's sick pay stays.
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) {
        d->RBaktualna->setChecked(true);
        // With flag 7 cleared, ZUS benefits go in as benefit entries instead of components.
        d->CHflagi[7]->setChecked(false);
        d->Bok->click();
    });
    Akcja(p, "AkcjaWstawAktual");
    Zapisz(p);
    // Accident code 314 for 2 days and sickness code 313 for 4 days become entries. Zcwyn stays a
    // component.
    EXPECT_EQ(Opis(Swiadczenia(a)), (QStringList{QStringLiteral("314 2602-2702 2"), QStringLiteral("313 1202-1502 4")}));
    // The benefits paid as components by the runs before are gone: none is paid twice.
    EXPECT_EQ(Opis(Skladniki(a)), (QStringList{QStringLiteral("Nadg5 0 10 -"), QStringLiteral("DniCh 17 0 -"),
                                               QStringLiteral("Zcwyn 11 0 0102-1102")}));
}

TEST_F(Wstawianie, CurrentDataWithoutAScheduleTakesWhatNeedsNoneAndReportsOnlyWhatWasLost)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    // No schedule for either; Bąk has overtime in the register, which needs one.
    const int jan = Pracownik(QStringLiteral("Abacki"));
    Kadry(jan, "TypWynagrodz", QStringLiteral("P"));
    Kadry(jan, "WynagrStawka", 6000.0);
    Kadry(jan, "Xznk3", QStringLiteral("1"));
    const int ewa = Pracownik(QStringLiteral("Bąk"));
    Kadry(ewa, "WynagrStawka", 5500.0);
    // Overtime needs a schedule, and Bąk has none.
    Wpis(ewa, pa_GodzNadliczb50, DWstawianieDanych(2024, 2, 20), DWstawianieDanych(2024, 2, 20), 10);
    const qint64 a = Wyplata(idListy, jan, 5000);
    const qint64 b = Wyplata(idListy, ewa, 5000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);

    // Days and hours not asked for.
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) {
        d->RBwszystkie->setChecked(true);
        // With days and hours unticked, having no schedule matters only for the register's items.
        d->CHflagi[1]->setChecked(false);
        d->CHschemat->setChecked(false);
        d->Bok->click();
    });
    Akcja(p, "AkcjaWstawAktual");
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 6000);
    EXPECT_EQ(Tekst(a, "OpcjaLogi"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Kolumna(b, "WarPlacyStaw"), 5500);
    EXPECT_DOUBLE_EQ(Kolumna(a, "DniRobocze"), 0);
    // Bąk's overtime is lost, so only Bąk is reported. Abacki lost nothing that was asked for.
    EXPECT_TRUE(Skladniki(b).empty());
    const QString raport = EdytorPlanszy(*p)->toPlainText();
    EXPECT_TRUE(raport.contains(QStringLiteral("Bąk Jan  -  brak harmonogramu"))) << raport.toStdString();
    EXPECT_FALSE(raport.contains(QStringLiteral("Abacki"))) << raport.toStdString();

    // Asked for days and hours: reported.
    NaOsobie(p, QStringLiteral("Abacki"));
    Skrypt().Wyczysc();
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) {
        d->RBaktualna->setChecked(true);
        // Asked for days and hours, Abacki's missing schedule comes first in the closing message.
        d->CHflagi[1]->setChecked(true);
        d->Bok->click();
    });
    Akcja(p, "AkcjaWstawAktual");
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Abacki Jan  -  brak harmonogramu")))
        << Skrypt().OstatniTekst().toStdString();
    Zapisz(p);
    // The rate from HR is written even though days and hours failed.
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 6000);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

TEST_F(Wstawianie, CurrentDataKeepsAHigherRateAndAFlatRatePaymentsExemptions)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const int jan = Pracownik(QStringLiteral("Abacki"));
    Kadry(jan, "TypWynagrodz", QStringLiteral("P"));
    Kadry(jan, "WynagrStawka", 4000.0);
    Kadry(jan, "Xznk3", QStringLiteral("1"));
    Kalendarz(jan, 2024);
    const int ewa = Pracownik(QStringLiteral("Bąk"));
    Kadry(ewa, "Xznk3", QStringLiteral("1"));
    Kalendarz(ewa, 2024);
    const qint64 a = Wyplata(idListy, jan, 5000);
    TrekordPlac R;
    R.Czysc();
    R.TypPlacy = tp_Pensja;
    R.DoRyczaltu = true;
    R.Godnosc.IDosoby = ewa;
    const qint64 b = DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // The insertion is driven without the dialog, one payment at a time. The options are given in
    // field order.
    TwstawianieDanych t(*p);
    OpcjeWstawiania O;
    O = OpcjeWstawiania{false, true, false, true, false, false, false, false, true, 0, false};
    NaOsobie(p, QStringLiteral("Abacki"));
    t.WstawAktualneWyplacie(O);
    NaOsobie(p, QStringLiteral("Bąk"));
    t.WstawAktualneWyplacie(O);
    EXPECT_TRUE(t.BledyWstawiania.isEmpty());
    Zapisz(p);
    // HR's 4 000,00 is lower than the payment's 5 000,00, so the higher rate stays.
    EXPECT_DOUBLE_EQ(Kolumna(a, "WarPlacyStaw"), 5000);
    EXPECT_EQ(Tekst(a, "OpcjaLogi"), QStringLiteral("1"));
    // The flat-rate payment keeps OpcjaLogi at 0 despite Xznk3 in HR.
    EXPECT_EQ(Tekst(b, "OpcjaLogi"), QStringLiteral("0"));
}

// A change of pay type in HR brings HR's type and rate: an hourly rate does
// not compare with a monthly pay. Within one type the higher stays, and the
// person whose HR pay is lower is named with both figures. An HR record
// without a type leaves the payment's type (its rate compared as today); one
// without a rate leaves the payment as it is.
TEST_F(Wstawianie, CurrentDataTakesHrsTypeAndRateOnAChangeOfTypeAndTheHigherWithinOne)
{
    QString nazwa;
    // January 2027 has 19 working days and 152 hours. Each payment starts monthly at 9 000,00.
    const int idListy = NowaLista(nazwa, 2027, 1);
    struct Przypadek {
        const char* nazwisko;
        const char* typKadr;
        double stawkaKadr;
        const char* typ;
        double stawka, wynagrodz;
    };
    // Every payment monthly 9 000,00 for January 2027's 19 days, 152 hours;
    // hourly 50,00 x 152 h = 7 600,00.
    const Przypadek przypadki[] = {
        {"Abacki", "G", 50.00, "G", 50.00, 7600.00},
        {"Bąk", "P", 8000.00, "P", 9000.00, 9000.00},
        {"Cichy", "P", 10000.00, "P", 10000.00, 10000.00},
        {"Dudek", "", 8000.00, "P", 9000.00, 9000.00},
        {"Fik", "G", 0, "P", 9000.00, 9000.00},
    };
    std::vector<qint64> w;
    for (const Przypadek& c : przypadki) {
        const int id = Pracownik(QString::fromUtf8(c.nazwisko));
        Kadry(id, "TypWynagrodz", QString::fromLatin1(c.typKadr));
        Kadry(id, "WynagrStawka", c.stawkaKadr);
        TrekordPlac R;
        R.Czysc();
        R.TypPlacy = tp_Pensja;
        R.WarPlacyStaw = 9000;
        R.DniRobocze = 19;
        R.GodzRobocze = 152;
        R.Godnosc.IDosoby = id;
        w.push_back(DopiszWyplate(*FirmaTestu().Baza(), idListy, R));
    }
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) { TylkoTypIWartosc(d, true); });
    Akcja(p, "AkcjaWstawAktual");
    // Only Bąk is named as having a lower HR pay.
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("Pomyślnie wstawiono dane\r\rOsoby, którym na liście pozostawiono wynagrodzenie lub "
                             "stawkę wyższe niż zapisane w kadrach:\r\rBąk Jan  -  w kadrach 8.000,00, na liście "
                             "9.000,00"));
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& c = przypadki[i];
        SCOPED_TRACE(c.nazwisko);
        EXPECT_EQ(Tekst(w[i], "TypPlacy"), QString::fromLatin1(c.typ));
        EXPECT_DOUBLE_EQ(Kolumna(w[i], "WarPlacyStaw"), c.stawka);
        EXPECT_DOUBLE_EQ(Kolumna(w[i], "Wynagrodz"), c.wynagrodz);
        // Every stored payment must equal its own recalculation.
        RownaPrzeliczeniu(p, QString::fromUtf8(c.nazwisko));
    }
    // 7 600,00 for 19 days: 400,00 a day.
    EXPECT_DOUBLE_EQ(Kolumna(w[0], "StawkaGodz"), 50.00);
    EXPECT_DOUBLE_EQ(Kolumna(w[0], "StawkaDzien"), 400.00);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

// The clerk learns of a lower HR pay on one payment, beside the reason the
// payment did not get everything, and in the whole list's report.
TEST_F(Wstawianie, ThePersonWhoseHrPayIsLowerIsNamedInEveryClosingReport)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2027, 1);
    const int bak = Pracownik(QStringLiteral("Bąk"));
    Kadry(bak, "TypWynagrodz", QStringLiteral("P"));
    Kadry(bak, "WynagrStawka", 8000.0);
    const int cichy = Pracownik(QStringLiteral("Cichy"));
    const qint64 b = Wyplata(idListy, bak, 9000);
    Wyplata(idListy, cichy, 9000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    const QString nizsze = QStringLiteral("Osoby, którym na liście pozostawiono wynagrodzenie lub stawkę wyższe niż "
                                          "zapisane w kadrach:");
    // Both figures are formatted with a dot between thousands and a decimal comma.
    const QString bakLinia = QStringLiteral("Bąk Jan  -  w kadrach 8.000,00, na liście 9.000,00");

    NaOsobie(p, QStringLiteral("Bąk"));
    Skrypt().Wyczysc();
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) { TylkoTypIWartosc(d, false); });
    Akcja(p, "AkcjaWstawAktual");
    // On one payment, the blocks of the closing message are joined by \r\n\r\n.
    EXPECT_EQ(Skrypt().OstatniTekst(), nizsze + QStringLiteral("\r\n\r\n") + bakLinia);
    Zapisz(p);
    EXPECT_DOUBLE_EQ(Kolumna(b, "WarPlacyStaw"), 9000);

    // Days and hours asked for without a schedule: the reason first.
    Skrypt().Wyczysc();
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) { TylkoTypIWartosc(d, false, true); });
    Akcja(p, "AkcjaWstawAktual");
    // With no schedule, the reason line comes before the lower-pay block.
    EXPECT_EQ(Skrypt().OstatniTekst(),
              QStringLiteral("Bąk Jan  -  brak harmonogramu\r\n\r\n") + nizsze + QStringLiteral("\r\n\r\n") + bakLinia);
    Zapisz(p);

    // The whole list with Cichy missing in HR: the report.
    p->KadryListy().Kadry->UstawFiltr(TtekstSQL("IDOSOBY <> ") + TtekstSQL::Wartosc(cichy));
    p->KadryListy().Kadry->UstawFiltrowany(true);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisWstawNowe>([](TLisWstawNowe* d) { TylkoTypIWartosc(d, true); });
    Akcja(p, "AkcjaWstawAktual");
    // The report's lines: a heading, a blank, Cichy missing in HR, a blank, the lower-pay heading,
    // a blank, and Bąk's line.
    EXPECT_EQ(p->ListaRob, (QStringList{QStringLiteral("Spis osób którym z różnych powodów nie wstawiono wszystkich "
                                                       "danych"),
                                        QString(), QStringLiteral("Cichy Jan  -  nie znaleziono osoby w kadrach"),
                                        QString(), nizsze, QString(), bakLinia}));
    const QString raport = EdytorPlanszy(*p)->toPlainText();
    EXPECT_TRUE(raport.contains(bakLinia)) << raport.toStdString();
    EXPECT_DOUBLE_EQ(Kolumna(b, "WarPlacyStaw"), 9000);
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

TEST_F(Wstawianie, PersonsWhoDidNotGetEverythingAreListedAndFormatOnePaymentsCounted)
{
    QString nazwa;
    const int idListy = NowaLista(nazwa, 2024, 2);
    const int bezKadr = Pracownik(QStringLiteral("Abacki"));
    const int bezKalendarza = Pracownik(QStringLiteral("Bąk"));
    const int pelny = Pracownik(QStringLiteral("Cichy"));
    const int stary = Pracownik(QStringLiteral("Dudek"));
    // Bąk alone has no schedule.
    for (int id : {bezKadr, pelny, stary})
        Kalendarz(id, 2024);
    Wpis(pelny, pa_GodzNadliczb50, DWstawianieDanych(2024, 2, 20), DWstawianieDanych(2024, 2, 20), 4);
    // Cichy has 4 overtime hours and 3 hours of night work in the register.
    Wpis(pelny, pa_PracaNocna, DWstawianieDanych(2024, 2, 21), DWstawianieDanych(2024, 2, 21), 3);
    const qint64 a = Wyplata(idListy, bezKadr, 5000);
    const qint64 b = Wyplata(idListy, bezKalendarza, 5000);
    TrekordPlac R;
    R.Czysc();
    R.TypPlacy = tp_Pensja;
    R.WarPlacyStaw = 5000;
    TskladnikPlacy prem;
    prem.SKopis = FirmaTestu().Skladniki().Opisy[0];
    // Slots 1 to 11 are filled with PREM, which leaves one free slot of the twelve.
    for (int n = 1; n <= 11; ++n)
        R.ZapiszSkladnik(n, prem);
    R.Godnosc.IDosoby = pelny;
    const qint64 c = DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    const qint64 d = Wyplata(idListy, stary, 5000, FormatWypJeden);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    // Abacki is hidden from the board's HR set, so the run reports him as not found.
    p->KadryListy().Kadry->UstawFiltr(TtekstSQL("IDOSOBY <> ") + TtekstSQL::Wartosc(bezKadr));
    p->KadryListy().Kadry->UstawFiltrowany(true);

    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    WOknie<TLisWstawNowe>([](TLisWstawNowe* o) {
        o->RBwszystkie->setChecked(true);
        o->Bok->click();
    });
    Akcja(p, "AkcjaWstawAktual");
    ASSERT_FALSE(Skrypt().pokazane.empty());
    EXPECT_EQ(Skrypt().pokazane[0].tekst, QStringLiteral("Czy wstawić wybrane elementy\rdo wszystkich wypłat listy ?"));
    const QString raport = EdytorPlanszy(*p)->toPlainText();
    EXPECT_TRUE(raport.startsWith(QStringLiteral("Spis osób którym z różnych powodów nie wstawiono wszystkich danych")))
        << raport.toStdString();
    EXPECT_TRUE(raport.contains(QStringLiteral("Abacki Jan  -  nie znaleziono osoby w kadrach")));
    EXPECT_TRUE(raport.contains(QStringLiteral("Bąk Jan  -  brak harmonogramu")));
    EXPECT_TRUE(raport.contains(QStringLiteral("Cichy Jan  -  brak miejsca w tabelce składników")));
    EXPECT_TRUE(raport.contains(QStringLiteral("których nie można przeliczyć: 1")));
    // None of these got days: Abacki is missing in HR, Bąk has no schedule, and Dudek's format 1
    // was skipped.
    for (qint64 id : {a, b, d})
        EXPECT_DOUBLE_EQ(Kolumna(id, "DniRobocze"), 0);
    // Abacki's and Dudek's payments were not recalculated, so their nets stay 0.
    for (qint64 id : {a, d})
        EXPECT_DOUBLE_EQ(Kolumna(id, "DoWyplaty"), 0);
    // Without a schedule the scheme still goes in: net 3 738,19 as above.
    EXPECT_DOUBLE_EQ(Kolumna(b, "DoWyplaty"), 3738.19);
    // Steps before the components are written; what fitted of the register's items too.
    EXPECT_DOUBLE_EQ(Kolumna(c, "DniRobocze"), 21);
    const QStringList sk = Opis(Skladniki(c));
    // Eleven PREM plus the overtime fill all twelve slots. The night work did not fit, and Cichy
    // is named for it.
    ASSERT_EQ(sk.size(), 12);
    EXPECT_EQ(sk.back(), QStringLiteral("Nadg5 0 4 -"));
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
}

// --------------------------------------------------------- component check

TEST_F(Wstawianie, TheComponentCheckReportsMissingAndIncompleteTypesInItsOrder)
{
    OpcjeWstawiania bez;
    // With no descriptions at all, and overtime, sickness and deductions not asked for, the check
    // passes without a message.
    bez.Nadgodziny = bez.Chorobowe = bez.Potracenia = false;
    const TopisySkladnikow pelne = FirmaTestu().Skladniki().Opisy;
    FirmaTestu().Skladniki().Opisy.clear();
    PrzypiszSkladnikiSwiadczen(FirmaTestu().Skladniki());
    Skrypt().Wyczysc();
    EXPECT_TRUE(SprawdzSkladnikiWstawiania(nullptr, FirmaTestu().Skladniki(), bez));
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // The sick pay of the employer missing: the special components are not looked at.
    FirmaTestu().Skladniki().Opisy = pelne;
    // Removing code 331 leaves the employer's sick pay without a component. The check fails, lists
    // it first, and leaves the special components untouched.
    std::erase_if(FirmaTestu().Skladniki().Opisy, [](const TopisSkladnika& t) { return t.SKkodZus == 331; });
    PrzypiszSkladnikiSwiadczen(FirmaTestu().Skladniki());
    FirmaTestu().Skladniki().SKspec[ss_Nadgodz050].SsOpis.SKsymbol = QStringLiteral("znak");
    EXPECT_FALSE(SprawdzSkladnikiWstawiania(nullptr, FirmaTestu().Skladniki(), OpcjeWstawiania{}));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie znaleziono składników wymienionych "
                                                                  "poniżej.\r\rwynagr.chorobowe ze śr. pracodawcy\r\rBez")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(FirmaTestu().Skladniki().SKspec[ss_Nadgodz050].SsOpis.SKsymbol, QStringLiteral("znak"));

    // A special days component without a days field.
    FirmaTestu().Skladniki().Opisy = pelne;
    for (TopisSkladnika& t : FirmaTestu().Skladniki().Opisy)
        if (t.SKsymbol == QLatin1String("DniNn"))
            t.SKczytaj = QStringLiteral("W");
    PrzypiszSkladnikiSwiadczen(FirmaTestu().Skladniki());
    Skrypt().Wyczysc();
    EXPECT_FALSE(SprawdzSkladnikiWstawiania(nullptr, FirmaTestu().Skladniki(), OpcjeWstawiania{}));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Poniższe składniki nie zawierają pola na wpisanie \rliczby dni. "
                                                      "Jeśli nie dostarczą tej informacji, to \rcała procedura traci "
                                                      "sens. Popraw opis składnika. \r\r  - DniNn   DniNn opis\r"));
    // With the full descriptions back, the check passes silently.
    FirmaTestu().Skladniki().Opisy = pelne;
    PrzypiszSkladnikiSwiadczen(FirmaTestu().Skladniki());
    Skrypt().Wyczysc();
    EXPECT_TRUE(SprawdzSkladnikiWstawiania(nullptr, FirmaTestu().Skladniki(), OpcjeWstawiania{}));
    EXPECT_TRUE(Skrypt().pokazane.empty());
}
