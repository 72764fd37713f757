// The pay-component editor: value boxes by read code, OK's checks with the
// period in the list's year, one editor in the program, the night-work page,
// the results of the calculators and of an import.
#include "ZestawTestowy.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "payroll_lists/EdycjaSkladnika.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScreen>
#include <QTest>

namespace {

// Builds a component type with the given read code and dialog titles and the amount method, naming
// it "Składnik " plus the symbol; kodZus stays 0 unless given, and the editor treats a type with
// code 0 as having no benefit period.
TopisSkladnika Typ(const QString& symbol, const QString& czytaj, const QString& dialog, int kodZus = 0,
                   bool minus = false)
{
    TopisSkladnika t;
    t.SKsymbol = symbol;
    t.SKnazwa = QStringLiteral("Składnik ") + symbol;
    t.SKczytaj = czytaj;
    t.SKdialog = dialog;
    t.SKkodZus = kodZus;
    t.SKminus = minus;
    t.SKmetoda = me_KwotaKlw;
    return t;
}

// Each test opens at most one editor at a time through Otworz, because the editor refuses a second
// one while one is open; saved results collect in zapisy.
class EdycjaSkladnika : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is March 2026; the period and minimum pay checks depend on this year and month.
        param.Xstatus.RokListy = 2026;
        param.Xstatus.MscListy = 3;
        param.Xstatus.NazTabeli = QStringLiteral("Lista 03");
        lista.resize(600, 400);
    }
    void TearDown() override
    {
        // An editor left open by a test would make the next Otworz fail with "Aktualnie ...
        // edytowany", so it is deleted here.
        if (TLisEdySkladn* e = TLisEdySkladn::Otwarty())
            delete e;
    }
    // The type is added to katalog first, since editing a type absent from the catalogue throws
    // EPrzerwanie; wartosci[i] goes to SKodczyt[i + 1], so read values are stored from index 1.
    TLisEdySkladn* Otworz(TopisSkladnika typ, std::vector<double> wartosci = {})
    {
        katalog.Opisy.push_back(typ);
        TskladnikPlacy sp;
        sp.SKopis = typ;
        for (int i = 0; i < static_cast<int>(wartosci.size()); ++i)
            sp.SKodczyt[i + 1] = wartosci[i];
        // Component number 4 is passed through unchanged to the save callback, which is checked as
        // zapisy[0].first.
        EdytujSkladnik(&lista, param, param, katalog, 4, sp, [this](int n, const TskladnikPlacy& s) {
            zapisy.emplace_back(n, s);
        });
        // Returns the editor opened by EdytujSkladnik, or null when opening failed.
        return TLisEdySkladn::Otwarty();
    }

    TkatalogSkladnikow katalog;
    TparamPlace param;
    QWidget lista;
    std::vector<std::pair<int, TskladnikPlacy>> zapisy;
};

TEST_F(EdycjaSkladnika, ValueBoxesFollowTheReadCodeWithDaysSecond)
{
    struct {
        const char* czytaj;
        const char* boxes; // letters by box
    } przypadki[] = {{"GD", "GD"}, {"DG", "GD"}, {"WPD", "WDP"}, {"WG", "WG"}, {"GW", "WG"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.czytaj);
        const QString czytaj = QString::fromLatin1(p.czytaj);
        QString dialog;
        std::vector<double> wartosci;
        // Letter i gets the title "Tytuł <letter>;" and the value i + 1, so each box's expected
        // value is its letter's position in the read code plus one.
        for (int i = 0; i < czytaj.size(); ++i) {
            dialog += QStringLiteral("Tytuł ") + czytaj[i] + QLatin1Char(';');
            wartosci.push_back(i + 1);
        }
        TLisEdySkladn* e = Otworz(Typ(QStringLiteral("T") + czytaj, czytaj, dialog), wartosci);
        ASSERT_NE(e, nullptr);
        const QString boxes = QString::fromLatin1(p.boxes);
        for (int k = 0; k < 4; ++k) {
            if (k < boxes.size()) {
                EXPECT_EQ(e->Kom[k]->text(), QStringLiteral("Tytuł ") + boxes[k] + QLatin1Char(':'));
                EXPECT_TRUE(e->Edy[k]->isEnabled());
                // The value read for the letter is shown in its box.
                const double w = czytaj.indexOf(boxes[k]) + 1;
                // An amount is shown with two decimals and a decimal comma (1 shows as "1,00");
                // days and hours are shown as plain numbers.
                if (boxes[k] == QLatin1Char('W'))
                    EXPECT_EQ(e->Edy[k]->text(), QString::number(w, 'f', 2).replace('.', ','));
                else
                    EXPECT_EQ(e->Edy[k]->text(), QString::number(w));
            } else {
                // Boxes beyond the read code's letter count are labelled "Nieużywane" and
                // disabled.
                EXPECT_EQ(e->Kom[k]->text(), QStringLiteral("Nieużywane"));
                EXPECT_FALSE(e->Edy[k]->isEnabled());
            }
        }
        // Deleted before the next case, since only one editor may be open.
        delete e;
    }

    // OK takes every value from its own box; zero is refused, days only below 100.
    TLisEdySkladn* e = Otworz(Typ(QStringLiteral("WPD"), QStringLiteral("WPD"), QStringLiteral("Kwota;Procent;Dni;")),
                              {100, 10, 5});
    // With boxes W, D, P, Edy[1] is the days box; 100 exceeds the limit of 99.
    e->Edy[1]->setText(QStringLiteral("100"));
    // Clears the scripted message record so OstatniTekst shows only this check's message.
    Skrypt().Wyczysc();
    EXPECT_FALSE(e->Zatwierdz());
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Liczba dni przekracza  99 !"));
    e->Edy[1]->setText(QStringLiteral("99"));
    e->Edy[2]->setText(QStringLiteral("0"));
    EXPECT_FALSE(e->Zatwierdz());
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak jednego z parametrów"));
    e->Edy[2]->setText(QStringLiteral("12,5"));
    EXPECT_TRUE(e->Zatwierdz());
    // Values are saved back in read-code order, not box order: SKodczyt[1] is W = 100, [2] is P =
    // 12.5 from "12,5", and [3] is D = 99.
    ASSERT_EQ(zapisy.size(), 1u);
    EXPECT_EQ(zapisy[0].first, 4);
    EXPECT_EQ(zapisy[0].second.SKodczyt[1], 100);
    EXPECT_EQ(zapisy[0].second.SKodczyt[2], 12.5);
    EXPECT_EQ(zapisy[0].second.SKodczyt[3], 99);
}

TEST_F(EdycjaSkladnika, TheZusPeriodIsTestedInTheListsYear)
{
    struct {
        int rok;
        const char* od;
        const char* doD;
        std::vector<int> odpowiedzi;
        bool przyjety;
        const char* ostatni; // without the icon code
    } przypadki[] = {
        {2024, "29.02", "29.02", {mrOK}, true, "Liczba dni może być niezgodna"},
        {2025, "29.02", "29.02", {}, false, "Błąd lub brak jednej z dat okresu"},
        {2026, "31.01", "01.02", {mrAnuluj}, false, "Podano inne miesiące okresu Od: Do:"},
        {2026, "31.12", "01.01", {mrAnuluj}, false, "Zła kolejność dat okresu  Od: Do:"},
        {2026, "", "", {}, false, "Brak definicji okresu   Od:   Do:"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.od) + " " + std::to_string(p.rok));
        param.Xstatus.RokListy = p.rok;
        TLisEdySkladn* e = Otworz(Typ(QStringLiteral("ZCH"), QStringLiteral("WD"), QStringLiteral("Kwota;Dni;"), 313),
                                  {500, 3});
        // Code 313 marks a benefit with a period, so the ZUS group is titled with the code.
        ASSERT_TRUE(e->GrupaZus->title().endsWith(QStringLiteral("kod ZUS = 313")));
        e->Eod->setText(QString::fromLatin1(p.od));
        e->Edo->setText(QString::fromLatin1(p.doD));
        Skrypt().Wyczysc();
        // Queued answers are given in turn to the editor's questions; an empty list means none are
        // expected.
        Skrypt().odpowiedzi.assign(p.odpowiedzi.begin(), p.odpowiedzi.end());
        EXPECT_EQ(e->Zatwierdz(), p.przyjety);
        EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QString::fromUtf8(p.ostatni))) << Skrypt().OstatniTekst().toStdString();
        if (p.przyjety) {
            // The accepted period start is saved as day and month without a dot.
            EXPECT_EQ(zapisy.back().second.SKpoczCh, QStringLiteral("2902"));
        }
        delete e;
    }

    // "_" typed into a period box becomes "0" when the box is left.
    TLisEdySkladn* e = Otworz(Typ(QStringLiteral("ZCH"), QStringLiteral("WD"), QStringLiteral("Kwota;Dni;"), 313));
    // On leaving the box, "_" is replaced by "0", so "1_.03" becomes "10.03".
    e->Eod->setText(QStringLiteral("1_.03"));
    emit e->Eod->editingFinished();
    EXPECT_EQ(e->Eod->text(), QStringLiteral("10.03"));
    // A component that is no benefit has no period.
    delete e;
    e = Otworz(Typ(QStringLiteral("PREM"), QStringLiteral("W"), QStringLiteral("Kwota;")));
    // A type with ZUS code 0 gets this title suffix and its period boxes disabled.
    EXPECT_TRUE(e->GrupaZus->title().endsWith(QStringLiteral(" (nie dotyczy tego składnika) ")));
    EXPECT_FALSE(e->Eod->isEnabled());
}

TEST_F(EdycjaSkladnika, OneEditorInTheProgramItsListWindowDisabledUntilItCloses)
{
    lista.show();
    // Shown so that the editor's disabling of its list window can be observed.
    TLisEdySkladn* e = Otworz(Typ(QStringLiteral("PREM"), QStringLiteral("W"), QStringLiteral("Kwota;")), {250});
    ASSERT_NE(e, nullptr);
    // It fits a 1366 x 768 screen and opens within the screen of its list.
    EXPECT_LE(e->frameGeometry().width(), 1366);
    EXPECT_LE(e->frameGeometry().height(), 768);
    const QRect ekran = e->screen()->availableGeometry();
    EXPECT_LE(e->frameGeometry().right(), ekran.right()) << ekran.width();
    EXPECT_LE(e->frameGeometry().bottom(), ekran.bottom()) << ekran.height();
    EXPECT_FALSE(lista.isEnabled());
    EXPECT_TRUE(e->windowFlags() & Qt::WindowStaysOnTopHint);
    // The title starts with the list's table name "Lista 03".
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Lista 03  -  "));

    // A second request, from any window, is refused while one is open.
    QWidget inna;
    TskladnikPlacy sp;
    sp.SKopis = katalog.Opisy.back();
    Skrypt().Wyczysc();
    // An empty callback suffices here because the call throws before any save; the other window is
    // not disabled by the refused request.
    EXPECT_THROW(EdytujSkladnik(&inna, param, param, katalog, 1, sp, {}), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Aktualnie na tej lub innej planszy jest edytowany")));
    EXPECT_TRUE(inna.isEnabled());

    // Cancel: nothing saved, the list window back.
    e->Banuluj->click();
    // Pending events are processed before checking that the editor has closed and the list is
    // enabled again.
    QApplication::processEvents();
    EXPECT_EQ(TLisEdySkladn::Otwarty(), nullptr);
    EXPECT_TRUE(zapisy.empty());
    EXPECT_TRUE(lista.isEnabled());

    // OK saves once through the callback, then closes.
    e = Otworz(katalog.Opisy.back(), {250});
    e->Edy[0]->setText(QStringLiteral("300"));
    e->Bok->click();
    QApplication::processEvents();
    ASSERT_EQ(zapisy.size(), 1u);
    EXPECT_EQ(zapisy[0].second.SKodczyt[1], 300);
    EXPECT_EQ(TLisEdySkladn::Otwarty(), nullptr);
    EXPECT_TRUE(lista.isEnabled());

    // A type no longer among the loaded ones cannot be edited.
    TskladnikPlacy nieznany;
    nieznany.SKopis = Typ(QStringLiteral("BRAK"), QStringLiteral("W"), QStringLiteral("Kwota;"));
    Skrypt().Wyczysc();
    // This type is never added to katalog, so lookup fails, the message is shown and the list
    // window stays enabled.
    EXPECT_THROW(EdytujSkladnik(&lista, param, param, katalog, 1, nieznany, {}), EPrzerwanie);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("W tablicach nie znaleziono opisu składnika.")));
    EXPECT_TRUE(lista.isEnabled());
}

// A payments source whose payment cannot be read.
class ZrodloZBledem : public IzrodloWyplat {
public:
    // Every call returns an empty or default value except RplacyKompletny, which throws, so
    // opening an editor with this source fails while reading the payment.
    ZbiorDanych* ZbiorWyplat() override { return nullptr; }
    void RplacyKompletny(TrekordPlac&) override { throw EMojeBledy(QStringLiteral("Odczyt wypłaty nie powiódł się")); }
    bool JestPierwszaWyplata(const Tgodnosc&) override { return false; }
    void OtworzZestawWarunkowo(const TeleSpisuZest&) override {}
    TMPstatus StatusWyplat() const override { return {}; }
    const TparametryPlac& ParametryObliczen() const override { return parametry; }
    const TwartosciFirmy& Wartosci() const override { return wartosci; }
    const TkatalogSkladnikow& Katalog() const override { return katalog; }
    TparametryPlac parametry = DomyslneParametryPlac();
    TwartosciFirmy wartosci;
    TkatalogSkladnikow katalog;
};

TEST_F(EdycjaSkladnika, AFailureWhileOpeningGivesTheListWindowBackAndIsReported)
{
    ZrodloZBledem zrodlo;
    param.MP = &zrodlo;
    Skrypt().Wyczysc();
    // KomunikatBledu runs the lambda and returns the error message it raised.
    const QString blad = KomunikatBledu([&] {
        Otworz(Typ(QStringLiteral("PREM"), QStringLiteral("W"), QStringLiteral("Kwota;")));
    });
    // After the failure the list window is enabled again and no editor remains open.
    EXPECT_EQ(blad, QStringLiteral("Odczyt wypłaty nie powiódł się"));
    EXPECT_TRUE(lista.isEnabled());
    EXPECT_EQ(TLisEdySkladn::Otwarty(), nullptr);
}

TEST_F(EdycjaSkladnika, TheNightPageWorksOutTheSupplementFromTheMinimumPay)
{
    // Read code "WG" (amount, hours) with symbol GoNoc opens the night-work page.
    TLisEdySkladn* e = Otworz(Typ(QStringLiteral("GoNoc"), QStringLiteral("WG"), QStringLiteral("Kwota;Godziny;")));
    ASSERT_EQ(e->FstronaObl, TLisEdySkladn::soNocne);
    // March 2026: 22 working days.
    EXPECT_EQ(e->EgodzMies->text(), QStringLiteral("176"));
    EXPECT_EQ(e->Eminimalne->text(), QStringLiteral("4806,00"));
    // Rate = minimum pay / monthly hours: 4806 / 176 = 27.30681..., shown to four decimals.
    EXPECT_EQ(e->Estawka->text(), QStringLiteral("27,3068"));
    e->EgodzNocne->setText(QStringLiteral("10"));
    // Supplement = hours × rate × 0.2: 10 × 27.3068 × 0.2 = 54.61; empty monthly hours give "0,00"
    // instead.
    EXPECT_EQ(e->Edoplata->text(), QStringLiteral("54,61"));
    e->EgodzMies->setText(QString());
    EXPECT_EQ(e->Edoplata->text(), QStringLiteral("0,00"));
    e->EgodzMies->setText(QStringLiteral("176"));
    e->Karty->setCurrentWidget(e->StronaObliczen);
    // Wstaw copies the supplement to the amount box and the night hours to the hours box, then
    // returns to the parameters page.
    e->BwstawNocne->click();
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("54,61"));
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("10"));
    EXPECT_EQ(e->Karty->currentWidget(), e->StronaParametry);
    e->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(e));
    e->Karty->setCurrentWidget(e->StronaObliczen);
    // A screenshot of the night page is saved under the build folder for inspection.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    e->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/EdycjaSkladnika_nocne.png"));
}

// The minimum pay of the night page is the list year's: the firm's own for
// that year, else the law's; a value typed for another year changes nothing.
TEST_F(EdycjaSkladnika, TheNightPagesMinimumPayIsThatOfTheListsYear)
{
    // Same as ZrodloZBledem but reading a payment succeeds, so the editor opens with this source's
    // yearly constants.
    class ZrodloParametrow : public ZrodloZBledem {
    public:
        void RplacyKompletny(TrekordPlac&) override {}
    } zrodlo;
    param.MP = &zrodlo;
    const TopisSkladnika nocne = Typ(QStringLiteral("GoNoc"), QStringLiteral("WG"), QStringLiteral("Kwota;Godziny;"));
    // Opens the night editor, reads the minimum pay and deletes the editor, returning an empty
    // string if opening failed.
    const auto minimalne = [&] {
        TLisEdySkladn* e = Otworz(nocne);
        const QString t = e ? e->Eminimalne->text() : QString();
        delete e;
        return t;
    };
    // A firm value for 2027 leaves March 2026 on the statutory 4806,00; a 2026 value replaces it;
    // moving the list to 2027 picks up 5000,00.
    UstawWlasnaStala(zrodlo.parametry.StaleRoczne, TstalaRoku::MiniWynagr, 2027, 5000.00);
    EXPECT_EQ(minimalne(), QStringLiteral("4806,00")); // March 2026
    UstawWlasnaStala(zrodlo.parametry.StaleRoczne, TstalaRoku::MiniWynagr, 2026, 4900.00);
    EXPECT_EQ(minimalne(), QStringLiteral("4900,00"));
    param.Xstatus.RokListy = 2027;
    param.Xstatus.MscListy = 1;
    EXPECT_EQ(minimalne(), QStringLiteral("5000,00"));
}

TEST_F(EdycjaSkladnika, CalculatorResultsAndImportsFillOnlyTheBoxesTheComponentHas)
{
    // Sickness benefit described by days: amount and days.
    TLisEdySkladn* e = Otworz(Typ(QStringLiteral("ZCH"), QStringLiteral("WD"), QStringLiteral("Kwota;Dni;"), 313));
    EXPECT_EQ(e->FstronaObl, TLisEdySkladn::soChorobowe);
    // For code 313 with "Dni" the imported benefit fills the amount and the days (14).
    e->ImportujZasChorob(14, 2093.97);
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("2093,97"));
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("14"));
    delete e;
    // Rehabilitation benefit counts payments, not days: only the amount.
    e = Otworz(Typ(QStringLiteral("ZRH"), QStringLiteral("WD"), QStringLiteral("Kwota;Wypłat;"), 321), {10, 1});
    e->ImportujZasChorob(14, 2093.97);
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("2093,97"));
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("1"));
    // An import for it would put calendar days: 0 instead, with the reason.
    TdanePcp w;
    w.Data1 = KodujDate(2026, 3, 2);
    w.Data2 = KodujDate(2026, 3, 15);
    // Enor shows Czas / 480: (10 × 480 + 30) / 480 = 10.0625, shown as "10,06".
    w.Czas = 10 * 480 + 30;
    w.Fgodz = 80.5;
    w.Ndni = 10;
    w.Nkal = 14;
    Skrypt().Wyczysc();
    // Calendar days are not accepted for this component: its second box is set to 0, the period
    // start becomes 02.03, a message explains it and FcalcCzas is set.
    e->WstawWyniki(w, TLisEdySkladn::rdKalendarzowe, false);
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(e->Eod->text(), QStringLiteral("02.03"));
    EXPECT_EQ(e->Enor->text(), QStringLiteral("10,06"));
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Ten składnik wymaga by zamiast liczby dni")));
    EXPECT_TRUE(e->FcalcCzas);
    delete e;

    // No days or hours: the value boxes stay, the results go to "Czas import".
    e = Otworz(Typ(QStringLiteral("PREM"), QStringLiteral("W"), QStringLiteral("Kwota;")), {250});
    Skrypt().Wyczysc();
    e->WstawWyniki(w, TLisEdySkladn::rdKalendarzowe, false);
    // With only an amount box, the amount stays and the editor switches to the time page, showing
    // Nkal as 14.
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("250,00"));
    EXPECT_EQ(e->Karty->currentWidget(), e->StronaCzas);
    EXPECT_EQ(e->Ekal->text(), QStringLiteral("14"));
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Składnik nie wymaga wpisania parametrów czasowych")));
    delete e;

    // Days of an undecided kind: all kinds shown, the box left to the clerk; "Wstaw" puts one in.
    e = Otworz(Typ(QStringLiteral("DOD"), QStringLiteral("WD"), QStringLiteral("Kwota;Dni;")), {10, 1});
    // With an undecided kind, the days box keeps its value 1 until a Wstaw button fills it;
    // Bwstaw[0] puts in Ndni = 10.
    e->WstawWyniki(w, TLisEdySkladn::rdNieustalone, false);
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(e->Karty->currentWidget(), e->StronaCzas);
    e->Bwstaw[0]->click();
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("10"));
    // Working days with the explanation.
    Skrypt().Wyczysc();
    // With the explanation flag, calendar days (Nkal = 14) are inserted and the message names the
    // kind inserted.
    e->WstawWyniki(w, TLisEdySkladn::rdKalendarzowe, true);
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("14"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("wstawiono:  \"kalendarzowe\"")));
}

} // namespace
