/*
 * Builds and runs the non-modal window that collects a person's sick-benefit data: errors,
 * absences, monthly working time, and monthly, quarterly and yearly averages, ending in a results
 * tab where the sum of the averages is limited, scaled by a percent and turned into a benefit for
 * a number of days. PokazDaneZchor lets only one window exist at a time, tracked in
 * OtwartaPlansza, and hands it to Pokaz, which fills the grids and recomputes everything. Each
 * edit re-runs the affected average and then LiczWyniki. The Fblokada flag keeps programmatic cell
 * writes from re-entering the grids' change handlers. The results leave either through Powrot,
 * into the open component editor, or through Drukuj, as a printout. Remembered working days sit in
 * a function-local static array, so they outlive each window and can be pulled into a later one.
 */
#include "payroll_lists/ZesChoroba.h"

#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/EdycjaSkladnika.h"
#include "shell/MatkaPlansz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The single open window. It is cleared in closeEvent, and QPointer also reads null once the
// widget is deleted, because the window is created with WA_DeleteOnClose.
QPointer<TZesChoroba> OtwartaPlansza;

// One remembered month. rm is the month index, and rm 0 marks an empty slot; PobierzDni relies on
// this to tell whether anything was remembered.
struct TpamietanyDzien {
    int rm = 0;
    double praca = 0, norma = 0;
};
// A function-local static, so the remembered days survive the closing of a window and are shared
// by every window. PamietajDni writes month i into slot i-1, which assumes Horyzont does not
// exceed SlotyZchor.
std::array<TpamietanyDzien, SlotyZchor>& PamietaneDniZchor()
{
    static std::array<TpamietanyDzien, SlotyZchor> p{};
    return p;
}

// Every amount and day value the window shows or prints passes through these two formatters, so
// changing them changes both the screen and the printout.
QString KwotaZesChoroba(double x) { return ZloNaStr(x, 0, true, true); }
QString DniZesChoroba(double x) { return FloNaStr(x, true); }

// Month index as "MM - YYYY" with the month zero-padded; a month index that decodes to month 3 of
// 2023 gives "03 - 2023".
QString EtykietaMiesiaca(int rm)
{
    return QStringLiteral("%1 - %2").arg(MiesiacZIndeksu(rm), 2, 10, QLatin1Char('0')).arg(RokZIndeksu(rm));
}

// A typed number; anything that fails the strict check reads 0.
double Liczba(const QString& tekst, bool* ok = nullptr)
{
    double w = 0;
    const bool dobra = StrNaFloWpisana(tekst.trimmed(), w);
    if (ok)
        *ok = dobra;
    // A failed parse yields 0 rather than w, so an empty or malformed cell counts as zero in every
    // sum. Callers that must tell a bad entry from a real zero pass ok; SprawdzCzas does this.
    return dobra ? w : 0;
}

// A right-aligned result field. It is read-only unless tylkoCzytaj is false; EdyMaksimum and
// EdyDni are created editable that way.
QLineEdit* PoleWyniku(QWidget* rodzic, bool tylkoCzytaj = true)
{
    auto* e = new QLineEdit(rodzic);
    e->setReadOnly(tylkoCzytaj);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Rodzaje, tytuly and szerokosci hold one entry per column. Row 0 carries the titles, which Drukuj
// reads back from there, and data starts at row 1. Every column starts read-only through an
// all-'1' mask, and callers open chosen columns later with their own masks.
TjustGrid* Siatka(QWidget* rodzic, int kolumn, int wierszy, const QString& rodzaje, const QString& tytuly,
                  const QString& szerokosci)
{
    auto* g = new TjustGrid(rodzic);
    g->UstawWymiary(kolumn, wierszy, 0, 1);
    g->setXkolRodzaj(rodzaje);
    g->setXkolTytuly(tytuly);
    g->setXkolSzerok(szerokosci);
    g->setXkolReOnly(QString(kolumn, QLatin1Char('1')));
    return g;
}

// A quarter or year row of its grid.
void WierszKwartalu(TjustGrid* g, int y, const QString& okres, const std::array<double, 7>& k)
{
    g->setCells(0, y, okres);
    // Index 0 of k is unused. Columns 1 and 4, the insurance percent and the work/norm percent,
    // are written as plain numbers with 2 decimals; the others are written as amounts.
    for (int x = 1; x <= 6; ++x) {
        const double w = k[static_cast<std::size_t>(x)];
        g->setCells(x, y, x == 1 || x == 4 ? FloNaStrD(w, 2, true) : KwotaZesChoroba(w));
    }
}

// Shown by PokazInfoCzasu when the user moves into or out of the time tab while some month's time
// data failed the check.
const char* const kPlakatCzasu =
    "@TWażna informacja|@HMiesiąc, w którym Praca = 0 przy Normie większej od zera, nie jest wliczany do średniej "
    "miesięcznej, ale jest liczony w średniej kwartalnej i rocznej.|@HMiesiąc, w którym Norma = 0, jest traktowany "
    "jak brak zatrudnienia i nie wchodzi do żadnej średniej.|";

// Opened from the link on the errors tab.
const char* const kPlakatBledow =
    "Dla błędów dane mogą być wadliwe !.|Składniki nieznane to takie, które usunięto ze spisu składników; trzeba je "
    "ponownie wprowadzić do spisu z tym samym symbolem.|Ostrzeżenia o składkach społecznych mogą wynikać z "
    "przekroczenia limitu 30-krotności i wtedy można je pominąć.";

} // namespace

// Null once the window has been closed or deleted.
TZesChoroba* PlanszaZchor() { return OtwartaPlansza.data(); }

// True when no window is open. Otherwise it tells the user to close the existing one and returns
// false, which PokazDaneZchor turns into Przerwij.
bool BrakOtwartejPlanszyZchor(QWidget* okno)
{
    if (!OtwartaPlansza)
        return true;
    KomunikatOkna(okno, QStringLiteral("Aktualnie plansza danych do zasiłku chorobowego |jest aktywna i prezentuje "
                                       "poprzednie obliczenia.|Musisz zamknąć tę planszę aby rozpocząć proces. "));
    return false;
}

TZesChoroba::TZesChoroba(QWidget* wlasciciel, const TparametryPlac& parametry) : QWidget(wlasciciel, Qt::Window)
{
    // Set first because BudujWyniki calls WypelnijMinima, which reads Fdane.Parametry() before
    // Pokaz has filled Fdane. Only the address is kept, so parametry must outlive the window.
    Fdane.Fparametry = &parametry;
    setObjectName(QStringLiteral("ZesChoroba"));
    // Closing deletes the window, which is why OtwartaPlansza is a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Dane do zasiłku chorobowego lub zasiłku liczonego podobnie."));
    UstawTematPomocy(this, 6622);
    auto* uklad = new QVBoxLayout(this);
    PanelNazwy = new QLabel(this);
    PanelNazwy->setStyleSheet(QStringLiteral("font-weight: bold;"));
    uklad->addWidget(PanelNazwy);
    Strony = new QTabWidget(this);
    uklad->addWidget(Strony, 1);
    BudujStrony();
    BudujWyniki();

    auto* przyciski = new QHBoxLayout;
    BtnPamietaj = new QPushButton(QStringLiteral("Pamiętaj  kolumny  dni"), this);
    BtnPobierz = new QPushButton(QStringLiteral("Pobierz  pamiętane dni"), this);
    BtnPowrot = new QPushButton(QStringLiteral("Powrót do opracowania  składnika"), this);
    BtnDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addWidget(BtnPamietaj);
    przyciski->addWidget(BtnPobierz);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnPowrot);
    przyciski->addWidget(BtnDrukuj);
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);
    UstawWygladFormy(this);
    resize(820, 560);

    PolaczStrzezone(BtnPamietaj, &QPushButton::clicked, this, [this] { PamietajDni(); });
    PolaczStrzezone(BtnPobierz, &QPushButton::clicked, this, [this] { PobierzDni(); });
    PolaczStrzezone(BtnPowrot, &QPushButton::clicked, this, [this] { Powrot(); });
    PolaczStrzezone(BtnDrukuj, &QPushButton::clicked, this, [this] { Drukuj(); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QWidget::close);
    // Moving into or out of the time tab while FczasyOk is false shows the time poster;
    // FostatniaStrona != nowa keeps a repeated signal for the same tab from showing it twice.
    // Every tab change also updates the help topic and recomputes all averages and results, so
    // each tab reflects the latest edits.
    PolaczStrzezone(Strony, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* nowa = Strony->currentWidget();
        if ((FostatniaStrona == StronaCzas || nowa == StronaCzas) && FostatniaStrona != nowa && !FczasyOk)
            PokazInfoCzasu();
        FostatniaStrona = nowa;
        UstawTematPomocy(this, TematPomocy());
        LiczWszystko();
    });
}

TZesChoroba::~TZesChoroba() = default;

void TZesChoroba::closeEvent(QCloseEvent* e)
{
    // Cleared only if the pointer still names this window, so closing some other instance never
    // unregisters the one in use.
    if (OtwartaPlansza == this)
        OtwartaPlansza = nullptr;
    QWidget::closeEvent(e);
}

// Adds the tabs in order: errors, absences, time, monthly, quarterly, yearly; BudujWyniki appends
// the results tab. Drukuj prints the visible tabs in this order.
void TZesChoroba::BudujStrony()
{
    StronaBledy = new QWidget;
    auto* ub = new QVBoxLayout(StronaBledy);
    ub->addWidget(new QLabel(QStringLiteral("Błędy i ostrzeżenia"), StronaBledy));
    MemoBledy = new QPlainTextEdit(StronaBledy);
    MemoBledy->setReadOnly(true);
    MemoBledy->setStyleSheet(QStringLiteral("background: %1;").arg(KolorPastelInfoBis1().name()));
    ub->addWidget(MemoBledy, 1);
    auto* link = new QLabel(QStringLiteral("<a href=\"#\">Czytaj więcej o błędach  i ostrzeżeniach</a>"), StronaBledy);
    PolaczStrzezone(link, &QLabel::linkActivated, this,
                    [this, link](const QString&) { PokazPlakat(this, link, QString::fromUtf8(kPlakatBledow), 360, 20, 20); });
    ub->addWidget(link);
    Strony->addTab(StronaBledy, QStringLiteral("  Błędy  "));

    StronaAbsencje = new QWidget;
    auto* ua = new QVBoxLayout(StronaAbsencje);
    ua->addWidget(new QLabel(QStringLiteral("Absencje w okresie"), StronaAbsencje));
    GridAbsencje = Siatka(StronaAbsencje, 3, 2, QStringLiteral("CCC"),
                          QStringLiteral("Miesiąc;Rodzaj nieobecności;    Dni / godz"), QStringLiteral("90;220;90"));
    ua->addWidget(GridAbsencje, 1);
    Strony->addTab(StronaAbsencje, QStringLiteral("Absencje"));

    StronaCzas = new QWidget;
    auto* uc = new QVBoxLayout(StronaCzas);
    uc->addWidget(new QLabel(QStringLiteral("Czas pracy w miesiącach okresu"), StronaCzas));
    GridCzas = Siatka(StronaCzas, 6, 13, QStringLiteral("CCFFFC"),
                      QStringLiteral("Miesiąc;Średnie;Praca;Norma;Praca / Norma [%];Odrzuć"),
                      QStringLiteral("90;90;70;70;110;60"));
    // Per-column mask in which '1' is read-only: only Praca, Norma and Odrzuć (columns 2, 3 and 5)
    // can be typed into.
    GridCzas->setXkolReOnly(QStringLiteral("110010"));
    uc->addWidget(GridCzas, 1);
    Strony->addTab(StronaCzas, QStringLiteral("Czas pracy"));
    // Ignored while Fblokada is set, which is the case during fills and inside SprawdzCzas itself.
    // An edit in the Odrzuć column passes its row, so only that row's typed mark goes to
    // SprawdzCzasZchor; any other edit passes -1. Adding FixedRows() to it->row() converts to the
    // row numbering that Cells and WierszCzasu use.
    PolaczStrzezone(GridCzas, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (Fblokada)
            return;
        SprawdzCzas(it->column() == 5 ? it->row() + GridCzas->FixedRows() : -1);
    });

    StronaMies = new QWidget;
    auto* um = new QVBoxLayout(StronaMies);
    um->addWidget(new QLabel(QStringLiteral("Średnia z miesięcy"), StronaMies));
    // Twelve month rows below the header; LiczMiesieczna bottom-aligns the averaging months within
    // them.
    GridMies = Siatka(StronaMies, 8, 13, QStringLiteral("CFZZZZZZ"),
                      QStringLiteral("Miesiąc;(1) % ubezp.;(2) Wynagr. stałe;(3) Skł. niedopełniane;(4) Wynagr. "
                                     "zmienne;(5) Skł. zmienne;(6) (4+5) dopełnione;(7) Razem 2+3+6"),
                      QStringLiteral("80;60;90;90;90;90;90;90"));
    um->addWidget(GridMies, 1);
    ChkMiesReczne = new QCheckBox(QStringLiteral("  Chcę samodzielnie wpisać  wartości"), StronaMies);
    um->addWidget(ChkMiesReczne);
    auto* fm = new QFormLayout;
    EdyMiesRazem = PoleWyniku(StronaMies);
    EdyMiesSrednia = PoleWyniku(StronaMies);
    fm->addRow(QStringLiteral("Razem z miesięcy"), EdyMiesRazem);
    fm->addRow(QStringLiteral("Średnia miesięczna"), EdyMiesSrednia);
    um->addLayout(fm);
    Strony->addTab(StronaMies, QStringLiteral("Średnia  Mies."));
    PolaczStrzezone(ChkMiesReczne, &QCheckBox::toggled, this, [this](bool tak) {
        // In manual mode columns 2–5 and 7 open for typing, while the completed column 6 stays
        // computed. This matches what LiczMiesieczna reads back when reczne is true.
        GridMies->setXkolReOnly(tak ? QStringLiteral("11000010") : QStringLiteral("11111111"));
        LiczMiesieczna();
        LiczWyniki();
    });
    // LiczMiesieczna sets Fblokada around its own writes, so the cells it rewrites do not call
    // this handler again.
    PolaczStrzezone(GridMies, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!Fblokada) {
            LiczMiesieczna();
            LiczWyniki();
        }
    });

    StronaKwar = new QWidget;
    auto* uk = new QVBoxLayout(StronaKwar);
    uk->addWidget(new QLabel(QStringLiteral("Średnia z kwartałów"), StronaKwar));
    const QString tytulyKR = QStringLiteral("Okres;(1) % ubezp.;(2) Skł. niedopełniane;(3) Skł. zmienne;(4) Praca / "
                                            "Norma [%];(5) (3) dopełnione;(6) Razem 2+5");
    GridKwar = Siatka(StronaKwar, 7, 5, QStringLiteral("CFZZFZZ"), tytulyKR, QStringLiteral("80;60;100;100;90;100;100"));
    uk->addWidget(GridKwar, 1);
    ChkKwarReczne = new QCheckBox(QStringLiteral("  Chcę samodzielnie wpisać  wartości  \"Razem\""), StronaKwar);
    uk->addWidget(ChkKwarReczne);
    auto* fk = new QFormLayout;
    EdyKwarRazem = PoleWyniku(StronaKwar);
    EdyKwarIle = PoleWyniku(StronaKwar);
    EdyKwarSrednia = PoleWyniku(StronaKwar);
    fk->addRow(QStringLiteral("Razem z kwartałów"), EdyKwarRazem);
    fk->addRow(QStringLiteral("Liczba miesięcy"), EdyKwarIle);
    fk->addRow(QStringLiteral("Średnia miesięczna "), EdyKwarSrednia);
    uk->addLayout(fk);
    Strony->addTab(StronaKwar, QStringLiteral("Średnia Kwart."));

    StronaRocz = new QWidget;
    auto* ur = new QVBoxLayout(StronaRocz);
    ur->addWidget(new QLabel(QStringLiteral("Średnia z poprzedniego roku"), StronaRocz));
    GridRocz = Siatka(StronaRocz, 7, 2, QStringLiteral("CFZZFZZ"), tytulyKR, QStringLiteral("80;60;100;100;90;100;100"));
    ur->addWidget(GridRocz, 1);
    ChkRoczReczne = new QCheckBox(QStringLiteral("  Chcę samodzielnie wpisać  wartość  \"Razem\""), StronaRocz);
    ur->addWidget(ChkRoczReczne);
    auto* fr = new QFormLayout;
    EdyRoczIle = PoleWyniku(StronaRocz);
    EdyRoczSrednia = PoleWyniku(StronaRocz);
    fr->addRow(QStringLiteral("Liczba miesięcy"), EdyRoczIle);
    fr->addRow(QStringLiteral("Średnia miesięczna"), EdyRoczSrednia);
    ur->addLayout(fr);
    Strony->addTab(StronaRocz, QStringLiteral("Średnia Rocz."));

    // Wires the quarterly and yearly tabs the same way through a member-function pointer. In
    // manual mode only column 6 ("Razem") is opened, which is the one cell LiczKwartalna and
    // LiczRoczna read back from the grid.
    for (const auto& reczne : {std::tuple{ChkKwarReczne, GridKwar, &TZesChoroba::LiczKwartalna},
                               std::tuple{ChkRoczReczne, GridRocz, &TZesChoroba::LiczRoczna}}) {
        auto* chk = std::get<0>(reczne);
        auto* grid = std::get<1>(reczne);
        const auto liczenie = std::get<2>(reczne);
        PolaczStrzezone(chk, &QCheckBox::toggled, this, [this, grid, liczenie](bool tak) {
            grid->setXkolReOnly(tak ? QStringLiteral("1111110") : QStringLiteral("1111111"));
            (this->*liczenie)();
            LiczWyniki();
        });
        PolaczStrzezone(grid, &QTableWidget::itemChanged, this, [this, liczenie](QTableWidgetItem*) {
            if (!Fblokada) {
                (this->*liczenie)();
                LiczWyniki();
            }
        });
    }
}

void TZesChoroba::BudujWyniki()
{
    StronaWyniki = new QWidget;
    auto* f = new QGridLayout(StronaWyniki);
    int w = 0;
    // Captures w by reference and advances it, so each call lands on the next grid row. The
    // stretch set on row w afterwards pushes all rows to the top.
    const auto wiersz = [&](const QString& etykieta, QWidget* pole, QWidget* obok = nullptr) {
        f->addWidget(new QLabel(etykieta, StronaWyniki), w, 0);
        f->addWidget(pole, w, 1);
        if (obok)
            f->addWidget(obok, w, 2);
        ++w;
    };
    EdySuma = PoleWyniku(StronaWyniki);
    cbWynikSumaS = new QCheckBox(QStringLiteral("Zmień wartość"), StronaWyniki);
    wiersz(QStringLiteral("Suma wszystkich średnich  =  podstawa zasiłku"), EdySuma, cbWynikSumaS);
    CboMinimum = new QComboBox(StronaWyniki);
    CboMinimum->setEditable(true);
    wiersz(QStringLiteral("Minimalna płaca  lub  kwota gwarantowana"), CboMinimum);
    EdyMaksimum = PoleWyniku(StronaWyniki, false);
    wiersz(QStringLiteral("Maksymalna wartość podstawy"), EdyMaksimum);
    EdyOgraniczona = PoleWyniku(StronaWyniki);
    wiersz(QStringLiteral("Podstawa po ograniczeniach"), EdyOgraniczona);
    CboProcent = new QComboBox(StronaWyniki);
    CboProcent->setEditable(true);
    CboProcent->addItems({QStringLiteral("70"), QStringLiteral("80"), QStringLiteral("100")});
    // Preselects "80".
    CboProcent->setCurrentIndex(1);
    wiersz(QStringLiteral("Procent podstawy"), CboProcent);
    EdyOstateczna = PoleWyniku(StronaWyniki);
    wiersz(QStringLiteral("Ostateczna wartość podstawy"), EdyOstateczna);
    EdyDni = PoleWyniku(StronaWyniki, false);
    wiersz(QStringLiteral("Liczba  dni  zasiłku"), EdyDni);
    EdyZasilek = PoleWyniku(StronaWyniki);
    wiersz(QStringLiteral("Zasiłek  =  dni  x  (  podstawa / 30  )"), EdyZasilek);
    f->setRowStretch(w, 1);
    Strony->addTab(StronaWyniki, QStringLiteral("  Wyniki   "));

    // Fills the minimum list once at construction. Pokaz refills it after Fdane holds the real
    // data.
    WypelnijMinima();

    // Edits on the results tab re-run only LiczWyniki; the averages do not depend on these fields.
    const auto zmiana = [this] { LiczWyniki(); };
    // "Zmień wartość" unlocks EdySuma. While it is checked, LiczWyniki reads the typed sum instead
    // of overwriting it with the sum of the averages.
    PolaczStrzezone(cbWynikSumaS, &QCheckBox::toggled, this, [this](bool tak) {
        EdySuma->setReadOnly(!tak);
        LiczWyniki();
    });
    PolaczStrzezone(EdySuma, &QLineEdit::textEdited, this, zmiana);
    PolaczStrzezone(EdyMaksimum, &QLineEdit::textEdited, this, zmiana);
    PolaczStrzezone(EdyDni, &QLineEdit::textEdited, this, zmiana);
    PolaczStrzezone(CboMinimum, &QComboBox::currentTextChanged, this, zmiana);
    PolaczStrzezone(CboProcent, &QComboBox::currentTextChanged, this, zmiana);
}

void TZesChoroba::WypelnijMinima()
{
    // The minimum wage of the benefit's month (the firm's own for that year,
    // else the law's), 90 % and 80 % of it, net of the standard
    // contributions.
    int rm = Fdane.RMchorob;
    // A benefit month of 0 or less falls back to the payroll list's month.
    if (rm <= 0)
        rm = FparPla.Xstatus.RokMscListy;
    const std::array<double, 3> minima =
        MinimaZchor(StalaOkresu(Fdane.Parametry(), TstalaRoku::MiniWynagr, rm), Fdane.WzorUbSpOs(0));
    // Blocked so that clear() and the refill do not emit currentTextChanged and run LiczWyniki
    // halfway through. Each refill resets the choice to the first of the three values.
    const QSignalBlocker b(CboMinimum);
    CboMinimum->clear();
    for (double m : minima)
        CboMinimum->addItem(ZloNaStr(m, 0, false, true));
    CboMinimum->setCurrentIndex(0);
}

// One help topic per tab. The errors and absences tabs fall back to the window's general topic.
int TZesChoroba::TematPomocy() const
{
    QWidget* s = Strony->currentWidget();
    if (s == StronaCzas)
        return 6623;
    if (s == StronaMies)
        return 6624;
    if (s == StronaKwar || s == StronaRocz)
        return 6625;
    if (s == StronaWyniki)
        return 6626;
    return 6622;
}

void TZesChoroba::PokazInfoCzasu()
{
    PokazPlakat(this, Strony, QString::fromUtf8(kPlakatCzasu), 420, 100, 100);
}

// ------------------------------------------------------------------ filling

void TZesChoroba::Pokaz(const TparamPlace& param, const TdaneZchor& dane, double dni, bool zListy)
{
    // Held for the whole fill, so the setCells calls below do not trigger SprawdzCzas or the
    // recalculation handlers.
    Fblokada = true;
    move(40, 100);
    FparPla = param;
    Fdane = dane;
    FzListy = zListy;
    EdyDni->setText(DniZesChoroba(dni));
    PanelNazwy->setText(QStringLiteral("    %1  - kartoteka:  %2")
                            .arg(Fdane.PanPani.Rozwin(false, QStringLiteral(" ")), FparPla.Xstatus.NazTabeli));
    // Opened from a list: the result can be returned to the component editor, printing is off, and
    // "Zamknij" reads "Anuluj".
    BtnPowrot->setEnabled(zListy);
    BtnDrukuj->setEnabled(!zListy);
    BtnZamknij->setText(zListy ? QStringLiteral("Anuluj") : QStringLiteral("Zamknij"));
    // The quarterly and yearly tabs appear only when Fdane asks for those averages, and the errors
    // tab only when errSklad has text.
    Strony->setTabVisible(Strony->indexOf(StronaKwar), Fdane.Kwartal);
    Strony->setTabVisible(Strony->indexOf(StronaRocz), Fdane.Rocznie);
    const bool bledy = !Fdane.errSklad.isEmpty();
    Strony->setTabVisible(Strony->indexOf(StronaBledy), bledy);
    // CR LF line ends become LF for the plain-text editor. Drukuj later splits on '\n'.
    MemoBledy->setPlainText(QString(Fdane.errSklad).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    WypelnijMinima();
    WypelnijAbsencje();
    WypelnijCzas();
    // Released before SprawdzCzas, which saves and restores the flag itself, so that later user
    // edits are handled again.
    Fblokada = false;
    SprawdzCzas();
    // Starts on the errors tab if there are errors, else on the time tab.
    FostatniaStrona = bledy ? StronaBledy : StronaCzas;
    {
        // Blocked so that this programmatic switch does not run the tab-change handler with its
        // poster and recalculation. LiczWszystko below does the recalculation once.
        const QSignalBlocker b(Strony);
        Strony->setCurrentWidget(FostatniaStrona);
    }
    UstawTematPomocy(this, TematPomocy());
    LiczWszystko();
    show();
}

int TZesChoroba::WierszCzasu(int slot) const
{
    // Months are bottom-aligned. With Horyzont 8 the grid has 13 rows, so slot 1 lands on row
    // 13-8+1-1 = 5 and slot 8 on row 12. With Horyzont 12, slot 1 lands on row 1.
    return GridCzas->RowCount() - Fdane.Horyzont + slot - 1;
}

void TZesChoroba::WypelnijAbsencje()
{
    // Starts false and turns true once any absence is written. Drukuj prints the absences only
    // when it is true.
    FabsencOk = false;
    int y = 1;
    // Shrinks back to a header and one empty row, so a previous fill leaves nothing behind.
    GridAbsencje->UstawWymiary(3, 2, 0, 1);
    for (int i = 1; i <= Fdane.Horyzont; ++i) {
        // Each month holds '|'-separated entries of the form "kind;value", and empty pieces are
        // skipped. The grid grows by one row whenever the next entry would not fit.
        const QStringList pozycje = Fdane.Nieobecn[i].split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString& p : pozycje) {
            if (y >= GridAbsencje->RowCount())
                GridAbsencje->UstawWymiary(3, y + 1, 0, 1);
            GridAbsencje->setCells(0, y, EtykietaMiesiaca(Fdane.Miesiace[i]));
            GridAbsencje->setCells(1, y, p.section(QLatin1Char(';'), 0, 0).trimmed());
            // Everything after the first ';' goes to the value column; "A;5" gives "A" and "5".
            GridAbsencje->setCells(2, y, p.section(QLatin1Char(';'), 1).trimmed());
            FabsencOk = true;
            ++y;
        }
    }
}

void TZesChoroba::WypelnijCzas()
{
    // At least 12 data rows plus the header. Every cell is blanked first, because the grid is
    // reused by each Pokaz.
    GridCzas->UstawWymiary(6, std::max(Fdane.Horyzont, 12) + 1, 0, 1);
    for (int y = 1; y < GridCzas->RowCount(); ++y)
        for (int x = 0; x < 6; ++x)
            GridCzas->setCells(x, y, QString());
    for (int i = 1; i <= Fdane.Horyzont; ++i) {
        const int y = WierszCzasu(i);
        const auto& z = Fdane.Zaliczono[i];
        GridCzas->setCells(0, y, EtykietaMiesiaca(Fdane.Miesiace[i]));
        // Marks with M, K and R whether the month counts in the monthly, quarterly and yearly
        // average. A blank pair of spaces stands in each unset place, so the letters keep their
        // positions.
        GridCzas->setCells(1, y,
                           QStringList{z[0] ? QStringLiteral("M") : QStringLiteral("  "),
                                       z[1] ? QStringLiteral("K") : QStringLiteral("  "),
                                       z[2] ? QStringLiteral("R") : QStringLiteral("  ")}
                               .join(QStringLiteral("  ")));
        GridCzas->setCells(2, y, DniZesChoroba(Fdane.DniPracy[i]));
        GridCzas->setCells(3, y, DniZesChoroba(Fdane.DniNormy[i]));
    }
}

void TZesChoroba::SprawdzCzas(int edytowany)
{
    // The flag is saved and restored, so this works both inside fills and after them. Its own
    // writes to columns 4 and 5 never reach the itemChanged handler.
    const bool blokada = Fblokada;
    Fblokada = true;
    FczasyOk = true;
    for (int i = 1; i <= Fdane.Horyzont; ++i) {
        const int y = WierszCzasu(i);
        bool okP = false, okN = false;
        const double p = Liczba(GridCzas->Cells(2, y), &okP);
        const double n = Liczba(GridCzas->Cells(3, y), &okN);
        const QString znak = GridCzas->Cells(5, y);
        // Both Praca and Norma must parse for the month to be judged on its numbers. The typed
        // Odrzuć mark is passed only for the row just edited; every other row's mark comes back
        // from SprawdzCzasZchor.
        const TczasMscZchor c = SprawdzCzasZchor(Fdane, i, p, n, okP && okN, y == edytowany ? &znak : nullptr);
        if (!c.ok)
            FczasyOk = false;
        GridCzas->setCells(4, y, FloNaStrD(c.procent, 2, true));
        GridCzas->setCells(5, y, c.znak ? QStringLiteral("X") : QString());
    }
    Fblokada = blokada;
}

// ------------------------------------------------------------------ averages

void TZesChoroba::LiczMiesieczna()
{
    const bool blokada = Fblokada;
    Fblokada = true;
    const bool reczne = ChkMiesReczne->isChecked();
    double suma = 0;
    int ile = 0;
    // Remembers the cell being edited. In manual mode, a row whose columns 2–5 are being edited
    // gets its total in column 7 recomputed, while every other row keeps the total typed in column
    // 7.
    const int wierszBiezacy = GridMies->currentRow() + GridMies->FixedRows();
    const int kolumnaBiezaca = GridMies->currentColumn();
    // Rows above the averaging window, rows 1 to 12-DlugSred, are blanked. Starting with a 6-month
    // window, rows 1–6 are cleared.
    for (int y = 1; y < GridMies->RowCount(); ++y)
        if (y <= 12 - Fdane.DlugSred)
            for (int x = 0; x < 8; ++x)
                GridMies->setCells(x, y, QString());
    for (int j = 1; j <= Fdane.DlugSred; ++j) {
        // Converts the averaging month j to the global month slot: if PoczSred is 3 above
        // PoczGlob, j = 1 reads slot 4.
        const int slot = Fdane.PoczSred - Fdane.PoczGlob + j;
        // Bottom-aligned: with DlugSred 6, j = 1 goes to row 7 and j = 6 to row 12.
        const int y = j + 12 - Fdane.DlugSred;
        std::array<double, 8> k{};
        if (reczne)
            for (int x = 2; x <= 5; ++x)
                k[static_cast<std::size_t>(x)] = Liczba(GridMies->Cells(x, y));
        // In manual mode the typed columns 2–5 are loaded into k before this call, and reczne
        // tells WierszMiesZchor to work from them.
        WierszMiesZchor(Fdane, slot, k, reczne);
        if (reczne && !(y == wierszBiezacy && kolumnaBiezaca != 7))
            k[7] = Liczba(GridMies->Cells(7, y));
        GridMies->setCells(0, y, EtykietaMiesiaca(Fdane.Miesiace[slot]));
        GridMies->setCells(1, y, FloNaStrD(k[1], 2, true));
        for (int x = 2; x <= 7; ++x)
            GridMies->setCells(x, y, KwotaZesChoroba(k[static_cast<std::size_t>(x)]));
        suma += k[7];
        // Only months with a nonzero total are counted. Totals 3000, 0 and 3300 give suma 6300 and
        // ile 2 for SredniaZchor.
        ile += k[7] != 0;
    }
    SredniaMies = SredniaZchor(suma, ile);
    EdyMiesRazem->setText(KwotaZesChoroba(suma));
    EdyMiesSrednia->setText(KwotaZesChoroba(SredniaMies));
    Fblokada = blokada;
}

void TZesChoroba::LiczKwartalna()
{
    // Zeroed before the early return, so a hidden quarterly tab adds nothing to the base in
    // LiczWyniki.
    SredniaKwar = 0;
    if (!Fdane.Kwartal)
        return;
    const bool blokada = Fblokada;
    Fblokada = true;
    int ile = 0;
    // KwartalyZchor sets ile, the number of months behind the quarters, which the tab shows as
    // "Liczba miesięcy" and which divides the sum. The quarters are read as rows 1 to 4.
    const TzchorKwartaly K = KwartalyZchor(Fdane, ile);
    double suma = 0;
    for (int e = 1; e <= 4; ++e) {
        std::array<double, 7> k{};
        WierszKwarZchor(K[e], k);
        if (ChkKwarReczne->isChecked())
            k[6] = Liczba(GridKwar->Cells(6, e));
        WierszKwartalu(GridKwar, e, K[e].symb, k);
        suma += k[6];
    }
    SredniaKwar = SredniaZchor(suma, ile);
    EdyKwarRazem->setText(KwotaZesChoroba(suma));
    EdyKwarIle->setText(QString::number(ile));
    EdyKwarSrednia->setText(KwotaZesChoroba(SredniaKwar));
    Fblokada = blokada;
}

void TZesChoroba::LiczRoczna()
{
    // Zeroed before the early return, as in LiczKwartalna.
    SredniaRocz = 0;
    if (!Fdane.Rocznie)
        return;
    const bool blokada = Fblokada;
    Fblokada = true;
    int ile = 0;
    const TzchKwartal r = RokZchor(Fdane, ile);
    std::array<double, 7> k{};
    WierszKwarZchor(r, k);
    if (ChkRoczReczne->isChecked())
        k[6] = Liczba(GridRocz->Cells(6, 1));
    WierszKwartalu(GridRocz, 1, r.symb, k);
    // The single year row's total, divided through SredniaZchor by the month count that RokZchor
    // returned.
    SredniaRocz = SredniaZchor(k[6], ile);
    EdyRoczIle->setText(QString::number(ile));
    EdyRoczSrednia->setText(KwotaZesChoroba(SredniaRocz));
    Fblokada = blokada;
}

void TZesChoroba::LiczWyniki()
{
    double podstawa = 0;
    if (cbWynikSumaS->isChecked()) {
        // A typed sum is used as it stands, rounded to 2 decimals; an unparsable entry counts as
        // 0.
        podstawa = static_cast<double>(Zaokraglij(2, Liczba(EdySuma->text())));
    } else {
        // Summed in long double and rounded to 2 decimals, then written back. For example,
        // 3150.004 + 0 + 0 shows as 3150.00.
        podstawa = static_cast<double>(Zaokraglij(2, static_cast<long double>(SredniaMies) + SredniaKwar + SredniaRocz));
        EdySuma->setText(KwotaZesChoroba(podstawa));
    }
    QPalette pal = EdySuma->palette();
    // White while the sum is editable, pastel while it is computed.
    pal.setColor(QPalette::Base, cbWynikSumaS->isChecked() ? QColor(Qt::white) : KolorPastelInfoBis1());
    EdySuma->setPalette(pal);
    // The minimum, maximum, percent and days are all read through Liczba, so an empty or malformed
    // field enters LiczWynikiZchor as 0.
    Wyniki = LiczWynikiZchor(podstawa, Liczba(CboMinimum->currentText()), Liczba(EdyMaksimum->text()),
                             Liczba(CboProcent->currentText()), Liczba(EdyDni->text()));
    EdyOgraniczona->setText(KwotaZesChoroba(Wyniki.poOgraniczeniach));
    EdyOstateczna->setText(KwotaZesChoroba(Wyniki.ostateczna));
    EdyZasilek->setText(KwotaZesChoroba(Wyniki.zasilek));
}

void TZesChoroba::LiczWszystko()
{
    // The averages must come before LiczWyniki, which adds up SredniaMies, SredniaKwar and
    // SredniaRocz.
    LiczMiesieczna();
    LiczKwartalna();
    LiczRoczna();
    LiczWyniki();
}

// ------------------------------------------------------------------ actions

void TZesChoroba::Powrot()
{
    // Recomputes first so that Wyniki matches what is on screen. Days are passed truncated to int:
    // 10.5 becomes 10. Nothing is handed over when no component editor is open.
    LiczWszystko();
    hide();
    if (TLisEdySkladn* e = TLisEdySkladn::Otwarty())
        e->ImportujZasChorob(static_cast<int>(Wyniki.dni), Wyniki.zasilek);
    close();
}

void TZesChoroba::PamietajDni()
{
    auto& p = PamietaneDniZchor();
    // All slots are emptied first, so months from an earlier window with a longer horizon do not
    // linger.
    p.fill(TpamietanyDzien{});
    for (int i = 1; i <= Fdane.Horyzont; ++i) {
        const int y = WierszCzasu(i);
        p[static_cast<std::size_t>(i - 1)] = {Fdane.Miesiace[i], Liczba(GridCzas->Cells(2, y)),
                                              Liczba(GridCzas->Cells(3, y))};
    }
}

void TZesChoroba::PobierzDni()
{
    const auto& p = PamietaneDniZchor();
    // Only proceeds to copy when at least one slot holds a month.
    WymagajKomunikatOkna(this, std::any_of(p.begin(), p.end(), [](const TpamietanyDzien& d) { return d.rm != 0; }),
                         QStringLiteral("Brak zapamiętanych wartości !"));
    Fblokada = true;
    for (int i = 1; i <= Fdane.Horyzont; ++i) {
        // Matched by month index, not by position, so days remembered in a window with a different
        // horizon land on the same calendar months. Months with no match stay as they are.
        const auto it = std::find_if(p.begin(), p.end(),
                                     [&](const TpamietanyDzien& d) { return d.rm == Fdane.Miesiace[i]; });
        if (it == p.end())
            continue;
        const int y = WierszCzasu(i);
        // Only cells that read as 0, whether empty, zero or unparsable, are filled; values already
        // typed are kept.
        if (Liczba(GridCzas->Cells(2, y)) == 0)
            GridCzas->setCells(2, y, DniZesChoroba(it->praca));
        if (Liczba(GridCzas->Cells(3, y)) == 0)
            GridCzas->setCells(3, y, DniZesChoroba(it->norma));
    }
    // Writes were made under Fblokada, so a single SprawdzCzas and a single recalculation cover
    // all of them.
    Fblokada = false;
    SprawdzCzas();
    LiczWszystko();
}

void TZesChoroba::Drukuj()
{
    auto* e = qobject_cast<TMojRedit*>(FparPla.FmaEdytor);
    // Prints only when the list's editor is a TMojRedit and ZwolnijEdytorOkna agrees to hand it
    // over; otherwise nothing happens.
    if (!e || !ZwolnijEdytorOkna(FparPla.FmaEdytor, this, windowTitle()))
        return;
    LiczWszystko();
    e->CzyscEdytor();
    e->FdrkNumeryStr = true;
    e->FdrkTrescNag = windowTitle().trimmed();
    e->MargDodaMM(0, 10, 0, 0);
    e->StartEdycji();
    const QColor czarny(Qt::black), biale(Qt::white);
    e->UstawFontek(TMojRedit::ArDefB(11, czarny, biale));
    e->WierszPusty(1);
    e->WierszCentr(PanelNazwy->text().trimmed());
    e->WierszCentr(windowTitle().trimmed());
    e->UstawFontek(TMojRedit::ArDef(10, czarny, biale));
    const auto siatka = [&](TjustGrid* g, const QString& naglowek, int od) {
        e->WierszPusty(1);
        e->UstawFontek(TMojRedit::ArDefB(10, czarny, biale));
        e->WierszLewo(naglowek);
        e->UstawFontek(TMojRedit::ArDef(10, czarny, biale));
        const int kolumn = g->ColCount();
        // The width is shared equally out of 1700 with a floor of 150: 8 columns give 212 each and
        // 3 columns give 566.
        std::vector<int> szer(static_cast<std::size_t>(kolumn), std::max(1700 / kolumn, 150));
        QStringList tytuly;
        for (int x = 0; x < kolumn; ++x)
            tytuly << g->Cells(x, 0);
        e->ttWiersz(0, szer, QString(kolumn, QLatin1Char('1')), 8, tytuly, QString(kolumn, QLatin1Char('1')), false);
        for (int y = od; y < g->RowCount(); ++y) {
            QStringList w;
            bool puste = true;
            for (int x = 0; x < kolumn; ++x) {
                w << g->Cells(x, y);
                puste = puste && g->Cells(x, y).trimmed().isEmpty();
            }
            // Rows whose every cell is blank are skipped, so the empty rows above bottom-aligned
            // months are not printed. The first column gets code '0' and the rest '2', the same
            // pair the totals rows use.
            if (!puste)
                e->ttWiersz(0, szer, QStringLiteral("0") + QString(kolumn - 1, QLatin1Char('2')), 8, w, QString(), false);
        }
    };
    const auto sumy = [&](const std::vector<std::pair<QString, QLineEdit*>>& linie) {
        for (const auto& [tytul, pole] : linie)
            e->ttWiersz(0, {900, 400}, QStringLiteral("02"), 10, {tytul, pole->text()}, QString(), false);
        e->WierszPusty(2);
    };
    // Visible tabs are printed in tab order. The results tab has no branch here, because its
    // values are printed from Wyniki at the end, after the last LiczWyniki.
    for (int s = 0; s < Strony->count(); ++s) {
        if (!Strony->isTabVisible(s))
            continue;
        QWidget* strona = Strony->widget(s);
        if (strona == StronaBledy) {
            e->UstawFontek(TMojRedit::ArDefB(10, czarny, biale));
            e->WierszLewo(QStringLiteral("Błędy i ostrzeżenia"));
            e->UstawFontek(TMojRedit::ArDef(10, czarny, biale));
            for (const QString& l : MemoBledy->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                e->WierszLewo(l);
            e->WierszPusty(2);
        } else if (strona == StronaAbsencje) {
            // Absences are printed only when at least one entry was filled in.
            if (FabsencOk) {
                siatka(GridAbsencje, QStringLiteral("Absencje w okresie"), 1);
                e->WierszPusty(2);
            }
        } else if (strona == StronaCzas) {
            siatka(GridCzas, QStringLiteral("Czas pracy w miesiącach okresu"), 1);
            e->WierszPusty(2);
        } else if (strona == StronaMies) {
            siatka(GridMies, QStringLiteral("Średnia z miesięcy"), 1);
            sumy({{QStringLiteral("Razem z miesięcy:"), EdyMiesRazem},
                  {QStringLiteral("Średnia miesięczna:"), EdyMiesSrednia}});
        } else if (strona == StronaKwar) {
            siatka(GridKwar, QStringLiteral("Średnia z kwartałów"), 1);
            sumy({{QStringLiteral("Razem z kwartałów:"), EdyKwarRazem},
                  {QStringLiteral("Liczba miesięcy:"), EdyKwarIle},
                  {QStringLiteral("Średnia miesięczna:"), EdyKwarSrednia}});
        } else if (strona == StronaRocz) {
            siatka(GridRocz, QStringLiteral("Średnia z poprzedniego roku"), 1);
            sumy({{QStringLiteral("Liczba miesięcy:"), EdyRoczIle},
                  {QStringLiteral("Średnia miesięczna:"), EdyRoczSrednia}});
        }
    }
    e->UstawFontek(TMojRedit::ArDefB(11, czarny, biale));
    e->WierszCentr(QStringLiteral("W Y N I K I"));
    e->UstawFontek(TMojRedit::ArDef(10, czarny, biale));
    e->ttWiersz(0, {1100, 500}, QStringLiteral("12"), 10, {QStringLiteral("Opis"), QStringLiteral("Wartość")},
                QStringLiteral("11"), false);
    const std::pair<QString, QString> wyniki[] = {
        {QStringLiteral("Suma wszystkich średnich  =  podstawa zasiłku"), KwotaZesChoroba(Wyniki.podstawa)},
        {QStringLiteral("Minimalna płaca  lub  kwota gwarantowana"), KwotaZesChoroba(Wyniki.minimum)},
        {QStringLiteral("Maksymalna wartość podstawy"), KwotaZesChoroba(Wyniki.maksimum)},
        {QStringLiteral("Podstawa po ograniczeniach"), KwotaZesChoroba(Wyniki.poOgraniczeniach)},
        {QStringLiteral("Procent podstawy"), FloNaStr(Wyniki.procent, true)},
        {QStringLiteral("Ostateczna wartość podstawy"), KwotaZesChoroba(Wyniki.ostateczna)},
        {QStringLiteral("Liczba  dni  zasiłku"), DniZesChoroba(Wyniki.dni)},
        {QStringLiteral("Zasiłek  =  dni  x  (  podstawa / 30  )"), KwotaZesChoroba(Wyniki.zasilek)},
    };
    for (const auto& [opis, wartosc] : wyniki)
        e->ttWiersz(0, {1100, 500}, QStringLiteral("02"), 10, {opis, wartosc}, QString(), false);
    // A preview or print is offered only when the parent is a T_matkaPlansz.
    if (auto* plansza = qobject_cast<T_matkaPlansz*>(parentWidget()))
        plansza->PokazujDrukuj(true, true, QString(), 0, 0, false);
}

void PokazDaneZchor(QWidget* wlasciciel, const TparamPlace& param, const TdaneZchor& dane, double dni, bool zListy)
{
    // A second window is refused: the user has already been told why, and Przerwij stops the call.
    if (!BrakOtwartejPlanszyZchor(wlasciciel))
        Przerwij();
    auto* okno = new TZesChoroba(wlasciciel, param.MP->ParametryObliczen());
    // Registered before Pokaz, so any later call finds this window open even while it is still
    // being filled.
    OtwartaPlansza = okno;
    okno->Pokaz(param, dane, dni, zListy);
}
