// The radio choice and the data location dialog, driven headless.
#include "Modalne.h"
#include "ZestawTestowy.h"

#include "dialogs/LokalizacjaDanych.h"
#include "dialogs/OknoRadio.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Three choices, so a preset of 7 lands on index 2 and -4 on no choice.
const QStringList TrzyOknoRadio{QStringLiteral("Pierwsza"), QStringLiteral("Druga"), QStringLiteral("Trzecia")};

void Obraz(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    // The save must succeed, so a missing folder fails the test instead of passing silently.
    EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/%1.png").arg(QLatin1String(nazwa))));
}

// An empty list returns false with the index untouched and no window. With index 7 of three items
// the third is checked, and clicking button 1 then OK returns 1. With index -4 nothing is checked:
// OK puts up the "Nie dokonano wyboru" notice and the box stays, and Cancel returns false with the
// index still -4.
TEST(OknoRadio, ThePresetIsClampedOkNeedsAChoiceAndAnEmptyListShowsNothing)
{
    int index = 5;
    EXPECT_FALSE(WybierzRadio(nullptr, QString(), QStringLiteral("T"), {}, index, 200, 100, true));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // index 7 of three items: the third is checked; the comment shows.
    index = 7;
    WDialogu<TformaRadio>([](TformaRadio* f) {
        EXPECT_EQ(f->Wybrana(), 2);
        EXPECT_EQ(f->Radio->title(), QStringLiteral("Tytuł wyboru"));
        EXPECT_TRUE(f->InfoKomentarz->isVisibleTo(f));
        Obraz(f, "OknoRadio");
        f->Przyciski->button(1)->click();
        f->BtnOK->click();
    });
    EXPECT_TRUE(WybierzRadio(nullptr, QStringLiteral("Komentarz"), QStringLiteral("Tytuł wyboru"), TrzyOknoRadio, index, 300,
                             180, true));
    EXPECT_EQ(index, 1);

    // No choice (index -4 becomes -1): OK warns and stays; Cancel returns false.
    index = -4;
    Skrypt().Wyczysc();
    WDialogu<TformaRadio>([](TformaRadio* f) {
        EXPECT_EQ(f->Wybrana(), -1);
        EXPECT_FALSE(f->InfoKomentarz->isVisibleTo(f));
        f->BtnOK->click();
        EXPECT_TRUE(f->isVisible());
        f->BtnAnuluj->click();
    });
    EXPECT_FALSE(WybierzRadio(nullptr, QString(), QStringLiteral("T"), TrzyOknoRadio, index, 300, 180, false));
    EXPECT_EQ(index, -4);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie dokonano wyboru"));
}

// Network work is preset, with the folder list enabled at its first entry, and choosing local
// disables the list. OK with network returns the folder trimmed. Local returns true with an empty
// folder. Cancel and an out-of-range "siec:9" both return false and empty the folder too.
TEST(LokalizacjaDanych, NetworkWorkTakesTheChosenFolderLocalWorkNoneAndCancelStops)
{
    const QStringList foldery{QStringLiteral("/mnt/dane1 "), QStringLiteral("/mnt/dane2")};
    QString folder = QStringLiteral("x");
    WDialogu<TdlgUserLAN>([](TdlgUserLAN* d) {
        EXPECT_TRUE(d->rbLanTak->isChecked());
        EXPECT_TRUE(d->Fcombo->isEnabled());
        EXPECT_EQ(d->Fcombo->currentIndex(), 0);
        EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" - Wybór rodzaju pracy  Lokalna / Sieciowa")));
        Obraz(d, "LokalizacjaDanych");
        d->rbLanNie->click();
        EXPECT_FALSE(d->Fcombo->isEnabled());
        d->rbLanTak->click();
        d->Fcombo->setCurrentIndex(0);
        d->BtnOk->click();
    });
    EXPECT_TRUE(WybierzLokalizacjeDanych(foldery, folder));
    EXPECT_EQ(folder, QStringLiteral("/mnt/dane1")) << "trimmed";

    const struct {
        const char* odpowiedz;
        bool dalej;
        const char* folder;
    } przypadki[] = {{"lokalnie", true, ""}, {"siec:1", true, "/mnt/dane2"}, {"anuluj", false, ""},
                     {"siec:9", false, ""}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz);
        // Odpowiedz answers the box by code. Capturing p by reference is fine because the dialog
        // runs inside this loop pass.
        WDialogu<TdlgUserLAN>([&p](TdlgUserLAN* d) { d->Odpowiedz(QString::fromLatin1(p.odpowiedz)); });
        EXPECT_EQ(WybierzLokalizacjeDanych(foldery, folder), p.dalej);
        EXPECT_EQ(folder, QString::fromLatin1(p.folder));
    }
}

} // namespace
