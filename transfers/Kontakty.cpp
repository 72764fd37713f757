/*
 * A contact-book window over one of eleven books (0-9, and 10 for the archive), working on the
 * contacts dataset of its TModKontakty module. The constructor builds the menus, tool bars and
 * pages, reads the book's description, opens the data and binds the page edits to the dataset's
 * fields. A dataset listener refreshes the header and the actions on every dataset event, and
 * every action made by Dodaj refreshes them after it runs. Dragging a contact between windows of
 * different books goes through the module's drag calls. StartKontakty records each window in
 * OknaKontaktow by book number, and the destructor clears that slot again.
 */
#include "transfers/Kontakty.h"

#include "database/Firma.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/DialogFiltrDS.h"
#include "dialogs/DrukFormy.h"
#include "dialogs/Edytorek.h"
#include "dialogs/Etykiety.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/SortujDS.h"
#include "dialogs/WiazaniaPol.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/StronyPlanszy.h"
#include "shell/ZegarAkcji.h"
#include "transfers/KontrolkiOkna.h"
#include "transfers/ModKontakty.h"
#include "transfers/PozycjaOkna.h"
#include "transfers/PrzeciaganieOkna.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <string_view>

namespace {

// The help topic of the window, used both for the window itself and for the F1 action "Pomoc do
// planszy".
constexpr int kTematPomocy = 3213;
constexpr int kTematFiltra = 200; // the saved filters of the contact books

// Shown by the "Przenieś rekord" action. It only explains the drag; the move itself happens in
// Upusc.
const char* const kPrzeniesRekord =
    "Aby przesunąć kontakt z tej planszy na planszę innych|kontaktów  -  przeciągnij myszką jeden z elementów: ||"
    "     --  pogrubiony opis ( opis obok dużej ikony )   |     --  pozycję z tabelki ( na karcie  \"Lista\" )   ||"
    "Elementy te przeciągnij do innej planszy na:        ||     --  pogrubiony opis obok dużej ikony            |"
    "     --  Pola  \"firma\",\"Uwagi\" na karcie  \"Firma\"    |     --  Tabelkę  na karcie  \"Lista\"                 |";

// Asked by AdresyKontaktow before it builds addresses, and only in books whose description is not
// of the person type.
const char* const kPytanieKorespondencji =
    "W przypadku gdy oprócz zwykłego adresu|istnieje także adres do korespondencji  to:||  Czy wpisać adres do "
    "korespondencji  ?";

// The grid's columns, in their order; titles are the fields' labels.
const char* const kKolumny[] = {"F_FIRMA",    "F_NIP",      "F_TELEFON1", "F_TELEFON2", "F_FAX",    "F_EMAIL",
                                "F_WWW",      "F_ULICADOM", "F_KOD",      "F_MIASTO",   "F_UWAGI1", "F_UWAGI2",
                                "O_OSOBA",    "O_TELEF",    "O_FAX",      "O_EMAIL",    "O_WWW",    "O_ULICADOM",
                                "O_KOD",      "O_MIASTO",   "O_UWAGI1",   "O_UWAGI2",   "DATA_MODYF", "RACHUNEK",
                                "BANK",       "K_ULICADOM", "K_KOD",      "K_MIASTO",   "FILTR"};

} // namespace

// The book number is clamped to 0..10 so that it can always index OknaKontaktow and name the
// object; 12, for example, becomes 10.
TFormaKlienci::TFormaKlienci(int nrKontaktu, Tfirma& firma, bool tylkoOdczyt)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FnrKontaktu(std::clamp(nrKontaktu, 0, 10)), FtylkoOdczyt(tylkoOdczyt)
{
    // The window is deleted when it closes, and the destructor then frees its slot in
    // OknaKontaktow.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FormaKlienci%1").arg(FnrKontaktu));
    UstawTematPomocy(this, kTematPomocy);
    // The module must exist before Zbuduj, because the action lambdas built there capture
    // Modulik->Kontakty.
    Modulik = new TModKontakty(this, firma, FtylkoOdczyt);
    Zbuduj();
    // Made after Zbuduj, which creates Siatka and NazwaFirmy. A drag may start only while the data
    // is open, no row is being edited and the dataset has rows.
    Fprzeciaganie = std::make_unique<TprzeciaganieOkna>(
        this, Siatka, NazwaFirmy, Qt::MoveAction | Qt::CopyAction,
        TzwrotnePrzeciagania{
            [this] { return Modulik->Aktywny() && !Modulik->WstanieEdycji() && !Modulik->Kontakty->Pusty(); },
            [this] { PoczatekPrzeciagania(); }, [this] { KoniecPrzeciagania(); },
            [this](const QMimeData* d, const QObject* c) { return PrzyjmujeUpuszczenie(d, c); },
            [this](const QMimeData* d, const QObject* c) { Upusc(d, c); }});
    // Reads the book's description, whose title and person flag the next two steps use.
    Modulik->CzytajKontakt(FnrKontaktu);
    setWindowTitle(Modulik->Opis().TytulKont.isEmpty() ? QStringLiteral("Kontakty %1").arg(FnrKontaktu)
                                                        : Modulik->Opis().TytulKont);
    // Index 0 is the list. A person-type book opens on page 2 (" Osoba( y ) "), any other book
    // opens on page 1 (" Firma ").
    Strony->setCurrentIndex(Modulik->Opis().TypOsoba ? 2 : 1);
    Modulik->OtworzBaze();
    Siatka->UstawZrodlo(Modulik->Kontakty);
    // The record number column (IDKONTAKTY, titled LP) comes first, right-aligned, followed by the
    // kKolumny fields in their order with F_FIRMA given the width 460.
    std::vector<TkolumnaSiatki> kolumny{
        TkolumnaSiatki{QStringLiteral("IDKONTAKTY"), QStringLiteral("LP"), TwyrownaniePola::Prawo, 40, true}};
    for (const char* p : kKolumny)
        kolumny.push_back(TkolumnaSiatki{QString::fromLatin1(p), {}, TwyrownaniePola::Lewo,
                                         p == std::string_view("F_FIRMA") ? 460 : 0, false});
    Siatka->UstawKolumny(kolumny);
    Siatka->UstawTylkoDoOdczytu(FtylkoOdczyt);
    // Binds the page edits to the fields by their object names. The edits are locked in a
    // read-only window and then filled from the current row.
    Wiazania = new TwiazaniaPol(Modulik->Kontakty, this);
    Wiazania->PrzywiazPoNazwach(Strony);
    Wiazania->Zablokuj(FtylkoOdczyt);
    Wiazania->Wypelnij();
    // The listener is removed in the destructor. It covers only events that come later, which is
    // why both calls are repeated once just below.
    Fsluchacz = Modulik->Kontakty->DodajSluchacza([this](TzdarzenieZbioru) {
        PokazNaglowek();
        UstawAkcje();
    });
    PokazNaglowek();
    UstawAkcje();
}

TFormaKlienci::~TFormaKlienci()
{
    Modulik->Kontakty->UsunSluchacza(Fsluchacz);
    // The slot is cleared only when it still holds this window, so a slot holding another window
    // is left alone.
    if (OknaKontaktow[FnrKontaktu] == this)
        OknaKontaktow[FnrKontaktu] = nullptr;
}

// Every action runs its f through PolaczStrzezone and then recomputes the enabled and checked
// states with UstawAkcje. A null menu gives an action only for a tool bar. Adding it to Fakcje is
// what lets Akcja find it by caption.
QAction* TFormaKlienci::Dodaj(QMenu* menu, const char* tekst, std::function<void()> f, const QKeySequence& skrot)
{
    auto* a = new QAction(QString::fromUtf8(tekst), this);
    a->setShortcut(skrot);
    if (menu)
        menu->addAction(a);
    PolaczStrzezone(a, &QAction::triggered, this, [this, f](bool) {
        f();
        UstawAkcje();
    });
    Fakcje << a;
    return a;
}

namespace {

// The window's own controls of its pages: a line of several fields' edits side
// by side, or a note under the "Inne" page's fields.
struct TkontrolkaStrony {
    // Matched against the przycisk name of a table row of the Wlasna kind.
    const char* nazwa;
    // Up to three fields shown side by side; unused entries are nullptr and are skipped.
    std::array<const char*, 3> pola;
    // When not null, the control is a label with this text and pola is ignored.
    const char* tekst;
};
constexpr TkontrolkaStrony kKontrolkiStron[] = {
    {"TelefonyFirmy", {"F_TELEFON1", "F_TELEFON2", "F_FAX"}, nullptr},
    {"MiastoFirmy", {"F_KOD", "F_MIASTO", nullptr}, nullptr},
    {"MiastoKorespondencji", {"K_KOD", "K_MIASTO", nullptr}, nullptr},
    {"TelefonyOsoby", {"O_TELEF", "O_FAX", nullptr}, nullptr},
    {"EmailOsoby", {"O_EMAIL", "O_WWW", nullptr}, nullptr},
    {"MiastoOsoby", {"O_KOD", "O_MIASTO", nullptr}, nullptr},
    {"UwagaRachunku", {}, "Dane z tych pól są przenoszone do bazy przelewów "},
    {"UwagaFiltra1", {}, "W pole można wpisać  znaki  dla filtrowania kontaktów."},
    {"UwagaFiltra2", {}, "( np. wybieramy firmy, które mają tu wpisaną  literę  \"X\" )"},
};

// Called by BudujStronyPlanszy for the window's own rows. It finds the entry whose name equals the
// row's przycisk. For "MiastoFirmy" it returns a margin-less line holding edits of F_KOD and
// F_MIASTO; a name that is not in the table gives nullptr.
QWidget* KontrolkaStrony(const TpoleStrony& w)
{
    for (const TkontrolkaStrony& k : kKontrolkiStron) {
        if (qstrcmp(k.nazwa, w.przycisk) != 0)
            continue;
        if (k.tekst)
            return new QLabel(QString::fromUtf8(k.tekst));
        auto* linia = new QWidget;
        auto* h = new QHBoxLayout(linia);
        h->setContentsMargins(0, 0, 0, 0);
        for (const char* p : k.pola)
            if (p)
                h->addWidget(Edycja(linia, p));
        return linia;
    }
    return nullptr;
}

} // namespace

// The static table stays valid for the span's whole life. Each row gives the page, the group
// (kKoresp opens the correspondence frame on the Firma page), the field, the kind, -1, a button or
// control name, and a label. DATA_MODYF appears on two pages, each with its own calendar button,
// Kalendarz0 and Kalendarz1.
std::span<const TpoleStrony> TFormaKlienci::TabelaStron()
{
    using R = TrodzajKontrolki;
    static constexpr char kFirma[] = " Firma ";
    static constexpr char kOsoba[] = " Osoba( y ) ";
    static constexpr char kInne[] = "  Inne   ";
    static constexpr char kKoresp[] = " Adres do korespondencji lub wysyłki ";
    // A line of several fields and the page's notes are the window's own controls (KontrolkaStrony).
    static constexpr TpoleStrony tabela[] = {
        {kFirma, "", "F_FIRMA", R::Edycja, -1, nullptr, "Firma"},
        {kFirma, "", "F_UWAGI1", R::Edycja, -1, nullptr, "Uwagi 1"},
        {kFirma, "", "F_UWAGI2", R::Edycja, -1, nullptr, "Uwagi 2"},
        {kFirma, "", "F_NIP", R::Edycja, -1, nullptr, "NIP"},
        {kFirma, "", "DATA_MODYF", R::Edycja, -1, "Kalendarz0", "Ostatnia zmiana"},
        {kFirma, "", nullptr, R::Wlasna, -1, "TelefonyFirmy", "Tel. 1, 2, 3"},
        {kFirma, "", "F_EMAIL", R::Edycja, -1, nullptr, "E-mail"},
        {kFirma, "", "F_WWW", R::Edycja, -1, nullptr, "WWW"},
        {kFirma, "", "F_ULICADOM", R::Edycja, -1, nullptr, "Ulica nr"},
        {kFirma, "", nullptr, R::Wlasna, -1, "MiastoFirmy", "Kod miasto"},
        {kFirma, kKoresp, "K_ULICADOM", R::Edycja, -1, nullptr, "Ulica nr"},
        {kFirma, kKoresp, nullptr, R::Wlasna, -1, "MiastoKorespondencji", "Kod miasto"},
        {kOsoba, "", "O_OSOBA", R::Edycja, -1, nullptr, "Osoba"},
        {kOsoba, "", "O_UWAGI1", R::Edycja, -1, nullptr, "Uwagi 1"},
        {kOsoba, "", "O_UWAGI2", R::Edycja, -1, nullptr, "Uwagi 2"},
        {kOsoba, "", "O_DOWOD", R::Edycja, -1, nullptr, "Identyf."},
        {kOsoba, "", "DATA_MODYF", R::Edycja, -1, "Kalendarz1", "Ostatnia zmiana"},
        {kOsoba, "", nullptr, R::Wlasna, -1, "TelefonyOsoby", "Tel. 1, 2"},
        {kOsoba, "", nullptr, R::Wlasna, -1, "EmailOsoby", "E-mail 1, 2"},
        {kOsoba, "", "O_ULICADOM", R::Edycja, -1, nullptr, "Ulica nr"},
        {kOsoba, "", nullptr, R::Wlasna, -1, "MiastoOsoby", "Kod miasto"},
        {kInne, "", "RACHUNEK", R::Edycja, -1, nullptr, "Nr rachunku"},
        {kInne, "", "BANK", R::Edycja, -1, nullptr, "W banku (opcja)"},
        {kInne, "", nullptr, R::Wlasna, -1, "UwagaRachunku", ""},
        {kInne, "", "FILTR", R::Edycja, -1, nullptr, "\"DO  FILTRA\""},
        {kInne, "", nullptr, R::Wlasna, -1, "UwagaFiltra1", ""},
        {kInne, "", nullptr, R::Wlasna, -1, "UwagaFiltra2", ""},
    };
    return tabela;
}

// The header above the pages, the list page, the record pages from the table, then the notes.
void TFormaKlienci::ZbudujStrony(QWidget* centrum, QVBoxLayout* uklad)
{
    // The header: the current contact's firm in bold beside the page's icon.
    auto* naglowek = new QHBoxLayout;
    Ikona = new QLabel(centrum);
    Ikona->setFixedSize(32, 32);
    NazwaFirmy = new QLabel(centrum);
    NazwaFirmy->setObjectName(QStringLiteral("NazwaFirmy"));
    QFont f = NazwaFirmy->font();
    f.setBold(true);
    NazwaFirmy->setFont(f);
    QPalette pal = NazwaFirmy->palette();
    pal.setColor(QPalette::WindowText, KolorTextInfo1());
    NazwaFirmy->setPalette(pal);
    // The label takes drops. Its filter routes the events to Fprzeciaganie through eventFilter.
    NazwaFirmy->setAcceptDrops(true);
    NazwaFirmy->installEventFilter(this);
    naglowek->addWidget(Ikona);
    naglowek->addWidget(NazwaFirmy, 1);
    naglowek->addWidget(new QLabel(QStringLiteral("Szukaj"), centrum));
    Szukaj = new QLineEdit(centrum);
    Szukaj->setObjectName(QStringLiteral("Szukaj"));
    naglowek->addWidget(Szukaj);
    uklad->addLayout(naglowek);
    // Every edit of the search text asks the module to search for the key right away.
    PolaczStrzezone(Szukaj, &QLineEdit::textEdited, this, [this](const QString& t) {
        Modulik->SzukajKlucza(t);
        UstawAkcje();
    });

    // Pages.
    Strony = new QTabWidget(centrum);
    Strony->setObjectName(QStringLiteral("Strony"));
    uklad->addWidget(Strony, 1);
    Siatka = new TmojeGrid(Strony);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    // Both the viewport and the grid get the filter: drops reach the viewport, while eventFilter
    // reads the grid's key presses.
    Siatka->viewport()->setAcceptDrops(true);
    Siatka->viewport()->installEventFilter(this);
    Siatka->installEventFilter(this);
    Strony->addTab(Siatka, QStringLiteral("  Lista  "));

    // The record pages follow the list tab in the order of the table: Firma (1), Osoba (2), Inne
    // (3).
    const TstronyZbudowane zbudowane =
        BudujStronyPlanszy(Strony, TabelaStron(), TukladStron::Ramki, *Modulik->Kontakty, KontrolkaStrony);
    // The notes of the Inne page span the whole width of the page.
    for (const char* l : {"UwagaRachunku", "UwagaFiltra1", "UwagaFiltra2"})
        WierszNaCalaSzerokosc(zbudowane.Wlasne.value(QString::fromLatin1(l)));
    // Kalendarz0 is the button on the Firma page and Kalendarz1 the one on the Osoba page; the tag
    // is passed on to Kalendarz.
    for (int tag = 0; tag < 2; ++tag) {
        QAbstractButton* b = zbudowane.Przyciski.value(QStringLiteral("Kalendarz%1").arg(tag));
        PolaczStrzezone(b, &QAbstractButton::clicked, this, [this, tag] { Kalendarz(tag); });
    }
    // A date keeps its width, its button right beside it.
    for (QLineEdit* e : Strony->findChildren<QLineEdit*>(QStringLiteral("DATA_MODYF")))
        if (auto* h = qobject_cast<QHBoxLayout*>(e->parentWidget()->layout())) {
            h->setStretchFactor(e, 0);
            h->addStretch(1);
        }
    StronyBezPrzewijania(Strony);
    {
        // Added last, so the notes page is index 4, the last icon in PokazNaglowek.
        auto* w = new QWidget(Strony);
        Strony->addTab(w, QStringLiteral(" Notatki "));
        auto* v = new QVBoxLayout(w);
        for (const char* p : {"NOTATKI1", "NOTATKI2"}) {
            auto* e = new QPlainTextEdit(w);
            e->setObjectName(QString::fromLatin1(p));
            v->addWidget(e);
        }
        auto* uwaga = new QLabel(QStringLiteral("Dwie notatki po 250 znaków   Aby  wstawić  CRLF naciśnij   Ctrl + "
                                                "Enter\nUwaga  -  długość tekstu uwzględnia wstawione CRLF."),
                                 w);
        v->addWidget(uwaga);
    }
    // The firm's name and remarks take a dropped contact.
    for (const char* p : {"F_FIRMA", "F_UWAGI1", "F_UWAGI2"}) {
        QWidget* e = Strony->findChild<QWidget*>(QString::fromLatin1(p));
        e->setAcceptDrops(true);
        e->installEventFilter(this);
    }
}

void TFormaKlienci::Zbuduj()
{
    auto* centrum = new QWidget(this);
    setCentralWidget(centrum);
    auto* uklad = new QVBoxLayout(centrum);

    // Menus.
    QMenu* plik = menuBar()->addMenu(QStringLiteral("&Plik"));
    QMenu* edycja = menuBar()->addMenu(QStringLiteral("&Edycja"));
    QMenu* widok = menuBar()->addMenu(QStringLiteral("&Widok"));
    QMenu* opcje = menuBar()->addMenu(QStringLiteral("&Opcje"));
    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("Po&moc"));
    QAction* zapisz = Dodaj(plik, "&Zapisz zmiany na dysk", [this] { Modulik->ZapiszZmiany(); });
    Dodaj(plik, "Drukuj &planszę", [this] {
        // Posts the pending edit first so that the printed page shows what is stored.
        Modulik->BezpiecznyPost();
        DrukujPlansze(this, Strony, windowTitle());
    });
    Dodaj(plik, "Drukuj &etykiety adresowe", [this] { AdresyKontaktow(false); });
    Dodaj(plik, "&Nadruk kopert,  eksport adresów", [this] { AdresyKontaktow(true); });
    Dodaj(plik, "&Spis adresów e-mail", [this] { SpisEmail(); });
    plik->addSeparator();
    // Goes through close, so closeEvent decides whether the window really shuts.
    QAction* koniec = Dodaj(plik, "&KONIEC", [this] { close(); }, QKeySequence(Qt::ALT | Qt::Key_X));
    // Toggles the module's write block. The checked mark is then set by UstawAkcje, not by the
    // click itself.
    QAction* edytuj = Dodaj(edycja, "&Edycja", [this] { Modulik->ZmienBlokujZapis(); });
    edytuj->setCheckable(true);
    Dodaj(edycja, "&Przenieś rekord", [this] { KomunikatOkna(this, QString::fromUtf8(kPrzeniesRekord)); });
    QAction* szukaj = Dodaj(widok, "&Szukaj  w polach ", [this] {
        Modulik->BezpiecznyPost();
        DialogSzukajDS(this, FparSzukaj, Modulik->Kontakty, false);
    }, QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* dalej = Dodaj(widok, "Szukaj &dalej", [this] {
        Modulik->BezpiecznyPost();
        DialogSzukajDS(this, FparSzukaj, Modulik->Kontakty, true);
    }, QKeySequence(Qt::Key_F3));
    // Runs only after a successful post. Choosing F_MIASTO, for example, sets the index fields to
    // "F_MIASTO CIS".
    QAction* porzadek = Dodaj(widok, "&Uporządkuj", [this] {
        if (!Modulik->BezpiecznyPost())
            return;
        std::vector<Pole*> pola;
        for (const QString& p : TModKontakty::PolaSortowania())
            pola.push_back(Modulik->Kontakty->PoleONazwie(p));
        QString wybrana;
        if (DialogSortujNazwePola(this, Modulik->FpoleSortuj, pola, wybrana) && !wybrana.isEmpty()) {
            Modulik->FpoleSortuj = wybrana;
            Modulik->Kontakty->UstawPolaIndeksu(wybrana + QStringLiteral(" CIS"));
        }
    });
    // Its checked mark is taken from Modulik->JestFiltr in UstawAkcje.
    QAction* filtr = Dodaj(widok, "&Filtruj", [this] {
        if (Modulik->BezpiecznyPost())
            DialogFiltrDS(this, *Modulik->Firma().Instalacja().BazaTechniczna().Baza(), *Modulik->Filtr(),
                          Modulik->Kontakty->Pola(), kTematFiltra);
    }, QKeySequence(Qt::ALT | Qt::Key_F));
    filtr->setCheckable(true);
    QAction* info = Dodaj(widok, "&Informuj", [this] {
        KomunikatOknaNagl(this, QStringLiteral(" Info"),
                          QStringLiteral("Liczba rekordów:  ") + QString::number(Modulik->LiczbaRekordow()));
    }, QKeySequence(Qt::CTRL | Qt::Key_I));
    QAction* menadzer = Dodaj(opcje, "&Menedżer kontaktów", [this] {
        PokazOpcjeKontaktow(this, Modulik->Firma().Instalacja().BazaTechniczna().ModulBazy());
    });
    Dodaj(pomoc, "&Tematy pomocy", [] { PokazPomoc(0); });
    Dodaj(pomoc, "&Pomoc do planszy", [] { PokazPomoc(kTematPomocy); }, QKeySequence(Qt::Key_F1));
    // The installation's mail and web addresses.
    const TdaneInternet* internet = &Modulik->Firma().Instalacja().Serwis().internet;
    Dodaj(pomoc, "&Wizytówka - O programie ...", [this, internet] { PokazOprogramie(this, *internet); });
    pomoc->addSeparator();
    Dodaj(pomoc, "P&obierz ważne informacje", [this, internet] {
        // Checks that the hook is installed before the hook is called.
        WymagajProgramu(static_cast<bool>(HakWaznychInformacji), QStringLiteral("Pobierz ważne informacje"));
        HakWaznychInformacji(this, *internet);
    });
    Dodaj(pomoc, "&Strona domowa programu", [internet] { if (ModulApli) ModulApli->WWWdomowa(*internet); });
    Dodaj(pomoc, "Sp&rawdź czy są aktualizacje", [internet] { if (ModulApli) ModulApli->WWWusersInfo(*internet); });
    Dodaj(pomoc, "W&yślij e-mail do producenta", [internet] { if (ModulApli) ModulApli->MailZprogramu(*internet); });

    // Tool bars: the dataset's steps, then the window's own buttons.
    auto* paski = new QHBoxLayout;
    PasekNawigacji = new QToolBar(centrum);
    PasekPrzyciskow = new QToolBar(centrum);
    paski->addWidget(PasekNawigacji);
    paski->addWidget(PasekPrzyciskow, 1);
    uklad->addLayout(paski);
    // Actions made for the navigation bar only (menu nullptr), with the caption also used as the
    // tool tip.
    const auto krok = [this](const char* podpowiedz, QStyle::StandardPixmap ikona, std::function<void()> f) {
        QAction* a = Dodaj(nullptr, podpowiedz, std::move(f));
        a->setIcon(style()->standardIcon(ikona));
        a->setToolTip(QString::fromUtf8(podpowiedz));
        PasekNawigacji->addAction(a);
        return a;
    };
    ZbiorDanych* ds = Modulik->Kontakty;
    krok(" Na początek ", QStyle::SP_MediaSkipBackward, [ds] { ds->Pierwszy(); });
    QAction* poprzedni = krok(" Poprzedni ", QStyle::SP_MediaSeekBackward, [ds] { ds->Poprzedni(); });
    QAction* nastepny = krok(" Następny ", QStyle::SP_MediaSeekForward, [ds] { ds->Nastepny(); });
    krok(" Na koniec ", QStyle::SP_MediaSkipForward, [ds] { ds->Ostatni(); });
    // The flag is set before Dopisz; eventFilter sets the same flag from the grid's keys.
    krok(" Wstaw nowy ", QStyle::SP_FileDialogNewFolder, [this, ds] {
        Modulik->FlegalnyInsert = true;
        ds->Dopisz();
    })->setObjectName(QStringLiteral("Wstaw"));
    // The object names Wstaw, Usun, Zatwierdz and Anuluj are what UstawAkcje matches on to enable
    // these steps.
    krok(" Usuń rekord ", QStyle::SP_TrashIcon, [ds] { ds->Usun(); })->setObjectName(QStringLiteral("Usun"));
    krok(" Zatwierdź zmiany ", QStyle::SP_DialogApplyButton, [this] { Modulik->BezpiecznyPost(); })
        ->setObjectName(QStringLiteral("Zatwierdz"));
    krok(" Anuluj zmiany ", QStyle::SP_DialogCancelButton, [ds] { ds->Anuluj(); })->setObjectName(QStringLiteral("Anuluj"));
    // Calls the same module method as "Zapisz zmiany na dysk".
    krok(" Odśwież dane ", QStyle::SP_BrowserReload, [this] { Modulik->ZapiszZmiany(); });
    for (QAction* a : {zapisz, edytuj, szukaj, dalej, porzadek, filtr, info, menadzer, koniec})
        PasekPrzyciskow->addAction(a);
    // The Previous and Next buttons repeat while held down, with 400 ms for both the first and the
    // later intervals.
    const auto powtarzaj = [this, ds](QAction* a, TakcjaZbioru rodzaj) {
        OznaczAkcjeZbioru(a, ds, rodzaj);
        auto* r = new Trepeter(this);
        r->UstawXbutt(qobject_cast<QToolButton*>(PasekNawigacji->widgetForAction(a)));
        r->UstawXczas1(400);
        r->UstawXczas2(400);
        return r;
    };
    RepPoprzedni = powtarzaj(poprzedni, TakcjaZbioru::Poprzedni);
    RepNastepny = powtarzaj(nastepny, TakcjaZbioru::Nastepny);

    ZbudujStrony(centrum, uklad);
    PolaczStrzezone(Strony, &QTabWidget::currentChanged, this, [this](int) { PokazNaglowek(); });

    UstawWygladFormy(this);
    UstawPaskiAkcji(menuBar(), {PasekNawigacji, PasekPrzyciskow}, menuBar()->findChildren<QMenu*>());
    // The size is 552x410 plus the menu bar's height, and 40 pixels added on each axis.
    resize(552 + 40, 410 + menuBar()->sizeHint().height() + 40);
}

// Looks an action up by the caption given to Dodaj, the '&' included. UstawAkcje uses the result
// directly, so a caption renamed in Zbuduj must be renamed there as well.
QAction* TFormaKlienci::Akcja(const QString& tekst) const { return AkcjaOPodpisie(Fakcje, tekst); }

void TFormaKlienci::PokazNaglowek()
{
    ZbiorDanych* ds = Modulik->Kontakty;
    const bool jest = ds->Aktywny() && !ds->Pusty();
    // Empty when the dataset is closed or has no rows.
    NazwaFirmy->setText(jest ? ds->PoleONazwie(QStringLiteral("F_FIRMA"))->Tekst() : QString());
    static const QStyle::StandardPixmap ikony[] = {QStyle::SP_FileDialogListView, QStyle::SP_ComputerIcon,
                                                   QStyle::SP_DirHomeIcon, QStyle::SP_DriveHDIcon,
                                                   QStyle::SP_FileDialogContentsView};
    // The tab index is clamped to 0..4: list, Firma, Osoba, Inne, Notatki. Index 4, for example,
    // shows SP_FileDialogContentsView.
    Ikona->setPixmap(style()->standardIcon(ikony[std::clamp(Strony->currentIndex(), 0, 4)]).pixmap(32, 32));
}

void TFormaKlienci::UstawAkcje()
{
    const bool otwarty = Modulik->Aktywny();
    // Editable means open, not read-only and allowed by the module. Every lock below follows from
    // this flag and from whether a row is being edited.
    const bool edytowalna = otwarty && !FtylkoOdczyt && Modulik->MoznaZmienic();
    const bool edycja = otwarty && Modulik->WstanieEdycji();
    QAction* e = Akcja(QStringLiteral("&Edycja"));
    // Even in a window that is not read-only, "Edycja" is checked only while the data is actually
    // editable.
    e->setEnabled(!FtylkoOdczyt);
    e->setChecked(edytowalna);
    Akcja(QStringLiteral("&Zapisz zmiany na dysk"))->setEnabled(edytowalna);
    Akcja(QStringLiteral("&Filtruj"))->setChecked(Modulik->JestFiltr());
    Akcja(QStringLiteral("&Menedżer kontaktów"))->setEnabled(!FtylkoOdczyt);
    for (QToolButton* b : findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^Kalendarz"))))
        b->setEnabled(edytowalna);
    for (QAction* a : PasekNawigacji->actions()) {
        const QString n = a->objectName();
        if (n == u"Wstaw")
            a->setEnabled(edytowalna && !edycja);
        else if (n == u"Usun")
            a->setEnabled(edytowalna && !edycja && !Modulik->Kontakty->Pusty());
        else if (n == u"Zatwierdz" || n == u"Anuluj")
            a->setEnabled(edytowalna && edycja);
    }
    Wiazania->Zablokuj(!edytowalna);
    Siatka->UstawTylkoDoOdczytu(!edytowalna);
}

// Tag 0 works on the date of the Firma page (index 1), tag 1 on the date of the Osoba page (index
// 2). The field changes only when a date was chosen and the module entered edit mode.
void TFormaKlienci::Kalendarz(int tag)
{
    if (!Modulik->MoznaZmienic() || !WybierzDateTekst)
        return;
    auto* e = Strony->widget(tag == 0 ? 1 : 2)->findChild<QLineEdit*>(QStringLiteral("DATA_MODYF"));
    e->setFocus();
    e->selectAll();
    QString tekst = e->text();
    if (WybierzDateTekst(this, e, tekst) && Modulik->UstawEdycje())
        Modulik->Kontakty->PoleONazwie(QStringLiteral("DATA_MODYF"))->UstawTekst(tekst);
}

// After the post, the current contact's ID is remembered and the window disabled. The guard
// re-enables the window and returns to that contact on every exit; klucz is 0 on an empty dataset,
// so nothing is relocated then.
void TFormaKlienci::AdresyKontaktow(bool koperty)
{
    if (!Modulik->BezpiecznyPost())
        return;
    const bool korespondencja =
        !Modulik->Opis().TypOsoba && PytanieTakNieOkna(this, QString::fromUtf8(kPytanieKorespondencji), 1);
    ZbiorDanych* ds = Modulik->Kontakty;
    const int klucz = ds->Pusty() ? 0 : IDRekordu(ds);
    setEnabled(false);
    const auto koniec = qScopeGuard([this, ds, klucz] {
        setEnabled(true);
        if (klucz > 0)
            LokalizujID(ds, klucz, true);
    });
    // Envelopes go straight to the address export. Labels first need a layout, and cancelling that
    // choice leaves with nothing printed.
    if (koperty) {
        TAdresaci a;
        Modulik->AdresaciWpiszAdresy(a, korespondencja);
        StartEksportAdresow(a, this);
        return;
    }
    TukladEtykiet uklad;
    if (!WybierzUkladEtykiet(this, *Modulik->Firma().Instalacja().BazaTechniczna().Baza(), uklad))
        return;
    TAdresaci a;
    Modulik->AdresaciWpiszAdresy(a, korespondencja);
    StartDrukEtykiet(a, uklad, this);
}

void TFormaKlienci::SpisEmail()
{
    // ListaRob is a member, and it is emptied on every way out of this method, a refusal included.
    const auto oproznij = qScopeGuard([this] { ListaRob.clear(); });
    if (!PytanieTakNieOkna(this,
                           QStringLiteral("Zostanie utworzony tekstowy spis adresów  E-mail|(wiersze w formacie: adres "
                                          "średnik nazwa firmy)||                 Czy utworzyć spis ?"),
                           1))
        return;
    Modulik->ProcesEmaileSpis(ListaRob);
    TparDlgPliku par;
    par.tytul = QStringLiteral("Wybierz lokalizację, w której zapiszesz  spis adresów e-mail.");
    par.nazwaPliku = QStringLiteral("Spis Adresów Email.txt");
    par.filtr = QStringLiteral("pliki tekstowe|*.txt");
    par.rozszerzenie = QStringLiteral("txt");
    par.pytajNadpisanie = true;
    // An empty name means the dialog was cancelled, so nothing is written.
    const QString plik = DialogZapisu(par, this);
    if (plik.isEmpty())
        return;
    // Addresses are personal data: written whole and owner-only.
    ZapiszPlikPrywatny(plik, BajtySpisuEmail(ListaRob));
}

// ------------------------------------------------------------- drag and drop

void TFormaKlienci::PoczatekPrzeciagania() { Modulik->NadawcaZaczynaDrag(); }

void TFormaKlienci::KoniecPrzeciagania()
{
    Modulik->NadawcaKonczyDrag();
    UstawAkcje();
}

bool TFormaKlienci::PrzyjmujeUpuszczenie(const QMimeData* dane, const QObject* cel) const
{
    TModKontakty* zrodlo = TModKontakty::ZrodloDrag();
    // A drop is accepted only for a firm record from another book's module, onto a control other
    // than this window's drag source, and only when this book can be changed.
    return dane && RodzajSejfuZMimeData(dane) == sejfFirma && zrodlo && zrodlo != Modulik &&
           cel != Fprzeciaganie->Zrodlo() && Modulik->MoznaZmienic();
}

void TFormaKlienci::Upusc(const QMimeData* dane, const QObject* cel)
{
    // Checks the conditions again at the drop itself, since PrzyjmujeUpuszczenie may have said yes
    // to an earlier event.
    if (!PrzyjmujeUpuszczenie(dane, cel))
        return;
    Modulik->OdbiorcaWstawiaDrag();
    UstawAkcje();
}

bool TFormaKlienci::eventFilter(QObject* o, QEvent* e)
{
    // In the grid, the Down arrow clears FlegalnyInsert and any other key sets it. The Wstaw step
    // sets the same flag.
    if (e->type() == QEvent::KeyPress && o == Siatka)
        Modulik->FlegalnyInsert = static_cast<QKeyEvent*>(e)->key() != Qt::Key_Down;
    // Events the drag helper handles stop here and do not reach the base class.
    if (Fprzeciaganie && Fprzeciaganie->Filtruj(o, e))
        return true;
    return QMainWindow::eventFilter(o, e);
}

void TFormaKlienci::closeEvent(QCloseEvent* zdarzenie)
{
    // Skips the question once the window has already agreed to close, or when the data is not
    // open.
    if (ZamknijNiePytaj || !Modulik->Aktywny()) {
        zdarzenie->accept();
        return;
    }
    bool zamknij = false;
    Strzez([&] {
        // After a close refused for the empty main field, a close asks rather
        // than dropping the change and the bookmark unasked.
        if (FpoOdmowie && Modulik->BrakPolaGlownego()) {
            if (!PytanieTakNieOkna(this, QStringLiteral("Zmiana nie została zapisana.||Czy zamknąć planszę bez "
                                                         "zapisania zmian ?"),
                                   2))
                return;
            Modulik->Kontakty->Anuluj();
        }
        zamknij = Modulik->Zamknij();
        FpoOdmowie = !zamknij;
    });
    if (!zamknij) {
        zdarzenie->ignore();
        return;
    }
    // Marks the close as settled, so any later close event is accepted without asking again.
    ZamknijNiePytaj = true;
    zdarzenie->accept();
}

// The range is checked before indexing OknaKontaktow.
bool KontaktyOtwarte(int n) { return n >= 0 && n <= 10 && PrzywrocOkno(OknaKontaktow[n]); }

TFormaKlienci* StartKontakty(QPoint pozycja, int n, Tfirma& firma, bool tylkoOdczyt)
{
    if (n < 0 || n > 10)
        return nullptr;
    // Returns the existing window of that book when it could be brought back, instead of making a
    // second one.
    if (KontaktyOtwarte(n))
        return OknaKontaktow[n];
    auto* okno = new TFormaKlienci(n, firma, tylkoOdczyt);
    OknaKontaktow[n] = okno;
    UmiescOkno(okno, pozycja);
    okno->show();
    return okno;
}
