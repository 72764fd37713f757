// The entry's first step: Qt's own windows speak Polish.
#include "ZestawTestowy.h"
#include "framework/ui/TlumaczenieQt.h"
#include "shell/Wejscie.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

TEST(Wejscie, QtOwnDialogsSpeakPolishAfterTheApplicationIsPrepared)
{
    // The test is skipped when the Qt Polish translation file is absent, since then there is
    // nothing to check.
    if (!QFile::exists(PlikTlumaczeniaQt()))
        GTEST_SKIP() << "no Qt Polish translation here (package qt6-translations-l10n): "
                     << PlikTlumaczeniaQt().toStdString();
    // PrzygotujAplikacje changes the application name and the quit-on-last-window setting. Both
    // are saved and restored so later tests in the same process see the old values.
    const QString nazwa = QCoreApplication::applicationName();
    const bool zamykaj = QApplication::quitOnLastWindowClosed();
    PrzygotujAplikacje();
    QCoreApplication::setApplicationName(nazwa);
    QApplication::setQuitOnLastWindowClosed(zamykaj);

    QDialogButtonBox przyciski(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Save)->text(), "Zachowaj");
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Cancel)->text(), "Anuluj");
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Open)->text(), "Otwórz");

    QFileDialog okno(nullptr, QStringLiteral("Zapisz jako"), QDir::tempPath());
    // The non-native dialog is built from Qt widgets, so its labels can be found by object name
    // and their translated text compared.
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    const struct {
        const char* etykieta;
        const char* tekst;
    } etykiety[] = {{"lookInLabel", "Szukaj w:"}, {"fileNameLabel", "Nazwa &pliku:"}, {"fileTypeLabel", "Pliki rodzaju:"}};
    for (const auto& e : etykiety) {
        auto* l = okno.findChild<QLabel*>(QString::fromLatin1(e.etykieta));
        ASSERT_TRUE(l) << e.etykieta;
        EXPECT_EQ(l->text(), QString::fromUtf8(e.tekst)) << e.etykieta;
    }
    auto* dolne = okno.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(dolne);
    EXPECT_EQ(dolne->button(QDialogButtonBox::Cancel)->text(), "Anuluj");
    okno.resize(600, 400);
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    // A screenshot of the translated dialog is saved under the build folder's obrazy directory.
    okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OknoPlikuPoPolsku.png"));
}
