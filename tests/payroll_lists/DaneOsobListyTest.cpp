// The person-data output of the payroll-list board itself.
#include "PlanszaTestowa.h"
#include "Modalne.h"

#include "dialogs/MojRichEdit.h"
#include "shell/DaneOsob.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TEST_F(PlanszaTestowa, PersonDataOfAListSumsAPersonsTwoPaymentsWithoutAnAverage)
{
    const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
    // The period number is year times twelve plus month, so March 2025 gives 24303.
    const int idListy = Lista(nazwa, 2025 * 12 + 3);
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Pensja(idListy, nazwa, kowalski, 5000);
    // A second payment for the same person is what the summed output must merge into one row.
    Pensja(idListy, nazwa, kowalski, 200);
    Pensja(idListy, nazwa, Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam")), 3000);
    TLISforma* p = Otworz(idListy, nazwa);
    ASSERT_NE(p, nullptr);
    bool srednia = true;
    PrzyModalnym([&](QWidget* w) {
        auto* d = dynamic_cast<TklzDaneOsob*>(w);
        ASSERT_NE(d, nullptr);
        const int i = static_cast<int>(d->FnazwyPol.indexOf(QStringLiteral("WarPlacyStaw")));
        ASSERT_GE(i, 0);
        d->ListaPol->item(i)->setCheckState(Qt::Checked);
        d->rbGrupa->setChecked(true);
        d->cbSumuj->setChecked(true);
        // Read after summing is ticked, so this records whether the average option is still
        // offered alongside sums.
        srednia = d->cbSredn->isEnabled();
        d->EdyTytul->setText(QStringLiteral("Sumy"));
        // The folder is created first so that saving the screenshot has a directory to write into.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ListaDaneOsob.png"));
        d->BtnWyswietl->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaDaneOsob"));
    EXPECT_FALSE(srednia);
    const QString tekst = EdytorDaneOsob(*p)->toPlainText();
    // With summing, Kowalski's 5000 and 200 appear once as 5200, while Nowak's single 3000 stays
    // unchanged.
    EXPECT_EQ(tekst.count(QStringLiteral("Kowalski Jan")), 1) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("5200"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("3000"))) << tekst.toStdString();
}
