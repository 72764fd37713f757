#include "payroll_lists/InstalatorList.h"

#include "database/ModulKadry.h"
#include "database/Firma.h"
#include "domain/OpcjeRaportow.h"
#include "database/ModulListy.h"
#include "database/ModulPlace.h"
#include "framework/core/FormatyPL.h"
#include "framework/ui/Plakaty.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/DaneZchor.h"
#include "payroll_lists/BledyWyplat.h"
#include "payroll_lists/DrukListy.h"
#include "payroll_lists/EdycjaSkladnika.h"
#include "payroll_lists/EdycjaSwiadczenia.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/LisExplorer.h"
#include "payroll_lists/NarzedziaRoczne.h"
#include "payroll_lists/NowySkladnik.h"
#include "payroll_lists/Nominaly.h"
#include "payroll_lists/OpcjeDrukuListy.h"
#include "payroll_lists/OpisSkladniki.h"
#include "payroll_lists/RokBezWartosci.h"
#include "payroll_lists/StarePola.h"
#include "payroll_lists/WyplataReferencyjna.h"
#include "payroll_lists/ZesExplorer.h"
#include "payroll_lists/UkladyListy.h"
#include "payroll_lists/ZesChoroba.h"
#include "payroll_lists/ZesChorobaPar.h"
#include "payroll_lists/ZesUrlop.h"
#include "payroll_lists/ZesUrlopEkwi.h"
#include "payroll_lists/ZesUrlopPar.h"
#include "payroll_lists/ZesWnorm.h"
#include "payroll_lists/WstawianieDanych.h"
#include "shell/HakiCzasuPracy.h"
#include "shell/HakiDokumentow.h"
#include "shell/HarmonogramOkno.h"
#include "shell/MenuCentrali.h"
#include "shell/ParametryObliczen.h"

#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>

namespace {

void OtworzListe(TCentrala& c, ToperacjeList operacja)
{
    TpozSpisuList lista;
    if (!PrzegladajListyPlac(&c, c.Firma(), operacja, lista, QString()))
        return;
    c.StartPlanszy(tpPlacowa, lista.Nazwa, lista.IDLISTY);
    if (operacja == opNowaLista)
        UwagaRokuBezWartosci(nullptr, c.Firma().Parametry(), c.Firma().Baza()->BazaDanych, lista.IDLISTY,
                             RokZIndeksu(lista.RMlisty > 0 ? lista.RMlisty : TnazwyList::WydajRM(lista.Nazwa)));
}

// The main window's list and set rows, and the poster over the copy
// window while a list is copied.
void ZainstalujWyborList()
{
    using P = TprawoAkcji;
    using S = QStyle;
    const TwierszMenu wiersze[] = {
        {10, {"ACnowaLista", "&NowaLista ...", "", "&Plik", " Nowa lista ", P::PlaceZapis, false}, 10, S::SP_FileDialogNewFolder, {}, {},
         [](TCentrala& c, bool) { OtworzListe(c, opNowaLista); }},
        {20, {"ACkopiaListy", "Kopiuj listę na inny &miesiąc ...", "", "&Plik", " Kopiuj listę na inny miesiąc ", P::PlaceZapis, false}, 20,
         S::SP_FileDialogNewFolder, {}, {}, [](TCentrala& c, bool) { OtworzListe(c, opKopiujListy); }},
        {60, {"ACotworzListe", "Otwórz &listę", "Ctrl+L", "&Plik", " Otwórz listę ", P::PlaceOdczyt, false}, 60, S::SP_DialogOpenButton, {}, {},
         [](TCentrala& c, bool) { OtworzListe(c, opOtworzListe); }},
        {70, {"ACotworzZestaw", "Otwórz &zestawienie list", "Ctrl+Z", "&Plik", " Otwórz zestawienie list", P::PlaceOdczyt, false}, 70,
         S::SP_DialogOpenButton, {}, {},
         [](TCentrala& c, bool) {
             TeleSpisuZest e;
             if (WybierzZestaw(&c, c.Firma().Baza(), opOtworzZesKar, e, 0, 0, QString(), c.Firma().Uzytkownik()))
                 c.StartPlanszy(tpZestawu, e.Nazwa, e.IDZESTAWY);
         }},
        {90, {"ACusunListe", "&Usuń listę", "", "&Plik", " Usuń listę ", P::PlaceZapis, true}, 90, S::SP_TrashIcon, {}, {},
         [](TCentrala& c, bool) {
             TpozSpisuList lista;
             PrzegladajListyPlac(&c, c.Firma(), opUsunListy, lista, QString());
         }},
        {100, {"ACusunZestaw", "U&suń zestawienie list", "", "&Plik", " Usuń zestawienie list ", P::PlaceZapis, false}, 100, S::SP_TrashIcon, {}, {},
         [](TCentrala& c, bool) {
             TeleSpisuZest e;
             WybierzZestaw(&c, c.Firma().Baza(), opUsunZesKar, e, 0, 0, QString(), c.Firma().Uzytkownik());
         }},
        // The board of the pay-component types, from the main window and from a list.
        {320, {"ACskladniki", "&Składniki płacowe", "", "&Dostosuj", " Składniki płacowe ", P::Brak, false}, 160, S::SP_FileIcon, {}, {},
         [](TCentrala& c, bool) {
             PokazOpisySkladnikow(&c, c.Firma().Parametry(), c.Firma().Uzytkownik(), c.Firma().Instalacja());
         }},
    };
    for (const TwierszMenu& w : wiersze)
        RejestrujMenu(w);
    HakPlakatuCzekania = [](TuchwytOkna forma, bool pokaz) {
        if (pokaz)
            PlakatCzekaj(qobject_cast<QWidget*>(forma));
        else
            ZamknijPlakat();
    };
}

// "Oblicz i wstaw" on a sickness or maternity component: the card file, the
// dialog, the collection, then the result window, which returns the benefit
// to the editor.
// The card file chosen 200 pixels left of the editor, opened in the editor's
// spare module; false when the clerk gave up.
bool KartotekaEdytora(TLisEdySkladn& e)
{
    TparamPlace& zapas = e.FparZest;
    WymagajProgramu(zapas.ToZapas && zapas.MP && zapas.MK && zapas.MCP, QStringLiteral("kartoteka zestawu"));
    TeleSpisuZest kartoteka;
    if (!WybierzKartoteke(&e, zapas.MK->Baza(), kartoteka, e.x() - 200, e.y()))
        return false;
    zapas.InicjujTabeleZapasZestaw(kartoteka);
    return true;
}

void KalkulatorChorobowy(TLisEdySkladn& e)
{
    if (!BrakOtwartejPlanszyZchor(&e) || !KartotekaEdytora(e))
        return;
    TparamPlace& zapas = e.FparZest;
    if (!ParametryZchor(&e, e.Fgodnosc, zapas, e.FrekPlac.StawkaJaka()))
        return;
    TdaneZchor dane;
    LiczDaneZchor(e.Fgodnosc, zapas, dane);
    double dni = 0;
    if (QLineEdit* d = e.OkienkoLitery(QLatin1Char('D')); !d || !StrNaFloWpisana(d->text(), dni))
        dni = 0;
    PokazDaneZchor(&e, zapas, dane, dni, true);
}

// "Oblicz i wstaw" on a holiday-pay or holiday-equivalent component, with the
// leave hours the editor settled.
void KalkulatorUrlopowy(TLisEdySkladn& e, double godziny)
{
    if (!BrakOtwartegoUrlopu(&e) || !BrakOtwartegoEkwiwalentu(&e) || !KartotekaEdytora(e))
        return;
    const TparamPlace& zapas = e.FparZest;
    if (!ParametryUrlop(&e, e.Fgodnosc, zapas, e.FrekPlac.StawkaJaka(), e.Fopis.ToSKspec(e.Fkatalog, ss_EkwiwUrlop, 0)))
        return;
    TdaneUrlop dane;
    LiczDaneUrlop(e.Fgodnosc, zapas, dane, zapas.OpcjeRaportow().UwzgledniajDatyZatr);
    dane.GodzUrlopu = godziny;
    if (dane.Ekwiwalent)
        PokazEkwiwalentUrlop(&e, zapas, dane, true);
    else
        PokazDaneUrlop(&e, zapas, dane, true);
}

// "Oblicz i wstaw" on an overtime component: averaged from a card file, or
// only the fixed amounts over the payment's working hours.
void KalkulatorNadgodzin(TLisEdySkladn& e, double godziny, bool zKartoteki)
{
    if (!BrakOtwartegoWnorm(&e))
        return;
    TdaneWnorm dane;
    if (zKartoteki) {
        if (!KartotekaEdytora(e) || !ParametryWnorm(&e, e.Fgodnosc, e.FparZest))
            return;
        LiczDaneWnorm(e.Fgodnosc, e.FparZest, dane, e.FparZest.OpcjeRaportow().UwzgledniajDatyZatr);
    } else {
        dane.Czysc();
        dane.PanPani = e.Fgodnosc;
        dane.GpracyMsc = e.FrekPlac.GodzRobocze;
    }
    dane.LICZONO = zKartoteki;
    dane.GodzWnorm = godziny;
    dane.Pelne100p = e.FstronaObl == TLisEdySkladn::soNadgodz100;
    PokazDaneWnorm(&e, e.FparZest, dane, true);
}

} // namespace

void ZainstalujList()
{
    ZainstalujWyborList();
    ZainstalujKorektyRoczne();
    // What the HR pay tools take from this library.
    HakiListDlaKadr().WybierzListe = WybierzListePlac;
    HakiListDlaKadr().WybierzSkladnik = WybierzNowySkladnik;

    HakiCentrali().plansze[tpPlacowa] = FabrykaPlanszy<TLISforma>();
    HakMenuListy = [](TLISforma& plansza) { UstawAkcjeListy(plansza); };
    // "Drukuj listę": the options, then the printer or the board's editor.
    HakiAkcjiListy()[QStringLiteral("AkcjaDrukujListe")] = [](TLISforma& p) {
        p.ZapiszZmianyLubPrzerwij();
        const QString skrot = p.Firma().Wartosci().F_SKROTNAZ.trimmed();
        QString data = p.Firma().Instalacja().DataDokumentow();
        const bool drukuj = PokazOpcjeDrukuListy(&p, p.Firma().Instalacja().BazaTechniczna().ModulBazy(), p.Firma().Parametry(), p.Firma().Instalacja().Odsetki(),
                                                     p.Firma().Instalacja().Skladniki(),
                                                 p.Firma().Uzytkownik(), p.Firma().Instalacja().Ustawienia(),
                                                 p.Firma().Instalacja().Wybory().DrukListy, p.MetkaMatki().NazPlanszy,
                                                 data,
                                                 skrot.isEmpty() ? p.Firma().Nazwa() : skrot);
        p.Firma().Instalacja().UstawDateDokumentow(data);
        if (!drukuj)
            return;
        TparamPlace param;
        p.ParamPlace(param);
        bool naEkran = false;
        DrukujListePlac(param, p.Firma().Parametry(), p.Firma().Instalacja().Wybory().DrukListy, data, naEkran);
        if (naEkran)
            p.PokazujDrukuj(true, false, QString(), 0, 0, false);
    };
    // The payout checks: the reference payment of 2021, the PIT error report
    // (its checks come with the declarations), old fields and denominations.
    HakiAkcjiListy()[QStringLiteral("AkcjaTestujZdrowotna")] = [](TLISforma& p) { InfoTestujNfzXXXnaKlik(p); };
    HakiAkcjiListy()[QStringLiteral("AkcjaPorownajFmt0")] = [](TLISforma& p) { AkcjaPorownajFmt0Execute(p); };
    HakiAkcjiListy()[QStringLiteral("AkcjaStarePola")] = [](TLISforma& p) { InfoStareFormatyXnaKlik(p); };
    HakiAkcjiListy()[QStringLiteral("AkcjaBledyWyplat")] = [](TLISforma& p) {
        p.ZapiszZmianyLubPrzerwij();
        TparamPlace zapas;
        p.ParamZapas(zapas);
        p.StartDrukowania();
        auto koniec = qScopeGuard([&p] { p.KoniecDrukowania(); });
        TLisBledyWyplat().Wykonaj(zapas, p.BazaFirmy(), p.Firma().Instalacja().BazaTechniczna().Baza());
    };
    HakiAkcjiListy()[QStringLiteral("AkcjaDrukujNomin")] = [](TLISforma& p) {
        p.ZapiszZmianyLubPrzerwij();
        TparamPlace param;
        p.ParamPlace(param);
        bool naEkran = true;
        {
            TLZnominaly okno(&p, p.Firma().Parametry());
            p.StartDrukowania();
            auto koniec = qScopeGuard([&p] { p.KoniecDrukowania(); });
            okno.Inicjuj(param);
            okno.Wydrukuj(naEkran);
        }
        p.PokazujDrukuj(naEkran, true, QString(), 0, 0, false);
    };
    ZainstalujHakiSkladkiZdrowotnej();
    HakiAkcjiListy()[QStringLiteral("AkcjaCPrejestr")] = [](TLISforma& p) {
        WymagajProgramu(static_cast<bool>(HakRejestruCzasu) && p.MK && p.MCP, QStringLiteral("rejestr czasu pracy"));
        HakRejestruCzasu(&p, p.KadryListy(), *p.MCP, p.MP->WydajGodnosc(), p.RokListy, p.MscListy);
    };
    HakiAkcjiListy()[QStringLiteral("AkcjaKCPosoby")] = [](TLISforma& p) {
        WymagajProgramu(static_cast<bool>(HakPlanuKalendarzaOsoby) && p.MK && p.MCP,
                        QStringLiteral("kalendarz czasu pracy osoby"));
        TrekordKadr osoba;
        const Tgodnosc G = p.MP->WydajGodnosc();
        p.MK->RSkadryStandard(G, osoba);
        // A payment's person missing from HR has no calendar to plan.
        WymagajKomunikat(osoba.ZNALEZIONO,
                         G.Formatuj(QStringLiteral("X\"%S\"|W kadrach brak tej osoby"), false, QStringLiteral(" ")));
        HakPlanuKalendarzaOsoby(&p, *p.MCP, osoba);
    };

    // The batch preparation of a list copied from last month.
    HakiAkcjiListy()[QStringLiteral("AkcjaWstawTypowe")] = [](TLISforma& p) { TwstawianieDanych(p).AkcjaWstawTypowe(); };
    HakiAkcjiListy()[QStringLiteral("AkcjaCzyscStare")] = [](TLISforma& p) { TwstawianieDanych(p).AkcjaCzyscStare(); };
    HakiAkcjiListy()[QStringLiteral("AkcjaWstawAktual")] = [](TLISforma& p) { TwstawianieDanych(p).AkcjaWstawAktual(); };

    // The payment editors of the component and benefit grids.
    HakHarmonogramuOkresu() = [](QWidget* kotwica, const TharmonCP& harmon, int msc, TdanePcp& wynik) {
        return HarmonogramOkresu(kotwica, harmon, msc, wynik);
    };
    HakEdytoraSkladnika = [](TLISforma& plansza, int N, const TskladnikPlacy& SP) {
        TparamPlace param, zapas;
        plansza.ParamPlace(param);
        plansza.ParamZapas(zapas);
        QPointer<TLISforma> lista(&plansza);
        EdytujSkladnik(&plansza, param, zapas, plansza.Firma().Skladniki(), N, SP, [lista](int n, const TskladnikPlacy& sp) {
            if (lista)
                lista->ZapiszSkladnikPoEdycji(n, sp);
        });
    };
    HakiKalkulatorowSkladnika().chorobowy = KalkulatorChorobowy;
    HakiKalkulatorowSkladnika().urlopowy = KalkulatorUrlopowy;
    HakiKalkulatorowSkladnika().nadgodziny = KalkulatorNadgodzin;
    HakEdytoraSwiadczenia = [](TLISforma& plansza, TdefiAbsSwiadcz& D) {
        TparamPlace param;
        plansza.ParamPlace(param);
        return EdytujAbsencje(&plansza, param, D);
    };

    // The list print layouts, and their options on the parameters dialog.
    UtworzULserwis();
    HakiOpcjiWydruku.laduj = [](QListWidget& l, int t, const QString& s) {
        TULserwis::LadujCheckLisBox(l, static_cast<TtypUli>(t), s);
    };
    HakiOpcjiWydruku.wydaj = [](const QListWidget& l, int t) {
        return TULserwis::WydajCheckLisBox(l, static_cast<TtypUli>(t));
    };

    HakiAkcjiListy()[QStringLiteral("AkcjaUstawSkladn")] = [](TLISforma& p) {
        p.ZapiszZmianyLubPrzerwij();
        PokazOpisySkladnikow(&p, p.Firma().Parametry(), p.Firma().Uzytkownik(), p.Firma().Instalacja());
    };
}
