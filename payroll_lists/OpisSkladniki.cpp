/*
 * Shows the board of pay-component types: a read-only grid over the Stypy dataset on the left, the
 * current row's sign, symbol, name, code, method, parameter, extra data and flags on the right,
 * and two bars of buttons below. The board reads through its own TModulSkladn, built on the
 * installation's technical database, but adds, changes, deletes, imports and exports through the
 * installation's types module. After such a write, PokazWszystkoOdswiez reopens the board's own
 * dataset so the grid shows the change. Each row move copies the row into Fopis, which the panel,
 * the clipboard text and the print use.
 */
#include "payroll_lists/OpisSkladniki.h"

#include "database/Instalacja.h"
#include "database/ModulSkladn.h"
#include "database/PlikiProgramu.h"
#include "database/UslugiZbiorow.h"
#include "dialogs/DrukFormy.h"
#include "dialogs/EdycjaWartosci.h"
#include "domain/UslugiPlanszy.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/OpisSklaEdyc.h"
#include "shell/ParametryObliczen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int MaskaSkladnikowSpecjalnych = 8192;
// The four spaces that separate the parts of the panel's labels and of the clipboard text.
const QString kCztery = QStringLiteral("    ");
// Export and import both use this one name inside the folder the user picks.
const QString kPlikXML = QStringLiteral("Skladnik.XML");

// Codes from 111 to 350 inclusive count as benefits for the views: 111 and 350 are in, while 110
// and 351 are not.
bool KodZasilku(int kod) { return kod >= 111 && kod <= 350; }

// Walks the letters in their fixed order, not the order in SKczytaj, adding the box name and four
// spaces for each letter present. For example, SKczytaj "PD" yields D's name and then P's name.
// The result is empty when no letter is present.
QString DaneDodatkowe(const TopisSkladnika& o)
{
    QString s;
    for (int i = 0; i < LiczbaDanychDodatkowych; ++i)
        if (o.SKczytaj.contains(LiteryDanychDodatkowych().at(i)))
            s += NazwaDanejDodatkowej(i) + kCztery;
    return s;
}

QString SmbNaKo(const TopisSkladnika& o) { return o.SKsymbol + kCztery + o.SKnazwa + kCztery + o.KodZusTxt(); }

QString ZnakTypu(const TopisSkladnika& o) { return o.SKminus ? QStringLiteral("-") : QStringLiteral("+"); }

// A zero parameter shows as an empty field rather than as "0".
QString ParametrMetody(const TopisSkladnika& o) { return o.SKwparam != 0 ? FloNaStr(o.SKwparam) : QString(); }

// Both labels are shared by the panel and by TekstOpisu, so the copied text reads like the board.
const char* const kEtykietaParametru = "     parametr metody - stała w [% ]:    ";
const char* const kEtykietaDanych = "     dane do naliczania  i dodatkowe:     ";

} // namespace

// The constructor only builds the widgets and the board's own module. The dataset is opened later,
// in PierwszyPokaz, on the first show.
TOpisSkladniki::TOpisSkladniki(QWidget* wlasciciel, TparametryPlac& parametry, const Tuzytkownik& uzytkownik,
                               Tinstalacja& instalacja)
    : QDialog(wlasciciel), Fmodul(std::make_unique<TModulSkladn>(nullptr, *instalacja.BazaTechniczna().Baza(),
                                                                       instalacja.Skladniki(), uzytkownik)),
      Finstalacja(instalacja), Fparametry(parametry), Fodsetki(instalacja.Odsetki()), Fuzytkownik(uzytkownik)
{
    setObjectName(QStringLiteral("OpisSkladniki"));
    setWindowTitle(QStringLiteral(" Składniki płacowe  -  opisy typów składników"));
    setWindowIcon(Obrazki::IkoApli16().Ikona(IkonaOpisowSkladnikow));
    UstawTematPomocy(this, TematPomocyOpisowSkladnikow);
    // Until a WZÓR is saved, the editor gets this zeroed description as its template.
    Fschowek.Zeruj();
    // Dodaj asks for the symbol through this member. A false result means the question was
    // cancelled and nothing is added.
    ZapytajSymbol = [this](QString& s) {
        return EdytujTekst(this, QStringLiteral(" Dodaj składnik "),
                           QStringLiteral("Wpisz symbol składnika 5 znaków, najlepiej skrót nazwy. Symbol składnika "
                                          "musi być unikalny."),
                           0, 5, s, QString(), QStringLiteral("fUD"));
    };

    auto* v = new QVBoxLayout(this);
    auto* srodek = new QHBoxLayout;
    v->addLayout(srodek, 1);

    auto* lewa = new QVBoxLayout;
    Siatka = new TmojeGrid;
    Siatka->setObjectName(QStringLiteral("Siatka"));
    Siatka->UstawZrodlo(Fmodul->Stypy);
    // Each column's first string is a dataset field name. Sortuj reads it back through
    // Kolumny()[k].pole to choose the index.
    Siatka->UstawKolumny({{QStringLiteral("ZNAK"), QStringLiteral("±"), TwyrownaniePola::Srodek, 25, true},
                          {QStringLiteral("SYMBOL"), QStringLiteral("Symbol"), TwyrownaniePola::Lewo, 60, true},
                          {QStringLiteral("NAZWA"), QStringLiteral("Nazwa składnika"), TwyrownaniePola::Lewo, 170, true},
                          {QStringLiteral("KODZUS"), QStringLiteral("Kod"), TwyrownaniePola::Srodek, 45, true}});
    Siatka->UstawTylkoDoOdczytu(true);
    lewa->addWidget(Siatka, 1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("widok:")));
    auto* grupa = new QButtonGroup(this);
    // The button at index i calls UstawWidok with i cast to Twidok, so these titles must stay in
    // Twidok's order: Całość, Dodatki, Potrąc., Zasiłki.
    const char* tytuly[4] = {"Całość", "Dodatki", "Potrąc.", "Zasiłki"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("Widok%1").arg(i));
        b->setText(QString::fromUtf8(tytuly[i]));
        b->setCheckable(true);
        grupa->addButton(b, i);
        dol->addWidget(b);
        Widoki[static_cast<size_t>(i)] = b;
        PolaczStrzezone(b, &QToolButton::clicked, this, [this, i] { UstawWidok(static_cast<Twidok>(i)); });
    }
    // Only this view needs a hint, because it leaves out plus rows whose code is a benefit code.
    Widoki[wDodatki]->setToolTip(QStringLiteral("Pokazuj tylko dodatki ( bez zasiłków ) "));
    Szukaj = new QLineEdit;
    Szukaj->setObjectName(QStringLiteral("Szukaj"));
    Szukaj->setPlaceholderText(QStringLiteral("Szukaj"));
    Szukaj->setToolTip(QStringLiteral(" Wyszukaj w  aktualnej kolumnie sortującej "));
    // The limit of five matches the five-character symbol.
    Szukaj->setMaxLength(5);
    dol->addWidget(Szukaj);
    BtnSortInfo = new QPushButton(QStringLiteral("?"));
    BtnSortInfo->setObjectName(QStringLiteral("BtnSortInfo"));
    BtnSortInfo->setToolTip(QStringLiteral(" Sortowanie tabelki - informacje "));
    dol->addWidget(BtnSortInfo);
    lewa->addLayout(dol);
    srodek->addLayout(lewa, 2);

    auto* prawa = new QVBoxLayout;
    auto* naglowek = new QHBoxLayout;
    InfoZnak = new QLabel;
    InfoZnak->setObjectName(QStringLiteral("InfoZnak"));
    InfoSmbNaKo = new QLabel;
    InfoSmbNaKo->setObjectName(QStringLiteral("InfoSmbNaKo"));
    naglowek->addWidget(InfoZnak);
    naglowek->addWidget(InfoSmbNaKo, 1);
    prawa->addLayout(naglowek);
    infoMetoda = new QLabel;
    infoMetoda->setObjectName(QStringLiteral("infoMetoda"));
    prawa->addWidget(infoMetoda);
    auto* par = new QHBoxLayout;
    par->addWidget(new QLabel(QString::fromUtf8(kEtykietaParametru)));
    InfoParMet = new QLabel;
    InfoParMet->setObjectName(QStringLiteral("InfoParMet"));
    par->addWidget(InfoParMet, 1);
    prawa->addLayout(par);
    auto* dod = new QHBoxLayout;
    dod->addWidget(new QLabel(QString::fromUtf8(kEtykietaDanych)));
    InfoDodatki = new QLabel;
    InfoDodatki->setObjectName(QStringLiteral("InfoDodatki"));
    dod->addWidget(InfoDodatki, 1);
    prawa->addLayout(dod);
    prawa->addWidget(new QLabel(QStringLiteral("     Cechy:    \"wpływ\"  oznacza że,  dodatek zwiększa / potrącenie "
                                               "zmniejsza  tę wielkość")));
    clbCechy = new QListWidget;
    clbCechy->setObjectName(QStringLiteral("clbCechy"));
    prawa->addWidget(clbCechy, 1);
    srodek->addLayout(prawa, 3);

    // Two bars of five buttons each.
    for (size_t i = 0; i < PaskiPrzyciskow.size(); ++i) {
        // Each bar gets a margin-free horizontal layout, which the przycisk helper below fills by
        // casting layout() back to QHBoxLayout.
        PaskiPrzyciskow[i] = new QWidget;
        PaskiPrzyciskow[i]->setObjectName(QStringLiteral("PasekPrzyciskow%1").arg(i + 1));
        auto* u = new QHBoxLayout(PaskiPrzyciskow[i]);
        u->setContentsMargins(0, 0, 0, 0);
        v->addWidget(PaskiPrzyciskow[i]);
    }
    // Creates a button, fills its text, name and tooltip, and adds it to bar number pasek with
    // stretch 1, so the buttons of one bar share its width equally.
    auto przycisk = [this](QPushButton*& b, const char* nazwa, const char* tekst, const char* podpowiedz,
                           size_t pasek) {
        b = new QPushButton(QString::fromUtf8(tekst));
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setToolTip(QString::fromUtf8(podpowiedz));
        static_cast<QHBoxLayout*>(PaskiPrzyciskow[pasek]->layout())->addWidget(b, 1);
    };
    przycisk(BtnDodaj, "BtnDodaj", "Dodaj", " Dodaj składnik ", 0);
    przycisk(BtnZmien, "BtnZmien", "Zmień", "Opracuj zmień składnik ", 0);
    przycisk(BtnUsun, "BtnUsun", "Usuń", " Usuń składnik ", 0);
    przycisk(BtnWzor, "BtnWzor", "WZÓR",
             " Zapisz jako WZÓR, który można kopiować \n do nowego  lub  zmienianego  składnika.", 0);
    przycisk(BtnSchowek, "BtnSchowek", "Do schowka", " Kopiuj składnik do schowka ", 0);
    przycisk(BtnMetody, "BtnMetody", "Metody", " Kopiuj do schowka wykaz metod naliczania ", 1);
    przycisk(BtnSpecjalne, "BtnSpecjalne", "Składniki specjalne - plansza", "", 1);
    przycisk(BtnEksport, "BtnEksport", "Eksport XML", " Eksportuj składniki do pliku XML ", 1);
    przycisk(BtnImport, "BtnImport", "Import XML", " Importuj składniki z pliku XML ", 1);
    // The close button is kept only locally, because it does nothing but reject the dialog.
    QPushButton* zamknij = nullptr;
    przycisk(zamknij, "BtnZamknij", "Zamknij", "", 1);

    PolaczStrzezone(BtnDodaj, &QPushButton::clicked, this, [this] { Dodaj(); });
    PolaczStrzezone(BtnZmien, &QPushButton::clicked, this, [this] { Zmien(); });
    PolaczStrzezone(BtnUsun, &QPushButton::clicked, this, [this] { Usun(); });
    PolaczStrzezone(BtnWzor, &QPushButton::clicked, this, [this] { ZapiszWzor(); });
    PolaczStrzezone(BtnSchowek, &QPushButton::clicked, this, [this] { KopiujDoSchowka(); });
    PolaczStrzezone(BtnMetody, &QPushButton::clicked, this, [this] { KopiujMetody(); });
    PolaczStrzezone(BtnSpecjalne, &QPushButton::clicked, this, [this] { SkladnikiSpecjalne(); });
    PolaczStrzezone(BtnEksport, &QPushButton::clicked, this, [this] { Eksportuj(); });
    PolaczStrzezone(BtnImport, &QPushButton::clicked, this, [this] { Importuj(); });
    PolaczStrzezone(BtnSortInfo, &QPushButton::clicked, this, [this] {
        PokazPlakatNaKontrolce(BtnSortInfo,
                               QStringLiteral("| |@CMożesz SORTOWAĆ względem każdej kolumny|@CKLIKAJĄC  w  NAGŁÓWEK  tej "
                                              "kolumny tabeli.| |@CWyszukiwanie  ( okienko \"Szukaj\" )  dotyczy "
                                              "|@Ckolumny, wg której  posortowano  tabelkę..| |"),
                               300);
    });
    PolaczStrzezone(Szukaj, &QLineEdit::textChanged, this, [this](const QString& t) { Wyszukaj(t); });
    // A click on a header re-sorts the grid by that column and keeps the current record.
    PolaczStrzezone(Siatka->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) { Sortuj(k); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);

    // The write buttons only with the right to write (its refusal shown once).
    const bool zapis = Fuzytkownik.PrawoZapisuParam(true);
    // Without the right to write, these five are greyed out. Template, clipboard, methods and
    // export stay usable.
    for (QPushButton* b : {BtnDodaj, BtnUsun, BtnZmien, BtnImport, BtnSpecjalne})
        b->setEnabled(zapis);

    // Every move in the dataset refreshes the right-hand panel. The destructor clears this
    // callback, so a move during teardown cannot reach the dialog being destroyed.
    Fmodul->Stypy->PoPrzewinieciu = [this](ZbiorDanych&) { PrzyZmianieWiersza(); };
    UstawWygladFormy(this);
    resize(SkalujWartosc(900, this), SkalujWartosc(560, this));
    // The dataset is not open yet at this point, so no first row is taken and the panel is
    // cleared; only the Całość button is ticked.
    UstawWidok(wCalosc);
}

TOpisSkladniki::~TOpisSkladniki()
{
    Fmodul->Stypy->PoPrzewinieciu = nullptr;
}

// The opening work runs only once, and only after the base class has shown the window.
// PrzyZmianieWiersza reports a bad description only while the board is visible.
void TOpisSkladniki::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (F1szyPokaz) {
        F1szyPokaz = false;
        Strzez([this] { PierwszyPokaz(); });
    }
}

// Opens the dataset first, because the panel and the duplicate check both need the rows.
void TOpisSkladniki::PierwszyPokaz()
{
    Fmodul->OtworzTypySkladnPlac();
    PrzyZmianieWiersza();
    SprawdzDuplikaty();
}

// Uses the installation's module, whose CzytajTypySkladnPlac returns the symbols that occur more
// than once; a blank result means none. Without that module the check is skipped.
void TOpisSkladniki::SprawdzDuplikaty()
{
    TModulSkladn* skladn = Finstalacja.ModulSkladn();
    if (!skladn)
        return;
    const QString dublowane = skladn->CzytajTypySkladnPlac();
    if (!dublowane.trimmed().isEmpty())
        KomunikatOkna(this, QStringLiteral("!Wykryto zdublowane opisy o symbolach:   |\"%1\"||Praca ze zdublowanymi "
                                           "opisami powoduje   |trudne do wykrycia błędy w obliczeniach.||Należy "
                                           "zastąpić zdublowane opisy nowymi  |oraz wymienić składniki na listach "
                                           "płac.||")
                                .arg(dublowane));
}

// Returns an empty symbol when the dataset is closed or empty. Zmien, Usun and ZapiszWzor use this
// as their "no row chosen" guard.
QString TOpisSkladniki::Symbol() const
{
    ZbiorDanych* ds = Fmodul->Stypy;
    return ds->Aktywny() && !ds->Pusty() ? Fmodul->StypySYMBOL->Tekst().trimmed() : QString();
}

// On a closed or empty dataset, zeroes Fopis and clears every label and the flag list. Otherwise
// it takes the whole row into Fopis, fills the panel with the board's wording, and warns about a
// bad description each time the row is reached while the board is visible.
void TOpisSkladniki::PrzyZmianieWiersza()
{
    ZbiorDanych* ds = Fmodul->Stypy;
    if (!ds->Aktywny() || ds->Pusty()) {
        Fopis.Zeruj();
        for (QLabel* l : {InfoZnak, InfoSmbNaKo, infoMetoda, InfoParMet, InfoDodatki})
            l->clear();
        clbCechy->clear();
        return;
    }
    Fopis = Fmodul->WydajCalosc();
    InfoZnak->setText(ZnakTypu(Fopis));
    InfoSmbNaKo->setText(SmbNaKo(Fopis));
    infoMetoda->setText(Fopis.OpisMet().tytul);
    InfoParMet->setText(ParametrMetody(Fopis));
    InfoDodatki->setText(DaneDodatkowe(Fopis));
    WypelnijListeCech(*clbCechy, Fopis, true);
    QString err;
    if (!TuslugiPlanszy::DobryOpisSkladnika(Fopis, err) && isVisible())
        KomunikatOkna(this, QStringLiteral("!Błędny opis składnika o symbolu:  ") + Fopis.SKsymbol +
                                QLatin1Char('|') + err + QStringLiteral("||popraw błąd w opisie składnika"));
}

// Ticks the chosen view's button and filters rows by their sign and code. Dodatki keeps plus rows
// without a benefit code, Potrąc. keeps every minus row, and Zasiłki keeps benefit codes of either
// sign. For example, a minus row with code 200 shows in Potrąc. and Zasiłki but not in Dodatki.
void TOpisSkladniki::UstawWidok(Twidok w)
{
    Fwidok = w;
    for (size_t i = 0; i < Widoki.size(); ++i)
        Widoki[i]->setChecked(static_cast<int>(i) == w);
    ZbiorDanych* ds = Fmodul->Stypy;
    if (w == wCalosc) {
        CzyscFiltrDS(ds);
    } else {
        UstawFiltrDS(ds, false, [this, w](ZbiorDanych&) {
            const bool minus = Fmodul->StypyZNAK->Tekst() == QLatin1String("-");
            const int kod = static_cast<int>(Fmodul->StypyKODZUS->Calkowita());
            switch (w) {
            case wDodatki: return !minus && !KodZasilku(kod);
            case wPotrac: return minus;
            default: return KodZasilku(kod);
            }
        });
    }
    // After the filter changes, the cursor goes to the first visible row and the panel follows it.
    if (ds->Aktywny())
        ds->Pierwszy();
    PrzyZmianieWiersza();
}

// Sets the view back to Całość without UstawWidok, because the dataset is then reopened anyway.
// Reopening is what makes writes through the installation's module show in the grid.
void TOpisSkladniki::PokazWszystkoOdswiez()
{
    Widoki[wCalosc]->setChecked(true);
    Fwidok = wCalosc;
    CzyscFiltrDS(Fmodul->Stypy);
    Fmodul->OtworzTypySkladnPlac();
    PrzyZmianieWiersza();
}

// Ignores clicks outside the known columns. It remembers the current record's ID before
// re-indexing and locates that ID again afterwards; an ID of 0 or less means there is nothing to
// return to.
void TOpisSkladniki::Sortuj(int kolumna)
{
    if (kolumna < 0 || kolumna >= static_cast<int>(Siatka->Kolumny().size()))
        return;
    ZbiorDanych* ds = Fmodul->Stypy;
    const QString pole = Siatka->Kolumny()[static_cast<size_t>(kolumna)].pole;
    const int id = IDRekordu(ds);
    // Codes in their numeric order, texts in the Polish one.
    ds->UstawPolaIndeksu(pole + (pole == QLatin1String("KODZUS") ? QString() : QStringLiteral(" CIS")));
    if (id > 0)
        LokalizujID(ds, id, false);
}

// Searches in the field that leads the current index, taking the text before ";" and the space, so
// "NAZWA CIS" gives NAZWA. Before any sort it uses SYMBOL. The match is a case-insensitive prefix
// found by UpperPL on both sides. The loop counts from 0, while UstawNrRekordu gets nr + 1. Empty
// text or no match leaves the cursor where it is.
void TOpisSkladniki::Wyszukaj(const QString& tekst)
{
    ZbiorDanych* ds = Fmodul->Stypy;
    if (tekst.isEmpty() || !ds->Aktywny())
        return;
    QString pole = ds->PolaIndeksu().section(QLatin1Char(';'), 0, 0).section(QLatin1Char(' '), 0, 0);
    if (pole.isEmpty())
        pole = QStringLiteral("SYMBOL");
    const Pole* p = ds->PoleONazwie(pole);
    const QString szukany = UpperPL(tekst);
    for (int nr = 0; nr < ds->LiczbaRekordow(); ++nr)
        if (UpperPL(ds->WartoscWiersza(nr, p).toString()).startsWith(szukany)) {
            ds->UstawNrRekordu(nr + 1);
            return;
        }
}

// The symbol must be exactly five characters once trimmed. For example, " AB12 " trims to 4
// characters and is refused. It is also refused if it has characters outside the system code page,
// or if the symbol already exists. Only after these checks is the editor opened, in new mode, with
// the saved WZÓR as its template.
void TOpisSkladniki::Dodaj()
{
    QString symbol;
    if (!ZapytajSymbol(symbol))
        return;
    if (symbol.trimmed().size() != 5) {
        KomunikatOkna(this, QStringLiteral("XSymbol musi zawierać dokładnie 5 znaków"));
        return;
    }
    symbol = symbol.trimmed();
    if (!ZnakiStronySystemu(symbol, QStringLiteral("Symbol składnika")))
        return;
    // Clears any view filter and reopens the dataset, so the duplicate search below covers every
    // type, not only the filtered ones.
    PokazWszystkoOdswiez();
    TopisSkladnika nowy;
    nowy.Zeruj();
    nowy.SKsymbol = symbol;
    if (Lokalizuj(Fmodul->Stypy, QStringLiteral("SYMBOL"), symbol, false, true)) {
        KomunikatOkna(this, QStringLiteral("XSkładnik o podanym symbolu już istnieje"));
        return;
    }
    if (!EdytujOpisSkladnika(this, Finstalacja.ModulSkladn(), Fuzytkownik, TOpisSklaEdyc::tNowy, nowy, Fschowek))
        return;
    // After OK, the board is reloaded and the cursor moves to the new symbol, followed by a check
    // for duplicates.
    PokazWszystkoOdswiez();
    Lokalizuj(Fmodul->Stypy, QStringLiteral("SYMBOL"), symbol, false, true);
    SprawdzDuplikaty();
}

// The editor gets the row's full description and the saved WZÓR. The board is reloaded whatever
// the editor's result, and it returns to the record by SKident rather than by symbol, which the
// edit may have changed.
void TOpisSkladniki::Zmien()
{
    if (Symbol().isEmpty())
        return;
    const TopisSkladnika opis = Fmodul->WydajCalosc();
    EdytujOpisSkladnika(this, Finstalacja.ModulSkladn(), Fuzytkownik, TOpisSklaEdyc::tZmiana, opis, Fschowek);
    PokazWszystkoOdswiez();
    LokalizujID(Fmodul->Stypy, opis.SKident, false);
}

void TOpisSkladniki::Usun()
{
    if (Symbol().isEmpty())
        return;
    const TopisSkladnika opis = Fmodul->WydajCalosc();
    // The question names the type and warns about the pay lists that already use it; anything but
    // OK leaves the type in place.
    if (!PytanieOkAnulujOkna(this,
                             QStringLiteral("!    CHCESZ USUNĄĆ OPIS SKŁADNIKA         |            \"%1\"||Jeśli "
                                            "składnik był już wstawiany do list  |płac, to po usunięciu  go, "
                                            "przeliczanie   |tych list może być niemożliwe lub dawać   |złe wyniki. "
                                            "Czasami błędne mogą być też   |wyniki zestawień takich list.            "
                                            "||                 Czy usunąć opis ?")
                                 .arg(opis.SKnazwa),
                             2))
        return;
    TModulSkladn* skladn = Finstalacja.ModulSkladn();
    WymagajKomunikat(skladn != nullptr, QStringLiteral("XBrak modułu opisów składników"));
    const bool usunieto = skladn->UsunietoTypSkladnPlac(opis);
    // Reloads the board before the result is checked, so the grid matches the database either way.
    PokazWszystkoOdswiez();
    if (!usunieto) {
        KomunikatOkna(this, QStringLiteral("XNieudana próba usunięcia opisu."));
        return;
    }
    // After a successful delete, searches by the first character of the deleted symbol to land
    // close to where it was.
    Lokalizuj(Fmodul->Stypy, QStringLiteral("SYMBOL"), opis.SKsymbol.left(1), false, false);
    KomunikatOkna(this, QStringLiteral("Usunięto:  ") + opis.SKnazwa);
}

// Stores the current row as the template that later Dodaj and Zmien calls on this board hand to
// the editor. It lives in the dialog, so it is lost when the board closes.
void TOpisSkladniki::ZapiszWzor()
{
    if (Symbol().isEmpty())
        return;
    Fschowek = Fmodul->WydajCalosc();
    PokazPlakatNaKontrolce(BtnWzor,
                           QStringLiteral("| |@CZapisano jako \"WZÓR\" składnik:| |@C") + Fschowek.SKsymbol + kCztery +
                               Fschowek.SKnazwa + QStringLiteral("| |"),
                           300);
}

// Builds CRLF-ended text from Fopis. It skips heading rows (flaga -1), prefers the board's shorter
// wording when a row has one, and writes a "BRAK..." line when no flag is ticked. The sign is
// joined directly to the symbol, as in "-ABCDE".
QString TOpisSkladniki::TekstOpisu() const
{
    const QString crlf = QStringLiteral("\r\n");
    QString t = QStringLiteral("SKŁADNIK:") + crlf + ZnakTypu(Fopis) + SmbNaKo(Fopis) + crlf + crlf;
    t += QStringLiteral("ZAZNACZONE CECHY SKŁADNIKA:") + crlf;
    bool jest = false;
    for (const TpozycjaCechy& p : PozycjeCechSkladnika())
        if (p.flaga >= 0 && Fopis.SKlogika[static_cast<size_t>(p.flaga)]) {
            t += QString::fromUtf8(p.tekstPlanszy ? p.tekstPlanszy : p.tekst) + crlf;
            jest = true;
        }
    if (!jest)
        t += QStringLiteral("BRAK ZAZNACZONYCH CECH SKŁADNIKA") + crlf;
    t += crlf + QStringLiteral("METODA NALICZANIA:") + crlf + Fopis.OpisMet().tytul + crlf;
    t += QString::fromUtf8(kEtykietaParametru) + ParametrMetody(Fopis) + crlf;
    t += QString::fromUtf8(kEtykietaDanych) + DaneDodatkowe(Fopis) + crlf;
    return t;
}

// Prepares a landscape print of the board with a print dialog. FwygladOkna hides the button bars
// when called with true and shows them again with false. The QPointer keeps the call harmless if
// the board has gone by then.
TWydrukiForm TOpisSkladniki::WydrukPlanszy()
{
    TWydrukiForm druk;
    druk.Inicjuj(this, true);
    druk.Fnaglowek = windowTitle();
    druk.Forientacja = Torientacja::poziomo;
    druk.FdialogDruku = true;
    QPointer<TOpisSkladniki> plansza(this);
    druk.FwygladOkna = [plansza](bool przed) {
        if (plansza)
            for (QWidget* p : plansza->PaskiPrzyciskow)
                p->setVisible(!przed);
    };
    return druk;
}

void TOpisSkladniki::KopiujDoSchowka()
{
    // The answer 3 cancels everything and 1 also prints the board. Any other answer copies the
    // text only.
    const int odp = PytanieTakNieAnulujOkna(
        this, QStringLiteral("Opis składnika zostanie skopiowany do schowka.||        Czy wydrukować także obraz planszy ?"),
        1);
    if (odp == 3)
        return;
    // The text is placed on the clipboard before the print, so a cancelled print still leaves the
    // copy there.
    QApplication::clipboard()->setText(TekstOpisu());
    if (odp == 1)
        WydrukPlanszy().DrukujForme();
    PokazNotkeChwilowa(BtnSchowek,
                       QStringLiteral("| |@COpis składnika skopiowano do schowka.| |@CWklej ten opis do edytora tekstu"
                                      "|@C(np. „Narzędzia” → „Edytor tekstu”).| |"),
                       300);
}

void TOpisSkladniki::KopiujMetody()
{
    QApplication::clipboard()->setText(TuslugiPlanszy::WydajWykazMetod());
    PokazNotkeChwilowa(BtnMetody,
                       QStringLiteral("| |@COpisy metod skopiowano do schowka.| |@CWklej opisy do edytora tekstu"
                                      "|@C(np. „Narzędzia” → „Edytor tekstu”).| |"),
                       300);
}

// Checks the right again, showing its refusal, before opening the parameters board with this mask
// and title.
void TOpisSkladniki::SkladnikiSpecjalne()
{
    if (!Fuzytkownik.PrawoZapisuParam(true))
        return;
    PokazParametry(this, Finstalacja.BazaTechniczna().WymaganyModulBazy(), Fparametry, Fodsetki, Finstalacja.Skladniki(), Fuzytkownik,
                   MaskaSkladnikowSpecjalnych, QStringLiteral("Identyfikacja symboli  specjalnych składników płacowych"));
}

// Passes the chosen folder through SprawdzKatalogPozaProgramem with the program's paths and makes
// sure it ends with "/". The XML is then written through the installation's module.
void TOpisSkladniki::Eksportuj()
{
    QString folder;
    if (!WybierzKatalog(QStringLiteral("Wybierz katalog dla eksportu pliku \"Skladnik.XML\"  Katalog nie może być "
                                       "zlokalizowany w katalogach programu płac."),
                        folder, this))
        return;
    folder = SprawdzKatalogPozaProgramem(Finstalacja.Sciezki(), folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString plik = folder + kPlikXML;
    // The old file stays until the new one replaces it whole.
    if ((QFileInfo::exists(plik) || QFileInfo(plik).isSymLink()) &&
        !PytanieOkAnulujOkna(this, QStringLiteral("!Istnieje już plik:|") + plik + QStringLiteral("||Czy nadpisać go ?"),
                             2))
        return;
    Finstalacja.ModulSkladn()->ZapiszSkladnikiDoXML(plik);
    KomunikatOkna(this, QStringLiteral("Zapisano plik XML:|") + plik);
}

void TOpisSkladniki::Importuj()
{
    QString folder;
    if (!WybierzKatalog(QStringLiteral("Wybierz katalog zawierający plik \"Skladnik.XML\" do zaimportowania."), folder,
                        this))
        return;
    folder = PelnaSciezka(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString plik = folder + kPlikXML;
    // Requires a regular file with the fixed name in the chosen folder; a folder without it ends
    // the import with a message.
    if (!QFileInfo(plik).isFile()) {
        KomunikatOkna(this, QStringLiteral("XW wybranym katalogu brak pliku \"Skladnik.XML\""));
        return;
    }
    // New types are always imported. Changed ones are imported only when the user answers yes.
    const bool zmienione = PytanieTakNieOkna(
        this, QStringLiteral("Obowiązkowo importowane są  NOWE  składniki.||Czy  importować  też  ZMIENIONE  składniki ?"),
        1);
    TModulSkladn* skladn = Finstalacja.ModulSkladn();
    WymagajKomunikat(skladn != nullptr, QStringLiteral("XBrak modułu opisów składników"));
    QString nowe, edytowane;
    skladn->WczytajSkladnikiXML(plik, zmienione, nowe, edytowane);
    // When both returned lists are blank, only a message appears and the board is not reloaded.
    if (nowe.trimmed().isEmpty() && edytowane.trimmed().isEmpty()) {
        KomunikatOkna(this, QStringLiteral("Brak zaimportowanych składników"));
        return;
    }
    KomunikatOkna(this, QStringLiteral("zaimportowane pozycje:||        nowe  składniki:  ") + nowe +
                            QStringLiteral("||zmienione  składniki:   ") + edytowane);
    // After a real import, the board is reloaded and duplicates are checked again, since imported
    // symbols may repeat existing ones.
    PokazWszystkoOdswiez();
    SprawdzDuplikaty();
}

// Needs the right to use the parameters.
void PokazOpisySkladnikow(QWidget* wlasciciel, TparametryPlac& parametry, const Tuzytkownik& uzytkownik,
                          Tinstalacja& instalacja)
{
    if (!uzytkownik.PrawoUzyciaParam(true))
        return;
    {
        // The board is built and destroyed inside this block, so its own module is gone before the
        // installation's module is read again.
        TOpisSkladniki okno(wlasciciel, parametry, uzytkownik, instalacja);
        okno.exec();
    }
    // The program-wide types are read again whether the board ended with changes or not.
    if (TModulSkladn* skladn = instalacja.ModulSkladn())
        skladn->CzytajTypySkladnPlac();
}
