// The keyboard's return: the test kit installs it as the program's
// application object does (ZainstalujPowrotKlawiatury).
#include "framework/ui/WlascicielOkien.h"

#include "ZestawTestowy.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

#include <memory>

#include <gtest/gtest.h>

namespace {

std::string Nazwa(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("none"); }

} // namespace

// The list and the HR board open; a window of the list holds the keyboard and
// is closed, HR having been active last before it: a dialog of the list, and a
// wait window without a parent that names the list as the window it stands
// over. The list takes the keyboard back, not HR.
TEST(PowrotKlawiatury, AClosedWindowThatHeldTheKeyboardGivesItBackToTheWindowItBelongsTo)
{
    QWidget lista, kadry;
    lista.setObjectName(QStringLiteral("lista"));
    kadry.setObjectName(QStringLiteral("kadry"));
    lista.setGeometry(100, 100, 600, 400);
    kadry.setGeometry(150, 150, 600, 400);
    lista.show();
    kadry.show();
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "dialog" : "wait window");
        kadry.activateWindow();
        ASSERT_TRUE(Doczekaj([&] { return QApplication::activeWindow() == &kadry; }));
        std::unique_ptr<QWidget> okno;
        if (dialog) {
            okno = std::make_unique<QDialog>(&lista);
        } else {
            okno = std::make_unique<QWidget>(nullptr, Qt::Tool);
            okno->winId(); // its native window, to name the one it stands over
            okno->windowHandle()->setTransientParent(lista.windowHandle());
        }
        okno->setObjectName(QStringLiteral("okno"));
        EXPECT_EQ(WlascicielOkna(okno.get()), &lista);
        okno->show();
        okno->activateWindow();
        ASSERT_TRUE(Doczekaj([&] { return QApplication::activeWindow() == okno.get(); }));
        okno->hide();
        EXPECT_TRUE(Doczekaj([&] { return QApplication::activeWindow() == &lista; }))
            << "active: " << Nazwa(QApplication::activeWindow());
    }
}
