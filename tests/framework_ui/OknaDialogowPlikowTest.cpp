/*
 * Tests that file dialogs take their title, mode, suffix, filters and starting folder from the
 * parameter record that TeksportCsv fills, and that a real dialog's answer reaches the export and
 * folder-picking calls. The fixture installs the real dialogs for each test and clears the service
 * afterwards. PrzyDialogu must be called before the call that opens the dialog. Its timer fires
 * inside the dialog's own event loop, where it finds the modal QFileDialog, hands it to the check
 * and then waits for it to close.
 */
#include "framework/core/Bledy.h"
#include "framework/core/EksportCsv.h"
#include "framework/core/System.h"
#include "framework/ui/OknaDialogowPlikow.h"

#include "FolderProgramuTestu.h"
#include "ZestawTestowy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

class OknaDialogowPlikow : public ::testing::Test {
protected:
    void SetUp() override { ZainstalujOknaDialogowPlikow(); }
    void TearDown() override { UstawUslugeDialogowPlikow(nullptr); }
};

// Waits for the next file dialog and lets the check answer it; one that never
// comes, or does not close within three seconds of its answer (a loaded
// machine may finish the dialog's own work late), fails the test instead of
// hanging it.
void PrzyDialogu(std::function<void(QFileDialog*)> dzialanie)
{
    // The timer has no parent and ends itself with deleteLater. At a 10 ms interval, 300 ticks
    // give the three seconds allowed for each phase.
    auto* zegar = new QTimer;
    auto tykniecia = std::make_shared<int>(0);
    auto odpowiedziany = std::make_shared<QPointer<QFileDialog>>();
    QObject::connect(zegar, &QTimer::timeout, [zegar, tykniecia, odpowiedziany, dzialanie] {
        const auto koniec = [zegar] {
            zegar->stop();
            zegar->deleteLater();
        };
        // Once a dialog has been answered, later ticks only watch it close. The QPointer turns
        // null if the dialog is destroyed, so a deleted dialog is never dereferenced.
        if (!odpowiedziany->isNull()) {
            QFileDialog* okno = odpowiedziany->data();
            if (!okno->isVisible()) {
                koniec();
            } else if (++*tykniecia > 300) {
                koniec();
                ADD_FAILURE() << "dialog nie został zamknięty";
                okno->reject();
            }
            return;
        }
        auto* okno = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (okno && okno->isVisible()) {
            *odpowiedziany = okno;
            *tykniecia = 0;
            dzialanie(okno);
            // An answer that closes the dialog at once stops the timer on this same tick.
            if (!okno->isVisible())
                koniec();
        } else if (++*tykniecia > 300) {
            koniec();
            ADD_FAILURE() << "dialog się nie pokazał";
        }
    });
    zegar->start(10);
}

} // namespace

TEST(DialogiPlikow, Ustawienia)
{
    // Each "description|patterns" pair becomes one Qt filter, with semicolon-separated patterns
    // joined by spaces inside the parentheses.
    EXPECT_EQ(FiltryDialogu("Pliki typu CSV|*.csv"), QStringList({"Pliki typu CSV (*.csv)"}));
    EXPECT_EQ(FiltryDialogu("Tekst|*.txt;*.csv|Wszystkie|*.*"), QStringList({"Tekst (*.txt *.csv)", "Wszystkie (*.*)"}));

    QTemporaryDir katalog;
    TparDlgPliku par;
    TeksportCsv csv;
    csv.Inicjuj(false, 2, "lista.txt", katalog.path());
    csv.IniSaveDlg(par);
    QFileDialog zapis;
    // The last argument chooses save mode (true) or open mode (false), as the accept-mode checks
    // show.
    PrzygotujDialogPliku(zapis, par, true);
    EXPECT_EQ(zapis.windowTitle(), "Zapis eksportowanego pliku TXT");
    EXPECT_EQ(zapis.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(zapis.defaultSuffix(), "txt");
    EXPECT_FALSE(zapis.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(zapis.nameFilters(), QStringList({"Pliki typu TXT (*.txt)"}));
    EXPECT_EQ(QDir(zapis.directory()).canonicalPath(), QDir(katalog.path()).canonicalPath());

    csv.IniOpenDlg(par);
    QFileDialog odczyt;
    PrzygotujDialogPliku(odczyt, par, false);
    EXPECT_EQ(odczyt.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(odczyt.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(odczyt.windowTitle(), "Wybierz plik CSV do odczytu");
}

TEST_F(OknaDialogowPlikow, ZapisPrzezPrawdziwyDialog)
{
    QTemporaryDir katalog;
    // The program folder object is kept in an optional so it can be destroyed right after the
    // save, before the returned path is checked.
    std::optional<TfolderProgramuTestu> program(std::in_place, katalog.filePath("Zorvant"));
    TeksportCsv csv;
    csv.Inicjuj(true, 0, "", katalog.path());
    PrzyDialogu([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Zapis eksportowanego pliku CSV");
        d->selectFile(katalog.filePath("osoby")); // typed without extension
        static_cast<QDialog*>(d)->accept(); // as the Save button does
    });
    // The dialog's default suffix turns the typed name "osoby" into osoby.csv, and that full path
    // is what the call returns.
    const QString sciezka = csv.ZapisCsvUTF("a;b", nullptr, "");
    program.reset();
    EXPECT_EQ(sciezka, katalog.filePath("osoby.csv"));
    EXPECT_TRUE(QFile::exists(sciezka));

    PrzyDialogu([](QFileDialog* d) { d->reject(); });
    // Cancelling the save dialog shows up as an EPrzerwanie exception, not as an empty path.
    EXPECT_THROW(csv.ZapisCsvUTF("a;b", nullptr, ""), EPrzerwanie);

    QString k = katalog.path();
    PrzyDialogu([&](QFileDialog* d) {
        EXPECT_EQ(d->fileMode(), QFileDialog::Directory);
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(katalog.path()).canonicalPath());
        d->reject();
    });
    // A cancelled folder choice returns false and leaves k as it was.
    EXPECT_FALSE(WybierzKatalog("Folder", k));
    EXPECT_EQ(k, katalog.path());
}
