/*
 * Drives the real message boxes through the program's message functions. Each test checks what a
 * box shows: icon, text, title, buttons, default button, owner and position, and the button result
 * that the call returns. PrzyOknie is armed before each call that shows a box; its timer runs
 * inside the box's modal loop, inspects the box and presses a button. The fixture installs the
 * real boxes and restores the scripted service afterwards. The ZwolnijEdytor test has no fixture,
 * so it uses that script, which records requests in Skrypt().pokazane and answers from
 * Skrypt().odpowiedzi.
 */
#include "framework/core/Bledy.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/WlascicielOkien.h"

#include "Podmiana.h"
#include "ZestawTestowy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The real message boxes for the test; the script is back for the next one.
class OknaKomunikatow : public ::testing::Test {
protected:
    // Wraps KomunikatyPrzezVcl so that a test can switch it with Zmien; the placement tests turn
    // it on to check the box position.
    Tpodmiana<bool> przezVcl{KomunikatyPrzezVcl};
    void SetUp() override { ZainstalujOknaKomunikatow(); }
    void TearDown() override { UstawUslugeKomunikatow(&Skrypt()); }
};

// Waits for the next message box, lets the check look at it and press a
// button; a box that never comes or is never closed fails the test instead
// of hanging it.
void PrzyOknie(std::function<void(QMessageBox*)> dzialanie)
{
    auto* zegar = new QTimer;
    auto tykniecia = std::make_shared<int>(0);
    QObject::connect(zegar, &QTimer::timeout, [zegar, tykniecia, dzialanie] {
        // The timer stops as soon as a box is found, so the check must close the box during this
        // call. A box still open is forced shut with done(0) and fails the test.
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (okno && okno->isVisible()) {
            zegar->stop();
            zegar->deleteLater();
            dzialanie(okno);
            if (okno->isVisible()) {
                ADD_FAILURE() << "okno nie zostało zamknięte";
                okno->done(0);
            }
        } else if (++*tykniecia > 300) {
            zegar->stop();
            zegar->deleteLater();
            ADD_FAILURE() << "okno się nie pokazało";
        }
    });
    zegar->start(10);
}

// Matches the full button text, mnemonic ampersand included. A missing button fails the test and
// yields nullptr.
QAbstractButton* Przycisk(QMessageBox* okno, const QString& tekst)
{
    for (QAbstractButton* b : okno->buttons())
        if (b->text() == tekst)
            return b;
    ADD_FAILURE() << "brak przycisku " << qPrintable(tekst);
    return nullptr;
}

QStringList Teksty(QMessageBox* okno)
{
    QStringList t;
    for (QAbstractButton* b : okno->buttons())
        t << b->text();
    // Sorting makes the comparison independent of the order in which the style lays out the
    // buttons.
    t.sort();
    return t;
}

} // namespace

TEST_F(OknaKomunikatow, KomunikatBleduZDwiemaLiniami)
{
    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->icon(), QMessageBox::Critical);
        EXPECT_EQ(okno->text(), QStringLiteral(" Brak danych\ndo wydruku"));
        EXPECT_EQ(okno->windowTitle(), TytulAplikacji());
        EXPECT_EQ(okno->textFormat(), Qt::PlainText);
        EXPECT_EQ(Teksty(okno), QStringList{"OK"});
        okno->buttons().front()->click();
    });
    // The leading X selects the critical icon and is dropped from the text, leaving its space
    // behind, and the bar becomes a line break.
    Komunikat(QStringLiteral("X Brak danych|do wydruku"));
}

TEST_F(OknaKomunikatow, PytanieDomyslnyKlawiszIOdpowiedz)
{
    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->icon(), QMessageBox::Question);
        EXPECT_EQ(Teksty(okno), QStringList({"&Nie", "&Tak"}));
        EXPECT_EQ(okno->defaultButton(), Przycisk(okno, "&Nie"));
        Przycisk(okno, "&Tak")->click();
    });
    // Default index 2 makes &Nie the default; pressing &Tak makes the call return true.
    EXPECT_TRUE(PytanieTakNie(QStringLiteral("Zapisać listę?"), 2));

    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->defaultButton(), Przycisk(okno, "&Tak")); // 3 is beyond two buttons
        Przycisk(okno, "&Nie")->click();
    });
    EXPECT_FALSE(PytanieTakNie(QStringLiteral("Zapisać listę?"), 3));
}

TEST_F(OknaKomunikatow, ZamkniecieBezKlawiszaToAnuluj)
{
    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(Teksty(okno), QStringList({"&Nie", "&Tak", "Anuluj"}));
        EXPECT_EQ(okno->defaultButton(), Przycisk(okno, "Anuluj"));
        okno->close();
    });
    // Closing the box without a button gives 3, the same result as Anuluj, which index 3 also made
    // the default.
    EXPECT_EQ(PytanieTakNieAnulujOkna(nullptr, QStringLiteral("Zapisać zmiany?"), 3), 3);
}

TEST_F(OknaKomunikatow, GrupaPrzerwijPonowIgnoruj)
{
    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(okno->text(), QStringLiteral("Drukarka nie odpowiada"));
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Wydruk"));
        EXPECT_EQ(okno->defaultButton(), Przycisk(okno, "&Ignoruj"));
        Przycisk(okno, QStringLiteral("&Ponów próbę"))->click();
    });
    // Default 3 picks &Ignoruj, and pressing &Ponów próbę returns mrPonow. The title comes from
    // the argument, the leading Y is stripped from the text, and the box shows no icon even though
    // icInfo is passed.
    EXPECT_EQ(PokazDialog(nullptr, Tikony::icInfo, TGrupy::grpARI, QStringLiteral("Wydruk"),
                          QStringLiteral("YDrukarka nie odpowiada"), 3),
              mrPonow);
}

TEST_F(OknaKomunikatow, PolozenieNadOknemWlasciciela)
{
    przezVcl.Zmien(true);
    QWidget forma;
    forma.setGeometry(100, 100, 600, 400);
    forma.show();
    // The expected position is taken before the box exists, while the owner is shown.
    const QPoint oczekiwane = PozycjaDialogu(&forma);
    PrzyOknie([oczekiwane](QMessageBox* okno) {
        EXPECT_EQ(okno->pos(), oczekiwane);
        okno->buttons().front()->click();
    });
    KomunikatOkna(&forma, QStringLiteral("nad oknem"));

    // A hidden owner: centred on the screen, owned by no window.
    forma.hide();
    // A hidden owner yields no owning form, so the box gets no parent.
    EXPECT_EQ(FormaOkna(&forma), nullptr);
    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->parentWidget(), nullptr);
        okno->buttons().front()->click();
    });
    KomunikatOkna(&forma, QStringLiteral("na środku"));
}

// Another board holds the activation (the window manager gave it there after
// a closed window): a box stands over its owner, one no one owns over the
// window whose action shows it, and either over a modal window on top; only
// a box of no owner outside any action follows the activation.
TEST_F(OknaKomunikatow, TheBoxStandsOverItsOwnerOrTheActionsWindowNotTheActiveOne)
{
    QWidget lista, kadry;
    lista.setGeometry(100, 100, 600, 400);
    kadry.setGeometry(150, 150, 600, 400);
    lista.show();
    kadry.show();
    // Activation is asynchronous, so Doczekaj waits until the window really is active; ASSERT_TRUE
    // stops the case loop if it never becomes active.
    const auto aktywuj = [](QWidget* w) {
        w->activateWindow();
        return Doczekaj([w] { return QApplication::activeWindow() == w; });
    };
    struct Tprzypadek {
        const char* opis;
        bool vcl;
        bool wlasciciel; // the list named as the owner
        bool akcja;      // the list's action runs
        bool modalny;    // a modal dialog of the list on top
        const QWidget* nad;
    };
    QDialog dialog(&lista);
    dialog.setModal(true);
    // Each case starts with kadry active. Only the case with no owner and no action expects the
    // box over kadry; the rest expect lista, or the modal dialog when it is on top.
    for (const Tprzypadek& p : {Tprzypadek{"the owner", false, true, false, false, &lista},
                               Tprzypadek{"the action's window", false, false, true, false, &lista},
                               Tprzypadek{"the modal dialog", false, true, true, true, &dialog},
                               Tprzypadek{"the active window", false, false, false, false, &kadry},
                               Tprzypadek{"the action's window, placed", true, false, true, false, &lista}}) {
        SCOPED_TRACE(p.opis);
        przezVcl.Zmien(p.vcl);
        ASSERT_TRUE(aktywuj(&kadry));
        if (p.modalny)
            dialog.show();
        // The action object lives only for this iteration, so no action outlasts its case.
        std::optional<ToknoAkcji> akcja;
        if (p.akcja)
            akcja.emplace(&lista);
        const QPoint miejsce = PozycjaDialogu(&lista);
        PrzyOknie([&](QMessageBox* okno) {
            EXPECT_EQ(okno->parentWidget(), p.nad);
            if (p.vcl) {
                // The position is checked only in the case that switches przezVcl on.
                EXPECT_EQ(okno->pos(), miejsce);
            }
            okno->buttons().front()->click();
        });
        if (p.wlasciciel)
            KomunikatOkna(&lista, QStringLiteral("nad listą"));
        else
            Komunikat(QStringLiteral("nad listą"));
        // The modal dialog is hidden after each case so that the next case starts without it.
        dialog.hide();
    }
}

TEST_F(OknaKomunikatow, ProstyIWyswietlanieBledow)
{
    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("  Informacja"));
        EXPECT_EQ(okno->icon(), QMessageBox::Critical);
        EXPECT_EQ(okno->text(), QStringLiteral("Zła data|popraw"));
        okno->buttons().front()->click();
    });
    // KomunikatProsty keeps the bar as literal text and uses its own title, while the X still
    // gives the critical icon.
    KomunikatProsty(QStringLiteral("XZła data|popraw"), false);

    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->windowTitle(), TytulAplikacji());
        EXPECT_EQ(okno->icon(), QMessageBox::Critical);
        // A standard exception is shown under the application title as NaglowekBledu, a line break
        // and its what() text.
        EXPECT_EQ(okno->text(), QString::fromUtf8(NaglowekBledu) + QStringLiteral("\ndisk full"));
        okno->buttons().front()->click();
    });
    PokazWyjatek(std::runtime_error("disk full"));

    PrzyOknie([](QMessageBox* okno) {
        EXPECT_EQ(okno->text(), QStringLiteral("Brak pliku\na.txt")); // own message, codes applied
        okno->buttons().front()->click();
    });
    PokazWyjatek(EMojeBledy(QStringLiteral("XBrak pliku|a.txt")));
}

TEST(ZwolnijEdytor, PytaIUkrywaEdytorNaOK)
{
    QWidget edytor;
    // With no fixture here, the scripted service answers. A hidden editor counts as free, and
    // nothing is shown.
    EXPECT_TRUE(ZwolnijEdytor(&edytor, QStringLiteral("Druk"))); // hidden already: free, nothing asked
    EXPECT_TRUE(Skrypt().pokazane.empty());

    edytor.show();
    // The scripted answer goes to the next box; Anuluj keeps the editor visible and makes the call
    // return false.
    Skrypt().odpowiedzi = {mrAnuluj};
    EXPECT_FALSE(ZwolnijEdytorOkna(&edytor, nullptr, QStringLiteral("Druk")));
    EXPECT_TRUE(edytor.isVisible());
    // Exactly one request is recorded, and its group, default, header and text are checked; the
    // text breaks lines with carriage returns.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    const auto& k = Skrypt().pokazane.back();
    EXPECT_EQ(k.grupa, TGrupy::grpKC);
    EXPECT_EQ(k.domyslny, 1);
    EXPECT_EQ(k.naglowek, QStringLiteral("Druk"));
    EXPECT_EQ(k.tekst, QStringLiteral("Do wykonania funkcji wymagany edytor tekstu,\r"
                                      "który aktualnie wyświetla poprzedni dokument\r"
                                      "                    Czy wyczyścić edytor ?   \r"
                                      "      \"Anuluj\" przerywa wykonanie funkcji"));
    // Answering OK frees the editor by hiding it, and the call returns true.
    Skrypt().odpowiedzi = {mrOK};
    EXPECT_TRUE(ZwolnijEdytor(&edytor, QStringLiteral("Druk")));
    EXPECT_FALSE(edytor.isVisible());
}
