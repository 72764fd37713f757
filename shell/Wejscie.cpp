#include "shell/Wejscie.h"

#include "database/Firma.h"
#include "database/PlikiProgramu.h"
#include "database/TekstySQL.h"
#include "framework/core/Czcionki.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/OknaDialogowPlikow.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/TlumaczenieQt.h"
#include "shell/Centrala.h"
#include "shell/HakiPowloki.h"
#include "shell/JedynaKopia.h"
#include "shell/Start.h"

#include <QTimer>

void PrzygotujAplikacje()
{
    QApplication::setApplicationName(QStringLiteral("Zorvant"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Without the system's translation Qt's own texts stay English; the program runs on.
    ZaladujTlumaczenieQt();
}

int UruchomZorvant(int& argc, char** argv)
{
    TaplikacjaStrzezona aplikacja(argc, argv);
    PrzygotujAplikacje();
    InicjujUslugiSystemu();
    PodstawCzcionkiZastepcze();
    ZainstalujOknaKomunikatow();
    if (OdpowiedziTestoweWlaczone())
        UstawUslugeKomunikatow(UslugaOdpowiedziTestowych(UslugaKomunikatow()));
    ZainstalujOknaDialogowPlikow();
    InstalujTlumaczBledowBazy();
    // The installation's paths in the program folder, fixed for the whole run.
    const TsciezkiProgramu sciezki = UstalSciezkiProgramu(FolderProgramu);
    ZainstalujHakiPowloki(sciezki);
    UstawTytulAplikacji(QStringLiteral("ZORVANT"));

    TjedynaKopia kopia(FolderProgramu);
    if (kopia.Zajeta()) {
        Komunikat(kopia.Odmowa());
        return 1;
    }
    int wynik = 1;
    Strzez([&] {
        if (!StartProgramu(sciezki))
            return;
        TCentrala centrala;
        // The main window's installation holds the paths the start fixed.
        centrala.Firma().Instalacja().Sciezki() = sciezki;
        if (!centrala.NaCreate())
            return;
        centrala.show();
        centrala.activateWindow();
        // A window manager that never activates the window must not leave the start waiting.
        QTimer::singleShot(1000, &centrala, [&centrala] { Strzez([&] { centrala.PierwszaAktywacja(); }); });
        wynik = QApplication::exec();
    });
    return wynik;
}
