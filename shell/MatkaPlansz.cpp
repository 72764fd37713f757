/*
 * Drives one data board window: the two adapter classes forward the board's module calls to their
 * module M, and T_matkaPlansz is the window over it. The constructor builds every action from
 * kAkcje and connects each one to a handler that runs through WykonajWStrazy. Kreuj must succeed
 * before START: it takes the label with firm and board kind, lets PodlaczDane fill the ex* parts
 * and wraps the dataset's insert, post and delete handlers. OddajZdarzenia restores those handlers
 * in the destructor. Person and field operations stop through SprawdzLubPrzerwij, and UstawAkcje
 * recomputes the action states after each action, on every dataset event and when focus enters the
 * window.
 */
#include "shell/MatkaPlansz.h"

#include "database/Firma.h"
#include "database/ModKadryPrv.h"
#include "database/ModPlacePrv.h"
#include "database/ModulSkladn.h"
#include "database/OpisFirmy.h"
#include "database/Transakcja.h"
#include "database/ZbiorPol.h"
#include "domain/ParametryPlac.h"
#include "domain/NazwyList.h"
#include "domain/StarePP.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/DrukFormy.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/Edytorek.h"
#include "dialogs/Kalendarze.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/OknoCzekaj.h"
#include "dialogs/PytajNiePokazuj.h"
#include "dialogs/WiazaniaPol.h"
#include "framework/core/Bledy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/System.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WlascicielOkien.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/DaneOsob.h"
#include "shell/ListyKontekstu.h"
#include "shell/OpisAkcji.h"
#include "shell/ParametryObliczen.h"
#include "shell/SchowekOsoby.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

// ------------------------------------------------------------- the two modules

ZbiorDanych* TmodulPlanszyKadry::Zbior() const { return M.Kadry; }
// The HR adapter forwards each call to M unchanged, apart from a few arguments. The board never
// reaches the module directly, only through these calls.
Polaczenie* TmodulPlanszyKadry::Baza() const { return M.Baza(); }
bool TmodulPlanszyKadry::CichyPost() const { return M.FCICHY_POST; }
Tgodnosc TmodulPlanszyKadry::WydajGodnosc() const { return M.WydajGodnosc(); }
// The name-only flag goes on to M as 1 or 0. The payroll adapter drops it altogether.
void TmodulPlanszyKadry::PiszGodnosc(const Tgodnosc& G, bool tylkoNazwisko) { M.PiszGodnosc(G, tylkoNazwisko ? 1 : 0); }
void TmodulPlanszyKadry::PoDodaniuOsoby() { M.NadajNumerOsoby(); }
bool TmodulPlanszyKadry::SzukajGodnosci(const Tgodnosc& G) { return M.SzukajGodnosci(G, true); }
void TmodulPlanszyKadry::LokalizujNiepelne(const Tgodnosc& G) { M.LokalizujDaneNiepelne(G); }
void TmodulPlanszyKadry::OdswiezDane() { M.OdswiezDane(true); }
void TmodulPlanszyKadry::OdswiezPoZapisie() { OdswiezDS(M.Kadry); }
int TmodulPlanszyKadry::IleRekordow() const { return M.IleRekordow(); }
void TmodulPlanszyKadry::UstawTylkoOdczyt(bool tylkoOdczyt) { M.UstawTylkoOdczyt(tylkoOdczyt); }
void TmodulPlanszyKadry::OdwrocZaznaczenie() { M.OdwrocZaznaczenie(); }
void TmodulPlanszyKadry::ZaznaczWszystkie(bool tak) { M.ZaznaczWszystkie(tak); }
// The whole-board switch passes 0 where the per-person switch passes that person's id. What 0
// selects is decided by M.
void TmodulPlanszyKadry::PrzelaczArchiwum() { M.PrzelaczArchiwum(0); }
void TmodulPlanszyKadry::PrzelaczArchiwumOsoby(int id) { M.PrzelaczArchiwum(id); }
void TmodulPlanszyKadry::ZamknijCalosc() { M.ZamknijCalosc(); }

// The payroll adapter forwards in the same way. After adding or deleting a person, M's renumbering
// calls are used in place of a person number.
ZbiorDanych* TmodulPlanszyPlace::Zbior() const { return M.Place; }
Polaczenie* TmodulPlanszyPlace::Baza() const { return M.Baza(); }
bool TmodulPlanszyPlace::CichyPost() const { return M.FCICHY_POST; }
Tgodnosc TmodulPlanszyPlace::WydajGodnosc() const { return M.WydajGodnosc(); }
// The name-only flag is ignored, so PoprawNazwisko's second argument has no effect on payroll
// boards.
void TmodulPlanszyPlace::PiszGodnosc(const Tgodnosc& G, bool) { M.PiszGodnosc(G); }
void TmodulPlanszyPlace::PoDodaniuOsoby() { M.NumerujPoDodaniu(); }
void TmodulPlanszyPlace::PoUsunieciuOsoby() { M.NumerujPoUsunieciu(); }
void TmodulPlanszyPlace::TrybWstawianiaOsoby(bool wlacz) { M.TrybWstawianiaOsoby(wlacz); }
bool TmodulPlanszyPlace::SzukajGodnosci(const Tgodnosc& G) { return M.SzukajGodnosci(G); }
void TmodulPlanszyPlace::LokalizujNiepelne(const Tgodnosc& G) { M.FindKeyDaneNiepelne(G); }
void TmodulPlanszyPlace::OdswiezDane() { M.OdswiezDane(); }
// The refresh after a post happens only in list mode. In any other mode this call does nothing.
void TmodulPlanszyPlace::OdswiezPoZapisie()
{
    if (M.TrybListy())
        M.OdswiezZachowajPozycje();
}
int TmodulPlanszyPlace::IleRekordow() const { return M.IleRekordow(); }
// Read-only mode can only be changed in list mode, so TrybZapisu has no effect on a payroll board
// in any other mode.
void TmodulPlanszyPlace::UstawTylkoOdczyt(bool tylkoOdczyt)
{
    if (M.TrybListy())
        M.UstawTylkoOdczyt(tylkoOdczyt);
}
void TmodulPlanszyPlace::OdwrocZaznaczenie() { M.OdwrocZaznaczenie(); }
void TmodulPlanszyPlace::ZaznaczWszystkie(bool tak) { M.ZaznaczWszystkie(tak); }
void TmodulPlanszyPlace::ZamknijCalosc() { M.ZamknijCalosc(); }
// The status's list of payroll lists, one per line. InformacjaOBazie reads it to name the months
// of a set that have no list.
QString TmodulPlanszyPlace::WykazList() const { return M.FMPstatus.WykazList; }

// ------------------------------------------------------------------ creation

namespace {

// The question asked before a post when posting is not silent, and again when the board closes
// with an edit pending.
const QString kPytanieZapisu = QStringLiteral("Czy zatwierdzić dokonane zmiany ?");
// The message used whenever the chosen field cannot take a bulk or inserted value.
const QString kZlePole = QStringLiteral("Nie można przeprowadzić operacji na wskazanym polu");

// The shared actions, their captions, categories and shortcuts. Insert and
// Ctrl+Delete belong to the grid alone.
const TopisAkcji kAkcje[] = {
    {"AkcjaTextKopiuj", "Kopiuj", "Ctrl+C", "Edit"},
    {"AkcjaTextWytnij", "Wytnij do schowka", "Ctrl+X", "Edit"},
    {"AkcjaTextWklej", "Wklej", "Ctrl+V", "Edit"},
    {"AkcjaTextCofnij", "Cofnij", "", "Edit"},
    {"AkcjaBazaFirst", "Pierwsze nazwisko", "", "Dataset"},
    {"AkcjaBazaPrior", "Poprzednie nazwisko", "", "Dataset"},
    {"AkcjaBazaNext", "Następne nazwisko", "", "Dataset"},
    {"AkcjaBazaLast", "Ostatnie nazwisko", "", "Dataset"},
    {"AkcjaBazaEdycja", "&Edycja", "", "Dataset"},
    {"AkcjaBazaDodaj", "&Dodaj nazwisko", "", "Dataset"},
    {"AkcjaBazaUsun", "&Usuń  nazwisko i dane", "", "Dataset"},
    {"AkcjaBazaPost", "&Zatwierdź", "", "Dataset"},
    {"AkcjaBazaAnuluj", "&Anuluj", "", "Dataset"},
    {"AkcjaBazaOdswierz", "&Odśwież widok", "", "Dataset"},
    {"AkcjaEdycjaTak", "&Tryb zapisu ( tak / nie )", "", "Edycja"},
    {"AkcjaPolePrzeslij", "&Prześlij pole każdemu", "", "Edycja"},
    {"AkcjaPoleWyczysc", "&Wyczyść pole każdemu ", "", "Edycja"},
    {"AkcjaPoleZamien", "&Zamień pole każdemu ", "", "Edycja"},
    {"AkcjaWstawIinne", "Wstaw z kalkulatora i inne", "", "Edycja"},
    {"AkcjaZapiszZmiany", "&Zapisz zmiany", "", "Plik"},
    {"AkcjaDrukPlanszy", "&Drukuj planszę", "", "Plik"},
    {"AkcjaZamknij", "&Koniec", "Alt+X", "Plik"},
    {"AkcjaZakladkiWstaw", "&Wstaw nazwisko do spisu  \"szukaj\"", "", "Szukaj"},
    {"AkcjaZakladkiBezCap", "", "", "Szukaj"},
    {"AkcjaZakladkiCzysc", "&Czyść spis okienka \"szukaj\"", "", "Szukaj"},
    {"AkcjaZnajdzDane", "&Przeszukaj pola danych ", "Ctrl+F", "Szukaj"},
    {"AkcjaZnajdzNext", "Znajdź &następne pole", "F3", "Szukaj"},
    {"AkcjaFiltrWarunki", "&Zadane warunki filtracji", "Alt+F", "Szukaj"},
    {"AkcjaFiltrFiltruj", "&Filtruj - ukryj pozostałych", "Ctrl+Alt+F", "Szukaj"},
    {"AkcjaFiltrInvers", "&Odwróć warunki filtra", "Ctrl+O", "Szukaj"},
    {"AkcjaFiltrUsun", "&Bez filtra - komplet osób", "Ctrl+B", "Szukaj"},
    {"AkcjaPDFaktywuj", "Filtruj wg pola: \"Pole dla Filtra\"", "", "Szukaj"},
    {"AkcjaPDFwyczysc", "Wyczyść  \"Pole dla Filtra\"  każdemu", "", "Szukaj"},
    {"AkcjaPDFzaznacz", "Zaznacz  \"Pole dla Filtra\"  każdemu", "", "Szukaj"},
    {"AkcjaPoprawNazwisko", "&Popraw nazwisko", "", "Osoba"},
    {"AkcjaExportOsoby", "&Kopiuj osobę do schowka", "Ctrl+K", "Osoba"},
    {"AkcjaImportOsoby", "&Wklej osobę ze schowka", "Ctrl+W", "Osoba"},
    {"AkcjaPolaWklej", " Wk&lej komplet pól ze schowka", "", "Osoba"},
    {"AkcjaExportGrupy", "Kopiuj grupę osób do schowka", "", "Osoba"},
    {"AkcjaImportGrupy", "Wklej grupę osób ze schowka", "", "Osoba"},
    {"AkcjaExportArchiwum", " Przesuń grupę  do / z  archiwum ", "", "Osoba"},
    {"AkcjaUsunGrupe", "Usuń grupę osób", "", "Osoba"},
    {"AkcjaPomocTematy", "&Tematy pomocy", "", "Pomoc"},
    {"AkcjaPomocPlansza", "&Pomoc do tej planszy", "F1", "Pomoc"},
    {"AkcjaPomocInformuj", "&Informacja o bazie", "", "Pomoc"},
    {"AkcjaWyslijEmail", "Wyślij e-mail do producenta", "", "Pomoc"},
    {"AkcjaWwwProgramu", "Strona domowa programu", "", "Pomoc"},
    {"AkcjaWwwUpgrade", "Sprawdź czy są aktualizacje", "", "Pomoc"},
    {"AkcjaWazneInfo", "Pobierz ważne informacje", "", "Pomoc"},
    {"AkcjaPomocAbouth", "&Wizytówka - O programie ...", "", "Pomoc"},
    {"AkcjaOknoSzerok", "Zmniejsz &szerokość okna ", "", "Widok"},
    {"AkcjaOknoNormal", " &Standardowe wymiary okna ", "", "Widok"},
    {"AkcjaDaneOsob", "Drukuj / eksportuj  dane osób", "", "Dokument"},
    {"AkcjaPokazeEytorek", "Otwórz lokalny &edytor tekstu", "", "Dokument"},
    {"AkcjaUstawieniaOdswiez", "Odśwież ustawienia w sieci", "", "Ustawienia"},
    {"AkcjaUstawDrukarke", "&Drukarka ...", "", "Ustawienia"},
    {"AkcjaOpcjeDruku", "Opcje druku ...", "", "Ustawienia"},
    {"AkcjaDataDokum", "D&ata na dokumentach", "", "Ustawienia"},
    {"AkcjaFontMono", "&Czcionka tabelek w edytorze ...", "", "Ustawienia"},
    {"AkcjaRozwinKontekst", "...", "", "Rozwin"},
    {"AkcjaRozwinKalendarz", "", "F9", "Rozwin"},
    {"AkcjaRozwinKalkul", "", "F5", "Rozwin"},
};

// The four integer field types. PrzesunAkcja uses them to keep dates out of numeric fields and to
// round calculator results.
bool Calkowite(TtypPola t)
{
    return t == TtypPola::Integer || t == TtypPola::Smallint || t == TtypPola::Largeint || t == TtypPola::AutoInc;
}

// Names are compared without regard to letter case. KolumnaSiatki switches off in-grid editing for
// any column bound to one of these fields.
bool KolumnaBezEdycji(const QString& pole)
{
    for (const char* n : {"NAZWISKO", "IMIE", "CalcFiltr"})
        if (pole.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// The actions exist from construction onward, so Akcja can find every name in kAkcje before Kreuj
// runs. The window deletes itself when closed.
T_matkaPlansz::T_matkaPlansz(QWidget* rodzic) : QMainWindow(rodzic)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  M  A  T  K  A   "));
    BudujAkcje();
    // The default prompt for the old value used by "Zamień pole każdemu". It is a member, so it
    // can be replaced, and PrzeslijPole goes on only when it returns true.
    ZapytajStaryTekst = [this](QString& stary) {
        return EdytujTekst(this, NaglowekKomunikatu + QStringLiteral(" - Zamień pole każdemu"),
                           QStringLiteral("Nastąpi wymiana \"starej\" zawartości pola u tych osób, które mają wpisaną "
                                          "tę \"starą\" zawartość. Nowa wartość figuruje w aktualnie wskazanym polu. "
                                          "Wpisz \"starą\" wartość, którą należy zamienić na nową:"),
                           0, 25, stary, QString(), QStringLiteral("x"));
    };
}

// Puts the dataset's own handlers and listener back, because the dataset may outlive this window.
T_matkaPlansz::~T_matkaPlansz() { OddajZdarzenia(); }

// Every action is registered in Fakcje under its object name. A shortcut is added to the window,
// with window context, only when one is given, so it works from any child of the board.
QAction* T_matkaPlansz::NowaAkcja(const char* nazwa, const QString& tytul, const char* kategoria,
                                  const QKeySequence& skrot)
{
    auto* a = new QAction(tytul, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    a->setProperty("kategoria", QString::fromLatin1(kategoria));
    if (!skrot.isEmpty()) {
        a->setShortcut(skrot);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    Fakcje.insert(a->objectName(), a);
    return a;
}

// The action body and the refresh of action states run in two separate Strzez calls. The refresh
// is skipped while ERR_KREOWANIA is set, that is, before Kreuj has finished or after it has
// failed.
void T_matkaPlansz::WykonajWStrazy(const std::function<void()>& f)
{
    // What the action shows stands over this board, its error too.
    const ToknoAkcji okno(this);
    Strzez([&] {
        PrzedAkcja();
        f();
    });
    Strzez([this] {
        if (!ERR_KREOWANIA)
            UstawAkcje();
    });
}

// Triggers the action only when one of that name exists and is enabled. An unknown name, or an
// action switched off by UstawAkcje, is silently ignored.
void T_matkaPlansz::WykonajAkcje(const QString& nazwa)
{
    if (QAction* a = Akcja(nazwa); a && a->isEnabled())
        a->trigger();
}

// Registers an action made elsewhere so that Akcja and WykonajAkcje can find it. BudujAkcje has
// already run in the constructor, so it does not connect this action.
void T_matkaPlansz::DopiszAkcje(QAction* a) { Fakcje.insert(a->objectName(), a); }

// Reports a program error titled with the action's caption without its shortcut marker. When no
// action has that name, the raw name is used instead.
void T_matkaPlansz::BrakObslugi(const QString& nazwa)
{
    const QAction* a = Akcja(nazwa);
    BladProgramu(TytulBezSkrotu(a ? a->text() : nazwa));
}

// Creates the actions, marks five as checkable, then connects every registered action through a
// name-to-handler map. An action that has no entry in the map is still connected, and it reports a
// program error rather than doing nothing.
void T_matkaPlansz::BudujAkcje()
{
    // An empty shortcut string gives an empty QKeySequence, so NowaAkcja attaches no shortcut for
    // that row.
    for (const TopisAkcji& o : kAkcje)
        NowaAkcja(o.nazwa, QString::fromUtf8(o.tytul), o.kategoria, QKeySequence(QString::fromLatin1(o.skrot)));
    // These names are dereferenced without a check, so each one must stay in kAkcje.
    for (const char* n : {"AkcjaEdycjaTak", "AkcjaFiltrWarunki", "AkcjaFiltrFiltruj", "AkcjaFiltrInvers", "AkcjaFiltrUsun"})
        Akcja(QString::fromLatin1(n))->setCheckable(true);

    // Every dataset navigation handler goes through this check. With no dataset, or an inactive
    // one, the action ends without a message because the text is empty.
    const auto zbior = [this] {
        SprawdzLubPrzerwij(exDaneSet && exDaneSet->Aktywny(), QString());
        return exDaneSet;
    };
    const std::pair<const char*, std::function<void()>> obsluga[] = {
        {"AkcjaTextKopiuj", [] { if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->copy(); }},
        {"AkcjaTextWytnij", [] { if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->cut(); }},
        {"AkcjaTextWklej", [] { if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->paste(); }},
        {"AkcjaTextCofnij", [] { if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->undo(); }},
        {"AkcjaBazaFirst", [zbior] { zbior()->Pierwszy(); }},
        {"AkcjaBazaPrior", [zbior] { zbior()->Poprzedni(); }},
        {"AkcjaBazaNext", [zbior] { zbior()->Nastepny(); }},
        {"AkcjaBazaLast", [zbior] { zbior()->Ostatni(); }},
        {"AkcjaBazaEdycja", [this] { WlaczEdycje(); }},
        {"AkcjaBazaDodaj", [this] { DodajOsobe(); }},
        {"AkcjaBazaUsun", [this] { UsunOsobe(); }},
        // An explicit post never asks.
        {"AkcjaBazaPost", [this, zbior] { ServisPost.CichyZapis(); ZatwierdzDSlubBlad(zbior()); }},
        {"AkcjaBazaAnuluj", [zbior] { if (zbior()->JestEdycja()) zbior()->Anuluj(); }},
        {"AkcjaBazaOdswierz", [this] { OdswiezWidok(); }},
        {"AkcjaEdycjaTak", [this] { TrybZapisu(); }},
        {"AkcjaPolePrzeslij", [this] { PrzeslijPoleAkcja(false); }},
        {"AkcjaPoleZamien", [this] { PrzeslijPoleAkcja(true); }},
        {"AkcjaPoleWyczysc", [this] { WyczyscPoleAkcja(); }},
        {"AkcjaWstawIinne", [this] {
             // As in every message in this file, '|' separates the lines.
             Komunikat(QStringLiteral("Wstaw wynik z kalkulatora - F5|Wstaw datę z kalendarza   - F9|i inne dodatkowe "
                                      "funkcje|są wywoływane na planszy|prawym przyciskiem myszki."));
         }},
        {"AkcjaZapiszZmiany", [this] { ZapiszZmianyAkcja(); }},
        {"AkcjaZamknij", [this] { close(); }},
        {"AkcjaDrukPlanszy", [this] {
             // The callback lets the board switch its appearance before and after the page is
             // printed.
             DrukujPlansze(this, exStronice, QStringLiteral("Wydruk planszy"), [this](bool przed) { WygladDoWydruku(przed); });
         }},
        {"AkcjaZakladkiWstaw", [this] { WstawDoSzukaj(); }},
        {"AkcjaZakladkiBezCap", [this] { WstawDoSzukaj(); }},
        {"AkcjaZakladkiCzysc", [this] { if (exCboSzukaj) exCboSzukaj->clear(); }},
        {"AkcjaZnajdzDane", [this] { SzukajWPolach(false); }},
        {"AkcjaZnajdzNext", [this] { SzukajWPolach(true); }},
        {"AkcjaFiltrWarunki", [this] {
             // Pending edits are posted (the user is asked) before the filter conditions change.
             // Without a filter object, which only HakFiltraPlanszy supplies, the action reports
             // missing handling.
             ZapiszZmianyLubPrzerwij();
             if (!FiltrPK)
                 return BrakObslugi(QStringLiteral("AkcjaFiltrWarunki"));
             // The conditions are kept through the installation's technical database, not the
             // firm's database.
             FiltrPK->Warunki(this, *Firma().Instalacja().BazaTechniczna().Baza(),
                              NaglowekKomunikatu + QStringLiteral(" - filtrowanie ( selekcja ) osób"));
         }},
        {"AkcjaFiltrFiltruj", [this] { ZapiszZmianyLubPrzerwij(); WlaczFiltr(1); }},
        {"AkcjaFiltrInvers", [this] { ZapiszZmianyLubPrzerwij(); WlaczFiltr(2); }},
        {"AkcjaFiltrUsun", [this] { ZapiszZmianyLubPrzerwij(); WylaczFiltr(); }},
        {"AkcjaPDFaktywuj", [this] {
             // Filters by the marker column. The board kind chooses between the HR marker and the
             // payroll marker, matching TytulZnacznika.
             ZapiszZmianyLubPrzerwij();
             if (!FiltrPK)
                 return BrakObslugi(QStringLiteral("AkcjaPDFaktywuj"));
             // TytulZnacznika gives the caption of the marker field for this board kind.
             FiltrPK->FiltrujWgZnacznika(ToKadryLubArchiwum, TytulZnacznika());
         }},
        {"AkcjaPDFwyczysc", [this] {
             // A declined question ends the action silently. The filter, which may be filtering by
             // this very marker, is switched off before the marker changes for everyone.
             SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("!Czy na pewno wyczyścić pole:|    \"%1\"|na planszach "
                                                              "wszystkich osób ?").arg(TytulZnacznika())), QString());
             WylaczFiltr();
             exModulik->ZaznaczWszystkie(false);
         }},
        {"AkcjaPDFzaznacz", [this] {
             // The same pattern as clearing the marker, but every person's marker is set instead.
             SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("!Czy na pewno zaznaczyć pole:|    \"%1\"|na planszach "
                                                              "wszystkich osób ?").arg(TytulZnacznika())), QString());
             WylaczFiltr();
             exModulik->ZaznaczWszystkie(true);
         }},
        {"AkcjaPoprawNazwisko", [this] { PoprawNazwisko(); }},
        {"AkcjaExportOsoby", [this] { KopiujOsobeDoSchowka(*this); }},
        {"AkcjaImportOsoby", [this] { WklejOsobeZeSchowka(*this); }},
        {"AkcjaPolaWklej", [this] { WklejPolaZeSchowka(*this); }},
        {"AkcjaExportGrupy", [this] { KopiujGrupeDoSchowka(*this); }},
        {"AkcjaImportGrupy", [this] { WklejGrupeZeSchowka(*this); }},
        {"AkcjaDaneOsob", [this] { DrukujDaneOsob(*this); }},
        {"AkcjaExportArchiwum", [this] { PrzesunGrupeArchiwum(); }},
        {"AkcjaUsunGrupe", [this] { UsunGrupe(); }},
        {"AkcjaPomocTematy", [] { PokazPomoc(0); }},
        {"AkcjaPomocPlansza", [this] {
             // F1 gives help for the active window, such as a dialog open over the board, or for
             // the board itself when no window is active.
             const QWidget* w = QApplication::activeWindow();
             PokazPomoc(TematPomocy(w ? w : this));
         }},
        {"AkcjaPomocInformuj", [this] { InformacjaOBazie(); }},
        {"AkcjaOknoSzerok", [this] { resize(MemoClientWidth * 4 / 7, height()); }},
        {"AkcjaOknoNormal", [this] { resize(MemoClientWidth, MemoClientHeight); }},
        {"AkcjaUstawieniaOdswiez", [this] { OdswiezUstawienia(); }},
        {"AkcjaDataDokum", [this] { DataNaDokumentach(); }},
        {"AkcjaUstawDrukarke", [this] { UstawDrukarkeDokumentow(this, false); }},
        {"AkcjaOpcjeDruku", [this] { UstawDrukarkeDokumentow(this, true); }},
        {"AkcjaPomocAbouth", [this] { PokazOprogramie(this, Firma().Instalacja().Serwis().internet); }},
        {"AkcjaWyslijEmail", [this] { if (ModulApli) ModulApli->MailZprogramu(Firma().Instalacja().Serwis().internet); }},
        {"AkcjaWwwProgramu", [this] { if (ModulApli) ModulApli->WWWdomowa(Firma().Instalacja().Serwis().internet); }},
        {"AkcjaWwwUpgrade", [this] { if (ModulApli) ModulApli->WWWusersInfo(Firma().Instalacja().Serwis().internet); }},
        {"AkcjaPokazeEytorek", [this] { LokalnyEdytor().showNormal(); }},
        {"AkcjaWazneInfo", [this] {
             // The hook is required here, and WymagajProgramu is called first when it is empty.
             WymagajProgramu(static_cast<bool>(HakWaznychInformacji), QStringLiteral("Pobierz ważne informacje"));
             HakWaznychInformacji(this, Firma().Instalacja().Serwis().internet);
         }},
        {"AkcjaFontMono", [] {}},
        {"AkcjaRozwinKontekst", [this] { RozwinKontekst(-1); }},
        {"AkcjaRozwinKalendarz", [this] { PrzesunAkcja(9); }},
        {"AkcjaRozwinKalkul", [this] { PrzesunAkcja(5); }},
    };
    // The handlers are looked up by object name, so a caption or shortcut can change in kAkcje
    // without touching this map.
    QHash<QString, std::function<void()>> mapa;
    for (const auto& [n, f] : obsluga)
        mapa.insert(QString::fromLatin1(n), f);
    for (QAction* a : std::as_const(Fakcje)) {
        const QString nazwa = a->objectName();
        std::function<void()> f = mapa.value(nazwa);
        // A table row with no handler still gets a connection, and it reports the missing handling
        // when triggered.
        if (!f)
            f = [this, nazwa] { BrakObslugi(nazwa); };
        // Each handler is captured by value and runs through WykonajWStrazy, so every action also
        // refreshes the action states afterward.
        connect(a, &QAction::triggered, this, [this, f] { WykonajWStrazy(f); });
    }
}

namespace {

// Throws EMojeBledy naming the board. It is used both by Kreuj and by every later call to Firma().
[[noreturn]] void BrakFirmy(const TmetkaMatki& metka)
{
    throw EMojeBledy(QStringLiteral("Plansza \"%1\" nie ma otwartej firmy.").arg(metka.NazPlanszy));
}

} // namespace

// A board without a firm throws here instead of dereferencing null, so each use of Firma() in an
// action ends with that error.
Tfirma& T_matkaPlansz::Firma() const
{
    if (!Fmetka.Firma)
        BrakFirmy(Fmetka);
    return *Fmetka.Firma;
}

Polaczenie* T_matkaPlansz::BazaFirmy() const { return Firma().Baza(); }

// Returns false when PodlaczDane leaves any required part unset. ERR_KREOWANIA then stays true, so
// closeEvent closes without questions and WykonajWStrazy does not call UstawAkcje.
bool T_matkaPlansz::Kreuj(const TmetkaMatki& metka)
{
    // Set first and cleared only at the very end, so any throw or early return in between leaves
    // the board marked as not created.
    ERR_KREOWANIA = true;
    // Refused before anything is set up: no module may look for a firm elsewhere.
    if (!metka.Firma)
        BrakFirmy(metka);
    Fmetka = metka;
    const TtypPlanszy typ = Fmetka.TypPlanszy;
    // The four kind flags are exclusive. The two combined flags group HR with archive, and payroll
    // list with list set.
    ToPlanszaArchiwum = typ == tpArchiwum;
    ToPlanszaKadrowa = typ == tpKadrowa;
    ToPlanszaListy = typ == tpPlacowa;
    ToPlanszaZestawu = typ == tpZestawu;
    ToKadryLubArchiwum = ToPlanszaArchiwum || ToPlanszaKadrowa;
    ToListaLubZestList = ToPlanszaListy || ToPlanszaZestawu;
    NaglowekKomunikatu = Fmetka.NazPlanszy;
    setWindowTitle(Fmetka.NazPlanszy);
    TytulRaportuPlanszy = Fmetka.NazPlanszy;
    LegalnyInsert = false;
    ZapisDozwolony = true;
    AktualnieZapis = AktualnieFiltr = TrwaDrukowanie = false;
    ParametrySzukania.Czysc();
    // The help topic depends on the board kind: 4000 for HR and archive, 5000 for a payroll list,
    // and 6000 for a list set.
    UstawTematPomocy(this, ToKadryLubArchiwum ? 4000 : ToPlanszaListy ? 5000 : 6000);
    DlgCzekaj = new TDlgCzekaj(this);

    // All the parts are cleared before PodlaczDane, so the check below sees only what this call
    // set, not what a previous call left.
    exModulik.reset();
    exDaneSet = nullptr;
    exStronice = nullptr;
    exSiatka = nullptr;
    exCboSzukaj = nullptr;
    exPanTytuly = nullptr;
    exButtNext = exButtPrior = nullptr;
    exPopPDF = nullptr;
    PodlaczDane();
    QApplication::processEvents();
    if (!exModulik || !exDaneSet || !exStronice || !exSiatka || !exCboSzukaj || !exPanTytuly || !exButtNext ||
        !exButtPrior || !exPopPDF)
        return false;

    // Posting asks by default. Silent posts switch this off only for their own duration.
    ServisPost.StanPytaj();
    exOpisyPol = exModulik->OpisyPol();
    // FiltrPK stays empty without the hook. JestFiltr and WylaczFiltr then fall back to the
    // dataset's own filter flag.
    if (HakFiltraPlanszy)
        FiltrPK = HakFiltraPlanszy(*this, *exModulik);
    // The handlers are taken over before any signal is connected, so the first insert or post
    // already passes through the board's checks.
    PrzejmijZdarzenia();

    // Records whether the grid was editable at all. KolumnaSiatki changes the edit triggers only
    // when it was.
    exSiatkaOpcjaEdit = exSiatka->editTriggers() != QAbstractItemView::NoEditTriggers;
    // The filter catches the grid's key presses, so Insert and Ctrl+Delete reach KlawiszSiatki
    // before the grid handles them.
    exSiatka->installEventFilter(this);
    PodlaczPrzeciaganie(*this);
    PodlaczDaneOsob(*this);
    connect(exSiatka->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this] { Strzez([this] { KolumnaSiatki(); }); });
    connect(exSiatka, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { WykonajWStrazy([this, i] { KliknietoZnacznik(i); }); });
    // A click on the header of the CalcFiltr column opens the marker menu at the grid's top edge,
    // 90 scaled pixels from its left.
    connect(exSiatka->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolumna) {
        const int pole = exSiatka->PoleKolumny(kolumna);
        if (pole >= 0 && pole < exDaneSet->LiczbaPol() &&
            exDaneSet->PoleNr(pole)->NazwaPola().compare(QLatin1String("CalcFiltr"), Qt::CaseInsensitive) == 0)
            exPopPDF->popup(exSiatka->mapToGlobal(QPoint(SkalujWartosc(90, this), 0)));
    });
    exStronice->setCurrentIndex(0);
    // The search runs on every change of the text, typed or picked, and each run posts pending
    // edits first.
    connect(exCboSzukaj, &QComboBox::editTextChanged, this,
            [this](const QString& t) { WykonajWStrazy([this, t] { SzukajNazwiska(t); }); });
    // Holding the next or previous button repeats it every 400 ms.
    for (QToolButton* b : {exButtPrior, exButtNext}) {
        b->setAutoRepeat(true);
        b->setAutoRepeatInterval(400);
    }
    UstawWygladFormy(this);
    // The standard window size is 700 by 530 at 96 dpi, scaled. AkcjaOknoNormal and
    // AkcjaOknoSzerok work from these values.
    MemoClientWidth = SkalujWartosc(700, this);
    MemoClientHeight = SkalujWartosc(530, this);
    resize(MemoClientWidth, MemoClientHeight);
    UstawMenu();
    // When the title panel floats over the pages, it is placed 2 pixels above them at their full
    // width. resizeEvent keeps the width in step.
    if (PanelNadStronami())
        exPanTytuly->setGeometry(exStronice->x(), exStronice->y() - 2, exStronice->width(), exPanTytuly->height());
    // The listener handle is kept so that OddajZdarzenia can remove exactly this listener.
    FsluchaczZbioru = exDaneSet->DodajSluchacza([this](TzdarzenieZbioru) { Strzez([this] { UstawAkcje(); }); });
    // Action states are refreshed whenever focus moves into this window, including from another
    // board.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* teraz) {
        if (teraz && teraz->window() == this)
            Strzez([this] { UstawAkcje(); });
    });
    ERR_KREOWANIA = false;
    QApplication::processEvents();
    return true;
}

// Must follow a successful Kreuj. The search fields are collected only after OtworzDane, because
// ZnajdzPole needs the dataset's fields.
void T_matkaPlansz::START(QPoint punkt)
{
    move(punkt);
    OtworzDane();
    QApplication::processEvents();
    UstalPolaDlaSzukaj();
    UstawAkcje();
    show();
    QApplication::processEvents();
    PoPokazaniu();
}

// The board keeps the dataset's own handlers and runs them inside its own.
void T_matkaPlansz::PrzejmijZdarzenia()
{
    // The original handlers are stored before they are wrapped. FzbiorZdarzen records which
    // dataset they came from, so OddajZdarzenia knows where to put them back.
    ZbiorDanych* ds = exDaneSet;
    FzbiorZdarzen = ds;
    Pamietana_PrzedWstawieniem = ds->PrzedWstawieniem;
    Pamietana_PrzedZapisem = ds->PrzedZapisem;
    Pamietana_AfterPost = ds->PoZapisie;
    Pamietana_AftrDelete = ds->PoUsunieciu;
    // The insert flag lets exactly one insert through and is cleared at once. An active filter is
    // switched off before the new row appears. The original handler runs last.
    ds->PrzedWstawieniem = [this](ZbiorDanych& z) {
        // Rows are added only by the board's own operations.
        if (!LegalnyInsert)
            Przerwij();
        LegalnyInsert = false;
        if (JestFiltr())
            WylaczFiltr();
        if (Pamietana_PrzedWstawieniem)
            Pamietana_PrzedWstawieniem(z);
    };
    // When the module posts silently, the question is skipped. Otherwise PrzedPost decides whether
    // to ask using kPytanieZapisu, and the original handler runs only after that.
    ds->PrzedZapisem = [this](ZbiorDanych& z) {
        if (exModulik->CichyPost())
            ServisPost.StanCichy();
        ServisPost.PrzedPost([this] { return PotwierdzOK(kPytanieZapisu); });
        if (Pamietana_PrzedZapisem)
            Pamietana_PrzedZapisem(z);
    };
    // Wrapped only so that OddajZdarzenia has a uniform set of handlers to restore. It adds
    // nothing to the original.
    ds->PoZapisie = [this](ZbiorDanych& z) {
        if (Pamietana_AfterPost)
            Pamietana_AfterPost(z);
    };
    // Only payroll list boards renumber after a delete. This runs after the original handler.
    // Other boards keep the dataset's handler as it was.
    if (ToPlanszaListy)
        ds->PoUsunieciu = [this](ZbiorDanych& z) {
            if (Pamietana_AftrDelete)
                Pamietana_AftrDelete(z);
            exModulik->PoUsunieciuOsoby();
        };
}

// Does nothing when the handlers were never taken over, for example when Kreuj failed before
// PrzejmijZdarzenia.
void T_matkaPlansz::OddajZdarzenia()
{
    if (!FzbiorZdarzen)
        return;
    FzbiorZdarzen->UsunSluchacza(FsluchaczZbioru);
    FzbiorZdarzen->PrzedWstawieniem = Pamietana_PrzedWstawieniem;
    FzbiorZdarzen->PrzedZapisem = Pamietana_PrzedZapisem;
    FzbiorZdarzen->PoZapisie = Pamietana_AfterPost;
    FzbiorZdarzen->PoUsunieciu = Pamietana_AftrDelete;
    FzbiorZdarzen = nullptr;
}

// ------------------------------------------------------------------ messages

void T_matkaPlansz::Komunikat(const QString& tekst) const
{
    // Every message carries the board's name as its header. The message functions take a non-const
    // window, hence the const_cast.
    KomunikatOknaNagl(const_cast<T_matkaPlansz*>(this), NaglowekKomunikatu, tekst);
}
bool T_matkaPlansz::PytanieTak(const QString& tekst) const
{
    return PytanieTakNieOknaNagl(const_cast<T_matkaPlansz*>(this), NaglowekKomunikatu, tekst, 1);
}
bool T_matkaPlansz::PytanieNie(const QString& tekst) const
{
    return PytanieTakNieOknaNagl(const_cast<T_matkaPlansz*>(this), NaglowekKomunikatu, tekst, 2);
}
bool T_matkaPlansz::PotwierdzOK(const QString& tekst) const
{
    return PytanieOkAnulujOknaNagl(const_cast<T_matkaPlansz*>(this), NaglowekKomunikatu, tekst, 1);
}
bool T_matkaPlansz::PotwierdzAnuluj(const QString& tekst) const
{
    return PytanieOkAnulujOknaNagl(const_cast<T_matkaPlansz*>(this), NaglowekKomunikatu, tekst, 2);
}
// As MoznaZamknac uses it: 1 means yes, 2 means no, and any other value means cancel. domyslny
// selects the preselected answer.
int T_matkaPlansz::PytanieTakNieAnuluj(const QString& tekst, int domyslny) const
{
    return PytanieTakNieAnulujOknaNagl(const_cast<T_matkaPlansz*>(this), NaglowekKomunikatu, tekst, domyslny);
}
// The text is shown only when it is not empty. A text in which KodKomunikatu finds no code gets
// "X" put in front, like the texts passed here that already start with "X". Przerwij then ends the
// action.
void T_matkaPlansz::SprawdzLubPrzerwij(bool warunek, const QString& tekst) const
{
    if (warunek)
        return;
    if (!tekst.isEmpty())
        KomunikatOknaNagl(const_cast<T_matkaPlansz*>(this), NaglowekKomunikatu,
                          KodKomunikatu(tekst) ? tekst : QStringLiteral("X") + tekst);
    Przerwij();
}

// ------------------------------------------------------------------- posting

bool T_matkaPlansz::TrwaEdycja() const { return exDaneSet && exDaneSet->JestEdycja(); }

// Pending edits are confirmed (asking) or the operation does not run; a
// failed post is shown, the row stays in edit and the operation ends.
void T_matkaPlansz::ZapiszZmianyLubPrzerwij()
{
    // Asking is forced on first, so this post always asks. A refusal calls PostAbort and ends the
    // action; any other error is shown, asking is restored and the action ends.
    ServisPost.StanPytaj();
    if (!TrwaEdycja())
        return;
    try {
        ZatwierdzDSlubBlad(exDaneSet);
    } catch (const EPrzerwanie&) {
        ServisPost.PostAbort();
        Przerwij();
    } catch (...) {
        ServisPost.StanPytaj();
        ObsluzWyjatekWejscia();
        Przerwij();
    }
}

// Posts the board's own change without asking. The Pytaj guard turns asking back on for every
// exit, including a throw. EPrzerwanie passes through unchanged; any other error is shown and then
// ends the action.
void T_matkaPlansz::ZapiszZmiany()
{
    ServisPost.StanCichy();
    struct Pytaj {
        TservPost& s;
        ~Pytaj() { s.StanPytaj(); }
    } pytaj{ServisPost};
    if (!TrwaEdycja())
        return;
    try {
        ZatwierdzDSlubBlad(exDaneSet);
    } catch (const EPrzerwanie&) {
        throw;
    } catch (...) {
        ObsluzWyjatekWejscia();
        Przerwij();
    }
}

// Needs exStronice, exDaneSet and Wiazania set. The controls built on the pages are then bound to
// their fields by name.
TstronyZbudowane T_matkaPlansz::BudujStronyKarty(std::span<const TpoleStrony> tabela, TukladStron uklad,
                                                 const TtworcaKontrolki& wlasne)
{
    TstronyZbudowane z = BudujStronyPlanszy(exStronice, tabela, uklad, *exDaneSet, wlasne);
    Wiazania->PrzywiazPoNazwach(exStronice);
    return z;
}

// Returns true when the row is already in edit, false when there is no dataset, and otherwise
// whatever EdytujDS reports.
bool T_matkaPlansz::WlaczEdycje()
{
    if (!exDaneSet || TrwaEdycja())
        return exDaneSet != nullptr;
    return EdytujDS(exDaneSet);
}

// ------------------------------------------------------------------ actions

bool T_matkaPlansz::JestFiltr() const
{
    if (FiltrPK)
        return FiltrPK->Wlaczony();
    return exDaneSet && exDaneSet->Filtrowany();
}

void T_matkaPlansz::WylaczFiltr()
{
    if (FiltrPK)
        FiltrPK->Wylacz();
    else if (exDaneSet && exDaneSet->Filtrowany())
        exDaneSet->UstawFiltrowany(false);
}

// A mode of 0 switches the filter off, 1 filters, and 2 filters with the conditions inverted.
// Modes 1 and 2 need FiltrPK.
void T_matkaPlansz::WlaczFiltr(int tryb)
{
    if (tryb == 0)
        return WylaczFiltr();
    if (!FiltrPK)
        return BrakObslugi(tryb == 1 ? QStringLiteral("AkcjaFiltrFiltruj") : QStringLiteral("AkcjaFiltrInvers"));
    FiltrPK->Wlacz(tryb == 2);
}

QString T_matkaPlansz::TytulZnacznika() const
{
    return ToKadryLubArchiwum ? QStringLiteral("Pole Kadr dla FILTRA") : QStringLiteral("Pole Płac dla FILTRA");
}

// Derives every action state from the dataset and the flags. It runs after each action, on every
// dataset event and on each focus change into the window, so it must stay cheap and must not throw
// while exDaneSet is set.
void T_matkaPlansz::UstawAkcje()
{
    if (!exDaneSet)
        return;
    AktualnieFiltr = JestFiltr();
    // Writing is possible only when the board allows it at all, the dataset is active and the
    // dataset is not read-only.
    AktualnieZapis = ZapisDozwolony && exDaneSet->Aktywny() && !exDaneSet->TylkoDoOdczytu;
    exSiatka->UstawTylkoDoOdczytu(!AktualnieZapis);
    // The bound controls are toggled only when their lock disagrees with the writing state, that
    // is, when a lock equal to AktualnieZapis means they are wrong.
    if (Wiazania && Wiazania->Zablokowane() == AktualnieZapis)
        Wiazania->Zablokuj(!AktualnieZapis);
    // When writing is not allowed at all, the writing actions are hidden. The next loop only
    // enables or disables them.
    for (const char* n : {"AkcjaZapiszZmiany", "AkcjaBazaDodaj", "AkcjaBazaUsun", "AkcjaBazaPost", "AkcjaBazaAnuluj",
                          "AkcjaBazaOdswierz", "AkcjaEdycjaTak", "AkcjaImportOsoby", "AkcjaImportGrupy",
                          "AkcjaUsunGrupe", "AkcjaPolePrzeslij", "AkcjaPoleWyczysc", "AkcjaPoleZamien",
                          "AkcjaPolaWklej", "AkcjaRozwinKontekst", "AkcjaRozwinKalendarz", "AkcjaRozwinKalkul"})
        Akcja(QString::fromLatin1(n))->setVisible(ZapisDozwolony);
    for (const char* n : {"AkcjaZapiszZmiany", "AkcjaImportOsoby", "AkcjaImportGrupy", "AkcjaUsunGrupe",
                          "AkcjaPolePrzeslij", "AkcjaPoleWyczysc", "AkcjaPoleZamien", "AkcjaPolaWklej",
                          "AkcjaRozwinKontekst", "AkcjaRozwinKalendarz", "AkcjaRozwinKalkul", "AkcjaExportArchiwum"})
        Akcja(QString::fromLatin1(n))->setEnabled(AktualnieZapis);
    Akcja(QStringLiteral("AkcjaEdycjaTak"))->setChecked(AktualnieZapis);
    QAction* popraw = Akcja(QStringLiteral("AkcjaPoprawNazwisko"));
    popraw->setVisible(ToKadryLubArchiwum);
    popraw->setEnabled(ToKadryLubArchiwum && AktualnieZapis);
    // Only a module that can move people to or from the archive shows the group move.
    Akcja(QStringLiteral("AkcjaExportArchiwum"))->setVisible(exModulik->PrzesuwaArchiwum());
    // The two filter actions act like radio items. Inverted conditions check "Odwróć", otherwise
    // "Filtruj" is checked, and "Bez filtra" is checked only when no filter is on.
    const bool odwr = FiltrPK && FiltrPK->Odwrocony();
    Akcja(QStringLiteral("AkcjaFiltrWarunki"))->setChecked(AktualnieFiltr);
    Akcja(QStringLiteral("AkcjaFiltrFiltruj"))->setChecked(AktualnieFiltr && !odwr);
    Akcja(QStringLiteral("AkcjaFiltrInvers"))->setChecked(AktualnieFiltr && odwr);
    Akcja(QStringLiteral("AkcjaFiltrUsun"))->setChecked(!AktualnieFiltr);
    for (const char* n : {"AkcjaPDFwyczysc", "AkcjaPDFzaznacz", "AkcjaZakladkiCzysc"})
        Akcja(QString::fromLatin1(n))->setEnabled(true);
    // The caption shows the document date currently set in the installation.
    Akcja(QStringLiteral("AkcjaDataDokum"))->setText(QStringLiteral("Data dla dokumentów: ") +
                                                          Firma().Instalacja().DataDokumentow());
    for (const char* n : {"AkcjaDaneOsob", "AkcjaPokazeEytorek", "AkcjaUstawieniaOdswiez"})
        Akcja(QString::fromLatin1(n))->setEnabled(!TrwaDrukowanie);
}

// ------------------------------------------------------------------ keyboard

void T_matkaPlansz::keyPressEvent(QKeyEvent* e)
{
    // Keys go to the focused widget when it handles its own navigation (views, combo boxes, text
    // editors) or when there are no pages. Elsewhere PageDown and PageUp cycle the pages with
    // wrap: with 3 pages, PageDown on index 2 gives (2+1)%3 = 0, and PageUp on index 0 gives
    // (0+3-1)%3 = 2.
    QWidget* f = QApplication::focusWidget();
    if (!f || qobject_cast<QAbstractItemView*>(f) || qobject_cast<QComboBox*>(f) ||
        qobject_cast<QPlainTextEdit*>(f) || qobject_cast<QTextEdit*>(f) || !exStronice) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    const int n = exStronice->count();
    switch (e->key()) {
    case Qt::Key_PageDown:
        if (n > 0)
            exStronice->setCurrentIndex((exStronice->currentIndex() + 1) % n);
        break;
    case Qt::Key_PageUp:
        if (n > 0)
            exStronice->setCurrentIndex((exStronice->currentIndex() + n - 1) % n);
        break;
    // Up moves focus back; Down and Enter move it forward, as Tab would.
    case Qt::Key_Up: focusNextPrevChild(false); break;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextPrevChild(true); break;
    default: QMainWindow::keyPressEvent(e); return;
    }
    e->accept();
}

bool T_matkaPlansz::KlawiszSiatki(QKeyEvent* e)
{
    // The insert flag is cleared on every grid key, so no earlier permission can carry over into a
    // key-driven insert.
    LegalnyInsert = false;
    if (exSiatka->TylkoOdczyt())
        return false;
    // Insert adds a person only without modifiers. Ctrl+Delete also matches with other modifiers
    // held. Returning true keeps the key from the grid.
    if (e->key() == Qt::Key_Insert && e->modifiers() == Qt::NoModifier) {
        WykonajWStrazy([this] { DodajOsobe(); });
        return true;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier)) {
        WykonajWStrazy([this] { UsunOsobe(); });
        return true;
    }
    return false;
}

bool T_matkaPlansz::eventFilter(QObject* o, QEvent* e)
{
    // Only the grid's key presses are intercepted. Every other event goes to the base handling.
    if (o == exSiatka && e->type() == QEvent::KeyPress)
        return StrzezWynik(true, [&] { return KlawiszSiatki(static_cast<QKeyEvent*>(e)); });
    return QMainWindow::eventFilter(o, e);
}

// Names are changed only through the name dialog.
void T_matkaPlansz::KolumnaSiatki()
{
    if (!exSiatkaOpcjaEdit)
        return;
    const int pole = exSiatka->PoleKolumny(exSiatka->currentIndex().column());
    const bool bez = pole >= 0 && pole < exDaneSet->LiczbaPol() && KolumnaBezEdycji(exDaneSet->PoleNr(pole)->NazwaPola());
    // Any other column gets double-click, the edit key and any typed key as ways to start editing.
    exSiatka->setEditTriggers(bez ? QAbstractItemView::NoEditTriggers
                                  : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed);
}

void T_matkaPlansz::KliknietoZnacznik(const QModelIndex& i)
{
    // Only clicks in the CalcFiltr column count. The marker is flipped and just that column is
    // repainted.
    const int pole = exSiatka->PoleKolumny(i.column());
    if (pole < 0 || pole >= exDaneSet->LiczbaPol() ||
        exDaneSet->PoleNr(pole)->NazwaPola().compare(QLatin1String("CalcFiltr"), Qt::CaseInsensitive) != 0)
        return;
    exModulik->OdwrocZaznaczenie();
    exSiatka->OdswiezKolumne(i.column());
}

// The title panel is laid over the pages unless a layout places it.
bool T_matkaPlansz::PanelNadStronami() const
{
    // The panel counts as floating only when it shares the pages' parent and that parent has no
    // layout, or has one that does not hold the panel.
    if (!exPanTytuly || !exStronice || exPanTytuly->parentWidget() != exStronice->parentWidget())
        return false;
    const QLayout* uklad = exPanTytuly->parentWidget()->layout();
    return !uklad || uklad->indexOf(exPanTytuly) < 0;
}

void T_matkaPlansz::resizeEvent(QResizeEvent* e)
{
    // Keeps a floating title panel as wide as the pages.
    QMainWindow::resizeEvent(e);
    if (PanelNadStronami())
        exPanTytuly->resize(exStronice->width(), exPanTytuly->height());
}

// ------------------------------------------------------------------- closing

bool T_matkaPlansz::MoznaZamknac()
{
    // A disabled or printing board asks before closing. Its last argument selects the preselected
    // answer.
    if ((!isEnabled() || TrwaDrukowanie) &&
        !PytanieNie(QStringLiteral("Aktualnie plansza jest zablokowana przez ważny proces,|którego nie należy przerywać "
                                   "( lub na skutek błędu )||          Czy mimo wszystko zamknąć planszę ?")))
        return false;
    if (TrwaEdycja()) {
        // With an edit pending: yes posts silently and stays open if the post is refused, no
        // cancels the edit, and anything else keeps the board open.
        switch (PytanieTakNieAnuluj(kPytanieZapisu, 1)) {
        case 1:
            // A post that fails keeps the board open with its edits.
            try {
                ZapiszZmiany();
            } catch (const EPrzerwanie&) {
                return false;
            }
            break;
        case 2: AnulujDS(exDaneSet); break;
        default: return false;
        }
    }
    // The filter is switched off and the module closes everything before the window may go.
    WylaczFiltr();
    exModulik->ZamknijCalosc();
    return true;
}

void T_matkaPlansz::closeEvent(QCloseEvent* e)
{
    // A board whose creation failed closes without questions, because its parts may be missing.
    if (ERR_KREOWANIA) {
        e->accept();
        return;
    }
    // The close is accepted only when MoznaZamknac returns true. StrzezWynik is given false here
    // as its first argument.
    if (StrzezWynik(false, [this] { return MoznaZamknac(); }))
        e->accept();
    else
        e->ignore();
}

// ------------------------------------------------------------ adding persons

void T_matkaPlansz::PoDodaniuRekordu(const Tgodnosc&)
{
    // A new person's data check boxes are all set to "0", so each one starts unchecked. Check
    // boxes bound to non-data fields are skipped.
    if (!Wiazania)
        return;
    for (int i = 0; i < Wiazania->Ile(); ++i)
        if (qobject_cast<QCheckBox*>(Wiazania->Kontrolka(i)))
            if (Pole* p = Wiazania->PoleKontrolki(Wiazania->Kontrolka(i)); p && p->JestDanych())
                p->UstawTekst(QStringLiteral("0"));
}

bool T_matkaPlansz::EdycjaNazwiska(bool nowa, Tgodnosc& G)
{
    // Without the hook, both adding and renaming report missing handling and return false.
    if (!HakEdycjiNazwiska) {
        BrakObslugi(nowa ? QStringLiteral("AkcjaBazaDodaj") : QStringLiteral("AkcjaPoprawNazwisko"));
        return false;
    }
    return HakEdycjiNazwiska(this, nowa ? QStringLiteral("Wpisz nazwisko i imię") : QStringLiteral("Popraw nazwisko"),
                             nowa, G);
}

// The order matters: post pending edits, ask for the name, refuse or confirm a duplicate, insert,
// write the name and defaults, post silently, and finally renumber through the module. A refusal
// at any step ends the action before anything is written.
void T_matkaPlansz::DodajOsobe()
{
    ZapiszZmianyLubPrzerwij();
    Godnosc.Wyczysc();
    SprawdzLubPrzerwij(EdycjaNazwiska(true, Godnosc), QString());
    // A person already present goes ahead only when PowtornaOsoba allows a second entry.
    SprawdzLubPrzerwij(!JestOsoba(Godnosc) || PowtornaOsoba(), QString());
    SprawdzLubPrzerwij(LegalneWstawienie(), QString());
    WpiszOsobe(true, true, false);
    ZapiszZmiany();
    exModulik->PoDodaniuOsoby();
}

// The search runs over every person: the filter is switched off and stays off. Controls are
// disconnected meanwhile, and the guard reconnects them on any exit. When the person is found, the
// cursor stays on them; when not found, it returns to the row it left, if that row still exists.
bool T_matkaPlansz::JestOsoba(const Tgodnosc& G)
{
    exDaneSet->WylaczKontrolki();
    struct Wlacz {
        ZbiorDanych* z;
        ~Wlacz() { z->WlaczKontrolki(); }
    } wlacz{exDaneSet};
    const QByteArray byl = exDaneSet->Zakladka();
    if (JestFiltr())
        WylaczFiltr();
    const bool jest = exModulik->SzukajGodnosci(G);
    if (!jest && !byl.isEmpty() && exDaneSet->ZakladkaIstnieje(byl))
        exDaneSet->IdzDoZakladki(byl);
    return jest;
}

bool T_matkaPlansz::PowtornaOsoba()
{
    // HR and archive boards never accept a duplicate. Payroll boards ask only when the firm's
    // DublowanOsob parameter allows duplicates, and refuse otherwise.
    const QString kto = Godnosc.Formatuj(QStringLiteral("%s"), false, QStringLiteral(" "));
    if (ToKadryLubArchiwum) {
        Komunikat(QStringLiteral("Nie można wprowadzić osoby|\"%1\"|Taka osoba jest już wpisana||Jeśli jej nie "
                                 "pokazano, to|może być w archiwum/kadrach")
                      .arg(kto));
        return false;
    }
    if (Firma().Parametry().DublowanOsob)
        return PytanieNie(QStringLiteral("Osoba  \"%1\"  jest już wpisana|Czy chcesz wprowadzić osobę po raz drugi ?")
                              .arg(kto));
    Komunikat(QStringLiteral("Nie można wprowadzić osoby|\"%1\"|Taka osoba jest już wpisana").arg(kto));
    return false;
}

bool T_matkaPlansz::LegalneWstawienie()
{
    // The flag is set just around the insert, so the wrapped PrzedWstawieniem accepts it. When the
    // row is already in edit, no insert is made and the result depends only on whether the state
    // is already insertion.
    LegalnyInsert = true;
    if (!TrwaEdycja())
        Strzez([this] { exDaneSet->Wstaw(); });
    LegalnyInsert = false;
    return exDaneSet->Stan() == TstanZbioru::Wstawianie;
}

// The module's insert mode is on while the row is filled. The guard switches it off on every exit,
// and any error raised while switching off is shown rather than thrown from the destructor.
void T_matkaPlansz::WpiszOsobe(bool zNazwiskiem, bool zDomyslnymi, bool tylkoNazwisko, const TschowekOsoby* wpis)
{
    // Leaving the insert-person mode recalculates the payment, also after an error.
    exModulik->TrybWstawianiaOsoby(true);
    struct Tryb {
        ImodulPlanszy& m;
        ~Tryb()
        {
            try {
                m.TrybWstawianiaOsoby(false);
            } catch (...) {
                ObsluzWyjatekWejscia();
            }
        }
    } tryb{*exModulik};
    // Defaults such as zeroed check boxes are written only together with the name. A clipboard
    // record, when given, is written after them.
    if (zNazwiskiem) {
        exModulik->PiszGodnosc(Godnosc, tylkoNazwisko);
        if (zDomyslnymi)
            PoDodaniuRekordu(Godnosc);
    }
    if (wpis)
        wpis->PiszRekord(*exDaneSet, exOpisyPol);
}

// The row's own columns; a board adds what only it knows.
void T_matkaPlansz::DaneOsobyDoRaportu(TpolaDaOs& P)
{
    // Only the row's standard columns are added here.
    const TzbiorPolDS zbior(*exDaneSet);
    P.DodajStand(&zbior);
}

// Only on HR or archive boards with writing on, and never on an empty dataset. The dialog starts
// from the current name, and only the name is written back and posted silently.
void T_matkaPlansz::PoprawNazwisko()
{
    SprawdzLubPrzerwij(ToKadryLubArchiwum && AktualnieZapis, QString());
    ZapiszZmianyLubPrzerwij();
    SprawdzLubPrzerwij(!exDaneSet->Pusty(), QString());
    Godnosc = exModulik->WydajGodnosc();
    SprawdzLubPrzerwij(EdycjaNazwiska(false, Godnosc), QString());
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    WpiszOsobe(true, false, true);
    ZapiszZmiany();
}

// ---------------------------------------------------------- deleting persons

namespace {
const QString kUsunKadry = QStringLiteral(
    "!       Chcesz usunąć osobę wraz z danymi     |         OPERACJA JEST DESTRUKCYJNA !      ||Program obsługi bazy "
    "( \"serwer bazy danych\" ) |usunie osobę z kadr oraz ze wszystkich - nawet|najstarszych list płac i zestawień list "
    "płac. |Nawet jeśli wprowadzisz osobę ponownie do kadr|NIGDY NIE ODZYSKASZ danych płacowych osoby !  ||          "
    "   Czy usunąć wskazaną osobę ?");
const QString kUsunZDanymi = QStringLiteral("!CZY  USUNĄĆ  OSOBĘ  WRAZ  Z  DANYMI ?");
// Switched off by its own check box until the program ends.
bool LukaNiePokazuj = false;
} // namespace

// Shown only while the flag is clear. InfoNiePokazuj sets the flag through its check box. When
// wlasny is true the message is owned by this window, otherwise it has no owner.
void T_matkaPlansz::KomunikatNiePokazuj(bool& flaga, const QString& tekst, bool wlasny)
{
    if (!flaga)
        InfoNiePokazuj(flaga, NaglowekKomunikatu, tekst, 9, 200, 520, wlasny ? this : nullptr);
}

// Deleting from a filtered payroll list leaves gaps in the "LP" numbers.
void T_matkaPlansz::OstrzezOLuce()
{
    if (ToPlanszaListy && JestFiltr())
        KomunikatNiePokazuj(LukaNiePokazuj,
                            QStringLiteral("Masz  WŁĄCZONY  FILTR,  dlatego po usunięciu  osób powstanie  LUKA  w  "
                                           "numeracji  \"LP\"||Aby odświeżyć  numery  \"LP\"  ( po usunięciu osób ):  "
                                           "WYŁĄCZ  filtr  i  kliknij  przycisk  \"Odśwież widok\"  (przycisk  paska "
                                           "narzędzi)"),
                            true);
}

// HR and archive boards warn that payroll data is lost as well. On payroll boards with the third
// page (index 2) showing, a stronger warning is used, because a component delete can be mistaken
// for a person delete.
void T_matkaPlansz::UsunOsobe()
{
    ZapiszZmianyLubPrzerwij();
    SprawdzLubPrzerwij(!exDaneSet->Pusty(), QString());
    QString pytanie = kUsunZDanymi;
    if (ToKadryLubArchiwum)
        pytanie = kUsunKadry;
    else if (exStronice->currentIndex() == 2)
        pytanie = QStringLiteral("!||UWAGA ! – USUWASZ OSOBĘ  wraz z  DANYMI||Można łatwo przez pomyłkę  USUNĄĆ "
                                 "OSOBĘ|mając na myśli  USUNIĘCIE SKŁADNIKA|||CZY  USUNĄĆ  OSOBĘ  WRAZ  Z  DANYMI ?|||");
    SprawdzLubPrzerwij(PytanieNie(pytanie), QString());
    OstrzezOLuce();
    UsunBiezaca();
}

// The schema refuses to delete a person with payments: the refusal is said
// plainly, the row stays and the running operation ends.
void T_matkaPlansz::UsunBiezaca()
{
    // The name is read before the delete, so the refusal message can still name the person.
    const Tgodnosc G = exModulik->WydajGodnosc();
    try {
        exDaneSet->Usun();
    } catch (const EBladBazy&) {
        // Only a database refusal is turned into this message. Any other error passes on
        // unchanged.
        SprawdzLubPrzerwij(false, QStringLiteral("XNie usunięto osoby|\"%1\"||Osoba ma wypłaty na listach płac lub inne "
                                                 "dane,|których baza danych nie pozwala usunąć.")
                                      .arg(G.Formatuj(QStringLiteral("%s"), false, QStringLiteral(" "))));
    }
}

// Deletes from the current row through the last row, one confirmed person at a time. For example,
// with rows A, B, C and the cursor on B: C is found as the last, B is deleted, then C is deleted
// with koniec set, and A stays.
void T_matkaPlansz::UsunGrupe()
{
    ZapiszZmianyLubPrzerwij();
    SprawdzLubPrzerwij(!exDaneSet->Pusty(), QString());
    SprawdzLubPrzerwij(
        PotwierdzAnuluj(
            ToKadryLubArchiwum
                ? QStringLiteral("!       Chcesz usunąć grupę wraz z danymi     |  OPERACJA JEST NIEZWYKLE DESTRUKCYJNA ! "
                                 "  ||Program obsługi bazy ( \"serwer bazy danych\" ) |usunie grupę z kadr oraz ze "
                                 "wszystkich - nawet|najstarszych list płac i zestawień list płac. |Nawet jeśli "
                                 "wprowadzisz grupę ponownie do kadr|NIGDY NIE ODZYSKASZ danych płacowych osób !   "
                                 "||Usuwanie grupy rozpocznie się od wskazywanej  |osoby, a nie od pierwszej osoby z "
                                 "listy. Dla  |bezpieczeństwa osoby będą usuwane pojedynczo. ||             Czy usunąć "
                                 "wskazaną grupę ?")
                : QStringLiteral("!       Chcesz usunąć grupę wraz z danymi     |      OPERACJA JEST DESTRUKCYJNA !      "
                                 "||Zostaną usunięte wszystkie nazwiska z danymi, |wybrane filtrem lub WSZYSTKIE pozycje "
                                 "planszy.||Usuwanie grupy rozpocznie się od wskazywanej  |osoby, a nie od pierwszej "
                                 "osoby z listy. Dla  |bezpieczeństwa osoby będą usuwane pojedynczo. ||             "
                                 "Czy usunąć wskazaną grupę ?")),
        QString());
    OstrzezOLuce();
    Tgodnosc ostatnia;
    {
        exDaneSet->WylaczKontrolki();
        struct Wlacz {
            ZbiorDanych* z;
            ~Wlacz() { z->WlaczKontrolki(); }
        } wlacz{exDaneSet};
        // The last row is found and the cursor returned to its place with controls off. If the
        // person there is no longer the one the group started from, the action ends before
        // anything is deleted.
        const Tgodnosc pierwsza = exModulik->WydajGodnosc();
        const int nr = exDaneSet->NrRekordu();
        exDaneSet->Ostatni();
        ostatnia = exModulik->WydajGodnosc();
        exDaneSet->UstawNrRekordu(nr);
        SprawdzLubPrzerwij(exModulik->WydajGodnosc().IDosoby == pierwsza.IDosoby,
                           QStringLiteral("XNie zidentyfikowano pierwszej osoby z grupy"));
    }
    bool koniec = false;
    // koniec is set before the last person is deleted, because after a delete the cursor moves on.
    // Declining any single confirmation ends the action, and the people already deleted stay
    // deleted.
    while (!exDaneSet->Pusty() && !exDaneSet->Eof() && !koniec) {
        koniec = exModulik->WydajGodnosc().IDosoby == ostatnia.IDosoby;
        SprawdzLubPrzerwij(ToKadryLubArchiwum ? PotwierdzAnuluj(kUsunKadry) : PotwierdzOK(kUsunZDanymi), QString());
        UsunBiezaca();
        QApplication::processEvents();
        UstawAkcje();
    }
    Komunikat(QStringLiteral("Usunięto komplet osób"));
}

void T_matkaPlansz::PrzesunGrupeArchiwum()
{
    // Needs a module that moves people to or from the archive, and writing on. The question warns
    // that without a filter every person on the board moves.
    SprawdzLubPrzerwij(exModulik->PrzesuwaArchiwum() && AktualnieZapis, QString());
    SprawdzLubPrzerwij(
        PotwierdzAnuluj(ToPlanszaArchiwum
                            ? QStringLiteral("!Czy przywrócić grupę osób  z archiwum  do  KADR ?||Jeśli nie zastosowano "
                                             "filtra, zostaną przesunięte |WSZYSTKIE OSOBY ZAPISANE W ARCHIWUM !         "
                                             "    ")
                            : QStringLiteral("!Czy przesunąć grupę osób  z kadr  do  ARCHIWUM ? ||Jeśli nie zastosowano "
                                             "filtra, zostaną przesunięte |WSZYSTKIE OSOBY ZAPISANE W KADRACH !          "
                                             "    ")),
        QString());
    ZapiszZmianyLubPrzerwij();
    const int ile = exModulik->IleRekordow();
    // Twenty or more people need a second confirmation. For example, 19 people go on without it,
    // while 20 are asked about.
    SprawdzLubPrzerwij(ile < 20 || PotwierdzAnuluj(QStringLiteral("!Chcesz przesunąć aż %1 osób !|| Czy potwierdzasz "
                                                                  "operację ?")
                                                       .arg(ile)),
                       QString());
    DlgCzekaj->StartAnimacji(QStringLiteral("Przesuwanie danych - Czekaj .."), true);
    bool przerwano = false;
    {
        // The guard hides the wait dialog on any exit from the walk, including a throw.
        struct Ukryj {
            TDlgCzekaj* d;
            ~Ukryj() { d->hide(); }
        } ukryj{DlgCzekaj};
        // The moved rows stay in the view until the one refresh at the end.
        exDaneSet->Pierwszy();
        while (!exDaneSet->Pusty() && !exDaneSet->Eof()) {
            exModulik->PrzelaczArchiwum();
            exDaneSet->Nastepny();
            QApplication::processEvents();
            // Cancelling in the wait dialog is noticed after each person, so the people moved so
            // far stay moved.
            if (DlgCzekaj->Fanulowano) {
                przerwano = true;
                break;
            }
        }
    }
    // The one refresh after the walk, whether it ended or was cancelled.
    exModulik->OdswiezDane();
    Komunikat(przerwano ? QStringLiteral("             Przerwano proces !|Jednak część osób została przesunięta||Dane "
                                         "na planszy, do której przesunięto|osoby ( jeśli jest otwarta ) należy   "
                                         "|odświeżyć przyciskiem  \"odśwież widok\"")
                        : QStringLiteral("Przesunięto grupę osób do / z Archiwum||Dane na planszy, do której "
                                         "przesunięto|osoby ( jeśli jest otwarta ) należy   |odświeżyć przyciskiem  "
                                         "\"odśwież widok\""));
}

// ------------------------------------------------- one field for every person

bool T_matkaPlansz::WskazPoleSiatki(TXpole& X)
{
    // Clears X and returns false, so WskazPole treats a focused QTableWidget as pointing at no
    // field.
    X.Czysc();
    return false;
}

bool T_matkaPlansz::WskazPoleListy(TXpole& X)
{
    // Clears X and returns false, so WskazPole treats a focused QListWidget as pointing at no
    // field.
    X.Czysc();
    return false;
}

// Finds the field behind the focused widget: the column's field in the board's grid, or the field
// bound to a control. Focus outside this window, or on the marker check box, points at no field.
bool T_matkaPlansz::WskazPole(TXpole& X)
{
    X.Czysc();
    bool wynik = false;
    Pole* pole = nullptr;
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != this) {
        wynik = false;
    } else if (qobject_cast<QTableWidget*>(f)) {
        wynik = WskazPoleSiatki(X);
    } else if (qobject_cast<QListWidget*>(f)) {
        wynik = WskazPoleListy(X);
    } else if (qobject_cast<QCheckBox*>(f) && f->objectName() == QLatin1String("CheckDoFiltra")) {
        Komunikat(QStringLiteral("Nie można przeprowadzić operacji na wskazanym polu\r\n\r\nObsługuj  \"Pole dla "
                                 "filtra\"  przyciskiem obok pola"));
        return false;
    } else if (f == exSiatka) {
        const int i = exSiatka->PoleKolumny(exSiatka->currentIndex().column());
        if (i >= 0 && i < exDaneSet->LiczbaPol())
            pole = exDaneSet->PoleNr(i);
    } else if (Wiazania) {
        pole = Wiazania->PoleKontrolki(f);
    }
    if (pole) {
        // The field collection is kept in FzbiorPol because X holds only a raw pointer to it, and
        // X is used after this call returns.
        FzbiorPol = std::make_unique<TzbiorPolDS>(*exDaneSet);
        X.IniStandard(TpoleZbioru{FzbiorPol.get(), pole->Indeks()});
        wynik = true;
    }
    if (!wynik)
        Komunikat(QStringLiteral("Nie wskazano pola danych"));
    return wynik;
}

bool T_matkaPlansz::PoleZabronione(const TXpole& X, bool komunikat) const
{
    // A field is forbidden when it is missing, read-only, not a data field, or its description
    // does not allow writing.
    const Pole* p = X.Pole.Jest() ? exDaneSet->PoleNr(X.Pole.indeks) : nullptr;
    const bool zabronione = !p || p->TylkoDoOdczytu || !p->JestDanych() || !exOpisyPol.OpisDlaNazwy(p->NazwaPola()).opZapis;
    if (zabronione && komunikat)
        Komunikat(kZlePole);
    return zabronione;
}

bool T_matkaPlansz::UstawPoleRekordu(TXpole& X)
{
    // In replace mode, only rows whose current text equals OldStr exactly are changed. Each
    // changed row is posted silently on its own.
    Pole* p = exDaneSet->PoleNr(X.Pole.indeks);
    if (X.Wymien && p->Tekst() != X.OldStr)
        return false;
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    p->UstawWartosc(X.WarPol);
    ZapiszZmiany();
    return true;
}

// The whole walk is one transaction: a failure rolls it back and is shown.
int T_matkaPlansz::UstawPoleWszystkim(TXpole& X)
{
    // The filter state is read once before the walk, and the cursor position is saved as a
    // bookmark so it can be restored afterward.
    const bool filtr = JestFiltr();
    int ile = 0;
    exDaneSet->WylaczKontrolki();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Koniec {
        ZbiorDanych* z;
        ~Koniec()
        {
            QApplication::restoreOverrideCursor();
            z->WlaczKontrolki();
        }
    } koniec{exDaneSet};
    const QByteArray byl = exDaneSet->Zakladka();
    {
        Ttransakcja trans(exModulik->Baza());
        exDaneSet->Pierwszy();
        while (!exDaneSet->Eof() && !exDaneSet->Pusty()) {
            // On a filtered board, the person's id is noted before the change, to notice when the
            // row drops out of the filter.
            const Tgodnosc przed = filtr ? exModulik->WydajGodnosc() : Tgodnosc();
            const bool zapisano = UstawPoleRekordu(X);
            if (zapisano)
                ++ile;
            // A row that left the filter leaves the cursor on the next one already.
            if (zapisano && filtr && exModulik->WydajGodnosc().IDosoby != przed.IDosoby)
                continue;
            exDaneSet->Nastepny();
        }
        trans.Zatwierdz();
    }
    // The cursor returns to the saved bookmark if that row still exists, and the view is then
    // refreshed. The return value counts the rows changed.
    if (!byl.isEmpty() && exDaneSet->ZakladkaIstnieje(byl))
        exDaneSet->IdzDoZakladki(byl);
    OdswiezWidok();
    return ile;
}

void T_matkaPlansz::PrzeslijPole(TXpole& X, bool zamien)
{
    // Needs a standard field that exists, that is not forbidden, and whose description allows
    // sending it to everyone.
    SprawdzLubPrzerwij(X.Standard() && X.Pole.Jest(), kZlePole);
    SprawdzLubPrzerwij(!PoleZabronione(X, true), QString());
    SprawdzLubPrzerwij(exOpisyPol.OpisDlaNazwy(X.Pole.Nazwa()).opWyslij, kZlePole);
    if (!zamien) {
        SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("!Czy na pewno kopiować pole  \"%1\"|z tej planszy do plansz "
                                                          "wszystkich osób ?")
                                               .arg(X.Tytul)),
                           QString());
        UstawPoleWszystkim(X);
        return;
    }
    // Replace mode asks for the old value and changes only rows holding it, then reports how many
    // were changed, or that none matched.
    X.Wymien = true;
    X.OldStr.clear();
    SprawdzLubPrzerwij(ZapytajStaryTekst && ZapytajStaryTekst(X.OldStr), QString());
    const int ile = UstawPoleWszystkim(X);
    Komunikat(ile > 0 ? QStringLiteral("Liczba dokonanych zamian = %1").arg(ile)
                      : QStringLiteral("Nie dokonano żadnej zamiany - brak osób z taką wartością pola"));
}

void T_matkaPlansz::PrzeslijPoleAkcja(bool zamien)
{
    // Pending edits are posted (the user is asked) before the field is chosen, so the value sent
    // is the one stored.
    ZapiszZmianyLubPrzerwij();
    TXpole X;
    SprawdzLubPrzerwij(WskazPole(X), QString());
    PrzeslijPole(X, zamien);
}

void T_matkaPlansz::WyczyscPole(TXpole& X)
{
    SprawdzLubPrzerwij(X.Standard() && X.Pole.Jest(), kZlePole);
    SprawdzLubPrzerwij(!PoleZabronione(X, true), QString());
    const TopisPola opis = exOpisyPol.OpisDlaNazwy(X.Pole.Nazwa());
    SprawdzLubPrzerwij(opis.opWyslij, kZlePole);
    const Pole* p = exDaneSet->PoleNr(X.Pole.indeks);
    const TtypPola typ = p->Typ();
    // Only string, wide string, float, integer and small integer fields can be cleared. For other
    // types, including dates and large integers, a hint is shown and the action ends.
    const bool tekst = typ == TtypPola::String || typ == TtypPola::WideString;
    const bool liczba = typ == TtypPola::Float || typ == TtypPola::Integer || typ == TtypPola::Smallint;
    if (!tekst && !liczba) {
        Komunikat(QStringLiteral("Wyczyść pole jednej osobie i użyj|funkcji  \"Prześlij pole każdemu\""));
        Przerwij();
    }
    SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("!Czy na pewno wyczyścić pole:|    \"%1\"|na planszach "
                                                      "wszystkich osób ?")
                                           .arg(X.Tytul)),
                       QString());
    // Text fields marked opQuasiL get "0", other text fields get an empty string, and numbers get
    // 0.
    X.WarPol = tekst ? QVariant(opis.opQuasiL ? QStringLiteral("0") : QString()) : QVariant(0);
    UstawPoleWszystkim(X);
}

void T_matkaPlansz::WyczyscPoleAkcja()
{
    ZapiszZmianyLubPrzerwij();
    TXpole X;
    SprawdzLubPrzerwij(WskazPole(X), QString());
    WyczyscPole(X);
}

// F9: a date from the picker; F5: a value from the calculator.
void T_matkaPlansz::PrzesunAkcja(int klawisz)
{
    QWidget* f = QApplication::focusWidget();
    auto* edycja = qobject_cast<QLineEdit*>(f);
    // Needs an editable line edit or the grid in focus. With the grid, the picker has no anchor
    // widget.
    SprawdzLubPrzerwij((edycja && !edycja->isReadOnly()) || f == exSiatka,
                       QStringLiteral("Nie wskazano pola do wstawienia wyników z kalkulatora lub kalendarza"));
    TXpole X;
    SprawdzLubPrzerwij(WskazPole(X), QString());
    SprawdzLubPrzerwij(X.Standard() && X.Pole.Jest(), kZlePole);
    SprawdzLubPrzerwij(!PoleZabronione(X, true), QString());
    QWidget* kotwica = f == exSiatka ? nullptr : f;
    Pole* p = exDaneSet->PoleNr(X.Pole.indeks);
    const TtypPola typ = p->Typ();
    if (klawisz == 9) {
        if (!WybierzDateTekst)
            return BrakObslugi(QStringLiteral("AkcjaRozwinKalendarz"));
        QString data;
        SprawdzLubPrzerwij(WybierzDateTekst(this, kotwica, data), QString());
        SprawdzLubPrzerwij(WlaczEdycje(), QString());
        // A date goes only into a field that is not float or integer. This check comes after edit
        // mode has been switched on.
        SprawdzLubPrzerwij(typ != TtypPola::Float && !Calkowite(typ), kZlePole);
        exDaneSet->UstawTekstPola(p->Indeks(), data);
        return;
    }
    if (!KalkulatorDlaPola)
        return BrakObslugi(QStringLiteral("AkcjaRozwinKalkul"));
    double wynik = 0;
    SprawdzLubPrzerwij(KalkulatorDlaPola(this, kotwica, wynik, 0), QString());
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    // A calculator result never goes into a date field. Float fields take it as it is, and integer
    // fields take it rounded through Zaokraglij.
    SprawdzLubPrzerwij(typ != TtypPola::Date && typ != TtypPola::DateTime, kZlePole);
    if (typ == TtypPola::Float)
        p->UstawLiczbe(wynik);
    else if (Calkowite(typ))
        p->UstawCalkowita(static_cast<qint64>(Zaokraglij(0, wynik)));
    else
        exDaneSet->UstawTekstPola(p->Indeks(), QApplication::clipboard()->text());
}

// ---------------------------------------------------------------- the others

namespace {

// Each month takes 9 characters: "MM.YYYY" followed by two spaces.
const int kZnakowMiesiaca = 9; // "MM.YYYY  "

// The block of the information box naming a set's months without a list,
// four months a line.
QString BrakListWZestawie(const QString& nazwa, const QString& wykaz)
{
    // Empty when no month is missing, so the information box then gets no extra block.
    const QString brak = BrakujaceMiesiace(nazwa, wykaz);
    if (brak.isEmpty())
        return {};
    QString wynik = QStringLiteral("|||BRAK  LIST PŁAC  DLA  MIESIĘCY:||");
    // Four months (36 characters) are put on each line, with '|' after each full line. For
    // example, 10 months (90 characters) give lines of 36, 36 and 18 characters, with no '|' after
    // the last. At exactly 8 months, a '|' follows the last line too.
    for (qsizetype i = 0; i < brak.size(); i += 4 * kZnakowMiesiaca) {
        wynik += brak.mid(i, 4 * kZnakowMiesiaca);
        if (i + 4 * kZnakowMiesiaca <= brak.size())
            wynik += QLatin1Char('|');
    }
    return wynik;
}

} // namespace

// Empty when the set name does not parse into a month range or the range is reversed. Otherwise
// the range's months are listed in order, skipping any month matched by a line of the list index.
QString BrakujaceMiesiace(const QString& nazwaZestawu, const QString& wykazList)
{
    TnazZesKar n;
    int pocz = 0, konc = 0;
    QString tytul;
    if (!n.RozbijZesKar(n.ToKartoteka(nazwaZestawu), nazwaZestawu, pocz, konc, tytul) || konc < pocz)
        return {};
    QSet<int> sa;
    // Lines are split on CR or LF, and empty lines are skipped. Only lines for which WydajRM
    // returns a positive month index count as present.
    for (const QString& lista : wykazList.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts))
        if (const int rm = TnazwyList::WydajRM(lista.trimmed()); rm > 0)
            sa.insert(rm);
    QString wynik;
    for (int rm = pocz; rm <= konc; ++rm) {
        if (sa.contains(rm))
            continue;
        int rok = 0, msc = 0;
        RozbijIndeksMiesiaca(rm, rok, msc);
        wynik += QStringLiteral("%1.%2  ").arg(msc, 2, 10, QLatin1Char('0')).arg(rok);
    }
    // A longer list is cut at 245 characters and followed by dots.
    if (wynik.size() > 245)
        wynik = wynik.left(245) + QStringLiteral(".............");
    return wynik;
}

void T_matkaPlansz::InformacjaOBazie()
{
    // The state shown covers writing mode, filter, number of rows and, on set boards only, the
    // months without a payroll list.
    Komunikat(QStringLiteral("             STAN BAZY          ||") +
              (AktualnieZapis ? QStringLiteral("    Tryb zapisu      –  WŁĄCZONY     |")
                              : QStringLiteral("    Tryb zapisu      –  wyłączony    |")) +
              (JestFiltr() ? QStringLiteral("    Filtrowanie      –  AKTYWNE      |")
                           : QStringLiteral("    Filtrowanie      –  wyłączone    |")) +
              QStringLiteral("    Liczba pozycji  =  ") + QString::number(exModulik->IleRekordow()) +
              (ToPlanszaZestawu ? BrakListWZestawie(Fmetka.NazTabeli, exModulik->WykazList()) : QString()));
}

void T_matkaPlansz::DataNaDokumentach()
{
    // Uses the WybierzDateTekst hook when one is set, otherwise the built-in picker. A declined
    // picker leaves the date unchanged.
    QString t = Firma().Instalacja().DataDokumentow();
    const bool ok = WybierzDateTekst ? WybierzDateTekst(this, nullptr, t) : PokazWyborDatyTekst(this, nullptr, t);
    SprawdzLubPrzerwij(ok, QString());
    Firma().Instalacja().UstawDateDokumentow(t);
}

void T_matkaPlansz::OdswiezUstawienia()
{
    // Another workstation may have changed any of them. A read that fails
    // leaves the program with the parameters and firm values it had; the
    // types keep theirs on their own.
    const TparametryPlac parametry = Firma().Parametry();
    const TwartosciFirmy firma = Firma().Wartosci();
    // The context lists are read outside the try block, so a later failure does not undo their
    // reload.
    CzytajListyKontekstu(Firma().Instalacja().BazaTechniczna().ModulBazy());
    try {
        CzytajParametry(Firma().Instalacja().BazaTechniczna().WymaganyModulBazy(), Firma().Parametry(), Firma().Instalacja().Odsetki(), Firma().Instalacja().Skladniki());
        if (HakiCentrali().CzytajFirme)
            HakiCentrali().CzytajFirme(Firma());
    } catch (...) {
        Firma().Parametry() = parametry;
        Firma().Wartosci() = firma;
        throw;
    }
    // Component types are reread only when the installation has a component module.
    if (TModulSkladn* skladn = Firma().Instalacja().ModulSkladn())
        skladn->CzytajTypySkladnPlac();
    // UstawKonteksty runs only after every read above has succeeded.
    UstawKonteksty();
}

void T_matkaPlansz::ZapiszZmianyAkcja()
{
    ZapiszZmiany();
    // Set boards skip the refresh after the post.
    if (!ToPlanszaZestawu)
        exModulik->OdswiezPoZapisie();
}

void T_matkaPlansz::OdswiezWidok() { exModulik->OdswiezDane(); }

void T_matkaPlansz::TrybZapisu()
{
    // Set boards have no writing switch. Elsewhere, pending edits are posted first and the current
    // writing state is passed as read-only, so each call flips the mode.
    if (ToPlanszaZestawu)
        return;
    ZapiszZmianyLubPrzerwij();
    exModulik->UstawTylkoOdczyt(AktualnieZapis);
}

Tgodnosc T_matkaPlansz::RozbijSzukane(const QString& tekst)
{
    Tgodnosc G;
    G.Wyczysc();
    QString reszta = tekst;
    // A ';' anywhere in the text makes it the separator, otherwise a space is used. The first two
    // parts become surname and first name, and the rest is the distinguishing feature. For
    // example, "A;B C;D" gives A, "B C", D, and "A B C D" gives A, B, "C D".
    const QChar separ = tekst.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(' ');
    const auto utnij = [&]() {
        reszta = reszta.trimmed();
        const int i = reszta.indexOf(separ);
        const QString czesc = i < 0 ? reszta : reszta.left(i);
        reszta = i < 0 ? QString() : reszta.mid(i + 1);
        return czesc.trimmed();
    };
    G.nazwisko = utnij();
    G.imie = utnij();
    G.cecha = reszta.trimmed();
    return G;
}

void T_matkaPlansz::SzukajNazwiska(const QString& tekst)
{
    // Blank text, or an inactive dataset, starts no search and posts nothing.
    if (tekst.trimmed().isEmpty() || !exDaneSet->Aktywny())
        return;
    ZapiszZmianyLubPrzerwij();
    exModulik->LokalizujNiepelne(RozbijSzukane(tekst));
}

// On list and set boards a field that only some calculation formats carry is not searched.
void T_matkaPlansz::UstalPolaDlaSzukaj()
{
    PolaDlaSzukaj.clear();
    QStringList nazwy;
    // Field names marked for the filter are candidates. Names not found in the dataset are
    // skipped.
    exOpisyPol.WydajPolaTytuly(copDoFiltra, &nazwy, nullptr, false);
    for (const QString& n : nazwy) {
        int format = 0;
        if (ToListaLubZestList && FormatPolaDanych(&n, format))
            continue;
        if (Pole* p = exDaneSet->ZnajdzPole(n))
            PolaDlaSzukaj.push_back(p);
    }
}

void T_matkaPlansz::SzukajWPolach(bool dalej)
{
    ZapiszZmianyLubPrzerwij();
    // ParametrySzukania keeps the last search, so F3 (dalej) continues it over PolaDlaSzukaj.
    DialogSzukajDS(this, ParametrySzukania, exDaneSet, dalej, PolaDlaSzukaj);
}

void T_matkaPlansz::WstawDoSzukaj()
{
    SprawdzLubPrzerwij(!exDaneSet->Pusty(), QString());
    const Tgodnosc G = exModulik->WydajGodnosc();
    // Uses the ';' form that RozbijSzukane splits back. The feature is appended only when it is
    // not blank.
    QString t = G.nazwisko + QLatin1Char(';') + G.imie;
    if (!G.cecha.trimmed().isEmpty())
        t += QLatin1Char(';') + G.cecha;
    // Each entry is added only once, and with signals blocked, so that adding it does not start a
    // search.
    if (exCboSzukaj->findText(t) < 0) {
        const QSignalBlocker cisza(exCboSzukaj);
        exCboSzukaj->addItem(t);
    }
}
