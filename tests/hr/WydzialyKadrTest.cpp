// The HR board's entries into the employer data: departments and contract numbers.
#include "../database/FirmaTestowa.h"
#include "Modalne.h"

#include "database/ModulFirma.h"
#include "database/OpisFirmy.h"
#include "domain/WartosciFirmy.h"
#include "framework/ui/OkienkaEdycji.h"
#include "hr/AkcjeKadr.h"
#include "hr/InstalatorKadr.h"
#include "hr/KADforma.h"
#include "shell/Centrala.h"
#include "shell/OpisPlatnik.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

namespace {

// Fixture that installs the HR board's handlers before each test and puts the central and HR
// action hook tables back afterwards, so handlers a test replaces do not reach later tests.
class WydzialyKadr : public FirmaZParametrami {
protected:
    // Taken when the fixture is constructed, which is before SetUp installs the HR board, so
    // TearDown restores the tables as they were before this test.
    THakiCentrali zapisHakow = HakiCentrali();
    std::map<QString, std::function<void(TKADforma&)>> zapisAkcji = HakiAkcjiKadr();

    // The base fixture prepares the test firm first. The HR handlers are installed next, and the
    // firm's description is read only after that.
    void SetUp() override
    {
        FirmaZParametrami::SetUp();
        ZainstalujKadr();
        CzytajOpisFirmy(FirmaTestu());
    }
    void TearDown() override
    {
        // Every HR board still open at top level is closed, and processEvents lets those closes be
        // handled before the hook tables they may use are swapped back.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TKADforma*>(w))
                w->close();
        QApplication::processEvents();
        HakiCentrali() = zapisHakow;
        HakiAkcjiKadr() = zapisAkcji;
        FirmaZParametrami::TearDown();
    }
    // Runs the central action that opens HR and returns the first HR board among the central's
    // screen forms, or nullptr when none appeared.
    static TKADforma* Otworz(TCentrala& c)
    {
        c.WykonajAkcje(QStringLiteral("ACotworzKadry"));
        for (QWidget* w : c.WydajSpisFormEkranu())
            if (auto* p = qobject_cast<TKADforma*>(w))
                return p;
        return nullptr;
    }
    // The one visible page of the dialog the board's action opens.
    int StronaAkcji(TKADforma& p, const char* akcja, const std::function<void(TOpisPlatnik*)>& f = {})
    {
        // Stays -1 if the dialog never opens. Otherwise it ends as the index of the last visible
        // tab, and the check below requires exactly one such tab.
        int strona = -1;
        // The handler is set up before the action runs, so it is in place when the action opens
        // the dialog from inside WykonajAkcjeKadr.
        WDialogu<TOpisPlatnik>([&](TOpisPlatnik* d) {
            int widoczne = 0;
            for (int i = 0; i < d->Strony->count(); ++i)
                if (d->Strony->isTabVisible(i)) {
                    ++widoczne;
                    strona = i;
                }
            EXPECT_EQ(widoczne, 1);
            if (f)
                f(d);
            // A callback that did not close the dialog leaves it open, so it is rejected here and
            // the action can return.
            if (d->isVisible())
                d->reject();
        });
        p.WykonajAkcjeKadr(QString::fromLatin1(akcja));
        return strona;
    }
};

} // namespace

TEST_F(WydzialyKadr, TheBoardOpensTheDepartmentsAndTheContractNumbersPages)
{
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // The departments action must show tab 11 alone. The callback adds "Spedycja", saves a picture
    // of the dialog under the build folder and confirms with OK, so the department is stored.
    EXPECT_EQ(StronaAkcji(*p, "AkcjaKadryWydzialy",
                          [](TOpisPlatnik* d) {
                              d->EdyWydzial->setText(QStringLiteral("Spedycja"));
                              d->BtnDodajWydzial->click();
                              QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
                              EXPECT_TRUE(d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/KadryWydzialy.png")));
                              d->BtnOK->click();
                          }),
              11);
    // What the board's pick lists read.
    EXPECT_TRUE(FirmaTestu().Wartosci().W_WYDZIALY.split(QStringLiteral("\r\n")).contains(QStringLiteral("Spedycja")));
    // The contract-numbers action must show tab 12 alone; with no callback its dialog is only
    // rejected.
    EXPECT_EQ(StronaAkcji(*p, "AkcjaKadryNryUmow"), 12);
}
