// Export control: the locations and their folders, and deleting exported
// files to the trash (kept under the test's own data folder) or for good.
#include "Modalne.h"
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "domain/WartosciFirmy.h"
#include "shell/Centrala.h"
#include "shell/KontrolaEksportu.h"
#include "shell/Ustawienia.h"

#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>

namespace {

// The saved firm values, PIT folder and XDG variable are members, so they are read at
// construction, before SetUp changes them, and TearDown puts them back. The QTemporaryDir removes
// its folder when the fixture is destroyed.
class KontrolaEksportu : public FolderPowloki {
protected:
    TwartosciFirmy zapisFirmy = FirmaTestu().Wartosci();
    QString zapisPit = FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit;
    QByteArray zapisXdg = qgetenv("XDG_DATA_HOME");
    QTemporaryDir dane;
    // The working folder handed to the window: not the program folder's.
    QString roboczy = dane.path() + QStringLiteral("/roboczy/");

    void SetUp() override
    {
        FolderPowloki::SetUp();
        ASSERT_TRUE(dane.isValid());
        // The values are reset first, so any folder not set below, such as the PPK one, is empty.
        FirmaTestu().Wartosci() = TwartosciFirmy{};
        FirmaTestu().Wartosci().I_ARCHIW_DOK = dane.path() + QStringLiteral("/archiwum");
        FirmaTestu().Wartosci().Z_EXPORT_KEDU = dane.path() + QStringLiteral("/zus");
        FirmaTestu().Wartosci().U_EXPORT_PIT = dane.path() + QStringLiteral("/pit");
        // Location 4 is expected to show this folder with "/FIRMY" added, which is why that
        // subfolder is created below.
        FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit = dane.path() + QStringLiteral("/pity");
        for (const char* f : {"archiwum", "zus", "pit", "pity/FIRMY", "xdg"})
            QDir().mkpath(dane.path() + QLatin1Char('/') + QLatin1String(f));
        // The trash goes under XDG_DATA_HOME/Trash, so files deleted to the trash land inside the
        // temporary folder where the test looks for them.
        qputenv("XDG_DATA_HOME", (dane.path() + QStringLiteral("/xdg")).toUtf8());
        QDir().mkpath(roboczy);
    }
    void TearDown() override
    {
        FirmaTestu().Wartosci() = zapisFirmy;
        FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit = zapisPit;
        // A variable that was unset before the test is removed again rather than left set to an
        // empty value.
        if (zapisXdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", zapisXdg);
        FolderPowloki::TearDown();
    }
    // Each file is written into the folder of location 1.
    QString Plik(const QString& nazwa, const QByteArray& tresc = "PESEL 44051401359")
    {
        const QString p = FirmaTestu().Wartosci().Z_EXPORT_KEDU + QLatin1Char('/') + nazwa;
        Zapisz(p, tresc);
        return p;
    }
    // `nr` is the location's button number, counted from 0 for the document archive.
    static void Wybierz(TCtrlEksport& o, int nr) { o.RadioCel.rButton(nr)->click(); }
};

TEST_F(KontrolaEksportu, EachLocationShowsItsFolderOrAskForOneAndTheNetworkOneCannotBeChosen)
{
    TCtrlEksport o(FirmaTestu().Wartosci(), FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit, roboczy);
    EXPECT_EQ(o.RadioCel.DajWybrany(), 0) << "each opening starts at the document archive";
    EXPECT_EQ(o.InfoUsunFolder->text(), FirmaTestu().Wartosci().I_ARCHIW_DOK);
    const struct {
        int nr;
        QString folder;
    } przypadki[] = {
        {1, FirmaTestu().Wartosci().Z_EXPORT_KEDU},
        {2, QStringLiteral("( wybierz katalog )")}, // a firm without a PPK folder
        {3, FirmaTestu().Wartosci().U_EXPORT_PIT},
        {4, dane.path() + QStringLiteral("/pity/FIRMY")},
        {5, roboczy},
        {7, QStringLiteral("( wybierz katalog )")},
    };
    // In every case the tree's folder is the location's folder. A location without one shows the
    // placeholder, and its tree falls back to "/".
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nr);
        Wybierz(o, p.nr);
        EXPECT_EQ(o.InfoUsunFolder->text(), p.folder);
        EXPECT_EQ(o.InfoUsunOpis->text(), TCtrlEksport::OpisCelu(p.nr));
        EXPECT_EQ(QDir::cleanPath(o.FolderPlikow()), p.folder.startsWith(u'(') ? QStringLiteral("/") : QDir::cleanPath(p.folder));
    }
    EXPECT_TRUE(o.InfoUsunOpis->text().startsWith(QStringLiteral("Pliki danych  TXT, RTF, CSV, XML, PDF")));
    // A folder that is set but gone shows its name over a tree from the top.
    FirmaTestu().Wartosci().I_EXPORT_PPK = dane.path() + QStringLiteral("/brak");
    Wybierz(o, 2);
    EXPECT_EQ(o.InfoUsunFolder->text(), FirmaTestu().Wartosci().I_EXPORT_PPK);
    EXPECT_EQ(o.FolderPlikow(), QStringLiteral("/"));
    // Button 6 is the network working folder; it is disabled, so it can never be chosen.
    EXPECT_FALSE(o.RadioCel.rButton(6)->isEnabled());
    EXPECT_EQ(o.RadioCel.rButton(6)->text(),
              QStringLiteral("Katalog roboczy sieciowy  –  pliki robocze  ( głównie RTF )  zapisywane w tym katalogu "));
}

TEST_F(KontrolaEksportu, DeleteMovesToTheTrashAndShiftDeleteAsksOnceAndDeletesForGood)
{
    const QString a = Plik(QStringLiteral("ZUA_1.xml"));
    const QString b = Plik(QStringLiteral("ZUA_2.xml"));
    const QString c = Plik(QStringLiteral("ZUA_3.xml"));
    const QString obcy = dane.path() + QStringLiteral("/obcy.txt");
    Zapisz(obcy, "cudzy plik");
    const QString link = FirmaTestu().Wartosci().Z_EXPORT_KEDU + QStringLiteral("/link.txt");
    ASSERT_TRUE(QFile::link(obcy, link));
    TCtrlEksport o(FirmaTestu().Wartosci(), FirmaTestu().Instalacja().Ustawienia().WspolnyKatPit, roboczy);
    Wybierz(o, 1);

    // The second argument false means delete to the trash, which needs no question.
    o.UsunPliki({a, link}, false);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(dane.path() + QStringLiteral("/xdg/Trash/files/ZUA_1.xml"))) << "the trash keeps it";
    // The link is removed as a link: the file it points to outside the export folder keeps its
    // content.
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the link is removed as a link";
    EXPECT_EQ(Czytaj(obcy), QByteArray("cudzy plik")) << "its target stays";
    EXPECT_TRUE(Skrypt().pokazane.empty()) << "to the trash without a question";

    // Shift+Delete on the selected files: one question with their number.
    o.Strony->setCurrentIndex(1);
    o.show();
    // The file model lists a folder asynchronously, so the test waits until it shows the two
    // remaining files.
    ASSERT_TRUE(Doczekaj([&] { return o.RzPliki->model()->rowCount(o.RzPliki->rootIndex()) == 2; }));
    o.RzPliki->selectAll();
    EXPECT_EQ(o.WybranePliki().size(), 2);
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(o.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/KontrolaEksportu_pliki.png")));
    // The answer is queued before the key is sent, because the question takes its answer from the
    // script's queue.
    Skrypt().odpowiedzi.push_back(mrNie);
    QKeyEvent shiftDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier);
    QApplication::sendEvent(o.RzPliki, &shiftDel);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    // One question covers both selected files and gives their number, "( 2 )", rather than asking
    // once per file.
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("( 2 )"))) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(QFileInfo::exists(b) && QFileInfo::exists(c)) << "No keeps them";
    Skrypt().odpowiedzi.push_back(mrTak);
    QApplication::sendEvent(o.RzPliki, &shiftDel);
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_FALSE(QFileInfo::exists(c));
    // A confirmed Shift+Delete does not go through the trash: neither file is found there.
    EXPECT_FALSE(QFileInfo::exists(dane.path() + QStringLiteral("/xdg/Trash/files/ZUA_2.xml")));
    o.close();
}

TEST_F(KontrolaEksportu, TheMainWindowsActionOpensTheWindowAtTheArchive)
{
    TCentrala c(nullptr, &FirmaTestu());
    bool otwarte = false;
    // The callback runs once the dialog has opened; it closes the dialog with BtnZamknij, so
    // WykonajAkcje can return.
    WDialogu<TCtrlEksport>([&](TCtrlEksport* o) {
        otwarte = true;
        EXPECT_EQ(o->windowTitle(), QStringLiteral(" Kontrola eksportu danych - usuwanie zbędnych plików z danymi osób."));
        EXPECT_EQ(o->Strony->currentIndex(), 0);
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(o->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/KontrolaEksportu.png")));
        o->BtnZamknij->click();
    });
    c.WykonajAkcje(QStringLiteral("ACkontrolaEksp"));
    EXPECT_TRUE(otwarte);
    // The action shows no message on the way.
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
}

} // namespace
