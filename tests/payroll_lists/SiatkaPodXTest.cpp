// The list grid at a real X server (PodX.h).
#include "PlanszaListyTestowa.h"
#include "PodX.h"

#include "framework/ui/MojeGrid.h"
#include "framework/ui/OknaKomunikatow.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>


namespace {

// The list's "Spis" page with three persons at a zero rate, its window holding
// the keyboard and the program's own message boxes asking, as the clerk sees them.
class SpisListyPodX : public PlanszaListy {
protected:
    void OtworzSpis()
    {
        QString nazwa;
        const int idListy = NowaLista(nazwa);
        for (const char* n : {"Adamski", "Borowski", "Cieślak"})
            id.push_back(Pensja(idListy, QString::fromUtf8(n), 0));
        p = Otworz(idListy, nazwa);
        ASSERT_NE(p, nullptr);
        p->exStronice->setCurrentIndex(0);
        s = p->exSiatka;
        for (int k = 0; k < static_cast<int>(s->Kolumny().size()); ++k)
            if (s->Kolumny()[static_cast<size_t>(k)].pole == QLatin1String("WarPlacyStaw"))
                stawka = k;
        ASSERT_GE(stawka, 0);
        ASSERT_EQ(s->model()->rowCount(), 3);
        QWidget* okno = p->window();
        okno->raise();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno, 5000));
        s->setFocus();
        ZainstalujOknaKomunikatow();
    }
    void TearDown() override
    {
        UstawUslugeKomunikatow(&Skrypt());
        PlanszaListy::TearDown();
    }
    // xdotool's arguments for a click on a row's rate.
    QStringList Klik(int wiersz) const { return KlikKomorkiX(s, wiersz, stawka); }
    // The third row's rate typed with Enter: the row the next click leaves is edited.
    void EdytujTrzeci(QObject* procesy)
    {
        QProcess* x = Xdotool(Klik(2) + WpiszX(QStringLiteral("6100,00")), procesy);
        ASSERT_TRUE(Doczekaj([&] { return x->state() == QProcess::NotRunning && Pole(p, "WarPlacyStaw") == 6100; }))
            << x->readAll().toStdString() << "row " << s->Row() << ", rate " << Pole(p, "WarPlacyStaw");
        ASSERT_EQ(s->Row(), 2);
    }
    // The text of the cell editor open in the grid, if any (the window's own
    // focus: without a window manager no window is active once a box is gone).
    QString Edytor() const
    {
        auto* e = qobject_cast<QLineEdit*>(s->window()->focusWidget());
        return e && s->isAncestorOf(e) ? e->text() : QString();
    }

    TLISforma* p = nullptr;
    TmojeGrid* s = nullptr;
    int stawka = -1;
    std::vector<qint64> id;
};

// A click on a row's rate, a pause, then the text typed 30 ms a key apart, as a clerk types.
QStringList KlikPauzaTekst(const QStringList& klik, int pauzaMs, const QString& tekst)
{
    QStringList a = klik;
    if (pauzaMs > 0)
        a << QStringLiteral("sleep") << QString::number(pauzaMs / 1000.0, 'f', 3);
    return a << QStringLiteral("type") << QStringLiteral("--delay") << QStringLiteral("30") << QStringLiteral("--args")
             << QStringLiteral("1") << tekst;
}

// The program slowed down as the question comes up, as on a machine under
// load: the box is shown, and takes the keyboard, a moment late, while the
// clerk's keys go on reaching the grid's window meanwhile.
class TzwlokaPytania : public QObject {
public:
    TzwlokaPytania() { QCoreApplication::instance()->installEventFilter(this); }
    int ms = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (ms > 0 && e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o))
            QThread::msleep(static_cast<unsigned long>(ms));
        return false;
    }
};

} // namespace

// The clerk types 6100,00 and Enter into the third row's rate, then clicks the
// second row's rate and types 4900,00 and Enter at once. Leaving the third row
// asks "Czy zatwierdzić dokonane zmiany ?" in a real message box, which takes
// the keyboard a few milliseconds after the click: the digits typed meanwhile
// belong to the second row's cell all the same, and the typed Enter answers
// the box if it holds the keyboard by then, the clerk after reading it if not.
// Both rows end up stored.
TEST_F(SpisListyPodX, UnderAnXServerKeysTypedAtOnceAfterClickingAnotherRowReachItsCell)
{
    if (!PodX()) {
        UruchomPodXvfb();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(OtworzSpis());
    QObject procesy;
    TodpowiedziX klerk;
    ASSERT_NO_FATAL_FAILURE(EdytujTrzeci(&procesy));

    klerk.Zabezpiecz(10000);
    QProcess* x = Xdotool(Klik(1) + WpiszX(QStringLiteral("4900,00")), &procesy);
    const bool oba = Doczekaj([&] {
        return x->state() == QProcess::NotRunning && !QApplication::activeModalWidget() && s->Row() == 1 &&
               (Pole(p, "WarPlacyStaw") == 4900 || Edytor() == QLatin1String("4900,00"));
    });
    klerk.Stop();
    EXPECT_TRUE(oba) << "row " << s->Row() << ", rate " << Pole(p, "WarPlacyStaw") << ", editor \""
                     << Edytor().toStdString() << "\"";
    EXPECT_LE(klerk.pytania, 1);
    EXPECT_DOUBLE_EQ(Kolumna(id[2], "WarPlacyStaw"), 6100);
    EXPECT_TRUE(s->ZatwierdzKomorke());
    EXPECT_EQ(s->model()->index(1, stawka).data().toString(), QStringLiteral("4.900,00"));
    UstawUslugeKomunikatow(&Skrypt());
    Skrypt().Wyczysc();
    p->ZapiszZmiany();
    EXPECT_DOUBLE_EQ(Kolumna(id[1], "WarPlacyStaw"), 4900);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    Zamknij(p);
}

// With every processor busy, the clerk leaves an edited row by a click on
// another row's rate and, after a pause of 0 to 1 s, types the new rate and
// Enter; then answers "Czy zatwierdzić dokonane zmiany ?" with Enter once he
// has typed. Every other time the box comes up a quarter of a second late.
// Whether his keys reach the grid's window before the box takes the keyboard,
// the box itself, or some one and the rest the other, each one reaches the
// clicked cell in order (the typed Enter answers the box when the box has the
// keyboard by then): the cell ends with the typed value and the row left is
// stored, 30 times in a row, the rows taken in turn.
TEST_F(SpisListyPodX, UnderLoadKeysTypedAfterClickingAnotherRowReachItsCellWhateverThePause)
{
    if (!PodX()) {
        TopcjePodX opcje;
        opcje.czasMs = 150000;
        UruchomPodXvfb(opcje);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(OtworzSpis());
    QObject procesy;
    TodpowiedziX klerk;
    ASSERT_NO_FATAL_FAILURE(EdytujTrzeci(&procesy));
    QPointer<QProcess> pisanie;
    klerk.czytanieMs = 600;
    klerk.czeka = [&] { return !pisanie || pisanie->state() == QProcess::NotRunning; };

    const Tobciazenie obciazenie;
    TzwlokaPytania zwloka;
    constexpr int kPrzebiegow = 30;
    int opuszczony = 2;
    double poprzednia = 6100;
    for (int n = 0; n < kPrzebiegow; ++n) {
        const int pauzaMs = n * 1000 / (kPrzebiegow - 1);
        const int wiersz = opuszczony == 1 ? 2 : 1;
        const double kwota = 4806 + n * 11.25;
        const QString tekst = QString::number(kwota, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        zwloka.ms = n % 2 ? 250 : 0;
        klerk.Zabezpiecz(8000);
        pisanie = Xdotool(KlikPauzaTekst(Klik(wiersz), pauzaMs, tekst) << QStringLiteral("key")
                                                                       << QStringLiteral("Return"),
                          &procesy);
        const bool dotarly = Doczekaj(
            [&] {
                return pisanie->state() == QProcess::NotRunning && !QApplication::activeModalWidget() &&
                       s->Row() == wiersz && (Pole(p, "WarPlacyStaw") == kwota || Edytor() == tekst);
            },
            12000);
        ASSERT_TRUE(dotarly) << "run " << n + 1 << ", pause " << pauzaMs << " ms, box late by " << zwloka.ms
                             << " ms: typed " << tekst.toStdString()
                             << ", row " << s->Row() << " (clicked " << wiersz << "), rate "
                             << Pole(p, "WarPlacyStaw") << ", editor \"" << Edytor().toStdString() << "\"";
        ASSERT_TRUE(s->ZatwierdzKomorke());
        ASSERT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), kwota) << "run " << n + 1 << ", pause " << pauzaMs << " ms";
        ASSERT_DOUBLE_EQ(Kolumna(id[static_cast<size_t>(opuszczony)], "WarPlacyStaw"), poprzednia)
            << "run " << n + 1 << ", pause " << pauzaMs << " ms: the row left is stored";
        opuszczony = wiersz;
        poprzednia = kwota;
    }
    klerk.Stop();
    Zamknij(p);
}

// The clerk clicks the second row's rate while the third row holds an edit and
// types a rate (at once, while the box comes up late, and after half a
// second, into the box), then answers the question with Escape ("Anuluj"): he
// stays in the third row, and the keys kept for the second row's cell go
// nowhere: no cell changes, no editor opens, and only the third row's cell
// looks selected.
TEST_F(SpisListyPodX, UnderAnXServerKeysKeptForTheCellGoWhenTheQuestionIsCancelled)
{
    if (!PodX()) {
        UruchomPodXvfb();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(OtworzSpis());
    QObject procesy;
    TodpowiedziX klerk;
    ASSERT_NO_FATAL_FAILURE(EdytujTrzeci(&procesy));
    QPointer<QProcess> pisanie;
    klerk.czytanieMs = 150;
    klerk.klawisz = QStringLiteral("Escape");
    klerk.czeka = [&] { return !pisanie || pisanie->state() == QProcess::NotRunning; };
    const auto komorki = [&] {
        QStringList k;
        for (int w = 0; w < s->model()->rowCount(); ++w)
            k << s->model()->index(w, stawka).data().toString();
        return k;
    };
    const QStringList przed = komorki();
    TzwlokaPytania zwloka;

    for (const int pauzaMs : {0, 500}) {
        SCOPED_TRACE(pauzaMs);
        zwloka.ms = pauzaMs == 0 ? 250 : 0;
        const int pytania = klerk.pytania;
        klerk.Zabezpiecz(10000);
        pisanie = Xdotool(KlikPauzaTekst(Klik(1), pauzaMs, QStringLiteral("4806,00")), &procesy);
        ASSERT_TRUE(Doczekaj([&] {
            return pisanie->state() == QProcess::NotRunning && klerk.pytania == pytania + 1 &&
                   !QApplication::activeModalWidget();
        })) << "row " << s->Row();
        QTest::qWait(300); // the kept keys' turn has come and gone
        EXPECT_EQ(s->Row(), 2);
        EXPECT_EQ(Edytor(), QString());
        EXPECT_DOUBLE_EQ(Pole(p, "WarPlacyStaw"), 6100);
        EXPECT_EQ(komorki(), przed);
        for (const qint64 i : id)
            EXPECT_DOUBLE_EQ(Kolumna(i, "WarPlacyStaw"), 0);
        // The clicked cell does not look selected: only the cell of the row left is.
        EXPECT_EQ(s->selectionModel()->selectedIndexes(), QModelIndexList{s->currentIndex()});
        EXPECT_EQ(s->currentIndex().row(), 2);
        if (pauzaMs == 0) {
            EXPECT_TRUE(ObrazX({p->window()}, QStringLiteral("spis_po_anuluj.png")));
        }
    }
    klerk.Stop();
    Zamknij(p);
}

// With every processor busy, the clerk leaves an edited row by a click on
// another row's cell and, after a pause of 0, 0,5 or 1 s, edits the clicked
// cell with the keys a cell editor takes (Backspace, the arrows, Shift+Left,
// Home, Delete, End, Tab, Space), 30 ms a key apart, then Enter. Whether his
// keys reach the grid's window before "Czy zatwierdzić dokonane zmiany ?"
// takes the keyboard or the box itself, none of them moves the box's focus
// or presses its button: the typed Enter answers "OK" (or the clerk does
// after reading), and the cell ends as a plain editor would after the same
// keys, the row left stored. Every other time the box comes up a quarter of a
// second late.
TEST_F(SpisListyPodX, UnderLoadEditingKeysTypedWhileTheQuestionStandsEditTheClickedCell)
{
    if (!PodX()) {
        TopcjePodX opcje;
        opcje.czasMs = 150000;
        UruchomPodXvfb(opcje);
        return;
    }
    // The clerk's Polish keyboard: the Polish letters under AltGr.
    QProcess uklad;
    uklad.start(QStringLiteral("setxkbmap"), {QStringLiteral("pl")});
    ASSERT_TRUE(uklad.waitForFinished(10000) && uklad.exitStatus() == QProcess::NormalExit && uklad.exitCode() == 0)
        << uklad.readAllStandardError().toStdString();
    ASSERT_NO_FATAL_FAILURE(OtworzSpis());
    int komentarz = -1;
    for (int k = 0; k < static_cast<int>(s->Kolumny().size()); ++k)
        if (s->Kolumny()[static_cast<size_t>(k)].pole == QLatin1String("Komentarz"))
            komentarz = k;
    ASSERT_GE(komentarz, 0);
    QObject procesy;
    TodpowiedziX klerk;
    ASSERT_NO_FATAL_FAILURE(EdytujTrzeci(&procesy));
    QPointer<QProcess> pisanie;
    klerk.czytanieMs = 600;
    klerk.czeka = [&] { return !pisanie || pisanie->state() == QProcess::NotRunning; };

    // xdotool's steps: text typed, keys pressed, each 30 ms a key apart.
    const auto tekst = [](const QString& t) {
        return QStringList{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                           QStringLiteral("--args"), QStringLiteral("1"), t};
    };
    const auto klawisze = [](const QStringList& k) {
        return QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + k;
    };
    const QStringList przerwa{QStringLiteral("sleep"), QStringLiteral("0.03")};
    // A text with Polish letters as the clerk types it: each letter under AltGr.
    const auto poPolsku = [&](const QString& t) {
        const QString polskie = QStringLiteral("ąćęłńóśźż"), podstawowe = QStringLiteral("acelnosxz");
        QStringList a;
        for (const QChar c : t) {
            const auto i = polskie.indexOf(c.toLower());
            if (i < 0)
                a << tekst(QString(c));
            else
                a << QStringLiteral("keydown") << QStringLiteral("ISO_Level3_Shift") << QStringLiteral("key")
                  << (c.isUpper() ? QStringLiteral("shift+") : QString()) + podstawowe.at(i)
                  << QStringLiteral("keyup") << QStringLiteral("ISO_Level3_Shift");
            a << przerwa;
        }
        return a;
    };
    // Each case: the keys that make the value v, and the field they edit.
    struct Tprzypadek {
        const char* opis;
        const char* pole;
        std::function<QStringList(const QString&)> klawisze;
    };
    const Tprzypadek kPrzypadki[] = {
        {"Backspace", "WarPlacyStaw",
         [&](const QString& v) {
             return tekst(v.left(3) + u'7') + przerwa + klawisze({QStringLiteral("BackSpace")}) + przerwa +
                    tekst(v.mid(3));
         }},
        {"Left x4", "WarPlacyStaw",
         [&](const QString& v) {
             return tekst(v.left(2) + v.mid(3)) + przerwa +
                    klawisze({QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"),
                              QStringLiteral("Left")}) +
                    przerwa + tekst(v.mid(2, 1));
         }},
        {"Shift+Left", "WarPlacyStaw",
         [&](const QString& v) {
             return tekst(v.left(3) + u'7') + przerwa + klawisze({QStringLiteral("shift+Left")}) + przerwa +
                    tekst(v.mid(3));
         }},
        {"Home, Delete, End", "WarPlacyStaw",
         [&](const QString& v) {
             return tekst(u'9' + v.mid(1, 5)) + przerwa +
                    klawisze({QStringLiteral("Home"), QStringLiteral("Delete")}) + przerwa + tekst(v.left(1)) +
                    przerwa + klawisze({QStringLiteral("End")}) + przerwa + tekst(v.mid(6));
         }},
        {"Tab after the value", "WarPlacyStaw",
         [&](const QString& v) { return tekst(v) + przerwa + klawisze({QStringLiteral("Tab")}); }},
        {"Space", "Komentarz", [&](const QString& v) { return poPolsku(v); }},
    };
    const auto wartosc = [&](const char* pole) {
        return QString::fromLatin1(pole) == QLatin1String("Komentarz")
                   ? p->MP->PoleP(QStringLiteral("Komentarz"))->Tekst().trimmed()
                   : QString::number(Pole(p, pole), 'f', 2).replace(u'.', u',');
    };

    const Tobciazenie obciazenie;
    TzwlokaPytania zwloka;
    int opuszczony = 2, n = 0;
    const char* polePoprzednie = "WarPlacyStaw";
    QString poprzednia = QStringLiteral("6100,00");
    for (const Tprzypadek& c : kPrzypadki)
        for (const int pauzaMs : {0, 500, 1000}) {
            SCOPED_TRACE(QStringLiteral("%1, pause %2 ms, box late by %3 ms")
                             .arg(QString::fromLatin1(c.opis))
                             .arg(pauzaMs)
                             .arg(n % 2 ? 250 : 0)
                             .toStdString());
            const int wiersz = opuszczony == 1 ? 2 : 1;
            const bool komentarzem = QLatin1String(c.pole) == QLatin1String("Komentarz");
            // A value the clicked row does not hold yet, so that leaving it asks again.
            const QString v = komentarzem ? QStringLiteral("Żółć ąę %1").arg(n)
                                          : QStringLiteral("%1,00").arg(4806 + n * 10);
            zwloka.ms = n % 2 ? 250 : 0;
            klerk.Zabezpiecz(8000);
            pisanie = Xdotool(KlikKomorkiX(s, wiersz, komentarzem ? komentarz : stawka) +
                                  (pauzaMs > 0 ? QStringList{QStringLiteral("sleep"),
                                                             QString::number(pauzaMs / 1000.0, 'f', 3)}
                                               : QStringList{}) +
                                  c.klawisze(v) + przerwa + klawisze({QStringLiteral("Return")}),
                              &procesy);
            const bool dotarly = Doczekaj(
                [&] {
                    return pisanie->state() == QProcess::NotRunning && !QApplication::activeModalWidget() &&
                           s->Row() == wiersz && (wartosc(c.pole) == v || Edytor() == v);
                },
                12000);
            ASSERT_TRUE(dotarly) << "row " << s->Row() << " (clicked " << wiersz << "), field "
                                 << wartosc(c.pole).toStdString() << ", editor \"" << Edytor().toStdString()
                                 << "\", expected \"" << v.toStdString() << "\"";
            ASSERT_TRUE(s->ZatwierdzKomorke());
            ASSERT_EQ(wartosc(c.pole), v);
            const QString zapisany =
                QLatin1String(polePoprzednie) == QLatin1String("Komentarz")
                    ? Tekst(id[static_cast<size_t>(opuszczony)], polePoprzednie)
                    : QString::number(Kolumna(id[static_cast<size_t>(opuszczony)], polePoprzednie), 'f', 2)
                          .replace(u'.', u',');
            ASSERT_EQ(zapisany, poprzednia) << "the row left is stored";
            opuszczony = wiersz;
            polePoprzednie = c.pole;
            poprzednia = v;
            ++n;
        }
    klerk.Stop();
    Zamknij(p);
}
