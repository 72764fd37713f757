// An INI file in any encoding and shape: read, every section and key asked
// in every kind, the text composed again.
#include "WspolneFuzz.h"

#include "framework/core/VirIni.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString plik = PlikZDanymi(Bajty(dane, rozmiar), QStringLiteral("Fuzz.ini"));
    Czytaj([&] {
        TvirIni ini(plik);
        ini.setXbezZapisu(true);
        QStringList sekcje;
        ini.ReadSections(sekcje);
        for (const QString& s : sekcje) {
            QStringList klucze;
            QStringList wartosci;
            ini.ReadSection(s, klucze);
            ini.ReadSectionValues(s, wartosci);
            for (const QString& k : klucze) {
                ini.ReadString(s, k, QString());
                ini.ReadInteger(s, k, 0);
                ini.ReadFloat(s, k, 0);
                ini.ReadDate(s, k, 0);
                ini.ReadBool(s, k, false);
                ini.ValueExists(s, k);
            }
        }
        // The same text read from memory, changed and composed again.
        TvirIni zTekstu(zTekstuIni, ini.XtrescIni());
        if (!sekcje.isEmpty()) {
            zTekstu.WriteString(sekcje.first(), QStringLiteral("Klucz"), QStringLiteral("Wartość"));
            zTekstu.DeleteKey(sekcje.first(), QStringLiteral("Klucz"));
            zTekstu.EraseSection(sekcje.last());
        }
        zTekstu.XtrescIni();
    });
    return 0;
}
