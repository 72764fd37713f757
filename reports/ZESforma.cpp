/*
 * Runs the read-only board of a set of payroll lists. PodlaczDane builds the payroll, spare
 * payroll, HR and time modules and the pages over the payments. BudujAkcjeZestawu and UstawMenu
 * turn the action, menu and toolbar tables into QActions, and OtworzDane and PoPokazaniu open the
 * set and sort it by person. Each table action runs through UruchomAkcje, which rereads the set
 * when the database changed and then, by the action's entry in AkcjeZestawu, calls its start
 * directly or inside Raport, Pit or SumaPola; these own the report window while it runs. Row
 * changes reach PoZmianieWiersza, which refreshes grids, marks and colours.
 */
#include "reports/ZESforma.h"

#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"

#include "database/Firma.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/PlikiProgramu.h"
#include "database/ZbiorPol.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/TekstSQL.h"
#include "payroll_lists/SiatkaWyplat.h"
#include "payroll_lists/StarePola.h"
#include "payroll_lists/StronyPlac.h"
#include "payroll_lists/SumaPola.h"
#include "framework/core/Zaokraglanie.h"
#include "dialogs/OknoCzekaj.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/NazwyList.h"
#include "domain/StarePP.h"
#include "framework/core/Bledy.h"
#include "framework/core/Kolory.h"
#include "framework/core/FormatyPL.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/OpisAkcji.h"
#include "shell/ParametryObliczen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Help topic number given to UstawTematPomocy for this board.
const int kTematPomocy = 6000;

// The payments grid, 35 columns; the titles come from the payment-column table.
const char* const kKolumny[] = {
    "LPOSOBY", "CalcFiltr", "TypPlacy", "WarPlacyStaw", "StawkaDzien", "StawkaGodz", "Wynagrodz", "ZestawNIE",
    "KorektaTAK", "InnyKodZus", "SumaSkladn", "Razem", "InnePodsUb", "InneSklaUb", "WartEmeryt", "WartRentow",
    "WartChorob", "WartWypadk", "UbOsobyERC", "WartZdrowo", "WartFgwrSw", "SumBezUsp", "Brutto", "Przychod",
    "PrcUzysk", "WarUzysk", "Dochod", "DochodRound", "PrcPodatku", "WarPodatku", "USplusKCh", "WpisKChTAK",
    "WartoscKCh", "JakPlacic", "WartoscGP",
};

// The actions of the set, in the order of their menus.
const TopisAkcji kAkcjeZestawu[] = {
    {"AkcjaDrukujSystem", "Do&kumenty systemowe", "Ctrl+S"},
    {"AkcjaDrukujWlasne", "Dok&umenty użytkownika", "Ctrl+U"},
    {"AkcjaDukSkladniki", "Drukuj / eksp&ortuj  składniki osób", ""},
    {"AkcjaBledyWyplat", "&Raport błędów wypłat", ""},
    {"AkcjaDrukujPodsum", "&Podsumowanie zestawu list", ""},
    {"AkcjaDruPodsumOsoby", "Po&dsumowanie osoby", ""},
    {"AkcjaDrukujBilans", "&Bilans umów i innych wypłat", ""},
    {"AkcjaRaportOsobUbe", "R&aport dla osób ubezpieczonych", ""},
    {"AkcjaCpRejestr", "Re&jestr czasu pracy i absencji", ""},
    {"AkcjaPokazSumy", "Ob&licz sumę wybranego pola", ""},
    {"AkcjaFunkcMies", "&Funkcje miesięczne ...", ""},
    {"AkcjaExportZus", "E&ksport raportów do programu  ZUS", ""},
    {"AkcjaEksportDokPPK", "Eksp&ort dokumentów PPK", ""},
    {"AkcjaExportFK", "&Eksport danych do systemu \"F-K\"", ""},
    {"AkcjaUSpodatek", "&U.Skarb. zaliczka podatku + przelew", ""},
    {"AkcjaUSryczalt", "U.Sk&arb. podatek  ryczałt + przelew", ""},
    {"AkcjaDrukujNomin", "&Nominały zbiorczo", ""},
    {"AkcjaPrzelewWynagr", "&Przelewy wynagrodzeń z list płac", ""},
    {"AkcjaFunkcKartot", "&Funkcje kartoteki ...", ""},
    {"AkcjaPanPitUs", "W&spomaganie wysyłania PIT", ""},
    {"AkcjaPit11", "&Urząd skarbowy  -  PIT-11", ""},
    {"AkcjaIFT1R", "Urząd skarbowy  -  &IFT-1R", ""},
    {"AkcjaPit8c", "Ur&ząd skarbowy  -  PIT-8C", ""},
    {"AkcjaPit4R", "Urząd skar&bowy  -  PIT-4R", ""},
    {"AkcjaPit8AR", "Urząd skarb&owy  -  PIT-8AR", ""},
    {"AkcjaKartyWynagr", "&Karty wynagrodzeń pracowników", ""},
    {"AkcjaZarobkiWyciag", "Z&arobki osoby - wyciąg z kartoteki", ""},
    {"AkcjaPodsChorob", "Da&ne do zasiłku chorobowego", ""},
    {"AkcjaEkwUrlop", "&Dane do &wynagrodzenia za urlop", ""},
    {"AkcjaWynNormal", "Wyna&grodzenie normalne - nadgodziny", ""},
    {"AkcjaWykazDoch", "&Dochody - kto w jakiej grupie podatku", ""},
    {"AkcjaInfo30", "Podstawy ZUS ponad &30 krot.średnią", ""},
    {"AkcjaKoszty50p", "Kon&trola 50% kosztów uzyskania ...", ""},
    {"AkcjaUlgaXX", "Su&my zwolnień z podatku i ulg", ""},
    {"AkcjaUstawParam", "Pa&rametry płacowe", ""},
    {"AkcjaUstawNomin", "&Używane nominały", ""},
};

// Boxes that announce hand-entered values and the amounts they mark.
const char* const kRecznaKorekta[] = {"Brutto",     "Przychod",   "Dochod",   "DochodRound", "WarPodatku",
                                      "USplusKCh",  "WartoscKCh", "ZalPodatku", "DoUrzedu",  "DoWyplaty"};
// Paired by index with kPodstawy. In ZnaczRecznePola, base i is marked only when InnePodsUb and
// flag i are both set, so the two arrays must keep the same length and order.
const char* const kZnacznikiPodstaw[] = {"NpdsEmeryt", "NpdsRentow", "NpdsChorob", "NpdsWypadk",
                                         "NpdsZdrowo", "NpdsFunPra", "NpdsFgwrSw", "NpdsFunEmP"};
const char* const kPodstawy[] = {"PodsEmeryt", "PodsRentow", "PodsChorob", "PodsWypadk",
                                 "PodsZdrowo", "PodsFunPra", "PdstFgwrSw", "PdstFunEmP"};
// Contribution amounts marked whenever InneSklaUb is set on the payment.
const char* const kSkladkiKwotowo[] = {"WartEmerOs", "WartRentOs", "WartChorob", "WartEmerZa", "WartRentZa",
                                       "WartWypadk", "WartZdrowo", "WartFunPra", "WartFgwrSw", "WartFunEmP"};

// Off while a report runs.
const char* const kAkcjeDruku[] = {
    "AkcjaDrukujSystem", "AkcjaDrukujWlasne", "AkcjaEksportDokPPK", "AkcjaDrukujPodsum", "AkcjaDrukujBilans",
    "AkcjaExportZus",    "AkcjaUSpodatek",    "AkcjaUSryczalt",     "AkcjaDrukujNomin",  "AkcjaPrzelewWynagr",
    "AkcjaPit11",        "AkcjaPit8c",        "AkcjaPit4R",         "AkcjaPit8AR",       "AkcjaKartyWynagr",
    "AkcjaZarobkiWyciag", "AkcjaPodsChorob",  "AkcjaWykazDoch",     "AkcjaInfo30",
};

// The menus; "-" a separator.
struct TopisMenu {
    const char* tytul;
    std::vector<const char*> akcje;
};
// Built once on the first call and shared by every later UstawMenu call.
const std::vector<TopisMenu>& MenuZestawu()
{
    static const std::vector<TopisMenu> m = {
        {"&Plik", {"AkcjaDrukPlanszy", "-", "AkcjaZamknij"}},
        {"&Szukaj",
         {"AkcjaZakladkiWstaw", "AkcjaZakladkiCzysc", "-", "AkcjaZnajdzDane", "AkcjaZnajdzNext", "-",
          "AkcjaFiltrWarunki", "AkcjaFiltrFiltruj", "AkcjaFiltrInvers", "AkcjaFiltrUsun", "-", "AkcjaPDFaktywuj",
          "AkcjaPDFwyczysc", "AkcjaPDFzaznacz"}},
        {"&Dokument",
         {"AkcjaDaneOsob", "AkcjaDrukujSystem", "AkcjaDrukujWlasne", "-", "AkcjaDukSkladniki", "AkcjaBledyWyplat",
          "AkcjaDrukujPodsum", "AkcjaDruPodsumOsoby", "AkcjaDrukujBilans", "AkcjaRaportOsobUbe", "-",
          "AkcjaCpRejestr", "AkcjaPokazSumy", "AkcjaPokazeEytorek"}},
        {"&Miesięczne",
         {"AkcjaFunkcMies", "AkcjaExportZus", "AkcjaEksportDokPPK", "AkcjaExportFK", "-", "AkcjaUSpodatek",
          "AkcjaUSryczalt", "-", "AkcjaDrukujNomin", "AkcjaPrzelewWynagr"}},
        {"&Kartoteka",
         {"AkcjaFunkcKartot", "AkcjaPanPitUs", "AkcjaPit11", "AkcjaIFT1R", "AkcjaPit8c", "AkcjaPit4R", "AkcjaPit8AR",
          "-", "AkcjaKartyWynagr", "AkcjaZarobkiWyciag", "AkcjaPodsChorob", "AkcjaEkwUrlop", "AkcjaWynNormal", "-",
          "AkcjaWykazDoch", "AkcjaInfo30", "AkcjaKoszty50p", "AkcjaUlgaXX"}},
        {"&Ustawienia",
         {"AkcjaUstawieniaOdswiez", "-", "AkcjaUstawParam", "AkcjaUstawNomin", "-", "AkcjaUstawDrukarke",
          "AkcjaOpcjeDruku", "AkcjaDataDokum"}},
        {"P&omoc",
         {"AkcjaPomocTematy", "AkcjaPomocPlansza", "AkcjaPomocInformuj", "AkcjaWyslijEmail", "AkcjaWwwProgramu",
          "AkcjaWwwUpgrade", "AkcjaWazneInfo", "-", "AkcjaPomocAbouth"}},
    };
    return m;
}

// Toolbar content in order, read by BudujPasek; names the window has no action for are left out.
const char* const kPasek[] = {
    "AkcjaBazaFirst",     "AkcjaBazaPrior",     "AkcjaBazaNext",     "AkcjaBazaLast",      "-",
    "AkcjaZnajdzDane",    "AkcjaFiltrFiltruj",  "-",                 "AkcjaBledyWyplat",   "AkcjaDaneOsob",
    "AkcjaDukSkladniki",  "AkcjaDruPodsumOsoby", "AkcjaPokazSumy",  "AkcjaCpRejestr",     "AkcjaPokazeEytorek",
    "-",                  "AkcjaExportZus",     "AkcjaEksportDokPPK", "AkcjaPrzelewWynagr", "-",
    "AkcjaPit11",         "AkcjaIFT1R",         "AkcjaKartyWynagr",  "AkcjaZarobkiWyciag", "AkcjaPodsChorob",
    "AkcjaEkwUrlop",      "-",                  "AkcjaZamknij",
};

// Poster shown instead of running anything for AkcjaFunkcMies; kPlakatKartot serves
// AkcjaFunkcKartot the same way.
const char* const kPlakatMies =
    "@H@TFunkcje miesięczne|@HZostały opracowane dla zestawów list tworzonych za jeden miesiąc.  Nazwy takich "
    "zestawów zaczynają się od przedrostka:|@C@1\"Zes\"|@HJednak czasami można utworzyć raport miesięczny z list z "
    "dwóch miesięcy aby np włączyć wypłaty do raportu ZUS.  W takich przypadkach  można użyć funkcji miesięcznych  do "
    "zestawów list z kilku miesięcy - zwanych kartotekami. Nazwy zestawów - kartotek zaczynają się od "
    "przedrostka:|@C@1\"Zka\"|@HCzasami także, wielkości raportowane zwykle za miesiąc mogą być interesujące po "
    "wyliczeniu ich z dłuższego okresu. |@HDlatego też funkcje miesięczne udostępniono dla obu typów zestawów list.| "
    "|@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|";
const char* const kPlakatKartot =
    "@H@TFunkcje kartoteki|@HZostały opracowane dla zestawów list tworzonych za okres kilku miesięcy  (w szczególności "
    "narastająco od stycznia ).  Nazwy takich zestawów zaczynają się od przedrostka:|@C@1\"Zka\"|@HJednak czasami "
    "można użyć funkcji kartoteki  do zestawu utworzonego tylko z list jednego miesiąca.  Nazwy takich zestawów "
    "miesięcznych zaczynają się od przedrostka:|@C@1\"Zes\"|@HNp w styczniu funkcje miesięczne  i  kartoteki można "
    "wywoływać z tego samego zestawienia list.  Czasami także, wielkości raportowane zwykle  dla dłuższego okresu, "
    "mogą być interesujące dla jednego miesiąca.|@HDlatego też funkcje kartoteki udostępniono dla obu typów "
    "zestawów list.| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|";

} // namespace

// Built once from tabela and returned by reference, so the report installers can fill in each
// entry's start and okno later. Using operator[] on a name that is not in tabela creates a default
// entry.
std::map<QString, TwpisAkcjiZestawu>& AkcjeZestawu()
{
    // How each action runs; its report fills in the entry when it exists.
    using W = TwzorzecZestawu;
    using B = TblokZestawu;
    // One row per table action. wzorzec picks the path in UruchomAkcje, and blok Klon makes the
    // action work on the spare module through ParamKlonu. zwolnijEdytor and pokaz matter only for
    // the R pattern in Raport.
    struct Twiersz {
        const char* nazwa;
        W wzorzec;
        B blok;
        bool zwolnijEdytor, pokaz;
    };
    static const Twiersz tabela[] = {
        {"AkcjaDrukujSystem", W::Blok, B::Place, false, false},
        {"AkcjaDrukujWlasne", W::Blok, B::Place, false, false},
        {"AkcjaDukSkladniki", W::R, B::Place, true, true},
        {"AkcjaBledyWyplat", W::StanDruku, B::Klon, false, false},
        {"AkcjaDrukujPodsum", W::R, B::Place, true, true},
        {"AkcjaDruPodsumOsoby", W::R, B::Place, true, true},
        {"AkcjaDrukujBilans", W::R, B::Place, true, true},
        {"AkcjaRaportOsobUbe", W::R, B::Place, true, true},
        {"AkcjaCpRejestr", W::Blok, B::Place, false, false},
        {"AkcjaPokazSumy", W::R, B::Place, false, true},
        {"AkcjaExportZus", W::Blok, B::Place, false, false},
        {"AkcjaEksportDokPPK", W::Blok, B::Place, false, false},
        {"AkcjaExportFK", W::R, B::Place, true, false},
        {"AkcjaUSpodatek", W::R, B::Place, true, false},
        {"AkcjaUSryczalt", W::R, B::Place, true, false},
        {"AkcjaDrukujNomin", W::R, B::Place, true, true},
        {"AkcjaPrzelewWynagr", W::R, B::Place, true, false},
        {"AkcjaPanPitUs", W::R, B::Place, true, true},
        {"AkcjaPit11", W::P, B::Place, false, false},
        {"AkcjaIFT1R", W::P, B::Place, false, false},
        {"AkcjaPit8c", W::P, B::Place, false, false},
        {"AkcjaPit4R", W::P, B::Place, false, false},
        {"AkcjaPit8AR", W::P, B::Place, false, false},
        {"AkcjaKartyWynagr", W::Blok, B::Place, false, false},
        {"AkcjaZarobkiWyciag", W::Blok, B::Place, false, false},
        {"AkcjaPodsChorob", W::Blok, B::Place, false, false},
        {"AkcjaEkwUrlop", W::Blok, B::Place, false, false},
        {"AkcjaWynNormal", W::Blok, B::Klon, false, false},
        {"AkcjaWykazDoch", W::R, B::Place, true, true},
        {"AkcjaInfo30", W::R, B::Place, true, true},
        {"AkcjaKoszty50p", W::R, B::Klon, true, true},
        {"AkcjaUlgaXX", W::R, B::Klon, true, true},
    };
    // Filled by this lambda on the first call only; C++ initialises a function-local static
    // exactly once.
    static std::map<QString, TwpisAkcjiZestawu> m = [] {
        std::map<QString, TwpisAkcjiZestawu> w;
        for (const Twiersz& t : tabela) {
            // Each name gets a default-constructed entry whose four table fields are then copied
            // in; start and okno stay empty here.
            TwpisAkcjiZestawu& e = w[QString::fromLatin1(t.nazwa)];
            e.wzorzec = t.wzorzec;
            e.blok = t.blok;
            e.zwolnijEdytor = t.zwolnijEdytor;
            e.pokaz = t.pokaz;
        }
        return w;
    }();
    return m;
}

// One hooks object for the program. Pit calls StartLoguPit before a PIT action and
// KoniecEksportuPit after it, each only when it is set.
ThakiZestawu& HakiZestawu()
{
    static ThakiZestawu h;
    return h;
}

TZESforma::TZESforma(QWidget* rodzic) : T_matkaPlansz(rodzic) {}

TZESforma::~TZESforma()
{
    // Only a non-negative id, as returned by DodajSluchaczaZrodla in PodlaczDane, is removed.
    if (MP && FsluchaczWiersza >= 0)
        MP->Place->UsunSluchaczaZrodla(FsluchaczWiersza);
    WykazList.clear();
    ListyOkresu.Czysc();
}

void TZESforma::changeEvent(QEvent* e)
{
    T_matkaPlansz::changeEvent(e);
    // On each activation the labour fund check runs again, under Strzez.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && MP)
        Strzez([this] { MP->SprawdzFunduszPracy(); });
}

// ------------------------------------------------------------------ creation

void TZESforma::PodlaczDane()
{
    // Built at once: nothing below waits for a module to appear.
    MP = TModulPlace::CREATE_ZES(this, BazaFirmy(), &Firma().Parametry(), &Firma().Wartosci(), &Firma().Skladniki());
    // A second payroll module over the same database. ParamKlonu opens the set in it for actions
    // marked Klon, leaving MP and the grid as they are.
    MPzapas = TModulPlace::Create(this, BazaFirmy(), &Firma().Parametry(), &Firma().Wartosci(), &Firma().Skladniki());
    MK = new TModulKadry(this, TModKadryPrv::tkCreate, BazaFirmy(), Firma().Instalacja().BazaTechniczna().Baza(), Firma().Uzytkownik());
    MK->UstawTytulyWlasnychPol(Firma().WlasnePolaKadr());
    MCP = new TModulCzas(this, BazaFirmy(), Firma().Uzytkownik());
    exModulik = std::make_unique<TmodulPlanszyPlace>(*MP, MP->OpisyPol);
    // exDaneSet points at the same payments dataset that MP holds.
    exDaneSet = MP->Place;
    WykazList.clear();

    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    exPanTytuly = new QFrame(srodek);
    auto* panel = new QHBoxLayout(exPanTytuly);
    OpisOsoby = new QLabel(exPanTytuly);
    OpisOsoby->setObjectName(QStringLiteral("OpisOsoby"));
    exCboSzukaj = new QComboBox(exPanTytuly);
    exCboSzukaj->setEditable(true);
    exCboSzukaj->setToolTip(QStringLiteral("Szukaj"));
    exButtPrior = new QToolButton(exPanTytuly);
    exButtPrior->setArrowType(Qt::LeftArrow);
    exButtNext = new QToolButton(exPanTytuly);
    exButtNext->setArrowType(Qt::RightArrow);
    panel->addWidget(OpisOsoby, 1);
    panel->addWidget(new QLabel(QStringLiteral("Szukaj"), exPanTytuly));
    panel->addWidget(exCboSzukaj);
    panel->addWidget(exButtPrior);
    panel->addWidget(exButtNext);
    exStronice = new QTabWidget(srodek);
    exPopPDF = new QMenu(this);
    uklad->addWidget(exPanTytuly);
    uklad->addWidget(exStronice, 1);
    setCentralWidget(srodek);

    // Created before BudujStrony, which hands it to the pages; OpisOsoby is bound to the field of
    // the same name.
    Wiazania = new TwiazaniaPol(MP->Place, this);
    Wiazania->Dodaj(OpisOsoby, QStringLiteral("OpisOsoby"));
    // Pages first: they need Wiazania and exPopPDF from above, and BudujAkcjeZestawu then adds
    // actions to exPopPDF.
    BudujStrony();
    BudujAkcjeZestawu();

    // The window's own creation.
    FtytulSkladOsob.clear();
    FtytulWykazDoch.clear();
    FtytulWykaz30.clear();
    ZapisDozwolony = false;
    exStronice->setCurrentIndex(0);
    setWindowTitle(MetkaMatki().NazPlanszy);
    // The icon differs between a card-file set (ToKartoteka) and a monthly one.
    setWindowIcon(Obrazki::IkoApli16().Ikona(MetkaMatki().ToKartoteka ? 12 : 14));
    UstawTematPomocy(this, kTematPomocy);
    // Scrolling or a change of rows refreshes the pages under Strzez; the id is kept for the
    // destructor.
    FsluchaczWiersza = MP->Place->DodajSluchaczaZrodla([this](TzmianaZrodla z) {
        if (z == TzmianaZrodla::Przewiniecie || z == TzmianaZrodla::Wiersze)
            Strzez([this] { PoZmianieWiersza(); });
    });
    // The title panel is frameless only on the first page.
    PolaczStrzezone(exStronice, &QTabWidget::currentChanged, this, [this](int i) {
        if (auto* r = qobject_cast<QFrame*>(exPanTytuly))
            r->setFrameShape(i == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    });
}

void TZESforma::BudujStrony()
{
    exSiatka = new TmojeGrid;
    exSiatka->UstawZrodlo(MP->Place);
    exSiatka->UstawKolumny(KolumnySiatkiWyplat(kKolumny));
    // TstronyPlac builds the pages around the grid; UstawTylkoOdczyt below then switches their
    // controls off.
    Strony = new TstronyPlac(exStronice, Wiazania, exSiatka, TstronyPlac::plZestaw, this);
    // The set is read-only: the pages' buttons and links are off, except
    // the filter mark, its field actions and the links that only show.
    Strony->UstawTylkoOdczyt(true);
    // The component and absence grids get services bound to MP; WskazPoleSiatki later asks them
    // for the current row.
    SKserwis.Inicjuj(this, MP, Strony->SKgrid);
    ABserwis.Inicjuj(this, MP, Strony->ABgrid);
    PoleDlaFiltra = Strony->ZnacznikFiltra;
    PoleDlaFiltra->setEnabled(true);
    // The filter box stays usable on the read-only set; a click calls OdwrocZaznaczenie on MP for
    // the current payment.
    PolaczStrzezone(PoleDlaFiltra, &QCheckBox::clicked, this, [this] { MP->OdwrocZaznaczenie(); });
    if (QAbstractButton* b = Strony->Przycisk(QStringLiteral("BtnAkcjePola"))) {
        b->setEnabled(true);
        // The field-actions button opens exPopPDF just below itself.
        PolaczStrzezone(b, &QAbstractButton::clicked, this,
                        [this, b] { exPopPDF->popup(b->mapToGlobal(QPoint(0, b->height()))); });
    }
    // The set shows the insurance base only when asked: either link recalculates it.
    for (const char* n : {"LinkWyliczPodstawePPK", "LinkWyliczPodstawe"}) {
        if (QAbstractButton* b = Strony->Przycisk(QString::fromLatin1(n))) {
            b->setEnabled(true);
            PolaczStrzezone(b, &QAbstractButton::clicked, this, [this] { PokazPodstaweUbezpieczen(); });
        }
    }
    if (QAbstractButton* b = Strony->Przycisk(QStringLiteral("LinkStarePola")))
        PolaczStrzezone(b, &QAbstractButton::clicked, this, [this] { PokazStarePolaWyplaty(); });

    // The notes on this board and on the flat-rate box.
    auto* czytaj = new QLabel(QStringLiteral("<a href=\"#\">CZYTAJ  UWAGI  O  POMOCY  DLA  TEJ  PLANSZY </a>"));
    czytaj->setObjectName(QStringLiteral("LinkUwagiPomocy"));
    if (auto* h = qobject_cast<QHBoxLayout*>(exPanTytuly->layout()))
        h->insertWidget(1, czytaj);
    PolaczStrzezone(czytaj, &QLabel::linkActivated, this, [this, czytaj] {
        PokazPlakat(this, czytaj,
                    QStringLiteral("Ze względu na bliźniacze podobieństwo tej planszy do planszy listy płac, pomoc do "
                                   "tej planszy nie opisuje kart i elementów, a jedynie różnice (bardzo istotne)  w "
                                   "funkcjonalności.| |Jeśli chcesz uzyskać pomoc na temat kart i elementów to:  "
                                   "otwórz dowolną listę płac, wybierz kartę planszy  i  użyj klawisza: \"F1\"| "
                                   "|@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|"),
                    400, 16, 0);
    });
    if (QCheckBox* ryczalt = Strony->Znacznik(QStringLiteral("DoRyczaltu"))) {
        auto* oRyczalcie = new QLabel(QStringLiteral("<a href=\"#\">Więcej o opodatkowaniu ryczałtem </a>"));
        oRyczalcie->setObjectName(QStringLiteral("LinkRyczalt"));
        // Right below the box, in whichever layout holds it.
        bool wstawiony = false;
        // Searches every layout under the box's parent. A form layout reports row -1 when it
        // doesn't hold the box, and a box layout an index below 0.
        for (QLayout* l : ryczalt->parentWidget()->findChildren<QLayout*>()) {
            if (auto* f = qobject_cast<QFormLayout*>(l)) {
                int wiersz = -1;
                QFormLayout::ItemRole rola;
                f->getWidgetPosition(ryczalt, &wiersz, &rola);
                if (wiersz >= 0) {
                    f->insertRow(wiersz + 1, QString(), oRyczalcie);
                    wstawiony = true;
                    break;
                }
            } else if (auto* b = qobject_cast<QBoxLayout*>(l); b && b->indexOf(ryczalt) >= 0) {
                b->insertWidget(b->indexOf(ryczalt) + 1, oRyczalcie);
                wstawiony = true;
                break;
            }
        }
        // Fallback when no layout holds the box: the link goes to the end of the title panel.
        if (!wstawiony)
            exPanTytuly->layout()->addWidget(oRyczalcie);
        PolaczStrzezone(oRyczalcie, &QLabel::linkActivated, this, [this, ryczalt] {
            PokazPlakat(this, ryczalt,
                        QStringLiteral("Zaznaczone pole nie oznacza automatycznie zaliczenia do ryczałtu w przypadku "
                                       "ryczałtów warunkowanych wysokością kwoty i \"nie rezydencji\".|@HWarunki "
                                       "takie bada się dopiero przy sporządzaniu PIT lub raportów i przy ich "
                                       "niespełnieniu wypłata zaznaczona do ryczałtu może być przekwalifikowana do "
                                       "opodatkowania jako \"zwykły\" dochód| |@TDalsza pomoc klawiszem F1|@Tpo "
                                       "zamknięciu tego okienka|"),
                        300, 16, 0);
        });
    }
    // Every data box shows the read-only look.
    for (QLineEdit* e : Strony->Edycje()) {
        // Each box gets the pastel base colour; ZnaczRecznePola later changes only the text
        // colour.
        QPalette pl = e->palette();
        pl.setColor(QPalette::Base, KolorPastelInfoBis1());
        e->setPalette(pl);
    }
}

// Page controls first, then buttons with the same name; null before the pages exist.
QWidget* TZESforma::Kontrolka(const QString& nazwa) const
{
    if (!Strony)
        return nullptr;
    if (QWidget* k = Strony->Kontrolka(nazwa))
        return k;
    return Strony->Przycisk(nazwa);
}

// With focus in the component or absence grid, X describes the entry at that grid's service
// position; otherwise the base class decides.
bool TZESforma::WskazPoleSiatki(TXpole& X)
{
    const QWidget* f = QApplication::focusWidget();
    if (Strony && f && f == Strony->SKgrid) {
        X.Czysc();
        const int r = SKserwis.Pozycja();
        // r is the service's current row, used both to pick the component and as its index in X.
        X.IniSkladnik(MP->RplacyExSkladn().Skladniki[r], r);
        return true;
    }
    if (Strony && f && f == Strony->ABgrid) {
        X.Czysc();
        const int r = ABserwis.Pozycja();
        X.IniSwiadcze(MP->RplacyExSwiadcz().Absencje[r], r);
        return true;
    }
    return T_matkaPlansz::WskazPoleSiatki(X);
}

void TZESforma::BudujAkcjeZestawu()
{
    // A base action with the same name is reused and only retitled. A new action is added to the
    // window, so its shortcut works here, and registered with the base.
    for (const TopisAkcji& o : kAkcjeZestawu) {
        const QString nazwa = QString::fromLatin1(o.nazwa);
        QAction* a = Akcje().value(nazwa);
        if (!a) {
            a = AkcjaZopisu(o, this);
            addAction(a);
            DopiszAkcje(a);
        } else {
            a->setText(QString::fromUtf8(o.tytul));
        }
        // Each trigger runs UruchomAkcje with the captured name, under Strzez.
        connect(a, &QAction::triggered, this, [this, nazwa] { Strzez([&] { UruchomAkcje(nazwa); }); });
    }
    // The captions the menu gives to actions of the base.
    const std::pair<const char*, const char*> tytuly[] = {
        {"AkcjaPDFaktywuj", "F&iltruj wg pola: \"Pole dla Filtra\""},
        {"AkcjaPDFwyczysc", "W&yczyść  \"Pole dla Filtra\"  każdemu"},
        {"AkcjaPDFzaznacz", "Z&aznacz  \"Pole dla Filtra\"  każdemu"},
        {"AkcjaDaneOsob", "Drukuj / ek&sportuj  dane osób"},
        {"AkcjaUstawieniaOdswiez", "&Odśwież ustawienia w sieci"},
        {"AkcjaOpcjeDruku", "O&pcje druku ..."},
    };
    // Captions for base actions; any the base lacks are skipped.
    for (const auto& [n, t] : tytuly)
        if (QAction* a = Akcja(QString::fromLatin1(n)))
            a->setText(QString::fromUtf8(t));
    // The three filter-field actions also go into the popup of the page button.
    for (const char* n : {"AkcjaPDFaktywuj", "AkcjaPDFwyczysc", "AkcjaPDFzaznacz"})
        if (QAction* a = Akcja(QString::fromLatin1(n)))
            exPopPDF->addAction(a);
}

void TZESforma::UstawMenu()
{
    // The menu bar is cleared and rebuilt, so a repeated call doesn't duplicate entries.
    Amenu = menuBar();
    Amenu->clear();
    QList<QMenu*> menu;
    for (const TopisMenu& m : MenuZestawu()) {
        QMenu* pm = Amenu->addMenu(QString::fromUtf8(m.tytul));
        menu << pm;
        for (const char* n : m.akcje) {
            // A dash entry gives a separator; names with no action are skipped.
            if (QByteArrayView(n) == "-")
                pm->addSeparator();
            else if (QAction* a = Akcja(QString::fromLatin1(n)))
                pm->addAction(a);
        }
    }
    // BudujPasek runs before UstawPaskiAkcji, which receives ToolBar1; exPopPDF joins the menu
    // list there too.
    BudujPasek();
    menu << exPopPDF;
    UstawPaskiAkcji(Amenu, {ToolBar1}, menu);
}

void TZESforma::BudujPasek()
{
    // Created once; later calls clear it and fill it again.
    if (!ToolBar1) {
        ToolBar1 = new QToolBar(this);
        ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
        addToolBar(ToolBar1);
    }
    ToolBar1->clear();
    for (const char* n : kPasek) {
        if (QByteArrayView(n) == "-")
            ToolBar1->addSeparator();
        else if (QAction* a = Akcja(QString::fromLatin1(n)))
            ToolBar1->addAction(a);
    }
}

// ------------------------------------------------------------------ data

void TZESforma::OtworzDane()
{
    // Base opening first, then HR, then the set, opened in MP by the window's position id.
    T_matkaPlansz::OtworzDane();
    MK->ParametryOtwarciaKadr(3);
    MK->OtworzKadry(false);
    MP->OtworzZestawList(MetkaMatki().IDpozycji);
    // A spare copy of an earlier opening is older than what the window now
    // shows: ParamKlonu would reuse it.
    MPzapas->ZamknijCalosc();
    // Snapshot compared by CzytajPonownieGdyZmiany before each action.
    FstanBazy = StanBazy();
}

QString TZESforma::StanBazy()
{
    // The rows this connection has written and the commits of other
    // connections, as the firm's file counts them.
    Polaczenie* baza = BazaFirmy();
    // Gives text such as 12/3. A commit by another connection turns it into 12/4, and a write
    // through this connection raises the first number.
    return baza->Wartosc(TtekstSQL("SELECT total_changes()")).toString() + QLatin1Char('/') +
           baza->Wartosc(TtekstSQL("PRAGMA data_version")).toString();
}

void TZESforma::CzytajPonownieGdyZmiany()
{
    // An action works on what the lists and HR hold now: a list posted
    // since the set was opened counts. Nothing written since: the window
    // stays as it is.
    const QString stan = StanBazy();
    // Equal snapshots mean nothing was written, so nothing is reread.
    if (stan == FstanBazy)
        return;
    // The spare module is closed too, so the next ParamKlonu opens it afresh; HR is refreshed only
    // when it is open.
    MP->CzytajZestawPonownie();
    MPzapas->ZamknijCalosc();
    if (MK->Kadry->Aktywny())
        MK->Kadry->Odswiez();
    FstanBazy = stan;
}

void TZESforma::PoPokazaniu()
{
    T_matkaPlansz::PoPokazaniu();
    // Pending events, such as the first paint, run before the list is parsed and sorted.
    QCoreApplication::processEvents();
    // One list name per line, with empty lines dropped; ListyOkresu is built from the result.
    WykazList = MP->FMPstatus.WykazList.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ListyOkresu.Inicjuj(WykazList);
    // Person order, first row, then PoZmianieWiersza fills the pages for that row.
    MP->SortujPoOsobach();
    MP->Place->Pierwszy();
    PoZmianieWiersza();
}

void TZESforma::WypelnijParamPlace(bool zapas, TparamPlace& blok)
{
    // Cleared first, so nothing from an earlier use of blok survives.
    blok.Czysc();
    blok.idPozycji = MetkaMatki().IDpozycji;
    blok.ToZapas = zapas;
    blok.TypZest = true;
    blok.Forma = this;
    blok.FmaEdytor = LokalnyEdytor().Redyt;
    blok.PlikEdycji = PlikRoboczy();
    blok.FmaCzekaj = DlgCzekaj;
    // zapas picks MPzapas; status and dataset are taken from the chosen module at the time of the
    // call.
    TModulPlace* m = zapas ? MPzapas : MP;
    blok.MP = m;
    blok.Xstatus = m->FMPstatus;
    blok.Place = m->Place;
    blok.MK = MK;
    blok.Kadry = MK->Kadry;
    blok.MCP = MCP;
    blok.Firma = &Firma();
}

TparamPlace TZESforma::ParamPlace()
{
    TparamPlace b;
    WypelnijParamPlace(false, b);
    return b;
}

TparamPlace TZESforma::ParamZapas()
{
    TparamPlace b;
    WypelnijParamPlace(true, b);
    return b;
}

TparamPlace TZESforma::ParamKlonu()
{
    TparamPlace b = ParamZapas();
    // Opened in person order, or kept when the same set stands there so.
    MPzapas->OtworzZestawWarunkowo(b.idPozycji);
    // Status read again after opening, since ParamZapas copied it before the set was opened there.
    b.Xstatus = MPzapas->FMPstatus;
    return b;
}

// ------------------------------------------------------------------ actions

void TZESforma::UstawAkcje()
{
    T_matkaPlansz::UstawAkcje();
    // Printing actions stay off while TrwaDrukowanie is set.
    for (const char* n : kAkcjeDruku)
        if (QAction* a = Akcja(QString::fromLatin1(n)))
            a->setEnabled(!TrwaDrukowanie);
}

void TZESforma::UruchomAkcje(const QString& nazwa)
{
    // These two only show a poster.
    if (nazwa == QLatin1String("AkcjaFunkcMies") || nazwa == QLatin1String("AkcjaFunkcKartot")) {
        PokazPlakat(this, this,
                    QString::fromUtf8(nazwa == QLatin1String("AkcjaFunkcMies") ? kPlakatMies : kPlakatKartot), 360, 50,
                    100);
        return;
    }
    // Both open the parameter dialog, each with its own start value.
    if (nazwa == QLatin1String("AkcjaUstawParam") || nazwa == QLatin1String("AkcjaUstawNomin")) {
        PokazParametry(this, Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), Firma().Parametry(), Firma().Instalacja().Odsetki(), Firma().Instalacja().Skladniki(), Firma().Uzytkownik(),
                       nazwa == QLatin1String("AkcjaUstawParam") ? 15 : 17);
        return;
    }
    const auto& wpisy = AkcjeZestawu();
    const auto it = wpisy.find(nazwa);
    // A name with no entry, or with an entry that has no start, goes to BladProgramu with the
    // action's title stripped of its shortcut.
    if (it == wpisy.end() || !it->second.start) {
        const QAction* a = Akcja(nazwa);
        BladProgramu(TytulBezSkrotu(a ? a->text() : nazwa));
    }
    const TwpisAkcjiZestawu& w = it->second;
    // Each table action first rereads the set if the database changed since the last snapshot.
    CzytajPonownieGdyZmiany();
    // AkcjaPokazSumy is marked R in the table, but runs through SumaPola.
    if (nazwa == QLatin1String("AkcjaPokazSumy"))
        return SumaPola(w);
    // P goes to Pit, and Blok calls start at once with no report window; R and StanDruku go
    // through Raport.
    switch (w.wzorzec) {
    case TwzorzecZestawu::P:
        return Pit(nazwa, w);
    case TwzorzecZestawu::Blok:
        w.start(*this, nullptr, w.blok == TblokZestawu::Klon ? ParamKlonu() : ParamPlace());
        return;
    case TwzorzecZestawu::R:
    case TwzorzecZestawu::StanDruku:
        return Raport(nazwa, w);
    }
}

void TZESforma::Raport(const QString&, const TwpisAkcjiZestawu& w)
{
    if (w.wzorzec == TwzorzecZestawu::R && w.zwolnijEdytor)
        ZwolnijEdytorek(); // Cancel ends the operation
    // The report window comes from okno when the entry has one and is owned here; otherwise start
    // receives null.
    std::unique_ptr<QObject> oknoRaportu(w.okno ? w.okno(*this) : nullptr);
    StartDrukowania();
    TpokazRaportu pokaz;
    {
        // Whatever way the report ends, the window comes back and its report window goes.
        auto koniec = qScopeGuard([&] {
            KoniecDrukowania();
            oknoRaportu.reset();
        });
        // Klon actions get the spare module's parameters, the others the board's own.
        pokaz = w.start(*this, oknoRaportu.get(), w.blok == TblokZestawu::Klon ? ParamKlonu() : ParamPlace());
    }
    // Only R actions with pokaz show a result, and only when start asks for it: Ekran passes true,
    // any other place, such as NaDrukarke, passes false. AkcjaExportFK, with pokaz false, shows
    // nothing here.
    if (w.wzorzec == TwzorzecZestawu::R && w.pokaz && pokaz.gdzie != TpokazRaportu::Nic)
        PokazujDrukuj(pokaz.gdzie == TpokazRaportu::Ekran, true, QString(), 0, 0, false);
}

void TZESforma::Pit(const QString& nazwa, const TwpisAkcjiZestawu& w)
{
    // Only PIT-4R and PIT-8AR count as annual.
    const bool roczny = nazwa == QLatin1String("AkcjaPit4R") || nazwa == QLatin1String("AkcjaPit8AR");
    const int rok = MP->FMPstatus.RokKoncZes;
    // The report window is made before printing starts and is destroyed in the guard, before the
    // log hook runs.
    std::unique_ptr<QObject> oknoRaportu(w.okno ? w.okno(*this) : nullptr);
    StartDrukowania();
    // The guard covers the whole call. Even when an exception leaves it, printing ends, the window
    // goes and the PIT log is closed, in that order.
    auto koniec = qScopeGuard([&] {
        KoniecDrukowania();
        oknoRaportu.reset();
        if (HakiZestawu().KoniecEksportuPit)
            HakiZestawu().KoniecEksportuPit(*this);
    });
    // The log opens before the period is set and start runs.
    if (HakiZestawu().StartLoguPit)
        HakiZestawu().StartLoguPit();
    if (roczny) {
        // The annual forms take the whole year in which the set ends.
        ListyOkresu.Inicjuj(WykazList);
        ListyOkresu.IniOkres(rok, 1, rok, 12);
    }
    // PIT actions always take the board's own parameters, never the spare module.
    w.start(*this, oknoRaportu.get(), ParamPlace());
}

void TZESforma::SumaPola(const TwpisAkcjiZestawu& w)
{
    // The chosen field is stored in PoleSumy, which the installed start reads.
    const TXpole X = PoleDoSumy(*this);
    PoleSumy = X;
    std::unique_ptr<QObject> oknoRaportu(w.okno ? w.okno(*this) : nullptr);
    StartDrukowania();
    {
        auto koniec = qScopeGuard([&] {
            KoniecDrukowania();
            oknoRaportu.reset();
        });
        w.start(*this, oknoRaportu.get(), ParamPlace());
    }
    // Unlike Raport, the sum always goes to the screen.
    PokazujDrukuj(true, true, QString(), 0, 0, false);
}

// ------------------------------------------------------------------ events

void TZESforma::PoZmianieWiersza()
{
    // Nothing to do before the pages exist or while the dataset is closed.
    if (!Strony || !MP->Place->Aktywny())
        return;
    const bool puste = MP->Place->Pusty();
    SKserwis.Przeladuj();
    ABserwis.Przeladuj();
    {
        // Blocked, so setting the mark from the data raises none of the box's signals.
        const QSignalBlocker b(PoleDlaFiltra);
        // Checked only for a payment whose CalcFiltr text is 1.
        PoleDlaFiltra->setChecked(!puste && MP->PlaceCalcFiltr->Tekst() == QLatin1String("1"));
    }
    // The base is recalculated only when asked for.
    Strony->PodstawaPPK->clear();
    Strony->PodstawaZUS->clear();
    if (QWidget* panel = Strony->PanelWyplaty) {
        // The palette comes from the parent, so a colour left by an earlier row is dropped. A
        // negative DoWyplaty, such as -50, paints the panel in the warning colour.
        QPalette pl = panel->parentWidget() ? panel->parentWidget()->palette() : panel->palette();
        if (!puste && MP->PoleP(QStringLiteral("DoWyplaty"))->Liczba() < 0)
            pl.setColor(QPalette::Window, KolorTextUwaga());
        panel->setPalette(pl);
    }
    // Format rules first, then the hand-entry marks.
    UstawPolaFormatu();
    ZnaczRecznePola();
}

void TZESforma::WygladDoWydruku(bool przed)
{
    // After printing, the saved palettes return and the list empties; a saved panel that tests
    // false is skipped.
    if (!przed) {
        for (auto& [panel, paleta] : FpaletyDruku)
            if (panel)
                panel->setPalette(paleta);
        FpaletyDruku.clear();
        return;
    }
    // A second call before restoring would save white palettes over the real ones, so it does
    // nothing.
    if (!Strony || !FpaletyDruku.empty())
        return;
    // The payment panel first, then every page panel that paints its own background.
    QList<QWidget*> panele;
    if (Strony->PanelWyplaty)
        panele << Strony->PanelWyplaty;
    // Adds only panels that fill their background from a palette set on them; the payment panel is
    // not added twice.
    for (QWidget* w : exStronice->findChildren<QWidget*>())
        if (w->autoFillBackground() && w->testAttribute(Qt::WA_SetPalette) && !panele.contains(w))
            panele << w;
    for (QWidget* w : std::as_const(panele)) {
        FpaletyDruku.emplace_back(w, w->palette());
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        w->setPalette(p);
    }
}

void TZESforma::ZnaczRecznePola()
{
    // All marks are off for an empty or closed dataset.
    const bool wiersz = MP->Place->Aktywny() && !MP->Place->Pusty();
    const auto tak = [&](const char* pole) {
        return wiersz && MP->PoleP(QString::fromLatin1(pole))->Tekst() == QLatin1String("1");
    };
    // A value the user typed on the list shows in the warning colour; the box stays read-only.
    QHash<QLineEdit*, bool> reczne;
    const auto znacz = [&](bool wlacz, const char* pole) {
        if (QLineEdit* e = Strony->Edycja(QString::fromLatin1(pole)))
            reczne[e] = reczne.value(e) || wlacz;
    };
    for (const char* n : kRecznaKorekta)
        znacz(tak("KorektaTAK"), n);
    znacz(tak("StawkaWpisTAK"), "StawkaGodz");
    znacz(tak("StawkaWpisTAK"), "StawkaDzien");
    for (size_t i = 0; i < std::size(kPodstawy); ++i)
        znacz(tak("InnePodsUb") && tak(kZnacznikiPodstaw[i]), kPodstawy[i]);
    for (const char* n : kSkladkiKwotowo)
        znacz(tak("InneSklaUb"), n);
    znacz(tak("WpisKChTAK"), "WartoscKCh");
    znacz(tak("WpisZalTak"), "ZalPodatku");
    // Every named box gets a colour, black when unmarked, so a warning left from the previous row
    // is cleared.
    for (auto it = reczne.cbegin(); it != reczne.cend(); ++it) {
        QPalette pl = it.key()->palette();
        pl.setColor(QPalette::Text, it.value() ? KolorTextUwaga() : QColor(Qt::black));
        it.key()->setPalette(pl);
    }
}

void TZESforma::UstawPolaFormatu()
{
    if (!Strony)
        return;
    // Format of the current payment, or 0 with no row.
    const int f = MP->Place->Aktywny() && !MP->Place->Pusty() ? MP->PlaceDajFormat() : 0;
    // The other exemption and the working pensioner exist from format 1; a
    // bound box keeps the binder's lock besides.
    for (QWidget* w : {Kontrolka(QStringLiteral("NazwUlgIn")), static_cast<QWidget*>(Strony->EtykietaWyplaZapas)})
        if (w)
            w->setEnabled(f != 0);
    if (QWidget* w = Kontrolka(QStringLiteral("Xggg")))
        w->setEnabled(f != 0 && !Wiazania->Zablokowane());
    // With f=1, NazwUlgIn and the spare-payment label are on and Fvvv is off; with f=2, Fvvv also
    // turns on and LinkStarePola turns off.
    if (QLineEdit* e = Strony->Edycja(QStringLiteral("Fvvv")))
        e->setEnabled(f >= 2);
    // A field of a later format shows nothing on an older payment.
    for (const char* n : {"WyplaZapas", "Fvvv"}) {
        QLineEdit* e = Strony->Edycja(QString::fromLatin1(n));
        // A field the payment's format doesn't name is cleared, with signals blocked, and only
        // when it shows text.
        if (e && !NazwaPolaDlaFormatu(QString::fromLatin1(n), f) && !e->text().isEmpty()) {
            const QSignalBlocker cisza(e);
            e->clear();
        }
    }
    // The old-fields link is live only for formats below 2.
    if (QAbstractButton* l = Strony->Przycisk(QStringLiteral("LinkStarePola")))
        l->setEnabled(f < 2);
}

void TZESforma::PokazStarePolaWyplaty()
{
    // Does something only for a payment whose format is older than FormatWypDrugi.
    if (!MP->Place->Aktywny() || MP->Place->Pusty() || MP->PlaceDajFormat() >= FormatWypDrugi)
        return;
    const TrekordPlac R = MP->RplacyKompletny();
    PokazStarePola(this, R.NformatWyp, R.RstarePP, R.Godnosc, R.NazwaListy);
}

void TZESforma::PokazPodstaweUbezpieczen()
{
    // Requires a current payment; SprawdzLubPrzerwij handles the case without one.
    SprawdzLubPrzerwij(MP->Place->Aktywny() && !MP->Place->Pusty(), QString());
    TrekordPlac R;
    // The payment is recomputed with UstawFmwAktual. Its PodSpolecz, rounded to two places, fills
    // both base boxes, which PoZmianieWiersza clears on the next row.
    MP->WydajPrzeliczony(UstawFmwAktual, R);
    const QString podstawa = ZloNaStr(static_cast<double>(Zaokraglij(2, R.PodSpolecz)));
    Strony->PodstawaPPK->setText(podstawa);
    Strony->PodstawaZUS->setText(podstawa);
    Komunikat(QStringLiteral("Odtworzona wartość podstawy|ubezpieczeń społecznych  =  ") + podstawa);
}

void TZESforma::DaneOsobyDoRaportu(TpolaDaOs& P)
{
    // The current payment with its components and benefits, then the list's RM entry, then the
    // standard fields of the current row.
    const TrekordPlac R = MP->RplacySklaSwiad();
    P.DodajRMlis(TnazwyList::WydajRM(R.NazwaListy));
    P.DodajSklad(R);
    P.DodajSwiad(R);
    TzbiorPolDS pola(*MP->Place);
    P.DodajStand(&pola);
}
