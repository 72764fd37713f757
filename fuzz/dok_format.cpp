// "DokFormat.xml", the documents of another installation: read into the
// import's own columns (number, kind, user flag, title, contents) and its
// filter, then every document the import would take read as it takes it.
#include "WspolneFuzz.h"

#include "database/UslugiZbiorow.h"
#include "database/dostep/TabelaPamieci.h"
#include "shell/ImportDokumentow.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString plik = PlikZDanymi(Bajty(dane, rozmiar), QString::fromLatin1(PlikDokFormat));
    Czytaj([&] {
        const std::unique_ptr<TabelaPamieci> t = WczytajDokFormat(plik);
        for (t->Pierwszy(); !t->Eof(); t->Nastepny()) {
            t->PoleONazwie(QStringLiteral("NRDOKUM"))->Calkowita();
            t->PoleONazwie(QStringLiteral("TYPDOKUM"))->Calkowita();
            t->PoleONazwie(QStringLiteral("USERDOK"))->Tekst();
            t->PoleONazwie(QStringLiteral("TYTULDOK"))->Tekst();
            QStringList tresc;
            ListaZBloba(t->PoleONazwie(QStringLiteral("BAJTYDOK")), tresc, rozmiar % 2 == 0);
        }
    });
    return 0;
}
