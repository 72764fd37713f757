/*
 * Builds the payroll-list window's own actions, connects them to their handlers, and fills the
 * menu bar and toolbar from the tables below. It also fills formatted documents from the board's
 * payments. UstawAkcjeListy creates each action from kAkcjeListy and marks it with the
 * "akcjaListy" property, which is how AkcjaListy tells list actions from the base board's actions
 * of the same name. Actions in kAkcjeZInstalatorow look up HakiAkcjiListy only when triggered, so
 * handlers registered later still take effect. Printing asks HakiDokumentowListy().Wybierz for a
 * template and its description, then TdokumentListy::Drukuj picks the path (contract, plain, one
 * payment, group or summary), and every path writes into the board's editor.
 */
#include "payroll_lists/RokBezWartosci.h"
#include "payroll_lists/AkcjeListy.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/OpisFirmy.h"
#include "database/PlikiProgramu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/TypyPlacy.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PolaDokumentu.h"
#include "framework/core/Teksty.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/SpacerListy.h"
#include "payroll_lists/SumaPola.h"
#include "payroll_lists/ParametryWyplat.h"
#include "shell/Centrala.h"
#include "shell/OpisAkcji.h"
#include "shell/ParametryObliczen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The list's own actions, in their order. The captions are those the menu shows.
const TopisAkcji kAkcjeListy[] = {
    {"AkcjaLiczOsobe", "Przelicz &aktualne nazwisko", "", "Edycja"},
    {"AkcjaLiczListe", "Przelicz &całą listę", "", "Edycja"},
    {"AkcjaDrukujSystem", "&Dokumenty systemowe", "Ctrl+S", "Dokument"},
    {"AkcjaDrukujWlasne", "Do&kumenty użytkownika", "Ctrl+U", "Dokument"},
    {"AkcjaDrukujListe", "Drukuj &listę", "", "Dokument"},
    {"AkcjaDrukujNomin", "Drukuj &nominały wypłat", "", "Dokument"},
    {"AkcjaPokazSumy", "Oblicz &sumę wybranego pola", "", "Dokument"},
    {"AkcjaUstawOpcje", "O&pcje list płac", "", "Ustawienia"},
    {"AkcjaUstawParam", "Pa&rametry płacowe", "", "Ustawienia"},
    {"AkcjaUstawNomin", "&Używane nominały", "", "Ustawienia"},
    {"AkcjaUstawSkladn", "&Składniki płacowe", "", "Ustawienia"},
    {"AkcjaUstawUklad", "U&kład wydruku listy", "", "Ustawienia"},
    {"AkcjaDniHelp", "", "", "Plansza"},
    {"AkcjaWstawZkadr", "Wstaw osobę lub grupę osób  &z kadr", "", "Osoba"},
    {"AkcjaCzyscStare", "W&yczyść stare nieaktualne dane ...", "", "Edycja"},
    {"AkcjaWstawTypowe", "Wstaw do &listy typowe stałe ...", "", "Edycja"},
    {"AkcjaWstawAktual", "P&obierz i wstaw aktualne dane ...", "", "Edycja"},
    {"AkcjaStopyPodatku", "&Koryguj stopy podatku wg kartoteki ...", "", "Edycja"},
    {"AkcjaOgranicz30", "Po&dstawy ZUS do 30 średn.wynagr ...", "", "Edycja"},
    {"AkcjaKCPosoby", "Kal&endarz pracy osoby", "", "Edycja"},
    {"AkcjaCPrejestr", "&Rejestr czasu pracy i absencji", "", "Edycja"},
    {"AkcjaScalSkladn", "Scal ta&belkę składników każdemu", "", "Edycja"},
    {"AkcjaKoszty50p", "Ko&ntrola 50% kosztów uzyskania ...", "", "Edycja"},
    {"AkcjaUlgaXX", "S&umy zwolnień z podatku i ulg", "", "Edycja"},
    {"AkcjaBledyWyplat", "Rap&ort błędów wypłat", "", "Dokument"},
    {"AkcjaPorownajFmt0", "&Porównaj z wypłatą wg zasad do 12.2021", "", "Dokument"},
    {"AkcjaImportXML", "&Import listy płac z pliku XML", "", "Plik"},
    {"AkcjaEksportXML", "&Eksport listy płac do pliku XML", "", "Plik"},
    // The page links " TESTUJ " and "Pokaż  niewidoczne,  stare  pola  płac"; in no menu.
    {"AkcjaTestujZdrowotna", "Testuj składkę zdrowotną", "", "Plansza"},
    {"AkcjaStarePola", "Pokaż niewidoczne, stare pola płac", "", "Plansza"},
};

// Actions whose windows and tools other parts of the program install.
const char* const kAkcjeZInstalatorow[] = {
    "AkcjaDrukujListe", "AkcjaDrukujNomin", "AkcjaUstawSkladn", "AkcjaCzyscStare",  "AkcjaWstawTypowe",
    "AkcjaWstawAktual", "AkcjaStopyPodatku", "AkcjaOgranicz30", "AkcjaKCPosoby",    "AkcjaCPrejestr",
    "AkcjaKoszty50p",   "AkcjaUlgaXX",       "AkcjaBledyWyplat", "AkcjaPorownajFmt0", "AkcjaTestujZdrowotna",
    "AkcjaStarePola",
};

// Base actions whose caption the list's menu shows differently.
const std::pair<const char*, const char*> kTytulyMenu[] = {
    {"AkcjaPoprawNazwisko", "&Popraw nazwisko  (wstaw z kadr)"},
    {"AkcjaPolaWklej", " Wkl&ej komplet pól ze schowka"},
    {"AkcjaExportGrupy", "K&opiuj grupę osób do schowka"},
    {"AkcjaImportGrupy", "Wk&lej grupę osób ze schowka"},
    {"AkcjaUsunGrupe", "U&suń grupę osób"},
    {"AkcjaPDFaktywuj", "F&iltruj wg pola: \"Pole dla Filtra\""},
    {"AkcjaPDFwyczysc", "W&yczyść  \"Pole dla Filtra\"  każdemu"},
    {"AkcjaPDFzaznacz", "Z&aznacz  \"Pole dla Filtra\"  każdemu"},
    {"AkcjaDaneOsob", "D&rukuj / eksportuj  dane osób"},
    {"AkcjaUstawieniaOdswiez", "&Odśwież ustawienia w sieci"},
    {"AkcjaOpcjeDruku", "Op&cje druku ..."},
    {"AkcjaWstawIinne", "W&staw z kalkulatora i inne"},
};

// The menu bar: captions of the menus, then the actions by name ("-" a
// separator, "|..." a disabled caption line).
const std::pair<const char*, std::vector<const char*>> kMenu[] = {
    {"&Plik", {"AkcjaZapiszZmiany", "AkcjaDrukPlanszy", "AkcjaEksportXML", "AkcjaImportXML", "-", "AkcjaZamknij"}},
    {"&Osoba",
     {"AkcjaBazaDodaj", "AkcjaWstawZkadr", "AkcjaBazaUsun", "AkcjaPoprawNazwisko", "-", "AkcjaExportOsoby",
      "AkcjaImportOsoby", "AkcjaPolaWklej", "-", "AkcjaExportGrupy", "AkcjaImportGrupy", "-", "AkcjaUsunGrupe"}},
    {"&Edycja",
     {"AkcjaEdycjaTak", "-", "AkcjaLiczOsobe", "AkcjaLiczListe", "-", "AkcjaPolePrzeslij", "AkcjaPoleWyczysc",
      "AkcjaPoleZamien", "AkcjaScalSkladn", "-", "AkcjaCzyscStare", "AkcjaWstawTypowe", "AkcjaWstawAktual",
      "AkcjaStopyPodatku", "AkcjaOgranicz30", "AkcjaKoszty50p", "AkcjaUlgaXX", "-", "AkcjaKCPosoby",
      "AkcjaCPrejestr", "AkcjaWstawIinne"}},
    {"&Szukaj",
     {"AkcjaZakladkiWstaw", "AkcjaZakladkiCzysc", "-", "AkcjaZnajdzDane", "AkcjaZnajdzNext", "-",
      "AkcjaFiltrWarunki", "AkcjaFiltrFiltruj", "AkcjaFiltrInvers", "AkcjaFiltrUsun", "-", "AkcjaPDFaktywuj",
      "AkcjaPDFwyczysc", "AkcjaPDFzaznacz"}},
    {"&Dokument",
     {"AkcjaDaneOsob", "AkcjaDrukujSystem", "AkcjaDrukujWlasne", "-", "AkcjaDrukujListe", "AkcjaDrukujNomin", "-",
      "AkcjaPokazSumy", "AkcjaBledyWyplat", "AkcjaPokazeEytorek",
      "| –––––  O&bsługa starych formatów –––––––––––", "AkcjaPorownajFmt0"}},
    {"&Ustawienia",
     {"AkcjaUstawieniaOdswiez", "-", "AkcjaUstawOpcje", "AkcjaUstawParam", "AkcjaUstawSkladn", "AkcjaUstawUklad",
      "AkcjaUstawNomin", "-", "AkcjaUstawDrukarke", "AkcjaOpcjeDruku", "AkcjaDataDokum"}},
    {"Po&moc",
     {"AkcjaPomocPlansza", "AkcjaPomocTematy", "AkcjaPomocInformuj", "-", "AkcjaWyslijEmail", "AkcjaWwwProgramu",
      "AkcjaWwwUpgrade", "AkcjaWazneInfo", "-", "AkcjaPomocAbouth"}},
};

// Toolbar contents in order; "-" is a separator, and names that neither the board nor the list
// defines are skipped when the bar is built.
const char* const kPasek[] = {"AkcjaBazaFirst", "AkcjaBazaPrior", "AkcjaBazaNext",  "AkcjaBazaLast",
                              "AkcjaBazaPost",  "AkcjaBazaAnuluj", "AkcjaBazaOdswierz", "-",
                              "AkcjaLiczOsobe", "AkcjaLiczListe",  "AkcjaPokazSumy",    "AkcjaDrukujListe"};

// Declared ahead because BrakObslugiAkcjiListy uses it before its definition.
QAction* AkcjaPlanszy(const T_matkaPlansz& P, const QString& nazwa);

void BrakObslugiAkcjiListy(T_matkaPlansz& P, const QString& nazwa)
{
    // The report names the action by its caption when the action exists, else by the object name
    // that was asked for.
    const QAction* a = AkcjaPlanszy(P, nazwa);
    BladProgramu(TytulBezSkrotu(a ? a->text() : nazwa));
}

// The base board's action wins over a list action of the same name; the menu code swaps in the
// list's own version where one exists.
QAction* AkcjaPlanszy(const T_matkaPlansz& P, const QString& nazwa)
{
    if (QAction* a = P.Akcja(nazwa))
        return a;
    return AkcjaListy(P, nazwa);
}

// The printing state around a tool that works on the list.
struct TstanDrukowania {
    // Board whose TrwaDrukowanie flag is held set for the lifetime of this object.
    T_matkaPlansz& P;
    explicit TstanDrukowania(T_matkaPlansz& p) : P(p) { P.TrwaDrukowanie = true; }
    // The actions a board greys while printing come back with the state.
    ~TstanDrukowania()
    {
        // Runs also when the tool throws, so the flag cannot stay set after a failure.
        P.TrwaDrukowanie = false;
        // Re-evaluates the board's actions now that printing is over.
        P.UstawAkcje();
    }
};

// The HR module of the board for documents, opened on every person.
TModulKadry& KadryPlanszy(T_matkaPlansz& P)
{
    // One module per board, found by object name among direct children, so repeated prints reuse
    // it instead of creating another.
    auto* mk = P.findChild<TModulKadry*>(QStringLiteral("KadryDokumentow"), Qt::FindDirectChildrenOnly);
    if (!mk) {
        mk = new TModulKadry(&P, TModKadryPrv::tkCreate, P.BazaFirmy(), P.Firma().Instalacja().BazaTechniczna().Baza(), P.Firma().Uzytkownik());
        mk->setObjectName(QStringLiteral("KadryDokumentow"));
    }
    // Opened only when not already active; an open module is returned as it stands.
    if (!mk->Kadry->Aktywny()) {
        mk->ParametryOtwarciaKadr(3);
        mk->OtworzKadry(false);
    }
    return *mk;
}

void PokazSumePola(TLISforma& P)
{
    // Pending edits are saved first so the sum sees stored data.
    P.ZapiszZmianyLubPrzerwij();
    const TXpole X = PoleDoSumy(P);
    TlzSumaPola okno(&P, *P.MP);
    okno.setWindowTitle(QStringLiteral("LISTA / ZESTAW - suma pola"));
    {
        // The printing state covers only the calculation; the scope ends before the result is
        // shown, so the actions are back when the window appears.
        TstanDrukowania druk(P);
        TparamPlace param;
        P.ParamPlace(param);
        okno.Wykonaj(param, X);
    }
    // Displays what okno.Wykonaj left in the board's output.
    P.PokazujDrukuj(true, true, QString(), 0, 0, false);
}

} // namespace

void DrukujDokumentPlac(T_matkaPlansz& P, TModulPlace& M, TModulKadry& MK, const TparamPlace& param, int rodzaj,
                       bool systemowe)
{
    const auto& haki = HakiDokumentowListy();
    // Without a chooser nothing is printed; the missing handler is reported under the system or
    // user action's name.
    if (!haki.Wybierz)
        return BrakObslugiAkcjiListy(P, QLatin1String(systemowe ? "AkcjaDrukujSystem" : "AkcjaDrukujWlasne"));
    // A list set (rodzaj 3) frees the board's editor before the chooser runs.
    if (rodzaj == 3)
        P.ZwolnijEdytorek();
    // ListaRob and TekstRob start empty; Wybierz fills ListaRob with the chosen template's lines
    // and opis with its description.
    TdokumentListy d{P, M, MK, param, {}, {}};
    TopisDokumentu opis;
    if (!haki.Wybierz(&P, P.Firma().Instalacja().BazaTechniczna().ModulBazy(), rodzaj, d.ListaRob, opis,
                      rodzaj == 3 ? 5 : 4, systemowe ? 1 : 2))
        Przerwij();
    // Only a description for another kind of payment asks for payment parameters; cancelling that
    // dialog calls Przerwij.
    if (opis.ToInnyPlace() && !PytajParametryWyplat(&P, rodzaj, opis))
        Przerwij();
    d.Drukuj(opis);
}

namespace {

void DrukujDokumentAkcja(TLISforma& P, bool systemowe)
{
    // Edits are saved before anything else, and the chooser is checked before HR is opened, so a
    // missing chooser costs no HR work.
    P.ZapiszZmianyLubPrzerwij();
    if (!HakiDokumentowListy().Wybierz)
        return BrakObslugiAkcjiListy(P, QLatin1String(systemowe ? "AkcjaDrukujSystem" : "AkcjaDrukujWlasne"));
    // The HR module is attached to the parameters so the summing code reads the same HR data as
    // the document filling.
    TModulKadry& mk = KadryPlanszy(P);
    TparamPlace param;
    P.ParamPlace(param);
    param.MK = &mk;
    param.Kadry = mk.Kadry;
    // Always printed as a payroll list (rodzaj 2).
    DrukujDokumentPlac(P, *P.MP, mk, param, 2, systemowe);
}

QString TekstPlakatuZkadr()
{
    // Text for PokazPlakat, which reads the "@T" and "|" markers in it.
    return QStringLiteral(
        "@TWstawianie osób z kadr na listę płac||"
        "1.  Przeciągnij myszką nazwiska ze spisu planszy kadrowej do spisu listy płac.  "
        "Obie plansze można zwęzić poprzez ich menu podręczne.||"
        "2.  Schowek osób:  skopiuj osobę na planszy kadrowej  (Ctrl+K)  i wklej ją na planszy listy  (Ctrl+W).||"
        "3.  Schowek grupy osób:  wybierz grupę filtrem na planszy kadrowej, skopiuj ją menu  "
        "\"Osoba  –  Kopiuj grupę osób do schowka\"  i wklej na liście menu  "
        "\"Osoba  –  Wklej grupę osób ze schowka\".||"
        "Więcej informacji:  klawisz F1 po zamknięciu tej informacji.");
}

QString TekstPlakatuDni()
{
    // Same poster markup as the text above.
    return QStringLiteral(
        "@TZnaczenie pól dni||"
        "\"Dni płacowe\" i \"Godziny płacowe\" są polami pomocniczymi.  Razem z polem  "
        "\"Wynagrodzenie lub stawka płac\"  służą do obliczenia wynagrodzenia ze stawki albo stawki z "
        "wynagrodzenia;  do obliczenia stawki potrzebne jest jedno z nich, zwykle godziny.||"
        "W innych przypadkach pola mogą pozostać puste.||"
        "Import z harmonogramu czasu pracy wpisuje do nich planowane godziny i planowane dni robocze "
        "miesiąca.||"
        "Przy stawce dziennej często trzeba wpisać  30  jako liczbę dni miesiąca.");
}

void Podlacz(TLISforma& P, QAction* a, std::function<void()> f)
{
    // Each trigger runs through the window's WykonajWStrazy. The window is the connection's
    // context, so the connection ends when the window is destroyed, and that keeps the captured
    // reference valid.
    QObject::connect(a, &QAction::triggered, &P, [&P, f = std::move(f)] { P.WykonajWStrazy(f); });
}

} // namespace

QAction* AkcjaListy(const QWidget& forma, const QString& nazwa)
{
    // Only direct children carrying the "akcjaListy" property count; the first match by name is
    // returned.
    for (QAction* a : forma.findChildren<QAction*>(nazwa, Qt::FindDirectChildrenOnly))
        if (a->property("akcjaListy").toBool())
            return a;
    return nullptr;
}

std::map<QString, std::function<void(TLISforma&)>>& HakiAkcjiListy()
{
    // One map for the whole program, created on first use and shared by every list window.
    static std::map<QString, std::function<void(TLISforma&)>> haki;
    return haki;
}

// ------------------------------------------------------------------- handlers

void PrzeliczCalaListe(T_matkaPlansz& P, TModulPlace& M)
{
    // Unsaved edits are stored first, so the walk starts from stored rows.
    P.ZapiszZmianyLubPrzerwij();
    TspacerListy spacer(P, M);
    // Stored all or nothing; a long list counts its payments in the wait window.
    spacer.JednaTransakcja = true;
    // Example: an estimate of 499 payments runs without the wait window, one of 500 gets it.
    spacer.ZOknemCzekaj = M.SzacujRek() >= DlugaListaPrzeliczenia;
    spacer.ZLicznikiem = true;
    spacer.WKolejnosciOdczytu = true;
    // The rows in memory are what was stored: only derived fields changed.
    spacer.OdswiezNaKoniec = false;
    // Each payment is recalculated without messages; the walk handles storing and moving between
    // rows.
    const TwynikSpaceru w = spacer.Wykonaj([&M] { M.PrzeliczWierszCicho(); });
    // Payments skipped as old format are reported once, as a warning, after the walk.
    if (w.PominieteFormat1 > 0)
        P.Komunikat(QStringLiteral("!") + TspacerListy::RaportPominietych(w.PominieteFormat1));
    UwagaRokuListy(&P, M);
}

void ScalSkladnikiListy(T_matkaPlansz& P, TModulPlace& M)
{
    P.ZapiszZmianyLubPrzerwij();
    // Nothing changes unless the user confirms; the text uses the board's "|" line markers.
    if (!P.PotwierdzOK(QStringLiteral("Funkcja porządkuje tabelki składników likwidując puste |miejsca między "
                                      "składnikami po usuniętych składnikach. ||         Czy wykonać dla "
                                      "wszystkich wypłat listy ?")))
        Przerwij();
    TspacerListy spacer(P, M);
    // Each payment is read with its components, closed up and written back.
    const TwynikSpaceru w = spacer.Wykonaj([&M] {
        TrekordPlac R = M.RplacyExSkladn();
        R.ScalSkladniki();
        M.RnotujSkladn(R);
    });
    if (w.PominieteFormat1 > 0)
        P.Komunikat(QStringLiteral("!") + TspacerListy::RaportPominietych(w.PominieteFormat1));
}

void WklejKompletPolListy(TModulPlace& M, const std::function<void()>& wklej)
{
    // Auto-recalculation is blocked before the try, so the unblocking guard always has something
    // to undo.
    M.BlokujAutoLicz();
    struct Odblokuj {
        TModulPlace& M;
        ~Odblokuj() { M.OdblokujAutoLicz(); }
    };
    try {
        // The guard lives inside the try, so its destructor unblocks recalculation before either
        // recalculation below runs: on success and on failure the single recalculation happens
        // with auto-recalculation active again, and the failure is rethrown afterwards.
        Odblokuj o{M};
        wklej();
    } catch (...) {
        M.PrzeliczWiersz();
        throw;
    }
    M.PrzeliczWiersz();
}

void EksportujListeXML(T_matkaPlansz& P, TModulPlace& M)
{
    QString folder;
    // A cancelled folder choice ends the export without a message.
    if (!WybierzKatalog(QStringLiteral("Wybierz katalog dla eksportu listy płac.  Katalog nie może być zlokalizowany w "
                                       "katalogach programu płac.  Listy płac z danej firmy eksportuj do tego samego "
                                       "katalogu."),
                        folder, &P))
        return;
    // The folder checked against the program's own paths replaces the one chosen.
    folder = SprawdzKatalogPozaProgramem(P.Firma().Instalacja().Sciezki(), folder);
    // A trailing slash is added so that plain concatenation gives a path inside the folder.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The list's name holds a typed title: it must stay one name inside the folder.
    const QString nazwa = NazwaPlikuZtekstu(M.StatusWyplat().NazTabeli, true, true).trimmed();
    // A list name that leaves an empty file name stops the export with a message naming the list.
    WymagajKomunikat(!nazwa.isEmpty(), QStringLiteral("XNie można utworzyć nazwy pliku z nazwy listy:|") +
                                           M.StatusWyplat().NazTabeli);
    const QString plik = folder + nazwa + QStringLiteral(".xml");
    // Exists follows links, so a dangling link reads as absent; isSymLink catches that case too.
    if (QFileInfo::exists(plik) || QFileInfo(plik).isSymLink()) {
        if (!P.PotwierdzOK(QStringLiteral("!Istnieje już plik:|") + plik + QStringLiteral("||Czy nadpisać go ?")))
            return;
        UsunPlik(plik, true);
        // If the old file is still there after deletion, the export ends quietly rather than
        // writing over it.
        if (QFileInfo::exists(plik) || QFileInfo(plik).isSymLink())
            return;
    }
    M.ZapiszListePlacDoXML(plik);
    P.Komunikat(QStringLiteral("Zapisano plik XML:|") + plik);
}

// ------------------------------------------------------------- the local editor

TMojRedit* EdytorPlanszy(T_matkaPlansz& P) { return P.LokalnyEdytor().Redyt; }

// ------------------------------------------------------------------ documents

TrekordPlac TdokumentListy::WyplataDoDokumentu()
{
    // The complete payment, settled against the Labour Fund captured at the start of the print,
    // with its extra components generated.
    TrekordPlac R = M.RplacyKompletny();
    FunduszPracy.Rozlicz(R);
    R.GenerujEkstra(P.Firma().Skladniki());
    TrekordKadr K;
    // K is used only to check that HR knows the person; a missing person stops the document with
    // their formatted name.
    MK.RSkadryBezTresci(R.Godnosc, K);
    if (!K.ZNALEZIONO)
        throw EMojeBledy(R.Godnosc.Formatuj(QStringLiteral("X\"%S\"|Nie można drukować dokumentu|w kadrach brak "
                                                           "takiej osoby"),
                                            true, QStringLiteral(" ")));
    return R;
}

void TdokumentListy::WypelnijDokument(const TrekordPlac& R)
{
    // One document date feeds both the payroll and the HR data; the company data sits between
    // them, and everything lands in ListaRob.
    const QString& data = P.Firma().Instalacja().DataDokumentow();
    WstawDateDokumentu(ListaRob, data);
    P.Firma().PolaOpisu().WstawDaneFirmowe(ListaRob);
    M.WstawDanePlacoweSpec(ListaRob, TekstRob, R, data);
    MK.WstawDaneKadroweOsoby(P.Firma().Skladniki(), P.Firma().Parametry().OpcjeAdresu, data, R.Godnosc, ListaRob,
                             TekstRob);
}

void TdokumentListy::PokazRaportListy(bool naEkran, const QString& naglowek, int czescUmowy)
{
    TMojRedit* e = EdytorPlanszy(P);
    // The editor is emptied first, so the report replaces what was there; czescUmowy 0 keeps the
    // whole document.
    e->CzyscEdytor();
    e->WstawZlisty(ListaRob);
    WytnijCzescUmowy(*e->document(), czescUmowy);
    P.PokazujDrukuj(naEkran, true, naglowek, 0, 0, false);
}

void TdokumentListy::ParametrySumowania(const TopisDokumentu& opis, TFunkcjePlacowe& F)
{
    // The payment parameters come first; the fields below override the print-specific settings
    // from the description.
    F.PrzypiszParametry(Param);
    F.FPS.psSumyEkstra = &P.Firma().Skladniki();
    F.FPS.psNrSekcPlac = static_cast<TnrSekcPlac>(opis.sekcja);
    F.FPS.psRyczaltTak = opis.ryczalt;
    F.FPS.psTstDatList = opis.DatyTak;
    // No user-defined test function is applied while summing.
    F.FPS.psFunTstUser = nullptr;
    // The Labour Fund each payment bears as its person's month settles it,
    // as the list print and the DRA charge it.
    F.FPS.psFunduszPracy = &FunduszPracy;
}

void TdokumentListy::DokumentSumOsoby(const TopisDokumentu& opis)
{
    TFunkcjePlacowe F;
    ParametrySumowania(opis, F);
    // The current payment is read through WyplataDoDokumentu, so a person missing from HR stops
    // here before any summing.
    const TrekordPlac R = WyplataDoDokumentu();
    // The current person must be on the list, otherwise the document stops with a message.
    WymagajKomunikat(F.JestOsoba(R.Godnosc), QStringLiteral("XNa liście nie znaleziono aktualnej osoby"));
    const TrekordPlac suma = F.SumyOsoby();
    WypelnijDokument(suma);
}

bool TdokumentListy::DokumentyGrupy(const TopisDokumentu& opis)
{
    // WypelnijDokument writes into ListaRob, so the template is kept and restored before each
    // person.
    const QStringList wzor = ListaRob;
    TFunkcjePlacowe F;
    ParametrySumowania(opis, F);
    TMojRedit* e = EdytorPlanszy(P);
    TDlgCzekaj* czekaj = P.DlgCzekaj;
    ZbiorDanych* ds = M.Place;
    bool pierwszy = true;
    // Bound controls are switched off for the walk; the guard switches them back on however the
    // function leaves.
    ds->WylaczKontrolki();
    struct Wlacz {
        ZbiorDanych* ds;
        ~Wlacz() { ds->WlaczKontrolki(); }
    } wlacz{ds};
    TspacerOdczytu spacer(&M);
    ds->Pierwszy();
    // The walk ends at the end of the data or when the wait window reports cancellation.
    while (!ds->Eof() && !(czekaj && czekaj->Fanulowano)) {
        F.Frek.Czysc();
        TrekordPlac R;
        if (opis.sumuj) {
            R = F.SumyOsoby();
        } else {
            F.FindWyplata();
            R = F.Frek;
        }
        if (!R.ZNALEZIONO)
            continue;
        ListaRob = wzor;
        WypelnijDokument(R);
        // The first document replaces the editor's content; every later one is appended after it.
        if (pierwszy)
            e->WstawZlisty(ListaRob);
        else
            e->DopiszZlisty(ListaRob, false);
        pierwszy = false;
        // The wait window shows the surname just done and is redrawn per person.
        if (czekaj) {
            czekaj->Informacja(R.Godnosc.nazwisko);
            czekaj->Pokaz();
        }
    }
    // With no wait window the result is always false.
    return czekaj && czekaj->Fanulowano;
}

void TdokumentListy::DokumentPodsumowania(const TopisDokumentu& opis)
{
    TFunkcjePlacowe F;
    ParametrySumowania(opis, F);
    TrekordPlac R;
    {
        // Controls stay off only while the totals are computed; the guard restores them at the end
        // of the block.
        M.Place->WylaczKontrolki();
        struct Wlacz {
            ZbiorDanych* ds;
            ~Wlacz() { ds->WlaczKontrolki(); }
        } wlacz{M.Place};
        R = F.SumyGlobal();
    }
    // The name is cleared so the summary carries no single person's data.
    R.Godnosc = Tgodnosc();
    WypelnijDokument(R);
    TMojRedit* e = EdytorPlanszy(P);
    e->WstawZlisty(ListaRob);
}

void TdokumentListy::Drukuj(const TopisDokumentu& opis)
{
    // The fund is read once here, so every path and person in this print uses the same months.
    FunduszPracy = M.FunduszPracyMiesiaca();
    // The template also as one text joined with CRLF line ends, for the fillers that take text.
    TekstRob = ListaRob.join(QStringLiteral("\r\n"));
    TstanDrukowania druk(P);
    TDlgCzekaj* czekaj = P.DlgCzekaj;
    // Tracks whether the override cursor is set, so the catch restores it only when it was pushed
    // and never unbalances the cursor stack.
    bool kursor = false;
    try {
        if (opis.ToUmowZLDZ()) {
            const TrekordPlac R = WyplataDoDokumentu();
            // A payment that is not a contract needs an explicit confirmation before a contract
            // document is made.
            if (R.TypPlacy != tp_Umowna &&
                !P.PotwierdzOK(QStringLiteral("!Wypłata nie jest umową  -  Czy kontynuować ?")))
                Przerwij();
            bool naEkran = true;
            int wybor = 0;
            const auto& haki = HakiDokumentowListy();
            // A missing contract-parameters hook counts the same as the user cancelling it; the
            // hook also decides naEkran and which part to show.
            if (!haki.ParametryUmowy || !haki.ParametryUmowy(&P, opis, ListaRob, naEkran, wybor, R, P.Firma().Parametry(),
                                                                     P.Firma(), P.Firma().Uzytkownik()))
                Przerwij();
            WypelnijDokument(R);
            PokazRaportListy(naEkran, QString(), wybor);
        } else if (opis.brak) {
            // A description with brak shows the template as it stands, with no payment data.
            PokazRaportListy(true, opis.Tytul, 0);
        } else if (opis.pozyc) {
            if (opis.sumuj) {
                DokumentSumOsoby(opis);
            } else {
                const TrekordPlac R = WyplataDoDokumentu();
                WypelnijDokument(R);
            }
            PokazRaportListy(true, opis.Tytul, 0);
        } else if (opis.grupa || opis.podsum) {
            // Group and summary documents can take long, so the wait animation and cursor cover
            // them and the editor is cleared before filling.
            if (czekaj)
                czekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), true);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            kursor = true;
            EdytorPlanszy(P)->CzyscEdytor();
            bool anulowano = false;
            if (opis.grupa)
                anulowano = DokumentyGrupy(opis);
            else
                DokumentPodsumowania(opis);
            QApplication::restoreOverrideCursor();
            kursor = false;
            if (czekaj)
                czekaj->hide();
            P.PokazujDrukuj(true, true, opis.Tytul, 0, 0, false);
            // Pending events are processed before the cancellation poster is placed over the shown
            // editor.
            if (anulowano) {
                QApplication::processEvents();
                PokazPlakatZtytulem(EdytorPlanszy(P), QStringLiteral("Przerwano drukowanie dokumentów"), 0);
            }
        }
    } catch (...) {
        // On any failure the cursor and wait window are put back before the exception goes on.
        if (kursor)
            QApplication::restoreOverrideCursor();
        if (czekaj)
            czekaj->hide();
        throw;
    }
}

// ---------------------------------------------------------------- the window

void UstawAkcjeListy(TLISforma& P)
{
    // Once per window, whoever calls it.
    if (AkcjaListy(P, QStringLiteral("AkcjaLiczOsobe")))
        return;
    // Every table entry becomes an action owned by the window, marked as a list action.
    for (const TopisAkcji& o : kAkcjeListy)
        AkcjaZopisu(o, &P)->setProperty("akcjaListy", true);
    // This action has an empty caption, so the tooltip is its only text.
    AkcjaListy(P, QStringLiteral("AkcjaDniHelp"))->setToolTip(QStringLiteral(" Znaczenie pól dni "));
    // Base actions the board lacks are passed over.
    for (const auto& [nazwa, tytul] : kTytulyMenu)
        if (QAction* a = P.Akcja(QString::fromLatin1(nazwa)))
            a->setText(QString::fromUtf8(tytul));
    QAction* import = AkcjaListy(P, QStringLiteral("AkcjaImportXML"));
    import->setVisible(false);
    import->setEnabled(false);

    const auto akcja = [&P](const char* n) { return AkcjaListy(P, QString::fromLatin1(n)); };
    // The handler is looked up at trigger time, so one registered after this call is still found;
    // n points into a static table, so capturing it is fine.
    for (const char* n : kAkcjeZInstalatorow)
        Podlacz(P, akcja(n), [&P, n] {
            const auto& haki = HakiAkcjiListy();
            const auto h = haki.find(QString::fromLatin1(n));
            if (h != haki.end() && h->second)
                h->second(P);
            else
                BrakObslugiAkcjiListy(P, QString::fromLatin1(n));
        });
    // Only the current payment is recalculated, with no save beforehand.
    Podlacz(P, akcja("AkcjaLiczOsobe"), [&P] { P.MP->PrzeliczWiersz(); });
    Podlacz(P, akcja("AkcjaLiczListe"), [&P] { PrzeliczCalaListe(P, *P.MP); });
    Podlacz(P, akcja("AkcjaScalSkladn"), [&P] { ScalSkladnikiListy(P, *P.MP); });
    Podlacz(P, akcja("AkcjaEksportXML"), [&P] { EksportujListeXML(P, *P.MP); });
    Podlacz(P, akcja("AkcjaImportXML"), [] {});
    Podlacz(P, akcja("AkcjaPokazSumy"), [&P] { PokazSumePola(P); });
    Podlacz(P, akcja("AkcjaDrukujSystem"), [&P] { DrukujDokumentAkcja(P, true); });
    Podlacz(P, akcja("AkcjaDrukujWlasne"), [&P] { DrukujDokumentAkcja(P, false); });
    // Each settings action opens the same dialog with its own mask; the mask is captured by value
    // for the lambda.
    for (const auto& [n, maska] : {std::pair{"AkcjaUstawOpcje", 33}, std::pair{"AkcjaUstawParam", 15},
                                   std::pair{"AkcjaUstawNomin", 17}, std::pair{"AkcjaUstawUklad", 193}})
        Podlacz(P, akcja(n), [&P, maska = maska] {
            PokazParametry(&P, P.Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), P.Firma().Parametry(), P.Firma().Instalacja().Odsetki(), P.Firma().Instalacja().Skladniki(), P.Firma().Uzytkownik(), maska);
        });
    Podlacz(P, akcja("AkcjaWstawZkadr"), [&P] {
        PokazPlakat(&P, P.centralWidget(), TekstPlakatuZkadr(), 360, 100, 100);
    });
    Podlacz(P, akcja("AkcjaDniHelp"), [&P] {
        PokazPlakat(&P, P.centralWidget(), TekstPlakatuDni(), 350, 100, 100);
    });

    // The paste of a set of fields: the base's paste runs with the automatic
    // recalculation held, and the payment is recalculated once after it.
    if (QAction* bazowa = P.Akcja(QStringLiteral("AkcjaPolaWklej"))) {
        // A second action with the base paste's name, marked as a list action so AkcjaListy finds
        // it and the menu shows it in place of the base one.
        auto* wklej = new QAction(bazowa->text(), &P);
        wklej->setObjectName(bazowa->objectName());
        wklej->setProperty("kategoria", bazowa->property("kategoria"));
        wklej->setProperty("akcjaListy", true);
        // The copy follows the base action's enabled and visible state on every change, and once
        // now.
        const auto odwzoruj = [wklej, bazowa] {
            wklej->setEnabled(bazowa->isEnabled());
            wklej->setVisible(bazowa->isVisible());
        };
        QObject::connect(bazowa, &QAction::changed, wklej, odwzoruj);
        odwzoruj();
        // Triggering the copy runs the base paste inside the held recalculation.
        Podlacz(P, wklej, [&P, bazowa] { WklejKompletPolListy(*P.MP, [bazowa] { bazowa->trigger(); }); });
    }

    QMenuBar* pasekMenu = P.menuBar();
    // The menu bar is rebuilt from scratch from kMenu.
    pasekMenu->clear();
    for (const auto& [tytul, pozycje] : kMenu) {
        QMenu* menu = pasekMenu->addMenu(QString::fromUtf8(tytul));
        for (const char* n : pozycje) {
            // Only the exact "-" is a separator; a line starting with "|" is a disabled caption
            // with the marker removed.
            if (n[0] == '-' && n[1] == 0) {
                menu->addSeparator();
            } else if (n[0] == '|') {
                menu->addAction(QString::fromUtf8(n + 1))->setEnabled(false);
            } else if (QAction* a = AkcjaPlanszy(P, QString::fromLatin1(n))) {
                // The list's own paste stands in the menu for the base's.
                if (QAction* w = AkcjaListy(P, QString::fromLatin1(n)))
                    a = w;
                menu->addAction(a);
            }
        }
    }
    // The toolbar is found by object name or created once, then cleared and refilled.
    QToolBar* pasek = P.findChild<QToolBar*>(QStringLiteral("PasekListy"));
    if (!pasek) {
        pasek = P.addToolBar(QStringLiteral("Lista"));
        pasek->setObjectName(QStringLiteral("PasekListy"));
    }
    pasek->clear();
    for (const char* n : kPasek) {
        // Here any name beginning with "-" counts as a separator.
        if (n[0] == '-')
            pasek->addSeparator();
        else if (QAction* a = AkcjaPlanszy(P, QString::fromLatin1(n)))
            pasek->addAction(a);
    }
}
