// The PIT-11 edit dialog at a real X server of the smallest screen the
// program is made for, 1366 x 768: its frame, and so the buttons below its
// pages, lie wholly on the screen. With a window manager its real frame is
// read once the window is mapped; without one the client is the whole window,
// so it is checked with the assumed frame as well.
#include "../database/PlikiProgramuTest.h"

#include "declarations/DanePit.h"
#include "declarations/ZesPit11edy.h"

#include "EkranMinimalny.h"
#include "Modalne.h"
#include "PodX.h"
#include "ZestawTestowy.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

class EdycjaPitNaEkranie : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        NowyModulBazy(ZalogujAdministratora());
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    }
    void TearDown() override
    {
        ZwolnijModulBazy();
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }
};

QString OpisProstokataPit(const QRect& r)
{
    return QStringLiteral("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

TEST_F(EdycjaPitNaEkranie, TheButtonsOfThePit11EditWindowLieWhollyOnTheScreen)
{
    if (!PodX()) {
        UruchomPodXvfb({QStringLiteral("%1x%2x24").arg(EkranMinimalny.width()).arg(EkranMinimalny.height()), 60000});
        return;
    }
    const QRect ekran(QPoint(0, 0), EkranMinimalny);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), ekran);
    TdanePit d(FirmaTestu().Wartosci());
    d.Rubryka(16, QStringLiteral("KOWALSKI"));
    bool bylo = false;
    WDialogu<TZesPit11edy>([&](TZesPit11edy* o) {
        bylo = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(o));
        // A window manager frames the window shortly after it is mapped.
        const bool ramkaZnana = QTest::qWaitFor([o] { return o->frameGeometry() != o->geometry(); }, 1500);
        RecordProperty("ramka", ramkaZnana ? OpisProstokataPit(o->frameGeometry()).toStdString() : "brak menedżera okien");
        if (ramkaZnana) {
            EXPECT_TRUE(ekran.contains(o->frameGeometry())) << OpisProstokataPit(o->frameGeometry()).toStdString();
        }
        // A window manager draws its frame around the client where it stands.
        const QRect zalozona = o->geometry().marginsAdded(RamkaZalozona);
        EXPECT_TRUE(ekran.contains(zalozona)) << "with the assumed frame " << OpisProstokataPit(zalozona).toStdString();
        const QPoint przesuniecie = o->geometry().topLeft();
        for (QPushButton* b : {o->BtnOK, o->BtnAnuluj, o->BtnPrzelicz}) {
            SCOPED_TRACE(b->text().toStdString());
            ASSERT_TRUE(b->isVisible());
            const QRect r(b->mapTo(o, QPoint(0, 0)) + przesuniecie, b->size());
            EXPECT_TRUE(ekran.contains(r)) << OpisProstokataPit(r).toStdString();
        }
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/EdycjaPit11_ekran_1366x768.png")));
        if (QScreen* s = QGuiApplication::primaryScreen())
            s->grabWindow(0).save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/EdycjaPit11_ekran_calosc.png"));
        o->BtnNieZapisuj->click();
    });
    EdytujPit11(nullptr, d, QStringLiteral("PIT-11  KOWALSKI JAN"));
    EXPECT_TRUE(bylo);
}
