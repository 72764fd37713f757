// The network data folder at start: the location dialog, the check of the
// firms' folder and the offer of local work, in a temporary directory.
#include "Modalne.h"
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "dialogs/LokalizacjaDanych.h"
#include "shell/Start.h"
#include "shell/Ustawienia.h"

#include <QComboBox>

namespace {

// Copies the installation settings when constructed and puts them back in TearDown. Each test
// starts with ten empty folders and has a temporary directory that stands in for the network.
class FolderSieciowy : public FolderPowloki {
protected:
    TustawieniaProgramu zapis = FirmaTestu().Instalacja().Ustawienia();
    QTemporaryDir siec;
    int dialogow = 0;

    void SetUp() override
    {
        FolderPowloki::SetUp();
        ASSERT_TRUE(siec.isValid());
        FirmaTestu().Instalacja().Ustawienia().Foldery = QStringList(10);
    }
    void TearDown() override
    {
        FirmaTestu().Instalacja().Ustawienia() = zapis;
        FolderPowloki::TearDown();
    }
    // The location dialog, if it comes, gets this answer.
    void Odpowiedz(const QString& odpowiedz)
    {
        // Handles the location dialog when it comes: counts it in dialogow and gives it the
        // answer. A test that expects no dialog can check that the count stays 0.
        WDialogu<TdlgUserLAN>([this, odpowiedz](TdlgUserLAN* d) {
            ++dialogow;
            d->Odpowiedz(odpowiedz);
        });
    }
};

TEST_F(FolderSieciowy, TheCasesOfTheStartRoad)
{
    // "dane" has a FIRMY subfolder and "pusty" has none, which decides whether a chosen folder
    // passes the check.
    const QString zFirmami = siec.path() + QStringLiteral("/dane");
    const QString bezFirm = siec.path() + QStringLiteral("/pusty");
    QDir().mkpath(zFirmami + QStringLiteral("/FIRMY"));
    QDir().mkpath(bezFirm);
    const struct {
        const char* nazwa;
        QStringList foldery; // from Folder0 on
        bool dialog;
        const char* odpowiedz; // of the location dialog
        int pytanie;           // the answer to the question of local work, 0: none expected
        bool dalej;
        QString folder;
        int dialogow;
    } przypadki[] = {
        {"no folder configured", {}, true, "siec:0", 0, true, QString(), 0},
        {"local work chosen", {QString(), bezFirm}, true, "lokalnie", 0, true, QString(), 1},
        {"the dialog cancelled", {bezFirm}, true, "anuluj", 0, false, QString(), 1},
        {"the second folder chosen", {bezFirm, zFirmami}, true, "siec:1", 0, true, zFirmami + QLatin1Char('/'), 1},
        {"the first folder without the dialog", {QString(), zFirmami}, false, "", 0, true, zFirmami + QLatin1Char('/'), 0},
        {"no FIRMY, OK: local", {bezFirm}, false, "", mrOK, true, QString(), 0},
        {"no FIRMY, Cancel: stop", {bezFirm}, false, "", mrAnuluj, false, QString(), 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        FirmaTestu().Instalacja().Ustawienia().Foldery = QStringList(10);
        for (int i = 0; i < p.foldery.size(); ++i)
            FirmaTestu().Instalacja().Ustawienia().Foldery[i] = p.foldery.at(i);
        FirmaTestu().Instalacja().Ustawienia().DialogSieci = p.dialog;
        dialogow = 0;
        Skrypt().Wyczysc();
        if (p.pytanie)
            Skrypt().odpowiedzi.push_back(p.pytanie);
        if (*p.odpowiedz)
            Odpowiedz(QString::fromLatin1(p.odpowiedz));
        // Starts as text that no case expects, so every case shows that the function wrote the
        // folder.
        QString folder = QStringLiteral("śmieć");
        EXPECT_EQ(SprawdzFolderSieciowy(nullptr, FirmaTestu().Instalacja().Ustawienia(), folder), p.dalej);
        EXPECT_EQ(folder, p.folder);
        EXPECT_EQ(dialogow, p.dialogow);
        ASSERT_EQ(Skrypt().pokazane.size(), p.pytanie ? 1u : 0u);
        if (p.pytanie) {
            EXPECT_EQ(Skrypt().OstatniTekst(),
                      ZamienKreskiNaEnter(QStringLiteral("Brak dostępu lub nie znaleziono foldera sieciowego:|") +
                                          bezFirm + QStringLiteral("/FIRMY||Czy użyć danych lokalnych zapisanych w "
                                                                   "tym komputerze ?")));
        }
        qDeleteAll(OczekiwaniaTestu().children()); // a dialog that did not come leaves its poll
    }
    // With a 1000 timeout, dane is reachable and the missing pusty/FIRMY is not.
    EXPECT_TRUE(KatalogOsiagalny(zFirmami, 1000));
    EXPECT_FALSE(KatalogOsiagalny(bezFirm + QStringLiteral("/FIRMY"), 1000));
}

} // namespace
