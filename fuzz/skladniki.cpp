// The import of pay-component types ("Skladnik.XML") into the technical
// database of a program folder of its own: a refused file changes nothing,
// an accepted one is undone before the next input.
#include "WspolneFuzz.h"

#include "database/ModulBazy.h"
#include "database/ModulSkladn.h"
#include "database/PlikiProgramu.h"
#include "database/Technika.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/TekstSQL.h"
#include "domain/UslugiPlanszy.h"
#include "domain/Uzytkownik.h"
#include "framework/core/System.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {
TModulSkladn* g_modul = nullptr;
TkatalogSkladnikow g_katalog;
// The installation's technical database, as long as the process.
Ttechnika g_technika;
Polaczenie& BazaTechn() { return *g_technika.Baza(); }

// Whether the table differs from the copy taken at the start.
bool Zmieniona()
{
    return BazaTechn()
               .Wartosc(TtekstSQL("SELECT (SELECT COUNT(*) FROM (SELECT * FROM TBL_TYPYSKLADN EXCEPT "
                                   "SELECT * FROM ZV_WZOR)) + (SELECT COUNT(*) FROM (SELECT * FROM ZV_WZOR "
                                   "EXCEPT SELECT * FROM TBL_TYPYSKLADN))"))
               .toInt()
           != 0;
}
} // namespace

void PrzygotujSterownik()
{
    static TsciezkiProgramu sciezki = UstalSciezkiProgramu(FolderFuzz());
    static Tuzytkownik admin;
    admin.Admin = true;
    // The modules live as long as the process (held here, so they stay reachable).
    static TModulBazy* modulBazy = new TModulBazy(nullptr, BazaTechn(), admin);
    (void)modulBazy;
    OtworzBazeTechnWProgramie(sciezki, g_technika);
    g_modul = new TModulSkladn(nullptr, BazaTechn(), g_katalog, admin);
    // Two stored types, so that a file may also change a type already there.
    for (const char* symbol : {"PREM", "DODAT"}) {
        TopisSkladnika t;
        t.SKsymbol = QString::fromLatin1(symbol);
        t.SKnazwa = QStringLiteral("Składnik ") + t.SKsymbol;
        t.SKkodZus = 7;
        t.SKmetoda = me_PrcWynag;
        t.SKwparam = 12.5;
        TuslugiPlanszy::KorektaSKczytDialProc(t);
        t.SKdoPrzych() = true;
        g_modul->DodanoTypSkladnPlac(t);
    }
    BazaTechn().Wykonaj(TtekstSQL("CREATE TEMP TABLE ZV_WZOR AS SELECT * FROM TBL_TYPYSKLADN"));
    if (!FolderZiaren().isEmpty()) {
        QDir().mkpath(FolderZiaren());
        g_modul->ZapiszSkladnikiDoXML(FolderZiaren() + QStringLiteral("/Skladnik.XML"));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString plik = PlikZDanymi(Bajty(dane, rozmiar), QStringLiteral("Skladnik.XML"));
    bool wczytany = false;
    QString nowe;
    QString zmienione;
    Czytaj([&] {
        g_modul->WczytajSkladnikiXML(plik, rozmiar % 2 == 0, nowe, zmienione);
        wczytany = true;
    });
    if (!wczytany && Zmieniona()) {
        std::fprintf(stderr, "Odrzucony plik zmienił typy składników\n");
        std::abort();
    }
    if (wczytany) {
        BazaTechn().Wykonaj(TtekstSQL("DELETE FROM TBL_TYPYSKLADN"));
        BazaTechn().Wykonaj(TtekstSQL("INSERT INTO TBL_TYPYSKLADN SELECT * FROM ZV_WZOR"));
    }
    return 0;
}
