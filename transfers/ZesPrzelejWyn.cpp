/*
 * Runs the salary-transfer dialog of a list set on three tabs: the PP marks of each person, single
 * transfers to the persons' own accounts, and one collective transfer to a chosen bank with its
 * listing. START builds TZbitkiZestawu from the open payments and HR data and then runs the dialog
 * modally. Each change of tab rebuilds the theme, which clears the bank filter, and refills
 * Tabela, whose rows point back into Zbitki through NUMER. The bank buttons narrow Zbitki through
 * Filtruj. Every transfer or printout works on the persons then in Zbitki, or in Komplet for the
 * full listing, and runs inside Zajety, which disables the tabs and blocks closing until it ends.
 */
#include "transfers/ZesPrzelejWyn.h"

#include "database/Firma.h"
#include "database/FunkcjePlacowe.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "dialogs/Kontekst.h"
#include "dialogs/OknoCzekaj.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"
#include "transfers/EmisjaPrzelewu.h"
#include "transfers/PrzelewPlansza.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shown in the filter field whenever the single tab's bank filter is blank; kBrakBanku does the
// same for the collective tab's bank field.
const char* const kBrakOgraniczen = " BRAK OGRANICZEŃ  –  pokazywane wszystkie przelewy";
const char* const kBrakBanku = " NIE WYBRANO BANKU  –  pokazywane wszystkie przelewy";

// Texts of the three information posters, opened by the links on the first tab.
const char* const kPlakatZbiorowe =
    "Bank otrzyma:  przelew zbiorowy kwoty stanowiącej sumę przelewów dla osób mających rachunek w tym banku i wykaz "
    "z podziałem przelanej kwoty na rachunki imienne osób.|@HTen typ przelewów jest rzadko spotykany i jest przydatny "
    "tylko dla firm, których pracownicy, mają rachunki w wyznaczonych przez firmę bankach.| |@TDalsza pomoc "
    "klawiszem F1|@Tpo zamknięciu tego okienka|";
const char* const kPlakatBanki =
    "@TOpisy banku formalnie pochodzą z TABELI BANKÓW,|@Tz której są przypisywane osobom w kadrach|@HJednak, gdy BRAK "
    "opisu banku, to automatycznie tworzony jest \"ZASTĘPCZY\" opis ( na bazie numeru rachunku bankowego ).|@HDzięki "
    "temu jeśli wykonujemy TYPOWE  POJEDYNCZE  przelewy NIE MUSIMY wypełniać tabeli banków i NIE MUSIMY przypisywać "
    "symboli banków do osób w kadrach.|@HDla przelewów ZBIOROWYCH, opis banku z TABELI BANKÓW jest wymagany, bo "
    "zawiera dodatkowo niezbędny numer \"RACHUNKU ZBIOROWEGO\"| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego "
    "okienka|";
const char* const kPlakatAdresy =
    "@TProgram posiada funkcję inteligentnego \"scalania\" adresów,|@Tz pustym  polem  \"Ulica\"  - małe miejscowości "
    "i wsie.|(adresy na:  przelewach, etykietach, nadrukach kopert  i  przeciągane z kadr na inne obiekty).|"
    "@HDziałaniem funkcji można sterować na planszy:  \"Opcje i parametry ogólne\"  - karta  \"Inne Parametry\"  - "
    "ramka  \"Naprawa niepełnych adresów\".| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|";

// The texts hold Polish letters, so the literals are read as UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }
bool PusteZesPrzelejWyn(const QString& s) { return s.trimmed().isEmpty(); }

QLabel* Etykieta(const QString& tekst)
{
    // A '|' in the text becomes a line break.
    auto* l = new QLabel(QString(tekst).replace(u'|', u'\n'));
    l->setWordWrap(true);
    return l;
}

QTableWidget* NowyGrid(const QStringList& kolumny)
{
    // A read-only table with one column per caption, where a click selects one whole row.
    auto* g = new QTableWidget(0, static_cast<int>(kolumny.size()));
    g->setHorizontalHeaderLabels(kolumny);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// The lines of a bank-file check report after its heading and recipient.
QString BrakiRaportu(const QString& raport)
{
    // Example: "H\r\nR\r\nA\r\n\r\nB" splits into H, R, A, "", B; dropping two lines and the empty
    // one gives "A\r\nB\r\n".
    QStringList linie = raport.split(QStringLiteral("\r\n"));
    linie = linie.mid(2);
    linie.removeAll(QString());
    return linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const int kMm = 10; // sheet units per millimetre

} // namespace

TzesPrzelejWynagr::TzesPrzelejWynagr(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TzesPrzelejWynagr"));
    setWindowTitle(QStringLiteral("Przelewy wynagrodzeń i innych wypłat z list płac"));
    // CustomizeWindowHint limits the frame to the hints listed, so the frame has a title, a system
    // menu and a close button but no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    BudujOkno();
}

// ------------------------------------------------------------------ layout

void TzesPrzelejWynagr::BudujOkno()
{
    auto* uklad = new QVBoxLayout(this);
    // The pages are built before the connections below, because those connections use the widgets
    // the pages create.
    Strony = new QTabWidget(this);
    Strony->addTab(StronaKomu(), QStringLiteral("  Komu – jaki przelew  "));
    Strony->addTab(StronaPojedyncze(), QStringLiteral("  Przelewy pojedyncze  "));
    Strony->addTab(StronaZbiorowe(), QStringLiteral("  Przelewy zbiorowe  "));
    uklad->addWidget(Strony);
    ZamknijBtn = new QPushButton(QStringLiteral("Zamknij"));
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(ZamknijBtn);
    uklad->addLayout(dol);
    setFixedSize(650, 540);

    PolaczStrzezone(Strony, &QTabWidget::currentChanged, this, [this](int s) { ZmianaStrony(s); });
    // Goes through reject(), which refuses while an action runs.
    PolaczStrzezone(ZamknijBtn, &QPushButton::clicked, this, [this] { reject(); });
    PolaczStrzezone(ListaPP, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) {
        // The item's data holds the person's ID, which equals the index in Komplet. The flag is
        // toggled only when it differs from the box, so a repeated signal does not undo it.
        const int n = it->data(0, Qt::UserRole).toInt();
        if ((it->checkState(0) == Qt::Checked) != Zbitki.element(n).PPOJE)
            Zbitki.notZazn(n);
    });
    // One connection per button: Ustaw marks every person PP and Wyczyść unmarks every person; the
    // list is then redrawn from Komplet.
    for (const bool tak : {true, false})
        PolaczStrzezone(tak ? UstawPPBtn : CzyscPPBtn, &QPushButton::clicked, this, [this, tak] {
            for (int i = 0; i < Zbitki.Ile(); ++i)
                Zbitki.zaznacz(i, tak);
            WypelnijListePP();
        });
    // 0, 1 and 2 choose the full listing, the single-tab listing and the collective-tab listing.
    PolaczStrzezone(DrukujWszystkoBtn, &QPushButton::clicked, this, [this] { DrukujZestawienie(0); });
    PolaczStrzezone(DrukujZest1Btn, &QPushButton::clicked, this, [this] { DrukujZestawienie(1); });
    PolaczStrzezone(DrukujZest2Btn, &QPushButton::clicked, this, [this] { DrukujZestawienie(2); });
    PolaczStrzezone(Bank1Btn, &QPushButton::clicked, this, [this] { WybierzBank(); });
    PolaczStrzezone(Bank2Btn, &QPushButton::clicked, this, [this] { WybierzBank(); });
    PolaczStrzezone(CzyscBtn, &QPushButton::clicked, this, [this] { CzyscFiltr(); });
    PolaczStrzezone(SzukajEdit, &QLineEdit::textChanged, this, [this](const QString& t) { Szukaj(t); });
    PolaczStrzezone(WykonajPrzelewyBtn, &QPushButton::clicked, this, [this] { PrzelewyPojedyncze(); });
    PolaczStrzezone(WykonajPrzelewBtn, &QPushButton::clicked, this, [this] { PrzelewZbiorowy(); });
    PolaczStrzezone(DrukujWykazBtn, &QPushButton::clicked, this, [this] { DrukujWykaz(); });
    // The identity card and the PESEL exclude each other on the bank listing.
    PolaczStrzezone(DowodChk, &QCheckBox::toggled, this, [this](bool tak) {
        if (tak) {
            // The blocker keeps the other box's handler from running while that box is unchecked.
            const QSignalBlocker b(PeselChk);
            PeselChk->setChecked(false);
        }
    });
    PolaczStrzezone(PeselChk, &QCheckBox::toggled, this, [this](bool tak) {
        if (tak) {
            const QSignalBlocker b(DowodChk);
            DowodChk->setChecked(false);
        }
    });
}

QWidget* TzesPrzelejWynagr::StronaKomu()
{
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    u->addWidget(Etykieta(U("Na karcie \"Przelewy pojedyncze\" - wykonujemy typowe przelewy na rachunki osób.")));
    u->addWidget(Etykieta(U("Karta \"Przelewy zbiorowe\" - udostępnia specjalny przelew sum wypłat osób na tzw.|"
                            "\"rachunek zbiorowy\" w banku.")));
    u->addWidget(Etykieta(U("Lista osób z wypłatami realizowanymi przelewem")));
    u->addWidget(Etykieta(U("Wybierz osoby do  Przelewów  Pojedynczych - zaznacz pole:   \"PP\"|Osoby bez "
                            "zaznaczonego pola są  typowane na przelewy zbiorowe")));
    auto* srodek = new QHBoxLayout;
    ListaPP = new QTreeWidget;
    ListaPP->setColumnCount(1);
    ListaPP->setHeaderLabels({QStringLiteral("  PP     Nazwisko  imię  ")});
    ListaPP->setRootIsDecorated(false);
    srodek->addWidget(ListaPP, 1);
    auto* prawa = new QVBoxLayout;
    // Builds a framed button and stores it through the reference, so the member pointers exist
    // before BudujOkno connects them.
    const auto grupa = [&](const char* tytul, QPushButton*& przycisk, const char* napis) {
        auto* g = new QGroupBox(U(tytul));
        auto* gu = new QVBoxLayout(g);
        przycisk = new QPushButton(U(napis));
        gu->addWidget(przycisk);
        prawa->addWidget(g);
        return g;
    };
    grupa("Wszyscy przelewy \"Pojedyncze\"", UstawPPBtn, "Ustaw  \"PP\"  wszystkim");
    grupa("Wszyscy przelewy \"Zbiorowe\"", CzyscPPBtn, "Wyczyść  \"PP\"  wszystkim");
    DrukujWszystkoBtn = new QPushButton(U("Drukuj zestawienie wszystkich przelewów do wykonania"));
    UdzialyChk0 = new QCheckBox(U("Wpisuj udziały list płac"));
    prawa->addWidget(DrukujWszystkoBtn);
    prawa->addWidget(UdzialyChk0);
    // The links to the information posters, each shown below its link.
    const struct {
        const char* link;
        const char* tekst;
        int szerokosc;
        int wLewo;
    } linki[] = {{"Więcej na temat  przelewów zbiorowych", kPlakatZbiorowe, 500, 0},
                 {"Informacje na temat opisów banków", kPlakatBanki, 400, 200},
                 {"Czytaj o \"inteligentnym\" scalaniu\" adresów", kPlakatAdresy, 500, 150}};
    for (const auto& l : linki) {
        auto* e = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(U(l.link).toHtmlEscaped()));
        const QString tekst = U(l.tekst);
        // The leftward shift is passed negated as the poster's horizontal offset from its link.
        const int szer = l.szerokosc, dx = -l.wLewo;
        PolaczStrzezone(e, &QLabel::linkActivated, this,
                        [this, e, tekst, szer, dx](const QString&) { PokazPlakat(this, e, tekst, szer, dx, 20); });
        prawa->addWidget(e);
    }
    prawa->addStretch();
    srodek->addLayout(prawa);
    u->addLayout(srodek, 1);
    return s;
}

QWidget* TzesPrzelejWynagr::StronaPojedyncze()
{
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    u->addWidget(Etykieta(U("Typowe przelewy na imienne rachunki osób")));
    Grid1 = NowyGrid({QStringLiteral("  Nazwisko  imię"), QStringLiteral(" Kwota"), QStringLiteral("  Numer rachunku"),
                      QStringLiteral("  Symbol banku"), QStringLiteral("  Adres")});
    u->addWidget(Grid1, 1);
    auto* szukaj = new QHBoxLayout;
    szukaj->addWidget(new QLabel(QStringLiteral("Szukaj nazwiska:")));
    SzukajEdit = new QLineEdit;
    szukaj->addWidget(SzukajEdit, 1);
    u->addLayout(szukaj);
    u->addWidget(Etykieta(U("Przyciski:  \"Bank\"  ogranicza  przelewy do wybranego banku.   \"Czyść\"  usuwa "
                            "ograniczenia.")));
    auto* filtr = new QHBoxLayout;
    FiltrEdit = new QLineEdit;
    FiltrEdit->setReadOnly(true);
    Bank1Btn = new QPushButton(QStringLiteral("Bank"));
    CzyscBtn = new QPushButton(QStringLiteral("Czyść"));
    filtr->addWidget(FiltrEdit, 1);
    filtr->addWidget(Bank1Btn);
    filtr->addWidget(CzyscBtn);
    u->addLayout(filtr);
    auto* dol = new QHBoxLayout;
    auto* zakres = new QGroupBox(U(" Zakres osób"));
    auto* zu = new QVBoxLayout(zakres);
    JednaOsobaRadio = new QRadioButton(QStringLiteral("Wskazywana osoba"));
    KompletRadio = new QRadioButton(U("Komplet osób z tabelki"));
    // The whole table is the default range of a single-transfer run.
    KompletRadio->setChecked(true);
    zu->addWidget(JednaOsobaRadio);
    zu->addWidget(KompletRadio);
    dol->addWidget(zakres);
    auto* prawa = new QVBoxLayout;
    Adresy1Chk = new QCheckBox(U("Wpisuj adresy osób"));
    // Addresses are written by default on single transfers.
    Adresy1Chk->setChecked(true);
    WykonajPrzelewyBtn = new QPushButton(QStringLiteral("Wykonaj przelewy"));
    DrukujZest1Btn = new QPushButton(U("Drukuj zestawienie"));
    Udzialy1Chk = new QCheckBox(U("Wpisuj udziały list płac"));
    prawa->addWidget(Adresy1Chk);
    prawa->addWidget(WykonajPrzelewyBtn);
    prawa->addWidget(DrukujZest1Btn);
    prawa->addWidget(Udzialy1Chk);
    dol->addLayout(prawa);
    u->addLayout(dol);
    return s;
}

QWidget* TzesPrzelejWynagr::StronaZbiorowe()
{
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    u->addWidget(Etykieta(U("Specjalny przelew zbiorczy sumy wypłat osób na rachunek  ZBIOROWY  banku.")));
    u->addWidget(Etykieta(U("Należy wybrać bank, do którego będzie wykonany przelew zbiorowy.|Po wybraniu, widoczne "
                            "będą tylko przelewy kierowane do tego banku.")));
    auto* bank = new QHBoxLayout;
    BankEdit = new QLineEdit;
    BankEdit->setReadOnly(true);
    Bank2Btn = new QPushButton(QStringLiteral("Bank"));
    bank->addWidget(BankEdit, 1);
    bank->addWidget(Bank2Btn);
    u->addLayout(bank);
    Grid2 = NowyGrid({QStringLiteral("  Nazwisko  imię"), QStringLiteral(" Kwota"), QStringLiteral("  Numer rachunku"),
                      QStringLiteral("  Symbol banku"), QStringLiteral("  Dowód"), QStringLiteral("  Pesel"),
                      QStringLiteral("  Adres")});
    u->addWidget(Grid2, 1);
    auto* nagl = new QHBoxLayout;
    nagl->addWidget(new QLabel(U("Nagłówek wykazu dla banku")));
    // The default heading of the bank listing; the user may edit it before printing.
    NaglowekEdit = new QLineEdit(U("Podział przelanej sumarycznej kwoty wynagrodzeń na rachunki imienne osób "));
    nagl->addWidget(NaglowekEdit, 1);
    u->addLayout(nagl);
    auto* dol = new QHBoxLayout;
    auto* wykaz = new QGroupBox(QStringLiteral("Na wykazie dla banku"));
    auto* wu = new QVBoxLayout(wykaz);
    Adresy2Chk = new QCheckBox(U("Wpisuj adresy osób"));
    DowodChk = new QCheckBox(QStringLiteral("Wpisuj nr dowodu"));
    PeselChk = new QCheckBox(QStringLiteral("Wpisuj nr Pesel"));
    wu->addWidget(Adresy2Chk);
    wu->addWidget(DowodChk);
    wu->addWidget(PeselChk);
    dol->addWidget(wykaz);
    auto* prawa = new QVBoxLayout;
    DrukujWykazBtn = new QPushButton(QStringLiteral("Drukuj wykaz dla banku"));
    WykonajPrzelewBtn = new QPushButton(QStringLiteral("Wykonaj przelew"));
    DrukujZest2Btn = new QPushButton(U("Drukuj zestawienie"));
    Udzialy2Chk = new QCheckBox(U("Wpisuj udziały list płac"));
    prawa->addWidget(DrukujWykazBtn);
    prawa->addWidget(WykonajPrzelewBtn);
    prawa->addWidget(DrukujZest2Btn);
    prawa->addWidget(Udzialy2Chk);
    dol->addLayout(prawa);
    u->addLayout(dol);
    return s;
}

// ------------------------------------------------------------------ start

TModulBazy* TzesPrzelejWynagr::Baza() const
{
    // Null until START sets the firm.
    return Ffirma ? Ffirma->Instalacja().BazaTechniczna().ModulBazy() : nullptr;
}

void TzesPrzelejWynagr::START(const TparamPlace& ParPla)
{
    // The firm is fixed first, because Baza and every action reach the database and paths through
    // it.
    Ffirma = &ParPla.WymaganaFirma("Przelewy wynagrodzeń");
    auto* mp = dynamic_cast<TModulPlace*>(ParPla.MP);
    // The payments module must be the concrete TModulPlace that UTWORZ takes, and the HR module
    // must be present.
    WymagajKomunikat(mp && ParPla.MK, QStringLiteral("XBrak danych zestawu list płac"));
    FfirmaSkrot = ParPla.MP->Wartosci().F_SKROTNAZ.trimmed();
    FnazwaZestawu = ParPla.Xstatus.NazTabeli.trimmed();
    {
        // The wait window lives only for this block and is hidden once the persons are built.
        TDlgCzekaj czekaj(this);
        czekaj.StartAnimacji(QStringLiteral("Przygotowanie wydruku przelewów"), false);
        Zbitki.UTWORZ(*mp, *ParPla.MK);
        czekaj.hide();
    }
    // With no positive amount the dialog is never shown, because exec is not reached.
    if (Zbitki.Komplet.empty()) {
        KomunikatOkna(this, QStringLiteral("Nie znaleziono kwot do przelania !"));
        return;
    }
    WypelnijListePP();
    // setCurrentIndex emits currentChanged only when the index changes, so the first page's setup
    // is called explicitly.
    Strony->setCurrentIndex(0);
    ZmianaStrony(0);
    // The owner is disabled while its action runs; a window enables itself.
    setEnabled(true);
    exec();
}

void TzesPrzelejWynagr::WypelnijListePP()
{
    // Blocking signals keeps setCheckState from reaching the itemChanged handler during the
    // refill.
    const QSignalBlocker b(ListaPP);
    ListaPP->clear();
    for (const TzbitkaPana& o : Zbitki.Komplet) {
        auto* it = new QTreeWidgetItem(ListaPP, {o.Godno.Rozwin(false, QStringLiteral(" "))});
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setData(0, Qt::UserRole, o.ID);
        it->setCheckState(0, o.PPOJE ? Qt::Checked : Qt::Unchecked);
    }
}

// ------------------------------------------------------------------ pages and table

void TzesPrzelejWynagr::ZmianaStrony(int strona)
{
    // Entering a transfer tab rebuilds the theme from the current marks and clears any bank
    // filter, so marks changed on the first tab take effect here.
    if (strona == 1) {
        Zbitki.BUDUJ_TEMAT(true);
        FiltrEdit->setText(U(kBrakOgraniczen));
    } else if (strona == 2) {
        Zbitki.BUDUJ_TEMAT(false);
        BankEdit->setText(U(kBrakBanku));
    }
    WypelnijTabele();
}

void TzesPrzelejWynagr::WypelnijTabele()
{
    // Both grids are emptied, so the grid of a tab not shown never keeps stale rows.
    Grid1->setRowCount(0);
    Grid2->setRowCount(0);
    Tabela.clear();
    const int strona = Strony->currentIndex();
    // The first tab has no table, so Tabela stays empty there.
    if (strona == 0)
        return;
    for (size_t i = 0; i < Zbitki.Zbitki.size(); ++i) {
        const TzbitkaPana& o = Zbitki.Zbitki[i];
        Twiersz w;
        // NUMER keeps the row's index in Zbitki, so the sort below does not break the link that
        // OsobaWiersza follows.
        w.NUMER = static_cast<int>(i);
        w.Godno = o.Godno;
        w.NazIm = o.Godno.Rozwin(false, QStringLiteral(" "));
        w.Konto = o.Konto;
        w.Adres = o.Adres;
        w.Dowod = o.Dowod;
        w.Pesel = o.Pesel;
        w.Symbol = o.Rbank.Symbol;
        w.Suma = o.Razem;
        Tabela.push_back(w);
    }
    std::stable_sort(Tabela.begin(), Tabela.end(),
                     [](const Twiersz& a, const Twiersz& b) { return PorownajOsoby(a.Godno, b.Godno) < 0; });
    // The extra columns of Grid2 are filled only on the collective tab.
    PokazTabele(strona == 1 ? Grid1 : Grid2, strona == 2);
}

void TzesPrzelejWynagr::PokazTabele(QTableWidget* grid, bool zbiorowe)
{
    grid->setRowCount(static_cast<int>(Tabela.size()));
    for (int r = 0; r < static_cast<int>(Tabela.size()); ++r) {
        const Twiersz& w = Tabela[static_cast<size_t>(r)];
        QStringList k{w.NazIm, ZloNaStr(w.Suma), w.Konto, w.Symbol};
        if (zbiorowe)
            k << w.Dowod << w.Pesel;
        k << w.Adres;
        for (int c = 0; c < k.size(); ++c) {
            auto* it = new QTableWidgetItem(k[c]);
            if (c == 1)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, it);
        }
    }
    grid->resizeColumnsToContents();
    // The first row is selected, so a single transfer has a person even without a click.
    if (!Tabela.empty())
        grid->setCurrentCell(0, 0);
}

void TzesPrzelejWynagr::Szukaj(const QString& tekst)
{
    // Case-folded prefix match on the surname, in the sorted order. Empty text matches the first
    // row, and no match leaves the selection as it was. Only Grid1 is searched.
    const QString t = UpperPL(tekst);
    for (int r = 0; r < static_cast<int>(Tabela.size()); ++r)
        if (UpperPL(Tabela[static_cast<size_t>(r)].Godno.nazwisko).startsWith(t)) {
            Grid1->setCurrentCell(r, 0);
            return;
        }
}

TzbitkaPana TzesPrzelejWynagr::OsobaWiersza() const
{
    // Goes from the row to NUMER to a copy from Zbitki. With nothing selected an empty person
    // comes back; it has no account, so PrzelewPana refuses it.
    const int r = Grid1->currentRow();
    if (r < 0 || r >= static_cast<int>(Tabela.size()))
        return TzbitkaPana();
    const int n = Tabela[static_cast<size_t>(r)].NUMER;
    return n >= 0 && n < static_cast<int>(Zbitki.Zbitki.size()) ? Zbitki.Zbitki[static_cast<size_t>(n)]
                                                                 : TzbitkaPana();
}

// ------------------------------------------------------------------ banks

void TzesPrzelejWynagr::WybierzBank()
{
    // Needs persons in the current theme.
    WymagajOsob(false);
    const bool zbiorowe = Strony->currentIndex() == 2;
    QStringList linie;
    // On the collective tab only banks with both a symbol and a collective account qualify; on the
    // single tab every bank of the theme is offered. Each line starts with the symbol padded to 10
    // characters.
    for (const TrekordBank& b : Zbitki.Ubanki)
        if (!zbiorowe || (!PusteZesPrzelejWyn(b.Symbol) && !PusteZesPrzelejWyn(b.Zbiorowe)))
            linie << b.Symbol.leftJustified(10) + QStringLiteral("    ") + b.Nazwa;
    WymagajKomunikatOkna(this, !linie.isEmpty(),
                         U("!Nie znaleziono banków z wymaganym opisem !||Dla przelewu \"zbiorowego\", opis banku "
                           "musi  |zawierać nr rachunku \"zbiorowego\" w banku. ||Pełny opis musi być wpisany w "
                           "tabeli banków."));
    QLineEdit* pole = zbiorowe ? BankEdit : FiltrEdit;
    QString opis, kod;
    if (!WybierzKontekst(this, linie.join(u'\n'), 10, pole->width(), 10, 0, pole, opis, kod))
        return;
    // The chosen code is trimmed of that padding and looked up case-blind; an empty record means
    // no match, and nothing changes.
    const TrekordBank b = Zbitki.WydajBank(kod.trimmed());
    if (PusteZesPrzelejWyn(b.Symbol))
        return;
    Zbitki.Filtruj(b);
    // The field shows the symbol, name and collective account, four blanks apart.
    pole->setText(b.Symbol + QStringLiteral("    ") + b.Nazwa + QStringLiteral("    ") + b.Zbiorowe);
    WypelnijTabele();
}

void TzesPrzelejWynagr::CzyscFiltr()
{
    // An empty bank clears the filter; only the single tab has this button.
    Zbitki.Filtruj(TrekordBank());
    FiltrEdit->setText(U(kBrakOgraniczen));
    WypelnijTabele();
}

// ------------------------------------------------------------------ actions

template <class F>
void TzesPrzelejWynagr::Zajety(F&& dzialanie)
{
    // The scope guard re-enables the tabs and clears the busy flag however the action ends,
    // including by an exception.
    Fzajety = true;
    Strony->setEnabled(false);
    const auto koniec = qScopeGuard([this] {
        Fzajety = false;
        Strony->setEnabled(true);
    });
    dzialanie();
}

void TzesPrzelejWynagr::WymagajOsob(bool wszystkie) const
{
    // With wszystkie the full set, Komplet, is checked; otherwise the persons now shown, Zbitki
    // after the theme and the filter.
    WymagajKomunikat(wszystkie ? !Zbitki.Komplet.empty() : !Zbitki.Zbitki.empty(),
                     QStringLiteral("!Brak osób do wykonania tej funkcji"));
}

// Every person of the series checked before the first transfer is emitted:
// missing HR data and, for a bank file, the record's own check. Any failure
// names every failing person and nothing is written.
void TzesPrzelejWynagr::SprawdzSerie(const TdanePrzelewu& wzor, bool adresy)
{
    int rodzaj = 0;
    TparGrupyPrzel grupy;
    // The chosen layout kind and each kind's parameters are read once for the whole series.
    CzytajParametryPrzelewow(Baza(), rodzaj, grupy);
    const bool plik = RodzajPlikuBankowego(rodzaj);
    QStringList bledy;
    for (const TzbitkaPana& o : Zbitki.Zbitki) {
        QString kom;
        // A person missing HR data gets only those lines, and the record check is skipped for that
        // person.
        if (!o.DaneOK(adresy, false, false, kom)) {
            bledy << o.Godno.Rozwin(false, QStringLiteral(" ")) + QStringLiteral(":\r\n") + kom;
            continue;
        }
        if (!plik)
            continue;
        // Each check works on a copy of the pattern, so Fdane itself is not changed by the checks.
        TdanePrzelewu d = wzor;
        o.PrzelewPana(adresy, d);
        // BrakiRaportu drops the report's heading and recipient lines and keeps what is wrong.
        const QString raport = SprawdzPrzelew(rodzaj, grupy[static_cast<size_t>(rodzaj)], d);
        if (!raport.isEmpty())
            bledy << o.Godno.Rozwin(false, QStringLiteral(" ")) + QStringLiteral(":\r\n") + BrakiRaportu(raport);
    }
    // One message lists every failing person; each entry ends with a line break, so the join
    // leaves a blank line between persons.
    WymagajKomunikatOkna(this, bledy.isEmpty(),
                         QStringLiteral("XNie wykonano żadnego przelewu serii.||Brak danych osób:||") +
                             bledy.join(QStringLiteral("\r\n")));
}

// One prepared transfer on the form, then its checks. The form only edits:
// the window emits the transfer once, itself.
void TzesPrzelejWynagr::Formularz()
{
    // If the form does not complete, the action stops.
    if (!WykonajPrzelew(this, *Ffirma, Fdane, true, false, true, false, false, false,
                        U("Uzupełnij lub sprawdź dostępne parametry przelewu")))
        Przerwij();
    // wlasne[3] holds the amount and wlasne[4] the date, as the callers fill them; the message
    // also asks for the title, which is wlasne[1].
    WymagajKomunikatOkna(this, !PusteZesPrzelejWyn(Fdane.wlasne[3]) && !PusteZesPrzelejWyn(Fdane.wlasne[4]) && !PusteZesPrzelejWyn(Fdane.wlasne[1]),
                         U("XBrak kwoty lub daty albo \"tytułem\" !|            Przerwano wydruk"));
    // The ordering party must have slots 1 and 3, the name and the account, as the series' message
    // names them.
    WymagajKomunikatOkna(this, !PusteZesPrzelejWyn(Fdane.StrZlecaj.ElemSp[1]) && !PusteZesPrzelejWyn(Fdane.StrZlecaj.ElemSp[3]),
                         U("XBrak lub niepełny opis zlecającego !|            Przerwano wydruk"));
}

void TzesPrzelejWynagr::PrzelewyPojedyncze()
{
    WymagajOsob(false);
    Zajety([this] {
        const bool adresy = Adresy1Chk->isChecked();
        // Fdane is cleared and given the installation's document date before either branch.
        Fdane.czysc();
        Fdane.wlasne[4] = Ffirma->Instalacja().DataDokumentow();
        if (JednaOsobaRadio->isChecked()) {
            // The person of the selected table row; with no row selected, PrzelewPana stops the
            // action here.
            const TzbitkaPana o = OsobaWiersza();
            o.PrzelewPana(adresy, Fdane);
            Formularz();
            QString plik;
            // Emitted once, after the form has passed its checks; the caption names the person's
            // surname.
            EmisjaPrzelewu(this, Baza(), Ffirma->Instalacja().Sciezki(), Fdane, QStringLiteral("Przelew - ") + o.Godno.nazwisko, false, 0, plik);
            return;
        }
        // The recipient and the amount are cleared because each person fills them later; the form
        // then edits only what the whole series shares.
        for (int i = 1; i <= 4; ++i)
            Fdane.StrOdbior.ElemSp[i].clear();
        Fdane.wlasne[3].clear();
        if (!WykonajPrzelew(this, *Ffirma, Fdane, true, false, false, false, true, false,
                            QStringLiteral("Wpisz parametry dla serii przelewów")))
            Przerwij();
        WymagajKomunikatOkna(this, !PusteZesPrzelejWyn(Fdane.wlasne[4]) && !PusteZesPrzelejWyn(Fdane.wlasne[1]),
                             U("XBrak daty lub \"tytułem\" !"));
        WymagajKomunikatOkna(this, !PusteZesPrzelejWyn(Fdane.StrZlecaj.ElemSp[1]) && !PusteZesPrzelejWyn(Fdane.StrZlecaj.ElemSp[3]),
                             U("XBrak nazwy lub rachunku zlecającego !"));
        // Every person is checked before the series is opened, so a failure leaves nothing
        // written.
        SprawdzSerie(Fdane, adresy);
        // A bank file is written whole at the end or not at all: a series
        // stopped half-way leaves nothing on disk.
        // One file for many recipients: named after the set and the date.
        const QDate data = QDate::fromString(Fdane.wlasne[4].trimmed(), QStringLiteral("dd.MM.yyyy"));
        TseriaPrzelewow seria(this, Baza(), Ffirma->Instalacja().Sciezki(), (FnazwaZestawu.isEmpty() ? QStringLiteral("Przelewy") : FnazwaZestawu) + u'_' +
                                        (data.isValid() ? data.toString(Qt::ISODate) : Fdane.wlasne[4].trimmed()));
        if (!seria.Otworz())
            Przerwij();
        // The unsaved file is named only when a file was chosen; the action stops either way.
        const auto nieZapisano = [this, &seria] {
            if (!seria.Plik().isEmpty())
                KomunikatOkna(this, U("XSeria przelewów została przerwana.|Nie zapisano pliku serii:|") + seria.Plik());
            Przerwij();
        };
        for (const TzbitkaPana& o : Zbitki.Zbitki) {
            // Each person overwrites recipient slots 1–4 and the amount, so nothing of the
            // previous person carries over, while the parts shared from the form stay.
            o.PrzelewPana(adresy, Fdane);
            if (!seria.Dopisz(Fdane, QStringLiteral("Przelew - ") + o.Godno.nazwisko))
                nieZapisano();
        }
        // A failure to finish the series is reported the same way as a failed record.
        if (!seria.Zatwierdz())
            nieZapisano();
        // Only a series written to a file reports its path.
        if (seria.DoPliku())
            KomunikatOkna(this, QStringLiteral("Zapisano serię przelewów do pliku:|") + seria.Plik());
    });
}

void TzesPrzelejWynagr::PrzelewZbiorowy()
{
    WymagajOsob(false);
    // The collective transfer goes to the bank chosen on the collective tab, which is held as the
    // filter.
    WymagajKomunikatOkna(this, !PusteZesPrzelejWyn(Zbitki.Ffiltr.Symbol), QStringLiteral("!Nie wybrano banku dla przelewu zbiorowego"));
    // Zbitki is filtered to that bank, so this is the sum of its persons' list totals.
    const double suma = TZbitkiZestawu::SumaList(Zbitki.ListyTematu());
    WymagajKomunikatOkna(this, suma > 0, QStringLiteral("XBrak kwoty do przelania na rachunek zbiorowy"));
    Zajety([this, suma] {
        const TrekordBank& b = Zbitki.Ffiltr;
        Fdane.czysc();
        Fdane.wlasne[4] = Ffirma->Instalacja().DataDokumentow();
        // The bank's name stands as both recipient and bank, and its collective account as the
        // account; the address slot stays empty from czysc.
        Fdane.StrOdbior.ElemSp[1] = b.Nazwa;
        Fdane.StrOdbior.ElemSp[3] = b.Zbiorowe;
        Fdane.StrOdbior.ElemSp[4] = b.Nazwa;
        Fdane.wlasne[3] = ZloNaStr(suma);
        Formularz();
        QString plik;
        EmisjaPrzelewu(this, Baza(), Ffirma->Instalacja().Sciezki(), Fdane, QStringLiteral("Przelew - bank ") + b.Symbol, false, 0, plik);
    });
}

// ------------------------------------------------------------------ printouts

void TzesPrzelejWynagr::DrukujWykaz()
{
    WymagajOsob(false);
    WymagajKomunikatOkna(this, !PusteZesPrzelejWyn(Zbitki.Ffiltr.Symbol), QStringLiteral("!Nie wybrano banku dla przelewu zbiorowego"));
    Zajety([this] {
        // If the printer cannot open, the action stops; once it is open, the guard closes it
        // however the printout ends.
        if (!OtworzDrukarke())
            Przerwij();
        const auto zamknij = qScopeGuard([] { ZamknijDrukarke(); });
        const bool adresy = Adresy2Chk->isChecked(), dowod = DowodChk->isChecked(), pesel = PeselChk->isChecked();
        const TrekordBank& b = Zbitki.Ffiltr;
        const double suma = TZbitkiZestawu::SumaList(Zbitki.ListyTematu());
        Tdrukarka& d = *AktualnaDrukarka;
        d.STARTDOKUMENTU(QStringLiteral("Wykaz dla banku"), 10, NaglowekEdit->text(), 1, nullptr, {}, true);
        // Margins of 15, 10, 1 and 1 mm in jm_mm10 units, kMm per millimetre.
        d.UstawFormat(jm_mm10, {15 * kMm, 10 * kMm, kMm, kMm}, 100);
        d.UstawCzcionke(d.Ar10);
        d.WierszL(QStringLiteral("Nazwa banku    -  ") + b.Nazwa);
        d.WierszL(QStringLiteral("Rachunek nr     -  ") + b.Zbiorowe);
        d.WierszL(U("Przelano   zł      -  ") + ZloNaStr(suma));
        d.Ydruk += 2 * kMm;
        // The middle column takes the working width less 102 mm, beside the 70 mm account column
        // and the 30 mm amount column.
        const std::vector<int> szer{70 * kMm, d.WymiaryRobo().x() - 102 * kMm, 30 * kMm};
        std::vector<Tkolumna> k(3);
        // The same three columns are set up three times: centred headings in k, then left, left
        // and right data rows in k, and kAdr in the smaller Ar9 font for the address under each
        // person.
        d.InicjujKolumny(kMm, -40, szer, {2 * kMm, 6}, {3, 3, 3, 3}, 3, {just_CG, just_CG, just_CG}, d.Ar10, k);
        QString nazwa = U("Nazwisko,  Imię");
        if (dowod || pesel)
            nazwa += U(",  ( Dowód / Pesel )");
        if (adresy)
            nazwa += QStringLiteral(",  Adres");
        d.PiszKolumny(k, {QStringLiteral("Rachunek"), nazwa, QStringLiteral("Kwota")}, false, false);
        d.InicjujKolumny(kMm, -40, szer, {2 * kMm, 6}, {2, 2, 2, 0}, 2, {just_L, just_L, just_P}, d.Ar10, k);
        std::vector<Tkolumna> kAdr(3);
        d.InicjujKolumny(kMm, -40, szer, {2 * kMm, 6}, {2, 0, 2, 2}, 2, {just_L, just_L, just_P}, d.Ar9, kAdr);
        for (const TzbitkaPana& o : Zbitki.Zbitki) {
            QString kom;
            // For missing data the user is asked: OK prints the faulty entry and Cancel stops the
            // printout.
            if (!o.DaneOK(adresy, dowod, pesel, kom) &&
                !PytanieOkAnulujOkna(this,
                                     U("!Wystąpił błąd, który spowoduje, że  |ten dokument będzie nieprawidłowy ! ||") +
                                         kom + QStringLiteral("||      Czy mimo to kontynuować ?     "),
                                     2))
                Przerwij();
            QString osoba = o.Godno.Urzedowo(false, QStringLiteral(" "));
            if (dowod)
                osoba += QStringLiteral("        (") + o.Dowod + u')';
            if (pesel)
                osoba += QStringLiteral("        (") + o.Pesel + u')';
            d.PiszKolumny(k, {o.Konto, osoba, ZloNaStr(o.Razem)}, false, false);
            if (adresy)
                d.PiszKolumny(kAdr, {QString(), QString(8, u' ') + o.Adres, QString()}, false, false);
        }
        // A bold total row, with its label centred under the name column.
        d.InicjujKolumny(kMm, -40, szer, {2 * kMm, 6}, {3, 3, 3, 0}, 3, {just_L, just_C, just_P}, d.Ar10b, k);
        d.PiszKolumny(k, {QString(), QStringLiteral("R A Z E M   P R Z E L E W"), ZloNaStr(suma)}, false, false);
    });
}

void TzesPrzelejWynagr::DrukujZestawienie(int strona)
{
    // The full listing needs persons in Komplet; the other listings need them in the current
    // theme.
    WymagajOsob(strona == 0);
    QString naglowek;
    if (strona == 1) {
        // The single tab's listing refuses the one-person range.
        WymagajKomunikatOkna(this, KompletRadio->isChecked(),
                             U("!Nie można drukować zestawienia dla jednej osoby"));
        naglowek = PusteZesPrzelejWyn(Zbitki.Ffiltr.Symbol)
                       ? U("Zestawienie wszystkich przelewów")
                       : U("Zestawienie przelewów do banku: ") + Zbitki.Ffiltr.Symbol;
    } else if (strona == 2) {
        WymagajKomunikatOkna(this, !PusteZesPrzelejWyn(Zbitki.Ffiltr.Symbol),
                             QStringLiteral("!Nie wybrano banku dla przelewu zbiorowego"));
        naglowek = U("Zestawienie przelewów w ramach przelewu zbiorowego do banku: ") + Zbitki.Ffiltr.Symbol;
    } else {
        naglowek = U("Zestawienie wszystkich wypłat do realizacji przelewami");
    }
    // Persons and list totals come from the same source: the full set on the first tab, the
    // filtered theme otherwise.
    const std::vector<TzbitkaPana>& osoby = strona == 0 ? Zbitki.Komplet : Zbitki.Zbitki;
    const std::vector<TlistaPana> listy = strona == 0 ? Zbitki.ListyKomplet() : Zbitki.ListyTematu();
    // Each tab has its own shares box.
    const bool udzialy = (strona == 0 ? UdzialyChk0 : strona == 1 ? Udzialy1Chk : Udzialy2Chk)->isChecked();
    // Captures by reference are enough, because the action runs before this function returns.
    Zajety([&] {
        if (!OtworzDrukarke())
            Przerwij();
        const auto zamknij = qScopeGuard([] { ZamknijDrukarke(); });
        Tdrukarka& d = *AktualnaDrukarka;
        d.STARTDOKUMENTU(U("Zestawienie przelewów"), 10, naglowek, 1, nullptr, {}, true);
        d.UstawFormat(jm_mm10, {15 * kMm, 10 * kMm, kMm, kMm}, 100);
        d.UstawCzcionke(d.Ar10);
        d.WierszC(FfirmaSkrot + U(" – ") + naglowek);
        d.Ydruk += 5 * kMm;
        // The account column takes the working width less 116 mm, between the 80 mm name column
        // and the 30 mm amount column.
        const int szerKonta = d.WymiaryRobo().x() - 116 * kMm;
        const std::vector<int> szer{80 * kMm, szerKonta, 30 * kMm};
        std::vector<Tkolumna> k(3);
        d.InicjujKolumny(kMm, -40, szer, {2 * kMm, 6}, {0, 3, 3, 3}, 0, {just_CG, just_CG, just_CG}, d.Ar10, k);
        d.PiszKolumny(k, {QStringLiteral("Dane osoby"), udzialy ? QStringLiteral("Rachunek i spis list")
                                                                : QStringLiteral("Rachunek"),
                          QStringLiteral("Kwota")},
                      false, false);
        d.InicjujKolumny(kMm, -40, szer, {2 * kMm, 6}, {0, 2, 2, 0}, 0, {just_L, just_L, just_P}, d.Ar10, k);
        std::vector<Tkolumna> kUdz(3);
        d.InicjujKolumny(kMm, -40, szer, {2 * kMm, 6}, {0, 0, 2, 0}, 0, {just_L, just_L, just_P}, d.Ar10, kUdz);
        for (const TzbitkaPana& o : osoby) {
            QString kom;
            if (!o.DaneOK(false, false, false, kom) &&
                !PytanieOkAnulujOkna(this,
                                     U("!Wystąpił błąd, który spowoduje, że  |ten dokument będzie niekompletny !  ||") +
                                         kom + QStringLiteral("||      Czy mimo to kontynuować ?     "),
                                     2))
                Przerwij();
            d.PiszKolumny(k, {o.Godno.Rozwin(false, QStringLiteral(" ")), o.Konto, ZloNaStr(o.Razem)}, false, false);
            // Each share of a person is printed indented under the account column, with its own
            // amount.
            if (udzialy)
                for (const TlistaPana& l : o.aListy)
                    d.PiszKolumny(kUdz, {QString(), QString(15, u' ') + QStringLiteral("Lista:  ") + l.Nazwa,
                                         ZloNaStr(l.Kwota)},
                                  false, false);
        }
        // The per-list totals under the account and amount columns.
        std::vector<Tkolumna> kSum(2);
        const std::vector<int> szerSum{szerKonta, 30 * kMm};
        if (udzialy) {
            d.Ydruk += 5 * kMm;
            d.WierszP(U("ZESTAWIENIE LIST PŁAC"), 30 * kMm);
            d.Ydruk += 2 * kMm;
            // The name column starts at 1 mm and is 80 mm wide, so starting at 81 mm puts these
            // columns under the account and amount columns.
            d.InicjujKolumny(81 * kMm, -40, szerSum, {2 * kMm, 6}, {0, 0, 0, 0}, 0, {just_L, just_P}, d.Ar10, kSum);
            for (const TlistaPana& l : listy)
                d.PiszKolumny(kSum, {QString(15, u' ') + QStringLiteral("Lista:  ") + l.Nazwa, ZloNaStr(l.Kwota)},
                              false, false);
        }
        d.Ydruk += 5 * kMm;
        d.InicjujKolumny(81 * kMm, -40, szerSum, {2 * kMm, 6}, {0, 0, 0, 0}, 0, {just_P, just_P}, d.Ar10b, kSum);
        // RAZEM is the sum of the per-list totals, rounded after each addition, whether or not the
        // shares are printed.
        d.PiszKolumny(kSum, {QStringLiteral("RAZEM"), ZloNaStr(TZbitkiZestawu::SumaList(listy))}, false, false);
    });
}

// ------------------------------------------------------------------ closing and keys

void TzesPrzelejWynagr::closeEvent(QCloseEvent* e)
{
    // The window cannot be closed while an action runs.
    if (Fzajety)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void TzesPrzelejWynagr::reject()
{
    // Both Escape and Zamknij come through reject, and both are refused while busy.
    if (!Fzajety)
        QDialog::reject();
}

void TzesPrzelejWynagr::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        // F1 opens the help topic; other keys go on to QDialog, where Escape reaches reject.
        Strzez([] { PokazPomoc(6515); });
        return;
    }
    QDialog::keyPressEvent(e);
}
