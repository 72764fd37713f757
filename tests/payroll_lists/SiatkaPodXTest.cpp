// The list grid at a real X server (PodX.h).
#include "PlanszaListyTestowa.h"
#include "PodX.h"

#include "framework/ui/MojeGrid.h"
#include "framework/ui/OknaKomunikatow.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

// The clerk types 6100,00 and Enter into the third row's rate, then clicks the
// second row's rate and types 4900,00 and Enter at once. Leaving the third row
// asks "Czy zatwierdzić dokonane zmiany ?" in a real message box, which takes
// the keyboard a few milliseconds after the click, before the first key; the
// keys typed on without a pause still belong to the second row's cell, and the
// clerk answers the box after reading it. Both rows end up stored.
TEST_F(PlanszaListy, UnderAnXServerKeysTypedAtOnceAfterClickingAnotherRowReachItsCell)
{
    if (!PodX()) {
        UruchomPodXvfb();
        return;
    }
    QString nazwa;
    const int idListy = NowaLista(nazwa);
    std::vector<qint64> id;
    for (const char* n : {"Adamski", "Borowski", "Cieślak"})
        id.push_back(Pensja(idListy, QString::fromUtf8(n), 0));
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    p->exStronice->setCurrentIndex(0);
    TmojeGrid* s = p->exSiatka;
    int stawka = -1;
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
    const auto punkt = [&](int wiersz) { return KlikKomorkiX(s, wiersz, stawka); };
    // The questions in the program's own message boxes, as the clerk sees them.
    ZainstalujOknaKomunikatow();
    const auto wroc = qScopeGuard([] { UstawUslugeKomunikatow(&Skrypt()); });
    QObject procesy;
    TodpowiedziX klerk;

    QProcess* x = Xdotool(punkt(2) + WpiszX(QStringLiteral("6100,00")), &procesy);
    ASSERT_TRUE(Doczekaj([&] { return x->state() == QProcess::NotRunning && Pole(p, "WarPlacyStaw") == 6100; }))
        << x->readAll().toStdString() << "row " << s->Row() << ", rate " << Pole(p, "WarPlacyStaw");
    ASSERT_EQ(s->Row(), 2);

    klerk.Zabezpiecz(10000);
    x = Xdotool(punkt(1) + WpiszX(QStringLiteral("4900,00")), &procesy);
    const bool oba = Doczekaj([&] {
        return x->state() == QProcess::NotRunning && !QApplication::activeModalWidget() && s->Row() == 1 &&
               Pole(p, "WarPlacyStaw") == 4900;
    });
    klerk.Stop();
    EXPECT_TRUE(oba) << "row " << s->Row() << ", rate " << Pole(p, "WarPlacyStaw");
    EXPECT_EQ(klerk.pytania, 1) << "the question on leaving the third row, answered by the clerk";
    EXPECT_DOUBLE_EQ(Kolumna(id[2], "WarPlacyStaw"), 6100);
    EXPECT_EQ(s->model()->index(1, stawka).data().toString(), QStringLiteral("4.900,00"));
    UstawUslugeKomunikatow(&Skrypt());
    Skrypt().Wyczysc();
    p->ZapiszZmiany();
    EXPECT_DOUBLE_EQ(Kolumna(id[1], "WarPlacyStaw"), 4900);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    Zamknij(p);
}
