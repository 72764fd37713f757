// The benefit-entry editor: OK's checks with their questions, the period
// tested in the list's own year, and the import result put in.
#include "ZestawTestowy.h"

#include "framework/core/Daty.h"
#include "payroll_lists/EdycjaSwiadczenia.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// One row of the table: the benefit code, the "dd.mm" texts typed into the From and To fields, the
// day count text and the list year, then the answers the script gives to the questions in order,
// whether OK accepts the entry, and what was shown. pokazanych is compared with the size of
// Skrypt().pokazane. The 29 February rows show that a message can be shown with no answer
// scripted.
struct Przypadek {
    const char* kod;
    const char* od;
    const char* doD;
    const char* dni;
    int rok;
    std::vector<int> odpowiedzi; // to the questions, in order
    bool zatwierdzone;
    const char* komunikat;       // start of the last text shown, without its icon code
    int pokazanych;
};

TEST(EdycjaSwiadczenia, OkChecksTheEntryAsATable)
{
    const Przypadek przypadki[] = {
        // A sickness benefit is reported without days: 14 asks twice, 0 and empty pass.
        {"313", "01.03", "14.03", "14", 2026, {mrAnuluj}, false, "Pole \"Liczba dni lub wypłat\" powinno", 1},
        {"313", "01.03", "14.03", "14", 2026, {mrOK, mrOK}, true, "Liczba dni może być niezgodna", 2},
        {"313", "01.03", "14.03", "0", 2026, {}, true, "", 0},
        {"313", "01.03", "14.03", "", 2026, {}, true, "", 0},
        // Sick pay is a pay component: always asked; an empty day count asks again.
        {"331", "01.03", "14.03", "", 2026, {mrOK, mrOK}, true, "Pole  \"Liczba dni lub wypłat\"  nie może", 2},
        {"331", "01.03", "14.03", "0", 2026, {mrOK}, true, "TO  JEST  SKŁADNIK  WYNAGRODZENIA !", 1},
        {"331", "01.03", "14.03", "0", 2026, {mrAnuluj}, false, "TO  JEST  SKŁADNIK  WYNAGRODZENIA !", 1},
        // Other benefits take any count; unimported days are only questioned.
        {"350", "01.03", "14.03", "45", 2026, {mrOK}, true, "Liczba dni może być niezgodna", 1},
        // Year end counts as a reversed period.
        {"313", "31.12", "01.01", "", 2026, {mrAnuluj}, false, "Zła kolejność dat okresu", 1},
        {"313", "31.12", "01.01", "", 2026, {mrOK, mrOK}, true, "Podano inne miesiące okresu", 2},
        // 29 February exists only in a leap list year.
        {"313", "29.02", "29.02", "", 2024, {}, true, "", 0},
        {"313", "29.02", "29.02", "", 2025, {}, false, "Błąd lub brak jednej z dat okresu", 1},
        {"313", "1_.03", "14.03", "", 2026, {}, true, "", 0},
        {"313", "", "", "", 2026, {}, false, "Brak definicji okresu   Od:   Do:", 1},
        {"313", "01.03", "", "", 2026, {}, false, "Błąd lub brak jednej z dat okresu", 1},
        {"999", "01.03", "14.03", "", 2026, {}, false, "Brak kodu ZUS lub nieznany kod ZUS", 1},
    };
    for (const Przypadek& p : przypadki) {
        // The trace names the row's code, period, days and year, so a failed expectation points to
        // its row.
        SCOPED_TRACE(std::string(p.kod) + " " + p.od + "-" + p.doD + " dni " + p.dni + " rok " + std::to_string(p.rok));
        TparamPlace param;
        // The list year decides which dates exist: "29.02" passes in 2024 and fails in 2025. The
        // month 3 puts the list in March, the month every row's dates fall in.
        param.Xstatus.RokListy = p.rok;
        param.Xstatus.MscListy = 3;
        TLisEdyAbsenc okno(nullptr, param);
        okno.Ekod->setText(QString::fromUtf8(p.kod));
        okno.Eod->setText(QString::fromUtf8(p.od));
        okno.Edo->setText(QString::fromUtf8(p.doD));
        okno.Edni->setText(QString::fromUtf8(p.dni));
        // The script is cleared before each row, so the count and the last text belong to this row
        // only. The answers are copied in the order the questions will use them.
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi.assign(p.odpowiedzi.begin(), p.odpowiedzi.end());
        EXPECT_EQ(okno.Zatwierdz(), p.zatwierdzone);
        EXPECT_EQ(static_cast<int>(Skrypt().pokazane.size()), p.pokazanych);
        // The start of the text is checked only when something was shown, because with nothing
        // shown there is no last text to compare.
        if (p.pokazanych > 0) {
            EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QString::fromUtf8(p.komunikat)))
                << Skrypt().OstatniTekst().toStdString();
        }
        // Only an accepted entry is checked for FdefSwiadcz. NumerSw holds the code as a number,
        // and Od_Dnia holds four characters, the "ddmm" form seen in the last test, where "0203"
        // is shown as "02.03".
        if (p.zatwierdzone) {
            EXPECT_EQ(okno.FdefSwiadcz.NumerSw, QString::fromUtf8(p.kod).toInt());
            EXPECT_EQ(okno.FdefSwiadcz.Od_Dnia.size(), 4);
        }
    }
}

TEST(EdycjaSwiadczenia, AnImportPutsInThePeriodAndTheDaysTheCodeAllows)
{
    TparamPlace param;
    param.Xstatus.RokListy = 2026;
    TLisEdyAbsenc okno(nullptr, param);
    TdanePcp wynik;
    // The result is 2 to 15 March 2026 with 14 calendar days, put in for each code in turn on the
    // same editor.
    wynik.Data1 = KodujDate(2026, 3, 2);
    wynik.Data2 = KodujDate(2026, 3, 15);
    wynik.Nkal = 14;
    // Only 331 and 350 take the 14 days. 313 and 321 get "0" with a message, and 321's message
    // differs from 313's.
    for (const char* kod : {"313", "331", "350", "321"}) {
        okno.Ekod->setText(QString::fromLatin1(kod));
        Skrypt().Wyczysc();
        okno.WstawWynik(wynik);
        EXPECT_EQ(okno.Eod->text(), QStringLiteral("02.03"));
        EXPECT_EQ(okno.Edo->text(), QStringLiteral("15.03"));
        const bool dni = QString::fromLatin1(kod) == QLatin1String("331") || QString::fromLatin1(kod) == QLatin1String("350");
        EXPECT_EQ(okno.Edni->text(), dni ? QStringLiteral("14") : QStringLiteral("0")) << kod;
        if (!dni) {
            EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QString::fromLatin1(kod) == QLatin1String("321")
                                                               ? QStringLiteral("Dla tego świadczenia zamiast dni")
                                                               : QStringLiteral("To świadczenie wymaga wpisania")));
        }
    }
    // The import leaves FcalcCzas set. The block below relies on that: 350 with 14 days passes
    // with no message, while in the first test 350 with 45 days asked once.
    EXPECT_TRUE(okno.FcalcCzas);
    // After an import the day count is not questioned.
    okno.Ekod->setText(QStringLiteral("350"));
    okno.Edni->setText(QStringLiteral("14"));
    Skrypt().Wyczysc();
    EXPECT_TRUE(okno.Zatwierdz());
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_EQ(okno.FdefSwiadcz.Dni_Wyp, 14);
}

TEST(EdycjaSwiadczenia, TheEditorReturnsTheEntryOnlyOnOkAndNeedsThePersonForImports)
{
    TparamPlace param;
    param.Xstatus.RokListy = 2026;
    param.Xstatus.MscListy = 3;
    TdefiAbsSwiadcz wpis;
    wpis.InicKod(313);
    // "0203" is 2 March in the stored "ddmm" form. The editor shows it as "02.03".
    wpis.Od_Dnia = QStringLiteral("0203");
    wpis.Do_Dnia = QStringLiteral("0603");
    // A copy of the entry is kept, so that a cancelled edit can be shown to leave Do_Dnia as it
    // was.
    const TdefiAbsSwiadcz przed = wpis;

    for (bool ok : {false, true}) {
        Skrypt().Wyczysc();
        // The timer fires inside the modal loop that EdytujAbsencje starts, so after 50 ms the
        // active modal widget is the editor. An ASSERT failure here returns only from the lambda,
        // and then no button is clicked.
        QTimer::singleShot(50, [ok] {
            auto* o = qobject_cast<TLisEdyAbsenc*>(QApplication::activeModalWidget());
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->Eod->text(), QStringLiteral("02.03"));
            o->Edo->setText(QStringLiteral("09.03"));
            // No person in HR: the imports stop at once.
            o->Brejestr->click();
            EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("W kadrach nie znaleziono tego nazwiska"));
            (ok ? o->Bok : o->Banuluj)->click();
        });
        // EdytujAbsencje returns true only when OK closes the editor. Only then is the entry
        // updated: the "09.03" typed in becomes "0903".
        EXPECT_EQ(EdytujAbsencje(nullptr, param, wpis), ok);
        EXPECT_EQ(wpis.Do_Dnia, ok ? QStringLiteral("0903") : przed.Do_Dnia);
    }
}

} // namespace
