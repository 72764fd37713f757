/*
 * Tests the one-value edit dialogs (number, amount, date, text) and the grid dialog that edits a
 * parameter group. They are driven two ways: live, through a timer that acts on the open modal
 * dialog, and through answers read from a file. PrzyModalnym must be called before the Edytuj
 * function, whose blocking dialog loop then runs the timer. Grupa builds a five-row parameter
 * group from a Parametry record, and can read edited values back into a fresh one.
 */
#include "ZestawTestowy.h"

#include "dialogs/EdycjaWartosci.h"
#include "framework/core/Daty.h"
#include "framework/ui/IniGrid.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OkienkaEdycji.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

void PrzyModalnym(std::function<void(QDialog*)> akcja)
{
    // The timer polls every 10 ms. On the first tick that finds an active modal QDialog it stops
    // and deletes itself, so the action runs only once. Waiting until the window is active lets
    // the simulated keys reach it. If the action leaves the dialog open, a failure is recorded and
    // the dialog is rejected, so the blocked call still returns.
    auto* zegar = new QTimer;
    zegar->setInterval(10);
    QObject::connect(zegar, &QTimer::timeout, [zegar, akcja] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            zegar->stop();
            zegar->deleteLater();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            akcja(w);
            if (w->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                w->reject();
            }
        }
    });
    zegar->start();
}

// Returns the first push button whose text matches exactly, otherwise null.
QPushButton* Przycisk(QWidget* w, const QString& tekst)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == tekst)
            return b;
    return nullptr;
}

void Zapisz(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

// These defaults are what a group built from a fresh record holds, and the edited results are
// compared against them.
struct Parametry {
    int kopie = 2;
    double kwota = 100;
    bool druk = true;
    QString nazwa = QStringLiteral("Lista");
    TDataSeryjna data = KodujDate(2026, 12, 1);
};

// With wej 1 the rows are filled from p. With wej 0 and an edited g, the group's values are
// written back into p. Rows follow the order declared here: row 0 is the copy count, limited to 1
// to 99, and row 2 is the print switch.
TgrupaIni Grupa(int wej, const TgrupaIni& g, Parametry& p)
{
    TdefineIni d(wej, g);
    d.Okno(p.kopie, QString(), QStringLiteral("Liczba kopii"), 3, 1, 99);
    d.Okno(p.kwota, QString(), QStringLiteral("Kwota"), true, 0, 0, 0);
    d.Pick(p.druk, QString(), QStringLiteral("Drukować"), QString());
    d.Okno(p.nazwa, QString(), QStringLiteral("Nazwa"), 20, QString());
    d.OknoDat(p.data, QString(), QStringLiteral("Data"), 0, 0);
    TgrupaIni w;
    d.WydajGrupe(w);
    return w;
}

} // namespace

TEST(EdycjaWartosci, EnterConfirmsAndTheCommentAndCaptionFollowTheirRules)
{
    // This is the title the dialog must show when no caption is passed.
    UstawTytulAplikacji(QStringLiteral("ZORVANT"));
    int liczba = 7;
    QString tytul, komentarz;
    Qt::Alignment wyrownanie;
    int szerEdycji = 0;
    PrzyModalnym([&](QDialog* w) {
        tytul = w->windowTitle();
        auto* k = w->findChild<QLabel*>(QStringLiteral("LabelKom"));
        komentarz = k->text();
        wyrownanie = k->alignment();
        auto* e = w->findChild<TokienkoLong*>(QStringLiteral("edycja"));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(w->findChildren<TokienkoBaza*>().size(), 1) << "only the kind's box";
        szerEdycji = e->width();
        EXPECT_EQ(QApplication::focusWidget(), e);
        Zapisz(w, "EdytujWartosc.png");
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("42"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    // A leading < is dropped and the label is left-aligned, and | becomes a line break. 5 is the
    // width the edit box is sized from, as the SzerokoscEdycjiWartosci check confirms.
    ASSERT_TRUE(EdytujLiczbe(nullptr, QString(), QStringLiteral("<Ile kopii|wydrukować?"), 0, 5, liczba, 1, 99));
    EXPECT_EQ(liczba, 42);
    EXPECT_EQ(tytul.trimmed(), QStringLiteral("ZORVANT"));
    EXPECT_EQ(komentarz, QStringLiteral("Ile kopii\nwydrukować?"));
    EXPECT_TRUE(wyrownanie & Qt::AlignLeft);
    EXPECT_EQ(szerEdycji, SzerokoscEdycjiWartosci(TrodzajWartosci::Liczba, 5, 96));
    EXPECT_EQ(WysokoscOknaWartosci(40, 24, 30, 8, 9, 96), 150);
    EXPECT_EQ(WysokoscOknaWartosci(90, 24, 30, 8, 9, 96), 178);
}

TEST(EdycjaWartosci, EscLeavesTheValueAndAWrongAmountKeepsTheDialogOpen)
{
    double kwota = 12.5;
    PrzyModalnym([](QDialog* w) {
        auto* e = w->findChild<TokienkoZloty*>(QStringLiteral("edycja"));
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("99"));
        // Escape rejects the dialog, so the typed 99 is dropped and kwota keeps 12.5.
        QTest::keyClick(e, Qt::Key_Escape);
    });
    EXPECT_FALSE(EdytujKwote(nullptr, QStringLiteral("Kwota"), QString(), 0, 12, kwota, 0, 100));
    EXPECT_EQ(kwota, 12.5);

    bool otwarty = false;
    PrzyModalnym([&](QDialog* w) {
        auto* e = w->findChild<TokienkoZloty*>(QStringLiteral("edycja"));
        // 150 is above the limit of 100, so OK reports NiepoprawnaWartosc and the dialog stays
        // open. The short wait lets that be observed before 99,99 is accepted.
        e->setText(QStringLiteral("150"));
        Przycisk(w, QStringLiteral("OK"))->click();
        QTest::qWait(20);
        otwarty = w->isVisible();
        e->setText(QStringLiteral("99,99"));
        Przycisk(w, QStringLiteral("OK"))->click();
    });
    ASSERT_TRUE(EdytujKwote(nullptr, QStringLiteral("Kwota"), QString(), 0, 12, kwota, 0, 100));
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(Skrypt().OstatniTekst(), QString::fromUtf8(NiepoprawnaWartosc));
    EXPECT_EQ(kwota, 99.99);
}

TEST(EdycjaWartosci, DatesKeepTheirLimitsAndTextsTheirFormat)
{
    TDataSeryjna data = KodujDate(2026, 5, 10);
    PrzyModalnym([](QDialog* w) {
        auto* e = w->findChild<TokienkoData*>(QStringLiteral("edycja"));
        EXPECT_EQ(e->text(), QStringLiteral("10.05.2026"));
        e->setText(QStringLiteral("31.12.2025")); // before the minimum
        Przycisk(w, QStringLiteral("OK"))->click();
        EXPECT_TRUE(w->isVisible());
        // A date inside the limits closes the dialog and is stored.
        e->setText(QStringLiteral("02.01.2026"));
        Przycisk(w, QStringLiteral("OK"))->click();
    });
    ASSERT_TRUE(EdytujDate(nullptr, QStringLiteral("Data"), QString(), 0, data, 1012026, 0));
    EXPECT_EQ(data, KodujDate(2026, 1, 2));

    QString tekst = QStringLiteral("abc");
    int szer = 0;
    PrzyModalnym([&](QDialog* w) {
        auto* e = w->findChild<TokienkoTekst*>(QStringLiteral("edycja"));
        szer = e->width();
        e->selectAll();
        // Typed in lower case, the text comes back in upper case.
        QTest::keyClicks(e, QStringLiteral("nowak"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    ASSERT_TRUE(EdytujTekst(nullptr, QStringLiteral("Nazwisko"), QString(), 100, 100, tekst, QString(),
                            QStringLiteral("X")));
    EXPECT_EQ(tekst, QStringLiteral("NOWAK"));
    EXPECT_EQ(szer, 400);
}

TEST(EdycjaWartosci, AParameterGroupIsEditedInTheGrid)
{
    Parametry p;
    TgrupaIni pusta;
    // An empty group returns false without opening any dialog.
    EXPECT_FALSE(EdytujOpisIniNaSrodku(nullptr, pusta, QString(), 3, 10, 1, 100, 100, QString()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    TgrupaIni g = Grupa(1, {}, p);
    int wysokosc = 0;
    bool etykieta = true;
    PrzyModalnym([&](QDialog* w) {
        auto* s = w->findChild<TiniGrid*>(QStringLiteral("Grid"));
        wysokosc = s->height();
        etykieta = w->findChild<QLabel*>(QStringLiteral("LabelKom"))->isVisible();
        EXPECT_EQ(s->verticalHeader()->defaultSectionSize(), 22);
        Zapisz(w, "EdytujOpisIni.png");
        // Row 0 is the copy count, and Cancel must leave it at the default 2.
        s->model()->setData(s->model()->index(0, 1), QStringLiteral("5"));
        Przycisk(w, QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(EdytujOpisIniNaSrodku(nullptr, g, QString(), 1, 10, 1, 100, 100, QString()));
    EXPECT_EQ(wysokosc, WysokoscSiatkiOpisuIni(2, 96)) << "one row asked for shows two";
    EXPECT_FALSE(etykieta);
    EXPECT_EQ(g[0].IntParam, 2);

    PrzyModalnym([&](QDialog* w) {
        auto* s = w->findChild<TiniGrid*>(QStringLiteral("Grid"));
        wysokosc = s->height();
        s->model()->setData(s->model()->index(0, 1), QStringLiteral("5"));
        // Row 2 is the print switch, and NIE turns it off.
        s->model()->setData(s->model()->index(2, 1), QStringLiteral("NIE"));
        Przycisk(w, QStringLiteral("OK"))->click();
    });
    ASSERT_TRUE(EdytujOpisIni(nullptr, g, QStringLiteral("Wydruk"), 12, 10, 20, 9, 1, 100, 100,
                              QStringLiteral("Ustaw|wydruk")));
    EXPECT_EQ(wysokosc, WysokoscSiatkiOpisuIni(5, 96)) << "twelve asked for shows the group's five";
    // Reading g back into a fresh record shows that only the edited rows changed, while nazwa
    // keeps its default.
    Parametry w;
    Grupa(0, g, w);
    EXPECT_EQ(w.kopie, 5);
    EXPECT_FALSE(w.druk);
    EXPECT_EQ(w.nazwa, QStringLiteral("Lista"));
}

TEST(EdycjaWartosci, ScriptedAnswersGoThroughTheBoxesChecks)
{
    QTemporaryDir folder;
    // The # line is not taken as an answer: the first dialog receives 150 and the second 55, one
    // line each in turn.
    const QString plik = folder.filePath(QStringLiteral("odpowiedzi.txt"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# one-value dialogs\n150\n55\nanuluj\nLiczba kopii=9;Drukować=NIE\nLiczba kopii=abc\n");
    f.close();
    qputenv("ZORVANT_ODPOWIEDZI", plik.toUtf8());
    // Drops any answers already loaded, so the file named by the variable is read fresh.
    ZapomnijOdpowiedziTestowe();

    int liczba = 3;
    EXPECT_FALSE(EdytujLiczbe(nullptr, QStringLiteral("Ile"), QString(), 0, 5, liczba, 1, 99))
        << "a value out of range is refused and the dialog closed";
    EXPECT_EQ(liczba, 3);
    EXPECT_TRUE(EdytujLiczbe(nullptr, QStringLiteral("Ile"), QString(), 0, 5, liczba, 1, 99));
    EXPECT_EQ(liczba, 55);
    QString tekst = QStringLiteral("bez zmian");
    // The anuluj answer cancels the text dialog and leaves the text as it was.
    EXPECT_FALSE(EdytujTekst(nullptr, QStringLiteral("Tekst"), QString(), 0, 20, tekst, QString(), QString()));
    EXPECT_EQ(tekst, QStringLiteral("bez zmian"));

    Parametry p;
    TgrupaIni g = Grupa(1, {}, p);
    // A group answer is a set of name=value pairs separated by ;, matched to rows by their
    // captions.
    ASSERT_TRUE(EdytujOpisIniNaSrodku(nullptr, g, QString(), 5, 10, 1, 100, 100, QString()));
    Parametry w;
    Grupa(0, g, w);
    EXPECT_EQ(w.kopie, 9);
    EXPECT_FALSE(w.druk);
    // Cleared so that the check below sees only what the refused abc answer produced.
    Skrypt().Wyczysc();
    EXPECT_FALSE(EdytujOpisIniNaSrodku(nullptr, g, QString(), 5, 10, 1, 100, 100, QString()))
        << "a wrong value is reported and nothing is taken";
    // The report may land among shown messages or among errors, and either one passes.
    EXPECT_FALSE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty());

    // Unset and forgotten, so later tests are not answered from this file.
    qunsetenv("ZORVANT_ODPOWIEDZI");
    ZapomnijOdpowiedziTestowe();
}
