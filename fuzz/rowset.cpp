// An ADO XML rowset file ("Kadry.XML", "DokFormat.xml", list exports): read
// into a table that takes the file's columns and into one with declared
// fields, every value read; what a table holds is written and read back.
#include "WspolneFuzz.h"

#include "database/dostep/RowsetXml.h"
#include "database/dostep/TabelaPamieci.h"
#include "framework/core/Bledy.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Pola(TabelaPamieci& t)
{
    t.DodajPole(QStringLiteral("ID"), TtypPola::AutoInc);
    t.DodajPole(QStringLiteral("NAZWA"), TtypPola::WideString)->Rozmiar = 40;
    t.DodajPole(QStringLiteral("SYMBOL"), TtypPola::String)->Rozmiar = 5;
    t.DodajPole(QStringLiteral("OPIS"), TtypPola::WideMemo);
    t.DodajPole(QStringLiteral("KWOTA"), TtypPola::Float);
    t.DodajPole(QStringLiteral("ILE"), TtypPola::Integer);
    t.DodajPole(QStringLiteral("DUZA"), TtypPola::Largeint);
    t.DodajPole(QStringLiteral("DNI"), TtypPola::Smallint);
    t.DodajPole(QStringLiteral("DATA"), TtypPola::DateTime);
    t.DodajPole(QStringLiteral("DZIEN"), TtypPola::Date);
    t.DodajPole(QStringLiteral("DANE"), TtypPola::Blob);
}

void CzytajWszystko(TabelaPamieci& t)
{
    t.Otworz();
    for (t.Pierwszy(); !t.Eof(); t.Nastepny())
        for (const Pole* p : t.Pola())
            p->Tekst();
}

} // namespace

void PrzygotujSterownik()
{
    if (!FolderZiaren().isEmpty()) {
        TabelaPamieci t;
        Pola(t);
        t.DodajWierszDanych({qlonglong(1), QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("ABC"),
                             QStringLiteral("Pierwsza linia\r\nDruga & <znaki> \"cudzysłów\""), -12345.67,
                             qlonglong(-7), qlonglong(9007199254740993LL), qlonglong(31), 46096.6041666667,
                             46096.0, QByteArray("\0\x01\xff", 3)});
        t.DodajWierszDanych({qlonglong(2), QString()});
        t.Otworz();
        ZapiszZiarno(QStringLiteral("zbior.xml"), RowsetXml(t));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QByteArray wejscie = Bajty(dane, rozmiar);
    const QString zrodlo = QStringLiteral("Fuzz.xml");
    Czytaj([&] {
        TabelaPamieci zadeklarowana;
        Pola(zadeklarowana);
        WczytajRowsetXml(zadeklarowana, wejscie, zrodlo);
        CzytajWszystko(zadeklarowana);
    });
    TabelaPamieci nowa;
    bool wczytana = false;
    Czytaj([&] {
        WczytajRowsetXml(nowa, wejscie, zrodlo);
        CzytajWszystko(nowa);
        wczytana = true;
    });
    if (!wczytana)
        return 0;
    // A table read from a file is written as a file that reads back.
    const QByteArray zapis = RowsetXml(nowa);
    TabelaPamieci ponownie;
    try {
        WczytajRowsetXml(ponownie, zapis, zrodlo);
        ponownie.Otworz();
    } catch (const EMojeBledy& e) {
        std::fprintf(stderr, "Zapisany plik odrzucony: %s\n%s\n", e.what(), zapis.constData());
        std::abort();
    }
    if (RowsetXml(ponownie) != zapis) {
        std::fprintf(stderr, "Zapisany plik nie wraca tymi samymi bajtami:\n%s\n", zapis.constData());
        std::abort();
    }
    return 0;
}
