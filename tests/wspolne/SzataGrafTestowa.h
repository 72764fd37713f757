#pragma once
// A test's own "SzataGraf" settings, read the way the program reads them
// (CzytajSzateGraf on a "Program.ini" of the test's own); the settings in
// force before come back the same way when the guard goes.
#include "framework/ui/Style.h"

#include <QFile>
#include <QTemporaryDir>

class TszataGrafTestowa {
public:
    // Only keeps the settings to put back.
    TszataGrafTestowa() {}
    TszataGrafTestowa(int nrStylu, bool kolorPytaj, bool winZapytaj) { Ustaw(nrStylu, kolorPytaj, winZapytaj); }
    ~TszataGrafTestowa() { Ustaw(nr, pytajKolor, pytajSystem); }
    TszataGrafTestowa(const TszataGrafTestowa&) = delete;
    TszataGrafTestowa& operator=(const TszataGrafTestowa&) = delete;

    // True when the settings were written and read back.
    static bool Ustaw(int nrStylu, bool kolorPytaj, bool winZapytaj)
    {
        const QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("Program.ini"));
        QFile f(plik);
        if (!katalog.isValid() || !f.open(QIODevice::WriteOnly))
            return false;
        f.write(QStringLiteral("[SzataGraf]\r\nNrStyluVCL=%1\r\nKolorPytaj=%2\r\nWinZapytaj=%3\r\n")
                    .arg(nrStylu)
                    .arg(kolorPytaj ? 1 : 0)
                    .arg(winZapytaj ? 1 : 0)
                    .toUtf8());
        f.close();
        return CzytajSzateGraf(plik);
    }

private:
    int nr = WygladAplikacji.NrStyluVCL;
    bool pytajKolor = WygladAplikacji.KolorPytaj;
    bool pytajSystem = WygladAplikacji.WinZapytaj;
};
