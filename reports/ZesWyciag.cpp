/*
 * Sums the current person's matching payouts into one payment record and shows it either as a
 * window of four tickable lists or as a document in the set window's editor. StartWyciag builds
 * the window with a copy of the run-wide OpcjeWyciagu, which TzesWyciagPar writes when it closes.
 * It then calls Sumuj, followed by Wypelnij for the screen or Dokument for the editor. Both
 * outputs take their lines from the same builders (LinieDochodow, LinieOsoby, LinieFirmy,
 * LinieFunduszy) and pass every value through Wartosc, so sums and monthly averages come out the
 * same way. The file-level QPointer Wyciag marks the one open extract and becomes null when that
 * window is destroyed.
 */
#include "reports/ZesWyciag.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "domain/Swiadczenia.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "reports/ZesKarta.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

namespace {

constexpr int kTematPomocyZesWyciag = 6618;
// Wiersz keeps up to three numbers of a row in the consecutive roles kRolaLiczb+0..2 of column 0,
// and PoZmianie reads them back from there.
constexpr int kRolaLiczb = Qt::UserRole;      // the row's numbers (amount, days, working days)
// Sits just past the three number roles, so the count never overwrites a number. Heading rows
// never get this role, and their missing value reads as 0.
constexpr int kRolaIle = Qt::UserRole + 3;    // how many of them the row has
const QString kBrakWyplatZesWyciag = QStringLiteral("!Nie znaleziono wypłat zgodnych z ustawieniami !");

// Set by the TzesWyciag constructor. OtwartyWyciag and BrakOtwartegoWyciagu read it, and QPointer
// clears it by itself when the window is deleted.
QPointer<TzesWyciag> Wyciag;

// Shown by PokazPlakat when the "Czytaj więcej" link is activated. The '|' and '@' markers are
// passed to it unchanged.
const char* const kPlakatSrednie =
    "Po zaznaczeniu pola \"Zamiast sum wydaj ŚREDNIE miesięczne\" wyliczane są średnie miesięczne.|@HŚrednia z danego "
    "parametru liczona jest z list zgodnych z wybranymi warunkami|@HUśredniana jest każda wartość, np. dla świadczeń - "
    "liczba dni.|| |@TDalsza pomoc klawiszem F1|@Tpo zamknięciu tego okienka|";

// A right-aligned, read-only field for the window's results and ticked sums. It is owned by the
// given parent widget.
QLineEdit* PoleWyniku(QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// One value line: its label, its value and whether it is left out at 0.
struct TlinjaWyciagu {
    QString etykieta;
    double wartosc = 0;
    bool niezerowa = false;
};

// The incomes and taxes of the sum record; the relief line keeps its own rule.
std::vector<TlinjaWyciagu> LinieDochodow(const TrekordPlac& S, bool druk)
{
    std::vector<TlinjaWyciagu> l;
    // The document prints basic pay on its own, under Fopcje.wyplaty, before the components.
    // Listing it here too would print it twice.
    if (!druk)
        l.push_back({QStringLiteral("Wynagrodz.zasadnicze"), S.Wynagrodz});
    l.push_back({QStringLiteral("Wynag.plus składniki"), S.Razem});
    l.push_back({QStringLiteral("Przychód z PPK firmy"), S.PPKwliczaFir()});
    l.push_back({QStringLiteral("Przychód przed ubezp."), S.PodsTeoret});
    l.push_back({QStringLiteral("Przych.zwol.\"Młodzi\""), S.PrzychUlgaXX});
    l.push_back({QStringLiteral("Przych.zwol.\"Emeryt\""), S.Sumy_UlgInne[1]});
    l.push_back({QStringLiteral("Przych.zwol.\"Rodzina\""), S.Sumy_UlgInne[2]});
    l.push_back({QStringLiteral("Przych.zwol.\"Powrót\""), S.Sumy_UlgInne[3]});
    l.push_back({QStringLiteral("Księgowane wynagrodz."), S.Brutto});
    l.push_back({QStringLiteral("Ubezpiecz. społeczne"), S.UbOsobyERC});
    l.push_back({druk ? QStringLiteral("Przychód po ubezpiecz.") : QStringLiteral("Przychód do opodatkow."),
                 S.Przychod});
    l.push_back({QStringLiteral("Koszty uzyskania"), S.WarUzysk});
    // The relief's caption comes from the record itself. Its magnitude is shown with std::abs, so
    // a negative stored value appears positive. Its zero case is dropped by the niezerowa flag.
    l.push_back({S.TytUlgaEkstraDok(), std::abs(S.UlgaEkstra), true});
    l.push_back({QStringLiteral("Dochód do opodatkow."), S.Dochod});
    l.push_back({QStringLiteral("Odliczenia z podatku"), S.Odliczenia});
    l.push_back({QStringLiteral("Podatek po odliczen."), S.USplusKCh});
    l.push_back({QStringLiteral("Składka do kasy NFZ"), S.WartoscKCh});
    l.push_back({QStringLiteral("Zaliczka podatku"), S.ZalPodatku});
    l.push_back({QStringLiteral("Zaliczka zaniechana"), S.ZalZaniech});
    l.push_back({QStringLiteral("Do Urzędu Skarbowego"), S.DoUrzedu});
    l.push_back({QStringLiteral("Składka na PPK osoby"), S.WarPPKSumPan});
    l.push_back({QStringLiteral("Wypłata kasa/przelew"), S.DoWyplaty});
    return l;
}

// The person's share for each insurance kind, as base and amount, plus the two totals. None of
// these lines is marked niezerowa: the window shows them all, while Dokument passes true to drop
// the zero ones.
std::vector<TlinjaWyciagu> LinieOsoby(const TrekordPlac& S)
{
    const TubezpOsoby& u = S.Ubezpiecze;
    return {{QStringLiteral("Emerytalne podstawa"), u[ru_Emeryt].podstawa},
            {QStringLiteral("Emerytalne kwota"), u[ru_Emeryt].WarOsoby},
            {QStringLiteral("Rentowe podstawa"), u[ru_Rentow].podstawa},
            {QStringLiteral("Rentowe kwota"), u[ru_Rentow].WarOsoby},
            {QStringLiteral("Chorobowe podstawa"), u[ru_Chorob].podstawa},
            {QStringLiteral("Chorobowe kwota"), u[ru_Chorob].WarOsoby},
            {QStringLiteral("Razem ubez.społeczne"), S.UbOsobyERC},
            {QStringLiteral("Zdrowotne podstawa"), u[ru_Zdrowo].podstawa},
            {QStringLiteral("Zdrowotne kwota"), u[ru_Zdrowo].WarOsoby},
            {QStringLiteral("Razem ubezp. osoby"), S.UbezpOsoby}};
}

// The firm's share has amounts only, no bases. The accident insurance line appears here and
// nowhere in the person's part.
std::vector<TlinjaWyciagu> LinieFirmy(const TrekordPlac& S)
{
    const TubezpOsoby& u = S.Ubezpiecze;
    return {{QStringLiteral("Emerytalne kwota"), u[ru_Emeryt].WarFirmy},
            {QStringLiteral("Rentowe kwota"), u[ru_Rentow].WarFirmy},
            {QStringLiteral("Wypadkowe kwota"), u[ru_Wypadk].WarFirmy},
            {QStringLiteral("Razem ubez.społeczne"), S.UbZaklaERW}};
}

// The funds paid by the firm, closed by the firm's overall total. druk only shortens one label.
std::vector<TlinjaWyciagu> LinieFunduszy(const TrekordPlac& S, bool druk)
{
    const TubezpOsoby& u = S.Ubezpiecze;
    return {{QStringLiteral("Fundusz pracy"), u[ru_FunPra].WarFirmy},
            {druk ? QStringLiteral("Fund.Gwar.Świadcz.") : QStringLiteral("Fundusz Gw.Świadcz."), u[ru_FunGwS].WarFirmy},
            {QStringLiteral("Fund.Emeryt.Pomost."), u[ru_FunEmP].WarFirmy},
            {QStringLiteral("Razem ubezp. firma"), S.UbezpFirmy}};
}

// Amount text for the window's rows and sum fields. The document formats its amounts with ZloNaStr
// at width 12 instead.
QString KwotaZesWyciag(double x) { return ZloNaStr(x, 0, true, true); }

} // namespace

// A function-local static: one options record per program run, built on the first call. Zamknij
// writes it and StartWyciag copies it into each new window.
TopcjeWyciagu& OpcjeWyciagu()
{
    static TopcjeWyciagu o;
    return o;
}

TzesWyciag* OtwartyWyciag() { return Wyciag.data(); }

// ------------------------------------------------------------------ dialog

TzesWyciagPar::TzesWyciagPar(QWidget* wlasciciel) : TdialogFormatu(wlasciciel)
{
    setObjectName(QStringLiteral("zesWyciagPar"));
    setWindowTitle(QStringLiteral("Wyciąg z wynagrodzeń  -  format"));
    UstawTematPomocy(this, kTematPomocyZesWyciag);
    // The printer is also set to portrait here, while the dialog is built; Dokument sets it again
    // before it writes.
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* elementy = new QGroupBox(QStringLiteral(" Elementy "), this);
    auto* ue = new QVBoxLayout(elementy);
    DodajElementy(elementy, ue);
    gora->addWidget(elementy);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(GrupaRodzaju("Każdy rodzaj   ( bez wykazanych na PIT-8AR )"));
    prawa->addWidget(GrupaWyboru(this, QStringLiteral("  Czcionka druku "), {"Większa", "Średnia", "Mniejsza"}, RadioFont));
    gora->addLayout(prawa);
    uklad->addLayout(gora);
    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), this);
    auto* uo = new QVBoxLayout(opcje);
    cbSrednie = PoleWyboru(opcje, uo, "cbSrednie", QStringLiteral("Zamiast sum wydaj ŚREDNIE miesięczne"));
    cbRyczalty = PoleWyboru(opcje, uo, "cbRyczalty", QStringLiteral("Sumuj wypłaty opodatkow. ryczałtowo, wykazane na Pit-8AR"));
    cbDatyList = PoleWyboru(opcje, uo, "cbDatyList", QStringLiteral("Bez wypłat, o dacie wcześniejszej od daty zatrudnienia"));
    uo->addWidget(new QLabel(QStringLiteral("( ma sens dla kilkakrotnie zatrudnianych w ciągu roku  )"), opcje));
    LinkWiecej = new QLabel(QStringLiteral("<a href=\"#\">Czytaj więcej</a>"), opcje);
    LinkWiecej->setObjectName(QStringLiteral("LinkWiecej"));
    uo->addWidget(LinkWiecej);
    uklad->addWidget(opcje);
    DodajPrzyciski(uklad, [this](bool naEkran) { Zamknij(naEkran); });
    UstawWygladFormy(this);

    const TopcjeWyciagu& o = OpcjeWyciagu();
    // PokazOpcje loads the shared format fields first. The two fields that belong to this extract
    // alone are set after it.
    PokazOpcje(o);
    // qBound keeps the stored font index inside RadioFont: for example 5 becomes 2 and -1 becomes
    // 0.
    RadioFont[static_cast<std::size_t>(qBound(0, o.font, 2))]->setChecked(true);
    cbSrednie->setChecked(o.srednie);

    PolaczStrzezone(LinkWiecej, &QLabel::linkActivated, this, [this](const QString&) {
        // The plaque is placed next to cbSrednie, shifted right by the checkbox's width plus 20.
        PokazPlakat(this, cbSrednie, QString::fromUtf8(kPlakatSrednie), 310, cbSrednie->width() + 20, 0);
    });
}

// Writes the choices back to the shared record before accept(), so the StartWyciag that follows
// copies what the user has just chosen.
void TzesWyciagPar::Zamknij(bool naEkran)
{
    TopcjeWyciagu& o = OpcjeWyciagu();
    ZapiszOpcje(o, naEkran);
    o.font = Wybrany(RadioFont);
    o.srednie = cbSrednie->isChecked();
    accept();
}

bool BrakOtwartegoWyciagu(QWidget* okno)
{
    return BrakOtwartegoOkna(Wyciag, okno,
                             QStringLiteral("Aktualnie na tej lub innej planszy zestawienia |jest prezentowany wyciąg "
                                            "z wynagrodzeń pracownika.|Musisz zakończyć proces aby rozpocząć nowy."));
}

void StartWyciag(const TparamPlace& blok)
{
    // The window is parented to the set window given in blok.Forma.
    auto* w = new TzesWyciag(blok.Forma);
    // qobject_cast gives nullptr when the editor is not a TMojRedit. FED then stays null, and only
    // the on-screen path avoids using it.
    w->FED = qobject_cast<TMojRedit*>(blok.FmaEdytor);
    w->Fopcje = OpcjeWyciagu();
    // Font choice 0, 1 or 2 gives sizes 10, 9 or 8 for the document's text.
    w->Frozmiar = 10 - w->Fopcje.font;
    // Printing writes the document into the set window's editor.
    UruchomRaportOsoby(w, blok, w->Fopcje.naEkran || w->FED, QStringLiteral("XBrak danych wypłat dla wyciągu"), [w] {
        // processEvents runs pending events before the summing and again before the output is
        // built.
        QApplication::processEvents();
        w->Sumuj();
        QApplication::processEvents();
        if (w->Fopcje.naEkran) {
            // The window is shown first and filled afterwards, so its lists are built while it is
            // already on screen.
            w->show();
            QApplication::processEvents();
            w->Wypelnij();
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The scope guard restores the cursor even if Dokument leaves by an exception.
        const auto kursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        w->Dokument();
    });
}

// ------------------------------------------------------------------ window

TzesWyciag::TzesWyciag(QWidget* zestaw) : TzesOsoby(zestaw, "zesWyciag", kTematPomocyZesWyciag)
{
    // Registers this window as the one open extract before any of its widgets exist.
    Wyciag = this;
    setWindowIcon(Obrazki::IkoApli16().Ikona(67));
    auto* schowek = new QAction(QStringLiteral("Zapisz do schowka"), this);
    PolaczStrzezone(schowek, &QAction::triggered, this, [this] { DoSchowka(); });
    // One shared "Zapisz do schowka" action is attached as the context menu of the list of
    // payrolls and of each tree. What it copies depends on the page shown.
    const auto zMenu = [schowek](QWidget* w) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addAction(schowek);
    };
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    uklad->addWidget(Strony, 1);

    auto* osoba = new QWidget;
    auto* uo = new QVBoxLayout(osoba);
    LabOsoba = new QLabel(osoba);
    LabOsoba->setObjectName(QStringLiteral("LabOsoba"));
    uo->addWidget(LabOsoba);
    uo->addWidget(new QLabel(QStringLiteral("Uwzględniono następujące listy płac:"), osoba));
    ListaList = new QListWidget(osoba);
    zMenu(ListaList);
    uo->addWidget(ListaList, 1);
    auto* f = new QFormLayout;
    EdyDni = PoleWyniku(osoba);
    EdyGodziny = PoleWyniku(osoba);
    f->addRow(QStringLiteral("Dni płacowe :"), EdyDni);
    f->addRow(QStringLiteral("Godziny płacowe:"), EdyGodziny);
    uo->addLayout(f);
    for (const char* t : {"Sumy pól pomocniczych z karty \"Ogólne\" list płac, które wypełniana użytkownik.",
                          "Te pola nie gwarantują właściwego opisu czasu pracy. Poprawny opis czasu pracy można  "
                          "uzyskać  tylko  z  rejestru czasu pracy. (kadry - dokumenty czasu pracy)"}) {
        auto* l = new QLabel(QString::fromUtf8(t), osoba);
        l->setWordWrap(true);
        uo->addWidget(l);
    }
    Strony->addTab(osoba, QStringLiteral("Osoba, listy"));

    // Builds one page: an optional caption, a tree whose first column stretches, and one read-only
    // sum field for each QLineEdit** given. This is how the Suma* members get set.
    const auto strona = [&](const QString& tytul, const QString& opis, const char* nazwa, const QStringList& kolumny,
                            std::vector<QLineEdit**> sumy) {
        auto* s = new QWidget;
        auto* u = new QVBoxLayout(s);
        if (!opis.isEmpty())
            u->addWidget(new QLabel(opis, s));
        auto* l = new QTreeWidget(s);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setRootIsDecorated(false);
        l->setHeaderLabels(kolumny);
        l->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        zMenu(l);
        u->addWidget(l, 1);
        auto* dol = new QHBoxLayout;
        dol->addWidget(new QLabel(QStringLiteral("Suma zaznaczonych wielkości:"), s), 1);
        for (QLineEdit** e : sumy) {
            *e = PoleWyniku(s);
            dol->addWidget(*e);
        }
        u->addLayout(dol);
        Strony->addTab(s, tytul);
        // A tick toggled on a row makes itemChanged fire, which recomputes that tree's sums inside
        // Strzez.
        connect(l, &QTreeWidget::itemChanged, this, [this, l] { Strzez([&] { PoZmianie(l); }); });
        return l;
    };
    LisSklad = strona(QStringLiteral("Składniki"), QStringLiteral("Wynagrodzenie,  dodatki,  potrącenia"), "LisSklad",
                      {QStringLiteral("Składnik"), QStringLiteral("Kwota")}, {&SumaSklad});
    LisPrzych = strona(QStringLiteral("Przychody"), QString(), "LisPrzych",
                       {QStringLiteral("Tytuł"), QStringLiteral("Kwota")}, {&SumaPrzych});
    LisUbezp = strona(QStringLiteral("Ubezpieczenia"), QStringLiteral("Ubezpieczenia płacone przez osobę i firmę"),
                      "LisUbezp", {QStringLiteral("Tytuł"), QStringLiteral("Kwota")}, {&SumaUbezp});
    LisSwiad = strona(QStringLiteral("Świadczenia"), QStringLiteral("Dni = dni kalendarzowe   Rob = dni robocze"),
                      "LisSwiad",
                      {QStringLiteral("Kod"), QStringLiteral("Tytuł"), QStringLiteral("Kwota"), QStringLiteral("Dni"),
                       QStringLiteral("Rob")},
                      {&SumaSwiad, &SumaSwiadDni, &SumaSwiadRob});
    // For the benefits tree, the code column fits its contents and the name column stretches,
    // which replaces the stretch the page builder gave column 0.
    LisSwiad->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    LisSwiad->header()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("Wartości z tabel wklejaj do schowka prawym przyciskiem myszy"), this), 1);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    dol->addWidget(BtnZamknij);
    uklad->addLayout(dol);
    PolaczStrzezone(BtnZamknij, &QPushButton::clicked, this, [this] { close(); });
    Strony->setCurrentIndex(0);
    UstawWygladFormy(this);
    resize(560, 520);
}

// ------------------------------------------------------------------ summing

void TzesWyciag::Sumuj()
{
    ZbiorDanych* ds = FMP->Place;
    // The current person is read before SortujPoOsobach, which may move the dataset.
    const Tgodnosc biezaca = FMP->PlaceWydajGodn();
    // Controls are switched off and the position remembered before the sort. The guard restores
    // the position, the cursor and the controls on every way out, including a failed
    // WymagajKomunikat.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ds->WylaczKontrolki();
    FMP->PamietajZnacznik();
    const auto wroc = qScopeGuard([this, ds] {
        Strzez([&] { FMP->SkoczDoZnacznika(); });
        QApplication::restoreOverrideCursor();
        ds->WlaczKontrolki();
    });
    // After sorting by person, a person's payouts are consecutive, which the while loop below
    // depends on: it stops at the first payout of another person.
    FMP->SortujPoOsobach();
    WymagajKomunikat(!ds->Pusty(), kBrakWyplatZesWyciag);
    // The loop reads from the current record, so this check must leave the dataset on the person's
    // first payout.
    WymagajKomunikat(FMP->JestPierwszaWyplata(biezaca), QStringLiteral("!Nie znaleziono nazwiska !"));
    ListaList->clear();
    FsumyPlac.Czysc();
    Fzgodne = 0;
    FrekPlac = WyplataRozliczona();
    Fgodnosc = FrekPlac.Godnosc;
    FrekKadr.Czysc();
    // The personnel record supplies the foreign-employment flag, the hiring date and residency,
    // which WyplataZgodna uses to filter.
    FMK->RSkadryStandard(Fgodnosc, FrekKadr);
    const bool obcy = FrekKadr.CharZatrudObcy();
    const double zatrudniony = FrekKadr.Zatrudniony;
    const bool nierezydent = FrekKadr.Nierezydent;
    const TparametryPlac& P = FMP->ParametryObliczen();
    while (!ds->Eof() && FrekPlac.Godnosc.TaSama(Fgodnosc)) {
        if (WyplataZgodna(FrekPlac, Fopcje.nrSekcji, Fopcje.ryczalty, Fopcje.datyList, obcy, zatrudniony,
                          nierezydent, P)) {
            // The flag is true only for the first matching payout (Fzgodne still 0). Each matching
            // payout also adds its payroll name to the list on the first page.
            FsumyPlac.DosumujRekord(FrekPlac, Fzgodne == 0);
            ++Fzgodne;
            FsumyPlac.DosumujEkstra(FrekPlac, false, FMP->Katalog());
            ListaList->addItem(FrekPlac.NazwaListy);
        }
        ds->Nastepny();
        // The next payout is read only while the dataset has one. At the end, FrekPlac keeps the
        // last record and the loop ends on Eof.
        if (!ds->Eof())
            FrekPlac = WyplataRozliczona();
    }
    // Payouts can all be filtered out, so a person who has payouts can still end up with no
    // matches and this message.
    WymagajKomunikat(Fzgodne > 0, kBrakWyplatZesWyciag);
}

// With averages, the value is divided by FsumyPlac.LiczRozneRM() in Extended and rounded to 2
// places. For example, 3000 over 4 gives 750.00 and 100 over 3 gives 33.33. Without averages, the
// value is returned unchanged.
double TzesWyciag::Wartosc(double x) const
{
    if (!Fopcje.srednie)
        return x;
    return static_cast<double>(Zaokraglij(2, static_cast<Extended>(x) / FsumyPlac.LiczRozneRM()));
}

// ------------------------------------------------------------------ window filling

QTreeWidgetItem* TzesWyciag::Wiersz(QTreeWidget* lista, const QStringList& teksty,
                                    const std::array<double, 3>& liczby, int ileLiczb)
{
    // Each row starts unticked. Its numbers go into column 0's roles, and every text column after
    // the first is right-aligned.
    auto* i = new QTreeWidgetItem(lista, teksty);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(0, Qt::Unchecked);
    for (int k = 0; k < ileLiczb; ++k)
        i->setData(0, kRolaLiczb + k, liczby[static_cast<std::size_t>(k)]);
    i->setData(0, kRolaIle, ileLiczb);
    for (int k = 1; k < teksty.size(); ++k)
        i->setTextAlignment(k, Qt::AlignRight);
    return i;
}

// A bold heading row. Its flags are only ItemIsEnabled, so it cannot be ticked, and it carries no
// numbers for the sums.
void TzesWyciag::Grupa(QTreeWidget* lista, const QString& tytul)
{
    auto* i = new QTreeWidgetItem(lista, {tytul});
    QFont f = i->font(0);
    f.setBold(true);
    i->setFont(0, f);
    i->setFlags(Qt::ItemIsEnabled);
}

void TzesWyciag::Wypelnij()
{
    // Signals stay blocked while rows are built, so setCheckState in Wiersz does not run PoZmianie
    // once per row. The sums are worked out once, at the end.
    const QSignalBlocker b1(LisSklad), b2(LisPrzych), b3(LisUbezp), b4(LisSwiad);
    setWindowTitle(QStringLiteral("Wyciąg z kartoteki  \"%1\" ").arg(Fparam.Xstatus.NazTabeli));
    LabOsoba->setText(Fgodnosc.ExRozw(false, QStringLiteral(" ")) +
                      (Fopcje.srednie ? QStringLiteral("  (średnie miesięczne)") : QString()));
    if (ListaList->count() > 0)
        ListaList->setCurrentRow(0);
    EdyDni->setText(FloNaStr(FsumyPlac.DniRobocze, true));
    EdyGodziny->setText(FloNaStr(FsumyPlac.GodzRobocze, true));
    // The shown text and the stored number are both the Wartosc value, so the ticked sums add
    // exactly what is displayed.
    const auto kwota = [this](QTreeWidget* l, const QString& t, double x) {
        const double v = Wartosc(x);
        Wiersz(l, {t, KwotaZesWyciag(v)}, {v}, 1);
    };

    for (QTreeWidget* l : {LisSklad, LisPrzych, LisUbezp, LisSwiad})
        l->clear();
    TsumySkladnikow& sk = FsumyPlac.SumySklaPla;
    kwota(LisSklad, QStringLiteral("Wynagrodz.zasadnicze"), FsumyPlac.Wynagrodz);
    // Two passes: additions first, then deductions. Deductions are shown negated, so a deduction
    // of 200 appears as -200, and ticking everything gives the net pay.
    for (const bool minus : {false, true}) {
        Grupa(LisSklad, minus ? QStringLiteral("POTRĄCENIA") : QStringLiteral("DODATKI"));
        const int sign = minus ? -1 : 1;
        // Components 0..nStopFizy inclusive, limited to those of this pass's kind with a non-zero
        // value. The collective "other" component of that kind follows, also only when non-zero.
        for (int n = 0; n <= sk.nStopFizy(); ++n)
            if (sk.Opis(n).SKminus == minus && sk.Wart(n) != 0)
                kwota(LisSklad, sk.Opis(n).SKnazwa, sign * sk.Wart(n));
        const int inne = minus ? sk.nInneMinus() : sk.nInnePlus();
        if (sk.Wart(inne) != 0)
            kwota(LisSklad, sk.Opis(inne).SKnazwa, sign * sk.Wart(inne));
    }
    for (const TlinjaWyciagu& l : LinieDochodow(FsumyPlac, false))
        if (!l.niezerowa || l.wartosc != 0)
            kwota(LisPrzych, l.etykieta, l.wartosc);
    Grupa(LisUbezp, QStringLiteral("Ubezp.- OSOBA"));
    for (const TlinjaWyciagu& l : LinieOsoby(FsumyPlac))
        kwota(LisUbezp, l.etykieta, l.wartosc);
    Grupa(LisUbezp, QStringLiteral("Ubezp.- FIRMA"));
    for (const TlinjaWyciagu& l : LinieFirmy(FsumyPlac))
        kwota(LisUbezp, l.etykieta, l.wartosc);
    for (const TlinjaWyciagu& l : LinieFunduszy(FsumyPlac, false))
        kwota(LisUbezp, l.etykieta, l.wartosc);
    // A benefit kind is skipped only when its amount, day count and payout count are all zero. Its
    // amount, days and working days are each averaged by Wartosc.
    for (int k = 0; k < LiczbaAbsencSwiadcz; ++k) {
        const TsumkaASW& a = FsumyPlac.SumyAbsSwia.sumki[static_cast<std::size_t>(k)];
        if (a.fWartosc == 0 && a.nLiczDni == 0 && a.nIleWypl == 0)
            continue;
        const TdefiAbsSwiadcz def = TsumyASW::WydajDef(static_cast<TabsencSwiadcz>(k));
        const std::array<double, 3> v{Wartosc(a.fWartosc), Wartosc(a.nLiczDni), Wartosc(a.nDniRobo)};
        Wiersz(LisSwiad, {def.sNumerSw(), def.NazwaSw(), KwotaZesWyciag(v[0]), FloNaStr(v[1], true), FloNaStr(v[2], true)}, v,
               3);
    }
    // After clear() nothing is ticked, so this sets every sum field to zero in its own format.
    for (QTreeWidget* l : {LisSklad, LisPrzych, LisUbezp, LisSwiad})
        PoZmianie(l);
}

// Adds, in Extended, the stored numbers of each ticked top-level row. Heading rows add nothing
// because their count role reads as 0.
void TzesWyciag::PoZmianie(QTreeWidget* lista)
{
    std::array<Extended, 3> suma{};
    for (int r = 0; r < lista->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* i = lista->topLevelItem(r);
        if (i->checkState(0) != Qt::Checked)
            continue;
        for (int k = 0; k < i->data(0, kRolaIle).toInt(); ++k)
            suma[static_cast<std::size_t>(k)] += i->data(0, kRolaLiczb + k).toDouble();
    }
    if (lista == LisSwiad) {
        SumaSwiad->setText(KwotaZesWyciag(static_cast<double>(suma[0])));
        // The benefits tree fills three fields (amount, days, working days). The day sums are
        // rounded to 2 places.
        SumaSwiadDni->setText(FloNaStr(static_cast<double>(Zaokraglij(2, suma[1])), true));
        SumaSwiadRob->setText(FloNaStr(static_cast<double>(Zaokraglij(2, suma[2])), true));
        return;
    }
    // Every other tree has a single number per row and its own sum field.
    QLineEdit* e = lista == LisSklad ? SumaSklad : lista == LisPrzych ? SumaPrzych : SumaUbezp;
    e->setText(KwotaZesWyciag(static_cast<double>(Zaokraglij(2, suma[0]))));
}

// Page 0 gives the names of all listed payrolls, one per line. Pages 1 to 4 map to the four trees,
// and any other index falls to the benefits tree.
QString TzesWyciag::TekstSchowka() const
{
    const int strona = Strony->currentIndex();
    if (strona == 0) {
        QStringList l;
        for (int i = 0; i < ListaList->count(); ++i)
            l << ListaList->item(i)->text();
        return l.join(QLatin1Char('\n'));
    }
    const QTreeWidget* lista = strona == 1 ? LisSklad : strona == 2 ? LisPrzych : strona == 3 ? LisUbezp : LisSwiad;
    const QTreeWidgetItem* i = lista->currentItem();
    // Text is returned only for a current row that is also selected; otherwise the clipboard
    // receives an empty string.
    if (!i || !i->isSelected())
        return QString();
    // The benefits row carries its code first: its caption is the name.
    const int tytul = lista == LisSwiad ? 1 : 0;
    QString t = i->text(tytul) + QStringLiteral(" =");
    // The values after the caption are joined by two spaces, and empty columns are skipped. A
    // component row gives "name =  amount", and a benefit row gives "name =  amount  days  working
    // days".
    for (int k = tytul + 1; k < lista->columnCount(); ++k)
        if (!i->text(k).isEmpty())
            t += QStringLiteral("  ") + i->text(k);
    return t;
}

void TzesWyciag::DoSchowka() const { QApplication::clipboard()->setText(TekstSchowka()); }

// ------------------------------------------------------------------ document

void TzesWyciag::Dokument()
{
    // Whatever way Dokument ends, the editor is unlocked and editing is started again.
    const auto odblokuj = qScopeGuard([this] {
        FED->BlokujGlobal(false);
        FED->StartEdycji();
    });
    DrukarkaDokumentow().setPageOrientation(QPageLayout::Portrait);
    FED->CzyscEdytor();
    FED->MargDodaMM(25, 10, 0, 0);
    FED->FdrkNumeryStr = true;
    FED->FdrkTrescNag = Fgodnosc.ExRozw(false, QStringLiteral(" ")) + QStringLiteral("    ") + Fparam.Xstatus.NazTabeli;
    FED->UstawLinieGray(false);
    // The editor stays locked while the document is written; the guard above unlocks it.
    FED->BlokujGlobal(true);
    const QColor tekst = KolorSystemowyTekstu(), tlo = KolorSystemowyOkna();
    // Fzgodne, the number of matching payouts, appears in both title variants.
    const QString tytul =
        (Fopcje.srednie ? QStringLiteral("Wyciąg z  \"%1\"  (średnie miesięczne z  %2  list)")
                        : QStringLiteral("Wyciąg z  \"%1\"  uzyskany z  %2  list"))
            .arg(Fparam.Xstatus.NazTabeli)
            .arg(Fzgodne);
    FED->ttTabela(110, {1500}, QStringLiteral("1"), QString(), TMojRedit::ArDefB(10, tekst, tlo), {tytul}, false,
                  QString(), TMojRedit::OTAnor, QString());
    const Tfontek kroj = TMojRedit::ArDef(Frozmiar, tekst, tlo);
    FED->UstawFontek(kroj);
    FED->WierszPusty(1);
    // Writes one label = amount row and returns whether it did. When niezerowa is set, a value
    // that is zero after averaging is left out.
    const auto linia = [&](const QString& etykieta, double x, bool niezerowa) {
        const double v = Wartosc(x);
        if (niezerowa && v == 0)
            return false;
        FED->ttTabela(110, {450, 60, 250}, QStringLiteral("012"), QString(), kroj,
                      {etykieta, QStringLiteral("="), ZloNaStr(v, 12, true, true)}, false, QString(),
                      TMojRedit::OTAmin, QString());
        return true;
    };
    const auto sekcja = [&](const QString& t) {
        FED->UstawFontek(TMojRedit::ArDefU(Frozmiar, tekst, tlo));
        FED->WierszCentr(t);
        FED->UstawFontek(kroj);
    };
    // Marks a section in which no line was written.
    const auto brak = [&] {
        FED->ttTabela(110, {450}, QStringLiteral("0"), QString(), kroj, {QStringLiteral("Brak danych")}, false,
                      QString(), TMojRedit::OTAnor, QString());
    };
    // The same option controls both the basic pay line and the income section further down.
    if (Fopcje.wyplaty)
        linia(QStringLiteral("Wynagrodz.zasadnicze"), FsumyPlac.Wynagrodz, false);
    if (Fopcje.skladnik) {
        TsumySkladnikow& sk = FsumyPlac.SumySklaPla;
        for (const bool minus : {false, true}) {
            sekcja(minus ? QStringLiteral("Potrącenia") : QStringLiteral("Dodatki"));
            bool byl = false;
            for (int n = 0; n <= sk.nStopFizy(); ++n)
                if (sk.Opis(n).SKminus == minus)
                    byl = linia(sk.Opis(n).SKnazwa, sk.Wart(n), true) || byl;
            const int inne = minus ? sk.nInneMinus() : sk.nInnePlus();
            // The collective "other" component of each kind is always tried, but like every
            // component it is dropped at zero.
            byl = linia(sk.Opis(inne).SKnazwa, sk.Wart(inne), true) || byl;
            if (!byl)
                brak();
        }
    }
    if (Fopcje.wyplaty) {
        sekcja(QStringLiteral("Przychody"));
        for (const TlinjaWyciagu& l : LinieDochodow(FsumyPlac, true))
            linia(l.etykieta, l.wartosc, l.niezerowa);
    }
    if (Fopcje.osobaZUS) {
        sekcja(QStringLiteral("Ubezp. -  osoba"));
        for (const TlinjaWyciagu& l : LinieOsoby(FsumyPlac))
            linia(l.etykieta, l.wartosc, true);
    }
    if (Fopcje.firmaZUS) {
        sekcja(QStringLiteral("Ubezp. -  firma"));
        for (const TlinjaWyciagu& l : LinieFirmy(FsumyPlac))
            linia(l.etykieta, l.wartosc, true);
    }
    // The funds have no heading of their own. They follow whatever section was written before
    // them.
    if (Fopcje.fundusze)
        for (const TlinjaWyciagu& l : LinieFunduszy(FsumyPlac, true))
            linia(l.etykieta, l.wartosc, true);
    if (Fopcje.swiadcz) {
        sekcja(QStringLiteral("Świadczenia"));
        bool byl = false;
        for (int k = 0; k < LiczbaAbsencSwiadcz; ++k) {
            const TsumkaASW& a = FsumyPlac.SumyAbsSwia.sumki[static_cast<std::size_t>(k)];
            if (a.fWartosc == 0 && a.nLiczDni == 0 && a.nIleWypl == 0)
                continue;
            const TdefiAbsSwiadcz def = TsumyASW::WydajDef(static_cast<TabsencSwiadcz>(k));
            const double dni = Wartosc(a.nLiczDni), rob = Wartosc(a.nDniRobo);
            // Six cells: code, name, "=", amount, days and working days. A zero day count shows as
            // "dni = " with the number left empty.
            FED->ttTabela(110, {100, 400, 60, 250, 230, 260}, QStringLiteral("001200"), QString(), kroj,
                          {def.sNumerSw(), def.NazwaSw(), QStringLiteral("="), ZloNaStr(Wartosc(a.fWartosc), 12, true, true),
                           QStringLiteral("dni = ") + (dni == 0 ? QString() : FloNaStr(dni)),
                           QStringLiteral("robocze = ") + (rob == 0 ? QString() : FloNaStr(rob))},
                          false, QString(), TMojRedit::OTAmin, QString());
            byl = true;
        }
        // "Brak danych" is written when every benefit kind was skipped.
        if (!byl)
            brak();
    }
}
