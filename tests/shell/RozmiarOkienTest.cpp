// Dialogs open at the size of their content: every tab in sight, no caption cut.
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "shell/ParametryObliczen.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using RozmiarOkien = FolderPowloki;

TEST_F(RozmiarOkien, TheParametersDialogShowsEveryTabWithoutScrolling)
{
    TparametryPlac parametry = DomyslneParametryPlac();
    TopisParametry okno(nullptr, NowyModulBazy(), parametry, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), 0, QString(),
                        FirmaTestu().Uzytkownik());
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTabBar* karty = okno.Strony->tabBar();
    // A tab bar at least as wide as its size hint shows every tab without scroll arrows.
    EXPECT_GE(karty->width(), karty->sizeHint().width())
        << "the dialog is " << okno.width() << " x " << okno.height() << ", its tabs want " << karty->sizeHint().width();
    const QRect ostatnia = karty->tabRect(karty->count() - 1);
    EXPECT_LE(ostatnia.right(), karty->width()) << "the last tab is off the bar";
    for (int i = 0; i < okno.Strony->count(); ++i) {
        // Each page is made current and events are processed so its layout is done before its
        // labels are measured.
        okno.Strony->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* s = okno.Strony->widget(i);
        for (QLabel* l : s->findChildren<QLabel*>()) {
            // Only visible, non-empty, unwrapped labels are measured; a wrapping label can fit a
            // narrower width by growing taller.
            if (l->isVisibleTo(s) && !l->text().isEmpty() && !l->wordWrap()) {
                EXPECT_GE(l->width(), l->minimumSizeHint().width())
                    << okno.Strony->tabText(i).toStdString() << ": \"" << l->text().toStdString() << "\"";
            }
        }
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        // One picture per page, numbered by page index, is saved in the build folder for a look by
        // eye.
        okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisParametry_strona%1.png").arg(i));
    }
}
