/*
 * Drives the editor's paragraph, tab-stop, page-setup and colour dialogs through their Pokaz
 * functions. Each dialog is scripted by a lambda handed to WDialogu before the call that opens it.
 * The lambda reads what the dialog shows, then types or clicks, then closes it with OK, Anuluj or
 * Escape. The test afterwards checks the return value and what the function wrote back through its
 * reference arguments. Lengths travel in tenths of a millimetre and are shown in millimetres with
 * a decimal comma, or in points for spacing.
 */
#include "dialogs/DialogiEdytora.h"
#include "Modalne.h"

#include "dialogs/DrukDokumentu.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/OkienkaEdycji.h"

#include "ZestawTestowy.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Each dialog is grabbed for review, in the build folder.
void ZrzutDialogiEdytora(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

// Focus and select-all come first so the typed keys replace the box's whole text rather than
// adding to it.
void Wpisz(QLineEdit* e, const QString& t)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, t);
}

TEST(DialogiEdytora, AkapitPokazujeMilimetryIPunktyIZwracaJeBezZmian)
{
    // Inputs are in tenths of a millimetre, so lewy1 25 is shown as 2,5 mm and gorny 28 is shown
    // in points. justuj is one above the combo index, so 4 shows as index 3, and index 2 later
    // comes back as 3.
    int justuj = 4, interlin = 2, dolny = 0, gorny = 28, prawy = 0, lewy2 = 0, lewy1 = 25;
    bool punktor = true;
    QString pokazane1, pokazanePrzed;
    int pokazanaJust = -1;
    WDialogu<TEdytorAkapit>([&](TEdytorAkapit* d) {
        ZrzutDialogiEdytora(d, "Akapit.png");
        pokazane1 = d->EdLewy1->text();
        pokazanePrzed = d->EdPrzed->text();
        pokazanaJust = d->CboJustuj->currentIndex();
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    });
    // Confirming without changes must hand every value back as it came in, so the millimetre and
    // point conversions round-trip.
    ASSERT_TRUE(PokazFormatAkapitu(nullptr, justuj, punktor, interlin, dolny, gorny, prawy, lewy2, lewy1));
    EXPECT_EQ(pokazane1, "2,5");
    EXPECT_EQ(pokazanePrzed, "8") << "28 tenths of a millimetre are 8 points";
    EXPECT_EQ(pokazanaJust, 3);
    EXPECT_EQ(lewy1, 25);
    EXPECT_EQ(gorny, 28);
    EXPECT_EQ(justuj, 4);
    EXPECT_EQ(interlin, 2);
    EXPECT_TRUE(punktor);

    // Typed values: 8 points become 28, 1,25 mm rounds half away from zero.
    WDialogu<TEdytorAkapit>([&](TEdytorAkapit* d) {
        // 8 points are 8/72 inch, about 2,82 mm, which is stored as 28 tenths.
        Wpisz(d->EdPo, "8");
        Wpisz(d->EdPrawy, "1,25");
        d->CboJustuj->setCurrentIndex(2);
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    });
    ASSERT_TRUE(PokazFormatAkapitu(nullptr, justuj, punktor, interlin, dolny, gorny, prawy, lewy2, lewy1));
    EXPECT_EQ(dolny, 28);
    EXPECT_EQ(prawy, 13);
    EXPECT_EQ(justuj, 3);

    // Cancel returns nothing.
    WDialogu<TEdytorAkapit>([&](TEdytorAkapit* d) {
        Wpisz(d->EdLewy1, "50");
        QTest::mouseClick(d->BtnAnuluj, Qt::LeftButton);
    });
    // Cancel leaves every reference argument untouched, so lewy1 keeps 25 though 50 was typed.
    EXPECT_FALSE(PokazFormatAkapitu(nullptr, justuj, punktor, interlin, dolny, gorny, prawy, lewy2, lewy1));
    EXPECT_EQ(lewy1, 25);
}

TEST(DialogiEdytora, TabulatoryBezPowtorzenIDoLimitu)
{
    int ile = 2;
    // Stops are in tenths of a millimetre, so 250 and 400 are listed as 25,0 and 40,0. Typing 12,5
    // adds 125, and 25 would add 250.
    TMojRedit::TTabyStop x{250, 400}, j{}, l{};
    QStringList linie;
    bool wiodaceWlaczone = true;
    WDialogu<TEdytorTabulatory>([&](TEdytorTabulatory* d) {
        ZrzutDialogiEdytora(d, "Tabulatory.png");
        wiodaceWlaczone = d->CboWiodace->isEnabled();
        Wpisz(d->EdNowy, "12,5");
        QTest::mouseClick(d->BtnDodaj, Qt::LeftButton);
        QTest::mouseClick(d->BtnDodaj, Qt::LeftButton); // the same position twice: one line
        Wpisz(d->EdNowy, "25");
        QTest::mouseClick(d->BtnDodaj, Qt::LeftButton); // equals the first stop
        for (int i = 0; i < d->Lista->count(); ++i)
            linie << d->Lista->item(i)->text();
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    });
    ASSERT_TRUE(PokazTabulatory(nullptr, false, ile, x, j, l));
    EXPECT_FALSE(wiodaceWlaczone);
    // New stops are added at the end in the order typed, not sorted by position.
    EXPECT_EQ(linie, (QStringList{"  25,0\tdo lewej\tBrak", "  40,0\tdo lewej\tBrak", "  12,5\tdo lewej\tBrak"}));
    ASSERT_EQ(ile, 3);
    EXPECT_EQ(x[0], 250);
    EXPECT_EQ(x[1], 400);
    EXPECT_EQ(x[2], 125);

    // 32 stops fill the list; the 33rd is refused with the message.
    ile = 40;
    // ile claims 40, but the dialog lists only 32 stops and returns ile as 32.
    for (int i = 0; i < 32; ++i)
        x[i] = 10 * (i + 1);
    int liczba = 0;
    WDialogu<TEdytorTabulatory>([&](TEdytorTabulatory* d) {
        Wpisz(d->EdNowy, "300");
        // The message log is cleared so OstatniTekst can only return what the refused add
        // produced.
        Skrypt().Wyczysc();
        QTest::mouseClick(d->BtnDodaj, Qt::LeftButton);
        liczba = d->Lista->count();
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    });
    ASSERT_TRUE(PokazTabulatory(nullptr, false, ile, x, j, l));
    EXPECT_EQ(liczba, 32);
    EXPECT_EQ(Skrypt().OstatniTekst(), "Wyczerpano limit tabulatorów !");
    EXPECT_EQ(ile, 32);
}

TEST(DialogiEdytora, UstawieniaStronyMarginesyINaglowek)
{
    // The document printer is shared with other tests, so its margins are saved here and put back
    // at the end. Physical margins of 5 mm make the shown values predictable.
    QPrinter& p = DrukarkaDokumentow();
    const QMarginsF stare = p.pageLayout().margins(QPageLayout::Millimeter);
    p.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    TwyborEdytora wybor;
    wybor.DodawajLewyMargines = false;

    // QMargins runs left, top, right, bottom, in tenths of a millimetre. The extra left margin of
    // 20 plus the 5 mm physical one is shown as 7,0.
    QMargins m(20, 30, 0, 0);
    bool numery = true;
    QString nagl = QStringLiteral("Lista płac");
    QString fizyczny, lewy;
    bool zaznaczone = false, roboczyPokazany = true, lewyPokazany = true;
    WDialogu<TEdytorStrona>([&](TEdytorStrona* d) {
        ZrzutDialogiEdytora(d, "UstawieniaStrony.png");
        fizyczny = d->Fizyczne[0]->text();
        lewy = d->Marginesy[0]->text();
        zaznaczone = d->ChkNaglowki->isChecked();
        roboczyPokazany = d->ChkRoboczy->isChecked();
        lewyPokazany = d->ChkLewyMargines->isChecked();
        // Below the physical margin: the box refuses it and the extra margin stays at 0.
        Wpisz(d->Marginesy[0], "3");
        EXPECT_FALSE(d->Marginesy[0]->TestPolaOK());
        EXPECT_EQ(d->Dodatkowe().left(), 0);
        // 9,5 mm less the 5 mm physical margin gives 45 tenths of extra left margin. 12 in the
        // fourth box gives 70 at the bottom.
        Wpisz(d->Marginesy[0], "9,5");
        Wpisz(d->Marginesy[3], "12");
        d->ChkNaglowki->setChecked(false);
        d->ChkRoboczy->setChecked(true);
        QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    });
    ASSERT_TRUE(PokazUstawieniaStrony(nullptr, m, numery, nagl, wybor));
    EXPECT_EQ(fizyczny, "5,0");
    EXPECT_EQ(lewy, "7,0") << "physical and extra margin together";
    EXPECT_TRUE(zaznaczone);
    EXPECT_EQ(m, QMargins(45, 30, 0, 70));
    EXPECT_FALSE(numery) << "unchecking the header clears the page numbers";
    EXPECT_TRUE(nagl.isEmpty());
    EXPECT_FALSE(roboczyPokazany) << "the switches shown are the ones handed in";
    EXPECT_FALSE(lewyPokazany);
    EXPECT_TRUE(wybor.TrybTabelRoboczych);
    EXPECT_FALSE(wybor.DodawajLewyMargines);

    p.setPageMargins(stare, QPageLayout::Millimeter);
}

TEST(DialogiEdytora, PaletyKolorow)
{
    // wiecej starts true to show that picking a swatch resets it to false. BtnWiecej still returns
    // true, but sets wiecej.
    QColor k = Qt::black;
    bool wiecej = true;
    WDialogu<TDlgKolor>([](TDlgKolor* d) {
        ZrzutDialogiEdytora(d, "KolorTekstu.png");
        ASSERT_EQ(d->Panele.size(), 32u);
        EXPECT_EQ(d->Panele[3]->text(), "s");
        QTest::mouseClick(d->Panele[19], Qt::LeftButton); // row 3, FF0000
    });
    ASSERT_TRUE(PokazKolorTekstu(nullptr, k, wiecej));
    EXPECT_EQ(k, QColor(0xFF, 0, 0));
    EXPECT_FALSE(wiecej);
    WDialogu<TDlgKolor>([](TDlgKolor* d) { QTest::mouseClick(d->BtnWiecej, Qt::LeftButton); });
    ASSERT_TRUE(PokazKolorTekstu(nullptr, k, wiecej));
    EXPECT_TRUE(wiecej);

    WDialogu<TDlgKolorTla>([](TDlgKolorTla* d) {
        ZrzutDialogiEdytora(d, "KolorTla.png");
        ASSERT_EQ(d->Panele.size(), 16u);
        EXPECT_EQ(d->Panele[3]->text(), "Brak");
        QTest::mouseClick(d->Panele[5], Qt::LeftButton);
    });
    ASSERT_TRUE(PokazKolorTla(nullptr, k, "Tło"));
    EXPECT_EQ(k, QColor(0xFF, 0xCC, 0xFF));
    // Escape cancels the background dialog, so false comes back and k keeps the colour picked
    // before.
    WDialogu<TDlgKolorTla>([](TDlgKolorTla* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_FALSE(PokazKolorTla(nullptr, k));
    EXPECT_EQ(k, QColor(0xFF, 0xCC, 0xFF));
}

} // namespace
