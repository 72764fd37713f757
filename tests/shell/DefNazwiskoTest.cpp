// The name dialog driven through its own controls: names typed key by key,
// the switches ticked, OK clicked; each refusal leaves the dialog open with
// its message, each acceptance gives the trimmed names with the first letter raised.
#include "ZestawTestowy.h"
#include "framework/ui/WygladFormy.h"

#include "framework/core/StronyKodowe.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/DefNazwisko.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Key by key; letters beyond ASCII go as key events carrying their text.
void Wpisz(QWidget* w, const QString& tekst)
{
    for (QChar z : tekst) {
        if (z.unicode() < 128) {
            QTest::keyClick(w, char(z.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(z), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(z), Qt::NoModifier);
        }
    }
}

TEST(DefNazwisko, SprawdzenieNazwIZnakow)
{
    const QString nazw = QStringLiteral("\"Nazwisko - do 30 znaków\"");
    struct Przypadek {
        QString nazwisko, imie, cecha;
        bool specjalne, obce;
        QString komunikat; // empty: accepted
        QString wynikNazwisko, wynikImie;
    };
    const Przypadek przypadki[] = {
        {"  nowak  ", "jan", "", false, false, "", "Nowak", "Jan"},
        {"kowalska - abacka", "ewa", "7", true, false, "", "Kowalska - abacka", "Ewa"},
        {"kowalska-abacka", "ewa", "", false, false, "Niedozwolony znak  \"-\"  w polu:  " + nazw, "", ""},
        {"nowak", "   ", "", false, false, "Puste pole:  \"Imię - do 15 znaków\"", "", ""},
        // The surname is reported first.
        {"no wak", "", "", false, false, "Niedozwolony znak  \" \"  w polu:  " + nazw, "", ""},
        {"müller", "hans", "", false, false, "Niedozwolony znak  \"ü\"  w polu:  " + nazw, "", ""},
        {"müller", "hans", "", false, true, "", "Müller", "Hans"},
        {"łoś", "żaneta", "", false, false, "", "Łoś", "Żaneta"},
        {"łoś", "żaneta", "1", false, true, "", "Łoś", "Żaneta"},
        {"nowak", "jan", "0", false, false, "Nieprawidłowa wartość pola \"Cecha\"", "", ""},
        {"o'neil", "jan", "", true, false, "", "O'neil", "Jan"},
    };
    for (const Przypadek& p : przypadki) {
        Skrypt().Wyczysc();
        TDefNazwisko d(nullptr);
        d.cbZnakiSpec->setChecked(p.specjalne);
        if (p.obce)
            QTest::mouseClick(d.cbZnakiObce, Qt::LeftButton, {}, QPoint(5, d.cbZnakiObce->height() / 2));
        EXPECT_EQ(d.cbZnakiObce->isChecked(), p.obce);
        Wpisz(d.EdyNazw, p.nazwisko);
        Wpisz(d.EdyImie, p.imie);
        Wpisz(d.EdyCecha, p.cecha);
        QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        if (p.komunikat.isEmpty()) {
            EXPECT_EQ(d.result(), QDialog::Accepted) << p.nazwisko.toStdString() << " " << Skrypt().OstatniTekst().toStdString();
            EXPECT_EQ(d.EdyNazw->text(), p.wynikNazwisko);
            EXPECT_EQ(d.EdyImie->text(), p.wynikImie);
            EXPECT_EQ(d.EdyCecha->text(), p.cecha);
        } else {
            EXPECT_EQ(d.result(), QDialog::Rejected) << p.nazwisko.toStdString();
            EXPECT_EQ(Skrypt().OstatniTekst(), p.komunikat) << p.nazwisko.toStdString();
        }
    }
}

TEST(DefNazwisko, LimityTabelaLiterIAnulowanieNowejOsoby)
{
    TDefNazwisko d(nullptr);
    // The mark takes one digit only.
    Wpisz(d.EdyCecha, QStringLiteral("a12"));
    EXPECT_EQ(d.EdyCecha->text(), "1");
    // A pasted name longer than the limit is refused by its length.
    d.EdyNazw->setText(QString(31, QLatin1Char('a')));
    d.EdyImie->setText(QStringLiteral("jan"));
    Skrypt().Wyczysc();
    QTest::mouseClick(d.BtnOk, Qt::LeftButton);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Za długi wpis w polu:  \"Nazwisko - do 30 znaków\"");

    // The letter table shows the extra letters of code page 1250 only while the switch is on.
    EXPECT_TRUE(d.MemoWinCE->toPlainText().isEmpty());
    EXPECT_FALSE(d.MemoWinCE->isEnabled());
    d.cbZnakiObce->setChecked(true);
    EXPECT_EQ(d.MemoWinCE->toPlainText(), LiteryStronyKodowej(KodStrony_1250));
    EXPECT_TRUE(d.MemoWinCE->toPlainText().contains(QChar(u'ü')));
    EXPECT_TRUE(d.MemoWinCE->isEnabled());
    EXPECT_FALSE(d.EdyDokNazw->isEnabled());
    d.show();
    QApplication::processEvents();
    d.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/DefNazwisko.png"));
    d.hide();

    // Cancel on a new person: the identity was emptied before showing.
    Tgodnosc g;
    g.nazwisko = QStringLiteral("Stary");
    g.imie = QStringLiteral("Jan");
    g.IDosoby = 5;
    int temat = 0;
    QString tytul;
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TDefNazwisko*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        temat = TematPomocy(okno);
        tytul = okno->windowTitle();
        EXPECT_TRUE(okno->EdyNazw->text().isEmpty());
        okno->BtnAnuluj->click();
    });
    EXPECT_FALSE(DialogNazwiska(nullptr, true, true, true, g));
    EXPECT_EQ(temat, 4300);
    EXPECT_EQ(tytul, FormatujTytul(QStringLiteral("Wpisz nazwisko i imię"))); // the program's caption form under any look
    EXPECT_TRUE(g.nazwisko.isEmpty());
    EXPECT_EQ(g.IDosoby, 0);

    // Correcting a name on a list board: help 5300, the new texts on OK.
    g.nazwisko = QStringLiteral("Nowak");
    g.imie = QStringLiteral("Jan");
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TDefNazwisko*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        temat = TematPomocy(okno);
        tytul = okno->windowTitle();
        okno->EdyImie->setText(QStringLiteral("janina"));
        okno->EdyCecha->setText(QStringLiteral("2"));
        okno->BtnOk->click();
    });
    EXPECT_TRUE(DialogNazwiska(nullptr, false, false, true, g));
    EXPECT_EQ(temat, 5300);
    EXPECT_EQ(tytul, FormatujTytul(QStringLiteral("Popraw nazwisko lub imię"))); // the program's caption form under any look
    EXPECT_EQ(g.nazwisko, "Nowak");
    EXPECT_EQ(g.imie, "Janina");
    EXPECT_EQ(g.cecha, "2");
}

} // namespace
