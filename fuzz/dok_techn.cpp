// A document imported into the technical database from a file: a text one
// (an INI document, read as ANSI lines) and a picture (stored byte for byte),
// each read back as the program reads it; a refused file changes nothing.
#include "WspolneFuzz.h"

#include "database/ModulBazy.h"
#include "database/OpisDokumentu.h"
#include "database/PlikiProgramu.h"
#include "database/Schematy.h"
#include "database/Technika.h"
#include "database/Zasiew.h"
#include "database/dostep/TekstSQL.h"
#include "domain/Uzytkownik.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <cstdlib>

namespace {
TModulBazy* g_modul = nullptr;
// The installation's technical database, as long as the process.
Ttechnika g_technika;

// A small transfer form picture, as the program stores one.
QByteArray PngFormularza()
{
    QImage obraz(24, 16, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    for (int x = 0; x < obraz.width(); ++x)
        obraz.setPixel(x, 8, qRgb(200, 0, 0));
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return png;
}

QByteArray ObrazWBazie()
{
    return g_technika.Baza()
        ->Wartosc(TtekstSQL("SELECT BAJTYDOK FROM TBL_DokTechn WHERE NRDOKUM = ")
                  + TtekstSQL::Wartosc(OpisPrzelewuKolor(roKolor21BMP).Numer))
        .toByteArray();
}
} // namespace

void PrzygotujSterownik()
{
    static TsciezkiProgramu sciezki = UstalSciezkiProgramu(FolderFuzz());
    static Tuzytkownik admin;
    admin.Admin = true;
    // The module lives as long as the process (held here, so it stays reachable).
    g_modul = new TModulBazy(nullptr, *g_technika.Baza(), admin);
    OtworzBazeTechnWProgramie(sciezki, g_technika);
    // A fresh technical database holds no transfer form picture: without one
    // every picture would be refused before it is read.
    const QByteArray png = PngFormularza();
    if (!g_modul->JestPrzelewDruk(roKolor21BMP))
        ZapiszDokument(*g_technika.Baza(), QString::fromLatin1(TBL_DokTechn), OpisPrzelewuKolor(roKolor21BMP), false,
                       png);
    if (!g_modul->JestPrzelewDruk(roKolor21BMP)) {
        std::fprintf(stderr, "Brak dokumentu obrazu przelewu w bazie technicznej\n");
        std::abort();
    }
    ZapiszZiarno(QStringLiteral("formularz.png"), png);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QByteArray bajty = Bajty(dane, rozmiar);
    TopisDokumentu ini = OpisParamIni(TparamIni::KontekstIni);
    const QString przed = g_modul->Dok_WydajTT_Param(TparamIni::KontekstIni);
    ini.Sciezka = PlikZDanymi(bajty, QStringLiteral("Kontekst.ini"));
    bool zapisany = false;
    Czytaj([&] {
        g_modul->Dok_zmienTT_zdysku(ini);
        zapisany = true;
    });
    if (!zapisany && g_modul->Dok_WydajTT_Param(TparamIni::KontekstIni) != przed) {
        std::fprintf(stderr, "Odrzucony plik zmienił dokument\n");
        std::abort();
    }
    TopisDokumentu obraz = OpisPrzelewuKolor(roKolor21BMP);
    obraz.Sciezka = PlikZDanymi(bajty, obraz.Plik);
    const QByteArray obrazPrzed = ObrazWBazie();
    zapisany = false;
    Czytaj([&] {
        g_modul->Dok_zmienTT_zdysku(obraz);
        zapisany = true;
        QImage wynik;
        g_modul->WydajPrzelewDruk(roKolor21BMP, wynik);
    });
    if (zapisany ? ObrazWBazie() != bajty : ObrazWBazie() != obrazPrzed) {
        std::fprintf(stderr, zapisany ? "Obraz zapisany nie bajt w bajt\n" : "Odrzucony obraz zmienił dokument\n");
        std::abort();
    }
    return 0;
}
