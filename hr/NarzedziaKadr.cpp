#include "hr/NarzedziaKadr.h"

#include "database/Firma.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/PlikiProgramu.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/RekordKadr.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Komunikaty.h"
#include "hr/AkcjeKadr.h"
#include "hr/KADforma.h"
#include "hr/PlanKalendarzy.h"
#include "shell/HakiDeklaracjiKadr.h"
#include "shell/ParametryObliczen.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace {

void PokazStrone(TKADforma& p, const QString& tytul)
{
    for (int i = 0; i < p.exStronice->count(); ++i)
        if (p.exStronice->tabText(i) == tytul)
            p.exStronice->setCurrentIndex(i);
}

} // namespace

void EksportujKadryXML(TKADforma& p)
{
    QString folder;
    if (!WybierzKatalog(QStringLiteral("Wybierz katalog dla eksportu pliku \"Kadry.XML\"  Katalog nie może być "
                                       "zlokalizowany w katalogach programu płac."),
                        folder, &p))
        return;
    folder = SprawdzKatalogPozaProgramem(p.Firma().Instalacja().Sciezki(), folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString plik = folder + QStringLiteral("Kadry.XML");
    // The old file is not deleted first: the new one replaces it whole or not
    // at all, so a Cancel or a failed write keeps it.
    if ((QFileInfo::exists(plik) || QFileInfo(plik).isSymLink())
        && !p.PotwierdzOK(QStringLiteral("!Istnieje już plik:|") + plik + QStringLiteral("||Czy nadpisać go ?")))
        return;
    p.MK->ZapiszKadryDoXML(plik);
    p.Komunikat(QStringLiteral("Zapisano plik XML:|") + plik);
}

void ZnajdzOsobyBezKalendarza(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    int rok = QDate::currentDate().year();
    if (!EdytujLiczbe(&p, QStringLiteral("Osoby bez kalendarza"),
                      QStringLiteral("<Funkcja umożliwia znalezienie osób, które nie mają przydzielonego kalendarza "
                                     "pracy na wskazany rok. Takim osobom zaznacza się pole:  \"Pole dla "
                                     "filtra\".||Po wyszukaniu filtr zostanie  włączony  i widoczne będą  tylko osoby  "
                                     "bez przydzielonego kalendarza.||Wpisz rok, którego dotyczy kalendarz"),
                      280, 4, rok, 2000, 2099))
        return;
    p.FiltrPK->Wylacz();
    ZbiorDanych* kadry = p.MK->Kadry;
    int brak = 0;
    {
        struct Koniec {
            TKADforma& p;
            ZbiorDanych* k;
            ~Koniec()
            {
                k->WlaczKontrolki();
                p.DlgCzekaj->hide();
            }
        };
        p.DlgCzekaj->StartAnimacji(QStringLiteral("Sprawdzanie kalendarzy osób"), false);
        PokazStrone(p, QStringLiteral("   Spis   "));
        kadry->WylaczKontrolki();
        Koniec koniec{p, kadry};
        for (kadry->Pierwszy(); !kadry->Eof(); kadry->Nastepny()) {
            TrekordKadr R;
            p.MK->RkadryBezTresci(R);
            const bool ma = p.MCP->DaneCPosobyOk(rok, R.Godnosc);
            p.MK->ZaznaczBiezaca(!ma, false);
            if (!ma)
                ++brak;
        }
        kadry->PrzeliczKalkulowane();
    }
    if (brak == 0) {
        p.Komunikat(QStringLiteral("Wszystkie osoby mają przypisany kalendarz na aktualny rok."));
        return;
    }
    p.FiltrPK->FiltrujWgZnacznika(true, QStringLiteral("Pole Kadr dla FILTRA"));
    p.Komunikat(QStringLiteral(
        "Znaleziono grupę osób bez przydzielonego kalendarza|na aktualny rok.  Każda osoba z grupy ma "
        "zaznaczone|pole:  \"Pole dla filtra\"  i  filtr został włączony, w wyniku|czego inne osoby są "
        "niewidoczne.||Za pomocą funkcji:  \"Kalendarze pracy dla grupy osób\"|można całej grupie szybko "
        "przydzielić kalendarz."));
}

void WlasneNazwyPol(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    PokazStrone(p, QStringLiteral(" Własne "));
    PokazParametry(&p, p.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), p.Firma().Parametry(), p.Firma().Instalacja().Odsetki(), p.Firma().Instalacja().Skladniki(), p.Firma().Uzytkownik(), 6145);
    for (int i = 1; i <= TwlasnePolaKadr::ileWpk; ++i)
        if (p.Lab_wd[i])
            p.Lab_wd[i]->setText(p.Firma().WlasnePolaKadr().TytAktual(i));
    p.Komunikat(QStringLiteral("Aby zmiany były widoczne na spisach pól|w filtrze, wyszukiwaniu  i  raportowaniu "
                               "|zamknij plansze:  kadr,  list  i  zestawień"));
}

void PlanujKalendarzBiezacejOsoby(TKADforma& p)
{
    TrekordKadr R;
    p.MK->RkadryStandard(R);
    PlanujKalendarzOsoby(&p, *p.MCP, R);
}

void DokumentyZusKadr(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    if (!HakZgloszeniaZus)
        return p.BrakObslugiAkcjiKadr(QStringLiteral("AkcjaKadryDokZus"));
    HakZgloszeniaZus(&p, *p.MK, p.Firma());
}

void UmowyRudKadr(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    if (!HakUmowyRud)
        return p.BrakObslugiAkcjiKadr(QStringLiteral("AkcjaKadryDokRUD"));
    HakUmowyRud(p, *p.MK, p.Firma().Wartosci());
}

void DokumentyPpkKadr(TKADforma& p)
{
    p.ZapiszZmianyLubPrzerwij();
    if (!HakPpkKadry)
        return p.BrakObslugiAkcjiKadr(QStringLiteral("AkcjaKadryDokPPK"));
    HakPpkKadry(&p, p.ParamKadry(), p.Firma().Wartosci());
}
