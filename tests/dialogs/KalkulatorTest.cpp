/*
 * Tests the calculator engine through key strings, its rounding to the grosz, the tape, the
 * memories and pasting, then the field calculator picker and the desk calculator window.
 * TsilnikKalkulatora works on a TstanKalkulatora it is handed, so the engine tests build a fresh
 * state each time. The dialogs use the shared StanKalkulatora(), which the tests reset first and
 * which keeps its values after a window closes. WpiszKalkulator turns a string into keys and
 * PolePrzez answers the field picker with a single key.
 */
#include "ZestawTestowy.h"
#include "CzystySchowekRekordow.h"

#include "dialogs/Kalkulator.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/ui/HakiNarzedzi.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Keys one character each; "R", "A", "K" take the memory number that follows.
TsilnikKalkulatora& WpiszKalkulator(TsilnikKalkulatora& s, const char* klawisze)
{
    // Each character becomes one key. R, A or K followed by a digit from 1 to 5 sends that digit
    // as the memory number and skips it. Any other follower makes the letter a plain key.
    for (const char* p = klawisze; *p; ++p) {
        const QChar k = QLatin1Char(*p);
        if ((*p == 'R' || *p == 'A' || *p == 'K') && p[1] >= '1' && p[1] <= '5') {
            s.WykonajKlawisz(k, p[1] - '0');
            ++p;
        } else {
            s.WykonajKlawisz(k);
        }
    }
    return s;
}

} // namespace

TEST(Kalkulator, KeysGiveTheHandWorkedDisplays)
{
    // Each string is typed into a fresh engine and the trimmed display is compared. Keys apply
    // left to right, so "5+3*2=" gives (5 + 3) × 2 = 16 and not 11.
    struct {
        const char* klawisze;
        const char* wyswietlacz;
    } const przypadki[] = {
        {"5+3*2=", "16"},
        {"C9v", "3"},
        {"200+15%", "2,15"},
        {"1/0=", "Nadmiar !"},
        {"9Zv", "Nadmiar !"},
        {"0i", "Nadmiar !"},
        {"12345678901", "1234567890"},   // the eleventh digit is refused
        {".5", "5"},                     // no separator first
        {"1.2.5", "1,25"},               // nor a second one
        {"123<", "12"},
        {"7=3", "3"},                    // after "=" a digit starts a new number
        {"7=+3=", "10"},                 // while "+" continues from the result
        {"99999*99999*99999=", "9,9997E+14"},
        {"1/3=", "0,333333333"},
        {"2/3=", "0,666666667"},
        {"1/100000000/10=", "1,0000E-09"},
        {"1.5Z", "-1,5"},
        // rounding to grosz decided on the decimal form, halves towards +infinity
        {"1.005G", "1,01"},
        {"2.675G", "2,68"},
        {"1.125G", "1,13"},
        {"1.125ZG", "-1,12"},
        {"1.124ZG", "-1,12"},
        {"1.126ZG", "-1,13"},
        {"100.125G", "100,13"},
        {"5+4.005G", "9,01"},
    };
    for (const auto& p : przypadki) {
        TstanKalkulatora stan;
        TsilnikKalkulatora s(stan);
        WpiszKalkulator(s, p.klawisze);
        EXPECT_EQ(s.TekstWyswietlacza().trimmed(), QString::fromUtf8(p.wyswietlacz)) << p.klawisze;
        // The untrimmed display is always 11 characters wide, including "Nadmiar !".
        EXPECT_EQ(s.TekstWyswietlacza().size(), 11) << p.klawisze;
    }
}

TEST(Kalkulator, RoundedValuesAreExactToTheGrosz)
{
    struct {
        const char* klawisze;
        double wynik;
    } const przypadki[] = {{"1.005G", 1.01}, {"2.675G", 2.68}, {"1.125ZG", -1.12}, {"1.126ZG", -1.13},
                           {"19.99*3=G", 59.97}, {"10/3=G", 3.33}};
    for (const auto& p : przypadki) {
        TstanKalkulatora stan;
        TsilnikKalkulatora s(stan);
        WpiszKalkulator(s, p.klawisze);
        // Both sides are turned into whole grosze first, so 1.005 must come out as 101 grosze. The
        // near check then bounds the remaining binary error at 1e-9.
        EXPECT_EQ(ZaokraglijDoCalk(static_cast<double>(s.Wartosc()) * 100), ZaokraglijDoCalk(p.wynik * 100)) << p.klawisze;
        EXPECT_NEAR(static_cast<double>(s.Wartosc()), p.wynik, 1e-9) << p.klawisze;
    }
}

TEST(Kalkulator, TapeKeepsThirtyNineLinesAndMemoriesMarkP)
{
    TstanKalkulatora stan;
    TsilnikKalkulatora s(stan);
    // Twenty "1+" would write 40 lines, but the tape keeps 39, so the oldest line falls off.
    for (int i = 0; i < 20; ++i)
        WpiszKalkulator(s, "1+"); // two lines each: the argument and the operation
    ASSERT_EQ(stan.Tasma.size(), 39);
    EXPECT_EQ(stan.Tasma.first(), QStringLiteral("           +")); // the first " 1" went
    EXPECT_EQ(stan.Tasma.last(), QStringLiteral("           +"));
    EXPECT_EQ(s.TekstWyswietlacza().trimmed(), QStringLiteral("20"));
    WpiszKalkulator(s, "=");
    EXPECT_EQ(stan.Tasma.last(), QStringLiteral("-------------"));
    // With the running total at 20, "=" puts 21 on the tape, followed by the dashed line.
    EXPECT_EQ(stan.Tasma.at(stan.Tasma.size() - 2), QStringLiteral("          21 "));

    WpiszKalkulator(s, "C");
    EXPECT_TRUE(stan.Tasma.isEmpty());
    EXPECT_EQ(s.ZnakPamieci(), QStringLiteral(" "));
    // 5 added into memory 1 sets the mark "P". Adding 3 into memory 2 and then clearing memory 1
    // keeps "P". Clearing memory 2 removes it.
    WpiszKalkulator(s, "5A1");
    EXPECT_EQ(s.ZnakPamieci(), QStringLiteral("P"));
    WpiszKalkulator(s, "3A2K1");
    EXPECT_EQ(s.ZnakPamieci(), QStringLiteral("P")); // B still holds 3
    WpiszKalkulator(s, "K2");
    EXPECT_EQ(s.ZnakPamieci(), QStringLiteral(" "));
    WpiszKalkulator(s, "8A3A3CR3"); // clearing everything clears the memories too
    EXPECT_EQ(s.TekstWyswietlacza().trimmed(), QStringLiteral("0"));
    // Memory 3 receives 8 twice. R3 then shows 16 in place of the 1 just computed.
    WpiszKalkulator(s, "8A3A3+1=R3");
    EXPECT_EQ(s.Wartosc(), 16);
}

TEST(Kalkulator, PastedNumbersAreTypedWithTheirSign)
{
    struct {
        const char* schowek;
        bool przyjety;
        const char* wyswietlacz;
        double wartosc;
    } const przypadki[] = {
        {"1.234,56", true, "1234,56", 1234.56},
        {" -12,5 ", true, "-12,5", -12.5},
        {"abc", false, "77", 77},
        {"1234.56", false, "77", 77}, // a dot is no decimal separator
    };
    for (const auto& p : przypadki) {
        TstanKalkulatora stan;
        TsilnikKalkulatora s(stan);
        WpiszKalkulator(s, "77=");
        // An accepted paste replaces the display of 77. A refused one returns false and leaves 77
        // both shown and as the value.
        EXPECT_EQ(s.WklejTekst(QString::fromUtf8(p.schowek)), p.przyjety) << p.schowek;
        EXPECT_EQ(s.TekstWyswietlacza().trimmed(), QString::fromUtf8(p.wyswietlacz)) << p.schowek;
        EXPECT_DOUBLE_EQ(static_cast<double>(s.Wartosc()), p.wartosc) << p.schowek;
    }
    TstanKalkulatora stan;
    TsilnikKalkulatora s(stan);
    WpiszKalkulator(s, "100-");
    s.WklejTekst(QStringLiteral("-12,5"));
    WpiszKalkulator(s, "=");
    // 100 − (−12,5) gives 112,5, so the pasted sign is kept.
    EXPECT_EQ(s.TekstWyswietlacza().trimmed(), QStringLiteral("112,5"));
    EXPECT_TRUE(s.DodajTekstDoPamieci(5, QStringLiteral("2.000,01")));
    EXPECT_FALSE(s.DodajTekstDoPamieci(5, QStringLiteral("x")));
    // Memory 5 is stored at index 4 of Pamieci. A rejected text leaves it at 2000,01.
    EXPECT_DOUBLE_EQ(static_cast<double>(stan.Pamieci[4]), 2000.01);
}

namespace {
// The field calculator on a start value, answered by one key.
bool PolePrzez(double start, Qt::Key klawisz, double& wynik, QWidget* kontrolka = nullptr)
{
    // Unlike WPickerze there is no assertion here. If no picker is open, the key is not sent.
    QTimer::singleShot(0, [klawisz] {
        if (TOknoWyboru* o = TOknoWyboru::Otwarte())
            QTest::keyClick(o, klawisz);
    });
    return PokazKalkulatorDlaPola(nullptr, kontrolka, wynik, start);
}
} // namespace

TEST(Kalkulator, FieldCalculatorReturnsItsStartValueOnEnter)
{
    // Enter hands back the start value unchanged, for negative, fractional and thousand-sized
    // values alike.
    for (double start : {-50.0, 12.5, 1234.56}) {
        StanKalkulatora() = TstanKalkulatora();
        double wynik = 0;
        EXPECT_TRUE(PolePrzez(start, Qt::Key_Return, wynik)) << start;
        EXPECT_DOUBLE_EQ(wynik, start);
    }
    QLineEdit pole;
    pole.show();
    StanKalkulatora() = TstanKalkulatora();
    double wynik = 7;
    // Esc returns false and leaves wynik at 7.
    EXPECT_FALSE(PolePrzez(-50, Qt::Key_Escape, wynik, &pole));
    EXPECT_EQ(wynik, 7);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1234,56")); // Esc leaves the last insert
}

TEST(Kalkulator, FieldCalculatorClosesOnDeactivationAndRefusesASecondCall)
{
    StanKalkulatora() = TstanKalkulatora();
    bool drugi = true;
    QTimer::singleShot(0, [&] {
        TOknoWyboru* o = TOknoWyboru::Otwarte();
        ASSERT_NE(o, nullptr);
        double w = 0;
        // The nested call is refused while the picker is open, and the deactivate event then
        // closes the outer one with false.
        drugi = PokazKalkulatorDlaPola(nullptr, nullptr, w, 3);
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/KalkulatorPola.png"));
        QEvent e(QEvent::WindowDeactivate);
        QApplication::sendEvent(o, &e);
    });
    double wynik = 0;
    EXPECT_FALSE(PokazKalkulatorDlaPola(nullptr, nullptr, wynik, 5));
    EXPECT_FALSE(drugi);
    // The start value 5 stays in the shared state even though the pick was cancelled.
    EXPECT_EQ(StanKalkulatora().WartoscWyswietlacza, 5);
}

TEST(Kalkulator, DeskCalculatorDragsItsDisplayAndTape)
{
    const TczystySchowekRekordow czystySchowek;
    StanKalkulatora() = TstanKalkulatora();
    PokazKalkulator(-1, -1);
    TDlgKalkulat* k = KalkulatorBiurowy();
    ASSERT_NE(k, nullptr);
    for (const char* n : {"Klawisz_1", "Klawisz_2", "Klawisz_sep", "Klawisz_5", "Klawisz_Dod", "Klawisz_3", "Klawisz_Equ"})
        k->findChild<QPushButton*>(QString::fromLatin1(n))->click();
    // Keys 12,5 + 3 = give 15,5, shown right-aligned in 11 characters.
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Wyswietlacz"))->text(), QStringLiteral("       15,5"));
    // With false the drag carries the number as sejfLiczba. With true it carries the whole tape,
    // joined by CRLF, as sejfTekst.
    std::unique_ptr<QMimeData> liczba(k->DanePrzeciagania(false));
    EXPECT_EQ(RodzajSejfuZMimeData(liczba.get()), sejfLiczba);
    EXPECT_DOUBLE_EQ(SchowekRekordow.Liczba(), 15.5);
    std::unique_ptr<QMimeData> tasma(k->DanePrzeciagania(true));
    EXPECT_EQ(RodzajSejfuZMimeData(tasma.get()), sejfTekst);
    EXPECT_EQ(SchowekRekordow.Tekst(), StanKalkulatora().Tasma.join(QStringLiteral("\r\n")));
    EXPECT_TRUE(SchowekRekordow.Tekst().contains(QStringLiteral("\r\n           +\r\n")));
    // The S key copies the display text to the system clipboard.
    QTest::keyClick(k, Qt::Key_S);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("15,5"));
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    k->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/Kalkulator.png"));
    // The state outlives the window.
    PokazKalkulatorOdNowa(-2, -2);
    EXPECT_EQ(KalkulatorBiurowy()->findChild<QLabel*>(QStringLiteral("Wyswietlacz"))->text(),
              QStringLiteral("       15,5"));
    // The reopened window is deleted so that later tests start without it.
    delete KalkulatorBiurowy();
}
